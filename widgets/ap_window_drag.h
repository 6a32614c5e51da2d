#pragma once
// Moving a frameless window with the mouse. The press remembers where the window was taken and
// each move with a button down carries it along; the window's own press handler then no longer
// runs, which for a splash screen would hide it. Header only: the message box and picgrab use it
// without linking the other widgets.
#include <QMouseEvent>
#include <QWidget>

class ApWindowDrag
{
public:
    void press(const QMouseEvent* event)
    {
        grabPoint = event->pos();
        held = true;
    }
    void release() { held = false; }
    bool isHeld() const { return held; }
    // Moves the window under the pointer as it was taken; nothing without a press that holds.
    void follow(QWidget* window, const QMouseEvent* event) const
    {
        if (held && event->buttons() != Qt::NoButton)
            window->move(event->globalPos() - grabPoint);
    }

private:
    QPoint grabPoint;
    bool held = false;
};
