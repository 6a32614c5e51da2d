// The supervisor's statistics pass: single passes on prepared task records, and whole runs
// of a supervisor against a local HTTP server to check the retries of failed tasks.
#include "support/bt_test_peer.h"
#include "support/file_events.h"
#include "support/http_test_server.h"
#include "support/recording_main_window.h"
#include "support/small_disk.h"
#include "support/testutil.h"
#include "support/vorla_test.h"

#include "core/ap_running_figures.h"
#include "core/ap_settings.h"
#include "core/ap_task_record.h"
#include "core/ap_task_commands.h"
#include "core/ap_vorla_docs.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_task_statistics.h"
#include "engine/ap_vrl_bt_downloader.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <thread>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;
using VorlaTest::HttpFileOptions;
using VorlaTest::HttpTestServer;

class ApPolicingThreadTestAccess
{
public:
    static void statsPass(ApPolicingThread& p) { p.updateDownloadTasksInfo(); }
    static void handleOperations(ApPolicingThread& p) { p.handleOperations(); }
    // What the supervisor notes once it has carried out the operation of a command.
    static void carriedOut(ApPolicingThread& p, quint64 commandMark) { p.commandsCarriedOut = commandMark; }
    static QList<ScheduledOperationSet> takeQueue(ApPolicingThread& p)
    {
        QMutexLocker lock(&p.queueMutex);
        QList<ScheduledOperationSet> queue;
        queue.swap(p.operationQueue);
        return queue;
    }
    // Hand-offs to the GUI thread that it has not taken yet.
    static std::size_t handOversWaiting(ApPolicingThread& p)
    {
        return p.handOverCalls.with([](const auto& calls) { return calls.size(); });
    }
};
using Access = ApPolicingThreadTestAccess;

namespace {
// The seam of a pass that notes the hand-offs waiting as it reaches its first task's writes.
std::atomic<ApPolicingThread*> g_watchedSupervisor{nullptr};
std::atomic<bool> g_reachedWrites{false};
std::atomic<std::size_t> g_handOversAtWrites{0};
void noteWrites(bool passWritten)
{
    ApPolicingThread* supervisor = g_watchedSupervisor.load();
    if (passWritten || !supervisor || g_reachedWrites.load())
        return;
    g_handOversAtWrites = Access::handOversWaiting(*supervisor);
    g_reachedWrites = true;
}

// Fields of a recorded row update.
enum RowArg {
    Path = 0,
    Columns,
    State,
    RowState,
    Size = 5,
    Progress,
    Rate = 8,
    UploadRate,
    Sources,
    Queue = 13,
    TimeLeft,
    Elapsed
};

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QVariant storedValue(const QString& taskKey, const char* key)
{
    ApSettings settings;
    return settings.value(QStringLiteral("DownloadTasks/") + taskKey + QLatin1Char('/') + QLatin1String(key));
}
} // namespace

class TestSupervisorStats : public QObject
{
    Q_OBJECT

    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    RecordingMainWindow window;
    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<ApVrlManager> manager;
    std::unique_ptr<ApPolicingThread> supervisor;
    int counter = 0;

    // Registers a task that does not run, so its counters stay as the test sets them.
    DownloadTask& addTask(int type, int state, const QString& name = QString())
    {
        DownloadTask task;
        task.type = type;
        task.taskKey = QString::number(5000 + ++counter);
        task.sourceCount = 1;
        task.savePath =
            QDir::toNativeSeparators(root->path() + "/" + (name.isEmpty() ? QString("f%1.bin").arg(counter) : name));
        manager->createDownloadTask(task, false);
        DownloadTask& stored = manager->taskRegistry.value(task.savePath)->task;
        stored.state = state;
        return stored;
    }

    // One pass in a thread of its own, while this thread delivers the hand-offs.
    void runPass()
    {
        std::atomic<bool> done{false};
        std::thread worker([&] {
            Access::statsPass(*supervisor);
            done = true;
        });
        const bool finished = VorlaTest::waitUntil([&] { return done.load(); }, 20000);
        worker.join();
        QCoreApplication::processEvents();
        QVERIFY(finished);
    }

    QList<RecordingMainWindow::Call> rowsWithState(const QString& path, int state) const
    {
        QList<RecordingMainWindow::Call> out;
        for (const auto& call : window.callsTo("updateMainDownloadsTableRow"))
            if (call.args.value(Path) == path && call.args.value(State) == QString::number(state))
                out.append(call);
        return out;
    }

    // A supervisor that runs its loop, with one HTTP task taken in through the queue.
    QString runHttpTask(const QString& url, const QString& folder = QString())
    {
        const QString key = "77";
        const QString path = QDir::toNativeSeparators((folder.isEmpty() ? root->path() : folder) + "/fetched.bin");
        {
            ApSettings settings;
            settings.beginGroup("DownloadTasks");
            settings.beginGroup(key);
            settings.setValue("TaskType", int(StoredHttpFtp));
            settings.setValue("State", int(StateLoading));
            settings.setValue("SavePathName", path);
            settings.setValue("URL", url);
            settings.setValue("URLHostIP", "127.0.0.1");
        }
        supervisor->start();
        ScheduledOperationSet add;
        add.operation = AddTaskOperation;
        add.taskKey = key;
        add.record = ApTaskRecord::readStoredTask(key);
        supervisor->addOperation(add);
        return path;
    }

    static QByteArray sha1(const QByteArray& data) { return QCryptographicHash::hash(data, QCryptographicHash::Sha1); }

private slots:
    void initTestCase() { ApUtilities::VorlaDocs::loadInitDoc(initDoc); }

    void init()
    {
        root = std::make_unique<QTemporaryDir>();
        QVERIFY(root->isValid());
        initDoc.applicationFolder = root->path() + "/app";
        initDoc.dataFolder = root->path() + "/data";
        manager = std::make_unique<ApVrlManager>(nullptr, &initDoc, &window);
        supervisor = std::make_unique<ApPolicingThread>();
        supervisor->setParams(&manager->globalParams, &manager->taskRegistry, &window, manager.get());
        supervisor->stopUpdater();
        window.clear();
        ApSettings().clear();
        ApRunningFigures::write({});
    }

    void cleanup()
    {
        if (supervisor->isRunning()) {
            ScheduledOperationSet end;
            end.operation = SaveSessionOperation;
            supervisor->addOperation(end);
            QVERIFY(VorlaTest::waitUntil([this] { return supervisor->isFinished(); }, 20000));
        }
        for (const QString& path : manager->taskRegistry.keys()) {
            ApVrlDownloadTaskThread* thread = manager->taskRegistry.take(path);
            thread->quit();
            thread->wait();
            delete thread;
        }
        supervisor.reset();
        manager.reset();
        root.reset();
    }

    void nothingRegistered()
    {
        runPass();
        QCOMPARE(window.count("updateMainDownloadsTableRow"), 0);
        QCOMPARE(window.lastCall("setStatusbarRates").args, QStringList({"0 B/s", "0 B/s"}));
        QCOMPARE(window.lastCall("setSpeed").args, QStringList({"0", "0"}));
        QCOMPARE(window.lastCall("setTrayIconToolTip").args, QStringList({"Vorla 1.3.5"}));
        QCOMPARE(manager->globalParams.speedToolTip.snapshot(), QString("No running task"));
    }

    // A pass with nothing to store (no task, or tasks a command paused or stopped) neither
    // rewrites the store nor touches its file or folder: no opening, no change of mode.
    void passWithNothingToStoreLeavesTheStoreAlone()
    {
        {
            ApSettings settings;
            settings.setValue("Language", "english");
        }
        VorlaTest::FileEvents events(ApSettings(ApSettings::Access::ReadOnly).fileName());
        QVERIFY(events.isValid());
        runPass();
        addTask(BtEngine, StatePaused);
        addTask(HttpEngine, StateStopped);
        runPass();
        runPass();
        QCOMPARE(window.count("setSpeed"), 3);
        const VorlaTest::FileEvents::Counts seen = events.counts();
        QCOMPARE(seen.metadata, 0);
        QCOMPARE(seen.folderMetadata, 0);
        QCOMPARE(seen.rewrites, 0);
        QCOMPARE(seen.writeCloses, 0);
    }

    void rows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("state");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("completed");
        QTest::addColumn<qint64>("previous");
        QTest::addColumn<qint64>("saved");
        QTest::addColumn<QString>("columns"); // empty: the task is skipped; "3": only its figure
        QTest::addColumn<int>("progress");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("timeLeft");

        QTest::newRow("http gaining") << int(HttpEngine) << int(StateDownloading) << qint64(1000) << qint64(250)
                                      << qint64(100) << qint64(0) << "3,2,0,4,6,10,9" << 25 << "0.05 KB/s" << "15s";
        QTest::newRow("http idle, saved progress") << int(HttpEngine) << int(StateDownloading) << qint64(1000)
                                                   << qint64(250) << qint64(250) << qint64(40) << "3,2,0,4,6,10"
                                                   << 40 << "0.00 KB/s" << "";
        QTest::newRow("http size unknown") << int(HttpEngine) << int(StateDownloading) << qint64(0) << qint64(4000)
                                           << qint64(1000) << qint64(30) << "3,0,4,6,10" << 0 << "0.98 KB/s" << "";
        QTest::newRow("http under 100 bytes") << int(HttpEngine) << int(StateDownloading) << qint64(99) << qint64(60)
                                              << qint64(0) << qint64(30) << "3,2,0,4,6,10,9" << 0 << "0.02 KB/s"
                                              << "1s";
        QTest::newRow("ftp gaining") << int(FtpEngine) << int(StateDownloading) << qint64(3000) << qint64(1500)
                                     << qint64(0) << qint64(0) << "3,2,0,4,6,10,9" << 50 << "0.49 KB/s" << "3s";
        QTest::newRow("http paused") << int(HttpEngine) << int(StatePaused) << qint64(1000) << qint64(250)
                                     << qint64(100) << qint64(0) << "3" << 25 << "" << "";
        QTest::newRow("http stopped") << int(HttpEngine) << int(StateStopped) << qint64(1000) << qint64(250)
                                      << qint64(100) << qint64(0) << "3" << 25 << "" << "";
        QTest::newRow("http stopped, run ended") << int(HttpEngine) << int(StateStopped) << qint64(0) << qint64(0)
                                                 << qint64(0) << qint64(40) << "3" << 40 << "" << "";
        QTest::newRow("http failed") << int(HttpEngine) << int(StateFailed) << qint64(1000) << qint64(600)
                                     << qint64(600) << qint64(20) << "3" << 60 << "" << "";
        QTest::newRow("bt not configured") << int(BtEngine) << int(StateDownloading) << qint64(1000) << qint64(300)
                                           << qint64(0) << qint64(0) << "3,2,0,4,6,10" << 30 << "0.00 KB/s" << "";
        QTest::newRow("bt under 100 bytes") << int(BtEngine) << int(StateSeeding) << qint64(50) << qint64(50)
                                            << qint64(0) << qint64(0) << "2,0,4,6,10" << 0 << "0.00 KB/s" << "";
        QTest::newRow("bt waiting for metadata") << int(BtEngine) << int(StateDownloading) << qint64(0) << qint64(0)
                                                 << qint64(0) << qint64(0) << "" << 0 << "" << "";
        QTest::newRow("bt paused") << int(BtEngine) << int(StatePaused) << qint64(1000) << qint64(300) << qint64(0)
                                   << qint64(0) << "" << 0 << "" << "";
    }
    void rows()
    {
        QFETCH(int, type);
        QFETCH(int, state);
        QFETCH(qint64, total);
        QFETCH(qint64, completed);
        QFETCH(qint64, previous);
        QFETCH(qint64, saved);
        QFETCH(QString, columns);
        QFETCH(int, progress);
        QFETCH(QString, rate);
        QFETCH(QString, timeLeft);

        DownloadTask& task = addTask(type, state);
        task.totalSize = total;
        task.completedSize = completed;
        task.lastCompletedSize = previous;
        task.savedProgress = saved;
        task.activeConnections = 2;
        task.sourceCount = 3;
        task.startTime = QDateTime::currentDateTime().addSecs(-65);
        runPass();

        const QList<RecordingMainWindow::Call> rows = window.callsTo("updateMainDownloadsTableRow");
        if (columns.isEmpty()) {
            QCOMPARE(rows.size(), 0);
            QVERIFY(!storedValue(task.taskKey, "State").isValid());
            QCOMPARE(window.lastCall("setTrayIconToolTip").args, QStringList({"Vorla 1.3.5"}));
            return;
        }
        if (columns == QLatin1String("3")) {
            // A task at rest: its row takes the figure it reached, once, and nothing that moves.
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.first().args.value(Columns), columns);
            QCOMPARE(rows.first().args.value(State), QString::number(state));
            QCOMPARE(rows.first().args.value(Progress), QString::number(progress));
            QVERIFY(!storedValue(task.taskKey, "State").isValid());
            QCOMPARE(window.lastCall("setTrayIconToolTip").args, QStringList({"Vorla 1.3.5"}));
            window.clear();
            runPass();
            QCOMPARE(window.count("updateMainDownloadsTableRow"), 0);
            return;
        }
        QCOMPARE(rows.size(), 1);
        const QStringList args = rows.first().args;
        QCOMPARE(args.value(Path), task.savePath);
        QCOMPARE(args.value(Columns), columns);
        QCOMPARE(args.value(State), QString::number(state));
        QCOMPARE(args.value(RowState), QString::number(state));
        QCOMPARE(args.value(Progress), QString::number(progress));
        QCOMPARE(args.value(Rate), rate);
        QCOMPARE(args.value(Sources), QString("2/3"));
        QCOMPARE(args.value(TimeLeft), timeLeft);
        QVERIFY2(args.value(Elapsed).startsWith("1m "), qPrintable(args.value(Elapsed)));
        QCOMPARE(args.value(Size), total > 0 ? ApTaskStatistics::sizeText(total) : QString());
        QCOMPARE(storedValue(task.taskKey, "State").toInt(), state);
        QCOMPARE(storedValue(task.taskKey, "CompletedSize").toLongLong(), completed);
        QCOMPARE(storedValue(task.taskKey, "Size").isValid(), total > 0);
        QCOMPARE(qint64(task.lastCompletedSize), completed);
        QCOMPARE(window.lastCall("setStatusbarRates").args.value(0), rate);

        // The next pass: the size is reported once, no gain means no time left, and the
        // listing is refreshed only when the state changed.
        QCOMPARE(window.count("refreshMainDownloadsListings"), 1);
        window.clear();
        runPass();
        const QStringList again = window.lastCall("updateMainDownloadsTableRow").args;
        QVERIFY(!again.value(Columns).split(',').contains("2"));
        QVERIFY(!again.value(Columns).split(',').contains("9"));
        QCOMPARE(window.count("refreshMainDownloadsListings"), 0);
    }

    // Paused, the connections write on until they have closed: the row takes those bytes too
    // (the detail pane counts them), at each pass the figure moved, and again after a run.
    void restingRowTakesTheFigureItReached()
    {
        DownloadTask& task = addTask(HttpEngine, StateDownloading);
        task.totalSize = 1000;
        task.completedSize = 200;
        runPass();
        QCOMPARE(window.lastCall("updateMainDownloadsTableRow").args.value(Progress), QString("20"));

        const auto figureOnly = [this, &task](int progress) {
            const QList<RecordingMainWindow::Call> rows = window.callsTo("updateMainDownloadsTableRow");
            return rows.size() == 1 && rows.first().args.value(Path) == task.savePath
                   && rows.first().args.value(Columns) == QLatin1String("3")
                   && rows.first().args.value(Progress) == QString::number(progress);
        };
        task.state = StatePaused;
        task.completedSize = 350;
        window.clear();
        runPass();
        QVERIFY(figureOnly(35));
        window.clear();
        runPass();
        QCOMPARE(window.count("updateMainDownloadsTableRow"), 0);
        task.completedSize = 400;
        runPass();
        QVERIFY(figureOnly(40));

        task.state = StateDownloading;
        runPass();
        task.state = StatePaused;
        window.clear();
        runPass();
        QVERIFY(figureOnly(40));
    }

    // A command the window has given but the supervisor has not carried out yet (its turn was
    // slow to come round): a pass still sees the task as it was, and neither its row nor its
    // record takes that older state. Once carried out, the pass shows what the command made.
    void commandWaitingForTheSupervisorIsNotUndone()
    {
        DownloadTask& task = addTask(HttpEngine, StateDownloading);
        task.totalSize = 1000;
        task.completedSize = 300;
        task.activeConnections = 1;
        runPass();
        QCOMPARE(window.lastCall("updateMainDownloadsTableRow").args.value(State), QString::number(StateDownloading));

        ScheduledOperationSet stop;
        stop.operation = StopTasksOperation;
        stop.taskPaths << task.savePath;
        stop.commandMark = ApTaskCommands::command(task.taskKey, [&task] {
            ApSettings settings;
            settings.setValue("DownloadTasks/" + task.taskKey + "/State", int(StateStopped));
        });
        supervisor->addOperation(stop);
        task.completedSize = 400;
        window.clear();
        runPass();
        QCOMPARE(window.count("updateMainDownloadsTableRow"), 0);
        QCOMPARE(storedValue(task.taskKey, "State").toInt(), int(StateStopped));

        Access::handleOperations(*supervisor);
        QCOMPARE(int(task.state), int(StateStopped));
        runPass();
        QCOMPARE(storedValue(task.taskKey, "State").toInt(), int(StateStopped));
        for (const RecordingMainWindow::Call& call : window.callsTo("updateMainDownloadsTableRow"))
            QCOMPARE(call.args.value(State), QString::number(StateStopped));
    }

    void commandWhileTheRowIsOnItsWay_data()
    {
        QTest::addColumn<bool>("onThisTask");
        QTest::newRow("a command on the task") << true;
        QTest::newRow("a command on another task") << false;
    }

    // A command given after the pass wrote a task's figures, while its row's update waits for
    // the GUI thread: the check made there keeps the row as the command set it. The GUI
    // thread (this one) takes no hand-off until the update waits and the command is given.
    void commandWhileTheRowIsOnItsWay()
    {
        QFETCH(bool, onThisTask);
        DownloadTask& task = addTask(HttpEngine, StateDownloading);
        task.totalSize = 1000;
        task.completedSize = 300;
        task.activeConnections = 1;
        QCoreApplication::processEvents();
        g_reachedWrites = false;
        g_watchedSupervisor = supervisor.get();
        ApPolicingThread::statsWriteSeam = &noteWrites;
        const auto unhook = qScopeGuard([] {
            ApPolicingThread::statsWriteSeam = nullptr;
            g_watchedSupervisor = nullptr;
        });

        std::atomic<bool> done{false};
        std::thread worker([&] {
            Access::statsPass(*supervisor);
            done = true;
        });
        QElapsedTimer waited;
        waited.start();
        const auto updateWaits = [&] {
            return g_reachedWrites.load() && Access::handOversWaiting(*supervisor) > g_handOversAtWrites.load();
        };
        while (!updateWaits() && !done.load() && waited.elapsed() < VorlaTest::atLeastUsualWait(30000))
            std::this_thread::yield();
        const bool waiting = updateWaits() && !done.load();
        ApTaskCommands::command(onThisTask ? task.taskKey : QStringLiteral("another task"), [] {});
        const bool finished = VorlaTest::waitUntil([&] { return done.load(); }, 20000);
        worker.join();
        QCoreApplication::processEvents();
        QVERIFY(waiting);
        QVERIFY(finished);
        int updates = 0;
        for (const RecordingMainWindow::Call& call : window.callsTo("updateMainDownloadsTableRow"))
            updates += call.args.value(Path) == task.savePath ? 1 : 0;
        QCOMPARE(updates, onThisTask ? 0 : 1);
    }

    void toolTipStatusAndTray()
    {
        DownloadTask& a = addTask(HttpEngine, StateDownloading, "a<b>&c.bin");
        a.totalSize = 1000;
        a.completedSize = 250;
        a.lastCompletedSize = 100;
        a.savedProgress = 40;
        DownloadTask& b = addTask(BtEngine, StateSeeding, "disc.iso");
        b.totalSize = 3000;
        b.completedSize = 3000;
        runPass();

        using namespace ApTaskStatistics;
        const QString down = rateText(50);
        QCOMPARE(window.lastCall("setStatusbarRates").args, QStringList({down, "0.00 KB/s"}));
        QCOMPARE(window.lastCall("setSpeed").args, QStringList({"50", "0"}));
        QCOMPARE(window.lastCall("setTrayIconToolTip").args, QStringList({"Total downloads - 81%"}));
        const QString tip = manager->globalParams.speedToolTip.snapshot();
        QVERIFY(tip.startsWith(toolTipHeader(down, "0.00 KB/s")));
        const QString lineA = toolTipLine("bullet_down.png", "a<b>&c.bin", 40);
        const QString lineB = toolTipLine("bullet_up.png", "disc.iso", 100);
        QVERIFY(lineA.contains("[a&lt;b&gt;&amp;c.bin] - 40%</div>"));
        // Lines follow the registry's own order.
        QVERIFY(tip == toolTipHeader(down, "0.00 KB/s") + lineA + lineB
                || tip == toolTipHeader(down, "0.00 KB/s") + lineB + lineA);
    }

    void torrentFiguresComeFromItsStatus()
    {
        BtTestPeer peer;
        QVERIFY(peer.seed(root->path() + "/seed", "disc.iso", {{QString(), 40000}}));
        QVERIFY(peer.waitUntilSeeding(30000));
        DownloadTask& task = addTask(BtEngine, StateDownloading, "disc.iso");
        task.totalSize = 1; // as a magnet task before its size is known
        task.btReady = true;
        // Its data is known to be written: the confirming flush is the engine's own session's
        // (the peer's alerts never reach this supervisor).
        task.dataOnDisk = true;
        // What a running transfer publishes for the supervisor.
        task.btHandle.set(peer.handle());
        runPass();

        QStringList args = window.lastCall("updateMainDownloadsTableRow").args;
        QCOMPARE(args.value(Columns), QString("5,8,3,2,0,4,6,10"));
        QCOMPARE(args.value(State), QString::number(StateSeeding));
        QCOMPARE(args.value(Progress), QString("100"));
        QCOMPARE(args.value(UploadRate), QString("0.00 KB/s"));
        QCOMPARE(args.value(Sources), QString("0/0"));
        QCOMPARE(args.value(Queue), ApTaskStatistics::queuePositionText(int(peer.handle().queue_position())));
        QCOMPARE(qint64(task.totalSize), qint64(40000));
        QCOMPARE(qint64(task.completedSize), qint64(40000));
        QCOMPARE(int(task.state), int(StateSeeding));
        QCOMPARE(storedValue(task.taskKey, "Size").toLongLong(), qint64(40000));
        QVERIFY(manager->globalParams.speedToolTip.snapshot().endsWith(
            ApTaskStatistics::toolTipLine("bullet_up.png", "disc.iso", 100)));

        // A handle that is gone gives no figures; the rest of the row is still refreshed.
        task.btHandle.set(lt::torrent_handle());
        window.clear();
        runPass();
        args = window.lastCall("updateMainDownloadsTableRow").args;
        QCOMPARE(args.value(Columns), QString("3,0,4,6,10"));
        QCOMPARE(args.value(State), QString::number(StateSeeding));
    }

    // The store is one file rewritten whole: a moving figure reaches it at a change of state,
    // once the interval has passed (the last write is moved back here instead of waiting), when
    // a command paused the task, and at exit; never for a record a command removed.
    void figuresAreStoredAtChangesAfterTheIntervalAndAtExit()
    {
        auto downloading = [this](qint64 completed) -> DownloadTask& {
            DownloadTask& task = addTask(HttpEngine, StateDownloading);
            task.totalSize = 1000;
            task.completedSize = completed;
            task.activeConnections = 1;
            return task;
        };
        DownloadTask& running = downloading(100);
        DownloadTask& paused = downloading(100);
        DownloadTask& atExit = downloading(100);
        DownloadTask& removed = downloading(100);
        auto stored = [](const DownloadTask& task) { return storedValue(task.taskKey, "CompletedSize").toLongLong(); };
        // A command and its operation, carried out.
        auto command = [this](DownloadTask& task, int state, bool removeRecord) {
            const quint64 mark = ApTaskCommands::command(task.taskKey, [&] {
                ApSettings settings;
                const QString group = "DownloadTasks/" + task.taskKey;
                if (removeRecord)
                    settings.remove(group);
                else
                    settings.setValue(group + "/State", state);
            });
            task.state = state;
            Access::carriedOut(*supervisor, mark);
        };
        runPass();
        for (const DownloadTask* task : {&running, &paused, &atExit, &removed}) {
            QCOMPARE(stored(*task), qint64(100));
            QCOMPARE(storedValue(task->taskKey, "State").toInt(), int(StateDownloading));
        }
        const QString storeFile = ApSettings().fileName();
        const QByteArray before = readFile(storeFile);

        for (DownloadTask* task : {&running, &paused, &atExit, &removed})
            task->completedSize = 200;
        window.clear();
        runPass();
        QCOMPARE(window.count("updateMainDownloadsTableRow"), 4);
        QCOMPARE(window.lastCall("updateMainDownloadsTableRow").args.value(Progress), QString("20"));
        QCOMPARE(readFile(storeFile), before);

        running.statsStoredAtMs -= ApTaskStatistics::StoreIntervalMs;
        command(paused, StatePaused, false);
        runPass();
        QCOMPARE(stored(running), qint64(200));
        QCOMPARE(stored(paused), qint64(200));
        QCOMPARE(storedValue(paused.taskKey, "State").toInt(), int(StatePaused));
        // Not due yet, but carried along with the write this pass makes anyway.
        QCOMPARE(stored(atExit), qint64(200));
        const QByteArray aligned = readFile(storeFile);
        for (DownloadTask* task : {&atExit, &removed})
            task->completedSize = 250;
        runPass();
        QCOMPARE(readFile(storeFile), aligned);

        // All sources failed: a new state, stored in the same pass, with no bytes (the failed
        // run's file goes as its thread ends).
        running.completedSize = 300;
        running.failureCount = running.sourceCount;
        runPass();
        QCOMPARE(storedValue(running.taskKey, "State").toInt(), int(StateFailed));
        QCOMPARE(stored(running), qint64(0));

        // Only a figure moved after the interval: the small running figures' file takes it,
        // and the figures not yet due go along; the store stays as it is.
        const QByteArray beforeInterval = readFile(storeFile);
        atExit.completedSize = 350;
        removed.completedSize = 330;
        atExit.statsStoredAtMs -= ApTaskStatistics::StoreIntervalMs;
        runPass();
        QCOMPARE(readFile(storeFile), beforeInterval);
        QCOMPARE(ApRunningFigures::read().value(atExit.taskKey), qint64(350));
        QCOMPARE(ApRunningFigures::read().value(removed.taskKey), qint64(330));
        QVERIFY(!ApRunningFigures::read().contains(running.taskKey));

        command(removed, StateRemoved, true);
        atExit.completedSize = 400;
        removed.completedSize = 400;
        supervisor->start();
        ScheduledOperationSet end;
        end.operation = SaveSessionOperation;
        supervisor->addOperation(end);
        QVERIFY(VorlaTest::waitUntil([this] { return supervisor->isFinished(); }, 20000));
        QCOMPARE(stored(atExit), qint64(400));
        QCOMPARE(storedValue(atExit.taskKey, "State").toInt(), int(StateDownloading));
        QVERIFY(!storedValue(removed.taskKey, "CompletedSize").isValid());
        QVERIFY(!QFile::exists(ApRunningFigures::fileName()));
    }

    // A task resumed at start-up whose record already holds its state and size: its first pass
    // leaves the store as it is (with thousands of records a rewrite costs megabytes) and its
    // moving figure waits for the interval; anything the record does not hold yet is written.
    void resumedTaskAdoptsItsRecord_data()
    {
        QTest::addColumn<int>("storedState"); // -1: no record
        QTest::addColumn<qint64>("storedSize");
        QTest::addColumn<bool>("rewritten");

        QTest::newRow("same state and size") << int(StateDownloading) << qint64(1000) << false;
        QTest::newRow("size not stored yet") << int(StateDownloading) << qint64(0) << true;
        QTest::newRow("another size") << int(StateDownloading) << qint64(900) << true;
        QTest::newRow("another state") << int(StatePaused) << qint64(1000) << true;
        QTest::newRow("no record") << -1 << qint64(0) << true;
    }
    void resumedTaskAdoptsItsRecord()
    {
        QFETCH(int, storedState);
        QFETCH(qint64, storedSize);
        QFETCH(bool, rewritten);

        DownloadTask& task = addTask(HttpEngine, StateDownloading);
        if (storedState >= 0) {
            ApSettings settings;
            settings.beginGroup("DownloadTasks/" + task.taskKey);
            settings.setValue("State", storedState);
            settings.setValue("CompletedSize", 100);
            if (storedSize > 0)
                settings.setValue("Size", storedSize);
        }
        const QString storeFile = ApSettings().fileName();
        const QByteArray before = readFile(storeFile);
        task.totalSize = 1000;
        task.completedSize = 300;
        task.activeConnections = 1;
        runPass();

        QCOMPARE(readFile(storeFile) != before, rewritten);
        QCOMPARE(storedValue(task.taskKey, "State").toInt(), rewritten ? int(StateDownloading) : storedState);
        QCOMPARE(storedValue(task.taskKey, "CompletedSize").toLongLong(), rewritten ? qint64(300) : qint64(100));
        QCOMPARE(storedValue(task.taskKey, "Size").toLongLong(), qint64(1000));
        // The row learns the size either way.
        const QStringList row = window.lastCall("updateMainDownloadsTableRow").args;
        QCOMPARE(row.value(Size), ApTaskStatistics::sizeText(1000));
        QVERIFY(row.value(Columns).split(',').contains("2"));
        if (rewritten)
            return;

        // Once the interval has passed the figure goes to the running figures' file, and at
        // exit into the store.
        task.completedSize = 400;
        task.statsStoredAtMs -= ApTaskStatistics::StoreIntervalMs;
        runPass();
        QCOMPARE(readFile(storeFile), before);
        QCOMPARE(ApRunningFigures::read().value(task.taskKey), qint64(400));
        supervisor->start();
        ScheduledOperationSet end;
        end.operation = SaveSessionOperation;
        supervisor->addOperation(end);
        QVERIFY(VorlaTest::waitUntil([this] { return supervisor->isFinished(); }, 20000));
        QCOMPARE(storedValue(task.taskKey, "CompletedSize").toLongLong(), qint64(400));
        QCOMPARE(storedValue(task.taskKey, "State").toInt(), int(StateDownloading));
    }

    // After a crash the running figures' file is folded into the records still stored.
    void runningFiguresAreFoldedIntoTheStore()
    {
        {
            ApSettings settings;
            settings.setValue("DownloadTasks/5/State", int(StateDownloading));
            settings.setValue("DownloadTasks/5/CompletedSize", 10);
        }
        QVERIFY(ApRunningFigures::write({{"5", 900}, {"6", 700}}));
        QCOMPARE(QFile::permissions(ApRunningFigures::fileName()) & 0x0077, QFile::Permissions());
        ApRunningFigures::foldIntoStore();
        QCOMPARE(storedValue("5", "CompletedSize").toLongLong(), qint64(900));
        QVERIFY(!storedValue("6", "CompletedSize").isValid());
        QVERIFY(!storedValue("6", "State").isValid());
        QVERIFY(!QFile::exists(ApRunningFigures::fileName()));
    }

    void idleTaskFailsInTheNinthPassAndIsRetried()
    {
        manager->globalParams.retryLimit = 2;
        DownloadTask& task = addTask(HttpEngine, StateDownloading);
        task.totalSize = 1000;
        task.activeConnections = 0;
        task.sourceCount = 1;
        for (int pass = 1; pass <= 8; ++pass) {
            runPass();
            QCOMPARE(int(task.state), int(StateDownloading));
            QVERIFY(Access::takeQueue(*supervisor).isEmpty());
            if (pass == 4) {
                // A pass with an active connection neither counts nor resets the count.
                task.activeConnections = 1;
                runPass();
                task.activeConnections = 0;
            }
        }
        window.clear();
        runPass();
        QCOMPARE(int(task.state), int(StateFailed));
        QCOMPARE(window.lastCall("updateMainDownloadsTableRow").args.value(State), QString::number(StateFailed));
        QCOMPARE(window.count("refreshMainDownloadsListings"), 1);
        QCOMPARE(storedValue(task.taskKey, "State").toInt(), int(StateFailed));
        QList<ScheduledOperationSet> queued = Access::takeQueue(*supervisor);
        QCOMPARE(queued.size(), 1);
        QCOMPARE(queued.first().operation, int(StopFailedConnectionsOperation));
        QCOMPARE(queued.first().taskPaths, QStringList{task.savePath});

        // Failed: a restart per pass, none while one is pending, at most retryLimit in all.
        window.clear();
        runPass();
        QCOMPARE(window.count("updateMainDownloadsTableRow"), 0);
        queued = Access::takeQueue(*supervisor);
        QCOMPARE(queued.size(), 1);
        QCOMPARE(queued.first().operation, int(StartTasksOperation));
        QCOMPARE(queued.first().taskPaths, QStringList{task.savePath});
        task.failureCount = -1;
        runPass();
        QVERIFY(Access::takeQueue(*supervisor).isEmpty());
        task.failureCount = 0;
        runPass();
        QCOMPARE(Access::takeQueue(*supervisor).size(), 1);
        runPass();
        QVERIFY(Access::takeQueue(*supervisor).isEmpty());
    }

    void allSourcesFailedMarksTheTaskFailed()
    {
        DownloadTask& task = addTask(HttpEngine, StateDownloading);
        task.activeConnections = 1;
        task.sourceCount = 2;
        task.failureCount = 1;
        task.totalSize = 1000;
        task.completedSize = 400;
        task.savedProgress = 30;
        runPass();
        QCOMPARE(int(task.state), int(StateDownloading));
        QVERIFY(Access::takeQueue(*supervisor).isEmpty());
        QCOMPARE(window.lastCall("updateMainDownloadsTableRow").args.value(Progress), QString("40"));
        task.failureCount = 2;
        runPass();
        QCOMPARE(int(task.state), int(StateFailed));
        QCOMPARE(int(task.failureCount), 0);
        QCOMPARE(Access::takeQueue(*supervisor).size(), 1);
        // The failed run's file goes as its thread ends: neither the row nor the record
        // counts any of it.
        QCOMPARE(window.lastCall("updateMainDownloadsTableRow").args.value(Progress), QString("0"));
        QCOMPARE(storedValue(task.taskKey, "State").toInt(), int(StateFailed));
        QCOMPARE(storedValue(task.taskKey, "CompletedSize").toLongLong(), qint64(0));
    }

    void serverErrorIsRetriedUpToTheLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::newRow("no retries") << 0;
        QTest::newRow("one retry") << 1;
    }
    void serverErrorIsRetriedUpToTheLimit()
    {
        QFETCH(int, limit);
        HttpTestServer server;
        QVERIFY(server.start());
        server.addError("/broken.bin", 500, "boom\n");
        manager->globalParams.retryLimit = limit;
        const QString path = runHttpTask(server.url("/broken.bin"));

        QVERIFY(VorlaTest::waitUntil([&] { return rowsWithState(path, StateFailed).size() == limit + 1; }, 60000));
        // Two more passes: no further attempt.
        VorlaTest::waitUntil([] { return false; }, 7000);
        QCOMPARE(rowsWithState(path, StateFailed).size(), limit + 1);
        // The error page the retry fetched is no finished download.
        QCOMPARE(window.count("setCompletedDownloadTaskMainDownloadsTableRow"), 0);
        const QList<VorlaTest::HttpRequestRecord> requests = server.requestsFor("/broken.bin");
        QCOMPARE(requests.size(), 1 + limit);
        for (const auto& request : requests) {
            QCOMPARE(request.method, QByteArray("GET"));
            QVERIFY(!request.hasHeader("Range"));
        }
    }

    void brokenTransferIsFetchedAgainFromTheStart()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        const qint64 size = 1024 * 1024;
        HttpFileOptions options;
        options.closeAfter = size / 10;
        // The first request, and each idle connection's request for what the one before left:
        // together still short of the file.
        options.closeFirstRequests = 1 + manager->globalParams.extraConnections;
        server.addFile("/half.bin", size, options);
        const QString path = runHttpTask(server.url("/half.bin"));

        QVERIFY(VorlaTest::waitUntil(
            [&] { return window.count("setCompletedDownloadTaskMainDownloadsTableRow") == 1; }, 60000));
        QCOMPARE(window.lastCall("setCompletedDownloadTaskMainDownloadsTableRow").args, QStringList{path});
        const QList<VorlaTest::HttpRequestRecord> requests = server.requestsFor("/half.bin");
        QVERIFY(!rowsWithState(path, StateFailed).isEmpty());
        QCOMPARE(sha1(readFile(path)), sha1(HttpTestServer::pattern(1, 0, size)));
        // The first request and the whole-file restart. On a slow machine a split connection may
        // have asked for a range in between, and the HTTP reader may send the restart's GET a
        // second time when a kept-alive connection closed under it; the file's digest above shows it came
        // out whole either way.
        int wholeFileRequests = 0;
        QVERIFY(requests.size() >= options.closeFirstRequests + 1);
        for (const auto& request : requests)
            wholeFileRequests += request.hasHeader("Range") ? 0 : 1;
        QVERIFY2(wholeFileRequests >= 2 && wholeFileRequests <= 3, qPrintable(QString::number(wholeFileRequests)));
        QVERIFY(!requests.first().hasHeader("Range"));
        QVERIFY(!requests.last().hasHeader("Range"));
        QCOMPARE(requests.last().servedBytes, size);
    }

    void serverIgnoringRangeStillGivesTheFile()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        const qint64 size = 6 * 1024 * 1024;
        HttpFileOptions options;
        options.ignoreRange = true;
        server.addFile("/whole.bin", size, options);
        const QString path = runHttpTask(server.url("/whole.bin"));

        QVERIFY(VorlaTest::waitUntil(
            [&] { return window.count("setCompletedDownloadTaskMainDownloadsTableRow") == 1; }, 60000));
        QCOMPARE(sha1(readFile(path)), sha1(HttpTestServer::pattern(1, 0, size)));
        // The first reply carries the file: no failure shows and no whole-file restart runs.
        QVERIFY(rowsWithState(path, StateFailed).isEmpty());
        const QList<VorlaTest::HttpRequestRecord> requests = server.requestsFor("/whole.bin");
        QVERIFY(requests.size() >= 2 && requests.size() <= 5);
        QVERIFY(!requests.first().hasHeader("Range"));
        for (int i = 1; i < requests.size(); ++i)
            QVERIFY(requests.at(i).hasHeader("Range"));
    }

    // A disk that fills up: every attempt fails, the restarts too, and the task ends failed.
    void fullDiskEndsTheTaskFailed()
    {
        VorlaTest::SmallDisk disk(4 * 1024 * 1024);
        if (!disk.mounted())
            QSKIP("no tmpfs can be mounted here");
        HttpTestServer server;
        QVERIFY(server.start());
        server.addFile("/big.bin", 16 * 1024 * 1024);
        manager->globalParams.retryLimit = 1;
        const QString path = runHttpTask(server.url("/big.bin"), disk.path());
        QVERIFY(VorlaTest::waitUntil([&] { return rowsWithState(path, StateFailed).size() == 2; }, 90000));
        VorlaTest::waitUntil([] { return false; }, 4000);
        QCOMPARE(window.count("setCompletedDownloadTaskMainDownloadsTableRow"), 0);
        QCOMPARE(server.requestsFor("/big.bin").last().hasHeader("Range"), false);
    }

    void emptyFileCompletes()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        server.addData("/empty.txt", QByteArray());
        const QString path = runHttpTask(server.url("/empty.txt"));
        QVERIFY(VorlaTest::waitUntil(
            [&] { return window.count("setCompletedDownloadTaskMainDownloadsTableRow") == 1; }, 20000));
        QVERIFY(rowsWithState(path, StateFailed).isEmpty());
        QCOMPARE(QFileInfo(path).size(), qint64(0));
    }
};

VORLA_TEST_MAIN(TestSupervisorStats)
#include "test_supervisor_stats.moc"
