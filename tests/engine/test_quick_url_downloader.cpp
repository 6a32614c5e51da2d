#include "support/vorla_test.h"
#include "support/ftp_test_server.h"
#include "support/http_test_server.h"
#include "support/testutil.h"

#include "support/small_disk.h"

#include "core/ap_queued_call.h"
#include "engine/ap_quick_url_downloader.h"
#include "engine/net/ap_failure_reason.h"
#include "engine/net/ap_http_client.h"
#include "engine/net/ap_trust_store.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

using VorlaTest::HttpFileOptions;
using VorlaTest::HttpTestServer;

namespace {

struct Outcome {
    QObject ctx; // ends the connections with this record
    int done = 0;
    QStringList errors;
    qint64 lastRead = -1;
    qint64 lastTotal = 0;

    explicit Outcome(ApQuickUrlDownloader& q)
    {
        QObject::connect(&q, &ApQuickUrlDownloader::fileDownloadedToDisk, &ctx, [this](int) { ++done; });
        QObject::connect(&q, &ApQuickUrlDownloader::errorMessageSignal, &ctx,
                         [this](const QString& msg) { errors << msg; });
        QObject::connect(&q, &ApQuickUrlDownloader::fileDownloadedProgress, &ctx, [this](int, qint64 read, qint64 total) {
            lastRead = read;
            lastTotal = total;
        });
    }
    bool ended(int ms = 20000)
    {
        const bool ok = VorlaTest::waitUntil([this] { return done + errors.size() > 0; }, ms);
        QTest::qWait(50); // a second report would show up here
        return ok;
    }
};

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The paths asked for, in order. libcurl sends a request once more, unchanged, when a
// kept-alive connection closes before the reply: such a copy is one request.
QByteArrayList requestedPaths(const HttpTestServer& server)
{
    QByteArrayList out;
    const QList<VorlaTest::HttpRequestRecord> log = server.requests();
    for (int i = 0; i < log.size(); ++i) {
        if (i == 0 || log[i].path != log[i - 1].path || log[i].headers != log[i - 1].headers)
            out << log[i].path;
    }
    return out;
}

} // namespace

class QuickUrlDownloaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        QVERIFY(m_dir.isValid());
        m_server.addData(QStringLiteral("/file"), "final body\n");
        // Two redirects, then the file.
        m_server.addRedirect(QStringLiteral("/two"), m_server.url(QStringLiteral("/two-b")), 301);
        m_server.addRedirect(QStringLiteral("/two-b"), m_server.url(QStringLiteral("/file")), 307);
        // Three redirects: the third reply is still a redirect.
        m_server.addRedirect(QStringLiteral("/three"), m_server.url(QStringLiteral("/three-b")), 302);
        m_server.addRedirect(QStringLiteral("/three-b"), m_server.url(QStringLiteral("/three-c")), 303);
        m_server.addRedirect(QStringLiteral("/three-c"), m_server.url(QStringLiteral("/file")), 302);
        m_server.addRedirect(QStringLiteral("/relative"), QStringLiteral("/file"), 302);
        m_server.addError(QStringLiteral("/gone"), 404, "no such page\n");
        m_server.addRedirect(QStringLiteral("/to-file"), QStringLiteral("file:///etc/hostname"), 302);
        m_server.addRedirect(QStringLiteral("/to-resource"), QStringLiteral("qrc:/icons/mime_file.png"), 301);
        m_server.addFile(QStringLiteral("/huge"), Q_INT64_C(3221225472));
        const QByteArray close = "Connection: close\r\n";
        m_server.addRaw(QStringLiteral("/nothing"), "HTTP/1.1 204 No Content\r\n" + close + "\r\n");
        m_server.addRaw(QStringLiteral("/accepted"),
                        "HTTP/1.1 202 Accepted\r\nContent-Length: 7\r\n" + close + "\r\nqueued\n");
        const QByteArray partial = "HTTP/1.1 206 Partial Content\r\n" + close;
        m_server.addRaw(QStringLiteral("/head-part"),
                        partial + "Content-Range: bytes 0-4/11\r\nContent-Length: 5\r\n\r\nfinal");
        m_server.addRaw(QStringLiteral("/tail-part"),
                        partial + "Content-Range: bytes 6-10/11\r\nContent-Length: 5\r\n\r\nbody\n");
        m_server.addRaw(QStringLiteral("/whole-part"),
                        partial + "Content-Range: bytes 0-10/11\r\nContent-Length: 11\r\n\r\nfinal body\n");
        HttpFileOptions twoLengths;
        twoLengths.contentLengthFields = {"11", "abc"};
        m_server.addData(QStringLiteral("/two-lengths"), "final body\n", twoLengths);
        const QByteArray chunked = "HTTP/1.1 200 OK\r\n" + close + "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n"
                                   "6\r\nfinal \r\n5\r\nbody\n\r\n";
        m_server.addRaw(QStringLiteral("/chunked"), chunked + "0\r\n\r\n");
        m_server.addRaw(QStringLiteral("/chunk-no-size"), chunked + "zz\r\nmore\r\n0\r\n\r\n");
        m_server.addRaw(QStringLiteral("/chunk-no-end"), chunked);
        m_server.addRaw(QStringLiteral("/short"), "HTTP/1.1 200 OK\r\n" + close + "Content-Length: 20, 20\r\n\r\nfinal body\n");
    }

    void fetch_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArrayList>("requested");
        QTest::addColumn<QString>("reason");

        QTest::newRow("two redirects then 200")
            << "/two" << true << QByteArray("final body\n") << QByteArrayList{"/two", "/two-b", "/file"} << "";
        // Only a success reply's body is written, so a failure leaves no file behind.
        QTest::newRow("third reply still redirects")
            << "/three" << false << QByteArray("<missing>") << QByteArrayList{"/three", "/three-b", "/three-c"}
            << "Too many redirects";
        // A relative target is resolved against the URL that answered.
        QTest::newRow("relative redirect")
            << "/relative" << true << QByteArray("final body\n") << QByteArrayList{"/relative", "/file"} << "";
        // Only web and FTP servers are followed: nothing is read from this machine.
        QTest::newRow("redirect to a local file")
            << "/to-file" << false << QByteArray("<missing>") << QByteArrayList{"/to-file"}
            << "Redirected to an address that cannot be fetched";
        QTest::newRow("redirect to a resource")
            << "/to-resource" << false << QByteArray("<missing>") << QByteArrayList{"/to-resource"}
            << "Redirected to an address that cannot be fetched";
        QTest::newRow("404 writes no error page")
            << "/gone" << false << QByteArray("<missing>") << QByteArrayList{"/gone"} << "Server answered 404 Not Found";
        // Only a 200, or a 206 of the whole file, is the file.
        QTest::newRow("204 No Content")
            << "/nothing" << false << QByteArray("<missing>") << QByteArrayList{"/nothing"}
            << "Server answered 204 No Content";
        QTest::newRow("202 Accepted with a page")
            << "/accepted" << false << QByteArray("<missing>") << QByteArrayList{"/accepted"}
            << "Server answered 202 Accepted";
        QTest::newRow("206 of the file's head")
            << "/head-part" << false << QByteArray("<missing>") << QByteArrayList{"/head-part"}
            << "Server sent another part of the file than was asked for";
        QTest::newRow("206 of the file's tail")
            << "/tail-part" << false << QByteArray("<missing>") << QByteArrayList{"/tail-part"}
            << "Server sent another part of the file than was asked for";
        QTest::newRow("206 of the whole file")
            << "/whole-part" << true << QByteArray("final body\n") << QByteArrayList{"/whole-part"} << "";
        // A length that is no plain number tells nowhere the file ends, whatever stands beside it.
        QTest::newRow("lengths 11 and abc")
            << "/two-lengths" << false << QByteArray("<missing>") << QByteArrayList{"/two-lengths"}
            << "Invalid HTTP response";
        // A transfer coding frames the body, whatever length stands beside it.
        QTest::newRow("chunked beside a length")
            << "/chunked" << true << QByteArray("final body\n") << QByteArrayList{"/chunked"} << "";
        // A chunked body ends at its last chunk: a size line that is no size, or a close before
        // the last chunk, is a broken reply, not a shorter file. What arrived stays.
        QTest::newRow("chunk-size line that is no size")
            << "/chunk-no-size" << false << QByteArray("final body\n") << QByteArrayList{"/chunk-no-size"}
            << "A chunk of the reply does not match its size line";
        QTest::newRow("no last chunk")
            << "/chunk-no-end" << false << QByteArray("final body\n") << QByteArrayList{"/chunk-no-end"}
            << "Server closed the connection before the end";
        // Equal copies of a length are that length: the header announced 20 bytes, and 11 are
        // not the file. What arrived stays.
        QTest::newRow("closed before the announced length")
            << "/short" << false << QByteArray("final body\n") << QByteArrayList{"/short"}
            << "Server closed the connection before the end";
    }

    // One fetcher is reused for every row, as its owners do.
    void fetch()
    {
        QFETCH(QString, path);
        QFETCH(bool, succeeds);
        QFETCH(QByteArray, content);
        QFETCH(QByteArrayList, requested);
        QFETCH(QString, reason);

        m_server.clearLog();
        Outcome out(m_fetcher);
        const QString target = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY(m_fetcher.startDownload(m_server.url(path), target, false));
        QVERIFY(!m_fetcher.isIdle());
        QVERIFY(out.ended());

        if (succeeds) {
            QCOMPARE(out.done, 1);
            QVERIFY(out.errors.isEmpty());
        } else {
            QCOMPARE(out.done, 0);
            QCOMPARE(out.errors, QStringList{"Request failed"});
        }
        QVERIFY(m_fetcher.isIdle());
        QCOMPARE(readFile(target), content);
        // A failed fetch leaves no file it created, unless bytes of the file had arrived.
        QCOMPARE(QFile::exists(target), content != "<missing>");
        QCOMPARE(m_fetcher.failureReason(), reason);
        // The total is the file's length, or none: never a length the body does not have.
        if (succeeds)
            QVERIFY2(out.lastTotal == -1 || out.lastTotal == content.size(), qPrintable(QString::number(out.lastTotal)));
        QCOMPARE(requestedPaths(m_server), requested);
        for (const auto& r : m_server.requests()) {
            QVERIFY(!r.hasHeader("Range"));
            QVERIFY(!r.hasHeader("Referer"));
            // The bytes are the server's: nothing is asked for compressed.
            QVERIFY(!r.hasHeader("Accept-Encoding"));
            QVERIFY(r.header("User-Agent").startsWith("Vorla/"));
        }
    }

    // An existing longer file is written from its start and keeps its old tail.
    void existingFileKeepsTail()
    {
        const QString target = m_dir.filePath(QStringLiteral("longer"));
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(20, 'x'));
        f.close();
        Outcome out(m_fetcher);
        QVERIFY(m_fetcher.startDownload(m_server.url(QStringLiteral("/file")), target, false));
        QVERIFY(out.ended());
        QCOMPARE(out.done, 1);
        QCOMPARE(readFile(target), QByteArray("final body\nxxxxxxxxx"));
    }

    // A failed fetch never touches a file the user already had.
    void existingFileSurvivesAnErrorPage()
    {
        const QString target = m_dir.filePath(QStringLiteral("users"));
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("the user's own bytes");
        f.close();
        Outcome out(m_fetcher);
        QVERIFY(m_fetcher.startDownload(m_server.url(QStringLiteral("/gone")), target, false));
        QVERIFY(out.ended());
        QCOMPARE(out.errors, QStringList{"Request failed"});
        QCOMPARE(readFile(target), QByteArray("the user's own bytes"));
        QVERIFY(m_fetcher.failureReason().contains(QLatin1String("404")));
    }

    void missingFolder()
    {
        const QString target = m_dir.filePath(QStringLiteral("sub/dir/file.bin"));
        {
            Outcome refused(m_fetcher);
            QVERIFY(!m_fetcher.startDownload(m_server.url(QStringLiteral("/file")), target, false));
            QCOMPARE(refused.errors, QStringList{"Failed to open file"});
            QVERIFY(m_fetcher.isIdle());
        }

        // A record of its own: the refusal above would end the wait for this fetch at once.
        Outcome out(m_fetcher);
        QVERIFY(m_fetcher.startDownload(m_server.url(QStringLiteral("/file")), target, true));
        QVERIFY(out.ended());
        QCOMPARE(out.done, 1);
        QCOMPARE(readFile(target), QByteArray("final body\n"));
    }

    // The fetch of a task's restart says why it failed in the words the task's first run
    // used: a certificate the connection refused names what is wrong with it, whether the
    // server is checked against the shared store or, where libcurl does not take it, against
    // libcurl's own authorities.
    void untrustedCertificateIsNamedAsTheConnectionNamesIt_data()
    {
        QTest::addColumn<bool>("callbackRefused");
        QTest::newRow("shared store") << false;
        QTest::newRow("libcurl's own authorities") << true;
    }

    void untrustedCertificateIsNamedAsTheConnectionNamesIt()
    {
        QFETCH(bool, callbackRefused);
        ApTrustStore::callbackRefusedForTests = callbackRefused;
        const auto restore = qScopeGuard([] { ApTrustStore::callbackRefusedForTests = false; });
        QTemporaryDir dir;
        HttpTestServer server;
        QVERIFY(server.startSelfSignedTls(dir.path()));
        server.addData(QStringLiteral("/f"), "body");

        ApHttpClient client;
        bool clientDone = false;
        QObject::connect(&client, &ApHttpClient::done, &client, [&clientDone](bool) { clientDone = true; });
        client.get(ApHttpClient::urlFromText(server.url(QStringLiteral("/f"))), ApHttpHeader(), ApHttpProxy());
        QVERIFY(VorlaTest::waitUntil([&clientDone] { return clientDone; }, 20000));
        const QString connectionReason = client.failureReason();

        Outcome out(m_fetcher);
        const QString target = m_dir.filePath(QStringLiteral("tls.bin"));
        QVERIFY(m_fetcher.startDownload(server.url(QStringLiteral("/f")), target, false));
        QVERIFY(out.ended());
        QCOMPARE(out.errors, QStringList{"Request failed"});
        QCOMPARE(m_fetcher.failureReason(), connectionReason);
        QVERIFY2(connectionReason.contains(QLatin1String("self-signed")), qPrintable(connectionReason));
        QVERIFY(!QFile::exists(target));
    }

    // A length the file system cannot hold fails before the first byte, as the split
    // download's pre-sizing does; a file that was there keeps its bytes and its length.
    void lengthTheFileSystemCannotHold_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new file") << false;
        QTest::newRow("the user's file") << true;
    }
    void lengthTheFileSystemCannotHold()
    {
        QFETCH(bool, existing);
        const QString target = m_dir.filePath(existing ? QStringLiteral("efbig-users") : QStringLiteral("efbig-new"));
        {
            QFile probe(m_dir.filePath(QStringLiteral("efbig-probe")));
            if (probe.open(QIODevice::ReadWrite) && probe.resize(Q_INT64_C(100000000000000000)))
                QSKIP("this file system holds any length");
        }
        if (existing) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("the user's own bytes");
        }
        HttpFileOptions huge;
        huge.contentLengthFields = {"100000000000000000"};
        m_server.addData(QStringLiteral("/efbig"), "final body\n", huge);
        Outcome out(m_fetcher);
        QVERIFY(m_fetcher.startDownload(m_server.url(QStringLiteral("/efbig")), target, false));
        QVERIFY(out.ended());
        QCOMPARE(out.errors, QStringList{"Request failed"});
        QCOMPARE(m_fetcher.failureReason(), ApFailureReason::fileError(target, QStringLiteral("File too large")));
        QCOMPARE(readFile(target), existing ? QByteArray("the user's own bytes") : QByteArray("<missing>"));
    }

    // One fetcher, reused as its owners reuse it: two FTP fetches from one server, then an
    // HTTP one. Each FTP fetch has the file's size as its total, and its client says goodbye
    // after the file without disturbing the next fetch.
    void ftpFetchesOneAfterAnother()
    {
        QTemporaryDir root;
        QFile source(root.filePath(QStringLiteral("a.bin")));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("ftp body\n");
        source.close();
        FtpTestServer ftp(root.path());
        QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
        const QString url = QStringLiteral("ftp://127.0.0.1:%1/a.bin").arg(ftp.port());
        for (int i = 0; i < 2; ++i) {
            Outcome out(m_fetcher);
            const QString target = m_dir.filePath(QStringLiteral("ftp-%1.bin").arg(i));
            QVERIFY(m_fetcher.startDownload(url, target, false));
            QVERIFY(out.ended());
            QCOMPARE(out.done, 1);
            QCOMPARE(out.lastTotal, qint64(9));
            QCOMPARE(readFile(target), QByteArray("ftp body\n"));
        }
        QVERIFY(VorlaTest::waitUntil([&ftp] { return ftp.commands().count(QStringLiteral("QUIT")) == 2; }, 20000));
        QCOMPARE(ftp.commands().count(QStringLiteral("RETR /a.bin")), 2);
        QVERIFY(!ftp.commands().contains(QStringLiteral("ABOR")));

        Outcome out(m_fetcher);
        const QString target = m_dir.filePath(QStringLiteral("after-ftp.bin"));
        QVERIFY(m_fetcher.startDownload(m_server.url(QStringLiteral("/file")), target, false));
        QVERIFY(out.ended());
        QCOMPARE(out.done, 1);
        QCOMPARE(readFile(target), QByteArray("final body\n"));
    }

    // A full disk fails the write that meets it, with the system's reason.
    void fullDiskSaysSo()
    {
        VorlaTest::SmallDisk disk(256 * 1024);
        if (!disk.mounted())
            QSKIP("a full disk needs a mount (root)");
        m_server.addFile(QStringLiteral("/big"), 2 * 1024 * 1024);
        Outcome out(m_fetcher);
        const QString target = disk.path() + QStringLiteral("/big.bin");
        QVERIFY(m_fetcher.startDownload(m_server.url(QStringLiteral("/big")), target, false));
        QVERIFY(out.ended(30000));
        QCOMPARE(out.errors, QStringList{"Request failed"});
        QCOMPARE(m_fetcher.failureReason(), ApFailureReason::fileError(target, QStringLiteral("No space left on device")));
    }

    // Counts above 2 GiB arrive whole; an abort mid-body reports one failure.
    void largeTotalAndAbort()
    {
        Outcome out(m_fetcher);
        qint64 maxTotal = 0;
        QObject ctx;
        QObject::connect(&m_fetcher, &ApQuickUrlDownloader::fileDownloadedProgress, &ctx,
                         [&](int, qint64 read, qint64 total) {
                             maxTotal = qMax(maxTotal, total);
                             if (read >= 4 * 1024 * 1024)
                                 m_fetcher.abortDownload();
                         });
        m_fetcher.abortDownload(); // idle: nothing happens
        QVERIFY(out.errors.isEmpty());

        const QString target = m_dir.filePath(QStringLiteral("huge.bin"));
        QVERIFY(m_fetcher.startDownload(m_server.url(QStringLiteral("/huge")), target, false));
        QVERIFY(out.ended(60000));
        QCOMPARE(maxTotal, Q_INT64_C(3221225472));
        QCOMPARE(out.done, 0);
        QCOMPARE(out.errors, QStringList{"Request failed"});
        QVERIFY(m_fetcher.isIdle());
        QVERIFY(QFileInfo(target).size() >= 4 * 1024 * 1024);
        QVERIFY(QFileInfo(target).size() < Q_INT64_C(3221225472));
    }

    // A fetch whose thread is held still reads what waited meanwhile within the client's
    // buffer: the transfer pauses instead of taking the backlog into memory, and the fetch
    // then completes.
    void threadHeldStillKeepsTheBufferBounded()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        const qint64 size = 64 * 1024 * 1024;
        server.addFile(QStringLiteral("/large"), size);
        QThread worker;
        worker.start();
        ApQuickUrlDownloader fetcher;
        fetcher.moveToThread(&worker);
        std::atomic<int> ended{0};
        std::atomic<qint64> progress{0};
        QObject::connect(&fetcher, &ApQuickUrlDownloader::fileDownloadedToDisk, &fetcher, [&](int) { ended = 1; },
                         Qt::DirectConnection);
        QObject::connect(&fetcher, &ApQuickUrlDownloader::errorMessageSignal, &fetcher, [&](const QString&) { ended = 2; },
                         Qt::DirectConnection);
        QObject::connect(&fetcher, &ApQuickUrlDownloader::fileDownloadedProgress, &fetcher,
                         [&](int, qint64 read, qint64) { progress = read; }, Qt::DirectConnection);
        const QString target = m_dir.filePath(QStringLiteral("held.bin"));
        // Calls into the worker are handed over inside QtCore: ApGlobals' wrappers tell a
        // ThreadSanitizer build, from the fetcher's move onwards.
        ApGlobals::invokeAndWait(&fetcher, [&] { fetcher.startDownload(server.url(QStringLiteral("/large")), target, false); });
        // Three times: the thread stops while the server sends, until the server can send no
        // more, then goes on.
        for (int round = 0; round < 3 && ended == 0; ++round) {
            const qint64 at = progress;
            QVERIFY(VorlaTest::waitUntil([&] { return progress > at || ended != 0; }, 30000));
            QSemaphore release;
            QSemaphore held;
            QMetaObject::invokeMethod(&fetcher, ApGlobals::queuedCall([&] {
                held.release();
                release.acquire();
            }));
            held.acquire();
            qint64 sent = -1;
            QVERIFY(VorlaTest::waitUntil(
                [&] {
                    const qint64 now = server.bodyBytesSent();
                    const bool still = now == sent;
                    sent = now;
                    return still && VorlaTest::staysFalse([&] { return server.bodyBytesSent() != sent; }, 300);
                },
                30000));
            release.release();
        }
        QVERIFY(VorlaTest::waitUntil([&] { return ended != 0; }, 120000));
        QCOMPARE(int(ended), 1);
        QCOMPARE(QFileInfo(target).size(), size);
        qint64 peak = 0;
        ApGlobals::invokeAndWait(&fetcher, [&] { peak = fetcher.peakBuffered(); });
        QVERIFY2(peak > 0 && peak <= ApHttpClient::ReadBufferSize, qPrintable(QString::number(peak)));
        ApGlobals::invokeAndWait(&fetcher, [&] { fetcher.moveToThread(QCoreApplication::instance()->thread()); });
        worker.quit();
        worker.wait();
    }

private:
    HttpTestServer m_server;
    QTemporaryDir m_dir;
    ApQuickUrlDownloader m_fetcher;
};

VORLA_TEST_MAIN(QuickUrlDownloaderTest)
#include "test_quick_url_downloader.moc"
