// The plug-in programs, the download folder and other folders, the vendor's help and web
// pages, the update check, the About box and the live status. Everything starts at once
// and never waits for a started program.
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "core/ap_program_start.h"
#include "core/ap_settings.h"
#include "core/ap_utilities.h"
#include "engine/ap_policing_thread.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTableWidget>
#include <QUrl>


void MainWindow::startPlugin(const QString& program, const QStringList& arguments)
{
    // A program path and its arguments, never a shell line; a program that is not there is
    // not started, and only the log says so.
    ApUtilities::startProgram(program, arguments, initDoc.applicationFolder);
}

void MainWindow::openServerPage(const QString& path)
{
    QDesktopServices::openUrl(QUrl(initDoc.serverBaseUrl + path, QUrl::TolerantMode));
}

QString MainWindow::savePathOfRow(int row) const
{
    const QTableWidgetItem* item = ui->maindownloads_tableWidget->item(row, 1);
    return item ? item->data(Qt::UserRole).toString() : QString();
}

QString MainWindow::firstSelectedSavePath() const
{
    const QList<QTableWidgetItem*> selected = ui->maindownloads_tableWidget->selectedItems();
    return selected.isEmpty() ? QString() : savePathOfRow(selected.first()->row());
}

void MainWindow::on_actionWeb_Image_Download_triggered()
{
    startPlugin(ApUtilities::getPluginPathName(initDoc, ApGlobals::Ui::ImageGrabberPlugin), QStringList());
}

void MainWindow::downloadwebimagesLink_clicked()
{
    on_actionWeb_Image_Download_triggered();
}

void MainWindow::on_actionPlay_Media_triggered()
{
    const QString player = ApUtilities::getPluginPathName(initDoc, ApGlobals::Ui::PlayerPlugin);
    if (ui->maindownloads_tableWidget->selectedItems().isEmpty()) {
        startPlugin(player, QStringList());
        return;
    }
    const QString path = firstSelectedSavePath();
    if (ApUtilities::isStreamMedia(QFileInfo(path).suffix()))
        startPlugin(player, {QStringLiteral("/file"), path, QStringLiteral("0")});
    else
        startPlugin(player, QStringList());
}

void MainWindow::playflvLink_clicked()
{
    on_actionPlay_Media_triggered();
}

void MainWindow::on_actionVerify_Hash_triggered()
{
    const QString verifier = ApUtilities::getPluginPathName(initDoc, ApGlobals::Ui::ChecksumPlugin);
    if (ui->maindownloads_tableWidget->selectedItems().isEmpty()) {
        startPlugin(verifier, QStringList());
        return;
    }
    const QString path = firstSelectedSavePath();
    // A folder (a multi-file torrent) or a file not there yet is left for the user to pick.
    if (QFileInfo(path).isFile())
        startPlugin(verifier, {QStringLiteral("/file"), path});
    else
        startPlugin(verifier, QStringList());
}

void MainWindow::hashverifierLink_clicked()
{
    on_actionVerify_Hash_triggered();
}

void MainWindow::on_actionConvert_Media_triggered()
{
    const QString converter = ApUtilities::getPluginPathName(initDoc, ApGlobals::Ui::ConverterPlugin);
    // Only an existing executable counts as installed: a configured path naming anything else
    // is offered for download like a missing one.
    const QFileInfo info(converter);
    if (!info.isFile() || !info.isExecutable()) {
        const int answer = showInfoDialog(
            tr("Recaster NOT found on your machine. Do you want to download and install it?"), 2);
        if (answer == 0)
            openServerPage(QStringLiteral("/products/recast.html"));
        return;
    }
    const QList<QTableWidgetSelectionRange> ranges = ui->maindownloads_tableWidget->selectedRanges();
    if (ranges.isEmpty()) {
        startPlugin(converter, QStringList());
        return;
    }
    QString paths;
    for (const QTableWidgetSelectionRange& range : ranges) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
            if (ui->maindownloads_tableWidget->isRowHidden(row))
                continue; // not shown by the current task filter
            paths += savePathOfRow(row) + QLatin1Char(':');
        }
    }
    startPlugin(converter, {QStringLiteral("/files"), paths});
}

void MainWindow::convertmediaLink_clicked()
{
    on_actionConvert_Media_triggered();
}

void MainWindow::on_actionDownload_Folder_triggered()
{
    QString folder;
    {
        ApSettings settings;
        const QString key = QStringLiteral("Config/General/DownloadedTo");
        folder = settings.contains(key) ? settings.value(key).toString() : ApUtilities::getDefaultDownloadPath();
    }
    if (!QFile::exists(folder))
        QDir().mkpath(folder); // a failure is not reported; the opener is asked anyway
    ApUtilities::openFileOrFolderByDefault(folder);
}

void MainWindow::on_actionDownload_Folder_quickmenu_triggered()
{
    on_actionDownload_Folder_triggered();
}

void MainWindow::on_actionHomeFolder_triggered()
{
    ApUtilities::openFileOrFolderByDefault(QDir::homePath());
}

void MainWindow::on_actionRootFolder_triggered()
{
    ApUtilities::openFileOrFolderByDefault(QDir::rootPath());
}

void MainWindow::on_actionMyDocumentsFolder_triggered()
{
    ApUtilities::openFileOrFolderByDefault(ApUtilities::getMyDocumentsPath());
}

void MainWindow::on_actionDesktopFolder_triggered()
{
    ApUtilities::openFileOrFolderByDefault(ApUtilities::getDesktopPath());
}

void MainWindow::on_actionMyRecentDocumentsFolder_triggered()
{
    ApUtilities::openFileOrFolderByDefault(ApUtilities::getMyRecentDocumentsPath());
}

void MainWindow::on_actionCheck_Updates_triggered()
{
    // Enabled again when the supervisor hands over the result. Without one (no updater, no
    // shared memory) it stays disabled; the menu copy is never disabled and can ask again.
    ui->actionCheck_Updates->setEnabled(false);
    if (policingThread)
        policingThread->resetUpdater(ApGlobals::Ui::ManualCheckNotify);
}

void MainWindow::on_actionCheck_Updates_menu_triggered()
{
    on_actionCheck_Updates_triggered();
}

void MainWindow::on_actionAbout_Vorla_triggered()
{
    auto* box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(tr("About Vorla"));
    box->setTextFormat(Qt::PlainText);
    box->setText(initDoc.displayName + QLatin1Char(' ') + initDoc.versionText);
    box->setInformativeText(tr("A download manager for HTTP, FTP and BitTorrent."));
    const QPixmap icon(QStringLiteral(":/icons/vorla.png"));
    if (!icon.isNull())
        box->setIconPixmap(icon);
    box->setVisible(true);
}

void MainWindow::on_actionHelp_triggered()
{
    openServerPage(QStringLiteral("/vrl/pub/help/vorla.html"));
}

void MainWindow::on_actionHelp_menu_triggered()
{
    on_actionHelp_triggered();
}

void MainWindow::on_actionFAQs_triggered()
{
    openServerPage(QStringLiteral("/vrl/pub/help/faqs.html"));
}

void MainWindow::on_actionContacts_triggered()
{
    openServerPage(QStringLiteral("/vrl/pub/help/contacts.html"));
}

void MainWindow::on_actionReport_Bugs_triggered()
{
    openServerPage(QStringLiteral("/vrl/pub/help/reportbugs.html"));
}

void MainWindow::on_actionTell_a_Friend_triggered()
{
    openServerPage(QStringLiteral("/vrl/pub/help/tellafriend.html"));
}

void MainWindow::on_actionLink_to_Us_triggered()
{
    openServerPage(QStringLiteral("/vrl/pub/help/linktous.html"));
}

void MainWindow::on_actionSearch_More_Online_triggered()
{
    openServerPage(QStringLiteral("/vrl/pub/res/btengines.html"));
}

void MainWindow::vorlaRegister(VorlaRegisterType type)
{
    const QString companion = ApUtilities::getPluginPathName(initDoc, ApGlobals::Ui::CompanionPlugin);
    ApSettings settings;
    const QString key = QStringLiteral("LiveStatus");
    switch (type) {
    case RegisterCheckIn:
        if (settings.value(key, 0).toInt() == 0) {
            startPlugin(companion, {QStringLiteral("/checkin")});
            settings.setValue(key, 1);
        }
        break;
    case RegisterCheckOut:
        startPlugin(companion, {QStringLiteral("/checkout")});
        settings.setValue(key, 0);
        break;
    }
}
