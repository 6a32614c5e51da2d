// The built vorla program on an X display of its own, without a window manager or a tray:
// the display going away while a torrent loads (the program saves as a termination signal
// makes it save, then ends), closing the window, a later start bringing it back, and a
// refused task that does not come back when the program ends under the box that refused it.
#include "support/app/vorla_app_fixture.h"

#include "core/ap_local_server_name.h"
#include "core/ap_vorla_docs.h"
#include "support/bt_test_peer.h"
#include "support/testutil.h"

#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <libtorrent/add_torrent_params.hpp>
#include <libtorrent/read_resume_data.hpp>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

namespace {

QString vorlaPath()
{
    return QStringLiteral(VORLA_PROGRAM_DIR "/vorla");
}

QString dataFolder()
{
    ApUtilities::VorlaDocs::ApInitDoc doc;
    ApUtilities::VorlaDocs::loadInitDoc(doc);
    return doc.dataFolder;
}

QSettings* storeNow()
{
    return new QSettings(VorlaTest::settingsFilePath(), QSettings::IniFormat);
}

bool listening()
{
    QLocalSocket socket;
    socket.connectToServer(ApUtilities::localServerName(QStringLiteral("vorla"), vorlaPath()));
    const bool ok = socket.waitForConnected(200);
    socket.abort();
    return ok;
}

void end(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(VorlaTest::scaledMs(10000));
}

// Xvfb on a display number it picks itself; empty when it did not start.
QString startDisplay(QProcess& xvfb)
{
    xvfb.setProcessChannelMode(QProcess::SeparateChannels);
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                        QStringLiteral("1280x1024x24")});
    if (!xvfb.waitForStarted(VorlaTest::scaledMs(10000)))
        return QString();
    QByteArray number;
    VorlaTest::waitUntil(
        [&] {
            number += xvfb.readAllStandardOutput();
            return number.contains('\n') || xvfb.state() == QProcess::NotRunning;
        },
        30000);
    number = number.trimmed();
    return number.isEmpty() ? QString() : QStringLiteral(":") + QString::fromLatin1(number);
}

QProcessEnvironment onDisplay(const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

// A client of the display that looks at the program's window as a window manager would.
class DisplayClient
{
public:
    explicit DisplayClient(const QString& display)
        : m_connection(xcb_connect(display.toLatin1().constData(), &m_screenNumber))
    {
        const xcb_setup_t* setup = xcb_get_setup(m_connection);
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
        for (int i = 0; i < m_screenNumber; ++i)
            xcb_screen_next(&screens);
        m_root = screens.data->root;
    }
    ~DisplayClient() { xcb_disconnect(m_connection); }
    bool usable() const { return !xcb_connection_has_error(m_connection); }

    // The root's children from the bottom of the stack to its top.
    QVector<xcb_window_t> stack() const
    {
        QVector<xcb_window_t> windows;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
        if (!tree)
            return windows;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
            windows << children[i];
        std::free(tree);
        return windows;
    }

    QByteArray name(xcb_window_t window) const
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr);
        if (!reply)
            return QByteArray();
        const QByteArray text(static_cast<const char*>(xcb_get_property_value(reply)),
                              xcb_get_property_value_length(reply));
        std::free(reply);
        return text;
    }

    // The mapped top-level window whose title starts with prefix; 0 when there is none.
    xcb_window_t find(const QByteArray& prefix) const
    {
        for (xcb_window_t window : stack()) {
            if (name(window).startsWith(prefix))
                return window;
        }
        return 0;
    }

    // The window that `window` stands over (WM_TRANSIENT_FOR); 0 when none.
    xcb_window_t transientFor(xcb_window_t window) const
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr);
        xcb_window_t over = 0;
        if (reply && xcb_get_property_value_length(reply) >= 4)
            over = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        std::free(reply);
        return over;
    }

    // A box of the program on the screen: a viewable window that stands over another of its
    // windows, shown or not (the main window before it first shows); 0 when there is none.
    xcb_window_t shownBox() const
    {
        for (xcb_window_t window : stack()) {
            if (viewable(window) && transientFor(window) != 0)
                return window;
        }
        return 0;
    }

    bool viewable(xcb_window_t window) const
    {
        xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
        const bool result = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return result;
    }

    xcb_window_t focus() const
    {
        xcb_get_input_focus_reply_t* reply =
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
        const xcb_window_t window = reply ? reply->focus : 0;
        std::free(reply);
        return window;
    }

    // What the close button of a window manager sends.
    void askToClose(xcb_window_t window)
    {
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("WM_PROTOCOLS");
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
    }

    // The state the window asks a window manager for (WM_HINTS): 3 iconic, 1 normal.
    quint32 askedState(xcb_window_t window) const
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9), nullptr);
        quint32 state = 0;
        if (reply && xcb_get_property_value_length(reply) >= 12) {
            const auto* hints = static_cast<const quint32*>(xcb_get_property_value(reply));
            if (hints[0] & 2u) // the state field is set
                state = hints[2];
        }
        std::free(reply);
        return state;
    }

    // A window of another program over everything, holding the focus.
    xcb_window_t coverWithAWindow()
    {
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, 0, 0, 1280, 1024, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_map_window(m_connection, window);
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
        return window;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, quint16(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    int m_screenNumber = 0;
    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
};

} // namespace

class TestVorlaOnADisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        QVERIFY(m_dir.isValid());
        m_downloads = m_dir.filePath(QStringLiteral("downloads"));
        QVERIFY(QDir().mkpath(m_downloads));
        VorlaAppFixture::storeQuietWindowSettings(m_downloads);
    }

    void displayGoingAwaySavesAndEnds()
    {
        BtTestPeer peer;
        const qint64 size = 8 * 1024 * 1024;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seeder")), QStringLiteral("Loading.bin"), {{QString(), size}},
                          65536));
        QVERIFY(peer.waitUntilSeeding(20000));
        // Slow enough that the task still loads when the display goes.
        peer.handle().set_upload_limit(100000);
        {
            ApSettings settings;
            settings.remove(QStringLiteral("UI"));
            settings.remove(QStringLiteral("Language"));
        }

        QProcess xvfb;
        const QString display = startDisplay(xvfb);
        QVERIFY2(!display.isEmpty(), "Xvfb did not start");

        QProcess vorla;
        vorla.setProcessEnvironment(onDisplay(display));
        vorla.setProcessChannelMode(QProcess::SeparateChannels);
        vorla.start(vorlaPath(), {peer.magnetUri(true)});
        QVERIFY(vorla.waitForStarted(VorlaTest::scaledMs(10000)));
        QVERIFY(VorlaTest::waitUntil(listening, 60000));

        // The record is stored and the metadata is in: the task loads its file.
        QString key;
        const QString partial = m_downloads + QStringLiteral("/Loading.bin");
        QVERIFY(VorlaTest::waitUntil(
            [&] {
                std::unique_ptr<QSettings> store(storeNow());
                store->beginGroup(QStringLiteral("DownloadTasks"));
                const QStringList keys = store->childGroups();
                key = keys.value(0);
                return keys.size() == 1 && store->value(key + QStringLiteral("/TaskType")).toInt() == 0
                       && QFileInfo(partial).exists();
            },
            60000));
        const QString resume = dataFolder() + QStringLiteral("/downloads/") + key + QStringLiteral(".vrlbtr");
        QFile::remove(resume);

        xvfb.kill();
        QVERIFY(xvfb.waitForFinished(VorlaTest::scaledMs(10000)));
        QVERIFY(VorlaTest::waitUntil([&] { return vorla.state() == QProcess::NotRunning; }, 60000));
        const QByteArray errors = vorla.readAllStandardError();
        QVERIFY2(vorla.exitStatus() == QProcess::NormalExit && vorla.exitCode() == 1,
                 qPrintable(QStringLiteral("status %1, code %2: %3")
                                .arg(int(vorla.exitStatus()))
                                .arg(vorla.exitCode())
                                .arg(QString::fromLocal8Bit(errors))));
        QVERIFY2(errors.contains("X11 connection broke"), errors.constData());

        std::unique_ptr<QSettings> store(storeNow());
        for (const char* name : {"Language", "UI/MainWindowGeometry", "UI/MainSplitterSizes"})
            QVERIFY2(store->contains(QLatin1String(name)), name);
        QCOMPARE(store->value(QStringLiteral("DownloadTasks/") + key + QStringLiteral("/TorrentName")).toString(),
                 QStringLiteral("Loading.bin"));
        QFile file(resume);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(resume));
        const QByteArray bytes = file.readAll();
        lt::error_code ec;
        const lt::add_torrent_params resumed =
            lt::read_resume_data(lt::span<const char>(bytes.constData(), bytes.size()), ec);
        QVERIFY2(!ec, ec.message().c_str());
        QCOMPARE(QByteArray(resumed.info_hashes.v1.data(), 20), QByteArray(peer.infoHash().data(), 20));
        // Gave up its lock and socket: the next start is the first one again.
        QVERIFY(!listening());
        QVERIFY(!QFile::exists(dataFolder() + QStringLiteral("/vorla.lock")));
        end(vorla);
    }

    // With no tray to come back from, closing the window leaves it on the screen (minimised
    // where a window manager runs); a later start without arguments brings it to the front.
    void closedWithoutTrayThenRaised()
    {
        QProcess xvfb;
        const QString display = startDisplay(xvfb);
        QVERIFY2(!display.isEmpty(), "Xvfb did not start");
        DisplayClient client(display);
        QVERIFY(client.usable());

        QProcess vorla;
        vorla.setProcessEnvironment(onDisplay(display));
        vorla.setProcessChannelMode(QProcess::ForwardedChannels);
        vorla.start(vorlaPath(), QStringList());
        QVERIFY(vorla.waitForStarted(VorlaTest::scaledMs(10000)));
        QVERIFY(VorlaTest::waitUntil(listening, 60000));
        xcb_window_t window = 0;
        QVERIFY(VorlaTest::waitUntil([&] { return (window = client.find("Vorla ")) != 0 && client.viewable(window); },
                                     60000));

        client.askToClose(window);
        QVERIFY(VorlaTest::waitUntil([&] { return client.askedState(window) == 3; }, 30000));
        QCOMPARE(vorla.state(), QProcess::Running);
        QVERIFY(client.viewable(window)); // not hidden: nothing could bring it back

        const xcb_window_t cover = client.coverWithAWindow();
        QVERIFY(VorlaTest::waitUntil([&] { return client.focus() == cover && client.stack().last() == cover; }, 30000));

        QProcess later;
        later.setProcessEnvironment(onDisplay(display));
        later.start(vorlaPath(), QStringList());
        QVERIFY(later.waitForFinished(VorlaTest::scaledMs(60000)));
        QCOMPARE(later.exitCode(), 0);
        QVERIFY(later.readAllStandardOutput().contains("Vorla is already running"));
        // On top and no longer minimised. (Without a window manager the input focus goes
        // by X timestamps the program may not have yet, so it is not looked at.)
        const bool raised = VorlaTest::waitUntil(
            [&] { return client.stack().last() == window && client.askedState(window) == 1; }, 30000);
        QVERIFY2(raised, qPrintable(QStringLiteral("window %1, top %2, state %3")
                                        .arg(window, 0, 16)
                                        .arg(client.stack().last(), 0, 16)
                                        .arg(client.askedState(window))));
        QVERIFY(client.viewable(window));
        QCOMPARE(vorla.state(), QProcess::Running);

        ::kill(pid_t(vorla.processId()), SIGTERM);
        QVERIFY(vorla.waitForFinished(VorlaTest::scaledMs(60000)));
        end(vorla);
        xvfb.kill();
        xvfb.waitForFinished(VorlaTest::scaledMs(10000));
    }

    // A task refused with a box that says why is gone from the disk, record and private copy,
    // while the box is up: the program ended under it comes back at its next start with the
    // task that was there first, as it was, and no box. Refused as a later start hands a link
    // over, and as the program starts (its box then holds the start, on an empty screen);
    // ended by a termination signal (as Exit ends it), a kill or the display going away.
    void refusedTaskDoesNotComeBack_data()
    {
        QTest::addColumn<QString>("road");   // "torrent", "path" (a magnet each), "start" or "url"
        QTest::addColumn<QString>("ending"); // "quit", "kill" or "display"
        QTest::newRow("the same torrent's magnet, quit under its box") << "torrent" << "quit";
        QTest::newRow("the same torrent's magnet, killed under its box") << "torrent" << "kill";
        QTest::newRow("another torrent's magnet onto its path, quit under its box") << "path" << "quit";
        QTest::newRow("a saved second record of it, killed under its box at the start") << "start" << "kill";
        QTest::newRow("a saved second record of it, the display gone under its box at the start")
            << "start" << "display";
        QTest::newRow("a saved download of an incorrect URL, killed under its box at the start") << "url" << "kill";
    }

    void refusedTaskDoesNotComeBack()
    {
        QFETCH(QString, road);
        QFETCH(QString, ending);
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed-") + QTest::currentDataTag()), QStringLiteral("Held"),
                          {{QString(), 40000}}));
        const QString copies = dataFolder() + QStringLiteral("/downloads");
        const auto storedKeys = [] {
            std::unique_ptr<QSettings> store(storeNow());
            store->beginGroup(QStringLiteral("DownloadTasks"));
            return store->childGroups();
        };
        const auto storedCopies = [&] { return QDir(copies).entryList({QStringLiteral("*.vrlbt")}, QDir::Files); };
        // The task that was there first: a paused torrent with its private copy. At the start
        // a second record of the same torrent comes after it, with a copy of its own.
        const QString first = QStringLiteral("1700000401");
        const auto writeTorrentTask = [&](const QString& key, const QString& folder) {
            const QString copy = copies + QLatin1Char('/') + key + QStringLiteral(".vrlbt");
            QFile file(copy);
            QVERIFY(QDir().mkpath(copies) && file.open(QIODevice::WriteOnly));
            file.write(peer.torrentBytes());
            ApSettings settings;
            settings.beginGroup(QStringLiteral("DownloadTasks/") + key);
            settings.setValue(QStringLiteral("TaskType"), 0);
            settings.setValue(QStringLiteral("TorrentInput"), copy);
            settings.setValue(QStringLiteral("SavePathName"), m_downloads + folder + QStringLiteral("Held"));
            settings.setValue(QStringLiteral("TorrentName"), QStringLiteral("Held"));
            settings.setValue(QStringLiteral("State"), 3);
            settings.setValue(QStringLiteral("Size"), 40000);
        };
        {
            ApSettings settings;
            settings.remove(QStringLiteral("DownloadTasks"));
        }
        QDir(copies).removeRecursively();
        writeTorrentTask(first, QStringLiteral("/"));
        if (road == QLatin1String("start")) {
            writeTorrentTask(QStringLiteral("1700000402"), QStringLiteral("/second/"));
        } else if (road == QLatin1String("url")) {
            ApSettings settings;
            settings.beginGroup(QStringLiteral("DownloadTasks/1700000402"));
            settings.setValue(QStringLiteral("TaskType"), 3);
            settings.setValue(QStringLiteral("URL"), QStringLiteral("gopher://127.0.0.1/a.bin"));
            settings.setValue(QStringLiteral("SavePathName"), m_downloads + QStringLiteral("/a.bin"));
        }
        const bool atStart = road == QLatin1String("start") || road == QLatin1String("url");

        QProcess xvfb;
        QString display = startDisplay(xvfb);
        QVERIFY2(!display.isEmpty(), "Xvfb did not start");
        auto client = std::make_unique<DisplayClient>(display);
        QVERIFY(client->usable());
        const auto mainWindowShown = [&] {
            const xcb_window_t window = client->find("Vorla ");
            return window != 0 && client->viewable(window);
        };
        QProcess vorla;
        vorla.setProcessEnvironment(onDisplay(display));
        vorla.setProcessChannelMode(QProcess::ForwardedChannels);
        vorla.start(vorlaPath(), QStringList());
        QVERIFY(vorla.waitForStarted(VorlaTest::scaledMs(10000)));
        if (!atStart) {
            QVERIFY(VorlaTest::waitUntil([&] { return listening() && mainWindowShown(); }, 60000));
            const QString hash = road == QLatin1String("torrent") ? peer.infoHashHex() : QString(40, QLatin1Char('b'));
            QProcess later;
            later.setProcessEnvironment(onDisplay(display));
            later.start(vorlaPath(), {QStringLiteral("magnet:?xt=urn:btih:") + hash + QStringLiteral("&dn=Held")});
            QVERIFY(later.waitForFinished(VorlaTest::scaledMs(60000)));
        }
        QVERIFY(VorlaTest::waitUntil([&] { return client->shownBox() != 0; }, 60000));

        if (ending == QLatin1String("quit")) {
            ::kill(pid_t(vorla.processId()), SIGTERM);
            QVERIFY(vorla.waitForFinished(VorlaTest::scaledMs(60000)));
            QCOMPARE(vorla.exitStatus(), QProcess::NormalExit);
            QCOMPARE(vorla.exitCode(), 0);
        } else if (ending == QLatin1String("kill")) {
            vorla.kill();
            QVERIFY(vorla.waitForFinished(VorlaTest::scaledMs(10000)));
        } else {
            client.reset();
            xvfb.kill();
            QVERIFY(xvfb.waitForFinished(VorlaTest::scaledMs(10000)));
            QVERIFY(vorla.waitForFinished(VorlaTest::scaledMs(60000)));
            display = startDisplay(xvfb);
            QVERIFY2(!display.isEmpty(), "Xvfb did not start again");
            client = std::make_unique<DisplayClient>(display);
        }
        // What the end left, for the next start.
        const QStringList keysLeft = storedKeys();
        const QStringList copiesLeft = storedCopies();

        // The next start: the window comes up, with no box, and the first task stays.
        QProcess next;
        next.setProcessEnvironment(onDisplay(display));
        next.setProcessChannelMode(QProcess::ForwardedChannels);
        next.start(vorlaPath(), QStringList());
        QVERIFY(next.waitForStarted(VorlaTest::scaledMs(10000)));
        QVERIFY2(VorlaTest::waitUntil([&] { return listening() && mainWindowShown(); }, 60000),
                 client->shownBox() != 0 ? "a box holds the start" : "the window did not come up");
        QCOMPARE(client->shownBox(), xcb_window_t(0));
        QCOMPARE(keysLeft, QStringList{first});
        QCOMPARE(copiesLeft, QStringList{first + QStringLiteral(".vrlbt")});
        ::kill(pid_t(next.processId()), SIGTERM);
        QVERIFY(next.waitForFinished(VorlaTest::scaledMs(60000)));
        QCOMPARE(storedKeys(), QStringList{first});
        QCOMPARE(storedCopies(), QStringList{first + QStringLiteral(".vrlbt")});
        std::unique_ptr<QSettings> store(storeNow());
        QCOMPARE(store->value(QStringLiteral("DownloadTasks/") + first + QStringLiteral("/SavePathName")).toString(),
                 m_downloads + QStringLiteral("/Held"));
        end(vorla);
        end(next);
        client.reset();
        xvfb.kill();
        xvfb.waitForFinished(VorlaTest::scaledMs(10000));
    }

private:
    VorlaAppFixture m_fixture;
    QTemporaryDir m_dir;
    QString m_downloads;
};

VORLA_APP_TEST_MAIN(TestVorlaOnADisplay)
#include "test_vorla_on_a_display.moc"
