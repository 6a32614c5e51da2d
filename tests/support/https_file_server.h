#pragma once
// Runs tests/support/https_file_server.py on 127.0.0.1 at a free port for the lifetime of the
// object: files over HTTPS, with ranges, from one TLS context that keeps its sessions, so that
// a client can resume them (HttpTestServer's TLS makes every handshake a full one). Its
// certificate is self-signed for 127.0.0.1; it notes whether each connection's handshake was
// full or resumed.
#include "support/http_test_server.h"

#include <QByteArray>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace VorlaTest {

class HttpsFileServer {
public:
    HttpsFileServer() = default;
    ~HttpsFileServer();
    HttpsFileServer(const HttpsFileServer&) = delete;
    HttpsFileServer& operator=(const HttpsFileServer&) = delete;

    // Makes the certificate, starts the server and waits for its port; false (see
    // errorString) on failure.
    bool start();
    QString errorString() const { return m_error; }
    // The certificate a client must trust.
    QSslCertificate certificate() const { return m_tls.certificate(); }

    // Serves `content` as /`name`.
    bool addFile(const QString& name, const QByteArray& content);
    QString url(const QString& name) const;

    // The handshake of each connection so far, in order: "full" or "resumed".
    QStringList handshakes() const;

private:
    QTemporaryDir m_dir;
    TestTlsFiles m_tls;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};

} // namespace VorlaTest
