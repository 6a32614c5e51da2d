#include "support/file_events.h"
#include "support/ftp_test_server.h"
#include "support/http_test_server.h"
#include "support/recording_main_window.h"
#include "support/testutil.h"
#include "support/vorla_test.h"

#include "core/ap_file_identity.h"
#include "core/ap_settings.h"
#include "core/ap_task_commands.h"
#include "core/ap_task_record.h"
#include "core/ap_vorla_docs.h"
#include "core/ap_mutex_locker.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_task_file.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_downloader.h"
#include "engine/ap_vrl_manager.h"
#include "engine/net/ap_net_timeouts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTextStream>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;
using VorlaTest::waitUntil;

class ApPolicingThreadTestAccess
{
public:
    static void checkSchedule(ApPolicingThread& p) { p.checkSchedule(); }
    static bool recordsWait(ApPolicingThread& p) { return !p.pendingRecords.isEmpty(); }
};

namespace {
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A task thread that takes its time to end, to show that the queue never waits for it.
class SlowEndingThread : public ApVrlDownloadTaskThread
{
protected:
    void run() override
    {
        exec();
        QThread::msleep(2500);
    }
};

// Messages of every thread, kept while a test listens.
QMutex loggedMutex;
QStringList logged;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker lock(&loggedMutex);
    logged << message;
}

ScheduledOperationSet op(int code, const QStringList& paths = {}, const QString& key = QString())
{
    ScheduledOperationSet set;
    set.operation = code;
    set.taskPaths = paths;
    set.taskKey = key;
    return set;
}

// The operation that takes a task in, with its record as this thread wrote it, as the window
// hands a task over.
ScheduledOperationSet newTask(const QString& key)
{
    ScheduledOperationSet set = op(AddTaskOperation, {}, key);
    set.record = ApTaskRecord::readStoredTask(key);
    return set;
}
} // namespace

class TestSupervisor : public QObject
{
    Q_OBJECT

    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    RecordingMainWindow window;
    QTemporaryDir appFolder;
    QTemporaryDir work;
    ApVrlManager* manager = nullptr;
    ApPolicingThread* supervisor = nullptr;
    int keyCounter = 0;

    QString companionLog() const { return appFolder.path() + "/companion.log"; }

    QStringList companionCalls() const
    {
        QFile f(companionLog());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QString storeTask(const QVariantMap& values)
    {
        const QString key = QString::number(1700000000 + ++keyCounter);
        ApSettings s;
        s.beginGroup("DownloadTasks/" + key);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            s.setValue(it.key(), it.value());
        return key;
    }

    // A saved HTTP/FTP task that was downloading when the program stopped.
    QString storeDownload(const QString& url, const QStringList& mirrors, const QString& savePath)
    {
        QVariantMap record{{"TaskType", 3},
                           {"URL", url},
                           {"SavePathName", savePath},
                           {"URLHostIP", "127.0.0.1"},
                           {"State", int(StateDownloading)}};
        if (!mirrors.isEmpty())
            record.insert("MirrorURLs", mirrors);
        return storeTask(record);
    }

    ApVrlDownloadTaskThread* takeIn(const QString& key, const QString& savePath)
    {
        supervisor->addOperation(newTask(key));
        const QString native = QDir::toNativeSeparators(savePath);
        if (!waitUntil([&] { return manager->taskRegistry.contains(native); }, 5000))
            return nullptr;
        return manager->taskRegistry.value(native);
    }

    // Ends a task as the program does: the supervisor takes the delete and its clean-up pass
    // ends the task's thread and frees it, so no pass of the supervisor still holds it.
    bool drop(const QString& savePath)
    {
        const QString native = QDir::toNativeSeparators(savePath);
        if (!manager->taskRegistry.contains(native))
            return true;
        supervisor->addOperation(op(DeleteTasksOperation, {native}));
        // The clean-up pass now rather than at its period, as a task's last byte asks for it.
        manager->globalParams.cleanupDue = true;
        supervisor->requestRefresh();
        return waitUntil([&] { return !manager->taskRegistry.contains(native); }, 20000);
    }

private slots:
    void initTestCase()
    {
        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
        initDoc.applicationFolder = appFolder.path();
        // A stand-in companion program that notes its arguments.
        QFile script(appFolder.path() + "/companion");
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\nprintf '%s|' \"$@\" >> '%1'\necho >> '%1'\n").arg(companionLog()).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        {
            ApSettings s;
            for (const char* flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
                s.setValue(QString("Config/Network/") + flag, 0);
            s.setValue("Config/Network/MaxSeedingTime", 2);
        }
        manager = new ApVrlManager(nullptr, &initDoc, &window);
        manager->setListenAddress("127.0.0.1:0");
        QVERIFY(manager->loadSession());
        supervisor = new ApPolicingThread;
        supervisor->setParams(&manager->globalParams, &manager->taskRegistry, &window, manager);
        supervisor->stopUpdater();
        supervisor->start();
    }

    void cleanupTestCase()
    {
        supervisor->addOperation(op(SaveSessionOperation));
        QVERIFY(waitUntil([this] { return supervisor->isFinished(); }, 20000));
        supervisor->addOperation(op(StartTasksOperation, {"ignored"}));
        QVERIFY(supervisor->hasEnded());
        // The supervisor has ended (its end releases the parameters): the tasks it left are
        // ended here, as the window ends them after it.
        ApGlobals::tsanAcquired(&manager->globalParams);
        for (const QString& path : manager->taskRegistry.keys()) {
            ApVrlDownloadTaskThread* t = manager->taskRegistry.take(path);
            t->quit();
            t->wait();
            delete t;
        }
        manager->unloadSession();
        delete supervisor;
        delete manager;
    }

    void intake_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<int>("engine");
        QTest::addColumn<qint64>("totalSize");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<int>("inputKind");
        QTest::addColumn<qint64>("savedProgress");
        QTest::addColumn<int>("sources");

        const QString magnet = "magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567";
        QTest::newRow("magnet without size")
            << QVariantMap{{"TaskType", 2}, {"TorrentInput", magnet}} << int(BtEngine) << qint64(1) << false
            << int(BtMagnetLink) << qint64(0) << 0;
        QTest::newRow("magnet already done")
            << QVariantMap{{"TaskType", 2}, {"TorrentInput", magnet}, {"CompletedSize", 1}} << int(BtEngine)
            << qint64(1) << true << int(BtMagnetLink) << qint64(0) << 0;
        QTest::newRow("capital prefix is an info hash")
            << QVariantMap{{"TaskType", 2}, {"TorrentInput", "MAGNET:?xt=urn:btih:abc"}} << int(BtEngine)
            << qint64(1) << false << int(BtInfoHash) << qint64(0) << 0;
        QTest::newRow("HTTPS in capitals") << QVariantMap{{"TaskType", 3},
                                                          {"URL", "HTTPS://127.0.0.1:9/x.bin"},
                                                          {"Size", 1000},
                                                          {"CompletedSize", 250},
                                                          {"State", 4}}
                                           << int(HttpEngine) << qint64(0) << false << 0 << qint64(25) << 1;
        QTest::newRow("ftp with three mirrors")
            << QVariantMap{{"TaskType", 3},
                           {"URL", "ftp://127.0.0.1:9/x.bin"},
                           {"MirrorURLs", QStringList{"ftp://a/x", "http://b/x", "https://c/x"}},
                           {"Size", 99},
                           {"CompletedSize", 50},
                           {"State", 4}}
            << int(FtpEngine) << qint64(0) << false << 0 << qint64(0) << 4;
        QTest::newRow("complete http progress is not kept")
            << QVariantMap{{"TaskType", 3},
                           {"URL", "http://127.0.0.1:9/x.bin"},
                           {"Size", 1000},
                           {"CompletedSize", 1000},
                           {"State", 4}}
            << int(HttpEngine) << qint64(0) << false << 0 << qint64(0) << 1;
    }
    void intake()
    {
        QFETCH(QVariantMap, record);
        QFETCH(int, engine);
        QFETCH(qint64, totalSize);
        QFETCH(bool, announced);
        QFETCH(int, inputKind);
        QFETCH(qint64, savedProgress);
        QFETCH(int, sources);
        const QString savePath = work.path() + "/intake-" + QString::number(keyCounter) + "/x.bin";
        record["SavePathName"] = savePath;
        record["URLHostIP"] = "127.0.0.1";
        const QString key = storeTask(record);
        ApVrlDownloadTaskThread* t = takeIn(key, savePath);
        QVERIFY(t);
        const DownloadTask& task = t->task;
        QCOMPARE(task.type, engine);
        QCOMPARE(task.taskKey, key);
        QCOMPARE(task.params, &manager->globalParams);
        QCOMPARE(task.downloadLimit, -1);
        if (engine == BtEngine) {
            QCOMPARE(qint64(task.totalSize), totalSize);
            QCOMPARE(bool(task.completionNotified), announced);
            QCOMPARE(task.btInputKind, inputKind);
            QVERIFY(task.awaitingMetadata);
            QVERIFY(manager->metadataPending);
            QCOMPARE(task.maxSeedingTime, 120);
        } else {
            // A stopped HTTP/FTP task is registered but not started.
            QCOMPARE(int(task.state), int(StateStopped));
            QVERIFY(!t->isRunning());
            QCOMPARE(qint64(task.savedProgress), savedProgress);
            QCOMPARE(int(task.sourceCount), sources);
            QVERIFY(!task.btReady);
        }
        QVERIFY(drop(savePath));
    }

    void intakeOfTorrentOptions()
    {
        const QString savePath = work.path() + "/torrent/name";
        const QString key = storeTask({{"TaskType", 0},
                                       {"TorrentInput", work.path() + "/missing.vrlbt"},
                                       {"SavePathName", savePath},
                                       {"IgnoredFiles", QStringList{"1", "x", "4"}},
                                       {"NewSaveFileNames", QStringList{"2:movie.avi", ":x", "3:a:b"}},
                                       {"TrackerLoginFlag", 1},
                                       {"TrackerLoginDetails", QStringList{"me", "pw"}}});
        ApVrlDownloadTaskThread* t = takeIn(key, savePath);
        QVERIFY(t);
        QCOMPARE(t->task.ignoredFiles.snapshot(), QList<int>({1, 0, 4}));
        QCOMPARE(t->task.newFileNames.size(), 2);
        QCOMPARE(t->task.newFileNames.value(2), QString("movie.avi"));
        QCOMPARE(t->task.newFileNames.value(3), QString("a"));
        QVERIFY(t->task.trackerLogin);
        QCOMPARE(t->task.trackerLoginDetails, QStringList({"me", "pw"}));
        QCOMPARE(int(t->task.btInputKind), int(BtTorrentFile));
        QVERIFY(drop(savePath));
    }

    void refusedRecordsRegisterNothing_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::newRow("ftps") << QVariantMap{{"TaskType", 3}, {"URL", "ftps://user:pw@127.0.0.1/x"}};
        QTest::newRow("other scheme") << QVariantMap{{"TaskType", 3}, {"URL", "file:///etc/passwd"}};
        QTest::newRow("torrent url type") << QVariantMap{{"TaskType", 1}, {"URL", "http://127.0.0.1/x"}};
        QTest::newRow("create torrent type") << QVariantMap{{"TaskType", 4}};
    }
    void refusedRecordsRegisterNothing()
    {
        QFETCH(QVariantMap, record);
        const QString savePath = work.path() + "/refused-" + QString::number(keyCounter);
        record["SavePathName"] = savePath;
        const QString key = storeTask(record);
        const int before = manager->taskRegistry.keys().size();
        supervisor->addOperation(newTask(key));
        // A later operation proves the first one was carried out.
        const QString marker = storeTask({{"TaskType", 3},
                                          {"URL", "http://127.0.0.1:9/m"},
                                          {"State", 4},
                                          {"URLHostIP", "x"},
                                          {"SavePathName", savePath + ".marker"}});
        QVERIFY(takeIn(marker, savePath + ".marker"));
        QCOMPARE(manager->taskRegistry.keys().size(), before + 1);
        QVERIFY(!manager->taskRegistry.contains(QDir::toNativeSeparators(savePath)));
        QVERIFY(drop(savePath + ".marker"));
    }

    // A task starts from the record handed over with it, never from the store: handed over
    // without one (even while the store holds a whole record of it), or with one that names no
    // save path, it starts nothing, and in particular is not taken for a torrent.
    void handOverWithoutARecordStartsNothing_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<bool>("recordHandedOver");
        QTest::newRow("no record anywhere") << QVariantMap{} << false;
        QTest::newRow("record only in the store")
            << QVariantMap{{"TaskType", 3}, {"URL", "http://127.0.0.1:9/s"}, {"State", 4}, {"URLHostIP", "x"}}
            << false;
        QTest::newRow("record without a save path")
            << QVariantMap{{"TaskType", 3}, {"URL", "http://127.0.0.1:9/n"}} << true;
    }
    void handOverWithoutARecordStartsNothing()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, recordHandedOver);
        const QString savePath = work.path() + "/unrecorded-" + QString::number(keyCounter);
        if (stored.contains("State"))
            stored["SavePathName"] = savePath;
        const QString key = stored.isEmpty() ? QString::number(1700000000 + ++keyCounter) : storeTask(stored);
        const int before = manager->taskRegistry.keys().size();
        supervisor->addOperation(recordHandedOver ? newTask(key) : op(AddTaskOperation, {}, key));
        const QString marker = work.path() + "/after-" + key;
        const QString markerKey = storeTask({{"TaskType", 3},
                                             {"URL", "http://127.0.0.1:9/m"},
                                             {"State", 4},
                                             {"URLHostIP", "x"},
                                             {"SavePathName", marker}});
        QVERIFY(takeIn(markerKey, marker));
        QCOMPARE(manager->taskRegistry.keys().size(), before + 1);
        QVERIFY(!manager->taskRegistry.contains(QDir::toNativeSeparators(savePath)));
        QVERIFY(drop(marker));
    }

    void companionSeesNewHostAndCompletedFile()
    {
        QFile::remove(companionLog());
        VorlaTest::HttpTestServer server;
        QVERIFY(server.start());
        server.addFile("/done.bin", 300000);
        const QString savePath = work.path() + "/done.bin";
        const QString key = storeTask({{"TaskType", 3}, {"URL", server.url("/done.bin")}, {"SavePathName", savePath}});
        window.clear();
        QVERIFY(takeIn(key, savePath));
        // The clean-up pass completes the task and drops it.
        QVERIFY(waitUntil([&] { return !manager->taskRegistry.contains(savePath); }, 15000));
        QCOMPARE(window.count("setCompletedDownloadTaskMainDownloadsTableRow"), 1);
        QCOMPARE(window.count("notifyTaskCompletion"), 1);
        QCOMPARE(window.lastCall("notifyTaskCompletion").args, QStringList({savePath, key}));
        QVERIFY(window.lastCall("notifyTaskCompletion").thread == QThread::currentThread());
        // The store takes the completion with any other that comes within a few seconds.
        QVERIFY(waitUntil([&] { return ApSettings().value("DownloadTasks/" + key + "/State").toInt() == 6; }, 15000));
        QCOMPARE(ApSettings().value("DownloadTasks/" + key + "/CompletedSize").toLongLong(), qint64(300000));
        QVERIFY(waitUntil([this] { return companionCalls().size() == 2; }, 5000));
        const QStringList calls = companionCalls();
        QCOMPARE(calls.at(0), QString("/host-ip|127.0.0.1|%1|").arg(key));
        QCOMPARE(calls.at(1), QString("/file-sha1|%1|%2|").arg(savePath, key));
    }

    // Without the companion program nothing is started for it: its absence is logged once,
    // and the tasks are taken in and completed as with it.
    void missingCompanionIsLoggedOnceAndTasksComplete()
    {
        QFile::remove(companionLog());
        const QString companion = appFolder.path() + "/companion";
        QVERIFY(QFile::rename(companion, companion + ".away"));
        VorlaTest::HttpTestServer server;
        QVERIFY(server.start());
        {
            QMutexLocker lock(&loggedMutex);
            logged.clear();
        }
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        QStringList savePaths;
        for (const char* name : {"first.bin", "second.bin"}) {
            server.addFile(QString("/") + name, 20000);
            const QString savePath = work.path() + "/" + name;
            const QString key =
                storeTask({{"TaskType", 3}, {"URL", server.url(QString("/") + name)}, {"SavePathName", savePath}});
            QVERIFY(takeIn(key, savePath));
            savePaths << savePath;
        }
        const bool completed = waitUntil(
            [&] {
                return !manager->taskRegistry.contains(savePaths.at(0))
                       && !manager->taskRegistry.contains(savePaths.at(1));
            },
            15000);
        qInstallMessageHandler(previous);
        QVERIFY(QFile::rename(companion + ".away", companion));
        QVERIFY(completed);
        QCOMPARE(QFileInfo(savePaths.at(1)).size(), qint64(20000));
        QVERIFY(!QFile::exists(companionLog()));
        QMutexLocker lock(&loggedMutex);
        QCOMPARE(logged.filter(companion).size(), 1);
    }

    // A task completes only once its end is held: while the connection that wrote the file's last
    // bytes has not yet heard its server say the file ended (an FTP server's final reply, the end
    // of an HTTP reply), the clean-up pass that sees every byte counted leaves it running. The
    // connection is held right after its last bytes count; the pass runs meanwhile. Then the
    // end comes and the task completes, or it never comes and the task fails, never completed.
    // On a lone connection, and on a mirror's, which holds the file's end and is the slower one.
    void taskCompletesOnlyOnceItsEndIsHeld_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<bool>("endComes");
        QTest::newRow("FTP, one connection") << "ftp" << false << true;
        QTest::newRow("FTP, the end on a mirror's connection") << "ftp" << true << true;
        QTest::newRow("FTP, its final reply never ends") << "ftp" << false << false;
        QTest::newRow("HTTP, one connection") << "http" << false << true;
        QTest::newRow("HTTP, the end on a mirror's connection") << "http" << true << true;
    }
    void taskCompletesOnlyOnceItsEndIsHeld()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, mirrored);
        QFETCH(bool, endComes);
        // Split once, in two: the mirror's half is never split again.
        const qint64 size = 199 * 1024;
        const QByteArray content = VorlaTest::HttpTestServer::pattern(7, 0, size);
        QTemporaryDir served;
        std::unique_ptr<FtpTestServer> ftp;
        std::unique_ptr<FtpTestServer> slowFtp;
        VorlaTest::HttpTestServer http;
        QString url;
        QStringList mirrors;
        static QSemaphore counted;
        static QSemaphore release;
        const int extraBefore = manager->globalParams.extraConnections;
        const int thresholdBefore = manager->globalParams.splitThreshold;
        const auto restore = qScopeGuard([&] {
            ApVrlHttpFtpDownloader::lastBytesCountedSeam = nullptr;
            release.release(1000);
            ApPolicingThread::loopTurnSeam = nullptr;
            ApNet::inactivityTimeoutMs = ApNet::DefaultInactivityTimeoutMs;
            manager->globalParams.extraConnections = extraBefore;
            manager->globalParams.splitThreshold = thresholdBefore;
        });
        manager->globalParams.extraConnections = 0;
        manager->globalParams.splitThreshold = 100 * 1024;
        if (scheme == "ftp") {
            QVERIFY(writeFile(served.filePath("f.bin"), content));
            ftp = std::make_unique<FtpTestServer>(served.path(), endComes ? FtpTestServer::Normal
                                                                          : FtpTestServer::TrickleReply);
            QVERIFY2(ftp->start(), qPrintable(ftp->errorString()));
            url = QString("ftp://127.0.0.1:%1/f.bin").arg(ftp->port());
            if (mirrored) {
                slowFtp = std::make_unique<FtpTestServer>(served.path(), FtpTestServer::Slow);
                QVERIFY2(slowFtp->start(), qPrintable(slowFtp->errorString()));
                mirrors << QString("ftp://127.0.0.1:%1/f.bin").arg(slowFtp->port());
            }
            if (!endComes)
                ApNet::inactivityTimeoutMs = VorlaTest::scaledMs(1500);
        } else {
            QVERIFY(http.start());
            http.addData("/f.bin", content);
            url = http.url("/f.bin");
            if (mirrored) {
                VorlaTest::HttpFileOptions slow;
                slow.bytesPerSecond = 100 * 1024;
                http.addData("/slow/f.bin", content, slow);
                mirrors << http.url("/slow/f.bin");
            }
        }
        counted.tryAcquire(counted.available());
        release.tryAcquire(release.available());
        ApVrlHttpFtpDownloader::lastBytesCountedSeam = [] {
            counted.release();
            release.acquire();
        };
        static std::atomic<int> turns{0};
        ApPolicingThread::loopTurnSeam = [] { ++turns; };

        const QString savePath = work.path() + QString("/held-%1.bin").arg(++keyCounter);
        const QString key = storeDownload(url, mirrors, savePath);
        ApVrlDownloadTaskThread* t = takeIn(key, savePath);
        QVERIFY(t);
        QVERIFY(waitUntil([] { return counted.available() > 0; }, 60000));
        // Every byte counts now: the clean-up pass that is asked for runs, and one more turn.
        QCOMPARE(qint64(t->task.completedSize), size);
        const int before = turns;
        manager->globalParams.cleanupDue = true;
        supervisor->requestRefresh();
        const bool passed = waitUntil([&] { return turns >= before + 2; }, 20000);
        const int stateWhileHeld = t->task.state;
        // Only this end is held: a run that comes after (a retry) goes through.
        ApVrlHttpFtpDownloader::lastBytesCountedSeam = nullptr;
        release.release(1000);
        QCOMPARE(stateWhileHeld, int(StateDownloading));
        QVERIFY(passed);

        if (endComes) {
            QVERIFY(waitUntil([&] { return !manager->taskRegistry.contains(QDir::toNativeSeparators(savePath)); },
                              60000));
            QVERIFY(waitUntil([&] { return ApSettings().value("DownloadTasks/" + key + "/State").toInt() == 6; },
                              15000));
            QCOMPARE(readFile(savePath), content);
        } else {
            QVERIFY(waitUntil([&] { return t->task.state == StateFailed; }, 60000));
            QVERIFY(manager->taskRegistry.contains(QDir::toNativeSeparators(savePath)));
            QVERIFY(drop(savePath));
            QVERIFY(ApSettings().value("DownloadTasks/" + key + "/State").toInt() != 6);
        }
    }

    // A command that comes while a task's file is whole but its server has not yet said so.
    // Pause: the task completes once the end comes, when every byte is in, and waits for Start
    // otherwise; its row and record say the same. Stop: the bytes whose end was never told are
    // not done, so Start asks for them again and hears the end before the task completes. A
    // Pause of the window that the engine has not carried out when the end comes leaves the
    // record saying completed, as the row does. On FTP (the final reply held) and HTTP (the
    // last chunk of a chunked part held); on a lone FTP connection, on HTTP connections that
    // split one source, and where a mirror holds the end while the main source's range is
    // still open.
    void commandsWhileTheEndIsHeld_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("command");
        for (const char* command : {"pause", "window pause", "stop"}) {
            QTest::addRow("FTP, one connection, %s", command) << "ftp" << "one" << command;
            QTest::addRow("HTTP, split, %s", command) << "http" << "split" << command;
        }
        for (const char* scheme : {"ftp", "http"}) {
            for (const char* command : {"pause", "stop"})
                QTest::addRow("%s, the end on a mirror, %s", scheme, command) << scheme << "mirror" << command;
        }
    }
    void commandsWhileTheEndIsHeld()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, layout);
        QFETCH(QString, command);
        const bool mirrored = layout == "mirror";
        const qint64 size = 3 * 1024 * 1024;
        const qint64 half = size / 2;
        const QByteArray content = VorlaTest::HttpTestServer::pattern(8, 0, size);
        const int thresholdBefore = manager->globalParams.splitThreshold;
        const auto restore = qScopeGuard([&] { manager->globalParams.splitThreshold = thresholdBefore; });
        manager->globalParams.splitThreshold = 100 * 1024;

        QTemporaryDir served;
        const QString released = served.filePath("end-released");
        // Where a mirror holds the end, the main source is slow: its range is still open then.
        const qint64 slowRate = 100000;
        std::unique_ptr<FtpTestServer> ftp;
        std::unique_ptr<FtpTestServer> ftpMirror;
        VorlaTest::HttpTestServer http;
        QString url;
        QStringList mirrors;
        std::function<void()> releaseEnd;
        // Requests that asked for the mirror's range, which holds the file's end.
        std::function<int()> endRequests = [] { return -1; };
        // Requests of the file on every source.
        std::function<int()> requests;
        if (scheme == "ftp") {
            QVERIFY(writeFile(served.filePath("f.bin"), content));
            ftp = std::make_unique<FtpTestServer>(served.path());
            // Both sources hold the end: whichever one a new run asks for it must say it ended.
            ftp->setOptions(mirrored ? QStringList{"--rate", QString::number(slowRate), "--hold-final", released}
                                     : QStringList{"--hold-final", released});
            QVERIFY2(ftp->start(), qPrintable(ftp->errorString()));
            url = QString("ftp://127.0.0.1:%1/f.bin").arg(ftp->port());
            if (mirrored) {
                ftpMirror = std::make_unique<FtpTestServer>(served.path());
                ftpMirror->setOptions({"--hold-final", released});
                QVERIFY2(ftpMirror->start(), qPrintable(ftpMirror->errorString()));
                mirrors << QString("ftp://127.0.0.1:%1/f.bin").arg(ftpMirror->port());
                endRequests = [&] { return int(ftpMirror->commands().count(QString("REST %1").arg(half))); };
            }
            releaseEnd = [&] { QVERIFY(writeFile(released, "go")); };
            requests = [&] {
                return int(ftp->commands().count("RETR /f.bin") + (ftpMirror ? ftpMirror->commands().count("RETR /f.bin") : 0));
            };
        } else {
            QVERIFY(http.start());
            VorlaTest::HttpFileOptions held;
            held.seed = 8;
            held.chunkedParts = true;
            held.partsEnd = VorlaTest::HttpFileOptions::HeldLastChunk;
            // Paced, so that every part's reply begins before another range reaches it.
            held.bytesPerSecond = 1000000;
            const QString heldPath = mirrored ? "/mirror/f.bin" : "/f.bin";
            http.addFile(heldPath, size, held);
            if (mirrored) {
                VorlaTest::HttpFileOptions slow = held;
                slow.bytesPerSecond = slowRate;
                http.addFile("/f.bin", size, slow);
                mirrors << http.url(heldPath);
                endRequests = [&] { return int(http.requestsFor("/mirror/f.bin").size()); };
            }
            url = http.url("/f.bin");
            requests = [&] { return int(http.requests().size()); };
            releaseEnd = [&http, heldPath] {
                http.release(heldPath);
                http.release("/f.bin");
            };
        }

        const QString savePath = work.path() + QString("/held-end-%1.bin").arg(++keyCounter);
        const QString key = storeDownload(url, mirrors, savePath);
        ApVrlDownloadTaskThread* t = takeIn(key, savePath);
        QVERIFY(t);
        const auto dropAtEnd = qScopeGuard([&] { drop(savePath); });
        const auto stored = [&key] { return ApSettings().value("DownloadTasks/" + key + "/State").toInt(); };
        const auto gone = [&] { return !manager->taskRegistry.contains(QDir::toNativeSeparators(savePath)); };

        // Every byte of the range that ends the file is in; its server has not said it ended.
        const qint64 endHeldAt = mirrored ? size - half : size;
        QVERIFY(waitUntil([&] { return t->task.fileEndPending && t->task.completedSize >= endHeldAt; }, 60000));
        QVERIFY(!mirrored || (t->task.completedSize < size && endRequests() == 1));

        if (command == "window pause") {
            // The window has counted the command and written its word; the engine has not yet
            // taken it when the end comes.
            ApTaskCommands::command(key, [&key] { ApSettings().setValue("DownloadTasks/" + key + "/State", 5); });
            releaseEnd();
        } else if (command == "pause") {
            supervisor->addOperation(op(PauseTasksOperation, {savePath}));
            QVERIFY(waitUntil([&] { return t->task.state == StatePaused; }, 10000));
            releaseEnd();
        } else {
            supervisor->addOperation(op(StopTasksOperation, {savePath}));
            QVERIFY(waitUntil([&] { return t->task.state == StateStopped && t->isFinished(); }, 10000));
            const int requestsBefore = requests();
            supervisor->addOperation(op(StartTasksOperation, {savePath}));
            // The new run asks for the end's range again, and its server holds the end again:
            // the task does not complete before it is told.
            QVERIFY(waitUntil([&] { return requests() > requestsBefore; }, 30000));
            QVERIFY(waitUntil([&] { return t->task.fileEndPending; }, 60000));
            QVERIFY(!gone());
            releaseEnd();
        }

        if (mirrored && command == "pause") {
            // The main source's range is still open: the task waits paused until Start.
            QVERIFY(waitUntil([&] { return !t->task.fileEndPending; }, 30000));
            static std::atomic<int> turns{0};
            ApPolicingThread::loopTurnSeam = [] { ++turns; };
            const auto noSeam = qScopeGuard([] { ApPolicingThread::loopTurnSeam = nullptr; });
            const int before = turns;
            manager->globalParams.cleanupDue = true;
            supervisor->requestRefresh();
            QVERIFY(waitUntil([&] { return turns >= before + 2; }, 20000));
            QVERIFY(!gone());
            QCOMPARE(int(t->task.state), int(StatePaused));
            supervisor->addOperation(op(StartTasksOperation, {savePath}));
        }
        QVERIFY(waitUntil(gone, 90000));
        QVERIFY(waitUntil([&] { return stored() == int(StateCompleted); }, 15000));
        QCOMPARE(window.lastCall("setCompletedDownloadTaskMainDownloadsTableRow").args.value(0), savePath);
        QVERIFY(readFile(savePath) == content);
    }

    // Idle, the loop turns for its passes alone: two statistics periods see the two passes
    // and the clean-up passes due meanwhile, not a turn every 100 ms.
    void idleLoopTurnsOnlyForItsPasses()
    {
        static std::atomic<int> passes{0};
        static std::atomic<int> turns{0};
        ApPolicingThread::statsWriteSeam = [](bool passWritten) {
            if (passWritten)
                ++passes;
        };
        ApPolicingThread::loopTurnSeam = [] { ++turns; };
        // Completions of earlier tests are written first: that turn has its cause.
        QVERIFY(waitUntil([this] { return !ApPolicingThreadTestAccess::recordsWait(*supervisor); }, 20000));
        int start = passes;
        QVERIFY(waitUntil([&] { return passes > start; }, 20000));
        const int turnsBefore = turns;
        start = passes;
        const bool twoPeriods = waitUntil([&] { return passes >= start + 2; }, 20000);
        const int idleTurns = turns - turnsBefore;
        ApPolicingThread::statsWriteSeam = nullptr;
        ApPolicingThread::loopTurnSeam = nullptr;
        QVERIFY(twoPeriods);
        // Two statistics passes and at most two clean-up passes between them.
        QVERIFY2(idleTurns <= 4, qPrintable(QString::number(idleTurns)));
    }

    // Downloads that end together are stored together: their completions share one rewrite of
    // the store, a few seconds later at most.
    void completionsInABurstShareOneRewrite()
    {
        VorlaTest::HttpTestServer server;
        QVERIFY(server.start());
        QStringList keys;
        QStringList savePaths;
        for (int i = 0; i < 4; ++i) {
            const QString name = QString("/burst-%1.bin").arg(i);
            server.addFile(name, 50000);
            savePaths << work.path() + name;
            // A record that holds its size and state already: nothing but the end is stored.
            keys << storeTask({{"TaskType", 3},
                               {"URL", server.url(name)},
                               {"SavePathName", savePaths.last()},
                               {"URLHostIP", "127.0.0.1"},
                               {"State", int(StateDownloading)},
                               {"Size", 50000},
                               {"CompletedSize", 0}});
        }
        VorlaTest::FileEvents events(ApSettings(ApSettings::Access::ReadOnly).fileName());
        QVERIFY(events.isValid());
        for (const QString& key : keys)
            supervisor->addOperation(newTask(key));
        const auto storedStates = [&] {
            ApSettings s(ApSettings::Access::ReadOnly);
            QList<int> states;
            for (const QString& key : keys)
                states << s.value("DownloadTasks/" + key + "/State").toInt();
            return states;
        };
        QVERIFY(waitUntil(
            [&] {
                for (const QString& path : savePaths)
                    if (QFileInfo(path).size() != 50000 || manager->taskRegistry.contains(path))
                        return false;
                return true;
            },
            15000));
        QVERIFY(waitUntil([&] { return storedStates() == QList<int>{6, 6, 6, 6}; }, 15000));
        QCOMPARE(events.counts().rewrites, 1);
        ApSettings s(ApSettings::Access::ReadOnly);
        QCOMPARE(s.value("DownloadTasks/" + keys.first() + "/CompletedSize").toLongLong(), qint64(50000));
    }

    void queueMovesAndTorrentCommandsLeaveHttpTasksAlone()
    {
        const QString savePath = work.path() + "/idle.bin";
        const QString key = storeTask({{"TaskType", 3},
                                       {"URL", "http://127.0.0.1:9/idle.bin"},
                                       {"State", 4},
                                       {"URLHostIP", "x"},
                                       {"SavePathName", savePath}});
        ApVrlDownloadTaskThread* t = takeIn(key, savePath);
        QVERIFY(t);
        for (int code : {5, 6, 7, 8, 11, 12, 2, 14, 99, 0})
            supervisor->addOperation(op(code, {work.path() + "/unknown", savePath}));
        const QString marker = storeTask({{"TaskType", 3},
                                          {"URL", "http://127.0.0.1:9/m2"},
                                          {"State", 4},
                                          {"URLHostIP", "x"},
                                          {"SavePathName", savePath + ".m"}});
        QVERIFY(takeIn(marker, savePath + ".m"));
        QCOMPARE(int(t->task.state), int(StateStopped));
        QVERIFY(!t->isRunning());
        QVERIFY(drop(savePath));
        QVERIFY(drop(savePath + ".m"));
    }

    void queueingWhileATaskThreadEndsReturnsAtOnce()
    {
        auto* slow = new SlowEndingThread;
        slow->task.type = HttpEngine;
        slow->task.params = &manager->globalParams;
        slow->task.savePath = work.path() + "/slow.bin";
        slow->task.state = StateDownloading;
        slow->start();
        manager->taskRegistry.insert(slow->task.savePath, slow);

        auto* other = new ApVrlDownloadTaskThread;
        other->task.type = HttpEngine;
        other->task.params = &manager->globalParams;
        other->task.savePath = work.path() + "/other.bin";
        other->task.state = StateDownloading;
        manager->taskRegistry.insert(other->task.savePath, other);

        supervisor->addOperation(op(StopTasksOperation, {slow->task.savePath}));
        QThread::msleep(400); // the supervisor is now waiting for the slow thread
        QElapsedTimer timer;
        timer.start();
        supervisor->addOperation(op(PauseTasksOperation, {other->task.savePath}));
        QVERIFY(timer.elapsed() < 1000);
        QVERIFY(waitUntil([other] { return other->task.state == StatePaused; }, 10000));
        QCOMPARE(int(slow->task.state), int(StateStopped));
        QVERIFY(drop(slow->task.savePath));
        QVERIFY(drop(other->task.savePath));
    }

    // "Delete Task and Files" takes the task's own file and nothing beside it: not the
    // user's other files in its folder, not the folder, and never a file at its save path that
    // is not the very file the task made: one the user had there (the task then writes into a
    // part file of its own), moved there during the run or copied into it while stopped, or
    // one a record without the file's identity cannot vouch for.
    void deleteWithFilesTakesOnlyTheTasksFile_data()
    {
        QTest::addColumn<QString>("course");
        QTest::addColumn<bool>("othersInFolder");
        QTest::addColumn<bool>("tasksOwn"); // the file at the save path is the task's when deleted
        QTest::newRow("stopped, alone in its folder") << "stopped" << false << true;
        QTest::newRow("stopped, beside the user's files") << "stopped" << true << true;
        QTest::newRow("stopped, its part file beside the user's file") << "stopped with part" << true << false;
        QTest::newRow("running, beside the user's files") << "running" << true << true;
        QTest::newRow("running, over the user's file") << "running over" << true << false;
        QTest::newRow("running, the user's file moved over it") << "moved over" << true << false;
        QTest::newRow("stopped, the user's file copied into it") << "copied into" << true << false;
        QTest::newRow("restarted, stopped with no byte, the user's file there") << "no byte" << true << false;
        QTest::newRow("restarted, record of an earlier version with bytes") << "earlier version" << true << false;
    }
    void deleteWithFilesTakesOnlyTheTasksFile()
    {
        QFETCH(QString, course);
        QFETCH(bool, othersInFolder);
        QFETCH(bool, tasksOwn);
        VorlaTest::HttpTestServer server;
        QVERIFY(server.start());
        VorlaTest::HttpFileOptions slow;
        slow.bytesPerSecond = 200000;
        server.addFile("/deleted.bin", 4 * 1024 * 1024, slow);
        const QString folder = work.path() + "/delete-" + QString::number(++keyCounter);
        const QString savePath = folder + "/deleted.bin";
        const QStringList others{folder + "/notes.txt", folder + "/album/photo.jpg"};
        if (othersInFolder) {
            for (const QString& other : others)
                QVERIFY(writeFile(other, "the user's " + other.toUtf8()));
        }
        const bool running = course == "running" || course == "running over" || course == "moved over"
                             || course == "copied into";
        const QByteArray users("the user's own file at the save path");
        QVariantMap record{{"TaskType", 3},
                           {"URL", server.url("/deleted.bin")},
                           {"State", running ? 0 : 4},
                           {"URLHostIP", "x"},
                           {"SavePathName", savePath}};
        if (course == "stopped") {
            // Left by a run before the program restarted, which kept the file's identity.
            QVERIFY(writeFile(savePath, "partial"));
            const ApFileIdentity made = ApFileIdentity::ofPath(savePath);
            record.insert("FileIdentity", made.leftAtRest(made).toText());
            record.insert("CompletedSize", 7);
        } else if (course == "earlier version") {
            QVERIFY(writeFile(savePath, users));
            record.insert("CompletedSize", 1000);
            record.insert("Size", 4 * 1024 * 1024);
        } else if (!running || course == "running over") {
            QVERIFY(writeFile(savePath, users));
        }
        const QString key = storeTask(record);
        const QString part = ApTaskFile::partPathFor(savePath, key);
        if (course == "stopped with part")
            QVERIFY(writeFile(part, "partial")); // left by a run before the program restarted
        ApVrlDownloadTaskThread* t = takeIn(key, savePath);
        QVERIFY(t);
        if (running) {
            QVERIFY(waitUntil([t] { return t->task.completedSize > 0; }, 20000));
            QCOMPARE(QFileInfo::exists(part), course == "running over");
        }
        if (course == "moved over") {
            QVERIFY(writeFile(folder + "/mine.tmp", users));
            QVERIFY(std::rename(QFile::encodeName(folder + "/mine.tmp").constData(),
                                QFile::encodeName(savePath).constData()) == 0);
        } else if (course == "copied into") {
            supervisor->addOperation(op(StopTasksOperation, {savePath}));
            QVERIFY(waitUntil([t] { return t->task.state == StateStopped && t->isFinished(); }, 10000));
            // Into the task's file itself, as a copy over an existing file writes.
            const ApFileIdentity before = ApFileIdentity::ofPath(savePath);
            QFile file(savePath);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(users), qint64(users.size()));
            file.close();
            QVERIFY(before.sameFile(ApFileIdentity::ofPath(savePath)));
        }
        ScheduledOperationSet del = op(DeleteTasksOperation, {savePath});
        del.deleteFiles = true;
        supervisor->addOperation(del);
        QVERIFY(waitUntil([&] { return !manager->taskRegistry.contains(savePath); }, 10000));
        QVERIFY(!QFileInfo::exists(part));
        if (tasksOwn)
            QVERIFY(!QFileInfo::exists(savePath));
        else
            QCOMPARE(readFile(savePath), users);
        if (othersInFolder) {
            for (const QString& other : others)
                QCOMPARE(readFile(other), "the user's " + other.toUtf8());
        }
        QVERIFY(QFileInfo(folder).isDir());
    }

    // A file of the user's at the save path stays as it was until the download is whole, and
    // only then is replaced, in one step: through a run, a stop and a start, and a start
    // after a restart of the program that finds a part file, or a failure, from before, or a
    // record that counts bytes whose part file is gone. A run that fails leaves it as it was.
    void userFileIsReplacedOnlyAtTheEnd_data()
    {
        QTest::addColumn<QString>("course");
        QTest::addColumn<bool>("completes");
        QTest::newRow("one run") << "one run" << true;
        QTest::newRow("stopped and started again") << "stop and start" << true;
        QTest::newRow("part file left by an earlier run") << "earlier part" << true;
        QTest::newRow("failed before the program restarted") << "earlier failure" << true;
        QTest::newRow("bytes counted, part file gone") << "earlier bytes" << true;
        QTest::newRow("bytes counted, part file gone, the run fails") << "earlier bytes" << false;
    }
    void userFileIsReplacedOnlyAtTheEnd()
    {
        QFETCH(QString, course);
        QFETCH(bool, completes);
        VorlaTest::HttpTestServer server;
        QVERIFY(server.start());
        const qint64 size = 3 * 1024 * 1024;
        VorlaTest::HttpFileOptions slow;
        slow.bytesPerSecond = 600000;
        const int retryLimit = manager->globalParams.retryLimit;
        const auto restoreRetries = qScopeGuard([&] { manager->globalParams.retryLimit = retryLimit; });
        if (!completes) {
            // Short of the file, whichever way it is split and however many connections take
            // over what another left.
            slow.closeAfter = 64 * 1024;
            manager->globalParams.retryLimit = 0;
        }
        server.addFile("/new.bin", size, slow);
        const QByteArray served = VorlaTest::HttpTestServer::pattern(1, 0, size);
        const QString folder = work.path() + "/replace-" + QString::number(++keyCounter);
        const QString savePath = folder + "/new.bin";
        const QByteArray users("the user's own file, to be replaced only by a whole download");
        QVERIFY(writeFile(savePath, users));
        const bool earlierPart = course == QLatin1String("earlier part");
        const bool earlierFailure = course == QLatin1String("earlier failure");
        const bool stopped = earlierPart || course == QLatin1String("earlier bytes");
        const QString key = storeTask({{"TaskType", 3},
                                       {"URL", server.url("/new.bin")},
                                       {"State", stopped ? 4 : earlierFailure ? 9 : 0},
                                       {"CompletedSize", stopped || earlierFailure ? 1000 : 0},
                                       {"Size", size},
                                       {"URLHostIP", "x"},
                                       {"SavePathName", savePath}});
        const QString part = ApTaskFile::partPathFor(savePath, key);
        if (earlierPart)
            QVERIFY(writeFile(part, QByteArray(4096, 'x')));
        ApVrlDownloadTaskThread* t = takeIn(key, savePath);
        QVERIFY(t);
        if (stopped)
            supervisor->addOperation(op(StartTasksOperation, {savePath}));

        // Until the task leaves the registry, the save path holds the user's bytes or the
        // whole download, never a mix; the part file takes the bytes meanwhile.
        bool mixed = false;
        bool sawPart = false;
        const auto watch = [&] {
            const QByteArray now = readFile(savePath);
            mixed |= now != users && now != served;
            sawPart |= now == users && QFileInfo(part).size() == size;
        };
        if (course == QLatin1String("stop and start")) {
            QVERIFY(waitUntil([&] { watch(); return t->task.completedSize > size / 3; }, 20000));
            supervisor->addOperation(op(StopTasksOperation, {savePath}));
            QVERIFY(waitUntil([t] { return t->task.state == StateStopped && t->isFinished(); }, 10000));
            QCOMPARE(readFile(savePath), users);
            QCOMPARE(QFileInfo(part).size(), size);
            supervisor->addOperation(op(StartTasksOperation, {savePath}));
        }
        if (!completes) {
            // Failed, with no restart: its thread has ended.
            QVERIFY(waitUntil([&] { watch(); return t->task.state == StateFailed && t->isFinished(); }, 30000));
            QVERIFY(!mixed);
            QCOMPARE(readFile(savePath), users);
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"new.bin"});
            QVERIFY(t->task.failureReason.snapshot().contains("closed the connection"));
            drop(savePath);
            return;
        }
        QVERIFY(waitUntil([&] { watch(); return !manager->taskRegistry.contains(savePath); }, 30000));
        QVERIFY(!mixed);
        QVERIFY(sawPart);
        QVERIFY(readFile(savePath) == served);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"new.bin"});
    }

    void deleteAllRemovesEveryRecordAndPrivateFile()
    {
        const QString downloads = initDoc.dataFolder + "/downloads";
        QVERIFY(QDir().mkpath(downloads));
        for (const char* name : {"/1.vrlbt", "/1.vrlbtr", "/2.vrlbt"}) {
            QFile f(downloads + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        storeTask({{"TaskType", 4}});
        ScheduledOperationSet del = op(DeleteTasksOperation, {});
        del.allTasks = true;
        supervisor->addOperation(del);
        QVERIFY(waitUntil(
            [&] {
                ApSettings s;
                s.beginGroup("DownloadTasks");
                return s.childGroups().isEmpty();
            },
            5000));
        QVERIFY(waitUntil([&] { return QDir(downloads).entryList(QDir::Files).isEmpty(); }, 5000));
    }

    void scheduleStatus_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("elapsedSeconds");
        QTest::addColumn<int>("unfinished");
        QTest::addColumn<bool>("due");
        QTest::addColumn<QString>("text");
        QTest::newRow("after finish, two left") << 0 << 0 << 0 << 2 << false << "Unfinished download tasks: 2";
        QTest::newRow("after finish, none left") << 0 << 0 << 0 << 0 << true << "";
        QTest::newRow("90 minutes at start") << 1 << 90 << 0 << 0 << false << "Remaining time: 1:30";
        QTest::newRow("65 minutes after 59 s") << 1 << 65 << 59 << 5 << false << "Remaining time: 1:5";
        QTest::newRow("90 minutes after 61 s") << 1 << 90 << 61 << 0 << false << "Remaining time: 1:29";
        QTest::newRow("0 minutes") << 1 << 0 << 0 << 3 << true << "";
        QTest::newRow("passed") << 1 << 2 << 180 << 0 << true << "";
        QTest::newRow("unknown mode") << 7 << 0 << 0 << 0 << false << "";
    }
    void scheduleStatus()
    {
        QFETCH(int, mode);
        QFETCH(int, minutes);
        QFETCH(int, elapsedSeconds);
        QFETCH(int, unfinished);
        QFETCH(bool, due);
        QFETCH(QString, text);
        const QDateTime start(QDate(2026, 1, 1), QTime(12, 0));
        ApPolicingThread::ScheduleRecord record;
        record.armed = true;
        record.mode = mode;
        record.minutes = minutes;
        record.start = start;
        QString status;
        QCOMPARE(ApPolicingThread::scheduleDue(record, start.addSecs(elapsedSeconds), unfinished, status), due);
        QCOMPARE(status, text);
    }

    void zeroMinutePauseAllFiresWithinOneCheck()
    {
        window.clear();
        supervisor->armSchedule(1, 3, 0, QDateTime::currentDateTime());
        QVERIFY(supervisor->isScheduleArmed());
        QVERIFY(waitUntil([this] { return window.count("pauseAllTasks") == 1; }, 25000));
        QVERIFY(!supervisor->isScheduleArmed());
        QCOMPARE(window.lastCall("resetScheduleIndicators").args, QStringList({"Schedule Task"}));
        QVERIFY(window.lastCall("pauseAllTasks").thread == QThread::currentThread());
        QCOMPARE(window.count("saveAll"), 0);
    }

    // Each check sees one whole schedule: the last one armed, never a cancelled one.
    void scheduleCheckSeesTheLatestRecord()
    {
        window.clear();
        supervisor->armSchedule(1, 4, 0, QDateTime::currentDateTime());
        supervisor->cancelSchedule();
        ApPolicingThreadTestAccess::checkSchedule(*supervisor);
        QTest::qWait(200);
        QCOMPARE(window.count("stopAllTasks"), 0);
        QCOMPARE(window.count("resetScheduleIndicators"), 0);

        supervisor->armSchedule(1, 3, 90, QDateTime::currentDateTime());
        ApPolicingThreadTestAccess::checkSchedule(*supervisor);
        QVERIFY(waitUntil([this] { return window.count("updateStatusbarScheduleTaskInfo") >= 1; }, 5000));
        QCOMPARE(window.lastCall("updateStatusbarScheduleTaskInfo").args, QStringList({"Remaining time: 1:30"}));
        QVERIFY(supervisor->isScheduleArmed());

        supervisor->armSchedule(1, 2, 0, QDateTime::currentDateTime());
        ApPolicingThreadTestAccess::checkSchedule(*supervisor);
        QVERIFY(waitUntil([this] { return window.count("startAllTasks") == 1; }, 5000));
        QVERIFY(!supervisor->isScheduleArmed());
        QCOMPARE(window.count("pauseAllTasks"), 0);
        ApPolicingThreadTestAccess::checkSchedule(*supervisor); // disarmed: fires no more
        QTest::qWait(200);
        QCOMPARE(window.count("startAllTasks"), 1);
    }
};

VORLA_TEST_MAIN(TestSupervisor)
#include "test_supervisor.moc"
