#pragma once
#include "core/ap_vorla_docs.h"
#include "engine/ap_globals.h"
#include "engine/ap_task_job_gate.h"

#include <QMutex>
#include <QThread>

#include <atomic>

class ApVrlHttpFtpDownloader;
class ApVrlManager;

// One task. An HTTP/FTP task runs as this thread: while it runs, its transfers live in the
// thread's event loop. A BitTorrent task never starts the thread: libtorrent runs the torrent,
// and the task's own work (adding the torrent, taking its metadata) runs as jobs on the
// manager's pool, so a paused or seeding torrent holds no thread.
class ApVrlDownloadTaskThread : public QThread
{
    Q_OBJECT
public:
    explicit ApVrlDownloadTaskThread(QObject* parent = nullptr);
    // Waits for the task's jobs, then removes its torrent from the session (with its files
    // when deleteFile is set): the session must still exist.
    ~ApVrlDownloadTaskThread() override;

    ApGlobals::Vrl::DownloadTask task;
    ApUtilities::VorlaDocs::ApInitDoc* initDoc = nullptr;
    ApVrlManager* manager = nullptr;
    std::atomic<bool> deleteFile{false};

    void startHttpSplitDownloading(const QString& url);
    void startMirrorDownloading();
    qint64 findHeavyHttpFtpDownloaderIndex();
    static bool isWaitingRange(const ApVrlHttpFtpDownloader* connection);
    static bool isFreeRange(const ApVrlHttpFtpDownloader* connection);
    void splitHttpFtpDownloadRange(ApVrlHttpFtpDownloader* connection);
    // Gives the ranges that failed, or wait unwritten, to the connections free to take one.
    void offerFreeRanges();
    // After a request has ended: when no request is under way, none waits to resume and the
    // file is not whole, nothing can bring the rest, and the task fails now with the reason of
    // the last request that failed.
    void failIfNothingCanGoOn();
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

    // Adds the task's torrent to the session, as a job.
    void postBtStart();
    // Takes the metadata of a magnet or info-hash task once the manager lists its handle as
    // ready, as a job. Call it from the thread that deletes tasks.
    void postBtMetadata();
    // Closed by whoever ends the task, before it waits for the jobs.
    ApTaskJobGate btJobs;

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
    void takeBtMetadata();
    void stopBtTransfer();

    // Starts the run on the ranges the last run left missing; false when there are none to
    // go on from.
    bool resumeFromPlan();
    // Fails the run before it connects anywhere, with the reason.
    void refuseRun(const ApFailure& reason);
    // Appends a new connection to the task, set up as the task's bookkeeping expects.
    ApVrlHttpFtpDownloader* addConnection(int protocol, const QString& url, int ranged);
};
