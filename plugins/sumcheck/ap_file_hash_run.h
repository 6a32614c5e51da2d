#pragma once
#include <QCryptographicHash>
#include <QString>

#include <atomic>
#include <functional>

// The read loop both workers share: a file in blocks of 4 MiB, one progress call per block.
struct ApFileHashRun
{
    static constexpr qint64 kBlockSize = 4194304;

    enum class Outcome { OpenFailed, Stopped, Finished };

    Outcome outcome = Outcome::OpenFailed;
    qint64 sizeBefore = 0; // the file's size when reading began
    qint64 sizeAfter = 0;  // its size when reading ended
    qint64 total = 0;      // bytes read
    QByteArray digest;     // raw digest of what was read

    // Calls progress(block number from 1, size before / block size) after each block.
    // Between blocks it checks stop and, when set, ends with Stopped.
    // `nativePath` is the file name's bytes: a name that is not valid in the system's text
    // encoding cannot make the round trip through a QString.
    static ApFileHashRun hashFile(const QByteArray& nativePath, QCryptographicHash::Algorithm algorithm,
                                  const std::atomic_bool& stop,
                                  const std::function<void(int, int)>& progress);
};
