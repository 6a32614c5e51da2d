#pragma once
// One HTTP/1.1 exchange read by the program itself, in its manager's network thread: the
// request goes out on a connection of its own (or one kept alive from the last exchange with
// the same server), and the header and the body's framing are parsed here. The body goes into
// a buffer shared with the reply its reader holds (ApHttpWireReply) in the reader's thread.

#include "engine/net/ap_http_framing.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QMutex>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QSslError>

#include <memory>

class ApHttpConnections;
class QTimer;

// The body between the network thread and the reader, and the answers the reader gives.
// Locked with ApGlobals::ApMutexLocker, so a sanitizer build sees the hand-over.
struct ApHttpSharedBody {
    QMutex mutex;
    QByteArray data; // from `pos` on, not read yet
    int pos = 0;
    qint64 limit = 0; // the reader's read buffer size; 0: no limit
    bool stalled = false; // the exchange waits for the reader to take bytes
    bool notifyPending = false; // a "data arrived" is on its way to the reader
    QString loginUser; // the answer to a login challenge
    QString loginPassword;
    // The reply's header, its certificate problems and its end, for the reader to take. Each
    // is a copy of its own, so no data is shared between the threads but through this lock.
    int status = 0;
    QByteArray reason;
    QByteArrayList names;
    QByteArrayList values;
    bool encrypted = false;
    QList<QSslError> sslErrors;
    int error = 0;
    QString errorText;
    qint64 received = 0;
    qint64 total = -1;

    qint64 held() const { return data.size() - pos; }
};

class ApHttpExchange : public QObject {
    Q_OBJECT
public:
    struct Request {
        QNetworkRequest request;
        QByteArray verb;
        QByteArray body;
        QNetworkProxy proxy; // the manager's, as set when the request was made
    };

    // Made in the reader's thread, then moved to the network thread of `connections`.
    ApHttpExchange(const Request& request, std::shared_ptr<ApHttpSharedBody> body, ApHttpConnections* connections);
    ~ApHttpExchange() override;

    // What the reader's side asks of the exchange, posted to it as an event of one of these
    // types: no data travels with it (the answer to a login is in the shared body).
    enum class Ask { Begin, Resume, Cancel, AnswerChallenge };
    static void post(ApHttpExchange* exchange, Ask ask);

    // The longest header a reply may have, all fields together.
    static constexpr int MaxHeaderLength = 64 * 1024;

signals:
    // Each says that the shared body holds something new for the reader.
    void headerArrived();
    void dataArrived();
    void certificateProblems();
    // The server asks for a login; answerChallenge() finds the answer.
    void challengeReceived();
    void ended();

protected:
    bool event(QEvent* event) override;

private:
    enum Phase { Connecting, ReadingHeader, ReadingBody, AwaitingLogin, Done };

    void begin();
    // The reader took bytes: reading from the socket goes on.
    void resume();
    // The reader has gone or aborted: the connection closes and the exchange ends itself.
    void cancel();
    // The answer to challengeReceived is in the shared loginUser and loginPassword: an empty
    // user keeps the refusal as the reply.
    void answerChallenge();

    void openConnection();
    void sendRequest();
    QByteArray requestBytes() const;
    void schedulePump();
    void pump();
    bool takeHeader();
    void headerComplete();
    bool askForLogin();
    void deliverHeader();
    void startBody();
    void endOfBody();
    void atClose();
    void retryOrFail(QNetworkReply::NetworkError error, const QString& text);
    void onSocketError(QAbstractSocket::SocketError error);
    void onSslErrors(const QList<QSslError>& errors);
    void onTimeout();
    void restartTimer();
    void releaseSocket(bool keepAlive);
    void finish(QNetworkReply::NetworkError error, const QString& text);

    Request m_request;
    std::shared_ptr<ApHttpSharedBody> m_shared;
    ApHttpConnections* m_connections = nullptr;
    QString m_key; // the connection's server and proxy, for kept-alive connections
    QString m_authKey; // the server, for credentials
    QNetworkProxy m_proxy;
    bool m_absoluteForm = false; // a plain request through an HTTP proxy names the whole URL
    bool m_secure = false;

    QAbstractSocket* m_socket = nullptr;
    QTimer* m_timer = nullptr;
    bool m_reused = false;
    bool m_retried = false;
    bool m_peerClosed = false;

    Phase m_phase = Connecting;
    QByteArray m_in; // read from the socket, not yet parsed
    int m_headerBytes = 0;
    bool m_statusSeen = false;
    int m_status = 0;
    QByteArray m_reason;
    bool m_http10 = false;
    QList<QPair<QByteArray, QByteArray>> m_fields;
    QByteArray m_connectionField;

    QByteArray m_authorization;
    bool m_authorizationIsBasic = false;
    int m_challengesAnswered = 0;
    QString m_lastUser;
    QString m_lastPassword;
    QList<QPair<QByteArray, QHash<QByteArray, QByteArray>>> m_challenges;

    ApHttpFraming m_framing;
    bool m_pumpScheduled = false;
    qint64 m_received = 0;
    qint64 m_total = -1;
};
