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

bool readPeers(const DownloadTask& task, std::vector<lt::peer_info>& peers)
{
    // The published copy: the transfer object is the task thread's own and may be gone.
    const lt::torrent_handle handle = task.btHandle.snapshot();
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
