// The window's side of link intake: the entries the Parts name forward to ApTaskIntake, and
// what the intake asks of the window (ApTaskIntakeHost).
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "core/ap_local_server_name.h"
#include "engine/ap_policing_thread.h"
#include "mainwindow/ap_instance_lock.h"
#include "mainwindow/intake/ap_task_intake.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTableWidget>

#include <utility>

using namespace ApGlobals::Ui;

// Hands startup links, clipboard changes, socket connections, drops and menu actions straight to
// m_intake, which decides what becomes of them. In the other direction the intake calls back here
// for the busy flag, the user's clipboard settings, the rows of the task table and the task store.
// A new task takes two calls in a fixed order: admitTask, which leaves its record in
// m_admittedTask, then queueTask with the same key, which passes that record to the policing
// thread.
void MainWindow::startupLoadLinkCallback()
{
    m_intake->takeLink(pendingLink);
}

void MainWindow::clipboardDataChangedCallback()
{
    m_intake->takeClipboardChange();
}

void MainWindow::ipcServerNewConnectionCallback()
{
    m_intake->acceptConnections();
}

// sender() names the socket only while a signal is being delivered to this slot. Called directly,
// the method would pass a null socket on to the intake.
void MainWindow::readIpcCommandData()
{
    m_intake->readConnection(qobject_cast<QLocalSocket*>(sender()));
}

void MainWindow::listenAgainIfClosed()
{
    // When accepting fails (out of descriptors, for one), Qt closes the listening socket and
    // removes its name, but goes on reporting the server as listening (and its
    // socketDescriptor() would crash): the name later starts look for tells.
    if (ipcServer.isListening() && QFileInfo::exists(ipcServer.fullServerName()))
        return;
    // The server may still count itself as listening here, and QLocalServer refuses to listen
    // again in that state, so it is closed first.
    ipcServer.close();
    QString error;
    if (listenForLinks(ipcServer, ApUtilities::localServerName(QStringLiteral("vorla")), &error))
        qWarning("Vorla: listening on the local socket again");
}

// Qt sends move and drop events only after the enter event is accepted. Every drag is accepted
// whatever it carries; the content is first looked at in takeDrop.
void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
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
    event->acceptProposedAction();
    m_intake->takeDrop(event->mimeData());
}

void MainWindow::on_actionHttp_Ftp_triggered()
{
    m_intake->httpFtpAction();
}

// The quick menu has its own action object, so it needs its own slot; going through the main
// action's slot keeps both doing the same.
void MainWindow::on_actionHttp_Ftp_quickmenu_triggered()
{
    on_actionHttp_Ftp_triggered();
}

void MainWindow::on_actionOpen_Torrent_Url_triggered()
{
    m_intake->torrentUrlAction();
}

void MainWindow::on_actionOpen_Torrent_Url_quickmenu_triggered()
{
    on_actionOpen_Torrent_Url_triggered();
}

void MainWindow::on_actionOpen_MagnetUri_InfoHash_triggered()
{
    m_intake->magnetAction();
}

void MainWindow::on_actionOpen_MagnetUri_InfoHash_quickmenu_triggered()
{
    on_actionOpen_MagnetUri_InfoHash_triggered();
}

void MainWindow::on_actionOpen_Torrent_File_triggered()
{
    m_intake->torrentFileAction();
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
    m_intake->createTorrentAction();
}

void MainWindow::on_actionCreate_Torrent_quickmenu_triggered()
{
    on_actionCreate_Torrent_triggered();
}

void MainWindow::downloadHttpFtpTaskSilent(const QString& fileUrl, const QString& fileName,
                                           ApGlobals::Vrl::ConvertType convertType)
{
    m_intake->downloadHttpFtpSilent(fileUrl, fileName, convertType);
}

void MainWindow::downloadBtTaskSilent(const QString& torrentUrl)
{
    m_intake->downloadBtSilent(torrentUrl);
}

void MainWindow::finishGeneratingTorrentCallback(bool seedingFlag, const QString& torrentPathName,
                                                 int superSeedingFlag)
{
    m_intake->seedGeneratedTorrent(seedingFlag, torrentPathName, superSeedingFlag);
}

// ---- ApTaskIntakeHost ----

QWidget* MainWindow::intakeWindow()
{
    return this;
}

bool MainWindow::intakeBusy() const
{
    return busy;
}

// A plain flag, not a counter: after two calls with true, a single false already clears it.
void MainWindow::setIntakeBusy(bool value)
{
    busy = value;
}

bool MainWindow::monitorsClipboard() const
{
    return userDoc.monitorClipboard;
}

QString MainWindow::monitoredFileTypes() const
{
    return userDoc.monitoredFileTypes;
}

bool MainWindow::admitTask(const QString& taskKey, QString& refusal)
{
    return addNewDownloadTaskUi(taskKey, refusal);
}

// The task key is kept in the user data of the type cell. Rows hidden by a task filter are
// searched too, and a row without a type cell is skipped.
bool MainWindow::hasTaskRow(const QString& taskKey) const
{
    for (int row = 0; row < ui->maindownloads_tableWidget->rowCount(); ++row) {
        const QTableWidgetItem* type = ui->maindownloads_tableWidget->item(row, TypeColumn);
        if (type && type->data(Qt::UserRole).toString() == taskKey)
            return true;
    }
    return false;
}

// Removes at most one row, the lowest match: with keys A, B, A, asking for A removes row 2 and
// leaves row 0. The method returns straight after the removal, so no row number from before it is
// used again.
void MainWindow::removeTaskRow(const QString& taskKey)
{
    for (int row = ui->maindownloads_tableWidget->rowCount() - 1; row >= 0; --row) {
        const QTableWidgetItem* type = ui->maindownloads_tableWidget->item(row, TypeColumn);
        if (type && type->data(Qt::UserRole).toString() == taskKey) {
            removeTaskRow(row);
            return;
        }
    }
}

void MainWindow::removeTaskRecord(const QString& taskKey)
{
    removeDownloadTaskSettings(taskKey);
}

bool MainWindow::saveTaskStore()
{
    if (!m_taskStore)
        m_taskStore = std::make_unique<ApSettings>();
    // A failed write shows up only when the values are flushed, so the status is read after
    // sync().
    m_taskStore->sync();
    return m_taskStore->status() == QSettings::NoError;
}

// The exchange empties m_admittedTask whatever follows, so one admission can be queued once. If A
// was admitted and B is asked for, B is turned down with a warning and A's record is gone as well;
// A would have to be admitted again.
void MainWindow::queueTask(const QString& taskKey)
{
    // Intake queues the task it has just admitted, with the record admission read.
    const ScheduledOperationSet add = std::exchange(m_admittedTask, ScheduledOperationSet());
    if (add.taskKey != taskKey) {
        qWarning("Task %s was not admitted just before; it is not handed over", qPrintable(taskKey));
        return;
    }
    if (policingThread)
        policingThread->addOperation(add);
}

void MainWindow::raiseWindow()
{
    // raise() changes only the stacking order and does not show a hidden window, so displaying
    // comes first.
    displayWindow(true);
    raise();
}
