#pragma once
#include "scripting/script_failure.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <atomic>
#include <functional>

class QThread;

// The program's side of the site-script runner process (vorla-scriptrun). Each call starts
// a fresh runner, sends it one request and the script's text and waits for its answer in a
// local event loop, so the calling thread keeps handling its events; threads of the call send
// the script and read and parse the runner's messages, so that the calling thread, the
// window's, gets them parsed. A call that the runner answered before it ended gets that answer,
// however long its reading takes. The wall-clock limits
// of the run guard are enforced here, from outside: past them, on an abort, when the runner
// dies or breaks the protocol, the runner is killed and the call fails with the reason. What
// the runner writes to its standard error (a script's print()) comes here, not to the
// program's own: the last of it is kept for the failure message.
class ScriptRunnerClient
{
public:
    struct Outcome
    {
        bool answered = false;
        QVariantMap answer; // the runner's "done" message, its texts made strings off this thread
        QString failure;    // why there is no answer
        ScriptFailure why;  // what ended the run: the runner's report, or why there is no answer
        QByteArray runnerOutput; // the last of the runner's standard error
    };
    // Answers the runner's question for an accepted script of the registry by file name; the
    // script's text goes into script.
    using Lookup = std::function<QJsonObject(const QString& fileName, QByteArray& script)>;

    ScriptRunnerClient();
    ~ScriptRunnerClient();
    ScriptRunnerClient(const ScriptRunnerClient&) = delete;
    ScriptRunnerClient& operator=(const ScriptRunnerClient&) = delete;

    // Sends the request (the limits of ScriptRunGuard are added) and the script's text, and
    // waits for the answer.
    Outcome call(QJsonObject request, const QByteArray& script, const Lookup& lookup);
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
    // How much of the runner's standard error a call keeps (its end): with the lines around
    // it, a failed run adds less than 64 KiB to the program's own standard error.
    static const int keptOutputBytes = 63 * 1024;

private:
    std::atomic<bool> abortRequested{false};
    std::atomic<const QThread*> callingThread{nullptr};
};

// Writes a site-script failure the way a failed run reports it: "Plugin error : " and the
// message in double quotes, cut to its first pluginErrorChars characters (a script's error can
// be megabytes long).
void reportPluginError(const QString& message);
const int pluginErrorChars = 256;
