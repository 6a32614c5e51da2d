#pragma once
// Small frameless window over the desktop: the rate curves over a picture, dragged with the
// left button, a double click brings up the main window, a right click opens its quick menu,
// and links dropped on it go to the main window.
#include "widgets/ap_speed_gui.h"
#include "widgets/ap_window_drag.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QSplashScreen>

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
    const QList<qint64>& downloadSamples() const { return graph.downloadSamples(); }
    const QList<qint64>& uploadSamples() const { return graph.uploadSamples(); }
    bool isDragging() const { return drag.isHeld(); }

signals:
    void changed(const QMimeData* mimeData);
    void changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void customContextMenuRequestedCallback(const QPoint& pos);

private:
    ApFloatingWindowHost* mainWindow = nullptr;
    ApGlobals::Vrl::GlobalParams* params = nullptr;
    // Covers the whole window and draws the curves over the picture; the mouse passes through
    // it to the window.
    ApSpeedGui graph{this};
    ApWindowDrag drag;
};
