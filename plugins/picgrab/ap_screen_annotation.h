#pragma once
#include "widgets/ap_window_drag.h"

#include <QSplashScreen>

// A frameless preview of one saved picture: dragged with the mouse, closed (and deleted)
// with a double click; a single click leaves it where it is.
class ApScreenAnnotation : public QSplashScreen
{
    Q_OBJECT
public:
    explicit ApScreenAnnotation(QWidget* parent);
    ~ApScreenAnnotation() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ApWindowDrag drag;
};
