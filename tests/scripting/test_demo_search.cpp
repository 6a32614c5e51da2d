// The demo site through the library: a registry and a video search over the stand-in
// vendor server, a resolved video item and its media downloaded by the engine.
#include "support/vorla_test.h"

#include "script_test_support.h"
#include "core/ap_video_constants.h"
#include "scripting/program_options.h"
#include "scripting/search_results.h"
#include "scripting/search_videos.h"
#include "scripting/video_information.h"
#include "scripting/video_information_plugin.h"
#include "scripting/video_item.h"
#include "vendor_server.h"

#include <QProcess>
#include <QResource>

class TestDemoSearch : public QObject
{
    Q_OBJECT

    VendorServer::Server server;
    QTemporaryDir dir;

private slots:
    // The script can be opened under ":/sview" only after its resource file is registered, and the
    // server must be running before its base URL is written into the script.
    void initTestCase()
    {
        QVERIFY(QResource::registerResource(QStringLiteral(VORLA_DEMO_RCC)));
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
    }

    void searchResolveDownload()
    {
        QFile original(":/sview/vorlademo.js");
        QVERIFY(original.open(QIODevice::ReadOnly));
        QByteArray text = original.readAll();
        // The script names a fixed port, while this server has its own base URL. The text must
        // match byte for byte, as replace() changes nothing when it finds no match.
        text.replace("var SITE = \"http://127.0.0.1:8765\";", "var SITE = \"" + server.baseUrl().toLatin1() + "\";");
        QTemporaryDir scripts;
        writeScript(scripts, "vorlademo.js", text);

        // Constructed with the script, the registry fetches its favicon into the icon cache.
        VideoInformation registry(scripts.path() + "/vorlademo.js");
        QCOMPARE(registry.pluginsCount(), 1);
        // The cached icon carries the script's file name without its suffix. It is looked for only
        // near the end, since the fetch runs alongside the other steps.
        const QString cached = ProgramOptions::instance()->getOptionsPath() + PLUGINS_IMAGE_CACHE_DIR + "vorlademo";

        // Search.
        SearchVideos::removePreviews();
        SearchVideos search;
        QList<SearchResultItem*> hits;
        bool finished = false;
        bool previewDone = false;
        // A null item is not counted as a hit.
        connect(&search, &SearchVideos::searchResultAdded, this, [&](SearchResultItem* item) {
            if (item)
                hits << item;
        });
        connect(&search, &SearchVideos::searchFinished, this, [&] { finished = true; });
        connect(&search, &SearchVideos::finishedDownloadPreview, this, [&](SearchResultItem*, bool error) {
            // A failing QVERIFY leaves only this lambda. previewDone then stays false, and the
            // wait for it fails the test as well.
            QVERIFY(!error);
            previewDone = true;
        });
        search.searchVideos("cats", 0, {"127.0.0.1"});
        QTRY_VERIFY_WITH_TIMEOUT(finished, 30000);
        QCOMPARE(hits.size(), 1);
        SearchResultItem* hit = hits.first();
        QCOMPARE(hit->getTitle(), QString("Cats & Dogs"));
        QCOMPARE(hit->getVideoUrl(), server.url("/vrl/pub/demo/watch?v=Cats_Dogs"));
        // Previews are requested only once the search has finished and its one hit is known.
        search.downloadPreviewImages();
        QTRY_VERIFY_WITH_TIMEOUT(previewDone, 30000);
        QFile preview(hit->getPreviewFileName(true));
        QVERIFY(preview.open(QIODevice::ReadOnly));
        QCOMPARE(preview.readAll(), VendorServer::demoPng());
        const QString pageUrl = hit->getVideoUrl();

        // Resolve.
        VideoItem item(pageUrl);
        bool resolved = false;
        connect(&registry, &VideoInformation::informationFinished, this, [&](VideoItem*) { resolved = true; });
        registry.getVideoInformation(&item);
        QTRY_VERIFY_WITH_TIMEOUT(resolved, 30000);
        // The item is read only after this wait has succeeded too, not on the signal alone.
        QVERIFY(registry.wait(VorlaTest::scaledMs(5000)));
        QVERIFY(item.isGettedURL());
        QCOMPARE(item.getVideoInformation().title, QString("Cats & Dogs"));
        // The file name is the title plus the extension: "Cats & Dogs" and ".flv".
        QCOMPARE(item.getVideoFile(), QString("Cats & Dogs.flv"));
        QCOMPARE(item.getVideoInformation().URL, server.url("/vrl/pub/demo/media/Cats_Dogs.flv"));
        // The icon file and the plugin's loaded icon are awaited separately, as the file may exist
        // before the plugin shows it.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(cached), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!registry.getRegisteredPlugin(0)->getIcon()->isNull(), 10000);

        // Download through the engine.
        const QString target = dir.path() + "/" + item.getVideoFile();
        QProcess driver;
        driver.start(QStringLiteral(VORLA_PROGRAM_DIR "/vorla-driver"),
                     {"--timeout", "120", "--config-dir", dir.path() + "/driver", item.getVideoInformation().URL, target});
        // This is also false when the driver could not be started, so the exit code is compared
        // only after a real run.
        QVERIFY(driver.waitForFinished(VorlaTest::scaledMs(180000)));
        QCOMPARE(driver.exitCode(), 0);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The resolved address is proved by content: the saved file must equal the served clip
        // byte for byte.
        QCOMPARE(file.readAll(), VendorServer::demoFlv("Cats_Dogs"));
    }
};

VORLA_TEST_MAIN(TestDemoSearch)
#include "test_demo_search.moc"
