// The Proxy page: one proxy each for the search page, HTTP/FTP downloads and the
// BitTorrent session. Passwords are kept in the owner-only store and never shown or logged.
#include "dialogs/config/ap_config_dialog.h"

#include "dialogs/config/ap_config_store.h"
#include "ui_ap_config_dialog.h"

using namespace ApConfigStore;
namespace Px = ApKeys::Config::Proxy;

namespace {
const int kProxyPort = 3128;

// One proxy's settings group and the widgets that show it. The pointers are borrowed from the
// dialog's form, so a copy of the struct is cheap and owns nothing.
struct ProxyWidgets
{
    const char* group;
    QComboBox* type;
    QLineEdit* host;
    QSpinBox* port;
    QLineEdit* username;
    QLineEdit* password;
    // Takes no part in the load from settings or in the save; a reset clears it.
    QCheckBox* loadFromList;
};

// The braces fill the struct by position. Host, username and password are all QLineEdit pointers,
// so two of them swapped would compile and store one under the other's key. A row added here is
// picked up by load and save alike, but its change slots have to be written by hand.
QVector<ProxyWidgets> proxyWidgets(Ui::ApConfigDialog* ui)
{
    return {
        {Px::Search, ui->proxy_search_type_comboBox, ui->proxy_search_host_lineEdit, ui->proxy_search_port_spinBox,
         ui->proxy_search_username_lineEdit, ui->proxy_search_password_lineEdit, ui->proxy_search_loaddata_checkBox},
        {Px::HTTPFTP, ui->proxy_httpftp_type_comboBox, ui->proxy_httpftp_host_lineEdit, ui->proxy_httpftp_port_spinBox,
         ui->proxy_httpftp_username_lineEdit, ui->proxy_httpftp_password_lineEdit, ui->proxy_httpftp_loaddata_checkBox},
        {Px::P2P, ui->proxy_p2p_type_comboBox, ui->proxy_p2p_host_lineEdit, ui->proxy_p2p_port_spinBox,
         ui->proxy_p2p_username_lineEdit, ui->proxy_p2p_password_lineEdit, ui->proxy_p2p_loaddata_checkBox},
    };
}
} // namespace

void ApConfigDialog::loadConfigProxy(LoadMode mode)
{
    LoadingGuard guard(loading);
    const QVector<ProxyWidgets> groups = proxyWidgets(ui);

    if (mode == ResetMode) {
        for (const ProxyWidgets& w : groups) {
            w.type->setCurrentIndex(0);
            w.host->clear();
            w.port->setValue(kProxyPort);
            w.username->clear();
            w.password->clear();
            w.loadFromList->setChecked(false);
        }
        return;
    }

    ApSettings settings;
    for (const ProxyWidgets& w : groups) {
        // Key names such as Px::Host are the same for all three proxies; only the open group tells
        // them apart. Without endGroup at the foot of the loop the next group would nest inside
        // this one.
        settings.beginGroup(key(w.group));
        // A type outside the list selects nothing (index -1).
        const int type = intOr(settings, Px::Type, 0);
        // Example with five entries: a stored 4 selects the last, while 5 or -1 selects nothing.
        // With nothing selected currentIndex is -1, the save writes that -1, and the next load
        // selects nothing again.
        w.type->setCurrentIndex(type >= 0 && type < w.type->count() ? type : -1);
        // A missing text key leaves the field as it is, while a missing port falls back on 3128. A
        // key stored with empty text is present and so empties the field.
        if (has(settings, Px::Host))
            w.host->setText(settings.value(key(Px::Host)).toString());
        w.port->setValue(intOr(settings, Px::Port, kProxyPort));
        if (has(settings, Px::Username))
            w.username->setText(settings.value(key(Px::Username)).toString());
        if (has(settings, Px::Password))
            w.password->setText(settings.value(key(Px::Password)).toString());
        settings.endGroup();
    }
}

void ApConfigDialog::saveConfigProxy(LoadMode mode)
{
    {
        ApSettings settings;
        if (mode == ResetMode) {
            // One call drops all three proxies as long as their groups lie below Px::Group.
            settings.remove(key(Px::Group));
        } else {
            for (const ProxyWidgets& w : proxyWidgets(ui)) {
                settings.beginGroup(key(w.group));
                write(settings, Px::Type, w.type->currentIndex());
                // Texts are stored as typed, untrimmed, and empty ones are written too, so a
                // cleared field replaces the old value.
                write(settings, Px::Host, w.host->text());
                write(settings, Px::Port, w.port->value());
                write(settings, Px::Username, w.username->text());
                write(settings, Px::Password, w.password->text());
                settings.endGroup();
            }
        }
    }
    // Set once the settings object is gone and its changes are written out, after a reset too.
    proxySaved = true;
}

// textChanged, unlike textEdited, also fires for setText and clear, so a load that changes a field
// reaches these slots too, with `loading` set.
void ApConfigDialog::on_proxy_search_type_comboBox_currentIndexChanged(int) { reactModify(ProxyCategory); }
void ApConfigDialog::on_proxy_search_host_lineEdit_textChanged(const QString&) { reactModify(ProxyCategory); }
void ApConfigDialog::on_proxy_search_port_spinBox_valueChanged(int) { reactModify(ProxyCategory); }
void ApConfigDialog::on_proxy_search_username_lineEdit_textChanged(const QString&) { reactModify(ProxyCategory); }
void ApConfigDialog::on_proxy_search_password_lineEdit_textChanged(const QString&) { reactModify(ProxyCategory); }
void ApConfigDialog::on_proxy_search_loaddata_checkBox_stateChanged(int) { reactModify(ProxyCategory); }
void ApConfigDialog::on_proxy_httpftp_type_comboBox_currentIndexChanged(int) { reactModify(ProxyCategory); }
void ApConfigDialog::on_proxy_httpftp_host_lineEdit_textChanged(const QString&) { reactModify(ProxyCategory); }
void ApConfigDialog::on_proxy_httpftp_port_spinBox_valueChanged(int) { reactModify(ProxyCategory); }
void ApConfigDialog::on_proxy_httpftp_username_lineEdit_textChanged(const QString&) { reactModify(ProxyCategory); }
void ApConfigDialog::on_proxy_httpftp_password_lineEdit_textChanged(const QString&) { reactModify(ProxyCategory); }
void ApConfigDialog::on_proxy_httpftp_loaddata_checkBox_stateChanged(int) { reactModify(ProxyCategory); }
void ApConfigDialog::on_proxy_p2p_type_comboBox_currentIndexChanged(int) { reactModify(ProxyCategory); }
void ApConfigDialog::on_proxy_p2p_host_lineEdit_textChanged(const QString&) { reactModify(ProxyCategory); }
void ApConfigDialog::on_proxy_p2p_port_spinBox_valueChanged(int) { reactModify(ProxyCategory); }
void ApConfigDialog::on_proxy_p2p_username_lineEdit_textChanged(const QString&) { reactModify(ProxyCategory); }
void ApConfigDialog::on_proxy_p2p_password_lineEdit_textChanged(const QString&) { reactModify(ProxyCategory); }
void ApConfigDialog::on_proxy_p2p_loaddata_checkBox_stateChanged(int) { reactModify(ProxyCategory); }
