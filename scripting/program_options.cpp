/*
 * Keeps the options in memory and moves them between the object and its settings file. load()
 * first sets defaults and then lays the stored values over them, save() writes the fields back
 * under the same keys, and the destructor saves once more. A mutex guards the single instance and
 * a second one guards the language file name; the other fields have no lock. Some setters announce
 * a change through sendUpdateSignal(), which can be muted. Neither the constructor nor instance()
 * reads the file, so load() has to be called before the stored values count.
 */
#include "scripting/program_options.h"

#include "core/ap_private_file.h"
#include "core/ap_video_constants.h"
#include "scripting/language_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>

namespace {
// Held while the instance is created, replaced or deleted. It does not cover later use of the
// pointer that instance() hands out, so a caller must not keep that pointer past destroyInstance()
// or a replacing setInstance().
QMutex instanceLock;
ProgramOptions* programOptionsInstance = nullptr;
} // namespace

const char* const ProgramOptions::optionsFileName = "video-options.conf";

// Only paths are set here; the options keep the initial values from the class until load() or
// setDefault() runs. With an empty applicationFolder the folder comes from QCoreApplication, so
// the application object must exist by then.
ProgramOptions::ProgramOptions(const QString& optionsFolder, const QString& applicationFolder)
    : QObject(nullptr)
    , optionsFile(optionsFolder + QLatin1Char('/') + QLatin1String(optionsFileName))
    , applicationFolder(applicationFolder.isEmpty() ? QCoreApplication::applicationDirPath() : applicationFolder)
    , canSendUpdateSignal(true)
{
}

// Saving here writes whatever the fields hold at that moment. An object that was never loaded
// therefore writes its initial values, for example 0 for maxActiveDownloads, and not what the file
// held before.
ProgramOptions::~ProgramOptions()
{
    save();
}

// The generic location carries no organisation or application name, so the folder is the same
// whichever program uses the library. On Linux it is usually "~/.config/Vorla".
QString ProgramOptions::defaultOptionsFolder()
{
    // Beside the program's own settings file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Vorla");
}

ProgramOptions* ProgramOptions::instance()
{
    // Search threads ask for it too: one creation, under the lock.
    QMutexLocker lock(&instanceLock);
    if (!programOptionsInstance) {
        programOptionsInstance = new ProgramOptions(defaultOptionsFolder());
        // The first caller may be a search thread, and a QObject belongs to the thread that
        // creates it. Moving it lets queued calls to it run in the application's event loop, even
        // after the search thread has ended. Without an application object it stays with its
        // creator.
        if (QCoreApplication* app = QCoreApplication::instance())
            programOptionsInstance->moveToThread(app->thread());
    }
    return programOptionsInstance;
}

// Deleting the instance also saves it, through the destructor. The pointer is reset so that a
// later instance() builds a new object; with no instance this does nothing.
void ProgramOptions::destroyInstance()
{
    QMutexLocker lock(&instanceLock);
    // The lock is still held while the destructor sends the save signals. A slot that runs
    // directly on them must not call instance(), because this mutex is not recursive.
    delete programOptionsInstance;
    programOptionsInstance = nullptr;
}

// Takes ownership of options, which must be on the heap since it is deleted later. Null is
// accepted and leaves no instance, so the next instance() creates the default one.
void ProgramOptions::setInstance(ProgramOptions* options)
{
    QMutexLocker lock(&instanceLock);
    // Passing the current instance again must keep it alive; without this test the stored pointer
    // would refer to a deleted object. A different previous instance saves its options as it goes.
    if (programOptionsInstance != options)
        delete programOptionsInstance;
    programOptionsInstance = options;
}

QString ProgramOptions::getOptionsPath() const
{
    return QFileInfo(optionsFile).absolutePath();
}

QString ProgramOptions::getApplicationPath() const
{
    return applicationFolder.absolutePath();
}

QString ProgramOptions::getOptionsFile() const
{
    return optionsFile;
}

QString ProgramOptions::getPluginsPath() const
{
    // The step up and into Resources matches a macOS bundle, where programs lie in Contents/MacOS
    // and data in Contents/Resources. The ".." stays in the result: "/x/Contents/MacOS" gives
    // "/x/Contents/MacOS/../Resources/plugins".
    return getApplicationPath() + QStringLiteral("/../Resources/plugins");
}

QString ProgramOptions::getLanguagesPath() const
{
    return getApplicationPath() + QStringLiteral("/../Resources/languages");
}

QString ProgramOptions::getToolsPath() const
{
    return getApplicationPath() + QStringLiteral("/../Resources/tools");
}

QString ProgramOptions::getInternalFFmpegPath() const
{
    // Unlike the folders above, this path is cleaned, because it is also stored as
    // ffmpegLibLocation: "/x/Contents/MacOS" gives "/x/Contents/Resources/tools/ffmpeg". Cleaning
    // works on the text alone and does not need the file to exist.
    return QDir::cleanPath(getApplicationPath() + QStringLiteral("/../Resources/tools/ffmpeg"));
}

// Tests only that something exists at the path, not that it can be run.
bool ProgramOptions::getIfInternalFFmpegIsInstalled() const
{
    return QFileInfo::exists(getInternalFFmpegPath());
}

// The same format that load() and save() open the file with; the three must change together.
int ProgramOptions::getOptionsFormat() const
{
    return QSettings::NativeFormat;
}

// Muting is meant to span several setter calls. Changes made meanwhile are stored but not
// remembered as pending, so after switching back on, call sendUpdateSignal() once to announce
// them.
void ProgramOptions::setCanSendUpdateSignal(bool value)
{
    canSendUpdateSignal = value;
}

// The switch gates optionsUpdated alone; the signals around loading and saving are sent regardless
// of it.
void ProgramOptions::sendUpdateSignal()
{
    if (canSendUpdateSignal)
        emit optionsUpdated();
}

void ProgramOptions::setConversionConf(const VideoConversionConfig& value)
{
    conversionConf = value;
    sendUpdateSignal();
}

// With the path, "english_uk.language" becomes "<languages folder>/english_uk.language". The
// result is built before the lock is released, so the caller gets a string that a concurrent
// setLanguageFile() cannot disturb. getLanguagesPath() does not take this lock, which makes the
// call under it possible.
QString ProgramOptions::getLanguageFile(bool withPath) const
{
    QMutexLocker lock(&languageLock);
    return withPath ? getLanguagesPath() + QLatin1Char('/') + languageFile : languageFile;
}

// Expects a bare file name, since getLanguageFile(true) puts the languages folder in front. No
// update signal is sent.
void ProgramOptions::setLanguageFile(const QString& value)
{
    QMutexLocker lock(&languageLock);
    languageFile = value;
}

// Separators are converted only on the way out; the field and the options file keep the text as it
// was set.
QString ProgramOptions::getDownloadDir() const
{
    return QDir::toNativeSeparators(downloadDir);
}

QString ProgramOptions::getFfmpegLibLocation() const
{
    return QDir::toNativeSeparators(ffmpegLibLocation);
}

// Surrounding blanks are cut off. The location lasts in memory, but the next load() replaces it
// with the internal path if useInternalFFmpeg is set in the file.
void ProgramOptions::setFfmpegLibLocation(const QString& value)
{
    ffmpegLibLocation = value.trimmed();
    sendUpdateSignal();
}

// The signal follows the assignment, so a slot reads the new value. It is sent even when the value
// did not change, here and in the other announcing setters.
void ProgramOptions::setDownloadAutomatically(bool value)
{
    downloadAutomatically = value;
    sendUpdateSignal();
}

void ProgramOptions::setDownloadDir(const QString& value)
{
    downloadDir = value;
    sendUpdateSignal();
}

void ProgramOptions::setConvertVideos(bool value)
{
    convertVideos = value;
    sendUpdateSignal();
}

void ProgramOptions::setDeleteVideosOnConvert(bool value)
{
    deleteVideosOnConvert = value;
    sendUpdateSignal();
}

void ProgramOptions::setDisplayPopup(bool value)
{
    displayPopup = value;
    sendUpdateSignal();
}

// Fields are assigned directly and not through the announcing setters, so no optionsUpdated is
// sent. Two values depend on the disk: the FFmpeg location and the language file.
void ProgramOptions::setDefault()
{
    downloadAutomatically = true;
    downloadDir = QDir::homePath() + DEFAULT_DOWNLOADS;
    convertVideos = true;
    deleteVideosOnConvert = true;
    // The internal copy is preferred if it is present; otherwise the location is the file "ffmpeg"
    // under DEFAULT_FFMPEGLIB.
    ffmpegLibLocation = getIfInternalFFmpegIsInstalled() ? getInternalFFmpegPath()
                                                        : DEFAULT_FFMPEGLIB + QStringLiteral("/ffmpeg");
    displayPopup = true;
    // A fresh struct brings back its own initial values: 0 for four codes and 6 for outputQuality.
    conversionConf = VideoConversionConfig();
    blockAdultContent = false;
    blockedWebsitesList = QString();
    blockAdultContentPassword = QString();
    saveRestoreSessions = true;
    saveLogDownloadedVideos = true;
    dontRememberDownloadedVideos = true;
    maxActiveDownloads = 4;
    systemProxyConfiguration = true;
    useProxy = false;
    proxyAdress = QString();
    proxyPassword = QString();
    proxyUserName = QString();
    proxyPort = 0;
    proxyType = 2;
    dragDropLeft = -1;
    dragDropTop = -1;
    dragDropAlphaBlendValue = 100;
    dragDropAlphaBlend = false;
    // Scans the languages folder and picks the entry matching the default locale, or
    // "english_uk.language" if there is none. The setter is used instead of the field because
    // search threads may be reading the name.
    setLanguageFile(LanguageManager::getDefaultUserLanguage(getLanguagesPath()));
    installAutomaticallyUpdates = true;
    lastUpdate = QDate(2007, 1, 1);
    checkForUpdatesOnStartup = true;
    checkForUpdatesEvery = 1;
    displayBugReport = true;
    firstTime = true;
    stayOnTop = false;
    minimizeToSystemTray = false;
    mainWindowHeight = 0;
    mainWindowWidth = 0;
    mainWinowMaximized = false;
    vistaUpdatesMessage = false;
    useInternalFFmpeg = true;
    displayWelcomeMessage = true;
    scheduleEnabled = false;
    deleteFailedDownloads = true;
    enableTimeOut = true;
    timeOut = 30;
    maxRetries = 3;
    timeRemainingCalculation = 0;
}

// Defaults come first because each read below falls back on the field's current value. Without an
// options file they simply stand, and the function ends before the reading starts. The fields are
// assigned directly, so no optionsUpdated is sent; listeners have the load signals.
void ProgramOptions::load()
{
    emit optionsLoadBefore();
    setDefault();
    if (!QFileInfo::exists(optionsFile))
        return;
    {
        QSettings settings(optionsFile, QSettings::NativeFormat);
        // The pattern for the reads below: the second argument is the value already in the field,
        // so a key absent from the file changes nothing. A file without maxActiveDownloads leaves
        // it at 4. Text that is present but not a number does not fall back: toInt() turns "abc"
        // into 0.
        downloadAutomatically = settings.value(QStringLiteral("configuration/downloadAutomatically"), downloadAutomatically).toBool();
        downloadDir = settings.value(QStringLiteral("configuration/downloadDir"), downloadDir).toString();
        convertVideos = settings.value(QStringLiteral("configuration/convertVideos"), convertVideos).toBool();
        deleteVideosOnConvert = settings.value(QStringLiteral("configuration/deleteVideosOnConvert"), deleteVideosOnConvert).toBool();
        ffmpegLibLocation = settings.value(QStringLiteral("configuration/ffmpegLibLocation"), ffmpegLibLocation).toString();
        displayPopup = settings.value(QStringLiteral("configuration/displayPopup"), displayPopup).toBool();
        // The five conversion codes have no group of their own; they lie among the other keys of
        // "configuration". They are not range-checked.
        conversionConf.outputFormat = settings.value(QStringLiteral("configuration/outputFormat"), conversionConf.outputFormat).toInt();
        conversionConf.videoResolution = settings.value(QStringLiteral("configuration/videoResolution"), conversionConf.videoResolution).toInt();
        conversionConf.audioSampleRatio = settings.value(QStringLiteral("configuration/audioSampleRatio"), conversionConf.audioSampleRatio).toInt();
        conversionConf.videoFrameRate = settings.value(QStringLiteral("configuration/videoFrameRate"), conversionConf.videoFrameRate).toInt();
        conversionConf.outputQuality = settings.value(QStringLiteral("configuration/outputQuality"), conversionConf.outputQuality).toInt();
        saveRestoreSessions = settings.value(QStringLiteral("configuration/saveRestoreSessions"), saveRestoreSessions).toBool();
        saveLogDownloadedVideos = settings.value(QStringLiteral("configuration/saveLogDownloadedVideos"), saveLogDownloadedVideos).toBool();
        dontRememberDownloadedVideos = settings.value(QStringLiteral("configuration/dontRememberDownloadedVideos"), dontRememberDownloadedVideos).toBool();
        blockAdultContent = settings.value(QStringLiteral("configuration/blockAdultContent"), blockAdultContent).toBool();
        blockedWebsitesList = settings.value(QStringLiteral("configuration/blockedWebsitesList"), blockedWebsitesList).toString();
        blockAdultContentPassword = settings.value(QStringLiteral("configuration/blockAdultContentPassword"), blockAdultContentPassword).toString();
        maxActiveDownloads = settings.value(QStringLiteral("configuration/maxActiveDownloads"), maxActiveDownloads).toInt();
        systemProxyConfiguration = settings.value(QStringLiteral("configuration/systemProxyConfiguration"), systemProxyConfiguration).toBool();
        useProxy = settings.value(QStringLiteral("configuration/useProxy"), useProxy).toBool();
        proxyAdress = settings.value(QStringLiteral("configuration/proxyAdress"), proxyAdress).toString();
        proxyPassword = settings.value(QStringLiteral("configuration/proxyPassword"), proxyPassword).toString();
        proxyUserName = settings.value(QStringLiteral("configuration/proxyUserName"), proxyUserName).toString();
        proxyPort = settings.value(QStringLiteral("configuration/proxyPort"), proxyPort).toInt();
        proxyType = settings.value(QStringLiteral("configuration/proxyType"), proxyType).toInt();
        dragDropLeft = settings.value(QStringLiteral("configuration/dragDropLeft"), dragDropLeft).toInt();
        dragDropTop = settings.value(QStringLiteral("configuration/dragDropTop"), dragDropTop).toInt();
        dragDropAlphaBlendValue = settings.value(QStringLiteral("configuration/dragDropAlphaBlendValue"), dragDropAlphaBlendValue).toInt();
        dragDropAlphaBlend = settings.value(QStringLiteral("configuration/dragDropAlphaBlend"), dragDropAlphaBlend).toBool();
        // The fallback is fetched first, and getLanguageFile() has released languageLock by the
        // time setLanguageFile() takes it. Holding the lock around both calls would block, as it
        // is not recursive.
        setLanguageFile(settings.value(QStringLiteral("configuration/languageFile"), getLanguageFile(false)).toString());
        installAutomaticallyUpdates = settings.value(QStringLiteral("configuration/installAutomaticallyUpdates"), installAutomaticallyUpdates).toBool();
        // Text that is no valid date gives a null QDate, not the default.
        lastUpdate = settings.value(QStringLiteral("configuration/lastUpdate"), lastUpdate).toDate();
        checkForUpdatesOnStartup = settings.value(QStringLiteral("configuration/checkForUpdatesOnStartup"), checkForUpdatesOnStartup).toBool();
        checkForUpdatesEvery = settings.value(QStringLiteral("configuration/checkForUpdatesEvery"), checkForUpdatesEvery).toInt();
        displayBugReport = settings.value(QStringLiteral("configuration/displayBugReport"), displayBugReport).toBool();
        firstTime = settings.value(QStringLiteral("configuration/firstTime"), firstTime).toBool();
        stayOnTop = settings.value(QStringLiteral("configuration/stayOnTop"), stayOnTop).toBool();
        minimizeToSystemTray = settings.value(QStringLiteral("configuration/minimizeToSystemTray"), minimizeToSystemTray).toBool();
        mainWindowHeight = settings.value(QStringLiteral("configuration/mainWindowHeight"), mainWindowHeight).toInt();
        mainWindowWidth = settings.value(QStringLiteral("configuration/mainWindowWidth"), mainWindowWidth).toInt();
        mainWinowMaximized = settings.value(QStringLiteral("configuration/mainWinowMaximized"), mainWinowMaximized).toBool();
        vistaUpdatesMessage = settings.value(QStringLiteral("configuration/vistaUpdatesMessage"), vistaUpdatesMessage).toBool();
        // Must be read before the test below, and after ffmpegLibLocation, which that test may
        // overwrite. A file with the location "/usr/bin/ffmpeg" and no useInternalFFmpeg key ends
        // with the internal path, since the default is true.
        useInternalFFmpeg = settings.value(QStringLiteral("configuration/useInternalFFmpeg"), useInternalFFmpeg).toBool();
        // The internal program wins whenever it is chosen, installed or not.
        if (useInternalFFmpeg)
            ffmpegLibLocation = getInternalFFmpegPath();
        displayWelcomeMessage = settings.value(QStringLiteral("configuration/displayWelcomeMessage"), displayWelcomeMessage).toBool();
        displayDownloadsMigrator = settings.value(QStringLiteral("configuration/displayDownloadsMigrator"), displayDownloadsMigrator).toBool();
        scheduleEnabled = settings.value(QStringLiteral("configuration/scheduleEnabled"), scheduleEnabled).toBool();
        latestVersionExecuted = settings.value(QStringLiteral("configuration/latestVersionExecuted"), latestVersionExecuted).toString();
        deleteFailedDownloads = settings.value(QStringLiteral("configuration/deleteFailedDownloads"), deleteFailedDownloads).toBool();
        enableTimeOut = settings.value(QStringLiteral("configuration/enableTimeOut"), enableTimeOut).toBool();
        timeOut = settings.value(QStringLiteral("configuration/timeOut"), timeOut).toInt();
        maxRetries = settings.value(QStringLiteral("configuration/maxRetries"), maxRetries).toInt();
        timeRemainingCalculation = settings.value(QStringLiteral("configuration/timeRemainingCalculation"), timeRemainingCalculation).toInt();
        // Sent after the last field is assigned, so slots see the complete set.
        emit optionsLoadAfter();
    }
}

// The file is protected twice: before writing, so that passwords do not go into a file others can
// read, and after it, in case writing the file changed its permissions. The first signal comes
// before any field is read, so a slot running directly on it can still update options that are to
// be saved.
void ProgramOptions::save()
{
    emit optionsSaveBefore();
    protectOptionsFile();
    {
        // The inner block matters: QSettings writes pending values when it is destroyed at the
        // closing brace. Without the block that would happen after the second protectOptionsFile()
        // call.
        QSettings settings(optionsFile, QSettings::NativeFormat);
        // The group prefixes each key, so "timeOut" is stored as "configuration/timeOut", the full
        // name load() asks for. A new option needs its line in both functions, with the same key,
        // and a default in setDefault().
        settings.beginGroup(QStringLiteral("configuration"));
        settings.setValue(QStringLiteral("downloadAutomatically"), downloadAutomatically);
        settings.setValue(QStringLiteral("downloadDir"), downloadDir);
        settings.setValue(QStringLiteral("convertVideos"), convertVideos);
        settings.setValue(QStringLiteral("deleteVideosOnConvert"), deleteVideosOnConvert);
        // Written even while the internal program is in use, though load() then ignores it.
        settings.setValue(QStringLiteral("ffmpegLibLocation"), ffmpegLibLocation);
        settings.setValue(QStringLiteral("displayPopup"), displayPopup);
        // The struct is flattened into five keys here and put together again in load().
        settings.setValue(QStringLiteral("outputFormat"), conversionConf.outputFormat);
        settings.setValue(QStringLiteral("videoResolution"), conversionConf.videoResolution);
        settings.setValue(QStringLiteral("audioSampleRatio"), conversionConf.audioSampleRatio);
        settings.setValue(QStringLiteral("videoFrameRate"), conversionConf.videoFrameRate);
        settings.setValue(QStringLiteral("outputQuality"), conversionConf.outputQuality);
        settings.setValue(QStringLiteral("saveRestoreSessions"), saveRestoreSessions);
        settings.setValue(QStringLiteral("saveLogDownloadedVideos"), saveLogDownloadedVideos);
        settings.setValue(QStringLiteral("dontRememberDownloadedVideos"), dontRememberDownloadedVideos);
        settings.setValue(QStringLiteral("blockAdultContent"), blockAdultContent);
        settings.setValue(QStringLiteral("blockedWebsitesList"), blockedWebsitesList);
        settings.setValue(QStringLiteral("blockAdultContentPassword"), blockAdultContentPassword);
        settings.setValue(QStringLiteral("maxActiveDownloads"), maxActiveDownloads);
        settings.setValue(QStringLiteral("systemProxyConfiguration"), systemProxyConfiguration);
        settings.setValue(QStringLiteral("useProxy"), useProxy);
        settings.setValue(QStringLiteral("proxyAdress"), proxyAdress);
        settings.setValue(QStringLiteral("proxyPassword"), proxyPassword);
        settings.setValue(QStringLiteral("proxyUserName"), proxyUserName);
        settings.setValue(QStringLiteral("proxyPort"), proxyPort);
        settings.setValue(QStringLiteral("proxyType"), proxyType);
        settings.setValue(QStringLiteral("dragDropLeft"), dragDropLeft);
        settings.setValue(QStringLiteral("dragDropTop"), dragDropTop);
        settings.setValue(QStringLiteral("dragDropAlphaBlendValue"), dragDropAlphaBlendValue);
        settings.setValue(QStringLiteral("dragDropAlphaBlend"), dragDropAlphaBlend);
        // The bare name is stored, not the full path, so the setting still holds when the
        // program's folder moves.
        settings.setValue(QStringLiteral("languageFile"), getLanguageFile(false));
        settings.setValue(QStringLiteral("installAutomaticallyUpdates"), installAutomaticallyUpdates);
        settings.setValue(QStringLiteral("lastUpdate"), lastUpdate);
        settings.setValue(QStringLiteral("checkForUpdatesOnStartup"), checkForUpdatesOnStartup);
        settings.setValue(QStringLiteral("checkForUpdatesEvery"), checkForUpdatesEvery);
        settings.setValue(QStringLiteral("displayBugReport"), displayBugReport);
        settings.setValue(QStringLiteral("firstTime"), firstTime);
        settings.setValue(QStringLiteral("stayOnTop"), stayOnTop);
        settings.setValue(QStringLiteral("minimizeToSystemTray"), minimizeToSystemTray);
        settings.setValue(QStringLiteral("mainWindowHeight"), mainWindowHeight);
        settings.setValue(QStringLiteral("mainWindowWidth"), mainWindowWidth);
        settings.setValue(QStringLiteral("mainWinowMaximized"), mainWinowMaximized);
        settings.setValue(QStringLiteral("vistaUpdatesMessage"), vistaUpdatesMessage);
        settings.setValue(QStringLiteral("useInternalFFmpeg"), useInternalFFmpeg);
        settings.setValue(QStringLiteral("displayWelcomeMessage"), displayWelcomeMessage);
        settings.setValue(QStringLiteral("displayDownloadsMigrator"), displayDownloadsMigrator);
        settings.setValue(QStringLiteral("scheduleEnabled"), scheduleEnabled);
        settings.setValue(QStringLiteral("latestVersionExecuted"), latestVersionExecuted);
        settings.setValue(QStringLiteral("deleteFailedDownloads"), deleteFailedDownloads);
        settings.setValue(QStringLiteral("enableTimeOut"), enableTimeOut);
        settings.setValue(QStringLiteral("timeOut"), timeOut);
        settings.setValue(QStringLiteral("maxRetries"), maxRetries);
        settings.setValue(QStringLiteral("timeRemainingCalculation"), timeRemainingCalculation);
        settings.endGroup();
        // Sent while the settings object is still open; its values are flushed just after, at the
        // end of the block.
        emit optionsSaveAfter();
    }
    protectOptionsFile();
}

// The file holds passwords: it is created readable by its owner only and kept so.
void ProgramOptions::protectOptionsFile() const
{
    ApUtilities::createOwnerOnlyFile(optionsFile);
    ApUtilities::restrictToOwner(optionsFile);
}
