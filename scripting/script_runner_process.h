#pragma once
#include <QProcess>

// The runner process: the descriptor of the script's feed stays open in it across exec under
// its own number, and its standard output is the reader's socket, not a pipe of QProcess.
class ScriptRunnerProcess : public QProcess
{
public:
    // -1 for either: no descriptor kept; QProcess's own standard output.
    ScriptRunnerProcess(int keptDescriptor, int outputDescriptor);

protected:
    void setupChildProcess() override;

private:
    int keptDescriptor;
    int outputDescriptor;
};
