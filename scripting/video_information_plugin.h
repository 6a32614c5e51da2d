#pragma once
#include "scripting/script_failure.h"
#include "scripting/search_results.h"
#include "scripting/video_definition.h"

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QVariantMap>

#include <atomic>
#include <memory>

class QJsonObject;
class QScriptContext;
class QScriptEngine;
class QScriptValue;
class ScriptRunnerClient;
class VideoInformation;

// The runner of one site script. The constructor reads the file once, has it evaluated,
// lets it register and decides whether to accept it; each getVideoInformation() runs the
// script's getVideoInformation in a fresh engine. Site scripts are untrusted: every load,
// run and search happens in a script runner process of its own (ScriptRunnerClient), under
// the run guard's limits there and the wall-clock limits here; the calling thread waits in
// a local event loop. Construct on the GUI thread (the icon is a pixmap).
class VideoInformationPlugin : public QObject
{
    Q_OBJECT
public:
    VideoInformationPlugin(VideoInformation* owner, const QString& path);
    ~VideoInformationPlugin() override;

    VideoDefinition getVideoInformation(const QString& url);

    bool isLoaded() const;
    bool useOnlineFavicon() const;
    // The path given at construction; with onlyFileName the part after the last separator.
    QString getScriptFile(bool onlyFileName) const;
    // Fills an empty icon from the icon cache.
    void reloadIcon();
    // Ends the load, run or search under way at once; callable from any thread.
    void abortExecution();
    // A load or run of this runner is under way.
    bool isBusy() const;

    QString getID() const;
    QString getCaption() const;
    QString getVersion() const;
    QString getMinVersion() const;
    QString getAuthor() const;
    QString getWebsite() const;
    bool hasAdultContent() const;
    bool isMusicSite() const;
    bool isSearchEngineAvailable() const;
    QPixmap* getIcon() const;
    QString getFaviconUrl() const;
    // The runner's ID occurs in the text (case-sensitive).
    bool isLikeMyId(const QString& text) const;
    // Runs the script's searchVideos under the same limits as a site-script run.
    SearchResults searchVideos(const QString& keyWords, int page);
    // The script as read at construction (its bytes up to the first NUL), for a runner that
    // runs it through executePlugin.
    QByteArray scriptBytesForRunner() const;
    // Why the last load, run or search of this runner gave no answer of the script's own
    // (a limit, the script's error, a script too large, a runner that failed); none when it
    // went well.
    ScriptFailure lastFailure() const;

    // The script globals of a run; they work inside the script runner process.
    static QScriptValue create_VideoDefinition(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_isPluginInstalled(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_executePlugin(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_programVersion(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_programVersionShort(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue func_programVersionNumber(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue toScriptValue_VideoDefinition(QScriptEngine* engine, const VideoDefinition& definition);
    static void fromScriptValue_VideoDefinition(const QScriptValue& value, VideoDefinition& definition);

    // executePlugin runs at most this many levels deep.
    static const int maxExecuteDepth = 4;

private:
    void load();
    // The file's bytes up to the first NUL, read in a thread of its own; over is set (and
    // nothing returned) when it holds more than a script may.
    static QByteArray readScript(const QString& path, bool* over);
    void loadIcon(int kind, const QByteArray& bytes, const QString& url);
    // One request to a fresh runner, refused while another of this runner is under way; on a
    // failure the warning is written and false returned.
    bool callRunner(const QJsonObject& request, QVariantMap& answer);
    static void warn(const QString& message);

    VideoInformation* owner;
    // One character per byte when read as Latin-1; the runner turns it into text.
    QByteArray scriptBytes;
    QString version;
    QString minVersion;
    QString author;
    QString scriptFile;
    QString website;
    QString ID;
    QString caption;
    QPixmap* icon;
    bool adultContent = false;
    bool musicSite = false;
    bool loaded = false;
    bool searchEngineAvailable = false;
    QString faviconUrl;
    std::unique_ptr<ScriptRunnerClient> runner;
    std::atomic<bool> busy{false};
    ScriptFailure failure;
};
