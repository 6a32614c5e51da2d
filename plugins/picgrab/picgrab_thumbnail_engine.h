#pragma once
#include <QIconEngine>
#include <QPixmap>

// A thumbnail that keeps its picture once, at its own size, and scales it whenever it is
// drawn: to the largest size that fits the asked box with its aspect kept, small pictures
// enlarged too.
class ApThumbnailEngine : public QIconEngine
{
public:
    explicit ApThumbnailEngine(const QPixmap& picture);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    QPixmap m_picture;
};
