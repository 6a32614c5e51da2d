#pragma once
#include <QString>

// Ends a run by hand from outside the interpreter. The run guard inside it checks its limits
// only when the engine lets it, which a loop of slow built-ins does not do for minutes; the
// program ends its runners from outside in the same way. Script time stops while a page
// request waits. Past a limit (and the guard's grace), the reason goes to standard error
// and the process ends with status 1.
namespace HandRunWatchdog {

// Starts the watchdog's thread, idle until the first phase.
void start(const QString& scriptName, int timeLimitMs, int runLimitMs);
// A phase (the load, then the run) starts with its clocks at zero.
void startPhase();

} // namespace HandRunWatchdog
