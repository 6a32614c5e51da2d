/*
 * Shows the title bar of a box and turns touches into touchMade(), the signal on which the box
 * folds. The title item and the fold zone ask through collapse(). Entering or leaving with the
 * mouse starts a chain of single-shot ticks through makeFading(), which moves fadeLevel towards a
 * limit, and paintEvent() turns that level into opacity. The arrow-key helper defined here serves
 * the body as well.
 */
#include "widgets/ap_side_panel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {
constexpr int kFadeTickMs = 20;
}

bool apSidePanelArrowKey(QWidget* widget, QKeyEvent* e)
{
    if (e->key() != Qt::Key_Up && e->key() != Qt::Key_Down)
        return false;
    const Qt::KeyboardModifiers modifiers = e->key() == Qt::Key_Up ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent tab(e->type(), Qt::Key_Tab, modifiers);
    // A Tab that moves no focus comes back to the widget's key handler, but as Key_Tab it fails
    // the test above, so this cannot recurse.
    QApplication::sendEvent(widget, &tab);
    return true;
}

ApTBt::ApTBt(const QIcon& icon, const QString& title, bool expandable_, QWidget* parent)
    : QFrame(parent),
      titleItem(nullptr),
      kitStyle(nullptr),
      itemStyle(nullptr),
      expandable(expandable_),
      hovered(false),
      fadeLevel(0.1),
      foldZone(nullptr)
{
    titleItem = new ApTBit(icon, title, this);
    titleItem->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    connect(titleItem, &ApTBit::touchMade, this, &ApTBt::collapse);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(titleItem);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    // Must come before the fold zone is built, which reads its width from kitStyle.
    setCustomStyle(new ApTBmst(this));
    titleItem->assignCustomStyle(&itemStyle);

    if (expandable) {
        foldZone = new QLabel(this);
        layout->addWidget(foldZone);
        foldZone->installEventFilter(this);
        foldZone->setFixedWidth(kitStyle->foldZoneWidth);
    }
}

void ApTBt::setCustomStyle(ApTBmst* style)
{
    if (!style)
        return;
    kitStyle = style;
    itemStyle = &style->headerItemStyle;
    if (expandable && itemStyle->handCursor)
        setCursor(Qt::PointingHandCursor);
    setFixedHeight(style->headerHeight);
    update();
}

void ApTBt::collapse()
{
    // A header that is not expandable drops the request here, though its title item still reports
    // the click.
    if (expandable)
        emit touchMade();
}

bool ApTBt::eventFilter(QObject* watched, QEvent* e)
{
    // foldZone stays null in a header that is not expandable; watched is a real object, so the
    // test then fails.
    if (watched == foldZone) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            collapse();
            return true;
        case QEvent::Enter:
        case QEvent::Leave:
            return true;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, e);
}

void ApTBt::mouseReleaseEvent(QMouseEvent* e)
{
    // Only a release on the frame itself: one that a child let through (the fold zone,
    // whose press already folded) must not start a second animation.
    if (e->button() == Qt::LeftButton && !childAt(e->pos()))
        emit touchMade();
    QFrame::mouseReleaseEvent(e);
}

void ApTBt::keyPressEvent(QKeyEvent* e)
{
    if (!apSidePanelArrowKey(this, e))
        QFrame::keyPressEvent(e);
}

void ApTBt::keyReleaseEvent(QKeyEvent* e)
{
    if (!apSidePanelArrowKey(this, e))
        QFrame::keyReleaseEvent(e);
}

void ApTBt::enterEvent(QEvent*)
{
    hovered = true;
    // The first tick is only scheduled here; makeFading() reads hovered when it runs and decides
    // the direction then.
    if (isEnabled())
        QTimer::singleShot(kFadeTickMs, this, &ApTBt::makeFading);
    update();
}

void ApTBt::leaveEvent(QEvent*)
{
    hovered = false;
    if (isEnabled())
        QTimer::singleShot(kFadeTickMs, this, &ApTBt::makeFading);
    update();
}

void ApTBt::makeFading()
{
    if (!kitStyle->headerFading)
        return;
    if (!isEnabled()) {
        // A header disabled in mid-fade falls back to the resting level at once, and the chain of
        // ticks ends.
        fadeLevel = 0.1;
        update();
        return;
    }
    if (hovered) {
        if (fadeLevel >= 0.99) {
            fadeLevel = 0.99;
            return;
        }
        // From 0.1 it takes 23 ticks, about half a second, to pass 0.99; the next tick clamps the
        // level and schedules no more.
        fadeLevel += 0.04;
    } else {
        if (fadeLevel <= 0.1) {
            fadeLevel = 0.1;
            return;
        }
        fadeLevel = qMax(0.1, fadeLevel - 0.05);
    }
    QTimer::singleShot(kFadeTickMs, this, &ApTBt::makeFading);
    update();
}

void ApTBt::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (kitStyle->headerFading)
        painter.setOpacity(0.6 + fadeLevel);
    painter.setPen(hovered ? kitStyle->headerHoverPen : kitStyle->headerPen);
    painter.setBrush(hovered ? kitStyle->headerHoverBrush : kitStyle->headerBrush);
    kitStyle->headerShape.draw(&painter, QRect(0, 0, width(), height()));
}
