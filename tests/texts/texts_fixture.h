#pragma once
// What the tests of this folder share: opening the windows whose texts they measure.
#include "support/app/vorla_app_fixture.h"
#include "support/text_fit.h"

#include "dialogs/torrent_fixtures.h"
#include "mainwindow/main_window.h"

#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace TextsTest {

inline QString joined(const QStringList& faults)
{
    return faults.join(QStringLiteral("\n  "));
}

// A downloading row with the widest usual size and rate texts.
inline void addDownloadingRow(MainWindow& window, const QString& savePath)
{
    ApGlobals::Vrl::MainDownloadsTableRowItems row;
    row.state = ApGlobals::Vrl::StateDownloading;
    row.taskName = QStringLiteral("payload.bin");
    row.savePath = savePath;
    row.sizeText = QStringLiteral("1023.99 MB");
    row.progress = 40;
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
    window.addMainDownloadsTableRow(row);
}

// The cut texts of the task table: its header and the cells of the row of `savePath`.
inline QStringList taskTableFaults(MainWindow& window, const QString& savePath)
{
    QStringList faults;
    QTableWidget* table = window.maindownloads_tableWidget;
    TextFit::checkHeader(table->horizontalHeader(), faults);
    const int row = window.rowOfSavePath(savePath);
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

// The configuration dialog at its default size on each of its pages: the cut texts, each
// prefixed with its page.
inline QStringList configDialogFaults(MainWindow& window)
{
    QStringList faults;
    QDialog& dialog = window.configDialog();
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return {QStringLiteral("dialog not shown")};
    auto* pages = dialog.findChild<QListWidget*>(QStringLiteral("config_listWidget"));
    for (int row = 0; row < pages->count(); ++row) {
        pages->setCurrentRow(row);
        QCoreApplication::processEvents();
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
    fixture.window().newTaskDialog().showTaskDialog(ApGlobals::Ui::TorrentFileTask, path);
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
