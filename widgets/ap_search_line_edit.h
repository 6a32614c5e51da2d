#pragma once
#include "widgets/ap_search_ex_line_edit.h"

#include <QLabel>

class QMenu;

// The magnifier on the left of the search field; a left press pops up its menu, if any.
class SearchButton : public QLabel
{
public:
    explicit SearchButton(QWidget* parent = nullptr);

    QMenu* popupMenu;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A search field: the line edit with a magnifier button that carries a menu.
class ApSearchLineEdit : public ApExLineEdit
{
    Q_OBJECT

public:
    explicit ApSearchLineEdit(QWidget* parent = nullptr);

    QMenu* menu() const;
    void setMenu(QMenu* menu);

    // Sizes the button from the field's height; the base layout places it.
    void updateGeometries();

signals:
    void textChanged(const QString& text);

protected:
    void resizeEvent(QResizeEvent* e) override;

    SearchButton* searchButton;
};
