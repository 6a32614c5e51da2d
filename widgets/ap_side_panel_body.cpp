/*
 * Draws the part of a box that folds away, sets items into rows and hands the box a picture of
 * itself for the animation. Up and Down keys that an item leaves unhandled arrive here and become
 * focus moves.
 */
#include "widgets/ap_side_panel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

ApTBg::ApTBg(QWidget* parent, bool openTop_)
    : QFrame(parent), kitStyle(nullptr), itemStyle(nullptr), openTop(openTop_)
{
    setCustomStyle(new ApTBmst(this));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(4, 4, 4, 4);
    layout_->setSpacing(0);
}

void ApTBg::setCustomStyle(ApTBmst* style)
{
    if (!style)
        return;
    kitStyle = style;
    itemStyle = &style->bodyItemStyle;
    update();
}

void ApTBg::addCustomTitle(ApTBit* item, bool inOwnRow)
{
    if (!item)
        return;
    if (inOwnRow) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(item);
        row->addStretch();
        // Attaching the row to the body's layout also makes the item a child of this body.
        layout_->addLayout(row);
    }
    // The item gets the address of the member, not of the record, so it follows later
    // setCustomStyle calls.
    item->assignCustomStyle(&itemStyle);
}

QPixmap ApTBg::makeLayer()
{
    QPixmap layer(size());
    layer.fill(Qt::transparent);
    // Without DrawWindowBackground the palette background stays out of the picture.
    render(&layer, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
    return layer;
}

void ApTBg::keyPressEvent(QKeyEvent* e)
{
    if (!apSidePanelArrowKey(this, e))
        QFrame::keyPressEvent(e);
}

void ApTBg::keyReleaseEvent(QKeyEvent* e)
{
    if (!apSidePanelArrowKey(this, e))
        QFrame::keyReleaseEvent(e);
}

void ApTBg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setBrush(kitStyle->bodyBrush);
    painter.setPen(kitStyle->bodyPen);
    // With an open top the upper border lies outside, hidden under the header.
    painter.drawRect(QRect(QPoint(0, openTop ? -1 : 0), QPoint(width() - 2, height() - 2)));
}
