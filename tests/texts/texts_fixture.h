#pragma once
// What the tests of this folder share: opening the windows whose texts they measure.
#include "support/app/vorla_app_fixture.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"
#include "support/text_fit.h"

#include "dialogs/torrent_fixtures.h"
#include "mainwindow/main_window.h"
#include "widgets/ap_side_panel_item.h"

#include <QDockWidget>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>

namespace TextsTest {

inline QString joined(const QStringList& faults)
{
    return faults.join(QStringLiteral("\n  "));
}

// What `find` reports once the layouts have settled: new texts reach nested layouts one
// level per turn of the event loop.
inline QStringList settledFaults(const std::function<QStringList()>& find)
{
    VorlaTest::waitUntil([&] { return find().isEmpty(); }, VorlaTest::scaledMs(3000));
    return find();
}

// A downloading row with the widest usual size and rate texts.
inline void addDownloadingRow(MainWindow& window, const QString& savePath, int progress = 40)
{
    ApGlobals::Vrl::MainDownloadsTableRowItems row;
    row.state = ApGlobals::Vrl::StateDownloading;
    row.taskName = QStringLiteral("payload.bin");
    row.savePath = savePath;
    row.sizeText = QStringLiteral("1023.99 MB");
    row.progress = progress;
    row.completedSize = 1;
    row.downloadRate = QStringLiteral("1023.99 KB/s");
    row.uploadRate = QStringLiteral("1023.99 KB/s");
    row.sources = QStringLiteral("12/40");
    row.taskTypeText = QStringLiteral("HTTP");
    row.taskKey = QStringLiteral("k1");
    row.queuePosition = QStringLiteral("-");
    row.timeLeft = QStringLiteral("1h 2m 3s");
    row.timeElapsed = QStringLiteral("4m 5s");
    row.creationTime = QStringLiteral("2026-01-02 03:04:05");
    VorlaTest::inside(window).addMainDownloadsTableRow(row);
}

// The cut texts of the task table: its header and the cells of the row of `savePath`.
inline QStringList taskTableFaults(MainWindow& window, const QString& savePath)
{
    QStringList faults;
    QTableWidget* table = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
    TextFit::checkHeader(table->horizontalHeader(), faults);
    const int row = VorlaTest::inside(window).rowOfSavePath(savePath);
    if (row < 0)
        return faults << QStringLiteral("no row");
    for (int column : {int(ApGlobals::Ui::StatusColumn), int(ApGlobals::Ui::SizeColumn),
                       int(ApGlobals::Ui::DownloadRateColumn), int(ApGlobals::Ui::UploadRateColumn)}) {
        const QString fault = TextFit::cellFault(table, row, column);
        if (!fault.isEmpty())
            faults << fault;
    }
    return faults;
}

// The cut texts of the cells of `columns` in every row of `table`. A column that has grown to
// the width of the window may cut a longer text: the table scrolls sideways there.
inline QStringList tableFaults(const QTableWidget* table, std::initializer_list<int> columns)
{
    QStringList faults;
    for (int column : columns) {
        if (table->columnWidth(column) >= table->window()->width())
            continue;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (!table->item(row, column))
                continue;
            const QString fault = TextFit::cellFault(table, row, column);
            if (!fault.isEmpty())
                faults << table->objectName() + QStringLiteral(" row %1 ").arg(row) + fault;
        }
    }
    return faults;
}

// The side panel's own items draw their texts themselves: each text in the font it is drawn
// in, against the room it is drawn in, on both tabs of the side panel.
inline QStringList sidePanelItemFaults(MainWindow& window)
{
    QStringList faults;
    for (QDockWidget* dock : {VorlaTest::child<QDockWidget>(window, "utilities_dockWidget"),
                              VorlaTest::child<QDockWidget>(window, "main_dockWidget")}) {
        const auto dockFaults = [dock] {
            QStringList found;
            for (const ApTBit* item : dock->findChildren<ApTBit*>()) {
                const QString text = item->action->text();
                if (!item->isVisible() || text.isEmpty())
                    continue;
                const int needed = QFontMetrics(item->textFont()).horizontalAdvance(text);
                const int room = item->textArea().width();
                if (needed > room)
                    found << QStringLiteral("side panel item \"%1\": needs %2 px, has %3")
                                 .arg(text)
                                 .arg(needed)
                                 .arg(room);
            }
            return found;
        };
        dock->raise();
        faults << settledFaults(dockFaults);
    }
    return faults;
}

// The configuration dialog at its default size on each of its pages: the cut texts, each
// prefixed with its page.
inline QStringList configDialogFaults(MainWindow& window)
{
    QStringList faults;
    QDialog& dialog = VorlaTest::inside(window).configDialog();
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return {QStringLiteral("dialog not shown")};
    auto* pages = dialog.findChild<QListWidget*>(QStringLiteral("config_listWidget"));
    for (int row = 0; row < pages->count(); ++row) {
        pages->setCurrentRow(row);
        // A page that needs more room grows the dialog, which the X server applies later:
        // a clipped text counts once that resize has had its time.
        if (QTest::qWaitFor([&dialog] { return TextFit::clipped(&dialog).isEmpty(); }, VorlaTest::scaledMs(5000)))
            continue;
        for (const QString& fault : TextFit::clipped(&dialog))
            faults << pages->item(row)->text() + QStringLiteral(": ") + fault;
    }
    faults.removeDuplicates();
    pages->setCurrentRow(0);
    dialog.hide();
    return faults;
}

// Opens a two-file torrent in the new-task dialog and runs `check` on the dialog while it is
// shown; the dialog is then cancelled.
inline void withTorrentPage(VorlaAppFixture& fixture, const QString& folder, const std::function<void(QWidget*)>& check)
{
    TorrentFixture::Shape shape;
    shape.name = "Sammlung";
    shape.files = {{"Erster Teil der Sammlung.bin", 40000}, {"Zweiter Teil.bin", 1073731000}};
    const QString path = folder + QStringLiteral("/collection.torrent");
    TorrentFixture::write(path, TorrentFixture::bencoded(shape));
    bool checked = false;
    fixture.onModal = [&](QWidget* modal) {
        if (checked || !modal->inherits("ApNewTaskDialog"))
            return;
        checked = true;
        check(modal);
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    };
    VorlaTest::inside(fixture.window()).newTaskDialog().showTaskDialog(ApGlobals::Ui::TorrentFileTask, path);
    fixture.onModal = nullptr;
    QVERIFY(checked);
}

// The cut texts of the torrent file table: its header and the cells of its rows.
inline QStringList torrentTableFaults(QWidget* dialog)
{
    QStringList faults;
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("bttask_files_tableWidget"));
    TextFit::checkHeader(table->horizontalHeader(), faults);
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString fault = TextFit::cellFault(table, row, 2);
        if (!fault.isEmpty())
            faults << fault;
    }
    return faults;
}

} // namespace TextsTest
