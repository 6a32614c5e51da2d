// Link intake on the real window: the local socket as a later start uses it, the clipboard
// monitor, drops on both windows, the menu actions, the silent hand-offs, and the common
// tail's save check.
#include "support/app/vorla_app_fixture.h"

#include "core/ap_local_server_name.h"
#include "dialogs/newtask/ap_open_link_gui.h"
#include "dialogs/newtask/ap_torrent_gen_results_dialog.h"
#include "engine/ap_vrl_manager.h"
#include "support/bt_test_peer.h"
#include "support/find_child.h"
#include "support/http_test_server.h"
#include "support/main_window_test_access.h"
#include "support/testutil.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace ApGlobals::Ui;

namespace {

// Pads the number's hex digits with 'a', itself a hex digit, to 40 characters, so the result has
// the form of an info hash: 5 gives 39 a's and a 5, 20 gives 38 a's and 14. Numbers whose hex form
// is nothing but a's, such as 10 and 170, give the same hash, so do not use two of them in one
// test.
QString hashOf(int n)
{
    return QStringLiteral("%1").arg(n, 40, 16, QLatin1Char('a'));
}

// The display name carries the number, so a row can be traced back to its link: 7 is shown as m7.
QString magnetOf(int n)
{
    return QStringLiteral("magnet:?xt=urn:btih:%1&dn=m%2").arg(hashOf(n)).arg(n);
}

// One complete message as the window reads it from the socket. The closing brace ends it; the
// window keeps waiting until that arrives.
QByteArray message(const QString& link)
{
    return "{link-url=>[vrl]@" + link.toUtf8() + "}";
}

int rows(MainWindow& window)
{
    return VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->rowCount();
}

// A connection to the running window, as a later start makes it.
std::unique_ptr<QLocalSocket> connectToWindow()
{
    // Null when the connection is not made within the scaled three seconds, so callers test the
    // pointer before they use it.
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(ApUtilities::localServerName(QStringLiteral("vorla")));
    if (!socket->waitForConnected(VorlaTest::scaledMs(3000)))
        return nullptr;
    return socket;
}

// True once the bytes have left this socket's buffer. That says nothing about the window having
// read them, so callers wait for a row, a dialog, an answer or the close.
bool send(QLocalSocket& socket, const QByteArray& bytes)
{
    socket.write(bytes);
    return socket.waitForBytesWritten(VorlaTest::scaledMs(3000));
}

// A drop as the toolkit delivers it: the drag enters and moves over the widget, then drops.
bool dropOn(QWidget* target, QMimeData* data)
{
    // The events are sent synchronously: handlers have returned by the time this function does,
    // together with the dialogs they ran. Callers can therefore compare m_dialogs straight away.
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A widget that refuses the drag on entry never gets the drop from the toolkit, so the
    // sequence stops here too.
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// For a connection expected to stay open, the whole timeout passes before this returns false, so
// such callers give a short one.
bool closedByWindow(QLocalSocket& socket, int timeoutMs = 5000)
{
    return VorlaTest::waitUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }, timeoutMs);
}

} // namespace

// Each test gets its own window: init starts one and cleanup stops it and empties the task
// records, while the settings file, temporary folder, HTTP server and seeding peer last for the
// whole run. Tests hand a link to the window by one road or another, the onModal hook answers the
// dialogs that open and notes them in m_dialogs, and the test then compares that list, the table
// rows and the message boxes.
class TestLinkIntake : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        // The fixture is prepared before a setting is stored or a window started, since both work
        // on the environment it sets up.
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        QVERIFY(m_dir.isValid());
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/DownloadedTo"), m_dir.filePath("downloads"));
        QVERIFY(m_http.start());
        m_http.addFile(QStringLiteral("/file.zip"), 4096);
        // One file of 40000 bytes. The torrent's name, "seeded", is what dialogs and rows show for
        // it, and several tests compare against it.
        QVERIFY(m_peer.seed(m_dir.path(), QStringLiteral("seeded"), {{QString(), 40000}}));
        // Close every dialog the tests open, noting what it showed.
        m_fixture.onModal = [this](QWidget* modal) {
            // Modals of other classes fall through untouched, which is why the file chooser test
            // puts a handler of its own in front of this one.
            if (auto* dialog = qobject_cast<ApNewTaskDialog*>(modal)) {
                auto* pages = dialog->findChild<QStackedWidget*>(QStringLiteral("tasks_stackedWidget"));
                const QString page = pages->currentWidget()->objectName();
                // Stays empty for a page other than these two, so its entry ends at the bar.
                QString shown;
                if (page == QLatin1String("httpftptask_stackedPage"))
                    shown = dialog->findChild<QLineEdit*>(QStringLiteral("httpftptask_url_lineEdit"))->text();
                else if (page == QLatin1String("bttask_stackedPage"))
                    shown = dialog->findChild<QLabel*>(QStringLiteral("bttask_torrentname_label"))->text();
                // Noted before the step below runs, so a link handed over during this dialog is
                // listed after it.
                m_dialogs << page + QLatin1Char('|') + shown;
                if (m_duringDialog) {
                    // Taken out and cleared before the call, so the step runs for one dialog and
                    // cannot run again for one that opens while it is at work. A moved-from
                    // std::function has no specified content, hence the explicit null.
                    auto step = std::move(m_duringDialog);
                    m_duringDialog = nullptr;
                    step();
                }
                if (m_acceptDialog) {
                    // The button belongs to the page shown. A page other than the HTTP one is
                    // answered with the BitTorrent button, so a test that accepts dialogs must
                    // keep to these two pages.
                    const char* start = page == QLatin1String("httpftptask_stackedPage")
                                            ? "httpftptask_startdownload_pushButton"
                                            : "bttask_startdownload_pushButton";
                    QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(start)), Qt::LeftButton);
                } else {
                    dialog->close();
                }
            } else if (auto* link = qobject_cast<ApOpenLinkGui*>(modal)) {
                // A link dialog is closed even when m_acceptDialog is set; that flag concerns the
                // new-task dialog alone.
                m_dialogs << QStringLiteral("link|") + link->findChild<QLineEdit*>(QStringLiteral("link_lineEdit"))->text();
                link->close();
            }
        };
    }

    void init()
    {
        // The lists are cleared after the start, so dialogs or boxes shown while the window came
        // up do not count for the test.
        m_fixture.start({QStringLiteral("/bg")});
        m_dialogs.clear();
        m_fixture.clearMessages();
        m_acceptDialog = false;
    }

    void cleanup()
    {
        // The window goes first, so it is no longer working on the store when the records are
        // removed. The next start then finds no tasks to load. Private torrent copies in the data
        // folder are not touched here.
        m_fixture.stop();
        ApSettings settings;
        settings.remove(QStringLiteral("DownloadTasks"));
    }

    void socketMessages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("rowsAdded");
        QTest::addColumn<QStringList>("dialogs");
        // Whether the window closes the connection. It does so for a complete message even when
        // nothing comes of the link, and keeps an unfinished one open.
        QTest::addColumn<bool>("closed");
        // A magnet is added at once and without a dialog, after the blanks around it are trimmed.
        QTest::newRow("blanks around a magnet") << "{link-url=>[vrl]@  " + magnetOf(1).toUtf8() + " \n}" << 1
                                                << QStringList() << true;
        // Text before the opening brace, text after the closing one and an empty part before the
        // command are all passed over.
        QTest::newRow("leading separator") << "x{=>[vrl]@link-url=>[vrl]@" + magnetOf(2).toUtf8() + "}tail" << 1
                                           << QStringList() << true;
        // The command is matched by letter case, so this message is complete and closed but has no
        // effect.
        QTest::newRow("command in capitals") << "{LINK-URL=>[vrl]@" + magnetOf(3).toUtf8() + "}" << 0
                                             << QStringList() << true;
        // The dialog shows the trimmed URL. No row follows because the hook closes the dialog
        // instead of accepting it.
        QTest::newRow("web URL") << message(" http://127.0.0.1:1/a.zip ") << 0
                                 << QStringList{"httpftptask_stackedPage|http://127.0.0.1:1/a.zip"} << true;
        // Blanks at the ends are trimmed, but a line feed within the link makes the window drop
        // it.
        QTest::newRow("line feed inside") << message("http://127.0.0.1:1/a\n.zip") << 0 << QStringList() << true;
        QTest::newRow("19-character magnet") << message("magnet:?xt=urn:btih") << 0 << QStringList() << true;
        QTest::newRow("no closing brace") << "{link-url=>[vrl]@" + magnetOf(4).toUtf8() << 0 << QStringList() << false;
        // On this road a hash needs its magnet prefix, although admission itself takes a bare
        // 40-digit hash from a stored record.
        QTest::newRow("bare info hash") << message(hashOf(5)) << 0 << QStringList() << true;
    }

    void socketMessages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, rowsAdded);
        QFETCH(QStringList, dialogs);
        QFETCH(bool, closed);
        MainWindow& window = m_fixture.window();
        auto socket = connectToWindow();
        QVERIFY(socket);
        QVERIFY(send(*socket, bytes));
        // A close that should come gets up to 30 seconds; one that should not come is watched for
        // 500 milliseconds, and the false result then equals the expected value.
        QCOMPARE(closedByWindow(*socket, closed ? 30000 : 500), closed);
        QTRY_COMPARE(m_dialogs, dialogs);
        QTRY_COMPARE(rows(window), rowsAdded);
        // The count may be right for a moment and then grow. The pause and second comparison catch
        // a link that is handled twice.
        QTest::qWait(100);
        QCOMPARE(rows(window), rowsAdded);
        // Links dropped on this road are dropped silently: no row of the table expects a message
        // box.
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    void oversizeAndInterleavedConnections()
    {
        MainWindow& window = m_fixture.window();
        // A mebibyte is closed unread; the next connection works.
        auto big = connectToWindow();
        QVERIFY(big);
        // 1048576 filler bytes stand before a valid message, so a row would show that the window
        // had read through them. The write is not waited for, as the window may close before it
        // has taken all the bytes.
        big->write(QByteArray(1 << 20, 'a') + message(magnetOf(6)));
        QVERIFY(closedByWindow(*big));
        QTest::qWait(100);
        QCOMPARE(rows(window), 0);

        auto first = connectToWindow();
        auto second = connectToWindow();
        QVERIFY(first && second);
        // Half a message stays pending while the other connection delivers a whole one. Each
        // connection needs its own buffer, or the two texts would mix.
        QVERIFY(send(*first, "{link-url=>[vrl]@"));
        QVERIFY(send(*second, message(magnetOf(7))));
        QTRY_COMPARE(rows(window), 1);
        // Together with the first half this is exactly message(magnetOf(8)).
        QVERIFY(send(*first, magnetOf(8).toUtf8() + "}"));
        QTRY_COMPARE(rows(window), 2);
        QVERIFY(closedByWindow(*first) && closedByWindow(*second));
        QTest::qWait(200);
        QCOMPARE(rows(window), 2);
        // Rows follow the order in which messages were completed, not the order of connecting: m7
        // came over the second connection but was whole first.
        QCOMPARE(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->item(0, TaskNameColumn)->text(),
                 QStringLiteral("m7"));
        QCOMPARE(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->item(1, TaskNameColumn)->text(),
                 QStringLiteral("m8"));
    }

    void dialogInUse()
    {
        MainWindow& window = m_fixture.window();
        // Declared outside the step so that the connections outlive it and stay open while the
        // waiting links are dealt with.
        std::unique_ptr<QLocalSocket> link;
        std::unique_ptr<QLocalSocket> magnet;
        bool linkTaken = false;
        bool magnetTaken = false;
        // Stays -1 if the step returns early, which the comparison after the dialog then reports.
        int rowsDuringDialog = -1;
        // While a dialog is open, links handed over are kept and answered: a dialog's link is
        // taken once the dialog is free, a magnet at once.
        m_duringDialog = [&] {
            link = connectToWindow();
            magnet = connectToWindow();
            if (!link || !magnet)
                return;
            send(*link, message(QStringLiteral("ftp://127.0.0.1:1/handed.bin")));
            send(*magnet, message(magnetOf(20)));
            const auto answered = [](QLocalSocket& socket) {
                // The answer may already sit in the buffer, where waitForReadyRead would go on
                // waiting for further data, so bytesAvailable is asked first. The short 10 ms
                // waits let the condition be checked again and again.
                return VorlaTest::waitUntil(
                    [&] { return socket.bytesAvailable() > 0 || socket.waitForReadyRead(10); }, 5000)
                       && socket.readAll() == "{taken}";
            };
            linkTaken = answered(*link);
            magnetTaken = answered(*magnet);
            // On failure this returns from the step alone; the test function goes on and fails on
            // rowsDuringDialog.
            QTRY_COMPARE(rows(window), 1);
            rowsDuringDialog = rows(window);
            // Handed over directly instead of through the socket, it has to wait for the same
            // dialog, behind the link that came earlier.
            window.interSessionLoadLink(QStringLiteral("ftp://127.0.0.1:1/waited.bin"));
        };
        QGuiApplication::clipboard()->setText(QStringLiteral("  http://127.0.0.1:1/menu.zip "));
        QTest::qWait(50);
        m_dialogs.clear(); // the clipboard monitor's own dialog
        VorlaTest::child<QAction>(window, "actionHttp_Ftp")->trigger();
        QVERIFY(linkTaken && magnetTaken);
        QCOMPARE(rowsDuringDialog, 1);
        // The menu's dialog comes first, then the waiting links in the order they arrived. The
        // dialogs are closed unaccepted, so the one row is the magnet's.
        QTRY_COMPARE(m_dialogs, (QStringList{"httpftptask_stackedPage|http://127.0.0.1:1/menu.zip",
                                            "httpftptask_stackedPage|ftp://127.0.0.1:1/handed.bin",
                                            "httpftptask_stackedPage|ftp://127.0.0.1:1/waited.bin"}));
        QCOMPARE(rows(window), 1);
        QCOMPARE(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->item(0, TaskNameColumn)->text(),
                 QStringLiteral("m20"));
    }

    void clipboard_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("monitor");
        QTest::addColumn<QStringList>("dialogs");
        QTest::newRow("zip") << " http://127.0.0.1:1/f.zip\n" << true
                             << QStringList{"httpftptask_stackedPage|http://127.0.0.1:1/f.zip"};
        // The monitor compares the ending by letter case, unlike the schemes in some other tests
        // of this class.
        QTest::newRow("ZIP in capitals") << "http://127.0.0.1:1/f.ZIP" << true << QStringList();
        QTest::newRow("dot z") << "http://127.0.0.1:1/f.z" << true
                               << QStringList{"httpftptask_stackedPage|http://127.0.0.1:1/f.z"};
        // A copied magnet is offered in the link dialog; over the socket the same text would
        // become a row at once.
        QTest::newRow("magnet") << magnetOf(9) << true << QStringList{"link|" + magnetOf(9)};
        QTest::newRow("monitor off") << "http://127.0.0.1:1/g.zip" << false << QStringList();
    }

    void clipboard()
    {
        QFETCH(QString, text);
        QFETCH(bool, monitor);
        QFETCH(QStringList, dialogs);
        m_fixture.window().userDoc.monitorClipboard = monitor;
        QGuiApplication::clipboard()->setText(text);
        // An empty list matches immediately, so the rows that expect no dialog need this time for
        // an unwanted one to appear.
        QTest::qWait(200);
        QTRY_COMPARE(m_dialogs, dialogs);
        QCOMPARE(rows(m_fixture.window()), 0);
    }

    void menuActionsTakeTheClipboard()
    {
        MainWindow& window = m_fixture.window();
        // With the monitor off, the copies made here open nothing by themselves and the list holds
        // just what the actions opened.
        window.userDoc.monitorClipboard = false;
        QGuiApplication::clipboard()->setText(QStringLiteral(" http://127.0.0.1:1/a.zip "));
        // The clipboard holds the URL of a zip, which is neither a torrent URL nor a magnet: the
        // dialog opens all the same, with an empty field.
        VorlaTest::child<QAction>(window, "actionOpen_Torrent_Url")->trigger();
        VorlaTest::child<QAction>(window, "actionOpen_MagnetUri_InfoHash_quickmenu")->trigger();
        // The prefix is recognised in capitals and the trailing blank is trimmed; what follows the
        // prefix need not be a valid hash to be filled in.
        QGuiApplication::clipboard()->setText(QStringLiteral("MAGNET:?xt=x "));
        VorlaTest::child<QAction>(window, "actionOpen_MagnetUri_InfoHash")->trigger();
        // While busy nothing opens, from the actions or the clipboard monitor.
        VorlaTest::inside(window).busy = true;
        window.userDoc.monitorClipboard = true;
        VorlaTest::child<QAction>(window, "actionHttp_Ftp")->trigger();
        QGuiApplication::clipboard()->setText(QStringLiteral("http://127.0.0.1:1/busy.zip"));
        QTest::qWait(100);
        // Reset before the comparison, because a failing comparison leaves the function and the
        // window would be stopped while still marked busy.
        VorlaTest::inside(window).busy = false;
        QCOMPARE(m_dialogs, (QStringList{"link|", "link|", "link|MAGNET:?xt=x"}));
    }

    void dropsOpenOneDialogEach()
    {
        MainWindow& window = m_fixture.window();
        QStringList names;
        QList<QUrl> urls;
        for (int i = 0; i < 3; ++i) {
            BtTestPeer::File file;
            // Different sizes and names make three different torrents.
            file.size = 1000 + i;
            auto peer = std::make_unique<BtTestPeer>();
            const QString name = QStringLiteral("drop%1").arg(i);
            QVERIFY(peer->seed(m_dir.filePath("drops"), name, {file}));
            // The peer is destroyed at the end of each turn, but its torrent file has to stay on
            // disk, since the drop reads it after the loop.
            urls << QUrl::fromLocalFile(peer->torrentFilePath());
            names << "bttask_stackedPage|" + name;
        }
        QMimeData data;
        data.setUrls(urls);
        QVERIFY(dropOn(&window, &data));
        // One dialog after another in the order of the URLs, all of them finished before dropOn
        // returned.
        QCOMPARE(m_dialogs, names);

        // The floating window hands its drops to the main window.
        m_dialogs.clear();
        QMimeData one;
        one.setUrls({urls.first()});
        QVERIFY(dropOn(&m_fixture.floatingWindow(), &one));
        QCOMPARE(m_dialogs, names.mid(0, 1));

        // A dropped web URL is a link, not a local path.
        m_dialogs.clear();
        QMimeData web;
        web.setUrls({QUrl(QStringLiteral("http://127.0.0.1:1/a.torrent"))});
        QVERIFY(dropOn(&window, &web));
        // The .torrent ending leads to the link dialog and not to the HTTP page.
        QCOMPARE(m_dialogs, QStringList{QStringLiteral("link|http://127.0.0.1:1/a.torrent")});
    }

    // A drop, as a URL or as plain text, takes the road the same text takes when it is handed
    // over at start-up, by a file-open event or by a later start.
    void dropsFollowTheLinkRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("asUrl");
        // Whether a dialog or a row comes of it. Which one is not listed here: the test compares
        // the drop with the hand-over instead.
        QTest::addColumn<bool>("acts");
        QTest::newRow("web file as text") << "http://127.0.0.1:1/a.zip" << false << true;
        QTest::newRow("web file as URL") << "http://127.0.0.1:1/b.zip" << true << true;
        QTest::newRow("torrent URL as text") << "HTTP://127.0.0.1:1/c.TORRENT" << false << true;
        QTest::newRow("magnet as text") << magnetOf(30) << false << true;
        QTest::newRow("magnet as URL") << magnetOf(31) << true << true;
        // The data function runs after initTestCase, so the peer has already written its torrent
        // file.
        QTest::newRow("torrent file as text") << m_peer.torrentFilePath() << false << true;
        QTest::newRow("torrent file as URL") << m_peer.torrentFilePath() << true << true;
        QTest::newRow("missing file") << m_dir.filePath("missing.torrent") << true << false;
        QTest::newRow("plain words") << "not a link" << false << false;
        QTest::newRow("line feed inside") << "http://127.0.0.1:1/a\n.zip" << false << false;
    }

    void dropsFollowTheLinkRules()
    {
        QFETCH(QString, text);
        QFETCH(bool, asUrl);
        QFETCH(bool, acts);
        QMimeData data;
        // An absolute path has to become a file URL, while links are parsed as they stand. Text is
        // wrapped in a blank and a line feed, so the plain drops also show that the ends are
        // trimmed.
        if (asUrl)
            data.setUrls({QFileInfo(text).isAbsolute() ? QUrl::fromLocalFile(text) : QUrl(text)});
        else
            data.setText(QStringLiteral(" ") + text + QStringLiteral("\n"));
        // The drop is accepted for every row of the table, also where nothing comes of it; the
        // difference shows only in the dialogs and rows.
        QVERIFY(dropOn(&m_fixture.window(), &data));
        // Copied now, because init clears m_dialogs before the second round.
        const QStringList dropped = m_dialogs;
        const int droppedRows = rows(m_fixture.window());
        QCOMPARE(!dropped.isEmpty() || droppedRows > 0, acts);

        // The same text handed over, on a fresh window and store.
        cleanup();
        init();
        m_fixture.window().interSessionLoadLink(text);
        QCOMPARE(m_dialogs, dropped);
        QCOMPARE(rows(m_fixture.window()), droppedRows);
    }

    void torrentFileActionOpensEachChosenFile()
    {
        MainWindow& window = m_fixture.window();
        const QString folder = m_dir.filePath(QStringLiteral("chosen"));
        std::vector<std::unique_ptr<BtTestPeer>> peers;
        // Not in alphabetical order, so the expected list shows that the files open in the order
        // they were chosen.
        for (const char* name : {"second", "first"}) {
            peers.push_back(std::make_unique<BtTestPeer>());
            QVERIFY(peers.back()->seed(folder, QString::fromLatin1(name), {{QString(), 2000}}));
        }
        // The file chooser is answered by typing both names, as a user picks them.
        bool cancel = false;
        // A copy of the shared hook, called for the new-task dialogs that follow the chooser and
        // put back at the end. The handler below refers to local variables, so it must not outlive
        // this function.
        const auto previous = m_fixture.onModal;
        m_fixture.onModal = [&](QWidget* modal) {
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            if (!chooser) {
                previous(modal);
                return;
            }
            QCOMPARE(chooser->windowTitle(), QStringLiteral("Open Torrent file"));
            if (cancel) {
                chooser->reject();
                return;
            }
            // The typed names carry no folder, so the chooser has to stand in the right one before
            // they are entered.
            chooser->setDirectory(folder);
            auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // Qt's own file dialog takes several files as quoted names in its name field;
            // "fileNameEdit" is that field's object name inside the dialog.
            name->setText(QStringLiteral("\"second.torrent\" \"first.torrent\""));
            QTest::keyClick(name, Qt::Key_Return);
        };
        VorlaTest::child<QAction>(window, "actionOpen_Torrent_File_menu")->trigger();
        QCOMPARE(m_dialogs, (QStringList{"bttask_stackedPage|second", "bttask_stackedPage|first"}));
        m_dialogs.clear();
        // The handler holds this flag by reference, so the next chooser is rejected, and no dialog
        // may follow.
        cancel = true;
        VorlaTest::child<QAction>(window, "actionOpen_Torrent_File")->trigger();
        QCOMPARE(m_dialogs, QStringList());
        m_fixture.onModal = previous;
    }

    void acceptedDialogIsSavedAndQueued()
    {
        MainWindow& window = m_fixture.window();
        m_acceptDialog = true;
        window.interSessionLoadLink(m_peer.torrentFilePath());
        QCOMPARE(rows(window), 1);
        // The type cell carries the task's key, which is also the name of its group under
        // DownloadTasks.
        const QString key = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")
                                ->item(0, TypeColumn)
                                ->data(Qt::UserRole)
                                .toString();
        // The store on disk holds the record as soon as the intake returns.
        QTemporaryDir copyDir;
        // QSettings objects on one file share their unsaved values within a process. Reading a
        // copy under another name shows what has really reached the disk.
        const QString copy = copyDir.filePath("copy.conf");
        QVERIFY(QFile::copy(VorlaTest::settingsFilePath(), copy));
        QSettings stored(copy, QSettings::IniFormat);
        // A missing value reads as 0 too, so it is the creation time checked next that proves the
        // record is there.
        QCOMPARE(stored.value("DownloadTasks/" + key + "/TaskType").toInt(), 0);
        QVERIFY(!stored.value("DownloadTasks/" + key + "/CreationTime").toString().isEmpty());
        QCOMPARE(
            stored.value("DownloadTasks/" + key + "/CreationTime").toString(),
            VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->item(0, CreationTimeColumn)->text());
        // The supervisor takes it over.
        const QString savePath = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")
                                     ->item(0, TaskNameColumn)
                                     ->data(Qt::UserRole)
                                     .toString();
        // The registry is keyed by the save path, which the name cell carries. The engine takes
        // the task over some time after the row appears, hence the wait.
        QTRY_VERIFY_WITH_TIMEOUT(window.manager->taskRegistry.contains(savePath), 15000);

        // The same torrent again is refused and its new record removed; the first stays.
        window.interSessionLoadLink(m_peer.torrentFilePath());
        QCOMPARE(rows(window), 1);
        QVERIFY(!m_fixture.messages().isEmpty());
        ApSettings settings;
        settings.beginGroup("DownloadTasks");
        // Exactly one group is left: the refused attempt had a record of its own, and that one is
        // gone.
        QCOMPARE(settings.childGroups(), QStringList{key});
    }

    // A refused task is gone from the disk, record and private copy, by the time its box is up:
    // the box holds nothing, and a quit or a kill meanwhile leaves only the task that was
    // there first, for the next start too. On every road into admission, and for the other
    // kind of refusal.
    void refusedTaskIsGoneBeforeItsBox_data()
    {
        // Picks the branch by which the second task is handed over once the first is in place.
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("message");
        const QString sameTorrent = QStringLiteral("The same Torrent already exists. Please choose another one.");
        QTest::newRow("the same torrent file through the dialog") << "dialog" << sameTorrent;
        QTest::newRow("the same torrent as a magnet") << "magnet" << sameTorrent;
        QTest::newRow("the same torrent seeded from the generator") << "generator" << sameTorrent;
        QTest::newRow("another torrent's magnet onto its path")
            << "path" << QStringLiteral("A task with the same path already exists. This task cannot be added.");
    }

    void refusedTaskIsGoneBeforeItsBox()
    {
        QFETCH(QString, road);
        QFETCH(QString, message);
        MainWindow& window = m_fixture.window();
        // Earlier tests' copies, of records long gone.
        const QString copies = VorlaTest::inside(window).initDoc.dataFolder + QStringLiteral("/downloads");
        // The cleanup between tests removes records but not these files, and the listings below
        // expect the copy of a single task.
        QDir(copies).removeRecursively();
        m_acceptDialog = true;
        window.interSessionLoadLink(m_peer.torrentFilePath());
        QCOMPARE(rows(window), 1);
        QTableWidget* table = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
        const QString key = table->item(0, TypeColumn)->data(Qt::UserRole).toString();
        QCOMPARE(QDir(copies).entryList({"*.vrlbt"}, QDir::Files), QStringList{key + ".vrlbt"});

        // What a quit or a kill would leave while the box is up.
        QStringList keysOnDisk;
        QStringList copiesOnDisk;
        // Runs as the box is shown and records the state of the disk at that moment. Checking
        // after the hand-over had returned would not tell whether the removal came before the box
        // or after it.
        m_fixture.onMessage = [&](const QString&) {
            QTemporaryDir copyDir;
            const QString copy = copyDir.filePath(QStringLiteral("copy.conf"));
            QFile::copy(VorlaTest::settingsFilePath(), copy);
            QSettings stored(copy, QSettings::IniFormat);
            stored.beginGroup(QStringLiteral("DownloadTasks"));
            keysOnDisk = stored.childGroups();
            copiesOnDisk = QDir(copies).entryList({"*.vrlbt"}, QDir::Files);
        };
        // Four roads to one refusal each: the file through the accepted dialog, its info hash as a
        // magnet, the generator's signal with seeding on, and a magnet with a different hash.
        if (road == QLatin1String("dialog")) {
            window.interSessionLoadLink(m_peer.torrentFilePath());
        } else if (road == QLatin1String("magnet")) {
            window.interSessionLoadLink(QStringLiteral("magnet:?xt=urn:btih:") + m_peer.infoHashHex());
        } else if (road == QLatin1String("generator")) {
            emit VorlaTest::inside(window).newTaskDialog().torrentGenResultsDialog()->finishGeneratingTorrent(
                true, m_peer.torrentFilePath(), 0);
        } else {
            // Only the display name is taken from the existing task, so dn=m20 becomes dn=seeded:
            // the hash differs, the save path is the same, and the refusal is about the path.
            const QString name = table->item(0, TaskNameColumn)->text();
            window.interSessionLoadLink(magnetOf(20).replace(QStringLiteral("dn=m20"), QStringLiteral("dn=") + name));
        }
        // The handler refers to local variables and must not be called by the second start; the
        // snapshot should also stay that of the refusal.
        m_fixture.onMessage = nullptr;
        QCOMPARE(m_fixture.messages(), QStringList{message});
        QCOMPARE(keysOnDisk, QStringList{key});
        QCOMPARE(copiesOnDisk, QStringList{key + ".vrlbt"});
        QCOMPARE(rows(window), 1);

        m_fixture.clearMessages();
        // Stopped and started by hand, since cleanup would empty the records this start has to
        // read. A leftover of the refused task would show as a message, a second row or a second
        // copy.
        m_fixture.stop();
        m_fixture.start({QStringLiteral("/bg")});
        QCOMPARE(m_fixture.messages(), QStringList());
        QCOMPARE(rows(m_fixture.window()), 1);
        QCOMPARE(VorlaTest::child<QTableWidget>(m_fixture.window(), "maindownloads_tableWidget")
                     ->item(0, TypeColumn)
                     ->data(Qt::UserRole)
                     .toString(),
                 key);
        QCOMPARE(QDir(copies).entryList({"*.vrlbt"}, QDir::Files), QStringList{key + ".vrlbt"});
    }

    void silentHandOffs()
    {
        MainWindow& window = m_fixture.window();
        window.downloadHttpFtpTaskSilent(m_http.url("/file.zip"), QString(), ApGlobals::Vrl::ConvertNone);
        QCOMPARE(rows(window), 1);
        const QString key = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")
                                ->item(0, TypeColumn)
                                ->data(Qt::UserRole)
                                .toString();
        // A refused set-up after it leaves that task intact.
        window.downloadHttpFtpTaskSilent(QString(), QString(), ApGlobals::Vrl::ConvertNone);
        // An empty URL is refused with one box.
        QCOMPARE(m_fixture.messages().size(), 1);
        QCOMPARE(rows(window), 1);
        QVERIFY(VorlaAppFixture::storedValue("DownloadTasks/" + key + "/TaskType").isValid());
        // A line break inside the URL drops it without a box, so the count of messages stays at
        // one.
        window.downloadHttpFtpTaskSilent(QStringLiteral("http://127.0.0.1:1/a\r\nb"), QString(),
                                         ApGlobals::Vrl::ConvertNone);
        QCOMPARE(m_fixture.messages().size(), 1);

        // A web page's https torrent goes to the magnet set-up, which refuses it silently.
        window.downloadBtTaskSilent(QStringLiteral("https://127.0.0.1:1/a.torrent"));
        window.downloadBtTaskSilent(magnetOf(10));
        // The HTTP task and the magnet; the https torrent has added nothing.
        QCOMPARE(rows(window), 2);
        QCOMPARE(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->item(1, TypeColumn)->text(),
                 QStringLiteral("BT"));

        // The generator's result: only a seeding one becomes a task.
        ApTorrentGenResultsDialog* results = VorlaTest::inside(window).newTaskDialog().torrentGenResultsDialog();
        // The first argument says whether to seed. With false the torrent file is left as a file
        // and no row appears.
        emit results->finishGeneratingTorrent(false, m_peer.torrentFilePath(), 0);
        QCOMPARE(rows(window), 2);
        // The last argument ends up in the new task's record as SuperSeedingFlag, which is read
        // back below.
        emit results->finishGeneratingTorrent(true, m_peer.torrentFilePath(), 1);
        QCOMPARE(rows(window), 3);
        QCOMPARE(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->item(2, TaskNameColumn)->text(),
                 QStringLiteral("seeded"));
        const QString seedKey = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")
                                    ->item(2, TypeColumn)
                                    ->data(Qt::UserRole)
                                    .toString();
        QTRY_COMPARE(VorlaAppFixture::storedValue("DownloadTasks/" + seedKey + "/SuperSeedingFlag").toInt(), 1);
    }

    void unsavableTaskIsNotStarted()
    {
        MainWindow& window = m_fixture.window();
        const QString file = VorlaTest::settingsFilePath();
        QVERIFY(QFile::rename(file, file + ".saved"));
        // With a folder standing at the settings file's path, the store cannot be written there,
        // whatever the permissions are.
        QVERIFY(QDir().mkdir(file));
        window.downloadHttpFtpTaskSilent(m_http.url("/file.zip"), QString(), ApGlobals::Vrl::ConvertNone);
        QCOMPARE(m_fixture.messages(), QStringList{QStringLiteral(
                                           "The task could not be saved. Please check that the settings folder is writable.")});
        QCOMPARE(rows(window), 0);
        // The hand-over to the engine comes later than the row, so an empty registry means
        // something only after a pause.
        QTest::qWait(300);
        QVERIFY(window.manager->taskRegistry.keys().isEmpty());
        // The real file is put back before cleanup removes records from it and before later tests
        // read it.
        QVERIFY(QDir(file).removeRecursively());
        QVERIFY(QFile::rename(file + ".saved", file));
    }

private:
    VorlaAppFixture m_fixture;
    // Declared before the server and the peer, so it is destroyed after them: the peer has stopped
    // by the time the folder with its files is deleted.
    QTemporaryDir m_dir;
    VorlaTest::HttpTestServer m_http;
    BtTestPeer m_peer;
    // One entry for each dialog in the order they opened: the page's object name, or "link" for
    // the link dialog, then a bar and the text it showed.
    QStringList m_dialogs;
    // Runs once, inside the next new-task dialog, before that dialog is accepted or closed.
    std::function<void()> m_duringDialog;
    // False closes new-task dialogs, true presses their start button; init sets it back to false
    // for each test.
    bool m_acceptDialog = false;
};

VORLA_APP_TEST_MAIN(TestLinkIntake)
#include "test_link_intake.moc"
