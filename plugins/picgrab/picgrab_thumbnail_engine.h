#pragma once
#include <QIconEngine>
#include <QPixmap>

// A thumbnail that keeps its picture once, scaled down to fit maxEdge by maxEdge, and
// scales it whenever it is drawn: to the largest size that fits the asked box with its
// aspect kept, small pictures enlarged too.
class ApThumbnailEngine : public QIconEngine
{
public:
    // Thumbnails of one harvest keep kMaxEdge until they hold kHarvestBudgetBytes together,
    // kSmallEdge after that.
    static constexpr int kMaxEdge = 512;
    static constexpr int kSmallEdge = 64;
    static constexpr qint64 kHarvestBudgetBytes = 256LL * 1024 * 1024;

    explicit ApThumbnailEngine(const QPixmap& picture, int maxEdge = kMaxEdge);
    QSize keptSize() const { return m_picture.size(); }
    qint64 keptBytes() const;

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    QPixmap m_picture;
};
