#pragma once
#include <QVariantMap>

#include <functional>
#include <thread>

// The runner's messages on their way back: the runner's standard output is one end of a
// socket pair, and a thread of the reader reads each frame, parses it and hands on the parsed
// message, its texts made strings there. The calling thread, the window's, neither reads,
// copies, parses nor converts the runner's answer: an 8 MiB title held it for more than a
// second.
//
// The output is read to its end: everything the runner wrote is handed on, however long after
// the runner's own end it is read and parsed. Only an output that outlives the runner (held
// open by a process of its own) is given up, once it has stayed silent for silenceAfterEndMs
// after the runner's end with nothing left to read.
class ScriptRunnerReader
{
public:
    struct Item
    {
        enum Kind {
            parsed,  // a whole message, parsed into message
            ended,   // the runner's output ended (or the reader was stopped)
            tooLong, // a frame's length says it is longer than a message may be
            bad      // a frame that is no message
        };
        Kind kind = ended;
        QVariantMap message;
    };
    // Called on the reader's thread, once per item; ended, tooLong and bad come last.
    using Deliver = std::function<void(const Item&)>;

    ScriptRunnerReader();
    // Stops the reader and waits for its thread.
    ~ScriptRunnerReader();
    ScriptRunnerReader(const ScriptRunnerReader&) = delete;
    ScriptRunnerReader& operator=(const ScriptRunnerReader&) = delete;

    // The runner's standard output, or -1 when there is no socket pair.
    int runnerDescriptor() const;
    // Once the runner is started (or has failed to): the runner's end closes in this process
    // and the reading starts.
    void start(Deliver deliver);
    // The runner has ended: what is left of its output is read, and then no more is waited for
    // than silenceAfterEndMs at a time. Callable from any thread.
    void runnerEnded();
    // Ends the reading at once, whatever the runner still holds open, and waits for the thread.
    void stop();

    static const int silenceAfterEndMs = 500;

private:
    int ours = -1;
    int runners = -1;
    int wake = -1;  // an event descriptor that stop() signals
    int ended = -1; // an event descriptor that runnerEnded() signals
    std::thread reader;
};
