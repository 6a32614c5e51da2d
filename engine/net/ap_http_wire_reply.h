#pragma once
// One HTTP/1.1 exchange read by the program itself: the request goes out on a connection of
// its own (or one kept alive from the manager's last reply to the same server), the header
// and the body's framing are parsed here, and the reply behaves towards its reader as Qt's
// own HTTP reply does: the same attributes, signals and error codes.

#include "engine/net/ap_http_framing.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QSslError>
#include <QTimer>

class ApHttpAccessManager;

class ApHttpWireReply : public QNetworkReply {
    Q_OBJECT
public:
    ApHttpWireReply(ApHttpAccessManager* manager, QNetworkAccessManager::Operation op, const QNetworkRequest& request,
                    const QByteArray& verb, const QByteArray& body);
    ~ApHttpWireReply() override;

    void abort() override;
    void ignoreSslErrors() override;
    void setReadBufferSize(qint64 size) override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

    // The longest header a reply may have, all fields together.
    static constexpr int MaxHeaderLength = 64 * 1024;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    enum Phase { Connecting, ReadingHeader, ReadingBody, Done };

    void openConnection();
    void sendRequest();
    QByteArray requestBytes() const;
    void schedulePump();
    void pump();
    // Parses header lines from m_in; false while the header is not complete or when it failed.
    bool takeHeader();
    // A header has arrived: answers an authentication challenge, or starts the body.
    void headerComplete();
    bool answerChallenge();
    void startBody();
    void endOfBody();
    void atClose();
    void retryOrFail(NetworkError error, const QString& text);
    void onSocketError(QAbstractSocket::SocketError error);
    void onSslErrors(const QList<QSslError>& errors);
    void onTimeout();
    void restartTimer();
    void releaseSocket(bool keepAlive);
    void finish(NetworkError error, const QString& text);

    QPointer<ApHttpAccessManager> m_manager;
    QByteArray m_verb;
    QByteArray m_body;
    QString m_key; // the connection's server and proxy, for kept-alive connections
    QString m_authKey; // the server, for credentials
    QNetworkProxy m_proxy;
    bool m_absoluteForm = false; // a plain request through an HTTP proxy names the whole URL
    bool m_secure = false;

    QAbstractSocket* m_socket = nullptr;
    bool m_reused = false;
    bool m_retried = false;
    bool m_peerClosed = false;
    bool m_ignoreSsl = false;
    QList<QSslError> m_sslErrors;
    QTimer m_timer;

    Phase m_phase = Connecting;
    QByteArray m_in; // read from the socket, not yet parsed
    int m_headerBytes = 0;
    bool m_statusSeen = false;
    int m_status = 0;
    QByteArray m_reason;
    bool m_http10 = false;
    QList<QPair<QByteArray, QByteArray>> m_fields;

    QByteArray m_authorization;
    bool m_authorizationIsBasic = false;
    int m_challengesAnswered = 0;
    QString m_lastUser;
    QString m_lastPassword;

    ApHttpFraming m_framing;
    QByteArray m_buffer; // body bytes for the reader, from m_bufferPos on
    int m_bufferPos = 0;
    qint64 m_readBufferSize = 0;
    bool m_stalled = false;
    bool m_pumpScheduled = false;
    qint64 m_received = 0;
    qint64 m_total = -1;
};
