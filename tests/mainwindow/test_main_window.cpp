// The main window as it is built: its texts, tables, splitter, language, the bundle fetch
// against the in-process vendor-server stand-in, and a download through its own supervisor.
#include "support/main_window_test_access.h"
#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "core/ap_task_record.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_vrl_manager.h"
#include "mainwindow/main_window.h"
#include "support/http_test_server.h"
#include "vendor_server.h"
#include "widgets/ap_search_toolbar.h"
#include "widgets/ap_speed_gui_floating.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QSplitter>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QScreen>
#include <QToolButton>
#include <QWidget>
#include <QWidgetAction>

#include <memory>

namespace {

const QString Views = QString::fromLatin1(VendorServer::ViewsPrefix);

// An invalid QVariant removes the key, which is how the tests express "nothing stored". A 0 is a
// valid value and is stored as such.
void writeSetting(const QString& key, const QVariant& value)
{
    ApSettings settings;
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
}

// Loads the init document again on each call, so the folder is the one configured at that moment.
QString dataFolder()
{
    ApUtilities::VorlaDocs::ApInitDoc doc;
    ApUtilities::VorlaDocs::loadInitDoc(doc);
    return doc.dataFolder;
}

} // namespace

// One vendor server and one set of environment variables serve the whole run, while each test
// builds its own MainWindow. The window reads its settings while it is being built, so tests write
// them before that, and cleanup() removes those that would change the next window.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The served content differs from the "earlier bundle" that the backup test writes, so the
        // two can be told apart on disk.
        m_bundle = m_dir.filePath(QStringLiteral("served.vrlr"));
        QFile bundle(m_bundle);
        QVERIFY(bundle.open(QIODevice::WriteOnly));
        bundle.write("served bundle");
        // Closing flushes the content to disk before the server is given the path.
        bundle.close();
        VendorServer::Options options;
        options.bundleFile = m_bundle;
        m_server = std::make_unique<VendorServer::Server>(options);
        QVERIFY(m_server->start());
        // The address is read after start() and exported before the first window exists, so that
        // window already finds it. The variables hold for the whole process.
        qputenv("VORLA_SERVER_URL", m_server->baseUrl().toUtf8());
        // Port 0 lets the system pick a free port, and the loopback address keeps the listener off
        // the network.
        qputenv("VORLA_LISTEN_ADDRESS", "127.0.0.1:0");
        // Off by default for all tests, because builtWindow() expects the update command to be
        // enabled. Only startingStateOfActions() turns it on, and just for one window.
        writeSetting(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
        // UPnP and NAT-PMP deal with port mapping on a router, LSD and DHT with finding peers. The
        // tests talk to servers inside this process and need none of them.
        for (const char* flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
            writeSetting(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
    }

    void cleanup()
    {
        // The layout direction belongs to the application, not to the window, so the Arabic row
        // would otherwise leave every later window mirrored. This runs after each data row, not
        // just after each test function.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        writeSetting(QStringLiteral("Language"), QVariant());
        writeSetting(QStringLiteral("UI/MainSplitterSizes"), QVariant());
    }

    void builtWindow()
    {
        MainWindow window;
        // Until the bundle fetch has an outcome (it needs the event loop): the loading page.
        QCOMPARE(VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")->currentWidget(),
                 VorlaTest::child<QWidget>(window, "loading_stackedPage"));
        QVERIFY(!window.toolbarSearch->isEnabled());
        QCOMPARE(window.windowTitle(), QStringLiteral("Vorla 1.3.5"));

        // The form's widths are the least each column gets; longer texts widen a column.
        const QList<int> widths{95, 190, 70, 160, 90, 90, 70, 60, 50, 90, 90, 160};
        // Checks columns 0 to 11 against a lower bound, since the width of a column with a long
        // title depends on the font.
        for (int column = 0; column < widths.size(); ++column)
            QVERIFY(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->columnWidth(column)
                    >= widths[column]);
        // The second column is not widened and keeps the form's width exactly.
        QCOMPARE(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->columnWidth(1), 190);
        QVERIFY(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")
                    ->horizontalHeader()
                    ->stretchLastSection());
        QVERIFY(VorlaTest::child<QTableWidget>(window, "taskinfo_bt_peers_tableWidget")->columnWidth(11)
                >= 90); // widened for its title
        QCOMPARE(VorlaTest::child<QTableWidget>(window, "taskinfo_httpftp_connections_tableWidget")->columnWidth(4),
                 200);

        // isVisible() is true only when the window itself is on screen. Without this step the
        // checks for visible labels would fail, and those for hidden ones would pass without
        // proving anything.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(VorlaTest::child<QStatusBar>(window, "statusbar")->currentMessage(), QStringLiteral("Ready"));
        QCOMPARE(VorlaTest::child<QLabel>(window, "downloadRateLabel")->text(), QStringLiteral("0 B/s"));
        QCOMPARE(VorlaTest::child<QLabel>(window, "uploadRateLabel")->text(), QStringLiteral("0 B/s"));
        QVERIFY(VorlaTest::child<QLabel>(window, "downloadRateLabel")->isVisible()
                && VorlaTest::child<QLabel>(window, "uploadRateLabel")->isVisible());
        QVERIFY(VorlaTest::child<QToolButton>(window, "bandwidthModeButton")->isVisible());
        for (QWidget* hidden : std::initializer_list<QWidget*>{VorlaTest::child<QProgressBar>(window, "busyBar"),
                                                               VorlaTest::child<QLabel>(window, "encryptionIconLabel"),
                                                               VorlaTest::child<QLabel>(window, "scheduleIconLabel"),
                                                               VorlaTest::child<QLabel>(window, "scheduleTextLabel")})
            QVERIFY(!hidden->isVisible());
        QCOMPARE(VorlaTest::child<QLabel>(window, "downloadRateIconLabel")->toolTip(), QStringLiteral("Download Rate"));
        QCOMPARE(VorlaTest::child<QToolButton>(window, "bandwidthModeButton")->menu()->actions().size(), 4);

        // The main tool bar in its order: drop-down buttons between the form's actions.
        QStringList order;
        // The drop-down buttons sit in QWidgetActions and are identified by the tool tip of the
        // button they hold; the form's own actions are identified by object name. A separator
        // becomes "|", so grouping is compared as well as order.
        for (QAction* action : VorlaTest::child<QToolBar>(window, "mainToolBar")->actions()) {
            if (auto* holder = qobject_cast<QWidgetAction*>(action))
                order << holder->defaultWidget()->toolTip();
            else if (action->isSeparator())
                order << QStringLiteral("|");
            else
                order << action->objectName();
        }
        // The separators after the first action and after Settings are the form's own.
        QCOMPARE(order, (QStringList{"New Task", "actionOpen_Torrent_File", "|", "actionStart", "actionPause",
                                     "actionStop", "Delete Task", "|", "Folders", "Utility Tools", "actionFull_Screen",
                                     "actionSettings", "|", "actionHelp", "actionCheck_Updates", "actionHome"}));

        // The frame: the unfold button takes no width, the splitter the rest.
        QTRY_COMPARE(VorlaTest::child<QSplitter>(window, "mainSplitter")->geometry(),
                     VorlaTest::child<QFrame>(window, "frame")->rect());
        // The button is still part of the frame, but at width 0 the splitter can fill the whole
        // rectangle.
        QCOMPARE(VorlaTest::child<QToolButton>(window, "unfoldtoolbox_toolButton")->width(), 0);
        QVERIFY(VorlaTest::child<QAction>(window, "actionBandwidth_Limit_Auto")->isChecked());
        QVERIFY(VorlaTest::child<QAction>(window, "actionCheck_Updates")->isEnabled()); // no automatic check
        QVERIFY(!VorlaTest::child<QAction>(window, "actionRun_at_System_Startup")->isVisible());
        QCOMPARE(window.style()->objectName().toLower(), QStringLiteral("fusion"));
        // Compares pointers: the bar uses the same style object as the window, not a second one of
        // the same kind.
        QCOMPARE(VorlaTest::child<QProgressBar>(window, "loading_progressBar")->style(), window.style());
    }

    void startingStateOfActions_data()
    {
        QTest::addColumn<int>("flags");
        QTest::newRow("flags cleared") << 0;
        QTest::newRow("flags set") << 1;
    }

    void startingStateOfActions()
    {
        QFETCH(int, flags);
        // All three flags get the same value, so one column drives every expectation. With 1 the
        // two check marks are set and the update command is disabled; with 0 it is the other way
        // round.
        for (const char* key : {"MonitorClipboardFlag", "CompletionPopupDialogFlag", "AutoUpdateFlag"})
            writeSetting(QStringLiteral("Config/General/") + QLatin1String(key), flags);
        MainWindow window;
        // The window has read the flag by now. It is put back before the first check, because a
        // failing check returns at once and would leave the flag set for later tests.
        writeSetting(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
        QCOMPARE(VorlaTest::child<QAction>(window, "actionMonitor_Clipboard")->isChecked(), flags == 1);
        QCOMPARE(VorlaTest::child<QAction>(window, "actionCompletion_Popup_Dialog")->isChecked(), flags == 1);
        QVERIFY(VorlaTest::child<QAction>(window, "actionBandwidth_Limit_Auto")->isChecked());
        // With the automatic update check on, the command waits for its report.
        QCOMPARE(VorlaTest::child<QAction>(window, "actionCheck_Updates")->isEnabled(), flags == 0);
    }

    void whatTheEngineCalls()
    {
        MainWindow window;
        // Declared after the window, so it is destroyed before it. The window only borrows the
        // pointer, which is why it is cleared at the end of the test.
        ApSpeedGuiFloating floating(nullptr, Qt::WindowFlags());
        floating.setParams(&window, 300000, 42, 4);
        window.floatingWindow = &floating;

        // Speed samples reach the floating window only while it is shown.
        window.setSpeed(1000, 10);
        // The window's own graph takes the first sample, 1000 and 10, whatever the state of the
        // floating window, which is still hidden and stays empty.
        QCOMPARE(window.speedGraph.downloadSamples().last(), qint64(1000));
        QCOMPARE(window.speedGraph.uploadSamples().last(), qint64(10));
        QVERIFY(floating.downloadSamples().isEmpty());
        floating.setVisible(true);
        // The second sample goes to both graphs. The floating window does not catch up on the
        // first one; it receives samples from the moment it is shown.
        window.setSpeed(2000, 20);
        QCOMPARE(window.speedGraph.downloadSamples().last(), qint64(2000));
        QCOMPARE(floating.downloadSamples().last(), qint64(2000));
        QCOMPARE(floating.uploadSamples().last(), qint64(20));

        // The encryption label can report itself visible only inside a shown window.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setStatusbarRates(QStringLiteral("1.00 KB/s"), QStringLiteral("2.00 KB/s"));
        QCOMPARE(VorlaTest::child<QLabel>(window, "downloadRateLabel")->text(), QStringLiteral("1.00 KB/s"));
        QCOMPARE(VorlaTest::child<QLabel>(window, "uploadRateLabel")->text(), QStringLiteral("2.00 KB/s"));
        // The flag decides whether the icon is shown, and the text becomes its tool tip.
        window.setEncryptionIndicator(true, QStringLiteral("Encrypted"));
        QVERIFY(VorlaTest::child<QLabel>(window, "encryptionIconLabel")->isVisible());
        QCOMPARE(VorlaTest::child<QLabel>(window, "encryptionIconLabel")->toolTip(), QStringLiteral("Encrypted"));
        window.setEncryptionIndicator(false, QString());
        QVERIFY(!VorlaTest::child<QLabel>(window, "encryptionIconLabel")->isVisible());
        // Set and then cleared, so the result does not depend on the state the action started in.
        window.setDropWindowActionChecked(true);
        QVERIFY(VorlaTest::child<QAction>(window, "actionShow_Drop_Window")->isChecked());
        window.setDropWindowActionChecked(false);
        QVERIFY(!VorlaTest::child<QAction>(window, "actionShow_Drop_Window")->isChecked());

        QCOMPARE(window.hostWindow(), static_cast<QWidget*>(&window));
        // Compares addresses: callers get the manager's own parameters, so a change made through
        // this pointer reaches the manager.
        QCOMPARE(window.globalParams(), &window.manager->globalParams);
        QCOMPARE(window.displayedTask(), VorlaTest::inside(window).shownTask);
        window.floatingWindow = nullptr;
    }

    void splitterSizes_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QList<int>>("sizes");
        // Sizes are stored as a list of texts. The other rows show that a list that is too short,
        // has empty entries or is missing gives the default pair of 120 and 220.
        QTest::newRow("300 and 200") << QVariant(QStringList{"300", "200"}) << QList<int>{300, 200};
        QTest::newRow("two empty texts") << QVariant(QStringList{"", ""}) << QList<int>{120, 220};
        QTest::newRow("one entry") << QVariant(QStringList{"300"}) << QList<int>{120, 220};
        QTest::newRow("nothing stored") << QVariant() << QList<int>{120, 220};
    }

    void splitterSizes()
    {
        QFETCH(QVariant, stored);
        QFETCH(QList<int>, sizes);
        writeSetting(QStringLiteral("UI/MainSplitterSizes"), stored);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The splitter shares its room between the panes in the proportion of these sizes.
        QTRY_VERIFY(VorlaTest::child<QSplitter>(window, "mainSplitter")->sizes().value(1) > 0);
        // The wait above guarantees a second pane with some width, so both indexes exist and the
        // room is not zero.
        const QList<int> shown = VorlaTest::child<QSplitter>(window, "mainSplitter")->sizes();
        // The stored sizes act as a ratio, not as pixels. With 680 pixels of room, 120 and 220
        // give the first pane 680 * 120 / 340 = 240, while 300 and 200 give it 408. One pixel of
        // rounding is allowed.
        const int room = shown[0] + shown[1];
        QVERIFY2(qAbs(shown[0] - qRound(double(room) * sizes[0] / (sizes[0] + sizes[1]))) <= 1,
                 qPrintable(QStringLiteral("%1 / %2").arg(shown[0]).arg(shown[1])));
    }

    void windowSizeFollowsTheStoredSize()
    {
        // The stored position is deliberately off centre, so the test can tell that only the size
        // is taken over.
        writeSetting(QStringLiteral("UI/MainWindowGeometry"), QRect(900, 700, 700, 500));
        MainWindow window;
        // Removed as soon as the window has read it, since cleanup() does not touch this key and a
        // failing check below would leave it behind.
        writeSetting(QStringLiteral("UI/MainWindowGeometry"), QVariant());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(window.geometry().size(), QSize(700, 500));
        // The window is centred on the primary screen. On one of 1920 by 1080 at the origin, 700
        // by 500 gives the corner (610, 290).
        QCOMPARE(window.geometry().topLeft(), screen.topLeft() + QPoint((screen.width() - 700) / 2, (screen.height() - 500) / 2));
    }

    void language_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("resolved");
        QTest::addColumn<int>("direction");
        // Hungarian is not among the supported languages, so this row exercises the fallback to
        // English.
        QTest::newRow("nothing stored, Hungarian system") << QVariant() << QStringLiteral("english") << int(Qt::LeftToRight);
        QTest::newRow("arabic") << QVariant(QStringLiteral("arabic")) << QStringLiteral("arabic") << int(Qt::RightToLeft);
        QTest::newRow("german") << QVariant(QStringLiteral("german")) << QStringLiteral("german") << int(Qt::LeftToRight);
    }

    void language()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, resolved);
        QFETCH(int, direction);
        // A precondition rather than a result: under another system language the first row would
        // not test the fallback, so the test stops here.
        QCOMPARE(QLocale::system().language(), QLocale::Hungarian);
        writeSetting(QStringLiteral("Language"), stored);
        MainWindow window;
        QCOMPARE(window.userDoc.language, resolved);
        QCOMPARE(int(QApplication::layoutDirection()), direction);
        // The window has to take over the direction of the application, which is checked
        // separately above.
        QCOMPARE(window.isRightToLeft(), direction == Qt::RightToLeft);
    }

    void bundleFetchKeepsABackup_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("a bundle from an earlier run") << true;
        QTest::newRow("no bundle yet") << false;
    }

    void bundleFetchKeepsABackup()
    {
        QFETCH(bool, existing);
        const QString views = dataFolder() + QStringLiteral("/views");
        // Earlier windows have already fetched a bundle into this folder. Removing it gives both
        // rows a known start, and the second row a folder that does not exist.
        QDir(views).removeRecursively();
        if (existing) {
            QVERIFY(QDir().mkpath(views));
            // The file object lives in this block only, so it is closed and its content written
            // before the window is built.
            QFile old(views + QStringLiteral("/sview.vrlr"));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("earlier bundle");
        }
        // Every window built by earlier tests made the same requests. Clearing the log makes the
        // counts below refer to this window alone.
        m_server->clearLog();
        MainWindow window;
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestsFor(Views + QStringLiteral("/sview.vrlr")).size(), 1, 10000);
        QCOMPARE(m_server->requestsFor(Views + QStringLiteral("/sview.vrlr")).first().method, QByteArray("GET"));
        QFile backup(views + QStringLiteral("/sview.vrlr.bk"));
        // Checked once, without waiting, so the backup has to be in place by the time the server
        // sees the request. The old bundle must not be at risk while the new one is on its way.
        QCOMPARE(backup.exists(), existing);
        if (existing) {
            QVERIFY(backup.open(QIODevice::ReadOnly));
            QCOMPARE(backup.readAll(), QByteArray("earlier bundle"));
        }
        // The self-IP request goes out once, with the stored or default phrase.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestsFor(QStringLiteral("/vrl/z_vrl_z/separate_scripts/vrlselfip.php")).size(), 1, 10000);
        // The wait above guarantees that an entry exists, so first() is valid.
        QCOMPARE(m_server->requestsFor(QStringLiteral("/vrl/z_vrl_z/separate_scripts/vrlselfip.php")).first().body,
                 QByteArray("checkphrase=vorlaprobe"));
    }

    void downloadThroughTheWindowsSupervisor()
    {
        VorlaTest::HttpTestServer http;
        QVERIFY(http.start());
        // At 128 KiB per second a single connection needs 5120 / 128 = 40 seconds for the 5 MiB;
        // several connections share the work and finish sooner. The time limits below are chosen
        // around this.
        const qint64 size = 5 * 1024 * 1024;
        VorlaTest::HttpFileOptions throttled;
        throttled.seed = 7;
        // Slow enough per connection that the transfer outlasts a few statistics passes.
        throttled.bytesPerSecond = 128 * 1024;
        http.addFile(QStringLiteral("/big.bin"), size, throttled);

        const QString savePath = m_dir.filePath(QStringLiteral("big.bin"));
        // The same key names the settings group, the queued operation and the record read back,
        // and ties the three together.
        const QString key = QStringLiteral("1765000000");
        // The record is written after the window has loaded the saved tasks, so only the
        // queued operation registers it.
        MainWindow window;
        {
            // The block ends the life of this settings object, and with it the open group, before
            // the record is read back below.
            ApSettings settings;
            settings.beginGroup(QStringLiteral("DownloadTasks/") + key);
            settings.setValue(QStringLiteral("TaskType"), 3);
            settings.setValue(QStringLiteral("URL"), http.url(QStringLiteral("/big.bin")));
            settings.setValue(QStringLiteral("SavePathName"), savePath);
            settings.setValue(QStringLiteral("URLHostIP"), QStringLiteral("127.0.0.1"));
            settings.setValue(QStringLiteral("State"), 0);
            settings.setValue(QStringLiteral("Size"), 0);
            settings.setValue(QStringLiteral("CompletedSize"), 0);
        }

        ApGlobals::Ui::ScheduledOperationSet add;
        add.operation = ApGlobals::Ui::AddTaskOperation;
        add.taskKey = key;
        // The record is read back from the settings rather than filled in by hand, so the
        // operation carries what is stored under the key.
        add.record = ApTaskRecord::readStoredTask(key);
        // From here on the policing thread does the work; the test only watches the status bar and
        // the stored state.
        VorlaTest::inside(window).policingThread->addOperation(add);

        // Any rate other than zero shows that the statistics travel from the engine to the status
        // bar. It has to be caught during the transfer, which is why the server is slowed down.
        QTRY_VERIFY_WITH_TIMEOUT(
            VorlaTest::child<QLabel>(window, "downloadRateLabel")->text() != QLatin1String("0 B/s"), 30000);
        // Opens the settings anew on each poll, so it sees the state as the supervisor last stored
        // it.
        const auto state = [&] {
            ApSettings settings;
            return settings.value(QStringLiteral("DownloadTasks/") + key + QStringLiteral("/State")).toInt();
        };
        QTRY_COMPARE_WITH_TIMEOUT(state(), int(ApGlobals::Vrl::StateCompleted), 90000);
        QFile file(savePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Comparing the size first tells a truncated file from one with wrong content.
        QCOMPARE(file.size(), size);
        // The served bytes follow from the seed, so the expected content can be generated again
        // with the same 7. Comparing hashes keeps a failure message short where the raw data would
        // be 5 MiB.
        QCOMPARE(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1),
                 QCryptographicHash::hash(VorlaTest::HttpTestServer::pattern(7, 0, size), QCryptographicHash::Sha1));
    }

private:
    // Members are destroyed in reverse order, so the server goes before the folder that holds the
    // file it serves.
    QTemporaryDir m_dir;
    QString m_bundle;
    std::unique_ptr<VendorServer::Server> m_server;
};

// The test runs with LANG=hu_HU.UTF-8 (tests.cmake): a system language outside the table.
VORLA_TEST_MAIN(TestMainWindow)

#include "test_main_window.moc"
