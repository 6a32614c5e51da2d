#pragma once
// What the panes show of a running task, as values (ApPaneCommands and the window take them
// from the task under the engine's locks), and the panes' one way into the torrent: every
// read of the published handle copy is here, and what they change goes through their
// commands. A read of a torrent that went away gives false.
#include "engine/ap_globals.h"
#include "engine/ap_vrl_downloader.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

#include <libtorrent/fwd.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_status.hpp>

// What the HTTP/FTP pane shows of a running task.
struct ApHttpFtpTaskValues
{
    QVector<ApConnectionSnapshot> connections;
    int state = 0;
    ApFailure failureReason;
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
    ApFailure failureReason; // why a failed torrent failed
    qint64 totalSize = 0;
    qint64 completedSize = 0;
    int downloadLimit = 0;
    int uploadLimit = 0;
    float shareRatio = 0.0f;
    int superSeeding = 0;
    QList<int> ignoredFiles;
    QList<bool> fileIsMedia;
    QList<bool> filePreviewReady;
    QList<int> fileFirstPiece;
    int headerPieceCount = 0;
    // Files found not on disk as written: the library still counts them as had.
    ApGlobals::Vrl::UnwrittenFiles unwrittenFiles;
    // The published copy of the handle, for the reads below: it does not keep the torrent.
    lt::torrent_handle handle;
};

// A torrent's files: sizes, downloaded bytes and priorities (libtorrent's 0..7) of every file,
// and the names of the files asked for.
struct ApBtFilesValues
{
    std::vector<qint64> sizes;
    std::vector<qint64> done;
    std::vector<int> priorities;
    // The names the torrent gives files firstPath, firstPath + 1, ...
    int firstPath = 0;
    QStringList paths;
    int count() const { return int(sizes.size()); }
};

// What the General tab shows of a torrent.
struct ApBtGeneralValues
{
    lt::torrent_status status; // with its pieces
    std::vector<int> availability; // empty while seeding
    ApBtFilesValues files;
};

// What the Statistics tab shows of a torrent and of its session (the session's figures come
// through ApPaneCommands).
struct ApBtStatisticsValues
{
    lt::torrent_status status;
    qint64 totalSize = 0;
    bool privateTorrent = false;
    int trackerCount = 0;
    bool hasSession = false;
    qint64 sessionDownloadRate = 0;
    qint64 sessionUploadRate = 0;
    qint64 sessionFailedBytes = 0;
    qint64 sessionDownloaded = 0;
    qint64 sessionUploaded = 0;
    qint64 sessionWastedBytes = 0;
    int sessionPeers = 0;
    int listenPort = 0;
    int dhtNodes = 0;
    qint64 dhtGlobalNodes = 0;
};

namespace ApPaneTaskReader {

// The torrent's peers; false, with `peers` left alone, when the torrent is gone.
bool readPeers(const lt::torrent_handle& handle, std::vector<lt::peer_info>& peers);
bool readPeers(const ApBtTaskValues& task, std::vector<lt::peer_info>& peers);

// Whether the task has a torrent handle that is still valid.
bool hasTorrent(const ApBtTaskValues& task);
// The torrent's files, with the names of `pathCount` files from `firstPath`; false, with
// `files` left alone, when the torrent is gone or has no metadata yet.
bool readFiles(const lt::torrent_handle& handle, ApBtFilesValues& files, int firstPath = 0, int pathCount = 0);
bool readFiles(const ApBtTaskValues& task, ApBtFilesValues& files, int firstPath = 0, int pathCount = 0);
// The torrent's status with its pieces.
bool readStatus(const ApBtTaskValues& task, lt::torrent_status& status);
// The number of files; 0 when the torrent is gone or has no metadata yet.
int readFileCount(const ApBtTaskValues& task);
// A file's name as the torrent gives it; empty when the torrent is gone or has no such file.
QString readFilePath(const ApBtTaskValues& task, int fileIndex);
// A file's priority (libtorrent's 0..7); -1 when the torrent is gone.
int readFilePriority(const ApBtTaskValues& task, int fileIndex);

// The tabs' values; false, with `values` left alone, when the torrent is gone.
bool readGeneral(const ApBtTaskValues& task, ApBtGeneralValues& values, bool withFiles);
bool readStatistics(const ApBtTaskValues& task, ApBtStatisticsValues& values);
// The torrent's info hash (v1, else the best one) in upper-case hex.
bool readInfoHash(const ApBtTaskValues& task, QString& hex);

} // namespace ApPaneTaskReader
