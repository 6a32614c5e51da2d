/*
 * Decides which text a download task takes as an address or a mirror, and derives file names and
 * URLs with or without a login from such text. The functions keep no state and can be called in
 * any order. Names taken from a header or a URL are returned as found; cleaning them is a separate
 * step handed to ApUtilities.
 */
#include "dialogs/newtask/ap_http_ftp_task_rules.h"

#include "core/ap_utilities.h"

#include <QRegularExpression>
#include <QUrl>

namespace ApHttpFtpTaskRules {

namespace {
bool hasDownloadScheme(const QString& text)
{
    return text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive);
}
} // namespace

bool isAcceptedUrl(const QString& url)
{
    return url.size() > 7 && hasDownloadScheme(url);
}

bool isAcceptedMirror(const QString& line)
{
    return line.size() > 8 && hasDownloadScheme(line);
}

// All or nothing: one bad line returns false and leaves `mirrors` untouched. Text without any line
// gives true and an empty list.
bool parseMirrors(const QString& text, QStringList* mirrors)
{
    QStringList accepted;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("[\\r\\n]")), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (!isAcceptedMirror(trimmed))
            return false;
        accepted.append(trimmed);
    }
    if (mirrors)
        *mirrors = accepted;
    return true;
}

QString replaceForbiddenCharacters(const QString& name)
{
    return ApUtilities::replaceForbiddenCharacters(name);
}

QString contentDispositionFileName(const QString& value)
{
    const QString marker = QStringLiteral("filename=");
    const int at = value.indexOf(marker);
    if (at < 0)
        return QString();
    QString rest = value.mid(at + marker.size());
    if (rest.startsWith(QLatin1Char('"'))) {
        // Searching from 1 skips the opening quote. A ";" between the quotes belongs to the name,
        // so a quoted a;b.txt comes back whole.
        const int close = rest.indexOf(QLatin1Char('"'), 1);
        if (close > 0)
            return rest.mid(1, close - 1);
        rest = rest.mid(1); // an unclosed quote: the rest up to a ";" is the name
    }
    const int semicolon = rest.indexOf(QLatin1Char(';'));
    return (semicolon >= 0 ? rest.left(semicolon) : rest).trimmed();
}

QString lastPathSegment(const QString& url)
{
    const QString path = QUrl(url).path(QUrl::FullyDecoded);
    // The path is decoded before the cut, so "/x%2Fy.zip" gives y.zip. Without a slash -1 + 1 = 0
    // keeps the whole path; a final slash gives an empty name.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString fileNameFromOutside(const QString& name, const QString& fallback)
{
    return ApUtilities::fileNameFromOutside(name, fallback);
}

QString urlWithLogin(const QString& url, const QString& userName, const QString& password)
{
    QUrl parsed(url);
    // An empty user name or password keeps what the URL already carries.
    if (!userName.isEmpty())
        parsed.setUserName(userName);
    if (!password.isEmpty())
        parsed.setPassword(password);
    return parsed.toString(QUrl::FullyEncoded);
}

QString withoutUserInfo(const QString& url)
{
    const QUrl parsed(url);
    if (!parsed.isValid() || (parsed.userInfo().isEmpty()))
        return url;
    return parsed.toString(QUrl::RemoveUserInfo | QUrl::FullyEncoded);
}

} // namespace ApHttpFtpTaskRules
