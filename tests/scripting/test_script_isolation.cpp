// Hostile site scripts through the program's side of the script runner process: every one
// ends with the failed run's warning soon after its limit, the program's memory stays put
// and the next well-behaved script still works.
#include "support/vorla_test.h"

#include "hostile_scripts.h"
#include "script_test_support.h"
#include "support/test_time_factor.h"
#include "scripting/script_run_guard.h"
#include "scripting/search_videos.h"
#include "scripting/video_information.h"
#include "scripting/video_information_plugin.h"
#include "scripting/video_item.h"
#include "vendor_server.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QResource>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

namespace {

using HostileScripts::memoryLimit;
using HostileScripts::recursion;
using HostileScripts::runLimitMs;
using HostileScripts::timeLimitMs;

qint64 statusBytes(const char* key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = status.readAll();
    const int at = text.indexOf(key);
    if (at < 0)
        return 0;
    const int end = text.indexOf('\n', at);
    const int from = at + int(qstrlen(key));
    return text.mid(from, end - from).trimmed().split(' ').value(0).toLongLong() * 1024;
}

} // namespace

class TestScriptIsolation : public QObject
{
    Q_OBJECT

    VendorServer::Server server;
    QTemporaryDir dir;
    qint64 rssAtStart = 0;

    // The demo site's script answers on the very next call. It runs under the usual limits:
    // the tight ones of the hostile runs can cut off a fresh runner that a busy machine starts
    // slowly. The next test's init() sets the tight ones again.
    void demoStillWorks()
    {
        ScriptRunGuard::resetLimits();
        VideoInformationPlugin demo(nullptr, ":/sview/vorlademo.js");
        QVERIFY(demo.isLoaded());
        QCOMPARE(demo.getVideoInformation(server.url("/vrl/pub/demo/watch?v=Cats_Dogs")).URL,
                 server.url("/vrl/pub/demo/media/Cats_Dogs.flv"));
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<VideoItem*>();
        QVERIFY(QResource::registerResource(QStringLiteral(VORLA_DEMO_RCC)));
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        demoStillWorks(); // warms up what the program loads once
        rssAtStart = statusBytes("VmRSS:");
    }
    void init()
    {
        ScriptRunGuard::setTimeLimit(timeLimitMs);
        ScriptRunGuard::setSilenceLimit(timeLimitMs);
        ScriptRunGuard::setTotalLimit(runLimitMs);
        ScriptRunGuard::setMemoryLimit(memoryLimit);
    }
    void cleanupTestCase() { ScriptRunGuard::resetLimits(); }

    void hostileScripts_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("atLoad");
        QTest::addColumn<int>("why");
        for (const HostileScripts::Row& row : HostileScripts::rows())
            QTest::newRow(row.name) << row.script << row.atLoad << int(row.why);
    }
    void hostileScripts()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, atLoad);
        QFETCH(int, why);
        HostileScripts::setTableLimits();
        const QString path = writeScript(dir, "vid.js", script);
        WarningCatcher warnings;
        QElapsedTimer clock;
        clock.start();
        VideoDefinition result;
        {
            VideoInformationPlugin plugin(nullptr, path);
            QCOMPARE(plugin.isLoaded(), !atLoad);
            if (!atLoad) {
                clock.restart();
                result = plugin.getVideoInformation("http://x/");
            }
            QCOMPARE(int(plugin.lastFailure().kind), why);
        }
        const qint64 elapsed = clock.elapsed();
        const qint64 allowed = HostileScripts::tableRowBound();
        QVERIFY2(elapsed <= allowed, qPrintable(QString("%1 ms").arg(elapsed)));
        QCOMPARE(result.URL, QString());
        const QStringList errors = WarningCatcher::pluginErrors();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith("Plugin error :  \"vid.js: "), qPrintable(errors.first()));
        QVERIFY2(statusBytes("VmHWM:") - rssAtStart <= 64LL * 1024 * 1024,
                 qPrintable(QString("peak %1 MiB over the start").arg((statusBytes("VmHWM:") - rssAtStart) >> 20)));
        demoStillWorks();
    }

    // Nested executePlugin runs spend one clock: a chain of five stops at the outer limit.
    void executePluginChainSharesTheClock()
    {
        QTemporaryDir chain;
        for (int i = 1; i <= 5; ++i) {
            const QByteArray me = "c" + QByteArray::number(i);
            const QByteArray next = i < 5 ? "executePlugin('c" + QByteArray::number(i + 1) + "', u);" : "";
            writeScript(chain, me + ".js",
                        registration(me) + "function getVideoInformation(u) { var end = new Date().getTime() + 900;"
                                           " while (new Date().getTime() < end) {} " + next + " return { URL: 'done' }; }\n");
        }
        VideoInformation registry;
        for (int i = 1; i <= 5; ++i)
            QVERIFY(registry.loadPluginFile(chain.path() + QString("/c%1.js").arg(i)));
        WarningCatcher warnings;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(registry.getRegisteredPlugin("c1.js", true)->getVideoInformation("u").URL, QString());
        QVERIFY2(clock.elapsed() <= endsSoonWithin(runLimitMs), qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!WarningCatcher::pluginErrors().isEmpty());
        QVERIFY(WarningCatcher::pluginErrors().last().startsWith("Plugin error :  \"c1.js: "));
        demoStillWorks();
    }

    // The thread that waits for a run keeps turning its event loop, even while the script
    // recurses where the runner's own guard cannot stop it.
    void eventLoopKeepsTurning()
    {
        const QString path = writeScript(dir, "spin.js", registration() + recursion("") +
                                                          "function getVideoInformation(u) { f(60); }\n");
        VideoInformationPlugin plugin(nullptr, path);
        QVERIFY(plugin.isLoaded());
        // The caller's timer keeps firing through the run (how often depends on the load).
        int fired = 0;
        QTimer timer;
        timer.setInterval(50);
        connect(&timer, &QTimer::timeout, [&] { ++fired; });
        timer.start();
        WarningCatcher warnings;
        QCOMPARE(plugin.getVideoInformation("u").URL, QString());
        QVERIFY2(fired >= 5, qPrintable(QString::number(fired)));
    }

    // The registry's abort and its destructor end a run stuck in recursion at once.
    void registryEndsARecursingRun()
    {
        ScriptRunGuard::setTimeLimit(60000);
        ScriptRunGuard::setTotalLimit(600000);
        const QString path = writeScript(dir, "deep.js", registration("127.0.0.1") + recursion("") +
                                                          "function getVideoInformation(u) { f(60); }\n");
        for (const bool destroy : {false, true}) {
            auto* registry = new VideoInformation(path);
            QCOMPARE(registry->pluginsCount(), 1);
            VideoItem item("http://127.0.0.1/watch");
            QSignalSpy started(registry, &VideoInformation::informationStarted);
            WarningCatcher warnings;
            registry->getVideoInformation(&item);
            QTRY_COMPARE(started.count(), 1);
            QTest::qWait(200); // the runner is deep in the recursion by now
            QElapsedTimer clock;
            clock.start();
            if (destroy) {
                delete registry;
                registry = nullptr;
            } else {
                registry->abortExecution();
                QVERIFY(registry->wait(2000 + int(2000 * testTimeFactor())));
            }
            QVERIFY2(clock.elapsed() <= endsSoonWithin(1000), qPrintable(QString::number(clock.elapsed())));
            delete registry;
        }
    }

    // Destroying the video search ends a search stuck in recursion at once.
    void searchDestructorEndsARecursingSearch()
    {
        ScriptRunGuard::setTimeLimit(60000);
        ScriptRunGuard::setTotalLimit(600000);
        const QString path = writeScript(dir, "seek.js", registration("seek") + recursion("") +
                                                          "function searchVideos(k, p) { f(60); }\n");
        VideoInformation registry(path);
        QCOMPARE(registry.getAllSearchPlugins().size(), 1);
        auto* search = new SearchVideos;
        QSignalSpy started(search, &SearchVideos::searchStarted);
        WarningCatcher warnings;
        search->searchVideos("cats", 1, {"seek"});
        QTRY_COMPARE(started.count(), 1);
        QTest::qWait(200);
        QElapsedTimer clock;
        clock.start();
        delete search;
        QVERIFY2(clock.elapsed() <= endsSoonWithin(1000), qPrintable(QString::number(clock.elapsed())));
    }
};

VORLA_TEST_MAIN(TestScriptIsolation)
#include "test_script_isolation.moc"
