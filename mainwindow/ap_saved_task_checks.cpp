#include "mainwindow/ap_saved_task_checks.h"

#include "engine/ap_globals.h"
#include "dialogs/newtask/ap_torrent_loader.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QThread>

#include <libtorrent/torrent_info.hpp>

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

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

std::vector<ApSavedTask> ApSavedTaskChecks::readAll(QSettings& store, const QString& tasksGroup,
                                                   const QString& copiesFolder, int threads)
{
    store.beginGroup(tasksGroup);
    const QStringList keys = store.childGroups();
    // One listing of the private copies instead of a look-up per torrent task.
    const QStringList copyNames =
        QDir(copiesFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    const QSet<QString> copies(copyNames.begin(), copyNames.end());
    std::vector<ApSavedTask> tasks(size_t(keys.size()));
    for (int i = 0; i < keys.size(); ++i) {
        ApSavedTask& task = tasks[size_t(i)];
        task.key = keys.at(i);
        store.beginGroup(task.key);
        task.stored = ApTaskRecord::readRowFields(store);
        store.endGroup();
        task.copyListed = task.stored.taskType == ApGlobals::Ui::TorrentFileTask
                          && copies.contains(task.key + QStringLiteral(".vrlbt"));
    }
    store.endGroup();
    run(tasks, threads);
    return tasks;
}

ApSavedTaskReader::ApSavedTaskReader(QSettings& store, const QString& tasksGroup, const QString& copiesFolder,
                                     int threads)
    : m_read(std::async(std::launch::async, [&store, tasksGroup, copiesFolder, threads] {
        return ApSavedTaskChecks::readAll(store, tasksGroup, copiesFolder, threads);
    }))
{
}

std::vector<ApSavedTask> ApSavedTaskReader::take()
{
    return m_read.get();
}

int ApSavedTaskChecks::usableProcessors()
{
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1, QThread::idealThreadCount());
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
