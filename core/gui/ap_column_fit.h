#pragma once
// Column widths that show a table's texts whole: a column is widened, never narrowed, to the
// width its title or a sample of its longest usual cell text needs in the view's own font
// and style.
#include <QString>
#include <QVector>

class QHeaderView;
class QTableView;

namespace ApColumnFit {

// Width a cell of `view` needs to show `text` unelided, with room for an icon when `withIcon`.
int cellWidth(const QTableView* view, const QString& text, bool withIcon);

// Widens `column` of `view` to at least `width`.
void widenTo(QTableView* view, int column, int width);

// Widens every section of `header` that is narrower than its title needs.
void widenToTitles(QHeaderView* header);

// From now on keeps `columns` of `view` wide enough for their cells: after cells are added or
// change, each column is widened (never narrowed) to what its cells need, but not beyond the
// width of the view's window; a longer text is cut there, and the view scrolls sideways.
void keepFitted(QTableView* view, const QVector<int>& columns);

} // namespace ApColumnFit
