// The search-view bundle fetch and the self-IP request, as the window starts them. What
// happens with their results belongs to the built-in pages and the self-IP lookup.
#include "mainwindow/main_window.h"

#include "core/ap_settings.h"

#include <QDir>
#include <QFile>
#include <QNetworkReply>

namespace {
// The pass phrase is a setting; its default is what the vendor's script expects.
const char* const SelfIpCheckPhraseKey = "SelfIPCheckPhrase";
const char* const DefaultSelfIpCheckPhrase = "vorlaprobe";
} // namespace

void MainWindow::setupBundleFetch()
{
    loading_progressBar->setStyle(m_windowStyle);
    bottom_stackedWidget->setCurrentWidget(loading_stackedPage);

    connect(&bundleFetcher, &ApQuickUrlDownloader::fileDownloadedToDisk, this,
            &MainWindow::sviewDownloadedToDiskCallback);
    connect(&bundleFetcher, &ApQuickUrlDownloader::fileDownloadedProgress, this,
            &MainWindow::sviewDownloadedProgressCallback);
    connect(&bundleFetcher, &ApQuickUrlDownloader::errorMessageSignal, this,
            &MainWindow::sviewDownloadErrorMessageCallback);
    searchPageReady = false;

    const QString views = initDoc.serverBaseUrl + QStringLiteral("/vrl/z_vrl_z/vorla/views_pro_")
                          + QString::number(initDoc.versionNumber);
    bundleUrl = views + QStringLiteral("/mac/sview.vrlr");
    bundlePath = initDoc.dataFolder + QStringLiteral("/views/sview.vrlr");
    shippedBundlePath = initDoc.applicationFolder + QStringLiteral("/sview.vrlr");

    if (QFile::exists(bundlePath)) {
        const QString backup = initDoc.dataFolder + QStringLiteral("/views/sview.vrlr.bk");
        QFile::remove(backup);
        QFile::copy(bundlePath, backup);
    }
    // The bundle in use is replaced only once a new one has arrived whole, so the fetch
    // writes beside it.
    bundleFetcher.startDownload(bundleUrl, bundlePath + QStringLiteral(".part"), true);

    favoritesUrl = views + QStringLiteral("/mac/favorites.html");
    favoritesPageLoaded = false;
    commentUrl = views + QStringLiteral("/mac/comment.html");
    btCommentLoaded = false;
    httpFtpCommentLoaded = false;
}

void MainWindow::postSelfIpRequest()
{
    connect(&selfIpSubmit.manager, &QNetworkAccessManager::finished, this, &MainWindow::selfipGettingFinishedCallback);
    ApSettings settings;
    const QString phrase =
        settings.value(QLatin1String(SelfIpCheckPhraseKey), QLatin1String(DefaultSelfIpCheckPhrase)).toString();
    selfIpSubmit.submit(initDoc.serverBaseUrl + QStringLiteral("/vrl/z_vrl_z/separate_scripts/vrlselfip.php"),
                        QStringLiteral("checkphrase=") + phrase);
}

void MainWindow::sviewDownloadedToDiskCallback(int)
{
    // Filled with the built-in pages: checks and registers the fetched bundle.
}

void MainWindow::sviewDownloadedProgressCallback(int, qint64 bytesReceived, qint64 bytesTotal)
{
    bundleBytesReceived = bytesReceived;
    bundleBytesTotal = bytesTotal;
}

void MainWindow::sviewDownloadErrorMessageCallback(const QString&)
{
    // Filled with the built-in pages: falls back to the previous or the shipped bundle.
}

void MainWindow::on_favorites_webView_loadFinished(bool)
{
    // Filled with the built-in pages: the offline page replaces a failed favourites page.
}

void MainWindow::searchCallback(const QString&)
{
    // Filled with the built-in pages: runs the search in the search page.
}

void MainWindow::selfipGettingFinishedCallback(QNetworkReply* reply)
{
    // Filled with the self-IP lookup: reads the address from the reply.
    reply->deleteLater();
}
