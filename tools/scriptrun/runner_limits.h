#pragma once
#include <QString>
#include <QtGlobal>

// The operating-system limits of a runner process, set before any script code runs.
namespace RunnerLimits {

// Exit status of a runner that ran out of memory (an allocation failed).
const int outOfMemoryExit = 3;
// Exit status of a runner that ended on another uncaught failure.
const int failureExit = 4;

// Installs the failure handlers (a failed allocation ends the process with outOfMemoryExit)
// and has the process killed when the program that started it ends.
void endWithParent();
// Leaves the controlling terminal (a new session).
void detach();
// Address space: what the process maps now, the memory limit and room for the engines
// and threads a run makes; processor time: the run's limit; a few files, small ones.
// False with the reason when a limit cannot be set.
bool apply(qint64 memoryLimitBytes, int runLimitMs, QString* error);

} // namespace RunnerLimits
