// vorla-scriptrun: runs site scripts in a process of their own (see runnerHelpText()).
#include "hand_run_watchdog.h"
#include "runner_limits.h"
#include "runner_options.h"
#include "runner_service.h"
#include "scripting/script_run_guard.h"
#include "scripting/script_runner_protocol.h"
#include "scripting/site_script_host.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

int fail(const QString& reason, int status = 1)
{
    std::fprintf(stderr, "vorla-scriptrun: %s\n", qPrintable(reason));
    return status;
}

// One script against one URL (or key words), by hand.
int runByHand(const RunnerOptions& options)
{
    if (options.timeLimitMs > 0)
        ScriptRunGuard::setTimeLimit(options.timeLimitMs);
    if (options.runLimitMs > 0)
        ScriptRunGuard::setTotalLimit(options.runLimitMs);
    if (options.memoryLimit > 0)
        ScriptRunGuard::setMemoryLimit(options.memoryLimit);

    QFile file(options.script);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(options.script, file.errorString()));
    if (file.size() > ScriptRunnerProtocol::maxScriptBytes)
        return fail(QStringLiteral("%1 is larger than %2 MiB").arg(options.script).arg(ScriptRunnerProtocol::maxScriptBytes >> 20));
    const QString text = RunnerService::scriptText(file.readAll());
    const QString name = options.script.mid(options.script.lastIndexOf(QLatin1Char('/')) + 1);

    // Started before the limits, so that its thread counts in the address space the runner
    // needs to start.
    HandRunWatchdog::start(name, ScriptRunGuard::timeLimit(), ScriptRunGuard::totalLimit());
    QString error;
    if (!RunnerLimits::apply(ScriptRunGuard::memoryLimit(), ScriptRunGuard::totalLimit(), &error))
        return fail(error);

    int warnings = 0;
    SiteScriptHost host({[&warnings](const QString& message, const ScriptFailure&) {
                             ++warnings;
                             std::fprintf(stderr, "Plugin error : \"%s\"\n", qPrintable(message));
                         },
                         nullptr});
    QJsonObject request{{QStringLiteral("op"), QStringLiteral("load")}, {QStringLiteral("name"), name}};
    HandRunWatchdog::startPhase();
    const QJsonObject loaded = RunnerService::runRequest(host, request, text);
    if (!loaded.value(QStringLiteral("loaded")).toBool())
        return fail(QStringLiteral("%1 was not accepted (it must define RegistVideoService and set version, "
                                   "minVersion, ID and caption)").arg(name));
    request.insert(QStringLiteral("op"), options.search ? QStringLiteral("search") : QStringLiteral("run"));
    request.insert(options.search ? QStringLiteral("words") : QStringLiteral("url"), options.target);
    request.insert(QStringLiteral("page"), options.page);
    HandRunWatchdog::startPhase();
    QJsonObject answer = RunnerService::runRequest(host, request, text);
    if (warnings > 0)
        return fail(QStringLiteral("the run of %1 failed").arg(name));
    answer.remove(QStringLiteral("op"));
    std::fputs(QJsonDocument(answer).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    RunnerLimits::endWithParent();
    QCoreApplication app(argc, argv);
    // A runner loads no plug-ins: the network layer's bearer plug-ins would open a D-Bus
    // connection with threads and descriptors of its own for every run.
    QCoreApplication::setLibraryPaths(QStringList());
    const RunnerOptions options = parseRunnerOptions(QCoreApplication::arguments());
    if (options.help) {
        std::fputs(qPrintable(runnerHelpText()), stdout);
        return 0;
    }
    if (!options.error.isEmpty())
        return fail(options.error, 2);
    if (options.serve) {
        // By hand the terminal stays, so that Ctrl-C ends the run.
        RunnerLimits::detach();
        return RunnerService::serve();
    }
    return runByHand(options);
}
