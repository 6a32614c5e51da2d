// Saving on the way out: the window state in the store and, with a live session, the resume
// data of every running torrent, written by the window's own supervisor.
#include "support/bt_test_peer.h"
#include "support/main_window_test_access.h"
#include "support/test_time_factor.h"
#include "support/ftp_test_server.h"
#include "support/http_test_server.h"
#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "core/ap_task_commands.h"
#include "core/ap_task_record.h"
#include "engine/ap_pending_record_writes.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_downloader.h"
#include "engine/ap_vrl_manager.h"
#include "mainwindow/main_window.h"
#include "window_test_env.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QSessionManager>
#include <QSet>
#include <QTemporaryDir>
#include <QSplitter>

#include <libtorrent/read_resume_data.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/torrent_status.hpp>

class ApPolicingThreadTestAccess
{
public:
    // Calls the supervisor handed to the GUI thread that it has not run yet.
    static size_t handOversWaiting(ApPolicingThread& supervisor)
    {
        return supervisor.handOverCalls.with([](const std::deque<std::function<void()>>& calls) { return calls.size(); });
    }
    // A task-record change of the supervisor that waits for the store's next rewrite.
    static void noteRecord(ApPolicingThread& p, const QString& taskKey, const QVariantMap& values)
    {
        p.pendingRecords.note(taskKey, ApTaskCommands::mark(), values, ApPendingRecordWrites::steadyNowMs());
    }
};
using Access = ApPolicingThreadTestAccess;

namespace {

QString dataFolder()
{
    ApUtilities::VorlaDocs::ApInitDoc doc;
    ApUtilities::VorlaDocs::loadInitDoc(doc);
    return doc.dataFolder;
}

QVariant stored(const QString& key)
{
    ApSettings settings;
    settings.sync();
    return settings.value(key);
}

void forget(const QStringList& keys)
{
    ApSettings settings;
    for (const QString& key : keys)
        settings.remove(key);
}

// A torrent-file record as the new-task dialog stores it, with its private torrent copy.
QString storeTorrentTask(const BtTestPeer& peer, const QString& key, const QString& folder, const QString& name)
{
    const QString downloads = dataFolder() + QStringLiteral("/downloads");
    QDir().mkpath(downloads);
    const QString copy = downloads + QLatin1Char('/') + key + QStringLiteral(".vrlbt");
    QFile::copy(peer.torrentFilePath(), copy);
    ApSettings settings;
    settings.beginGroup(QStringLiteral("DownloadTasks/") + key);
    settings.setValue(QStringLiteral("TaskType"), 0);
    settings.setValue(QStringLiteral("State"), 0);
    settings.setValue(QStringLiteral("TorrentInput"), copy);
    settings.setValue(QStringLiteral("TorrentName"), name);
    settings.setValue(QStringLiteral("SavePathName"), folder + QLatin1Char('/') + name);
    return downloads + QLatin1Char('/') + key + QStringLiteral(".vrlbtr");
}

qint64 doneBytes(lt::session& session, const BtTestPeer& peer)
{
    try {
        const lt::torrent_handle handle = session.find_torrent(peer.infoHash());
        return handle.is_valid() ? handle.status().total_wanted_done : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// Shows the window with 500 pixels of room in the splitter, then drags its handle with the
// mouse until the first pane has 300.
bool dragSplitterTo300And200(MainWindow& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    QSplitter* splitter = VorlaTest::child<QSplitter>(window, "mainSplitter");
    const bool vertical = splitter->orientation() == Qt::Vertical;
    const auto room = [splitter] { return splitter->sizes().value(0) + splitter->sizes().value(1); };
    if (!QTest::qWaitFor([&] { return splitter->sizes().value(1) > 0; }, VorlaTest::scaledMs(5000)))
        return false;
    const int grow = 500 - room();
    window.resize(window.size() + (vertical ? QSize(0, grow) : QSize(grow, 0)));
    if (!QTest::qWaitFor([&] { return room() == 500; }, VorlaTest::scaledMs(5000)))
        return false;

    QSplitterHandle* handle = splitter->handle(1);
    const QPoint start = handle->rect().center();
    const int shift = 300 - splitter->sizes().value(0);
    const QPoint end = start + (vertical ? QPoint(0, shift) : QPoint(shift, 0));
    QMouseEvent press(QEvent::MouseButtonPress, start, handle->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(handle, &press);
    QMouseEvent move(QEvent::MouseMove, end, handle->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, end, handle->mapToGlobal(end), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(handle, &release);
    return QTest::qWaitFor([&] { return splitter->sizes() == QList<int>{300, 200}; }, VorlaTest::scaledMs(5000));
}

} // namespace

class TestMainWindowShutdown : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_env.start()); }

    void saveWithoutSessionReturnsAtOnce()
    {
        forget({"Language", "UI/MainWindowGeometry", "UI/MainSplitterSizes", "UI/FloatingWindowPosition"});
        MainWindow window;
        QVERIFY2(dragSplitterTo300And200(window),
                 qPrintable(QStringLiteral("%1 / %2")
                                .arg(VorlaTest::child<QSplitter>(window, "mainSplitter")->sizes().value(0))
                                .arg(VorlaTest::child<QSplitter>(window, "mainSplitter")->sizes().value(1))));
        QElapsedTimer timer;
        timer.start();
        window.saveAll();
        QVERIFY(timer.elapsed() < endsSoonWithin(500));
        QVERIFY(!window.manager->sessionLoaded);
        QVERIFY(VorlaTest::inside(window).policingThread->isRunning()); // nothing was asked of it
        QCOMPARE(stored("Language").toString(), window.userDoc.language);
        QCOMPARE(stored("UI/MainWindowGeometry").toRect(), window.geometry());
        QCOMPARE(stored("UI/MainSplitterSizes").toStringList(), (QStringList{"300", "200"}));
        QVERIFY(stored("UI/FloatingWindowPosition").isValid());
    }

    void loopReturningByItselfSavesOnce()
    {
        forget({"UI/MainWindowGeometry"});
        MainWindow window;
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        qApp->exec();
        QCOMPARE(stored("UI/MainWindowGeometry").toRect(), window.geometry());
    }

    // The desktop session manager's save requests write the window state and the tasks' last
    // changes of state, and leave the program running; the toolkit's own answer (closing the window) is off, so a window that
    // only hides on close does not cancel the log-out.
    void sessionSaveRequestsSave()
    {
        QSessionManager* sessionManager = qApp->findChild<QSessionManager*>();
        if (!sessionManager)
            QSKIP("this Qt has no session management");
        MainWindow window;
        QVERIFY(!QGuiApplication::isFallbackSessionManagementEnabled());
        QVERIFY(dragSplitterTo300And200(window));
        for (int request = 0; request < 2; ++request) {
            forget({"Language", "UI/MainWindowGeometry", "UI/MainSplitterSizes", "DownloadTasks"});
            // A download that has just ended: its record is written with the window state.
            ApPolicingThreadTestAccess::noteRecord(*VorlaTest::inside(window).policingThread, "1700000999",
                                                   {{"State", 6}, {"CompletedSize", 1000 + request}});
            if (request == 0)
                emit qApp->commitDataRequest(*sessionManager);
            else
                emit qApp->saveStateRequest(*sessionManager);
            QCOMPARE(stored("UI/MainSplitterSizes").toStringList(), (QStringList{"300", "200"}));
            QCOMPARE(stored("UI/MainWindowGeometry").toRect(), window.geometry());
            QCOMPARE(stored("Language").toString(), window.userDoc.language);
            QCOMPARE(stored("DownloadTasks/1700000999/State").toInt(), 6);
            QCOMPARE(stored("DownloadTasks/1700000999/CompletedSize").toInt(), 1000 + request);
            QVERIFY(window.isVisible());
            QVERIFY(VorlaTest::inside(window).policingThread->isRunning());
        }
    }

    // Two torrents loading from throttled peers; the supervisor waits in a blocking hand-off
    // to the GUI thread as the save starts.
    void saveWritesEveryResumeFile()
    {
        BtTestPeer first;
        BtTestPeer second;
        const qint64 size = 4 * 1024 * 1024;
        QVERIFY(first.seed(m_env.path("seed-1"), "one.bin", {{QString(), size}}, 65536));
        QVERIFY(second.seed(m_env.path("seed-2"), "two.bin", {{QString(), size}}, 65536));
        QVERIFY(first.waitUntilSeeding(20000) && second.waitUntilSeeding(20000));
        first.handle().set_upload_limit(150000);
        second.handle().set_upload_limit(150000);

        const QString folder = m_env.path("downloads");
        const QString firstResume = storeTorrentTask(first, "1766000001", folder, "one.bin");
        const QString secondResume = storeTorrentTask(second, "1766000002", folder, "two.bin");
        QFile::remove(firstResume);
        QFile::remove(secondResume);

        MainWindow window;
        QVERIFY2(window.manager->loadSession(), qPrintable(window.manager->lastError()));
        lt::session& session = *window.manager->globalParams.session;
        for (const char* key : {"1766000001", "1766000002"}) {
            ApGlobals::Ui::ScheduledOperationSet add;
            add.operation = ApGlobals::Ui::AddTaskOperation;
            add.taskKey = QLatin1String(key);
            add.record = ApTaskRecord::readStoredTask(add.taskKey);
            VorlaTest::inside(window).policingThread->addOperation(add);
        }
        // What a tracker would do: introduce the seeds.
        QTimer introductions;
        connect(&introductions, &QTimer::timeout, &window, [&] {
            for (BtTestPeer* peer : {&first, &second}) {
                try {
                    const lt::torrent_handle h = session.find_torrent(peer->infoHash());
                    if (h.is_valid() && h.status().num_peers == 0)
                        h.connect_peer(peer->endpoint());
                } catch (const std::exception&) {
                }
            }
        });
        introductions.start(200);
        QTRY_VERIFY_WITH_TIMEOUT(doneBytes(session, first) > 0 && doneBytes(session, second) > 0, 30000);
        QVERIFY(doneBytes(session, first) < size && doneBytes(session, second) < size);
        introductions.stop();

        QVERIFY(dragSplitterTo300And200(window));
        // The GUI thread takes no event while the supervisor takes a refresh of the detail
        // pane, a hand-off that waits for this thread: the save starts with the supervisor in it.
        QCoreApplication::processEvents();
        ApPolicingThread& supervisor = *VorlaTest::inside(window).policingThread;
        supervisor.refreshRequested = true;
        const auto supervisorWaits = [&supervisor] {
            return !supervisor.refreshRequested.load() && Access::handOversWaiting(supervisor) > 0;
        };
        QElapsedTimer held;
        held.start();
        while (!supervisorWaits() && held.elapsed() < VorlaTest::scaledMs(30000))
            QThread::msleep(5);
        QVERIFY(supervisorWaits());
        QElapsedTimer timer;
        timer.start();
        window.saveAll();
        QVERIFY2(timer.elapsed() < endsSoonWithin(10000), qPrintable(QString::number(timer.elapsed())));
        QVERIFY(VorlaTest::inside(window).policingThread->isFinished());
        QVERIFY(!VorlaTest::inside(window).busy);
        QCOMPARE(stored("UI/MainSplitterSizes").toStringList(), (QStringList{"300", "200"}));

        for (const auto& pair : {qMakePair(firstResume, &first), qMakePair(secondResume, &second)}) {
            QFile file(pair.first);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(pair.first));
            const QByteArray bytes = file.readAll();
            lt::error_code ec;
            const lt::add_torrent_params resumed =
                lt::read_resume_data(lt::span<const char>(bytes.constData(), bytes.size()), ec);
            QVERIFY2(!ec, ec.message().c_str());
            QCOMPARE(QByteArray(resumed.info_hashes.v1.data(), 20), QByteArray(pair.second->infoHash().data(), 20));
            QVERIFY(!QFile::exists(pair.first + QStringLiteral(".tmp")));
        }
        // A second save finds the supervisor ended and returns at once.
        timer.restart();
        window.saveAll();
        QVERIFY(timer.elapsed() < endsSoonWithin(500));
    }

    // Deleting the window (what main() does when its event loop returns) while an HTTP and an
    // FTP download run and a magnet link waits for metadata: every task thread ends before the
    // manager and the session go, so none of their timers or callbacks meets a freed object.
    void deletingTheWindowEndsTheTaskThreadsFirst()
    {
        using namespace ApGlobals::Vrl;
        VorlaTest::HttpTestServer http;
        QVERIFY(http.start());
        VorlaTest::HttpFileOptions slow;
        slow.bytesPerSecond = 65536;
        http.addFile(QStringLiteral("/slow.bin"), 64 * 1024 * 1024, slow);
        QTemporaryDir ftpRoot;
        QVERIFY(ftpRoot.isValid());
        QFile served(ftpRoot.filePath(QStringLiteral("slow.dat")));
        QVERIFY(served.open(QIODevice::WriteOnly));
        served.write(QByteArray(8 * 1024 * 1024, 'f'));
        served.close();
        FtpTestServer ftp(ftpRoot.path(), FtpTestServer::Slow);
        QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));

        auto* window = new MainWindow;
        window->downloadHttpFtpTaskSilent(http.url(QStringLiteral("/slow.bin")), QString(), ConvertNone);
        window->downloadHttpFtpTaskSilent(QStringLiteral("ftp://127.0.0.1:%1/slow.dat").arg(ftp.port()), QString(),
                                          ConvertNone);
        // No peer has this torrent: the task waits for metadata with its poll timer running.
        window->downloadBtTaskSilent(
            QStringLiteral("magnet:?xt=urn:btih:00112233445566778899aabbccddeeff00112233&dn=waiting"));

        ApTaskRegistry& registry = window->manager->taskRegistry;
        QString seen;
        const auto underWay = [&registry, &seen] {
            const QList<ApVrlDownloadTaskThread*> threads = registry.values();
            QSet<int> active;
            seen.clear();
            for (ApVrlDownloadTaskThread* thread : threads) {
                const DownloadTask& task = thread->task;
                bool going = false;
                if (task.type == BtEngine) {
                    going = task.awaitingMetadata && task.btHandle.snapshot().is_valid();
                } else if (task.state == StateDownloading) {
                    // Receiving, not done: a completed task would end no transfer.
                    for (const ApConnectionSnapshot& connection : ApVrlHttpFtpDownloader::snapshots(task))
                        going = going || connection.bytesReceived > 0;
                }
                if (going)
                    active.insert(task.type);
                seen += QStringLiteral("[type %1 state %2 active %3] ").arg(task.type).arg(int(task.state)).arg(going);
            }
            return active.size() == 3;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(underWay(), qPrintable(seen), 60000);

        QPointer<ApVrlManager> manager = window->manager;
        QList<QPointer<ApVrlDownloadTaskThread>> threads;
        for (ApVrlDownloadTaskThread* thread : registry.values())
            threads.append(thread);
        delete window;
        QVERIFY(manager.isNull());
        for (const QPointer<ApVrlDownloadTaskThread>& thread : threads)
            QVERIFY(thread.isNull());
        // Anything a task left queued would run now, against freed objects.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

private:
    WindowTestEnvironment m_env;
};

VORLA_TEST_MAIN(TestMainWindowShutdown)
#include "test_main_window_shutdown.moc"
