#pragma once
#include <QList>
#include <QString>
#include <QThread>

class VideoInformationPlugin;

// The registry of site scripts: the accepted runners of a host that keeps a list of them.
// The download manager's own windows never create one.
class VideoInformation : public QThread
{
    Q_OBJECT
public:
    // Loads the script file at path when it is not empty.
    explicit VideoInformation(const QString& path = QString());
    ~VideoInformation() override;

    // The registry constructed last and not yet destroyed, or null.
    static VideoInformation* instance();

    // Constructs a runner owned by this registry; an accepted one registers itself, a
    // refused one is deleted at once.
    bool loadPluginFile(const QString& path);
    // Appends the runner; no test for duplicates.
    void registerPlugin(VideoInformationPlugin* plugin);
    // The first runner whose script file (only its name when onlyFileName) equals name.
    VideoInformationPlugin* getRegisteredPlugin(const QString& name, bool onlyFileName);
    int pluginsCount() const;

private:
    QList<VideoInformationPlugin*> plugins;
    bool blockAdultContent = false;
};
