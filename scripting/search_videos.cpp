/*
 * Runs a video search over several site scripts in a worker thread and fetches the preview images
 * of its hits. run() asks one script after the other, copies each answer into the shared result
 * list, announces the new items and queues their previews. The preview catcher stays in the thread
 * that created it and works through its queue by signals and timers. Both sides use raw pointers
 * to items of the result list, so the queue has to be stopped before that list is cleared. The
 * last class stores the user's search choice.
 */
#include "scripting/search_videos.h"

#include "core/ap_video_constants.h"
#include "scripting/http.h"
#include "scripting/program_options.h"
#include "scripting/search_results.h"
#include "scripting/video_information.h"
#include "scripting/video_information_plugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTimer>

SearchResultsPreviewCatcher::SearchResultsPreviewCatcher()
    : QObject(nullptr)
    , http(new Http)
{
    connect(http, &Http::downloadFinished, this, &SearchResultsPreviewCatcher::downloadFinished);
    connect(http, &Http::downloadError, this, &SearchResultsPreviewCatcher::downloadError);
    connect(http, &Http::downloadEvent, this, &SearchResultsPreviewCatcher::downloadEvent);
    // A preview cut off for its size ends as cancelled: a failed fetch.
    connect(http, &Http::downloadCanceled, this, [this] { downloadError(EnumHTTP::errConnection); });
}

SearchResultsPreviewCatcher::~SearchResultsPreviewCatcher()
{
    disconnect(this, nullptr, nullptr, nullptr);
    pendingItems.clear();
    // With no item set, a signal that http still sends while it is deleted ends in endFetch
    // without a report.
    fetching = nullptr;
    delete http;
}

void SearchResultsPreviewCatcher::addPreview(SearchResultItem* item)
{
    // The size is 0 for a missing file as well as for an empty one, so both are fetched.
    if (QFileInfo(item->getPreviewFileName(true)).size() != 0)
        return;
    pendingItems.append(item);
}

void SearchResultsPreviewCatcher::downloadPreviews()
{
    downloadNextPreview();
}

void SearchResultsPreviewCatcher::stop()
{
    pendingItems.clear();
    fetching = nullptr;
}

void SearchResultsPreviewCatcher::downloadNextPreview()
{
    // One fetch at a time: a second start would be refused and drain the queue as failures.
    if (fetching || http->isDownloading() || pendingItems.isEmpty())
        return;
    // The item stays at the head of the queue during its fetch; endFetch removes it.
    SearchResultItem* item = pendingItems.first();
    // Set before download() is called, because a signal arriving during that call must already
    // find its item.
    fetching = item;
    emit startedDownloadPreview(item);
    const int result = http->download(QUrl(item->getImageUrl()), SearchResultItem::previewFolder(),
                                      item->getPreviewFileName(false), false);
    // A start that is refused is ended here as a failure, so the queue moves on to the next item.
    if (result != EnumHTTP::errNone)
        endFetch(true);
}

void SearchResultsPreviewCatcher::downloadFinished(QFileInfo)
{
    endFetch(false);
}

void SearchResultsPreviewCatcher::downloadError(int)
{
    endFetch(true);
}

void SearchResultsPreviewCatcher::endFetch(bool error)
{
    SearchResultItem* item = fetching;
    if (!item)
        return; // stopped meanwhile: nothing to report
    // Cleared before anything is reported: if one fetch ends twice, say by an error signal and an
    // error code, the second call returns above and the item is reported once.
    fetching = nullptr;
    pendingItems.removeOne(item);
    emit finishedDownloadPreview(item, error);
    // Never start the next fetch inside the ending one's signal: it would close the new
    // file under it.
    QTimer::singleShot(error ? 0 : 50, this, &SearchResultsPreviewCatcher::downloadNextPreview);
}

void SearchResultsPreviewCatcher::downloadEvent(int pos, int)
{
    // The limit itself is allowed: 8388608 bytes pass, one more cancels. The cancelled signal then
    // leads to endFetch with an error.
    if (pos > maxPreviewBytes)
        http->cancel();
}

SearchVideos::SearchVideos()
    : QThread(nullptr)
    , searchResults(new SearchResults)
    , previewCatcher(new SearchResultsPreviewCatcher)
{
    // The catcher's signals are passed on under the same names, so users of a search connect to
    // this object alone.
    connect(previewCatcher, &SearchResultsPreviewCatcher::startedDownloadPreview, this,
            &SearchVideos::privateStartedDownloadPreview);
    connect(previewCatcher, &SearchResultsPreviewCatcher::finishedDownloadPreview, this,
            &SearchVideos::privateFinishedDownloadPreview);
}

SearchVideos::~SearchVideos()
{
    disconnect(this, nullptr, nullptr, nullptr);
    // Set before the script is aborted, so run() finds it as soon as searchVideos returns and
    // leaves without touching the results.
    destroying = true;
    // Do not wait for a slow site: the running script is asked to stop.
    if (VideoInformationPlugin* plugin = searching.load())
        plugin->abortExecution();
    quit();
    // The search thread may wait on this thread (it stops the preview queue here), so
    // this thread's events keep running while it waits.
    while (!wait(20))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Only now is the thread done with the list and the catcher; deleting either sooner would pull
    // it from under run().
    delete searchResults;
    delete previewCatcher;
}

void SearchVideos::searchVideos(const QString& words, int pageNumber, const QStringList& ids)
{
    // run() reads the three members below without a lock, so they may change only while no search
    // runs.
    if (isRunning())
        return;
    keyWords = words;
    page = pageNumber;
    pluginsIds = ids;
    start(QThread::InheritPriority);
}

QString SearchVideos::getKeyWords() const
{
    return keyWords;
}

QString SearchVideos::getSearchSummary() const
{
    // The summary of the script that answered last, since run() replaces it after each one.
    return searchResults->getSummary();
}

void SearchVideos::downloadPreviewImages()
{
    // Runs at once in the catcher's own thread and is queued from any other. A queued call is
    // dropped if the catcher is deleted first.
    QMetaObject::invokeMethod(previewCatcher, [catcher = previewCatcher] { catcher->downloadPreviews(); });
}

void SearchVideos::removePreviews()
{
    const QString folder = SearchResultItem::previewFolder();
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    const QString suffix = QStringLiteral(".kemo.preview");
    for (const QString& name : names) {
        // Files in the folder that do not end in the suffix are left alone.
        if (name.contains(suffix) && name.endsWith(suffix))
            QFile::remove(folder + QLatin1Char('/') + name);
    }
}

void SearchVideos::privateStartedDownloadPreview(SearchResultItem* searchItem)
{
    emit startedDownloadPreview(searchItem);
}

void SearchVideos::privateFinishedDownloadPreview(SearchResultItem* searchItem, bool error)
{
    emit finishedDownloadPreview(searchItem, error);
}

void SearchVideos::stopPreviews()
{
    // Once this returns, no fetch names an item of the previous search.
    SearchResultsPreviewCatcher* catcher = previewCatcher;
    // A blocking call into the thread it is made from would wait for itself forever, hence the
    // direct call here. From the search thread, the catcher's thread must be processing events for
    // this to return.
    if (QThread::currentThread() == catcher->thread())
        catcher->stop();
    else
        QMetaObject::invokeMethod(catcher, [catcher] { catcher->stop(); }, Qt::BlockingQueuedConnection);
}

void SearchVideos::queuePreview(SearchResultItem* item)
{
    // Queued calls are handled in the order they were made, so items of a new search arrive after
    // the stop that run() waited for.
    QMetaObject::invokeMethod(previewCatcher, [catcher = previewCatcher, item] { catcher->addPreview(item); });
}

QList<VideoInformationPlugin*> SearchVideos::scriptsToSearch() const
{
    QList<VideoInformationPlugin*> scripts;
    const VideoInformation* registry = VideoInformation::instance();
    if (!registry || pluginsIds.isEmpty())
        return scripts;
    const QString first = pluginsIds.first();
    // Only the first id can name a whole group; the ids after it are then ignored. Otherwise each
    // id is looked up by itself.
    if (first == SEARCH_ID_ALL) {
        scripts = registry->getAllSearchPlugins();
    } else if (first == SEARCH_ID_STANDARD) {
        scripts = registry->getAllSearchStandardPlugins();
    } else if (first == SEARCH_ID_ADULTS) {
        scripts = registry->getAllSearchAdultPlugins();
    } else {
        for (const QString& id : pluginsIds) {
            // An id without a registered script is skipped, and the search goes on with the
            // others.
            if (VideoInformationPlugin* plugin = registry->getRegisteredPlugin(id))
                scripts.append(plugin);
        }
    }
    // Applied last, so the block also covers scripts that were chosen one by one.
    if (registry->getBlockAdultContent()) {
        QList<VideoInformationPlugin*> allowed;
        for (VideoInformationPlugin* plugin : scripts) {
            if (!plugin->hasAdultContent())
                allowed.append(plugin);
        }
        scripts = allowed;
    }
    return scripts;
}

void SearchVideos::run()
{
    emit searchStarted();
    // Must come before the list is cleared: the preview queue holds pointers to the items that are
    // about to be deleted.
    stopPreviews();
    searchResults->removeAllSearchResults();
    if (pluginsIds.isEmpty()) {
        emit searchFinished();
        return;
    }
    const QList<VideoInformationPlugin*> scripts = scriptsToSearch();
    // The number of hits already announced. If the first script finds three, the second starts at
    // index 3 and announces just its own.
    int announced = 0;
    for (VideoInformationPlugin* plugin : scripts) {
        // Published for the destructor, which aborts this script from another thread.
        searching = plugin;
        const SearchResults found = plugin->searchVideos(keyWords, page);
        searching = nullptr;
        // The owner is being destroyed: the answer is dropped and searchFinished is not sent.
        if (destroying)
            return;
        // The items are copied because found dies at the end of this round, while the signals and
        // the preview queue keep pointers to the items.
        searchResults->addSearchResults(found);
        searchResults->setSummary(found.getSummary());
        emit addNewSearchBlock(plugin);
        if (searchResults->getSearchResultCount() > 0) {
            for (int i = announced; i < searchResults->getSearchResultCount(); ++i) {
                SearchResultItem* item = searchResults->getSearchResult(i);
                emit searchResultAdded(item);
                queuePreview(item);
            }
            announced = searchResults->getSearchResultCount();
        } else {
            // A null item says that there is still no hit at all, so receivers must be ready for
            // one.
            emit searchResultAdded(nullptr);
        }
    }
    emit searchFinished();
}

QString SearchVideosSettings::settingsFile()
{
    // The options folder itself would be the path; the settings get a file of their own.
    return ProgramOptions::instance()->getOptionsPath() + SEARCH_SETTINGS_FILE + QStringLiteral("/video-search.conf");
}

void SearchVideosSettings::setDefaults()
{
    searchInId = SEARCH_ID_STANDARD;
}

void SearchVideosSettings::load()
{
    // The defaults come first because the members serve as fallback values for keys the file
    // lacks.
    setDefaults();
    const QSettings settings(settingsFile(), QSettings::NativeFormat);
    pluginsIds = settings.value(QStringLiteral("lastsettings/pluginsIds"), pluginsIds).toStringList();
    searchInId = settings.value(QStringLiteral("lastsettings/searchInId"), searchInId).toString();
}

void SearchVideosSettings::save()
{
    // Written to the file at the latest when this object is destroyed at the end of the function.
    QSettings settings(settingsFile(), QSettings::NativeFormat);
    settings.beginGroup(QStringLiteral("lastsettings"));
    settings.setValue(QStringLiteral("pluginsIds"), pluginsIds);
    settings.setValue(QStringLiteral("searchInId"), searchInId);
    settings.endGroup();
}
