// The library side of torrent creation: listing, hashing, building and writing.
#include "engine/torrentgen/ap_generate_torrent_thread.h"

#include "core/ap_wchar_lib.h"
#include "engine/torrentgen/ap_new_torrent_rules.h"
#include "engine/torrentgen/ap_piece_hasher.h"
#include "engine/torrentgen/ap_source_listing.h"
#include "engine/torrentgen/ap_torrent_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <libtorrent/magnet_uri.hpp>
#include <libtorrent/torrent_info.hpp>

#include <algorithm>
#include <ctime>
#include <exception>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Keeps the full length, so a NUL inside a name survives to be refused by the checked look-up.
std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString fromLibrary(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// A power of two shares no bit with the number below it: 16384 & 16383 is 0, while 24576 & 24575
// is 16384 and is refused. The lower bound comes first and also keeps out zero, which would pass
// the bit test, and negative sizes.
bool isValidPieceSize(int size)
{
    return size >= 16384 && (size & (size - 1)) == 0;
}

} // namespace

// Called by run() in the worker thread. Each failure returns its text, and an empty string means
// the new file is in place. A stop asked for during the listing takes effect only from the hashing
// on.
QString ApGenerateTorrentThread::generateTorrent()
{
    const ApGlobals::Vrl::NewTorrentParams& p = m_params;
    // cleanPath drops a trailing slash; with it, the parent of "/data/album/" would come out as
    // the folder itself instead of "/data", and the listed names are joined to that parent below.
    const QString source = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(p.sourcePathName)).absoluteFilePath());
    const QString parentFolder = QFileInfo(source).absolutePath();

    if (!isValidPieceSize(p.pieceSize))
        return tr("Invalid piece length: %1 bytes.").arg(p.pieceSize);

    std::vector<std::pair<std::string, std::int64_t>> files;
    try {
        // The checked look-up first: it refuses a name that is not UTF-8 or holds a NUL.
        ap_wchar_lib::is_directory(utf8(source));
        files = apListSourceFiles(utf8(source), QThread::idealThreadCount());
    } catch (const std::exception& e) {
        return tr("Failed to list %1: %2").arg(QDir::toNativeSeparators(source), QString::fromLocal8Bit(e.what()));
    }
    // The file system lists a folder in an order of its own (on ext4 it follows a per-volume
    // hash seed); sorting the names byte-wise gives every copy of the content the same info hash.
    std::sort(files.begin(), files.end());

    std::int64_t total = 0;
    for (const auto& file : files)
        total += file.second;
    // A folder of nothing but empty files is refused too, as it gives no piece to hash; empty
    // files beside others stay in the list.
    if (files.empty() || total == 0)
        return tr("%1 holds no data to put into a torrent.").arg(QDir::toNativeSeparators(source));

    try {
        ApTorrentTextParams text;
        // Only a pointer is kept, so files must stay alive and in this order until apTorrentText()
        // has run.
        text.files = &files;
        text.pieceLength = p.pieceSize;
        for (const QString& tracker : p.trackers)
            text.trackers.push_back(utf8(tracker));
        text.creator = utf8(p.creator);
        for (const QString& seed : p.webSeeds)
            text.webSeeds.push_back(utf8(seed));
        for (const QString& node : p.dhtNodes) {
            QString host;
            int port = 0;
            // A node that does not parse is left out and does not fail the torrent.
            if (ApNewTorrentRules::parseDhtNode(node, &host, &port))
                text.nodes.emplace_back(utf8(host), port);
        }
        text.comment = utf8(p.comment);
        text.privateFlag = p.privateFlag;
        text.publisher = utf8(p.publisher);
        text.publisherUrl = utf8(p.publisherUrl);
        text.creationDate = std::time(nullptr);

        // Read once, in order, hashed on every core.
        std::vector<ApPieceHasher::Source> sources;
        sources.reserve(files.size());
        std::string path = utf8(parentFolder) + '/';
        // One buffer serves all the paths: it is cut back to the parent folder before each name is
        // added. With "/data/" the stem is 6, and "album/a" makes "/data/album/a". The sources
        // keep the sorted order of files, which the piece hashes must match.
        const std::size_t stem = path.size();
        for (const auto& file : files) {
            path.resize(stem);
            path += file.first;
            sources.push_back({path, file.second});
        }
        ApPieceHasher hasher(std::move(sources), p.pieceSize, QThread::idealThreadCount());
        const int pieces = hasher.pieceCount();
        // Set before hashing starts, so whoever hears the first progress signal can already read
        // the total.
        m_totalPieces = pieces;
        const QString readError = hasher.run(
            [this, pieces](int index) {
                // The index counts from zero: index 41 stores 42. It is stored before the signal,
                // so a receiver does not read an older count.
                m_piecesHashed = index + 1;
                updateTorrentGenerationProgressCallback(index, pieces);
            },
            m_stopRequested);
        // Tested before the read error, so a stop is reported as a stop whatever run() returned.
        if (m_stopRequested)
            return tr("The torrent creation was stopped.");
        if (!readError.isEmpty())
            return readError;
        // The digests are joined as raw bytes in piece order with no separator; a piece's place in
        // the string is what ties it to its data.
        text.pieceHashes.reserve(std::size_t(pieces) * std::tuple_size<ApPieceHasher::Digest>::value);
        for (const ApPieceHasher::Digest& digest : hasher.digests())
            text.pieceHashes.append(reinterpret_cast<const char*>(digest.data()), digest.size());
        const std::vector<char> encoded = apTorrentText(text);

        // The last point at which a stop is heeded; a request after it does not prevent the write.
        if (m_stopRequested)
            return tr("The torrent creation was stopped.");
        // Written aside and renamed when complete: a torrent already there is replaced only
        // by a whole new file.
        QSaveFile out(QDir::fromNativeSeparators(p.torrentPathName));
        if (!out.open(QIODevice::WriteOnly))
            return tr("Failed to write %1: %2").arg(p.torrentPathName, out.errorString());
        // A short write skips commit(), and without a commit QSaveFile discards its temporary
        // file, so an older torrent at that path stays as it was.
        if (out.write(encoded.data(), static_cast<qint64>(encoded.size())) != static_cast<qint64>(encoded.size())
            || !out.commit())
            return tr("Failed to write %1: %2").arg(p.torrentPathName, out.errorString());
    } catch (const std::exception& e) {
        return tr("Failed to create the torrent: %1").arg(QString::fromLocal8Bit(e.what()));
    }
    return QString();
}

// Leaves ok false and fills error on each early return; the other fields are set only after the
// library has parsed the whole file.
ApTorrentFileIdentity apReadTorrentFileIdentity(const QString& path)
{
    ApTorrentFileIdentity identity;
    QFile file(QDir::fromNativeSeparators(path));
    if (!file.open(QIODevice::ReadOnly)) {
        identity.error = file.errorString();
        return identity;
    }
    const QByteArray data = file.readAll();
    if (data.isEmpty()) {
        // A free function has no tr(), so the class is named as the translation context.
        identity.error = QCoreApplication::translate("ApGenerateTorrentThread", "The torrent file is empty.");
        return identity;
    }
    lt::error_code ec;
    // With the error code passed in, a malformed torrent is reported through ec and not thrown.
    const lt::torrent_info info(lt::span<const char>(data.constData(), data.size()), ec, lt::from_span);
    if (ec) {
        identity.error = fromLibrary(ec.message());
        return identity;
    }
    identity.ok = true;
    const lt::sha1_hash hash = info.info_hashes().v1;
    // The hash is 20 raw bytes that may include zeros, so its length is passed; each byte gives
    // two digits.
    identity.infoHashHex = QString::fromLatin1(QByteArray(hash.data(), static_cast<int>(hash.size())).toHex().toUpper());
    // Decoding turns "%26" into "&", so the result is for reading and can no longer be split
    // reliably into its parameters.
    identity.magnetLink = QUrl::fromPercentEncoding(QByteArray::fromStdString(lt::make_magnet_uri(info)));
    identity.pieces = info.num_pieces();
    return identity;
}
