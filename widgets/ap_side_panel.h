#pragma once
// The collapsible side panel: a panel (ApTBm) stacks boxes (ApTBb); each box has a header
// (ApTBt) with an icon and a title, and a body (ApTBg) that folds away in a short animation.
#include "widgets/ap_side_panel_item.h"
#include "widgets/ap_side_panel_style.h"

#include <QFrame>
#include <QPixmap>

class QLabel;
class QVBoxLayout;

// Every component creates its own default style as a child; a style handed to
// setCustomStyle stays the caller's and must outlive the component.

class ApTBt : public QFrame
{
    Q_OBJECT

public:
    ApTBt(const QIcon& icon, const QString& title, bool expandable, QWidget* parent = nullptr);

    void setCustomStyle(ApTBmst* style);

    bool isExpandable() const { return expandable; }
    double currentFadeLevel() const { return fadeLevel; }
    QLabel* foldZoneLabel() const { return foldZone; }

    ApTBit* titleItem;

signals:
    // The header asks its box to fold or unfold.
    void touchMade();

public slots:
    void collapse();

protected slots:
    void makeFading();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

    ApTBmst* kitStyle;
    ApTBitst* itemStyle;
    bool expandable;
    bool hovered;
    double fadeLevel;
    QLabel* foldZone;
};

class ApTBg : public QFrame
{
    Q_OBJECT

public:
    ApTBg(QWidget* parent = nullptr, bool openTop = false);

    void addCustomTitle(ApTBit* item, bool inOwnRow);
    void setCustomStyle(ApTBmst* style);
    // A picture of the body with its children, on a transparent background.
    QPixmap makeLayer();

    QVBoxLayout* bodyLayout() const { return layout_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

    ApTBmst* kitStyle;
    ApTBitst* itemStyle;
    bool openTop;

private:
    QVBoxLayout* layout_;
};

class ApTBb : public QFrame
{
    Q_OBJECT

public:
    ApTBb(const QString& title, bool expandable, QWidget* parent = nullptr);
    ApTBb(const QPixmap& icon, const QString& title, bool expandable, QWidget* parent = nullptr);

    // Adds an item for the action to the body; a null action is ignored.
    void addAction(QAction* action, bool inOwnRow);
    void addCustomTitle(ApTBit* item, bool inOwnRow);
    // The body's layout, to which the owner adds its own widgets and layouts.
    QVBoxLayout* groupLayout() const;
    void setCustomStyle(ApTBmst* style);

    ApTBg* bodyWidget() const { return body; }
    QWidget* placeholderWidget() const { return placeholder; }
    bool isAnimating() const { return stepsLeft > 0; }

    ApTBt* header;

public slots:
    void handleDisplayView();
    void foldView();
    void unfoldView();

protected:
    void paintEvent(QPaintEvent* e) override;

    double stepsLeft;
    double stepHeight;
    double bodyHeight;
    double currentHeight;
    int direction;
    QPixmap snapshot;
    ApTBg* body;
    QWidget* placeholder;
    ApTBmst* kitStyle;
};

class ApTBm : public QWidget
{
    Q_OBJECT

public:
    explicit ApTBm(QWidget* parent = nullptr);

    // Appends a widget (a box, as a rule) to the panel; a null widget is ignored.
    void addWidget(QWidget* widget);
    void addStretch(int stretch = 0);
    void setCustomStyle(ApTBmst* style);

protected:
    void paintEvent(QPaintEvent* e) override;

    ApTBmst* kitStyle;

private:
    QVBoxLayout* layout_;
};

// Up and Down move the keyboard focus like Shift+Tab and Tab; true when the event was one.
bool apSidePanelArrowKey(QWidget* widget, QKeyEvent* e);
