#pragma once
#include <QString>

// Text helpers shared by the script tools and the rest of the video library.

// The characters from start up to but excluding end; "" when start is not below end
// (a negative end included); a negative start counts as 0.
QString copy(QString text, int start, int end);
// The text between the first start marker and the next end marker, "" when one is missing.
QString copyBetween(QString text, QString startMarker, QString endMarker);
// Decodes each percent escape to the 16-bit character of its code, unless a query ("?")
// comes before the first escape.
QString cleanURL(QString url);
