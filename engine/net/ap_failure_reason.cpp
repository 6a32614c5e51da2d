#include "engine/net/ap_failure_reason.h"

#include <QCoreApplication>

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
} // namespace

QString httpStatus(int code, const QString& phrase)
{
    const QString status = phrase.trimmed().isEmpty() ? QString::number(code)
                                                      : QString::number(code) + QLatin1Char(' ') + oneLine(phrase);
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

QString secureConnectionFailed(const QString& cause)
{
    const QString text = oneLine(cause);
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

QString ftpTransport(const QString& detail)
{
    // The FTP client tells only a text; the usual failures read as the HTTP client's do.
    const QString text = oneLine(detail);
    if (text.contains(QLatin1String("refused"), Qt::CaseInsensitive))
        return connectionRefused();
    if (text.contains(QLatin1String("timed out"), Qt::CaseInsensitive))
        return timedOut();
    return tr("FTP error: %1").arg(text);
}

QString fileError(const QString& path, const QString& detail)
{
    return tr("Cannot write %1: %2").arg(path, oneLine(detail));
}

QString fileNotAsWritten(const QString& path, qint64 size, qint64 expected)
{
    return tr("Cannot write %1: the file holds %2 bytes instead of %3")
        .arg(path, QString::number(size), QString::number(expected));
}

QString notTheTasksFile(const QString& path)
{
    return tr("Cannot write %1: another file has taken its place").arg(path);
}

QString fileGone(const QString& path)
{
    return tr("Not written: %1 is gone").arg(path);
}

QString usedByAnotherTask(const QString& path)
{
    return tr("Not written: another task uses %1").arg(path);
}

QString notTheTasksData(const QString& path)
{
    return tr("Not written: %1 is already there and is not this task's").arg(path);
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

QString unreadableCoding(const QString& coding)
{
    return tr("Server sent the file in a transfer coding that is not read: %1").arg(oneLine(coding));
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

QString atRedirect(const QString& reason, int hop, const QString& url)
{
    return tr("%1 (redirect %2, at %3)").arg(reason).arg(hop).arg(url);
}

} // namespace ApFailureReason
