#pragma once
#include <QString>

// Version texts such as "1.0.1", "1.0.1b" or "2,1 Beta" and the token helpers they are
// split with. Free functions: they take their texts by value and keep no state.

// 1 when the second version is newer, -1 when the first is newer, 0 when both rank equal.
int compareVersions(QString first, QString second);

// Number of parts of text at separator (case-sensitive, empty parts kept).
int getTokenCount(QString text, QString separator);
// The part at index, or "" when the index is outside the parts.
QString getToken(QString text, QString separator, int index);

// Writes the glued letters "a", "b" and "f" out as " Alpha", " Beta" and " Final".
QString convertEmbededSubVersionToStandardSubVersion(QString version);
// Alpha 1, beta 2, final 3, anything else 4.
int subVersionToInt(QString subVersion);
