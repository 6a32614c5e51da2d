// The Virus scan page (the scanner run on each completed download) and the Disk cache page.
#include "dialogs/config/ap_config_dialog.h"

#include "core/ap_utilities.h"
#include "dialogs/config/ap_config_store.h"
#include "ui_ap_config_dialog.h"

#include <QDir>
#include <QFileDialog>

using namespace ApConfigStore;
namespace Vs = ApKeys::Config::VirusScan;
namespace Dc = ApKeys::Config::DiskCache;

namespace {
const int kCacheSize = 20;    // megabytes
const int kCacheTimeout = 80; // seconds
} // namespace

// ResetMode only blanks the widgets; the stored group goes when saveConfigVirusScan runs in the
// same mode.
void ApConfigDialog::loadConfigVirusScan(LoadMode mode)
{
    LoadingGuard guard(loading);

    if (mode == ResetMode) {
        ui->virusscan_scan_checkBox->setChecked(false);
        ui->virusscan_program_widget->setEnabled(false);
        ui->virusscan_programpath_lineEdit->clear();
        ui->virusscan_programargs_lineEdit->clear();
        return;
    }

    ApSettings settings;
    settings.beginGroup(key(Vs::Group));
    // Path and arguments are read only while the scan is on. A missing key leaves its field alone;
    // a key holding empty text clears it.
    if (intOr(settings, Vs::VirusScanFlag, 0) != 0) {
        ui->virusscan_scan_checkBox->setChecked(true);
        ui->virusscan_program_widget->setEnabled(true);
        if (has(settings, Vs::ProgramPath))
            ui->virusscan_programpath_lineEdit->setText(settings.value(key(Vs::ProgramPath)).toString());
        if (has(settings, Vs::ProgramArgs))
            ui->virusscan_programargs_lineEdit->setText(settings.value(key(Vs::ProgramArgs)).toString());
    } else {
        ui->virusscan_scan_checkBox->setChecked(false);
        ui->virusscan_program_widget->setEnabled(false);
    }
    settings.endGroup();
}

void ApConfigDialog::saveConfigVirusScan(LoadMode mode)
{
    // No saved-page flag: the completion handler reads the group each time it runs.
    ApSettings settings;
    if (mode == ResetMode) {
        // After this the next load finds no flag, falls back on 0 and shows the scan as off.
        settings.remove(key(Vs::Group));
        return;
    }
    settings.beginGroup(key(Vs::Group));
    write(settings, Vs::VirusScanFlag, ui->virusscan_scan_checkBox->isChecked() ? 1 : 0);
    // The path is stored unchecked; unusableVirusScanValues is where it is judged.
    write(settings, Vs::ProgramPath, ui->virusscan_programpath_lineEdit->text());
    write(settings, Vs::ProgramArgs, ui->virusscan_programargs_lineEdit->text());
    settings.endGroup();
}

// Checks in order: a scan that is off passes with nothing else looked at, then comes an empty
// path, then a path that cannot be run. The first failure decides the message, and an empty result
// means usable. The arguments are not checked.
QString ApConfigDialog::unusableVirusScanValues() const
{
    if (!ui->virusscan_scan_checkBox->isChecked())
        return QString();
    // The completion handler starts only a program it can run.
    const QString program = ui->virusscan_programpath_lineEdit->text();
    if (program.isEmpty())
        return tr("Please choose the Anti-Virus program with \"%1\", or untick \"%2\".")
            .arg(shownWords(ui->virusscan_programpath_pushButton), shownWords(ui->virusscan_scan_checkBox));
    // Both values go into one arg call, so a path that contains "%2" is shown as it is. With
    // chained calls the second would replace that text inside the path.
    if (!ApUtilities::isRunnableProgram(program))
        return tr("\"%1\" is not a program that can be run. Please choose the Anti-Virus program with \"%2\".")
            .arg(program, shownWords(ui->virusscan_programpath_pushButton));
    return QString();
}

void ApConfigDialog::on_virusscan_programpath_pushButton_clicked()
{
    // Opened over the visible dialog: hiding a dialog would end its modal run.
    const QString program = QFileDialog::getOpenFileName(this, tr("Choose Anti-virus scanning program"),
                                                         QDir::rootPath(), tr("All Files (*)"));
    // Cancelling returns an empty string, which leaves the old path. Otherwise a changed text
    // fires textChanged, whose slot calls reactModify, so no call is needed here. Qt's forward
    // slashes become backslashes on Windows.
    if (!program.isEmpty())
        ui->virusscan_programpath_lineEdit->setText(QDir::toNativeSeparators(program));
}

void ApConfigDialog::on_virusscan_scan_checkBox_stateChanged(int state)
{
    // The load sets this state itself as well, because stateChanged is not emitted when the tick
    // stays the same.
    ui->virusscan_program_widget->setEnabled(state == Qt::Checked);
    reactModify(VirusScanCategory);
}

void ApConfigDialog::on_virusscan_programpath_lineEdit_textChanged(const QString&) { reactModify(VirusScanCategory); }
void ApConfigDialog::on_virusscan_programargs_lineEdit_textChanged(const QString&) { reactModify(VirusScanCategory); }

// Size and timeout are read only under the custom choice; under auto the boxes are disabled and
// keep what they show, except in ResetMode, which puts the defaults back.
void ApConfigDialog::loadConfigDiskCache(LoadMode mode)
{
    LoadingGuard guard(loading);

    if (mode == ResetMode) {
        ui->diskcache_auto_radioButton->setChecked(true);
        ui->diskcache_cachesize_spinBox->setValue(kCacheSize);
        ui->diskcache_cachetimeout_spinBox->setValue(kCacheTimeout);
        ui->diskcache_custom_widget->setEnabled(false);
        return;
    }

    ApSettings settings;
    settings.beginGroup(key(Dc::Group));
    if (intOr(settings, Dc::DiskCacheRadioGroup, 0) != 0) {
        ui->diskcache_custom_radioButton->setChecked(true);
        ui->diskcache_custom_widget->setEnabled(true);
        // Custom without stored numbers shows 20 megabytes and 80 seconds, as a reset does.
        // Numbers outside a box's range are clamped by setValue.
        ui->diskcache_cachesize_spinBox->setValue(intOr(settings, Dc::CacheSize, kCacheSize));
        ui->diskcache_cachetimeout_spinBox->setValue(intOr(settings, Dc::CacheTimeout, kCacheTimeout));
    } else {
        ui->diskcache_auto_radioButton->setChecked(true);
        ui->diskcache_custom_widget->setEnabled(false);
    }
    settings.endGroup();
}

void ApConfigDialog::saveConfigDiskCache(LoadMode mode)
{
    {
        // Closed before diskCacheSaved is set, so that QSettings has written its changes out by
        // then.
        ApSettings settings;
        if (mode == ResetMode) {
            settings.remove(key(Dc::Group));
        } else {
            settings.beginGroup(key(Dc::Group));
            if (ui->diskcache_auto_radioButton->isChecked()) {
                // Size and timeout stay stored but unread: custom with 64 and 30 followed by auto
                // leaves 0, 64 and 30.
                write(settings, Dc::DiskCacheRadioGroup, 0);
            } else {
                write(settings, Dc::DiskCacheRadioGroup, 1);
                write(settings, Dc::CacheSize, ui->diskcache_cachesize_spinBox->value());
                write(settings, Dc::CacheTimeout, ui->diskcache_cachetimeout_spinBox->value());
            }
            settings.endGroup();
        }
    }
    diskCacheSaved = true;
}

// The button losing its check also emits toggled, with false; returning then leaves the work to
// the slot of the button that gained it.
void ApConfigDialog::on_diskcache_auto_radioButton_toggled(bool checked)
{
    if (!checked)
        return;
    ui->diskcache_custom_widget->setEnabled(false);
    reactModify(DiskCacheCategory);
}

void ApConfigDialog::on_diskcache_custom_radioButton_toggled(bool checked)
{
    if (!checked)
        return;
    ui->diskcache_custom_widget->setEnabled(true);
    reactModify(DiskCacheCategory);
}

void ApConfigDialog::on_diskcache_cachesize_spinBox_valueChanged(int) { reactModify(DiskCacheCategory); }
void ApConfigDialog::on_diskcache_cachetimeout_spinBox_valueChanged(int) { reactModify(DiskCacheCategory); }
