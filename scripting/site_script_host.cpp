// Loads, runs and searches of site scripts inside the script runner process.
#include "scripting/site_script_host.h"

#include "core/ap_video_constants.h"
#include "scripting/http_script_class.h"
#include "scripting/regexp_guard.h"
#include "scripting/script_helpers.h"
#include "scripting/script_run_guard.h"
#include "scripting/search_results_script_class.h"
#include "scripting/tools_script_class.h"
#include "scripting/version_compare.h"
#include "scripting/video_information_plugin.h"

#include <QScriptClass>
#include <QScriptEngine>

#include <memory>

namespace {

// One per thread, so hosts in different threads do not see each other; null where a thread has
// none.
thread_local SiteScriptHost* currentHost = nullptr;

// Keeps the stack of running script names right on every way out of a run.
class RunningMark
{
public:
    // Keeps a reference, so the list must outlive the mark. Marks have to end in reverse order, as
    // local objects do: with "a" running "b" the list is a, b, and the end of b leaves a.
    RunningMark(QStringList& list, const QString& name)
        : list(list)
    {
        list.append(name);
    }
    ~RunningMark() { list.removeLast(); }
    // A copy would remove a second name from the list.
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    QStringList& list;
};

} // namespace

// Hosts of one thread form a stack: the new one becomes current and remembers the one before it.
// They must therefore be destroyed in reverse order and in the thread that made them.
SiteScriptHost::SiteScriptHost(Hooks hooks)
    : hooks(std::move(hooks))
    , previous(currentHost)
{
    currentHost = this;
}

SiteScriptHost::~SiteScriptHost()
{
    currentHost = previous;
}

SiteScriptHost* SiteScriptHost::current()
{
    return currentHost;
}

void SiteScriptHost::warn(const QString& message, const ScriptFailure& failure) const
{
    // Both hooks may be unset. Without this one the message is dropped; without lookup, the
    // default answer is given.
    if (hooks.warn)
        hooks.warn(message, failure);
}

SiteScriptHost::Lookup SiteScriptHost::lookup(const QString& fileName) const
{
    return hooks.lookup ? hooks.lookup(fileName) : Lookup();
}

bool SiteScriptHost::acceptable(const SiteScriptRegistration& r)
{
    // These four are required; author and website may stay empty.
    if (r.version.isEmpty() || r.minVersion.isEmpty() || r.ID.isEmpty() || r.caption.isEmpty())
        return false;
    return compareVersions(r.minVersion, PROGRAM_VERSION_SHORT) >= 0;
}

SiteScriptRegistration SiteScriptHost::load(const QString& name, const QString& text)
{
    SiteScriptRegistration out;
    RunningMark mark(running, name);
    // The load engine offers only the language's built-ins (and the guard on regular
    // expressions, which a script cannot tell from them).
    QScriptEngine engine;
    // Declared after the engine, so it is destroyed first, while the engine it guards still
    // exists.
    ScriptRunGuard guard(&engine, name);
    loadWith(guard, out, name, text);
    // The guard can end the script as late as the icon call, when out is already marked as loaded.
    // Everything read so far is thrown away, so callers do not get a half-filled registration.
    if (guard.ended()) {
        out = SiteScriptRegistration();
        warn(guard.endMessage(), guard.failure());
    }
    return out;
}

void SiteScriptHost::loadWith(ScriptRunGuard& guard, SiteScriptRegistration& out, const QString& name,
                              const QString& text)
{
    QScriptEngine* engine = guard.scriptEngine();
    // The helpers go into the engine before the script's text, as all later steps call the script
    // through them.
    const QScriptValue helper = guard.evaluate(scriptHelperSource());
    const auto helperCall = [&](const char* name, const QScriptValueList& args = {}) {
        return guard.call(helper.property(QLatin1String(name)), args);
    };
    const auto isFunction = [&](const QString& name) {
        return helperCall("isFunction", {QScriptValue(name)}).toBool();
    };

    // Without the guard on regular expressions the script's text is not evaluated at all.
    if (!installRegExpGuard(guard))
        return;
    // Refused before it is compiled; unlike a script that throws, with a word why.
    if (!regExpNestingAcceptable(text)) {
        // The bound exists for the regular-expression literals that such a line may hold.
        warn(name + QStringLiteral(": a line of the script is nested deeper than %1 levels").arg(maxRegExpNesting),
             {ScriptFailure::regExpNesting, QString()});
        return;
    }
    // Runs the script's top-level code, which is what defines its functions. If it throws, out
    // stays unloaded and no warning is sent.
    guard.evaluate(text);
    if (guard.ended() || engine->hasUncaughtException())
        return;
    if (!isFunction(QStringLiteral("RegistVideoService")))
        return;
    // The function's answer is not used: what it registers is read from the script's globals
    // afterwards, so the call has to come first.
    helperCall("callIgnoring", {QScriptValue(QStringLiteral("RegistVideoService"))});
    const QScriptValue globals = helperCall("readGlobals");
    if (guard.ended())
        return;
    // The positions must match the order in which the helper readGlobals lists the values: 0 is
    // the version, 7 the music flag.
    out.version = helperText(globals, 0);
    out.minVersion = helperText(globals, 1);
    out.author = helperText(globals, 2);
    out.website = helperText(globals, 3);
    out.ID = helperText(globals, 4);
    out.caption = helperText(globals, 5);
    out.adultContent = helperFlag(globals, 6);
    out.musicSite = helperFlag(globals, 7);
    if (!acceptable(out))
        return;
    // Set before the icon is asked for, so a script without an icon function, or with an answer of
    // another kind, still counts as loaded.
    out.loaded = true;

    out.searchEngineAvailable = isFunction(QStringLiteral("searchVideos"));
    if (!isFunction(QStringLiteral("getVideoServiceIcon")))
        return;
    const QScriptValue answer = helperCall("icon", {QScriptValue(QStringLiteral("getVideoServiceIcon"))});
    if (guard.ended())
        return;
    // Element 0 tells what the rest of the answer is: 1 for the icon's bytes, 2 for the address of
    // an icon. Anything else leaves the registration without one.
    const int kind = answer.property(0).toInt32();
    if (kind == 1) {
        // The length counts the kind as well: an answer of four elements holds three bytes, at 1
        // to 3. The mask keeps the low eight bits, so -1 becomes 255 and 256 becomes 0.
        const quint32 length = answer.property(QStringLiteral("length")).toUInt32();
        out.iconBytes.reserve(int(length));
        for (quint32 i = 1; i < length; ++i)
            out.iconBytes.append(char(answer.property(i).toInt32() & 0xFF));
        out.iconKind = 1;
    } else if (kind == 2) {
        out.faviconUrl = helperText(answer, 1);
        out.iconKind = 2;
    }
}

// One call of a site script's function: the helper that calls it and converts its answer,
// the arguments after the function's name, what the call adds to its engine (with a class
// of its own that must go before the engine) and what it reads from the answer.
struct SiteScriptHost::FunctionCall
{
    // Just the pointer is kept, so the text must outlive the call; the callers here use literals.
    const char* helper;
    QString function;
    QScriptValueList arguments;
    // May be left empty, and may return null when the engine needs no class of its own. collect
    // has to be set, because it is called without a check.
    std::function<std::unique_ptr<QScriptClass>(QScriptEngine&)> prepare;
    std::function<void(const QScriptValue& answer)> collect;
};

// Runs the script in a fresh engine, so nothing a script leaves in its globals carries over to the
// next call. False means that the guard ended the run. A script that throws while loading, or that
// lacks the function, still gives true; collect is then not called and the caller keeps its
// initial result.
bool SiteScriptHost::callFunction(const QString& name, const QString& text, const FunctionCall& call)
{
    RunningMark mark(running, name);
    QScriptEngine engine;
    // Comes before the script's text is evaluated, so the top-level code can already use what it
    // adds.
    std::unique_ptr<QScriptClass> own = call.prepare ? call.prepare(engine) : nullptr;
    auto* tools = new ToolsScriptClass(&engine);
    auto* http = new HttpScriptClass(&engine);
    bool ended = false;
    {
        // The guard is given the http object, so this inner block destroys the guard before http
        // is deleted below.
        ScriptRunGuard guard(&engine, name);
        guard.setHttpClass(http);
        const QScriptValue helper = guard.evaluate(scriptHelperSource());
        const auto helperCall = [&](const char* function, const QScriptValueList& args) {
            return guard.call(helper.property(QLatin1String(function)), args);
        };

        // A text that is nested too deeply is replaced by the refusal, which then passes through
        // the same checks as a script.
        if (installRegExpGuard(guard))
            guard.evaluate(regExpNestingAcceptable(text) ? text : regExpNestingRefusal());
        if (!guard.ended() && engine.hasUncaughtException()) {
            // Taken out before the engine's exception state is cleared, and cleared before the
            // helper runs, which needs an engine with no exception pending.
            const QScriptValue exception = engine.uncaughtException();
            engine.clearExceptions();
            // This conversion is itself a guarded call. If the guard ends it, only the end message
            // below is sent.
            const QString message = helperCall("text", {exception}).toString();
            if (!guard.ended())
                warn(name + QStringLiteral(": ") + message, {ScriptFailure::scriptError, message});
        } else if (!guard.ended() && helperCall("isFunction", {QScriptValue(call.function)}).toBool()) {
            // The helper gets the function's name first and its arguments after it: for a search
            // the name, the key words and the page.
            const QScriptValue answer = helperCall(call.helper, QScriptValueList{QScriptValue(call.function)} + call.arguments);
            if (!guard.ended())
                call.collect(answer);
        }
        if (guard.ended()) {
            warn(guard.endMessage(), guard.failure());
            ended = true;
        }
    }
    // All three were made for this engine and are deleted while it still exists; the engine itself
    // goes last, when the function returns.
    delete tools;
    delete http;
    own.reset();
    return !ended;
}

VideoDefinition SiteScriptHost::run(const QString& name, const QString& text, const QString& url)
{
    VideoDefinition result;
    FunctionCall call;
    call.helper = "run";
    call.function = QStringLiteral("getVideoInformation");
    call.arguments = {QScriptValue(url)};
    call.prepare = [](QScriptEngine& engine) {
        // Lets a VideoDefinition cross between C++ and script in both directions, which the
        // constructor function below relies on.
        qScriptRegisterMetaType<VideoDefinition>(&engine, VideoInformationPlugin::toScriptValue_VideoDefinition,
                                                 VideoInformationPlugin::fromScriptValue_VideoDefinition);
        QScriptValue global = engine.globalObject();
        global.setProperty(QStringLiteral("VideoDefinition"),
                           engine.newFunction(VideoInformationPlugin::create_VideoDefinition, 0));
        global.setProperty(QStringLiteral("isPluginInstalled"),
                           engine.newFunction(VideoInformationPlugin::func_isPluginInstalled, 0));
        // These functions are added for this kind of run; search() does not add them to its
        // engine.
        global.setProperty(QStringLiteral("executePlugin"),
                           engine.newFunction(VideoInformationPlugin::func_executePlugin, 0));
        global.setProperty(QStringLiteral("programVersion"),
                           engine.newFunction(VideoInformationPlugin::func_programVersion, 0));
        global.setProperty(QStringLiteral("programVersionShort"),
                           engine.newFunction(VideoInformationPlugin::func_programVersionShort, 0));
        global.setProperty(QStringLiteral("programVersionNumber"),
                           engine.newFunction(VideoInformationPlugin::func_programVersionNumber, 0));
        // Plain functions need no class object, so there is nothing to delete before the engine.
        return std::unique_ptr<QScriptClass>();
    };
    call.collect = [&](const QScriptValue& answer) {
        // The positions must match the array that the helper "run" returns: 0 to 7 are the fields,
        // 8 tells of an error and 9 is its text.
        result.title = helperText(answer, 0);
        result.URL = helperText(answer, 1);
        result.extension = helperText(answer, 2);
        result.isAudioFile = helperFlag(answer, 3);
        result.needLogin = helperFlag(answer, 4);
        result.cookies = helperText(answer, 5);
        result.headers = helperText(answer, 6);
        result.userAgent = helperText(answer, 7);
        // An error is reported, yet the fields read above are kept and returned.
        if (helperFlag(answer, 8))
            warn(name + QStringLiteral(": ") + helperText(answer, 9), {ScriptFailure::scriptError, helperText(answer, 9)});
        result.title = result.title.trimmed();
        result.URL = result.URL.trimmed();
        result.extension = result.extension.trimmed();
    };
    // After a run that the guard ended, the caller gets an empty definition and not a partly
    // filled one.
    if (!callFunction(name, text, call))
        result = VideoDefinition();
    return result;
}

SearchResults SiteScriptHost::search(const QString& name, const QString& text, const QString& keyWords, int page)
{
    SearchResults result;
    FunctionCall call;
    call.helper = "callWith";
    call.function = QStringLiteral("searchVideos");
    call.arguments = {QScriptValue(keyWords), QScriptValue(page)};
    call.prepare = [](QScriptEngine& engine) {
        // callFunction takes ownership and deletes the class while its engine still exists.
        return std::unique_ptr<QScriptClass>(new SearchResultsScriptClass(&engine));
    };
    call.collect = [&](const QScriptValue& answer) {
        // The answer's data is read without running script code.
        const QScriptValue data = answer.data();
        if (data.isVariant()) {
            const QVariant held = data.toVariant();
            // An answer of another type, such as an array or nothing at all, leaves the result
            // without hits. The value is copied out, so it outlives the engine.
            if (held.userType() == qMetaTypeId<SearchResults>())
                result = held.value<SearchResults>();
        }
    };
    if (!callFunction(name, text, call))
        result.removeAllSearchResults();
    return result;
}
