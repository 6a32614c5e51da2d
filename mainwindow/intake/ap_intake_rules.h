#pragma once
// The plain rules of link intake and task admission: how a link is routed, what a magnet
// link or info hash names, and how a stored record becomes a row. The window only calls them.
#include <QByteArray>
#include <QString>

class QUrl;

#include <functional>

namespace ApIntakeRules {

// Where a link goes.
enum class Route {
    Ignore,
    HttpFtpDialog,
    TorrentUrlDialog,
    TorrentFileDialog,
    MagnetDialog,
    MagnetSilent,
    TorrentUrlSilent
};

// The longest link the new-task dialog's URL field keeps whole.
inline constexpr int MaxLinkLength = 32767;

// True for "http://", "https://" or "ftp://" in any letter case.
bool isWebUrl(const QString& link);
// The text from the last "." to the end; the whole link when it has none.
QString lastDotSuffix(const QString& link);
// Outside text that no rule may take: a control character (C0 or DEL) or more than
// MaxLinkLength characters.
bool isUntrustedOversizeOrControl(const QString& link);
// A web page's link that the silent HTTP/FTP hand-off takes as a URL: not untrusted as above,
// and an accepted URL of the HTTP/FTP page once trimmed.
bool takesSilentHttpFtp(const QString& link);

// The start-up link, file-open events and the local socket. `exists` tells whether a file or
// folder lies at a local path.
Route classifyLink(const QString& link, const std::function<bool(const QString&)>& exists);
// The clipboard monitor: web URLs only when their suffix occurs in `fileTypes`.
Route classifyClipboard(const QString& text, const QString& fileTypes);
// A dropped URL as the link it hands over: a local file's path, any other URL whole. Drops
// are then classified as links are.
QString droppedUrlText(const QUrl& url);
// A web page's torrent: "http://" fetches, anything else is taken as a magnet link.
Route classifyWebTorrent(const QString& link);

// Starting texts of the menu actions from the clipboard.
QString httpFtpActionText(const QString& clipboard);
QString torrentUrlActionText(const QString& clipboard);
QString magnetActionText(const QString& clipboard);

// The value of `name` in a magnet link's query: after the first "?" or an "&" behind it, up
// to the next "&", percent-decoded. Empty `found` when there is none.
QString magnetArgument(const QString& link, const QString& name, bool* found);
// RFC 4648 base32 (either letter case, no padding needed); false for any other character.
bool decodeBase32(const QString& text, QByteArray& bytes);

enum class HashCheck { Ok, ShortLink, InvalidMagnet, InvalidInfoHash };
// The 20-byte info hash of a magnet link or bare info hash, checked as admission checks it.
HashCheck magnetOrInfoHash(const QString& link, QByteArray& hash);

// "HTTPS", "HTTP" or "FTP" from a URL's start; empty for anything else or 7 characters or fewer.
QString urlTypeText(const QString& url);
// Percent done for a row; 0 unless the size is above 99.
int rowProgress(qint64 completed, qint64 size);
// The state a row starts in from the stored state.
int httpFtpRowState(int stored);
int btRowState(int stored, bool loadingSavedTasks);

} // namespace ApIntakeRules
