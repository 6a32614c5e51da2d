// End to end: the real window through the fixture downloads a file the clipboard names and a
// magnet handed over the local socket; then the built vorla as a user meets it, with a second
// start forwarding a magnet, again after it ran out of file descriptors, and restarts after
// SIGTERM and after kill -9.
#include "support/app/vorla_app_fixture.h"

#include "core/ap_local_server_name.h"
#include "engine/ap_vrl_manager.h"
#include "support/bt_test_peer.h"
#include "support/find_child.h"
#include "support/http_test_server.h"
#include "support/main_window_test_access.h"
#include "support/testutil.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <libtorrent/session.hpp>

#include <csignal>

#include <sys/resource.h>

using namespace ApGlobals::Ui;

namespace {

// Runs link intake twice over: in this process through the fixture's window, and in child
// processes running the built program. The settings file joins the two sides: it carries the
// download folder to the children and brings back their task records, which storedTasks reads.
// waitForServer has to succeed before a second start can hand over a link, and endProcess ends a
// child with the signal a test chooses. The tests count tasks and address row 0, so each needs an
// empty DownloadTasks group, which cleanup leaves behind.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString vorlaPath()
{
    // VORLA_PROGRAM_DIR has to be a string literal, since the compiler joins it with the file
    // name.
    return QStringLiteral(VORLA_PROGRAM_DIR "/vorla");
}

// The task records as a separate reader of the store sees them now.
QMap<QString, QVariantMap> storedTasks()
{
    // A new object on each call lets a polling caller see what another process has written since
    // the last one.
    QSettings settings(VorlaTest::settingsFilePath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("DownloadTasks"));
    QMap<QString, QVariantMap> tasks;
    for (const QString& key : settings.childGroups()) {
        settings.beginGroup(key);
        // The map entry is made by the first value found, so a task group without values of its
        // own does not count as a task.
        for (const QString& name : settings.childKeys())
            tasks[key][name] = settings.value(name);
        settings.endGroup();
    }
    return tasks;
}

// Polls until something accepts a connection under the built program's name. That shows a
// listening socket, not yet a window that reads from it. The program path goes into the name to
// reach the child, whereas magnetOverTheSocket leaves it out to reach the window in this process.
bool waitForServer(int timeoutMs)
{
    return VorlaTest::waitUntil(
        [] {
            // Each attempt takes a new socket, and abort drops it at once without sending a
            // message.
            QLocalSocket socket;
            socket.connectToServer(ApUtilities::localServerName(QStringLiteral("vorla"), vorlaPath()));
            const bool ok = socket.waitForConnected(200);
            socket.abort();
            return ok;
        },
        timeoutMs);
}

// Sends the signal and waits, falling back to a hard kill if the process outlasts the first wait.
// It reports nothing to the caller. Afterwards the same QProcess object can be started again,
// which the restart tests do.
void endProcess(QProcess& process, int signal)
{
    // A process that is not running has the id 0, and kill with 0 would signal the whole process
    // group, this test included.
    if (process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(process.processId()), signal);
    if (!process.waitForFinished(VorlaTest::scaledMs(15000))) {
        process.kill();
        process.waitForFinished(VorlaTest::scaledMs(5000));
    }
}

} // namespace

class TestIntakeEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        QVERIFY(m_dir.isValid());
        m_downloads = m_dir.filePath(QStringLiteral("downloads"));
        QVERIFY(QDir().mkpath(m_downloads));
        // Stored before any start, because the fixture's window and the child processes both take
        // their download folder from here.
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/DownloadedTo"), m_downloads);
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/MonitorClipboardFlag"), 0);
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/ShowFloatingWindowFlag"), 0);
    }

    // Runs after each test function, also when a failed check made it return early. That is why it
    // repeats the resets and the stop that the tests do themselves.
    void cleanup()
    {
        // The callbacks capture locals of the test function, which are gone by now.
        m_fixture.onModal = nullptr;
        // The window stops before its records are removed, so that it cannot store them again
        // afterwards.
        m_fixture.stop();
        ApSettings settings;
        settings.remove(QStringLiteral("DownloadTasks"));
    }

    void httpDownloadFromTheClipboard()
    {
        VorlaTest::HttpTestServer http;
        QVERIFY(http.start());
        // At 300 KiB/s one connection would need 20 * 1024 / 300, about 68 seconds. Several
        // connections shorten that, but enough time remains to see the states between start and
        // end.
        const qint64 size = 20 * 1024 * 1024;
        VorlaTest::HttpFileOptions options;
        // The same seed produces the expected bytes in the comparison at the end.
        options.seed = 7;
        options.bytesPerSecond = 300 * 1024; // per connection
        http.addFile(QStringLiteral("/big.dat"), size, options);

        m_fixture.start();
        MainWindow& window = m_fixture.window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableWidget* table = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
        QString shownUrl;
        // Answers the new task dialog in the user's place: it notes the URL offered and presses
        // the start button. shownUrl is also the mark that this has happened, so other modal
        // widgets and later calls are passed over.
        m_fixture.onModal = [&](QWidget* modal) {
            auto* dialog = qobject_cast<ApNewTaskDialog*>(modal);
            if (!dialog || !shownUrl.isEmpty())
                return;
            shownUrl = dialog->findChild<QLineEdit*>(QStringLiteral("httpftptask_url_lineEdit"))->text();
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("httpftptask_startdownload_pushButton")),
                              Qt::LeftButton);
        };
        // The two leading spaces must be gone from the URL the dialog offers.
        QGuiApplication::clipboard()->setText(QStringLiteral("  ") + http.url(QStringLiteral("/big.dat")));
        // The callback has to be set before this: the dialog is opened and answered inside
        // trigger, and shownUrl is checked straight after it.
        VorlaTest::child<QAction>(window, "actionHttp_Ftp")->trigger();
        m_fixture.onModal = nullptr;
        QCOMPARE(shownUrl, http.url(QStringLiteral("/big.dat")));
        QCOMPARE(table->rowCount(), 1);
        const auto progress = [&window] { return VorlaTest::inside(window).rowProgress(0); };
        // Checked without waiting, since the row must show this state as soon as the dialog has
        // been answered.
        QCOMPARE(table->item(0, StatusColumn)->text(), QStringLiteral("Loading"));
        QCOMPARE(progress(), -1); // busy
        QCOMPARE(table->item(0, TypeColumn)->text(), QStringLiteral("HTTP"));

        QTRY_COMPARE_WITH_TIMEOUT(table->item(0, StatusColumn)->text(), QStringLiteral("Downloading"), 20000);
        // A value strictly between 0 and 100 proves that the row follows a partial download. The
        // message gives state, progress and size if that never shows.
        QTRY_VERIFY2_WITH_TIMEOUT(progress() > 0 && progress() < 100,
                                  qPrintable(QStringLiteral("%1 %2 %3").arg(table->item(0, StatusColumn)->text()).arg(progress()).arg(table->item(0, SizeColumn)->text())),
                                  20000);
        const int firstValue = progress();
        QVERIFY(table->item(0, DownloadRateColumn)->text() != QLatin1String("0 B/s"));
        // The download may finish between two polls, so 100 counts as progress too, even if
        // firstValue was already 100.
        QTRY_VERIFY_WITH_TIMEOUT(progress() > firstValue || progress() == 100, 20000);

        QTRY_COMPARE_WITH_TIMEOUT(table->item(0, StatusColumn)->text(), QStringLiteral("Completed"), 60000);
        // Icons cannot be compared directly, so both are drawn at 16 pixels and their images
        // compared.
        QCOMPARE(table->item(0, StatusColumn)->icon().pixmap(16).toImage(),
                 QIcon(QStringLiteral(":/icons/ok.png")).pixmap(16).toImage());
        QCOMPARE(progress(), 100);
        QCOMPARE(table->item(0, DownloadRateColumn)->text(), QStringLiteral("0 B/s"));
        const QString savePath = table->item(0, TaskNameColumn)->data(Qt::UserRole).toString();
        // The row may say Completed before the file has its full size on disk, so the size is
        // waited for before the contents are read.
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(savePath).size(), size, 10000);
        QVERIFY(readAll(savePath) == VorlaTest::HttpTestServer::pattern(7, 0, size));
        m_fixture.stop();
    }

    void magnetOverTheSocket()
    {
        // The peer must be seeding before the magnet is sent, as the download has no other source
        // set up here.
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seeder1")), QStringLiteral("socketdata"),
                          {{QString(), 300000}}));
        QVERIFY(peer.waitUntilSeeding(20000));
        m_fixture.start({QStringLiteral("/bg")});
        MainWindow& window = m_fixture.window();
        QTableWidget* table = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
        bool dialogShown = false;
        // A magnet from the socket has to start without asking, so this callback only notes that a
        // modal widget appeared and answers nothing.
        m_fixture.onModal = [&](QWidget*) { dialogShown = true; };

        QLocalSocket socket;
        // The name is built without a program path here, because the server belongs to the window
        // in this process.
        socket.connectToServer(ApUtilities::localServerName(QStringLiteral("vorla")));
        QVERIFY(socket.waitForConnected(VorlaTest::scaledMs(3000)));
        // The message is framed by braces: the kind of request, then the link after the @ sign.
        socket.write("{link-url=>[vrl]@" + peer.magnetUri(true).toUtf8() + "}");
        QVERIFY(socket.waitForBytesWritten(VorlaTest::scaledMs(3000)));
        QTRY_COMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, TypeColumn)->text(), QStringLiteral("BT"));
        // Seeding implies that all the data has arrived and been checked, so the file can be
        // compared right after it.
        QTRY_COMPARE_WITH_TIMEOUT(table->item(0, StatusColumn)->text(), QStringLiteral("Seeding"), 90000);
        QVERIFY(!dialogShown);
        m_fixture.onModal = nullptr;
        QCOMPARE(readAll(m_downloads + QStringLiteral("/socketdata")), readAll(peer.contentPath()));
        m_fixture.stop();
        ApSettings settings;
        settings.remove(QStringLiteral("DownloadTasks"));
    }

    void theProgramAsAUserMeetsIt()
    {
        QVERIFY(QFile::exists(vorlaPath()));
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seeder2")), QStringLiteral("programdata"),
                          {{QString(), 500000}}));
        QVERIFY(peer.waitUntilSeeding(20000));

        QProcess vorla;
        // The child's output goes to the test's own output, where it helps to explain a failure.
        vorla.setProcessChannelMode(QProcess::ForwardedChannels);
        vorla.start(vorlaPath(), {QStringLiteral("/bg")});
        QVERIFY(vorla.waitForStarted(VorlaTest::scaledMs(10000)));
        // The second start needs a listening program to hand its magnet to.
        QVERIFY(waitForServer(30000));

        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(vorlaPath(), {peer.magnetUri(true)});
        // A start that has forwarded its link must end by itself, normally and with code 0,
        // instead of staying open as another program.
        QVERIFY(second.waitForFinished(VorlaTest::scaledMs(30000)));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        const QString target = m_downloads + QStringLiteral("/programdata");
        const QByteArray expected = readAll(peer.contentPath());
        // readAll gives empty bytes while the file cannot be opened, so the poll simply goes on
        // until the contents match.
        QVERIFY(VorlaTest::waitUntil([&] { return readAll(target) == expected; }, 90000));
        QMap<QString, QVariantMap> tasks = storedTasks();
        QCOMPARE(tasks.size(), 1);
        const QString key = tasks.firstKey();
        const QString created = tasks.first().value(QStringLiteral("CreationTime")).toString();
        // Neither an empty value nor -1 counts as a creation time. The value is kept to be
        // compared after the restart.
        QVERIFY(!created.isEmpty() && created != QLatin1String("-1"));

        endProcess(vorla, SIGTERM);
        vorla.start(vorlaPath(), {QStringLiteral("/bg")});
        QVERIFY(vorla.waitForStarted(VorlaTest::scaledMs(10000)));
        QVERIFY(waitForServer(30000));
        // Gives the restarted program time to write its records, so that a task created anew or
        // given another time would show below.
        QTest::qWait(1500);
        tasks = storedTasks();
        QVERIFY(tasks.contains(key));
        // The same key with the same time means that the task was taken up again and not added a
        // second time.
        QCOMPARE(tasks.value(key).value(QStringLiteral("CreationTime")).toString(), created);
        endProcess(vorla, SIGTERM);
    }

    // Accepting a later start fails while the running program has no file descriptor left,
    // and Qt then closes the listening socket. Once descriptors are there again, the program
    // listens under the same name, and a later start's link reaches its window.
    void linkAfterRunningOutOfDescriptors()
    {
        {
            // The inner block destroys the settings object before the program is started.
            ApSettings settings;
            settings.remove(QStringLiteral("DownloadTasks"));
        }
        QProcess vorla;
        vorla.setProcessChannelMode(QProcess::ForwardedChannels);
        // No vendor server: nothing the program fetches at start-up starts more threads later.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Replaces a single variable: the rest of this process's environment, including what the
        // fixture has set, still reaches the child.
        environment.insert(QStringLiteral("VORLA_SERVER_URL"), QStringLiteral("http://127.0.0.1:9"));
        vorla.setProcessEnvironment(environment);
        vorla.start(vorlaPath(), {QStringLiteral("/bg")});
        QVERIFY(vorla.waitForStarted(VorlaTest::scaledMs(10000)));
        QVERIFY(waitForServer(30000));
        const QString serverName = ApUtilities::localServerName(QStringLiteral("vorla"), vorlaPath());
        // A message it does not know is closed unanswered once the window reads it: its event
        // loop runs, and its start-up threads are there. A thread started while no descriptor is
        // left would end the program (GLib cannot make its wake-up pipe).
        {
            QLocalSocket probe;
            probe.connectToServer(serverName);
            QVERIFY(probe.waitForConnected(VorlaTest::scaledMs(3000)));
            probe.write("{anything=>[vrl]@}");
            QVERIFY(probe.waitForBytesWritten(VorlaTest::scaledMs(3000)));
            QVERIFY(VorlaTest::waitUntil([&] { return probe.state() == QLocalSocket::UnconnectedState; }, 15000));
        }

        // A limit below every descriptor it holds: nothing new can be opened, whichever closes.
        const pid_t pid = pid_t(vorla.processId());
        struct rlimit original {};
        // With no new limit given, prlimit only reads the current one, which is kept for
        // restoring.
        QCOMPARE(::prlimit(pid, RLIMIT_NOFILE, nullptr, &original), 0);
        struct rlimit exhausted = original;
        // Only the soft limit changes. The hard limit stays as it was, so the old value can be set
        // again without special rights. A limit of 3 allows no descriptor number above 2, while
        // those already open stay usable.
        exhausted.rlim_cur = 3;
        QCOMPARE(::prlimit(pid, RLIMIT_NOFILE, &exhausted, nullptr), 0);

        // The connection waits in the kernel's queue, the program cannot take it, and it ends
        // without an answer.
        QLocalSocket refused;
        refused.connectToServer(serverName);
        QVERIFY(refused.waitForConnected(VorlaTest::scaledMs(3000)));
        refused.write("{show-window=>[vrl]@}");
        // On a busy machine the program may have dropped the connection before the write: the
        // write then fails, and no answer comes either way.
        refused.waitForBytesWritten(VorlaTest::scaledMs(3000));
        QByteArray answer;
        QVERIFY(VorlaTest::waitUntil(
            [&] {
                // Read on each pass before the state is looked at, so that bytes sent ahead of the
                // closing are collected as well.
                answer += refused.readAll();
                return refused.state() == QLocalSocket::UnconnectedState;
            },
            15000));
        QCOMPARE(answer, QByteArray());

        QCOMPARE(::prlimit(pid, RLIMIT_NOFILE, &original, nullptr), 0);
        // A successful connection under the old name shows that the program listens again without
        // having been restarted.
        QVERIFY(waitForServer(30000));
        // No peer is set up for this hash, so the test waits for the stored task and not for a
        // download.
        const QString magnet =
            QStringLiteral("magnet:?xt=urn:btih:00112233445566778899aabbccddeeff00112233&dn=afterthelimit");
        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(vorlaPath(), {magnet});
        QVERIFY(second.waitForFinished(VorlaTest::scaledMs(30000)));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // The window's admission gives the task its creation time once its row is added.
        QVERIFY(VorlaTest::waitUntil(
            [] {
                const QMap<QString, QVariantMap> tasks = storedTasks();
                // Exactly one task is expected, so the refused message must not have added any.
                // The size check comes first because first() needs a map that is not empty.
                return tasks.size() == 1
                       && tasks.first().value(QStringLiteral("TorrentInput")).toString().contains(
                           QLatin1String("00112233445566778899aabbccddeeff00112233"))
                       && !tasks.first().value(QStringLiteral("CreationTime")).toString().isEmpty()
                       && tasks.first().value(QStringLiteral("CreationTime")).toString() != QLatin1String("-1");
            },
            30000));
        endProcess(vorla, SIGTERM);
        ApSettings settings;
        settings.remove(QStringLiteral("DownloadTasks"));
    }

    void killedWhileDownloading()
    {
        {
            ApSettings settings;
            settings.remove(QStringLiteral("DownloadTasks"));
        }
        BtTestPeer peer;
        // 4 MiB at the 20000 bytes per second set below takes about 210 seconds, far longer than
        // the 60 seconds allowed for the state to be stored.
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seeder3")), QStringLiteral("slowdata"),
                          {{QString(), 4 * 1024 * 1024}}));
        QVERIFY(peer.waitUntilSeeding(20000));
        // The torrent's own limit: the session's would leave a peer on 127.0.0.1 unlimited, and
        // the task would be seeding before a statistics pass could store it as downloading.
        peer.handle().set_upload_limit(20000);

        QProcess vorla;
        vorla.setProcessChannelMode(QProcess::ForwardedChannels);
        vorla.start(vorlaPath(), {QStringLiteral("/bg"), });
        QVERIFY(vorla.waitForStarted(VorlaTest::scaledMs(10000)));
        QVERIFY(waitForServer(30000));
        QProcess second;
        second.start(vorlaPath(), {peer.magnetUri(true)});
        QVERIFY(second.waitForFinished(VorlaTest::scaledMs(30000)));
        QCOMPARE(second.exitCode(), 0);

        QString key;
        QString created;
        QVERIFY(VorlaTest::waitUntil(
            [&] {
                const QMap<QString, QVariantMap> tasks = storedTasks();
                // The kill must wait for a stored state of 1. Key and creation time are taken from
                // that same reading, so they belong to the record that the kill leaves behind.
                if (tasks.size() != 1 || tasks.first().value(QStringLiteral("State")).toInt() != 1)
                    return false;
                key = tasks.firstKey();
                created = tasks.first().value(QStringLiteral("CreationTime")).toString();
                return true;
            },
            60000));
        // SIGKILL cannot be caught, so the program writes nothing on its way out and the restart
        // has only what was stored before.
        endProcess(vorla, SIGKILL);

        vorla.start(vorlaPath(), {QStringLiteral("/bg")});
        QVERIFY(vorla.waitForStarted(VorlaTest::scaledMs(10000)));
        QVERIFY(waitForServer(30000));
        // The restart turns the stored 1 into 3, as btRowState does for 1 with true as its second
        // argument in the rules test.
        QVERIFY(VorlaTest::waitUntil(
            [&] { return storedTasks().value(key).value(QStringLiteral("State")).toInt() == 3; }, 15000));
        const QMap<QString, QVariantMap> tasks = storedTasks();
        // The whole key list is compared, so a lost task and a duplicate both fail.
        QCOMPARE(tasks.keys(), QStringList{key});
        QCOMPARE(tasks.value(key).value(QStringLiteral("CreationTime")).toString(), created);
        endProcess(vorla, SIGTERM);
    }

private:
    VorlaAppFixture m_fixture;
    // Shared by all tests and removed with this object. Each peer seeds from its own subfolder,
    // away from downloads.
    QTemporaryDir m_dir;
    QString m_downloads;
};

VORLA_APP_TEST_MAIN(TestIntakeEndToEnd)
#include "test_intake_end_to_end.moc"
