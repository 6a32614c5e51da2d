// From the dialog to the files: a torrent-file task and a magnet task set up in the dialog,
// queued to a real engine and supervisor, download from a seeding peer on 127.0.0.1.
#include "dialog_driver.h"

#include "support/bt_test_peer.h"
#include "support/recording_main_window.h"
#include "support/testutil.h"
#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "core/ap_task_record.h"
#include "core/ap_vorla_docs.h"
#include "dialogs/newtask/ap_open_link_gui.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <libtorrent/session.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_status.hpp>

using namespace DialogTest;
using namespace ApGlobals::Ui;
using namespace ApGlobals::Vrl;
using VorlaTest::waitUntil;

namespace {
QByteArray readAll(const QString& path)
{
    // An unopenable file yields the marker instead of an empty array, so a file that does not
    // exist yet cannot be mistaken for an empty one in the comparisons that poll this.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

class TestTorrentDownload : public QObject
{
    Q_OBJECT

    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    RecordingMainWindow window;
    QTemporaryDir appFolder;
    QTemporaryDir work;
    ApVrlManager* manager = nullptr;
    ApPolicingThread* supervisor = nullptr;

    void queue(const QString& key)
    {
        ScheduledOperationSet add;
        add.operation = AddTaskOperation;
        add.taskKey = key;
        // The record is read back from the settings, so the engine works from what the dialog
        // stored and not from anything the dialog still holds in memory.
        add.record = ApTaskRecord::readStoredTask(key);
        supervisor->addOperation(add);
    }

    // Introduces the seeder to the engine's torrent, as a tracker would.
    bool downloaded(BtTestPeer& peer, const QString& file, const QByteArray& content)
    {
        return waitUntil(
            [&] {
                // The handle is looked up again on each poll because the queued task reaches the
                // session on another thread. Until then the lookup gives an invalid handle and the
                // poll goes on.
                const lt::torrent_handle h = manager->globalParams.session->find_torrent(peer.infoHash());
                if (h.is_valid()) {
                    const lt::torrent_status st = h.status();
                    // Connecting only while there is no peer avoids piling up requests, yet
                    // introduces the seeder again if the connection drops. A torrent that is
                    // already seeding needs no peer, and success is judged by the bytes on disk.
                    if (st.num_peers == 0 && !st.is_seeding)
                        h.connect_peer(peer.endpoint());
                }
                return readAll(file) == content;
            },
            60000);
    }

private slots:
    void initTestCase()
    {
        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
        initDoc.applicationFolder = appFolder.path();
        {
            // The block writes the settings and closes its settings object before the manager is
            // constructed below.
            ApSettings settings;
            settings.setValue("Config/General/DownloadedTo", work.filePath("saved"));
            for (const char* flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
                settings.setValue(QString("Config/Network/") + flag, 0);
        }
        manager = new ApVrlManager(nullptr, &initDoc, &window);
        // Port 0 lets the system pick a free port, so parallel or repeated runs do not collide,
        // and the loopback address keeps the engine off the real network.
        manager->setListenAddress("127.0.0.1:0");
        QVERIFY(manager->loadSession());
        lt::settings_pack pack;
        // One second replaces libtorrent's much longer default, so that a failed first connection
        // can be retried well within the 60 seconds downloaded() waits.
        pack.set_int(lt::settings_pack::min_reconnect_time, 1);
        // Peers on loopback share one IP address, which libtorrent by default takes as a reason to
        // refuse a second connection to the same torrent.
        pack.set_bool(lt::settings_pack::allow_multiple_connections_per_ip, true);
        manager->globalParams.session->apply_settings(pack);
        supervisor = new ApPolicingThread;
        supervisor->setParams(&manager->globalParams, &manager->taskRegistry, &window, manager);
        supervisor->stopUpdater();
        supervisor->start();
    }

    void cleanupTestCase()
    {
        ScheduledOperationSet save;
        // The supervisor is expected to finish after this operation. It holds pointers into the
        // manager and its registry, so its end is awaited before the registry is emptied and the
        // manager deleted.
        save.operation = SaveSessionOperation;
        supervisor->addOperation(save);
        QVERIFY(waitUntil([this] { return supervisor->isFinished(); }, 30000));
        for (const QString& path : manager->taskRegistry.keys()) {
            ApVrlDownloadTaskThread* t = manager->taskRegistry.take(path);
            t->quit();
            // A running QThread must not be destroyed, hence quit, then wait, then delete. The
            // session is unloaded after the last task thread has ended.
            t->wait();
            delete t;
        }
        manager->unloadSession();
        delete supervisor;
        delete manager;
    }

    void torrentFileTask()
    {
        BtTestPeer peer;
        QVERIFY(peer.seed(work.filePath("seed-file"), "Album", {{"a.bin", 70000}, {"b/c.bin", 30000}}));
        QVERIFY(peer.waitUntilSeeding(10000));
        ApNewTaskDialog d;
        d.init(&initDoc, &manager->globalParams, nullptr);
        during([&] { d.showTaskDialog(TorrentFileTask, peer.torrentFilePath()); },
               [&] { click(d, "bttask_startdownload_pushButton"); });
        QCOMPARE(d.taskResult, 0);
        queue(d.newTaskKey);
        const QString root = work.filePath("saved") + "/Album";
        QVERIFY(downloaded(peer, root + "/a.bin", BtTestPeer::fileContent(0, 70000)));
        // The first wait has already introduced the seeder, so the second file is just polled. The
        // index passed to fileContent is the file's place in the seeded list.
        QVERIFY(waitUntil([&] { return readAll(root + "/b/c.bin") == BtTestPeer::fileContent(1, 30000); }, 30000));
    }

    void magnetTask()
    {
        BtTestPeer peer;
        // The inner name is empty because this torrent is a single file: it lands directly in the
        // save folder as Magnetic.bin, with no folder around it.
        QVERIFY(peer.seed(work.filePath("seed-magnet"), "Magnetic.bin", {{QString(), 90000}}));
        QVERIFY(peer.waitUntilSeeding(10000));
        ApNewTaskDialog d;
        d.init(&initDoc, &manager->globalParams, nullptr);
        ApOpenLinkGui* w = d.findChild<ApOpenLinkGui*>();
        // The action waits for the link window, not the dialog itself, since a magnet task is
        // confirmed there.
        whenShown(*w, [&] { d.showTaskDialog(MagnetTask, peer.magnetUri(true)); },
                  [&] { QTest::mouseClick(w->findChild<QPushButton*>("ok_pushButton"), Qt::LeftButton); });
        QCOMPARE(d.taskResult, 0);
        queue(d.newTaskKey);
        QVERIFY(downloaded(peer, work.filePath("saved") + "/Magnetic.bin", BtTestPeer::fileContent(0, 90000)));
    }
};

VORLA_TEST_MAIN(TestTorrentDownload)
#include "test_torrent_download.moc"
