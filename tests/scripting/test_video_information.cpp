// The site-script registry: loading, lookups, blocking, captions, images, favicons and
// the resolution of video items in its thread.
#include "support/vorla_test.h"
#include "support/test_time_factor.h"

#include "script_test_support.h"
#include "support/http_test_server.h"
#include "core/ap_video_constants.h"
#include "scripting/program_options.h"
#include "scripting/script_run_guard.h"
#include "scripting/video_information.h"
#include "scripting/video_information_icons_catcher.h"
#include "scripting/video_information_plugin.h"
#include "scripting/video_item.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>

using VorlaTest::HttpFileOptions;
using VorlaTest::HttpTestServer;

namespace {

// Builds the source of a minimal site script. The text in extra lands inside RegistVideoService,
// where properties such as musicSite are assigned, while body follows it and adds further global
// functions. script("vid") has the ID "vid" and the caption "Cap vid".
QByteArray script(const QByteArray& id, const QByteArray& extra = QByteArray(), const QByteArray& body = QByteArray())
{
    return "function RegistVideoService() { version = '1'; minVersion = '1.0'; ID = '" + id + "'; caption = 'Cap "
           + id + "'; " + extra + " }\n" + body;
}

// PNG is lossless, so the colour read back from a loaded icon matches exactly. The buffer writes
// into png and has to be opened for writing before the image is saved.
QByteArray pngBytes(const QColor& color)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// One pixel is enough for images of a single colour. The mask removes the alpha byte, so opaque
// green compares as 0x00FF00.
QRgb colorOf(const QPixmap& pixmap)
{
    return pixmap.toImage().pixel(0, 0) & 0xFFFFFF;
}

} // namespace

// Records the registry's signals in the test's thread.
struct ResolutionLog : QObject
{
    QStringList events;
    ResolutionLog(VideoInformation& registry)
    {
        // Passing this as the context makes Qt deliver the signal in the log's thread, queued when
        // the registry emits it from another one. The list therefore needs no lock, but it grows
        // only while the test runs its event loop, which is why the tests wait with QTRY macros.
        connect(&registry, &VideoInformation::informationStarted, this, [this](VideoItem*) { events << "started"; });
        connect(&registry, &VideoInformation::informationFinished, this, [this](VideoItem*) { events << "finished"; });
    }
};

class TestVideoInformation : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    HttpTestServer server;

private slots:
    void initTestCase()
    {
        QVERIFY(server.start());
        server.addData("/good.png", pngBytes(Qt::green));
        server.addData("/good2.png", pngBytes(Qt::yellow));
        server.addError("/bad.png", 404, "none");
        server.addFile("/huge.png", 64LL * 1024 * 1024);
        HttpFileOptions silent;
        // This page keeps a script's download waiting, so that the abort and destroy tests can
        // interrupt it.
        silent.silentAfterHead = true;
        server.addData("/silent", "x", silent);
        server.addData("/page", "<h1>Page</h1>");
    }
    // The limits are static and would otherwise last into the next test.
    void cleanup() { ScriptRunGuard::resetLimits(); }

    void loadingAFolder()
    {
        QTemporaryDir folder;
        // Only "a.js" is loaded: the extension must be the last one and in lower case. The first
        // letter of the file name serves as the ID, so the list shows which file was taken.
        for (const char* name : {"a.js", "b.JS", "c.js.bak", "d.txt"})
            writeScript(folder, name, script(QByteArray(name).left(1)));
        VideoInformation registry;
        registry.loadPlugins(folder.path());
        QCOMPARE(registry.getPluginsList(false), QStringList{"a"});
        QCOMPARE(VideoInformation::instance(), &registry);
    }

    void lookups()
    {
        QTemporaryDir folder;
        // The expected lists follow the order of the file names, so the numbers fix which script
        // is registered first.
        writeScript(folder, "1.js", script("vid", "", "function searchVideos() {}"));
        // The ID "myvid" contains "vid", so a host with "myvid" matches both scripts and shows
        // which one wins. This script has no searchVideos function and is therefore missing from
        // the search lists.
        writeScript(folder, "2.js", script("myvid", "musicSite = true;"));
        writeScript(folder, "3.js", script("adult", "adultContent = true;", "function searchVideos() {}"));
        VideoInformation registry;
        registry.loadPlugins(folder.path());
        QCOMPARE(registry.pluginsCount(), 3);
        QVERIFY(registry.hasPlugins());
        QVERIFY(registry.validItemIndex(2) && !registry.validItemIndex(3) && !registry.validItemIndex(-1));
        VideoInformationPlugin* vid = registry.getRegisteredPlugin("vid");
        VideoInformationPlugin* myvid = registry.getRegisteredPlugin("myvid");
        VideoInformationPlugin* adult = registry.getRegisteredPlugin("adult");
        QVERIFY(vid && myvid && adult);
        QCOMPARE(registry.getRegisteredPlugin(0), vid);
        QVERIFY(!registry.getRegisteredPlugin(3));
        // The first registered ID that occurs in the host claims it.
        QCOMPARE(registry.getPluginByHost(QUrl("http://www.myvid.com/watch")), vid);
        // Without a host the path is searched instead. With one, as in the next line, the path
        // does not count.
        QCOMPARE(registry.getPluginByHost(QUrl("/path/on/myvid")), vid);
        QVERIFY(!registry.getPluginByHost(QUrl("http://other.com/myvid")));
        QVERIFY(registry.isValidHost("http://www.myvid.com/x"));
        // The host would match "vid", but the scheme is not accepted.
        QVERIFY(!registry.isValidHost("rtmp://vid.com/x"));
        QCOMPARE(registry.getPluginsList(true), QStringList({"Cap vid", "Cap myvid", "Cap adult"}));
        QCOMPARE(registry.getPluginsCompleteList("|"), QStringList({"vid|Cap vid", "myvid|Cap myvid", "adult|Cap adult"}));
        // Standard means neither adult nor music, which leaves "vid".
        QCOMPARE(registry.getAllStandardPlugins(), QList<VideoInformationPlugin*>{vid});
        QCOMPARE(registry.getAllAdultPlugins(), QList<VideoInformationPlugin*>{adult});
        QCOMPARE(registry.getAllMusicPlugins(), QList<VideoInformationPlugin*>{myvid});
        QCOMPARE(registry.getAllSearchPlugins(), QList<VideoInformationPlugin*>({vid, adult}));
        QCOMPARE(registry.getAllSearchStandardPlugins(), QList<VideoInformationPlugin*>{vid});
        QCOMPARE(registry.getAllSearchAdultPlugins(), QList<VideoInformationPlugin*>{adult});

        // Empty entries are dropped, and each remaining one is written with a bar before it.
        registry.setBlockAdultContentList("|a||b|");
        QCOMPARE(registry.getBlockAdultContentList(), QString("|a|b"));
        registry.setBlockAdultContentList("|adult|vid");
        registry.setBlockAdultContent(true);
        // Starts with a value that none of the checks expects, so the comparisons prove that the
        // call has written it.
        BlockedState state = -1;
        // The host is both adult content and on the list. State 1 shows that the adult setting is
        // reported first; once it is off, the list entry still blocks and gives 2.
        QVERIFY(registry.isBlockedHost("http://adult.com/", state));
        QCOMPARE(state, 1);
        registry.setBlockAdultContent(false);
        QVERIFY(registry.isBlockedHost("http://adult.com/", state));
        QCOMPARE(state, 2);
        QVERIFY(!registry.isBlockedHost("http://unknown.com/", state));
        QCOMPARE(state, 0);
        QVERIFY(registry.isBlockedHost("http://vid.com/"));

        QCOMPARE(registry.getHostCaption("http://vid.com/x"), QString("Cap vid"));
        QCOMPARE(registry.getHostCaption("http://unknown.com/x"), QString("Unsupported video service"));
        QCOMPARE(registry.getHostCaption("rtmp://vid.com/x"), QString("Adobe Flash streaming"));
        QCOMPARE(registry.getHostCaption("junk"), QString("Invalid URL"));

        // The three fallback images, told apart by colour.
        const QPixmap linkError = registry.getHostImage("junk", true);
        const QPixmap invalid = registry.getHostImage("http://unknown.com/", true);
        // The plugin for this host is known but has no icon, unlike the unknown host above, so it
        // gets an image of its own.
        const QPixmap noIcon = registry.getHostImage("http://vid.com/", true);
        QVERIFY(!linkError.isNull() && !invalid.isNull() && !noIcon.isNull());
        QCOMPARE(colorOf(linkError), QRgb(0xC82828));
        QCOMPARE(colorOf(invalid), QRgb(0x8C8C8C));
        QCOMPARE(colorOf(noIcon), QRgb(0x5A78C8));
        // With false as the second argument an invalid link gets the same grey image as an unknown
        // host.
        QCOMPARE(colorOf(registry.getHostImage("junk", false)), QRgb(0x8C8C8C));

        // Made from the same file as a registered plugin but not registered itself. The first call
        // must leave both the list and the object alone, since the second call still uses it and
        // deletes it.
        auto* stranger = new VideoInformationPlugin(nullptr, folder.path() + "/1.js");
        registry.unregisterPlugin(stranger, false);
        QCOMPARE(registry.pluginsCount(), 3);
        registry.unregisterPlugin(stranger, true); // not listed, deleted all the same
        // Deletes the plugin, so the pointer myvid must not be used after this.
        registry.unregisterPlugin(myvid, true);
        QCOMPARE(registry.getPluginsList(false), QStringList({"vid", "adult"}));
        registry.clearPlugins();
        QCOMPARE(registry.pluginsCount(), 0);
    }

    void favicons()
    {
        QTemporaryDir folder;
        auto icon = [&](const QString& path) {
            // The address is known only once the server runs, so the script text is put together
            // here.
            return QByteArray("function getVideoServiceIcon() { return '") + server.url(path).toLatin1() + "'; }\n";
        };
        // The prefixes fix the order, with the two failing icons before the good ones: a failure
        // must not keep the later downloads from happening. Cached files take the script's name up
        // to the first dot, so this one would be "a_huge" without the "v1".
        writeScript(folder, "a_huge.v1.js", script("huge", "", icon("/huge.png")));
        writeScript(folder, "b_bad.js", script("bad", "", icon("/bad.png")));
        writeScript(folder, "c_good.js", script("good", "", icon("/good.png")));
        writeScript(folder, "d_good2.js", script("good2", "", icon("/good2.png")));
        VideoInformation registry;
        registry.loadPlugins(folder.path());
        QCOMPARE(registry.pluginsCount(), 4);
        VideoInformationPluginIconsCatcher catcher(&registry);
        catcher.downloadFavicons();
        const QString cache = ProgramOptions::instance()->getOptionsPath() + PLUGINS_IMAGE_CACHE_DIR;
        // The script loaded last is awaited, and its icon is taken as the sign that the earlier
        // downloads are settled. The checks on the other plugins rely on that order.
        QTRY_VERIFY_WITH_TIMEOUT(!registry.getRegisteredPlugin("good2")->getIcon()->isNull(), 30000);
        QVERIFY(!registry.getRegisteredPlugin("good")->getIcon()->isNull());
        QCOMPARE(colorOf(*registry.getRegisteredPlugin("good")->getIcon()), QRgb(0x00FF00));
        QVERIFY(QFile::exists(cache + "c_good"));
        QVERIFY(QFile::exists(cache + "d_good2"));
        // The failed and the endless favicon leave no icon and no file.
        QVERIFY(registry.getRegisteredPlugin("bad")->getIcon()->isNull());
        // A plugin whose download failed is shown with the same fallback image as one that has no
        // icon.
        QCOMPARE(colorOf(registry.getHostImage("http://bad.com/", true)), QRgb(0x5A78C8));
        QVERIFY(registry.getRegisteredPlugin("huge")->getIcon()->isNull());
        // A cancelled download removes its part file as the cancel completes.
        QTRY_VERIFY(!QFile::exists(cache + "a_huge"));
        QTRY_VERIFY(!QFile::exists(cache + "b_bad"));
    }

    void resolution_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("pageUrl");
        QTest::addColumn<bool>("updateRequested");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("videoFile");
        QTest::addColumn<QStringList>("events");
        // Each row completes this function with an object and the closing brace.
        const QByteArray answer = "function getVideoInformation(u) { return ";
        // The file name is made from the title, with its entities decoded, and the extension.
        QTest::newRow("got URL") << answer + "{ URL: 'http://m/1.flv', title: 'Tom &amp; Jerry', extension: '.flv' }; }"
                                 << "http://site/w" << false << int(vsGettedURL) << "Tom & Jerry.flv"
                                 << QStringList({"started", "finished"});
        // needLogin outweighs the URL that is given along with it, and neither it nor the title
        // reaches the file name.
        QTest::newRow("need login keeps the name")
            << answer + "{ URL: 'x', title: 'T', needLogin: true }; }" << "http://site/w" << false << int(vsNeedLogin)
            << "old.flv" << QStringList({"started", "finished"});
        // When only the URL is to be renewed, the new title must not rename a file that already
        // has its name.
        QTest::newRow("update keeps the name") << answer + "{ URL: 'http://m/2', title: 'New' }; }" << "http://site/w"
                                               << true << int(vsGettedURL) << "old.flv"
                                               << QStringList({"started", "finished"});
        // No registered ID occurs in this host, so no script runs: the item ends in an error, and
        // "finished" comes without a "started".
        QTest::newRow("no runner") << answer + "{}; }" << "http://nobody/w" << false << int(vsError) << "old.flv"
                                   << QStringList({"finished"});
        // Title and extension join to "../../x/../.y". With blanks for the separators this is "..
        // .. x .. .y", and removing the two leading dots leaves the expected name, which starts
        // with a blank.
        QTest::newRow("outside name") << answer + "{ URL: 'http://m/3', title: '../../x', extension: '/../.y' }; }"
                                      // Separators become spaces; the leading dots that would hide the file go.
                                      << "http://site/w" << false << int(vsGettedURL) << " .. x .. .y"
                                      << QStringList({"started", "finished"});
        // An exception in the script still leads to the state for a received URL. The text in the
        // name column is a marker for resolution(), because the real name contains the item's ID,
        // which is known only at run time.
        QTest::newRow("failing script") << answer + "undefinedName; }" << "http://site/w" << false << int(vsGettedURL)
                                        << "SAFE-FALLBACK" << QStringList({"started", "finished"});
    }
    void resolution()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, pageUrl);
        QFETCH(bool, updateRequested);
        QFETCH(int, state);
        QFETCH(QString, videoFile);
        QFETCH(QStringList, events);
        QTemporaryDir folder;
        writeScript(folder, "site.js", script("site", "", body));
        VideoInformation registry(folder.path() + "/site.js");
        ResolutionLog log(registry);
        VideoItem item(pageUrl);
        // A name set beforehand makes it visible whether a row keeps or replaces it.
        item.setVideoFile("old.flv");
        if (updateRequested)
            item.setAsNeedUpdateURL(vpsPreDownloading);
        WarningCatcher warnings;
        registry.getVideoInformation(&item);
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains("finished"), 20000);
        // "finished" can arrive while the thread is still on its way out, so the test waits for
        // its end before it reads the item.
        QVERIFY(registry.wait(VorlaTest::scaledMs(5000)));
        QCOMPARE(log.events, events);
        QCOMPARE(int(item.getVideoState()), state);
        QVERIFY(!item.isLocked());
        if (videoFile == "SAFE-FALLBACK") {
            // The empty answer: no title, no extension, so the fallback name.
            QCOMPARE(item.getVideoFile(), QString("video%1.flv").arg(item.getID()));
        } else {
            QCOMPARE(item.getVideoFile(), videoFile);
        }
        // Whatever the script returned, the name must stay a plain file name without a directory
        // part.
        QVERIFY(!item.getVideoFile().contains('/'));
    }

    void blockedSiteSendsNothing()
    {
        QTemporaryDir folder;
        // The ID equals the host of the test server, so the registry picks this script for the
        // page. If it ran, its download would show up in the server's log.
        writeScript(folder, "local.js",
                    script("127.0.0.1", "", "function getVideoInformation(u) { new Http().downloadWebpage(u); return {}; }"));
        VideoInformation registry(folder.path() + "/local.js");
        registry.setBlockAdultContentList("|127.0.0.1");
        ResolutionLog log(registry);
        // The server is shared by all tests, so earlier requests have to be cleared before
        // counting.
        server.clearLog();
        VideoItem item(server.url("/page"));
        registry.getVideoInformation(&item);
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains("finished"), 20000);
        QVERIFY(item.isBlocked());
        QCOMPARE(server.requests().size(), 0);
    }

    void abortDuringAWait()
    {
        QTemporaryDir folder;
        // The script's own timeout is switched off, so the wait cannot end by itself while the
        // test measures the abort.
        writeScript(folder, "local.js",
                    script("127.0.0.1", "",
                           "function getVideoInformation(u) { var h = new Http(); h.setTimeOutOption(false);"
                           " return { URL: h.downloadWebpage(u), title: 'never' }; }"));
        VideoInformation registry(folder.path() + "/local.js");
        ResolutionLog log(registry);
        VideoItem item(server.url("/silent"));
        WarningCatcher warnings;
        registry.getVideoInformation(&item);
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains("started"), 20000);
        // "started" is signalled before the download is under way; the pause gives the script time
        // to get into its wait.
        QTest::qWait(300);
        QVERIFY(registry.isGettingInfo());
        QElapsedTimer clock;
        // Started right before the abort, so the pause above is not part of the measured time.
        clock.start();
        registry.abortExecution();
        QTRY_VERIFY(log.events.contains("finished"));
        QVERIFY2(clock.elapsed() < endsSoonWithin(500), qPrintable(QString::number(clock.elapsed())));
        QVERIFY(registry.wait(VorlaTest::scaledMs(5000)));
        // An abort ends like a failing script: the item counts as resolved and is unlocked, but
        // the title stays empty because the script's return value is not used.
        QVERIFY(item.isGettedURL());
        QVERIFY(!item.isLocked());
        QCOMPARE(item.getVideoInformation().title, QString());
        // Exactly one error is expected, naming the script file. The inner quotes are those QDebug
        // puts around a QString.
        QCOMPARE(WarningCatcher::pluginErrors(), QStringList{"Plugin error :  \"local.js: aborted\""});
    }

    void destroyDuringARun()
    {
        QTemporaryDir folder;
        writeScript(folder, "local.js",
                    script("127.0.0.1", "",
                           "function getVideoInformation(u) { var h = new Http(); h.setTimeOutOption(false);"
                           " return { URL: h.downloadWebpage(u) }; }"));
        // Created on the heap so that the test can destroy it in the middle of a run. The log and
        // the item live on the stack and outlast it.
        auto* registry = new VideoInformation(folder.path() + "/local.js");
        ResolutionLog log(*registry);
        VideoItem item(server.url("/silent"));
        WarningCatcher warnings;
        registry->getVideoInformation(&item);
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains("started"), 20000);
        QTest::qWait(200);
        QElapsedTimer clock;
        clock.start();
        // The destructor has to stop the waiting script and let the thread finish first, since
        // destroying a QThread that still runs is a fatal error in Qt.
        delete registry;
        QVERIFY2(clock.elapsed() < endsSoonWithin(1000), qPrintable(QString::number(clock.elapsed())));
        // The global pointer must be cleared along with the object, or later callers would reach a
        // deleted registry.
        QVERIFY(!VideoInformation::instance());
    }
};

VORLA_TEST_MAIN(TestVideoInformation)
#include "test_video_information.moc"
