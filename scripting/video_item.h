/*
 * Declares the record of one web-video download together with the states it moves through. The
 * main state says what is happening now, the pre-state what is planned next, and a small status
 * number follows the refresh of the video address. Setters come in two groups, with and without
 * the owner check, and the inline getters and tests read the fields directly. A caller that works
 * on an item for a while takes lock(), passes itself to each setter and ends with unlock().
 */
#pragma once
#include "scripting/video_definition.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <atomic>

// Conversion settings that an item carries for itself; stored and returned whole.
struct OverridedVideoConversionConfig
{
    char convertVideo = 0;
    int outputFormat = 0;
    int videoResolution = 0;
    int audioSampleRatio = 0;
    int videoFrameRate = 0;
    int outputQuality = 0;
};

// Fixed to int, so a stored value outside the list is still a defined value.
enum VideoState : int {
    // The comment above allows for stored numbers, so keep existing values and give a new state a
    // new number.
    vsNULL = 0,
    vsGettingURL = 1,
    vsGettedURL = 2,
    vsDownloading = 3,
    vsDownloaded = 4,
    vsConverting = 5,
    vsConverted = 6,
    vsCompleted = 7,
    vsCanceled = 8,
    vsBlocked = 9,
    vsError = 10,
    vsDeleted = 11,
    vsPaused = 12,
    vsResuming = 13,
    vsNeedLogin = 14,
    vsReadyAndPaused = 15,
};

// What is planned for an item, kept beside its state. Any value other than vpsNothing turns
// "Ready" into "Queued..." and "Getting info..." into "Updating info...".
enum VideoPreState {
    vpsNothing = 0,
    vpsPreDownloading = 1,
    vpsPreResuming = 2,
    vpsPreResumingReadyPaused = 3,
};

// One web-video download of the video library: the page URL, the site script's answer,
// the target file, state, progress and an owner lock. Changes that take an owner apply
// only while the item is unlocked or locked by that owner. Other threads read an item only
// in slots of the registry's signals, which reach them queued.
class VideoItem : public QObject
{
    Q_OBJECT
public:
    // Leaves the page URL empty; no setter changes that URL later, only assign() and initData()
    // do.
    VideoItem();
    // Explicit, so that a string is not turned into an item by accident.
    explicit VideoItem(const QString& url);
    VideoItem(const QString& url, const OverridedVideoConversionConfig& conversion);

    // Owner lock
    bool isLocked() const;
    // Both lock calls report success; check the result, since the setters themselves give no sign
    // when they refuse a change.
    bool lock(QObject* owner);
    bool unlock(QObject* owner);

    // Changes under the lock rule
    void setProgress(float value, QObject* owner = nullptr);
    // Sizes and speeds are plain int, which limits them to 2147483647.
    void setVideoSize(int value, QObject* owner = nullptr);
    void setDownloadSpeed(int value, QObject* owner = nullptr);
    void setTimeRemaining(int value, QObject* owner = nullptr);
    void setErrorCode(int value, QObject* owner = nullptr);
    void setState(VideoState value, QObject* owner = nullptr);
    void setAsNULL(QObject* owner = nullptr);
    void setAsGettingURL(QObject* owner = nullptr);
    void setAsGettedURL(QObject* owner = nullptr);
    void setAsReady(QObject* owner = nullptr);
    void setAsDownloading(QObject* owner = nullptr);
    void setAsDownloaded(QObject* owner = nullptr);
    void setAsConverting(QObject* owner = nullptr);
    void setAsConverted(QObject* owner = nullptr);
    void setAsCompleted(QObject* owner = nullptr);
    void setAsCanceled(QObject* owner = nullptr);
    void setAsBlocked(QObject* owner = nullptr);
    void setAsError(QObject* owner = nullptr);
    void setAsDeleted(QObject* owner = nullptr);
    void setAsPaused(QObject* owner = nullptr);
    void setAsResuming(QObject* owner = nullptr);
    void setAsNeedLogin(QObject* owner = nullptr);
    void setAsReadyAndPaused(QObject* owner = nullptr);
    void setAsReported(QObject* owner = nullptr);
    void setAsAudioFile(QObject* owner = nullptr);
    void setVideoFile(const QString& value, QObject* owner = nullptr);
    void setVideoFileSavedTo(const QString& value, QObject* owner = nullptr);
    void setVideoInformation(const VideoDefinition& value, QObject* owner = nullptr);

    // Changes without the lock rule
    void setAsNothingPreState();
    // These setters also work while another owner holds the lock, so the caller has to make sure
    // that it does not disturb that owner.
    void setCustomPreState(VideoPreState value);
    void setAsCustomDownload();
    void setAsNeedUpdateURL(VideoPreState value);
    void setAsUpdatingURL();
    void removeUpdatingURLStatus();
    void setLastUpdateDateTime(const QDateTime& value);
    void assignID();
    void initData();
    // A QObject cannot be copied with the = operator, so this is the way to carry data from one
    // item to another.
    void assign(const VideoItem& other);
    static void initVideoDefinition(VideoDefinition& definition);

    // Read access
    int getID() const { return ID; }
    // Returns a copy: changing it leaves the item as it was until it is passed to
    // setVideoInformation().
    VideoDefinition getVideoInformation() const { return videoInformation; }
    QString getURL() const { return URL; }
    QString getVideoFile() const { return videoFile; }
    QString getVideoFileSavedTo() const { return videoFileSavedTo; }
    float getProgress() const { return progress; }
    int getVideoSize() const { return videoSize; }
    int getDownloadSpeed() const { return downloadSpeed; }
    int getTimeRemaining() const { return timeRemaining; }
    int getErrorCode() const { return errorCode; }
    VideoState getVideoState() const { return state; }
    bool isReported() const { return reported; }
    bool isAudioFile() const { return videoInformation.isAudioFile; }
    bool isCustomDownload() const { return customDownload; }
    bool hasOverridedConversion() const { return overridedConversion; }
    // Meaningful when hasOverridedConversion() is true; otherwise it holds defaults or leftovers.
    OverridedVideoConversionConfig getOverridedVideoConversionConfig() const { return overridedVideoConversionConfig; }
    QDateTime getLastUpdateDateTime() const { return lastUpdateDateTime; }
    bool isPreStateNothing() const { return preState == vpsNothing; }
    bool isPreDownloading() const { return preState == vpsPreDownloading; }
    bool isPreResuming() const { return preState == vpsPreResuming; }
    bool isPreResumingReadyPaused() const { return preState == vpsPreResumingReadyPaused; }
    // True between the request for a new address and the start of the update; isUpdatingUrl()
    // takes over from there.
    bool needUpdateUrl() const { return urlUpdateStatus == 1; }
    bool isUpdatingUrl() const { return urlUpdateStatus == 2; }

    // State tests
    bool isNULL() const { return state == vsNULL; }
    bool isGettingURL() const { return state == vsGettingURL; }
    bool isGettedURL() const { return state == vsGettedURL; }
    bool isReady() const { return state == vsGettedURL; }
    bool isDownloading() const { return state == vsDownloading; }
    bool isDownloaded() const { return state == vsDownloaded; }
    bool isConverting() const { return state == vsConverting; }
    bool isConverted() const { return state == vsConverted; }
    bool isCompleted() const { return state == vsCompleted; }
    bool isCanceled() const { return state == vsCanceled; }
    bool isBlocked() const { return state == vsBlocked; }
    // Tests the state and not errorCode, which may be set without it.
    bool hasErrors() const { return state == vsError; }
    bool isDeleted() const { return state == vsDeleted; }
    bool isPaused() const { return state == vsPaused; }
    bool isResuming() const { return state == vsResuming; }
    // Asks for the state vsNeedLogin; the needLogin flag in the site's answer is separate and does
    // not set it.
    bool needLogin() const { return state == vsNeedLogin; }
    bool isReadyAndPaused() const { return state == vsReadyAndPaused; }

    // Composite tests
    bool isBussy() const;
    bool isRemovable() const;
    bool isRenameable() const;
    bool isDownloadable() const;
    bool isResetable() const;
    bool isAnyKindOfPaused() const;
    bool isPauseable() const;
    bool hasAnImportantError() const;
    bool isUrlExpired() const;

    // Display texts
    QString getDisplayLabel() const;
    QString getVideoStateAsString() const;
    QString getDisplayProgress() const;
    QString getDisplaySize() const;
    QString getDisplayDownloadSpeed() const;
    QString getDisplayTimeRemaining() const;
    QString getErrorMessage() const;

private:
    // The one place that holds the lock rule; a new setter with an owner parameter has to call it
    // before it writes.
    bool mayChange(QObject* owner) const;
    void init(const QString& url);

    // Atomic because items may be constructed in several threads at once.
    static std::atomic<int> internalID;

    // Becomes 1 or higher in the constructor, so 0 never names a finished item.
    int ID = 0;
    VideoDefinition videoInformation;
    QString URL;
    QString videoFile;
    QString videoFileSavedTo;
    int errorCode = 0;
    // A percentage from 0 to 100, kept in that range by setProgress().
    float progress = 0;
    int videoSize = 0;
    int downloadSpeed = 0;
    int timeRemaining = 0;
    VideoState state = vsNULL;
    VideoPreState preState = vpsNothing;
    // Not owned and only compared, never dereferenced. Nothing clears it when the owner is
    // destroyed, so an owner must unlock first or the item stays closed to others.
    QObject* lockOwner = nullptr;
    bool reported = false;
    bool overridedConversion = false;
    OverridedVideoConversionConfig overridedVideoConversionConfig;
    // Set for items whose address does not age: isUrlExpired() is always false for them.
    bool customDownload = false;
    // Invalid until a site answer or an explicit time is stored.
    QDateTime lastUpdateDateTime;
    // 0 for no update, 1 for update needed, 2 for update running.
    int urlUpdateStatus = 0;
};
