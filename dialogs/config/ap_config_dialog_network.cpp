// The Network page: listening ports, port mapping, connection and rate limits, sharing
// and peer discovery of the BitTorrent session.
#include "dialogs/config/ap_config_dialog.h"

#include "dialogs/config/ap_config_store.h"
#include "engine/ap_session_settings.h"
#include "ui_ap_config_dialog.h"

using namespace ApConfigStore;
namespace N = ApKeys::Config::Network;

namespace {
// These defaults serve twice: a reset puts them in the widgets, and a load falls back on them for
// a missing key, so both paths show the same numbers.
const int kPortFrom = 6881;
const int kPortTo = 6999;
const int kConnections = 10; // the lowest value stands for "no limit"
const int kHalfOpenLimit = 100;
const int kRateLimit = 800;

// Flags are stored as 1 or 0 to match the load, which reads them as integers and ticks a box for
// anything but 0.
int flagValue(const QAbstractButton* box)
{
    return box->isChecked() ? 1 : 0;
}
} // namespace

// ResetMode shows the defaults and never opens the settings; any other mode reads the stored
// group. Either way only the widgets change, and a reset reaches the store through
// saveConfigNetwork.
void ApConfigDialog::loadConfigNetwork(LoadMode mode)
{
    // The setters below fire this page's own change slots, which end in reactModify. The guard
    // holds `loading` true through all of that, on the early return too. It ends by writing false,
    // not the earlier value, so one load must not run inside another.
    LoadingGuard guard(loading);

    if (mode == ResetMode) {
        ui->network_portrangefrom_spinBox->setValue(kPortFrom);
        ui->network_portrangeto_spinBox->setValue(kPortTo);
        ui->network_randomports_checkBox->setChecked(false);
        ui->network_upnp_checkBox->setChecked(true);
        ui->network_natpmp_checkBox->setChecked(true);
        ui->network_maxconnumforall_spinBox->setValue(kConnections);
        ui->network_tcplimitdefault_radioButton->setChecked(true);
        ui->network_tcplimit_spinBox->setValue(kHalfOpenLimit);
        // Set by hand although the radio button's slot does the same: toggled is emitted only when
        // the state changes, so a button that was already checked would leave the spin box as it
        // was.
        ui->network_tcplimit_spinBox->setEnabled(false);
        ui->network_bandwidthlimitauto_radioButton->setChecked(true);
        ui->network_bandwidthlimitupload_spinBox->setValue(kRateLimit);
        ui->network_bandwidthlimitdownload_spinBox->setValue(kRateLimit);
        ui->network_bandwidthlimit_custom_widget->setEnabled(false);
        ui->network_shareratio_spinBox->setValue(0);
        ui->network_maxseedingtime_spinBox->setValue(0);
        ui->network_dht_checkBox->setChecked(true);
        ui->network_lsd_checkBox->setChecked(true);
        ui->network_vrlhub_checkBox->setChecked(true);
        return;
    }

    ApSettings settings;
    settings.beginGroup(key(N::Group));
    // setValue clamps to the spin box's own range, so a stored port beyond it shows as the nearest
    // bound. Each port is read alone; the two are compared in unusableNetworkValues.
    ui->network_portrangefrom_spinBox->setValue(intOr(settings, N::PortRangeFrom, kPortFrom));
    ui->network_portrangeto_spinBox->setValue(intOr(settings, N::PortRangeTo, kPortTo));
    ui->network_randomports_checkBox->setChecked(intOr(settings, N::RandomPortsFlag, 0) != 0);
    // A missing key means ticked here, as after a reset. A present one counts by its number: 2
    // ticks the box, while text such as "yes" reads 0 and clears it in spite of the default of 1.
    ui->network_upnp_checkBox->setChecked(intOr(settings, N::UPnPFlag, 1) != 0);
    ui->network_natpmp_checkBox->setChecked(intOr(settings, N::NATPMPFlag, 1) != 0);
    ui->network_maxconnumforall_spinBox->setValue(intOr(settings, N::MaxConNumForAll, kConnections));

    // A limit is read only under its "Customized" choice; otherwise the spin box keeps
    // whatever it shows.
    if (intOr(settings, N::TCPHalfOpenLimitRadioGroup, 0) != 0) {
        ui->network_tcplimitcustom_radioButton->setChecked(true);
        ui->network_tcplimit_spinBox->setEnabled(true);
        // With the group at 1 but no limit stored this shows 100. With the group at 0 this line is
        // not reached, even if a limit is stored.
        ui->network_tcplimit_spinBox->setValue(intOr(settings, N::TCPHalfOpenLimit, kHalfOpenLimit));
    } else {
        ui->network_tcplimitdefault_radioButton->setChecked(true);
        ui->network_tcplimit_spinBox->setEnabled(false);
    }
    if (intOr(settings, N::BandwidthLimitRadioGroup, 0) != 0) {
        ui->network_bandwidthlimitcustom_radioButton->setChecked(true);
        ui->network_bandwidthlimit_custom_widget->setEnabled(true);
        ui->network_bandwidthlimitupload_spinBox->setValue(intOr(settings, N::BandwidthLimitUpload, kRateLimit));
        ui->network_bandwidthlimitdownload_spinBox->setValue(intOr(settings, N::BandwidthLimitDownload, kRateLimit));
    } else {
        ui->network_bandwidthlimitauto_radioButton->setChecked(true);
        ui->network_bandwidthlimit_custom_widget->setEnabled(false);
    }

    ui->network_shareratio_spinBox->setValue(intOr(settings, N::ShareRatio, 0));
    ui->network_maxseedingtime_spinBox->setValue(intOr(settings, N::MaxSeedingTime, 0));
    ui->network_dht_checkBox->setChecked(intOr(settings, N::DHTFlag, 1) != 0);
    ui->network_lsd_checkBox->setChecked(intOr(settings, N::LSDFlag, 1) != 0);
    ui->network_vrlhub_checkBox->setChecked(intOr(settings, N::VorlaHubFlag, 1) != 0);
    settings.endGroup();
}

// Writes what the widgets show without judging it; unusableNetworkValues has to be asked
// beforehand if bad values are to be kept out.
void ApConfigDialog::saveConfigNetwork(LoadMode mode)
{
    {
        // The inner block destroys the settings object before networkSaved is set. QSettings
        // writes pending changes out when it is destroyed, so the flag is not raised while they
        // are still waiting.
        ApSettings settings;
        if (mode == ResetMode) {
            // With the whole group gone, each intOr in the next load takes its fallback, and those
            // fallbacks are the values a reset shows.
            settings.remove(key(N::Group));
        } else {
            settings.beginGroup(key(N::Group));
            write(settings, N::PortRangeFrom, ui->network_portrangefrom_spinBox->value());
            write(settings, N::PortRangeTo, ui->network_portrangeto_spinBox->value());
            write(settings, N::RandomPortsFlag, flagValue(ui->network_randomports_checkBox));
            write(settings, N::UPnPFlag, flagValue(ui->network_upnp_checkBox));
            write(settings, N::NATPMPFlag, flagValue(ui->network_natpmp_checkBox));
            write(settings, N::MaxConNumForAll, ui->network_maxconnumforall_spinBox->value());
            // A group saved as 0 leaves its limits stored, unread.
            if (ui->network_tcplimitdefault_radioButton->isChecked()) {
                write(settings, N::TCPHalfOpenLimitRadioGroup, 0);
            } else {
                write(settings, N::TCPHalfOpenLimitRadioGroup, 1);
                write(settings, N::TCPHalfOpenLimit, ui->network_tcplimit_spinBox->value());
            }
            // Example: custom with 300 and 500 stores 1, 300 and 500. Saving auto later rewrites
            // only the group to 0; the two rates stay until custom is saved again or the group is
            // removed.
            if (ui->network_bandwidthlimitauto_radioButton->isChecked()) {
                write(settings, N::BandwidthLimitRadioGroup, 0);
            } else {
                write(settings, N::BandwidthLimitRadioGroup, 1);
                write(settings, N::BandwidthLimitUpload, ui->network_bandwidthlimitupload_spinBox->value());
                write(settings, N::BandwidthLimitDownload, ui->network_bandwidthlimitdownload_spinBox->value());
            }
            write(settings, N::ShareRatio, ui->network_shareratio_spinBox->value());
            write(settings, N::MaxSeedingTime, ui->network_maxseedingtime_spinBox->value());
            write(settings, N::DHTFlag, flagValue(ui->network_dht_checkBox));
            write(settings, N::LSDFlag, flagValue(ui->network_lsd_checkBox));
            write(settings, N::VorlaHubFlag, flagValue(ui->network_vrlhub_checkBox));
            settings.endGroup();
        }
    }
    networkSaved = true;
}

// Returns the first problem as a message, or an empty string if there is none. It reads the
// widgets, not the store, so it can run before a save. Rates matter only under the custom choice:
// upload 0 with download 500 is refused there, while two zeros under auto pass.
QString ApConfigDialog::unusableNetworkValues() const
{
    if (!ApSessionSettings::usablePortRange(ui->network_portrangefrom_spinBox->value(),
                                            ui->network_portrangeto_spinBox->value()))
        return tr("%1: the port in \"%2\" must be lower than the port in \"%3\".")
            .arg(shownWords(ui->label_114), shownWords(ui->label_115), shownWords(ui->label_116));
    // The library takes a rate of 0 for no limit at all.
    if (ui->network_bandwidthlimitcustom_radioButton->isChecked()
        && (ui->network_bandwidthlimitupload_spinBox->value() == 0
            || ui->network_bandwidthlimitdownload_spinBox->value() == 0))
        return tr("%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for \"%3\" and "
                  "\"%4\", or choose \"%5\".")
            .arg(shownWords(ui->label_128), shownWords(ui->network_bandwidthlimituploadbps_label),
                 shownWords(ui->network_bandwidthlimitupload_label), shownWords(ui->network_bandwidthlimitdownload_label),
                 shownWords(ui->network_bandwidthlimitauto_radioButton));
    return QString();
}

// The names follow Qt's on_object_signal pattern, by which connectSlotsByName links them to the
// widgets. Renaming a widget in the form without its slot breaks the link, and this shows only at
// run time. The signals also fire when code changes a value, as a load does.
void ApConfigDialog::on_network_portrangefrom_spinBox_valueChanged(int) { reactModify(NetworkCategory); }
void ApConfigDialog::on_network_portrangeto_spinBox_valueChanged(int) { reactModify(NetworkCategory); }
void ApConfigDialog::on_network_randomports_checkBox_stateChanged(int) { reactModify(NetworkCategory); }
void ApConfigDialog::on_network_upnp_checkBox_stateChanged(int) { reactModify(NetworkCategory); }
void ApConfigDialog::on_network_natpmp_checkBox_stateChanged(int) { reactModify(NetworkCategory); }
void ApConfigDialog::on_network_maxconnumforall_spinBox_valueChanged(int) { reactModify(NetworkCategory); }
void ApConfigDialog::on_network_tcplimit_spinBox_valueChanged(int) { reactModify(NetworkCategory); }
void ApConfigDialog::on_network_bandwidthlimitupload_spinBox_valueChanged(int) { reactModify(NetworkCategory); }
void ApConfigDialog::on_network_bandwidthlimitdownload_spinBox_valueChanged(int) { reactModify(NetworkCategory); }
void ApConfigDialog::on_network_shareratio_spinBox_valueChanged(int) { reactModify(NetworkCategory); }
void ApConfigDialog::on_network_maxseedingtime_spinBox_valueChanged(int) { reactModify(NetworkCategory); }
void ApConfigDialog::on_network_dht_checkBox_stateChanged(int) { reactModify(NetworkCategory); }
void ApConfigDialog::on_network_lsd_checkBox_stateChanged(int) { reactModify(NetworkCategory); }
void ApConfigDialog::on_network_vrlhub_checkBox_stateChanged(int) { reactModify(NetworkCategory); }

// Picking one radio button of a pair emits toggled twice, false from the old one and true from the
// new. Only the true half acts, so one choice leads to one reactModify call.
void ApConfigDialog::on_network_tcplimitcustom_radioButton_toggled(bool checked)
{
    if (!checked)
        return;
    ui->network_tcplimit_spinBox->setEnabled(true);
    reactModify(NetworkCategory);
}

void ApConfigDialog::on_network_tcplimitdefault_radioButton_toggled(bool checked)
{
    if (!checked)
        return;
    ui->network_tcplimit_spinBox->setEnabled(false);
    reactModify(NetworkCategory);
}

void ApConfigDialog::on_network_bandwidthlimitcustom_radioButton_toggled(bool checked)
{
    if (!checked)
        return;
    ui->network_bandwidthlimit_custom_widget->setEnabled(true);
    reactModify(NetworkCategory);
}

void ApConfigDialog::on_network_bandwidthlimitauto_radioButton_toggled(bool checked)
{
    if (!checked)
        return;
    ui->network_bandwidthlimit_custom_widget->setEnabled(false);
    reactModify(NetworkCategory);
}
