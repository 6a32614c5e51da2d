#include "scripting/script_runner_process.h"

#include <fcntl.h>
#include <unistd.h>

ScriptRunnerProcess::ScriptRunnerProcess(int kept, int output)
    : keptDescriptor(kept)
    , outputDescriptor(output)
{
    // Nothing of the runner's goes through QProcess's own output pipe.
    if (outputDescriptor >= 0)
        setStandardOutputFile(QProcess::nullDevice());
}

void ScriptRunnerProcess::setupChildProcess()
{
    // In the child, between fork and exec, after QProcess has set up its channels: only what
    // is safe there. dup2 leaves the new standard output open across exec.
    if (keptDescriptor >= 0)
        ::fcntl(keptDescriptor, F_SETFD, 0);
    if (outputDescriptor >= 0)
        ::dup2(outputDescriptor, STDOUT_FILENO);
}
