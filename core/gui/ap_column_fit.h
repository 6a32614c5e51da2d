#pragma once
// Column widths that show a table's texts whole: a column is widened, never narrowed, to the
// width its title or a sample of its longest usual cell text needs in the view's own font
// and style.
#include <QString>

class QHeaderView;
class QTableView;

namespace ApColumnFit {

// Width a cell of `view` needs to show `text` unelided, with room for an icon when `withIcon`.
int cellWidth(const QTableView* view, const QString& text, bool withIcon);

// Widens `column` of `view` to at least `width`.
void widenTo(QTableView* view, int column, int width);

// Widens every section of `header` that is narrower than its title needs.
void widenToTitles(QHeaderView* header);

} // namespace ApColumnFit
