#pragma once
// The disk's share of the start-up pass, done for all saved tasks at once on worker threads
// before the rows are built: each torrent task's private copy is read and decoded, and the
// files a row's status and icon depend on are looked up. The rows then take the answers in
// their own order, so refusals and their messages keep the pass's order.

#include "core/ap_task_record.h"

#include <QString>

#include <libtorrent/sha1_hash.hpp>

#include <vector>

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
// Fills the workers' part of every task, on up to `threads` threads (the caller's among them);
// returns when all are done.
void run(std::vector<ApSavedTask>& tasks, int threads);
// Whether the torrent file at `path` decodes; its hash as the pass compares torrents by it.
bool decodeCopy(const QString& path, lt::sha1_hash& hash);
ApPathLook look(const QString& path);
// The entry beside the save path named after the torrent, as the row's icon looks for it.
QString namedPath(const QString& savePath, const QString& torrentName);
} // namespace ApSavedTaskChecks
