#include "widgets/ap_speed_gui_floating.h"

#include "widgets/ap_floating_window_host.h"
#include "widgets/ap_speed_curves.h"

#include <QBitmap>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

ApSpeedGuiFloating::ApSpeedGuiFloating(QWidget* parent, Qt::WindowFlags) : QSplashScreen(QPixmap())
{
    if (parent)
        setParent(parent, windowFlags());
    graphWidth = geometry().width();
    setFixedHeight(graphHeight);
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
    maxSpeed = fullScale;
    graphHeight = height;
    step = ApSpeedCurves::effectiveStep(sampleStep);
    setFixedHeight(height);
}

void ApSpeedGuiFloating::setMaxSpeed(qint64 fullScale) { maxSpeed = fullScale; }

void ApSpeedGuiFloating::setSpeed(qint64 bytesPerSecond)
{
    ApSpeedCurves::addSample(downloadSpeeds, bytesPerSecond, graphWidth, step);
    refreshSpeed();
}

void ApSpeedGuiFloating::setSpeed_2(qint64 bytesPerSecond)
{
    ApSpeedCurves::addSample(uploadSpeeds, bytesPerSecond, graphWidth, step);
    refreshSpeed();
}

void ApSpeedGuiFloating::setSplashImage(QPixmap& image)
{
    image.setMask(image.createHeuristicMask(true));
    // Qt turns on a translucent background for a picture with a mask; that stays on.
    setPixmap(image);
    splashImage = image;
    setMask(image.mask());
}

void ApSpeedGuiFloating::refreshSpeed()
{
    graphPixmap = splashImage;
    if (!graphPixmap.isNull()) {
        // The picture is the background: no fill and no middle line.
        QPainter painter(&graphPixmap);
        painter.setPen(palette().color(foregroundRole()));
        painter.setFont(font());
        ApSpeedCurves::drawCurve(painter, downloadSpeeds, ApSpeedCurves::downloadFill(),
                                 graphWidth, graphHeight, step, maxSpeed);
        ApSpeedCurves::drawCurve(painter, uploadSpeeds, ApSpeedCurves::uploadFill(), graphWidth,
                                 graphHeight, step, maxSpeed);
    }
    update();
}

void ApSpeedGuiFloating::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, graphPixmap);
}

void ApSpeedGuiFloating::resizeEvent(QResizeEvent* event)
{
    graphWidth = event->size().width();
    refreshSpeed();
}

void ApSpeedGuiFloating::mouseMoveEvent(QMouseEvent* event)
{
    QToolTip::showText(event->globalPos(), ApSpeedCurves::toolTipText(params, lastToolTip));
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
