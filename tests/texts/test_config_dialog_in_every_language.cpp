// The configuration dialog after switches through every language of the Languages menu:
// at the size the switch leaves it, it lies within the screen and shows each text whole on
// each of its pages, and each of its refusals of a value comes in that language, in the
// page's own words, once and whole; back in English it has its first size again, and the
// texts set by a page's load are English again.
#include "texts_fixture.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

using namespace TextsTest;

namespace {

// Where the dialog fails to fit the screen it is shown on.
QStringList screenFaults(QDialog& dialog)
{
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return {QStringLiteral("dialog not shown")};
    const QRect screen = dialog.screen()->availableGeometry();
    const QRect frame = dialog.frameGeometry();
    QStringList faults;
    if (frame.width() > screen.width() || frame.height() > screen.height())
        faults << QStringLiteral("%1 × %2 on a screen of %3 × %4")
                      .arg(frame.width())
                      .arg(frame.height())
                      .arg(screen.width())
                      .arg(screen.height());
    dialog.hide();
    return faults;
}

// A label's or button's text as the page shows it, without its shortcut mark and a closing
// dash ("Listening port -"): how a message names it.
QString wordsOf(const QWidget* widget)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    // As a text panel gives it back: a no-break space is a space there.
    text = TextFit::withoutMnemonic(text).replace(QChar(0x00a0), QLatin1Char(' ')).trimmed();
    if (text.endsWith(QLatin1Char('-')))
        text.chop(1);
    return text.trimmed();
}

// Answers the message boxes and file choosers that the dialog's refusals bring. While a box is
// up, Return is pressed on the dialog once, as a user who presses it again would: the box is
// modal to the dialog, so no second copy may come. Notes what is wrong with each box.
class RefusalWatch : public QObject
{
public:
    explicit RefusalWatch(QDialog& dialog)
        : m_dialog(dialog)
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start();
    }

    // The refusal the next box holds: its name, the page's widgets it names, and a phrase of
    // its English text that no other language's text holds.
    void expect(const QString& what, const QList<const QWidget*>& named, const QString& englishPhrase)
    {
        m_what = what;
        m_named = named;
        m_englishPhrase = englishPhrase;
        m_shown = 0;
    }
    // The refusal has come, once.
    void checkShown()
    {
        if (m_shown != 1)
            faults << QStringLiteral("%1: %2 boxes").arg(m_what).arg(m_shown);
    }

    QString chosenFile; // the answer to the next file chooser
    bool english = false;
    QStringList faults;

private:
    void tick()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* chooser = qobject_cast<QFileDialog*>(widget);
            if (chooser && chooser->isVisible() && !m_pressing) {
                auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                name->setText(chosenFile);
                QTest::keyClick(name, Qt::Key_Return);
                return;
            }
        }
        QList<QWidget*> boxes;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->inherits("ApInfoDialog"))
                boxes << widget;
        }
        if (boxes.isEmpty())
            return;
        if (!m_pressing) {
            m_pressing = true;
            m_pressed = false;
            checkBox(boxes.first());
            // In a turn of its own: were the dialog to take it, its second box would run
            // inside the press.
            QTimer::singleShot(0, this, [this] {
                QTest::keyClick(m_dialog.windowHandle(), Qt::Key_Return);
                m_pressed = true;
            });
            return;
        }
        if (!m_pressed && boxes.size() < 2)
            return;
        m_shown += boxes.size();
        for (QWidget* box : boxes)
            box->findChild<QPushButton*>(QStringLiteral("ok_pushButton"))->click();
        m_pressing = false;
    }

    void checkBox(QWidget* box)
    {
        const auto* panel = box->findChild<QPlainTextEdit*>();
        const QString text = panel->toPlainText();
        const QString where = m_what + QStringLiteral(" \"") + text + QLatin1Char('"');
        for (const QWidget* widget : qAsConst(m_named)) {
            if (!text.contains(wordsOf(widget)))
                faults << where + QStringLiteral(": does not name \"%1\"").arg(wordsOf(widget));
        }
        if (text.contains(m_englishPhrase) != english)
            faults << where + (english ? QStringLiteral(": not the English text") : QStringLiteral(": in English"));
        if (panel->verticalScrollBar()->maximum() > 0)
            faults << where + QStringLiteral(": cut, it scrolls");
    }

    QDialog& m_dialog;
    QTimer m_timer;
    QString m_what;
    QList<const QWidget*> m_named;
    QString m_englishPhrase;
    int m_shown = 0;
    bool m_pressing = false;
    bool m_pressed = false;
};

void typeOver(QWidget* field, const QString& text)
{
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// A number as the user types it into the spin box: in the digits its language shows.
void typeOver(QSpinBox* field, int value)
{
    typeOver(static_cast<QWidget*>(field), field->locale().toString(value));
    if (field->value() != value)
        qWarning("%s shows %s after typing %d", qPrintable(field->objectName()), qPrintable(field->text()), value);
}

void click(QAbstractButton* button)
{
    // A check box laid out wider than its text toggles only on its box and text, which stand
    // at its right end in a right-to-left layout.
    const int x = qMin(8, button->width() / 2);
    QTest::mouseClick(button, Qt::LeftButton, {},
                      QPoint(button->isRightToLeft() ? button->width() - 1 - x : x, button->height() / 2));
}

void choosePage(QDialog& dialog, int row)
{
    auto* pages = VorlaTest::child<QListWidget>(dialog, "config_listWidget");
    QTest::mouseClick(pages->viewport(), Qt::LeftButton, {}, pages->visualItemRect(pages->item(row)).center());
}

// Each refusal of the dialog as a user meets it: values the program would not use, then "OK"
// (or "Add"). The pages are reset to their defaults afterwards.
QStringList refusalFaults(VorlaAppFixture& fixture, QDialog& dialog, bool english)
{
    QTemporaryDir dir;
    const QString notAProgram = dir.filePath(QStringLiteral("scanner.txt"));
    QFile file(notAProgram);
    if (!file.open(QIODevice::WriteOnly) || file.write("not a program") <= 0)
        return {QStringLiteral("no file to choose")};
    file.close();
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return {QStringLiteral("dialog not shown")};
    // The boxes are the watch's to answer.
    fixture.answersMessageBoxes = false;
    RefusalWatch watch(dialog);
    watch.english = english;
    watch.chosenFile = notAProgram;
    const auto widget = [&dialog](const char* name) { return VorlaTest::child<QWidget>(dialog, name); };
    const auto button = [&dialog](const char* name) { return VorlaTest::child<QAbstractButton>(dialog, name); };
    const auto spinBox = [&dialog](const char* name) { return VorlaTest::child<QSpinBox>(dialog, name); };
    // Presses the button and expects that refusal, once.
    const auto refused = [&watch](QAbstractButton* pressed, const QString& what, const QList<const QWidget*>& named,
                                  const QString& englishPhrase) {
        watch.expect(what, named, englishPhrase);
        click(pressed);
        watch.checkShown();
    };

    choosePage(dialog, 1);
    typeOver(spinBox("network_portrangefrom_spinBox"), 7000);
    typeOver(spinBox("network_portrangeto_spinBox"), 6999);
    refused(button("ok_pushButton"), QStringLiteral("listening ports"),
            {widget("label_114"), widget("label_115"), widget("label_116")}, QStringLiteral("must be lower than"));
    typeOver(spinBox("network_portrangefrom_spinBox"), 6881);
    click(button("network_bandwidthlimitcustom_radioButton"));
    typeOver(spinBox("network_bandwidthlimitupload_spinBox"), 0);
    refused(button("ok_pushButton"), QStringLiteral("bandwidth limit of 0"),
            {widget("label_128"), widget("network_bandwidthlimitupload_label"),
             widget("network_bandwidthlimitdownload_label"), widget("network_bandwidthlimituploadbps_label"),
             widget("network_bandwidthlimitauto_radioButton")},
            QStringLiteral("would not limit anything"));
    click(button("reset_pushButton"));

    choosePage(dialog, 3);
    click(button("security_baniprange_checkBox"));
    refused(button("ok_pushButton"), QStringLiteral("blocking without a range"),
            {widget("security_addiprange_pushButton"), widget("security_baniprange_checkBox")},
            QStringLiteral("Please add a range"));
    typeOver(widget("security_ipfrom_lineEdit"), QStringLiteral("10.0.0.9"));
    typeOver(widget("security_ipto_lineEdit"), QStringLiteral("10.0.0.1"));
    refused(button("security_addiprange_pushButton"), QStringLiteral("range ending below its start"),
            {widget("label_51"), widget("label_52")}, QStringLiteral("is not a range of IP addresses"));
    click(button("reset_pushButton"));

    choosePage(dialog, 5);
    click(button("virusscan_scan_checkBox"));
    refused(button("ok_pushButton"), QStringLiteral("scanning without a program"),
            {widget("virusscan_programpath_pushButton"), widget("virusscan_scan_checkBox")},
            QStringLiteral("Please choose the Anti-Virus program"));
    click(button("virusscan_programpath_pushButton"));
    if (VorlaTest::child<QLineEdit>(dialog, "virusscan_programpath_lineEdit")->text() != notAProgram)
        watch.faults << QStringLiteral("the program was not chosen");
    refused(button("ok_pushButton"), QStringLiteral("scanning with a file that cannot run"),
            {widget("virusscan_programpath_pushButton")}, QStringLiteral("is not a program that can be run"));
    click(button("reset_pushButton"));

    choosePage(dialog, 0);
    dialog.hide();
    fixture.answersMessageBoxes = true;
    return watch.faults;
}

} // namespace

class TestConfigDialogInEveryLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        m_fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(&m_fixture.window()));
        QDialog& dialog = VorlaTest::inside(m_fixture.window()).configDialog();
        QVERIFY(screenFaults(dialog).isEmpty());
        // Every page once, so that each has loaded what it shows.
        QVERIFY(configDialogFaults(m_fixture.window()).isEmpty());
        m_firstSize = dialog.size();
    }

    void fitsAfterTheSwitch_data()
    {
        QTest::addColumn<QString>("action");
        for (QAction* action : VorlaTest::child<QMenu>(m_fixture.window(), "menuLanguages")->actions()) {
            if (!action->objectName().isEmpty()
                && action != VorlaTest::child<QAction>(m_fixture.window(), "actionEnglish"))
                QTest::newRow(qPrintable(action->objectName())) << action->objectName();
        }
    }

    void fitsAfterTheSwitch()
    {
        QFETCH(QString, action);
        MainWindow& window = m_fixture.window();
        window.findChild<QAction*>(action)->trigger();
        QCoreApplication::sendPostedEvents();
        QTRY_COMPARE(VorlaTest::inside(window).configDialog().windowTitle(),
                     QCoreApplication::translate("ApConfigDialog", "Settings"));
        QStringList faults = screenFaults(VorlaTest::inside(window).configDialog());
        faults << configDialogFaults(window);
        faults << refusalFaults(m_fixture, VorlaTest::inside(window).configDialog(), false);
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
        m_widest = qMax(m_widest, VorlaTest::inside(window).configDialog().width());
    }

    void backInEnglish()
    {
        MainWindow& window = m_fixture.window();
        VorlaTest::child<QAction>(window, "actionEnglish")->trigger();
        QCoreApplication::sendPostedEvents();
        QTRY_COMPARE(VorlaTest::inside(window).configDialog().windowTitle(), QStringLiteral("Settings"));
        QStringList faults = screenFaults(VorlaTest::inside(window).configDialog());
        faults << configDialogFaults(window);
        faults << refusalFaults(m_fixture, VorlaTest::inside(window).configDialog(), true);
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
        // The room the longest texts needed is given back.
        QVERIFY2(VorlaTest::inside(window).configDialog().width() < m_widest,
                 qPrintable(QStringLiteral("%1 px, the widest language %2")
                                .arg(VorlaTest::inside(window).configDialog().width())
                                .arg(m_widest)));
        // No room that another language needed stays behind: the dialog is as at its first start.
        QCOMPARE(VorlaTest::inside(window).configDialog().size(), m_firstSize);
        // The status line that the content lock page's load set follows the switch too.
        QCOMPARE(VorlaTest::inside(window)
                     .configDialog()
                     .findChild<QLabel*>(QStringLiteral("contentlock_resetwarning_label"))
                     ->text(),
                 QStringLiteral("Content NOT locked. Last modification time:"));
    }

private:
    VorlaAppFixture m_fixture;
    int m_widest = 0;
    QSize m_firstSize;
};

VORLA_APP_TEST_MAIN(TestConfigDialogInEveryLanguage)
#include "test_config_dialog_in_every_language.moc"
