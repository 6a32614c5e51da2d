#pragma once
// The transfer class tree: one HTTP or FTP connection's range and slice bookkeeping, and the
// BitTorrent transfer base. Transfers live in their task's thread.
#include "engine/ap_globals.h"

#include <QMutex>
#include <QObject>
#include <QPair>
#include <QVector>

#include <atomic>
#include <vector>

class ApVrlDownloader : public QObject
{
    Q_OBJECT
public:
    ApVrlDownloader() : QObject(nullptr) {}
    virtual void startDownload() = 0;
    virtual void stopDownload() = 0;
};

// A consistent copy of one connection's fields, for readers outside the task thread.
struct ApConnectionSnapshot
{
    int protocol = 0;
    int state = 0;
    int ranged = 0;
    qint64 rangeStart = 0;
    qint64 position = 0;
    qint64 rangeEnd = 0;
    QString url;
    std::vector<int> pieceMap;
    bool pieceMapReady = false;
    int pieceSize = 0;
    qint64 bytesReceived = 0;
};

class QFile;

class ApVrlHttpFtpDownloader : public ApVrlDownloader
{
public:
    ApVrlHttpFtpDownloader() = default;
    ~ApVrlHttpFtpDownloader() override;
    void startDownload() override {}
    void stopDownload() override {}

    // Written by the task thread; read by the supervisor and the detail pane.
    ApGlobals::Vrl::DownloadTask* task = nullptr;
    int protocol = 0;
    ApGlobals::ApAtomic<int> state{0};
    ApGlobals::ApAtomic<int> ranged{0};
    ApGlobals::ApAtomic<qint64> rangeStart{0};
    ApGlobals::ApAtomic<qint64> position{0};
    ApGlobals::ApAtomic<qint64> rangeEnd{0};
    ApGlobals::ApGuarded<QString> url;
    ApGlobals::ApGuarded<std::vector<int>> pieceMap;
    ApGlobals::ApAtomic<int> pieceSize{0};
    ApGlobals::ApAtomic<bool> pieceMapReady{false};
    ApGlobals::ApAtomic<qint64> bytesReceived{0};
    // The first connection of a run that goes on from an earlier one: its reply decides
    // whether the source still serves that file by ranges. Task thread only.
    bool resumeProbe = false;

    // State, range start, position and range end change together (a split rewrites all of
    // them): the task thread writes them under this lock and snapshot() copies them under it.
    mutable QMutex rangeMutex;
    void setRange(qint64 start, qint64 pos, qint64 end, int newState);

    ApConnectionSnapshot snapshot() const;
    // Copies of every connection of task, taken under the lock of its connection list: the
    // task thread clears that list before it deletes a connection, so no copy reads a freed
    // one. For readers in other threads, which must never keep the connection pointers.
    static QVector<ApConnectionSnapshot> snapshots(const ApGlobals::Vrl::DownloadTask& task);

    // Pause: the transfer stops reading and closes its network connection; the range, its
    // position and the bytes on disk stay. Resume sends the request again from the position,
    // once the client has let go of the old one. Both run in the task thread.
    void pauseTransfer();
    void resumeTransfer();

    // Task thread only. A request is under way: sent, or its reply arriving.
    bool hasLiveRequest() const { return requestLive; }
    // Free to take a range another connection gave back: idle, with no range of its own and
    // no request, and its own last request did not fail.
    bool freeForRange() const;
    // The bytes that wait for their server's word that the file has ended: what the request
    // holding the file's end wrote. {0, 0} when this connection holds no such end.
    QPair<qint64, qint64> unconfirmedEnd() const;

    // For tests: file offsets at or past this point take no bytes, as on a full disk. -1: off.
    static std::atomic<qint64> simulatedDiskEnd;
    // For tests: called in the task thread as soon as the file's last bytes count in the
    // task's completed size, before anything else happens to them.
    static std::atomic<void (*)()> lastBytesCountedSeam;

protected:
    // Every request of the connection begins here, whatever road starts it (the first, a
    // range, a redirect, the restart after a pause, the whole-file retry): nothing an earlier
    // request left (its abort, its held end) decides how this one ends. The connection counts
    // as active from here until endRequest().
    void beginRequest();
    // The request is over and its client has let go of the network connection. Its outcome is
    // accounted for here, once: a range left incomplete without a failure of its own fails with
    // `reason` (the close before the range's end when empty); a failed range is offered at once
    // to the idle connections; a completed one takes its next range. Protocols call it when
    // their client is idle after the request.
    void endRequest(const ApFailure& reason = ApFailure());
    // The task thread is ending its connections: a request that ends now is accounted for as
    // over, nothing more.
    bool stopping = false;

    // What the protocol adds to a pause: take the bytes its client already holds, and end
    // its transfer. clientIdle(): nothing is sent, queued or being aborted.
    virtual void takeBuffered() {}
    virtual void abortClient() {}
    virtual bool clientIdle() const { return true; }
    // Restarts a resumed range once the client is idle; protocols call it from their done and
    // state callbacks (the restart is queued, so it follows every signal of the old request).
    void restartWhenIdle();
    // The request starts afresh: a pause caught it before it knew its range (no length, or
    // the whole-file fetch), so nothing of it can be continued.
    bool pausedWithoutRange = false;
    bool resumePending = false;

    // The task's file, opened for reading and writing (made by the task when missing, never
    // truncated) while this connection writes into it.
    QFile* file = nullptr;
    bool openFile();
    void closeFile();
    // Why the last openFile() failed.
    ApFailure openError;
    // Marks the connection failed and counts it in the task's failures; a reason, when given,
    // becomes the task's failure reason. A connection whose range was taken over whole only
    // goes idle.
    void countFailure(const ApFailure& reason = ApFailure());
    // Moves the task to downloading, but only from the states a task thread owns (loading,
    // stopped): a pause, failure, completion or removal set by the supervisor stays.
    void markTaskDownloading();
    // Writes into the file at its current offset; returns the bytes that reached it.
    qint64 writeToFile(const char* data, qint64 length);
    // Wakes the supervisor when the task holds all its bytes, so it completes at once.
    void reportIfTaskComplete();
    // Whether the protocol tells only after the file's last byte that the file has ended (the
    // final reply of FTP, the end of an HTTP reply). The range that reaches the file's end is
    // then held open, and the task not complete, until it has told so.
    virtual bool endToldLater() const { return false; }
    // This connection holds the file's end and waits for its server to tell that nothing
    // follows. Task thread only.
    bool endPending = false;
    // The server told that the file has ended: the held range is complete.
    void fileEndConfirmed();
    // The server's file is not as long as the size it announced, or its end could not be
    // seen: the task fails at once.
    void failTheFile(const ApFailure& reason);
    // A write fell short: the connection fails and its range stays open for another.
    void failWrite();
    // Takes over the range that starts where this one ends, when no reply has begun to write
    // it (still waiting, refused or failed before a byte); true when this range grew.
    bool adoptFollowingRange();
    // Sizes the slice map on the first start of the connection.
    void prepareSliceMap();
    // Writes received bytes at the connection's position, within its range. Returns true
    // when the transfer should be aborted: the bytes ran past the range's end, or arrived
    // after the range was complete.
    bool writeReceived(const QByteArray& data);
    // The protocol client has finished its commands; returns true when that counted as a
    // failure of this connection.
    bool finishTransfer(bool error, const ApFailure& reason = ApFailure());
    // This request was aborted by the connection itself; its client's error then says
    // nothing of the server. Cleared as every request begins.
    bool aborted = false;

private:
    bool requestLive = false;
    // Where the request under way began to write.
    qint64 requestStart = 0;
    // The last request failed: the connection takes no range that another gives back.
    bool lastRequestFailed = false;
};
