#include "runner_limits.h"

#include "runner_faults.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QScriptEngine>
#include <QThread>

#include <exception>
#include <malloc.h>
#include <new>
#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const rlim_t maxOpenFiles = 64;
const rlim_t maxFileBytes = 16 * 1024 * 1024;
// Room for the engine's C++ recursion: patterns nested as deep as the guard lets through
// compile well within it.
const rlim_t mainStackBytes = 16 * 1024 * 1024;

qint64 mappedBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = status.readAll();
    const int at = text.indexOf("VmSize:");
    if (at < 0)
        return 0;
    const int end = text.indexOf('\n', at);
    return text.mid(at + 7, end - at - 7).trimmed().split(' ').value(0).toLongLong() * 1024;
}

bool setLimit(int resource, rlim_t value, rlim_t hard = 0)
{
    const rlimit limit{value, hard ? hard : value};
    return setrlimit(resource, &limit) == 0;
}

// A lower limit that the process was started with stays.
bool setAtMost(int resource, rlim_t value)
{
    rlimit current{};
    if (getrlimit(resource, &current) == 0 && current.rlim_max != RLIM_INFINITY && current.rlim_max < value)
        value = current.rlim_max;
    return setLimit(resource, value);
}

[[noreturn]] void onTerminate()
{
    // An allocation that failed deep inside the engine or Qt: report it by the exit status,
    // without touching the heap again.
    bool memory = false;
    if (std::exception_ptr failure = std::current_exception()) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::bad_alloc&) {
            memory = true;
        } catch (...) {
        }
    }
    _exit(memory ? RunnerLimits::outOfMemoryExit : RunnerLimits::failureExit);
}

[[noreturn]] void onNewFailure()
{
    _exit(RunnerLimits::outOfMemoryExit);
}

} // namespace

namespace RunnerLimits {

void endWithParent()
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::set_terminate(onTerminate);
    std::set_new_handler(onNewFailure);
    setLimit(RLIMIT_CORE, 0);
}

void detach()
{
    setsid();
}

bool apply(qint64 memoryLimitBytes, int runLimitMs, QString* error)
{
    // What the runner needs before the script's first byte is the base the limit adds to:
    // the first engine of a process reserves the interpreter's address space for good, the
    // first network manager starts the network layer's own thread, and the stack of a thread
    // that ended is kept for the next one (a page request's network thread). The threads
    // share the one malloc arena (another would reserve 64 MiB of its own).
    mallopt(M_ARENA_MAX, 1);
    delete new QScriptEngine;
    delete new QNetworkAccessManager;
    QThread warmUp;
    warmUp.start();
    warmUp.quit();
    warmUp.wait();
    const qint64 base = mappedBytes();
    const rlim_t cpuSeconds = rlim_t(runLimitMs / 1000 + 2);
    const auto fail = [error](const char* what) {
        if (error)
            *error = QStringLiteral("cannot limit the %1 of the script runner").arg(QLatin1String(what));
        return false;
    };
    if (base <= 0 || !setLimit(RLIMIT_AS, rlim_t(base + memoryLimitBytes)))
        return fail("address space");
    // SIGXCPU at the soft limit; the hard one, a second later, kills.
    if (!setLimit(RLIMIT_CPU, cpuSeconds, cpuSeconds + 1))
        return fail("processor time");
    if (!setAtMost(RLIMIT_NOFILE, maxOpenFiles))
        return fail("open files");
    if (!setLimit(RLIMIT_FSIZE, maxFileBytes))
        return fail("file size");
    if (!setAtMost(RLIMIT_STACK, mainStackBytes))
        return fail("stack");
    RunnerFaults::install(memoryLimitBytes);
    return true;
}

} // namespace RunnerLimits
