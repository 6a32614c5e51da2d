/*
 * Copies a torrent's current figures out of libtorrent through the task's handle, so the panes
 * work on values and not on the live torrent. A torrent can be removed between two calls, so the
 * functions check the handle and also catch the library's exception, and report the loss as false,
 * 0, -1 or an empty text. Larger results are gathered in a local and handed over at the end, which
 * leaves the caller's previous values whole after a failure. The reads are independent of each
 * other and need no order, but many handle calls wait for the session's thread, so each has a
 * cost.
 */
#include "mainwindow/panes/ap_pane_task_reader.h"

#include "engine/ap_torrent_data.h"

#include <libtorrent/announce_entry.hpp>
#include <libtorrent/error_code.hpp>
#include <libtorrent/file_storage.hpp>
#include <libtorrent/peer_info.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>

#include <QByteArray>

namespace ApPaneTaskReader {

bool readPeers(const lt::torrent_handle& handle, std::vector<lt::peer_info>& peers)
{
    // The validity check alone is not enough: the torrent may go away right after it, and the next
    // call on the handle then throws.
    try {
        if (!handle.is_valid())
            return false;
        std::vector<lt::peer_info> read;
        handle.get_peer_info(read);
        peers.swap(read);
    } catch (const lt::system_error&) {
        return false;
    }
    return true;
}

bool readPeers(const ApBtTaskValues& task, std::vector<lt::peer_info>& peers)
{
    return readPeers(task.handle, peers);
}

bool hasTorrent(const ApBtTaskValues& task)
{
    try {
        return task.handle.is_valid();
    } catch (const lt::system_error&) {
        return false;
    }
}

// Reads size, progress and priority for all files but paths only for the requested stretch, which
// spares long lists the path strings that are not in view. It returns false both for a lost
// torrent and for one without metadata; readGeneral tells the two apart by asking the handle
// again.
bool readFiles(const lt::torrent_handle& handle, ApBtFilesValues& files, int firstPath, int pathCount)
{
    ApBtFilesValues read;
    try {
        if (!handle.is_valid())
            return false;
        const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file();
        if (!info)
            return false;
        std::vector<std::int64_t> progress;
        handle.file_progress(progress);
        const std::vector<lt::download_priority_t> priorities = handle.get_file_priorities();
        // A reference into the torrent info, valid as long as the shared pointer above is held.
        const lt::file_storage& storage = info->files();
        const int count = storage.num_files();
        read.sizes.resize(size_t(count));
        // The progress and priority lists can be shorter than the file list. Files beyond their
        // ends keep 0 bytes done and priority -1, which is outside libtorrent's 0 to 7 and so
        // means unknown.
        read.done.assign(size_t(count), 0);
        read.priorities.assign(size_t(count), -1);
        for (int i = 0; i < count; ++i) {
            const size_t at = size_t(i);
            read.sizes[at] = storage.file_size(lt::file_index_t(i));
            if (at < progress.size())
                read.done[at] = progress[at];
            if (at < priorities.size())
                read.priorities[at] = int(static_cast<std::uint8_t>(priorities[at]));
        }
        read.firstPath = firstPath;
        // The range is cut to the files that exist: with 10 files, firstPath 8 and pathCount 5
        // give the paths of files 8 and 9. Entry k of paths belongs to file firstPath + k.
        for (int i = qMax(0, firstPath); i < firstPath + pathCount && i < count; ++i)
            read.paths << QString::fromStdString(ApTorrentData::pathAsNamed(*info, lt::file_index_t(i)));
    } catch (const lt::system_error&) {
        return false;
    }
    files = std::move(read);
    return true;
}

bool readFiles(const ApBtTaskValues& task, ApBtFilesValues& files, int firstPath, int pathCount)
{
    return readFiles(task.handle, files, firstPath, pathCount);
}

bool readStatus(const ApBtTaskValues& task, lt::torrent_status& status)
{
    const lt::torrent_handle& handle = task.handle;
    try {
        if (!handle.is_valid())
            return false;
        // The piece bitfield is filled only on request, hence the flag. Other optional fields are
        // not asked for, so a caller must not rely on them.
        status = handle.status(lt::torrent_handle::query_pieces);
    } catch (const lt::system_error&) {
        return false;
    }
    return true;
}

// A torrent still without metadata counts 0 files, the same answer as for one that is gone.
int readFileCount(const ApBtTaskValues& task)
{
    const lt::torrent_handle& handle = task.handle;
    try {
        if (handle.is_valid()) {
            if (const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file())
                return info->num_files();
        }
    } catch (const lt::system_error&) {
    }
    return 0;
}

QString readFilePath(const ApBtTaskValues& task, int fileIndex)
{
    const lt::torrent_handle& handle = task.handle;
    try {
        if (!handle.is_valid())
            return QString();
        const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file();
        // The index is checked against the current metadata before use, so a row number that no
        // longer fits gives an empty path.
        if (!info || fileIndex < 0 || fileIndex >= info->num_files())
            return QString();
        return QString::fromStdString(ApTorrentData::pathAsNamed(*info, lt::file_index_t(fileIndex)));
    } catch (const lt::system_error&) {
        return QString();
    }
}

int readFilePriority(const ApBtTaskValues& task, int fileIndex)
{
    const lt::torrent_handle& handle = task.handle;
    try {
        if (handle.is_valid())
            return int(static_cast<std::uint8_t>(handle.file_priority(lt::file_index_t(fileIndex))));
    } catch (const lt::system_error&) {
    }
    // Priority 0 is a real value, "do not download", so a failed read needs an answer of its own.
    return -1;
}

bool readGeneral(const ApBtTaskValues& task, ApBtGeneralValues& values, bool withFiles)
{
    const lt::torrent_handle& handle = task.handle;
    ApBtGeneralValues read;
    try {
        if (!handle.is_valid())
            return false;
        read.status = handle.status(lt::torrent_handle::query_pieces);
        // A seeding torrent has every piece and the list is not fetched; availability then stays
        // empty, and users of it must expect that.
        if (read.status.state != lt::torrent_status::seeding)
            handle.piece_availability(read.availability);
    } catch (const lt::system_error&) {
        return false;
    }
    // Without metadata the torrent has no files yet: the tab shows none.
    if (withFiles && !readFiles(handle, read.files) && !handle.is_valid())
        return false;
    values = std::move(read);
    return true;
}

bool readStatistics(const ApBtTaskValues& task, ApBtStatisticsValues& values)
{
    const lt::torrent_handle& handle = task.handle;
    ApBtStatisticsValues read;
    try {
        if (!handle.is_valid())
            return false;
        // Called without flags, so the optional fields are filled too, unlike in readGeneral and
        // readStatus.
        read.status = handle.status();
        // Before the metadata arrives, size and private flag keep the defaults of the values
        // struct, and the read still succeeds.
        if (const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file()) {
            read.totalSize = info->total_size();
            read.privateTorrent = info->priv();
        }
        read.trackerCount = int(handle.trackers().size());
    } catch (const lt::system_error&) {
        return false;
    }
    values = std::move(read);
    return true;
}

bool readInfoHash(const ApBtTaskValues& task, QString& hex)
{
    try {
        if (!task.handle.is_valid())
            return false;
        const lt::info_hash_t hashes = task.handle.info_hashes();
        // The v1 hash is preferred. For a torrent with only a v2 hash, get_best() gives that hash
        // cut to 20 bytes, so the result is 40 uppercase hex digits in both cases.
        const lt::sha1_hash hash = hashes.has_v1() ? hashes.v1 : hashes.get_best();
        hex = QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(hash.data()), int(hash.size())).toHex().toUpper());
    } catch (const lt::system_error&) {
        return false;
    }
    return true;
}

} // namespace ApPaneTaskReader
