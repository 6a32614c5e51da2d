#pragma once
#include "scripting/enum_http.h"

#include <QByteArray>
#include <QFileInfo>
#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QUrl>

class ArrayAvg;
class Cookies;
class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// HTTP client of site scripts and of the library's icon and preview fetchers. Page mode
// (downloadWebpage, downloadWebpagePost, head) waits for the reply while the calling thread
// keeps handling its events; file mode (download, resume) writes a body to a file and reports
// through signals. Each object has its own network manager and cookie jar; a page request
// releases the manager when it ends. Only http and https are ever requested. Copyable: a
// script object holds its Http by value.
class Http : public QObject
{
    Q_OBJECT
public:
    Http();
    Http(const Http& other);
    Http& operator=(const Http& other);
    ~Http() override;

    // Page mode
    QString downloadWebpage(const QUrl& url, bool isUtf8 = true);
    QString downloadWebpagePost(const QUrl& url, const QString& parameters, bool isUtf8 = true);
    // The response header lines "name: value\n", in the reply's order.
    QString head(const QUrl& url);
    QString syncRequest(EnumHTTP::HttpMethod method, const QUrl& url, const QString& text, bool isUtf8);

    int getLastError() const;
    EnumHTTP::StopReason getLastStopReason() const;
    bool isDownloading() const;
    void abortRequest(EnumHTTP::StopReason reason);

    void setUserAgent(const QString& value);
    void setAutoJumps(bool value);
    void setMaxAutoJumps(int value);
    void setTimeOutOption(bool value);
    void setTimeOut(int seconds);
    void setMaxRetries(int value);
    void setCookiesEnabled(bool value);
    void addCookie(const QString& cookie);
    void addCookies(const QString& cookies, const QString& separator);
    QString getCookies(const QString& separator) const;
    void clearCookies();
    void addHeaderParameter(const QString& key, const QString& value);
    void clearHeaderParameters();
    // "A=1;B=2" with ";": one parameter per part, split at its first "=".
    void addHeaderParameters(const QString& parameters, const QString& separator);

    // A bound set from outside (the script runner): while above 0, the inactivity time-out
    // is on and at most this many milliseconds, whatever setTimeOutOption/setTimeOut say.
    void setSilenceLimit(int milliseconds);
    // Largest page body kept; a longer one aborts its reply.
    static const int maxPageBytes = 32 * 1024 * 1024;

    // File mode
    int download(const QUrl& url, QString folder, QString fileName, bool uniqueName);
    int resume(const QUrl& url, const QString& filePath, bool restartOnRefusal);
    void cancel();
    void pause();
    int getFileSize() const;
    int getDownloadSpeed() const;
    int getTimeRemaining() const;
    QFileInfo getDestiationFile() const;
    void setSkipExistentFiles(bool value);
    void setPauseOnDestroy(bool value);
    void setUsePercentageForTimeRemaining(bool value);
    void setDeleteFileOnError(bool value);

    static void setGlobalUserAgent(const QString& userAgent);
    static QString globalUserAgent();
    // Told when a page request of this process starts and stops waiting for its reply (the
    // script runner reports it, so the caller's script clock stops meanwhile); at the stop,
    // with the request's error code (errNone when the site answered).
    static void setPageWaitObserver(void (*observer)(bool waiting, int error));

signals:
    void downloadStarted();
    void downloadFinished(QFileInfo destFile);
    void downloadPaused(QFileInfo destFile);
    void downloadResumed();
    void downloadCanceled();
    void downloadError(int error);
    void downloadEvent(int pos, int max);

protected:
    void timerEvent(QTimerEvent* event) override;

private slots:
    void finished(QNetworkReply* reply);
    void readyRead();
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void metaDataChanged();
    void restartDownloadSignal();

private:
    void construct();
    void copyHttpObject(const Http& other);
    // The network manager, made when a request needs it.
    QNetworkAccessManager* manager();
    void releaseNetworkManager();
    void initData();
    void jumpToURL(QUrl url);
    QNetworkRequest buildRequest(const QUrl& url) const;
    void endPageRequest();
    void endRequestWithError(int error);
    void clearCurrentReply();
    void startTimeOutTimer();
    void startTimeLeftTimer();
    void stopTimers();
    void tick();
    bool timeOutActive() const;
    int effectiveTimeOut() const;
    static int networkReplyToEnumHTTP(int networkError);

    // File mode
    int startDownload(const QUrl& url, QString folder, QString fileName, bool uniqueName, bool restarting);
    void fileRequestFinished(QNetworkReply* reply);
    void restartFailedDownload();
    bool canRestartFailedDownload() const;
    void resetRetries();
    void timeOutDownloadError();
    void sendDownloadError(int error);
    void deleteOutputFile();
    void closeOutputFile();

    QNetworkAccessManager* networkManager = nullptr;
    Cookies* cookieJar = nullptr;
    QNetworkReply* currentReply = nullptr;
    EnumHTTP::HttpMethod requestMethod = EnumHTTP::httpGet;
    EnumHTTP::StopReason lastStopReason = EnumHTTP::stopNone;
    ArrayAvg* speedAverage = nullptr;
    ArrayAvg* progressAverage = nullptr;
    QStringList headerParameters;
    bool cookiesEnabled = true;
    bool pauseOnDestroy = false;
    bool resuming = false;
    bool restartOnResumeRefused = false;
    QString requestUserAgent;
    QFile* outputFile = nullptr;
    QFileInfo destinationFile;
    QUrl requestUrl;
    bool pageMode = false;
    QByteArray pageBytes; // one character per byte when read back as Latin-1
    qint64 pageReceived = 0;
    QString postData;
    int maxAutoJumps = 5;
    int jumpCount = 0;
    bool autoJumps = true;
    bool timeOutOption = true;
    int timeOut = 30000;
    int timeOutTimerId = -1;
    int maxRetries = 3;
    int attemptCount = 1;
    bool skipExistentFiles = false;
    int fileSize = 0;
    int downloadedBytes = 0;
    int lastDownloadedBytes = 0;
    int resumeOffset = 0;
    float percentDone = 0;
    float lastPercentDone = 0;
    int downloadSpeed = 0;
    int timeRemaining = 0;
    int timeLeftTimerId = -1;
    bool usePercentageForTimeRemaining = true;
    bool transferStarted = false;
    bool deleteFileOnError = true;
    int lastError = EnumHTTP::errNone;
    int silenceLimit = 0;
};

Q_DECLARE_METATYPE(Http)
