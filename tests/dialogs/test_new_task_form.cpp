// The new-task dialog's form and shell: start-up state, limits, language changes, the run of
// the dialog, cancel and close, the stays-on-top rule and messages shown during a run.
#include "dialog_driver.h"

#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "core/ap_vorla_docs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>

using namespace DialogTest;
using namespace ApGlobals::Ui;

namespace {
// Marks every text of the dialog's context, so a re-translated text is told from the original.
class MarkingTranslator : public QTranslator
{
public:
    // QTranslator counts as empty until a translation file is loaded, and installing an empty one
    // sends no LanguageChange event. Returning false lets this translator, which loads no file,
    // take effect.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "no translation here", so the texts of other contexts stay as they
        // are. The test on the first character keeps an empty source from turning into "[]".
        if (QLatin1String(context) != QLatin1String("ApNewTaskDialog") || !*source)
            return QString();
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
};
} // namespace

// Every test builds its own dialog, so field contents never carry over from one test to the next;
// shared are only the init document, the parameters and the download folder. Tests that run the
// dialog call init() first and then use during(), whose first callable starts the run and whose
// second acts on the dialog while that run lasts. What the second callable notes in local
// variables is checked after the run has ended.
class TestNewTaskForm : public QObject
{
    Q_OBJECT

    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    // Handed to init() by address together with initDoc, so both are members and outlast every
    // dialog made in the tests.
    ApGlobals::Vrl::GlobalParams params;
    // The directory is deleted with the test object, after the last test has used it as download
    // folder.
    QTemporaryDir folder;

private slots:
    // QTest calls this once before the first test, so the init document and the download folder
    // setting are in place for all of them.
    void initTestCase()
    {
        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
        params.userAgent = QStringLiteral("Vorla/1.3.5");
        ApSettings settings;
        settings.setValue("Config/General/DownloadedTo", folder.path());
    }

    // Looks at a dialog that has had neither init() nor a run, so each value here comes from
    // construction alone.
    void startState()
    {
        ApNewTaskDialog d;
        QCOMPARE(d.windowTitle(), QStringLiteral("New Task"));
        QCOMPARE(d.size(), QSize(450, 462));
        QCOMPARE(d.locale(), QLocale(QLocale::English, QLocale::UnitedStates));
        // The mask keeps the window type and two hints and ignores other flags.
        // WindowStaysOnTopHint is in the mask but not in the expected value, so a fresh dialog
        // must not have it.
        QCOMPARE(d.windowFlags() & (Qt::WindowType_Mask | Qt::WindowMaximizeButtonHint | Qt::WindowStaysOnTopHint),
                 Qt::Dialog | Qt::WindowMaximizeButtonHint);
        // 1 is also what a cancelled or closed run leaves; a started task sets 0.
        QCOMPARE(d.taskResult, 1);
        QVERIFY(d.newTaskKey.isEmpty());

        // The page order matters beyond this test: others recognise the HTTP/FTP page by index 1
        // and the torrent creation page by index 2.
        auto* pages = child<QStackedWidget>(d, "tasks_stackedWidget");
        QCOMPARE(pages->count(), 3);
        QCOMPARE(pages->widget(0)->objectName(), QStringLiteral("bttask_stackedPage"));
        QCOMPARE(pages->widget(1)->objectName(), QStringLiteral("httpftptask_stackedPage"));
        QCOMPARE(pages->widget(2)->objectName(), QStringLiteral("newtorrenttask_stackedPage"));
        QCOMPARE(pages->currentIndex(), 0);
        auto* btTabs = child<QTabWidget>(d, "bttask_tabWidget");
        QCOMPARE(btTabs->currentIndex(), 0);
        QCOMPARE(btTabs->tabText(0), QStringLiteral("Files in Torrent"));
        QCOMPARE(btTabs->tabText(1), QStringLiteral("Basic Information"));
        QCOMPARE(btTabs->tabText(2), QStringLiteral("More Information"));
        auto* httpTabs = child<QTabWidget>(d, "httpftptask_tabWidget");
        QCOMPARE(httpTabs->tabText(0), QStringLiteral("General"));
        QCOMPARE(httpTabs->tabText(1), QStringLiteral("Proxy Settings"));

        QVERIFY(child<QCheckBox>(d, "bttask_selectall_checkBox")->isChecked());
        QVERIFY(child<QRadioButton>(d, "newtorrenttask_addsinglefile_radioButton")->isChecked());
        QVERIFY(!child<QRadioButton>(d, "newtorrenttask_addfolder_radioButton")->isChecked());
        QVERIFY(child<QCheckBox>(d, "newtorrenttask_defaulttrackers_checkBox")->isChecked());
        QCOMPARE(child<QSpinBox>(d, "httpftptask_proxy_httpftp_port_spinBox")->value(), 3128);
        QCOMPARE(child<QComboBox>(d, "httpftptask_proxy_httpftp_type_comboBox")->currentText(),
                 QStringLiteral("Non Proxy"));
        auto* pieces = child<QComboBox>(d, "newtorrenttask_piecelen_comboBox");
        QCOMPARE(pieces->currentText(), QStringLiteral("Auto"));
        QCOMPARE(pieces->count(), 9);
        QCOMPARE(pieces->itemText(8), QStringLiteral("4096 KB"));
        QCOMPARE(child<QLineEdit>(d, "newtorrenttask_publisherurl_lineEdit")->text(), QStringLiteral("http://"));
        QVERIFY(!child<QWidget>(d, "httpftptask_authentication_widget")->isEnabled());
        QVERIFY(!child<QWidget>(d, "httpftptask_mirrorurls_plainTextEdit")->isEnabled());
        // Index -1 means that no folder is selected.
        QCOMPARE(child<QComboBox>(d, "bttask_savepath_comboBox")->currentIndex(), -1);
        QCOMPARE(child<QLabel>(d, "bttask_torrentname_label")->text(), QStringLiteral("..."));

        // Every password field masks what is typed.
        for (const char* name : {"httpftptask_password_lineEdit", "bttask_trackerloginpassword_lineEdit",
                                 "httpftptask_proxy_httpftp_password_lineEdit"})
            QCOMPARE(child<QLineEdit>(d, name)->echoMode(), QLineEdit::Password);

        auto* files = child<QTableWidget>(d, "bttask_files_tableWidget");
        QCOMPARE(files->columnCount(), 4);
        QCOMPARE(files->horizontalHeaderItem(1)->text(), QStringLiteral("Saved File Name"));
        // Only lower bounds are checked, because the width a title needs depends on the font.
        QVERIFY(files->columnWidth(0) >= 170); // widened for its title
        QVERIFY(files->columnWidth(2) >= 70); // widened where a size or the title needs it
        QVERIFY(files->horizontalHeader()->stretchLastSection());
        // The dialog is never shown here, so isVisible() would be false in any case. isVisibleTo()
        // tells whether the header itself was hidden.
        QVERIFY(!files->verticalHeader()->isVisibleTo(files));
        // The restyled widgets share no style object with the application.
        QVERIFY(files->horizontalHeader()->style() != QApplication::style());
        // QWidget::setStyle() does not take ownership, so the parent is what gets the style
        // deleted together with the dialog.
        QCOMPARE(files->horizontalHeader()->style()->parent(), &d);
        QCOMPARE(child<QPushButton>(d, "httpftptask_startdownload_pushButton")->cursor().shape(),
                 Qt::PointingHandCursor);
    }

    void limits()
    {
        ApNewTaskDialog d;
        auto* folders = child<QComboBox>(d, "bttask_savepath_comboBox");
        for (int i = 0; i < 12; ++i)
            folders->addItem(QString::number(i));
        // The box holds at most 8 entries and ignores additions beyond that: of "0" to "11", the
        // last four are dropped.
        QCOMPARE(folders->count(), 8);
        auto* port = child<QSpinBox>(d, "httpftptask_proxy_httpftp_port_spinBox");
        // Selecting the old value first makes the typed digits replace it instead of being added
        // to it.
        port->selectAll();
        QTest::keyClicks(port, "99999");
        QVERIFY(port->value() <= 65535);
        // setValue() clamps to the range instead of refusing: -1 becomes 0 and 70000 becomes
        // 65535.
        port->setValue(-1);
        QCOMPARE(port->value(), 0);
        port->setValue(70000);
        QCOMPARE(port->value(), 65535);
    }

    void languageChangeResetsPresetTexts()
    {
        ApNewTaskDialog d;
        // Gives each field a value other than its preset, so a reset can be told from a field that
        // was never touched.
        child<QLabel>(d, "bttask_infohash_label")->setText("ABCDEF");
        child<QLabel>(d, "newtorrenttask_totalsize_label")->setText("1.00 MB");
        child<QLineEdit>(d, "newtorrenttask_publisherurl_lineEdit")->setText("http://example/");
        child<QPlainTextEdit>(d, "newtorrenttask_trackers_plainTextEdit")->setPlainText("udp://t");
        child<QComboBox>(d, "httpftptask_proxy_httpftp_type_comboBox")->setCurrentIndex(2);
        child<QComboBox>(d, "newtorrenttask_piecelen_comboBox")->setCurrentIndex(5);
        child<QLineEdit>(d, "httpftptask_url_lineEdit")->setText("http://127.0.0.1/kept");

        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Installing the translator only posts the event to the top-level widgets. No event loop
        // runs here, so it has to be delivered by hand before the texts are compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(child<QLabel>(d, "bttask_infohash_label")->text(), QStringLiteral("[...]"));
        QCOMPARE(child<QLabel>(d, "newtorrenttask_totalsize_label")->text(), QStringLiteral("[...]"));
        QCOMPARE(child<QLineEdit>(d, "newtorrenttask_publisherurl_lineEdit")->text(), QStringLiteral("[http://]"));
        QVERIFY(child<QPlainTextEdit>(d, "newtorrenttask_trackers_plainTextEdit")->toPlainText().isEmpty());
        // Both combo boxes go back to their default entry, not to the translated text of the entry
        // chosen above.
        QCOMPARE(child<QComboBox>(d, "httpftptask_proxy_httpftp_type_comboBox")->currentText(),
                 QStringLiteral("[Non Proxy]"));
        QCOMPARE(child<QComboBox>(d, "newtorrenttask_piecelen_comboBox")->currentText(), QStringLiteral("[Auto]"));
        QCOMPARE(d.windowTitle(), QStringLiteral("[New Task]"));
        QCOMPARE(child<QPushButton>(d, "httpftptask_cancel_pushButton")->text(), QStringLiteral("[Cancel]"));
        // What the user typed is no preset text.
        QCOMPARE(child<QLineEdit>(d, "httpftptask_url_lineEdit")->text(), QStringLiteral("http://127.0.0.1/kept"));
        // Removal posts a second LanguageChange, which must bring back the unmarked texts.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(d.windowTitle(), QStringLiteral("New Task"));
    }

    void callsThatShowNothing()
    {
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        // Set to 0 beforehand, so the 1 found afterwards must have been written by the call.
        d.taskResult = 0;
        // 7 stands for a task type the dialog has no page for; the call returns 1 at once and
        // opens nothing.
        QCOMPARE(d.showTaskDialog(TaskType(7), QStringLiteral("x")), 1);
        QCOMPARE(d.taskResult, 1);
        QVERIFY(!d.isVisible());
        d.showProperties(CreateTorrentTask, QStringLiteral("1"));
        QVERIFY(!d.isVisible());
    }

    // QTest runs the test of the same name once for each row, with "way" choosing how the run is
    // ended.
    void cancelAndCloseEndTheRun_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("cancel button") << 0;
        QTest::newRow("window close") << 1;
        QTest::newRow("escape key") << 2;
    }

    void cancelAndCloseEndTheRun()
    {
        QFETCH(int, way);
        const bool byClose = way == 1;
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        bool wasVisible = false;
        bool closeAccepted = true;
        during([&] { d.showTaskDialog(HttpFtpTask, QStringLiteral("ftp://127.0.0.1/x.bin")); },
               [&] {
                   wasVisible = d.isVisible();
                   // A failing QCOMPARE returns from this lambda only; the test function itself
                   // goes on.
                   QCOMPARE(child<QLineEdit>(d, "httpftptask_url_lineEdit")->text(),
                            QStringLiteral("ftp://127.0.0.1/x.bin"));
                   if (byClose)
                       closeAccepted = d.close();
                   else if (way == 2)
                       QTest::keyClick(child<QLineEdit>(d, "httpftptask_url_lineEdit"), Qt::Key_Escape);
                   else
                       click(d, "httpftptask_cancel_pushButton");
               });
        // Starts as false, so the check also fails if the second callable never ran.
        QVERIFY(wasVisible);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.taskResult, 1);
        // The dialog ignores the close event, so close() returns false, yet the run ends and the
        // dialog is hidden.
        if (byClose)
            QVERIFY(!closeAccepted);
        QCOMPARE(child<QStackedWidget>(d, "tasks_stackedWidget")->currentIndex(), 1);
    }

    void staysOnTopRule()
    {
        QWidget mainWindow;
        mainWindow.show();
        QApplication::setActiveWindow(&mainWindow);
        ApNewTaskDialog d;
        d.init(&initDoc, &params, &mainWindow);
        bool onTop = false;
        // The flag is read during the run. The expected values go true, false, true, so each run
        // must change the result of the one before and a stale value cannot pass.
        auto runAndNote = [&](TaskType type) {
            during([&] { d.showTaskDialog(type, QString()); },
                   [&] {
                       onTop = d.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                       QVERIFY(d.isModal() || d.windowModality() == Qt::ApplicationModal);
                       d.close();
                   });
        };
        runAndNote(HttpFtpTask);
        QVERIFY(onTop);
        // Uses the same dialog as the HTTP/FTP run, so the hint must be taken away again, not
        // merely left unset.
        runAndNote(CreateTorrentTask);
        QVERIFY(!onTop);
        QCOMPARE(child<QStackedWidget>(d, "tasks_stackedWidget")->currentIndex(), 2);
        // The HTTP/FTP page floats above other windows whether or not the main window is active.
        QApplication::setActiveWindow(nullptr);
        runAndNote(HttpFtpTask);
        QVERIFY(onTop);
        // Changing the on-top hint must leave the dialog type and the maximize button in place.
        QVERIFY(d.windowFlags().testFlag(Qt::Dialog));
        QVERIFY(d.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    }

    // A refused input shows its message with the dialog stepped aside; the user corrects the
    // input and starts the task in the same run.
    void messageDuringARunKeepsTheRun()
    {
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        MessageBoxAnswerer answerer;
        QList<bool> dialogVisibleDuringBox;
        // Called while a message box is up, to record whether the dialog is hidden at that moment.
        answerer.onBox = [&] { dialogVisibleDuringBox.append(d.isVisible()); };
        bool visibleAfterBox = false;
        QString typedRename;
        during([&] { d.showTaskDialog(HttpFtpTask, QString()); },
               [&] {
                   type(d, "httpftptask_url_lineEdit", "ftp://a");
                   type(d, "httpftptask_rename_lineEdit", "mine.bin");
                   click(d, "httpftptask_startdownload_pushButton");
                   visibleAfterBox = d.isVisible();
                   typedRename = child<QLineEdit>(d, "httpftptask_rename_lineEdit")->text();
                   type(d, "httpftptask_url_lineEdit", "ftp://127.0.0.1:9/file.bin");
                   // The corrected address starts the task, which ends the run without a cancel or
                   // close.
                   click(d, "httpftptask_startdownload_pushButton");
               });
        // Exactly one text in the list shows that the second start raised no message.
        QCOMPARE(answerer.texts,
                 QStringList{"This is an incorrect URL. Please check the validity of input URL."});
        QCOMPARE(dialogVisibleDuringBox, QList<bool>{false});
        QVERIFY(visibleAfterBox);
        QCOMPARE(typedRename, QStringLiteral("mine.bin"));
        QCOMPARE(d.taskResult, 0);
        QVERIFY(!d.newTaskKey.isEmpty());
        ApSettings settings;
        settings.beginGroup("DownloadTasks/" + d.newTaskKey);
        QCOMPARE(settings.value("URL").toString(), QStringLiteral("ftp://127.0.0.1:9/file.bin"));
        // The typed name wins over "file.bin" from the URL and is placed in the download folder
        // set in initTestCase().
        QCOMPARE(settings.value("SavePathName").toString(), QDir(folder.path()).absoluteFilePath("mine.bin"));
    }
};

VORLA_TEST_MAIN(TestNewTaskForm)
#include "test_new_task_form.moc"
