#pragma once
// What the record-writing benchmark programs share: a one-piece torrent and its private copy.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/file_storage.hpp>

#include <iterator>
#include <vector>

namespace BenchTorrentRecords {

// A one-file torrent of 16 KiB in one piece with the given hash, its file called `name`; a name
// of its own gives each torrent its own info hash.
inline QByteArray oneFileTorrent(const QString& name, const lt::sha1_hash& pieceHash)
{
    lt::file_storage fs;
    fs.add_file(name.toStdString(), 16384);
    lt::create_torrent torrent(fs, 16384, lt::create_torrent::v1_only);
    torrent.set_hash(lt::piece_index_t(0), pieceHash);
    std::vector<char> bytes;
    lt::bencode(std::back_inserter(bytes), torrent.generate());
    return QByteArray(bytes.data(), int(bytes.size()));
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

} // namespace BenchTorrentRecords
