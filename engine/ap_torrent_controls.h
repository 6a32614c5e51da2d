#pragma once
// What the detail panes change on a running torrent task: file priorities, rate limits and
// super seeding, applied through the published copy of the task's handle. Each call returns
// false, changing nothing, when the torrent went away; the caller keeps its record as it is.
#include "engine/ap_globals.h"

class ApVrlManager;
class QObject;

namespace ApTorrentControls {

// Sets a file's priority (libtorrent's 0..7).
bool setFilePriority(const ApGlobals::Vrl::DownloadTask& task, int fileIndex, int priority);

// Raises a media file's head pieces once the torrent reports `priority` for the file:
// libtorrent applies file priorities asynchronously and then recomputes every piece priority,
// which wipes raised heads. Checked every 20 ms for 5 s at most from a timer under
// `timerParent`; nothing for a file that is no media file.
void raiseHeadWhenApplied(ApVrlManager& engine, const ApGlobals::Vrl::DownloadTask& task, int fileIndex,
                          int priority, QObject& timerParent);

// A rate limit in bytes per second, -1 for none.
bool setRateLimit(const ApGlobals::Vrl::DownloadTask& task, bool upload, int limit);

bool setSuperSeeding(const ApGlobals::Vrl::DownloadTask& task, bool on);

} // namespace ApTorrentControls
