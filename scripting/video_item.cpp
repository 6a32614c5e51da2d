/*
 * Keeps the record of one download and answers questions about it. The constructors share init(),
 * which takes a fresh ID, resets the site answer and stores the page URL. Setters with an owner
 * parameter ask mayChange() first and silently drop a refused change, so a caller that must know
 * has to read the value back. Pre-state and URL-update setters skip that check. The tests and
 * display texts are worked out from the stored fields on each call. Nothing here emits a signal or
 * takes a mutex, so notifying others and keeping threads apart is up to the caller.
 */
#include "scripting/video_item.h"

#include "scripting/html_format_helpers.h"

// Shared by all items; since the counter is incremented before use, the first item gets ID 1.
std::atomic<int> VideoItem::internalID{0};

VideoItem::VideoItem()
    : QObject(nullptr)
{
    init(QString());
}

VideoItem::VideoItem(const QString& url)
    : QObject(nullptr)
{
    init(url);
}

// The flag and the settings belong together: hasOverridedConversion() reports whether the stored
// settings were given for this item.
VideoItem::VideoItem(const QString& url, const OverridedVideoConversionConfig& conversion)
    : QObject(nullptr)
{
    init(url);
    overridedConversion = true;
    overridedVideoConversionConfig = conversion;
}

// URL is the page address given by the caller, while videoInformation.URL stays empty until a site
// answer is stored.
void VideoItem::init(const QString& url)
{
    assignID();
    initVideoDefinition(videoInformation);
    URL = url;
}

// The atomic increment returns its own new value, so two threads cannot get the same ID. A further
// call on the same item replaces its ID.
void VideoItem::assignID()
{
    // Items may be made in any thread.
    ID = ++internalID;
}

bool VideoItem::isLocked() const
{
    return lockOwner != nullptr;
}

// The lock does not nest: a second call by the same owner also returns false, and a single
// unlock() frees the item.
bool VideoItem::lock(QObject* owner)
{
    if (lockOwner)
        return false;
    lockOwner = owner;
    return true;
}

// Fails for an unlocked item as well as for a foreign owner, so true means that this call ended
// the lock.
bool VideoItem::unlock(QObject* owner)
{
    if (!lockOwner || lockOwner != owner)
        return false;
    lockOwner = nullptr;
    return true;
}

// With the default null owner, a setter works on an unlocked item but is refused on a locked one.
bool VideoItem::mayChange(QObject* owner) const
{
    return !lockOwner || lockOwner == owner;
}

// Clamped to a percentage: 120 is stored as 100 and -5 as 0.
void VideoItem::setProgress(float value, QObject* owner)
{
    if (mayChange(owner))
        progress = qBound(0.0f, value, 100.0f);
}

// A negative size becomes 0, which getDisplaySize() shows as "-".
void VideoItem::setVideoSize(int value, QObject* owner)
{
    if (mayChange(owner))
        videoSize = qMax(value, 0);
}

void VideoItem::setDownloadSpeed(int value, QObject* owner)
{
    if (mayChange(owner))
        downloadSpeed = qMax(value, 0);
}

void VideoItem::setTimeRemaining(int value, QObject* owner)
{
    if (mayChange(owner))
        timeRemaining = qMax(value, 0);
}

// Stores the code alone. hasErrors() looks at the state, so setAsError() is needed as well to make
// the item count as failed.
void VideoItem::setErrorCode(int value, QObject* owner)
{
    if (mayChange(owner))
        errorCode = value;
}

// Any state may follow any other; no transition is checked, and preState keeps its value.
void VideoItem::setState(VideoState value, QObject* owner)
{
    if (mayChange(owner))
        state = value;
}

void VideoItem::setAsNULL(QObject* owner) { setState(vsNULL, owner); }
void VideoItem::setAsGettingURL(QObject* owner) { setState(vsGettingURL, owner); }
void VideoItem::setAsGettedURL(QObject* owner) { setState(vsGettedURL, owner); }
// Ready and "getted URL" are one state, so isReady() and isGettedURL() always agree.
void VideoItem::setAsReady(QObject* owner) { setState(vsGettedURL, owner); }
void VideoItem::setAsDownloading(QObject* owner) { setState(vsDownloading, owner); }
void VideoItem::setAsDownloaded(QObject* owner) { setState(vsDownloaded, owner); }
void VideoItem::setAsConverting(QObject* owner) { setState(vsConverting, owner); }
void VideoItem::setAsConverted(QObject* owner) { setState(vsConverted, owner); }
void VideoItem::setAsCompleted(QObject* owner) { setState(vsCompleted, owner); }
void VideoItem::setAsCanceled(QObject* owner) { setState(vsCanceled, owner); }
void VideoItem::setAsBlocked(QObject* owner) { setState(vsBlocked, owner); }
void VideoItem::setAsError(QObject* owner) { setState(vsError, owner); }
void VideoItem::setAsDeleted(QObject* owner) { setState(vsDeleted, owner); }
void VideoItem::setAsResuming(QObject* owner) { setState(vsResuming, owner); }
void VideoItem::setAsNeedLogin(QObject* owner) { setState(vsNeedLogin, owner); }
void VideoItem::setAsReadyAndPaused(QObject* owner) { setState(vsReadyAndPaused, owner); }

// Does not go through setState() because the pre-state must go too. A queued item, vsGettedURL
// with vpsPreDownloading, would otherwise show "Queued..." instead of "Ready" when it returns to
// vsGettedURL.
void VideoItem::setAsPaused(QObject* owner)
{
    if (!mayChange(owner))
        return;
    state = vsPaused;
    preState = vpsNothing;
}

void VideoItem::setAsReported(QObject* owner)
{
    if (mayChange(owner))
        reported = true;
}

void VideoItem::setAsAudioFile(QObject* owner)
{
    if (mayChange(owner))
        videoInformation.isAudioFile = true;
}

// The name passes through htmlToStr(), as the title does in setVideoInformation(); the saved path
// below is stored unchanged.
void VideoItem::setVideoFile(const QString& value, QObject* owner)
{
    if (mayChange(owner))
        videoFile = htmlToStr(value);
}

void VideoItem::setVideoFileSavedTo(const QString& value, QObject* owner)
{
    if (mayChange(owner))
        videoFileSavedTo = value;
}

// Takes over a fresh site answer. Besides the data it restarts the age that isUrlExpired()
// measures and ends a requested or running URL update. The pre-state stays, so what was planned
// for the item is still known afterwards.
void VideoItem::setVideoInformation(const VideoDefinition& value, QObject* owner)
{
    if (!mayChange(owner))
        return;
    videoInformation = value;
    // Must follow the whole-struct assignment, which would otherwise put the raw title back.
    videoInformation.title = htmlToStr(value.title);
    lastUpdateDateTime = QDateTime::currentDateTime();
    urlUpdateStatus = 0;
}

void VideoItem::setAsNothingPreState()
{
    preState = vpsNothing;
}

void VideoItem::setCustomPreState(VideoPreState value)
{
    preState = value;
}

void VideoItem::setAsCustomDownload()
{
    customDownload = true;
}

// First step of a URL update: status 1 asks for it, setAsUpdatingURL() makes it 2, and
// setVideoInformation() or removeUpdatingURLStatus() brings it back to 0. The pre-state records
// what is to follow.
void VideoItem::setAsNeedUpdateURL(VideoPreState value)
{
    preState = value;
    urlUpdateStatus = 1;
}

void VideoItem::setAsUpdatingURL()
{
    urlUpdateStatus = 2;
}

void VideoItem::removeUpdatingURLStatus()
{
    urlUpdateStatus = 0;
}

void VideoItem::setLastUpdateDateTime(const QDateTime& value)
{
    lastUpdateDateTime = value;
}

// Empties the item for reuse without asking for the lock. The ID and the lock owner stay, so the
// item keeps its identity and whoever holds it.
void VideoItem::initData()
{
    URL.clear();
    videoFile.clear();
    videoFileSavedTo.clear();
    progress = 0;
    videoSize = 0;
    downloadSpeed = 0;
    timeRemaining = 0;
    state = vsNULL;
    videoInformation.URL.clear();
    videoInformation.title.clear();
    reported = false;
    // Clearing the flag is enough to turn the item's own conversion off; the stored settings may
    // keep their old values.
    overridedConversion = false;
    customDownload = false;
    errorCode = 0;
    urlUpdateStatus = 0;
    preState = vpsNothing;
}

// Copies the download data from another item without asking for the lock. The ID and lock owner
// remain this item's own, so two items never share an ID through a copy.
void VideoItem::assign(const VideoItem& other)
{
    URL = other.URL;
    videoFile = other.videoFile;
    videoFileSavedTo = other.videoFileSavedTo;
    progress = other.progress;
    videoSize = other.videoSize;
    downloadSpeed = other.downloadSpeed;
    timeRemaining = other.timeRemaining;
    state = other.state;
    videoInformation.URL = other.videoInformation.URL;
    videoInformation.title = other.videoInformation.title;
    videoInformation.extension = other.videoInformation.extension;
    videoInformation.needLogin = other.videoInformation.needLogin;
    videoInformation.isAudioFile = other.videoInformation.isAudioFile;
    reported = other.reported;
    errorCode = other.errorCode;
    overridedConversion = other.overridedConversion;
    overridedVideoConversionConfig = other.overridedVideoConversionConfig;
    customDownload = other.customDownload;
}

// Static, so a definition outside any item can get the same starting values, among them the ".flv"
// extension.
void VideoItem::initVideoDefinition(VideoDefinition& definition)
{
    definition.URL.clear();
    definition.title.clear();
    definition.extension = QStringLiteral(".flv");
    definition.needLogin = false;
    definition.isAudioFile = false;
}

bool VideoItem::isBussy() const
{
    return isGettingURL() || isDownloading() || isConverting();
}

bool VideoItem::isRemovable() const
{
    return !isBussy();
}

bool VideoItem::isRenameable() const
{
    return !isBussy();
}

// A queued item counts too, because it is in the ready state with a pre-state set.
bool VideoItem::isDownloadable() const
{
    return isReady() || isCanceled();
}

bool VideoItem::isResetable() const
{
    return isCanceled() || isBlocked() || hasErrors();
}

bool VideoItem::isAnyKindOfPaused() const
{
    return isPaused() || isReadyAndPaused();
}

bool VideoItem::isPauseable() const
{
    return isDownloading() || isResuming() || isReady();
}

// Picks codes about the address or the remote server: 22, 28 to 33 and 102. Local file trouble
// such as 21 or 27 gives false. The numbers match those in getErrorMessage(), so a new code may
// need a place in both.
bool VideoItem::hasAnImportantError() const
{
    return errorCode == 22 || (errorCode >= 28 && errorCode <= 33) || errorCode == 102;
}

// An address counts as old from 300 seconds on: after 299 it is still good, after 300 it is not.
// With no update time set, secsTo() returns 0 and the answer is false. Custom downloads do not
// expire.
bool VideoItem::isUrlExpired() const
{
    if (customDownload)
        return false;
    return lastUpdateDateTime.secsTo(QDateTime::currentDateTime()) >= 300;
}

QString VideoItem::getDisplayLabel() const
{
    return videoInformation.title.isEmpty() ? URL : videoInformation.title;
}

// The pre-state changes the text of two states: a vsGettedURL item reads "Ready" without one and
// "Queued..." with one.
QString VideoItem::getVideoStateAsString() const
{
    switch (state) {
    case vsNULL:
        return tr("-");
    case vsGettingURL:
        return preState == vpsNothing ? tr("Getting info...") : tr("Updating info...");
    case vsGettedURL:
        return preState == vpsNothing ? tr("Ready") : tr("Queued...");
    case vsDownloading:
        return tr("Downloading...");
    case vsDownloaded:
        return tr("Downloaded");
    case vsConverting:
        return tr("Converting...");
    case vsConverted:
        return tr("Converted");
    case vsCompleted:
        return tr("Completed");
    case vsCanceled:
        return tr("Canceled");
    case vsBlocked:
        return tr("Blocked");
    case vsError:
        return tr("Error");
    case vsDeleted:
        return tr("Deleted");
    case vsPaused:
        return tr("Paused");
    case vsResuming:
        return tr("Resuming...");
    case vsNeedLogin:
        return tr("Need login...");
    case vsReadyAndPaused:
        return tr("Paused");
    }
    // Reached by a value outside the enumerators. Having no default branch above lets the compiler
    // warn about a state that was forgotten.
    return QStringLiteral("-");
}

// The percentage has a meaning only during a download or conversion; otherwise the state text
// takes its place.
QString VideoItem::getDisplayProgress() const
{
    if (isDownloading() || isConverting())
        return floatToStr(progress, 2) + QLatin1Char('%');
    return getVideoStateAsString();
}

QString VideoItem::getDisplaySize() const
{
    return videoSize == 0 ? QStringLiteral("-") : fileSizeToString(videoSize);
}

// The speed of the last download may still be stored, so the state decides whether it is shown.
QString VideoItem::getDisplayDownloadSpeed() const
{
    if (!isDownloading())
        return QStringLiteral("-");
    return fileSizeToString(downloadSpeed) + tr("/sec");
}

QString VideoItem::getDisplayTimeRemaining() const
{
    if (!isDownloading() && !isConverting())
        return QStringLiteral("-");
    return secondsToHMS(timeRemaining, false, false);
}

// Code 0 means no error and gives an empty text. A code without a case of its own, such as 1, gets
// the general connection message.
QString VideoItem::getErrorMessage() const
{
    switch (errorCode) {
    case 0:
        return QString();
    case 20:
        return tr("Unable to create the destination dir");
    case 21:
        return tr("Unable to create the destination file");
    case 22:
        return tr("Invalid URL");
    case 23:
        return tr("An another download is already active");
    case 24:
        return tr("Invalid file size");
    case 25:
        return tr("The video to resume is missing");
    case 26:
        return tr("Unable resume the download");
    case 27:
        return tr("Unable append data to file");
    case 28:
        return tr("The maximum allowed http redirections has been reached");
    case 29:
        return tr("The connection to the remote server timed out");
    case 30:
        return tr("The remote server refused the connection (the server is not accepting requests)");
    case 31:
        return tr("The remote host name was not found (invalid hostname)");
    case 32:
        return tr("The access to the remote content was denied");
    case 33:
        return tr("The remote content was not found at the server ");
    case 100:
        return tr("flvstreamer is missing (impossible download from RTMP server)");
    case 101:
        return tr("Unable to open the destination file");
    case 102:
        return tr("Failed to connect with RTMP server");
    case 103:
        return tr("Unable to resume the FLV file");
    case 104:
        return tr("Download incomplete (due to download errors)");
    case 105:
        return tr("Failed on initialize the pthread_create");
    case 106:
        return tr("File to resume not found");
    default:
        return tr("Connection error: Unable to download the video");
    }
}
