// The slice bar: how parts become columns, its text, and what it paints.
#include "support/vorla_test.h"
#include "widgets/ap_slice_progress_bar.h"
#include "widget_pixels.h"

#include <libtorrent/bitfield.hpp>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {
// The blue channel is 0 here and 255 in white, so blue alone tells how far a pixel lies between
// done and missing. The random half test measures shares that way.
const QColor torrentSlice(225, 113, 0);
const QColor torrentFull(0, 147, 0);
const QColor white(255, 255, 255);

// The detail pane's bar, as the main window builds it.
std::unique_ptr<ApSliceProgressBar> paneBar()
{
    // Of the 652 pixels, 650 are left for the map once the frame has taken one on each side. The
    // column counts expected in the tests are worked out from 650.
    auto bar = std::make_unique<ApSliceProgressBar>(652, 26, 12, 2, true, true, true);
    bar->setSliceColor(torrentSlice, torrentFull);
    return bar;
}

// A row bar of the peers or connections table, in a cell of the given width.
std::unique_ptr<ApSliceProgressBar> rowBar(int width)
{
    // The bar starts with width 0 and the resize below gives it the cell's width before a test
    // hands over a map, because the number of columns depends on that width.
    auto bar = std::make_unique<ApSliceProgressBar>(0, 18, 8, 0, false, false, false);
    bar->setSliceColor(torrentSlice, torrentFull);
    bar->resize(width, 18);
    return bar;
}

// The pattern decides how k is read: FirstK takes it as the number of leading parts held,
// AllButIndex as the index of the one part lacking. Listed ignores both n and k.
enum Pattern { FirstK, AllButIndex, Listed };

std::vector<int> parts(int n, Pattern pattern, int k, const QVector<int>& listed)
{
    if (pattern == Listed)
        return std::vector<int>(listed.begin(), listed.end());
    std::vector<int> v(size_t(n), 0);
    // With n = 4, FirstK and k = 2 give 1, 1, 0, 0, while AllButIndex and k = 1 give 1, 0, 1, 1.
    // FirstK with k = n is a complete map, with k = 0 one that holds nothing.
    for (int i = 0; i < n; ++i)
        v[size_t(i)] = pattern == FirstK ? (i < k ? 1 : 0) : (i == k ? 0 : 1);
    return v;
}

// Any count above zero becomes one set bit, so an availability of 3 and one of 1 look alike here.
// An empty vector gives an empty bitfield.
lt::bitfield bits(const std::vector<int>& v)
{
    lt::bitfield b(int(v.size()), false);
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] > 0)
            b.set_bit(int(i));
    return b;
}
} // namespace

// QTest carries table values in QVariant, so the enum must be a registered metatype before
// addColumn and QFETCH name it. The macro has to stand at global scope, outside the namespace
// above.
Q_DECLARE_METATYPE(Pattern)

class TestSliceProgressBar : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its _data slot by name and runs it once per row. Renaming one
    // without the other leaves QFETCH with no table to read.
    void mapsPartsToColumns_data();
    void mapsPartsToColumns();
    void typedPieceBitfieldOfATorrent();
    void partialMapShowsDoneAndMissingColumns();
    void completeMapShowsTheFullStripAndText();
    void sliceColourChangesCompleteStripAtOnceAndMapLater();
    void completeWithoutMapThenEmptyMap();
    void clearedMapKeepsItsCounts();
    void halfThePiecesReadsHalfInFigureAndColour_data();
    void halfThePiecesReadsHalfInFigureAndColour();
};

void TestSliceProgressBar::mapsPartsToColumns_data()
{
    QTest::addColumn<int>("width"); // 0: the pane bar
    QTest::addColumn<bool>("percentage");
    QTest::addColumn<bool>("asBits");
    QTest::addColumn<int>("n");
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<int>("k");
    QTest::addColumn<QVector<int>>("listed");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("done");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("full");

    const QVector<int> none;
    // With fewer parts than drawable pixels each part gets a column of its own, so 25 held pieces
    // are 25 done columns. They are widened when painted.
    QTest::newRow("pane: 25 of 100 pieces") << 0 << true << true << 100 << FirstK << 25 << none
                                            << 100 << 25 << "25.00%" << false;
    QTest::newRow("pane: all 100 pieces") << 0 << true << true << 100 << FirstK << 100 << none
                                          << 100 << 100 << "100%" << true;
    // 2,000 / 650 rounded down puts 3 pieces in a group: 666 whole groups and one of 2 make 667
    // columns. Piece 1 is lacking, so the first column is not done, yet the text counts pieces,
    // not columns: 1,999 / 2,000 is 99.95%.
    QTest::newRow("pane: 2,000 pieces, one group lacks one")
        << 0 << true << true << 2000 << AllButIndex << 1 << none << 667 << 666 << "99.95%" << false;
    // The last group has 2 slices instead of 3 and must be measured against its own size. Measured
    // against 3 it would never count as done.
    QTest::newRow("pane: 2,000 slices, last group shorter and complete")
        << 0 << true << false << 2000 << FirstK << 2000 << none << 667 << 667 << "100%" << true;
    // The 3 counts as one held part, so the figure is 1 of 3 and not a sum of copies.
    QTest::newRow("pane: availability 0, 3, 0") << 0 << true << false << 3 << Listed << 0
                                                << QVector<int>{0, 3, 0} << 3 << 1 << "33.33%"
                                                << false;
    // Groups of 1,538 fill 650 columns with 999,700 pieces, and the last 300 make column 651,
    // which holds the lacking one. The share is 99.9999%, so the text has to be cut off after two
    // decimals: rounding would show 100.00% for an incomplete torrent.
    QTest::newRow("pane: 10^6 pieces stay within twice the width")
        << 0 << true << true << 1000000 << AllButIndex << 999999 << none << 651 << 650 << "99.99%"
        << false;
    QTest::newRow("pane: empty bitfield") << 0 << true << true << 0 << FirstK << 0 << none << 0
                                          << 0 << "" << false;
    QTest::newRow("pane: empty vector") << 0 << true << false << 0 << FirstK << 0 << none << 0
                                        << 0 << "" << false;
    // Without showPercentage the text is a plus sign whatever the share, while the map is still
    // built and counted.
    QTest::newRow("row: new bar shows +") << 100 << false << true << 100 << FirstK << 25 << none
                                          << 100 << 25 << "+" << false;
    // 125 parts on 98 drawable pixels stay ungrouped, because 125 / 98 rounds down to 1. The map
    // may therefore have more columns than the bar has pixels.
    QTest::newRow("row: refreshed, 46.4% reads 46%")
        << 100 << true << false << 125 << FirstK << 58 << none << 125 << 58 << "46%" << false;
    // Width 0 already selects the pane bar, so -1 stands for the empty cell. All 10,000 parts fall
    // into one column, which is not done at half, while the text still reads 50%.
    QTest::newRow("row: 0-pixel cell, 10,000 parts") << -1 << true << true << 10000 << FirstK
                                                     << 5000 << none << 1 << 0 << "50%" << false;
    QTest::newRow("row: 2-pixel cell, 10,000 parts") << 2 << true << false << 10000 << FirstK
                                                     << 10000 << none << 1 << 1 << "100%" << true;
    QTest::newRow("row: 3-pixel cell, 10,000 parts") << 3 << true << false << 10000 << FirstK
                                                     << 0 << none << 1 << 0 << "0%" << false;
}

void TestSliceProgressBar::mapsPartsToColumns()
{
    QFETCH(int, width);
    QFETCH(bool, percentage);
    QFETCH(bool, asBits);
    QFETCH(int, n);
    QFETCH(Pattern, pattern);
    QFETCH(int, k);
    QFETCH(QVector<int>, listed);
    QFETCH(int, columns);
    QFETCH(int, done);
    QFETCH(QString, text);
    QFETCH(bool, full);

    // The lower bound turns the -1 of the table into a real width of 0.
    auto bar = width == 0 ? paneBar() : rowBar(qMax(0, width));
    bar->showPercentage = percentage;
    QCOMPARE(bar->width(), width == 0 ? 652 : qMax(0, width));
    const std::vector<int> values = parts(n, pattern, k, listed);
    if (asBits)
        bar->setSliceBar(bits(values));
    else
        bar->setSliceBar(values);

    QCOMPARE(bar->mapColumnCount(), columns);
    QCOMPARE(bar->mapDoneColumnCount(), done);
    QCOMPARE(bar->progressText(), text);
    QCOMPARE(bar->isFull(), full);
    // The picture has one pixel per column, not per screen pixel, and leaves out the frame's top
    // and bottom row. With no columns there is no picture at all.
    QCOMPARE(bar->mapPictureSize(),
             columns == 0 ? QSize(0, 0) : QSize(columns, bar->height() - 2));
    // Rounding the group size down can almost double the columns: 1,299 parts on 650 pixels would
    // stay in groups of 1 and give 1,299 columns. The lower bound of 1 covers cells too narrow to
    // have an inside.
    QVERIFY(bar->mapPictureSize().width() <= 2 * qMax(1, bar->width() - 2));
    // Painting any of these must not fail, whatever the width.
    const QImage image = WidgetPixels::grabImage(*bar);
    QCOMPARE(image.size(), bar->width() > 0 ? bar->size() : QSize(0, 0));
}

void TestSliceProgressBar::typedPieceBitfieldOfATorrent()
{
    auto bar = paneBar();
    lt::typed_bitfield<lt::piece_index_t> pieces(10, false);
    // Setting the first and the last piece makes an index shifted by one show up in the counts.
    pieces.set_bit(lt::piece_index_t(0));
    pieces.set_bit(lt::piece_index_t(9));
    bar->setSliceBar(pieces);
    QCOMPARE(bar->mapColumnCount(), 10);
    QCOMPARE(bar->mapDoneColumnCount(), 2);
    QCOMPARE(bar->progressText(), QStringLiteral("20.00%"));
}

void TestSliceProgressBar::partialMapShowsDoneAndMissingColumns()
{
    auto bar = paneBar();
    bar->setSliceBar(bits(parts(100, FirstK, 25, {})));
    const QImage image = WidgetPixels::grabImage(*bar);
    QCOMPARE(image.size(), QSize(652, 26));
    // 100 columns stretched over 650 pixels: the first quarter done, the rest missing.
    VERIFY_NEAR_COLOUR(image, 50, 2, torrentSlice, 16);
    // Each column is 6.5 pixels wide, so the done part ends near x = 162. The points keep clear of
    // that edge, where scaling may blend the colours.
    VERIFY_NEAR_COLOUR(image, 150, 2, torrentSlice, 16);
    VERIFY_NEAR_COLOUR(image, 500, 2, white, 8);
    // The shading runs from top to bottom: even a done column is almost white in the middle row,
    // and a missing one is dark grey near the bottom. The slice colour is therefore read in row 2.
    VERIFY_NEAR_COLOUR(image, 50, 13, white, 24);
    VERIFY_NEAR_COLOUR(image, 600, 23, QColor(110, 110, 110), 24);
    // The frame covers the outermost pixels.
    VERIFY_NEAR_COLOUR(image, 0, 13, QColor(120, 120, 120), 0);
}

void TestSliceProgressBar::completeMapShowsTheFullStripAndText()
{
    auto bar = paneBar();
    bar->setSliceBar(bits(parts(100, FirstK, 100, {})));
    const QImage image = WidgetPixels::grabImage(*bar);
    // The strip's gradient runs over the widget's rows: row 1 is nearest its pure colour.
    VERIFY_NEAR_COLOUR(image, 50, 1, torrentFull, 16);
    VERIFY_NEAR_COLOUR(image, 500, 1, torrentFull, 16);
    VERIFY_NEAR_COLOUR(image, 600, 24, torrentFull, 16);
    // The text is drawn in the middle: some pixels there differ from the strip.
    bool textDrawn = false;
    // The scan covers 100 pixels around the centre at x = 326. Each pixel is compared with x = 50
    // in its own row, since the strip's colour changes from row to row.
    for (int x = 276; x < 376 && !textDrawn; ++x)
        for (int y = 4; y < 22 && !textDrawn; ++y)
            textDrawn = !WidgetPixels::near(image.pixelColor(x, y), image.pixelColor(50, y), 40);
    QVERIFY(textDrawn);
}

void TestSliceProgressBar::sliceColourChangesCompleteStripAtOnceAndMapLater()
{
    const QColor blue(0, 91, 136);
    const QColor violet(120, 0, 160);

    auto complete = paneBar();
    complete->setSliceBar(bits(parts(100, FirstK, 100, {})));
    complete->setSliceColor(violet, blue);
    VERIFY_NEAR_COLOUR(WidgetPixels::grabImage(*complete), 50, 1, blue, 16);

    auto partial = paneBar();
    const std::vector<int> quarter = parts(100, FirstK, 25, {});
    partial->setSliceBar(quarter);
    partial->setSliceColor(violet, blue);
    // The map was painted into its picture with the old colour, so a new colour alone does not
    // reach it.
    VERIFY_NEAR_COLOUR(WidgetPixels::grabImage(*partial), 50, 2, torrentSlice, 16);
    // The same values are handed over again on purpose: skipping an unchanged map would leave the
    // old colour in place.
    partial->setSliceBar(quarter);
    VERIFY_NEAR_COLOUR(WidgetPixels::grabImage(*partial), 50, 2, violet, 16);
}

void TestSliceProgressBar::completeWithoutMapThenEmptyMap()
{
    const QImage blank = WidgetPixels::grabImage(*paneBar());

    // A finished task after a restart: no map yet, but the bar shows complete.
    auto bar = paneBar();
    bar->setFullSliceBar();
    QVERIFY(bar->isFull());
    QCOMPARE(bar->progressText(), QStringLiteral("100%"));
    QCOMPARE(bar->mapColumnCount(), 0);
    const QImage full = WidgetPixels::grabImage(*bar);
    VERIFY_NEAR_COLOUR(full, 50, 1, torrentFull, 16);
    VERIFY_NEAR_COLOUR(full, 600, 24, torrentFull, 16);

    // A task that is not running hands over an empty map: back to blank, not complete.
    bar->setSliceBar(std::vector<int>());
    QVERIFY(!bar->isFull());
    QCOMPARE(bar->mapColumnCount(), 0);
    QCOMPARE(WidgetPixels::grabImage(*bar), blank);
}

void TestSliceProgressBar::clearedMapKeepsItsCounts()
{
    auto bar = paneBar();
    bar->setSliceBar(bits(parts(100, FirstK, 25, {})));
    bar->clearSliceBar();
    QCOMPARE(bar->mapColumnCount(), 100);
    QCOMPARE(bar->mapDoneColumnCount(), 25);
    QCOMPARE(bar->progressText(), QStringLiteral("25.00%"));
    QCOMPARE(bar->mapPictureSize(), QSize(0, 0));
    // Only the background is left under the text.
    const QImage blank = WidgetPixels::grabImage(*paneBar());
    const QImage cleared = WidgetPixels::grabImage(*bar);
    // The points lie to the left and right of the centred text, which is still drawn after
    // clearing.
    for (const QPoint& p : {QPoint(50, 2), QPoint(150, 20), QPoint(600, 12)})
        VERIFY_NEAR_COLOUR(cleared, p.x(), p.y(), blank.pixelColor(p), 0);
}

void TestSliceProgressBar::halfThePiecesReadsHalfInFigureAndColour_data()
{
    QTest::addColumn<QString>("held"); // "random", "first" or "all"
    QTest::addColumn<QString>("text");
    QTest::newRow("random half") << "random" << "50.00%";
    QTest::newRow("first half") << "first" << "50.00%";
    QTest::newRow("all") << "all" << "100%";
}

// 9,766 pieces on the 652-pixel pane bar: 15 pieces a column. The figure is the share of
// pieces held, and a column's colour the share of its group held, so a random half of the
// pieces reads 50 % and no column of it is drawn as missing.
void TestSliceProgressBar::halfThePiecesReadsHalfInFigureAndColour()
{
    QFETCH(QString, held);
    QFETCH(QString, text);
    const int n = 9766;
    std::vector<int> v(size_t(n), 0);
    // The cast is needed: written as size_t(n), with no second argument, this line would declare a
    // function instead of a vector.
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = i;
    // The fixed seed keeps the draw repeatable. The order is a permutation, so exactly 4,883 of
    // its values lie below n / 2 and the figure is exactly 50.00% however it was shuffled.
    std::mt19937 random(7);
    std::shuffle(order.begin(), order.end(), random);
    for (int i = 0; i < n; ++i) {
        if (held == QLatin1String("all") || (held == QLatin1String("first") && i < n / 2)
            || (held == QLatin1String("random") && order[size_t(i)] < n / 2))
            v[size_t(i)] = 1;
    }
    auto bar = paneBar();
    bar->setSliceBar(bits(v));
    QCOMPARE(bar->progressText(), text);
    QCOMPARE(bar->isFull(), held == QLatin1String("all"));

    // Row 2 of the strip: the done colour is near the slice colour, the missing one near white.
    const QImage image = WidgetPixels::grabImage(*bar);
    const auto redness = [&](int x) { return 255 - image.pixelColor(x, 2).blue(); };
    const int missing = 255 - white.blue();
    const int done = 255 - QColor(torrentSlice).blue();
    if (held == QLatin1String("random")) {
        // No column is drawn as missing, none as whole, and over the bar the colour is half-way.
        double sum = 0;
        int count = 0;
        // The range leaves out the bar's ends. The last column holds a single piece, as 9,766 =
        // 651 × 15 + 1, and could only be whole or missing.
        for (int x = 10; x < 640; ++x, ++count) {
            // Here missing is 0 and done is 255, so a fortieth of the span is 6 in whole numbers:
            // each pixel must lie above 6 and below 249.
            QVERIFY2(redness(x) > missing + (done - missing) / 40, qPrintable(QString::number(x)));
            QVERIFY2(redness(x) < done - (done - missing) / 40, qPrintable(QString::number(x)));
            sum += redness(x);
        }
        const double share = (sum / count - missing) / (done - missing);
        QVERIFY2(share > 0.4 && share < 0.6, qPrintable(QString::number(share)));
    } else if (held == QLatin1String("first")) {
        // The first half ends near x = 325, well away from both points.
        VERIFY_NEAR_COLOUR(image, 100, 2, torrentSlice, 16);
        VERIFY_NEAR_COLOUR(image, 550, 2, white, 8);
    } else {
        // The complete strip's gradient is nearest its pure colour in row 1.
        VERIFY_NEAR_COLOUR(image, 100, 1, torrentFull, 16);
        VERIFY_NEAR_COLOUR(image, 550, 1, torrentFull, 16);
    }
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the class.
VORLA_TEST_MAIN(TestSliceProgressBar)
#include "test_slice_progress_bar.moc"
