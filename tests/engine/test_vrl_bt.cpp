// The BitTorrent transfer on the manager's real session (127.0.0.1, no port mapping,
// local discovery or DHT), fed by a second real session that seeds generated files.
// The test drains the engine's alerts itself, as the supervisor does, and hands
// metadata-ready handles to the manager.
#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "core/ap_vorla_docs.h"
#include "engine/ap_alert_hand_over.h"
#include "engine/ap_vrl_bt.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"
#include "support/bt_test_peer.h"
#include "support/testutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <libtorrent/alert_types.hpp>
#include <libtorrent/bdecode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/entry.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

using namespace ApGlobals::Vrl;
namespace TK = ApKeys::Task;

namespace {

// An unreadable file gives an empty array, so the waiting conditions below simply stay false until
// the file exists with its full content.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The path built here names the same entry that makeTask writes through two nested groups. A new
// settings object for each read avoids relying on one opened earlier.
QVariant storedValue(const QString& key, const char* name)
{
    ApSettings s;
    return s.value(QLatin1String(TK::Group) + QLatin1Char('/') + key + QLatin1Char('/') + QLatin1String(name));
}

// The order matters, because the tests address files by index and compute their offsets: 0, 40000,
// 110000 and 140000, with an end at 160000. In pieces of 16384 bytes that makes ten pieces, 0 to
// 9.
const QList<BtTestPeer::File> kFiles = {{QStringLiteral("a.bin"), 40000},
                                        {QStringLiteral("sub/b.avi"), 70000},
                                        {QStringLiteral("c.txt"), 30000},
                                        {QStringLiteral("d.mp3"), 20000}};

} // namespace

// All tests share one manager and one session, created in initTestCase. Tests of the whole path
// use startTask, which runs a real task thread. Tests that need to know the state right after a
// call use idleThread and drive an ApVrlBt themselves on the test's thread. Keys differ from test
// to test, so save folders and stored records do not mix.
class TestVrlBt : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    ApUtilities::VorlaDocs::ApInitDoc m_doc;
    // Members are destroyed in reverse order, so the manager goes before the document it points to
    // and before the temporary folder its session writes into.
    std::unique_ptr<ApVrlManager> m_manager;
    // The timer fires only while the test's event loop runs, so alerts are drained during waits
    // and not in the middle of a check.
    QTimer m_pump;
    lt::tcp::endpoint m_peer; // every engine torrent is pointed at it while set
    // Threads started and not yet ended. A failed check leaves its test at once, and cleanup then
    // ends what is still listed here.
    std::vector<ApVrlDownloadTaskThread*> m_threads;

    lt::session* session() { return m_manager->globalParams.session; }

    // What the supervisor does with the engine's alerts, plus the peer introductions that
    // discovery would make outside a test.
    void pump()
    {
        // libtorrent owns the alerts and discards them at a later pop, so the pointers must not be
        // kept beyond this call. Only the torrent handle is passed on.
        std::vector<lt::alert*> alerts;
        ApAlertHandOver::pop(*session(), alerts);
        for (lt::alert* a : alerts) {
            if (auto* metadata = lt::alert_cast<lt::metadata_received_alert>(a))
                m_manager->appendMetadataReadyTorrentHandle(metadata->handle);
        }
        // A default endpoint has port 0 and means that no seeder is to be introduced. Tests that
        // leave m_peer unset depend on this.
        if (m_peer.port() == 0)
            return;
        for (const lt::torrent_handle& h : BtTestPeer::torrentsOf(*session())) {
            try {
                // Only torrents without a peer are connected, so a lost connection is retried at
                // the next tick and an existing one is left alone. The torrent can vanish between
                // the two calls, and status() then throws.
                if (h.is_valid() && h.status().num_peers == 0)
                    h.connect_peer(m_peer);
            } catch (const std::exception&) {
                // removed meanwhile
            }
        }
    }

    // A task record as the intake builds it, also written to the store.
    DownloadTask makeTask(const QString& key, int kind, const QString& input, const QString& name,
                          int savedState = StateLoading)
    {
        // The key is part of the folder name, which gives every task a save folder of its own.
        const QString folder = m_dir.filePath(QStringLiteral("save-") + key);
        DownloadTask task;
        task.type = BtEngine;
        task.savePath = QDir::toNativeSeparators(folder + QLatin1Char('/') + name);
        task.taskKey = key;
        task.btInputKind = kind;
        task.torrentInput = input;
        task.savedState = savedState;
        task.state = savedState;

        ApSettings s;
        s.beginGroup(QLatin1String(TK::Group));
        s.beginGroup(key);
        // The store knows 0 for a torrent file and 2 for a magnet or a hash. The magnet tests wait
        // for the change from 2 to 0 as the sign that the metadata was saved.
        s.setValue(QLatin1String(TK::TaskType), kind == BtTorrentFile ? 0 : 2);
        s.setValue(QLatin1String(TK::State), savedState);
        s.setValue(QLatin1String(TK::SavePathName), task.savePath);
        s.setValue(QLatin1String(TK::TorrentInput), input);
        s.setValue(QLatin1String(TK::TorrentName), name);
        return task;
    }

    ApVrlDownloadTaskThread* startTask(DownloadTask& task)
    {
        // The manager creates the thread and files it under the save path in native form. The
        // lookup below must use the same form to find it, as must the removal in endTask.
        m_manager->createDownloadTask(task, true);
        ApVrlDownloadTaskThread* thread = m_manager->taskRegistry.value(QDir::toNativeSeparators(task.savePath));
        m_threads.push_back(thread);
        return thread;
    }

    // Expects a thread returned by startTask, because erasing an entry that is not in m_threads
    // would be undefined. The thread must have finished before it is deleted, and it leaves the
    // registry first so that the manager keeps no pointer to a deleted object. The key is read
    // from the thread's own task, so that too must happen before the delete.
    void endTask(ApVrlDownloadTaskThread* thread)
    {
        thread->quit();
        thread->wait();
        m_manager->taskRegistry.take(QDir::toNativeSeparators(thread->task.savePath));
        m_threads.erase(std::find(m_threads.begin(), m_threads.end(), thread));
        delete thread;
    }

    // Takes a copy of the handle the task has published, since the transfer itself belongs to the
    // task's thread.
    static lt::torrent_handle handleOf(ApVrlDownloadTaskThread* thread)
    {
        return thread->task.btHandle.snapshot();
    }

    // A thread object that is never started: it only carries the start-up document and
    // the manager for a transfer driven from the test's own thread.
    std::unique_ptr<ApVrlDownloadTaskThread> idleThread(const DownloadTask& task)
    {
        // The task is copied into the thread object, so its back pointer and parameters are set on
        // the copy. An ApVrlBt that points to this task must be destroyed before the returned
        // object, which is why the tests declare the thread first.
        auto thread = std::make_unique<ApVrlDownloadTaskThread>();
        thread->task = task;
        thread->task.thread = thread.get();
        thread->task.params = &m_manager->globalParams;
        thread->task.downloadLimit = -1;
        thread->task.uploadLimit = -1;
        thread->initDoc = &m_doc;
        thread->manager = m_manager.get();
        return thread;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_doc.displayName = QStringLiteral("Vorla");
        m_doc.versionNumber = 135;
        m_doc.versionText = QStringLiteral("1.3.5");
        m_doc.serverBaseUrl = QStringLiteral("http://127.0.0.1:9/");
        m_doc.dataFolder = m_dir.filePath(QStringLiteral("data"));
        m_doc.applicationFolder = m_dir.filePath(QStringLiteral("app"));
        // The saved torrent files and the resume data live in this folder.
        QVERIFY(QDir().mkpath(m_doc.dataFolder + QStringLiteral("/downloads")));
        {
            namespace N = ApKeys::Config::Network;
            // The flags must be stored before the session is loaded. The inner block ends the
            // settings object before the manager is created.
            ApSettings s;
            s.beginGroup(QLatin1String(N::Group));
            for (const char* flag : {N::UPnPFlag, N::NATPMPFlag, N::LSDFlag, N::DHTFlag})
                s.setValue(QLatin1String(flag), 0);
        }
        m_manager = std::make_unique<ApVrlManager>(nullptr, &m_doc, nullptr);
        // Port 0 lets the system choose a free port, so parallel runs do not collide. It has to be
        // set before loadSession.
        m_manager->setListenAddress(QStringLiteral("127.0.0.1:0"));
        QVERIFY2(m_manager->loadSession(), qPrintable(m_manager->lastError()));
        {
            // All peers share the loopback address, so several connections from one address must
            // be allowed. The short reconnect time, in seconds, keeps a failed first attempt from
            // using up a test's waiting time.
            lt::settings_pack pack;
            pack.set_int(lt::settings_pack::min_reconnect_time, 1);
            pack.set_bool(lt::settings_pack::allow_multiple_connections_per_ip, true);
            session()->apply_settings(pack);
        }
        connect(&m_pump, &QTimer::timeout, this, [this] { pump(); });
        m_pump.start(100);
    }

    void cleanup()
    {
        // The peer is forgotten first, because the test's seeder is already gone and must not be
        // introduced to torrents that are still ending.
        m_peer = lt::tcp::endpoint();
        // endTask removes the thread from the list, which is what ends this loop.
        while (!m_threads.empty())
            endTask(m_threads.back());
    }

    // The tick reads the manager's session, so it must not fire once the objects are being taken
    // down.
    void cleanupTestCase() { m_pump.stop(); }

    // Ignored file, a new name that tries to leave its folder, and preview bookkeeping.
    void torrentFileTaskDownloadsFromSeeder()
    {
        BtTestPeer seeder;
        QVERIFY(seeder.seed(m_dir.filePath(QStringLiteral("seed1")), QStringLiteral("pack1"), kFiles));
        QVERIFY(seeder.waitUntilSeeding(20000));
        // Set before the task starts, so the first tick that sees the new torrent can connect it.
        m_peer = seeder.endpoint();

        DownloadTask task = makeTask(QStringLiteral("t1"), BtTorrentFile, seeder.torrentFilePath(), QStringLiteral("pack1"));
        // File 0 is left out, and file 1, sub/b.avi, gets a name that points to the folder above.
        // Only its last part may count, and the file stays in its folder: sub/x.bin.
        task.ignoredFiles.set({0});
        task.newFileNames.insert(1, QStringLiteral("../x.bin"));
        ApVrlDownloadTaskThread* thread = startTask(task);

        const QString root = m_dir.filePath(QStringLiteral("save-t1/pack1"));
        const QByteArray renamed = BtTestPeer::fileContent(1, 70000);
        const QByteArray last = BtTestPeer::fileContent(2, 30000);
        const QByteArray media = BtTestPeer::fileContent(3, 20000);
        // Whole contents are compared, so a file that exists but is only partly filled does not
        // end the wait.
        QVERIFY(VorlaTest::waitUntil(
            [&] {
                return readAll(root + QStringLiteral("/sub/x.bin")) == renamed
                       && readAll(root + QStringLiteral("/c.txt")) == last
                       && readAll(root + QStringLiteral("/d.mp3")) == media;
            },
            60000));

        // Piece 2 covers bytes 32768 to 49151 and so holds the end of a.bin as well as the start
        // of the next file. It is downloaded for the latter, yet a.bin must not appear.
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/a.bin")));
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/sub/b.avi")));
        // These are the places the new name would reach if its ".." were followed, from the file's
        // own folder or from the torrent's root.
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/x.bin")));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("save-t1/x.bin"))));

        const DownloadTask& running = thread->task;
        QVERIFY(running.btReady);
        QCOMPARE(int(running.state), int(StateDownloading));
        // 1258291 / 16384 is 76, plus 1 gives 77 pieces. That is more than the torrent's ten, so
        // the head of the media file reaches to its end.
        QCOMPARE(int(running.headerPieceCount), 1258291 / 16384 + 1);
        // The renamed file is judged by its new name.
        QCOMPARE(running.fileIsMedia.snapshot(), (QList<bool>{false, false, false, true}));
        // No file is marked ready here, although the data has arrived.
        QCOMPARE(running.filePreviewReady.snapshot(), (QList<bool>{false, false, false, false}));
        // Each entry is the file's offset divided by the piece size, rounded down: 0, 2, 6 and 8.
        // A first piece can be shared with the file before it.
        QCOMPARE(running.fileFirstPiece.snapshot(), (QList<int>{0, 40000 / 16384, 110000 / 16384, 140000 / 16384}));
        const lt::torrent_handle h = handleOf(thread);
        QCOMPARE(h.file_priority(lt::file_index_t(0)), lt::dont_download);
        QCOMPARE(h.file_priority(lt::file_index_t(2)), lt::default_priority);
        // The media file's head, up to the last piece, has the top priority.
        QCOMPARE(h.piece_priority(lt::piece_index_t(140000 / 16384)), lt::top_priority);
        // The last byte of d.mp3 is 159999 and lies in piece 9, the last one. With piece 8 above,
        // this covers the whole file.
        QCOMPARE(h.piece_priority(lt::piece_index_t(160000 / 16384)), lt::top_priority);
    }

    void magnetMetadataBecomesTorrentFile()
    {
        BtTestPeer seeder;
        QVERIFY(seeder.seed(m_dir.filePath(QStringLiteral("seed2")), QStringLiteral("pack2"), kFiles));
        QVERIFY(seeder.waitUntilSeeding(20000));
        const QString tracker = QStringLiteral("http://127.0.0.1:1/announce");
        // The tracker address is itself a value inside a link, so its reserved characters are
        // percent-encoded. m_peer stays unset in this test, so the link has to lead to the seeder.
        const QString magnet = seeder.magnetUri(true) + QStringLiteral("&tr=") + QString::fromLatin1(QUrl::toPercentEncoding(tracker));

        DownloadTask task = makeTask(QStringLiteral("m1"), BtMagnetLink, magnet, QStringLiteral("pack2"));
        ApVrlDownloadTaskThread* thread = startTask(task);

        const QString file = m_doc.dataFolder + QStringLiteral("/downloads/m1.vrlbt");
        // The record is rewritten last, once the file is written and loads.
        QVERIFY(VorlaTest::waitUntil([&] { return storedValue(QStringLiteral("m1"), TK::TaskType).toInt() == 0; }, 20000));
        QVERIFY(thread->task.btReady);

        lt::error_code ec;
        const lt::torrent_info written(file.toStdString(), ec);
        QVERIFY2(!ec, ec.message().c_str());
        // The info hash is computed over the info part, so equality shows that the metadata was
        // stored unchanged.
        QVERIFY(written.info_hashes().v1 == seeder.infoHash());
        QCOMPARE(QString::fromStdString(written.name()), QStringLiteral("pack2"));

        const QByteArray bytes = readAll(file);
        // The decoded nodes point into this buffer, so bytes must stay alive and unchanged as long
        // as top is used.
        const lt::bdecode_node top = lt::bdecode(lt::span<const char>(bytes.constData(), bytes.size()), ec);
        QVERIFY(!ec);
        QCOMPARE(QString::fromStdString(std::string(top.dict_find_string_value("created by"))), QStringLiteral("Vorla/1.3.5"));
        QCOMPARE(QString::fromStdString(std::string(top.dict_find_string_value("publisher"))), QStringLiteral("Vorla"));
        // The metadata received from a peer holds no trackers. This one can only come from the
        // link.
        QCOMPARE(QString::fromStdString(std::string(top.dict_find_string_value("announce"))), tracker);
        QVERIFY(top.dict_find_int_value("creation date") > 0);

        QCOMPARE(storedValue(QStringLiteral("m1"), TK::TaskType).toInt(), 0);
        // From now on a restart would load the saved file and not the magnet link.
        QCOMPARE(storedValue(QStringLiteral("m1"), TK::TorrentInput).toString(), file);
        QCOMPARE(storedValue(QStringLiteral("m1"), TK::TorrentName).toString(), QStringLiteral("pack2"));
        // The running task keeps its own view of the input.
        QCOMPARE(thread->task.btInputKind, int(BtMagnetLink));
        QCOMPARE(thread->task.torrentInput, magnet);

        const QString root = m_dir.filePath(QStringLiteral("save-m1/pack2"));
        // Saving the metadata must not disturb the transfer, which goes on to fetch the files.
        QVERIFY(VorlaTest::waitUntil([&] { return readAll(root + QStringLiteral("/c.txt")) == BtTestPeer::fileContent(2, 30000); }, 60000));
    }

    // The names a torrent's files are written under, worked out from the torrent alone.
    void namingRule_data()
    {
        QTest::addColumn<QStringList>("paths");    // the torrent's files, its name first in each
        QTest::addColumn<QStringList>("newNames"); // "<index>:<name>"
        QTest::addColumn<QStringList>("written");
        QTest::newRow("plain file") << QStringList{"a.bin"} << QStringList() << QStringList{"a.bin"};
        QTest::newRow("hidden file") << QStringList{".bash_login"} << QStringList() << QStringList{"bash_login"};
        // A new name chosen for the file passes through the same rule as the torrent's own name,
        // so its leading dot goes as well.
        QTest::newRow("hidden file renamed hidden") << QStringList{"x.bin"} << QStringList{"0:.profile"}
                                                    << QStringList{"profile"};
        QTest::newRow("forbidden characters") << QStringList{"a:b*c?.bin"} << QStringList()
                                              << QStringList{"a_b_c_.bin"};
        // Only the name that lands directly in the save folder loses its dot. Below it, .env and
        // .d stay as they are, and the new name replaces just the last part of the path.
        QTest::newRow("hidden folder, hidden names inside")
            << QStringList{".config/autostart/x.desktop", ".config/.gitignore", ".config/.d/y"} << QStringList{"1:.env"}
            << QStringList{"config/autostart/x.desktop", "config/.env", "config/.d/y"};
        // The colon is replaced in the top folder but kept in the file name below it.
        QTest::newRow("folder with a colon") << QStringList{"a:b/c:d.bin", "a:b/e.bin"} << QStringList()
                                              << QStringList{"a_b/c:d.bin", "a_b/e.bin"};
        // When the rule leaves nothing of the name, the stored name handed in by the caller takes
        // its place, for all files in the folder alike.
        QTest::newRow("nothing usable left") << QStringList{"..../x.bin", "..../y.bin"} << QStringList()
                                              << QStringList{"stored/x.bin", "stored/y.bin"};
        // U+200B has no width, and U+2067 and U+2069 change the reading direction. All three would
        // let a name look different from what it is, and they are removed.
        QTest::newRow("hidden characters")
            << QStringList{QString::fromUtf8("ann\u200Bual\u2067report\u2069.pdf")} << QStringList()
            << QStringList{"annualreport.pdf"};
        // Inside its folder the names stand as the library reads them from the torrent.
        QTest::newRow("hidden characters in a folder's name")
            << QStringList{QString::fromUtf8("Al\u200Dbum\u2060/in\u200Bside.bin")} << QStringList()
            << QStringList{QString::fromUtf8("Album/in\u200Bside.bin")};
        // Each of these characters takes three bytes in UTF-8, so the name has 82 * 3 + 4 = 250
        // bytes. The result has 78 * 3 + 4 = 238, cut between characters and with its extension
        // kept.
        QTest::newRow("too long, in wide characters")
            << QStringList{QString(82, QChar(0x4e2d)) + ".mkv"} << QStringList()
            << QStringList{QString(78, QChar(0x4e2d)) + ".mkv"};
    }

    void namingRule()
    {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, newNames);
        QFETCH(QStringList, written);
        // The torrent is built in memory with a filler hash for each piece, since only its names
        // matter. A v1 hash has 20 bytes, hence the 20 characters. Encoding and parsing it again
        // makes the names arrive as they would from a real torrent file.
        lt::file_storage storage;
        for (const QString& path : paths)
            storage.add_file(path.toStdString(), 20000);
        lt::create_torrent creator(storage, 16384, lt::create_torrent::v1_only);
        for (const lt::piece_index_t piece : storage.piece_range())
            creator.set_hash(piece, lt::sha1_hash("01234567890123456789"));
        std::vector<char> bytes;
        lt::bencode(std::back_inserter(bytes), creator.generate());
        lt::torrent_info info(bytes, lt::from_span);
        QHash<int, QString> names;
        // The entry is split at its first colon only, so a new name may contain colons itself.
        // "1:.env" gives index 1 and ".env".
        for (const QString& entry : newNames)
            names.insert(entry.section(QLatin1Char(':'), 0, 0).toInt(), entry.section(QLatin1Char(':'), 1));

        // The name is worked out before nameFiles changes info, and it must match the top part of
        // the paths that nameFiles then produces. Otherwise the record would point to other data
        // than is written.
        QCOMPARE(ApVrlBt::dataName(info, names, QStringLiteral("stored")),
                 written.first().section(QLatin1Char('/'), 0, 0));
        ApVrlBt::nameFiles(info, names, QStringLiteral("stored"));
        QStringList got;
        for (const lt::file_index_t i : info.files().file_range()) {
            // The library may insert pad files for alignment. They are not real files and would
            // shift the comparison.
            if (!info.files().pad_file_at(i))
                got << QString::fromStdString(info.files().file_path(i));
        }
        QCOMPARE(got, written);
    }

    // The name a torrent gives what lands directly in the save folder (its single file, or
    // its folder) goes through the rule for outside names before a byte is written; the names
    // inside its folder keep their dots. A magnet's record then names the data as written,
    // whatever its "dn" said.
    void namesFromTheTorrentInTheSaveFolder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");       // the torrent's own name
        QTest::addColumn<QStringList>("files");  // below its folder; none for a single file
        QTest::addColumn<QString>("linkName");   // a magnet's "dn", as the record names the task
        QTest::addColumn<QString>("saved");      // what lands in the save folder
        // An empty list marks a torrent with a single file, whose own name is then what lands in
        // the save folder.
        const QStringList single;
        const QStringList tree{"autostart/x.desktop", "autostart/.keep"};
        QTest::newRow("hidden file, torrent file") << int(BtTorrentFile) << ".bash_login" << single << "bash_login"
                                                    << "bash_login";
        QTest::newRow("hidden folder, torrent file") << int(BtTorrentFile) << ".config" << tree << "config"
                                                      << "config";
        QTest::newRow("colon, torrent file") << int(BtTorrentFile) << "c:d.bin" << single << "c_d.bin" << "c_d.bin";
        QTest::newRow("hidden file, magnet") << int(BtMagnetLink) << ".profile" << single << "profile" << "profile";
        QTest::newRow("hidden folder, magnet") << int(BtMagnetLink) << ".local" << tree << "local" << "local";
        // The record starts with the link's name, and the torrent turns out to be called something
        // else. The torrent's name wins, both on disk and in the record.
        QTest::newRow("magnet named otherwise") << int(BtMagnetLink) << "Real name" << tree << "Link name"
                                                 << "Real name";
        QTest::newRow("colon, magnet") << int(BtMagnetLink) << "a:b" << tree << "a_b" << "a_b";
        QTest::newRow("hidden characters, magnet")
            << int(BtMagnetLink) << QString::fromUtf8("Real\u2060 \u2067name") << tree << "Link name" << "Real name";
    }

    void namesFromTheTorrentInTheSaveFolder()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QStringList, files);
        QFETCH(QString, linkName);
        QFETCH(QString, saved);
        // The counter outlives the call, because the slot runs once per row. It gives each row its
        // own key, and with it its own seed folder, save folder and record.
        static int round = 0;
        const QString key = QStringLiteral("n%1").arg(++round);
        QList<BtTestPeer::File> content;
        for (const QString& file : files)
            content.append({file, 30000});
        // An entry without a path makes the seeder create a single file that bears the torrent's
        // name.
        if (content.isEmpty())
            content.append({QString(), 30000});
        BtTestPeer seeder;
        QVERIFY(seeder.seed(m_dir.filePath(QStringLiteral("seed-") + key), name, content));
        QVERIFY(seeder.waitUntilSeeding(20000));
        m_peer = seeder.endpoint();

        // The link is put together by hand with the hash and the seeder's address but without
        // "dn", so no name in it can help the task.
        const QString input = kind == BtTorrentFile ? seeder.torrentFilePath()
                                                    : QStringLiteral("magnet:?xt=urn:btih:") + seeder.infoHashHex()
                                                          + QStringLiteral("&x.pe=127.0.0.1:")
                                                          + QString::number(seeder.port());
        DownloadTask task = makeTask(key, kind, input, linkName);
        ApVrlDownloadTaskThread* thread = startTask(task);
        const QString folder = m_dir.filePath(QStringLiteral("save-") + key);
        QVERIFY(VorlaTest::waitUntil(
            [&] {
                // The seeder generates each file's content from its index and size, so the
                // expected bytes can be made again here.
                for (int i = 0; i < content.size(); ++i) {
                    const QString path = folder + QLatin1Char('/') + saved
                                         + (files.isEmpty() ? QString() : QLatin1Char('/') + files.at(i));
                    if (readAll(path) != BtTestPeer::fileContent(i, 30000))
                        return false;
                }
                return true;
            },
            60000));
        // Nothing else, and nothing hidden, landed in the save folder.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{saved});
        // The record is rewritten apart from the download, so it gets a wait of its own even
        // though the files are complete.
        if (kind == BtMagnetLink) {
            QVERIFY(VorlaTest::waitUntil([&] { return storedValue(key, TK::TaskType).toInt() == 0; }, 20000));
            QCOMPARE(storedValue(key, TK::SavePathName).toString(),
                     QDir::toNativeSeparators(folder + QLatin1Char('/') + saved));
            QCOMPARE(storedValue(key, TK::TorrentName).toString(), saved);
        }
        // Ends the task while its seeder still exists. After a failed check, cleanup does it
        // instead.
        endTask(thread);
    }

    void torrentEntryTiersAndInfo_data()
    {
        QTest::addColumn<QList<int>>("tiers");
        QTest::addColumn<QList<QStringList>>("announceList");
        QTest::newRow("one tracker") << QList<int>{0} << QList<QStringList>{};
        // Trackers are numbered in the order they are added, and equal tiers share a list: t1 and
        // t2 have tier 0, t3 has 1 and t4 has 2.
        QTest::newRow("0 0 1 2") << QList<int>{0, 0, 1, 2}
                                  << QList<QStringList>{{"http://t1/a", "http://t2/a"}, {"http://t3/a"}, {"http://t4/a"}};
    }

    void torrentEntryTiersAndInfo()
    {
        QFETCH(QList<int>, tiers);
        QFETCH(QList<QStringList>, announceList);

        lt::file_storage storage;
        storage.add_file("solo.bin", 20000);
        lt::create_torrent creator(storage, 16384, lt::create_torrent::v1_only);
        // 20000 bytes in pieces of 16384 make two pieces, the second with 3616 bytes, so two
        // hashes are needed.
        creator.set_hash(lt::piece_index_t(0), lt::sha1_hash("01234567890123456789"));
        creator.set_hash(lt::piece_index_t(1), lt::sha1_hash("abcdefghijabcdefghij"));
        // The private flag is part of the info section. Losing it on the way would change the
        // torrent's hash.
        creator.set_priv(true);
        std::vector<char> bytes;
        lt::bencode(std::back_inserter(bytes), creator.generate());
        lt::torrent_info info(bytes, lt::from_span);
        for (int i = 0; i < tiers.size(); ++i)
            info.add_tracker(QStringLiteral("http://t%1/a").arg(i + 1).toStdString(), tiers.at(i));

        // The comment and the publisher address come from the start-up document, which the
        // transfer reaches through its task and the thread behind it. The thread therefore has to
        // exist although it does not run.
        std::unique_ptr<ApVrlDownloadTaskThread> thread = idleThread(makeTask(QStringLiteral("e1"), BtTorrentFile, QString(), QStringLiteral("solo.bin")));
        ApVrlBt transfer;
        transfer.task = &thread->task;
        lt::entry entry = transfer.getTorrentEntryFromTorrentInfo(info);
        std::vector<char> encoded;
        lt::bencode(std::back_inserter(encoded), entry);

        const lt::torrent_info back(encoded, lt::from_span);
        // Equal hashes show that the info section went through the new entry unchanged.
        QVERIFY(back.info_hashes() == info.info_hashes());
        QVERIFY(back.priv());

        lt::error_code ec;
        const lt::bdecode_node top = lt::bdecode(encoded, ec);
        QVERIFY(!ec);
        QCOMPARE(std::string(top.dict_find_string_value("announce")), std::string("http://t1/a"));
        QVERIFY(std::string(top.dict_find_string_value("comment")).find("Please visit http://127.0.0.1:9/") == 0);
        QCOMPARE(std::string(top.dict_find_string_value("publisher-url")), std::string("http://127.0.0.1:9/"));
        const lt::bdecode_node list = top.dict_find_list("announce-list");
        // A single tracker is fully described by "announce", so the list must be absent and not
        // just empty.
        if (announceList.isEmpty()) {
            QVERIFY(!list);
            return;
        }
        QList<QStringList> got;
        for (int i = 0; i < list.list_size(); ++i) {
            QStringList tier;
            for (int j = 0; j < list.list_at(i).list_size(); ++j)
                tier << QString::fromStdString(std::string(list.list_at(i).list_string_value_at(j)));
            got << tier;
        }
        QCOMPARE(got, announceList);
    }

    // A torrent, a magnet or a hash that cannot be used: the task fails or stays empty,
    // nothing is left running, and ending the task removes nothing that was never added.
    void unusableInputs_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("expectedState");
        // Names starting with @ are markers. The test replaces them with paths in its temporary
        // folder.
        QTest::newRow("corrupt torrent file") << int(BtTorrentFile) << QStringLiteral("@corrupt") << int(StateFailed);
        QTest::newRow("missing torrent file") << int(BtTorrentFile) << QStringLiteral("@missing") << int(StateFailed);
        QTest::newRow("short info hash") << int(BtInfoHash) << QStringLiteral("0123456789abcdef") << int(StateFailed);
        // The length of 40 is right here, so only the check for hexadecimal digits can reject it.
        QTest::newRow("info hash not hex") << int(BtInfoHash) << QStringLiteral("zz23456789abcdef0123456789abcdef01234567")
                                          << int(StateFailed);
        // A magnet link that cannot be used leaves the task loading, unlike a bad file or hash,
        // which makes it fail.
        QTest::newRow("magnet without xt") << int(BtMagnetLink) << QStringLiteral("magnet:?dn=x") << int(StateLoading);
        QTest::newRow("magnet btih garbage") << int(BtMagnetLink) << QStringLiteral("magnet:?xt=urn:btih:zzzz&dn=x")
                                             << int(StateLoading);
        // One digit short of the 40 that a hexadecimal hash needs.
        QTest::newRow("magnet btih 39 hex") << int(BtMagnetLink)
                                            << QStringLiteral("magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef0123456")
                                            << int(StateLoading);
        QTest::newRow("magnet other urn") << int(BtMagnetLink)
                                          << QStringLiteral("magnet:?xt=urn:sha1:0123456789abcdef0123456789abcdef01234567")
                                          << int(StateLoading);
    }

    void unusableInputs()
    {
        QFETCH(int, kind);
        QFETCH(QString, input);
        QFETCH(int, expectedState);
        if (input == QLatin1String("@corrupt")) {
            input = m_dir.filePath(QStringLiteral("corrupt.vrlbt"));
            QFile f(input);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The data breaks off after the key "name", with no value and with both dictionaries
            // still open.
            f.write("d8:announce3:abc4:infod4:name");
        } else if (input == QLatin1String("@missing")) {
            input = m_dir.filePath(QStringLiteral("missing.vrlbt"));
        }
        // Earlier tests share this session, so the count is compared with its value before the
        // start and not with zero.
        const size_t before = BtTestPeer::torrentsOf(*session()).size();

        // Driven directly, so that "nothing was added" is known when the call returns.
        std::unique_ptr<ApVrlDownloadTaskThread> thread = idleThread(makeTask(QStringLiteral("u1"), kind, input, QStringLiteral("x")));
        auto transfer = std::make_unique<ApVrlBt>();
        transfer->task = &thread->task;
        transfer->startDownload();
        QCOMPARE(int(thread->task.state), expectedState);
        // The transfer's state stays 0 when nothing was added. After a successful start it is 1,
        // as savedStateDecidesPause shows.
        QCOMPARE(int(transfer->state), 0);
        QVERIFY(!transfer->handle.is_valid());
        QCOMPARE(BtTestPeer::torrentsOf(*session()).size(), before);
        // Stopping has to cope with an invalid handle, because a task that failed to start is
        // ended in the same way as any other.
        transfer->stopDownload();
        // The transfer points into the thread's task, so it goes before the thread does.
        transfer.reset();

        // The same through a task thread, which ends cleanly.
        DownloadTask task = makeTask(QStringLiteral("u2"), kind, input, QStringLiteral("x"));
        ApVrlDownloadTaskThread* running = startTask(task);
        // Only a failure can be waited for. A task that stays loading shows no change, so it is
        // ended straight away.
        if (expectedState == StateFailed)
            QVERIFY(VorlaTest::waitUntil([&] { return running->task.state == StateFailed; }, 10000));
        endTask(running);
        QCOMPARE(BtTestPeer::torrentsOf(*session()).size(), before);
    }

    // Torrent files up to the dialog's limit load; a larger one fails the task.
    void largeTorrentFiles_data()
    {
        QTest::addColumn<int>("pieces");
        QTest::addColumn<bool>("loads");
        // Nearly all of the file is hashes of 20 bytes: 600000 of them make 12000000 bytes, and
        // 1550000 make 31000000.
        QTest::newRow("12 MB") << 600000 << true;
        QTest::newRow("over 30 MB") << 1550000 << false;
    }
    void largeTorrentFiles()
    {
        QFETCH(int, pieces);
        QFETCH(bool, loads);
        const QString input = m_dir.filePath(QStringLiteral("large-%1.vrlbt").arg(pieces));
        {
            QFile f(input);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Computed in 64 bits, because 1550000 * 16384 is 25395200000 and does not fit into an
            // int.
            const qint64 length = qint64(pieces) * 16384;
            // The torrent is written by hand, with the keys in the sorted order that bencoding
            // asks for. The number of hash bytes must fit the length and the piece size, or the
            // file would be refused for that and not for its size.
            f.write("d4:infod6:lengthi" + QByteArray::number(length) + "e4:name5:a.bin12:piece lengthi16384e6:pieces"
                    + QByteArray::number(qint64(pieces) * 20) + ':');
            f.write(QByteArray(pieces * 20, 'p'));
            f.write("ee");
        }
        // Makes sure that the rows still lie on the two sides of the limit, should it change.
        QVERIFY((QFileInfo(input).size() <= ApVrlBt::MaxTorrentFileSize) == loads);
        std::unique_ptr<ApVrlDownloadTaskThread> thread =
            idleThread(makeTask(QStringLiteral("large%1").arg(pieces), BtTorrentFile, input, QStringLiteral("a.bin")));
        auto transfer = std::make_unique<ApVrlBt>();
        transfer->task = &thread->task;
        transfer->startDownload();
        QCOMPARE(transfer->handle.is_valid(), loads);
        // Checked in both directions: the file that loads must not leave a failed task, and the
        // larger one must.
        QCOMPARE(int(thread->task.state) == StateFailed, !loads);
        transfer->stopDownload();
    }

    void usableMagnetForms_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<bool>("usable");
        // Capital and small hexadecimal digits may be mixed.
        QTest::newRow("hex") << QStringLiteral("magnet:?xt=urn:btih:0123456789abcdef0123456789ABCDEF01234567") << true;
        // 32 base32 characters carry the same 160 bits as 40 hexadecimal digits. The hash need not
        // be the first parameter of the link.
        QTest::newRow("base32") << QStringLiteral("magnet:?dn=a&xt=urn:btih:ABCDEFGHIJKLMNOPQRSTUVWXYZ234567") << true;
        QTest::newRow("percent-encoded") << QStringLiteral("magnet:?xt=urn%3Abtih%3A0123456789abcdef0123456789abcdef01234567")
                                         << true;
        // The length is right, but the digit 1 is not in the base32 alphabet, which has only the
        // letters and 2 to 7.
        QTest::newRow("base32 with 1") << QStringLiteral("magnet:?xt=urn:btih:1BCDEFGHIJKLMNOPQRSTUVWXYZ234567") << false;
        QTest::newRow("not a magnet") << QStringLiteral("http://x/?xt=urn:btih:0123456789abcdef0123456789abcdef01234567")
                                      << false;
    }

    void usableMagnetForms()
    {
        QFETCH(QString, uri);
        QFETCH(bool, usable);
        // An empty result is the sign for a link without a usable hash.
        QCOMPARE(!ApVrlBt::usableMagnetInfoHash(uri.toStdString()).empty(), usable);
    }

    void outsideNamesStayOneComponent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("component");
        QTest::addColumn<bool>("safeAsIs");
        QTest::newRow("plain") << QStringLiteral("b.mkv") << QStringLiteral("b.mkv") << true;
        QTest::newRow("parent") << QStringLiteral("../x.bin") << QStringLiteral("x.bin") << false;
        // Backslashes separate folders here as well, whatever the platform, so only the part after
        // the last one is kept.
        QTest::newRow("backslash") << QStringLiteral("..\\..\\y.bin") << QStringLiteral("y.bin") << false;
        QTest::newRow("dots") << QStringLiteral("..") << QString() << false;
        // Nothing follows the last separator, so the result is empty and not "dir".
        QTest::newRow("trailing slash") << QStringLiteral("dir/") << QString() << false;
        QTest::newRow("control") << QStringLiteral("a\nb") << QStringLiteral("ab") << false;
        // Cut to 255 UTF-8 bytes, never inside a character.
        QTest::newRow("long ASCII") << QString(300, 'a') << QString(255, 'a') << false;
        // Each character takes two bytes, so 127 of them fill 254. One more would need 256.
        QTest::newRow("two-byte characters") << QString(200, QChar(0xe9)) << QString(127, QChar(0xe9)) << false;
        const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
        // Each face takes four bytes in UTF-8 and two units in a QString. 63 of them fill 252
        // bytes, and the cut must not split such a pair.
        QTest::newRow("four-byte characters") << face.repeated(100) << face.repeated(63) << false;
        QTest::newRow("exactly 255 bytes") << QString(255, 'b') << QString(255, 'b') << true;
    }

    void outsideNamesStayOneComponent()
    {
        QFETCH(QString, name);
        QFETCH(QString, component);
        QFETCH(bool, safeAsIs);
        QCOMPARE(ApVrlBt::singlePathComponent(name), component);
        // In these rows a name passes as it stands exactly when reducing it to one component
        // changes nothing.
        QCOMPARE(ApVrlBt::isSafePathComponent(name), safeAsIs);
    }

    // A task saved as paused or stopped is added paused and outside the session's queueing.
    void savedStateDecidesPause_data()
    {
        QTest::addColumn<int>("savedState");
        QTest::addColumn<int>("expectedState");
        QTest::addColumn<bool>("paused");
        QTest::newRow("loading") << int(StateLoading) << int(StateDownloading) << false;
        QTest::newRow("paused") << int(StatePaused) << int(StatePaused) << true;
        QTest::newRow("stopped") << int(StateStopped) << int(StateStopped) << true;
    }

    void savedStateDecidesPause()
    {
        QFETCH(int, savedState);
        QFETCH(int, expectedState);
        QFETCH(bool, paused);
        BtTestPeer maker;
        const QString name = QStringLiteral("state%1").arg(savedState);
        // Used only to produce a torrent file. m_peer stays unset, so the task is not connected to
        // it and its state rests on the start alone.
        QVERIFY(maker.seed(m_dir.filePath(QStringLiteral("seed-") + name), name, {{QString(), 50000}}));

        std::unique_ptr<ApVrlDownloadTaskThread> thread =
            idleThread(makeTask(name, BtTorrentFile, maker.torrentFilePath(), name, savedState));
        auto transfer = std::make_unique<ApVrlBt>();
        transfer->task = &thread->task;
        transfer->startDownload();
        QVERIFY(transfer->handle.is_valid());
        // Other threads see the same handle through the task's published copy.
        QVERIFY(thread->task.btHandle.snapshot() == transfer->handle);
        QVERIFY(thread->task.btReady);
        QCOMPARE(int(thread->task.state), expectedState);
        QCOMPARE(int(transfer->state), 1);
        const lt::torrent_status status = transfer->handle.status();
        // libtorrent may resume a paused torrent by itself as long as it is auto-managed. A task
        // the user has paused must therefore be taken out of that queue.
        QCOMPARE(bool(status.flags & lt::torrent_flags::auto_managed), !paused);
        // Checked only for the paused rows, because the queue may hold back an auto-managed
        // torrent of its own accord.
        if (paused)
            QVERIFY(bool(status.flags & lt::torrent_flags::paused));
        transfer->stopDownload();
        // Stopping clears the transfer's handle and the published copy, so other threads do not go
        // on using a torrent that has been removed.
        QVERIFY(!transfer->handle.is_valid());
        QVERIFY(!thread->task.btHandle.snapshot().is_valid());
    }

    // Resume data that does not load costs a check of the data on disk, nothing more.
    void truncatedResumeDataOnlyCostsACheck()
    {
        BtTestPeer maker;
        const QString seedFolder = m_dir.filePath(QStringLiteral("seed3"));
        QVERIFY(maker.seed(seedFolder, QStringLiteral("pack3"), kFiles));
        QVERIFY(maker.waitUntilSeeding(20000));

        // The complete data is already where the task saves it.
        DownloadTask task = makeTask(QStringLiteral("r1"), BtTorrentFile, maker.torrentFilePath(), QStringLiteral("pack3"));
        const QString root = m_dir.filePath(QStringLiteral("save-r1/pack3"));
        for (int i = 0; i < kFiles.size(); ++i) {
            const QString target = root + QLatin1Char('/') + kFiles.at(i).path;
            // Copying does not create folders, and one of the files lies in sub.
            QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
            QVERIFY(QFile::copy(seedFolder + QStringLiteral("/pack3/") + kFiles.at(i).path, target));
        }
        QFile resume(m_doc.dataFolder + QStringLiteral("/downloads/r1.vrlbtr"));
        QVERIFY(resume.open(QIODevice::WriteOnly));
        // The text is announced with 22 characters but ends after 20, so decoding fails in the
        // middle of a value.
        resume.write("d11:file-format22:libtorrent resume fi");
        resume.close();

        ApVrlDownloadTaskThread* thread = startTask(task);
        // No peer is introduced in this test, so the torrent can become complete only by checking
        // the files already on disk.
        QVERIFY(VorlaTest::waitUntil(
            [&] {
                const lt::torrent_handle h = handleOf(thread);
                return h.is_valid() && h.status().is_seeding;
            },
            30000));
        // The unreadable resume data must not turn the task into a failed one.
        QCOMPARE(int(thread->task.state), int(StateDownloading));
    }
};

// A class with Q_OBJECT in a source file needs the generated moc code included after its
// definition, as below.
VORLA_TEST_MAIN(TestVrlBt)
#include "test_vrl_bt.moc"
