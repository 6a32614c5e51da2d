// The main window's texts that its form does not own follow a live switch to each language
// of the Languages menu: the tool bar buttons' and the status bar's tool tips, the status
// bar's first message, an armed schedule's menu entry and tool tip, and the message box of a
// page's video call that found no video, with every reason it can give shown whole.
#include "shell_fixture.h"

#include "dialogs/dialog_driver.h"
#include "dialogs/newtask/ap_new_task_dialog.h"
#include "mainwindow/main_window.h"
#include "mainwindow/web_view.h"
#include "scripting/script_failure.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"
#include "support/reading_order.h"
#include "support/testutil.h"
#include "widgets/infodialog/ap_text_display_panel.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QStatusBar>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <QWebFrame>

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

// Every reason a video call can give, each with the words a script may add at their longest.
QList<ScriptFailure> videoCallReasons()
{
    QList<ScriptFailure> reasons;
    for (int kind = ScriptFailure::timeLimit; kind <= ScriptFailure::badAddress; ++kind)
        reasons << ScriptFailure{ScriptFailure::Kind(kind), QStringLiteral("Error: the page changed ").repeated(9)};
    return reasons;
}

// The program's lines of the box; the script's words go to their own field.
QString boxText(const ScriptFailure& why, const QString& scriptName = QStringLiteral("vorlademo.js"))
{
    QString text = ApNewTaskDialog::incorrectUrlText() + QLatin1Char('\n') + why.userText();
    const QString label = why.scriptWordsLabel(scriptName);
    return label.isEmpty() ? text : text + QLatin1Char('\n') + label;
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
        for (const ScriptFailure& why : videoCallReasons())
            m_englishReasons << why.userText();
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

        // A page asks for a video of a site without a script: the box says so in the language.
        WebView* view = VorlaTest::child<WebView>(window, "favoritesView");
        QSignalSpy loaded(view, &QWebView::loadFinished);
        view->load(QUrl(VorlaTest::inside(window).favoritesUrl));
        QVERIFY(loaded.wait(VorlaTest::scaledMs(15000)));
        DialogTest::MessageBoxAnswerer answerer;
        int scrollRange = -1;
        answerer.onBox = [&] {
            if (QWidget* box = DialogTest::visibleMessageBox())
                scrollRange = box->findChild<ApTextDisplayPanel*>()->verticalScrollBar()->maximum();
        };
        view->page()->mainFrame()->evaluateJavaScript(
            QStringLiteral("webFrameTalker.downloadVideoSHttp('vlnosuchsite', 'http://127.0.0.1:1/watch')"));
        QTRY_COMPARE(answerer.texts.size(), 1);
        QCOMPARE(answerer.texts.first(), boxText({ScriptFailure::noScript, QString()}));
        QCOMPARE(scrollRange, 0);

        // Every other reason, translated, in the same box, whole.
        const QList<ScriptFailure> reasons = videoCallReasons();
        for (int i = 0; i < reasons.size(); ++i) {
            if (action != QLatin1String("actionEnglish"))
                QVERIFY2(reasons.at(i).userText() != m_englishReasons.at(i), qPrintable(m_englishReasons.at(i)));
            scrollRange = -1;
            ApInfoDialog::showInfoDialog(&window, boxText(reasons.at(i)), 1, Qt::NonModal, reasons.at(i).scriptWords());
            QVERIFY2(scrollRange == 0, qPrintable(boxText(reasons.at(i))));
        }
    }

    // The box's line that names the site script before its words: the name reads as it is
    // written, in Arabic too ("-" and digits at its start stay there), and the line's colon
    // does not stand against it as if it began the name. In German the line is the plain text.
    void scriptNameReadsAsWritten_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("service");
        for (const char* action : {"actionArabic", "actionGerman"}) {
            for (const char* service : {"vlsays", "-tube", "12-tube", "tube_2"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(action, service))) << action << service;
        }
    }

    void scriptNameReadsAsWritten()
    {
        QFETCH(QString, action);
        QFETCH(QString, service);
        MainWindow& window = *m_window;
        const auto english = qScopeGuard([&window] { switchLanguage(window, QStringLiteral("actionEnglish")); });
        QVERIFY(!switchLanguage(window, action).isEmpty());
        const QString name = service + QStringLiteral(".js");
        const ScriptFailure why{ScriptFailure::scriptError, QStringLiteral("TypeError: x is undefined")};
        const QString label = why.scriptWordsLabel(name);
        const QString plainLabel = QCoreApplication::translate("ScriptFailure", "From the site script %1:").arg(name);
        QVERIFY(plainLabel != QStringLiteral("From the site script %1:").arg(name));
        QCOMPARE(window.isRightToLeft() ? VorlaTest::withoutIsolates(label) : label, plainLabel);

        QString fault = QStringLiteral("no box");
        QChar beforeName;
        DialogTest::MessageBoxAnswerer answerer;
        answerer.onBox = [&] {
            QWidget* box = DialogTest::visibleMessageBox();
            auto* panel = box ? box->findChild<ApTextDisplayPanel*>() : nullptr;
            for (QTextBlock block = panel ? panel->document()->begin() : QTextBlock(); block.isValid();
                 block = block.next()) {
                const int at = block.text().indexOf(name);
                if (at < 0)
                    continue;
                fault = VorlaTest::partReadingFault(*block.layout(), block.text(), at, name.size());
                beforeName = VorlaTest::characterLeftOf(*block.layout(), block.text(), at, name.size());
            }
        };
        ApInfoDialog::showInfoDialog(&window, boxText(why, name), 1, Qt::NonModal, why.scriptWords());
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY2(beforeName != QLatin1Char(':'), qPrintable(label));
    }

private:
    std::unique_ptr<VendorServer::Server> m_server;
    std::unique_ptr<MainWindow> m_window;
    QStringList m_englishReasons;
};

VORLA_TEST_MAIN(TestTextsAfterASwitch)
#include "test_texts_after_a_switch.moc"
