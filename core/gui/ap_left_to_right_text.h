#pragma once
// Texts that read left to right inside a right-to-left sentence: figures set into a translated
// sentence, and names (a path, a file's name) that would otherwise lose the order of their
// first or last characters there. Needs only the GUI module, not the widgets: code without
// widgets (the site scripts' texts) uses it too.
#include <QGuiApplication>
#include <QString>

namespace ApLeftToRight {

inline const QChar LeftToRightIsolate(0x2066);
inline const QChar PopDirectionalIsolate(0x2069);

// `text` without the isolating marks that run() adds.
inline QString plain(const QString& text)
{
    if (text.size() >= 2 && text.front() == LeftToRightIsolate && text.back() == PopDirectionalIsolate)
        return text.mid(1, text.size() - 2);
    return text;
}

// `text` as one left-to-right run, isolated between LRI and PDI, while the application lays
// out right to left; otherwise `text` itself. For figures and names set into a translated
// sentence: a label that shows a figure alone takes its direction from the figure already.
inline QString run(const QString& text)
{
    const QString bare = plain(text);
    if (bare.isEmpty() || QGuiApplication::layoutDirection() != Qt::RightToLeft)
        return bare;
    return LeftToRightIsolate + bare + PopDirectionalIsolate;
}

} // namespace ApLeftToRight
