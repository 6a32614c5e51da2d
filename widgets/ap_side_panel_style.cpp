/*
 * Supplies the default look of the side panel and draws its corner shape. The ApTBmst constructor
 * fills in the records and values that the widgets read while painting and animating, so a new
 * style object is usable at once and can then be changed field by field. ApTBs::draw() takes a
 * short way for equal corners and builds a path for mixed ones.
 */
#include "widgets/ap_side_panel_style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

ApTBs::ApTBs(int radius)
    : topLeft(radius), topRight(radius), bottomLeft(radius), bottomRight(radius), uniform(true)
{
}

ApTBs::ApTBs(int topLeft_, int topRight_, int bottomLeft_, int bottomRight_)
    : topLeft(topLeft_),
      topRight(topRight_),
      bottomLeft(bottomLeft_),
      bottomRight(bottomRight_),
      uniform(topLeft_ == topRight_ && topLeft_ == bottomLeft_ && topLeft_ == bottomRight_)
{
}

void ApTBs::draw(QPainter* painter, const QRect& rect) const
{
    if (uniform) {
        if (topLeft != 0)
            painter->drawRoundedRect(rect, topLeft, topLeft, Qt::AbsoluteSize);
        else
            painter->drawRect(rect);
        return;
    }

    // Counter-clockwise from the top-left corner: left side, bottom, right side, top.
    const qreal w = rect.width();
    const qreal h = rect.height();
    QPainterPath path;
    if (topLeft > 0) {
        path.moveTo(topLeft, 0);
        // Qt counts angles counter-clockwise from three o'clock, so this arc runs from the top
        // (90) to the left side (180). The next corners start at 180, 270 and 0, each sweeping 90
        // degrees; a radius of 0 becomes a plain corner point.
        path.arcTo(QRectF(0, 0, 2 * topLeft, 2 * topLeft), 90, 90);
    } else {
        path.moveTo(0, 0);
    }
    if (bottomLeft > 0) {
        path.lineTo(0, h - bottomLeft);
        path.arcTo(QRectF(0, h - 2 * bottomLeft, 2 * bottomLeft, 2 * bottomLeft), 180, 90);
    } else {
        path.lineTo(0, h);
    }
    if (bottomRight > 0) {
        path.lineTo(w - bottomRight, h);
        path.arcTo(QRectF(w - 2 * bottomRight, h - 2 * bottomRight, 2 * bottomRight, 2 * bottomRight),
                   270, 90);
    } else {
        path.lineTo(w, h);
    }
    if (topRight > 0) {
        path.lineTo(w, topRight);
        path.arcTo(QRectF(w - 2 * topRight, 0, 2 * topRight, 2 * topRight), 0, 90);
    } else {
        path.lineTo(w, 0);
    }
    path.closeSubpath();
    // The path was built around the origin and is moved to the rectangle's place only here.
    painter->drawPath(path.translated(rect.topLeft()));
}

namespace {
QPen focusPen()
{
    // With Qt::NoPen the focus frame stays invisible until a style or an item sets another pen.
    return QPen(QBrush(Qt::white), 0, Qt::NoPen, Qt::SquareCap, Qt::BevelJoin);
}
}

ApTBmst::ApTBmst(QObject* parent)
    : QObject(parent)
{
    // Gradient points are in the painted widget's own pixels, not stretched to its height: below
    // 400 the last colour goes on.
    QLinearGradient panel(0, 0, 0, 400);
    panel.setColorAt(0, QColor(14, 66, 95));
    panel.setColorAt(1, QColor(205, 215, 224));
    panelBrush = QBrush(panel);

    QLinearGradient header(0, 0, 0, 25);
    header.setColorAt(0, QColor(249, 253, 255, 100));
    header.setColorAt(0.5, QColor(234, 247, 255, 20));
    header.setColorAt(0.51, QColor(234, 247, 255, 20));
    header.setColorAt(1, QColor(249, 253, 255, 100));
    headerBrush = QBrush(header);
    // The same brush as at rest, so by default hovering shows through the fade and the title's
    // colour.
    headerHoverBrush = QBrush(header);

    headerItemStyle.normalColor = QColor(225, 225, 225);
    headerItemStyle.hoverColor = QColor(255, 255, 255);
    headerItemStyle.disabledColor = QColor(225, 225, 225);
    headerItemStyle.focusPen = focusPen();
    headerItemStyle.font = QFont();
    headerItemStyle.font.setWeight(75);
    headerItemStyle.iconSize = 20;
    headerItemStyle.underlineOnHover = false;
    headerItemStyle.handCursor = true;

    // Width 0 makes a cosmetic pen, one pixel wide under any scaling.
    headerPen = QPen(QColor(121, 168, 166), 0);
    headerHoverPen = QPen(QColor(121, 168, 166), 0);
    headerHeight = 28;
    headerFading = true;
    headerShape = ApTBs(0);
    foldZoneWidth = 22;

    QLinearGradient body(0, 0, 0, 300);
    body.setColorAt(0, QColor(242, 242, 242));
    body.setColorAt(1, QColor(215, 235, 255));
    bodyBrush = QBrush(body);
    bodyPen = QPen(QColor(121, 168, 166), 0);

    // 20 steps of 10 ms make a fold last about 200 ms.
    foldSteps = 20;
    foldStepDelay = 10;
    foldMode = 0;
    foldFade = true;

    bodyItemStyle.normalColor = QColor(0, 115, 106);
    bodyItemStyle.hoverColor = QColor(4, 79, 73);
    bodyItemStyle.disabledColor = QColor(176, 176, 176);
    bodyItemStyle.focusPen = focusPen();
    bodyItemStyle.font = QFont();
    bodyItemStyle.iconSize = 16;
    bodyItemStyle.underlineOnHover = true;
    bodyItemStyle.handCursor = true;
}
