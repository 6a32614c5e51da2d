#include "engine/ap_policing_thread.h"

#include "core/ap_program_start.h"
#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "core/ap_task_commands.h"
#include "core/ap_task_record.h"
#include "core/ap_utilities.h"
#include "engine/ap_main_window_services.h"
#include "engine/ap_session_settings.h"
#include "engine/ap_task_file.h"
#include "engine/ap_task_location.h"
#include "engine/ap_task_registry.h"
#include "engine/ap_task_statistics.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"
#include "engine/net/ap_failure_reason.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSharedMemory>
#include <QUrl>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

std::atomic<void (*)(bool)> ApPolicingThread::statsWriteSeam{nullptr};
std::atomic<void (*)()> ApPolicingThread::loopTurnSeam{nullptr};

// Commands counted before this supervisor existed are in the records it reads.
ApPolicingThread::ApPolicingThread(QObject* parent) : QThread(parent), commandsCarriedOut(ApTaskCommands::mark()) {}

ApPolicingThread::~ApPolicingThread()
{
    if (params)
        ApGlobals::tsanAcquired(params);
    delete updaterMemory;
}

void ApPolicingThread::setParams(GlobalParams* globalParams, ApTaskRegistry* taskRegistry,
                                 ApMainWindowServices* window, ApVrlManager* engineManager)
{
    params = globalParams;
    registry = taskRegistry;
    mainWindow = window;
    manager = engineManager;
    initDoc = engineManager ? engineManager->initDoc : nullptr;
}

void ApPolicingThread::addOperation(const ScheduledOperationSet& operation)
{
    if (ended.load())
        return;
    {
        ApGlobals::ApMutexLocker lock(&queueMutex);
        operationQueue.append(operation);
    }
    wakeLoop();
}

void ApPolicingThread::wakeLoop()
{
    if (params)
        params->supervisorWake.wake();
}

void ApPolicingThread::requestRefresh()
{
    refreshRequested = true;
    wakeLoop();
}

void ApPolicingThread::run()
{
    // The loop sleeps until its next pass is due, or until another thread wakes it: a queued
    // command, alerts, a task's last byte, a request of the window. The passes keep their
    // periods in elapsed time, and between them nothing runs without such a cause.
    QElapsedTimer clock;
    clock.start();
    qint64 lastTurn = 0;
    qint64 statsMs = 0;
    qint64 cleanupMs = 0;
    qint64 scheduleMs = 0;
    bool scheduleCounted = false;
    while (true) {
        if (stopRequested)
            break;
        qint64 sleepMs = qMin(StatsPeriodMs - statsMs, CleanupPeriodMs - cleanupMs);
        if (scheduleCounted)
            sleepMs = qMin(sleepMs, SchedulePeriodMs - scheduleMs);
        sleepMs -= clock.elapsed() - lastTurn;
        const qint64 recordsDue = pendingRecords.dueAtMs();
        if (recordsDue >= 0)
            sleepMs = qMin(sleepMs, recordsDue - ApPendingRecordWrites::steadyNowMs());
        if (sleepMs > 0)
            params->supervisorWake.wait((unsigned long)sleepMs);
        const qint64 now = clock.elapsed();
        const qint64 step = now - lastTurn;
        lastTurn = now;
        if (void (*seam)() = loopTurnSeam.load())
            seam();
        handleOperations();
        if (stopRequested)
            break;
        const bool recordsWaited = !pendingRecords.isEmpty();

        if (manager->geoLocationWanted && !manager->geoLocationLoaded) {
            manager->loadGeoLocation();
            // The page that asked shows the locations now, not at its next pass.
            refreshRequested = true;
        }
        if (refreshRequested.exchange(false))
            displayDownloadTaskInfo();

        statsMs += step;
        if (statsMs >= StatsPeriodMs) {
            statsMs = 0;
            updateDownloadTasksInfo();
            if (++statsPasses >= 2) {
                statsPasses = 0;
                displayDownloadTaskInfo();
            }
            if (!updaterStopped)
                checkUpdater();
        }

        cleanupMs += step;
        if (cleanupMs >= CleanupPeriodMs) {
            cleanupMs = 0;
            params->cleanupDue = false;
            // The alert queue is bounded: drain it every slot, not only while metadata is due.
            if (params->session)
                checkAlerts();
            cleanupDownloadTasks();
        } else {
            // Alerts arrived (a torrent may have finished), or a task got its last byte:
            // take them, and complete what is done now, not at the next slot.
            if (params->btAlertsDue.exchange(false) && params->session)
                checkAlerts();
            if (params->cleanupDue.exchange(false))
                cleanupDownloadTasks();
        }

        const qint64 due = pendingRecords.dueAtMs();
        if (due >= 0 && ApPendingRecordWrites::steadyNowMs() >= due)
            flushPendingRecords();
        // A finished task's pane reads its end from the store: show it once it is there.
        if (recordsWaited && pendingRecords.isEmpty())
            displayDownloadTaskInfo();

        // The schedule's time counts while it is armed: arming wakes the loop, so the sleep
        // before it is not counted.
        if (isScheduleArmed()) {
            if (scheduleCounted)
                scheduleMs += step;
            scheduleCounted = true;
            if (scheduleMs >= SchedulePeriodMs) {
                scheduleMs = 0;
                checkSchedule();
            }
        } else {
            scheduleCounted = false;
        }
    }
    ended = true;
    // Whoever deletes the supervisor or the manager has seen it end.
    if (params)
        ApGlobals::tsanReleasing(params);
}

void ApPolicingThread::handleOperations()
{
    // Take the batch under the lock and carry it out without it, so a command from the GUI
    // never waits for a task thread to end.
    QList<ScheduledOperationSet> batch;
    {
        ApGlobals::ApMutexLocker lock(&queueMutex);
        batch.swap(operationQueue);
    }
    for (const ScheduledOperationSet& operation : batch) {
        carryOut(operation);
        // Commands queue their operations in the order they are counted.
        if (operation.commandMark > commandsCarriedOut.load())
            commandsCarriedOut = operation.commandMark;
    }
}

void ApPolicingThread::endTaskThread(ApVrlDownloadTaskThread* thread)
{
    if (!thread->isFinished()) {
        thread->quit();
        thread->wait();
    }
    ApGlobals::tsanAcquired(thread);
}

void ApPolicingThread::carryOut(const ScheduledOperationSet& operation)
{
    const int code = operation.operation;
    if (code == AddTaskOperation) {
        handleNewDownloadTask(operation.taskKey, operation.record);
        return;
    }
    if (code == SaveSessionOperation) {
        saveSessionAndStop();
        return;
    }
    if (code < StartTasksOperation || code > StopFailedConnectionsOperation)
        return;

    const bool firstOnly = code == MoveUpQueueOperation || code == MoveDownQueueOperation
                           || code == MoveToTopOfQueueOperation || code == MoveToBottomOfQueueOperation
                           || code == RecheckTorrentFilesOperation || code == ReannounceOperation
                           || code == PreviewMediaOperation;
    const QStringList paths = firstOnly ? QStringList(operation.taskPaths.mid(0, 1)) : operation.taskPaths;

    // Commands from before the supervisor counted any (and tests' own) carry no mark.
    const quint64 commandMark = qMax<quint64>(operation.commandMark, commandsCarriedOut.load());
    for (const QString& path : paths) {
        // A completed task's data stays its own until the task is deleted.
        if (code == DeleteTasksOperation)
            registry->releaseClaims(path);
        ApVrlDownloadTaskThread* thread = registry->value(path);
        if (!thread)
            continue;
        Task& task = thread->task;
        const bool bt = task.type == BtEngine;
        const bool httpFtp = task.type == HttpEngine || task.type == FtpEngine;
        const int state = task.state;

        switch (code) {
        case StartTasksOperation:
            // Whoever starts it again, the window's Start or the statistics pass's retry.
            if (state == StateFailed && (httpFtp || (bt && task.btReady)))
                forgetFailure(task, commandMark);
            if (bt) {
                if ((state == StatePaused || state == StateStopped || state == StateFailed) && task.btReady
                    && !refusedWhereItLeads(task, commandMark))
                    startBtTask(task);
            } else if (httpFtp) {
                if (state == StateStopped) {
                    if (!thread->isRunning())
                        thread->start(QThread::InheritPriority);
                } else if (state == StatePaused) {
                    // The same run goes on, but its elapsed time counts from this start.
                    task.startTime = QDateTime::currentDateTime();
                    task.state = StateDownloading;
                    // The ranges go on where they stopped, in the same run.
                    thread->requestResume();
                } else if (state == StateFailed) {
                    endTaskThread(thread);
                    task.state = StateStopped;
                    task.failureCount = -1;
                    thread->start(QThread::InheritPriority);
                }
            }
            break;
        case PauseTasksOperation:
            if (bt) {
                if ((state == StateDownloading || state == StateSeeding || state == StateChecking) && task.btReady) {
                    pauseBtTask(task, StatePaused);
                    keepTorrentElapsedTime(task, commandMark);
                }
            } else if (httpFtp && state == StateDownloading) {
                task.state = StatePaused;
                // A paused task reads nothing: its connections close and keep their ranges.
                thread->requestPause();
            }
            break;
        case StopTasksOperation:
            if (bt) {
                if ((state == StateDownloading || state == StatePaused || state == StateSeeding
                     || state == StateChecking)
                    && task.btReady) {
                    pauseBtTask(task, StateStopped);
                    // A paused one kept its time when it was paused.
                    if (state != StatePaused)
                        keepTorrentElapsedTime(task, commandMark);
                }
            } else if (httpFtp && (state == StateDownloading || state == StatePaused || state == StateFailed)) {
                task.splitStarted = false;
                endTaskThread(thread);
                task.state = StateStopped;
                noteOwnFile(task);
            }
            break;
        case DeleteTasksOperation:
            if (bt && task.btReady)
                deleteBtTask(task);
            task.state = operation.deleteFiles ? StateRemovedWithFiles : StateRemoved;
            break;
        case MoveUpQueueOperation:
        case MoveDownQueueOperation:
        case MoveToTopOfQueueOperation:
        case MoveToBottomOfQueueOperation:
            if (bt && task.btReady)
                moveBtTaskInQueue(task, code);
            break;
        case RecheckTorrentFilesOperation:
            if (bt && task.btReady)
                recheckBtTask(task);
            break;
        case ReannounceOperation:
            if (bt && task.btReady)
                reannounceBtTask(task);
            break;
        case PreviewMediaOperation:
            if (bt && task.btReady)
                previewBtTask(path, task, operation.fileIndex, operation.progressPercent);
            else if (httpFtp)
                previewMedia(ApTaskFile::workPath(task), operation.progressPercent, task.completedSize);
            break;
        case StopFailedConnectionsOperation:
            if (httpFtp && state == StateFailed) {
                task.splitStarted = false;
                endTaskThread(thread);
                noteOwnFile(task);
            }
            break;
        default:
            break;
        }
    }

    if (code == DeleteTasksOperation && operation.allTasks)
        deleteAllTaskRecords();
}

void ApPolicingThread::deleteAllTaskRecords()
{
    {
        ApSettings settings;
        settings.beginGroup(QLatin1String(ApKeys::Task::Group));
        const QStringList groups = settings.childGroups();
        for (const QString& group : groups)
            settings.remove(group);
        settings.endGroup();
    }
    const QDir downloads(initDoc->dataFolder + QStringLiteral("/downloads"));
    const QStringList files = downloads.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& file : files)
        QFile::remove(downloads.absoluteFilePath(file));
}

void ApPolicingThread::flushPendingRecords()
{
    if (pendingRecords.isEmpty())
        return;
    ApSettings settings;
    pendingRecords.writeInto(settings);
}

void ApPolicingThread::saveSessionAndStop()
{
    storeAllLastFigures();
    if (params->session)
        pauseSessionAndSaveResumeData();
    stopRequested = true;
}

int ApPolicingThread::getMaxSeedingTime()
{
    ApSettings settings;
    settings.beginGroup(QLatin1String(ApKeys::Config::Network::Group));
    return ApSessionSettings::maxSeedingMinutes(settings) * 60;
}

void ApPolicingThread::handleNewDownloadTask(const QString& taskKey, const ApTaskRecord::StoredTask& stored)
{
    // Every record names its save path: a task handed over without one is never started from
    // nothing (in particular not as a torrent, as a record without a type reads).
    if (stored.savePathName.isEmpty()) {
        qWarning("Task %s was handed over without its record; it is not started", qPrintable(taskKey));
        return;
    }
    // A record without a type is read as a torrent file's.
    const int storedType = stored.taskType < 0 ? StoredTorrentFile : stored.taskType;

    Task task;
    task.taskKey = taskKey;
    task.sizeReported = true;
    task.savedState = stored.state;
    task.savePath = QDir::toNativeSeparators(stored.savePathName);

    if (storedType == StoredMagnet || storedType == StoredTorrentFile) {
        const bool magnet = storedType == StoredMagnet;
        task.type = BtEngine;
        task.completedSize = stored.completedSize;
        task.maxSeedingTime = getMaxSeedingTime();
        task.superSeeding = stored.superSeeding;
        task.totalSize = magnet && !stored.sizeStored ? 1 : stored.size;
        task.completionNotified = task.completedSize > 0 && task.completedSize == task.totalSize;
        task.torrentInput = stored.torrentInput;
        if (magnet) {
            task.btInputKind = task.torrentInput.left(7) == QLatin1String("magnet:") ? BtMagnetLink : BtInfoHash;
            task.awaitingMetadata = true;
        } else {
            task.btInputKind = BtTorrentFile;
            QList<int> ignored;
            for (const QString& entry : stored.ignoredFiles)
                ignored.append(entry.toInt());
            task.ignoredFiles.set(ignored);
            for (const QString& entry : stored.newSaveFileNames) {
                const QStringList parts = entry.split(QLatin1Char(':'), Qt::SkipEmptyParts);
                if (parts.size() >= 2)
                    task.newFileNames.insert(parts.at(0).toInt(), parts.at(1));
            }
        }
        if (stored.trackerLogin) {
            task.trackerLogin = true;
            task.trackerLoginDetails = stored.trackerLoginDetails;
        }
        // A torrent that failed stays failed, and says why, until the user starts it. A record
        // from before reasons were stored has none to show: it runs, and a lasting fault fails
        // it anew with its reason.
        if (stored.state == StateFailed) {
            if (stored.failureReason.isEmpty()) {
                task.savedState = StateDownloading;
            } else {
                task.state = StateFailed;
                task.reportedState = StateFailed;
                task.failureReason.set(ApFailure(stored.failureReason, stored.failurePath));
            }
        }
        // Set before the task is registered, so a reader that finds the task also sees it.
        const bool wasPending = manager->metadataPending;
        if (magnet)
            manager->metadataPending = true;
        QString holder;
        if (!manager->createDownloadTask(task, true, &holder)) {
            if (magnet)
                manager->metadataPending = wasPending;
            refuseNewTask(task, holder);
        }
        return;
    }

    if (storedType != StoredHttpFtp)
        return;

    const QString url = stored.url;
    const QString scheme = url.left(8).toLower();
    int engine;
    if (scheme.startsWith(QLatin1String("https://")) || scheme.startsWith(QLatin1String("http://")))
        engine = HttpEngine;
    else if (scheme.startsWith(QLatin1String("ftp://")))
        engine = FtpEngine;
    else
        return; // no other scheme is run, in particular none that would send a password in clear

    task.type = engine;
    const qint64 size = stored.size;
    const qint64 done = stored.completedSize;
    task.savedProgress = (size >= 100 && done < size) ? done * 100 / size : 0;
    // Only the file the record names is the task's: a record without one (of an earlier
    // version, or of a task that made none) owns nothing at its save path.
    task.ownFile.set(ApFileIdentity::fromText(stored.fileIdentity));
    task.ownFileNoted = task.ownFile.snapshot().toText();
    task.url = url;
    task.referer = stored.referer;
    task.mirrorUrls = stored.mirrorUrls;
    task.sourceCount = task.mirrorUrls.size() + 1;
    task.isMedia = ApUtilities::isMedia(QFileInfo(task.savePath).suffix());

    if (stored.urlHostIp.isEmpty())
        startCompanion({QStringLiteral("/host-ip"), QUrl(url).host(), taskKey});

    const bool stopped = task.savedState == StateStopped;
    if (stopped)
        task.state = StateStopped;
    QString holder;
    if (!manager->createDownloadTask(task, !stopped, &holder))
        refuseNewTask(task, holder);
    else if (stored.state == StateFailed)
        forgetFailure(task, commandsCarriedOut); // it runs again now
}

void ApPolicingThread::refuseNewTask(Task& task, const QString& holder)
{
    // A task registered under the same save path owns the row of that path; the window
    // refuses such a second task before it comes here.
    if (registry->contains(task.savePath))
        return;
    // The path meets data another task's metadata named after this one was added, or one a
    // link made since leads to: the reason names what holds it.
    showFailure(task, ApFailureReason::usedByAnotherTask(holder.isEmpty() ? task.savePath : holder),
                commandsCarriedOut);
}

bool ApPolicingThread::refusedWhereItLeads(Task& task, quint64 commandMark)
{
    const ApFailure refusal = ApTaskLocation::refusal(task);
    if (refusal.isEmpty())
        return false;
    // Its torrent stays paused: the library writes nothing through the link.
    task.state = StateFailed;
    task.failureReason.set(refusal);
    showFailure(task, refusal, commandMark);
    return true;
}

void ApPolicingThread::noteFailure(const Task& task, const ApFailure& reason, quint64 commandMark)
{
    pendingRecords.note(task.taskKey, commandMark,
                        {{QLatin1String(ApKeys::Task::State), int(StateFailed)},
                         {QLatin1String(ApKeys::Task::FailureReason), QString(reason)},
                         {QLatin1String(ApKeys::Task::FailurePath), reason.path}},
                        ApPendingRecordWrites::steadyNowMs());
}

void ApPolicingThread::forgetFailure(Task& task, quint64 commandMark)
{
    task.failureReason.set(ApFailure());
    pendingRecords.note(task.taskKey, commandMark,
                        {{QLatin1String(ApKeys::Task::State), int(StateDownloading)},
                         {QLatin1String(ApKeys::Task::FailureReason), QVariant()},
                         {QLatin1String(ApKeys::Task::FailurePath), QVariant()}},
                        ApPendingRecordWrites::steadyNowMs());
}

void ApPolicingThread::showFailure(Task& task, const ApFailure& reason, quint64 commandMark)
{
    // The reason goes with the state: after a restart the task comes back failed, saying why.
    noteFailure(task, reason, commandMark);
    MainDownloadsTableRowItems row;
    row.state = StateFailed;
    // The row says why where the pointer rests, as a failed download's row does.
    row.failureReason = reason;
    row.downloadRate = row.uploadRate = QStringLiteral("0 B/s");
    row.sources = QStringLiteral("0/0");
    row.queuePosition = row.timeLeft = QStringLiteral("-");
    const QVector<MainDownloadsTableColumn> columns{StatusColumn,  DownloadRateColumn, UploadRateColumn,
                                                    SourcesColumn, QueueColumn,        TimeLeftColumn};
    updateMainDownloadsTableRow(task.taskKey, commandMark, task.savePath, columns, row, StateFailed);
    task.reportedState = StateFailed;
    refreshMainDownloadsListings();
}

void ApPolicingThread::startCompanion(const QStringList& arguments)
{
    const QString program = ApUtilities::getPluginPathName(*initDoc, CompanionPlugin);
    ApUtilities::startProgram(program, arguments, initDoc->applicationFolder);
}

void ApPolicingThread::completeTask(Task& task)
{
    // The row keeps the time the task ran up to its end, and so does the record, for the
    // row after a restart.
    const quint32 elapsed = ApTaskStatistics::elapsedSeconds(task.startTime, QDateTime::currentDateTime());
    // Downloads that end together share one rewrite of the store.
    QVariantMap values{{QLatin1String(ApKeys::Task::State), int(StateCompleted)},
                       {QLatin1String(ApKeys::Task::CompletedSize), qint64(task.completedSize)},
                       {QLatin1String(ApKeys::Task::TimeElapsed), qint64(elapsed)}};
    if (task.type != BtEngine) {
        // The completed file as it was left: the window's "Delete Task and Files" takes it
        // only while it is still that file.
        task.ownFileNoted = task.ownFile.snapshot().toText();
        values.insert(QLatin1String(ApKeys::Task::FileIdentity), task.ownFileNoted);
    }
    // The task is complete whatever command came meanwhile (a pause the window gave while the
    // last bytes came in): its row says so, and so does its record, unless the task was deleted.
    pendingRecords.noteFacts(task.taskKey, values, ApPendingRecordWrites::steadyNowMs());
    setCompletedDownloadTaskMainDownloadsTableRow(task.savePath, ApTaskStatistics::durationText(elapsed));
    refreshMainDownloadsListings();
    notifyTaskCompletion(task.savePath, task.taskKey);
}

void ApPolicingThread::noteOwnFile(Task& task)
{
    const QString text = task.ownFile.snapshot().toText();
    if (text == task.ownFileNoted)
        return;
    task.ownFileNoted = text;
    pendingRecords.noteFacts(task.taskKey, {{QLatin1String(ApKeys::Task::FileIdentity), text}},
                             ApPendingRecordWrites::steadyNowMs());
}

void ApPolicingThread::failAtCompletion(Task& task, const ApFailure& reason)
{
    qWarning("Task %s holds all its bytes, but: %s", qPrintable(task.taskKey), qPrintable(reason));
    task.failureReason.set(reason);
    // What stands at the save path is not the download, so the task counts none of it; the
    // next statistics pass fails it as when all its sources have failed, and ends its thread.
    task.completedSize = 0;
    task.failureCount = int(task.sourceCount);
}

ApTaskRegistry::Map ApPolicingThread::passEntries()
{
    registry->refreshSnapshot(m_passEntries, m_passEntriesGeneration);
    return m_passEntries;
}

void ApPolicingThread::cleanupDownloadTasks()
{
    const ApTaskRegistry::Map entries = passEntries();
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        ApVrlDownloadTaskThread* thread = it.value();
        Task& task = thread->task;
        const bool httpFtp = task.type == HttpEngine || task.type == FtpEngine;

        if (task.type == BtEngine && task.state == StateSeeding) {
            if (task.maxSeedingTime != 0 && btSeedingTimeReached(task))
                task.state = StateCompleted;
            if (!task.completionNotified) {
                task.completionNotified = true;
                // Its download has ended: the time it took is kept, should the program end
                // before it does.
                noteTorrentElapsedTime(task, commandsCarriedOut);
                notifyTaskCompletion(task.savePath, task.taskKey);
            }
        } else if (httpFtp && (task.state == StateDownloading || task.state == StatePaused)) {
            // A pause that came while the file's end was held leaves the task to complete once
            // its server has told that end.
            const qint64 total = task.totalSize;
            if ((total != 0 || task.lengthKnown) && task.completedSize == total && !task.fileEndPending) {
                ApFailure reason;
                if (ApTaskFile::finish(task, total, &reason)) {
                    task.state = StateCompleted;
                    startCompanion({QStringLiteral("/file-sha1"), task.savePath, task.taskKey});
                } else {
                    failAtCompletion(task, reason);
                }
            }
        }

        const int state = task.state;
        if (state == StateCompleted) {
            completeTask(task);
        } else if (state == StateRemovedWithFiles) {
            thread->deleteFile = true;
        } else if (state != StateRemoved) {
            continue;
        }

        leaveDisplayedTask(&task);
        const bool wasRunning = !thread->isFinished() && thread->isRunning();
        endTaskThread(thread);
        if (httpFtp && state == StateRemovedWithFiles && !wasRunning)
            ApTaskFile::removeOwnFile(task);
        registry->take(it.key(), state == StateCompleted ? ApTaskRegistry::Leaving::Completed
                                                         : ApTaskRegistry::Leaving::Removed);
        delete thread;
    }
}
