#include "core/gui/ap_column_fit.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace ApColumnFit {

int cellWidth(const QTableView* view, const QString& text, bool withIcon)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.text = text;
    option.features = QStyleOptionViewItem::HasDisplay;
    option.textElideMode = view->textElideMode();
    option.displayAlignment = Qt::AlignCenter;
    if (withIcon) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        const QStyle* style = view->style();
        const int small = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
        option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(small, small);
        option.decorationPosition = QStyleOptionViewItem::Left;
    }
    const QSize size = view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), view);
    // The grid line takes a pixel of the section; one more keeps clear of rounding.
    return size.width() + (view->showGrid() ? 1 : 0) + 1;
}

void widenTo(QTableView* view, int column, int width)
{
    if (view->columnWidth(column) < width)
        view->setColumnWidth(column, width);
}

void widenToTitles(QHeaderView* header)
{
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const int needed = header->sectionSizeHint(section);
        if (header->sectionSize(section) < needed)
            header->resizeSection(section, needed);
    }
}

} // namespace ApColumnFit
