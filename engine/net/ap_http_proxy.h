#pragma once
#include <QString>

// A proxy set in the program (the HTTP/FTP transfers', the built-in pages'), held as one value
// so that readers never see a half-written set. type: 1 SOCKS 5, 2 HTTP proxy; 0 and any
// other value: none, the connection goes straight to the server.
struct ApHttpProxy {
    int type = 0;
    QString host;
    int port = 0;
    QString user;
    QString password;
};
