// The window's presence outside its frame: the tray icon with its quick menu (also the
// floating window's), showing and hiding the window, full screen, folding the docks, the
// update announcement and the message box.
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "core/ap_utilities.h"
#include "engine/ap_vrl_manager.h"
#include "widgets/ap_speed_gui_floating.h"
#include "widgets/infodialog/ap_info_dialog.h"

#include <QCursor>
#include <QKeyEvent>
#include <QStatusBar>
#include <QToolTip>

// Puts the program in the system tray and decides when its main window is shown, minimised or
// hidden. The tray menu and the floating window's menu are filled by one method from the form's
// own actions, so both trigger the same slots. A click on the icon runs through trayIconActivated
// to displayWindow, and afterwards the tray menu is built anew. The remaining methods switch full
// screen, fold and unfold the two docks, and pass texts to the status bar, the tray or a tool tip.
// loadTrayIcon has to run before clicks arrive, since it makes the connection.
void MainWindow::loadTrayIcon()
{
    trayMenu = new QMenu(this);
    setupQuickMenu(*trayMenu, false);
    trayIcon.setContextMenu(trayMenu);
    connect(&trayIcon, &QSystemTrayIcon::activated, this, &MainWindow::trayIconActivated);
    trayIcon.setIcon(QIcon(QStringLiteral(":/icons/vorla.png")));
    trayIcon.setToolTip(initDoc.displayName + QLatin1Char(' ') + initDoc.versionText);
    // Without a tray the program goes on (the window then only minimises, displayWindow);
    // the icon appears if a tray comes up later.
    trayIcon.setVisible(true);
}

void MainWindow::setTrayIconContextMenu()
{
    // The tray may be showing the old menu right now: it goes from the event loop.
    if (trayMenu)
        trayMenu->deleteLater();
    // trayMenu points to the new menu at once, while the old one lives on as a child of the window
    // until its deferred deletion runs. Nothing may keep the old pointer beyond this call.
    trayMenu = new QMenu(this);
    setupQuickMenu(*trayMenu, false);
    trayIcon.setContextMenu(trayMenu);
}

// The menus only borrow the form's actions: addAction with an existing action takes no ownership.
// One action can therefore sit in several menus, and deleting a menu leaves the actions intact.
// The submenus made here belong to the menu they were added to and go with it.
void MainWindow::setupQuickMenu(QMenu& menu, bool forFloatingWindow)
{
    if (forFloatingWindow) {
        // The wording is fixed at the moment the menu is built, so the floating window's menu has
        // to be filled again after the window was shown or hidden.
        ui->actionShow_Vorla->setText(isVisible() ? tr("Hide Vorla") : tr("Show Vorla"));
        menu.addAction(ui->actionShow_Vorla);
    } else {
        menu.addAction(ui->actionShow_Vorla_2);
    }
    menu.addSeparator();
    menu.addAction(ui->actionDownload_Folder_quickmenu);
    menu.addSeparator();
    menu.addAction(ui->actionStart_All);
    menu.addAction(ui->actionPause_All);
    menu.addAction(ui->actionStop_All);
    menu.addSeparator();
    QMenu* bt = menu.addMenu(tr("BT Download"));
    bt->addAction(ui->actionOpen_Torrent_File_quickmenu);
    bt->addAction(ui->actionOpen_Torrent_Url_quickmenu);
    bt->addAction(ui->actionOpen_MagnetUri_InfoHash_quickmenu);
    menu.addAction(ui->actionHttp_Ftp_quickmenu);
    menu.addAction(ui->actionWeb_Image_Download);
    menu.addAction(ui->actionCreate_Torrent_quickmenu);
    QMenu* tools = menu.addMenu(tr("Utility Tools"));
    tools->addAction(ui->actionWeb_Image_Download);
    tools->addAction(ui->actionPlay_Media);
    tools->addAction(ui->actionVerify_Hash);
    tools->addAction(ui->actionConvert_Media);
    menu.addSeparator();
    menu.addAction(ui->actionSchedule_Task);
    QMenu* modes = menu.addMenu(tr("Bandwidth Limit Mode"));
    modes->addAction(ui->actionBandwidth_Limit_Low);
    modes->addAction(ui->actionBandwidth_Limit_Medium);
    modes->addAction(ui->actionBandwidth_Limit_High);
    modes->addAction(ui->actionBandwidth_Limit_Auto);
    menu.addSeparator();
    menu.addAction(ui->actionHome_menu);
    menu.addAction(ui->actionExit_quickmenu);
}

void MainWindow::trayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (busy) {
        // A modal dialog of this window is open: no showing or hiding meanwhile.
        if (reason == QSystemTrayIcon::Context && trayMenu)
            trayMenu->setVisible(false);
        return;
    }
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        // Only a single click toggles the window. Where the platform reports Trigger ahead of
        // DoubleClick, the second report does not toggle it back; it just runs the shared steps
        // below.
        displayWindow(!isVisible());
        Q_FALLTHROUGH();
    case QSystemTrayIcon::DoubleClick:
    case QSystemTrayIcon::MiddleClick:
        if (floatingWindow && floatingWindow->isVisible()) {
            // Setting flags hides a window; it is shown again.
            floatingWindow->setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint);
            // The floating window was visible before its flags were set, so this restores its
            // state; a hidden one is left hidden by the condition above.
            floatingWindow->show();
        }
        setTrayIconContextMenu();
        break;
    case QSystemTrayIcon::Context:
        // The toolkit pops the menu up itself here; showing it again would open a second one.
        break;
    default:
        setTrayIconContextMenu();
        break;
    }
}

void MainWindow::displayWindow(bool show)
{
    if (show) {
        // showNormal also clears the minimised state that the hiding branch sets before it makes
        // the window invisible.
        showNormal();
        activateWindow();
        return;
    }
    showMinimized();
    // Hidden with no tray, the window would have no way back; a pop-up web window open
    // keeps it in reach too.
    if (WebView::getRefCount() == 0 && QSystemTrayIcon::isSystemTrayAvailable())
        setVisible(false);
}

void MainWindow::on_actionShow_Vorla_triggered()
{
    displayWindow(!isVisible());
}

void MainWindow::on_actionShow_Vorla_2_triggered()
{
    displayWindow(!isVisible());
}

void MainWindow::on_actionFull_Screen_triggered()
{
    // The exclusive or flips the full-screen bit alone, so a maximised window comes back
    // maximised: 2 becomes 6 (2 plus 4), and the next call turns 6 into 2 again.
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void MainWindow::on_actionFull_Screen_menu_triggered()
{
    on_actionFull_Screen_triggered();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape is taken only without modifiers and only in full screen; otherwise the key goes on to
    // the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
        && (windowState() & Qt::WindowFullScreen)) {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Returning true ends the event here, so the label never handles it itself; events that are not
// treated go to the base class.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const bool foldLabel =
        watched == ui->foldtoolbox_tasksbutton_label || watched == ui->foldtoolbox_utilitiesbutton_label;
    if (foldLabel) {
        auto* label = static_cast<QLabel*>(watched);
        switch (event->type()) {
        case QEvent::Enter:
            label->setPixmap(QPixmap(QStringLiteral(":/icons/foldover.png")));
            return true;
        case QEvent::Leave:
            label->setPixmap(QPixmap(QStringLiteral(":/icons/fold.png")));
            return true;
        case QEvent::MouseButtonPress:
            ui->main_dockWidget->hide();
            ui->utilities_dockWidget->hide();
            // The narrow strip of 8 pixels is what the user clicks to get the docks back;
            // unfolding sets its width to 0 again.
            ui->unfoldtoolbox_toolButton->setFixedWidth(8);
            // Remembers which dock's label was pressed, 0 for tasks and 1 for utilities, so that
            // unfolding raises that same dock.
            unfoldState = watched == ui->foldtoolbox_tasksbutton_label ? 0 : 1;
            return true;
        default:
            return QMainWindow::eventFilter(watched, event);
        }
    }
    if ((watched == ui->taskinfo_bt_savepath_label || watched == ui->taskinfo_httpftp_savepath_label)
        && event->type() == QEvent::MouseButtonPress) {
        // The label's text itself is the path that is opened, so whoever fills these labels must
        // write a plain path and no decoration.
        ApUtilities::openFileOrFolderByDefault(static_cast<QLabel*>(watched)->text());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::on_unfoldtoolbox_toolButton_clicked()
{
    ui->unfoldtoolbox_toolButton->setFixedWidth(0);
    ui->main_dockWidget->show();
    ui->utilities_dockWidget->show();
    if (unfoldState == 0)
        ui->main_dockWidget->raise();
    else if (unfoldState == 1)
        ui->utilities_dockWidget->raise();
}

void MainWindow::setTrayIconToolTip(const QString& text)
{
    trayIcon.setToolTip(text);
}

void MainWindow::showUpdateNotifyMessage(const QString& text, ApGlobals::Ui::UpdateNotifyMode mode)
{
    // The check action becomes available again with the outcome, whatever the mode.
    ui->actionCheck_Updates->setEnabled(true);
    // The status bar shows the text for 8 seconds in either mode; the tray message is added only
    // for a check the user started.
    ui->statusbar->showMessage(text, 8000);
    if (mode == ApGlobals::Ui::ManualCheckNotify)
        showTrayMessage(tr("Update Notification"), text, QSystemTrayIcon::Information, 10000);
}

void MainWindow::showTrayMessage(const QString& title, const QString& text, QSystemTrayIcon::MessageIcon icon,
                                 int milliseconds)
{
    // The signal goes out before the tray is tested, so its receivers get the message even when no
    // balloon can be shown.
    emit trayMessageShown(title, text, int(icon), milliseconds);
    if (trayIcon.isVisible() && QSystemTrayIcon::isSystemTrayAvailable())
        trayIcon.showMessage(title, text, icon, milliseconds);
}

void MainWindow::showTrayIconBalloon()
{
    // A copy taken under the supervisor's lock: it rewrites the summary every 3 s.
    const QString summary = manager ? manager->globalParams.speedToolTip.snapshot() : QString();
    // A summary of just "Vorla" stands for no running task. An empty one repeats the last real
    // summary, which is why that is kept in trayBalloonText; the "Vorla" case leaves the kept text
    // alone.
    QString text;
    if (summary == QLatin1String("Vorla")) {
        text = tr("No running task");
    } else if (summary.isEmpty()) {
        text = trayBalloonText;
    } else {
        text = summary;
        trayBalloonText = summary;
    }
    QToolTip::showText(QCursor::pos(), text);
}

int MainWindow::showInfoDialog(const QString& text, int type)
{
    return ApInfoDialog::showInfoDialog(this, text, type);
}
