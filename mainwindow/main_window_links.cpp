// Links handed to the window at start-up and by file-open events; main_window_intake.cpp
// routes them.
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
