/*
 * Handles the mouse for a frameless splash window: a press on the window starts a drag, while an
 * event filter on the close label swaps its icon and reports a press to the subclass. Until
 * watchCloseLabel has been called, the filter passes everything on.
 */
#include "widgets/infodialog/ap_frameless_popup.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>

ApFramelessPopup::ApFramelessPopup(QWidget* parent)
    : QSplashScreen()
{
    // The flags are passed along because setParent() with a parent alone resets them and would
    // embed the popup as a child widget.
    setParent(parent, windowFlags());
}

void ApFramelessPopup::watchCloseLabel(QLabel* label)
{
    closeLabel = label;
    label->installEventFilter(this);
}

void ApFramelessPopup::giveOwnStyle(QWidget* button)
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        // setStyle() does not take ownership; the parent link deletes the style with its button.
        style->setParent(button);
        button->setStyle(style);
    }
}

bool ApFramelessPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (closeLabel && watched == closeLabel) {
        switch (event->type()) {
        case QEvent::Enter:
            closeLabel->setPixmap(QPixmap(QStringLiteral(":/icons/closeover_btn.png")));
            return true;
        case QEvent::Leave:
            closeLabel->setPixmap(QPixmap(QStringLiteral(":/icons/close_btn.png")));
            return true;
        case QEvent::MouseButtonPress:
            closeLabelPressed();
            // Consumed here, so the press does not travel on to the window and start a drag.
            return true;
        default:
            break;
        }
    }
    return QSplashScreen::eventFilter(watched, event);
}

// The splash screen's own press handler would hide the window: a press only starts a drag.
void ApFramelessPopup::mousePressEvent(QMouseEvent* event)
{
    drag.press(event);
}

void ApFramelessPopup::mouseReleaseEvent(QMouseEvent*)
{
    drag.release();
}

void ApFramelessPopup::mouseMoveEvent(QMouseEvent* event)
{
    drag.follow(this, event);
}
