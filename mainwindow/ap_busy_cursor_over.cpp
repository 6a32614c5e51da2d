#include "mainwindow/ap_busy_cursor_over.h"

#include <QEvent>

ApBusyCursorOver::ApBusyCursorOver(QWidget* target)
    : widget(target)
{
    if (!widget)
        return;
    hadCursor = widget->testAttribute(Qt::WA_SetCursor);
    previous = widget->cursor();
    widget->installEventFilter(this);
    widget->setCursor(Qt::BusyCursor);
}

ApBusyCursorOver::~ApBusyCursorOver()
{
    if (!widget)
        return;
    widget->removeEventFilter(this);
    // A web view then takes the cursor its page asked for last.
    if (hadCursor)
        widget->setCursor(previous);
    else
        widget->unsetCursor();
}

bool ApBusyCursorOver::eventFilter(QObject* watched, QEvent* event)
{
    // Setting it again sends another change, which finds the busy cursor and lets it be.
    if (watched == widget && event->type() == QEvent::CursorChange && widget->cursor().shape() != Qt::BusyCursor)
        widget->setCursor(Qt::BusyCursor);
    return QObject::eventFilter(watched, event);
}
