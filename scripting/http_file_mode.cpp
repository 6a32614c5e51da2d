// File mode: one URL into one file, with retries, resume, pause and cancel.
#include "scripting/http.h"

#include "scripting/file_url_helpers.h"

#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QTimer>

int Http::download(const QUrl& url, QString folder, QString fileName, bool uniqueName)
{
    return startDownload(url, folder, fileName, uniqueName, false);
}

int Http::startDownload(const QUrl& url, QString folder, QString fileName, bool uniqueName, bool restarting)
{
    // cleanPath drops a trailing slash and resolves "..", so the path joined below gets its
    // separator from one place and mkpath works on a normalized folder.
    folder = QDir::cleanPath(folder);
    if (isDownloading())
        return EnumHTTP::errAlreadyDownloading;
    if (!validURL(url.toString(), false))
        return EnumHTTP::errInvalidUrl;
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return EnumHTTP::errCreateDir;
    if (fileName.isEmpty())
        fileName = QStringLiteral("download.file");
    // QFileInfo::fileName drops any folder part, so "a/b.zip" becomes "b.zip" and "a/" becomes
    // empty, which the check below turns into the default name.
    fileName = cleanFileName(QFileInfo(fileName).fileName(), QStringLiteral(" "));
    // The name stays one entry of the folder.
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        fileName = QStringLiteral("download.file");

    QString path = folder + QLatin1Char('/') + fileName;
    if (uniqueName)
        path = uniqueFileName(path);

    // A restart finds its own partly written file: it must fetch again, not report it done.
    if (skipExistentFiles && !restarting && QFileInfo(path).isFile()) {
        // Nothing is requested in this case. The signal fires before this method returns, so
        // receivers must be connected before the call.
        destinationFile = QFileInfo(path);
        emit downloadFinished(destinationFile);
        return EnumHTTP::errNone;
    }

    closeOutputFile();
    outputFile = new QFile(path);
    // Unbuffered: what arrived is on disk, for a host that watches the file.
    if (!outputFile->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        closeOutputFile();
        return EnumHTTP::errCreateFile;
    }
    destinationFile = QFileInfo(path);
    // initData clears requestUrl, so the URL is stored after it; buildRequest compares each hop
    // with requestUrl to decide whether credentials may be sent. initData leaves attemptCount
    // alone, which lets the count survive a restart.
    initData();
    requestUrl = url;
    // The redirect limit or a refused scheme ends the request inside this call. That failure is
    // reported through downloadError, while the return value is still errNone.
    jumpToURL(url);
    return EnumHTTP::errNone;
}

int Http::resume(const QUrl& url, const QString& filePath, bool restartOnRefusal)
{
    if (isDownloading())
        return EnumHTTP::errAlreadyDownloading;
    if (!validURL(url.toString(), false))
        return EnumHTTP::errInvalidUrl;
    if (!QFileInfo(filePath).isFile())
        return EnumHTTP::errResumeFileMissing;
    closeOutputFile();
    outputFile = new QFile(filePath);
    if (!outputFile->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        closeOutputFile();
        return EnumHTTP::errAppendFailed;
    }
    destinationFile = QFileInfo(filePath);
    initData();
    // These fields must follow initData, which resets them. Progress counts only the bytes of the
    // new reply, so resumeOffset is added to it: with 1000 bytes on disk the request asks for
    // "bytes=1000-", and 200 received bytes are reported as 1200.
    resuming = true;
    restartOnResumeRefused = restartOnRefusal;
    resumeOffset = lastDownloadedBytes = int(outputFile->size());
    requestUrl = url;
    jumpToURL(url);
    return EnumHTTP::errNone;
}

void Http::cancel()
{
    if (isDownloading())
        abortRequest(EnumHTTP::stopCanceled);
}

void Http::pause()
{
    if (isDownloading())
        abortRequest(EnumHTTP::stopPaused);
}

// Reached from finished for the last hop, after the timers have stopped. Each branch may still
// need outputFile to flush or delete it, so it is closed and freed only at the end.
void Http::fileRequestFinished(QNetworkReply* reply)
{
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::NoError) {
        resetRetries();
        // Compares what is on disk with what was received, not with the announced length: 1500
        // bytes counted but 1400 in the file is an error.
        if (fileSize != 0 && outputFile && outputFile->size() < downloadedBytes) {
            sendDownloadError(EnumHTTP::errInvalidFileSize);
        } else {
            lastStopReason = EnumHTTP::stopFinished;
            // The receiver may read the file at once.
            if (outputFile)
                outputFile->flush();
            emit downloadFinished(destinationFile);
        }
    } else if (error == QNetworkReply::TimeoutError) {
        timeOutDownloadError();
    } else if (error == QNetworkReply::OperationCanceledError) {
        switch (lastStopReason) {
        case EnumHTTP::stopCanceled:
            deleteOutputFile();
            emit downloadCanceled();
            break;
        // The partial file stays on disk whatever deleteFileOnError says, because resume appends
        // to it.
        case EnumHTTP::stopPaused:
            if (outputFile)
                outputFile->flush();
            emit downloadPaused(destinationFile);
            break;
        case EnumHTTP::stopTimeOut:
            timeOutDownloadError();
            break;
        case EnumHTTP::stopMaxRedirections:
            sendDownloadError(EnumHTTP::errMaxRedirections);
            break;
        // The retry limit is not asked here. The restart is a plain download with resuming
        // cleared, so it cannot be refused for the same reason again.
        case EnumHTTP::stopResumeRestart:
            restartFailedDownload();
            break;
        case EnumHTTP::stopResumeRefused:
            sendDownloadError(EnumHTTP::errResumeFailed);
            break;
        default:
            break;
        }
    } else if (canRestartFailedDownload()) {
        restartFailedDownload();
    } else {
        sendDownloadError(networkReplyToEnumHTTP(error));
    }
    closeOutputFile();
}

void Http::restartFailedDownload()
{
    // The delay lets fileRequestFinished close the old file first. Started directly, the new
    // download would have its fresh output file closed by that same call.
    QTimer::singleShot(250, this, &Http::restartDownloadSignal);
}

void Http::restartDownloadSignal()
{
    // Copies: starting resets the fields they come from.
    const QUrl url = requestUrl;
    const QFileInfo destination = destinationFile;
    // No unique name is asked for, so the retry truncates and refills the same file instead of
    // leaving a partial one beside a new one.
    const int result = startDownload(url, destination.absolutePath(), destination.fileName(), false, true);
    ++attemptCount;
    // A restart that cannot start ends the download; the host would otherwise wait forever.
    if (result != EnumHTTP::errNone)
        sendDownloadError(result);
}

bool Http::canRestartFailedDownload() const
{
    // attemptCount includes the first attempt. With maxRetries 3 and a count of 1, failures at 1
    // and 2 restart and the failure at 3 is reported, which makes three attempts in all.
    return attemptCount < maxRetries;
}

void Http::resetRetries()
{
    attemptCount = 1;
}

void Http::timeOutDownloadError()
{
    if (canRestartFailedDownload())
        restartFailedDownload();
    else
        sendDownloadError(EnumHTTP::errTimeOut);
}

void Http::sendDownloadError(int error)
{
    // The error is stored and the file removed before the signal, so a receiver sees the final
    // state.
    lastError = error;
    deleteOutputFile();
    emit downloadError(error);
}

void Http::deleteOutputFile()
{
    // Only the file on disk goes; the QFile object stays until closeOutputFile frees it. A cancel
    // comes through here too, so deleteFileOnError also decides whether a canceled download leaves
    // its partial file.
    if (deleteFileOnError && outputFile && outputFile->exists()) {
        outputFile->close();
        outputFile->remove();
    }
}

void Http::closeOutputFile()
{
    if (!outputFile)
        return;
    if (outputFile->isOpen())
        outputFile->close();
    delete outputFile;
    outputFile = nullptr;
}

int Http::getFileSize() const
{
    return fileSize;
}

int Http::getDownloadSpeed() const
{
    return downloadSpeed;
}

int Http::getTimeRemaining() const
{
    // In seconds, because tick runs once a second: 5000 bytes left at a mean of 1000 per tick
    // gives 5.
    return timeRemaining;
}

QFileInfo Http::getDestiationFile() const
{
    return destinationFile;
}

void Http::setSkipExistentFiles(bool value)
{
    skipExistentFiles = value;
}

void Http::setPauseOnDestroy(bool value)
{
    pauseOnDestroy = value;
}

void Http::setUsePercentageForTimeRemaining(bool value)
{
    usePercentageForTimeRemaining = value;
}

void Http::setDeleteFileOnError(bool value)
{
    deleteFileOnError = value;
}
