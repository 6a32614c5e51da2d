#pragma once
#include "scripting/script_failure.h"
#include "scripting/search_results.h"
#include "scripting/video_definition.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class ScriptRunGuard;

// What loading a site script found out: its registration globals and its icon.
struct SiteScriptRegistration
{
    bool loaded = false;
    QString version;
    QString minVersion;
    QString author;
    QString website;
    QString ID;
    QString caption;
    bool adultContent = false;
    bool musicSite = false;
    bool searchEngineAvailable = false;
    // 0 none, 1 image bytes, 2 favicon URL
    int iconKind = 0;
    QByteArray iconBytes;
    QString faviconUrl;
};

// Runs site scripts in this process, each load, run and search in a fresh engine under a
// ScriptRunGuard. Only the script runner process uses it: the program talks to that
// process instead (VideoInformationPlugin). Whatever the host needs from the program
// (warnings, the scripts of the registry) goes through its hooks.
class SiteScriptHost
{
public:
    struct Lookup
    {
        bool registry = false; // the program has a registry
        bool found = false;    // it holds an accepted script of that file name
        QString script;
    };
    struct Hooks
    {
        // A warning of the run; failure says what ended it, when one did.
        std::function<void(const QString& message, const ScriptFailure& failure)> warn;
        std::function<Lookup(const QString& fileName)> lookup;
    };

    explicit SiteScriptHost(Hooks hooks);
    ~SiteScriptHost();
    SiteScriptHost(const SiteScriptHost&) = delete;
    SiteScriptHost& operator=(const SiteScriptHost&) = delete;

    SiteScriptRegistration load(const QString& name, const QString& text);
    VideoDefinition run(const QString& name, const QString& text, const QString& url);
    SearchResults search(const QString& name, const QString& text, const QString& keyWords, int page);

    // The host whose run is under way on this thread, or null.
    static SiteScriptHost* current();
    void warn(const QString& message, const ScriptFailure& failure = ScriptFailure()) const;
    Lookup lookup(const QString& fileName) const;
    bool isRunning(const QString& name) const { return running.contains(name); }
    // Nested executePlugin runs under way.
    int nestingDepth() const { return running.size() - 1; }

    // The program's own version texts, as scripts see them.
    static bool acceptable(const SiteScriptRegistration& registration);

private:
    struct FunctionCall;

    void loadWith(ScriptRunGuard& guard, SiteScriptRegistration& out, const QString& name, const QString& text);
    // Runs the script in a fresh engine under a run guard and calls its function, if it has
    // one; a throw while the script is evaluated is warned. False when the guard ended the
    // run: its message is warned and the caller drops what was collected.
    bool callFunction(const QString& name, const QString& text, const FunctionCall& call);

    Hooks hooks;
    QStringList running;
    SiteScriptHost* previous;
};
