// The configuration dialog's runs, and what the window and the engine take over from the
// pages saved during a run.
#include "mainwindow/main_window.h"

#include "core/ap_constants.h"
#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "engine/ap_vrl_manager.h"
#include "widgets/ap_speed_gui_floating.h"

namespace {

bool storedZero(const QSettings& settings, const char* key)
{
    return settings.contains(QLatin1String(key)) && settings.value(QLatin1String(key)).toInt() == 0;
}

} // namespace

void MainWindow::on_actionSettings_triggered()
{
    // Only what this run saves is applied: a run left with Cancel changes nothing.
    configDialog.clearSavedPageFlags();
    configDialog.exec();
    updateSettingsAfterConfig();
}

void MainWindow::on_actionSettings_menu_triggered()
{
    on_actionSettings_triggered();
}

void MainWindow::on_actionConfigure_IP_Filter_triggered()
{
    configDialog.clearSavedPageFlags();
    configDialog.loadInitPage(ApConfigDialog::SecurityCategory);
    configDialog.exec();
    updateSettingsAfterConfig();
}

void MainWindow::updateSettingsAfterConfig()
{
    namespace G = ApKeys::Config::General;
    ApSettings settings;
    settings.beginGroup(QStringLiteral("Config"));

    if (configDialog.generalSaved) {
        settings.beginGroup(QStringLiteral("General"));
        if (settings.contains(QLatin1String(G::SpeedPanelBandwidth))) {
            // KB/s on the page; 64 bits, as the page's range overflows 32 bits times 1000.
            // The graphs draw nothing while their scale is not positive.
            const qint64 fullScale = settings.value(QLatin1String(G::SpeedPanelBandwidth)).toLongLong() * 1000;
            speedGraph.setMaxSpeed(fullScale);
            if (floatingWindow)
                floatingWindow->setMaxSpeed(fullScale);
        }
        if (settings.contains(QLatin1String(G::ShowFloatingWindowFlag))) {
            const bool show = settings.value(QLatin1String(G::ShowFloatingWindowFlag)).toInt() == 1;
            if (floatingWindow)
                floatingWindow->setVisible(show);
            actionShow_Drop_Window->setChecked(show);
        }
        userDoc.autoStartup = !storedZero(settings, G::AutoStartupFlag);
        actionRun_at_System_Startup->setChecked(userDoc.autoStartup);
        userDoc.monitoredFileTypes = settings.contains(QLatin1String(G::MonitorClipboardFileTypes))
                                         ? settings.value(QLatin1String(G::MonitorClipboardFileTypes)).toString()
                                         : _MonitoredFileTypes;
        if (settings.contains(QLatin1String(G::MonitorClipboardFlag)))
            userDoc.monitorClipboard = settings.value(QLatin1String(G::MonitorClipboardFlag)).toInt() != 0;
        actionMonitor_Clipboard->setChecked(userDoc.monitorClipboard);
        userDoc.minimizeToTray = !storedZero(settings, G::MinToTrayFlag);
        userDoc.completionPopup = !storedZero(settings, G::CompletionPopupDialogFlag);
        actionCompletion_Popup_Dialog->setChecked(userDoc.completionPopup);
        settings.endGroup();
        // Extra connections per task and the retry limit, read as the engine reads them.
        if (manager)
            manager->applyGeneralSettings(settings);
    }

    const bool sessionLoaded = manager && manager->sessionLoaded;
    if (configDialog.proxySaved && sessionLoaded)
        manager->setProxies(settings);
    if (configDialog.securitySaved && sessionLoaded)
        manager->setSecurity(settings);
    if (configDialog.networkSaved && sessionLoaded) {
        manager->reapplyNetworkLimits(settings);
        // The Network page's download limit must not silently replace the chosen mode.
        const int modeLimit = checkedBandwidthLimit();
        if (modeLimit >= 0)
            manager->setBandwidthLimit(modeLimit);
    }
    settings.endGroup();
}
