/*
 * Runs whole HTTP and HTTPS downloads through a real ApVrlManager against local test servers, and
 * checks the saved bytes, the connections' states and the requests the servers recorded. A test
 * sets up files, redirects or faults on its server, starts a task with startTask(), polls the
 * task's counters, then ends it with endTask() and compares checksums. The manager lives for the
 * whole run, while init() gives each test a fresh folder and resets the settings that tests
 * change. A task's save path and connection states must be copied before endTask(), which deletes
 * the thread.
 */
#include "support/http_test_server.h"
#include "support/https_file_server.h"

#include "engine/net/ap_http_client.h"
#include "support/recording_main_window.h"
#include "support/testutil.h"
#include "support/vorla_test.h"

#include "core/ap_vorla_docs.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_downloader.h"
#include "engine/ap_vrl_manager.h"
#include "engine/net/ap_trust_store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>

using namespace ApGlobals::Vrl;
using VorlaTest::HttpFileOptions;
using VorlaTest::HttpTestServer;

class TestVrlHttp : public QObject
{
    Q_OBJECT

    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    RecordingMainWindow window;
    ApVrlManager* manager = nullptr;
    // Created by init() and deleted by cleanup(), so each test and each data row has a folder of
    // its own.
    QTemporaryDir* folder = nullptr;
    int counter = 0;

    // An empty referer makes the connections send the task's own URL, without its login, as the
    // first test checks. sourceCount counts the mirrors as listed, including those the engine then
    // leaves out. The thread is found again by its save path, which counter keeps unique.
    ApVrlDownloadTaskThread* startTask(const QString& url, const QStringList& mirrors = {},
                                       const QString& referer = QString())
    {
        DownloadTask task;
        task.type = url.startsWith("ftp") ? FtpEngine : HttpEngine;
        task.taskKey = QString::number(1000 + ++counter);
        task.url = url;
        task.referer = referer;
        task.mirrorUrls = mirrors;
        task.sourceCount = mirrors.size() + 1;
        task.savePath = QDir::toNativeSeparators(folder->path() + "/file" + QString::number(counter) + ".bin");
        manager->createDownloadTask(task, true);
        return manager->taskRegistry.value(task.savePath);
    }

    // As the supervisor judges a task complete: every byte, and the file's end held.
    static bool finished(ApVrlDownloadTaskThread* t)
    {
        return t->task.totalSize > 0 && t->task.completedSize == t->task.totalSize && !t->task.fileEndPending
               && t->task.activeConnections == 0;
    }

    // Waits for the thread to stop before deleting it, and takes it out of the registry while its
    // save path can still be read. Static, so the manager has to be passed in.
    static void endTask(ApVrlDownloadTaskThread* t, ApVrlManager* m)
    {
        t->quit();
        t->wait();
        m->taskRegistry.take(t->task.savePath);
        delete t;
    }

    static QByteArray sha1(const QByteArray& data) { return QCryptographicHash::hash(data, QCryptographicHash::Sha1); }

    // A missing file and an empty one both give an empty array; the certificate test accepts
    // either as proof that nothing was saved.
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Takes the copies inside with(), so that no connection pointer is used after the list has
    // been handed back. The main connection comes first and a mirror's follows, which is why the
    // tests read first() and at(1).
    static QList<ApConnectionSnapshot> connections(ApVrlDownloadTaskThread* t)
    {
        QList<ApConnectionSnapshot> out;
        t->task.connections.with([&out](QList<ApVrlHttpFtpDownloader*>& list) {
            for (ApVrlHttpFtpDownloader* c : list)
                out.append(c->snapshot());
        });
        return out;
    }

private slots:
    void initTestCase()
    {
        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
        manager = new ApVrlManager(nullptr, &initDoc, &window);
        // Set once for the whole run, since init() doesn't touch it; the first test expects this
        // exact text in the requests.
        manager->globalParams.userAgent = "Vorla/1.3.5";
    }
    void cleanupTestCase() { delete manager; }
    // Qt Test calls this before each test and each data row. Setting the values again keeps the 9
    // extra connections of tenConnectionsRunAtOnce() out of the tests after it.
    void init()
    {
        folder = new QTemporaryDir;
        manager->globalParams.extraConnections = 4;
        manager->globalParams.proxy.set(ProxySettings());
    }
    // Deleting the QTemporaryDir also removes the files downloaded into it.
    void cleanup() { delete folder; }

    void splitDownloadMatchesAndSendsTheRightHeaders()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        const qint64 size = 50 * 1024 * 1024;
        server.addFile("/big.bin", size);
        // Puts a login into the URL so that the Referer check below can show it is left out.
        const QString url = server.url("/big.bin").replace("http://", "http://user:secret@");
        ApVrlDownloadTaskThread* t = startTask(url);
        QVERIFY(VorlaTest::waitUntil([t] { return finished(t); }, 60000));
        QCOMPARE(qint64(t->task.totalSize), size);
        QVERIFY(t->task.splitStarted);
        // One connection for the URL plus the four extra ones set in init().
        QCOMPARE(connections(t).size(), 5);
        const QString path = t->task.savePath;
        endTask(t, manager);
        QCOMPARE(sha1(readFile(path)), sha1(HttpTestServer::pattern(1, 0, size)));

        const QList<VorlaTest::HttpRequestRecord> log = server.requestsFor("/big.bin");
        // A lower bound, because a connection that has finished its range may send a further
        // request for another one.
        QVERIFY(log.size() >= 5);
        int ranged = 0;
        for (const auto& r : log) {
            QCOMPARE(r.header("User-Agent"), QByteArray("Vorla/1.3.5"));
            QCOMPARE(r.header("Cache-Control"), QByteArray("no-cache"));
            QCOMPARE(r.header("Connection"), QByteArray("close"));
            QCOMPARE(r.header("Referer"), server.url("/big.bin").toUtf8());
            QVERIFY(!r.header("Referer").contains("secret"));
            if (r.hasHeader("Range")) {
                ++ranged;
                QVERIFY(r.header("Range").startsWith("bytes="));
                // The ranges have no end, as in "bytes=10485760-". The client decides where to
                // stop, and so a transfer can run on into the range that follows its own.
                QVERIFY(r.header("Range").endsWith("-"));
            }
        }
        QVERIFY(ranged >= 4);
        // The length is known only from the first reply, so the first request can't ask for a part
        // yet.
        QVERIFY(!log.first().hasHeader("Range"));
    }

    // With mirrors a task keeps one connection for each source it can use, whatever
    // extraConnections says. Of the four mirrors here, the sftp one and the one with the
    // upper-case scheme get no connection, which leaves 3.
    void mirrorsEachGetAConnection()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        const qint64 size = 20 * 1024 * 1024;
        server.addFile("/a.bin", size);
        server.addFile("/b.bin", size);
        server.addFile("/c.bin", size);
        server.addRedirect("/m", "/c.bin", 302);
        ApVrlDownloadTaskThread* t =
            startTask(server.url("/a.bin"), {server.url("/b.bin"), server.url("/m"), "sftp://x/y", "HTTP://x/y"},
                      "http://page.example/");
        QVERIFY(VorlaTest::waitUntil([t] { return finished(t); }, 60000));
        QCOMPARE(connections(t).size(), 3);
        const QString path = t->task.savePath;
        endTask(t, manager);
        QCOMPARE(sha1(readFile(path)), sha1(HttpTestServer::pattern(1, 0, size)));
        QVERIFY(!server.requestsFor("/b.bin").isEmpty());
        // The redirected mirror keeps its range on the target.
        const auto target = server.requestsFor("/c.bin");
        // Only the redirect from /m leads to /c.bin, so these requests come from the redirected
        // mirror.
        QVERIFY(!target.isEmpty());
        QVERIFY(target.first().hasHeader("Range"));
        // After a redirect the Referer is still the page given to the task, not the URL that
        // redirected.
        QCOMPARE(target.first().header("Referer"), QByteArray("http://page.example/"));
    }

    void tenConnectionsRunAtOnce()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        HttpFileOptions slow;
        // Slow enough that the connections are still busy when the waits below look for all of
        // them at the same moment.
        slow.bytesPerSecond = 2 * 1024 * 1024;
        const qint64 size = 40 * 1024 * 1024;
        server.addFile("/slow.bin", size, slow);
        // Nine extra connections and the first one make ten.
        manager->globalParams.extraConnections = 9;
        ApVrlDownloadTaskThread* t = startTask(server.url("/slow.bin"));
        // The server's count and the task's own counter are checked separately: the first shows
        // that the connections were really open together, the second that the task knows it.
        QVERIFY(VorlaTest::waitUntil([&server] { return server.maxOpenConnections() >= 10; }, 20000));
        QVERIFY(VorlaTest::waitUntil([t] { return t->task.activeConnections == 10; }, 10000));
        // Another thread reads the live counters and connections only through copies.
        for (int i = 0; i < 50; ++i) {
            const auto snap = connections(t);
            QCOMPARE(snap.size(), 10);
            QVERIFY(qint64(t->task.completedSize) <= size);
        }
        // The download need not be complete here, so the file isn't compared.
        endTask(t, manager);
    }

    void redirects_data()
    {
        QTest::addColumn<int>("hops");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("relative 302") << 1 << true;
        // The limit is tested from both sides: ten redirects are still followed, an eleventh is
        // not.
        QTest::newRow("ten redirects") << 10 << true;
        QTest::newRow("eleven redirects") << 11 << false;
    }
    void redirects()
    {
        QFETCH(int, hops);
        QFETCH(bool, succeeds);
        HttpTestServer server;
        QVERIFY(server.start());
        const qint64 size = 3 * 1024 * 1024;
        server.addFile("/files/a.bin", size);
        // Builds a chain from /r0 to the file. Even steps give a relative target and odd ones an
        // absolute URL, and every third step answers 307 instead of 302. With ten hops, /r0 leads
        // to "/r1", /r1 to the full URL of /r2, /r2 to "/r3" with 307, and /r9 to the file.
        for (int i = 0; i < hops; ++i) {
            const QString next = i + 1 == hops ? QString("/files/a.bin") : QString("/r%1").arg(i + 1);
            server.addRedirect(QString("/r%1").arg(i), i % 2 ? server.url(next) : next, i % 3 == 2 ? 307 : 302);
        }
        ApVrlDownloadTaskThread* t = startTask(server.url("/r0"));
        if (succeeds) {
            QVERIFY(VorlaTest::waitUntil([t] { return finished(t); }, 30000));
            const QString path = t->task.savePath;
            endTask(t, manager);
            QCOMPARE(sha1(readFile(path)), sha1(HttpTestServer::pattern(1, 0, size)));
        } else {
            QVERIFY(VorlaTest::waitUntil([t] { return t->task.failureCount == 1; }, 30000));
            QCOMPARE(connections(t).first().state, int(StateFailed));
            // The chain is cut before its last redirect, so the file itself is never asked for.
            QVERIFY(server.requestsFor("/files/a.bin").isEmpty());
            endTask(t, manager);
        }
    }

    void redirectWithoutLocationFails()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        // The null string stands for a reply without a Location header, which leaves nothing to
        // follow.
        server.addRedirect("/nowhere", QString(), 302);
        ApVrlDownloadTaskThread* t = startTask(server.url("/nowhere"));
        QVERIFY(VorlaTest::waitUntil([t] { return t->task.failureCount == 1; }, 10000));
        QCOMPARE(connections(t).first().state, int(StateFailed));
        endTask(t, manager);
    }

    void replyWithoutLengthShowsAnEstimateThenTheSize()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        HttpFileOptions options;
        options.noContentLength = true;
        options.bytesPerSecond = 1024 * 1024;
        const qint64 size = 3 * 1024 * 1024;
        server.addFile("/stream.bin", size, options);
        ApVrlDownloadTaskThread* t = startTask(server.url("/stream.bin"));
        QVERIFY(VorlaTest::waitUntil([t] { return t->task.completedSize > 100000; }, 10000));
        // Read before the estimate: bytes that arrive between the two reads can then only raise
        // the estimate, and it still can't be below done.
        const qint64 done = t->task.completedSize;
        const qint64 estimate = t->task.totalSize;
        // While the length is unknown, totalSize runs ahead of the received bytes by a limited
        // amount. For 200000 bytes received, the upper bound is 300000 plus 1 MiB, or 1348576.
        QVERIFY(estimate >= done && estimate <= done / 2 * 3 + 1024 * 1024);
        QCOMPARE(connections(t).first().state, int(StateUnknownLength));
        // Compares both figures with the real size, because during the transfer totalSize is only
        // an estimate.
        QVERIFY(VorlaTest::waitUntil([t, size] { return t->task.totalSize == size && t->task.completedSize == size; },
                                     20000));
        // Four extra connections are allowed, but without a length there are no ranges to give
        // them.
        QCOMPARE(connections(t).size(), 1);
        const QString path = t->task.savePath;
        endTask(t, manager);
        QCOMPARE(sha1(readFile(path)), sha1(HttpTestServer::pattern(1, 0, size)));
    }

    void earlyCloseIsTakenOverByAnotherConnection()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        const qint64 size = 12 * 1024 * 1024;
        HttpFileOptions steady;
        // The main connection's half is 6 MiB, about a second at this rate. It is still busy when
        // the mirror breaks off after 1 MiB, so the failure can be seen before it is made good.
        steady.bytesPerSecond = 6 * 1024 * 1024;
        server.addFile("/good.bin", size, steady);
        HttpFileOptions flaky;
        flaky.closeAfter = 1024 * 1024;
        server.addFile("/flaky.bin", size, flaky);
        ApVrlDownloadTaskThread* t = startTask(server.url("/good.bin"), {server.url("/flaky.bin")});
        QVERIFY(VorlaTest::waitUntil([t] { return t->task.failureCount == 1; }, 20000));
        QCOMPARE(connections(t).at(1).state, int(StateFailed));
        QVERIFY(VorlaTest::waitUntil([t] { return finished(t); }, 60000));
        // The count goes back from 1 to 0 once another connection has taken over the lost range.
        QCOMPARE(int(t->task.failureCount), 0);
        // The main connection continued the mirror's range where it stopped: after what the
        // mirror delivered, at most its 1 MiB (a burst still in the transport when the server
        // closed may be fetched again, never skipped).
        const auto good = server.requestsFor("/good.bin");
        // The first request and one for the rest of the mirror's range. Running on through that
        // range would have fetched the mirror's delivered part again.
        QCOMPARE(good.size(), 2);
        const QByteArray range = good.at(1).header("Range");
        QVERIFY2(range.startsWith("bytes=") && range.endsWith("-"), range.constData());
        // Cuts off the six characters of "bytes=" and the final dash: "bytes=7000000-" has 14
        // characters, so mid(6, 7) gives 7000000.
        const qint64 resumedAt = range.mid(6, range.size() - 7).toLongLong();
        // With 12 MiB the half is at 6291456 and the upper bound at 7340032. A start exactly at
        // the half would mean the mirror's bytes were thrown away.
        QVERIFY2(resumedAt > size / 2 && resumedAt <= size / 2 + 1024 * 1024, range.constData());
        const QString path = t->task.savePath;
        endTask(t, manager);
        QCOMPARE(sha1(readFile(path)), sha1(HttpTestServer::pattern(1, 0, size)));
    }

    // A mirror that fails only after the main connection ran on through its whole range lost
    // nothing: the task counts no failure and asks no source for that range again.
    void lateFailureOfATakenOverRangeCountsNothing()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        // Held by pointer so that the server can be destroyed in the middle of the test, which is
        // how the mirror's failure is timed.
        auto mirror = std::make_unique<HttpTestServer>();
        QVERIFY(mirror->start());
        const qint64 size = 12 * 1024 * 1024;
        server.addFile("/a.bin", size);
        mirror->addHang("/a.bin");
        ApVrlDownloadTaskThread* t = startTask(server.url("/a.bin"), {mirror->url("/a.bin")});
        HttpTestServer* hanging = mirror.get();
        // finished() can't be used yet, because the hanging mirror still counts as an active
        // connection. The wait also requires that the mirror's request has arrived; otherwise the
        // server could go away before the connection ever reached it.
        QVERIFY(VorlaTest::waitUntil(
            [t, hanging] {
                return t->task.lengthKnown && t->task.completedSize == t->task.totalSize
                       && !hanging->requests().isEmpty();
            },
            60000));
        mirror.reset(); // the mirror's connection closes without a reply
        QVERIFY(VorlaTest::waitUntil([t] { return finished(t); }, 30000));
        QCOMPARE(int(t->task.failureCount), 0);
        for (const auto& c : connections(t))
            QVERIFY(c.state != StateFailed);
        // The main connection's single request covered both halves; a second one would mean the
        // late failure had its range fetched again.
        QCOMPARE(server.requestsFor("/a.bin").size(), 1);
        const QString path = t->task.savePath;
        endTask(t, manager);
        QCOMPARE(sha1(readFile(path)), sha1(HttpTestServer::pattern(1, 0, size)));
    }

    void ignoredRangeNeverWritesAtAWrongOffset()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        HttpFileOptions options;
        // The server answers a ranged request with the whole file from byte 0. Written at the
        // range's offset, that data would damage the file.
        options.ignoreRange = true;
        const qint64 size = 16 * 1024 * 1024;
        server.addFile("/norange.bin", size, options);
        ApVrlDownloadTaskThread* t = startTask(server.url("/norange.bin"));
        // Every ranged request fails unwritten and hands its range back: the first
        // connection's whole-file reply writes the file from its start to its end.
        QVERIFY(VorlaTest::waitUntil([t] { return finished(t); }, 30000));
        for (const auto& c : connections(t))
            QVERIFY(c.state != StateFailed);
        const QString path = t->task.savePath;
        endTask(t, manager);
        const QByteArray data = readFile(path);
        // Checked apart from the checksum, so that a file grown past its end shows up as a wrong
        // size.
        QCOMPARE(qint64(data.size()), size);
        QCOMPARE(sha1(data), sha1(HttpTestServer::pattern(1, 0, size)));
    }

    // Whether the connections check the server against the shared store or, where libcurl does
    // not take it, against libcurl's own authorities.
    void selfSignedCertificateIsRefusedUntilTrusted_data()
    {
        QTest::addColumn<bool>("callbackRefused");
        QTest::newRow("shared store") << false;
        QTest::newRow("libcurl's own authorities") << true;
    }

    void selfSignedCertificateIsRefusedUntilTrusted()
    {
        QFETCH(bool, callbackRefused);
        ApTrustStore::callbackRefusedForTests = callbackRefused;
        // The flag is static and outlives this test, and a failing QVERIFY returns at once. The
        // guard puts it back on that path too.
        const auto restore = qScopeGuard([] { ApTrustStore::callbackRefusedForTests = false; });
        QTemporaryDir tls;
        VorlaTest::TestTlsFiles files;
        QString error;
        // Generated anew for each row, because the second row must also begin with a certificate
        // that isn't trusted yet.
        QVERIFY2(files.generate(tls.path(), &error), qPrintable(error));
        HttpTestServer server;
        QVERIFY(server.startTls(files.certFile, files.keyFile));
        const qint64 size = 3 * 1024 * 1024;
        server.addFile("/secure.bin", size);

        ApVrlDownloadTaskThread* t = startTask(server.url("/secure.bin"));
        QVERIFY(VorlaTest::waitUntil([t] { return t->task.failureCount == 1; }, 15000));
        QCOMPARE(connections(t).first().state, int(StateFailed));
        // The refusal comes during the handshake, before any content, so no byte may be counted or
        // saved.
        QCOMPARE(qint64(t->task.completedSize), qint64(0));
        const QString refused = t->task.savePath;
        endTask(t, manager);
        QVERIFY(readFile(refused).isEmpty());

        // The certificate is added in both places because the rows check against different ones:
        // the shared store in the first, libcurl's own authorities in the second.
        VorlaTest::trustCertificate(files.certificate());
        ApHttpClient::addTrustedAuthorities(files.certificate().toPem());
        // The earlier thread is already deleted, and this task gets a new save path, so the
        // refused attempt can't lend it any data.
        t = startTask(server.url("/secure.bin"));
        QVERIFY(VorlaTest::waitUntil([t] { return finished(t); }, 30000));
        const QString path = t->task.savePath;
        endTask(t, manager);
        QCOMPARE(sha1(readFile(path)), sha1(HttpTestServer::pattern(1, 0, size)));
    }

    // The further connections of an HTTPS download, and its requests for further ranges,
    // resume the first connection's TLS session instead of making full handshakes of their
    // own. (Against this test server libcurl now and then offers no session on some of the
    // connections, as curl's own parallel transfers do against it; against nginx a task makes
    // exactly one full handshake, which bench/http-local.sh counts.)
    void httpsConnectionsResumeTheFirstHandshake()
    {
        VorlaTest::HttpsFileServer server;
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        const QByteArray content = HttpTestServer::pattern(12, 0, 16 * 1024 * 1024);
        QVERIFY(server.addFile("big.bin", content));
        // Must come before the task starts, or its first handshake would be refused as in the
        // previous test.
        ApHttpClient::addTrustedAuthorities(server.certificate().toPem());

        ApVrlDownloadTaskThread* t = startTask(server.url("big.bin"));
        QVERIFY(VorlaTest::waitUntil([t] { return finished(t); }, 60000));
        QCOMPARE(connections(t).size(), 5);
        const QString path = t->task.savePath;
        endTask(t, manager);
        QCOMPARE(sha1(readFile(path)), sha1(content));
        const QStringList handshakes = server.handshakes();
        // At least one handshake for each of the five connections; a request for a further range
        // may add more.
        QVERIFY2(handshakes.size() >= 5, qPrintable(handshakes.join(' ')));
        // At the first handshake there is no session yet that could be resumed.
        QCOMPARE(handshakes.first(), QStringLiteral("full"));
        // A bound well below the four further connections leaves room for the missed sessions
        // described above. On failure the message lists the handshakes in order.
        QVERIFY2(handshakes.count("resumed") >= 2, qPrintable(handshakes.join(' ')));
    }
};

// As Q_OBJECT is used in a .cpp file, the generated .moc has to be included here, or the class's
// meta-object would be undefined at link time.
VORLA_TEST_MAIN(TestVrlHttp)
#include "test_vrl_http.moc"
