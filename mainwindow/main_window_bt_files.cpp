// The files page of the BitTorrent pane: twenty files a page with a navigator, exclusion by
// the Status check box (the one file setting that is stored), priorities, opening a file or
// its folder, and previews of media files.
//
// libtorrent applies file priorities asynchronously and then recomputes every piece priority,
// which wipes raised heads of media files: the heads are raised again once the handle reads
// the new file priority back, checked from a short timer. Every handle call may throw when
// the torrent went away; a failure leaves the page as it is.
#include "mainwindow/main_window.h"

#include "core/ap_plugin_type.h"
#include "core/ap_settings_keys.h"
#include "core/ap_utilities.h"
#include "core/gui/ap_gui_utilities.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_vrl_bt_downloader.h"
#include "engine/ap_vrl_manager.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>

#include <libtorrent/error_code.hpp>
#include <libtorrent/file_storage.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

#include <memory>

using namespace ApGlobals::Vrl;

namespace {

// The Status, Name, Size and Priority cells hold table items, while Progress and Preview hold
// widgets; the first kind is read with item(), the second with cellWidget().
enum FilesColumn { StatusCell = 0, NameCell = 1, SizeCell = 2, ProgressCell = 3, PriorityCell = 4, PreviewCell = 5 };

// The page's levels 0..3 and the torrent's priorities.
lt::download_priority_t torrentPriority(int level)
{
    // Level 1 is libtorrent's default priority, 4, so levels 1, 2 and 3 become 4, 5 and 6. A level
    // outside 0 to 3 also falls back to the default.
    switch (level) {
    case 0:
        return lt::dont_download;
    case 2:
        return lt::download_priority_t(5);
    case 3:
        return lt::download_priority_t(6);
    default:
        return lt::default_priority;
    }
}

// The way back from torrentPriority. Priorities 6 and 7 both read as level 3, so a file at 7 that
// is written back from its level ends at 6. Priorities 1 to 3 have no level on this page and give
// -1, which the name functions turn into an empty text.
int pageLevel(lt::download_priority_t priority)
{
    // The priority is a strong type that converts to its underlying byte explicitly, hence the two
    // casts.
    const int value = int(static_cast<std::uint8_t>(priority));
    switch (value) {
    case 0:
        return 0;
    case 4:
        return 1;
    case 5:
        return 2;
    case 6:
    case 7:
        return 3;
    default:
        return -1;
    }
}

// The words for a page built from the torrent's state. Levels 0 and -1 have no name and leave the
// cell blank.
QString buildPriorityName(int level)
{
    switch (level) {
    case 1:
        return MainWindow::tr("Normal");
    case 2:
        return MainWindow::tr("Medium");
    case 3:
        return MainWindow::tr("High");
    default:
        return QString();
    }
}

// The words for a row the user has just changed, by ticking its box or by changing its priority.
QString actionPriorityName(int level)
{
    switch (level) {
    case 1:
        return MainWindow::tr("Normal");
    case 2:
        return MainWindow::tr("Higher");
    case 3:
        return MainWindow::tr("Highest");
    default:
        return QString();
    }
}

// The division rounds down, so 999 of 1000 bytes give 99 and a file reads as completed only once
// its last byte is there.
int donePercent(qint64 done, qint64 size)
{
    // An empty file has nothing to fetch and counts as complete; the test also keeps the division
    // below from a zero size.
    if (size <= 0)
        return 100;
    return int(done * 100 / size);
}

QTableWidgetItem* centredItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

// Without a shown task the result is an empty handle, so callers need test is_valid() alone before
// using the torrent.
lt::torrent_handle MainWindow::shownTorrent() const
{
    // The published copy: the transfer object is the task thread's own and may be gone.
    return shownTask ? shownTask->btHandle.snapshot() : lt::torrent_handle();
}

// Rows count from the top of the page, files from the start of the torrent: with twenty files a
// page, row 4 while filesPage is 2 is file 44.
int MainWindow::fileIndexOfRow(int row) const
{
    return row + filesPage * filesPageSize;
}

// Gives an empty string whenever there is no path to open: no task, no metadata yet, an index out
// of range, a libtorrent error or a path outside the download folder. Callers treat empty as "do
// nothing".
QString MainWindow::shownTorrentFilePath(int fileIndex, bool folderOnly) const
{
    const lt::torrent_handle handle = shownTorrent();
    if (!shownTask || !handle.is_valid())
        return QString();
    QString inner;
    try {
        const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file();
        if (!info || fileIndex < 0 || fileIndex >= info->num_files())
            return QString();
        inner = QString::fromStdString(info->files().file_path(lt::file_index_t(fileIndex)));
    } catch (const lt::system_error&) {
        return QString();
    }
    // The inner path of a file in a multi-file torrent starts with the torrent's own folder, so it
    // is joined to the folder that holds savePath and not to savePath itself.
    const QString base = QDir::cleanPath(QFileInfo(shownTask->savePath).absolutePath());
    // Cleaning resolves any ".." before the prefix test below. With base /d/get, an inner path of
    // ../x becomes /d/x and is refused.
    QString full = QDir::cleanPath(base + QLatin1Char('/') + QDir::fromNativeSeparators(inner));
    // The folder is taken before the test, which is why the test accepts base itself: that is the
    // folder of a file lying directly in it. The slash added to the prefix keeps /d/getmore from
    // passing for /d/get.
    if (folderOnly)
        full = QFileInfo(full).absolutePath();
    // Names come from the torrent: a path that leaves the download folder is not opened.
    if (full != base && !full.startsWith(base + QLatin1Char('/')))
        return QString();
    return QDir::toNativeSeparators(full);
}

// Returns at once and leaves a timer to do the work. Files that are not media, or that the task's
// lists do not reach, have no head to raise and start no timer.
void MainWindow::raiseHeadWhenApplied(int fileIndex, int level)
{
    if (!shownTask || !manager)
        return;
    const QList<bool> media = shownTask->fileIsMedia.snapshot();
    if (fileIndex >= media.size() || !media.at(fileIndex))
        return;
    const QList<int> firstPieces = shownTask->fileFirstPiece.snapshot();
    if (fileIndex >= firstPieces.size())
        return;
    // The timer outlives this call and the user may show another task meanwhile, so all it needs
    // is copied here and the callback does not touch shownTask.
    const lt::torrent_handle handle = shownTorrent();
    const int firstPiece = firstPieces.at(fileIndex);
    const int count = shownTask->headerPieceCount;
    const lt::download_priority_t wanted = torrentPriority(level);
    ApVrlManager* engine = manager;
    // The window is the timer's parent and the connection's context, so closing the window ends a
    // wait that is still running.
    auto* timer = new QTimer(this);
    // A lambda's copied captures are constant, so the count sits behind a shared pointer where
    // each tick can raise it.
    auto tries = std::make_shared<int>(0);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [=] {
        bool applied = false;
        bool gone = false;
        try {
            // An invalid handle and a throwing one mean the same here: the torrent went away and
            // there is nothing more to wait for.
            gone = !handle.is_valid();
            applied = !gone && handle.file_priority(lt::file_index_t(fileIndex)) == wanted;
        } catch (const lt::system_error&) {
            gone = true;
        }
        if (applied)
            engine->prioritizePreviewFileHeaderPieces(handle, firstPiece, count);
        // Gives up at the 251st tick without an answer, about five seconds at 20 ms each, so that
        // a priority changed again in the meantime does not leave a timer running for good.
        if (applied || gone || ++*tries > 250) {
            timer->stop();
            // The timer is deleted from the event loop, since this code runs inside its own
            // signal.
            timer->deleteLater();
        }
    });
    timer->start();
}

// Asks the cheapest questions first: an earlier yes is kept in filePreviewReady and answers at
// once, and a file that is not media is refused before any piece is looked at. Callers must have a
// shown task.
bool MainWindow::previewReadyForFile(int fileIndex, qint64 done, qint64 size, const lt::torrent_status& status,
                                     bool useCompletion)
{
    const auto& pieces = status.pieces;
    DownloadTask* task = shownTask;
    const QList<bool> ready = task->filePreviewReady.snapshot();
    if (fileIndex < ready.size() && ready.at(fileIndex))
        return true;
    const QList<bool> media = task->fileIsMedia.snapshot();
    if (fileIndex >= media.size() || !media.at(fileIndex))
        return false;
    // The list may be shorter than the index; the answer is then still yes, but is worked out
    // again next time.
    auto markReady = [task, fileIndex] {
        task->filePreviewReady.with([fileIndex](QList<bool>& list) {
            if (fileIndex < list.size())
                list[fileIndex] = true;
        });
    };
    // Taken when a page is built. After a click on the Status box the answer comes from the pieces
    // alone.
    if (useCompletion && (done >= size || task->completedSize >= task->totalSize)) {
        markReady();
        return true;
    }
    const QList<int> firstPieces = task->fileFirstPiece.snapshot();
    if (fileIndex >= firstPieces.size())
        return false;
    const int first = firstPieces.at(fileIndex);
    // The status must have been asked for with query_pieces: with an empty bit field the loop
    // below would check nothing and the file would count as ready.
    const int pieceCount = pieces.size();
    // With first 10 and a headerPieceCount of 3, pieces 10, 11 and 12 must all be there. A file
    // near the torrent's end is checked up to the last piece.
    for (int k = first; k < first + task->headerPieceCount && k < pieceCount; ++k) {
        if (k >= 0 && !pieces.get_bit(lt::piece_index_t(k)))
            return false;
    }
    markReady();
    return true;
}

// Fills the cells that an excluded file lacks. The row must already have its Status item, which is
// used without a test; the other cells are made anew and replace what was there. pageBuild chooses
// the priority wording and whether completion alone makes a preview ready.
void MainWindow::fillIncludedFileRow(int row, int fileIndex, qint64 done, qint64 size, int level,
                                     const lt::torrent_status& status, bool pageBuild)
{
    QTableWidget* table = taskinfo_bt_files_tableWidget;
    QTableWidgetItem* statusItem = table->item(row, StatusCell);
    const int percent = donePercent(done, size);
    const QString text = percent >= 100 ? tr("Completed") : tr("Downloading");
    // Setting the box from code does not emit itemClicked, so the handler that stores exclusions
    // is not entered again.
    statusItem->setCheckState(Qt::Checked);
    statusItem->setText(text);
    statusItem->setToolTip(text);
    statusItem->setIcon(QIcon(percent >= 100 ? QStringLiteral(":/icons/ok.png") : QStringLiteral(":/icons/download.png")));

    auto* bar = new QProgressBar(table);
    bar->setRange(0, 100);
    bar->setValue(percent);
    bar->setStyle(m_windowStyle);
    bar->setMaximumHeight(18);
    table->setCellWidget(row, ProgressCell, bar);
    table->setItem(row, PriorityCell, centredItem(pageBuild ? buildPriorityName(level) : actionPriorityName(level)));

    auto* preview = new QLabel(table);
    preview->setPixmap(QPixmap(QStringLiteral(":/icons/play.png")));
    preview->setAlignment(Qt::AlignCenter);
    preview->setCursor(Qt::PointingHandCursor);
    // The label's enabled state is where readiness is kept for the row: the context menu and
    // queueBtFilePreview read it back from there.
    preview->setEnabled(previewReadyForFile(fileIndex, done, size, status, pageBuild));
    table->setCellWidget(row, PreviewCell, preview);
}

void MainWindow::showBtDownloadTaskFiles(const lt::torrent_status& status)
{
    const lt::torrent_handle handle = shownTorrent();
    if (!shownTask || !handle.is_valid())
        return;
    std::shared_ptr<const lt::torrent_info> info;
    std::vector<std::int64_t> progress;
    std::vector<lt::download_priority_t> priorities;
    // All that can throw is fetched before the table is touched, so that a failure leaves the old
    // page standing and not half of a new one.
    try {
        info = handle.torrent_file();
        // A magnet's torrent has no file list until its metadata has arrived.
        if (!info)
            return;
        handle.file_progress(progress);
        priorities = handle.get_file_priorities();
    } catch (const lt::system_error&) {
        return;
    }
    const lt::file_storage& files = info->files();
    const int count = files.num_files();

    QTableWidget* table = taskinfo_bt_files_tableWidget;
    table->setRowCount(0);
    taskinfo_bt_pagenav_pageno_lineEdit->setText(QString::number(filesPage + 1));
    const int first = filesPage * filesPageSize;
    taskinfo_bt_pagenav_first_toolButton->setEnabled(filesPage != 0);
    taskinfo_bt_pagenav_prev_toolButton->setEnabled(filesPage != 0);
    // For 45 files at twenty a page, page 0 has more and ends at 20, while page 2 starts at 40,
    // has no more and ends at 45. With exactly 40 files, page 1 is the last, as 20 + 20 is not
    // below 40.
    const bool more = first + filesPageSize < count;
    taskinfo_bt_pagenav_next_toolButton->setEnabled(more);
    taskinfo_bt_pagenav_last_toolButton->setEnabled(more);
    const int end = more ? first + filesPageSize : count;

    for (int i = first; i < end; ++i) {
        const int row = i - first;
        const lt::file_index_t index(i);
        table->insertRow(row);
        table->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(i + 1)));
        const qint64 size = files.file_size(index);
        // A progress list shorter than the file list counts as nothing done for the files it
        // lacks.
        const qint64 done = size_t(i) < progress.size() ? progress[size_t(i)] : 0;

        auto* statusItem = new QTableWidgetItem;
        statusItem->setFlags(statusItem->flags() | Qt::ItemIsUserCheckable);
        table->setItem(row, StatusCell, statusItem);
        // The task's own list decides what is excluded, not the torrent's priority, which may lag
        // behind. Such a row gets no progress bar, priority or preview, so code that reads those
        // cells must expect null.
        if (shownTask->ignoredFiles.contains(i)) {
            statusItem->setCheckState(Qt::Unchecked);
            statusItem->setText(tr("Ignored"));
            statusItem->setToolTip(tr("Ignored"));
            statusItem->setIcon(QIcon(QStringLiteral(":/icons/cross.png")));
        } else {
            const int level = size_t(i) < priorities.size() ? pageLevel(priorities[size_t(i)]) : -1;
            fillIncludedFileRow(row, i, done, size, level, status, true);
        }

        const QString name = QFileInfo(QString::fromStdString(files.file_path(index))).fileName();
        auto* nameItem = new QTableWidgetItem(name);
        nameItem->setIcon(QIcon(ApUtilities::retrieveFileExtensionIcon(QFileInfo(name).suffix(), 0)));
        // A tool tip renders text that looks like markup, and the name comes from the torrent, so
        // it is escaped to show as it is written.
        nameItem->setToolTip(Qt::convertFromPlainText(name, Qt::WhiteSpaceNormal));
        table->setItem(row, NameCell, nameItem);
        table->setItem(row, SizeCell, centredItem(ApUtilities::parseDataSize(float(size), 'f', 2)));
    }
}

// Does not check the page against the file count; that is for the callers. filesPage changes only
// after the status was read, so that a failure keeps the number in step with the rows still shown.
void MainWindow::showFilesPage(int page)
{
    const lt::torrent_handle handle = shownTorrent();
    if (!shownTask || !handle.is_valid())
        return;
    lt::torrent_status status;
    try {
        status = handle.status(lt::torrent_handle::query_pieces);
    } catch (const lt::system_error&) {
        return;
    }
    filesPage = page;
    showBtDownloadTaskFiles(status);
}

// Also 0 when the metadata is missing or the handle fails, so callers must cope with a torrent of
// no pages.
int MainWindow::shownTorrentFileCount() const
{
    const lt::torrent_handle handle = shownTorrent();
    try {
        if (handle.is_valid()) {
            if (const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file())
                return info->num_files();
        }
    } catch (const lt::system_error&) {
    }
    return 0;
}

void MainWindow::on_taskinfo_bt_pagenav_first_toolButton_clicked()
{
    showFilesPage(0);
}

void MainWindow::on_taskinfo_bt_pagenav_prev_toolButton_clicked()
{
    // Needs no lower bound of its own, as building page 0 disables this button.
    showFilesPage(filesPage - 1);
}

void MainWindow::on_taskinfo_bt_pagenav_next_toolButton_clicked()
{
    showFilesPage(filesPage + 1);
}

void MainWindow::on_taskinfo_bt_pagenav_last_toolButton_clicked()
{
    const int count = shownTorrentFileCount();
    // Rounds up to whole pages, then steps back to a zero-based number: 45 files give 64 / 20 = 3
    // pages, so page 2. No files would give -1, which is raised to 0.
    showFilesPage(qMax(0, (count + filesPageSize - 1) / filesPageSize - 1));
}

void MainWindow::on_taskinfo_bt_pagenav_pageno_lineEdit_returnPressed()
{
    const int pages = (shownTorrentFileCount() + filesPageSize - 1) / filesPageSize;
    // Text that is not a number gives 0 and so leads to the first page. With three pages, a typed
    // 9 leads to page 2, the last.
    const int typed = taskinfo_bt_pagenav_pageno_lineEdit->text().toInt();
    int page = typed - 1;
    if (typed <= 0)
        page = 0;
    else if (typed > pages)
        page = pages - 1;
    // With no pages at all, the clamp above gives -1.
    showFilesPage(qMax(0, page));
}

void MainWindow::on_taskinfo_bt_files_tableWidget_customContextMenuRequested(const QPoint&)
{
    QTableWidget* table = taskinfo_bt_files_tableWidget;
    const QList<QTableWidgetItem*> selected = table->selectedItems();
    // All four start off, so a click with no row selected shows the menu greyed out, and an
    // excluded file offers opening alone.
    bool preview = false, open = false, increase = false, decrease = false;
    if (!selected.isEmpty()) {
        const int row = selected.first()->row();
        open = true;
        QTableWidgetItem* status = table->item(row, StatusCell);
        if (status && status->checkState() == Qt::Checked) {
            if (auto* label = qobject_cast<QLabel*>(table->cellWidget(row, PreviewCell)))
                preview = label->isEnabled();
            int level = -1;
            try {
                const lt::torrent_handle handle = shownTorrent();
                if (handle.is_valid())
                    level = pageLevel(handle.file_priority(lt::file_index_t(fileIndexOfRow(row))));
            } catch (const lt::system_error&) {
            }
            // A level that could not be read stays -1 and leaves both directions open;
            // changeSelectedFilePriority brings the result into range.
            increase = level != 3;
            decrease = level != 1;
        }
    }
    // These actions outlive the menu, so their state is set afresh each time before it opens.
    actionPreview_BT_Task_File->setEnabled(preview);
    actionOpen_BT_Task_File->setEnabled(open);
    actionOpen_BT_Task_File_Folder->setEnabled(open);
    actionIncrease_BT_File_Download_Priority->setEnabled(increase);
    actionDecrease_BT_File_Download_Priority->setEnabled(decrease);

    QMenu menu(this);
    menu.addAction(actionPreview_BT_Task_File);
    menu.addAction(actionOpen_BT_Task_File);
    menu.addAction(actionOpen_BT_Task_File_Folder);
    menu.addSeparator();
    menu.addAction(actionIncrease_BT_File_Download_Priority);
    menu.addAction(actionDecrease_BT_File_Download_Priority);
    menu.exec(QCursor::pos());
}

// Call it after ignoredFiles has changed, with a task shown: the sums are taken over that list.
// For files of 100, 200 and 300 bytes with index 1 excluded, the stored size is 400.
void MainWindow::storeFileExclusions()
{
    DownloadTask* task = shownTask;
    const lt::torrent_handle handle = shownTorrent();
    std::shared_ptr<const lt::torrent_info> info;
    std::vector<std::int64_t> progress;
    try {
        info = handle.torrent_file();
        handle.file_progress(progress);
    } catch (const lt::system_error&) {
        return;
    }
    if (!info)
        return;
    // The wanted bytes from the files themselves: the torrent's own status takes the new
    // priorities only after it has applied them.
    qint64 total = 0;
    qint64 done = 0;
    const lt::file_storage& files = info->files();
    for (int i = 0; i < files.num_files(); ++i) {
        if (task->ignoredFiles.contains(i))
            continue;
        total += files.file_size(lt::file_index_t(i));
        done += size_t(i) < progress.size() ? progress[size_t(i)] : 0;
    }
    task->totalSize = total;
    task->completedSize = done;
    task->sizeReported = false;

    // The indexes are stored as a list of decimal texts, counted from 0 over the whole torrent and
    // not per page.
    QStringList ignored;
    for (int index : task->ignoredFiles)
        ignored << QString::number(index);
    ApSettings settings;
    settings.beginGroup(QLatin1String(ApKeys::Task::Group));
    settings.beginGroup(task->taskKey);
    settings.setValue(QLatin1String(ApKeys::Task::Size), total);
    settings.setValue(QLatin1String(ApKeys::Task::CompletedSize), done);
    settings.setValue(QLatin1String(ApKeys::Task::IgnoredFiles), ignored);
}

void MainWindow::on_taskinfo_bt_files_tableWidget_itemClicked(QTableWidgetItem* item)
{
    if (!item || item->column() != StatusCell || !shownTask)
        return;
    const lt::torrent_handle handle = shownTorrent();
    if (!handle.is_valid())
        return;
    QTableWidget* table = taskinfo_bt_files_tableWidget;
    const int row = item->row();
    const int i = fileIndexOfRow(row);
    // A click on the cell's text arrives here too without changing the box. Work is done only
    // where the box and the list disagree, so such a click falls through both branches.
    const bool ignored = shownTask->ignoredFiles.contains(i);
    if (ignored && item->checkState() == Qt::Checked) {
        qint64 done = 0;
        qint64 size = 0;
        lt::torrent_status status;
        try {
            // The torrent is told first. If it throws, the list, the store and the row's cells
            // stay as they were.
            handle.file_priority(lt::file_index_t(i), torrentPriority(1));
            std::vector<std::int64_t> progress;
            handle.file_progress(progress);
            done = size_t(i) < progress.size() ? progress[size_t(i)] : 0;
            if (const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file())
                size = info->files().file_size(lt::file_index_t(i));
            status = handle.status(lt::torrent_handle::query_pieces);
        } catch (const lt::system_error&) {
            return;
        }
        raiseHeadWhenApplied(i, 1);
        // The list must change before storeFileExclusions, which adds up the sizes of the files
        // not in it.
        shownTask->ignoredFiles.removeOne(i);
        storeFileExclusions();
        fillIncludedFileRow(row, i, done, size, 1, status, false);
    } else if (!ignored && item->checkState() == Qt::Unchecked) {
        try {
            handle.file_priority(lt::file_index_t(i), lt::dont_download);
        } catch (const lt::system_error&) {
            return;
        }
        shownTask->ignoredFiles.append(i);
        storeFileExclusions();
        item->setText(tr("Ignored"));
        item->setToolTip(tr("Ignored"));
        item->setIcon(QIcon(QStringLiteral(":/icons/cross.png")));
        table->removeCellWidget(row, ProgressCell);
        // takeItem hands the item over to the caller, so it must be deleted here; for a cell
        // without an item it gives null, which delete accepts.
        delete table->takeItem(row, PriorityCell);
        table->removeCellWidget(row, PreviewCell);
    }
}

void MainWindow::openShownTorrentFile(int row)
{
    const QString path = shownTorrentFilePath(fileIndexOfRow(row), false);
    if (path.isEmpty())
        return;
    // The suffix alone decides: streamable media go to the player plugin as a separate process,
    // other files to the system's default program. The path is its own argument, so spaces in it
    // need no quoting.
    if (ApUtilities::isStreamMedia(QFileInfo(path).suffix())) {
        QProcess::startDetached(ApUtilities::getPluginPathName(initDoc, ApGlobals::Ui::PlayerPlugin),
                                {QStringLiteral("/file"), path, QStringLiteral("0")}, initDoc.applicationFolder);
    } else {
        openFileOrFolderByDefault(path);
    }
}

void MainWindow::on_taskinfo_bt_files_tableWidget_itemDoubleClicked(QTableWidgetItem* item)
{
    if (item && shownTask)
        openShownTorrentFile(item->row());
}

void MainWindow::on_taskinfo_bt_files_tableWidget_itemSelectionChanged()
{
    if (!shownTask)
        return;
    const QList<QTableWidgetItem*> selected = taskinfo_bt_files_tableWidget->selectedItems();
    // The folder can contain names from the torrent, which the label would otherwise try to read
    // as rich text.
    taskinfo_bt_savepath_label->setTextFormat(Qt::PlainText);
    if (selected.isEmpty()) {
        // With nothing selected the label goes back to the folder that holds the whole task.
        taskinfo_bt_savepath_label->setText(
            QDir::toNativeSeparators(QFileInfo(shownTask->savePath).absolutePath()));
    } else if (!policingThread || !policingThread->refreshRequested) {
        // While the supervisor has a refresh requested, this is skipped and the label keeps its
        // text. An empty result leaves it alone too.
        const QString folder = shownTorrentFilePath(fileIndexOfRow(selected.first()->row()), true);
        if (!folder.isEmpty())
            taskinfo_bt_savepath_label->setText(folder);
    }
}

// Does not open the preview itself but queues it for the supervisor. An excluded row has no label
// and an unready one a disabled label, so neither queues anything.
void MainWindow::queueBtFilePreview(int row)
{
    if (!shownTask || !policingThread)
        return;
    QTableWidget* table = taskinfo_bt_files_tableWidget;
    auto* label = qobject_cast<QLabel*>(table->cellWidget(row, PreviewCell));
    if (!label || !label->isEnabled())
        return;
    ApGlobals::Ui::ScheduledOperationSet operation;
    operation.operation = ApGlobals::Ui::PreviewMediaOperation;
    operation.taskPaths << shownTask->savePath;
    // The file's index in the torrent is sent, not the row, which would mean another file once the
    // page is turned.
    operation.fileIndex = fileIndexOfRow(row);
    if (auto* bar = qobject_cast<QProgressBar*>(table->cellWidget(row, ProgressCell)))
        operation.progressPercent = bar->value();
    policingThread->addOperation(operation);
}

void MainWindow::on_taskinfo_bt_files_tableWidget_cellClicked(int row, int column)
{
    if (column == PreviewCell)
        queueBtFilePreview(row);
}

// Moves between levels 1 and 3 and cannot exclude a file, which is the Status box's work. From
// Normal, a step of 1 gives level 2, priority 5; from level 3 it stays at 3. An excluded file is
// not tested for here: the context menu disables both actions on its row.
void MainWindow::changeSelectedFilePriority(int step)
{
    const QList<QTableWidgetItem*> selected = taskinfo_bt_files_tableWidget->selectedItems();
    const lt::torrent_handle handle = shownTorrent();
    if (selected.isEmpty() || !shownTask || !handle.is_valid())
        return;
    const int row = selected.first()->row();
    const int i = fileIndexOfRow(row);
    int level = 1;
    try {
        const int current = pageLevel(handle.file_priority(lt::file_index_t(i)));
        level = qBound(1, current + step, 3);
        handle.file_priority(lt::file_index_t(i), torrentPriority(level));
    } catch (const lt::system_error&) {
        return;
    }
    // Any change of a file's priority makes the torrent recompute its pieces, so a media file's
    // head has to be raised again even when the level goes down.
    raiseHeadWhenApplied(i, level);
    // The cell shows the level asked for, since reading it back now could still give the old one.
    if (QTableWidgetItem* cell = taskinfo_bt_files_tableWidget->item(row, PriorityCell))
        cell->setText(actionPriorityName(level));
}

void MainWindow::on_actionIncrease_BT_File_Download_Priority_triggered()
{
    changeSelectedFilePriority(1);
}

void MainWindow::on_actionDecrease_BT_File_Download_Priority_triggered()
{
    changeSelectedFilePriority(-1);
}

void MainWindow::on_actionOpen_BT_Task_File_triggered()
{
    const QList<QTableWidgetItem*> selected = taskinfo_bt_files_tableWidget->selectedItems();
    if (!selected.isEmpty() && shownTask)
        openShownTorrentFile(selected.first()->row());
}

void MainWindow::on_actionOpen_BT_Task_File_Folder_triggered()
{
    const QList<QTableWidgetItem*> selected = taskinfo_bt_files_tableWidget->selectedItems();
    if (selected.isEmpty() || !shownTask)
        return;
    // The folder is that of the selected file, which may lie deeper than the task's own folder.
    const QString folder = shownTorrentFilePath(fileIndexOfRow(selected.first()->row()), true);
    if (!folder.isEmpty())
        openFileOrFolderByDefault(folder);
}

void MainWindow::on_actionPreview_BT_Task_File_triggered()
{
    // Goes through the same check as a click on the preview cell, so both ways in refuse the same
    // files.
    const QList<QTableWidgetItem*> selected = taskinfo_bt_files_tableWidget->selectedItems();
    if (!selected.isEmpty())
        queueBtFilePreview(selected.first()->row());
}
