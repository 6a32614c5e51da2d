#pragma once
// Fetches one URL into one local file in a single request: no ranges, no resume,
// no retries, at most two redirects (to http, https or ftp only). Owners hold it by value and reuse it.

#include "engine/net/ap_http_access.h"
#include "engine/net/ap_http_client.h"

#include <QList>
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
    static ApHttpHeader headerOf(QNetworkReply* reply);
    // Why the reply whose header arrived cannot be the file; empty when it may be. Only the
    // whole file belongs in the file: the body of a 200, or of a 206 that covers the file
    // from its first byte to its last. Anything else is a server's page.
    QString replyProblem(int code, const ApHttpHeader& header) const;
    // The file can be made as long as the announced length.
    bool fileCanHold(qint64 length) const;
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
    QList<QSslError> certificateProblems;
    // The current HTTP reply's length as its header gives it (-1: none); FTP replies leave
    // the total to the network layer.
    static constexpr qint64 UseNetworkTotal = -2;
    qint64 announcedLength = UseNetworkTotal;
    // The current reply's body may be written.
    bool bodyIsFile = false;
    QUrl currentUrl;
    ApHttpAccessManager networkManager;
    QNetworkReply* reply = nullptr;
    std::unique_ptr<QFile> file;
};
