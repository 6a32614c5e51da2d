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
    void commandFinishedCallback(int id, bool error);

protected:
    void takeBuffered() override;
    void abortClient() override;
    bool clientIdle() const override;
    // The final reply after the data tells whether the file was sent whole.
    bool endToldLater() const override { return true; }

private:
    void failAndAbort(const ApFailure& reason);
    void handleSize(qint64 size);
    // A ranged request's data has begun to flow: the range is written from here on.
    bool claimRange();
    void endWhenIdle();

    ApFtpClient ftp;
    // The retrieval of the running request.
    int getCommand = 0;
    // A ranged request's source told the file's size: its data may be written.
    bool sizeAccepted = false;
};
