#include "runner_faults.h"

#include "runner_limits.h"

#include <QByteArray>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The script engine's own crash on an allocation it cannot make (or a size that overflows)
// writes to this address.
const uintptr_t engineAllocationCrash = 0xbbadbeef;
// With less address space than this left, a fault counts as running out of memory.
const size_t addressSpaceReserve = 32 * 1024 * 1024;
// A fault this close to the main thread's lowest stack address is an overflow of it.
const uintptr_t stackFaultReach = 16 * 1024 * 1024;

alignas(16) char handlerStack[128 * 1024];
uintptr_t mainStackLow = 0;
char memoryMessage[128];
const char nestingMessage[] = "vorla-scriptrun: the script's regular expression is too deeply nested\n";
const char filesMessage[] = "vorla-scriptrun: too many open requests\n";

void say(const char* text)
{
    (void)!::write(2, text, strlen(text));
}

[[noreturn]] void endWith(const char* text, int status)
{
    say(text);
    _exit(status);
}

bool outOfDescriptors()
{
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EMFILE || errno == ENFILE;
}

bool addressSpaceNearlyFull()
{
    void* probe = mmap(nullptr, addressSpaceReserve, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (probe == MAP_FAILED)
        return true;
    munmap(probe, addressSpaceReserve);
    return false;
}

bool mainStackOverflow(uintptr_t address)
{
    return mainStackLow != 0 && address < mainStackLow + 64 * 1024 && address + stackFaultReach > mainStackLow;
}

void onFault(int signal, siginfo_t* info, void*)
{
    const uintptr_t address = uintptr_t(info->si_addr);
    const bool memoryFault = signal == SIGSEGV || signal == SIGBUS;
    // Deeply nested patterns are the one thing that recurses in the engine's C++ code without
    // a bound of its own (script recursion and nesting in JSON are bounded).
    if (signal == SIGSEGV && mainStackOverflow(address))
        endWith(nestingMessage, RunnerLimits::regExpNestingExit);
    if (outOfDescriptors())
        endWith(filesMessage, RunnerLimits::tooManyFilesExit);
    if ((memoryFault && address == engineAllocationCrash) || addressSpaceNearlyFull())
        endWith(memoryMessage, RunnerLimits::outOfMemoryExit);
    // A real crash: it keeps its signal. A fault repeats on return; an abort is raised again.
    ::signal(signal, SIG_DFL);
    if (!memoryFault)
        raise(signal);
}

void findMainStack()
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return;
    void* low = nullptr;
    size_t size = 0;
    if (pthread_attr_getstack(&attributes, &low, &size) == 0)
        mainStackLow = uintptr_t(low);
    pthread_attr_destroy(&attributes);
}

} // namespace

namespace RunnerFaults {

void install(qint64 memoryLimitBytes)
{
    const QByteArray memory = "vorla-scriptrun: memory limit of " + QByteArray::number(memoryLimitBytes / (1024 * 1024))
                              + " MiB exceeded\n";
    qstrncpy(memoryMessage, memory.constData(), sizeof memoryMessage);
    findMainStack();

    stack_t alternate{};
    alternate.ss_sp = handlerStack;
    alternate.ss_size = sizeof handlerStack;
    sigaltstack(&alternate, nullptr);
    struct sigaction action{};
    action.sa_sigaction = onFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // GLib and Qt abort (or trap) when a thread or a pipe cannot be made.
    for (const int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGTRAP})
        sigaction(signal, &action, nullptr);
}

} // namespace RunnerFaults
