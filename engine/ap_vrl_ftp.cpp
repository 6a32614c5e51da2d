#include "engine/ap_vrl_ftp.h"

#include "engine/ap_vrl_download_task_thread.h"
#include "engine/net/ap_failure_reason.h"
#include "engine/net/ap_http_client.h"

#include <QFile>
#include <QUrl>

using namespace ApGlobals::Vrl;

ApVrlFtp::ApVrlFtp()
{
    connect(&ftp, &ApFtpClient::done, this, &ApVrlFtp::doneCallback);
    connect(&ftp, &ApFtpClient::rawCommandReply, this, &ApVrlFtp::rawCommandReplyCallback);
    connect(&ftp, &ApFtpClient::readyRead, this, &ApVrlFtp::readyReadCallback);
    connect(&ftp, &ApFtpClient::stateChanged, this, &ApVrlFtp::stateChangedCallback);
    connect(&ftp, &ApFtpClient::commandFinished, this, &ApVrlFtp::commandFinishedCallback);
}

ApVrlFtp::~ApVrlFtp() = default;

void ApVrlFtp::startDownload()
{
    prepareSliceMap();
    beginRequest();
    sizeAccepted = false;
    getCommand = ftp.queueRetrieval(ApHttpClient::urlFromText(url.snapshot()), ranged == 1 ? qint64(position) : -1);

    state = StateDownloading;
    markTaskDownloading();
}

void ApVrlFtp::stopDownload()
{
    stopping = true;
    abortDownload();
    closeFile();
}

void ApVrlFtp::abortDownload()
{
    aborted = true;
    ftp.abort();
}

void ApVrlFtp::takeBuffered()
{
    while (file) {
        const QByteArray piece = ftp.readPiece();
        if (piece.isEmpty() || writeReceived(piece))
            return;
    }
}

void ApVrlFtp::abortClient()
{
    abortDownload();
}

bool ApVrlFtp::clientIdle() const
{
    return ftp.isIdle();
}

void ApVrlFtp::failAndAbort(const ApFailure& reason)
{
    closeFile();
    countFailure(reason);
    abortDownload();
}

void ApVrlFtp::rawCommandReplyCallback(int replyCode, const QString& detail)
{
    if (replyCode >= 400) {
        failAndAbort(ApFailureReason::httpStatus(replyCode, ApFailureReason::ServerWords(detail)));
        return;
    }
    if (replyCode == 213)
        handleSize(ApFtpClient::announcedSize(detail));
}

void ApVrlFtp::handleSize(qint64 size)
{
    if (size <= 0) {
        // Without a size a range cannot be placed: only the first connection may go on.
        if (ranged == 1) {
            failAndAbort(ApFailureReason::noSize());
            return;
        }
        if (!openFile()) {
            failAndAbort(openError);
            return;
        }
        state = StateUnknownLength;
        return;
    }

    if (ranged == 1) {
        // Only the first connection sets the length: a source of another size holds another
        // file, and its range is left to the other sources.
        if (task->lengthKnown && size != qint64(task->totalSize)) {
            failAndAbort(ApFailureReason::changedOnServer());
            return;
        }
        pieceSize = int(qint64(task->totalSize) / qMax(1, int(task->params->sliceCount)));
        // The range is this connection's to write only once its data flows: until then a
        // connection whose transfer runs on into it may take it over.
        sizeAccepted = true;
        if (resumeProbe) {
            resumeProbe = false;
            task->thread->startOtherConnections(url.snapshot());
        }
        return;
    }
    task->rangesTracked = true;
    task->totalSize = size;
    task->lengthKnown = true;
    task->sizeReported = false;
    pieceSize = int(size / qMax(1, int(task->params->sliceCount)));
    if (!openFile()) {
        failAndAbort(openError);
        return;
    }
    {
        ApGlobals::ApMutexLocker lock(&rangeMutex);
        rangeEnd = size;
    }
    if (!file->resize(size) || !file->seek(rangeStart)) {
        failAndAbort(ApFailureReason::fileError(task->savePath, file->errorString()));
        return;
    }
    if (task->failureCount != 0)
        task->failureCount = 0;
    else
        task->thread->startMirrorDownloading();
    task->splitStarted = true;
}

bool ApVrlFtp::claimRange()
{
    if (!openFile()) {
        failAndAbort(openError);
        return false;
    }
    // The range goes on where it stopped: at its start, further on after a pause, or at its
    // end when another connection took it over meanwhile.
    if (!file->seek(position)) {
        failAndAbort(ApFailureReason::fileError(task->savePath, file->errorString()));
        return false;
    }
    return true;
}

void ApVrlFtp::readyReadCallback()
{
    if (!file && sizeAccepted && state == StateDownloading && ftp.bytesAvailable() > 0) {
        sizeAccepted = false;
        if (!claimRange())
            return;
    }
    // Piece by piece through the client's one buffer: what the socket holds is never copied
    // whole into new memory.
    for (QByteArray piece = ftp.readPiece(); !piece.isEmpty(); piece = ftp.readPiece()) {
        if (endPending) {
            failTheFile(ApFailureReason::longerThanAnnounced(task->totalSize));
            return;
        }
        if (writeReceived(piece)) {
            if (endPending)
                failTheFile(ApFailureReason::longerThanAnnounced(task->totalSize));
            else
                abortDownload();
            return;
        }
    }
}

void ApVrlFtp::commandFinishedCallback(int id, bool error)
{
    if (id != getCommand || error || aborted)
        return;
    // The data has ended, and the server has said the transfer is complete.
    if (endPending) {
        fileEndConfirmed();
    } else if (state == StateDownloading && rangeEnd > position) {
        failTheFile(ApFailureReason::shorterThanAnnounced(position, task->totalSize));
    }
}

void ApVrlFtp::doneCallback(bool error)
{
    const QString reason = error ? ftp.failureReason() : QString();
    finishTransfer(error, reason);
    if (error && endPending && !aborted)
        failTheFile(reason); // the end of the file can no longer be seen
    // After a failed command the client keeps its control connection: the request ends only
    // once that has closed too.
    if (!aborted && ftp.state() != ApFtpClient::Unconnected)
        abortDownload();
    endWhenIdle();
}

void ApVrlFtp::stateChangedCallback(int newState)
{
    if (newState == ApFtpClient::Unconnected)
        endWhenIdle();
}

void ApVrlFtp::endWhenIdle()
{
    // Both the done() and the close come before the client is idle, in either order.
    if (hasLiveRequest() && ftp.isIdle())
        endRequest();
}
