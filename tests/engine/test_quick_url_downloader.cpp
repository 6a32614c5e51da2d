#include "support/vorla_test.h"
#include "support/http_test_server.h"
#include "support/testutil.h"

#include "engine/ap_quick_url_downloader.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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

QByteArrayList requestedPaths(const HttpTestServer& server)
{
    QByteArrayList out;
    for (const auto& r : server.requests())
        out << r.path;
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
    }

    void fetch_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArrayList>("requested");

        QTest::newRow("two redirects then 200")
            << "/two" << true << QByteArray("final body\n") << QByteArrayList{"/two", "/two-b", "/file"};
        // Only a success reply's body is written, so a failure leaves no file behind.
        QTest::newRow("third reply still redirects")
            << "/three" << false << QByteArray("<missing>") << QByteArrayList{"/three", "/three-b", "/three-c"};
        // A relative target is resolved against the URL that answered.
        QTest::newRow("relative redirect")
            << "/relative" << true << QByteArray("final body\n") << QByteArrayList{"/relative", "/file"};
        // Only web and FTP servers are followed: nothing is read from this machine.
        QTest::newRow("redirect to a local file")
            << "/to-file" << false << QByteArray("<missing>") << QByteArrayList{"/to-file"};
        QTest::newRow("redirect to a resource")
            << "/to-resource" << false << QByteArray("<missing>") << QByteArrayList{"/to-resource"};
        QTest::newRow("404 writes no error page")
            << "/gone" << false << QByteArray("<missing>") << QByteArrayList{"/gone"};
    }

    // One fetcher is reused for every row, as its owners do.
    void fetch()
    {
        QFETCH(QString, path);
        QFETCH(bool, succeeds);
        QFETCH(QByteArray, content);
        QFETCH(QByteArrayList, requested);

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
        // A failed fetch leaves no file it created.
        QCOMPARE(QFile::exists(target), succeeds);
        QCOMPARE(m_fetcher.failureReason().isEmpty(), succeeds);
        QCOMPARE(requestedPaths(m_server), requested);
        for (const auto& r : m_server.requests()) {
            QVERIFY(!r.hasHeader("Range"));
            QVERIFY(!r.hasHeader("Referer"));
            // The bytes are the server's: nothing is asked for compressed.
            QCOMPARE(r.header("Accept-Encoding"), QByteArray("identity"));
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
        Outcome out(m_fetcher);
        QVERIFY(!m_fetcher.startDownload(m_server.url(QStringLiteral("/file")), target, false));
        QCOMPARE(out.errors, QStringList{"Failed to open file"});
        QVERIFY(m_fetcher.isIdle());

        QVERIFY(m_fetcher.startDownload(m_server.url(QStringLiteral("/file")), target, true));
        QVERIFY(out.ended());
        QCOMPARE(out.done, 1);
        QCOMPARE(readFile(target), QByteArray("final body\n"));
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

private:
    HttpTestServer m_server;
    QTemporaryDir m_dir;
    ApQuickUrlDownloader m_fetcher;
};

VORLA_TEST_MAIN(QuickUrlDownloaderTest)
#include "test_quick_url_downloader.moc"
