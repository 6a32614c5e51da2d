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

void restrictToOwner(const QString& fileName)
{
    ::chmod(QFile::encodeName(fileName).constData(), 0600);
}

void restrictFolderToOwner(const QString& folder)
{
    ::chmod(QFile::encodeName(folder).constData(), 0700);
}

bool makeOwnerOnlyFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    restrictFolderToOwner(folder);
    return true;
}

} // namespace ApUtilities
