#pragma once
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <atomic>

class VideoInformationPlugin;
class VideoInformationPluginIconsCatcher;
class VideoItem;

// Why a URL counts as blocked: 0 not blocked, 1 adult content, 2 a blocked script ID.
typedef int BlockedState;

// The registry of site scripts of a host that keeps a list of them: it loads scripts, finds
// the one for a URL, blocks sites, answers captions and icons, and resolves one video item
// at a time in its own thread. The download manager's own windows never create one.
// Runners with icons are pixmaps: a registry loads in the GUI thread.
class VideoInformation : public QThread
{
    Q_OBJECT
public:
    // Loads the script file at path when it is not empty.
    explicit VideoInformation(const QString& path = QString());
    ~VideoInformation() override;

    // The registry constructed last and not yet destroyed, or null.
    static VideoInformation* instance();

    void loadPlugins(const QString& folder);
    // Constructs a runner owned by this registry; an accepted one registers itself, a
    // refused one is deleted at once.
    bool loadPluginFile(const QString& path);
    // Appends the runner; no test for duplicates.
    void registerPlugin(VideoInformationPlugin* plugin);
    void unregisterPlugin(VideoInformationPlugin* plugin, bool destroy);
    void clearPlugins();
    int pluginsCount() const;
    bool validItemIndex(int index) const;
    bool hasPlugins() const;
    VideoInformationPlugin* getRegisteredPlugin(int index) const;
    VideoInformationPlugin* getRegisteredPlugin(const QString& id) const;
    // The first runner whose script file (only its name when onlyFileName) equals name.
    VideoInformationPlugin* getRegisteredPlugin(const QString& name, bool onlyFileName) const;
    QStringList getPluginsList(bool captions) const;
    QStringList getPluginsCompleteList(const QString& separator) const;
    QList<VideoInformationPlugin*> getAllStandardPlugins() const;
    QList<VideoInformationPlugin*> getAllAdultPlugins() const;
    QList<VideoInformationPlugin*> getAllMusicPlugins() const;
    QList<VideoInformationPlugin*> getAllSearchPlugins() const;
    QList<VideoInformationPlugin*> getAllSearchStandardPlugins() const;
    QList<VideoInformationPlugin*> getAllSearchAdultPlugins() const;
    bool getBlockAdultContent() const;
    void setBlockAdultContent(bool value);
    // "|a|b" for the blocked IDs a and b.
    QString getBlockAdultContentList() const;
    void setBlockAdultContentList(const QString& list);

    VideoInformationPlugin* getPluginByHost(const QUrl& url) const;
    bool isValidHost(const QString& url) const;
    bool isBlockedHost(const QString& url, BlockedState& state) const;
    bool isBlockedHost(const QString& url) const;
    QString getHostCaption(const QString& url) const;
    QPixmap getHostImage(const QString& url, bool checkURL) const;

    // Starts resolving the item in the registry's thread, unless one is under way.
    void getVideoInformation(VideoItem* item);
    bool canGetInformation() const;
    bool isGettingInfo() const;
    // Forgets the current item; the running script is not stopped.
    void cancel();
    // Asks the running script to stop; the resolution then ends with its empty answer.
    void abortExecution();

signals:
    void informationStarted(VideoItem* item);
    void informationFinished(VideoItem* item);

protected:
    void run() override;

private:
    static QPixmap serviceImage(const QString& name);
    QList<VideoInformationPlugin*> pluginsWhere(bool (*test)(const VideoInformationPlugin*)) const;

    QList<VideoInformationPlugin*> plugins;
    std::atomic<VideoItem*> currentItem{nullptr};
    bool blockAdultContent = false;
    QStringList blockedIDs;
    VideoInformationPluginIconsCatcher* iconsCatcher = nullptr;
};
