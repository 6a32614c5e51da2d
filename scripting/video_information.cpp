#include "scripting/video_information.h"

#include "scripting/video_information_plugin.h"

#include <QSet>

#include <atomic>

namespace {
// Cleared by the registry it names when that one is destroyed, so instance() never hands
// out a destroyed registry.
std::atomic<VideoInformation*> lastVideoInformationInstance{nullptr};
} // namespace

VideoInformation::VideoInformation(const QString& path)
    : QThread(nullptr)
{
    setObjectName(QStringLiteral("VideoInformation"));
    if (!path.isEmpty())
        loadPluginFile(path);
    blockAdultContent = false;
    lastVideoInformationInstance = this;
}

VideoInformation::~VideoInformation()
{
    VideoInformation* self = this;
    lastVideoInformationInstance.compare_exchange_strong(self, nullptr);
    // A runner registered twice is still deleted once.
    const QSet<VideoInformationPlugin*> unique(plugins.cbegin(), plugins.cend());
    plugins.clear();
    qDeleteAll(unique);
}

VideoInformation* VideoInformation::instance()
{
    return lastVideoInformationInstance.load();
}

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

VideoInformationPlugin* VideoInformation::getRegisteredPlugin(const QString& name, bool onlyFileName)
{
    for (VideoInformationPlugin* plugin : qAsConst(plugins)) {
        if (plugin->getScriptFile(onlyFileName) == name)
            return plugin;
    }
    return nullptr;
}

int VideoInformation::pluginsCount() const
{
    return plugins.size();
}
