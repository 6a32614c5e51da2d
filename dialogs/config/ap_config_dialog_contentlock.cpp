// The Content lock page: a password-guarded keyword filter for the built-in search page.
// Lock and Unlock write the store at once; the password leaves its fields only as its digest.
#include "dialogs/config/ap_config_dialog.h"

#include "dialogs/config/ap_content_lock.h"
#include "dialogs/config/ap_config_store.h"
#include "ui_ap_config_dialog.h"

#include <QDateTime>
#include <QPixmap>

using namespace ApConfigStore;
namespace Ct = ApKeys::Config::Content;

namespace {
// Keeps a keyword list in the store and guards it with a password digest; while a digest is stored
// the page is locked. Loading picks the locked or unlocked stack page from that digest. The lock
// handler checks two typed passwords, stores digest, time and keywords together, then turns to the
// locked page; the unlock handler compares digests, removes the stored one and reads the keywords
// back. Saving the page therefore matters only for a reset.
const QString kDefaultKeywords = QStringLiteral("aaaa, bbbb, cccc");

// Expects the settings to be inside the Content group already. With no stored time it gives the
// present one, so a first visit shows the current date and not one in 1970.
qint64 storedTimeStamp(const QSettings& settings)
{
    return has(settings, Ct::TimeStamp) ? settings.value(key(Ct::TimeStamp)).toLongLong()
                                        : QDateTime::currentSecsSinceEpoch();
}
} // namespace

void ApConfigDialog::showContentLockStatus(bool locked, qint64 secondsSinceEpoch)
{
    // The raw pair is kept, not the finished texts, because the label is translated and has to be
    // built anew after a language switch.
    contentLockStatus = {locked, secondsSinceEpoch};
    ui->contentlock_statusimage_label->setPixmap(
        QPixmap(locked ? QStringLiteral(":/icons/locked.png") : QStringLiteral(":/icons/unlocked.png")));
    ui->contentlock_resetwarning_label->setText(locked ? tr("Content is locked. Last modification time:")
                                                       : tr("Content NOT locked. Last modification time:"));
    ui->contentlock_resetdatetime_label->setText(
        QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toLocalTime().toString(Qt::TextDate));
}

void ApConfigDialog::loadConfigContentLock(LoadMode mode)
{
    LoadingGuard guard(loading);

    // Only the widgets change here; the store is reset by saveConfigContentLock in the same mode.
    // Showing the unlocked page matches the digest being removed there.
    if (mode == ResetMode) {
        ui->contentlock_password_0_lineEdit->clear();
        ui->contentlock_password_1_lineEdit->clear();
        ui->contentlock_keywords_plainTextEdit->setPlainText(kDefaultKeywords);
        ui->contentlock_passwordtolock_label->hide();
        ui->contentlock_password_2_lineEdit->clear();
        ui->contentlock_passwordtounlock_label->hide();
        showContentLockStatus(false, QDateTime::currentSecsSinceEpoch());
        ui->contentlock_stackedWidget->setCurrentWidget(ui->contentlock_unlocked_stackedPage);
        return;
    }

    ApSettings settings;
    settings.beginGroup(key(Ct::Group));
    // The presence of the digest is the lock itself, with no separate flag. In the locked case the
    // keywords are not put into the editor; the unlock handler fills it once the password matches.
    if (has(settings, Ct::Phrase)) {
        showContentLockStatus(true, storedTimeStamp(settings));
        ui->contentlock_passwordtounlock_label->hide();
        ui->contentlock_stackedWidget->setCurrentWidget(ui->contentlock_locked_stackedPage);
    } else {
        ui->contentlock_keywords_plainTextEdit->setPlainText(textOr(settings, Ct::Keywords, kDefaultKeywords));
        showContentLockStatus(false, storedTimeStamp(settings));
        ui->contentlock_passwordtolock_label->hide();
        ui->contentlock_stackedWidget->setCurrentWidget(ui->contentlock_unlocked_stackedPage);
    }
    settings.endGroup();
}

void ApConfigDialog::saveConfigContentLock(LoadMode mode)
{
    // Lock and Unlock have written the store already; only a reset changes it here, and
    // it lifts the lock without asking for the password.
    if (mode != ResetMode)
        return;
    ApSettings settings;
    settings.beginGroup(key(Ct::Group));
    // Removing the digest is what lifts the lock, since loading looks for nothing else. Time and
    // keywords are written afresh, not removed.
    settings.remove(key(Ct::Phrase));
    write(settings, Ct::TimeStamp, QDateTime::currentSecsSinceEpoch());
    write(settings, Ct::Keywords, kDefaultKeywords);
    settings.endGroup();
}

void ApConfigDialog::contentlock_lock_handler()
{
    const QString first = ui->contentlock_password_0_lineEdit->text();
    const QString second = ui->contentlock_password_1_lineEdit->text();
    QString message;
    // Acceptance is signalled by the message staying empty. A new result value needs a text of its
    // own here, or it would pass as accepted and lock the page.
    switch (ApContentLock::checkNewPassword(first, second)) {
    case ApContentLock::PasswordMissing: message = tr("Please enter your password twice."); break;
    case ApContentLock::PasswordsDiffer: message = tr("The two passwords do not match."); break;
    case ApContentLock::PasswordTooShort:
        message = tr("Please enter a password containing minimum 6 characters or numbers.");
        break;
    case ApContentLock::PasswordAccepted: break;
    }
    if (!message.isEmpty()) {
        ui->contentlock_passwordtolock_label->setText(message);
        ui->contentlock_passwordtolock_label->show();
        return;
    }

    // Taken once, so that the stored time and the one on the status line agree.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    {
        ApSettings settings;
        settings.beginGroup(key(Ct::Group));
        write(settings, Ct::Phrase, ApContentLock::phraseDigest(first));
        write(settings, Ct::TimeStamp, now);
        write(settings, Ct::Keywords, ui->contentlock_keywords_plainTextEdit->toPlainText());
        settings.endGroup();
    }
    ui->contentlock_passwordtounlock_label->hide();
    ui->contentlock_password_2_lineEdit->clear();
    showContentLockStatus(true, now);
    ui->contentlock_stackedWidget->setCurrentWidget(ui->contentlock_locked_stackedPage);
    // The store is already written; this marks the page and enables "Apply", though a later
    // ordinary save of the page writes nothing.
    reactModify(ContentLockCategory);
}

void ApConfigDialog::contentlock_unlock_handler()
{
    ApSettings settings;
    settings.beginGroup(key(Ct::Group));
    const QString phrase = textOr(settings, Ct::Phrase, QString());
    // The typed password is digested and compared with the stored digest. A mismatch leaves store
    // and page as they were.
    if (phrase.isEmpty() || ApContentLock::phraseDigest(ui->contentlock_password_2_lineEdit->text()) != phrase) {
        ui->contentlock_passwordtounlock_label->setText(tr("Passwords do not match."));
        ui->contentlock_passwordtounlock_label->show();
        return;
    }
    // Only the digest goes. The keywords stay in the store and are read back below.
    settings.remove(key(Ct::Phrase));
    ui->contentlock_passwordtolock_label->hide();
    // Locking leaves its two fields filled, so they are emptied before the unlocked page appears
    // again.
    ui->contentlock_password_0_lineEdit->clear();
    ui->contentlock_password_1_lineEdit->clear();
    ui->contentlock_keywords_plainTextEdit->setPlainText(textOr(settings, Ct::Keywords, kDefaultKeywords));
    // Unlocking stores no new time, so the line still shows when the content was locked.
    showContentLockStatus(false, storedTimeStamp(settings));
    settings.endGroup();
    ui->contentlock_stackedWidget->setCurrentWidget(ui->contentlock_unlocked_stackedPage);
    reactModify(ContentLockCategory);
}

// Return in a password field does the same as the button beside it, so each pair of ways shares
// one handler.
void ApConfigDialog::on_contentlock_lock_pushButton_clicked() { contentlock_lock_handler(); }
void ApConfigDialog::on_contentlock_password_0_lineEdit_returnPressed() { contentlock_lock_handler(); }
void ApConfigDialog::on_contentlock_password_1_lineEdit_returnPressed() { contentlock_lock_handler(); }
void ApConfigDialog::on_contentlock_unlock_pushButton_clicked() { contentlock_unlock_handler(); }
void ApConfigDialog::on_contentlock_password_2_lineEdit_returnPressed() { contentlock_unlock_handler(); }
