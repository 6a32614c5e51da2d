#pragma once
// The texts that tell a user why a transfer failed. One place, so the task table, the detail
// pane and the headless driver all say the same thing in the same words.
#include "engine/net/ap_failure.h"

#include <QString>

namespace ApFailureReason {

// Where a path stands in a reason: its first character and its length (0: no path).
struct PathSpan {
    int start = 0;
    int length = 0;
};

// The most characters of a server's own words (an HTTP status phrase, the text of an FTP
// reply) that a reason keeps.
constexpr int maxServerWords = 200;

// Words that came from outside the program (a status phrase, a header's value, the text of an
// FTP reply, a certificate's names, an address a server redirected to) as a reason shows them:
// one line, without the characters that would steer a terminal or hide words, cut to
// maxServerWords. Made only through that filter: every reason that carries such words takes
// them in this form, so none can carry them raw.
class ServerWords
{
public:
    explicit ServerWords(const QString& raw);
    const QString& text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

private:
    QString m_text;
};

// A reply whose status is not a success, e.g. "Server answered 404 Not Found".
QString httpStatus(int code, const ServerWords& phrase);
// The way to a server, whichever client met it.
QString connectionRefused();
QString hostNotFound();
QString timedOut();
QString serverClosed();
QString noConnection();
// A secure connection that failed, followed by the library's words for the cause (the
// certificate's problem, which may quote the certificate's names).
QString secureConnectionFailed(const ServerWords& cause);
// The way through the proxy set in the program.
QString proxyNotFound();
QString proxyRefused();
QString noProxyConnection();
QString proxyRefusedRequest();
QString proxyAnswered(int code);
// A failure the HTTP library names by its code only.
QString networkError(int code);
// An address that is not http or https, or has no host.
QString unfetchableAddress();
// A transport failure of the FTP client, with the client's own text (which may quote the
// server's reply).
QString ftpTransport(const ServerWords& detail);
// The reasons that name a path carry it beside their words.
// The target file could not be opened or written.
ApFailure fileError(const QString& path, const QString& detail);
// The target file does not hold what was written into it (someone else changed it).
ApFailure fileNotAsWritten(const QString& path, qint64 size, qint64 expected);
// Another file stands where the task's own was (moved or copied there by someone else).
ApFailure notTheTasksFile(const QString& path);
// A file the task wrote is no longer at its path (removed or moved away as it was written).
ApFailure fileGone(const QString& path);
// A torrent whose data would land on a path another task uses, or where a file or folder
// stands that the task did not make.
ApFailure usedByAnotherTask(const QString& path);
ApFailure notTheTasksData(const QString& path);
// The library's words for what failed (`why`), after the file it failed on when it names one.
ApFailure onFile(const QString& path, const QString& why);
// A torrent whose metadata is larger than the session takes (limit in bytes).
QString metadataTooLarge(qint64 limit);
// An FTP file that is not as long as the size its server announced.
QString longerThanAnnounced(qint64 size);
QString shorterThanAnnounced(qint64 end, qint64 size);
QString conflictingLength();
QString changedOnServer();
// A partial reply (206) to a request that asked for no range, or for another one.
QString unaskedPart();
QString tooManyRedirects();
QString unsupportedRedirect();
QString closedEarly();
QString noSize();
// A reply the HTTP client does not take: a header it cannot read, a length or a transfer
// coding that does not frame the file, a chunked body whose framing breaks.
QString invalidReply();
QString headerTooLong();
QString unreadableLength();
QString unreadableCoding(const ServerWords& coding);
QString malformedChunk();
QString malformedTrailer();
// A value bound for the request holds CR, LF or NUL, which would end its line early.
QString lineBreakIn(const QString& what);
// A failure met after redirects names the hop where it happened: `hop` counts the redirects
// followed, `url` is the address that answered (without its login), which a server named.
QString atRedirect(const QString& reason, int hop, const ServerWords& url);
ApFailure atRedirect(const ApFailure& reason, int hop, const ServerWords& url);

// The path that a reason of fileError, fileNotAsWritten, notTheTasksFile, fileGone,
// usedByAnotherTask or notTheTasksData names (a fileError also inside atRedirect), found again
// in its words, for a reason kept without its path (a record of an earlier version): the
// reason itself stays as it was made, for the records and the logs. Found in reasons worded
// in the language of the moment or in English; none in any other text.
PathSpan pathIn(const QString& reason);

} // namespace ApFailureReason
