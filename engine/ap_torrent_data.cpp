#include "engine/ap_torrent_data.h"

#include "engine/ap_vrl_bt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <libtorrent/torrent_info.hpp>

#include <algorithm>

namespace ApTorrentData {

QHash<int, QString> parseNewNames(const QStringList& entries)
{
    QHash<int, QString> names;
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (parts.size() >= 2)
            names.insert(parts.at(0).toInt(), parts.at(1));
    }
    return names;
}

QStringList ownFiles(const QString& torrentFile, const QHash<int, QString>& newNames, const QList<int>& ignored,
                     const QString& fallback)
{
    lt::error_code ec;
    const std::shared_ptr<lt::torrent_info> info = ApVrlBt::loadTorrentFile(torrentFile.toUtf8().toStdString(), ec);
    if (!info)
        return {};
    ApVrlBt::nameFiles(*info, newNames, fallback);
    QStringList paths;
    const lt::file_storage& files = info->files();
    for (const lt::file_index_t i : files.file_range()) {
        if (ignored.contains(static_cast<int>(i)) || files.pad_file_at(i))
            continue;
        const std::string path = files.file_path(i);
        paths << QString::fromUtf8(path.data(), int(path.size()));
    }
    const lt::sha1_hash hash = info->info_hashes().v1;
    paths << QStringLiteral(".") + QString::fromLatin1(QByteArray(hash.data(), int(hash.size())).toHex())
                 + QStringLiteral(".parts");
    return paths;
}

void removeFiles(const QString& saveFolder, const QStringList& relativePaths)
{
    const QString root = QDir::cleanPath(saveFolder);
    QSet<QString> folders;
    for (const QString& relative : relativePaths) {
        const QStringList parts = relative.split(QLatin1Char('/'));
        if (std::any_of(parts.begin(), parts.end(), [](const QString& part) {
                return part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..");
            }))
            continue;
        QString path = root;
        QStringList passed;
        bool realFolders = true;
        for (int i = 0; i + 1 < parts.size(); ++i) {
            path += QLatin1Char('/') + parts.at(i);
            const QFileInfo folder(path);
            if (folder.isSymLink() || !folder.isDir()) {
                realFolders = false;
                break;
            }
            passed << path;
        }
        if (!realFolders)
            continue;
        path += QLatin1Char('/') + parts.last();
        const QFileInfo file(path);
        if (file.isSymLink() || file.isFile())
            QFile::remove(path);
        for (const QString& folder : qAsConst(passed))
            folders.insert(folder);
    }
    // Deepest first; rmdir takes only an empty folder and never a link.
    QStringList ordered = folders.values();
    std::sort(ordered.begin(), ordered.end(),
              [](const QString& a, const QString& b) { return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/')); });
    for (const QString& folder : qAsConst(ordered))
        QDir().rmdir(folder);
}

} // namespace ApTorrentData
