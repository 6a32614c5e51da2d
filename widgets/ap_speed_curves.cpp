/*
 * Turns rate samples into a painted curve: addSample trims the list to the graph's width,
 * curvePath joins the samples at the heights sampleY gives, and drawCurve paints the outline. The
 * lists, sizes and last tool tip belong to the caller. Trimming and drawing need the same width
 * and step, or the curve can end short of the left edge.
 */
#include "widgets/ap_speed_curves.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <limits>

namespace ApSpeedCurves {

void addSample(QList<qint64>& samples, qint64 bytesPerSecond, int graphWidth, int step)
{
    samples.append(bytesPerSecond);
    const qint64 s = effectiveStep(step);
    // Keeps enough samples for the curve to run past the left edge: at width 100 and step 4 up to
    // 27 stay, the oldest at x = -4.
    while (!samples.isEmpty() && (qint64(samples.size()) - 2) * s > graphWidth)
        samples.removeFirst();
}

bool allZero(const QList<qint64>& samples)
{
    for (qint64 sample : samples) {
        if (sample != 0)
            return false;
    }
    return true;
}

qint64 sampleY(qint64 bytesPerSecond, int graphHeight, qint64 maxSpeed)
{
    if (bytesPerSecond == 0 || maxSpeed <= 0)
        return qint64(graphHeight) + 4;
    // 128-bit product: a wild sample must not wrap around into a plausible-looking point.
    const __int128 scaled = __int128(graphHeight) * bytesPerSecond / maxSpeed;
    // At height 40 and full scale 5242880, a rate of 1310720 gives 40 - 10 = 30; a rate above full
    // scale gives a negative y, above the top edge.
    const __int128 y = __int128(graphHeight) - scaled;
    if (y > std::numeric_limits<qint64>::max())
        return std::numeric_limits<qint64>::max();
    if (y < std::numeric_limits<qint64>::min())
        return std::numeric_limits<qint64>::min();
    return qint64(y);
}

QPainterPath curvePath(const QList<qint64>& samples, int graphWidth, int graphHeight, int step,
                       qint64 maxSpeed)
{
    QPainterPath path;
    const int n = samples.size();
    if (n < 2)
        return path;
    const qint64 s = effectiveStep(step);
    const qreal below = qreal(graphHeight) + 4;
    auto x = [&](int i) { return qreal(qint64(graphWidth) - qint64(n - 1 - i) * s); };
    auto y = [&](int i) { return qreal(sampleY(samples.at(i), graphHeight, maxSpeed)); };
    path.moveTo(qreal(graphWidth) + 4, qreal(graphHeight));
    path.lineTo(qreal(graphWidth), y(n - 1));
    for (int i = n - 2; i >= 0; --i)
        path.lineTo(x(i), y(i));
    // The bottom side runs below the graph's height, so its white stroke stays out of sight.
    path.lineTo(x(0), below);
    path.lineTo(qreal(graphWidth), below);
    return path;
}

void drawCurve(QPainter& painter, const QList<qint64>& samples, const QColor& fill,
               int graphWidth, int graphHeight, int step, qint64 maxSpeed)
{
    if (maxSpeed <= 0)
        return;
    const QPainterPath path = curvePath(samples, graphWidth, graphHeight, step, maxSpeed);
    if (path.isEmpty())
        return;
    painter.setPen(QPen(Qt::white, 4));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // Stroke first, then fill: the half-transparent fill tints the inner half of the white line
    // and leaves the outer half white.
    painter.drawPath(path);
    painter.fillPath(path, QBrush(fill));
}

QColor downloadFill() { return QColor(111, 169, 227, 160); }
QColor uploadFill() { return QColor(0, 170, 0, 160); }

QString toolTipText(const QString& current, QString& lastToolTip)
{
    if (current.isEmpty())
        return lastToolTip;
    lastToolTip = current;
    return current;
}

} // namespace ApSpeedCurves
