/*
 * Plays the user's part in a schedule-task dialog with synthesized keys and clicks, then checks
 * the public fields it leaves behind, the limits of its spin boxes, its opening state, the clock
 * tool tip and its answer to a language change. Where the dialog runs through exec(), the action
 * is queued beforehand with a zero-delay timer, because exec() does not return until the dialog is
 * answered; the other tests use show() and go on at once. Widgets are found by object name.
 * Expected texts are English source strings, so a translator has to be removed again before its
 * test ends.
 */
#include "in_loop_test_main.h"

#include "context_marking_translator.h"
#include "widgets/ap_schedule_task_dialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolTip>

#include <functional>

namespace {

using DialogAction = std::function<void(ApScheduleTaskDialog&)>;

// qFatal() ends the whole test program when no widget has this name and type, so callers use the
// result without a null check. QVERIFY does not fit here: it leaves the function with a plain
// return, and this one returns a value.
template <typename T>
T* child(QObject& dialog, const char* name)
{
    T* widget = dialog.findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("no %s in the dialog", name);
    return widget;
}

// Replaces the spin box's text the way a user does: select all, type.
void typeInto(QSpinBox* spin, const QString& text)
{
    spin->setFocus();
    // Without the selection the digits would join the old number: 5 typed into a box holding 30
    // would not give 5.
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, text);
}

void clickButton(ApScheduleTaskDialog& dialog, const char* name)
{
    QTest::mouseClick(child<QPushButton>(dialog, name), Qt::LeftButton);
}

} // namespace

// Lets a std::function pass through the test data table, which stores its values by meta-type. The
// macro specializes a Qt template, so it has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(DialogAction)

class TestScheduleTaskDialog : public QObject
{
    Q_OBJECT

private slots:
    void answersLeaveTheChoiceInTheFields_data()
    {
        QTest::addColumn<DialogAction>("action");
        QTest::addColumn<int>("cancelled");
        QTest::addColumn<int>("scheduleOption");
        QTest::addColumn<int>("timedAction");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");

        // The numbers fill the columns in the order cancelled, scheduleOption, timedAction, hours,
        // minutes. Left alone, the dialog answers 0 h 30 min and 2 for the first entry of the
        // combo box; the rows below get 3 for the second entry and 4 for the third.
        QTest::newRow("OK with the defaults")
            << DialogAction([](ApScheduleTaskDialog& d) { clickButton(d, "ok_pushButton"); }) << 0 << 1 << 2 << 0
            << 30;
        QTest::newRow("stop all downloads after 2 h 5 min") << DialogAction([](ApScheduleTaskDialog& d) {
            typeInto(child<QSpinBox>(d, "hours_spinBox"), QStringLiteral("2"));
            typeInto(child<QSpinBox>(d, "minutes_spinBox"), QStringLiteral("5"));
            auto* actions = child<QComboBox>(d, "timedtasks_comboBox");
            actions->setFocus();
            QTest::keyClick(actions, Qt::Key_Down);
            QTest::keyClick(actions, Qt::Key_Down);
            QCOMPARE(actions->currentText(), QStringLiteral("Stop all downloads"));
            clickButton(d, "ok_pushButton");
        }) << 0 << 1 << 4 << 2 << 5;
        QTest::newRow("pause all downloads") << DialogAction([](ApScheduleTaskDialog& d) {
            auto* actions = child<QComboBox>(d, "timedtasks_comboBox");
            actions->setFocus();
            QTest::keyClick(actions, Qt::Key_Down);
            clickButton(d, "ok_pushButton");
        }) << 0 << 1 << 3 << 0 << 30;
        // Cancelling leaves 0 in the four choice fields: neither the 7 hours typed here nor the
        // default 30 minutes survive. Closing the window and Escape must give the same values.
        QTest::newRow("Cancel after changes") << DialogAction([](ApScheduleTaskDialog& d) {
            typeInto(child<QSpinBox>(d, "hours_spinBox"), QStringLiteral("7"));
            clickButton(d, "cancel_pushButton");
        }) << 1 << 0 << 0 << 0 << 0;
        QTest::newRow("close request") << DialogAction([](ApScheduleTaskDialog& d) { d.close(); }) << 1 << 0 << 0
                                       << 0 << 0;
        QTest::newRow("Escape") << DialogAction([](ApScheduleTaskDialog& d) {
            QTest::keyClick(&d, Qt::Key_Escape);
        }) << 1 << 0 << 0 << 0 << 0;
    }

    void answersLeaveTheChoiceInTheFields()
    {
        QFETCH(DialogAction, action);
        ApScheduleTaskDialog dialog(nullptr, ApScheduleTaskDialog::TimedTaskOption);
        // Queued before exec(), which blocks; the action runs once events are processed. The
        // dialog is the context object, so a pending call is dropped with it.
        QTimer::singleShot(0, &dialog, [&dialog, action] { action(dialog); });
        dialog.exec();
        QVERIFY(!dialog.isVisible());
        QTEST(dialog.cancelled, "cancelled");
        QTEST(int(dialog.scheduleOption), "scheduleOption");
        QTEST(dialog.timedAction, "timedAction");
        QTEST(dialog.hours, "hours");
        QTEST(dialog.minutes, "minutes");
    }

    void spinBoxesStopAtTheirLimits_data()
    {
        QTest::addColumn<QString>("spinBox");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("hours up from 999") << "hours_spinBox" << "999" << int(Qt::Key_Up) << 999;
        QTest::newRow("minutes up from 59") << "minutes_spinBox" << "59" << int(Qt::Key_Up) << 59;
        QTest::newRow("hours down from 0") << "hours_spinBox" << "0" << int(Qt::Key_Down) << 0;
        // The maximum is 999, so the fourth digit is refused and 100 stays in the box; Up then
        // makes it 101.
        QTest::newRow("typed beyond the range") << "hours_spinBox" << "1000" << int(Qt::Key_Up) << 101;
    }

    void spinBoxesStopAtTheirLimits()
    {
        QFETCH(QString, spinBox);
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(int, expected);
        ApScheduleTaskDialog dialog(nullptr, ApScheduleTaskDialog::TimedTaskOption);
        dialog.show();
        auto* spin = dialog.findChild<QSpinBox*>(spinBox);
        QVERIFY(spin);
        typeInto(spin, start);
        QTest::keyClick(spin, Qt::Key(key));
        QCOMPARE(spin->value(), expected);
    }

    void opensTheSameWayWhateverOptionIsPassed_data()
    {
        QTest::addColumn<int>("option");
        QTest::newRow("turn off after finish") << int(ApScheduleTaskDialog::TurnOffAfterFinishOption);
        QTest::newRow("timed task") << int(ApScheduleTaskDialog::TimedTaskOption);
    }

    void opensTheSameWayWhateverOptionIsPassed()
    {
        QFETCH(int, option);
        ApScheduleTaskDialog dialog(nullptr, ApScheduleTaskDialog::ScheduleTaskOption(option));
        // Children of a window that is not shown report isVisible() as false, so without this call
        // the check for the hidden radio button below would pass for nothing.
        dialog.show();
        QVERIFY(!child<QRadioButton>(dialog, "turnoff_computer_radioButton")->isVisible());
        QVERIFY(child<QRadioButton>(dialog, "schedule_timedtask_radioButton")->isChecked());
        QVERIFY(child<QWidget>(dialog, "timedtask_widget")->isEnabled());
        QCOMPARE(child<QSpinBox>(dialog, "hours_spinBox")->value(), 0);
        QCOMPARE(child<QSpinBox>(dialog, "minutes_spinBox")->value(), 30);
        QCOMPARE(child<QComboBox>(dialog, "timedtasks_comboBox")->currentText(), QStringLiteral("Start all downloads"));
        QCOMPARE(child<QComboBox>(dialog, "timedtasks_comboBox")->count(), 3);
        QCOMPARE(dialog.windowType(), Qt::Tool);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Schedule Task"));
        QCOMPARE(dialog.cancelled, 1);
    }

    void clockToolTipShowsTheCurrentTime()
    {
        ApScheduleTaskDialog dialog(nullptr, ApScheduleTaskDialog::TimedTaskOption);
        dialog.show();
        auto* clock = child<QLabel>(dialog, "timer_label");
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), clock->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(clock, &enter);
        QTRY_VERIFY(!QToolTip::text().isEmpty());
        const QString tip = QToolTip::text();
        const QString head = QStringLiteral("Task will be started after the time expires.\nCurrent Time: ");
        QVERIFY2(tip.startsWith(head), qPrintable(tip));
        const QDateTime shown = QDateTime::fromString(tip.mid(head.size()), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QVERIFY2(shown.isValid(), qPrintable(tip));
        // Two seconds either way cover the time between building the tip and reading it.
        QVERIFY(qAbs(shown.secsTo(QDateTime::currentDateTime())) <= 2);
        QToolTip::hideText();
    }

    void languageChangeTranslatesTheFormButNotTheActions()
    {
        ContextMarkingTranslator translator("ApScheduleTaskDialog");
        auto mark = [](const char* text) { return ContextMarkingTranslator::marked(QLatin1String(text)); };

        // One dialog is built before the translator is installed and one after it, so the pair
        // shows which texts follow a later language change and which keep the language they were
        // created in.
        ApScheduleTaskDialog english(nullptr, ApScheduleTaskDialog::TimedTaskOption);
        english.show();
        QVERIFY(QCoreApplication::installTranslator(&translator));
        ApScheduleTaskDialog marked(nullptr, ApScheduleTaskDialog::TimedTaskOption);
        marked.show();

        // Windows get the language change through the event loop, so this check waits; the ones
        // after it read at once.
        QTRY_COMPARE(english.windowTitle(), mark("Schedule Task"));
        QCOMPARE(child<QPushButton>(english, "ok_pushButton")->text(), mark("OK"));
        QCOMPARE(child<QPushButton>(english, "cancel_pushButton")->text(), mark("Cancel"));
        QCOMPARE(child<QLabel>(english, "label")->text(), mark("hours"));
        QCOMPARE(child<QLabel>(english, "label_2")->text(), mark("minutes"));
        QCOMPARE(child<QRadioButton>(english, "schedule_timedtask_radioButton")->text(), mark("Schedule a timed task"));
        QCOMPARE(child<QComboBox>(english, "timedtasks_comboBox")->itemText(2), QStringLiteral("Stop all downloads"));
        QCOMPARE(child<QComboBox>(marked, "timedtasks_comboBox")->itemText(2), mark("Stop all downloads"));

        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(marked.windowTitle(), QStringLiteral("Schedule Task"));
        QCOMPARE(child<QPushButton>(marked, "ok_pushButton")->text(), QStringLiteral("OK"));
        // The entries keep their marks though the translator is gone, just as the earlier dialog
        // kept its English ones.
        QCOMPARE(child<QComboBox>(marked, "timedtasks_comboBox")->itemText(0), mark("Start all downloads"));
    }
};

VORLA_TEST_MAIN_IN_LOOP(TestScheduleTaskDialog)
#include "test_schedule_task_dialog.moc"
