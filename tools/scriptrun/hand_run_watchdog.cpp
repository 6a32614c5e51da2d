/*
 * A detached thread wakes about every 50 ms and checks two times against their limits: the wall
 * time of the current phase, and that time less its page waits. The page-wait observer,
 * startPhase() and the thread share the phase clocks under one mutex. start() registers the
 * observer and launches the thread; nothing is measured until startPhase() is called.
 */
#include "hand_run_watchdog.h"

#include "scripting/http.h"
#include "scripting/script_runner_client.h"

#include <QByteArray>

#include <chrono>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

std::mutex mutex;
bool phaseRunning = false;
Clock::time_point phaseStart;
Clock::duration waited{};
int pageWaits = 0;
Clock::time_point waitStart;

void onPageWait(bool waiting, int)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Overlapping waits count once: waits over seconds 0-10 and 5-12 add 12 s, not 17. An end that
    // finds the count at zero, as after a phase reset, is ignored.
    if (waiting && pageWaits++ == 0) {
        waitStart = Clock::now();
    } else if (!waiting && pageWaits > 0 && --pageWaits == 0) {
        waited += Clock::now() - waitStart;
    }
}

qint64 milliseconds(Clock::duration span)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}

[[noreturn]] void endRun(const QByteArray& message)
{
    (void)!::write(2, message.constData(), size_t(message.size()));
    _exit(1);
}

void watch(const QByteArray& name, int timeLimitMs, int runLimitMs)
{
    const int graceMs = ScriptRunnerClient::graceMs;
    const QByteArray prefix = "vorla-scriptrun: " + name + ": ";
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        qint64 wallMs = 0;
        qint64 scriptMs = 0;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!phaseRunning)
                continue;
            const Clock::time_point now = Clock::now();
            // A wait still open is not in `waited` yet, so its time so far is added here.
            const Clock::duration waiting = waited + (pageWaits > 0 ? now - waitStart : Clock::duration());
            wallMs = milliseconds(now - phaseStart);
            scriptMs = wallMs - milliseconds(waiting);
        }
        if (scriptMs > timeLimitMs + graceMs)
            endRun(prefix + "time limit of " + QByteArray::number(timeLimitMs / 1000.0, 'g', 6) + " s exceeded\n");
        // Page waits count here, so a run that does little but wait ends too.
        if (wallMs > runLimitMs + 2 * graceMs)
            endRun(prefix + "run time limit of " + QByteArray::number(runLimitMs / 1000.0, 'g', 6) + " s exceeded\n");
    }
}

} // namespace

namespace HandRunWatchdog {

void start(const QString& scriptName, int timeLimitMs, int runLimitMs)
{
    Http::setPageWaitObserver(onPageWait);
    std::thread(watch, scriptName.toUtf8(), timeLimitMs, runLimitMs).detach();
}

void startPhase()
{
    std::lock_guard<std::mutex> lock(mutex);
    phaseRunning = true;
    phaseStart = Clock::now();
    waited = Clock::duration();
    pageWaits = 0;
}

} // namespace HandRunWatchdog
