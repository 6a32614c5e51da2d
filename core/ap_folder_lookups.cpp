#include "core/ap_folder_lookups.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr size_t KeptFolders = 4;
}

ApFolderLookups::ApFolderLookups(int listAfter, int listAtMost)
    : m_listAfter(listAfter)
    , m_listAtMost(listAtMost)
{
}

ApFolderLookups::~ApFolderLookups()
{
    for (const Folder& folder : m_folders) {
        if (folder.fd >= 0)
            ::close(folder.fd);
    }
}

ApFolderLookups::Folder* ApFolderLookups::folderOf(const QByteArray& path, const char*& name)
{
    const int slash = path.lastIndexOf('/');
    if (slash <= 0 || slash == path.size() - 1)
        return nullptr;
    // Compared and named in place: no copy of either part for the thousands of paths in a kept
    // folder.
    name = path.constData() + slash + 1;
    auto found = std::find_if(m_folders.begin(), m_folders.end(), [&path, slash](const Folder& kept) {
        return kept.path.size() == slash && std::memcmp(kept.path.constData(), path.constData(), size_t(slash)) == 0;
    });
    if (found == m_folders.end()) {
        const QByteArray folder = path.left(slash);
        if (m_folders.size() == KeptFolders) {
            if (m_folders.back().fd >= 0)
                ::close(m_folders.back().fd);
            m_folders.pop_back();
        }
        Folder opened;
        opened.path = folder;
        opened.fd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        m_folders.insert(m_folders.begin(), std::move(opened));
        found = m_folders.begin();
    } else if (found != m_folders.begin()) {
        std::rotate(m_folders.begin(), found, found + 1);
        found = m_folders.begin();
    }
    return found->fd >= 0 ? &*found : nullptr;
}

bool ApFolderLookups::list(Folder& folder) const
{
    // Opened for reading through its own "." entry, which only a folder that can be searched
    // gives: one that can be read but not searched would list names that cannot be looked at.
    const int fd = ::openat(folder.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    QHash<QByteArray, unsigned char> entries;
    bool complete = true;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            complete = errno == 0;
            break;
        }
        if (entries.size() >= m_listAtMost) {
            complete = false;
            break;
        }
        entries.insert(QByteArray(entry->d_name), entry->d_type);
    }
    ::closedir(dir);
    if (complete)
        folder.entries = std::move(entries);
    return complete;
}

ApFolderEntry ApFolderLookups::look(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    const char* name = nullptr;
    Folder* folder = folderOf(encoded, name);
    if (folder && folder->listing == Folder::Listing::NotYet && ++folder->looks >= m_listAfter)
        folder->listing = list(*folder) ? Folder::Listing::Listed : Folder::Listing::Refused;
    if (folder && folder->listing == Folder::Listing::Listed) {
        const int length = int(encoded.constData() + encoded.size() - name);
        const auto found = folder->entries.constFind(QByteArray::fromRawData(name, length));
        if (found == folder->entries.cend())
            return {};
        if (*found == DT_DIR)
            return {true, true};
        // A link is followed, and some file systems give no type: those are looked at by name.
        if (*found != DT_LNK && *found != DT_UNKNOWN)
            return {true, false};
    }
    struct stat st;
    const int rc = folder ? ::fstatat(folder->fd, name, &st, 0) : ::stat(encoded.constData(), &st);
    ApFolderEntry entry;
    entry.exists = rc == 0;
    entry.isDir = entry.exists && S_ISDIR(st.st_mode);
    return entry;
}

bool ApFolderLookups::read(const QString& path, qint64 maxBytes, std::vector<char>& bytes)
{
    const QByteArray encoded = QFile::encodeName(path);
    const char* name = nullptr;
    const Folder* folder = folderOf(encoded, name);
    // Not blocking: a pipe put where the file was must not hold the pass.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    const int fd = folder ? ::openat(folder->fd, name, flags) : ::open(encoded.constData(), flags);
    if (fd < 0)
        return false;
    bool ok = false;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= maxBytes) {
        bytes.resize(size_t(st.st_size));
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += size_t(got);
        }
        // A file cut short while it was read keeps what it had.
        bytes.resize(done);
        ok = done > 0;
    }
    ::close(fd);
    return ok;
}
