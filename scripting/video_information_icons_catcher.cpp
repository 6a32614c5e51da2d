/*
 * Fetches missing favicons of the registered site scripts through a single Http object and has
 * each runner load its icon afterwards. downloadFavicons builds the queue and starts a timer;
 * downloadNextFavicon then requests the icon of the runner at the head, which stays there until
 * the outcome is known. Success and failure both remove the head and set the timer again, so the
 * chain goes on until the queue is empty.
 */
#include "scripting/video_information_icons_catcher.h"

#include "core/ap_video_constants.h"
#include "scripting/http.h"
#include "scripting/program_options.h"
#include "scripting/video_information.h"
#include "scripting/video_information_plugin.h"

#include <QTimer>

VideoInformationPluginIconsCatcher::VideoInformationPluginIconsCatcher(VideoInformation* registry)
    : QObject(nullptr)
    , http(new Http)
    , registry(registry)
{
    connect(http, &Http::downloadFinished, this, &VideoInformationPluginIconsCatcher::downloadFinished);
    connect(http, &Http::downloadError, this, &VideoInformationPluginIconsCatcher::downloadError);
    connect(http, &Http::downloadEvent, this, &VideoInformationPluginIconsCatcher::downloadEvent);
    // A favicon cut off for its size ends as cancelled: a failed fetch.
    connect(http, &Http::downloadCanceled, this, [this] { downloadError(EnumHTTP::errConnection); });
}

VideoInformationPluginIconsCatcher::~VideoInformationPluginIconsCatcher()
{
    queue.clear();
    delete http;
}

void VideoInformationPluginIconsCatcher::downloadFavicons()
{
    queue.clear();
    for (int i = 0; i < registry->pluginsCount(); ++i) {
        VideoInformationPlugin* plugin = registry->getRegisteredPlugin(i);
        // A runner that already has a pixmap, from its script or from the cache, needs no request.
        if (plugin->getIcon()->isNull() && !plugin->getFaviconUrl().isEmpty())
            queue.append(plugin);
    }
    QTimer::singleShot(50, this, &VideoInformationPluginIconsCatcher::downloadNextFavicon);
}

void VideoInformationPluginIconsCatcher::downloadNextFavicon()
{
    // A QPointer turns null when its runner is deleted, so such entries are dropped before the
    // head is used.
    while (!queue.isEmpty() && !queue.first())
        queue.removeFirst();
    if (queue.isEmpty())
        return;
    VideoInformationPlugin* plugin = queue.first();
    const QString folder = ProgramOptions::instance()->getOptionsPath() + PLUGINS_IMAGE_CACHE_DIR;
    // The base name, abc for abc.js, is also what reloadIcon looks for in this folder, so both
    // must change together.
    const int result = http->download(QUrl(plugin->getFaviconUrl()), folder,
                                      QFileInfo(plugin->getScriptFile(false)).baseName(), false);
    if (result != EnumHTTP::errNone)
        downloadError(result);
}

void VideoInformationPluginIconsCatcher::downloadFinished(QFileInfo)
{
    if (queue.isEmpty())
        return;
    // The entry is taken off even when its runner was deleted during the download; otherwise the
    // queue would stand still.
    if (VideoInformationPlugin* plugin = queue.takeFirst())
        plugin->reloadIcon();
    QTimer::singleShot(50, this, &VideoInformationPluginIconsCatcher::downloadNextFavicon);
}

void VideoInformationPluginIconsCatcher::downloadError(int)
{
    skipHead();
}

void VideoInformationPluginIconsCatcher::skipHead()
{
    if (queue.isEmpty())
        return;
    queue.removeFirst();
    QTimer::singleShot(50, this, &VideoInformationPluginIconsCatcher::downloadNextFavicon);
}

void VideoInformationPluginIconsCatcher::downloadEvent(int pos, int)
{
    // The URL is the script's choice: it must not fill the disk.
    if (pos > maxFaviconBytes)
        http->cancel();
}
