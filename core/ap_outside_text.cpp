#include "core/ap_outside_text.h"

#include <climits>

namespace ApOutsideText {

namespace {

bool isLineBreak(uint c)
{
    return c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0x2028 || c == 0x2029 || c == 0x85;
}

bool isMark(uint c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
           || category == QChar::Mark_Enclosing;
}

// Letters and symbols that draw nothing, or a blank, without being spaces (which the joined
// form takes as blanks).
bool looksBlank(uint c)
{
    switch (c) {
    case 0x115f: // Hangul choseong filler
    case 0x1160: // Hangul jungseong filler
    case 0x17b4: // Khmer inherent vowels
    case 0x17b5:
    case 0x2800: // braille pattern blank
    case 0x3164: // Hangul filler
    case 0xffa0: // halfwidth Hangul filler
        return true;
    default:
        break;
    }
    // Variation selectors choose a glyph's look and draw nothing of their own.
    return (c >= 0x180b && c <= 0x180f) || (c >= 0xfe00 && c <= 0xfe0f) || (c >= 0xe0100 && c <= 0xe01ef);
}

} // namespace

bool isHidden(uint c)
{
    const QChar::Category category = QChar::category(c);
    // C0, DEL and C1 (the escape character and the one-character CSI among them).
    if (category == QChar::Other_Control)
        return true;
    // Format characters: the zero-width ones and the joiners, the word joiner and the invisible
    // operators, the byte-order mark, the soft hyphen, the marks, embeddings, overrides and
    // isolates of bidirectional text, and the tags.
    if (category == QChar::Other_Format)
        return true;
    // The whole tag block and the bidirectional and invisible-operator range, unassigned code
    // points included: a newer font may give them a meaning.
    if ((c >= 0xe0000 && c <= 0xe007f) || (c >= 0x2060 && c <= 0x206f) || (c >= 0x200b && c <= 0x200f)
        || (c >= 0x202a && c <= 0x202e) || c == 0x061c || c == 0x180e || c == 0xfeff)
        return true;
    // A surrogate outside a pair is no character at all.
    if (category == QChar::Other_Surrogate)
        return true;
    return looksBlank(c) || c == 0x2028 || c == 0x2029;
}

QString cleaned(const QString& text, Lines lines)
{
    QString out;
    out.reserve(text.size());
    int marks = 0; // combining marks kept since the last other character
    for (int i = 0; i < text.size(); ++i) {
        uint c = text.at(i).unicode();
        int units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            units = 2;
        }
        const int at = i;
        i += units - 1;
        // A CR LF pair is one line break.
        if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            continue;
        if (isLineBreak(c) || c == '\t') {
            marks = 0;
            if (lines == Lines::Joined)
                out += QLatin1Char(' ');
            else
                out += c == '\t' ? QLatin1Char('\t') : QLatin1Char('\n');
            continue;
        }
        if (isHidden(c))
            continue;
        // What is taken out joins the marks on both sides into one run.
        if (isMark(c)) {
            if (marks >= maxMarksInARow)
                continue;
            ++marks;
        } else {
            marks = 0;
        }
        out.append(text.constData() + at, units);
    }
    return lines == Lines::Joined ? out.simplified() : out;
}

QString leading(const QString& text, int maxChars)
{
    if (text.size() <= maxChars)
        return text;
    if (maxChars <= 0)
        return QString();
    return text.left(text.at(maxChars - 1).isHighSurrogate() ? maxChars - 1 : maxChars);
}

QString cleanedShort(const QString& text, int maxChars, Lines lines)
{
    // Cleaning goes through the text in order and the blanks it joins keep their place: the
    // start of the cleaned text is the cleaned start of the text.
    if (maxChars <= 0)
        return QString();
    const int looked = maxChars > INT_MAX / lookFactor ? INT_MAX : maxChars * lookFactor;
    const bool cut = text.size() > looked;
    QString line = cleaned(cut ? leading(text, looked) : text, lines);
    if (line.size() <= maxChars && !cut)
        return line;
    line = leading(line, maxChars - 1);
    return line + QChar(0x2026);
}

} // namespace ApOutsideText
