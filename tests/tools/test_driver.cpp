// The command-line driver, run as its own process against local servers and peers.
#include "support/vorla_test.h"

#include "support/bt_test_peer.h"
#include "support/ftp_test_server.h"
#include "support/http_test_server.h"
#include "support/held_writes.h"
#include "support/small_disk.h"
#include "support/testutil.h"

#include "engine/net/ap_failure_reason.h"
#include "tools/driver/peer_redial.h"
#include "support/driver_run.h"

#include <libtorrent/session.hpp>

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>

using VorlaTest::HttpTestServer;

using namespace DriverRun;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A gzip member holding `plain`, as a server stores a .gz file.
QByteArray gzipOf(const QByteArray& plain)
{
    z_stream stream = {};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    QByteArray out(int(deflateBound(&stream, uLong(plain.size()))) + 64, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int rc = deflate(&stream, Z_FINISH);
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    return rc == Z_STREAM_END ? out : QByteArray();
}

// `body` in chunked transfer coding, in chunks of `size` bytes; `last` adds the last chunk.
QByteArray chunkedOf(const QByteArray& body, int size, bool last = true)
{
    QByteArray out;
    for (int at = 0; at < body.size(); at += size) {
        const QByteArray piece = body.mid(at, size);
        out += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
    }
    return last ? out + "0\r\n\r\n" : out;
}

// A file that changes after the first request (seed 1, then 9), under these ETags; the server
// ignores If-Range and answers the later ranges from the new version.
VorlaTest::HttpFileOptions changingFile(const QByteArray& firstTag, const QByteArray& secondTag)
{
    VorlaTest::HttpFileOptions options;
    options.etag = firstTag;
    options.replacedAfter = 1;
    options.replacementSeed = 9;
    options.replacementEtag = secondTag;
    options.ignoreIfRange = true;
    options.bytesPerSecond = 1500000;
    return options;
}

// True when the process holds a TCP socket in the listening state: its open files name the
// sockets' inodes, and /proc/net/tcp{,6} tell which inodes listen.
bool holdsListeningSocket(qint64 pid)
{
    QSet<QByteArray> listening;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine(); // the header
        while (!file.atEnd()) {
            const QList<QByteArray> fields = file.readLine().simplified().split(' ');
            if (fields.size() > 9 && fields.at(3) == "0A")
                listening.insert(fields.at(9));
        }
    }
    const QString fdDir = QStringLiteral("/proc/%1/fd").arg(pid);
    const QStringList fds = QDir(fdDir).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& fd : fds) {
        char target[128];
        const ssize_t n = ::readlink(QFile::encodeName(fdDir + QLatin1Char('/') + fd).constData(), target, sizeof target);
        const QByteArray link(target, n > 0 ? int(n) : 0);
        if (link.startsWith("socket:[") && listening.contains(link.mid(8, link.size() - 9)))
            return true;
    }
    return false;
}

// A port on 127.0.0.1 that nothing listens on now.
quint16 unusedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

QString diagnostics(const Run& run)
{
    return QStringLiteral("exit %1\nstdout:\n%2\nstderr (tail):\n%3").arg(run.exitCode).arg(run.out, run.err.right(3000));
}

} // namespace

class TestDriver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(driverPath()).isExecutable(), qPrintable(driverPath()));
        QVERIFY(m_server.start());
    }

    // A file over several connections, then the same command again on the same store:
    // the stored task is reused, not refused and not duplicated.
    void httpDownloadCompletesAndReusesItsRecord()
    {
        HttpTestServer server; // its own, for the connection count
        QVERIFY(server.start());
        const qint64 size = 3 * 1024 * 1024 + 123;
        VorlaTest::HttpFileOptions options;
        options.seed = 7;
        // Slow enough for the task to split its range, and for a run to outlast the first
        // progress line even with all five connections at full rate.
        options.bytesPerSecond = 400000;
        server.addFile(QStringLiteral("/file.bin"), size, options);
        QTemporaryDir config;
        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("out.bin"));
        const QStringList args = {server.url(QStringLiteral("/file.bin")), target, QStringLiteral("--connections"),
                                  QStringLiteral("5"), QStringLiteral("--config-dir"), config.path(),
                                  QStringLiteral("--timeout"), QStringLiteral("120")};

        for (int round = 0; round < 2; ++round) {
            const Run run = runDriver(args);
            QVERIFY2(run.exitCode == 0, qPrintable(diagnostics(run)));
            QVERIFY2(run.out.contains(QStringLiteral("queued: ")), qPrintable(run.out));
            const auto result = resultOf(run.out);
            QCOMPARE(result.value(QStringLiteral("state")), QStringLiteral("completed"));
            QCOMPARE(result.value(QStringLiteral("bytes")).toLongLong(), size);
            const QString t1 = result.value(QStringLiteral("t1"));
            const QString t2 = result.value(QStringLiteral("t2"));
            QVERIFY(t1 != QLatin1String("-") && t2 != QLatin1String("-"));
            QVERIFY(t1.toDouble() <= t2.toDouble());
            const QString t0 = result.value(QStringLiteral("t0"));
            QVERIFY(t0 != QLatin1String("-") && t0.toDouble() <= t1.toDouble());
            QVERIFY(run.err.contains(QStringLiteral("progress: ")));
            QVERIFY(readAll(target) == HttpTestServer::pattern(7, 0, size));
            if (round == 0)
                QVERIFY(server.maxOpenConnections() > 1);
        }

        QSettings store(config.filePath(QStringLiteral("Vorla/vorla.conf")), QSettings::IniFormat);
        QCOMPARE(store.value(QStringLiteral("Config/General/MaxSplitNum")).toInt(), 5);
        QCOMPARE(store.value(QStringLiteral("Config/Network/DHTFlag")).toInt(), 0);
        store.beginGroup(QStringLiteral("DownloadTasks"));
        const QStringList keys = store.childGroups();
        QCOMPARE(keys.size(), 1);
        store.beginGroup(keys.first());
        QCOMPARE(store.value(QStringLiteral("TaskType")).toInt(), 3);
        QCOMPARE(store.value(QStringLiteral("SavePathName")).toString(), QFileInfo(target).absoluteFilePath());
        QCOMPARE(store.value(QStringLiteral("URLHostIP")).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(store.value(QStringLiteral("State")).toInt(), 6);
        QVERIFY(!store.value(QStringLiteral("CreationTime")).toString().isEmpty());
    }

    // An HTTPS server whose certificate no system authority signed: refused, until the run is
    // given the authority with --ca-file.
    void httpsWithTheAuthorityGiven()
    {
        QTemporaryDir tlsFolder;
        HttpTestServer server;
        QVERIFY(server.startSelfSignedTls(tlsFolder.path()));
        const qint64 size = 100000;
        server.addFile(QStringLiteral("/s.bin"), size);
        QTemporaryDir config;
        QTemporaryDir laterConfig;
        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("s.bin"));
        const QStringList args = {server.url(QStringLiteral("/s.bin")), target, QStringLiteral("--retries"),
                                  QStringLiteral("0")};

        const Run refused = runDriver(args + QStringList{QStringLiteral("--config-dir"), config.path()});
        QVERIFY2(refused.exitCode == 1, qPrintable(diagnostics(refused)));
        QVERIFY2(refused.out.contains(QStringLiteral("certificate")), qPrintable(refused.out));
        QFile::remove(target);
        const Run trusted = runDriver(args + QStringList{QStringLiteral("--config-dir"), laterConfig.path(),
                                                         QStringLiteral("--ca-file"), tlsFolder.filePath(QStringLiteral("cert.pem"))});
        QVERIFY2(trusted.exitCode == 0, qPrintable(diagnostics(trusted)));
        QVERIFY(readAll(target) == HttpTestServer::pattern(1, 0, size));
    }

    // Authorities that hold no certificate trust nothing more: the self-signed server still
    // fails its certificate, and the run leaves no file behind.
    void httpsWithAuthoritiesThatHoldNoCertificate_data()
    {
        QTest::addColumn<QByteArray>("authorities"); // "key": the server's own private key
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("not a certificate\n");
        QTest::newRow("broken certificate")
            << QByteArray("-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n");
        QTest::newRow("private key only") << QByteArray("key");
    }

    void httpsWithAuthoritiesThatHoldNoCertificate()
    {
        QFETCH(QByteArray, authorities);
        QTemporaryDir tlsFolder;
        HttpTestServer server;
        QVERIFY(server.startSelfSignedTls(tlsFolder.path()));
        server.addFile(QStringLiteral("/s.bin"), 100000);
        if (authorities == "key") {
            authorities = readAll(tlsFolder.filePath(QStringLiteral("key.pem")));
            QVERIFY(authorities.contains("PRIVATE KEY"));
        }
        QTemporaryDir caFolder;
        const QString caFile = caFolder.filePath(QStringLiteral("ca.pem"));
        QFile ca(caFile);
        QVERIFY(ca.open(QIODevice::WriteOnly) && ca.write(authorities) == authorities.size());
        ca.close();
        QTemporaryDir config;
        QTemporaryDir out;

        const Run run = runDriver({server.url(QStringLiteral("/s.bin")), out.filePath(QStringLiteral("s.bin")),
                                   QStringLiteral("--retries"), QStringLiteral("0"), QStringLiteral("--ca-file"),
                                   caFile, QStringLiteral("--config-dir"), config.path()});
        QVERIFY2(run.exitCode == 1, qPrintable(diagnostics(run)));
        const auto result = resultOf(run.out);
        QCOMPARE(result.value(QStringLiteral("state")), QStringLiteral("failed"));
        QVERIFY2(result.value(QStringLiteral("reason")).startsWith(ApFailureReason::secureConnectionFailed(ApFailureReason::ServerWords(QString()))),
                 qPrintable(run.out));
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // An HTTP or FTP task needs no BitTorrent session: none is built, so nothing listens and
    // no listen address is printed, while the download runs and after.
    void httpDownloadBuildsNoBitTorrentSession()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        const qint64 size = 2 * 1024 * 1024;
        VorlaTest::HttpFileOptions options;
        options.seed = 5;
        options.bytesPerSecond = 200000; // still running when its first progress line comes
        server.addFile(QStringLiteral("/slow.bin"), size, options);
        QTemporaryDir config;
        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("slow.bin"));
        QProcess process;
        process.start(driverPath(), {server.url(QStringLiteral("/slow.bin")), target, QStringLiteral("--config-dir"),
                                     config.path(), QStringLiteral("--timeout"), QStringLiteral("120")});
        QVERIFY(process.waitForStarted(VorlaTest::scaledMs(10000)));
        QByteArray errText;
        QVERIFY(VorlaTest::waitUntil(
            [&] {
                errText += process.readAllStandardError();
                return QRegularExpression(QStringLiteral("progress: \\S+ [1-9]")).match(QString::fromLocal8Bit(errText)).hasMatch()
                       || process.state() == QProcess::NotRunning;
            },
            60000));
        QVERIFY2(process.state() == QProcess::Running, errText.constData());
        QVERIFY(!holdsListeningSocket(process.processId()));
        QVERIFY(process.waitForFinished(VorlaTest::scaledMs(120000)));
        Run run;
        run.exitCode = process.exitCode();
        run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(errText + process.readAllStandardError());
        QVERIFY2(run.exitCode == 0, qPrintable(diagnostics(run)));
        QCOMPARE(resultOf(run.out).value(QStringLiteral("state")), QStringLiteral("completed"));
        QVERIFY2(!run.out.contains(QStringLiteral("listening:")), qPrintable(run.out));
        QVERIFY(readAll(target) == HttpTestServer::pattern(5, 0, size));
    }

    void refusedCommandLines_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        const QString usage = QStringLiteral("Usage:");
        QTest::newRow("nothing") << QStringList() << usage;
        QTest::newRow("url only") << QStringList{QStringLiteral("http://127.0.0.1:1/x")} << usage;
        QTest::newRow("too many connections")
            << QStringList{QStringLiteral("http://127.0.0.1:1/x"), QStringLiteral("o"), QStringLiteral("--connections"),
                           QStringLiteral("31")}
            << usage;
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--fast"), QStringLiteral("http://127.0.0.1:1/x"), QStringLiteral("o")} << usage;
        QTest::newRow("peer without torrent")
            << QStringList{QStringLiteral("http://127.0.0.1:1/x"), QStringLiteral("o"), QStringLiteral("--peer"),
                           QStringLiteral("127.0.0.1:5")}
            << usage;
        QTest::newRow("torrent and magnet")
            << QStringList{QStringLiteral("--torrent"), QStringLiteral("a.torrent"), QStringLiteral("--magnet"),
                           QString(40, QLatin1Char('a')), QStringLiteral("d")}
            << usage;
        QTest::newRow("bad info hash")
            << QStringList{QStringLiteral("--magnet"), QStringLiteral("xyz"), QStringLiteral("d")}
            << QStringLiteral("info hash");
        QTest::newRow("authorities that cannot be read")
            << QStringList{QStringLiteral("https://127.0.0.1:1/x"), QStringLiteral("o"), QStringLiteral("--ca-file"),
                           QStringLiteral("missing.pem")}
            << QStringLiteral("cannot read missing.pem");
        QTest::newRow("authorities for a torrent")
            << QStringList{QStringLiteral("--magnet"), QString(40, QLatin1Char('a')), QStringLiteral("d"),
                           QStringLiteral("--ca-file"), QStringLiteral("a.pem")}
            << QStringLiteral("are for HTTP and FTP only");
        QTest::newRow("short url") << QStringList{QStringLiteral("http://"), QStringLiteral("o")}
                                   << QStringLiteral("It is an incorrect URL. Please try another one.");
    }

    void refusedCommandLines()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        QTemporaryDir config;
        QTemporaryDir work;
        // Relative save paths land in a folder of this test's own.
        QProcess process;
        process.setWorkingDirectory(work.path());
        process.start(driverPath(), args + QStringList{QStringLiteral("--config-dir"), config.path()});
        QVERIFY(process.waitForFinished(VorlaTest::scaledMs(60000)));
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        QCOMPARE(process.exitCode(), 2);
        QVERIFY2(err.contains(expected), qPrintable(err));
        QVERIFY(!QString::fromLocal8Bit(process.readAllStandardOutput()).contains(QStringLiteral("result:")));
        // A refused task leaves no record behind.
        QSettings store(config.filePath(QStringLiteral("Vorla/vorla.conf")), QSettings::IniFormat);
        store.beginGroup(QStringLiteral("DownloadTasks"));
        QVERIFY(store.childGroups().isEmpty());
    }

    void serverThatNeverAnswersTimesOut()
    {
        m_server.addHang(QStringLiteral("/hang"));
        QTemporaryDir config;
        QTemporaryDir out;
        const Run run = runDriver({m_server.url(QStringLiteral("/hang")), out.filePath(QStringLiteral("h.bin")),
                                   QStringLiteral("--timeout"), QStringLiteral("5"), QStringLiteral("--config-dir"),
                                   config.path()},
                                  60000);
        QVERIFY2(run.exitCode == 3, qPrintable(diagnostics(run)));
        const auto result = resultOf(run.out);
        QCOMPARE(result.value(QStringLiteral("state")), QStringLiteral("timeout"));
        QCOMPARE(result.value(QStringLiteral("t1")), QStringLiteral("-"));
        QCOMPARE(result.value(QStringLiteral("t2")), QStringLiteral("-"));
    }

    void terminationBeforeCompletionIsAnInterruption()
    {
        m_server.addHang(QStringLiteral("/hang2"));
        QTemporaryDir config;
        QTemporaryDir out;
        QProcess process;
        process.start(driverPath(), {m_server.url(QStringLiteral("/hang2")), out.filePath(QStringLiteral("h.bin")),
                                     QStringLiteral("--config-dir"), config.path()});
        QByteArray stdoutText;
        QVERIFY(VorlaTest::waitUntil(
            [&] {
                stdoutText += process.readAllStandardOutput();
                return stdoutText.contains("queued: ");
            },
            30000));
        process.terminate();
        QVERIFY(process.waitForFinished(VorlaTest::scaledMs(60000)));
        stdoutText += process.readAllStandardOutput();
        QCOMPARE(process.exitCode(), 130);
        QCOMPARE(resultOf(QString::fromLocal8Bit(stdoutText)).value(QStringLiteral("state")),
                 QStringLiteral("interrupted"));
    }

    void failureEndsTheRunAfterTheRetries_data()
    {
        QTest::addColumn<bool>("serverError");
        QTest::addColumn<int>("retries");
        QTest::newRow("server error, no retry") << true << 0;
        QTest::newRow("server error, one retry") << true << 1;
        QTest::newRow("connection cut, two retries") << false << 2;
    }

    void failureEndsTheRunAfterTheRetries()
    {
        QFETCH(bool, serverError);
        QFETCH(int, retries);
        const QString path = QStringLiteral("/fail-%1-%2").arg(int(serverError)).arg(retries);
        if (serverError) {
            m_server.addError(path, 500, "broken");
        } else {
            VorlaTest::HttpFileOptions options;
            options.closeAfter = 0;
            m_server.addFile(path, 50000, options);
        }
        QTemporaryDir config;
        QTemporaryDir out;
        // One connection, so every attempt is exactly one request.
        const Run run = runDriver({m_server.url(path), out.filePath(QStringLiteral("e.bin")), QStringLiteral("--retries"),
                                   QString::number(retries), QStringLiteral("--connections"), QStringLiteral("1"),
                                   QStringLiteral("--timeout"), QStringLiteral("120"), QStringLiteral("--config-dir"),
                                   config.path()});
        QVERIFY2(run.exitCode == 1, qPrintable(diagnostics(run)));
        const auto result = resultOf(run.out);
        QCOMPARE(result.value(QStringLiteral("state")), QStringLiteral("failed"));
        QCOMPARE(result.value(QStringLiteral("t2")), QStringLiteral("-"));
        // The first attempt and one per automatic restart.
        QCOMPARE(m_server.requestsFor(path).size(), retries + 1);
    }

    // Replies whose outcome is known from the first answer: a wrong or missing length, an
    // error page, an untrusted certificate, a file that changed, a compressed file after a
    // busy answer. Each row: the exit state, the file on disk (absent, or the server's bytes)
    // and the requests made, which show that no row waits for retries it does not need.
    void knownAnswersEndAsTheyShould_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("completes");
        QTest::addColumn<int>("requests"); // -1: not counted
        QTest::addColumn<QString>("reason");
        // Two attempts for the failing rows: the first run and one automatic restart.
        QTest::newRow("different duplicate lengths") << "conflict" << false << 2 << "contradicting lengths";
        QTest::newRow("equal duplicate lengths") << "equal" << true << 1 << "";
        // A length that is not a plain number frames no file: the reply fails, on both roads.
        // libcurl itself cannot read these two, so they are replies it cannot read.
        QTest::newRow("length abc") << "abc" << false << 2 << "Invalid HTTP response";
        QTest::newRow("length -5") << "negative" << false << 2 << "Invalid HTTP response";
        QTest::newRow("404 with retries") << "404" << false << 2 << "Server answered 404 Not Found";
        QTest::newRow("self-signed TLS") << "tls" << false << 0 << "Secure connection failed";
        QTest::newRow("206 with another ETag") << "etag" << true << -1 << "";
        QTest::newRow("gzip after one 503") << "gzip" << true << 2 << "";
        QTest::newRow("refused connection") << "refused" << false << 0 << "Connection refused";
        // The restart's fetch fails on opening the file, before it asks the server.
        QTest::newRow("unwritable folder") << "readonly" << false << 1 << "Cannot write";
        // A 308 is followed as a 307 is, through a chain of three.
        QTest::newRow("3-hop 308 chain") << "308-chain" << true << 1 << "";
        // A failure after redirects names the hop that met it, on both roads.
        QTest::newRow("404 after two redirects") << "404-chain" << false << 2
                                                 << "Server answered 404 Not Found (redirect 2, at http://127.0.0.1:";
    }

    void knownAnswersEndAsTheyShould()
    {
        QFETCH(QString, kind);
        QFETCH(bool, completes);
        QFETCH(int, requests);
        QFETCH(QString, reason);

        HttpTestServer server;
        QTemporaryDir tlsDir;
        QVERIFY(kind == QLatin1String("tls") ? server.startSelfSignedTls(tlsDir.path()) : server.start());
        const QString path = QStringLiteral("/f.bin");
        const QByteArray content = HttpTestServer::pattern(5, 0, 10000);
        QByteArray expected = content;
        // A second acceptable file: the version the first reply began with, when that reply
        // alone carried every byte. Never a mix of the two.
        QByteArray other;
        VorlaTest::HttpFileOptions options;
        if (kind == QLatin1String("conflict")) {
            options.contentLengthFields = {"10000", "9000"};
        } else if (kind == QLatin1String("equal")) {
            options.contentLengthFields = {"10000", "10000"};
        } else if (kind == QLatin1String("abc")) {
            options.contentLengthFields = {"abc"};
        } else if (kind == QLatin1String("negative")) {
            options.contentLengthFields = {"-5"};
        } else if (kind == QLatin1String("gzip")) {
            expected = gzipOf(content);
            QVERIFY(!expected.isEmpty());
            options.failFirstRequests = 1;
            options.contentType = "application/gzip";
            options.extraHeaders = {{"Content-Encoding", "gzip"}};
        }
        QString url = server.url(path);
        const qint64 bigSize = 4 * 1024 * 1024;
        if (kind.endsWith(QLatin1String("-chain"))) {
            // Three hops of 308 (relative, absolute, relative), or two of 302.
            if (kind.startsWith(QLatin1String("308"))) {
                server.addRedirect(QStringLiteral("/r1"), QStringLiteral("/r2"), 308);
                server.addRedirect(QStringLiteral("/r2"), server.url(QStringLiteral("/r3")), 308);
                server.addRedirect(QStringLiteral("/r3"), path, 308);
            } else {
                server.addRedirect(QStringLiteral("/r1"), server.url(QStringLiteral("/r3")), 302);
                server.addRedirect(QStringLiteral("/r3"), path, 302);
            }
            url = server.url(QStringLiteral("/r1"));
            if (kind.startsWith(QLatin1String("404")))
                server.addError(path, 404, "not found\n");
            else
                server.addData(path, expected, options);
        } else if (kind == QLatin1String("404")) {
            server.addError(path, 404, "not found\n");
        } else if (kind == QLatin1String("etag")) {
            server.addFile(path, bigSize, changingFile("\"A\"", "\"B\""));
            expected = HttpTestServer::pattern(9, 0, bigSize);
            other = HttpTestServer::pattern(1, 0, bigSize);
        } else if (kind == QLatin1String("refused")) {
            HttpTestServer closed;
            QVERIFY(closed.start());
            url = closed.url(path); // the port closes with `closed`
        } else {
            server.addData(path, expected, options);
        }

        QTemporaryDir config;
        QTemporaryDir out;
        VorlaTest::SmallDisk readOnly(1024 * 1024, true);
        QString folder = out.path();
        if (kind == QLatin1String("readonly")) {
            if (!readOnly.mounted())
                QSKIP("a read-only folder needs a mount (root)");
            folder = readOnly.path();
        }
        const QString target = folder + QStringLiteral("/f.bin");
        const Run run = runDriver({url, target, QStringLiteral("--retries"), QStringLiteral("1"),
                                   QStringLiteral("--timeout"), QStringLiteral("150"), QStringLiteral("--config-dir"),
                                   config.path()});
        const auto result = resultOf(run.out);
        if (completes) {
            QVERIFY2(run.exitCode == 0, qPrintable(diagnostics(run)));
            QCOMPARE(result.value(QStringLiteral("state")), QStringLiteral("completed"));
            QCOMPARE(result.value(QStringLiteral("bytes")).toLongLong(), qint64(expected.size()));
            const QByteArray saved = readAll(target);
            QVERIFY(saved == expected || (!other.isEmpty() && saved == other));
            QVERIFY(result.value(QStringLiteral("reason")).isEmpty());
        } else {
            QVERIFY2(run.exitCode == 1, qPrintable(diagnostics(run)));
            QCOMPARE(result.value(QStringLiteral("state")), QStringLiteral("failed"));
            // No error page, no empty file: nothing is left under the requested name.
            QVERIFY2(!QFile::exists(target), qPrintable(diagnostics(run)));
            const QString said = result.value(QStringLiteral("reason"));
            QVERIFY2(said.contains(reason), qPrintable(run.out));
            // One short line of text, whatever the server sent.
            QVERIFY2(said.size() <= 400, qPrintable(said.left(400)));
            for (const QChar c : said)
                QVERIFY2(c.category() != QChar::Other_Control, qPrintable(said));
        }
        if (requests >= 0) {
            // libcurl sends a request once more, unchanged, when a kept-alive
            // connection closes before the reply: the task made one request. A restart of the task is a request of its own, not a copy.
            int attempts = 0;
            QString sent;
            const QList<VorlaTest::HttpRequestRecord> log = server.requestsFor(path);
            for (int i = 0; i < log.size(); ++i) {
                const bool copy = completes && i > 0 && log[i].method == log[i - 1].method
                                  && log[i].path == log[i - 1].path && log[i].headers == log[i - 1].headers;
                attempts += copy ? 0 : 1;
                sent += QStringLiteral("request %1: %2 bytes from %3, Range \"%4\"%5\n")
                            .arg(log[i].id).arg(log[i].servedBytes).arg(log[i].servedFrom)
                            .arg(QString::fromLatin1(log[i].header("Range")), copy ? QStringLiteral(" (a copy)") : QString());
            }
            QVERIFY2(attempts == requests, qPrintable(sent + diagnostics(run)));
        }
        for (const auto& request : server.requestsFor(path)) {
            const QByteArray encoding = request.header("Accept-Encoding");
            QVERIFY2(encoding.isNull() || encoding == "identity", encoding.constData());
            QVERIFY(request.header("User-Agent").startsWith("Vorla/"));
        }
    }

    // Replies that are not the file, or not all of it, whatever the network layer makes of
    // them: lengths that contradict each other, a transfer coding beside a length, broken
    // chunks, a part nobody asked for, a success without a file, versions that change, and
    // failures whose reason the restart must keep saying. Each row: the exit state, the file
    // on disk (the server's bytes, or none of a failed task's own), the reason and the
    // attempts made (the first run and one restart), which show that no row waits for
    // restarts it does not need.
    void repliesThatAreNotTheFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("retries");
        QTest::addColumn<bool>("completes");
        QTest::addColumn<int>("requests"); // -1: not counted
        QTest::addColumn<QString>("reason");
        // The copy that is no number fails the reply before any contradiction is seen.
        QTest::newRow("lengths 100 and abc") << "100,abc" << 1 << false << 2 << "Invalid HTTP response";
        QTest::newRow("lengths abc and 10000") << "abc,10000" << 1 << false << 2 << "Invalid HTTP response";
        QTest::newRow("chunked beside a shorter length") << "chunked+100" << 1 << true << 1 << "";
        QTest::newRow("chunked beside a longer length") << "chunked+20000" << 1 << true << 1 << "";
        // Equal copies of a length are that length: the header announced twice what came. An
        // idle connection asks for the rest at once; the whole file comes back, which is not
        // the rest, so the run fails without waiting, and the restart fails the same way.
        QTest::newRow("closed before the announced length")
            << "short" << 1 << false << 3 << "Server closed the connection before the end";
        // A chunk-size line that is not a size breaks the reply on both roads: the split
        // download's and the restart's.
        const QString chunk = QStringLiteral("A chunk of the reply does not match its size line");
        QTest::newRow("chunk size zz") << "chunk:zz" << 1 << false << 2 << chunk;
        QTest::newRow("chunk size -5") << "chunk:-5" << 1 << false << 2 << chunk;
        QTest::newRow("chunk size of 20 hex digits") << "chunk:123456789abcdef01234" << 1 << false << 2 << chunk;
        QTest::newRow("no last chunk") << "chunk-end" << 1 << false << 2 << "Server closed the connection before the end";
        // Without a restart, the first run says why itself; with one, the restart says the same.
        QTest::newRow("206 to a request without a range, no restart")
            << "206" << 0 << false << 1 << "Server sent another part of the file than was asked for";
        QTest::newRow("206 to a request without a range")
            << "206" << 1 << false << 2 << "Server sent another part of the file than was asked for";
        QTest::newRow("204 No Content") << "204" << 1 << false << 2 << "Server answered 204 No Content";
        QTest::newRow("202 Accepted with a page") << "202" << 1 << false << 2 << "Server answered 202 Accepted";
        QTest::newRow("weak ETags that change") << "weak" << 1 << true << -1 << "";
        QTest::newRow("length the file system cannot hold, no restart") << "efbig" << 0 << false << 1 << "File too large";
        QTest::newRow("length the file system cannot hold") << "efbig" << 1 << false << 2 << "File too large";
        QTest::newRow("redirect loop") << "loop" << 1 << false << 2 << "Too many redirects";
        QTest::newRow("redirect to a local file")
            << "file-redirect" << 1 << false << 2 << "Redirected to an address that cannot be fetched";
        QTest::newRow("full disk") << "full" << 1 << false << -1 << "No space left on device";
        // The server's words as a reason keeps them: no escape that would set the terminal's title
        // from the result line, a C1 control taken out, 60 KB cut to 200 characters.
        QTest::newRow("transfer coding of 60 KB with a terminal's escapes")
            << "hostile-coding" << 1 << false << 2
            << QStringLiteral("Server sent the file in a transfer coding that is not read: gzip]0;pwned[31mRED")
                   + QString(180, QLatin1Char('y'));
        QTest::newRow("self-signed TLS")
            << "tls" << 1 << false << 0
            << "Secure connection failed: SSL certificate problem: self-signed certificate";
    }

    void repliesThatAreNotTheFile()
    {
        QFETCH(QString, kind);
        QFETCH(int, retries);
        QFETCH(bool, completes);
        QFETCH(int, requests);
        QFETCH(QString, reason);

        HttpTestServer server;
        QTemporaryDir tlsDir;
        QVERIFY(kind == QLatin1String("tls") ? server.startSelfSignedTls(tlsDir.path()) : server.start());
        QTemporaryDir config;
        QTemporaryDir out;
        VorlaTest::SmallDisk smallDisk(1024 * 1024);
        QString folder = out.path();
        if (kind == QLatin1String("full")) {
            if (!smallDisk.mounted())
                QSKIP("a full disk needs a mount (root)");
            folder = smallDisk.path();
        }
        const QString target = folder + QStringLiteral("/f.bin");
        const QString path = QStringLiteral("/f.bin");
        QByteArray content = HttpTestServer::pattern(5, 0, 10000);
        // The other version of the file, when the server changes it during the download.
        QByteArray other;
        const QByteArray head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
        VorlaTest::HttpFileOptions options;
        if (kind.contains(QLatin1Char(',')) || kind == QLatin1String("efbig")) {
            if (kind == QLatin1String("efbig")) {
                QFile probe(out.filePath(QStringLiteral("probe")));
                if (probe.open(QIODevice::ReadWrite) && probe.resize(Q_INT64_C(100000000000000000)))
                    QSKIP("this file system holds any length");
                options.contentLengthFields = {"100000000000000000"};
            } else {
                options.contentLengthFields = kind.toLatin1().split(',');
            }
            server.addData(path, content, options);
        } else if (kind.startsWith(QLatin1String("chunked+"))) {
            server.addRaw(path, head + "Content-Length: " + kind.section('+', 1).toLatin1()
                                    + "\r\nTransfer-Encoding: chunked\r\n\r\n" + chunkedOf(content, 3000));
        } else if (kind.startsWith(QLatin1String("chunk:"))) {
            // Three good chunks, then a size line that is no size before the rest.
            const QByteArray good = chunkedOf(content.left(9000), 3000, false);
            server.addRaw(path, head + "Transfer-Encoding: chunked\r\n\r\n" + good + kind.mid(6).toLatin1() + "\r\n"
                                    + content.mid(9000) + "\r\n0\r\n\r\n");
        } else if (kind == QLatin1String("chunk-end")) {
            // Good chunks, then the close: the last chunk never came.
            server.addRaw(path, head + "Transfer-Encoding: chunked\r\n\r\n" + chunkedOf(content, 3000, false));
        } else if (kind == QLatin1String("short")) {
            content = HttpTestServer::pattern(5, 0, 20000);
            server.addRaw(path, head + "Content-Length: 20000, 20000\r\n\r\n" + content.left(10000));
        } else if (kind == QLatin1String("hostile-coding")) {
            server.addRaw(path, head + "Transfer-Encoding: gzip\x1b]0;pwned\x07\x1b[31mRED\x9b" + QByteArray(60000, 'y')
                                    + "\r\n\r\n" + content);
        } else if (kind == QLatin1String("206")) {
            server.addRaw(path, "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-99/10000\r\nContent-Length: 100\r\n"
                                "Connection: close\r\n\r\n" + content.left(100));
        } else if (kind == QLatin1String("204")) {
            server.addRaw(path, "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
        } else if (kind == QLatin1String("202")) {
            server.addRaw(path, "HTTP/1.1 202 Accepted\r\nContent-Length: 7\r\nConnection: close\r\n\r\nqueued\n");
        } else if (kind == QLatin1String("weak")) {
            // Only the weak tag tells the new version from the first.
            const qint64 size = 4 * 1024 * 1024;
            server.addFile(path, size, changingFile("W/\"A\"", "W/\"B\""));
            content = HttpTestServer::pattern(9, 0, size);
            other = HttpTestServer::pattern(1, 0, size);
        } else if (kind == QLatin1String("loop")) {
            server.addRedirect(path, path, 302);
        } else if (kind == QLatin1String("file-redirect")) {
            QFile secret(out.filePath(QStringLiteral("secret.txt")));
            QVERIFY(secret.open(QIODevice::WriteOnly));
            secret.write("private bytes\n");
            secret.close();
            server.addRedirect(path, QUrl::fromLocalFile(secret.fileName()).toString(), 302);
        } else if (kind == QLatin1String("full")) {
            content = HttpTestServer::pattern(5, 0, 4 * 1024 * 1024);
            server.addData(path, content);
        } else {
            server.addData(path, content);
        }

        const Run run = runDriver({server.url(path), target, QStringLiteral("--retries"), QString::number(retries),
                                   QStringLiteral("--timeout"), QStringLiteral("150"), QStringLiteral("--config-dir"),
                                   config.path()});
        const auto result = resultOf(run.out);
        const QByteArray saved = readAll(target);
        if (completes) {
            QVERIFY2(run.exitCode == 0, qPrintable(diagnostics(run)));
            QCOMPARE(result.value(QStringLiteral("state")), QStringLiteral("completed"));
            QCOMPARE(result.value(QStringLiteral("bytes")).toLongLong(), qint64(content.size()));
            QVERIFY2(saved == content || (!other.isEmpty() && saved == other), "the file is one version, whole");
        } else {
            QVERIFY2(run.exitCode == 1, qPrintable(diagnostics(run)));
            QCOMPARE(result.value(QStringLiteral("state")), QStringLiteral("failed"));
            QVERIFY2(result.value(QStringLiteral("reason")).contains(reason), qPrintable(run.out));
            // Nothing under the requested name, or only the bytes that arrived before the
            // failure, where the server sent them: never a file that looks whole.
            QVERIFY2(!QFile::exists(target) || (saved.size() < content.size() && content.startsWith(saved)),
                     qPrintable(QStringLiteral("%1 bytes left\n").arg(saved.size()) + diagnostics(run)));
        }
        if (requests >= 0) {
            // Qt's network layer sends a request once more, unchanged, when the server's close
            // reaches it before the reply it had not read: a run of equal requests is one
            // attempt. (The first run and the restart ask in ways of their own.)
            const QList<VorlaTest::HttpRequestRecord> log = server.requestsFor(path);
            int attempts = 0;
            for (int i = 0; i < log.size(); ++i)
                attempts += (i > 0 && log[i].headers == log[i - 1].headers) ? 0 : 1;
            QVERIFY2(attempts == requests, qPrintable(QStringLiteral("%1 requests\n").arg(log.size()) + diagnostics(run)));
        }
        // A weak tag never names the version a range must be of.
        for (const auto& request : server.requestsFor(path))
            QVERIFY2(!request.header("If-Range").startsWith("W/"), request.header("If-Range").constData());
    }

    void ftpDownloadsAnonymouslyAndWithALogin_data()
    {
        QTest::addColumn<QString>("userInfo");
        QTest::newRow("anonymous") << QString();
        QTest::newRow("user with a spaced password") << QStringLiteral("vorla:open%20sesame@");
    }
    void ftpDownloadsAnonymouslyAndWithALogin()
    {
        QFETCH(QString, userInfo);
        QTemporaryDir root;
        const qint64 size = 5 * 1024 * 1024 + 7;
        QFile data(root.filePath(QStringLiteral("a.bin")));
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write(HttpTestServer::pattern(3, 0, size));
        data.close();
        FtpTestServer server(root.path());
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        QTemporaryDir config;
        QTemporaryDir out;
        const QString url = QStringLiteral("ftp://") + userInfo + QStringLiteral("127.0.0.1:")
                            + QString::number(server.port()) + QStringLiteral("/a.bin");
        const Run run = runDriver({url, out.filePath(QStringLiteral("a.bin")), QStringLiteral("--config-dir"),
                                   config.path(), QStringLiteral("--timeout"), QStringLiteral("60")});
        QVERIFY2(run.exitCode == 0, qPrintable(diagnostics(run)));
        QCOMPARE(resultOf(run.out).value(QStringLiteral("state")), QStringLiteral("completed"));
        QVERIFY(readAll(out.filePath(QStringLiteral("a.bin"))) == HttpTestServer::pattern(3, 0, size));
        QVERIFY(!run.err.contains(QStringLiteral("sesame")));
    }

    // An FTP server tells a file's size only in its answer to SIZE; the data connection just
    // ends. A file longer or shorter than that size fails at once, with a reason that says
    // which, and leaves nothing under the requested name: never a file cut to the size, never
    // the wait for a connection that brings nothing. Alone and split over a mirror (the range
    // that ends the file is the mirror's); bytes past the size may come at once or after a
    // pause, once every announced byte is in.
    void ftpSizesThatLie_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<QString>("reason"); // empty: the download completes
        const QString longer = QStringLiteral("Server sent more than the %1 bytes it announced");
        const QString shorter = QStringLiteral("Server ended the file after %2 of the %1 bytes it announced");
        QTest::newRow("size as the file") << int(FtpTestServer::Normal) << false << QString();
        QTest::newRow("size as the file, with a mirror") << int(FtpTestServer::Normal) << true << QString();
        QTest::newRow("size 1000 short") << int(FtpTestServer::SizeShort) << false << longer;
        QTest::newRow("size 1000 short, the rest after a pause")
            << int(FtpTestServer::SizeShortPaused) << false << longer;
        QTest::newRow("size 1000 short, with a mirror") << int(FtpTestServer::SizeShort) << true << longer;
        QTest::newRow("size 1000 long") << int(FtpTestServer::SizeLong) << false << shorter;
        QTest::newRow("size 1000 long, with a mirror") << int(FtpTestServer::SizeLong) << true << shorter;
    }

    void ftpSizesThatLie()
    {
        QFETCH(int, variant);
        QFETCH(bool, mirror);
        QFETCH(QString, reason);
        QTemporaryDir root;
        // Above the split threshold, so that a mirror takes the file's second half.
        const qint64 size = 3 * 1024 * 1024 + 7;
        const QByteArray content = HttpTestServer::pattern(4, 0, size);
        QFile data(root.filePath(QStringLiteral("a.bin")));
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write(content);
        data.close();
        FtpTestServer server(root.path(), FtpTestServer::Variant(variant));
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        const qint64 announced = variant == FtpTestServer::SizeLong ? size + 1000
                                 : variant == FtpTestServer::Normal ? size
                                                                    : size - 1000;
        QTemporaryDir config;
        QTemporaryDir out;
        const QString url = QStringLiteral("ftp://127.0.0.1:%1/a.bin").arg(server.port());
        const QString target = out.filePath(QStringLiteral("a.bin"));
        QStringList args{url, target, QStringLiteral("--retries"), QStringLiteral("0"), QStringLiteral("--config-dir"),
                         config.path(), QStringLiteral("--timeout"), QStringLiteral("60")};
        if (mirror)
            args << QStringLiteral("--mirror") << url;
        const Run run = runDriver(args);
        const auto result = resultOf(run.out);
        if (reason.isEmpty()) {
            QVERIFY2(run.exitCode == 0, qPrintable(diagnostics(run)));
            QCOMPARE(result.value(QStringLiteral("state")), QStringLiteral("completed"));
            QVERIFY(readAll(target) == content);
        } else {
            QVERIFY2(run.exitCode == 1, qPrintable(diagnostics(run)));
            QCOMPARE(result.value(QStringLiteral("state")), QStringLiteral("failed"));
            const QString why = result.value(QStringLiteral("reason"));
            if (variant == FtpTestServer::SizeLong) {
                // The data ends where the file does, whichever connection reads its end.
                QVERIFY2(why == reason.arg(announced).arg(size), qPrintable(run.out));
            } else {
                QVERIFY2(why == reason.arg(announced), qPrintable(run.out));
            }
            QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        }
    }

    // Also under a locale whose character set is not UTF-8: names land on disk as the
    // torrent gives them, and the run finds them there.
    void torrentDownloadsFromLocalSeeder_data()
    {
        QTest::addColumn<bool>("magnet");
        QTest::addColumn<bool>("seed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("paths"); // below the torrent's folder; none for a single file
        QTest::addColumn<QString>("locale");    // the driver's LC_ALL; empty: the test's own
        const QStringList pack{QStringLiteral("a.bin"), QStringLiteral("sub/b.bin")};
        QTest::newRow("torrent file") << false << false << "pack" << pack << "";
        QTest::newRow("torrent file, seeding") << false << true << "pack" << pack << "";
        QTest::newRow("magnet link") << true << false << "pack" << pack << "";
        QTest::newRow("a non-ASCII file under the C locale")
            << false << false << QString::fromUtf8("caf\u00e9.bin") << QStringList() << "C";
        QTest::newRow("a non-ASCII folder under the C locale")
            << false << false << QString::fromUtf8("\u00dcn\u00ef")
            << QStringList{QString::fromUtf8("\u00e9t\u00e9.bin")} << "C";
    }

    void torrentDownloadsFromLocalSeeder()
    {
        QFETCH(bool, magnet);
        QFETCH(bool, seed);
        QFETCH(QString, name);
        QFETCH(QStringList, paths);
        QFETCH(QString, locale);
        QTemporaryDir seedDir;
        BtTestPeer seeder;
        const qint64 sizes[] = {300000, 70001};
        QList<BtTestPeer::File> files;
        for (int i = 0; i < qMax(1, paths.size()); ++i)
            files.append({paths.value(i), sizes[i]});
        QVERIFY(seeder.seed(seedDir.path(), name, files));
        QVERIFY(seeder.waitUntilSeeding(20000));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!locale.isEmpty()) {
            environment.remove(QStringLiteral("LANG"));
            environment.remove(QStringLiteral("LC_CTYPE"));
            environment.insert(QStringLiteral("LC_ALL"), locale);
        }

        QTemporaryDir config;
        QTemporaryDir save;
        QStringList args;
        if (magnet)
            args << QStringLiteral("--magnet") << seeder.magnetUri(false);
        else
            args << QStringLiteral("--torrent") << seeder.torrentFilePath();
        args << save.path() << QStringLiteral("--peer") << QStringLiteral("127.0.0.1:%1").arg(seeder.port())
             << QStringLiteral("--config-dir") << config.path() << QStringLiteral("--timeout") << QStringLiteral("120");
        if (seed)
            args << QStringLiteral("--seed");

        Run run;
        if (!seed) {
            run = runDriver(args, 180000, environment);
        } else {
            // Seeding goes on until the driver is told to stop.
            QProcess process;
            process.start(driverPath(), args);
            QByteArray errText;
            QVERIFY(VorlaTest::waitUntil(
                [&] {
                    errText += process.readAllStandardError();
                    return errText.contains(" seeding") || process.state() == QProcess::NotRunning;
                },
                120000));
            process.terminate();
            QVERIFY(process.waitForFinished(VorlaTest::scaledMs(60000)));
            run.exitCode = process.exitCode();
            run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
            run.err = QString::fromLocal8Bit(errText + process.readAllStandardError());
        }
        QVERIFY2(run.exitCode == 0, qPrintable(diagnostics(run)));
        const auto result = resultOf(run.out);
        QCOMPARE(result.value(QStringLiteral("state")), QStringLiteral("completed"));
        qint64 total = 0;
        for (const BtTestPeer::File& file : files)
            total += file.size;
        QCOMPARE(result.value(QStringLiteral("bytes")).toLongLong(), total);
        QVERIFY(result.value(QStringLiteral("t1")) != QLatin1String("-"));
        QVERIFY(result.value(QStringLiteral("t2")) != QLatin1String("-"));
        for (int i = 0; i < files.size(); ++i) {
            const QString path = save.filePath(paths.isEmpty() ? name : name + QLatin1Char('/') + paths.at(i));
            const QStringList saved = QDir(save.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            QVERIFY2(readAll(path) == BtTestPeer::fileContent(i, files.at(i).size),
                     qPrintable(path + QStringLiteral(" (saved: ") + saved.join(QLatin1Char(',')) + QLatin1Char(')')));
        }
    }

    // The peer named with --peer is dialled again until it is connected: one that starts
    // listening only after the torrent has dialled it, and one that speaks only TCP (libtorrent
    // tries uTP first, and that attempt runs out).
    void torrentReachesItsPeer_data()
    {
        QTest::addColumn<bool>("listensLater");
        QTest::addColumn<bool>("tcpOnly");
        QTest::newRow("peer listening later") << true << false;
        QTest::newRow("peer speaking only TCP") << false << true;
    }

    void torrentReachesItsPeer()
    {
        QFETCH(bool, listensLater);
        QFETCH(bool, tcpOnly);
        QTemporaryDir seedDir;
        BtTestPeer seeder;
        QVERIFY(seeder.seed(seedDir.path(), QStringLiteral("late"), {{QString(), 200000}}));
        QVERIFY(seeder.waitUntilSeeding(20000));
        if (tcpOnly) {
            lt::settings_pack tcp;
            tcp.set_bool(lt::settings_pack::enable_incoming_utp, false);
            seeder.session().apply_settings(tcp);
        }
        const quint16 port = listensLater ? unusedPort() : seeder.port();
        QVERIFY(port != 0);

        QTemporaryDir config;
        QTemporaryDir save;
        QProcess process;
        process.start(driverPath(), {QStringLiteral("--torrent"), seeder.torrentFilePath(), save.path(),
                                     QStringLiteral("--peer"), QStringLiteral("127.0.0.1:%1").arg(port),
                                     QStringLiteral("--config-dir"), config.path(), QStringLiteral("--timeout"),
                                     QStringLiteral("120")});
        QVERIFY(process.waitForStarted(VorlaTest::scaledMs(10000)));
        QByteArray errText;
        if (listensLater) {
            // The torrent is in the session (its size is known) and has dialled the silent port.
            QVERIFY(VorlaTest::waitUntil(
                [&] {
                    errText += process.readAllStandardError();
                    const QRegularExpression sizeKnown(QStringLiteral("progress: \\S+ [^/\\n]+/\\d"));
                    return QString::fromLocal8Bit(errText).count(sizeKnown) >= 2
                           || process.state() == QProcess::NotRunning;
                },
                60000));
            QVERIFY2(process.state() == QProcess::Running, errText.constData());
            QVERIFY(errText.contains("peers=0"));
            // A torrent's run has its session, listening (the check that HTTP runs rely on).
            QVERIFY(holdsListeningSocket(process.processId()));

            lt::settings_pack listen;
            listen.set_str(lt::settings_pack::listen_interfaces, "127.0.0.1:" + std::to_string(port));
            seeder.session().apply_settings(listen);
            QVERIFY(VorlaTest::waitUntil([&] { return seeder.port() == port; }, 20000));
        }

        QVERIFY(process.waitForFinished(VorlaTest::scaledMs(150000)));
        Run run;
        run.exitCode = process.exitCode();
        run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(errText + process.readAllStandardError());
        QVERIFY2(run.exitCode == 0, qPrintable(diagnostics(run)));
        QCOMPARE(resultOf(run.out).value(QStringLiteral("state")), QStringLiteral("completed"));
        QVERIFY(readAll(save.filePath(QStringLiteral("late"))) == BtTestPeer::fileContent(0, 200000));
    }

    // How often the peers are dialled: at once, then every fifth of a second until one is
    // connected (libtorrent would wait a minute before trying a refused peer again).
    void peerRedialRule_data()
    {
        QTest::addColumn<double>("now");
        QTest::addColumn<double>("lastDial");
        QTest::addColumn<int>("peers");
        QTest::addColumn<bool>("due");
        QTest::newRow("never dialled") << 0.05 << -1.0 << 0 << true;
        QTest::newRow("dialled just now") << 1.1 << 1.0 << 0 << false;
        QTest::newRow("a fifth of a second later") << 1.25 << 1.0 << 0 << true;
        QTest::newRow("long after, still alone") << 9.0 << 1.0 << 0 << true;
        QTest::newRow("connected") << 9.0 << 1.0 << 1 << false;
    }

    void peerRedialRule()
    {
        QFETCH(double, now);
        QFETCH(double, lastDial);
        QFETCH(int, peers);
        QFETCH(bool, due);
        QCOMPARE(DriverPeers::dialDue(now, lastDial, peers), due);
    }

    // What a run leaves on disk when the disk or the folder lets it down, or when a file of the
    // user's stands at the save path. Each row: the exit state, the reason, the folder's files
    // afterwards (never a file that looks complete unless the task completed, never a user's
    // file changed unless replaced whole at the end) and the figure the record keeps.
    void filesOnDiskEndAsTheyShould_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("retries");
        QTest::addColumn<bool>("completes");
        QTest::addColumn<QString>("reason"); // %1: the save path
        const QString cannotWrite = QStringLiteral("Cannot write %1: ");
        QTest::newRow("save folder removed during the download")
            << "folder-gone" << 0 << false << cannotWrite + qt_error_string(ENOENT);
        const QString notItsOwn = cannotWrite + QStringLiteral("another file has taken its place");
        QTest::newRow("file replaced during the download") << "replaced" << 0 << false << notItsOwn;
        // Of the download's very length: only the file's identity tells it from the download.
        QTest::newRow("user's file of the same length moved over it") << "moved-over" << 0 << false << notItsOwn;
        QTest::newRow("full disk, no retries left") << "full-disk" << 0 << false << cannotWrite + qt_error_string(ENOSPC);
        QTest::newRow("length of 1e17 on a small disk")
            << "huge-length" << 0 << false << cannotWrite + qt_error_string(ENOSPC);
        QTest::newRow("user's file, every reply cut half way")
            << "user-file-cut" << 1 << false << QStringLiteral("Server closed the connection");
        QTest::newRow("user's file, replaced when complete") << "user-file-done" << 1 << true << QString();
        QTest::newRow("user's file, replaced when the retry completes") << "user-file-retry" << 1 << true << QString();
    }

    void filesOnDiskEndAsTheyShould()
    {
        QFETCH(QString, kind);
        QFETCH(int, retries);
        QFETCH(bool, completes);
        QFETCH(QString, reason);

        HttpTestServer server;
        QVERIFY(server.start());
        const QString path = QStringLiteral("/f.bin");
        qint64 size = 3 * 1024 * 1024;
        VorlaTest::HttpFileOptions options;
        // Slow enough for a test to act while the download runs.
        options.bytesPerSecond = 600000;
        const bool smallDisk = kind == QLatin1String("full-disk") || kind == QLatin1String("huge-length");
        const bool userFile = kind.startsWith(QLatin1String("user-file"));
        if (kind == QLatin1String("full-disk")) {
            options.bytesPerSecond = 0;
        } else if (kind == QLatin1String("huge-length")) {
            options.bytesPerSecond = 0;
            options.contentLengthFields = {"100000000000000000"};
        } else if (kind == QLatin1String("user-file-cut") || kind == QLatin1String("user-file-retry")) {
            size = 1000000;
            options.closeAfter = size / 2;
            // The retry fetches the whole file in one request, into the task's own file.
            if (kind == QLatin1String("user-file-retry"))
                options.closeFirstRequests = 1;
        }
        server.addFile(path, size, options);

        QTemporaryDir config;
        QTemporaryDir out;
        VorlaTest::SmallDisk disk(1024 * 1024);
        if (smallDisk && !disk.mounted())
            QSKIP("a small disk needs a mount (root)");
        const QString folder = smallDisk ? disk.path() : out.filePath(QStringLiteral("save"));
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + QStringLiteral("/f.bin");
        const QByteArray users = QByteArrayLiteral("the user's own file, not to be lost\n");
        if (userFile) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(users);
        }

        QProcess process;
        process.start(driverPath(), {server.url(path), target, QStringLiteral("--retries"), QString::number(retries),
                                     QStringLiteral("--connections"), QStringLiteral("1"), QStringLiteral("--timeout"),
                                     QStringLiteral("150"), QStringLiteral("--config-dir"), config.path()});
        QVERIFY(process.waitForStarted(VorlaTest::scaledMs(10000)));
        // While the download runs, the user's file stays as it was (until the whole download
        // replaces it), while the task's own file beside it takes the bytes.
        const QByteArray served = HttpTestServer::pattern(1, 0, size);
        bool sawPartFile = false;
        bool userFileTouched = false;
        bool acted = false;
        // Rows that change the folder under the run must have done so.
        bool actedWell = kind != QLatin1String("folder-gone") && kind != QLatin1String("replaced")
                         && kind != QLatin1String("moved-over");
        // A file of the user's, made beside the folder and moved over the download.
        const QByteArray moved = HttpTestServer::pattern(7, 0, size);
        const auto watch = [&] {
            if (process.state() == QProcess::NotRunning)
                return true;
            if (userFile) {
                const QByteArray now = readAll(target);
                userFileTouched |= now != users && now != served;
                const QStringList parts = QDir(folder).entryList({QStringLiteral("*.vrlpart")}, QDir::Files);
                sawPartFile |= now == users && !parts.isEmpty();
            }
            // Once the first reply has sized the file, while the bytes still come in.
            if (!acted && QFileInfo(target).size() == size) {
                acted = true;
                if (kind == QLatin1String("folder-gone")) {
                    actedWell = QDir(folder).removeRecursively();
                } else if (kind == QLatin1String("replaced")) {
                    QFile other(target);
                    actedWell = QFile::remove(target) && other.open(QIODevice::WriteOnly) && other.write("mine") == 4;
                } else if (kind == QLatin1String("moved-over")) {
                    const QString mine = out.filePath(QStringLiteral("mine.bin"));
                    QFile other(mine);
                    actedWell = other.open(QIODevice::WriteOnly) && other.write(moved) == size;
                    other.close();
                    actedWell = actedWell && std::rename(QFile::encodeName(mine).constData(),
                                                         QFile::encodeName(target).constData()) == 0;
                }
            }
            return false;
        };
        QVERIFY(VorlaTest::waitUntil(watch, 180000));
        QVERIFY(actedWell);
        Run run;
        run.exitCode = process.exitCode();
        run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(process.readAllStandardError());
        const auto result = resultOf(run.out);

        QVERIFY(!userFileTouched);
        const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        if (completes) {
            QVERIFY2(run.exitCode == 0, qPrintable(diagnostics(run)));
            QCOMPARE(result.value(QStringLiteral("state")), QStringLiteral("completed"));
            QVERIFY(readAll(target) == served);
            QVERIFY(sawPartFile);
            QCOMPARE(left, QStringList{QStringLiteral("f.bin")});
            return;
        }
        QVERIFY2(run.exitCode == 1, qPrintable(diagnostics(run)));
        QCOMPARE(result.value(QStringLiteral("state")), QStringLiteral("failed"));
        if (reason.contains(QLatin1String("%1")))
            reason = reason.arg(target);
        QVERIFY2(result.value(QStringLiteral("reason")).contains(reason), qPrintable(run.out));
        if (kind == QLatin1String("folder-gone")) {
            QVERIFY(!QFileInfo::exists(folder));
        } else if (kind == QLatin1String("replaced")) {
            // Not the task's file: it stays as the one who put it there left it.
            QCOMPARE(left, QStringList{QStringLiteral("f.bin")});
            QCOMPARE(readAll(target), QByteArray("mine"));
        } else if (kind == QLatin1String("moved-over")) {
            QCOMPARE(left, QStringList{QStringLiteral("f.bin")});
            QVERIFY(readAll(target) == moved);
        } else if (userFile) {
            QCOMPARE(left, QStringList{QStringLiteral("f.bin")});
            QVERIFY(readAll(target) == users);
        } else {
            QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
        }
        // The record's figure is what is on disk of the download: nothing.
        QSettings store(config.filePath(QStringLiteral("Vorla/vorla.conf")), QSettings::IniFormat);
        store.beginGroup(QStringLiteral("DownloadTasks"));
        const QStringList keys = store.childGroups();
        QCOMPARE(keys.size(), 1);
        QCOMPARE(store.value(keys.first() + QStringLiteral("/CompletedSize")).toLongLong(), qint64(0));
    }

    // A torrent of many small files from one local seeder, whose writes into a few of them lag
    // behind the network (held until the test lets them go): the library has every piece while
    // those blocks still wait for the disk. The run counts the torrent as completed only once
    // every file is written, whether it ends then or goes on seeding; stopped by a signal
    // meanwhile, it ends only once those blocks are written. A restart then finds every file as
    // it is, with nothing to fetch.
    void torrentDataOnDiskWhenTheRunEnds_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("ends as soon as completed") << "completed";
        QTest::newRow("goes on seeding") << "seeding";
        QTest::newRow("stopped while the disk writes") << "signal";
    }

    void torrentDataOnDiskWhenTheRunEnds()
    {
        QFETCH(QString, ending);
        QList<BtTestPeer::File> files;
        quint32 x = 12345;
        for (int i = 0; i < 400; ++i) {
            x = x * 1664525u + 1013904223u;
            files.append({QStringLiteral("d%1/f%2.bin").arg(i / 100).arg(i), 1 + qint64((x >> 8) % 32768)});
        }
        // Held files come last: a block shared with a later file would hold that one's bytes
        // too. Few of them: each held block holds one of the library's ten disk threads.
        files.append({QStringLiteral("slow/s1.bin"), 5001});
        files.append({QStringLiteral("slow/s2.bin"), 3002});
        QTemporaryDir seedDir;
        BtTestPeer seeder;
        QVERIFY(seeder.seed(seedDir.path(), QStringLiteral("many"), files));
        QVERIFY(seeder.waitUntilSeeding(60000));
        const auto allWritten = [&](const QString& root, QString* first = nullptr, bool slowOnesToo = true) {
            for (int i = 0; i < files.size(); ++i) {
                if (!slowOnesToo && files.at(i).path.startsWith(QLatin1String("slow/")))
                    continue;
                if (readAll(root + QLatin1Char('/') + files.at(i).path) != BtTestPeer::fileContent(i, files.at(i).size)) {
                    if (first)
                        *first = files.at(i).path;
                    return false;
                }
            }
            return true;
        };

        QTemporaryDir config;
        QTemporaryDir save;
        const QString root = save.filePath(QStringLiteral("many"));
        const QStringList args{QStringLiteral("--torrent"), seeder.torrentFilePath(), save.path(),
                               QStringLiteral("--config-dir"), config.path(), QStringLiteral("--timeout"),
                               QStringLiteral("150")};
        VorlaTest::HeldWrites held(QStringLiteral("/many/slow/"), config.filePath(QStringLiteral("gate")));
        QVERIFY(held.closed());
        QProcess process;
        process.setProcessEnvironment(held.environment());
        QStringList first = args;
        first << QStringLiteral("--peer") << QStringLiteral("127.0.0.1:%1").arg(seeder.port());
        if (ending == QLatin1String("seeding"))
            first << QStringLiteral("--seed");
        process.start(driverPath(), first);
        QVERIFY(process.waitForStarted(VorlaTest::scaledMs(10000)));
        QByteArray errText;
        const auto readErr = [&] { errText += process.readAllStandardError(); };
        // Every piece is in and every other file written; blocks of the held files wait.
        QVERIFY(VorlaTest::waitUntil(
            [&] {
                readErr();
                return (errText.contains("progress: 100.0%") && allWritten(root, nullptr, false))
                       || process.state() == QProcess::NotRunning;
            },
            150000));
        QVERIFY2(process.state() == QProcess::Running, errText.right(2000).constData());
        const bool interrupted = ending == QLatin1String("signal");
        if (interrupted) {
            process.terminate();
            // A run that ends at once leaves the held blocks unwritten; one that waits for them
            // is still there when they go to the disk.
            process.waitForFinished(VorlaTest::scaledMs(2000));
        }
        if (ending == QLatin1String("seeding")) {
            // Two more reports of its state while the blocks wait: not seeding yet.
            const int reports = errText.count("progress:");
            QVERIFY(VorlaTest::waitUntil(
                [&] {
                    readErr();
                    return errText.count("progress:") >= reports + 2 || process.state() == QProcess::NotRunning;
                },
                60000));
            QVERIFY2(!errText.contains(" seeding"), "seeding before its files are written");
        }
        held.release();
        if (ending == QLatin1String("seeding")) {
            QVERIFY(VorlaTest::waitUntil(
                [&] {
                    readErr();
                    return errText.contains(" seeding") || process.state() == QProcess::NotRunning;
                },
                60000));
            process.terminate();
        }
        QVERIFY(process.state() == QProcess::NotRunning || process.waitForFinished(VorlaTest::scaledMs(120000)));
        Run run;
        run.exitCode = process.exitCode();
        run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(errText + process.readAllStandardError());
        QVERIFY2(run.exitCode == (interrupted ? 130 : 0), qPrintable(diagnostics(run)));
        const auto result = resultOf(run.out);
        QCOMPARE(result.value(QStringLiteral("state")),
                 interrupted ? QStringLiteral("interrupted") : QStringLiteral("completed"));
        QCOMPARE(result.value(QStringLiteral("reason")), QString());
        // Every block the run had taken in is on disk once it has ended.
        QString missing;
        QVERIFY2(allWritten(root, &missing), qPrintable(missing));

        // A restart finds what the first run left, as its resume data says: nothing to fetch
        // (the seeder has stopped).
        seeder.handle().pause();
        const Run restart = runDriver(args);
        QVERIFY2(restart.exitCode == 0, qPrintable(diagnostics(restart)));
        QCOMPARE(resultOf(restart.out).value(QStringLiteral("state")), QStringLiteral("completed"));
        QVERIFY2(allWritten(root, &missing), qPrintable(missing));
    }

private:
    HttpTestServer m_server;
};

VORLA_TEST_MAIN(TestDriver)
#include "test_driver.moc"
