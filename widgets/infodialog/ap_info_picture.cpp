#include "widgets/infodialog/ap_info_picture.h"

#include <QBitmap>
#include <QImageReader>
#include <QLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSplashScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace ApInfoPicture {

QSize pictureSize()
{
    return QImageReader(QStringLiteral(":/icons/infodlg.png")).size();
}

QPixmap picture(int height)
{
    const QPixmap base(QStringLiteral(":/icons/infodlg.png"));
    QPixmap result = base;
    if (!base.isNull() && height > base.height()) {
        // The middle row is stretched: the top strip with the mark and the bottom edge keep
        // their look, and the outline keeps its corners.
        const int middle = base.height() / 2;
        const int extra = height - base.height();
        result = QPixmap(base.width(), height);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        painter.drawPixmap(0, 0, base, 0, 0, base.width(), middle);
        painter.drawPixmap(QRect(0, middle, base.width(), extra + 1), base, QRect(0, middle, base.width(), 1));
        painter.drawPixmap(0, middle + extra, base, 0, middle, base.width(), base.height() - middle);
    }
    result.setMask(result.createHeuristicMask(true));
    return result;
}

int textHeight(const QPlainTextEdit* panel, int viewportWidth, int maxLines)
{
    const QTextDocument* document = panel->document();
    const qreal margin = document->documentMargin();
    // Laid out as narrow as with a scroll bar: a text that only just fits the full width
    // then still fits when the panel shows it.
    const int scrollBar = panel->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, panel);
    const qreal lineWidth = qMax<qreal>(1, viewportWidth - scrollBar - 2 * margin);
    qreal height = 0;
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid() && lines < maxLines; block = block.next()) {
        QTextLayout layout(block.text(), document->defaultFont());
        layout.setTextOption(document->defaultTextOption());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid() && lines < maxLines;
             line = layout.createLine()) {
            line.setLineWidth(lineWidth);
            height += line.height() + qMax<qreal>(0, line.leading());
            ++lines;
        }
        layout.endLayout();
    }
    // The panel scrolls once its last line comes closer than the margin plus one pixel to
    // the bottom; a margin on both sides keeps well clear of that.
    return int(std::ceil(height + 2 * margin)) + 2;
}

void fitToText(QSplashScreen* window, QPlainTextEdit* panel)
{
    const QPixmap base = picture(0);
    // Lays the window out at that height and tells how many pixels the panel lacks.
    const auto lacking = [window, panel](const QSize& size) {
        // A widget of the panel's row that changed its size (a field shown under the panel)
        // has only asked for a new layout so far: the row's layouts and the row's own size
        // hint are brought up to date now, so that the window's layout sees them.
        if (QWidget* row = panel->parentWidget(); row && row->layout()) {
            row->layout()->activate();
            row->updateGeometry();
        }
        window->resize(size);
        if (window->layout())
            window->layout()->setGeometry(QRect(QPoint(0, 0), size));
        // A hidden window's inner layouts wait for a resize event: lay out the panel's row now.
        if (QWidget* row = panel->parentWidget(); row && row->layout())
            row->layout()->setGeometry(row->rect());
        const QRect room = panel->contentsRect();
        return qMax(0, textHeight(panel, room.width()) - room.height());
    };
    // Measured from the picture's own size: the panel's width never changes, only its height.
    // A layout squeezed below its widgets' least sizes does not give the panel all of what the
    // window grows by, so the window starts at least as tall as they are, and a further look
    // takes what is still lacking.
    int height = base.height();
    if (lacking(QSize(base.width(), height)) > 0 && window->layout())
        height = qMax(height, window->layout()->totalMinimumSize().height());
    for (int round = 0; round < 4; ++round) {
        const int extra = lacking(QSize(base.width(), height));
        if (extra == 0)
            break;
        height += extra;
    }
    const QPixmap shaped = height > base.height() ? picture(height) : base;
    // A window on the screen stays where it is; a new one opens centred.
    const bool shown = window->isVisible();
    const QPoint at = window->pos();
    window->setPixmap(shaped);
    if (shown)
        window->move(at);
    window->setMask(shaped.mask());
    if (window->layout())
        window->layout()->setGeometry(QRect(QPoint(0, 0), shaped.size()));
}

} // namespace ApInfoPicture
