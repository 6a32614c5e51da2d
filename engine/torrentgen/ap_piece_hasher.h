#pragma once
// The SHA-1 piece hashes of a list of files taken as one stream, as a v1 torrent has them.
// Each hashing thread claims the next run of whole pieces in stream order, reads it with
// positioned reads into a small buffer of its own and hashes it while the bytes are still in
// that core's cache. Memory stays bounded whatever the size.
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ApPieceHasher
{
public:
    struct Source
    {
        std::string path; // local 8-bit path to open
        std::int64_t size = 0;
    };
    using Digest = std::array<unsigned char, 20>;

    // pieceSize is a power of two of at least 16 KiB; threads below 1 count as 1.
    ApPieceHasher(std::vector<Source> files, int pieceSize, int threads);

    int pieceCount() const { return m_pieceCount; }
    // Hashes every piece. pieceDone(i) runs in the calling thread for i = 0, 1, ... in order
    // as pieces are finished; after stop turns true no further call is made. Returns the
    // error text, empty on success (a stop is not an error: check the flag).
    QString run(const std::function<void(int)>& pieceDone, const std::atomic<bool>& stop);
    // Valid after a successful run.
    const std::vector<Digest>& digests() const { return m_digests; }

    // The read buffer of one thread; the threads' buffers are all the data memory held.
    static std::int64_t bufferBytes();

private:
    std::vector<Source> m_files;
    int m_pieceSize;
    int m_threads;
    int m_pieceCount = 0;
    std::int64_t m_total = 0;
    std::vector<Digest> m_digests;
};
