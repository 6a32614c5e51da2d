// The side panel's boxes: fold and unfold steps, headers, keyboard navigation, hover
// fading and the hand cursor.
#include "support/vorla_test.h"
#include "widgets/ap_side_panel.h"

#include <QAction>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A visible 200 by 400 window with one panel and one "Tasks" box whose body is bodyHeight tall.
// The panel and box are children of the window and die with it. The style is only passed on, so
// the test has to keep it alive for as long as the window.
struct BoxWindow
{
    QWidget window;
    ApTBm* panel;
    ApTBb* box;

    // The style goes on before the body is filled and the window shown, so the first layout
    // already uses it. A null style leaves the box with its default look and timing.
    BoxWindow(int bodyHeight, bool expandable = true, ApTBmst* style = nullptr)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        panel = new ApTBm(&window);
        box = new ApTBb(QStringLiteral("Tasks"), expandable, panel);
        if (style)
            box->setCustomStyle(style);
        // The body's layout has a 4-pixel margin all round.
        auto* filler = new QWidget;
        // For a bodyHeight of 100 the filler is 92 high, and 4 pixels above and below bring the
        // body to 100.
        filler->setFixedSize(120, bodyHeight - 8);
        box->groupLayout()->addWidget(filler);
        panel->addWidget(box);
        // The stretch takes the spare height. Without it the layout could hand that height to the
        // box, and the exact height checks would fail.
        panel->addStretch(1);
        layout->addWidget(panel);
        window.resize(200, 400);
        window.move(50, 50);
        window.show();
        // Keyboard focus needs an active window, which arrowKeysMoveBetweenItems waits for.
        window.activateWindow();
    }
    // The widget that stands in for the body while the box folds or unfolds. Its height is what
    // each animation step changes.
    QWidget* placeholder() const { return box->placeholderWidget(); }
};

// Moves the mouse onto the widget from elsewhere in its window, so it enters even when the
// pointer already stood at that spot.
void hoverOver(QWidget* widget)
{
    QWidget* window = widget->window();
    // In a 200 by 400 window this is (198, 398). The widget must not cover that corner, or the
    // second move would not enter it.
    QTest::mouseMove(window, QPoint(window->width() - 2, window->height() - 2));
    QTest::mouseMove(widget, QPoint(3, 3));
}

// A style whose steps never run by themselves, so the test steps the animation.
ApTBmst* manualStepStyle(QObject* parent)
{
    auto* style = new ApTBmst(parent);
    // The delay is far longer than a test runs, so only direct calls of foldView and unfoldView
    // move the box on. The parent owns the style.
    style->foldStepDelay = 3600 * 1000;
    return style;
}

// Works out the placeholder heights for every step but the last, which ends the animation instead
// of leaving a height to compare. A direction of -1 starts at the full height, +1 at zero. With 20
// steps the list has 19 entries.
QList<int> truncatedSteps(double bodyHeight, int steps, int direction)
{
    QList<int> heights;
    double current = direction < 0 ? bodyHeight : 0;
    for (int i = 1; i < steps; ++i) {
        // The sum stays a double and only the stored copy is cut to an int, so rounding errors do
        // not add up. Unfolding 45 pixels in 20 steps gives 2.25, 4.5, 6.75 and 9, stored as 2, 4,
        // 6 and 9.
        current += direction * bodyHeight / steps;
        heights << static_cast<int>(current);
    }
    return heights;
}

} // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows for the test of the
// same name. Every test builds its own window, so none depends on another. Tests with
// manualStepStyle call the steps themselves and check exact heights; the others let the timers run
// and wait with the QTRY macros, which keep the event loop going until the condition holds or time
// runs out.
class SidePanelTest : public QObject
{
    Q_OBJECT

private slots:
    void foldAndUnfoldSteps_data()
    {
        QTest::addColumn<int>("bodyHeight");
        // These heights are written out by hand, so they also check truncatedSteps, which supplies
        // the expected values for the remaining steps.
        QTest::addColumn<QList<int>>("firstFoldHeights");

        // 100 pixels in 20 steps is 5 a step, with nothing to truncate.
        QTest::newRow("100 pixels") << 100 << QList<int>{95, 90, 85, 80, 75};
        // 2.25 pixels a step, truncated.
        QTest::newRow("45 pixels") << 45 << QList<int>{42, 40, 38, 36, 33};
    }

    // Drives one whole fold and one whole unfold by hand, then calls both steps once more while
    // nothing is running.
    void foldAndUnfoldSteps()
    {
        QFETCH(int, bodyHeight);
        QFETCH(QList<int>, firstFoldHeights);

        // Declared before the window because locals are destroyed in reverse order: the box goes
        // first, then the style it uses.
        QObject owner;
        BoxWindow w(bodyHeight, true, manualStepStyle(&owner));
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // The 28 pixels of the header are the base of all box heights below, for example 28 + 100
        // = 128 when open.
        QCOMPARE(w.box->header->height(), 28);
        QCOMPARE(w.box->bodyWidget()->height(), bodyHeight);
        QCOMPARE(w.box->height(), 28 + bodyHeight);

        // The click only starts the fold. The placeholder replaces the hidden body at its full
        // height, so the box does not jump before the first step.
        QTest::mouseClick(w.box->header->titleItem, Qt::LeftButton);
        QVERIFY(w.box->isAnimating());
        QVERIFY(w.box->bodyWidget()->isHidden());
        QCOMPARE(w.placeholder()->height(), bodyHeight);

        const QList<int> fold = truncatedSteps(bodyHeight, 20, -1);
        QCOMPARE(fold.mid(0, firstFoldHeights.size()), firstFoldHeights);
        // Box and placeholder must change in the same step; otherwise a gap or an overlap would
        // show below the header.
        for (int expected : fold) {
            w.box->foldView();
            QCOMPARE(w.placeholder()->height(), expected);
            QCOMPARE(w.box->height(), 28 + expected);
        }
        // The twentieth step ends the fold. It hides the placeholder too, so only the header's 28
        // pixels are left.
        w.box->foldView();
        QVERIFY(!w.box->isAnimating());
        QCOMPARE(w.box->height(), 28);
        QVERIFY(w.box->bodyWidget()->isHidden());
        QVERIFY(w.placeholder()->isHidden());
        // Layout requests still waiting in the event queue could resize the box, so its height is
        // checked again after they have run.
        QCoreApplication::processEvents();
        QCOMPARE(w.box->height(), 28);

        // Unfolding grows the placeholder back and ends at the body's old height exactly.
        QTest::mouseClick(w.box->header->titleItem, Qt::LeftButton);
        QVERIFY(w.box->isAnimating());
        for (int expected : truncatedSteps(bodyHeight, 20, 1)) {
            w.box->unfoldView();
            QCOMPARE(w.placeholder()->height(), expected);
            QCOMPARE(w.box->height(), 28 + expected);
        }
        // The last step brings back the real body at its full height, whatever fraction the
        // earlier steps had truncated.
        w.box->unfoldView();
        QVERIFY(!w.box->isAnimating());
        QCOMPARE(w.box->height(), 28 + bodyHeight);
        // An open box must be free to change size again. A limit left over from the animation
        // would pin it to one height.
        QCOMPARE(w.box->minimumHeight(), 0);
        QCOMPARE(w.box->maximumHeight(), 9999);
        QVERIFY(w.box->bodyWidget()->isVisible());
        QVERIFY(w.placeholder()->isHidden());

        // Stray steps without a running animation change nothing.
        w.box->foldView();
        // The box is open here, so a step that ignored the missing animation would show up as a
        // lower height or a changed maximum.
        QVERIFY(!w.box->isAnimating());
        QCOMPARE(w.box->height(), 28 + bodyHeight);
        QCOMPARE(w.box->maximumHeight(), 9999);
        w.box->unfoldView();
        QVERIFY(!w.box->isAnimating());
        QCOMPARE(w.box->height(), 28 + bodyHeight);
        QCOMPARE(w.box->maximumHeight(), 9999);
        QVERIFY(w.box->bodyWidget()->isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(w.box->bodyWidget()->height(), bodyHeight);
    }

    void foldPaintsBodyPicture_data()
    {
        QTest::addColumn<int>("foldMode");
        QTest::addColumn<bool>("foldFade");
        // An invalid colour marks the fading row. Its expected colour depends on the window's
        // palette, so the test works it out itself.
        QTest::addColumn<QColor>("atTop");
        QTest::addColumn<QColor>("atBottom");

        // Half folded: the placeholder is 50 of the body's 100 pixels, whose upper half is
        // red and lower half blue.
        QTest::newRow("cut off") << 0 << false << QColor(Qt::red) << QColor(Qt::red);
        // The whole 100-pixel picture is squeezed into 50, so red fills the upper 25 rows and blue
        // the lower 25.
        QTest::newRow("scaled") << 1 << false << QColor(Qt::red) << QColor(Qt::blue);
        // Only the last 50 rows of the picture are shown, and all of them are blue.
        QTest::newRow("bottom part") << 2 << false << QColor(Qt::blue) << QColor(Qt::blue);
        // Half the steps left: half opacity over the window's background.
        QTest::newRow("cut off, fading") << 0 << true << QColor() << QColor();
    }

    // Stops a fold halfway and reads one pixel near the top and one near the bottom of the
    // placeholder, which is enough to tell the fold modes apart.
    void foldPaintsBodyPicture()
    {
        QFETCH(int, foldMode);
        QFETCH(bool, foldFade);
        QFETCH(QColor, atTop);
        QFETCH(QColor, atBottom);

        QObject owner;
        ApTBmst* style = manualStepStyle(&owner);
        style->foldMode = foldMode;
        style->foldFade = foldFade;
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* box = new ApTBb(QStringLiteral("Tasks"), true, &window);
        box->setCustomStyle(style);
        // Without margins the two 50-pixel halves make a body of exactly 100, and the colour
        // border lies in its middle.
        box->groupLayout()->setContentsMargins(0, 0, 0, 0);
        for (const QColor& colour : {QColor(Qt::red), QColor(Qt::blue)}) {
            auto* half = new QWidget;
            half->setFixedSize(100, 50);
            // A plain child widget does not paint its palette's background unless this is set, and
            // the picture would lack the red and blue.
            half->setAutoFillBackground(true);
            QPalette palette = half->palette();
            palette.setColor(QPalette::Window, colour);
            half->setPalette(palette);
            box->groupLayout()->addWidget(half);
        }
        layout->addWidget(box);
        layout->addStretch(1);
        window.resize(200, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(box->bodyWidget()->height(), 100);

        // Starts the fold directly, without a mouse click on the header.
        box->handleDisplayView();
        // Ten of the 20 steps at 5 pixels each take the placeholder from 100 to 50.
        for (int i = 0; i < 10; ++i)
            box->foldView();
        QCOMPARE(box->placeholderWidget()->height(), 50);
        const QRect area = box->placeholderWidget()->geometry();
        const QImage image = box->grab().toImage();
        // The samples lie 20 pixels in and 2 rows off the edges, clear of any border and of
        // blending at the ends.
        const QColor top = image.pixelColor(area.x() + 20, area.top() + 2);
        const QColor bottom = image.pixelColor(area.x() + 20, area.bottom() - 2);
        if (atTop.isValid()) {
            QCOMPARE(top, atTop);
            QCOMPARE(bottom, atBottom);
        } else {
            // Red at half strength over the window's background.
            const QColor background = window.palette().color(QPalette::Window);
            // With a background of (240, 240, 240) this gives (247, 120, 120).
            const QColor expected((255 + background.red()) / 2, background.green() / 2,
                                  background.blue() / 2);
            // The slack of 3 per channel allows for rounding in the opacity and the blending.
            QVERIFY2(qAbs(top.red() - expected.red()) <= 3 && qAbs(top.green() - expected.green()) <= 3
                         && qAbs(top.blue() - expected.blue()) <= 3,
                     qPrintable(top.name() + QStringLiteral(" vs ") + expected.name()));
        }
    }

    // Uses the default style, so the box's own timing carries the animation to its end.
    void foldRunsByItselfAndIgnoresClicksMeanwhile()
    {
        BoxWindow w(100);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QTest::mouseClick(w.box->header->titleItem, Qt::LeftButton);
        QVERIFY(w.box->isAnimating());
        // A second click while it runs is ignored: the box ends folded, not unfolded.
        QTest::mouseClick(w.box->header->titleItem, Qt::LeftButton);
        QTRY_VERIFY(!w.box->isAnimating());
        QCOMPARE(w.box->height(), 28);
        QVERIFY(w.box->bodyWidget()->isHidden());
        // A second click that had been queued instead of dropped would start to unfold the box
        // during this wait.
        QTest::qWait(100);
        QCOMPARE(w.box->height(), 28);

        // Once the fold is over, the same click works again and opens the box to 28 + 100 pixels.
        QTest::mouseClick(w.box->header->titleItem, Qt::LeftButton);
        QTRY_VERIFY(!w.box->isAnimating());
        QCOMPARE(w.box->height(), 128);
        QVERIFY(w.box->bodyWidget()->isVisible());
    }

    // Counts the header's touchMade signals for clicks on its different parts.
    void foldZoneAndHeaderFrame()
    {
        QObject owner;
        BoxWindow w(60, true, manualStepStyle(&owner));
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QLabel* zone = w.box->header->foldZoneLabel();
        QVERIFY(zone);
        QCOMPARE(zone->width(), 22);

        // One press and release on the fold zone asks for one fold, not two.
        QSignalSpy asked(w.box->header, &ApTBt::touchMade);
        QTest::mouseClick(zone, Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
        QVERIFY(w.box->isAnimating());

        // A release on the header's own frame asks too.
        QTest::mouseClick(w.box->header, Qt::LeftButton, {}, QPoint(1, 1));
        // The spy counts the header's requests, not folds, so it sees this one although the first
        // fold is still running. The total is 1 from the zone plus 1 from the frame.
        QCOMPARE(asked.count(), 2);
    }

    // A header built as not expandable has no fold zone, and its title acts as a plain item: the
    // click triggers the action but does not ask for a fold.
    void headerThatCannotFold()
    {
        QObject owner;
        BoxWindow w(60, false, manualStepStyle(&owner));
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QVERIFY(!w.box->header->foldZoneLabel());
        QSignalSpy asked(w.box->header, &ApTBt::touchMade);
        QSignalSpy triggered(w.box->header->titleItem->action, &QAction::triggered);
        QTest::mouseClick(w.box->header->titleItem, Qt::LeftButton);
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(asked.count(), 0);
        QVERIFY(!w.box->isAnimating());
        QVERIFY(w.box->bodyWidget()->isVisible());
    }

    // Null widgets, actions and styles must be ignored, leaving layout entries, sizes and pixels
    // as they were.
    void nullContentChangesNothing()
    {
        BoxWindow w(60);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        ApTBmst style;
        style.panelBrush = QBrush(QColor(0, 160, 0));
        style.headerItemStyle.normalColor = QColor(200, 0, 0);
        // A header of 34 instead of 28, together with the unusual colours, makes a fall back to
        // the default style visible.
        style.headerHeight = 34;
        w.panel->setCustomStyle(&style);
        // The baseline picture may only be taken once the new style has been laid out.
        QTRY_COMPARE(w.box->header->height(), 34);
        const QImage before = w.window.grab().toImage();
        const int bodyEntries = w.box->groupLayout()->count();
        const int panelEntries = w.panel->layout()->count();
        w.box->addCustomTitle(nullptr, true);
        w.box->addAction(nullptr, true);
        w.panel->addWidget(nullptr);
        w.panel->setCustomStyle(nullptr);
        w.box->header->setCustomStyle(nullptr);
        QCOMPARE(w.box->groupLayout()->count(), bodyEntries);
        QCOMPARE(w.panel->layout()->count(), panelEntries);
        // A null style keeps the one in use: same heights, same picture.
        QCOMPARE(w.box->header->height(), 34);
        QCOMPARE(w.window.grab().toImage(), before);
    }

    // A style set on the panel alone must reach the box's header and title as well as the panel's
    // own background.
    void panelStyleReachesItsBoxes()
    {
        BoxWindow w(60);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        ApTBmst style;
        style.panelBrush = QBrush(QColor(0, 160, 0));
        style.headerItemStyle.normalColor = QColor(200, 0, 0);
        style.headerHeight = 34;
        w.panel->setCustomStyle(&style);
        QTRY_COMPARE(w.box->header->height(), 34);

        const QImage panel = w.panel->grab().toImage();
        // This point is in the bottom left corner, below the box, where only the panel's brush
        // shows.
        QCOMPARE(panel.pixelColor(5, panel.height() - 5), QColor(0, 160, 0));
        const QImage title = w.box->header->titleItem->grab().toImage();
        // Only exact matches count. Smoothed letter edges are mixed with the background and fall
        // out, so a low limit of 10 is enough.
        int red = 0;
        for (int y = 0; y < title.height(); ++y)
            for (int x = 0; x < title.width(); ++x)
                red += title.pixelColor(x, y) == QColor(200, 0, 0);
        QVERIFY(red > 10);
    }

    void titleFollowsItsAction()
    {
        BoxWindow w(60);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        ApTBit* title = w.box->header->titleItem;
        const QImage tasks = title->grab().toImage();
        const int tasksWidth = title->minimumSizeHint().width();
        title->action->setText(QStringLiteral("Resources"));
        // The longer text is drawn and asks for more room.
        QVERIFY(title->minimumSizeHint().width() > tasksWidth);
        // The size hint changes at once, but the layout hands out the new width later, so this has
        // to wait.
        QTRY_VERIFY(title->width() >= title->minimumSizeHint().width());
        QVERIFY(title->grab().toImage() != tasks);
        title->action->setText(QStringLiteral("Tasks"));
        // Images are equal only at the same size, so the title must also shrink back to its old
        // width.
        QTRY_COMPARE(title->grab().toImage(), tasks);

        // A tool tip of its own is shown; one that only repeats the text is not.
        title->action->setToolTip(QStringLiteral("Things to fetch"));
        QCOMPARE(title->toolTip(), QStringLiteral("Things to fetch"));
        title->action->setToolTip(QStringLiteral("Tasks"));
        QCOMPARE(title->toolTip(), QString());
    }

    void arrowKeysMoveBetweenItems()
    {
        BoxWindow w(60);
        QList<QAction*> actions;
        for (const char* name : {"Start", "Pause", "Stop"}) {
            actions << new QAction(QString::fromLatin1(name), &w.window);
            w.box->addAction(actions.last(), true);
        }
        // A widget gets keyboard focus only in an active window, so being exposed is not enough
        // here.
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QList<ApTBit*> items;
        // The search starts at the body because the header's title is an ApTBit too. The checks
        // below confirm the count and that the first item has the first action.
        for (ApTBit* item : w.box->bodyWidget()->findChildren<ApTBit*>())
            items << item;
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.at(0)->action, actions.at(0));

        items.at(0)->setFocus();
        QTRY_VERIFY(items.at(0)->hasFocus());
        // Keys go to whichever widget has focus, as real ones do. The focus runs from item 0 to 1
        // to 2 and back to 1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(items.at(1)->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(items.at(2)->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QVERIFY(items.at(1)->hasFocus());

        // Space and Return trigger the focused item's action.
        QSignalSpy triggered(actions.at(1), &QAction::triggered);
        QSignalSpy touched(items.at(1), &ApTBit::touchMade);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // One trigger for each key: a key that acted on both press and release would give more
        // than 2.
        QCOMPARE(triggered.count(), 2);
        QCOMPARE(touched.count(), 2);
    }

    void hoverFadesHeaderInAndOut()
    {
        BoxWindow w(60);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        ApTBt* header = w.box->header;
        QCOMPARE(header->currentFadeLevel(), 0.1);

        hoverOver(header);
        QTRY_COMPARE(header->currentFadeLevel(), 0.99);
        // The level must stay at its end value; a fade that ran on or turned back would show after
        // this wait.
        QTest::qWait(100);
        QCOMPARE(header->currentFadeLevel(), 0.99);

        // The box ends 88 pixels down, 28 of header and 60 of body, so this point lies well
        // outside the header.
        QTest::mouseMove(&w.window, QPoint(100, 380));
        QTRY_COMPARE(header->currentFadeLevel(), 0.1);
        QTest::qWait(100);
        QCOMPARE(header->currentFadeLevel(), 0.1);
    }

    void itemHandCursor()
    {
        BoxWindow w(60);
        auto* item = new ApTBit(QStringLiteral("Library"));
        w.box->addCustomTitle(item, true);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // The override cursor belongs to the whole application, so the test first makes sure that
        // none is set.
        QVERIFY(!QApplication::overrideCursor());

        hoverOver(item);
        QTRY_VERIFY(item->isHovered());
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);

        QTest::mouseMove(&w.window, QPoint(100, 380));
        QTRY_VERIFY(!item->isHovered());
        QVERIFY(!QApplication::overrideCursor());

        // A hovered item that goes away gives the cursor back.
        hoverOver(item);
        QTRY_VERIFY(item->isHovered());
        // If the item died without restoring the cursor, the hand would stay over the whole
        // application.
        delete item;
        QVERIFY(!QApplication::overrideCursor());

        auto* hidden = new ApTBit(QStringLiteral("Hidden"));
        w.box->addCustomTitle(hidden, true);
        // Lets the layout place the new item before the mouse is sent to it.
        QCoreApplication::processEvents();
        hoverOver(hidden);
        QTRY_VERIFY(hidden->isHovered());
        // Hiding the action hides the item under the mouse, and the cursor must be back at once,
        // without another mouse move.
        hidden->action->setVisible(false);
        QVERIFY(!QApplication::overrideCursor());
    }
};

VORLA_TEST_MAIN(SidePanelTest)
#include "test_side_panel.moc"
