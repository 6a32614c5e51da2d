// Task table rows on the real window: how a row is built, refreshed and marked completed,
// the task filters clicked as a user clicks them, and names shown as the plain text they are.
#include "support/app/vorla_app_fixture.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"

#include "core/ap_utilities.h"
#include "engine/net/ap_failure_reason.h"
#include "support/reading_order.h"

#include <QCommandLinkButton>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

#include <memory>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace {

// Fills a row with neutral defaults so that a test names just what it checks. An empty name falls
// back to the file name of the save path, so "/tmp/p/r.bin" shows as "r.bin". State, completed
// bytes and progress are independent here, which allows combinations such as one byte done at 40
// percent. Rows built here share the task key "1"; the tests tell them apart by save path.
MainDownloadsTableRowItems record(const QString& savePath, int state, qint64 completed = 0, int progress = 0,
                                  const QString& type = QStringLiteral("HTTP"), const QString& name = QString())
{
    MainDownloadsTableRowItems row;
    row.state = state;
    row.savePath = savePath;
    row.taskName = name.isEmpty() ? QFileInfo(savePath).fileName() : name;
    row.sizeText = QStringLiteral("1.00 KB");
    row.progress = progress;
    row.completedSize = completed;
    row.downloadRate = row.uploadRate = QStringLiteral("0 B/s");
    row.sources = QStringLiteral("0/0");
    row.taskTypeText = type;
    row.taskKey = QStringLiteral("1");
    row.queuePosition = row.timeLeft = QStringLiteral("-");
    row.timeElapsed = QStringLiteral("0 s");
    row.creationTime = QStringLiteral("now");
    return row;
}

// Icons have no comparison of their own, so they are compared as pixels. Size and pixel format are
// fixed here because images that differ in either do not compare equal.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The expected picture takes the same route through QIcon as the one read from a cell, so scaling
// to 16 by 16 affects both sides alike.
QImage resourceImage(const QString& path)
{
    return iconImage(QIcon(QPixmap(path)));
}

// The progress cell of the row as the table paints it, at a fixed size.
QImage progressCell(MainWindow& window, int row)
{
    QTableWidget* table = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    // filledShare() reads fixed pixel rows (4, 12 and 19) of this 24 pixel high cell. Changing the
    // height here means choosing those rows anew.
    option.rect = QRect(0, 0, 201, 24);
    option.widget = table;
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    // White is the background against which filledShare() finds the ends of the bar, so it has to
    // be laid down before the delegate paints.
    image.fill(Qt::white);
    QPainter painter(&image);
    // The delegate is called directly, without a paint event of the view, so the result does not
    // depend on the row's position, its scrolling or the column's width.
    table->itemDelegateForColumn(ProgressColumn)->paint(&painter, option, table->model()->index(row, ProgressColumn));
    return image;
}

// The share of the bar's groove that is filled, read from the painted cell and rounded to
// 0.05: a column counts when the first or the last pixel line inside the bar (above and below
// its text) has the highlight's hue, as Fusion fills.
double filledShare(MainWindow& window, int row)
{
    const QImage image = progressCell(window, row);
    // The hue comes from the table's own palette, so the measurement holds for whatever highlight
    // colour the platform theme sets.
    const int highlightHue = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")
                                 ->palette()
                                 .color(QPalette::Highlight)
                                 .hsvHue();
    // The saturation test has to go with the hue test: greys and white report a hue of -1, which
    // lies within 20 of a highlight hue such as 10 and would otherwise count as fill.
    const auto isFill = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.hsvSaturation() > 80 && qAbs(c.hsvHue() - highlightHue) < 20;
    };
    int filled = 0;
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        // Pixel row 12 crosses the middle of the cell. Text drawn there does no harm, since what
        // is kept is the outermost painted columns, the two ends of the groove.
        if (image.pixelColor(x, 12) != Qt::white) {
            if (first < 0)
                first = x;
            last = x;
        }
        // The two rows mirror each other, 4 from the top and 4 from the bottom of rows 0 to 23.
        // One match is enough, so a column still counts if something covers the other row.
        if (isFill(x, 4) || isFill(x, 19))
            ++filled;
    }
    // No bar, or one a single pixel wide, gives -1. No real share equals it, so the comparison in
    // the calling test fails instead of passing on a meaningless ratio.
    if (first < 0 || last <= first)
        return -1;
    // With a groove of 200 columns, 83 of them filled, 20 * 83 / 200 is 8.3, which rounds to 8 and
    // gives 0.40. The rounding absorbs frame and edge pixels, and it means that expected values
    // must be multiples of 5 percent, such as the 40 and 70 used below.
    return qRound(20.0 * filled / (last - first + 1)) / 20.0;
}

} // namespace

// The tests share one application window, started once. Each relies on cleanup() for an empty
// table with the filter back on all tasks, which is why several address their first row simply as
// row 0.
class TestTaskRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        // A failed check returns from this function, so the application is not started on a
        // fixture that could not be prepared.
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        m_fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(&m_fixture.window()));
    }

    // Qt Test runs this after each test function and each data row, failed ones included, so rows
    // and filters left by one case do not reach the next.
    void cleanup()
    {
        QTableWidget* table = VorlaTest::child<QTableWidget>(m_fixture.window(), "maindownloads_tableWidget");
        while (table->rowCount() > 0)
            table->removeRow(0);
        // Emptying the table does not undo a filter, so the button is clicked too. Otherwise a
        // filter chosen in filters() would still be in force for a later refresh.
        QTest::mouseClick(VorlaTest::child<QCommandLinkButton>(m_fixture.window(), "alltasks_commandLinkButton"),
                          Qt::LeftButton);
    }

    void progressBarOfNewRows_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<qint64>("completed");
        QTest::addColumn<int>("shown"); // -1: a busy bar
        // The test passes a progress of 40 for each of these rows. A busy bar here therefore comes
        // from the state and the zero bytes, not from the number given; a single byte, or the
        // paused state, is enough to show the 40.
        QTest::newRow("loading, nothing done") << 0 << qint64(0) << -1;
        QTest::newRow("loading, one byte done") << 0 << qint64(1) << 40;
        QTest::newRow("paused, nothing done") << 3 << qint64(0) << 40;
    }

    void progressBarOfNewRows()
    {
        QFETCH(int, state);
        QFETCH(qint64, completed);
        QFETCH(int, shown);
        MainWindow& window = m_fixture.window();
        const int row =
            VorlaTest::inside(window).addMainDownloadsTableRow(record("/tmp/p/a.bin", state, completed, 40));
        QCOMPARE(VorlaTest::inside(window).rowProgress(row), shown);
        // No widget per row: the column's delegate paints the bar.
        QVERIFY(!VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->cellWidget(row, ProgressColumn));
        // A busy bar has no share to measure, so the painting is checked just for rows with a
        // definite progress: 40 must fill 0.40 of the groove.
        if (shown >= 0)
            QCOMPARE(filledShare(window, row), shown / 100.0);
        // The name cell carries the save path as data beside the text it shows. A row can thus be
        // identified by path even when its displayed name is something else.
        QCOMPARE(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")
                     ->item(row, TaskNameColumn)
                     ->data(Qt::UserRole)
                     .toString(),
                 QStringLiteral("/tmp/p/a.bin"));
        QCOMPARE(
            VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->item(row, SizeColumn)->textAlignment(),
            int(Qt::AlignCenter));
    }

    // One row is taken through loading, seeding, queued and completed. The steps build on each
    // other: later checks compare against what earlier updates left in the cells, so their order
    // matters. The column list passed with an update names the cells it may write.
    void refreshes()
    {
        MainWindow& window = m_fixture.window();
        QTableWidget* table = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
        const QString path = QStringLiteral("/tmp/p/r.bin");
        VorlaTest::inside(window).addMainDownloadsTableRow(record(path, StateDownloading, 10, 10));
        QCOMPARE(VorlaTest::inside(window).rowProgress(0), 10);

        // A loading state turns the bar busy and keeps the status text.
        MainDownloadsTableRowItems update = record(path, StateLoading, 50, 50);
        update.downloadRate = QStringLiteral("5.00 KB/s");
        window.updateMainDownloadsTableRow(path, {StatusColumn, ProgressColumn, DownloadRateColumn}, update,
                                           StateLoading);
        // The update carries 50 bytes and 50 percent, yet the bar is busy. This differs from a
        // newly added loading row, which shows its progress as soon as one byte is done.
        QCOMPARE(VorlaTest::inside(window).rowProgress(0), -1);
        QCOMPARE(table->item(0, StatusColumn)->text(), QStringLiteral("Downloading"));
        // The stored state has moved to 0 while the text still reads "Downloading". Code that
        // needs the state has to read this value and not the words.
        QCOMPARE(table->item(0, StatusColumn)->data(Qt::UserRole).toInt(), 0);
        QCOMPARE(table->item(0, DownloadRateColumn)->text(), QStringLiteral("5.00 KB/s"));
        // A centred cell keeps its text itself: the view still hears of each change (and of no
        // repeat), and the text shows centred.
        QList<QTableWidgetItem*> changed;
        // The watch ends here, and with this test wherever it returns.
        auto watch = std::make_unique<QObject>();
        // The watch object is the context of the connection, so destroying it disconnects the
        // lambda. It is declared after the list the lambda writes to and is therefore destroyed
        // first on an early return, leaving no connection to a dead list.
        QObject::connect(table, &QTableWidget::itemChanged, watch.get(),
                         [&changed](QTableWidgetItem* item) { changed << item; });
        update.downloadRate = QStringLiteral("6.00 KB/s");
        // The first pass changes 5.00 to 6.00 KB/s and the second writes the same text again, so
        // exactly one notification is expected.
        for (int repeat = 0; repeat < 2; ++repeat)
            window.updateMainDownloadsTableRow(path, {DownloadRateColumn}, update, StateLoading);
        QCOMPARE(changed, QList<QTableWidgetItem*>{table->item(0, DownloadRateColumn)});
        // Text and alignment are read through the model, which is where the view gets them, and
        // not from the item alone.
        QCOMPARE(table->model()->index(0, DownloadRateColumn).data().toString(), QStringLiteral("6.00 KB/s"));
        QCOMPARE(table->model()->index(0, DownloadRateColumn).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        watch.reset();

        // Name, type and creation time all differ from what the row holds, so an unwanted write to
        // any of those cells would be visible.
        update = record(path, StateSeeding, 50, 70, QStringLiteral("X"), QStringLiteral("renamed"));
        update.creationTime = QStringLiteral("later");
        // Only the name, type or creation time listed: nothing changes.
        window.updateMainDownloadsTableRow(path, {TaskNameColumn, TypeColumn, CreationTimeColumn}, update,
                                           StateSeeding);
        QCOMPARE(table->item(0, TaskNameColumn)->text(), QStringLiteral("r.bin"));
        QCOMPARE(table->item(0, TypeColumn)->text(), QStringLiteral("HTTP"));
        QCOMPARE(table->item(0, CreationTimeColumn)->text(), QStringLiteral("now"));
        // The update holds a progress of 70, but the progress column was not listed, so the bar
        // stays busy from the loading step.
        QCOMPARE(VorlaTest::inside(window).rowProgress(0), -1);

        window.updateMainDownloadsTableRow(path, {StatusColumn, ProgressColumn}, update, StateSeeding);
        QCOMPARE(table->item(0, StatusColumn)->text(), QStringLiteral("Seeding"));
        QCOMPARE(iconImage(table->item(0, StatusColumn)->icon()), resourceImage(":/icons/upload.png"));
        QCOMPARE(VorlaTest::inside(window).rowProgress(0), 70);
        // 70 percent fills 14 of the 20 steps that filledShare() distinguishes.
        QCOMPARE(filledShare(window, 0), 0.70);
        // A path without a row changes nothing.
        window.updateMainDownloadsTableRow("/tmp/p/none", {StatusColumn}, update, StateSeeding);
        window.setCompletedDownloadTaskMainDownloadsTableRow("/tmp/p/none", QStringLiteral("1 s"));

        // A download the session's queue holds back says so, with the queue's icon; the cell
        // keeps the task's state, which commands and filters go by.
        MainDownloadsTableRowItems waiting = record(path, StateDownloading, 50, 70);
        waiting.queued = true;
        window.updateMainDownloadsTableRow(path, {StatusColumn}, waiting, StateDownloading);
        QCOMPARE(table->item(0, StatusColumn)->text(), QStringLiteral("Queued"));
        QCOMPARE(iconImage(table->item(0, StatusColumn)->icon()), resourceImage(":/icons/queue.png"));
        QCOMPARE(table->item(0, StatusColumn)->data(Qt::UserRole).toInt(), int(StateDownloading));
        waiting.queued = false;
        // The state is the same as in the previous update and just the queued flag differs. An
        // update that compared states alone would leave "Queued" standing.
        window.updateMainDownloadsTableRow(path, {StatusColumn}, waiting, StateDownloading);
        QCOMPARE(table->item(0, StatusColumn)->text(), QStringLiteral("Downloading"));

        update.timeElapsed = QStringLiteral("5m 1s");
        window.updateMainDownloadsTableRow(path, {TimeElapsedColumn}, update, StateSeeding);
        // Completion is a separate call that takes the elapsed time and sets the remaining cells
        // itself: the bar goes from 70 to 100 without a progress value being passed.
        window.setCompletedDownloadTaskMainDownloadsTableRow(path, update.timeElapsed);
        QCOMPARE(table->item(0, StatusColumn)->text(), QStringLiteral("Completed"));
        QCOMPARE(table->item(0, StatusColumn)->data(Qt::UserRole).toInt(), 6);
        QCOMPARE(VorlaTest::inside(window).rowProgress(0), 100);
        QCOMPARE(table->item(0, TimeLeftColumn)->text(), QStringLiteral("0 s"));
        QCOMPARE(table->item(0, TimeElapsedColumn)->text(), QStringLiteral("5m 1s"));
        // The cell last held 6.00 KB/s, so this shows that completion resets the rate. Sources and
        // queue position still have their starting values, which completion must keep or set
        // again.
        QCOMPARE(table->item(0, DownloadRateColumn)->text(), QStringLiteral("0 B/s"));
        QCOMPARE(table->item(0, SourcesColumn)->text(), QStringLiteral("0/0"));
        QCOMPARE(table->item(0, QueueColumn)->text(), QStringLiteral("-"));
    }

    void rowsFollowRemovals()
    {
        MainWindow& window = m_fixture.window();
        for (const char* name : {"/tmp/p/1", "/tmp/p/2", "/tmp/p/3"})
            VorlaTest::inside(window).addMainDownloadsTableRow(record(QString::fromLatin1(name), StateStopped));
        VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->removeRow(0);
        QCOMPARE(VorlaTest::inside(window).rowOfSavePath("/tmp/p/1"), -1);
        // Removing the first row moves this one from index 2 to 1. A row number kept from before a
        // removal is stale, so rows have to be looked up by path again.
        QCOMPARE(VorlaTest::inside(window).rowOfSavePath("/tmp/p/3"), 1);
        // Once its row is gone, a path no longer counts as a duplicate and can be added again.
        QVERIFY(!VorlaTest::inside(window).containsDuplicateRow("/tmp/p/1"));
        QVERIFY(VorlaTest::inside(window).containsDuplicateRow("/tmp/p/2"));
        // After the removal, row 0 is the one for "/tmp/p/2".
        VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->setRowHidden(0, true);
        QVERIFY(VorlaTest::inside(window).containsDuplicateRow("/tmp/p/2")); // hidden rows count
    }

    void filters()
    {
        MainWindow& window = m_fixture.window();
        QTableWidget* table = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
        // The position in this array is also the row index, so the expected lists below read as
        // states: 0 downloading, 1 completed, 2 seeding, 3 file missing. The last matches none of
        // the three narrower filters.
        const int states[] = {StateDownloading, StateCompleted, StateSeeding, StateFileMissing};
        for (int i = 0; i < 4; ++i)
            VorlaTest::inside(window).addMainDownloadsTableRow(record(QStringLiteral("/tmp/f/%1").arg(i), states[i]));
        // Filters hide rows without removing them, so indices stay the same from one filter to the
        // next and the lists can be compared directly.
        const auto visibleRows = [table] {
            QList<int> rows;
            for (int row = 0; row < table->rowCount(); ++row) {
                if (!table->isRowHidden(row))
                    rows << row;
            }
            return rows;
        };
        QTest::mouseClick(VorlaTest::child<QCommandLinkButton>(window, "downloading_commandLinkButton"),
                          Qt::LeftButton);
        QCOMPARE(visibleRows(), QList<int>{0});
        QVERIFY(VorlaTest::child<QCommandLinkButton>(window, "downloading_commandLinkButton")->isChecked());
        // Choosing a filter must also leave the page with the task table in front.
        QCOMPARE(VorlaTest::child<QStackedWidget>(window, "top_stackedWidget")->currentWidget(),
                 VorlaTest::child<QWidget>(window, "maindownloads_stackedPage"));
        // A new row stays visible until the filter is applied again.
        VorlaTest::inside(window).addMainDownloadsTableRow(record("/tmp/f/new", StateLoading));
        QCOMPARE(visibleRows(), (QList<int>{0, 4}));
        // Refreshing applies the chosen filter again and keeps its button checked. The new row 4
        // disappears because a loading task does not count as downloading for this filter.
        window.refreshMainDownloadsListings();
        QCOMPARE(visibleRows(), QList<int>{0});
        QVERIFY(VorlaTest::child<QCommandLinkButton>(window, "downloading_commandLinkButton")->isChecked());

        QTest::mouseClick(VorlaTest::child<QCommandLinkButton>(window, "completed_commandLinkButton"), Qt::LeftButton);
        QCOMPARE(visibleRows(), QList<int>{1});
        QTest::mouseClick(VorlaTest::child<QCommandLinkButton>(window, "sharingseeding_commandLinkButton"),
                          Qt::LeftButton);
        QCOMPARE(visibleRows(), QList<int>{2});
        QVERIFY(VorlaTest::child<QCommandLinkButton>(window, "sharingseeding_commandLinkButton")->isChecked());
        // The filter buttons exclude one another: checking one has to release the one chosen
        // before.
        QVERIFY(!VorlaTest::child<QCommandLinkButton>(window, "downloading_commandLinkButton")->isChecked());
        QTest::mouseClick(VorlaTest::child<QCommandLinkButton>(window, "alltasks_commandLinkButton"), Qt::LeftButton);
        QCOMPARE(visibleRows(), (QList<int>{0, 1, 2, 3, 4}));
    }

    void namesAndIcons_data()
    {
        QTest::addColumn<QString>("savePath");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("icon");
        // With nothing on disk to inspect, the name decides the icon for a BT task: "x" is shown
        // as a folder, "x.iso" as a file.
        QTest::newRow("BT, no such path, no extension") << "/tmp/none/x" << "BT" << "x" << ":/icons/folder_files.png";
        QTest::newRow("BT, no such path, extension") << "/tmp/none/x" << "BT" << "x.iso" << ":/icons/mime_file.png";
        // The placeholder is swapped for a real directory inside the test, since a temporary
        // directory made here would be gone before the test ran.
        QTest::newRow("BT folder") << "%dir" << "BT" << "d" << ":/icons/folder_files.png";
        QTest::newRow("HTTP bin") << "/tmp/none/a.bin" << "HTTP" << "a.bin" << ":/icons/mime_exe.png";
        // The extension is matched by case: "bin" gets the program icon, while "BIN" falls back to
        // the general file icon.
        QTest::newRow("HTTP BIN") << "/tmp/none/a.BIN" << "HTTP" << "a.BIN" << ":/icons/mime_file.png";
        // Names holding markup or an ampersand must appear literally in the cell as well as in the
        // tool tip.
        QTest::newRow("markup") << "/tmp/none/m" << "BT" << "<b>x</b>" << ":/icons/folder_files.png";
        QTest::newRow("ampersand") << "/tmp/none/m2" << "BT" << "a & b" << ":/icons/folder_files.png";
    }

    void namesAndIcons()
    {
        QFETCH(QString, savePath);
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, icon);
        // The directory is deleted when this object goes out of scope, so it has to outlive the
        // adding of the row, which may look at the path to choose the icon.
        QTemporaryDir dir;
        if (savePath == QLatin1String("%dir"))
            savePath = dir.path();
        MainWindow& window = m_fixture.window();
        const int row =
            VorlaTest::inside(window).addMainDownloadsTableRow(record(savePath, StateStopped, 0, 0, type, name));
        QTableWidgetItem* item =
            VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->item(row, TaskNameColumn);
        QCOMPARE(item->text(), name);
        QCOMPARE(iconImage(item->icon()), resourceImage(icon));
        // The tool tip is rendered as rich text by the toolkit: it must read as the name.
        QTextDocument tip;
        // Parsing the tool tip as HTML undoes its escaping. A name with bold tags left unescaped
        // would come back as a bare "x" and fail the comparison.
        tip.setHtml(item->toolTip());
        QCOMPARE(tip.toPlainText(), name);
        QCOMPARE(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->item(row, StatusColumn)->text(),
                 QStringLiteral("Stopped"));
    }

    // A row that fails names its reason in the status cell's tool tip. A path the reason names
    // reads left to right there, its "/" first and whole, in Arabic; in German the tool tip
    // reads the reason itself. The reason stays in the words it was made in: in the language in
    // force, in another one the user has switched from since (the tool tip follows the switch),
    // or kept without its path by an earlier version, which is then found in the words.
    void failedRowsToolTipReadsItsPathLeftToRight_data()
    {
        QTest::addColumn<QString>("madeIn"); // the language action in force as the task fails
        QTest::addColumn<QString>("shownIn"); // the one in force as the tool tip is read
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("path");
        // The space matters: a path must be treated as one piece and not cut at the first blank.
        const QString plain = QStringLiteral("/tmp/vorla downloads/f.bin");
        // This folder name holds a colon followed by a space, the same characters that can
        // separate a path from the words around it, so a search for the path must not stop there.
        const QString colon = QStringLiteral("/tmp/at 12: noon/f.bin");
        QTest::newRow("Arabic, cannot write") << "actionArabic" << "actionArabic" << "write" << plain;
        QTest::newRow("Arabic, another file in its place") << "actionArabic" << "actionArabic" << "replaced" << plain;
        QTest::newRow("Arabic, the file holds other bytes") << "actionArabic" << "actionArabic" << "size" << plain;
        QTest::newRow("German, cannot write") << "actionGerman" << "actionGerman" << "write" << plain;
        QTest::newRow("German, another file in its place") << "actionGerman" << "actionGerman" << "replaced" << plain;
        QTest::newRow("Arabic, cannot write into a folder holding \": \"")
            << "actionArabic" << "actionArabic" << "write" << colon;
        QTest::newRow("made in German, then Arabic") << "actionGerman" << "actionArabic" << "write" << colon;
        QTest::newRow("made in Arabic, then German") << "actionArabic" << "actionGerman" << "replaced" << plain;
        QTest::newRow("made in German, then Arabic: data another task uses")
            << "actionGerman" << "actionArabic" << "another task" << plain;
        QTest::newRow("Arabic, kept without its path") << "actionArabic" << "actionArabic" << "no path" << plain;
    }

    void failedRowsToolTipReadsItsPathLeftToRight()
    {
        QFETCH(QString, madeIn);
        QFETCH(QString, shownIn);
        QFETCH(QString, kind);
        QFETCH(QString, path);
        MainWindow& window = m_fixture.window();
        // The guard restores English on every way out, including a failed check. Other tests
        // compare English texts such as "Stopped" and would fail in a language left over from
        // here.
        const auto english = qScopeGuard([&window] {
            VorlaTest::child<QAction>(window, "actionEnglish")->trigger();
            QCoreApplication::sendPostedEvents();
        });
        const auto choose = [&window](const QString& action) {
            VorlaTest::child<QAction>(window, qPrintable(action))->trigger();
            // Qt posts the language change to top-level windows, so pending events are delivered
            // before the menu is read.
            QCoreApplication::sendPostedEvents();
            QTRY_COMPARE(VorlaTest::child<QMenu>(window, "menuTasks")->title(),
                         QCoreApplication::translate("MainWindow", "&Tasks"));
            // If no translation were loaded, both sides of the comparison above would be the
            // English title and match. This check rules that out, so a missing language cannot
            // pass unnoticed.
            QVERIFY(VorlaTest::child<QMenu>(window, "menuTasks")->title() != QLatin1String("&Tasks"));
        };
        choose(madeIn);
        // A failed check inside the lambda returns from the lambda alone, so the test has to ask
        // for the failure and stop by itself.
        if (QTest::currentTestFailed())
            return;

        // The reason is built after the first language is chosen, because its words are made at
        // that moment. The last branch serves both "size" and "no path", with 10 and 20 as the two
        // differing sizes.
        ApFailure reason = kind == QLatin1String("write")
                               ? ApFailureReason::fileError(path, QStringLiteral("Read-only file system"))
                           : kind == QLatin1String("replaced")     ? ApFailureReason::notTheTasksFile(path)
                           : kind == QLatin1String("another task") ? ApFailureReason::usedByAnotherTask(path)
                                                                   : ApFailureReason::fileNotAsWritten(path, 10, 20);
        // Clearing the field leaves the reason's words untouched, so the path can then be found
        // just in the text.
        if (kind == QLatin1String("no path"))
            reason.path.clear();
        VorlaTest::inside(window).addMainDownloadsTableRow(record(path, StateDownloading, 10, 10));
        MainDownloadsTableRowItems failed = record(path, StateFailed, 10, 10);
        failed.failureReason = reason;
        window.updateMainDownloadsTableRow(path, {StatusColumn}, failed, StateFailed);
        // The switch comes after the row has failed, so the tool tip has to be brought up to date
        // by the language change itself; no further row update is made.
        if (shownIn != madeIn)
            choose(shownIn);
        if (QTest::currentTestFailed())
            return;

        QTableWidgetItem* status =
            VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->item(0, StatusColumn);
        QTextDocument tip;
        tip.setHtml(status->toolTip());
        const QString shown = tip.toPlainText();
        // An empty result means the line reads correctly; otherwise it is the message to report.
        // The path is passed on its own because the reason may have lost it, and the layout
        // direction is read now, after the final switch.
        const QString fault =
            VorlaTest::failureLineFault(shown, reason, path, QApplication::layoutDirection(), QToolTip::font());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

private:
    // Held by value, so the application and its window last as long as the test object and are
    // shared by its tests.
    VorlaAppFixture m_fixture;
};

// The class uses Q_OBJECT inside a source file, so its generated moc code has to be included after
// the class definition, as done below.
VORLA_APP_TEST_MAIN(TestTaskRows)
#include "test_task_rows.moc"
