// The Options menu: bandwidth modes on the live session, the switches written to the store,
// and the schedule entry with the real schedule dialog and the window's own supervisor.
#include "support/main_window_test_access.h"
#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_vrl_manager.h"
#include "mainwindow/main_window.h"
#include "widgets/ap_schedule_task_dialog.h"
#include "widgets/ap_speed_gui_floating.h"
#include "window_test_env.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include <functional>

#include <libtorrent/session.hpp>
#include <libtorrent/settings_pack.hpp>

// Drives the Options menu of a real MainWindow and checks what each entry leaves behind in the
// live session, the settings store, the labels and the supervisor's schedule. Menu actions are
// found by object name and triggered; results are read back through the session's settings or a
// new settings object, not from the window's own word. The schedule tests queue their answers to
// the dialog before triggering the action, because the trigger returns only when the dialog has
// closed. This accessor then runs the schedule check directly, so that no test waits for the
// supervisor to come round.
class ApPolicingThreadTestAccess
{
public:
    // Runs one check in the caller's thread, so it has finished when this returns.
    static void checkSchedule(ApPolicingThread& p) { p.checkSchedule(); }
};

namespace {

using Pack = lt::settings_pack;

// Asks the session itself, so the session must be loaded first: its pointer is dereferenced
// unchecked. The result is in bytes per second, and libtorrent takes 0 as no limit.
int downloadLimit(MainWindow& window)
{
    return window.manager->globalParams.session->get_settings().get_int(Pack::download_rate_limit);
}

// Reads one key of the General group through a settings object of its own. A key that is absent
// comes back as an invalid QVariant, which the tests use to show that nothing was written.
QVariant generalValue(const QString& key)
{
    ApSettings settings;
    // Brings in what was written through other settings objects before the value is read.
    settings.sync();
    return settings.value(QStringLiteral("Config/General/") + key);
}

// Collects every checked mode instead of stopping at the first, so comparing the result with a
// one-entry list also proves that the other three are off. The names come in the order Low,
// Medium, High, Auto.
QStringList checkedModes(MainWindow& window)
{
    QStringList names;
    for (QAction* mode : {VorlaTest::child<QAction>(window, "actionBandwidth_Limit_Low"),
                          VorlaTest::child<QAction>(window, "actionBandwidth_Limit_Medium"),
                          VorlaTest::child<QAction>(window, "actionBandwidth_Limit_High"),
                          VorlaTest::child<QAction>(window, "actionBandwidth_Limit_Auto")}) {
        if (mode->isChecked())
            names << mode->objectName();
    }
    return names;
}

// Works the schedule dialog like a user once it is up: fills it in with `fill`, then clicks
// the named button.
void answerScheduleDialog(MainWindow& window, std::function<void(ApScheduleTaskDialog*)> fill,
                          const QString& button)
{
    // Call this before triggering the action: the timer fires inside the dialog's own event loop,
    // while the trigger is still waiting. The button name and `fill` are captured by copy because
    // this function has returned by then; the window is held by reference and must outlive the
    // timer.
    QTimer::singleShot(0, &window, [&window, fill, button] {
        ApScheduleTaskDialog* dialog = nullptr;
        // Keeps events running until the dialog exists and is visible, as the timer may fire
        // before it is up.
        QTRY_VERIFY((dialog = window.findChild<ApScheduleTaskDialog*>()) && dialog->isVisible());
        QVERIFY(VorlaTest::inside(window).busy);
        // A null `fill` leaves the fields as the dialog set them.
        if (fill)
            fill(dialog);
        // The click closes the dialog, which lets the waiting trigger return to the test.
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    });
}

} // namespace

class TestMainWindowModes : public QObject
{
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip the test functions, so no window is built without its
    // environment.
    void initTestCase() { QVERIFY(m_env.start()); }

    // Limits are in bytes per second: 1024 * 1024 = 1048576 for High, 128 * 1024 = 131072 for
    // Medium and 48 * 1024 = 49152 for Low. Auto expects 0, which lifts the limit.
    void bandwidthModes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("limit");
        QTest::newRow("High") << "actionBandwidth_Limit_High" << 1048576;
        QTest::newRow("Medium") << "actionBandwidth_Limit_Medium" << 131072;
        QTest::newRow("Low") << "actionBandwidth_Limit_Low" << 49152;
        QTest::newRow("Auto") << "actionBandwidth_Limit_Auto" << 0;
    }

    // Switches to the row's mode from a different one, then triggers the same mode again after the
    // session's limit was changed behind the window's back.
    void bandwidthModes()
    {
        QFETCH(QString, mode);
        QFETCH(int, limit);
        MainWindow window;
        QVERIFY(window.manager->loadSession());
        // Start from another mode so that every row changes something.
        QAction* other = mode.endsWith(QLatin1String("Low"))
                             ? VorlaTest::child<QAction>(window, "actionBandwidth_Limit_High")
                             : VorlaTest::child<QAction>(window, "actionBandwidth_Limit_Low");
        other->trigger();
        QAction* action = window.findChild<QAction*>(mode);
        action->trigger();
        QCOMPARE(checkedModes(window), QStringList{mode});
        QCOMPARE(downloadLimit(window), limit);

        // Clicking the checked mode keeps it, and passes its limit again.
        Pack changed;
        // No mode uses 12345, so the row's limit can only return if the second trigger passes it
        // to the session again.
        changed.set_int(Pack::download_rate_limit, 12345);
        window.manager->globalParams.session->apply_settings(changed);
        action->trigger();
        QCOMPARE(checkedModes(window), QStringList{mode});
        QCOMPARE(downloadLimit(window), limit);
    }

    // A mode picked without a session has nowhere to go yet; the menu must remember it and the
    // session must start with it, here at 48 * 1024 = 49152.
    void modeChosenBeforeTheSession()
    {
        MainWindow window;
        QVERIFY(!window.manager->sessionLoaded);
        VorlaTest::child<QAction>(window, "actionBandwidth_Limit_Low")->trigger();
        QCOMPARE(checkedModes(window), QStringList{"actionBandwidth_Limit_Low"});
        QVERIFY(window.manager->loadSession());
        QCOMPARE(downloadLimit(window), 49152);
    }

    void switches_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("key");
        QTest::newRow("floating window") << "actionShow_Drop_Window" << "ShowFloatingWindowFlag";
        QTest::newRow("clipboard") << "actionMonitor_Clipboard" << "MonitorClipboardFlag";
        QTest::newRow("completion pop-up") << "actionCompletion_Popup_Dialog" << "CompletionPopupDialogFlag";
    }

    // Turns each switch off and on again and reads the stored value after both steps. All three
    // rows share the same set-up, so the last checks also show that no row disturbed the other
    // switches.
    void switches()
    {
        QFETCH(QString, action);
        QFETCH(QString, key);
        MainWindow window;
        ApSpeedGuiFloating floating(nullptr, Qt::WindowFlags());
        floating.setParams(&window, 300000, 42, 4);
        window.floatingWindow = &floating;
        floating.show();
        // Brings the menu entry in line with the floating window shown above; the first row needs
        // it checked at the start.
        window.setDropWindowActionChecked(true);
        // Every switch starts on.
        QVERIFY(window.userDoc.monitorClipboard && window.userDoc.completionPopup);

        QAction* toggle = window.findChild<QAction*>(action);
        QVERIFY(toggle->isChecked());
        toggle->trigger();
        // Off is stored as 0 and on as 1, so the key stays present in both states.
        QCOMPARE(generalValue(key), QVariant(0));
        QVERIFY(!toggle->isChecked());
        toggle->trigger();
        QCOMPARE(generalValue(key), QVariant(1));
        QVERIFY(toggle->isChecked());

        QVERIFY(floating.isVisible());
        QVERIFY(window.userDoc.monitorClipboard && window.userDoc.completionPopup);
        // `floating` is declared after `window` and so is destroyed first; without this the window
        // would be left with a dangling pointer during its own destruction.
        window.floatingWindow = nullptr;
    }

    // Triggering the entry flips its check mark but must leave the stored flag alone.
    void runAtStartupWritesNothing()
    {
        MainWindow window;
        {
            // Removed after the window is built, so anything its start wrote is gone too and a key
            // found later can only come from the trigger. The block ends the settings object
            // before the test goes on.
            ApSettings settings;
            settings.remove(QStringLiteral("Config/General/AutoStartupFlag"));
        }
        // The starting state is not assumed; the test only expects it to be inverted.
        const bool checked = VorlaTest::child<QAction>(window, "actionRun_at_System_Startup")->isChecked();
        VorlaTest::child<QAction>(window, "actionRun_at_System_Startup")->trigger();
        QVERIFY(!generalValue(QStringLiteral("AutoStartupFlag")).isValid());
        QCOMPARE(VorlaTest::child<QAction>(window, "actionRun_at_System_Startup")->isChecked(), !checked);
    }

    // Follows one schedule through its whole life: set in the dialog, armed in the supervisor,
    // shown in the window, fired by a check and cleared again.
    void scheduleArmsFiresAndResets()
    {
        {
            // With no earlier choice in the store, the 1 read back below must come from this run.
            ApSettings settings;
            settings.remove(QStringLiteral("Config/General/ScheduleTaskOption"));
        }
        MainWindow window;
        window.show();
        // The label checks below need a shown window, since isVisible() is false for a child of a
        // hidden one.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(VorlaTest::child<QAction>(window, "actionSchedule_Task")->text(), QStringLiteral("Schedule Task"));

        answerScheduleDialog(
            window,
            [](ApScheduleTaskDialog* dialog) {
                // Zero hours and zero minutes make the task due at once, so the first check fires
                // it.
                dialog->findChild<QSpinBox*>(QStringLiteral("hours_spinBox"))->setValue(0);
                dialog->findChild<QSpinBox*>(QStringLiteral("minutes_spinBox"))->setValue(0);
                auto* actions = dialog->findChild<QComboBox*>(QStringLiteral("timedtasks_comboBox"));
                // Ties index 0 to its text. The armed record holds action 2 for this entry, so the
                // action number is not the list index.
                QCOMPARE(actions->itemText(0), QStringLiteral("Start all downloads"));
                actions->setCurrentIndex(0);
            },
            QStringLiteral("ok_pushButton"));
        VorlaTest::child<QAction>(window, "actionSchedule_Task")->trigger();

        QVERIFY(!VorlaTest::inside(window).busy);
        QVERIFY(!window.findChild<ApScheduleTaskDialog*>()); // gone after the run
        QCOMPARE(VorlaTest::child<QAction>(window, "actionSchedule_Task")->text(),
                 QStringLiteral("Cancel Scheduled Task"));
        QVERIFY(VorlaTest::child<QLabel>(window, "scheduleIconLabel")->isVisible());
        QVERIFY(VorlaTest::child<QLabel>(window, "scheduleTextLabel")->isVisible());
        QCOMPARE(VorlaTest::child<QLabel>(window, "scheduleTextLabel")->text(), QStringLiteral("Task Scheduled"));
        QCOMPARE(VorlaTest::child<QLabel>(window, "scheduleIconLabel")->toolTip(), QStringLiteral("Start all tasks"));
        QCOMPARE(generalValue(QStringLiteral("ScheduleTaskOption")), QVariant(1));
        QVERIFY(VorlaTest::inside(window).policingThread->isScheduleArmed());
        const ApPolicingThread::ScheduleRecord armed = VorlaTest::inside(window).policingThread->scheduleSnapshot();
        QCOMPARE(armed.mode, 1);
        QCOMPARE(armed.action, 2);
        QCOMPARE(armed.minutes, 0);

        // The supervisor's next check fires it.
        ApPolicingThreadTestAccess::checkSchedule(*VorlaTest::inside(window).policingThread);
        // Polled with events running, since the window need not have caught up when the check
        // returns.
        QTRY_COMPARE(VorlaTest::child<QAction>(window, "actionSchedule_Task")->text(), QStringLiteral("Schedule Task"));
        QVERIFY(!VorlaTest::child<QLabel>(window, "scheduleIconLabel")->isVisible());
        QVERIFY(!VorlaTest::child<QLabel>(window, "scheduleTextLabel")->isVisible());
        QVERIFY(!VorlaTest::inside(window).policingThread->isScheduleArmed());
    }

    // The same menu entry opens the dialog when nothing is armed and cancels when something is.
    // This test arms a task far enough ahead that it cannot fall due during the run.
    void triggeringWhileArmedCancels()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        answerScheduleDialog(
            window,
            [](ApScheduleTaskDialog* dialog) {
                // The record counts minutes only: 2 hours and 5 minutes become 2 * 60 + 5 = 125.
                dialog->findChild<QSpinBox*>(QStringLiteral("hours_spinBox"))->setValue(2);
                dialog->findChild<QSpinBox*>(QStringLiteral("minutes_spinBox"))->setValue(5);
                dialog->findChild<QComboBox*>(QStringLiteral("timedtasks_comboBox"))->setCurrentIndex(2);
            },
            QStringLiteral("ok_pushButton"));
        VorlaTest::child<QAction>(window, "actionSchedule_Task")->trigger();
        QVERIFY(VorlaTest::inside(window).policingThread->isScheduleArmed());
        QCOMPARE(VorlaTest::child<QLabel>(window, "scheduleIconLabel")->toolTip(), QStringLiteral("Stop all tasks"));
        QCOMPARE(VorlaTest::inside(window).policingThread->scheduleSnapshot().minutes, 125);

        // No dialog this time: the trigger cancels at once.
        VorlaTest::child<QAction>(window, "actionSchedule_Task")->trigger();
        QVERIFY(!window.findChild<ApScheduleTaskDialog*>());
        QVERIFY(!VorlaTest::inside(window).policingThread->isScheduleArmed());
        QCOMPARE(VorlaTest::child<QAction>(window, "actionSchedule_Task")->text(), QStringLiteral("Schedule Task"));
        QVERIFY(!VorlaTest::child<QLabel>(window, "scheduleIconLabel")->isVisible());
        QVERIFY(!VorlaTest::child<QLabel>(window, "scheduleTextLabel")->isVisible());
        // A check after the cancel fires nothing.
        ApPolicingThreadTestAccess::checkSchedule(*VorlaTest::inside(window).policingThread);
        // Gives a late notification time to arrive before the text is compared.
        QTest::qWait(100);
        QCOMPARE(VorlaTest::child<QAction>(window, "actionSchedule_Task")->text(), QStringLiteral("Schedule Task"));
    }

    void cancelInTheDialogWritesNothing()
    {
        {
            // Clears the key first, so that finding none afterwards shows Cancel stored nothing.
            ApSettings settings;
            settings.remove(QStringLiteral("Config/General/ScheduleTaskOption"));
        }
        MainWindow window;
        answerScheduleDialog(window, nullptr, QStringLiteral("cancel_pushButton"));
        VorlaTest::child<QAction>(window, "actionSchedule_Task")->trigger();
        QVERIFY(!VorlaTest::inside(window).busy);
        QVERIFY(!generalValue(QStringLiteral("ScheduleTaskOption")).isValid());
        QVERIFY(!VorlaTest::inside(window).policingThread->isScheduleArmed());
        QCOMPARE(VorlaTest::child<QAction>(window, "actionSchedule_Task")->text(), QStringLiteral("Schedule Task"));
        QVERIFY(!VorlaTest::child<QLabel>(window, "scheduleTextLabel")->isVisible());
    }

private:
    // As a member it outlives the windows, which are locals of the test functions.
    WindowTestEnvironment m_env;
};

// The moc include that follows is needed because the Q_OBJECT class is declared in a source file.
VORLA_TEST_MAIN(TestMainWindowModes)
#include "test_main_window_modes.moc"
