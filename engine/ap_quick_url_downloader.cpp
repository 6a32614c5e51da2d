#include "engine/ap_quick_url_downloader.h"

#include "core/ap_vorla_docs.h"
#include "engine/net/ap_failure_reason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ApQuickUrlDownloader::ApQuickUrlDownloader(QObject* /*parent*/, int sessionId)
    : QObject(nullptr)
    , sessionId(sessionId)
{
}

ApQuickUrlDownloader::~ApQuickUrlDownloader()
{
    // Neither client may call back into a half-destroyed fetcher.
    if (ftp)
        ftp->disconnect(this);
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
    lastFailure = ApFailure();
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
    announcedLength = -1;
    bodyIsFile = false;
    redirectTarget = QUrl();
    if (url.scheme().compare(QLatin1String("ftp"), Qt::CaseInsensitive) == 0) {
        issueFtp(url);
        return;
    }
    if (userAgent.isEmpty()) {
        ApUtilities::VorlaDocs::ApInitDoc doc;
        ApUtilities::VorlaDocs::loadInitDoc(doc);
        userAgent = doc.displayName + QLatin1Char('/') + doc.versionText;
    }

    releaseHttp();
    http = std::make_unique<ApHttpClient>();
    connect(http.get(), &ApHttpClient::responseHeaderReceived, this, &ApQuickUrlDownloader::httpHeader);
    connect(http.get(), &ApHttpClient::readyRead, this, &ApQuickUrlDownloader::httpData);
    connect(http.get(), &ApHttpClient::done, this, &ApQuickUrlDownloader::httpDone);
    ApHttpHeader fields;
    fields.setValue(QStringLiteral("Accept"), QStringLiteral("*/*"));
    fields.setValue(QStringLiteral("User-Agent"), userAgent);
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

ApFailure ApQuickUrlDownloader::replyProblem(int code, const ApHttpResponseHeader& header) const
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
        return ApFailureReason::httpStatus(code, ApFailureReason::ServerWords(header.reasonPhrase()));
    }
    qint64 length = 0;
    if (header.contentLengthKind(&length) == ApHttpHeader::LengthValid && !fileCanHold(length))
        return ApFailureReason::fileError(savePath, file->errorString());
    return ApFailure();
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
    const ApFailure problem = replyProblem(code, header);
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

void ApQuickUrlDownloader::endFetch(ApFailure failure)
{
    if (idle)
        return;
    if (failure.isEmpty() && file && !file->flush())
        failure = ApFailureReason::fileError(savePath, file->errorString());
    idle = true;
    redirectCount = 0;
    redirectTarget = QUrl();
    const bool failed = !failure.isEmpty();
    releaseHttp();
    releaseFtp(!failed);
    if (lastFailure.isEmpty())
        lastFailure = failure;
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

void ApQuickUrlDownloader::issueFtp(const QUrl& url)
{
    releaseFtp(false);
    ftp = std::make_unique<ApFtpClient>();
    connect(ftp.get(), &ApFtpClient::rawCommandReply, this, &ApQuickUrlDownloader::ftpReply);
    connect(ftp.get(), &ApFtpClient::readyRead, this, &ApQuickUrlDownloader::ftpData);
    connect(ftp.get(), &ApFtpClient::commandFinished, this, &ApQuickUrlDownloader::ftpCommandFinished);
    connect(ftp.get(), &ApFtpClient::done, this, &ApQuickUrlDownloader::ftpDone);
    // FTP data carries no status: all of it is the file. No proxy, as for an FTP task.
    ftpGet = ftp->queueRetrieval(url);
}

void ApQuickUrlDownloader::releaseFtp(bool letItClose)
{
    if (!ftp)
        return;
    ftp->disconnect(this);
    // A client that has fetched its file sends its QUIT and is dropped with the next fetch.
    if (letItClose)
        return;
    ftp->abort();
    // It may be telling us something right now: it goes once it has returned.
    ftp.release()->deleteLater();
}

void ApQuickUrlDownloader::ftpReply(int code, const QString& detail)
{
    // The replies to "TYPE I" and "SIZE", judged as an FTP task's connection judges them.
    if (code >= 400) {
        endFetch(ApFailureReason::httpStatus(code, ApFailureReason::ServerWords(detail)));
        return;
    }
    if (code != 213)
        return;
    const qint64 size = ApFtpClient::announcedSize(detail);
    // "213 0" tells no size: the file is what arrives.
    announcedLength = size > 0 ? size : -1;
    if (announcedLength > 0 && !fileCanHold(announcedLength))
        endFetch(ApFailureReason::fileError(savePath, file->errorString()));
}

void ApQuickUrlDownloader::ftpData()
{
    bool wrote = false;
    // Piece by piece through the client's one buffer; a fetch that has ended lets go of it.
    while (ftp && !writeFailed) {
        const QByteArray data = ftp->readPiece();
        if (data.isEmpty())
            break;
        // The server's size is the file's: bytes past it are the server's fault, and no download.
        if (announcedLength >= 0 && written + data.size() > announcedLength) {
            endFetch(ApFailureReason::longerThanAnnounced(announcedLength));
            return;
        }
        if (!writeBody(data))
            return;
        wrote = true;
    }
    if (wrote)
        emit fileDownloadedProgress(sessionId, written, announcedLength);
}

void ApQuickUrlDownloader::ftpCommandFinished(int id, bool error)
{
    if (id != ftpGet || error)
        return;
    // The data has ended and the server has said the transfer is complete.
    if (announcedLength >= 0 && written < announcedLength)
        endFetch(ApFailureReason::shorterThanAnnounced(written, announcedLength));
    else
        endFetch(QString());
}

void ApQuickUrlDownloader::ftpDone(bool error)
{
    if (error && ftp)
        endFetch(ftp->failureReason());
}

void ApQuickUrlDownloader::abortDownload()
{
    if (idle)
        return;
    // The fetch ends here, with its one report.
    endFetch(tr("Request aborted"));
}
