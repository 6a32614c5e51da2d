#include "scripting/regexp_guard.h"

#include "scripting/script_run_guard.h"

#include <QScriptContext>
#include <QScriptEngine>

namespace {

QString nestingMessage()
{
    return QStringLiteral("regular expression nested deeper than %1 groups").arg(maxRegExpNesting);
}

QScriptValue checkPattern(QScriptContext* context, QScriptEngine*)
{
    if (regExpNesting(context->argument(0).toString()) > maxRegExpNesting)
        return context->throwError(QScriptContext::SyntaxError, nestingMessage());
    return QScriptValue();
}

// Captures the pristine RegExp and String methods before the site script runs; the
// wrapper keeps RegExp's prototype (instanceof works) and its legacy match properties.
const char* const guardSource = R"JS((function (global, check) {
    var R = global.RegExp, S = global.String, sp = S.prototype, match = sp.match, search = sp.search;
    function G(p, f) {
        if (!(p instanceof R) && p !== undefined)
            check(S(p));
        return (this instanceof G) ? new R(p, f) : R(p, f);
    }
    G.prototype = R.prototype;
    var legacy = ["$1", "$2", "$3", "$4", "$5", "$6", "$7", "$8", "$9", "input", "$_", "lastMatch", "$&",
                  "lastParen", "$+", "leftContext", "$`", "rightContext", "$'", "multiline", "$*"];
    for (var i = 0; i < legacy.length; ++i)
        (function (n) { G.__defineGetter__(n, function () { return R[n]; }); })(legacy[i]);
    global.RegExp = G;
    sp.match = function (p) { if (!(p instanceof R) && p !== undefined) check(S(p)); return match.apply(this, arguments); };
    sp.search = function (p) { if (!(p instanceof R) && p !== undefined) check(S(p)); return search.apply(this, arguments); };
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
    guard.call(install, {engine->globalObject(), engine->newFunction(checkPattern, 1)});
    return !guard.ended();
}
