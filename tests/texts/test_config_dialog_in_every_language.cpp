// The configuration dialog after switches through every language of the Languages menu:
// at the size the switch leaves it, it lies within the screen and shows each text whole on
// each of its pages; back in English it has its first size again, and the texts set by a page's
// load are English again.
#include "texts_fixture.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"

#include <QAction>
#include <QMenu>
#include <QScreen>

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
