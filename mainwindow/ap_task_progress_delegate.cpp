/*
 * Draws a row's percentage straight onto the view: paint lays down the cell's background, then has
 * a style draw a progress bar over it. The figure comes from another column of the same row, and
 * Busy runs through as the one value for an unknown size.
 */
#include "mainwindow/ap_task_progress_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>

namespace {

// The height the per-row bars had, so rows look as they did.
constexpr int kBarHeight = 18;

} // namespace

// A null style makes paint use the view's own. The pointer is not owned, so the style must outlive
// the delegate.
ApTaskProgressDelegate::ApTaskProgressDelegate(int sourceColumn, QStyle* style, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_sourceColumn(sourceColumn)
    , m_style(style)
{
}

int ApTaskProgressDelegate::progress(const QModelIndex& index) const
{
    const QVariant value = index.sibling(index.row(), m_sourceColumn).data(ProgressRole);
    // Figures out of range are clamped: 130 gives 100 and -7 gives Busy.
    return value.isValid() ? qBound(Busy, value.toInt(), 100) : Busy;
}

QString ApTaskProgressDelegate::barText(int progress)
{
    return progress == Busy ? QString() : QStringLiteral("%1%").arg(progress);
}

void ApTaskProgressDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    // Selection and focus as for any cell, then the bar over it.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    const QWidget* widget = option.widget;
    QStyle* viewStyle = widget ? widget->style() : QApplication::style();
    viewStyle->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, widget);

    const int value = progress(index);
    QStyleOptionProgressBar bar;
    bar.QStyleOption::operator=(option);
    // Only the enabled flag is kept, so selection and focus show in the background and not on the
    // bar.
    bar.state = option.state & QStyle::State_Enabled;
    bar.state |= QStyle::State_Horizontal;
    // A 30 pixel cell gets an 18 pixel bar starting 6 below its top; a 12 pixel cell gets one of
    // 12.
    const int height = qMin(kBarHeight, option.rect.height());
    bar.rect = QRect(option.rect.left(), option.rect.top() + (option.rect.height() - height) / 2,
                     option.rect.width(), height);
    bar.minimum = 0;
    // Qt draws a bar whose minimum and maximum are both 0 as a busy indicator.
    bar.maximum = value == Busy ? 0 : 100;
    bar.progress = value == Busy ? 0 : value;
    bar.text = barText(value);
    bar.textVisible = value != Busy;
    bar.textAlignment = Qt::AlignCenter;
    QStyle* style = m_style ? m_style : viewStyle;
    style->drawControl(QStyle::CE_ProgressBar, &bar, painter, nullptr);
}

QSize ApTaskProgressDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(qMax(size.height(), kBarHeight));
    return size;
}
