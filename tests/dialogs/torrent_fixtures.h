/*
 * Builds .torrent bytes from a plain description, saves them and reads them back through
 * libtorrent. A Shape goes into bencoded(), whose bytes can go to write() for a file on disk or to
 * parse() for a torrent_info. The functions share no state, and names and texts go in byte for
 * byte, without validation.
 */
#pragma once
// Torrent files for the dialog tests, bencoded by hand so that names and keys can be anything a
// hostile file might hold.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

#include <libtorrent/bencode.hpp>
#include <libtorrent/entry.hpp>
#include <libtorrent/error_code.hpp>
#include <libtorrent/torrent_info.hpp>

#include <iterator>
#include <vector>

namespace TorrentFixture {

struct Shape
{
    QByteArray name = "payload";
    // Empty path with one entry: a single-file torrent named `name`.
    QList<QPair<QByteArray, qint64>> files{{QByteArray(), 40000}};
    // Zero leaves the key out of the torrent, as an empty createdBy or comment does.
    qint64 creationDate = 0;
    QByteArray createdBy;
    QByteArray comment;
    QList<QByteArray> trackers;
    QList<QByteArray> webSeeds;
    QList<QPair<QByteArray, int>> nodes;
    // Separate from the value, so that a publisher key holding an empty string can be written too.
    bool hasPublisher = false;
    QByteArray publisher;
    bool hasPublisherUrl = false;
    QByteArray publisherUrl;
};

inline QByteArray bencoded(const Shape& s)
{
    const int pieceLength = 16384;
    lt::entry info(lt::entry::dictionary_t);
    info["name"] = s.name.toStdString();
    info["piece length"] = pieceLength;
    qint64 total = 0;
    // Only a lone entry with an empty path takes this branch. An empty list goes to the other one
    // and yields an empty "files" list with a total of 0.
    if (s.files.size() == 1 && s.files.first().first.isEmpty()) {
        info["length"] = s.files.first().second;
        total = s.files.first().second;
    } else {
        lt::entry::list_type list;
        for (const auto& f : s.files) {
            lt::entry file(lt::entry::dictionary_t);
            file["length"] = f.second;
            lt::entry::list_type path;
            // "a/b.bin" becomes two path elements. Empty parts and ".." are kept as they are, so
            // "a//b" gives three.
            for (const QByteArray& part : f.first.split('/'))
                path.emplace_back(part.toStdString());
            file["path"] = path;
            list.push_back(file);
            total += f.second;
        }
        info["files"] = list;
    }
    // Rounds up: 40000 bytes in pieces of 16384 make 3 pieces, hence 60 hash bytes. An empty
    // torrent still gets one piece.
    const qint64 pieces = qMax<qint64>(1, (total + pieceLength - 1) / pieceLength);
    // Filler of 20 bytes per piece, the size of a SHA-1 hash; it is not computed from any payload.
    info["pieces"] = std::string(size_t(pieces * 20), 'x');

    lt::entry top(lt::entry::dictionary_t);
    top["info"] = info;
    if (s.creationDate)
        top["creation date"] = s.creationDate;
    if (!s.createdBy.isEmpty())
        top["created by"] = s.createdBy.toStdString();
    if (!s.comment.isEmpty())
        top["comment"] = s.comment.toStdString();
    if (!s.trackers.isEmpty()) {
        top["announce"] = s.trackers.first().toStdString();
        lt::entry::list_type tiers;
        // Each tracker gets a tier of its own, in list order; the first is also the "announce"
        // value.
        for (const QByteArray& t : s.trackers)
            tiers.push_back(lt::entry::list_type{lt::entry(t.toStdString())});
        top["announce-list"] = tiers;
    }
    if (!s.webSeeds.isEmpty()) {
        lt::entry::list_type seeds;
        for (const QByteArray& w : s.webSeeds)
            seeds.emplace_back(w.toStdString());
        top["url-list"] = seeds;
    }
    if (!s.nodes.isEmpty()) {
        lt::entry::list_type nodes;
        for (const auto& n : s.nodes)
            nodes.push_back(lt::entry::list_type{lt::entry(n.first.toStdString()), lt::entry(n.second)});
        top["nodes"] = nodes;
    }
    if (s.hasPublisher)
        top["publisher"] = s.publisher.toStdString();
    if (s.hasPublisherUrl)
        top["publisher-url"] = s.publisherUrl.toStdString();
    std::vector<char> out;
    lt::bencode(std::back_inserter(out), top);
    return QByteArray(out.data(), int(out.size()));
}

inline bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// libtorrent's reading of the torrent, as the engine sees it.
inline std::shared_ptr<lt::torrent_info> parse(const QByteArray& bytes)
{
    lt::error_code ec;
    // from_span selects the constructor that takes the bencoded bytes from memory; a parse error
    // lands in ec, and the caller then gets null.
    auto ti = std::make_shared<lt::torrent_info>(lt::span<char const>(bytes.constData(), bytes.size()), ec,
                                                 lt::from_span);
    return ec ? nullptr : ti;
}

} // namespace TorrentFixture
