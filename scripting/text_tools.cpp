#include "scripting/text_tools.h"

QString copy(QString text, int start, int end)
{
    if (end > text.length())
        end = text.length();
    // QString::mid takes a negative length as "the whole rest".
    if (end < 0 || start >= end)
        return QString();
    if (start < 0)
        start = 0;
    return text.mid(start, end - start);
}

QString copyBetween(QString text, QString startMarker, QString endMarker)
{
    const int start = text.indexOf(startMarker, 0, Qt::CaseSensitive);
    if (start < 0)
        return QString();
    const int from = start + startMarker.length();
    const int end = text.indexOf(endMarker, from, Qt::CaseSensitive);
    if (end < 0)
        return QString();
    return copy(text, from, end);
}

QString cleanURL(QString url)
{
    const int query = url.indexOf(QLatin1Char('?'));
    const int percent = url.indexOf(QLatin1Char('%'));
    // Escapes that belong to a query stay encoded.
    if (query >= 0 && percent >= 0 && query < percent)
        return url;
    int at;
    while ((at = url.indexOf(QLatin1Char('%'))) >= 0) {
        const QString escape = url.mid(at, 3);
        bool ok = false;
        int code = escape.mid(1).toInt(&ok, 16);
        if (!ok)
            code = 0;
        // Each pass removes at least one "%" or shortens the text, so the loop ends.
        url.replace(escape, QString(QChar(ushort(code))), Qt::CaseSensitive);
    }
    return url;
}
