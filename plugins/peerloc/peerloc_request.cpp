#include "plugins/peerloc/peerloc_request.h"

namespace ApPeerlocRequest {

QString fromArguments(const QStringList& arguments)
{
    if (arguments.size() < 2 || arguments.at(0) != QLatin1String("/geo-ip"))
        return QString();
    return arguments.at(1);
}

QUrl pageUrl(const QString& serverBaseUrl, const QString& request)
{
    const QStringList parts = request.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return QUrl();
    // Encoded one by one: a "#", "+" or "%26" in a value must not change what the server reads.
    const QByteArray query = "?ip=" + QUrl::toPercentEncoding(parts.at(0)) + "&domain="
                             + QUrl::toPercentEncoding(parts.at(1));
    return QUrl(serverBaseUrl + QStringLiteral("/vrl/pub/geo/vrllocation.php") + QString::fromLatin1(query),
                QUrl::StrictMode);
}

} // namespace ApPeerlocRequest
