// Page mode of the script HTTP client against a real server on 127.0.0.1.
#include "support/vorla_test.h"
#include "support/test_time_factor.h"

#include "support/http_test_server.h"
#include "scripting/http.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

using VorlaTest::HttpFileOptions;
using VorlaTest::HttpTestServer;

namespace {

// Adds user and system time of the whole process, all threads included. Microseconds are scaled to
// seconds, so 1 s and 500000 µs give 1.5. If getrusage fails, the zeroed struct makes the result
// 0.
double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Keeps the order of the record and any duplicates, so that requestHeaders can compare positions
// with indexOf.
QStringList headerNames(const VorlaTest::HttpRequestRecord& record)
{
    QStringList names;
    for (const auto& h : record.headers)
        names.append(QString::fromLatin1(h.first));
    return names;
}

// The listener closes when probe leaves scope, which frees the port again. A connection to it is
// then refused quickly instead of timing out.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

// The page calls block and return the body directly, but they run an event loop while they wait,
// so timers and other requests go on in the meantime. Several tests rely on that. The server and
// its log are shared, so tests that count requests clear the log first.
class TestHttpPage : public QObject
{
    Q_OBJECT

    HttpTestServer server;
    // Eight bytes but seven characters, as the two escaped bytes form one letter in UTF-8. That
    // difference lets bodies() tell the decodings apart.
    QByteArray utf8Body = QByteArray("caf\xc3\xa9 ok");

private slots:
    void initTestCase()
    {
        QVERIFY(server.start());
        server.addData("/page", "the page");
        server.addData("/utf8", utf8Body);
        for (int i = 1; i <= 6; ++i) {
            // /fiveN and /sixN: chains of 5 and 6 redirects before /page.
            server.addRedirect(QString("/five%1").arg(i), i == 5 ? "/page" : QString("/five%1").arg(i + 1));
            server.addRedirect(QString("/six%1").arg(i), i == 6 ? "/page" : QString("/six%1").arg(i + 1));
        }
        server.addRedirect("/post-redirect", "/page", 302);
        server.addRedirect("/head-redirect", "/page", 302);
        server.addError("/missing", 404, "no such page");
        // The response stops after its head, so a client waiting for the body hears nothing more
        // and has to give up by itself.
        HttpFileOptions silent;
        silent.silentAfterHead = true;
        server.addData("/silent", QByteArray(100, 'x'), silent);
        HttpFileOptions drip;
        // The gap of 500 ms is shorter than the 1 second time-out that
        // slowPageCompletesWithoutSpinning sets, while the whole page takes longer than that.
        drip.dripIntervalMs = 500;
        drip.dripChunk = 10;
        server.addData("/drip", QByteArray(70, 'd'), drip); // 7 chunks: about 3 s
        HttpFileOptions nul;
        nul.dripIntervalMs = 300;
        nul.dripChunk = 4;
        // The explicit length is needed because the data contains a zero byte. Chunks of 4 split
        // it into "ab", zero, "c" and then "dEFG", and the pause between them keeps them apart on
        // arrival.
        server.addData("/nul", QByteArray("ab\0cdEFG", 8), nul);
        // 40 MiB, more than page mode accepts.
        server.addFile("/huge", 40LL * 1024 * 1024);
    }

    void redirectsAndErrors_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("stopReason");
        QTest::addColumn<int>("requests");
        QTest::newRow("plain page") << "/page" << "the page" << 0 << 100 << 1;
        // Five redirects plus the final page make six requests.
        QTest::newRow("five redirects") << "/five1" << "the page" << 0 << 100 << 6;
        // The client asks for /six1 to /six6 and refuses the sixth redirect, so /page is not
        // requested and the count is again six.
        QTest::newRow("sixth redirect") << "/six1" << "" << 28 << 105 << 6;
        // The stop reason is the same as for a good page, so a caller has to look at the last
        // error to notice the failure. The text of the error page isn't returned.
        QTest::newRow("not found") << "/missing" << "" << 33 << 100 << 1;
    }
    void redirectsAndErrors()
    {
        QFETCH(QString, path);
        QFETCH(QString, body);
        QFETCH(int, error);
        QFETCH(int, stopReason);
        QFETCH(int, requests);
        server.clearLog();
        Http http;
        // A new object already reports 0 and 100, before a request has been made.
        QCOMPARE(http.getLastError(), 0);
        QCOMPARE(int(http.getLastStopReason()), 100);
        QCOMPARE(http.downloadWebpage(QUrl(server.url(path))), body);
        QCOMPARE(http.getLastError(), error);
        QCOMPARE(int(http.getLastStopReason()), stopReason);
        QCOMPARE(server.requests().size(), requests);
    }

    void refusedConnection()
    {
        Http http;
        // The call waits until the connection has failed, so the error can be read right after it
        // returns, with no signal to wait for.
        QCOMPARE(http.downloadWebpage(QUrl(QString("http://127.0.0.1:%1/").arg(closedPort()))), QString());
        QCOMPARE(http.getLastError(), 30);
    }

    void methodsAcrossRedirects()
    {
        server.clearLog();
        Http http;
        // After a 302 the POST continues as a GET, as is usual for web clients. A HEAD further
        // down stays a HEAD, since a GET would fetch a body nobody asked for.
        QCOMPARE(http.downloadWebpagePost(QUrl(server.url("/post-redirect")), "a=1"), QString("the page"));
        auto log = server.requests();
        QCOMPARE(log.size(), 2);
        QCOMPARE(log[0].method, QByteArray("POST"));
        QCOMPARE(log[1].method, QByteArray("GET"));
        QCOMPARE(log[1].path, QByteArray("/page"));

        server.clearLog();
        // The result holds the header lines of the last response, one per line as "Name: value",
        // without the status line. The length of 8 is that of "the page", so it comes from the
        // target and not from the redirect.
        const QString lines = http.head(QUrl(server.url("/head-redirect")));
        log = server.requests();
        QCOMPARE(log.size(), 2);
        QCOMPARE(log[0].method, QByteArray("HEAD"));
        QCOMPARE(log[1].method, QByteArray("HEAD"));
        QVERIFY(lines.startsWith("Content-Type: application/octet-stream\n"));
        QVERIFY(lines.contains("Content-Length: 8\n"));
        QVERIFY(!lines.contains("HTTP/1.1"));
    }

    void relativeRedirectsOverTls()
    {
        QTemporaryDir dir;
        VorlaTest::TestTlsFiles tls;
        QString why;
        QVERIFY2(tls.generate(dir.path(), &why), qPrintable(why));
        // Has to happen before the first request, so that the handshake can accept a certificate
        // made for this test.
        VorlaTest::trustCertificate(tls.certificate());
        HttpTestServer secure;
        QVERIFY(secure.startTls(tls.certFile, tls.keyFile));
        // A target with a leading slash replaces the whole path and gives /target. Without the
        // slash it is resolved against the folder of the current page and gives /sub/target. The
        // two routes return different text, so a mix-up would show.
        secure.addRedirect("/sub/rooted", "/target");
        secure.addRedirect("/sub/relative", "target");
        secure.addData("/target", "root target");
        secure.addData("/sub/target", "sub target");

        Http http;
        QCOMPARE(http.downloadWebpage(QUrl(secure.url("/sub/rooted"))), QString("root target"));
        QCOMPARE(http.downloadWebpage(QUrl(secure.url("/sub/relative"))), QString("sub target"));
        // Both hops went to the TLS server itself: https and its port kept.
        QCOMPARE(secure.requests().size(), 4);
        QCOMPARE(secure.requests().at(3).path, QByteArray("/sub/target"));
    }

    void silenceTimeOut()
    {
        Http http;
        // The time-out is in seconds: the wait below must last at least 900 ms, which leaves a
        // little slack for timer precision.
        http.setTimeOut(1);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(http.downloadWebpage(QUrl(server.url("/silent"))), QString());
        QCOMPARE(http.getLastError(), 34);
        // The error 34 is also what an oversized body gives. The stop reason tells them apart: 104
        // here, 102 there.
        QCOMPARE(int(http.getLastStopReason()), 104);
        QVERIFY2(clock.elapsed() >= 900 && clock.elapsed() < endsSoonWithin(4000), qPrintable(QString::number(clock.elapsed())));
    }

    // Each chunk restarts the silence timer, so a slow but steady page completes; meanwhile
    // the thread sleeps between events instead of spinning.
    void slowPageCompletesWithoutSpinning()
    {
        Http http;
        http.setTimeOut(1);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        // Ticks of a 10 ms timer show whether the event loop keeps running during the wait. In 3
        // seconds about 300 are possible, and the test asks for more than 75.
        ticker.start(10);
        QElapsedTimer clock;
        clock.start();
        // Taken right before the request, so that the difference covers the wait and not the
        // setup. A busy loop would use about as much processor time as wall time, while the limit
        // is a quarter: 0.75 s of 3 s.
        const double cpuBefore = processCpuSeconds();
        QCOMPARE(http.downloadWebpage(QUrl(server.url("/drip"))), QString(70, 'd'));
        const double cpu = processCpuSeconds() - cpuBefore;
        const double wall = clock.elapsed() / 1000.0;
        QCOMPARE(http.getLastError(), 0);
        // Proves that the page really took longer than the 1 second time-out, or its completion
        // would say nothing about the timer.
        QVERIFY2(wall >= 2.5, qPrintable(QString::number(wall)));
        QVERIFY2(cpu < wall / 4, qPrintable(QString("cpu %1 s of %2 s").arg(cpu).arg(wall)));
        QVERIFY2(ticks > int(wall * 100) / 4, qPrintable(QString::number(ticks)));
    }

    void bodies()
    {
        Http http;
        QCOMPARE(http.downloadWebpage(QUrl(server.url("/utf8")), true), QString::fromUtf8(utf8Body));
        // Read as Latin-1, each byte becomes a character, so the accented letter turns into two
        // and the text has 8 characters.
        QCOMPARE(http.downloadWebpage(QUrl(server.url("/utf8")), false), QString::fromLatin1(utf8Body));
        // Without the second argument the body is taken as UTF-8, which is why 7 characters are
        // expected and not 8.
        QCOMPARE(http.downloadWebpage(QUrl(server.url("/utf8"))).size(), 7);
        // A zero byte drops the rest of its chunk; later chunks are kept.
        QCOMPARE(http.downloadWebpage(QUrl(server.url("/nul"))), QString("abdEFG"));
    }

    // A body that is too large gives an empty result instead of a cut-off page, so a script can't
    // mistake a part for the whole.
    void oversizedBodyIsRefused()
    {
        Http http;
        QCOMPARE(http.downloadWebpage(QUrl(server.url("/huge"))), QString());
        QCOMPARE(http.getLastError(), 34);
        QCOMPARE(int(http.getLastStopReason()), 102);
    }

    void requestHeaders()
    {
        server.clearLog();
        Http http;
        http.setUserAgent("UA");
        http.addHeaderParameter("Referer", "x");
        QVERIFY(!http.downloadWebpage(QUrl(server.url("/page"))).isEmpty());
        auto record = server.requests().last();
        QCOMPARE(record.header("User-Agent"), QByteArray("UA"));
        QCOMPARE(record.header("Connection"), QByteArray("Keep-Alive"));
        QCOMPARE(record.header("Accept-Ranges"), QByteArray("bytes"));
        QCOMPARE(record.header("Referer"), QByteArray("x"));
        // The standard headers come first and those added by the script after them. The values
        // were checked above, so a missing name can't slip through as position -1.
        const QStringList names = headerNames(record);
        QVERIFY(names.indexOf("User-Agent") < names.indexOf("Connection"));
        QVERIFY(names.indexOf("Connection") < names.indexOf("Accept-Ranges"));
        QVERIFY(names.indexOf("Accept-Ranges") < names.indexOf("Referer"));

        // A User-Agent added as a header wins over the one given to setUserAgent().
        http.addHeaderParameter("User-Agent", "B");
        // The value ends at the pipe character, so "a" is sent.
        http.addHeaderParameter("X-Pipe", "a|b");
        // A line break in a value would end the header and begin a new one of the script's
        // choosing. The header is dropped as a whole, not trimmed, and the next one with its zero
        // character is treated the same way.
        http.addHeaderParameter("X-Bad", "v\r\nX-Injected: 1");
        http.addHeaderParameter("X-Nul", QString("v") + QChar(0) + "w");
        // The first character fits into Latin-1 and is sent as the byte E9. The second lies
        // outside it and becomes a question mark.
        http.addHeaderParameter("X-Wide", QString("caf") + QChar(0xE9) + QChar(0x20AC));
        QVERIFY(!http.downloadWebpage(QUrl(server.url("/page"))).isEmpty());
        record = server.requests().last();
        QCOMPARE(record.header("User-Agent"), QByteArray("B"));
        QCOMPARE(record.header("X-Pipe"), QByteArray("a"));
        QVERIFY(!record.hasHeader("X-Injected"));
        QVERIFY(!record.hasHeader("X-Bad"));
        QVERIFY(!record.hasHeader("X-Nul"));
        QCOMPARE(record.header("X-Wide"), QByteArray("caf\xe9?"));
    }

    void globalUserAgent()
    {
        server.clearLog();
        // The global value applies to an object that has no user agent of its own, and
        // setUserAgent() then overrides it for that object.
        Http::setGlobalUserAgent("Global/1");
        Http http;
        http.downloadWebpage(QUrl(server.url("/page")));
        QCOMPARE(server.requests().last().header("User-Agent"), QByteArray("Global/1"));
        http.setUserAgent("Own/2");
        http.downloadWebpage(QUrl(server.url("/page")));
        QCOMPARE(server.requests().last().header("User-Agent"), QByteArray("Own/2"));
        // The setting is static and would outlive this test, so it is emptied again to keep it out
        // of the requests of later tests.
        Http::setGlobalUserAgent(QString());
        QCOMPARE(Http::globalUserAgent(), QString());
    }

    // Credentials go only to the host, scheme and port they were given for.
    void credentialsStayOnTheirHost()
    {
        // Both servers run on the local host, so the port is what makes this one a different
        // place.
        HttpTestServer other;
        QVERIFY(other.start());
        other.addData("/there", "elsewhere");
        server.addRedirect("/to-other", other.url("/there"));
        server.addRedirect("/to-same", "/page");
        server.clearLog();
        Http http;
        http.addHeaderParameter("Authorization", "Basic c2VjcmV0");
        http.addHeaderParameter("Cookie", "k=v");
        http.addHeaderParameter("Referer", "r");
        QCOMPARE(http.downloadWebpage(QUrl(server.url("/to-other"))), QString("elsewhere"));
        QCOMPARE(server.requests().last().header("Authorization"), QByteArray("Basic c2VjcmV0"));
        // The header that isn't a credential still travels to the other server, so the filter must
        // be selective instead of dropping everything the script has added.
        const auto hop = other.requests().last();
        QVERIFY(!hop.hasHeader("Authorization"));
        QVERIFY(!hop.hasHeader("Cookie"));
        QCOMPARE(hop.header("Referer"), QByteArray("r"));

        // Sent on the same object after the redirect to the other server. The header appears again
        // on the second hop, so leaving it out earlier must not have removed it from the settings.
        QCOMPARE(http.downloadWebpage(QUrl(server.url("/to-same"))), QString("the page"));
        QCOMPARE(server.requests().last().header("Authorization"), QByteArray("Basic c2VjcmV0"));
    }

    void onlyWebSchemes()
    {
        QTemporaryDir dir;
        const QString secret = dir.path() + "/secret.txt";
        // The file exists and has content, so an empty result below means that the URL was
        // refused, not that there was nothing to read.
        QFile f(secret);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("SENTINEL");
        f.close();
        server.addRedirect("/to-file", "file://" + secret);
        // The last entry begins as an ordinary web address and leads to a file through a redirect.
        // It must fail with the same code as the direct ones, so the scheme has to be checked on
        // each hop as well as at the start.
        const QStringList urls = {"file://localhost" + secret, "file://" + secret, "qrc:/sview/vorlademo.js",
                                  "data:,x", "ftp://127.0.0.1/x", server.url("/to-file")};
        for (const QString& url : urls) {
            Http http;
            QCOMPARE(http.downloadWebpage(QUrl(url)), QString());
            QCOMPARE(http.getLastError(), 22);
            QCOMPARE(http.head(QUrl(url)), QString());
        }
    }

    void busyOrInvalid()
    {
        Http http;
        // An invalid URL yields an empty page but leaves the last error at 0, so the error code
        // alone doesn't reveal it.
        QCOMPARE(http.downloadWebpage(QUrl()), QString());
        QCOMPARE(http.getLastError(), 0);
        // A second page request on the same object while one waits is refused.
        QString inner = "unset";
        QObject scope; // the second request ends with the test, if it has not run by then
        // /drip takes about 3 seconds, so at 100 ms the outer request is still waiting. The
        // refused call must return empty without disturbing it, and the outer page arrives
        // complete.
        QTimer::singleShot(100, &scope, [&] { inner = http.downloadWebpage(QUrl(server.url("/page"))); });
        QCOMPARE(http.downloadWebpage(QUrl(server.url("/drip"))), QString(70, 'd'));
        QCOMPARE(inner, QString());
    }

    // A page request started inside another's wait completes first.
    void nestedRequests()
    {
        // Two separate objects, so the second request isn't refused as it is in busyOrInvalid.
        Http outer;
        Http inner;
        QString innerBody;
        QElapsedTimer clock;
        clock.start();
        // Stays at -1 if the inner request hasn't run, which the last check would catch.
        qint64 innerDone = -1;
        QObject scope;
        QTimer::singleShot(100, &scope, [&] {
            innerBody = inner.downloadWebpage(QUrl(server.url("/page")));
            innerDone = clock.elapsed();
        });
        QCOMPARE(outer.downloadWebpage(QUrl(server.url("/drip"))), QString(70, 'd'));
        QCOMPARE(innerBody, QString("the page"));
        QVERIFY(innerDone >= 0 && innerDone < clock.elapsed());
    }

    void settersClamp()
    {
        Http http;
        // A zero must mean neither an endless wait nor an instant failure. The request to /silent
        // at the end still stops by time-out, within the limit given there.
        http.setTimeOut(0);
        http.setMaxAutoJumps(0);
        server.clearLog();
        // One redirect allowed: /five4 -> /five5 -> /page is one hop too many.
        QCOMPARE(http.downloadWebpage(QUrl(server.url("/five4"))), QString());
        QCOMPARE(http.getLastError(), 28);
        // The requests are /five4 and /five5. The second redirect is refused, so /page isn't asked
        // for.
        QCOMPARE(server.requests().size(), 2);
        QElapsedTimer clock;
        clock.start();
        http.downloadWebpage(QUrl(server.url("/silent")));
        QCOMPARE(int(http.getLastStopReason()), 104);
        QVERIFY(clock.elapsed() < endsSoonWithin(4000));
    }
};

// The generated code included below must follow the class definition, since it refers to the class
// and its private slots.
VORLA_TEST_MAIN(TestHttpPage)
#include "test_http_page.moc"
