#pragma once
// Sources and checks shared by the torrent creation tests.
#include "support/testutil.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace TorrentGenFixture {

inline bool writeFile(const QString& path, qint64 size, quint32 seed = 1)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray data(static_cast<int>(size), Qt::Uninitialized);
    quint32 x = seed * 2654435761u + 7;
    for (char& c : data) {
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 24);
    }
    return file.write(data) == size;
}

// A file of zeros that takes no room on disk; it still has to be read and hashed.
inline bool writeSparseFile(const QString& path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// Every name below the folder, hidden ones included, for "nothing new was left" checks.
inline QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The info hash mktorrent gives the source at the piece size (lower-case hex), empty on failure.
inline QString mktorrentInfoHash(const QString& source, int pieceSize, const QString& scratchTorrent)
{
    int log2 = 0;
    while ((1 << log2) < pieceSize)
        ++log2;
    QFile::remove(scratchTorrent);
    QProcess mk;
    mk.start(QStringLiteral("mktorrent"), {QStringLiteral("-l"), QString::number(log2), QStringLiteral("-d"),
                                           QStringLiteral("-o"), scratchTorrent, source});
    if (!mk.waitForFinished(VorlaTest::scaledMs(120000)) || mk.exitCode() != 0)
        return QString();
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import sys, libtorrent as lt; print(str(lt.torrent_info(sys.argv[1]).info_hashes().v1))"),
              scratchTorrent});
    if (!py.waitForFinished(VorlaTest::scaledMs(60000)) || py.exitCode() != 0)
        return QString();
    QFile::remove(scratchTorrent);
    return QString::fromLatin1(py.readAllStandardOutput()).trimmed();
}

} // namespace TorrentGenFixture
