#pragma once
// The HTTP/FTP page's checks and name rules, as plain functions of their inputs.

#include <QString>
#include <QStringList>

namespace ApHttpFtpTaskRules {

// Longer than 7 characters and starting with "http://", "https://" or "ftp://" in any case.
bool isAcceptedUrl(const QString& url);
// A mirror line: longer than 8 characters with one of the same three schemes.
bool isAcceptedMirror(const QString& line);
// The mirror box's lines: split at line breaks, empty lines dropped, each trimmed. False at the
// first line that is not an accepted mirror.
bool parseMirrors(const QString& text, QStringList* mirrors);

// Replaces each of \ / : * ? " < > | by "_".
QString replaceForbiddenCharacters(const QString& name);
// The file name of a Content-Disposition value, or a null string when it names none: the text
// after the first "filename=", without one pair of surrounding quotes, up to the first ";"
// outside them.
QString contentDispositionFileName(const QString& value);
// The part of the URL's decoded path after its last "/".
QString lastPathSegment(const QString& url);
// A name from outside made into the one file name the task may use: forbidden characters
// replaced, then kept to one path component; `fallback` when nothing usable is left.
QString fileNameFromOutside(const QString& name, const QString& fallback);

// The URL with the login put in through QUrl, so no character of the login can end the user
// name or password early and move the URL to another host. Empty fields change nothing.
QString urlWithLogin(const QString& url, const QString& userName, const QString& password);
// The URL as shown to the user and sent as "Referer": without its user information.
QString withoutUserInfo(const QString& url);

} // namespace ApHttpFtpTaskRules
