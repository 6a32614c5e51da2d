/*
 * Keeps the registry of site script runners and resolves one video item at a time on its own
 * thread. Lookups walk the runners in registration order and take the first match; blocking,
 * captions and images build on the lookup by host. getVideoInformation() stores the item and
 * starts the thread, where run() picks the runner, calls its script and writes the answer into the
 * item. The atomic currentItem is the link between the threads: clearing it cancels a resolution.
 * Runners must stay alive until the thread has ended, which fixes the order of the destructor's
 * steps.
 */
#include "scripting/video_information.h"

#include "core/ap_utilities.h"
#include "scripting/file_url_helpers.h"
#include "scripting/html_format_helpers.h"
#include "scripting/video_information_icons_catcher.h"
#include "scripting/video_information_plugin.h"
#include "scripting/video_item.h"

#include <QDir>
#include <QSet>

namespace {
// Cleared by the registry it names when that one is destroyed, so instance() never hands
// out a destroyed registry.
std::atomic<VideoInformation*> lastVideoInformationInstance{nullptr};
} // namespace

// Q_INIT_RESOURCE cannot be used inside a namespace, so this stays a file-level static function.
// The call makes sure the images are registered even when they are linked in from a static
// library.
static void initServiceImages()
{
    Q_INIT_RESOURCE(services);
}

VideoInformation::VideoInformation(const QString& path)
    : QThread(nullptr)
{
    initServiceImages();
    setObjectName(QStringLiteral("VideoInformation"));
    if (!path.isEmpty())
        loadPluginFile(path);
    currentItem = nullptr;
    blockAdultContent = false;
    // The registry created last is the one instance() returns.
    lastVideoInformationInstance = this;
    iconsCatcher = new VideoInformationPluginIconsCatcher(this);
    iconsCatcher->downloadFavicons();
}

VideoInformation::~VideoInformation()
{
    VideoInformation* self = this;
    // Clears the pointer only if it still names this registry; a newer one stays in place. A
    // failed exchange overwrites its first argument, hence the local copy.
    lastVideoInformationInstance.compare_exchange_strong(self, nullptr);
    // The runners may be deleted only once the resolution thread has left them.
    abortExecution();
    // run() has no event loop for quit() to end, so wait() lasts until run() returns; the abort
    // request above is what shortens it.
    if (isRunning()) {
        quit();
        wait();
    }
    delete iconsCatcher;
    iconsCatcher = nullptr;
    clearPlugins();
}

VideoInformation* VideoInformation::instance()
{
    return lastVideoInformationInstance.load();
}

void VideoInformation::loadPlugins(const QString& folder)
{
    // Sorting by name makes the load order the same on each start.
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString& name : names) {
        // The suffix is case-sensitive: "a.JS" is passed over.
        if (name.contains(QLatin1String(".js")) && name.endsWith(QLatin1String(".js")))
            loadPluginFile(QDir::toNativeSeparators(folder + QLatin1Char('/') + name));
    }
}

// A runner whose script does not load is deleted here. Nothing is added to the list at this point;
// that is what registerPlugin() is for.
bool VideoInformation::loadPluginFile(const QString& path)
{
    auto* plugin = new VideoInformationPlugin(this, path);
    if (plugin->isLoaded())
        return true;
    delete plugin;
    return false;
}

void VideoInformation::registerPlugin(VideoInformationPlugin* plugin)
{
    plugins.append(plugin);
}

// Takes out one entry only. A runner registered twice survives the first call even with destroy
// set and is deleted by the second, when no entry is left.
void VideoInformation::unregisterPlugin(VideoInformationPlugin* plugin, bool destroy)
{
    plugins.removeOne(plugin);
    if (destroy && !plugins.contains(plugin))
        delete plugin;
}

void VideoInformation::clearPlugins()
{
    // A runner registered twice is still deleted once.
    const QSet<VideoInformationPlugin*> unique(plugins.cbegin(), plugins.cend());
    // Emptied before the deletions, so the list never holds a pointer to a deleted runner.
    plugins.clear();
    qDeleteAll(unique);
}

int VideoInformation::pluginsCount() const
{
    return plugins.size();
}

bool VideoInformation::validItemIndex(int index) const
{
    return index >= 0 && index < plugins.size();
}

bool VideoInformation::hasPlugins() const
{
    return !plugins.isEmpty();
}

VideoInformationPlugin* VideoInformation::getRegisteredPlugin(int index) const
{
    return validItemIndex(index) ? plugins.at(index) : nullptr;
}

// The ID must match exactly, including case; the first runner with it wins, and null means there
// is none.
VideoInformationPlugin* VideoInformation::getRegisteredPlugin(const QString& id) const
{
    for (VideoInformationPlugin* plugin : plugins) {
        if (plugin->getID() == id)
            return plugin;
    }
    return nullptr;
}

// The flag chooses the form of script name the runner reports, so the given name must have the
// same form.
VideoInformationPlugin* VideoInformation::getRegisteredPlugin(const QString& name, bool onlyFileName) const
{
    for (VideoInformationPlugin* plugin : plugins) {
        if (plugin->getScriptFile(onlyFileName) == name)
            return plugin;
    }
    return nullptr;
}

// The order is that of the registry, so a position in this list is valid for
// getRegisteredPlugin(int) until runners are added or removed.
QStringList VideoInformation::getPluginsList(bool captions) const
{
    QStringList list;
    for (const VideoInformationPlugin* plugin : plugins)
        list.append(captions ? plugin->getCaption() : plugin->getID());
    return list;
}

QStringList VideoInformation::getPluginsCompleteList(const QString& separator) const
{
    QStringList list;
    for (const VideoInformationPlugin* plugin : plugins)
        list.append(plugin->getID() + separator + plugin->getCaption());
    return list;
}

// The test is a plain function pointer, so the lambdas passed in cannot capture anything. The
// registry keeps ownership of the runners in the returned list.
QList<VideoInformationPlugin*> VideoInformation::pluginsWhere(bool (*test)(const VideoInformationPlugin*)) const
{
    QList<VideoInformationPlugin*> list;
    for (VideoInformationPlugin* plugin : plugins) {
        if (test(plugin))
            list.append(plugin);
    }
    return list;
}

// Excludes both kinds; a runner with both flags shows up in the adult and in the music list.
QList<VideoInformationPlugin*> VideoInformation::getAllStandardPlugins() const
{
    return pluginsWhere([](const VideoInformationPlugin* p) { return !p->hasAdultContent() && !p->isMusicSite(); });
}

QList<VideoInformationPlugin*> VideoInformation::getAllAdultPlugins() const
{
    return pluginsWhere([](const VideoInformationPlugin* p) { return p->hasAdultContent(); });
}

QList<VideoInformationPlugin*> VideoInformation::getAllMusicPlugins() const
{
    return pluginsWhere([](const VideoInformationPlugin* p) { return p->isMusicSite(); });
}

QList<VideoInformationPlugin*> VideoInformation::getAllSearchPlugins() const
{
    return pluginsWhere([](const VideoInformationPlugin* p) { return p->isSearchEngineAvailable(); });
}

// Unlike the standard list above, this one keeps music sites.
QList<VideoInformationPlugin*> VideoInformation::getAllSearchStandardPlugins() const
{
    return pluginsWhere(
        [](const VideoInformationPlugin* p) { return p->isSearchEngineAvailable() && !p->hasAdultContent(); });
}

QList<VideoInformationPlugin*> VideoInformation::getAllSearchAdultPlugins() const
{
    return pluginsWhere(
        [](const VideoInformationPlugin* p) { return p->isSearchEngineAvailable() && p->hasAdultContent(); });
}

bool VideoInformation::getBlockAdultContent() const
{
    return blockAdultContent;
}

void VideoInformation::setBlockAdultContent(bool value)
{
    blockAdultContent = value;
}

// Each ID gets a leading "|", so "a" and "b" give "|a|b". setBlockAdultContentList() skips the
// empty part this creates, so its own output can be read back.
QString VideoInformation::getBlockAdultContentList() const
{
    QString list;
    for (const QString& id : blockedIDs)
        list += QLatin1Char('|') + id;
    return list;
}

void VideoInformation::setBlockAdultContentList(const QString& list)
{
    blockedIDs = list.split(QLatin1Char('|'), Qt::SkipEmptyParts, Qt::CaseSensitive);
}

VideoInformationPlugin* VideoInformation::getPluginByHost(const QUrl& url) const
{
    const QString host = url.host();
    // A text without a host, such as a bare site name, is matched as a whole.
    const QString text = host.isEmpty() ? url.toString() : host;
    for (VideoInformationPlugin* plugin : plugins) {
        if (plugin->isLikeMyId(text))
            return plugin;
    }
    return nullptr;
}

bool VideoInformation::isValidHost(const QString& url) const
{
    return getPluginByHost(QUrl(url)) && QUrl(url).isValid() && !isRtmpURL(url);
}

// The state tells why: 1 for the adult content switch, 2 for the list of IDs, 0 for not blocked.
// The switch is tested first, so a listed adult site reports 1. A host without a runner is never
// blocked.
bool VideoInformation::isBlockedHost(const QString& url, BlockedState& state) const
{
    state = 0;
    const VideoInformationPlugin* plugin = getPluginByHost(QUrl(url));
    if (!plugin)
        return false;
    if (plugin->hasAdultContent() && blockAdultContent) {
        state = 1;
        return true;
    }
    if (blockedIDs.contains(plugin->getID())) {
        state = 2;
        return true;
    }
    return false;
}

bool VideoInformation::isBlockedHost(const QString& url) const
{
    BlockedState state = 0;
    return isBlockedHost(url, state);
}

QString VideoInformation::getHostCaption(const QString& url) const
{
    if (validURL(url, false)) {
        const VideoInformationPlugin* plugin = getPluginByHost(QUrl(url));
        return plugin ? plugin->getCaption() : tr("Unsupported video service");
    }
    return isRtmpURL(url) ? tr("Adobe Flash streaming") : tr("Invalid URL");
}

QPixmap VideoInformation::serviceImage(const QString& name)
{
    return QPixmap(QStringLiteral(":/services/images/services/%1.png").arg(name));
}

QPixmap VideoInformation::getHostImage(const QString& url, bool checkURL) const
{
    if (checkURL && !validURL(url, false))
        return serviceImage(QStringLiteral("link_error"));
    const VideoInformationPlugin* plugin = getPluginByHost(QUrl(url));
    // The runner's icon is copied; getIcon() must not return null here, though the pixmap itself
    // may be empty and is then replaced below.
    QPixmap image = plugin ? *plugin->getIcon() : serviceImage(QStringLiteral("invalid"));
    if (image.isNull())
        image = serviceImage(QStringLiteral("no_icon"));
    return image;
}

void VideoInformation::getVideoInformation(VideoItem* item)
{
    // A request during a running resolution is dropped, not queued.
    if (!item || isRunning())
        return;
    // Has to be set before start(), because run() reads it first thing.
    currentItem = item;
    start(QThread::InheritPriority);
}

bool VideoInformation::canGetInformation() const
{
    return !isRunning();
}

bool VideoInformation::isGettingInfo() const
{
    return isRunning();
}

// Does not stop the script: run() finds the null once the script returns and drops the answer.
// abortExecution() needs the item to find the runner, so it has no effect after this call.
void VideoInformation::cancel()
{
    currentItem = nullptr;
}

void VideoInformation::abortExecution()
{
    // Only a request: the engine and the item belong to the resolution thread, which ends
    // the resolution (got-URL state, unlocked) once the script has stopped.
    VideoItem* item = currentItem.load();
    if (!item || !isRunning())
        return;
    if (VideoInformationPlugin* plugin = getPluginByHost(QUrl(item->getURL())))
        plugin->abortExecution();
}

void VideoInformation::run()
{
    // Read once into a local, so that a cancel() in the meantime cannot turn the pointer null
    // halfway through.
    VideoItem* item = currentItem.load();
    if (!item)
        return;
    item->lock(this);
    VideoInformationPlugin* plugin = getPluginByHost(QUrl(item->getURL()));
    if (!plugin) {
        item->setAsError(this);
    } else if (isBlockedHost(item->getURL())) {
        item->setAsBlocked(this);
    } else {
        item->setAsGettingURL(this);
        if (item->needUpdateUrl())
            item->setAsUpdatingURL();
        // Sent only when a script is about to run; an item with no runner or a blocked host gets
        // informationFinished alone.
        emit informationStarted(item);
        const VideoDefinition info = plugin->getVideoInformation(item->getURL());
        if (!currentItem.load())
            return; // cancelled while the script ran
        // When a login is needed, nothing else of the answer is stored in the item.
        if (info.needLogin) {
            item->setAsNeedLogin(this);
            item->removeUpdatingURLStatus();
        } else {
            // Read before the answer is written to the item. An item that is only refreshing its
            // URL keeps the file name it has.
            const bool updatingURL = item->needUpdateUrl() || item->isUpdatingUrl();
            item->setVideoInformation(info, this);
            if (!updatingURL) {
                // Title and extension come from the site: one path component, no more.
                const QString fallback = QStringLiteral("video%1.flv").arg(item->getID());
                // The HTML conversion comes first, so whatever characters it produces still pass
                // through both cleaning steps. For an item with ID 7 the fallback name is
                // "video7.flv".
                const QString name = ApUtilities::safePathComponent(
                    cleanFileName(htmlToStr(info.title + info.extension), QStringLiteral(" ")), fallback);
                // setVideoFile decodes references; escaped, the name is stored as it stands.
                item->setVideoFile(QString(name).replace(QLatin1Char('&'), QLatin1String("&amp;")), this);
            }
            item->setAsGettedURL(this);
        }
    }
    item->unlock(this);
    // Emitted on the resolution thread, while isRunning() is still true: a directly connected slot
    // that asks for the next item here is ignored.
    emit informationFinished(item);
}
