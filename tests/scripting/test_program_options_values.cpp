// The options of the video library: defaults, load, save, notifications, file mode.
#include "support/vorla_test.h"

#include "core/ap_video_constants.h"
#include "scripting/program_options.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Gives the permission bits of a file, or -1 if it cannot be examined, a value that matches no
// real mode.
int fileMode(const QString& path)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // The mask drops the file type: 0100600 for a regular file becomes 0600.
    return int(st.st_mode & 0777);
}

} // namespace

// Each test makes its own folder for the options file and builds ProgramOptions on it, so no
// values pass from one test to another. The application folder in dir is shared, as it only serves
// to derive the paths of languages, plugins and tools. Values go in through setters or a QSettings
// file and are read back through getters, a second object or QSettings, while signal spies count
// what load and the setters announce.
class TestProgramOptionsValues : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // The bin level is needed because the resource paths go up one folder: app/bin/../Resources is
    // app/Resources.
    QString appFolder() const { return dir.path() + "/app/bin"; }

private slots:
    void initTestCase() { QVERIFY(QDir().mkpath(appFolder())); }

    void defaultsWithoutFile()
    {
        QTemporaryDir folder;
        ProgramOptions options(folder.path(), appFolder());
        // The spies are attached before load so that they catch its signals. With no file there is
        // only optionsLoadBefore; optionsLoadAfter comes when a file was read, as oneKeyInTheFile
        // shows.
        QSignalSpy before(&options, &ProgramOptions::optionsLoadBefore);
        QSignalSpy after(&options, &ProgramOptions::optionsLoadAfter);
        QSignalSpy updated(&options, &ProgramOptions::optionsUpdated);
        options.load();
        QCOMPARE(before.size(), 1);
        QCOMPARE(after.size(), 0);
        QCOMPARE(updated.size(), 0);
        QVERIFY(options.getDownloadAutomatically());
        QCOMPARE(options.getDownloadDir(), QDir::toNativeSeparators(QDir::homePath() + "/downloads"));
        QCOMPARE(options.getFfmpegLibLocation(), QString("/usr/bin/ffmpeg"));
        QCOMPARE(options.getConversionConf().outputQuality, 6);
        QCOMPARE(options.getConversionConf().outputFormat, 0);
        QCOMPARE(options.getMaxActiveDownloads(), 4);
        QCOMPARE(options.getProxyType(), 2);
        QCOMPARE(options.getDragDropLeft(), -1);
        QCOMPARE(options.getDragDropAlphaBlendValue(), 100);
        QCOMPARE(options.getLanguageFile(false), QString("english_uk.language"));
        // With true the languages folder is put in front of the bare file name, and the ".." stays
        // in the path as it is.
        QCOMPARE(options.getLanguageFile(true), appFolder() + "/../Resources/languages/english_uk.language");
        QCOMPARE(options.getLastUpdate(), QDate(2007, 1, 1));
        QVERIFY(options.getUseSystemProxyConfig());
        QVERIFY(!options.getUseProxy());
        // True by default, yet the location above is /usr/bin/ffmpeg: without an options file,
        // load does not switch the location to the internal program.
        QVERIFY(options.getUseInternalFFmpeg());
        QVERIFY(!options.getDisplayDownloadsMigrator());
        QCOMPARE(options.getLatestVersionExecuted(), QString());
        QCOMPARE(options.getTimeOut(), 30);
        QCOMPARE(options.getMaxRetries(), 3);
        QCOMPARE(options.getBlockedWebsitesList(), QString());
        QCOMPARE(options.getOptionsFormat(), 0);
        QCOMPARE(options.getPluginsPath(), appFolder() + "/../Resources/plugins");
        QCOMPARE(options.getToolsPath(), appFolder() + "/../Resources/tools");
        // Unlike the paths above, this one is resolved: app/bin/.. has become app.
        QCOMPARE(options.getInternalFFmpegPath(), dir.path() + "/app/Resources/tools/ffmpeg");
        QVERIFY(!options.getIfInternalFFmpegIsInstalled());
    }

    void oneKeyInTheFile()
    {
        QTemporaryDir folder;
        {
            // The inner block matters: QSettings writes its values at the latest when it is
            // destroyed, which has to happen before load reads the file.
            QSettings settings(folder.path() + "/video-options.conf", QSettings::NativeFormat);
            settings.setValue("configuration/timeOut", 60);
            settings.setValue("configuration/useInternalFFmpeg", true);
            // Stored beside useInternalFFmpeg on purpose, so that load has to choose between the
            // two.
            settings.setValue("configuration/ffmpegLibLocation", "/opt/other/ffmpeg");
        }
        ProgramOptions options(folder.path(), appFolder());
        QSignalSpy after(&options, &ProgramOptions::optionsLoadAfter);
        options.load();
        QCOMPARE(after.size(), 1);
        QCOMPARE(options.getTimeOut(), 60);
        // Keys that the file lacks get their defaults: timeOut is the stored 60, while maxRetries
        // is still 3.
        QCOMPARE(options.getMaxRetries(), 3);
        QVERIFY(options.getConvertVideos());
        // The internal program wins, installed or not.
        QCOMPARE(options.getFfmpegLibLocation(), options.getInternalFFmpegPath());
        QVERIFY(!options.getIfInternalFFmpegIsInstalled());
    }

    void saveAndLoadRoundTrip()
    {
        QTemporaryDir folder;
        {
            // This object is gone before the second one loads, so the values checked below can
            // only have come through the file.
            ProgramOptions options(folder.path(), appFolder());
            options.load();
            options.setDownloadAutomatically(false);
            options.setDownloadDir("/data/videos");
            // Has to be off for /opt/ffmpeg to survive, because with it on, load replaces the
            // location by the internal path.
            options.setUseInternalFFmpeg(false);
            options.setFfmpegLibLocation("/opt/ffmpeg");
            // Five different numbers, so that two fields swapped in saving or loading would show:
            // the format is 1, the resolution 2, the sample ratio 3, the frame rate 4 and the
            // quality 5.
            options.setConversionConf({1, 2, 3, 4, 5});
            options.setBlockAdultContent(true);
            // The leading bar belongs to the value and has to come back with it.
            options.setBlockedWebsitesList("|a|b");
            // Differs from the proxy password, so that a mix-up of the two keys would be noticed.
            options.setBlockAdultContentPassword("secret-one");
            options.setProxyPassword("secret-two");
            options.setMaxActiveDownloads(9);
            options.setUseSystemProxyConfig(false);
            options.setProxyAdress("proxy.local");
            options.setProxyPort(3128);
            options.setLanguageFile("german.language");
            options.setLastUpdate(QDate(2021, 5, 17));
            options.setMainWinowMaximized(true);
            options.setDisplayDownloadsMigrator(true);
            options.setLatestVersionExecuted("1.3.5");
            options.setTimeRemainingCalculation(2);
            options.setDragDropLeft(40);
            options.save();
            // Only the owner may read and write the file, which matters because both passwords are
            // saved with the options.
            QCOMPARE(fileMode(options.getOptionsFile()), 0600);
        }
        ProgramOptions again(folder.path(), appFolder());
        again.load();
        QVERIFY(!again.getDownloadAutomatically());
        QCOMPARE(again.getDownloadDir(), QString("/data/videos"));
        QCOMPARE(again.getFfmpegLibLocation(), QString("/opt/ffmpeg"));
        const VideoConversionConfig conf = again.getConversionConf();
        QCOMPARE(QList<int>({conf.outputFormat, conf.videoResolution, conf.audioSampleRatio, conf.videoFrameRate,
                             conf.outputQuality}),
                 QList<int>({1, 2, 3, 4, 5}));
        QVERIFY(again.getBlockAdultContent());
        QCOMPARE(again.getBlockedWebsitesList(), QString("|a|b"));
        QCOMPARE(again.getBlockAdultContentPassword(), QString("secret-one"));
        QCOMPARE(again.getProxyPassword(), QString("secret-two"));
        QCOMPARE(again.getMaxActiveDownloads(), 9);
        QVERIFY(!again.getUseSystemProxyConfig());
        QCOMPARE(again.getProxyAdress(), QString("proxy.local"));
        QCOMPARE(again.getProxyPort(), 3128);
        QCOMPARE(again.getLanguageFile(false), QString("german.language"));
        QCOMPARE(again.getLastUpdate(), QDate(2021, 5, 17));
        QVERIFY(again.getMainWinowMaximized());
        QVERIFY(again.getDisplayDownloadsMigrator());
        QCOMPARE(again.getLatestVersionExecuted(), QString("1.3.5"));
        QCOMPARE(again.getTimeRemainingCalculation(), 2);
        QCOMPARE(again.getDragDropLeft(), 40);
    }

    void destroyingTheInstanceSaves()
    {
        QTemporaryDir folder;
        // Made with new because the singleton takes it over through setInstance and
        // destroyInstance ends its life; the test must not delete it.
        auto* options = new ProgramOptions(folder.path(), appFolder());
        ProgramOptions::setInstance(options);
        QCOMPARE(ProgramOptions::instance(), options);
        options->load();
        options->setTimeOut(77);
        // There is no call of save in this test: destroying the instance is what writes the 77.
        ProgramOptions::destroyInstance();
        const QString file = folder.path() + "/video-options.conf";
        QVERIFY(QFile::exists(file));
        QCOMPARE(fileMode(file), 0600);
        // Read with QSettings directly, so the check does not depend on ProgramOptions loading
        // correctly.
        QCOMPARE(QSettings(file, QSettings::NativeFormat).value("configuration/timeOut").toInt(), 77);
        // Asking again after destruction creates a new instance, which the next line removes so
        // that it does not stay behind.
        QVERIFY(ProgramOptions::instance() != nullptr);
        ProgramOptions::destroyInstance();
    }

    void notifications()
    {
        QTemporaryDir folder;
        ProgramOptions options(folder.path(), appFolder());
        // Done before the spy is attached, so that signals from setting the defaults are not
        // counted.
        options.setDefault();
        QSignalSpy updated(&options, &ProgramOptions::optionsUpdated);
        options.setFfmpegLibLocation(" /x ");
        // Blanks around the path are cut off.
        QCOMPARE(options.getFfmpegLibLocation(), QString("/x"));
        QCOMPARE(updated.size(), 1);
        options.setMaxActiveDownloads(2);
        options.setTimeOut(5);
        // Not every setter announces itself: the download limit and the time-out leave the count
        // at 1.
        QCOMPARE(updated.size(), 1);
        // True is already the default, so the signal comes even when the value does not change.
        // With the five setters that follow, the count goes from 1 to 7.
        options.setDownloadAutomatically(true);
        options.setDownloadDir("/d");
        options.setConvertVideos(true);
        options.setDeleteVideosOnConvert(true);
        options.setDisplayPopup(true);
        options.setConversionConf(VideoConversionConfig());
        QCOMPARE(updated.size(), 7);

        // Now the same seven setters run silently and the count stays at 7.
        options.setCanSendUpdateSignal(false);
        options.setDownloadAutomatically(false);
        options.setDownloadDir("/e");
        options.setConvertVideos(false);
        options.setDeleteVideosOnConvert(false);
        options.setFfmpegLibLocation("/f");
        options.setDisplayPopup(false);
        options.setConversionConf(VideoConversionConfig());
        QCOMPARE(updated.size(), 7);
    }
};

VORLA_TEST_MAIN(TestProgramOptionsValues)
#include "test_program_options_values.moc"
