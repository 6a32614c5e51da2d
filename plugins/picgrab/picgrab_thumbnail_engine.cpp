/*
 * Draws list icons from one stored pixmap that is shrunk once, at construction. Both drawing paths
 * get their target from actualSize(), so they agree on the proportions.
 */
#include "plugins/picgrab/picgrab_thumbnail_engine.h"

#include <QPainter>

ApThumbnailEngine::ApThumbnailEngine(const QPixmap& picture, int maxEdge)
    : m_picture(picture.width() > maxEdge || picture.height() > maxEdge
                    ? picture.scaled(maxEdge, maxEdge, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                    : picture)
{
}

qint64 ApThumbnailEngine::keptBytes() const
{
    // The depth in bits is rounded up to whole bytes: 512 by 384 at 32 bits counts 786432.
    return qint64(m_picture.width()) * m_picture.height() * ((m_picture.depth() + 7) / 8);
}

QSize ApThumbnailEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    if (m_picture.isNull() || size.isEmpty())
        return QSize();
    // A 512 by 256 picture asked for 100 by 100 gives 100 by 50.
    return m_picture.size().scaled(size, Qt::KeepAspectRatio);
}

QPixmap ApThumbnailEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    const QSize target = actualSize(size, mode, state);
    if (target.isEmpty())
        return QPixmap();
    return m_picture.scaled(target, Qt::KeepAspectRatio, Qt::FastTransformation);
}

void ApThumbnailEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const QSize target = actualSize(rect.size(), mode, state);
    if (target.isEmpty())
        return;
    // Centres the picture: 100 by 50 in a 100 by 100 cell starts 25 pixels down.
    const QRect box(rect.x() + (rect.width() - target.width()) / 2, rect.y() + (rect.height() - target.height()) / 2,
                    target.width(), target.height());
    painter->drawPixmap(box, m_picture);
}

QIconEngine* ApThumbnailEngine::clone() const
{
    return new ApThumbnailEngine(m_picture);
}
