#pragma once
// Looks at many files by way of their folders. A path given whole is walked from the root at each
// call, and the start-up pass over thousands of saved tasks makes tens of thousands of such calls;
// here the last few folders stay open, their entries are looked up by name alone, a folder met
// often is listed once and its names answered from the listing, and a file is read with one call
// for its size. One object per thread; a listing is as old as the object, which lives for one pass.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

struct ApFolderEntry
{
    bool exists = false;
    bool isDir = false;
};

class ApFolderLookups
{
public:
    // A folder is listed at its `listAfter`th look; one of more than `listAtMost` entries is not.
    explicit ApFolderLookups(int listAfter = 32, int listAtMost = 1 << 16);
    ~ApFolderLookups();
    ApFolderLookups(const ApFolderLookups&) = delete;
    ApFolderLookups& operator=(const ApFolderLookups&) = delete;

    // As QFileInfo sees it: links followed, so a broken link does not exist.
    ApFolderEntry look(const QString& path);
    // The bytes of the regular file at `path`, when it has 1 to `maxBytes` of them and they can be
    // read; false otherwise (missing, a folder, a pipe or device, too large, unreadable).
    bool read(const QString& path, qint64 maxBytes, std::vector<char>& bytes);

private:
    struct Folder
    {
        enum class Listing { NotYet, Listed, Refused };

        QByteArray path;
        int fd = -1; // -1: it could not be opened
        int looks = 0;
        Listing listing = Listing::NotYet;
        // Each entry's type as the listing gave it (DT_* of <dirent.h>).
        QHash<QByteArray, unsigned char> entries;
    };

    // The open folder holding `path`, and in `name` the entry's name in it (within `path`);
    // null when the path is better looked up whole (no folder part, a trailing slash, a folder
    // that cannot be opened).
    Folder* folderOf(const QByteArray& path, const char*& name);
    // Lists the folder's entries; false (and never again) where it cannot be searched or read,
    // or has more entries than are worth keeping.
    bool list(Folder& folder) const;

    const int m_listAfter;
    const int m_listAtMost;
    // The most recently used first: a task's copy, its file and its torrent's folder entry are
    // in two or three folders.
    std::vector<Folder> m_folders;
};
