#pragma once
#include <QtGlobal>

// A limit that a script reaches deep inside the engine or Qt shows as a fault there: an
// allocation that fails (the engine's own crash, or a fault once the address space is full),
// a stack overflow in the regular-expression compiler, no file descriptor left for a thread
// or a socket. These handlers tell such a fault from a real crash and end the process with
// the exit status that names the limit (RunnerLimits), writing the reason to standard
// error; any other fault keeps its signal.
namespace RunnerFaults {

// Call on the main thread, after the limits are set.
void install(qint64 memoryLimitBytes);

} // namespace RunnerFaults
