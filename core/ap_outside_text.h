#pragma once
// Text that comes from outside the program (a site script's error or printed output), made
// safe to show in a window or to write to a terminal: control characters, which could move a
// terminal's cursor, recolour or rewrite its lines, and the bidirectional formatting
// characters, which could make a name read in another order ("gnp.exe" shown as "exe.png"),
// are taken out. What is left reads as the characters it holds, in their order.
#include <QString>

namespace ApOutsideText {

enum class Lines {
    Joined, // one line: every line break and tab becomes a blank, runs of blanks become one
    Kept    // line breaks and tabs stay (output copied to a log)
};

QString cleaned(const QString& text, Lines lines = Lines::Joined);

// A character cleaned() takes out (line breaks and tabs aside).
bool isHidden(QChar c);

} // namespace ApOutsideText
