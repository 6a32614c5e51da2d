// Task admission: a written task record is checked, refused with a message or turned into a
// row; at start-up every stored record is admitted again and handed to the supervisor.
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "core/ap_task_record.h"
#include "core/ap_utilities.h"
#include "dialogs/newtask/ap_torrent_loader.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_vrl_manager.h"
#include "mainwindow/ap_saved_task_checks.h"
#include "mainwindow/intake/ap_intake_rules.h"
#include "widgets/infodialog/ap_info_dialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTableWidget>
#include <QThread>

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

QString creationTime(QSettings& settings, const ApTaskRecord::StoredTask& stored)
{
    if (!stored.creationTimeStored || stored.creationTime == QLatin1String("-1")) {
        const QString now = QDateTime::currentDateTime().toString(Qt::TextDate);
        settings.setValue(QLatin1String(TK::CreationTime), now);
        return now;
    }
    return stored.creationTime;
}

} // namespace

bool MainWindow::addNewDownloadTaskUi(const QString& taskKey)
{
    int rowIndex = -1;
    bool accepted = false;
    {
        ApSettings settings;
        settings.beginGroup(TasksGroup);
        settings.beginGroup(taskKey);
        const auto taskType = TaskType(ApTaskRecord::storedTaskType(settings));
        accepted = addNewDownloadTaskUiImpl(taskType, taskKey, settings, rowIndex, nullptr);
        settings.endGroup();
        settings.endGroup();
    }
    // Every task but a completed one needs the session soon, even a refused one.
    if (addedTaskState != StateCompleted && manager && !manager->sessionLoaded)
        manager->loadSession();
    return accepted;
}

bool MainWindow::addNewDownloadTaskUiImpl(TaskType taskType, const QString& taskKey, QSettings& settings,
                                          int& rowIndex, const ApSavedTask* saved)
{
    const bool loadingSavedTasks = saved != nullptr;
    // What the pass's workers found holds only for a task they finished.
    const ApSavedTask* checked = saved && saved->checked ? saved : nullptr;
    const auto refuse = [this](const char* text) {
        ApInfoDialog::showInfoDialog(this, tr(text), 1);
        return false;
    };
    const char* sameTorrent = QT_TRANSLATE_NOOP("MainWindow", "The same Torrent already exists. Please choose another one.");

    ApTaskRecord::StoredTask read;
    if (!saved)
        read = ApTaskRecord::readRowFields(settings);
    const ApTaskRecord::StoredTask& stored = saved ? saved->stored : read;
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

    if (taskType == HttpFtpTask) {
        row.savePath = QDir::toNativeSeparators(stored.savePathName);
        if (containsDuplicateRow(row.savePath))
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
            if (!privateTorrentExists(taskKey))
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
        if (containsDuplicateRow(row.savePath))
            return refuse(QT_TRANSLATE_NOOP("MainWindow",
                                             "A task with the same path already exists. This task cannot be added."));
        addedTaskState = stored.state;
        row.state = ApIntakeRules::btRowState(stored.state, loadingSavedTasks);
        if (row.state != stored.state && loadingSavedTasks)
            settings.setValue(QLatin1String(TK::State), int(StatePaused));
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
        rowIndex = addMainDownloadsTableRow(row, checked);
        m_torrentRows.insert(hashKey, row.savePath);
        m_rowTorrents.insert(row.savePath, hashKey);
        return true;
    } else {
        return false;
    }

    row.creationTime = creationTime(settings, stored);
    rowIndex = addMainDownloadsTableRow(row, checked);
    return true;
}

void MainWindow::loadDownloadTasks()
{
    // One store object for the whole pass (each object of its own would re-read the file),
    // kept for the window's life.
    if (!m_taskStore)
        m_taskStore = std::make_unique<ApSettings>();
    QSettings& settings = *m_taskStore;
    settings.beginGroup(TasksGroup);
    const QStringList keys = settings.childGroups();
    m_loadingSavedTasks = true;
    // One listing of the private copies instead of a look-up per torrent task.
    const QStringList copies = QDir(initDoc.dataFolder + QStringLiteral("/downloads"))
                                   .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    m_loadingCopies = QSet<QString>(copies.begin(), copies.end());
    m_rowIndex.reserve(m_rowIndex.size() + keys.size());
    // Every record's row fields first; then the disk's part of all of them (the private copies
    // decoded, the targets looked up) on worker threads; then the rows, in the records' order.
    std::vector<ApSavedTask> saved(size_t(keys.size()));
    for (int i = 0; i < keys.size(); ++i) {
        ApSavedTask& task = saved[size_t(i)];
        task.key = keys.at(i);
        settings.beginGroup(task.key);
        task.stored = ApTaskRecord::readRowFields(settings);
        settings.endGroup();
        task.copyListed = task.stored.taskType == TorrentFileTask && privateTorrentExists(task.key);
    }
    ApSavedTaskChecks::run(saved, QThread::idealThreadCount());
    // The accepted tasks that run, for the supervisor once the window is shown (below).
    QStringList queued;
    for (const ApSavedTask& task : saved) {
        const QString& key = task.key;
        settings.beginGroup(key);
        const auto taskType = TaskType(task.stored.taskType);
        int rowIndex = -1;
        const bool accepted = addNewDownloadTaskUiImpl(taskType, key, settings, rowIndex, &task);
        if (!accepted) {
            settings.endGroup();
            removeDownloadTaskSettings(settings, key);
            continue;
        }
        if (addedTaskState == StateCompleted) {
            const QTableWidgetItem* name = ui->maindownloads_tableWidget->item(rowIndex, TaskNameColumn);
            const QString target = name ? name->data(Qt::UserRole).toString() : QString();
            settings.endGroup();
            if (!(task.checked ? task.target.exists : QFileInfo::exists(target))) {
                if (QTableWidgetItem* status = ui->maindownloads_tableWidget->item(rowIndex, StatusColumn))
                    setStatusCell(status, StateFileMissing, true);
            }
            continue;
        }
        settings.endGroup();
        if (manager && !manager->sessionLoaded)
            manager->loadSession();
        queued.append(key);
    }
    settings.endGroup();
    m_loadingSavedTasks = false;
    m_loadingCopies.clear();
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
    const QStringList keys = std::exchange(m_savedTasksToHandOver, QStringList());
    if (!policingThread)
        return;
    for (const QString& key : keys) {
        ScheduledOperationSet add;
        add.operation = AddTaskOperation;
        add.taskKey = key;
        policingThread->addOperation(add);
    }
}

bool MainWindow::privateTorrentExists(const QString& taskKey) const
{
    if (m_loadingSavedTasks)
        return m_loadingCopies.contains(taskKey + QStringLiteral(".vrlbt"));
    return QFileInfo::exists(ApTaskRecord::privateTorrentPath(initDoc.dataFolder, taskKey));
}

void MainWindow::removeDownloadTaskSettings(const QString& taskKey)
{
    ApTaskRecord::removeTaskRecord(initDoc.dataFolder, taskKey);
}

// The start-up pass's removal, through the pass's own store object.
void MainWindow::removeDownloadTaskSettings(QSettings& tasksGroup, const QString& taskKey)
{
    // A key is one group name; anything that would reach beyond its group is left alone.
    if (taskKey.isEmpty() || taskKey.contains(QLatin1Char('/')) || taskKey.contains(QLatin1Char('\\')))
        return;
    tasksGroup.remove(taskKey);
    QFile::remove(ApTaskRecord::privateTorrentPath(initDoc.dataFolder, taskKey));
    QFile::remove(ApTaskRecord::resumeFilePath(initDoc.dataFolder, taskKey));
}
