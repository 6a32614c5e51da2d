#pragma once
// The BitTorrent transfer of one task: adds the task's torrent (a torrent file, a magnet
// link or a bare info hash) to the engine's one session and configures it. For magnet
// links and info hashes, once the metadata has come, it writes a torrent file of its own
// and turns the task's stored record into a torrent-file task. Its calls come from the
// task's jobs, one at a time.
#include "engine/ap_vrl_bt_downloader.h"

#include <QHash>
#include <QString>

#include <libtorrent/fwd.hpp>

#include <string>
#include <vector>

class ApVrlBt : public ApVrlBtDownloader
{
    Q_OBJECT
public:
    ApVrlBt();
    ~ApVrlBt() override;

    void startDownload() override;
    void stopDownload() override;

    // Configures a torrent whose metadata is known: file priorities, preview pieces,
    // tracker login, super seeding, and whether it runs or stays paused.
    void startDownloadImpl();

    void addTorrent(lt::add_torrent_params& params);
    void addMagnetUri(lt::add_torrent_params& params, const std::string& uri);

    // The torrent file for info: its info dictionary exactly as received, so the info
    // hash stays, and the outer keys (trackers, nodes, web seeds, our own marks).
    lt::entry getTorrentEntryFromTorrentInfo(const lt::torrent_info& info);

    // The "btih" value of a magnet link's first "xt" argument when it is 40 hexadecimal
    // or 32 base32 characters; empty otherwise.
    static std::string usableMagnetInfoHash(const std::string& uri);
    // An outside name as one path component: the part after the last separator, control
    // characters dropped; empty when nothing usable is left ("", "." or "..").
    static QString singlePathComponent(const QString& name);
    // Longest path component taken from outside, in UTF-8 bytes (what file systems allow).
    static constexpr int MaxComponentBytes = 255;
    // Largest torrent file loaded: the size the new-task dialog admits.
    static constexpr int MaxTorrentFileSize = 30000000;
    // Loads a torrent file within MaxTorrentFileSize; null with ec set on failure.
    static std::shared_ptr<lt::torrent_info> loadTorrentFile(const std::string& path, lt::error_code& ec);
    // True when name can be used as it is as one path component.
    static bool isSafePathComponent(const QString& name);
    // Gives the files their new names: each replaces only the last path component.
    static void applyNewFileNames(lt::torrent_info& info, const QHash<int, QString>& newNames);
    // Names the files as they land in the save folder: the new names first, then the name
    // that lands directly in the folder (a single file's, or a multi-file torrent's folder)
    // through the rule for outside names, `fallback` (the name the task's save path ends in)
    // when nothing usable is left. Names inside the torrent's own folder keep their leading
    // dots.
    static void nameFiles(lt::torrent_info& info, const QHash<int, QString>& newNames, const QString& fallback);
    // The name nameFiles gives the torrent's data in the save folder: what a task's save path
    // ends in.
    static QString dataName(const lt::torrent_info& info, const QHash<int, QString>& newNames,
                            const QString& fallback);

    // Configures the torrent and converts the task once the manager lists the handle as
    // having its metadata; does nothing before that, and nothing a second time.
    void takeMetadata();
    bool metadataDone = false;

private:
    void applyStateStep();
    void applyTorrentLimits();
    void nameReceivedFiles();
    // Empty when the data the metadata names may land in the save folder: its path is no
    // other task's and holds nothing yet. Otherwise the reason, naming the path.
    ApFailure refusalOfReceivedData();
    void convertMagnetTask();
    void removeWithOwnFiles(const lt::torrent_handle& removed);
    QString downloadsFolder() const;
    QString saveFolder() const;
    // The name the task's save path ends in: what the data is named when the torrent's own
    // name leaves nothing usable.
    QString storedName() const;
    void fail(const char* what, const QString& detail);

    // The files the task was set to download when it was configured: with those it wants
    // when it ends, the files it may have written.
    std::vector<bool> m_wantedAtStart;
};
