#pragma once
// What the detail panes change on a running torrent task: file priorities, skipped files, rate
// limits, super seeding and the share ratio, applied through the published copy of the task's
// handle and to the task's record under its guards (the task's job reads them as it starts
// the torrent). Each call on the torrent returns false, changing nothing, when the torrent
// went away; the caller keeps its record as it is.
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

// Super seeding on the torrent and in the record. Switching on a torrent that is there but
// refuses it changes nothing and gives false; a torrent not added yet takes the record's
// setting when it starts.
bool switchSuperSeeding(ApGlobals::Vrl::DownloadTask& task, bool on);

// The record's share ratio (libtorrent 2.0 has no ratio per torrent).
void setShareRatio(ApGlobals::Vrl::DownloadTask& task, float ratio);

// Takes a file into the task's skipped files or out of them (the caller has set its priority),
// then stores them with the wanted bytes counted from the files themselves: the torrent's own
// status takes new priorities only after it has applied them. When the torrent went away the
// list changes and nothing is stored.
void setFileSkipped(ApGlobals::Vrl::DownloadTask& task, int fileIndex, bool skipped);

// Marks a media file as far enough downloaded for a preview.
void markFilePreviewReady(ApGlobals::Vrl::DownloadTask& task, int fileIndex);

// The session's IP filter, as the peers page changes it: one IPv4 address blocked (false for
// no such address or no session), or every rule dropped; the engine notes whether any is set.
bool blockAddress(ApVrlManager& engine, const QString& ipv4);
void unblockAll(ApVrlManager& engine);

} // namespace ApTorrentControls
