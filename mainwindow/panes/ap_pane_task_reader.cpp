#include "mainwindow/panes/ap_pane_task_reader.h"

#include <libtorrent/error_code.hpp>
#include <libtorrent/peer_info.hpp>
#include <libtorrent/torrent_handle.hpp>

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
    values.totalSize = task.totalSize;
    values.downloadLimit = task.downloadLimit;
    values.uploadLimit = task.uploadLimit;
    values.shareRatio = task.shareRatio;
    values.superSeeding = task.superSeeding;
    values.ignoredFiles = task.ignoredFiles;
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

} // namespace ApPaneTaskReader
