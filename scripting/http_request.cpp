// Issuing requests, following redirects, receiving and ending them (both modes).
#include "scripting/http.h"

#include "scripting/array_avg.h"
#include "scripting/http_cookies.h"
#include "scripting/version_compare.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimerEvent>

#include <atomic>

namespace {

bool isWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

int defaultPort(const QUrl& url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

bool safeHeaderText(const QByteArray& text)
{
    return !text.contains('\r') && !text.contains('\n') && !text.contains('\0');
}

bool isCredentialHeader(const QByteArray& name)
{
    for (const char* credential : {"Authorization", "Proxy-Authorization", "Cookie"}) {
        if (qstricmp(name.constData(), credential) == 0)
            return true;
    }
    return false;
}

QByteArray cutAtZero(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

} // namespace

QString Http::downloadWebpage(const QUrl& url, bool isUtf8)
{
    return syncRequest(EnumHTTP::httpGet, url, QString(), isUtf8);
}

QString Http::downloadWebpagePost(const QUrl& url, const QString& parameters, bool isUtf8)
{
    return syncRequest(EnumHTTP::httpPost, url, parameters, isUtf8);
}

QString Http::head(const QUrl& url)
{
    return syncRequest(EnumHTTP::httpHead, url, QString(), false);
}

namespace {
std::atomic<void (*)(bool, int)> pageWaitObserver{nullptr};
} // namespace

void Http::setPageWaitObserver(void (*observer)(bool waiting, int error))
{
    pageWaitObserver = observer;
}

QString Http::syncRequest(EnumHTTP::HttpMethod method, const QUrl& url, const QString& text, bool isUtf8)
{
    if (isDownloading() || !url.isValid())
        return QString();
    initData();
    pageMode = true;
    requestMethod = method;
    postData = text;
    requestUrl = url;
    // The wait covers the network layer's own start and end (its thread) too.
    const auto observer = pageWaitObserver.load();
    if (observer)
        observer(true, EnumHTTP::errNone);
    jumpToURL(url);
    // The thread keeps handling its events (other runs included) while the reply is out,
    // sleeping between them rather than spinning.
    while (pageMode)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // A manager holds a thread, its wake-up descriptor and the kept-alive connections until it
    // goes: a script that makes a new Http for each page would otherwise run out of them.
    releaseNetworkManager();
    if (observer)
        observer(false, lastError);
    const QByteArray body = pageBytes;
    pageBytes.clear();
    return isUtf8 ? QString::fromUtf8(body.constData(), body.size()) : QString::fromLatin1(body);
}

void Http::initData()
{
    requestMethod = EnumHTTP::httpGet;
    lastStopReason = EnumHTTP::stopNone;
    resuming = false;
    pageMode = false;
    transferStarted = false;
    restartOnResumeRefused = false;
    requestUrl.clear();
    jumpCount = 0;
    clearCurrentReply();
    if (timeOutTimerId != -1) {
        killTimer(timeOutTimerId);
        timeOutTimerId = -1;
    }
    pageBytes.clear();
    pageReceived = 0;
    fileSize = 0;
    downloadedBytes = 0;
    lastDownloadedBytes = 0;
    resumeOffset = 0;
    percentDone = 0;
    lastPercentDone = 0;
    downloadSpeed = 0;
    timeRemaining = 0;
    lastError = EnumHTTP::errNone;
}

void Http::jumpToURL(QUrl url)
{
    startTimeOutTimer();
    startTimeLeftTimer();

    if (autoJumps && jumpCount > maxAutoJumps) {
        lastStopReason = EnumHTTP::stopMaxRedirections;
        endRequestWithError(EnumHTTP::errMaxRedirections);
        return;
    }
    // The network manager also serves file:, qrc:, data: and ftp:; scripts get the web only.
    if (!isWebScheme(url)) {
        endRequestWithError(EnumHTTP::errInvalidUrl);
        return;
    }

    clearCurrentReply();
    if (!cookiesEnabled)
        cookieJar->clearCookies();

    const QNetworkRequest request = buildRequest(url);
    switch (requestMethod) {
    case EnumHTTP::httpPost:
        currentReply = manager()->post(request, postData.toLatin1());
        break;
    case EnumHTTP::httpHead:
        currentReply = manager()->head(request);
        break;
    case EnumHTTP::httpDelete:
        currentReply = manager()->deleteResource(request);
        break;
    case EnumHTTP::httpGet:
    default:
        currentReply = manager()->get(request);
        break;
    }
    connect(currentReply, &QNetworkReply::readyRead, this, &Http::readyRead);
    connect(currentReply, &QNetworkReply::downloadProgress, this, &Http::downloadProgress);
    connect(currentReply, &QNetworkReply::metaDataChanged, this, &Http::metaDataChanged);
    // The redirects of a POST are fetched with GET; a HEAD stays a HEAD.
    if (requestMethod == EnumHTTP::httpPost)
        requestMethod = EnumHTTP::httpGet;
    ++jumpCount;
}

QNetworkRequest Http::buildRequest(const QUrl& url) const
{
    QNetworkRequest request(url);
    // Redirects are followed here, hop by hop, under this object's own limit.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    const auto setHeader = [&request](const QString& name, const QString& value) {
        const QByteArray rawName = name.toLatin1();
        const QByteArray rawValue = value.toLatin1();
        // A line break or NUL would let a value add headers of its own.
        if (rawName.isEmpty() || !safeHeaderText(rawName) || !safeHeaderText(rawValue))
            return;
        request.setRawHeader(rawName, rawValue);
    };
    QString userAgent = requestUserAgent;
    if (userAgent.isEmpty())
        userAgent = globalUserAgent();
    if (!userAgent.isEmpty())
        setHeader(QStringLiteral("User-Agent"), userAgent);
    setHeader(QStringLiteral("Connection"), QStringLiteral("Keep-Alive"));
    setHeader(QStringLiteral("Accept-Ranges"), QStringLiteral("bytes"));
    // What the network layer would pick for a body without a type, named so it need not guess.
    if (requestMethod == EnumHTTP::httpPost)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // Credentials go only to the host, scheme and port the caller asked for.
    const bool sameSite = sameOrigin(url, requestUrl);
    for (const QString& entry : headerParameters) {
        const QString name = getToken(entry, QStringLiteral("|"), 0);
        if (!sameSite && isCredentialHeader(name.toLatin1()))
            continue;
        setHeader(name, getToken(entry, QStringLiteral("|"), 1));
    }
    if (!pageMode && resuming && outputFile)
        request.setRawHeader("Range", "bytes=" + QByteArray::number(outputFile->size()) + '-');
    return request;
}

void Http::readyRead()
{
    if (!currentReply)
        return;
    if (timeOutActive())
        startTimeOutTimer();
    const QByteArray chunk = currentReply->readAll();
    if (pageMode) {
        pageBytes += cutAtZero(chunk);
        pageReceived += chunk.size();
        // Without a bound one server could exhaust the program's memory.
        if (pageReceived > maxPageBytes) {
            pageBytes.clear();
            abortRequest(EnumHTTP::stopCanceled);
        }
        return;
    }
    // Only the final reply's body belongs in the file, never a redirect response's.
    if (autoJumps && !currentReply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl().isEmpty())
        return;
    if (outputFile && outputFile->isOpen())
        outputFile->write(chunk);
}

void Http::metaDataChanged()
{
    QNetworkReply* reply = currentReply;
    if (!reply || !reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isNull())
        return;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid())
        fileSize = int(length.toLongLong());
    if (resuming) {
        if (reply->hasRawHeader("Content-Range")) {
            bool ok = false;
            const int total =
                getToken(QString::fromLatin1(reply->rawHeader("Content-Range")), QStringLiteral("/"), 1).toInt(&ok);
            fileSize = ok ? total : 0;
        } else {
            // The server ignored the range.
            abortRequest(restartOnResumeRefused ? EnumHTTP::stopResumeRestart : EnumHTTP::stopResumeRefused);
        }
    }
    if (reply->error() == QNetworkReply::NoError && reply == currentReply) {
        transferStarted = true;
        if (resuming)
            emit downloadResumed();
        else
            emit downloadStarted();
    }
}

void Http::finished(QNetworkReply* reply)
{
    if (reply != currentReply)
        return;
    stopTimers();

    // An aborted reply ends the request even when it named a redirect target: a time-out,
    // cancel or pause must not carry on to the next hop.
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (autoJumps && !target.isEmpty() && reply->error() != QNetworkReply::OperationCanceledError) {
        // A redirect response's body was never written to the file, so there is nothing to undo there.
        if (pageMode) {
            pageBytes.clear();
            pageReceived = 0;
        }
        // Relative targets are resolved against the hop that named them.
        jumpToURL(reply->url().resolved(target));
        return;
    }

    if (!pageMode) {
        fileRequestFinished(reply);
        return;
    }
    lastError = networkReplyToEnumHTTP(reply->error());
    if (requestMethod == EnumHTTP::httpHead) {
        pageBytes.clear();
        const auto pairs = reply->rawHeaderPairs();
        for (const auto& pair : pairs)
            pageBytes += cutAtZero(pair.first) + ": " + cutAtZero(pair.second) + '\n';
    } else if (reply->error() != QNetworkReply::NoError) {
        pageBytes.clear();
    }
    endPageRequest();
}

void Http::endPageRequest()
{
    pageMode = false;
    emit downloadFinished(QFileInfo());
}

// Ends the request without sending anything more: the redirect limit or a refused URL.
void Http::endRequestWithError(int error)
{
    stopTimers();
    if (pageMode) {
        lastError = error;
        pageBytes.clear();
        endPageRequest();
    } else {
        sendDownloadError(error);
        closeOutputFile();
    }
}

void Http::clearCurrentReply()
{
    if (!currentReply)
        return;
    disconnect(currentReply, nullptr, this, nullptr);
    currentReply->deleteLater();
    currentReply = nullptr;
}

bool Http::timeOutActive() const
{
    return timeOutOption || silenceLimit > 0;
}

int Http::effectiveTimeOut() const
{
    if (silenceLimit > 0 && (!timeOutOption || timeOut > silenceLimit))
        return silenceLimit;
    return timeOut;
}

void Http::startTimeOutTimer()
{
    if (timeOutTimerId != -1)
        killTimer(timeOutTimerId);
    timeOutTimerId = timeOutActive() ? startTimer(effectiveTimeOut()) : -1;
}

void Http::startTimeLeftTimer()
{
    if (timeLeftTimerId != -1)
        killTimer(timeLeftTimerId);
    timeLeftTimerId = startTimer(1000);
}

void Http::stopTimers()
{
    if (timeOutTimerId != -1)
        killTimer(timeOutTimerId);
    if (timeLeftTimerId != -1)
        killTimer(timeLeftTimerId);
    timeOutTimerId = -1;
    timeLeftTimerId = -1;
}

void Http::timerEvent(QTimerEvent* event)
{
    const int id = event->timerId();
    if (id == timeOutTimerId) {
        killTimer(id);
        timeOutTimerId = -1;
        if (timeOutActive())
            abortRequest(EnumHTTP::stopTimeOut);
    } else if (id == timeLeftTimerId) {
        tick();
    } else {
        QObject::timerEvent(event);
    }
}

void Http::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (!transferStarted)
        return;
    const qint64 total = bytesTotal == -1 ? bytesReceived : bytesTotal;
    const bool wasUnknown = fileSize == 0;
    if (wasUnknown)
        fileSize = int(total);
    downloadedBytes = (wasUnknown && total == 0) ? 0 : int(bytesReceived + resumeOffset);
    if (fileSize != 0) {
        percentDone = float(downloadedBytes) / float(fileSize) * 100.0f;
        if (percentDone != 0 && lastPercentDone == 0)
            lastPercentDone = percentDone;
    }
    emit downloadEvent(downloadedBytes, fileSize);
}

void Http::tick()
{
    downloadSpeed = int(speedAverage->add(float(downloadedBytes - lastDownloadedBytes)));
    lastDownloadedBytes = downloadedBytes;
    if (usePercentageForTimeRemaining) {
        const float step = progressAverage->add(percentDone - lastPercentDone);
        if (step != 0) {
            timeRemaining = int((100.0f - percentDone) / step);
            lastPercentDone = percentDone;
        }
    } else if (downloadSpeed != 0) {
        // Bytes still to come at the mean speed of the last 100 seconds.
        const float speed = speedAverage->avg();
        if (speed != 0)
            timeRemaining = int(float(fileSize - downloadedBytes) / speed);
    }
}
