#include "support/vorla_test.h"
#include "support/http_test_server.h"
#include "support/testutil.h"

#include "engine/net/ap_http_client.h"

#include <QTemporaryDir>

#include <memory>

using VorlaTest::HttpFileOptions;
using VorlaTest::HttpTestServer;

namespace {

// Records a client's signals in order and collects the body of 2xx replies.
struct Recorder {
    QObject ctx; // ends the connections with this record
    QStringList events;
    QByteArray body;
    QList<int> statuses;
    bool doneSeen = false;
    bool doneError = false;
    bool idleAgain = false;

    explicit Recorder(ApHttpClient& c)
    {
        QObject::connect(&c, &ApHttpClient::stateChanged, &ctx, [this](int s) {
            events << QStringLiteral("state:%1").arg(s);
            if (s == 0)
                idleAgain = true;
        });
        QObject::connect(&c, &ApHttpClient::responseHeaderReceived, &ctx, [this](const ApHttpResponseHeader& h) {
            events << QStringLiteral("header:%1").arg(h.statusCode());
            statuses << h.statusCode();
        });
        QObject::connect(&c, &ApHttpClient::readyRead, &ctx, [this, &c](const ApHttpResponseHeader& h) {
            if (events.isEmpty() || events.last() != QLatin1String("data"))
                events << QStringLiteral("data");
            const QByteArray chunk = c.readAll();
            if (h.statusCode() / 100 == 2 || h.statusCode() == 404)
                body += chunk;
        });
        QObject::connect(&c, &ApHttpClient::done, &ctx, [this](bool error) {
            events << QStringLiteral("done:%1").arg(error ? "error" : "ok");
            doneSeen = true;
            doneError = error;
        });
    }
    bool finished(int ms = 20000)
    {
        return VorlaTest::waitUntil([this] { return doneSeen && idleAgain; }, ms);
    }
};

HttpFileOptions seeded(quint32 seed)
{
    HttpFileOptions o;
    o.seed = seed;
    return o;
}

ApHttpRequestHeader getHeader(const QString& path)
{
    ApHttpRequestHeader h(QStringLiteral("GET"), path);
    h.setValue(QStringLiteral("Host"), QStringLiteral("127.0.0.1"));
    h.setValue(QStringLiteral("Accept"), QStringLiteral("*/*"));
    h.setValue(QStringLiteral("User-Agent"), QStringLiteral("Vorla/1.3.5"));
    h.setValue(QStringLiteral("Cache-Control"), QStringLiteral("no-cache"));
    h.setValue(QStringLiteral("Connection"), QStringLiteral("close"));
    return h;
}

} // namespace

class HttpClientTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_server.addFile(QStringLiteral("/f.bin"), 300000, seeded(7));
        m_server.addError(QStringLiteral("/missing"), 404, "missing page\n");
        m_server.addRedirect(QStringLiteral("/moved"), QStringLiteral("/f.bin"), 302);
        HttpFileOptions slow;
        slow.seed = 3;
        slow.bytesPerSecond = 64 * 1024;
        m_server.addFile(QStringLiteral("/slow.bin"), 20 * 1024 * 1024, slow);
    }

    // A ranged request: the fields go out as given, the body arrives from the range start,
    // and the signals come as 3, header, data, done, 0.
    void rangedRequestSignalsAndFields()
    {
        ApHttpClient client;
        Recorder rec(client);
        client.setHost(QStringLiteral("127.0.0.1"), ApHttpClient::ConnectionModeHttp, m_server.port());
        ApHttpRequestHeader h = getHeader(QStringLiteral("/f.bin?x=1%202&y=%2B"));
        h.setValue(QStringLiteral("Range"), QStringLiteral("bytes=1000-"));
        h.setValue(QStringLiteral("Referer"), QStringLiteral("http://example.invalid/page"));
        client.request(h);
        QVERIFY(rec.finished());

        QCOMPARE(rec.events.first(), QStringLiteral("state:3"));
        QCOMPARE(rec.events.mid(1, 2), QStringList({"header:206", "data"}));
        QCOMPARE(rec.events.mid(rec.events.size() - 2), QStringList({"done:ok", "state:0"}));
        QCOMPARE(rec.events.count(QStringLiteral("state:3")), 1);
        QCOMPARE(rec.body, HttpTestServer::pattern(7, 1000, 299000));
        QVERIFY(client.lastResponse().hasContentLength());
        QCOMPARE(client.lastResponse().contentLength(), qint64(299000));
        QCOMPARE(client.lastResponse().value(QStringLiteral("content-range")),
                 QStringLiteral("bytes 1000-299999/300000"));

        const auto reqs = m_server.requestsFor(QStringLiteral("/f.bin?x=1%202&y=%2B"));
        QCOMPARE(reqs.size(), 1);
        const VorlaTest::HttpRequestRecord& r = reqs.first();
        QCOMPARE(r.method, QByteArray("GET"));
        QCOMPARE(r.header("Range"), QByteArray("bytes=1000-"));
        QCOMPARE(r.header("User-Agent"), QByteArray("Vorla/1.3.5"));
        QCOMPARE(r.header("Accept"), QByteArray("*/*"));
        QCOMPARE(r.header("Referer"), QByteArray("http://example.invalid/page"));
        QCOMPARE(r.header("Cache-Control"), QByteArray("no-cache"));
        QCOMPARE(r.header("Connection").toLower(), QByteArray("close"));
        QCOMPARE(r.header("Accept-Encoding"), QByteArray("identity"));
    }

    // An HTTP error status is a reply: done(false), with the status and body readable.
    // Repeated fields arrive folded into one value ("10, 10"); equal copies are one length,
    // copies that are not all the same number contradict each other, and a lone value that is
    // no decimal number is no length.
    void contentLengthKinds_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("length");
        QTest::newRow("missing") << QStringList() << int(ApHttpHeader::LengthMissing) << qint64(0);
        QTest::newRow("plain") << QStringList{"10000"} << int(ApHttpHeader::LengthValid) << qint64(10000);
        QTest::newRow("zero") << QStringList{"0"} << int(ApHttpHeader::LengthValid) << qint64(0);
        QTest::newRow("equal copies folded") << QStringList{"10, 10"} << int(ApHttpHeader::LengthValid) << qint64(10);
        QTest::newRow("equal copies apart") << QStringList{"10", " 10 "} << int(ApHttpHeader::LengthValid) << qint64(10);
        QTest::newRow("different copies") << QStringList{"10, 9"} << int(ApHttpHeader::LengthConflict) << qint64(0);
        QTest::newRow("different copies apart") << QStringList{"10", "9"} << int(ApHttpHeader::LengthConflict) << qint64(0);
        QTest::newRow("abc") << QStringList{"abc"} << int(ApHttpHeader::LengthUnknown) << qint64(0);
        QTest::newRow("-5") << QStringList{"-5"} << int(ApHttpHeader::LengthUnknown) << qint64(0);
        QTest::newRow("+5") << QStringList{"+5"} << int(ApHttpHeader::LengthUnknown) << qint64(0);
        // The network layer frames by the first copy: any other value contradicts it.
        QTest::newRow("number and text") << QStringList{"10, abc"} << int(ApHttpHeader::LengthConflict) << qint64(0);
        QTest::newRow("number and text apart") << QStringList{"100", "abc"} << int(ApHttpHeader::LengthConflict) << qint64(0);
        QTest::newRow("text and number apart") << QStringList{"abc", "100"} << int(ApHttpHeader::LengthConflict) << qint64(0);
        QTest::newRow("text twice") << QStringList{"abc", "abc"} << int(ApHttpHeader::LengthConflict) << qint64(0);
        QTest::newRow("number and nothing") << QStringList{"10,"} << int(ApHttpHeader::LengthConflict) << qint64(0);
        QTest::newRow("empty") << QStringList{""} << int(ApHttpHeader::LengthUnknown) << qint64(0);
        QTest::newRow("too long") << QStringList{"99999999999999999999"} << int(ApHttpHeader::LengthUnknown) << qint64(0);
    }

    void contentLengthKinds()
    {
        QFETCH(QStringList, fields);
        ApHttpResponseHeader header(200, QStringLiteral("OK"));
        for (const QString& field : fields)
            header.addValue(QStringLiteral("Content-Length"), field);
        QFETCH(int, kind);
        QFETCH(qint64, length);
        qint64 read = 0;
        QCOMPARE(int(header.contentLengthKind(&read)), kind);
        QCOMPARE(read, length);
        QCOMPARE(header.contentLength(), length);
    }

    // A transfer coding frames the body: no Content-Length beside it is the reply's length.
    void transferCodingLeavesNoLength_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("one length") << QStringList{"100"};
        QTest::newRow("contradicting lengths") << QStringList{"100", "abc"};
        QTest::newRow("no length") << QStringList();
    }
    void transferCodingLeavesNoLength()
    {
        QFETCH(QStringList, fields);
        ApHttpResponseHeader header(200, QStringLiteral("OK"));
        for (const QString& field : fields)
            header.addValue(QStringLiteral("Content-Length"), field);
        header.addValue(QStringLiteral("Transfer-Encoding"), QStringLiteral("chunked"));
        QCOMPARE(int(header.contentLengthKind()), int(ApHttpHeader::LengthMissing));
        QCOMPARE(header.contentLength(), qint64(0));
    }

    // A 206's range as its Content-Range names it; a field that names no range is none.
    void contentRanges_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<qint64>("complete");
        QTest::newRow("whole") << "bytes 0-99/100" << true << qint64(0) << qint64(99) << qint64(100);
        QTest::newRow("length unknown") << "bytes 5-9/*" << true << qint64(5) << qint64(9) << qint64(-1);
        QTest::newRow("past 4 GiB") << " Bytes 4294967296-4294967299/4294967300 " << true << qint64(4294967296)
                                    << qint64(4294967299) << qint64(4294967300);
        QTest::newRow("missing") << "" << false << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("unsatisfied") << "bytes */100" << false << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("end before start") << "bytes 9-5/100" << false << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("end past the length") << "bytes 0-100/100" << false << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("negative start") << "bytes -1-5/100" << false << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("other unit") << "items 0-5/100" << false << qint64(0) << qint64(0) << qint64(0);
    }
    void contentRanges()
    {
        QFETCH(QString, field);
        QFETCH(bool, valid);
        ApHttpResponseHeader header(206, QStringLiteral("Partial Content"));
        if (!field.isEmpty())
            header.addValue(QStringLiteral("Content-Range"), field);
        qint64 first = 0;
        qint64 last = 0;
        qint64 complete = 0;
        QCOMPARE(header.contentRange(&first, &last, &complete), valid);
        if (valid) {
            QTEST(first, "first");
            QTEST(last, "last");
            QTEST(complete, "complete");
        }
    }

    void errorStatusIsAReply()
    {
        ApHttpClient client;
        Recorder rec(client);
        client.setHost(QStringLiteral("127.0.0.1"), ApHttpClient::ConnectionModeHttp, m_server.port());
        client.request(getHeader(QStringLiteral("/missing")));
        QVERIFY(rec.finished());
        QVERIFY(!rec.doneError);
        QCOMPARE(rec.statuses, QList<int>({404}));
        QCOMPARE(client.lastResponse().statusCode(), 404);
        QCOMPARE(rec.body, QByteArray("missing page\n"));
    }

    // Credentials are offered to the host they were set for, and to no other.
    void credentialsStayWithTheirHost()
    {
        HttpFileOptions locked;
        locked.seed = 5;
        locked.basicAuth = "anna:s3cret";
        HttpTestServer other;
        QVERIFY(other.start());
        m_server.addFile(QStringLiteral("/auth.bin"), 5000, locked);
        other.addFile(QStringLiteral("/auth.bin"), 5000, locked);

        ApHttpClient client;
        {
            Recorder rec(client);
            client.setHost(QStringLiteral("127.0.0.1"), ApHttpClient::ConnectionModeHttp, m_server.port());
            client.setUser(QStringLiteral("anna"), QStringLiteral("s3cret"));
            client.request(getHeader(QStringLiteral("/auth.bin")));
            QVERIFY(rec.finished());
            QVERIFY(!rec.doneError);
            QCOMPARE(rec.statuses.last(), 200);
            QCOMPARE(rec.body, HttpTestServer::pattern(5, 0, 5000));
        }
        {
            Recorder rec(client);
            client.setHost(QStringLiteral("127.0.0.1"), ApHttpClient::ConnectionModeHttp, other.port());
            client.request(getHeader(QStringLiteral("/auth.bin")));
            QVERIFY(rec.finished());
            QVERIFY(!rec.doneError);
            QCOMPARE(rec.statuses, QList<int>({401}));
            const auto reqs = other.requests();
            QVERIFY(!reqs.isEmpty());
            for (const auto& r : reqs)
                QVERIFY(!r.hasHeader("Authorization"));
        }
    }

    // A request queued from the header slot (the way a redirect is followed) runs after the
    // current one; the pair reports one 3 and one 0 around a single done.
    void requestQueuedFromHeaderSlot()
    {
        ApHttpClient client;
        Recorder rec(client);
        const quint16 port = m_server.port();
        QObject::connect(&client, &ApHttpClient::responseHeaderReceived, [&](const ApHttpResponseHeader& h) {
            if (h.statusCode() == 302) {
                client.setHost(QStringLiteral("127.0.0.1"), ApHttpClient::ConnectionModeHttp, port);
                client.request(getHeader(h.value(QStringLiteral("location"))));
            }
        });
        client.setHost(QStringLiteral("127.0.0.1"), ApHttpClient::ConnectionModeHttp, port);
        client.request(getHeader(QStringLiteral("/moved")));
        QVERIFY(rec.finished());
        QCOMPARE(rec.statuses, QList<int>({302, 200}));
        QCOMPARE(rec.events.count(QStringLiteral("state:3")), 1);
        QCOMPARE(rec.events.count(QStringLiteral("state:0")), 1);
        QCOMPARE(rec.events.count(QStringLiteral("done:ok")), 1);
        QCOMPARE(rec.events.last(), QStringLiteral("state:0"));
        QCOMPARE(rec.body, HttpTestServer::pattern(7, 0, 300000));
    }

    // abort() from inside readyRead: done(true) and stateChanged(0) come later, from the loop.
    void abortMidBodyIsDeliveredLater()
    {
        ApHttpClient client;
        Recorder rec(client);
        bool inAbort = false;
        bool signalInsideAbort = false;
        bool aborted = false;
        int eventsAtAbort = -1;
        QObject::connect(&client, &ApHttpClient::done, [&] { signalInsideAbort |= inAbort; });
        QObject::connect(&client, &ApHttpClient::stateChanged, [&] { signalInsideAbort |= inAbort; });
        QObject::connect(&client, &ApHttpClient::readyRead, [&] {
            if (aborted || rec.body.size() < 100000)
                return;
            aborted = true;
            inAbort = true;
            client.abort();
            inAbort = false;
            eventsAtAbort = rec.events.size();
        });
        client.setHost(QStringLiteral("127.0.0.1"), ApHttpClient::ConnectionModeHttp, m_server.port());
        client.request(getHeader(QStringLiteral("/slow.bin")));
        QVERIFY(rec.finished(30000));
        QVERIFY(aborted);
        QVERIFY(!signalInsideAbort);
        QVERIFY(rec.doneError);
        QVERIFY(!client.errorString().isEmpty());
        QCOMPARE(rec.events.mid(eventsAtAbort), QStringList({"done:error", "state:0"}));
        QCOMPARE(client.state(), int(ApHttpClient::Unconnected));
    }

    // Certificates are checked: a self-signed server fails until its certificate is trusted.
    void tlsCertificateIsChecked()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        VorlaTest::TestTlsFiles tls;
        QString why;
        QVERIFY2(tls.generate(dir.path(), &why), qPrintable(why));
        HttpTestServer server;
        QVERIFY(server.startTls(tls.certFile, tls.keyFile));
        server.addFile(QStringLiteral("/s.bin"), 70000, seeded(9));

        {
            ApHttpClient client;
            Recorder rec(client);
            client.setHost(QStringLiteral("127.0.0.1"), ApHttpClient::ConnectionModeHttps, server.port());
            client.request(getHeader(QStringLiteral("/s.bin")));
            QVERIFY(rec.finished());
            QVERIFY(rec.doneError);
            QVERIFY(rec.statuses.isEmpty());
            QVERIFY(rec.body.isEmpty());
            QVERIFY2(client.errorString().contains(QLatin1String("certificate"), Qt::CaseInsensitive),
                     qPrintable(client.errorString()));
        }

        VorlaTest::trustCertificate(tls.certificate());
        ApHttpClient client;
        Recorder rec(client);
        client.setHost(QStringLiteral("127.0.0.1"), ApHttpClient::ConnectionModeHttps, server.port());
        client.request(getHeader(QStringLiteral("/s.bin")));
        QVERIFY(rec.finished());
        QVERIFY2(!rec.doneError, qPrintable(client.errorString()));
        QCOMPARE(rec.body, HttpTestServer::pattern(9, 0, 70000));
    }

    // Each client has its own manager: ten of them are connected at the same time.
    void tenClientsRunAtOnce()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        HttpFileOptions slow;
        slow.bytesPerSecond = 8 * 1024;
        server.addFile(QStringLiteral("/slow.bin"), 4 * 1024 * 1024, slow);

        std::vector<std::unique_ptr<ApHttpClient>> clients;
        std::vector<std::unique_ptr<Recorder>> recs;
        for (int i = 0; i < 10; ++i) {
            clients.push_back(std::make_unique<ApHttpClient>());
            recs.push_back(std::make_unique<Recorder>(*clients.back()));
            clients.back()->setHost(QStringLiteral("127.0.0.1"), ApHttpClient::ConnectionModeHttp, server.port());
            clients.back()->request(getHeader(QStringLiteral("/slow.bin")));
        }
        QVERIFY(VorlaTest::waitUntil([&] { return server.openConnections() == 10; }, 20000));
        QCOMPARE(server.maxOpenConnections(), 10);
        for (auto& c : clients)
            c->abort();
        for (auto& r : recs) {
            QVERIFY(r->finished());
            QVERIFY(r->doneError);
        }
    }

private:
    HttpTestServer m_server;
};

VORLA_TEST_MAIN(HttpClientTest)
#include "test_http_client.moc"
