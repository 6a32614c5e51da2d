#pragma once
#include "engine/ap_quick_url_downloader.h"
#include "engine/ap_vrl_downloader.h"
#include "engine/net/ap_http_client.h"

// One HTTP or HTTPS connection of a task: fetches [position, rangeEnd) and writes it into the
// task's file at the same offset. The first connection learns the length and starts the others.
class ApVrlHttp : public ApVrlHttpFtpDownloader
{
    Q_OBJECT
public:
    ApVrlHttp();
    ~ApVrlHttp() override;

    void startDownload() override;
    void stopDownload() override;
    void abortDownload();

    // A connection follows at most this many redirects in a row.
    static constexpr int MaxRedirects = 10;

private slots:
    void doneCallback(bool error);
    void responseHeaderCallback(const ApHttpResponseHeader& header);
    void readyReadCallback(const ApHttpResponseHeader& responseHeader);
    void qudFileDownloadedToDiskCallback(int sessionId);
    void qudFileDownloadedProgressCallback(int sessionId, qint64 bytesRead, qint64 totalBytes);
    void qudErrorMessageSignalCallback(const QString& errorMsg);

protected:
    void takeBuffered() override;
    void abortClient() override;
    bool clientIdle() const override;
    // A reply whose every byte has come may still end in an error (a chunked reply's framing).
    bool endToldLater() const override { return true; }

private:
    void sendRequest();
    bool openFile(bool resize, qint64 length, bool seekToStart);
    void failAndAbort(const ApFailure& reason);
    // The reason with the redirect it met, when the connection has followed any.
    ApFailure atHop(const ApFailure& reason) const;
    void refuseWholeFileReply();
    // Why a 206 reply may not be written (empty when it may): not the part asked for, or a
    // part of another file.
    QString partialReplyProblem(const ApHttpResponseHeader& header) const;

    ApHttpClient http;
    ApQuickUrlDownloader quickFetcher;

    // Redirects followed since the connection last started a range.
    int redirectsInRow = 0;
    bool followingRedirect = false;
};
