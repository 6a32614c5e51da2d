// From the results window to a seeding task: the new-task dialog's results window writes the
// torrent, "Finish" hands it on, the dialog's silent set-up stores the seeding record as the main
// window's hand-off asks it to, the task is queued to a real engine and supervisor on 127.0.0.1,
// and a plain libtorrent session downloads the content from it byte for byte.
#include "support/recording_main_window.h"
#include "support/testutil.h"
#include "support/bt_test_peer.h"
#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "core/ap_task_record.h"
#include "core/ap_vorla_docs.h"
#include "dialogs/newtask/ap_new_task_dialog.h"
#include "dialogs/newtask/ap_torrent_gen_results_dialog.h"
#include "engine/ap_policing_thread.h"
#include "engine/torrentgen/ap_generate_torrent_thread.h"
#include "engine/ap_vrl_bt_downloader.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"
#include "test_torrent_gen_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <libtorrent/add_torrent_params.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

#include <memory>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;
using VorlaTest::waitUntil;

// Both tests share one manager and supervisor: initTestCase() builds them after loading initDoc,
// and cleanupTestCase() takes them down in reverse. The manager holds pointers to initDoc and
// window, so those are members that live past it.
class TestTorrentGenSeeding : public QObject
{
    Q_OBJECT

    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    RecordingMainWindow window;
    QTemporaryDir work;
    // Null until initTestCase() sets them. cleanupTestCase() takes a null supervisor to mean that
    // the set-up stopped early.
    ApVrlManager* manager = nullptr;
    ApPolicingThread* supervisor = nullptr;

    // Needs initDoc to be loaded already, since the publisher's address comes from it. The
    // super-seeding flag is left as constructed; a test that depends on it sets it on the result.
    ApGlobals::Vrl::NewTorrentParams paramsFor(const QString& source, const QString& torrent)
    {
        ApGlobals::Vrl::NewTorrentParams params;
        params.creator = QStringLiteral("Vorla/1.3.5");
        params.sourcePathName = source;
        params.pieceSize = 32768;
        params.torrentPathName = torrent;
        params.publisher = QStringLiteral("Vorla");
        params.publisherUrl = initDoc.serverBaseUrl;
        params.comment = QStringLiteral("seeding test");
        return params;
    }

    // The names of the groups under DownloadTasks, one per stored task key. Comparing two such
    // lists shows whether a step added or removed a record.
    static QStringList storedTasks()
    {
        ApSettings s;
        s.beginGroup(QStringLiteral("DownloadTasks"));
        return s.childGroups();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
        {
            // The settings are written, and this object is gone, before the manager is built and
            // loads its session, so the session starts with them in place.
            ApSettings s;
            for (const char* flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
                s.setValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
            s.setValue(QStringLiteral("Config/Network/MaxSeedingTime"), 0);
        }
        manager = new ApVrlManager(nullptr, &initDoc, &window);
        // Port 0 lets the system pick a free port, so runs side by side do not collide. The real
        // number has to be asked of the session later.
        manager->setListenAddress("127.0.0.1:0");
        QVERIFY2(manager->loadSession(), qPrintable(manager->lastError()));
        supervisor = new ApPolicingThread;
        // The pointers are handed over before start(), so the new thread finds them set from its
        // first step.
        supervisor->setParams(&manager->globalParams, &manager->taskRegistry, &window, manager);
        supervisor->stopUpdater();
        supervisor->start();
    }

    // The order matters: the supervisor ends first, then the task threads, then the session they
    // work on, and the objects last.
    void cleanupTestCase()
    {
        if (!supervisor)
            return;
        // Queued as the supervisor's last operation; the thread is then expected to finish by
        // itself. On a timeout QVERIFY returns, so the registry is not emptied under a supervisor
        // that still runs.
        ScheduledOperationSet save;
        save.operation = SaveSessionOperation;
        supervisor->addOperation(save);
        QVERIFY(waitUntil([this] { return supervisor->isFinished(); }, 30000));
        // keys() gives a separate list, so take() can remove entries while the loop goes on.
        for (const QString& path : manager->taskRegistry.keys()) {
            ApVrlDownloadTaskThread* t = manager->taskRegistry.take(path);
            // A thread object must not be deleted while its thread runs, hence quit() and wait()
            // before the delete.
            t->quit();
            t->wait();
            delete t;
        }
        manager->unloadSession();
        delete supervisor;
        delete manager;
    }

    // Follows one torrent from the dialog to a finished download. Each stage is checked before the
    // next builds on it: the signal, the stored record, the running task, the stored state and the
    // fetched files.
    void finishedTorrentSeedsToAPlainLibtorrentPeer()
    {
        // A folder with nested files, the torrent proposed beside it.
        const QString content = work.filePath(QStringLiteral("share/Holiday Ö"));
        QVERIFY(QDir().mkpath(content + QStringLiteral("/day 2")));
        QVERIFY(TorrentGenFixture::writeFile(content + QStringLiteral("/day 1.jpg"), 300000, 1));
        QVERIFY(TorrentGenFixture::writeFile(content + QStringLiteral("/day 2/a.jpg"), 123457, 2));
        QVERIFY(TorrentGenFixture::writeFile(content + QStringLiteral("/notes.txt"), 999, 3));
        // Beside the folder and not in it, so the torrent does not become part of the content it
        // describes.
        const QString torrent = work.filePath(QStringLiteral("share/Holiday Ö.torrent"));

        ApNewTaskDialog newTask;
        newTask.init(&initDoc, &manager->globalParams, nullptr);
        ApTorrentGenResultsDialog* dialog = newTask.torrentGenResultsDialog();
        NewTorrentParams params = paramsFor(content, torrent);
        // Set explicitly because the value is followed through: it comes back as the signal's
        // third argument and again as SuperSeedingFlag in the stored record.
        params.superSeedingFlag = 0;
        dialog->setParams(&params);
        QString key;
        QList<QVariantList> handedOn;
        // What the main window's hand-off does with "Finish": the silent set-up, then the queue.
        connect(dialog, &ApTorrentGenResultsDialog::finishGeneratingTorrent, this,
                [&](bool seeding, const QString& path, int superSeeding) {
                    // Noted before the early return, so the signal is counted even when the set-up
                    // declines.
                    handedOn.append({seeding, path, superSeeding});
                    if (!seeding || !newTask.setupBtTaskSettingsSilent(path, true, superSeeding))
                        return;
                    // Read only after the set-up has succeeded. Otherwise key stays empty, and the
                    // check after the click catches that.
                    key = newTask.newTaskKey;
                    ScheduledOperationSet add;
                    add.operation = AddTaskOperation;
                    add.taskKey = key;
                    // Read back from the settings by key, so the supervisor gets what was really
                    // stored and not what the dialog holds in memory.
                    add.record = ApTaskRecord::readStoredTask(key);
                    supervisor->addOperation(add);
                });
        QVERIFY(dialog->showTorrentGenDialog());
        QPushButton* finish = dialog->findChild<QPushButton*>(QStringLiteral("finish_pushButton"));
        // The button is enabled once the torrent is generated. The macro keeps the event loop
        // turning meanwhile, so signals from the generating thread can arrive.
        QTRY_VERIFY_WITH_TIMEOUT(finish->isEnabled(), 60000);
        // The test has not touched the box, so this checks that seeding is on by default; the
        // click below then reports true.
        QVERIFY(dialog->findChild<QCheckBox*>(QStringLiteral("seedingafterfinish_checkBox"))->isChecked());
        QTest::mouseClick(finish, Qt::LeftButton);
        // No waiting here: the click, the signal and the handler run on this thread, so the list
        // is filled when mouseClick() returns.
        QCOMPARE(handedOn.size(), 1);
        QCOMPARE(handedOn.first(), (QVariantList{true, torrent, 0}));
        QVERIFY(!key.isEmpty());
        {
            ApSettings s;
            s.beginGroup(QStringLiteral("DownloadTasks/") + key);
            QCOMPARE(s.value(QStringLiteral("TaskType")).toInt(), 0);
            // The three files add up to 424456 bytes. CompletedSize must equal that, as a seeding
            // task starts with its content whole.
            QCOMPARE(s.value(QStringLiteral("Size")).toLongLong(), qint64(300000 + 123457 + 999));
            QCOMPARE(s.value(QStringLiteral("CompletedSize")).toLongLong(), s.value(QStringLiteral("Size")).toLongLong());
            QCOMPARE(s.value(QStringLiteral("SavePathName")).toString(), QDir::toNativeSeparators(content));
            QCOMPARE(s.value(QStringLiteral("SuperSeedingFlag")).toInt(), 0);
        }

        // The registry uses the save path in native separators as its key, the same form the
        // record holds.
        const QString native = QDir::toNativeSeparators(content);
        // addOperation() only queues the task for the supervisor's thread, so its entry turns up
        // some time later.
        QVERIFY(waitUntil([&] { return manager->taskRegistry.contains(native); }, 10000));
        ApVrlDownloadTaskThread* task = manager->taskRegistry.value(native);
        QVERIFY(waitUntil([&] { return task->task.state == StateSeeding; }, 60000));
        // The state in memory and the one in the settings are separate, so the stored one gets its
        // own wait. Each round reads it through a new settings object.
        QVERIFY(waitUntil(
            [&] {
                ApSettings s;
                return s.value(QStringLiteral("DownloadTasks/") + key + QStringLiteral("/State")).toInt() == 7;
            },
            15000));

        // A plain libtorrent session fetches the content from the engine over 127.0.0.1.
        lt::session leecher(lt::session_params(BtTestPeer::loopbackSettings()));
        // An empty folder of its own: whatever appears in it has come from the engine and was not
        // found on disk.
        const QString into = work.filePath(QStringLiteral("fetched"));
        QVERIFY(QDir().mkpath(into));
        lt::add_torrent_params atp;
        lt::error_code ec;
        atp.ti = std::make_shared<lt::torrent_info>(torrent.toStdString(), ec);
        QVERIFY2(!ec, ec.message().c_str());
        atp.save_path = into.toStdString();
        lt::torrent_handle h = leecher.add_torrent(atp, ec);
        QVERIFY2(!ec, ec.message().c_str());
        // The port the system chose for the request on port 0. A value of 0 would mean that the
        // session is not listening.
        const int enginePort = manager->globalParams.session->listen_port();
        QVERIFY(enginePort > 0);
        QVERIFY(waitUntil(
            [&] {
                // Asked anew in each round. While there is no peer, the connection is tried again,
                // which covers the first attempt as well as one that failed or dropped.
                const lt::torrent_status st = h.status();
                if (st.is_seeding)
                    return true;
                if (st.num_peers == 0)
                    h.connect_peer(lt::tcp::endpoint(lt::make_address("127.0.0.1"), static_cast<unsigned short>(enginePort)));
                return false;
            },
            60000));
        // A piece counts as had once it passed its hash, which the library may check before its
        // last blocks reach the file: the copies are compared once they are written.
        const auto sameFiles = [&] {
            // A file that is missing or still short gives false and so another round, not a
            // failure. Both are opened afresh each time.
            for (const char* file : {"day 1.jpg", "day 2/a.jpg", "notes.txt"}) {
                QFile a(content + QLatin1Char('/') + QString::fromUtf8(file));
                QFile b(into + QStringLiteral("/Holiday Ö/") + QString::fromUtf8(file));
                if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.readAll() != b.readAll())
                    return false;
            }
            return true;
        };
        QVERIFY(waitUntil(sameFiles, 60000));
    }

    // The counterpart to the test above: with the box cleared, "Finish" must leave the torrent on
    // disk and the stored tasks as they were.
    void finishWithoutSeedingKeepsTheFileAndMakesNoRecord()
    {
        // The test above has left its own record behind, so the list is compared with this one and
        // not with an empty list.
        const QStringList before = storedTasks();
        const QString source = work.filePath(QStringLiteral("plain.bin"));
        QVERIFY(TorrentGenFixture::writeFile(source, 40000, 9));
        const QString torrent = work.filePath(QStringLiteral("plain.bin.torrent"));
        ApNewTaskDialog newTask;
        newTask.init(&initDoc, &manager->globalParams, nullptr);
        ApTorrentGenResultsDialog* dialog = newTask.torrentGenResultsDialog();
        NewTorrentParams params = paramsFor(source, torrent);
        dialog->setParams(&params);
        int setUps = 0;
        // Counts only set-ups that were asked for and succeeded; a signal with seeding off leaves
        // the count at 0.
        connect(dialog, &ApTorrentGenResultsDialog::finishGeneratingTorrent, this,
                [&](bool seeding, const QString& path, int superSeeding) {
                    if (seeding && newTask.setupBtTaskSettingsSilent(path, true, superSeeding))
                        ++setUps;
                });
        QVERIFY(dialog->showTorrentGenDialog());
        QPushButton* finish = dialog->findChild<QPushButton*>(QStringLiteral("finish_pushButton"));
        QTRY_VERIFY_WITH_TIMEOUT(finish->isEnabled(), 60000);
        QCheckBox* seeding = dialog->findChild<QCheckBox*>(QStringLiteral("seedingafterfinish_checkBox"));
        // A check box reacts to clicks on its box and label, not on its whole width. Five pixels
        // from the left at half height hits the box, while the widget's centre could miss it.
        QTest::mouseClick(seeding, Qt::LeftButton, {}, QPoint(5, seeding->height() / 2));
        QTest::mouseClick(finish, Qt::LeftButton);
        QCOMPARE(setUps, 0);
        QCOMPARE(storedTasks(), before);
        QVERIFY(apReadTorrentFileIdentity(torrent).ok);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
VORLA_TEST_MAIN(TestTorrentGenSeeding)
#include "test_torrent_gen_seeding.moc"
