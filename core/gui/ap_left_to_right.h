#pragma once
// Figures (sizes, rates, times, dates) and paths read left to right in every language. In a
// right-to-left layout the bidirectional algorithm would otherwise show "200.00 MB" as
// "MB 200.00", since the number and the unit form two runs there.
#include "core/gui/ap_left_to_right_text.h"

#include <QStyledItemDelegate>

#include <initializer_list>

class QAbstractItemView;
class QWidget;

namespace ApLeftToRight {

// Draws the cells of `columns` of `view` each as one left-to-right run (ApLeftToRightDelegate).
void drawColumns(QAbstractItemView* view, std::initializer_list<int> columns);

// Lays out and draws `fields` left to right in every language: a path reads as it is
// written, its leading "/" first, where a right-to-left layout would move that "/" to the far
// end. For fields whose text must stay the path itself (no marks added), such as a combo box
// that offers folders; its list goes along.
void keepFields(std::initializer_list<QWidget*> fields);

} // namespace ApLeftToRight

// Draws each cell's text as one left-to-right run in a right-to-left view, without changing
// the cell's data or its alignment.
class ApLeftToRightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
