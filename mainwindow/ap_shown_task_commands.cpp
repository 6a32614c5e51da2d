/*
 * Answers the panes' reads and carries out their changes on the one task the window shows. Task
 * calls pass the caller's key through shownTask, and a key that no longer matches makes the call
 * do nothing or return false. Calls that need the engine or the supervisor look it up afresh and
 * treat a null the same way. Task reads copy values out into plain structs, while changes are
 * handed on to ApTorrentControls or the supervisor.
 */
#include "mainwindow/ap_shown_task_commands.h"

#include "engine/ap_policing_thread.h"
#include "engine/ap_torrent_controls.h"
#include "engine/ap_vrl_manager.h"

#include <libtorrent/error_code.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/session_status.hpp>

using namespace ApGlobals::Vrl;

// The lookups are called later without a check, so each must hold a callable function; what that
// function returns may be null.
ApShownTaskCommands::ApShownTaskCommands(TaskLookup shownTask, EngineLookup engine, SupervisorLookup supervisor)
    : m_shownTask(std::move(shownTask)), m_engine(std::move(engine)), m_supervisor(std::move(supervisor))
{
}

// No lock is taken here over the whole copy, so figures of a running task may come from slightly
// different moments. Do not rely on two fields matching exactly, such as completedSize and state.
ApBtTaskValues ApShownTaskCommands::btValues(const DownloadTask& task)
{
    ApBtTaskValues values;
    values.taskKey = task.taskKey;
    values.savePath = task.savePath;
    values.state = int(task.state);
    values.failureReason = task.failureReason.snapshot();
    values.totalSize = task.totalSize;
    values.completedSize = task.completedSize;
    values.downloadLimit = task.downloadLimit;
    values.uploadLimit = task.uploadLimit;
    values.shareRatio = task.shareRatio;
    values.superSeeding = task.superSeeding;
    values.ignoredFiles = task.ignoredFiles.snapshot();
    values.fileIsMedia = task.fileIsMedia.snapshot();
    values.filePreviewReady = task.filePreviewReady.snapshot();
    values.fileFirstPiece = task.fileFirstPiece.snapshot();
    values.headerPieceCount = task.headerPieceCount;
    values.unwrittenFiles = task.unwrittenFiles.snapshot();
    // The published copy: the transfer object is the task thread's own and may be gone.
    values.handle = task.btHandle.snapshot();
    return values;
}

ApHttpFtpTaskValues ApShownTaskCommands::httpFtpValues(const DownloadTask& task)
{
    ApHttpFtpTaskValues values;
    // Copies taken under the connection list's lock: the task thread may delete connections.
    values.connections = ApVrlHttpFtpDownloader::snapshots(task);
    values.state = int(task.state);
    values.failureReason = task.failureReason.snapshot();
    values.previewReady = task.previewReady;
    // A task without params reads as having no slices.
    values.sliceCount = task.params ? int(task.params->sliceCount) : 0;
    values.heldSlices = task.heldSlices.snapshot();
    values.savePath = task.savePath;
    return values;
}

DownloadTask* ApShownTaskCommands::shownTask(const QString& taskKey) const
{
    DownloadTask* shown = m_shownTask();
    // An empty key is refused even when the shown task's own key is empty, so a pane that holds no
    // task cannot match one by accident.
    return shown && !taskKey.isEmpty() && shown->taskKey == taskKey ? shown : nullptr;
}

bool ApShownTaskCommands::readBtTask(const QString& taskKey, ApBtTaskValues& values) const
{
    const DownloadTask* task = shownTask(taskKey);
    // On a false return `values` is left as the caller passed it.
    if (!task || task->type != BtEngine)
        return false;
    values = btValues(*task);
    return true;
}

bool ApShownTaskCommands::readSessionFigures(const QString& taskKey, ApBtStatisticsValues& values) const
{
    // The task serves only as the way to the session, so its type is not checked: the figures are
    // the whole session's, not this task's.
    const DownloadTask* task = shownTask(taskKey);
    // The engine's session, which outlives every task.
    lt::session* session = task && task->params ? task->params->session.load() : nullptr;
    try {
        // The null test has to come first, since is_valid() is called on the session itself.
        if (!session || !session->is_valid())
            return false;
        // The one call that gives all session figures at once; deprecated but present here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        const lt::session_status global = session->status();
#pragma GCC diagnostic pop
        // status() has succeeded by now, so an error there leaves `values` untouched. An error
        // from listen_port() would come after hasSession is set, so callers must go by the return
        // value and not by that flag.
        values.hasSession = true;
        values.sessionDownloadRate = global.download_rate;
        values.sessionUploadRate = global.upload_rate;
        values.sessionFailedBytes = global.total_failed_bytes;
        values.sessionDownloaded = global.total_download;
        values.sessionUploaded = global.total_upload;
        values.sessionWastedBytes = global.total_redundant_bytes;
        values.sessionPeers = global.num_peers;
        values.listenPort = session->listen_port();
        values.dhtNodes = global.dht_nodes;
        values.dhtGlobalNodes = global.dht_global_nodes;
    } catch (const lt::system_error&) {
        return false;
    }
    return true;
}

bool ApShownTaskCommands::setFilePriority(const QString& taskKey, int fileIndex, int priority)
{
    const DownloadTask* task = shownTask(taskKey);
    // False covers a task that is no longer shown as well as a false from ApTorrentControls.
    return task && ApTorrentControls::setFilePriority(*task, fileIndex, priority);
}

void ApShownTaskCommands::raiseHeadWhenApplied(const QString& taskKey, int fileIndex, int priority,
                                               QObject& timerParent)
{
    const DownloadTask* task = shownTask(taskKey);
    ApVrlManager* engine = m_engine();
    // Both lookups must succeed, as the call takes references to the engine and the task;
    // otherwise nothing is scheduled.
    if (task && engine)
        ApTorrentControls::raiseHeadWhenApplied(*engine, *task, fileIndex, priority, timerParent);
}

void ApShownTaskCommands::setFileSkipped(const QString& taskKey, int fileIndex, bool skipped)
{
    if (DownloadTask* task = shownTask(taskKey))
        ApTorrentControls::setFileSkipped(*task, fileIndex, skipped);
}

void ApShownTaskCommands::markFilePreviewReady(const QString& taskKey, int fileIndex)
{
    if (DownloadTask* task = shownTask(taskKey))
        ApTorrentControls::markFilePreviewReady(*task, fileIndex);
}

void ApShownTaskCommands::setRateLimit(const QString& taskKey, bool upload, int limit)
{
    DownloadTask* task = shownTask(taskKey);
    // Checked before the limit is written, so a task of another type keeps its limits unchanged.
    if (!task || task->type != BtEngine)
        return;
    (upload ? task->uploadLimit : task->downloadLimit) = limit;
    // When the torrent went away, the record holds the limit for its next start.
    ApTorrentControls::setRateLimit(*task, upload, limit);
}

void ApShownTaskCommands::switchSuperSeeding(const QString& taskKey, bool on)
{
    DownloadTask* task = shownTask(taskKey);
    if (task && task->type == BtEngine)
        ApTorrentControls::switchSuperSeeding(*task, on);
}

void ApShownTaskCommands::setShareRatio(const QString& taskKey, float ratio)
{
    DownloadTask* task = shownTask(taskKey);
    // Unlike setRateLimit, nothing is written to the task here; it is passed on as changeable, and
    // any record of the ratio is left to ApTorrentControls.
    if (task && task->type == BtEngine)
        ApTorrentControls::setShareRatio(*task, ratio);
}

// True says that the supervisor was there and was handed the operation, not that the operation has
// been carried out.
bool ApShownTaskCommands::queueOperation(const ApGlobals::Ui::ScheduledOperationSet& operation)
{
    ApPolicingThread* supervisor = m_supervisor();
    if (!supervisor)
        return false;
    supervisor->addOperation(operation);
    return true;
}

bool ApShownTaskCommands::refreshRequested() const
{
    const ApPolicingThread* supervisor = m_supervisor();
    // Reads the flag without clearing it; with no supervisor there is no request.
    return supervisor && supervisor->refreshRequested;
}

// Null means the table is not available yet, and the caller has to ask again later. Nothing here
// remembers an earlier request, so each call with `request` set asks the engine again until
// geoLocationLoaded is true. The pointer leads into the engine and must not be kept beyond it.
const ApGeoLocation* ApShownTaskCommands::geoTable(bool request)
{
    ApVrlManager* engine = m_engine();
    if (!engine)
        return nullptr;
    if (!engine->geoLocationLoaded) {
        if (request)
            engine->requestGeoLocation();
        return nullptr;
    }
    return &engine->geoLocation;
}

bool ApShownTaskCommands::blockAddress(const QString& ipv4)
{
    ApVrlManager* engine = m_engine();
    // Without an engine nothing is blocked and the answer is false.
    return engine && ApTorrentControls::blockAddress(*engine, ipv4);
}

void ApShownTaskCommands::unblockAll()
{
    if (ApVrlManager* engine = m_engine())
        ApTorrentControls::unblockAll(*engine);
}

bool ApShownTaskCommands::ipFilterActive() const
{
    const ApVrlManager* engine = m_engine();
    // Without an engine the filter counts as inactive.
    return engine && engine->globalParams.ipFilterActive;
}
