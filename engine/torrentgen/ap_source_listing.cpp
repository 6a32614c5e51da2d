/*
 * Walks a source through open folder descriptors and returns the files found with their sizes.
 * apListSourceFiles opens the parent folder first; a lone file then goes straight to Lister::add,
 * while a folder has its direct entries read into memory and shared out among tasks. Each task
 * descends with add into a list of its own, so the tasks share only the root descriptor and data
 * they do not change, and need no lock. Failures are thrown, and those of a task reach the caller
 * through its future.
 */
#include "engine/torrentgen/ap_source_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <future>
#include <iterator>
#include <memory>
#include <system_error>

namespace {

namespace fs = std::filesystem;
using FileList = std::vector<std::pair<std::string, std::int64_t>>;

// A copy of what readdir returned, as its own record may be overwritten by the next call on the
// same folder.
struct Entry
{
    std::string name;
    unsigned char type = DT_UNKNOWN;
};

struct DirCloser
{
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using Dir = std::unique_ptr<DIR, DirCloser>;

bool isDotOrDotDot(const char* leaf)
{
    return leaf[0] == '.' && (leaf[1] == 0 || (leaf[1] == '.' && leaf[2] == 0));
}

class Lister
{
public:
    // parent: the folder that holds the source, for the texts of errors only.
    explicit Lister(std::string parent)
        : m_parent(std::move(parent))
    {
    }

    [[noreturn]] void fail(const char* what, const std::string& name, int error) const
    {
        throw fs::filesystem_error(what, fs::path(m_parent) / name, std::error_code(error, std::generic_category()));
    }

    // The folder entry of parentFd names, named path in the torrent. Below the source no link
    // is followed: one put in a folder's place since it was listed is refused.
    Dir openFolder(int parentFd, const char* entry, const std::string& path, bool followLink = false) const
    {
        const int fd = ::openat(parentFd, entry, O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
        if (fd < 0)
            fail("cannot open the folder", path, errno);
        // On success the DIR owns fd and closedir closes it; on failure fd is still ours to close.
        Dir dir(::fdopendir(fd));
        if (!dir) {
            // Saved first, because close may change errno.
            const int error = errno;
            ::close(fd);
            fail("cannot read the folder", path, error);
        }
        return dir;
    }

    // Calls visit(entry) for each entry of dir but "." and "..".
    template <typename Visit>
    void forEachEntry(DIR* dir, const std::string& path, Visit visit) const
    {
        // readdir returns null both at the end and on an error, and only errno tells them apart.
        // It is cleared before every call, since visit may have left a value in it.
        errno = 0;
        while (const dirent* entry = ::readdir(dir)) {
            if (!isDotOrDotDot(entry->d_name))
                visit(*entry);
            errno = 0;
        }
        if (errno != 0)
            fail("cannot read the folder", path, errno);
    }

    // Adds the entry of the open folder parentFd, named path in the torrent, and what it holds.
    void add(int parentFd, const char* entry, unsigned char type, const std::string& path, FileList& files) const
    {
        // A type already known to be a folder saves a look-up. Everything else is examined with
        // links followed, so a link to a file is listed with its target's size.
        if (type != DT_DIR) {
            struct stat info = {};
            if (::fstatat(parentFd, entry, &info, 0) != 0)
                fail("cannot examine", path, errno);
            if (S_ISREG(info.st_mode)) {
                files.emplace_back(path, std::int64_t(info.st_size));
                return;
            }
            if (!S_ISDIR(info.st_mode))
                fail("not a regular file", path, EOPNOTSUPP);
            // The look-up above followed links, so a folder seen here may be a link's target.
            // DT_LNK settles that at once; DT_UNKNOWN, which some file systems report, needs a
            // second look-up.
            if (type == DT_LNK || (type == DT_UNKNOWN && isLink(parentFd, entry, path)))
                return;
        }
        const Dir dir = openFolder(parentFd, entry, path);
        std::string below = path + '/';
        const std::size_t stem = below.size();
        // One string serves all entries: it is cut back to "Music/" and the next name appended.
        // Each level of the recursion keeps its folder open until its entries are done.
        forEachEntry(dir.get(), path, [&](const dirent& inner) {
            below.resize(stem);
            below += inner.d_name;
            add(::dirfd(dir.get()), inner.d_name, inner.d_type, below, files);
        });
    }

private:
    bool isLink(int parentFd, const char* entry, const std::string& path) const
    {
        struct stat info = {};
        if (::fstatat(parentFd, entry, &info, AT_SYMLINK_NOFOLLOW) != 0)
            fail("cannot examine", path, errno);
        return S_ISLNK(info.st_mode);
    }

    std::string m_parent;
};

} // namespace

FileList apListSourceFiles(const std::string& source, int threads)
{
    std::string name = source;
    // "Music/" means the folder Music, not an empty last component.
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    const fs::path path(name);
    // A bare name such as "Music" has no parent path and is looked up in the current folder.
    const std::string parent = path.has_parent_path() ? path.parent_path().string() : std::string(".");
    const std::string top = path.filename().string();
    const Lister lister(parent);
    const Dir parentDir(::opendir(parent.c_str()));
    if (!parentDir)
        lister.fail("cannot open the folder", std::string(), errno);
    const int parentFd = ::dirfd(parentDir.get());

    FileList files;
    struct stat info = {};
    if (::fstatat(parentFd, top.c_str(), &info, 0) != 0 || !S_ISDIR(info.st_mode)) {
        // A file alone, or the error the look-up meets.
        lister.add(parentFd, top.c_str(), DT_UNKNOWN, top, files);
        return files;
    }
    // The source itself may be a link to a folder, so this one open follows links.
    const Dir root = lister.openFolder(parentFd, top.c_str(), top, true);
    std::vector<Entry> entries;
    // The folder is read to its end before the tasks start, so no two threads call readdir on it.
    lister.forEachEntry(root.get(), top, [&](const dirent& entry) { entries.push_back({entry.d_name, entry.d_type}); });

    const int rootFd = ::dirfd(root.get());
    const std::string prefix = top + '/';
    // An empty folder gives 0 parts, and so an empty result.
    const std::size_t parts = std::min<std::size_t>(std::size_t(std::max(1, threads)), entries.size());
    std::vector<std::future<FileList>> listed;
    for (std::size_t part = 0; part < parts; ++part) {
        // part is captured by value because the loop changes it; what is captured by reference
        // outlives the tasks.
        listed.push_back(std::async(std::launch::async, [&, part] {
            FileList some;
            // Entries are dealt out in turn: with 10 entries and 4 parts, part 0 takes 0, 4 and 8,
            // and part 3 takes 3 and 7.
            for (std::size_t i = part; i < entries.size(); i += parts)
                lister.add(rootFd, entries[i].name.c_str(), entries[i].type, prefix + entries[i].name, some);
            return some;
        }));
    }
    // Every part ends before the folder closes, whichever one failed.
    for (std::future<FileList>& part : listed)
        part.wait();
    for (std::future<FileList>& part : listed) {
        // get() rethrows a task's exception, so with several failures the lowest part's is the one
        // thrown.
        FileList some = part.get();
        files.insert(files.end(), std::make_move_iterator(some.begin()), std::make_move_iterator(some.end()));
    }
    return files;
}
