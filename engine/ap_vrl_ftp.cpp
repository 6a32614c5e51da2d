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
    getCommand = ftp.queueRetrieval(ApHttpClient::urlFromText(url.snapshot()), ranged == 1 ? qint64(position) : -1);

    state = StateDownloading;
    markTaskDownloading();
}

void ApVrlFtp::stopDownload()
{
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
        if (!openFile()) {
            failAndAbort(openError);
            return;
        }
        // The range goes on where it stopped: at its start, or further on after a pause.
        if (!file->seek(position)) {
            failAndAbort(ApFailureReason::fileError(task->savePath, file->errorString()));
            return;
        }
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

void ApVrlFtp::readyReadCallback()
{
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
    const bool failed = finishTransfer(error, reason);
    if (error && endPending && !aborted)
        failTheFile(reason); // the end of the file can no longer be seen
    else if (failed)
        ftp.abort(); // the client keeps the control connection after a failed command
    restartWhenIdle();
}

void ApVrlFtp::stateChangedCallback(int newState)
{
    if (newState == ApFtpClient::Connected) {
        if (!countedActive) {
            countedActive = true;
            ++task->activeConnections;
        }
    } else if (newState == ApFtpClient::Unconnected) {
        if (countedActive) {
            countedActive = false;
            --task->activeConnections;
        }
        if (state == StateCompleted)
            task->thread->splitHttpFtpDownloadRange(this);
        restartWhenIdle();
    }
}
