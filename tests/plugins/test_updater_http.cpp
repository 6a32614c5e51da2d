// The update checker's document fetcher and version rule against a real HTTP(S) server on
// 127.0.0.1.
#include "plugins/updater/ap_update_document.h"
#include "plugins/updater/ap_update_http.h"
#include "support/http_test_server.h"
#include "support/testutil.h"
#include "support/vorla_test.h"
#include "vendor_server.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

using VorlaTest::HttpFileOptions;
using VorlaTest::HttpTestServer;

namespace {

// What one fetch came to. "finished" is set by either signal and "failed" only by the error
// signal.
struct Fetch
{
    bool finished = false;
    bool failed = false;
    QString error;
    QByteArray body;
};

// Turns the asynchronous download into a plain call by running the event loop until a signal
// arrives. "out" is declared before "http", so the downloader that writes into out.body is
// destroyed first.
Fetch fetch(const QString& url, int timeoutMs = 20000)
{
    Fetch out;
    ApUpdateHttp http(nullptr, timeoutMs);
    QObject::connect(&http, &ApUpdateHttp::fileDownloadedToMemory, [&] { out.finished = true; });
    QObject::connect(&http, &ApUpdateHttp::errorMessageSignal, [&](const QString& e) {
        out.finished = true;
        out.failed = true;
        out.error = e;
    });
    http.startDownload(url, &out.body);
    // The 30 s here exceed the downloader's default limit of 20 s, so its own timeout is reported
    // first. If no signal comes at all, "finished" stays false and the error reads "no outcome".
    if (!VorlaTest::waitUntil([&] { return out.finished; }, 30000))
        out.error = QStringLiteral("no outcome");
    return out;
}

// Port 0 lets the system pick a free port. Once the probe is closed nothing listens there, so a
// connection is refused.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

class TestUpdaterHttp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void statuses_data();
    void statuses();
    void pathAlone_data();
    void pathAlone();
    void closedPortFails();
    void timeLimit();
    void credentialsOnlyFromTheAddress();
    void tlsWhateverTheSchemeCase();
    void publishedVersion_data();
    void publishedVersion();
    void deeplyNestedDocumentIsUnreadable();

private:
    HttpTestServer m_server;
};

// One server is shared by all tests, so a test that counts requests clears the log first.
void TestUpdaterHttp::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.addData(QStringLiteral("/doc.xml"), "<U><Product Version=\"136\"/></U>");
    m_server.addRedirect(QStringLiteral("/moved"), QStringLiteral("/doc.xml"), 302);
    m_server.addRedirect(QStringLiteral("/moved301"), QStringLiteral("/doc.xml"), 301);
    m_server.addRedirect(QStringLiteral("/moved303"), QStringLiteral("/doc.xml"), 303);
    m_server.addRedirect(QStringLiteral("/moved307"), QStringLiteral("/doc.xml"), 307);
    m_server.addError(QStringLiteral("/missing"), 404, "not here");
    m_server.addError(QStringLiteral("/broken"), 500, "broken");
    // One byte over the limit and, on the next line, exactly the limit: the first must fail and
    // the second must arrive whole.
    m_server.addFile(QStringLiteral("/huge"), ApUpdateHttp::kMaxDocumentSize + 1);
    m_server.addFile(QStringLiteral("/limit"), ApUpdateHttp::kMaxDocumentSize);
    HttpFileOptions auth;
    auth.basicAuth = "user:secret";
    m_server.addData(QStringLiteral("/private.xml"), "<U><Product Version=\"7\"/></U>", auth);
    m_server.addHang(QStringLiteral("/hang"));
}

// For a failing row the body column is not compared; statuses() then only asks for an error text.
void TestUpdaterHttp::statuses_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("200") << QStringLiteral("/doc.xml") << false << QByteArray("<U><Product Version=\"136\"/></U>");
    // A redirect is not followed: its own body is the document.
    QTest::newRow("302 not followed") << QStringLiteral("/moved") << false << QByteArray("Redirecting\n");
    QTest::newRow("301") << QStringLiteral("/moved301") << false << QByteArray("Redirecting\n");
    QTest::newRow("303") << QStringLiteral("/moved303") << false << QByteArray("Redirecting\n");
    QTest::newRow("307") << QStringLiteral("/moved307") << false << QByteArray("Redirecting\n");
    QTest::newRow("404") << QStringLiteral("/missing") << true << QByteArray();
    QTest::newRow("500") << QStringLiteral("/broken") << true << QByteArray();
    QTest::newRow("over 1 MiB") << QStringLiteral("/huge") << true << QByteArray();
    QTest::newRow("exactly 1 MiB") << QStringLiteral("/limit") << false
                                   << HttpTestServer::pattern(1, 0, ApUpdateHttp::kMaxDocumentSize);
}

void TestUpdaterHttp::statuses()
{
    QFETCH(QString, path);
    QFETCH(bool, failed);
    QFETCH(QByteArray, body);
    m_server.clearLog();
    const Fetch f = fetch(m_server.url(path));
    QCOMPARE(f.failed, failed);
    if (failed) {
        QVERIFY(!f.error.isEmpty());
    } else {
        QCOMPARE(f.body, body);
        QCOMPARE(m_server.requests().size(), 1); // a redirect is not followed
    }
}

// Only the path goes out: the query and fragment are dropped, an empty path becomes "/", and "%20"
// is neither decoded nor encoded again to "%2520".
void TestUpdaterHttp::pathAlone_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("logged");
    QTest::newRow("query and fragment") << QStringLiteral("/doc.xml?a=1#f") << QByteArray("/doc.xml");
    QTest::newRow("no path") << QString() << QByteArray("/");
    QTest::newRow("encoded path") << QStringLiteral("/a%20b/doc.xml") << QByteArray("/a%20b/doc.xml");
}

void TestUpdaterHttp::pathAlone()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, logged);
    m_server.clearLog();
    // The result is ignored, since a path the server does not know is logged just the same.
    fetch(m_server.baseUrl() + suffix);
    QCOMPARE(m_server.requests().size(), 1);
    QCOMPARE(m_server.requests().first().path, logged);
}

void TestUpdaterHttp::closedPortFails()
{
    const Fetch f = fetch(QStringLiteral("http://127.0.0.1:%1/doc.xml").arg(closedPort()));
    QVERIFY(f.failed);
    // A connection that fails reads "Download failed: ", while a refusal by the server, as in
    // credentialsOnlyFromTheAddress(), reads "Request failed: ".
    QVERIFY(f.error.startsWith(QStringLiteral("Download failed: ")));
}

void TestUpdaterHttp::timeLimit()
{
    VendorServer::Server vendor;
    QVERIFY(vendor.start());
    VendorServer::Override slow;
    // The reply comes after 3 s, the limit is 1 s, and the fetch must end in under 2 s. So the
    // limit itself has to end it, both for this late reply and for the address that hangs.
    slow.delayMs = 3000;
    slow.body = "<VorlaUpdate><Product Version=\"136\"/></VorlaUpdate>";
    const QString path = QStringLiteral("/vrl/z_vrl_z/vorla/update/mac/update.vrlxml");
    vendor.setOverride(path, slow);
    for (const QString& url : {vendor.url(path), m_server.url(QStringLiteral("/hang"))}) {
        QElapsedTimer timer;
        timer.start();
        const Fetch f = fetch(url, 1000);
        QVERIFY(f.failed);
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    }
}

void TestUpdaterHttp::credentialsOnlyFromTheAddress()
{
    m_server.clearLog();
    const Fetch without = fetch(m_server.url(QStringLiteral("/private.xml")));
    QVERIFY(without.failed);
    QVERIFY(without.error.startsWith(QStringLiteral("Request failed: ")));
    // Even after the server has asked for credentials, no request may carry any, because the
    // address held none.
    for (const auto& r : m_server.requests())
        QVERIFY(!r.hasHeader("Authorization"));

    QUrl withUser(m_server.url(QStringLiteral("/private.xml")));
    // The same user and password that initTestCase() set for this document. Placed in the address,
    // they are enough to get it.
    withUser.setUserName(QStringLiteral("user"));
    withUser.setPassword(QStringLiteral("secret"));
    const Fetch with = fetch(withUser.toString());
    QVERIFY2(!with.failed, qPrintable(with.error));
    QCOMPARE(ApUpdateDocument::publishedVersion(with.body), 7);
}

void TestUpdaterHttp::tlsWhateverTheSchemeCase()
{
    QTemporaryDir dir;
    VorlaTest::TestTlsFiles tls;
    QString why;
    QVERIFY2(tls.generate(dir.path(), &why), qPrintable(why));
    HttpTestServer server;
    QVERIFY(server.startTls(tls.certFile, tls.keyFile));
    server.addData(QStringLiteral("/doc.xml"), "<U><Product Version=\"5\"/></U>");
    // The scheme is in capitals on purpose. If it were compared with case, the address would be
    // taken for plain HTTP and the TLS server could not answer it.
    const QString address = QStringLiteral("HTTPS://127.0.0.1:%1/doc.xml").arg(server.port());
    // An untrusted certificate is never accepted.
    QVERIFY(fetch(address).failed);
    // The refusal has to be tested before this call, because the certificate counts as trusted
    // from here on.
    VorlaTest::trustCertificate(tls.certificate());
    const Fetch f = fetch(address);
    QVERIFY2(!f.failed, qPrintable(f.error));
    QCOMPARE(ApUpdateDocument::publishedVersion(f.body), 5);
    QCOMPARE(ApUpdateHttp::requestUrl(address).scheme(), QStringLiteral("https"));
    // Any scheme other than https is requested as http; ftp serves as the example.
    QCOMPARE(ApUpdateHttp::requestUrl(QStringLiteral("ftp://127.0.0.1/x")).scheme(), QStringLiteral("http"));
}

// Version 0 stands for "no usable number", whatever the reason: no Product, no attribute, a value
// that is not a whole number, or no XML at all.
void TestUpdaterHttp::publishedVersion_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("version");
    QTest::newRow("plain") << QByteArray("<VorlaUpdate><Product Version=\"135\"/></VorlaUpdate>") << 135;
    QTest::newRow("root name is free") << QByteArray("<x><Product Version=\"136\"/></x>") << 136;
    QTest::newRow("with points") << QByteArray("<x><Product Version=\"1.3.6\"/></x>") << 0;
    QTest::newRow("first Product only")
        << QByteArray("<x><Product Version=\"135\"/><Product Version=\"999\"/></x>") << 135;
    // Only direct children of the root are looked at, so this 9 is not found.
    QTest::newRow("Product not a child of the root") << QByteArray("<x><y><Product Version=\"9\"/></y></x>") << 0;
    QTest::newRow("no attribute") << QByteArray("<x><Product/></x>") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("not XML") << QByteArray("Version=200") << 0;
    // The mismatched end tag comes after the Product, and a value already read stays valid.
    QTest::newRow("broken after the value") << QByteArray("<x><Product Version=\"140\"/><y></x>") << 140;
    // The root, "w" and 62 nested "a" elements make 64 levels, the deepest allowed. After they
    // close, the Product is again a direct child of the root and must still be found.
    QTest::newRow("nested to the limit before it")
        << QByteArray("<x><w>") + QByteArray("<a>").repeated(62) + QByteArray("</a>").repeated(62)
               + "</w><Product Version=\"141\"/></x>"
        << 141;
}

// 50,000 nested elements are refused after the depth limit, without building the document.
void TestUpdaterHttp::deeplyNestedDocumentIsUnreadable()
{
    bool unreadable = false;
    // The elements are never closed, so the Product sits below 50,000 others. Reading stops at the
    // depth limit, long before reaching it.
    const QByteArray nested = "<x>" + QByteArray("<a>").repeated(50000) + "<Product Version=\"9\"/>";
    QCOMPARE(ApUpdateDocument::publishedVersion(nested, &unreadable), 0);
    QVERIFY(unreadable);
    // The flag is still true from the call before, so this also shows that a readable document
    // sets it back to false.
    QCOMPARE(ApUpdateDocument::publishedVersion("<x><Product Version=\"3\"/></x>", &unreadable), 3);
    QVERIFY(!unreadable);
}

// Leaves out the second argument: a caller that does not need to tell unreadable documents from
// those without a version just gets 0 for both.
void TestUpdaterHttp::publishedVersion()
{
    QFETCH(QByteArray, document);
    QFETCH(int, version);
    QCOMPARE(ApUpdateDocument::publishedVersion(document), version);
}

VORLA_TEST_MAIN(TestUpdaterHttp)
#include "test_updater_http.moc"
