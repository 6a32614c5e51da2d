/*
 * Runs a torrent generation on a worker thread and shows its progress and outcome. The caller sets
 * a record with setParams() and then calls showTorrentGenDialog(), which resets the widgets and
 * starts the thread. The thread's signals drive the bar and, at the end, either a failure text or
 * the info hash and magnet link read back from the torrent file. Finish then passes the path and
 * seeding choices on by signal. m_generating guards the single record and thread against a second
 * start.
 */
#include "dialogs/newtask/ap_torrent_gen_results_dialog.h"

#include "core/ap_utilities.h"
#include "engine/torrentgen/ap_generate_torrent_thread.h"
#include "ui_ap_torrent_gen_results_dialog.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

ApTorrentGenResultsDialog::ApTorrentGenResultsDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::ApTorrentGenResultsDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::WindowMinimizeButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/icons/mime_file.png")));
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        fusion->setParent(this);
        ui->progressBar->setStyle(fusion);
    }
    // One thread object serves all generations. The connections are of the default kind, so
    // signals emitted in run() are queued to the dialog's thread, where widgets may be touched.
    m_thread = new ApGenerateTorrentThread(this);
    connect(m_thread, &ApGenerateTorrentThread::updateTorrentGenerationProgress, this,
            &ApTorrentGenResultsDialog::updateTorrentGenerationProgressCallback);
    connect(m_thread, &ApGenerateTorrentThread::generatingThreadDone, this,
            &ApTorrentGenResultsDialog::generatingThreadDoneCallback);
}

ApTorrentGenResultsDialog::~ApTorrentGenResultsDialog()
{
    // The thread object is a child and is destroyed after this body; a QThread must not be
    // destroyed while it runs, so the wait comes first.
    m_thread->requestStop();
    m_thread->wait();
    delete ui;
}

void ApTorrentGenResultsDialog::setParams(ApGlobals::Vrl::NewTorrentParams* params)
{
    // Only the pointer is kept, so the record must stay valid as long as it is set here.
    m_params = params;
}

bool ApTorrentGenResultsDialog::showTorrentGenDialog()
{
    if (m_generating || !m_params)
        return false;
    // The last generation has reported already; its thread is at most returning from run().
    m_thread->wait();
    initTorrentGenResultsDialog();
    show();
    // Copied now, so that Finish reports the flag this generation started with even if the record
    // changes later.
    m_superSeedingFlag = m_params->superSeedingFlag;
    m_thread->setParams(m_params);
    m_generating = true;
    m_thread->start(QThread::InheritPriority);
    return true;
}

void ApTorrentGenResultsDialog::initTorrentGenResultsDialog()
{
    // Can be called before any record is set, hence the null check.
    ui->torrentpath_label->setText(m_params ? m_params->torrentPathName : QString());
    ui->infohash_label->clear();
    ui->infohash_label->setToolTip(QString());
    ui->magnetlink_plainTextEdit->clear();
    ui->seedingafterfinish_checkBox->setChecked(true);
    ui->progressBar->setValue(0);
    ui->finish_pushButton->setEnabled(false);
}

void ApTorrentGenResultsDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void ApTorrentGenResultsDialog::updateTorrentGenerationProgressCallback(int currentPieceIndex, int totalPiecesNum)
{
    // The maximum first: a value above the old maximum would be dropped by the bar.
    ui->progressBar->setMaximum(totalPiecesNum);
    // The index counts from 0: piece 99 of 100 gives 100, a full bar.
    ui->progressBar->setValue(currentPieceIndex + 1);
}

void ApTorrentGenResultsDialog::generatingThreadDoneCallback()
{
    // Cleared before the outcome is examined, so a failed generation does not block the next one.
    m_generating = false;
    const QString error = m_thread->errorMessage();
    if (!error.isEmpty()) {
        showFailure(error);
        return;
    }
    // The path comes from the label, which was filled from the record at the start. A file that
    // cannot be read back counts as a failure too.
    const ApTorrentFileIdentity identity = apReadTorrentFileIdentity(ui->torrentpath_label->text());
    if (!identity.ok) {
        showFailure(identity.error);
        return;
    }
    ui->infohash_label->setText(identity.infoHashHex);
    ui->magnetlink_plainTextEdit->setPlainText(identity.magnetLink);
    ui->finish_pushButton->setEnabled(true);
}

// The reason takes the place of the info hash, with the tooltip repeating it for a label too
// narrow to show it all.
void ApTorrentGenResultsDialog::showFailure(const QString& reason)
{
    const QString text = tr("Failed to create Torrent: %1").arg(reason);
    ui->infohash_label->setText(text);
    ui->infohash_label->setToolTip(text);
    ui->finish_pushButton->setEnabled(false);
}

void ApTorrentGenResultsDialog::on_openfolder_pushButton_clicked()
{
    // QFileInfo splits paths at "/", so on Windows "C:\out\a.torrent" becomes "C:/out/a.torrent",
    // its folder "C:/out", and "C:\out" is what gets opened.
    const QString path = QDir::fromNativeSeparators(ui->torrentpath_label->text());
    ApUtilities::openFileOrFolderByDefault(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
}

void ApTorrentGenResultsDialog::on_finish_pushButton_clicked()
{
    hide();
    emit finishGeneratingTorrent(ui->seedingafterfinish_checkBox->isChecked(), ui->torrentpath_label->text(),
                                 m_superSeedingFlag);
}
