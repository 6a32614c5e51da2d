/*
 * Reads a file block by block into a digest, reporting progress after each block and looking at
 * the stop flag before each one. A stopped run carries no digest.
 */
#include "plugins/sumcheck/ap_file_hash_run.h"

#include "plugins/sumcheck/ap_file_digest.h"

#include <QFile>

#include <vector>

#include <fcntl.h>
#include <unistd.h>

ApFileHashRun ApFileHashRun::hashFile(const QByteArray& nativePath, QCryptographicHash::Algorithm algorithm,
                                      const std::atomic_bool& stop,
                                      const std::function<void(int, int)>& progress)
{
    ApFileHashRun run;
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return run;
    QFile file;
    // Unbuffered: each block goes straight from the kernel into our buffer.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        // The failed open did not take over the descriptor, so it was closed by hand; after a
        // successful one the QFile closes it.
        return run;
    }
    ApFileDigest digest(algorithm);
    run.sizeBefore = file.size();
    // Counts whole blocks only, so a file of two and a half blocks gives 2 and its last report is
    // block 3.
    const int maximum = int(run.sizeBefore / kBlockSize);
    std::vector<char> buffer(static_cast<size_t>(kBlockSize));
    int block = 0;
    for (;;) {
        if (stop.load(std::memory_order_relaxed)) {
            run.outcome = Outcome::Stopped;
            return run;
        }
        // QFile::read loops over short reads until the block is full or the file ends.
        const qint64 got = file.read(buffer.data(), kBlockSize);
        if (got <= 0)
            break;
        digest.addData(buffer.data(), got);
        ++block;
        progress(block, maximum);
        run.total += got;
    }
    // Taken again after reading, so a caller can compare it with sizeBefore and notice a file that
    // grew or shrank meanwhile.
    run.sizeAfter = file.size();
    run.digest = digest.result();
    run.outcome = Outcome::Finished;
    return run;
}
