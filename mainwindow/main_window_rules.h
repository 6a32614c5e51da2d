#pragma once
// The plain rules the main window applies while it is built, kept out of the window so that
// they can be checked on their own.
#include <QHash>
#include <QList>
#include <QLocale>
#include <QRect>
#include <QString>
#include <QStringList>

namespace ApMainWindowRules {

// The window's start geometry on a screen: the stored size (a stored height of 0 means none:
// then 80 % of the screen, at least 550 high), centred on the screen. The stored position is
// not used.
QRect initialWindowGeometry(const QRect& screen, const QRect& stored);

// The main splitter's sizes from their stored texts; empty when nothing usable is stored and
// the built-in sizes stay.
QList<int> restoredSplitterSizes(const QStringList& stored);

// The language to load: the stored name, or for "null" the system language's row of the
// table, else "english".
QString resolveLanguage(const QString& stored, QLocale::Language systemLanguage,
                        const QHash<QLocale::Language, QString>& languageTable);

// The floating window's first place when none is stored: `preferred` (the stored default),
// unless it would cover the tool bar's speed graph (`graph`, in screen coordinates); then
// beside the graph on its right where the screen leaves room, else just below it.
QPoint firstFloatingWindowPosition(const QRect& preferred, const QRect& graph, const QRect& screen);

} // namespace ApMainWindowRules
