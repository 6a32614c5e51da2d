#pragma once
// The reader's side of one HTTP exchange: behaves as Qt's own HTTP reply does (the same
// attributes, signals and error codes) while the exchange reads the server in the manager's
// network thread.

#include "engine/net/ap_http_exchange.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <memory>

class ApHttpAccessManager;

class ApHttpWireReply : public QNetworkReply {
    Q_OBJECT
public:
    ApHttpWireReply(ApHttpAccessManager* manager, QNetworkAccessManager::Operation op,
                    const ApHttpExchange::Request& request);
    ~ApHttpWireReply() override;

    void abort() override;
    void setReadBufferSize(qint64 size) override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void onHeader();
    void onCertificateProblems();
    void onData();
    void onChallenge();
    void onEnded();
    void end(NetworkError error, const QString& text);
    // Lets the exchange go: it closes its connection and ends itself in the network thread.
    void releaseExchange();
    // With the mutex held: whether the exchange waits for room the reader has now made.
    bool takeStall();

    QPointer<ApHttpAccessManager> m_manager;
    ApHttpExchange* m_exchange = nullptr;
    QList<QMetaObject::Connection> m_links; // the exchange's signals to this reply
    std::shared_ptr<ApHttpSharedBody> m_shared;
    bool m_ended = false;
};
