// The geo-location viewer in-process and offscreen, against the vendor stand-in on 127.0.0.1
// (VORLA_SERVER_URL points at it) and a page server of another local origin.
#include "core/ap_local_server_name.h"
#include "core/ap_settings.h"
#include "plugins/peerloc/ap_web_frame_talker.h"
#include "plugins/peerloc/peerloc_dialog.h"
#include "plugins/peerloc/peerloc_request.h"
#include "support/http_test_server.h"
#include "support/text_fit.h"
#include "support/testutil.h"
#include "vendor_server.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLocalSocket>
#include <QProcess>
#include <QTimer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTcpServer>
#include <QUrlQuery>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <cstdio>
#include <memory>

using VorlaTest::HttpFileOptions;
using VorlaTest::HttpTestServer;

namespace {

const QString kGeoPath = QStringLiteral("/vrl/pub/geo/vrllocation.php");
// Another origin's page; it shows in its title whether the bridge was offered to it.
const QByteArray kProbePage =
    "<html><head><script>document.title = typeof webFrameTalker;</script></head>"
    "<body><a id='x' href='http://127.0.0.1:9/elsewhere'>link</a></body></html>";

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void storeLanguage(const QString& name)
{
    ApSettings settings;
    if (name.isEmpty())
        settings.remove(QStringLiteral("Language"));
    else
        settings.setValue(QStringLiteral("Language"), name);
}

} // namespace

class TestPeerloc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void arguments_data();
    void arguments();
    void requests_data();
    void requests();
    void encodedDomainArrivesWhole();
    void offlinePage_data();
    void offlinePage();
    void loadingPageInEachLanguage_data();
    void loadingPageInEachLanguage();
    void trustedPages_data();
    void trustedPages();
    void bridgeOnlyForOurPages();
    void openInBrowserOnlyWebLinks();
    void channelLoadsAndRaises();
    void hugeReplyIsCut();
    void channelClosesEveryMessage();
    void closingEndsTheProcess();

private:
    QWebView* view(Dialog* d) { return d->findChild<QWebView*>(QStringLiteral("webView")); }
    // The logged paths (query included) of the geo-location page.
    QStringList geoRequests() const
    {
        QStringList paths;
        for (const VendorServer::RequestRecord& r : m_vendor.requests())
            if (r.target.startsWith(kGeoPath.toLatin1()))
                paths << QString::fromLatin1(r.target);
        return paths;
    }
    bool waitForRequests(int count)
    {
        return VorlaTest::waitUntil([&] { return geoRequests().size() >= count; }, 20000);
    }
    static QString bridgeType(QWebView* web)
    {
        return web->page()->mainFrame()->evaluateJavaScript(QStringLiteral("typeof webFrameTalker")).toString();
    }
    VendorServer::Server m_vendor;
    HttpTestServer m_otherOrigin;
};

void TestPeerloc::initTestCase()
{
    HttpFileOptions html;
    html.contentType = "text/html; charset=utf-8";
    QVERIFY(m_vendor.start());
    QVERIFY(m_otherOrigin.start());
    m_otherOrigin.addData(QStringLiteral("/page.html"), kProbePage, html);
}

void TestPeerloc::init()
{
    qputenv("VORLA_SERVER_URL", m_vendor.baseUrl().toUtf8());
    storeLanguage(QString());
    m_vendor.clearLog();
}

void TestPeerloc::arguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("request");
    QTest::newRow("switch and request") << QStringList{QStringLiteral("/geo-ip"), QStringLiteral("1.2.3.4&no")}
                                        << QStringLiteral("1.2.3.4&no");
    QTest::newRow("more ignored") << QStringList{QStringLiteral("/geo-ip"), QStringLiteral("a&b"), QStringLiteral("c")}
                                  << QStringLiteral("a&b");
    QTest::newRow("capitals") << QStringList{QStringLiteral("/GEO-IP"), QStringLiteral("a&b")} << QString();
    QTest::newRow("no request") << QStringList{QStringLiteral("/geo-ip")} << QString();
    QTest::newRow("nothing") << QStringList() << QString();
}

void TestPeerloc::arguments()
{
    QFETCH(QStringList, args);
    QFETCH(QString, request);
    const QString got = ApPeerlocRequest::fromArguments(args);
    QCOMPARE(got, request);
    QCOMPARE(got.isNull(), request.isNull());
}

void TestPeerloc::requests_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("logged");
    QTest::newRow("peer") << QStringLiteral("192.0.2.7&no") << kGeoPath + QStringLiteral("?ip=192.0.2.7&domain=no");
    QTest::newRow("empty parts dropped, extra ignored")
        << QStringLiteral("&192.0.2.7&&mirror&x") << kGeoPath + QStringLiteral("?ip=192.0.2.7&domain=mirror");
    QTest::newRow("one part") << QStringLiteral("192.0.2.7") << QString();
}

void TestPeerloc::requests()
{
    QFETCH(QString, request);
    QFETCH(QString, logged);
    Dialog dialog;
    dialog.sendRequest(request);
    dialog.show();
    if (logged.isEmpty()) {
        QTest::qWait(300);
        QVERIFY(geoRequests().isEmpty());
        QCOMPARE(view(&dialog)->url(), QUrl(QStringLiteral("about:blank")));
        return;
    }
    QVERIFY(waitForRequests(1));
    QCOMPARE(geoRequests().first(), logged);
    QTRY_COMPARE_WITH_TIMEOUT(view(&dialog)->title(), QStringLiteral("Location"), 20000);
    auto* stack = dialog.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    QTRY_COMPARE(stack->currentIndex(), 0);
    QCOMPARE(bridgeType(view(&dialog)), QStringLiteral("object"));
}

void TestPeerloc::encodedDomainArrivesWhole()
{
    const QString domain = QStringLiteral("a b#c+d%26e");
    Dialog dialog;
    dialog.sendRequest(QStringLiteral("192.0.2.7&") + domain);
    QVERIFY(waitForRequests(1));
    const QUrl asked(m_vendor.baseUrl() + geoRequests().first());
    const QUrlQuery query(asked);
    QCOMPARE(query.queryItemValue(QStringLiteral("ip"), QUrl::FullyDecoded), QStringLiteral("192.0.2.7"));
    QCOMPARE(query.queryItemValue(QStringLiteral("domain"), QUrl::FullyDecoded), domain);
    QCOMPARE(query.queryItems().size(), 2);
    // The stand-in's page shows what it read.
    QWebFrame* frame = view(&dialog)->page()->mainFrame();
    QTRY_COMPARE_WITH_TIMEOUT(frame->findFirstElement(QStringLiteral("#domain")).toPlainText(), domain, 20000);
    QCOMPARE(frame->findFirstElement(QStringLiteral("#ip")).toPlainText(), QStringLiteral("192.0.2.7"));
}

// A geo-location answer that never ends is cut at the cap instead of filling the memory.
void TestPeerloc::hugeReplyIsCut()
{
    HttpFileOptions html;
    html.contentType = "text/html";
    HttpTestServer endless;
    QVERIFY(endless.start());
    endless.addFile(kGeoPath, 4LL * 1024 * 1024 * 1024, html);
    qputenv("VORLA_SERVER_URL", endless.baseUrl().toUtf8());
    Dialog dialog;
    QSignalSpy finished(view(&dialog), &QWebView::loadFinished);
    dialog.sendRequest(QStringLiteral("192.0.2.7&no"));
    const auto failedOnce = [&] {
        for (const QList<QVariant>& call : finished)
            if (!call.first().toBool())
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(failedOnce(), 120000);
}

void TestPeerloc::offlinePage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("title");
    QTest::newRow("english") << QString() << QStringLiteral("Unable to connect to server") << QStringLiteral("Location");
    QTest::newRow("german") << QStringLiteral("german") << QStringLiteral("Keine Verbindung zum Server herstellen")
                            << QStringLiteral("Standort");
}

void TestPeerloc::offlinePage()
{
    QFETCH(QString, language);
    QFETCH(QString, info);
    QFETCH(QString, title);
    storeLanguage(language);
    qputenv("VORLA_SERVER_URL", QStringLiteral("http://127.0.0.1:%1").arg(closedPort()).toUtf8());
    Dialog dialog;
    dialog.show();
    QTRY_COMPARE(dialog.windowTitle(), title);
    dialog.sendRequest(QStringLiteral("192.0.2.7&no"));
    QWebFrame* frame = view(&dialog)->page()->mainFrame();
    QTRY_COMPARE_WITH_TIMEOUT(frame->findFirstElement(QStringLiteral("#info")).toPlainText(), info, 30000);
    QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof webFrameTalker")).toString(), QStringLiteral("object"));
    auto* stack = dialog.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    QTRY_COMPARE(stack->currentIndex(), 0);
    // The offline page is set after the failed load ends, and its own load runs on from there.
    QTRY_COMPARE(dialog.findChild<QProgressBar*>(QStringLiteral("loading_progressBar"))->value(), 0);
}

void TestPeerloc::loadingPageInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("loading");
    struct Row {
        const char* language;
        const char* title;
        const char* loading;
    };
    const QList<Row> rows{{"german", "Standort", "Wird geladen..."},
                          {"spanish", "Ubicación", "Cargando ..."},
                          {"french", "Emplacement", "Chargement en cours ..."},
                          {"portuguese", "Localização", "Carregando ..."},
                          {"russian", "Местоположение", "Загрузка ..."},
                          {"arabic", "موقع", "تحميل..."},
                          {"chinese", "位置", "加载..."},
                          {"japanese", "位置", "ロード中..."},
                          {"korean", "위치", "로드 중입니다 ..."},
                          // A language without a file of the program's own shows English.
                          {"dutch", "Location", "Loading..."}};
    for (const Row& row : rows)
        QTest::newRow(row.language) << QString::fromLatin1(row.language) << QString::fromUtf8(row.title)
                                    << QString::fromUtf8(row.loading);
}

// While a request is under way the window shows its loading page in the stored language,
// every text of it whole.
void TestPeerloc::loadingPageInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, loading);
    // A server that takes the connection and never answers keeps the page loading.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    qputenv("VORLA_SERVER_URL", QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()).toUtf8());
    storeLanguage(language);
    {
        Dialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_COMPARE(dialog.windowTitle(), title);
        dialog.sendRequest(QStringLiteral("192.0.2.7&no"));
        auto* stack = dialog.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        QTRY_COMPARE(stack->currentIndex(), 1);
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("label"));
        QCOMPARE(label->text(), loading);
        const QStringList faults = TextFit::clipped(&dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestPeerloc::trustedPages_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("vendor page") << QStringLiteral("http://127.0.0.1:8080/vrl/pub/geo/x.php") << true;
    QTest::newRow("offline page") << QStringLiteral("qrc:/web/views/offline.html") << true;
    QTest::newRow("other resource") << QStringLiteral("qrc:/langs/german.vrll") << false;
    QTest::newRow("other port") << QStringLiteral("http://127.0.0.1:8081/") << false;
    QTest::newRow("other scheme") << QStringLiteral("https://127.0.0.1:8080/") << false;
    QTest::newRow("user information") << QStringLiteral("http://u:p@127.0.0.1:8080/") << false;
    QTest::newRow("local file") << QStringLiteral("file:///tmp/page.html") << false;
    QTest::newRow("blank") << QStringLiteral("about:blank") << false;
}

void TestPeerloc::trustedPages()
{
    QFETCH(QString, url);
    QFETCH(bool, trusted);
    QCOMPARE(ApWebFrameTalker::isTrustedPageUrl(QUrl(url), QUrl(QStringLiteral("http://127.0.0.1:8080"))), trusted);
}

void TestPeerloc::bridgeOnlyForOurPages()
{
    Dialog dialog;
    dialog.show();
    QWebView* web = view(&dialog);
    web->load(QUrl(m_otherOrigin.url(QStringLiteral("/page.html"))));
    QTRY_COMPARE_WITH_TIMEOUT(web->title(), QStringLiteral("undefined"), 20000);
    dialog.sendRequest(QStringLiteral("192.0.2.7&no"));
    QTRY_COMPARE_WITH_TIMEOUT(web->title(), QStringLiteral("Location"), 20000);
    QCOMPARE(bridgeType(web), QStringLiteral("object"));
    // Back to a foreign page: the bridge is not offered again.
    web->load(QUrl(m_otherOrigin.url(QStringLiteral("/page.html"))));
    QTRY_COMPARE_WITH_TIMEOUT(web->title(), QStringLiteral("undefined"), 20000);
    // A vendor address that redirects elsewhere: the page that arrives is judged.
    dialog.sendRequest(QStringLiteral("192.0.2.7&no"));
    QTRY_COMPARE_WITH_TIMEOUT(web->title(), QStringLiteral("Location"), 20000);
    VendorServer::Override away;
    away.status = 302;
    away.headers.append({QByteArray("Location"), m_otherOrigin.url(QStringLiteral("/page.html")).toLatin1()});
    m_vendor.setOverride(QStringLiteral("/away.html"), away);
    web->load(QUrl(m_vendor.url(QStringLiteral("/away.html"))));
    QTRY_COMPARE_WITH_TIMEOUT(web->title(), QStringLiteral("undefined"), 20000);
    QCOMPARE(web->url(), QUrl(m_otherOrigin.url(QStringLiteral("/page.html"))));
    m_vendor.clearOverride(QStringLiteral("/away.html"));
}

void TestPeerloc::openInBrowserOnlyWebLinks()
{
    UrlCatcher catcher;
    const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
                              QStringLiteral("javascript")};
    for (const QString& s : schemes)
        QDesktopServices::setUrlHandler(s, &catcher, "open");
    Dialog dialog;
    dialog.show();
    dialog.sendRequest(QStringLiteral("192.0.2.7&no"));
    QWebView* web = view(&dialog);
    QTRY_COMPARE_WITH_TIMEOUT(web->title(), QStringLiteral("Location"), 20000);
    QWebFrame* frame = web->page()->mainFrame();
    QCOMPARE(bridgeType(web), QStringLiteral("object"));
    frame->evaluateJavaScript(QStringLiteral("webFrameTalker.openInBrowser('file:///etc/passwd')"));
    frame->evaluateJavaScript(QStringLiteral("webFrameTalker.openInBrowser('javascript:alert(1)')"));
    frame->evaluateJavaScript(QStringLiteral("webFrameTalker.openInBrowser('http://127.0.0.1:9/page')"));
    QCOMPARE(frame->evaluateJavaScript(QStringLiteral("webFrameTalker.universeMethod('translate', 'nope')")).toString(),
             QString());
    // A click on a link is delegated and handled by nobody: the page stays.
    const QUrl before = web->url();
    frame->evaluateJavaScript(QStringLiteral("var a = document.createElement('a'); a.id = 'x';"
                                             "a.href = 'http://127.0.0.1:9/elsewhere'; document.body.appendChild(a);"
                                             "a.click();"));
    QTest::qWait(200);
    for (const QString& s : schemes)
        QDesktopServices::unsetUrlHandler(s);
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:9/page"))});
    QCOMPARE(web->url(), before);
}

void TestPeerloc::channelLoadsAndRaises()
{
    Dialog dialog;
    dialog.showMinimized();
    QLocalSocket client;
    client.connectToServer(ApUtilities::localServerName(QStringLiteral("peerloc")));
    QVERIFY(client.waitForConnected(VorlaTest::scaledMs(5000)));
    client.write("{geo-ip=>[vrl]@192.0.2.7&no}");
    QVERIFY(waitForRequests(1));
    QCOMPARE(geoRequests().first(),
             kGeoPath + QStringLiteral("?ip=192.0.2.7&domain=no"));
    QVERIFY(dialog.isVisible());
    QVERIFY(!(dialog.windowState() & Qt::WindowMinimized));
    QTRY_VERIFY(dialog.isActiveWindow());
    QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
}

void TestPeerloc::channelClosesEveryMessage()
{
    Dialog dialog;
    for (const QByteArray& message : {QByteArray("{geo-ip}"), QByteArray("{images-url=>[vrl]@http://x/}"),
                                      QByteArray("{geo-ip=>[vrl]@192.0.2.7}")}) {
        QLocalSocket client;
        client.connectToServer(ApUtilities::localServerName(QStringLiteral("peerloc")));
        QVERIFY(client.waitForConnected(VorlaTest::scaledMs(5000)));
        client.write(message);
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, 10000);
    }
    QVERIFY(geoRequests().isEmpty());
}

void TestPeerloc::closingEndsTheProcess()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORLA_PEERLOC_CLOSE_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(VorlaTest::scaledMs(60000)));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QByteArray out = child.readAllStandardOutput();
    QVERIFY2(out.contains("closing") && !out.contains("event loop returned"), out.constData());
}

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(ViRodArarer);
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("VORLA_PEERLOC_CLOSE_CHILD")) {
        // The window's close ends the process at once; the event loop never returns.
        Dialog dialog;
        dialog.show();
        QTimer::singleShot(0, &dialog, [&dialog] {
            std::printf("closing\n");
            dialog.close();
        });
        app.exec();
        std::printf("event loop returned\n");
        return 3;
    }
    TestPeerloc tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "test_peerloc.moc"
