#pragma once
#include <QString>

// Proxy of the HTTP and FTP connections, held as one value so that readers never see a
// half-written set. type: 0 none (direct), 1 SOCKS 5, 2 HTTP proxy; any other value leaves
// the application's default proxy in charge.
struct ApHttpProxy {
    int type = 0;
    QString host;
    int port = 0;
    QString user;
    QString password;
};
