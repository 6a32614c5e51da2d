// Links handed to the window at start-up and by file-open events; main_window_intake.cpp
// routes them.
#include "mainwindow/main_window.h"

#include <QTimer>

void MainWindow::startupLoadLink(const QString& link)
{
    pendingLink = link;
    // The wait starts once the event loop runs: a timer armed now could fire inside a nested
    // loop while the windows are still being built, and a refusal's box would open there.
    QMetaObject::invokeMethod(
        this, [this] { QTimer::singleShot(500, this, &MainWindow::startupLoadLinkCallback); }, Qt::QueuedConnection);
}

void MainWindow::interSessionLoadLink(const QString& link)
{
    pendingLink = link;
    startupLoadLinkCallback();
}
