/*
 * Widens table columns and header sections to fit their contents. A cell's width is measured by
 * asking the view's style about a hand-filled item option, so a sample text can be measured before
 * any row holds it. For lasting fitting, an object owned by the view listens to the model and,
 * through a zero-length timer, runs one pass that goes through the same widen-only step callers
 * can use directly.
 */
#include "core/gui/ap_column_fit.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTimer>

namespace ApColumnFit {

int cellWidth(const QTableView* view, const QString& text, bool withIcon)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.text = text;
    // Without HasDisplay the style would leave the text out of the size it computes.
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
    // The contents size passed in is empty because the style works from the option alone. A result
    // of 80 gives 82 with the grid shown and 81 without.
    const QSize size = view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), view);
    // The grid line takes a pixel of the section; one more keeps clear of rounding.
    return size.width() + (view->showGrid() ? 1 : 0) + 1;
}

void widenTo(QTableView* view, int column, int width)
{
    if (view->columnWidth(column) < width)
        view->setColumnWidth(column, width);
}

namespace {

// Fits the columns once per turn of the event loop, however many cells changed in it.
class CellFitter : public QObject
{
public:
    CellFitter(QTableView* view, const QVector<int>& columns)
        : QObject(view), m_view(view), m_columns(columns)
    {
        // Starting a running timer restarts it, so a burst of model signals ends in a single fit.
        m_pending.setSingleShot(true);
        m_pending.setInterval(0);
        connect(&m_pending, &QTimer::timeout, this, &CellFitter::fit);
        // The view must already have its model: the connections are made to this one and do not
        // follow a later setModel().
        const QAbstractItemModel* model = view->model();
        const auto schedule = [this] { m_pending.start(); };
        connect(model, &QAbstractItemModel::rowsInserted, this, schedule);
        connect(model, &QAbstractItemModel::dataChanged, this, schedule);
        connect(model, &QAbstractItemModel::modelReset, this, schedule);
        connect(model, &QAbstractItemModel::layoutChanged, this, schedule);
    }

private:
    void fit()
    {
        const int most = m_view->window()->width();
        // The table view keeps its own override protected; the base class offers it.
        const QAbstractItemView* view = m_view;
        for (int column : m_columns) {
            // A hidden column reports width 0 and would look too narrow on every pass. With a
            // window of 800, a hint of 900 widens to 800, while a column already at 850 stays as
            // it is.
            if (!m_view->isColumnHidden(column))
                widenTo(m_view, column, qMin(view->sizeHintForColumn(column), most));
        }
    }

    QTableView* m_view;
    QVector<int> m_columns;
    QTimer m_pending;
};

} // namespace

void keepFitted(QTableView* view, const QVector<int>& columns)
{
    // The view is the fitter's QObject parent and deletes it, so no pointer is kept here.
    new CellFitter(view, columns);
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
