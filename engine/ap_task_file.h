#pragma once
// The file an HTTP or FTP task writes on disk. That is the save path itself, unless a file the
// task did not make was there as a run started: the run then writes into a file of the task's
// own beside it, which replaces the save path only once every byte is in. A file is the
// task's own only when it is the very file the task made (its identity, kept in the task's
// record), or its part file, whose name only this program gives; so a user's file is never
// written, truncated or removed by the task, whenever it comes to the save path.
#include "engine/ap_globals.h"

#include <QString>
#include <QStringList>

class QFile;

namespace ApTaskFile {

// The task's own file beside the save path, "<name>.<task key>.vrlpart": in the same folder,
// so that moving it over the save path is one atomic rename.
QString partPathFor(const QString& savePath, const QString& taskKey);

// The task's part file when it is on disk: a regular file only, since a link or a folder by
// that name is not the task's doing. Empty otherwise.
QString ownPartFile(const QString& savePath, const QString& taskKey);

// Chooses the file a run writes into; the task thread calls it as the run starts.
void chooseForRun(ApGlobals::Vrl::DownloadTask& task);

// The file the task writes into: its part file or the save path.
QString workPath(const ApGlobals::Vrl::DownloadTask& task);

// Opens the file the run writes into, for reading and writing and never truncated: the file
// the task made, or a new one it makes now and keeps as its own. False, with the reason, when
// that file is gone, another one stands in its place, or its path now leads into another
// task's data (ApTaskLocation).
bool openWork(ApGlobals::Vrl::DownloadTask& task, QFile& file, ApFailure* reason);

// The files on disk that are the task's own: its part file, and the file at the save path
// when that is the one the task made.
QStringList ownFiles(const ApGlobals::Vrl::DownloadTask& task);

// Removes the task's own files, and nothing else: never a user's file at the save path, never
// a folder or a link.
void removeOwnFile(ApGlobals::Vrl::DownloadTask& task);

// Removes the task's own file, chooses again and makes the new file, for a fetch that opens
// it by name. False, with the reason and nothing touched, when the task's path now leads
// into another task's data.
bool startAfresh(ApGlobals::Vrl::DownloadTask& task, ApFailure* refusal);

// The run has let go of the task's file: from now on a change to it is someone else's.
void leaveAtRest(ApGlobals::Vrl::DownloadTask& task);

// Before a task counts as completed: its file is the one it made, holds `size` bytes and
// stands at the save path (a part file is moved there now). Otherwise false, with the reason.
bool finish(ApGlobals::Vrl::DownloadTask& task, qint64 size, ApFailure* reason);

} // namespace ApTaskFile
