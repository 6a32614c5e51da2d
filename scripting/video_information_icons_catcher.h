#pragma once
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QPointer>

class Http;
class VideoInformation;
class VideoInformationPlugin;

// Fetches the favicons that site scripts name into the icon cache, one at a time, and
// lets each runner load its icon from there. Lives in the registry's (GUI) thread.
class VideoInformationPluginIconsCatcher : public QObject
{
    Q_OBJECT
public:
    explicit VideoInformationPluginIconsCatcher(VideoInformation* registry);
    ~VideoInformationPluginIconsCatcher() override;

    void downloadFavicons();

    // A script-chosen favicon larger than this is cut off and counts as failed.
    static const int maxFaviconBytes = 1024 * 1024;

private slots:
    void downloadFinished(QFileInfo destFile);
    void downloadError(int error);
    void downloadNextFavicon();
    void downloadEvent(int pos, int max);

private:
    void skipHead();

    Http* http;
    VideoInformation* registry;
    QList<QPointer<VideoInformationPlugin>> queue; // a runner deleted meanwhile is skipped
};
