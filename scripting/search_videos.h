#pragma once
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class Http;
class SearchResultItem;
class SearchResults;
class VideoInformationPlugin;

// Fetches the preview images of search hits, one at a time, into the private preview
// folder. Its queue lives in its own thread: other threads reach it through queued calls.
class SearchResultsPreviewCatcher : public QObject
{
    Q_OBJECT
public:
    SearchResultsPreviewCatcher();
    ~SearchResultsPreviewCatcher() override;

    // Queues the item unless its preview file already has content.
    void addPreview(SearchResultItem* item);
    // Starts fetching, unless a fetch runs already.
    void downloadPreviews();
    // Empties the queue; a fetch under way finishes without a report.
    void stop();

    // A preview larger than this is cut off and counts as failed.
    static const int maxPreviewBytes = 8 * 1024 * 1024;

signals:
    void startedDownloadPreview(SearchResultItem* searchItem);
    void finishedDownloadPreview(SearchResultItem* searchItem, bool error);

private slots:
    void downloadFinished(QFileInfo destFile);
    void downloadError(int error);
    void downloadNextPreview();
    void downloadEvent(int pos, int max);

private:
    void endFetch(bool error);

    Http* http;
    QList<SearchResultItem*> pendingItems;
    SearchResultItem* fetching = nullptr; // the item of the fetch under way
};

// Runs the searchVideos function of a chosen set of site scripts in a thread of its own,
// one script after the other, and announces their hits block by block.
class SearchVideos : public QThread
{
    Q_OBJECT
public:
    SearchVideos();
    ~SearchVideos() override;

    // Ignored while a search runs.
    void searchVideos(const QString& keyWords, int page, const QStringList& pluginsIds);
    QString getKeyWords() const;
    QString getSearchSummary() const;
    void downloadPreviewImages();
    // Deletes every preview file of the preview folder.
    static void removePreviews();

signals:
    void searchStarted();
    void addNewSearchBlock(VideoInformationPlugin* plugin);
    void searchFinished();
    void searchResultAdded(SearchResultItem* searchResultItem);
    void startedDownloadPreview(SearchResultItem* searchItem);
    void finishedDownloadPreview(SearchResultItem* searchItem, bool error);

protected:
    void run() override;

private slots:
    void privateStartedDownloadPreview(SearchResultItem* searchItem);
    void privateFinishedDownloadPreview(SearchResultItem* searchItem, bool error);

private:
    QList<VideoInformationPlugin*> scriptsToSearch() const;
    void stopPreviews();
    void queuePreview(SearchResultItem* item);

    SearchResults* searchResults;
    SearchResultsPreviewCatcher* previewCatcher;
    QStringList pluginsIds;
    QString keyWords;
    int page = 0;
    std::atomic<bool> destroying{false};
    std::atomic<VideoInformationPlugin*> searching{nullptr};
};

// The user's last search choice, kept in a small settings file in the options folder.
class SearchVideosSettings
{
public:
    void setDefaults();
    void load();
    void save();
    QStringList getPluginsIds() const { return pluginsIds; }
    void setPluginsIds(const QStringList& value) { pluginsIds = value; }
    QString getSearchInId() const { return searchInId; }
    void setSearchInId(const QString& value) { searchInId = value; }

    static QString settingsFile();

private:
    QStringList pluginsIds;
    QString searchInId;
};
