#include "scripting/script_failure.h"

#include "scripting/script_runner_protocol.h"

#include <QCoreApplication>

namespace {

const char* const tokens[] = {"",         "time",    "runTime", "cpu",     "memory", "requests",
                              "nesting",  "error",   "size",    "aborted", "runner"};

// A script's error is its own text: one line, and not a page of it.
QString shortLine(const QString& text)
{
    const int maxChars = 200;
    QString line = text.simplified();
    if (line.size() > maxChars)
        line = line.left(maxChars - 1) + QChar(0x2026);
    return line;
}

} // namespace

QString ScriptFailure::userText() const
{
    switch (kind) {
    case none:
        return QString();
    case timeLimit:
        return QCoreApplication::translate("ScriptFailure", "The site script ran longer than its time limit.");
    case runTimeLimit:
        return QCoreApplication::translate("ScriptFailure", "The site script did not finish within its run time limit.");
    case processorTime:
        return QCoreApplication::translate("ScriptFailure", "The site script used more processor time than allowed.");
    case memoryLimit:
        return QCoreApplication::translate("ScriptFailure", "The site script used more memory than allowed.");
    case tooManyRequests:
        return QCoreApplication::translate("ScriptFailure", "The site script opened too many requests.");
    case regExpNesting:
        return QCoreApplication::translate("ScriptFailure", "The site script's regular expression is too deeply nested.");
    case scriptError:
        return QCoreApplication::translate("ScriptFailure", "The site script stopped with an error: %1").arg(shortLine(detail));
    case tooLarge:
        return QCoreApplication::translate("ScriptFailure", "The site script is larger than %1 MiB.")
            .arg(ScriptRunnerProtocol::maxScriptBytes / (1024 * 1024));
    case aborted:
        return QCoreApplication::translate("ScriptFailure", "The site script was stopped.");
    case runnerFailed:
        return QCoreApplication::translate("ScriptFailure", "The site script runner failed.");
    }
    return QString();
}

QString ScriptFailure::token(Kind kind)
{
    return QLatin1String(tokens[kind]);
}

ScriptFailure::Kind ScriptFailure::fromToken(const QString& token)
{
    for (int kind = timeLimit; kind <= runnerFailed; ++kind) {
        if (token == QLatin1String(tokens[kind]))
            return Kind(kind);
    }
    return none;
}
