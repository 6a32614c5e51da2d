#include "engine/ap_quick_url_downloader.h"

#include "core/ap_vorla_docs.h"
#include "engine/net/ap_failure_reason.h"
#include "engine/net/ap_net_timeouts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

ApQuickUrlDownloader::ApQuickUrlDownloader(QObject* /*parent*/, int sessionId)
    : QObject(nullptr)
    , sessionId(sessionId)
{
}

ApQuickUrlDownloader::~ApQuickUrlDownloader()
{
    // Neither reply may call back into a half-destroyed fetcher.
    if (reply)
        reply->disconnect(this);
    if (http)
        http->disconnect(this);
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
    followed = 0;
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
    currentUrl = ApHttpClient::urlFromText(url);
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
    bodyIsFile = false;
    redirectTarget = QUrl();
    if (userAgent.isEmpty()) {
        ApUtilities::VorlaDocs::ApInitDoc doc;
        ApUtilities::VorlaDocs::loadInitDoc(doc);
        userAgent = doc.displayName + QLatin1Char('/') + doc.versionText;
    }

    if (!url.scheme().startsWith(QLatin1String("http"), Qt::CaseInsensitive)) {
        // FTP replies carry no status: their body is the file.
        bodyIsFile = true;
        if (!ftpManager)
            ftpManager = std::make_unique<QNetworkAccessManager>();
        QNetworkRequest request(url);
        request.setTransferTimeout(ApNet::inactivityTimeoutMs.load());
        reply = ftpManager->get(request);
        // The reader's buffer is bounded here too: the connection waits while it is full.
        reply->setReadBufferSize(ApHttpClient::ReadBufferSize);
        connect(reply, &QNetworkReply::downloadProgress, this, &ApQuickUrlDownloader::downloadProgressCallback);
        connect(reply, &QNetworkReply::readyRead, this, &ApQuickUrlDownloader::readyReadCallback);
        connect(reply, &QNetworkReply::finished, this, &ApQuickUrlDownloader::downloadFinishedCallback);
        return;
    }

    releaseHttp();
    http = std::make_unique<ApHttpClient>();
    connect(http.get(), &ApHttpClient::responseHeaderReceived, this, &ApQuickUrlDownloader::httpHeader);
    connect(http.get(), &ApHttpClient::readyRead, this, &ApQuickUrlDownloader::httpData);
    connect(http.get(), &ApHttpClient::done, this, &ApQuickUrlDownloader::httpDone);
    ApHttpHeader fields;
    fields.setValue(QStringLiteral("Accept"), QStringLiteral("*/*"));
    fields.setValue(QStringLiteral("User-Agent"), userAgent);
    fields.setValue(QStringLiteral("Connection"), QStringLiteral("close"));
    // The URL's own login goes to its own host only; the proxy is the owner's setting.
    http->get(url, fields, proxy);
}

void ApQuickUrlDownloader::releaseHttp()
{
    if (!http)
        return;
    peakHeld = qMax(peakHeld, http->peakBuffered());
    http->disconnect(this);
    http->abort();
    // It may be telling us something right now: it goes once it has returned.
    http.release()->deleteLater();
}

QString ApQuickUrlDownloader::replyProblem(int code, const ApHttpResponseHeader& header) const
{
    // Only the whole file is the file: a part of it, an empty "No Content" or an "Accepted"
    // page is not.
    if (code == 206) {
        qint64 first = 0;
        qint64 last = 0;
        qint64 complete = 0;
        if (!header.contentRange(&first, &last, &complete) || first != 0 || last + 1 != complete)
            return ApFailureReason::unaskedPart();
    } else if (code != 200) {
        // An error status or another success: its page is not the file.
        return ApFailureReason::httpStatus(code, header.reasonPhrase());
    }
    qint64 length = 0;
    if (header.contentLengthKind(&length) == ApHttpHeader::LengthValid && !fileCanHold(length))
        return ApFailureReason::fileError(savePath, file->errorString());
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

void ApQuickUrlDownloader::httpHeader(const ApHttpResponseHeader& header)
{
    const int code = header.statusCode();
    const QString location = header.value(QStringLiteral("Location"));
    if (ApHttpResponseHeader::isRedirect(code) && !location.isEmpty()) {
        // Resolved against the URL that answered; only a network scheme is followed, never file:.
        const QUrl target = currentUrl.resolved(ApHttpClient::urlFromField(location));
        const bool followable = target.isValid() && isFetchableScheme(target) && !target.host().isEmpty();
        ++redirectCount;
        if (redirectCount <= maxRedirects && followable) {
            redirectTarget = target; // asked for once this reply has ended
            return;
        }
        // A reply that still redirects after the limit, or elsewhere, is not the file either;
        // it says so in the words a connection uses.
        endFetch(followable ? ApFailureReason::tooManyRedirects() : ApFailureReason::unsupportedRedirect());
        return;
    }
    qint64 length = 0;
    announcedLength = header.contentLengthKind(&length) == ApHttpHeader::LengthValid ? length : -1;
    const QString problem = replyProblem(code, header);
    if (!problem.isEmpty()) {
        endFetch(problem);
        return;
    }
    bodyIsFile = true;
}

void ApQuickUrlDownloader::httpData()
{
    if (!http)
        return;
    const QByteArray data = http->readAll();
    if (!bodyIsFile || writeFailed)
        return;
    if (!writeBody(data))
        return;
    emit fileDownloadedProgress(sessionId, written, announcedLength);
}

void ApQuickUrlDownloader::httpDone(bool error)
{
    if (!http)
        return;
    if (!error && !redirectTarget.isEmpty()) {
        // Only the final reply's body belongs in the file.
        if (file && written > 0) {
            file->resize(0);
            file->seek(0);
        }
        written = 0;
        ++followed;
        currentUrl = redirectTarget;
        issueGet(currentUrl);
        return;
    }
    if (error) {
        endFetch(http->failureReason());
        return;
    }
    if (!bodyIsFile) {
        endFetch(ApFailureReason::invalidReply());
        return;
    }
    // A reply that ended before the announced length: the file holds only what arrived,
    // and that is not the file.
    endFetch(announcedLength >= 0 && written != announcedLength ? ApFailureReason::closedEarly() : QString());
}

bool ApQuickUrlDownloader::writeBody(const QByteArray& data)
{
    if (!file)
        return false;
    // A write that falls short is tried again for the rest: the system tells why only when a
    // write takes no byte at all.
    qint64 n = 0;
    for (qint64 step = 0; n < data.size(); n += step) {
        step = file->write(data.constData() + n, data.size() - n);
        if (step <= 0)
            break;
    }
    written += n;
    if (n == data.size())
        return true;
    // A full disk: the fetch fails instead of reporting a file that is not all there.
    writeFailed = true;
    endFetch(ApFailureReason::fileError(savePath, file->errorString()));
    return false;
}

void ApQuickUrlDownloader::endFetch(QString failure)
{
    if (idle)
        return;
    if (failure.isEmpty() && file && !file->flush())
        failure = ApFailureReason::fileError(savePath, file->errorString());
    idle = true;
    redirectCount = 0;
    redirectTarget = QUrl();
    releaseHttp();
    if (reply) {
        QNetworkReply* ending = reply;
        reply = nullptr;
        ending->disconnect(this);
        ending->abort();
        ending->deleteLater();
    }
    if (lastFailure.isEmpty())
        lastFailure = failure;
    const bool failed = !failure.isEmpty();
    releaseFile(failed);
    if (failed)
        emit errorMessageSignal(tr("Request failed"));
    else
        emit fileDownloadedToDisk(sessionId);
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

void ApQuickUrlDownloader::downloadProgressCallback(qint64 bytesRead, qint64 totalBytes)
{
    if (totalBytes >= 0)
        announcedLength = totalBytes;
    emit fileDownloadedProgress(sessionId, bytesRead, totalBytes);
}

QString ApQuickUrlDownloader::ftpFailure(int error, const QString& detail)
{
    switch (QNetworkReply::NetworkError(error)) {
    case QNetworkReply::ConnectionRefusedError:
        return ApFailureReason::connectionRefused();
    case QNetworkReply::HostNotFoundError:
        return ApFailureReason::hostNotFound();
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return ApFailureReason::timedOut();
    case QNetworkReply::RemoteHostClosedError:
        return ApFailureReason::serverClosed();
    default:
        return ApFailureReason::ftpTransport(detail);
    }
}

void ApQuickUrlDownloader::readyReadCallback()
{
    if (!reply)
        return;
    const QByteArray data = reply->readAll();
    if (!writeFailed)
        writeBody(data);
}

void ApQuickUrlDownloader::downloadFinishedCallback()
{
    QNetworkReply* finished = qobject_cast<QNetworkReply*>(sender());
    if (!finished || finished != reply)
        return;
    reply = nullptr;
    finished->disconnect(this);
    finished->deleteLater();
    if (finished->error() != QNetworkReply::NoError) {
        endFetch(ftpFailure(finished->error(), finished->errorString()));
        return;
    }
    // The server's size is the file's: a file that ends before it, or runs past it, is the
    // server's fault, and is no download.
    if (announcedLength >= 0 && written < announcedLength)
        endFetch(ApFailureReason::shorterThanAnnounced(written, announcedLength));
    else if (announcedLength >= 0 && written > announcedLength)
        endFetch(ApFailureReason::longerThanAnnounced(announcedLength));
    else
        endFetch(QString());
}

void ApQuickUrlDownloader::abortDownload()
{
    if (idle)
        return;
    // The fetch ends here, with its one report.
    endFetch(tr("Request aborted"));
}
