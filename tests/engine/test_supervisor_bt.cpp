// The supervisor's BitTorrent side on real sessions: the engine's manager and supervisor on
// 127.0.0.1 (no port mapping, local discovery or DHT) fed by seeding peers of their own.
// Tasks enter through the add operation exactly as the main window queues them.
#include "support/bt_test_peer.h"
#include "support/ftp_test_server.h"
#include "support/http_test_server.h"
#include "support/recording_main_window.h"
#include "support/testutil.h"
#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "core/ap_task_record.h"
#include "core/ap_vorla_docs.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_torrent_controls.h"
#include "engine/ap_vrl_bt_downloader.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"
#include "engine/net/ap_failure_reason.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <libtorrent/add_torrent_params.hpp>
#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/error_code.hpp>
#include <libtorrent/read_resume_data.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/settings_pack.hpp>
#include <libtorrent/torrent_flags.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

#include <atomic>
#include <exception>
#include <memory>
#include <vector>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;
using VorlaTest::HttpTestServer;
using VorlaTest::waitUntil;

namespace {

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

// Threads of this process now.
int threadCount()
{
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QVariant stored(const QString& key, const QString& name)
{
    ApSettings s;
    return s.value("DownloadTasks/" + key + "/" + name);
}

// Everything in a folder, hidden entries included, as names relative to it.
QStringList folderListing(const QString& folder)
{
    QStringList out;
    QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : entries) {
        const QString path = dir.filePath(name);
        out.append(name);
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) {
            for (const QString& inner : folderListing(path))
                out.append(name + "/" + inner);
        }
    }
    out.sort();
    return out;
}

} // namespace

class TestSupervisorBt : public QObject
{
    Q_OBJECT

    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    RecordingMainWindow window;
    QTemporaryDir work;
    ApVrlManager* manager = nullptr;
    ApPolicingThread* supervisor = nullptr;
    int keyCounter = 0;
    // Peers the engine's torrents are introduced to (what trackers would do outside a test).
    QList<BtTestPeer*> introduced;
    QTimer introductions;

    lt::session* session() { return manager ? manager->globalParams.session : nullptr; }

    void startEngine()
    {
        manager = new ApVrlManager(nullptr, &initDoc, &window);
        manager->setListenAddress("127.0.0.1:0");
        QVERIFY2(manager->loadSession(), qPrintable(manager->lastError()));
        lt::settings_pack pack;
        pack.set_int(lt::settings_pack::min_reconnect_time, 1);
        pack.set_bool(lt::settings_pack::allow_multiple_connections_per_ip, true);
        session()->apply_settings(pack);
        supervisor = new ApPolicingThread;
        supervisor->setParams(&manager->globalParams, &manager->taskRegistry, &window, manager);
        supervisor->stopUpdater();
        supervisor->start();
    }

    // Save and end as at program exit, then take the engine down the way the process end would.
    void stopEngine()
    {
        supervisor->addOperation(op(SaveSessionOperation));
        QVERIFY(waitUntil([this] { return supervisor->isFinished(); }, 30000));
        for (const QString& path : manager->taskRegistry.keys()) {
            ApVrlDownloadTaskThread* t = manager->taskRegistry.take(path);
            t->quit();
            t->wait();
            delete t;
        }
        manager->unloadSession();
        delete supervisor;
        delete manager;
        supervisor = nullptr;
        manager = nullptr;
    }

    void introduce()
    {
        lt::session* s = session();
        if (!s)
            return;
        for (BtTestPeer* peer : introduced) {
            try {
                const lt::torrent_handle h = s->find_torrent(peer->infoHash());
                if (!h.is_valid())
                    continue;
                const lt::torrent_status st = h.status();
                if (!st.is_seeding && st.num_peers == 0 && !(st.flags & lt::torrent_flags::paused))
                    h.connect_peer(peer->endpoint());
            } catch (const std::exception&) {
                // removed meanwhile
            }
        }
    }

    QString newKey() { return QString::number(1710000000 + ++keyCounter); }

    QString downloads() const { return initDoc.dataFolder + "/downloads"; }

    // A torrent-file record as the new-task dialog stores it, with the torrent copied into the
    // data folder. The save path names the torrent's root below folder.
    QString storeTorrentTask(const BtTestPeer& peer, const QString& folder, const QString& name,
                             const QVariantMap& extra = {}, qint64 size = -1)
    {
        const QString key = newKey();
        QDir().mkpath(downloads());
        const QString copy = downloads() + "/" + key + ".vrlbt";
        QFile::remove(copy);
        QFile::copy(peer.torrentFilePath(), copy);
        ApSettings s;
        s.beginGroup("DownloadTasks/" + key);
        s.setValue("TaskType", 0);
        s.setValue("State", 0);
        s.setValue("TorrentInput", copy);
        s.setValue("TorrentName", name);
        s.setValue("SavePathName", folder + "/" + name);
        if (size >= 0)
            s.setValue("Size", size);
        for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
            s.setValue(it.key(), it.value());
        return key;
    }

    // A paused torrent-file record of a one-piece torrent of its own (its name makes the info
    // hash), whose data nobody has. Returns the save path.
    QString storePausedStranger(int index, const QString& folder, const QString& named = QString())
    {
        const QString name = named.isEmpty() ? QString("idle-%1.bin").arg(index) : named;
        lt::file_storage files;
        files.add_file(name.toStdString(), 16384);
        lt::create_torrent maker(files, 16384, lt::create_torrent::v1_only);
        maker.set_hash(lt::piece_index_t(0), lt::sha1_hash("0123456789abcdefghij"));
        std::vector<char> bytes;
        lt::bencode(std::back_inserter(bytes), maker.generate());
        const QString key = newKey();
        QDir().mkpath(downloads());
        QFile torrent(downloads() + "/" + key + ".vrlbt");
        if (!torrent.open(QIODevice::WriteOnly) || torrent.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
            return QString();
        torrent.close();
        ApSettings s;
        s.beginGroup("DownloadTasks/" + key);
        s.setValue("TaskType", 0);
        s.setValue("State", int(StatePaused));
        s.setValue("TorrentInput", torrent.fileName());
        s.setValue("TorrentName", name);
        s.setValue("SavePathName", folder + "/" + name);
        s.setValue("Size", 16384);
        supervisor->addOperation(newTask(key));
        return folder + "/" + name;
    }

    // A magnet record as the new-task dialog stores it: the save path ends in the name the
    // link shows (its "dn"), which need not be the torrent's own.
    QString storeMagnetTask(const BtTestPeer& peer, const QString& folder, const QString& shown)
    {
        return storeMagnetTask(peer.infoHashHex(), peer.port(), folder, shown);
    }
    QString storeMagnetTask(const QString& infoHashHex, int port, const QString& folder, const QString& shown)
    {
        const QString key = newKey();
        ApSettings s;
        s.beginGroup("DownloadTasks/" + key);
        s.setValue("TaskType", 2);
        s.setValue("Size", 1);
        s.setValue("TorrentInput", "magnet:?xt=urn:btih:" + infoHashHex + "&dn=" + shown
                                       + "&x.pe=127.0.0.1:" + QString::number(port));
        s.setValue("SavePathName", folder + "/" + shown);
        s.setValue("TorrentName", shown);
        return key;
    }

    // A web ("http") or FTP download's record, in `state`, of the file `name` in the folder
    // `served`, which a server of its own on 127.0.0.1 (kept in http or ftp) serves; empty when
    // that server did not start.
    QString storeWebTask(const QString& scheme, const QString& served, const QString& name, const QString& savePath,
                         int state, HttpTestServer& http, std::unique_ptr<FtpTestServer>& ftp)
    {
        QString url;
        if (scheme == "http") {
            if (!http.start())
                return QString();
            http.addData("/" + name, readAll(served + "/" + name));
            url = http.url("/" + name);
        } else {
            ftp = std::make_unique<FtpTestServer>(served);
            if (!ftp->start())
                return QString();
            url = QString("ftp://127.0.0.1:%1/").arg(ftp->port()) + name;
        }
        const QString key = newKey();
        ApSettings s;
        s.beginGroup("DownloadTasks/" + key);
        s.setValue("TaskType", 3);
        s.setValue("State", state);
        s.setValue("URL", url);
        s.setValue("SavePathName", savePath);
        s.setValue("URLHostIP", "127.0.0.1");
        return key;
    }

    ApVrlDownloadTaskThread* takeIn(const QString& key, const QString& savePath)
    {
        supervisor->addOperation(newTask(key));
        const QString native = QDir::toNativeSeparators(savePath);
        if (!waitUntil([&] { return manager->taskRegistry.contains(native); }, 5000))
            return nullptr;
        return manager->taskRegistry.value(native);
    }

    // Takes the task in with its torrent fetching pieces in order: its first files are whole
    // while its last is still on its way.
    ApVrlDownloadTaskThread* takeInSequential(const QString& key, const QString& savePath)
    {
        ApVrlDownloadTaskThread* t = takeIn(key, savePath);
        if (!t || !waitUntil([&] { return handleOf(t).is_valid(); }, 10000))
            return nullptr;
        handleOf(t).set_flags(lt::torrent_flags::sequential_download);
        return t;
    }

    // Deletes the task through the supervisor and waits until it is gone from the engine.
    bool removeTask(const QString& savePath, bool withFiles = false)
    {
        ScheduledOperationSet del = op(DeleteTasksOperation, {savePath});
        del.deleteFiles = withFiles;
        supervisor->addOperation(del);
        return waitUntil([&] { return !manager->taskRegistry.contains(QDir::toNativeSeparators(savePath)); },
                         15000);
    }

    // Waits until `count` statistics passes have ended after the call.
    bool waitForStatsPasses(int count)
    {
        static std::atomic<int> passes{0};
        ApPolicingThread::statsWriteSeam = [](bool passWritten) {
            if (passWritten)
                ++passes;
        };
        const int target = passes + count;
        const bool reached = waitUntil([&] { return passes >= target; }, 30000);
        ApPolicingThread::statsWriteSeam = nullptr;
        return reached;
    }

    int notices(const QString& key) const
    {
        int n = 0;
        for (const RecordingMainWindow::Call& c : window.callsTo("notifyTaskCompletion"))
            n += c.args.value(1) == key ? 1 : 0;
        return n;
    }

    QList<QStringList> rowsOf(const QString& savePath) const
    {
        QList<QStringList> rows;
        for (const RecordingMainWindow::Call& c : window.callsTo("updateMainDownloadsTableRow"))
            if (c.args.value(0) == QDir::toNativeSeparators(savePath))
                rows.append(c.args);
        return rows;
    }

    // The task's last row and its record say it failed (waits for both).
    bool failureShown(const QString& savePath, const QString& key)
    {
        return waitUntil(
                   [&] {
                       const auto rows = rowsOf(savePath);
                       return !rows.isEmpty() && rows.last().value(2) == QString::number(StateFailed);
                   },
                   10000)
               && waitUntil([&] { return stored(key, "State").toInt() == int(StateFailed); }, 15000);
    }

    static bool sameContent(const QString& a, const QString& b)
    {
        const QByteArray x = readAll(a);
        return !x.isEmpty() && x == readAll(b);
    }

    // The library counts a piece once its hash has passed, which may be before its last
    // blocks reach the file: a fetched copy is compared once it is written.
    static bool becomesSameContent(const QString& a, const QString& b)
    {
        return waitUntil([&] { return sameContent(a, b); }, 30000);
    }

    static lt::torrent_handle handleOf(ApVrlDownloadTaskThread* t)
    {
        return t ? t->task.btHandle.snapshot() : lt::torrent_handle();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
        initDoc.applicationFolder = work.filePath("app");
        QVERIFY(QDir().mkpath(initDoc.applicationFolder));
        {
            ApSettings s;
            for (const char* flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
                s.setValue(QString("Config/Network/") + flag, 0);
            s.setValue("Config/Network/MaxSeedingTime", 0);
        }
        startEngine();
        connect(&introductions, &QTimer::timeout, this, [this] { introduce(); });
        introductions.start(200);
    }

    void cleanup() { introduced.clear(); }

    void cleanupTestCase()
    {
        introductions.stop();
        if (supervisor)
            stopEngine();
    }

    // One task seeds under a limit of one minute, the other without a limit.
    void torrentDownloadSeedingAndSeedingLimit()
    {
        BtTestPeer limited;
        BtTestPeer unlimited;
        const QList<BtTestPeer::File> files = {{"a.bin", 70000}, {"sub/b.bin", 45000}, {"c.txt", 3000}};
        QVERIFY(limited.seed(work.filePath("seed-limited"), "multi", files));
        QVERIFY(unlimited.seed(work.filePath("seed-unlimited"), "single.bin", {{QString(), 90000}}));
        QVERIFY(limited.waitUntilSeeding(10000));
        QVERIFY(unlimited.waitUntilSeeding(10000));
        introduced = {&limited, &unlimited};
        window.clear();

        const QString folderA = work.filePath("dl-limited");
        const QString folderB = work.filePath("dl-unlimited");
        {
            ApSettings s;
            s.setValue("Config/Network/MaxSeedingTime", 1);
        }
        const QString keyA = storeTorrentTask(limited, folderA, "multi", {}, 118000);
        ApVrlDownloadTaskThread* a = takeIn(keyA, folderA + "/multi");
        QVERIFY(a);
        QCOMPARE(a->task.maxSeedingTime, 60);
        {
            ApSettings s;
            s.setValue("Config/Network/MaxSeedingTime", 0);
        }
        const QString keyB = storeTorrentTask(unlimited, folderB, "single.bin", {}, 90000);
        ApVrlDownloadTaskThread* b = takeIn(keyB, folderB + "/single.bin");
        QVERIFY(b);
        QCOMPARE(b->task.maxSeedingTime, 0);

        // Seeding is announced once, by the clean-up pass that first sees it.
        QVERIFY(waitUntil([&] { return notices(keyA) == 1 && notices(keyB) == 1; }, 30000));
        QElapsedTimer seedingSince;
        seedingSince.start();
        QCOMPARE(int(a->task.state), int(StateSeeding));
        QCOMPARE(int(b->task.state), int(StateSeeding));
        QCOMPARE(window.lastCall("notifyTaskCompletion").thread, QThread::currentThread());
        for (int i = 0; i < files.size(); ++i)
            QVERIFY(becomesSameContent(folderA + "/multi/" + files.at(i).path,
                                       work.filePath("seed-limited") + "/multi/" + files.at(i).path));
        QVERIFY(becomesSameContent(folderB + "/single.bin", work.filePath("seed-unlimited") + "/single.bin"));
        // The finish alert may announce it before the first statistics pass shows a row.
        QVERIFY(waitUntil(
            [&] {
                const auto rows = rowsOf(folderA + "/multi");
                return !rows.isEmpty() && rows.last().value(2) == QString::number(StateSeeding);
            },
            10000));

        // The limited task ends in the first clean-up pass after a minute of seeding.
        QVERIFY(waitUntil([&] { return !manager->taskRegistry.contains(folderA + "/multi"); }, 90000));
        QVERIFY2(seedingSince.elapsed() > 50000, qPrintable(QString::number(seedingSince.elapsed())));
        // The store takes the end with any other that comes within a few seconds.
        QVERIFY(waitUntil([&] { return stored(keyA, "State").toInt() == int(StateCompleted); }, 15000));
        QCOMPARE(stored(keyA, "CompletedSize").toLongLong(), qint64(118000));
        QCOMPARE(window.lastCall("setCompletedDownloadTaskMainDownloadsTableRow").args,
                 QStringList({folderA + "/multi"}));
        QCOMPARE(notices(keyA), 2);
        // Its data stays where it is.
        QVERIFY(sameContent(folderA + "/multi/a.bin", work.filePath("seed-limited") + "/multi/a.bin"));

        // Without a limit the other one goes on seeding and is not announced again.
        QVERIFY(manager->taskRegistry.contains(folderB + "/single.bin"));
        QCOMPARE(int(b->task.state), int(StateSeeding));
        QVERIFY(handleOf(b).status().is_seeding);
        QCOMPARE(notices(keyB), 1);
        QVERIFY(removeTask(folderB + "/single.bin"));
    }

    // A save folder the library cannot write into (here a file stands where the folder
    // should be): the task fails with the library's reason, in its row and its record. The
    // library's error alert may come before the task holds its handle and be matched to no
    // task; the torrent's status tells the same, which the second row shows with no alert.
    void unwritableFolderFailsTheTask_data()
    {
        QTest::addColumn<bool>("errorAlerts");
        QTest::newRow("error alert") << true;
        QTest::newRow("status only") << false;
    }

    void unwritableFolderFailsTheTask()
    {
        QFETCH(bool, errorAlerts);
        struct AlertsBack
        {
            lt::session* session;
            ~AlertsBack()
            {
                lt::settings_pack pack;
                pack.set_int(lt::settings_pack::alert_mask,
                             lt::alert_category::error | lt::alert_category::storage | lt::alert_category::status);
                session->apply_settings(pack);
            }
        } alertsBack{session()};
        if (!errorAlerts) {
            lt::settings_pack pack;
            // None at all: the torrent error alert is a status alert as well.
            pack.set_int(lt::settings_pack::alert_mask, 0);
            session()->apply_settings(pack);
        }
        BtTestPeer peer;
        const QString tag = errorAlerts ? QStringLiteral("alert") : QStringLiteral("status");
        QVERIFY(peer.seed(work.filePath("seed-blocked-" + tag), "blocked.bin", {{QString(), 60000}}));
        QVERIFY(peer.waitUntilSeeding(10000));
        introduced = {&peer};
        window.clear();
        const QString folder = work.filePath("blocked-" + tag);
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString savePath = folder + "/blocked.bin";
        // The new-task dialog kept this folder as its default.
        {
            ApSettings s;
            s.setValue("Config/General/DownloadedTo", folder);
        }
        const QString key = storeTorrentTask(peer, folder, "blocked.bin", {}, 60000);
        ApVrlDownloadTaskThread* t = takeIn(key, savePath);
        QVERIFY(t);
        QVERIFY(waitUntil([&] { return t->task.state == StateFailed; }, 30000));
        QVERIFY2(t->task.failureReason.snapshot().contains(QLatin1String("Not a directory")),
                 qPrintable(t->task.failureReason.snapshot()));
        QVERIFY(failureShown(savePath, key));
        QVERIFY(!ApSettings().contains("Config/General/DownloadedTo"));
        // Later passes leave it failed.
        const int reports = rowsOf(savePath).size();
        const int passes = window.callsTo("setSpeed").size();
        QVERIFY(waitUntil([&] { return window.callsTo("setSpeed").size() > passes + 1; }, 15000));
        QCOMPARE(int(t->task.state), int(StateFailed));
        QCOMPARE(rowsOf(savePath).size(), reports);
        QVERIFY(removeTask(savePath));
    }

    void magnetMetadataThroughTheAlertDrain()
    {
        BtTestPeer peer;
        QVERIFY(peer.seed(work.filePath("seed-magnet"), "magnetic", {{"x.bin", 50000}, {"y.bin", 20000}}));
        QVERIFY(peer.waitUntilSeeding(10000));
        const QString folder = work.filePath("dl-magnet");
        const QString savePath = folder + "/magnetic";
        const QString key = newKey();
        {
            ApSettings s;
            s.beginGroup("DownloadTasks/" + key);
            s.setValue("TaskType", 2);
            s.setValue("Size", 1);
            s.setValue("TorrentInput", peer.magnetUri(true));
            s.setValue("SavePathName", savePath);
            s.setValue("TorrentName", "magnetic");
        }
        const QString written = downloads() + "/" + key + ".vrlbt";
        QVERIFY(!QFile::exists(written));
        ApVrlDownloadTaskThread* t = takeIn(key, savePath);
        QVERIFY(t);
        // Pending from the intake on, until the alert drain has seen the metadata (which a
        // local seeder may deliver at once).
        QVERIFY(manager->metadataPending || !t->task.awaitingMetadata);

        // The transfer looks for arrived metadata every 10 s; leave room for a loaded machine.
        QVERIFY(waitUntil([&] { return stored(key, "TaskType").toInt() == 0; }, 25000));
        QVERIFY(QFile::exists(written));
        lt::error_code ec;
        const lt::torrent_info info(written.toStdString(), ec);
        QVERIFY2(!ec, ec.message().c_str());
        QCOMPARE(QByteArray(info.info_hashes().v1.data(), 20), QByteArray(peer.infoHash().data(), 20));
        QCOMPARE(stored(key, "TorrentInput").toString(), written);
        QCOMPARE(stored(key, "TorrentName").toString(), QString("magnetic"));
        // Cleared before the record changed; the polling flag follows on the supervisor's pass.
        QVERIFY(!t->task.awaitingMetadata);
        QVERIFY(waitUntil([&] { return !manager->metadataPending; }, 10000));

        // The task goes on as a torrent and fetches the data.
        QVERIFY(waitUntil([&] { return notices(key) == 1; }, 30000));
        QVERIFY(becomesSameContent(savePath + "/x.bin", work.filePath("seed-magnet") + "/magnetic/x.bin"));
        QVERIFY(removeTask(savePath));
    }

    // The metadata names where a magnet's data lands, which its "dn" need not have told: when
    // that path is another task's, or holds a file or folder the task did not make, nothing is
    // written there and the task fails with a reason naming the path; its record stays a
    // magnet's. Each magnet shows another name ("shown") than its torrent's own ("taken").
    // Another magnet's data path is that magnet's from its metadata on, also while it has
    // written nothing there: the reason tells that from a path that holds what is not its own.
    void magnetDataPathTaken_data()
    {
        QTest::addColumn<QString>("there");
        QTest::newRow("the user's file") << "file";
        QTest::newRow("the user's folder") << "folder";
        QTest::newRow("another task's save path") << "task";
        QTest::newRow("another magnet's data") << "magnet";
        QTest::newRow("another magnet's data, none written yet") << "unwritten";
    }

    void magnetDataPathTaken()
    {
        QFETCH(QString, there);
        const QString folder = work.filePath("dl-taken-" + there);
        QVERIFY(QDir().mkpath(folder));
        const QString taken = folder + "/taken";
        const QByteArray own("the user's own bytes, not the torrent's");
        // A single file for the user's file, a folder of two otherwise; a torrent of its own for
        // each row.
        const qint64 second = 20000 + 1000 * QStringList{"folder", "task", "magnet", "unwritten"}.indexOf(there);
        const QList<BtTestPeer::File> files =
            there == "file" ? QList<BtTestPeer::File>{{QString(), 70000}}
                            : QList<BtTestPeer::File>{{"a.bin", 50000}, {"b.bin", second}};
        BtTestPeer peer;
        QVERIFY(peer.seed(work.filePath("seed-taken-" + there), "taken", files));
        QVERIFY(peer.waitUntilSeeding(10000));

        BtTestPeer first; // the other magnet's: another torrent of the same name
        QString firstKey;
        QString firstPath;
        std::unique_ptr<lt::session> holder; // a peer with the torrent and none of its data
        if (there == "file") {
            writeFile(taken, own);
        } else if (there == "folder") {
            writeFile(taken + "/a.bin", own);
        } else if (there == "task") {
            firstPath = storePausedStranger(0, folder, "taken");
            QVERIFY(waitUntil([&] { return manager->taskRegistry.contains(QDir::toNativeSeparators(firstPath)); }, 5000));
        } else if (there == "magnet") {
            QVERIFY(first.seed(work.filePath("seed-taken-first"), "taken", {{"a.bin", 30000}, {"c.bin", 9000}}));
            QVERIFY(first.waitUntilSeeding(10000));
            firstKey = storeMagnetTask(first, folder, "first-shown");
            firstPath = folder + "/first-shown";
            QVERIFY(takeIn(firstKey, firstPath));
            QVERIFY(waitUntil([&] { return stored(firstKey, "TaskType").toInt() == 0; }, 25000));
        } else if (there == "unwritten") {
            // The first magnet finds only a peer that has its torrent but none of the data: it
            // gets its metadata, and no byte.
            lt::file_storage storage;
            storage.add_file("taken/a.bin", 30000);
            storage.add_file("taken/c.bin", 9000);
            lt::create_torrent maker(storage, 16384, lt::create_torrent::v1_only);
            for (lt::piece_index_t i(0); i < lt::piece_index_t(maker.num_pieces()); ++i)
                maker.set_hash(i, lt::sha1_hash("0123456789abcdefghij"));
            std::vector<char> bytes;
            lt::bencode(std::back_inserter(bytes), maker.generate());
            holder = std::make_unique<lt::session>(lt::session_params(BtTestPeer::loopbackSettings()));
            lt::add_torrent_params holding;
            holding.ti = std::make_shared<lt::torrent_info>(lt::span<const char>(bytes), lt::from_span);
            holding.save_path = work.filePath("holder-without-data").toStdString();
            holder->add_torrent(holding);
            QVERIFY(waitUntil([&] { return holder->listen_port() != 0; }, 10000));
            const lt::sha1_hash hash = holding.ti->info_hashes().v1;
            firstKey = storeMagnetTask(QByteArray(hash.data(), int(hash.size())).toHex(), holder->listen_port(),
                                       folder, "first-shown");
            firstPath = folder + "/first-shown";
            ApVrlDownloadTaskThread* firstTask = takeIn(firstKey, firstPath);
            QVERIFY(firstTask);
            QVERIFY(waitUntil([&] { return stored(firstKey, "TaskType").toInt() == 0; }, 25000));
            // The library may have made its files already; they hold no piece.
            QCOMPARE(handleOf(firstTask).status().total_done, std::int64_t(0));
        }
        const QStringList before = folderListing(folder);

        const QString key = storeMagnetTask(peer, folder, "shown");
        const QString savePath = folder + "/shown";
        ApVrlDownloadTaskThread* t = takeIn(key, savePath);
        QVERIFY(t);
        // The transfer looks for arrived metadata every 10 s; leave room for a loaded machine.
        QVERIFY(waitUntil([&] { return t->task.state == StateFailed; }, 30000));
        const QString nativeTaken = QDir::toNativeSeparators(taken);
        QCOMPARE(t->task.failureReason.snapshot(), there == "file" || there == "folder"
                                                       ? ApFailureReason::notTheTasksData(nativeTaken)
                                                       : ApFailureReason::usedByAnotherTask(nativeTaken));
        QVERIFY(failureShown(savePath, key));
        QCOMPARE(stored(key, "TaskType").toInt(), 2);
        QVERIFY(!QFile::exists(savePath));

        if (there == "magnet") {
            // The first magnet's data is its own torrent's, whole.
            QVERIFY(waitUntil([&] { return notices(firstKey) == 1; }, 30000));
            QVERIFY(becomesSameContent(taken + "/a.bin", work.filePath("seed-taken-first") + "/taken/a.bin"));
            QVERIFY(becomesSameContent(taken + "/c.bin", work.filePath("seed-taken-first") + "/taken/c.bin"));
            QVERIFY(!QFile::exists(taken + "/b.bin"));
            QCOMPARE(notices(key), 0);
        } else {
            // Later passes leave it failed, with nothing written.
            const int passes = window.callsTo("setSpeed").size();
            QVERIFY(waitUntil([&] { return window.callsTo("setSpeed").size() > passes + 1; }, 15000));
            QCOMPARE(int(t->task.state), int(StateFailed));
            QCOMPARE(folderListing(folder), before);
            if (there == "file")
                QCOMPARE(readAll(taken), own);
            else if (there == "folder")
                QCOMPARE(readAll(taken + "/a.bin"), own);
        }
        QVERIFY(removeTask(savePath));
        if (!firstPath.isEmpty())
            QVERIFY(removeTask(firstPath));
    }

    // Once a magnet's metadata has named its data path (here another than its link's "dn"),
    // that path is the magnet's for every task added later, here after its download has
    // ended: a torrent file of another torrent of that name (which would take the file as its
    // own and seed it), a web or FTP download to it (which would replace it at its end) and a
    // magnet whose link names it fail naming the magnet's data path, unregistered, and the
    // magnet's file stays as it was; so do those that reach it through a link to its folder
    // ("lnk"), whose reason names the path the magnet holds, not the one they were given.
    void laterTaskForAMagnetsData_data()
    {
        QTest::addColumn<QString>("later");
        QTest::addColumn<int>("size"); // of the magnet's data: a torrent of its own for each row
        QTest::addColumn<QString>("at"); // the later task's folder, in the magnet's
        QTest::newRow("a torrent file") << "torrent" << 70000 << ".";
        QTest::newRow("an HTTP download") << "http" << 71000 << ".";
        QTest::newRow("an FTP download") << "ftp" << 72000 << ".";
        QTest::newRow("a magnet named so") << "magnet" << 73000 << ".";
        QTest::newRow("a torrent file through a link") << "torrent" << 74000 << "lnk";
        QTest::newRow("an HTTP download through a link") << "http" << 75000 << "lnk";
    }

    void laterTaskForAMagnetsData()
    {
        QFETCH(QString, later);
        QFETCH(int, size);
        QFETCH(QString, at);
        const QString folder = work.filePath("dl-held-" + QString::number(size));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(folder, folder + "/lnk"));
        const QString taken = folder + "/taken";
        const QString laterPath = QDir::cleanPath(folder + "/" + at + "/taken");
        const QByteArray data = BtTestPeer::fileContent(0, size);
        BtTestPeer peer;
        QVERIFY(peer.seed(work.filePath("seed-held-" + later), "taken", {{QString(), size}}));
        QVERIFY(peer.waitUntilSeeding(10000));
        const QString magnetKey = storeMagnetTask(peer, folder, "shown");
        const QString magnetPath = folder + "/shown";
        QVERIFY(takeIn(magnetKey, magnetPath));
        QVERIFY(waitUntil([&] { return notices(magnetKey) == 1; }, 30000));
        QVERIFY(becomesSameContent(taken, peer.contentPath()));

        // The same name elsewhere, with other bytes.
        BtTestPeer other;
        QVERIFY(other.seed(work.filePath("seed-held-other-" + QString::number(size)), "taken",
                           {{QString(), size - 20000}}));
        QVERIFY(other.waitUntilSeeding(10000));
        introduced = {&other};
        HttpTestServer http;
        const QString served = work.filePath("served-" + QString::number(size));
        QVERIFY(QDir().mkpath(served));
        writeFile(served + "/taken", HttpTestServer::pattern(7, 0, 60000));
        std::unique_ptr<FtpTestServer> ftp;
        QString key;
        if (later == "torrent") {
            key = storeTorrentTask(other, QFileInfo(laterPath).path(), "taken", {}, size - 20000);
        } else if (later == "magnet") {
            key = storeMagnetTask(other, folder, "taken");
        } else {
            key = storeWebTask(later, served, "taken", laterPath, StateLoading, http, ftp);
            if (key.isEmpty() && ftp)
                QSKIP(qPrintable("no FTP server: " + ftp->errorString()));
            QVERIFY(!key.isEmpty());
        }
        supervisor->addOperation(newTask(key));
        QVERIFY(failureShown(laterPath, key));
        QCOMPARE(stored(key, "FailureReason").toString(),
                 ApFailureReason::usedByAnotherTask(QDir::toNativeSeparators(taken)));
        QVERIFY(!manager->taskRegistry.contains(QDir::toNativeSeparators(laterPath)));
        QVERIFY(!session()->find_torrent(other.infoHash()).is_valid());
        // Later passes leave it so; the magnet goes on seeding what it has.
        const int passes = window.callsTo("setSpeed").size();
        QVERIFY(waitUntil([&] { return window.callsTo("setSpeed").size() > passes + 1; }, 15000));
        QCOMPARE(stored(key, "State").toInt(), int(StateFailed));
        QCOMPARE(readAll(taken), data);
        QCOMPARE(int(manager->taskRegistry.value(QDir::toNativeSeparators(magnetPath))->task.state), int(StateSeeding));
        QVERIFY(removeTask(magnetPath));
    }

    // A task taken in stopped (a web or FTP download) or paused (a torrent of a file named as
    // one of another torrent's) while the folder it is to be saved in is not there; then that
    // folder's name becomes a link into the other torrent's folder. Started, it fails naming
    // that folder, asks its server nothing and writes nothing there, also in the retries and
    // passes that follow: the torrent's files stay as they were, and it goes on seeding. So
    // does a torrent already running, waiting for its peer, when the link is made: it fails
    // once its peer comes. Through a link to a folder no task uses, it downloads there.
    void linkMadeAfterATaskWasTakenIn_data()
    {
        QTest::addColumn<QString>("later");
        QTest::addColumn<int>("size"); // of the first torrent's a.bin: a torrent of its own for each row
        QTest::addColumn<bool>("running"); // taken in running; else stopped or paused, then started
        QTest::addColumn<bool>("intoTheFirst"); // the link leads to the first torrent's folder
        QTest::newRow("an HTTP download") << "http" << 41000 << false << true;
        QTest::newRow("an FTP download") << "ftp" << 42000 << false << true;
        QTest::newRow("a torrent") << "torrent" << 43000 << false << true;
        QTest::newRow("a running torrent") << "torrent" << 44000 << true << true;
        QTest::newRow("a running torrent, to a folder of its own") << "torrent" << 45000 << true << false;
    }

    void linkMadeAfterATaskWasTakenIn()
    {
        QFETCH(QString, later);
        QFETCH(int, size);
        QFETCH(bool, running);
        QFETCH(bool, intoTheFirst);
        const QString tag = QString::number(size);
        const QString folder = work.filePath("dl-relinked-" + tag);
        QVERIFY(QDir().mkpath(folder));
        const QString held = folder + "/Foo";
        BtTestPeer peer;
        QVERIFY(peer.seed(work.filePath("seed-relinked-" + tag), "Foo", {{"a.bin", size}, {"b.bin", 40000}}));
        QVERIFY(peer.waitUntilSeeding(10000));
        introduced = {&peer};
        const QString firstKey = storeTorrentTask(peer, folder, "Foo");
        QVERIFY(takeIn(firstKey, held));
        QVERIFY(waitUntil([&] { return notices(firstKey) == 1; }, 30000));
        QVERIFY(becomesSameContent(held + "/a.bin", peer.contentPath() + "/a.bin"));
        QVERIFY(becomesSameContent(held + "/b.bin", peer.contentPath() + "/b.bin"));
        const QStringList before = folderListing(held);

        const QString linked = folder + "/L";
        const QString savePath = linked + "/a.bin";
        HttpTestServer http;
        std::unique_ptr<FtpTestServer> ftp;
        BtTestPeer other;
        const QString served = work.filePath("served-relinked-" + tag);
        writeFile(served + "/a.bin", HttpTestServer::pattern(9, 0, 30000));
        QString key;
        if (later == "torrent") {
            const int otherSize = size - 13000;
            QVERIFY(other.seed(work.filePath("seed-relinked-other-" + tag), "a.bin", {{QString(), otherSize}}));
            QVERIFY(other.waitUntilSeeding(10000));
            key = storeTorrentTask(other, linked, "a.bin", {{"State", int(running ? StateLoading : StatePaused)}},
                                   otherSize);
        } else {
            key = storeWebTask(later, served, "a.bin", savePath, StateStopped, http, ftp);
            if (key.isEmpty() && ftp)
                QSKIP(qPrintable("no FTP server: " + ftp->errorString()));
            QVERIFY(!key.isEmpty());
        }
        ApVrlDownloadTaskThread* t = takeIn(key, savePath);
        QVERIFY(t);
        if (later == "torrent") {
            // Running: its files checked, it waits for a peer, which it is told of only later.
            QVERIFY(waitUntil(
                [&] {
                    const lt::torrent_handle h = handleOf(t);
                    if (!t->task.btReady || !h.is_valid())
                        return false;
                    if (!running)
                        return t->task.state == StatePaused;
                    const lt::torrent_status st = h.status();
                    return !(st.flags & lt::torrent_flags::paused) && st.state == lt::torrent_status::downloading;
                },
                10000));
        }
        QVERIFY(!QFileInfo::exists(linked));
        const QString target = intoTheFirst ? held : work.filePath("unused-" + tag);
        QVERIFY(QDir().mkpath(target));
        QVERIFY(QFile::link(target, linked));
        introduced.append(&other);

        if (!running)
            supervisor->addOperation(op(StartTasksOperation, {savePath}));
        if (intoTheFirst) {
            const bool failed = failureShown(savePath, key);
            QVERIFY2(failed, qPrintable(QString("the task's state is %1; the first torrent's a.bin holds %2 bytes")
                                            .arg(int(t->task.state))
                                            .arg(QFileInfo(held + "/a.bin").size())));
            const ApFailure refusal = ApFailureReason::usedByAnotherTask(QDir::toNativeSeparators(held));
            QCOMPARE(t->task.failureReason.snapshot(), refusal);
            QCOMPARE(stored(key, "FailureReason").toString(), QString(refusal));
            QCOMPARE(stored(key, "FailurePath").toString(), refusal.path);
            // Later passes, and the supervisor's retry of a failed download, leave it so.
            const int passes = window.callsTo("setSpeed").size();
            QVERIFY(waitUntil([&] { return window.callsTo("setSpeed").size() > passes + 2; }, 20000));
        } else {
            QVERIFY(waitUntil([&] { return notices(key) == 1; }, 30000));
            QVERIFY(becomesSameContent(target + "/a.bin", other.contentPath()));
            QCOMPARE(t->task.failureReason.snapshot(), QString());
        }
        QCOMPARE(folderListing(held), before);
        QVERIFY(sameContent(held + "/a.bin", peer.contentPath() + "/a.bin"));
        QVERIFY(sameContent(held + "/b.bin", peer.contentPath() + "/b.bin"));
        QCOMPARE(int(manager->taskRegistry.value(QDir::toNativeSeparators(held))->task.state), int(StateSeeding));
        QVERIFY(http.requests().isEmpty());
        QVERIFY(removeTask(savePath));
        QVERIFY(removeTask(held));
    }

    // A magnet's hold on its data path lapses when its task leaves. Once it is deleted with its
    // data, the same link added again downloads; once it is deleted without, the torrent file
    // of that data is taken in and seeds what it finds.
    void magnetsDataPathFreeOnceItsTaskLeft_data()
    {
        QTest::addColumn<bool>("withData");
        QTest::newRow("the same magnet, after a delete with its data") << true;
        QTest::newRow("its torrent file, after a delete without") << false;
    }

    void magnetsDataPathFreeOnceItsTaskLeft()
    {
        QFETCH(bool, withData);
        const QString tag = withData ? QStringLiteral("with") : QStringLiteral("without");
        const QString folder = work.filePath("dl-left-" + tag);
        QVERIFY(QDir().mkpath(folder));
        const QString taken = folder + "/taken";
        const qint64 size = withData ? 60000 : 61000; // a torrent of its own for each row
        BtTestPeer peer;
        QVERIFY(peer.seed(work.filePath("seed-left-" + tag), "taken", {{QString(), size}}));
        QVERIFY(peer.waitUntilSeeding(10000));
        const QString shownPath = folder + "/shown";
        const QString firstKey = storeMagnetTask(peer, folder, "shown");
        QVERIFY(takeIn(firstKey, shownPath));
        QVERIFY(waitUntil([&] { return notices(firstKey) == 1; }, 30000));
        QVERIFY(becomesSameContent(taken, peer.contentPath()));
        QVERIFY(removeTask(shownPath, withData));
        if (withData)
            QVERIFY(waitUntil([&] { return !QFileInfo::exists(taken); }, 15000));

        introduced = {&peer};
        const QString key = withData ? storeMagnetTask(peer, folder, "shown")
                                     : storeTorrentTask(peer, folder, "taken", {}, size);
        const QString savePath = withData ? shownPath : taken;
        ApVrlDownloadTaskThread* t = takeIn(key, savePath);
        QVERIFY(t);
        QVERIFY(waitUntil([&] { return notices(key) == 1; }, 30000));
        QCOMPARE(t->task.failureReason.snapshot(), QString());
        QCOMPARE(int(t->task.state), int(StateSeeding));
        QVERIFY(becomesSameContent(taken, peer.contentPath()));
        QVERIFY(removeTask(savePath));
    }

    // A magnet that completes (its seeding limit reached) leaves the engine, but not the list:
    // its data path stays its own until the task is deleted, which the window queues for a
    // completed row too. Only then is a torrent file of that path taken in.
    void completedMagnetsDataPathHeldUntilDeleted()
    {
        const QString folder = work.filePath("dl-completed-magnet");
        QVERIFY(QDir().mkpath(folder));
        const QString taken = folder + "/taken";
        BtTestPeer peer;
        QVERIFY(peer.seed(work.filePath("seed-completed-magnet"), "taken", {{QString(), 64000}}));
        QVERIFY(peer.waitUntilSeeding(10000));
        {
            ApSettings s;
            s.setValue("Config/Network/MaxSeedingTime", 1);
        }
        const QString magnetKey = storeMagnetTask(peer, folder, "shown");
        const QString magnetPath = folder + "/shown";
        ApVrlDownloadTaskThread* magnet = takeIn(magnetKey, magnetPath);
        {
            ApSettings s;
            s.setValue("Config/Network/MaxSeedingTime", 0);
        }
        QVERIFY(magnet);
        QCOMPARE(magnet->task.maxSeedingTime, 60);
        QVERIFY(waitUntil([&] { return !manager->taskRegistry.contains(magnetPath); }, 120000));
        QVERIFY(waitUntil([&] { return stored(magnetKey, "State").toInt() == int(StateCompleted); }, 15000));
        QVERIFY(sameContent(taken, peer.contentPath()));

        BtTestPeer other; // another torrent of the same name
        QVERIFY(other.seed(work.filePath("seed-completed-magnet-other"), "taken", {{QString(), 44000}}));
        QVERIFY(other.waitUntilSeeding(10000));
        const QString refusedKey = storeTorrentTask(other, folder, "taken", {}, 44000);
        supervisor->addOperation(newTask(refusedKey));
        QVERIFY(failureShown(taken, refusedKey));
        QCOMPARE(stored(refusedKey, "FailureReason").toString(),
                 ApFailureReason::usedByAnotherTask(QDir::toNativeSeparators(taken)));
        QVERIFY(!manager->taskRegistry.contains(taken));
        QVERIFY(sameContent(taken, peer.contentPath()));

        // The completed row deleted, as the window queues it.
        QVERIFY(removeTask(magnetPath));
        const QString key = storeTorrentTask(other, folder, "taken", {}, 44000);
        ApVrlDownloadTaskThread* t = takeIn(key, taken);
        QVERIFY(t);
        // Taken in, not refused. (The magnet's file it meets there is longer than this torrent's
        // and may already have failed it by the time this looks, on a loaded machine.)
        QVERIFY2(!t->task.failureReason.snapshot().startsWith(ApFailureReason::usedByAnotherTask(QString())),
                 qPrintable(t->task.failureReason.snapshot()));
        QVERIFY(removeTask(taken));
    }

    // A magnet whose metadata is larger than the session takes fails with that reason, in
    // place of waiting for it forever (the library drops such metadata without a word);
    // nothing is written. The peer seeds a torrent of 5 MB of metadata it has no data for.
    void magnetMetadataLargerThanTheSessionTakes()
    {
        const int pieces = 260000;
        lt::file_storage storage;
        storage.add_file("large/x.bin", std::int64_t(pieces) * 16384);
        lt::create_torrent maker(storage, 16384, lt::create_torrent::v1_only);
        for (int i = 0; i < pieces; ++i)
            maker.set_hash(lt::piece_index_t(i), lt::sha1_hash("0123456789abcdefghij"));
        std::vector<char> bytes;
        lt::bencode(std::back_inserter(bytes), maker.generate());
        auto info = std::make_shared<lt::torrent_info>(lt::span<const char>(bytes), lt::from_span);
        const int limit = 4 * 1024 * 1024;
        QVERIFY(info->info_section().size() > limit);
        lt::session seeder(lt::session_params(BtTestPeer::loopbackSettings()));
        lt::add_torrent_params seeding;
        seeding.ti = info;
        seeding.save_path = work.filePath("seed-large-metadata").toStdString();
        seeding.flags |= lt::torrent_flags::seed_mode;
        seeder.add_torrent(seeding);
        QVERIFY(waitUntil([&] { return seeder.listen_port() != 0; }, 10000));

        struct LimitBack
        {
            lt::session* session;
            int value;
            ~LimitBack()
            {
                lt::settings_pack pack;
                pack.set_int(lt::settings_pack::max_metadata_size, value);
                session->apply_settings(pack);
            }
        } limitBack{session(), session()->get_settings().get_int(lt::settings_pack::max_metadata_size)};
        {
            lt::settings_pack pack;
            pack.set_int(lt::settings_pack::max_metadata_size, limit);
            session()->apply_settings(pack);
        }

        const QString folder = work.filePath("dl-large-metadata");
        QVERIFY(QDir().mkpath(folder));
        const lt::sha1_hash hash = info->info_hashes().v1;
        const QString hex = QByteArray(hash.data(), int(hash.size())).toHex();
        const QString key = storeMagnetTask(hex, seeder.listen_port(), folder, "large");
        const QString savePath = folder + "/large";
        ApVrlDownloadTaskThread* t = takeIn(key, savePath);
        QVERIFY(t);
        QVERIFY(waitUntil([&] { return t->task.state == StateFailed; }, 30000));
        QCOMPARE(t->task.failureReason.snapshot(), ApFailureReason::metadataTooLarge(limit));
        QVERIFY(failureShown(savePath, key));
        QCOMPARE(folderListing(folder), QStringList());
        QVERIFY(removeTask(savePath));
    }

    void deleteWithAndWithoutData_data()
    {
        QTest::addColumn<bool>("withFiles");
        QTest::newRow("with data") << true;
        QTest::newRow("without data") << false;
    }
    void deleteWithAndWithoutData()
    {
        QFETCH(bool, withFiles);
        BtTestPeer peer;
        const QString seedFolder = work.filePath(QString("seed-delete-%1").arg(withFiles));
        // The skipped middle file shares its edge pieces with its neighbours: their bytes of
        // it go to the library's part file.
        QVERIFY(peer.seed(seedFolder, "parted", {{"a.bin", 40000}, {"skip.bin", 30000}, {"c.bin", 400000}}));
        QVERIFY(peer.waitUntilSeeding(10000));
        // Slow enough that the task is still downloading when it is deleted.
        peer.handle().set_upload_limit(40000);
        introduced = {&peer};

        const QString folder = work.filePath(QString("dl-delete-%1").arg(withFiles));
        QVERIFY(QDir().mkpath(folder));
        QFile keep(folder + "/keep.txt");
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.write("not the torrent's");
        keep.close();
        const QString key = storeTorrentTask(peer, folder, "parted", {{"IgnoredFiles", QStringList{"1"}}}, 440000);
        const QString savePath = folder + "/parted";
        ApVrlDownloadTaskThread* t = takeInSequential(key, savePath);
        QVERIFY(t);

        const QString partFile = folder + "/." + peer.infoHashHex() + ".parts";
        QVERIFY(waitUntil(
            [&] {
                return QFile::exists(partFile) && QFile::exists(savePath + "/a.bin")
                       && QFile::exists(savePath + "/c.bin");
            },
            30000));
        QVERIFY(!handleOf(t).status().is_finished);

        QVERIFY(removeTask(savePath, withFiles));
        const QStringList rest = {"keep.txt"};
        if (withFiles) {
            QVERIFY(waitUntil([&] { return folderListing(folder) == rest; }, 10000));
        } else {
            QVERIFY(waitUntil([&] { return !session()->find_torrent(peer.infoHash()).is_valid(); }, 10000));
            QTest::qWait(500);
            const QStringList listing = folderListing(folder);
            for (const QString& name : {QString("keep.txt"), QString("parted/a.bin"), QString("parted/c.bin"),
                                        QFileInfo(partFile).fileName()})
                QVERIFY2(listing.contains(name), qPrintable(listing.join(',')));
        }
        QCOMPARE(readAll(folder + "/keep.txt"), QByteArray("not the torrent's"));
    }

    // The user has a version of their own of a file of the torrent and leaves it out, or puts
    // one at a left-out file's path once the task runs. The download writes none of it, not
    // even the edges of the pieces it shares with wanted files; deleting the unfinished task
    // with its data takes only what the task wrote (its files, the library's part file and the
    // folders only they filled), running or paused.
    void deleteWithDataKeepsTheUsersSkippedFile_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("sharedPieces"); // the skipped file shares its edge pieces
        QTest::addColumn<bool>("afterStart");   // the user's file came once the task ran
        QTest::newRow("downloading") << false << false << false;
        QTest::newRow("paused") << true << false << false;
        QTest::newRow("edge pieces shared, downloading") << false << true << false;
        QTest::newRow("edge pieces shared, paused") << true << true << false;
        QTest::newRow("put there after the start, downloading") << false << false << true;
        QTest::newRow("put there after the start, edge pieces shared, paused") << true << true << true;
    }
    void deleteWithDataKeepsTheUsersSkippedFile()
    {
        QFETCH(bool, paused);
        QFETCH(bool, sharedPieces);
        QFETCH(bool, afterStart);
        const QString round = QString::number(paused) + QString::number(sharedPieces) + QString::number(afterStart);
        BtTestPeer peer;
        const qint64 first = sharedPieces ? 40000 : 32768;
        const qint64 skipped = sharedPieces ? 30000 : 32768;
        QVERIFY(peer.seed(work.filePath("seed-users-" + round), "shared",
                          {{"a.bin", first}, {"sub/b.bin", skipped}, {"c.bin", 400000}}));
        QVERIFY(peer.waitUntilSeeding(10000));
        peer.handle().set_upload_limit(40000);
        introduced = {&peer};

        const QString folder = work.filePath("dl-users-" + round);
        const QString savePath = folder + "/shared";
        const QByteArray users = QByteArray("the user's own b.bin, not the torrent's: ").repeated(500);
        if (!afterStart)
            writeFile(savePath + "/sub/b.bin", users);
        else
            QVERIFY(QDir().mkpath(folder));
        const QString key = storeTorrentTask(peer, folder, "shared", {{"IgnoredFiles", QStringList{"1"}}}, 440000);
        ApVrlDownloadTaskThread* t = takeInSequential(key, savePath);
        QVERIFY(t);
        QVERIFY(waitUntil([&] { return QFile::exists(savePath + "/a.bin") && QFile::exists(savePath + "/c.bin"); },
                          30000));
        QVERIFY(!handleOf(t).status().is_finished);
        // Nothing stood there as the task started: the torrent names the file by its own path.
        if (afterStart)
            writeFile(savePath + "/sub/b.bin", users);
        // Fetched in order: the pieces at the edges of the user's file have come.
        QCOMPARE(readAll(savePath + "/sub/b.bin"), users);
        if (sharedPieces)
            QVERIFY(QFile::exists(folder + "/." + peer.infoHashHex() + ".parts"));
        if (paused) {
            supervisor->addOperation(op(PauseTasksOperation, {savePath}));
            QVERIFY(waitUntil([&] { return t->task.state == StatePaused; }, 10000));
        }

        QVERIFY(removeTask(savePath, true));
        const QStringList left{"shared", "shared/sub", "shared/sub/b.bin"};
        QVERIFY2(waitUntil([&] { return folderListing(folder) == left; }, 10000),
                 qPrintable(folderListing(folder).join(',')));
        QCOMPARE(readAll(savePath + "/sub/b.bin"), users);
    }

    // A skipped file the user had, asked for later on the files page, is written under its own
    // name (the user chose the torrent's version), and nothing is left where it was set aside.
    void skippedFileOfTheUsersAskedForLater()
    {
        BtTestPeer peer;
        QVERIFY(peer.seed(work.filePath("seed-asked"), "asked",
                          {{"a.bin", 40000}, {"b.bin", 30000}, {"c.bin", 50000}}));
        QVERIFY(peer.waitUntilSeeding(10000));
        introduced = {&peer};
        const QString folder = work.filePath("dl-asked");
        const QString savePath = folder + "/asked";
        writeFile(savePath + "/b.bin", "an older b.bin of the user's");
        const QString key = storeTorrentTask(peer, folder, "asked", {{"IgnoredFiles", QStringList{"1"}}}, 90000);
        ApVrlDownloadTaskThread* t = takeIn(key, savePath);
        QVERIFY(t);
        QVERIFY(waitUntil(
            [&] { return t->task.btReady && readAll(savePath + "/c.bin") == BtTestPeer::fileContent(2, 50000); },
            30000));
        QCOMPARE(readAll(savePath + "/b.bin"), QByteArray("an older b.bin of the user's"));

        QVERIFY(ApTorrentControls::setFilePriority(t->task, 1, 4));
        QVERIFY(becomesSameContent(savePath + "/b.bin", work.filePath("seed-asked") + "/asked/b.bin"));
        QVERIFY(waitUntil([&] { return handleOf(t).status().is_seeding; }, 30000));
        QCOMPARE(folderListing(savePath), (QStringList{"a.bin", "b.bin", "c.bin"}));
        QVERIFY(removeTask(savePath));
    }

    // Commands that read the torrent handle queued right behind the intake and the delete of
    // the same task, so the supervisor reads the handle while the task thread adds the torrent
    // and, later, removes it. Every round ends with the task gone from engine and session, and
    // a task left alone beside them still completes.
    void handleCommandsWhileTasksStartAndStop()
    {
        BtTestPeer peer;
        QVERIFY(peer.seed(work.filePath("seed-churn"), "churn.bin", {{QString(), 60000}}));
        QVERIFY(peer.waitUntilSeeding(10000));
        introduced = {&peer};
        const QList<int> reads = {ReannounceOperation,   MoveUpQueueOperation, PauseTasksOperation,
                                  StartTasksOperation,   MoveToTopOfQueueOperation,
                                  RecheckTorrentFilesOperation, StopTasksOperation};
        QStringList churned;
        for (int round = 0; round < 8; ++round) {
            const QString folder = work.filePath(QString("dl-churn-%1").arg(round));
            const QString savePath = folder + "/churn.bin";
            const QString key = storeTorrentTask(peer, folder, "churn.bin", {}, 60000);
            supervisor->addOperation(newTask(key));
            for (int code : reads)
                supervisor->addOperation(op(code, {savePath}));
            supervisor->addOperation(op(DeleteTasksOperation, {savePath}));
            for (int code : reads)
                supervisor->addOperation(op(code, {savePath}));
            churned.append(QDir::toNativeSeparators(savePath));
        }
        const QString keptFolder = work.filePath("dl-churn-kept");
        const QString kept = keptFolder + "/churn.bin";
        const QString keptKey = storeTorrentTask(peer, keptFolder, "churn.bin", {}, 60000);
        // The same torrent may run once per session: the kept task goes in once the others are out.
        // A busy supervisor may not have taken the rounds in yet, and then none of them is in the
        // engine either: the second statistics pass from now comes after a turn that began after
        // the rounds were queued, and so after their operations were carried out.
        QVERIFY(waitForStatsPasses(2));
        QVERIFY(waitUntil(
            [&] {
                for (const QString& path : churned)
                    if (manager->taskRegistry.contains(path))
                        return false;
                return true;
            },
            60000));
        QVERIFY(waitUntil([&] { return !session()->find_torrent(peer.infoHash()).is_valid(); }, 10000));
        ApVrlDownloadTaskThread* t = takeIn(keptKey, kept);
        QVERIFY(t);
        for (int code : {ReannounceOperation, MoveToBottomOfQueueOperation})
            supervisor->addOperation(op(code, {kept}));
        QVERIFY(waitUntil([&] { return notices(keptKey) == 1; }, 30000));
        QVERIFY(becomesSameContent(kept, work.filePath("seed-churn") + "/churn.bin"));
        QVERIFY(removeTask(kept));
    }

    void brokenTorrentAndResumeFiles()
    {
        // A torrent whose data is complete on disk, and whose resume file was cut short.
        const QString folder = work.filePath("dl-broken");
        QString goodKey;
        {
            BtTestPeer maker; // writes the data and the torrent; it leaves before the task starts
            QVERIFY(maker.seed(folder, "whole.bin", {{QString(), 60000}}));
            goodKey = storeTorrentTask(maker, folder, "whole.bin", {}, 60000);
        }
        QFile cut(downloads() + "/" + goodKey + ".vrlbtr");
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write("d11:file-format22:libtorrent resu");
        cut.close();

        // A torrent file that is no torrent at all.
        const QString badKey = newKey();
        const QString badSavePath = work.filePath("dl-corrupt/broken");
        QFile bad(downloads() + "/" + badKey + ".vrlbt");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("d4:infod6:lengthi-5e4:name");
        bad.close();
        {
            ApSettings s;
            s.beginGroup("DownloadTasks/" + badKey);
            s.setValue("TaskType", 0);
            s.setValue("Size", 10);
            s.setValue("TorrentInput", bad.fileName());
            s.setValue("SavePathName", badSavePath);
        }

        ApVrlDownloadTaskThread* broken = takeIn(badKey, badSavePath);
        QVERIFY(broken);
        ApVrlDownloadTaskThread* good = takeIn(goodKey, folder + "/whole.bin");
        QVERIFY(good);
        QVERIFY(waitUntil([&] { return broken->task.state == StateFailed; }, 10000));
        QVERIFY(!broken->task.btReady);

        // The cut resume file only costs a check: the data is found and seeded.
        QVERIFY(waitUntil([&] { return notices(goodKey) == 1; }, 20000));
        QCOMPARE(int(good->task.state), int(StateSeeding));
        QVERIFY(!supervisor->isFinished());
        QCOMPARE(int(broken->task.state), int(StateFailed));
        QCOMPARE(notices(badKey), 0);

        QVERIFY(removeTask(badSavePath));
        QVERIFY(removeTask(folder + "/whole.bin"));
        QVERIFY(QFile::exists(folder + "/whole.bin"));
    }

    // Paused torrents hold no thread of their own: hundreds taken in leave the thread count
    // bounded, and one of them still starts, pauses and starts again against a real peer.
    void pausedTorrentsHoldNoThreads()
    {
        BtTestPeer peer;
        const qint64 size = 3 * 1024 * 1024;
        QVERIFY(peer.seed(work.filePath("seed-idle"), "wanted.bin", {{QString(), size}}, 65536));
        QVERIFY(peer.waitUntilSeeding(20000));
        // Slow enough for a pause to land before the end.
        peer.handle().set_upload_limit(512 * 1024);
        introduced = {&peer};
        const int before = threadCount();
        const size_t torrentsBefore = BtTestPeer::torrentsOf(*session()).size();

        const QString folder = work.filePath("dl-idle");
        QStringList paths;
        for (int i = 0; i < 300; ++i) {
            paths.append(storePausedStranger(i, folder));
            QVERIFY(!paths.last().isEmpty());
        }
        const QString wantedKey = storeTorrentTask(peer, folder, "wanted.bin", {{"State", int(StatePaused)}}, size);
        supervisor->addOperation(newTask(wantedKey));
        const QString wanted = folder + "/wanted.bin";
        paths.append(wanted);

        int peak = 0;
        const auto allPausedAndReady = [&] {
            peak = qMax(peak, threadCount());
            for (const QString& path : paths) {
                ApVrlDownloadTaskThread* t = manager->taskRegistry.value(QDir::toNativeSeparators(path));
                if (!t || !t->task.btReady || t->task.state != StatePaused)
                    return false;
            }
            return true;
        };
        QVERIFY(waitUntil(allPausedAndReady, 120000));
        // The shared job threads, and whatever libtorrent starts for its disk: nothing per task.
        const int after = threadCount();
        QVERIFY2(after < before + 24 && peak < before + 24,
                 qPrintable(QString("threads: %1 before, %2 at most, %3 after").arg(before).arg(peak).arg(after)));

        ApVrlDownloadTaskThread* t = manager->taskRegistry.value(QDir::toNativeSeparators(wanted));
        QVERIFY(handleOf(t).status().flags & lt::torrent_flags::paused);
        QCOMPARE(handleOf(t).status().total_payload_download, qint64(0));

        supervisor->addOperation(op(StartTasksOperation, {wanted}));
        QVERIFY(waitUntil([&] { return handleOf(t).status().total_payload_download > 0; }, 30000));
        QCOMPARE(int(t->task.state), int(StateDownloading));
        supervisor->addOperation(op(PauseTasksOperation, {wanted}));
        QVERIFY(waitUntil([&] { return t->task.state == StatePaused; }, 10000));
        const lt::torrent_status paused = handleOf(t).status();
        QVERIFY(paused.flags & lt::torrent_flags::paused);
        QVERIFY(!paused.is_seeding);

        peer.handle().set_upload_limit(0);
        supervisor->addOperation(op(StartTasksOperation, {wanted}));
        QVERIFY(waitUntil([&] { return notices(wantedKey) == 1; }, 60000));
        QVERIFY(becomesSameContent(wanted, peer.contentPath()));
        // The others stayed as they were.
        for (const QString& path : paths.mid(0, 300))
            QCOMPARE(int(manager->taskRegistry.value(QDir::toNativeSeparators(path))->task.state), int(StatePaused));

        ScheduledOperationSet del = op(DeleteTasksOperation, paths);
        supervisor->addOperation(del);
        QVERIFY(waitUntil(
            [&] {
                for (const QString& path : paths)
                    if (manager->taskRegistry.contains(QDir::toNativeSeparators(path)))
                        return false;
                return true;
            },
            60000));
        QCOMPARE(BtTestPeer::torrentsOf(*session()).size(), torrentsBefore);
    }

    // With one download slot the second torrent waits in the session's queue: its row stays a
    // download (commands and filters take it as one), says it is queued and tells no time
    // left. Once the first is paused the second takes the slot and is a plain download again.
    void queuedTorrentRowsSayQueued()
    {
        BtTestPeer first;
        BtTestPeer second;
        const qint64 size = 2 * 1024 * 1024;
        QVERIFY(first.seed(work.filePath("seed-queue-1"), "first.bin", {{QString(), size}}, 65536));
        QVERIFY(second.seed(work.filePath("seed-queue-2"), "second.bin", {{QString(), size}}, 65536));
        QVERIFY(first.waitUntilSeeding(20000));
        QVERIFY(second.waitUntilSeeding(20000));
        // Slow enough that the first still downloads while the rows are read.
        first.handle().set_upload_limit(32 * 1024);
        second.handle().set_upload_limit(32 * 1024);
        introduced = {&first, &second};
        window.clear();
        lt::settings_pack oneSlot;
        oneSlot.set_int(lt::settings_pack::active_downloads, 1);
        // A slow download keeps its slot.
        oneSlot.set_bool(lt::settings_pack::dont_count_slow_torrents, false);
        session()->apply_settings(oneSlot);
        // The later cases need every slot back, whatever becomes of this one.
        struct SlotsBack
        {
            lt::session* session;
            ~SlotsBack()
            {
                lt::settings_pack unlimited;
                unlimited.set_int(lt::settings_pack::active_downloads, -1);
                unlimited.set_bool(lt::settings_pack::dont_count_slow_torrents, true);
                session->apply_settings(unlimited);
            }
        } slotsBack{session()};

        const QString folder = work.filePath("dl-queue");
        const QString firstPath = folder + "/first.bin";
        const QString secondPath = folder + "/second.bin";
        ApVrlDownloadTaskThread* a = takeIn(storeTorrentTask(first, folder, "first.bin", {}, size), firstPath);
        QVERIFY(a);
        QVERIFY(waitUntil([&] { return handleOf(a).is_valid() && handleOf(a).status().total_payload_download > 0; },
                          30000));
        ApVrlDownloadTaskThread* b = takeIn(storeTorrentTask(second, folder, "second.bin", {}, size), secondPath);
        QVERIFY(b);

        // Row record fields: 3 state, 13 queue position, 14 time left, 17 queued.
        const auto lastRow = [&](const QString& path) {
            const QList<QStringList> rows = rowsOf(path);
            return rows.isEmpty() ? QStringList() : rows.last();
        };
        QVERIFY(waitUntil(
            [&] {
                const QStringList row = lastRow(secondPath);
                return row.value(17) == "1" && row.value(3) == QString::number(StateDownloading);
            },
            30000));
        // A torrent may wait in the queue for a moment after it is added, until the session
        // starts it: the first's rows say queued no more once the second waits behind it.
        const int firstRowsSettled = rowsOf(firstPath).size();
        const QStringList queued = lastRow(secondPath);
        QCOMPARE(queued.value(14), QString("-"));
        QVERIFY(queued.value(1).split(',').contains(QString::number(TimeLeftColumn)));
        QCOMPARE(queued.value(13), QString("1"));
        QCOMPARE(int(b->task.state), int(StateDownloading));
        QCOMPARE(handleOf(b).status().total_payload_download, qint64(0));
        // The first keeps its slot: its rows no longer say queued.
        QVERIFY(waitUntil([&] { return rowsOf(firstPath).size() > firstRowsSettled; }, 30000));
        for (const QStringList& row : rowsOf(firstPath).mid(firstRowsSettled))
            QCOMPARE(row.value(17), QString("0"));

        supervisor->addOperation(op(PauseTasksOperation, {firstPath}));
        QVERIFY(waitUntil(
            [&] {
                const QStringList row = lastRow(secondPath);
                return row.value(17) == "0" && handleOf(b).status().total_payload_download > 0;
            },
            30000));
        QCOMPARE(int(a->task.state), int(StatePaused));

        QVERIFY(removeTask(firstPath));
        QVERIFY(removeTask(secondPath));
    }

    // Resume data at exit for running torrents only, and a restart that uses it.
    void saveAtExitAndResume()
    {
        BtTestPeer big;
        BtTestPeer small;
        const qint64 total = 6 * 1024 * 1024;
        QVERIFY(big.seed(work.filePath("seed-big"), "big.bin", {{QString(), total}}, 65536));
        QVERIFY(small.seed(work.filePath("seed-small"), "small.bin", {{QString(), 30000}}));
        QVERIFY(big.waitUntilSeeding(20000));
        QVERIFY(small.waitUntilSeeding(10000));
        big.handle().set_upload_limit(400000);
        small.handle().set_upload_limit(1000);
        introduced = {&big, &small};

        const QString folder = work.filePath("dl-resume");
        const QString bigPath = folder + "/big.bin";
        const QString smallPath = folder + "/small.bin";
        const QString bigKey = storeTorrentTask(big, folder, "big.bin", {}, total);
        const QString smallKey = storeTorrentTask(small, folder, "small.bin", {}, 30000);
        ApVrlDownloadTaskThread* b = takeIn(bigKey, bigPath);
        ApVrlDownloadTaskThread* s = takeIn(smallKey, smallPath);
        QVERIFY(b && s);
        QVERIFY(waitUntil([&] { return s->task.btReady && s->task.state == StateDownloading; }, 10000));
        supervisor->addOperation(op(PauseTasksOperation, {smallPath}));
        QVERIFY(waitUntil([&] { return s->task.state == StatePaused; }, 5000));

        // Stop once the statistics have counted some of the big file, well before its end: the
        // exit stores that figure, whenever the last periodic write was.
        QVERIFY(waitUntil([&] { return b->task.completedSize > 512 * 1024; }, 30000));
        stopEngine();
        const qint64 before = stored(bigKey, "CompletedSize").toLongLong();
        QVERIFY2(before > 512 * 1024 && before < total, qPrintable(QString::number(before)));
        QCOMPARE(stored(bigKey, "State").toInt(), int(StateDownloading));

        const QString bigResume = downloads() + "/" + bigKey + ".vrlbtr";
        QVERIFY(QFile::exists(bigResume));
        QVERIFY(!QFile::exists(downloads() + "/" + smallKey + ".vrlbtr"));
        {
            const QByteArray bytes = readAll(bigResume);
            lt::error_code ec;
            const lt::add_torrent_params resumed =
                lt::read_resume_data(lt::span<const char>(bytes.constData(), bytes.size()), ec);
            QVERIFY2(!ec, ec.message().c_str());
            QCOMPARE(QByteArray(resumed.info_hashes.v1.data(), 20), QByteArray(big.infoHash().data(), 20));
            int have = 0;
            for (lt::piece_index_t i(0); i < resumed.have_pieces.end_index(); ++i)
                have += resumed.have_pieces[i] ? 1 : 0;
            QVERIFY(have > 0);
            QVERIFY(qint64(have) * 65536 < total);
        }

        // A new run with the same store and data folder.
        window.clear();
        startEngine();
        introduced = {&big};
        supervisor->addOperation(newTask(bigKey));
        // Watch the torrent's own state while it is taken in: resume data means no check.
        QSet<int> seen;
        QElapsedTimer watch;
        watch.start();
        ApVrlDownloadTaskThread* again = nullptr;
        while (watch.elapsed() < VorlaTest::scaledMs(8000)) {
            again = manager->taskRegistry.value(QDir::toNativeSeparators(bigPath));
            try {
                const lt::torrent_handle h = session()->find_torrent(big.infoHash());
                if (h.is_valid())
                    seen.insert(int(h.status().state));
            } catch (const std::exception&) {
            }
            if (again && again->task.btReady && seen.contains(lt::torrent_status::downloading))
                break;
            QThread::msleep(2);
        }
        QVERIFY(again);
        QVERIFY(!seen.contains(lt::torrent_status::checking_files));
        QVERIFY(waitUntil([&] { return !rowsOf(bigPath).isEmpty(); }, 10000));
        const QStringList first = rowsOf(bigPath).first();
        QVERIFY2(first.value(6).toLongLong() >= before * 100 / total,
                 qPrintable(first.value(6) + " < " + QString::number(before * 100 / total)));
        big.handle().set_upload_limit(0);

        QVERIFY(waitUntil([&] { return notices(bigKey) == 1; }, 60000));
        QVERIFY(becomesSameContent(bigPath, work.filePath("seed-big") + "/big.bin"));
        for (const QStringList& row : rowsOf(bigPath))
            QVERIFY2(row.value(2) != QString::number(StateChecking), "the resumed task was checked");
        QVERIFY(removeTask(bigPath));
    }
};

VORLA_TEST_MAIN(TestSupervisorBt)
#include "test_supervisor_bt.moc"
