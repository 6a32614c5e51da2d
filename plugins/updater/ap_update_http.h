#pragma once
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QAuthenticator;
class QNetworkReply;

// Fetches the update document into memory. Redirects are not followed (a redirect's body is
// the document), a request that is not done within the time limit fails, and so does a
// document over 1 MiB.
class ApUpdateHttp : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr qint64 kMaxDocumentSize = 1024 * 1024;

    explicit ApUpdateHttp(QObject* parent = nullptr, int timeoutMs = kDefaultTimeoutMs);
    ~ApUpdateHttp() override;

    // Starts a GET of the address's path alone; the body ends up in *target.
    bool startDownload(const QString& address, QByteArray* target);

    // The address that startDownload sends for `address`: path alone (or "/"), plain HTTP
    // unless the scheme is "https" in any case.
    static QUrl requestUrl(const QString& address);

signals:
    void fileDownloadedToMemory();
    void errorMessageSignal(const QString& errorMsg);

private:
    void responseHeaderCallback();
    void readBodyCallback();
    void requestFinishedCallback();
    void authenticationRequiredCallback(QNetworkReply* reply, QAuthenticator* authenticator);
    void fail(const QString& message);

    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    QByteArray m_body;
    QByteArray* memoryBuffer = nullptr;
    bool aborted = false;
};
