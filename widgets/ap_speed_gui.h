#pragma once
// Strip chart of the total download and upload rates, newest sample at the right edge.
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

class ApSpeedGui : public QWidget
{
    Q_OBJECT
public:
    // The flags are not applied: the graph always lives inside another window.
    explicit ApSpeedGui(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ApSpeedGui() override;

    // Gives the rate summary the tool tip shows; the owner knows where it comes from.
    using ToolTipSource = std::function<QString()>;

    void setParams(ToolTipSource toolTipSource, qint64 maxSpeed, int height, int step);
    // Takes effect with the next sample or resize.
    void setMaxSpeed(qint64 maxSpeed);
    void setSpeed(qint64 bytesPerSecond);   // download sample
    void setSpeed_2(qint64 bytesPerSecond); // upload sample
    // Draws the curves over this picture from now on, without the grid, as the floating window
    // shows them; a null picture draws nothing.
    void drawOverPicture(const QPixmap& picture);
    void refreshSpeed();
    // Shows the rate summary as a tool tip at the pointer's global position.
    void showToolTip(const QPoint& globalPos);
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
    void addSample(QList<qint64>& samples, qint64 bytesPerSecond);

    qint64 maxSpeed = 5242880;
    int step = 4;
    QList<qint64> downloadSpeeds;
    QList<qint64> uploadSpeeds;
    ToolTipSource toolTipSource;
    QString lastToolTip;
    bool overPicture = false;
    QPixmap picture;
    int graphWidth = 0;
    int graphHeight = 40;
    QPixmap graphPixmap;
};
