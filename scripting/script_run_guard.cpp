/*
 * Enforces the limits of a script run from a timer in the engine's thread. Each tick charges the
 * elapsed time to a budget, which nested runs can share, and then compares the budget, the wall
 * clock and the memory with limits held in process-wide atomics. The first limit found ends the
 * run: the reason is stored, the evaluation is aborted, and from then on evaluate() and call()
 * give invalid values. Guards register on a stack kept per thread, whose last entry is the
 * innermost run.
 */
#include "scripting/script_run_guard.h"

#include "scripting/http_script_class.h"

#include <QFile>
#include <QScriptContext>
#include <QScriptEngine>
#include <QVector>

#include <dirent.h>
#include <sys/mman.h>
#include <sys/resource.h>

namespace {

const int defaultTimeLimitMs = 60 * 1000;
const int defaultSilenceLimitMs = 60 * 1000;
const int defaultTotalLimitMs = 10 * 60 * 1000;
const qint64 defaultMemoryLimit = 512LL * 1024 * 1024;
// An exceeded limit is noticed at the next tick, so a run can overshoot by about this much.
const int tickIntervalMs = 100;
// How often the engine lets its thread handle events while script code runs.
const int processEventsIntervalMs = 50;
// Descriptors a page request may need: the network thread's wake-up, a socket, a name lookup.
const int requestDescriptors = 8;
// Address space a page request may need: its network thread's stack (8 MiB) and guard.
const size_t requestAddressSpace = 9 * 1024 * 1024;

// checkLimits() loads the time, total and memory limits afresh, so a change also reaches guards
// that are already running. The silence limit is read only in setHttpClass().
std::atomic<int> timeLimitMs{defaultTimeLimitMs};
std::atomic<int> silenceLimitMs{defaultSilenceLimitMs};
std::atomic<int> totalLimitMs{defaultTotalLimitMs};
std::atomic<qint64> memoryLimitBytes{defaultMemoryLimit};

// Both are per thread, so runs in different threads neither see each other's guards nor take each
// other's budget.
thread_local QVector<ScriptRunGuard*> guardStack;
thread_local ScriptRunGuard* budgetDonor = nullptr;

QString seconds(int milliseconds)
{
    // Up to six significant digits without trailing zeros: 60000 gives "60" and 1500 gives "1.5".
    return QString::number(milliseconds / 1000.0, 'g', 6);
}

int openDescriptors()
{
    // Reading the folder takes a descriptor itself, so the count includes that one. The entries
    // "." and ".." are skipped below.
    DIR* folder = opendir("/proc/self/fd");
    if (!folder)
        return -1;
    int count = 0;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] != '.')
            ++count;
    }
    closedir(folder);
    return count;
}

// Under the runner's address-space limit a thread that cannot get its stack is not started,
// and the request would wait for it until it times out.
bool addressSpaceLeft(size_t bytes)
{
    // PROT_NONE with MAP_NORESERVE claims address space without using memory. The range is
    // released at once, so this tests for room but does not keep it.
    void* probe = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (probe == MAP_FAILED)
        return false;
    munmap(probe, bytes);
    return true;
}

} // namespace

QString regExpNestingEndReason()
{
    return QStringLiteral("the script's regular expression is too deeply nested");
}

QString tooManyRequestsEndReason()
{
    return QStringLiteral("too many open requests");
}

QString memoryLimitEndReason()
{
    return QStringLiteral("memory limit of %1 MiB exceeded").arg(memoryLimitBytes.load() / (1024 * 1024));
}

ScriptRunGuard::ScriptRunGuard(QScriptEngine* engine, const QString& scriptName,
                               const std::atomic<bool>* abortRequest)
    : engine(engine)
    , scriptName(scriptName)
    , abortRequest(abortRequest)
{
    // The loan is taken once: the donor is cleared so that a later guard starts a budget of its
    // own. A borrowed budget keeps its running wall clock and the time already spent.
    if (budgetDonor) {
        budget = budgetDonor->budget;
        budgetDonor = nullptr;
    } else {
        budget = std::make_shared<Budget>();
        budget->wallClock.start();
    }
    guardStack.append(this);
    // This clock only measures the gaps between ticks; the total limit uses the clock in the
    // budget.
    wallClock.start();
    // The memory limit applies to growth from here, so what the process already held is not
    // charged to the script.
    memoryAtStart = anonymousMemory();
    engine->setProcessEventsInterval(processEventsIntervalMs);
    ticker.setInterval(tickIntervalMs);
    connect(&ticker, &QTimer::timeout, this, &ScriptRunGuard::tick);
    ticker.start();
}

ScriptRunGuard::~ScriptRunGuard()
{
    ticker.stop();
    // Removes this guard wherever it stands in the stack, not just at the end.
    guardStack.removeAll(this);
    // A loan nobody took must not outlive its donor, or the next constructor would read a
    // destroyed guard.
    if (budgetDonor == this)
        budgetDonor = nullptr;
}

void ScriptRunGuard::setHttpClass(HttpScriptClass* cls)
{
    httpClass = cls;
    if (httpClass)
        httpClass->setSilenceLimit(silenceLimitMs.load());
}

QScriptValue ScriptRunGuard::evaluate(const QString& program)
{
    if (ended())
        return QScriptValue();
    const QScriptValue result = engine->evaluate(program);
    // The run may have ended during the evaluation, and then its result is dropped. A script error
    // is no end of the run: the value evaluate() gave is passed on.
    return ended() ? QScriptValue() : result;
}

QScriptValue ScriptRunGuard::call(const QScriptValue& function, const QScriptValueList& arguments)
{
    if (ended())
        return QScriptValue();
    // A context of our own holds the function and its arguments as local names, so the
    // call leaves no global behind; its this-object is the global object.
    QScriptContext* context = engine->pushContext();
    // Values are handed over as variables, not written into program text: two arguments become a0
    // and a1, and the program is "f(a0,a1)".
    QScriptValue activation = context->activationObject();
    activation.setProperty(QStringLiteral("f"), function);
    QStringList names;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString name = QStringLiteral("a%1").arg(i);
        activation.setProperty(name, arguments.at(i));
        names.append(name);
    }
    const QScriptValue result = engine->evaluate(QStringLiteral("f(%1)").arg(names.join(QLatin1Char(','))));
    // Balances pushContext() and has to come before the return, whether or not the run ended.
    engine->popContext();
    return ended() ? QScriptValue() : result;
}

QString ScriptRunGuard::endMessage() const
{
    return endReason.isEmpty() ? QString() : scriptName + QStringLiteral(": ") + endReason;
}

ScriptFailure ScriptRunGuard::failure() const
{
    // Only the kind is filled in; the detail stays empty.
    ScriptFailure failure;
    failure.kind = endKind;
    return failure;
}

bool ScriptRunGuard::admitRequest()
{
    if (!addressSpaceLeft(requestAddressSpace)) {
        endRun(ScriptFailure::memoryLimit, memoryLimitEndReason());
        return false;
    }
    rlimit limit{};
    const int open = openDescriptors();
    // When the count or the limit cannot be read, the request is admitted. With a limit of 64, 56
    // open descriptors still pass (56 + 8 = 64), while 57 end the run.
    if (open < 0 || getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY
        || rlim_t(open + requestDescriptors) <= limit.rlim_cur)
        return true;
    endRun(ScriptFailure::tooManyRequests, tooManyRequestsEndReason());
    return false;
}

ScriptRunGuard* ScriptRunGuard::current()
{
    return guardStack.isEmpty() ? nullptr : guardStack.last();
}

void ScriptRunGuard::lendBudgetToNext(ScriptRunGuard* donor)
{
    // The loan waits in one slot per thread, so a second call replaces the first, and null
    // withdraws it.
    budgetDonor = donor;
}

bool ScriptRunGuard::waitingForPage() const
{
    return httpClass && httpClass->isWaiting();
}

void ScriptRunGuard::tick()
{
    const qint64 now = wallClock.elapsed();
    const qint64 delta = now - lastTickMs;
    // Updated even when the time is not charged; otherwise the first tick after a page wait would
    // charge the whole wait as script time.
    lastTickMs = now;
    // Only the innermost run spends script time: an outer one either waits for a page
    // (its clock stops) or lent its budget to the inner one.
    if (current() == this && !waitingForPage())
        budget->spentMs += delta;
    checkLimits();
}

void ScriptRunGuard::checkLimits()
{
    const qint64 now = budget->wallClock.elapsed();
    // The order decides which reason is reported when several limits are exceeded at once: an
    // abort request comes first, memory last. A start value of 0 means memory could not be read,
    // which turns that check off.
    if (abortRequest && abortRequest->load())
        endRun(ScriptFailure::aborted, QStringLiteral("aborted"));
    else if (budget->spentMs > timeLimitMs.load())
        endRun(ScriptFailure::timeLimit, QStringLiteral("time limit of %1 s exceeded").arg(seconds(timeLimitMs.load())));
    else if (now > totalLimitMs.load())
        endRun(ScriptFailure::runTimeLimit,
            QStringLiteral("run time limit of %1 s exceeded").arg(seconds(totalLimitMs.load())));
    else if (memoryAtStart > 0 && anonymousMemory() - memoryAtStart > memoryLimitBytes.load())
        endRun(ScriptFailure::memoryLimit, memoryLimitEndReason());
}

void ScriptRunGuard::endRun(ScriptFailure::Kind kind, const QString& reason)
{
    // The first reason stays; later calls change nothing.
    if (ended())
        return;
    // The reason must not be empty, because ended() tests this text. It is set before the aborts
    // below, so code they trigger already sees the run as ended.
    endReason = reason;
    endKind = kind;
    ticker.stop();
    engine->abortEvaluation();
    if (httpClass)
        httpClass->abortPendingRequests(EnumHTTP::stopTimeOut);
}

qint64 ScriptRunGuard::anonymousMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = status.readAll();
    const int at = text.indexOf("RssAnon:");
    if (at < 0)
        return 0;
    const int end = text.indexOf('\n', at);
    // The 8 is the length of "RssAnon:". A value of "12345 kB" is split at the space and gives
    // 12345 * 1024 = 12641280 bytes.
    const QByteArray value = text.mid(at + 8, end - at - 8).trimmed(); // "12345 kB"
    return value.split(' ').value(0).toLongLong() * 1024;
}

void ScriptRunGuard::setTimeLimit(int milliseconds)
{
    timeLimitMs = milliseconds;
}

void ScriptRunGuard::setSilenceLimit(int milliseconds)
{
    silenceLimitMs = milliseconds;
}

void ScriptRunGuard::setTotalLimit(int milliseconds)
{
    totalLimitMs = milliseconds;
}

void ScriptRunGuard::setMemoryLimit(qint64 bytes)
{
    memoryLimitBytes = bytes;
}

void ScriptRunGuard::resetLimits()
{
    timeLimitMs = defaultTimeLimitMs;
    silenceLimitMs = defaultSilenceLimitMs;
    totalLimitMs = defaultTotalLimitMs;
    memoryLimitBytes = defaultMemoryLimit;
}

int ScriptRunGuard::timeLimit()
{
    return timeLimitMs.load();
}

int ScriptRunGuard::silenceLimit()
{
    return silenceLimitMs.load();
}

int ScriptRunGuard::totalLimit()
{
    return totalLimitMs.load();
}

qint64 ScriptRunGuard::memoryLimit()
{
    return memoryLimitBytes.load();
}
