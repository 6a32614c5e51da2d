#include "support/ftp_test_server.h"
#include "support/http_test_server.h"
#include "support/recording_main_window.h"
#include "support/testutil.h"
#include "support/vorla_test.h"

#include "core/ap_vorla_docs.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_downloader.h"
#include "engine/ap_vrl_manager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace ApGlobals::Vrl;
using VorlaTest::HttpTestServer;

class TestVrlFtp : public QObject
{
    Q_OBJECT

    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    // The manager gets the addresses of this and of initDoc; cleanupTestCase() deletes it while
    // both members still exist.
    RecordingMainWindow window;
    ApVrlManager* manager = nullptr;
    QTemporaryDir root;
    QTemporaryDir out;
    // Goes into the task key and the file name. The output folder lives as long as the test object
    // and the registry is looked up by save path, so a repeated number would make two tasks
    // collide.
    int counter = 0;
    const qint64 size = 24 * 1024 * 1024;

    // Puts userInfo into the URL as it stands, so it must already be percent-encoded, and path
    // must begin with a slash. The server has to be started first, because its port is read here.
    QString ftpUrl(const FtpTestServer& server, const QString& path, const QString& userInfo = QString()) const
    {
        const QString login = userInfo.isEmpty() ? QString() : userInfo + "@";
        return "ftp://" + login + "127.0.0.1:" + QString::number(server.port()) + path;
    }

    // Builds the task, hands it to the manager and fetches its thread back from the registry.
    // sourceCount is the main URL plus the mirrors: two mirrors give 3.
    ApVrlDownloadTaskThread* startTask(const QString& url, const QStringList& mirrors = {})
    {
        DownloadTask task;
        // The main URL alone decides the engine; a mirror may use the other protocol, as
        // httpTaskWithAnFtpMirror() shows.
        task.type = url.startsWith("ftp") ? FtpEngine : HttpEngine;
        task.taskKey = QString::number(2000 + ++counter);
        task.url = url;
        task.mirrorUrls = mirrors;
        task.sourceCount = mirrors.size() + 1;
        // This exact string, native separators included, is also the key under which the thread is
        // looked up below and removed in endTaskAndRead().
        task.savePath = QDir::toNativeSeparators(out.path() + "/f" + QString::number(counter) + ".bin");
        manager->createDownloadTask(task, true);
        return manager->taskRegistry.value(task.savePath);
    }

    // As the supervisor judges a task complete: every byte, and the file's end held.
    static bool finished(ApVrlDownloadTaskThread* t)
    {
        // Without the first condition a task with 0 of 0 bytes, its length not yet known, would
        // pass as complete.
        return t->task.totalSize > 0 && t->task.completedSize == t->task.totalSize && !t->task.fileEndPending
               && t->task.activeConnections == 0;
    }

    // Stops the task's thread, removes it from the registry, deletes it and returns the file's
    // content. The pointer is dead afterwards. A file that can't be opened gives an empty array,
    // which then fails the caller's comparison.
    QByteArray endTaskAndRead(ApVrlDownloadTaskThread* t)
    {
        const QString path = t->task.savePath;
        // quit() only asks the thread's event loop to end; wait() blocks until it has, since a
        // thread must not be deleted while it runs.
        t->quit();
        t->wait();
        manager->taskRegistry.take(path);
        delete t;
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Counts the connections in the task's list, not the active ones: a finished task has 0 active
    // connections and may still list 3.
    static int connectionCount(ApVrlDownloadTaskThread* t) { return t->task.connections.snapshot().size(); }
    // Read as the program's panes read a connection: a copy taken under the list's lock, which
    // a run that ends holds while it takes its connections away, before it frees them.
    static int firstConnectionState(ApVrlDownloadTaskThread* t)
    {
        const QVector<ApConnectionSnapshot> connections = ApVrlHttpFtpDownloader::snapshots(t->task);
        // The -1 lets a caller poll from the moment the task starts, before it has a first
        // connection.
        return connections.isEmpty() ? -1 : connections.first().state;
    }

    static QByteArray sha1(const QByteArray& d) { return QCryptographicHash::hash(d, QCryptographicHash::Sha1); }
    // The HTTP test server's addFile() serves the same bytes for the same size, so this sum also
    // fits a file put together from both protocols.
    QByteArray expected() const { return sha1(HttpTestServer::pattern(1, 0, size)); }

private slots:
    // Qt Test calls this once before the tests. The document is loaded before the manager receives
    // its address.
    void initTestCase()
    {
        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
        manager = new ApVrlManager(nullptr, &initDoc, &window);
        QVERIFY(QDir().mkpath(root.path() + "/pub"));
        QFile f(root.path() + "/pub/a.bin");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(HttpTestServer::pattern(1, 0, size));
        // Closing flushes the buffered bytes; the copies below could otherwise miss the end of the
        // file.
        f.close();
        // Equal content under different names: any source may supply any range, while the server's
        // log still tells by the path which source was asked.
        QVERIFY(QFile::copy(root.path() + "/pub/a.bin", root.path() + "/pub/b.bin"));
        QVERIFY(QFile::copy(root.path() + "/pub/a.bin", root.path() + "/pub/c.bin"));
        QFile shorter(root.path() + "/pub/short.bin");
        QVERIFY(shorter.open(QIODevice::WriteOnly));
        // 24 MiB less 2 MiB makes 22 MiB, and the pattern's first argument is 5 instead of 1, for
        // the mirror that must not be used.
        shorter.write(HttpTestServer::pattern(5, 0, size - 2 * 1024 * 1024));
        shorter.close();
    }
    void cleanupTestCase() { delete manager; }

    void loginsDownloadTheFile_data()
    {
        QTest::addColumn<QString>("userInfo");
        QTest::newRow("anonymous") << QString();
        QTest::newRow("user with a spaced password") << QString("vorla:open%20sesame");
    }
    void loginsDownloadTheFile()
    {
        QFETCH(QString, userInfo);
        FtpTestServer server(root.path());
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        ApVrlDownloadTaskThread* t = startTask(ftpUrl(server, "/pub/a.bin", userInfo));
        QVERIFY(VorlaTest::waitUntil([t] { return finished(t); }, 60000));
        // Without mirrors an FTP task keeps exactly one connection.
        QCOMPARE(connectionCount(t), 1);
        // Comes after the last look at t, which this call deletes.
        QCOMPARE(sha1(endTaskAndRead(t)), expected());
        const QStringList log = server.commands();
        QCOMPARE(server.logLines().count("#connect"), 1);
        QCOMPARE(log.at(0), userInfo.isEmpty() ? QString("USER anonymous") : QString("USER vorla"));
        // The size an FTP server reports can depend on the transfer type, so binary has to be set
        // before SIZE is sent.
        QVERIFY(log.indexOf("TYPE I") < log.indexOf("SIZE /pub/a.bin"));
        QVERIFY(log.indexOf("SIZE /pub/a.bin") < log.indexOf("RETR /pub/a.bin"));
    }

    void mirrorsSplitTheFileWithRanges()
    {
        FtpTestServer server(root.path());
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        ApVrlDownloadTaskThread* t =
            startTask(ftpUrl(server, "/pub/a.bin"), {ftpUrl(server, "/pub/b.bin"), ftpUrl(server, "/pub/c.bin")});
        QVERIFY(VorlaTest::waitUntil([t] { return finished(t); }, 60000));
        QCOMPARE(connectionCount(t), 3);
        QCOMPARE(sha1(endTaskAndRead(t)), expected());
        // A ranged connection: type, size, position, then the retrieval (lines of the
        // connections interleave in the server's log).
        const QStringList log = server.commands();
        const int sizeLine = log.indexOf("SIZE /pub/b.bin");
        const int retrLine = log.indexOf("RETR /pub/b.bin");
        // indexOf() gives -1 for a command that was never sent, and these two conditions rule that
        // out for both lines.
        QVERIFY(sizeLine > 0 && retrLine > sizeLine);
        QVERIFY(log.mid(0, sizeLine).count("TYPE I") >= 2);
        bool restBetween = false;
        // Looks for a restart position above zero: "REST 8388608" without its first five
        // characters reads as 8388608 and counts, while "REST 0" would only start the file from
        // its beginning.
        for (int i = sizeLine + 1; i < retrLine; ++i)
            restBetween = restBetween || (log.at(i).startsWith("REST ") && log.at(i).mid(5).toLongLong() > 0);
        QVERIFY(restBetween);
    }

    void httpTaskWithAnFtpMirror()
    {
        FtpTestServer ftp(root.path());
        QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
        HttpTestServer http;
        QVERIFY(http.start());
        http.addFile("/a.bin", size);
        ApVrlDownloadTaskThread* t = startTask(http.url("/a.bin"), {ftpUrl(ftp, "/pub/a.bin")});
        QVERIFY(VorlaTest::waitUntil([t] { return finished(t); }, 60000));
        QCOMPARE(connectionCount(t), 2);
        QCOMPARE(sha1(endTaskAndRead(t)), expected());
        // The checksum would also match if the HTTP source had delivered everything; this shows
        // that the FTP mirror was really asked for data.
        QVERIFY(ftp.commands().contains("RETR /pub/a.bin"));
    }

    void sizeZeroMeansNoLength()
    {
        FtpTestServer server(root.path(), FtpTestServer::SizeZero);
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        ApVrlDownloadTaskThread* t = startTask(ftpUrl(server, "/pub/a.bin"), {ftpUrl(server, "/pub/b.bin")});
        // This state has to be caught while the transfer runs, so it is awaited before the end of
        // the task.
        QVERIFY(VorlaTest::waitUntil([t] { return firstConnectionState(t) == StateUnknownLength; }, 15000));
        // finished() only compares two running figures with each other, so the exact size is asked
        // for as well.
        QVERIFY(VorlaTest::waitUntil([t, this] { return qint64(t->task.totalSize) == size && finished(t); }, 60000));
        QCOMPARE(connectionCount(t), 1);
        // Without a length there is nothing to divide: the mirror gets no connection and the first
        // one fetches the whole file.
        QVERIFY(!t->task.splitStarted);
        QCOMPARE(sha1(endTaskAndRead(t)), expected());
    }

    void refusedSizeFailsTheConnection()
    {
        FtpTestServer server(root.path(), FtpTestServer::RefuseSize);
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        ApVrlDownloadTaskThread* t = startTask(ftpUrl(server, "/pub/a.bin"));
        QVERIFY(VorlaTest::waitUntil([t] { return t->task.failureCount == 1; }, 15000));
        QCOMPARE(firstConnectionState(t), int(StateFailed));
        // Unlike a size of zero, a refused SIZE ends the connection before any retrieval.
        QVERIFY(!server.commands().contains("RETR /pub/a.bin"));
        endTaskAndRead(t);
    }

    void connectionRunsOnIntoAFailedFollowingRange()
    {
        FtpTestServer server(root.path());
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        // The mirror fails before writing a byte; the main connection's transfer runs on past
        // its half into the mirror's, without a second request.
        ApVrlDownloadTaskThread* t = startTask(ftpUrl(server, "/pub/a.bin"), {ftpUrl(server, "/pub/missing.bin")});
        QVERIFY(VorlaTest::waitUntil([t] { return finished(t); }, 60000));
        QCOMPARE(int(t->task.failureCount), 0);
        QCOMPARE(sha1(endTaskAndRead(t)), expected());
        const QStringList log = server.commands();
        // Half of 24 MiB is 12582912. A REST to that position would mean the second half was
        // requested separately instead of being reached by the running transfer.
        QVERIFY(!log.contains(QString("REST %1").arg(size / 2)));
        QCOMPARE(log.count("RETR /pub/a.bin"), 1);
        // One control connection for each source; a retry on a new connection would add a third.
        QCOMPARE(server.logLines().count("#connect"), 2);
    }

    // A 229 spread over several lines, whose first line has parentheses of its own, is one reply.
    void multiLineExtendedPassiveReply()
    {
        FtpTestServer server(root.path(), FtpTestServer::MultiLineEpsv);
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        ApVrlDownloadTaskThread* t = startTask(ftpUrl(server, "/pub/a.bin"));
        QVERIFY(VorlaTest::waitUntil([t] { return finished(t); }, 60000));
        QCOMPARE(int(t->task.failureCount), 0);
        QCOMPARE(sha1(endTaskAndRead(t)), expected());
        // PASV would be the fallback, so its absence shows that the EPSV reply itself was
        // understood.
        QVERIFY(!server.commands().contains("PASV"));
    }

    // The path is sent percent-decoded, exactly: "%2B" names "+", "%252B" names "%2B", so the
    // files "a+b" and "a%2Bb" stay two files.
    void encodedPathIsSentDecoded_data()
    {
        QTest::addColumn<QString>("urlPath");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("plus") << "/pub/a+b" << "/pub/a+b" << QByteArray("plus file\n");
        QTest::newRow("encoded plus") << "/pub/a%2Bb" << "/pub/a+b" << QByteArray("plus file\n");
        // Decoded once, "%252B" becomes "%2B". Decoding twice would give "+" and fetch the plus
        // file, whose content differs.
        QTest::newRow("encoded percent") << "/pub/a%252Bb" << "/pub/a%2Bb" << QByteArray("percent file\n");
        QTest::newRow("space") << "/pub/a%20b" << "/pub/a b" << QByteArray("space file\n");
    }
    void encodedPathIsSentDecoded()
    {
        QFETCH(QString, urlPath);
        QFETCH(QString, sent);
        QFETCH(QByteArray, content);
        const QList<QPair<QString, QByteArray>> files = {
            {"a+b", "plus file\n"}, {"a%2Bb", "percent file\n"}, {"a b", "space file\n"}};
        // Runs again for each row and rewrites the same content. Each QFile closes at the end of
        // its pass, so the data is on disk before the server starts.
        for (const auto& f : files) {
            QFile file(root.path() + "/pub/" + f.first);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(f.second);
        }
        FtpTestServer server(root.path());
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        ApVrlDownloadTaskThread* t = startTask(ftpUrl(server, urlPath));
        QVERIFY(VorlaTest::waitUntil([t] { return finished(t); }, 30000));
        QCOMPARE(endTaskAndRead(t), content);
        QVERIFY2(server.commands().contains("RETR " + sent), qPrintable(server.commands().join('|')));
    }

    // Decoded, %0D%0A is a line end, so the rest of the path would reach the server as a DELE
    // command of its own. The connection must fail before anything is sent.
    void controlCharactersInThePathAreRefused()
    {
        FtpTestServer server(root.path());
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        ApVrlDownloadTaskThread* t = startTask(ftpUrl(server, "/pub/a.bin%0D%0ADELE%20/pub/b.bin"));
        QVERIFY(VorlaTest::waitUntil([t] { return t->task.failureCount == 1; }, 10000));
        // Nothing signals that a connection did not happen, so the test allows some time for one
        // to show up in the log.
        QThread::msleep(300);
        // The log also records connects, so an empty one means the server was not even contacted.
        QVERIFY(server.logLines().isEmpty());
        endTaskAndRead(t);
        QVERIFY(QFile::exists(root.path() + "/pub/b.bin"));
    }

    void pasvAddressIsNotFollowed()
    {
        FtpTestServer server(root.path(), FtpTestServer::NoEpsv);
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        ApVrlDownloadTaskThread* t = startTask(ftpUrl(server, "/pub/a.bin"));
        QVERIFY(VorlaTest::waitUntil([t] { return finished(t); }, 60000));
        QCOMPARE(sha1(endTaskAndRead(t)), expected());
        // Shows that the transfer really went through the PASV fallback, so the matching checksum
        // speaks for that path.
        QVERIFY(server.commands().contains("PASV"));
    }

    // A mirror holding a shorter file never sets the length nor supplies a range.
    void mirrorOfAnotherSizeIsNotUsed()
    {
        FtpTestServer server(root.path());
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        ApVrlDownloadTaskThread* t = startTask(ftpUrl(server, "/pub/a.bin"), {ftpUrl(server, "/pub/short.bin")});
        QVERIFY(VorlaTest::waitUntil([t] { return finished(t); }, 60000));
        // The length stays at the main source's 24 MiB, not the mirror's 22 MiB.
        QCOMPARE(qint64(t->task.totalSize), size);
        QCOMPARE(sha1(endTaskAndRead(t)), expected());
    }
};

// The .moc file is included below because a Q_OBJECT class defined in a .cpp file needs its
// generated meta-object code in the same translation unit.
VORLA_TEST_MAIN(TestVrlFtp)
#include "test_vrl_ftp.moc"
