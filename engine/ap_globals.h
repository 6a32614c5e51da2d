#pragma once
// Records and enumerations shared by the download engine, its supervisor and the main window.
#include "core/ap_file_identity.h"
#include "core/ap_task_record.h"
#include "engine/ap_guarded.h"
#include "engine/ap_resume_plan.h"
#include "engine/ap_wake_signal.h"
#include "engine/net/ap_failure.h"
#include "engine/net/ap_http_proxy.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <libtorrent/fwd.hpp>
#include <libtorrent/torrent_handle.hpp>

#include <vector>

class ApTaskRegistry;
class ApVrlDownloadTaskThread;
class ApVrlHttpFtpDownloader;
class ApVrlBtDownloader;

namespace ApGlobals {
namespace Vrl {

// What runs a task inside the engine (the record's `type`).
enum EngineType { HttpEngine = 0, FtpEngine = 1, BtEngine = 2 };

// The "TaskType" stored in a task's settings group.
enum StoredTaskType { StoredTorrentFile = 0, StoredMagnet = 2, StoredHttpFtp = 3 };

// Conversion asked for a downloaded video; carried with a hand-off, never acted on.
enum ConvertType { ConvertNone = 0 };

// BitTorrent input of a task (`btInputKind`).
enum BtInputKind { BtTorrentFile = 0, BtMagnetLink = 1, BtInfoHash = 2 };

enum DownloadState {
    StateLoading = 0,
    StateDownloading = 1,
    StatePaused = 3,
    StateStopped = 4,
    StateCompleted = 6,
    StateSeeding = 7,
    StateChecking = 8,
    StateFailed = 9,
    StateRemoved = 10,
    StateRemovedWithFiles = 11,
    StateUnknownLength = 12,
    StateFileMissing = 14
};

// A torrent taken in with this stored state is added paused and keeps that state until the
// user starts it: a pause or stop stays, and a failure keeps its reason rather than run again
// into what failed it.
inline bool torrentHeldAtIntake(int savedState)
{
    return savedState == StatePaused || savedState == StateStopped || savedState == StateFailed;
}

using ProxySettings = ApHttpProxy;

// The engine-wide parameter block, held by the manager and shared by every thread.
struct GlobalParams
{
    QString userAgent;
    ApAtomic<float> shareRatio{0.0f};
    // The session's IP filter holds blocking rules (security settings, blocked peers).
    ApAtomic<bool> ipFilterActive{false};
    // Set by the GUI thread when the session is loaded, read by the supervisor and task threads.
    ApAtomic<lt::session*> session{nullptr};
    std::vector<lt::torrent_handle> metadataReadyHandles; // guarded by the manager's metadataMutex
    ApGuarded<ProxySettings> proxy;
    ApAtomic<int> extraConnections{4};
    ApAtomic<int> splitThreshold{2097152};
    ApAtomic<int> sliceCount{200};
    ApAtomic<int> retryLimit{3};
    ApGuarded<QString> speedToolTip;
    ApAtomic<int> previewChunk{1258291};
    // Wakes the supervisor before its next turn: a command was queued or a task got its
    // last byte (then also cleanupDue, so the task is completed at once).
    ApWakeSignal supervisorWake;
    ApAtomic<bool> cleanupDue{false};
    ApAtomic<bool> btAlertsDue{false};
    // The manager's registry, for those that set tasks up and for tasks that check again where
    // their paths lead: which paths tasks hold.
    ApTaskRegistry* taskRegistry = nullptr;

    // Out of line, so users of the record need not see libtorrent's handle type.
    GlobalParams();
    ~GlobalParams();
    GlobalParams(const GlobalParams&) = delete;
    GlobalParams& operator=(const GlobalParams&) = delete;
};

// The wanted files of a torrent that were not on disk as written once its data was done.
struct UnwrittenFiles
{
    QList<int> gone;     // not at their path
    QList<int> replaced; // another file, of another size, at their path
    bool isEmpty() const { return gone.isEmpty() && replaced.isEmpty(); }
};

// One task in memory.
struct DownloadTask
{
    int type = HttpEngine;
    ApVrlDownloadTaskThread* thread = nullptr;
    GlobalParams* params = nullptr;
    QString savePath;
    QString taskKey;
    ApAtomic<qint64> totalSize{0};
    ApAtomic<bool> sizeReported{false};
    // The first reply announced the length (also when it is 0, so an empty file completes).
    ApAtomic<bool> lengthKnown{false};
    ApAtomic<qint64> completedSize{0};
    ApAtomic<qint64> lastCompletedSize{0};
    // When the task last started running: a thread's run, or a Start that resumed it. Its
    // elapsed time counts from here; invalid while it has not run.
    QDateTime startTime;
    ApAtomic<int> state{StateLoading};
    int reportedState = StateLoading;
    int savedState = StateLoading;
    // The supervisor's own: the state and figure its statistics last put into the store
    // (-1: none yet) and when (steady clock, ms).
    int statsStoredState = -1;
    qint64 statsStoredCompleted = -1;
    qint64 statsStoredAtMs = 0;
    // The supervisor's own: the figure it last gave the row of this task at rest (paused,
    // stopped or failed); -1 while the task runs.
    int restingFigureShown = -1;
    ApAtomic<int> activeConnections{0};
    ApAtomic<int> sourceCount{0};
    ApAtomic<bool> completionNotified{false};
    // Why the task last failed, in the program's words, with the path they name; kept until
    // the next failure.
    ApGuarded<ApFailure> failureReason;

    // HTTP and FTP.
    QString url;
    QString referer;
    QStringList mirrorUrls;
    ApAtomic<int> failureCount{0};
    ApGuarded<QList<ApVrlHttpFtpDownloader*>> connections;
    // The first reply's strong ETag or Last-Modified: ranged requests ask for that version only.
    ApGuarded<QString> rangeValidator;
    // The first reply's ETag as it came, weak or strong: every part must name the same.
    ApGuarded<QString> rangeEtag;
    // Sources (URLs) that answered a range with the whole file: no further range goes there.
    ApGuarded<QStringList> rangelessSources;
    ApAtomic<qint64> savedProgress{0};
    // This run placed its connections by byte ranges of a known length (not the whole-file
    // fetch, nor a reply without a length): only then can the next run go on from them.
    bool rangesTracked = false;
    // What the last run left for the next one; read and written by the task thread only.
    ApResumePlan resumePlan;
    // Slices that earlier runs completed, for the detail pane; empty when there are none.
    ApGuarded<std::vector<int>> heldSlices;
    // The file the task made, as its record keeps it: only that very file is the task's to
    // write, truncate or remove; whatever else stands at the save path is the user's, and is
    // replaced only by the complete download (ApTaskFile). Invalid while it has made none.
    ApGuarded<ApFileIdentity> ownFile;
    // The supervisor's own: the text of ownFile it last noted for the record.
    QString ownFileNoted;
    // The file a run writes into while a file not the task's stands at the save path; empty
    // while it writes the save path itself. Chosen by the task thread as a run starts.
    ApGuarded<QString> partPath;
    // FTP tells no length of its own: a connection that holds the file's last byte waits for
    // the end of its data, which alone shows that nothing follows the size the server
    // announced. Until then the task is not complete.
    ApAtomic<bool> fileEndPending{false};
    int retryCount = 0;
    ApAtomic<bool> splitStarted{false};
    bool isMedia = false;
    ApAtomic<bool> previewReady{false};
    ApAtomic<int> idleTicks{0};

    // BitTorrent.
    int btInputKind = BtTorrentFile;
    QString torrentInput;
    // The files the user skipped: the files page changes them while the task's job reads them.
    ApGuarded<QList<int>> ignoredFiles;
    QHash<int, QString> newFileNames;
    bool trackerLogin = false;
    QStringList trackerLoginDetails;
    ApAtomic<int> downloadLimit{0};
    ApAtomic<int> uploadLimit{0};
    ApAtomic<float> shareRatio{0.0f};
    ApAtomic<bool> btReady{false};
    ApAtomic<bool> awaitingMetadata{false};
    // Why the transfer would not write the data its metadata named (its path is another
    // task's, or holds what the task did not make); the supervisor fails the task with it.
    ApGuarded<ApFailure> btRefusal;
    int maxSeedingTime = 0;
    ApAtomic<int> superSeeding{0};
    ApGuarded<QList<bool>> fileIsMedia;
    ApGuarded<QList<bool>> filePreviewReady;
    ApGuarded<QList<int>> fileFirstPiece;
    ApAtomic<int> headerPieceCount{0}; // written by the task's job, read by the panes
    // The task thread's own: created, used and deleted there.
    ApVrlBtDownloader* btTransfer = nullptr; // the task's ApVrlBt
    // The transfer's torrent handle as other threads (supervisor, statistics) read it: a copy
    // published by the task thread, valid or not, that outlives the transfer object.
    ApGuarded<lt::torrent_handle> btHandle;
    // The supervisor's own: the library counts a piece as had once its hash has passed, which
    // can be before its blocks are written. A finished torrent counts as done only once a
    // flush of its disk work, asked after it finished, has ended (dataOnDisk).
    int diskFlushesPending = 0;
    qint64 diskFlushAskedAtMs = 0;
    bool dataOnDisk = false;
    // The supervisor's own: a wanted file was gone when the data was written, so the next
    // start checks the data on disk again instead of trusting what the library counted.
    bool recheckAtStart = false;
    // Those files, for the files page, which shows them as they are, not as the library
    // counts them; until that check.
    ApGuarded<UnwrittenFiles> unwrittenFiles;
    // The supervisor's own: the torrent had every wanted piece when its statistics last looked.
    bool torrentFinished = false;
};

// One row of the task table as the engine hands it to the main window.
struct MainDownloadsTableRowItems
{
    int state = StateLoading;
    QString taskName;
    QString savePath;
    QString sizeText;
    int progress = 0;
    qint64 completedSize = 0;
    QString downloadRate;
    QString uploadRate;
    QString sources;
    QString taskTypeText;
    QString taskKey;
    QString queuePosition;
    QString timeLeft;
    QString timeElapsed;
    QString creationTime;
    // With a failed state: why the task failed.
    ApFailure failureReason;
    // A running torrent that the session's queue holds back: its state stays, the row says so.
    bool queued = false;
};

// The inputs of one torrent creation, filled by the creation page and copied by the
// generator thread when it starts.
struct NewTorrentParams
{
    QString creator;
    QString sourcePathName;
    int pieceSize = 0;
    QString torrentPathName;
    QStringList trackers;
    QString publisher;
    QString publisherUrl;
    QString comment;
    QStringList dhtNodes; // "host:port"
    QStringList webSeeds;
    bool privateFlag = false;
    int superSeedingFlag = 0; // 1: seed in super-seeding mode
};

} // namespace Vrl

namespace Ui {

// The task kinds the user can set up in the new-task dialog.
// BtPropertiesTask only selects the torrent view of a stored task's properties.
enum TaskType {
    TorrentFileTask = 0,
    TorrentUrlTask = 1,
    MagnetTask = 2,
    HttpFtpTask = 3,
    CreateTorrentTask = 4,
    BtPropertiesTask = 5
};

enum OperationCode {
    StartTasksOperation = 1,
    PauseTasksOperation = 2,
    StopTasksOperation = 3,
    DeleteTasksOperation = 4,
    MoveUpQueueOperation = 5,
    MoveDownQueueOperation = 6,
    MoveToTopOfQueueOperation = 7,
    MoveToBottomOfQueueOperation = 8,
    AddTaskOperation = 9,
    SaveSessionOperation = 10,
    RecheckTorrentFilesOperation = 11,
    ReannounceOperation = 12,
    PreviewMediaOperation = 13,
    StopFailedConnectionsOperation = 14
};

// One command queued for the supervisor.
struct ScheduledOperationSet
{
    int operation = 0;
    QStringList taskPaths;
    QString taskKey;
    bool deleteFiles = false;
    bool allTasks = false;
    int fileIndex = 0;
    int progressPercent = 0;
    // The command count (ApTaskCommands) once the user's command that queued it was counted;
    // 0 for operations no command queued.
    quint64 commandMark = 0;
    // AddTaskOperation: the task's record as the sender read it once it had written it. The
    // supervisor starts the task from this copy and does not read it back from the store: a
    // helper program that rewrote the store at the same moment may have put an older copy back.
    ApTaskRecord::StoredTask record;
};

enum MainDownloadsTableColumn {
    StatusColumn = 0,
    TaskNameColumn = 1,
    SizeColumn = 2,
    ProgressColumn = 3,
    DownloadRateColumn = 4,
    UploadRateColumn = 5,
    SourcesColumn = 6,
    TypeColumn = 7,
    QueueColumn = 8,
    TimeLeftColumn = 9,
    TimeElapsedColumn = 10,
    CreationTimeColumn = 11
};

enum UpdateNotifyMode { AutoCheckNotify = 0, ManualCheckNotify = 1 };

// How a detail pane is refreshed: rebuilt for another task, or updated in place.
enum DisplayMode { RebuildDisplay = 0, UpdateDisplay = 1 };

} // namespace Ui
} // namespace ApGlobals
