/*
 * Keeps a download and an upload sample list and draws both into an off-screen pixmap, which
 * paintEvent merely copies to the widget. A new sample passes through addSample, which trims its
 * list and calls refreshSpeed unless the drawing would stay the same. refreshSpeed rebuilds the
 * whole pixmap, over a given picture or over the grid, with the upload curve on top. The lists are
 * trimmed and drawn by the shared graphWidth, which therefore has to follow the widget's width.
 */
#include "widgets/ap_speed_gui.h"

#include "widgets/ap_speed_curves.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <utility>

ApSpeedGui::ApSpeedGui(QWidget* parent, Qt::WindowFlags) : QWidget(parent)
{
    graphWidth = geometry().width();
    setFixedHeight(graphHeight);
    setBackgroundRole(QPalette::Shadow);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowTitle(QStringLiteral("vorla"));
    // Without tracking, move events come only while a button is held, and the tool tip depends on
    // them.
    setAttribute(Qt::WA_MouseTracking);
}

ApSpeedGui::~ApSpeedGui() = default;

void ApSpeedGui::setParams(ToolTipSource source, qint64 fullScale, int height, int sampleStep)
{
    toolTipSource = std::move(source);
    maxSpeed = fullScale;
    graphHeight = height;
    step = ApSpeedCurves::effectiveStep(sampleStep);
    // Comes after graphHeight and step are stored, because the resize it causes redraws with them.
    setFixedHeight(height);
}

void ApSpeedGui::setMaxSpeed(qint64 fullScale) { maxSpeed = fullScale; }

void ApSpeedGui::setSpeed(qint64 bytesPerSecond)
{
    addSample(downloadSpeeds, bytesPerSecond);
}

void ApSpeedGui::setSpeed_2(qint64 bytesPerSecond)
{
    addSample(uploadSpeeds, bytesPerSecond);
}

void ApSpeedGui::addSample(QList<qint64>& samples, qint64 bytesPerSecond)
{
    // A curve of none but zero samples lies below the graph: while nothing moves, the picture
    // stays as it is and is not drawn again.
    const bool unseenBefore = ApSpeedCurves::allZero(samples);
    ApSpeedCurves::addSample(samples, bytesPerSecond, graphWidth, step);
    // The check uses the list as it was before the append, so the zero that pushes out the last
    // non-zero sample still redraws and removes the old curve.
    if (unseenBefore && bytesPerSecond == 0 && !graphPixmap.isNull() && graphPixmap.size() == size())
        return;
    refreshSpeed();
}

void ApSpeedGui::drawOverPicture(const QPixmap& background)
{
    overPicture = true;
    picture = background;
}

void ApSpeedGui::refreshSpeed()
{
    if (overPicture) {
        // Starts from the stored picture each time; painting detaches this copy, so earlier curves
        // do not pile up in picture.
        graphPixmap = picture;
        if (!graphPixmap.isNull()) {
            // The picture is the background: no fill and no middle line.
            QPainter painter(&graphPixmap);
            painter.setPen(palette().color(foregroundRole()));
            painter.setFont(font());
            drawCurves(&painter);
            drawCurves_2(&painter);
        }
        update();
        return;
    }
    const QSize size = geometry().size();
    graphPixmap = QPixmap(size);
    // A pixmap without width or height is null, and a QPainter cannot begin on it.
    if (size.isEmpty()) {
        update();
        return;
    }
    graphPixmap.fill(palette().color(backgroundRole()));
    QPainter painter(&graphPixmap);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    drawGrid(&painter);
    drawCurves(&painter);
    drawCurves_2(&painter);
    update();
}

void ApSpeedGui::drawGrid(QPainter* painter)
{
    // Has to run before the curves: they use the width read here, and the opaque fill below would
    // cover them.
    graphWidth = geometry().width();
    painter->fillRect(QRect(QPoint(0, 0), QPoint(graphWidth - 1, graphHeight - 1)),
                      QColor(0, 51, 0));
    const int middle = graphHeight / 2;
    painter->setPen(QPen(QColor(0, 232, 0), 1));
    painter->drawLine(0, middle, graphWidth, middle);
}

void ApSpeedGui::drawCurves(QPainter* painter)
{
    ApSpeedCurves::drawCurve(*painter, downloadSpeeds, ApSpeedCurves::downloadFill(), graphWidth,
                             graphHeight, step, maxSpeed);
}

void ApSpeedGui::drawCurves_2(QPainter* painter)
{
    ApSpeedCurves::drawCurve(*painter, uploadSpeeds, ApSpeedCurves::uploadFill(), graphWidth,
                             graphHeight, step, maxSpeed);
}

void ApSpeedGui::showToolTip(const QPoint& globalPos)
{
    // Calling an empty std::function throws, so an unset source counts as an empty summary and the
    // last text is shown.
    const QString current = toolTipSource ? toolTipSource() : QString();
    QToolTip::showText(globalPos, ApSpeedCurves::toolTipText(current, lastToolTip));
}

void ApSpeedGui::mouseMoveEvent(QMouseEvent* event)
{
    showToolTip(event->globalPos());
}

void ApSpeedGui::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, graphPixmap);
}

void ApSpeedGui::resizeEvent(QResizeEvent* event)
{
    // Over a picture drawGrid does not run, so the width is updated here for both modes.
    graphWidth = event->size().width();
    refreshSpeed();
}
