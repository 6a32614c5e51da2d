#include "mainwindow/panes/ap_pane_task_reader.h"

#include "engine/ap_torrent_data.h"

#include <libtorrent/announce_entry.hpp>
#include <libtorrent/error_code.hpp>
#include <libtorrent/file_storage.hpp>
#include <libtorrent/peer_info.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/session_status.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>

#include <QByteArray>

using namespace ApGlobals::Vrl;

namespace ApPaneTaskReader {

ApHttpFtpTaskValues readHttpFtpTask(const DownloadTask& task)
{
    ApHttpFtpTaskValues values;
    // Copies taken under the connection list's lock: the task thread may delete connections.
    values.connections = ApVrlHttpFtpDownloader::snapshots(task);
    values.state = int(task.state);
    values.failureReason = task.failureReason.snapshot();
    values.previewReady = task.previewReady;
    values.sliceCount = task.params ? int(task.params->sliceCount) : 0;
    values.heldSlices = task.heldSlices.snapshot();
    values.savePath = task.savePath;
    return values;
}

ApBtTaskValues readBtTask(const DownloadTask& task)
{
    ApBtTaskValues values;
    values.taskKey = task.taskKey;
    values.savePath = task.savePath;
    values.state = int(task.state);
    values.failureReason = task.failureReason.snapshot();
    values.totalSize = task.totalSize;
    values.downloadLimit = task.downloadLimit;
    values.uploadLimit = task.uploadLimit;
    values.shareRatio = task.shareRatio;
    values.superSeeding = task.superSeeding;
    values.ignoredFiles = task.ignoredFiles.snapshot();
    values.fileIsMedia = task.fileIsMedia.snapshot();
    values.filePreviewReady = task.filePreviewReady.snapshot();
    values.fileFirstPiece = task.fileFirstPiece.snapshot();
    values.headerPieceCount = task.headerPieceCount;
    values.handle = torrentOf(&task);
    values.session = task.params ? task.params->session.load() : nullptr;
    return values;
}

lt::torrent_handle torrentOf(const DownloadTask* task)
{
    // The published copy: the transfer object is the task thread's own and may be gone.
    return task ? task->btHandle.snapshot() : lt::torrent_handle();
}

bool readPeers(const DownloadTask& task, std::vector<lt::peer_info>& peers)
{
    return readPeers(torrentOf(&task), peers);
}

bool readPeers(const lt::torrent_handle& handle, std::vector<lt::peer_info>& peers)
{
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

bool hasTorrent(const DownloadTask* task)
{
    try {
        return torrentOf(task).is_valid();
    } catch (const lt::system_error&) {
        return false;
    }
}

bool hasTorrent(const ApBtTaskValues& task)
{
    try {
        return task.handle.is_valid();
    } catch (const lt::system_error&) {
        return false;
    }
}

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
        const lt::file_storage& storage = info->files();
        const int count = storage.num_files();
        read.sizes.resize(size_t(count));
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
        for (int i = qMax(0, firstPath); i < firstPath + pathCount && i < count; ++i)
            read.paths << QString::fromStdString(ApTorrentData::pathAsNamed(*info, lt::file_index_t(i)));
    } catch (const lt::system_error&) {
        return false;
    }
    files = std::move(read);
    return true;
}

bool readFiles(const DownloadTask* task, ApBtFilesValues& files, int firstPath, int pathCount)
{
    return readFiles(torrentOf(task), files, firstPath, pathCount);
}

bool readStatus(const DownloadTask* task, lt::torrent_status& status)
{
    const lt::torrent_handle handle = torrentOf(task);
    try {
        if (!handle.is_valid())
            return false;
        status = handle.status(lt::torrent_handle::query_pieces);
    } catch (const lt::system_error&) {
        return false;
    }
    return true;
}

int readFileCount(const DownloadTask* task)
{
    const lt::torrent_handle handle = torrentOf(task);
    try {
        if (handle.is_valid()) {
            if (const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file())
                return info->num_files();
        }
    } catch (const lt::system_error&) {
    }
    return 0;
}

QString readFilePath(const DownloadTask* task, int fileIndex)
{
    const lt::torrent_handle handle = torrentOf(task);
    try {
        if (!handle.is_valid())
            return QString();
        const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file();
        if (!info || fileIndex < 0 || fileIndex >= info->num_files())
            return QString();
        return QString::fromStdString(ApTorrentData::pathAsNamed(*info, lt::file_index_t(fileIndex)));
    } catch (const lt::system_error&) {
        return QString();
    }
}

int readFilePriority(const DownloadTask* task, int fileIndex)
{
    const lt::torrent_handle handle = torrentOf(task);
    try {
        if (handle.is_valid())
            return int(static_cast<std::uint8_t>(handle.file_priority(lt::file_index_t(fileIndex))));
    } catch (const lt::system_error&) {
    }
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
        read.status = handle.status();
        if (const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file()) {
            read.totalSize = info->total_size();
            read.privateTorrent = info->priv();
        }
        read.trackerCount = int(handle.trackers().size());
        lt::session* session = task.session;
        if (session && session->is_valid()) {
            // The one call that gives all session figures at once; deprecated but present here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
            const lt::session_status global = session->status();
#pragma GCC diagnostic pop
            read.hasSession = true;
            read.sessionDownloadRate = global.download_rate;
            read.sessionUploadRate = global.upload_rate;
            read.sessionFailedBytes = global.total_failed_bytes;
            read.sessionDownloaded = global.total_download;
            read.sessionUploaded = global.total_upload;
            read.sessionWastedBytes = global.total_redundant_bytes;
            read.sessionPeers = global.num_peers;
            read.listenPort = session->listen_port();
            read.dhtNodes = global.dht_nodes;
            read.dhtGlobalNodes = global.dht_global_nodes;
        }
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
        const lt::sha1_hash hash = hashes.has_v1() ? hashes.v1 : hashes.get_best();
        hex = QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(hash.data()), int(hash.size())).toHex().toUpper());
    } catch (const lt::system_error&) {
        return false;
    }
    return true;
}

} // namespace ApPaneTaskReader
