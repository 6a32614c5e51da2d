// From "Generate" to a seeding task: the results window writes the torrent, "Finish" hands
// it on, the task record for seeding is stored and queued to a real engine and supervisor on
// 127.0.0.1, and a plain libtorrent session downloads the content from it byte for byte.
#include "support/recording_main_window.h"
#include "support/testutil.h"
#include "support/bt_test_peer.h"
#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "core/ap_vorla_docs.h"
#include "dialogs/newtask/ap_generate_torrent_thread.h"
#include "dialogs/newtask/ap_torrent_gen_results_dialog.h"
#include "engine/ap_policing_thread.h"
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

class TestTorrentGenSeeding : public QObject
{
    Q_OBJECT

    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    RecordingMainWindow window;
    QTemporaryDir work;
    ApVrlManager* manager = nullptr;
    ApPolicingThread* supervisor = nullptr;

    // The record the silent set-up stores for a torrent just created and to be seeded: the
    // content lies beside the torrent file, and all of it is complete.
    QString storeSeedingRecord(const QString& torrentPath, int superSeeding)
    {
        lt::error_code ec;
        const lt::torrent_info info(torrentPath.toStdString(), ec);
        if (ec)
            return QString();
        const QString key = QStringLiteral("1765700000");
        const QString downloads = initDoc.dataFolder + QStringLiteral("/downloads");
        QDir().mkpath(downloads);
        const QString copy = downloads + QLatin1Char('/') + key + QStringLiteral(".vrlbt");
        QFile::copy(torrentPath, copy);
        const QString name = QString::fromStdString(info.name());
        ApSettings s;
        s.beginGroup(QStringLiteral("DownloadTasks/") + key);
        s.setValue(QStringLiteral("TaskType"), 0);
        s.setValue(QStringLiteral("Size"), static_cast<qint64>(info.total_size()));
        s.setValue(QStringLiteral("CompletedSize"), static_cast<qint64>(info.total_size()));
        s.setValue(QStringLiteral("TorrentInput"), copy);
        s.setValue(QStringLiteral("IgnoredFiles"), QStringList());
        s.setValue(QStringLiteral("NewSaveFileNames"), QStringList());
        s.setValue(QStringLiteral("SavePathName"), QFileInfo(torrentPath).absolutePath() + QLatin1Char('/') + name);
        s.setValue(QStringLiteral("TorrentName"), name);
        s.setValue(QStringLiteral("SuperSeedingFlag"), superSeeding);
        return key;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
        {
            ApSettings s;
            for (const char* flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
                s.setValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
            s.setValue(QStringLiteral("Config/Network/MaxSeedingTime"), 0);
        }
        manager = new ApVrlManager(nullptr, &initDoc, &window);
        manager->setListenAddress("127.0.0.1:0");
        QVERIFY2(manager->loadSession(), qPrintable(manager->lastError()));
        supervisor = new ApPolicingThread;
        supervisor->setParams(&manager->globalParams, &manager->taskRegistry, &window, manager);
        supervisor->stopUpdater();
        supervisor->start();
    }

    void cleanupTestCase()
    {
        if (!supervisor)
            return;
        ScheduledOperationSet save;
        save.operation = SaveSessionOperation;
        supervisor->addOperation(save);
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
    }

    void finishedTorrentSeedsToAPlainLibtorrentPeer()
    {
        // A folder with nested files, the torrent proposed beside it.
        const QString content = work.filePath(QStringLiteral("share/Holiday Ö"));
        QVERIFY(QDir().mkpath(content + QStringLiteral("/day 2")));
        QVERIFY(TorrentGenFixture::writeFile(content + QStringLiteral("/day 1.jpg"), 300000, 1));
        QVERIFY(TorrentGenFixture::writeFile(content + QStringLiteral("/day 2/a.jpg"), 123457, 2));
        QVERIFY(TorrentGenFixture::writeFile(content + QStringLiteral("/notes.txt"), 999, 3));
        const QString torrent = work.filePath(QStringLiteral("share/Holiday Ö.torrent"));

        NewTorrentParams params;
        params.creator = QStringLiteral("Vorla/1.3.5");
        params.sourcePathName = content;
        params.pieceSize = 32768;
        params.torrentPathName = torrent;
        params.publisher = QStringLiteral("Vorla");
        params.publisherUrl = initDoc.serverBaseUrl;
        params.comment = QStringLiteral("seeding test");
        params.superSeedingFlag = 0;

        ApTorrentGenResultsDialog dialog;
        dialog.setParams(&params);
        QString key;
        QList<QVariantList> handedOn;
        // What the main window's hand-off does with "Finish": a seeding record, then the queue.
        connect(&dialog, &ApTorrentGenResultsDialog::finishGeneratingTorrent, this,
                [&](bool seeding, const QString& path, int superSeeding) {
                    handedOn.append({seeding, path, superSeeding});
                    if (!seeding)
                        return;
                    key = storeSeedingRecord(path, superSeeding);
                    if (key.isEmpty())
                        return;
                    ScheduledOperationSet add;
                    add.operation = AddTaskOperation;
                    add.taskKey = key;
                    supervisor->addOperation(add);
                });
        QVERIFY(dialog.showTorrentGenDialog());
        QPushButton* finish = dialog.findChild<QPushButton*>(QStringLiteral("finish_pushButton"));
        QTRY_VERIFY_WITH_TIMEOUT(finish->isEnabled(), 60000);
        QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("seedingafterfinish_checkBox"))->isChecked());
        QTest::mouseClick(finish, Qt::LeftButton);
        QCOMPARE(handedOn.size(), 1);
        QCOMPARE(handedOn.first(), (QVariantList{true, torrent, 0}));
        QVERIFY(!key.isEmpty());

        const QString native = QDir::toNativeSeparators(content);
        QVERIFY(waitUntil([&] { return manager->taskRegistry.contains(native); }, 10000));
        ApVrlDownloadTaskThread* task = manager->taskRegistry.value(native);
        QVERIFY(waitUntil([&] { return task->task.state == StateSeeding; }, 60000));
        QVERIFY(waitUntil(
            [&] {
                ApSettings s;
                return s.value(QStringLiteral("DownloadTasks/") + key + QStringLiteral("/State")).toInt() == 7;
            },
            15000));

        // A plain libtorrent session fetches the content from the engine over 127.0.0.1.
        lt::session leecher(lt::session_params(BtTestPeer::loopbackSettings()));
        const QString into = work.filePath(QStringLiteral("fetched"));
        QVERIFY(QDir().mkpath(into));
        lt::add_torrent_params atp;
        lt::error_code ec;
        atp.ti = std::make_shared<lt::torrent_info>(torrent.toStdString(), ec);
        QVERIFY2(!ec, ec.message().c_str());
        atp.save_path = into.toStdString();
        lt::torrent_handle h = leecher.add_torrent(atp, ec);
        QVERIFY2(!ec, ec.message().c_str());
        const int enginePort = manager->globalParams.session->listen_port();
        QVERIFY(enginePort > 0);
        QVERIFY(waitUntil(
            [&] {
                const lt::torrent_status st = h.status();
                if (st.is_seeding)
                    return true;
                if (st.num_peers == 0)
                    h.connect_peer(lt::tcp::endpoint(lt::make_address("127.0.0.1"), static_cast<unsigned short>(enginePort)));
                return false;
            },
            60000));
        for (const char* file : {"day 1.jpg", "day 2/a.jpg", "notes.txt"}) {
            QFile a(content + QLatin1Char('/') + QString::fromUtf8(file));
            QFile b(into + QStringLiteral("/Holiday Ö/") + QString::fromUtf8(file));
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            QVERIFY2(a.readAll() == b.readAll(), file);
        }
    }
};

VORLA_TEST_MAIN(TestTorrentGenSeeding)
#include "test_torrent_gen_seeding.moc"
