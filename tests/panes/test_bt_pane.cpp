// The BitTorrent detail pane on the real window: the peer rows and their merge from peer
// lists made here, and a real download from a local seeding session shown through the
// General (with its files page and controls), Statistics and Peers tabs.
#include "support/app/vorla_app_fixture.h"

#include "core/ap_local_server_name.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_vrl_bt_downloader.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"
#include "support/bt_test_peer.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"
#include "support/testutil.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QLocalSocket>
#include <QProgressBar>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWebView>
#include <QWidget>

#include <libtorrent/add_torrent_params.hpp>
#include <libtorrent/ip_filter.hpp>
#include <libtorrent/peer_info.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/settings_pack.hpp>
#include <libtorrent/torrent_flags.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

#include <functional>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace {

// QIcon has no comparison of its own, so icons are compared as pictures. The fixed size and pixel
// format leave only the pixels to make a difference.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A peer with ten pieces, none of them held, so a caller may set bits 0 to 9. The port is cut to
// 16 bits, and make_address throws when the text is not an address.
lt::peer_info peerAt(const char* address, int port, lt::peer_flags_t flags = {})
{
    lt::peer_info peer;
    peer.ip = lt::tcp::endpoint(lt::make_address(address), std::uint16_t(port));
    peer.flags = flags;
    peer.connection_type = lt::peer_info::standard_bittorrent;
    peer.pieces.resize(10, false);
    return peer;
}

// The peers share one address and differ in the port, which is 1000 plus the index. A row can so
// be traced back to its place in the list: port 1150 is entry 150.
std::vector<lt::peer_info> numberedPeers(int count)
{
    std::vector<lt::peer_info> peers;
    for (int i = 0; i < count; ++i)
        peers.push_back(peerAt("10.0.0.1", 1000 + i));
    return peers;
}

// Column 0 holds a peer's "address:port", the same text findRow() looks for. The row order is
// kept, and there must be an item in that column on each row.
QStringList tableKeys(QTableWidget* table)
{
    QStringList keys;
    for (int row = 0; row < table->rowCount(); ++row)
        keys << table->item(row, 0)->text();
    return keys;
}

} // namespace

// The cases share one running program and one window, and run in the order they are declared.
// realTorrentThroughThePane expects an empty download table and stops the program at its end, so
// it must stay last and earlier cases must take away the tasks they add.
class TestBtPane : public QObject
{
    Q_OBJECT

private slots:
    // The window settings are stored between prepare() and start(), so the program already finds
    // them when it comes up. The cases begin only once the window is exposed and the start-up
    // pages are done.
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        QVERIFY(m_dir.isValid());
        m_downloads = m_dir.filePath(QStringLiteral("downloads"));
        QVERIFY(QDir().mkpath(m_downloads));
        VorlaAppFixture::storeQuietWindowSettings(m_downloads);
        m_fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(&m_fixture.window()));
        QVERIFY(m_fixture.awaitStartupPages());
    }

    // The rows are in seconds and the test multiplies them by a million, as the function takes
    // microseconds. 303 seconds are 5 minutes and 3 seconds, hence "0:5:3" with no padding.
    void nextAnnounceText_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("hour, minutes, seconds") << qint64(3723) << "1:2:3";
        QTest::newRow("minutes") << qint64(303) << "0:5:3";
        QTest::newRow("none") << qint64(0) << "0:0:0";
    }

    void nextAnnounceText()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(ApBtPane::nextAnnounceText(seconds * 1000000), text);
    }

    void peerRowTexts_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("connection");
        QTest::addColumn<QByteArray>("peerId");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("sourceText");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<QString>("client");
        // The libtorrent flags are types of their own, so they travel through the int columns as
        // plain numbers and are turned back into flags in peerRowTexts.
        const int seed = int(static_cast<std::uint32_t>(lt::peer_info::seed));
        const int rc4 = int(static_cast<std::uint32_t>(lt::peer_info::rc4_encrypted));
        const int handshake = int(static_cast<std::uint32_t>(lt::peer_info::handshake));
        const int choked = int(static_cast<std::uint32_t>(lt::peer_info::choked));
        const int interested = int(static_cast<std::uint32_t>(lt::peer_info::interesting));
        const int plain = int(static_cast<std::uint32_t>(lt::peer_info::plaintext_encrypted));
        const int tracker = int(static_cast<std::uint8_t>(lt::peer_info::tracker));
        const int pex = int(static_cast<std::uint8_t>(lt::peer_info::pex));
        const int bt = int(static_cast<std::uint8_t>(lt::peer_info::standard_bittorrent));
        const int web = int(static_cast<std::uint8_t>(lt::peer_info::web_seed));
        // The client name comes from the peer id: "-VL1350-" gives "Vorla 1.3.5", without the last
        // zero. The encrypted icon takes the place of the upload icon a plain seed gets.
        QTest::newRow("rc4 seed") << (seed | rc4) << tracker << bt << QByteArray("-VL1350-abcdefghijkl")
                                  << "Seeding [Encrypted]" << ":/icons/encrypted.png" << "Tracker" << "BT Client"
                                  << "Vorla 1.3.5";
        // With two source flags set only the tracker is named. There is no peer id here, so the
        // client column holds a dash.
        QTest::newRow("rc4 handshake") << (handshake | rc4) << (tracker | pex) << bt << QByteArray()
                                       << "Protocol handshake [Encrypted]" << ":/icons/encrypted.png" << "Tracker"
                                       << "BT Client" << "-";
        // Where both flags are set, the choked state decides the text and the icon, and the
        // interest does not show.
        QTest::newRow("choked and interested") << (choked | interested) << 0 << web << QByteArray()
                                               << "You choked peer" << ":/icons/cross_blue.png" << "-" << "Web Seed"
                                               << "-";
        // Encryption of the handshake alone does not count as an encrypted connection: no
        // "[Encrypted]" is added and the seed keeps its upload icon.
        QTest::newRow("handshake encryption only") << (seed | plain) << pex << bt << QByteArray() << "Seeding"
                                                   << ":/icons/upload.png" << "Peer exchange" << "BT Client" << "-";
        // A connection type of 0 is neither a BitTorrent peer nor a web seed, so the type cell is
        // empty rather than a dash.
        QTest::newRow("nothing set") << 0 << 0 << 0 << QByteArray() << "Queuing" << ":/icons/queue.png" << "-" << ""
                                     << "-";
    }

    // Builds one peer from the row's numbers and hands it straight to the peers pane, without a
    // session. RebuildDisplay clears what the row before left, so there is exactly one table row
    // to read.
    void peerRowTexts()
    {
        QFETCH(int, flags);
        QFETCH(int, source);
        QFETCH(int, connection);
        QFETCH(QByteArray, peerId);
        QFETCH(QString, status);
        QFETCH(QString, icon);
        QFETCH(QString, sourceText);
        QFETCH(QString, typeText);
        QFETCH(QString, client);
        MainWindow& window = m_fixture.window();
        lt::peer_info peer = peerAt("127.0.0.1", 6881, lt::peer_flags_t(std::uint32_t(flags)));
        peer.source = lt::peer_source_flags_t(std::uint8_t(source));
        peer.connection_type = lt::connection_type_t(std::uint8_t(connection));
        // Exactly 20 bytes are copied, the length of a BitTorrent peer id, so a row's id must be
        // either empty or at least that long.
        if (!peerId.isEmpty())
            std::copy(peerId.begin(), peerId.begin() + 20, peer.pid.begin());
        // This text must not reach the table: the rows expect a name worked out from the peer id,
        // or a dash.
        peer.client = "Unknown [xyz]";
        // -1 stands for no limit and is expected as "Unlimited" in columns 10 and 11.
        peer.download_limit = -1;
        peer.upload_limit = -1;
        QTableWidget* table = VorlaTest::child<QTableWidget>(window, "taskinfo_bt_peers_tableWidget");
        VorlaTest::inside(window).peersPane().update({peer}, RebuildDisplay);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("127.0.0.1:6881"));
        QCOMPARE(table->item(0, 1)->text(), status);
        QCOMPARE(iconImage(table->item(0, 1)->icon()), iconImage(QIcon(icon)));
        QCOMPARE(table->item(0, 2)->text(), typeText);
        QCOMPARE(table->item(0, 3)->text(), client);
        QCOMPARE(table->item(0, 4)->text(), sourceText);
        QCOMPARE(table->item(0, 10)->text(), QStringLiteral("Unlimited"));
        QCOMPARE(table->item(0, 11)->text(), QStringLiteral("Unlimited"));
    }

    // The name is text sent by a stranger. The two control characters go while the printable
    // "[31m" behind them stays, and the result is cut: 116 characters come in, 114 are left after
    // cleaning, 64 are kept.
    void clientNameFromThePeerIsCleaned()
    {
        lt::peer_info peer = peerAt("127.0.0.1", 1);
        peer.client = std::string("Evil\x01\x1b[31mClient") + std::string(100, 'x');
        const QString name = ApPeersPane::peerClientName(peer);
        QVERIFY(!name.contains(QChar(0x1b)) && !name.contains(QChar(1)));
        QCOMPARE(name.size(), 64);
        QVERIFY(name.startsWith(QLatin1String("Evil[31mClient")));
    }

    // RebuildDisplay sets up a known table, then UpdateDisplay has to merge a changed list into
    // it: rows of peers that left go, the others keep their order, and new ones are added at the
    // end.
    void peersMerge()
    {
        MainWindow& window = m_fixture.window();
        QTableWidget* table = VorlaTest::child<QTableWidget>(window, "taskinfo_bt_peers_tableWidget");

        // Six rows; the 2nd and 5th peers leave, a new one comes.
        std::vector<lt::peer_info> six = numberedPeers(6);
        VorlaTest::inside(window).peersPane().update(six, RebuildDisplay);
        QCOMPARE(table->rowCount(), 6);
        std::vector<lt::peer_info> left{six[0], six[2], six[3], six[5], peerAt("10.0.0.2", 7)};
        // left[1] is the peer with port 1002, so the figures set here are looked for in row 1:
        // 2048 bytes become "2.00 KB", and 5 of 10 pieces become "50%".
        left[1].total_download = 2048;
        // Every other piece: half of them, though no run of them is whole.
        for (int i = 0; i < 10; i += 2)
            left[1].pieces.set_bit(lt::piece_index_t(i));
        VorlaTest::inside(window).peersPane().update(left, UpdateDisplay);
        QCOMPARE(tableKeys(table), (QStringList{"10.0.0.1:1000", "10.0.0.1:1002", "10.0.0.1:1003", "10.0.0.1:1005",
                                                "10.0.0.2:7"}));
        QCOMPARE(table->item(1, 8)->text(), QStringLiteral("2.00 KB"));
        QCOMPARE(qobject_cast<ApSliceProgressBar*>(table->cellWidget(1, 5))->progressText(), QStringLiteral("50%"));
        // The new peer holds none of its ten pieces, and its bar then shows "+" instead of a
        // percentage.
        QCOMPARE(qobject_cast<ApSliceProgressBar*>(table->cellWidget(4, 5))->progressText(), QStringLiteral("+"));

        // The first 200 entries only; an IPv6 entry counts but shows nowhere.
        std::vector<lt::peer_info> many = numberedPeers(250);
        // The IPv6 entry goes in front, so it takes one of the 200 places that are looked at: 199
        // rows remain, and the first of them is port 1000.
        many.insert(many.begin(), peerAt("::1", 80));
        VorlaTest::inside(window).peersPane().update(many, RebuildDisplay);
        QCOMPARE(table->rowCount(), 199);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("10.0.0.1:1000"));

        // A peer moving from place 150 to 250 keeps its row.
        many = numberedPeers(260);
        VorlaTest::inside(window).peersPane().update(many, RebuildDisplay);
        QCOMPARE(table->rowCount(), 200);
        // Port 1150 now stands at place 250, beyond the first 200 entries. An update that looked
        // only at those would take its row away, although the peer is still connected.
        std::swap(many[150], many[250]);
        VorlaTest::inside(window).peersPane().update(many, UpdateDisplay);
        QVERIFY(VorlaTest::inside(window).peersPane().findRow(QStringLiteral("10.0.0.1:1150")) >= 0);
        QCOMPARE(VorlaTest::inside(window).peersPane().findRow(QStringLiteral("10.0.0.1:1150")), 150);
        // Empties the table so that no made-up peer is left for the cases that follow.
        VorlaTest::inside(window).peersPane().update({}, RebuildDisplay);
    }

    // A torrent the session's queue holds back reads "Queued" on the Statistics tab; a task
    // the user paused reads "Paused" whatever the queue does.
    void queuedTorrentInThePane()
    {
        MainWindow& window = m_fixture.window();
        // The session must be loaded before its pointer is read on the next line.
        QVERIFY(window.manager->loadSession());
        lt::session* session = window.manager->globalParams.session;
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("queued-seeder")), QStringLiteral("queued.bin"),
                          {{QString(), 40000}}));
        lt::settings_pack noSlot;
        // With no slot for downloads, the session keeps an auto-managed download paused for as
        // long as this setting stands.
        noSlot.set_int(lt::settings_pack::active_downloads, 0);
        session->apply_settings(noSlot);
        lt::add_torrent_params params;
        params.ti = std::make_shared<lt::torrent_info>(peer.torrentFilePath().toStdString());
        params.save_path = m_dir.filePath(QStringLiteral("queued")).toStdString();
        // The pair of flags is what makes the torrent queued: paused, but with the session allowed
        // to resume it. Without auto_managed it would stay paused even when a slot came free.
        params.flags = lt::torrent_flags::paused | lt::torrent_flags::auto_managed;
        const lt::torrent_handle handle = session->add_torrent(params);

        // Declared before the guard below, so the guard runs first on the way out and takes the
        // pane off the task while the task still exists.
        DownloadTask task;
        // The pane keeps the task it shows: it must not outlive this case, whatever its end.
        const auto forget = qScopeGuard([&] {
            // The pane lets go before the torrent is removed. Afterwards the limit is lifted with
            // -1, or the later cases could not download in this same session.
            window.displayBtDownloadTaskInfo(nullptr, UpdateDisplay);
            session->remove_torrent(handle);
            lt::settings_pack unlimited;
            unlimited.set_int(lt::settings_pack::active_downloads, -1);
            session->apply_settings(unlimited);
        });
        task.state = StateDownloading;
        task.params = &window.manager->globalParams;
        task.btHandle.set(handle);
        VorlaTest::child<QTabWidget>(window, "taskinfo_bt_tabWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "taskinfo_bt_statistics_tab"));
        // A new torrent is checked before it counts as a download. Its state can be "downloading"
        // while the queue holds it, because being paused is a separate flag.
        QTRY_VERIFY_WITH_TIMEOUT(handle.status().state == lt::torrent_status::downloading, 20000);
        window.displayBtDownloadTaskInfo(&task, UpdateDisplay);
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_bt_state_label")->text(), QStringLiteral("Queued"));
        // The queue still holds the torrent and only the record changes, so this shows that the
        // user's pause comes before "Queued".
        task.state = StatePaused;
        window.displayBtDownloadTaskInfo(&task, UpdateDisplay);
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_bt_state_label")->text(), QStringLiteral("Paused"));

        // Given a slot, it is a download like any other.
        lt::settings_pack oneSlot;
        oneSlot.set_int(lt::settings_pack::active_downloads, 1);
        session->apply_settings(oneSlot);
        task.state = StateDownloading;
        // The session hands out slots in its own time, so the paused flag is waited for before the
        // pane is asked again.
        QTRY_VERIFY_WITH_TIMEOUT(!(handle.status().flags & lt::torrent_flags::paused), 20000);
        window.displayBtDownloadTaskInfo(&task, UpdateDisplay);
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_bt_state_label")->text(), QStringLiteral("Downloading"));
    }

    // The General tab with its files page, the Statistics tab and the Peers tab refreshed
    // without pause while their task waits for its metadata, is stopped and started, and is
    // deleted, which ends it and takes its torrent out of the session: the pages read only the
    // published handle copy, so no refresh meets a transfer the task has freed.
    void refreshingWhileTheTorrentIsRemoved()
    {
        MainWindow& window = m_fixture.window();
        QTableWidget* tasks = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
        QTableWidget* peers = VorlaTest::child<QTableWidget>(window, "taskinfo_bt_peers_tableWidget");
        // The refresh loop goes round these three tabs, so that the files page, the statistics and
        // the peer table all meet the torrent in its changing states.
        const QList<QWidget*> tabs{VorlaTest::child<QWidget>(window, "taskinfo_bt_general_tab"),
                                   VorlaTest::child<QWidget>(window, "taskinfo_bt_statistics_tab"),
                                   VorlaTest::child<QWidget>(window, "taskinfo_bt_peers_tab")};
        // Earlier messages are dropped, so the check at the end speaks only of this case.
        m_fixture.clearMessages();
        // Two torrents of their own, one after the other: each end meets a fresh transfer.
        for (const QString& name : {QStringLiteral("churn-a"), QStringLiteral("churn-b")}) {
            BtTestPeer peer;
            QVERIFY(peer.seed(m_dir.filePath(name + QStringLiteral("-seeder")), name,
                              {{QStringLiteral("a.bin"), 1200000}, {QStringLiteral("b.bin"), 600000}}));
            QVERIFY(peer.waitUntilSeeding(20000));
            // The two files hold 1800000 bytes, and at 61440 a second they take about 29 seconds.
            peer.limitUploads(60 * 1024); // the seeder stays on the Peers tab for a while
            // The count before the magnet is added is also the index of the row it will get.
            const int rows = tasks->rowCount();
            const QString savePath = addMagnet(peer);
            QVERIFY(!savePath.isEmpty());
            ApVrlDownloadTaskThread* thread = nullptr;
            // The row may be there before the task's thread is registered. The assignment stands
            // inside the condition, so it is repeated on each try until a thread is found.
            QTRY_VERIFY_WITH_TIMEOUT((thread = window.manager->taskRegistry.value(savePath)), 10000);
            // This points into the thread object and is good only until the supervisor frees it.
            // After the deletion below it may be compared as an address but not read.
            DownloadTask* task = &thread->task;
            // Selecting the row makes the supervisor's own display passes show this task too,
            // instead of taking the pane off it.
            QTest::mouseClick(tasks->viewport(), Qt::LeftButton, {},
                              tasks->visualItemRect(tasks->item(rows, TaskNameColumn)).center());

            int round = 0;
            const auto refresh = [&] {
                ++round;
                // The tab changes each round and a rebuild comes every fifth. As 3 and 5 have no
                // common factor, each tab gets both kinds of pass within 15 rounds: rounds 5, 10
                // and 15 rebuild the third, second and first tab.
                VorlaTest::child<QTabWidget>(window, "taskinfo_bt_tabWidget")
                    ->setCurrentWidget(tabs.at(round % tabs.size()));
                window.displayBtDownloadTaskInfo(task, (round % 5) ? UpdateDisplay : RebuildDisplay);
                // Lets the window's thread handle what the other threads have queued for it.
                // Without this the loop would keep that thread busy and the rows would not change.
                QCoreApplication::processEvents();
            };
            const auto refreshUntil = [&](const std::function<bool()>& done) {
                QElapsedTimer limit;
                limit.start();
                // The condition is tested before each refresh, so none follows once it holds. The
                // deletion step depends on this, as its condition tells that the pane has left the
                // task.
                while (!done() && limit.elapsed() < VorlaTest::atLeastUsualWait(60000))
                    refresh();
                return done();
            };
            // Sends the operation to the supervisor's thread, as stopping and starting are done
            // there. The task is named by its save path, not by a pointer.
            const auto queue = [&](int code) {
                ScheduledOperationSet operation;
                operation.operation = code;
                operation.taskPaths << savePath;
                VorlaTest::inside(window).policingThread->addOperation(operation);
            };
            const QString seederKey = QStringLiteral("127.0.0.1:%1").arg(peer.port());
            // A quick download may be over before the seeder is seen on the Peers tab, so seeding
            // is accepted as well.
            QVERIFY(refreshUntil([&] {
                return task->btReady && (tableKeys(peers).contains(seederKey) || task->state == StateSeeding);
            }));
            // A copy of the handle that outlives the task. It tells later whether the session has
            // really dropped the torrent.
            const lt::torrent_handle handle = task->btHandle.snapshot();
            QVERIFY(handle.is_valid());
            queue(StopTasksOperation);
            QVERIFY(refreshUntil([&] { return task->state == StateStopped; }));
            queue(StartTasksOperation);
            // Deleted as the user deletes it, once its row shows it running again (a loading
            // row is not deleted).
            QVERIFY(refreshUntil([&] {
                // The state is read once, since other threads may change it between two reads. The
                // row must show the same number, as the table follows the task with a delay.
                const int state = task->state;
                const QTableWidgetItem* status = tasks->item(rows, StatusColumn);
                return (state == StateDownloading || state == StateSeeding) && status
                       && status->data(Qt::UserRole).toInt() == state;
            }));

            // The supervisor takes the pane off the task (in this thread, during processEvents)
            // before it frees it, so refreshing stops there.
            QTest::mouseClick(tasks->viewport(), Qt::LeftButton, {},
                              tasks->visualItemRect(tasks->item(rows, TaskNameColumn)).center());
            // The action works on the row selected just above. That row leaves the table at once,
            // while the task behind it still has to end.
            VorlaTest::child<QAction>(window, "actionDelete")->trigger();
            QCOMPARE(tasks->rowCount(), rows);
            // Only the address is compared from here on. As soon as the pane shows something else
            // the loop stops, and the pointer is not handed to the window again.
            QVERIFY(refreshUntil([&] { return window.displayedTask() != task; }));
            // Two separate ends are awaited: the thread leaves the registry, and the session drops
            // the torrent, which makes the copied handle invalid.
            QTRY_VERIFY_WITH_TIMEOUT(!window.manager->taskRegistry.value(savePath), 60000);
            QTRY_VERIFY_WITH_TIMEOUT(!handle.is_valid(), 20000);
            QVERIFY(window.displayedTask() != task);
        }
        QVERIFY(m_fixture.messages().isEmpty());
    }

    // One download is carried through all the tabs, and each step builds on the state the one
    // before left, such as the page shown, the excluded file or the limits. A step put in between
    // has to restore what it changes.
    void realTorrentThroughThePane()
    {
        MainWindow& window = m_fixture.window();
        BtTestPeer peer;
        QList<BtTestPeer::File> files;
        // 41 files make two full pages of 20 and one page with a single row. The numbers are
        // padded to two digits so that the names sort in index order, file 0 is a media file, and
        // file 7 is empty.
        for (int i = 0; i < 41; ++i) {
            const QString name = i == 0 ? QStringLiteral("clip.flv") : QStringLiteral("file%1.bin").arg(i, 2, 10, QLatin1Char('0'));
            files.append({name, i == 7 ? 0 : 24000 + i * 100});
        }
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seeder")), QStringLiteral("many"), files));
        QVERIFY(peer.waitUntilSeeding(20000));
        // About one million bytes at 61440 a second keep the download going for some 17 seconds,
        // so the first checks meet a torrent that is still incomplete.
        peer.limitUploads(60 * 1024);

        QTableWidget* tasks = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
        // The new task is addressed as row 0 below, which holds only if the table starts empty.
        QCOMPARE(tasks->rowCount(), 0);
        const QString savePath = addMagnet(peer);
        QVERIFY(!savePath.isEmpty());

        DownloadTask* task = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // The macro runs this whole function again on each try. It has to pass three
                // stages: the thread is registered, the transfer is ready, and the metadata asked
                // for by the magnet link has arrived, before which torrent_file() is null.
                ApVrlDownloadTaskThread* thread = window.manager->taskRegistry.value(savePath);
                task = thread ? &thread->task : nullptr;
                if (!task || !task->btReady)
                    return false;
                const lt::torrent_handle published = task->btHandle.snapshot();
                return published.is_valid() && published.torrent_file();
            }(),
            60000);
        const lt::torrent_handle handle = task->btHandle.snapshot();
        // The pane follows the selected task: with no row selected, a display pass of the
        // supervisor (on its timer or after a tab change) rightly takes the pane off the task.
        // Selected as a user would, every pass shows this task, whenever it comes.
        QTest::mouseClick(tasks->viewport(), Qt::LeftButton, {},
                          tasks->visualItemRect(tasks->item(0, TaskNameColumn)).center());
        QCOMPARE(tasks->selectedItems().isEmpty(), false);

        // General: the page counts, the first page, the navigator.
        VorlaTest::child<QTabWidget>(window, "taskinfo_bt_tabWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "taskinfo_bt_general_tab"));
        // These go straight into the record, so the rebuild must carry them to the widgets: 204800
        // bytes per second become 200 on the slider, and 0.5 becomes 50 percent.
        task->downloadLimit = 204800;
        task->shareRatio = 0.5f;
        window.displayBtDownloadTaskInfo(task, RebuildDisplay);
        QCOMPARE(window.displayedTask(), task);
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_bt_pagenav_totalfilepageno_label")->text(),
                 QStringLiteral("Total 41 Files - 3 Pages"));
        QTableWidget* table = VorlaTest::child<QTableWidget>(window, "taskinfo_bt_files_tableWidget");
        QCOMPARE(table->rowCount(), 20);
        QCOMPARE(VorlaTest::child<QSlider>(window, "taskinfo_bt_downloadlimit_horizontalSlider")->value(), 200);
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_bt_downloadlimitvalue_label")->text(),
                 QStringLiteral("200 KB/s"));
        QCOMPARE(VorlaTest::child<QSpinBox>(window, "taskinfo_bt_shareratio_spinBox")->value(), 50);
        // File 7 has no bytes to fetch, so it is complete from the start.
        QCOMPARE(table->item(7, 0)->text(), QStringLiteral("Completed"));
        QVERIFY(!VorlaTest::child<QToolButton>(window, "taskinfo_bt_pagenav_prev_toolButton")->isEnabled());
        QVERIFY(VorlaTest::child<QToolButton>(window, "taskinfo_bt_pagenav_next_toolButton")->isEnabled());

        QTest::mouseClick(VorlaTest::child<QToolButton>(window, "taskinfo_bt_pagenav_last_toolButton"), Qt::LeftButton);
        QCOMPARE(table->rowCount(), 1);
        // The row headers count files from 1 across the pages: after two pages of 20, the only row
        // of the third is file 41.
        QCOMPARE(table->verticalHeaderItem(0)->text(), QStringLiteral("41"));
        QVERIFY(!VorlaTest::child<QToolButton>(window, "taskinfo_bt_pagenav_next_toolButton")->isEnabled());
        QTest::mouseClick(VorlaTest::child<QToolButton>(window, "taskinfo_bt_pagenav_first_toolButton"),
                          Qt::LeftButton);
        QCOMPARE(table->rowCount(), 20);
        // A number beyond the last page is brought back to that page: 999 becomes 3, in the field
        // as well as in the table.
        VorlaTest::child<QLineEdit>(window, "taskinfo_bt_pagenav_pageno_lineEdit")->setText(QStringLiteral("999"));
        QTest::keyClick(VorlaTest::child<QLineEdit>(window, "taskinfo_bt_pagenav_pageno_lineEdit"), Qt::Key_Return);
        QCOMPARE(VorlaTest::child<QLineEdit>(window, "taskinfo_bt_pagenav_pageno_lineEdit")->text(),
                 QStringLiteral("3"));
        QCOMPARE(table->verticalHeaderItem(0)->text(), QStringLiteral("41"));
        // Back to the first page, where a row's index is also the file's index. The steps below
        // rely on that for rows 0, 5 and 7.
        QTest::mouseClick(VorlaTest::child<QToolButton>(window, "taskinfo_bt_pagenav_first_toolButton"),
                          Qt::LeftButton);

        // Unchecking file 5 excludes it; checking it again brings it back at "Normal".
        VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "taskinfo_bt_stackedPage"));
        // The mouse events go to the viewport, so the row must be scrolled into view before its
        // rectangle is taken.
        table->scrollToItem(table->item(5, 0));
        const QRect box = table->visualItemRect(table->item(5, 0));
        // Ten pixels in from the left edge lands on the check box. A click in the middle of the
        // cell could miss it.
        const QPoint checkPoint(box.left() + 10, box.center().y());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, checkPoint);
        QCOMPARE(table->item(5, 0)->text(), QStringLiteral("Ignored"));
        QCOMPARE(task->ignoredFiles.snapshot(), QList<int>{5});
        const QString group = QStringLiteral("DownloadTasks/%1/").arg(task->taskKey);
        QCOMPARE(VorlaAppFixture::storedValue(group + QStringLiteral("IgnoredFiles")).toStringList(), QStringList{"5"});
        const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file();
        // The stored size covers only the files that are wanted, so it is smaller by the 24500
        // bytes of file 5.
        QCOMPARE(VorlaAppFixture::storedValue(group + QStringLiteral("Size")).toLongLong(),
                 info->total_size() - info->files().file_size(lt::file_index_t(5)));
        // The session applies priorities in its own thread, so this one is waited for, while the
        // record and the settings above are checked at once.
        QTRY_COMPARE(handle.file_priority(lt::file_index_t(5)), lt::dont_download);
        // An excluded file has no progress bar in its row.
        QVERIFY(!table->cellWidget(5, 3));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, checkPoint);
        QCOMPARE(table->item(5, 4)->text(), QStringLiteral("Normal"));
        QVERIFY(task->ignoredFiles.snapshot().isEmpty());
        QCOMPARE(VorlaAppFixture::storedValue(group + QStringLiteral("IgnoredFiles")).toStringList(), QStringList());

        // Raising a media file's priority: "Higher", 5 in the torrent, the head on top, "Medium" after a build.
        table->setCurrentCell(0, 1);
        VorlaTest::child<QAction>(window, "actionIncrease_BT_File_Download_Priority")->trigger();
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("Higher"));
        QTRY_COMPARE(handle.file_priority(lt::file_index_t(0)), lt::download_priority_t(5));
        // Piece 0 holds the beginning of the media file and goes above the file's own priority of
        // 5, so that it is fetched first.
        QTRY_COMPARE(handle.piece_priority(lt::piece_index_t(0)), lt::top_priority);
        window.displayBtDownloadTaskInfo(task, RebuildDisplay);
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("Medium"));

        // A double click on an excluded row still opens its file.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, checkPoint);
        // The click above excluded file 5 again, and it stays excluded for the rest of the case.
        QCOMPARE(table->item(5, 0)->text(), QStringLiteral("Ignored"));
        const QRect nameCell = table->visualItemRect(table->item(5, 1));
        // The clicks land on the name column, away from the check box, so they open the file
        // without changing whether it is wanted.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, nameCell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, nameCell.center());
        QTRY_VERIFY(!m_fixture.openedUrls().isEmpty());
        QVERIFY(m_fixture.openedUrls().last().toLocalFile().endsWith(QLatin1String("many/file05.bin")));

        // Slider to the right end: no limit on the record or the torrent.
        VorlaTest::child<QSlider>(window, "taskinfo_bt_downloadlimit_horizontalSlider")
            ->setValue(VorlaTest::child<QSlider>(window, "taskinfo_bt_downloadlimit_horizontalSlider")->maximum());
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_bt_downloadlimitvalue_label")->text(),
                 QStringLiteral("Unlimited"));
        QCOMPARE(int(task->downloadLimit), -1);
        QVERIFY(handle.download_limit() <= 0);

        // Statistics.
        VorlaTest::child<QTabWidget>(window, "taskinfo_bt_tabWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "taskinfo_bt_statistics_tab"));
        window.displayBtDownloadTaskInfo(task, UpdateDisplay);
        // The port must be that of the program's own session, not that of the seeder running
        // beside it.
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_bt_globallisteningport_label")->text(),
                 QString::number(window.manager->globalParams.session.load()->listen_port()));
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_bt_privatetorrent_label")->text(), QStringLiteral("False"));
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_bt_globalcachesize_label")->text(), QStringLiteral("-"));
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_bt_globalreadcachehits_label")->text(),
                 QStringLiteral("-"));
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_bt_globalwritecachehits_label")->text(),
                 QStringLiteral("-"));

        // Peers, once the geo table is tried; then a block through the session's filter.
        VorlaTest::child<QTabWidget>(window, "taskinfo_bt_tabWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "taskinfo_bt_peers_tab"));
        QTableWidget* peers = VorlaTest::child<QTableWidget>(window, "taskinfo_bt_peers_tableWidget");
        // The rows are dropped so that the seeder's row is built anew after the table below is
        // loaded. A row made earlier would not show that its flag came from there.
        peers->setRowCount(0);
        QFile geo(m_dir.filePath(QStringLiteral("geo.vrlc")));
        QVERIFY(geo.open(QIODevice::WriteOnly));
        geo.write(qCompress(QByteArray("[DE:2130706432,2130706687]")));
        geo.close();
        window.manager->geoLocation.unloadDb();
        QVERIFY(window.manager->geoLocation.loadDb(geo.fileName()));
        // The table is loaded directly here, so the flag that says so has to be set by hand.
        window.manager->geoLocationLoaded = true;
        const QString seederKey = QStringLiteral("127.0.0.1:%1").arg(peer.port());
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                window.displayBtDownloadTaskInfo(task, RebuildDisplay);
                return tableKeys(peers).contains(seederKey);
            }(),
            20000);
        const int seederRow = VorlaTest::inside(window).peersPane().findRow(seederKey);
        QCOMPARE(peers->item(seederRow, 2)->text(), QStringLiteral("BT Client"));
        QCOMPARE(iconImage(peers->item(seederRow, 0)->icon()), iconImage(QIcon(QStringLiteral(":/icons/flags/de.png"))));
        QVERIFY(!peers->item(seederRow, 1)->text().isEmpty());
        peers->setCurrentCell(seederRow, 0);
        // The supervisor may rebuild the pane while the question is open, which clears the
        // selection: the peer chosen before it is still the one blocked.
        bool rebuilt = false;
        m_fixture.onMessage = [&](const QString&) {
            // Runs while the question is open and stands in for a supervisor's pass. The result is
            // kept in rebuilt, because the case proves nothing unless the selection was really
            // lost.
            window.displayBtDownloadTaskInfo(task, RebuildDisplay);
            rebuilt = peers->selectedItems().isEmpty();
        };
        VorlaTest::child<QAction>(window, "actionBlock_Selected_Peer")->trigger();
        // The handler refers to local variables and would otherwise also run for the super-seeding
        // question further down.
        m_fixture.onMessage = nullptr;
        QVERIFY(rebuilt);
        QCOMPARE(VorlaTest::inside(window).peersPane().findRow(seederKey), -1);
        lt::session* session = window.manager->globalParams.session.load();
        // The block has to arrive in three places: the row is gone, the session's filter refuses
        // the address, and the flag in the global parameters is set. Unblocking must clear the
        // last two again.
        QCOMPARE(session->get_ip_filter().access(lt::make_address("127.0.0.1")), std::uint32_t(lt::ip_filter::blocked));
        QVERIFY(window.manager->globalParams.ipFilterActive);
        VorlaTest::child<QAction>(window, "actionUnblock_All_IP")->trigger();
        QCOMPARE(session->get_ip_filter().access(lt::make_address("127.0.0.1")), std::uint32_t(0));
        QVERIFY(!window.manager->globalParams.ipFilterActive);

        // The Security settings set the flag when they ban a range and clear it when they ban none.
        const auto applySecurity = [&](int banFlag) {
            // Stores the flag and the range, then has the manager read them back through
            // setSecurity. The range, written as first&last, is the same in both calls, so only
            // the flag decides whether it is banned.
            VorlaAppFixture::storeValue(QStringLiteral("Config/Security/BanIPRangeFlag"), banFlag);
            VorlaAppFixture::storeValue(QStringLiteral("Config/Security/BannedIPRanges"),
                                        QStringList{QStringLiteral("10.0.0.1&10.0.0.9")});
            ApSettings settings;
            settings.beginGroup(QStringLiteral("Config"));
            window.manager->setSecurity(settings);
        };
        applySecurity(1);
        QVERIFY(window.manager->globalParams.ipFilterActive);
        QCOMPARE(session->get_ip_filter().access(lt::make_address("10.0.0.5")), std::uint32_t(lt::ip_filter::blocked));
        applySecurity(0);
        QVERIFY(!window.manager->globalParams.ipFilterActive);

        // Super seeding: OK to the question sets the record and the torrent; unchecking asks nothing.
        m_fixture.clearMessages();
        // The check box acts on the task the pane shows, so this is made sure of first. Otherwise
        // a failure below could simply mean that the pane had left the task.
        QCOMPARE(window.displayedTask(), task);
        VorlaTest::child<QCheckBox>(window, "taskinfo_bt_superseeding_checkBox")->setChecked(true);
        QCOMPARE(m_fixture.messages().size(), 1);
        QCOMPARE(int(task->superSeeding), 1);
        QVERIFY(handle.flags() & lt::torrent_flags::super_seeding);
        VorlaTest::child<QCheckBox>(window, "taskinfo_bt_superseeding_checkBox")->setChecked(false);
        QCOMPARE(m_fixture.messages().size(), 1);
        QCOMPARE(int(task->superSeeding), 0);
        QVERIFY(!(handle.flags() & lt::torrent_flags::super_seeding));

        // User Comments: one request per selection, with the torrent's hash in upper case.
        VendorServer::Server& vendor = m_fixture.vendorServer();
        const QString commentPath = QUrl(VorlaTest::inside(window).commentUrl).path();
        // Requests made before this point must not count towards the single one expected.
        vendor.clearLog();
        VorlaTest::child<QTabWidget>(window, "taskinfo_bt_tabWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "taskinfo_bt_comment_tab"));
        // The spy is connected before the tab is refreshed, so a quick load is not missed. wait()
        // sees only signals that come after it starts, hence the second test on the spy's size.
        QSignalSpy loaded(VorlaTest::child<QWebView>(window, "bt_comment_webView"), &QWebView::loadFinished);
        window.displayBtDownloadTaskInfo(task, UpdateDisplay);
        QVERIFY(loaded.wait(VorlaTest::scaledMs(20000)) || loaded.size() > 0);
        // A second pass over the same task must not load the page again. The short wait gives an
        // unwanted request time to reach the server's log.
        window.displayBtDownloadTaskInfo(task, UpdateDisplay);
        QTest::qWait(200);
        QCOMPARE(vendor.requestsFor(commentPath).size(), 1);
        QCOMPARE(VorlaTest::inside(window).btCommentTalker->btInfoHash, peer.infoHashHex().toUpper());
        QCOMPARE(VorlaTest::inside(window).btCommentTalker->taskKey, task->taskKey);

        // The task leaves the pane: the controls touch nothing.
        window.displayBtDownloadTaskInfo(nullptr, RebuildDisplay);
        // The limit is remembered before the slider moves. A control still tied to the task would
        // store 102400 for the 100 set here, and 3.0 as the ratio.
        const int uploadLimit = task->uploadLimit;
        VorlaTest::child<QSlider>(window, "taskinfo_bt_uploadlimit_horizontalSlider")->setValue(100);
        VorlaTest::child<QSpinBox>(window, "taskinfo_bt_shareratio_spinBox")->setValue(300);
        emit VorlaTest::child<QSpinBox>(window, "taskinfo_bt_shareratio_spinBox")->editingFinished();
        QCOMPARE(int(task->uploadLimit), uploadLimit);
        QCOMPARE(float(task->shareRatio), 0.5f);

        // A torrent removed behind the pane's back: the next pass leaves the tab as it was.
        VorlaTest::child<QTabWidget>(window, "taskinfo_bt_tabWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "taskinfo_bt_statistics_tab"));
        // The pane was emptied above, so it takes up the task again while the torrent still
        // exists. Only then is the torrent removed, and the next pass meets a dead handle.
        window.displayBtDownloadTaskInfo(task, UpdateDisplay);
        session->remove_torrent(handle);
        QTRY_VERIFY_WITH_TIMEOUT(!handle.is_valid(), 10000);
        // A marker in place of the port number, which a pass that filled the tab would overwrite.
        VorlaTest::child<QLabel>(window, "taskinfo_bt_globallisteningport_label")->setText(QStringLiteral("kept"));
        window.displayBtDownloadTaskInfo(task, UpdateDisplay);
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_bt_globallisteningport_label")->text(),
                 QStringLiteral("kept"));

        // Nothing after this may use the window or the task, which is one more reason for this
        // case to stay at the end.
        m_fixture.stop();
    }

private:
    // Hands the peer's magnet link (naming the peer) to the running program as a browser
    // would; the new row's save path, or an empty text when no row came.
    QString addMagnet(const BtTestPeer& peer)
    {
        QTableWidget* tasks = VorlaTest::child<QTableWidget>(m_fixture.window(), "maindownloads_tableWidget");
        // Taken before the link is sent: the new row is expected at this index, and one row more
        // than this is what the wait below looks for.
        const int rows = tasks->rowCount();
        QLocalSocket socket;
        socket.connectToServer(ApUtilities::localServerName(QStringLiteral("vorla")));
        if (!socket.waitForConnected(VorlaTest::scaledMs(3000)))
            return QString();
        // The link names the seeder's own address, so the program can reach it without a tracker.
        // The text in braces is the form in which the program takes a link over its local socket.
        socket.write("{link-url=>[vrl]@" + peer.magnetUri(true).toUtf8() + "}");
        if (!socket.waitForBytesWritten(VorlaTest::scaledMs(3000))
            || !VorlaTest::waitUntil([&] { return tasks->rowCount() == rows + 1; }, 10000))
            return QString();
        // The name cell carries the save path as its data, and that same path is the key under
        // which taskRegistry holds the task's thread.
        return tasks->item(rows, TaskNameColumn)->data(Qt::UserRole).toString();
    }

    // Members are destroyed from the last to the first, so the folder goes before the fixture. The
    // last case therefore calls stop() itself, while the files the program works on are still
    // there.
    VorlaAppFixture m_fixture;
    QTemporaryDir m_dir;
    QString m_downloads;
};

VORLA_APP_TEST_MAIN(TestBtPane)
#include "test_bt_pane.moc"
