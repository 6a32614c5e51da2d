#include "core/gui/ap_left_to_right.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// Paints every control left to right, its texts included.
class LeftToRightTextStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override
    {
        painter->save();
        painter->setLayoutDirection(Qt::LeftToRight);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }
};

} // namespace

namespace ApLeftToRight {

void drawColumns(QAbstractItemView* view, std::initializer_list<int> columns)
{
    auto* delegate = new ApLeftToRightDelegate(view);
    for (int column : columns)
        view->setItemDelegateForColumn(column, delegate);
}

void keepFields(std::initializer_list<QWidget*> fields)
{
    for (QWidget* field : fields) {
        field->setLayoutDirection(Qt::LeftToRight);
        // A combo box draws its text, and its list's, with the painter's direction, which is
        // the application's whatever the box's own: it gets a style that paints left to right,
        // over a style of the kind it had.
        if (qobject_cast<QComboBox*>(field)) {
            const QString kind = field->style()->objectName();
            auto* style = QStyleFactory::keys().contains(kind, Qt::CaseInsensitive) ? new LeftToRightTextStyle(kind)
                                                                                    : new LeftToRightTextStyle();
            style->setParent(field);
            field->setStyle(style);
        }
    }
}

} // namespace ApLeftToRight

void ApLeftToRightDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->direction == Qt::RightToLeft && !option->text.isEmpty())
        option->text = ApLeftToRight::LeftToRightIsolate + option->text + ApLeftToRight::PopDirectionalIsolate;
}
