// Task admission: a written task record is checked, refused with a message or turned into a
// row; at start-up every stored record is admitted again and handed to the supervisor.
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "core/ap_startup_trace.h"
#include "core/ap_task_record.h"
#include "core/ap_utilities.h"
#include "dialogs/newtask/ap_torrent_loader.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_task_file.h"
#include "engine/ap_vrl_manager.h"
#include "mainwindow/ap_saved_task_checks.h"
#include "mainwindow/intake/ap_intake_rules.h"
#include "widgets/infodialog/ap_info_dialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTableWidget>
#include <QThread>

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include <libtorrent/session.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace TK = ApKeys::Task;

namespace {

const QString TasksGroup = QLatin1String(TK::Group);

// Whether the loaded session already holds the torrent with this 20-byte hash.
bool sessionHolds(ApVrlManager* manager, const lt::sha1_hash& hash)
{
    if (!manager || !manager->sessionLoaded || !manager->globalParams.session)
        return false;
    try {
        return manager->globalParams.session->find_torrent(hash).is_valid();
    } catch (const std::exception&) {
        return false;
    }
}

// The supervisor's operation that takes a task in, with the record it starts the task from.
ScheduledOperationSet addTaskOperation(const QString& taskKey, const QSettings& taskGroup)
{
    ScheduledOperationSet add;
    add.operation = AddTaskOperation;
    add.taskKey = taskKey;
    add.record = ApTaskRecord::readStoredTask(taskGroup);
    return add;
}

// The record's creation time; a missing one is set to now, in the store and in `stored`.
QString creationTime(QSettings& settings, ApTaskRecord::StoredTask& stored)
{
    if (!stored.creationTimeStored || stored.creationTime == QLatin1String("-1")) {
        const QString now = QDateTime::currentDateTime().toString(Qt::TextDate);
        settings.setValue(QLatin1String(TK::CreationTime), now);
        stored.creationTime = now;
        stored.creationTimeStored = true;
    }
    return stored.creationTime;
}

} // namespace

bool MainWindow::addNewDownloadTaskUi(const QString& taskKey, QString& refusal)
{
    int rowIndex = -1;
    bool accepted = false;
    {
        ApSettings settings;
        settings.beginGroup(TasksGroup);
        settings.beginGroup(taskKey);
        const auto taskType = TaskType(ApTaskRecord::storedTaskType(settings));
        accepted = addNewDownloadTaskUiImpl(taskType, taskKey, settings, rowIndex, nullptr, refusal);
        // Read once admission has written to it: what the supervisor starts the task from.
        m_admittedTask = accepted ? addTaskOperation(taskKey, settings) : ScheduledOperationSet();
        settings.endGroup();
        settings.endGroup();
    }
    // Every task but a completed one needs the session soon, even a refused one.
    if (addedTaskState != StateCompleted && manager && !manager->sessionLoaded)
        manager->loadSession();
    return accepted;
}

bool MainWindow::addNewDownloadTaskUiImpl(TaskType taskType, const QString& taskKey, QSettings& settings,
                                          int& rowIndex, ApSavedTask* saved, QString& refusal)
{
    const bool loadingSavedTasks = saved != nullptr;
    // What the pass's workers found holds only for a task they finished.
    const ApSavedTask* checked = saved && saved->checked ? saved : nullptr;
    const auto refuse = [this, &refusal](const char* text) {
        refusal = tr(text);
        return false;
    };
    const char* sameTorrent = QT_TRANSLATE_NOOP("MainWindow", "The same Torrent already exists. Please choose another one.");
    // A new task's data may not meet another's: the rows' paths, and the data paths that
    // magnets' metadata named after their rows were added, which the engine knows. At start-up
    // the engine holds none yet, and a saved task is refused for its own row's path alone:
    // paths that meet otherwise (through a link made since, say) are the engine's to refuse
    // as it starts them, without taking the record away.
    const auto pathTaken = [&](const QString& savePath) {
        if (containsDuplicateRow(savePath))
            return true;
        return !loadingSavedTasks && (rowDataMeets(savePath) || (manager && manager->taskRegistry.holds(savePath)));
    };

    ApTaskRecord::StoredTask read;
    if (!saved)
        read = ApTaskRecord::readRowFields(settings);
    // What admission writes to the record it writes here too, so that the pass's copy stays the
    // record as stored.
    ApTaskRecord::StoredTask& stored = saved ? saved->stored : read;
    MainDownloadsTableRowItems row;
    row.downloadRate = QStringLiteral("0 B/s");
    row.uploadRate = QStringLiteral("0 B/s");
    row.sources = QStringLiteral("0/0");
    row.taskKey = taskKey;
    row.queuePosition = QStringLiteral("-");
    row.timeLeft = QStringLiteral("-");
    // A completed task shows the time it ran up to its end; a task that runs again counts
    // from its next start.
    row.timeElapsed = stored.timeElapsed >= 0
                          ? ApUtilities::parseTimeDuration(static_cast<unsigned long>(stored.timeElapsed))
                          : QStringLiteral("0 s");
    // A failed task's row says why where the pointer rests, as it did before the restart.
    row.failureReason = ApFailure(stored.failureReason, stored.failurePath);

    if (taskType == HttpFtpTask) {
        row.savePath = QDir::toNativeSeparators(stored.savePathName);
        if (pathTaken(row.savePath))
            return refuse(QT_TRANSLATE_NOOP("MainWindow",
                                             "A task with the same path already exists. This task cannot be added."));
        addedTaskState = stored.state;
        row.state = ApIntakeRules::httpFtpRowState(stored.state);
        row.taskName = QFileInfo(row.savePath).fileName();
        const qint64 completed = stored.completedSize;
        const qint64 size = stored.state == StateCompleted ? completed : stored.size;
        row.sizeText = ApUtilities::parseDataSize(float(size), 'f', 2);
        row.progress = ApIntakeRules::rowProgress(completed, size);
        row.completedSize = completed;
        row.taskTypeText = ApIntakeRules::urlTypeText(stored.url);
        if (row.taskTypeText.isEmpty())
            return refuse(QT_TRANSLATE_NOOP("MainWindow", "It is an incorrect URL. Please try another one."));
    } else if (taskType == TorrentFileTask || taskType == MagnetTask) {
        lt::sha1_hash hash;
        if (taskType == TorrentFileTask) {
            if (!(saved ? saved->copyListed : privateTorrentExists(taskKey)))
                return false;
            const bool decoded = checked ? checked->copyDecoded
                                         : ApSavedTaskChecks::decodeCopy(stored.torrentInput, hash);
            if (!decoded)
                return refuse(QT_TRANSLATE_NOOP("MainWindow", "It is NOT a valid Torrent file. Please choose another one."));
            if (checked)
                hash = checked->infoHash;
        } else {
            QByteArray bytes;
            switch (ApIntakeRules::magnetOrInfoHash(stored.torrentInput, bytes)) {
            case ApIntakeRules::HashCheck::ShortLink:
                return refuse(QT_TRANSLATE_NOOP("MainWindow", "It is an invalid Torrent link. Please try another one."));
            case ApIntakeRules::HashCheck::InvalidMagnet:
                return refuse(QT_TRANSLATE_NOOP("MainWindow", "Invalid Magnet Link. Please try another one."));
            case ApIntakeRules::HashCheck::InvalidInfoHash:
                return refuse(QT_TRANSLATE_NOOP("MainWindow", "This is an invalid Info Hash. Please try another one."));
            case ApIntakeRules::HashCheck::Ok:
                break;
            }
            hash = lt::sha1_hash(bytes.constData());
        }
        const QByteArray hashKey(hash.data(), int(hash.size()));
        // At start-up every torrent in the session came from a row of this pass, so the rows
        // answer alone: asking the session thread for each of thousands of saved torrents would
        // hold the window's loading on that thread each time.
        if (m_torrentRows.contains(hashKey) || (!loadingSavedTasks && sessionHolds(manager, hash)))
            return refuse(sameTorrent);

        row.savePath = QDir::toNativeSeparators(stored.savePathName);
        if (pathTaken(row.savePath))
            return refuse(QT_TRANSLATE_NOOP("MainWindow",
                                             "A task with the same path already exists. This task cannot be added."));
        addedTaskState = stored.state;
        row.state = ApIntakeRules::btRowState(stored.state, loadingSavedTasks);
        if (row.state != stored.state && loadingSavedTasks) {
            settings.setValue(QLatin1String(TK::State), int(StatePaused));
            stored.state = StatePaused;
        }
        row.taskName = stored.torrentName;
        if (row.taskName.isEmpty())
            return false;
        const qint64 size = stored.size;
        const qint64 completed = stored.completedSize;
        row.sizeText = ApUtilities::parseDataSize(float(size), 'f', 2);
        row.progress = ApIntakeRules::rowProgress(completed, size);
        row.completedSize = completed;
        row.taskTypeText = QStringLiteral("BT");
        row.creationTime = creationTime(settings, stored);
        showMissingTarget(row, saved);
        rowIndex = addMainDownloadsTableRow(row, checked);
        m_torrentRows.insert(hashKey, row.savePath);
        m_rowTorrents.insert(row.savePath, hashKey);
        return true;
    } else {
        return false;
    }

    row.creationTime = creationTime(settings, stored);
    showMissingTarget(row, saved);
    rowIndex = addMainDownloadsTableRow(row, checked);
    return true;
}

// At start-up a completed task whose file is gone comes back saying so. Its row is made with
// that state: a cell changed after its row is in the table tells every view of it again.
void MainWindow::showMissingTarget(MainDownloadsTableRowItems& row, const ApSavedTask* saved) const
{
    if (!saved || addedTaskState != StateCompleted)
        return;
    if (!(saved->checked ? saved->target.exists : QFileInfo::exists(row.savePath)))
        row.state = StateFileMissing;
}

void MainWindow::startReadingSavedTasks()
{
    // The rows' store object, kept for the window's life. The reader reads through one of its
    // own on the same file: while both live they share the file's contents (a new object made
    // once the other is gone would read the file again), and each keeps its own group.
    if (!m_taskStore)
        m_taskStore = std::make_unique<ApSettings>();
    const QString copies = initDoc.dataFolder + QStringLiteral("/downloads");
    // One processor stays with the window, which goes on being built meanwhile.
    const int threads = std::max(1, ApSavedTaskChecks::usableProcessors() - 1);
    try {
        m_savedTaskReader = std::make_unique<ApSavedTaskReader>(
            std::make_unique<ApSettings>(ApSettings::Access::ReadOnly), TasksGroup, copies, threads);
    } catch (const std::system_error&) {
        m_savedTaskReader.reset(); // no thread to spare: the pass reads them itself
    }
}

void MainWindow::loadDownloadTasks()
{
    // The records are read beside the window's construction (an unfinished task's whole record,
    // a completed one's row fields), and the rows are built here in their order as they come;
    // the disk's part of each (the private copies decoded, the targets looked up) is done by the
    // reader's workers meanwhile.
    std::unique_ptr<ApSavedTaskReader> reader = std::exchange(m_savedTaskReader, nullptr);
    std::vector<ApSavedTask> readHere;
    if (!reader) {
        if (!m_taskStore)
            m_taskStore = std::make_unique<ApSettings>();
        readHere = ApSavedTaskChecks::readAll(*m_taskStore, TasksGroup, initDoc.dataFolder + QStringLiteral("/downloads"),
                                              ApSavedTaskChecks::usableProcessors());
    }
    const size_t count = reader ? reader->size() : readHere.size();
    ApStartupTrace::mark("window: saved tasks listed");
    QSettings& settings = *m_taskStore;
    settings.beginGroup(TasksGroup);
    m_loadingSavedTasks = true;
    m_rowIndex.reserve(m_rowIndex.size() + int(count));
    // The rows are made at once and filled in order (a row inserted alone tells every view of
    // the table of itself); those of refused tasks go at the end.
    QTableWidget* table = ui->maindownloads_tableWidget;
    m_loadedRowsEnd = table->rowCount();
    table->setRowCount(m_loadedRowsEnd + int(count));
    // The accepted tasks that run, for the supervisor once the window is shown (below).
    QVector<ScheduledOperationSet> queued;
    for (size_t i = 0; i < count; ++i) {
        ApSavedTask& task = reader ? reader->checked(i) : readHere[i];
        const QString& key = task.key;
        settings.beginGroup(key);
        const auto taskType = TaskType(task.stored.taskType);
        int rowIndex = -1;
        QString refusal;
        const bool accepted = addNewDownloadTaskUiImpl(taskType, key, settings, rowIndex, &task, refusal);
        settings.endGroup();
        if (!accepted) {
            removeDownloadTaskSettings(settings, task);
            // On disk before its box holds the pass: a quit meanwhile must not bring it back.
            if (!refusal.isEmpty()) {
                settings.sync();
                ApInfoDialog::showInfoDialog(this, refusal, 1);
            }
            continue;
        }
        if (addedTaskState == StateCompleted)
            continue;
        // The whole record, as admission left it in the store.
        ScheduledOperationSet add;
        add.operation = AddTaskOperation;
        add.taskKey = key;
        add.record = std::move(task.stored);
        queued.append(add);
        if (manager && !manager->sessionLoaded)
            manager->loadSession();
    }
    settings.endGroup();
    table->setRowCount(m_loadedRowsEnd);
    m_loadingSavedTasks = false;
    ApStartupTrace::mark("window: rows built");
    reader.reset(); // its workers are done: every task was checked
    ui->maindownloads_tableWidget->scrollToBottom();
    // Handed over from the event loop, once the window is shown: the supervisor's work on them
    // would compete with the pass for the store, and a task's start may fork the companion
    // program from this large process, after which every page the window's first steps write
    // faults once more. The call runs as soon as the event loop starts.
    m_savedTasksToHandOver = queued;
    if (!queued.isEmpty())
        QMetaObject::invokeMethod(this, &MainWindow::handOverSavedTasks, Qt::QueuedConnection);
}

void MainWindow::handOverSavedTasks()
{
    const QVector<ScheduledOperationSet> tasks = std::exchange(m_savedTasksToHandOver, {});
    if (!policingThread)
        return;
    for (const ScheduledOperationSet& add : tasks)
        policingThread->addOperation(add);
}

bool MainWindow::privateTorrentExists(const QString& taskKey) const
{
    return QFileInfo::exists(ApTaskRecord::privateTorrentPath(initDoc.dataFolder, taskKey));
}

void MainWindow::removeDownloadTaskSettings(const QString& taskKey)
{
    ApTaskRecord::removeTaskRecord(initDoc.dataFolder, taskKey);
}

// The start-up pass's removal of a refused record, through the pass's own store object.
void MainWindow::removeDownloadTaskSettings(QSettings& tasksGroup, const ApSavedTask& task)
{
    const QString& taskKey = task.key;
    // A key is one group name; anything that would reach beyond its group is left alone.
    if (taskKey.isEmpty() || taskKey.contains(QLatin1Char('/')) || taskKey.contains(QLatin1Char('\\')))
        return;
    tasksGroup.remove(taskKey);
    QFile::remove(ApTaskRecord::privateTorrentPath(initDoc.dataFolder, taskKey));
    QFile::remove(ApTaskRecord::resumeFilePath(initDoc.dataFolder, taskKey));
    // An HTTP/FTP task's part file is named after its key: it is this task's alone, never
    // another's or the user's, and with the record gone nothing would take it again. Where a
    // relative save path led depended on an earlier run, so no file is surely the task's.
    const QString& savePath = task.stored.savePathName;
    if (task.stored.taskType == StoredHttpFtp && QDir::isAbsolutePath(savePath)) {
        const QString part = ApTaskFile::ownPartFile(QDir::toNativeSeparators(savePath), taskKey);
        if (!part.isEmpty())
            QFile::remove(part);
    }
}
