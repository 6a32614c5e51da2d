#include "engine/ap_task_file.h"

#include "engine/ap_task_location.h"
#include "engine/net/ap_failure_reason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

using namespace ApGlobals::Vrl;

namespace {
// The longest file name most file systems take, in bytes.
constexpr int MaxNameBytes = 255;

bool entryExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}
} // namespace

namespace ApTaskFile {

QString partPathFor(const QString& savePath, const QString& taskKey)
{
    const QFileInfo target(savePath);
    const QString suffix = QLatin1Char('.') + (taskKey.isEmpty() ? QStringLiteral("task") : taskKey)
                           + QStringLiteral(".vrlpart");
    QString name = target.fileName();
    // A long name is shortened, never the suffix that marks the file as the task's.
    while (!name.isEmpty() && (name + suffix).toUtf8().size() > MaxNameBytes)
        name.chop(name.at(name.size() - 1).isLowSurrogate() && name.size() > 1 ? 2 : 1);
    return QDir::toNativeSeparators(target.path() + QLatin1Char('/') + name + suffix);
}

void chooseForRun(DownloadTask& task)
{
    const QString part = partPathFor(task.savePath, task.taskKey);
    const ApFileIdentity recorded = task.ownFile.snapshot();
    const ApFileIdentity atPart = ApFileIdentity::ofPath(part);
    QString chosen;
    ApFileIdentity own;
    if (atPart.isValid()) {
        // An earlier run wrote there (a record that names no file may come from a program
        // that ended before it kept one): the file at the save path is still not the task's.
        chosen = part;
        own = (recorded.sameFile(atPart) ? recorded : atPart).inUse();
    } else if (recorded.standsAt(task.savePath)) {
        own = recorded.inUse();
    } else if (entryExists(task.savePath) && !QFileInfo(task.savePath).isDir()) {
        // Not the file the task made, or changed since it let go of it: the user's.
        chosen = part;
    }
    // Otherwise the run makes its file at the save path; a folder there stays the target, so
    // that opening it fails the run at once.
    task.partPath.set(chosen);
    task.ownFile.set(own);
}

QString workPath(const DownloadTask& task)
{
    const QString part = task.partPath.snapshot();
    return part.isEmpty() ? task.savePath : part;
}

bool openWork(DownloadTask& task, QFile& file, ApFailure* reason)
{
    // Nothing is opened through a link that leads into another task's data.
    *reason = ApTaskLocation::refusal(task);
    if (!reason->isEmpty())
        return false;
    const QString path = workPath(task);
    file.setFileName(path);
    // Unbuffered, so a full disk shows in the write that hits it, not in a later flush.
    const ApFileIdentity own = task.ownFile.snapshot();
    if (own.isValid()) {
        if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
            *reason = ApFailureReason::fileError(task.savePath, file.errorString());
            return false;
        }
        if (!own.sameFile(ApFileIdentity::ofDescriptor(file.handle()))) {
            file.close();
            *reason = ApFailureReason::notTheTasksFile(task.savePath);
            return false;
        }
        return true;
    }
    // The run makes its file: whatever stands at the name by now is someone else's.
    if (!file.open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        *reason = entryExists(path) && !QFileInfo(path).isDir()
                      ? ApFailureReason::notTheTasksFile(task.savePath)
                      : ApFailureReason::fileError(task.savePath, file.errorString());
        return false;
    }
    task.ownFile.set(ApFileIdentity::ofDescriptor(file.handle()));
    return true;
}

QString ownPartFile(const QString& savePath, const QString& taskKey)
{
    const QString part = partPathFor(savePath, taskKey);
    return ApFileIdentity::ofPath(part).isValid() ? part : QString();
}

QStringList ownFiles(const DownloadTask& task)
{
    QStringList files;
    const QString part = ownPartFile(task.savePath, task.taskKey);
    if (!part.isEmpty())
        files.append(part);
    if (task.ownFile.snapshot().standsAt(task.savePath))
        files.append(task.savePath);
    return files;
}

void removeOwnFile(DownloadTask& task)
{
    for (const QString& own : ownFiles(task))
        QFile::remove(own);
    task.ownFile.set(ApFileIdentity());
}

bool startAfresh(DownloadTask& task, ApFailure* refusal)
{
    *refusal = ApTaskLocation::refusal(task);
    if (!refusal->isEmpty())
        return false;
    removeOwnFile(task);
    chooseForRun(task);
    QFile file;
    ApFailure reason;
    if (openWork(task, file, &reason))
        return true;
    // Another file took the save path since the choice: the download goes beside it. Any
    // other failure shows again when the fetch opens the file.
    if (task.partPath.snapshot().isEmpty() && entryExists(task.savePath) && !QFileInfo(task.savePath).isDir()) {
        task.partPath.set(partPathFor(task.savePath, task.taskKey));
        openWork(task, file, &reason);
    }
    return true;
}

void leaveAtRest(DownloadTask& task)
{
    const ApFileIdentity own = task.ownFile.snapshot();
    if (!own.isValid())
        return;
    const ApFileIdentity now = ApFileIdentity::ofPath(workPath(task));
    // Gone or replaced meanwhile: the task has no file any more.
    task.ownFile.set(own.sameFile(now) ? own.leftAtRest(now) : ApFileIdentity());
}

bool finish(DownloadTask& task, qint64 size, ApFailure* reason)
{
    const QString part = task.partPath.snapshot();
    const QString work = part.isEmpty() ? task.savePath : part;
    // The folder may have gone while the bytes went on into a file no name reaches any more.
    if (!entryExists(work)) {
        *reason = ApFailureReason::fileError(task.savePath, qt_error_string(ENOENT));
        return false;
    }
    const ApFileIdentity own = task.ownFile.snapshot();
    const ApFileIdentity now = ApFileIdentity::ofPath(work);
    // Another file was moved over the task's: it is the user's, and stays as it is.
    if (!own.sameFile(now)) {
        *reason = ApFailureReason::notTheTasksFile(task.savePath);
        task.ownFile.set(ApFileIdentity());
        return false;
    }
    if (now.size != size) {
        *reason = ApFailureReason::fileNotAsWritten(task.savePath, now.size, size);
        // Someone else's doing: what is there now is not the task's to remove.
        task.ownFile.set(ApFileIdentity());
        return false;
    }
    if (!part.isEmpty()) {
        // rename() replaces the user's file in one step: there is never a moment without either.
        if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(task.savePath).constData()) != 0) {
            *reason = ApFailureReason::fileError(task.savePath, qt_error_string(errno));
            return false;
        }
        task.partPath.set(QString());
    }
    // A rename keeps the file's identity and its time: the record names it as it is now.
    task.ownFile.set(own.leftAtRest(now));
    return true;
}

} // namespace ApTaskFile
