#pragma once
// The texts that tell a user why a transfer failed. One place, so the task table, the detail
// pane and the headless driver all say the same thing in the same words.
#include <QString>

namespace ApFailureReason {

// A reply whose status is not a success, e.g. "Server answered 404 Not Found".
QString httpStatus(int code, const QString& phrase);
// A transport failure of the HTTP client (QNetworkReply's error code and its text).
QString httpTransport(int networkError, const QString& detail);
// A transport failure of the FTP client, with the client's own text.
QString ftpTransport(const QString& detail);
// The target file could not be opened or written.
QString fileError(const QString& path, const QString& detail);
// The target file does not hold what was written into it (someone else changed it).
QString fileNotAsWritten(const QString& path, qint64 size, qint64 expected);
QString conflictingLength();
QString changedOnServer();
QString tooManyRedirects();
QString unsupportedRedirect();
QString closedEarly();
QString noConnection();
QString noSize();

} // namespace ApFailureReason
