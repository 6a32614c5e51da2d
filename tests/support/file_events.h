#pragma once
// What happens to one file, seen through inotify on its folder: changes of its metadata (mode,
// owner, times: a chmod counts even when the mode stays), of its folder's metadata, rewrites (a
// new file renamed into its place, as QSettings writes) and closes after an opening for writing.
#include <QString>

namespace VorlaTest {

class FileEvents
{
public:
    explicit FileEvents(const QString& path);
    ~FileEvents();
    FileEvents(const FileEvents&) = delete;
    FileEvents& operator=(const FileEvents&) = delete;

    bool isValid() const { return m_fd >= 0; }

    struct Counts
    {
        int metadata = 0;
        int folderMetadata = 0;
        int rewrites = 0;
        int writeCloses = 0;
    };
    // Everything seen since the watch began (reads what has arrived; never waits).
    Counts counts();

private:
    int m_fd = -1;
    QString m_name;
    Counts m_counts;
};

} // namespace VorlaTest
