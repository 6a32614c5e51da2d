#pragma once
// Fetches one URL into one local file in a single request: no ranges, no resume,
// no retries, a bounded number of redirects (to http, https or ftp only). HTTP and HTTPS go
// through the engine's HTTP client; FTP through the engine's FTP client, with the commands,
// checks and failure reasons of an FTP task's connection. Owners hold it by value and reuse it.

#include "engine/net/ap_failure.h"
#include "engine/net/ap_ftp_client.h"
#include "engine/net/ap_http_client.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QFile;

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
    // The proxy of the HTTP requests, the owner's setting; none unless set.
    void setProxy(const ApHttpProxy& value) { proxy = value; }
    // Redirects one fetch follows; the next redirect fails it.
    void setMaxRedirects(int hops) { maxRedirects = hops; }
    // Why the last fetch failed, in the program's words; empty after a success.
    QString failureReason() const { return lastFailure; }
    // The same with the path it names, for a task's failure.
    ApFailure failure() const { return lastFailure; }
    // Redirects the last fetch followed, and the address that gave its last answer.
    int redirectsFollowed() const { return followed; }
    QString lastUrl() const { return currentUrl.toString(QUrl::RemoveUserInfo | QUrl::FullyEncoded); }
    // Body bytes of the final reply written by the last fetch.
    qint64 bytesWritten() const { return written; }
    // The most body bytes the HTTP client held for this fetcher at once, over its fetches.
    qint64 peakBuffered() const { return peakHeld; }

    static constexpr int MaxRedirects = 2;

signals:
    void fileDownloadedToDisk(int sessionId);
    void fileDownloadedProgress(int sessionId, qint64 bytesRead, qint64 totalBytes);
    void errorMessageSignal(const QString& errorMsg);

private:
    void issueGet(const QUrl& url);
    void releaseHttp();
    void httpHeader(const ApHttpResponseHeader& header);
    void httpData();
    void httpDone(bool error);
    void issueFtp(const QUrl& url);
    // Drops the FTP client of the last fetch; one that has fetched its file may first say goodbye.
    void releaseFtp(bool letItClose);
    void ftpReply(int code, const QString& detail);
    void ftpData();
    void ftpCommandFinished(int id, bool error);
    void ftpDone(bool error);
    static bool isFetchableScheme(const QUrl& url);
    // Why the reply whose header arrived cannot be the file; empty when it may be. Only the
    // whole file belongs in the file: the body of a 200, or of a 206 that covers the file
    // from its first byte to its last. Anything else is a server's page.
    ApFailure replyProblem(int code, const ApHttpResponseHeader& header) const;
    // The file can be made as long as the announced length.
    bool fileCanHold(qint64 length) const;
    // Writes body bytes at the file's position; false when the disk did not take them all.
    bool writeBody(const QByteArray& data);
    // Ends the fetch: success when `failure` is empty.
    void endFetch(ApFailure failure);
    // Ends the fetch's hold on its file; a file it created and never wrote into goes again.
    void releaseFile(bool failed);

    int sessionId;
    QString savePath;
    bool idle = true;
    int redirectCount = 0;
    int followed = 0;
    int maxRedirects = MaxRedirects;
    bool writeFailed = false;
    bool createdFile = false;
    qint64 written = 0;
    qint64 peakHeld = 0;
    QString userAgent;
    ApFailure lastFailure;
    ApHttpProxy proxy;
    // The current reply's length as its header gives it, or the size an FTP server tells;
    // -1: none.
    qint64 announcedLength = -1;
    // The current reply's body may be written.
    bool bodyIsFile = false;
    QUrl currentUrl;
    QUrl redirectTarget;
    std::unique_ptr<ApHttpClient> http;
    std::unique_ptr<ApFtpClient> ftp;
    // The retrieval of the current FTP fetch.
    int ftpGet = 0;
    std::unique_ptr<QFile> file;
};
