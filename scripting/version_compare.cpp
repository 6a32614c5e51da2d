/*
 * Orders version texts by their dotted numbers first and by the rank of a sub-version word second.
 * Commas are turned into dots, glued letters are written out as separate words, and the text is
 * split at its first space into numbers and word. The functions depend only on their arguments.
 */
#include "scripting/version_compare.h"

#include <QStringList>

#include <algorithm>

int getTokenCount(QString text, QString separator)
{
    return text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive).size();
}

QString getToken(QString text, QString separator, int index)
{
    const QStringList parts = text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (index < 0 || index >= parts.size())
        return QString();
    return parts.at(index);
}

// Turns "1.0b" into "1.0 Beta", so that the space can separate number and word.
QString convertEmbededSubVersionToStandardSubVersion(QString version)
{
    // One pass per letter; the words inserted by an earlier pass hold none of the later
    // letters, so no insertion is rewritten.
    version.replace(QLatin1String("a"), QLatin1String(" Alpha"), Qt::CaseSensitive);
    version.replace(QLatin1String("b"), QLatin1String(" Beta"), Qt::CaseSensitive);
    version.replace(QLatin1String("f"), QLatin1String(" Final"), Qt::CaseSensitive);
    return version;
}

// An empty word ranks 4 as well, so a plain "1.0" is newer than "1.0b".
int subVersionToInt(QString subVersion)
{
    const QString s = subVersion.toLower();
    if (s == QLatin1String("alpha") || s == QLatin1String("a"))
        return 1;
    if (s == QLatin1String("beta") || s == QLatin1String("b"))
        return 2;
    if (s == QLatin1String("final") || s == QLatin1String("f"))
        return 3;
    return 4;
}

namespace {

struct SplitVersion
{
    QString numbers;
    QString subVersion;
};

// Words behind the second are dropped.
SplitVersion splitVersion(const QString& version)
{
    const QString space = QStringLiteral(" ");
    if (getTokenCount(version, space) > 1)
        return {getToken(version, space, 0), getToken(version, space, 1)};
    return {version, QString()};
}

// A missing or unreadable part counts as 0, which makes "1.2" and "1.2.0" equal.
int numberPart(const QString& numbers, int index)
{
    bool ok = false;
    const int value = getToken(numbers, QStringLiteral("."), index).trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

int compareVersions(QString first, QString second)
{
    if (first == second)
        return 0;
    first.replace(QLatin1Char(','), QLatin1Char('.'));
    second.replace(QLatin1Char(','), QLatin1Char('.'));
    const QString dot = QStringLiteral(".");
    // The longer text sets the number of rounds; the words inserted below contain no dots, so the
    // count stays right.
    const int count = std::max(getTokenCount(first, dot), getTokenCount(second, dot));

    const SplitVersion a = splitVersion(convertEmbededSubVersionToStandardSubVersion(first));
    const SplitVersion b = splitVersion(convertEmbededSubVersionToStandardSubVersion(second));
    for (int i = 0; i < count; ++i) {
        // Parts are compared as numbers, not as text: "1.10" is newer than "1.9".
        const int x = numberPart(a.numbers, i);
        const int y = numberPart(b.numbers, i);
        if (x > y)
            return -1;
        if (y > x)
            return 1;
    }
    // Reached only when all numbers are equal. For "1.0b" against "1.0" the ranks are 2 and 4, so
    // the result is 1.
    const int rankA = subVersionToInt(a.subVersion);
    const int rankB = subVersionToInt(b.subVersion);
    if (rankA < rankB)
        return 1;
    if (rankA > rankB)
        return -1;
    return 0;
}
