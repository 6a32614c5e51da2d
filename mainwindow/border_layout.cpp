/*
 * Places items in a rectangle in two passes: the rows at the top and bottom first, then the
 * columns in the height they leave, and last the middle item. Each item sits in a small wrapper
 * that records its region, and all wrappers share one list whose order decides which item lies
 * nearest its edge. The layout owns both wrappers and items until takeAt() hands an item out.
 */
#include "mainwindow/border_layout.h"

#include <QWidgetItem>

BorderLayout::BorderLayout(QWidget* parent, int margin, int spacing)
    : QLayout(parent)
{
    setContentsMargins(margin, margin, margin, margin);
    setSpacing(spacing);
}

BorderLayout::BorderLayout(int spacing)
{
    setSpacing(spacing);
}

// takeAt() frees the wrapper and this loop frees the item. Deleting a QWidgetItem leaves its
// widget alive, since that belongs to its parent widget.
BorderLayout::~BorderLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

// Generic Qt code calls this without naming a region, so such items become West columns.
void BorderLayout::addItem(QLayoutItem* item)
{
    add(item, West);
}

void BorderLayout::addWidget(QWidget* widget, Position position)
{
    add(new QWidgetItem(widget), position);
}

// The item now belongs to the layout. Within a region, items added earlier lie closer to the edge.
void BorderLayout::add(QLayoutItem* item, Position position)
{
    list.append(new ItemWrapper(item, position));
}

Qt::Orientations BorderLayout::expandingDirections() const
{
    return Qt::Horizontal | Qt::Vertical;
}

bool BorderLayout::hasHeightForWidth() const
{
    return false;
}

int BorderLayout::count() const
{
    return list.size();
}

QLayoutItem* BorderLayout::itemAt(int index) const
{
    // Qt walks a layout by raising the index until it gets null, so an index past the end must be
    // answered this way.
    return index >= 0 && index < list.size() ? list.at(index)->item : nullptr;
}

QLayoutItem* BorderLayout::takeAt(int index)
{
    if (index < 0 || index >= list.size())
        return nullptr;
    ItemWrapper* wrapper = list.takeAt(index);
    // The pointer is saved before the wrapper goes. The caller becomes the item's owner.
    QLayoutItem* item = wrapper->item;
    delete wrapper;
    return item;
}

QSize BorderLayout::minimumSize() const
{
    return calculateSize(MinimumSize);
}

QSize BorderLayout::sizeHint() const
{
    return calculateSize(SizeHint);
}

QSize BorderLayout::calculateSize(SizeType sizeType) const
{
    QSize total(-1, -1);
    for (const ItemWrapper* wrapper : list) {
        const QSize itemSize = sizeType == MinimumSize ? wrapper->item->minimumSize() : wrapper->item->sizeHint();
        // Rows stack, so they add height; columns stand side by side, so they add width. The
        // middle item counts in both.
        if (wrapper->position == North || wrapper->position == South || wrapper->position == Center)
            total.rheight() += itemSize.height();
        if (wrapper->position == West || wrapper->position == East || wrapper->position == Center)
            total.rwidth() += itemSize.width();
    }
    return total;
}

void BorderLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    if (list.isEmpty())
        return;

    // Every region is placed relative to the rectangle's origin, so a layout whose rectangle
    // does not start at (0, 0) keeps its regions inside it.
    const int left = rect.x();
    const int top = rect.y();
    ItemWrapper* center = nullptr;
    int northHeight = 0;
    int southHeight = 0;
    int westWidth = 0;
    int eastWidth = 0;

    // Rows go first because the columns need the final north and south heights.
    for (ItemWrapper* wrapper : list) {
        QLayoutItem* item = wrapper->item;
        if (wrapper->position == North) {
            item->setGeometry(QRect(left, top + northHeight, rect.width(), item->sizeHint().height()));
            northHeight += item->geometry().height() + spacing();
        } else if (wrapper->position == South) {
            // The row is sized first and its height read back, since an item may take less than it
            // is offered. Only then is its distance from the bottom known.
            item->setGeometry(QRect(item->geometry().x(), item->geometry().y(), rect.width(), item->sizeHint().height()));
            southHeight += item->geometry().height() + spacing();
            // With a height of 100, spacing 5 and a row of 20, southHeight is 25 and the row
            // starts at 100 - 25 + 5 = 80, ending on the bottom edge. The next row ends 5 above
            // it.
            item->setGeometry(QRect(left, top + rect.height() - southHeight + spacing(), item->geometry().width(),
                                    item->geometry().height()));
        } else if (wrapper->position == Center) {
            center = wrapper;
        }
    }

    const int centerHeight = rect.height() - northHeight - southHeight;

    for (ItemWrapper* wrapper : list) {
        QLayoutItem* item = wrapper->item;
        if (wrapper->position == West) {
            item->setGeometry(QRect(left + westWidth, top + northHeight, item->sizeHint().width(), centerHeight));
            westWidth += item->geometry().width() + spacing();
        } else if (wrapper->position == East) {
            item->setGeometry(QRect(item->geometry().x(), item->geometry().y(), item->sizeHint().width(), centerHeight));
            eastWidth += item->geometry().width() + spacing();
            // The same sum from the right edge: width 300, spacing 5 and a column of 40 give x =
            // 300 - 45 + 5 = 260.
            item->setGeometry(QRect(left + rect.width() - eastWidth + spacing(), top + northHeight,
                                    item->geometry().width(), item->geometry().height()));
        }
    }

    // The running widths include one spacing per column, which leaves the gap beside the middle.
    // If several items are Center, the last one added is placed.
    if (center)
        center->item->setGeometry(QRect(left + westWidth, top + northHeight, rect.width() - eastWidth - westWidth, centerHeight));
}
