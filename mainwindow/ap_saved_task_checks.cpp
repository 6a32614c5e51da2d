#include "mainwindow/ap_saved_task_checks.h"

#include "core/ap_launch_heap.h"
#include "core/ap_startup_trace.h"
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

void checkTask(ApSavedTask& task, ApFolderLookups& folders)
{
    const ApTaskRecord::StoredTask& stored = task.stored;
    if (stored.taskType == ApGlobals::Ui::TorrentFileTask && task.copyListed)
        task.copyDecoded = ApSavedTaskChecks::decodeCopy(folders, stored.torrentInput, task.infoHash);
    const QString savePath = QDir::toNativeSeparators(stored.savePathName);
    task.target = folders.look(savePath);
    const bool torrent = stored.taskType == ApGlobals::Ui::TorrentFileTask || stored.taskType == ApGlobals::Ui::MagnetTask;
    if (torrent && !task.target.exists)
        task.named = folders.look(ApSavedTaskChecks::namedPath(savePath, stored.torrentName));
    task.checked = true;
}

bool hashOf(const ApLoadedTorrent& torrent, lt::sha1_hash& hash)
{
    // Only the hash is kept: the decoded torrents of all tasks at once would hold much memory.
    if (!torrent.ok() || !torrent.info)
        return false;
    // The v1 hash where there is one: the one a magnet link of the same torrent names.
    const lt::info_hash_t hashes = torrent.info->info_hashes();
    hash = hashes.has_v1() ? hashes.v1 : hashes.get_best();
    return true;
}

} // namespace

bool ApSavedTaskChecks::decodeCopy(const QString& path, lt::sha1_hash& hash)
{
    return hashOf(ApTorrentLoader::load(path, ApTorrentLoader::PageMaxBytes), hash);
}

bool ApSavedTaskChecks::decodeCopy(ApFolderLookups& folders, const QString& path, lt::sha1_hash& hash)
{
    std::vector<char> bytes;
    if (!folders.read(path, ApTorrentLoader::PageMaxBytes, bytes))
        return false;
    return hashOf(ApTorrentLoader::decode(bytes), hash);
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

std::vector<ApSavedTask> ApSavedTaskChecks::readRecords(QSettings& store, const QString& tasksGroup,
                                                       const QString& copiesFolder)
{
    store.beginGroup(tasksGroup);
    const QStringList keys = store.childGroups();
    ApStartupTrace::mark("reader: tasks listed");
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
        // A task that is not completed goes to the supervisor with its whole record: read here,
        // not once more by the rows' thread.
        if (task.stored.state != ApGlobals::Vrl::StateCompleted)
            ApTaskRecord::readOtherFields(store, task.stored);
        store.endGroup();
        task.copyListed = task.stored.taskType == ApGlobals::Ui::TorrentFileTask
                          && copies.contains(task.key + QStringLiteral(".vrlbt"));
    }
    store.endGroup();
    ApStartupTrace::mark("reader: records read");
    return tasks;
}

std::vector<ApSavedTask> ApSavedTaskChecks::readAll(QSettings& store, const QString& tasksGroup,
                                                   const QString& copiesFolder, int threads)
{
    std::vector<ApSavedTask> tasks = readRecords(store, tasksGroup, copiesFolder);
    run(tasks, threads);
    return tasks;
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
    ApSavedTaskCheckPass pass(tasks);
    pass.workOn(threads);
}

ApSavedTaskCheckPass::ApSavedTaskCheckPass(std::vector<ApSavedTask>& tasks)
    : m_tasks(tasks)
    , m_states(std::make_unique<std::atomic<int>[]>(tasks.size()))
{
    for (size_t i = 0; i < tasks.size(); ++i)
        m_states[i].store(Open, std::memory_order_relaxed);
}

void ApSavedTaskCheckPass::work()
{
    ApFolderLookups folders;
    for (size_t i = m_next++; i < m_tasks.size(); i = m_next++) {
        if (take(i))
            check(i, folders);
    }
}

void ApSavedTaskCheckPass::workOn(int threads)
{
    const size_t helpers = size_t(std::max(0, std::min(threads, int(m_tasks.size() / 64) + 1) - 1));
    std::vector<std::thread> workers;
    workers.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i) {
        try {
            workers.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            break; // fewer threads do the same work
        }
    }
    work();
    for (std::thread& worker : workers)
        worker.join();
}

ApSavedTask& ApSavedTaskCheckPass::checked(size_t index)
{
    if (take(index)) {
        check(index, m_checkedFolders);
    } else {
        // A worker has it: one task's check is short.
        while (m_states[index].load(std::memory_order_acquire) != Done)
            std::this_thread::yield();
    }
    return m_tasks[index];
}

bool ApSavedTaskCheckPass::take(size_t index)
{
    int open = Open;
    return m_states[index].compare_exchange_strong(open, Taken, std::memory_order_acq_rel);
}

void ApSavedTaskCheckPass::check(size_t index, ApFolderLookups& folders)
{
    try {
        checkTask(m_tasks[index], folders);
    } catch (...) {
        // Left unchecked: admission checks that task itself. Done all the same, so that no
        // thread waits for it.
    }
    m_states[index].store(Done, std::memory_order_release);
}

ApSavedTaskReader::ApSavedTaskReader(QSettings& store, const QString& tasksGroup, const QString& copiesFolder,
                                     int threads)
    : m_records(m_recordsRead.get_future())
{
    m_work = std::async(std::launch::async, [this, &store, tasksGroup, copiesFolder, threads] {
        ApLaunchHeap::adoptThisThread();
        try {
            m_tasks = ApSavedTaskChecks::readRecords(store, tasksGroup, copiesFolder);
            m_pass = std::make_unique<ApSavedTaskCheckPass>(m_tasks);
        } catch (...) {
            m_recordsRead.set_exception(std::current_exception());
            return;
        }
        m_recordsRead.set_value();
        m_pass->workOn(threads);
        ApStartupTrace::mark("reader: tasks checked");
    });
}

ApSavedTaskReader::~ApSavedTaskReader()
{
    if (m_work.valid())
        m_work.wait();
}

std::vector<ApSavedTask>& ApSavedTaskReader::records()
{
    m_records.get();
    return m_tasks;
}

ApSavedTask& ApSavedTaskReader::checked(size_t index)
{
    return m_pass->checked(index);
}
