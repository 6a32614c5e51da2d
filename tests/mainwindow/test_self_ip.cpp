// The self-IP lookup: the reply reader over the reply forms the vendor's script may give, and
// the real main window posting to the in-process stand-in and storing "SelfIP".
#include "support/main_window_test_access.h"
#include "support/vorla_test.h"

#include "mainwindow/ap_info_submit.h"
#include "mainwindow/main_window.h"
#include "web_pages_fixture.h"

#include <memory>

using namespace WebPagesFixture;

class TestSelfIp : public QObject
{
    Q_OBJECT

private slots:
    void readsTheReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("address");
        QTest::newRow("the address alone") << QByteArray("@[vrl]@selfip=>192.0.2.7@[vrl]@") << "192.0.2.7";
        QTest::newRow("text around the markers")
            << QByteArray("<html>x@[vrl]@selfip=>203.0.113.9@[vrl]@</html>\n") << "203.0.113.9";
        QTest::newRow("unknown") << QByteArray("@[vrl]@##@[vrl]@") << "";
        QTest::newRow("markers in capitals") << QByteArray("@[VRL]@selfip=>192.0.2.7@[VRL]@") << "";
        QTest::newRow("one marker before") << QByteArray("@[vrl]@selfip=>192.0.2.7") << "";
        QTest::newRow("one marker after") << QByteArray("selfip=>192.0.2.7@[vrl]@") << "";
        QTest::newRow("no address") << QByteArray("@[vrl]@selfip=>@[vrl]@") << "";
        QTest::newRow("further parts") << QByteArray("@[vrl]@selfip=>192.0.2.7=>more@[vrl]@") << "192.0.2.7";
        QTest::newRow("another name") << QByteArray("@[vrl]@myip=>192.0.2.7@[vrl]@") << "";
        QTest::newRow("not an address") << QByteArray("@[vrl]@selfip=>abc@[vrl]@") << "";
        QTest::newRow("an IPv6 address") << QByteArray("@[vrl]@selfip=>2001:db8::1@[vrl]@") << "";
        // The last part, 256, is one above the 255 that fits in an IPv4 byte, so four numeric
        // parts are not enough to be accepted.
        QTest::newRow("a part out of range") << QByteArray("@[vrl]@selfip=>192.0.2.256@[vrl]@") << "";
        QTest::newRow("three parts") << QByteArray("@[vrl]@selfip=>192.0.2@[vrl]@") << "";
        QTest::newRow("cut at a zero byte") << QByteArray("@[vrl]@selfip=>192.0.2.7\0@[vrl]@", 31) << "";
        // What follows the padding is the form accepted in the first row, so the empty result
        // comes from its position: it starts after MaxReplyBytes spaces, where the reader no
        // longer looks.
        QTest::newRow("beyond the read limit")
            << QByteArray(int(ApInfoSubmit::MaxReplyBytes), ' ') + "@[vrl]@selfip=>192.0.2.7@[vrl]@" << "";
    }

    void readsTheReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, address);
        QCOMPARE(ApInfoSubmit::selfIpFromReply(body), address);
    }

    void storesTheAddress_data()
    {
        QTest::addColumn<QVariant>("storedPhrase");
        QTest::addColumn<QByteArray>("postedBody");
        QTest::addColumn<QString>("selfIp");
        QTest::newRow("the default phrase") << QVariant() << QByteArray("checkphrase=vorlaprobe") << "192.0.2.7";
        // The ampersand has to arrive as %26, or the form body would split into a second field.
        // This row expects the address that was stored beforehand, so a reply without an address
        // must leave the setting as it was.
        QTest::newRow("another phrase") << QVariant(QStringLiteral("other&phrase"))
                                        << QByteArray("checkphrase=other%26phrase") << "198.51.100.1";
    }

    void storesTheAddress()
    {
        QFETCH(QVariant, storedPhrase);
        QFETCH(QByteArray, postedBody);
        QFETCH(QString, selfIp);
        VendorServer::Options options;
        options.selfIp = QStringLiteral("192.0.2.7");
        VendorServer::Server server(options);
        QVERIFY(server.start());
        keepEngineLocal(server.baseUrl());
        writeSetting(QStringLiteral("SelfIPCheckPhrase"), storedPhrase);
        writeSetting(QStringLiteral("SelfIP"), QStringLiteral("198.51.100.1"));

        MainWindow window;
        // The reply is delivered through the event loop, which runs in the wait below, so a spy
        // attached after the constructor still sees it.
        QSignalSpy answered(&VorlaTest::inside(window).selfIpSubmit.manager, &QNetworkAccessManager::finished);
        QVERIFY(answered.wait(VorlaTest::scaledMs(15000)));
        QCOMPARE(readSetting(QStringLiteral("SelfIP")).toString(), selfIp);
        const QList<VendorServer::RequestRecord> posts = server.requestsFor(SelfIpPath);
        // Exactly one request is expected; this also guards the first() calls that follow from an
        // empty list.
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().method, QByteArray("POST"));
        QCOMPARE(posts.first().body, postedBody);
        QCOMPARE(posts.first().contentType, QByteArray("application/x-www-form-urlencoded"));
    }
};

VORLA_TEST_MAIN(TestSelfIp)
#include "test_self_ip.moc"
