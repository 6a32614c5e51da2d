// The files page on the form alone, over a torrent a real local session seeds: the pages and
// their navigator, excluding and including a file with its check box (torrent and store),
// priorities from the context menu's entries, opening a file, the files' status once their
// torrent failed; and the check boxes of a torrent the engine is starting on its task thread.
#include "mainwindow/panes/ap_bt_files_pane.h"
#include "mainwindow/panes/ap_bt_pane.h"
#include "mainwindow/panes/ap_peers_pane.h"
#include "pane_test_host.h"

#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"
#include "support/bt_test_peer.h"
#include "support/testutil.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <libtorrent/add_torrent_params.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/session_params.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace {

// The pane wired to the form's widgets as the window wires them.
struct WiredPane
{
    explicit WiredPane(PaneTestHost& host) : pane(host.form, host)
    {
        Ui::MainWindow& form = host.form;
        QTableWidget* table = form.taskinfo_bt_files_tableWidget;
        QObject::connect(table, &QTableWidget::itemClicked, table, [this](QTableWidgetItem* item) { pane.itemClicked(item); });
        QObject::connect(table, &QTableWidget::itemDoubleClicked, table,
                         [this](QTableWidgetItem* item) { pane.itemDoubleClicked(item); });
        QObject::connect(form.taskinfo_bt_pagenav_next_toolButton, &QToolButton::clicked, table, [this] { pane.showNextPage(); });
        QObject::connect(form.taskinfo_bt_pagenav_last_toolButton, &QToolButton::clicked, table, [this] { pane.showLastPage(); });
        QObject::connect(form.taskinfo_bt_pagenav_first_toolButton, &QToolButton::clicked, table, [this] { pane.showFirstPage(); });
        QObject::connect(form.taskinfo_bt_pagenav_pageno_lineEdit, &QLineEdit::returnPressed, table,
                         [this] { pane.showTypedPage(); });
    }
    ApBtFilesPane pane;
};

// The files page of a task on a shown window, as the window brings it up: the General tab
// current and the first page filled.
struct ShownFilesPage
{
    // False when the window did not come up.
    bool show(DownloadTask& task, const lt::torrent_handle& handle)
    {
        host.window.resize(1000, 800);
        host.window.show();
        if (!QTest::qWaitForWindowExposed(&host.window))
            return false;
        host.shownTask = &task;
        host.form.bottom_stackedWidget->setCurrentWidget(host.form.taskinfo_bt_stackedPage);
        host.form.taskinfo_bt_tabWidget->setCurrentWidget(host.form.taskinfo_bt_general_tab);
        wired.pane.setTask(task.taskKey);
        wired.pane.setPage(0);
        wired.pane.showFiles(handle.status(lt::torrent_handle::query_pieces));
        return true;
    }

    PaneTestHost host;
    WiredPane wired{host};
};

} // namespace

class TestBtFilesPane : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QList<BtTestPeer::File> files;
        for (int i = 0; i < 23; ++i)
            files.append({QStringLiteral("f%1.bin").arg(i, 2, 10, QLatin1Char('0')), 20000 + i * 100});
        QVERIFY(m_peer.seed(m_dir.filePath(QStringLiteral("seeder")), QStringLiteral("many"), files));
        QVERIFY(m_peer.waitUntilSeeding(30000));
        m_task.type = BtEngine;
        m_task.taskKey = QStringLiteral("8201");
        m_task.savePath = m_peer.contentPath();
        m_task.btHandle.with([this](lt::torrent_handle& handle) { handle = m_peer.handle(); });
    }

    void pagesAndTheNavigator()
    {
        PaneTestHost host;
        host.shownTask = &m_task;
        WiredPane wired(host);
        ApBtFilesPane& pane = wired.pane;
        Ui::MainWindow& form = host.form;
        QTableWidget* table = form.taskinfo_bt_files_tableWidget;
        pane.setTask(m_task.taskKey);
        pane.setPage(0);
        pane.showFiles(m_peer.handle().status(lt::torrent_handle::query_pieces));
        QCOMPARE(table->rowCount(), 20);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Completed"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("f00.bin"));
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("Normal"));
        QVERIFY(!form.taskinfo_bt_pagenav_first_toolButton->isEnabled());
        QVERIFY(form.taskinfo_bt_pagenav_next_toolButton->isEnabled());

        form.taskinfo_bt_pagenav_next_toolButton->click();
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->verticalHeaderItem(0)->text(), QStringLiteral("21"));
        QCOMPARE(form.taskinfo_bt_pagenav_pageno_lineEdit->text(), QStringLiteral("2"));
        QVERIFY(!form.taskinfo_bt_pagenav_last_toolButton->isEnabled());
        form.taskinfo_bt_pagenav_first_toolButton->click();
        QCOMPARE(table->rowCount(), 20);
        // A typed page beyond the last shows the last.
        form.taskinfo_bt_pagenav_pageno_lineEdit->setText(QStringLiteral("99"));
        QTest::keyClick(form.taskinfo_bt_pagenav_pageno_lineEdit, Qt::Key_Return);
        QCOMPARE(pane.page(), 1);
        QCOMPARE(table->item(2, 1)->text(), QStringLiteral("f22.bin"));

        // Without the task shown the navigator keeps the page.
        host.shownTask = nullptr;
        form.taskinfo_bt_pagenav_first_toolButton->setEnabled(true);
        form.taskinfo_bt_pagenav_first_toolButton->click();
        QCOMPARE(pane.page(), 1);
        QCOMPARE(table->rowCount(), 3);
    }

    void exclusionPriorityAndOpening()
    {
        ShownFilesPage page;
        QVERIFY(page.show(m_task, m_peer.handle()));
        PaneTestHost& host = page.host;
        ApBtFilesPane& pane = page.wired.pane;
        Ui::MainWindow& form = host.form;
        QTableWidget* table = form.taskinfo_bt_files_tableWidget;

        // Unchecking file 2 excludes it in the torrent, the record and the store.
        table->scrollToItem(table->item(2, 0));
        const QRect box = table->visualItemRect(table->item(2, 0));
        const QPoint checkPoint(box.left() + 10, box.center().y());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, checkPoint);
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("Ignored"));
        QVERIFY(!table->cellWidget(2, 3));
        QCOMPARE(m_task.ignoredFiles.snapshot(), QList<int>{2});
        QTRY_COMPARE(m_peer.handle().file_priority(lt::file_index_t(2)), lt::dont_download);
        const std::shared_ptr<const lt::torrent_info> info = m_peer.handle().torrent_file();
        ApSettings settings;
        settings.beginGroup(QStringLiteral("DownloadTasks/") + m_task.taskKey);
        QCOMPARE(settings.value(QStringLiteral("IgnoredFiles")).toStringList(), QStringList{"2"});
        QCOMPARE(settings.value(QStringLiteral("Size")).toLongLong(),
                 info->total_size() - info->files().file_size(lt::file_index_t(2)));
        QCOMPARE(qint64(m_task.totalSize), settings.value(QStringLiteral("Size")).toLongLong());

        // Checking it again brings it back at "Normal".
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, checkPoint);
        QCOMPARE(table->item(2, 4)->text(), QStringLiteral("Normal"));
        QVERIFY(m_task.ignoredFiles.snapshot().isEmpty());
        QTRY_COMPARE(m_peer.handle().file_priority(lt::file_index_t(2)), lt::default_priority);
        settings.sync();
        QCOMPARE(settings.value(QStringLiteral("IgnoredFiles")).toStringList(), QStringList());

        // The context menu offers what the selected row allows; raising stops at "Highest".
        table->setCurrentCell(0, 1);
        const auto menuStates = [&] {
            QStringList states;
            QTimer::singleShot(0, &host.window, [&states] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                for (QAction* action : menu->actions()) {
                    if (!action->isSeparator())
                        states << (action->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
                }
                menu->close();
            });
            pane.showContextMenu();
            return states;
        };
        // Preview off (no media file), open and folder on, raise on, lower off at "Normal".
        QCOMPARE(menuStates(), (QStringList{"off", "on", "on", "on", "off"}));
        pane.changeSelectedFilePriority(1);
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("Higher"));
        QTRY_COMPARE(m_peer.handle().file_priority(lt::file_index_t(0)), lt::download_priority_t(5));
        pane.changeSelectedFilePriority(1);
        pane.changeSelectedFilePriority(1);
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("Highest"));
        QTRY_COMPARE(m_peer.handle().file_priority(lt::file_index_t(0)), lt::download_priority_t(6));
        QTRY_COMPARE(menuStates(), (QStringList{"off", "on", "on", "off", "on"}));

        // A double click opens the file itself, the folder entry its folder.
        const QRect nameCell = table->visualItemRect(table->item(4, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, nameCell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, nameCell.center());
        QCOMPARE(host.opened, QStringList{QDir::toNativeSeparators(m_peer.contentPath() + "/f04.bin")});
        pane.openSelectedFileFolder();
        QCOMPARE(host.opened.last(), QDir::toNativeSeparators(m_peer.contentPath()));

        // Once the window shows another task, a click on a check box changes nothing.
        host.shownTask = nullptr;
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, checkPoint);
        QVERIFY(m_task.ignoredFiles.snapshot().isEmpty());
        QCOMPARE(m_peer.handle().file_priority(lt::file_index_t(2)), lt::default_priority);
        pane.openSelectedFile();
        QCOMPARE(host.opened.size(), 2);
    }

    // The user ticks a file on and off while the engine's task thread starts the torrent and
    // sets its file priorities from the skipped files: each side changes or reads the list
    // under the task's guard, and once the torrent runs a tick still reaches it.
    void togglingFilesWhileTheTorrentStarts()
    {
        QList<BtTestPeer::File> files;
        for (int i = 0; i < 6000; ++i)
            files.append({QStringLiteral("s%1.bin").arg(i, 4, 10, QLatin1Char('0')), 100});
        BtTestPeer source;
        QVERIFY(source.seed(m_dir.filePath(QStringLiteral("source")), QStringLiteral("starting"), files));

        ApUtilities::VorlaDocs::ApInitDoc doc;
        doc.dataFolder = m_dir.filePath(QStringLiteral("data"));
        doc.applicationFolder = m_dir.filePath(QStringLiteral("app"));
        doc.serverBaseUrl = QStringLiteral("http://127.0.0.1:9/");
        QVERIFY(QDir().mkpath(doc.dataFolder + QStringLiteral("/downloads")));
        {
            namespace N = ApKeys::Config::Network;
            ApSettings settings;
            settings.beginGroup(QLatin1String(N::Group));
            for (const char* flag : {N::UPnPFlag, N::NATPMPFlag, N::LSDFlag, N::DHTFlag})
                settings.setValue(QLatin1String(flag), 0);
        }
        ApVrlManager manager(nullptr, &doc, nullptr);
        manager.setListenAddress(QStringLiteral("127.0.0.1:0"));
        QVERIFY2(manager.loadSession(), qPrintable(manager.lastError()));

        DownloadTask record;
        record.type = BtEngine;
        record.taskKey = QStringLiteral("8202");
        record.savePath = QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("starting-save/starting")));
        record.btInputKind = BtTorrentFile;
        record.torrentInput = source.torrentFilePath();
        record.savedState = StateLoading;
        record.state = StateLoading;

        // The page is up before the task starts, showing the same torrent's files from the
        // seeding session, so that the first tick can come as soon as the torrent is added.
        PaneTestHost host;
        WiredPane wired(host);
        host.window.resize(1000, 800);
        host.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        host.form.bottom_stackedWidget->setCurrentWidget(host.form.taskinfo_bt_stackedPage);
        host.form.taskinfo_bt_tabWidget->setCurrentWidget(host.form.taskinfo_bt_general_tab);
        QTableWidget* table = host.form.taskinfo_bt_files_tableWidget;
        DownloadTask seeding;
        seeding.type = BtEngine;
        seeding.taskKey = record.taskKey;
        seeding.btHandle.set(source.handle());
        host.shownTask = &seeding;
        wired.pane.setTask(record.taskKey);
        wired.pane.setPage(0);
        wired.pane.showFiles(source.handle().status(lt::torrent_handle::query_pieces));
        QCOMPARE(table->rowCount(), 20);
        table->scrollToItem(table->item(1, 0));
        const QRect box = table->visualItemRect(table->item(1, 0));
        const QPoint checkPoint(box.left() + 10, box.center().y());

        QVERIFY(manager.createDownloadTask(record, true));
        ApVrlDownloadTaskThread* thread = manager.taskRegistry.value(record.savePath);
        QVERIFY(thread);
        const auto endTask = qScopeGuard([&] {
            thread->quit();
            thread->wait();
            manager.taskRegistry.take(record.savePath);
            delete thread;
        });
        DownloadTask& task = thread->task;
        host.shownTask = &task;
        QElapsedTimer waited;
        waited.start();
        // Polled without a pause: the start takes only milliseconds once the torrent is added.
        while (!task.btHandle.snapshot().is_valid() && waited.elapsed() < VorlaTest::scaledMs(30000))
            QThread::yieldCurrentThread();
        while (!task.btReady && waited.elapsed() < VorlaTest::atLeastUsualWait(60000)) {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, checkPoint);
            QCoreApplication::processEvents();
        }
        QVERIFY(task.btReady);

        // Started: one more tick sets the torrent and the row alike.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, checkPoint);
        const bool skipped = table->item(1, 0)->checkState() == Qt::Unchecked;
        QCOMPARE(table->item(1, 0)->text(), skipped ? QStringLiteral("Ignored") : QStringLiteral("Downloading"));
        const lt::torrent_handle handle = task.btHandle.snapshot();
        QTRY_COMPARE(handle.file_priority(lt::file_index_t(1)), skipped ? lt::dont_download : lt::default_priority);
    }

    void filesOfAFailedTorrent_data()
    {
        QTest::addColumn<int>("builtAt");   // the task's state as the page is built
        QTest::addColumn<int>("refreshAt"); // its state at the next refresh
        QTest::newRow("downloading") << int(StateDownloading) << int(StateDownloading);
        QTest::newRow("failed") << int(StateFailed) << int(StateFailed);
        QTest::newRow("failed while its page shows") << int(StateDownloading) << int(StateFailed);
    }

    // A torrent that has some of its files whole and the others not: as the page is built and
    // as it is refreshed, a whole file says "Completed", one not whole "Downloading" while its
    // task runs and "Failed" once the task failed.
    void filesOfAFailedTorrent()
    {
        QFETCH(int, builtAt);
        QFETCH(int, refreshAt);
        QTemporaryDir saveFolder;
        for (int i = 0; i < 10; ++i) {
            const QString name = QStringLiteral("/f%1.bin").arg(i, 2, 10, QLatin1Char('0'));
            QVERIFY(QDir().mkpath(saveFolder.filePath(QStringLiteral("many"))));
            QVERIFY(QFile::copy(m_peer.contentPath() + name, saveFolder.filePath(QStringLiteral("many")) + name));
        }
        lt::session session(lt::session_params(BtTestPeer::loopbackSettings()));
        lt::add_torrent_params params;
        params.ti = std::make_shared<lt::torrent_info>(*m_peer.handle().torrent_file());
        params.save_path = saveFolder.path().toStdString();
        params.flags &= ~(lt::torrent_flags::paused | lt::torrent_flags::auto_managed);
        const lt::torrent_handle handle = session.add_torrent(params);
        // Checked: what is on disk counts.
        QTRY_COMPARE_WITH_TIMEOUT(handle.status().state, lt::torrent_status::downloading, 30000);

        DownloadTask task;
        task.type = BtEngine;
        task.taskKey = QStringLiteral("8203");
        task.savePath = saveFolder.filePath(QStringLiteral("many"));
        task.btHandle.set(handle);
        task.state = builtAt;
        PaneTestHost host;
        host.shownTask = &task;
        WiredPane wired(host);
        ApPeersPane peers(host.form, host);
        ApBtPane pane(host.form, host, wired.pane, peers);
        host.form.bottom_stackedWidget->setCurrentWidget(host.form.taskinfo_bt_stackedPage);
        host.form.taskinfo_bt_tabWidget->setCurrentWidget(host.form.taskinfo_bt_general_tab);
        QTableWidget* table = host.form.taskinfo_bt_files_tableWidget;

        std::vector<std::int64_t> done;
        handle.file_progress(done);
        const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file();
        const auto checkRows = [&](int state) {
            QCOMPARE(table->rowCount(), 20);
            int whole = 0;
            for (int row = 0; row < table->rowCount(); ++row) {
                const qint64 size = info->files().file_size(lt::file_index_t(row));
                const bool isWhole = done[size_t(row)] == size;
                whole += isWhole ? 1 : 0;
                const QString expected = isWhole ? QStringLiteral("Completed")
                                         : state == StateFailed ? QStringLiteral("Failed")
                                                                : QStringLiteral("Downloading");
                QCOMPARE(table->item(row, 0)->text(), expected);
                QCOMPARE(table->item(row, 0)->toolTip(), expected);
            }
            // Both kinds are on the page.
            QVERIFY(whole > 0 && whole < table->rowCount());
        };
        ApBtTaskValues values;
        QVERIFY(host.taskCommands.readBtTask(task.taskKey, values));
        pane.show(values, RebuildDisplay);
        checkRows(builtAt);
        if (QTest::currentTestFailed())
            return;

        task.state = refreshAt;
        QVERIFY(host.taskCommands.readBtTask(task.taskKey, values));
        pane.show(values, UpdateDisplay);
        checkRows(refreshAt);
    }

    // A torrent removed behind the page's back (last: the seeder's torrent stays gone): the
    // check boxes, the priorities and the navigator leave the page and the record as they are.
    void torrentGoneLeavesThePage()
    {
        ShownFilesPage page;
        QVERIFY(page.show(m_task, m_peer.handle()));
        PaneTestHost& host = page.host;
        ApBtFilesPane& pane = page.wired.pane;
        Ui::MainWindow& form = host.form;
        QTableWidget* table = form.taskinfo_bt_files_tableWidget;
        QCOMPARE(table->rowCount(), 20);

        m_peer.session().remove_torrent(m_peer.handle());
        QTRY_VERIFY_WITH_TIMEOUT(!m_peer.handle().is_valid(), 30000);
        table->scrollToItem(table->item(1, 0));
        const QRect box = table->visualItemRect(table->item(1, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
        QVERIFY(m_task.ignoredFiles.snapshot().isEmpty());
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Completed"));
        table->setCurrentCell(1, 1);
        pane.changeSelectedFilePriority(1);
        QCOMPARE(table->item(1, 4)->text(), QStringLiteral("Normal"));
        form.taskinfo_bt_pagenav_next_toolButton->click();
        QCOMPARE(pane.page(), 0);
        QCOMPARE(table->rowCount(), 20);
    }

private:
    QTemporaryDir m_dir;
    BtTestPeer m_peer;
    DownloadTask m_task;
};

QTEST_MAIN(TestBtFilesPane)
#include "test_bt_files_pane.moc"
