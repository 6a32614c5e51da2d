// Side-panel items, the default look and the shape painter, checked in real pixels.
#include "support/vorla_test.h"
#include "widgets/ap_side_panel.h"

#include <QAction>
#include <QPainter>
#include <QVBoxLayout>

// Shows items, headers and panels in small windows, grabs them as images and counts the pixels
// near an expected colour. rowCounts does the counting; total tells whether a colour is drawn at
// all, and widest whether one row is filled enough to be an underline. Size, tool tip and action
// state are checked on the items directly. The metatype lets ApTBs travel in a QVariant, which the
// test data columns of the shapes test rely on, and it has to be declared outside any namespace.
Q_DECLARE_METATYPE(ApTBs)

namespace {

// Compares each channel on its own and ignores alpha. With a tolerance of 6, a green of 109 is
// near 115 but 108 is not.
bool near(const QColor& a, const QColor& b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// How many pixels of each row are near the colour.
QVector<int> rowCounts(const QImage& image, const QColor& color, int tolerance = 6)
{
    QVector<int> counts(image.height(), 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixelColor(x, y), color, tolerance))
                ++counts[y];
    return counts;
}

// For rows of 2, 9 and 4 matching pixels this gives 15, and widest gives 9.
int total(const QVector<int>& counts)
{
    int sum = 0;
    for (int c : counts)
        sum += c;
    return sum;
}

// Finds the row with the most matching pixels, which need not be next to each other. Letters leave
// gaps in a row, so only a line drawn under the text comes close to the text's full width.
int widest(const QVector<int>& counts)
{
    int most = 0;
    for (int c : counts)
        most = qMax(most, c);
    return most;
}

// Moves the mouse onto the widget from somewhere else, so it enters even when the pointer
// already stood at that spot.
void hoverOver(QWidget* widget)
{
    // In the 240 by 300 window this is (238, 298), in the empty space under the box.
    QTest::mouseMove(widget->window(), QPoint(widget->window()->width() - 2, widget->window()->height() - 2));
    QTest::mouseMove(widget, QPoint(3, 3));
}

// A solid picture of the given size, used to see whether the item follows the picture or its own
// icon size.
QIcon squareIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::darkBlue);
    return QIcon(pixmap);
}

// A box in a shown window; items go into its body.
struct ItemWindow
{
    QWidget window;
    ApTBb* box;

    // The window is not shown yet, so a test can add items and set styles first and then call
    // show.
    ItemWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        box = new ApTBb(QStringLiteral("Tasks"), true, &window);
        layout->addWidget(box);
        layout->addStretch(1);
        window.resize(240, 300);
        window.move(40, 40);
    }
    // Hands the item back so that a test can create, add and keep it in one line.
    ApTBit* add(ApTBit* item)
    {
        box->addCustomTitle(item, true);
        return item;
    }
    // Returns false if the window does not appear in time. Callers wrap it in QVERIFY, since
    // pixels and hover mean nothing in a window that is not exposed.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

} // namespace

// Each slot builds its own window. Hover tests wait for isHovered before they grab a picture,
// because the colours depend on that state.
class SidePanelItemsTest : public QObject
{
    Q_OBJECT

private slots:
    void minimumSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("iconSize"); // 0: no icon
        QTest::addColumn<bool>("inBody");

        QTest::newRow("text only") << "Tasks" << 0 << false;
        QTest::newRow("text only, in a body") << "Utility Tools" << 0 << true;
        QTest::newRow("icon only") << "" << 16 << false;
        // The 40-pixel picture must ask for no more room than the 16-pixel one.
        QTest::newRow("icon only, larger picture") << "" << 40 << true;
        QTest::newRow("icon and text") << "Resources" << 16 << true;
    }

    // Rebuilds the expected size from the font metrics, so the test holds whatever font the
    // platform supplies.
    void minimumSize()
    {
        QFETCH(QString, text);
        QFETCH(int, iconSize);
        QFETCH(bool, inBody);

        ItemWindow w;
        ApTBit* item = iconSize ? new ApTBit(squareIcon(iconSize), text) : new ApTBit(text);
        if (inBody)
            w.add(item);
        else
            item->setParent(&w.window);

        // The body's record and the default both use 16-pixel icons. The text is measured in
        // the font it is drawn in: the body record's, or else the item's own.
        const int icon = iconSize ? 16 : 0;
        QFont own;
        // Font weight changes the width of the text, so the metrics must use the same weight as an
        // item outside a body.
        own.setWeight(0);
        const QFontMetrics metrics(inBody ? QFont() : own);
        // An icon alone needs 26 by 22 pixels. Text adds its width, and the height becomes that of
        // the taller of icon and text, plus 6.
        QSize expected(icon + 10, icon + 6);
        if (!text.isEmpty()) {
            expected.rwidth() += metrics.horizontalAdvance(text);
            expected.setHeight(qMax(icon + 6, metrics.height() + 6));
        }
        QCOMPARE(item->minimumSizeHint(), expected);
        // The normal size hint stays empty; the room an item needs comes from its minimum hint
        // alone.
        QCOMPARE(item->sizeHint(), QSize(0, 0));

        QVERIFY(w.show());
        if (inBody)
            QVERIFY(item->width() >= expected.width() && item->height() >= expected.height());
    }

    // A record with a larger, bold font: the item asks for the room its text takes in that
    // font, and gets it.
    void roomForTheRecordsFont()
    {
        ItemWindow w;
        ApTBmst style;
        style.bodyItemStyle.font.setPointSize(20);
        style.bodyItemStyle.font.setBold(true);
        // The record is set before the item is added, so the item is measured with the large font
        // from the start.
        w.box->setCustomStyle(&style);
        ApTBit* item = w.add(new ApTBit(squareIcon(16), QStringLiteral("Verify File Integrity")));
        const int text = QFontMetrics(style.bodyItemStyle.font).horizontalAdvance(item->action->text());
        // The icon's 16 pixels, 8 of spacing and the text are the lower limit; the item may ask
        // for more.
        QVERIFY(item->minimumSizeHint().width() >= 16 + 8 + text);
        QVERIFY(w.show());
        // A text area narrower than the text would cut it short, however large the size hint was.
        QTRY_VERIFY2(item->textArea().width() >= text,
                     qPrintable(QStringLiteral("%1 px for %2").arg(item->textArea().width()).arg(text)));
    }

    void toolTip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("shown");

        // QAction returns its text as the tool tip when none is set, so the item has to recognise
        // that case and show nothing.
        QTest::newRow("none set") << "Tasks" << "" << "";
        QTest::newRow("same as text") << "Tasks" << "Tasks" << "";
        QTest::newRow("different") << "Tasks" << "All downloads" << "All downloads";
    }

    void toolTip()
    {
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(QString, shown);

        // Declared before the window, so the action outlives the item that points to it.
        QAction action(text, nullptr);
        if (!toolTip.isEmpty())
            action.setToolTip(toolTip);
        ItemWindow w;
        ApTBit* item = w.add(new ApTBit(&action, nullptr));
        QCOMPARE(item->toolTip(), shown);
        QCOMPARE(item->action, &action);
    }

    // The action is the single source of the item's state. Changes to it must show at once,
    // without a turn of the event loop.
    void followsActionState()
    {
        QAction action(QStringLiteral("Pause all"), nullptr);
        ItemWindow w;
        ApTBit* item = w.add(new ApTBit(&action, nullptr));
        QVERIFY(w.show());
        QVERIFY(item->isEnabled());
        action.setEnabled(false);
        QVERIFY(!item->isEnabled());
        action.setVisible(false);
        QVERIFY(item->isHidden());
        action.setVisible(true);
        action.setEnabled(true);
        QVERIFY(item->isVisible());
        QVERIFY(item->isEnabled());

        // A release outside the item does not trigger it.
        QSignalSpy triggered(&action, &QAction::triggered);
        QTest::mousePress(item, Qt::LeftButton, {}, QPoint(3, 3));
        // The release lands 5 pixels beyond the right edge, although the press began inside.
        QTest::mouseRelease(item, Qt::LeftButton, {}, QPoint(item->width() + 5, 3));
        QCOMPARE(triggered.count(), 0);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(3, 3));
        // Exactly 1 shows that the abandoned press neither triggered late nor blocked the next
        // click.
        QCOMPARE(triggered.count(), 1);
    }

    void bodyItemColours()
    {
        ItemWindow w;
        ApTBit* item = w.add(new ApTBit(QStringLiteral("Downloading Tasks")));
        QVERIFY(w.show());
        const QColor normal(0, 115, 106);
        // The two colours differ by 36 in green and 33 in blue, far more than the tolerance of 6,
        // so no pixel counts for both.
        const QColor hover(4, 79, 73);

        const QImage plain = item->grab().toImage();
        QVERIFY(total(rowCounts(plain, normal)) > 10);
        // The hover colour is the darker one, and smoothing against the light body only lightens
        // the text, so it must not appear at all.
        QCOMPARE(total(rowCounts(plain, hover)), 0);

        hoverOver(item);
        QTRY_VERIFY(item->isHovered());
        const QImage hovered = item->grab().toImage();
        const QVector<int> hoverRows = rowCounts(hovered, hover);
        QVERIFY(total(hoverRows) > 10);
        // The underline is one row holding most of the text's width.
        const int textWidth = QFontMetrics(QFont()).horizontalAdvance(item->action->text());
        QVERIFY2(widest(hoverRows) > textWidth * 3 / 4, qPrintable(QString::number(widest(hoverRows))));
        // The same limit applied to the plain item shows that letters alone do not reach it and
        // that the underline makes the difference.
        QVERIFY(widest(rowCounts(plain, normal)) < textWidth * 3 / 4);
    }

    void disabledItemHasNoUnderline()
    {
        ItemWindow w;
        ApTBit* item = w.add(new ApTBit(QStringLiteral("Verify Hash")));
        QVERIFY(w.show());
        const QColor disabled(176, 176, 176);
        const int textWidth = QFontMetrics(QFont()).horizontalAdvance(item->action->text());

        // Hovered, then disabled under the mouse: disabled colour and no underline.
        hoverOver(item);
        QTRY_VERIFY(item->isHovered());
        // The underline is confirmed first, so its absence further down can only come from
        // disabling the item.
        QVERIFY(widest(rowCounts(item->grab().toImage(), QColor(4, 79, 73))) > textWidth * 3 / 4);
        item->action->setEnabled(false);
        QVERIFY(!item->isEnabled());
        // The mouse is still on the item, so the checks below show that the disabled look wins
        // over the hover look.
        QVERIFY(item->isHovered());
        const QImage image = item->grab().toImage();
        QVERIFY(total(rowCounts(image, disabled)) > 10);
        QVERIFY(widest(rowCounts(image, disabled)) < textWidth * 3 / 4);
        QCOMPARE(total(rowCounts(image, QColor(4, 79, 73))), 0);
        QCOMPARE(total(rowCounts(image, QColor(0, 115, 106))), 0);
    }

    // Paints the long text in one item and the already shortened text in another of the same size,
    // and expects equal pictures.
    void longTextIsElided()
    {
        const QString text = QStringLiteral("A very long title that does not fit into the item");
        ItemWindow w;
        auto* elided = new ApTBit(text, &w.window);
        auto* reference = new ApTBit(QString(), &w.window);
        // A null record must leave the look alone; any change would show against the reference
        // item, which never gets this call.
        elided->assignCustomStyle(nullptr);
        for (ApTBit* item : {elided, reference})
            item->setGeometry(0, 0, 90, 24);
        // Moved below the first item so that the two do not overlap. Only the size matters for the
        // comparison, not the place.
        reference->move(0, 40);
        QVERIFY(w.show());
        // The painted text is the eliding of the whole text to the text area.
        const QString expected =
            QFontMetrics(QFont()).elidedText(text, Qt::ElideRight, 90 - 1 - 2);
        // Makes sure the text really was shortened to the 87 pixels left of 90. If it had fitted,
        // equal pictures would prove nothing about eliding.
        QVERIFY(expected.endsWith(QChar(0x2026)));
        reference->action->setText(expected);
        QCOMPARE(elided->grab().toImage(), reference->grab().toImage());
    }

    void headerAndPanelLook()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // Without margins the panel fills the 160 by 300 window, so row 0 and row 299 of the
        // picture are its first and last.
        layout->setContentsMargins(0, 0, 0, 0);
        auto* panel = new ApTBm(&window);
        panel->setMinimumWidth(160);
        panel->addStretch(1);
        layout->addWidget(panel);
        window.resize(160, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = panel->grab().toImage();
        // The left, middle and right of the top row must match, which shows that the colour does
        // not change across the width.
        for (int x : {0, image.width() / 2, image.width() - 1})
            QVERIFY2(near(image.pixelColor(x, 0), QColor(14, 66, 95), 4),
                     qPrintable(image.pixelColor(x, 0).name()));
        // The gradient lightens downwards.
        QVERIFY(image.pixelColor(10, 299).lightness() > image.pixelColor(10, 0).lightness());
    }

    // Boldness is judged by the amount of ink: thicker strokes leave more pixels in the full text
    // colour than the same text in regular weight.
    void titleIsBoldAndNeverUnderlined()
    {
        ItemWindow w;
        ApTBit* title = w.box->header->titleItem;
        title->action->setText(QStringLiteral("Utility Tools"));
        // The same text in the regular weight, for comparison.
        auto* regular = new ApTBit(title->action->text(), &w.window);
        QFont regularFont;
        regularFont.setWeight(QFont::Normal);
        regular->setFont(regularFont);
        // The title's own normal colour, so the two pixel counts differ only through the weight.
        regular->setColors(QColor(225, 225, 225), Qt::white, QColor(225, 225, 225));
        // Placed low in the window, clear of the box, with a height of 28.
        regular->setGeometry(0, 200, 200, 28);
        QVERIFY(w.show());
        QCOMPARE(w.box->header->cursor().shape(), Qt::PointingHandCursor);

        const QColor normal(225, 225, 225);
        const int boldPixels = total(rowCounts(title->grab().toImage(), normal, 3));
        const int regularPixels = total(rowCounts(regular->grab().toImage(), normal, 3));
        QVERIFY2(boldPixels > regularPixels + 10,
                 qPrintable(QStringLiteral("%1 %2").arg(boldPixels).arg(regularPixels)));

        hoverOver(title);
        QTRY_VERIFY(title->isHovered());
        const QImage hovered = title->grab().toImage();
        QVERIFY(total(rowCounts(hovered, Qt::white, 3)) > 10);
        // Hovering must recolour the whole title; none of the normal colour may remain.
        QCOMPARE(total(rowCounts(hovered, normal, 3)), 0);
        const int textWidth = QFontMetrics(QFont()).horizontalAdvance(title->action->text());
        QVERIFY(widest(rowCounts(hovered, Qt::white, 3)) < textWidth * 3 / 4);
    }

    // Checks the order of precedence on a visible item: the box's record replaces the default
    // colour, and the item's own colour replaces the record's.
    void restylingReachesItems()
    {
        ItemWindow w;
        ApTBit* item = w.add(new ApTBit(QStringLiteral("Library")));
        QVERIFY(w.show());
        ApTBmst style;
        style.bodyItemStyle.normalColor = QColor(200, 0, 0);
        w.box->setCustomStyle(&style);
        // The repaint may come later than the call, so the picture is grabbed again until the new
        // colour appears.
        QTRY_VERIFY(total(rowCounts(item->grab().toImage(), QColor(200, 0, 0))) > 10);

        // The item's own colour wins over the record.
        item->setColors(QColor(0, 0, 200), QColor(), QColor());
        QTRY_VERIFY(total(rowCounts(item->grab().toImage(), QColor(0, 0, 200))) > 10);
        // The record's red must be gone completely, not just painted over in part.
        QCOMPARE(total(rowCounts(item->grab().toImage(), QColor(200, 0, 0))), 0);
    }

    void shapes_data()
    {
        QTest::addColumn<ApTBs>("shape");
        QTest::addColumn<QList<QPoint>>("unpainted");
        QTest::addColumn<QList<QPoint>>("painted");

        // These must match the 30 by 20 image in shapes. The last column is 29 and the last row
        // 19.
        const int h = 20;
        const int w = 30;
        // The first two values round the top corners. At (5, 0) the 5-pixel curve has ended, so
        // that pixel is already full.
        QTest::newRow("rounded top") << ApTBs(5, 5, 0, 0) << QList<QPoint>{{0, 0}, {w - 1, 0}}
                                     << QList<QPoint>{{0, h - 1}, {w - 1, h - 1}, {5, 0}, {15, 10}};
        QTest::newRow("rounded all") << ApTBs(5)
                                     << QList<QPoint>{{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}
                                     << QList<QPoint>{{15, 10}, {0, 10}, {15, 0}};
        QTest::newRow("square") << ApTBs(0) << QList<QPoint>{}
                                << QList<QPoint>{{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
        // Only (0, 19) stays empty, so the third value belongs to the bottom left corner, not the
        // bottom right.
        QTest::newRow("one rounded corner") << ApTBs(0, 0, 6, 0) << QList<QPoint>{{0, h - 1}}
                                            << QList<QPoint>{{0, 0}, {w - 1, 0}, {w - 1, h - 1}};
    }

    void shapes()
    {
        QFETCH(ApTBs, shape);
        QFETCH(QList<QPoint>, unpainted);
        QFETCH(QList<QPoint>, painted);

        // A transparent start lets the alpha value tell painted pixels from untouched ones.
        QImage image(30, 20, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            // An outline would add its own pixels at the edges; without a pen only the filled
            // shape is tested.
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            shape.draw(&painter, image.rect());
        }
        // Alpha must be exactly 0 here and 255 below, so a half-covered, smoothed pixel fails in
        // either list.
        for (const QPoint& p : unpainted)
            QVERIFY2(qAlpha(image.pixel(p)) == 0, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        for (const QPoint& p : painted)
            QVERIFY2(qAlpha(image.pixel(p)) == 255, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }

    // Checks the picture that makeLayer takes of the body: its size, background, border and the
    // items in it.
    void bodyPictureForTheAnimation()
    {
        ItemWindow w;
        w.add(new ApTBit(QStringLiteral("Library")));
        QVERIFY(w.show());
        ApTBg* body = w.box->bodyWidget();
        const QImage layer = body->makeLayer().toImage();
        QCOMPARE(layer.size(), body->size());
        // Body gradient inside, the 1-pixel border at the left edge.
        QVERIFY(near(layer.pixelColor(layer.width() / 2, layer.height() - 4), QColor(242, 242, 242), 30));
        // Half way down the edge, the sample stays away from the corners.
        QVERIFY(near(layer.pixelColor(0, layer.height() / 2), QColor(121, 168, 166), 4));
        // The item's text colour must be there too, since a picture of the background alone would
        // pass the checks above.
        QVERIFY(total(rowCounts(layer, QColor(0, 115, 106))) > 10);
    }
};

VORLA_TEST_MAIN(SidePanelItemsTest)
#include "test_side_panel_items.moc"
