// The application object: file-open events become links for the main window once it is set,
// and the application's tool-tip style.
#include "app/ap_program_windows.h"
#include "app/ap_vrl_application.h"
#include "mainwindow/main_window.h"
#include "support/main_window_test_access.h"
#include "support/vorla_test.h"
#include "vendor_server.h"

#include "app/ap_startup_arguments.h"
#include "widgets/ap_speed_gui_floating.h"
#include "widgets/infodialog/ap_info_dialog.h"
#include "core/ap_settings.h"

#include <QAction>
#include <QFileOpenEvent>
#include <QScreen>
#include <QTemporaryDir>

#include <functional>

// Checks how links and file-open events travel through the application object into a main window's
// pendingLink, and how ApProgramWindows sets up the main and floating windows from stored settings
// and start-up arguments. One ApVrlApplication, created in main, outlives the windows the tests
// build. The settings store is shared too: slots run in the order they are declared, so a test
// that depends on a stored value writes or removes it before building its windows. EventWatch
// filters the application's events to tell whether a box opens during or after construction.
class TestVrlApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        // The address comes from the running server and must be in the environment before the
        // first window is built.
        qputenv("VORLA_SERVER_URL", m_server.baseUrl().toUtf8());
        // Port 0 lets the system pick a free port, so a run does not collide with another program
        // on a fixed one.
        qputenv("VORLA_LISTEN_ADDRESS", "127.0.0.1:0");
        ApSettings settings;
        // This flag and the four network flags below stay 0 for the whole run, as no later slot
        // writes them.
        settings.setValue(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
        for (const char* flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
            settings.setValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
    }

    void toolTipStyle()
    {
        // The whole string is compared, so a change of spacing or order fails as well as a changed
        // colour.
        QCOMPARE(ApVrlApplication::toolTipStyleSheet(),
                 QStringLiteral("QToolTip{background-color:rgb(14,63,88);border-color:rgb(130,130,130);"
                                "border-width:1px;border-style:solid;color:rgb(202,228,255);opacity:245;}"));
    }

    void fileOpenEvents()
    {
        // The cast succeeds because main creates an ApVrlApplication rather than a plain
        // QApplication.
        auto* app = qobject_cast<ApVrlApplication*>(QCoreApplication::instance());
        QVERIFY(app);
        QTemporaryDir dir;
        // The file is never created: only its path matters here, with letters beyond ASCII to show
        // that they arrive unchanged.
        const QString path = dir.filePath(QStringLiteral("Größe.torrent"));

        MainWindow window;
        // Before the window is set, events are taken and dropped.
        QFileOpenEvent early(path);
        // sendEvent returns what the receiver's handling returned, so this checks that the event
        // was taken even though its link goes nowhere.
        QVERIFY(QCoreApplication::sendEvent(app, &early));
        QVERIFY(VorlaTest::inside(window).pendingLink.isEmpty());

        app->setMainWindow(&window);
        QFileOpenEvent file(path);
        QVERIFY(QCoreApplication::sendEvent(app, &file));
        QCOMPARE(VorlaTest::inside(window).pendingLink, path); // at once, without the start-up delay

        const QUrl magnet(QStringLiteral("magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567"));
        QFileOpenEvent url(magnet);
        // A magnet address has no local file path, so the event carries it only as a URL.
        QVERIFY(QCoreApplication::sendEvent(app, &url));
        QCOMPARE(VorlaTest::inside(window).pendingLink, magnet.toString());

        // An event with neither a file nor a URL changes nothing.
        QFileOpenEvent empty{QUrl()};
        // The event still counts as taken, but pendingLink keeps the magnet from the step before.
        QVERIFY(QCoreApplication::sendEvent(app, &empty));
        QCOMPARE(VorlaTest::inside(window).pendingLink, magnet.toString());
        // The window is a local and the application lives on, so the pointer must be cleared
        // before the window goes.
        app->setMainWindow(nullptr);
    }

    void programWindows_data()
    {
        QTest::addColumn<QStringList>("args");
        // An invalid QVariant means that the setting is absent and the default applies;
        // QVariant(0) stores an explicit 0.
        QTest::addColumn<QVariant>("showFloating");
        QTest::addColumn<bool>("windowVisible");
        QTest::addColumn<QString>("pending");
        QTest::addColumn<bool>("floatingVisible");
        QTest::newRow("plain start") << QStringList() << QVariant() << true << QString() << true;
        // Only the main window starts hidden; the floating window still shows.
        QTest::newRow("hidden start") << QStringList{"/bg"} << QVariant() << false << QString() << true;
        // The switch is case-sensitive, and the unknown argument is not taken for a link either:
        // pending stays empty.
        QTest::newRow("BG is no switch") << QStringList{"/BG"} << QVariant() << true << QString() << true;
        QTest::newRow("start-up link") << QStringList{"magnet:?xt=urn:btih:00"} << QVariant() << true
                                       << QStringLiteral("magnet:?xt=urn:btih:00") << true;
        QTest::newRow("floating window switched off") << QStringList() << QVariant(0) << true << QString() << false;
    }

    void programWindows()
    {
        QFETCH(QStringList, args);
        QFETCH(QVariant, showFloating);
        QFETCH(bool, windowVisible);
        QFETCH(QString, pending);
        QFETCH(bool, floatingVisible);
        {
            // The inner block ends the life of this settings object before the windows are built
            // and read the store.
            ApSettings settings;
            // 2500 here must come out as 2500000 in the speed graph below, a factor of 1000 and
            // not 1024.
            settings.setValue(QStringLiteral("Config/General/SpeedPanelBandwidth"), 2500);
            settings.setValue(QStringLiteral("UI/FloatingWindowPosition"), QPoint(31, 47));
            // Removing the key in the other branch keeps a 0 stored by one row from reaching the
            // next.
            if (showFloating.isValid())
                settings.setValue(QStringLiteral("Config/General/ShowFloatingWindowFlag"), showFloating);
            else
                settings.remove(QStringLiteral("Config/General/ShowFloatingWindowFlag"));
        }
        auto* app = qobject_cast<ApVrlApplication*>(QCoreApplication::instance());
        // The program's name comes first, as in argv: the hidden start passes "vorla", "/bg".
        ApProgramWindows windows(*app, parseStartupArguments(QStringList{QStringLiteral("vorla")} + args));
        QCOMPARE(windows.mainWindow.isVisible(), windowVisible);
        // Not visible is not enough: the hidden window must also be in the minimized state.
        if (!windowVisible)
            QVERIFY(windows.mainWindow.windowState() & Qt::WindowMinimized);
        QCOMPARE(VorlaTest::inside(windows.mainWindow).pendingLink, pending);
        QCOMPARE(windows.startupLink, pending);
        // The cast gives both sides the same type, which QCOMPARE needs.
        QCOMPARE(windows.mainWindow.speedGraph.maxSpeedValue(), qint64(2500000));
        QCOMPARE(windows.mainWindow.floatingWindow, &windows.floatingWindow);
        QCOMPARE(windows.floatingWindow.isVisible(), floatingVisible);
        // The menu action's check mark has to agree with whether the floating window really shows.
        QCOMPARE(VorlaTest::child<QAction>(windows.mainWindow, "actionShow_Drop_Window")->isChecked(), floatingVisible);
        QCOMPARE(windows.floatingWindow.pos(), QPoint(31, 47));
        QCOMPARE(windows.floatingWindow.height(), 42);
        // Compared as whole numbers, so an additional window flag fails the test just as a missing
        // one does.
        QCOMPARE(int(windows.floatingWindow.windowFlags()), int(Qt::SplashScreen | Qt::WindowStaysOnTopHint));

        // File-open events reach this window from now on.
        QFileOpenEvent event(QStringLiteral("/tmp/x.torrent"));
        // The test never calls setMainWindow itself, so the link arrives only if ApProgramWindows
        // has registered its window. In the start-up link row it also replaces the magnet still
        // pending.
        QCoreApplication::sendEvent(app, &event);
        QCOMPARE(VorlaTest::inside(windows.mainWindow).pendingLink, QStringLiteral("/tmp/x.torrent"));
    }

    void firstFloatingPositionLeavesTheSpeedGraphInView()
    {
        {
            ApSettings settings;
            // programWindows stored 31,47 here; with the key gone, the program has to choose a
            // place itself.
            settings.remove(QStringLiteral("UI/FloatingWindowPosition"));
            settings.remove(QStringLiteral("UI/MainWindowGeometry"));
            // The last row of programWindows left 0 here, which would keep the floating window
            // hidden.
            settings.remove(QStringLiteral("Config/General/ShowFloatingWindowFlag"));
        }
        auto* app = qobject_cast<ApVrlApplication*>(QCoreApplication::instance());
        ApProgramWindows windows(*app, parseStartupArguments(QStringList{QStringLiteral("vorla")}));
        QVERIFY(windows.mainWindow.speedGraph.isVisible());
        // The graph is a child widget with a position relative to its parent, so it is mapped to
        // the screen. The floating window's pos() is already in screen coordinates, and the two
        // rectangles can be compared.
        const QRect graph(windows.mainWindow.speedGraph.mapToGlobal(QPoint(0, 0)), windows.mainWindow.speedGraph.size());
        const QRect floating(windows.floatingWindow.pos(), windows.floatingWindow.size());
        QVERIFY2(!floating.intersects(graph), qPrintable(QStringLiteral("floating window at %1,%2 over the graph at %3,%4 %5x%6")
                                                             .arg(floating.x()).arg(floating.y()).arg(graph.x())
                                                             .arg(graph.y()).arg(graph.width()).arg(graph.height())));
        QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(floating));
        // The place chosen is the one kept at the next start.
        QCOMPARE(windows.mainWindow.userDoc.floatingWindowPosition, floating.topLeft());
    }

    void startupLinkWaits()
    {
        MainWindow window;
        // Read back before the event loop turns again, the link must still be pending.
        window.startupLoadLink(QStringLiteral("http://127.0.0.1:9/a.zip"));
        QCOMPARE(VorlaTest::inside(window).pendingLink, QStringLiteral("http://127.0.0.1:9/a.zip"));
    }

    // A start-up link is taken once the windows are built and shown: where building them
    // takes long and turns the event loop (a loaded machine), the refusal of a bad link still
    // opens its box only afterwards, never inside their construction.
    void startupLinkTakenOnceTheWindowsAreBuilt()
    {
        auto* app = qobject_cast<ApVrlApplication*>(QCoreApplication::instance());
        // The slow start hangs on the floating window's Show event, so that window must not be
        // switched off.
        ApSettings().remove(QStringLiteral("Config/General/ShowFloatingWindowFlag"));
        bool building = true;
        QStringList boxes; // "building" or "built", one for each box that opened
        // The function captures by reference: it sees building change, and the locals it uses must
        // outlive the filter.
        EventWatch slow([&](QObject* watched, QEvent* event) {
            if (event->type() != QEvent::Show)
                return;
            if (qobject_cast<ApSpeedGuiFloating*>(watched)) {
                // Longer than the start-up wait, turning the event loop as a slow start does.
                QTest::qWait(700);
            } else if (auto* box = qobject_cast<ApInfoDialog*>(watched)) {
                // The flag is read when the box shows, so a box opened during the wait above is
                // noted as "building".
                boxes << (building ? QStringLiteral("building") : QStringLiteral("built"));
                // Queued, so that the box finishes showing first and is closed when the event loop
                // next turns. Nobody is there to close it by hand.
                QMetaObject::invokeMethod(box, "close", Qt::QueuedConnection);
            }
        });
        // A filter on the application object sees events for the widgets too, including ones not
        // created yet.
        app->installEventFilter(&slow);
        {
            ApProgramWindows windows(*app, parseStartupArguments({QStringLiteral("vorla"), QStringLiteral("magnet:?xt=urn:btih:00")}));
            // Reached only after the constructor has returned, with the 700 ms wait inside it.
            building = false;
            QVERIFY(windows.floatingWindow.isVisible());
            // Turns the event loop until a box has been noted or the time limit passes.
            QTRY_VERIFY2(!boxes.isEmpty(), "the bad link was never refused");
            // Comparing the whole list also rules out a second box.
            QCOMPARE(boxes, QStringList{QStringLiteral("built")});
        }
        app->removeEventFilter(&slow);
    }

private:
    // Calls its function for every event the application delivers.
    class EventWatch : public QObject
    {
    public:
        explicit EventWatch(std::function<void(QObject*, QEvent*)> onEvent) : m_onEvent(std::move(onEvent)) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // This can run nested: the wait inside the function turns the event loop, and events
            // delivered meanwhile pass through here again.
            m_onEvent(watched, event);
            // False passes the event on to its receiver, so watching changes nothing in its
            // delivery.
            return false;
        }

    private:
        std::function<void(QObject*, QEvent*)> m_onEvent;
    };

    // A member, so the server behind the address in the environment lasts through all test slots.
    VendorServer::Server m_server;
};

int main(int argc, char** argv)
{
    VORLA_INIT_TEST_RESOURCES();
    // Created before the test object and so destroyed after it.
    ApVrlApplication app(argc, argv);
    TestVrlApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_vrl_application.moc"
