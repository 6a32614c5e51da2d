#include "engine/net/ap_failure_reason.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QSslError>
#include <QStringList>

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

// What went wrong on the way to a server, whichever client met it.
enum class Transport { Refused, HostNotFound, TimedOut, Closed, Secure, Proxy, Other };

// The one text of each transport failure, for both clients; `other` is the client's own
// text for a failure not named here.
QString transport(Transport kind, const QString& detail, const char* other = nullptr)
{
    switch (kind) {
    case Transport::Refused:
        return tr("Connection refused");
    case Transport::HostNotFound:
        return tr("Host not found");
    case Transport::TimedOut:
        return tr("Connection timed out");
    case Transport::Closed:
        return tr("Server closed the connection");
    case Transport::Secure:
        return tr("Secure connection failed: %1").arg(oneLine(detail));
    case Transport::Proxy:
        return tr("Proxy error: %1").arg(oneLine(detail));
    case Transport::Other:
        break;
    }
    return tr(other).arg(oneLine(detail));
}
} // namespace

QString httpStatus(int code, const QString& phrase)
{
    const QString status = phrase.trimmed().isEmpty() ? QString::number(code)
                                                      : QString::number(code) + QLatin1Char(' ') + oneLine(phrase);
    return tr("Server answered %1").arg(status);
}

QString httpTransport(int networkError, const QString& detail)
{
    if (networkError == OwnReason)
        return detail;
    switch (QNetworkReply::NetworkError(networkError)) {
    case QNetworkReply::ConnectionRefusedError:
        return transport(Transport::Refused, detail);
    case QNetworkReply::HostNotFoundError:
        return transport(Transport::HostNotFound, detail);
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return transport(Transport::TimedOut, detail);
    case QNetworkReply::RemoteHostClosedError:
        // A body cut short says so; a close before any reply is the plain close.
        return detail == closedEarly() ? detail : transport(Transport::Closed, detail);
    case QNetworkReply::SslHandshakeFailedError:
        return transport(Transport::Secure, detail);
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return transport(Transport::Proxy, detail);
    default:
        return transport(Transport::Other, detail, QT_TRANSLATE_NOOP("ApFailureReason", "Network error: %1"));
    }
}

QString withCertificateProblems(const QString& detail, const QList<QSslError>& problems)
{
    QStringList texts;
    for (const QSslError& problem : problems)
        texts.append(problem.errorString());
    const QString joined = texts.join(QStringLiteral("; "));
    if (joined.isEmpty() || detail.contains(joined))
        return detail;
    return detail + QStringLiteral(": ") + joined;
}

QString ftpTransport(const QString& detail)
{
    // The FTP client tells only a text; the usual failures read as the HTTP client's do.
    const QString text = oneLine(detail);
    if (text.contains(QLatin1String("refused"), Qt::CaseInsensitive))
        return transport(Transport::Refused, text);
    if (text.contains(QLatin1String("timed out"), Qt::CaseInsensitive))
        return transport(Transport::TimedOut, text);
    return transport(Transport::Other, text, QT_TRANSLATE_NOOP("ApFailureReason", "FTP error: %1"));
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

QString noConnection()
{
    return tr("No connection to the server");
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

QString notASize()
{
    return tr("A chunk-size line of the reply is not a size");
}

QString sizeLineTooLong()
{
    return tr("A chunk-size line of the reply is too long");
}

QString chunkLongerThanItsSize()
{
    return tr("A chunk of the reply is longer than its size line says");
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
