#pragma once
#include <QJsonObject>
#include <QString>

#include <atomic>
#include <functional>

class QThread;

// The program's side of the site-script runner process (vorla-scriptrun). Each call starts
// a fresh runner, sends it one request and waits for its answer in a local event loop, so
// the calling thread keeps handling its events. The wall-clock limits of the run guard are
// enforced here, from outside: past them, on an abort, or when the runner dies, the runner
// is killed and the call fails with the reason.
class ScriptRunnerClient
{
public:
    struct Outcome
    {
        bool answered = false;
        QJsonObject answer; // the runner's "done" message
        QString failure;    // why there is no answer
    };
    // Answers the runner's question for an accepted script of the registry by file name.
    using Lookup = std::function<QJsonObject(const QString& fileName)>;

    ScriptRunnerClient();
    ~ScriptRunnerClient();
    ScriptRunnerClient(const ScriptRunnerClient&) = delete;
    ScriptRunnerClient& operator=(const ScriptRunnerClient&) = delete;

    // Sends the request (the limits of ScriptRunGuard are added) and waits for the answer.
    Outcome call(QJsonObject request, const Lookup& lookup);
    // Ends the call under way at once; callable from any thread.
    void abort();

    // Ends every call under way (the program is closing).
    static void abortAll();
    // Ends the calls under way in the given thread (a page that asked for a run is gone:
    // the calls waiting there unwind together).
    static void abortAllInThread(const QThread* thread);
    // The runner program: VORLA_SCRIPTRUN when set, else vorla-scriptrun beside the program.
    static QString programPath();

    // How much longer than a limit the caller lets the runner's own guard take to report.
    static const int graceMs = 500;

private:
    std::atomic<bool> abortRequested{false};
    std::atomic<const QThread*> callingThread{nullptr};
};

// Writes a site-script failure the way a failed run reports it: "Plugin error : " and the
// message in double quotes.
void reportPluginError(const QString& message);
