// The configuration dialog's runs, and what the window and the engine take over from the
// pages saved during a run.
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "core/ap_settings.h"
#include "engine/ap_vrl_manager.h"
#include "widgets/ap_speed_gui_floating.h"

void MainWindow::on_actionSettings_triggered()
{
    // Only what this run saves is applied: a run left with Cancel changes nothing.
    ApConfigDialog& dialog = configDialog();
    dialog.clearSavedPageFlags();
    dialog.exec();
    updateSettingsAfterConfig();
}

void MainWindow::on_actionSettings_menu_triggered()
{
    on_actionSettings_triggered();
}

void MainWindow::on_actionConfigure_IP_Filter_triggered()
{
    ApConfigDialog& dialog = configDialog();
    dialog.clearSavedPageFlags();
    dialog.loadInitPage(ApConfigDialog::SecurityCategory);
    dialog.exec();
    updateSettingsAfterConfig();
}

void MainWindow::updateSettingsAfterConfig()
{
    const ApConfigDialog& dialog = configDialog();
    ApSettings settings;
    settings.beginGroup(QStringLiteral("Config"));

    if (dialog.generalSaved) {
        settings.beginGroup(QStringLiteral("General"));
        const ApUtilities::VorlaDocs::ApGeneralPrefs prefs = ApUtilities::VorlaDocs::readGeneralPrefs(settings);
        // Without the key both graphs keep their scale; they draw nothing while it is not
        // positive.
        if (prefs.speedPanelBandwidthStored) {
            speedGraph.setMaxSpeed(prefs.speedPanelBandwidth);
            if (floatingWindow)
                floatingWindow->setMaxSpeed(prefs.speedPanelBandwidth);
        }
        if (prefs.showFloatingWindowStored) {
            if (floatingWindow)
                floatingWindow->setVisible(prefs.showFloatingWindow);
            ui->actionShow_Drop_Window->setChecked(prefs.showFloatingWindow);
        }
        userDoc.autoStartup = prefs.autoStartup;
        ui->actionRun_at_System_Startup->setChecked(userDoc.autoStartup);
        userDoc.monitoredFileTypes = prefs.monitoredFileTypes;
        if (prefs.monitorClipboardStored)
            userDoc.monitorClipboard = prefs.monitorClipboard;
        ui->actionMonitor_Clipboard->setChecked(userDoc.monitorClipboard);
        userDoc.minimizeToTray = prefs.minimizeToTray;
        userDoc.completionPopup = prefs.completionPopup;
        ui->actionCompletion_Popup_Dialog->setChecked(userDoc.completionPopup);
        settings.endGroup();
        // Extra connections per task and the retry limit, read as the engine reads them.
        if (manager)
            manager->applyGeneralSettings(settings);
    }

    // A proxy holds from the next request on, whether the session exists yet or not.
    if (dialog.proxySaved && manager)
        manager->setProxies(settings);
    const bool sessionLoaded = manager && manager->sessionLoaded;
    if (dialog.securitySaved && sessionLoaded)
        manager->setSecurity(settings);
    if (dialog.networkSaved && sessionLoaded) {
        manager->reapplyNetworkLimits(settings);
        // The Network page's download limit must not silently replace the chosen mode.
        const int modeLimit = checkedBandwidthLimit();
        if (modeLimit >= 0)
            manager->setBandwidthLimit(modeLimit);
    }
    settings.endGroup();
}
