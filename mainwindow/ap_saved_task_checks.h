#pragma once
// The disk's share of the start-up pass, done for all saved tasks on worker threads while the
// rows are built: each torrent task's private copy is read and decoded, and the files a row's
// status and icon depend on are looked up. The rows take the answers in their own order, so
// refusals and their messages keep the pass's order.

#include "core/ap_data_paths.h"
#include "core/ap_folder_lookups.h"
#include "core/ap_task_record.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <libtorrent/sha1_hash.hpp>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

class QSettings;

using ApPathLook = ApFolderEntry;

struct ApSavedTask
{
    // Read by the pass from the store: the row's fields, and the whole record of a task that is
    // not completed (what the supervisor starts it from).
    QString key;
    ApTaskRecord::StoredTask stored;
    bool copyListed = false; // a torrent file task whose private copy is in its folder
    // Found by the workers; none of it holds unless `checked`.
    bool checked = false;
    bool copyDecoded = false; // the copy decodes as a torrent
    lt::sha1_hash infoHash;   // its v1 hash where it has one, else its best
    ApPathLook target;        // the task's save path
    ApPathLook named;         // a torrent's folder entry named after it, when the target is missing
    QString location;         // the save path's real location (ApDataPaths)
};

namespace ApSavedTaskChecks {
// The store's part of the pass: in the group `tasksGroup` of `store`, every record in the order
// the store lists them (see ApSavedTask for what of it), and which of them have their private
// copy in `copiesFolder`. Nothing is checked yet.
std::vector<ApSavedTask> readRecords(QSettings& store, const QString& tasksGroup, const QString& copiesFolder);
// The same in two steps, for a reader that hands each record on as it is read: the keys in the
// store's order and the private copies' names, then the record of one key. `store` is in the
// group `tasksGroup` for both.
QStringList listRecords(QSettings& store, const QString& copiesFolder, QSet<QString>& copyNames);
void readRecord(QSettings& store, const QSet<QString>& copyNames, ApSavedTask& task);
// readRecords, then the workers' part (run below).
std::vector<ApSavedTask> readAll(QSettings& store, const QString& tasksGroup, const QString& copiesFolder,
                                 int threads);
// Fills the workers' part of every task, on up to `threads` threads (the caller's among them);
// returns when all are done.
void run(std::vector<ApSavedTask>& tasks, int threads);
// The processors this process may run on (an affinity mask counts), at least 1.
int usableProcessors();
// Whether the torrent file at `path` decodes; its hash as the pass compares torrents by it.
bool decodeCopy(const QString& path, lt::sha1_hash& hash);
// The same through `folders`, as the pass's workers read the copies.
bool decodeCopy(ApFolderLookups& folders, const QString& path, lt::sha1_hash& hash);
ApPathLook look(const QString& path);
// The entry beside the save path named after the torrent, as the row's icon looks for it.
QString namedPath(const QString& savePath, const QString& torrentName);
} // namespace ApSavedTaskChecks

// How many of a pass's records are read, for the threads that check and show them meanwhile.
class ApSavedRecordsRead
{
public:
    // The reader's side: the first `count` records are read; or the read ended with `error`.
    void publish(size_t count);
    void fail(std::exception_ptr error);
    // Waits until the record at `index` is read: false if the read failed before it.
    bool waitFor(size_t index);
    // How many are read so far.
    size_t count() const;
    // The read's error, raised once a wait has returned false.
    [[noreturn]] void raise();

private:
    std::atomic<size_t> m_count{0};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::exception_ptr m_error; // under m_mutex
};

// The workers' part of a pass over `tasks`, shared by any number of threads: each worker takes
// the next task no one has taken, and the rows' thread can ask for one task in its order, which
// it then checks itself unless a worker has it already. So the rows are built while the workers
// check the tasks ahead of them, and no task is checked twice. With `read`, the records are
// still being read: a task is taken only once its record is.
class ApSavedTaskCheckPass
{
public:
    explicit ApSavedTaskCheckPass(std::vector<ApSavedTask>& tasks, ApSavedRecordsRead* read = nullptr);
    // A worker's loop: returns when every task has been taken, or the records' read failed.
    void work();
    // work() on up to `threads` threads, the caller's among them, which first runs `before` (the
    // records' read) while the others wait for the records; returns when they are done.
    void workOn(int threads, const std::function<void()>& before = {});
    // The task at `index` once its check is done; asked from one thread only. Raises the
    // records' read error, if it failed before that task.
    ApSavedTask& checked(size_t index);

private:
    enum : int { Open, Taken, Done };
    // How far ahead of its own task `checked` checks while a worker has that one.
    static constexpr size_t LookAhead = 256;
    bool take(size_t index);
    void check(size_t index, ApFolderLookups& folders, ApDataPaths::Resolver& locations);

    std::vector<ApSavedTask>& m_tasks;
    ApSavedRecordsRead* m_read;
    std::unique_ptr<std::atomic<int>[]> m_states;
    std::atomic<size_t> m_next{0};
    ApFolderLookups m_checkedFolders; // for the tasks `checked` checks itself
    ApDataPaths::Resolver m_checkedLocations;
    size_t m_aheadFrom = 0;           // where `checked` looks for an open task next
};

// The pass on a thread of its own, begun while the window is still being built: the store's parse
// and the copies' decoding are most of a large pass. The reader's thread lists and reads the
// records through a store object of its own (`store`, on the same file as the rows' object, so
// both see the same records), while up to `threads` - 1 workers check those read; once all are
// read it checks beside them. The rows' thread takes each task in its order through `checked` as
// soon as its record is read, so the rows are built while the records are still being read.
class ApSavedTaskReader
{
public:
    ApSavedTaskReader(std::unique_ptr<QSettings> store, const QString& tasksGroup, const QString& copiesFolder,
                      int threads);
    // Waits for the workers.
    ~ApSavedTaskReader();
    // Waits for the listing: how many records there are. An error in the listing is raised here.
    size_t size();
    // The task at `index` (below size()) once its record is read and its check done; an error in
    // the read before it is raised here. The tasks stay the reader's.
    ApSavedTask& checked(size_t index);

private:
    std::unique_ptr<QSettings> m_store;
    std::vector<ApSavedTask> m_tasks;
    ApSavedRecordsRead m_read;
    std::unique_ptr<ApSavedTaskCheckPass> m_pass; // made with the listing
    std::promise<void> m_listing;
    std::shared_future<void> m_listed;
    std::future<void> m_work; // last: it waits for the thread before the members above go
};
