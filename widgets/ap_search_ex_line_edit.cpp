/*
 * Makes two widgets act as one field: the outer one holds the focus and draws the frame, the inner
 * one edits the text. Key, input method and focus events arrive at the outer widget, which passes
 * them on by calling the inner edit's event() directly. Gaining focus takes the placeholder out
 * and losing it while empty puts it back, so the inner edit's text may be the placeholder. Each
 * resize lays out the parts again.
 */
#include "widgets/ap_search_ex_line_edit.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

ApExLineEdit::ApExLineEdit(QWidget* parent)
    : QWidget(parent), leftSideWidget(nullptr), innerEdit(new QLineEdit(this))
{
    setFocusPolicy(innerEdit->focusPolicy());
    setSizePolicy(innerEdit->sizePolicy());
    setBackgroundRole(innerEdit->backgroundRole());
    // Input methods talk to the widget with the focus, which is this one, so it has to accept
    // composed text on behalf of the inner edit.
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_MouseTracking);
    setAcceptDrops(true);
    // The focus ring surrounds the whole field, not the inner edit.
    setAttribute(Qt::WA_MacShowFocusRect, true);
    setPalette(innerEdit->palette());

    innerEdit->setFrame(false);
    // A click on the inner edit gives the focus to this widget, so focusInEvent runs and clears
    // the placeholder.
    innerEdit->setFocusProxy(this);
    innerEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    setInnerTextColor(Qt::gray);
    innerEdit->setText(placeholderText());
    innerEdit->setFont(QFont(QStringLiteral("Arial"), 10));
}

ApExLineEdit::~ApExLineEdit() = default;

QString ApExLineEdit::placeholderText()
{
    return QCoreApplication::translate("ApExLineEdit", "Search...");
}

void ApExLineEdit::setLeftWidget(QWidget* widget)
{
    // Only stores the pointer: the widget keeps its parent, and the next updateGeometries() places
    // it.
    leftSideWidget = widget;
}

QWidget* ApExLineEdit::leftWidget() const
{
    return leftSideWidget;
}

void ApExLineEdit::setInnerTextColor(const QColor& color)
{
    QPalette palette = innerEdit->palette();
    palette.setBrush(QPalette::All, innerEdit->foregroundRole(), color);
    innerEdit->setPalette(palette);
}

void ApExLineEdit::updateGeometries()
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);

    int left = contents.x() + 2;
    int leftWidth = 0;
    if (leftSideWidget) {
        const QSize size = leftSideWidget->size();
        leftSideWidget->move(left, contents.y() + (contents.height() - size.height()) / 2);
        leftWidth = size.width();
    }
    // With contents at x = 3 and 194 wide and a left widget of 22, the edit starts at 5 + 22 = 27
    // and is 194 - 22 - 4 = 168 wide, which leaves 2 pixels free at either end.
    innerEdit->setGeometry(left + leftWidth, 3, contents.width() - leftWidth - 4, height() - 6);
}

void ApExLineEdit::initStyleOption(QStyleOptionFrame* option) const
{
    option->initFrom(this);
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    if (innerEdit->isReadOnly())
        option->state |= QStyle::State_ReadOnly;
    option->features = QStyleOptionFrame::None;
}

QSize ApExLineEdit::sizeHint() const
{
    // The frame is on just for the measurement, so that the hint has room for the border this
    // widget paints.
    innerEdit->setFrame(true);
    const QSize size = innerEdit->sizeHint();
    innerEdit->setFrame(false);
    return size;
}

QVariant ApExLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return innerEdit->inputMethodQuery(query);
}

bool ApExLineEdit::event(QEvent* e)
{
    // The inner edit claims its editing keys here; otherwise a window shortcut on the same key
    // would win.
    if (e->type() == QEvent::ShortcutOverride)
        return static_cast<QObject*>(innerEdit)->event(e);
    return QWidget::event(e);
}

void ApExLineEdit::keyPressEvent(QKeyEvent* e)
{
    static_cast<QObject*>(innerEdit)->event(e);
}

void ApExLineEdit::inputMethodEvent(QInputMethodEvent* e)
{
    static_cast<QObject*>(innerEdit)->event(e);
}

void ApExLineEdit::focusInEvent(QFocusEvent* e)
{
    static_cast<QObject*>(innerEdit)->event(e);
    if (innerEdit->text() == placeholderText()) {
        innerEdit->clear();
        setInnerTextColor(Qt::black);
    }
    QWidget::focusInEvent(e);
}

void ApExLineEdit::focusOutEvent(QFocusEvent* e)
{
    // Has to run before the connections below, which it would otherwise drop again.
    static_cast<QObject*>(innerEdit)->event(e);
    // The inner edit drops its completer connections when it loses focus; restore them so
    // a completion chosen while the focus is elsewhere still reaches the text.
    if (QCompleter* completer = innerEdit->completer()) {
        connect(completer, SIGNAL(activated(QString)), innerEdit, SLOT(setText(QString)));
        // This slot is private to QLineEdit, so it can only be connected by name.
        connect(completer, SIGNAL(highlighted(QString)), innerEdit,
                SLOT(_q_completionHighlighted(QString)));
    }
    QWidget::focusOutEvent(e);
    if (innerEdit->text().isEmpty()) {
        setInnerTextColor(Qt::gray);
        innerEdit->setText(placeholderText());
    }
}

void ApExLineEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
}

void ApExLineEdit::resizeEvent(QResizeEvent* e)
{
    updateGeometries();
    QWidget::resizeEvent(e);
}

void ApExLineEdit::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        innerEdit->setText(placeholderText());
}
