// What the engine and the floating window ask of the main window. Methods that later parts
// of the window fill say which.
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "core/ap_utilities.h"
#include "engine/ap_vrl_manager.h"
#include "mainwindow/ap_view_network_access_manager.h"
#include "widgets/ap_speed_gui_floating.h"

#include <QNetworkAccessManager>

bool MainWindow::isMainWindowActive() const
{
    return isActiveWindow();
}



// displayHttpFtpDownloadTaskInfo: main_window_http_pane.cpp.

// displayBtDownloadTaskInfo: main_window_panes.cpp.




void MainWindow::setSpeed(qint64 downloadSpeed, qint64 uploadSpeed)
{
    speedGraph.setSpeed(downloadSpeed);
    speedGraph.setSpeed_2(uploadSpeed);
    // The floating window may not exist, and while hidden it is fed no samples; the window's own
    // graph gets every one.
    if (floatingWindow && floatingWindow->isVisible()) {
        floatingWindow->setSpeed(downloadSpeed);
        floatingWindow->setSpeed_2(uploadSpeed);
    }
}

void MainWindow::setStatusbarRates(const QString& downloadText, const QString& uploadText)
{
    downloadRateLabel.setText(downloadText);
    uploadRateLabel.setText(uploadText);
}




void MainWindow::setEncryptionIndicator(bool visible, const QString& toolTip)
{
    encryptionIconLabel.setToolTip(toolTip);
    encryptionIconLabel.setVisible(visible);
}

void MainWindow::setSearchProxy(const QNetworkProxy& proxy)
{
    // The proxy is set on the manager that the static accessor hands out, so it affects whatever
    // else sends requests through that object.
    ApViewNetworkAccessManager::networkAccessManager()->setProxy(proxy);
}

void MainWindow::openFileOrFolderByDefault(const QString& path)
{
    ApUtilities::openFileOrFolderByDefault(path);
}

void MainWindow::setDropWindowActionChecked(bool checked)
{
    // setChecked() emits toggled() when the state changes but never triggered(), so a slot bound
    // to triggered() does not run from here.
    ui->actionShow_Drop_Window->setChecked(checked);
}

QWidget* MainWindow::hostWindow()
{
    return this;
}

ApGlobals::Vrl::GlobalParams* MainWindow::globalParams()
{
    // Null until the engine manager exists, so callers must check. The pointer leads into the
    // manager itself and must not be kept beyond its lifetime.
    return manager ? &manager->globalParams : nullptr;
}
