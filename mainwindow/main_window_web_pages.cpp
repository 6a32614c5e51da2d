// The built-in pages of the lower area: the search page from the search-view bundle (its
// fetch, checks, fall-backs and retries), the favourites page with its offline replacement,
// the tool-bar search, Copy and Paste in the search page, Home, and the self-IP reply.
//
// A bundle in use is never rewritten: the fetch writes "sview.vrlr.part" beside it, and only
// a reply that arrived whole and holds the search page is renamed over "sview.vrlr".
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "mainwindow/ap_page_gate.h"
#include "core/ap_resource_bundle_check.h"
#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "engine/ap_vrl_manager.h"
#include "mainwindow/ap_main_document_status.h"
#include "widgets/ap_search_toolbar.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QResource>
#include <QUrl>
#include <QWebFrame>

#include <climits>
#include <utility>

namespace {

const QString TrialRoot = QStringLiteral("/vorla-bundle-trial");
const QString SearchPage = QStringLiteral(":/sview/search.html");
const QString OfflinePage = QStringLiteral(":/web/views/offline.html");

// The number of retries the Search button may start while no fetch of this run succeeded.
constexpr int MaxBundleRetries = 17;

QString partPath(const QString& bundlePath)
{
    return bundlePath + QStringLiteral(".part");
}

QString backupPath(const QString& bundlePath)
{
    return bundlePath + QStringLiteral(".bk");
}

// Registers the file under a private root, so that the bundle in force is not touched, and
// looks for the search page in it.
bool holdsSearchPage(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0)
        return false;
    // The toolkit's reader follows the file's offsets and counts unchecked: a bundle from the
    // network is checked first.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !ApUtilities::isWellFormedResourceBundle(file.readAll()))
        return false;
    file.close();
    if (!QResource::registerResource(path, TrialRoot))
        return false;
    const bool found = QFile::exists(QLatin1Char(':') + TrialRoot + QStringLiteral("/sview/search.html"));
    QResource::unregisterResource(path, TrialRoot);
    return found;
}

bool replaceFile(const QString& from, const QString& to)
{
    QFile::remove(to);
    return QFile::rename(from, to);
}

} // namespace

void MainWindow::whenPagesMayLoad(std::function<void()> call)
{
    if (m_pageGate)
        m_pageGate->run(std::move(call));
    else
        call();
}

void MainWindow::pageWorkAskedFor()
{
    // A fetch's outcome that still waits for the gate comes first: the user asked for a page.
    if (m_pageGate)
        m_pageGate->runWaiting();
}

void MainWindow::startBundleFetch()
{
    const QString part = partPath(bundlePath);
    QFile::remove(part); // the fetcher writes from the start without truncating
    bundleBytesReceived = 0;
    bundleBytesTotal = 0;
    bundleFetchDone = false;
    // The bundle belongs to the built-in pages: it goes through their proxy, and only that.
    {
        ApSettings settings;
        settings.beginGroup(QLatin1String(ApKeys::Config::Group));
        bundleFetcher.setProxy(ApVrlManager::pagesProxy(settings));
    }
    bundleFetcher.startDownload(bundleUrl, part, true);
}

void MainWindow::unregisterBundles()
{
    // A path may have been registered more than once in this process (by an earlier window).
    while (QResource::unregisterResource(bundlePath)) {
    }
    while (QResource::unregisterResource(shippedBundlePath)) {
    }
}

QString MainWindow::registerFirstBundle(const QStringList& candidates)
{
    for (const QString& candidate : candidates) {
        if (!holdsSearchPage(candidate))
            continue;
        QString path = candidate;
        if (candidate == backupPath(bundlePath)) {
            // The backup comes back as the downloaded copy, so that the next start keeps it
            // as its backup.
            const QString part = partPath(bundlePath);
            QFile::remove(part);
            if (QFile::copy(candidate, part) && replaceFile(part, bundlePath))
                path = bundlePath;
            QFile::remove(part);
        }
        if (QResource::registerResource(path))
            return path;
    }
    return QString();
}

void MainWindow::sviewDownloadedProgressCallback(int, qint64 bytesReceived, qint64 bytesTotal)
{
    if (bytesTotal < 0) {
        ui->loading_progressBar->setRange(0, 0);
        return;
    }
    bundleBytesReceived = bytesReceived;
    bundleBytesTotal = bytesTotal;
    if (bytesTotal <= INT_MAX) {
        ui->loading_progressBar->setMaximum(int(bytesTotal));
        ui->loading_progressBar->setValue(int(bytesReceived));
    } else {
        ui->loading_progressBar->setMaximum(1000);
        ui->loading_progressBar->setValue(int(bytesReceived * 1000 / bytesTotal));
    }
}

void MainWindow::sviewDownloadedToDiskCallback(int)
{
    const QString part = partPath(bundlePath);
    // Complete means: the last report with a total matched it, and the file is a bundle that
    // holds the search page.
    bool fetched = bundleBytesReceived == bundleBytesTotal && holdsSearchPage(part);
    unregisterBundles();
    if (fetched)
        fetched = replaceFile(part, bundlePath) && !registerFirstBundle({bundlePath}).isEmpty();
    if (!fetched) {
        sviewDownloadErrorMessageCallback(QString());
        return;
    }
    loadSearchPage();
    searchPageReady = true;
    bundleFetchDone = true;
    toolbarSearch->setEnabled(true);
}

void MainWindow::sviewDownloadErrorMessageCallback(const QString&)
{
    // No message: the previous bundle, its backup or the shipped copy takes over.
    QFile::remove(partPath(bundlePath));
    unregisterBundles();
    registerFirstBundle({bundlePath, backupPath(bundlePath), shippedBundlePath});
    loadSearchPage();
    bundleFetchDone = true;
    toolbarSearch->setEnabled(true);
}

void MainWindow::loadSearchPage()
{
    QFile page(SearchPage);
    if (!page.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = page.readAll();
    page.close();
    m_searchPageLoading = true;
    searchView->setContent(content, QString(), QUrl(QStringLiteral("qrc:/sview/")));
    on_actionShow_Search_Page_triggered();
    ui->loading_progressBar->setValue(0);
}

void MainWindow::searchPageLoadFinished()
{
    m_searchPageLoading = false;
    if (!m_searchWaiting)
        return;
    m_searchWaiting = false;
    if (searchRunning)
        runSearch(m_waitingKeywords);
}

void MainWindow::on_actionShow_Search_Page_triggered()
{
    pageWorkAskedFor();
    ui->maindownloads_tableWidget->clearSelection();
    ui->search_commandLinkButton->setChecked(true);
    ui->bottom_stackedWidget->setCurrentWidget(ui->search_stackedPage);
    pageButtonIndex = pageButtons.indexOf(ui->search_commandLinkButton);
}

void MainWindow::on_search_commandLinkButton_clicked()
{
    pageWorkAskedFor();
    if (!bundleFetchDone)
        return;
    ui->maindownloads_tableWidget->clearSelection();
    if (searchPageReady) {
        ui->bottom_stackedWidget->setCurrentWidget(ui->search_stackedPage);
    } else if (++bundleFetchCount > MaxBundleRetries) {
        ui->bottom_stackedWidget->setCurrentWidget(ui->search_stackedPage);
    } else {
        ui->bottom_stackedWidget->setCurrentWidget(ui->loading_stackedPage);
        startBundleFetch();
    }
    pageButtonIndex = pageButtons.indexOf(ui->search_commandLinkButton);
}

void MainWindow::on_favorites_commandLinkButton_clicked()
{
    pageWorkAskedFor();
    if (!bundleFetchDone)
        return;
    if (!favoritesPageLoaded) {
        busyBar.setVisible(true);
        favoritesView->load(QUrl(favoritesUrl));
    }
    ui->maindownloads_tableWidget->clearSelection();
    ui->bottom_stackedWidget->setCurrentWidget(ui->favorites_stackedPage);
}

void MainWindow::showOfflinePage(QWebView* view)
{
    QFile page(OfflinePage);
    if (!page.open(QIODevice::ReadOnly))
        return;
    view->setContent(page.readAll(), QString(), QUrl(QStringLiteral("qrc:/web/views/")));
}

void MainWindow::on_favorites_webView_loadFinished(bool ok)
{
    // The offline page reports its own load too: it never counts as the server's page.
    const bool offlinePageShown = favoritesView->url().scheme() == QLatin1String("qrc");
    if (!offlinePageShown && !ApMainDocumentStatus::loadFailed(favoritesView, ok)) {
        favoritesPageLoaded = true;
    } else if (!offlinePageShown) {
        if (!QFile::exists(OfflinePage))
            return; // a broken build: the view keeps what it had, and the busy bar stays
        showOfflinePage(favoritesView);
        favoritesPageLoaded = false;
    }
    busyBar.setVisible(false);
}

void MainWindow::searchCallback(const QString& keywords)
{
    pageWorkAskedFor();
    toolbarSearch->startSearchAnimation();
    searchRunning = true;
    ui->maindownloads_tableWidget->clearSelection();
    ui->search_commandLinkButton->setChecked(true);
    ui->bottom_stackedWidget->setCurrentWidget(ui->search_stackedPage);
    pageButtonIndex = pageButtons.indexOf(ui->search_commandLinkButton);
    if (m_searchPageLoading) {
        // The page's functions exist once it has loaded: the search goes in then.
        m_searchWaiting = true;
        m_waitingKeywords = keywords;
        return;
    }
    runSearch(keywords);
}

void MainWindow::runSearch(const QString& keywords)
{
    if (ui->actionSearch_BT->isChecked())
        searchTalker->searchBt(keywords);
    else if (ui->actionSearch_Web_Video->isChecked())
        searchTalker->searchWebVid(keywords);
}

void MainWindow::on_actionSearch_BT_triggered()
{
    if (ui->actionSearch_BT->isChecked())
        ui->actionSearch_Web_Video->setChecked(false);
    else
        ui->actionSearch_BT->setChecked(true);
    toolbarSearch->searchNow();
}

void MainWindow::on_actionSearch_Web_Video_triggered()
{
    if (ui->actionSearch_Web_Video->isChecked())
        ui->actionSearch_BT->setChecked(false);
    else
        ui->actionSearch_Web_Video->setChecked(true);
    toolbarSearch->searchNow();
}

void MainWindow::on_actionSViewCopy_triggered()
{
    searchView->triggerPageAction(QWebPage::Copy);
}

void MainWindow::on_actionSViewPaste_triggered()
{
    searchView->triggerPageAction(QWebPage::Paste);
}

void MainWindow::on_actionHome_triggered()
{
    QDesktopServices::openUrl(QUrl(initDoc.serverBaseUrl));
}

void MainWindow::on_actionHome_menu_triggered()
{
    on_actionHome_triggered();
}

void MainWindow::selfipGettingFinishedCallback(QNetworkReply* reply)
{
    if (reply->error() == QNetworkReply::NoError) {
        const QString address = ApInfoSubmit::selfIpFromReply(reply->read(ApInfoSubmit::MaxReplyBytes));
        if (!address.isEmpty()) {
            ApSettings settings;
            settings.setValue(QLatin1String(ApKeys::SelfIP), address);
        }
    }
    reply->deleteLater();
}
