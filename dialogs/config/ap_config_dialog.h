#pragma once
#include <QDialog>
#include <QHash>
#include <QPair>
#include <QVector>

#include <optional>

namespace Ui {
class ApConfigDialog;
}
namespace ApUtilities {
namespace VorlaDocs {
struct ApInitDoc;
}
}
class QCloseEvent;
class QEvent;
class QKeyEvent;
class QRegularExpressionValidator;

// The settings dialog: seven pages, each kept in its own subgroup of "Config". A page is read
// from the store the first time it is shown and written only when it was edited; the
// saved-page flags tell the main window, after a run, which pages reached the store.
// The pages live in ap_config_dialog_<page>.cpp.
class ApConfigDialog : public QDialog
{
    Q_OBJECT
public:
    // Row of the page list, index of the page in the stack and of its modified mark.
    enum ConfigureCategory {
        GeneralCategory = 0,
        NetworkCategory = 1,
        ProxyCategory = 2,
        SecurityCategory = 3,
        ContentLockCategory = 4,
        VirusScanCategory = 5,
        DiskCacheCategory = 6
    };
    static constexpr int CategoryCount = 7;

    // StoreMode works with the store; ResetMode puts the defaults in (load) or removes the
    // page's stored values (save).
    enum LoadMode { StoreMode = 0, ResetMode = 1 };

    explicit ApConfigDialog(QWidget* parent);
    ~ApConfigDialog() override;

    // Saved-page flags: set whenever the page's save runs, in either mode.
    bool generalSaved = false;
    bool proxySaved = false;
    bool securitySaved = false;
    bool networkSaved = false;
    bool diskCacheSaved = false;
    // The main window clears the flags before each run, so that a close re-applies only
    // the pages written during that run.
    void clearSavedPageFlags();

    // Stores the start-up document and loads the General page; call once before showing.
    void init(ApUtilities::VorlaDocs::ApInitDoc* doc);
    // Opens the dialog on `category` next time (loading the page if it is new).
    void loadInitPage(ConfigureCategory category);
    void setCurrentConfigPage(int row);

    // Marks a page edited and enables "Apply"; does nothing while a page loads.
    void reactModify(ConfigureCategory category);
    bool isPageModified(ConfigureCategory category) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

public slots:
    // Escape closes like the title bar's button, so that it clears the marks too.
    void reject() override;

private slots:
    void on_config_listWidget_currentRowChanged(int row);
    void on_ok_pushButton_clicked();
    void on_apply_pushButton_clicked();
    void on_cancel_pushButton_clicked();
    void on_reset_pushButton_clicked();
    void on_resetall_pushButton_clicked();

    // General
    void on_general_autostartup_checkBox_stateChanged(int);
    void on_general_mintotray_checkBox_stateChanged(int);
    void on_general_completionprompt_checkBox_stateChanged(int);
    void on_general_autoupdate_checkBox_stateChanged(int);
    void on_general_speedpanelbandwidth_spinBox_valueChanged(int);
    void on_general_showfloatingwindow_checkBox_stateChanged(int);
    void on_general_downloadedto_lineEdit_textChanged(const QString&);
    void on_general_monitorclipboard_checkBox_stateChanged(int state);
    void on_general_monitorclipboard_lineEdit_textChanged(const QString&);
    void on_general_maxsplitnumauto_radioButton_toggled(bool checked);
    void on_general_maxsplitnumcustom_radioButton_toggled(bool checked);
    void on_general_maxsplitnum_spinBox_valueChanged(int);
    void on_general_failureretrytimes_spinBox_valueChanged(int);
    void on_general_downloadedto_toolButton_clicked();

    // Network
    void on_network_portrangefrom_spinBox_valueChanged(int);
    void on_network_portrangeto_spinBox_valueChanged(int);
    void on_network_randomports_checkBox_stateChanged(int);
    void on_network_upnp_checkBox_stateChanged(int);
    void on_network_natpmp_checkBox_stateChanged(int);
    void on_network_maxconnumforall_spinBox_valueChanged(int);
    void on_network_tcplimitdefault_radioButton_toggled(bool checked);
    void on_network_tcplimitcustom_radioButton_toggled(bool checked);
    void on_network_tcplimit_spinBox_valueChanged(int);
    void on_network_bandwidthlimitauto_radioButton_toggled(bool checked);
    void on_network_bandwidthlimitcustom_radioButton_toggled(bool checked);
    void on_network_bandwidthlimitupload_spinBox_valueChanged(int);
    void on_network_bandwidthlimitdownload_spinBox_valueChanged(int);
    void on_network_shareratio_spinBox_valueChanged(int);
    void on_network_maxseedingtime_spinBox_valueChanged(int);
    void on_network_dht_checkBox_stateChanged(int);
    void on_network_lsd_checkBox_stateChanged(int);
    void on_network_vrlhub_checkBox_stateChanged(int);

    // Proxy
    void on_proxy_search_type_comboBox_currentIndexChanged(int);
    void on_proxy_search_host_lineEdit_textChanged(const QString&);
    void on_proxy_search_port_spinBox_valueChanged(int);
    void on_proxy_search_username_lineEdit_textChanged(const QString&);
    void on_proxy_search_password_lineEdit_textChanged(const QString&);
    void on_proxy_search_loaddata_checkBox_stateChanged(int);
    void on_proxy_httpftp_type_comboBox_currentIndexChanged(int);
    void on_proxy_httpftp_host_lineEdit_textChanged(const QString&);
    void on_proxy_httpftp_port_spinBox_valueChanged(int);
    void on_proxy_httpftp_username_lineEdit_textChanged(const QString&);
    void on_proxy_httpftp_password_lineEdit_textChanged(const QString&);
    void on_proxy_httpftp_loaddata_checkBox_stateChanged(int);
    void on_proxy_p2p_type_comboBox_currentIndexChanged(int);
    void on_proxy_p2p_host_lineEdit_textChanged(const QString&);
    void on_proxy_p2p_port_spinBox_valueChanged(int);
    void on_proxy_p2p_username_lineEdit_textChanged(const QString&);
    void on_proxy_p2p_password_lineEdit_textChanged(const QString&);
    void on_proxy_p2p_loaddata_checkBox_stateChanged(int);

    // Security
    void on_security_encryptdatastream_checkBox_stateChanged(int);
    void on_security_baniprange_checkBox_stateChanged(int state);
    void on_security_addiprange_pushButton_clicked();
    void on_security_removeiprange_pushButton_clicked();
    void on_security_bannediplist_tableWidget_itemSelectionChanged();

    // Content lock
    void on_contentlock_lock_pushButton_clicked();
    void on_contentlock_password_0_lineEdit_returnPressed();
    void on_contentlock_password_1_lineEdit_returnPressed();
    void on_contentlock_unlock_pushButton_clicked();
    void on_contentlock_password_2_lineEdit_returnPressed();

    // Virus scan
    void on_virusscan_scan_checkBox_stateChanged(int state);
    void on_virusscan_programpath_lineEdit_textChanged(const QString&);
    void on_virusscan_programargs_lineEdit_textChanged(const QString&);
    void on_virusscan_programpath_pushButton_clicked();

    // Disk cache
    void on_diskcache_auto_radioButton_toggled(bool checked);
    void on_diskcache_custom_radioButton_toggled(bool checked);
    void on_diskcache_cachesize_spinBox_valueChanged(int);
    void on_diskcache_cachetimeout_spinBox_valueChanged(int);

private:
    // Saves the marked pages; false (with the page and its message shown, nothing stored) when
    // one of them holds a value the program would not use.
    bool saveModifiedSettings();
    // In the page's words, why the page's values would not be used as they stand; empty when
    // they would.
    QString unusableValues(int category) const;
    QString unusableNetworkValues() const;
    QString unusableSecurityValues() const;
    QString unusableVirusScanValues() const;
    QString unusableRangeText(const QString& first, const QString& last) const;
    // A label's or button's text as the page shows it, to name it in a message: without its
    // shortcut mark and a closing dash.
    static QString shownWords(const QWidget* widget);
    void resetSaveAllSettings();
    void loadPage(int category, LoadMode mode);
    void savePage(int category, LoadMode mode);
    // The message box, modal to the dialog, one at a time: 1 (as if closed) when one is shown.
    int showInfoDialog(const QString& text, int type);
    void retranslateKeepingValues();
    // Widens the page list, combo boxes and address fields for the texts in force.
    void fitTexts();
    void growTo(QWidget* widget, int width);
    // Back to the form's size after a language switch, grown where the texts need it.
    void fitSize();
    // Turns the pages' title bands with the layout direction.
    void directTitleBands();

    void loadConfigGeneral(LoadMode mode);
    void saveConfigGeneral(LoadMode mode);
    void loadConfigNetwork(LoadMode mode);
    void saveConfigNetwork(LoadMode mode);
    void loadConfigProxy(LoadMode mode);
    void saveConfigProxy(LoadMode mode);
    void loadConfigSecurity(LoadMode mode);
    void saveConfigSecurity(LoadMode mode);
    void loadConfigContentLock(LoadMode mode);
    void saveConfigContentLock(LoadMode mode);
    void loadConfigVirusScan(LoadMode mode);
    void saveConfigVirusScan(LoadMode mode);
    void loadConfigDiskCache(LoadMode mode);
    void saveConfigDiskCache(LoadMode mode);

    void contentlock_lock_handler();
    void contentlock_unlock_handler();
    void showContentLockStatus(bool locked, qint64 secondsSinceEpoch);
    // The status line shown last (locked, time), kept to show it again in another language.
    std::optional<QPair<bool, qint64>> contentLockStatus;

    Ui::ApConfigDialog* ui = nullptr;
    QSize formSize;
    // The form's least and greatest widths of the widgets that fitTexts() widened.
    QHash<QWidget*, QPair<int, int>> formWidths;
    ApUtilities::VorlaDocs::ApInitDoc* initDoc = nullptr;
    bool loading = false;
    bool infoShown = false;
    QVector<bool> modifiedPages;
    bool generalLoaded = false;
    bool networkLoaded = false;
    bool proxyLoaded = false;
    bool securityLoaded = false;
    bool virusScanLoaded = false;
    bool contentLockLoaded = false;
    bool diskCacheLoaded = false;
    QRegularExpressionValidator* ipValidator = nullptr;
};
