// Loading a site script, its registration data and its icon.
#include "scripting/video_information_plugin.h"

#include "core/ap_video_constants.h"
#include "scripting/program_options.h"
#include "scripting/script_runner_client.h"
#include "scripting/script_runner_protocol.h"
#include "scripting/site_script_host.h"
#include "scripting/video_information.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QThread>

VideoInformationPlugin::VideoInformationPlugin(VideoInformation* owner, const QString& path)
    : QObject(nullptr)
    , owner(owner)
    , scriptFile(path)
    , icon(new QPixmap)
    , runner(std::make_unique<ScriptRunnerClient>())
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
    const QFileInfo info(scriptFile);
    if (!info.exists())
        return;
    // Refused before a byte is read (a resource's size is its uncompressed size): reading and
    // handing on a larger one would hold the calling thread, the window's, for seconds.
    if (info.size() > ScriptRunnerProtocol::maxScriptBytes) {
        failure.kind = ScriptFailure::tooLarge;
        warn(getScriptFile(true)
             + QStringLiteral(": refused, the script is larger than %1 MiB").arg(ScriptRunnerProtocol::maxScriptBytes >> 20));
        return;
    }

    // Read here, where the resource tree of the bundle is registered; the runner gets the bytes.
    bool over = false;
    scriptBytes = readScript(scriptFile, &over);
    // A file that grew since it was measured, or one that tells no size (a pipe).
    if (over) {
        scriptBytes.clear();
        failure.kind = ScriptFailure::tooLarge;
        warn(getScriptFile(true)
             + QStringLiteral(": refused, the script is larger than %1 MiB").arg(ScriptRunnerProtocol::maxScriptBytes >> 20));
        return;
    }

    QVariantMap answer;
    if (!callRunner({{QStringLiteral("op"), QStringLiteral("load")}}, answer))
        return;
    const auto text = [&answer](const char* key) { return answer.value(QLatin1String(key)).toString(); };
    const auto flag = [&answer](const char* key) { return answer.value(QLatin1String(key)).toBool(); };
    version = text("version");
    minVersion = text("minVersion");
    author = text("author");
    website = text("website");
    ID = text("ID");
    caption = text("caption");
    adultContent = flag("adultContent");
    musicSite = flag("musicSite");
    SiteScriptRegistration registration;
    registration.version = version;
    registration.minVersion = minVersion;
    registration.ID = ID;
    registration.caption = caption;
    // The runner's word alone does not accept a script.
    loaded = flag("loaded") && SiteScriptHost::acceptable(registration);
    if (!loaded)
        return;
    searchEngineAvailable = flag("searchEngineAvailable");
    loadIcon(answer.value(QStringLiteral("iconKind")).toInt(),
             QByteArray::fromBase64(text("iconBytes").toLatin1()), text("faviconUrl"));
}

QByteArray VideoInformationPlugin::readScript(const QString& path, bool* over)
{
    // In a thread of its own, while this one (the window's) keeps handling its events: a
    // script of megabytes, unpacked from the bundle as it is read, would hold the window.
    // The bytes come back shared, never copied here.
    struct Read
    {
        QByteArray bytes;
        bool over = false;
    };
    const auto read = std::make_shared<Read>();
    std::unique_ptr<QThread> reader(QThread::create([path, read] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return; // unreadable reads as empty
        QByteArray bytes = file.read(qint64(ScriptRunnerProtocol::maxScriptBytes) + 1);
        if (bytes.size() > ScriptRunnerProtocol::maxScriptBytes) {
            read->over = true;
            return;
        }
        // Up to the first NUL.
        bytes.truncate(int(qstrnlen(bytes.constData(), uint(bytes.size()))));
        read->bytes = bytes;
    }));
    QEventLoop loop;
    // Queued to this thread, so an end before exec() still ends the loop.
    QObject::connect(reader.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    reader->start();
    loop.exec(QEventLoop::AllEvents);
    reader->wait();
    *over = read->over;
    return read->bytes;
}

void VideoInformationPlugin::loadIcon(int kind, const QByteArray& bytes, const QString& url)
{
    if (kind == 1) {
        if (!icon->loadFromData(bytes))
            *icon = QPixmap();
    } else if (kind == 2) {
        faviconUrl = url;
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
    reportPluginError(message);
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
        runner->abort();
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
