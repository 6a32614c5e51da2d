// The content lock set in the configuration dialog, as the built-in pages' bridge sees it:
// locked keywords are filtered until the lock is lifted again in the dialog.
#include "support/app/vorla_app_fixture.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"

#include "dialogs/config/ap_config_dialog.h"
#include "mainwindow/ap_web_frame_talker.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Drives the real configuration dialog with mouse and key events, first to set a content lock and
// then to lift it, and asks a newly built ApWebFrameTalker after each round what it filters. The
// dialog runs modally inside the trigger() of the settings action, so the work is done in the
// fixture's onModal callback, which must be installed beforehand. Results leave the callback
// through captured locals and are checked once trigger() has returned. The helpers find widgets by
// object name and act on them as a user would.
template <typename T>
T* part(QWidget* dialog, const char* name)
{
    T* widget = dialog->findChild<T*>(QLatin1String(name));
    // A missing widget only warns and gives null; click and typeOver turn that into a test
    // failure.
    if (!widget)
        qWarning("no widget %s", name);
    return widget;
}

void click(QAbstractButton* button)
{
    // A failed check returns from this helper only: the failure is recorded, but the caller goes
    // on with its next step.
    QVERIFY(button);
    // A disabled button would ignore the click, and the failure would show up only later and
    // elsewhere.
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Types over a field's text; letters beyond ASCII arrive as key events with their text only.
void typeOver(QWidget* field, const QString& text)
{
    QVERIFY(field);
    // Selects the old text so that the first letter typed replaces it. Without this, the second
    // password would be appended to the wrong one.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    for (const QChar letter : text) {
        // In "päss wört" the ä (U+00E4) and the ö take the second branch, the space and the other
        // letters the first.
        if (letter.unicode() < 0x80)
            QTest::keyClick(field, char(letter.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    }
}

void chooseContentLockRow(QWidget* dialog)
{
    auto* list = part<QListWidget>(dialog, "config_listWidget");
    QVERIFY(list);
    // Item views take mouse input on their viewport, and visualItemRect gives its rectangle in the
    // viewport's coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(ApConfigDialog::ContentLockCategory)).center());
    // The category serves as both the row in the list and the index of the page, so the click must
    // have led to that same number.
    QCOMPARE(part<QStackedWidget>(dialog, "config_stackedWidget")->currentIndex(),
             int(ApConfigDialog::ContentLockCategory));
}

} // namespace

class TestContentLockBridge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
    }

    void cleanup()
    {
        // The callback holds references to locals of the finished test, so it is dropped before
        // the shutdown could call it again.
        m_fixture.onModal = nullptr;
        m_fixture.stop();
    }

    void lockAndUnlockReachTheBridge()
    {
        m_fixture.start();
        MainWindow& window = m_fixture.window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(m_fixture.awaitStartupPages());
        // The umlauts and the space make the password pass through the dialog as more than plain
        // ASCII letters.
        const QString password = QStringLiteral("päss wört");

        // Lock with the keywords "alpha beta".
        bool handled = false;
        bool shownLocked = false;
        m_fixture.onModal = [&](QWidget* modal) {
            auto* dialog = qobject_cast<ApConfigDialog*>(modal);
            // Other modal windows are left alone, and a repeated call for the same dialog does not
            // type everything twice.
            if (!dialog || handled)
                return;
            // Set before the work starts, so that a call arriving during the clicks below finds it
            // done.
            handled = true;
            [&] {
                chooseContentLockRow(dialog);
                typeOver(part<QPlainTextEdit>(dialog, "contentlock_keywords_plainTextEdit"), QStringLiteral("alpha beta"));
                typeOver(part<QLineEdit>(dialog, "contentlock_password_0_lineEdit"), password);
                typeOver(part<QLineEdit>(dialog, "contentlock_password_1_lineEdit"), password);
                click(part<QPushButton>(dialog, "contentlock_lock_pushButton"));
                auto* pages = part<QStackedWidget>(dialog, "contentlock_stackedWidget");
                // Read before OK is clicked, while the dialog still shows the page the lock button
                // led to.
                shownLocked = pages->currentWidget() == part<QWidget>(dialog, "contentlock_locked_stackedPage");
                click(part<QPushButton>(dialog, "ok_pushButton"));
            }();
            // If OK did not close the dialog, this ends the modal run, so that trigger() returns
            // and the test does not hang.
            if (dialog->isVisible())
                dialog->reject();
        };
        VorlaTest::child<QAction>(window, "actionSettings")->trigger();
        QVERIFY(handled);
        QVERIFY(shownLocked);
        {
            // Built only after OK, on the main window's own initDoc, so it answers from what the
            // dialog left there.
            ApWebFrameTalker bridge(nullptr, nullptr, &VorlaTest::inside(window).initDoc, &window,
                                    ApWebFrameTalker::SearchView);
            QVERIFY(bridge.isContentLocked());
            QVERIFY(bridge.containsFilteredKeywords(QStringLiteral("beta")));
            // Neither this text nor "beta" contains "alpha beta" as a whole, so the field's text
            // must have been split into two keywords, and a keyword counts inside a longer text
            // too.
            QVERIFY(bridge.containsFilteredKeywords(QStringLiteral("some alpha words")));
            QVERIFY(!bridge.containsFilteredKeywords(QStringLiteral("gamma")));
        }

        // A wrong password keeps the lock; the right one lifts it.
        handled = false;
        QString wrongMessage;
        bool shownUnlocked = false;
        // Replaces the first callback; handled was reset above because both rounds share it.
        m_fixture.onModal = [&](QWidget* modal) {
            auto* dialog = qobject_cast<ApConfigDialog*>(modal);
            if (!dialog || handled)
                return;
            handled = true;
            [&] {
                chooseContentLockRow(dialog);
                // The right password plus one trailing space: it must be refused, so the input may
                // not be trimmed before it is compared.
                typeOver(part<QLineEdit>(dialog, "contentlock_password_2_lineEdit"), QStringLiteral("päss wört "));
                click(part<QPushButton>(dialog, "contentlock_unlock_pushButton"));
                auto* message = part<QLabel>(dialog, "contentlock_passwordtounlock_label");
                // The text is kept only if the label really shows; otherwise wrongMessage stays
                // empty and the comparison after the dialog fails.
                if (message->isVisible())
                    wrongMessage = message->text();
                // The same dialog run goes on, so this also shows that a refused attempt does not
                // block the next one.
                typeOver(part<QLineEdit>(dialog, "contentlock_password_2_lineEdit"), password);
                click(part<QPushButton>(dialog, "contentlock_unlock_pushButton"));
                auto* pages = part<QStackedWidget>(dialog, "contentlock_stackedWidget");
                shownUnlocked = pages->currentWidget() == part<QWidget>(dialog, "contentlock_unlocked_stackedPage");
                click(part<QPushButton>(dialog, "ok_pushButton"));
            }();
            if (dialog->isVisible())
                dialog->reject();
        };
        VorlaTest::child<QAction>(window, "actionSettings")->trigger();
        QVERIFY(handled);
        QCOMPARE(wrongMessage, QStringLiteral("Passwords do not match."));
        QVERIFY(shownUnlocked);
        // A new bridge on the same initDoc, asked after the second OK.
        ApWebFrameTalker bridge(nullptr, nullptr, &VorlaTest::inside(window).initDoc, &window,
                                ApWebFrameTalker::SearchView);
        QVERIFY(!bridge.isContentLocked());
        // The same word was filtered in the first round, so the difference comes from lifting the
        // lock.
        QVERIFY(!bridge.containsFilteredKeywords(QStringLiteral("beta")));
    }

private:
    VorlaAppFixture m_fixture;
};

VORLA_APP_TEST_MAIN(TestContentLockBridge)
#include "test_content_lock_bridge.moc"
