// The web view of the program's own pages: pop-up windows opened by a real click and counted,
// files the view cannot show handed to the download engine (and their replies stopped), other
// content dropped, and a page's print() opening the print dialog.
#include "support/main_window_test_access.h"
#include "support/vorla_test.h"

#include "dialogs/dialog_driver.h"
#include "engine/ap_vrl_manager.h"
#include "mainwindow/ap_view_network_access_manager.h"
#include "mainwindow/main_window.h"
#include "mainwindow/web_view.h"
#include "web_pages_fixture.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebElement>
#include <QWebFrame>

#include <memory>

using namespace WebPagesFixture;
using VendorServer::Override;

namespace {

// Finds pop-ups among the application's top-level windows, since nothing hands them to the test. A
// closed view can remain in that list until it is deleted, so hidden ones are left out.
QList<WebView*> popups(const WebView* opener)
{
    QList<WebView*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* view = qobject_cast<WebView*>(widget);
        if (view && view != opener && view->isVisible())
            found.append(view);
    }
    return found;
}

// Clicks the middle of the element with this id, as the user would.
void clickElement(QWebView* view, const QString& id)
{
    // The element's place is given in the coordinates of the page. They equal those of the widget
    // as long as the page is not scrolled, so the element has to lie in the visible part.
    const QRect box = view->page()->mainFrame()->findFirstElement(QLatin1Char('#') + id).geometry();
    // A failed check here leaves just this helper. The test goes on and fails at its next wait.
    QVERIFY(box.isValid());
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, box.center());
}

} // namespace

// The pop-up count and the network manager are shared by the whole process. A test that opens
// pop-ups, connects to the manager or changes its proxy therefore has to undo that before it ends.
class TestWebView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<VendorServer::Server>();
        QVERIFY(m_server->start());
        keepEngineLocal(m_server->baseUrl());
        Override page;
        page.contentType = "text/html";
        // With no margin and a fixed size the link covers the top left 200 by 40 pixels. Its
        // middle is near (100, 20), well inside the 400 by 300 view. The target "_blank" is what
        // asks for a new window.
        page.body = "<html><body style=\"margin:0\"><a id=\"open\" href=\"/products/vorla.html\" target=\"_blank\" "
                    "style=\"display:block;width:200px;height:40px\">open</a></body></html>";
        m_server->setOverride(QStringLiteral("/opener.html"), page);
    }

    void popupsCountThemselves()
    {
        WebView opener(nullptr, nullptr, false);
        opener.resize(400, 300);
        opener.show();
        QSignalSpy loaded(&opener, &QWebView::loadFinished);
        opener.load(QUrl(m_server->url(QStringLiteral("/opener.html"))));
        // The link has no place on the page before it has loaded, and clickElement would find an
        // empty rectangle.
        QVERIFY(loaded.wait(VorlaTest::scaledMs(10000)));
        // The opener is itself a WebView but is not counted; the number stands for pop-ups alone.
        QCOMPARE(WebView::getRefCount(), 0);

        clickElement(&opener, QStringLiteral("open"));
        QTRY_COMPARE_WITH_TIMEOUT(WebView::getRefCount(), 1, 10000);
        clickElement(&opener, QStringLiteral("open"));
        QTRY_COMPARE_WITH_TIMEOUT(WebView::getRefCount(), 2, 10000);
        QList<WebView*> open = popups(&opener);
        QCOMPARE(open.size(), 2);
        // The pop-up shows the linked page through the shared manager.
        QCOMPARE(open.first()->page()->networkAccessManager(), ApViewNetworkAccessManager::networkAccessManager());
        QTRY_VERIFY_WITH_TIMEOUT(open.first()->title().contains(QStringLiteral("Vorla")), 10000);

        // The pointer becomes null when the view is deleted, which shows that a closed pop-up
        // frees itself. The count drops at once on closing, while the deletion is waited for.
        QPointer<WebView> first = open.first();
        first->close();
        QCOMPARE(WebView::getRefCount(), 1);
        QTRY_VERIFY(first.isNull());
        // The first entry of the list no longer points to a living view, so only the last one may
        // be used from here on.
        open.last()->close();
        QCOMPARE(WebView::getRefCount(), 0);
    }

    // Two separate outcomes are checked. The reply is stopped in all three rows, but only
    // application types become a download; audio is simply dropped. The second row shows that the
    // case of the type does not matter.
    void handedOffContent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("handedOff");
        QTest::newRow("an archive") << "/files/a.zip" << QByteArray("application/zip") << true;
        QTest::newRow("capitals") << "/files/b.bin" << QByteArray("Application/Octet-Stream") << true;
        QTest::newRow("audio the view cannot play") << "/files/c.mp3" << QByteArray("audio/mpeg") << false;
    }

    void handedOffContent()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, handedOff);
        Override file;
        file.contentType = contentType;
        // 50 MiB, or 52428800 bytes, is large enough for a reply that is not stopped to stand out
        // by the amount it has received.
        file.generatedBytes = 50 * 1024 * 1024;
        m_server->setOverride(path, file);
        // Each row saves into a folder of its own: the engine starts the handed-off task.
        QTemporaryDir folder;
        writeSetting(QStringLiteral("Config/General/DownloadedTo"), folder.path());
        DialogTest::MessageBoxAnswerer answerer;

        MainWindow window;
        window.show();
        WebView view(nullptr, &window, false);
        view.show();
        view.activateWindow();
        // Makes the view the active window first. Whether the main window comes to the front
        // afterwards then tells if a hand-off took place.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&view));

        QNetworkReply* fileReply = nullptr;
        QNetworkReply::NetworkError ended = QNetworkReply::NoError;
        qint64 received = -1;
        connect(ApViewNetworkAccessManager::networkAccessManager(), &QNetworkAccessManager::finished, this,
                [&](QNetworkReply* reply) {
                    // The manager serves the whole program, so other replies can end here too,
                    // such as the window's own bundle. The path picks out the one under test.
                    if (reply->url().path() == path) {
                        fileReply = reply;
                        ended = reply->error();
                        // Error and size are copied inside the signal, because the reply may be
                        // deleted soon after. Later code compares the pointer with null and does
                        // not use it.
                        received = reply->bytesAvailable();
                    }
                });
        const QString url = m_server->url(path);
        view.load(QUrl(url));
        QTRY_VERIFY_WITH_TIMEOUT(fileReply, 10000);
        // The reply is stopped at once: its body does not pile up beside the real download.
        QCOMPARE(ended, QNetworkReply::OperationCanceledError);
        QVERIFY(received < 50 * 1024 * 1024);
        if (handedOff) {
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&window));
            // The hand-off wrote an HTTP task record for the URL, named "<key time>.flv".
            const QString key = VorlaTest::inside(window).newTaskDialog().newTaskKey;
            QVERIFY(!key.isEmpty());
            QCOMPARE(readSetting(QStringLiteral("DownloadTasks/%1/URL").arg(key)).toString(), url);
            QVERIFY(readSetting(QStringLiteral("DownloadTasks/%1/SavePathName").arg(key)).toString().endsWith(
                QStringLiteral(".flv")));
            writeSetting(QStringLiteral("DownloadTasks"), QVariant());
            QCOMPARE(answerer.texts, QStringList());
        } else {
            // Nothing signals that no hand-off happened, so a wrong one is given 300 ms to bring
            // the main window forward.
            QTest::qWait(300);
            QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&view));
        }
        // The lambda refers to local variables of this function. If it stayed connected, the next
        // finished reply would write to variables that no longer exist.
        disconnect(ApViewNetworkAccessManager::networkAccessManager(), nullptr, this, nullptr);
        m_server->clearOverride(path);
    }

    // Both conditions must hold: an http, https or ftp address and an application type. The last
    // three rows have a fitting type and fail on the scheme alone.
    void onlyNetworkLocationsAreHandedOff_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("handedOff");
        QTest::newRow("http") << "http://127.0.0.1:1/a.zip" << QByteArray("application/zip") << true;
        QTest::newRow("https") << "https://127.0.0.1:1/a.zip" << QByteArray("application/x-tar") << true;
        QTest::newRow("ftp") << "ftp://127.0.0.1:1/a.zip" << QByteArray("Application/Zip") << true;
        // The length is given because a plain string would end at the zero byte: 10 for
        // "text/plain", 1 for the zero and 11 for "application" make 22. What follows the zero
        // must not turn the type into an application.
        QTest::newRow("type cut at a zero byte") << "http://127.0.0.1:1/a" << QByteArray("text/plain\0application", 22)
                                                 << false;
        QTest::newRow("no type") << "http://127.0.0.1:1/a" << QByteArray() << false;
        QTest::newRow("data") << "data:application/zip;base64,UEsFBgA=" << QByteArray("application/zip") << false;
        QTest::newRow("file") << "file:///etc/hostname" << QByteArray("application/octet-stream") << false;
        QTest::newRow("qrc") << "qrc:/sview/search.html" << QByteArray("application/zip") << false;
    }

    void onlyNetworkLocationsAreHandedOff()
    {
        QFETCH(QString, url);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, handedOff);
        // The rule is static and looks at the address and the type alone, so nothing is loaded and
        // the addresses need no server.
        QCOMPARE(WebView::isHandedOffContent(QUrl(url), contentType), handedOff);
    }

    void dataUrlDoesNothing()
    {
        MainWindow window;
        window.show();
        WebView view(nullptr, &window, false);
        view.show();
        view.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&view));
        QSignalSpy loaded(&view, &QWebView::loadFinished);
        view.load(QUrl(QStringLiteral("data:application/zip;base64,UEsFBgAAAAAAAAAAAAAAAAAAAAAAAA==")));
        // loadFinished is also sent when a load fails, so this waits for the end of the load and
        // says nothing about its success.
        QVERIFY(loaded.wait(VorlaTest::scaledMs(10000)));
        QTest::qWait(300);
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&view));
    }

    void searchProxyIsTheViewsProxy()
    {
        // A second stand-in plays the proxy: it sees the absolute URL the view asks for.
        VendorServer::Server proxy;
        QVERIFY(proxy.start());
        MainWindow window;
        // The window is already built, so these values cannot have been read at its start. They
        // reach the network manager through the call to setProxies below.
        writeSetting(QStringLiteral("Config/Proxy/Search/Type"), 2);
        writeSetting(QStringLiteral("Config/Proxy/Search/Host"), QStringLiteral("127.0.0.1"));
        writeSetting(QStringLiteral("Config/Proxy/Search/Port"), proxy.port());
        {
            ApSettings settings;
            // setProxies gets the settings with this group already open, so the keys it reads are
            // relative to "Config".
            settings.beginGroup(QStringLiteral("Config"));
            window.manager->setProxies(settings);
        }
        WebView view(nullptr, &window, false);
        QSignalSpy loaded(&view, &QWebView::loadFinished);
        // Names under ".invalid" are reserved and do not resolve. The request can therefore arrive
        // somewhere only if the proxy takes it.
        view.load(QUrl(QStringLiteral("http://vendor.invalid/page.html")));
        QVERIFY(loaded.wait(VorlaTest::scaledMs(10000)));
        QTRY_VERIFY(!proxy.requests().isEmpty());
        QCOMPARE(proxy.requests().first().target, QByteArray("http://vendor.invalid/page.html"));
        // The manager outlives this test, and views opened later would otherwise keep asking a
        // proxy that has stopped.
        ApViewNetworkAccessManager::networkAccessManager()->setProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
        writeSetting(QStringLiteral("Config/Proxy"), QVariant());
    }

    void printOpensTheDialog()
    {
        WebView view(nullptr, nullptr, false);
        view.setHtml(QStringLiteral("<html><body>print me</body></html>"));
        QString title;
        QTimer closer;
        // window.print() opens a modal dialog and does not return until it is closed, so the
        // script call below blocks. The timer still fires in the dialog's own event loop, notes
        // the title and rejects it.
        connect(&closer, &QTimer::timeout, this, [&] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                title = dialog->windowTitle();
                dialog->reject();
            }
        });
        closer.start(50);
        view.page()->mainFrame()->evaluateJavaScript(QStringLiteral("window.print();"));
        closer.stop();
        // The title is set only where the timer found a print dialog, so an empty one means that
        // none was opened.
        QCOMPARE(title, QStringLiteral("Print Document"));
        QVERIFY(!QApplication::activeModalWidget());
    }

private:
    // Created and started in initTestCase, and shared by the tests that load pages from it.
    std::unique_ptr<VendorServer::Server> m_server;
};

VORLA_TEST_MAIN(TestWebView)
#include "test_web_view.moc"
