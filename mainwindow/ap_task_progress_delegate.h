#pragma once
// Paints the task table's progress column as a progress bar, so a row costs no widget.
// The column's cells hold no item of their own (selections and item lists stay per text
// cell): the figure is kept in the row's task-name cell under ProgressRole.
#include <QStyledItemDelegate>

class ApTaskProgressDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Percent done, 0 to 100, or Busy while the size is unknown.
    static constexpr int ProgressRole = Qt::UserRole + 40;
    static constexpr int Busy = -1;

    ApTaskProgressDelegate(int sourceColumn, QStyle* style, QObject* parent = nullptr);

    // The figure of the row of index, Busy when the row has none.
    int progress(const QModelIndex& index) const;
    // What the bar shows: "42%", empty for a busy bar.
    static QString barText(int progress);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_sourceColumn;
    QStyle* m_style;
};
