// The program's windows built as main builds them, under the program's own application
// object, with "german" stored: German menus from the start, F1 opening the vendor's help page,
// and English again through the Languages menu.
#include "shell_fixture.h"

#include "app/ap_program_windows.h"
#include "app/ap_startup_arguments.h"
#include "app/ap_vrl_application.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>
#include <QWebFrame>

#include <algorithm>

using namespace ShellTest;

namespace {

// Lists the titles of the tray menu's submenus in menu order and skips plain entries. Without a
// tray menu the list is empty, so a comparison with the expected titles fails instead of reading a
// null menu.
QStringList traySubmenus(MainWindow& window)
{
    QStringList titles;
    if (VorlaTest::inside(window).trayMenu) {
        for (QAction* action : VorlaTest::inside(window).trayMenu->actions()) {
            if (action->menu())
                titles << action->menu()->title();
        }
    }
    return titles;
}

// Asks the search page itself for the text of its tab 1. While the page has no such element the
// script gives an empty string, so a caller can poll until the tab is there.
QString searchTab(MainWindow& window)
{
    return VorlaTest::child<WebView>(window, "searchView")
        ->page()
        ->mainFrame()
        ->evaluateJavaScript(QStringLiteral(
            "(function(){var t=document.querySelector('li[data-tab=\"1\"]');return t ? t.textContent : '';})()"))
        .toString();
}

} // namespace

// The slots run in the order they are declared and share one set of windows: backToEnglish leaves
// the windows in English, so a test that expects German must stand before it.
class TestProgramLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_server = startVendorServer();
        QVERIFY(m_server);
        // Stored before the windows are built, because startsInGerman expects German without any
        // switch.
        store(QStringLiteral("Language"), QStringLiteral("german"));
        // The cast succeeds only because main below creates an ApVrlApplication; under a plain
        // QApplication it gives null and the test stops here.
        auto* app = qobject_cast<ApVrlApplication*>(QCoreApplication::instance());
        QVERIFY(app);
        m_windows = std::make_unique<ApProgramWindows>(*app, parseStartupArguments({QStringLiteral("vorla")}));
        QVERIFY(QTest::qWaitForWindowExposed(&m_windows->mainWindow));
    }

    void cleanupTestCase()
    {
        // Destroys the windows while the server and the application object still exist.
        m_windows.reset();
    }

    void startsInGerman()
    {
        MainWindow& window = m_windows->mainWindow;
        QCOMPARE(VorlaTest::child<QMenu>(window, "menuTasks")->title(), QStringLiteral("&Aufgaben"));
        QCOMPARE(VorlaTest::child<QMenu>(window, "menuHelp")->title(), QStringLiteral("&Hilfe"));
        QCOMPARE(VorlaTest::child<QAction>(window, "actionHelp_menu")->text(), QStringLiteral("Hilfe"));
        QCOMPARE(VorlaTest::child<ApTBb>(window, "tasksBox")->header->titleItem->action->text(),
                 QStringLiteral("Aufgaben"));
        // The list is compared whole, so a missing, extra or reordered submenu fails too.
        QCOMPARE(traySubmenus(window), (QStringList{"BT-Download", "Werkzeuge", "Bandbreitenmodus"}));
        // Texts the window sets itself, beside the form's, and the first message.
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Bereit"));
        const QList<QToolButton*> buttons = window.findChildren<QToolButton*>();
        // The button is sought by its tool tip, so one button with the German text is enough,
        // whichever it is.
        QVERIFY(std::any_of(buttons.begin(), buttons.end(),
                            [](QToolButton* button) { return button->toolTip() == QLatin1String("Neue Aufgabe"); }));
        // The page is read only after the bundle fetch has ended; the tab's text is then polled,
        // as it may appear later still.
        QTRY_VERIFY_WITH_TIMEOUT(VorlaTest::inside(window).bundleFetchDone, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(searchTab(window), QStringLiteral("Web-Videos"), 20000);
    }

    void helpKey()
    {
        MainWindow& window = m_windows->mainWindow;
        UrlCatcher catcher;
        QApplication::setActiveWindow(&window);
        // Qt gives a window's shortcut its key only while that window is active, so F1 has to wait
        // for the activation.
        QTRY_VERIFY(window.isActiveWindow());
        QTest::keyClick(&window, Qt::Key_F1);
        const QUrl help(m_server->url(QStringLiteral("/vrl/pub/help/vorla.html")));
        // The whole list is compared: a help page opened twice would fail as well as one not
        // opened.
        QTRY_COMPARE(catcher.urls, QList<QUrl>{help});
        QCOMPARE(help.toString(), qEnvironmentVariable("VORLA_SERVER_URL") + QStringLiteral("/vrl/pub/help/vorla.html"));
        QCOMPARE(statusOf(help), 200);
    }

    void backToEnglish()
    {
        MainWindow& window = m_windows->mainWindow;
        QMenuBar* bar = window.menuBar();
        // A real click on the bar, at a point in the bar's own coordinates, tests the way a user
        // takes rather than just the action's trigger.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                          bar->actionGeometry(VorlaTest::child<QMenu>(window, "menuLanguages")->menuAction()).center());
        // The menu must be open before its entry is clicked.
        QTRY_VERIFY(VorlaTest::child<QMenu>(window, "menuLanguages")->isVisible());
        QTest::mouseClick(VorlaTest::child<QMenu>(window, "menuLanguages"), Qt::LeftButton, Qt::NoModifier,
                          VorlaTest::child<QMenu>(window, "menuLanguages")
                              ->actionGeometry(VorlaTest::child<QAction>(window, "actionEnglish"))
                              .center());
        QTRY_COMPARE(VorlaTest::child<QMenu>(window, "menuTasks")->title(), QStringLiteral("&Tasks"));
        QCOMPARE(VorlaTest::child<ApTBb>(window, "utilityToolsBox")->header->titleItem->action->text(),
                 QStringLiteral("Utility Tools"));
        QCOMPARE(traySubmenus(window), (QStringList{"BT Download", "Utility Tools", "Bandwidth Limit Mode"}));
        // Compared once, without polling: the page has to be in English by the time the menu title
        // is.
        QCOMPARE(searchTab(window), QStringLiteral("Web Videos"));
        QCOMPARE(stored(QStringLiteral("Language")).toString(), QStringLiteral("english"));
    }

private:
    // Declared before the windows, so it is destroyed after them if initTestCase fails halfway and
    // the members clean up.
    std::unique_ptr<VendorServer::Server> m_server;
    std::unique_ptr<ApProgramWindows> m_windows;
};

// Written out instead of using VORLA_TEST_MAIN, since the windows need the program's own
// application class.
int main(int argc, char** argv)
{
    VORLA_INIT_TEST_RESOURCES();
    ApVrlApplication app(argc, argv);
    // Otherwise Qt would quit the application when the last visible window closes, while tests may
    // still need the event loop.
    app.setQuitOnLastWindowClosed(false);
    TestProgramLanguage test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_program_language.moc"
