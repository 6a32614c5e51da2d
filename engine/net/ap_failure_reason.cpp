#include "engine/net/ap_failure_reason.h"

#include "core/ap_outside_text.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace ApFailureReason {

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("ApFailureReason", text);
}

// The library's texts may span lines; a reason is one line.
QString oneLine(const QString& text)
{
    return text.simplified();
}

// The reasons that name a path, the path as their %1: pathIn() finds it there again.
const char* const cannotWrite = QT_TRANSLATE_NOOP("ApFailureReason", "Cannot write %1: %2");
const char* const notAsWritten =
    QT_TRANSLATE_NOOP("ApFailureReason", "Cannot write %1: the file holds %2 bytes instead of %3");
const char* const anotherFileInPlace =
    QT_TRANSLATE_NOOP("ApFailureReason", "Cannot write %1: another file has taken its place");
const char* const anotherTaskUses = QT_TRANSLATE_NOOP("ApFailureReason", "Not written: another task uses %1");
const char* const notThisTasks =
    QT_TRANSLATE_NOOP("ApFailureReason", "Not written: %1 is already there and is not this task's");
const char* const fileIsGone = QT_TRANSLATE_NOOP("ApFailureReason", "Not written: %1 is gone");
const char* const textsWithPath[] = {cannotWrite, notAsWritten, anotherFileInPlace, anotherTaskUses, notThisTasks,
                                     fileIsGone};

// A reason worded as `text` with its arguments filled in, the path (%1) captured; no pattern
// for a text without a path.
QRegularExpression shapeOf(const QString& text)
{
    const int at = text.indexOf(QLatin1String("%1"));
    if (at < 0)
        return QRegularExpression();
    // Each other argument stands for any text; the path is the shortest that fits, so that a
    // detail holding a colon stays the detail's.
    static const QRegularExpression otherArgument(QStringLiteral("%[2-9]"));
    const auto pattern = [](const QString& part) {
        QString escaped;
        int from = 0;
        for (QRegularExpressionMatchIterator it = otherArgument.globalMatch(part); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            escaped += QRegularExpression::escape(part.mid(from, match.capturedStart() - from)) + QLatin1String(".*");
            from = match.capturedEnd();
        }
        return escaped + QRegularExpression::escape(part.mid(from));
    };
    return QRegularExpression(QLatin1Char('^') + pattern(text.left(at)) + QLatin1String("(.+?)")
                                  + pattern(text.mid(at + 2)) + QLatin1Char('$'),
                              QRegularExpression::DotMatchesEverythingOption);
}

// The path of `reason` if it reads as `text` does with its arguments filled in.
PathSpan pathAsIn(const QString& reason, const QString& text)
{
    // Made once for each wording: the window asks for every failed row it shows.
    thread_local QHash<QString, QRegularExpression> shapes;
    auto shape = shapes.constFind(text);
    if (shape == shapes.constEnd())
        shape = shapes.insert(text, shapeOf(text));
    if (shape->pattern().isEmpty())
        return {};
    const QRegularExpressionMatch match = shape->match(reason);
    if (!match.hasMatch())
        return {};
    return {match.capturedStart(1), match.capturedLength(1)};
}
} // namespace

PathSpan pathIn(const QString& reason)
{
    // A reason is kept as it was worded when the task failed: in the language of the moment,
    // or in English, the words of a program without translations.
    for (const char* text : textsWithPath) {
        for (const QString& worded : {tr(text), QString::fromLatin1(text)}) {
            const PathSpan span = pathAsIn(reason, worded);
            if (span.length > 0)
                return span;
        }
    }
    return {};
}

ServerWords::ServerWords(const QString& raw) : m_text(ApOutsideText::cleanedShort(raw, maxServerWords)) {}

QString httpStatus(int code, const ServerWords& phrase)
{
    const QString& words = phrase.text();
    const QString status = words.isEmpty() ? QString::number(code) : QString::number(code) + QLatin1Char(' ') + words;
    return tr("Server answered %1").arg(status);
}

QString connectionRefused()
{
    return tr("Connection refused");
}

QString hostNotFound()
{
    return tr("Host not found");
}

QString timedOut()
{
    return tr("Connection timed out");
}

QString serverClosed()
{
    return tr("Server closed the connection");
}

QString noConnection()
{
    return tr("No connection to the server");
}

QString secureConnectionFailed(const ServerWords& cause)
{
    const QString& text = cause.text();
    return text.isEmpty() ? tr("Secure connection failed") : tr("Secure connection failed: %1").arg(text);
}

QString proxyNotFound()
{
    return tr("Proxy not found");
}

QString proxyRefused()
{
    return tr("Proxy refused the connection");
}

QString noProxyConnection()
{
    return tr("No connection to the proxy");
}

QString proxyRefusedRequest()
{
    return tr("Proxy refused the request");
}

QString proxyAnswered(int code)
{
    return tr("Proxy answered %1").arg(code);
}

QString networkError(int code)
{
    return tr("Network error (code %1)").arg(code);
}

QString unfetchableAddress()
{
    return tr("The address cannot be fetched over HTTP");
}

QString ftpTransport(const ServerWords& detail)
{
    // The FTP client tells only a text; the usual failures read as the HTTP client's do.
    const QString& text = detail.text();
    if (text.contains(QLatin1String("refused"), Qt::CaseInsensitive))
        return connectionRefused();
    if (text.contains(QLatin1String("timed out"), Qt::CaseInsensitive))
        return timedOut();
    return tr("FTP error: %1").arg(text);
}

ApFailure fileError(const QString& path, const QString& detail)
{
    return {tr(cannotWrite).arg(path, oneLine(detail)), path};
}

ApFailure fileNotAsWritten(const QString& path, qint64 size, qint64 expected)
{
    return {tr(notAsWritten).arg(path, QString::number(size), QString::number(expected)), path};
}

ApFailure notTheTasksFile(const QString& path)
{
    return {tr(anotherFileInPlace).arg(path), path};
}

ApFailure fileGone(const QString& path)
{
    return {tr(fileIsGone).arg(path), path};
}

ApFailure usedByAnotherTask(const QString& path)
{
    return {tr(anotherTaskUses).arg(path), path};
}

ApFailure notTheTasksData(const QString& path)
{
    return {tr(notThisTasks).arg(path), path};
}

ApFailure onFile(const QString& path, const QString& why)
{
    if (path.isEmpty())
        return why;
    return {path + QStringLiteral(": ") + why, path};
}

QString metadataTooLarge(qint64 limit)
{
    return tr("The torrent's metadata is larger than the %1 bytes this program takes").arg(limit);
}

QString longerThanAnnounced(qint64 size)
{
    return tr("Server sent more than the %1 bytes it announced").arg(size);
}

QString shorterThanAnnounced(qint64 end, qint64 size)
{
    return tr("Server ended the file after %1 of the %2 bytes it announced").arg(end).arg(size);
}

QString conflictingLength()
{
    return tr("Server sent contradicting lengths");
}

QString changedOnServer()
{
    return tr("File changed on the server");
}

QString unaskedPart()
{
    return tr("Server sent another part of the file than was asked for");
}

QString tooManyRedirects()
{
    return tr("Too many redirects");
}

QString unsupportedRedirect()
{
    return tr("Redirected to an address that cannot be fetched");
}

QString closedEarly()
{
    return tr("Server closed the connection before the end");
}

QString noSize()
{
    return tr("Server did not tell the file's size");
}

QString invalidReply()
{
    return tr("Invalid HTTP response");
}

QString headerTooLong()
{
    return tr("Server sent a header that is too long");
}

QString unreadableLength()
{
    return tr("Server sent a length that is not a plain number");
}

QString unreadableCoding(const ServerWords& coding)
{
    return tr("Server sent the file in a transfer coding that is not read: %1").arg(coding.text());
}

QString malformedChunk()
{
    return tr("A chunk of the reply does not match its size line");
}

QString malformedTrailer()
{
    return tr("The end of a chunked reply is malformed");
}

QString lineBreakIn(const QString& what)
{
    return tr("The %1 holds a line break or a NUL character; nothing was sent").arg(what);
}

QString atRedirect(const QString& reason, int hop, const ServerWords& url)
{
    // In one pass: a "%2" in the reason's or the address's own words stays as it is.
    return tr("%1 (redirect %2, at %3)").arg(reason, QString::number(hop), url.text());
}

ApFailure atRedirect(const ApFailure& reason, int hop, const ServerWords& url)
{
    return {atRedirect(QString(reason), hop, url), reason.path};
}

} // namespace ApFailureReason
