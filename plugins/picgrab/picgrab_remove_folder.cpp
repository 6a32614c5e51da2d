/*
 * Clears harvest folders from disk and checks that a file about to be written lies directly in its
 * folder.
 */
#include "plugins/picgrab/picgrab_remove_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace ApPicgrabFiles {

void removeHarvestFolder(const QString& folder)
{
    // Without FollowSymlinks the walk never enters a linked folder; a link is a file to it.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink() || !info.isDir())
            QFile::remove(path);
    }
    // rmdir removes only an empty folder, so hidden files or subfolders keep it in place.
    QDir().rmdir(folder);
}

bool isDirectlyInside(const QString& path, const QString& folder)
{
    const QString resolvedFolder = QFileInfo(folder).canonicalFilePath();
    if (resolvedFolder.isEmpty())
        return false;
    const QFileInfo entry(path);
    // Only the parent is resolved, so the entry need not exist yet. The dot names are excluded
    // because they name folders, not entries.
    return QFileInfo(entry.absolutePath()).canonicalFilePath() == resolvedFolder
        && entry.fileName() != QLatin1String(".") && entry.fileName() != QLatin1String("..");
}

} // namespace ApPicgrabFiles
