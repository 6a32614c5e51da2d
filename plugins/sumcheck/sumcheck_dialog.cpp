/*
 * A window with two tabs, one checking a file against a typed digest and one computing a digest,
 * each with its own worker thread. A click checks the fields, turns the path text into bytes with
 * nativePathFor, disables the button and starts the worker. The worker's signals are queued to the
 * GUI thread, where progress moves the bar and the final state shows the result and enables the
 * button again. Because the button is disabled meanwhile, a click cannot replace the parameters of
 * a worker that is still reading.
 */
#include "plugins/sumcheck/sumcheck_dialog.h"

#include "ui_sumcheck_dialog.h"

#include "core/ap_vorla_docs.h"
#include "plugins/common/ap_plugin_shell.h"
#include "plugins/sumcheck/ap_file_hash_thread.h"
#include "plugins/sumcheck/ap_file_verify_thread.h"
#include "plugins/sumcheck/ap_hash_states.h"

#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QStyle>
#include <QStyleFactory>
#include <QUrl>

#include <unistd.h>

namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 85, 0);

// SHA-1 is the fallback when neither flag is set, so a new radio button needs its own test here or
// it would silently mean SHA-1.
QCryptographicHash::Algorithm chosenAlgorithm(bool md4, bool md5)
{
    if (md4)
        return QCryptographicHash::Md4;
    if (md5)
        return QCryptographicHash::Md5;
    return QCryptographicHash::Sha1;
}

// Changes a copy of the label's own palette, so its other colours stay; QPalette::All covers the
// active, inactive and disabled states.
void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, colour);
    label->setPalette(palette);
}

void prepareResultLine(QLabel* icon, QLabel* info, QProgressBar* bar)
{
    info->hide();
    icon->setMaximumSize(20, 20);
    icon->hide();
    // The bar keeps a style of its own; the parent style is kept alive by the application.
    QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
    // setStyle does not take ownership, so the bar becomes the style's parent and the two are
    // destroyed together. With no such style the bar keeps the application's one.
    if (style) {
        style->setParent(bar);
        bar->setStyle(style);
    }
    bar->hide();
}

} // namespace

Dialog::Dialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Dialog)
{
    // Also connects the on_..._clicked slots by widget name: renaming a widget in the form or its
    // slot here breaks the link without a compile error.
    ui->setupUi(this);
    ApPluginShell::loadLanguage(translator);

    organization = QStringLiteral("Vorla");
    applicationName = QStringLiteral("sumcheck");
    displayName = tr("File Integrity Verifier");
    versionText = QStringLiteral("1.0.6");
    setWindowTitle(displayName + QStringLiteral(" - ") + organization);

    ApPluginShell::setStayOnTopFlags(this, Qt::WindowMinimizeButtonHint);
    ApPluginShell::applyLook();

    prepareResultLine(ui->fv_infoicon_label, ui->fv_info_label, ui->fv_progressBar);
    // As children of the dialog the workers are deleted only after the destructor's body has run,
    // so it can still stop them and wait.
    verifyThread = new ApFileVerifyThread(this);
    connect(verifyThread, &ApFileVerifyThread::verifyState, this, &Dialog::verifyStateCallback);
    connect(verifyThread, &ApFileVerifyThread::verifyProgress, this, &Dialog::verifyProgressCallback);

    prepareResultLine(ui->hg_infoicon_label, ui->hg_info_label, ui->hg_progressBar);
    hashThread = new ApFileHashThread(this);
    connect(hashThread, &ApFileHashThread::hashState, this, &Dialog::hashStateCallback);
    connect(hashThread, &ApFileHashThread::hashProgress, this, &Dialog::hashProgressCallback);
}

Dialog::~Dialog()
{
    // A worker must not report to a window that is gone: stop both, wait, and drop what
    // they already queued.
    verifyThread->requestStop();
    // Both flags are set before the first wait, so the workers finish their current blocks side by
    // side and not one after the other.
    hashThread->requestStop();
    verifyThread->wait();
    hashThread->wait();
    verifyThread->disconnect(this);
    hashThread->disconnect(this);
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

// Fills both tabs and forgets the command-line bytes, so that from here on the text alone decides
// which file is opened.
void Dialog::setVerifyFilePathName(const QString& path)
{
    m_argumentPath.clear();
    m_argumentText.clear();
    ui->fv_filepath_lineEdit->setText(path);
    ui->hg_filepath_lineEdit->setText(path);
}

void Dialog::setVerifyFileNativePath(const QByteArray& nativePath)
{
    // This call clears the stored pair, so the bytes and their text must be set after it.
    setVerifyFilePathName(QFile::decodeName(nativePath));
    m_argumentPath = nativePath;
    m_argumentText = QFile::decodeName(nativePath);
}

QByteArray Dialog::nativePathFor(const QString& text, QLabel* info)
{
    // Both tabs can use the stored bytes, as both fields received the same text. Once a field is
    // edited the comparison fails and its text is encoded instead.
    if (!m_argumentPath.isEmpty() && text == m_argumentText)
        return m_argumentPath;
    // A name that really contains U+FFFD still gets through the test below, because its encoded
    // bytes lead to an existing file.
    const QByteArray native = QFile::encodeName(text);
    // In a UTF-8 locale a byte that is not UTF-8 turns into U+FFFD, which encodes back into
    // other bytes: the name no longer reaches the file.
    if (text.contains(QChar(QChar::ReplacementCharacter)) && ::access(native.constData(), F_OK) != 0) {
        showMissingInput(info, tr("The file name is not valid text in this system's encoding, so the file "
                                  "cannot be opened from here. Rename the file or pass it on the command line."));
        return QByteArray();
    }
    return native;
}

// Blocks until the file dialog closes, with this window hidden meanwhile, and returns an empty
// string on cancel. An empty field makes the dialog start at the root folder.
QString Dialog::chooseFile(const QString& caption, const QString& current)
{
    const QString start = current.isEmpty() ? QDir::rootPath() : current;
    hide();
    const QString chosen = QFileDialog::getOpenFileName(nullptr, caption, start, tr("All Files (*)"));
    show();
    return chosen;
}

void Dialog::on_fv_filepath_toolButton_clicked()
{
    const QString chosen = chooseFile(tr("Select a file to verify"),
                                      ui->fv_filepath_lineEdit->text().trimmed());
    // After a cancel the field keeps its earlier path.
    if (!chosen.isEmpty())
        ui->fv_filepath_lineEdit->setText(QDir::toNativeSeparators(chosen));
    ui->tabWidget->repaint();
}

void Dialog::on_hg_filepath_toolButton_clicked()
{
    const QString chosen = chooseFile(tr("Select a file"), ui->hg_filepath_lineEdit->text().trimmed());
    if (!chosen.isEmpty()) {
        ui->hg_filepath_lineEdit->setText(QDir::toNativeSeparators(chosen));
        // The digest shown belongs to the earlier file and must not stand beside the new path.
        ui->hg_filehash_plainTextEdit->clear();
    }
    ui->tabWidget->repaint();
}

// For input errors found before a worker starts, so neither the button nor the progress bar needs
// resetting.
void Dialog::showMissingInput(QLabel* info, const QString& text)
{
    setTextColour(info, kRed);
    info->setText(text);
    info->show();
}

void Dialog::on_fv_verify_pushButton_clicked()
{
    // Trimming lets a digest pasted with a trailing line break match, since the worker compares
    // the whole text.
    const QString hash = ui->fv_filehash_plainTextEdit->toPlainText().trimmed();
    if (hash.isEmpty()) {
        showMissingInput(ui->fv_info_label, tr("Please provide file hash."));
        return;
    }
    const QString path = ui->fv_filepath_lineEdit->text().trimmed();
    if (path.isEmpty()) {
        showMissingInput(ui->fv_info_label, tr("Please select a file to verify."));
        return;
    }
    const QByteArray native = nativePathFor(path, ui->fv_info_label);
    // The reason is already on the info label, put there by nativePathFor.
    if (native.isEmpty())
        return;
    const auto algorithm = chosenAlgorithm(ui->fv_md4_radioButton->isChecked(),
                                           ui->fv_md5_radioButton->isChecked());
    // Stays disabled until verifyStateCallback; an early return placed after this line would leave
    // it locked.
    ui->fv_verify_pushButton->setEnabled(false);
    ui->fv_info_label->hide();
    ui->fv_infoicon_label->hide();
    // The bar still holds the last run's value, so it is reset before it is shown.
    ui->fv_progressBar->setValue(0);
    ui->fv_progressBar->show();
    // Parameters go in before start, because run reads them from the other thread without a lock.
    // The worker holds its own values, so editing the fields later does not affect this run.
    verifyThread->setParams(algorithm, native, hash);
    verifyThread->start();
}

// Follows the verify click without the digest check; hashStateCallback writes the computed digest
// into the text field.
void Dialog::on_hg_generate_pushButton_clicked()
{
    const QString path = ui->hg_filepath_lineEdit->text().trimmed();
    if (path.isEmpty()) {
        showMissingInput(ui->hg_info_label, tr("Please select a file for computing hash."));
        return;
    }
    const QByteArray native = nativePathFor(path, ui->hg_info_label);
    if (native.isEmpty())
        return;
    const auto algorithm = chosenAlgorithm(ui->hg_md4_radioButton->isChecked(),
                                           ui->hg_md5_radioButton->isChecked());
    ui->hg_generate_pushButton->setEnabled(false);
    ui->hg_info_label->hide();
    ui->hg_infoicon_label->hide();
    ui->hg_progressBar->setValue(0);
    ui->hg_progressBar->show();
    hashThread->setParams(algorithm, native);
    hashThread->start();
}

void Dialog::on_help_toolButton_clicked()
{
    QDesktopServices::openUrl(QUrl(ApUtilities::VorlaDocs::defaultServerBaseUrl()
                                   + QStringLiteral("/vrl/pub/help/sumcheck.html")));
}

void Dialog::showResult(QLabel* icon, QLabel* info, bool success, const QString& text)
{
    icon->setPixmap(QPixmap(success ? QStringLiteral(":/icons/ok.png") : QStringLiteral(":/icons/cross.png")));
    icon->show();
    setTextColour(info, success ? kGreen : kRed);
    info->setText(text);
    info->show();
}

void Dialog::verifyStateCallback(int state)
{
    switch (state) {
    case VerifyOpenFailed:
        showResult(ui->fv_infoicon_label, ui->fv_info_label, false, tr("Fails to open the selected file."));
        break;
    case VerifyPassed:
        showResult(ui->fv_infoicon_label, ui->fv_info_label, true, tr("File verification passed."));
        break;
    case VerifyMismatch:
        showResult(ui->fv_infoicon_label, ui->fv_info_label, false, tr("File verification failed."));
        break;
    case VerifyReadIncomplete:
        showResult(ui->fv_infoicon_label, ui->fv_info_label, false,
                   tr("Failed to compute hash for this file."));
        break;
    default:
        break;
    }
    // Reached for each state, unknown ones included, so a run that reports always gives the button
    // back.
    ui->fv_verify_pushButton->setEnabled(true);
    ui->fv_progressBar->hide();
}

void Dialog::hashStateCallback(int state, const QString& hash)
{
    switch (state) {
    case HashOpenFailed:
        showResult(ui->hg_infoicon_label, ui->hg_info_label, false, tr("Fails to open the selected file."));
        break;
    case HashComputed:
        // The worker sends a digest with this state alone; with the other two the string is null.
        ui->hg_filehash_plainTextEdit->setPlainText(hash);
        showResult(ui->hg_infoicon_label, ui->hg_info_label, true, tr("File hash has been computed."));
        break;
    case HashReadIncomplete:
        showResult(ui->hg_infoicon_label, ui->hg_info_label, false,
                   tr("Failed to compute hash for this file."));
        break;
    default:
        break;
    }
    ui->hg_generate_pushButton->setEnabled(true);
    ui->hg_progressBar->hide();
}

// Both numbers count blocks of 4 MiB, not bytes: a 12 MiB file has a maximum of 3 and reports 1, 2
// and 3. A maximum of 0 makes QProgressBar show a busy indicator.
void Dialog::verifyProgressCallback(int current, int maximum)
{
    ui->fv_progressBar->setValue(current);
    ui->fv_progressBar->setMaximum(maximum);
}

void Dialog::hashProgressCallback(int current, int maximum)
{
    ui->hg_progressBar->setValue(current);
    ui->hg_progressBar->setMaximum(maximum);
}

// Takes a drag whatever it carries; dropEvent later uses just its URLs. The mime data belongs to
// the drag, so a receiver of changed must not keep the pointer.
void Dialog::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
    emit changed(event->mimeData());
}

void Dialog::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void Dialog::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void Dialog::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    // Each URL overwrites the same field, so of several dropped files the last one remains. A drop
    // without URLs leaves the fields alone.
    for (const QUrl& url : data->urls()) {
        const QString path = QDir::toNativeSeparators(url.path());
        if (ui->tabWidget->currentWidget() == ui->fv_tab) {
            ui->fv_filepath_lineEdit->setText(path);
        } else if (ui->tabWidget->currentWidget() == ui->hg_tab) {
            ui->hg_filepath_lineEdit->setText(path);
            // As after choosing a file, the old digest no longer fits the path.
            ui->hg_filehash_plainTextEdit->clear();
        }
    }
    event->acceptProposedAction();
}

void Dialog::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt sends this event when a translator is installed or removed; the form's texts are then set
    // again in the new language.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
