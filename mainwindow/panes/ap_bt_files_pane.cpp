// The files page of the BitTorrent pane: twenty files a page with a navigator, exclusion by
// the Status check box (the one file setting that is stored), priorities, opening a file or
// its folder, and previews of media files.
//
// The torrent's figures come from ApPaneTaskReader and the changes go through the host's
// commands; when the torrent went away, the page stays as it is.
#include "mainwindow/panes/ap_bt_files_pane.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "mainwindow/panes/ap_pane_commands.h"
#include "mainwindow/panes/ap_pane_host.h"
#include "mainwindow/panes/ap_pane_task_reader.h"

#include "core/ap_plugin_type.h"
#include "core/ap_program_start.h"
#include "core/ap_utilities.h"
#include "core/gui/ap_gui_utilities.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>

#include <libtorrent/torrent_status.hpp>

using namespace ApGlobals::Vrl;

namespace {

// Shows one page of a torrent's files as table rows and carries the user's changes back to the
// torrent. The pane holds a task key instead of the task: its methods read the values anew and
// give up when that fails. showPage sets the page and showFiles rebuilds the rows, while clicks
// and menu actions turn a row back into a file index through the same page number. Changes are
// sent through the host's commands first, and the affected cells are updated afterwards. The cells
// also carry state: the preview label's enabled flag decides whether a preview may start.
enum FilesColumn { StatusCell = 0, NameCell = 1, SizeCell = 2, ProgressCell = 3, PriorityCell = 4, PreviewCell = 5 };

// The page's levels 0..3 and the torrent's priorities 0..7 (0 skips the file, 4 is the default).
int torrentPriority(int level)
{
    // Level 1 and unknown levels give the default 4. Levels 0 to 3 survive the way there and back:
    // 3 becomes 6, and pageLevel turns 6 into 3.
    switch (level) {
    case 0:
        return 0;
    case 2:
        return 5;
    case 3:
        return 6;
    default:
        return 4;
    }
}

// Both 6 and 7 count as the highest level, although the page itself only sets 6. The priorities 1
// to 3 have no level here and give -1, for which the name functions return an empty text.
int pageLevel(int priority)
{
    switch (priority) {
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

// Wording for rows made while a page is built. The cell stays empty for level 0 and for -1.
QString buildPriorityName(int level)
{
    switch (level) {
    case 1:
        return ApBtFilesPane::tr("Normal");
    case 2:
        return ApBtFilesPane::tr("Medium");
    case 3:
        return ApBtFilesPane::tr("High");
    default:
        return QString();
    }
}

// Wording after the user changed a file: level 2 reads "Higher" here but "Medium" once the page is
// built again.
QString actionPriorityName(int level)
{
    switch (level) {
    case 1:
        return ApBtFilesPane::tr("Normal");
    case 2:
        return ApBtFilesPane::tr("Higher");
    case 3:
        return ApBtFilesPane::tr("Highest");
    default:
        return QString();
    }
}


QTableWidgetItem* centredItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

ApBtFilesPane::ApBtFilesPane(Ui::MainWindow& form, ApPaneHost& host)
    : m_form(form), m_host(host), m_pageNumberValidator(1, 99999)
{
    // The line edit does not take ownership of the validator, so it is a member of the pane. It
    // limits typing to 1 to 99999; the real number of pages is applied in showTypedPage.
    m_form.taskinfo_bt_pagenav_pageno_lineEdit->setValidator(&m_pageNumberValidator);
}

int ApBtFilesPane::fileIndexOfRow(int row) const
{
    // With twenty files a page, row 3 of page 2 is file 3 + 2 * 20 = 43. This holds only while the
    // rows stand in file order, so the table must not be sorted.
    return row + m_page * m_pageSize;
}

bool ApBtFilesPane::readShownTask(ApBtTaskValues& task) const
{
    return m_host.commands().readBtTask(m_taskKey, task);
}

// Returns an empty string when the task or the file's path can't be read, or when the result lies
// outside the download folder; callers treat that as nothing to open.
QString ApBtFilesPane::shownTorrentFilePath(int fileIndex, bool folderOnly) const
{
    ApBtTaskValues task;
    if (!readShownTask(task))
        return QString();
    const QString inner = ApPaneTaskReader::readFilePath(task, fileIndex);
    if (inner.isEmpty())
        return QString();
    // The inner path is joined to the folder that contains the save path. For a save path /dl/pack
    // and an inner path pack/a.mkv the base is /dl and the file /dl/pack/a.mkv.
    const QString base = QDir::cleanPath(QFileInfo(task.savePath).absolutePath());
    // cleanPath resolves ".." before the comparison below; otherwise /dl/../x would still begin
    // with /dl/ and pass.
    QString full = QDir::cleanPath(base + QLatin1Char('/') + QDir::fromNativeSeparators(inner));
    // The file name is cut off before the check, so the folder itself is what gets checked. A file
    // directly in the download folder then gives the base, which is why equality is accepted too.
    if (folderOnly)
        full = QFileInfo(full).absolutePath();
    // Names come from the torrent: a path that leaves the download folder is not opened.
    if (full != base && !full.startsWith(base + QLatin1Char('/')))
        return QString();
    return QDir::toNativeSeparators(full);
}

void ApBtFilesPane::raiseHeadWhenApplied(int fileIndex, int level)
{
    // Both callers come here only after the torrent accepted the new priority. The page's level is
    // translated to the torrent's scale on the way.
    m_host.commands().raiseHeadWhenApplied(m_taskKey, fileIndex, torrentPriority(level), m_timers);
}

// Tries the cheap answers first: the stored flag, then whether the file is media at all, then
// completion, and last the pieces at the file's start. Lists shorter than the index count as "no",
// so values not yet filled in don't enable a preview.
bool ApBtFilesPane::previewReadyForFile(int fileIndex, qint64 done, qint64 size, const lt::torrent_status& status,
                                     bool useCompletion)
{
    const auto& pieces = status.pieces;
    ApBtTaskValues task;
    if (!readShownTask(task))
        return false;
    const QList<bool>& ready = task.filePreviewReady;
    if (fileIndex < ready.size() && ready.at(fileIndex))
        return true;
    const QList<bool>& media = task.fileIsMedia;
    if (fileIndex >= media.size() || !media.at(fileIndex))
        return false;
    // A positive result is stored with the task, so later calls end at the first check instead of
    // testing pieces again.
    auto markReady = [this, fileIndex] { m_host.commands().markFilePreviewReady(m_taskKey, fileIndex); };
    // Building a page passes true here. A row filled after its box was ticked passes false and has
    // to prove itself by its pieces.
    if (useCompletion && (done >= size || task.completedSize >= task.totalSize)) {
        markReady();
        return true;
    }
    const QList<int>& firstPieces = task.fileFirstPiece;
    if (fileIndex >= firstPieces.size())
        return false;
    const int first = firstPieces.at(fileIndex);
    const int pieceCount = pieces.size();
    // With a first piece of 10 and a header of 4 pieces, 10 to 13 must all be present. The second
    // bound stops at the torrent's end for a file whose header range would run past it.
    for (int k = first; k < first + task.headerPieceCount && k < pieceCount; ++k) {
        if (k >= 0 && !pieces.get_bit(lt::piece_index_t(k)))
            return false;
    }
    markReady();
    return true;
}

int ApBtFilesPane::shownPercent(const ApBtTaskValues& task, int fileIndex, qint64 done, qint64 size)
{
    // A missing or replaced file counts as 0 whatever the torrent reports as done, because those
    // bytes are not in the file at that place.
    const UnwrittenFiles& unwritten = task.unwrittenFiles;
    if (unwritten.gone.contains(fileIndex) || unwritten.replaced.contains(fileIndex))
        return 0;
    // An empty file is complete, and the division below needs a size above zero.
    if (size <= 0)
        return 100;
    // The division rounds down, so 999 of 1000 bytes give 99, and 100 appears only when the whole
    // file is done.
    return int(done * 100 / size);
}

// The order of the cases matters. A missing file comes before everything else, and a finished file
// keeps "Completed" even in a failed torrent. A replaced file gets past that test because
// shownPercent gave it 0.
void ApBtFilesPane::showFileStatus(QTableWidgetItem* item, int percent, const ApBtTaskValues& task, int fileIndex)
{
    QString text;
    QString icon;
    // The window's own word for a file that is not where its task put it.
    if (task.unwrittenFiles.gone.contains(fileIndex)) {
        text = tr("Not exist");
        icon = QStringLiteral(":/icons/cross.png");
    } else if (percent >= 100) {
        text = tr("Completed");
        icon = QStringLiteral(":/icons/ok.png");
    } else if (task.state == StateFailed || task.unwrittenFiles.replaced.contains(fileIndex)) {
        // Nothing downloads a failed torrent's files any more.
        text = tr("Failed");
        icon = QStringLiteral(":/icons/failed.png");
    } else {
        text = tr("Downloading");
        icon = QStringLiteral(":/icons/download.png");
    }
    // The text stands for the whole state, since icon and tool tip are set together with it; an
    // unchanged text means there is nothing to do.
    if (item->text() == text)
        return;
    item->setText(text);
    item->setToolTip(text);
    item->setIcon(QIcon(icon));
}

// Fills the cells that only an included file has, both for a new page and for a file ticked again.
// The row must already hold its status item, which is used without a test. pageBuild chooses the
// priority wording and whether completion alone allows a preview.
void ApBtFilesPane::fillIncludedFileRow(int row, int fileIndex, qint64 done, qint64 size, int level,
                                     const ApBtTaskValues& task, const lt::torrent_status& status, bool pageBuild)
{
    QTableWidget* table = m_form.taskinfo_bt_files_tableWidget;
    QTableWidgetItem* statusItem = table->item(row, StatusCell);
    const int percent = shownPercent(task, fileIndex, done, size);
    statusItem->setCheckState(Qt::Checked);
    showFileStatus(statusItem, percent, task, fileIndex);

    auto* bar = new QProgressBar(table);
    bar->setRange(0, 100);
    bar->setValue(percent);
    bar->setStyle(m_host.paneStyle());
    bar->setMaximumHeight(18);
    // The table takes ownership of the bar, as it does of the preview label and the items, so none
    // of them is deleted by hand here.
    table->setCellWidget(row, ProgressCell, bar);
    table->setItem(row, PriorityCell, centredItem(pageBuild ? buildPriorityName(level) : actionPriorityName(level)));

    auto* preview = new QLabel(table);
    preview->setPixmap(QPixmap(QStringLiteral(":/icons/play.png")));
    preview->setAlignment(Qt::AlignCenter);
    preview->setCursor(Qt::PointingHandCursor);
    // This flag is read back by showContextMenu and queueFilePreview, so it has to reflect the
    // real readiness and is not mere decoration.
    preview->setEnabled(previewReadyForFile(fileIndex, done, size, status, pageBuild));
    table->setCellWidget(row, PreviewCell, preview);
}

void ApBtFilesPane::showFiles(const lt::torrent_status& status)
{
    ApBtTaskValues task;
    ApBtFilesValues files;
    if (!readShownTask(task) || !ApPaneTaskReader::readFiles(task, files, m_page * m_pageSize, m_pageSize))
        return;
    const int count = files.count();
    const QList<int>& skipped = task.ignoredFiles;

    QTableWidget* table = m_form.taskinfo_bt_files_tableWidget;
    // Dropping the rows also deletes their items and cell widgets, so pointers to them must not be
    // kept across a rebuild.
    table->setRowCount(0);
    m_form.taskinfo_bt_pagenav_pageno_lineEdit->setText(QString::number(m_page + 1));
    const int first = m_page * m_pageSize;
    m_form.taskinfo_bt_pagenav_first_toolButton->setEnabled(m_page != 0);
    m_form.taskinfo_bt_pagenav_prev_toolButton->setEnabled(m_page != 0);
    // With 45 files and page 1, first is 20 and 40 < 45, so more is true and rows 20 to 39 are
    // shown. On page 2 first is 40, more is false and the loop ends at 45 with five rows.
    const bool more = first + m_pageSize < count;
    m_form.taskinfo_bt_pagenav_next_toolButton->setEnabled(more);
    m_form.taskinfo_bt_pagenav_last_toolButton->setEnabled(more);
    const int end = more ? first + m_pageSize : count;

    for (int i = first; i < end; ++i) {
        const int row = i - first;
        table->insertRow(row);
        // The header numbers the files through the whole torrent, so the first row of the second
        // page reads 21.
        table->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(i + 1)));
        const qint64 size = files.sizes[size_t(i)];
        const qint64 done = files.done[size_t(i)];

        auto* statusItem = new QTableWidgetItem;
        statusItem->setFlags(statusItem->flags() | Qt::ItemIsUserCheckable);
        // The status item must be in the table before fillIncludedFileRow runs, because that
        // method fetches it from there.
        table->setItem(row, StatusCell, statusItem);
        // An ignored file gets no progress bar, priority or preview cell, so code that reads those
        // cells has to expect null.
        if (skipped.contains(i)) {
            statusItem->setCheckState(Qt::Unchecked);
            statusItem->setText(tr("Ignored"));
            statusItem->setToolTip(tr("Ignored"));
            statusItem->setIcon(QIcon(QStringLiteral(":/icons/cross.png")));
        } else {
            const int level = pageLevel(files.priorities[size_t(i)]);
            fillIncludedFileRow(row, i, done, size, level, task, status, true);
        }

        // The paths were read for this page only and start at firstPath, whereas sizes, done and
        // priorities are indexed by the file's number in the torrent.
        const QString name = QFileInfo(files.paths.value(i - files.firstPath)).fileName();
        auto* nameItem = new QTableWidgetItem(name);
        nameItem->setIcon(QIcon(ApUtilities::retrieveFileExtensionIcon(QFileInfo(name).suffix(), 0)));
        // A tool tip interprets text that looks like markup; the conversion makes it show the name
        // literally.
        nameItem->setToolTip(Qt::convertFromPlainText(name, Qt::WhiteSpaceNormal));
        table->setItem(row, NameCell, nameItem);
        table->setItem(row, SizeCell, centredItem(ApUtilities::parseDataSize(float(size), 'f', 2)));
    }
}

void ApBtFilesPane::showPage(int page)
{
    ApBtTaskValues task;
    lt::torrent_status status;
    if (!readShownTask(task) || !ApPaneTaskReader::readStatus(task, status))
        return;
    // The page number changes only after both reads succeeded. With the torrent gone, the old rows
    // stay, and fileIndexOfRow must go on matching them. The page is not limited here, so callers
    // pass one in range.
    m_page = page;
    showFiles(status);
}

int ApBtFilesPane::shownTorrentFileCount() const
{
    ApBtTaskValues task;
    return readShownTask(task) ? ApPaneTaskReader::readFileCount(task) : 0;
}

void ApBtFilesPane::showLastPage()
{
    const int count = shownTorrentFileCount();
    // Rounds up to whole pages and turns the count into an index: 45 files give 64 / 20 = 3 pages
    // and index 2, and 40 files give index 1. Without files the result is -1, which qMax lifts to
    // 0.
    showPage(qMax(0, (count + m_pageSize - 1) / m_pageSize - 1));
}

void ApBtFilesPane::showTypedPage()
{
    const int pages = (shownTorrentFileCount() + m_pageSize - 1) / m_pageSize;
    // An empty or unreadable entry gives 0 and leads to the first page; 7 typed with three pages
    // leads to index 2.
    const int typed = m_form.taskinfo_bt_pagenav_pageno_lineEdit->text().toInt();
    int page = typed - 1;
    if (typed <= 0)
        page = 0;
    else if (typed > pages)
        page = pages - 1;
    // With no files at all pages is 0, so an entry of 1 ends as -1 above; the lower limit catches
    // that.
    showPage(qMax(0, page));
}

void ApBtFilesPane::showContextMenu()
{
    QTableWidget* table = m_form.taskinfo_bt_files_tableWidget;
    const QList<QTableWidgetItem*> selected = table->selectedItems();
    // Everything starts disabled. A selected row enables opening, while preview and priority
    // changes also need a ticked box, so they stay off for ignored files.
    bool preview = false, open = false, increase = false, decrease = false;
    if (!selected.isEmpty()) {
        const int row = selected.first()->row();
        open = true;
        QTableWidgetItem* status = table->item(row, StatusCell);
        if (status && status->checkState() == Qt::Checked) {
            if (auto* label = qobject_cast<QLabel*>(table->cellWidget(row, PreviewCell)))
                preview = label->isEnabled();
            ApBtTaskValues task;
            const int priority =
                readShownTask(task) ? ApPaneTaskReader::readFilePriority(task, fileIndexOfRow(row)) : -1;
            // An unreadable priority gives -1, which leaves both directions enabled; only the
            // known end levels 3 and 1 switch one off.
            const int level = priority < 0 ? -1 : pageLevel(priority);
            increase = level != 3;
            decrease = level != 1;
        }
    }
    m_form.actionPreview_BT_Task_File->setEnabled(preview);
    m_form.actionOpen_BT_Task_File->setEnabled(open);
    m_form.actionOpen_BT_Task_File_Folder->setEnabled(open);
    m_form.actionIncrease_BT_File_Download_Priority->setEnabled(increase);
    m_form.actionDecrease_BT_File_Download_Priority->setEnabled(decrease);

    QMenu menu(m_host.dialogParent());
    menu.addAction(m_form.actionPreview_BT_Task_File);
    menu.addAction(m_form.actionOpen_BT_Task_File);
    menu.addAction(m_form.actionOpen_BT_Task_File_Folder);
    menu.addSeparator();
    menu.addAction(m_form.actionIncrease_BT_File_Download_Priority);
    menu.addAction(m_form.actionDecrease_BT_File_Download_Priority);
    // exec returns once the menu is closed, so the menu can live on the stack; its actions belong
    // to the form and outlast it.
    menu.exec(QCursor::pos());
}

void ApBtFilesPane::itemClicked(QTableWidgetItem* item)
{
    ApBtTaskValues task;
    if (!item || item->column() != StatusCell || !readShownTask(task))
        return;
    if (!ApPaneTaskReader::hasTorrent(task))
        return;
    ApPaneCommands& commands = m_host.commands();
    QTableWidget* table = m_form.taskinfo_bt_files_tableWidget;
    const int row = item->row();
    const int i = fileIndexOfRow(row);
    // The click acts only when the stored state and the check box disagree. A click in the cell
    // that did not change the box leaves them equal, and nothing happens.
    const bool ignored = task.ignoredFiles.contains(i);
    if (ignored && item->checkState() == Qt::Checked) {
        ApBtFilesValues files;
        lt::torrent_status status;
        // The priority is set first, and the reads run only if that succeeded. Any failure leaves
        // before the stored skip mark is removed.
        if (!commands.setFilePriority(m_taskKey, i, torrentPriority(1)) || !ApPaneTaskReader::readFiles(task, files)
            || !ApPaneTaskReader::readStatus(task, status))
            return;
        const qint64 done = i < files.count() ? files.done[size_t(i)] : 0;
        const qint64 size = i < files.count() ? files.sizes[size_t(i)] : 0;
        raiseHeadWhenApplied(i, 1);
        commands.setFileSkipped(m_taskKey, i, false);
        fillIncludedFileRow(row, i, done, size, 1, task, status, false);
    } else if (!ignored && item->checkState() == Qt::Unchecked) {
        if (!commands.setFilePriority(m_taskKey, i, torrentPriority(0)))
            return;
        // The exclusion is stored only after the torrent accepted priority 0, so a refused change
        // leaves no stored mark behind.
        commands.setFileSkipped(m_taskKey, i, true);
        item->setText(tr("Ignored"));
        item->setToolTip(tr("Ignored"));
        item->setIcon(QIcon(QStringLiteral(":/icons/cross.png")));
        table->removeCellWidget(row, ProgressCell);
        // takeItem hands the item to the caller, hence the delete, whereas removeCellWidget
        // disposes of the widget itself. The row then has the same cells as an ignored row built
        // by showFiles.
        delete table->takeItem(row, PriorityCell);
        table->removeCellWidget(row, PreviewCell);
    }
}

void ApBtFilesPane::openShownTorrentFile(int row)
{
    const QString path = shownTorrentFilePath(fileIndexOfRow(row), false);
    if (path.isEmpty())
        return;
    // The suffix decides: media files go to the player plug-in with the path as an argument, and
    // everything else goes to the host.
    if (ApUtilities::isStreamMedia(QFileInfo(path).suffix())) {
        ApUtilities::VorlaDocs::ApInitDoc& initDoc = m_host.documents();
        ApUtilities::startProgram(ApUtilities::getPluginPathName(initDoc, ApGlobals::Ui::PlayerPlugin),
                                  {QStringLiteral("/file"), path, QStringLiteral("0")}, initDoc.applicationFolder);
    } else {
        m_host.openPath(path);
    }
}

void ApBtFilesPane::itemDoubleClicked(QTableWidgetItem* item)
{
    ApBtTaskValues task;
    if (item && readShownTask(task))
        openShownTorrentFile(item->row());
}

// Without a selection the label shows the download folder, otherwise the selected file's own
// folder. If that folder can't be determined, the label keeps its former text.
void ApBtFilesPane::selectionChanged()
{
    ApBtTaskValues task;
    if (!readShownTask(task))
        return;
    const QList<QTableWidgetItem*> selected = m_form.taskinfo_bt_files_tableWidget->selectedItems();
    // Folder names may come from the torrent, so the label must not interpret them as markup.
    // MainWindow::eventFilter opens this text as a path when it is clicked.
    m_form.taskinfo_bt_savepath_label->setTextFormat(Qt::PlainText);
    if (selected.isEmpty()) {
        m_form.taskinfo_bt_savepath_label->setText(
            QDir::toNativeSeparators(QFileInfo(task.savePath).absolutePath()));
    } else if (!m_host.commands().refreshRequested()) {
        const QString folder = shownTorrentFilePath(fileIndexOfRow(selected.first()->row()), true);
        if (!folder.isEmpty())
            m_form.taskinfo_bt_savepath_label->setText(folder);
    }
}

void ApBtFilesPane::queueFilePreview(int row)
{
    ApBtTaskValues task;
    if (!readShownTask(task))
        return;
    QTableWidget* table = m_form.taskinfo_bt_files_tableWidget;
    auto* label = qobject_cast<QLabel*>(table->cellWidget(row, PreviewCell));
    // The context menu, a click on the cell and previewSelectedFile share this check. An ignored
    // row has no label and stops here as well.
    if (!label || !label->isEnabled())
        return;
    ApGlobals::Ui::ScheduledOperationSet operation;
    operation.operation = ApGlobals::Ui::PreviewMediaOperation;
    // The queued operation carries the save path and file index instead of pointers, so it does
    // not depend on this row still existing.
    operation.taskPaths << task.savePath;
    operation.fileIndex = fileIndexOfRow(row);
    // The percentage is taken from the bar as displayed, not computed again.
    if (auto* bar = qobject_cast<QProgressBar*>(table->cellWidget(row, ProgressCell)))
        operation.progressPercent = bar->value();
    m_host.commands().queueOperation(operation);
}

void ApBtFilesPane::cellClicked(int row, int column)
{
    if (column == PreviewCell)
        queueFilePreview(row);
}

void ApBtFilesPane::changeSelectedFilePriority(int step)
{
    const QList<QTableWidgetItem*> selected = m_form.taskinfo_bt_files_tableWidget->selectedItems();
    ApBtTaskValues task;
    if (selected.isEmpty() || !readShownTask(task))
        return;
    const int row = selected.first()->row();
    const int i = fileIndexOfRow(row);
    // A negative value means the priority could not be read; there is then no level to step from.
    const int current = ApPaneTaskReader::readFilePriority(task, i);
    if (current < 0)
        return;
    // The limits keep a step within 1 to 3, so this path never produces 0, which would skip the
    // file. From priority 7 a step of -1 goes from level 3 to 2 and sets 5; a step of +1 stays at
    // level 3 and sets 6.
    const int level = qBound(1, pageLevel(current) + step, 3);
    if (!m_host.commands().setFilePriority(m_taskKey, i, torrentPriority(level)))
        return;
    raiseHeadWhenApplied(i, level);
    // Only this cell is rewritten, so the selection and the other rows stay as they are.
    if (QTableWidgetItem* cell = m_form.taskinfo_bt_files_tableWidget->item(row, PriorityCell))
        cell->setText(actionPriorityName(level));
}

void ApBtFilesPane::openSelectedFile()
{
    const QList<QTableWidgetItem*> selected = m_form.taskinfo_bt_files_tableWidget->selectedItems();
    ApBtTaskValues task;
    if (!selected.isEmpty() && readShownTask(task))
        openShownTorrentFile(selected.first()->row());
}

void ApBtFilesPane::openSelectedFileFolder()
{
    const QList<QTableWidgetItem*> selected = m_form.taskinfo_bt_files_tableWidget->selectedItems();
    ApBtTaskValues task;
    if (selected.isEmpty() || !readShownTask(task))
        return;
    // The folder passes the same check against the download folder as a file does, and an empty
    // result opens nothing.
    const QString folder = shownTorrentFilePath(fileIndexOfRow(selected.first()->row()), true);
    if (!folder.isEmpty())
        m_host.openPath(folder);
}

void ApBtFilesPane::previewSelectedFile()
{
    const QList<QTableWidgetItem*> selected = m_form.taskinfo_bt_files_tableWidget->selectedItems();
    // Whether the file is ready is not tested here; queueFilePreview does that for the row.
    if (!selected.isEmpty())
        queueFilePreview(selected.first()->row());
}
