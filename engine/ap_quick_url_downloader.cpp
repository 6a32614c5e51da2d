#include "engine/ap_quick_url_downloader.h"

#include "engine/net/ap_net_timeouts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QUrl>

ApQuickUrlDownloader::ApQuickUrlDownloader(QObject* /*parent*/, int sessionId)
    : QObject(nullptr)
    , sessionId(sessionId)
{
}

ApQuickUrlDownloader::~ApQuickUrlDownloader()
{
    // The manager takes its replies with it; none of them may call back into a
    // half-destroyed fetcher.
    if (reply)
        reply->disconnect(this);
}

bool ApQuickUrlDownloader::startDownload(const QString& url, const QString& savePath, bool createFolder)
{
    idle = false;
    this->savePath = savePath;

    if (createFolder) {
        const QString folder = QFileInfo(savePath).absolutePath();
        if (!QDir(folder).exists())
            QDir().mkpath(folder); // a failure shows in the open below
    }

    if (file) {
        file->close();
        file.reset();
    }

    // Read-write creates a missing file and keeps an existing one untruncated.
    file = std::make_unique<QFile>(savePath);
    if (!file->open(QIODevice::ReadWrite)) {
        file.reset();
        idle = true;
        emit errorMessageSignal(tr("Failed to open file"));
        return false;
    }

    writeFailed = false;
    currentUrl = QUrl::fromEncoded(url.toLocal8Bit());
    issueGet(currentUrl);
    return true;
}

bool ApQuickUrlDownloader::isFetchableScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp");
}

void ApQuickUrlDownloader::issueGet(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(ApNet::inactivityTimeoutMs.load());
    reply = networkManager.get(request);
    connectReply();
}

void ApQuickUrlDownloader::connectReply()
{
    connect(reply, &QNetworkReply::downloadProgress, this, &ApQuickUrlDownloader::downloadProgressCallback);
    connect(reply, &QNetworkReply::sslErrors, this, &ApQuickUrlDownloader::sslErrorsCallback);
    connect(reply, &QNetworkReply::readyRead, this, &ApQuickUrlDownloader::readyReadCallback);
    connect(reply, &QNetworkReply::finished, this, &ApQuickUrlDownloader::downloadFinishedCallback);
}

void ApQuickUrlDownloader::downloadProgressCallback(qint64 bytesRead, qint64 totalBytes)
{
    emit fileDownloadedProgress(sessionId, bytesRead, totalBytes);
}

void ApQuickUrlDownloader::readyReadCallback()
{
    if (!reply)
        return;
    const QByteArray data = reply->readAll();
    if (!file || writeFailed)
        return;
    if (file->write(data) != data.size()) {
        // A full disk: the fetch fails instead of reporting a file that is not all there.
        writeFailed = true;
        reply->abort();
    }
}

void ApQuickUrlDownloader::sslErrorsCallback(const QList<QSslError>& /*errors*/)
{
    // Certificates are checked: a rejected one ends the fetch with "Request failed".
}

void ApQuickUrlDownloader::downloadFinishedCallback()
{
    QNetworkReply* finished = qobject_cast<QNetworkReply*>(sender());
    if (!finished || finished != reply)
        return;

    const QUrl location = finished->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    // Resolved against the URL that answered; only a network scheme is followed, never file:.
    const QUrl target = location.isEmpty() ? QUrl() : currentUrl.resolved(location);
    const bool followable = !target.isEmpty() && isFetchableScheme(target) && !target.host().isEmpty();
    ++redirectCount;

    if (redirectCount <= MaxRedirects && followable && !writeFailed) {
        // Only the final reply's body belongs in the file.
        if (file) {
            file->resize(0);
            file->seek(0);
        }
        finished->disconnect(this);
        finished->deleteLater();
        currentUrl = target;
        issueGet(target);
        return;
    }

    idle = true;
    redirectCount = 0;
    bool written = !writeFailed;
    if (file) {
        written = written && file->flush();
        file->close();
        written = written && file->error() == QFileDevice::NoError;
        file.reset();
    }
    reply = nullptr;
    finished->disconnect(this);

    // A reply that still redirects after the limit (or elsewhere) is not the file either.
    if (finished->error() != QNetworkReply::NoError || !location.isEmpty() || !written)
        emit errorMessageSignal(tr("Request failed"));
    else
        emit fileDownloadedToDisk(sessionId);

    finished->deleteLater();
}

void ApQuickUrlDownloader::abortDownload()
{
    if (idle)
        return;
    // An aborted reply finishes at once, so the finished handler ends the fetch
    // and reports "Request failed".
    if (reply) {
        reply->abort();
        if (reply) {
            // A reply that had already failed delivers its finish later: end the fetch now.
            QNetworkReply* stale = reply;
            reply = nullptr;
            redirectCount = 0;
            stale->disconnect(this);
            stale->deleteLater();
            if (file) {
                file->close();
                file.reset();
            }
            idle = true;
            emit errorMessageSignal(tr("Request failed"));
        }
    }
    if (file) {
        file->close();
        file.reset();
    }
    idle = true;
}
