#include "core/gui/ap_left_to_right.h"

#include <QAbstractItemView>
#include <QGuiApplication>

namespace {

const QChar LeftToRightIsolate(0x2066);
const QChar PopDirectionalIsolate(0x2069);

QString isolated(const QString& text)
{
    return LeftToRightIsolate + text + PopDirectionalIsolate;
}

} // namespace

namespace ApLeftToRight {

QString run(const QString& text)
{
    const QString bare = plain(text);
    if (bare.isEmpty() || QGuiApplication::layoutDirection() != Qt::RightToLeft)
        return bare;
    return isolated(bare);
}

QString plain(const QString& text)
{
    if (text.size() >= 2 && text.front() == LeftToRightIsolate && text.back() == PopDirectionalIsolate)
        return text.mid(1, text.size() - 2);
    return text;
}

void drawColumns(QAbstractItemView* view, std::initializer_list<int> columns)
{
    auto* delegate = new ApLeftToRightDelegate(view);
    for (int column : columns)
        view->setItemDelegateForColumn(column, delegate);
}

} // namespace ApLeftToRight

void ApLeftToRightDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->direction == Qt::RightToLeft && !option->text.isEmpty())
        option->text = isolated(option->text);
}
