#pragma once
// HTTP client with a QHttp-like surface over libcurl. Each request is a libcurl easy handle
// on the multi handle of the thread that owns the client, driven by that thread's event
// loop; the client runs its requests one after the other and tells its caller about them by
// signals, always from the event loop, never from inside libcurl.

#include "engine/net/ap_http_header.h"
#include "engine/net/ap_http_proxy.h"

#include <curl/curl.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class ApCurlMulti;
class QAuthenticator;

class ApHttpClient : public QObject {
    Q_OBJECT
public:
    enum ConnectionMode { ConnectionModeHttp = 0, ConnectionModeHttps = 1 };
    // The two states this client reports (QHttp's numbers).
    enum State { Unconnected = 0, Sending = 3 };

    explicit ApHttpClient(QObject* parent = nullptr);
    ~ApHttpClient() override;

    // Host, user and proxy apply to the requests queued after the call.
    // port 0 selects the mode's default port.
    void setHost(const QString& hostName, ConnectionMode mode = ConnectionModeHttp, quint16 port = 0);
    // Credentials for the host of the last setHost only; offered when that host asks.
    void setUser(const QString& userName, const QString& password = QString());
    void setProxy(const ApHttpProxy& proxy);

    // Queues a request; requests run one after the other. Returns its id.
    int request(const ApHttpRequestHeader& header, const QByteArray& body = QByteArray());
    // Ends the running request and drops the queued ones. done(true), then stateChanged(0)
    // when a request had been sent, follow from the event loop.
    void abort();

    // Body bytes of the current reply not yet read.
    qint64 bytesAvailable() const { return m_buffer.size() - m_bufferPos; }
    QByteArray readAll();
    qint64 read(char* data, qint64 maxSize);

    int state() const { return m_state; }
    bool hasPendingRequests() const { return !m_queue.isEmpty(); }
    ApHttpResponseHeader lastResponse() const { return m_response; }
    QString errorString() const { return m_errorString; }
    // QNetworkReply's error code of the last transport failure (ApFailureReason::OwnReason
    // when the client refused the reply or the request itself); 0 when none.
    int networkError() const { return m_networkError; }
    // No request is sent, queued or being aborted: a new one starts from a clean slate.
    bool isIdle() const { return m_state == Unconnected && m_queue.isEmpty() && !m_abortPending && !m_startScheduled; }

    // Replies keep at most this much unread body in memory: while the reader leaves it
    // there, the transfer pauses, and the server waits.
    static constexpr qint64 ReadBufferSize = 512 * 1024;
    // The most unread body bytes this client has held at once.
    qint64 peakBuffered() const { return m_peakBuffered; }

    // Certificate authorities trusted beside the system's, for every client of the process
    // (PEM). The program itself adds none; tests trust their own servers' certificates.
    static void addTrustedAuthorities(const QByteArray& pem);

signals:
    // 3 once when a request goes out, 0 once after the done() that ends it (and its queue).
    void stateChanged(int state);
    void responseHeaderReceived(const ApHttpResponseHeader& resp);
    void readyRead(const ApHttpResponseHeader& resp);
    // total is 0 while the reply has not announced a length.
    void dataReadProgress(qint64 done, qint64 total);
    // error: a transport failure or an abort; an HTTP error status is a normal reply.
    void done(bool error);
    void authenticationRequired(const QString& hostname, quint16 port, QAuthenticator* authenticator);

private:
    friend class ApCurlMulti;

    struct Target {
        QString host;
        ConnectionMode mode = ConnectionModeHttp;
        quint16 port = 0;
        bool operator==(const Target& o) const { return host == o.host && mode == o.mode && port == o.port; }
    };
    struct Pending {
        int id = 0;
        Target target;
        bool hasCredentials = false;
        QString user;
        QString password;
        ApHttpProxy proxy;
        ApHttpRequestHeader header;
        QByteArray body;
    };

    void scheduleStart();
    void startNext();
    // Sends the current request; again after a silent retry (a stale kept-alive connection,
    // a proxy that asks for Digest, a login the caller gave).
    void send();
    QString refusedValue() const;
    void finishAll(bool error);
    void finishAborted();
    void dropTransfer();
    void fail(int networkError, const QString& text);

    // Called by the multi handle outside libcurl's callbacks.
    void transferEnded(CURL* easy, CURLcode result);
    void deliver();

    static size_t headerCallback(char* data, size_t size, size_t count, void* client);
    static size_t writeCallback(char* data, size_t size, size_t count, void* client);
    static int prereqCallback(void* client, char*, char*, int, int);
    static curl_socket_t openSocketCallback(void* client, curlsocktype purpose, struct curl_sockaddr* address);
    size_t takeHeaderLine(const char* line, int length);
    size_t takeBody(const char* data, size_t length);
    bool reusedConnectionHoldsBytes() const;
    void decideHeader();
    void mapFailure(CURLcode result);
    void noteActivity() { m_sinceActivity.start(); }
    void checkInactivity();
    void resumeIfRoom();
    QString targetUrl() const;

    std::shared_ptr<ApCurlMulti> m_multi;
    CURL* m_easy = nullptr;
    struct curl_slist* m_headerList = nullptr;
    char m_curlError[CURL_ERROR_SIZE] = {};

    Target m_target;
    Target m_credentialsTarget;
    bool m_hasCredentials = false;
    QString m_user;
    QString m_password;
    ApHttpProxy m_proxy;

    QList<Pending> m_queue;
    Pending m_current;
    int m_state = Unconnected;
    int m_lastId = 0;
    bool m_startScheduled = false;
    bool m_abortPending = false;
    quint64 m_generation = 0;
    QString m_errorString;
    int m_networkError = 0;
    ApHttpResponseHeader m_response;

    // The transfer under way.
    bool m_openedSocket = false;
    bool m_staleRetry = false; // the kept-alive connection held bytes: ask on a fresh one
    bool m_freshConnect = false;
    bool m_proxyDigest = false; // the proxy asked for Digest
    bool m_proxyDigestRetry = false;
    bool m_loginAsked = false;
    bool m_inBlock = false;
    bool m_haveCandidate = false;
    bool m_inTrailer = false;
    bool m_bodyStarted = false;
    ApHttpResponseHeader m_block; // the header being read
    ApHttpResponseHeader m_candidate; // the last complete final header
    QString m_ownFailure; // a rule the reply broke, found in a callback
    bool m_headerPending = false;
    bool m_headerDelivered = false;
    bool m_ended = false;
    bool m_endedWithError = false;
    bool m_delivering = false;
    QByteArray m_buffer;
    QByteArray m_spare;
    int m_bufferPos = 0;
    bool m_paused = false;
    bool m_resumePosted = false;
    qint64 m_peakBuffered = 0;
    qint64 m_received = 0;
    qint64 m_announced = 0;
    QElapsedTimer m_sinceActivity;
    QTimer m_idleTimer;
    // Servers that took Basic credentials: they get them with the next request at once.
    QStringList m_basicServers;
};
