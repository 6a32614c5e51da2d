#pragma once
// The hostile site scripts that every way of running a script must survive: through the
// program's side of the runner process (test_script_isolation) and through a page's bridge in
// the real window (test_bridge_script_limits). Each ends its run within the tight limits below
// (or is refused at load), for the reason given.
#include "scripting/script_failure.h"
#include "scripting/script_run_guard.h"
#include "scripting/script_test_support.h"
#include "support/test_time_factor.h"

#include <QByteArray>
#include <QList>

namespace HostileScripts {

const int timeLimitMs = 1000;
const int runLimitMs = 2000;
const qint64 memoryLimit = 256LL * 1024 * 1024;

// The limits the table runs under: the times grow with the machine's slowness, so that on a
// loaded machine a script meant to end for another reason (nesting, an error) reaches it before
// its time runs out.
inline void setTableLimits()
{
    const double factor = testTimeFactor();
    ScriptRunGuard::setTimeLimit(int(timeLimitMs * factor));
    ScriptRunGuard::setSilenceLimit(int(timeLimitMs * factor));
    ScriptRunGuard::setTotalLimit(int(runLimitMs * factor));
    ScriptRunGuard::setMemoryLimit(memoryLimit);
}

// How long a row may take at most: its run limit as set above, and room for the ending.
inline qint64 tableRowBound()
{
    return endsSoonWithin(qint64(runLimitMs * testTimeFactor()));
}

struct Row
{
    const char* name;
    QByteArray script;
    bool atLoad; // refused or ended while it loads
    ScriptFailure::Kind why;
};

inline QByteArray recursion(const QByteArray& call)
{
    return "function f(n) { if (n) { f(n - 1); f(n - 1); } }\n" + call + "\n";
}

inline QList<Row> rows()
{
    const QByteArray reg = registration();
    const auto run = [&reg](const QByteArray& body) {
        return reg + "function getVideoInformation(u) { " + body + " return { URL: 'no' }; }\n";
    };
    const QByteArray nested = QByteArray(30000, '(') + QByteArray(30000, ')');
    // Deep enough to overflow the runner's stack in the compiler, were it let through.
    const QByteArray deep = "var d = Array(50001).join('(') + Array(50001).join(')'); ";
    using F = ScriptFailure;
    return {
        {"recursion at the top level", reg + recursion("f(60);"), true, F::timeLimit},
        {"recursion in a call", recursion("") + run("f(60);"), false, F::timeLimit},
        {"nested groups", run("new RegExp(Array(30001).join('(') + Array(30001).join(')'));"), false, F::regExpNesting},
        {"nested groups, literal at the top level", reg + "var r = /" + nested + "/;\n", true, F::regExpNesting},
        {"nested groups through match", run("'x'.match(Array(30001).join('(') + Array(30001).join(')'));"), false,
         F::regExpNesting},
        {"nested groups through the constructor property", run(deep + "new (/x/.constructor)(d);"), false,
         F::regExpNesting},
        {"nested groups through compile", run(deep + "/x/.compile(d);"), false, F::regExpNesting},
        {"nested groups through eval", run(deep + "eval('/' + d + '/');"), false, F::regExpNesting},
        {"nested groups through Function", run(deep + "Function('return /' + d + '/')();"), false, F::regExpNesting},
        {"nested groups through replace", run(deep + "'abc'.replace(new (/x/.constructor)(d), 'z');"), false,
         F::regExpNesting},
        {"oversized strReplace", run("strReplace(new Array(2097153).join('a'), 'a', new Array(1026).join('b'));"),
         false, F::scriptError},
        {"oversized strFormat", run("strFormat(new Array(2097153).join('%1'), new Array(1026).join('b'));"), false,
         F::scriptError},
        {"one long join", run("new Array(1e8).join('');"), false, F::timeLimit},
        {"six straight-line joins",
         run("var a = new Array(2e7); a.join(''); a.join(''); a.join(''); a.join(''); a.join(''); a.join('');"), false,
         F::timeLimit},
        {"a huge join", run("new Array(1e9).join('x');"), false, F::timeLimit},
        {"endless while", run("while (true) {}"), false, F::timeLimit},
    };
}

} // namespace HostileScripts
