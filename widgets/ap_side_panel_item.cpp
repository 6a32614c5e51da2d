/*
 * Shows a QAction as an icon with text and passes clicks and keys back to it. The action is added
 * to the widget, so its changes arrive in actionEvent() and refreshOp() copies its state. Look
 * values are resolved at use: the item's own value first, then the record found through styleRef,
 * which may be unset. Size, text area and painting share iconPixmap() and textFont(), so what is
 * measured matches what is drawn.
 */
#include "widgets/ap_side_panel_item.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ApTBit::ApTBit(const QIcon& icon, const QString& text, QWidget* parent)
    : QWidget(parent), action(new QAction(icon, text, this))
{
    init();
}

ApTBit::ApTBit(const QString& text, QWidget* parent)
    : QWidget(parent), action(new QAction(text, this))
{
    init();
}

ApTBit::ApTBit(QAction* action_, QWidget* parent)
    : QWidget(parent), action(action_ ? action_ : new QAction(this))
{
    init();
}

ApTBit::~ApTBit()
{
    // The override cursor belongs to the whole application, so an item destroyed while hovered has
    // to take its own one back.
    releaseCursor();
}

void ApTBit::init()
{
    setFocusPolicy(Qt::StrongFocus);
    // Weight 0 marks the font as not set, as Qt::NoPen does for the focus pen; textFont() and
    // paintEvent() test for these.
    ownFont.setWeight(0);
    focusPen.setStyle(Qt::NoPen);
    addAction(action);
    // Adding the action does not send ActionChanged, so the first state is copied by hand.
    refreshOp();
}

const ApTBitst* ApTBit::record() const
{
    // Two steps: styleRef is the address of the owner's pointer, read afresh on each call. The
    // owner's member must therefore outlive its use here.
    return styleRef ? *styleRef : nullptr;
}

void ApTBit::setColors(const QColor& normal, const QColor& hover, const QColor& disabled)
{
    normalColor = normal;
    hoverColor = hover;
    disabledColor = disabled;
    update();
}

void ApTBit::setFont(const QFont& font)
{
    ownFont = font;
    updateGeometry();
    update();
}

void ApTBit::setFocusPen(const QPen& pen)
{
    focusPen = pen;
    update();
}

void ApTBit::assignCustomStyle(ApTBitst** ref)
{
    styleRef = ref;
    // The record's font may need another size.
    updateGeometry();
    update();
}

void ApTBit::refreshOp()
{
    setEnabled(action->isEnabled());
    // A parentless item is not shown as a window of its own.
    if (parentWidget() || !action->isVisible())
        setVisible(action->isVisible());
    // An action without a tool tip reports its text as one.
    setToolTip(action->toolTip() == action->text() ? QString() : action->toolTip());
    // A new text or icon may need another size: the layout must ask again.
    updateGeometry();
    update();
}

void ApTBit::actionEvent(QActionEvent* e)
{
    if (e->type() == QEvent::ActionChanged)
        refreshOp();
    QWidget::actionEvent(e);
}

void ApTBit::releaseCursor()
{
    // The flag keeps pushes and pops paired, since leaving, hiding and destruction may follow one
    // another.
    if (cursorPushed) {
        cursorPushed = false;
        QApplication::restoreOverrideCursor();
    }
}

void ApTBit::enterEvent(QEvent*)
{
    hovered = true;
    if (handCursor && !cursorPushed) {
        QApplication::setOverrideCursor(Qt::PointingHandCursor);
        cursorPushed = true;
    }
    action->hover();
    update();
}

void ApTBit::leaveEvent(QEvent*)
{
    hovered = false;
    update();
    releaseCursor();
}

void ApTBit::hideEvent(QHideEvent* e)
{
    // A hidden item gets no leave event: the cursor must not stay a hand.
    hovered = false;
    releaseCursor();
    QWidget::hideEvent(e);
}

void ApTBit::mousePressEvent(QMouseEvent*)
{
    // The base handler is not called, so the press stays accepted: the item gets the matching
    // release, and the header beneath does not see the click.
    update();
}

void ApTBit::mouseReleaseEvent(QMouseEvent* e)
{
    // A release outside the item cancels the click, though the press began on it.
    if (e->button() == Qt::LeftButton && rect().contains(e->pos())) {
        emit touchMade();
        action->trigger();
    }
    update();
}

void ApTBit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return) {
        emit touchMade();
        action->trigger();
    }
    // Unhandled keys (Up and Down among them) go on to the header or body.
    QWidget::keyPressEvent(e);
}

QPixmap ApTBit::iconPixmap() const
{
    const ApTBitst* style = record();
    // The pixmap may come out smaller than asked, as QIcon does not enlarge; callers therefore
    // measure the pixmap, not iconSize.
    const int size = style ? style->iconSize : 16;
    return action->icon().pixmap(size, size, isEnabled() ? QIcon::Normal : QIcon::Disabled,
                                 QIcon::Off);
}

QFont ApTBit::textFont() const
{
    const ApTBitst* style = record();
    return style && ownFont.weight() == 0 ? style->font : ownFont;
}

QSize ApTBit::minimumSizeHint() const
{
    const QPixmap pixmap = iconPixmap();
    int height = pixmap.height() + 4;
    int width = pixmap.width() + 8;
    const QString text = action->text();
    if (!text.isEmpty()) {
        // Measured in the font the text is drawn in (an underline on hover changes no width).
        const QFontMetrics metrics(textFont());
        width += metrics.horizontalAdvance(text);
        height = qMax(height, metrics.height() + 4);
    }
    // An icon of 16 by 16 with a text 50 wide and 14 high gives 76 by 22. textArea() then runs
    // from x 22 to 74, which is 53 pixels, so the text fits without being elided.
    return QSize(width + 2, height + 2);
}

QSize ApTBit::sizeHint() const
{
    // Layouts size items by minimumSizeHint().
    return minimumSize();
}

QRect ApTBit::textArea() const
{
    const QPixmap pixmap = iconPixmap();
    const int textStart = pixmap.isNull() ? 2 : pixmap.width() + 6;
    return QRect(QPoint(textStart, 0), QPoint(width() - 2, height() - 1));
}

void ApTBit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap pixmap = iconPixmap();
    if (!pixmap.isNull())
        painter.drawPixmap(2, 0, pixmap);
    const QString text = action->text();
    if (text.isEmpty())
        return;

    QColor normal = normalColor;
    QColor hover = hoverColor;
    QColor disabled = disabledColor;
    QFont font = textFont();
    QPen pen = focusPen;
    bool underline = underlineOnHover;
    if (const ApTBitst* style = record()) {
        if (!normal.isValid())
            normal = style->normalColor;
        if (!hover.isValid())
            hover = style->hoverColor;
        if (!disabled.isValid())
            disabled = style->disabledColor;
        if (pen.style() == Qt::NoPen)
            pen = style->focusPen;
        // Unlike the colours and the pen, the record's underline setting replaces the item's own
        // whenever a record is assigned.
        underline = style->underlineOnHover;
    }
    const QColor color = isEnabled() ? (hovered ? hover : normal) : disabled;
    if (isEnabled() && underline && hovered)
        font.setUnderline(true);

    painter.setFont(font);
    painter.setPen(color);
    const QRect area = textArea();
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, area.width());
    QRect drawn;
    // drawn receives the bounds of the text as painted, so the focus frame fits the elided text
    // and not the whole area.
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, shown, &drawn);

    if (hasFocus()) {
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(drawn.adjusted(-2, -1, 0, 0));
    }
}
