/*
 * Shows which parts of a whole are present, as a strip of coloured columns with a percentage on
 * top. Both setSliceBar() overloads reduce their input to columns and counts, and setColumns()
 * turns these into a pixmap once, so that painting only stretches it. fullBar overrides the map:
 * it is set when every part is present or by setFullSliceBar(), and new data resets it. Painting
 * goes from the background over the strip to the text.
 */
#include "widgets/ap_slice_progress_bar.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <libtorrent/bitfield.hpp>

namespace {

QLinearGradient verticalGradient(int height, const QColor& edge, const QColor& middle, bool glossy)
{
    // The points fit the full widget height without its one-pixel border, so callers pass the
    // height and not the number of rows.
    QLinearGradient gradient(1, 1, 1, height - 1);
    if (glossy) {
        gradient.setColorAt(0, edge);
        gradient.setColorAt(0.5, middle);
        gradient.setColorAt(1, edge);
    } else {
        gradient.setColorAt(0, edge);
        gradient.setColorAt(1, middle);
    }
    return gradient;
}

QLinearGradient doneGradient(int height, const QColor& colour)
{
    return verticalGradient(height, colour, Qt::white, true);
}

QLinearGradient notDoneGradient(int height)
{
    return verticalGradient(height, Qt::white, QColor(110, 110, 110), false);
}

// One pixel column of a gradient, as the map's columns are filled with it.
QVector<QRgb> gradientColumn(const QLinearGradient& gradient, int rows)
{
    QImage column(1, rows, QImage::Format_RGB32);
    column.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read back.
        QPainter painter(&column);
        painter.fillRect(QRect(0, 0, 1, rows), gradient);
    }
    QVector<QRgb> pixels(rows);
    for (int y = 0; y < rows; ++y)
        pixels[y] = column.pixel(0, y);
    return pixels;
}

} // namespace

ApSliceProgressBar::ApSliceProgressBar(int width, int height, int pointSize, int decimalPlaces,
                                       bool fixed, bool percentage, bool bold, QWidget* parent)
    : QWidget(parent), showPercentage(percentage), fontPointSize(pointSize),
      decimals(decimalPlaces), fixedSize(fixed), boldText(bold)
{
    if (fixedSize)
        setFixedSize(width, height);
    else
        setFixedHeight(height);
}

ApSliceProgressBar::~ApSliceProgressBar() = default;

void ApSliceProgressBar::setSliceColor(const QColor& slice, const QColor& full)
{
    // The slice colour is baked into the map, so it shows from the next setSliceBar() on; the full
    // colour is read at painting.
    sliceColor = slice;
    fullColor = full;
}

void ApSliceProgressBar::setSliceBar(const lt::bitfield& pieces)
{
    // The pieces are read only during this call and no reference is kept. With 250 pieces and a
    // width of 102, the inner width of 100 gives groups of 2 and so 125 columns.
    setColumns(ApSliceMap::buildColumns(pieces.size(), width(),
                                        [&](std::int64_t i) { return pieces.get_bit(int(i)); }));
}

void ApSliceProgressBar::setSliceBar(const std::vector<int>& slices)
{
    // An entry above zero counts as present, whatever its size.
    setColumns(ApSliceMap::buildColumns(std::int64_t(slices.size()), width(),
                                        [&](std::int64_t i) { return slices[size_t(i)] > 0; }));
}

void ApSliceProgressBar::setColumns(const ApSliceMap::Columns& columns)
{
    // An earlier setFullSliceBar() is undone here; completeness is judged anew from the counts
    // below.
    fullBar = false;
    doneColumns = 0;
    columnCount = columns.shares.size();
    heldParts = columns.held;
    totalParts = columns.parts;
    for (float share : columns.shares)
        doneColumns += share >= 1.0f ? 1 : 0;
    // The border takes one row at the top and one at the bottom, so a bar of height 2 or less gets
    // no map.
    const int rows = height() - 2;
    if (columnCount == 0 || rows <= 0) {
        // No parts: nothing to show, and never complete.
        slicePixmap = QPixmap();
    } else {
        // Both colour columns are rendered once and then indexed by row, which spares a gradient
        // for each map column.
        const QVector<QRgb> done = gradientColumn(doneGradient(height(), sliceColor), rows);
        const QVector<QRgb> notDone = gradientColumn(notDoneGradient(height()), rows);
        QImage map(columnCount, rows, QImage::Format_RGB32);
        for (int y = 0; y < rows; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(map.scanLine(y));
            const QRgb on = done[y];
            const QRgb off = notDone[y];
            const auto mix = [](int from, int to, float share) { return int(from + (to - from) * share + 0.5f); };
            for (int x = 0; x < columnCount; ++x) {
                const float share = columns.shares[x];
                // Full and empty groups take their colour unmixed. A group in between is blended
                // per channel: from 200 to 100 at a share of 0.25 gives 175.
                line[x] = share >= 1.0f ? on
                          : share <= 0.0f
                              ? off
                              : qRgb(mix(qRed(off), qRed(on), share), mix(qGreen(off), qGreen(on), share),
                                     mix(qBlue(off), qBlue(on), share));
            }
        }
        slicePixmap = QPixmap::fromImage(map);
    }
    // Compared as whole counts, so rounding in the float shares cannot make a bar look complete.
    if (totalParts > 0 && heldParts == totalParts)
        fullBar = true;
    update();
}

void ApSliceProgressBar::setFullSliceBar()
{
    fullBar = true;
    update();
}

void ApSliceProgressBar::clearSliceBar()
{
    slicePixmap = QPixmap();
    update();
}

QString ApSliceProgressBar::progressText() const
{
    if (!showPercentage)
        return QStringLiteral("+");
    if (fullBar)
        return QStringLiteral("100%");
    if (totalParts == 0)
        return QString();
    // Cut, not rounded: a bar that lacks a part never reads 100 %.
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // With 2 of 3 parts and one decimal: 2 * 100 * 10 / 3 is 666, shown as 66.6%. With 999 of 1000
    // and no decimals the result is 99%.
    const std::int64_t scaled = heldParts * 100 * scale / totalParts;
    return QStringLiteral("%1%").arg(double(scaled) / double(scale), 0, 'f', decimals);
}

void ApSliceProgressBar::paintEvent(QPaintEvent*)
{
    drawBackground();
    // A complete bar shows its strip even without a map: a finished task after a restart.
    if (columnCount != 0 || fullBar) {
        // Each helper opens its own painter on the widget and closes it on return; two must not be
        // active at once.
        drawSliceBar();
        drawProgressText();
    }
}

void ApSliceProgressBar::drawBackground()
{
    QPainter painter(this);
    painter.setBrush(notDoneGradient(height()));
    painter.setPen(QColor(120, 120, 120));
    // The outline reaches one pixel past the rectangle's size: in a bar 100 wide the rectangle is
    // 99 wide and its right edge falls on x 99, the last column.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
}

void ApSliceProgressBar::drawSliceBar()
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    if (fullBar) {
        painter.fillRect(QRect(QPoint(1, 1), QPoint(w - 2, h - 2)), doneGradient(h, fullColor));
    } else if (!slicePixmap.isNull() && w > 2 && h > 2) {
        // The map has one pixel per column and is stretched or squeezed to the inner width, so a
        // resized bar stays filled until new data arrives.
        painter.drawPixmap(QRect(1, 1, w - 2, h - 2), slicePixmap);
    }
}

void ApSliceProgressBar::drawProgressText()
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Difference subtracts the darker value from the lighter one for each channel, so the text
    // colour follows what lies beneath: the grey of 120 over white comes out as 135.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    QFont font(QStringLiteral("Arial"), fontPointSize, boldText ? QFont::Bold : QFont::Normal,
               false);
    painter.setFont(font);
    painter.setPen(QColor(120, 120, 120));
    painter.drawText(QRect(width() / 2 - 50, 0, 100, height()), Qt::AlignCenter, progressText());
}
