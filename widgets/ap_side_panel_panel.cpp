/*
 * Stacks the boxes from top to bottom over a common background and passes one style down to them.
 */
#include "widgets/ap_side_panel.h"

#include <QPainter>
#include <QVBoxLayout>

ApTBm::ApTBm(QWidget* parent)
    : QWidget(parent), kitStyle(new ApTBmst(this))
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
}

void ApTBm::addWidget(QWidget* widget)
{
    if (widget)
        layout_->addWidget(widget);
}

void ApTBm::addStretch(int stretch)
{
    layout_->addStretch(stretch);
}

void ApTBm::setCustomStyle(ApTBmst* style)
{
    if (!style)
        return;
    kitStyle = style;
    // Widgets added through the layout are direct children, so this finds them; each box hands the
    // style on to its header and body. Boxes added later keep their own default style until the
    // next call.
    for (QObject* child : children()) {
        if (auto* box = qobject_cast<ApTBb*>(child))
            box->setCustomStyle(style);
        else if (auto* body = qobject_cast<ApTBg*>(child))
            body->setCustomStyle(style);
    }
    update();
}

void ApTBm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kitStyle->panelBrush);
}
