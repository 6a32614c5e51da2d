#include "scripting/script_runner_client.h"

#include "core/ap_outside_text.h"
#include "core/ap_queued_call.h"
#include "scripting/script_run_guard.h"
#include "scripting/script_runner_feed.h"
#include "scripting/script_runner_process.h"
#include "scripting/script_runner_protocol.h"
#include "scripting/script_runner_reader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

QMutex clientsMutex;
QSet<ScriptRunnerClient*>& activeClients()
{
    static QSet<ScriptRunnerClient*> clients;
    return clients;
}

const int checkIntervalMs = 50;
// How long the runner may take to load before the script starts. The run's limits count from
// the script's start, so a slow start on a busy machine does not eat into them.
const int startLimitMs = 60000;

QString seconds(int milliseconds)
{
    return QString::number(milliseconds / 1000.0, 'g', 6);
}

// How a runner ended without an answer, from its exit status or signal.
struct Ending
{
    ScriptFailure::Kind kind;
    QString text;
};

Ending endReason(int exitCode, QProcess::ExitStatus status, int signal)
{
    if (status == QProcess::NormalExit) {
        switch (exitCode) {
        case ScriptRunnerProtocol::outOfMemoryExit:
            return {ScriptFailure::memoryLimit, memoryLimitEndReason()};
        case ScriptRunnerProtocol::regExpNestingExit:
            return {ScriptFailure::regExpNesting, regExpNestingEndReason()};
        case ScriptRunnerProtocol::tooManyFilesExit:
            return {ScriptFailure::tooManyRequests, tooManyRequestsEndReason()};
        default:
            return {ScriptFailure::runnerFailed,
                    QStringLiteral("the script runner ended without an answer (exit status %1)").arg(exitCode)};
        }
    }
    if (signal == SIGXCPU)
        return {ScriptFailure::processorTime, QStringLiteral("processor time limit exceeded")};
    if (signal > 0)
        return {ScriptFailure::runnerFailed, QStringLiteral("the script runner crashed (signal %1)").arg(signal)};
    return {ScriptFailure::runnerFailed, QStringLiteral("the script runner crashed")};
}

// QProcess does not tell the signal; the exit code of a crashed process holds it.
int crashSignal(const QProcess& process)
{
    return process.exitStatus() == QProcess::CrashExit ? process.exitCode() : 0;
}

} // namespace

void reportPluginError(const QString& message)
{
    // The message may hold a script's own error text.
    qWarning().noquote() << "Plugin error : "
                         << QLatin1Char('"')
                                + ApOutsideText::cleanedShort(message, pluginErrorChars, ApOutsideText::Lines::Kept)
                                + QLatin1Char('"');
}

ScriptRunnerClient::ScriptRunnerClient() = default;

ScriptRunnerClient::~ScriptRunnerClient()
{
    QMutexLocker lock(&clientsMutex);
    activeClients().remove(this);
}

QString ScriptRunnerClient::programPath()
{
    const QString configured = qEnvironmentVariable("VORLA_SCRIPTRUN");
    if (!configured.isEmpty())
        return configured;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vorla-scriptrun");
}

void ScriptRunnerClient::abort()
{
    abortRequested = true;
}

void ScriptRunnerClient::abortAll()
{
    QMutexLocker lock(&clientsMutex);
    for (ScriptRunnerClient* client : activeClients())
        client->abort();
}

void ScriptRunnerClient::abortAllInThread(const QThread* thread)
{
    QMutexLocker lock(&clientsMutex);
    for (ScriptRunnerClient* client : activeClients()) {
        if (client->callingThread == thread)
            client->abort();
    }
}

ScriptRunnerClient::Outcome ScriptRunnerClient::call(QJsonObject request, const QByteArray& script,
                                                     const Lookup& lookup)
{
    using namespace ScriptRunnerProtocol;
    abortRequested = false;
    callingThread = QThread::currentThread();
    {
        QMutexLocker lock(&clientsMutex);
        activeClients().insert(this);
    }
    const auto leave = [this] {
        QMutexLocker lock(&clientsMutex);
        activeClients().remove(this);
    };
    const int timeLimit = ScriptRunGuard::timeLimit();
    const int totalLimit = ScriptRunGuard::totalLimit();
    request.insert(QStringLiteral("timeLimit"), timeLimit);
    request.insert(QStringLiteral("silenceLimit"), ScriptRunGuard::silenceLimit());
    request.insert(QStringLiteral("totalLimit"), totalLimit);
    request.insert(QStringLiteral("memoryLimit"), double(ScriptRunGuard::memoryLimit()));

    Outcome outcome;
    // Declared first, so that it waits for its sender only once the runner is gone.
    ScriptRunnerFeed feed(script);
    if (feed.runnerDescriptor() >= 0)
        request.insert(QStringLiteral("scriptDescriptor"), feed.runnerDescriptor());
    ScriptRunnerReader reader;
    if (reader.runnerDescriptor() < 0) {
        outcome.failure = QStringLiteral("the script runner could not be started: %1")
                              .arg(QString::fromLocal8Bit(std::strerror(errno)));
        outcome.why.kind = ScriptFailure::runnerFailed;
        leave();
        return outcome;
    }
    ScriptRunnerProcess process(feed.runnerDescriptor(), reader.runnerDescriptor());
    // A pipe of its own: the runner's file-size limit applies to files, and the program's
    // standard error is not the runner's to fill.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QEventLoop loop;
    QElapsedTimer wall; // from the runner's launch until the script starts, then from its start
    wall.start();
    QElapsedTimer scriptClock; // runs while the script runs and waits for no page
    qint64 scriptSpentMs = 0;
    bool started = false;
    int pageWaits = 0;
    // The runner's end is known twice: from its exit, and from the end of its output once the
    // reader has handed on all of it. Everything it wrote before it ended counts, however long
    // the reading takes; an output that a process of the runner's own keeps open ends with a
    // silence (the reader's).
    bool outputEnded = false;
    bool runnerEnded = false;
    Ending ending{ScriptFailure::runnerFailed, QString()};

    const auto fail = [&](const QString& text, ScriptFailure::Kind kind) {
        if (!outcome.answered && outcome.failure.isEmpty()) {
            outcome.failure = text;
            outcome.why = ScriptFailure();
            outcome.why.kind = kind;
        }
        loop.quit();
    };
    const QString unreadable = QStringLiteral("the script runner sent an unreadable answer");
    const auto handle = [&](const QVariantMap& message) {
        const QString op = message.value(QStringLiteral("op")).toString();
        if (op == QLatin1String("warn")) {
            reportPluginError(message.value(QStringLiteral("text")).toString());
            const ScriptFailure::Kind kind = ScriptFailure::fromToken(message.value(QStringLiteral("kind")).toString());
            if (kind != ScriptFailure::none)
                outcome.why = {kind, message.value(QStringLiteral("detail")).toString()};
        } else if (op == QLatin1String("started")) {
            // The clocks start once: a runner that says it again would reset them for ever.
            if (started) {
                fail(QStringLiteral("the script runner broke the protocol (it started twice)"), ScriptFailure::runnerFailed);
                return;
            }
            started = true;
            wall.start();
            if (!runnerEnded)
                scriptClock.start();
        } else if (op == QLatin1String("wait")) {
            const bool on = message.value(QStringLiteral("on")).toBool();
            if (on && pageWaits++ == 0 && scriptClock.isValid()) {
                scriptSpentMs += scriptClock.elapsed();
                scriptClock.invalidate();
            } else if (!on && pageWaits > 0 && --pageWaits == 0 && !runnerEnded) {
                scriptClock.start();
            }
        } else if (op == QLatin1String("lookup")) {
            const QString name = message.value(QStringLiteral("name")).toString();
            QByteArray found;
            QJsonObject answer = lookup ? lookup(name, found) : QJsonObject();
            answer.insert(QStringLiteral("op"), QStringLiteral("script"));
            process.write(frame(answer));
            process.write(frameHeader(found.size()));
            process.write(found);
        } else if (op == QLatin1String("done")) {
            outcome.answered = true;
            outcome.answer = message;
            loop.quit();
        } else {
            fail(unreadable, ScriptFailure::runnerFailed);
        }
    };

    const auto concludeEnd = [&] { fail(ending.text, ending.kind); };
    // Each message comes parsed from the reader's thread, in order, through this thread's
    // event loop.
    const auto receive = [&](const ScriptRunnerReader::Item& item) {
        if (outcome.answered || !outcome.failure.isEmpty())
            return;
        switch (item.kind) {
        case ScriptRunnerReader::Item::parsed:
            handle(item.message);
            break;
        case ScriptRunnerReader::Item::tooLong:
            fail(QStringLiteral("the script runner's answer is larger than %1 MiB").arg(maxMessageBytes >> 20),
                 ScriptFailure::answerTooLarge);
            break;
        case ScriptRunnerReader::Item::bad:
            fail(unreadable, ScriptFailure::runnerFailed);
            break;
        case ScriptRunnerReader::Item::ended:
            outputEnded = true;
            if (runnerEnded)
                concludeEnd();
            break;
        }
    };
    const auto keepOutput = [&] {
        outcome.runnerOutput += process.readAllStandardError();
        if (outcome.runnerOutput.size() > keptOutputBytes)
            outcome.runnerOutput.remove(0, outcome.runnerOutput.size() - keptOutputBytes);
    };
    QObject::connect(&process, &QProcess::readyReadStandardError, &loop, keepOutput);
    QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                     [&](int code, QProcess::ExitStatus status) {
                         keepOutput();
                         ending = endReason(code, status, status == QProcess::CrashExit ? crashSignal(process) : 0);
                         runnerEnded = true;
                         // No script runs any more: reading what it wrote is not its time.
                         if (scriptClock.isValid()) {
                             scriptSpentMs += scriptClock.elapsed();
                             scriptClock.invalidate();
                         }
                         if (outputEnded)
                             concludeEnd();
                         else
                             reader.runnerEnded();
                     });
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail(QStringLiteral("the script runner %1 could not be started").arg(programPath()), ScriptFailure::runnerFailed);
    });
    QTimer check;
    check.setInterval(checkIntervalMs);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        const qint64 spent = scriptSpentMs + (scriptClock.isValid() ? scriptClock.elapsed() : 0);
        if (abortRequested)
            fail(QStringLiteral("aborted"), ScriptFailure::aborted);
        else if (started && spent > timeLimit + graceMs)
            fail(QStringLiteral("time limit of %1 s exceeded").arg(seconds(timeLimit)), ScriptFailure::timeLimit);
        else if (!started && wall.elapsed() > startLimitMs)
            fail(QStringLiteral("the script runner did not start within %1 s").arg(seconds(startLimitMs)),
                 ScriptFailure::runnerFailed);
        else if (started && wall.elapsed() > qint64(totalLimit) + 2 * graceMs)
            fail(QStringLiteral("run time limit of %1 s exceeded").arg(seconds(totalLimit)), ScriptFailure::runTimeLimit);
    });
    check.start();

    process.start(programPath(), {QStringLiteral("--serve")});
    reader.start([&loop, receive](const ScriptRunnerReader::Item& item) {
        // The reader's thread hands each item over through the queued call's own marks.
        QMetaObject::invokeMethod(&loop, ApGlobals::queuedCall([receive, item] { receive(item); }),
                                  Qt::QueuedConnection);
    });
    // The request goes to the process's write buffer, which QProcess feeds to the pipe as it
    // drains; the script goes its own way, from the feed's thread.
    process.write(frame(request));
    if (feed.runnerDescriptor() >= 0) {
        feed.send();
    } else {
        process.write(frameHeader(script.size()));
        process.write(script);
    }
    if (!abortRequested)
        loop.exec(QEventLoop::AllEvents);
    else
        fail(QStringLiteral("aborted"), ScriptFailure::aborted);
    check.stop();
    QObject::disconnect(&process, nullptr, &loop, nullptr);
    // The loop runs no more: what the reader has not handed on yet goes with it.
    reader.stop();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000); // a killed process ends at once
    }
    keepOutput();
    leave();
    return outcome;
}
