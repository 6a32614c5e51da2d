#include "engine/net/ap_failure_reason.h"

#include <QCoreApplication>
#include <QNetworkReply>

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

QString httpTransport(int networkError, const QString& detail)
{
    switch (QNetworkReply::NetworkError(networkError)) {
    case QNetworkReply::ConnectionRefusedError:
        return tr("Connection refused");
    case QNetworkReply::HostNotFoundError:
        return tr("Host not found");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return tr("Connection timed out");
    case QNetworkReply::RemoteHostClosedError:
        return tr("Server closed the connection");
    case QNetworkReply::SslHandshakeFailedError:
        return tr("Secure connection failed: %1").arg(oneLine(detail));
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return tr("Proxy error: %1").arg(oneLine(detail));
    default:
        return tr("Network error: %1").arg(oneLine(detail));
    }
}

QString ftpTransport(const QString& detail)
{
    const QString text = oneLine(detail);
    if (text.contains(QLatin1String("refused"), Qt::CaseInsensitive))
        return tr("Connection refused");
    if (text.contains(QLatin1String("timed out"), Qt::CaseInsensitive))
        return tr("Connection timed out");
    return tr("FTP error: %1").arg(text);
}

QString fileError(const QString& path, const QString& detail)
{
    return tr("Cannot write %1: %2").arg(path, oneLine(detail));
}

QString conflictingLength()
{
    return tr("Server sent contradicting lengths");
}

QString changedOnServer()
{
    return tr("File changed on the server");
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

} // namespace ApFailureReason
