// Ending the program: saving the window state and the BitTorrent resume data, ending the
// BitTorrent session so that its disk work is done, the ways out
// (Exit, closing the window, termination signals, the display going away), the desktop
// session's save requests and the wait before a power action.
#include "mainwindow/main_window.h"

#include "engine/ap_policing_thread.h"
#include "engine/ap_vrl_manager.h"
#include "mainwindow/ap_instance_lock.h"
#include "scripting/script_runner_client.h"
#include "widgets/ap_speed_gui_floating.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] is written by the signal handler, [1] read in the GUI thread.
int signalSockets[2] = {-1, -1};
// Any thread may run the handler, and two signals may run it at once on two threads: one
// exchange tells each run whether it came first.
std::atomic<int> signalsReceived{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may touch only lock-free atomics");
bool closingApplication = false;
// The window that watches the ways out; the process-exit hook saves through it.
QPointer<MainWindow> watchingWindow;

extern "C" void onTerminationSignal(int)
{
    // A second signal while the first one's save runs: end now. Resume files are renamed
    // into place, so none is left cut.
    if (signalsReceived.exchange(1) != 0)
        ::_exit(1);
    const char byte = 1;
    const ssize_t written = ::write(signalSockets[0], &byte, 1);
    (void)written;
}

extern "C" void saveAtProcessExit()
{
    // The X11 platform ends the process with exit(1) from the GUI thread when the display
    // connection breaks (the X server went away). Another thread's exit is left alone.
    MainWindow* window = watchingWindow.data();
    if (window && QCoreApplication::instance() && QThread::currentThread() == qApp->thread())
        window->saveAtLostDisplay();
}

} // namespace

void MainWindow::saveWindowState()
{
    userDoc.mainWindowGeometry = geometry();
    const QList<int> sizes = mainSplitter ? mainSplitter->sizes() : QList<int>();
    userDoc.mainSplitterSizes = QStringList{QString::number(sizes.value(0)), QString::number(sizes.value(1))};
    if (floatingWindow)
        userDoc.floatingWindowPosition = floatingWindow->pos();
    ApUtilities::VorlaDocs::saveUserDoc(initDoc, userDoc);
}

bool MainWindow::supervisorSaves() const
{
    return manager && manager->sessionLoaded && policingThread && policingThread->isRunning();
}

void MainWindow::saveAll()
{
    saveWindowState();
    if (!supervisorSaves()) {
        // The supervisor's last task-record changes may still wait for their rewrite.
        if (policingThread)
            policingThread->flushPendingRecords();
        return;
    }
    // Operation 10 writes every resume file (or gives up after 10 s without an alert) and
    // ends the supervisor. Its blocking hand-offs need this thread, so the wait keeps
    // events flowing; the busy flag keeps the tray quiet meanwhile.
    QEventLoop loop;
    connect(policingThread, &QThread::finished, &loop, &QEventLoop::quit);
    ApGlobals::Ui::ScheduledOperationSet save;
    save.operation = ApGlobals::Ui::SaveSessionOperation;
    policingThread->addOperation(save);
    if (policingThread->isFinished() || !policingThread->isRunning())
        return;
    const bool wasBusy = busy;
    busy = true;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    busy = wasBusy;
}

void MainWindow::beginEnding()
{
    closingApplication = true;
    // A site script that a page started ends now: its wait unwinds while we save.
    ScriptRunnerClient::abortAll();
    // No link is taken in while shutting down, and the server is not opened again.
    if (m_ipcWatchdog)
        m_ipcWatchdog->stop();
    ipcServer.close();
}

void MainWindow::endProcess(int code)
{
    ApInstanceLock::release();
    std::fflush(stdout);
    std::fflush(stderr);
    // Every settings object has written itself on closing. A normal exit would run static
    // destructors while task and library threads still run.
    ::_exit(code);
}

void MainWindow::closeApplication()
{
    beginEnding();
    if (floatingWindow)
        floatingWindow->setVisible(false);
    trayIcon.hide();
    // A window on screen stays there while the downloads' data is written, and says so.
    if (isVisible()) {
        statusBar()->showMessage(tr("Writing the downloads to disk before Vorla ends..."));
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    saveAll();
    endBtSession();
    setVisible(false);
    endProcess(0);
}

void MainWindow::endBtSession()
{
    // The supervisor saved the resume data and ended; a supervisor still inside the session
    // (its wait ran out) is not pulled from under it.
    if (!manager || !manager->sessionLoaded || (policingThread && !policingThread->isFinished()
                                                && policingThread->isRunning()))
        return;
    manager->endSession(ApVrlManager::SessionEndLimitMs);
}

void MainWindow::saveAtLostDisplay()
{
    // Called inside exit(): only a quit or a signal already on its way out, or the save done
    // when the event loop returned, make it step aside.
    if (closingApplication || savedOnQuit)
        return;
    beginEnding();
    saveWindowState();
    if (supervisorSaves()) {
        // No event loop may run here: processing the display's events would end the process
        // again. The supervisor's hand-offs are calls queued on this thread, so those alone
        // are delivered while it writes the resume files and ends, and they no longer reach
        // the window: exit() has already destroyed the statics made after this handler was
        // set, which the window's and other objects' queued calls may use.
        policingThread->dropWindowCalls();
        ApGlobals::Ui::ScheduledOperationSet save;
        save.operation = ApGlobals::Ui::SaveSessionOperation;
        policingThread->addOperation(save);
        const QDeadlineTimer deadline(SaveWaitMs);
        while (!policingThread->wait(20) && !deadline.hasExpired())
            QCoreApplication::sendPostedEvents(policingThread, QEvent::MetaCall);
    } else if (policingThread) {
        policingThread->flushPendingRecords();
    }
    endBtSession();
    // The display is gone: the process ends as the platform meant it to, with 1.
    endProcess(1);
}

void MainWindow::answerSessionSaveRequest()
{
    // The desktop's session is being saved, often before it ends: the window state is
    // written now. The resume data is written as the process ends (the session manager's
    // quit, a signal or the display closing), since writing it pauses the session. The tasks'
    // last changes of state are written now too.
    saveWindowState();
    if (policingThread)
        policingThread->flushPendingRecords();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (userDoc.minimizeToTray) {
        displayWindow(false);
        event->ignore();
        return;
    }
    closeApplication();
}

void MainWindow::on_actionExit_triggered()
{
    closeApplication();
}

void MainWindow::on_actionExit_quickmenu_triggered()
{
    on_actionExit_triggered();
}

void MainWindow::on_actionQuit_triggered()
{
    closeApplication();
}

void MainWindow::vorlaQuitCallback()
{
    closeApplication();
}

void MainWindow::saveAllOnQuit()
{
    // The event loop returned without closeApplication: save once; the destructor then
    // stops what is still running.
    if (savedOnQuit || closingApplication)
        return;
    savedOnQuit = true;
    saveAll();
}

bool MainWindow::catchTerminationSignals()
{
    if (signalSockets[0] >= 0)
        return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets) != 0) {
        qWarning("Vorla: termination signals keep their default: no socket pair");
        return false;
    }
    for (int fd : signalSockets) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signalNumber, &action, nullptr);
    return true;
}

void MainWindow::watchTerminationSignals()
{
    static const bool exitHooked = std::atexit(saveAtProcessExit) == 0;
    if (!exitHooked)
        qWarning("Vorla: a lost display connection will end the program unsaved");
    watchingWindow = this;
    if (!catchTerminationSignals())
        return;
    // A signal caught before this point is waiting in the socket and is handled at once.
    auto* notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &MainWindow::terminationSignalCallback);
}

void MainWindow::terminationSignalCallback()
{
    char bytes[16];
    while (::read(signalSockets[1], bytes, sizeof bytes) > 0) {
    }
    if (closingApplication)
        return; // already on its way out
    closeApplication();
}

void MainWindow::waitBeforePowerAction()
{
    QEventLoop loop;
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
}
