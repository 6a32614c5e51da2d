#include "core/ap_private_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ApUtilities {

bool createOwnerOnlyFile(const QString& fileName)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

namespace {
// Sets the mode only when it differs: a change of mode writes the file's metadata even when
// the mode stays the same, and the store is opened every few seconds.
void ensureMode(const QString& path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) == 0 && (info.st_mode & 07777) == mode)
        return;
    ::chmod(name.constData(), mode);
}
} // namespace

void restrictToOwner(const QString& fileName)
{
    ensureMode(fileName, 0600);
}

void restrictFolderToOwner(const QString& folder)
{
    ensureMode(folder, 0700);
}

bool makeOwnerOnlyFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    restrictFolderToOwner(folder);
    return true;
}

} // namespace ApUtilities
