#pragma once
// The panes' one way into a task's engine objects: value copies of what a pane shows, taken
// through what the task publishes under the engine's locks (the torrent handle's published
// copy, the connections' snapshots). Called while the supervisor waits for a display pass,
// so the task lives through the call; nothing here keeps the task.
#include "engine/ap_globals.h"
#include "engine/ap_vrl_downloader.h"

#include <QList>
#include <QString>
#include <QVector>

#include <vector>

#include <libtorrent/fwd.hpp>
#include <libtorrent/torrent_handle.hpp>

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

// What the BitTorrent pane shows of a running task and what its controls start from.
struct ApBtTaskValues
{
    QString taskKey;
    QString savePath;
    int state = 0;
    qint64 totalSize = 0;
    int downloadLimit = 0;
    int uploadLimit = 0;
    float shareRatio = 0.0f;
    int superSeeding = 0;
    QList<int> ignoredFiles;
    QList<bool> fileIsMedia;
    QList<bool> filePreviewReady;
    QList<int> fileFirstPiece;
    int headerPieceCount = 0;
    // The published copy of the handle: it does not keep the torrent, and every call on it
    // may throw once the torrent is gone.
    lt::torrent_handle handle;
    // The engine's session, which outlives every task.
    lt::session* session = nullptr;
};

namespace ApPaneTaskReader {

ApHttpFtpTaskValues readHttpFtpTask(const ApGlobals::Vrl::DownloadTask& task);

ApBtTaskValues readBtTask(const ApGlobals::Vrl::DownloadTask& task);
// The published copy of a task's torrent handle; an invalid handle for no task.
lt::torrent_handle torrentOf(const ApGlobals::Vrl::DownloadTask* task);

// The torrent's peers; false, with `peers` left alone, when the torrent is gone.
bool readPeers(const ApGlobals::Vrl::DownloadTask& task, std::vector<lt::peer_info>& peers);
bool readPeers(const lt::torrent_handle& handle, std::vector<lt::peer_info>& peers);

} // namespace ApPaneTaskReader
