// The video search: signal sequences, stopping, previews and the remembered choice.
#include "support/vorla_test.h"
#include "support/test_time_factor.h"

#include "script_test_support.h"
#include "support/http_test_server.h"
#include "scripting/script_run_guard.h"
#include "scripting/search_results.h"
#include "scripting/search_videos.h"
#include "scripting/video_information.h"
#include "scripting/video_information_plugin.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>

using VorlaTest::HttpFileOptions;
using VorlaTest::HttpTestServer;

namespace {

// A search script with the given hits ("title=imageUrl" pairs) and summary.
QByteArray searchScript(const QByteArray& id, const QList<QByteArray>& hits, const QByteArray& summary,
                        const QByteArray& extra = QByteArray())
{
    QByteArray body = "function searchVideos(k, p) { var r = new SearchResults();";
    for (const QByteArray& hit : hits) {
        // Splitting at '=' keeps the first two parts, so an image URL with its own '=' would be
        // cut short. A pair without '=' gives an empty image.
        const QByteArray title = hit.split('=').value(0);
        const QByteArray image = hit.split('=').value(1);
        body += " r.addSearchResult('http://" + id + "/watch?v=" + title + "', '" + image + "', '" + title
                + "', 'd', 1, 2);";
    }
    body += " r.setSummary('" + summary + "'); return r; }\n";
    // The extra text goes inside the registration function, which lets a caller set further
    // globals such as adultContent along with the required ones.
    return "function RegistVideoService() { version = '1'; minVersion = '1'; ID = '" + id + "'; caption = 'C'; " + extra
           + " }\n" + body;
}

// Records a search's signals in the test's thread.
struct SearchLog : QObject
{
    // Entries stand in order of delivery. The log is the context object of the connections, so
    // signals emitted in the search thread are queued and appear here once the test's event loop
    // runs.
    QStringList events;
    explicit SearchLog(SearchVideos& search)
    {
        connect(&search, &SearchVideos::searchStarted, this, [this] { events << "started"; });
        connect(&search, &SearchVideos::addNewSearchBlock, this,
                [this](VideoInformationPlugin* p) { events << "block:" + p->getID(); });
        // A null item is a legal signal argument and must be tested before getTitle(). The rows
        // below expect it for a script without hits while the search has found nothing yet.
        connect(&search, &SearchVideos::searchResultAdded, this, [this](SearchResultItem* item) {
            events << (item ? "hit:" + item->getTitle() : QStringLiteral("hit:null"));
        });
        connect(&search, &SearchVideos::searchFinished, this, [this] { events << "finished"; });
        connect(&search, &SearchVideos::startedDownloadPreview, this,
                [this](SearchResultItem* item) { events << "preview:" + item->getTitle(); });
        // The parentheses matter: + binds tighter than ?:, so without them a failed entry would
        // lose its title.
        connect(&search, &SearchVideos::finishedDownloadPreview, this, [this](SearchResultItem* item, bool error) {
            events << (error ? "failed:" : "done:") + item->getTitle();
        });
    }
};

} // namespace

// Drives SearchVideos against generated scripts and a local HTTP server. The scripts and the
// registry are set up once and shared, so a test that changes a registry setting or a run limit
// relies on cleanup() to undo it.
class TestSearchVideos : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    HttpTestServer server;
    std::unique_ptr<VideoInformation> registry;

    // Gives the image's full URL as bytes, ready to be pasted into a script.
    QByteArray image(const QByteArray& name) const { return server.url("/img/" + name).toLatin1(); }

private slots:
    void initTestCase()
    {
        QVERIFY(server.start());
        // The body holds the file name, as in "image a.png", so previews() can tell by length and
        // content which image was stored.
        for (const char* n : {"a.png", "b.png", "c.png", "d.png"})
            server.addData(QString("/img/") + n, QByteArray("image ") + n);
        server.addError("/img/bad.png", 404, "none");
        // The 16 bytes go out in chunks of 4 with 300 ms between them, which keeps a download open
        // long enough for a second start to fall into it.
        HttpFileOptions slow;
        slow.dripIntervalMs = 300;
        slow.dripChunk = 4;
        server.addData("/img/slow.png", "slow image bytes", slow);
        // The server sends the response head and then nothing, so a request without a timeout
        // hangs until something else ends it.
        HttpFileOptions silent;
        silent.silentAfterHead = true;
        server.addData("/silent", "x", silent);

        // The digit prefixes fix the order in which the searchingAllScripts test expects the
        // blocks: s0, s3, s2, loop, slow. The IDs alone would not sort that way.
        writeScript(dir, "1_s0.js", searchScript("s0", {}, "none"));
        writeScript(dir, "2_s3.js", searchScript("s3", {"x=" + image("a.png"), "y=" + image("bad.png"), "z=" + image("b.png")}, "three"));
        writeScript(dir, "3_s2.js", searchScript("s2", {"p=" + image("c.png"), "q=" + image("d.png")}, "two"));
        writeScript(dir, "4_adult.js", searchScript("adult", {"a=x"}, "adult", "adultContent = true;"));
        // This search never returns by itself, so a test that runs it has to set a short time
        // limit first.
        writeScript(dir, "5_loop.js",
                    "function RegistVideoService() { version = '1'; minVersion = '1'; ID = 'loop'; caption = 'C'; }\n"
                    "function searchVideos(k, p) { for (;;) {} }\n");
        writeScript(dir, "6_slow.js",
                    "function RegistVideoService() { version = '1'; minVersion = '1'; ID = 'slow'; caption = 'C'; }\n"
                    "function searchVideos(k, p) { var h = new Http(); h.setTimeOutOption(false);"
                    " h.downloadWebpage('" + server.url("/silent").toLatin1() + "'); return new SearchResults(); }\n");
        registry = std::make_unique<VideoInformation>();
        registry->loadPlugins(dir.path());
        // Checked here because a script that failed to load would otherwise show up later as a
        // missing block, far from its cause.
        QCOMPARE(registry->pluginsCount(), 6);
        SearchVideos::removePreviews();
    }
    // Ends the registry inside the test run, while the script folder and the server still exist.
    void cleanupTestCase() { registry.reset(); }
    // Qt Test calls this after each test function and data row, also after a failed one, so a
    // changed limit or adult setting cannot leak into the next.
    void cleanup()
    {
        registry->setBlockAdultContent(false);
        ScriptRunGuard::resetLimits();
    }

    // The first id decides the mode: "*" in second place adds nothing to s2. Otherwise the ids are
    // searched in the order given.
    void signalSequences_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<bool>("blockAdults");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("summary");
        QTest::newRow("empty list") << QStringList() << false << QStringList({"started", "finished"}) << "";
        QTest::newRow("id, then all") << QStringList({"s2", "*"}) << false
                                      << QStringList({"started", "block:s2", "hit:p", "hit:q", "finished"}) << "two";
        QTest::newRow("adults blocked") << QStringList({"!"}) << true << QStringList({"started", "finished"}) << "";
        QTest::newRow("unknown id") << QStringList({"zzz"}) << false << QStringList({"started", "finished"}) << "";
        // Repeated ids are not merged; the script runs again and its hits are reported again.
        QTest::newRow("id twice")
            << QStringList({"s2", "s2"}) << false
            << QStringList({"started", "block:s2", "hit:p", "hit:q", "block:s2", "hit:p", "hit:q", "finished"}) << "two";
        // s0 finds nothing and nothing was found before it, so a null hit follows its block. The
        // summary is the one of the last script.
        QTest::newRow("none, then three")
            << QStringList({"s0", "s3"}) << false
            << QStringList({"started", "block:s0", "hit:null", "block:s3", "hit:x", "hit:y", "hit:z", "finished"})
            << "three";
        // Here s0 comes after two hits, so no null hit is expected, yet its summary "none" still
        // replaces "two".
        QTest::newRow("two, then none") << QStringList({"s2", "s0"}) << false
                                        << QStringList({"started", "block:s2", "hit:p", "hit:q", "block:s0", "finished"})
                                        << "none";
    }
    void signalSequences()
    {
        QFETCH(QStringList, ids);
        QFETCH(bool, blockAdults);
        QFETCH(QStringList, events);
        QFETCH(QString, summary);
        registry->setBlockAdultContent(blockAdults);
        SearchVideos search;
        SearchLog log(search);
        search.searchVideos("k", 0, ids);
        // This wait runs the event loop, without which the queued signals would not reach the log.
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains("finished"), 20000);
        // The finished signal comes from the running thread, so the thread itself may end a little
        // later. It must be over before the search object goes out of scope.
        QVERIFY(search.wait(VorlaTest::scaledMs(5000)));
        QCOMPARE(log.events, events);
        QCOMPARE(search.getSearchSummary(), summary);
        QCOMPARE(search.getKeyWords(), QString("k"));
    }

    // "*" searches every script that offers a search, in the registry's order; a looping
    // one is stopped by the guard in the search thread and the next still runs.
    void searchingAllScripts()
    {
        // With 1000 ms for both limits, the looping script and the one stuck on the silent request
        // end well within the 20 s wait below.
        ScriptRunGuard::setTimeLimit(1000);
        ScriptRunGuard::setSilenceLimit(1000);
        registry->setBlockAdultContent(true);
        SearchVideos search;
        SearchLog log(search);
        // Counts a 10 ms timer in the test's thread. If the search blocked that thread, the count
        // would fall far behind the clock; a third of the ideal rate is enough, which leaves room
        // for a loaded machine.
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(10);
        WarningCatcher warnings;
        QElapsedTimer clock;
        clock.start();
        // With "*" first, the s2 after it adds no second run: s2 appears once, at its place in the
        // registry's order.
        search.searchVideos("k", 0, {"*", "s2"});
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains("finished"), 20000);
        QCOMPARE(log.events, QStringList({"started", "block:s0", "hit:null", "block:s3", "hit:x", "hit:y", "hit:z",
                                          "block:s2", "hit:p", "hit:q", "block:loop", "block:slow", "finished"}));
        // The GUI thread's timer kept firing all along.
        QVERIFY2(ticks > clock.elapsed() / 10 / 3, qPrintable(QString("%1 in %2").arg(ticks).arg(clock.elapsed())));
        QVERIFY(WarningCatcher::pluginErrors().contains("Plugin error :  \"5_loop.js: time limit of 1 s exceeded\""));
    }

    // Deleting a search stuck in a request must return soon and leave no late signals. The log is
    // a separate object and outlives the search, so it can show them.
    void destroyingDuringASearch()
    {
        auto* search = new SearchVideos;
        SearchLog log(*search);
        search->searchVideos("k", 0, {"slow", "s2"});
        QTRY_VERIFY(log.events.contains("started"));
        // Gives the script time to reach its hanging request, so that the delete really interrupts
        // one.
        QTest::qWait(300);
        QElapsedTimer clock;
        clock.start();
        delete search;
        QVERIFY2(clock.elapsed() < endsSoonWithin(1000), qPrintable(QString::number(clock.elapsed())));
        // Runs the event loop once more so that signals still queued for the log would arrive.
        // Even block:slow is not expected, as that script's search has not returned.
        QTest::qWait(200);
        QCOMPARE(log.events, QStringList{"started"});
    }

    void previews()
    {
        SearchVideos::removePreviews();
        SearchVideos search;
        SearchLog log(search);
        search.searchVideos("k", 0, {"s3", "s2"});
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains("finished"), 20000);
        log.events.clear();
        search.downloadPreviewImages();
        // Waiting for q is enough because previews are fetched one after another in hit order. The
        // 404 for y is reported and the queue goes on with z.
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains("done:q"), 20000);
        QCOMPARE(log.events, QStringList({"preview:x", "done:x", "preview:y", "failed:y", "preview:z", "done:z",
                                          "preview:p", "done:p", "preview:q", "done:q"}));
        const QString folder = SearchResultItem::previewFolder();
        // The probe items share just the URL with the real hits; title and image are empty.
        // Finding the files through them shows that the preview name does not depend on those.
        SearchResults probe;
        probe.addSearchResult("http://s3/watch?v=x", "", "", "", 0, 0);
        probe.addSearchResult("http://s2/watch?v=q", "", "", "", 0, 0);
        QCOMPARE(QFile(probe.getSearchResult(0)->getPreviewFileName(true)).size(), qint64(11));
        QFile q(probe.getSearchResult(1)->getPreviewFileName(true));
        QVERIFY(q.open(QIODevice::ReadOnly));
        QCOMPARE(q.readAll(), QByteArray("image d.png"));
        QVERIFY(probe.getSearchResult(1)->getPreviewFileName(true).startsWith(folder + "/"));

        // Existing previews are not fetched again: only the failed one is queued. (The
        // fetcher's pause after the last success has passed, so nothing starts by itself.)
        QTest::qWait(200);
        log.events.clear();
        search.searchVideos("k", 0, {"s3"});
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains("finished"), 20000);
        QVERIFY(search.wait(VorlaTest::scaledMs(5000)));
        log.events.clear();
        search.downloadPreviewImages();
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains("failed:y"), 20000);
        // Leaves time for an unwanted fetch of x or z to show up in the log before it is compared.
        QTest::qWait(200);
        QCOMPARE(log.events, QStringList({"preview:y", "failed:y"}));
    }

    void secondStartDuringAFetch()
    {
        QTemporaryDir folder;
        // The second image URL ends in "?2" and has no '=', which searchScript() would split at.
        writeScript(folder, "slowimg.js",
                    searchScript("slowimg", {"s1=" + image("slow.png"), "s2=" + server.url("/img/c.png?2").toLatin1()}, ""));
        // The script slowimg is known to this registry alone, so the search must find it here
        // although the shared registry is still alive.
        VideoInformation local;
        local.loadPlugins(folder.path());
        SearchVideos::removePreviews();
        SearchVideos search;
        SearchLog log(search);
        search.searchVideos("k", 0, {"slowimg"});
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains("finished"), 20000);
        log.events.clear();
        search.downloadPreviewImages();
        QTRY_VERIFY(log.events.contains("preview:s1"));
        // The second call falls into the slow download of s1. It must neither start s1 again nor
        // queue s2 twice, as the exact list below checks.
        search.downloadPreviewImages();
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains("done:s2"), 20000);
        QCOMPARE(log.events, QStringList({"preview:s1", "done:s1", "preview:s2", "done:s2"}));
    }

    // Removal takes files in the preview folder whose names end in exactly .kemo.preview. The
    // names that must survive have a further extension or another case, so the test needs a
    // case-sensitive file system.
    void removingPreviews()
    {
        const QString folder = SearchResultItem::previewFolder();
        for (const char* name : {"x.kemo.preview", "x.kemo.preview.png", "x.KEMO.PREVIEW"}) {
            QFile f(folder + "/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("p");
        }
        // The same ending, but in the temp folder itself, which removal must leave alone. The test
        // therefore deletes this file itself at the end.
        QFile temp(QDir::tempPath() + "/y.kemo.preview");
        QVERIFY(temp.open(QIODevice::WriteOnly));
        temp.close();
        SearchVideos::removePreviews();
        QVERIFY(!QFile::exists(folder + "/x.kemo.preview"));
        QVERIFY(QFile::exists(folder + "/x.kemo.preview.png"));
        QVERIFY(QFile::exists(folder + "/x.KEMO.PREVIEW"));
        QVERIFY(QFile::exists(temp.fileName()));
        temp.remove();
    }

    void rememberedChoice()
    {
        // Without a stored file, load() is expected to keep the plugin ids already set but to put
        // "~" in place of the "!" set before.
        QFile::remove(SearchVideosSettings::settingsFile());
        SearchVideosSettings settings;
        settings.setPluginsIds({"a", "b"});
        settings.setSearchInId("!");
        settings.load();
        QCOMPARE(settings.getSearchInId(), QString("~"));
        QCOMPARE(settings.getPluginsIds(), QStringList({"a", "b"}));
        settings.setPluginsIds({"c"});
        settings.setSearchInId("*");
        settings.save();
        // A fresh object holds none of the values set above, so what it returns after load() must
        // come from the saved file.
        SearchVideosSettings again;
        again.load();
        QCOMPARE(again.getPluginsIds(), QStringList{"c"});
        QCOMPARE(again.getSearchInId(), QString("*"));
        QVERIFY(SearchVideosSettings::settingsFile().endsWith("/Vorla/video-search.conf"));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this .cpp file;
// without it the meta-object code would be missing when linking.
VORLA_TEST_MAIN(TestSearchVideos)
#include "test_search_videos.moc"
