/*
 * Reads the stored tasks from a settings store and checks each against the disk on several
 * threads. ApSavedTaskReader lists the keys on a background thread, then reads the records in
 * order and announces its progress through ApSavedRecordsRead. The threads of ApSavedTaskCheckPass
 * wait for a record to be read, claim it through its atomic state and check it, while the consumer
 * asks for tasks by index and helps with the checks instead of idling. The consumer has to call
 * size() before checked(), because size() waits until the list and the pass exist.
 */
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

// Writes to its own task only. The look-up helpers are used without a lock, so each thread brings
// its own pair.
void checkTask(ApSavedTask& task, ApFolderLookups& folders, ApDataPaths::Resolver& locations)
{
    const ApTaskRecord::StoredTask& stored = task.stored;
    if (stored.taskType == ApGlobals::Ui::TorrentFileTask && task.copyListed)
        task.copyDecoded = ApSavedTaskChecks::decodeCopy(folders, stored.torrentInput, task.infoHash);
    const QString savePath = QDir::toNativeSeparators(stored.savePathName);
    task.target = folders.look(savePath);
    using Kind = ApDataPaths::Resolver::Kind;
    task.location = locations.realLocation(savePath, task.target.isDir ? Kind::Folder : Kind::NotAFolder);
    // Mostly the path itself: one copy of the text serves both.
    if (task.location == savePath)
        task.location = savePath;
    // The second look is needed only when the save path itself is missing: the content may lie
    // beside it under the torrent's name.
    const bool torrent = stored.taskType == ApGlobals::Ui::TorrentFileTask || stored.taskType == ApGlobals::Ui::MagnetTask;
    if (torrent && !task.target.exists)
        task.named = folders.look(ApSavedTaskChecks::namedPath(savePath, stored.torrentName));
    // Set last: when a step above throws, check() swallows the exception and this flag stays
    // unset.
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
    // "/data/a.torrent" with the name "Film" gives "/data/Film": the last part of the save path is
    // replaced, not extended.
    return QFileInfo(savePath).path() + QLatin1Char('/') + torrentName;
}

// The store must already be inside the tasks group, since childGroups() lists the groups below the
// current one.
QStringList ApSavedTaskChecks::listRecords(QSettings& store, const QString& copiesFolder, QSet<QString>& copyNames)
{
    const QStringList keys = store.childGroups();
    ApStartupTrace::mark("reader: tasks listed");
    // One listing of the private copies instead of a look-up per torrent task.
    const QStringList names =
        QDir(copiesFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    copyNames = QSet<QString>(names.begin(), names.end());
    return keys;
}

void ApSavedTaskChecks::readRecord(QSettings& store, const QSet<QString>& copyNames, ApSavedTask& task)
{
    store.beginGroup(task.key);
    task.stored = ApTaskRecord::readRowFields(store);
    // A task that is not completed goes to the supervisor with its whole record: read here,
    // not once more by the rows' thread.
    if (task.stored.state != ApGlobals::Vrl::StateCompleted)
        ApTaskRecord::readOtherFields(store, task.stored);
    store.endGroup();
    // The copy is recognised by name alone, the task's key plus the suffix; whether it can be
    // decoded is found out in checkTask.
    task.copyListed = task.stored.taskType == ApGlobals::Ui::TorrentFileTask
                      && copyNames.contains(task.key + QStringLiteral(".vrlbt"));
}

std::vector<ApSavedTask> ApSavedTaskChecks::readRecords(QSettings& store, const QString& tasksGroup,
                                                       const QString& copiesFolder)
{
    store.beginGroup(tasksGroup);
    QSet<QString> copyNames;
    const QStringList keys = listRecords(store, copiesFolder, copyNames);
    std::vector<ApSavedTask> tasks(size_t(keys.size()));
    for (int i = 0; i < keys.size(); ++i) {
        ApSavedTask& task = tasks[size_t(i)];
        task.key = keys.at(i);
        readRecord(store, copyNames, task);
    }
    store.endGroup();
    ApStartupTrace::mark("reader: records read");
    return tasks;
}

std::vector<ApSavedTask> ApSavedTaskChecks::readAll(QSettings& store, const QString& tasksGroup,
                                                   const QString& copiesFolder, int threads)
{
    std::vector<ApSavedTask> tasks = readRecords(store, tasksGroup, copiesFolder);
    // The store is no longer touched from here on; the threads work on the records in memory.
    run(tasks, threads);
    return tasks;
}

int ApSavedTaskChecks::usableProcessors()
{
#ifdef __linux__
    cpu_set_t set;
    // Counts the processors this thread may run on, which can be fewer than the machine has. If
    // the call fails, Qt's count is used, raised to at least 1.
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

// Records below count must be complete before this call: the release store here and the acquire
// loads elsewhere make their contents visible to the other threads. The count is changed under the
// mutex although it is atomic; otherwise a waiter that has just tested it but does not sleep yet
// could miss the wake-up.
void ApSavedRecordsRead::publish(size_t count)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_count.store(count, std::memory_order_release);
    }
    m_changed.notify_all();
}

// The count stays as it is, so records published before the error can still be used.
void ApSavedRecordsRead::fail(std::exception_ptr error)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_error = std::move(error);
    }
    m_changed.notify_all();
}

size_t ApSavedRecordsRead::count() const
{
    return m_count.load(std::memory_order_acquire);
}

// Returns false only after fail(), for an index that was never published. The reading side must
// therefore end with a full publish or with fail(), or waiters sleep for ever.
bool ApSavedRecordsRead::waitFor(size_t index)
{
    if (index < m_count.load(std::memory_order_acquire))
        return true;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [&] { return index < m_count.load(std::memory_order_acquire) || m_error; });
    return index < m_count.load(std::memory_order_acquire);
}

// Only to be called once waitFor has returned false: rethrowing needs an error to be stored.
void ApSavedRecordsRead::raise()
{
    std::exception_ptr error;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        error = m_error;
    }
    std::rethrow_exception(error);
}

// Keeps a reference to the tasks and one state for each, so the vector must have its final size by
// now and outlive the pass.
ApSavedTaskCheckPass::ApSavedTaskCheckPass(std::vector<ApSavedTask>& tasks, ApSavedRecordsRead* read)
    : m_tasks(tasks)
    , m_read(read)
    , m_states(std::make_unique<std::atomic<int>[]>(tasks.size()))
{
    for (size_t i = 0; i < tasks.size(); ++i)
        m_states[i].store(Open, std::memory_order_relaxed);
}

void ApSavedTaskCheckPass::work()
{
    ApFolderLookups folders;
    ApDataPaths::Resolver locations;
    // The shared counter gives each worker a different index. A failed wait ends the worker,
    // because every later index lies beyond the published count too.
    for (size_t i = m_next++; i < m_tasks.size(); i = m_next++) {
        if (m_read && !m_read->waitFor(i))
            return;
        // Fails when checked() has claimed this task first.
        if (take(i))
            check(i, folders, locations);
    }
}

void ApSavedTaskCheckPass::workOn(int threads, const std::function<void()>& before)
{
    // The calling thread works too, hence the 1 taken off. With 200 tasks and 8 threads, 200 / 64
    // + 1 is 4, so 3 helpers start; below 64 tasks there are none.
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
    // Runs while the helpers are already working, so they can check what it publishes. It must not
    // throw: destroying threads that are not joined ends the process.
    if (before)
        before();
    work();
    for (std::thread& worker : workers)
        worker.join();
}

// Returns once the task is done, whether checked here or by a worker. To be called from one thread
// at a time, as the look-up helpers and m_aheadFrom are not locked. Throws the reader's error when
// the record was never read.
ApSavedTask& ApSavedTaskCheckPass::checked(size_t index)
{
    if (m_read && !m_read->waitFor(index))
        m_read->raise();
    if (take(index)) {
        check(index, m_checkedFolders, m_checkedLocations);
        return m_tasks[index];
    }
    // A worker has it. Rather than wait idle, check one of the next open tasks whose record is
    // read: when the workers check no faster than the rows are built, the two would otherwise go
    // on in step, this thread waiting for every task.
    size_t ahead = std::max(index + 1, m_aheadFrom);
    while (m_states[index].load(std::memory_order_acquire) != Done) {
        // Only records already read may be taken ahead; waiting for one here would delay the task
        // that was asked for.
        const size_t readCount = m_read ? m_read->count() : m_tasks.size();
        // A relaxed load is enough to skip claimed tasks, since take() makes the real decision.
        while (ahead < readCount && ahead < index + LookAhead && m_states[ahead].load(std::memory_order_relaxed) != Open)
            ++ahead;
        if (ahead < readCount && ahead < index + LookAhead && take(ahead))
            check(ahead, m_checkedFolders, m_checkedLocations);
        else
            std::this_thread::yield(); // one task's check is short
    }
    // Remembered so that the next call does not go over the same claimed tasks again.
    m_aheadFrom = ahead;
    return m_tasks[index];
}

bool ApSavedTaskCheckPass::take(size_t index)
{
    int open = Open;
    // Of several threads trying at once, exactly one changes Open to Taken and may write to the
    // task.
    return m_states[index].compare_exchange_strong(open, Taken, std::memory_order_acq_rel);
}

void ApSavedTaskCheckPass::check(size_t index, ApFolderLookups& folders, ApDataPaths::Resolver& locations)
{
    try {
        checkTask(m_tasks[index], folders, locations);
    } catch (...) {
        // Left unchecked: admission checks that task itself. Done all the same, so that no
        // thread waits for it.
    }
    // Pairs with the acquire load in checked(), so whoever sees Done also sees the results.
    m_states[index].store(Done, std::memory_order_release);
}

ApSavedTaskReader::ApSavedTaskReader(std::unique_ptr<QSettings> store, const QString& tasksGroup,
                                     const QString& copiesFolder, int threads)
    : m_store(std::move(store))
    , m_listed(m_listing.get_future())
{
    m_work = std::async(std::launch::async, [this, tasksGroup, copiesFolder, threads] {
        ApLaunchHeap::adoptThisThread();
        QSettings& store = *m_store;
        QStringList keys;
        QSet<QString> copyNames;
        try {
            store.beginGroup(tasksGroup);
            keys = ApSavedTaskChecks::listRecords(store, copiesFolder, copyNames);
            // Sized once, before the pass takes its reference and its states from it.
            m_tasks.resize(size_t(keys.size()));
            for (int i = 0; i < keys.size(); ++i)
                m_tasks[size_t(i)].key = keys.at(i);
            m_pass = std::make_unique<ApSavedTaskCheckPass>(m_tasks, &m_read);
        } catch (...) {
            // Reaches the consumer as an exception out of size().
            m_listing.set_exception(std::current_exception());
            return;
        }
        // Only now may size() return: m_tasks has its size and m_pass exists.
        m_listing.set_value();
        m_pass->workOn(threads, [&] {
            // Handed on in small batches: the rows' thread starts on the first ones at once,
            // and the waiting threads are woken a few hundred times, not once per record.
            constexpr size_t Batch = 64;
            try {
                for (size_t i = 0; i < m_tasks.size(); ++i) {
                    ApSavedTaskChecks::readRecord(store, copyNames, m_tasks[i]);
                    // 150 tasks are published at 64 and 128, and the call after the loop hands on
                    // the last 22.
                    if ((i + 1) % Batch == 0)
                        m_read.publish(i + 1);
                }
                store.endGroup();
                m_read.publish(m_tasks.size());
                ApStartupTrace::mark("reader: records read");
            } catch (...) {
                // Wakes the workers, which then stop, and lets checked() throw for the records
                // that were not read. Caught here because workOn must not see an exception.
                m_read.fail(std::current_exception());
            }
        });
        ApStartupTrace::mark("reader: tasks checked");
    });
}

ApSavedTaskReader::~ApSavedTaskReader()
{
    // The thread uses the members of this object, so it has to end before they are destroyed.
    if (m_work.valid())
        m_work.wait();
}

size_t ApSavedTaskReader::size()
{
    // Waits for the listing and throws its error, if there was one.
    m_listed.get();
    return m_tasks.size();
}

ApSavedTask& ApSavedTaskReader::checked(size_t index)
{
    return m_pass->checked(index);
}
