#pragma once
#include <QScriptValue>
#include <QString>

// Script code that the runner evaluates in each engine before the site script, so that it
// captures the pristine built-ins. It calls the site script's functions and converts their
// results to primitive values inside an evaluation, where the run guard can stop them
// (getters and toString methods are script code too). Its object has:
//   text(v)            -> String(v), "" when that throws
//   isFunction(name)   -> whether the global name holds a function
//   callIgnoring(name) -> calls the global function, ignoring its result and exceptions
//   readGlobals()      -> [version, minVersion, author, website, ID, caption, adultContent, musicSite]
//   icon(name)         -> [0] nothing, [1, bytes...] an image, [2, url] a favicon URL, [3] too long
//   callWith(name, a, b) -> the global function's answer, or what it threw
//   run(name, url)     -> [title, URL, extension, isAudioFile, needLogin, cookies, headers,
//                          userAgent, threw, exception text]
const QString& scriptHelperSource();

// Longest icon array that is converted.
const int maxIconArrayLength = 1048576;

// Element index of a helper's answer: the text or flag there, "" or false for anything else.
QString helperText(const QScriptValue& answer, quint32 index);
bool helperFlag(const QScriptValue& answer, quint32 index);
