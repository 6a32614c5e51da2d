// The Http class as site scripts see it, through a real script engine and a real server.
#include "support/vorla_test.h"
#include "support/test_time_factor.h"

#include "support/http_test_server.h"
#include "scripting/http_script_class.h"

#include <QElapsedTimer>
#include <QScriptEngine>
#include <QTimer>

#include <memory>

using VorlaTest::HttpFileOptions;
using VorlaTest::HttpTestServer;

// Scripts run in a QScriptEngine against a local server, and the tests look both at the value a
// script gives back and at the requests the server logged. The server and its pages are set up
// once and shared, while init gives each test a new engine, a new Http class and an empty log, so
// counts and indexes into the log start at zero. Within one test the scripts share their global
// variables: an object made in one run call, such as h, is still there in the next.
class TestHttpScriptClass : public QObject
{
    Q_OBJECT

    HttpTestServer server;
    std::unique_ptr<QScriptEngine> engine;
    // Made in init with the engine's pointer and deleted by hand in cleanup; init puts a new one
    // in its place for the next test.
    HttpScriptClass* httpClass = nullptr;

    // Evaluates the code in the current test's engine. An uncaught exception only leaves a warning
    // in the test output: the value returned is then the error itself, so it is the caller's
    // comparison that fails.
    QScriptValue run(const QString& code)
    {
        const QScriptValue value = engine->evaluate(code);
        if (engine->hasUncaughtException())
            qWarning() << "script threw" << value.toString();
        return value;
    }
    QString url(const QString& path) const { return server.url(path); }

private slots:
    void initTestCase()
    {
        QVERIFY(server.start());
        server.addData("/page", "the page");
        // Registered under the encoded path, because a request for '/a b' asks for /a%20b once its
        // space has been encoded.
        server.addData("/a%20b", "spaced");
        HttpFileOptions cookie;
        cookie.extraHeaders = {{"Set-Cookie", "sid=abc; Path=/"}};
        server.addData("/login", "welcome", cookie);
        // Serves the tests that need a download which does not finish by itself.
        HttpFileOptions silent;
        silent.silentAfterHead = true;
        server.addData("/silent", QByteArray(10, 'x'), silent);
    }
    void init()
    {
        engine = std::make_unique<QScriptEngine>();
        httpClass = new HttpScriptClass(engine.get());
        engine->globalObject().setProperty("base", server.baseUrl());
        // Drops the requests of the previous test, as the server outlives each engine.
        server.clearLog();
    }
    void cleanup()
    {
        // Goes before the engine, whose pointer it was given.
        delete httpClass;
        engine.reset();
    }

    void pages()
    {
        QCOMPARE(run("var h = new Http(); h.downloadWebpage(base + '/page')").toString(), QString("the page"));
        QCOMPARE(run("typeof h.downloadWebpage(base + '/page')").toString(), QString("string"));
        // Error and stop reason are asked of h after its second download, the one in the typeof
        // line.
        QCOMPARE(run("h.getLastError()").toInt32(), 0);
        QCOMPARE(run("h.getLastStopReason()").toInt32(), 100);
        QCOMPARE(run("Http().downloadWebpage(base + '/page', false)").toString(), QString("the page"));
        QCOMPARE(run("new Http().downloadWebpagePost(base + '/page', 'q=1')").toString(), QString("the page"));
        QCOMPARE(server.requests().last().method, QByteArray("POST"));
        QCOMPARE(run("new Http().downloadWebpagePostEx(base + '/page', 'q=1', true, true)").toString(), QString("the page"));
        const QString headers = run("new Http().downloadWebpageHeaders(base + '/page', '#')").toString();
        // With '#' as the second argument the header lines are joined by it and hold no newline.
        // Without that argument a newline ends each line, and Content-Length is 8, the length of
        // "the page".
        QVERIFY2(headers.startsWith("Content-Type: application/octet-stream#"), qPrintable(headers));
        QVERIFY(!headers.contains('\n'));
        QVERIFY(run("new Http().downloadWebpageHeaders(base + '/page')").toString().contains("Content-Length: 8\n"));
    }

    void strictAndTolerantUrls()
    {
        // With false the raw space is refused before anything is sent, which the empty log proves.
        // With true it becomes %20 and reaches the "spaced" page, and plain downloadWebpage is as
        // tolerant.
        QCOMPARE(run("var h = new Http(); h.downloadWebpageEx(base + '/a b', false)").toString(), QString());
        QCOMPARE(server.requests().size(), 0);
        QCOMPARE(run("h.downloadWebpageEx(base + '/a b', true)").toString(), QString("spaced"));
        QCOMPARE(run("h.downloadWebpage(base + '/a b')").toString(), QString("spaced"));
    }

    void objectsHaveTheirOwnJars()
    {
        run("var a = new Http(); var b = new Http();"
            "a.addCookie('x=1; Domain=127.0.0.1; Path=/');");
        // The cookie comes back with its attribute names in lower case, whatever case the script
        // wrote them in.
        QCOMPARE(run("a.getCookies()").toString(), QString("x=1; domain=127.0.0.1; path=/"));
        QCOMPARE(run("b.getCookies()").toString(), QString());
        run("a.addCookies('y=2|z=3'); a.addCookies('p=4||q=5', '|')");
        // One cookie from addCookie, two from 'y=2|z=3' and two from 'p=4||q=5' make 5; the empty
        // piece between the double bars adds none.
        QCOMPARE(run("a.getCookies().split('|').length").toInt32(), 5);

        // The server's cookie goes back with the same object's next request only.
        run("a.clearCookies(); a.downloadWebpage(base + '/login'); a.downloadWebpage(base + '/page');"
            "b.downloadWebpage(base + '/page');");
        const auto log = server.requests();
        QCOMPARE(log.size(), 3);
        // The log holds a's login, a's page and b's page in that order, so index 1 must carry the
        // cookie and index 2 must not.
        QCOMPARE(log[1].header("Cookie"), QByteArray("sid=abc"));
        QVERIFY(!log[2].hasHeader("Cookie"));
        QVERIFY(run("a.getCookies()").toString().startsWith("sid=abc"));
    }

    void disabledCookiesEmptyTheJar()
    {
        run("var h = new Http(); h.addCookie('x=1; Domain=127.0.0.1; Path=/'); h.downloadWebpage(base + '/page');");
        QCOMPARE(server.requests().last().header("Cookie"), QByteArray("x=1"));
        // Switching cookies off keeps the stored x=1 out of the request, and after the download
        // the jar is empty as well.
        run("h.setCookiesEnabled(false); h.downloadWebpage(base + '/page');");
        QVERIFY(!server.requests().last().hasHeader("Cookie"));
        QCOMPARE(run("h.getCookies()").toString(), QString());
        // Only the last response's cookies remain.
        run("h.downloadWebpage(base + '/login');");
        QVERIFY(run("h.getCookies()").toString().startsWith("sid=abc"));
    }

    void scriptsReachOnlyThePageMethods()
    {
        for (const char* name : {"download", "resume", "syncRequest", "setAutoJumps", "deleteLater", "objectName",
                                 "destroyed", "head", "cancel", "setSkipExistentFiles"}) {
            QCOMPARE(run(QString("typeof new Http().%1").arg(name)).toString(), QString("undefined"));
        }
        // The page methods exist but are not enumerable, so a for-in loop over the object finds
        // nothing.
        QCOMPARE(run("var n = 0; for (var k in new Http()) ++n; n").toInt32(), 0);
        QCOMPARE(run("typeof new Http().downloadWebpage").toString(), QString("function"));
        // Either outcome passes: delete is refused, or Http is really gone afterwards. It stands
        // last because a successful delete would take the class away from later checks.
        QVERIFY(!run("delete Http").toBool() || run("typeof Http").toString() == "undefined");
    }

    void foreignThisObjects()
    {
        // Each script calls a method with a this that is no Http object: a plain object, the
        // prototype itself, Math or a String. The answer has to be undefined without an exception,
        // since an error's text would not match.
        const QString calls[] = {
            "var o = { f: new Http().downloadWebpage }; typeof o.f(base + '/page')",
            "var p = Object.getPrototypeOf(new Http()); typeof p.downloadWebpage(base + '/page')",
            "var g = new Http().getLastError; typeof g.call({})",
            "typeof new Http().downloadWebpagePost.call(Math, base + '/page', 'x')",
            "typeof new Http().getCookies.call(new String('x'))",
        };
        for (const QString& call : calls)
            QCOMPARE(run(call).toString(), QString("undefined"));
        QCOMPARE(server.requests().size(), 0);
    }

    void abortingPendingRequests()
    {
        QVERIFY(!httpClass->isWaiting());
        // Declared before scope, so it outlives the timer's lambda, which writes to it by
        // reference.
        bool sawWaiting = false;
        QObject scope; // the abort ends with the test, if it has not come by then
        // Fires while run is still inside the download, which works because the download handles
        // events as it waits.
        QTimer::singleShot(300, &scope, [&] {
            sawWaiting = httpClass->isWaiting();
            httpClass->abortPendingRequests(EnumHTTP::stopTimeOut);
        });
        QElapsedTimer clock;
        clock.start();
        // The script turns its own time-out off, so that the abort from outside is what ends the
        // silent download.
        QCOMPARE(run("var h = new Http(); h.setTimeOutOption(false); h.downloadWebpage(base + '/silent')").toString(),
                 QString());
        QVERIFY(clock.elapsed() < endsSoonWithin(1000));
        QVERIFY(sawWaiting);
        QVERIFY(!httpClass->isWaiting());
        QCOMPARE(run("h.getLastError()").toInt32(), 34);
        QCOMPARE(run("h.getLastStopReason()").toInt32(), 104);
    }

    void silenceLimitOverridesTheScript()
    {
        httpClass->setSilenceLimit(1000);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(run("var h = new Http(); h.setTimeOutOption(false); h.setTimeOut(100);"
                     "h.downloadWebpage(base + '/silent')")
                     .toString(),
                 QString());
        // The lower bound of 900 shows that the script's setTimeOut(100) did not cut the wait
        // short, with 100 ms of slack below the limit of 1000. The upper bound shows that the
        // limit holds although the script switched its time-out off.
        QVERIFY2(clock.elapsed() >= 900 && clock.elapsed() < endsSoonWithin(3000), qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(run("h.getLastError()").toInt32(), 34);
        QCOMPARE(run("h.getLastStopReason()").toInt32(), 104);
    }

    void schemesRefusedFromScripts()
    {
        // A refused scheme gives an empty text and error 22, for a resource of the program as well
        // as for a local file.
        QCOMPARE(run("var h = new Http(); h.downloadWebpage('qrc:/sview/vorlademo.js')").toString(), QString());
        QCOMPARE(run("h.getLastError()").toInt32(), 22);
        QCOMPARE(run("h.downloadWebpage('file:///etc/hostname')").toString(), QString());
        QCOMPARE(run("h.getLastError()").toInt32(), 22);
    }
};

VORLA_TEST_MAIN(TestHttpScriptClass)
#include "test_http_script_class.moc"
