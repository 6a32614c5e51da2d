#pragma once
// The disk's share of the start-up pass, done for all saved tasks at once on worker threads
// before the rows are built: each torrent task's private copy is read and decoded, and the
// files a row's status and icon depend on are looked up. The rows then take the answers in
// their own order, so refusals and their messages keep the pass's order.

#include "core/ap_task_record.h"

#include <QString>

#include <libtorrent/sha1_hash.hpp>

#include <future>
#include <vector>

class QSettings;

struct ApPathLook
{
    bool exists = false;
    bool isDir = false;
};

struct ApSavedTask
{
    // Read by the pass from the store.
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
// The whole read of the pass: in the group `tasksGroup` of `store`, every record's row fields in
// the order the store lists them, which of them have their private copy in `copiesFolder`, and
// the workers' part (run below).
std::vector<ApSavedTask> readAll(QSettings& store, const QString& tasksGroup, const QString& copiesFolder,
                                 int threads);
// Fills the workers' part of every task, on up to `threads` threads (the caller's among them);
// returns when all are done.
void run(std::vector<ApSavedTask>& tasks, int threads);
// The processors this process may run on (an affinity mask counts), at least 1.
int usableProcessors();
// Whether the torrent file at `path` decodes; its hash as the pass compares torrents by it.
bool decodeCopy(const QString& path, lt::sha1_hash& hash);
ApPathLook look(const QString& path);
// The entry beside the save path named after the torrent, as the row's icon looks for it.
QString namedPath(const QString& savePath, const QString& torrentName);
} // namespace ApSavedTaskChecks

// readAll on a thread of its own, begun while the window is still being built: the store's parse
// and the copies' decoding are most of a large pass. Until `take` has returned, the store is the
// reader's alone.
class ApSavedTaskReader
{
public:
    ApSavedTaskReader(QSettings& store, const QString& tasksGroup, const QString& copiesFolder, int threads);
    // Waits for the read and hands its result over; an error in it is raised here.
    std::vector<ApSavedTask> take();

private:
    std::future<std::vector<ApSavedTask>> m_read;
};
