#include "core/ap_launch_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::uintptr_t HugePage = std::uintptr_t(2) << 20;
// What the heap grows by beyond each request while the launch lasts.
constexpr int LaunchPadding = 64 << 20;
// The C library's default padding.
constexpr int DefaultPadding = 128 * 1024;
// Setting the padding also ends the library's own rise of the size from which it maps a block on
// its own (at first 128 KiB, raised as large blocks are freed): without that rise every buffer of
// a download's connections would be mapped and faulted in anew. After the launch the program
// takes fixed sizes above those buffers (bench/HISTORY.md, "The launch's heap").
constexpr int MappedFrom = 1 << 20;
constexpr int TrimmedFrom = 2 << 20;
// A thread's own heap is a reservation of this size, aligned to it (the C library's layout on
// 64-bit systems). Advice over a range that is not such a heap changes only how the memory there
// is backed, never what it holds.
constexpr std::uintptr_t ThreadHeapSize = std::uintptr_t(64) << 20;

std::atomic<bool> launching{false};

void adviseHugePages(std::uintptr_t from, std::uintptr_t to)
{
    from = (from + HugePage - 1) & ~(HugePage - 1);
    to &= ~(HugePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

} // namespace

namespace ApLaunchHeap {

void begin()
{
#if defined(VORLA_ASAN) || defined(VORLA_TSAN)
    // The sanitizers bring their own allocator.
    return;
#endif
    if (mallopt(M_TOP_PAD, LaunchPadding) != 1)
        return;
    launching = true;
    const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Blocks under the size the C library maps on their own come from the heap: once the heap
    // has to grow for one, it grows by the padding, and that part is advised.
    void* blocks[64];
    int count = 0;
    while (count < 64 && reinterpret_cast<std::uintptr_t>(sbrk(0)) == start)
        blocks[count++] = std::malloc(64 * 1024);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    for (int i = 0; i < count; ++i)
        std::free(blocks[i]);
    if (end > start)
        adviseHugePages(start, end);
}

void adoptThisThread()
{
    if (!launching)
        return;
    void* probe = std::malloc(64);
    const auto at = reinterpret_cast<std::uintptr_t>(probe);
    std::free(probe);
    // The main heap lies below the program break, the threads' heaps are mapped above it.
    if (at < reinterpret_cast<std::uintptr_t>(sbrk(0)))
        return; // this thread allocates from the main heap, advised already
    const std::uintptr_t base = at & ~(ThreadHeapSize - 1);
    adviseHugePages(base, base + ThreadHeapSize);
}

void end()
{
    if (!launching.exchange(false))
        return;
    settle();
}

void settle()
{
#if defined(VORLA_ASAN) || defined(VORLA_TSAN)
    return;
#endif
    mallopt(M_TOP_PAD, DefaultPadding);
    mallopt(M_MMAP_THRESHOLD, MappedFrom);
    mallopt(M_TRIM_THRESHOLD, TrimmedFrom);
    malloc_trim(0);
}

} // namespace ApLaunchHeap
