/*
 * Styles a text panel once, at construction, and turns a mouse press, whichever the button, into a
 * signal without calling the base handler.
 */
#include "widgets/infodialog/ap_text_display_panel.h"

#include <QMouseEvent>

ApTextDisplayPanel::ApTextDisplayPanel(QWidget* parent, Qt::CursorShape shape)
    : QPlainTextEdit(parent)
{
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Base, QBrush(Qt::NoBrush));
    palette.setBrush(QPalette::All, QPalette::Text, QBrush(QColor(33, 71, 86, 255), Qt::SolidPattern));
    setPalette(palette);

    QFont font;
    font.setPointSize(10);
    setFont(font);

    setFrameShape(QFrame::NoFrame);
    setReadOnly(true);
    // Set on the viewport, which covers the text area and has its own I-beam cursor that would
    // hide the panel's.
    viewport()->setCursor(shape);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void ApTextDisplayPanel::mousePressEvent(QMouseEvent* event)
{
    // The press is the panel's click, never the start of a selection.
    event->accept();
    emit mousePressed();
}
