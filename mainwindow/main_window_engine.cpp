// The engine, the supervisor and the local server, as the window starts them, and the dialogs
// it builds on first use.
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "core/ap_local_server_name.h"
#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "dialogs/newtask/ap_torrent_gen_results_dialog.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_vrl_manager.h"
#include "mainwindow/ap_instance_lock.h"
#include "widgets/infodialog/ap_info_dialog.h"

#include <QTimer>

void MainWindow::setupEngineAndDialogs()
{
    manager = new ApVrlManager(this, &initDoc, this);
    // Where the BitTorrent session listens can be set from outside; the tests use
    // "127.0.0.1:0" so that nothing listens beyond this machine.
    const QString listenAddress = qEnvironmentVariable("VORLA_LISTEN_ADDRESS");
    if (!listenAddress.isEmpty())
        manager->setListenAddress(listenAddress);
    // The proxies set in the program hold from its first request on, session or not: the
    // built-in pages' and the transfers' now, the BitTorrent session's when it is created.
    {
        ApSettings settings;
        settings.beginGroup(QLatin1String(ApKeys::Config::Group));
        manager->setProxies(settings);
    }

    // The supervisor rewrites the text every few seconds: read one consistent copy.
    speedGraph.setParams([this] { return manager ? manager->globalParams.speedToolTip.snapshot() : QString(); },
                         5242880, 40, 4);
    speedGraph.setMinimumWidth(150);
    ui->speedgui_toolbar->addWidget(&speedGraph);
}

ApNewTaskDialog& MainWindow::newTaskDialog()
{
    if (!m_newTaskDialog) {
        m_newTaskDialog = std::make_unique<ApNewTaskDialog>(this);
        m_newTaskDialog->init(&initDoc, &manager->globalParams, this);
        // A torrent just created comes back from the generator's results window, to be seeded.
        connect(m_newTaskDialog->torrentGenResultsDialog(), &ApTorrentGenResultsDialog::finishGeneratingTorrent,
                this, &MainWindow::finishGeneratingTorrentCallback);
    }
    return *m_newTaskDialog;
}

ApConfigDialog& MainWindow::configDialog()
{
    if (!m_configDialog) {
        m_configDialog = std::make_unique<ApConfigDialog>(this);
        // Each page reads the store when it is first shown, the General page now.
        m_configDialog->init(&initDoc);
    }
    return *m_configDialog;
}

void MainWindow::startSupervisor()
{
    policingThread = new ApPolicingThread(nullptr);
    policingThread->setParams(&manager->globalParams, &manager->taskRegistry, this, manager);
    if (userDoc.autoUpdate)
        ui->actionCheck_Updates->setEnabled(false); // until the automatic check reports
    else
        policingThread->stopUpdater();
    policingThread->start();
}

void MainWindow::listenForLinkHandOffs()
{
    // The name is derived from this program's path and the user and lies in the user's own
    // socket folder, so two users of one installed program never meet.
    QString error;
    const bool listening = listenForLinks(ipcServer, ApUtilities::localServerName(QStringLiteral("vorla")), &error);
    connect(&ipcServer, &QLocalServer::newConnection, this, &MainWindow::ipcServerNewConnectionCallback);
    m_ipcWatchdog = new QTimer(this);
    m_ipcWatchdog->setInterval(1000);
    connect(m_ipcWatchdog, &QTimer::timeout, this, &MainWindow::listenAgainIfClosed);
    if (!listening) {
        // Later starts could not hand their links over: the user is told once, from the
        // event loop, as the window is still being built.
        QTimer::singleShot(0, this, [this, error] {
            ApInfoDialog::showInfoDialog(
                this,
                tr("Vorla cannot receive links from later starts of the program: its local socket "
                   "cannot be opened (%1).")
                    .arg(error),
                1);
        });
        return;
    }
    m_ipcWatchdog->start();
}
