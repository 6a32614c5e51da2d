// Loading a site script, its registration data and its icon.
#include "scripting/video_information_plugin.h"

#include "core/ap_video_constants.h"
#include "scripting/program_options.h"
#include "scripting/script_helpers.h"
#include "scripting/script_run_guard.h"
#include "scripting/version_compare.h"
#include "scripting/video_information.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QScriptEngine>

namespace {

// Marks a runner busy for one load or run; a second one at the same time is refused.
class BusyMark
{
public:
    explicit BusyMark(std::atomic<bool>& flag)
        : flag(flag)
        , taken(!flag.exchange(true))
    {
    }
    ~BusyMark()
    {
        if (taken)
            flag = false;
    }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;
    bool acquired() const { return taken; }

private:
    std::atomic<bool>& flag;
    bool taken;
};

} // namespace

VideoInformationPlugin::VideoInformationPlugin(VideoInformation* owner, const QString& path)
    : QObject(nullptr)
    , owner(owner)
    , scriptFile(path)
    , icon(new QPixmap)
{
    setObjectName(QStringLiteral("VideoInformationPlugin"));
    load();
    if (owner && loaded)
        owner->registerPlugin(this);
}

VideoInformationPlugin::~VideoInformationPlugin()
{
    delete icon;
}

void VideoInformationPlugin::load()
{
    if (!QFileInfo::exists(scriptFile))
        return;
    BusyMark mark(busy);
    abortRequested = false;

    QFile file(scriptFile);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    file.close();
    // One character per byte, up to the first NUL.
    scriptText = QString::fromLatin1(bytes.constData(), qstrnlen(bytes.constData(), uint(bytes.size())));

    // The load engine offers only the language's built-ins.
    engine = new QScriptEngine;
    {
        ScriptRunGuard guard(engine, getScriptFile(true), &abortRequested);
        loadWith(guard);
        if (guard.ended()) {
            loaded = false;
            warn(guard.endMessage());
        }
    }
    delete engine;
    engine = nullptr;
}

void VideoInformationPlugin::loadWith(ScriptRunGuard& guard)
{
    const QScriptValue helper = guard.evaluate(scriptHelperSource());
    const auto helperCall = [&](const char* name, const QScriptValueList& args = {}) {
        return guard.call(helper.property(QLatin1String(name)), args);
    };
    const auto isFunction = [&](const QString& name) {
        return helperCall("isFunction", {QScriptValue(name)}).toBool();
    };

    guard.evaluate(scriptText);
    if (guard.ended() || engine->hasUncaughtException())
        return;
    if (!isFunction(QStringLiteral("RegistVideoService")))
        return;
    helperCall("callIgnoring", {QScriptValue(QStringLiteral("RegistVideoService"))});
    const QScriptValue globals = helperCall("readGlobals");
    if (guard.ended())
        return;
    version = helperText(globals, 0);
    minVersion = helperText(globals, 1);
    author = helperText(globals, 2);
    website = helperText(globals, 3);
    ID = helperText(globals, 4);
    caption = helperText(globals, 5);
    adultContent = helperFlag(globals, 6);
    musicSite = helperFlag(globals, 7);
    if (!acceptable())
        return;
    loaded = true;

    searchEngineAvailable = isFunction(QStringLiteral("searchVideos"));
    if (isFunction(QStringLiteral("getVideoServiceIcon"))) {
        const QScriptValue answer = helperCall("icon", {QScriptValue(QStringLiteral("getVideoServiceIcon"))});
        if (!guard.ended())
            loadIcon(answer);
    }
}

bool VideoInformationPlugin::acceptable() const
{
    if (version.isEmpty() || minVersion.isEmpty() || ID.isEmpty() || caption.isEmpty())
        return false;
    return compareVersions(minVersion, PROGRAM_VERSION_SHORT) >= 0;
}

void VideoInformationPlugin::loadIcon(const QScriptValue& answer)
{
    const int kind = answer.property(0).toInt32();
    if (kind == 1) {
        const quint32 length = answer.property(QStringLiteral("length")).toUInt32();
        QByteArray bytes;
        bytes.reserve(int(length));
        for (quint32 i = 1; i < length; ++i)
            bytes.append(char(answer.property(i).toInt32() & 0xFF));
        if (!icon->loadFromData(bytes))
            *icon = QPixmap();
    } else if (kind == 2) {
        faviconUrl = helperText(answer, 1);
        reloadIcon();
    }
}

void VideoInformationPlugin::reloadIcon()
{
    if (!icon->isNull() || faviconUrl.isEmpty())
        return;
    const QString cached = ProgramOptions::instance()->getOptionsPath() + PLUGINS_IMAGE_CACHE_DIR
                           + QFileInfo(scriptFile).baseName();
    if (!icon->load(cached))
        *icon = QPixmap();
}

void VideoInformationPlugin::warn(const QString& message)
{
    qWarning().noquote() << "Plugin error : " << QLatin1Char('"') + message + QLatin1Char('"');
}

bool VideoInformationPlugin::isLoaded() const
{
    return loaded;
}

bool VideoInformationPlugin::useOnlineFavicon() const
{
    return !faviconUrl.isEmpty();
}

QString VideoInformationPlugin::getScriptFile(bool onlyFileName) const
{
    if (!onlyFileName)
        return scriptFile;
    return scriptFile.mid(scriptFile.lastIndexOf(QLatin1Char('/')) + 1);
}

void VideoInformationPlugin::abortExecution()
{
    if (busy)
        abortRequested = true;
}

bool VideoInformationPlugin::isBusy() const
{
    return busy;
}

QString VideoInformationPlugin::getID() const
{
    return ID;
}

QString VideoInformationPlugin::getCaption() const
{
    return caption;
}

QString VideoInformationPlugin::getVersion() const
{
    return version;
}

QString VideoInformationPlugin::getMinVersion() const
{
    return minVersion;
}

QString VideoInformationPlugin::getAuthor() const
{
    return author;
}

QString VideoInformationPlugin::getWebsite() const
{
    return website;
}

bool VideoInformationPlugin::hasAdultContent() const
{
    return adultContent;
}

bool VideoInformationPlugin::isMusicSite() const
{
    return musicSite;
}

bool VideoInformationPlugin::isSearchEngineAvailable() const
{
    return searchEngineAvailable;
}

QPixmap* VideoInformationPlugin::getIcon() const
{
    return icon;
}

QString VideoInformationPlugin::getFaviconUrl() const
{
    return faviconUrl;
}

bool VideoInformationPlugin::isLikeMyId(const QString& text) const
{
    return text.contains(ID, Qt::CaseSensitive);
}
