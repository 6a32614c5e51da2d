/*
 * Puts a menu button into the left slot of the base field, sized by the field's height and by
 * whether a menu exists, and passes the inner edit's text changes on as its own signal.
 */
#include "widgets/ap_search_line_edit.h"

#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

SearchButton::SearchButton(QWidget* parent)
    : QLabel(parent), popupMenu(nullptr)
{
    setPixmap(QPixmap(QStringLiteral(":/icons/search.png")));
    setMaximumSize(22, 22);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void SearchButton::mousePressEvent(QMouseEvent* event)
{
    if (popupMenu && event->button() == Qt::LeftButton) {
        if (QWidget* field = parentWidget()) {
            const QPoint corner = field->mapToGlobal(QPoint(0, field->height()));
            popupMenu->exec(QPoint(corner.x() + height() / 2, corner.y()));
        }
        event->accept();
    }
    QLabel::mousePressEvent(event);
}

ApSearchLineEdit::ApSearchLineEdit(QWidget* parent)
    : ApExLineEdit(parent), searchButton(new SearchButton(this))
{
    connect(innerEdit, &QLineEdit::textChanged, this, &ApSearchLineEdit::textChanged);
    setLeftWidget(searchButton);
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
}

QMenu* ApSearchLineEdit::menu() const
{
    if (!searchButton->popupMenu) {
        searchButton->popupMenu = new QMenu(searchButton);
        if (isVisible())
            const_cast<ApSearchLineEdit*>(this)->updateGeometries();
    }
    return searchButton->popupMenu;
}

void ApSearchLineEdit::setMenu(QMenu* menu)
{
    // The replaced menu is deleted from the event loop, whoever created it. Null is accepted:
    // menu() then makes a new one on demand.
    if (searchButton->popupMenu)
        searchButton->popupMenu->deleteLater();
    searchButton->popupMenu = menu;
    updateGeometries();
}

void ApSearchLineEdit::updateGeometries()
{
    const int h = height();
    // The division comes first and drops the remainder: a height of 24 gives 4 * 4 = 16 without a
    // menu, and 25 with one, which the maximum cuts to 22.
    const int w = searchButton->popupMenu ? h + 1 : (h / 5) * 4;
    // The button's 22 x 22 maximum bounds both sizes.
    searchButton->resize(w, h);
}

void ApSearchLineEdit::resizeEvent(QResizeEvent* e)
{
    // This version only sizes the button. The base handler then calls its own non-virtual
    // updateGeometries(), which centres the button by that new size, so it has to come second.
    updateGeometries();
    ApExLineEdit::resizeEvent(e);
}
