// The General page: window behaviour, speed-graph limit, download folder, clipboard
// monitoring, splits per HTTP/FTP task and retries.
#include "dialogs/config/ap_config_dialog.h"

#include "core/ap_constants.h"
#include "core/ap_utilities.h"
#include "dialogs/config/ap_config_store.h"
#include "ui_ap_config_dialog.h"

#include <QDir>
#include <QFileDialog>

using namespace ApConfigStore;
namespace G = ApKeys::Config::General;

namespace {
// Moves the General page's values between its widgets and the General group of the store, and
// marks the page when the user edits it. Loading in reset mode shows the defaults, and otherwise
// the stored values with the same defaults as fallbacks, so a reset page looks like one read from
// an empty store. Saving writes the widgets' values or, on a reset, removes the keys, and then
// raises the saved flag. The change slots report edits through reactModify, which ignores those
// made while loading, and keep dependent fields enabled or disabled.
const int kSpeedPanelBandwidth = 300;
const int kMaxSplitNum = 6;
const int kFailureRetryTimes = 3;

// A missing flag counts as 1, so the box starts checked. Any value but 0 checks it: a stored 2
// shows as checked and is written back as 1 by flagValue on the next save.
void checkFlag(QAbstractButton* box, const QSettings& s, const char* name)
{
    box->setChecked(intOr(s, name, 1) != 0);
}

int flagValue(const QAbstractButton* box)
{
    return box->isChecked() ? 1 : 0;
}
} // namespace

void ApConfigDialog::loadConfigGeneral(LoadMode mode)
{
    // Filling the widgets fires their change slots. The guard marks the page as loading, so
    // reactModify does not take these changes for the user's edits.
    LoadingGuard guard(loading);
    // The box is hidden on every load, yet it is still filled and saved below, so a stored 0 stays
    // 0 when the page is written.
    ui->general_autostartup_checkBox->hide();

    if (mode == ResetMode) {
        ui->general_autostartup_checkBox->setChecked(true);
        ui->general_mintotray_checkBox->setChecked(true);
        ui->general_completionprompt_checkBox->setChecked(true);
        ui->general_autoupdate_checkBox->setChecked(true);
        ui->general_speedpanelbandwidth_spinBox->setValue(kSpeedPanelBandwidth);
        ui->general_showfloatingwindow_checkBox->setChecked(true);
        ui->general_downloadedto_lineEdit->setText(ApUtilities::getDefaultDownloadPath());
        // The text field's state is not set here: if this turns the box on, its slot enables the
        // field.
        ui->general_monitorclipboard_checkBox->setChecked(true);
        ui->general_monitorclipboard_lineEdit->setText(_MonitoredFileTypes);
        ui->general_maxsplitnumauto_radioButton->setChecked(true);
        ui->general_maxsplitnum_spinBox->setValue(kMaxSplitNum);
        // Set directly, because the radio button's slot does not run when the button was already
        // on.
        ui->general_maxsplitnum_spinBox->setEnabled(false);
        ui->general_failureretrytimes_spinBox->setValue(kFailureRetryTimes);
        return;
    }

    ApSettings settings;
    settings.beginGroup(key(G::Group));
    checkFlag(ui->general_autostartup_checkBox, settings, G::AutoStartupFlag);
    checkFlag(ui->general_mintotray_checkBox, settings, G::MinToTrayFlag);
    checkFlag(ui->general_completionprompt_checkBox, settings, G::CompletionPopupDialogFlag);
    checkFlag(ui->general_autoupdate_checkBox, settings, G::AutoUpdateFlag);
    // A spin box pulls a value outside its range to the nearest bound, so what a later save writes
    // can differ from what was stored.
    ui->general_speedpanelbandwidth_spinBox->setValue(intOr(settings, G::SpeedPanelBandwidth, kSpeedPanelBandwidth));
    // Only exactly 1 shows the floating window, unlike the other flags.
    ui->general_showfloatingwindow_checkBox->setChecked(intOr(settings, G::ShowFloatingWindowFlag, 1) == 1);
    ui->general_downloadedto_lineEdit->setText(
        textOr(settings, G::DownloadedTo, ApUtilities::getDefaultDownloadPath()));

    // The flag's presence decides whether the stored file types are read at all. With flag 0 and a
    // stored list, the list is shown in a disabled field.
    if (has(settings, G::MonitorClipboardFlag)) {
        const bool monitor = intOr(settings, G::MonitorClipboardFlag, 1) != 0;
        ui->general_monitorclipboard_checkBox->setChecked(monitor);
        // Set explicitly because the box's slot runs only when its state changes, not when it
        // already had this one.
        ui->general_monitorclipboard_lineEdit->setEnabled(monitor);
        ui->general_monitorclipboard_lineEdit->setText(
            textOr(settings, G::MonitorClipboardFileTypes, _MonitoredFileTypes));
    } else {
        // Stored types count only together with their flag.
        ui->general_monitorclipboard_checkBox->setChecked(true);
        ui->general_monitorclipboard_lineEdit->setEnabled(true);
        ui->general_monitorclipboard_lineEdit->setText(_MonitoredFileTypes);
    }

    // A missing value means 0, automatic; any other number means custom. The split number is read
    // only for custom: with mode 0 and a stored 10, the 10 is not looked at.
    if (intOr(settings, G::MaxSplitNumRadioGroup, 0) != 0) {
        ui->general_maxsplitnumcustom_radioButton->setChecked(true);
        ui->general_maxsplitnum_spinBox->setEnabled(true);
        ui->general_maxsplitnum_spinBox->setValue(intOr(settings, G::MaxSplitNum, kMaxSplitNum));
    } else {
        ui->general_maxsplitnumauto_radioButton->setChecked(true);
        ui->general_maxsplitnum_spinBox->setEnabled(false);
    }
    ui->general_failureretrytimes_spinBox->setValue(intOr(settings, G::FailureRetryTimes, kFailureRetryTimes));
    settings.endGroup();
}

void ApConfigDialog::saveConfigGeneral(LoadMode mode)
{
    {
        ApSettings settings;
        settings.beginGroup(key(G::Group));
        // A reset removes the keys and writes no defaults, so the next load uses its fallbacks.
        // SpeedOptimizationFlag goes with them, although this page neither loads nor writes it.
        if (mode == ResetMode) {
            // Key by key: other parts of the program keep their own keys in this group.
            for (const char* name : {G::AutoStartupFlag, G::MinToTrayFlag, G::CompletionPopupDialogFlag,
                                     G::AutoUpdateFlag, G::SpeedPanelBandwidth, G::ShowFloatingWindowFlag,
                                     G::DownloadedTo, G::MonitorClipboardFlag, G::MonitorClipboardFileTypes,
                                     G::MaxSplitNumRadioGroup, G::MaxSplitNum, G::FailureRetryTimes,
                                     G::SpeedOptimizationFlag})
                settings.remove(key(name));
        } else {
            write(settings, G::AutoStartupFlag, flagValue(ui->general_autostartup_checkBox));
            write(settings, G::MinToTrayFlag, flagValue(ui->general_mintotray_checkBox));
            write(settings, G::CompletionPopupDialogFlag, flagValue(ui->general_completionprompt_checkBox));
            write(settings, G::AutoUpdateFlag, flagValue(ui->general_autoupdate_checkBox));
            write(settings, G::SpeedPanelBandwidth, ui->general_speedpanelbandwidth_spinBox->value());
            write(settings, G::ShowFloatingWindowFlag, flagValue(ui->general_showfloatingwindow_checkBox));
            write(settings, G::DownloadedTo, ui->general_downloadedto_lineEdit->text());
            write(settings, G::MonitorClipboardFlag, flagValue(ui->general_monitorclipboard_checkBox));
            // Written even when monitoring is off, so the list is there again when the user turns
            // it back on. Loading relies on the flag above being stored with it.
            write(settings, G::MonitorClipboardFileTypes, ui->general_monitorclipboard_lineEdit->text());
            // In automatic mode only the mode is written; a custom number saved earlier stays in
            // the store untouched.
            if (ui->general_maxsplitnumauto_radioButton->isChecked()) {
                write(settings, G::MaxSplitNumRadioGroup, 0);
            } else {
                write(settings, G::MaxSplitNumRadioGroup, 1);
                write(settings, G::MaxSplitNum, ui->general_maxsplitnum_spinBox->value());
            }
            write(settings, G::FailureRetryTimes, ui->general_failureretrytimes_spinBox->value());
        }
        settings.endGroup();
    }
    // Set after the block, once the settings object is gone, so whoever sees the flag can read the
    // new values.
    generalSaved = true;
}

void ApConfigDialog::on_general_downloadedto_toolButton_clicked()
{
    // The chooser opens over the visible dialog: hiding a dialog would end its modal run.
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Choose save path"), ui->general_downloadedto_lineEdit->text(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A cancelled chooser gives an empty path and the old folder stays. Otherwise setText fires
    // the field's change slot, which marks the page, so no reactModify call is needed. On Windows,
    // C:/Files becomes C:\Files.
    if (!folder.isEmpty())
        ui->general_downloadedto_lineEdit->setText(QDir::toNativeSeparators(folder));
}

// Qt connects these slots by name, from the widget's object name and the signal. Renaming a widget
// in the form means renaming its slot too, or its edits no longer mark the page.
void ApConfigDialog::on_general_autostartup_checkBox_stateChanged(int) { reactModify(GeneralCategory); }
void ApConfigDialog::on_general_mintotray_checkBox_stateChanged(int) { reactModify(GeneralCategory); }
void ApConfigDialog::on_general_completionprompt_checkBox_stateChanged(int) { reactModify(GeneralCategory); }
void ApConfigDialog::on_general_autoupdate_checkBox_stateChanged(int) { reactModify(GeneralCategory); }
void ApConfigDialog::on_general_speedpanelbandwidth_spinBox_valueChanged(int) { reactModify(GeneralCategory); }
void ApConfigDialog::on_general_showfloatingwindow_checkBox_stateChanged(int) { reactModify(GeneralCategory); }
void ApConfigDialog::on_general_downloadedto_lineEdit_textChanged(const QString&) { reactModify(GeneralCategory); }
void ApConfigDialog::on_general_monitorclipboard_lineEdit_textChanged(const QString&) { reactModify(GeneralCategory); }
void ApConfigDialog::on_general_maxsplitnum_spinBox_valueChanged(int) { reactModify(GeneralCategory); }
void ApConfigDialog::on_general_failureretrytimes_spinBox_valueChanged(int) { reactModify(GeneralCategory); }

void ApConfigDialog::on_general_monitorclipboard_checkBox_stateChanged(int state)
{
    // This also runs during a load, where only the marking below is held back.
    ui->general_monitorclipboard_lineEdit->setEnabled(state == Qt::Checked);
    reactModify(GeneralCategory);
}

void ApConfigDialog::on_general_maxsplitnumauto_radioButton_toggled(bool checked)
{
    // Switching between the two radio buttons fires toggled on both. Only the one being turned on
    // acts, so each switch is handled once.
    if (!checked)
        return;
    ui->general_maxsplitnum_spinBox->setEnabled(false);
    reactModify(GeneralCategory);
}

void ApConfigDialog::on_general_maxsplitnumcustom_radioButton_toggled(bool checked)
{
    if (!checked)
        return;
    // Only the custom choice uses the number, so the spin box opens here and is closed by the
    // automatic button's slot.
    ui->general_maxsplitnum_spinBox->setEnabled(true);
    reactModify(GeneralCategory);
}
