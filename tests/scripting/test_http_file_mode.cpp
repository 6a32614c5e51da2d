// File mode of the script HTTP client: one URL into one file, against a real server.
#include "support/vorla_test.h"

#include "support/http_test_server.h"
#include "scripting/array_avg.h"
#include "scripting/http.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

using VorlaTest::HttpFileOptions;
using VorlaTest::HttpTestServer;

namespace {

// An unopenable file and an empty file both give an empty array, so tests that care whether a file
// is there ask QFile::exists instead.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening with WriteOnly creates the file or cuts an existing one to zero length, but doesn't
// create its folder. A failed open is silent, so the folder must exist before the call.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(data);
}

// Port 0 lets the system pick a free port. The probe closes when it goes out of scope, so nothing
// listens on the returned number unless another program takes it in the meantime.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Signals of one download, recorded in order.
struct Outcome : QObject
{
    // Tests compare the whole list or its last entry, so a signal sent twice or out of order shows
    // up as a mismatch.
    QStringList events;
    QList<int> errors;
    QString finishedPath;
    // Read inside the slot, so it holds what was on disk at the moment of the signal, not what
    // arrived there later.
    QByteArray contentAtFinish;
    // Passing this as the context ends the connections when the Outcome is destroyed. A second
    // Outcome on the same Http starts with empty lists, which lets one test look at two downloads
    // separately. It must exist before the download starts, since some signals are sent before the
    // starting call returns.
    explicit Outcome(Http& http)
    {
        connect(&http, &Http::downloadStarted, this, [this] { events << "started"; });
        connect(&http, &Http::downloadResumed, this, [this] { events << "resumed"; });
        connect(&http, &Http::downloadFinished, this, [this](const QFileInfo& info) {
            events << "finished";
            finishedPath = info.filePath();
            contentAtFinish = readFile(info.filePath());
        });
        connect(&http, &Http::downloadPaused, this, [this](const QFileInfo&) { events << "paused"; });
        connect(&http, &Http::downloadCanceled, this, [this] { events << "canceled"; });
        connect(&http, &Http::downloadError, this, [this](int e) {
            events << "error";
            errors << e;
        });
    }
    // Started and resumed don't count as an end, while a pause does. The tests poll this with
    // QTRY_VERIFY_WITH_TIMEOUT, which keeps the event loop running so that the signals can arrive.
    bool ended() const
    {
        return events.contains("finished") || events.contains("paused") || events.contains("canceled")
               || events.contains("error");
    }
};

} // namespace

// The server, its routes and its request log are shared by the test functions, while the Http
// object and the temporary folder belong to one test. A test that counts requests must therefore
// clear the log first.
class TestHttpFileMode : public QObject
{
    Q_OBJECT

    HttpTestServer server;
    // 200 bytes long. The resume tests put its first 100 or 120 bytes on disk and expect these 200
    // at the end, so a wrong offset or a doubled part changes the result.
    QByteArray content = HttpTestServer::pattern(7, 0, 200);

    QString url(const QString& path) const { return server.url(path); }

private slots:
    // Qt Test runs this once before the first test function, so the routes below can be used in
    // whatever order the tests run.
    void initTestCase()
    {
        QVERIFY(server.start());
        server.addData("/clip.flv", content);
        // Serves refusedResume, where the server doesn't honour the range and the 100 bytes on
        // disk can't be continued.
        HttpFileOptions noRange;
        noRange.ignoreRange = true;
        server.addData("/norange.flv", content, noRange);
        // 200 bytes in chunks of 10 make 20 chunks, and at one per 200 ms the transfer lasts about
        // 4 seconds. That leaves time to pause, cancel or try a second start while it runs.
        HttpFileOptions slow;
        slow.dripIntervalMs = 200;
        slow.dripChunk = 10;
        server.addData("/slow.flv", content, slow);
        // The first request breaks off after 50 of the 200 bytes and the next one gets the full
        // body, so a single restart is enough to succeed.
        HttpFileOptions flaky;
        flaky.closeAfter = 50;
        flaky.closeFirstRequests = 1;
        server.addData("/flaky.flv", content, flaky);
        // The redirect's own body is 25 times as long as the file, so if it leaked into the target
        // the content comparison would fail.
        server.addRedirectWithBody("/moved.flv", "/clip.flv", QByteArray(5000, 'R'));
        server.addError("/gone.flv", 500, "broken");
    }

    // Qt Test runs namesAndFolders once for each row. The expected path is relative to the
    // temporary folder of that run.
    void namesAndFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("unique");
        QTest::addColumn<QString>("expected");
        // The folder doesn't exist yet and has to be created. The empty name falls back to
        // download.file, and the trailing slash must not become a double one, because the reported
        // path is compared as a string.
        QTest::newRow("missing folder, no name") << "d/x/" << "" << false << "d/x/download.file";
        // What follows the last slash is kept, here "b:c.flv", and the colon then turns into a
        // space, which gives "b c.flv".
        QTest::newRow("last component, forbidden characters") << "d" << "a/b:c.flv" << false << "d/b c.flv";
        // The test has already put "b c.flv" into folder u, so the cleaned name is taken and (1)
        // goes in before the extension.
        QTest::newRow("unique name") << "u" << "a/b:c.flv" << true << "u/b c(1).flv";
        // Used as it stands, this name would point to the parent folder. The default name keeps
        // the download inside e.
        QTest::newRow("dot dot") << "e" << ".." << false << "e/download.file";
    }
    void namesAndFolders()
    {
        QFETCH(QString, folder);
        QFETCH(QString, fileName);
        QFETCH(bool, unique);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // The folder must come before writeFile, which can't create it. The old file is made in
        // each run, though the unique row is the one that depends on it.
        QDir(dir.path()).mkpath("u");
        writeFile(dir.path() + "/u/b c.flv", "old");
        Http http;
        Outcome outcome(http);
        // A result of 0 says that the download was accepted, not that it succeeded. The outcome
        // arrives later through signals.
        QCOMPARE(http.download(QUrl(url("/clip.flv")), dir.path() + "/" + folder, fileName, unique), 0);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 10000);
        QCOMPARE(outcome.events, QStringList({"started", "finished"}));
        QCOMPARE(outcome.finishedPath, dir.path() + "/" + expected);
        QCOMPARE(readFile(dir.path() + "/" + expected), content);
        // Flushed before the signal: the slot saw the whole file.
        QCOMPARE(outcome.contentAtFinish, content);
        QCOMPARE(int(http.getLastStopReason()), 101);
        QCOMPARE(http.getFileSize(), 200);
        // A unique name is worth something if the file that was there first keeps its content.
        if (unique)
            QCOMPARE(readFile(dir.path() + "/u/b c.flv"), QByteArray("old"));
    }

    // These refusals come back as the return value, before a transfer begins. They are made on one
    // Http in a row and the start on /slow.flv still returns 0, so a refusal must not leave the
    // object busy.
    void refusedStarts()
    {
        QTemporaryDir dir;
        Http http;
        // No server has to answer at this address, since the scheme alone decides. Page mode does
        // accept https, so the two modes differ here.
        QCOMPARE(http.download(QUrl("https://127.0.0.1/x"), dir.path(), "x", false), 22);
        QCOMPARE(http.download(QUrl("ftp://127.0.0.1/x"), dir.path(), "x", false), 22);
        QCOMPARE(http.resume(QUrl("https://127.0.0.1/x"), dir.path() + "/x", false), 22);
        // Resuming needs a file to continue, and none was written under this name.
        QCOMPARE(http.resume(QUrl(url("/clip.flv")), dir.path() + "/none", false), 25);
        // A regular file stands where a parent folder would be needed, so the subfolder can't be
        // created.
        writeFile(dir.path() + "/blocker", "f");
        QCOMPARE(http.download(QUrl(url("/clip.flv")), dir.path() + "/blocker/sub", "x", false), 20);
        // The folder is fine here, but a directory already holds the target's name, so the file
        // can't be opened for writing.
        QVERIFY(QDir(dir.path()).mkdir("folder-named"));
        QCOMPARE(http.download(QUrl(url("/clip.flv")), dir.path(), "folder-named", false), 21);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).contains("blocker"));

        Outcome outcome(http);
        // The slow route keeps this object occupied for seconds, so the next two starts meet a
        // running transfer and are turned down with 23.
        QCOMPARE(http.download(QUrl(url("/slow.flv")), dir.path(), "a.flv", false), 0);
        QCOMPARE(http.download(QUrl(url("/clip.flv")), dir.path(), "b.flv", false), 23);
        QCOMPARE(http.resume(QUrl(url("/clip.flv")), dir.path() + "/a.flv", false), 23);
        // The event is checked right after the call without running the event loop, so cancel()
        // has to send its signal and remove the partial file before it returns.
        http.cancel();
        QCOMPARE(outcome.events.last(), QString("canceled"));
        QVERIFY(!QFile::exists(dir.path() + "/a.flv"));
    }

    void resumeByRange()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/part.flv";
        // 100 bytes on disk are offsets 0 to 99, so the request must ask for offset 100 onwards,
        // which is the header checked below.
        writeFile(path, content.left(100));
        server.clearLog();
        Http http;
        Outcome outcome(http);
        QSignalSpy progress(&http, &Http::downloadEvent);
        QCOMPARE(http.resume(QUrl(url("/clip.flv")), path, false), 0);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 10000);
        QCOMPARE(outcome.events, QStringList({"resumed", "finished"}));
        QCOMPARE(server.requests().last().header("Range"), QByteArray("bytes=100-"));
        // The size is that of the whole file, not the 100 bytes this request still had to fetch.
        QCOMPARE(http.getFileSize(), 200);
        QVERIFY(!progress.isEmpty());
        // Progress counts what was on disk too: 100 old bytes plus 100 received make 200 of 200.
        QCOMPARE(progress.last().at(0).toInt(), 200);
        QCOMPARE(progress.last().at(1).toInt(), 200);
        QCOMPARE(readFile(path), content);
    }

    void refusedResume_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("refused") << false;
        QTest::newRow("restarted from zero") << true;
    }
    // Both rows start from the same 100 bytes and a server that won't continue them. The restart
    // flag decides between giving up with an error and fetching the file anew.
    void refusedResume()
    {
        QFETCH(bool, restart);
        QTemporaryDir dir;
        const QString path = dir.path() + "/part.flv";
        writeFile(path, content.left(100));
        Http http;
        Outcome outcome(http);
        // Both rows get 0, because the refusal can't be known until the server has answered.
        QCOMPARE(http.resume(QUrl(url("/norange.flv")), path, restart), 0);
        if (!restart) {
            QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 10000);
            QCOMPARE(outcome.errors, QList<int>{26});
            // Without the restart flag the refused resume also deletes the partial file, so the
            // 100 bytes are gone afterwards.
            QVERIFY(!QFile::exists(path));
            return;
        }
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(outcome.events.contains("finished"), 10000);
        // The restart waits instead of running at once. The limit of 200 ms leaves some slack
        // under the 250 ms between restarts, as the clock starts after resume() has returned.
        QVERIFY(clock.elapsed() >= 200);
        // A restart stays invisible as an error: the refused first answer must not send
        // downloadError.
        QCOMPARE(outcome.errors, QList<int>());
        QCOMPARE(readFile(path), content);
    }

    void retriesThenFails()
    {
        QTemporaryDir dir;
        Http http;
        Outcome outcome(http);
        QElapsedTimer clock;
        clock.start();
        // The refused connection is found out after the call, so the start itself still returns 0.
        QCOMPARE(http.download(QUrl(QString("http://127.0.0.1:%1/x.flv").arg(closedPort())), dir.path(), "x.flv", false), 0);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 10000);
        QCOMPARE(outcome.errors, QList<int>{30});
        // Three attempts give one error signal, sent after the last, and no started signal, as no
        // connection was made. Two waits of 250 ms add up to 500 ms, and the check below asks for
        // 450.
        QCOMPARE(outcome.events, QStringList{"error"});
        // Two restarts, 250 ms apart.
        QVERIFY(clock.elapsed() >= 450);
        QVERIFY(!QFile::exists(dir.path() + "/x.flv"));

        server.clearLog();
        Outcome second(http);
        // Still at the limit: no restart until a download succeeds.
        QCOMPARE(http.download(QUrl(url("/gone.flv")), dir.path(), "g.flv", false), 0);
        QTRY_VERIFY_WITH_TIMEOUT(second.ended(), 10000);
        QCOMPARE(second.errors, QList<int>{34});
        // The log was cleared before this download, so a count of 1 shows that the failed request
        // wasn't repeated.
        QCOMPARE(server.requests().size(), 1);
    }

    void pauseKeepsCancelRemoves()
    {
        QTemporaryDir dir;
        Http http;
        // Pausing and cancelling with nothing running must do no harm to the download that
        // follows.
        http.pause();
        http.cancel();
        Outcome outcome(http);
        QCOMPARE(http.download(QUrl(url("/slow.flv")), dir.path(), "p.flv", false), 0);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.events.contains("started"), 10000);
        // The started signal may come before data reaches the disk. Waiting for a non-zero size
        // makes sure that there is something to keep when the pause comes.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(dir.path() + "/p.flv").size() > 0, 10000);
        http.pause();
        QCOMPARE(outcome.events.last(), QString("paused"));
        QCOMPARE(int(http.getLastStopReason()), 103);
        // The part on disk must be an exact prefix of the content, because the resume takes its
        // length as the offset to continue from.
        const QByteArray partial = readFile(dir.path() + "/p.flv");
        QVERIFY(!partial.isEmpty() && partial.size() < content.size());
        QVERIFY(content.startsWith(partial));

        // The paused file resumes to the whole.
        Outcome resumed(http);
        QCOMPARE(http.resume(QUrl(url("/slow.flv")), dir.path() + "/p.flv", false), 0);
        QTRY_VERIFY_WITH_TIMEOUT(resumed.ended(), 20000);
        QCOMPARE(resumed.events.last(), QString("finished"));
        QCOMPARE(readFile(dir.path() + "/p.flv"), content);
    }

    // An existing file counts as finished without a request. The signal is sent before download()
    // returns, so the events are checked without waiting, and the content "mine" shows that the
    // file wasn't touched.
    void skipExistentFiles()
    {
        QTemporaryDir dir;
        writeFile(dir.path() + "/have.flv", "mine");
        server.clearLog();
        Http http;
        http.setSkipExistentFiles(true);
        Outcome outcome(http);
        QCOMPARE(http.download(QUrl(url("/clip.flv")), dir.path(), "have.flv", false), 0);
        QCOMPARE(outcome.events, QStringList{"finished"});
        QCOMPARE(outcome.finishedPath, dir.path() + "/have.flv");
        QCOMPARE(readFile(dir.path() + "/have.flv"), QByteArray("mine"));
        QCOMPARE(server.requests().size(), 0);
    }

    // A restart finds its own partial file and must fetch again.
    void restartBypassesSkip()
    {
        QTemporaryDir dir;
        Http http;
        http.setSkipExistentFiles(true);
        Outcome outcome(http);
        server.clearLog();
        QCOMPARE(http.download(QUrl(url("/flaky.flv")), dir.path(), "f.flv", false), 0);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.events.contains("finished"), 10000);
        // The first request was cut off after 50 bytes and the second delivered the file. If the
        // skip applied to the restart, those 50 bytes would pass for a finished download and there
        // would be one request.
        QCOMPARE(server.requestsFor("/flaky.flv").size(), 2);
        QCOMPARE(readFile(dir.path() + "/f.flv"), content);
    }

    // The folder check has to run again on a restart. The start returned 0 long before, so the
    // code 20 that refusedStarts gets as a return value arrives through downloadError here.
    void restartWithoutFolderFails()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/gone";
        QDir().mkpath(folder);
        HttpFileOptions flaky;
        flaky.closeAfter = 50;
        server.addData("/always-flaky.flv", content, flaky);
        Http http;
        Outcome outcome(http);
        bool replaced = false;
        // Progress is reported repeatedly, so the flag makes the swap happen once, during the
        // first attempt.
        connect(&http, &Http::downloadEvent, this, [&] {
            if (replaced)
                return;
            replaced = true;
            // Deleting the folder wouldn't be enough, since a download creates missing folders. A
            // file of the same name makes that impossible.
            QDir(folder).removeRecursively();
            writeFile(folder, "a file where the folder was");
        });
        QCOMPARE(http.download(QUrl(url("/always-flaky.flv")), folder, "r.flv", false), 0);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 10000);
        // Proves that the swap took place, so that the error below comes from the lost folder.
        QVERIFY(replaced);
        QCOMPARE(outcome.errors, QList<int>{20});
    }

    void redirectBodyNotWritten()
    {
        QTemporaryDir dir;
        Http http;
        Outcome outcome(http);
        QCOMPARE(http.download(QUrl(url("/moved.flv")), dir.path(), "m.flv", false), 0);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 10000);
        QCOMPARE(outcome.events.last(), QString("finished"));
        QCOMPARE(readFile(dir.path() + "/m.flv"), content);

        // A resumed file gets only the range, not the redirect's body.
        writeFile(dir.path() + "/r.flv", content.left(120));
        Outcome resumed(http);
        // 120 bytes are on disk, so the remaining 80 must come from the redirect's target.
        QCOMPARE(http.resume(QUrl(url("/moved.flv")), dir.path() + "/r.flv", false), 0);
        QTRY_VERIFY_WITH_TIMEOUT(resumed.ended(), 10000);
        QCOMPARE(resumed.events.last(), QString("finished"));
        QCOMPARE(readFile(dir.path() + "/r.flv"), content);
    }

    // The first URL is plain http, so the start is accepted. The scheme has to be checked again at
    // the redirect, and the error then comes by signal. The file it points to exists and has
    // content, so a followed redirect would leave a copy in t.flv.
    void redirectToAnotherScheme()
    {
        QTemporaryDir dir;
        server.addRedirect("/to-file.flv", "file://" + dir.path() + "/secret");
        writeFile(dir.path() + "/secret", "SENTINEL");
        Http http;
        Outcome outcome(http);
        QCOMPARE(http.download(QUrl(url("/to-file.flv")), dir.path(), "t.flv", false), 0);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 10000);
        QCOMPARE(outcome.errors, QList<int>{22});
        QVERIFY(!QFile::exists(dir.path() + "/t.flv"));
    }

    void headerParameters()
    {
        QTemporaryDir dir;
        server.clearLog();
        Http http;
        // The list is split at the semicolon and each entry at its first equals sign, so "B=x=y"
        // gives B the value "x=y".
        http.addHeaderParameters("A=1;B=x=y;C", ";");
        Outcome outcome(http);
        QCOMPARE(http.download(QUrl(url("/clip.flv")), dir.path(), "h.flv", false), 0);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 10000);
        const auto record = server.requests().last();
        QCOMPARE(record.header("A"), QByteArray("1"));
        QCOMPARE(record.header("B"), QByteArray("x=y"));
    }

    void timeRemaining()
    {
        QTemporaryDir dir;
        Http http;
        http.setUsePercentageForTimeRemaining(false);
        Outcome outcome(http);
        int seen = 0;
        // The largest estimate is kept because the value shrinks as the download proceeds. After
        // the first chunk 190 bytes are left, which at 50 bytes a second is 3.8 seconds, well
        // inside the range of 1 to 10.
        connect(&http, &Http::downloadEvent, this, [&] { seen = qMax(seen, http.getTimeRemaining()); });
        QCOMPARE(http.download(QUrl(url("/slow.flv")), dir.path(), "s.flv", false), 0);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 20000);
        // 200 bytes at 50 bytes a second: a few seconds are left after the first tick.
        QVERIFY2(seen >= 1 && seen <= 10, qPrintable(QString::number(seen)));
        QVERIFY(http.getDownloadSpeed() > 0);
    }

    void runningMean()
    {
        // The window holds three values. Until it is full the mean covers what is there: (1+2)/2 =
        // 1.5. Adding 4 pushes out the 1, so the result is (2+3+4)/3 = 3. An empty window gives 0
        // instead of dividing by zero.
        ArrayAvg avg(3);
        QCOMPARE(avg.avg(), 0.0f);
        QCOMPARE(avg.add(1), 1.0f);
        QCOMPARE(avg.add(2), 1.5f);
        QCOMPARE(avg.add(3), 2.0f);
        QCOMPARE(avg.add(4), 3.0f);
        avg.reset();
        QCOMPARE(avg.avg(), 0.0f);
        // A size of 0 acts like a size of 1: after 5 and 7 the mean is 7, not 6.
        ArrayAvg single(0);
        single.add(5);
        QCOMPARE(single.add(7), 7.0f);
    }

    void copiesKeepSettingsNotRequests()
    {
        Http a;
        a.setUserAgent("UA");
        a.addHeaderParameter("X-One", "1");
        a.addCookie("k=v; Domain=127.0.0.1; Path=/");
        a.setTimeOut(7);
        Http b(a);
        QCOMPARE(b.getCookies("|"), a.getCookies("|"));
        // Clearing the copy's cookies must leave the source's in place, so the two objects can't
        // share one cookie store.
        b.clearCookies();
        QVERIFY(!a.getCookies("|").isEmpty());
        server.clearLog();
        // The page itself doesn't matter here. The request it causes shows in the log whether the
        // copied user agent and header are really sent.
        b.downloadWebpage(QUrl(url("/clip.flv")));
        const auto record = server.requests().last();
        QCOMPARE(record.header("User-Agent"), QByteArray("UA"));
        QCOMPARE(record.header("X-One"), QByteArray("1"));
        Http c;
        c = a;
        QCOMPARE(c.getCookies("|"), a.getCookies("|"));
        QCOMPARE(c.getLastError(), 0);
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so its generated meta-object code has to
// be included below, after the class.
VORLA_TEST_MAIN(TestHttpFileMode)
#include "test_http_file_mode.moc"
