#pragma once
#include "engine/ap_vrl_downloader.h"
#include "engine/net/ap_ftp_client.h"

// One FTP connection of a task: logs in, learns the size, positions the transfer at its range
// and writes the bytes into the task's file. It uses no proxy, user agent or referer.
class ApVrlFtp : public ApVrlHttpFtpDownloader
{
    Q_OBJECT
public:
    ApVrlFtp();
    ~ApVrlFtp() override;

    void startDownload() override;
    void stopDownload() override;
    void abortDownload();

private slots:
    void doneCallback(bool error);
    void rawCommandReplyCallback(int replyCode, const QString& detail);
    void readyReadCallback();
    void stateChangedCallback(int state);

protected:
    void takeBuffered() override;
    void abortClient() override;
    bool clientIdle() const override;

private:
    void failAndAbort(const QString& reason);
    void handleSize(qint64 size);

    ApFtpClient ftp;
    // Whether this connection is counted in the task's active connections.
    bool countedActive = false;
};
