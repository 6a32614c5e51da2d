// The HTTP/FTP page: reset, folder chooser, start button, silent hand-off, properties view.
#include "dialogs/newtask/ap_new_task_dialog.h"

#include "ui_ap_new_task_dialog.h"

#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "core/ap_task_record.h"
#include "core/ap_utilities.h"
#include "dialogs/newtask/ap_http_ftp_task_rules.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace G = ApKeys::Config::General;
namespace P = ApKeys::Config::Proxy;
using namespace ApHttpFtpTaskRules;

// Gives the last used folder and, when `history` is passed, the other remembered ones. The default
// download path stands in only when the key is missing; a key stored with an empty text comes back
// empty, and createHttpFtpTask refuses that. The folder may not exist yet: both callers create it.
QString ApNewTaskDialog::storedSaveFolder(QStringList* history) const
{
    ApSettings settings;
    settings.beginGroup(QLatin1String(G::Group));
    const QString folder = settings.contains(QLatin1String(G::DownloadedTo))
        ? settings.value(QLatin1String(G::DownloadedTo)).toString()
        : ApUtilities::getDefaultDownloadPath();
    if (history) {
        QStringList rest = settings.value(QLatin1String(G::DownloadedToHistory)).toStringList();
        // Callers put `folder` first themselves, so it is taken out here to avoid listing it
        // twice: with folder A and a stored history of A, B the caller gets B.
        rest.removeOne(folder);
        *history = rest;
    }
    return folder;
}

// Starting values for both the page reset and the silent hand-off. Without stored keys the type is
// index 0 and the port 3128. It reads widgets, so it must run on the GUI thread.
ApGlobals::Vrl::ProxySettings ApNewTaskDialog::storedProxy() const
{
    // Missing host and login keys keep what the page's fields hold.
    ApGlobals::Vrl::ProxySettings proxy;
    ApSettings settings;
    settings.beginGroup(QLatin1String(P::HTTPFTP));
    proxy.type = settings.value(QLatin1String(P::Type), 0).toInt();
    proxy.host = settings.value(QLatin1String(P::Host), ui->httpftptask_proxy_httpftp_host_lineEdit->text()).toString();
    proxy.port = settings.value(QLatin1String(P::Port), 3128).toInt();
    proxy.user =
        settings.value(QLatin1String(P::Username), ui->httpftptask_proxy_httpftp_username_lineEdit->text()).toString();
    proxy.password =
        settings.value(QLatin1String(P::Password), ui->httpftptask_proxy_httpftp_password_lineEdit->text()).toString();
    return proxy;
}

// Brings the page back to a blank task. The same widgets serve every run and also the properties
// view, so whatever an earlier run left must be reset here. showTaskDialog calls this before it
// fills in the URL; the other way round the URL would be cleared again.
void ApNewTaskDialog::initHttpFtpTaskDialog()
{
    ui->httpftptask_saveto_comboBox->clear();
    QStringList history;
    saveFolder = storedSaveFolder(&history);
    ui->httpftptask_saveto_comboBox->addItem(saveFolder);
    // createHttpFtpTask refuses a folder that does not exist, so the proposed one is made now. A
    // failure is not reported here; it shows as that refusal when the user starts the task.
    if (!QFileInfo::exists(saveFolder))
        QDir().mkpath(saveFolder);
    ui->httpftptask_saveto_comboBox->addItems(history);
    ui->httpftptask_saveto_comboBox->setCurrentIndex(ui->httpftptask_saveto_comboBox->findText(saveFolder, Qt::MatchExactly | Qt::MatchCaseSensitive));

    const ApGlobals::Vrl::ProxySettings proxy = storedProxy();
    ui->httpftptask_proxy_httpftp_type_comboBox->setCurrentIndex(proxy.type);
    ui->httpftptask_proxy_httpftp_host_lineEdit->setText(proxy.host);
    ui->httpftptask_proxy_httpftp_port_spinBox->setValue(proxy.port);
    ui->httpftptask_proxy_httpftp_username_lineEdit->setText(proxy.user);
    ui->httpftptask_proxy_httpftp_password_lineEdit->setText(proxy.password);

    ui->httpftptask_url_lineEdit->clear();
    ui->httpftptask_referer_lineEdit->clear();
    ui->httpftptask_rename_lineEdit->clear();
    ui->httpftptask_desc_plainTextEdit->clear();
    ui->httpftptask_authentication_checkBox->setChecked(false);
    ui->httpftptask_username_lineEdit->clear();
    ui->httpftptask_password_lineEdit->clear();
    // A check box emits toggled only when its state changes, so the slot does not run for a box
    // that was already clear. The enabled state is therefore set directly, here and for the mirror
    // field.
    ui->httpftptask_authentication_widget->setEnabled(false);
    ui->httpftptask_mirrorurls_checkBox->setChecked(false);
    ui->httpftptask_mirrorurls_plainTextEdit->clear();
    ui->httpftptask_mirrorurls_plainTextEdit->setEnabled(false);

    // Undoes what loadHttpFtpTaskProperties does to the two buttons.
    ui->httpftptask_startdownload_pushButton->show();
    ui->httpftptask_cancel_pushButton->setText(tr("Cancel"));
    ui->httpftptask_tabWidget->setCurrentIndex(0);
    ui->tasks_stackedWidget->setCurrentWidget(ui->httpftptask_stackedPage);
    setWindowIconText(tr("New HTTP/FTP Task"));
}

void ApNewTaskDialog::on_httpftptask_saveto_toolButton_clicked()
{
    hide();
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Choose save path"), ui->httpftptask_saveto_comboBox->currentText(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // Hiding the dialog does not end the run, so it has to come back after the chooser, also when
    // nothing was chosen; that is why this stands before the empty check.
    if (m_runLoop)
        show();
    if (chosen.isEmpty())
        return;
    // The list is searched by exact text, so the path must be in the same form as the entries: on
    // Windows "D:/dl" becomes "D:\dl".
    const QString folder = QDir::toNativeSeparators(chosen);
    QComboBox* combo = ui->httpftptask_saveto_comboBox;
    // A new folder goes to the top and pushes the former first one to index 1, where
    // httpFtpInputFromPage starts collecting the later folders: A, B with C chosen becomes C, A,
    // B, and A and B stay remembered. A folder already listed is only selected.
    if (combo->findText(folder, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        combo->insertItem(0, folder);
    combo->setCurrentIndex(combo->findText(folder, Qt::MatchExactly | Qt::MatchCaseSensitive));
    saveFolder = folder;
}

void ApNewTaskDialog::on_httpftptask_authentication_checkBox_toggled(bool checked)
{
    ui->httpftptask_authentication_widget->setEnabled(checked);
}

void ApNewTaskDialog::on_httpftptask_mirrorurls_checkBox_toggled(bool checked)
{
    ui->httpftptask_mirrorurls_plainTextEdit->setEnabled(checked);
}

// Copies the fields as they are; trimming and checking are left to createHttpFtpTask. Login and
// mirror texts are copied even when their boxes are clear, and the two flags decide whether they
// count.
ApNewTaskDialog::HttpFtpInput ApNewTaskDialog::httpFtpInputFromPage() const
{
    HttpFtpInput in;
    in.url = ui->httpftptask_url_lineEdit->text();
    in.referer = ui->httpftptask_referer_lineEdit->text();
    QComboBox* combo = ui->httpftptask_saveto_comboBox;
    in.folder = combo->currentText();
    for (int i = 1; i < combo->count(); ++i)
        in.laterFolders.append(combo->itemText(i));
    in.rename = ui->httpftptask_rename_lineEdit->text();
    in.description = ui->httpftptask_desc_plainTextEdit->toPlainText();
    in.authentication = ui->httpftptask_authentication_checkBox->isChecked();
    in.userName = ui->httpftptask_username_lineEdit->text();
    in.password = ui->httpftptask_password_lineEdit->text();
    in.mirrors = ui->httpftptask_mirrorurls_checkBox->isChecked();
    in.mirrorText = ui->httpftptask_mirrorurls_plainTextEdit->toPlainText();
    in.proxy.type = ui->httpftptask_proxy_httpftp_type_comboBox->currentIndex();
    in.proxy.host = ui->httpftptask_proxy_httpftp_host_lineEdit->text();
    in.proxy.port = ui->httpftptask_proxy_httpftp_port_spinBox->value();
    in.proxy.user = ui->httpftptask_proxy_httpftp_username_lineEdit->text();
    in.proxy.password = ui->httpftptask_proxy_httpftp_password_lineEdit->text();
    return in;
}

QString ApNewTaskDialog::incorrectUrlText()
{
    return tr("This is an incorrect URL. Please check the validity of input URL.");
}

// The common path of the start button and the silent hand-off. Each refusal tells the user why and
// returns false before a record is written, so the page stays open for a correction. newTaskKey is
// set before the last checks and means something only after true. taskResult and the end of the
// run are the caller's work.
bool ApNewTaskDialog::createHttpFtpTask(const HttpFtpInput& in)
{
    QString url = in.url.trimmed();
    if (!isAcceptedUrl(url)) {
        showInfoDialog(incorrectUrlText(), 1);
        return false;
    }
    const QString referer = in.referer.trimmed();
    if (in.folder.isEmpty() || !QFileInfo::exists(in.folder)) {
        showInfoDialog(tr("The path you choose does not exist. Please choose another one."), 1);
        return false;
    }

    // The folder is remembered as soon as it is known to exist, so the choice survives a refusal
    // further down. Later folders that are gone drop out of the history: A, B, C with B deleted is
    // stored as A, C.
    saveFolder = in.folder;
    {
        QStringList history;
        for (const QString& folder : in.laterFolders) {
            if (QFileInfo::exists(folder))
                history.append(folder);
        }
        ApSettings settings;
        settings.beginGroup(QLatin1String(G::Group));
        settings.setValue(QLatin1String(G::DownloadedTo), in.folder);
        settings.setValue(QLatin1String(G::DownloadedToHistory), history);
    }

    // A typed name wins over the one from the URL. The URL's path is decoded first, so "a%3Ab.zip"
    // gives "a:b.zip", and replacing forbidden characters has to come after that to make it
    // "a_b.zip".
    QString name = in.rename.trimmed();
    if (name.isEmpty())
        name = lastPathSegment(url);
    name = replaceForbiddenCharacters(name);

    const QString key = m_keyIssuer.issue();
    newTaskKey = key;
    const QString keyTime = ApTaskKeyIssuer::keyTimeText(key);
    // setupHttpFtpTaskSettingsSilent passes this marker as the rename text. It holds none of the
    // forbidden characters, so it arrives here unchanged. The name is built from the key's time,
    // so the key must be issued before this point.
    if (name == QLatin1String("vrl_flv_vrl"))
        name = keyTime + QStringLiteral(".flv");
    // The name may come from a server or a web page: it names one file inside the folder.
    name = ApUtilities::safePathComponent(name, keyTime);

    const QString target = QDir(in.folder).absoluteFilePath(name);
    // exists() follows links and is false for a link whose target is gone; the second test catches
    // such a link, which already occupies the name.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        showInfoDialog(tr("A file with the same name already exists. Please choose another save path or file name."), 1);
        return false;
    }
    // Covers a path another task holds though no file is there yet. refuseHeldPath shows its own
    // message.
    if (refuseHeldPath(target))
        return false;

    // With the box clear, or both fields empty, a login already written in the URL stays. The
    // record keeps the login inside the URL, and loadHttpFtpTaskProperties takes it apart again.
    if (in.authentication)
        url = urlWithLogin(url, in.userName.trimmed(), in.password.trimmed());

    QStringList mirrors;
    // A ticked box with only blank text counts as no mirrors, but a single bad line refuses the
    // whole task.
    if (in.mirrors && !in.mirrorText.trimmed().isEmpty() && !parseMirrors(in.mirrorText.trimmed(), &mirrors)) {
        showInfoDialog(tr("One or more mirror URLs are not valid."), 1);
        return false;
    }

    ApTaskRecord::HttpFtpRecord record;
    record.url = url;
    record.referer = referer;
    record.savePathName = QDir::toNativeSeparators(target);
    record.description = in.description;
    record.mirrorUrls = mirrors;
    ApTaskRecord::writeHttpFtpRecord(key, record);

    // The proxy belongs to the shared engine parameters, not to the record, so it changes only
    // once a task has really been written.
    if (params)
        params->proxy.set(in.proxy);
    return true;
}

void ApNewTaskDialog::on_httpftptask_startdownload_pushButton_clicked()
{
    if (!createHttpFtpTask(httpFtpInputFromPage()))
        return;
    // Set before the run ends, because showTaskDialog returns this value as soon as the loop is
    // left.
    taskResult = 0;
    endRun();
}

// Only the page stays hidden: a refusal in createHttpFtpTask still brings up its message box.
// endRun is not called, so a run the user has open goes on.
bool ApNewTaskDialog::setupHttpFtpTaskSettingsSilent(const QString& url, const QString& name,
                                                     ApGlobals::Vrl::ConvertType convertType)
{
    Q_UNUSED(name)
    Q_UNUSED(convertType)
    taskResult = 1;
    // The page's own values, without its widgets: a run the user has open stays as it is.
    HttpFtpInput in;
    in.url = url;
    // The later folders are needed too: createHttpFtpTask writes the history anew, and an empty
    // list would erase the stored one.
    in.folder = storedSaveFolder(&in.laterFolders);
    if (!QFileInfo::exists(in.folder))
        QDir().mkpath(in.folder);
    in.rename = QStringLiteral("vrl_flv_vrl");
    in.proxy = storedProxy();
    if (!createHttpFtpTask(in))
        return false;
    taskResult = 0;
    return true;
}

// Fills the page from the stored record for viewing; showProperties then runs the dialog. With the
// start button hidden, edits made in the fields are not written back.
void ApNewTaskDialog::loadHttpFtpTaskProperties(const QString& key)
{
    const ApTaskRecord::StoredTask stored = ApTaskRecord::readStoredTask(key);
    const QString& url = stored.url;
    const QString& referer = stored.referer;
    const QString& savePath = stored.savePathName;
    const QString& description = stored.description;
    const QStringList& mirrors = stored.mirrorUrls;

    // The record holds native separators while QFileInfo works with "/". The path is split into
    // the folder and the rename field: "D:\dl\a.zip" shows as "D:\dl" and "a.zip".
    const QFileInfo target(QDir::fromNativeSeparators(savePath));
    ui->httpftptask_saveto_comboBox->clear();
    ui->httpftptask_saveto_comboBox->addItem(QDir::toNativeSeparators(target.absolutePath()));

    // These are the engine's present proxy settings, which may differ from those in use when the
    // task was set up.
    const ApGlobals::Vrl::ProxySettings proxy = params ? params->proxy.snapshot() : ApGlobals::Vrl::ProxySettings();
    ui->httpftptask_proxy_httpftp_type_comboBox->setCurrentIndex(proxy.type);
    ui->httpftptask_proxy_httpftp_host_lineEdit->setText(proxy.host);
    ui->httpftptask_proxy_httpftp_port_spinBox->setValue(proxy.port);
    ui->httpftptask_proxy_httpftp_username_lineEdit->setText(proxy.user);
    ui->httpftptask_proxy_httpftp_password_lineEdit->setText(proxy.password);

    // The login stays in its own fields; the URL is shown without it.
    ui->httpftptask_url_lineEdit->setText(withoutUserInfo(url));
    ui->httpftptask_referer_lineEdit->setText(referer);
    ui->httpftptask_rename_lineEdit->setText(target.fileName());
    ui->httpftptask_desc_plainTextEdit->setPlainText(description);

    const QUrl parsed(url);
    const QString user = parsed.userName().trimmed();
    const QString password = parsed.password().trimmed();
    // Either part alone counts as a login, so a URL with a user name and no password still ticks
    // the box.
    const bool login = !user.isEmpty() || !password.isEmpty();
    ui->httpftptask_authentication_checkBox->setChecked(login);
    ui->httpftptask_authentication_widget->setEnabled(login);
    ui->httpftptask_username_lineEdit->setText(login ? user : QString());
    ui->httpftptask_password_lineEdit->setText(login ? password : QString());

    const bool hasMirrors = !mirrors.isEmpty();
    ui->httpftptask_mirrorurls_checkBox->setChecked(hasMirrors);
    ui->httpftptask_mirrorurls_plainTextEdit->setEnabled(hasMirrors);
    QString mirrorText;
    for (const QString& mirror : mirrors)
        mirrorText += mirror + QLatin1Char('\n');
    ui->httpftptask_mirrorurls_plainTextEdit->setPlainText(mirrorText);

    // The cancel button serves as OK here: its slot just ends the run, which is all a view needs.
    ui->httpftptask_startdownload_pushButton->hide();
    ui->httpftptask_cancel_pushButton->setText(tr("OK"));
    ui->httpftptask_tabWidget->setCurrentIndex(0);
    ui->tasks_stackedWidget->setCurrentWidget(ui->httpftptask_stackedPage);
    setWindowIconText(tr("HTTP/FTP Task Properties"));
}
