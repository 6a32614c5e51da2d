// BorderLayout: region placement for a table of layouts, sizes, ownership, and the main
// window's own case with real widgets.
#include "support/vorla_test.h"

#include "mainwindow/border_layout.h"

#include <QPointer>
#include <QSpacerItem>
#include <QSplitter>
#include <QToolButton>

// Pins down how BorderLayout shares out a rectangle, adds up sizes and handles its items. Most
// tests use spacer items in a layout with no parent widget and call setGeometry themselves, so the
// numbers come straight from the layout without a window or event loop. North and South take
// full-width rows first, West and East then take columns from the height left between them, and
// Center gets the remainder. The last two tests attach the layout to real widgets, where Qt's
// parent-child ownership and its resize events come into play.
Q_DECLARE_METATYPE(QVector<QSize>)
Q_DECLARE_METATYPE(QVector<QRect>)

class TestBorderLayout : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with placement() by name and runs that once per row. Entry i of
    // positions, hints and expected describes the same item, so the three lists must stay equally
    // long.
    void placement_data()
    {
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QVector<int>>("positions");
        QTest::addColumn<QVector<QSize>>("hints");
        QTest::addColumn<QVector<QRect>>("expected");

        using B = BorderLayout;
        // Only one side of a hint counts: North keeps its height 20 but gets the full width 200,
        // not 50. The middle band starts at 20 + 5 = 25 and is 100 - 25 = 75 high.
        QTest::newRow("north, west and center, spacing 5")
            << 5 << QRect(0, 0, 200, 100) << QVector<int>{B::North, B::West, B::Center}
            << QVector<QSize>{{50, 20}, {30, 40}, {10, 10}}
            << QVector<QRect>{{0, 0, 200, 20}, {0, 25, 30, 75}, {35, 25, 165, 75}};
        QTest::newRow("south and east touch the far edges")
            << 5 << QRect(0, 0, 200, 100) << QVector<int>{B::South, B::East, B::Center}
            << QVector<QSize>{{50, 20}, {30, 40}, {10, 10}}
            << QVector<QRect>{{0, 80, 200, 20}, {170, 0, 30, 75}, {0, 0, 165, 75}};
        // Items in one region stack inward in the order added. From the top, 10 + 2 = 12, then 12
        // + 11 + 2 = 25; from the bottom, 200 - 12 = 188, then 188 - 2 - 13 = 173. That leaves 173
        // - 2 - 25 = 146 of height, and the center is 253 - 2 - 45 = 206 wide.
        QTest::newRow("two rows and two columns each side")
            << 2 << QRect(0, 0, 300, 200)
            << QVector<int>{B::North, B::North, B::South, B::South, B::West, B::West, B::East, B::East, B::Center}
            << QVector<QSize>{{1, 10}, {1, 11}, {1, 12}, {1, 13}, {20, 1}, {21, 1}, {22, 1}, {23, 1}, {1, 1}}
            << QVector<QRect>{{0, 0, 300, 10},  {0, 12, 300, 11},  {0, 188, 300, 12}, {0, 173, 300, 13},
                              {0, 25, 20, 146}, {22, 25, 21, 146}, {278, 25, 22, 146}, {253, 25, 23, 146},
                              {45, 25, 206, 146}};
        // The far edges count from the origin too: South sits at 20 + 100 - 10 = 110 and East at
        // 10 + 200 - 15 = 195.
        QTest::newRow("origin at (10, 20) offsets every region")
            << 5 << QRect(10, 20, 200, 100)
            << QVector<int>{B::North, B::South, B::West, B::East, B::Center}
            << QVector<QSize>{{50, 20}, {50, 10}, {30, 40}, {15, 40}, {10, 10}}
            << QVector<QRect>{{10, 20, 200, 20}, {10, 110, 200, 10}, {10, 45, 30, 60}, {195, 45, 15, 60},
                              {45, 45, 145, 60}};
        QTest::newRow("center alone fills the rectangle")
            << 0 << QRect(0, 0, 800, 500) << QVector<int>{B::Center} << QVector<QSize>{{100, 50}}
            << QVector<QRect>{{0, 0, 800, 500}};
        // The replaced center is never placed, so its spacer keeps the null rectangle it was built
        // with.
        QTest::newRow("a later center replaces an earlier one")
            << 0 << QRect(0, 0, 100, 100) << QVector<int>{B::Center, B::Center} << QVector<QSize>{{1, 1}, {1, 1}}
            << QVector<QRect>{{}, {0, 0, 100, 100}};
    }

    void placement()
    {
        QFETCH(int, spacing);
        QFETCH(QRect, rect);
        QFETCH(QVector<int>, positions);
        QFETCH(QVector<QSize>, hints);
        QFETCH(QVector<QRect>, expected);

        BorderLayout layout(spacing);
        QVector<QSpacerItem*> items;
        for (int i = 0; i < positions.size(); ++i) {
            auto* item = new QSpacerItem(hints[i].width(), hints[i].height(), QSizePolicy::Preferred, QSizePolicy::Preferred);
            items.append(item);
            layout.add(item, BorderLayout::Position(positions[i]));
        }
        // Items are placed only here, so all of them have to be added first.
        layout.setGeometry(rect);
        QCOMPARE(layout.geometry(), rect);
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items[i]->geometry(), expected[i]);
    }

    void emptyLayout()
    {
        BorderLayout layout(3);
        QCOMPARE(layout.count(), 0);
        QVERIFY(!layout.itemAt(0));
        QVERIFY(!layout.takeAt(0));
        // A default QSize is (-1, -1), and the sums start from it, which is why sizes() expects
        // one less than the hints add up to.
        QCOMPARE(layout.sizeHint(), QSize(-1, -1));
        QCOMPARE(layout.minimumSize(), QSize(-1, -1));
        layout.setGeometry(QRect(0, 0, 100, 100));
        QCOMPARE(layout.count(), 0);
    }

    void sizes()
    {
        BorderLayout layout(5);
        layout.add(new QSpacerItem(100, 50), BorderLayout::Center);
        QCOMPARE(layout.sizeHint(), QSize(99, 49));
        layout.add(new QSpacerItem(7, 11), BorderLayout::North);
        layout.add(new QSpacerItem(13, 17), BorderLayout::West);
        // North adds only its height and West only its width; the spacing of 5 is not counted.
        QCOMPARE(layout.sizeHint(), QSize(99 + 13, 49 + 11));
        layout.add(new QSpacerItem(40, 30, QSizePolicy::Preferred, QSizePolicy::Preferred), BorderLayout::East);
        // A Preferred spacer may shrink to nothing; the others (Minimum) keep their hints.
        QCOMPARE(layout.minimumSize(), QSize(-1 + 100 + 13 + 0, -1 + 50 + 11));
        QCOMPARE(layout.sizeHint(), QSize(99 + 13 + 40, 49 + 11));
    }

    void indexesAndOwnership()
    {
        BorderLayout layout(0);
        auto* first = new QSpacerItem(1, 1);
        auto* second = new QSpacerItem(2, 2);
        layout.addItem(first); // the toolkit's own additions land at West
        layout.add(second, BorderLayout::Center);
        QCOMPARE(layout.count(), 2);
        QVERIFY(!layout.itemAt(-1));
        // An index equal to the count is already out of range, and a refused take must leave the
        // items alone.
        QVERIFY(!layout.takeAt(layout.count()));
        QCOMPARE(layout.count(), 2);
        layout.setGeometry(QRect(0, 0, 50, 40));
        QCOMPARE(first->geometry(), QRect(0, 0, 1, 40));
        QCOMPARE(second->geometry(), QRect(1, 0, 49, 40));

        QLayoutItem* taken = layout.takeAt(0);
        QCOMPARE(taken, static_cast<QLayoutItem*>(first));
        QCOMPARE(layout.itemAt(0), static_cast<QLayoutItem*>(second)); // indexes shift down
        // takeAt hands the item over to the caller, so it is deleted here, while the second one
        // stays with the layout.
        delete taken;
    }

    void deletingTheLayoutKeepsTheWidgets()
    {
        QWidget host;
        auto* button = new QToolButton(&host);
        // QPointer turns null if the button is destroyed, so the check after the delete reads no
        // dangling pointer.
        QPointer<QToolButton> guard(button);
        auto* layout = new BorderLayout(&host, 0, 0);
        layout->addWidget(button, BorderLayout::West);
        QCOMPARE(button->parentWidget(), &host);
        delete layout;
        QVERIFY(guard);
    }

    void mainWindowFrame()
    {
        QWidget frame;
        auto* layout = new BorderLayout(&frame, 0, 0);
        auto* unfold = new QToolButton(&frame);
        // A zero-width button at West takes no room, so the splitter starts at x = 0.
        unfold->setFixedWidth(0);
        unfold->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        auto* splitter = new QSplitter(Qt::Vertical, &frame);
        splitter->addWidget(new QWidget);
        splitter->addWidget(new QWidget);
        layout->addWidget(unfold, BorderLayout::West);
        layout->addWidget(splitter, BorderLayout::Center);
        frame.resize(800, 500);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // Layout follows from events, hence the retry; once the splitter fits, the button has been
        // placed in the same pass and a plain compare will do.
        QTRY_COMPARE(splitter->geometry(), QRect(0, 0, 800, 500));
        QCOMPARE(unfold->geometry(), QRect(0, 0, 0, 500));
        frame.resize(640, 300);
        QTRY_COMPARE(splitter->geometry(), QRect(0, 0, 640, 300));
        QCOMPARE(unfold->geometry().height(), 300);
    }
};

VORLA_TEST_MAIN(TestBorderLayout)
#include "test_border_layout.moc"
