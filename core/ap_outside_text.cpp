#include "core/ap_outside_text.h"

namespace ApOutsideText {

namespace {

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\v') || c == QLatin1Char('\f')
           || c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x85);
}

} // namespace

bool isHidden(QChar c)
{
    const ushort u = c.unicode();
    // C0, DEL and C1 (the escape character and the one-character CSI among them).
    if (c.category() == QChar::Other_Control)
        return true;
    // The Arabic letter mark and the left-to-right and right-to-left marks.
    if (u == 0x061c || u == 0x200e || u == 0x200f)
        return true;
    // Embeddings, overrides and their end (LRE, RLE, PDF, LRO, RLO).
    if (u >= 0x202a && u <= 0x202e)
        return true;
    // Isolates and their end (LRI, RLI, FSI, PDI), and the old shaping and swapping controls.
    if (u >= 0x2066 && u <= 0x206f)
        return true;
    return u == 0x2028 || u == 0x2029;
}

QString cleaned(const QString& text, Lines lines)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool lineBreak = isLineBreak(c);
        // A CR LF pair is one line break.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            continue;
        if (lines == Lines::Kept) {
            if (lineBreak)
                out += QLatin1Char('\n');
            else if (c == QLatin1Char('\t') || !isHidden(c))
                out += c;
        } else if (lineBreak || c == QLatin1Char('\t')) {
            out += QLatin1Char(' ');
        } else if (!isHidden(c)) {
            out += c;
        }
    }
    return lines == Lines::Joined ? out.simplified() : out;
}

} // namespace ApOutsideText
