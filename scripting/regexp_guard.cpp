#include "scripting/regexp_guard.h"

#include "scripting/script_run_guard.h"

#include <QScriptContext>
#include <QScriptEngine>

namespace {

// A pattern, or source text, too deeply nested ends the run: like a time or memory limit, it
// is a bound of the runner, not an error the script could catch and try again.
QScriptValue refuse(QScriptContext* context)
{
    if (ScriptRunGuard* guard = ScriptRunGuard::current())
        guard->endRun(ScriptFailure::regExpNesting, regExpNestingEndReason());
    return context->throwError(QScriptContext::SyntaxError, regExpNestingEndReason());
}

QScriptValue checkPattern(QScriptContext* context, QScriptEngine*)
{
    if (regExpNesting(context->argument(0).toString()) > maxRegExpNesting)
        return refuse(context);
    return QScriptValue();
}

QScriptValue checkSource(QScriptContext* context, QScriptEngine*)
{
    if (!regExpNestingAcceptable(context->argument(0).toString()))
        return refuse(context);
    return QScriptValue();
}

// Captures the pristine RegExp, Function and String methods before the site script runs.
// Every way a script hands the engine a pattern as text goes through the check: the RegExp
// constructor (also as the constructor property of every regular expression), compile,
// String's match and search, and the Function constructor, whose source may hold a literal.
// A pattern is turned into text once, and that text is what compiles. The wrappers keep
// the prototypes (instanceof works) and RegExp's legacy match properties. eval cannot be
// wrapped without losing the caller's scope: the runner catches a compiler that overflows
// its stack there.
const char* const guardSource = R"JS((function (global, check, checkSource) {
    var R = global.RegExp, F = global.Function, S = global.String, rp = R.prototype, fp = F.prototype,
        sp = S.prototype, match = sp.match, search = sp.search, compile = rp.compile, slice = Array.prototype.slice;
    function pattern(p) {
        if (p instanceof R || p === undefined)
            return p;
        var t = S(p);
        check(t);
        return t;
    }
    function G(p, f) {
        p = pattern(p);
        return (this instanceof G) ? new R(p, f) : R(p, f);
    }
    G.prototype = rp;
    rp.constructor = G;
    var legacy = ["$1", "$2", "$3", "$4", "$5", "$6", "$7", "$8", "$9", "input", "$_", "lastMatch", "$&",
                  "lastParen", "$+", "leftContext", "$`", "rightContext", "$'", "multiline", "$*"];
    for (var i = 0; i < legacy.length; ++i)
        (function (n) { G.__defineGetter__(n, function () { return R[n]; }); })(legacy[i]);
    global.RegExp = G;
    sp.match = function (p) { return match.call(this, pattern(p)); };
    sp.search = function (p) { return search.call(this, pattern(p)); };
    if (compile)
        rp.compile = function (p, f) { return compile.call(this, pattern(p), f); };
    function Fn() {
        var parts = slice.call(arguments);
        for (var i = 0; i < parts.length; ++i)
            parts[i] = S(parts[i]);
        checkSource(parts.join(","));
        return F.apply(this, parts);
    }
    Fn.prototype = fp;
    fp.constructor = Fn;
    global.Function = Fn;
}))JS";

} // namespace

int regExpNesting(const QString& pattern)
{
    int depth = 0;
    int deepest = 0;
    bool inClass = false;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\\')) {
            ++i;
        } else if (inClass) {
            inClass = c != QLatin1Char(']');
        } else if (c == QLatin1Char('[')) {
            inClass = true;
        } else if (c == QLatin1Char('(')) {
            deepest = qMax(deepest, ++depth);
        } else if (c == QLatin1Char(')') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

bool regExpNestingAcceptable(const QString& scriptText)
{
    int depth = 0;
    for (const QChar c : scriptText) {
        if (c == QLatin1Char('\n'))
            depth = 0;
        else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++depth;
        else if ((c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) && depth > 0)
            --depth;
        if (depth > maxRegExpNesting)
            return false;
    }
    return true;
}

QString regExpNestingRefusal()
{
    return QStringLiteral("throw new SyntaxError('a line of the script is nested deeper than %1 levels');")
        .arg(maxRegExpNesting);
}

bool installRegExpGuard(ScriptRunGuard& guard)
{
    QScriptEngine* engine = guard.scriptEngine();
    const QScriptValue install = guard.evaluate(QString::fromLatin1(guardSource));
    guard.call(install, {engine->globalObject(), engine->newFunction(checkPattern, 1), engine->newFunction(checkSource, 1)});
    return !guard.ended();
}
