#pragma once
#include <QPlainTextEdit>

// Read-only, frameless text area whose background lets the window's picture show through.
// A mouse press is reported as mousePressed() instead of placing a caret or selecting.
class ApTextDisplayPanel : public QPlainTextEdit
{
    Q_OBJECT
public:
    ApTextDisplayPanel(QWidget* parent, Qt::CursorShape shape);

signals:
    void mousePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
