// The proxies set in the program hold from its first request on, in a profile whose BitTorrent
// session has not been loaded (no task yet): the new-task dialog's probe and a torrent file
// fetched by its URL go through the HTTP/FTP proxy, the built-in pages through theirs, as the
// store holds them at the start and as "OK" in Settings leaves them. Everything is driven
// through the real windows; the proxies are local and note every request, and the servers
// note what reaches them straight.
#include "support/app/vorla_app_fixture.h"

#include "core/ap_settings.h"
#include "dialogs/config/ap_config_dialog.h"
#include "dialogs/newtask/ap_open_link_gui.h"
#include "engine/ap_vrl_manager.h"
#include "mainwindow/ap_view_network_access_manager.h"
#include "support/bt_test_peer.h"
#include "support/find_child.h"
#include "support/http_test_server.h"
#include "support/main_window_test_access.h"
#include "support/testutil.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

namespace {

template <typename T>
T* part(QWidget* parent, const char* name)
{
    T* widget = parent->findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// Clicks once the modal watch has returned: a click that ends or opens a modal run must not
// run inside the watch.
void clickLater(QAbstractButton* button)
{
    QPointer<QAbstractButton> target(button);
    QTimer::singleShot(0, [target] {
        if (target)
            QTest::mouseClick(target, Qt::LeftButton);
    });
}

void typeOver(QWidget* field, const QString& text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// A proxy on 127.0.0.1 that notes who came. As an HTTP proxy it answers the addresses it was
// given; as a SOCKS 5 proxy it hangs up on the greeting, so that a request sent through it
// ends there and never reaches the server.
struct RecordingProxy
{
    VorlaTest::HttpTestServer http;
    QTcpServer socks;
    int socksConnections = 0;

    bool start()
    {
        if (!http.start() || !socks.listen(QHostAddress::LocalHost))
            return false;
        QObject::connect(&socks, &QTcpServer::newConnection, &socks, [this] {
            while (QTcpSocket* socket = socks.nextPendingConnection()) {
                ++socksConnections;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->abort(); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        return true;
    }
    // Requests for url that came through this proxy, as the kind of proxy given (1 SOCKS 5,
    // 2 HTTP).
    int seen(int type, const QString& url) const
    {
        return type == 1 ? socksConnections : http.requestsFor(url).size();
    }
    // The one request for url came through this proxy: an HTTP proxy was asked for it once, a
    // SOCKS 5 proxy was reached (a client may try its way through more than once).
    bool passed(int type, const QString& url) const
    {
        return type == 1 ? socksConnections >= 1 : http.requestsFor(url).size() == 1;
    }
    int port(int type) const { return type == 1 ? socks.serverPort() : http.port(); }
    void clearLog()
    {
        http.clearLog();
        socksConnections = 0;
    }
};

} // namespace

class TestProxyFromTheFirstRequest : public QObject
{
    Q_OBJECT

    // What a request goes through: the HTTP/FTP proxy ("HTTPFTP") for the probe and a torrent
    // link, the built-in pages' ("Search") for the favourites page.
    static QString groupOf(const QString& road)
    {
        return road == QLatin1String("favourites") ? QStringLiteral("Config/Proxy/Search/")
                                                   : QStringLiteral("Config/Proxy/HTTPFTP/");
    }

    void storeProxy(const QString& road, int type, const RecordingProxy* proxy)
    {
        const QString group = groupOf(road);
        VorlaAppFixture::storeValue(group + QStringLiteral("Type"), type);
        VorlaAppFixture::storeValue(group + QStringLiteral("Host"), QStringLiteral("127.0.0.1"));
        VorlaAppFixture::storeValue(group + QStringLiteral("Port"), proxy ? proxy->port(type) : 3128);
    }

    // The address a road asks for, and how many requests for it reached its server straight.
    QString addressOf(const QString& road)
    {
        if (road == QLatin1String("probe"))
            return m_server.url(QStringLiteral("/p/file.bin"));
        if (road == QLatin1String("torrent link"))
            return m_server.url(QStringLiteral("/t/linked.torrent"));
        return VorlaTest::inside(m_fixture.window()).favoritesUrl;
    }
    int straight(const QString& road)
    {
        if (road != QLatin1String("favourites"))
            return m_server.requestsFor(QUrl(addressOf(road)).path()).size();
        const QString base = m_fixture.vendorServer().baseUrl();
        return m_fixture.vendorServer().requestsFor(addressOf(road).mid(base.size())).size();
    }
    int seenAnywhere(const QString& road)
    {
        const QString url = addressOf(road);
        return straight(road) + m_first.seen(1, url) + m_first.seen(2, url) + m_second.seen(1, url)
               + m_second.seen(2, url);
    }
    void clearLogs()
    {
        m_server.clearLog();
        m_fixture.vendorServer().clearLog();
        m_first.clearLog();
        m_second.clearLog();
    }

    // Makes the road's request as a user does and returns once it has been seen somewhere
    // (or a limit has passed): the probe of an address typed into the HTTP/FTP page, a torrent
    // URL typed into the open-link window, the favourites button.
    void request(const QString& road)
    {
        MainWindow& window = m_fixture.window();
        const QString url = addressOf(road);
        const int before = seenAnywhere(road);
        if (road == QLatin1String("favourites")) {
            QTest::mouseClick(part<QCommandLinkButton>(&window, "favorites_commandLinkButton"), Qt::LeftButton);
            QVERIFY(VorlaTest::waitUntil([&] { return seenAnywhere(road) > before; }, 20000));
            return;
        }
        QElapsedTimer clock;
        clock.start();
        const qint64 patience = VorlaTest::scaledMs(20000);
        bool typed = false;
        m_fixture.onModal = [&](QWidget* modal) {
            const bool seen = seenAnywhere(road) > before || clock.elapsed() > patience;
            if (auto* link = qobject_cast<ApOpenLinkGui*>(modal)) {
                if (!typed) {
                    typed = true;
                    typeOver(part<QLineEdit>(link, "link_lineEdit"), url);
                    clickLater(part<QPushButton>(link, "ok_pushButton"));
                } else if (seen && part<QPushButton>(link, "ok_pushButton")->isEnabled()) {
                    // The fetch failed where it was sent; the window shows why.
                    clickLater(part<QPushButton>(link, "cancel_pushButton"));
                }
                return;
            }
            auto* dialog = qobject_cast<ApNewTaskDialog*>(modal);
            if (!dialog)
                return;
            const QString page =
                part<QStackedWidget>(dialog, "tasks_stackedWidget")->currentWidget()->objectName();
            if (page == QLatin1String("bttask_stackedPage")) {
                // The fetched torrent is shown; nothing more is wanted of it.
                clickLater(part<QPushButton>(dialog, "bttask_cancel_pushButton"));
            } else if (page == QLatin1String("httpftptask_stackedPage")) {
                if (!typed) {
                    typed = true;
                    QLineEdit* field = part<QLineEdit>(dialog, "httpftptask_url_lineEdit");
                    // Tab leaves the field only in the active window.
                    QApplication::setActiveWindow(dialog);
                    typeOver(field, url);
                    QTest::keyClick(field, Qt::Key_Tab);
                } else if (seen) {
                    clickLater(part<QPushButton>(dialog, "httpftptask_cancel_pushButton"));
                }
            }
        };
        QGuiApplication::clipboard()->setText(QStringLiteral("not a link"));
        VorlaTest::child<QAction>(window, road == QLatin1String("probe") ? "actionHttp_Ftp" : "actionOpen_Torrent_Url")
            ->trigger();
        m_fixture.onModal = nullptr;
        QVERIFY(typed);
        QVERIFY2(seenAnywhere(road) > before, qPrintable(road + QStringLiteral(": no request seen")));
    }

    // Settings -> Proxy: the road's proxy set to type on 127.0.0.1 and the port given, then OK.
    void saveInSettings(const QString& road, int type, int port)
    {
        bool handled = false;
        m_fixture.onModal = [&](QWidget* modal) {
            auto* dialog = qobject_cast<ApConfigDialog*>(modal);
            if (!dialog || handled)
                return;
            handled = true;
            auto* list = part<QListWidget>(dialog, "config_listWidget");
            QListWidgetItem* row = list->item(ApConfigDialog::ProxyCategory);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
            const char* prefix = road == QLatin1String("favourites") ? "proxy_search_" : "proxy_httpftp_";
            const auto name = [prefix](const char* field) { return QByteArray(prefix) + field; };
            auto* kind = part<QComboBox>(dialog, name("type_comboBox").constData());
            kind->setFocus();
            QTest::keyClick(kind, Qt::Key_Home);
            for (int i = 0; i < type; ++i)
                QTest::keyClick(kind, Qt::Key_Down);
            typeOver(part<QLineEdit>(dialog, name("host_lineEdit").constData()), QStringLiteral("127.0.0.1"));
            typeOver(part<QSpinBox>(dialog, name("port_spinBox").constData()), QString::number(port));
            clickLater(part<QPushButton>(dialog, "ok_pushButton"));
        };
        VorlaTest::child<QAction>(m_fixture.window(), "actionSettings")->trigger();
        m_fixture.onModal = nullptr;
        QVERIFY(handled);
        QVERIFY(!VorlaTest::inside(m_fixture.window()).configDialog().isVisible());
        QCOMPARE(VorlaAppFixture::storedValue(groupOf(road) + QStringLiteral("Type")).toInt(), type);
    }

    // The proxy answers for the favourites page with a page.
    void servePage(RecordingProxy& proxy)
    {
        VorlaTest::HttpFileOptions html;
        html.contentType = "text/html; charset=utf-8";
        proxy.http.addData(addressOf(QStringLiteral("favourites")),
                           "<html><head><title>favourites</title></head></html>", html);
    }

    void startWithoutSession()
    {
        m_fixture.start();
        MainWindow& window = m_fixture.window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The favourites button answers once the start-up fetch of the pages has ended.
        QVERIFY(m_fixture.awaitStartupPages());
        QVERIFY(!window.manager->sessionLoaded);
        clearLogs();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        QVERIFY(m_dir.isValid());
        VorlaAppFixture::storeQuietWindowSettings(m_dir.filePath(QStringLiteral("downloads")));
        QVERIFY(m_peer.seed(m_dir.filePath(QStringLiteral("seed")), QStringLiteral("Linked.bin"), {{QString(), 20000}}));
        QVERIFY(m_server.start());
        QVERIFY(m_first.start());
        QVERIFY(m_second.start());
        m_server.addData(QStringLiteral("/p/file.bin"), "straight from the server");
        m_server.addData(QStringLiteral("/t/linked.torrent"), m_peer.torrentBytes());
        for (RecordingProxy* proxy : {&m_first, &m_second}) {
            proxy->http.addData(m_server.url(QStringLiteral("/p/file.bin")), "through the proxy");
            proxy->http.addData(m_server.url(QStringLiteral("/t/linked.torrent")), m_peer.torrentBytes());
        }
    }

    void cleanup()
    {
        m_fixture.endRound();
        ApSettings().remove(QStringLiteral("Config/Proxy"));
        // The built-in pages keep a proxy until the program ends; the next round is another
        // start of the program.
        ApViewNetworkAccessManager::networkAccessManager()->setProxy(QNetworkProxy());
    }

    void storedProxyHoldsFromTheFirstRequest_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("type"); // 1 SOCKS 5, 2 HTTP
        for (const char* road : {"probe", "torrent link", "favourites"}) {
            QTest::addRow("%s through an HTTP proxy", road) << QString::fromLatin1(road) << 2;
            QTest::addRow("%s through a SOCKS 5 proxy", road) << QString::fromLatin1(road) << 1;
        }
    }
    // A proxy stored in an earlier run holds for the first request of this one.
    void storedProxyHoldsFromTheFirstRequest()
    {
        QFETCH(QString, road);
        QFETCH(int, type);
        storeProxy(road, type, &m_first);
        startWithoutSession();
        // The favourites page only arrives with the HTTP proxy, whose log tells by its address.
        if (road == QLatin1String("favourites"))
            servePage(m_first);
        request(road);
        QCOMPARE(straight(road), 0);
        QVERIFY(m_first.passed(type, addressOf(road)));
        QVERIFY(!m_fixture.window().manager->sessionLoaded);
    }

    void proxySavedInSettingsHoldsForTheNextRequest_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("before"); // 0 none; 1 SOCKS 5 or 2 HTTP on the first proxy
        QTest::addColumn<int>("after");  // 0 none; 1 SOCKS 5 or 2 HTTP on the second proxy
        QTest::newRow("probe: none, then HTTP") << "probe" << 0 << 2;
        QTest::newRow("probe: HTTP, then another HTTP") << "probe" << 2 << 2;
        QTest::newRow("probe: HTTP, then none") << "probe" << 2 << 0;
        QTest::newRow("torrent link: none, then SOCKS 5") << "torrent link" << 0 << 1;
        QTest::newRow("torrent link: SOCKS 5, then HTTP") << "torrent link" << 1 << 2;
        QTest::newRow("favourites: none, then HTTP") << "favourites" << 0 << 2;
    }
    // A proxy changed in Settings holds from the next request on, session or not.
    void proxySavedInSettingsHoldsForTheNextRequest()
    {
        QFETCH(QString, road);
        QFETCH(int, before);
        QFETCH(int, after);
        if (before != 0)
            storeProxy(road, before, &m_first);
        startWithoutSession();
        const QString url = addressOf(road);
        if (road == QLatin1String("favourites")) {
            servePage(m_second);
        } else {
            // The first request goes where the stored setting says.
            request(road);
            QCOMPARE(straight(road), before == 0 ? 1 : 0);
            if (before != 0)
                QVERIFY(m_first.passed(before, url));
            clearLogs();
        }

        saveInSettings(road, after, m_second.port(after == 0 ? 2 : after));
        request(road);
        QCOMPARE(straight(road), after == 0 ? 1 : 0);
        if (after != 0)
            QVERIFY(m_second.passed(after, url));
        QCOMPARE(m_first.seen(1, url) + m_first.seen(2, url), 0);
        QVERIFY(!m_fixture.window().manager->sessionLoaded);
    }

private:
    VorlaAppFixture m_fixture;
    QTemporaryDir m_dir;
    BtTestPeer m_peer;
    VorlaTest::HttpTestServer m_server;
    RecordingProxy m_first;
    RecordingProxy m_second;
};

VORLA_APP_TEST_MAIN(TestProxyFromTheFirstRequest)
#include "test_proxy_from_the_first_request.moc"
