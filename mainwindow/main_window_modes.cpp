// The Options menu's bandwidth modes, on/off switches and the schedule entry, with the
// schedule's status-bar indicators.
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_vrl_manager.h"
#include "widgets/ap_schedule_task_dialog.h"
#include "widgets/ap_speed_gui_floating.h"

#include <QDateTime>

namespace {

// Treats the four bandwidth actions as one exclusive choice and passes its limit to the manager,
// stores on/off switches as they are flipped, and arms or cancels the schedule. Each mode's slot
// goes through one shared method, so the check marks and the limit change together. The schedule
// itself is kept by the policing thread. This side only asks whether it is armed, hands over a new
// one and reads it back for the texts, so the texts are set after arming.
constexpr int HighLimit = 1048576;
constexpr int MediumLimit = 131072;
constexpr int LowLimit = 49152;

// Writes one switch of the General page at once.
void storeGeneralFlag(const char* key, bool on)
{
    ApSettings settings;
    settings.beginGroup(QLatin1String(ApKeys::Config::General::Group));
    settings.setValue(QLatin1String(key), on ? 1 : 0);
}

} // namespace

// Qt flips a checkable action before it emits triggered, so isChecked() already shows the new
// state: checked means a different mode was picked, unchecked means the current one was clicked
// again. setChecked() does not emit triggered, so clearing the others does not re-enter these
// slots.
void MainWindow::chooseBandwidthMode(QAction* mode, int limit)
{
    if (mode->isChecked()) {
        for (QAction* other : {ui->actionBandwidth_Limit_Low, ui->actionBandwidth_Limit_Medium,
                               ui->actionBandwidth_Limit_High, ui->actionBandwidth_Limit_Auto}) {
            if (other != mode)
                other->setChecked(false);
        }
    } else {
        mode->setChecked(true); // the mode that was on stays on
    }
    // Remembered by the engine when there is no session yet.
    if (manager)
        manager->setBandwidthLimit(limit);
}

// Reads the limit back from the check marks. Auto, or no mark at all, falls through to -1, the
// same value Auto's own slot passes.
int MainWindow::checkedBandwidthLimit() const
{
    if (ui->actionBandwidth_Limit_High->isChecked())
        return HighLimit;
    if (ui->actionBandwidth_Limit_Medium->isChecked())
        return MediumLimit;
    if (ui->actionBandwidth_Limit_Low->isChecked())
        return LowLimit;
    return -1;
}

void MainWindow::on_actionBandwidth_Limit_Auto_triggered()
{
    chooseBandwidthMode(ui->actionBandwidth_Limit_Auto, -1);
}

void MainWindow::on_actionBandwidth_Limit_High_triggered()
{
    chooseBandwidthMode(ui->actionBandwidth_Limit_High, HighLimit);
}

void MainWindow::on_actionBandwidth_Limit_Medium_triggered()
{
    chooseBandwidthMode(ui->actionBandwidth_Limit_Medium, MediumLimit);
}

void MainWindow::on_actionBandwidth_Limit_Low_triggered()
{
    chooseBandwidthMode(ui->actionBandwidth_Limit_Low, LowLimit);
}

void MainWindow::on_actionShow_Drop_Window_triggered()
{
    // Worked out from the window's real visibility, not from the action's check mark. Without a
    // floating window the result is true.
    const bool show = !(floatingWindow && floatingWindow->isVisible());
    if (floatingWindow)
        floatingWindow->setVisible(show);
    storeGeneralFlag(ApKeys::Config::General::ShowFloatingWindowFlag, show);
}

void MainWindow::on_actionMonitor_Clipboard_triggered()
{
    // The flag in memory is flipped first and then stored, so both hold the same value.
    userDoc.monitorClipboard = !userDoc.monitorClipboard;
    storeGeneralFlag(ApKeys::Config::General::MonitorClipboardFlag, userDoc.monitorClipboard);
}

void MainWindow::on_actionCompletion_Popup_Dialog_triggered()
{
    userDoc.completionPopup = !userDoc.completionPopup;
    storeGeneralFlag(ApKeys::Config::General::CompletionPopupDialogFlag, userDoc.completionPopup);
}

void MainWindow::on_actionRun_at_System_Startup_triggered()
{
    // Starting with the system is not offered here; the check mark is reset from
    // "AutoStartupFlag" when the General page is next applied.
}

void MainWindow::on_actionSchedule_Task_triggered()
{
    if (!policingThread)
        return;
    // The same menu entry cancels an armed schedule, and no dialog opens in that case.
    if (policingThread->isScheduleArmed()) {
        policingThread->cancelSchedule();
        resetScheduleIndicators(tr("Schedule Task"));
        return;
    }

    ApSettings settings;
    settings.beginGroup(QLatin1String(ApKeys::Config::General::Group));
    const QString optionKey = QLatin1String(ApKeys::Config::General::ScheduleTaskOption);
    const int storedOption = settings.contains(optionKey) ? settings.value(optionKey).toInt() : 0;

    ApScheduleTaskDialog dialog(this, ApScheduleTaskDialog::ScheduleTaskOption(storedOption));
    // exec() runs a nested event loop, so timers and other slots can run while the dialog is open;
    // busy is true for that time.
    busy = true;
    dialog.exec();
    busy = false;
    if (dialog.cancelled)
        return;

    // A timed task of 2 hours 30 minutes is armed as 150 minutes along with the current time;
    // other options pass zeros and a null time.
    const int option = dialog.scheduleOption;
    scheduleIconLabel.setVisible(true);
    scheduleTextLabel.setText(tr("Task Scheduled"));
    scheduleTextLabel.setVisible(true);
    settings.setValue(optionKey, option);

    // One call hands the whole schedule over; the supervisor never sees part of it.
    if (option == ApScheduleTaskDialog::TimedTaskOption)
        policingThread->armSchedule(option, dialog.timedAction, dialog.hours * 60 + dialog.minutes,
                                    QDateTime::currentDateTime());
    else
        policingThread->armSchedule(option, 0, 0, QDateTime());
    // Has to follow armSchedule(), because setScheduleTexts() returns at once while nothing is
    // armed.
    setScheduleTexts();
}

void MainWindow::setScheduleTexts()
{
    if (!policingThread || !policingThread->isScheduleArmed())
        return;
    const ApPolicingThread::ScheduleRecord schedule = policingThread->scheduleSnapshot();
    ui->actionSchedule_Task->setText(tr("Cancel Scheduled Task"));
    if (schedule.mode == ApScheduleTaskDialog::TurnOffAfterFinishOption) {
        scheduleIconLabel.setToolTip(tr("Turn off computer after download finish"));
    } else {
        // The position in this list is the action number, so action 2 shows "Start all tasks";
        // reordering the entries would mislabel schedules.
        const QStringList actionTips{tr("Turn off computer"), tr("Log off"), tr("Start all tasks"),
                                     tr("Pause all tasks"), tr("Stop all tasks")};
        // A number outside the list leaves the earlier tool tip in place.
        if (schedule.action >= 0 && schedule.action < actionTips.size())
            scheduleIconLabel.setToolTip(actionTips.at(schedule.action));
    }
}

void MainWindow::resetScheduleIndicators(const QString& actionText)
{
    scheduleIconLabel.setVisible(false);
    scheduleTextLabel.setVisible(false);
    ui->actionSchedule_Task->setText(actionText);
}

void MainWindow::updateStatusbarScheduleTaskInfo(const QString& text)
{
    scheduleTextLabel.setText(text);
}
