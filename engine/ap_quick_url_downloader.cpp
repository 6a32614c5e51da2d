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
    // Unbuffered, so a full disk shows in the write that hits it, with its reason.
    if (!file->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        lastFailure = ApFailureReason::fileError(savePath, file->errorString());
        file.reset();
        idle = true;
        emit errorMessageSignal(tr("Failed to open file"));
        return false;
    }

    writeFailed = false;
    certificateProblems.clear();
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
    announcedLength = UseNetworkTotal;
    // FTP replies carry no status: their body is the file. An HTTP reply's header decides.
    bodyIsFile = !url.scheme().startsWith(QLatin1String("http"), Qt::CaseInsensitive);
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
    emit fileDownloadedProgress(sessionId, bytesRead, announcedLength == UseNetworkTotal ? totalBytes : announcedLength);
}

ApHttpHeader ApQuickUrlDownloader::headerOf(QNetworkReply* reply)
{
    ApHttpHeader header;
    QList<ApHttpHeader::Field> fields;
    for (const QNetworkReply::RawHeaderPair& pair : reply->rawHeaderPairs())
        fields.append(ApHttpHeader::Field(QString::fromLatin1(pair.first), QString::fromLatin1(pair.second)));
    header.setValues(fields);
    return header;
}

QString ApQuickUrlDownloader::replyProblem(int code, const ApHttpHeader& header) const
{
    // Only the whole file is the file: a part of it, an empty "No Content" or an "Accepted"
    // page is not.
    if (code == 206) {
        qint64 first = 0;
        qint64 last = 0;
        qint64 complete = 0;
        if (!header.contentRange(&first, &last, &complete) || first != 0 || last + 1 != complete)
            return ApFailureReason::unaskedPart();
    } else if (code > 200 && code < 300) {
        return ApFailureReason::httpStatus(code, reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    } else if (code != 200) {
        return QString(); // an error status: its page is not written, and the end reports it
    }
    qint64 length = 0;
    switch (header.contentLengthKind(&length)) {
    case ApHttpHeader::LengthConflict:
        // Two different lengths: no way to tell which bytes are the file.
        return ApFailureReason::conflictingLength();
    case ApHttpHeader::LengthValid:
        if (!fileCanHold(length))
            return ApFailureReason::fileError(savePath, file->errorString());
        break;
    default:
        break;
    }
    return QString();
}

bool ApQuickUrlDownloader::fileCanHold(qint64 length) const
{
    // As a split download's pre-sizing would: a file system that cannot hold the announced
    // length (EFBIG) says so before the first byte. The file keeps its own length.
    if (!file)
        return true;
    const qint64 size = file->size();
    if (length <= size)
        return true;
    if (!file->resize(length))
        return false;
    return file->resize(size);
}

void ApQuickUrlDownloader::metaDataCallback()
{
    const QVariant status = reply ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute) : QVariant();
    // FTP replies carry no status; a redirect is judged once it has ended.
    if (!status.isValid() || writeFailed || reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid())
        return;
    const ApHttpHeader header = headerOf(reply);
    // The length the header announces (none beside a transfer coding); FTP replies leave
    // the total to the network layer.
    qint64 length = 0;
    announcedLength = header.contentLengthKind(&length) == ApHttpHeader::LengthValid ? length : -1;
    const QString problem = replyProblem(status.toInt(), header);
    bodyIsFile = problem.isEmpty() && (status.toInt() == 200 || status.toInt() == 206);
    if (!problem.isEmpty()) {
        lastFailure = problem;
        writeFailed = true;
        reply->abort();
    }
}

void ApQuickUrlDownloader::readyReadCallback()
{
    if (!reply)
        return;
    const QByteArray data = reply->readAll();
    if (!file || writeFailed || !bodyIsFile)
        return;
    // A write that falls short is tried again for the rest: the system tells why only when a
    // write takes no byte at all.
    qint64 n = 0;
    for (qint64 step = 0; n < data.size(); n += step) {
        step = file->write(data.constData() + n, data.size() - n);
        if (step <= 0)
            break;
    }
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

void ApQuickUrlDownloader::sslErrorsCallback(const QList<QSslError>& errors)
{
    // Certificates are checked: a rejected one ends the fetch with "Request failed", and the
    // reason names what was wrong with it.
    certificateProblems = errors;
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
    // A reply that ended before the announced length, however its reader saw the end: the
    // file holds only what arrived, and that is not the file.
    if (stored && bodyIsFile && announcedLength >= 0 && written != announcedLength
        && finished->error() == QNetworkReply::NoError) {
        stored = false;
        if (lastFailure.isEmpty())
            lastFailure = ApFailureReason::closedEarly();
    }
    reply = nullptr;
    finished->disconnect(this);

    const QVariant status = finished->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool statusFailed = status.isValid() && status.toInt() != 200 && status.toInt() != 206;
    if (lastFailure.isEmpty()) {
        // A reply that still redirects after the limit, or elsewhere, is not the file either;
        // it says so in the words a connection uses.
        if (!location.isEmpty())
            lastFailure = followable ? ApFailureReason::tooManyRedirects() : ApFailureReason::unsupportedRedirect();
        else if (statusFailed)
            lastFailure = ApFailureReason::httpStatus(
                status.toInt(), finished->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
        else if (finished->error() != QNetworkReply::NoError)
            lastFailure = ApFailureReason::httpTransport(
                int(finished->error()),
                ApFailureReason::withCertificateProblems(finished->errorString(), certificateProblems));
    }
    const bool failed = finished->error() != QNetworkReply::NoError || !location.isEmpty() || !stored || statusFailed;
    releaseFile(failed);
    if (failed) {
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
