// The globals that a run offers to a site script. They work inside the script runner
// process, where a SiteScriptHost runs the script and asks the program for the registry.
#include "scripting/video_information_plugin.h"

#include "core/ap_video_constants.h"
#include "scripting/script_run_guard.h"
#include "scripting/site_script_host.h"

#include <QScriptContext>
#include <QScriptEngine>

QScriptValue VideoInformationPlugin::create_VideoDefinition(QScriptContext*, QScriptEngine* engine)
{
    // The script gets an object that already carries the eight properties of a default-constructed
    // definition, ready to be filled in.
    return toScriptValue_VideoDefinition(engine, VideoDefinition());
}

QScriptValue VideoInformationPlugin::func_isPluginInstalled(QScriptContext* context, QScriptEngine* engine)
{
    // A wrong argument count returns an invalid value, which the script sees as undefined; no
    // exception is thrown.
    if (context->argumentCount() != 1)
        return QScriptValue();
    const QString id = context->argument(0).toString();
    SiteScriptHost* host = SiteScriptHost::current();
    if (!host)
        return QScriptValue();
    // The lookup goes by file name: the argument abc asks for abc.js.
    const SiteScriptHost::Lookup found = host->lookup(id + QStringLiteral(".js"));
    // Without a registry the question cannot be answered, so the result is undefined and not
    // false.
    if (!found.registry)
        return QScriptValue();
    return engine->newVariant(QVariant(found.found));
}

QScriptValue VideoInformationPlugin::func_executePlugin(QScriptContext* context, QScriptEngine* engine)
{
    if (context->argumentCount() != 2)
        return QScriptValue();
    const QString id = context->argument(0).toString();
    const QString url = context->argument(1).toString();
    SiteScriptHost* host = SiteScriptHost::current();
    if (!host)
        return QScriptValue();
    const QString fileName = id + QStringLiteral(".js");
    const SiteScriptHost::Lookup found = host->lookup(fileName);
    if (!found.registry || !found.found)
        return QScriptValue();
    // Stops cycles: when A runs B and B asks for A again, the second A is refused, as is a script
    // that asks for itself.
    if (host->isRunning(fileName)) {
        host->warn(fileName + QStringLiteral(": refused, the script is already running"));
        return QScriptValue();
    }
    // Bounds chains of different scripts, which the test above lets through. With a maximum of 4,
    // a call made at depth 3 still runs and one made at depth 4 is refused.
    if (host->nestingDepth() >= maxExecuteDepth) {
        host->warn(fileName + QStringLiteral(": refused, executePlugin nested deeper than %1 levels").arg(maxExecuteDepth));
        return QScriptValue();
    }
    // The nested run spends its caller's budget and shares its clock. It runs a site
    // script in this process, never a process of its own.
    ScriptRunGuard* caller = ScriptRunGuard::current();
    // Must come directly before the run and be reset directly after it, so that no later run draws
    // on this caller's budget.
    ScriptRunGuard::lendBudgetToNext(caller);
    const VideoDefinition definition = host->run(fileName, found.script, url);
    ScriptRunGuard::lendBudgetToNext(nullptr);
    // The nested run may have used up what the caller had left, so its limits are checked before
    // its script goes on.
    if (caller)
        caller->checkLimits();
    // The answer comes back as a C++ struct and is rebuilt in the caller's engine, because a
    // script object cannot be shared between engines.
    return toScriptValue_VideoDefinition(engine, definition);
}

QScriptValue VideoInformationPlugin::func_programVersion(QScriptContext*, QScriptEngine* engine)
{
    return engine->newVariant(QVariant(PROGRAM_VERSION));
}

QScriptValue VideoInformationPlugin::func_programVersionShort(QScriptContext*, QScriptEngine* engine)
{
    return engine->newVariant(QVariant(PROGRAM_VERSION_SHORT));
}

QScriptValue VideoInformationPlugin::func_programVersionNumber(QScriptContext*, QScriptEngine* engine)
{
    return engine->newVariant(QVariant(101));
}

QScriptValue VideoInformationPlugin::toScriptValue_VideoDefinition(QScriptEngine* engine,
                                                                   const VideoDefinition& definition)
{
    // These names are the interface to the scripts, and fromScriptValue_VideoDefinition reads the
    // same eight. A name changed on one side only would lose its field silently, since a missing
    // property reads as empty or false.
    QScriptValue object = engine->newObject();
    object.setProperty(QStringLiteral("title"), definition.title);
    object.setProperty(QStringLiteral("URL"), definition.URL);
    object.setProperty(QStringLiteral("extension"), definition.extension);
    object.setProperty(QStringLiteral("isAudioFile"), definition.isAudioFile);
    object.setProperty(QStringLiteral("needLogin"), definition.needLogin);
    object.setProperty(QStringLiteral("cookies"), definition.cookies);
    object.setProperty(QStringLiteral("headers"), definition.headers);
    object.setProperty(QStringLiteral("userAgent"), definition.userAgent);
    return object;
}

// Used only on values whose conversions are plain (the runner converts script results
// through its guarded helper instead).
void VideoInformationPlugin::fromScriptValue_VideoDefinition(const QScriptValue& value, VideoDefinition& definition)
{
    // A value that is no object, or one without the property, gives an empty string.
    const auto text = [&value](const char* name) {
        const QScriptValue v = value.isObject() ? value.property(QLatin1String(name)) : QScriptValue();
        return v.isValid() ? v.toString() : QString();
    };
    // Conversion follows the script language: 0 and the empty string give false, while a non-empty
    // string gives true, even the text "false".
    const auto flag = [&value](const char* name) {
        const QScriptValue v = value.isObject() ? value.property(QLatin1String(name)) : QScriptValue();
        return v.isValid() && v.toBool();
    };
    // Each of the eight fields is assigned whatever the value holds, so a reused definition keeps
    // none of their earlier contents.
    definition.title = text("title");
    definition.URL = text("URL");
    definition.extension = text("extension");
    definition.isAudioFile = flag("isAudioFile");
    definition.needLogin = flag("needLogin");
    definition.cookies = text("cookies");
    definition.headers = text("headers");
    definition.userAgent = text("userAgent");
}
