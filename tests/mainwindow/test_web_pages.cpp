// The built-in pages of the real main window against the in-process vendor-server stand-in:
// which search-view bundle is shown after each fetch outcome, the retries of the Search
// button, and the offline page that replaces a failed favourites page.
#include "support/http_test_server.h"
#include "support/main_window_test_access.h"
#include "support/vorla_test.h"

#include "mainwindow/ap_view_network_access_manager.h"
#include "mainwindow/main_window.h"
#include "web_pages_fixture.h"
#include "widgets/ap_search_toolbar.h"

#include <QCommandLinkButton>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWidget>

#include <memory>

using namespace WebPagesFixture;
using VendorServer::Override;

namespace {

// Returns the text of the element with this id, or an empty string while the page has no such
// element. That lets the tests poll it before the page has loaded. The id is pasted into the
// script inside single quotes, so it must not contain one.
QString shownText(QWebView* view, const QString& id)
{
    return view->page()
        ->mainFrame()
        ->evaluateJavaScript(QStringLiteral("(function(){var e=document.getElementById('%1');"
                                            "return e ? e.textContent : '';})()")
                                 .arg(id))
        .toString();
}

} // namespace

// Each test prepares the server's answer and the data folder, starts a MainWindow and replaces its
// shipped bundle before the event loop runs. It then waits for bundleFetchDone and reads the page.
// The server, the data folder, the environment and the network manager are shared by all tests, so
// what one changes has to be put back or overwritten before the next.
class TestWebPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Each bundle's page carries its own name in the element "marker". The name is therefore
        // at once the key in m_bundles, the expected value in the data rows and the proof of which
        // file was loaded.
        for (const char* name : {"served", "previous", "backup", "shipped"}) {
            m_bundles[QLatin1String(name)] = makeBundle(m_dir.path(), QLatin1String(name));
            QVERIFY2(!m_bundles[QLatin1String(name)].isEmpty(), name);
        }
        m_server = std::make_unique<VendorServer::Server>();
        QVERIFY(m_server->start());
        // The address is known only once the server has started, so this comes last.
        keepEngineLocal(m_server->baseUrl());
    }

    // Qt runs this after each data row too, also when the row failed. The address is set again
    // because the "closed" row points VORLA_SERVER_URL elsewhere.
    void cleanup()
    {
        m_server->clearOverride(BundlePath);
        m_server->clearOverride(FavoritesPath);
        keepEngineLocal(m_server->baseUrl());
    }

    // The rows fix the order of preference: the fetched bundle, then the copy downloaded earlier,
    // then its backup, then the shipped one. A candidate that is empty, incomplete or not a bundle
    // is passed over and the next one is tried.
    void bundleOutcome_data()
    {
        QTest::addColumn<QString>("reply");     // good, nolength, cutshort, garbage, 404, closed
        QTest::addColumn<QString>("earlier");   // the downloaded copy of an earlier run, or ""
        QTest::addColumn<QString>("backup");    // "good", "empty" or ""
        QTest::addColumn<QString>("expected");  // the marker of the page shown
        QTest::newRow("a good bundle") << "good" << "" << "" << "served";
        QTest::newRow("first start, server closed") << "closed" << "" << "" << "shipped";
        QTest::newRow("fetch fails after a good run") << "404" << "previous" << "" << "previous";
        // Without a length the end of the connection is the end of the reply, so it has to be
        // taken as complete and replaces the earlier copy.
        QTest::newRow("a complete reply without length") << "nolength" << "previous" << "" << "served";
        // Here the announced length shows that bytes are missing. The half bundle must not replace
        // the earlier copy.
        QTest::newRow("a reply cut short, with length") << "cutshort" << "previous" << "" << "previous";
        QTest::newRow("garbage after a good run") << "garbage" << "previous" << "" << "previous";
        QTest::newRow("garbage on a first start") << "garbage" << "" << "" << "shipped";
        QTest::newRow("a backup of 0 bytes") << "404" << "" << "empty" << "shipped";
        QTest::newRow("a good backup and no downloaded copy") << "404" << "" << "good" << "backup";
    }

    void bundleOutcome()
    {
        QFETCH(QString, reply);
        QFETCH(QString, earlier);
        QFETCH(QString, backup);
        QFETCH(QString, expected);

        const QString views = dataFolder() + QStringLiteral("/views");
        // Rows share the data folder. A copy left by the row before would otherwise be picked up
        // as the earlier download.
        QDir(views).removeRecursively();
        const QString downloaded = views + QStringLiteral("/sview.vrlr");
        if (!earlier.isEmpty())
            QVERIFY(writeFile(downloaded, readAll(m_bundles.value(earlier))));
        if (backup == QLatin1String("good"))
            QVERIFY(writeFile(downloaded + QStringLiteral(".bk"), readAll(m_bundles.value(QStringLiteral("backup")))));
        else if (backup == QLatin1String("empty"))
            QVERIFY(writeFile(downloaded + QStringLiteral(".bk"), QByteArray()));

        const QByteArray served = readAll(m_bundles.value(QStringLiteral("served")));
        Override o;
        o.body = served;
        if (reply == QLatin1String("nolength")) {
            o.noLength = true;
        } else if (reply == QLatin1String("cutshort")) {
            // Half the body is sent although the length of the whole is announced.
            o.closeAfter = served.size() / 2;
        } else if (reply == QLatin1String("garbage")) {
            // The transfer itself succeeds, with 20000 bytes as announced, so only a look at the
            // content can reject it.
            o.body = QByteArray(20000, 'g');
        } else if (reply == QLatin1String("404")) {
            o.status = 404;
            o.body = "not here";
        } else if (reply == QLatin1String("closed")) {
            // Must be set before the window is built, as the window asks for the bundle on start.
            // The override below is then never reached.
            qputenv("VORLA_SERVER_URL", "http://127.0.0.1:9");
        }
        m_server->setOverride(BundlePath, o);

        MainWindow window;
        // The test's own shipped copy; the fetch answers only once the event loop runs.
        VorlaTest::inside(window).shippedBundlePath = m_bundles.value(QStringLiteral("shipped"));
        // No event has been processed since the constructor, so this is the state the user sees
        // during the fetch: search toolbar off and the loading page in front.
        QVERIFY(!window.toolbarSearch->isEnabled());
        QCOMPARE(VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")->currentWidget(),
                 VorlaTest::child<QWidget>(window, "loading_stackedPage"));

        QTRY_VERIFY_WITH_TIMEOUT(VorlaTest::inside(window).bundleFetchDone, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(shownText(VorlaTest::child<WebView>(window, "searchView"), QStringLiteral("marker")),
                                  expected, 10000);
        // All bundles are shown under this one base URL, wherever they came from. It is also one
        // of the addresses the bridge counts as the program's own.
        QCOMPARE(VorlaTest::child<WebView>(window, "searchView")->page()->mainFrame()->baseUrl(),
                 QUrl(QStringLiteral("qrc:/sview/")));
        QCOMPARE(VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")->currentWidget(),
                 VorlaTest::child<QWidget>(window, "search_stackedPage"));
        QVERIFY(window.toolbarSearch->isEnabled());
        // A fallback page is usable but does not count as ready. This is the state in which the
        // Search button fetches again, as retriesFromTheFallenBackState shows.
        QCOMPARE(VorlaTest::inside(window).searchPageReady, expected == QLatin1String("served"));
        // Nothing half-fetched stays behind, and the downloaded copy is always a whole bundle.
        QVERIFY(!QFile::exists(downloaded + QStringLiteral(".part")));
        // For "served" the fetched file has taken this place, for "previous" it is untouched, and
        // for "backup" the .bk file has been copied back. When the shipped bundle is shown, no
        // file may be here: the garbage of a first start, for example, must be gone.
        if (expected != QLatin1String("shipped"))
            QCOMPARE(readAll(downloaded), readAll(m_bundles.value(expected)));
        else
            QVERIFY(!QFile::exists(downloaded));
    }

    // The bundle belongs to the built-in pages: it comes through their proxy, as set in the
    // program, and the environment's proxy variables change nothing.
    void bundleThroughThePagesProxyOnly_data()
    {
        // Each row sets the environment against the program's settings: a proxy variable where
        // none is set, and an exemption for all hosts where one is. In both the settings must win.
        QTest::addColumn<bool>("proxied");
        QTest::addColumn<QByteArray>("variable");
        QTest::newRow("no proxy set, http_proxy in the environment") << false << QByteArray("http_proxy");
        QTest::newRow("pages' proxy set, NO_PROXY=* in the environment") << true << QByteArray("NO_PROXY");
    }
    void bundleThroughThePagesProxyOnly()
    {
        QFETCH(bool, proxied);
        QFETCH(QByteArray, variable);
        QDir(dataFolder() + QStringLiteral("/views")).removeRecursively();
        const QByteArray served = readAll(m_bundles.value(QStringLiteral("served")));
        Override o;
        o.body = served;
        m_server->setOverride(BundlePath, o);
        // A proxy that answers the bundle's address itself.
        VorlaTest::HttpTestServer proxy;
        QVERIFY(proxy.start());
        const QString bundleUrl = m_server->url(BundlePath);
        // A client that uses an HTTP proxy sends the full address as the request target, so the
        // answer is filed under the whole URL and not under its path.
        proxy.addData(bundleUrl, served);
        // For http_proxy the value is the address of the proxy started above. If the variable were
        // honoured, the request would arrive there and the counts at the end would show it.
        qputenv(variable.constData(), variable == "NO_PROXY" ? QByteArray("*") : proxy.baseUrl().toUtf8());
        const QString group = QStringLiteral("Config/Proxy/Search/");
        if (proxied) {
            writeSetting(group + QStringLiteral("Type"), 2);
            writeSetting(group + QStringLiteral("Host"), QStringLiteral("127.0.0.1"));
            writeSetting(group + QStringLiteral("Port"), proxy.port());
        }
        // Earlier tests have fetched the same path; the counts below must cover this one start.
        m_server->clearLog();
        {
            MainWindow window;
            VorlaTest::inside(window).shippedBundlePath = m_bundles.value(QStringLiteral("shipped"));
            QTRY_VERIFY_WITH_TIMEOUT(VorlaTest::inside(window).bundleFetchDone, 20000);
            // Server and proxy give the same bytes, so the page shows "served" by either route. It
            // proves that the fetch worked, and the request counts at the end tell which way it
            // went.
            QTRY_COMPARE_WITH_TIMEOUT(
                shownText(VorlaTest::child<WebView>(window, "searchView"), QStringLiteral("marker")),
                QStringLiteral("served"), 10000);
        }
        // The window is gone by now, so restoring the environment and the settings cannot affect
        // its fetch.
        qunsetenv(variable.constData());
        for (const char* key : {"Type", "Host", "Port"})
            writeSetting(group + QLatin1String(key), QVariant());
        // The pages keep the proxy they were given until the program ends; the next test is
        // another start of it.
        ApViewNetworkAccessManager::networkAccessManager()->setProxy(QNetworkProxy());
        // One fetch in total, on one side: with the proxy set the server sees 0 requests and the
        // proxy 1, without it the server sees 1 and the proxy 0.
        QCOMPARE(m_server->requestsFor(BundlePath).size(), proxied ? 0 : 1);
        QCOMPARE(proxy.requestsFor(bundleUrl).size(), proxied ? 1 : 0);
    }

    // The server keeps failing, so the window stays on the shipped bundle and each press of Search
    // may fetch again, up to 17 times. With the fetch at the start that makes 18 requests, and
    // further presses send none.
    void retriesFromTheFallenBackState()
    {
        QDir(dataFolder() + QStringLiteral("/views")).removeRecursively();
        Override failing;
        failing.status = 500;
        failing.body = "down";
        m_server->setOverride(BundlePath, failing);
        m_server->clearLog();

        MainWindow window;
        VorlaTest::inside(window).shippedBundlePath = m_bundles.value(QStringLiteral("shipped"));
        // The window has to be visible because the presses below are real mouse clicks.
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(VorlaTest::inside(window).bundleFetchDone, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(shownText(VorlaTest::child<WebView>(window, "searchView"), QStringLiteral("marker")),
                                  QStringLiteral("shipped"), 10000);
        QVERIFY(!VorlaTest::inside(window).searchPageReady);
        QCommandLinkButton* search = VorlaTest::child<QCommandLinkButton>(window, "search_commandLinkButton");

        for (int press = 1; press <= 17; ++press) {
            if (press == 1) {
                // A slow retry: the old bundle stays registered, shown and readable meanwhile,
                // and a second press does nothing.
                failing.delayMs = 1500;
                m_server->setOverride(BundlePath, failing);
            } else if (press == 2) {
                failing.delayMs = 0;
                m_server->setOverride(BundlePath, failing);
            }
            QTest::mouseClick(search, Qt::LeftButton);
            // The click is handled before mouseClick returns, so the new fetch is already marked
            // as running here, before its reply can arrive.
            QVERIFY2(!VorlaTest::inside(window).bundleFetchDone, qPrintable(QString::number(press)));
            QCOMPARE(VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")->currentWidget(),
                     VorlaTest::child<QWidget>(window, "loading_stackedPage"));
            if (press == 1) {
                QTest::mouseClick(search, Qt::LeftButton);
                // The count covers retries, not the fetch at the start. It stays at 1, because a
                // press during a running fetch neither starts nor counts another.
                QCOMPARE(VorlaTest::inside(window).bundleFetchCount, 1);
                // The second request, after the one at the start, has now reached the server. Its
                // answer is held back for 1500 ms, so the checks that follow run while the fetch
                // is pending.
                QTRY_COMPARE_WITH_TIMEOUT(m_server->requestsFor(BundlePath).size(), 2, 10000);
                // Reads through the resource system and not from the view. Taking the old bundle
                // out before a new one is ready would make this file vanish.
                QCOMPARE(readAll(QStringLiteral(":/sview/search.html")).contains("shipped"), true);
                QCOMPARE(shownText(VorlaTest::child<WebView>(window, "searchView"), QStringLiteral("marker")),
                         QStringLiteral("shipped"));
            }
            QTRY_VERIFY_WITH_TIMEOUT(VorlaTest::inside(window).bundleFetchDone, 20000);
            // Press 1 brings the total to 2 and press 17 to 18. A press that sent nothing, or sent
            // twice, is noticed in its own round.
            QCOMPARE(m_server->requestsFor(BundlePath).size(), press + 1);
            QTRY_COMPARE(VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")->currentWidget(),
                         VorlaTest::child<QWidget>(window, "search_stackedPage"));
        }
        // The 18th press only shows the page.
        VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "mylibrary_stackedPage"));
        // The library page was put in front first, so the check below shows that this press really
        // switched pages.
        QTest::mouseClick(search, Qt::LeftButton);
        // After the earlier presses this was false at this point. Now it stays true, because no
        // fetch was started.
        QVERIFY(VorlaTest::inside(window).bundleFetchDone);
        QCOMPARE(VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")->currentWidget(),
                 VorlaTest::child<QWidget>(window, "search_stackedPage"));
        // A request would reach the server's log a little later, so the count is read only after
        // it has had time to arrive.
        QTest::qWait(200);
        QCOMPARE(m_server->requestsFor(BundlePath).size(), 18);
    }

    // The offline page is for a failure of the page itself, whether refused or broken off. The
    // image row loads the page well and lacks one of its parts, which must not throw the page
    // away.
    void failedFavoritesPage_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("offline");
        QTest::newRow("answered with 404") << "404" << true;
        QTest::newRow("cut off") << "cut" << true;
        QTest::newRow("only an image missing") << "image" << false;
    }

    void failedFavoritesPage()
    {
        QFETCH(QString, reply);
        QFETCH(bool, offline);
        QDir(dataFolder() + QStringLiteral("/views")).removeRecursively();
        Override o;
        o.contentType = "text/html; charset=utf-8";
        const QByteArray page = "<!DOCTYPE html><html><body><h1 id=\"title\">Server favourites</h1>"
                                "<img src=\"missing.png\">"
                                + QByteArray(40000, ' ') + "<p id=\"end\">end</p></body></html>";
        o.body = page;
        if (reply == QLatin1String("404"))
            o.status = 404;
        else if (reply == QLatin1String("cut"))
            o.closeAfter = 200;
        m_server->setOverride(FavoritesPath, o);

        MainWindow window;
        VorlaTest::inside(window).shippedBundlePath = m_bundles.value(QStringLiteral("shipped"));
        // Waits for the start of the program to finish, so that only the favourites page is still
        // loading when its button is pressed.
        QTRY_VERIFY_WITH_TIMEOUT(VorlaTest::inside(window).bundleFetchDone, 20000);
        VorlaTest::child<QCommandLinkButton>(window, "favorites_commandLinkButton")->click();
        // The window is never shown in this test, so isVisible would be false for all its
        // children. isVisibleTo asks whether the bar would be visible if the window were.
        QVERIFY(VorlaTest::child<QProgressBar>(window, "busyBar")->isVisibleTo(&window));
        QCOMPARE(VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")->currentWidget(),
                 VorlaTest::child<QWidget>(window, "favorites_stackedPage"));

        if (offline) {
            QTRY_COMPARE_WITH_TIMEOUT(
                shownText(VorlaTest::child<WebView>(window, "favoritesView"), QStringLiteral("info")),
                QStringLiteral("Unable to connect to server"), 15000);
            // The address also changes to the offline page's own, which the bridge trusts, so the
            // slots that act still work from there.
            QCOMPARE(VorlaTest::child<WebView>(window, "favoritesView")->url(),
                     QUrl(QStringLiteral("qrc:/web/views/")));
            QTRY_VERIFY(!VorlaTest::inside(window).favoritesPageLoaded);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(
                shownText(VorlaTest::child<WebView>(window, "favoritesView"), QStringLiteral("title")),
                QStringLiteral("Server favourites"), 15000);
            QTRY_VERIFY(VorlaTest::inside(window).favoritesPageLoaded);
        }
        QTRY_VERIFY(!VorlaTest::child<QProgressBar>(window, "busyBar")->isVisibleTo(&window));
        // A failed page is asked for again at the next press; a loaded one is not.
        const int asked = m_server->requestsFor(FavoritesPath).size();
        VorlaTest::child<QCommandLinkButton>(window, "favorites_commandLinkButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestsFor(FavoritesPath).size(), asked + (offline ? 1 : 0), 10000);
    }

private:
    // Holds the bundle files and deletes them at the end, so it has to live as long as the tests
    // that load them.
    QTemporaryDir m_dir;
    // Maps a bundle's name to the path of its file.
    QHash<QString, QString> m_bundles;
    std::unique_ptr<VendorServer::Server> m_server;
};

VORLA_TEST_MAIN(TestWebPages)
#include "test_web_pages.moc"
