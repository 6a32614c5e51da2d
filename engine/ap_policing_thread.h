#pragma once
// The supervisor: carries out every queued command on tasks and runs the engine's periodic
// work (statistics, retries, clean-up, alert polling, update check, schedule). What it shows
// reaches the main window through hand-offs that run in the GUI thread.
#include "core/ap_vorla_docs.h"
#include "engine/ap_globals.h"
#include "engine/ap_guarded.h"
#include "engine/ap_pending_record_writes.h"
#include "engine/ap_task_registry.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QThread>
#include <QVector>

#include <atomic>
#include <deque>
#include <functional>
#include <vector>

class ApMainWindowServices;
class ApSettings;
class ApVrlDownloadTaskThread;
class ApVrlManager;
class QSharedMemory;

class ApPolicingThread : public QThread
{
    Q_OBJECT
    // Lets tests run single passes of the periodic work.
    friend class ApPolicingThreadTestAccess;

public:
    explicit ApPolicingThread(QObject* parent = nullptr);
    ~ApPolicingThread() override;

    void setParams(ApGlobals::Vrl::GlobalParams* params, ApTaskRegistry* registry, ApMainWindowServices* mainWindow,
                   ApVrlManager* manager);
    // Any thread. Dropped once the supervisor has ended.
    void addOperation(const ApGlobals::Ui::ScheduledOperationSet& operation);

    // Update check (GUI thread).
    void resetUpdater(ApGlobals::Ui::UpdateNotifyMode mode);
    void stopUpdater();

    // "MaxSeedingTime" of the Network page, in seconds; 0 means no limit.
    int getMaxSeedingTime();

    // The main window asks for a refresh of the detail pane; the loop does it at once.
    void requestRefresh();
    // Set by requestRefresh (and by the loop itself), read by the loop.
    std::atomic<bool> refreshRequested{false};

    // The armed schedule, kept whole under one lock: the check never sees half of one, or
    // the fields of an earlier one beside a newer armed flag.
    struct ScheduleRecord
    {
        bool armed = false;
        int mode = 0;       // 0 after all downloads finish, 1 timed
        int action = 0;     // timed: 0 turn off, 1 log off, 2 start, 3 pause, 4 stop all
        int minutes = 0;    // timed: minutes from start
        QDateTime start;    // timed: local time of arming
        quint64 serial = 0; // changes with every arm and cancel
    };
    // GUI thread. Arming replaces any earlier schedule.
    void armSchedule(int mode, int action, int minutes, const QDateTime& start);
    void cancelSchedule();
    bool isScheduleArmed() const;
    ScheduleRecord scheduleSnapshot() const;

    // Schedule status for a given moment: true when the schedule fires; otherwise `statusText`
    // receives the status-bar text (empty for an unknown mode).
    static bool scheduleDue(const ScheduleRecord& schedule, const QDateTime& now, int unfinishedTasks,
                            QString& statusText);

    bool hasEnded() const { return ended.load(); }

    // Any thread: writes the task-record changes that wait to share a rewrite of the store now
    // (the desktop session saves, the program ends).
    void flushPendingRecords();

    // Test seam: when set, runs in the supervisor thread in each statistics pass, with false
    // between a task's reading and its writes, with true once the pass has written the store.
    static std::atomic<void (*)(bool passWritten)> statsWriteSeam;
    // Test seam: when set, runs in the supervisor thread at every turn of its loop.
    static std::atomic<void (*)()> loopTurnSeam;

protected:
    void run() override;

private:
    using Task = ApGlobals::Vrl::DownloadTask;

    void handleOperations();
    void carryOut(const ApGlobals::Ui::ScheduledOperationSet& operation);
    void handleNewDownloadTask(const QString& taskKey, const ApTaskRecord::StoredTask& stored);
    void saveSessionAndStop();
    void deleteAllTaskRecords();
    void endTaskThread(ApVrlDownloadTaskThread* thread);
    void checkSchedule();

    // BitTorrent side of the operations (kept with the libtorrent calls).
    void startBtTask(Task& task);
    void pauseBtTask(Task& task, int newState);
    void deleteBtTask(Task& task);
    void moveBtTaskInQueue(Task& task, int operation);
    void recheckBtTask(Task& task);
    void reannounceBtTask(Task& task);
    void previewBtTask(const QString& savePath, Task& task, int fileIndex, int progressPercent);
    void pauseSessionAndSaveResumeData();
    bool btSeedingTimeReached(Task& task);

    // Periodic passes.
    void updateDownloadTasksInfo();
    // One torrent's figures for the statistics pass, read from its status.
    struct BtSample
    {
        qint64 totalWanted = 0;
        qint64 totalWantedDone = 0;
        bool downloading = false; // the torrent is in its downloading state
        int taskState = 0;        // the task state the torrent's state stands for
        qint64 downloadRate = 0;
        qint64 uploadRate = 0;
        int peers = 0;
        int knownPeers = 0;
        int queuePosition = -1;
        bool queued = false; // held back by the session's queue
        bool finished = false; // has every wanted piece
        ApFailure error;     // why the library stopped the torrent, when it did
    };
    // False when the handle is gone or the library failed; the sample is then unusable.
    bool btStatusSample(Task& task, BtSample& sample);
    // What one pass gathers over all tasks (defined with the pass).
    struct StatsPass;
    void updateBtTaskInfo(Task& task, StatsPass& pass);
    void updateHttpFtpTaskInfo(Task& task, StatsPass& pass);
    void showRestingHttpFtpFigure(Task& task, const StatsPass& pass, int state);
    // The part of a task's update shared by both kinds: settings, row and listing refresh.
    void finishTaskInfo(Task& task, StatsPass& pass, int state, qint64 total, qint64 completed, qint64 rate,
                        ApGlobals::Vrl::MainDownloadsTableRowItems& row,
                        QVector<ApGlobals::Ui::MainDownloadsTableColumn>& columns);
    // Stores a task's figure when it moved on since the pass last stored it (or when only the
    // running figures' file holds it), unless a command reached the task after commandMark;
    // `store` opens the store when it is first needed. True when it wrote.
    bool storeLastFigures(const std::function<ApSettings&()>& store, Task& task, quint64 commandMark);
    // At exit: every task's last figure.
    void storeAllLastFigures();
    // Takes the state and figure a task's record holds as what the statistics last stored, for a
    // task whose figures no pass has stored yet; a record without a state leaves it as it is.
    void adoptStoredFigures(Task& task, StatsPass& pass);
    // Whether the task's record already holds `total` as its size.
    bool storeHoldsSize(const Task& task, StatsPass& pass, qint64 total);
    // Writes a task's figure and state (and what more adds) into the pass's store.
    void storeFigures(Task& task, StatsPass& pass, int state, qint64 completed, const std::function<void()>& more);
    // Task-record changes of the completion and failure of tasks, written together.
    ApPendingRecordWrites pendingRecords;
    // Figures stored only in the running figures' file since the task's last change of state,
    // by task key; the supervisor's thread alone uses them.
    QHash<QString, qint64> runningFigures;
    void cleanupDownloadTasks();
    void checkAlerts();
    // The BitTorrent task whose torrent this is, or null.
    Task* btTaskHolding(const lt::torrent_handle& handle);
    // A finished torrent's task waits for the flush of its disk work (askDiskFlush) before it
    // counts as seeding or completed; markTorrentWritten takes the flush's end.
    void markTorrentFinished(const lt::torrent_handle& handle);
    // A magnet's task whose peers announce metadata larger than the session takes fails.
    void failOversizedMetadata(quint64 commandMark);
    // The flush's end: the task shows the torrent's state, once each wanted file is where it
    // belongs (else it fails, see unwrittenFile).
    void markTorrentWritten(const lt::torrent_handle& handle, quint64 commandMark);
    // The failure reason for the first wanted file of the torrent that is not at its path
    // with its size, or an empty text when all are; `found` lists every such file.
    static ApFailure unwrittenFile(const lt::torrent_handle& handle, ApGlobals::Vrl::UnwrittenFiles& found);
    // Makes every torrent of the session count again the known peers it may dial, and these
    // torrents look for peers again.
    void recountPeersToDial(const std::vector<lt::torrent_handle>& torrents);
    void askDiskFlush(Task& task, const lt::torrent_handle& handle);
    // The task state for a torrent in torrentState: seeding or completed only once its data is
    // written, downloading until then (a flush is asked for when none is on its way).
    int writtenState(Task& task, const lt::torrent_handle& handle, int torrentState);
    static constexpr qint64 DiskFlushRetryMs = 30000;
    // A torrent the library stopped with an error (its files cannot be written, for one):
    // its task fails with that reason, unless a command or another state came first.
    void failTorrentTask(const lt::torrent_handle& handle, const ApFailure& reason, quint64 commandMark);
    // Why a torrent the library stopped with a file error failed: the refusal of its write when
    // the session's disk layer refused it (see ApDiskLocations), else the library's words.
    ApFailure torrentFileError(const lt::torrent_handle& handle, const ApFailure& libraryWords);
    // A task that fails with reason: its record says so (with its state) and so does its row.
    void showFailure(Task& task, const ApFailure& reason, quint64 commandMark);
    // Notes the failed state for the task's record with its reason, which a later failure
    // replaces whole: after a restart the row says why, never why an earlier run failed.
    void noteFailure(const Task& task, const ApFailure& reason, quint64 commandMark);
    // A failed task that runs again: its reason went with the run that failed, from memory
    // and from its record, which says it runs, as the window's Start writes it.
    void forgetFailure(Task& task, quint64 commandMark);
    // A new task the manager did not register: when another task holds its path, it fails
    // naming the path held, `holder`.
    void refuseNewTask(Task& task, const QString& holder);
    // A stopped torrent about to start whose path a link made since it was added leads into
    // another task's data fails instead, naming that task's path; true when it did.
    bool refusedWhereItLeads(Task& task, quint64 commandMark);
    // A torrent keeps the time it ran (from its last start to now) in its record, as a completed
    // task does, for its row after a restart; one that has not run in this run of the program
    // keeps what the record holds. Returns the figure.
    quint32 noteTorrentElapsedTime(Task& task, quint64 commandMark);
    // The same for a torrent just paused or stopped, whose row then shows that figure.
    void keepTorrentElapsedTime(Task& task, quint64 commandMark);
    void checkUpdater();
    void previewMedia(const QString& savePath, int progressPercent, qint64 completedSize);
    // Plays the target itself when enough of it is present, else a copy of its head.
    void previewTarget(const QString& target, int progressPercent, qint64 amountPresent);
    void playPreview(const QString& path, bool streamMedia);
    void completeTask(Task& task);
    // An HTTP/FTP task whose bytes all came in, but whose file is not at its save path as
    // written: it fails with the reason instead of completing.
    void failAtCompletion(Task& task, const ApFailure& reason);
    // Notes the file an HTTP/FTP task made for its record, when that changed since.
    void noteOwnFile(Task& task);
    void startCompanion(const QStringList& arguments);

    // Runs fn in the GUI thread, later.
    void queueToGuiThread(const std::function<void()>& fn);
public:
    // Runs call in the GUI thread (the thread this object belongs to), waiting for it when
    // wait is set. Used by the hand-offs below.
    void handOver(std::function<void()> call, bool wait);
    // From now on hand-offs release the supervisor without calling into the window (GUI
    // thread). For an ending inside exit(), where the window's statics may be gone already.
    void dropWindowCalls() { windowCallsDropped.store(true); }

private:
    // Runs the oldest hand-off call (GUI thread).
    Q_INVOKABLE void takeHandOver();
    ApGlobals::ApGuarded<std::deque<std::function<void()>>> handOverCalls;
    std::atomic<bool> windowCallsDropped{false};
    // Hand-offs: setters run in the supervisor thread, the "_TS" methods in the GUI thread.
    // False when a command given since commandMark set the row itself.
    bool updateMainDownloadsTableRow(const QString& taskKey, quint64 commandMark, const QString& savePath,
                                     const QVector<ApGlobals::Ui::MainDownloadsTableColumn>& columns,
                                     const ApGlobals::Vrl::MainDownloadsTableRowItems& row,
                                     ApGlobals::Vrl::DownloadState state);
    void setCompletedDownloadTaskMainDownloadsTableRow(const QString& savePath, const QString& timeElapsed);
    void notifyTaskCompletion(const QString& savePath, const QString& taskKey);
    void displayDownloadTaskInfo();
    void showDefaultBottomStackedPage();
    // Shows the default lower page when the detail pane shows this task (blocking).
    void leaveDisplayedTask(ApGlobals::Vrl::DownloadTask* task);
    void refreshMainDownloadsListings();
    void setSpeed(qint64 downloadSpeed, qint64 uploadSpeed);
    void setTrayIconToolTip(qint64 completedBytes, qint64 totalBytes);
    void setStatusbarRates(const QString& downloadText, const QString& uploadText);
    void showUpdateNotifyMessage(const QString& text);
    void handleScheduleTask(int mode, int action);
    void updateStatusbarScheduleTaskInfo(const QString& text);

    void updateMainDownloadsTableRow_TS(const QString& savePath,
                                        const QVector<ApGlobals::Ui::MainDownloadsTableColumn>& columns,
                                        const ApGlobals::Vrl::MainDownloadsTableRowItems& row,
                                        ApGlobals::Vrl::DownloadState state);
    void setCompletedDownloadTaskMainDownloadsTableRow_TS(const QString& savePath, const QString& timeElapsed);
    void setSpeed_TS(qint64 downloadSpeed, qint64 uploadSpeed);
    void setTrayIconToolTip_TS(qint64 completedBytes, qint64 totalBytes);
    void setStatusbarRates_TS(const QString& downloadText, const QString& uploadText);
    void displayDownloadTaskInfo_TS();
    void showUpdateNotifyMessage_TS(const QString& text, ApGlobals::Ui::UpdateNotifyMode mode);
    void showDefaultBottomStackedPage_TS();
    void refreshMainDownloadsListings_TS();
    void notifyTaskCompletion_TS(const QString& savePath, const QString& taskKey);
    void handleScheduleTask_TS(int mode, int action);
    void updateStatusbarScheduleTaskInfo_TS(const QString& text);

    mutable QMutex scheduleMutex;
    ScheduleRecord schedule;

    // Wakes the loop before its next pass is due (any thread).
    void wakeLoop();

    // The periods of the loop's passes; it sleeps until the next one is due unless woken.
    static constexpr qint64 StatsPeriodMs = 3000;
    static constexpr qint64 CleanupPeriodMs = 4000;
    static constexpr qint64 SchedulePeriodMs = 20000;

    int statsPasses = 0;

    ApGlobals::Vrl::GlobalParams* params = nullptr;
    ApTaskRegistry* registry = nullptr;
    // The registry's tasks for the passes, copied again only after the registry changed: with
    // a thousand idle tasks, copying them at every pass was most of the idle program's work.
    // This thread's own copy; a pass walks a copy of it (shared on this thread only).
    ApTaskRegistry::Map passEntries();
    ApTaskRegistry::Map m_passEntries;
    quint64 m_passEntriesGeneration = 0;
    ApMainWindowServices* mainWindow = nullptr;
    ApVrlManager* manager = nullptr;
    ApUtilities::VorlaDocs::ApInitDoc* initDoc = nullptr;

    // Owned without a QObject parent: it is created in the supervisor thread.
    QSharedMemory* updaterMemory = nullptr;
    std::atomic<bool> updaterStarted{false};
    // When the running updater was started; its answer is not awaited for ever.
    qint64 updaterStartedAtMs = 0;
    std::atomic<bool> updaterStopped{false};
    std::atomic<int> notifyMode{ApGlobals::Ui::AutoCheckNotify};

    std::atomic<bool> stopRequested{false};
    std::atomic<bool> ended{false};
    QMutex queueMutex;
    QList<ApGlobals::Ui::ScheduledOperationSet> operationQueue;
    // Every command counted up to this mark has been carried out: the tasks' states hold it.
    // The passes take it as their command mark, so a command still waiting in the queue keeps
    // them from its task just as one given during a pass does.
    std::atomic<quint64> commandsCarriedOut{0};

};
