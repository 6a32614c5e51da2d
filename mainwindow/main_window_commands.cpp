// Commands on tasks: start, pause and stop (selected or all rows), deletion with or without
// the downloaded data, queue moves, recheck, reannounce, the properties view and the task
// table's context menu. Each command changes what the window owns at once (row, "State",
// record, private files) and hands the engine side to the supervisor as one operation.
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "core/ap_file_identity.h"
#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "core/ap_task_commands.h"
#include "core/ap_task_record.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_torrent_data.h"
#include "widgets/infodialog/ap_info_dialog.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTableWidget>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace {

// Turns menu and schedule actions into changes of table rows and stored records, followed by one
// operation set for the supervisor. The table is the source of truth here: hidden data in a row's
// cells gives its save path, task key and state. Start, pause and stop meet in applyStateCommand,
// which drops rows whose state does not fit, while deletion has its own path through deleteHandler
// and queue moves change nothing locally. Save paths name the tasks in each set handed to
// queueOperation. Rows must be read before the selection is cleared or rows are removed, since
// both would lose them.
struct StateCommand
{
    // Rows in a state not listed are skipped without notice. StateCompleted and StateLoading stand
    // in none of the three lists, so no state command touches such rows.
    QVector<int> accepted;
    // Goes both into the status cell and into the stored "State", so the two agree after a
    // command.
    int newState;
    bool resetsCells; // rates, sources, queue and time left go back to their idle texts
    int operation;
};

// An operation other than start or pause falls into the default branch and is carried out as a
// stop, also towards the supervisor, because the returned operation is the one that gets queued.
StateCommand stateCommand(int operation)
{
    switch (operation) {
    case StartTasksOperation:
        // Start leads to StateDownloading whatever the task did before: a seeding task that was
        // paused shows as downloading again until something else updates the row.
        return {{StatePaused, StateStopped, StateFailed}, StateDownloading, false, StartTasksOperation};
    case PauseTasksOperation:
        return {{StateDownloading, StateSeeding, StateChecking}, StatePaused, true, PauseTasksOperation};
    default:
        // Stop takes paused tasks as well, whereas pause does not take stopped ones: a task can go
        // from paused to stopped, but not straight back.
        return {{StateDownloading, StatePaused, StateSeeding, StateChecking}, StateStopped, true, StopTasksOperation};
    }
}

bool isHttpFtpType(const QString& typeText)
{
    return typeText == QLatin1String("HTTPS") || typeText == QLatin1String("HTTP") || typeText == QLatin1String("FTP");
}

// A task key names exactly one group under "DownloadTasks".
bool isGroupName(const QString& key)
{
    // QSettings::remove() with an empty key clears the whole current group, which would be every
    // task's record. A slash would reach into a subgroup, and QSettings treats a backslash like a
    // slash.
    return !key.isEmpty() && !key.contains(QLatin1Char('/')) && !key.contains(QLatin1Char('\\'));
}

} // namespace

// A selected range can span rows that the filter hides, so each row is checked by itself. With
// rows 2 to 5 selected and row 3 hidden, the result is 2, 4, 5.
QList<int> MainWindow::selectedVisibleRows() const
{
    QList<int> rows;
    const QTableWidget* table = ui->maindownloads_tableWidget;
    for (const QTableWidgetSelectionRange& range : table->selectedRanges()) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
            if (!table->isRowHidden(row))
                rows << row;
        }
    }
    return rows;
}

// The row comes from the first item the selection reports, which need not be the topmost one.
// Callers take -1 to mean that nothing is selected.
int MainWindow::firstSelectedRow() const
{
    const QList<QTableWidgetItem*> items = ui->maindownloads_tableWidget->selectedItems();
    return items.isEmpty() ? -1 : items.first()->row();
}

// The full path is kept as user data on the name cell, apart from the text shown there. A missing
// cell gives an empty string.
QString MainWindow::rowSavePath(int row) const
{
    const QTableWidgetItem* item = ui->maindownloads_tableWidget->item(row, TaskNameColumn);
    return item ? item->data(Qt::UserRole).toString() : QString();
}

// The key shares the type cell: its text is the type, its user data the key. An empty result fails
// isGroupName, so the record stays untouched.
QString MainWindow::rowTaskKey(int row) const
{
    const QTableWidgetItem* item = ui->maindownloads_tableWidget->item(row, TypeColumn);
    return item ? item->data(Qt::UserRole).toString() : QString();
}

QString MainWindow::rowTypeText(int row) const
{
    const QTableWidgetItem* item = ui->maindownloads_tableWidget->item(row, TypeColumn);
    return item ? item->text() : QString();
}

int MainWindow::rowState(int row) const
{
    const QTableWidgetItem* item = ui->maindownloads_tableWidget->item(row, StatusColumn);
    // A row without a status cell counts as loading, which keeps start, pause and stop away from
    // it but still lets it be deleted.
    return item ? item->data(Qt::UserRole).toInt() : StateLoading;
}

// On false the three output strings keep whatever the caller had in them.
bool MainWindow::selectedTaskRow(QString& savePath, QString& typeText, QString& taskKey) const
{
    const int row = firstSelectedRow();
    if (row < 0)
        return false;
    savePath = rowSavePath(row);
    typeText = rowTypeText(row);
    taskKey = rowTaskKey(row);
    return true;
}

void MainWindow::queueOperation(const ScheduledOperationSet& operation)
{
    // Until startSupervisor has created the thread, the operation is dropped, while the row and
    // record changes already made by the caller stay.
    if (policingThread)
        policingThread->addOperation(operation);
}

void MainWindow::runStateCommand(int operation)
{
    QTableWidget* table = ui->maindownloads_tableWidget;
    // Without a selection the detail page below the table is left as it is.
    if (table->selectedRanges().isEmpty())
        return;
    // The rows are collected before clearSelection(), which would leave none to find.
    applyStateCommand(operation, selectedVisibleRows());
    table->clearSelection();
    showDefaultBottomStackedPage();
}

void MainWindow::runStateCommandOnAllTasks(int operation)
{
    QList<int> rows;
    for (int row = 0; row < ui->maindownloads_tableWidget->rowCount(); ++row)
        rows << row;
    applyStateCommand(operation, rows);
}

// Works on row numbers, so the rows must not move while it runs; the callers pass either the
// visible selection or every row. The set is queued even if no row was accepted, then with an
// empty path list.
void MainWindow::applyStateCommand(int operation, const QList<int>& rows)
{
    QTableWidget* table = ui->maindownloads_tableWidget;
    const StateCommand command = stateCommand(operation);
    ScheduledOperationSet set;
    set.operation = command.operation;
    {
        ApSettings settings;
        settings.beginGroup(QLatin1String(ApKeys::Task::Group));
        for (int row : rows) {
            // Start on three rows that are completed, paused and downloading acts on the paused
            // one alone; pause on the same rows acts on the downloading one alone.
            if (!command.accepted.contains(rowState(row)))
                continue;
            set.taskPaths << rowSavePath(row);
            if (QTableWidgetItem* status = table->item(row, StatusColumn))
                setStatusCell(status, command.newState, true);
            if (command.resetsCells) {
                // Cells that do not exist are passed over, so a partly filled row does no harm
                // here.
                const auto setText = [table, row](int column, const QString& text) {
                    if (QTableWidgetItem* item = table->item(row, column))
                        item->setText(text);
                };
                setText(DownloadRateColumn, QStringLiteral("0 B/s"));
                setText(UploadRateColumn, QStringLiteral("0 B/s"));
                setText(SourcesColumn, QStringLiteral("0/0"));
                setText(QueueColumn, QStringLiteral("-"));
                setText(TimeLeftColumn, QStringLiteral("-"));
            }
            const QString key = rowTaskKey(row);
            // Counted as a command, so a statistics pass already under way does not undo it.
            if (isGroupName(key)) {
                // The set has room for one mark, so with several rows it ends up with that of the
                // last row whose key is usable.
                set.commandMark = ApTaskCommands::command(key, [&] {
                    settings.setValue(key + QStringLiteral("/State"), command.newState);
                    // A failure's reason belongs to the run that failed.
                    if (command.operation == StartTasksOperation) {
                        settings.remove(key + QLatin1Char('/') + QLatin1String(ApKeys::Task::FailureReason));
                        settings.remove(key + QLatin1Char('/') + QLatin1String(ApKeys::Task::FailurePath));
                    }
                });
            }
        }
        settings.endGroup();
    }
    // Queued once, after the loop and after the settings object is gone, so the rows and records
    // are already changed when the supervisor gets the whole batch.
    queueOperation(set);
}

void MainWindow::on_actionStart_triggered()
{
    runStateCommand(StartTasksOperation);
}

void MainWindow::on_actionPause_triggered()
{
    runStateCommand(PauseTasksOperation);
}

void MainWindow::on_actionStop_triggered()
{
    runStateCommand(StopTasksOperation);
}

// Selecting everything replaces the user's selection, and the command then runs through
// selectedVisibleRows, so rows hidden by the filter keep their state. The pause and stop variants
// do the same.
void MainWindow::on_actionStart_All_triggered()
{
    ui->maindownloads_tableWidget->selectAll();
    on_actionStart_triggered();
}

void MainWindow::on_actionPause_All_triggered()
{
    ui->maindownloads_tableWidget->selectAll();
    on_actionPause_triggered();
}

void MainWindow::on_actionStop_All_triggered()
{
    ui->maindownloads_tableWidget->selectAll();
    on_actionStop_triggered();
}

// The schedule's actions reach every task, also those the filter hides, and leave the user's
// selection alone: nobody is at the window to see it replaced.
void MainWindow::startAllTasks()
{
    runStateCommandOnAllTasks(StartTasksOperation);
}

void MainWindow::pauseAllTasks()
{
    runStateCommandOnAllTasks(PauseTasksOperation);
}

void MainWindow::stopAllTasks()
{
    runStateCommandOnAllTasks(StopTasksOperation);
}

// Serves the queue moves as well as recheck and reannounce. It acts on one torrent, even when
// several rows are selected, and leaves the row, the record and the selection as they are.
void MainWindow::runQueueCommand(int operation)
{
    const int row = firstSelectedRow();
    if (row < 0 || rowTypeText(row) != QLatin1String("BT"))
        return;
    ScheduledOperationSet set;
    set.operation = operation;
    set.taskPaths << rowSavePath(row);
    queueOperation(set);
}

void MainWindow::on_actionMove_To_Top_Of_Queue_triggered()
{
    runQueueCommand(MoveToTopOfQueueOperation);
}

void MainWindow::on_actionMove_Up_Queue_triggered()
{
    runQueueCommand(MoveUpQueueOperation);
}

void MainWindow::on_actionMove_Down_Queue_triggered()
{
    runQueueCommand(MoveDownQueueOperation);
}

void MainWindow::on_actionMove_To_Bottom_Of_Queue_triggered()
{
    runQueueCommand(MoveToBottomOfQueueOperation);
}

void MainWindow::on_actionRecheck_Torrent_Files_triggered()
{
    runQueueCommand(RecheckTorrentFilesOperation);
}

void MainWindow::on_actionReannounce_to_Tracker_triggered()
{
    runQueueCommand(ReannounceOperation);
}

void MainWindow::on_actionDelete_triggered()
{
    deleteHandler(false);
}

void MainWindow::on_actionDelete_Task_Files_triggered()
{
    deleteHandler(true);
}

// Expects tasksGroup to stand at the tasks' group and taskKey to have passed isGroupName; it
// leaves the group as it found it. The record must still exist, because it alone tells which files
// belong to the task.
void MainWindow::removeCompletedTaskData(QSettings& tasksGroup, const QString& typeText, const QString& savePath,
                                         const QString& taskKey)
{
    tasksGroup.beginGroup(taskKey);
    const ApTaskRecord::StoredTask stored = ApTaskRecord::readStoredTask(tasksGroup);
    tasksGroup.endGroup();
    if (isHttpFtpType(typeText)) {
        // Only the very file the download left: not one moved or copied there since, not a
        // folder or a link, nothing a record without the file's identity can vouch for.
        if (ApFileIdentity::fromText(stored.fileIdentity).standsAt(savePath))
            QFile::remove(savePath);
        return;
    }
    // Only the files the torrent lists go (a folder named like it may hold the user's own
    // files), which only a torrent-file record names for sure.
    if (stored.taskType != StoredTorrentFile)
        return;
    const QString torrentFile = stored.torrentInput;
    QList<int> ignored;
    for (const QString& index : stored.ignoredFiles)
        ignored << index.toInt();
    const QHash<int, QString> newNames = ApTorrentData::parseNewNames(stored.newSaveFileNames);
    // Cleaning strips a trailing slash, without which fileName() would be empty: "/dl/Set/"
    // becomes "/dl/Set", giving the folder "/dl" and the name "Set".
    const QFileInfo saved(QDir::cleanPath(QDir::fromNativeSeparators(savePath)));
    ApTorrentData::removeFiles(saved.absolutePath(),
                               ApTorrentData::ownFiles(torrentFile, newNames, ignored, saved.fileName()));
}

void MainWindow::deleteHandler(bool deleteFiles)
{
    QTableWidget* table = ui->maindownloads_tableWidget;
    if (table->selectedRanges().isEmpty())
        return;
    // Only a result of 0 lets the deletion go on. Removing just the task asks nothing.
    if (deleteFiles && ApInfoDialog::showInfoDialog(this, tr("Delete both task and files? Press OK to confirm."), 2) != 0)
        return;
    ScheduledOperationSet set;
    set.operation = DeleteTasksOperation;
    set.deleteFiles = deleteFiles;
    {
        ApSettings settings;
        settings.beginGroup(QLatin1String(ApKeys::Task::Group));
        // Every state, "Loading" too: a torrent that never gets its metadata stays there.
        for (int row : selectedVisibleRows()) {
            // All four values are read up front, as the record and files behind them are removed
            // further down.
            const int state = rowState(row);
            const QString typeText = rowTypeText(row);
            const QString key = rowTaskKey(row);
            const QString savePath = rowSavePath(row);
            const bool keyUsable = isGroupName(key);
            // The data first: a torrent's file list is read from its private copy.
            if (deleteFiles && state == StateCompleted && keyUsable)
                removeCompletedTaskData(settings, typeText, savePath, key);
            // The key is part of what locates these two files, so an unusable one must not get
            // this far.
            if (typeText == QLatin1String("BT") && keyUsable) {
                QFile::remove(ApTaskRecord::privateTorrentPath(initDoc.dataFolder, key));
                QFile::remove(ApTaskRecord::resumeFilePath(initDoc.dataFolder, key));
            }
            // The record goes last, because removeCompletedTaskData still reads it above.
            if (keyUsable)
                set.commandMark = ApTaskCommands::command(key, [&] { settings.remove(key); });
            // Added even when the key is unusable, so the row and the engine's task still go while
            // the stored records stay untouched.
            set.taskPaths << savePath;
        }
        settings.endGroup();
    }
    // Must be worked out before the rows are removed. With five rows, two of them hidden,
    // selecting all gives three paths, and 3 == 5 is false.
    set.allTasks = set.taskPaths.size() == table->rowCount();
    // Each removal shifts the rows below it, so the row is looked up again by its path instead of
    // reusing the numbers from the loop above.
    for (const QString& path : qAsConst(set.taskPaths))
        removeTaskRow(rowOfSavePath(path));
    queueOperation(set);
    table->clearSelection();
    showDefaultBottomStackedPage();
}

void MainWindow::on_actionDownload_Task_Properties_triggered()
{
    const int row = firstSelectedRow();
    if (row < 0)
        return;
    const QString typeText = rowTypeText(row);
    const QString key = rowTaskKey(row);
    if (typeText == QLatin1String("BT")) {
        // Stays -1 for an unusable key, and then no dialog opens. The same holds for a torrent
        // task whose record is not of the torrent-file type.
        int storedType = -1;
        if (isGroupName(key)) {
            ApSettings settings;
            settings.beginGroup(QLatin1String(ApKeys::Task::Group) + QLatin1Char('/') + key);
            storedType = ApTaskRecord::storedTaskType(settings);
        }
        if (storedType == StoredTorrentFile)
            newTaskDialog().showProperties(BtPropertiesTask, key);
    } else if (isHttpFtpType(typeText)) {
        newTaskDialog().showProperties(HttpFtpTask, key);
    }
}

// The first selected row decides what is offered, while start, pause, stop and delete still act on
// the whole selection and sort it by state themselves. The actions belong to the form; adding them
// does not hand them to the menu, so they outlive it.
void MainWindow::on_maindownloads_tableWidget_customContextMenuRequested(const QPoint&)
{
    QMenu menu(ui->maindownloads_tableWidget);
    const int row = firstSelectedRow();
    if (row < 0) {
        menu.addAction(ui->actionOpen_Torrent_File_menu);
        menu.addSeparator();
        menu.addAction(ui->actionHttp_Ftp);
        menu.exec(QCursor::pos());
        return;
    }
    const QString typeText = rowTypeText(row);
    const int state = rowState(row);
    const bool bt = typeText == QLatin1String("BT");
    // False for a folder and for a path that is not on disk yet, so opening directly is offered
    // for single files that exist.
    if (QFileInfo(rowSavePath(row)).isFile())
        menu.addAction(ui->actionOpen_Task_File_Maindownloadtable);
    menu.addAction(ui->actionOpen_Task_File_Folder_Maindownloadtable);
    if (bt)
        menu.addAction(ui->actionExport_Torrent);
    menu.addSeparator();
    menu.addAction(ui->actionShow_Search_Page);
    menu.addSeparator();
    menu.addAction(ui->actionConvert_Media);
    menu.addAction(ui->actionVerify_Hash);
    menu.addSeparator();
    if (state != StateCompleted)
        menu.addAction(ui->actionStart);
    // A failed task can be started but not paused or stopped, in line with the lists in
    // stateCommand.
    if (state != StateCompleted && state != StateFailed) {
        menu.addAction(ui->actionPause);
        menu.addAction(ui->actionStop);
    }
    menu.addAction(ui->actionDelete);
    menu.addAction(ui->actionDelete_Task_Files);
    menu.addSeparator();
    if (state != StateCompleted && bt) {
        menu.addAction(ui->actionMove_To_Top_Of_Queue);
        menu.addAction(ui->actionMove_Up_Queue);
        menu.addAction(ui->actionMove_Down_Queue);
        menu.addAction(ui->actionMove_To_Bottom_Of_Queue);
        menu.addSeparator();
        QMenu* advanced = menu.addMenu(tr("Advanced..."));
        advanced->addAction(ui->actionRecheck_Torrent_Files);
        advanced->addAction(ui->actionReannounce_to_Tracker);
    }
    ui->actionDownload_Task_Properties->setEnabled(true);
    menu.addAction(ui->actionDownload_Task_Properties);
    menu.exec(QCursor::pos());
}
