#include "engine/ap_vrl_download_task_thread.h"

#include "core/ap_queued_call.h"
#include "engine/ap_task_file.h"
#include "engine/ap_task_location.h"
#include "engine/ap_vrl_downloader.h"
#include "engine/net/ap_failure_reason.h"

#include <QDateTime>
#include <QFileInfo>

using namespace ApGlobals::Vrl;

ApVrlDownloadTaskThread::ApVrlDownloadTaskThread(QObject* parent) : QThread(parent) {}

ApVrlDownloadTaskThread::~ApVrlDownloadTaskThread()
{
    // Whoever deletes the thread has waited for its end.
    ApGlobals::tsanAcquired(this);
    btJobs.close();
    btJobs.waitIdle();
    stopBtTransfer();
}

void ApVrlDownloadTaskThread::run()
{
    // Set before the transfer can report a running state: the supervisor reads the start
    // time only of running tasks, and the state's atomic store publishes it.
    task.startTime = QDateTime::currentDateTime();
    if (task.type == HttpEngine || task.type == FtpEngine) {
        // A reason belongs to the run that failed; this run gives its own.
        task.failureReason.set(ApFailure());
        task.rangesTracked = false;
        task.fileEndPending = false;
        const ApFailure refusal = ApTaskLocation::refusal(task);
        if (!refusal.isEmpty()) {
            refuseRun(refusal);
        } else {
            ApTaskFile::chooseForRun(task);
            if (!resumeFromPlan()) {
                task.heldSlices.set({});
                if (ApVrlHttpFtpDownloader* first = addConnection(task.type, task.url, 0))
                    first->startDownload();
            }
        }
    }
    {
        QObject context;
        {
            ApGlobals::ApMutexLocker lock(&loopMutex);
            loopContext = &context;
        }
        exec();
        ApGlobals::ApMutexLocker lock(&loopMutex);
        loopContext = nullptr;
    }
    deleteThreadObjects();
    ApGlobals::tsanReleasing(this);
}

void ApVrlDownloadTaskThread::refuseRun(const ApFailure& reason)
{
    task.failureReason.set(reason);
    // As a run whose every source failed: the next statistics pass fails it and ends the thread.
    task.failureCount = int(task.sourceCount);
    for (const int from : {StateLoading, StateStopped}) {
        int expected = from;
        if (task.state.compareExchange(expected, StateDownloading))
            return;
    }
}

bool ApVrlDownloadTaskThread::resumeFromPlan()
{
    ApResumePlan plan;
    std::swap(plan, task.resumePlan);
    // A retry after a failure fetches the whole file again; a file that was removed or
    // resized since no longer holds the bytes the plan counts on.
    if (!plan.usable() || task.failureCount == -1 || QFileInfo(ApTaskFile::workPath(task)).size() != plan.totalSize)
        return false;
    // Every missing range waits in a connection of its own; the first asks for its range and
    // its reply shows whether the source still serves this version by ranges. The others are
    // taken over by the connections that start once it has.
    QList<ApVrlHttpFtpDownloader*> waiting;
    for (const ApResumePlan::Range& gap : plan.gaps) {
        ApVrlHttpFtpDownloader* connection = addConnection(task.type, task.url, 1);
        if (!connection)
            break;
        connection->setRange(gap.first, gap.first, gap.second, StateLoading);
        waiting.append(connection);
    }
    if (waiting.isEmpty())
        return false;
    task.totalSize = plan.totalSize;
    task.lengthKnown = true;
    task.sizeReported = false;
    task.rangeValidator.set(plan.validator);
    task.rangeEtag.set(plan.etag);
    task.completedSize = plan.heldBytes();
    task.lastCompletedSize = plan.heldBytes();
    task.rangesTracked = true;
    task.splitStarted = true;
    waiting.first()->resumeProbe = true;
    waiting.first()->startDownload();
    return true;
}

void ApVrlDownloadTaskThread::startFromByteZero(ApVrlHttpFtpDownloader* first)
{
    const QList<ApVrlHttpFtpDownloader*> list = task.connections.snapshot();
    for (ApVrlHttpFtpDownloader* connection : list) {
        if (connection != first)
            connection->setRange(0, 0, 0, StateLoading);
    }
    first->resumeProbe = false;
    first->ranged = 0;
    first->setRange(0, 0, 0, StateDownloading);
    task.completedSize = 0;
    task.lastCompletedSize = 0;
    task.lengthKnown = false;
    task.rangesTracked = false;
    task.rangeValidator.set(QString());
    task.rangeEtag.set(QString());
    task.heldSlices.set({});
}

void ApVrlDownloadTaskThread::startOtherConnections(const QString& url)
{
    if (!task.mirrorUrls.isEmpty() || task.type == FtpEngine)
        startMirrorDownloading();
    else
        startHttpSplitDownloading(url);
}

ApVrlHttpFtpDownloader* ApVrlDownloadTaskThread::addConnection(int protocol, const QString& url, int ranged)
{
    ApVrlHttpFtpDownloader* connection = createConnection(protocol);
    if (!connection)
        return nullptr;
    connection->url.set(url);
    connection->setRange(0, 0, 0, StateLoading);
    connection->ranged = ranged;
    connection->protocol = protocol;
    connection->task = &task;
    task.connections.with([connection](QList<ApVrlHttpFtpDownloader*>& list) { list.append(connection); });
    return connection;
}

void ApVrlDownloadTaskThread::post(void (ApVrlDownloadTaskThread::*work)())
{
    // The lock keeps the context alive while the work is posted; the loop may end right after.
    ApGlobals::ApMutexLocker lock(&loopMutex);
    if (QObject* context = loopContext.load())
        QMetaObject::invokeMethod(context, ApGlobals::queuedCall([this, work] { (this->*work)(); }), Qt::QueuedConnection);
}

void ApVrlDownloadTaskThread::requestPause()
{
    post(&ApVrlDownloadTaskThread::pauseTransfers);
}

void ApVrlDownloadTaskThread::requestResume()
{
    post(&ApVrlDownloadTaskThread::resumeTransfers);
}

void ApVrlDownloadTaskThread::pauseTransfers()
{
    // A start that came before this pause was carried out wins.
    if (task.state != StatePaused)
        return;
    const QList<ApVrlHttpFtpDownloader*> list = task.connections.snapshot();
    for (ApVrlHttpFtpDownloader* connection : list)
        connection->pauseTransfer();
}

void ApVrlDownloadTaskThread::resumeTransfers()
{
    if (task.state == StatePaused)
        return;
    const QList<ApVrlHttpFtpDownloader*> list = task.connections.snapshot();
    for (ApVrlHttpFtpDownloader* connection : list)
        connection->resumeTransfer();
    // Connections that finished their range while the task was paused take work again.
    for (ApVrlHttpFtpDownloader* connection : list) {
        if (connection->state == StateLoading && connection->rangeEnd <= connection->position
            && !connection->hasLiveRequest())
            splitHttpFtpDownloadRange(connection);
    }
}

void ApVrlDownloadTaskThread::startHttpSplitDownloading(const QString& url)
{
    for (int i = 0; i < task.params->extraConnections; ++i) {
        if (ApVrlHttpFtpDownloader* connection = addConnection(HttpEngine, url, 1))
            splitHttpFtpDownloadRange(connection);
    }
}

void ApVrlDownloadTaskThread::startMirrorDownloading()
{
    const QStringList mirrors = task.mirrorUrls;
    for (const QString& mirror : mirrors) {
        int protocol;
        if (mirror.left(7) == QLatin1String("http://") || mirror.left(8) == QLatin1String("https://"))
            protocol = HttpEngine;
        else if (mirror.left(6) == QLatin1String("ftp://"))
            protocol = FtpEngine;
        else
            continue;
        if (ApVrlHttpFtpDownloader* connection = addConnection(protocol, mirror, 1))
            splitHttpFtpDownloadRange(connection);
    }
}

bool ApVrlDownloadTaskThread::isWaitingRange(const ApVrlHttpFtpDownloader* connection)
{
    // Idle with a range nobody writes: a reply refused it (the source ignores ranges).
    return connection->state == StateLoading && connection->rangeEnd > connection->position;
}

bool ApVrlDownloadTaskThread::isFreeRange(const ApVrlHttpFtpDownloader* connection)
{
    // A failed request's unwritten rest, or a range a reply refused.
    return (connection->state == StateFailed && connection->rangeEnd > connection->position)
           || isWaitingRange(connection);
}

qint64 ApVrlDownloadTaskThread::findHeavyHttpFtpDownloaderIndex()
{
    const QList<ApVrlHttpFtpDownloader*> list = task.connections.snapshot();
    if (list.isEmpty())
        return -1;
    qint64 best = -1;
    qint64 bestRemainder = 0;
    for (int i = 0; i < list.size(); ++i) {
        const ApVrlHttpFtpDownloader* connection = list.at(i);
        if (isFreeRange(connection))
            return i;
        const qint64 remainder = connection->rangeEnd - connection->position;
        if (remainder > bestRemainder) {
            bestRemainder = remainder;
            best = i;
        }
    }
    if (best >= 0 && bestRemainder > task.params->splitThreshold)
        return best;
    return -1;
}

void ApVrlDownloadTaskThread::splitHttpFtpDownloadRange(ApVrlHttpFtpDownloader* connection)
{
    connection->setRange(0, 0, 0, StateLoading);
    // A paused task takes no new range; its resume gives idle connections work again.
    if (task.state == StatePaused)
        return;
    // A source that answered a range with the whole file gets no further range.
    const QString source = connection->url.snapshot();
    if (task.rangelessSources.with([&source](const QStringList& list) { return list.contains(source); }))
        return;

    const qint64 index = findHeavyHttpFtpDownloaderIndex();
    if (index < 0)
        return;
    ApVrlHttpFtpDownloader* heavy = task.connections.snapshot().at(int(index));

    qint64 start;
    qint64 end;
    if (isFreeRange(heavy)) {
        start = heavy->position;
        end = heavy->rangeEnd;
        if (heavy->state == StateFailed)
            --task.failureCount;
        heavy->setRange(0, 0, 0, StateLoading);
    } else {
        ApGlobals::ApMutexLocker lock(&heavy->rangeMutex);
        const qint64 position = heavy->position;
        const qint64 half = (heavy->rangeEnd - position) / 2;
        start = position + half;
        end = heavy->rangeEnd;
        heavy->rangeEnd = start;
    }
    connection->setRange(start, start, end, StateLoading);
    connection->ranged = 1;
    connection->startDownload();
}

void ApVrlDownloadTaskThread::offerFreeRanges()
{
    if (task.state == StatePaused)
        return;
    const QList<ApVrlHttpFtpDownloader*> list = task.connections.snapshot();
    const auto freeRangeLeft = [&list] {
        for (const ApVrlHttpFtpDownloader* connection : list) {
            if (isFreeRange(connection))
                return true;
        }
        return false;
    };
    for (ApVrlHttpFtpDownloader* connection : list) {
        if (!freeRangeLeft())
            return;
        if (connection->freeForRange())
            splitHttpFtpDownloadRange(connection);
    }
}

void ApVrlDownloadTaskThread::failIfNothingCanGoOn()
{
    if (task.state != StateDownloading)
        return;
    const qint64 total = task.totalSize;
    if ((total > 0 || task.lengthKnown) && task.completedSize == total)
        return;
    const QList<ApVrlHttpFtpDownloader*> list = task.connections.snapshot();
    for (const ApVrlHttpFtpDownloader* connection : list) {
        if (connection->hasLiveRequest() || connection->state == StatePaused)
            return;
    }
    if (task.failureReason.snapshot().isEmpty())
        task.failureReason.set(ApFailureReason::noConnection());
    if (task.failureCount < task.sourceCount)
        task.failureCount = int(task.sourceCount);
}

void ApVrlDownloadTaskThread::updateDownloadedPieces(ApVrlHttpFtpDownloader* connection)
{
    const qint64 pieceSize = connection->pieceSize;
    if (pieceSize <= 0)
        return;
    const qint64 rangeStart = connection->rangeStart;
    qint64 first = rangeStart / pieceSize;
    if (rangeStart % pieceSize > pieceSize / 2)
        ++first;
    const qint64 end = qMin<qint64>(connection->position / pieceSize, task.params->sliceCount);

    connection->pieceMap.with([first, end](std::vector<int>& map) {
        for (qint64 k = first; k < end && k < qint64(map.size()); ++k)
            map[size_t(k)] = 1;
    });

    if (task.isMedia && !task.previewReady && first == 0 && end * pieceSize > task.params->previewChunk)
        task.previewReady = true;
}

void ApVrlDownloadTaskThread::deleteThreadObjects()
{
    if (task.type < 0)
        return;
    if (task.type == HttpEngine || task.type == FtpEngine) {
        const QList<ApVrlHttpFtpDownloader*> list = task.connections.snapshot();
        // Bytes whose server never said the file ended there are not done: the next run asks
        // for them again, and so hears that end.
        QVector<ApResumePlan::Range> missing;
        for (const ApVrlHttpFtpDownloader* connection : list) {
            const QPair<qint64, qint64> unconfirmed = connection->unconfirmedEnd();
            if (unconfirmed.second > unconfirmed.first)
                missing.append({unconfirmed.first, unconfirmed.second});
        }
        const bool endUnconfirmed = !missing.isEmpty();
        for (ApVrlHttpFtpDownloader* connection : list)
            connection->stopDownload();
        // Once every connection has let go of the file, what is missing is the unwritten rest
        // of each range.
        for (const ApVrlHttpFtpDownloader* connection : list) {
            const ApConnectionSnapshot range = connection->snapshot();
            missing.append({range.position, range.rangeEnd});
        }
        task.connections.set({});
        qDeleteAll(list);

        const qint64 total = task.totalSize;
        qint64 done = task.completedSize;
        // A failed run's bytes serve no later run (a failed task starts again with the whole
        // file), so its file goes: none is left that looks like the complete file.
        const bool failed = task.state == StateFailed;
        if (failed && !deleteFile) {
            ApTaskFile::removeOwnFile(task);
            done = 0;
        }
        ApResumePlan plan;
        if (!failed && task.rangesTracked && task.lengthKnown && !deleteFile && total > 0
            && (done < total || endUnconfirmed)) {
            plan.totalSize = total;
            plan.validator = task.rangeValidator.snapshot();
            plan.etag = task.rangeEtag.snapshot();
            plan.gaps = ApResumePlan::normalised(missing, total);
            if (plan.usable())
                done = plan.heldBytes();
        }
        task.resumePlan = plan.usable() ? plan : ApResumePlan();
        task.heldSlices.set(plan.usable() ? plan.heldSlices(task.params->sliceCount) : std::vector<int>());
        task.savedProgress = (total >= 100 && done < total) ? done * 100 / total : 0;

        task.totalSize = 0;
        task.lengthKnown = false;
        task.rangeValidator.set(QString());
        task.rangeEtag.set(QString());
        task.rangelessSources.set({});
        task.sizeReported = false;
        task.completedSize = 0;
        task.lastCompletedSize = 0;
        task.activeConnections = 0;
        task.idleTicks = 0;
        task.failureCount = 0;
        task.splitStarted = false;

        if (deleteFile)
            ApTaskFile::removeOwnFile(task);
        else if (!failed)
            ApTaskFile::leaveAtRest(task);
    }
}
