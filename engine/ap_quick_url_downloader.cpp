#include "engine/ap_quick_url_downloader.h"

#include "core/ap_vorla_docs.h"
#include "engine/net/ap_failure_reason.h"
#include "engine/net/ap_http_client.h"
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
    createdFile = !QFile::exists(savePath);
    written = 0;
    lastFailure.clear();
    file = std::make_unique<QFile>(savePath);
    if (!file->open(QIODevice::ReadWrite)) {
        lastFailure = ApFailureReason::fileError(savePath, file->errorString());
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
    // The file is the server's bytes: nothing is asked for compressed, so nothing is decoded.
    request.setRawHeader("Accept-Encoding", "identity");
    if (userAgent.isEmpty()) {
        ApUtilities::VorlaDocs::ApInitDoc doc;
        ApUtilities::VorlaDocs::loadInitDoc(doc);
        userAgent = doc.displayName + QLatin1Char('/') + doc.versionText;
    }
    request.setRawHeader("User-Agent", userAgent.toLatin1());
    request.setTransferTimeout(ApNet::inactivityTimeoutMs.load());
    reply = networkManager.get(request);
    connectReply();
}

void ApQuickUrlDownloader::connectReply()
{
    connect(reply, &QNetworkReply::metaDataChanged, this, &ApQuickUrlDownloader::metaDataCallback);
    connect(reply, &QNetworkReply::downloadProgress, this, &ApQuickUrlDownloader::downloadProgressCallback);
    connect(reply, &QNetworkReply::sslErrors, this, &ApQuickUrlDownloader::sslErrorsCallback);
    connect(reply, &QNetworkReply::readyRead, this, &ApQuickUrlDownloader::readyReadCallback);
    connect(reply, &QNetworkReply::finished, this, &ApQuickUrlDownloader::downloadFinishedCallback);
}

void ApQuickUrlDownloader::downloadProgressCallback(qint64 bytesRead, qint64 totalBytes)
{
    emit fileDownloadedProgress(sessionId, bytesRead, totalBytes);
}

bool ApQuickUrlDownloader::replyIsSuccess() const
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // FTP replies carry no status.
    if (!status.isValid())
        return true;
    const int code = status.toInt();
    return code >= 200 && code < 300;
}

void ApQuickUrlDownloader::metaDataCallback()
{
    if (!reply || !reply->hasRawHeader("Content-Length"))
        return;
    ApHttpHeader header;
    header.setValue(QStringLiteral("Content-Length"), QString::fromLatin1(reply->rawHeader("Content-Length")));
    if (header.contentLengthKind() == ApHttpHeader::LengthConflict) {
        // Two different lengths: no way to tell which bytes are the file.
        lastFailure = ApFailureReason::conflictingLength();
        writeFailed = true;
        reply->abort();
    }
}

void ApQuickUrlDownloader::readyReadCallback()
{
    if (!reply)
        return;
    const QByteArray data = reply->readAll();
    if (!file || writeFailed || !replyIsSuccess())
        return;
    const qint64 n = file->write(data);
    if (n > 0)
        written += n;
    if (n != data.size()) {
        // A full disk: the fetch fails instead of reporting a file that is not all there.
        if (lastFailure.isEmpty())
            lastFailure = ApFailureReason::fileError(savePath, file->errorString());
        writeFailed = true;
        reply->abort();
    }
}

void ApQuickUrlDownloader::releaseFile(bool failed)
{
    if (!file)
        return;
    file->close();
    file.reset();
    if (failed && createdFile && written == 0)
        QFile::remove(savePath);
    createdFile = false;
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
        if (file && written > 0) {
            file->resize(0);
            file->seek(0);
        }
        written = 0;
        finished->disconnect(this);
        finished->deleteLater();
        currentUrl = target;
        issueGet(target);
        return;
    }

    idle = true;
    redirectCount = 0;
    bool stored = !writeFailed;
    if (file) {
        stored = stored && file->flush();
        stored = stored && file->error() == QFileDevice::NoError;
        if (!stored && lastFailure.isEmpty())
            lastFailure = ApFailureReason::fileError(savePath, file->errorString());
    }
    reply = nullptr;
    finished->disconnect(this);

    const QVariant status = finished->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool statusFailed = status.isValid() && (status.toInt() < 200 || status.toInt() >= 300);
    if (lastFailure.isEmpty()) {
        if (statusFailed)
            lastFailure = ApFailureReason::httpStatus(
                status.toInt(), finished->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
        else if (finished->error() != QNetworkReply::NoError)
            lastFailure = ApFailureReason::httpTransport(int(finished->error()), finished->errorString());
    }
    // A reply that still redirects after the limit (or elsewhere) is not the file either.
    const bool failed = finished->error() != QNetworkReply::NoError || !location.isEmpty() || !stored || statusFailed;
    releaseFile(failed);
    if (failed) {
        if (lastFailure.isEmpty())
            lastFailure = ApFailureReason::unsupportedRedirect();
        emit errorMessageSignal(tr("Request failed"));
    } else {
        emit fileDownloadedToDisk(sessionId);
    }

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
            releaseFile(true);
            idle = true;
            emit errorMessageSignal(tr("Request failed"));
        }
    }
    releaseFile(true);
    idle = true;
}
