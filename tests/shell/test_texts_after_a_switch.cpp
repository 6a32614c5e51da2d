// The main window's texts that its form does not own follow a live switch to each language
// of the Languages menu: the tool bar buttons' and the status bar's tool tips, the status
// bar's first message, and an armed schedule's menu entry and tool tip.
#include "shell_fixture.h"

#include "mainwindow/main_window.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

using namespace ShellTest;

namespace {

QString translated(const char* source)
{
    return QCoreApplication::translate("MainWindow", source);
}

// The tool tip of the main tool bar's button that opens `menu`.
QString buttonTip(MainWindow& window, QMenu* menu)
{
    for (QToolButton* button : VorlaTest::child<QToolBar>(window, "mainToolBar")->findChildren<QToolButton*>()) {
        if (button->menu() == menu)
            return button->toolTip();
    }
    return QStringLiteral("no button");
}

} // namespace

class TestTextsAfterASwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_server = startVendorServer();
        QVERIFY(m_server);
        store(QStringLiteral("Language"), QStringLiteral("english"));
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Ready"));

        // A schedule armed as a user arms one: "stop all tasks" in five hours.
        bool answered = false;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (answered || !dialog || !dialog->inherits("ApScheduleTaskDialog"))
                return;
            answered = true;
            dialog->findChild<QSpinBox*>(QStringLiteral("hours_spinBox"))->setValue(5);
            dialog->findChild<QComboBox*>(QStringLiteral("timedtasks_comboBox"))->setCurrentIndex(2);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ok_pushButton")), Qt::LeftButton);
        });
        answer.start(20);
        VorlaTest::child<QAction>(*m_window, "actionSchedule_Task")->trigger();
        QVERIFY(answered);
        QCOMPARE(VorlaTest::child<QAction>(*m_window, "actionSchedule_Task")->text(),
                 QStringLiteral("Cancel Scheduled Task"));
        QCOMPARE(VorlaTest::child<QLabel>(*m_window, "scheduleIconLabel")->toolTip(), QStringLiteral("Stop all tasks"));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        store(QStringLiteral("Language"), QVariant());
    }

    void textsFollowTheSwitch_data() { addLanguageRows(VorlaTest::child<QMenu>(*m_window, "menuLanguages")); }

    void textsFollowTheSwitch()
    {
        QFETCH(QString, action);
        MainWindow& window = *m_window;
        QVERIFY(!switchLanguage(window, action).isEmpty());

        QCOMPARE(buttonTip(window, VorlaTest::child<QToolButton>(window, "newTaskButton")->menu()),
                 translated("New Task"));
        QCOMPARE(buttonTip(window, VorlaTest::child<QToolButton>(window, "deleteTaskButton")->menu()),
                 translated("Delete Task"));
        QCOMPARE(buttonTip(window, VorlaTest::child<QToolButton>(window, "foldersButton")->menu()),
                 translated("Folders"));
        QCOMPARE(buttonTip(window, VorlaTest::child<QToolButton>(window, "utilityToolsButton")->menu()),
                 translated("Utility Tools"));
        QCOMPARE(VorlaTest::child<QToolButton>(window, "bandwidthModeButton")->toolTip(),
                 translated("Bandwidth Limit Mode"));
        QStringList rateTips;
        for (QLabel* label : window.statusBar()->findChildren<QLabel*>()) {
            if (!label->toolTip().isEmpty() && label != VorlaTest::child<QLabel>(window, "scheduleIconLabel"))
                rateTips << label->toolTip();
        }
        QCOMPARE(rateTips, (QStringList{translated("Download Rate"), translated("Upload Rate")}));
        QCOMPARE(window.statusBar()->currentMessage(), translated("Ready"));

        QCOMPARE(VorlaTest::child<QAction>(window, "actionSchedule_Task")->text(), translated("Cancel Scheduled Task"));
        QCOMPARE(VorlaTest::child<QLabel>(window, "scheduleIconLabel")->toolTip(), translated("Stop all tasks"));
    }

private:
    std::unique_ptr<VendorServer::Server> m_server;
    std::unique_ptr<MainWindow> m_window;
};

VORLA_TEST_MAIN(TestTextsAfterASwitch)
#include "test_texts_after_a_switch.moc"
