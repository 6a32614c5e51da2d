// Periodic statistics and retries: every 3 s the supervisor refreshes each running task's
// row, the rates, the speed graph's tool tip and the tray, and restarts failed HTTP/FTP tasks.
// The store gets a task's figures less often: at a change of state and at exit. While they
// move, they go at most every 30 s to the small running figures' file beside it (the store is
// rewritten whole, megabytes with thousands of records), so a crash loses at most 30 s of them.
#include "engine/ap_policing_thread.h"

#include "core/ap_running_figures.h"
#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "core/ap_task_commands.h"
#include "core/ap_task_record.h"
#include "engine/ap_task_registry.h"
#include "engine/ap_task_statistics.h"
#include "engine/ap_vrl_bt_downloader.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/net/ap_failure_reason.h"

#include <QFileInfo>
#include <QSet>

#include <chrono>
#include <memory>

#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;
namespace Stats = ApTaskStatistics;

struct ApPolicingThread::StatsPass
{
    qint64 downloadSum = 0;
    qint64 uploadSum = 0;
    qint64 completedSum = 0;
    qint64 totalSum = 0;
    QString toolTipLines;
    QDateTime now;
    qint64 nowMs = 0; // steady clock, for the store's interval
    // One store for the whole pass: every task's figures go in, and it is written once. It is
    // opened by the first task that reads or writes it, so an idle pass leaves the file alone.
    std::unique_ptr<ApSettings> openedStore;
    ApSettings& store()
    {
        if (!openedStore)
            openedStore = std::make_unique<ApSettings>();
        return *openedStore;
    }
    // Changes that wait for a rewrite go along with the pass's own, first, as they are older.
    ApPendingRecordWrites* pendingRecords = nullptr;
    bool pendingTaken = false;
    ApSettings& storeForWriting()
    {
        if (!pendingTaken) {
            pendingTaken = true;
            pendingRecords->writeInto(store());
        }
        return store();
    }
    // The commands counted when the pass began: a task commanded since keeps what the
    // command wrote, in the store and in its row.
    quint64 commandMark = 0;
    // Figures not due yet. When the pass rewrites the store anyway they go along, which also
    // brings every task's interval into step, so the store is rewritten once per interval.
    struct Pending
    {
        Task* task;
        int state;
        qint64 completed;
    };
    QVector<Pending> pending;
    // Torrents that download again after they had finished (see recountPeersToDial).
    std::vector<lt::torrent_handle> downloadingAgain;
    bool stored = false;
    bool runningFiguresChanged = false;
};

namespace {
// Passes without an active connection after which an HTTP/FTP task counts as failed. They add
// up over the whole run, not only in a row: a pass with connections leaves the count as it is,
// and only the failure it leads to or the run's end clears it.
constexpr int IdlePassesBeforeFailure = 8;

QString fileNameOf(const QString& savePath)
{
    return QFileInfo(savePath).fileName();
}

qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Runs `body` with the store inside the task's record.
void inTaskGroup(ApSettings& settings, const QString& taskKey, const std::function<void()>& body)
{
    settings.beginGroup(QLatin1String(ApKeys::Task::Group));
    settings.beginGroup(taskKey);
    body();
    settings.endGroup();
    settings.endGroup();
}
} // namespace

bool ApPolicingThread::storeLastFigures(const std::function<ApSettings&()>& store, Task& task, quint64 commandMark)
{
    const int state = task.state;
    // Only figures this pass stored before move on; a removed task's record is gone.
    if (task.statsStoredState < 0 || state == StateRemoved || state == StateRemovedWithFiles)
        return false;
    // A failed HTTP/FTP run's file goes with the run: none of its bytes stays.
    const bool fileGoes = state == StateFailed && task.type != BtEngine;
    const qint64 completed = fileGoes ? 0 : qint64(task.completedSize);
    if (completed == task.statsStoredCompleted && !runningFigures.contains(task.taskKey))
        return false;
    return ApTaskCommands::writeUnlessCommanded(task.taskKey, commandMark, [&] {
        ApSettings& settings = store();
        inTaskGroup(settings, task.taskKey,
                     [&] { settings.setValue(QLatin1String(ApKeys::Task::CompletedSize), completed); });
        task.statsStoredCompleted = completed;
        runningFigures.remove(task.taskKey);
    });
}

void ApPolicingThread::adoptStoredFigures(Task& task, StatsPass& pass)
{
    ApSettings& settings = pass.store();
    inTaskGroup(settings, task.taskKey, [&] {
        const ApTaskRecord::StoredFigures stored = ApTaskRecord::readStoredFigures(settings);
        if (!stored.stateStored)
            return;
        task.statsStoredState = stored.state;
        task.statsStoredCompleted = stored.completedSize;
        task.statsStoredAtMs = pass.nowMs;
    });
}

bool ApPolicingThread::storeHoldsSize(const Task& task, StatsPass& pass, qint64 total)
{
    ApSettings& settings = pass.store();
    bool holds = false;
    inTaskGroup(settings, task.taskKey,
                 [&] { holds = ApTaskRecord::readStoredFigures(settings).size == total; });
    return holds;
}

void ApPolicingThread::storeFigures(Task& task, StatsPass& pass, int state, qint64 completed,
                                    const std::function<void()>& more)
{
    ApSettings& settings = pass.storeForWriting();
    inTaskGroup(settings, task.taskKey, [&] {
        settings.setValue(QLatin1String(ApKeys::Task::CompletedSize), completed);
        settings.setValue(QLatin1String(ApKeys::Task::State), state);
        more();
    });
    task.statsStoredState = state;
    task.statsStoredCompleted = completed;
    task.statsStoredAtMs = pass.nowMs;
    pass.stored = true;
    if (runningFigures.remove(task.taskKey))
        pass.runningFiguresChanged = true;
}

void ApPolicingThread::storeAllLastFigures()
{
    const ApTaskRegistry::Map entries = registry->snapshot();
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        Task& task = it.value()->task;
        const int state = task.state;
        if (task.type == HttpEngine || task.type == FtpEngine)
            noteOwnFile(task);
        else if (state == StateDownloading || state == StateSeeding || state == StateChecking)
            noteTorrentElapsedTime(task, commandsCarriedOut); // it comes back paused, showing it
    }
    {
        ApSettings settings;
        pendingRecords.writeInto(settings);
        const quint64 mark = commandsCarriedOut;
        const auto store = [&settings]() -> ApSettings& { return settings; };
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
            storeLastFigures(store, it.value()->task, mark);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return; // the running figures' file keeps what the store could not take
    }
    runningFigures.clear();
    ApRunningFigures::write(runningFigures);
}

void ApPolicingThread::updateDownloadTasksInfo()
{
    const ApTaskRegistry::Map entries = passEntries();
    StatsPass pass;
    pass.pendingRecords = &pendingRecords;
    pass.now = QDateTime::currentDateTime();
    pass.nowMs = steadyMs();
    pass.commandMark = commandsCarriedOut;
    const auto store = [&pass]() -> ApSettings& { return pass.storeForWriting(); };

    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        Task& task = it.value()->task;
        if (task.type == BtEngine)
            updateBtTaskInfo(task, pass);
        else if (task.type == HttpEngine || task.type == FtpEngine)
            updateHttpFtpTaskInfo(task, pass);
        // A task that a command paused, stopped or that failed keeps the figure it reached.
        const int state = task.state;
        if (state == StatePaused || state == StateStopped || state == StateFailed) {
            const bool hadRunningFigure = runningFigures.contains(task.taskKey);
            if (storeLastFigures(store, task, pass.commandMark)) {
                pass.stored = true;
                pass.runningFiguresChanged |= hadRunningFigure;
            }
        }
    }
    if (!pass.downloadingAgain.empty())
        recountPeersToDial(pass.downloadingAgain);
    // Records removed since keep no running figure.
    QSet<QString> taskKeys;
    if (!runningFigures.isEmpty()) {
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
            taskKeys.insert(it.value()->task.taskKey);
    }
    for (auto it = runningFigures.begin(); it != runningFigures.end();) {
        if (taskKeys.contains(it.key())) {
            ++it;
        } else {
            it = runningFigures.erase(it);
            pass.runningFiguresChanged = true;
        }
    }

    if (pass.stored) {
        for (const StatsPass::Pending& figures : qAsConst(pass.pending)) {
            Task& task = *figures.task;
            ApTaskCommands::writeUnlessCommanded(task.taskKey, pass.commandMark, [&] {
                storeFigures(task, pass, figures.state, figures.completed, [] {});
            });
        }
        // The store is rewritten anyway: it takes the running figures too, and their file goes.
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
            Task& task = it.value()->task;
            if (runningFigures.contains(task.taskKey))
                storeLastFigures(store, task, pass.commandMark);
        }
        if (runningFigures.isEmpty())
            pass.runningFiguresChanged = true;
    } else if (pass.runningFiguresChanged) {
        // The running figures' file is written anyway: every figure not yet due goes along.
        for (const StatsPass::Pending& figures : qAsConst(pass.pending)) {
            Task& task = *figures.task;
            ApTaskCommands::writeUnlessCommanded(task.taskKey, pass.commandMark, [&] {
                runningFigures.insert(task.taskKey, figures.completed);
                task.statsStoredCompleted = figures.completed;
                task.statsStoredAtMs = pass.nowMs;
            });
        }
    }
    // What was noted meanwhile (a failure's reason beside the state the pass wrote) goes into
    // the same rewrite.
    if (pass.pendingTaken)
        pendingRecords.writeInto(pass.store());
    if (pass.openedStore)
        pass.openedStore->sync();
    if (pass.runningFiguresChanged)
        ApRunningFigures::write(runningFigures);
    if (void (*seam)(bool) = statsWriteSeam.load())
        seam(true);

    // The tool tip is read in the GUI thread: it is built here and set once.
    if (entries.isEmpty()) {
        params->speedToolTip.set(Stats::noRunningTaskText());
        setStatusbarRates(QStringLiteral("0 B/s"), QStringLiteral("0 B/s"));
    } else {
        const QString down = Stats::rateText(pass.downloadSum);
        const QString up = Stats::rateText(pass.uploadSum);
        params->speedToolTip.set(Stats::toolTipHeader(down, up) + pass.toolTipLines);
        setStatusbarRates(down, up);
    }
    setSpeed(pass.downloadSum, pass.uploadSum);
    setTrayIconToolTip(pass.completedSum, pass.totalSum);
}

namespace {
// The same text the error alerts give: the file, when one is to blame, and the reason.
ApFailure torrentErrorText(const lt::torrent_handle& handle, const lt::torrent_status& status)
{
    const QString why = QString::fromLocal8Bit(status.errc.message().c_str());
    if (status.error_file < lt::file_index_t(0))
        return why;
    const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file();
    if (!info || status.error_file >= info->files().end_file())
        return why;
    const std::string path = info->files().file_path(status.error_file, status.save_path);
    return ApFailureReason::onFile(QString::fromStdString(path), why);
}
} // namespace

bool ApPolicingThread::btStatusSample(Task& task, BtSample& sample)
{
    try {
        const lt::torrent_handle handle = task.btHandle.snapshot();
        if (!handle.is_valid())
            return false;
        const lt::torrent_status status = handle.status();
        sample.totalWanted = status.total_wanted;
        sample.totalWantedDone = status.total_wanted_done;
        sample.downloading = status.state == lt::torrent_status::downloading;
        sample.taskState = Stats::taskStateForTorrentState(int(status.state));
        // Payload only: a download from a pure seed sends requests, not data.
        sample.downloadRate = status.download_payload_rate;
        sample.uploadRate = status.upload_payload_rate;
        sample.peers = status.num_peers;
        sample.knownPeers = status.list_peers;
        sample.queuePosition = static_cast<int>(handle.queue_position());
        sample.queued = Stats::queuedBySession(status);
        sample.finished = status.is_finished;
        if (status.errc)
            sample.error = torrentErrorText(handle, status);
        return true;
    } catch (const std::exception& error) {
        qWarning("Reading a torrent's status failed: %s", error.what());
        return false;
    }
}

void ApPolicingThread::updateBtTaskInfo(Task& task, StatsPass& pass)
{
    int state = task.state;
    const ApFailure refusal = task.btRefusal.snapshot();
    if (!refusal.isEmpty()) {
        failTorrentTask(task.btHandle.snapshot(), refusal, pass.commandMark);
        return;
    }
    if (task.totalSize == 0 || (state != StateDownloading && state != StateSeeding && state != StateChecking))
        return;
    // A command on its way to the supervisor decides this task's state, not this pass.
    if (ApTaskCommands::commandedSince(task.taskKey, pass.commandMark))
        return;

    MainDownloadsTableRowItems row;
    QVector<MainDownloadsTableColumn> columns;
    qint64 rate = 0;
    BtSample sample;
    if (task.btReady && btStatusSample(task, sample)) {
        // The error alert can come before the task holds its handle; the status still tells.
        if (!sample.error.isEmpty()) {
            const lt::torrent_handle handle = task.btHandle.snapshot();
            failTorrentTask(handle, torrentFileError(handle, sample.error), pass.commandMark);
            return;
        }
        if (task.torrentFinished && !sample.finished)
            pass.downloadingAgain.push_back(task.btHandle.snapshot());
        task.torrentFinished = sample.finished;
        sample.taskState = writtenState(task, task.btHandle.snapshot(), sample.taskState);
        if (sample.totalWanted != task.totalSize) {
            task.totalSize = sample.totalWanted;
            task.sizeReported = false;
        }
        if (sample.downloading || sample.totalWantedDone > task.completedSize)
            task.completedSize = sample.totalWantedDone;
        rate = sample.downloadRate;
        pass.uploadSum += sample.uploadRate;
        row.uploadRate = Stats::rateText(sample.uploadRate);
        columns.append(UploadRateColumn);
        task.activeConnections = sample.peers;
        task.sourceCount = sample.knownPeers;
        row.queuePosition = Stats::queuePositionText(sample.queuePosition);
        columns.append(QueueColumn);
        row.queued = sample.queued;
        // The same compare-and-swap the task threads use: a state another writer set after
        // this pass read it stays, and this pass reports nothing of the task.
        int expected = state;
        if (sample.taskState != state && !task.state.compareExchange(expected, sample.taskState))
            return;
        state = sample.taskState;
    }

    const qint64 total = task.totalSize;
    const qint64 completed = task.completedSize;
    task.lastCompletedSize = completed;
    pass.completedSum += completed;
    pass.totalSum += total;

    if (total >= 100) {
        const qint64 progress = Stats::progressPercent(completed, total);
        row.progress = int(progress);
        columns.append(ProgressColumn);
        const QString icon =
            state == StateSeeding ? QStringLiteral("bullet_up.png") : QStringLiteral("bullet_down.png");
        pass.toolTipLines += Stats::toolTipLine(icon, fileNameOf(task.savePath), progress);
    }

    finishTaskInfo(task, pass, state, total, completed, rate, row, columns);
}

void ApPolicingThread::updateHttpFtpTaskInfo(Task& task, StatsPass& pass)
{
    noteOwnFile(task);
    const qint64 total = task.totalSize;
    qint64 completed = task.completedSize;
    const qint64 previous = task.lastCompletedSize;
    task.lastCompletedSize = completed;

    if (ApTaskCommands::commandedSince(task.taskKey, pass.commandMark))
        return;
    int state = task.state;
    if (state != StateDownloading) {
        if (state == StateFailed && task.retryCount < params->retryLimit && task.failureCount != -1) {
            ScheduledOperationSet retry;
            retry.operation = StartTasksOperation;
            retry.taskPaths = QStringList{task.savePath};
            addOperation(retry);
            ++task.retryCount;
        }
        showRestingHttpFtpFigure(task, pass, state);
        return;
    }
    task.restingFigureShown = -1;

    if (task.activeConnections == 0 && ++task.idleTicks > IdlePassesBeforeFailure) {
        task.idleTicks = 0;
        task.failureCount = int(task.sourceCount);
        if (task.failureReason.snapshot().isEmpty())
            task.failureReason.set(ApFailureReason::noConnection());
    }
    if (task.failureCount >= task.sourceCount) {
        task.failureCount = 0;
        int expected = StateDownloading;
        if (!task.state.compareExchange(expected, StateFailed))
            return;
        ScheduledOperationSet stop;
        stop.operation = StopFailedConnectionsOperation;
        stop.taskPaths = QStringList{task.savePath};
        addOperation(stop);
        state = StateFailed;
        noteFailure(task, task.failureReason.snapshot(), pass.commandMark);
    }

    MainDownloadsTableRowItems row;
    QVector<MainDownloadsTableColumn> columns;
    qint64 savedProgress = task.savedProgress;
    if (state == StateFailed) {
        row.failureReason = task.failureReason.snapshot();
        // The failed run's file goes as its thread ends: row and record say what stays.
        completed = 0;
        savedProgress = 0;
    }
    const qint64 progress = Stats::httpFtpProgressPercent(completed, total, savedProgress);
    row.progress = int(progress);
    columns.append(ProgressColumn);
    // Failed in this pass: the row gets its figure now, the passes at rest only what moves on.
    if (state == StateFailed)
        task.restingFigureShown = row.progress;
    pass.toolTipLines += Stats::toolTipLine(QStringLiteral("bullet_down.png"), fileNameOf(task.savePath), progress);

    pass.completedSum += completed;
    pass.totalSum += total;
    const qint64 rate = state == StateFailed ? 0 : Stats::rateFromSamples(completed, previous);

    finishTaskInfo(task, pass, state, total, completed, rate, row, columns);
}

// A task at rest keeps the figure its file reached, not the one of the last running pass: its
// connections went on writing until they closed, and the detail pane counts those bytes.
void ApPolicingThread::showRestingHttpFtpFigure(Task& task, const StatsPass& pass, int state)
{
    if (state != StatePaused && state != StateStopped && state != StateFailed)
        return;
    const qint64 total = task.totalSize;
    // A run that ended left its figure in savedProgress alone.
    const int figure =
        int(total >= 100 ? Stats::httpFtpProgressPercent(task.completedSize, total, task.savedProgress)
                         : task.savedProgress.load());
    if (figure == task.restingFigureShown)
        return;
    MainDownloadsTableRowItems row;
    row.state = state;
    row.progress = figure;
    if (updateMainDownloadsTableRow(task.taskKey, pass.commandMark, task.savePath, {ProgressColumn}, row,
                                    DownloadState(state)))
        task.restingFigureShown = figure;
}

void ApPolicingThread::finishTaskInfo(Task& task, StatsPass& pass, int state, qint64 total, qint64 completed,
                                      qint64 rate, MainDownloadsTableRowItems& row,
                                      QVector<MainDownloadsTableColumn>& columns)
{
    if (void (*seam)(bool) = statsWriteSeam.load())
        seam(false);
    // A command given since the pass began wrote the task's state (or removed its record):
    // neither the store nor the row gets this pass's older view.
    const bool written = ApTaskCommands::writeUnlessCommanded(task.taskKey, pass.commandMark, [&] {
        // A record that already holds the task's state and size (a task resumed at start-up)
        // costs no rewrite of the whole store: its figure goes the way any moving figure goes.
        if (task.statsStoredState < 0)
            adoptStoredFigures(task, pass);
        bool newSize = !task.sizeReported && total > 0;
        if (newSize && storeHoldsSize(task, pass, total)) {
            row.sizeText = Stats::sizeText(total);
            columns.append(SizeColumn);
            task.sizeReported = true;
            newSize = false;
        }
        if (!newSize
            && !Stats::storeDue(state, task.statsStoredState, completed, task.statsStoredCompleted, pass.nowMs,
                                task.statsStoredAtMs)) {
            if (completed != task.statsStoredCompleted)
                pass.pending.append({&task, state, completed});
            return;
        }
        if (!newSize && state == task.statsStoredState) {
            // Only the figure moved: the running figures' file takes it, not the whole store.
            runningFigures.insert(task.taskKey, completed);
            task.statsStoredCompleted = completed;
            task.statsStoredAtMs = pass.nowMs;
            pass.runningFiguresChanged = true;
            return;
        }
        storeFigures(task, pass, state, completed, [&] {
            if (newSize) {
                pass.storeForWriting().setValue(QLatin1String(ApKeys::Task::Size), total);
                row.sizeText = Stats::sizeText(total);
                columns.append(SizeColumn);
                task.sizeReported = true;
            }
        });
    });
    if (!written)
        return;

    row.state = state;
    columns.append(StatusColumn);

    pass.downloadSum += rate;
    row.downloadRate = Stats::rateText(rate);
    columns.append(DownloadRateColumn);

    row.sources = Stats::sourcesText(task.activeConnections, task.sourceCount);
    columns.append(SourcesColumn);

    row.timeElapsed = Stats::durationText(Stats::elapsedSeconds(task.startTime, pass.now));
    columns.append(TimeElapsedColumn);

    quint32 secondsLeft = 0;
    if (row.queued || state == StateFailed) {
        // Nothing moves until the queue lets it start, or until the user starts a failed task
        // again: no time can be told, and the last running pass's figure would be stale.
        row.timeLeft = QStringLiteral("-");
        columns.append(TimeLeftColumn);
    } else if (Stats::timeLeftSeconds(total, completed, rate, secondsLeft)) {
        row.timeLeft = Stats::durationText(secondsLeft);
        columns.append(TimeLeftColumn);
    }

    updateMainDownloadsTableRow(task.taskKey, pass.commandMark, task.savePath, columns, row, DownloadState(state));

    if (state != task.reportedState) {
        task.reportedState = state;
        refreshMainDownloadsListings();
    }
}
