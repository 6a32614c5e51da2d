#pragma once
// Text that comes from outside the program (a site script's error or printed output), made
// safe to show in a window or to write to a terminal: control characters, which could move a
// terminal's cursor, recolour or rewrite its lines, the bidirectional formatting characters,
// which could make a name read in another order ("gnp.exe" shown as "exe.png"), and the
// characters that show nothing or a blank without being one (zero-width and format characters,
// tags, the braille blank, the Hangul fillers), which could hide words or push them onto lines
// of their own, are taken out; runs of combining marks are cut to a few per character, so that
// they cannot smear over the lines around them. What is left reads as the characters it holds,
// in their order.
#include <QString>

namespace ApOutsideText {

enum class Lines {
    Joined, // one line: every line break and tab becomes a blank, runs of blanks become one
    Kept    // line breaks and tabs stay (output copied to a log)
};

// The most combining marks kept in a row after one character.
constexpr int maxMarksInARow = 3;

QString cleaned(const QString& text, Lines lines = Lines::Joined);

// What cleaned() gives, cut to at most maxChars characters: when it is longer, its first
// maxChars - 1 characters (never half a pair) and an ellipsis. Only the start of the text is
// read, lookFactor times what is kept: a text of megabytes costs what a short one does, and
// gives the same line unless nearly all of that start is taken out (what is left of that start
// is then shown, with the ellipsis).
constexpr int lookFactor = 64;
QString cleanedShort(const QString& text, int maxChars, Lines lines = Lines::Joined);

// The text's first maxChars UTF-16 units at most, one fewer where the last would be half a
// pair.
QString leading(const QString& text, int maxChars);

// A character (a code point) cleaned() takes out (line breaks and tabs aside).
bool isHidden(uint c);

} // namespace ApOutsideText
