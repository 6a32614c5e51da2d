// The supervisor's BitTorrent work: commands on torrent handles, the alert drain, the
// seeding limit and saving resume data at shut-down.
#include "engine/ap_policing_thread.h"

#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "core/ap_task_commands.h"
#include "core/ap_wchar_lib.h"
#include "engine/ap_alert_hand_over.h"
#include "engine/ap_alert_wait.h"
#include "engine/ap_located_disk_io.h"
#include "engine/ap_task_registry.h"
#include "engine/ap_task_statistics.h"
#include "engine/ap_vrl_bt_downloader.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"
#include "engine/net/ap_failure_reason.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <libtorrent/alert_types.hpp>
#include <libtorrent/read_resume_data.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>
#include <libtorrent/write_resume_data.hpp>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace {
lt::torrent_handle handleOf(const DownloadTask& task)
{
    return task.btHandle.snapshot();
}

// Runs fn on the task's handle when it is valid; library errors end only this command.
template <typename Fn>
bool withHandle(const DownloadTask& task, Fn fn)
{
    const lt::torrent_handle handle = handleOf(task);
    if (!handle.is_valid())
        return false;
    try {
        fn(handle);
        return true;
    } catch (const std::exception& error) {
        qWarning("BitTorrent command failed: %s", error.what());
        return false;
    }
}
} // namespace

void ApPolicingThread::startBtTask(Task& task)
{
    withHandle(task, [this, &task](const lt::torrent_handle& h) {
        h.clear_error(); // a failed torrent tries again
        // What the library counted as had went with a file that vanished: it finds out what
        // is really on disk, then downloads the rest again.
        if (task.recheckAtStart) {
            task.recheckAtStart = false;
            task.unwrittenFiles.set({});
            h.force_recheck();
        }
        // Its elapsed time counts from this start, not from an earlier run or the intake.
        task.startTime = QDateTime::currentDateTime();
        h.resume();
        h.set_flags(lt::torrent_flags::auto_managed);
        const lt::torrent_status status = h.status();
        if (status.state == lt::torrent_status::seeding)
            task.state = writtenState(task, h, StateSeeding);
        else if (status.state == lt::torrent_status::finished)
            task.state = writtenState(task, h, StateCompleted);
        else
            task.state = StateDownloading;
    });
}

void ApPolicingThread::pauseBtTask(Task& task, int newState)
{
    withHandle(task, [](const lt::torrent_handle& h) {
        h.unset_flags(lt::torrent_flags::auto_managed);
        h.pause();
    });
    task.state = newState;
}

quint32 ApPolicingThread::noteTorrentElapsedTime(Task& task, quint64 commandMark)
{
    const quint32 elapsed = ApTaskStatistics::elapsedSeconds(task.startTime, QDateTime::currentDateTime());
    // A torrent that has not run in this run of the program keeps the time its record holds.
    if (task.startTime.isValid())
        pendingRecords.note(task.taskKey, commandMark, {{QLatin1String(ApKeys::Task::TimeElapsed), qint64(elapsed)}},
                            ApPendingRecordWrites::steadyNowMs());
    return elapsed;
}

void ApPolicingThread::keepTorrentElapsedTime(Task& task, quint64 commandMark)
{
    if (!task.startTime.isValid())
        return;
    // The row stops at the figure the record keeps, which a restart shows again.
    MainDownloadsTableRowItems row;
    row.state = task.state;
    row.timeElapsed = ApTaskStatistics::durationText(noteTorrentElapsedTime(task, commandMark));
    updateMainDownloadsTableRow(task.taskKey, commandMark, task.savePath, {TimeElapsedColumn}, row,
                                DownloadState(row.state));
}

void ApPolicingThread::deleteBtTask(Task& task)
{
    withHandle(task, [](const lt::torrent_handle& h) {
        h.unset_flags(lt::torrent_flags::auto_managed);
        h.pause();
    });
}

void ApPolicingThread::moveBtTaskInQueue(Task& task, int operation)
{
    withHandle(task, [operation](const lt::torrent_handle& h) {
        switch (operation) {
        case MoveUpQueueOperation: h.queue_position_up(); break;
        case MoveDownQueueOperation: h.queue_position_down(); break;
        case MoveToTopOfQueueOperation: h.queue_position_top(); break;
        case MoveToBottomOfQueueOperation: h.queue_position_bottom(); break;
        default: break;
        }
    });
}

void ApPolicingThread::recountPeersToDial(const std::vector<lt::torrent_handle>& torrents)
{
    lt::session* session = params->session;
    if (!session)
        return;
    // The library counts the known peers a torrent may dial only while it looks for peers,
    // which a finished torrent does not: one that downloads again (a check found data
    // missing, a file is wanted again) keeps the count of its finished time, where seeds do
    // not count, and so neither looks for peers nor dials the seeds it knows until a tracker
    // or another peer brings news, half an hour later or never. A change of the session's
    // failure limit makes every torrent count again (it is put back at once); setting a
    // torrent's connection limit, unchanged, makes it ask for peers with that count. The
    // session carries out both in the order given.
    try {
        const int limit = session->get_settings().get_int(lt::settings_pack::max_failcount);
        lt::settings_pack recount;
        recount.set_int(lt::settings_pack::max_failcount, limit + 1);
        session->apply_settings(recount);
        recount.set_int(lt::settings_pack::max_failcount, limit);
        session->apply_settings(recount);
        for (const lt::torrent_handle& handle : torrents) {
            if (handle.is_valid())
                handle.set_max_connections(handle.max_connections());
        }
    } catch (const std::exception& error) {
        qWarning("Counting the peers to dial again failed: %s", error.what());
    }
}

void ApPolicingThread::recheckBtTask(Task& task)
{
    withHandle(task, [](const lt::torrent_handle& h) { h.force_recheck(); });
}

void ApPolicingThread::reannounceBtTask(Task& task)
{
    withHandle(task, [](const lt::torrent_handle& h) { h.force_reannounce(); });
}

void ApPolicingThread::previewBtTask(const QString& savePath, Task& task, int fileIndex, int progressPercent)
{
    QString target;
    qint64 fileSize = 0;
    withHandle(task, [&](const lt::torrent_handle& h) {
        const std::shared_ptr<const lt::torrent_info> info = h.torrent_file();
        if (!info || fileIndex < 0 || fileIndex >= info->num_files())
            return;
        const lt::file_storage& files = info->files();
        const lt::file_index_t index(fileIndex);
        target = QString::fromStdString(files.file_path(index));
        fileSize = files.file_size(index);
    });
    if (target.isEmpty())
        return;
    // The file must lie inside the task's save folder, whatever names the torrent carries.
    const QString folder = QDir::cleanPath(QFileInfo(savePath).absolutePath());
    const QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(target));
    if (!path.startsWith(folder + QLatin1Char('/')))
        return;
    previewTarget(path, progressPercent, qint64(progressPercent) * fileSize / 100);
}

bool ApPolicingThread::btSeedingTimeReached(Task& task)
{
    bool reached = false;
    withHandle(task, [&](const lt::torrent_handle& h) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(h.status().seeding_duration).count();
        reached = seconds > task.maxSeedingTime;
    });
    return reached;
}

ApGlobals::Vrl::DownloadTask* ApPolicingThread::btTaskHolding(const lt::torrent_handle& handle)
{
    const QList<ApVrlDownloadTaskThread*> threads = registry->values();
    for (ApVrlDownloadTaskThread* thread : threads) {
        Task& task = thread->task;
        if (task.type == BtEngine && handleOf(task) == handle)
            return &task;
    }
    return nullptr;
}

void ApPolicingThread::askDiskFlush(Task& task, const lt::torrent_handle& handle)
{
    task.dataOnDisk = false;
    ++task.diskFlushesPending;
    task.diskFlushAskedAtMs = ApPendingRecordWrites::steadyNowMs();
    // Its end comes as a cache_flushed_alert, after every write the torrent had queued.
    handle.flush_cache();
}

int ApPolicingThread::writtenState(Task& task, const lt::torrent_handle& handle, int torrentState)
{
    if (torrentState != StateSeeding && torrentState != StateCompleted) {
        // Downloading again (a file wanted later, a recheck): its next finish is flushed anew.
        task.dataOnDisk = false;
        return torrentState;
    }
    if (task.dataOnDisk)
        return torrentState;
    // An alert the session dropped would leave the task waiting: after a while it asks again.
    const bool overdue = task.diskFlushesPending > 0
                         && ApPendingRecordWrites::steadyNowMs() - task.diskFlushAskedAtMs > DiskFlushRetryMs;
    if (task.diskFlushesPending == 0 || overdue) {
        task.diskFlushesPending = 0;
        try {
            askDiskFlush(task, handle);
        } catch (const std::exception& error) {
            qWarning("Flushing a torrent's disk work failed: %s", error.what());
        }
    }
    return StateDownloading;
}

void ApPolicingThread::markTorrentFinished(const lt::torrent_handle& handle)
{
    // Finished means every wanted piece passed its hash check; some of their blocks may still
    // wait for the disk. The task completes once they are written (markTorrentWritten).
    Task* task = btTaskHolding(handle);
    if (!task || !task->btReady)
        return;
    // Also when it fails before a statistics pass has seen it finished.
    task->torrentFinished = true;
    withHandle(*task, [this, task](const lt::torrent_handle& h) { askDiskFlush(*task, h); });
}

ApFailure ApPolicingThread::unwrittenFile(const lt::torrent_handle& handle, UnwrittenFiles& found)
{
    found = {};
    const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file();
    if (!info || !info->is_valid())
        return ApFailure();
    const std::vector<lt::download_priority_t> priorities = handle.get_file_priorities();
    const std::string saveFolder = handle.status(lt::torrent_handle::query_save_path).save_path;
    const lt::file_storage& files = info->files();
    ApFailure reason;
    for (const lt::file_index_t i : files.file_range()) {
        const auto n = static_cast<std::size_t>(static_cast<int>(i));
        // Padding is never on disk, and the library makes a link of a link entry.
        if ((n < priorities.size() && priorities[n] == lt::dont_download) || files.pad_file_at(i)
            || (files.file_flags(i) & lt::file_storage::flag_symlink))
            continue;
        const QString path = QDir::toNativeSeparators(QString::fromStdString(files.file_path(i, saveFolder)));
        const QFileInfo there(path);
        if (!there.isFile()) {
            found.gone.append(int(n));
            if (reason.isEmpty())
                reason = ApFailureReason::fileGone(path);
        } else if (there.size() != files.file_size(i)) {
            found.replaced.append(int(n));
            if (reason.isEmpty())
                reason = ApFailureReason::fileNotAsWritten(path, there.size(), files.file_size(i));
        }
    }
    return reason;
}

void ApPolicingThread::markTorrentWritten(const lt::torrent_handle& handle, quint64 commandMark)
{
    Task* found = btTaskHolding(handle);
    if (!found || found->diskFlushesPending == 0 || --found->diskFlushesPending > 0)
        return;
    Task& task = *found;
    // The library goes on writing into a file it holds open after the file has been removed
    // or moved away: its pieces pass their checks, yet the user finds no data at the path.
    ApFailure unwritten;
    UnwrittenFiles files;
    withHandle(task, [&](const lt::torrent_handle& h) { unwritten = unwrittenFile(h, files); });
    if (!unwritten.isEmpty()) {
        task.unwrittenFiles.set(files);
        // It stops sharing what is no longer there, and its next start checks the disk.
        withHandle(task, [](const lt::torrent_handle& h) {
            h.unset_flags(lt::torrent_flags::auto_managed);
            h.pause();
        });
        task.recheckAtStart = true;
        failTorrentTask(handle, unwritten, commandMark);
        return;
    }
    task.dataOnDisk = true;
    // The task shows the torrent's state now (seeding), and the clean-up that follows the
    // alerts reports its completion.
    BtSample sample;
    if (!task.btReady || !btStatusSample(task, sample))
        return;
    const int state = task.state;
    if (sample.taskState == StateSeeding && (state == StateDownloading || state == StateChecking)) {
        task.completedSize = sample.totalWantedDone;
        task.state = StateSeeding;
        params->cleanupDue = true;
    }
}

namespace {
// The library's words for what failed, after the file it failed on when it names one.
ApFailure libraryFileError(const char* fileName, const lt::error_code& error)
{
    return ApFailureReason::onFile(QString::fromUtf8(fileName), QString::fromLocal8Bit(error.message().c_str()));
}

// A folder a torrent just failed in is not offered again as the new-task dialog's default.
void forgetDefaultFolder(const QString& folder)
{
    namespace G = ApKeys::Config::General;
    ApSettings settings;
    settings.beginGroup(QLatin1String(G::Group));
    const QString kept = settings.value(QLatin1String(G::DownloadedTo)).toString();
    if (!kept.isEmpty() && QDir::cleanPath(QDir::fromNativeSeparators(kept)) == QDir::cleanPath(folder))
        settings.remove(QLatin1String(G::DownloadedTo));
    settings.endGroup();
}
} // namespace

void ApPolicingThread::failTorrentTask(const lt::torrent_handle& handle, const ApFailure& reason,
                                       quint64 commandMark)
{
    const QList<ApVrlDownloadTaskThread*> threads = registry->values();
    for (ApVrlDownloadTaskThread* thread : threads) {
        Task& task = thread->task;
        if (task.type != BtEngine || handleOf(task) != handle)
            continue;
        // Only a task that runs fails: a pause, stop, completion or removal stays.
        int state = task.state;
        while (state == StateLoading || state == StateDownloading || state == StateSeeding
               || state == StateChecking) {
            if (task.state.compareExchange(state, StateFailed))
                break;
        }
        if (state != StateLoading && state != StateDownloading && state != StateSeeding && state != StateChecking)
            return;
        task.failureReason.set(reason);
        qWarning("BitTorrent task %s failed: %s", qPrintable(task.taskKey), qPrintable(reason));
        forgetDefaultFolder(QFileInfo(QDir::fromNativeSeparators(task.savePath)).absolutePath());
        withHandle(task, [](const lt::torrent_handle& h) { h.unset_flags(lt::torrent_flags::auto_managed); });
        if (ApTaskCommands::commandedSince(task.taskKey, commandMark))
            return;
        // The row stops at the figure the record keeps, as on a pause or stop.
        if (state != StateLoading)
            keepTorrentElapsedTime(task, commandMark);
        showFailure(task, reason, commandMark);
        return;
    }
}

ApFailure ApPolicingThread::torrentFileError(const lt::torrent_handle& handle, const ApFailure& libraryWords)
{
    const ApFailure refusal =
        manager ? manager->diskLocations->takeRefusal(handle.info_hashes().get_best()) : ApFailure();
    return refusal.isEmpty() ? libraryWords : refusal;
}

void ApPolicingThread::checkAlerts()
{
    lt::session* session = params->session;
    if (!session)
        return;
    const quint64 commandMark = commandsCarriedOut;
    std::vector<lt::alert*> alerts;
    ApAlertHandOver::pop(*session, alerts);
    bool sawMetadata = false;
    for (lt::alert* alert : alerts) {
        if (auto* finished = lt::alert_cast<lt::torrent_finished_alert>(alert)) {
            markTorrentFinished(finished->handle);
            continue;
        }
        if (auto* flushed = lt::alert_cast<lt::cache_flushed_alert>(alert)) {
            markTorrentWritten(flushed->handle, commandMark);
            continue;
        }
        // A torrent removed with its data: the session has let go of its files.
        if (auto* deleted = lt::alert_cast<lt::torrent_deleted_alert>(alert)) {
            manager->torrentDataRemovals.released(deleted->handle);
            continue;
        }
        if (auto* notDeleted = lt::alert_cast<lt::torrent_delete_failed_alert>(alert)) {
            manager->torrentDataRemovals.released(notDeleted->handle);
            continue;
        }
        // The library pauses a torrent whose files it cannot read or write; the task fails.
        if (auto* fileError = lt::alert_cast<lt::file_error_alert>(alert)) {
            failTorrentTask(
                fileError->handle,
                torrentFileError(fileError->handle, libraryFileError(fileError->filename(), fileError->error)),
                commandMark);
            continue;
        }
        if (auto* torrentError = lt::alert_cast<lt::torrent_error_alert>(alert)) {
            failTorrentTask(
                torrentError->handle,
                torrentFileError(torrentError->handle, libraryFileError(torrentError->filename(), torrentError->error)),
                commandMark);
            continue;
        }
        auto* metadata = lt::alert_cast<lt::metadata_received_alert>(alert);
        if (!metadata)
            continue;
        sawMetadata = true;
        manager->appendMetadataReadyTorrentHandle(metadata->handle);
        const QList<ApVrlDownloadTaskThread*> threads = registry->values();
        for (ApVrlDownloadTaskThread* thread : threads) {
            Task& task = thread->task;
            if (task.type == BtEngine && task.awaitingMetadata && handleOf(task) == metadata->handle)
                task.awaitingMetadata = false;
        }
    }
    failOversizedMetadata(commandMark);
    // A transfer that takes its metadata by itself clears its task's flag, so the polling
    // flag is worked out again on every pass while it is set.
    if (!sawMetadata && !manager->metadataPending)
        return;
    // Keep polling while any magnet task still waits for its metadata.
    bool waiting = false;
    const QList<ApVrlDownloadTaskThread*> threads = registry->values();
    for (ApVrlDownloadTaskThread* thread : threads)
        waiting = waiting || (thread->task.type == BtEngine && thread->task.awaitingMetadata);
    manager->metadataPending = waiting;
}

void ApPolicingThread::failOversizedMetadata(quint64 commandMark)
{
    if (!manager->metadataSizeWatch)
        return;
    const auto announced = manager->metadataSizeWatch->takeAnnounced();
    if (announced.empty())
        return;
    const qint64 limit = params->session->get_settings().get_int(lt::settings_pack::max_metadata_size);
    for (const auto& pair : announced) {
        if (pair.second <= limit)
            continue;
        Task* task = btTaskHolding(pair.first);
        // Only a task still waiting for its metadata: the library would never take it. A
        // torrent whose task does not hold its handle yet is looked at again next time.
        if (task && task->awaitingMetadata)
            failTorrentTask(pair.first, ApFailureReason::metadataTooLarge(limit), commandMark);
        else if (!task && pair.first.is_valid())
            manager->metadataSizeWatch->announced(pair.first, pair.second);
    }
}

namespace {
bool listed(const std::vector<std::pair<lt::torrent_handle, QString>>& torrents, const lt::torrent_handle& handle)
{
    return std::any_of(torrents.begin(), torrents.end(), [&](const auto& pair) { return pair.first == handle; });
}
} // namespace

void ApPolicingThread::pauseSessionAndSaveResumeData()
{
    lt::session* session = params->session;
    try {
        session->pause();
    } catch (const std::exception& error) {
        qWarning("Pausing the BitTorrent session failed: %s", error.what());
    }

    std::vector<std::pair<lt::torrent_handle, QString>> expected;
    const QList<ApVrlDownloadTaskThread*> threads = registry->values();
    for (ApVrlDownloadTaskThread* thread : threads) {
        Task& task = thread->task;
        if (task.type != BtEngine || !task.btReady)
            continue;
        withHandle(task, [&](const lt::torrent_handle& h) {
            const lt::torrent_status status = h.status();
            if ((status.flags & lt::torrent_flags::paused) || !status.has_metadata)
                return;
            h.flush_cache();
            expected.emplace_back(h, task.taskKey);
        });
    }

    // Resume data names the pieces the torrent has, and a piece counts once its hash passed,
    // perhaps before its blocks are written: it is asked for once the disk has written them.
    ApAlertWait::takeUntil(*session, expected.size(), [&](lt::alert* alert) {
        auto* flushed = lt::alert_cast<lt::cache_flushed_alert>(alert);
        return flushed && listed(expected, flushed->handle);
    });
    for (const auto& pair : expected) {
        try {
            pair.first.save_resume_data();
        } catch (const std::exception& error) {
            qWarning("Asking for resume data failed: %s", error.what());
        }
    }

    const QString folder = initDoc->dataFolder + QStringLiteral("/downloads");
    ApAlertWait::takeUntil(*session, expected.size(), [&](lt::alert* alert) {
        if (auto* failed = lt::alert_cast<lt::save_resume_data_failed_alert>(alert))
            return listed(expected, failed->handle);
        auto* saved = lt::alert_cast<lt::save_resume_data_alert>(alert);
        if (!saved)
            return false;
        for (const auto& pair : expected) {
            if (pair.first != saved->handle)
                continue;
            try {
                QDir().mkpath(folder);
                lt::entry resume = lt::write_resume_data(saved->params);
                const QString path = QDir(folder).absoluteFilePath(pair.second + QStringLiteral(".vrlbtr"));
                ap_wchar_lib::bt::generate_resume_file(path.toStdString(), resume);
            } catch (const std::exception& error) {
                qWarning("Writing resume data failed: %s", error.what());
            }
            return true;
        }
        return false;
    });
}
