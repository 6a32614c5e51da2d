/*
 * Tests on plain text and the making of keys, without any state. isAcceptedBookmark looks at the
 * first letters only while isOpenableBookmark parses the whole URL, so a text such as "httpx"
 * passes the first and fails the second.
 */
#include "mainwindow/ap_my_library_rules.h"

#include <QUrl>

namespace ApMyLibraryRules {

bool isCategoryKey(const QString& key)
{
    return key.startsWith(QLatin1String("Cat"));
}

bool isEntryKey(const QString& key)
{
    return key.startsWith(QLatin1String("Lib"));
}

QString freeKey(const QString& prefix, qint64 seconds, const QStringList& taken)
{
    // With "Cat", 100 and both "Cat100" and "Cat101" taken, the result is "Cat102".
    QString key = prefix + QString::number(seconds);
    while (taken.contains(key))
        key = prefix + QString::number(++seconds);
    return key;
}

bool isAcceptedBookmark(const QString& text)
{
    const QString lower = text.toLower();
    return lower.startsWith(QLatin1String("https")) || lower.startsWith(QLatin1String("http"))
           || lower.startsWith(QLatin1String("ftp"));
}

bool isOpenableBookmark(const QString& text)
{
    const QUrl url(text, QUrl::TolerantMode);
    const QString scheme = url.scheme(); // QUrl lower-cases the scheme
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp"));
}

} // namespace ApMyLibraryRules
