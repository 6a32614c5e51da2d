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
#include <deque>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace {

constexpr std::int64_t kBufferBytes = 8 * 1024 * 1024;
// Small pieces are handed to the workers in groups of about this many bytes.
constexpr std::int64_t kJobBytes = 1024 * 1024;
constexpr std::chrono::milliseconds kStopPoll(100);

QString tr(const char* text)
{
    return QCoreApplication::translate("ApGenerateTorrentThread", text);
}

QString readFailure(const std::string& path, const QString& reason)
{
    return tr("Failed to read %1: %2").arg(QDir::toNativeSeparators(QFile::decodeName(path.c_str())), reason);
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::generic_category().message(error).c_str());
}

// The listed files one after the other, as one stream of bytes.
class StreamReader
{
public:
    explicit StreamReader(const std::vector<ApPieceHasher::Source>& files)
        : m_files(files)
    {
    }
    ~StreamReader() { closeFile(); }

    // Fills dst with the next length bytes; returns the error text, empty on success.
    QString fill(char* dst, std::int64_t length)
    {
        while (length > 0) {
            if (m_fd < 0) {
                const QString error = openNext();
                if (!error.isEmpty())
                    return error;
            }
            const std::int64_t want = std::min({length, m_left, std::int64_t(1) << 30});
            const ssize_t got = ::read(m_fd, dst, static_cast<size_t>(want));
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                return readFailure(current().path, systemReason(errno));
            }
            // A file that shrank since it was listed would shift every later piece.
            if (got == 0)
                return readFailure(current().path, tr("The file became shorter while it was read."));
            dst += got;
            length -= got;
            m_left -= got;
            if (m_left == 0)
                closeFile();
        }
        return QString();
    }

private:
    const ApPieceHasher::Source& current() const { return m_files.at(m_index); }

    QString openNext()
    {
        do
            ++m_index;
        while (m_index < m_files.size() && m_files.at(m_index).size <= 0);
        if (m_index >= m_files.size())
            return tr("The files became shorter while they were read.");
        const std::string& path = current().path;
        // Non-blocking open: a FIFO put in place of a file must not hang the generation.
        m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (m_fd < 0)
            return readFailure(path, systemReason(errno));
        struct stat info = {};
        if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            closeFile();
            return readFailure(path, tr("Not a regular file."));
        }
        ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        m_left = current().size;
        return QString();
    }

    void closeFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    const std::vector<ApPieceHasher::Source>& m_files;
    std::size_t m_index = std::size_t(-1);
    int m_fd = -1;
    std::int64_t m_left = 0;
};

struct Job
{
    int buffer = 0;
    std::int64_t offset = 0; // in the buffer
    std::int64_t length = 0;
    int firstPiece = 0;
    // Pieces larger than a buffer come in segments, all hashed by one worker in order.
    bool segmented = false;
    bool firstSegment = false;
    bool lastSegment = false;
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

} // namespace

std::int64_t ApPieceHasher::bufferBytes(int pieceSize)
{
    // Piece sizes are powers of two: a buffer holds whole pieces or a whole part of one.
    Q_UNUSED(pieceSize);
    return kBufferBytes;
}

int ApPieceHasher::bufferCount(int threads)
{
    return std::clamp(threads + 2, 3, 12);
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

    const Md md;
    const std::int64_t piece = m_pieceSize;
    const std::int64_t bufferSize = std::min(bufferBytes(m_pieceSize), m_total);
    const int buffers = bufferCount(m_threads);

    std::mutex mutex;
    std::condition_variable workReady;
    std::condition_variable progress;
    std::deque<Job> shared;
    std::vector<std::deque<Job>> own(static_cast<std::size_t>(m_threads));
    std::vector<std::unique_ptr<char[]>> storage(static_cast<std::size_t>(buffers));
    std::vector<int> pending(static_cast<std::size_t>(buffers), 0);
    std::vector<int> freeBuffers;
    for (int i = buffers - 1; i >= 0; --i)
        freeBuffers.push_back(i);
    std::vector<char> done(static_cast<std::size_t>(m_pieceCount), 0);
    bool quit = false;
    QString workerError;

    auto worker = [&](int self) {
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        bool healthy = ctx != nullptr;
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            workReady.wait(lock, [&] { return quit || !own[self].empty() || !shared.empty(); });
            if (quit)
                break;
            std::deque<Job>& queue = own[self].empty() ? shared : own[self];
            const Job job = queue.front();
            queue.pop_front();
            lock.unlock();

            const unsigned char* data = reinterpret_cast<const unsigned char*>(storage[job.buffer].get()) + job.offset;
            int finished = 0;
            if (healthy && !stop) {
                if (job.segmented) {
                    if (job.firstSegment)
                        healthy = EVP_DigestInit_ex(ctx, md.md, nullptr) == 1;
                    healthy = healthy && EVP_DigestUpdate(ctx, data, static_cast<size_t>(job.length)) == 1;
                    if (healthy && job.lastSegment) {
                        healthy = EVP_DigestFinal_ex(ctx, m_digests[job.firstPiece].data(), nullptr) == 1;
                        finished = 1;
                    }
                } else {
                    for (std::int64_t at = 0; healthy && at < job.length; at += piece, ++finished) {
                        const std::int64_t length = std::min(piece, job.length - at);
                        healthy = EVP_DigestInit_ex(ctx, md.md, nullptr) == 1
                            && EVP_DigestUpdate(ctx, data + at, static_cast<size_t>(length)) == 1
                            && EVP_DigestFinal_ex(ctx, m_digests[job.firstPiece + finished].data(), nullptr) == 1;
                    }
                }
            }

            lock.lock();
            if (!healthy && workerError.isEmpty())
                workerError = tr("The SHA-1 digest is not available.");
            if (healthy)
                std::fill_n(done.begin() + job.firstPiece, finished, 1);
            if (--pending[job.buffer] == 0)
                freeBuffers.push_back(job.buffer);
            progress.notify_one();
        }
        EVP_MD_CTX_free(ctx);
    };

    std::vector<std::thread> workers;
    workers.reserve(static_cast<std::size_t>(m_threads));
    for (int i = 0; i < m_threads; ++i)
        workers.emplace_back(worker, i);

    int reported = 0;
    // Hands on the pieces finished so far, in order; false once a stop or a failure ends the run.
    auto report = [&](std::unique_lock<std::mutex>& lock) {
        int ready = reported;
        while (ready < m_pieceCount && done[ready])
            ++ready;
        lock.unlock();
        for (; reported < ready && !stop; ++reported)
            pieceDone(reported);
        lock.lock();
        return !stop && workerError.isEmpty();
    };

    QString error;
    StreamReader reader(m_files);
    const std::int64_t jobBytes = std::max(piece, kJobBytes);
    std::int64_t position = 0;
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (position < m_total) {
            // Timed: a stop asked for from outside comes without a notification.
            progress.wait_for(lock, kStopPoll, [&] { return !freeBuffers.empty() || stop || !workerError.isEmpty(); });
            if (!report(lock))
                break;
            if (freeBuffers.empty())
                continue;
            const int buffer = freeBuffers.back();
            freeBuffers.pop_back();
            lock.unlock();

            const std::int64_t length = std::min(bufferSize, m_total - position);
            if (!storage[buffer])
                storage[buffer].reset(new char[static_cast<std::size_t>(bufferSize)]);
            error = reader.fill(storage[buffer].get(), length);

            lock.lock();
            if (!error.isEmpty())
                break;
            int jobs = 0;
            if (piece > bufferSize) {
                Job job;
                job.buffer = buffer;
                job.length = length;
                job.firstPiece = static_cast<int>(position / piece);
                job.segmented = true;
                job.firstSegment = position % piece == 0;
                job.lastSegment = (position + length) % piece == 0 || position + length == m_total;
                own[job.firstPiece % m_threads].push_back(job);
                jobs = 1;
            } else {
                for (std::int64_t at = 0; at < length; at += jobBytes, ++jobs) {
                    Job job;
                    job.buffer = buffer;
                    job.offset = at;
                    job.length = std::min(jobBytes, length - at);
                    job.firstPiece = static_cast<int>((position + at) / piece);
                    shared.push_back(job);
                }
            }
            pending[buffer] = jobs;
            position += length;
            workReady.notify_all();
        }
        if (error.isEmpty()) {
            while (report(lock) && reported < m_pieceCount)
                progress.wait_for(lock, kStopPoll, [&] { return done[reported] || stop || !workerError.isEmpty(); });
        }
        if (error.isEmpty())
            error = workerError;
        quit = true;
        workReady.notify_all();
    }
    for (std::thread& thread : workers)
        thread.join();
    return error;
}
