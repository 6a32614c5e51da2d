// The HTTP/FTP page's URL probe against a real HTTP server on 127.0.0.1.
#include "dialog_driver.h"

#include "support/http_test_server.h"

#include "engine/net/ap_failure_reason.h"
#include "engine/net/ap_http_client.h"
#include "support/testutil.h"
#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "core/ap_vorla_docs.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace DialogTest;
using namespace ApGlobals::Ui;
using VorlaTest::HttpFileOptions;
using VorlaTest::HttpTestServer;
using VorlaTest::waitUntil;

class TestHttpFtpProbe : public QObject
{
    Q_OBJECT

    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    ApGlobals::Vrl::GlobalParams params;
    HttpTestServer server;
    QTemporaryDir folder;

    using Until = std::function<bool(ApNewTaskDialog&)>;

    static QString renameOf(ApNewTaskDialog& d) { return child<QLineEdit>(d, "httpftptask_rename_lineEdit")->text(); }

    // Opens the page on `url` (probed as it opens), or, with a typed name or referer, opens it
    // empty, types those, then the URL, and leaves the URL field with Tab. Waits for `until`
    // inside the run, then cancels; returns the rename field's text as the run ends.
    QString probeOnOpen(const QString& url, const Until& until, const QString& referer = QString(),
                        const QString& typedName = QString())
    {
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        const bool typed = !referer.isEmpty() || !typedName.isEmpty();
        QString rename;
        during([&] { d.showTaskDialog(HttpFtpTask, typed ? QString() : url); },
               [&] {
                   if (typed) {
                       type(d, "httpftptask_rename_lineEdit", typedName);
                       type(d, "httpftptask_referer_lineEdit", referer);
                       QApplication::setActiveWindow(&d);
                       QLineEdit* urlField = child<QLineEdit>(d, "httpftptask_url_lineEdit");
                       urlField->setFocus();
                       type(d, "httpftptask_url_lineEdit", url);
                       QTest::keyClick(urlField, Qt::Key_Tab);
                   }
                   waitUntil([&] { return until(d); }, 10000);
                   rename = renameOf(d);
                   click(d, "httpftptask_cancel_pushButton");
               });
        return rename;
    }

    // True once the path was asked for and a moment has passed for its answer.
    std::function<bool(ApNewTaskDialog&)> askedFor(const QString& path, int count = 1)
    {
        return [this, path, count](ApNewTaskDialog&) {
            if (server.requestsFor(path).size() < count)
                return false;
            waitUntil([] { return false; }, 300);
            return true;
        };
    }

private slots:
    void initTestCase()
    {
        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
        params.userAgent = QStringLiteral("Vorla/1.3.5");
        ApSettings settings;
        settings.setValue("Config/General/DownloadedTo", folder.path());
        QVERIFY(server.start());
    }

    void init() { server.clearLog(); }

    void requestFields()
    {
        server.addData("/fields/file.bin", "data");
        const QString url = "http://user:pass@127.0.0.1:" + QString::number(server.port()) + "/fields/file.bin?q=1#part";
        const QString rename = probeOnOpen(url, [](ApNewTaskDialog& d) { return !renameOf(d).isEmpty(); });
        const auto requests = server.requestsFor("/fields/file.bin?q=1");
        QVERIFY(!requests.isEmpty());
        const VorlaTest::HttpRequestRecord& r = requests.first();
        QCOMPARE(r.method, QByteArray("GET"));
        // The port is part of the host the server is asked for.
        QCOMPARE(r.header("Host"), "127.0.0.1:" + QByteArray::number(server.port()));
        QCOMPARE(r.header("Accept"), QByteArray("*/*"));
        QCOMPARE(r.header("User-Agent"), QByteArray("Vorla/1.3.5"));
        QCOMPARE(r.header("Cache-Control"), QByteArray("no-cache"));
        // The URL itself, without its login or its fragment.
        QCOMPARE(r.header("Referer"), server.url("/fields/file.bin?q=1").toUtf8());
        QVERIFY(!r.header("Referer").contains("pass"));
        QCOMPARE(rename, QStringLiteral("file.bin"));
    }

    void typedRefererWithoutLogin()
    {
        server.addData("/ref.bin", "data");
        probeOnOpen(server.url("/ref.bin"), askedFor("/ref.bin"), "http://me:secret@127.0.0.1:1/page");
        const auto requests = server.requestsFor("/ref.bin");
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.last().header("Referer"), QByteArray("http://127.0.0.1:1/page"));
    }

    void nameFromTheAnswer_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("disposition"); // empty: none
        QTest::addColumn<QString>("expected");
        QTest::newRow("last segment") << "/names/file.bin" << QByteArray() << "file.bin";
        QTest::newRow("plain file name") << "/names/a" << QByteArray("attachment; filename=report.pdf") << "report.pdf";
        QTest::newRow("quoted, with a further parameter")
            << "/names/b" << QByteArray("attachment; filename=\"report.pdf\"; size=3") << "report.pdf";
        QTest::newRow("unquoted, with a further parameter")
            << "/names/c" << QByteArray("attachment; filename=r.pdf; size=3") << "r.pdf";
        QTest::newRow("climbing name") << "/names/d" << QByteArray("attachment; filename=\"../../etc/passwd\"")
                                       << "_.._etc_passwd";
        QTest::newRow("hidden name") << "/names/g" << QByteArray("attachment; filename=\".bash_login\"")
                                     << "bash_login";
        QTest::newRow("forbidden characters") << "/names/e" << QByteArray("inline; filename=a:b?.txt") << "a_b_.txt";
        QTest::newRow("dot dot falls back to the time")
            << "/names/f" << QByteArray("attachment; filename=\"..\"") << "<time>";
        // A name's bytes are UTF-8 where they are valid UTF-8, else Latin-1 (whose one hidden
        // character is the soft hyphen).
        QTest::newRow("soft hyphen") << "/names/h" << QByteArray("attachment; filename=\"re\xADport.pdf\"")
                                     << "report.pdf";
        QTest::newRow("Latin-1 name") << "/names/j" << QByteArray("attachment; filename=\"r\xE9sum\xE9.pdf\"")
                                      << QString::fromUtf8("résumé.pdf");
        QTest::newRow("UTF-8 name") << "/names/k" << QByteArray("attachment; filename=\"r\xC3\xA9sum\xC3\xA9.pdf\"")
                                    << QString::fromUtf8("résumé.pdf");
        QTest::newRow("right-to-left override in a UTF-8 name")
            << "/names/l" << QByteArray("attachment; filename=\"report\xE2\x80\xAE" "fdp.exe\"") << "reportfdp.exe";
        QTest::newRow("zero-width and tag characters in a UTF-8 name")
            << "/names/m" << QByteArray("attachment; filename=\"a\xE2\x80\x8B" "b\xF3\xA0\x81\x81" "c.bin\"")
            << "abc.bin";
        QTest::newRow("long file name")
            << "/names/i" << "attachment; filename=\"" + QByteArray(300, 'n') + ".pdf\"" << QString(236, 'n') + ".pdf";
        QTest::newRow("right-to-left override in the last segment")
            << "/names/report%E2%80%AEfdp.exe" << QByteArray() << "reportfdp.exe";
        QTest::newRow("zero-width characters and tags in the last segment")
            << "/names/a%E2%80%8Bb%E2%80%8D%F3%A0%81%81c.bin" << QByteArray() << "abc.bin";
        QTest::newRow("long last segment")
            << "/names/" + QString(250, 'n') + "%C3%BC.tar" << QByteArray() << QString(236, 'n') + ".tar";
    }

    void nameFromTheAnswer()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, disposition);
        QFETCH(QString, expected);
        HttpFileOptions options;
        if (!disposition.isEmpty())
            options.extraHeaders.append({"Content-Disposition", disposition});
        server.addData(path, "abc", options);
        const QString rename = probeOnOpen(
            server.url(path), [](ApNewTaskDialog& d) { return renameOf(d) != "typed-by-user.bin"; }, QString(),
            QStringLiteral("typed-by-user.bin"));
        if (expected == "<time>")
            QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d$").match(rename).hasMatch(),
                     qPrintable(rename));
        else
            QCOMPARE(rename, expected);
    }

    void relativeRedirectThenFile()
    {
        server.addRedirect("/moved", "/file.bin", 302);
        server.addData("/file.bin", "payload");
        const QString rename = probeOnOpen(server.url("/moved"), [](ApNewTaskDialog& d) { return !renameOf(d).isEmpty(); });
        QCOMPARE(rename, QStringLiteral("file.bin"));
        QCOMPARE(server.requestsFor("/moved").size(), 1);
    }

    // A server that keeps redirecting gets the first request and 10 redirects, then nothing.
    void redirectLoopEndsSilently()
    {
        server.addRedirect("/loop", "/loop", 302);
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        MessageBoxAnswerer answerer;
        bool usable = false;
        during([&] { d.showTaskDialog(HttpFtpTask, server.url("/loop")); },
               [&] {
                   waitUntil([&] { return server.requestsFor("/loop").size() >= 11; }, 10000);
                   waitUntil([] { return false; }, 600);
                   usable = d.isVisible() && child<QPushButton>(d, "httpftptask_startdownload_pushButton")->isEnabled();
                   click(d, "httpftptask_cancel_pushButton");
               });
        QCOMPARE(server.requestsFor("/loop").size(), 11);
        QVERIFY(usable);
        QCOMPARE(answerer.texts, QStringList());
        QCOMPARE(d.taskResult, 1);
    }

    // A certificate that is not trusted ends the probe without a word; once trusted, it answers.
    void untrustedCertificateEndsTheProbe()
    {
        QTemporaryDir dir;
        VorlaTest::TestTlsFiles tls;
        QString why;
        QVERIFY2(tls.generate(dir.path(), &why), qPrintable(why));
        HttpTestServer secure;
        QVERIFY(secure.startTls(tls.certFile, tls.keyFile));
        secure.addData("/s.bin", "secret");
        MessageBoxAnswerer answerer;
        const QString refused = probeOnOpen(
            secure.url("/s.bin"),
            [&](ApNewTaskDialog&) {
                if (secure.maxOpenConnections() < 1)
                    return false;
                waitUntil([] { return false; }, 500);
                return true;
            },
            QString(), QStringLiteral("typed.bin"));
        QCOMPARE(refused, QStringLiteral("typed.bin"));
        QVERIFY(secure.requestsFor("/s.bin").isEmpty());
        QCOMPARE(answerer.texts, QStringList());

        VorlaTest::trustCertificate(tls.certificate());
        ApHttpClient::addTrustedAuthorities(tls.certificate().toPem());
        const QString answered = probeOnOpen(
            secure.url("/s.bin"), [](ApNewTaskDialog& d) { return renameOf(d) != "typed.bin"; }, QString(),
            QStringLiteral("typed.bin"));
        QCOMPARE(answered, QStringLiteral("s.bin"));
    }

    void ftpIsNotProbed()
    {
        const QString url = "ftp://127.0.0.1:" + QString::number(server.port()) + "/x.bin";
        probeOnOpen(url, [](ApNewTaskDialog&) {
            waitUntil([] { return false; }, 500);
            return true;
        });
        QCOMPARE(server.requests().size(), 0);
    }

    // A reply cut inside its header is no answer: the probe ends as the server closed the
    // connection and proposes no name, neither the one of a Content-Disposition that came
    // whole nor the address's own, wherever the cut falls.
    void replyCutInsideItsHeaderProposesNothing()
    {
        const QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Disposition: attachment; filename=offered.bin\r\n"
                                 "Content-Length: 5\r\n\r\nabcde";
        for (int cut = 0; cut < HttpTestServer::headerLength(reply); ++cut) {
            const QString path = "/cut/name" + QString::number(cut) + ".bin";
            server.addRaw(path, reply.left(cut));
            QString reason;
            const QString rename = probeOnOpen(
                server.url(path),
                [&](ApNewTaskDialog& d) {
                    const ApHttpClient* probe = d.findChild<ApHttpClient*>();
                    if (server.requestsFor(path).isEmpty() || !probe || !probe->isIdle())
                        return false;
                    reason = probe->failureReason();
                    return true;
                },
                QString(), QStringLiteral("typed.bin"));
            const QString at = QStringLiteral("cut after %1 bytes: %2, %3").arg(cut).arg(rename, reason);
            QVERIFY2(rename == QLatin1String("typed.bin"), qPrintable(at));
            QVERIFY2(reason == ApFailureReason::serverClosed(), qPrintable(at));
        }
    }

    void notFoundChangesNothing()
    {
        server.addError("/missing.bin", 404, "no");
        const QString rename =
            probeOnOpen(server.url("/missing.bin"), askedFor("/missing.bin"), QString(), QStringLiteral("kept.bin"));
        QCOMPARE(rename, QStringLiteral("kept.bin"));
    }

    // The probe asks for the address as written, through the program's HTTP/FTP proxy and no
    // other: an escaped "/" stays escaped, and the environment's proxy variables change
    // nothing.
    void addressAsWrittenThroughTheProgramsProxy_data()
    {
        QTest::addColumn<bool>("proxied");
        QTest::addColumn<QByteArray>("variable");
        QTest::newRow("no proxy set, http_proxy in the environment") << false << QByteArray("http_proxy");
        QTest::newRow("proxy set, NO_PROXY=* in the environment") << true << QByteArray("NO_PROXY");
    }
    void addressAsWrittenThroughTheProgramsProxy()
    {
        QFETCH(bool, proxied);
        QFETCH(QByteArray, variable);
        server.addData("/esc/a%2Fb.bin", "the file");
        server.addData("/esc/a/b.bin", "another file");
        // A proxy that answers every request itself, and says which it was asked for.
        HttpTestServer proxy;
        QVERIFY(proxy.start());
        const QString target = server.url("/esc/a%2Fb.bin");
        proxy.addData(target, "the file, through the proxy");
        const QByteArray proxyUrl = proxy.baseUrl().toUtf8();
        qputenv(variable.constData(), variable == "NO_PROXY" ? QByteArray("*") : proxyUrl);
        if (proxied)
            storeTransfersProxy(2, proxy.port());
        const QString rename = probeOnOpen(target, [](ApNewTaskDialog& d) { return !renameOf(d).isEmpty(); });
        qunsetenv(variable.constData());
        ApSettings().remove(QStringLiteral("Config/Proxy"));
        QVERIFY(server.requestsFor("/esc/a/b.bin").isEmpty());
        QCOMPARE(server.requestsFor("/esc/a%2Fb.bin").size(), proxied ? 0 : 1);
        QCOMPARE(proxy.requestsFor(target).size(), proxied ? 1 : 0);
        QVERIFY(!rename.isEmpty());
    }

    // The login goes to the URL's own host only: a redirect to another host name gets none.
    void loginOnlyForItsHost()
    {
        const QString port = QString::number(server.port());
        server.addAuthenticatedRedirect("/auth", "http://localhost:" + port + "/auth2", "u:p");
        server.addAuthenticatedRedirect("/auth2", "/auth3", "u:p");
        const QString rename = probeOnOpen("http://u:p@127.0.0.1:" + port + "/auth", askedFor("/auth2"));
        bool sentToOwnHost = false;
        for (const auto& r : server.requestsFor("/auth"))
            sentToOwnHost = sentToOwnHost || r.header("Authorization") == "Basic " + QByteArray("u:p").toBase64();
        QVERIFY(sentToOwnHost);
        const auto other = server.requestsFor("/auth2");
        QVERIFY(!other.isEmpty());
        for (const auto& r : other)
            QVERIFY(!r.hasHeader("Authorization"));
        QVERIFY(server.requestsFor("/auth3").isEmpty());
        QVERIFY(rename.isEmpty());
    }
};

VORLA_TEST_MAIN(TestHttpFtpProbe)
#include "test_http_ftp_probe.moc"
