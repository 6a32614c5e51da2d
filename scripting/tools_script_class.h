/*
 * Connects native helper functions to the script engine. The tools are static and have the
 * signature QtScript expects of native functions, so the engine calls them directly, without an
 * instance. All the work of an instance is done in its constructor; after that, data passes only
 * through the context, which holds the arguments, and the returned value.
 */
#pragma once
#include <QObject>
#include <QScriptValue>

class QScriptContext;
class QScriptEngine;

// Puts the eighteen tool functions of site scripts on an engine's global object. The
// registrations outlive this object; a script may overwrite or delete any tool.
class ToolsScriptClass : public QObject
{
    Q_OBJECT
public:
    // The engine must not be null: it is used at once. It is neither stored nor owned, and the new
    // object gets no parent, so its creator has to delete it.
    explicit ToolsScriptClass(QScriptEngine* engine);
    ~ToolsScriptClass() override;

    static QScriptValue func_getUrlHost(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_getUrlParam(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_cleanUrl(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_copyBetween(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_getToken(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_getTokenCount(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_strRemove(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_strCopy(QScriptContext* context, QScriptEngine* engine);
    // This tool and strFormat are the ones that throw a script error themselves, when the result
    // would be too large.
    static QScriptValue func_strReplace(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_strIndexOf(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_strLastIndexOf(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_strFormat(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_splitString(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_trimString(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_simplifyString(QScriptContext* context, QScriptEngine* engine);
    // The hash tools accept exactly one argument and return lower-case hex text.
    static QScriptValue func_getMd4(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_getMd5(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_getSha1(QScriptContext* context, QScriptEngine* engine);
};
