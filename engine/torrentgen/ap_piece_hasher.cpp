#include "engine/torrentgen/ap_piece_hasher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <openssl/evp.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// Small enough to stay in the core's own cache between the copy out of the page cache and
// the hash: reading into large buffers costs more than the hashing on a busy machine.
constexpr std::int64_t kReadBytes = 256 * 1024;
// A thread claims whole pieces of at least this many bytes at a time.
constexpr std::int64_t kClaimBytes = 1024 * 1024;
constexpr std::chrono::milliseconds kStopPoll(100);

// The reader's failures are shown by the torrent generator, in its translation context.
struct HasherTexts {
    Q_DECLARE_TR_FUNCTIONS(ApGenerateTorrentThread)
};

QString readFailure(const std::string& path, const QString& reason)
{
    return HasherTexts::tr("Failed to read %1: %2")
        .arg(QDir::toNativeSeparators(QFile::decodeName(path.c_str())), reason);
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::generic_category().message(error).c_str());
}

// Positioned reads of the listed files taken as one stream. One per thread: it keeps the
// file it read last open, as the next read mostly continues in it.
class StreamReader
{
public:
    StreamReader(const std::vector<ApPieceHasher::Source>& files, const std::vector<std::int64_t>& starts)
        : m_files(files)
        , m_starts(starts)
    {
    }
    ~StreamReader()
    {
        closeFile();
        closeFolder();
    }

    // Fills dst with length bytes from position on; returns the error text, empty on success.
    QString fill(std::int64_t position, char* dst, std::int64_t length)
    {
        // The last file starting at or before the position; empty files share a start with
        // the next one and are never read.
        std::size_t index = std::size_t(std::upper_bound(m_starts.begin(), m_starts.end(), position) - m_starts.begin()) - 1;
        while (length > 0) {
            while (index < m_files.size() && position >= m_starts[index] + m_files[index].size)
                ++index;
            if (index >= m_files.size())
                return HasherTexts::tr("The files became shorter while they were read.");
            if (index != m_index) {
                const QString error = open(index);
                if (!error.isEmpty())
                    return error;
            }
            const std::int64_t offset = position - m_starts[index];
            const std::int64_t want = std::min({length, m_files[index].size - offset, std::int64_t(1) << 30});
            const ssize_t got = ::pread(m_fd, dst, static_cast<size_t>(want), static_cast<off_t>(offset));
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                return readFailure(m_files[index].path, systemReason(errno));
            }
            // A file that shrank since it was listed would shift every later piece.
            if (got == 0)
                return readFailure(m_files[index].path, HasherTexts::tr("The file became shorter while it was read."));
            dst += got;
            position += got;
            length -= got;
        }
        return QString();
    }

private:
    QString open(std::size_t index)
    {
        closeFile();
        const std::string& path = m_files[index].path;
        // Non-blocking open: a FIFO put in place of a file must not hang the generation.
        const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
        const int folderFd = folderOf(path);
        m_fd = folderFd >= 0 ? ::openat(folderFd, path.c_str() + m_folder.size() + 1, flags) : ::open(path.c_str(), flags);
        if (m_fd < 0)
            return readFailure(path, systemReason(errno));
        struct stat info = {};
        if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            closeFile();
            return readFailure(path, HasherTexts::tr("Not a regular file."));
        }
        // Read-ahead pays only where there is more to read than one buffer.
        if (m_files[index].size > kReadBytes)
            ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        m_index = index;
        return QString();
    }

    // The open folder that holds path, or -1: the files of a run mostly share one, and a name
    // looked up in it costs less than the whole path.
    int folderOf(const std::string& path)
    {
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos || slash == 0)
            return -1;
        if (m_folderFd >= 0 && m_folder.size() == slash && path.compare(0, slash, m_folder) == 0)
            return m_folderFd;
        closeFolder();
        m_folder.assign(path, 0, slash);
        m_folderFd = ::open(m_folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        return m_folderFd;
    }

    void closeFolder()
    {
        if (m_folderFd >= 0)
            ::close(m_folderFd);
        m_folderFd = -1;
    }

    void closeFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        m_index = std::size_t(-1);
    }

    const std::vector<ApPieceHasher::Source>& m_files;
    const std::vector<std::int64_t>& m_starts;
    std::size_t m_index = std::size_t(-1);
    int m_fd = -1;
    std::string m_folder;
    int m_folderFd = -1;
};

struct Md
{
    EVP_MD* fetched = nullptr;
    const EVP_MD* md = nullptr;
    Md()
    {
        fetched = EVP_MD_fetch(nullptr, "SHA1", nullptr);
        md = fetched ? fetched : EVP_sha1();
    }
    ~Md() { EVP_MD_free(fetched); }
};

struct MdContext
{
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    ~MdContext() { EVP_MD_CTX_free(ctx); }
};

} // namespace

std::int64_t ApPieceHasher::bufferBytes()
{
    return kReadBytes;
}

ApPieceHasher::ApPieceHasher(std::vector<Source> files, int pieceSize, int threads)
    : m_files(std::move(files))
    , m_pieceSize(pieceSize)
    , m_threads(std::max(1, threads))
{
    for (const Source& file : m_files)
        m_total += std::max<std::int64_t>(0, file.size);
    m_pieceCount = static_cast<int>((m_total + pieceSize - 1) / pieceSize);
}

QString ApPieceHasher::run(const std::function<void(int)>& pieceDone, const std::atomic<bool>& stop)
{
    m_digests.assign(static_cast<std::size_t>(m_pieceCount), Digest{});
    if (m_pieceCount == 0)
        return QString();

    // Where each file starts in the stream; a listed size below 0 counts as empty.
    std::vector<std::int64_t> starts;
    starts.reserve(m_files.size());
    std::int64_t at = 0;
    for (Source& file : m_files) {
        file.size = std::max<std::int64_t>(0, file.size);
        starts.push_back(at);
        at += file.size;
    }

    const Md md;
    const std::int64_t piece = m_pieceSize;
    const int piecesPerClaim = static_cast<int>(std::max<std::int64_t>(1, kClaimBytes / piece));
    const int claims = (m_pieceCount + piecesPerClaim - 1) / piecesPerClaim;
    const int threads = std::min(m_threads, claims);
    std::atomic<int> nextClaim{0};
    std::atomic<bool> failed{false};

    std::mutex mutex;
    std::condition_variable progress;
    std::vector<char> done(static_cast<std::size_t>(m_pieceCount), 0);
    // The failure nearest the stream's start is the one reported.
    std::int64_t errorPosition = std::numeric_limits<std::int64_t>::max();
    QString error;

    auto worker = [&] {
        const MdContext context;
        EVP_MD_CTX* ctx = context.ctx;
        std::unique_ptr<char[]> buffer(new char[static_cast<std::size_t>(kReadBytes)]);
        StreamReader reader(m_files, starts);
        while (!stop && !failed) {
            const int claim = nextClaim.fetch_add(1);
            if (claim >= claims)
                break;
            const int firstPiece = claim * piecesPerClaim;
            const int endPiece = std::min(firstPiece + piecesPerClaim, m_pieceCount);
            const std::int64_t end = std::min(std::int64_t(endPiece) * piece, m_total);
            std::int64_t position = std::int64_t(firstPiece) * piece;
            std::int64_t pieceEnd = std::min(position + piece, m_total);
            int index = firstPiece;
            QString failure;
            bool healthy = ctx && EVP_DigestInit_ex(ctx, md.md, nullptr) == 1;
            while (healthy && failure.isEmpty() && position < end && !stop) {
                const std::int64_t length = std::min(kReadBytes, end - position);
                failure = reader.fill(position, buffer.get(), length);
                if (!failure.isEmpty())
                    break;
                const unsigned char* data = reinterpret_cast<const unsigned char*>(buffer.get());
                for (std::int64_t offset = 0; healthy && offset < length;) {
                    const std::int64_t take = std::min(length - offset, pieceEnd - (position + offset));
                    healthy = EVP_DigestUpdate(ctx, data + offset, static_cast<size_t>(take)) == 1;
                    offset += take;
                    if (healthy && position + offset == pieceEnd) {
                        healthy = EVP_DigestFinal_ex(ctx, m_digests[static_cast<std::size_t>(index)].data(), nullptr) == 1
                            && EVP_DigestInit_ex(ctx, md.md, nullptr) == 1;
                        ++index;
                        pieceEnd = std::min(pieceEnd + piece, m_total);
                    }
                }
                position += length;
            }
            if (!healthy && failure.isEmpty())
                failure = HasherTexts::tr("The SHA-1 digest is not available.");

            std::lock_guard<std::mutex> lock(mutex);
            if (!failure.isEmpty()) {
                failed = true;
                if (position < errorPosition) {
                    errorPosition = position;
                    error = failure;
                }
            } else if (position >= end) {
                std::fill(done.begin() + firstPiece, done.begin() + endPiece, 1);
            }
            progress.notify_one();
        }
    };

    std::vector<std::thread> workers;
    workers.reserve(static_cast<std::size_t>(threads));
    for (int i = 0; i < threads; ++i)
        workers.emplace_back(worker);

    {
        int reported = 0;
        std::unique_lock<std::mutex> lock(mutex);
        while (reported < m_pieceCount && !stop && !failed) {
            // Timed: a stop asked for from outside comes without a notification.
            progress.wait_for(lock, kStopPoll, [&] { return done[static_cast<std::size_t>(reported)] || stop || failed; });
            int ready = reported;
            while (ready < m_pieceCount && done[static_cast<std::size_t>(ready)])
                ++ready;
            lock.unlock();
            for (; reported < ready && !stop; ++reported)
                pieceDone(reported);
            lock.lock();
        }
    }
    for (std::thread& thread : workers)
        thread.join();
    return error;
}
