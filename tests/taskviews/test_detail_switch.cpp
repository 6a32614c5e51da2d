// Which page shows below the task table, with the real supervisor running its display
// passes; and end to end, the commands on a real HTTP download from the local test server
// and on a torrent from a local peer.
#include "support/app/vorla_app_fixture.h"

#include "core/ap_local_server_name.h"
#include "core/ap_task_record.h"
#include "support/bt_test_peer.h"
#include "support/find_child.h"
#include "support/http_test_server.h"
#include "support/main_window_test_access.h"
#include "support/testutil.h"

#include <QCommandLinkButton>
#include <QDir>
#include <QLocalSocket>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWidget>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes = QByteArray("data"))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestDetailSwitch : public QObject
{
    Q_OBJECT

private:
    VorlaAppFixture m_fixture;
    QTemporaryDir m_dir;
    QString m_downloads;
    int m_nextKey = 700;

    MainWindow& window() { return m_fixture.window(); }
    QTableWidget* table() { return VorlaTest::child<QTableWidget>(window(), "maindownloads_tableWidget"); }
    QWidget* bottomPage()
    {
        return VorlaTest::child<QStackedWidget>(window(), "bottom_stackedWidget")->currentWidget();
    }

    QString addTask(const QString& savePath, int state, const QString& type)
    {
        const QString key = QString::number(m_nextKey++);
        MainDownloadsTableRowItems row;
        row.state = state;
        row.savePath = savePath;
        row.taskName = QFileInfo(savePath).fileName();
        row.taskTypeText = type;
        row.taskKey = key;
        VorlaTest::inside(window()).addMainDownloadsTableRow(row);
        VorlaAppFixture::storeValue(QStringLiteral("DownloadTasks/") + key + QStringLiteral("/TaskType"),
                                    type == QLatin1String("BT") ? 0 : 3);
        return key;
    }

    void activate()
    {
        QApplication::setActiveWindow(&window());
        QTRY_VERIFY(window().isActiveWindow());
    }

    void selectRow(int row)
    {
        activate();
        const QRect rect = table()->visualItemRect(table()->item(row, TaskNameColumn));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    // The default page with its button checked, for the page button group's current index.
    bool showsDefaultPage(int index = 0)
    {
        QWidget* page = index == 1 ? VorlaTest::child<QWidget>(window(), "mylibrary_stackedPage")
                                   : VorlaTest::child<QWidget>(window(), "search_stackedPage");
        QCommandLinkButton* button = index == 1
                                         ? VorlaTest::child<QCommandLinkButton>(window(), "mylibrary_commandLinkButton")
                                         : VorlaTest::child<QCommandLinkButton>(window(), "search_commandLinkButton");
        return bottomPage() == page && button->isChecked();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        QVERIFY(m_dir.isValid());
        m_downloads = m_dir.filePath(QStringLiteral("downloads"));
        QVERIFY(QDir().mkpath(m_downloads));
        VorlaAppFixture::storeQuietWindowSettings(m_downloads);
        m_fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        QVERIFY(m_fixture.awaitStartupPages());
        VorlaTest::child<QStackedWidget>(window(), "bottom_stackedWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window(), "search_stackedPage"));
    }

    void cleanup()
    {
        table()->clearSelection();
        while (table()->rowCount() > 0)
            table()->removeRow(0);
    }

    // A task the engine does not hold: an HTTP task shows its page from the store, a
    // BitTorrent task keeps the default page. Clearing the selection brings the default back.
    void tasksTheEngineDoesNotHold()
    {
        addTask(m_dir.filePath(QStringLiteral("done.bin")), StateCompleted, QStringLiteral("HTTP"));
        addTask(m_dir.filePath(QStringLiteral("torrent")), StateCompleted, QStringLiteral("BT"));
        selectRow(0);
        QTRY_COMPARE(bottomPage(), VorlaTest::child<QWidget>(window(), "taskinfo_httpftp_stackedPage"));
        QVERIFY(!VorlaTest::child<QCommandLinkButton>(window(), "search_commandLinkButton")->isChecked());
        QVERIFY(!VorlaTest::child<QCommandLinkButton>(window(), "mylibrary_commandLinkButton")->isChecked());
        selectRow(1);
        QTRY_VERIFY(showsDefaultPage());
        selectRow(0);
        QTRY_COMPARE(bottomPage(), VorlaTest::child<QWidget>(window(), "taskinfo_httpftp_stackedPage"));
        table()->clearSelection();
        QVERIFY(showsDefaultPage());
    }

    // After "My Library" was the current page, leaving a detail page returns to it.
    void libraryPageComesBack()
    {
        addTask(m_dir.filePath(QStringLiteral("lib.bin")), StateCompleted, QStringLiteral("HTTP"));
        // What the page button leaves behind when clicked.
        VorlaTest::inside(window()).pageButtonIndex = 1;
        VorlaTest::child<QCommandLinkButton>(window(), "mylibrary_commandLinkButton")->setChecked(true);
        VorlaTest::child<QStackedWidget>(window(), "bottom_stackedWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window(), "mylibrary_stackedPage"));
        selectRow(0);
        QTRY_COMPARE(bottomPage(), VorlaTest::child<QWidget>(window(), "taskinfo_httpftp_stackedPage"));
        QVERIFY(!VorlaTest::child<QCommandLinkButton>(window(), "mylibrary_commandLinkButton")->isChecked());
        table()->clearSelection();
        QVERIFY(showsDefaultPage(1));
        VorlaTest::inside(window()).pageButtonIndex = 0;
        VorlaTest::child<QCommandLinkButton>(window(), "search_commandLinkButton")->setChecked(true);
        VorlaTest::child<QStackedWidget>(window(), "bottom_stackedWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window(), "search_stackedPage"));
    }

    // A tab shown for the first time since the selection asks for a rebuilt pane; a tab that
    // already holds the task does not.
    void tabSwitchRebuildsOnlyUnfilledTabs()
    {
        addTask(m_dir.filePath(QStringLiteral("tabs")), StateCompleted, QStringLiteral("BT"));
        QTabWidget* tabs = VorlaTest::child<QTabWidget>(window(), "taskinfo_bt_tabWidget");
        tabs->setCurrentWidget(VorlaTest::child<QWidget>(window(), "taskinfo_bt_general_tab"));
        selectRow(0);
        // The display passes that follow stay out of the way in the background.
        QTest::qWait(400);
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QTRY_VERIFY(!window().isActiveWindow());
        DownloadTask shown;
        // What the pane leaves after filling its "General" tab.
        VorlaTest::inside(window()).shownTask = &shown;
        VorlaTest::inside(window()).paneTabFlags[BtGeneralTab] = true;
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(
            bar, Qt::LeftButton, Qt::NoModifier,
            bar->tabRect(tabs->indexOf(VorlaTest::child<QWidget>(window(), "taskinfo_bt_peers_tab"))).center());
        QCOMPARE(tabs->currentWidget(), VorlaTest::child<QWidget>(window(), "taskinfo_bt_peers_tab"));
        QCOMPARE(window().displayedTask(), nullptr);
        VorlaTest::inside(window()).shownTask = &shown;
        QTest::mouseClick(
            bar, Qt::LeftButton, Qt::NoModifier,
            bar->tabRect(tabs->indexOf(VorlaTest::child<QWidget>(window(), "taskinfo_bt_general_tab"))).center());
        QCOMPARE(tabs->currentWidget(), VorlaTest::child<QWidget>(window(), "taskinfo_bt_general_tab"));
        QCOMPARE(window().displayedTask(), &shown);
        // A new selection clears the flags of its kind.
        table()->clearSelection();
        table()->selectRow(0);
        QVERIFY(!VorlaTest::inside(window()).paneTabFlags[BtGeneralTab]);
        VorlaTest::inside(window()).shownTask = nullptr;
    }

    // In the background nothing below the table changes until the window is active again.
    void inactiveWindowChangesNothing()
    {
        addTask(m_dir.filePath(QStringLiteral("bg.bin")), StateCompleted, QStringLiteral("HTTP"));
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QTRY_VERIFY(!window().isActiveWindow());
        table()->selectRow(0);
        QTest::qWait(700);
        QVERIFY(showsDefaultPage());
        activate();
        QTRY_COMPARE(bottomPage(), VorlaTest::child<QWidget>(window(), "taskinfo_httpftp_stackedPage"));
    }

    // A real download: the detail page comes with the running split download; Pause and
    // Stop change the row, Stop brings the default page back and a stopped task keeps it;
    // Start runs it to the end, and the notice starts the scanner with the file.
    void httpDownloadEndToEnd()
    {
        VorlaTest::HttpTestServer http;
        QVERIFY(http.start());
        const qint64 size = 32 * 1024 * 1024;
        VorlaTest::HttpFileOptions options;
        options.seed = 11;
        options.bytesPerSecond = 500 * 1024;
        http.addFile(QStringLiteral("/film.dat"), size, options);
        const QString scanner = VorlaAppFixture::applicationFolder() + QStringLiteral("/scanner");
        VorlaAppFixture::clearStandInCalls(QStringLiteral("scanner"));
        VorlaAppFixture::storeValue(QStringLiteral("Config/VirusScan/VirusScanFlag"), 1);
        VorlaAppFixture::storeValue(QStringLiteral("Config/VirusScan/ProgramPath"), scanner);
        VorlaAppFixture::storeValue(QStringLiteral("Config/VirusScan/ProgramArgs"), QStringLiteral("--scan"));

        window().downloadHttpFtpTaskSilent(http.url(QStringLiteral("/film.dat")), QString(), ConvertNone);
        QCOMPARE(table()->rowCount(), 1);
        const auto status = [this] { return table()->item(0, StatusColumn)->text(); };
        QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Downloading"), 20000);
        selectRow(0);
        QTRY_COMPARE_WITH_TIMEOUT(bottomPage(), VorlaTest::child<QWidget>(window(), "taskinfo_httpftp_stackedPage"),
                                  10000);

        QTest::keyClick(table(), Qt::Key_Pause);
        QCOMPARE(status(), QStringLiteral("Paused"));
        QVERIFY(showsDefaultPage());
        QTest::qWait(1000);
        QCOMPARE(status(), QStringLiteral("Paused"));

        selectRow(0);
        QTest::keyClick(table(), Qt::Key_F9);
        QCOMPARE(status(), QStringLiteral("Downloading"));
        selectRow(0);
        QTRY_COMPARE_WITH_TIMEOUT(bottomPage(), VorlaTest::child<QWidget>(window(), "taskinfo_httpftp_stackedPage"),
                                  10000);
        QTest::keyClick(table(), Qt::Key_F10);
        QCOMPARE(status(), QStringLiteral("Stopped"));
        QVERIFY(showsDefaultPage());
        QCOMPARE(window().displayedTask(), nullptr);
        selectRow(0);
        QTest::qWait(800);
        QVERIFY(showsDefaultPage());

        QTest::keyClick(table(), Qt::Key_F9);
        QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Completed"), 90000);
        const QString savePath = table()->item(0, TaskNameColumn)->data(Qt::UserRole).toString();
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(savePath).size(), size, 10000);
        QVERIFY(readAll(savePath) == VorlaTest::HttpTestServer::pattern(11, 0, size));
        QTRY_COMPARE_WITH_TIMEOUT(VorlaAppFixture::standInCalls(QStringLiteral("scanner")).size(), 1, 10000);
        QCOMPARE(VorlaAppFixture::standInCalls(QStringLiteral("scanner")).first().mid(1),
                 (QStringList{savePath, QStringLiteral("--scan")}));
        VorlaAppFixture::storeValue(QStringLiteral("Config/VirusScan"), QVariant());
        table()->clearSelection();
    }

    // A torrent from a local peer: its page comes once it is set up; deleting it with its
    // files while its page shows takes its content and private files, leaves everything
    // beside it, and leaves no task displayed.
    void torrentEndToEnd()
    {
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seeder")), QStringLiteral("peerdata"),
                          {{QStringLiteral("a.bin"), 200000}, {QStringLiteral("b.bin"), 100000}}));
        QVERIFY(peer.waitUntilSeeding(20000));
        writeFile(m_downloads + QStringLiteral("/sentinel.txt"));

        QLocalSocket socket;
        socket.connectToServer(ApUtilities::localServerName(QStringLiteral("vorla")));
        QVERIFY(socket.waitForConnected(VorlaTest::scaledMs(3000)));
        socket.write("{link-url=>[vrl]@" + peer.magnetUri(true).toUtf8() + "}");
        QVERIFY(socket.waitForBytesWritten(VorlaTest::scaledMs(3000)));
        QTRY_COMPARE(table()->rowCount(), 1);
        QCOMPARE(table()->item(0, TypeColumn)->text(), QStringLiteral("BT"));
        const QString key = table()->item(0, TypeColumn)->data(Qt::UserRole).toString();
        QTRY_COMPARE_WITH_TIMEOUT(table()->item(0, StatusColumn)->text(), QStringLiteral("Seeding"), 90000);
        const QString content = m_downloads + QStringLiteral("/peerdata");
        QCOMPARE(readAll(content + QStringLiteral("/a.bin")), BtTestPeer::fileContent(0, 200000));
        QVERIFY(QFile::exists(ApTaskRecord::privateTorrentPath(VorlaTest::inside(window()).initDoc.dataFolder, key)));

        selectRow(0);
        QTRY_COMPARE_WITH_TIMEOUT(bottomPage(), VorlaTest::child<QWidget>(window(), "taskinfo_bt_stackedPage"), 10000);
        QTest::keyClick(table(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(table()->rowCount(), 0);
        QVERIFY(showsDefaultPage());
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(content), 20000);
        QVERIFY(!QFile::exists(ApTaskRecord::privateTorrentPath(VorlaTest::inside(window()).initDoc.dataFolder, key)));
        QVERIFY(!QFile::exists(ApTaskRecord::resumeFilePath(VorlaTest::inside(window()).initDoc.dataFolder, key)));
        QVERIFY(QFile::exists(m_downloads + QStringLiteral("/sentinel.txt")));
        QVERIFY(QFileInfo(m_downloads).isDir());
        QCOMPARE(window().displayedTask(), nullptr);
        m_fixture.clearMessages();
    }
};

VORLA_APP_TEST_MAIN(TestDetailSwitch)
#include "test_detail_switch.moc"
