/*
 * Reads a file's identity from the kernel, by path or by descriptor, compares two identities and
 * turns them to text and back. Both readers go through identify, which prefers statx and falls
 * back to the stat family. Failures and anything but a regular file give an identity with inode 0,
 * which no comparison accepts. leftAtRest and inUse return changed copies and decide whether holds
 * also checks size and modification time.
 */
#include "core/ap_file_identity.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

qint64 nanoseconds(const struct statx_timestamp& t)
{
    return qint64(t.tv_sec) * 1000000000 + qint64(t.tv_nsec);
}

qint64 nanoseconds(const struct timespec& t)
{
    return qint64(t.tv_sec) * 1000000000 + qint64(t.tv_nsec);
}

ApFileIdentity fromStat(const struct stat& st)
{
    ApFileIdentity id;
    // The birth time stays 0 on this path, as struct stat carries none.
    if (!S_ISREG(st.st_mode))
        return id;
    id.device = quint64(st.st_dev);
    id.inode = quint64(st.st_ino);
    id.size = qint64(st.st_size);
    id.modifiedNs = nanoseconds(st.st_mtim);
    return id;
}

// statx where the kernel has it, for the birth time; stat otherwise.
ApFileIdentity identify(int dirFd, const char* path, int flags)
{
    struct statx stx = {};
    if (::statx(dirFd, path, flags, STATX_BASIC_STATS | STATX_BTIME, &stx) == 0) {
        ApFileIdentity id;
        // statx can succeed without filling every field, so the mask is asked before the inode,
        // and below before the birth time, is believed.
        if (!S_ISREG(stx.stx_mode) || !(stx.stx_mask & STATX_INO))
            return id;
        id.device = quint64(makedev(stx.stx_dev_major, stx.stx_dev_minor));
        id.inode = quint64(stx.stx_ino);
        if (stx.stx_mask & STATX_BTIME)
            id.birthNs = nanoseconds(stx.stx_btime);
        id.size = qint64(stx.stx_size);
        id.modifiedNs = nanoseconds(stx.stx_mtime);
        return id;
    }
    // Only a kernel without statx goes on to the fallback; other errors, such as a missing file,
    // are the answer.
    if (errno != ENOSYS)
        return ApFileIdentity();
    struct stat st = {};
    // lstat matches the no-follow flag ofPath passes, and needs no dirFd because ofPath gives the
    // current folder.
    const int rc = (flags & AT_EMPTY_PATH) ? ::fstat(dirFd, &st) : ::lstat(path, &st);
    return rc == 0 ? fromStat(st) : ApFileIdentity();
}

} // namespace

ApFileIdentity ApFileIdentity::ofPath(const QString& path)
{
    if (path.isEmpty())
        return ApFileIdentity();
    return identify(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW);
}

ApFileIdentity ApFileIdentity::ofDescriptor(int fd)
{
    if (fd < 0)
        return ApFileIdentity();
    // The empty path with this flag makes the call describe the descriptor itself.
    return identify(fd, "", AT_EMPTY_PATH);
}

bool ApFileIdentity::sameFile(const ApFileIdentity& onDisk) const
{
    if (!isValid() || !onDisk.isValid())
        return false;
    if (device != onDisk.device || inode != onDisk.inode)
        return false;
    // A birth time known on one side only is no difference: the file system may not keep it.
    return birthNs == 0 || onDisk.birthNs == 0 || birthNs == onDisk.birthNs;
}

bool ApFileIdentity::holds(const ApFileIdentity& onDisk) const
{
    if (!sameFile(onDisk))
        return false;
    // While the task is still writing, size and time are expected to change and are not compared.
    return !atRest || (size == onDisk.size && modifiedNs == onDisk.modifiedNs);
}

ApFileIdentity ApFileIdentity::leftAtRest(const ApFileIdentity& onDisk) const
{
    // Device, inode and birth time stay this identity's own, so a known birth time survives an
    // onDisk that lacks one.
    ApFileIdentity id = *this;
    id.atRest = true;
    id.size = onDisk.size;
    id.modifiedNs = onDisk.modifiedNs;
    return id;
}

ApFileIdentity ApFileIdentity::inUse() const
{
    ApFileIdentity id = *this;
    id.atRest = false;
    id.size = 0;
    id.modifiedNs = 0;
    return id;
}

QString ApFileIdentity::toText() const
{
    if (!isValid())
        return QString();
    // Device 5, inode 12 and no birth time give "5:12:0"; at rest with 100 bytes changed at 7 it
    // is "5:12:0:100:7".
    QString text = QStringLiteral("%1:%2:%3").arg(device).arg(inode).arg(birthNs);
    if (atRest)
        text += QStringLiteral(":%1:%2").arg(size).arg(modifiedNs);
    return text;
}

ApFileIdentity ApFileIdentity::fromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3 && parts.size() != 5)
        return ApFileIdentity();
    // The last two start true because a three-part text never parses them.
    bool ok[5] = {false, false, false, true, true};
    ApFileIdentity id;
    id.device = parts.at(0).toULongLong(&ok[0]);
    id.inode = parts.at(1).toULongLong(&ok[1]);
    id.birthNs = parts.at(2).toLongLong(&ok[2]);
    if (parts.size() == 5) {
        id.atRest = true;
        id.size = parts.at(3).toLongLong(&ok[3]);
        id.modifiedNs = parts.at(4).toLongLong(&ok[4]);
    }
    for (bool good : ok) {
        if (!good)
            return ApFileIdentity();
    }
    // A negative modification time is let through, as files can be dated before 1970.
    if (id.birthNs < 0 || id.size < 0)
        return ApFileIdentity();
    return id;
}
