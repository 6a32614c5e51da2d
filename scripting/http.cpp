/*
 * Builds, copies, configures and tears down the HTTP client, and translates network errors into
 * script error codes. A request's network manager is made on demand and can be released again,
 * while the cookie jar belongs to the Http object and so carries cookies across managers. The
 * setters clamp their input, so other methods can rely on valid ranges. The user agent shared by
 * the whole process is reached through a lock.
 */
#include "scripting/http.h"

#include "core/ap_video_constants.h"
#include "scripting/array_avg.h"
#include "scripting/http_cookies.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {
// The process-wide user agent is read by clients on several threads.
QMutex globalUserAgentLock;
} // namespace

Http::Http()
    : QObject(nullptr)
{
    construct();
}

// QObject can't be copied, so the base starts fresh and without a parent. construct must run
// first: copyHttpObject writes into this object's own cookie jar.
Http::Http(const Http& other)
    : QObject(nullptr)
{
    construct();
    copyHttpObject(other);
}

Http& Http::operator=(const Http& other)
{
    if (this != &other)
        copyHttpObject(other);
    return *this;
}

Http::~Http()
{
    // The transfer is ended first, while the file, timers and manager it may involve still exist.
    if (pauseOnDestroy)
        pause();
    else
        cancel();
    closeOutputFile();
    stopTimers();
    releaseNetworkManager();
    // The averages have no QObject parent and must be deleted by hand; the cookie jar is a child
    // of this object and goes with it.
    delete speedAverage;
    delete progressAverage;
}

void Http::construct()
{
    setObjectName(QStringLiteral("Http"));
    cookieJar = new Cookies(this);
    speedAverage = new ArrayAvg(100);
    progressAverage = new ArrayAvg(100);
    setUserAgent(QString());
    setAutoJumps(true);
    setMaxAutoJumps(5);
    setMaxRetries(3);
    setTimeOutOption(true);
    setTimeOut(30);
    setSkipExistentFiles(false);
    setPauseOnDestroy(false);
    setUsePercentageForTimeRemaining(true);
    setCookiesEnabled(true);
    setDeleteFileOnError(true);
    attemptCount = 1;
    timeOutTimerId = -1;
    timeLeftTimerId = -1;
    lastError = EnumHTTP::errNone;
    lastStopReason = EnumHTTP::stopNone;
}

QNetworkAccessManager* Http::manager()
{
    if (!networkManager) {
        networkManager = new QNetworkAccessManager(this);
        // setCookieJar makes the manager the jar's parent, so the jar can be taken back only after
        // this call. Otherwise deleting the manager would delete the jar as well.
        networkManager->setCookieJar(cookieJar);
        // The jar outlives the manager: the manager is released between page requests.
        cookieJar->setParent(this);
        connect(networkManager, &QNetworkAccessManager::finished, this, &Http::finished);
    }
    return networkManager;
}

void Http::releaseNetworkManager()
{
    clearCurrentReply();
    if (!networkManager)
        return;
    // Disconnected before the delete, so that no finished signal reaches this object during the
    // manager's destruction.
    disconnect(networkManager, nullptr, this, nullptr);
    delete networkManager;
    networkManager = nullptr;
}

void Http::copyHttpObject(const Http& other)
{
    requestUserAgent = other.requestUserAgent;
    autoJumps = other.autoJumps;
    setMaxAutoJumps(other.maxAutoJumps);
    setMaxRetries(other.maxRetries);
    setTimeOutOption(other.timeOutOption);
    // The field holds milliseconds and the setter takes seconds: 30000 is passed as 30. Nothing is
    // lost, since setTimeOut stores whole seconds.
    setTimeOut(other.timeOut / 1000);
    skipExistentFiles = other.skipExistentFiles;
    pauseOnDestroy = other.pauseOnDestroy;
    usePercentageForTimeRemaining = other.usePercentageForTimeRemaining;
    cookiesEnabled = other.cookiesEnabled;
    if (other.outputFile) {
        closeOutputFile();
        // The copy gets its own unopened QFile for the same name, so the two objects share no file
        // handle.
        outputFile = new QFile(other.outputFile->fileName());
    }
    cookieJar->clearCookies();
    cookieJar->addCookies(other.cookieJar->getCookies(QStringLiteral("|")), QStringLiteral("|"));
    headerParameters = other.headerParameters;
}

int Http::getLastError() const
{
    return lastError;
}

EnumHTTP::StopReason Http::getLastStopReason() const
{
    return lastStopReason;
}

bool Http::isDownloading() const
{
    return currentReply && currentReply->isRunning();
}

void Http::abortRequest(EnumHTTP::StopReason reason)
{
    // Stored before the abort, because abort emits finished and handlers may run before it
    // returns.
    lastStopReason = reason;
    if (currentReply)
        currentReply->abort();
}

void Http::setUserAgent(const QString& value)
{
    requestUserAgent = value;
}

void Http::setAutoJumps(bool value)
{
    autoJumps = value;
}

void Http::setMaxAutoJumps(int value)
{
    maxAutoJumps = qMax(value, 1);
}

void Http::setTimeOutOption(bool value)
{
    timeOutOption = value;
}

// Zero and negative values become one second. The upper bound gives 2147483000 ms, just below the
// int maximum, and the product is computed in 64 bits.
void Http::setTimeOut(int seconds)
{
    // Kept in 32-bit milliseconds; larger values are clamped rather than wrapped.
    timeOut = int(qBound<qint64>(1, seconds, 2147483) * 1000);
}

void Http::setMaxRetries(int value)
{
    maxRetries = qMax(value, 1);
}

void Http::setCookiesEnabled(bool value)
{
    cookiesEnabled = value;
}

void Http::addCookie(const QString& cookie)
{
    cookieJar->addCookie(cookie);
}

void Http::addCookies(const QString& cookies, const QString& separator)
{
    cookieJar->addCookies(cookies, separator);
}

QString Http::getCookies(const QString& separator) const
{
    return cookieJar->getCookies(separator);
}

void Http::clearCookies()
{
    cookieJar->clearCookies();
}

void Http::addHeaderParameter(const QString& key, const QString& value)
{
    headerParameters.append(key + QLatin1Char('|') + value);
}

void Http::clearHeaderParameters()
{
    headerParameters.clear();
}

void Http::addHeaderParameters(const QString& parameters, const QString& separator)
{
    const QStringList parts = parameters.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (const QString& part : parts) {
        // "A=b=c" gives key "A" and value "b=c"; a part without "=" becomes a value with an empty
        // key.
        const int equals = part.indexOf(QLatin1Char('='));
        if (equals < 0)
            addHeaderParameter(QString(), part);
        else
            addHeaderParameter(part.left(equals), part.mid(equals + 1));
    }
}

void Http::setSilenceLimit(int milliseconds)
{
    silenceLimit = qMax(milliseconds, 0);
    // A timer already running is started again even when the limit drops to 0, so the change
    // reaches the current request.
    if (timeOutTimerId != -1 || (silenceLimit > 0 && isDownloading()))
        startTimeOutTimer();
}

void Http::setGlobalUserAgent(const QString& userAgent)
{
    QMutexLocker lock(&globalUserAgentLock);
    HTTP_GLOBAL_USER_AGENT = userAgent;
}

QString Http::globalUserAgent()
{
    QMutexLocker lock(&globalUserAgentLock);
    // The returned copy is made before the lock is released.
    return HTTP_GLOBAL_USER_AGENT;
}

int Http::networkReplyToEnumHTTP(int networkError)
{
    switch (networkError) {
    case QNetworkReply::NoError:
        return EnumHTTP::errNone;
    case QNetworkReply::ConnectionRefusedError:
        return EnumHTTP::errConnectionRefused;
    case QNetworkReply::HostNotFoundError:
        return EnumHTTP::errHostNotFound;
    case QNetworkReply::TimeoutError:
        return EnumHTTP::errTimeOut;
    case QNetworkReply::ContentAccessDenied:
        return EnumHTTP::errAccessDenied;
    case QNetworkReply::ContentNotFoundError:
        return EnumHTTP::errContentNotFound;
    // Codes not listed above, including that of a cancelled operation, count as a general
    // connection error.
    default:
        return EnumHTTP::errConnection;
    }
}
