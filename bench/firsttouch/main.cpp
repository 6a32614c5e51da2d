// Prints what the first write to new memory costs here, in milliseconds per MiB: memory advised
// onto transparent huge pages as it comes from the system, the same amount again at once after
// its release, and memory on 4 KiB pages. Under a hypervisor that takes freed memory back, the
// first figure holds the host's own faults; the launch with many saved tasks pays it for each
// MiB it touches.
#include <sys/mman.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t Bytes = std::size_t(64) << 20;
constexpr std::size_t Page = 4096;

// Whether memory advised onto huge pages gets them: the kernel's setting is not "never".
bool hugePagesOn()
{
    char mode[128] = {};
    std::FILE* file = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r");
    if (!file)
        return false;
    const bool read = std::fgets(mode, sizeof mode, file) != nullptr;
    std::fclose(file);
    return read && std::strstr(mode, "[never]") == nullptr;
}

// Milliseconds per MiB for the first write to each page of a new mapping, or -1 (no mapping, or
// huge pages asked for and refused).
double touchNew(bool huge)
{
    void* at = mmap(nullptr, Bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED)
        return -1;
    // A kernel without huge pages refuses both pieces of advice: its memory is on 4 KiB pages.
    if (madvise(at, Bytes, huge ? MADV_HUGEPAGE : MADV_NOHUGEPAGE) != 0 && huge) {
        munmap(at, Bytes);
        return -1;
    }
    auto* bytes = static_cast<volatile char*>(at);
    const auto from = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < Bytes; i += Page)
        bytes[i] = 1;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - from;
    munmap(at, Bytes);
    return took.count() / double(Bytes >> 20);
}

} // namespace

int main()
{
    // Huge pages first: fresh from the system, then the same amount again at once.
    const double fresh = hugePagesOn() ? touchNew(true) : -1;
    const double reused = fresh < 0 ? -1 : touchNew(true);
    const double small = touchNew(false);
    if (small < 0) {
        std::fprintf(stderr, "cannot map %zu MiB\n", Bytes >> 20);
        return EXIT_FAILURE;
    }
    if (fresh < 0 || reused < 0) // not 4 KiB pages' figures under another name
        std::printf("first write to new memory, ms per MiB: huge pages off, 4 KiB pages %.2f\n", small);
    else
        std::printf("first write to new memory, ms per MiB: huge pages %.2f, the same again at once %.2f, "
                    "4 KiB pages %.2f\n",
                    fresh, reused, small);
    return EXIT_SUCCESS;
}
