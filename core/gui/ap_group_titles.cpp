/*
 * Replaces the style of a window's group boxes with a proxy that changes one answer only: the
 * rectangle of the title label. The base style computes the rectangle first, and it is stretched
 * only when the measured title needs more.
 */
#include "core/gui/ap_group_titles.h"

#include <QGroupBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

#include <cmath>

namespace {

class WholeTitleStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        QRect room = QProxyStyle::subControlRect(control, option, part, widget);
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || part != SC_GroupBoxLabel || !box || box->text.isEmpty())
            return room;
        // The title at its full advance, and the two pixels the style keeps beside it.
        const QFontMetricsF metrics(widget ? widget->font() : QFont());
        // Rounding up keeps a fractional advance from losing its last pixel: 47.2 becomes 48, plus
        // 2 gives 50.
        const int wanted = int(std::ceil(metrics.size(Qt::TextShowMnemonic, box->text).width())) + 2;
        // QRect edges are inclusive, hence the ones below: left 10 and wanted 50 put the right
        // edge at 59.
        if (room.width() >= wanted)
            return room;
        // Wider towards the title's end, within the box.
        if (box->direction == Qt::RightToLeft)
            room.setLeft(qMax(option->rect.left(), room.right() + 1 - wanted));
        else
            room.setRight(qMin(option->rect.right(), room.left() + wanted - 1));
        return room;
    }
};

} // namespace

namespace ApGroupTitles {

void keepWhole(QWidget* window)
{
    const QString kind = window->style()->objectName();
    // A style whose name the factory does not know cannot be created by key, so the proxy then
    // goes over the default style.
    auto* style = QStyleFactory::keys().contains(kind, Qt::CaseInsensitive) ? new WholeTitleStyle(kind)
                                                                            : new WholeTitleStyle();
    // setStyle() does not take ownership; one instance serves all the boxes and is deleted with
    // the window.
    style->setParent(window);
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
        box->setStyle(style);
}

} // namespace ApGroupTitles
