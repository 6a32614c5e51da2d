// The main window in each language of the Languages menu, with a running HTTP download and a
// running torrent from local peers: the side panel, the task table and the detail panes'
// tables (connections, torrent files, peers) show their texts whole. In Arabic, sizes,
// rates and paths read left to right, the bars' percentages read over both parts of a bar
// filled from the right, and the settings pages' titles stand on the dark end of their bands.
#include "texts_fixture.h"

#include "core/ap_local_server_name.h"
#include "core/gui/ap_left_to_right.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_downloader.h"
#include "engine/ap_vrl_manager.h"
#include "support/bt_test_peer.h"
#include "support/find_child.h"
#include "support/http_test_server.h"
#include "support/main_window_test_access.h"

#include <QDir>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QLocalSocket>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>

#include <libtorrent/ip_filter.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/settings_pack.hpp>
#include <libtorrent/torrent_info.hpp>

using namespace TextsTest;
using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace {

// The widths of the words drawn in `image`, left to right: runs of columns with ink, apart
// by at least three columns without (a space; letters stand closer). Where the background
// is the colour of the top left corner.
QVector<int> wordWidths(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int background = qGray(argb.pixel(0, 0));
    QVector<int> words;
    int start = -1;
    int blank = 0;
    for (int x = 0; x < argb.width(); ++x) {
        bool inked = false;
        for (int y = 0; y < argb.height() && !inked; ++y)
            inked = qAbs(qGray(argb.pixel(x, y)) - background) > 60;
        if (inked) {
            if (start < 0)
                start = x;
            else if (blank >= 3) {
                words << x - blank - start;
                start = x;
            }
            blank = 0;
        } else if (start >= 0) {
            ++blank;
        }
    }
    if (start >= 0)
        words << argb.width() - blank - start;
    return words;
}

// Whether two drawings show words of the same widths in the same order, within a pixel or
// two of antialiasing.
bool sameWords(const QVector<int>& drawn, const QVector<int>& expected)
{
    if (drawn.size() != expected.size() || drawn.size() < 2)
        return false;
    for (int i = 0; i < drawn.size(); ++i) {
        if (qAbs(drawn[i] - expected[i]) > 2)
            return false;
    }
    return true;
}

QString described(const QVector<int>& words)
{
    QStringList widths;
    for (int width : words)
        widths << QString::number(width);
    return widths.join(QLatin1Char(' '));
}

QVector<int> cellWords(QTableWidget* table, int row, int column)
{
    table->scrollToItem(table->item(row, column));
    const QRect cell = table->visualItemRect(table->item(row, column));
    return wordWidths(table->viewport()->grab(cell).toImage());
}

// The columns of `area` in `image` where a pixel of rows [top, bottom] stands off the colour
// the same column has in row `plainRow`, where no text is drawn: the text's ink over a
// background that changes along the row (a bar's filled and empty parts).
QVector<int> inkedColumns(const QImage& image, int left, int right, int top, int bottom, int plainRow)
{
    QVector<int> columns;
    for (int x = qMax(0, left); x <= right && x < image.width(); ++x) {
        const int plain = qGray(image.pixel(x, plainRow));
        for (int y = top; y <= bottom; ++y) {
            if (qAbs(qGray(image.pixel(x, y)) - plain) > 60) {
                columns << x;
                break;
            }
        }
    }
    return columns;
}

// What keeps the figure `text`, drawn centred on the bar `bar` of `drawn`, from reading
// whole; empty when nothing does. Its inked columns are counted against those of the same
// text drawn black on white in `font`, and where the bar's edge between its filled part and
// the rest runs through the text, both sides must show ink.
QString barTextFault(const QImage& drawn, const QRect& bar, const QString& text, const QFont& font, int percent,
                     bool rightToLeft)
{
    const QImage image = drawn.convertToFormat(QImage::Format_RGB32);
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    QImage plain(advance + 8, bar.height(), QImage::Format_RGB32);
    plain.fill(Qt::white);
    {
        QPainter painter(&plain);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(plain.rect(), Qt::AlignCenter, text);
    }
    const int expected = inkedColumns(plain, 0, plain.width() - 1, 0, plain.height() - 1, 0).size();
    const int middle = bar.left() + bar.width() / 2;
    const QVector<int> inked = inkedColumns(image, middle - advance / 2 - 4, middle + advance / 2 + 4, bar.top() + 4,
                                            bar.bottom() - 3, bar.top() + 2);
    const QString drawnAs = QStringLiteral("\"%1\" at %2%: %3 columns of ink where a plain drawing has %4")
                                .arg(text)
                                .arg(percent)
                                .arg(inked.size())
                                .arg(expected);
    if (expected < 10 || inked.size() < expected - 3)
        return drawnAs;
    const int filled = percent * bar.width() / 100;
    const int edge = rightToLeft ? bar.right() + 1 - filled : bar.left() + filled;
    if (edge > middle - advance / 2 + 3 && edge < middle + advance / 2 - 3) {
        const auto onLeft = std::count_if(inked.begin(), inked.end(), [edge](int x) { return x < edge; });
        if (onLeft == 0 || onLeft == inked.size())
            return drawnAs + QStringLiteral(", all on one side of the bar's edge");
    }
    return QString();
}

// Whether the first 40 columns of text drawn in `area` of each image read the same: a path
// drawn left to right begins with its "/" in both, where a right-to-left drawing begins
// with the first folder's name. Each image is read from its first column of ink, so fields
// of different widths compare.
QString leadingInkDiffers(const QImage& first, const QImage& second)
{
    const auto profile = [](const QImage& drawn) {
        const QImage image = drawn.convertToFormat(QImage::Format_RGB32);
        const int background = qGray(image.pixel(image.width() / 2, 2));
        QVector<bool> columns;
        for (int x = 3; x < image.width() - 3; ++x) {
            bool inked = false;
            for (int y = 4; y < image.height() - 4 && !inked; ++y)
                inked = qAbs(qGray(image.pixel(x, y)) - background) > 100;
            if (inked || !columns.isEmpty())
                columns << inked;
            if (columns.size() == 40)
                break;
        }
        return columns;
    };
    const QVector<bool> a = profile(first);
    const QVector<bool> b = profile(second);
    int differing = qAbs(a.size() - b.size());
    for (int i = 0; i < qMin(a.size(), b.size()); ++i)
        differing += a[i] != b[i] ? 1 : 0;
    if (a.size() < 20 || differing > 3)
        return QStringLiteral("%1 of %2 leading columns differ").arg(differing).arg(a.size());
    return QString();
}

} // namespace

class TestWindowInEveryLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        const QString downloads = m_dir.filePath(QStringLiteral("downloads"));
        QVERIFY(QDir().mkpath(downloads));
        VorlaAppFixture::storeQuietWindowSettings(downloads);
        m_fixture.start();
        MainWindow& window = m_fixture.window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(m_fixture.awaitStartupPages());

        m_samplePath = m_dir.filePath(QStringLiteral("payload.bin"));
        addDownloadingRow(window, m_samplePath);
        startHttpDownload();
        startTorrent();
    }

    void cleanupTestCase()
    {
        m_fixture.stop();
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void textsShownWhole_data()
    {
        QTest::addColumn<QString>("action");
        for (QAction* action : VorlaTest::child<QMenu>(m_fixture.window(), "menuLanguages")->actions()) {
            if (!action->objectName().isEmpty())
                QTest::newRow(qPrintable(action->objectName())) << action->objectName();
        }
    }

    void textsShownWhole()
    {
        QFETCH(QString, action);
        MainWindow& window = m_fixture.window();
        switchTo(action);

        QStringList faults = sidePanelItemFaults(window);
        faults << settledFaults([&] {
            return TextFit::clipped(VorlaTest::child<QDockWidget>(window, "main_dockWidget"))
                   + taskTableFaults(window, m_samplePath);
        });
        faults << httpPaneFaults();
        faults << filesPageFaults();
        faults << peersPageFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(action + QStringLiteral(":\n  ") + joined(faults)));
    }

    // Sizes, rates, times and dates draw the same words in the same order as in English: the
    // task table's sample row, the torrent's files, the download's connections and the file
    // table of the new-task dialog.
    void figuresReadLeftToRightInArabic()
    {
        MainWindow& window = m_fixture.window();
        switchTo(QStringLiteral("actionEnglish"));
        const QList<Figure> english = figures();
        QVERIFY(english.size() >= 7);

        switchTo(QStringLiteral("actionArabic"));
        QVERIFY(window.isRightToLeft());
        const QList<Figure> arabic = figures();
        QCOMPARE(arabic.size(), english.size());
        for (int i = 0; i < arabic.size(); ++i) {
            QCOMPARE(arabic[i].text, english[i].text);
            QVERIFY2(sameWords(arabic[i].words, english[i].words),
                     qPrintable(arabic[i].text + QStringLiteral(": words of ") + described(arabic[i].words)
                                + QStringLiteral(" px, in English ") + described(english[i].words)));
        }
        // A figure's cell keeps its data: only its drawing is a left-to-right run.
        const int row = VorlaTest::inside(window).rowOfSavePath(m_samplePath);
        QCOMPARE(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->item(row, SizeColumn)->text(),
                 QStringLiteral("1023.99 MB"));
    }

    // A bar's percentage reads whole over its filled part and over the rest, in both
    // directions (Arabic fills from the right): on the task table's rows and on the bars of
    // the torrent's files.
    void progressFiguresReadOverBothParts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("percent");
        for (const char* action : {"actionEnglish", "actionArabic"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, over the empty part").arg(action))) << action << 20;
            QTest::newRow(qPrintable(QStringLiteral("%1, across the edge").arg(action))) << action << 46;
            QTest::newRow(qPrintable(QStringLiteral("%1, over the filled part").arg(action))) << action << 80;
        }
    }

    void progressFiguresReadOverBothParts()
    {
        QFETCH(QString, action);
        QFETCH(int, percent);
        MainWindow& window = m_fixture.window();
        switchTo(action);
        const bool rightToLeft = window.isRightToLeft();
        const QString text = QStringLiteral("%1%").arg(percent);
        QStringList faults;

        QTableWidget* tasks = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
        const QString path = m_dir.filePath(QStringLiteral("at-%1-percent.bin").arg(percent));
        if (VorlaTest::inside(window).rowOfSavePath(path) < 0)
            addDownloadingRow(window, path, percent);
        tasks->clearSelection();
        const QModelIndex cell = tasks->model()->index(VorlaTest::inside(window).rowOfSavePath(path), ProgressColumn);
        tasks->scrollTo(cell);
        const QRect rect = tasks->visualRect(cell);
        const int height = qMin(18, rect.height());
        const QString rowFault = barTextFault(tasks->viewport()->grab(rect).toImage(),
                                              QRect(0, (rect.height() - height) / 2, rect.width(), height), text,
                                              tasks->font(), percent, rightToLeft);
        if (!rowFault.isEmpty())
            faults << QStringLiteral("task table: ") + rowFault;

        showTorrentPane();
        QTableWidget* files = VorlaTest::child<QTableWidget>(window, "taskinfo_bt_files_tableWidget");
        auto* bar = files->rowCount() > 0 ? qobject_cast<QProgressBar*>(files->cellWidget(0, 3)) : nullptr;
        QVERIFY2(bar, "no bar on the files page");
        // The file's bar as it shows that figure.
        bar->setValue(percent);
        const QString fileFault = barTextFault(bar->grab().toImage(), bar->rect(), text, bar->font(), percent,
                                               bar->isRightToLeft());
        if (!fileFault.isEmpty())
            faults << QStringLiteral("files page: ") + fileFault;
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
    }

    // Paths read left to right in Arabic as in English: the save-path fields of the new-task
    // dialog and of the settings, and the save paths the detail panes show.
    void pathsReadLeftToRightInArabic()
    {
        MainWindow& window = m_fixture.window();
        const QString typed = QStringLiteral("/srv/shared/downloads/");
        // A label's drawing once the layout has given it the room its new text asks for.
        const auto settled = [](QLabel* label) {
            VorlaTest::waitUntil([label] { return label->width() >= qMin(label->sizeHint().width(), label->maximumWidth()); },
                                 VorlaTest::scaledMs(3000));
            return label->grab().toImage();
        };
        const auto drawings = [&] {
            QList<QPair<QString, QImage>> found;
            withTorrentPage(m_fixture, m_dir.path(), [&](QWidget* dialog) {
                auto* folder = dialog->findChild<QComboBox*>(QStringLiteral("bttask_savepath_comboBox"));
                found << qMakePair(folder->objectName(), folder->grab().toImage());
            });
            bool shown = false;
            m_fixture.onModal = [&](QWidget* modal) {
                if (shown || !modal->inherits("ApNewTaskDialog"))
                    return;
                shown = true;
                auto* folder = modal->findChild<QComboBox*>(QStringLiteral("httpftptask_saveto_comboBox"));
                found << qMakePair(folder->objectName(), folder->grab().toImage());
                QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            };
            VorlaTest::inside(window).newTaskDialog().showTaskDialog(HttpFtpTask, QString());
            m_fixture.onModal = nullptr;
            QDialog& settings = VorlaTest::inside(window).configDialog();
            settings.show();
            if (!QTest::qWaitForWindowExposed(&settings))
                return found; // fewer drawings: the comparison below fails
            auto* field = settings.findChild<QLineEdit*>(QStringLiteral("general_downloadedto_lineEdit"));
            const QString kept = field->text();
            field->selectAll();
            QTest::keyClicks(field, typed);
            field->setCursorPosition(0);
            found << qMakePair(field->objectName(), field->grab().toImage());
            field->setText(kept);
            settings.hide();

            showTorrentPane();
            QLabel* label = VorlaTest::child<QLabel>(window, "taskinfo_bt_savepath_label");
            found << qMakePair(label->objectName(), settled(label));

            showHttpPane();
            label = VorlaTest::child<QLabel>(window, "taskinfo_httpftp_savepath_label");
            found << qMakePair(label->objectName(), settled(label));
            return found;
        };
        switchTo(QStringLiteral("actionEnglish"));
        const QList<QPair<QString, QImage>> english = drawings();
        switchTo(QStringLiteral("actionArabic"));
        const QList<QPair<QString, QImage>> arabic = drawings();
        QCOMPARE(arabic.size(), english.size());
        QStringList faults;
        for (int i = 0; i < arabic.size(); ++i) {
            const QString fault = leadingInkDiffers(english[i].second, arabic[i].second);
            if (!fault.isEmpty())
                faults << arabic[i].first + QStringLiteral(": ") + fault;
        }
        switchTo(QStringLiteral("actionEnglish"));
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
    }

    void settingsTitlesStandOnTheDarkEnd_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("English") << "actionEnglish";
        QTest::newRow("Arabic") << "actionArabic";
        QTest::newRow("English again") << "actionEnglish";
    }

    void settingsTitlesStandOnTheDarkEnd()
    {
        QFETCH(QString, action);
        switchTo(action);
        QDialog& dialog = VorlaTest::inside(m_fixture.window()).configDialog();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* pages = dialog.findChild<QStackedWidget*>(QStringLiteral("config_stackedWidget"));
        QStringList faults;
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QCoreApplication::processEvents();
            // The band is the page's shaded strip; its label, the white title.
            QWidget* band = nullptr;
            for (QWidget* child : pages->currentWidget()->findChildren<QWidget*>()) {
                if (child->styleSheet().contains(QLatin1String("qlineargradient")))
                    band = child;
            }
            QLabel* title = band ? band->findChild<QLabel*>() : nullptr;
            if (!title) {
                faults << QStringLiteral("page %1 has no title band").arg(page);
                continue;
            }
            // Where the title's text begins, and the band's other end.
            const QRect label = title->geometry();
            const bool rightToLeft = title->isRightToLeft();
            const QImage image = band->grab().toImage();
            const int behindTitle = qGray(image.pixel(rightToLeft ? label.right() - 2 : label.left() + 2, label.top()));
            const int farShade = qGray(image.pixel(rightToLeft ? 2 : band->width() - 3, band->height() / 2));
            if (behindTitle > 128 || farShade < 200)
                faults << QStringLiteral("\"%1\": %2 behind the title, %3 at the far end")
                              .arg(title->text())
                              .arg(behindTitle)
                              .arg(farShade);
        }
        dialog.hide();
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
    }

private:
    struct Figure
    {
        QString text;
        QVector<int> words;
    };

    static Figure figureIn(QTableWidget* table, int row, int column)
    {
        return {ApLeftToRight::plain(table->item(row, column)->text()), cellWords(table, row, column)};
    }

    // The figures that do not change while the test runs, each with the words it draws.
    QList<Figure> figures()
    {
        MainWindow& window = m_fixture.window();
        QList<Figure> found;
        QTableWidget* tasks = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
        const int row = VorlaTest::inside(window).rowOfSavePath(m_samplePath);
        for (int column : {SizeColumn, DownloadRateColumn, TimeLeftColumn, CreationTimeColumn})
            found << figureIn(tasks, row, column);

        showTorrentPane();
        if (VorlaTest::child<QTableWidget>(window, "taskinfo_bt_files_tableWidget")->rowCount() > 0)
            found << figureIn(VorlaTest::child<QTableWidget>(window, "taskinfo_bt_files_tableWidget"), 0, 2);

        showHttpPane();
        if (VorlaTest::child<QTableWidget>(window, "taskinfo_httpftp_connections_tableWidget")->rowCount() > 0)
            found << figureIn(VorlaTest::child<QTableWidget>(window, "taskinfo_httpftp_connections_tableWidget"), 0, 1);

        withTorrentPage(m_fixture, m_dir.path(), [&](QWidget* dialog) {
            auto* files = dialog->findChild<QTableWidget*>(QStringLiteral("bttask_files_tableWidget"));
            found << figureIn(files, 0, 2);
        });
        return found;
    }

    void switchTo(const QString& action)
    {
        MainWindow& window = m_fixture.window();
        window.findChild<QAction*>(action)->trigger();
        QCoreApplication::sendPostedEvents();
        QTRY_COMPARE(VorlaTest::child<QMenu>(window, "menuTasks")->title(),
                     QCoreApplication::translate("MainWindow", "&Tasks"));
        QTRY_COMPARE(window.isRightToLeft(), action == QLatin1String("actionArabic"));
    }

    // A download from the local server that runs, slowly, over several connections.
    void startHttpDownload()
    {
        MainWindow& window = m_fixture.window();
        QVERIFY(m_http.start());
        VorlaTest::HttpFileOptions options;
        options.bytesPerSecond = 100 * 1024; // per connection
        m_http.addFile(QStringLiteral("/a-download-with-a-long-name.dat"), 300 * 1024 * 1024LL, options);
        QTableWidget* tasks = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
        const int rows = tasks->rowCount();
        window.downloadHttpFtpTaskSilent(m_http.url(QStringLiteral("/a-download-with-a-long-name.dat")), QString(),
                                         ConvertType(0));
        QTRY_COMPARE(tasks->rowCount(), rows + 1);
        m_httpPath = tasks->item(rows, TaskNameColumn)->data(Qt::UserRole).toString();
        m_httpKey = tasks->item(rows, TypeColumn)->data(Qt::UserRole).toString();
        QTRY_VERIFY([&] {
            ApVrlDownloadTaskThread* thread = window.manager->taskRegistry.value(m_httpPath);
            m_httpTask = thread ? &thread->task : nullptr;
            if (!m_httpTask || !m_httpTask->splitStarted)
                return false;
            int ready = 0;
            for (ApVrlHttpFtpDownloader* connection : m_httpTask->connections.snapshot())
                ready += connection->pieceMapReady ? 1 : 0;
            return ready >= 2;
        }());
    }

    // A torrent from a slow local seeder, handed over as a browser would hand a magnet link.
    void startTorrent()
    {
        MainWindow& window = m_fixture.window();
        const QList<BtTestPeer::File> files{
            {QStringLiteral("Ein ziemlich langer Name einer Datei der Sammlung.bin"), 4 * 1024 * 1024},
            {QStringLiteral("b.bin"), 4 * 1024 * 1024}};
        QVERIFY(m_peer.seed(m_dir.filePath(QStringLiteral("seeder")), QStringLiteral("collection"), files));
        QVERIFY(m_peer.waitUntilSeeding(20000));
        lt::settings_pack slow;
        slow.set_int(lt::settings_pack::upload_rate_limit, 8 * 1024);
        m_peer.session().apply_settings(slow);
        // Local peers are not rate limited unless they are put in the global class.
        lt::ip_filter everyone;
        everyone.add_rule(lt::make_address("0.0.0.0"), lt::make_address("255.255.255.255"),
                          1u << static_cast<std::uint32_t>(lt::session::global_peer_class_id));
        m_peer.session().set_peer_class_filter(everyone);

        QTableWidget* tasks = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
        const int rows = tasks->rowCount();
        QLocalSocket socket;
        socket.connectToServer(ApUtilities::localServerName(QStringLiteral("vorla")));
        QVERIFY(socket.waitForConnected(VorlaTest::scaledMs(3000)));
        socket.write("{link-url=>[vrl]@" + m_peer.magnetUri(true).toUtf8() + "}");
        QVERIFY(socket.waitForBytesWritten(VorlaTest::scaledMs(3000)));
        QTRY_COMPARE(tasks->rowCount(), rows + 1);
        m_torrentPath = tasks->item(rows, TaskNameColumn)->data(Qt::UserRole).toString();
        QTRY_VERIFY([&] {
            ApVrlDownloadTaskThread* thread = window.manager->taskRegistry.value(m_torrentPath);
            m_torrentTask = thread ? &thread->task : nullptr;
            if (!m_torrentTask || !m_torrentTask->btReady)
                return false;
            const lt::torrent_handle published = m_torrentTask->btHandle.snapshot();
            return published.is_valid() && published.torrent_file();
        }());
    }

    // Selects the task's row as a user would, so that the supervisor's passes show it too.
    void select(const QString& savePath)
    {
        QTableWidget* tasks = VorlaTest::child<QTableWidget>(m_fixture.window(), "maindownloads_tableWidget");
        const int row = VorlaTest::inside(m_fixture.window()).rowOfSavePath(savePath);
        QTest::mouseClick(tasks->viewport(), Qt::LeftButton, {},
                          tasks->visualItemRect(tasks->item(row, TaskNameColumn)).center());
    }

    // The torrent's row selected and its detail pane on its first tab, drawn anew.
    void showTorrentPane()
    {
        MainWindow& window = m_fixture.window();
        select(m_torrentPath);
        VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "taskinfo_bt_stackedPage"));
        VorlaTest::child<QTabWidget>(window, "taskinfo_bt_tabWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "taskinfo_bt_general_tab"));
        window.displayBtDownloadTaskInfo(m_torrentTask, RebuildDisplay);
    }

    // The download's row selected and its detail pane on its first tab, drawn anew.
    void showHttpPane()
    {
        MainWindow& window = m_fixture.window();
        select(m_httpPath);
        VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "taskinfo_httpftp_stackedPage"));
        VorlaTest::child<QTabWidget>(window, "taskinfo_httpftp_tabWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "taskinfo_httpftp_general_tab"));
        window.displayHttpFtpDownloadTaskInfo(m_httpTask, RebuildDisplay, m_httpPath, m_httpKey);
    }

    // The connections of the running download, with their statuses in the language in force
    // and their rates.
    QStringList httpPaneFaults()
    {
        MainWindow& window = m_fixture.window();
        showHttpPane();
        QTableWidget* table = VorlaTest::child<QTableWidget>(window, "taskinfo_httpftp_connections_tableWidget");
        const QString downloading = QCoreApplication::translate("MainWindow", "Downloading");
        const bool shown = QTest::qWaitFor(
            [&] {
                window.displayHttpFtpDownloadTaskInfo(m_httpTask, UpdateDisplay, m_httpPath, m_httpKey);
                if (table->rowCount() == 0) {
                    window.displayHttpFtpDownloadTaskInfo(m_httpTask, RebuildDisplay, m_httpPath, m_httpKey);
                    return false;
                }
                return table->item(0, 0)->text() == downloading
                    && table->item(0, 3)->text().endsWith(QLatin1String("/s"));
            },
            VorlaTest::scaledMs(30000));
        if (!shown)
            return {QStringLiteral("the connections are not shown: %1 rows, \"%2\", \"%3\"")
                        .arg(table->rowCount())
                        .arg(table->rowCount() ? table->item(0, 0)->text() : QString(),
                             table->rowCount() ? table->item(0, 3)->text() : QString())};
        return settledFaults([&] {
            return TextFit::clipped(VorlaTest::child<QWidget>(window, "taskinfo_httpftp_stackedPage"))
                   + tableFaults(table, {0, 1, 2, 3});
        });
    }

    // The first page of the torrent's files, while they download.
    QStringList filesPageFaults()
    {
        MainWindow& window = m_fixture.window();
        showTorrentPane();
        QTableWidget* table = VorlaTest::child<QTableWidget>(window, "taskinfo_bt_files_tableWidget");
        if (table->rowCount() != 2)
            return {QStringLiteral("%1 file rows").arg(table->rowCount())};
        return settledFaults([&] {
            return TextFit::clipped(VorlaTest::child<QWidget>(window, "taskinfo_bt_general_tab"))
                   + tableFaults(table, {0, 1, 2, 4});
        });
    }

    // The seeder's row on the Peers tab.
    QStringList peersPageFaults()
    {
        MainWindow& window = m_fixture.window();
        VorlaTest::child<QTabWidget>(window, "taskinfo_bt_tabWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "taskinfo_bt_peers_tab"));
        QTableWidget* table = VorlaTest::child<QTableWidget>(window, "taskinfo_bt_peers_tableWidget");
        const bool shown = QTest::qWaitFor(
            [&] {
                window.displayBtDownloadTaskInfo(m_torrentTask, UpdateDisplay);
                return table->rowCount() > 0;
            },
            VorlaTest::scaledMs(30000));
        if (!shown)
            return {QStringLiteral("no peer rows")};
        return settledFaults([&] {
            return TextFit::clipped(VorlaTest::child<QWidget>(window, "taskinfo_bt_peers_tab"))
                   + tableFaults(table, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11});
        });
    }

    VorlaAppFixture m_fixture;
    QTemporaryDir m_dir;
    VorlaTest::HttpTestServer m_http;
    BtTestPeer m_peer;
    QString m_samplePath;
    QString m_httpPath;
    QString m_httpKey;
    DownloadTask* m_httpTask = nullptr;
    QString m_torrentPath;
    DownloadTask* m_torrentTask = nullptr;
};

VORLA_APP_TEST_MAIN(TestWindowInEveryLanguage)
#include "test_window_in_every_language.moc"
