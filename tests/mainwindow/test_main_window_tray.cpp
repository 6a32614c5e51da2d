// The window outside its frame: tray clicks, the quick menus, hiding without a tray, full
// screen, folding the docks and the announcement of an update check's result.
#include "support/main_window_test_access.h"
#include "support/vorla_test.h"

#include "engine/ap_vrl_manager.h"
#include "mainwindow/main_window.h"
#include "widgets/ap_speed_gui_floating.h"
#include "window_test_env.h"

#include <QAction>
#include <QDockWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>
#include <QToolTip>

namespace {

// Entry texts of a menu, "-" for a separator and "[title]" for a submenu followed by its
// own entries.
QStringList entryTexts(const QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions()) {
        // Separators are tested first, then submenus, so whatever reaches the last branch is a
        // plain entry recorded by its text.
        if (action->isSeparator()) {
            texts << QStringLiteral("-");
        } else if (action->menu()) {
            // Submenus are read one level deep: a separator or a further submenu inside one would
            // be listed by its text alone, without the "-" or bracket mark. The two spaces put
            // before inner entries must match the expected list below.
            texts << QLatin1Char('[') + action->menu()->title() + QLatin1Char(']');
            for (QAction* inner : action->menu()->actions())
                texts << QStringLiteral("  ") + inner->text();
        } else {
            texts << action->text();
        }
    }
    return texts;
}

// The first entry is left out because its text varies between "Show/Hide Vorla", "Show Vorla" and
// "Hide Vorla"; callers put the expected one in front. The comparison is exact, so a menu entry
// that is added, renamed or moved has to be changed here too.
QStringList quickMenuAfterFirstEntry()
{
    return {"-",
            "Download Folder",
            "-",
            "Start All Tasks",
            "Pause All Tasks",
            "Stop All Tasks",
            "-",
            "[BT Download]",
            "  Open Torrent File",
            "  Open Torrent URL",
            "  Open Magnet Link",
            "HTTP/FTP Download",
            "Web Image Download",
            "Create New Torrent",
            "[Utility Tools]",
            "  Web Image Download",
            "  Play MP4/FLV Video",
            "  Verify File Integrity",
            "  Convert Audio/Video",
            "-",
            "Schedule Task",
            "[Bandwidth Limit Mode]",
            "  Low Bandwidth",
            "  Medium Bandwidth",
            "  High Bandwidth",
            "  Auto Mode",
            "-",
            "Home",
            "Exit"};
}

// The dock whose tab is in front, by its title.
QString frontDockTitle(MainWindow& window)
{
    for (QTabBar* bar : window.findChildren<QTabBar*>()) {
        // Two tabs and visibility pick out the bar that Qt creates for the two tabbed docks.
        // Without such a bar, as when the docks are folded, the result is an empty string, so
        // callers have to wait for a title. A third dock in the same group would make this find
        // nothing.
        if (bar->count() == 2 && bar->isVisible())
            return bar->tabText(bar->currentIndex());
    }
    return QString();
}

} // namespace

// Each test builds its own window, so state such as the busy flag or a rebuilt menu does not carry
// over to the next test or data row.
class TestMainWindowTray : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and skips them if it fails, so no window is built
    // without the environment.
    void initTestCase() { QVERIFY(m_env.start()); }

    void busyFlagKeepsTrayClicksQuiet()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Set by hand to bring about the busy state without running any real work. It comes after
        // the window is exposed, so the visibility checks below start from a window that is really
        // on screen.
        VorlaTest::inside(window).busy = true;
        QMenu* menu = VorlaTest::inside(window).trayMenu;
        for (auto reason : {QSystemTrayIcon::Trigger, QSystemTrayIcon::DoubleClick}) {
            VorlaTest::inside(window).trayIconActivated(reason);
            QVERIFY(window.isVisible());
            QVERIFY(!window.isMinimized());
            QCOMPARE(VorlaTest::inside(window).trayMenu, menu); // not rebuilt either
        }
        // popup() returns at once, unlike exec(), so the test can deliver the context click while
        // the menu is open.
        VorlaTest::inside(window).trayMenu->popup(QPoint(10, 10));
        QTRY_VERIFY(VorlaTest::inside(window).trayMenu->isVisible());
        VorlaTest::inside(window).trayIconActivated(QSystemTrayIcon::Context);
        // With the flag set, a context click closes the menu that is already showing. There is no
        // wait here, so the handler has to hide it before returning.
        QVERIFY(!VorlaTest::inside(window).trayMenu->isVisible());
        QCOMPARE(VorlaTest::inside(window).trayMenu, menu);
    }

    void trayClicksWithoutBusyFlag()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A guarded pointer turns null when the menu is destroyed, which is how the test sees the
        // deletion later on.
        QPointer<QMenu> first = VorlaTest::inside(window).trayMenu;
        // The toolkit shows the menu itself on a context click: nothing more happens here.
        VorlaTest::inside(window).trayIconActivated(QSystemTrayIcon::Context);
        QCOMPARE(VorlaTest::inside(window).trayMenu, first.data());
        QVERIFY(!first->isVisible());

        VorlaTest::inside(window).trayIconActivated(QSystemTrayIcon::DoubleClick);
        // The old menu is only deleted later, so the new one cannot have been given the same
        // address and the pointer comparison is reliable.
        QVERIFY(VorlaTest::inside(window).trayMenu != first.data());
        QCOMPARE(VorlaTest::inside(window).trayIcon.contextMenu(), VorlaTest::inside(window).trayMenu);
        QTRY_VERIFY(first.isNull()); // the old menu goes from the event loop

        // A click toggles the window; without a tray it is only minimised.
        VorlaTest::inside(window).trayIconActivated(QSystemTrayIcon::Trigger);
        QTRY_VERIFY(window.isMinimized());
        // Qt counts a minimised window as visible. Without a tray the expected value is therefore
        // true, and with a tray it is false because the window is hidden as well.
        QCOMPARE(window.isVisible(), !QSystemTrayIcon::isSystemTrayAvailable());
    }

    void quickMenus()
    {
        MainWindow window;
        ApSpeedGuiFloating floating(nullptr, Qt::WindowFlags());
        floating.setParams(&window, 300000, 42, 4);
        window.floatingWindow = &floating;

        QCOMPARE(entryTexts(VorlaTest::inside(window).trayMenu),
                 QStringList{"Show/Hide Vorla"} + quickMenuAfterFirstEntry());

        QMenu hiddenMenu;
        // With true as the second argument the first entry names what it would do at this moment.
        // The window has not been shown yet, so it reads "Show Vorla".
        window.setupQuickMenu(hiddenMenu, true);
        QCOMPARE(entryTexts(&hiddenMenu), QStringList{"Show Vorla"} + quickMenuAfterFirstEntry());

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMenu shownMenu;
        window.setupQuickMenu(shownMenu, true);
        QCOMPARE(entryTexts(&shownMenu).first(), QStringLiteral("Hide Vorla"));
        // The tray's entry keeps its text whatever the window does.
        VorlaTest::inside(window).setTrayIconContextMenu();
        QCOMPARE(entryTexts(VorlaTest::inside(window).trayMenu).first(), QStringLiteral("Show/Hide Vorla"));

        // Its first entry toggles the window.
        shownMenu.actions().first()->trigger();
        QTRY_VERIFY(window.isMinimized());
        // Locals are destroyed in reverse order, so the floating window goes before the main
        // window; clearing the pointer keeps the main window from holding a dead one.
        window.floatingWindow = nullptr;
    }

    void rebuildWhileTheMenuIsOpen()
    {
        MainWindow window;
        QPointer<QMenu> open = VorlaTest::inside(window).trayMenu;
        bool rebuilt = false;
        // The timer fires inside the nested event loop of exec() below, so the menu is rebuilt
        // while its own loop is still running.
        QTimer::singleShot(50, &window, [&] {
            QVERIFY(open && open->isVisible());
            VorlaTest::inside(window).trayIconActivated(QSystemTrayIcon::Unknown);
            rebuilt = true;
            // Closes the old menu if it is still open by then.
            QPointer<QMenu> stillOpen = open;
            // The inner handler runs after the outer one has returned, so it takes its own copy of
            // the guarded pointer; if the menu has been deleted by then, the copy is null and
            // nothing is closed.
            QTimer::singleShot(50, &window, [stillOpen] {
                if (stillOpen)
                    stillOpen->close();
            });
        });
        // Returns when the menu closes or is deleted from its own loop, never inside one of
        // its handlers.
        open->exec(QPoint(20, 20));
        // A failed check inside the handler leaves only the handler, so this flag shows that the
        // rebuild was really reached.
        QVERIFY(rebuilt);
        QVERIFY(VorlaTest::inside(window).trayMenu != open.data());
        QTRY_VERIFY(open.isNull());
        QCOMPARE(VorlaTest::inside(window).trayIcon.contextMenu(), VorlaTest::inside(window).trayMenu);
    }

    void closingWithoutTrayOnlyMinimises()
    {
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("this display has a tray");
        MainWindow window;
        QVERIFY(window.userDoc.minimizeToTray);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // close() returns false when the window ignores the close event.
        QVERIFY(!window.close()); // the close is refused
        QTRY_VERIFY(window.isMinimized());
        QVERIFY(window.isVisible());
    }

    void escapeLeavesFullScreen_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("stillFullScreen");
        QTest::newRow("Escape") << int(Qt::NoModifier) << false;
        QTest::newRow("Shift+Escape") << int(Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+Escape") << int(Qt::ControlModifier) << true;
    }

    void escapeLeavesFullScreen()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, stillFullScreen);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        VorlaTest::child<QAction>(window, "actionFull_Screen")->trigger();
        QVERIFY(window.windowState() & Qt::WindowFullScreen);
        QTest::keyClick(&window, Qt::Key_Escape, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(bool(window.windowState() & Qt::WindowFullScreen), stillFullScreen);
        // The second action toggles from the state Escape left behind, hence the negation: after
        // plain Escape the window is normal and goes full screen again, while after Shift+Escape
        // it is still full screen and leaves it.
        VorlaTest::child<QAction>(window, "actionFull_Screen_menu")->trigger();
        QCOMPARE(bool(window.windowState() & Qt::WindowFullScreen), !stillFullScreen);
    }

    void foldAndUnfold_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("front");
        QTest::newRow("utilities label") << "foldtoolbox_utilitiesbutton_label" << "Utility Tools";
        QTest::newRow("tasks label") << "foldtoolbox_tasksbutton_label" << "Tasks";
    }

    void foldAndUnfold()
    {
        QFETCH(QString, label);
        QFETCH(QString, front);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Start from the other dock in front, so the unfold has something to change.
        if (front == QLatin1String("Tasks"))
            VorlaTest::child<QDockWidget>(window, "utilities_dockWidget")->raise();
        else
            VorlaTest::child<QDockWidget>(window, "main_dockWidget")->raise();
        // Both conditions are needed: while no tab bar is up the title is empty, and an empty
        // title also differs from the wanted one.
        QTRY_VERIFY(!frontDockTitle(window).isEmpty() && frontDockTitle(window) != front);

        auto* foldLabel = window.findChild<QLabel*>(label);
        QVERIFY(foldLabel);
        // Hovering lights the label up, leaving puts it back.
        const auto shows = [foldLabel](const char* picture) {
            // QPixmap has no comparison by content, so both pictures are compared as images.
            return foldLabel->pixmap(Qt::ReturnByValue).toImage() == QPixmap(QLatin1String(picture)).toImage();
        };
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(foldLabel, &enter);
        QVERIFY(shows(":/icons/foldover.png"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(foldLabel, &leave);
        QVERIFY(shows(":/icons/fold.png"));

        QTest::mouseClick(foldLabel, Qt::LeftButton);
        // Either label folds both docks, not just its own.
        QVERIFY(!VorlaTest::child<QDockWidget>(window, "main_dockWidget")->isVisible());
        QVERIFY(!VorlaTest::child<QDockWidget>(window, "utilities_dockWidget")->isVisible());
        // The unfold button is 8 pixels wide while the docks are folded and 0 once they are back,
        // so its width tells the two states apart.
        QTRY_COMPARE(VorlaTest::child<QToolButton>(window, "unfoldtoolbox_toolButton")->width(), 8);

        QTest::mouseClick(VorlaTest::child<QToolButton>(window, "unfoldtoolbox_toolButton"), Qt::LeftButton);
        QTRY_COMPARE(VorlaTest::child<QToolButton>(window, "unfoldtoolbox_toolButton")->width(), 0);
        // The dock in front is now the one whose label was clicked, although the other was raised
        // before folding.
        QTRY_COMPARE(frontDockTitle(window), front);
    }

    void speedSummary_data()
    {
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("kept");
        // The "Vorla" placeholder shows a fixed text and leaves the stored rates alone, an empty
        // summary falls back to the stored rates, and a real summary is both shown and stored.
        QTest::newRow("before the first statistics") << "Vorla" << "No running task" << "earlier rates";
        QTest::newRow("empty summary") << "" << "earlier rates" << "earlier rates";
        QTest::newRow("rates") << "Down 1 KB/s" << "Down 1 KB/s" << "Down 1 KB/s";
    }

    void speedSummary()
    {
        QFETCH(QString, summary);
        QFETCH(QString, shown);
        QFETCH(QString, kept);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A known earlier text lets each row tell a kept value from a replaced one.
        VorlaTest::inside(window).trayBalloonText = QStringLiteral("earlier rates");
        window.manager->globalParams.speedToolTip.set(summary);
        VorlaTest::inside(window).showTrayIconBalloon();
        QTRY_COMPARE(QToolTip::text(), shown);
        QCOMPARE(VorlaTest::inside(window).trayBalloonText, kept);
        // The tool tip belongs to the application rather than the window, so it is put away before
        // the next row.
        QToolTip::hideText();
    }

    void updateResult_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("balloons");
        QTest::newRow("automatic check") << int(ApGlobals::Ui::AutoCheckNotify) << 0;
        QTest::newRow("check asked for") << int(ApGlobals::Ui::ManualCheckNotify) << 1;
    }

    void updateResult()
    {
        QFETCH(int, mode);
        QFETCH(int, balloons);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Disabled first, so the check after the call proves that the call enables it again.
        VorlaTest::child<QAction>(window, "actionCheck_Updates")->setEnabled(false);
        QSignalSpy balloon(&window, &MainWindow::trayMessageShown);
        const QString text = QStringLiteral("Vorla 2.0 is available");
        window.showUpdateNotifyMessage(text, ApGlobals::Ui::UpdateNotifyMode(mode));
        QVERIFY(VorlaTest::child<QAction>(window, "actionCheck_Updates")->isEnabled());
        QCOMPARE(VorlaTest::child<QStatusBar>(window, "statusbar")->currentMessage(), text);
        QCOMPARE(balloon.count(), balloons);
        if (balloons) {
            QCOMPARE(balloon.first().value(0).toString(), QStringLiteral("Update Notification"));
            QCOMPARE(balloon.first().value(1).toString(), text);
            QCOMPARE(balloon.first().value(2).toInt(), int(QSystemTrayIcon::Information));
            QCOMPARE(balloon.first().value(3).toInt(), 10000);
            return;
        }
        // Shown for 8 s: still there well before, gone a little after.
        QTest::qWait(5000);
        QCOMPARE(VorlaTest::child<QStatusBar>(window, "statusbar")->currentMessage(), text);
        // The macro waits up to 5 s by default. Added to the 5 s already spent, that reaches 10 s,
        // enough for a message that goes after 8.
        QTRY_VERIFY(VorlaTest::child<QStatusBar>(window, "statusbar")->currentMessage().isEmpty());
    }

private:
    // A member of the test object, so it outlives the windows, which are local to the test
    // functions.
    WindowTestEnvironment m_env;
};

VORLA_TEST_MAIN(TestMainWindowTray)
#include "test_main_window_tray.moc"
