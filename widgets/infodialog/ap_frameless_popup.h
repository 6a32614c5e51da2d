#pragma once
#include "widgets/ap_window_drag.h"

#include <QSplashScreen>

class QLabel;

// A frameless window in the outline of its picture, as the message box and the completion
// pop-up are: the mouse drags it, and its close label lights up under the mouse and, when
// pressed, calls closeLabelPressed(). The subclass builds its form on it.
class ApFramelessPopup : public QSplashScreen
{
    Q_OBJECT
public:
    explicit ApFramelessPopup(QWidget* parent);

protected:
    // The form's close label, watched from now on.
    void watchCloseLabel(QLabel* label);
    virtual void closeLabelPressed() = 0;
    // Gives the button a Fusion style of its own, owned by the button, so that it draws alike
    // under every desktop style.
    static void giveOwnStyle(QWidget* button);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QLabel* closeLabel = nullptr;
    ApWindowDrag drag;
};
