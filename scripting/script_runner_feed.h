#pragma once
#include <QByteArray>

#include <thread>

// A site script's way to its runner process: a socket pair of its own, whose runner end stays
// open in the runner under its own number, and a thread that sends the script as a raw frame
// (its length, then its bytes as they are) and ends. The calling thread, the window's, neither
// copies nor writes the script's bytes: eight megabytes through the process's write buffer
// held it for a second on a busy machine.
class ScriptRunnerFeed
{
public:
    explicit ScriptRunnerFeed(const QByteArray& script);
    // Waits for the sending thread: end the runner first, and the send ends with it.
    ~ScriptRunnerFeed();
    ScriptRunnerFeed(const ScriptRunnerFeed&) = delete;
    ScriptRunnerFeed& operator=(const ScriptRunnerFeed&) = delete;

    // The runner's descriptor for the script, or -1 when there is no socket pair.
    int runnerDescriptor() const;
    // Once the runner is started (or has failed to): the runner's end closes in this process
    // and the script goes out.
    void send();

private:
    QByteArray script;
    int ours = -1;
    int runners = -1;
    std::thread sender;
};
