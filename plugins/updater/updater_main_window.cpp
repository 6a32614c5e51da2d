/*
 * Turns the outcome of one update check into a 32-bit value in shared memory and then signals that
 * the program may end. The constructor connects the updater's outcome signals to slots that each
 * pass their own value to report(). startUpdate() sets the check going. The first report() deletes
 * notifyMemory and nulls it, so a later outcome is dropped.
 */
#include "plugins/updater/updater_main_window.h"

#include "ui_updater_main_window.h"

#include "plugins/common/ap_plugin_shell.h"
#include "plugins/updater/ap_plugin_updater.h"
#include "plugins/updater/ap_updater_notify.h"

#include <QApplication>
#include <QSharedMemory>

#include <cstring>

MainWindow::MainWindow(QWidget* parent, int timeoutMs)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , pluginUpdater(new ApPluginUpdater(this, QString(), timeoutMs))
{
    ui->setupUi(this);
    ApPluginShell::applyLook();
    ApPluginShell::loadLanguage(translator);
    // The key comes from the program's directory, so the reader must build it from the same path.
    notifyMemory = new QSharedMemory(ApUpdaterNotify::memoryKey(QCoreApplication::applicationDirPath()), this);
    connect(pluginUpdater, &ApPluginUpdater::pluginUpdateCancelled, this, &MainWindow::pluginUpdateCancelledCallback);
    connect(pluginUpdater, &ApPluginUpdater::noPluginUpdate, this, &MainWindow::noPluginUpdateCallback);
    connect(pluginUpdater, &ApPluginUpdater::hasPluginUpdate, this, &MainWindow::hasPluginUpdateCallback);
    connect(pluginUpdater->updateHttp, &ApUpdateHttp::errorMessageSignal, this, &MainWindow::errorMessageSignalCallback);
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::startUpdate(const QString& productName, const QString& documentUrl, int runningVersion)
{
    pluginUpdater->setProductName(productName);
    pluginUpdater->start(documentUrl, runningVersion);
}

void MainWindow::noPluginUpdateCallback()
{
    report(UpdaterNoUpdate);
}

void MainWindow::hasPluginUpdateCallback()
{
    report(UpdaterUpdateAccepted);
}

void MainWindow::pluginUpdateCancelledCallback()
{
    report(UpdaterUpdateDeclined);
}

void MainWindow::errorMessageSignalCallback(const QString&)
{
    report(UpdaterUpdateFailed);
}

void MainWindow::report(qint32 value)
{
    if (!notifyMemory)
        return; // reported already
    // This side attaches and never creates the segment. If attaching fails, the value is lost, but
    // the window still closes and reported() still ends the program.
    if (notifyMemory->attach(QSharedMemory::ReadWrite)) {
        notifyMemory->lock();
        std::memcpy(notifyMemory->data(), &value, sizeof value);
        notifyMemory->unlock();
        notifyMemory->detach();
    }
    delete notifyMemory;
    notifyMemory = nullptr;
    close();
    emit reported();
}
