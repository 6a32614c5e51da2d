#pragma once
// A small HTTP/HTTPS server on 127.0.0.1 for tests. It runs in a thread of its own, so a
// test that blocks in a wait does not stall it. Every request is answered with
// "Connection: close" and the connection is closed after the reply.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QString>

#include <functional>
#include <memory>

namespace VorlaTest {

struct HttpRequestRecord {
    QByteArray method;
    QByteArray path; // as sent, query included
    QList<QPair<QByteArray, QByteArray>> headers; // in the order received
    int id = 0;              // serial number of the request
    qint64 servedFrom = -1;  // first body byte of the file sent; -1: no file bytes
    qint64 servedBytes = 0;  // body bytes written to the socket so far
    // First value of a field, name compared case-insensitively; null when missing.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
};

// Behaviour of one file path.
struct HttpFileOptions {
    quint32 seed = 1;             // content seed of generated files (see HttpTestServer::pattern)
    bool ignoreRange = false;     // answers 200 with the whole file whatever "Range" says
    bool noContentLength = false; // no Content-Length: the body ends when the connection closes
    qint64 rangeStartShift = 0;   // a 206 starts this far off the asked start (Content-Range and bytes)
    qint64 closeAfter = -1;       // closes the connection after this many body bytes
    int closeFirstRequests = 0;   // closeAfter applies only to this many first requests of the path; 0: to all
    int closeOnlyRequest = 0;     // closeAfter applies only to this request of the path (from 1); 0: as above
    qint64 bytesPerSecond = 0;    // delivery rate limit; 0 means as fast as possible
    QByteArray basicAuth;         // "user:password": without these Basic credentials, 401
    QByteArray contentType;       // Content-Type of the reply; empty: application/octet-stream
    QList<QPair<QByteArray, QByteArray>> extraHeaders; // further fields of the 200/206 reply
    QList<QPair<QByteArray, QByteArray>> extraHeadersOfParts; // further fields of 206 replies only
    bool silentAfterHead = false; // sends the response head, then nothing, and keeps the connection open
    int dripIntervalMs = 0;       // sends one chunk of dripChunk bytes every this many ms
    qint64 dripChunk = 0;
    QByteArray etag;              // sent as ETag; a Range whose If-Range names another is ignored
    QByteArray lastModified;      // sent as Last-Modified; If-Range may name it too
    // After this many requests of the path the file is replaced: further requests get the
    // replacement's seed, length and ETag. 0: never.
    int replacedAfter = 0;
    quint32 replacementSeed = 2;
    qint64 replacementSize = -1; // -1: the same length
    QByteArray replacementEtag;
    bool ignoreIfRange = false;   // serves the asked range whatever If-Range names
    // Replace the Content-Length field: each entry is sent as a field of its own, as given.
    QList<QByteArray> contentLengthFields;
    int failFirstRequests = 0;    // this many first requests of the path get failStatus
    int failStatus = 503;
    // Reads the request and answers it only once release() is called for the path.
    bool heldUntilReleased = false;
    // Sends the body in chunks of at most 16 KiB that end where any request of the path
    // asked its range to start, and pauses there a moment, so that a reader meets a range's
    // end on the last byte of what it has read.
    bool chunksEndAtRangeStarts = false;
    // 206 replies come in chunked coding, without Content-Length, carrying this many bytes past
    // the file's end, and end as partsEnd says: with the last chunk, with a broken chunk-size
    // line and the close, or with the last chunk only once release() is called for the path.
    bool chunkedParts = false;
    qint64 bytesPastEndOfParts = 0;
    enum PartsEnd { LastChunk, BrokenChunk, HeldLastChunk };
    PartsEnd partsEnd = LastChunk;
};

class HttpTestServer {
public:
    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // Listens on 127.0.0.1 on a free port.
    bool start();
    // Listens on the IPv6 loopback [::1]; false where the system has none.
    bool startIpv6();
    // The same over TLS with a PEM certificate and key.
    bool startTls(const QString& certFile, const QString& keyFile);
    // Over TLS with a self-signed certificate for 127.0.0.1 made in `folder`, which no client
    // trusts unless told to.
    bool startSelfSignedTls(const QString& folder);

    quint16 port() const;
    QString baseUrl() const; // scheme://127.0.0.1:port
    QString url(const QString& path) const;

    // Files: generated content of `size` bytes, or the given bytes. Byte ranges
    // "bytes=N-" and "bytes=N-M" are answered with 206 and Content-Range.
    void addFile(const QString& path, qint64 size, const HttpFileOptions& options = HttpFileOptions());
    void addData(const QString& path, const QByteArray& content, const HttpFileOptions& options = HttpFileOptions());
    // 301/302/303/307 to `location` as given (relative or absolute); empty: no Location field.
    void addRedirect(const QString& path, const QString& location, int code = 302);
    // The same with a body of one's own.
    void addRedirectWithBody(const QString& path, const QString& location, const QByteArray& body, int code = 302);
    // The same behind Basic authentication ("user:password"): without it, 401.
    void addAuthenticatedRedirect(const QString& path, const QString& location, const QByteArray& basicAuth,
                                  int code = 302);
    void addError(const QString& path, int code, const QByteArray& body);
    // Reads the request and never answers.
    void addHang(const QString& path);
    // Answers every request with exactly these bytes, status line and header included, then
    // closes the connection.
    void addRaw(const QString& path, const QByteArray& bytes);
    // Answers the requests of a file added with heldUntilReleased that wait, and every later one;
    // ends the parts whose last chunk is held, and those of every later request.
    void release(const QString& path);

    QList<HttpRequestRecord> requests() const;
    QList<HttpRequestRecord> requestsFor(const QString& path) const;
    void clearLog();
    int openConnections() const;
    // Open connections that sent a request. A client's network layer may hold a connection it
    // opened for a request that was then withdrawn; such a connection carries nothing.
    int servingConnections() const;
    // File body bytes written to sockets since the start (not cleared with the log).
    qint64 bodyBytesSent() const;
    int maxOpenConnections() const;

    // Deterministic content of generated files: `length` bytes from `offset`.
    static QByteArray pattern(quint32 seed, qint64 offset, qint64 length);
    // The length of a raw reply's header up to its blank line (CR LF CR LF), that included.
    static int headerLength(const QByteArray& reply);

    struct Shared;
    class Listener;

private:
    bool listen(const QString& certFile, const QString& keyFile, bool tls);
    // Runs work in the server's thread and waits for it.
    void runInServerThread(const std::function<void()>& work);

    std::unique_ptr<Shared> m_shared;
    bool m_tls = false;
    bool m_ipv6 = false;
    quint16 m_port = 0;
};

// Key and self-signed certificate for 127.0.0.1, made with the openssl command. A subject of
// its own keeps it from being taken for another of the same name where authorities are looked
// up by name (a folder of them).
struct TestTlsFiles {
    QString certFile;
    QString keyFile;
    bool generate(const QString& folder, QString* error = nullptr,
                  const QString& subject = QStringLiteral("/CN=127.0.0.1"));
    // A certificate whose only name is `commonName` (UTF-8 bytes as they are, no subject
    // alternative name), which no host matches.
    bool generateNamed(const QString& folder, const QByteArray& commonName, QString* error = nullptr);
    QSslCertificate certificate() const;
};

// Adds a certificate to the trusted authorities of this process's default TLS configuration.
void trustCertificate(const QSslCertificate& certificate);

} // namespace VorlaTest
