/*
 * Declares the options store that the library shares, together with the small struct for
 * conversion codes. An owner constructs the object or asks for the single instance, calls load(),
 * reads and changes options through the accessors, and saves explicitly or by destroying it.
 * Setters defined in this header only store their value, while most of those defined elsewhere
 * also send optionsUpdated. Only the language file name is guarded for use from several threads.
 * No accessor checks ranges, so callers get back what was set or read.
 */
#pragma once
#include <QDate>
#include <QDir>
#include <QMutex>
#include <QObject>
#include <QString>

// Codes of a video conversion, stored as they are; nothing here interprets them.
struct VideoConversionConfig
{
    // These initial values serve as the defaults too: setDefault() assigns a fresh struct, and
    // load() falls back on it for each missing key.
    int outputFormat = 0;
    int videoResolution = 0;
    int audioSampleRatio = 0;
    int videoFrameRate = 0;
    int outputQuality = 6;
};

// The video library's process-wide options object: its folders and 52 options that it can
// reset, load from its options file and save back. The file holds passwords, so it is kept
// readable by its owner only.
class ProgramOptions : public QObject
{
    Q_OBJECT
public:
    // applicationFolder defaults to the running program's folder.
    explicit ProgramOptions(const QString& optionsFolder, const QString& applicationFolder = QString());
    // Saves the options.
    ~ProgramOptions() override;

    // The single instance, created on first use with the user's configuration folder +
    // "/Vorla". Safe from any thread; the instance belongs to the main thread.
    static ProgramOptions* instance();
    // Saves the options through the destructor; pointers obtained from instance() are invalid
    // afterwards.
    static void destroyInstance();
    // Makes options the instance (for tests); the previous one is deleted.
    static void setInstance(ProgramOptions* options);

    // Folder of the options file, absolute, without a trailing "/".
    QString getOptionsPath() const;
    // Absolute, and the base from which the plugin, language, tool and internal FFmpeg paths are
    // derived.
    QString getApplicationPath() const;
    QString getOptionsFile() const;
    QString getPluginsPath() const;
    QString getLanguagesPath() const;
    QString getToolsPath() const;
    // Returned whether or not the file is there; ask getIfInternalFFmpegIsInstalled() for that.
    QString getInternalFFmpegPath() const;
    bool getIfInternalFFmpegIsInstalled() const;
    // A QSettings::Format value, passed as int.
    int getOptionsFormat() const;

    static QString defaultOptionsFolder();
    static const char* const optionsFileName;

    // Changes memory only; the file keeps its old values until save() or destruction.
    void setDefault();
    // Discards unsaved changes to the options it resets or finds in the file.
    void load();
    void save();

    // Mutes or restores optionsUpdated for the announcing setters and for sendUpdateSignal()
    // itself.
    void setCanSendUpdateSignal(bool value);
    void sendUpdateSignal();

    // A copy: changing it has no effect until it is handed to setConversionConf(), which replaces
    // all five codes at once.
    VideoConversionConfig getConversionConf() const { return conversionConf; }
    void setConversionConf(const VideoConversionConfig& value);
    // Read from search threads too: both take a lock.
    QString getLanguageFile(bool withPath) const;
    // Unlike the setters defined beside it in the source, it sends no optionsUpdated.
    void setLanguageFile(const QString& value);

    bool getDownloadAutomatically() const { return downloadAutomatically; }
    // Declared without a body because it also announces the change; the same goes for the download
    // folder, the two conversion switches, the FFmpeg location and the popup.
    void setDownloadAutomatically(bool value);
    QString getDownloadDir() const;
    void setDownloadDir(const QString& value);
    bool getConvertVideos() const { return convertVideos; }
    void setConvertVideos(bool value);
    bool getDeleteVideosOnConvert() const { return deleteVideosOnConvert; }
    void setDeleteVideosOnConvert(bool value);
    // Uses the platform's separators, so on Windows the text can differ from what was set.
    QString getFfmpegLibLocation() const;
    void setFfmpegLibLocation(const QString& value);
    bool getDisplayPopup() const { return displayPopup; }
    void setDisplayPopup(bool value);
    bool getSaveRestoreSessions() const { return saveRestoreSessions; }
    // From here on the setters just store. Code that must react to such a change has to be told by
    // the caller, for example through sendUpdateSignal().
    void setSaveRestoreSessions(bool value) { saveRestoreSessions = value; }
    bool getSaveLogDownloadedVideos() const { return saveLogDownloadedVideos; }
    void setSaveLogDownloadedVideos(bool value) { saveLogDownloadedVideos = value; }
    bool getDontRememberDownloadedVideos() const { return dontRememberDownloadedVideos; }
    void setDontRememberDownloadedVideos(bool value) { dontRememberDownloadedVideos = value; }
    bool getBlockAdultContent() const { return blockAdultContent; }
    void setBlockAdultContent(bool value) { blockAdultContent = value; }
    QString getBlockedWebsitesList() const { return blockedWebsitesList; }
    void setBlockedWebsitesList(const QString& value) { blockedWebsitesList = value; }
    QString getBlockAdultContentPassword() const { return blockAdultContentPassword; }
    void setBlockAdultContentPassword(const QString& value) { blockAdultContentPassword = value; }
    int getMaxActiveDownloads() const { return maxActiveDownloads; }
    void setMaxActiveDownloads(int value) { maxActiveDownloads = value; }
    // Accessor and field differ in name here; the field and its key in the file are
    // systemProxyConfiguration.
    bool getUseSystemProxyConfig() const { return systemProxyConfiguration; }
    void setUseSystemProxyConfig(bool value) { systemProxyConfiguration = value; }
    bool getUseProxy() const { return useProxy; }
    void setUseProxy(bool value) { useProxy = value; }
    // The spelling is also that of the stored key. Changing the key would make load() miss the
    // values in existing files; the same holds for mainWinowMaximized.
    QString getProxyAdress() const { return proxyAdress; }
    void setProxyAdress(const QString& value) { proxyAdress = value; }
    QString getProxyPassword() const { return proxyPassword; }
    void setProxyPassword(const QString& value) { proxyPassword = value; }
    QString getProxyUserName() const { return proxyUserName; }
    void setProxyUserName(const QString& value) { proxyUserName = value; }
    int getProxyPort() const { return proxyPort; }
    void setProxyPort(int value) { proxyPort = value; }
    int getProxyType() const { return proxyType; }
    void setProxyType(int value) { proxyType = value; }
    int getDragDropLeft() const { return dragDropLeft; }
    void setDragDropLeft(int value) { dragDropLeft = value; }
    int getDragDropTop() const { return dragDropTop; }
    void setDragDropTop(int value) { dragDropTop = value; }
    int getDragDropAlphaBlendValue() const { return dragDropAlphaBlendValue; }
    void setDragDropAlphaBlendValue(int value) { dragDropAlphaBlendValue = value; }
    bool getDragDropAlphaBlend() const { return dragDropAlphaBlend; }
    void setDragDropAlphaBlend(bool value) { dragDropAlphaBlend = value; }
    bool getInstallAutomaticallyUpdates() const { return installAutomaticallyUpdates; }
    void setInstallAutomaticallyUpdates(bool value) { installAutomaticallyUpdates = value; }
    QDate getLastUpdate() const { return lastUpdate; }
    void setLastUpdate(const QDate& value) { lastUpdate = value; }
    bool getCheckForUpdatesOnStartup() const { return checkForUpdatesOnStartup; }
    void setCheckForUpdatesOnStartup(bool value) { checkForUpdatesOnStartup = value; }
    int getCheckForUpdatesEvery() const { return checkForUpdatesEvery; }
    void setCheckForUpdatesEvery(int value) { checkForUpdatesEvery = value; }
    bool getDisplayBugReport() const { return displayBugReport; }
    void setDisplayBugReport(bool value) { displayBugReport = value; }
    bool getFirstTime() const { return firstTime; }
    void setFirstTime(bool value) { firstTime = value; }
    bool getStayOnTop() const { return stayOnTop; }
    void setStayOnTop(bool value) { stayOnTop = value; }
    bool getMinimizeToSystemTray() const { return minimizeToSystemTray; }
    void setMinimizeToSystemTray(bool value) { minimizeToSystemTray = value; }
    int getMainWindowHeight() const { return mainWindowHeight; }
    void setMainWindowHeight(int value) { mainWindowHeight = value; }
    int getMainWindowWidth() const { return mainWindowWidth; }
    void setMainWindowWidth(int value) { mainWindowWidth = value; }
    bool getMainWinowMaximized() const { return mainWinowMaximized; }
    void setMainWinowMaximized(bool value) { mainWinowMaximized = value; }
    bool getVistaUpdatesMessage() const { return vistaUpdatesMessage; }
    void setVistaUpdatesMessage(bool value) { vistaUpdatesMessage = value; }
    bool getUseInternalFFmpeg() const { return useInternalFFmpeg; }
    // Does not touch ffmpegLibLocation at once. The internal path is put there by load(), so the
    // choice shows after saving and loading again.
    void setUseInternalFFmpeg(bool value) { useInternalFFmpeg = value; }
    bool getDisplayWelcomeMessage() const { return displayWelcomeMessage; }
    void setDisplayWelcomeMessage(bool value) { displayWelcomeMessage = value; }
    bool getDisplayDownloadsMigrator() const { return displayDownloadsMigrator; }
    void setDisplayDownloadsMigrator(bool value) { displayDownloadsMigrator = value; }
    bool getScheduleEnabled() const { return scheduleEnabled; }
    void setScheduleEnabled(bool value) { scheduleEnabled = value; }
    QString getLatestVersionExecuted() const { return latestVersionExecuted; }
    void setLatestVersionExecuted(const QString& value) { latestVersionExecuted = value; }
    bool getDeleteFailedDownloads() const { return deleteFailedDownloads; }
    void setDeleteFailedDownloads(bool value) { deleteFailedDownloads = value; }
    bool getEnableTimeOut() const { return enableTimeOut; }
    void setEnableTimeOut(bool value) { enableTimeOut = value; }
    int getTimeOut() const { return timeOut; }
    void setTimeOut(int value) { timeOut = value; }
    int getMaxRetries() const { return maxRetries; }
    void setMaxRetries(int value) { maxRetries = value; }
    int getTimeRemainingCalculation() const { return timeRemainingCalculation; }
    void setTimeRemainingCalculation(int value) { timeRemainingCalculation = value; }

signals:
    // Sent before the defaults are applied, so the fields still hold their former values.
    void optionsLoadBefore();
    // Sent when the file's values are in place; with no options file, load() returns before
    // reaching it.
    void optionsLoadAfter();
    // The last chance for a directly connected slot to change what gets written.
    void optionsSaveBefore();
    // Also sent during destruction, since the destructor saves; a slot must not keep the pointer.
    void optionsSaveAfter();
    // Carries no hint of which option changed, so a listener has to read again what it uses.
    void optionsUpdated();

private:
    // Can be const because it alters the file on disk and not the object.
    void protectOptionsFile() const;

    // Full path, fixed at construction; there is no way to point the object at another file.
    QString optionsFile;
    QDir applicationFolder;
    bool canSendUpdateSignal = true;
    // Mutable so that the const getter can lock it. It protects languageFile and nothing else.
    mutable QMutex languageLock;
    VideoConversionConfig conversionConf;
    // The initial values from here on are only placeholders that keep the fields defined until
    // load() or setDefault() runs; maxActiveDownloads, for instance, starts at 0 but defaults to
    // 4.
    bool downloadAutomatically = false;
    QString downloadDir;
    bool convertVideos = false;
    bool deleteVideosOnConvert = false;
    // Either the user's location or the internal path, depending on useInternalFFmpeg at the last
    // load().
    QString ffmpegLibLocation;
    bool displayPopup = false;
    bool saveRestoreSessions = false;
    bool saveLogDownloadedVideos = false;
    bool dontRememberDownloadedVideos = false;
    bool blockAdultContent = false;
    QString blockedWebsitesList;
    QString blockAdultContentPassword;
    int maxActiveDownloads = 0;
    bool systemProxyConfiguration = false;
    bool useProxy = false;
    QString proxyAdress;
    QString proxyPassword;
    QString proxyUserName;
    int proxyPort = 0;
    int proxyType = 0;
    int dragDropLeft = 0;
    int dragDropTop = 0;
    int dragDropAlphaBlendValue = 0;
    bool dragDropAlphaBlend = false;
    // File name without folder. Go through the getter and setter inside the class too, since they
    // take languageLock.
    QString languageFile;
    bool installAutomaticallyUpdates = false;
    // A null date until the defaults are applied.
    QDate lastUpdate;
    bool checkForUpdatesOnStartup = false;
    int checkForUpdatesEvery = 0;
    bool displayBugReport = false;
    bool firstTime = false;
    bool stayOnTop = false;
    bool minimizeToSystemTray = false;
    int mainWindowHeight = 0;
    int mainWindowWidth = 0;
    bool mainWinowMaximized = false;
    bool vistaUpdatesMessage = false;
    bool useInternalFFmpeg = false;
    bool displayWelcomeMessage = false;
    bool displayDownloadsMigrator = false;
    bool scheduleEnabled = false;
    QString latestVersionExecuted;
    bool deleteFailedDownloads = false;
    bool enableTimeOut = false;
    int timeOut = 0;
    int maxRetries = 0;
    int timeRemainingCalculation = 0;
};
