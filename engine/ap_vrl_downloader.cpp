#include "engine/ap_vrl_downloader.h"

#include "engine/ap_task_file.h"
#include "engine/ap_vrl_download_task_thread.h"

#include "engine/net/ap_failure_reason.h"

#include <QFile>

using namespace ApGlobals::Vrl;

std::atomic<qint64> ApVrlHttpFtpDownloader::simulatedDiskEnd{-1};
std::atomic<void (*)()> ApVrlHttpFtpDownloader::lastBytesCountedSeam{nullptr};

ApVrlHttpFtpDownloader::~ApVrlHttpFtpDownloader()
{
    closeFile();
}

ApConnectionSnapshot ApVrlHttpFtpDownloader::snapshot() const
{
    ApConnectionSnapshot s;
    s.protocol = protocol;
    s.ranged = ranged;
    {
        ApGlobals::ApMutexLocker lock(&rangeMutex);
        s.state = state;
        s.rangeStart = rangeStart;
        s.position = position;
        s.rangeEnd = rangeEnd;
    }
    s.url = url.snapshot();
    s.pieceMap = pieceMap.snapshot();
    s.pieceMapReady = pieceMapReady;
    s.pieceSize = pieceSize;
    s.bytesReceived = bytesReceived;
    return s;
}

QVector<ApConnectionSnapshot> ApVrlHttpFtpDownloader::snapshots(const DownloadTask& task)
{
    return task.connections.with([](const QList<ApVrlHttpFtpDownloader*>& list) {
        QVector<ApConnectionSnapshot> copies;
        copies.reserve(list.size());
        for (const ApVrlHttpFtpDownloader* connection : list)
            copies.append(connection->snapshot());
        return copies;
    });
}

void ApVrlHttpFtpDownloader::setRange(qint64 start, qint64 pos, qint64 end, int newState)
{
    ApGlobals::ApMutexLocker lock(&rangeMutex);
    rangeStart = start;
    position = pos;
    rangeEnd = end;
    state = newState;
}

void ApVrlHttpFtpDownloader::pauseTransfer()
{
    const int current = state;
    if (current != StateDownloading && current != StateUnknownLength)
        return;
    // Every byte is in: the connection waits only for its server to tell the file has ended,
    // which no later request could tell again.
    if (endPending)
        return;
    takeBuffered();
    // What was buffered brought the file's end: that end is held as well.
    if (endPending)
        return;
    if (state != current) {
        // What was buffered completed the range (or failed it): nothing is left to pause.
        abortClient();
        return;
    }
    {
        ApGlobals::ApMutexLocker lock(&rangeMutex);
        // Unknown length, or a first request that has not learned its length yet: there is
        // no range to continue, so the next start fetches from byte 0 again.
        pausedWithoutRange = current == StateUnknownLength || (ranged == 0 && rangeEnd == 0);
        state = StatePaused;
    }
    closeFile();
    resumePending = false;
    abortClient();
}

void ApVrlHttpFtpDownloader::resumeTransfer()
{
    if (state != StatePaused)
        return;
    resumePending = true;
    restartWhenIdle();
}

void ApVrlHttpFtpDownloader::restartWhenIdle()
{
    if (!resumePending)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!resumePending || state != StatePaused || requestLive || !clientIdle())
                return;
            if (task->state == StatePaused)
                return; // paused again meanwhile; the next resume restarts it
            resumePending = false;
            if (pausedWithoutRange) {
                pausedWithoutRange = false;
                // Only a lone first connection runs without a range: its count is the task's.
                task->completedSize = 0;
                setRange(0, 0, 0, StateLoading);
                ranged = 0;
            } else if (position >= rangeEnd) {
                // Nothing of the range is left to ask for: asking past it would only bring a
                // refusal. The connection takes other work instead.
                setRange(0, 0, 0, StateLoading);
                task->thread->splitHttpFtpDownloadRange(this);
                return;
            } else {
                ranged = 1;
            }
            startDownload();
        },
        Qt::QueuedConnection);
}

void ApVrlHttpFtpDownloader::beginRequest()
{
    aborted = false;
    endPending = false;
    lastRequestFailed = false;
    requestStart = position;
    if (!requestLive) {
        requestLive = true;
        ++task->activeConnections;
    }
}

void ApVrlHttpFtpDownloader::endRequest(const ApFailure& reason)
{
    if (!requestLive)
        return;
    requestLive = false;
    --task->activeConnections;
    closeFile();
    if (stopping)
        return;

    if (state == StatePaused) {
        restartWhenIdle();
        return;
    }
    if (state == StateDownloading) {
        const ApFailure why = reason.isEmpty() ? ApFailure(ApFailureReason::closedEarly()) : reason;
        if (endPending) {
            // The reply that brought the file's last bytes ended without saying the file ended.
            failTheFile(why);
        } else if (ranged == 1 && position >= rangeEnd) {
            // Another connection wrote the whole range: nothing waits for this request.
            ApGlobals::ApMutexLocker lock(&rangeMutex);
            state = StateLoading;
        } else {
            countFailure(why);
        }
    }

    const int now = state;
    if (lastRequestFailed || now == StateFailed || ApVrlDownloadTaskThread::isWaitingRange(this)) {
        // What this request leaves of its range is free for any connection, now.
        task->thread->offerFreeRanges();
    } else if (now == StateCompleted || now == StateLoading) {
        task->thread->splitHttpFtpDownloadRange(this);
    }
    task->thread->failIfNothingCanGoOn();
}

bool ApVrlHttpFtpDownloader::freeForRange() const
{
    return !requestLive && !lastRequestFailed && !resumePending && state == StateLoading && rangeEnd <= position
           && clientIdle();
}

QPair<qint64, qint64> ApVrlHttpFtpDownloader::unconfirmedEnd() const
{
    if (!endPending)
        return {0, 0};
    return {requestStart, qint64(rangeEnd)};
}

bool ApVrlHttpFtpDownloader::openFile()
{
    closeFile();
    file = new QFile;
    if (!ApTaskFile::openWork(*task, *file, &openError)) {
        delete file;
        file = nullptr;
        return false;
    }
    return true;
}

void ApVrlHttpFtpDownloader::closeFile()
{
    if (file) {
        file->close();
        delete file;
        file = nullptr;
    }
}

void ApVrlHttpFtpDownloader::countFailure(const ApFailure& reason)
{
    lastRequestFailed = true;
    {
        ApGlobals::ApMutexLocker lock(&rangeMutex);
        // Another connection took the whole range over before this request failed: no byte
        // of the file waits for this source, so the task lost nothing.
        if (ranged == 1 && position >= rangeEnd) {
            state = StateLoading;
            return;
        }
    }
    if (!reason.isEmpty())
        task->failureReason.set(reason);
    if (task->failureCount == -1)
        task->failureCount = 0;
    ++task->failureCount;
    ApGlobals::ApMutexLocker lock(&rangeMutex);
    state = StateFailed;
}

void ApVrlHttpFtpDownloader::markTaskDownloading()
{
    int expected = StateLoading;
    if (task->state.compareExchange(expected, StateDownloading))
        return;
    expected = StateStopped;
    task->state.compareExchange(expected, StateDownloading);
}

qint64 ApVrlHttpFtpDownloader::writeToFile(const char* data, qint64 length)
{
    qint64 allowed = length;
    const qint64 diskEnd = simulatedDiskEnd.load();
    if (diskEnd >= 0)
        allowed = qBound<qint64>(0, diskEnd - file->pos(), length);
    qint64 written = allowed > 0 ? file->write(data, allowed) : 0;
    // A write cut short by a full disk leaves no error behind: writing the rest says why.
    if (written >= 0 && written < allowed) {
        const qint64 more = file->write(data + written, allowed - written);
        if (more > 0)
            written += more;
    }
    return qMax<qint64>(0, written);
}

void ApVrlHttpFtpDownloader::failWrite()
{
    const ApFailure reason = ApFailureReason::fileError(task->savePath, file ? file->errorString() : QString());
    closeFile();
    task->thread->updateDownloadedPieces(this);
    countFailure(reason);
}

void ApVrlHttpFtpDownloader::prepareSliceMap()
{
    if (!pieceMapReady) {
        pieceMap.set(std::vector<int>(size_t(qMax(0, int(task->params->sliceCount))), 0));
        pieceMapReady = true;
    }
}

bool ApVrlHttpFtpDownloader::writeReceived(const QByteArray& data)
{
    if (!file) {
        // Bytes past a completed range: end the transfer instead of fetching the rest, for
        // the first connection as for any other, and in every range a connection takes.
        return state == StateCompleted;
    }
    const qint64 n = data.size();
    if (n == 0)
        return false;

    if (state == StateUnknownLength) {
        // The length grows with what arrives; show an estimate until the transfer ends.
        const qint64 written = writeToFile(data.constData(), n);
        {
            ApGlobals::ApMutexLocker lock(&rangeMutex);
            position += written;
        }
        task->completedSize = position;
        task->totalSize = (qint64(position) / 2) * 3;
        if (written != n) {
            failWrite();
            return true;
        }
        return false;
    }

    // Only bytes that reached the disk count; a short write leaves the rest of the range open.
    qint64 offset = 0;
    for (;;) {
        const qint64 pos = position;
        const qint64 end = rangeEnd;
        const qint64 wanted = qMax<qint64>(0, qMin(n - offset, end - pos));
        const qint64 written = wanted > 0 ? writeToFile(data.constData() + offset, wanted) : 0;
        // The file's last bytes count only once its end is held: a clean-up pass that sees the
        // task's every byte must not complete it before the server has told that the file ended.
        const bool fileEnd = written > 0 && pos + written == end && end == qint64(task->totalSize);
        if (fileEnd && endToldLater()) {
            endPending = true;
            task->fileEndPending = true;
        }
        {
            ApGlobals::ApMutexLocker lock(&rangeMutex);
            position += written;
        }
        task->completedSize += written;
        if (fileEnd) {
            if (void (*seam)() = lastBytesCountedSeam.load())
                seam();
        }
        bytesReceived += written;
        // The slice map follows the position here, in the connection's own thread, so that
        // the detail pane only ever reads it.
        const qint64 slice = pieceSize;
        if (slice > 0 && pos / slice != (pos + written) / slice)
            task->thread->updateDownloadedPieces(this);
        if (written < wanted) {
            failWrite();
            return true;
        }
        offset += written;
        if (pos + written < end)
            return false;
        // The transfer runs on past this range: it goes on into a following range that no
        // reply has started yet, instead of stopping here.
        if (adoptFollowingRange()) {
            if (offset == n)
                return false;
            continue;
        }
        break;
    }
    closeFile();
    task->thread->updateDownloadedPieces(this);
    if (endPending)
        return offset < n;
    {
        ApGlobals::ApMutexLocker lock(&rangeMutex);
        state = StateCompleted;
    }
    reportIfTaskComplete();
    return offset < n;
}

void ApVrlHttpFtpDownloader::reportIfTaskComplete()
{
    if (qint64(task->completedSize) != qint64(task->totalSize) || (task->totalSize == 0 && !task->lengthKnown)
        || task->fileEndPending)
        return;
    task->params->cleanupDue = true;
    task->params->supervisorWake.wake();
}

void ApVrlHttpFtpDownloader::fileEndConfirmed()
{
    endPending = false;
    closeFile(); // a range resumed at its end opened it again
    {
        ApGlobals::ApMutexLocker lock(&rangeMutex);
        state = StateCompleted;
    }
    task->fileEndPending = false;
    reportIfTaskComplete();
}

void ApVrlHttpFtpDownloader::failTheFile(const ApFailure& reason)
{
    // Whatever came from that file cannot be trusted, from this connection or another, and
    // no later request brings the rest: say why now, instead of completing a file the server
    // cut or padded, or waiting for data that never comes. Added to the failures, so that no
    // takeover of another failed range brings the count below the sources. The file's end
    // stays held, so the task never completes from the bytes it has.
    closeFile();
    lastRequestFailed = true;
    {
        ApGlobals::ApMutexLocker lock(&rangeMutex);
        rangeEnd = qint64(position); // nothing waits here for another connection
        state = StateLoading;
    }
    task->failureReason.set(reason);
    task->failureCount += int(task->sourceCount);
    abortClient();
}

bool ApVrlHttpFtpDownloader::adoptFollowingRange()
{
    const qint64 end = rangeEnd;
    const QList<ApVrlHttpFtpDownloader*> list = task->connections.snapshot();
    for (ApVrlHttpFtpDownloader* other : list) {
        // A connection with its file open is writing its range.
        if (other == this || other->file)
            continue;
        ApGlobals::ApMutexLocker lock(&other->rangeMutex);
        const int otherState = other->state;
        if (other->rangeStart != end || other->position != end || other->rangeEnd <= end)
            continue;
        if (otherState != StateDownloading && otherState != StateLoading && otherState != StateFailed)
            continue;
        const qint64 newEnd = other->rangeEnd;
        // Left with an empty range: a reply that still comes finds nothing to write.
        other->rangeEnd = end;
        if (otherState == StateFailed) {
            other->state = StateLoading;
            --task->failureCount;
        }
        lock.unlock();
        ApGlobals::ApMutexLocker own(&rangeMutex);
        rangeEnd = newEnd;
        return true;
    }
    return false;
}

bool ApVrlHttpFtpDownloader::finishTransfer(bool error, const ApFailure& reason)
{
    if (aborted) {
        closeFile();
        return false;
    }
    if (error) {
        // What arrived before the error is good data: keep it, so the range goes on from there.
        takeBuffered();
        if (aborted || state == StateCompleted) {
            closeFile();
            return false;
        }
        countFailure(reason);
        closeFile();
        return true;
    }
    if (!file)
        return false;
    closeFile();
    if (state == StateUnknownLength) {
        // A transfer without a known length has ended: what arrived is the whole file.
        {
            ApGlobals::ApMutexLocker lock(&rangeMutex);
            rangeEnd = qint64(position);
        }
        task->completedSize = qint64(position);
        task->totalSize = qint64(task->completedSize);
        task->lengthKnown = true;
        reportIfTaskComplete();
    }
    return false;
}
