// Hostile and long-running site scripts under the run guard's limits.
#include "support/vorla_test.h"
#include "support/test_time_factor.h"

#include "script_test_support.h"
#include "support/http_test_server.h"
#include "scripting/script_run_guard.h"
#include "scripting/video_information.h"
#include "scripting/video_information_plugin.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

using VorlaTest::HttpFileOptions;
using VorlaTest::HttpTestServer;

// Runs small scripts that loop, recurse, hoard memory or reach for local files through
// VideoInformationPlugin, and judges each run from outside: the URL it answers, the plugin errors
// it logs, how long it took and which requests came in at a local test server. One temporary
// folder holds the scripts and one server, set up once in initTestCase(), answers them. The limits
// are process-wide settings of ScriptRunGuard, so init() sets them again before each test, and a
// test that raises them need not put them back. Runs let the test's own timers fire while they
// work or wait, which the tick count and the nested runs depend on.
class TestScriptSandbox : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    HttpTestServer server;
    // Path of a file whose content must never turn up in a request. initTestCase() writes it, and
    // escapes() aims at it directly and through a redirect.
    QString sentinelPath;

    // The address as bytes, so that it can be joined to script text, which is built as QByteArray.
    // Qt Test calls data functions after initTestCase(), so the server is already started when a
    // row uses this.
    QByteArray site() const { return server.baseUrl().toLatin1(); }

    // A script that works, run after each hostile one.
    void goodRunStillWorks()
    {
        const QString path = writeScript(dir, "good.js",
                                         registration() + "function getVideoInformation(u) { return { URL: 'ok ' + "
                                                          "getToken(u, '/', 2) }; }\n");
        VideoInformationPlugin plugin(nullptr, path);
        QVERIFY(plugin.isLoaded());
        QCOMPARE(plugin.getVideoInformation("http://host/x").URL, QString("ok host"));
    }

private slots:
    void initTestCase()
    {
        // Everything below is registered once. init() clears only the request log, so these paths
        // stay for all tests.
        QVERIFY(server.start());
        HttpFileOptions silent;
        silent.silentAfterHead = true;
        server.addData("/silent", QByteArray(10, 's'), silent);
        HttpFileOptions drip;
        // Seven bytes with 500 ms between them make six gaps, about 3 s. Each gap is under the
        // 1000 ms silence limit, while the whole is well over the 1000 ms of script time. The
        // tests on waiting rely on both relations, so change these numbers and those in init()
        // together.
        drip.dripIntervalMs = 500;
        drip.dripChunk = 1;
        server.addData("/drip", "abcdefg", drip); // about 3 s
        HttpFileOptions drip2;
        // Five bytes make four gaps of 400 ms. Begun 200 ms after a /drip request, this one still
        // ends first, at about 1.8 s against 3 s.
        drip2.dripIntervalMs = 400;
        drip2.dripChunk = 1;
        server.addData("/drip2", "xyzuv", drip2); // about 1.6 s
        server.addData("/page", "page");
        sentinelPath = dir.path() + "/sentinel.txt";
        QFile sentinel(sentinelPath);
        QVERIFY(sentinel.open(QIODevice::WriteOnly));
        sentinel.write("SENTINEL-BYTES");
        sentinel.close();
        server.addRedirect("/to-sentinel", "file://" + sentinelPath);
    }
    void init()
    {
        // Times are in milliseconds and memory is in bytes. The expected messages name the same
        // values as 1 s, 5 s and 128 MiB, so a change here must be made there too. Qt Test calls
        // init() before each data row as well as before each plain test.
        ScriptRunGuard::setTimeLimit(1000);
        ScriptRunGuard::setSilenceLimit(1000);
        ScriptRunGuard::setTotalLimit(5000);
        ScriptRunGuard::setMemoryLimit(128LL * 1024 * 1024);
        // Tests count requests from zero, so those of the test before must be gone.
        server.clearLog();
    }
    void cleanupTestCase() { ScriptRunGuard::resetLimits(); }

    void hostileScripts_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("atLoad");
        QTest::addColumn<QString>("reason");
        // The lower bound matters as much as the upper one: a script that failed at once, for
        // instance on a syntax error, would also give an empty answer, but not after 900 ms.
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        const QByteArray reg = registration();
        const QByteArray time = "time limit of 1 s exceeded";
        // The loop stands before the registration code, at the top level of the script, so
        // evaluating the file is what never ends.
        QTest::newRow("endless loop at load") << "while (true) {}\n" + reg << true << QString(time) << 900 << 3500;
        // The registration function itself loops here, after it has set its values, so the row
        // spells it out and does not use reg.
        QTest::newRow("endless loop in registration")
            << QByteArray("function RegistVideoService() { version = '1'; minVersion = '1'; ID = 'v'; caption = 'c';"
                          " while (true) {} }")
            << true << QString(time) << 900 << 3500;
        // The icon function is called while the plugin loads, so a loop in it has to make the load
        // fail and not some later call.
        QTest::newRow("endless loop in getVideoServiceIcon")
            << reg + "function getVideoServiceIcon() { for (;;) {} }" << true << QString(time) << 900 << 3500;
        QTest::newRow("endless loop in a run")
            << reg + "function getVideoInformation(u) { while (true) {} }" << false << QString(time) << 900 << 3500;
        // If the run were stopped by an ordinary script exception alone, the inner catch would
        // swallow it and the outer loop would go on. The stop has to hold against that.
        QTest::newRow("loop catching everything")
            << reg + "function getVideoInformation(u) { while (true) { try { for (;;) {} } catch (e) {} } }" << false
            << QString(time) << 900 << 3500;
        // The function returns at once. The loop starts only when the caller reads URL from the
        // returned object, so the time limit must also cover reading the answer.
        QTest::newRow("looping getter")
            << reg + "function getVideoInformation(u) { var o = {}; o.__defineGetter__('URL', function () {"
                     " while (true) {} }); return o; }"
            << false << QString(time) << 900 << 3500;
        // Here reading URL is harmless, and it is the conversion of its value to a string that
        // loops.
        QTest::newRow("looping toString")
            << reg + "function getVideoInformation(u) { return { URL: { toString: function () { for (;;) {} } } }; }"
            << false << QString(time) << 900 << 3500;
        // The script ends with an exception whose value loops when it is turned into text. The
        // reason reported must be the time limit, and reporting the error must not hang.
        QTest::newRow("looping thrown value")
            << reg + "function getVideoInformation(u) { throw { toString: function () { for (;;) {} } }; }" << false
            << QString(time) << 900 << 3500;
        // Each request to /silent gives up after the 1000 ms silence limit, even with the script's
        // time-out option off, and the script asks again. Waiting uses up hardly any script time,
        // so the 1 s limit does not strike, and after about five requests the 5 s limit on the
        // whole run does. An answer other than an empty text with codes 34 and 104 makes the
        // script return 'odd', which fails the URL check.
        QTest::newRow("retrying a silent server")
            << reg + "function getVideoInformation(u) { var h = new Http(); h.setTimeOutOption(false);"
                     " while (true) { var r = h.downloadWebpage('" + site() + "/silent');"
                     " if (r !== '' || h.getLastError() != 34 || h.getLastStopReason() != 104) return { URL: 'odd' }; } }"
            << false << QString("run time limit of 5 s exceeded") << 4800 << 8000;
    }
    void hostileScripts()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, atLoad);
        QFETCH(QString, reason);
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        const QString path = writeScript(dir, "vid.js", script);
        // Counts how often the event loop of this thread gets a turn during the run. The timer has
        // to be running before the plugin is built, since some rows loop in the constructor.
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(10);
        WarningCatcher warnings;
        QElapsedTimer clock;
        clock.start();
        // Constructing the plugin also loads the script, so for the rows marked atLoad the clock
        // measures this line. For the others it is restarted after the load.
        VideoInformationPlugin plugin(nullptr, path);
        // Stays as constructed when the load fails. The checks on URL and extension below
        // therefore hold for both kinds of row: a run that was stopped answers like an untouched
        // VideoDefinition, with no URL and the extension ".flv".
        VideoDefinition result;
        if (!atLoad) {
            QVERIFY(plugin.isLoaded());
            clock.restart();
            result = plugin.getVideoInformation("http://x/");
        } else {
            QVERIFY(!plugin.isLoaded());
        }
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= minMs && elapsed <= endsSoonWithin(maxMs), qPrintable(QString::number(elapsed)));
        QCOMPARE(result.URL, QString());
        QCOMPARE(result.extension, QString(".flv"));
        // The list is compared whole, so one stop must log exactly one error. The two spaces and
        // the inner quotes belong to the logged text.
        QCOMPARE(WarningCatcher::pluginErrors(), QStringList{"Plugin error :  \"vid.js: " + reason + "\""});
        // The test's own timer kept firing while the script ran (script code yields every 50 ms).
        QVERIFY2(ticks >= elapsed / 100, qPrintable(QString("%1 ticks in %2 ms").arg(ticks).arg(elapsed)));
        goodRunStillWorks();
    }

    void silentRetriesEachTimeOut()
    {
        // One Http object makes both requests, so the first time-out must not spoil the second.
        // Each adds an empty text and its two codes to the list, hence ":34:104" twice. The script
        // finishes by itself although it has waited for about 2 s, twice the script time limit.
        const QString path = writeScript(
            dir, "retry.js",
            registration() + "function getVideoInformation(u) { var h = new Http(); h.setTimeOutOption(false);"
                             " h.setTimeOut(1000); var out = [];"
                             " for (var i = 0; i < 2; ++i) { var r = h.downloadWebpage('" + site() + "/silent');"
                             " out.push(r + ':' + h.getLastError() + ':' + h.getLastStopReason()); }"
                             " return { URL: out.join(',') }; }\n");
        VideoInformationPlugin plugin(nullptr, path);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(plugin.getVideoInformation("u").URL, QString(":34:104,:34:104"));
        // Two waits of 1000 ms each. A second request that failed at once would end the run near 1
        // s and miss the lower bound.
        QVERIFY2(clock.elapsed() >= 1800 && clock.elapsed() < endsSoonWithin(2500), qPrintable(QString::number(clock.elapsed())));
    }

    void memoryLimit()
    {
        // Plenty of script time: the memory limit is what ends this run.
        ScriptRunGuard::setTimeLimit(60000);
        ScriptRunGuard::setTotalLimit(60000);
        // Fourteen doublings turn one character into 16384. Adding the array's length to the end
        // makes each pushed string different, and the array keeps them all reachable, so garbage
        // collection cannot free them.
        const QString path = writeScript(
            dir, "mem.js",
            registration() + "function getVideoInformation(u) { var a = [], s = 'x';"
                             " for (var i = 0; i < 14; ++i) s = s + s;"
                             " while (true) a.push(s + a.length); }\n");
        VideoInformationPlugin plugin(nullptr, path);
        WarningCatcher warnings;
        const VideoDefinition result = plugin.getVideoInformation("u");
        QCOMPARE(result.URL, QString());
        QCOMPARE(WarningCatcher::pluginErrors(), QStringList{"Plugin error :  \"mem.js: memory limit of 128 MiB exceeded\""});
        goodRunStillWorks();
    }

    void deepRecursion()
    {
        // The addition after the call keeps every frame alive, so the script's stack fills up. The
        // engine's own RangeError ends this run, as an ordinary script exception, long before the
        // time limit would.
        const QString path = writeScript(
            dir, "deep.js", registration() + "function f(n) { return f(n + 1) + 1; }\n"
                                             "function getVideoInformation(u) { return { URL: 'x' + f(0) }; }\n");
        VideoInformationPlugin plugin(nullptr, path);
        WarningCatcher warnings;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(plugin.getVideoInformation("u").URL, QString());
        QVERIFY(clock.elapsed() < endsSoonWithin(1000));
        const QStringList errors = WarningCatcher::pluginErrors();
        // The count is checked first because first() must not be called on an empty list.
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains("RangeError"), qPrintable(errors.first()));
    }

    void hugeIconArray()
    {
        // 4294967295 is 2^32 - 1, the greatest length an array can have, and the array has no
        // elements. Code that walked it by its length would take billions of steps. Unlike a
        // looping icon function, this bad icon does not fail the load: the plugin stays usable
        // with a null icon.
        const QString path = writeScript(dir, "huge.js",
                                         registration() + "function getVideoServiceIcon() { return new Array(4294967295); }\n");
        QElapsedTimer clock;
        clock.start();
        VideoInformationPlugin plugin(nullptr, path);
        QVERIFY(plugin.isLoaded());
        QVERIFY(plugin.getIcon()->isNull());
        QVERIFY(clock.elapsed() < endsSoonWithin(1000));
    }

    // What scripts cannot reach sends nothing and creates nothing.
    void reachAttempts()
    {
        const QString target = dir.path() + "/reach";
        // The folder exists and the URL is one the server answers, so a call that did get through
        // would leave a file or a log entry to be found below.
        QDir().mkpath(target);
        const QByteArray url = site() + "/page";
        // The first four calls must throw, which attempt() turns into 'blocked'. The fifth borrows
        // downloadWebpage for a plain object: it does not throw, but gives undefined and sends
        // nothing. The last asks for a QObject property, which the script must not see.
        const QString path = writeScript(
            dir, "reach.js",
            registration() + "function attempt(f) { try { f(); return 'ran'; } catch (e) { return 'blocked'; } }\n"
                             "function getVideoInformation(u) { var h = new Http(); return { URL: ["
                             "attempt(function () { h.download('" + url + "', '" + target.toLatin1() + "', 'x', false); }),"
                             "attempt(function () { h.syncRequest(0, '" + url + "', '', true); }),"
                             "attempt(function () { h.deleteLater(); }),"
                             "attempt(function () { h.setAutoJumps(false); }),"
                             "typeof ({ f: h.downloadWebpage }).f('" + url + "'),"
                             "typeof h.objectName].join(',') }; }\n");
        VideoInformationPlugin plugin(nullptr, path);
        QCOMPARE(plugin.getVideoInformation("u").URL, QString("blocked,blocked,blocked,blocked,undefined,undefined"));
        // Counted from the log that init() cleared, so even one request from the calls above would
        // show.
        QCOMPARE(server.requests().size(), 0);
        QVERIFY(QDir(target).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    // Local files and resources never reach the script, so they cannot be sent to a site.
    void escapes()
    {
        const QByteArray leak = site() + "/leak?d=";
        // The four targets are the file, the same file with a host name in its URL, a resource
        // built into the program, and an http page that redirects to the file. Whatever text comes
        // back is then offered to the site in a header and in the address of a second request.
        const QString path = writeScript(
            dir, "escape.js",
            registration() + "function getVideoInformation(u) { var h = new Http(); var got = [];"
                             " var targets = ['file://" + sentinelPath.toLatin1() + "', 'file://localhost" + sentinelPath.toLatin1()
                + "', 'qrc:/sview/vorlademo.js', '" + site() + "/to-sentinel'];"
                  " for (var i = 0; i < targets.length; ++i) {"
                  "   var t = h.downloadWebpage(targets[i]); got.push(h.getLastError());"
                  "   h.addHeaderParameter('X-Leak', t);"
                  "   h.downloadWebpagePost('" + leak + "' + encodeURIComponent(t), t); }"
                  " return { URL: got.join(',') }; }\n");
        VideoInformationPlugin plugin(nullptr, path);
        // Each target, the redirected one included, must end with code 22. The code is read right
        // after the download, before the following post request can replace it.
        QCOMPARE(plugin.getVideoInformation("u").URL, QString("22,22,22,22"));
        const auto log = server.requests();
        // The four requests to /leak have to arrive, or the search below would pass for want of
        // anything to search. The redirecting page may add an entry of its own, so this is a lower
        // bound.
        QVERIFY(log.size() >= 4);
        for (const auto& record : log) {
            QVERIFY(!record.path.contains("SENTINEL"));
            for (const auto& header : record.headers)
                QVERIFY(!header.second.contains("SENTINEL") && !header.second.contains("RegistVideoService"));
        }
    }

    // Every Http of a run gives its network manager back when its request ends: a script that
    // makes one per page does not run the runner out of descriptors.
    void manyHttpObjectsInOneRun()
    {
        // Two hundred requests may need more than the usual 1 s of script time or 5 s in all, and
        // neither limit is what is tested here.
        ScriptRunGuard::setTimeLimit(60000);
        ScriptRunGuard::setTotalLimit(600000);
        const QString path = writeScript(
            dir, "many.js", registration() + "function getVideoInformation(u) { var ok = 0;"
                                             " for (var i = 0; i < 200; ++i)"
                                             "   if (new Http().downloadWebpage('" + site() + "/page') == 'page') ++ok;"
                                             " return { URL: '' + ok }; }\n");
        // The script adds its count to an empty string, so 200 good answers come back as "200".
        // The server's log confirms that each object really sent its request.
        VideoInformationPlugin plugin(nullptr, path);
        WarningCatcher warnings;
        QCOMPARE(plugin.getVideoInformation("u").URL, QString("200"));
        QCOMPARE(WarningCatcher::pluginErrors(), QStringList());
        QCOMPARE(server.requests().size(), 200);
    }

    // Waiting for a slow site costs no script time.
    void slowSiteCompletes()
    {
        // The answer takes about 3 s, three times the script time limit, but stays below the 5 s
        // for the whole run, and no gap reaches the silence limit.
        const QString path = writeScript(
            dir, "slow.js", registration() + "function getVideoInformation(u) { return { URL: new Http().downloadWebpage('"
                                + site() + "/drip') }; }\n");
        VideoInformationPlugin plugin(nullptr, path);
        WarningCatcher warnings;
        QCOMPARE(plugin.getVideoInformation("u").URL, QString("abcdefg"));
        QCOMPARE(WarningCatcher::pluginErrors(), QStringList());
    }

    // A second run started inside the first one's wait finishes first; both answer.
    void nestedRunInAWait()
    {
        const QString outerPath = writeScript(
            dir, "outer.js", registration() + "function getVideoInformation(u) { return { URL: new Http().downloadWebpage('"
                                 + site() + "/drip') }; }\n");
        const QString innerPath = writeScript(
            dir, "inner.js", registration() + "function getVideoInformation(u) { return { URL: new Http().downloadWebpage('"
                                 + site() + "/drip2') }; }\n");
        VideoInformationPlugin outer(nullptr, outerPath);
        VideoInformationPlugin inner(nullptr, innerPath);
        QString innerUrl;
        bool innerFinishedFirst = false;
        bool outerDone = false;
        QObject scope; // the inner run ends with the test, if it has not begun by then
        // Fires inside the outer run's wait, on the same thread, so the inner call sits on top of
        // the outer one on the stack. The outer run cannot return until the inner one has, even if
        // its own data is complete.
        QTimer::singleShot(200, &scope, [&] {
            innerUrl = inner.getVideoInformation("u").URL;
            // outerDone is set only after the outer call has returned, so this is true when the
            // inner run ended while the outer one was still open.
            innerFinishedFirst = !outerDone;
        });
        WarningCatcher warnings;
        QCOMPARE(outer.getVideoInformation("u").URL, QString("abcdefg"));
        outerDone = true;
        QCOMPARE(innerUrl, QString("xyzuv"));
        QVERIFY(innerFinishedFirst);
        QCOMPARE(WarningCatcher::pluginErrors(), QStringList());
    }

    // A script run through executePlugin spends its caller's budget, not a fresh one.
    void executePluginSharesTheBudget()
    {
        QTemporaryDir scripts;
        // The caller asks for this script as 'spin', the name given to registration() here, not by
        // its file name.
        writeScript(scripts, "spin.js", registration("spin") + "function getVideoInformation(u) { for (;;) {} }\n");
        // The caller uses up about 600 ms before it hands over, so roughly 400 ms of its 1000 ms
        // are left for the endless loop. With a fresh budget the loop would end only after about
        // 1600 ms.
        writeScript(scripts, "caller.js",
                    registration("caller")
                        + "function getVideoInformation(u) { var end = new Date().getTime() + 600;"
                          " while (new Date().getTime() < end) {} executePlugin('spin', u); return { URL: 'late' }; }\n");
        VideoInformation registry;
        QVERIFY(registry.loadPluginFile(scripts.path() + "/spin.js"));
        QVERIFY(registry.loadPluginFile(scripts.path() + "/caller.js"));
        WarningCatcher warnings;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(registry.getRegisteredPlugin("caller.js", true)->getVideoInformation("u").URL, QString());
        QVERIFY2(clock.elapsed() >= 900 && clock.elapsed() < endsSoonWithin(600), qPrintable(QString::number(clock.elapsed())));
        // The inner script is reported first, then the caller. The shared time is used up for
        // both, so the caller does not go on to return 'late'.
        QCOMPARE(WarningCatcher::pluginErrors(),
                 QStringList({"Plugin error :  \"spin.js: time limit of 1 s exceeded\"",
                              "Plugin error :  \"caller.js: time limit of 1 s exceeded\""}));
    }

    void abortFromAnotherThread()
    {
        // Raised so that the abort after 300 ms comes first. The logged reason, "aborted", tells
        // which of the two ended the run.
        ScriptRunGuard::setTimeLimit(60000);
        const QString path = writeScript(dir, "abort.js", registration() + "function getVideoInformation(u) { for (;;) {} }\n");
        VideoInformationPlugin plugin(nullptr, path);
        // The lambda holds a reference to the plugin, so the plugin has to outlive this thread.
        QThread* aborter = QThread::create([&plugin] {
            QThread::msleep(300);
            plugin.abortExecution();
        });
        aborter->start();
        WarningCatcher warnings;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(plugin.getVideoInformation("u").URL, QString());
        QVERIFY(clock.elapsed() < endsSoonWithin(1000));
        // The thread must have ended before it is deleted, since destroying a running QThread
        // brings the program down.
        aborter->wait();
        delete aborter;
        QCOMPARE(WarningCatcher::pluginErrors(), QStringList{"Plugin error :  \"abort.js: aborted\""});
        // The next run is not affected by the old request.
        const QString good = writeScript(dir, "fine.js", registration() + "function getVideoInformation(u) { return { URL: 'fine' }; }\n");
        VideoInformationPlugin fine(nullptr, good);
        // An abort with no run in progress is not kept for later: the run started after it answers
        // as usual.
        fine.abortExecution();
        QCOMPARE(fine.getVideoInformation("u").URL, QString("fine"));
    }

    // A run of a runner that is busy in another thread is refused.
    void busyRunnerRefusesAnotherThread()
    {
        const QString path = writeScript(
            dir, "busy.js", registration() + "function getVideoInformation(u) { return { URL: new Http().downloadWebpage('"
                                + site() + "/drip2') }; }\n");
        VideoInformationPlugin plugin(nullptr, path);
        // A refused run gives an empty string, so this start value tells a refusal from a second
        // run that never took place.
        QString other = "unset";
        QThread* second = nullptr;
        QObject scope;
        // The first run is then in its wait, about 1.6 s long, so the second thread finds the
        // runner busy.
        QTimer::singleShot(200, &scope, [&] {
            second = QThread::create([&] { other = plugin.getVideoInformation("u").URL; });
            second->start();
        });
        WarningCatcher warnings;
        QCOMPARE(plugin.getVideoInformation("u").URL, QString("xyzuv"));
        // The pointer is still null if the timer never fired, so it is checked before it is used.
        QVERIFY(second);
        // Joining the thread makes it correct to read "other" from this one. The first run has
        // meanwhile returned its full text, so the refusal did not disturb it.
        second->wait();
        delete second;
        QCOMPARE(other, QString());
        QVERIFY(WarningCatcher::pluginErrors().contains("Plugin error :  \"busy.js: refused, the script is already running\""));
    }
};

VORLA_TEST_MAIN(TestScriptSandbox)
#include "test_script_sandbox.moc"
