// The HTTP/FTP proxy set in the dialog carries the engine's downloads: the headless driver,
// run on the store the dialog wrote, fetches through a local stand-in proxy.
#include "support/vorla_test.h"

#include "config_dialog_fixture.h"

#include "support/http_test_server.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace ConfigTest;
using VorlaTest::HttpTestServer;
namespace K = ApKeys::Config;

// Types an HTTP proxy into the dialog, saves it with OK, then starts vorla-driver as a separate
// process on the same settings and checks which way its download travelled. Two local servers make
// the route visible: the proxy alone holds the file, registered under its absolute URL, while the
// origin only records what reaches it. The dialog has to be accepted before the driver starts,
// because the proxy settings reach the driver through the store and not through its arguments.
class TestConfigProxyDriver : public QObject
{
    Q_OBJECT

private slots:
    void httpDownloadGoesThroughTheConfiguredProxy()
    {
        clearStore();
        const QString password = QStringLiteral("p@ss w0rd");
        HttpTestServer origin;
        HttpTestServer proxy;
        QVERIFY(origin.start());
        QVERIFY(proxy.start());
        const QString fileUrl = origin.url(QStringLiteral("/file"));
        const QByteArray body = HttpTestServer::pattern(7, 0, 300000);
        // A proxy is asked for the absolute URL; the origin itself has no such file.
        proxy.addData(fileUrl, body);

        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::ProxyCategory);
            QComboBox* type = t.w<QComboBox>("proxy_httpftp_type_comboBox");
            type->setFocus();
            // The cleared store leaves the list on its first entry, "Non Proxy", so two steps down
            // pass Socks5 and land on HTTP.
            QTest::keyClick(type, Qt::Key_Down);
            QTest::keyClick(type, Qt::Key_Down);
            QCOMPARE(type->currentText(), QStringLiteral("HTTP"));
            t.typeInto("proxy_httpftp_host_lineEdit", QStringLiteral("127.0.0.1"));
            t.typeInto("proxy_httpftp_port_spinBox", QString::number(proxy.port()));
            t.typeInto("proxy_httpftp_username_lineEdit", QStringLiteral("u"));
            t.typeInto("proxy_httpftp_password_lineEdit", password);
            t.click("ok_pushButton");
        });
        QCOMPARE(stored(path(K::Proxy::HTTPFTP, K::Proxy::Port)).toInt(), int(proxy.port()));

        QTemporaryDir out;
        QVERIFY(out.isValid());
        const QString target = out.filePath(QStringLiteral("file.bin"));
        // The driver's settings follow XDG_CONFIG_HOME, which --config-dir sets: the same store.
        const QString configDir = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
        QVERIFY(!configDir.isEmpty());
        QProcess driver;
        driver.start(QStringLiteral(VORLA_PROGRAM_DIR "/vorla-driver"),
                     {QStringLiteral("--config-dir"), configDir, QStringLiteral("--timeout"), QStringLiteral("120"),
                      QStringLiteral("--connections"), QStringLiteral("1"), fileUrl, target});
        QVERIFY2(driver.waitForStarted(VorlaTest::scaledMs(10000)), "vorla-driver did not start");
        QVERIFY(driver.waitForFinished(VorlaTest::scaledMs(180000)));
        // Both streams are joined so that the failure text and the password check at the end cover
        // everything the driver printed.
        const QByteArray output = driver.readAllStandardOutput() + driver.readAllStandardError();
        QVERIFY2(driver.exitCode() == 0, output.right(3000).constData());

        bool proxied = false;
        // A client sends the absolute URL as the request target only when it talks to a proxy, so
        // one GET with exactly that path is enough proof; other requests in the record do not
        // matter.
        for (const VorlaTest::HttpRequestRecord& request : proxy.requests())
            proxied = proxied || (request.method == "GET" && request.path == fileUrl.toLatin1());
        QVERIFY(proxied);
        // Rules out a direct attempt at the origin that failed before the proxy was used, which
        // the correct file alone would not reveal.
        QVERIFY(origin.requests().isEmpty());
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == body);
        QVERIFY(!output.contains(password.toUtf8()));
    }
};

VORLA_TEST_MAIN(TestConfigProxyDriver)
#include "test_config_proxy_driver.moc"
