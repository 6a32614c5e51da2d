#include "engine/ap_task_file.h"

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
    const QFileInfo target(task.savePath);
    QString chosen;
    if (entryExists(part)) {
        // An earlier run wrote there: the file at the save path is still not the task's.
        chosen = part;
    } else if (!entryExists(task.savePath)) {
        // Whatever appears at the save path now is the file this run makes.
        task.fileOwned = true;
    } else if (!task.fileOwned && !target.isDir()) {
        chosen = part;
    }
    // A folder at the save path stays the target: opening it fails the run at once.
    if (!chosen.isEmpty())
        task.fileOwned = false;
    task.partPath.set(chosen);
    task.fileChosen = true;
}

QString workPath(const DownloadTask& task)
{
    const QString part = task.partPath.snapshot();
    return part.isEmpty() ? task.savePath : part;
}

QString ownFile(const DownloadTask& task)
{
    const QString part = task.partPath.snapshot();
    if (!part.isEmpty())
        return part;
    if (task.fileChosen)
        return task.fileOwned ? task.savePath : QString();
    // No run of this program has chosen yet: a part file left by an earlier one holds the
    // task's bytes, and the file at the save path is someone else's.
    const QString earlier = partPathFor(task.savePath, task.taskKey);
    if (entryExists(earlier))
        return earlier;
    return task.savePath;
}

void removeOwnFile(DownloadTask& task)
{
    const QString own = ownFile(task);
    if (own.isEmpty())
        return;
    const QFileInfo info(own);
    // A folder is never the task's file; a link goes itself, not what it points at.
    if (info.isFile() || info.isSymLink())
        QFile::remove(own);
    if (own == task.savePath)
        task.fileOwned = false;
}

void startAfresh(DownloadTask& task)
{
    removeOwnFile(task);
    chooseForRun(task);
}

bool finish(DownloadTask& task, qint64 size, QString* reason)
{
    const QString part = task.partPath.snapshot();
    const QString work = part.isEmpty() ? task.savePath : part;
    const QFileInfo info(work);
    // The folder may have gone while the bytes went on into a file no name reaches any more.
    if (!info.isFile()) {
        *reason = ApFailureReason::fileError(task.savePath, qt_error_string(ENOENT));
        return false;
    }
    if (info.size() != size) {
        *reason = ApFailureReason::fileNotAsWritten(task.savePath, info.size(), size);
        // Someone else's doing: what is there now is not the task's to remove.
        if (part.isEmpty())
            task.fileOwned = false;
        return false;
    }
    if (part.isEmpty())
        return true;
    // rename() replaces the user's file in one step: there is never a moment without either.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(task.savePath).constData()) != 0) {
        *reason = ApFailureReason::fileError(task.savePath, qt_error_string(errno));
        return false;
    }
    task.partPath.set(QString());
    task.fileOwned = true;
    return true;
}

} // namespace ApTaskFile
