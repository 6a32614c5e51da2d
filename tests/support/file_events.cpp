/*
 * Counts what happens to one file by watching its folder with inotify. The constructor sets up the
 * watch, and counts() drains the queued events and adds them to running totals, so a test compares
 * two calls to see what happened between them.
 */
#include "support/file_events.h"

#include <QFile>
#include <QFileInfo>

#include <sys/inotify.h>
#include <unistd.h>

namespace VorlaTest {

FileEvents::FileEvents(const QString& path) : m_name(QFileInfo(path).fileName())
{
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        return;
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // The folder is watched because a watch on the file follows its inode and would lose sight of
    // the path once another file is renamed over it.
    if (::inotify_add_watch(m_fd, folder.constData(), IN_ATTRIB | IN_MOVED_TO | IN_CLOSE_WRITE) < 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

FileEvents::~FileEvents()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FileEvents::Counts FileEvents::counts()
{
    if (m_fd < 0)
        return m_counts;
    alignas(struct inotify_event) char buffer[16384];
    ssize_t length;
    while ((length = ::read(m_fd, buffer, sizeof buffer)) > 0) {
        for (char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const struct inotify_event*>(at);
            // Records vary in length: `len` bytes of zero-padded name follow the fixed part.
            at += sizeof(struct inotify_event) + event->len;
            const QString name = event->len ? QFile::decodeName(event->name) : QString();
            // An event without a name concerns the folder itself.
            if (name.isEmpty()) {
                if (event->mask & IN_ATTRIB)
                    ++m_counts.folderMetadata;
                continue;
            }
            if (name != m_name)
                continue;
            if (event->mask & IN_ATTRIB)
                ++m_counts.metadata;
            if (event->mask & IN_MOVED_TO)
                ++m_counts.rewrites;
            if (event->mask & IN_CLOSE_WRITE)
                ++m_counts.writeCloses;
        }
    }
    return m_counts;
}

} // namespace VorlaTest
