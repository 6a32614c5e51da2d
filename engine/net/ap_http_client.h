#pragma once
// HTTP client with a QHttp-like surface over an ApHttpAccessManager of its own.
// Every client owns its manager, so the connections of one task all run at once
// (a shared manager runs at most 6 requests per host).

#include "engine/net/ap_http_proxy.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QStringList>

class QAuthenticator;
class QNetworkAccessManager;
class QNetworkReply;

// Ordered header fields with case-insensitive look-up, shared by requests and responses.
class ApHttpHeader {
public:
    using Field = QPair<QString, QString>;

    // Replaces the first field of that name (dropping any further ones) or appends it.
    void setValue(const QString& key, const QString& value);
    // Appends a field, also when one of that name exists.
    void addValue(const QString& key, const QString& value);
    void removeValue(const QString& key);
    QString value(const QString& key) const;
    bool hasKey(const QString& key) const;
    QStringList keys() const;
    const QList<Field>& values() const { return m_fields; }
    void setValues(const QList<Field>& fields) { m_fields = fields; }

    bool hasContentLength() const;
    // How the Content-Length field reads. Repeated fields arrive folded into one
    // comma-separated value: equal copies count once, copies that are not all the same
    // number contradict each other, and a lone value that is not a decimal number says
    // nothing about the length. A reply framed by a Transfer-Encoding has no length here.
    enum LengthKind { LengthMissing, LengthValid, LengthConflict, LengthUnknown };
    LengthKind contentLengthKind(qint64* length = nullptr) const;
    // The Content-Length value when it is valid; 0 otherwise.
    qint64 contentLength() const;
    // A 206's "Content-Range: bytes first-last/complete"; complete is -1 for "*". False when
    // the field is missing or malformed.
    bool contentRange(qint64* first, qint64* last, qint64* complete) const;

private:
    QList<Field> m_fields;
};

class ApHttpRequestHeader : public ApHttpHeader {
public:
    ApHttpRequestHeader() = default;
    // path is already percent-encoded and may carry "?query".
    ApHttpRequestHeader(const QString& method, const QString& path, int majorVer = 1, int minorVer = 1);

    void setRequest(const QString& method, const QString& path, int majorVer = 1, int minorVer = 1);
    QString method() const { return m_method; }
    QString path() const { return m_path; }
    int majorVersion() const { return m_major; }
    int minorVersion() const { return m_minor; }
    bool isValid() const { return !m_method.isEmpty() && !m_path.isEmpty(); }

private:
    QString m_method;
    QString m_path;
    int m_major = 1;
    int m_minor = 1;
};

class ApHttpResponseHeader : public ApHttpHeader {
public:
    ApHttpResponseHeader() = default;
    ApHttpResponseHeader(int statusCode, const QString& reasonPhrase);

    int statusCode() const { return m_status; }
    QString reasonPhrase() const { return m_reason; }
    bool isValid() const { return m_status > 0; }

private:
    int m_status = 0;
    QString m_reason;
};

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
    qint64 bytesAvailable() const;
    QByteArray readAll();
    qint64 read(char* data, qint64 maxSize);

    int state() const { return m_state; }
    bool hasPendingRequests() const { return !m_queue.isEmpty(); }
    ApHttpResponseHeader lastResponse() const { return m_response; }
    QString errorString() const { return m_errorString; }
    // QNetworkReply's error code of the last transport failure; 0 when none.
    int networkError() const { return m_networkError; }
    // No request is sent, queued or being aborted: a new one starts from a clean slate.
    bool isIdle() const { return m_state == Unconnected && m_queue.isEmpty() && !m_abortPending && !m_startScheduled; }

    // Replies keep at most this much unread body in memory; the socket waits for the reader.
    // Qt holds about twice this per connection; a few hundred KiB still keep a local link full.
    static constexpr qint64 ReadBufferSize = 512 * 1024;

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
    void finishAll(bool error);
    void finishAborted();
    void releaseReply();
    void emitHeaderOnce();

    void onMetaDataChanged();
    void onReadyRead();
    void onDownloadProgress(qint64 done, qint64 total);
    void onFinished();
    void onSslErrors(const QList<QSslError>& errors);
    void onAuthenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);

    QNetworkAccessManager* m_manager = nullptr;
    Target m_target;
    Target m_credentialsTarget;
    bool m_hasCredentials = false;
    QString m_user;
    QString m_password;
    ApHttpProxy m_proxy;

    QList<Pending> m_queue;
    Pending m_current;
    QPointer<QNetworkReply> m_reply;
    bool m_replyFinished = false;
    bool m_headerEmitted = false;
    bool m_credentialsOffered = false;
    ApHttpResponseHeader m_response;
    QList<QSslError> m_sslErrors;

    int m_state = Unconnected;
    int m_lastId = 0;
    bool m_startScheduled = false;
    bool m_abortPending = false;
    quint64 m_generation = 0;
    QString m_errorString;
    int m_networkError = 0;
};
