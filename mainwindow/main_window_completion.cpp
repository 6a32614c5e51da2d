// A finished task's notice (sound, virus scan, pop-up) and the task's file on disk: open it,
// open its folder, export a torrent's private copy.
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "core/ap_program_start.h"
#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "core/ap_task_record.h"
#include "core/ap_utilities.h"
#include "mainwindow/ap_completion_sound.h"
#include "widgets/ap_completion_popup.h"
#include "widgets/infodialog/ap_info_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QTableWidget>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

// Announces a finished task and opens what it left on disk. A completion plays the sound, hands
// the path to the virus scanner if one is set up, and shows a pop-up if the window is not in use.
// The open actions take the save path from the table row and split by whether it still exists:
// openByKind picks the player, the default program or the folder, and openMissingPath falls back
// to a place nearby. Export copies the task's private torrent file, found through its key, to a
// path the user picks.
void MainWindow::notifyTaskCompletion(const QString& savePath, const QString& taskKey)
{
    if (!completionSound)
        completionSound = std::make_unique<ApEffectCompletionSound>();
    completionSound->play(initDoc.applicationFolder + QStringLiteral("/assets/avs/done.vrlau"));

    // Comes before the early return below, so the scan does not depend on the pop-up setting or on
    // the window being active.
    runVirusScanner(savePath);

    if (!userDoc.completionPopup || isMainWindowActive())
        return;
    // Stays empty if no row carries the key, for instance because the task was deleted in the
    // meantime.
    QString name;
    QTableWidget* table = ui->maindownloads_tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (rowTaskKey(row) == taskKey) {
            if (const QTableWidgetItem* item = table->item(row, TaskNameColumn))
                name = item->text();
            break;
        }
    }
    // One pop-up is made without a parent and reused; a later completion replaces what it shows.
    if (!completionPopup) {
        completionPopup = new ApCompletionPopup(nullptr);
        completionPopupCreated = true;
    }
    completionPopup->setInfo(savePath, &initDoc, taskKey, name);
    completionPopup->popup();
}

void MainWindow::runVirusScanner(const QString& savePath)
{
    namespace Keys = ApKeys::Config::VirusScan;
    ApSettings settings;
    settings.beginGroup(QLatin1String(Keys::Group));
    const QVariant flag = settings.value(QLatin1String(Keys::VirusScanFlag));
    bool isNumber = false;
    const int flagValue = flag.toInt(&isNumber);
    // Scanning is off unless the stored flag reads as the number 1: a missing value, 0, 2 or the
    // text "true" all end here.
    if (!flag.isValid() || !isNumber || flagValue != 1)
        return;
    const QString program = settings.value(QLatin1String(Keys::ProgramPath)).toString();
    const QString arguments = settings.value(QLatin1String(Keys::ProgramArgs)).toString();
    settings.endGroup();
    // The scanner is named by its own executable; nothing else is started, and never
    // through a shell, so neither the path nor the arguments can run anything more.
    if (!ApUtilities::isRunnableProgram(program))
        return;
    const QFileInfo info(program);
    // The finished path is the first argument, and the scanner runs with its own folder as working
    // directory.
    ApUtilities::startProgram(info.absoluteFilePath(), {savePath, arguments}, info.absolutePath());
}

void MainWindow::openByKind(const QString& path)
{
    const QFileInfo info(path);
    const int dot = info.fileName().lastIndexOf(QLatin1Char('.'));
    // Without the check for -1, mid(0) would return the whole name, and "README" would count as
    // its own suffix. "movie.mkv" gives "mkv", and "name." gives an empty suffix.
    const QString suffix = dot < 0 ? QString() : info.fileName().mid(dot + 1);
    // A file without a suffix is not opened itself; its folder is shown instead.
    if (info.isFile() && suffix.isEmpty()) {
        openFileOrFolderByDefault(info.absolutePath());
        return;
    }
    if (ApUtilities::isStreamMedia(suffix)) {
        ApUtilities::startProgram(ApUtilities::getPluginPathName(initDoc, PlayerPlugin),
                                  {QStringLiteral("/file"), path, QStringLiteral("0")}, initDoc.applicationFolder);
        return;
    }
    openFileOrFolderByDefault(path);
}

// With "/dl/a.iso" gone and no torrent name stored, this opens "/dl/"; with "Set" stored as the
// name, it opens "/dl/Set".
void MainWindow::openMissingPath(const QString& savePath, const QString& taskKey)
{
    const QFileInfo info(savePath);
    QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir())
        folder = savePath;
    QString name;
    // The same rule as isGroupName in the commands: the key has to name one group directly under
    // "DownloadTasks". Otherwise the name stays empty and the folder alone is opened.
    if (!taskKey.isEmpty() && !taskKey.contains(QLatin1Char('/')) && !taskKey.contains(QLatin1Char('\\'))) {
        ApSettings settings;
        name = settings.value(QStringLiteral("DownloadTasks/") + taskKey + QStringLiteral("/TorrentName")).toString();
    }
    openFileOrFolderByDefault(QFileInfo(folder).absoluteFilePath() + QLatin1Char('/') + name);
}

void MainWindow::on_actionOpen_Task_File_Maindownloadtable_triggered()
{
    const int row = firstSelectedRow();
    if (row >= 0)
        openByKind(rowSavePath(row));
}

void MainWindow::on_maindownloads_tableWidget_itemDoubleClicked(QTableWidgetItem* item)
{
    if (!item)
        return;
    // Goes by the row that was double-clicked, not by the selection.
    const QString savePath = rowSavePath(item->row());
    if (QFileInfo::exists(savePath))
        openByKind(savePath);
    else
        openMissingPath(savePath, rowTaskKey(item->row()));
}

void MainWindow::on_actionOpen_Task_File_Folder_Maindownloadtable_triggered()
{
    const int row = firstSelectedRow();
    if (row < 0)
        return;
    const QString savePath = rowSavePath(row);
    const QFileInfo info(savePath);
    // Checked first, because for a missing path isDir() and isFile() are both false and nothing
    // would open.
    if (!info.exists()) {
        openMissingPath(savePath, rowTaskKey(row));
        return;
    }
    if (info.isDir())
        openFileOrFolderByDefault(info.absoluteFilePath());
    else if (info.isFile())
        openFileOrFolderByDefault(info.absolutePath());
}

void MainWindow::on_actionExport_Torrent_triggered()
{
    const int row = firstSelectedRow();
    if (row < 0 || rowTypeText(row) != QLatin1String("BT"))
        return;
    const QString key = rowTaskKey(row);
    const QString source = ApTaskRecord::privateTorrentPath(initDoc.dataFolder, key);
    // Catches a task without a key as well as one whose private copy is gone, before the user is
    // asked for a target.
    if (key.isEmpty() || !QFileInfo(source).isFile()) {
        ApInfoDialog::showInfoDialog(this, tr("This task is corrupted. Torrent cannot be exported."), 1);
        return;
    }
    const QString target = QFileDialog::getSaveFileName(this, tr("Save as"), ApUtilities::getDefaultVorlaPath(),
                                                        tr("Torrent (*.torrent);;All Files (*)"));
    if (target.isEmpty())
        return;
    // The dialog has already asked before replacing a file, so a confirmed target is
    // written in full or left as it was, and a failure is said.
    QFile in(source);
    QSaveFile out(target);
    // The order matters: if the source cannot be read, the target is never opened.
    bool written = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly);
    if (written) {
        const QByteArray bytes = in.readAll();
        // After a short write commit() is not reached, and QSaveFile then discards its temporary
        // file: 30000 of 40000 bytes written leaves an existing target unchanged.
        written = out.write(bytes) == bytes.size() && out.commit();
    }
    if (!written)
        ApInfoDialog::showInfoDialog(this, tr("The torrent could not be exported."), 1);
}
