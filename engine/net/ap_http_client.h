#pragma once
// HTTP client over libcurl, for the engine's downloads, the new-task dialog's probe and the
// whole-file fetch. Each request is a libcurl easy handle on the multi handle of the thread
// that owns the client, driven by that thread's event loop. libcurl reads the reply; this
// client tells its caller about it by signals, always from the event loop, never from inside
// libcurl, and checks the few things libcurl lets through.

#include "engine/net/ap_http_header.h"
#include "engine/net/ap_http_proxy.h"
#include "engine/net/ap_trust_store.h"

#include <curl/curl.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <memory>

class ApCurlMulti;

class ApHttpClient : public QObject {
    Q_OBJECT
public:
    // The two states this client reports (QHttp's numbers).
    enum State { Unconnected = 0, Sending = 3 };

    explicit ApHttpClient(QObject* parent = nullptr);
    ~ApHttpClient() override;

    // The one way from a URL's text (typed, stored or from a Location field) to the URL that
    // is asked for: escapes stay as written ("%2F" is no "/").
    static QUrl urlFromText(const QString& text);
    // The same for a reply's field (a Location), whose bytes are the server's.
    static QUrl urlFromField(const QString& value);
    // A reply's field as text (a file name, a status phrase): its bytes as UTF-8 where they are
    // valid UTF-8, else as Latin-1, as the fields arrive.
    static QString textOfField(const QString& value);

    // A GET of `url`: its encoded path and query as written are the request target; its login
    // goes to its own host only, once that host asks; its fragment is not sent. `fields` go
    // out in their order, libcurl adds Host, and "Connection: close" ends them (a Connection
    // field of the caller's is not sent): every request has a connection of its own. `proxy`
    // is the only proxy: none from the environment. A get() while a request runs replaces
    // that request (the way a redirect is followed): one stateChanged(3) and one
    // stateChanged(0) frame them both.
    void get(const QUrl& url, const ApHttpHeader& fields, const ApHttpProxy& proxy);
    // Ends the request. done(true), then stateChanged(0), follow from the event loop.
    void abort();

    // Body bytes of the current reply not yet read.
    qint64 bytesAvailable() const { return m_buffer.size() - m_bufferPos; }
    QByteArray readAll();

    int state() const { return m_reported; }
    ApHttpResponseHeader lastResponse() const { return m_response; }
    // Why the last request failed, in the program's words; empty when it did not.
    QString failureReason() const { return m_failure; }
    // Nothing is sent or being aborted: a new request starts from a clean slate.
    bool isIdle() const { return m_step == Step::Idle; }

    // Replies keep at most this much unread body in memory: while the reader leaves it
    // there, the transfer pauses, and the server waits.
    static constexpr qint64 ReadBufferSize = 512 * 1024;
    // The header lines of one request, trailers included, may take this many bytes.
    static constexpr qint64 HeaderLimit = 300 * 1024;
    // The most unread body bytes this client has held at once.
    qint64 peakBuffered() const { return m_peakBuffered; }

    // Certificate authorities trusted beside the system's, for every client of the process
    // (PEM). The program itself adds none; tests trust their own servers' certificates.
    static void addTrustedAuthorities(const QByteArray& pem);

signals:
    // 3 once when a request goes out, 0 once after the done() that ends it.
    void stateChanged(int state);
    void responseHeaderReceived(const ApHttpResponseHeader& resp);
    void readyRead(const ApHttpResponseHeader& resp);
    // error: a transport failure, a reply that breaks the rules, or an abort; an HTTP error
    // status is a normal reply.
    void done(bool error);

private:
    friend class ApCurlMulti;

    // Where the current request stands.
    enum class Step {
        Idle,      // nothing asked
        Scheduled, // asked for; it goes out from the event loop
        Running,   // libcurl has it
        Ended,     // libcurl has finished; done() is not yet told
        Aborted,   // abort() ran; done(true) follows from the event loop
    };
    // The final reply's header: not yet known, known and not yet told, told.
    enum class Header { None, Ready, Told };
    // What the next header line of the reply is: a status line, a field of its block, the
    // line after a block (the next reply's status line, or a trailer field), a trailer field.
    enum class LineKind { StatusLine, Field, Between, Trailer };

    struct Request {
        QUrl url;
        ApHttpHeader fields;
        ApHttpProxy proxy;
    };

    void start();
    void send();
    QString refusedValue() const;
    void finish(bool error);
    void finishAborted();
    void dropTransfer();
    void fail(const QString& reason);
    void checkInactivity();
    void resumeIfRoom();
    QString serverKey() const;

    // Called by the multi handle outside libcurl's callbacks.
    void transferEnded(CURL* easy, CURLcode result);
    void deliver();

    static size_t headerCallback(char* data, size_t size, size_t count, void* client);
    static size_t writeCallback(char* data, size_t size, size_t count, void* client);
    static curl_socket_t openSocketCallback(void*, curlsocktype, struct curl_sockaddr* address);
    size_t takeHeaderLine(const char* line, size_t length);
    size_t takeBody(const char* data, size_t length);
    // The blank line after the final reply's header has come.
    bool finalHeaderEnded() const;
    // The final reply's header as libcurl read it; false when it breaks a rule.
    bool decideHeader();
    // The last reply's status and fields as libcurl stored them.
    ApHttpResponseHeader storedHeader() const;
    QString reasonFor(CURLcode result) const;

    std::shared_ptr<ApCurlMulti> m_multi;
    CURL* m_easy = nullptr;
    // The certificate authorities the transfer checks its server against, held while it runs.
    std::shared_ptr<x509_store_st> m_trust;
    struct curl_slist* m_headerList = nullptr;
    char m_curlError[CURL_ERROR_SIZE] = {};

    Request m_request;
    Step m_step = Step::Idle;
    Header m_header = Header::None;
    int m_reported = Unconnected;
    bool m_restartAfterAbort = false; // a get() came while an abort was being told
    quint64 m_generation = 0;
    QString m_failure;
    ApHttpResponseHeader m_response;

    // The header lines of the transfer under way: what comes next, the bytes they took,
    // whether a folded line would continue a field that frames the body, and the phrase of
    // the last status line.
    LineKind m_nextLine = LineKind::StatusLine;
    qint64 m_headerBytes = 0;
    bool m_lastFieldFrames = false;
    QString m_phrase;

    // The body under way; the transfer is paused while the reader lags.
    QByteArray m_buffer;
    QByteArray m_spare;
    int m_bufferPos = 0;
    qint64 m_received = 0;
    bool m_paused = false;
    bool m_resumePosted = false;
    bool m_delivering = false;
    qint64 m_peakBuffered = 0;
    QElapsedTimer m_sinceActivity;
    QTimer m_idleTimer;
    // Servers that took Basic credentials: they get them with the next request at once.
    QStringList m_basicServers;
};
