// The peers page on the form alone: rows from peer lists, their merge, and the context
// menu's entries and blocking as the user meets them.
#include "mainwindow/panes/ap_peers_pane.h"
#include "pane_test_host.h"
#include "widgets/ap_slice_progress_bar.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTableWidget>
#include <QtTest>

#include <libtorrent/peer_info.hpp>

using namespace ApGlobals::Ui;

namespace {

lt::peer_info peerAt(const char* address, int port)
{
    lt::peer_info peer;
    peer.ip = lt::tcp::endpoint(lt::make_address(address), std::uint16_t(port));
    peer.connection_type = lt::peer_info::standard_bittorrent;
    peer.source = lt::peer_info::tracker;
    // Ten pieces, none held, so each bit a test sets later is worth 10%.
    peer.pieces.resize(10, false);
    // Per-peer limits are deprecated in this libtorrent but still reported.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    peer.download_limit = -1;
    // Bytes per second, shown as "2.00 KB/s" (2048 / 1024), while the -1 above is shown as
    // "Unlimited". The two differ so that swapped limit columns would fail the test.
    peer.upload_limit = 2048;
#pragma GCC diagnostic pop
    return peer;
}

// Column 0 holds "address:port", the same key findRow() takes. Reading it from top to bottom
// checks both which peers are listed and their order.
QStringList keys(QTableWidget* table)
{
    QStringList list;
    for (int row = 0; row < table->rowCount(); ++row)
        list << table->item(row, 0)->text();
    return list;
}

} // namespace

class TestPeersPane : public QObject
{
    Q_OBJECT

private slots:
    void rowsFromAPeerList()
    {
        // The host comes before the pane in each test because the pane is built on its form, and
        // locals are destroyed in reverse order.
        PaneTestHost host;
        ApPeersPane pane(host.form, host);
        QTableWidget* table = host.form.taskinfo_bt_peers_tableWidget;
        lt::peer_info seed = peerAt("10.1.2.3", 6881);
        // This flag makes column 1 read "Seeding"; the plain peer in the second row reads
        // "Queuing".
        seed.flags = lt::peer_info::seed;
        // 3 * 1024 * 1024 is 3145728 bytes, which column 8 shows as "3.00 MB".
        seed.total_download = 3 * 1024 * 1024;
        // Three peers go in and two rows come out. The IPv6 peer sits in the middle, so the test
        // also shows that skipping it leaves no gap between the rows around it.
        pane.update({seed, peerAt("::1", 6882), peerAt("10.1.2.4", 7000)}, RebuildDisplay);

        // IPv6 peers show nowhere; every cell says what the peer list held.
        QCOMPARE(keys(table), (QStringList{"10.1.2.3:6881", "10.1.2.4:7000"}));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Seeding"));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Queuing"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("BT Client"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("-"));
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("Tracker"));
        QCOMPARE(table->item(0, 8)->text(), QStringLiteral("3.00 MB"));
        QCOMPARE(table->item(0, 10)->text(), QStringLiteral("Unlimited"));
        QCOMPARE(table->item(0, 11)->text(), QStringLiteral("2.00 KB/s"));
        // A new row's bar has no figure yet.
        QCOMPARE(qobject_cast<ApSliceProgressBar*>(table->cellWidget(0, 5))->progressText(), QStringLiteral("+"));
        // Without an engine there is no country table: the flag is the question mark.
        QVERIFY(!table->item(0, 0)->icon().isNull());

        // A merge keeps rows that stay, drops those that left, appends newcomers.
        lt::peer_info moved = peerAt("10.1.2.4", 7000);
        // 1024 bytes must appear as "1.00 KB" in column 9. The peer's first version had no upload,
        // so the figure proves that a kept row is refreshed.
        moved.total_upload = 1024;
        // Sets bits 0, 2, 4, 6 and 8: five of ten pieces, hence the "50%" expected below in place
        // of the "+" of a new row.
        for (int i = 0; i < 10; i += 2)
            moved.pieces.set_bit(lt::piece_index_t(i));
        pane.update({moved, peerAt("10.9.9.9", 1)}, UpdateDisplay);
        QCOMPARE(keys(table), (QStringList{"10.1.2.4:7000", "10.9.9.9:1"}));
        QCOMPARE(table->item(0, 9)->text(), QStringLiteral("1.00 KB"));
        QCOMPARE(qobject_cast<ApSliceProgressBar*>(table->cellWidget(0, 5))->progressText(), QStringLiteral("50%"));
        // findRow() answers with the current row index, and with -1 for a key that has left the
        // table.
        QCOMPARE(pane.findRow(QStringLiteral("10.9.9.9:1")), 1);
        QCOMPARE(pane.findRow(QStringLiteral("10.1.2.3:6881")), -1);
    }

    void contextMenuEntriesFollowTheSelection()
    {
        PaneTestHost host;
        host.window.show();
        ApPeersPane pane(host.form, host);
        QTableWidget* table = host.form.taskinfo_bt_peers_tableWidget;
        pane.update({peerAt("10.1.2.3", 6881)}, RebuildDisplay);

        // Opens the menu and returns each entry as its text plus " on" or " off", in menu order
        // without separators. The timer is queued before showContextMenu() so that it fires while
        // the menu is open. The list is filled through a reference, so the menu call has to last
        // until the timer has run.
        const auto menuStates = [&] {
            QStringList states;
            QTimer::singleShot(0, &host.window, [&states] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                // With no popup open the list stays empty, and the comparison fails instead of a
                // null menu being read.
                if (!menu)
                    return;
                for (QAction* action : menu->actions()) {
                    if (!action->isSeparator())
                        states << action->text() + (action->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
                }
                // Closing the menu lets showContextMenu() return; otherwise the test would hang
                // there.
                menu->close();
            });
            pane.showContextMenu();
            return states;
        };
        QCOMPARE(menuStates(), (QStringList{host.form.actionLook_up_for_Peer_Location->text() + " off",
                                            host.form.actionBlock_Selected_Peer->text() + " off",
                                            host.form.actionUnblock_All_IP->text() + " off",
                                            host.form.actionConfigure_IP_Filter->text() + " on"}));
        // Selecting a row enables only the two entries that act on a peer. Unblocking stays off,
        // as nothing has been blocked in this test.
        table->selectRow(0);
        QCOMPARE(menuStates(), (QStringList{host.form.actionLook_up_for_Peer_Location->text() + " on",
                                            host.form.actionBlock_Selected_Peer->text() + " on",
                                            host.form.actionUnblock_All_IP->text() + " off",
                                            host.form.actionConfigure_IP_Filter->text() + " on"}));
    }

    void blockingAsksAndTakesTheChosenRow()
    {
        PaneTestHost host;
        host.window.show();
        ApPeersPane pane(host.form, host);
        QTableWidget* table = host.form.taskinfo_bt_peers_tableWidget;
        pane.update({peerAt("10.1.2.3", 1), peerAt("10.1.2.4", 2)}, RebuildDisplay);
        table->selectRow(1);

        // The answer is arranged before the call because the question is asked inside
        // blockSelectedPeer(). A refusal must leave both rows in place.
        host.answerNextBox(false);
        pane.blockSelectedPeer();
        QCOMPARE(host.boxTexts, QStringList{QStringLiteral("Are you sure to block this peer?")});
        QCOMPARE(table->rowCount(), 2);

        host.answerNextBox(true);
        pane.blockSelectedPeer();
        QCOMPARE(keys(table), QStringList{QStringLiteral("10.1.2.3:1")});

        // Nothing chosen: no question.
        table->clearSelection();
        pane.blockSelectedPeer();
        // Two texts, one from the refused and one from the accepted question; the call without a
        // selection added none.
        QCOMPARE(host.boxTexts.size(), 2);
    }
};

QTEST_MAIN(TestPeersPane)
#include "test_peers_pane.moc"
