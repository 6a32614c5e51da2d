/*
 * Draws a horizontal progress bar's text twice at the same position, each time clipped to one part
 * of the bar, so a letter crossing the edge of the fill changes colour in the middle. The split
 * comes from a static helper that works on plain numbers; other controls go to the base style
 * unchanged.
 */
#include "core/gui/ap_progress_text_style.h"

#include <QPainter>
#include <QStyleOption>
#include <QStyleOptionProgressBar>

ApProgressTextStyle::ApProgressTextStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

QRect ApProgressTextStyle::filledPart(const QRect& rect, int minimum, int maximum, int progress, bool fromRight)
{
    // 64-bit arithmetic keeps a wide range from overflowing, and the minimum of 1 avoids dividing
    // by zero when both ends are equal.
    const qint64 steps = qMax<qint64>(1, qint64(maximum) - minimum);
    // Progress outside the range counts as empty or full.
    const qint64 done = qBound<qint64>(0, qint64(progress) - minimum, steps);
    const int width = int(done * rect.width() / steps);
    if (width <= 0)
        return QRect();
    // For 34 of 0 to 100 on a bar 200 wide starting at x 0, the width is 68: from the left it
    // begins at 0, from the right at 199 - 68 + 1 = 132.
    return fromRight ? QRect(rect.right() - width + 1, rect.top(), width, rect.height())
                     : QRect(rect.left(), rect.top(), width, rect.height());
}

void ApProgressTextStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    if (element != CE_ProgressBarLabel || !bar || bar->orientation != Qt::Horizontal || bar->text.isEmpty()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The bar fills from the side its direction begins at; inverted, from the other.
    const bool fromRight = (bar->direction == Qt::RightToLeft) != bar->invertedAppearance;
    const QRect filled = filledPart(bar->rect, bar->minimum, bar->maximum, bar->progress, fromRight);
    const bool enabled = bar->state & State_Enabled;
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    // The text colour over the empty part, the highlight's text colour over the filled one;
    // each within whatever the painter was clipped to already.
    painter->save();
    // With nothing filled, the whole bar remains in this clip and the second pass is skipped.
    painter->setClipRegion(QRegion(bar->rect).subtracted(filled), Qt::IntersectClip);
    // Going through proxy() lets a style wrapped around this one still override the text drawing.
    proxy()->drawItemText(painter, bar->rect, flags, bar->palette, enabled, bar->text, QPalette::Text);
    painter->restore();
    if (!filled.isEmpty()) {
        painter->save();
        painter->setClipRect(filled, Qt::IntersectClip);
        proxy()->drawItemText(painter, bar->rect, flags, bar->palette, enabled, bar->text, QPalette::HighlightedText);
        painter->restore();
    }
}
