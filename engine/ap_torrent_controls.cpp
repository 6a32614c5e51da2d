/*
 * Carries single changes to a task's torrent and to the session's address filter, and records some
 * of them in the task or the settings. Torrent calls go through a copy of the handle taken by
 * torrentOf. A torrent can be removed between the is_valid test and the call that follows, and
 * libtorrent then throws, so those calls sit in a try block and a failure ends as false or an
 * early return. File priorities take effect some time after they are set, which is why
 * raiseHeadWhenApplied polls for them.
 */
#include "engine/ap_torrent_controls.h"

#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "engine/ap_torrent_data.h"
#include "engine/ap_vrl_manager.h"

#include <QStringList>
#include <QTimer>

#include <libtorrent/error_code.hpp>
#include <libtorrent/file_storage.hpp>
#include <libtorrent/ip_filter.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>

#include <memory>

using namespace ApGlobals::Vrl;

namespace ApTorrentControls {

namespace {

// The published copy: the transfer object is the task thread's own and may be gone.
lt::torrent_handle torrentOf(const DownloadTask& task)
{
    return task.btHandle.snapshot();
}

} // namespace

bool setFilePriority(const DownloadTask& task, int fileIndex, int priority)
{
    const lt::torrent_handle handle = torrentOf(task);
    try {
        if (!handle.is_valid())
            return false;
        // A skipped file of the user's was set aside; asked for, it takes its own name again.
        if (priority > 0)
            ApTorrentData::bringBack(handle, lt::file_index_t(fileIndex));
        // The cast keeps only the low eight bits, so priority has to be within libtorrent's range
        // of 0 to 7. True means the request was handed over, not that it is already in effect.
        handle.file_priority(lt::file_index_t(fileIndex), lt::download_priority_t(std::uint8_t(priority)));
    } catch (const lt::system_error&) {
        return false;
    }
    return true;
}

// Waits until the file's new priority can be read back before the manager touches its first
// pieces, because a file priority that lands later resets the priorities of the pieces. Must run
// in timerParent's thread, which needs an event loop; deleting timerParent ends the wait, and the
// engine has to outlive it.
void raiseHeadWhenApplied(ApVrlManager& engine, const DownloadTask& task, int fileIndex, int priority,
                          QObject& timerParent)
{
    const QList<bool> media = task.fileIsMedia.snapshot();
    if (fileIndex >= media.size() || !media.at(fileIndex))
        return;
    // The two lists are separate snapshots and may differ in length, so each is checked on its
    // own.
    const QList<int> firstPieces = task.fileFirstPiece.snapshot();
    if (fileIndex >= firstPieces.size())
        return;
    // The handle copy, not the task: the task may go while the timer runs.
    const lt::torrent_handle handle = torrentOf(task);
    const int firstPiece = firstPieces.at(fileIndex);
    const int count = task.headerPieceCount;
    const lt::download_priority_t wanted(static_cast<std::uint8_t>(priority));
    ApVrlManager* manager = &engine;
    auto* timer = new QTimer(&timerParent);
    // The lambda's captures are const copies, so the count lives on the heap and is freed with the
    // connection.
    auto tries = std::make_shared<int>(0);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, &timerParent, [=] {
        bool applied = false;
        bool gone = false;
        try {
            gone = !handle.is_valid();
            applied = !gone && handle.file_priority(lt::file_index_t(fileIndex)) == wanted;
        } catch (const lt::system_error&) {
            gone = true;
        }
        if (applied)
            manager->prioritizePreviewFileHeaderPieces(handle, firstPiece, count);
        // The count rises only on ticks that settle nothing, and the 251st of them gives up, after
        // about five seconds at 20 ms each.
        if (applied || gone || ++*tries > 250) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

bool setRateLimit(const DownloadTask& task, bool upload, int limit)
{
    const lt::torrent_handle handle = torrentOf(task);
    try {
        if (!handle.is_valid())
            return false;
        if (upload)
            handle.set_upload_limit(limit);
        else
            handle.set_download_limit(limit);
    } catch (const lt::system_error&) {
        return false;
    }
    return true;
}

bool setSuperSeeding(const DownloadTask& task, bool on)
{
    const lt::torrent_handle handle = torrentOf(task);
    try {
        if (!handle.is_valid())
            return false;
        if (on)
            handle.set_flags(lt::torrent_flags::super_seeding);
        else
            handle.unset_flags(lt::torrent_flags::super_seeding);
    } catch (const lt::system_error&) {
        return false;
    }
    return true;
}

bool switchSuperSeeding(DownloadTask& task, bool on)
{
    // Read before the attempt, so a torrent that vanishes during it counts as a failure. With no
    // torrent at all, switching on is still recorded and returns true; switching off is recorded
    // in either case.
    const bool present = torrentOf(task).is_valid();
    if (!setSuperSeeding(task, on) && on && present)
        return false;
    task.superSeeding = on ? 1 : 0;
    return true;
}

void setShareRatio(DownloadTask& task, float ratio)
{
    task.shareRatio = ratio;
}

void setFileSkipped(DownloadTask& task, int fileIndex, bool skipped)
{
    // The list is changed and copied in one call, so the sums below belong to the list this call
    // left. An index is added once at most, which is why removing one entry is enough.
    const QList<int> ignored = task.ignoredFiles.with([fileIndex, skipped](QList<int>& list) {
        if (skipped && !list.contains(fileIndex))
            list.append(fileIndex);
        else if (!skipped)
            list.removeOne(fileIndex);
        return list;
    });
    const lt::torrent_handle handle = torrentOf(task);
    qint64 total = 0;
    qint64 done = 0;
    try {
        if (!handle.is_valid())
            return;
        const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file();
        // A magnet link has no torrent_info until its metadata arrives, so there are no file sizes
        // to add up yet.
        if (!info)
            return;
        std::vector<std::int64_t> progress;
        handle.file_progress(progress);
        const lt::file_storage& files = info->files();
        for (int i = 0; i < files.num_files(); ++i) {
            if (ignored.contains(i))
                continue;
            // Only files that are not skipped count: with sizes 100, 200 and 300 and file 1
            // skipped, the total is 400. A file beyond the end of progress adds its size but no
            // finished bytes.
            total += files.file_size(lt::file_index_t(i));
            if (size_t(i) < progress.size())
                done += progress[size_t(i)];
        }
    } catch (const lt::system_error&) {
        return;
    }
    // Assigned only after the loop has finished, so an exception halfway leaves the earlier
    // figures in place.
    task.totalSize = total;
    task.completedSize = done;
    task.sizeReported = false;

    QStringList stored;
    for (int index : ignored)
        stored << QString::number(index);
    ApSettings settings;
    settings.beginGroup(QLatin1String(ApKeys::Task::Group));
    settings.beginGroup(task.taskKey);
    settings.setValue(QLatin1String(ApKeys::Task::Size), total);
    settings.setValue(QLatin1String(ApKeys::Task::CompletedSize), done);
    settings.setValue(QLatin1String(ApKeys::Task::IgnoredFiles), stored);
}

void markFilePreviewReady(DownloadTask& task, int fileIndex)
{
    task.filePreviewReady.with([fileIndex](QList<bool>& list) {
        // The list can be shorter than the file count, so an index outside it is ignored.
        if (fileIndex >= 0 && fileIndex < list.size())
            list[fileIndex] = true;
    });
}

bool blockAddress(ApVrlManager& engine, const QString& ipv4)
{
    lt::error_code ec;
    // With an error code given, text that is no IPv4 address, such as a host name, sets ec instead
    // of throwing.
    const lt::address_v4 parsed = lt::make_address_v4(ipv4.toStdString(), ec);
    lt::session* session = engine.globalParams.session.load();
    if (ipv4.isEmpty() || ec || !session)
        return false;
    try {
        // set_ip_filter replaces the whole filter, so the rule is added to a copy of the current
        // one to keep earlier blocks. The range starts and ends at the same address and so covers
        // just that one.
        lt::ip_filter filter = session->get_ip_filter();
        filter.add_rule(lt::address(parsed), lt::address(parsed), lt::ip_filter::blocked);
        session->set_ip_filter(filter);
    } catch (const lt::system_error&) {
        return false;
    }
    engine.globalParams.ipFilterActive = true;
    return true;
}

void unblockAll(ApVrlManager& engine)
{
    lt::session* session = engine.globalParams.session.load();
    if (!session)
        return;
    try {
        // An empty filter lets every address through, so this drops all rules, whoever added them.
        // The flag is cleared only once the session has taken it.
        session->set_ip_filter(lt::ip_filter());
    } catch (const lt::system_error&) {
        return;
    }
    engine.globalParams.ipFilterActive = false;
}

} // namespace ApTorrentControls
