#pragma once
#include "core/ap_vorla_docs.h"
#include "engine/ap_globals.h"

#include <QMutex>
#include <QThread>

#include <atomic>

class ApVrlHttpFtpDownloader;
class ApVrlManager;

// One task's thread. While the task runs, its transfers live in this thread's event loop.
class ApVrlDownloadTaskThread : public QThread
{
    Q_OBJECT
public:
    explicit ApVrlDownloadTaskThread(QObject* parent = nullptr);
    ~ApVrlDownloadTaskThread() override;

    ApGlobals::Vrl::DownloadTask task;
    ApUtilities::VorlaDocs::ApInitDoc* initDoc = nullptr;
    ApVrlManager* manager = nullptr;
    std::atomic<bool> deleteFile{false};

    void startHttpSplitDownloading(const QString& url);
    void startMirrorDownloading();
    qint64 findHeavyHttpFtpDownloaderIndex();
    static bool isWaitingRange(const ApVrlHttpFtpDownloader* connection);
    void splitHttpFtpDownloadRange(ApVrlHttpFtpDownloader* connection);
    void updateDownloadedPieces(ApVrlHttpFtpDownloader* connection);
    void deleteThreadObjects();

    // A run that goes on from the last one: its first connection found that the source sends
    // the whole file instead of the range, so the run begins at byte 0 with that reply.
    void startFromByteZero(ApVrlHttpFtpDownloader* first);
    // The first connection's reply was accepted: the connections on mirrors, or the extra
    // ones on the same URL, join in.
    void startOtherConnections(const QString& url);

    // Pause and resume of an HTTP/FTP task: any thread may ask; the connections are told in
    // this thread's loop. Nothing happens while the thread does not run.
    void requestPause();
    void requestResume();

    // Creates a connection of the given protocol (0 HTTP, 1 FTP); null when that protocol
    // is not available.
    static ApVrlHttpFtpDownloader* createConnection(int protocol);

protected:
    void run() override;

private:
    // Runs work in this thread's loop, when it runs.
    void post(void (ApVrlDownloadTaskThread::*work)());
    void pauseTransfers();
    void resumeTransfers();
    // An object of the running loop, for posting work into it; null while the loop is not running.
    std::atomic<QObject*> loopContext{nullptr};
    QMutex loopMutex;

    // The BitTorrent transfer is created and destroyed in its own source file.
    void startBtTransfer();
    void stopBtTransfer();

    // Starts the run on the ranges the last run left missing; false when there are none to
    // go on from.
    bool resumeFromPlan();
    // Appends a new connection to the task, set up as the task's bookkeeping expects.
    ApVrlHttpFtpDownloader* addConnection(int protocol, const QString& url, int ranged);
};
