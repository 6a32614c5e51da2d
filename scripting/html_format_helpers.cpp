/*
 * Converts text to and from HTML character references and formats numbers, sizes and times for
 * display. Both directions rest on one table whose rows pair a numeric with a named reference:
 * charToHtml builds the numeric form and asks htmlCharToHtmlCode for a name, while htmlToChar
 * turns a name into the numeric form before it parses the code. strToHtml and htmlToStr apply
 * these to whole texts.
 */
#include "scripting/html_format_helpers.h"

#include "core/ap_video_constants.h"
#include "scripting/text_tools.h"
#include "scripting/version_compare.h"

#include <QLocale>

namespace {

// Rows 0 to 3 belong to the codes 34, 38, 60 and 62, rows 4 to 99 to the codes 160 to 255.
// htmlCharToHtmlCode computes row numbers from this layout, so the table's order must not change.
const int tableRows = 100;

QString numericPart(int row)
{
    return getToken(HTML_Char_Conversion_Table[row], QStringLiteral("="), 0);
}

QString namedPart(int row)
{
    return getToken(HTML_Char_Conversion_Table[row], QStringLiteral("="), 1);
}

// Of the printable ASCII characters this leaves out just the double quote, "&", "<" and ">";
// control characters and everything above "~" are left out too.
bool staysAsItIs(ushort c)
{
    return c == ' ' || c == '!' || c == '=' || (c >= '#' && c <= '%') || (c >= '\'' && c <= ';')
           || (c >= '?' && c <= '~');
}

} // namespace

QString htmlCodeToHtmlChar(QString name)
{
    for (int row = 0; row < tableRows; ++row) {
        if (namedPart(row) == name)
            return numericPart(row);
    }
    return QString();
}

QChar htmlToChar(QString reference)
{
    QString numeric = htmlCodeToHtmlChar(reference);
    // A numeric reference is not found among the names, so it is parsed directly.
    if (numeric.isEmpty())
        numeric = reference;
    bool ok = false;
    const int code = copyBetween(numeric, QStringLiteral("#"), QStringLiteral(";")).toInt(&ok, 10);
    return ok ? QChar(ushort(code & 0xFFFF)) : QChar(QLatin1Char(' '));
}

QString htmlCharToHtmlCode(QString reference)
{
    bool ok = false;
    const int code = copyBetween(reference, QStringLiteral("#"), QStringLiteral(";")).toInt(&ok, 10);
    if (!ok)
        return QString();
    switch (code) {
    case 34:
        return namedPart(0);
    case 38:
        return namedPart(1);
    case 60:
        return namedPart(2);
    case 62:
        return namedPart(3);
    default:
        break;
    }
    // The offset maps code 160 to row 4 and 255 to row 99; "&#233;" reads row 77.
    if (code >= 160 && code <= 255)
        return namedPart(code - 156);
    return QString();
}

QString charToHtml(QChar character, bool useEntityNames)
{
    const ushort c = character.unicode();
    if (c == 0)
        return QString();
    if (staysAsItIs(c))
        return QString(character);
    const QString numeric = QStringLiteral("&#%1;").arg(c);
    if (useEntityNames) {
        const QString named = htmlCharToHtmlCode(numeric);
        if (!named.isEmpty())
            return named;
    }
    return numeric;
}

QString strToHtml(QString text, bool useEntityNames)
{
    // Texts often carry UTF-8 bytes as Latin-1 characters: read them back as UTF-8,
    // up to the first zero byte.
    const QByteArray bytes = text.toLatin1();
    // The bytes C3 A9, held as two Latin-1 characters, become one "é" here and then a single
    // reference.
    const QString decoded = QString::fromUtf8(bytes.constData());
    QString result;
    for (const QChar c : decoded)
        result += charToHtml(c, useEntityNames);
    return result;
}

QString htmlToStr(QString text)
{
    QString result;
    QString rest = text;
    // Each round copies the text before "&", converts one reference and cuts both off rest.
    // "a&#60;b" yields "a", then "<", and the next round appends "b". An "&" with no ";" after it
    // ends the loop with the remainder copied unchanged.
    for (;;) {
        const int amp = rest.indexOf(QLatin1Char('&'));
        if (amp < 0) {
            result += rest;
            break;
        }
        result += rest.left(amp);
        rest.remove(0, amp);
        const int semicolon = rest.indexOf(QLatin1Char(';'));
        if (semicolon < 0) {
            result += rest;
            break;
        }
        result += htmlToChar(rest.left(semicolon + 1));
        rest.remove(0, semicolon + 1);
    }
    return result;
}

QString multiLineToSingleLine(QString text)
{
    const QString trimmed = text.trimmed();
    QString result;
    result.reserve(trimmed.size());
    bool previousSpace = false;
    for (const QChar c : trimmed) {
        const bool space = c.isSpace();
        if (!space || !previousSpace)
            result += c;
        previousSpace = space;
    }
    return result;
}

float calculePercent(float part, float whole)
{
    if (whole == 0.0f)
        return 0.0f;
    return part / whole * 100.0f;
}

QString floatToStr(float value, int decimals)
{
    return QLocale().toString(double(value), 'f', decimals);
}

QString intToMinLength(int value, int length)
{
    if (value < 0) {
        // Widened first, because negating the smallest int would overflow. The sign uses one place
        // of the length: -5 with length 3 gives "-05".
        const QString digits = QString::number(-qint64(value));
        return QLatin1Char('-') + digits.rightJustified(length - 1, QLatin1Char('0'));
    }
    return QString::number(value).rightJustified(length, QLatin1Char('0'));
}

QString fileSizeToString(int size)
{
    static const char* const units[] = {" bytes", " KB", " MB", " GB"};
    float value = float(size);
    // 1536 exceeds 1024, is scaled to 1.5 and returns as "1.50 KB". An int ends at about 2 GB, so
    // no larger unit is needed.
    for (int unit = 0; unit < 3; ++unit) {
        // "At most": 1024 bytes stay in bytes.
        if (value <= 1024.0f)
            return floatToStr(value, 2) + QLatin1String(units[unit]);
        value *= 1.0f / 1024.0f;
    }
    return floatToStr(value, 2) + QLatin1String(units[3]);
}

QString secondsToHMS(int seconds, bool compact, bool keepNegative)
{
    if (!keepNegative && seconds < 0)
        seconds = 0;
    const int h = seconds / 3600;
    // For 3725 seconds: 3725 / 60 is 62 whole minutes, and 62 % 60 leaves 2 beside the 1 hour.
    const int m = (seconds / 60) % 60;
    const int s = seconds % 60;
    if (!compact)
        return QStringLiteral("%1h %2m %3s").arg(h).arg(m).arg(s);
    // Zero parts vanish in the compact form: 3600 gives "1h", and 0 gives an empty string.
    QString result;
    if (h != 0)
        result += QStringLiteral("%1h").arg(h);
    if (m != 0)
        result += QStringLiteral("%1m").arg(m);
    if (s != 0)
        result += QStringLiteral("%1s").arg(s);
    return result;
}

QString secondsToHMS_formatted(int seconds, QString separator, bool hideZeroHours, bool hideZeroMinutes,
                               bool keepNegative)
{
    if (!keepNegative && seconds < 0)
        seconds = 0;
    const int h = seconds / 3600;
    const int m = (seconds / 60) % 60;
    const int s = seconds % 60;
    QString result;
    const bool showHours = !(hideZeroHours && h == 0);
    if (showHours)
        result += QString::number(h) + separator;
    // Zero minutes are hidden only when the hours are hidden too; otherwise 1:00:05 would shrink
    // to "1:05" and read as minutes and seconds.
    if (!(hideZeroMinutes && m == 0 && !showHours))
        result += intToMinLength(m, 2) + separator;
    result += intToMinLength(s, 2);
    return result;
}
