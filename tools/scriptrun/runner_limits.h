#pragma once
#include "scripting/script_runner_protocol.h"

#include <QString>
#include <QtGlobal>

// The operating-system limits of a runner process, set before any script code runs.
namespace RunnerLimits {

// Exit status of a runner that ran out of memory (an allocation failed).
const int outOfMemoryExit = ScriptRunnerProtocol::outOfMemoryExit;
// Exit status of a runner that ended on another uncaught failure.
const int failureExit = 4;
// Exit status of a runner whose stack overflowed compiling a regular expression.
const int regExpNestingExit = ScriptRunnerProtocol::regExpNestingExit;
// Exit status of a runner that ran out of file descriptors.
const int tooManyFilesExit = ScriptRunnerProtocol::tooManyFilesExit;

// Installs the failure handlers (a failed allocation ends the process with outOfMemoryExit)
// and has the process killed when the program that started it ends.
void endWithParent();
// Leaves the controlling terminal (a new session).
void detach();
// Address space: what the process maps once it can run a script, plus the memory limit;
// processor time: the run's limit; a few files, small ones; a main-thread stack of a known
// size. Then the fault handlers (RunnerFaults). False with the reason when a limit cannot
// be set.
bool apply(qint64 memoryLimitBytes, int runLimitMs, QString* error);

} // namespace RunnerLimits
