#include "scripting/script_runner_client.h"

#include "scripting/script_run_guard.h"
#include "scripting/script_runner_protocol.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <csignal>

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

QString endReason(int exitCode, QProcess::ExitStatus status, int signal)
{
    if (status == QProcess::NormalExit) {
        if (exitCode == 3)
            return QStringLiteral("memory limit of %1 MiB exceeded").arg(ScriptRunGuard::memoryLimit() / (1024 * 1024));
        return QStringLiteral("the script runner ended without an answer (exit status %1)").arg(exitCode);
    }
    if (signal == SIGXCPU)
        return QStringLiteral("processor time limit exceeded");
    if (signal > 0)
        return QStringLiteral("the script runner crashed (signal %1)").arg(signal);
    return QStringLiteral("the script runner crashed");
}

// QProcess does not tell the signal; the exit code of a crashed process holds it.
int crashSignal(const QProcess& process)
{
    return process.exitStatus() == QProcess::CrashExit ? process.exitCode() : 0;
}

} // namespace

void reportPluginError(const QString& message)
{
    qWarning().noquote() << "Plugin error : " << QLatin1Char('"') + message + QLatin1Char('"');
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

ScriptRunnerClient::Outcome ScriptRunnerClient::call(QJsonObject request, const Lookup& lookup)
{
    using namespace ScriptRunnerProtocol;
    abortRequested = false;
    callingThread = QThread::currentThread();
    {
        QMutexLocker lock(&clientsMutex);
        activeClients().insert(this);
    }
    const int timeLimit = ScriptRunGuard::timeLimit();
    const int totalLimit = ScriptRunGuard::totalLimit();
    request.insert(QStringLiteral("timeLimit"), timeLimit);
    request.insert(QStringLiteral("silenceLimit"), ScriptRunGuard::silenceLimit());
    request.insert(QStringLiteral("totalLimit"), totalLimit);
    request.insert(QStringLiteral("memoryLimit"), double(ScriptRunGuard::memoryLimit()));

    Outcome outcome;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QByteArray buffer;
    QElapsedTimer wall; // from the runner's launch until the script starts, then from its start
    wall.start();
    QElapsedTimer scriptClock; // runs while the script runs and waits for no page
    qint64 scriptSpentMs = 0;
    bool started = false;
    int pageWaits = 0;

    const auto fail = [&](const QString& why) {
        if (!outcome.answered && outcome.failure.isEmpty())
            outcome.failure = why;
        loop.quit();
    };
    const auto handle = [&](const QJsonObject& message) {
        const QString op = message.value(QStringLiteral("op")).toString();
        if (op == QLatin1String("warn")) {
            reportPluginError(message.value(QStringLiteral("text")).toString());
        } else if (op == QLatin1String("started")) {
            started = true;
            wall.start();
            scriptClock.start();
        } else if (op == QLatin1String("wait")) {
            const bool on = message.value(QStringLiteral("on")).toBool();
            if (on && pageWaits++ == 0 && scriptClock.isValid()) {
                scriptSpentMs += scriptClock.elapsed();
                scriptClock.invalidate();
            } else if (!on && pageWaits > 0 && --pageWaits == 0) {
                scriptClock.start();
            }
        } else if (op == QLatin1String("lookup")) {
            const QString name = message.value(QStringLiteral("name")).toString();
            QJsonObject answer = lookup ? lookup(name) : QJsonObject();
            answer.insert(QStringLiteral("op"), QStringLiteral("script"));
            process.write(frame(answer));
        } else if (op == QLatin1String("done")) {
            outcome.answered = true;
            outcome.answer = message;
            loop.quit();
        } else {
            fail(QStringLiteral("the script runner sent an unreadable answer"));
        }
    };

    const auto drain = [&] {
        buffer += process.readAllStandardOutput();
        for (;;) {
            QJsonObject message;
            const Take taken = take(buffer, message);
            if (taken == Take::incomplete)
                break;
            if (taken == Take::bad) {
                fail(QStringLiteral("the script runner sent an unreadable answer"));
                break;
            }
            handle(message);
            if (outcome.answered || !outcome.failure.isEmpty())
                break;
        }
    };
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, drain);
    QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                     [&](int code, QProcess::ExitStatus status) {
                         // Whatever is left in the pipe comes before the end.
                         if (!outcome.answered)
                             drain();
                         fail(endReason(code, status, status == QProcess::CrashExit ? crashSignal(process) : 0));
                     });
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail(QStringLiteral("the script runner %1 could not be started").arg(programPath()));
    });
    QTimer check;
    check.setInterval(checkIntervalMs);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        const qint64 spent = scriptSpentMs + (scriptClock.isValid() ? scriptClock.elapsed() : 0);
        if (abortRequested)
            fail(QStringLiteral("aborted"));
        else if (started && spent > timeLimit + graceMs)
            fail(QStringLiteral("time limit of %1 s exceeded").arg(seconds(timeLimit)));
        else if (!started && wall.elapsed() > startLimitMs)
            fail(QStringLiteral("the script runner did not start within %1 s").arg(seconds(startLimitMs)));
        else if (started && wall.elapsed() > qint64(totalLimit) + 2 * graceMs)
            fail(QStringLiteral("run time limit of %1 s exceeded").arg(seconds(totalLimit)));
    });
    check.start();

    process.start(programPath(), {QStringLiteral("--serve")});
    process.write(frame(request));
    if (!abortRequested)
        loop.exec(QEventLoop::AllEvents);
    else
        fail(QStringLiteral("aborted"));
    check.stop();
    QObject::disconnect(&process, nullptr, &loop, nullptr);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000); // a killed process ends at once
    }
    {
        QMutexLocker lock(&clientsMutex);
        activeClients().remove(this);
    }
    return outcome;
}
