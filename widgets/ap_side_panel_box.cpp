/*
 * Stacks a header, a body and an empty placeholder, and runs the fold animation. A header touch
 * reaches handleDisplayView(), which picks the direction and puts the placeholder in the body's
 * place; foldView() or unfoldView() then runs once per timer tick and changes the placeholder's
 * height, while paintEvent() draws the body's picture over that area. stepsLeft is the shared
 * state: while it is above zero, new touches are ignored.
 */
#include "widgets/ap_side_panel.h"

#include <QIcon>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

ApTBb::ApTBb(const QString& title, bool expandable, QWidget* parent)
    : ApTBb(QPixmap(), title, expandable, parent)
{
}

ApTBb::ApTBb(const QPixmap& icon, const QString& title, bool expandable, QWidget* parent)
    : QFrame(parent),
      header(nullptr),
      stepsLeft(0),
      stepHeight(0),
      bodyHeight(0),
      currentHeight(0),
      direction(-1),
      body(nullptr),
      placeholder(nullptr),
      kitStyle(nullptr)
{
    header = new ApTBt(icon.isNull() ? QIcon() : QIcon(icon), title, expandable, this);
    kitStyle = new ApTBmst(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    body = new ApTBg(this, true);
    layout->addWidget(body);
    placeholder = new QWidget(this);
    layout->addWidget(placeholder);
    placeholder->hide();

    connect(header, &ApTBt::touchMade, this, &ApTBb::handleDisplayView);
}

void ApTBb::addAction(QAction* action, bool inOwnRow)
{
    if (!action)
        return;
    addCustomTitle(new ApTBit(action, this), inOwnRow);
}

void ApTBb::addCustomTitle(ApTBit* item, bool inOwnRow)
{
    if (item)
        body->addCustomTitle(item, inOwnRow);
}

QVBoxLayout* ApTBb::groupLayout() const
{
    return body->bodyLayout();
}

void ApTBb::setCustomStyle(ApTBmst* style)
{
    if (!style)
        return;
    kitStyle = style;
    header->setCustomStyle(style);
    body->setCustomStyle(style);
    update();
}

void ApTBb::handleDisplayView()
{
    if (stepsLeft != 0)
        return;
    // Asked of the box, so a box whose window is not shown yet still folds.
    if (body->isVisibleTo(this)) {
        // Picture and height must be taken before hide(), while the body still has its laid-out
        // size.
        snapshot = body->makeLayer();
        bodyHeight = body->height();
        currentHeight = bodyHeight;
        // bodyHeight is a double, so fractions survive: 150 pixels in 20 steps give 7.5 per step.
        // foldSteps must not be zero.
        stepHeight = bodyHeight / kitStyle->foldSteps;
        stepsLeft = kitStyle->foldSteps;
        direction = -1;
        body->hide();
        // The placeholder takes over the body's size, so the layout does not jump at the swap.
        placeholder->setFixedSize(body->size());
        placeholder->show();
        QTimer::singleShot(kitStyle->foldStepDelay, this, &ApTBb::foldView);
    } else {
        // Unfolding relies on the snapshot, bodyHeight and stepHeight that the preceding fold left
        // behind.
        stepsLeft = kitStyle->foldSteps;
        direction = 1;
        currentHeight = 0;
        QTimer::singleShot(kitStyle->foldStepDelay, this, &ApTBb::unfoldView);
        placeholder->show();
    }
}

void ApTBb::foldView()
{
    // Also a public slot: without a running animation there is nothing to step.
    if (stepsLeft <= 0)
        return;
    stepsLeft -= 1;
    // The last tick ends the animation instead of shrinking further: 200 pixels in 20 steps run
    // 190, 180 and so on to 10, and the twentieth tick hides the placeholder.
    if (stepsLeft <= 0) {
        stepsLeft = 0;
        placeholder->setFixedHeight(0);
        placeholder->hide();
        setFixedHeight(header->height());
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        return;
    }
    setUpdatesEnabled(false);
    currentHeight -= stepHeight;
    placeholder->setFixedHeight(static_cast<int>(currentHeight));
    setFixedHeight(header->height() + placeholder->height());
    QTimer::singleShot(kitStyle->foldStepDelay, this, &ApTBb::foldView);
    // Turning updates on again also schedules the repaint that draws the snapshot at its new
    // height.
    setUpdatesEnabled(true);
}

void ApTBb::unfoldView()
{
    if (stepsLeft <= 0)
        return;
    stepsLeft -= 1;
    if (stepsLeft <= 0) {
        stepsLeft = 0;
        placeholder->hide();
        snapshot = QPixmap();
        body->show();
        setFixedHeight(header->height() + static_cast<int>(bodyHeight));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // The fixed height is only a starting point; opening both limits lets the body grow with
        // its content again.
        setMaximumHeight(9999);
        setMinimumHeight(0);
        return;
    }
    setUpdatesEnabled(false);
    currentHeight += stepHeight;
    placeholder->setFixedHeight(static_cast<int>(currentHeight));
    setFixedHeight(header->height() + placeholder->height());
    QTimer::singleShot(kitStyle->foldStepDelay, this, &ApTBb::unfoldView);
    setUpdatesEnabled(true);
}

void ApTBb::paintEvent(QPaintEvent*)
{
    // Only during an animation: the header and the body paint themselves otherwise.
    if (!placeholder->isVisible() || snapshot.isNull())
        return;
    QPainter painter(this);
    if (kitStyle->foldFade) {
        const double steps = kitStyle->foldSteps;
        // With 20 steps folding fades from 0.95 after the first tick to 0.05, and unfolding goes
        // the other way.
        painter.setOpacity(direction < 0 ? stepsLeft / steps : (steps - stepsLeft) / steps);
    }
    const QRect target = placeholder->geometry();
    switch (kitStyle->foldMode) {
    case 1:
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawPixmap(target, snapshot);
        break;
    case 2:
        // Takes the lowest rows of the snapshot: at 50 of 200 pixels these are rows 150 to 199, so
        // the body seems to slide under the header.
        painter.drawPixmap(target.topLeft(), snapshot,
                           QRect(0, snapshot.height() - target.height(), snapshot.width(),
                                 target.height()));
        break;
    default:
        painter.drawPixmap(target.topLeft(), snapshot);
        break;
    }
}
