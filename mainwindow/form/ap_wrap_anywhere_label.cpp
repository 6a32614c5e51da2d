/*
 * Measures and paints the label's text with one shared set of flags, so the height promised to the
 * layout matches the lines drawn. The size methods add the contents margins and the label's margin
 * around the text, and textRoom() takes the same amounts off again for painting.
 */
#include "mainwindow/form/ap_wrap_anywhere_label.h"

#include <QPainter>
#include <QStyle>

namespace {
// Room enough for any text the label is given.
constexpr int TallestText = 1 << 20;
// The narrowest the label asks for: a few characters a line.
constexpr int NarrowestCharacters = 4;
} // namespace

ApWrapAnywhereLabel::ApWrapAnywhereLabel(QWidget* parent) : QLabel(parent)
{
    // Markup in the text is shown as typed, which the plain font measuring here relies on.
    setTextFormat(Qt::PlainText);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int ApWrapAnywhereLabel::textFlags() const
{
    // visualAlignment() swaps left and right for right-to-left languages.
    return int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextWrapAnywhere;
}

bool ApWrapAnywhereLabel::hasHeightForWidth() const
{
    return true;
}

int ApWrapAnywhereLabel::heightForWidth(int width) const
{
    const QMargins frame = contentsMargins();
    // margin() applies on both sides: width 100 with contents margins of 1 and a margin of 4
    // leaves 90. At least 1 is kept so that the measuring rectangle never becomes empty.
    const int room = qMax(1, width - frame.left() - frame.right() - 2 * margin());
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, room, TallestText), textFlags(), text());
    return needed.height() + frame.top() + frame.bottom() + 2 * margin();
}

QSize ApWrapAnywhereLabel::sizeHint() const
{
    const QMargins frame = contentsMargins();
    // On one line where it has the room; the layout's width then sets the lines.
    const int width = fontMetrics().boundingRect(QRect(0, 0, TallestText, TallestText), textFlags(), text()).width()
                      + frame.left() + frame.right() + 2 * margin();
    return QSize(width, heightForWidth(width));
}

QSize ApWrapAnywhereLabel::minimumSizeHint() const
{
    const QSize whole = sizeHint();
    const QMargins frame = contentsMargins();
    const int narrow = NarrowestCharacters * fontMetrics().averageCharWidth() + frame.left() + frame.right()
                       + 2 * margin();
    // A text shorter than four average characters asks for its own width only.
    const int width = qMin(whole.width(), narrow);
    return QSize(width, fontMetrics().height() + frame.top() + frame.bottom() + 2 * margin());
}

QRect ApWrapAnywhereLabel::textRoom() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

void ApWrapAnywhereLabel::paintEvent(QPaintEvent* event)
{
    // QFrame's painting is called and not QLabel's, which would draw the text a second time with
    // its own line breaks.
    QFrame::paintEvent(event);
    QPainter painter(this);
    style()->drawItemText(&painter, textRoom(), textFlags(), palette(), isEnabled(), text(), foregroundRole());
}
