// The BitTorrent detail pane: the General tab (bars, copies, super seeding, the limit sliders
// and share ratio, save path and the files page), the Statistics tab, the Peers tab (through
// the peers page) and the comment page.
//
// The torrent's figures come from ApPaneTaskReader, one read per tab, and the changes go
// through the host's commands; when the torrent went away, the tab stays as it was.
#include "mainwindow/panes/ap_bt_pane.h"

#include "mainwindow/ap_shown_failure.h"
#include "mainwindow/form/ap_mainwindow_form.h"
#include "mainwindow/panes/ap_bt_files_pane.h"
#include "mainwindow/panes/ap_http_ftp_pane.h"
#include "mainwindow/panes/ap_pane_commands.h"
#include "mainwindow/panes/ap_pane_host.h"
#include "mainwindow/panes/ap_peers_pane.h"

#include "core/ap_utilities.h"
#include "widgets/infodialog/ap_info_dialog.h"
#include "engine/ap_task_statistics.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QProgressBar>
#include <QTableWidget>
#include <QWebView>

#include <libtorrent/peer_info.hpp>
#include <libtorrent/torrent_status.hpp>

#include <chrono>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace {

constexpr int SliderUnlimited = 1005;

// The byte count passes through float, which holds whole numbers exactly only up to 16,777,216.
// Larger sizes are rounded to about seven significant digits, so the text is for display and not
// for arithmetic.
QString sizeText(qint64 bytes)
{
    return ApUtilities::parseDataSize(float(bytes), 'f', 2);
}

QString rateText(qint64 bytesPerSecond)
{
    return ApUtilities::parseDataRate(float(bytesPerSecond), 'f', 2);
}

} // namespace

// The bars are members, yet adding them to the form's layouts gives them a Qt parent as well. A
// parent deletes its children, so this pane has to be destroyed before the widgets that hold those
// layouts. The form, host, files page and peers page are kept as references and must outlive the
// pane.
ApBtPane::ApBtPane(Ui::MainWindow& form, ApPaneHost& host, ApBtFilesPane& files, ApPeersPane& peers)
    : m_form(form)
    , m_host(host)
    , m_files(files)
    , m_peers(peers)
    , m_downloadedBar(652, 26, 12, 2, true, true, true, nullptr)
    , m_availabilityBar(652, 26, 12, 2, true, true, true, nullptr)
{
    m_downloadedBar.setSliceColor(QColor(225, 113, 0), QColor(0, 147, 0));
    m_form.taskinfo_bt_downloaded_horizontalLayout->addWidget(&m_downloadedBar);
    m_availabilityBar.setSliceColor(QColor(0, 91, 136), QColor(0, 91, 136));
    m_form.taskinfo_bt_availability_horizontalLayout->addWidget(&m_availabilityBar);
    // A failure's reason names files of the torrent: shown as it is, never as markup.
    m_form.taskinfo_bt_state_label->setTextFormat(Qt::PlainText);
}

// The files page keeps its own copy of the key, so both are cleared together; otherwise its
// commands would still name the task that was let go.
void ApBtPane::forgetTask()
{
    m_taskKey.clear();
    m_files.forgetTask();
}

// Hours are not wrapped at 24 and no part is padded with zeros: 3,725,000,000 microseconds gives
// "1:2:5".
QString ApBtPane::nextAnnounceText(qint64 microseconds)
{
    const qint64 hours = microseconds / 3600000000LL;
    const qint64 minutes = (microseconds / 60000000LL) % 60;
    const qint64 seconds = (microseconds / 1000000LL) % 60;
    return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes).arg(seconds);
}

// Fills just the tab in front; the others are filled when a later call finds them current. The key
// is taken before the torrent is looked for, so the sliders, the share ratio and the super seeding
// box act on this task even while it has no torrent.
void ApBtPane::show(const ApBtTaskValues& task, DisplayMode mode)
{
    m_taskKey = task.taskKey;
    m_files.setTask(task.taskKey);
    if (!ApPaneTaskReader::hasTorrent(task))
        return;
    QWidget* current = m_form.taskinfo_bt_tabWidget->currentWidget();
    if (current == m_form.taskinfo_bt_general_tab) {
        fillGeneralTab(task, mode);
    } else if (current == m_form.taskinfo_bt_statistics_tab) {
        fillStatisticsTab(task);
    } else if (current == m_form.taskinfo_bt_peers_tab) {
        // The peers' countries come from the geo table, read when this page first shows.
        if (!m_host.commands().geoTable(true))
            return;
        std::vector<lt::peer_info> peers;
        if (ApPaneTaskReader::readPeers(task, peers))
            m_peers.update(peers, mode);
        m_host.tabFilled(BtPeersTab) = true;
    } else if (current == m_form.taskinfo_bt_comment_tab) {
        requestCommentPage(task);
    }
}

// Either mode brings the bars, the copies and the super seeding box up to date. A rebuild also
// resets the limits, the share ratio, the path and the files page to its first page, while any
// other mode leaves those alone and updates the file rows in place.
void ApBtPane::fillGeneralTab(const ApBtTaskValues& task, DisplayMode mode)
{
    ApBtGeneralValues values;
    if (!ApPaneTaskReader::readGeneral(task, values, true))
        return;
    const lt::torrent_status& status = values.status;
    // A torrent that is finished but not seeding takes the other branch: it has all the files it
    // wants but may lack pieces of excluded ones, so its bars are still drawn piece by piece.
    if (status.state == lt::torrent_status::seeding) {
        m_downloadedBar.setFullSliceBar();
        m_availabilityBar.setFullSliceBar();
        m_form.taskinfo_bt_copies_name_label->hide();
        m_form.taskinfo_bt_copies_label->clear();
        m_form.taskinfo_bt_superseeding_checkBox->setChecked(task.superSeeding == 1);
        m_form.taskinfo_bt_superseeding_checkBox->show();
    } else {
        m_downloadedBar.setSliceBar(status.pieces);
        m_availabilityBar.setSliceBar(values.availability);
        m_form.taskinfo_bt_copies_name_label->show();
        // The library gives -1 while it has no figure (a paused torrent, one without peers).
        m_form.taskinfo_bt_copies_label->setText(status.distributed_copies < 0
                                                     ? QStringLiteral("-")
                                                     : QString::number(double(status.distributed_copies), 'f', 2));
        m_form.taskinfo_bt_superseeding_checkBox->hide();
    }
    if (mode == RebuildDisplay)
        rebuildGeneralTab(task, values);
    else
        refreshFileRows(task, values);
    m_host.tabFilled(BtGeneralTab) = true;
}

void ApBtPane::rebuildGeneralTab(const ApBtTaskValues& task, const ApBtGeneralValues& values)
{
    // Limits are stored in bytes per second and the sliders count KB/s: 512000 puts the slider at
    // 500, and a remainder below 1024 is dropped. The value -1 stands for no limit and is shown as
    // the slider's far end, which applyLimitSlider turns back into -1.
    const auto setLimit = [this](QSlider* slider, QLabel* label, int limit) {
        if (limit == -1) {
            slider->setValue(slider->maximum());
            label->setText(tr("Unlimited"));
        } else {
            const int value = limit / 1024;
            slider->setValue(value);
            label->setText(QString::number(value) + QStringLiteral(" KB/s"));
        }
    };
    setLimit(m_form.taskinfo_bt_downloadlimit_horizontalSlider, m_form.taskinfo_bt_downloadlimitvalue_label,
             task.downloadLimit);
    setLimit(m_form.taskinfo_bt_uploadlimit_horizontalSlider, m_form.taskinfo_bt_uploadlimitvalue_label,
             task.uploadLimit);
    // The spin box holds the ratio in hundredths, so 1.5 is shown as 150; shareRatioEdited divides
    // by 100 again.
    m_form.taskinfo_bt_shareratio_spinBox->setValue(int(task.shareRatio * 100.0f));

    // The label shows the folder that contains the save path. When cdUp fails, because there is no
    // parent or it does not exist, the save path itself is shown.
    QDir folder(task.savePath);
    m_form.taskinfo_bt_savepath_label->setTextFormat(Qt::PlainText);
    m_form.taskinfo_bt_savepath_label->setText(folder.cdUp() ? QDir::toNativeSeparators(folder.absolutePath())
                                                             : task.savePath);

    const int files = values.files.count();
    const int pageSize = m_files.pageSize();
    // A partly filled last page counts as a page: with 20 files a page, 40 files make 2 pages, 41
    // make 3, and none make 0.
    const int pages = files / pageSize + (files % pageSize ? 1 : 0);
    m_form.taskinfo_bt_pagenav_totalfilepageno_label->setText(tr("Total %1 Files - %2 Pages").arg(files).arg(pages));
    // The page number is set first because showFiles builds whichever page is current.
    m_files.setPage(0);
    m_files.showFiles(values.status);
}

// Updates the rows already in the table instead of building them anew. It relies on the table
// still holding the files page's current page, since a row's file index is worked out from that
// page alone.
void ApBtPane::refreshFileRows(const ApBtTaskValues& task, const ApBtGeneralValues& values)
{
    const lt::torrent_status& status = values.status;
    const ApBtFilesValues& files = values.files;
    const int first = m_files.pageSize() * m_files.page();
    // On the third page of 45 files, first is 40 and count is min(60, 45) - 40 = 5. If the page
    // lies past the last file, count is zero or negative and the loop does not run.
    const int count = qMin(first + m_files.pageSize(), files.count()) - first;
    QTableWidget* table = m_form.taskinfo_bt_files_tableWidget;
    const int pieceCount = status.pieces.size();
    for (int row = 0; row < count && row < table->rowCount(); ++row) {
        const int i = first + row;
        // An excluded file's row is left as it is. The row number still advances, so the rows
        // after it keep matching their files.
        if (task.ignoredFiles.contains(i))
            continue;
        auto* bar = qobject_cast<QProgressBar*>(table->cellWidget(row, 3));
        if (!bar)
            continue;
        const qint64 size = files.sizes[size_t(i)];
        const qint64 done = files.done[size_t(i)];
        const int percent = ApBtFilesPane::shownPercent(task, i, done, size);
        // A whole file stays whole, unless it went or a check found it wanting.
        if (bar->value() == 100 && percent == 100)
            continue;
        bar->setValue(percent);
        // A torrent that failed while its page showed: its files show that too.
        if (QTableWidgetItem* item = table->item(row, 0))
            ApBtFilesPane::showFileStatus(item, percent, task, i);
        // The ready flag comes with the task. Once it is set, the preview label in column 5 is
        // enabled and the pieces need no further look.
        const QList<bool>& ready = task.filePreviewReady;
        if (i < ready.size() && ready.at(i)) {
            if (QWidget* label = table->cellWidget(row, 5))
                label->setEnabled(true);
            continue;
        }
        const QList<bool>& media = task.fileIsMedia;
        const QList<int>& firstPieces = task.fileFirstPiece;
        // The per-file lists can be shorter than the torrent's file count, so each index is
        // checked before use. Files that are not media never become ready here.
        if (i >= media.size() || !media.at(i) || i >= firstPieces.size())
            continue;
        bool headDone = true;
        // The preview needs the file's first pieces: with a first piece of 120 and a header count
        // of 4, pieces 120 to 123 must all be present. The range is cut at the torrent's last
        // piece, because get_bit must not be asked for an index outside the bitfield.
        for (int k = firstPieces.at(i); k < firstPieces.at(i) + task.headerPieceCount && k < pieceCount; ++k) {
            if (k >= 0 && !status.pieces.get_bit(lt::piece_index_t(k))) {
                headDone = false;
                break;
            }
        }
        // The mark goes to the task through its key, and the label is not enabled in this pass. A
        // later refresh does that when the task it is given carries the flag.
        if (headDone)
            m_host.commands().markFilePreviewReady(task.taskKey, i);
    }
}

// The torrent's own figures are read first and the session's are then added to the same values. If
// the first read fails, the tab keeps its earlier texts and is not marked as filled.
void ApBtPane::fillStatisticsTab(const ApBtTaskValues& task)
{
    ApBtStatisticsValues values;
    if (!ApPaneTaskReader::readStatistics(task, values))
        return;
    m_host.commands().readSessionFigures(task.taskKey, values);
    const lt::torrent_status& status = values.status;

    // The state text is settled in layers, and the last one that applies wins: the library's
    // state, then queued, then the task's own state. A torrent the library reports as downloading
    // thus ends as "Paused" if its task is paused. A library state without a case leaves the
    // earlier text standing.
    switch (status.state) {
    case lt::torrent_status::checking_files:
        m_form.taskinfo_bt_state_label->setText(tr("Checking"));
        break;
    case lt::torrent_status::downloading_metadata:
        m_form.taskinfo_bt_state_label->setText(tr("Retrieving"));
        break;
    case lt::torrent_status::downloading:
        m_form.taskinfo_bt_state_label->setText(tr("Downloading"));
        break;
    case lt::torrent_status::finished:
        m_form.taskinfo_bt_state_label->setText(tr("Completed"));
        break;
    case lt::torrent_status::seeding:
        m_form.taskinfo_bt_state_label->setText(tr("Seeding"));
        break;
    default:
        break;
    }
    if (ApTaskStatistics::queuedBySession(status))
        m_form.taskinfo_bt_state_label->setText(tr("Queued"));
    if (task.state == StatePaused)
        m_form.taskinfo_bt_state_label->setText(tr("Paused"));
    else if (task.state == StateStopped)
        m_form.taskinfo_bt_state_label->setText(tr("Stopped"));
    // The library keeps a failed torrent's last state; the task says it failed, and why.
    else if (task.state == StateFailed)
        m_form.taskinfo_bt_state_label->setText(
            task.failureReason.isEmpty() ? tr("Failed")
                                         : tr("Failed: %1").arg(ApShownFailure::reason(task.failureReason)));
    // Only a failure with a reason gets the wide row; a bare "Failed" fits beside its caption.
    // This runs on each fill, so the label moves back once the task has left the failed state.
    placeStateRow(task.state == StateFailed && !task.failureReason.isEmpty());
    m_form.taskinfo_bt_state_label->setToolTip(m_form.taskinfo_bt_state_label->text());

    m_form.taskinfo_bt_totalsize_label->setText(sizeText(values.totalSize));
    m_form.taskinfo_bt_downloadsize_label->setText(sizeText(task.totalSize));
    // Payload only: protocol overhead is no transfer of the torrent's data.
    m_form.taskinfo_bt_downloadrate_label->setText(rateText(status.download_payload_rate));
    m_form.taskinfo_bt_uploadrate_label->setText(rateText(status.upload_payload_rate));
    m_form.taskinfo_bt_corrupted_label->setText(sizeText(status.total_failed_bytes));
    // These totals run from the torrent's last start, not over its whole life, so they can fall
    // back to zero after a pause.
    m_form.taskinfo_bt_downloaded_label->setText(sizeText(status.total_download));
    m_form.taskinfo_bt_uploaded_label->setText(sizeText(status.total_upload));
    m_form.taskinfo_bt_wasted_label->setText(sizeText(status.total_redundant_bytes));
    m_form.taskinfo_bt_numberofconnections_label->setText(QString::number(status.num_connections));
    // The first number is the connected seeds and the second those known from the peer list, so
    // "3/17" means 3 connected of 17 known. The peers line below reads the same way.
    m_form.taskinfo_bt_seeds_label->setText(QStringLiteral("%1/%2").arg(status.num_seeds).arg(status.list_seeds));
    m_form.taskinfo_bt_peers_label->setText(QStringLiteral("%1/%2").arg(status.num_peers).arg(status.list_peers));
    m_form.taskinfo_bt_activetime_label->setText(
        ApUtilities::parseTimeDuration(static_cast<unsigned long>(status.active_duration.count())));
    m_form.taskinfo_bt_seedingtime_label->setText(
        ApUtilities::parseTimeDuration(static_cast<unsigned long>(status.seeding_duration.count())));
    m_form.taskinfo_bt_privatetorrent_label->setText(values.privateTorrent ? tr("True") : tr("False"));
    m_form.taskinfo_bt_backuptrackers_label->setText(QString::number(values.trackerCount));
    m_form.taskinfo_bt_currenttracker_label->setTextFormat(Qt::PlainText);
    m_form.taskinfo_bt_currenttracker_label->setText(QString::fromStdString(status.current_tracker));
    // The library's duration is in a finer unit, so it is cast to microseconds, which is what
    // nextAnnounceText divides.
    m_form.taskinfo_bt_nextannounce_label->setText(
        nextAnnounceText(std::chrono::duration_cast<std::chrono::microseconds>(status.next_announce).count()));

    // Without a session the labels in this block keep their earlier texts.
    if (values.hasSession) {
        m_form.taskinfo_bt_globaldownloadrate_label->setText(rateText(values.sessionDownloadRate));
        m_form.taskinfo_bt_globaluploadrate_label->setText(rateText(values.sessionUploadRate));
        m_form.taskinfo_bt_globalcorrupted_label->setText(sizeText(values.sessionFailedBytes));
        m_form.taskinfo_bt_globaldownloaded_label->setText(sizeText(values.sessionDownloaded));
        m_form.taskinfo_bt_globaluploaded_label->setText(sizeText(values.sessionUploaded));
        m_form.taskinfo_bt_globalwasted_label->setText(sizeText(values.sessionWastedBytes));
        m_form.taskinfo_bt_globalnumberofconnections_label->setText(QString::number(values.sessionPeers));
        m_form.taskinfo_bt_globallisteningport_label->setText(QString::number(values.listenPort));
        m_form.taskinfo_bt_globalactivedhtnodes_label->setText(
            QStringLiteral("%1/%2").arg(values.dhtNodes).arg(values.dhtGlobalNodes));
    }
    // This libtorrent has no disk cache of its own, so there are no cache figures.
    m_form.taskinfo_bt_globalcachesize_label->setText(QStringLiteral("-"));
    m_form.taskinfo_bt_globalreadcachehits_label->setText(QStringLiteral("-"));
    m_form.taskinfo_bt_globalwritecachehits_label->setText(QStringLiteral("-"));
    m_host.tabFilled(BtStatisticsTab) = true;
}

// A failure's reason, often a long path, is too wide for the figures' column: it takes a row
// of the form's whole width below "State:", on as many lines as it needs. Every other state
// keeps its place beside "State:".
void ApBtPane::placeStateRow(bool wide)
{
    QFormLayout* form = m_form.formLayout_5;
    QLabel* state = m_form.taskinfo_bt_state_label;
    int row = -1;
    QFormLayout::ItemRole role = QFormLayout::FieldRole;
    form->getWidgetPosition(state, &row, &role);
    // Leaves when the label is not in this layout or already has the wanted shape. Repeated calls
    // therefore do not take the rows apart each time.
    if (row < 0 || (role == QFormLayout::SpanningRole) == wide)
        return;
    // Unlike removeRow, takeRow does not delete the row's widgets. It hands back the layout items,
    // which the caller owns; deleting those frees the wrappers only, so the caption and the state
    // label can be inserted again.
    const auto take = [form](int at) {
        const QFormLayout::TakeRowResult taken = form->takeRow(at);
        delete taken.labelItem;
        delete taken.fieldItem;
    };
    if (wide) {
        // With the state on row 3, that row is taken out, the caption goes back alone as row 3,
        // and the label becomes row 4 across both columns.
        take(row);
        form->insertRow(row, m_form.label_4);
        form->insertRow(row + 1, state);
        state->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    } else {
        // In the wide shape the caption is on the row above the label. The lower row is taken
        // first so that the caption's index still holds: with the label on row 4, rows 4 and 3 go
        // and the joined row returns as row 3.
        take(row);
        take(row - 1);
        form->insertRow(row - 1, m_form.label_4, state);
        state->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    }
}

// The filled mark is set as soon as the page is requested, not when it has loaded, so repeated
// calls to show do not start the load over. The page is requested again only after that mark has
// been cleared.
void ApBtPane::requestCommentPage(const ApBtTaskValues& task)
{
    if (m_host.tabFilled(BtCommentTab))
        return;
    QString infoHash;
    if (!ApPaneTaskReader::readInfoHash(task, infoHash))
        return;
    m_host.setBtCommentSubject(infoHash, task.taskKey);
    m_host.setBusy(true);
    // The address is loaded once and reloaded for later tasks. The subject has been handed to the
    // host by then, so it is in place before either request starts.
    if (m_commentLoaded) {
        m_form.bt_comment_webView->reload();
    } else {
        m_form.bt_comment_webView->load(QUrl(m_host.commentUrl()));
        m_commentLoaded = true;
    }
    m_host.tabFilled(BtCommentTab) = true;
}

void ApBtPane::commentPageLoaded(bool ok)
{
    if (!ok) {
        if (!ApHttpFtpPane::showOfflineCommentPage(m_form.bt_comment_webView))
            return;
        // The view now holds the offline page, and a reload would only repeat that. Clearing the
        // flag makes the next request load the comment address afresh.
        m_commentLoaded = false;
    }
    m_host.setBusy(false);
}

void ApBtPane::shareRatioEdited()
{
    const float ratio = float(m_form.taskinfo_bt_shareratio_spinBox->value()) / 100.0f;
    // libtorrent 2.0 has no ratio per torrent and nothing here acts on it: the record only
    // keeps it, so the page shows it again.
    m_host.commands().setShareRatio(m_taskKey, ratio);
}

// The slider's maximum means no limit and is sent as -1. Any other position is KB/s and is sent in
// bytes, so 500 becomes 512000.
void ApBtPane::applyLimitSlider(int value, bool upload)
{
    QSlider* slider = upload ? m_form.taskinfo_bt_uploadlimit_horizontalSlider
                             : m_form.taskinfo_bt_downloadlimit_horizontalSlider;
    QLabel* label = upload ? m_form.taskinfo_bt_uploadlimitvalue_label : m_form.taskinfo_bt_downloadlimitvalue_label;
    const bool unlimited = value == slider->maximum();
    label->setText(unlimited ? tr("Unlimited") : QString::number(value) + QStringLiteral(" KB/s"));
    m_host.commands().setRateLimit(m_taskKey, upload, unlimited ? -1 : value * 1024);
}

// The task is read afresh and compared with the box before anything is switched. When
// fillGeneralTab sets the box from the task's own value, a call that results finds nothing to
// change and asks no question.
void ApBtPane::superSeedingToggled(bool checked)
{
    ApPaneCommands& commands = m_host.commands();
    ApBtTaskValues task;
    if (!commands.readBtTask(m_taskKey, task))
        return;
    if (!checked) {
        if (task.superSeeding == 1)
            commands.switchSuperSeeding(m_taskKey, false);
        return;
    }
    if (task.superSeeding != 0)
        return;
    // The key is copied because the window can move to another task while the question is open.
    // The answer counts only if the same task is still shown, and the switch goes to the task that
    // was asked about.
    const QString askedKey = m_taskKey;
    const int answer = ApInfoDialog::showInfoDialog(
        m_host.dialogParent(), tr("Super seeding is recommended only for initial seeder. Are you sure to continue?"), 2);
    // The task may have gone while the question was open: it is looked up again.
    if (answer != 0 || m_taskKey != askedKey || !commands.readBtTask(askedKey, task)) {
        // The click has already ticked the box, so it is cleared again when super seeding is not
        // switched on.
        m_form.taskinfo_bt_superseeding_checkBox->setChecked(false);
        return;
    }
    commands.switchSuperSeeding(askedKey, true);
}
