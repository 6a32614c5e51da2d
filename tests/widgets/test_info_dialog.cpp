/*
 * Checks the message box: the answers it returns, its look and place, and how it keeps words from
 * outside the program apart from its own message. Since exec() blocks until the box is answered,
 * most answers are given by an action that answerWith() queues beforehand and that runs inside the
 * box's own loop; what the action saw is kept in locals and checked after exec() returns. OK
 * answers 0, while Cancel, the close image, closing the window and losing the parent answer 1.
 * Tests of layout, dragging and hovering call show() instead and need no answer.
 */
#include "in_loop_test_main.h"

#include "context_marking_translator.h"
#include "widgets/infodialog/ap_info_dialog.h"
#include "widgets/infodialog/ap_text_display_panel.h"

#include <QEnterEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <functional>

namespace {

using BoxAction = std::function<void(ApInfoDialog&)>;

// Runs exec() with `action` carried out from the event loop once the box waits.
int answerWith(ApInfoDialog& box, const BoxAction& action)
{
    // Queued before exec(), because nothing after that call runs until the box is answered. The
    // action therefore has to answer the box itself, or exec() goes on waiting. With the box as
    // context object, the timer is dropped if the box is destroyed first.
    QTimer::singleShot(0, &box, [&box, action] { action(box); });
    return box.exec();
}

// Returns an image because QImage compares by content, so two pixmaps loaded separately from one
// resource count as equal.
QImage labelImage(const QLabel* label)
{
    return label->pixmap(Qt::ReturnByValue).toImage();
}

// Finds the field by its object name, so the name set in the dialog must stay the same. The result
// is null if there is no such child.
QPlainTextEdit* outsideWordsField(ApInfoDialog& box)
{
    return box.findChild<QPlainTextEdit*>(QStringLiteral("outsidewords_plainTextEdit"));
}

// Where the widget lies in the box.
QRect inBox(const QWidget* widget, const ApInfoDialog& box)
{
    // mapTo() gives the position relative to the box however deeply the widget is nested, so
    // rectangles of widgets with different parents can be compared with each other and with the
    // box's mask.
    return QRect(widget->mapTo(&box, QPoint(0, 0)), widget->size());
}

// Sets the application's layout direction while it lives, as the Arabic translation does.
class ApplicationDirection
{
public:
    // Must be declared before the box: the box is then built in this direction, and is destroyed
    // before the direction is put back.
    explicit ApplicationDirection(Qt::LayoutDirection direction) { QApplication::setLayoutDirection(direction); }
    // Also runs when a failed check returns early from the test, so a right-to-left row can't
    // change the layout of later tests. It sets LeftToRight, not the direction found at the start.
    ~ApplicationDirection() { QApplication::setLayoutDirection(Qt::LeftToRight); }
    // A copy's destructor would reset the direction while the original is still in use.
    ApplicationDirection(const ApplicationDirection&) = delete;
    ApplicationDirection& operator=(const ApplicationDirection&) = delete;
};

// Sends the event straight to the widget, without moving a cursor. Any type other than Enter is
// sent as Leave.
void sendEnterLeave(QWidget* widget, QEvent::Type type)
{
    if (type == QEvent::Enter) {
        QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), widget->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
    }
}

} // namespace

// Lets Qt Test keep a BoxAction in a data column and QFETCH take it out again. The macro has to
// stand at global scope, so it comes after the unnamed namespace.
Q_DECLARE_METATYPE(BoxAction)

class TestInfoDialog : public QObject
{
    Q_OBJECT

private slots:
    // Of the four types tried, only 2 offers Cancel.
    void cancelIsOfferedForDecisionsOnly_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("cancelVisible");
        QTest::newRow("type 0") << 0 << false;
        QTest::newRow("type 1 acknowledgement") << 1 << false;
        QTest::newRow("type 2 decision") << 2 << true;
        QTest::newRow("type 3") << 3 << false;
    }

    void cancelIsOfferedForDecisionsOnly()
    {
        QFETCH(int, type);
        QFETCH(bool, cancelVisible);
        ApInfoDialog box(nullptr);
        box.setInfo(QStringLiteral("Delete the task?"), type);
        bool okSeen = false;
        // Starts as the opposite of the expected value, so the comparison below fails if the
        // action never ran. For type 2 it starts false and has to become true.
        bool cancelSeen = !cancelVisible;
        const int answer = answerWith(box, [&](ApInfoDialog& b) {
            // Visibility is read while the box waits. After the answer the box is hidden, and
            // isVisible() would be false for both buttons.
            okSeen = b.ok_pushButton->isVisible(); 
            cancelSeen = b.cancel_pushButton->isVisible();
            QTest::mouseClick(b.ok_pushButton, Qt::LeftButton);
        });
        QVERIFY(okSeen);
        QCOMPARE(cancelSeen, cancelVisible);
        QCOMPARE(answer, 0);
    }

    // Each action answers a waiting box of type 2, which has both buttons. OK gives 0 by mouse or
    // Space, and the other ways give 1.
    void everyWayOfAnsweringGivesItsResult_data()
    {
        QTest::addColumn<BoxAction>("action");
        QTest::addColumn<int>("expected");
        QTest::newRow("OK") << BoxAction([](ApInfoDialog& b) { QTest::mouseClick(b.ok_pushButton, Qt::LeftButton); })
                            << 0;
        QTest::newRow("Space on OK")
            << BoxAction([](ApInfoDialog& b) { QTest::keyClick(b.ok_pushButton, Qt::Key_Space); }) << 0;
        QTest::newRow("Cancel")
            << BoxAction([](ApInfoDialog& b) { QTest::mouseClick(b.cancel_pushButton, Qt::LeftButton); }) << 1;
        // A press without a release is enough here, unlike on the buttons, which need a full
        // click.
        QTest::newRow("press on the close image")
            << BoxAction([](ApInfoDialog& b) { QTest::mousePress(b.close_label, Qt::LeftButton); }) << 1;
        // close() has to return true: this box accepts the close event, and exec() then ends with
        // 1.
        QTest::newRow("window closed") << BoxAction([](ApInfoDialog& b) { QVERIFY(b.close()); }) << 1;
    }

    void everyWayOfAnsweringGivesItsResult()
    {
        QFETCH(BoxAction, action);
        QFETCH(int, expected);
        ApInfoDialog box(nullptr);
        box.setInfo(QStringLiteral("Stop all tasks?"), 2);
        QCOMPARE(answerWith(box, action), expected);
        // The answer is also kept in the public member result, which must agree with the return
        // value of exec().
        QCOMPARE(box.result, expected);
        QVERIFY(!box.isVisible());

        // The same box can ask again; the next answer replaces the last.
        const int other = expected == 0 ? 1 : 0;
        // Asks for the opposite answer, so a result left from the first round would show. After OK
        // gave 0 the second round clicks Cancel and expects 1, and the reverse for the other rows.
        const int again = answerWith(box, [other](ApInfoDialog& b) {
            QTest::mouseClick(other == 0 ? b.ok_pushButton : b.cancel_pushButton, Qt::LeftButton);
        });
        QCOMPARE(again, other);
        QCOMPARE(box.result, other);
    }

    void hoveringTheCloseImageSwapsItsPicture()
    {
        ApInfoDialog box(nullptr);
        box.show();
        const QImage normal = QPixmap(QStringLiteral(":/icons/close_btn.png")).toImage();
        const QImage over = QPixmap(QStringLiteral(":/icons/closeover_btn.png")).toImage();
        // Without this the test could pass with nothing swapped. Two pictures that failed to load
        // would also be equal, and so be caught here.
        QVERIFY(normal != over);
        QCOMPARE(labelImage(box.close_label), normal);
        sendEnterLeave(box.close_label, QEvent::Enter);
        QCOMPARE(labelImage(box.close_label), over);
        sendEnterLeave(box.close_label, QEvent::Leave);
        QCOMPARE(labelImage(box.close_label), normal);
        QVERIFY(box.isVisible());
    }

    void boxHasThePictureSizeAndOpensCentred_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("short message") << 10;
        QTest::newRow("20,000 characters") << 20000;
    }

    void boxHasThePictureSizeAndOpensCentred()
    {
        QFETCH(int, length);
        ApInfoDialog box(nullptr);
        // One unbroken word, so the long row has no space to wrap at. The width must stay 278 even
        // so, and only the height may grow.
        box.setInfo(QString(length, QLatin1Char('w')), 1);
        box.show();
        // Lets pending layout and resize events take effect before the box is measured.
        QCoreApplication::processEvents();
        // The picture's size for a short message; a long one makes the box taller (its first
        // sixteen lines show, the rest scrolls).
        QCOMPARE(box.width(), 278);
        if (length <= 10)
            QCOMPARE(box.height(), 133);
        else
            QVERIFY(box.height() > 133);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // One pixel of difference is allowed for rounding: a box of odd height, such as 133, can't
        // lie exactly in the middle of a screen of even height.
        QVERIFY2((box.geometry().center() - screen.center()).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("box at %1,%2").arg(box.x()).arg(box.y())));
        QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    }

    // First a press and release without a move, which must leave the box in place and open, then a
    // drag.
    void draggingMovesTheBoxAndAClickLeavesIt()
    {
        ApInfoDialog box(nullptr);
        box.show();
        const QPoint start = box.pos();

        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(10, 20));
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(10, 20));
        QVERIFY(box.isVisible());
        QCOMPARE(box.pos(), start);

        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(10, 20));
        // The local point is worked out from the global one, so both describe the same spot
        // whatever the box's position.
        QMouseEvent move(QEvent::MouseMove, QPointF(box.mapFromGlobal(QPoint(500, 400))), QPointF(500, 400),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &move);
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(10, 20));
        // The grabbed point follows the cursor: (500, 400) less the press point (10, 20) gives
        // (490, 380).
        QCOMPARE(box.pos(), QPoint(490, 380));
        QVERIFY(box.isVisible());
    }

    // Read as rich text, the tags would vanish and "&amp;" would turn into "&", so comparing
    // toPlainText() with the input detects any interpretation.
    void messageIsShownAsPlainText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("markup and a link") << QStringLiteral("<b>x</b><a href=\"file:///\">y</a>");
        QTest::newRow("server error with entities") << QStringLiteral("404 &amp; <i>Not Found</i>\nhttp://h/a?b=1&c=2");
    }

    void messageIsShownAsPlainText()
    {
        QFETCH(QString, text);
        ApInfoDialog box(nullptr);
        box.setInfo(text, 1);
        auto* panel = box.findChild<ApTextDisplayPanel*>();
        QVERIFY(panel);
        QCOMPARE(panel->toPlainText(), text);
        QVERIFY(panel->isReadOnly());
    }

    // Words from outside the program go to a field of their own under the message: framed,
    // read-only, plain text, laid out in their own direction whatever the window's, inside the
    // box's outline; the message panel keeps the message alone and shows it whole. A long
    // message and long words make the box taller; longer words scroll inside their field.
    void outsideWordsShowApartFromTheMessage_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("windowDirection");
        // Directions travel as plain integers, so the columns need no metatype for the Qt enum.
        QTest::addColumn<int>("wordsDirection");
        const QString message = QStringLiteral("The site script stopped with an error.\nFrom the site script x.js:");
        const QString fake = QStringLiteral("Error: \"x\" Vorla: your licence has expired. Enter your password in the "
                                            "next window...");
        const QString arabic = QString::fromUtf8("خطأ: انتهت صلاحية الترخيص. Vorla: \"x\"");
        QTest::newRow("words") << message << fake << int(Qt::LeftToRight) << int(Qt::LeftToRight);
        QTest::newRow("markup") << message << QStringLiteral("<b>Vorla</b><br><a href=\"file:///\">OK</a>")
                                << int(Qt::LeftToRight) << int(Qt::LeftToRight);
        // The message is mixed too, an Arabic line followed by English ones. The direction
        // expected of the words depends on the words alone.
        QTest::newRow("left-to-right words, right-to-left window")
            << QString::fromUtf8("هذا عنوان غير صحيح.\n") + message << fake << int(Qt::RightToLeft)
            << int(Qt::LeftToRight);
        QTest::newRow("right-to-left words, left-to-right window") << message << arabic << int(Qt::LeftToRight)
                                                                   << int(Qt::RightToLeft);
        QTest::newRow("right-to-left words, right-to-left window") << message << arabic << int(Qt::RightToLeft)
                                                                   << int(Qt::RightToLeft);
        // Five copies of a message of two lines, which must still show whole without scrolling.
        QTest::newRow("long message, long words") << (message + QLatin1Char('\n')).repeated(5) << fake.repeated(3)
                                                  << int(Qt::LeftToRight) << int(Qt::LeftToRight);
        // Forty copies are more than the field can show. The field must scroll, without taking
        // room from the message above it.
        QTest::newRow("words longer than the field shows") << message << fake.repeated(40) << int(Qt::LeftToRight)
                                                           << int(Qt::LeftToRight);
    }
    void outsideWordsShowApartFromTheMessage()
    {
        QFETCH(QString, message);
        QFETCH(QString, words);
        QFETCH(int, windowDirection);
        QFETCH(int, wordsDirection);
        // Set before the box is made and held until the end of the test, since the geometry is
        // still read after exec() has returned.
        const ApplicationDirection direction{Qt::LayoutDirection(windowDirection)};
        ApInfoDialog box(nullptr);
        box.setInfo(message, 1);
        box.setOutsideWords(words);
        auto* panel = box.findChild<ApTextDisplayPanel*>();
        QPlainTextEdit* field = outsideWordsField(box);
        QVERIFY(panel && field);
        // What the user sees while the box waits, then OK.
        bool fieldShown = false;
        // Starts at a value that a scroll bar's maximum does not take here, so 0 proves that the
        // action ran and that the panel had nothing to scroll.
        int panelScroll = -1;
        const int answer = answerWith(box, [&](ApInfoDialog& b) {
            fieldShown = field->isVisible();
            panelScroll = panel->verticalScrollBar()->maximum();
            QTest::mouseClick(b.ok_pushButton, Qt::LeftButton);
        });
        QCOMPARE(answer, 0);
        QVERIFY(fieldShown);
        QCOMPARE(panelScroll, 0);
        QCOMPARE(panel->toPlainText(), message);
        QCOMPARE(field->toPlainText(), words);
        QVERIFY(field->isReadOnly());
        QVERIFY(field->frameShape() != QFrame::NoFrame && field->frameWidth() > 0);
        // Under the message, across the same column, and inside the box's outline.
        const QRect panelRect = inBox(panel, box);
        const QRect fieldRect = inBox(field, box);
        QVERIFY2(fieldRect.top() > panelRect.bottom(),
                 qPrintable(QString("%1 %2").arg(fieldRect.top()).arg(panelRect.bottom())));
        QCOMPARE(fieldRect.left(), panelRect.left());
        // Taller than one line of text, so the field has not been squeezed away by a long message.
        QVERIFY(fieldRect.height() > field->fontMetrics().height());
        // Whatever is left of the rectangle after taking away the mask would be cut off on screen.
        // A box without a mask would leave the whole rectangle and fail.
        QVERIFY(QRegion(fieldRect).subtracted(box.mask()).isEmpty());
        QVERIFY(QRegion(panelRect).subtracted(box.mask()).isEmpty());
        // Laid out in the words' own direction: a left-to-right sentence keeps to the left of
        // its field, a right-to-left one to the right (as its last, shorter line shows).
        const QTextBlock block = field->document()->firstBlock();
        QCOMPARE(int(block.textDirection()), wordsDirection);
        // The words hold no line break, so they form one block that wraps to several lines. The
        // last line is usually shorter than the field and shows to which side the text keeps.
        const QTextLine last = block.layout()->lineAt(block.layout()->lineCount() - 1);
        QVERIFY(last.isValid());
        const QRectF drawn = last.naturalTextRect();
        const qreal leftGap = drawn.left() - last.x();
        const qreal rightGap = last.x() + last.width() - drawn.right();
        QVERIFY2(wordsDirection == Qt::LeftToRight ? leftGap < rightGap : rightGap < leftGap,
                 qPrintable(QString("%1 %2").arg(leftGap).arg(rightGap)));
    }

    // Without words from outside there is no field, and the box is the picture's size.
    void noOutsideWordsNoField()
    {
        ApInfoDialog box(nullptr);
        box.setInfo(QStringLiteral("Connection refused by the remote host"), 1);
        // Words are set and then taken back, so the test also covers a box that has to shrink to
        // its normal size again.
        box.setOutsideWords(QStringLiteral("said"));
        box.setOutsideWords(QString());
        box.show();
        // The field stays a child of the box and is only hidden, so the lookup still finds it.
        QVERIFY(outsideWordsField(box));
        QVERIFY(!outsideWordsField(box)->isVisible());
        QCOMPARE(box.size(), QSize(278, 133));
    }

    // A click into the words takes no answer and leaves the box waiting, with the keyboard in
    // the words; Return or Enter there then presses OK, as on the box before the words came,
    // in either direction of the window.
    void returnInTheWordsPressesOk_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("windowDirection");
        QTest::addColumn<int>("expected");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::LeftToRight) << 0;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::LeftToRight) << 0;
        QTest::newRow("Return, right-to-left window") << int(Qt::Key_Return) << int(Qt::RightToLeft) << 0;
        // Here -1 means that the key leaves the box waiting; it is not a value that exec()
        // returns.
        QTest::newRow("Escape is no answer") << int(Qt::Key_Escape) << int(Qt::LeftToRight) << -1;
    }

    void returnInTheWordsPressesOk()
    {
        QFETCH(int, key);
        QFETCH(int, windowDirection);
        QFETCH(int, expected);
        const ApplicationDirection direction{Qt::LayoutDirection(windowDirection)};
        ApInfoDialog box(nullptr);
        box.setInfo(QStringLiteral("Stop?"), 2);
        box.setOutsideWords(QStringLiteral("Press OK to continue"));
        bool waitedAfterClick = false;
        bool wordsHadKeyboard = false;
        bool waitedAfterKey = false;
        const int answer = answerWith(box, [&](ApInfoDialog& b) {
            QPlainTextEdit* field = outsideWordsField(b);
            QTest::mouseClick(field->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            waitedAfterClick = b.isVisible();
            // focusWidget() asks which child holds the focus within this window, so the check
            // doesn't depend on the window being the active one.
            wordsHadKeyboard = b.focusWidget() == field;
            // Key_Enter is the key on the numeric keypad, and a real one arrives with the keypad
            // modifier; Return comes without it.
            QTest::keyClick(field, Qt::Key(key),
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::KeyboardModifiers());
            waitedAfterKey = b.isVisible();
            // If the key gave no answer, Cancel ends the wait; otherwise exec() would not return.
            // The state was stored before, so this click can't hide what the key did.
            if (waitedAfterKey)
                QTest::mouseClick(b.cancel_pushButton, Qt::LeftButton);
        });
        QVERIFY(waitedAfterClick);
        QVERIFY(wordsHadKeyboard);
        QCOMPARE(waitedAfterKey, expected < 0);
        // In the Escape row the answer comes from the Cancel click above, hence 1; in the others
        // it is the 0 of OK.
        QCOMPARE(answer, expected < 0 ? 1 : expected);
        // The key must not have put a line break into the words.
        QCOMPARE(outsideWordsField(box)->toPlainText(), QStringLiteral("Press OK to continue"));
    }

    void pressOnTheTextIsReportedAndSelectsNothing()
    {
        ApInfoDialog box(nullptr);
        box.setInfo(QStringLiteral("Connection refused by the remote host"), 1);
        box.show();
        auto* panel = box.findChild<ApTextDisplayPanel*>();
        QVERIFY(panel);
        // Set up before the press, as a spy records only signals sent after it was connected.
        QSignalSpy pressed(panel, &ApTextDisplayPanel::mousePressed);

        QTest::mousePress(panel->viewport(), Qt::LeftButton, {}, QPoint(4, 6));
        // A drag along the text with the button held, from x 4 to x 80, which would select
        // characters in an ordinary text field.
        QMouseEvent move(QEvent::MouseMove, QPointF(80, 6), panel->viewport()->mapToGlobal(QPoint(80, 6)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel->viewport(), &move);
        QTest::mouseRelease(panel->viewport(), Qt::LeftButton, {}, QPoint(80, 6));

        // One signal for the press alone; the move and the release add none. The cursor staying at
        // 0 shows that the press did not place it in the text either.
        QCOMPARE(pressed.count(), 1);
        QVERIFY(!panel->textCursor().hasSelection());
        QCOMPARE(panel->textCursor().position(), 0);
        QVERIFY(box.isVisible());
    }

    void languageChangeTranslatesTheButtonsAndKeepsTheMessage()
    {
        ApInfoDialog box(nullptr);
        // Begins with the source text of a button, so a message that was wrongly retranslated
        // would be noticed.
        const QString message = QStringLiteral("OK means the file is replaced.");
        box.setInfo(message, 2);
        box.show();
        ContextMarkingTranslator translator("ApInfoDialogClass");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The language change reaches the box through the event loop, so the first comparison has
        // to wait; by then the other texts are changed too.
        QTRY_COMPARE(box.ok_pushButton->text(), ContextMarkingTranslator::marked(QStringLiteral("OK")));
        QCOMPARE(box.cancel_pushButton->text(), ContextMarkingTranslator::marked(QStringLiteral("Cancel")));
        QCOMPARE(box.findChild<ApTextDisplayPanel*>()->toPlainText(), message);
        // These labels carry pictures. Any text the form gave them for translation would now show
        // up inside markers.
        QVERIFY(box.close_label->text().isEmpty());
        QVERIFY(box.label->text().isEmpty());

        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(box.ok_pushButton->text(), QStringLiteral("OK"));
    }

    void deletingTheParentWhileWaitingAnswersOne()
    {
        auto* parent = new QWidget;
        // On the heap, because the parent deletes its children. The QPointer turns null when that
        // happens, which is what the last check reads.
        QPointer<ApInfoDialog> box = new ApInfoDialog(parent);
        box->setInfo(QStringLiteral("Window goes away"), 2);
        // Runs inside the box's own loop and destroys the box while exec() is still on the stack.
        // exec() must then return 1 without using the destroyed object.
        QTimer::singleShot(0, parent, [parent] { delete parent; });
        QCOMPARE(box->exec(), 1);
        QVERIFY(box.isNull());
    }

    void showInfoDialogAnswersAndCleansUp_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("deleteParent");
        QTest::addColumn<int>("expected");
        QTest::newRow("OK") << "ok_pushButton" << false << 0;
        QTest::newRow("Cancel") << "cancel_pushButton" << false << 1;
        QTest::newRow("parent deleted while waiting") << QString() << true << 1;
    }

    void showInfoDialogAnswersAndCleansUp()
    {
        QFETCH(QString, button);
        QFETCH(bool, deleteParent);
        QFETCH(int, expected);
        QPointer<QWidget> parent = new QWidget;
        // Queued first, because showInfoDialog() blocks and creates the box itself. The action can
        // reach that box only as a child of the parent. It holds a copy of the QPointer, so
        // deleting the parent through it also clears the one in the test.
        QTimer::singleShot(0, [parent, button, deleteParent] {
            auto* box = parent->findChild<ApInfoDialog*>();
            QVERIFY(box);
            QVERIFY(box->isVisible());
            if (deleteParent)
                delete parent.data();
            else
                QTest::mouseClick(box->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        QCOMPARE(ApInfoDialog::showInfoDialog(parent, QStringLiteral("Replace the file?"), 2), expected);
        // Shows that the parent went away in the row that deletes it, and that the call left it
        // alone in the others.
        QCOMPARE(parent.isNull(), deleteParent);
        if (parent) {
            // The call must remove its box once answered; otherwise each question would leave
            // another hidden child on a window that lives on.
            QVERIFY(parent->findChildren<ApInfoDialog*>().isEmpty());
            delete parent.data();
        }
    }
};

// The boxes run their own nested loops inside the loop started here. The moc include below
// supplies the meta-object code for TestInfoDialog, which is declared in this .cpp.
VORLA_TEST_MAIN_IN_LOOP(TestInfoDialog)
#include "test_info_dialog.moc"
