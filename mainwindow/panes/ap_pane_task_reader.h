#pragma once
// The panes' one way into a task's engine objects: value copies of what a pane shows, taken
// through what the task publishes under the engine's locks (the torrent handle's published
// copy, the connections' snapshots). Called while the supervisor waits for a display pass,
// so the task lives through the call; nothing here keeps the task.
#include "engine/ap_globals.h"
#include "engine/ap_vrl_downloader.h"

#include <QString>
#include <QVector>

#include <vector>

#include <libtorrent/fwd.hpp>

// What the HTTP/FTP pane shows of a running task.
struct ApHttpFtpTaskValues
{
    QVector<ApConnectionSnapshot> connections;
    int state = 0;
    QString failureReason;
    bool previewReady = false;
    int sliceCount = 0;
    std::vector<int> heldSlices; // slices earlier runs left on disk
    QString savePath;
};

namespace ApPaneTaskReader {

ApHttpFtpTaskValues readHttpFtpTask(const ApGlobals::Vrl::DownloadTask& task);

// The torrent's peers; false, with `peers` left alone, when the torrent is gone.
bool readPeers(const ApGlobals::Vrl::DownloadTask& task, std::vector<lt::peer_info>& peers);

} // namespace ApPaneTaskReader
