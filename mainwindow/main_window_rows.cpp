// Task table rows: built from a row record, refreshed by the supervisor, marked completed,
// and filtered by the side panel's task buttons. A row is known by its task's save path.
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "core/ap_utilities.h"
#include "mainwindow/ap_saved_task_checks.h"
#include "mainwindow/ap_shown_failure.h"
#include "mainwindow/ap_task_progress_delegate.h"
#include "core/gui/ap_column_fit.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"

#include <QCommandLinkButton>
#include <QFileInfo>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextDocument>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace {

struct StateLook
{
    const char* text;
    const char* icon;
};

// Not a task state: the look of a running torrent that the session's queue holds back. Its
// cell keeps the task's state as item data, so commands and filters treat it as that state.
constexpr int QueuedLook = StateFileMissing + 1;

// The text and icon of a state; null text for states that have none.
StateLook stateLook(int state)
{
    switch (state) {
    case StateLoading:
        return {QT_TRANSLATE_NOOP("MainWindow", "Loading"), ":/icons/load.png"};
    case StateDownloading:
        return {QT_TRANSLATE_NOOP("MainWindow", "Downloading"), ":/icons/download.png"};
    case StatePaused:
        return {QT_TRANSLATE_NOOP("MainWindow", "Paused"), ":/icons/paused.png"};
    case StateStopped:
        return {QT_TRANSLATE_NOOP("MainWindow", "Stopped"), ":/icons/stopped.png"};
    case StateCompleted:
        return {QT_TRANSLATE_NOOP("MainWindow", "Completed"), ":/icons/ok.png"};
    case StateSeeding:
        return {QT_TRANSLATE_NOOP("MainWindow", "Seeding"), ":/icons/upload.png"};
    case StateChecking:
        return {QT_TRANSLATE_NOOP("MainWindow", "Checking"), ":/icons/load.png"};
    case StateFailed:
        return {QT_TRANSLATE_NOOP("MainWindow", "Failed"), ":/icons/failed.png"};
    case StateFileMissing:
        return {QT_TRANSLATE_NOOP("MainWindow", "Not exist"), ":/icons/cross.png"};
    case QueuedLook:
        return {QT_TRANSLATE_NOOP("MainWindow", "Queued"), ":/icons/queue.png"};
    default:
        return {nullptr, nullptr};
    }
}

// One icon object per picture, shared by every row that shows it; found by the look's own
// text, so that a row costs no conversion of its path.
QIcon sharedIcon(const char* path)
{
    static QHash<const char*, QIcon> icons;
    auto it = icons.find(path);
    if (it == icons.end())
        it = icons.insert(path, QIcon(QString::fromLatin1(path)));
    return *it;
}

// The name cell's tool tip is made from its text when asked for, not kept beside it.
class TaskNameItem : public QTableWidgetItem
{
public:
    TaskNameItem(const QIcon& icon, const QString& text)
        : QTableWidgetItem(icon, text)
    {
    }
    QVariant data(int role) const override
    {
        // Names come from torrents and servers: shown as they are, never as markup.
        if (role == Qt::ToolTipRole)
            return Qt::convertFromPlainText(text(), Qt::WhiteSpaceNormal);
        return QTableWidgetItem::data(role);
    }
};
// The state whose text a status cell shows; the item data holds the task's current state,
// which may differ (a loading task keeps the text it had).
constexpr int ShownStateRole = Qt::UserRole + 1;
// A failed row's reason and the path it names, for its tool tip in another language.
constexpr int FailureTextRole = Qt::UserRole + 2;
constexpr int FailurePathRole = Qt::UserRole + 3;
constexpr int LastLook = QueuedLook;

// A centred cell of the task table. Its text is a member and its alignment comes from the class:
// the item's own value list costs an allocation per cell, which thousands of rows multiply.
class CentredItem : public QTableWidgetItem
{
public:
    explicit CentredItem(const QString& text)
        : m_text(text)
    {
    }
    QVariant data(int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_text.isNull() ? QVariant() : QVariant(m_text);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return QTableWidgetItem::data(role);
    }
    void setData(int role, const QVariant& value) override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole) {
            QTableWidgetItem::setData(role, value);
            return;
        }
        const QString text = value.toString();
        if (text == m_text)
            return;
        m_text = text;
        // What the base class's own change would tell the view.
        if (QTableWidget* table = tableWidget()) {
            const QModelIndex index = table->model()->index(row(), column());
            emit table->model()->dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        }
    }

private:
    QString m_text;
};

QTableWidgetItem* centredItem(const QString& text)
{
    return new CentredItem(text);
}

QIcon extensionIcon(const QString& extension, int kind)
{
    // One shared icon per kind and extension, not one per row.
    static QHash<QString, QIcon> icons;
    const QString key = QString::number(kind) + QLatin1Char(':') + extension;
    auto it = icons.find(key);
    if (it == icons.end())
        it = icons.insert(key, QIcon(ApUtilities::retrieveFileExtensionIcon(extension, kind)));
    return *it;
}

// `checked`, when given, has looked the files up already.
QIcon taskNameIcon(const MainDownloadsTableRowItems& row, const ApSavedTask* checked)
{
    if (row.taskTypeText != QLatin1String("BT"))
        return extensionIcon(QFileInfo(row.savePath).suffix(), 0);
    const QFileInfo target(row.savePath);
    const ApPathLook targetLook = checked ? checked->target : ApSavedTaskChecks::look(row.savePath);
    if (targetLook.exists)
        return extensionIcon(target.suffix(), targetLook.isDir ? 1 : 0);
    const QFileInfo named(ApSavedTaskChecks::namedPath(row.savePath, row.taskName));
    const ApPathLook namedLook = checked ? checked->named : ApSavedTaskChecks::look(named.filePath());
    if (namedLook.exists)
        return extensionIcon(named.suffix(), namedLook.isDir ? 1 : 0);
    return extensionIcon(named.suffix(), named.suffix().isEmpty() ? 1 : 0);
}

} // namespace

void MainWindow::setStatusCell(QTableWidgetItem* item, int state, bool setItemData)
{
    const StateLook look = stateLook(state);
    if (look.text) {
        const QString text = tr(look.text);
        item->setText(text);
        item->setIcon(sharedIcon(look.icon));
        item->setToolTip(text);
        item->setData(ShownStateRole, state);
        item->setData(FailureTextRole, QVariant());
        item->setData(FailurePathRole, QVariant());
    }
    if (setItemData)
        item->setData(Qt::UserRole, state);
}

void MainWindow::setFailureToolTip(QTableWidgetItem* item, const ApFailure& reason)
{
    if (reason.isEmpty())
        return;
    item->setToolTip(
        Qt::convertFromPlainText(tr("Failed: %1").arg(ApShownFailure::reason(reason)), Qt::WhiteSpaceNormal));
    item->setData(FailureTextRole, QString(reason));
    item->setData(FailurePathRole, reason.path);
}

void MainWindow::retranslateStatusCells()
{
    QTableWidget* table = ui->maindownloads_tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem* item = table->item(row, StatusColumn);
        const QVariant shown = item ? item->data(ShownStateRole) : QVariant();
        const StateLook look = shown.isValid() ? stateLook(shown.toInt()) : StateLook{nullptr, nullptr};
        if (!look.text)
            continue;
        const QString before = item->text();
        const QString text = tr(look.text);
        item->setText(text);
        // A failure's reason stays in the words it was made in; what is said around it, and
        // the way its path is laid out, follow the language.
        const QVariant failure = item->data(FailureTextRole);
        if (failure.isValid())
            setFailureToolTip(item, ApFailure(failure.toString(), item->data(FailurePathRole).toString()));
        else if (item->toolTip() == before)
            item->setToolTip(text);
    }
}

void MainWindow::fitTableColumns()
{
    QTableWidget* table = ui->maindownloads_tableWidget;
    int status = 0;
    for (int state = 0; state <= LastLook; ++state) {
        if (const char* text = stateLook(state).text)
            status = qMax(status, ApColumnFit::cellWidth(table, tr(text), true));
    }
    ApColumnFit::widenTo(table, StatusColumn, status);
    // The widest sizes and rates the formatter writes before it moves to the next unit, so
    // that a figure's column does not grow while the figure changes.
    const auto widenToSample = [](QTableView* view, std::initializer_list<int> columns, const QString& sample) {
        const int width = ApColumnFit::cellWidth(view, sample, false);
        for (int column : columns)
            ApColumnFit::widenTo(view, column, width);
    };
    const QString size = QStringLiteral("1023.99 MB");
    const QString rate = QStringLiteral("1023.99 KB/s");
    widenToSample(table, {SizeColumn}, size);
    widenToSample(table, {DownloadRateColumn, UploadRateColumn}, rate);
    widenToSample(ui->taskinfo_httpftp_connections_tableWidget, {1}, size);
    widenToSample(ui->taskinfo_httpftp_connections_tableWidget, {3}, rate);
    widenToSample(ui->taskinfo_bt_files_tableWidget, {2}, size);
    widenToSample(ui->taskinfo_bt_peers_tableWidget, {8, 9}, size);
    widenToSample(ui->taskinfo_bt_peers_tableWidget, {6, 7, 10, 11}, rate);
    for (QHeaderView* header : findChildren<QHeaderView*>()) {
        if (header->orientation() == Qt::Horizontal)
            ApColumnFit::widenToTitles(header);
    }
}

int MainWindow::rowOfSavePath(const QString& savePath) const
{
    const QPersistentModelIndex index = m_rowIndex.value(savePath);
    if (!index.isValid())
        return -1;
    // The index follows its row; a row that now stands for another path does not count.
    if (index.data(Qt::UserRole).toString() != savePath)
        return -1;
    return index.row();
}

bool MainWindow::containsDuplicateRow(const QString& savePath) const
{
    return rowOfSavePath(savePath) >= 0;
}

bool MainWindow::rowDataMeets(const QString& savePath) const
{
    return m_rowLocations.find(ApDataPaths::realLocation(savePath)) != nullptr;
}

int MainWindow::rowProgress(int row) const
{
    const QTableWidgetItem* name = ui->maindownloads_tableWidget->item(row, TaskNameColumn);
    if (!name)
        return ApTaskProgressDelegate::Busy;
    const QVariant value = name->data(ApTaskProgressDelegate::ProgressRole);
    return value.isValid() ? value.toInt() : ApTaskProgressDelegate::Busy;
}

void MainWindow::setRowProgress(int row, int progress)
{
    QTableWidgetItem* name = ui->maindownloads_tableWidget->item(row, TaskNameColumn);
    if (!name || rowProgress(row) == progress)
        return;
    name->setData(ApTaskProgressDelegate::ProgressRole, progress);
    // The bar is painted in the next cell, which hears nothing of the name cell's change.
    ui->maindownloads_tableWidget->update(ui->maindownloads_tableWidget->model()->index(row, ProgressColumn));
}

int MainWindow::addMainDownloadsTableRow(const MainDownloadsTableRowItems& record, const ApSavedTask* checked)
{
    QTableWidget* table = ui->maindownloads_tableWidget;
    int row = 0;
    if (m_loadingSavedTasks) {
        row = m_loadedRowsEnd++; // made by the start-up pass, one for each of its tasks
    } else {
        row = table->rowCount();
        table->insertRow(row);
    }

    auto* status = new QTableWidgetItem;
    setStatusCell(status, record.state, true);
    if (record.state == StateFailed)
        setFailureToolTip(status, record.failureReason);

    auto* name = new TaskNameItem(taskNameIcon(record, checked), record.taskName);
    name->setData(Qt::UserRole, record.savePath);
    // The progress column is painted by its delegate from the name cell's figure.
    const bool sized = record.completedSize != 0 || record.state != StateLoading;
    name->setData(ApTaskProgressDelegate::ProgressRole, sized ? qBound(0, record.progress, 100)
                                                              : ApTaskProgressDelegate::Busy);
    QTableWidgetItem* type = centredItem(record.taskTypeText);
    type->setData(Qt::UserRole, record.taskKey);

    {
        // The start-up pass fills thousands of rows before the window is first shown: each cell
        // put in would tell the views and the table's change signals of itself, which is most of
        // a row's cost, while the view lays out and paints every row once it is shown anyway.
        // The row's insertion itself is told, so that the views count it.
        const QSignalBlocker quiet(m_loadingSavedTasks ? table->model() : nullptr);
        table->setItem(row, StatusColumn, status);
        table->setItem(row, TaskNameColumn, name);
        table->setItem(row, SizeColumn, centredItem(record.sizeText));
        table->setItem(row, DownloadRateColumn, centredItem(record.downloadRate));
        table->setItem(row, UploadRateColumn, centredItem(record.uploadRate));
        table->setItem(row, SourcesColumn, centredItem(record.sources));
        table->setItem(row, TypeColumn, type);
        table->setItem(row, QueueColumn, centredItem(record.queuePosition));
        table->setItem(row, TimeLeftColumn, centredItem(record.timeLeft));
        table->setItem(row, TimeElapsedColumn, centredItem(record.timeElapsed));
        table->setItem(row, CreationTimeColumn, centredItem(record.creationTime));
    }

    m_rowIndex.insert(record.savePath, QPersistentModelIndex(table->model()->index(row, TaskNameColumn)));
    // The start-up pass's workers found it for each saved task.
    const QString location = checked ? checked->location : ApDataPaths::realLocation(record.savePath);
    m_rowLocations.insert(record.savePath, location == record.savePath ? record.savePath : location);
    // The start-up pass scrolls once, after its last row.
    if (!m_loadingSavedTasks)
        table->scrollToBottom();
    return row;
}

void MainWindow::removeTaskRow(int row)
{
    if (row < 0 || row >= ui->maindownloads_tableWidget->rowCount())
        return;
    const QTableWidgetItem* name = ui->maindownloads_tableWidget->item(row, TaskNameColumn);
    if (name) {
        const QString savePath = name->data(Qt::UserRole).toString();
        m_rowIndex.remove(savePath);
        m_rowLocations.remove(savePath);
        const QByteArray hash = m_rowTorrents.take(savePath);
        if (!hash.isEmpty())
            m_torrentRows.remove(hash);
    }
    ui->maindownloads_tableWidget->removeRow(row);
}

void MainWindow::updateMainDownloadsTableRow(const QString& savePath, const QVector<MainDownloadsTableColumn>& columns,
                                             const MainDownloadsTableRowItems& record, DownloadState state)
{
    const int row = rowOfSavePath(savePath);
    if (row < 0)
        return;
    QTableWidget* table = ui->maindownloads_tableWidget;
    auto setText = [table, row](int column, const QString& text) {
        if (QTableWidgetItem* item = table->item(row, column))
            item->setText(text);
    };
    for (MainDownloadsTableColumn column : columns) {
        switch (column) {
        case StatusColumn:
            if (QTableWidgetItem* item = table->item(row, StatusColumn)) {
                item->setData(Qt::UserRole, record.state);
                // Loading keeps what the cell showed last.
                if (record.state != StateLoading)
                    setStatusCell(item, record.queued ? QueuedLook : record.state, false);
                if (record.state == StateFailed)
                    setFailureToolTip(item, record.failureReason);
            }
            break;
        case SizeColumn:
            setText(SizeColumn, record.sizeText);
            break;
        case ProgressColumn:
            setRowProgress(row, state != StateLoading ? qBound(0, record.progress, 100) : ApTaskProgressDelegate::Busy);
            break;
        case DownloadRateColumn:
            setText(DownloadRateColumn, record.downloadRate);
            break;
        case UploadRateColumn:
            setText(UploadRateColumn, record.uploadRate);
            break;
        case SourcesColumn:
            setText(SourcesColumn, record.sources);
            break;
        case QueueColumn:
            setText(QueueColumn, record.queuePosition);
            break;
        case TimeLeftColumn:
            setText(TimeLeftColumn, record.timeLeft);
            break;
        case TimeElapsedColumn:
            setText(TimeElapsedColumn, record.timeElapsed);
            break;
        default:
            break;
        }
    }
}

void MainWindow::setCompletedDownloadTaskMainDownloadsTableRow(const QString& savePath, const QString& timeElapsed)
{
    const int row = rowOfSavePath(savePath);
    if (row < 0)
        return;
    QTableWidget* table = ui->maindownloads_tableWidget;
    if (QTableWidgetItem* status = table->item(row, StatusColumn))
        setStatusCell(status, StateCompleted, true);
    ApVrlDownloadTaskThread* thread = manager ? manager->taskRegistry.value(savePath) : nullptr;
    if (thread) {
        if (QTableWidgetItem* size = table->item(row, SizeColumn))
            size->setText(ApUtilities::parseDataSize(float(thread->task.totalSize.load()), 'f', 2));
    }
    setRowProgress(row, 100);
    // The time the task ran up to its end stays.
    if (QTableWidgetItem* elapsed = table->item(row, TimeElapsedColumn))
        elapsed->setText(timeElapsed);
    const QPair<int, const char*> texts[] = {{DownloadRateColumn, "0 B/s"}, {UploadRateColumn, "0 B/s"},
                                             {SourcesColumn, "0/0"},        {QueueColumn, "-"},
                                             {TimeLeftColumn, "0 s"}};
    for (const auto& cell : texts) {
        if (QTableWidgetItem* item = table->item(row, cell.first))
            item->setText(QString::fromLatin1(cell.second));
    }
}

void MainWindow::switchMainDownloadsListings(DownloadState state)
{
    QTableWidget* table = ui->maindownloads_tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* status = table->item(row, StatusColumn);
        const bool show = status && status->data(Qt::UserRole).toInt() == state;
        if (table->isRowHidden(row) == show)
            table->setRowHidden(row, !show);
    }
}

void MainWindow::applyTaskFilter(int index, DownloadState state, bool showAll)
{
    if (showAll) {
        QTableWidget* table = ui->maindownloads_tableWidget;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->isRowHidden(row))
                table->setRowHidden(row, false);
        }
    } else {
        switchMainDownloadsListings(state);
    }
    ui->top_stackedWidget->setCurrentWidget(ui->maindownloads_stackedPage);
    taskFilterIndex = index;
}

void MainWindow::on_alltasks_commandLinkButton_clicked()
{
    applyTaskFilter(0, StateLoading, true);
}

void MainWindow::on_downloading_commandLinkButton_clicked()
{
    applyTaskFilter(1, StateDownloading, false);
}

void MainWindow::on_completed_commandLinkButton_clicked()
{
    applyTaskFilter(2, StateCompleted, false);
}

void MainWindow::on_sharingseeding_commandLinkButton_clicked()
{
    applyTaskFilter(3, StateSeeding, false);
}

void MainWindow::refreshMainDownloadsListings()
{
    switch (taskFilterIndex) {
    case 1:
        on_downloading_commandLinkButton_clicked();
        break;
    case 2:
        on_completed_commandLinkButton_clicked();
        break;
    case 3:
        on_sharingseeding_commandLinkButton_clicked();
        break;
    default:
        on_alltasks_commandLinkButton_clicked();
        break;
    }
}
