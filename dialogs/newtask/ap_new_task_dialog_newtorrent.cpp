// The torrent creation page: source, piece length, torrent path, trackers and the rest, then
// "Generate" hands the record to the results window, which builds the torrent off this thread.
#include "dialogs/newtask/ap_new_task_dialog.h"

#include "core/ap_utilities.h"
#include "core/ap_wchar_lib.h"
#include "dialogs/newtask/ap_torrent_gen_results_dialog.h"
#include "engine/torrentgen/ap_new_torrent_rules.h"
#include "ui_ap_new_task_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <exception>

using namespace ApNewTorrentRules;

// Puts the page back to an empty form before each new torrent. The source flag, size and piece
// length are reset along with the widgets, since the piece length handler and the Generate button
// work from those fields and not from the labels. The basic settings page comes up first, and the
// advanced page is one Next away.
void ApNewTaskDialog::initNewTorrentTaskDialog()
{
    // Cleared before the combo box is set below: if that changes its index, the handler runs at
    // once, and with the flag false it writes no piece count for a source that is gone.
    newTorrentSourceFlag = false;
    newTorrentSourceSize = 0;
    newTorrentPieceSize = 0;

    ui->newtorrenttask_addsinglefile_radioButton->setChecked(true);
    ui->newtorrenttask_addfilefolder_label->setText(tr("Add File:"));
    ui->newtorrenttask_addfilefolder_lineEdit->clear();
    ui->newtorrenttask_totalsize_label->clear();
    ui->newtorrenttask_piecenum_label->clear();
    ui->newtorrenttask_piecelen_label->clear();
    // Index 0 is the automatic choice. For it the piece length comes from autoPieceSize(), while
    // any other entry has its text parsed.
    ui->newtorrenttask_piecelen_comboBox->setCurrentIndex(0);
    ui->newtorrenttask_torrentpath_lineEdit->clear();

    // Called directly because ticking a box that is already ticked emits no toggled signal, and
    // the tracker field would then keep the text of the earlier torrent.
    proposeDefaultTracker();
    ui->newtorrenttask_defaulttrackers_checkBox->setChecked(true);

    ui->newtorrenttask_publisher_lineEdit->clear();
    ui->newtorrenttask_publisherurl_lineEdit->setText(QStringLiteral("http://"));
    ui->newtorrenttask_comment_plainTextEdit->clear();

    // Nodes and web seeds typed for an earlier torrent are not carried into the next one.
    ui->newtorrenttask_adddhtnodes_checkBox->setChecked(false);
    ui->newtorrenttask_addwebseeds_checkBox->setChecked(false);
    ui->newtorrenttask_adddhtnodes_plainTextEdit->clear();
    ui->newtorrenttask_addwebseeds_plainTextEdit->clear();
    // Disabled explicitly for the same reason: clearing a box that is already clear does not run
    // the handler that would do it.
    ui->newtorrenttask_adddhtnodes_plainTextEdit->setEnabled(false);
    ui->newtorrenttask_addwebseeds_plainTextEdit->setEnabled(false);
    ui->newtorrenttask_setprivate_checkBox->setChecked(false);
    ui->newtorrenttask_enablesuperseeding_checkBox->setChecked(false);

    ui->newtorrenttask_back_pushButton->setEnabled(false);
    ui->newtorrenttask_next_pushButton->setEnabled(true);
    // Stays off until a source has been chosen and measured.
    ui->newtorrenttask_generate_pushButton->setEnabled(false);

    ui->tasks_stackedWidget->setCurrentWidget(ui->newtorrenttask_stackedPage);
    ui->newtorrenttask_stackedWidget->setCurrentWidget(ui->newtorrenttask_basicsettings_stackedPage);
    setWindowIconText(tr("Create New Torrent"));
}

// Replaces the whole tracker field, typed lines included. The clock is asked on each call, so the
// proposal belongs to the moment it is made.
void ApNewTaskDialog::proposeDefaultTracker()
{
    ui->newtorrenttask_trackers_plainTextEdit->setPlainText(defaultTracker(m_trackerClock()));
}

// Works out the piece length for a source of this many bytes and shows the three figures. Size and
// piece length are also stored, so that a later change of the combo box can recount without
// reading the source again, and Generate can take the length as it stands.
void ApNewTaskDialog::computeDisplayPieceInfo(qint64 size)
{
    newTorrentSourceSize = size;
    if (ui->newtorrenttask_piecelen_comboBox->currentIndex() == 0)
        newTorrentPieceSize = autoPieceSize(size);
    else
        newTorrentPieceSize = pieceSizeFromText(ui->newtorrenttask_piecelen_comboBox->currentText());
    ui->newtorrenttask_totalsize_label->setText(ApUtilities::parseDataSize(size, 'f', 2));
    ui->newtorrenttask_piecelen_label->setText(ApUtilities::parseDataSize(newTorrentPieceSize, 'f', 2));
    ui->newtorrenttask_piecenum_label->setText(QString::number(pieceCount(size, newTorrentPieceSize)));
}

// Switching the pair toggles both radio buttons, so each handler acts only when its own button
// turns on. Only the caption changes: the path and figures of an earlier choice stay until the
// picker returns a new one.
void ApNewTaskDialog::on_newtorrenttask_addsinglefile_radioButton_toggled(bool checked)
{
    if (checked)
        ui->newtorrenttask_addfilefolder_label->setText(tr("Add File:"));
}

void ApNewTaskDialog::on_newtorrenttask_addfolder_radioButton_toggled(bool checked)
{
    if (checked)
        ui->newtorrenttask_addfilefolder_label->setText(tr("Add Folder:"));
}

// Lets the user pick the source, measures it, and only then fills the fields. A cancelled picker
// or an unreadable folder therefore leaves the shown paths and figures as they were.
void ApNewTaskDialog::on_newtorrenttask_addfilefolder_pushButton_clicked()
{
    // The picker opens where the last source was: a file path is cut to its folder, a folder path
    // is used as it is, and an empty field stays empty.
    QString start = ui->newtorrenttask_addfilefolder_lineEdit->text();
    if (QFileInfo(start).isFile())
        start = QFileInfo(start).absolutePath();

    // Read once, so that the kind of picker, the way of measuring and the proposed torrent path
    // all follow the same choice.
    const bool singleFile = ui->newtorrenttask_addsinglefile_radioButton->isChecked();
    hide();
    const QString chosen = singleFile
        ? QFileDialog::getOpenFileName(this, tr("Add a file to Torrent"), start, tr("All Files (*)"))
        : QFileDialog::getExistingDirectory(this, tr("Add folder of files to Torrent"), start,
                                            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // The picker runs its own event loop, so the run is checked after it returns: the dialog comes
    // back only while m_runLoop is set.
    if (m_runLoop)
        show();
    if (chosen.isEmpty())
        return;

    qint64 size = 0;
    if (singleFile) {
        size = QFileInfo(chosen).size();
    } else {
        // The whole tree is summed here, as the user waits for the figures.
        try {
            size = static_cast<qint64>(ap_wchar_lib::dir_size(chosen.toUtf8().toStdString()));
        } catch (const std::exception& e) {
            // An earlier source is dropped too: its path may still be on show, but Generate stays
            // off until another choice succeeds.
            newTorrentSourceFlag = false;
            ui->newtorrenttask_generate_pushButton->setEnabled(false);
            showInfoDialog(tr("Failed to read folder: %1").arg(QString::fromLocal8Bit(e.what())), 1);
            return;
        }
    }
    computeDisplayPieceInfo(size);
    // A torrent path picked for an earlier source is replaced, so the proposal follows the new
    // source. The second argument is true for a folder.
    ui->newtorrenttask_torrentpath_lineEdit->setText(proposedTorrentPath(chosen, !singleFile));
    ui->newtorrenttask_addfilefolder_lineEdit->setText(QDir::toNativeSeparators(chosen));
    newTorrentSourceFlag = true;
    ui->newtorrenttask_generate_pushButton->setEnabled(true);

    ui->newtorrenttask_trackers_plainTextEdit->repaint();
    ui->newtorrenttask_comment_plainTextEdit->repaint();
}

// Recounts from the stored size when the user picks another length. With no source yet the size is
// 0, and computeDisplayPieceInfo() sets the length again once a source arrives.
void ApNewTaskDialog::on_newtorrenttask_piecelen_comboBox_currentIndexChanged(const QString& text)
{
    if (ui->newtorrenttask_piecelen_comboBox->currentIndex() == 0)
        newTorrentPieceSize = autoPieceSize(newTorrentSourceSize);
    else
        newTorrentPieceSize = pieceSizeFromText(text);
    // Without a source there is nothing to count, so the label stays empty.
    if (newTorrentSourceFlag)
        ui->newtorrenttask_piecenum_label->setText(
            QString::number(pieceCount(newTorrentSourceSize, newTorrentPieceSize)));
    ui->newtorrenttask_piecelen_label->setText(text);
}

void ApNewTaskDialog::on_newtorrenttask_torrentpath_pushButton_clicked()
{
    const QString current = QDir::fromNativeSeparators(ui->newtorrenttask_torrentpath_lineEdit->text());
    const QString chosen = QFileDialog::getSaveFileName(this, tr("Save as"), QFileInfo(current).absolutePath(),
                                                        tr("Torrent (*.torrent);;All Files (*)"));
    if (!chosen.isEmpty())
        ui->newtorrenttask_torrentpath_lineEdit->setText(QDir::toNativeSeparators(chosen));
}

// Ticking puts the default back and unticking empties the field; either way, trackers typed by
// hand are lost.
void ApNewTaskDialog::on_newtorrenttask_defaulttrackers_checkBox_toggled(bool checked)
{
    if (checked)
        proposeDefaultTracker();
    else
        ui->newtorrenttask_trackers_plainTextEdit->clear();
}

// Only locks or unlocks the field. Text typed before unticking stays visible, but Generate leaves
// it out while the box is clear.
void ApNewTaskDialog::on_newtorrenttask_adddhtnodes_checkBox_stateChanged(int state)
{
    ui->newtorrenttask_adddhtnodes_plainTextEdit->setEnabled(state == Qt::Checked);
}

void ApNewTaskDialog::on_newtorrenttask_addwebseeds_checkBox_stateChanged(int state)
{
    ui->newtorrenttask_addwebseeds_plainTextEdit->setEnabled(state == Qt::Checked);
}

void ApNewTaskDialog::on_newtorrenttask_back_pushButton_clicked()
{
    ui->newtorrenttask_stackedWidget->setCurrentWidget(ui->newtorrenttask_basicsettings_stackedPage);
    ui->newtorrenttask_back_pushButton->setEnabled(false);
    ui->newtorrenttask_next_pushButton->setEnabled(true);
}

void ApNewTaskDialog::on_newtorrenttask_next_pushButton_clicked()
{
    ui->newtorrenttask_stackedWidget->setCurrentWidget(ui->newtorrenttask_advancedsettings_stackedPage);
    ui->newtorrenttask_back_pushButton->setEnabled(true);
    ui->newtorrenttask_next_pushButton->setEnabled(false);
}

// Copies the form into newTorrentParams, ends this dialog's run and opens the results window on
// that record. Refusing while a generation is running keeps the record unchanged under the thread
// that reads it.
void ApNewTaskDialog::on_newtorrenttask_generate_pushButton_clicked()
{
    // One record and one thread serve one generation at a time.
    if (m_torrentGenResults->isGenerating()) {
        showInfoDialog(tr("A torrent is being created. Please wait until it has finished."), 1);
        return;
    }
    // initDoc may be null, so the name, server address and version each have a fallback. Without
    // it the creator reads "Vorla/1.3.5".
    const QString displayName = initDoc ? initDoc->displayName : QStringLiteral("Vorla");
    const QString serverBaseUrl = initDoc ? initDoc->serverBaseUrl : QString();

    // A reference to the member, not a local copy: the results window gets a pointer to this
    // record, which must outlive this method.
    ApGlobals::Vrl::NewTorrentParams& p = newTorrentParams;
    p.creator = displayName + QLatin1Char('/') + (initDoc ? initDoc->versionText : QStringLiteral("1.3.5"));
    p.sourcePathName = ui->newtorrenttask_addfilefolder_lineEdit->text().trimmed();
    // Taken from the last calculation and not from the combo box, whose automatic entry is no
    // number of bytes.
    p.pieceSize = newTorrentPieceSize;
    p.torrentPathName = ui->newtorrenttask_torrentpath_lineEdit->text().trimmed();
    p.trackers = splitLines(ui->newtorrenttask_trackers_plainTextEdit->toPlainText());
    p.publisher = effectivePublisher(ui->newtorrenttask_publisher_lineEdit->text(), displayName);
    p.publisherUrl = effectivePublisherUrl(ui->newtorrenttask_publisherurl_lineEdit->text(), serverBaseUrl);
    p.comment = effectiveComment(ui->newtorrenttask_comment_plainTextEdit->toPlainText(), serverBaseUrl);
    p.dhtNodes = ui->newtorrenttask_adddhtnodes_checkBox->isChecked()
        ? splitLines(ui->newtorrenttask_adddhtnodes_plainTextEdit->toPlainText())
        : QStringList();
    p.webSeeds = ui->newtorrenttask_addwebseeds_checkBox->isChecked()
        ? splitLines(ui->newtorrenttask_addwebseeds_plainTextEdit->toPlainText())
        : QStringList();
    p.privateFlag = ui->newtorrenttask_setprivate_checkBox->isChecked();
    p.superSeedingFlag = ui->newtorrenttask_enablesuperseeding_checkBox->isChecked() ? 1 : 0;

    // Given only after every field is set, and before the window is shown to work on it.
    m_torrentGenResults->setParams(&newTorrentParams);
    endRun();
    m_torrentGenResults->showTorrentGenDialog();
}
