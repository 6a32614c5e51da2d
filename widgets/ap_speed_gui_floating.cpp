#include "widgets/ap_speed_gui_floating.h"

#include "engine/ap_globals.h"
#include "widgets/ap_floating_window_host.h"

#include <QBitmap>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMouseEvent>

ApSpeedGuiFloating::ApSpeedGuiFloating(QWidget* parent, Qt::WindowFlags) : QSplashScreen(QPixmap())
{
    if (parent)
        setParent(parent, windowFlags());
    graph.drawOverPicture(QPixmap());
    graph.setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(graph.graphHeightValue());
    setBackgroundRole(QPalette::Shadow);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowOpacity(0.85);
    // Exactly these flags: Qt would otherwise add the title-bar button hints of a normal window.
    setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    overrideWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("vorla"));
    setAttribute(Qt::WA_MouseTracking);
    setCursor(Qt::OpenHandCursor);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            &ApSpeedGuiFloating::customContextMenuRequestedCallback);
    setAcceptDrops(true);
}

ApSpeedGuiFloating::~ApSpeedGuiFloating() = default;

void ApSpeedGuiFloating::setParams(ApFloatingWindowHost* host, qint64 fullScale, int height,
                                   int sampleStep)
{
    mainWindow = host;
    params = host ? host->globalParams() : nullptr;
    // The supervisor rewrites the text every few seconds: read one consistent copy.
    const auto toolTip = [this] { return params ? params->speedToolTip.snapshot() : QString(); };
    graph.setParams(toolTip, fullScale, height, sampleStep);
    setFixedHeight(height);
}

void ApSpeedGuiFloating::setMaxSpeed(qint64 fullScale) { graph.setMaxSpeed(fullScale); }

void ApSpeedGuiFloating::setSpeed(qint64 bytesPerSecond) { graph.setSpeed(bytesPerSecond); }

void ApSpeedGuiFloating::setSpeed_2(qint64 bytesPerSecond) { graph.setSpeed_2(bytesPerSecond); }

void ApSpeedGuiFloating::setSplashImage(QPixmap& image)
{
    image.setMask(image.createHeuristicMask(true));
    // Qt turns on a translucent background for a picture with a mask; that stays on.
    setPixmap(image);
    graph.drawOverPicture(image);
    setMask(image.mask());
}

void ApSpeedGuiFloating::refreshSpeed() { graph.refreshSpeed(); }

void ApSpeedGuiFloating::resizeEvent(QResizeEvent* event)
{
    // The graph's own resize redraws it at the new width.
    graph.setGeometry(QRect(QPoint(0, 0), event->size()));
}

void ApSpeedGuiFloating::mouseMoveEvent(QMouseEvent* event)
{
    graph.showToolTip(event->globalPos());
    drag.follow(this, event);
}

// The splash screen's own press handler hides the window, so it is never called.
void ApSpeedGuiFloating::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mainWindow)
        return;
    setCursor(Qt::ClosedHandCursor);
    drag.press(event);
}

void ApSpeedGuiFloating::mouseReleaseEvent(QMouseEvent*)
{
    setCursor(Qt::OpenHandCursor);
    drag.release();
}

void ApSpeedGuiFloating::mouseDoubleClickEvent(QMouseEvent*)
{
    if (!mainWindow)
        return;
    if (QWidget* window = mainWindow->hostWindow()) {
        window->showNormal();
        window->activateWindow();
    }
}

void ApSpeedGuiFloating::customContextMenuRequestedCallback(const QPoint&)
{
    if (!mainWindow)
        return;
    // Parented to this window and gone when it closes, with the submenus the host adds.
    QMenu menu(this);
    mainWindow->setupQuickMenu(menu, true);
    menu.exec(QCursor::pos());
}

void ApSpeedGuiFloating::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
    emit changed(event->mimeData());
}

void ApSpeedGuiFloating::dragMoveEvent(QDragMoveEvent* event) { event->acceptProposedAction(); }

void ApSpeedGuiFloating::dragLeaveEvent(QDragLeaveEvent* event) { event->accept(); }

void ApSpeedGuiFloating::dropEvent(QDropEvent* event)
{
    if (!mainWindow)
        return;
    mainWindow->handleDropEvent(event);
}
