#include "support/vorla_test.h"
#include "support/http_test_server.h"
#include "support/testutil.h"

#include "engine/net/ap_failure_reason.h"
#include "engine/net/ap_http_client.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <sys/socket.h>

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

// A server of a few lines for what the shared test server does not do: it keeps connections
// alive and answers each request as `answer` says. An empty answer closes the connection
// without one, as a server does that has just timed an idle connection out.
class KeepAliveServer : public QObject {
public:
    std::function<QByteArray(const QByteArray& request, int connection, int onConnection)> answer;
    QList<QByteArray> requests;
    int connections = 0;
    QHash<int, QTcpSocket*> sockets; // by connection number, while open

    bool start()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                const int connection = ++connections;
                sockets.insert(connection, socket);
                QObject::connect(socket, &QObject::destroyed, this, [this, connection] { sockets.remove(connection); });
                auto served = std::make_shared<int>(0);
                auto head = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [=] {
                    *head += socket->readAll();
                    int end;
                    while ((end = head->indexOf("\r\n\r\n")) >= 0) {
                        const QByteArray request = head->left(end);
                        head->remove(0, end + 4);
                        requests.append(request);
                        const QByteArray reply = answer(request, connection, ++*served);
                        if (reply.isEmpty()) {
                            socket->abort();
                            return;
                        }
                        socket->write(reply);
                    }
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        return m_server.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
};

QByteArray fieldOf(const QByteArray& request, const QByteArray& name)
{
    for (const QByteArray& line : request.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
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

    // The body ends where its framing says, and only there: a chunked reply whose framing
    // breaks, or that ends before its last chunk, fails with what was wrong instead of ending as
    // a shorter body; a reply cut before its Content-Length does too.
    void framingIsChecked_data()
    {
        QTest::addColumn<QByteArray>("reply"); // after the status line
        QTest::addColumn<QByteArray>("body"); // the whole body, or what may arrive before the failure
        QTest::addColumn<QString>("failure"); // empty: the reply ends cleanly

        const QByteArray body = HttpTestServer::pattern(4, 0, 9000);
        const QByteArray chunked = "Transfer-Encoding: chunked\r\n\r\n";
        const QByteArray good = "BB8\r\n" + body.left(3000) + "\r\n" + "bb8;part=2\r\n" + body.mid(3000, 3000)
                                + "\r\n";
        const QByteArray rest = "BB8 ; last\r\n" + body.mid(6000) + "\r\n";
        const QString notASize = QStringLiteral("A chunk-size line of the reply is not a size");
        const QString cut = QStringLiteral("Server closed the connection before the end");

        QTest::newRow("sizes in capitals, extensions and a trailer")
            << chunked + good + rest + "0\r\nX-Sum: 1\r\n\r\n" << body << QString();
        QTest::newRow("lines ending in LF alone")
            << "Transfer-Encoding: chunked\n\n" + QByteArray("bb8\n") + body.left(3000) + "\n1770\n" + body.mid(3000)
                   + "\n0\n\n"
            << body << QString();
        QTest::newRow("size zz") << chunked + good + "zz\r\n" + body.mid(6000) + "\r\n0\r\n\r\n" << body.left(6000)
                                 << notASize;
        QTest::newRow("size -5") << chunked + good + "-5\r\n" + body.mid(6000) + "\r\n0\r\n\r\n" << body.left(6000)
                                 << notASize;
        // Read as the last chunk ("0") with an extension: what follows is no list of fields.
        QTest::newRow("size 0x10") << chunked + good + "0x10\r\n" + body.mid(6000, 16) + "\r\n0\r\n\r\n"
                                   << body.left(6000) << QStringLiteral("The end of a chunked reply is malformed");
        // A size line holds at most 16 hex digits, leading zeros included.
        QTest::newRow("size with leading zeros")
            << chunked + good + "0000000000000000000bb8\r\n" + body.mid(6000) + "\r\n0\r\n\r\n" << body.left(6000)
            << QStringLiteral("A chunk-size line of the reply is too long");
        // 16 hex digits are a size (2^60 bytes and more): the close before that chunk's end fails.
        QTest::newRow("size of 16 hex digits")
            << chunked + good + "1000000000000bb8\r\n" + body.mid(6000) + "\r\n0\r\n\r\n"
            << body.left(6000) + body.mid(6000) + "\r\n0\r\n\r\n" << cut;
        // Read as a chunk of 0xb bytes with an extension: the bytes after those 11 break it.
        QTest::newRow("size with a space inside") << chunked + good + "b b8\r\n" + body.mid(6000) + "\r\n0\r\n\r\n"
                                                  << body.left(6011)
                                                  << QStringLiteral("A chunk of the reply is longer than its size line says");
        QTest::newRow("empty size line") << chunked + good + "\r\n" + body.mid(6000) + "\r\n0\r\n\r\n"
                                         << body.left(6000) << notASize;
        QTest::newRow("size line without end")
            << chunked + good + QByteArray(1034, '1') << body.left(6000)
            << QStringLiteral("A chunk-size line of the reply is too long");
        QTest::newRow("chunk longer than its size")
            << chunked + good + "bb7\r\n" + body.mid(6000) + "\r\n0\r\n\r\n" << body.left(8999)
            << QStringLiteral("A chunk of the reply is longer than its size line says");
        QTest::newRow("no last chunk") << chunked + good + rest << body << cut;
        QTest::newRow("cut inside a chunk") << chunked + good + rest.left(100) << body.left(6100 - 6) << cut;
        QTest::newRow("cut inside the trailer") << chunked + good + rest + "0\r\nX-Sum: 1\r\n" << body << cut;
        QTest::newRow("cut before the Content-Length")
            << "Content-Length: 9000\r\n\r\n" + body.left(5000) << body.left(5000) << cut;
        QTest::newRow("no length: the close ends it") << "\r\n" + body << body << QString();
    }
    void framingIsChecked()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        const QString path = QStringLiteral("/framing/")
                             + QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("-"));
        m_server.addRaw(path, "HTTP/1.1 200 OK\r\nConnection: close\r\n" + reply);

        ApHttpClient client;
        Recorder rec(client);
        client.setHost(QStringLiteral("127.0.0.1"), ApHttpClient::ConnectionModeHttp, m_server.port());
        client.request(getHeader(path));
        QVERIFY(rec.finished());
        QCOMPARE(rec.statuses, QList<int>({200}));
        if (failure.isEmpty()) {
            QVERIFY2(!rec.doneError, qPrintable(client.errorString()));
            QCOMPARE(rec.body, body);
            return;
        }
        QVERIFY2(rec.doneError, "a broken reply never ends as a clean one");
        QVERIFY2(client.errorString().startsWith(failure), qPrintable(client.errorString()));
        QVERIFY2(body.startsWith(rec.body) && rec.body.size() <= body.size(), qPrintable(QString::number(rec.body.size())));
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
        // Nothing asks for a coding: the body is the server's bytes.
        QVERIFY(!r.hasHeader("Accept-Encoding"));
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
        // Copies that do not all say the same number contradict each other.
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
            // Taken once, the credentials go with the next request to that server at once.
            Recorder rec(client);
            const int asked = m_server.requestsFor(QStringLiteral("/auth.bin")).size();
            client.request(getHeader(QStringLiteral("/auth.bin")));
            QVERIFY(rec.finished());
            QCOMPARE(rec.statuses, QList<int>({200}));
            QCOMPARE(m_server.requestsFor(QStringLiteral("/auth.bin")).size(), asked + 1);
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

    // The status line and the fields are read as strictly as the body: a reply that is not
    // HTTP/1.x, or whose header is malformed or endless, fails; interim replies and folded
    // fields are read as they are meant.
    void headerIsChecked_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status"); // 0: none reaches the reader
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");

        QTest::newRow("interim reply first") << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n"
                                                           "Content-Length: 2\r\n\r\nok")
                                             << 200 << QByteArray("ok") << QString();
        QTest::newRow("folded field") << QByteArray("HTTP/1.1 200 OK\r\nX-Note: a\r\n b\r\nContent-Length: 2\r\n\r\nok")
                                      << 200 << QByteArray("ok") << QString();
        QTest::newRow("204 with a length has no body")
            << QByteArray("HTTP/1.1 204 No Content\r\nContent-Length: 5\r\n\r\nnever") << 204 << QByteArray() << QString();
        QTest::newRow("not HTTP") << QByteArray("ICY 200 OK\r\n\r\nbody") << 0 << QByteArray()
                                  << QStringLiteral("Invalid HTTP response");
        QTest::newRow("HTTP/2 status line") << QByteArray("HTTP/2 200\r\n\r\nbody") << 0 << QByteArray()
                                            << QStringLiteral("Invalid HTTP response");
        QTest::newRow("field without a colon") << QByteArray("HTTP/1.1 200 OK\r\nno colon here\r\n\r\nbody") << 0
                                               << QByteArray() << QStringLiteral("Invalid HTTP response");
        QTest::newRow("endless header")
            << QByteArray("HTTP/1.1 200 OK\r\nX-Long: ") + QByteArray(200 * 1024, 'a') << 0 << QByteArray()
            << QStringLiteral("Server sent a header that is too long");
        QTest::newRow("switching protocols") << QByteArray("HTTP/1.1 101 Switching Protocols\r\n\r\n") << 0
                                             << QByteArray() << QStringLiteral("Invalid HTTP response");
        // A length is one plain decimal number within range, told once or repeated the same:
        // anything else frames no file, and the reply fails before its body.
        const QByteArray ok = "HTTP/1.1 200 OK\r\n";
        const QByteArray body = "\r\n\r\n" + QByteArray(5000, 'x');
        const QString notANumber = QStringLiteral("Server sent a length that is not a plain number");
        const QString invalid = QStringLiteral("Invalid HTTP response");
        QTest::newRow("length abc") << ok + "Content-Length: abc" + body << 0 << QByteArray() << notANumber;
        QTest::newRow("length -5") << ok + "Content-Length: -5" + body << 0 << QByteArray() << notANumber;
        QTest::newRow("length +5") << ok + "Content-Length: +5" + body << 0 << QByteArray() << notANumber;
        QTest::newRow("length of 19 digits")
            << ok + "Content-Length: 0000000000000005000" + body << 0 << QByteArray() << notANumber;
        QTest::newRow("length past 2^63")
            << ok + "Content-Length: 9223372036854775808" + body << 0 << QByteArray() << notANumber;
        QTest::newRow("lengths 5000 and 50") << ok + "Content-Length: 5000\r\nContent-Length: 50" + body << 0
                                             << QByteArray() << QStringLiteral("Server sent contradicting lengths");
        // A NUL, CR or LF inside a field makes it read two ways.
        QTest::newRow("NUL inside the length")
            << ok + QByteArray("Content-Length: 50\0" "00", 22) + body << 0 << QByteArray() << invalid;
        QTest::newRow("CR inside a field") << ok + "X-Note: a\rb\r\nContent-Length: 5000" + body << 0 << QByteArray()
                                           << invalid;
        QTest::newRow("LF inside a field") << ok + "X-Note: a\nb\r\nContent-Length: 5000" + body << 0 << QByteArray()
                                           << invalid;
        // Only a lone chunked frames the body as the file was sent.
        const QString coding = QStringLiteral("Server sent the file in a transfer coding that is not read: %1");
        QTest::newRow("gzip, chunked") << ok + "Transfer-Encoding: gzip, chunked\r\n\r\n5\r\nabcde\r\n0\r\n\r\n" << 0
                                       << QByteArray() << coding.arg(QStringLiteral("gzip, chunked"));
        QTest::newRow("gzip alone") << ok + "Transfer-Encoding: gzip" + body << 0 << QByteArray()
                                    << coding.arg(QStringLiteral("gzip"));
        QTest::newRow("chunked twice")
            << ok + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nabcde\r\n0\r\n\r\n" << 0
            << QByteArray() << coding.arg(QStringLiteral("chunked, chunked"));
        // A Content-Encoding is the file's own: its bytes are the file.
        QTest::newRow("gzip as the file's own encoding")
            << ok + "Content-Encoding: gzip\r\nContent-Length: 5\r\n\r\n" + QByteArray("\x1f\x8b\x08\x00\x00", 5) << 200
            << QByteArray("\x1f\x8b\x08\x00\x00", 5) << QString();
    }
    void headerIsChecked()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        const QString path = QStringLiteral("/header/")
                             + QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("-"));
        m_server.addRaw(path, reply);

        ApHttpClient client;
        Recorder rec(client);
        client.setHost(QStringLiteral("127.0.0.1"), ApHttpClient::ConnectionModeHttp, m_server.port());
        client.request(getHeader(path));
        QVERIFY(rec.finished());
        QCOMPARE(rec.statuses, status ? QList<int>({status}) : QList<int>());
        if (failure.isEmpty()) {
            QVERIFY2(!rec.doneError, qPrintable(client.errorString()));
            QCOMPARE(rec.body, body);
        } else {
            QVERIFY(rec.doneError);
            QCOMPARE(client.errorString(), failure);
        }
    }

    // Requests in a row to one server share a kept-alive connection; one the server closed
    // just as the next request went out is asked again once on a new connection.
    void keptAliveConnectionCarriesTheNextRequest()
    {
        KeepAliveServer server;
        server.answer = [](const QByteArray&, int connection, int onConnection) -> QByteArray {
            if (connection == 1 && onConnection == 3)
                return QByteArray();
            if (onConnection % 2 == 0)
                return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n";
            return "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nabcde";
        };
        QVERIFY(server.start());
        ApHttpClient client;
        client.setHost(QStringLiteral("127.0.0.1"), ApHttpClient::ConnectionModeHttp, server.port());
        for (int i = 0; i < 4; ++i) {
            Recorder rec(client);
            ApHttpRequestHeader h = getHeader(QStringLiteral("/k"));
            h.removeValue(QStringLiteral("Connection"));
            client.request(h);
            QVERIFY(rec.finished());
            QVERIFY2(!rec.doneError, qPrintable(client.errorString()));
            QCOMPARE(rec.body, QByteArray("abcde"));
        }
        // 1 and 2 on the first connection, 3 refused there and asked again on the second with 4.
        QCOMPARE(server.requests.size(), 5);
        QCOMPARE(server.connections, 2);
    }

    // Bytes that wait on a kept-alive connection came before the next request: they are no
    // part of its reply, which is read from a fresh connection.
    void bytesWaitingOnAKeptConnectionAreNoReply()
    {
        KeepAliveServer server;
        server.answer = [](const QByteArray&, int, int) -> QByteArray {
            return "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nabcde";
        };
        QVERIFY(server.start());
        ApHttpClient client;
        client.setHost(QStringLiteral("127.0.0.1"), ApHttpClient::ConnectionModeHttp, server.port());
        for (int i = 0; i < 2; ++i) {
            if (i == 1) {
                // A server's stray reply, sent while the connection waits for its next request.
                QTcpSocket* first = server.sockets.value(1);
                QVERIFY(first);
                first->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nXXXXX");
                QVERIFY(first->flush() || first->bytesToWrite() == 0);
            }
            Recorder rec(client);
            ApHttpRequestHeader h = getHeader(QStringLiteral("/k"));
            h.removeValue(QStringLiteral("Connection"));
            client.request(h);
            QVERIFY(rec.finished());
            QVERIFY2(!rec.doneError, qPrintable(client.errorString()));
            QCOMPARE(rec.body, QByteArray("abcde"));
        }
        QCOMPARE(server.requests.size(), 2);
        QCOMPARE(server.connections, 2);
    }

    // A connection reset before the body's end fails the reply, whether the body has a length,
    // runs to the close, or is chunked.
    void resetBeforeTheEndFails_data()
    {
        QTest::addColumn<QByteArray>("reply");
        const QByteArray part(5000, 'r');
        QTest::newRow("with a length") << "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + part;
        QTest::newRow("without a length") << "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + part;
        QTest::newRow("chunked") << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1388\r\n" + part + "\r\n";
    }
    void resetBeforeTheEndFails()
    {
        QFETCH(QByteArray, reply);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, reply] {
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                socket->write(reply);
                socket->waitForBytesWritten(5000);
                // Closing with no linger sends a reset instead of the end of the stream.
                const linger hard = {1, 0};
                ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
                socket->abort();
                socket->deleteLater();
            });
        });
        ApHttpClient client;
        Recorder rec(client);
        client.setHost(QStringLiteral("127.0.0.1"), ApHttpClient::ConnectionModeHttp, server.serverPort());
        client.request(getHeader(QStringLiteral("/reset")));
        QVERIFY(rec.finished());
        QVERIFY2(rec.doneError, "a reset is never the end of a body");
        QVERIFY2(client.errorString().startsWith(QLatin1String("Server closed the connection")),
                 qPrintable(client.errorString()));
    }

    // A value bound for the request that holds CR, LF or NUL is refused before anything is sent:
    // a Digest login would put it into the request as it stands.
    void lineBreaksNeverReachTheRequest_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("proxyUser");
        QTest::addColumn<QString>("what");
        const QString smuggled = QStringLiteral("anna\r\nX-Evil: 1\r\n\r\nGET /other HTTP/1.1");
        QTest::newRow("Digest user name with CR LF") << smuggled << "pw" << "" << "" << "" << "user name";
        QTest::newRow("password with LF") << "anna" << "p\nw" << "" << "" << "" << "password";
        QTest::newRow("Referer with CR") << "" << "" << "Referer" << "http://a.invalid/\rX: 1" << "" << "Referer field";
        QTest::newRow("field value with NUL") << "" << "" << "User-Agent" << QStringLiteral("Vorla") + QChar(0) + "x"
                                              << "" << "User-Agent field";
        QTest::newRow("proxy's user name with LF") << "" << "" << "" << "" << "pat\nX: 1" << "proxy's user name";
    }
    void lineBreaksNeverReachTheRequest()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, proxyUser);
        QFETCH(QString, what);
        KeepAliveServer server;
        server.answer = [](const QByteArray&, int, int) -> QByteArray {
            return "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"r\", nonce=\"n\"\r\n"
                   "Content-Length: 0\r\n\r\n";
        };
        QVERIFY(server.start());
        ApHttpClient client;
        Recorder rec(client);
        if (!proxyUser.isEmpty()) {
            ApHttpProxy proxy;
            proxy.type = 2;
            proxy.host = QStringLiteral("127.0.0.1");
            proxy.port = server.port();
            proxy.user = proxyUser;
            client.setProxy(proxy);
        }
        client.setHost(QStringLiteral("127.0.0.1"), ApHttpClient::ConnectionModeHttp, server.port());
        if (!user.isEmpty())
            client.setUser(user, password);
        ApHttpRequestHeader h = getHeader(QStringLiteral("/f"));
        if (!field.isEmpty())
            h.setValue(field, value);
        client.request(h);
        QVERIFY(rec.finished());
        QVERIFY(rec.doneError);
        QCOMPARE(rec.events, QStringList({"state:3", "done:error", "state:0"}));
        QCOMPARE(client.errorString(), ApFailureReason::lineBreakIn(what));
        QCOMPARE(client.networkError(), ApFailureReason::OwnReason);
        QCOMPARE(server.connections, 0);
    }

    // A reader that leaves the body unread holds the transfer: the client keeps at most its
    // buffer's worth, the server waits, and the body arrives whole once it is read.
    void readerThatLagsPausesTheTransfer()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        const qint64 size = 32 * 1024 * 1024;
        server.addFile(QStringLiteral("/big.bin"), size, seeded(11));
        ApHttpClient client;
        Recorder rec(client); // reads nothing but the 404 page and 2xx bodies it is handed
        QByteArray body;
        bool reading = false;
        QObject::disconnect(&client, &ApHttpClient::readyRead, &rec.ctx, nullptr);
        QObject::connect(&client, &ApHttpClient::readyRead, &rec.ctx, [&] {
            if (reading)
                body += client.readAll();
        });
        client.setHost(QStringLiteral("127.0.0.1"), ApHttpClient::ConnectionModeHttp, server.port());
        client.request(getHeader(QStringLiteral("/big.bin")));
        // The reader holds still until the server has stopped sending.
        QVERIFY(VorlaTest::waitUntil([&] { return server.bodyBytesSent() > 0; }, 20000));
        qint64 sent = -1;
        QVERIFY(VorlaTest::waitUntil(
            [&] {
                const qint64 now = server.bodyBytesSent();
                const bool still = now == sent;
                sent = now;
                return still && VorlaTest::staysFalse([&] { return server.bodyBytesSent() != sent; }, 300);
            },
            30000));
        QVERIFY(server.bodyBytesSent() < size);
        QVERIFY2(client.peakBuffered() <= ApHttpClient::ReadBufferSize, qPrintable(QString::number(client.peakBuffered())));
        QVERIFY(!rec.doneSeen);
        reading = true;
        body += client.readAll();
        QVERIFY(rec.finished(60000));
        QVERIFY2(!rec.doneError, qPrintable(client.errorString()));
        QVERIFY(body == HttpTestServer::pattern(11, 0, size));
        QVERIFY(client.peakBuffered() <= ApHttpClient::ReadBufferSize);
    }

    // A proxy that asks for Digest gets Digest, with its own realm and nonce.
    void digestLoginAtAnHttpProxy()
    {
        KeepAliveServer proxy;
        const QByteArray realm = "proxy";
        const QByteArray nonce = "pn0nce";
        proxy.answer = [&](const QByteArray& request, int, int) -> QByteArray {
            if (!fieldOf(request, "Proxy-Authorization").startsWith("Digest "))
                return "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Digest realm=\"" + realm
                       + "\", nonce=\"" + nonce + "\", qop=\"auth\"\r\nContent-Length: 3\r\n\r\nno\n";
            return "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nfile";
        };
        QVERIFY(proxy.start());
        ApHttpClient client;
        Recorder rec(client);
        ApHttpProxy settings;
        settings.type = 2;
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = proxy.port();
        settings.user = QStringLiteral("pat");
        settings.password = QStringLiteral("pw");
        client.setProxy(settings);
        client.setHost(QStringLiteral("files.invalid"), ApHttpClient::ConnectionModeHttp, 8080);
        ApHttpRequestHeader h(QStringLiteral("GET"), QStringLiteral("/d.bin"));
        h.setValue(QStringLiteral("Host"), QStringLiteral("files.invalid:8080"));
        client.request(h);
        QVERIFY(rec.finished());
        QVERIFY2(!rec.doneError, qPrintable(client.errorString()));
        QCOMPARE(rec.statuses, QList<int>({200}));
        QCOMPARE(rec.body, QByteArray("file"));
        const QByteArray answer = fieldOf(proxy.requests.last(), "Proxy-Authorization");
        auto param = [&answer](const QByteArray& name) {
            const QRegularExpression re(QStringLiteral("%1=\"?([^\",]*)").arg(QString::fromLatin1(name)));
            return re.match(QString::fromLatin1(answer)).captured(1).toLatin1();
        };
        auto md5 = [](const QByteArray& text) { return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex(); };
        QCOMPARE(param("username"), QByteArray("pat"));
        QCOMPARE(param("realm"), realm);
        const QByteArray expected = md5(md5("pat:" + realm + ":pw") + ':' + nonce + ':' + param("nc") + ':'
                                        + param("cnonce") + ":auth:" + md5("GET:" + param("uri")));
        QCOMPARE(param("response"), expected);
    }

    // Through an HTTP proxy a plain request names the whole address and the proxy's login;
    // the server's login goes as Digest when the server asks for it.
    void proxyAndDigestLogin()
    {
        KeepAliveServer server;
        const QByteArray realm = "files";
        const QByteArray nonce = "n0nce";
        server.answer = [&](const QByteArray& request, int, int) -> QByteArray {
            if (fieldOf(request, "Authorization").isEmpty())
                return "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"" + realm + "\", nonce=\"" + nonce
                       + "\", qop=\"auth\", opaque=\"op\"\r\nContent-Length: 3\r\n\r\nno\n";
            return "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nfile";
        };
        QVERIFY(server.start());

        ApHttpClient client;
        Recorder rec(client);
        ApHttpProxy proxy;
        proxy.type = 2;
        proxy.host = QStringLiteral("127.0.0.1");
        proxy.port = server.port();
        proxy.user = QStringLiteral("pat");
        proxy.password = QStringLiteral("pw");
        client.setProxy(proxy);
        client.setHost(QStringLiteral("files.invalid"), ApHttpClient::ConnectionModeHttp, 8080);
        client.setUser(QStringLiteral("anna"), QStringLiteral("s3cret"));
        ApHttpRequestHeader h(QStringLiteral("GET"), QStringLiteral("/a%20b.bin?x=1"));
        h.setValue(QStringLiteral("Host"), QStringLiteral("files.invalid:8080"));
        client.request(h);
        QVERIFY(rec.finished());
        QVERIFY2(!rec.doneError, qPrintable(client.errorString()));
        QCOMPARE(rec.body, QByteArray("file"));

        QCOMPARE(server.requests.size(), 2);
        for (const QByteArray& request : qAsConst(server.requests)) {
            QVERIFY2(request.startsWith("GET http://files.invalid:8080/a%20b.bin?x=1 HTTP/1.1\r\n"), request.constData());
            QCOMPARE(fieldOf(request, "Proxy-Authorization"), "Basic " + QByteArray("pat:pw").toBase64());
        }
        const QByteArray answer = fieldOf(server.requests.last(), "Authorization");
        auto param = [&answer](const QByteArray& name) {
            const QRegularExpression re(QStringLiteral("%1=\"?([^\",]*)").arg(QString::fromLatin1(name)));
            return re.match(QString::fromLatin1(answer)).captured(1).toLatin1();
        };
        auto md5 = [](const QByteArray& text) { return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex(); };
        QVERIFY2(answer.startsWith("Digest "), answer.constData());
        QCOMPARE(param("username"), QByteArray("anna"));
        QCOMPARE(param("opaque"), QByteArray("op"));
        const QByteArray expected = md5(md5("anna:" + realm + ":s3cret") + ':' + nonce + ':' + param("nc") + ':'
                                        + param("cnonce") + ":auth:" + md5("GET:" + param("uri")));
        QCOMPARE(param("response"), expected);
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
        ApHttpClient::addTrustedAuthorities(tls.certificate().toPem());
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
