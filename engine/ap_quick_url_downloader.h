#pragma once
// Fetches one URL into one local file in a single request: no ranges, no resume,
// no retries, at most two redirects (to http, https or ftp only). Owners hold it by value and reuse it.

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QFile;
class QNetworkReply;
class QSslError;

class ApQuickUrlDownloader : public QObject {
    Q_OBJECT
public:
    // The base QObject never takes a parent: every owner holds the fetcher as a member.
    explicit ApQuickUrlDownloader(QObject* parent = nullptr, int sessionId = 0);
    ~ApQuickUrlDownloader() override;

    // Returns true once the request is sent; false (after "Failed to open file") when the
    // target cannot be opened. url is taken as an already encoded URL.
    bool startDownload(const QString& url, const QString& savePath, bool createFolder);
    void abortDownload();

    bool isIdle() const { return idle; }

    // Sent as "User-Agent"; the program's own name and version unless set.
    void setUserAgent(const QString& agent) { userAgent = agent; }
    // Why the last fetch failed, in the program's words; empty after a success.
    QString failureReason() const { return lastFailure; }
    // Body bytes of the final reply written by the last fetch.
    qint64 bytesWritten() const { return written; }

    static constexpr int MaxRedirects = 2;

signals:
    void fileDownloadedToDisk(int sessionId);
    void fileDownloadedProgress(int sessionId, qint64 bytesRead, qint64 totalBytes);
    void errorMessageSignal(const QString& errorMsg);

private slots:
    void downloadProgressCallback(qint64 bytesRead, qint64 totalBytes);
    void readyReadCallback();
    void downloadFinishedCallback();
    void sslErrorsCallback(const QList<QSslError>& errors);

private:
    void connectReply();
    void issueGet(const QUrl& url);
    static bool isFetchableScheme(const QUrl& url);
    // Only a success reply's body belongs in the file; anything else is a server's page.
    bool replyIsSuccess() const;
    void metaDataCallback();
    // Ends the fetch's hold on its file; a file it created and never wrote into goes again.
    void releaseFile(bool failed);

    int sessionId;
    QString savePath;
    bool idle = true;
    int redirectCount = 0;
    bool writeFailed = false;
    bool createdFile = false;
    qint64 written = 0;
    QString userAgent;
    QString lastFailure;
    QUrl currentUrl;
    QNetworkAccessManager networkManager;
    QNetworkReply* reply = nullptr;
    std::unique_ptr<QFile> file;
};
