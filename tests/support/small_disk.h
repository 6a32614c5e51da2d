#pragma once
// A small tmpfs (or a read-only one) for the length of a test, where the test may mount one (as root); elsewhere
// mounted() is false and the test skips what needs it.
#include <QFile>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <unistd.h>

namespace VorlaTest {

class SmallDisk
{
public:
    // readOnly: a folder nobody can write into, not even root.
    explicit SmallDisk(qint64 bytes, bool readOnly = false)
    {
        if (geteuid() != 0 || !m_dir.isValid())
            return;
        const QByteArray options = "size=" + QByteArray::number(bytes);
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                            readOnly ? MS_RDONLY : 0, options.constData())
                    == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace VorlaTest
