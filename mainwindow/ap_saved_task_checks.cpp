#include "mainwindow/ap_saved_task_checks.h"

#include "engine/ap_globals.h"
#include "dialogs/newtask/ap_torrent_loader.h"

#include <QDir>
#include <QFileInfo>

#include <libtorrent/torrent_info.hpp>

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>

namespace {

void check(ApSavedTask& task)
{
    const ApTaskRecord::StoredTask& stored = task.stored;
    if (stored.taskType == ApGlobals::Ui::TorrentFileTask && task.copyListed)
        task.copyDecoded = ApSavedTaskChecks::decodeCopy(stored.torrentInput, task.infoHash);
    const QString savePath = QDir::toNativeSeparators(stored.savePathName);
    task.target = ApSavedTaskChecks::look(savePath);
    const bool torrent = stored.taskType == ApGlobals::Ui::TorrentFileTask || stored.taskType == ApGlobals::Ui::MagnetTask;
    if (torrent && !task.target.exists)
        task.named = ApSavedTaskChecks::look(ApSavedTaskChecks::namedPath(savePath, stored.torrentName));
    task.checked = true;
}

} // namespace

bool ApSavedTaskChecks::decodeCopy(const QString& path, lt::sha1_hash& hash)
{
    // Only the hash is kept: the decoded torrents of all tasks at once would hold much memory.
    const ApLoadedTorrent torrent = ApTorrentLoader::load(path, ApTorrentLoader::PageMaxBytes);
    if (!torrent.ok() || !torrent.info)
        return false;
    // The v1 hash where there is one: the one a magnet link of the same torrent names.
    const lt::info_hash_t hashes = torrent.info->info_hashes();
    hash = hashes.has_v1() ? hashes.v1 : hashes.get_best();
    return true;
}

ApPathLook ApSavedTaskChecks::look(const QString& path)
{
    const QFileInfo info(path);
    ApPathLook result;
    result.exists = info.exists();
    result.isDir = result.exists && info.isDir();
    return result;
}

QString ApSavedTaskChecks::namedPath(const QString& savePath, const QString& torrentName)
{
    return QFileInfo(savePath).path() + QLatin1Char('/') + torrentName;
}

void ApSavedTaskChecks::run(std::vector<ApSavedTask>& tasks, int threads)
{
    std::atomic<size_t> next{0};
    const auto work = [&tasks, &next] {
        for (size_t i = next++; i < tasks.size(); i = next++) {
            try {
                check(tasks[i]);
            } catch (const std::exception&) {
                // Left unchecked: the pass checks that task itself.
            }
        }
    };
    const size_t helpers = size_t(std::max(0, std::min(threads, int(tasks.size() / 64) + 1) - 1));
    std::vector<std::thread> workers;
    workers.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i) {
        try {
            workers.emplace_back(work);
        } catch (const std::system_error&) {
            break; // fewer threads do the same work
        }
    }
    work();
    for (std::thread& worker : workers)
        worker.join();
}
