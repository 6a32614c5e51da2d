// Every request of an HTTP or FTP connection ends on its own, through the built driver against
// local servers: a connection that goes on to a further range, follows a redirect or serves a
// mirror ends each request with that request's own outcome. So a download completes byte for
// byte, or fails saying what failed, and never waits for a connection that has ended, nor fails
// while a source still serves it.
#include "support/vorla_test.h"

#include "support/ftp_test_server.h"
#include "support/http_test_server.h"
#include "support/testutil.h"
#include "support/driver_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using VorlaTest::HttpFileOptions;
using VorlaTest::HttpTestServer;
using namespace DriverRun;

Q_DECLARE_METATYPE(VorlaTest::HttpFileOptions)

namespace {

const qint64 MiB = 1024 * 1024;

QString diagnostics(const Run& run)
{
    return QStringLiteral("exit %1\nstdout:\n%2\nstderr (tail):\n%3").arg(run.exitCode).arg(run.out, run.err.right(4000));
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Above the time the statistics pass waits for a task without a connection (nine passes of
// 3 s), so that a run that still hangs on an ended connection shows as a timeout.
const QString RunLimit = QStringLiteral("150");

} // namespace

class TestDriverRequests : public QObject
{
    Q_OBJECT

    // The outcome every row checks: the file byte for byte, or a failure whose reason holds
    // `reason`, and no file of the task's own left behind.
    static void checkOutcome(const Run& run, const QString& reason, const QString& target, const QByteArray& content)
    {
        const QHash<QString, QString> result = resultOf(run.out);
        const QString state = result.value(QStringLiteral("state"));
        if (reason.isEmpty()) {
            QVERIFY2(run.exitCode == 0 && state == QLatin1String("completed"), qPrintable(diagnostics(run)));
            QVERIFY2(readAll(target) == content, "the file is the server's, byte for byte");
        } else {
            const QString told = result.value(QStringLiteral("reason"));
            QVERIFY2(run.exitCode == 1 && state == QLatin1String("failed"), qPrintable(diagnostics(run)));
            QVERIFY2(told.contains(reason), qPrintable(told + QStringLiteral("\n") + diagnostics(run)));
            QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        }
    }

private slots:
    // FTP over a main server and a mirror, each with what its transfers do. The split gives the
    // main server the file's first half and the mirror the second; the main server, faster,
    // then takes part of what the mirror has left, as its second retrieval.
    void ftpRequestsEndOnTheirOwn_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QStringList>("mainOptions");
        QTest::addColumn<QStringList>("mirrorOptions"); // empty: no mirror
        QTest::addColumn<QString>("reason");            // empty: the download completes
        QTest::addColumn<int>("retrievals");            // at least this many on the main server

        const QString slow = QStringLiteral("400000");
        const QStringList slowMirror{QStringLiteral("--rate"), slow};
        const QStringList secondCut{QStringLiteral("--cut-retr"), QStringLiteral("2"), QStringLiteral("--cut-after"),
                                    QStringLiteral("300000")};
        const auto reply = [](const char* text) { return QStringList{QStringLiteral("--cut-reply"), QLatin1String(text)}; };
        // The main server is fast, but not so fast that its first range ends before the mirror
        // has begun to write its own.
        const QStringList paced{QStringLiteral("--rate"), QStringLiteral("2000000")};
        const qint64 big = 8 * MiB;
        QTest::newRow("second retrieval of a reused connection cut, 426")
            << big << paced + secondCut << slowMirror << QString() << 2;
        QTest::newRow("second retrieval of a reused connection cut, data connection reset")
            << big << paced + secondCut + reply("reset") << slowMirror << QString() << 2;
        QTest::newRow("second retrieval of a reused connection cut, then 226")
            << big << paced + secondCut + reply("226 Transfer complete.") << slowMirror
            << QStringLiteral("Server ended the file after") << 2;
        QTest::newRow("first retrieval cut, no mirror")
            << big << QStringList{QStringLiteral("--cut-retr"), QStringLiteral("1"), QStringLiteral("--cut-after"),
                                  QStringLiteral("300000")}
            << QStringList() << QStringLiteral("Connection closed; transfer aborted.") << 1;

        // The main server's transfer ends in an error right where its range ends, and the
        // mirror's own transfer breaks off a moment later.
        const qint64 even = 6 * MiB;
        const QStringList atHalf{QStringLiteral("--cut-at-offset"), QString::number(even / 2)};
        const QStringList mirrorCut = slowMirror + QStringList{QStringLiteral("--cut-retr"), QStringLiteral("1"),
                                                               QStringLiteral("--cut-after"), QStringLiteral("400000")};
        QTest::newRow("451 at the range's end, mirror cut")
            << even << atHalf + reply("451 Local error in processing.") << mirrorCut << QString() << 2;
        QTest::newRow("reset at the range's end, mirror cut") << even << atHalf + reply("reset") << mirrorCut << QString() << 2;

        // The same error at the middle of the file while the mirror has not yet sent a byte,
        // and refuses a few seconds later: the main server's request failed with the file's
        // second half still its own.
        QTest::newRow("451 in the middle, mirror refuses after 3 s")
            << even << paced + atHalf + reply("451 Local error in processing.")
            << QStringList{QStringLiteral("--refuse-retr-after"), QStringLiteral("3")}
            << QStringLiteral("Local error in processing.") << 1;
        // A mirror that refuses the file at once: its range was never written, so the main
        // server's transfer goes on into it.
        const QStringList steady{QStringLiteral("--rate"), QStringLiteral("1000000")};
        QTest::newRow("mirror refuses at once")
            << 3 * MiB + 7 << steady << QStringList{QStringLiteral("--refuse-retr-after"), QStringLiteral("0")}
            << QString() << 1;
    }

    void ftpRequestsEndOnTheirOwn()
    {
        QFETCH(qint64, size);
        QFETCH(QStringList, mainOptions);
        QFETCH(QStringList, mirrorOptions);
        QFETCH(QString, reason);
        QFETCH(int, retrievals);

        QTemporaryDir root;
        const QByteArray content = HttpTestServer::pattern(6, 0, size);
        QFile data(root.filePath(QStringLiteral("a.bin")));
        QVERIFY(data.open(QIODevice::WriteOnly));
        QCOMPARE(data.write(content), size);
        data.close();
        FtpTestServer main(root.path());
        main.setOptions(mainOptions);
        QVERIFY2(main.start(), qPrintable(main.errorString()));
        FtpTestServer mirror(root.path());
        mirror.setOptions(mirrorOptions);
        if (!mirrorOptions.isEmpty())
            QVERIFY2(mirror.start(), qPrintable(mirror.errorString()));

        QTemporaryDir config;
        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("a.bin"));
        QStringList args{QStringLiteral("ftp://127.0.0.1:%1/a.bin").arg(main.port()), target, QStringLiteral("--retries"),
                         QStringLiteral("0"), QStringLiteral("--config-dir"), config.path(), QStringLiteral("--timeout"),
                         RunLimit};
        if (!mirrorOptions.isEmpty())
            args << QStringLiteral("--mirror") << QStringLiteral("ftp://127.0.0.1:%1/a.bin").arg(mirror.port());
        checkOutcome(runDriver(args, -1), reason, target, content);
        // The case the row stands for did happen.
        QVERIFY2(main.commands().count(QStringLiteral("RETR /a.bin")) >= retrievals, qPrintable(main.commands().join(' ')));
        if (!mirrorOptions.isEmpty())
            QVERIFY(mirror.commands().contains(QStringLiteral("RETR /a.bin")));
    }

    // HTTP over a main server and a mirror. A connection that followed a redirect, or ended
    // its first range by cutting its transfer short, still counts a later range that breaks
    // off; a mirror's connection counts as active beside a single connection of the main URL.
    void httpRequestsEndOnTheirOwn_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("redirect");
        QTest::addColumn<int>("connections");
        QTest::addColumn<int>("cutRequest");   // the request of the file on the main server cut short; 0: none
        QTest::addColumn<qint64>("mirrorRate"); // bytes per second; 0: no mirror
        QTest::addColumn<HttpFileOptions>("mainOptions");
        QTest::addColumn<QString>("reason");

        // The main server is fast, but not so fast that a range of its ends before the other
        // connection's reply has begun to write the next one.
        HttpFileOptions plain;
        plain.bytesPerSecond = 4000000;
        QTest::newRow("reused connection's range broken off, behind a redirect")
            << 8 * MiB << true << 5 << 2 << qint64(400000) << plain << QString();
        QTest::newRow("reused connection's range broken off") << 8 * MiB << false << 5 << 2 << qint64(400000) << plain
                                                              << QString();
        QTest::newRow("first range broken off, no mirror, behind a redirect")
            << 8 * MiB << true << 1 << 1 << qint64(0) << plain << QStringLiteral("(redirect 1, at");
        // One connection on the main URL and a mirror slower than the statistics pass's wait
        // for a task without connections: the mirror's range is under way all that time.
        QTest::newRow("one connection and a slow mirror")
            << 3 * MiB << false << 1 << 0 << qint64(45000) << plain << QString();
        QTest::newRow("one connection and a slow mirror, behind a redirect")
            << 3 * MiB << true << 1 << 0 << qint64(45000) << plain << QString();

        // The range that holds the file's end arrives as a chunked part: its every byte may
        // come and the reply still fail, or carry bytes past the end.
        HttpFileOptions broken = plain;
        broken.chunkedParts = true;
        broken.partsEnd = HttpFileOptions::BrokenChunk;
        QTest::newRow("the part with the file's end fails after its last byte")
            << 3 * MiB << false << 2 << 0 << qint64(0) << broken
            << QStringLiteral("A chunk of the reply does not match its size line");
        HttpFileOptions longer = plain;
        longer.chunkedParts = true;
        longer.bytesPastEndOfParts = 1000;
        QTest::newRow("the part with the file's end runs past it")
            << 3 * MiB << false << 2 << 0 << qint64(0) << longer
            << QStringLiteral("Server sent more than the %1 bytes it announced").arg(3 * MiB);
        HttpFileOptions whole = plain;
        whole.chunkedParts = true;
        QTest::newRow("the part with the file's end ends well") << 3 * MiB << false << 2 << 0 << qint64(0) << whole
                                                                << QString();
    }

    void httpRequestsEndOnTheirOwn()
    {
        QFETCH(qint64, size);
        QFETCH(bool, redirect);
        QFETCH(int, connections);
        QFETCH(int, cutRequest);
        QFETCH(qint64, mirrorRate);
        QFETCH(HttpFileOptions, mainOptions);
        QFETCH(QString, reason);

        HttpTestServer main;
        QVERIFY(main.start());
        HttpFileOptions options = mainOptions;
        options.seed = 7;
        if (cutRequest > 0) {
            options.closeOnlyRequest = cutRequest;
            options.closeAfter = 300000;
        }
        main.addFile(QStringLiteral("/f.bin"), size, options);
        main.addRedirect(QStringLiteral("/r"), QStringLiteral("/f.bin"));
        HttpTestServer mirror;
        if (mirrorRate > 0) {
            QVERIFY(mirror.start());
            HttpFileOptions slow;
            slow.seed = 7;
            slow.bytesPerSecond = mirrorRate;
            mirror.addFile(QStringLiteral("/f.bin"), size, slow);
        }

        QTemporaryDir config;
        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("f.bin"));
        QStringList args{main.url(redirect ? QStringLiteral("/r") : QStringLiteral("/f.bin")),
                         target,
                         QStringLiteral("--connections"),
                         QString::number(connections),
                         QStringLiteral("--retries"),
                         QStringLiteral("0"),
                         QStringLiteral("--config-dir"),
                         config.path(),
                         QStringLiteral("--timeout"),
                         RunLimit};
        if (mirrorRate > 0)
            args << QStringLiteral("--mirror") << mirror.url(QStringLiteral("/f.bin"));
        checkOutcome(runDriver(args, -1), reason, target, HttpTestServer::pattern(7, 0, size));
        // The case the row stands for did happen: the cut request, the mirror's range, the part.
        QVERIFY(main.requestsFor(QStringLiteral("/f.bin")).size() >= qMax(cutRequest, connections > 1 ? 2 : 1));
        if (mirrorRate > 0)
            QVERIFY(!mirror.requestsFor(QStringLiteral("/f.bin")).isEmpty());
    }

    // A reason at a redirect names the hop and the address in one pass: a "%2" or "%1" in the
    // server's own words stays as the server wrote it.
    void reasonAtARedirectKeepsTheServersWords()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        server.addRedirect(QStringLiteral("/r"), QStringLiteral("/busy%252"));
        server.addRaw(QStringLiteral("/busy%252"),
                      "HTTP/1.1 503 Busy %2 at %1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        QTemporaryDir config;
        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("f.bin"));
        const Run run = runDriver({server.url(QStringLiteral("/r")), target, QStringLiteral("--retries"),
                                   QStringLiteral("0"), QStringLiteral("--config-dir"), config.path(),
                                   QStringLiteral("--timeout"), RunLimit},
                                  -1);
        checkOutcome(run, QStringLiteral("Server answered 503 Busy %2 at %1 (redirect 1, at ")
                              + server.url(QStringLiteral("/busy%252")) + QLatin1Char(')'),
                     target, QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestDriverRequests)
#include "test_driver_requests.moc"
