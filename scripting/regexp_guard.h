#pragma once
#include <QString>

class ScriptRunGuard;

// Regular expressions nested too deeply overflow the stack of the engine's compiler, which
// no time limit can catch. Patterns nested deeper than this end the run before anything
// compiles them; script lines nested deeper are refused with a script error.
const int maxRegExpNesting = 1000;

// The deepest group nesting of a pattern (escapes and character classes skipped).
int regExpNesting(const QString& pattern);
// No line of the script text nests brackets deeper than the limit (a regular-expression
// literal is compiled with the script).
bool regExpNestingAcceptable(const QString& scriptText);
// Script code that throws the error a refused script text gets.
QString regExpNestingRefusal();
// Routes every way a script hands the engine a pattern as text (RegExp and its constructor
// property, compile, String match/search, the Function constructor) through the nesting
// check; false when the guard ended the run meanwhile.
bool installRegExpGuard(ScriptRunGuard& guard);
