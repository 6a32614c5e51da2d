#pragma once
// A style over another whose progress bars keep their figure readable in both directions.
// Qt's own styles draw the figure in two colours, one over the filled part and one over the
// rest, but take the filled part to start at the left: in a right-to-left layout, where a bar
// fills from the right, "34%" came out white on the white of the empty part.
#include <QProxyStyle>

class ApProgressTextStyle : public QProxyStyle
{
public:
    // Over the style of that name (QStyleFactory), which it owns.
    explicit ApProgressTextStyle(const QString& baseKey);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    // The part of a horizontal bar's rectangle that shows as filled: from the left, or from
    // the right when the bar is mirrored or inverted (not both).
    static QRect filledPart(const QRect& rect, int minimum, int maximum, int progress, bool fromRight);
};
