#pragma once
// Strip chart of the total download and upload rates, newest sample at the right edge.
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace ApGlobals {
namespace Vrl {
struct GlobalParams;
}
} // namespace ApGlobals

class ApSpeedGui : public QWidget
{
    Q_OBJECT
public:
    // The flags are not applied: the graph always lives inside another window.
    explicit ApSpeedGui(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ApSpeedGui() override;

    void setParams(ApGlobals::Vrl::GlobalParams* params, qint64 maxSpeed, int height, int step);
    // Takes effect with the next sample or resize.
    void setMaxSpeed(qint64 maxSpeed);
    void setSpeed(qint64 bytesPerSecond);   // download sample
    void setSpeed_2(qint64 bytesPerSecond); // upload sample
    void refreshSpeed();
    // The three drawing steps of refreshSpeed: background and middle line, then the curves.
    void drawGrid(QPainter* painter);
    void drawCurves(QPainter* painter);   // download
    void drawCurves_2(QPainter* painter); // upload

    // Read-only views for the window that places the graph and for tests.
    qint64 maxSpeedValue() const { return maxSpeed; }
    int stepValue() const { return step; }
    int graphHeightValue() const { return graphHeight; }
    const QList<qint64>& downloadSamples() const { return downloadSpeeds; }
    const QList<qint64>& uploadSamples() const { return uploadSpeeds; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    qint64 maxSpeed = 5242880;
    int step = 4;
    QList<qint64> downloadSpeeds;
    QList<qint64> uploadSpeeds;
    ApGlobals::Vrl::GlobalParams* params = nullptr;
    QString lastToolTip;
    int graphWidth = 0;
    int graphHeight = 40;
    QPixmap graphPixmap;
};
