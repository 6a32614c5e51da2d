#pragma once
// The file an HTTP or FTP task writes on disk. That is the save path itself, unless a file the
// task did not make was there as a run started: the run then writes into a file of the task's
// own beside it, which replaces the save path only once every byte is in. So a user's file is
// never written, truncated or removed by a task that does not complete.
#include "engine/ap_globals.h"

#include <QString>

namespace ApTaskFile {

// The task's own file beside the save path, "<name>.<task key>.vrlpart": in the same folder,
// so that moving it over the save path is one atomic rename.
QString partPathFor(const QString& savePath, const QString& taskKey);

// Chooses the file a run writes into; the task thread calls it as the run starts.
void chooseForRun(ApGlobals::Vrl::DownloadTask& task);

// The file the task writes into: its part file or the save path.
QString workPath(const ApGlobals::Vrl::DownloadTask& task);

// The file that holds the task's downloaded bytes and is the task's to remove; empty when
// nothing on disk is known to be the task's.
QString ownFile(const ApGlobals::Vrl::DownloadTask& task);

// Removes the task's own file, and nothing else: never a user's file at the save path, never
// a folder.
void removeOwnFile(ApGlobals::Vrl::DownloadTask& task);

// Removes the task's own file and chooses again: the next bytes go into a new file.
void startAfresh(ApGlobals::Vrl::DownloadTask& task);

// Before a task counts as completed: its file holds `size` bytes and stands at the save path
// (a part file is moved there now). Otherwise false, with the reason.
bool finish(ApGlobals::Vrl::DownloadTask& task, qint64 size, QString* reason);

} // namespace ApTaskFile
