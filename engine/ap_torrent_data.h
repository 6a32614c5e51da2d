#pragma once
// The data a torrent task wrote into its save folder, and its removal. Only the torrent's own
// files go, then the folders they needed where nothing else is left: a folder named like the
// torrent may hold the user's own files, and a link inside it may lead anywhere.
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <libtorrent/fwd.hpp>
#include <libtorrent/torrent_handle.hpp>

#include <string>
#include <vector>

namespace ApTorrentData {

// The torrent's files below its save folder, "/"-separated, as the transfer names them on
// disk (ApVrlBt::nameFiles, `fallback` being the name the save path ends in), ignored files
// left out, and the library's part file. Empty when the torrent file cannot be loaded.
QStringList ownFiles(const QString& torrentFile, const QHash<int, QString>& newNames, const QList<int>& ignored,
                     const QString& fallback);

// "<index>:<name>" entries of a record's "NewSaveFileNames" as index to name.
QHash<int, QString> parseNewNames(const QStringList& entries);

// The library writes the pieces a skipped file shares with wanted files into that file when
// it finds one there (a copy of the user's), and into its part file otherwise. A skipped file
// that is there is therefore named aside in the torrent, below a folder of the save folder
// that nothing creates, until the user asks for it (bringBack).
void setSkippedFilesAside(lt::torrent_info& info, const QList<int>& skipped, const QString& saveFolder);
// A file's path below the save folder as the user has it: without a set-aside folder.
std::string pathAsNamed(const lt::torrent_info& info, lt::file_index_t file);
// Gives a file set aside its own name again, before the library is told to write it.
void bringBack(const lt::torrent_handle& torrent, lt::file_index_t file);

// Removes each listed file below saveFolder (a link as the link itself) when every folder on
// its way is a real folder, never a link; then each of those folders that is left empty,
// deepest first. saveFolder itself stays.
void removeFiles(const QString& saveFolder, const QStringList& relativePaths);

// The files of torrents removed from the session, deleted once the library has let go of
// them: its answer to the removal (a torrent_deleted_alert or torrent_delete_failed_alert)
// comes after the last write it had queued. Any thread may call these.
class PendingRemovals
{
public:
    void add(const lt::torrent_handle& torrent, const QString& saveFolder, const QStringList& relativePaths);
    // The library's answer for torrent came: its files go now.
    void released(const lt::torrent_handle& torrent);
    // The session has ended: what is still listed goes.
    void releaseAll();

private:
    struct Entry
    {
        lt::torrent_handle torrent;
        QString saveFolder;
        QStringList relativePaths;
    };
    QMutex m_mutex;
    std::vector<Entry> m_entries;
};

} // namespace ApTorrentData
