#pragma once
// The disk's share of the start-up pass, done for all saved tasks on worker threads while the
// rows are built: each torrent task's private copy is read and decoded, and the files a row's
// status and icon depend on are looked up. The rows take the answers in their own order, so
// refusals and their messages keep the pass's order.

#include "core/ap_folder_lookups.h"
#include "core/ap_task_record.h"

#include <QString>

#include <libtorrent/sha1_hash.hpp>

#include <atomic>
#include <future>
#include <memory>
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
};

namespace ApSavedTaskChecks {
// The store's part of the pass: in the group `tasksGroup` of `store`, every record in the order
// the store lists them (see ApSavedTask for what of it), and which of them have their private
// copy in `copiesFolder`. Nothing is checked yet.
std::vector<ApSavedTask> readRecords(QSettings& store, const QString& tasksGroup, const QString& copiesFolder);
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

// The workers' part of a pass over `tasks`, shared by any number of threads: each worker takes
// the next task no one has taken, and the rows' thread can ask for one task in its order, which
// it then checks itself unless a worker has it already. So the rows are built while the workers
// check the tasks ahead of them, and no task is checked twice.
class ApSavedTaskCheckPass
{
public:
    explicit ApSavedTaskCheckPass(std::vector<ApSavedTask>& tasks);
    // A worker's loop: returns when every task has been taken.
    void work();
    // work() on up to `threads` threads, the caller's among them; returns when they are done.
    void workOn(int threads);
    // The task at `index` once its check is done; asked from one thread only.
    ApSavedTask& checked(size_t index);

private:
    enum : int { Open, Taken, Done };
    bool take(size_t index);
    void check(size_t index, ApFolderLookups& folders);

    std::vector<ApSavedTask>& m_tasks;
    std::unique_ptr<std::atomic<int>[]> m_states;
    std::atomic<size_t> m_next{0};
    ApFolderLookups m_checkedFolders; // for the tasks `checked` checks itself
};

// The pass on a thread of its own, begun while the window is still being built: the store's parse
// and the copies' decoding are most of a large pass. The reader's thread reads the records, then
// checks them with up to `threads` workers (itself among them); the rows' thread joins in through
// `checked`. Until `records` has returned, the store is the reader's alone.
class ApSavedTaskReader
{
public:
    ApSavedTaskReader(QSettings& store, const QString& tasksGroup, const QString& copiesFolder, int threads);
    // Waits for the workers.
    ~ApSavedTaskReader();
    // Waits for the records, unchecked, in the store's order; an error in their read is raised
    // here, once. They stay the reader's.
    std::vector<ApSavedTask>& records();
    // The task at `index` of `records()` once its check is done.
    ApSavedTask& checked(size_t index);

private:
    std::vector<ApSavedTask> m_tasks;
    std::unique_ptr<ApSavedTaskCheckPass> m_pass; // made with the records
    std::promise<void> m_recordsRead;
    std::future<void> m_records;
    std::future<void> m_work; // last: it waits for the thread before the members above go
};
