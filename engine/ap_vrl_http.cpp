#include "engine/ap_vrl_http.h"

#include "engine/ap_task_file.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/net/ap_failure_reason.h"

#include <QFile>
#include <QUrl>

using namespace ApGlobals::Vrl;

namespace {
bool isHttpScheme(const QUrl& u)
{
    const QString scheme = u.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// A strong ETag, else Last-Modified: what If-Range may name (never a weak tag).
QString validatorOf(const ApHttpResponseHeader& header)
{
    const QString etag = header.value(QStringLiteral("ETag")).trimmed();
    if (!etag.isEmpty() && !etag.startsWith(QLatin1String("W/")))
        return etag;
    return header.value(QStringLiteral("Last-Modified")).trimmed();
}

// A 206 that names another version than the first reply's belongs to another file, whether
// or not the server honoured If-Range. ETags, weak ones too, compare byte for byte as the
// first reply sent them; a reply that names no version cannot be compared.
bool versionChanged(const QString& firstEtag, const QString& validator, const ApHttpResponseHeader& header)
{
    const QString etag = header.value(QStringLiteral("ETag")).trimmed();
    if (!firstEtag.isEmpty() && !etag.isEmpty())
        return etag != firstEtag;
    if (!validator.isEmpty() && !validator.startsWith(QLatin1Char('"'))) {
        const QString modified = header.value(QStringLiteral("Last-Modified")).trimmed();
        return !modified.isEmpty() && modified != validator;
    }
    return false;
}
} // namespace

ApVrlHttp::ApVrlHttp() : quickFetcher(nullptr, 0)
{
    connect(&http, &ApHttpClient::done, this, &ApVrlHttp::doneCallback);
    connect(&http, &ApHttpClient::responseHeaderReceived, this, &ApVrlHttp::responseHeaderCallback);
    connect(&http, &ApHttpClient::readyRead, this, &ApVrlHttp::readyReadCallback);
    connect(&quickFetcher, &ApQuickUrlDownloader::fileDownloadedToDisk, this,
            &ApVrlHttp::qudFileDownloadedToDiskCallback);
    connect(&quickFetcher, &ApQuickUrlDownloader::fileDownloadedProgress, this,
            &ApVrlHttp::qudFileDownloadedProgressCallback);
    connect(&quickFetcher, &ApQuickUrlDownloader::errorMessageSignal, this,
            &ApVrlHttp::qudErrorMessageSignalCallback);
}

ApVrlHttp::~ApVrlHttp() = default;

void ApVrlHttp::startDownload()
{
    prepareSliceMap();
    if (!followingRedirect)
        redirectsInRow = 0;
    followingRedirect = false;

    if (task->failureCount == -1) {
        // The supervisor's retry: fetch the whole file again in one request.
        task->failureCount = 0;
        // Only what this task made or wrote is its own to remove; a user's file stays.
        ApFailure refusal;
        if (!ApTaskFile::startAfresh(*task, &refusal)) {
            markTaskDownloading();
            countFailure(refusal);
            return;
        }
        quickFetcher.setUserAgent(task->params->userAgent);
        quickFetcher.setProxy(task->params->proxy.snapshot());
        // The restart follows a redirect chain as far as the connections do.
        quickFetcher.setMaxRedirects(MaxRedirects);
        const QString target = url.snapshot();
        // Running from here on, so that a fetch that cannot even open its file is seen to
        // fail by the statistics pass, instead of leaving the task looking stopped.
        markTaskDownloading();
        beginRequest();
        if (!quickFetcher.startDownload(target, ApTaskFile::workPath(*task), false))
            return;
        task->sizeReported = false;
    } else {
        beginRequest();
        sendRequest();
    }
    state = StateDownloading;
    markTaskDownloading();
}

void ApVrlHttp::sendRequest()
{
    const QString current = url.snapshot();
    ApHttpHeader fields;
    fields.setValue(QStringLiteral("Accept"), QStringLiteral("*/*"));
    fields.setValue(QStringLiteral("User-Agent"), task->params->userAgent);
    if (ranged == 1) {
        fields.setValue(QStringLiteral("Range"),
                        QStringLiteral("bytes=") + QString::number(qint64(position)) + QLatin1Char('-'));
        // A file that changed since the first reply comes back whole (200), never as a
        // range of the new version.
        const QString validator = task->rangeValidator.snapshot();
        if (!validator.isEmpty())
            fields.setValue(QStringLiteral("If-Range"), validator);
    }
    // Credentials never travel in the Referer, and a fragment is the page's own.
    const QString referer = task->referer.isEmpty() ? current : task->referer;
    fields.setValue(QStringLiteral("Referer"), ApHttpClient::urlFromText(referer).toString(
                                                   QUrl::RemoveUserInfo | QUrl::RemoveFragment | QUrl::FullyEncoded));
    fields.setValue(QStringLiteral("Cache-Control"), QStringLiteral("no-cache"));

    http.get(ApHttpClient::urlFromText(current), fields, task->params->proxy.snapshot());
}

void ApVrlHttp::stopDownload()
{
    stopping = true;
    abortDownload();
    quickFetcher.abortDownload();
    closeFile();
}

void ApVrlHttp::abortDownload()
{
    aborted = true;
    http.abort();
}

void ApVrlHttp::takeBuffered()
{
    const int code = http.lastResponse().statusCode();
    if (file && (code == 200 || code == 206) && http.bytesAvailable() > 0)
        writeReceived(http.readAll());
}

void ApVrlHttp::abortClient()
{
    abortDownload();
    quickFetcher.abortDownload();
}

bool ApVrlHttp::clientIdle() const
{
    return http.isIdle() && quickFetcher.isIdle();
}

void ApVrlHttp::failAndAbort(const ApFailure& reason)
{
    closeFile();
    countFailure(atHop(reason));
    abortDownload();
}

ApFailure ApVrlHttp::atHop(const ApFailure& reason) const
{
    if (redirectsInRow == 0)
        return reason;
    // The address came from the server's Location.
    return ApFailureReason::atRedirect(
        reason, redirectsInRow,
        ApFailureReason::ServerWords(
            ApHttpClient::urlFromText(url.snapshot()).toString(QUrl::RemoveUserInfo | QUrl::FullyEncoded)));
}

bool ApVrlHttp::openFile(bool resize, qint64 length, bool seekToStart)
{
    if (!ApVrlHttpFtpDownloader::openFile())
        return false;
    // A file system that cannot hold the length (EFBIG) says so here, before any byte. The
    // range goes on where it stopped: at its start, or further on after a pause.
    if ((resize && length > 0 && !file->resize(length)) || (seekToStart && !file->seek(position))) {
        openError = ApFailureReason::fileError(task->savePath, file->errorString());
        closeFile();
        return false;
    }
    return true;
}

QString ApVrlHttp::partialReplyProblem(const ApHttpResponseHeader& header) const
{
    qint64 first = 0;
    qint64 last = 0;
    qint64 complete = 0;
    // A part of the file is written only where it was asked for: nothing was asked by a
    // request without a range, and a part that starts elsewhere would land off its place.
    if (ranged != 1 || !header.contentRange(&first, &last, &complete) || first != qint64(position))
        return ApFailureReason::unaskedPart();
    // A source whose file has another length, or another version, holds another file.
    if (complete >= 0 && task->lengthKnown && complete != qint64(task->totalSize))
        return ApFailureReason::changedOnServer();
    if (versionChanged(task->rangeEtag.snapshot(), task->rangeValidator.snapshot(), header))
        return ApFailureReason::changedOnServer();
    return QString();
}

void ApVrlHttp::responseHeaderCallback(const ApHttpResponseHeader& header)
{
    const QString location = header.value(QStringLiteral("Location"));
    const int code = header.statusCode();

    if (ApHttpResponseHeader::isRedirect(code) && !location.isEmpty()) {
        if (redirectsInRow >= MaxRedirects) {
            failAndAbort(ApFailureReason::tooManyRedirects());
            return;
        }
        const QUrl target = ApHttpClient::urlFromText(url.snapshot()).resolved(ApHttpClient::urlFromField(location));
        // This connection speaks HTTP only: any other scheme (file:, data:, ...) ends it.
        if (!target.isValid() || !isHttpScheme(target) || target.host().isEmpty()) {
            failAndAbort(ApFailureReason::unsupportedRedirect());
            return;
        }
        ++redirectsInRow;
        url.set(target.toString(QUrl::FullyEncoded));
        followingRedirect = true;
        startDownload();
        return;
    }

    if (code == 200 && ranged == 1 && resumeProbe) {
        // Going on from an earlier run, but the source sends the whole file (it ignores
        // ranges, or the file changed): the run starts over with this reply.
        task->thread->startFromByteZero(this);
    } else if (code == 200 && ranged == 1) {
        // The server ignored "Range", or the file changed since the first reply: its bytes
        // start at 0, not at this range, so none of them is written.
        refuseWholeFileReply();
        return;
    }

    qint64 length = 0;
    const ApHttpHeader::LengthKind lengthKind = header.contentLengthKind(&length);
    if ((code == 200 || code == 206) && lengthKind == ApHttpHeader::LengthConflict) {
        // Two different lengths: nothing tells which bytes belong to the file.
        failAndAbort(ApFailureReason::conflictingLength());
        return;
    }

    // The client has refused a length that does not parse; without one the reply is read to its end.
    if (code == 200 && lengthKind == ApHttpHeader::LengthValid) {
        task->rangeValidator.set(validatorOf(header));
        task->rangeEtag.set(header.value(QStringLiteral("ETag")).trimmed());
        task->rangesTracked = true;
        task->totalSize = length;
        task->lengthKnown = true;
        task->sizeReported = false;
        pieceSize = int(length / qMax(1, int(task->params->sliceCount)));
        {
            ApGlobals::ApMutexLocker lock(&rangeMutex);
            rangeEnd = length;
        }
        if (!openFile(true, length, true)) {
            countFailure(openError);
            abortDownload();
            return;
        }
        if (length == 0) {
            // An empty file: truncate what an earlier run left and complete.
            file->resize(0);
            closeFile();
            state = StateCompleted;
            reportIfTaskComplete();
            return;
        }
        if (task->failureCount != 0)
            task->failureCount = 0;
        else
            task->thread->startOtherConnections(url.snapshot());
        task->splitStarted = true;
    } else if (code == 200) {
        if (!openFile(false, 0, false)) {
            countFailure(openError);
            abortDownload();
            return;
        }
        state = StateUnknownLength;
    } else if (code == 206) {
        const QString problem = partialReplyProblem(header);
        if (!problem.isEmpty()) {
            failAndAbort(problem);
            return;
        }
        pieceSize = int(task->totalSize / qMax(1, int(task->params->sliceCount)));
        if (!openFile(false, 0, true)) {
            countFailure(openError);
            abortDownload();
            return;
        }
        if (resumeProbe) {
            resumeProbe = false;
            task->thread->startOtherConnections(url.snapshot());
        }
    } else {
        countFailure(atHop(ApFailureReason::httpStatus(code, ApFailureReason::ServerWords(header.reasonPhrase()))));
        abortDownload();
    }
}

void ApVrlHttp::refuseWholeFileReply()
{
    const QString source = url.snapshot();
    task->rangelessSources.with([&source](QStringList& list) {
        if (!list.contains(source))
            list.append(source);
    });
    // Not a failure of the task: the range waits, unwritten, for the connection before it
    // (whose transfer runs on to the end of the file) or for another source.
    closeFile();
    {
        ApGlobals::ApMutexLocker lock(&rangeMutex);
        state = StateLoading;
    }
    abortDownload();
}

void ApVrlHttp::readyReadCallback(const ApHttpResponseHeader& responseHeader)
{
    const QByteArray data = http.readAll();
    const int code = responseHeader.statusCode();
    if (code != 200 && code != 206)
        return;
    // Bytes past the file's end, in this reply or a later part of it.
    const auto tooLong = [this] { failTheFile(atHop(ApFailureReason::longerThanAnnounced(task->totalSize))); };
    if (endPending) {
        if (!data.isEmpty())
            tooLong();
        return;
    }
    if (writeReceived(data)) {
        if (endPending)
            tooLong();
        else
            abortDownload();
    }
}

void ApVrlHttp::doneCallback(bool error)
{
    const ApFailure reason = error ? atHop(http.failureReason()) : ApFailure();
    if (endPending && !aborted) {
        // The reply that brought the file's last byte has ended: only now is the file whole.
        if (error)
            failTheFile(reason);
        else
            fileEndConfirmed();
    } else {
        finishTransfer(error, reason);
    }
    // Each request ends with one done(): the connection has closed with it.
    endRequest(atHop(ApFailureReason::closedEarly()));
}

void ApVrlHttp::qudFileDownloadedProgressCallback(int, qint64 bytesRead, qint64 totalBytes)
{
    if (aborted)
        return;
    // The last byte counts only once the fetcher reports success, so an error page that
    // arrives whole is never taken for the finished file.
    task->totalSize = totalBytes == -1 ? 0 : totalBytes;
    task->completedSize = (totalBytes > 0 && bytesRead >= totalBytes) ? totalBytes - 1 : bytesRead;
}

void ApVrlHttp::qudFileDownloadedToDiskCallback(int)
{
    if (!aborted) {
        if (task->totalSize > 0) {
            task->completedSize = qint64(task->totalSize);
        } else {
            // No length was announced: what arrived is the whole file.
            task->completedSize = quickFetcher.bytesWritten();
            task->totalSize = quickFetcher.bytesWritten();
            task->lengthKnown = true;
        }
        state = StateCompleted;
        reportIfTaskComplete();
    }
    endRequest();
}

void ApVrlHttp::qudErrorMessageSignalCallback(const QString& errorMsg)
{
    // A fetch stopped with its task keeps the progress it had.
    if (!aborted) {
        ApFailure detail = quickFetcher.failure();
        if (detail.isEmpty())
            detail = errorMsg;
        else if (quickFetcher.redirectsFollowed() > 0)
            detail = ApFailureReason::atRedirect(detail, quickFetcher.redirectsFollowed(),
                                                ApFailureReason::ServerWords(quickFetcher.lastUrl()));
        task->failureReason.set(detail);
        ++task->failureCount;
        state = StateFailed;
        // What the failed reply left on disk is no download.
        task->totalSize = 0;
        task->completedSize = 0;
    }
    endRequest();
}
