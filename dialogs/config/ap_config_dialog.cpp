#include "dialogs/config/ap_config_dialog.h"

#include "core/gui/ap_group_titles.h"
#include "dialogs/config/ap_config_store.h"
#include "ui_ap_config_dialog.h"
#include "widgets/infodialog/ap_info_dialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

ApConfigDialog::ApConfigDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::ApConfigDialog)
    , modifiedPages(CategoryCount, false)
{
    ui->setupUi(this);
    formSize = size();
    // A plain dialog window whose title bar offers only the close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui->general_autostartup_checkBox->hide();
    ApGroupTitles::keepWhole(this);
    fitTexts();
    directTitleBands();
}

ApConfigDialog::~ApConfigDialog()
{
    delete ui;
}

void ApConfigDialog::clearSavedPageFlags()
{
    generalSaved = false;
    proxySaved = false;
    securitySaved = false;
    networkSaved = false;
    diskCacheSaved = false;
}

void ApConfigDialog::init(ApUtilities::VorlaDocs::ApInitDoc* doc)
{
    initDoc = doc;
    setCurrentConfigPage(GeneralCategory);
}

void ApConfigDialog::loadInitPage(ConfigureCategory category)
{
    setCurrentConfigPage(category);
}

void ApConfigDialog::setCurrentConfigPage(int row)
{
    ui->config_listWidget->setCurrentRow(row);
}

void ApConfigDialog::reactModify(ConfigureCategory category)
{
    if (loading)
        return;
    modifiedPages[category] = true;
    ui->apply_pushButton->setEnabled(true);
}

bool ApConfigDialog::isPageModified(ConfigureCategory category) const
{
    return modifiedPages.value(category, false);
}

void ApConfigDialog::on_config_listWidget_currentRowChanged(int row)
{
    const int category = (row >= NetworkCategory && row <= DiskCacheCategory) ? row : GeneralCategory;
    bool* const loaded[CategoryCount] = {&generalLoaded,     &networkLoaded,   &proxyLoaded,    &securityLoaded,
                                         &contentLockLoaded, &virusScanLoaded, &diskCacheLoaded};
    if (!*loaded[category]) {
        loadPage(category, StoreMode);
        *loaded[category] = true;
    }
    ui->config_stackedWidget->setCurrentIndex(category);
}

void ApConfigDialog::loadPage(int category, LoadMode mode)
{
    switch (category) {
    case GeneralCategory: loadConfigGeneral(mode); break;
    case NetworkCategory: loadConfigNetwork(mode); break;
    case ProxyCategory: loadConfigProxy(mode); break;
    case SecurityCategory: loadConfigSecurity(mode); break;
    case ContentLockCategory: loadConfigContentLock(mode); break;
    case VirusScanCategory: loadConfigVirusScan(mode); break;
    case DiskCacheCategory: loadConfigDiskCache(mode); break;
    default: break;
    }
}

void ApConfigDialog::savePage(int category, LoadMode mode)
{
    switch (category) {
    case GeneralCategory: saveConfigGeneral(mode); break;
    case NetworkCategory: saveConfigNetwork(mode); break;
    case ProxyCategory: saveConfigProxy(mode); break;
    case SecurityCategory: saveConfigSecurity(mode); break;
    case ContentLockCategory: saveConfigContentLock(mode); break;
    case VirusScanCategory: saveConfigVirusScan(mode); break;
    case DiskCacheCategory: saveConfigDiskCache(mode); break;
    default: break;
    }
}

QString ApConfigDialog::unusableValues(int category) const
{
    switch (category) {
    case NetworkCategory: return unusableNetworkValues();
    case SecurityCategory: return unusableSecurityValues();
    case VirusScanCategory: return unusableVirusScanValues();
    default: return QString();
    }
}

bool ApConfigDialog::saveModifiedSettings()
{
    // A value the program would replace or ignore is refused rather than stored in silence;
    // the other pages wait too, so that one press of OK stores all or nothing.
    for (int category = 0; category < CategoryCount; ++category) {
        if (!modifiedPages[category])
            continue;
        const QString problem = unusableValues(category);
        if (!problem.isEmpty()) {
            setCurrentConfigPage(category);
            showInfoDialog(problem, 1);
            return false;
        }
    }
    for (int category = 0; category < CategoryCount; ++category) {
        if (!modifiedPages[category])
            continue;
        modifiedPages[category] = false;
        savePage(category, StoreMode);
    }
    return true;
}

void ApConfigDialog::resetSaveAllSettings()
{
    for (int category = 0; category < CategoryCount; ++category) {
        loadPage(category, ResetMode);
        savePage(category, ResetMode);
    }
}

void ApConfigDialog::on_ok_pushButton_clicked()
{
    if (!saveModifiedSettings())
        return;
    ui->apply_pushButton->setEnabled(false);
    close();
}

void ApConfigDialog::on_apply_pushButton_clicked()
{
    if (saveModifiedSettings())
        ui->apply_pushButton->setEnabled(false);
}

void ApConfigDialog::on_cancel_pushButton_clicked()
{
    modifiedPages.fill(false);
    close();
}

void ApConfigDialog::reject()
{
    close();
}

void ApConfigDialog::closeEvent(QCloseEvent* event)
{
    // The dialog lives for the whole run: closing only hides it, which also ends the
    // main window's modal run. Unsaved edits stay in the widgets, unmarked.
    modifiedPages.fill(false);
    hide();
    event->ignore();
}

void ApConfigDialog::on_reset_pushButton_clicked()
{
    const int category = ui->config_stackedWidget->currentIndex();
    if (category < 0 || category >= CategoryCount)
        return;
    loadPage(category, ResetMode);
    savePage(category, ResetMode);
}

void ApConfigDialog::on_resetall_pushButton_clicked()
{
    if (showInfoDialog(tr("Are you sure to reset all settings? Press OK to confirm."), 2) == 0)
        resetSaveAllSettings();
}

int ApConfigDialog::showInfoDialog(const QString& text, int type)
{
    // Modal to the dialog: another Return would press "OK" again and stack a second copy of
    // the same refusal behind the first.
    if (infoShown)
        return 1;
    infoShown = true;
    QPointer<ApConfigDialog> alive(this);
    const int answer = ApInfoDialog::showInfoDialog(this, text, type, Qt::WindowModal);
    if (alive)
        infoShown = false;
    return answer;
}

QString ApConfigDialog::shownWords(const QWidget* widget)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char('-')))
        text = text.chopped(1).trimmed();
    return text;
}

void ApConfigDialog::keyPressEvent(QKeyEvent* event)
{
    // Return in a content-lock password field locks or unlocks; it must not also press
    // "OK", which would close the dialog over the message it just showed.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focus = focusWidget();
    if (enter && (focus == ui->contentlock_password_0_lineEdit || focus == ui->contentlock_password_1_lineEdit
                  || focus == ui->contentlock_password_2_lineEdit)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ApConfigDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateKeepingValues();
    // The translated form brings its bands' shade back, and a new direction turns them.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange)
        directTitleBands();
}

void ApConfigDialog::retranslateKeepingValues()
{
    // Texts that a load or the user fills in are not translatable in the form, and combo
    // boxes keep their choice, so retranslating touches only the fixed texts. The guard
    // keeps any signal it raises from marking a page.
    ApConfigStore::LoadingGuard guard(loading);
    ui->retranslateUi(this);
    // The content lock's status line is set by a load, in the language then in force.
    if (contentLockStatus)
        showContentLockStatus(contentLockStatus->first, contentLockStatus->second);
    fitTexts();
    fitSize();
}
