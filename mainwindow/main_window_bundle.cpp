// The search-view bundle fetch and the self-IP request, as the window starts them. What
// happens with their results is in main_window_web_pages.cpp.
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "mainwindow/ap_page_gate.h"
#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"

#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QUrl>
#include <QWebView>

namespace {
// The pass phrase is a setting; its default is what the vendor's script expects.
const char* const DefaultSelfIpCheckPhrase = "vorlaprobe";
} // namespace

void MainWindow::setupBundleFetch()
{
    ui->loading_progressBar->setStyle(m_windowStyle);
    ui->bottom_stackedWidget->setCurrentWidget(ui->loading_stackedPage);

    // The outcome shows the search page, whose web engine sets itself up on the GUI thread at
    // its first page: it waits for the window's first frame and the engine's warm-up.
    connect(&bundleFetcher, &ApQuickUrlDownloader::fileDownloadedToDisk, this,
            [this](int sessionId) { whenPagesMayLoad([this, sessionId] { sviewDownloadedToDiskCallback(sessionId); }); });
    connect(&bundleFetcher, &ApQuickUrlDownloader::fileDownloadedProgress, this,
            &MainWindow::sviewDownloadedProgressCallback);
    connect(&bundleFetcher, &ApQuickUrlDownloader::errorMessageSignal, this, [this](const QString& message) {
        whenPagesMayLoad([this, message] { sviewDownloadErrorMessageCallback(message); });
    });
    connect(searchView, &QWebView::loadFinished, this, &MainWindow::searchPageLoadFinished);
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
    startBundleFetch();

    favoritesUrl = views + QStringLiteral("/mac/favorites.html");
    favoritesPageLoaded = false;
    commentUrl = views + QStringLiteral("/mac/comment.html");
}

void MainWindow::postSelfIpRequest()
{
    connect(&selfIpSubmit.manager, &QNetworkAccessManager::finished, this, &MainWindow::selfipGettingFinishedCallback);
    ApSettings settings;
    const QString phrase =
        settings.value(QLatin1String(ApKeys::SelfIPCheckPhrase), QLatin1String(DefaultSelfIpCheckPhrase)).toString();
    selfIpSubmit.submit(initDoc.serverBaseUrl + QStringLiteral("/vrl/z_vrl_z/separate_scripts/vrlselfip.php"),
                        QStringLiteral("checkphrase=") + QString::fromLatin1(QUrl::toPercentEncoding(phrase)));
}
