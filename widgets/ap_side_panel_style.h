#pragma once
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPen>

class QPainter;
class QRect;

// What an item of the side panel is drawn with.
struct ApTBitst
{
    QColor normalColor;
    QColor hoverColor;
    QColor disabledColor;
    QPen focusPen;
    QFont font;
    int iconSize = 16;
    bool underlineOnHover = false;
    // An expandable header that follows this record shows the pointing hand.
    bool handCursor = false;
};

// A rectangle with rounded or square corners, outlined and filled with the painter's
// current pen and brush.
class ApTBs
{
public:
    explicit ApTBs(int radius = 0);
    ApTBs(int topLeft, int topRight, int bottomLeft, int bottomRight);

    void draw(QPainter* painter, const QRect& rect) const;

    int topLeft;
    int topRight;
    int bottomLeft;
    int bottomRight;
    bool uniform;
};

// Every brush, pen, font, colour, size and timing of the side-panel kit.
class ApTBmst : public QObject
{
    Q_OBJECT

public:
    explicit ApTBmst(QObject* parent = nullptr);

    QBrush panelBrush;
    QBrush headerBrush;
    QBrush headerHoverBrush;
    ApTBitst headerItemStyle;
    QPen headerPen;
    QPen headerHoverPen;
    int headerHeight;
    bool headerFading;
    ApTBs headerShape;
    int foldZoneWidth;
    QBrush bodyBrush;
    QPen bodyPen;
    int foldSteps;
    int foldStepDelay;
    // How the fold animation draws the body's picture: 0 cut off, 1 scaled, 2 bottom part.
    int foldMode;
    bool foldFade;
    ApTBitst bodyItemStyle;
};
