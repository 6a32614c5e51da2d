#pragma once
#include <QChar>
#include <QString>

// HTML character references and display formats of the video library. Free functions
// that read only the constant entity table; safe on any thread.

// "&eacute;" -> "&#233;", "" for a name the table lacks (names are case-sensitive).
QString htmlCodeToHtmlChar(QString name);
// One named or decimal reference to its character; anything else gives a blank.
QChar htmlToChar(QString reference);
// "&#233;" -> "&eacute;", "" for a code without a name in the table.
QString htmlCharToHtmlCode(QString reference);
// The character itself when it is safe in HTML text, else its (named) reference.
QString charToHtml(QChar character, bool useEntityNames);
QString strToHtml(QString text, bool useEntityNames);
// Replaces each reference (from "&" to the next ";") by its character.
QString htmlToStr(QString text);
// Trims the text and reduces each inner run of white space to its first character.
QString multiLineToSingleLine(QString text);

float calculePercent(float part, float whole);
// Fixed notation in the default locale, with its digit grouping.
QString floatToStr(float value, int decimals);
// Zeros in front up to length; a negative value keeps its sign first ("-05").
QString intToMinLength(int value, int length);
// "500.00 bytes", "1.50 KB", ... up to GB.
QString fileSizeToString(int size);
// "1h 2m 5s", or "1h2m5s" when compact.
QString secondsToHMS(int seconds, bool compact = false, bool keepNegative = false);
// "1:02:05", with zero hours or minutes optionally left out.
QString secondsToHMS_formatted(int seconds, QString separator = QStringLiteral(":"), bool hideZeroHours = false,
                               bool hideZeroMinutes = false, bool keepNegative = false);
