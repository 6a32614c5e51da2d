#pragma once
// Small frameless window over the desktop: the rate curves over a picture, dragged with the
// left button, a double click brings up the main window, a right click opens its quick menu,
// and links dropped on it go to the main window.
#include "widgets/ap_window_drag.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QSplashScreen>
#include <QString>

class ApFloatingWindowHost;
class QMimeData;

namespace ApGlobals {
namespace Vrl {
struct GlobalParams;
}
} // namespace ApGlobals

class ApSpeedGuiFloating : public QSplashScreen
{
    Q_OBJECT
public:
    // The flags are not applied: the window always floats on top without a frame.
    explicit ApSpeedGuiFloating(QWidget* parent = nullptr,
                                Qt::WindowFlags flags = Qt::WindowFlags());
    ~ApSpeedGuiFloating() override;

    void setParams(ApFloatingWindowHost* host, qint64 maxSpeed, int height, int step);
    // Takes effect with the next sample or resize.
    void setMaxSpeed(qint64 maxSpeed);
    void setSpeed(qint64 bytesPerSecond);   // download sample
    void setSpeed_2(qint64 bytesPerSecond); // upload sample
    // Masks the picture to its outline (the caller's pixmap changes) and takes its shape.
    void setSplashImage(QPixmap& image);
    void refreshSpeed();

    // Read-only views for tests.
    const QList<qint64>& downloadSamples() const { return downloadSpeeds; }
    const QList<qint64>& uploadSamples() const { return uploadSpeeds; }
    bool isDragging() const { return drag.isHeld(); }

signals:
    void changed(const QMimeData* mimeData);
    void changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void customContextMenuRequestedCallback(const QPoint& pos);

private:
    qint64 maxSpeed = 5242880;
    int step = 4;
    QList<qint64> downloadSpeeds;
    QList<qint64> uploadSpeeds;
    ApFloatingWindowHost* mainWindow = nullptr;
    ApGlobals::Vrl::GlobalParams* params = nullptr;
    QString lastToolTip;
    int graphWidth = 0;
    int graphHeight = 40;
    QPixmap splashImage;
    QPixmap graphPixmap;
    ApWindowDrag drag;
};
