// Links handed to the window: at start-up, by file-open events and over the local socket.
// How a link becomes a task belongs to the task intake.
#include "mainwindow/main_window.h"

#include <QTimer>

void MainWindow::startupLoadLink(const QString& link)
{
    pendingLink = link;
    QTimer::singleShot(500, this, &MainWindow::startupLoadLinkCallback);
}

void MainWindow::interSessionLoadLink(const QString& link)
{
    pendingLink = link;
    startupLoadLinkCallback();
}

void MainWindow::startupLoadLinkCallback()
{
    // Filled by the task intake: classifies pendingLink and opens the matching flow.
}

void MainWindow::ipcServerNewConnectionCallback()
{
    // Filled by the task intake: reads a link message from the connecting start.
}

void MainWindow::clipboardDataChangedCallback()
{
    // Filled by the task intake: the clipboard monitor.
}

void MainWindow::finishGeneratingTorrentCallback(bool, const QString&, int)
{
    // Filled by the task intake: sets up a seeding task for a new torrent.
}
