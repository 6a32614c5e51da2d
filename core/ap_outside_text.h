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

// A character (a code point) cleaned() takes out (line breaks and tabs aside).
bool isHidden(uint c);

} // namespace ApOutsideText
