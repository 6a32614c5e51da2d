#pragma once
// Drawing and sample rules shared by the tool-bar speed graph and the floating window.
#include <QList>
#include <QPainterPath>
#include <QString>

class QColor;
class QPainter;

namespace ApSpeedCurves {

// Horizontal distance between samples; a step below 1 would never trim the lists.
inline int effectiveStep(int step) { return step < 1 ? 1 : step; }

// Appends one sample and drops the oldest ones that no longer fit the width.
void addSample(QList<qint64>& samples, qint64 bytesPerSecond, int graphWidth, int step);

// Whether every sample is 0: such a curve draws nothing in sight, however long it is.
bool allZero(const QList<qint64>& samples);

// Vertical position of a sample; 64-bit arithmetic, so large rates and heights never overflow.
// Zero lies 4 pixels below the bottom edge, so an idle curve stays out of sight.
qint64 sampleY(qint64 bytesPerSecond, int graphHeight, qint64 maxSpeed);

// Closed outline of one curve, newest sample at the right edge; empty with fewer than 2 samples.
QPainterPath curvePath(const QList<qint64>& samples, int graphWidth, int graphHeight, int step,
                       qint64 maxSpeed);

// Strokes and fills one curve. A full scale of 0 or below has no meaning, so nothing is drawn.
void drawCurve(QPainter& painter, const QList<qint64>& samples, const QColor& fill,
               int graphWidth, int graphHeight, int step, qint64 maxSpeed);

QColor downloadFill();
QColor uploadFill();

// The owner's current rate summary, or the last non-empty one when it is empty.
QString toolTipText(const QString& current, QString& lastToolTip);

} // namespace ApSpeedCurves
