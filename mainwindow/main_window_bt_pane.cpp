// The BitTorrent detail pane: the General tab (bars, copies, super seeding, the limit sliders
// and share ratio, save path and the files page), the Statistics tab, the Peers tab (through
// the peers refresh) and the comment page.
//
// Every handle and session call may throw once the torrent is gone (libtorrent 2.0 throws on a
// stale handle); an exception out of the blocking display pass would end the program, so a
// failure leaves the tab as it was.
#include "mainwindow/main_window.h"

#include "core/ap_utilities.h"
#include "widgets/infodialog/ap_info_dialog.h"
#include "engine/ap_vrl_bt_downloader.h"
#include "engine/ap_task_statistics.h"
#include "engine/ap_vrl_manager.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QTableWidget>
#include <QWebView>

#include <libtorrent/announce_entry.hpp>
#include <libtorrent/error_code.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/session_status.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

#include <chrono>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace {

// The values index paneTabFlags. An entry turns true as the last step of filling its tab, so a
// libtorrent error thrown on the way leaves the mark as it was.
enum BtTabFlag { BtGeneralFlag = 0, BtStatisticsFlag = 1, BtPeersFlag = 2, BtCommentFlag = 3 };
constexpr int SliderUnlimited = 1005;

// A float carries about seven significant digits, enough for a figure with two decimals but not
// for exact byte counts, so the result is for display and not for arithmetic.
QString sizeText(qint64 bytes)
{
    return ApUtilities::parseDataSize(float(bytes), 'f', 2);
}

QString rateText(qint64 bytesPerSecond)
{
    return ApUtilities::parseDataRate(float(bytesPerSecond), 'f', 2);
}

// A null task yields a default-constructed handle, whose is_valid() is false, so callers can cover
// "no task" and "no torrent" with one validity test.
lt::torrent_handle handleOf(DownloadTask* task)
{
    // The published copy: the transfer object is the task thread's own and may be gone.
    return task ? task->btHandle.snapshot() : lt::torrent_handle();
}

} // namespace

// Whole-number division drops fractions of a second. Hours are not wrapped at 24, while minutes
// and seconds are reduced modulo 60, and nothing is padded with zeros. For 3725000000 microseconds
// the hours are 1, the minutes 62 % 60 = 2 and the seconds 3725 % 60 = 5, giving "1:2:5".
QString MainWindow::nextAnnounceText(qint64 microseconds)
{
    const qint64 hours = microseconds / 3600000000LL;
    const qint64 minutes = (microseconds / 60000000LL) % 60;
    const qint64 seconds = (microseconds / 1000000LL) % 60;
    return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes).arg(seconds);
}

// Fills the tab that is in front and leaves the others alone, so a hidden tab costs no library
// calls. The mode matters to the General and Peers tabs; the other two are filled the same way in
// either mode.
void MainWindow::displayBtDownloadTaskInfo(DownloadTask* task, DisplayMode mode)
{
    // Must come before the tabs are filled and before the validity test. Filling the General tab
    // sets sliders and a check box, whose change signals run the slots further down, and those
    // slots read and write shownTask. With a stale pointer they would store this task's values in
    // another one. A null task is stored too, which makes the slots return early.
    shownTask = task;
    const lt::torrent_handle handle = handleOf(task);
    if (!task || !handle.is_valid())
        return;
    QWidget* current = taskinfo_bt_tabWidget->currentWidget();
    try {
        if (current == taskinfo_bt_general_tab) {
            fillBtGeneralTab(task, handle, mode);
        } else if (current == taskinfo_bt_statistics_tab) {
            fillBtStatisticsTab(task, handle);
        } else if (current == taskinfo_bt_peers_tab) {
            // The peers' countries come from the geo table, read when this page first shows.
            if (!manager)
                return;
            // Returns without setting the Peers mark, so the page is filled by a display call made
            // after the table has been loaded.
            if (!manager->geoLocationLoaded) {
                manager->requestGeoLocation();
                return;
            }
            refreshBtPeers(task, mode);
            paneTabFlags[BtPeersFlag] = true;
        } else if (current == taskinfo_bt_comment_tab) {
            requestBtCommentPage(task, handle);
        }
    } catch (const lt::system_error& error) {
        qWarning("BitTorrent pane not refreshed: %s", error.what());
    }
}

void MainWindow::fillBtGeneralTab(DownloadTask* task, const lt::torrent_handle& handle, DisplayMode mode)
{
    // query_pieces asks the library to fill status.pieces, which it otherwise may leave empty. The
    // same status is passed on to the file rows, so the piece bar and the preview test below work
    // from one snapshot.
    const lt::torrent_status status = handle.status(lt::torrent_handle::query_pieces);
    if (status.state == lt::torrent_status::seeding) {
        // A seeding torrent has all its pieces, so both bars are drawn full without asking for
        // piece data. The finished state takes the other branch, since there some files may have
        // been left out of the download.
        btDownloadedBar.setFullSliceBar();
        btAvailabilityBar.setFullSliceBar();
        taskinfo_bt_copies_name_label->hide();
        taskinfo_bt_copies_label->clear();
        // A changed check mark emits toggled and enters the slot below. Because the mark is taken
        // from superSeeding, the slot finds the record already in agreement and returns, so no
        // question pops up during a refresh.
        taskinfo_bt_superseeding_checkBox->setChecked(task->superSeeding == 1);
        taskinfo_bt_superseeding_checkBox->show();
    } else {
        std::vector<int> availability;
        // Gives one number per piece: how many connected peers have it.
        handle.piece_availability(availability);
        btDownloadedBar.setSliceBar(status.pieces);
        btAvailabilityBar.setSliceBar(availability);
        taskinfo_bt_copies_name_label->show();
        // The library gives -1 while it has no figure (a paused torrent, one without peers).
        taskinfo_bt_copies_label->setText(status.distributed_copies < 0
                                              ? QStringLiteral("-")
                                              : QString::number(double(status.distributed_copies), 'f', 2));
        taskinfo_bt_superseeding_checkBox->hide();
    }
    // A rebuild rewrites the sliders, the ratio and the file table and goes back to the first
    // page. A refresh touches just the rows in view, so a value being edited and the chosen page
    // survive it.
    if (mode == RebuildDisplay)
        rebuildBtGeneralTab(task, handle, status);
    else
        refreshBtFileRows(task, handle, status);
    paneTabFlags[BtGeneralFlag] = true;
}

void MainWindow::rebuildBtGeneralTab(DownloadTask* task, const lt::torrent_handle& handle,
                                     const lt::torrent_status& status)
{
    // Maps a stored limit to slider and label: -1 is unlimited and sits at the slider's maximum,
    // other values are bytes per second shown in KB/s, so 512000 becomes 500. When setValue
    // changes the position, valueChanged fires and applyBtLimitSlider runs, acting on shownTask.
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
    setLimit(taskinfo_bt_downloadlimit_horizontalSlider, taskinfo_bt_downloadlimitvalue_label, task->downloadLimit);
    setLimit(taskinfo_bt_uploadlimit_horizontalSlider, taskinfo_bt_uploadlimitvalue_label, task->uploadLimit);
    // The spin box holds the ratio in hundredths, so 1.5 shows as 150. Setting it from code does
    // not emit editingFinished, so nothing is written back to the record here.
    taskinfo_bt_shareratio_spinBox->setValue(int(task->shareRatio * 100.0f));

    // Shows the parent of the save path: "/data/item" appears as "/data". If cdUp fails, for
    // instance at a root, the save path is shown unchanged.
    QDir folder(task->savePath);
    // Plain text keeps a folder name that contains markup from being rendered as rich text.
    taskinfo_bt_savepath_label->setTextFormat(Qt::PlainText);
    taskinfo_bt_savepath_label->setText(folder.cdUp() ? QDir::toNativeSeparators(folder.absolutePath())
                                                      : task->savePath);

    // The pointer is null until the metadata is known, as with a magnet link still retrieving it;
    // the count is then 0 files on 0 pages.
    const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file();
    const int files = info ? info->num_files() : 0;
    // Rounds up so that a part-filled last page counts: with a page size of 50, 120 files give 2 +
    // 1 = 3 pages and 100 files give exactly 2.
    const int pages = files / filesPageSize + (files % filesPageSize ? 1 : 0);
    taskinfo_bt_pagenav_totalfilepageno_label->setText(tr("Total %1 Files - %2 Pages").arg(files).arg(pages));
    // refreshBtFileRows derives its first file index from filesPage, so this number and the rows
    // in the table have to change together.
    filesPage = 0;
    showBtDownloadTaskFiles(status);
}

// Updates the rows of the current page in place: progress bar, completed mark and preview state.
// Row r stands for file filesPageSize * filesPage + r, which holds as long as the table was built
// for the same page.
void MainWindow::refreshBtFileRows(DownloadTask* task, const lt::torrent_handle& handle,
                                   const lt::torrent_status& status)
{
    const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file();
    if (!info)
        return;
    std::vector<std::int64_t> progress;
    handle.file_progress(progress);
    const lt::file_storage& files = info->files();
    const int first = filesPageSize * filesPage;
    // The last page may be short: with 50 per page and 120 files, page 2 starts at 100 and has
    // min(150, 120) - 100 = 20 rows. A start beyond the file count gives a negative number and the
    // loop does not run.
    const int count = qMin(first + filesPageSize, files.num_files()) - first;
    QTableWidget* table = taskinfo_bt_files_tableWidget;
    const int pieceCount = status.pieces.size();
    for (int row = 0; row < count && row < table->rowCount(); ++row) {
        const int i = first + row;
        if (task->ignoredFiles.contains(i))
            continue;
        auto* bar = qobject_cast<QProgressBar*>(table->cellWidget(row, 3));
        // A bar at 100 marks a row whose file is complete, so later passes skip it.
        if (!bar || bar->value() == 100)
            continue;
        const qint64 size = files.file_size(lt::file_index_t(i));
        const qint64 done = size_t(i) < progress.size() ? progress[size_t(i)] : 0;
        // The division rounds down, so 999 of 1000 bytes is 99 and a file reaches 100 when its
        // last byte is in. An empty file counts as complete, which also avoids dividing by zero.
        // The product is computed in 64 bits, so large files do not overflow it.
        const int percent = size > 0 ? int(done * 100 / size) : 100;
        bar->setValue(percent);
        if (percent == 100) {
            if (QTableWidgetItem* item = table->item(row, 0)) {
                item->setText(tr("Completed"));
                item->setIcon(QIcon(QStringLiteral(":/icons/ok.png")));
                item->setToolTip(tr("Completed"));
            }
        }
        const QList<bool> ready = task->filePreviewReady.snapshot();
        if (i < ready.size() && ready.at(i)) {
            if (QWidget* label = table->cellWidget(row, 5))
                label->setEnabled(true);
            continue;
        }
        const QList<bool> media = task->fileIsMedia.snapshot();
        const QList<int> firstPieces = task->fileFirstPiece.snapshot();
        // The lists are separate snapshots and may be shorter than the file index, so each is
        // checked for length before it is read.
        if (i >= media.size() || !media.at(i) || i >= firstPieces.size())
            continue;
        bool headDone = true;
        // The head of a file is headerPieceCount pieces from its first one: with first piece 10
        // and a count of 3, pieces 10, 11 and 12 must all be present. The pieceCount bound keeps
        // get_bit inside the bitfield for a file near the torrent's end.
        for (int k = firstPieces.at(i); k < firstPieces.at(i) + task->headerPieceCount && k < pieceCount; ++k) {
            if (k >= 0 && !status.pieces.get_bit(lt::piece_index_t(k))) {
                headDone = false;
                break;
            }
        }
        if (headDone) {
            // The length is tested again inside the call, because the list may have changed since
            // the snapshot was taken.
            task->filePreviewReady.with([i](QList<bool>& list) {
                if (i < list.size())
                    list[i] = true;
            });
        }
    }
}

// Reads everything afresh on each call and overwrites the labels; no earlier figures are kept for
// comparison.
void MainWindow::fillBtStatisticsTab(DownloadTask* task, const lt::torrent_handle& handle)
{
    const lt::torrent_status status = handle.status();
    const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file();
    const std::vector<lt::announce_entry> trackers = handle.trackers();

    switch (status.state) {
    case lt::torrent_status::checking_files:
        taskinfo_bt_state_label->setText(tr("Checking"));
        break;
    case lt::torrent_status::downloading_metadata:
        taskinfo_bt_state_label->setText(tr("Retrieving"));
        break;
    case lt::torrent_status::downloading:
        taskinfo_bt_state_label->setText(tr("Downloading"));
        break;
    case lt::torrent_status::finished:
        taskinfo_bt_state_label->setText(tr("Completed"));
        break;
    case lt::torrent_status::seeding:
        taskinfo_bt_state_label->setText(tr("Seeding"));
        break;
    default:
        break;
    }
    // Later tests override earlier ones: queued replaces the library's state, and the task's own
    // paused or stopped state replaces both. A downloading torrent that waits in the queue and was
    // paused therefore reads "Paused".
    if (ApTaskStatistics::queuedBySession(status))
        taskinfo_bt_state_label->setText(tr("Queued"));
    if (task->state == StatePaused)
        taskinfo_bt_state_label->setText(tr("Paused"));
    else if (task->state == StateStopped)
        taskinfo_bt_state_label->setText(tr("Stopped"));

    taskinfo_bt_totalsize_label->setText(sizeText(info ? info->total_size() : 0));
    taskinfo_bt_downloadsize_label->setText(sizeText(task->totalSize));
    // Payload only: protocol overhead is no transfer of the torrent's data.
    taskinfo_bt_downloadrate_label->setText(rateText(status.download_payload_rate));
    taskinfo_bt_uploadrate_label->setText(rateText(status.upload_payload_rate));
    taskinfo_bt_corrupted_label->setText(sizeText(status.total_failed_bytes));
    // These totals cover the library's current session and include protocol bytes, unlike the
    // payload rates above.
    taskinfo_bt_downloaded_label->setText(sizeText(status.total_download));
    taskinfo_bt_uploaded_label->setText(sizeText(status.total_upload));
    taskinfo_bt_wasted_label->setText(sizeText(status.total_redundant_bytes));
    taskinfo_bt_numberofconnections_label->setText(QString::number(status.num_connections));
    // Connected seeds come first, then the seeds known in the peer list; the peers line below
    // follows the same pattern.
    taskinfo_bt_seeds_label->setText(QStringLiteral("%1/%2").arg(status.num_seeds).arg(status.list_seeds));
    taskinfo_bt_peers_label->setText(QStringLiteral("%1/%2").arg(status.num_peers).arg(status.list_peers));
    taskinfo_bt_activetime_label->setText(
        ApUtilities::parseTimeDuration(static_cast<unsigned long>(status.active_duration.count())));
    taskinfo_bt_seedingtime_label->setText(
        ApUtilities::parseTimeDuration(static_cast<unsigned long>(status.seeding_duration.count())));
    taskinfo_bt_privatetorrent_label->setText(info && info->priv() ? tr("True") : tr("False"));
    taskinfo_bt_backuptrackers_label->setText(QString::number(trackers.size()));
    // The tracker address comes from the torrent, so it is shown as plain text and not as markup.
    taskinfo_bt_currenttracker_label->setTextFormat(Qt::PlainText);
    taskinfo_bt_currenttracker_label->setText(QString::fromStdString(status.current_tracker));
    taskinfo_bt_nextannounce_label->setText(
        nextAnnounceText(std::chrono::duration_cast<std::chrono::microseconds>(status.next_announce).count()));

    // The pointer is loaded once, so the test and the calls below use the same value. Without a
    // valid session the global labels keep their previous text.
    lt::session* session = task->params ? task->params->session.load() : nullptr;
    if (session && session->is_valid()) {
        // The one call that gives all session figures at once; deprecated but present here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        const lt::session_status global = session->status();
#pragma GCC diagnostic pop
        // The session-wide rates include protocol overhead, so they can exceed the sum of the
        // torrents' payload rates.
        taskinfo_bt_globaldownloadrate_label->setText(rateText(global.download_rate));
        taskinfo_bt_globaluploadrate_label->setText(rateText(global.upload_rate));
        taskinfo_bt_globalcorrupted_label->setText(sizeText(global.total_failed_bytes));
        taskinfo_bt_globaldownloaded_label->setText(sizeText(global.total_download));
        taskinfo_bt_globaluploaded_label->setText(sizeText(global.total_upload));
        taskinfo_bt_globalwasted_label->setText(sizeText(global.total_redundant_bytes));
        taskinfo_bt_globalnumberofconnections_label->setText(QString::number(global.num_peers));
        taskinfo_bt_globallisteningport_label->setText(QString::number(session->listen_port()));
        taskinfo_bt_globalactivedhtnodes_label->setText(
            QStringLiteral("%1/%2").arg(global.dht_nodes).arg(global.dht_global_nodes));
    }
    // This libtorrent has no disk cache of its own, so there are no cache figures.
    taskinfo_bt_globalcachesize_label->setText(QStringLiteral("-"));
    taskinfo_bt_globalreadcachehits_label->setText(QStringLiteral("-"));
    taskinfo_bt_globalwritecachehits_label->setText(QStringLiteral("-"));
    paneTabFlags[BtStatisticsFlag] = true;
}

void MainWindow::requestBtCommentPage(DownloadTask* task, const lt::torrent_handle& handle)
{
    // Display passes repeat while the tab is in front; without this test each of them would load
    // the page again. The page is requested anew once the mark has been cleared.
    if (paneTabFlags[BtCommentFlag])
        return;
    // A torrent with a v1 hash is identified by it, hybrids included. For a v2-only torrent
    // get_best gives the v2 hash cut to 20 bytes, so the text is 40 upper-case hex digits in
    // either case.
    const lt::info_hash_t hashes = handle.info_hashes();
    const lt::sha1_hash hash = hashes.has_v1() ? hashes.v1 : hashes.get_best();
    btCommentTalker->btInfoHash =
        QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(hash.data()), int(hash.size())).toHex().toUpper());
    // The hash and key are set before loading starts, so a page that asks the talker while it
    // loads gets the values of this torrent.
    btCommentTalker->taskKey = task->taskKey;
    busyBar.setVisible(true);
    if (btCommentLoaded) {
        bt_comment_webView->reload();
    } else {
        bt_comment_webView->load(QUrl(commentUrl));
        btCommentLoaded = true;
    }
    paneTabFlags[BtCommentFlag] = true;
}

void MainWindow::on_bt_comment_webView_loadFinished(bool ok)
{
    if (!ok) {
        if (!ApHttpFtpPane::showOfflineCommentPage(bt_comment_webView))
            return;
        // The view now holds the offline page, which reload() would merely repeat. Clearing the
        // mark makes the next request load commentUrl again.
        btCommentLoaded = false;
    }
    busyBar.setVisible(false);
}

// The reverse of the rebuild step: 150 in the box is stored as 1.5.
void MainWindow::on_taskinfo_bt_shareratio_spinBox_editingFinished()
{
    if (!shownTask || shownTask->type != BtEngine)
        return;
    const float ratio = float(taskinfo_bt_shareratio_spinBox->value()) / 100.0f;
    // libtorrent 2.0 has no ratio per torrent: the record keeps it for the supervisor.
    shownTask->shareRatio = ratio;
}

// Runs for a user's drag and also when a rebuild moves the slider. The label is updated before the
// task test, so it matches the slider even when no BitTorrent task is shown.
void MainWindow::applyBtLimitSlider(int value, bool upload)
{
    QSlider* slider = upload ? taskinfo_bt_uploadlimit_horizontalSlider : taskinfo_bt_downloadlimit_horizontalSlider;
    QLabel* label = upload ? taskinfo_bt_uploadlimitvalue_label : taskinfo_bt_downloadlimitvalue_label;
    const bool unlimited = value == slider->maximum();
    label->setText(unlimited ? tr("Unlimited") : QString::number(value) + QStringLiteral(" KB/s"));
    if (!shownTask || shownTask->type != BtEngine)
        return;
    // The inverse of setLimit: the maximum becomes -1, and 500 KB/s becomes 512000 bytes per
    // second. The record is written before the library is called, so the value is kept even if the
    // handle is invalid or throws.
    const int limit = unlimited ? -1 : value * 1024;
    (upload ? shownTask->uploadLimit : shownTask->downloadLimit) = limit;
    const lt::torrent_handle handle = handleOf(shownTask);
    try {
        if (!handle.is_valid())
            return;
        if (upload)
            handle.set_upload_limit(limit);
        else
            handle.set_download_limit(limit);
    } catch (const lt::system_error&) {
        // The torrent went away; the record holds the limit for its next start.
    }
}

void MainWindow::on_taskinfo_bt_uploadlimit_horizontalSlider_valueChanged(int value)
{
    applyBtLimitSlider(value, true);
}

void MainWindow::on_taskinfo_bt_downloadlimit_horizontalSlider_valueChanged(int value)
{
    applyBtLimitSlider(value, false);
}

// Runs for clicks and for setChecked calls in code alike. Comparing the new mark with superSeeding
// tells them apart: when the two already agree there is nothing to do.
void MainWindow::on_taskinfo_bt_superseeding_checkBox_toggled(bool checked)
{
    if (!shownTask || shownTask->type != BtEngine)
        return;
    const lt::torrent_handle handle = handleOf(shownTask);
    if (!checked) {
        if (shownTask->superSeeding != 1)
            return;
        try {
            if (handle.is_valid())
                handle.unset_flags(lt::torrent_flags::super_seeding);
        } catch (const lt::system_error&) {
        }
        // Cleared even when the handle is gone or threw, so the record follows the user's choice.
        shownTask->superSeeding = 0;
        return;
    }
    if (shownTask->superSeeding != 0)
        return;
    // Kept for comparison alone and not dereferenced after the dialog, since the task may no
    // longer exist by then.
    DownloadTask* asked = shownTask;
    const int answer =
        ApInfoDialog::showInfoDialog(this, tr("Super seeding is recommended only for initial seeder. Are you sure to continue?"), 2);
    // The task may have gone while the question was open.
    if (answer != 0 || shownTask != asked) {
        // This enters the slot again with checked false. If the asked task is still shown, its
        // record is still 0, so the nested call returns at once and leaves the library alone.
        taskinfo_bt_superseeding_checkBox->setChecked(false);
        return;
    }
    try {
        if (handle.is_valid())
            handle.set_flags(lt::torrent_flags::super_seeding);
    } catch (const lt::system_error&) {
        return;
    }
    // Set last, so a refusal or a library error leaves the record at 0 and the next refresh of a
    // seeding torrent's General tab takes the mark off again.
    shownTask->superSeeding = 1;
}
