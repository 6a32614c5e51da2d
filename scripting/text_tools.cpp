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
    if (percent < 0)
        return url;
    // One pass from left to right. Each escape ("%" and up to two characters) becomes the
    // character of its code in place; a "%" that a decoding produces (from "%25") starts
    // the next escape with the characters behind it. For escapes of hexadecimal digits this
    // gives what replacing each escape everywhere, first "%" first, gives, in linear time.
    QString out;
    out.reserve(url.size());
    out.append(url.constData(), percent);
    const int n = url.size();
    int i = percent;
    while (i < n) {
        if (url.at(i) != QLatin1Char('%')) {
            out.append(url.at(i++));
            continue;
        }
        const int length = qMin(3, n - i);
        bool ok = false;
        int code = url.mid(i + 1, length - 1).toInt(&ok, 16);
        if (!ok)
            code = 0;
        i += length - 1;
        url[i] = QChar(ushort(code));
        if (url.at(i) != QLatin1Char('%'))
            out.append(url.at(i++));
    }
    return out;
}
