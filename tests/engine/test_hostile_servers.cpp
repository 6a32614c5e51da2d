// HTTP transfers against servers and disks that misbehave: full disks, redirects to local
// files, sources of another size, files that change mid-download, empty files, silent
// servers, IPv6 hosts, positions past 4 GiB, and commands that race the task thread.
#include "support/ftp_test_server.h"
#include "support/http_test_server.h"
#include "support/recording_main_window.h"
#include "support/small_disk.h"
#include "support/testutil.h"
#include "support/vorla_test.h"

#include "core/ap_outside_text.h"
#include "core/ap_vorla_docs.h"
#include "core/ap_mutex_locker.h"
#include "engine/ap_quick_url_downloader.h"
#include "engine/ap_task_file.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_downloader.h"
#include "engine/ap_vrl_manager.h"
#include "engine/net/ap_failure_reason.h"
#include "engine/net/ap_http_client.h"
#include "engine/net/ap_net_timeouts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace ApGlobals::Vrl;
using VorlaTest::HttpFileOptions;
using VorlaTest::HttpTestServer;
using VorlaTest::SmallDisk;
using VorlaTest::waitUntil;

namespace {
const qint64 MiB = 1024 * 1024;
const qint64 FtpFileSize = 200000;
enum FtpRoad { FtpLink, RestartThroughHttp, FetcherAlone };

} // namespace

class TestHostileServers : public QObject
{
    Q_OBJECT

    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    RecordingMainWindow window;
    ApVrlManager* manager = nullptr;
    QTemporaryDir* folder = nullptr;
    int counter = 0;

    ApVrlDownloadTaskThread* startTask(const QString& url, const QStringList& mirrors = {},
                                       const QString& saveFolder = QString(), int failureCount = 0)
    {
        DownloadTask task;
        task.type = url.startsWith("ftp") ? FtpEngine : HttpEngine;
        task.taskKey = QString::number(3000 + ++counter);
        task.url = url;
        task.mirrorUrls = mirrors;
        task.sourceCount = mirrors.size() + 1;
        task.failureCount = failureCount;
        const QString dir = saveFolder.isEmpty() ? folder->path() : saveFolder;
        task.savePath = QDir::toNativeSeparators(dir + "/file" + QString::number(counter) + ".bin");
        if (!manager->createDownloadTask(task, true))
            return nullptr;
        return manager->taskRegistry.value(task.savePath);
    }

    // As the supervisor judges completion: an FTP file whose bytes have all arrived is not
    // complete before its server ends the transfer, and a connection that gave up on that end
    // has closed before its failure counts.
    static bool finished(ApVrlDownloadTaskThread* t)
    {
        return t->task.totalSize > 0 && t->task.completedSize == t->task.totalSize && !t->task.fileEndPending
               && t->task.activeConnections == 0;
    }

    // No connection transfers any more.
    static bool settled(ApVrlDownloadTaskThread* t)
    {
        if (t->task.activeConnections != 0)
            return false;
        const QList<ApConnectionSnapshot> list = connections(t);
        for (const ApConnectionSnapshot& c : list) {
            if (c.state == StateDownloading || c.state == StateUnknownLength)
                return false;
        }
        return !list.isEmpty();
    }

    QString endTask(ApVrlDownloadTaskThread* t)
    {
        const QString path = t->task.savePath;
        t->quit();
        t->wait();
        manager->taskRegistry.take(path);
        delete t;
        return path;
    }

    static QByteArray sha1(const QByteArray& data) { return QCryptographicHash::hash(data, QCryptographicHash::Sha1); }

    static QByteArray readFile(const QString& path, qint64 offset = 0, qint64 length = -1)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || !f.seek(offset))
            return QByteArray();
        return length < 0 ? f.readAll() : f.read(length);
    }

    // Bytes that request i of the log sent and some other request sent as well.
    static qint64 bytesAlsoSentElsewhere(const QList<VorlaTest::HttpRequestRecord>& log, int i)
    {
        QVector<QPair<qint64, qint64>> others;
        for (int j = 0; j < log.size(); ++j) {
            if (j != i && log[j].servedFrom >= 0 && log[j].servedBytes > 0)
                others.append({log[j].servedFrom, log[j].servedFrom + log[j].servedBytes});
        }
        std::sort(others.begin(), others.end());
        const qint64 from = log[i].servedFrom;
        const qint64 end = from + log[i].servedBytes;
        qint64 covered = 0;
        qint64 reach = from; // bytes of [from, end) before this are counted already
        for (const auto& other : others) {
            const qint64 first = qMax(other.first, reach);
            const qint64 last = qMin(other.second, end);
            if (last > first) {
                covered += last - first;
                reach = last;
            }
        }
        return from < 0 ? 0 : covered;
    }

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
        manager->globalParams.userAgent = "Vorla/1.3.5";
    }
    void cleanupTestCase() { delete manager; }
    void init()
    {
        folder = new QTemporaryDir;
        manager->globalParams.extraConnections = 4;
        manager->globalParams.splitThreshold = 2097152;
        ApVrlHttpFtpDownloader::simulatedDiskEnd = -1;
        ApNet::inactivityTimeoutMs = ApNet::DefaultInactivityTimeoutMs;
    }
    void cleanup()
    {
        ApVrlHttpFtpDownloader::simulatedDiskEnd = -1;
        ApNet::inactivityTimeoutMs = ApNet::DefaultInactivityTimeoutMs;
        delete folder;
    }

    // A disk that fills up part-way: connections fail, only written bytes count, nothing
    // completes.
    void writesThatFailNeverComplete_data()
    {
        QTest::addColumn<bool>("smallDisk");
        QTest::newRow("short write at 8 MiB") << false;
        QTest::newRow("tmpfs with 8 MiB") << true;
    }
    void writesThatFailNeverComplete()
    {
        QFETCH(bool, smallDisk);
        SmallDisk disk(8 * MiB);
        if (smallDisk && !disk.mounted())
            QSKIP("no tmpfs can be mounted here");
        if (!smallDisk)
            ApVrlHttpFtpDownloader::simulatedDiskEnd = 8 * MiB;

        HttpTestServer server;
        QVERIFY(server.start());
        const qint64 size = 32 * MiB;
        server.addFile("/big.bin", size);
        ApVrlDownloadTaskThread* t = startTask(server.url("/big.bin"), {}, smallDisk ? disk.path() : QString());
        QVERIFY(t);
        QVERIFY(waitUntil([t] { return settled(t) && t->task.totalSize == 32 * MiB; }, 60000));
        QVERIFY(waitUntil([t] { return t->task.failureCount >= 1; }, 10000));
        QVERIFY(qint64(t->task.completedSize) < size);
        for (const ApConnectionSnapshot& c : connections(t))
            QVERIFY2(c.position <= c.rangeEnd, "no range counts more than it holds");
        const QString path = endTask(t);
        // Whatever was counted is on disk as served.
        const QByteArray head = readFile(path, 0, 4 * MiB);
        if (!smallDisk)
            QCOMPARE(sha1(head), sha1(HttpTestServer::pattern(1, 0, 4 * MiB)));
    }

    void wholeFileFetchOntoAFullDiskFails()
    {
        SmallDisk disk(2 * MiB);
        if (!disk.mounted())
            QSKIP("no tmpfs can be mounted here");
        HttpTestServer server;
        QVERIFY(server.start());
        server.addFile("/big.bin", 8 * MiB);
        ApQuickUrlDownloader fetcher;
        QSignalSpy failed(&fetcher, &ApQuickUrlDownloader::errorMessageSignal);
        QSignalSpy done(&fetcher, &ApQuickUrlDownloader::fileDownloadedToDisk);
        QVERIFY(fetcher.startDownload(server.url("/big.bin"), disk.path() + "/big.bin", false));
        QVERIFY(waitUntil([&] { return failed.size() + done.size() > 0; }, 30000));
        QCOMPARE(done.size(), 0);
        QCOMPARE(failed.at(0).at(0).toString(), QString("Request failed"));
    }

    // A redirect to a local file is never followed, neither by a connection nor by the
    // whole-file fetch of a retry, whether the file URL names no host or "localhost".
    void redirectToALocalFileFails_data()
    {
        QTest::addColumn<int>("failureCount");
        QTest::addColumn<QString>("host");
        QTest::newRow("connection, file:///") << 0 << "";
        QTest::newRow("whole-file restart, file:///") << -1 << "";
        QTest::newRow("connection, file://localhost/") << 0 << "localhost";
        QTest::newRow("whole-file restart, file://localhost/") << -1 << "localhost";
    }
    void redirectToALocalFileFails()
    {
        QFETCH(int, failureCount);
        QFETCH(QString, host);
        QFile secret(folder->path() + "/secret.txt");
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("private bytes\n");
        secret.close();
        HttpTestServer server;
        QVERIFY(server.start());
        QUrl local = QUrl::fromLocalFile(secret.fileName());
        local.setHost(host);
        server.addRedirect("/r", local.toString(QUrl::FullyEncoded), 302);
        ApVrlDownloadTaskThread* t = startTask(server.url("/r"), {}, QString(), failureCount);
        QVERIFY(t);
        QVERIFY(waitUntil([t] { return settled(t); }, 20000));
        QVERIFY(waitUntil([t] { return connections(t).at(0).state == StateFailed; }, 5000));
        QCOMPARE(qint64(t->task.completedSize), qint64(0));
        QVERIFY2(t->task.failureReason.snapshot().startsWith(ApFailureReason::unsupportedRedirect()),
                 qPrintable(t->task.failureReason.snapshot()));
        const QString path = endTask(t);
        QVERIFY(!readFile(path).contains("private"));
        QCOMPARE(server.requests().size(), 1);
    }

    // The address is asked for as written, on both roads of a task: an escaped "/" in its
    // path is part of a name, not a step into a folder. The server holds another file at the
    // path the escape would make if it were decoded, or none.
    void pathAsWrittenOnEveryRoad_data()
    {
        QTest::addColumn<int>("failureCount");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("decoy");
        QTest::newRow("connections") << 0 << "/d/a%2Fb.bin" << "/d/a/b.bin";
        QTest::newRow("whole-file restart") << -1 << "/d/a%2Fb.bin" << "/d/a/b.bin";
        QTest::newRow("connections, only the escaped form") << 0 << "/g/group%2Fproject/raw" << "";
        QTest::newRow("whole-file restart, only the escaped form") << -1 << "/g/group%2Fproject/raw" << "";
        QTest::newRow("connections, escaped query") << 0 << "/q.bin?file=a%2Fb%26c" << "/q.bin?file=a/b&c";
    }
    void pathAsWrittenOnEveryRoad()
    {
        QFETCH(int, failureCount);
        QFETCH(QString, target);
        QFETCH(QString, decoy);
        HttpTestServer server;
        QVERIFY(server.start());
        HttpFileOptions real;
        real.seed = 21;
        server.addFile(target, 3 * MiB, real);
        if (!decoy.isEmpty()) {
            HttpFileOptions other;
            other.seed = 22;
            server.addFile(decoy, 3 * MiB, other);
        }
        ApVrlDownloadTaskThread* t = startTask(server.url(target), {}, QString(), failureCount);
        QVERIFY(t);
        QVERIFY2(waitUntil([t] { return finished(t); }, 30000), qPrintable(t->task.failureReason.snapshot()));
        const QString path = endTask(t);
        QCOMPARE(sha1(readFile(path)), sha1(HttpTestServer::pattern(21, 0, 3 * MiB)));
        for (const VorlaTest::HttpRequestRecord& r : server.requests())
            QCOMPARE(QString::fromLatin1(r.path), target);
    }

    // A Location's bytes that a URI cannot hold are asked for escaped as they are, on both
    // roads of a task: a Latin-1 name is asked for by its one byte, not as a replacement
    // character, and a UTF-8 name keeps working.
    void locationBytesAskedForAsSent_data()
    {
        QTest::addColumn<int>("failureCount");
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<QString>("target");
        QTest::newRow("Latin-1 byte, connection") << 0 << QByteArray("/d/\xfc.bin") << "/d/%FC.bin";
        QTest::newRow("Latin-1 byte, whole-file restart") << -1 << QByteArray("/d/\xfc.bin") << "/d/%FC.bin";
        QTest::newRow("UTF-8, connection") << 0 << QByteArray("/d/\xc3\xbc.bin") << "/d/%C3%BC.bin";
        QTest::newRow("UTF-8, whole-file restart") << -1 << QByteArray("/d/\xc3\xbc.bin") << "/d/%C3%BC.bin";
        QTest::newRow("space and control, connection") << 0 << QByteArray("/d/a b\x7f.bin") << "/d/a%20b%7F.bin";
        QTest::newRow("space and control, whole-file restart")
            << -1 << QByteArray("/d/a b\x7f.bin") << "/d/a%20b%7F.bin";
    }
    void locationBytesAskedForAsSent()
    {
        QFETCH(int, failureCount);
        QFETCH(QByteArray, location);
        QFETCH(QString, target);
        HttpTestServer server;
        QVERIFY(server.start());
        server.addRaw("/go", "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\n\r\n");
        HttpFileOptions real;
        real.seed = 23;
        server.addFile(target, 3 * MiB, real);
        ApVrlDownloadTaskThread* t = startTask(server.url("/go"), {}, QString(), failureCount);
        QVERIFY(t);
        QVERIFY2(waitUntil([t] { return finished(t) || t->task.failureCount >= 1; }, 30000),
                 qPrintable(t->task.failureReason.snapshot()));
        const QString reason = t->task.failureReason.snapshot();
        const QString path = endTask(t);
        QVERIFY2(reason.isEmpty(), qPrintable(reason));
        QCOMPARE(sha1(readFile(path)), sha1(HttpTestServer::pattern(23, 0, 3 * MiB)));
        for (const VorlaTest::HttpRequestRecord& r : server.requests()) {
            if (r.path != "/go")
                QCOMPARE(QString::fromLatin1(r.path), target);
        }
    }

    // One FTP server, three roads to it: a task of an ftp:// link (its connection), the
    // whole-file fetch of a task's restart that an HTTP server sends there, and the fetcher
    // alone (the bundle and torrent-link fetches). The server answers 502 to every command a
    // fetch does not need; whatever it does wrong, each road fails in time and names it in
    // the same words, and a good server's file arrives whole on each. A name's escapes in the
    // link are the bytes of the server's name, UTF-8 or not.
    void ftpServerOnEveryRoad_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QByteArray>("name");  // the file's name on the server, escaped in the link
        QTest::addColumn<int>("limitMs");      // the inactivity limit; 0: as the program has it
        QTest::addColumn<QString>("reason");   // empty: the file arrives whole
        const qint64 size = FtpFileSize;
        const QString tooLong = ApFailureReason::longerThanAnnounced(size - 1000);
        const QString cut = QStringLiteral("Downloading file failed: Connection closed; transfer aborted.");
        // The server's 60 KB reply as a reason shows it: its first 199 characters, cleaned and on
        // one line, and an ellipsis.
        QString hostile = QString::fromUtf8("Server answered 550 [31mDenied fdp.exe f\xc3\xbcr alle");
        while (hostile.size() < 300)
            hostile += QLatin1Char(' ') + QString(98, QLatin1Char('x'));
        hostile = hostile.left(20 + 199) + QChar(0x2026);
        // The same refusal in place of the greeting, to the login or to the retrieval: the client's
        // words with the server's, as a reason shows them, at most 200 characters of them.
        const auto refused = [](const char* step) {
            QString words = QLatin1String(step) + QString::fromUtf8(": [31mDenied fdp.exe f\xc3\xbcr alle");
            while (words.size() < 300)
                words += QLatin1Char(' ') + QString(98, QLatin1Char('x'));
            return QStringLiteral("FTP error: ") + words.left(199) + QChar(0x2026);
        };
        // Rows that wait for the limit have it short; the slow server's pauses stay within it, and
        // its whole file takes several times as long.
        const int shortLimit = 1500;
        const int slowLimit = VorlaTest::scaledMs(2500);
        const struct {
            const char* name;
            FtpTestServer::Variant variant;
            QString reason;
            int limitMs;
            QByteArray file;
        } cases[] = {
            {"good server", FtpTestServer::Normal, QString(), 0, "f.bin"},
            {"Latin-1 name", FtpTestServer::Normal, QString(), 0, "\xfc.bin"},
            {"UTF-8 name", FtpTestServer::Normal, QString(), 0, "\xc3\xbc.bin"},
            {"size 0", FtpTestServer::SizeZero, QString(), 0, "f.bin"},
            {"size too small", FtpTestServer::SizeShort, tooLong, 0, "f.bin"},
            {"size too small, the rest after a pause", FtpTestServer::SizeShortPaused, tooLong, 0, "f.bin"},
            {"size too large", FtpTestServer::SizeLong, ApFailureReason::shorterThanAnnounced(size, size + 1000), 0,
             "f.bin"},
            {"size refused", FtpTestServer::RefuseSize, ApFailureReason::httpStatus(550, ApFailureReason::ServerWords("SIZE not allowed here.")), 0,
             "f.bin"},
            {"size refused in 60 KB of hidden characters", FtpTestServer::HostileReply, hostile, 0, "f.bin"},
            {"greeting refused in 60 KB of hidden characters", FtpTestServer::HostileGreeting,
             refused("Connecting to host failed"), 0, "f.bin"},
            {"login refused in 60 KB of hidden characters", FtpTestServer::HostileLogin, refused("Login failed"), 0,
             "f.bin"},
            {"retrieval refused in 60 KB of hidden characters", FtpTestServer::HostileRetr,
             refused("Downloading file failed"), 0, "f.bin"},
            {"control connection dropped mid-file", FtpTestServer::DropControl,
             ApFailureReason::ftpTransport(ApFailureReason::ServerWords("Connection closed")), 0, "f.bin"},
            {"data connection never opens", FtpTestServer::DataNeverOpens, ApFailureReason::timedOut(), shortLimit,
             "f.bin"},
            {"data cut short, 426", FtpTestServer::CutWith426, ApFailureReason::ftpTransport(ApFailureReason::ServerWords(cut)), 0, "f.bin"},
            {"data cut short, 426, no size told", FtpTestServer::CutWith426NoSize, ApFailureReason::ftpTransport(ApFailureReason::ServerWords(cut)),
             0, "f.bin"},
            {"data cut short, 451", FtpTestServer::CutWith451,
             ApFailureReason::ftpTransport(ApFailureReason::ServerWords("Downloading file failed: Local error in processing.")), 0, "f.bin"},
            {"greeting trickles", FtpTestServer::TrickleGreeting, ApFailureReason::timedOut(), shortLimit, "f.bin"},
            {"final reply trickles", FtpTestServer::TrickleReply, ApFailureReason::timedOut(), shortLimit, "f.bin"},
            {"slow but steady data", FtpTestServer::Slow, QString(), slowLimit, "f.bin"},
        };
        const char* roads[] = {"FTP link", "restart redirected from HTTP", "fetcher alone"};
        for (int road = FtpLink; road <= FetcherAlone; ++road) {
            for (const auto& c : cases) {
                QTest::addRow("%s, %s", c.name, roads[road])
                    << road << int(c.variant) << c.file << c.limitMs << c.reason;
            }
        }
    }
    void ftpServerOnEveryRoad()
    {
        QFETCH(int, road);
        QFETCH(int, variant);
        QFETCH(QByteArray, name);
        QFETCH(int, limitMs);
        QFETCH(QString, reason);
        if (limitMs > 0)
            ApNet::inactivityTimeoutMs = limitMs;
        QTemporaryDir root;
        // By its bytes: a name that is not UTF-8 has no text of its own.
        QFile file;
        const QByteArray filePath = QFile::encodeName(root.path()) + '/' + name;
        const struct RemovedAtEnd {
            QByteArray path;
            ~RemovedAtEnd() { std::remove(path.constData()); }
        } removedAtEnd{filePath};
        std::FILE* const handle = std::fopen(filePath.constData(), "wb");
        QVERIFY(handle);
        QVERIFY(file.open(handle, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        file.write(HttpTestServer::pattern(31, 0, FtpFileSize));
        file.close();
        FtpTestServer ftp(root.path(), FtpTestServer::Variant(variant));
        ftp.setStrict(true);
        QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
        const QString ftpUrl =
            "ftp://127.0.0.1:" + QString::number(ftp.port()) + '/' + QString::fromLatin1(name.toPercentEncoding());

        QString path;
        QString failure;
        if (road == FetcherAlone) {
            ApQuickUrlDownloader fetcher;
            QSignalSpy done(&fetcher, &ApQuickUrlDownloader::fileDownloadedToDisk);
            QSignalSpy failed(&fetcher, &ApQuickUrlDownloader::errorMessageSignal);
            path = folder->filePath("fetched.bin");
            QVERIFY(fetcher.startDownload(ftpUrl, path, false));
            QVERIFY(waitUntil([&] { return done.size() + failed.size() > 0; }, 30000));
            QVERIFY(fetcher.isIdle());
            if (!failed.isEmpty())
                failure = fetcher.failureReason();
            QCOMPARE(done.size() + failed.size(), 1);
        } else {
            HttpTestServer server;
            QVERIFY(server.start());
            server.addRedirect("/to-ftp", ftpUrl, 302);
            // The connection refuses the other scheme; the supervisor's retry fetches the
            // whole file.
            ApVrlDownloadTaskThread* t =
                road == RestartThroughHttp ? startTask(server.url("/to-ftp"), {}, QString(), -1) : startTask(ftpUrl);
            QVERIFY(t);
            // A failed task may hold as many bytes as the server announced: the count decides.
            const auto failed = [t] { return t->task.failureCount >= 1 && t->task.activeConnections == 0; };
            QVERIFY(waitUntil([&] { return failed() || finished(t); }, 30000));
            if (failed())
                failure = t->task.failureReason.snapshot();
            path = endTask(t);
            if (road == RestartThroughHttp && !reason.isEmpty())
                reason = ApFailureReason::atRedirect(reason, 1, ApFailureReason::ServerWords(ftpUrl));
        }
        QCOMPARE(failure, reason);
        if (reason.isEmpty())
            QCOMPARE(sha1(readFile(path)), sha1(HttpTestServer::pattern(31, 0, FtpFileSize)));
        // Only what a fetch needs was asked for: no command met the server's 502.
        static const QStringList needed{"USER", "PASS", "TYPE", "SIZE", "REST", "EPSV", "PASV", "RETR", "ABOR", "QUIT"};
        for (const QString& command : ftp.commands())
            QVERIFY2(needed.contains(command.section(' ', 0, 0).toUpper()), qPrintable(command));
    }

    // The URL's own login works on both roads of a task: its connections and the whole-file
    // fetch of a restart. A 308 is followed as a 307 is, through a chain of three, on both.
    // The Referer names the URL without its login or its fragment.
    void loginAndRedirectsOnEveryRoad_data()
    {
        QTest::addColumn<int>("failureCount");
        QTest::addColumn<bool>("chain");
        QTest::newRow("login, connection") << 0 << false;
        QTest::newRow("login, whole-file restart") << -1 << false;
        QTest::newRow("308 chain, connection") << 0 << true;
        QTest::newRow("308 chain, whole-file restart") << -1 << true;
    }
    void loginAndRedirectsOnEveryRoad()
    {
        QFETCH(int, failureCount);
        QFETCH(bool, chain);
        HttpTestServer server;
        QVERIFY(server.start());
        HttpFileOptions locked;
        locked.basicAuth = "an@na:s3c ret";
        server.addFile("/f.bin", 300000, locked);
        server.addRedirect("/a", "/b", 308);
        server.addRedirect("/b", server.url("/c"), 308);
        server.addRedirect("/c", "/d.bin", 308);
        server.addFile("/d.bin", 300000);
        const QString url = chain ? server.url("/a") + "#part"
                                  : "http://an%40na:s3c%20ret@127.0.0.1:" + QString::number(server.port()) + "/f.bin#part";
        ApVrlDownloadTaskThread* t = startTask(url, {}, QString(), failureCount);
        QVERIFY(t);
        QVERIFY(waitUntil([t] { return finished(t); }, 30000));
        const QString path = endTask(t);
        QCOMPARE(sha1(readFile(path)), sha1(HttpTestServer::pattern(1, 0, 300000)));
        if (failureCount == 0) {
            const QByteArray referer = server.requests().first().header("Referer");
            QVERIFY2(!referer.contains('#') && !referer.contains('@'), referer.constData());
        }
    }

    void relativeRedirectOfTheWholeFileFetchIsResolved()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        server.addFile("/files/real.bin", 100000);
        server.addRedirect("/files/go", "real.bin", 302);
        ApQuickUrlDownloader fetcher;
        QSignalSpy done(&fetcher, &ApQuickUrlDownloader::fileDownloadedToDisk);
        QVERIFY(fetcher.startDownload(server.url("/files/go"), folder->path() + "/r.bin", false));
        QVERIFY(done.wait(VorlaTest::scaledMs(15000)));
        QCOMPARE(sha1(readFile(folder->path() + "/r.bin")), sha1(HttpTestServer::pattern(1, 0, 100000)));
    }

    // States the supervisor sets (pause, removal) stay while connections finish their ranges
    // and take new ones.
    void supervisorStatesSurviveConnectionRestarts_data()
    {
        QTest::addColumn<int>("target");
        QTest::newRow("paused") << int(StatePaused);
        QTest::newRow("removed") << int(StateRemoved);
        QTest::newRow("removed with files") << int(StateRemovedWithFiles);
    }
    void supervisorStatesSurviveConnectionRestarts()
    {
        QFETCH(int, target);
        HttpTestServer server;
        QVERIFY(server.start());
        const qint64 size = 2 * MiB;
        HttpFileOptions options;
        options.bytesPerSecond = 2 * MiB;
        server.addFile("/f.bin", size, options);
        manager->globalParams.splitThreshold = 32 * 1024;
        for (int round = 0; round < 12; ++round) {
            ApVrlDownloadTaskThread* t = startTask(server.url("/f.bin"));
            QVERIFY(t);
            QVERIFY(waitUntil([t] { return t->task.state == StateDownloading; }, 10000));
            t->task.state = target; // what the supervisor's command does
            QVERIFY(waitUntil([t] { return finished(t); }, 30000));
            QCOMPARE(int(t->task.state), target);
            endTask(t);
        }
    }

    // A source whose file has another length never supplies a range: the task completes
    // with the first source's file.
    void mirrorOfAnotherSizeNeverWritesItsRange()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        const qint64 size = 32 * MiB;
        HttpFileOptions slow;
        slow.bytesPerSecond = 24 * MiB;
        server.addFile("/full.bin", size, slow);
        HttpFileOptions other;
        other.seed = 7;
        server.addFile("/short.bin", 30 * MiB, other);
        ApVrlDownloadTaskThread* t = startTask(server.url("/full.bin"), {server.url("/short.bin")});
        QVERIFY(t);
        QVERIFY(waitUntil([t] { return finished(t); }, 60000));
        QCOMPARE(qint64(t->task.totalSize), size);
        const QString path = endTask(t);
        QCOMPARE(sha1(readFile(path)), sha1(HttpTestServer::pattern(1, 0, size)));
    }

    // The file is replaced on the server after the first reply: the ranged requests name the
    // first version, and the file on disk is that version only.
    void fileChangedOnTheServerStaysOneVersion_data()
    {
        QTest::addColumn<QByteArray>("etag");
        QTest::addColumn<QByteArray>("lastModified");
        QTest::addColumn<qint64>("newSize");
        QTest::newRow("same length, new ETag") << QByteArray("\"v1\"") << QByteArray() << qint64(-1);
        QTest::newRow("other length, new ETag") << QByteArray("\"v1\"") << QByteArray() << qint64(20 * MiB);
        QTest::newRow("Last-Modified only")
            << QByteArray() << QByteArray("Mon, 07 Dec 2026 10:00:00 GMT") << qint64(-1);
        QTest::newRow("no validator, other length") << QByteArray() << QByteArray() << qint64(20 * MiB);
    }
    void fileChangedOnTheServerStaysOneVersion()
    {
        QFETCH(QByteArray, etag);
        QFETCH(QByteArray, lastModified);
        QFETCH(qint64, newSize);
        HttpTestServer server;
        QVERIFY(server.start());
        const qint64 size = 16 * MiB;
        HttpFileOptions options;
        options.etag = etag;
        options.lastModified = lastModified;
        options.replacedAfter = 1;
        options.replacementSeed = 9;
        options.replacementSize = newSize;
        options.replacementEtag = etag.isEmpty() ? QByteArray() : QByteArray("\"v2\"");
        options.bytesPerSecond = 32 * MiB;
        server.addFile("/f.bin", size, options);
        ApVrlDownloadTaskThread* t = startTask(server.url("/f.bin"));
        QVERIFY(t);
        QVERIFY(waitUntil([t] { return settled(t) && t->task.splitStarted; }, 60000));
        const bool done = finished(t);
        const QString path = endTask(t);
        const QByteArray data = readFile(path);
        // Never a mix: either the first version whole, or not finished at all.
        if (!etag.isEmpty() || !lastModified.isEmpty()) {
            QVERIFY(done);
            QCOMPARE(sha1(data), sha1(HttpTestServer::pattern(1, 0, size)));
        } else if (done) {
            QCOMPARE(sha1(data), sha1(HttpTestServer::pattern(1, 0, size)));
        }
        const QList<VorlaTest::HttpRequestRecord> log = server.requestsFor("/f.bin");
        QVERIFY(log.size() >= 2);
        const QByteArray validator = etag.isEmpty() ? lastModified : etag;
        for (int i = 1; i < log.size(); ++i)
            QCOMPARE(log.at(i).header("If-Range"), validator.isEmpty() ? QByteArray() : validator);
    }

    void emptyFileCompletes()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        server.addData("/empty", QByteArray());
        const int n = counter + 1;
        QFile stale(folder->path() + "/file" + QString::number(n) + ".bin");
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("left over from an earlier run");
        stale.close();
        ApVrlDownloadTaskThread* t = startTask(server.url("/empty"));
        QVERIFY(t);
        QVERIFY(waitUntil([t] { return t->task.lengthKnown && t->task.activeConnections == 0; }, 15000));
        QCOMPARE(qint64(t->task.totalSize), qint64(0));
        QCOMPARE(qint64(t->task.completedSize), qint64(0));
        QCOMPARE(int(t->task.failureCount), 0);
        // What the supervisor does before it completes the task: the file the task wrote
        // (its own beside the one it did not make) takes the save path.
        ApFailure reason;
        QVERIFY2(ApTaskFile::finish(t->task, 0, &reason), qPrintable(reason));
        const QString path = endTask(t);
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFileInfo(path).size(), qint64(0));
    }

    // A reply cut inside its header is no reply, on every road of a task: its one connection,
    // the first of five, and the whole-file fetch of a restart fail as a close of the server's,
    // instead of completing as an empty file, wherever the cut falls.
    void replyCutInsideItsHeaderFailsOnEveryRoad_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("connections");
        QTest::addColumn<int>("failureCount");
        const QList<QPair<const char*, QByteArray>> replies = {
            {"with a length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Type: text/plain\r\n\r\nabcde"},
            {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nabcde\r\n0\r\n\r\n"},
            {"read to the close", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nabcde"}};
        for (const auto& reply : replies) {
            QTest::addRow("%s, 1 connection", reply.first) << reply.second << 1 << 0;
            QTest::addRow("%s, 5 connections", reply.first) << reply.second << 5 << 0;
            QTest::addRow("%s, whole-file restart", reply.first) << reply.second << 1 << -1;
        }
    }
    void replyCutInsideItsHeaderFailsOnEveryRoad()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, connections);
        QFETCH(int, failureCount);
        manager->globalParams.extraConnections = connections - 1;
        HttpTestServer server;
        QVERIFY(server.start());
        for (int cut = 0; cut < HttpTestServer::headerLength(reply); ++cut) {
            const QString path = "/cut/" + QString::number(cut);
            server.addRaw(path, reply.left(cut));
            ApVrlDownloadTaskThread* t = startTask(server.url(path), {}, QString(), failureCount);
            QVERIFY(t);
            const bool ended = waitUntil(
                [t] { return (t->task.failureCount >= 1 || t->task.lengthKnown) && t->task.activeConnections == 0; },
                20000);
            // Neither an empty file nor a length taken from a header that never ended.
            const bool lengthTaken = t->task.lengthKnown;
            const QString reason = t->task.failureReason.snapshot();
            endTask(t);
            const QString at = QStringLiteral("cut after %1 bytes: %2").arg(cut).arg(reason);
            QVERIFY2(ended, qPrintable(at));
            QVERIFY2(!lengthTaken, qPrintable(at));
            QVERIFY2(reason == ApFailureReason::serverClosed(), qPrintable(at));
        }
    }

    // Whatever else a server says that reaches a failure reason reaches it as one line of text,
    // its own words cut to the 200 characters a reason keeps: a transfer coding's value, the
    // address it redirected to and its certificate's name, each with a terminal's escapes (one
    // that sets a terminal's title), a bell and a C1 control, on a task's first connection, on a
    // further connection of a split download or a mirror, and in the whole-file fetch of a restart.
    void outsideWordsReachTheReasonCleanedAndCut_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("road");
        for (const char* source : {"transfer coding", "redirect address", "certificate name"}) {
            for (const char* road : {"first connection", "further connection", "whole-file restart"})
                QTest::addRow("%s, %s", source, road) << source << road;
        }
    }
    void outsideWordsReachTheReasonCleanedAndCut()
    {
        QFETCH(QString, source);
        QFETCH(QString, road);
        const QByteArray hostile = "\x1b]0;pwned\x07\x1b[31mRED\x9b";
        const qint64 size = MiB;
        manager->globalParams.splitThreshold = 64 * 1024;
        HttpTestServer server;
        QVERIFY(server.start());
        QTemporaryDir tlsDir;
        HttpTestServer secure;
        // The further connections start while the first one still has most of the file to go.
        HttpFileOptions slow;
        slow.bytesPerSecond = 200000;
        QString url = server.url("/f.bin");
        QStringList mirrors;
        QString words; // what the reason must hold of the server's words
        if (source == "transfer coding") {
            const QByteArray value = "gzip" + hostile + QByteArray(60000, 'y');
            if (road == "further connection") {
                HttpFileOptions parts = slow;
                parts.extraHeadersOfParts = {{"Transfer-Encoding", value}};
                server.addFile("/f.bin", size, parts);
            } else {
                server.addRaw("/f.bin", "HTTP/1.1 200 OK\r\nTransfer-Encoding: " + value + "\r\n\r\nabc");
            }
            words = "Server sent the file in a transfer coding that is not read: "
                    + (QString("gzip]0;pwned[31mRED") + QString(60000, 'y')).left(199) + QChar(0x2026);
        } else if (source == "redirect address") {
            // To an address the server does not serve.
            const QByteArray far = "/" + QByteArray(60000, 'y') + hostile;
            server.addRedirect("/r", QString::fromLatin1(far), 302);
            if (road == "further connection") {
                server.addFile("/f.bin", size, slow);
                mirrors << server.url("/r");
            } else {
                url = server.url("/r");
            }
            words = QString(" (redirect 1, at ") + (server.baseUrl() + "/" + QString(60000, 'y')).left(199)
                    + QChar(0x2026) + ")";
        } else {
            VorlaTest::TestTlsFiles named;
            QString error;
            // A name holds UTF-8: the C1 control as such.
            QVERIFY2(named.generateNamed(tlsDir.path(), "evil\x1b]0;pwned\x07\x1b[31mRED\xc2\x9bx.example", &error),
                     qPrintable(error));
            QVERIFY(secure.startTls(named.certFile, named.keyFile));
            // Trusted, but named for no host.
            ApHttpClient::addTrustedAuthorities(named.certificate().toPem());
            secure.addFile("/f.bin", size);
            if (road == "further connection") {
                server.addFile("/f.bin", size, slow);
                mirrors << secure.url("/f.bin");
            } else {
                url = secure.url("/f.bin");
            }
            words = "certificate subject name 'evil]0;pwned[31mREDx.example' does not match";
        }

        ApVrlDownloadTaskThread* t =
            startTask(url, mirrors, QString(), road == "whole-file restart" ? -1 : 0);
        QVERIFY(t);
        QVERIFY(waitUntil([t] { return t->task.failureCount >= 1; }, 30000));
        const QString reason = t->task.failureReason.snapshot();
        endTask(t);
        QVERIFY2(reason.contains(words), qPrintable(reason));
        for (int i = 0; i < reason.size(); ++i) {
            const uint c = reason.at(i).unicode();
            QVERIFY2(!ApOutsideText::isHidden(c) && c != '\n' && c != '\r' && c != '\t',
                     qPrintable(QStringLiteral("U+%1 at %2").arg(c, 4, 16, QLatin1Char('0')).arg(i)));
        }
        // The program's own words around them are short.
        QVERIFY2(reason.size() <= ApFailureReason::maxServerWords + 100, qPrintable(reason));
    }

    // A status line's phrase reaches the failure reason as text, on both roads of a task: a
    // Latin-1 phrase read as such, its escape characters dropped, a long one cut.
    void statusPhraseReachesTheReasonAsText_data()
    {
        QTest::addColumn<int>("failureCount");
        QTest::addColumn<QByteArray>("phrase");
        QTest::addColumn<QString>("reason");
        const QByteArray escaped = "\x1b[31mNicht mehr da \xfc\x1b[0m";
        const QString escapedReason = QString::fromUtf8("Server answered 410 [31mNicht mehr da \xc3\xbc[0m");
        const QString cutReason = "Server answered 410 " + QString(199, QLatin1Char('y')) + QChar(0x2026);
        QTest::newRow("escapes, connection") << 0 << escaped << escapedReason;
        QTest::newRow("escapes, whole-file restart") << -1 << escaped << escapedReason;
        QTest::newRow("60 KB, connection") << 0 << QByteArray(60000, 'y') << cutReason;
        QTest::newRow("60 KB, whole-file restart") << -1 << QByteArray(60000, 'y') << cutReason;
    }
    void statusPhraseReachesTheReasonAsText()
    {
        QFETCH(int, failureCount);
        QFETCH(QByteArray, phrase);
        QFETCH(QString, reason);
        HttpTestServer server;
        QVERIFY(server.start());
        server.addRaw("/gone", "HTTP/1.1 410 " + phrase + "\r\nContent-Length: 2\r\n\r\nno");
        ApVrlDownloadTaskThread* t = startTask(server.url("/gone"), {}, QString(), failureCount);
        QVERIFY(t);
        QVERIFY(waitUntil([t] { return t->task.failureCount >= 1 && t->task.activeConnections == 0; }, 20000));
        const QString failure = t->task.failureReason.snapshot();
        endTask(t);
        QCOMPARE(failure, reason);
    }

    void hostFieldNamesPortAndBracketsIpv6_data()
    {
        QTest::addColumn<bool>("ipv6");
        QTest::newRow("IPv4 on another port") << false;
        QTest::newRow("IPv6 literal") << true;
    }
    void hostFieldNamesPortAndBracketsIpv6()
    {
        QFETCH(bool, ipv6);
        HttpTestServer server;
        if (ipv6 ? !server.startIpv6() : !server.start())
            QSKIP("no loopback of that kind here");
        server.addFile("/f.bin", 64 * 1024);
        ApVrlDownloadTaskThread* t = startTask(server.url("/f.bin"));
        QVERIFY(t);
        QVERIFY(waitUntil([t] { return finished(t); }, 15000));
        endTask(t);
        const QByteArray expected = (ipv6 ? "[::1]:" : "127.0.0.1:") + QByteArray::number(server.port());
        QCOMPARE(server.requests().first().header("Host"), expected);
    }

    // A server that accepts and never answers: the connection fails after the inactivity
    // timeout, so the failure count (and with it the supervisor's retries) moves on.
    void silentServerTimesOut_data()
    {
        QTest::addColumn<int>("failureCount");
        QTest::newRow("connection") << 0;
        QTest::newRow("whole-file restart") << -1;
    }
    void silentServerTimesOut()
    {
        QFETCH(int, failureCount);
        ApNet::inactivityTimeoutMs = 1500;
        HttpTestServer server;
        QVERIFY(server.start());
        server.addHang("/silent");
        ApVrlDownloadTaskThread* t = startTask(server.url("/silent"), {}, QString(), failureCount);
        QVERIFY(t);
        QVERIFY(waitUntil([t] { return t->task.state == StateDownloading; }, 5000));
        QVERIFY(waitUntil([t] { return t->task.failureCount >= 1 && t->task.activeConnections == 0; }, 20000));
        QCOMPARE(connections(t).at(0).state, int(StateFailed));
        endTask(t);
    }

    // Offsets past 4 GiB: the Range header, the Content-Range check and the writes into a
    // sparse file.
    void positionsPastFourGiB()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        const qint64 size = 6LL * 1024 * MiB;
        HttpFileOptions options;
        options.bytesPerSecond = 4 * MiB;
        server.addFile("/huge.bin", size, options);
        ApVrlDownloadTaskThread* t = startTask(server.url("/huge.bin"));
        QVERIFY(t);
        const qint64 high = qint64(1) << 32;
        QVERIFY(waitUntil(
            [t, high] {
                for (const ApConnectionSnapshot& c : connections(t)) {
                    if (c.rangeStart > high && c.position - c.rangeStart >= MiB)
                        return true;
                }
                return false;
            },
            30000));
        ApConnectionSnapshot far;
        for (const ApConnectionSnapshot& c : connections(t)) {
            if (c.rangeStart > high && c.position - c.rangeStart >= MiB)
                far = c;
        }
        const QString path = endTask(t);
        QCOMPARE(QFileInfo(path).size(), size);
        QCOMPARE(sha1(readFile(path, far.rangeStart, MiB)), sha1(HttpTestServer::pattern(1, far.rangeStart, MiB)));
        bool sent = false;
        for (const auto& r : server.requestsFor("/huge.bin"))
            sent = sent || r.header("Range") == "bytes=" + QByteArray::number(far.rangeStart) + "-";
        QVERIFY(sent);
    }

    // A server that ignores Range: the first connection's whole-file reply carries the task,
    // the split connections write nothing, count no failure, and the file completes.
    void serverIgnoringRangeCompletesOnTheFirstConnection()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        HttpFileOptions options;
        options.ignoreRange = true;
        const qint64 size = 48 * MiB;
        server.addFile("/norange.bin", size, options);
        ApVrlDownloadTaskThread* t = startTask(server.url("/norange.bin"));
        QVERIFY(t);
        QVERIFY(waitUntil([t] { return finished(t); }, 60000));
        QCOMPARE(int(t->task.failureCount), 0);
        const QString path = endTask(t);
        QCOMPARE(sha1(readFile(path)), sha1(HttpTestServer::pattern(1, 0, size)));
        // No further range went to the source once it had refused one.
        QVERIFY(server.requestsFor("/norange.bin").size() <= 5);
    }

    // A pause closes every connection and keeps the ranges; the resume asks each range from
    // where it stopped, so no byte the file held is asked for again. Also for a pause that
    // catches the first request before it knew the length: nothing is held, and the resume
    // fetches from byte 0.
    void pauseKeepsTheRangesAndResumeContinuesThem_data()
    {
        QTest::addColumn<qint64>("pauseAfter"); // body bytes sent before the pause
        QTest::newRow("while split") << qint64(MiB);
        QTest::newRow("before the length") << qint64(0);
    }

    void pauseKeepsTheRangesAndResumeContinuesThem()
    {
        QFETCH(qint64, pauseAfter);
        HttpTestServer server;
        QVERIFY(server.start());
        const qint64 size = 8 * MiB;
        HttpFileOptions options;
        options.bytesPerSecond = 400000;
        server.addFile("/pause.bin", size, options);
        ApVrlDownloadTaskThread* t = startTask(server.url("/pause.bin"));
        QVERIFY(t);
        if (pauseAfter > 0)
            QVERIFY(waitUntil([&] { return server.bodyBytesSent() >= pauseAfter && connections(t).size() == 5; }, 30000));
        QVERIFY(waitUntil([&] { return !server.requestsFor("/pause.bin").isEmpty(); }, 30000));
        t->task.state = StatePaused;
        t->requestPause();
        // Every request ends. (A connection the client opened for a request that the pause
        // withdrew before sending may stay open, idle, until the client drops it.)
        QVERIFY(waitUntil([&] { return server.servingConnections() == 0 && t->task.activeConnections == 0; }, 15000));
        const int requests = server.requestsFor("/pause.bin").size();
        const qint64 sent = server.bodyBytesSent();
        const bool lengthKnownAtPause = t->task.lengthKnown;
        QVector<QPair<qint64, qint64>> openAtPause;
        for (const ApConnectionSnapshot& c : connections(t)) {
            QVERIFY(c.state != StateDownloading && c.state != StateFailed);
            if (c.rangeEnd > c.position)
                openAtPause.append({c.position, c.rangeEnd});
        }
        // Paused connections ask for nothing while they wait.
        QVERIFY(VorlaTest::staysFalse(
            [&] { return server.requestsFor("/pause.bin").size() != requests || server.bodyBytesSent() != sent; },
            1500));

        t->task.state = StateDownloading;
        t->requestResume();
        QVERIFY(waitUntil([t] { return finished(t); }, 90000));
        QCOMPARE(int(t->task.failureCount), 0);
        const QString path = endTask(t);
        QCOMPARE(sha1(readFile(path)), sha1(HttpTestServer::pattern(1, 0, size)));
        // Bytes on their way at the pause, or sent past a range's new end while a busy machine
        // had not yet read them, are sent twice; the requests themselves show what was asked.
        const QList<VorlaTest::HttpRequestRecord> all = server.requestsFor("/pause.bin");
        QVERIFY(all.size() > requests);
        if (!lengthKnownAtPause) {
            QVERIFY(!all.at(requests).hasHeader("Range"));
            return;
        }
        for (int i = requests; i < all.size(); ++i) {
            const qint64 from = all.at(i).servedFrom;
            if (from < 0)
                continue;
            const bool open = std::any_of(openAtPause.cbegin(), openAtPause.cend(),
                                          [from](const QPair<qint64, qint64>& r) { return from >= r.first && from < r.second; });
            QVERIFY2(open, qPrintable(QStringLiteral("request %1 asked again from byte %2").arg(i).arg(from)));
        }
    }

    // A part whose Content-Range starts a byte before or after the asked position fails its
    // connection with that reason; its bytes never land at the asked position, and the task
    // completes from the parts that were asked for.
    void partStartingElsewhereIsNeverWritten_data()
    {
        QTest::addColumn<qint64>("shift");
        QTest::newRow("one byte early") << qint64(-1);
        QTest::newRow("one byte late") << qint64(1);
    }
    void partStartingElsewhereIsNeverWritten()
    {
        QFETCH(qint64, shift);
        HttpTestServer server;
        QVERIFY(server.start());
        const qint64 size = 8 * MiB;
        HttpFileOptions options;
        options.rangeStartShift = shift;
        options.bytesPerSecond = 4 * MiB;
        server.addFile("/f.bin", size, options);
        ApVrlDownloadTaskThread* t = startTask(server.url("/f.bin"));
        QVERIFY(t);
        QVERIFY(waitUntil([t] { return finished(t); }, 60000));
        const QString reason = t->task.failureReason.snapshot();
        const QString path = endTask(t);
        QVERIFY(server.requestsFor("/f.bin").size() >= 2);
        QCOMPARE(sha1(readFile(path)), sha1(HttpTestServer::pattern(1, 0, size)));
        QCOMPARE(reason, QStringLiteral("Server sent another part of the file than was asked for"));
    }

    // No connection reads past the end of its range, whatever range it is on (the first
    // connection's cut one, or one it took over later): in one run, after a pause and after a
    // stop. The server ends its chunks where ranges start, so a connection meets its end on a
    // chunk's last byte. Bytes of a request that another request carried too were sent twice;
    // a request may carry no more of them than what one socket buffer held when it was told
    // to stop.
    void noConnectionReadsPastItsRangeEnd_data()
    {
        QTest::addColumn<QString>("interruption");
        QTest::newRow("plain download") << QString();
        QTest::newRow("pause, then start") << QStringLiteral("pause");
        QTest::newRow("stop, then start") << QStringLiteral("stop");
    }
    void noConnectionReadsPastItsRangeEnd()
    {
        QFETCH(QString, interruption);
        HttpTestServer server;
        QVERIFY(server.start());
        const qint64 size = 32 * MiB;
        HttpFileOptions options;
        options.bytesPerSecond = MiB; // per connection
        options.chunksEndAtRangeStarts = true;
        server.addFile("/r.bin", size, options);
        ApVrlDownloadTaskThread* t = startTask(server.url("/r.bin"));
        QVERIFY(t);
        if (!interruption.isEmpty()) {
            QVERIFY(waitUntil([&] { return server.bodyBytesSent() >= 8 * MiB; }, 60000));
            if (interruption == QLatin1String("pause")) {
                t->task.state = StatePaused;
                t->requestPause();
                QVERIFY(waitUntil([&] { return server.servingConnections() == 0 && t->task.activeConnections == 0; }, 15000));
                t->task.state = StateDownloading;
                t->requestResume();
            } else {
                // As the supervisor's Stop and Start: the thread's end is seen inside QtCore, so
                // whoever waited for it acquires what its run wrote before it runs it again.
                t->quit();
                t->wait();
                ApGlobals::tsanAcquired(t);
                t->task.state = StateStopped;
                t->start();
            }
        }
        QVERIFY(waitUntil([t] { return finished(t); }, 120000));
        const QString path = endTask(t);
        QCOMPARE(sha1(readFile(path)), sha1(HttpTestServer::pattern(1, 0, size)));

        const QList<VorlaTest::HttpRequestRecord> log = server.requestsFor("/r.bin");
        const qint64 socketBuffer = 2 * ApHttpClient::ReadBufferSize;
        for (int i = 0; i < log.size(); ++i) {
            const qint64 twice = bytesAlsoSentElsewhere(log, i);
            QVERIFY2(twice <= socketBuffer,
                     qPrintable(QStringLiteral("request %1 (Range \"%2\") sent %3 of its %4 bytes past its range's end")
                                    .arg(i).arg(QString::fromLatin1(log[i].header("Range")))
                                    .arg(twice).arg(log[i].servedBytes)));
        }
    }

    void stoppingTheWholeFileFetchKeepsItsProgress()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        HttpFileOptions slow;
        slow.bytesPerSecond = 2 * MiB;
        server.addFile("/slow.bin", 16 * MiB, slow);
        ApVrlDownloadTaskThread* t = startTask(server.url("/slow.bin"), {}, QString(), -1);
        QVERIFY(t);
        QVERIFY(waitUntil([t] { return t->task.completedSize > 2 * MiB; }, 20000));
        t->quit();
        t->wait();
        QVERIFY(t->task.savedProgress >= 12);
        manager->taskRegistry.take(t->task.savePath);
        delete t;
    }

    void secondTaskForTheSameFileIsRefused()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        HttpFileOptions slow;
        slow.bytesPerSecond = MiB;
        server.addFile("/f.bin", 8 * MiB, slow);
        ApVrlDownloadTaskThread* first = startTask(server.url("/f.bin"));
        QVERIFY(first);
        DownloadTask again;
        again.type = HttpEngine;
        again.taskKey = "again";
        again.url = server.url("/f.bin");
        again.savePath = first->task.savePath;
        QVERIFY(!manager->createDownloadTask(again, true));
        QCOMPARE(manager->taskRegistry.value(first->task.savePath), first);
        endTask(first);
    }
};

VORLA_TEST_MAIN(TestHostileServers)
#include "test_hostile_servers.moc"
