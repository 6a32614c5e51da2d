/*
 * Works out which files on disk belong to a torrent, keeps a skipped file's existing copy from
 * being written to, and deletes a torrent's files without touching their neighbours. Paths travel
 * as "/"-separated strings relative to the save folder: ownFiles builds such a list from a torrent
 * file, and removeFiles checks each path before it deletes. For a torrent still leaving the
 * session the list waits in PendingRemovals until released or releaseAll takes it out. The
 * set-aside name follows from the info hash alone, so setSkippedFilesAside, pathAsNamed and
 * bringBack agree on it without storing anything.
 */
#include "engine/ap_torrent_data.h"

#include "core/ap_mutex_locker.h"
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
        // An entry without two non-empty parts, such as "3:", is left out. Of two entries for the
        // same index the later one wins.
        if (parts.size() >= 2)
            names.insert(parts.at(0).toInt(), parts.at(1));
    }
    return names;
}

namespace {
// A folder name that no torrent of another hash uses and that nothing creates.
std::string setAsideFolder(const lt::torrent_info& info)
{
    // The 20 hash bytes become 40 hexadecimal digits, so the folder reads "." + 40 digits +
    // ".skipped/". The closing slash lets callers put a path straight behind it.
    const lt::sha1_hash hash = info.info_hashes().get_best();
    return "." + QByteArray(hash.data(), int(hash.size())).toHex().toStdString() + ".skipped/";
}
} // namespace

void setSkippedFilesAside(lt::torrent_info& info, const QList<int>& skipped, const QString& saveFolder)
{
    const lt::file_storage& files = info.files();
    const std::string folder = setAsideFolder(info);
    for (const int index : skipped) {
        // Indexes come from the task's list and may not fit this torrent. Pad files only fill up
        // pieces and have no file on disk.
        if (index < 0 || index >= files.num_files() || files.pad_file_at(lt::file_index_t(index)))
            continue;
        const lt::file_index_t file(index);
        const std::string path = files.file_path(file);
        const QFileInfo there(saveFolder + QLatin1Char('/') + QString::fromUtf8(path.data(), int(path.size())));
        // exists() follows links and is false for one whose target is gone, so links are asked for
        // separately.
        if (there.exists() || there.isSymLink())
            info.rename_file(file, folder + path);
    }
}

std::string pathAsNamed(const lt::torrent_info& info, lt::file_index_t file)
{
    const std::string path = info.files().file_path(file);
    const std::string folder = setAsideFolder(info);
    // With the folder in front, ".<hash>.skipped/Pack/a.txt" gives "Pack/a.txt"; a path that was
    // never set aside comes back unchanged.
    return path.compare(0, folder.size(), folder) == 0 ? path.substr(folder.size()) : path;
}

void bringBack(const lt::torrent_handle& torrent, lt::file_index_t file)
{
    const std::shared_ptr<const lt::torrent_info> info = torrent.torrent_file();
    // A torrent without metadata has no file names yet, so there is nothing to rename.
    if (!info || file < lt::file_index_t(0) || file >= info->files().end_file())
        return;
    const std::string named = pathAsNamed(*info, file);
    // The library renames through its disk thread, before any write it is told of later.
    if (named != info->files().file_path(file))
        torrent.rename_file(file, named);
}

QStringList ownFiles(const QString& torrentFile, const QHash<int, QString>& newNames, const QList<int>& ignored,
                     const QString& fallback)
{
    lt::error_code ec;
    const std::shared_ptr<lt::torrent_info> info = ApVrlBt::loadTorrentFile(torrentFile.toUtf8().toStdString(), ec);
    if (!info)
        return {};
    // The list must go through the same naming as the transfer, or it would name files that are
    // not the ones on disk.
    ApVrlBt::nameFiles(*info, newNames, fallback);
    QStringList paths;
    const lt::file_storage& files = info->files();
    for (const lt::file_index_t i : files.file_range()) {
        if (ignored.contains(static_cast<int>(i)) || files.pad_file_at(i))
            continue;
        const std::string path = files.file_path(i);
        paths << QString::fromUtf8(path.data(), int(path.size()));
    }
    // The part file is listed whether or not it exists; removeFiles passes over a path where it
    // finds no file.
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
        // A ".." could climb out of the save folder, and an empty part shows a leading or doubled
        // slash. One such part drops the whole path.
        if (std::any_of(parts.begin(), parts.end(), [](const QString& part) {
                return part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..");
            }))
            continue;
        QString path = root;
        QStringList passed;
        bool realFolders = true;
        // Walks the folders from the top: for "Pack/sub/a.bin" it tests root/Pack, then
        // root/Pack/sub. One link among them would lead the deletion elsewhere, so the file is
        // then left alone.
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
        // isFile() looks through a link at its target, while remove() takes the link itself; a
        // link to a folder or to nothing goes too.
        if (file.isSymLink() || file.isFile())
            QFile::remove(path);
        // The folders are noted even when the file was already gone, so emptied ones are still
        // cleared away.
        for (const QString& folder : qAsConst(passed))
            folders.insert(folder);
    }
    // Deepest first; rmdir takes only an empty folder and never a link.
    QStringList ordered = folders.values();
    // All paths share the same root, so more slashes means deeper, and a child folder is tried
    // before its parent.
    std::sort(ordered.begin(), ordered.end(),
              [](const QString& a, const QString& b) { return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/')); });
    for (const QString& folder : qAsConst(ordered))
        QDir().rmdir(folder);
}

void PendingRemovals::add(const lt::torrent_handle& torrent, const QString& saveFolder,
                          const QStringList& relativePaths)
{
    ApGlobals::ApMutexLocker lock(&m_mutex);
    m_entries.push_back({torrent, saveFolder, relativePaths});
}

void PendingRemovals::released(const lt::torrent_handle& torrent)
{
    std::vector<Entry> due;
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        // Handles compare by the torrent they came from, also once it is gone: a torrent
        // added again since is another one.
        const auto split = std::stable_partition(m_entries.begin(), m_entries.end(),
                                                 [&torrent](const Entry& e) { return !(e.torrent == torrent); });
        // Due entries move out under the lock, and the slow disk work runs after it is released,
        // so other threads can add meanwhile.
        due.assign(std::make_move_iterator(split), std::make_move_iterator(m_entries.end()));
        m_entries.erase(split, m_entries.end());
    }
    for (const Entry& entry : due)
        removeFiles(entry.saveFolder, entry.relativePaths);
}

void PendingRemovals::releaseAll()
{
    std::vector<Entry> due;
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        // The swap leaves the shared list empty, so no entry is handled twice.
        due.swap(m_entries);
    }
    for (const Entry& entry : due)
        removeFiles(entry.saveFolder, entry.relativePaths);
}

} // namespace ApTorrentData
