#pragma once
// Which pages may talk to the program through a web view's bridge: the program's own pages
// and the vendor's server, nothing else. One rule for every program that shows such pages.
#include <QStringList>
#include <QUrl>

namespace ApUtilities {

// True for a "qrc:" page under one of `resourceFolders` (each "/name/"), and for an "http" or
// "https" page of exactly the server's scheme, host and port (default ports counted) without
// user information. Anything else (another host or a name for the same host, "file:", "data:",
// "about:", an invalid address or server) is not trusted.
bool isTrustedPageUrl(const QUrl& url, const QUrl& serverBaseUrl, const QStringList& resourceFolders);

} // namespace ApUtilities
