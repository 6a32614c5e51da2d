#pragma once
#include "scripting/script_failure.h"

#include <QElapsedTimer>
#include <QObject>
#include <QScriptValue>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>

class HttpScriptClass;
class QScriptEngine;

// Bounds one load or run of an untrusted site script. While a guard lives, the script may
// spend a limited time running code (its clock stops while it waits in a page request),
// the whole run ends after a longer wall-clock limit, the process's anonymous memory may
// not grow past a limit, and page requests time out after a bounded silence. A timer in
// the engine's thread checks the limits; the engine handles its thread's events during
// script code, so the timer fires even in a tight loop.
//
// QtScript aborts only code run by evaluate(), not code started from C++ by
// QScriptValue::call() or a conversion; every piece of script code therefore runs through
// evaluate() or call() of this class, which wraps the call in an evaluation.
class ScriptRunGuard : public QObject
{
    Q_OBJECT
public:
    ScriptRunGuard(QScriptEngine* engine, const QString& scriptName, const std::atomic<bool>* abortRequest = nullptr);
    ~ScriptRunGuard() override;
    ScriptRunGuard(const ScriptRunGuard&) = delete;
    ScriptRunGuard& operator=(const ScriptRunGuard&) = delete;

    // The page requests of this engine: their waits stop the clock and are bounded.
    void setHttpClass(HttpScriptClass* httpClass);

    // Evaluates program text; an invalid value once the guard has ended the run.
    QScriptValue evaluate(const QString& program);
    // Calls function(arguments) with the global object as this, inside an evaluation.
    QScriptValue call(const QScriptValue& function, const QScriptValueList& arguments);

    QScriptEngine* scriptEngine() const { return engine; }
    bool ended() const { return !endReason.isEmpty(); }
    // Why the guard ended the run, as "<script>: <reason>"; empty while it runs.
    QString endMessage() const;
    // The kind of limit that ended the run; none while it runs.
    ScriptFailure failure() const;

    // Ends the run now: a limit that the guard's checks found, or one that the script reached
    // elsewhere (a request, a pattern).
    void endRun(ScriptFailure::Kind kind, const QString& reason);
    // Whether the process has the file descriptors and the address space left for one more
    // page request; when it has not, the run ends ("too many open requests", or the memory
    // limit).
    bool admitRequest();

    // Ends the run now if a limit is already exceeded (a nested run may have spent the
    // budget this guard lent it).
    void checkLimits();

    // The guard innermost on this thread, or null.
    static ScriptRunGuard* current();
    // The next guard made on this thread spends the budget of the given one (a script
    // running another through executePlugin).
    static void lendBudgetToNext(ScriptRunGuard* donor);

    // Limits, for every later guard.
    static void setTimeLimit(int milliseconds);
    static void setSilenceLimit(int milliseconds);
    static void setTotalLimit(int milliseconds);
    static void setMemoryLimit(qint64 bytes);
    static void resetLimits();
    static int timeLimit();
    static int silenceLimit();
    static int totalLimit();
    static qint64 memoryLimit();

    // The process's anonymous resident memory in bytes, 0 when unknown.
    static qint64 anonymousMemory();

private:
    // Shared by a run and the runs it starts through executePlugin: script time and the
    // run's wall clock both count from the outermost run.
    struct Budget
    {
        qint64 spentMs = 0;
        QElapsedTimer wallClock;
    };

    void tick();
    bool waitingForPage() const;

    QScriptEngine* engine;
    HttpScriptClass* httpClass = nullptr;
    QString scriptName;
    const std::atomic<bool>* abortRequest;
    std::shared_ptr<Budget> budget;
    QElapsedTimer wallClock;
    qint64 lastTickMs = 0;
    qint64 memoryAtStart = 0;
    QTimer ticker;
    QString endReason;
    ScriptFailure::Kind endKind = ScriptFailure::none;
};

// What the guard says when it ends a run for these limits.
QString regExpNestingEndReason();
QString tooManyRequestsEndReason();
QString memoryLimitEndReason();
