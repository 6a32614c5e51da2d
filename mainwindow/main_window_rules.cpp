/*
 * Turns stored settings and screen rectangles into the window's start values. Each function works
 * from its arguments alone, so they can be called in any order.
 */
#include "mainwindow/main_window_rules.h"

namespace ApMainWindowRules {

QRect initialWindowGeometry(const QRect& screen, const QRect& stored)
{
    const int screenWidth = screen.width();
    const int screenHeight = screen.height();
    int width = stored.width();
    int height = stored.height();
    // Height alone decides: with 0 the stored width is dropped too. A 1000x600 screen gives
    // 800x480, raised to 800x550 and placed 100 from the left and 25 from the top.
    if (stored.height() == 0) {
        width = int(0.8 * screenWidth);
        height = int(0.8 * screenHeight);
        if (height < 550)
            height = 550;
    }
    // Centred on the screen itself, wherever the desktop places it.
    return QRect(screen.x() + (screenWidth - width) / 2, screen.y() + (screenHeight - height) / 2, width, height);
}

QList<int> restoredSplitterSizes(const QStringList& stored)
{
    if (stored.size() < 2 || stored.at(0).isEmpty())
        return {};
    bool firstOk = false;
    bool secondOk = false;
    const int first = stored.at(0).toInt(&firstOk);
    const int second = stored.at(1).toInt(&secondOk);
    // toInt() yields 0 for unreadable text, so the flags tell that from a stored 0, which is
    // accepted.
    if (!firstOk || !secondOk || first < 0 || second < 0)
        return {};
    return {first, second};
}

QString resolveLanguage(const QString& stored, QLocale::Language systemLanguage,
                        const QHash<QLocale::Language, QString>& languageTable)
{
    if (stored != QLatin1String("null"))
        return stored;
    return languageTable.value(systemLanguage, languageTable.value(QLocale::English, QStringLiteral("english")));
}

QPoint firstFloatingWindowPosition(const QRect& preferred, const QRect& graph, const QRect& screen)
{
    if (!graph.isValid() || !preferred.intersects(graph))
        return preferred.topLeft();
    constexpr int gap = 8;
    // QRect::right() is the last column inside, hence the + 1: a graph at x 100, 50 wide, ends at
    // 149 and gives 158.
    const int besideX = graph.right() + 1 + gap;
    if (besideX + preferred.width() - 1 <= screen.right())
        return QPoint(besideX, preferred.y());
    return QPoint(preferred.x(), graph.bottom() + 1 + gap);
}

} // namespace ApMainWindowRules
