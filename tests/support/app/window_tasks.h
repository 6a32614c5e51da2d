#pragma once
// Tasks in the real window as a user makes them: a link or a torrent file handed to the program
// as it starts, Start pressed on the new-task dialog's page; and a torrent kept in touch with
// its local seeder, as a tracker would keep it.
#include "support/app/vorla_app_fixture.h"

#include "dialogs/newtask/ap_new_task_dialog.h"
#include "engine/ap_vrl_manager.h"
#include "support/bt_test_peer.h"
#include "support/find_child.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

#include <libtorrent/session.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_status.hpp>

#include <functional>

namespace VorlaTest {

// Whether `modal` is the new-task dialog on its page `page`.
inline bool onNewTaskPage(QWidget* modal, const char* page)
{
    auto* dialog = qobject_cast<ApNewTaskDialog*>(modal);
    return dialog
           && child<QStackedWidget>(*dialog, "tasks_stackedWidget")->currentWidget()->objectName()
                  == QLatin1String(page);
}

// The windows are built with `input` on the command line, and the user presses Start on the
// dialog's page for it; a link the dialog's look could not name (FTP) gets the name the user
// types. A magnet link adds its row without the dialog. True once the table holds that row.
inline bool startTask(VorlaAppFixture& fixture, const QString& input)
{
    bool started = input.startsWith(QLatin1String("magnet:"));
    fixture.onModal = [&started](QWidget* modal) {
        if (started)
            return;
        if (onNewTaskPage(modal, "bttask_stackedPage")) {
            started = true;
            QTest::mouseClick(child<QPushButton>(*modal, "bttask_startdownload_pushButton"), Qt::LeftButton);
        } else if (onNewTaskPage(modal, "httpftptask_stackedPage")) {
            auto* name = child<QLineEdit>(*modal, "httpftptask_rename_lineEdit");
            if (name->text().isEmpty())
                QTest::keyClicks(name, QStringLiteral("named.bin"));
            started = true;
            QTest::mouseClick(child<QPushButton>(*modal, "httpftptask_startdownload_pushButton"), Qt::LeftButton);
        }
    };
    fixture.start({input});
    auto* table = child<QTableWidget>(fixture.window(), "maindownloads_tableWidget");
    const bool added = waitUntil([&] { return started && table->rowCount() == 1; }, 30000);
    fixture.onModal = nullptr;
    return added;
}

// Until the condition holds, the engine's torrent is told where the seeder is whenever it
// runs without a peer.
inline bool whileConnected(VorlaAppFixture& fixture, BtTestPeer& peer, const std::function<bool()>& condition,
                           int timeoutMs = 90000)
{
    return waitUntil(
        [&] {
            lt::session* session = fixture.window().manager->globalParams.session;
            const lt::torrent_handle h = session ? session->find_torrent(peer.infoHash()) : lt::torrent_handle();
            if (h.is_valid()) {
                const lt::torrent_status st = h.status();
                if (!(st.flags & lt::torrent_flags::paused) && st.num_peers == 0 && !st.is_seeding)
                    h.connect_peer(peer.endpoint());
            }
            return condition();
        },
        timeoutMs);
}

} // namespace VorlaTest
