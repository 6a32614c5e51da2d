// A run of a site script: its globals, the call of getVideoInformation, the conversions.
#include "scripting/video_information_plugin.h"

#include "core/ap_video_constants.h"
#include "scripting/http_script_class.h"
#include "scripting/script_helpers.h"
#include "scripting/search_results_script_class.h"
#include "scripting/script_run_guard.h"
#include "scripting/tools_script_class.h"
#include "scripting/video_information.h"

#include <QScriptContext>
#include <QScriptEngine>

namespace {

thread_local int executeDepth = 0;

} // namespace

VideoDefinition VideoInformationPlugin::getVideoInformation(const QString& url)
{
    VideoDefinition result;
    if (!loaded)
        return result;
    // One engine slot: a second run of this runner (its own file through executePlugin,
    // a cycle, a call during its wait or from another thread) is refused.
    if (busy.exchange(true)) {
        warn(getScriptFile(true) + QStringLiteral(": refused, the script is already running"));
        return result;
    }
    abortRequested = false;

    engine = new QScriptEngine;
    qScriptRegisterMetaType<VideoDefinition>(engine, toScriptValue_VideoDefinition, fromScriptValue_VideoDefinition);
    QScriptValue global = engine->globalObject();
    global.setProperty(QStringLiteral("VideoDefinition"), engine->newFunction(create_VideoDefinition, 0));
    global.setProperty(QStringLiteral("isPluginInstalled"), engine->newFunction(func_isPluginInstalled, 0));
    global.setProperty(QStringLiteral("executePlugin"), engine->newFunction(func_executePlugin, 0));
    global.setProperty(QStringLiteral("programVersion"), engine->newFunction(func_programVersion, 0));
    global.setProperty(QStringLiteral("programVersionShort"), engine->newFunction(func_programVersionShort, 0));
    global.setProperty(QStringLiteral("programVersionNumber"), engine->newFunction(func_programVersionNumber, 0));
    auto* tools = new ToolsScriptClass(engine);
    auto* http = new HttpScriptClass(engine);

    {
        ScriptRunGuard guard(engine, getScriptFile(true), &abortRequested);
        guard.setHttpClass(http);
        const QScriptValue helper = guard.evaluate(scriptHelperSource());
        const auto helperCall = [&](const char* name, const QScriptValueList& args) {
            return guard.call(helper.property(QLatin1String(name)), args);
        };

        guard.evaluate(scriptText);
        if (!guard.ended() && engine->hasUncaughtException()) {
            const QScriptValue exception = engine->uncaughtException();
            engine->clearExceptions();
            const QString text = helperCall("text", {exception}).toString();
            if (!guard.ended())
                warn(getScriptFile(true) + QStringLiteral(": ") + text);
        } else if (!guard.ended()
                   && helperCall("isFunction", {QScriptValue(QStringLiteral("getVideoInformation"))}).toBool()) {
            const QScriptValue answer =
                helperCall("run", {QScriptValue(QStringLiteral("getVideoInformation")), QScriptValue(url)});
            if (!guard.ended()) {
                result.title = helperText(answer, 0);
                result.URL = helperText(answer, 1);
                result.extension = helperText(answer, 2);
                result.isAudioFile = helperFlag(answer, 3);
                result.needLogin = helperFlag(answer, 4);
                result.cookies = helperText(answer, 5);
                result.headers = helperText(answer, 6);
                result.userAgent = helperText(answer, 7);
                if (helperFlag(answer, 8))
                    warn(getScriptFile(true) + QStringLiteral(": ") + helperText(answer, 9));
                result.title = result.title.trimmed();
                result.URL = result.URL.trimmed();
                result.extension = result.extension.trimmed();
            }
        }
        if (guard.ended()) {
            warn(guard.endMessage());
            result = VideoDefinition();
        }
    }

    delete tools;
    delete http;
    delete engine;
    engine = nullptr;
    busy = false;
    return result;
}

QScriptValue VideoInformationPlugin::create_VideoDefinition(QScriptContext*, QScriptEngine* engine)
{
    return toScriptValue_VideoDefinition(engine, VideoDefinition());
}

QScriptValue VideoInformationPlugin::func_isPluginInstalled(QScriptContext* context, QScriptEngine* engine)
{
    if (context->argumentCount() != 1)
        return QScriptValue();
    const QString id = context->argument(0).toString();
    VideoInformation* registry = VideoInformation::instance();
    if (!registry)
        return QScriptValue();
    return engine->newVariant(QVariant(registry->getRegisteredPlugin(id + QStringLiteral(".js"), true) != nullptr));
}

QScriptValue VideoInformationPlugin::func_executePlugin(QScriptContext* context, QScriptEngine* engine)
{
    if (context->argumentCount() != 2)
        return QScriptValue();
    const QString id = context->argument(0).toString();
    const QString url = context->argument(1).toString();
    VideoInformation* registry = VideoInformation::instance();
    if (!registry)
        return QScriptValue();
    VideoInformationPlugin* plugin = registry->getRegisteredPlugin(id + QStringLiteral(".js"), true);
    if (!plugin)
        return QScriptValue();
    if (plugin->isBusy()) {
        warn(plugin->getScriptFile(true) + QStringLiteral(": refused, the script is already running"));
        return QScriptValue();
    }
    if (executeDepth >= maxExecuteDepth) {
        warn(plugin->getScriptFile(true)
             + QStringLiteral(": refused, executePlugin nested deeper than %1 levels").arg(maxExecuteDepth));
        return QScriptValue();
    }
    // The nested run spends its caller's time budget. It runs a site script, never a process.
    ScriptRunGuard* caller = ScriptRunGuard::current();
    ++executeDepth;
    ScriptRunGuard::lendBudgetToNext(caller);
    const VideoDefinition definition = plugin->getVideoInformation(url);
    ScriptRunGuard::lendBudgetToNext(nullptr);
    --executeDepth;
    if (caller)
        caller->checkLimits();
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
    const auto text = [&value](const char* name) {
        const QScriptValue v = value.isObject() ? value.property(QLatin1String(name)) : QScriptValue();
        return v.isValid() ? v.toString() : QString();
    };
    const auto flag = [&value](const char* name) {
        const QScriptValue v = value.isObject() ? value.property(QLatin1String(name)) : QScriptValue();
        return v.isValid() && v.toBool();
    };
    definition.title = text("title");
    definition.URL = text("URL");
    definition.extension = text("extension");
    definition.isAudioFile = flag("isAudioFile");
    definition.needLogin = flag("needLogin");
    definition.cookies = text("cookies");
    definition.headers = text("headers");
    definition.userAgent = text("userAgent");
}

SearchResults VideoInformationPlugin::searchVideos(const QString& keyWords, int page)
{
    SearchResults result;
    if (!loaded || !searchEngineAvailable)
        return result;
    if (busy.exchange(true)) {
        warn(getScriptFile(true) + QStringLiteral(": refused, the script is already running"));
        return result;
    }
    abortRequested = false;

    engine = new QScriptEngine;
    auto* tools = new ToolsScriptClass(engine);
    auto* http = new HttpScriptClass(engine);
    auto* searchClass = new SearchResultsScriptClass(engine);
    {
        ScriptRunGuard guard(engine, getScriptFile(true), &abortRequested);
        guard.setHttpClass(http);
        const QScriptValue helper = guard.evaluate(scriptHelperSource());
        const auto helperCall = [&](const char* name, const QScriptValueList& args) {
            return guard.call(helper.property(QLatin1String(name)), args);
        };
        guard.evaluate(scriptText);
        if (!guard.ended() && engine->hasUncaughtException()) {
            const QScriptValue exception = engine->uncaughtException();
            engine->clearExceptions();
            const QString text = helperCall("text", {exception}).toString();
            if (!guard.ended())
                warn(getScriptFile(true) + QStringLiteral(": ") + text);
        } else if (!guard.ended()
                   && helperCall("isFunction", {QScriptValue(QStringLiteral("searchVideos"))}).toBool()) {
            const QScriptValue answer = helperCall(
                "callWith", {QScriptValue(QStringLiteral("searchVideos")), QScriptValue(keyWords), QScriptValue(page)});
            // The answer's data is read without running script code.
            const QScriptValue data = answer.data();
            if (!guard.ended() && data.isVariant()) {
                const QVariant held = data.toVariant();
                if (held.userType() == qMetaTypeId<SearchResults>())
                    result = held.value<SearchResults>();
            }
        }
        if (guard.ended()) {
            warn(guard.endMessage());
            result.removeAllSearchResults();
        }
    }
    delete tools;
    delete http;
    delete searchClass;
    delete engine;
    engine = nullptr;
    busy = false;
    return result;
}
