#include "widgets/ap_slice_progress_bar.h"

#include "widgets/ap_slice_map.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <libtorrent/bitfield.hpp>

namespace {

QLinearGradient verticalGradient(int height, const QColor& edge, const QColor& middle, bool glossy)
{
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
    sliceColor = slice;
    fullColor = full;
}

void ApSliceProgressBar::setSliceBar(const lt::bitfield& pieces)
{
    setColumns(ApSliceMap::buildColumns(pieces.size(), width(),
                                        [&](std::int64_t i) { return pieces.get_bit(int(i)); }));
}

void ApSliceProgressBar::setSliceBar(const std::vector<int>& slices)
{
    setColumns(ApSliceMap::buildColumns(std::int64_t(slices.size()), width(),
                                        [&](std::int64_t i) { return slices[size_t(i)] > 0; }));
}

void ApSliceProgressBar::setColumns(const QVector<bool>& columns)
{
    fullBar = false;
    doneColumns = 0;
    columnCount = columns.size();
    const int rows = height() - 2;
    if (columnCount == 0 || rows <= 0) {
        // No parts: nothing to show, and never complete.
        slicePixmap = QPixmap();
        for (bool done : columns)
            doneColumns += done ? 1 : 0;
    } else {
        const QVector<QRgb> done = gradientColumn(doneGradient(height(), sliceColor), rows);
        const QVector<QRgb> notDone = gradientColumn(notDoneGradient(height()), rows);
        QImage map(columnCount, rows, QImage::Format_RGB32);
        for (bool d : columns)
            doneColumns += d ? 1 : 0;
        for (int y = 0; y < rows; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(map.scanLine(y));
            const QRgb on = done[y];
            const QRgb off = notDone[y];
            for (int x = 0; x < columnCount; ++x)
                line[x] = columns[x] ? on : off;
        }
        slicePixmap = QPixmap::fromImage(map);
    }
    if (columnCount > 0 && doneColumns == columnCount)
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
    if (columnCount == 0)
        return QString();
    return QStringLiteral("%1%").arg(doneColumns * 100.0 / columnCount, 0, 'f', decimals);
}

void ApSliceProgressBar::paintEvent(QPaintEvent*)
{
    drawBackground();
    // A complete bar shows its strip even without a map: a finished task after a restart.
    if (columnCount != 0 || fullBar) {
        drawSliceBar();
        drawProgressText();
    }
}

void ApSliceProgressBar::drawBackground()
{
    QPainter painter(this);
    painter.setBrush(notDoneGradient(height()));
    painter.setPen(QColor(120, 120, 120));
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
        painter.drawPixmap(QRect(1, 1, w - 2, h - 2), slicePixmap);
    }
}

void ApSliceProgressBar::drawProgressText()
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    QFont font(QStringLiteral("Arial"), fontPointSize, boldText ? QFont::Bold : QFont::Normal,
               false);
    painter.setFont(font);
    painter.setPen(QColor(120, 120, 120));
    painter.drawText(QRect(width() / 2 - 50, 0, 100, height()), Qt::AlignCenter, progressText());
}
