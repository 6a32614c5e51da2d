/*
 * Decides from the text alone what to do with a link, a clipboard text or a torrent hash, and
 * turns stored task values into what a row shows. The classify functions drop oversized text and
 * text with control characters before they choose a Route, and the caller acts on that route. The
 * action-text functions return either a usable link or an empty string. Nothing here opens a link;
 * the one look outside the text is the `exists` callback passed in by the caller.
 */
#include "mainwindow/intake/ap_intake_rules.h"

#include "dialogs/newtask/ap_http_ftp_task_rules.h"
#include "engine/ap_globals.h"

#include <QRegularExpression>
#include <QUrl>

using ApGlobals::Vrl::DownloadState;

namespace ApIntakeRules {

namespace {

bool startsWith(const QString& text, const char* prefix)
{
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

bool isMagnet(const QString& text)
{
    return startsWith(text, "magnet:");
}

// Only the end of the link counts: "a.torrent" opens the torrent dialog, but "a.torrent?id=1" has
// the suffix ".torrent?id=1" and goes to the ordinary download dialog.
Route webUrlRoute(const QString& link)
{
    return lastDotSuffix(link).compare(QLatin1String(".torrent"), Qt::CaseInsensitive) == 0 ? Route::TorrentUrlDialog
                                                                                            : Route::HttpFtpDialog;
}

} // namespace

bool isWebUrl(const QString& link)
{
    return startsWith(link, "http://") || startsWith(link, "https://") || startsWith(link, "ftp://");
}

// The dot is part of the result, so "a.tar.gz" gives ".gz". Without a dot the whole text comes
// back.
QString lastDotSuffix(const QString& link)
{
    const int dot = link.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? link : link.mid(dot);
}

// A link of exactly MaxLinkLength still passes. Tabs and line breaks count as control characters,
// so callers that accept surrounding white space trim first.
bool isUntrustedOversizeOrControl(const QString& link)
{
    if (link.size() > MaxLinkLength)
        return true;
    for (QChar c : link) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

// ApWebFrameTalker::runVideoCall asks this before its hand-off, so that it can show a refused
// address to the user.
bool takesSilentHttpFtp(const QString& link)
{
    const QString url = link.trimmed();
    return !isUntrustedOversizeOrControl(url) && ApHttpFtpTaskRules::isAcceptedUrl(url);
}

Route classifyLink(const QString& link, const std::function<bool(const QString&)>& exists)
{
    if (link.isEmpty() || isUntrustedOversizeOrControl(link))
        return Route::Ignore;
    if (isWebUrl(link))
        return webUrlRoute(link);
    if (isMagnet(link))
        return Route::MagnetSilent;
    // Tried last, so web and magnet links never reach the callback. An empty callback means no
    // file is recognised.
    if (exists && exists(link))
        return Route::TorrentFileDialog;
    return Route::Ignore;
}

Route classifyClipboard(const QString& text, const QString& fileTypes)
{
    if (text.isEmpty() || isUntrustedOversizeOrControl(text))
        return Route::Ignore;
    if (isWebUrl(text)) {
        // The suffix must occur in `fileTypes` in the same case: with ".zip" listed, a copied link
        // ending in ".ZIP" is ignored.
        if (!fileTypes.contains(lastDotSuffix(text), Qt::CaseSensitive))
            return Route::Ignore;
        return webUrlRoute(text);
    }
    if (isMagnet(text))
        return Route::MagnetDialog;
    return Route::Ignore;
}

QString droppedUrlText(const QUrl& url)
{
    // A local file becomes a plain path that can be opened; any other URL keeps its
    // percent-encoding, so a space stays "%20".
    return url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
}

Route classifyWebTorrent(const QString& link)
{
    if (isUntrustedOversizeOrControl(link.trimmed()))
        return Route::Ignore;
    return startsWith(link, "http://") ? Route::TorrentUrlSilent : Route::MagnetSilent;
}

QString httpFtpActionText(const QString& clipboard)
{
    const QString text = clipboard.trimmed();
    return isWebUrl(text) && !isUntrustedOversizeOrControl(text) ? text : QString();
}

QString torrentUrlActionText(const QString& clipboard)
{
    const QString text = httpFtpActionText(clipboard);
    // An empty text has an empty suffix, so a refusal by httpFtpActionText() stays empty here.
    return lastDotSuffix(text).compare(QLatin1String(".torrent"), Qt::CaseInsensitive) == 0 ? text : QString();
}

QString magnetActionText(const QString& clipboard)
{
    const QString text = clipboard.trimmed();
    return isMagnet(text) && !isUntrustedOversizeOrControl(text) ? text : QString();
}

// `found` tells a missing argument from an empty one: "magnet:?xt=" sets it and returns an empty
// string. The first match wins.
QString magnetArgument(const QString& link, const QString& name, bool* found)
{
    *found = false;
    // Up to the first NUL, as the link's bytes would end there.
    const QString text = link.left(link.indexOf(QChar(0)) < 0 ? link.size() : link.indexOf(QChar(0)));
    const int query = text.indexOf(QLatin1Char('?'));
    if (query < 0)
        return QString();
    const QString key = name + QLatin1Char('=');
    int position = query + 1;
    while (position <= text.size()) {
        // Compared only where an argument starts, so "xt=" is not found inside "next=". In
        // "magnet:?dn=a&xt=b" position 8 holds "dn=", the "&" is at 12, and position 13 matches;
        // the value runs from 16 to the end.
        if (text.midRef(position, key.size()) == key) {
            const int start = position + key.size();
            int end = text.indexOf(QLatin1Char('&'), start);
            if (end < 0)
                end = text.size();
            *found = true;
            // Decoded after the cut, so an encoded "%26" stays in the value and does not end it.
            return QUrl::fromPercentEncoding(text.mid(start, end - start).toUtf8());
        }
        const int amp = text.indexOf(QLatin1Char('&'), position);
        if (amp < 0)
            break;
        position = amp + 1;
    }
    return QString();
}

// Each character adds 5 bits and each full 8 bits become a byte. "MZ" is 12 and 25, making 409 in
// 10 bits; shifted right by 2 that is 102, the letter "f", and the 2 bits left over are dropped.
// On false, `bytes` may hold the part decoded so far.
bool decodeBase32(const QString& text, QByteArray& bytes)
{
    bytes.clear();
    quint32 buffer = 0;
    int bits = 0;
    for (QChar qc : text) {
        const ushort c = qc.unicode();
        int value;
        if (c >= 'A' && c <= 'Z')
            value = c - 'A';
        else if (c >= 'a' && c <= 'z')
            value = c - 'a';
        else if (c >= '2' && c <= '7')
            value = c - '2' + 26;
        else if (c == '=')
            break;
        else
            return false;
        buffer = (buffer << 5) | quint32(value);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            bytes.append(char((buffer >> bits) & 0xff));
        }
    }
    return true;
}

// On Ok `hash` holds 20 bytes; on every other result it is empty.
HashCheck magnetOrInfoHash(const QString& link, QByteArray& hash)
{
    hash.clear();
    if (link.size() < 20)
        return HashCheck::ShortLink;
    if (isMagnet(link)) {
        bool found = false;
        const QString value = magnetArgument(link, QStringLiteral("xt"), &found);
        const QLatin1String prefix("urn:btih:");
        if (!found || !value.startsWith(prefix))
            return HashCheck::InvalidMagnet;
        const QString digits = value.mid(prefix.size());
        static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{40}$"));
        if (hex.match(digits).hasMatch()) {
            hash = QByteArray::fromHex(digits.toLatin1());
            return HashCheck::Ok;
        }
        // A value of any other length would zero-fill or cut into a different torrent's hash.
        if (digits.size() == 32 && decodeBase32(digits, hash) && hash.size() == 20)
            return HashCheck::Ok;
        // A failed decode may have left some bytes behind.
        hash.clear();
        return HashCheck::InvalidMagnet;
    }
    static const QRegularExpression bare(QStringLiteral("^[0-9A-Fa-f]{40}$"));
    // Characters outside Latin-1 turn into "?", which the pattern then refuses.
    const QString latin = QString::fromLatin1(link.toLatin1());
    if (!bare.match(latin).hasMatch())
        return HashCheck::InvalidInfoHash;
    hash = QByteArray::fromHex(latin.toLatin1());
    return HashCheck::Ok;
}

QString urlTypeText(const QString& url)
{
    if (url.size() <= 7)
        return QString();
    // Must come before "http", which is also a prefix of "https".
    if (startsWith(url, "https"))
        return QStringLiteral("HTTPS");
    if (startsWith(url, "http"))
        return QStringLiteral("HTTP");
    if (startsWith(url, "ftp"))
        return QStringLiteral("FTP");
    return QString();
}

int rowProgress(qint64 completed, qint64 size)
{
    // Also keeps a zero or negative size away from the division.
    if (size <= 99)
        return 0;
    // Multiplied first, because whole-number division of 50 by 200 would give 0 where 50 * 100 /
    // 200 gives 25. Fractions are cut off: 999 of 1000 shows 99.
    return int(completed * 100 / size);
}

int httpFtpRowState(int stored)
{
    // A paused task is shown as loading too, unlike in btRowState(), which leaves a stored pause
    // as it is.
    return stored == DownloadState::StateDownloading || stored == DownloadState::StatePaused
               ? DownloadState::StateLoading
               : stored;
}

int btRowState(int stored, bool loadingSavedTasks)
{
    // The three active states show as paused while saved tasks are being loaded and as loading
    // otherwise.
    if (stored == DownloadState::StateDownloading || stored == DownloadState::StateSeeding
        || stored == DownloadState::StateChecking)
        return loadingSavedTasks ? DownloadState::StatePaused : DownloadState::StateLoading;
    return stored;
}

} // namespace ApIntakeRules
