#pragma once
#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Shows the busy cursor over a widget while it lives, also where the widget's content asks
// for another cursor meanwhile (a web page sets its own over each link), and gives the
// widget its own cursor back at the end.
class ApBusyCursorOver : public QObject
{
public:
    explicit ApBusyCursorOver(QWidget* widget);
    ~ApBusyCursorOver() override;
    ApBusyCursorOver(const ApBusyCursorOver&) = delete;
    ApBusyCursorOver& operator=(const ApBusyCursorOver&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> widget;
    bool hadCursor = false;
    QCursor previous;
};
