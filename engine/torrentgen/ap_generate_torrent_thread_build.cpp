// The library side of torrent creation: listing, hashing, building and writing.
#include "engine/torrentgen/ap_generate_torrent_thread.h"

#include "core/ap_wchar_lib.h"
#include "engine/torrentgen/ap_new_torrent_rules.h"
#include "engine/torrentgen/ap_piece_hasher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <libtorrent/bdecode.hpp>
#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/magnet_uri.hpp>
#include <libtorrent/torrent_info.hpp>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <future>
#include <iterator>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString fromLibrary(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

bool isValidPieceSize(int size)
{
    return size >= 16384 && (size & (size - 1)) == 0;
}

using FileList = std::vector<std::pair<std::string, std::int64_t>>;

void appendListed(FileList& files, const std::string& path, const std::string& prefix)
{
    lt::file_storage listed;
    ap_wchar_lib::bt::add_files(listed, path);
    for (const lt::file_index_t i : listed.file_range())
        files.emplace_back(prefix + listed.file_path(i), listed.file_size(i));
}

// The files of source as (name in the torrent, size), in no particular order. The entries of a
// folder are listed on several threads: in a tree of many small files the look-ups cost as
// much as the reading.
FileList listFiles(const std::string& source, int threads)
{
    namespace fs = std::filesystem;
    FileList files;
    // The checked look-up first: it refuses a name that is not UTF-8 or holds a NUL.
    if (!ap_wchar_lib::is_directory(source)) {
        appendListed(files, source, std::string());
        return files;
    }
    const fs::path root(source);
    std::vector<std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        // A link to a folder could lead back up the tree or out of it.
        if (!(entry.is_symlink() && entry.is_directory()))
            entries.push_back(entry.path().string());
    }
    const std::string prefix = root.filename().string() + '/';
    const std::size_t parts = std::min<std::size_t>(std::max(1, threads), entries.size());
    std::vector<std::future<FileList>> listed;
    for (std::size_t part = 0; part < parts; ++part) {
        listed.push_back(std::async(std::launch::async, [&entries, &prefix, part, parts] {
            FileList some;
            for (std::size_t i = part; i < entries.size(); i += parts)
                appendListed(some, entries[i], prefix);
            return some;
        }));
    }
    for (std::future<FileList>& part : listed) {
        FileList some = part.get();
        files.insert(files.end(), std::make_move_iterator(some.begin()), std::make_move_iterator(some.end()));
    }
    return files;
}

// A bencoded torrent whose piece hashes are stand-ins, and where they start in it.
struct TorrentText
{
    std::vector<char> bytes;
    std::size_t piecesAt = 0;
};

TorrentText buildTorrentText(const lt::create_torrent& builder, const std::string& publisher,
                             const std::string& publisherUrl)
{
    TorrentText text;
    lt::entry torrent = builder.generate();
    torrent["publisher"] = publisher;
    torrent["publisher-url"] = publisherUrl;
    lt::bencode(std::back_inserter(text.bytes), torrent);
    // Where the stand-ins went: read back from the text itself, not searched for.
    lt::error_code ec;
    const lt::bdecode_node root = lt::bdecode(lt::span<const char>(text.bytes), ec);
    const lt::string_view standIns = ec ? lt::string_view() : root.dict_find_dict("info").dict_find_string_value("pieces");
    if (standIns.size() != std::size_t(builder.num_pieces()) * std::tuple_size<ApPieceHasher::Digest>::value)
        throw std::runtime_error("the piece hashes have no place in the torrent");
    text.piecesAt = static_cast<std::size_t>(standIns.data() - text.bytes.data());
    return text;
}

} // namespace

QString ApGenerateTorrentThread::generateTorrent()
{
    const ApGlobals::Vrl::NewTorrentParams& p = m_params;
    const QString source = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(p.sourcePathName)).absoluteFilePath());
    const QString parentFolder = QFileInfo(source).absolutePath();

    if (!isValidPieceSize(p.pieceSize))
        return tr("Invalid piece length: %1 bytes.").arg(p.pieceSize);

    std::vector<std::pair<std::string, std::int64_t>> files;
    try {
        files = listFiles(utf8(source), QThread::idealThreadCount());
    } catch (const std::exception& e) {
        return tr("Failed to list %1: %2").arg(QDir::toNativeSeparators(source), QString::fromLocal8Bit(e.what()));
    }
    // The file system lists a folder in an order of its own (on ext4 it follows a per-volume
    // hash seed); sorting the names byte-wise gives every copy of the content the same info hash.
    std::sort(files.begin(), files.end());

    lt::file_storage storage;
    std::int64_t total = 0;
    for (const auto& file : files) {
        storage.add_file(file.first, file.second);
        total += file.second;
    }
    if (files.empty() || total == 0)
        return tr("%1 holds no data to put into a torrent.").arg(QDir::toNativeSeparators(source));

    try {
        // v1 only: a classic torrent without pad files or a second info dictionary.
        lt::create_torrent builder(storage, p.pieceSize, lt::create_torrent::v1_only);
        for (const QString& tracker : p.trackers)
            builder.add_tracker(utf8(tracker), 0);

        builder.set_creator(utf8(p.creator).c_str());
        for (const QString& seed : p.webSeeds)
            builder.add_url_seed(utf8(seed));
        for (const QString& node : p.dhtNodes) {
            QString host;
            int port = 0;
            if (ApNewTorrentRules::parseDhtNode(node, &host, &port))
                builder.add_node(std::make_pair(utf8(host), port));
        }
        builder.set_comment(utf8(p.comment).c_str());
        if (p.privateFlag)
            builder.set_priv(true);

        const int pieces = builder.num_pieces();
        m_totalPieces = pieces;

        // Read once, in order, hashed on every core; the library only gets the hashes.
        std::vector<ApPieceHasher::Source> sources;
        sources.reserve(files.size());
        for (const auto& file : files)
            sources.push_back({utf8(parentFolder) + '/' + file.first, file.second});
        ApPieceHasher hasher(std::move(sources), p.pieceSize, QThread::idealThreadCount());
        if (hasher.pieceCount() != pieces)
            return tr("Failed to create the torrent: %1").arg(tr("the piece count does not match."));

        // The torrent's text is built while the pieces are hashed, and the hashes are written
        // into it after: for a tree of many files that takes as long as a good part of the hashing.
        // The library takes no torrent without hashes: a stand-in keeps each place.
        for (int i = 0; i < pieces; ++i)
            builder.set_hash(lt::piece_index_t(i), lt::sha1_hash::max());
        // The future's end waits for the text on every way out of this block.
        std::future<TorrentText> textBuilt = std::async(std::launch::async, buildTorrentText, std::cref(builder),
                                                        utf8(p.publisher), utf8(p.publisherUrl));
        const QString readError = hasher.run(
            [this, pieces](int index) {
                m_piecesHashed = index + 1;
                updateTorrentGenerationProgressCallback(index, pieces);
            },
            m_stopRequested);
        textBuilt.wait();
        if (m_stopRequested)
            return tr("The torrent creation was stopped.");
        if (!readError.isEmpty())
            return readError;
        TorrentText text = textBuilt.get();
        const std::vector<ApPieceHasher::Digest>& digests = hasher.digests();
        for (std::size_t i = 0; i < digests.size(); ++i)
            std::copy(digests[i].begin(), digests[i].end(),
                      text.bytes.begin() + static_cast<std::ptrdiff_t>(text.piecesAt + i * digests[i].size()));
        const std::vector<char>& encoded = text.bytes;

        if (m_stopRequested)
            return tr("The torrent creation was stopped.");
        // Written aside and renamed when complete: a torrent already there is replaced only
        // by a whole new file.
        QSaveFile out(QDir::fromNativeSeparators(p.torrentPathName));
        if (!out.open(QIODevice::WriteOnly))
            return tr("Failed to write %1: %2").arg(p.torrentPathName, out.errorString());
        if (out.write(encoded.data(), static_cast<qint64>(encoded.size())) != static_cast<qint64>(encoded.size())
            || !out.commit())
            return tr("Failed to write %1: %2").arg(p.torrentPathName, out.errorString());
    } catch (const std::exception& e) {
        return tr("Failed to create the torrent: %1").arg(QString::fromLocal8Bit(e.what()));
    }
    return QString();
}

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
        identity.error = QCoreApplication::translate("ApGenerateTorrentThread", "The torrent file is empty.");
        return identity;
    }
    lt::error_code ec;
    const lt::torrent_info info(lt::span<const char>(data.constData(), data.size()), ec, lt::from_span);
    if (ec) {
        identity.error = fromLibrary(ec.message());
        return identity;
    }
    identity.ok = true;
    const lt::sha1_hash hash = info.info_hashes().v1;
    identity.infoHashHex = QString::fromLatin1(QByteArray(hash.data(), static_cast<int>(hash.size())).toHex().toUpper());
    identity.magnetLink = QUrl::fromPercentEncoding(QByteArray::fromStdString(lt::make_magnet_uri(info)));
    identity.pieces = info.num_pieces();
    return identity;
}
