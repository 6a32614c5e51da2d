#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>

namespace ApPeerlocRequest {

// The request text of the command line, or a null text when the arguments after the
// program's name do not start with "/geo-ip" and a request.
QString fromArguments(const QStringList& arguments);

// The geo-location page for "<ip>&<domain>": base URL + "/vrl/pub/geo/vrllocation.php"
// with both values percent-encoded. Empty when fewer than two non-empty parts remain.
QUrl pageUrl(const QString& serverBaseUrl, const QString& request);

} // namespace ApPeerlocRequest
