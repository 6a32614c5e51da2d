#include "plugins/picgrab/ap_screen_annotation.h"

#include <QMouseEvent>

ApScreenAnnotation::ApScreenAnnotation(QWidget* parent)
    : QSplashScreen(QPixmap())
{
    setParent(parent, windowFlags());
    setCursor(Qt::PointingHandCursor);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
}

ApScreenAnnotation::~ApScreenAnnotation() = default;

void ApScreenAnnotation::mousePressEvent(QMouseEvent* event)
{
    // Only remembers the grab point: a plain splash screen would hide on a click.
    drag.press(event);
}

void ApScreenAnnotation::mouseDoubleClickEvent(QMouseEvent*)
{
    close();
}

void ApScreenAnnotation::mouseMoveEvent(QMouseEvent* event)
{
    drag.follow(this, event);
}
