// Link intake: the start-up link, file-open events, the clipboard, drops, the menu actions and
// the silent hand-offs; each ends in the common tail that admits the written task and queues it.
#include "mainwindow/main_window.h"

#include "core/ap_utilities.h"
#include "engine/ap_policing_thread.h"
#include "mainwindow/ap_intake_rules.h"
#include "widgets/infodialog/ap_info_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>

using namespace ApGlobals::Ui;
using ApIntakeRules::Route;

namespace {

QString clipboardText()
{
    const QMimeData* data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return data && data->hasText() ? data->text() : QString();
}

} // namespace

bool MainWindow::newTaskDialogInUse() const
{
    return newTaskDialog.isRunning();
}

void MainWindow::openTaskDialog(TaskType type, const QString& text, bool setsBusy)
{
    const QString keyBefore = newTaskDialog.newTaskKey;
    if (setsBusy)
        busy = true;
    newTaskDialog.showTaskDialog(type, text);
    if (setsBusy)
        busy = false;
    // Only a key this use wrote: an older one belongs to a task that already has its row.
    const QString key = newTaskDialog.newTaskKey;
    if (newTaskDialog.taskResult == 0 && !key.isEmpty() && key != keyBefore)
        admitWrittenTask(key);
}

bool MainWindow::rowCarriesTaskKey(const QString& taskKey) const
{
    for (int row = 0; row < maindownloads_tableWidget->rowCount(); ++row) {
        const QTableWidgetItem* type = maindownloads_tableWidget->item(row, TypeColumn);
        if (type && type->data(Qt::UserRole).toString() == taskKey)
            return true;
    }
    return false;
}

void MainWindow::admitWrittenTask(const QString& taskKey)
{
    if (!addNewDownloadTaskUi(taskKey)) {
        if (!rowCarriesTaskKey(taskKey))
            removeDownloadTaskSettings(taskKey);
        return;
    }
    // The settings store fails silently; a task it did not keep would run now and vanish at
    // the next start.
    if (!m_taskStore)
        m_taskStore = std::make_unique<ApSettings>();
    m_taskStore->sync();
    if (m_taskStore->status() != QSettings::NoError) {
        for (int row = maindownloads_tableWidget->rowCount() - 1; row >= 0; --row) {
            const QTableWidgetItem* type = maindownloads_tableWidget->item(row, TypeColumn);
            if (type && type->data(Qt::UserRole).toString() == taskKey) {
                removeTaskRow(row);
                break;
            }
        }
        removeDownloadTaskSettings(taskKey);
        ApInfoDialog::showInfoDialog(
            this, tr("The task could not be saved. Please check that the settings folder is writable."), 1);
        return;
    }
    ScheduledOperationSet add;
    add.operation = AddTaskOperation;
    add.taskKey = taskKey;
    if (policingThread)
        policingThread->addOperation(add);
}

void MainWindow::runRoute(int route, const QString& link)
{
    const auto kind = Route(route);
    const bool opensDialog = kind == Route::HttpFtpDialog || kind == Route::TorrentUrlDialog
                             || kind == Route::TorrentFileDialog || kind == Route::MagnetDialog;
    // A dialog in use is never run again inside itself: the link waits until it closes.
    if (opensDialog && newTaskDialogInUse()) {
        m_deferredLinks.append(qMakePair(route, link));
        if (!m_deferredLinkTimer) {
            m_deferredLinkTimer = new QTimer(this);
            m_deferredLinkTimer->setInterval(500);
            connect(m_deferredLinkTimer, &QTimer::timeout, this, &MainWindow::takeDeferredLink);
        }
        m_deferredLinkTimer->start();
        return;
    }
    switch (kind) {
    case Route::HttpFtpDialog:
        openTaskDialog(HttpFtpTask, link);
        break;
    case Route::TorrentUrlDialog:
        openTaskDialog(TorrentUrlTask, link);
        break;
    case Route::TorrentFileDialog:
        openTaskDialog(TorrentFileTask, link);
        break;
    case Route::MagnetDialog:
        openTaskDialog(MagnetTask, link);
        break;
    case Route::MagnetSilent: {
        const QString keyBefore = newTaskDialog.newTaskKey;
        const int resultBefore = newTaskDialog.taskResult;
        const bool dialogInUse = newTaskDialogInUse();
        if (newTaskDialog.openMagnetUri_InfoHashSilent(link) && newTaskDialog.newTaskKey != keyBefore) {
            newTaskDialog.taskResult = 0;
            admitWrittenTask(newTaskDialog.newTaskKey);
        }
        // A magnet needs no dialog and is taken at once; the run the user has open must still
        // report its own result, not this task's.
        if (dialogInUse) {
            newTaskDialog.newTaskKey = keyBefore;
            newTaskDialog.taskResult = resultBefore;
        }
        break;
    }
    case Route::TorrentUrlSilent: {
        const QString keyBefore = newTaskDialog.newTaskKey;
        if (newTaskDialog.openLoadTorrentUrlSilent(link) && newTaskDialog.newTaskKey != keyBefore)
            admitWrittenTask(newTaskDialog.newTaskKey);
        break;
    }
    case Route::Ignore:
        break;
    }
}

void MainWindow::takeDeferredLink()
{
    if (m_deferredLinks.isEmpty()) {
        m_deferredLinkTimer->stop();
        return;
    }
    if (newTaskDialogInUse())
        return;
    const QPair<int, QString> next = m_deferredLinks.takeFirst();
    if (m_deferredLinks.isEmpty())
        m_deferredLinkTimer->stop();
    runRoute(next.first, next.second);
}

void MainWindow::routeLink(const QString& link)
{
    const Route route = ApIntakeRules::classifyLink(link, [](const QString& path) { return QFileInfo::exists(path); });
    runRoute(int(route), link);
}

void MainWindow::startupLoadLinkCallback()
{
    routeLink(pendingLink);
}

void MainWindow::clipboardDataChangedCallback()
{
    if (!userDoc.monitorClipboard || busy || newTaskDialogInUse())
        return;
    const QMimeData* data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasText())
        return;
    const QString text = data->text().trimmed();
    const Route route = ApIntakeRules::classifyClipboard(text, userDoc.monitoredFileTypes);
    if (route != Route::Ignore)
        runRoute(int(route), text);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
    emit changed(event->mimeData());
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    handleDropEvent(event);
}

void MainWindow::handleDropEvent(QDropEvent* event)
{
    if (isVisible())
        activateWindow();
    // Taken once: the drag's data need not outlive the dialogs that follow.
    const QList<QUrl> urls = event->mimeData() ? event->mimeData()->urls() : QList<QUrl>();
    event->acceptProposedAction();
    for (const QUrl& url : urls) {
        const QString path = url.path();
        if (path.isEmpty() || ApIntakeRules::isUntrustedOversizeOrControl(path))
            continue;
        runRoute(int(Route::TorrentFileDialog), path);
    }
}

void MainWindow::on_actionHttp_Ftp_triggered()
{
    if (busy)
        return;
    openTaskDialog(HttpFtpTask, ApIntakeRules::httpFtpActionText(clipboardText()), true);
}

void MainWindow::on_actionHttp_Ftp_quickmenu_triggered()
{
    on_actionHttp_Ftp_triggered();
}

void MainWindow::on_actionOpen_Torrent_Url_triggered()
{
    if (busy)
        return;
    openTaskDialog(TorrentUrlTask, ApIntakeRules::torrentUrlActionText(clipboardText()), true);
}

void MainWindow::on_actionOpen_Torrent_Url_quickmenu_triggered()
{
    on_actionOpen_Torrent_Url_triggered();
}

void MainWindow::on_actionOpen_MagnetUri_InfoHash_triggered()
{
    if (busy)
        return;
    openTaskDialog(MagnetTask, ApIntakeRules::magnetActionText(clipboardText()), true);
}

void MainWindow::on_actionOpen_MagnetUri_InfoHash_quickmenu_triggered()
{
    on_actionOpen_MagnetUri_InfoHash_triggered();
}

void MainWindow::on_actionOpen_Torrent_File_triggered()
{
    if (busy)
        return;
    const QStringList files =
        QFileDialog::getOpenFileNames(this, tr("Open Torrent file"), ApUtilities::getDefaultVorlaPath(),
                                      tr("Torrent (*.torrent);;All Files (*)"));
    search_stackedPage->repaint();
    for (const QString& file : files)
        openTaskDialog(TorrentFileTask, file);
}

void MainWindow::on_actionOpen_Torrent_File_menu_triggered()
{
    on_actionOpen_Torrent_File_triggered();
}

void MainWindow::on_actionOpen_Torrent_File_quickmenu_triggered()
{
    on_actionOpen_Torrent_File_triggered();
}

void MainWindow::on_actionCreate_Torrent_triggered()
{
    if (busy)
        return;
    // The generator's results come back later, through finishGeneratingTorrentCallback.
    busy = true;
    newTaskDialog.showTaskDialog(CreateTorrentTask, QString());
    busy = false;
}

void MainWindow::on_actionCreate_Torrent_quickmenu_triggered()
{
    on_actionCreate_Torrent_triggered();
}

void MainWindow::downloadHttpFtpTaskSilent(const QString& fileUrl, const QString& fileName,
                                           ApGlobals::Vrl::ConvertType convertType)
{
    if (ApIntakeRules::isUntrustedOversizeOrControl(fileUrl.trimmed()))
        return;
    const QString keyBefore = newTaskDialog.newTaskKey;
    if (newTaskDialog.setupHttpFtpTaskSettingsSilent(fileUrl, fileName, convertType)
        && newTaskDialog.newTaskKey != keyBefore)
        admitWrittenTask(newTaskDialog.newTaskKey);
}

void MainWindow::downloadBtTaskSilent(const QString& torrentUrl)
{
    runRoute(int(ApIntakeRules::classifyWebTorrent(torrentUrl)), torrentUrl);
}

void MainWindow::finishGeneratingTorrentCallback(bool seedingFlag, const QString& torrentPathName,
                                                 int superSeedingFlag)
{
    if (!seedingFlag)
        return;
    const QString keyBefore = newTaskDialog.newTaskKey;
    if (newTaskDialog.setupBtTaskSettingsSilent(torrentPathName, true, superSeedingFlag)
        && newTaskDialog.newTaskKey != keyBefore)
        admitWrittenTask(newTaskDialog.newTaskKey);
}
