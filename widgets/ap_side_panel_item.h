#pragma once
#include "widgets/ap_side_panel_style.h"

#include <QWidget>

class QAction;

// A clickable icon and text that mirrors a QAction: its text, tool tip, enabled and
// visible state; a click or Space/Return triggers it.
class ApTBit : public QWidget
{
    Q_OBJECT

public:
    ApTBit(const QIcon& icon, const QString& text, QWidget* parent = nullptr);
    ApTBit(const QString& text, QWidget* parent = nullptr);
    ApTBit(QAction* action, QWidget* parent = nullptr);
    ~ApTBit() override;

    // The item's own values; invalid colours, a font of weight 0 and a pen of style
    // Qt::NoPen leave the choice to the assigned record.
    void setColors(const QColor& normal, const QColor& hover, const QColor& disabled);
    void setFont(const QFont& font);
    void setFocusPen(const QPen& pen);
    // Follows the record that *styleRef points to, so a later restyling of the owner
    // reaches the item.
    void assignCustomStyle(ApTBitst** styleRef);

    // The font the text is drawn in: the item's own, or else the assigned record's.
    QFont textFont() const;
    // Where the text is drawn, after the icon; a longer text is elided.
    QRect textArea() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    bool isHovered() const { return hovered; }

    QAction* action;

signals:
    void touchMade();

protected slots:
    void refreshOp();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void actionEvent(QActionEvent* e) override;
    void hideEvent(QHideEvent* e) override;

    QColor normalColor;
    QColor hoverColor;
    QColor disabledColor;
    QFont ownFont;
    QPen focusPen;
    ApTBitst** styleRef = nullptr;
    bool hovered = false;
    bool handCursor = true;
    bool underlineOnHover = true;

private:
    void init();
    const ApTBitst* record() const;
    QPixmap iconPixmap() const;
    void releaseCursor();

    // Whether this item pushed the override cursor that it still has to pop.
    bool cursorPushed = false;
};
