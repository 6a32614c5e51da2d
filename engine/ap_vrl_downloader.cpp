#include "engine/ap_vrl_downloader.h"

#include "engine/ap_vrl_download_task_thread.h"

#include <QFile>

using namespace ApGlobals::Vrl;

ApVrlHttpFtpDownloader::~ApVrlHttpFtpDownloader()
{
    closeFile();
}

ApConnectionSnapshot ApVrlHttpFtpDownloader::snapshot() const
{
    ApConnectionSnapshot s;
    s.protocol = protocol;
    s.state = state;
    s.ranged = ranged;
    s.rangeStart = rangeStart;
    s.position = position;
    s.rangeEnd = rangeEnd;
    s.url = url.snapshot();
    s.pieceMap = pieceMap.snapshot();
    s.pieceSize = pieceSize;
    s.bytesReceived = bytesReceived;
    return s;
}

bool ApVrlHttpFtpDownloader::openFile()
{
    closeFile();
    file = new QFile(task->savePath);
    if (!file->open(QIODevice::ReadWrite)) {
        delete file;
        file = nullptr;
        return false;
    }
    return true;
}

void ApVrlHttpFtpDownloader::closeFile()
{
    if (file) {
        file->close();
        delete file;
        file = nullptr;
    }
}

void ApVrlHttpFtpDownloader::countFailure()
{
    if (task->failureCount == -1)
        task->failureCount = 0;
    ++task->failureCount;
    state = StateFailed;
}

void ApVrlHttpFtpDownloader::prepareSliceMap()
{
    if (!pieceMapReady) {
        pieceMap.set(std::vector<int>(size_t(qMax(0, int(task->params->sliceCount))), 0));
        pieceMapReady = true;
    }
}

bool ApVrlHttpFtpDownloader::writeReceived(const QByteArray& data)
{
    if (!file) {
        // Bytes past a completed range: end the transfer instead of fetching the rest.
        return state == StateCompleted && ranged == 1 && !aborted;
    }
    const qint64 n = data.size();
    if (n == 0)
        return false;

    if (state == StateUnknownLength) {
        // The length grows with what arrives; show an estimate until the transfer ends.
        file->write(data);
        position += n;
        task->completedSize = position;
        task->totalSize = (qint64(position) / 2) * 3;
        return false;
    }

    const qint64 pos = position;
    const qint64 end = rangeEnd;
    if (pos + n <= end) {
        file->write(data);
        position += n;
        task->completedSize += n;
        bytesReceived += n;
        if (pos + n == end) {
            closeFile();
            task->thread->updateDownloadedPieces(this);
            state = StateCompleted;
        }
        return false;
    }
    const qint64 k = end - pos;
    if (k > 0) {
        file->write(data.constData(), k);
        task->completedSize += k;
        bytesReceived += k;
        position = end;
    }
    closeFile();
    task->thread->updateDownloadedPieces(this);
    state = StateCompleted;
    return true;
}

bool ApVrlHttpFtpDownloader::finishTransfer(bool error)
{
    if (aborted) {
        closeFile();
        return false;
    }
    if (error) {
        countFailure();
        closeFile();
        return true;
    }
    if (!file)
        return false;
    closeFile();
    if (state == StateUnknownLength) {
        // A transfer without a known length has ended: what arrived is the whole file.
        rangeEnd = qint64(position);
        task->completedSize = qint64(position);
        task->totalSize = qint64(task->completedSize);
    }
    return false;
}
