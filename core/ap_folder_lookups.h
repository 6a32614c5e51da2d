#pragma once
// Looks at many files by way of their folders. A path given whole is walked from the root at each
// call, and the start-up pass over thousands of saved tasks makes tens of thousands of such calls;
// here the last few folders stay open, their entries are looked up by name alone, and a file is
// read with one call for its size. One object per thread.

#include <QByteArray>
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
    ApFolderLookups() = default;
    ~ApFolderLookups();
    ApFolderLookups(const ApFolderLookups&) = delete;
    ApFolderLookups& operator=(const ApFolderLookups&) = delete;

    // As QFileInfo sees it: links followed, so a broken link does not exist.
    ApFolderEntry look(const QString& path);
    // The bytes of the regular file at `path`, when it has 1 to `maxBytes` of them and they can be
    // read; false otherwise (missing, a folder, a pipe or device, too large, unreadable).
    bool read(const QString& path, qint64 maxBytes, std::vector<char>& bytes);

private:
    // The open folder holding `path`, and in `name` the entry's name in it (within `path`); -1
    // when the path is better looked up whole (no folder part, a trailing slash, a folder that
    // cannot be opened).
    int folderOf(const QByteArray& path, const char*& name);

    struct Folder
    {
        QByteArray path;
        int fd = -1; // -1: it could not be opened
    };
    // The most recently used first: a task's copy, its file and its torrent's folder entry are
    // in two or three folders.
    std::vector<Folder> m_folders;
};
