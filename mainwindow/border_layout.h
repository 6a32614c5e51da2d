#pragma once
// A layout that arranges its items in five regions: rows along the top (North) and the
// bottom (South), columns along the left (West) and the right (East), and the rest of the
// rectangle in the middle (Center).
#include <QLayout>
#include <QList>
#include <QRect>

class BorderLayout : public QLayout
{
public:
    enum Position { West, North, South, East, Center };
    enum SizeType { MinimumSize, SizeHint };

    BorderLayout(QWidget* parent, int margin = 0, int spacing = -1);
    explicit BorderLayout(int spacing = -1);
    ~BorderLayout() override;

    void addItem(QLayoutItem* item) override;
    // Wraps the widget in an item of this layout; the widget must already be a child of
    // the layout's widget, it is not reparented.
    void addWidget(QWidget* widget, Position position);
    void add(QLayoutItem* item, Position position);

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QLayoutItem* takeAt(int index) override;

private:
    struct ItemWrapper
    {
        ItemWrapper(QLayoutItem* i, Position p)
            : item(i)
            , position(p)
        {
        }
        QLayoutItem* item;
        Position position;
    };

    QSize calculateSize(SizeType sizeType) const;

    QList<ItemWrapper*> list;
};
