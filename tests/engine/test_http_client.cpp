#include "support/vorla_test.h"
#include "support/http_test_server.h"
#include "support/https_file_server.h"
#include "support/testutil.h"

#include "core/ap_mutex_locker.h"
#include "engine/net/ap_failure_reason.h"
#include "engine/net/ap_http_client.h"
#include "engine/net/ap_net_timeouts.h"
#include "engine/net/ap_trust_store.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

#include <cstdio>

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
    // While set, the reader takes nothing and the client's buffer fills.
    bool holding = false;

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
            if (holding)
                return;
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

ApHttpHeader requestFields()
{
    ApHttpHeader h;
    h.setValue(QStringLiteral("Accept"), QStringLiteral("*/*"));
    h.setValue(QStringLiteral("User-Agent"), QStringLiteral("Vorla/1.3.5"));
    h.setValue(QStringLiteral("Cache-Control"), QStringLiteral("no-cache"));
    return h;
}

// The URL of `target` (an encoded path, query included) on 127.0.0.1, as written.
QUrl at(quint16 port, const QString& target, const QString& login = QString())
{
    const QString userInfo = login.isEmpty() ? QString() : login + QLatin1Char('@');
    return ApHttpClient::urlFromText(QStringLiteral("http://") + userInfo + QStringLiteral("127.0.0.1:")
                                     + QString::number(port) + target);
}

ApHttpProxy httpProxy(quint16 port, const QString& user = QString(), const QString& password = QString())
{
    ApHttpProxy proxy;
    proxy.type = 2;
    proxy.host = QStringLiteral("127.0.0.1");
    proxy.port = port;
    proxy.user = user;
    proxy.password = password;
    return proxy;
}

// Sets environment variables for the life of the object, as a user's shell may.
struct Environment {
    QList<QByteArray> names;
    Environment(std::initializer_list<std::pair<const char*, QByteArray>> values)
    {
        for (const auto& v : values) {
            names << v.first;
            qputenv(v.first, v.second);
        }
    }
    ~Environment()
    {
        for (const QByteArray& name : qAsConst(names))
            qunsetenv(name.constData());
    }
};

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

// A path of its own for the current row of a table: `folder` and the row's tag.
QString rowPath(const QString& folder)
{
    return folder + QLatin1Char('/')
           + QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("-"));
}

QByteArray fieldOf(const QByteArray& request, const QByteArray& name)
{
    for (const QByteArray& line : request.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
}

// A server of its own over TLS under a new self-signed certificate for 127.0.0.1, serving
// generated content at `url`.
struct SelfSignedServer {
    QTemporaryDir dir;
    VorlaTest::TestTlsFiles files;
    HttpTestServer server;
    QUrl url;
    QByteArray content;

    // What kept it from starting, or nothing.
    QString start(quint32 seed, qint64 size, const QString& subject = QStringLiteral("/CN=127.0.0.1"))
    {
        QString why;
        if (!dir.isValid())
            return QStringLiteral("no temporary folder");
        if (!files.generate(dir.path(), &why, subject))
            return why;
        if (!server.startTls(files.certFile, files.keyFile))
            return QStringLiteral("the server did not start");
        server.addFile(QStringLiteral("/f.bin"), size, seeded(seed));
        url = ApHttpClient::urlFromText(server.url(QStringLiteral("/f.bin")));
        content = HttpTestServer::pattern(seed, 0, size);
        return QString();
    }
};

// Whether a request failed in its TLS handshake, for a cause that names `words`.
bool secureConnectionFailed(const QString& reason, const QString& words)
{
    return reason.startsWith(ApFailureReason::secureConnectionFailed(ApFailureReason::ServerWords(QString())) + QLatin1String(": "))
        && reason.contains(words, Qt::CaseInsensitive);
}

// Puts the trust store back on libcurl's own bundle and callback however a test ends.
struct TrustSeams {
    ~TrustSeams()
    {
        ApTrustStore::setBundleForTests(QByteArray());
        ApTrustStore::callbackRefusedForTests = false;
    }
};

// What went wrong with a request for `url`, or nothing.
QString fetchWith(ApHttpClient& client, const QUrl& url, const QByteArray& content)
{
    Recorder rec(client);
    client.get(url, requestFields(), ApHttpProxy());
    if (!rec.finished())
        return QStringLiteral("no end");
    if (rec.doneError)
        return client.failureReason();
    return rec.body == content ? QString() : QStringLiteral("another body");
}

// The same by a client of its own.
QString fetchOnce(const QUrl& url, const QByteArray& content)
{
    ApHttpClient client;
    return fetchWith(client, url, content);
}

size_t appendTo(char* data, size_t size, size_t count, void* body)
{
    static_cast<QByteArray*>(body)->append(data, int(size * count));
    return size * count;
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
    void cleanup() { ApNet::inactivityTimeoutMs = ApNet::DefaultInactivityTimeoutMs; }

    // The request target is the URL's path and query as written: an escaped "/", "?", "#" or
    // "%" stays escaped, and so do escaped bytes of other scripts. The server holds another
    // file at each path the escapes would make if they were decoded.
    void requestTargetIsThePathAsWritten_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("escaped slash") << "/d/a%2Fb.bin";
        QTest::newRow("escaped slash, lower case") << "/d/a%2fb.bin";
        QTest::newRow("only the escaped form exists") << "/g/group%2Fproject/raw";
        QTest::newRow("escaped question mark") << "/d/a%3Fb.bin";
        QTest::newRow("escaped hash") << "/d/a%23b.bin";
        QTest::newRow("escaped percent") << "/d/a%252Fb.bin";
        QTest::newRow("escaped UTF-8") << "/d/%C3%A9t%C3%A9.bin";
        QTest::newRow("escaped slash in the query") << "/d/q.bin?path=a%2Fb&x=%3F";
        QTest::newRow("dot segments") << "/d/x/../a.bin";
    }
    void requestTargetIsThePathAsWritten()
    {
        QFETCH(QString, target);
        HttpTestServer server;
        QVERIFY(server.start());
        // What a reader that decodes and encodes again would ask for, in place of the target.
        const QStringList decoys = {"/d/a/b.bin", "/g/group/project/raw", "/d/a?b.bin", "/d/a", "/d/a%2Fb.bin",
                                    "/d/a.bin", "/d/q.bin?path=a/b&x=?"};
        for (const QString& decoy : decoys)
            server.addData(decoy, "decoy " + decoy.toUtf8());
        // The server compares escapes as written; its file for a lower-case escape is the
        // upper-case one's, as a file system behind it would hold one file.
        server.addData(target, "file " + target.toUtf8());
        if (target.contains(QLatin1String("%2f")))
            server.addData(QString(target).replace(QLatin1String("%2f"), QLatin1String("%2F")), "file " + target.toUtf8());

        ApHttpClient client;
        Recorder rec(client);
        client.get(at(server.port(), target), requestFields(), ApHttpProxy());
        QVERIFY(rec.finished());
        QVERIFY2(!rec.doneError, qPrintable(client.failureReason()));
        QCOMPARE(rec.body, "file " + target.toUtf8());
        const QByteArray sent = server.requests().value(0).path;
        QCOMPARE(QString::fromLatin1(sent).toUpper(), target.toUpper());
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
        const QString chunk = ApFailureReason::malformedChunk();
        const QString cut = ApFailureReason::closedEarly();

        QTest::newRow("sizes in capitals, extensions and a trailer")
            << chunked + good + rest + "0\r\nX-Sum: 1\r\n\r\n" << body << QString();
        QTest::newRow("lines ending in LF alone")
            << "Transfer-Encoding: chunked\n\n" + QByteArray("bb8\n") + body.left(3000) + "\n1770\n" + body.mid(3000)
                   + "\n0\n\n"
            << body << QString();
        QTest::newRow("size zz") << chunked + good + "zz\r\n" + body.mid(6000) + "\r\n0\r\n\r\n" << body.left(6000)
                                 << chunk;
        QTest::newRow("size -5") << chunked + good + "-5\r\n" + body.mid(6000) + "\r\n0\r\n\r\n" << body.left(6000)
                                 << chunk;
        QTest::newRow("size zz first") << chunked + "zz\r\n" + body.left(3000) + "\r\n0\r\n\r\n" << QByteArray()
                                       << chunk;
        // Read as the last chunk ("0") with an extension: what follows is no list of fields.
        QTest::newRow("size 0x10") << chunked + good + "0x10\r\n" + body.mid(6000, 16) + "\r\n0\r\n\r\n"
                                   << body.left(6000) << ApFailureReason::malformedTrailer();
        // A size line holds at most 16 hex digits, leading zeros included.
        QTest::newRow("size with leading zeros")
            << chunked + good + "0000000000000000000bb8\r\n" + body.mid(6000) + "\r\n0\r\n\r\n" << body.left(6000)
            << chunk;
        // 16 hex digits are a size (2^60 bytes and more): the close before that chunk's end fails.
        QTest::newRow("size of 16 hex digits")
            << chunked + good + "1000000000000bb8\r\n" + body.mid(6000) + "\r\n0\r\n\r\n"
            << body.left(6000) + body.mid(6000) + "\r\n0\r\n\r\n" << cut;
        // Read as a chunk of 0xb bytes with an extension: the bytes after those 11 break it.
        QTest::newRow("size with a space inside") << chunked + good + "b b8\r\n" + body.mid(6000) + "\r\n0\r\n\r\n"
                                                  << body.left(6011) << chunk;
        QTest::newRow("empty size line") << chunked + good + "\r\n" + body.mid(6000) + "\r\n0\r\n\r\n"
                                         << body.left(6000) << chunk;
        QTest::newRow("size line without end") << chunked + good + QByteArray(1034, '1') << body.left(6000) << chunk;
        QTest::newRow("chunk longer than its size")
            << chunked + good + "bb7\r\n" + body.mid(6000) + "\r\n0\r\n\r\n" << body.left(8999) << chunk;
        QTest::newRow("no last chunk") << chunked + good + rest << body << cut;
        QTest::newRow("cut inside a chunk") << chunked + good + rest.left(100) << body.left(6100 - 6) << cut;
        QTest::newRow("cut inside the trailer") << chunked + good + rest + "0\r\nX-Sum: 1\r\n" << body << cut;
        QTest::newRow("cut before the Content-Length")
            << "Content-Length: 9000\r\n\r\n" + body.left(5000) << body.left(5000) << cut;
        QTest::newRow("no length: the close ends it") << "\r\n" + body << body << QString();
        // Trailer fields are read as header fields: a folded or broken one ends the reply, and
        // they count against the header's limit.
        QTest::newRow("folded trailer") << chunked + good + rest + "0\r\nX-Sum: 1\r\n 2\r\n\r\n" << body
                                        << ApFailureReason::malformedTrailer();
        QTest::newRow("trailer without a colon") << chunked + good + rest + "0\r\nX-Sum 1\r\n\r\n" << body
                                                 << ApFailureReason::malformedTrailer();
        QByteArray trailers;
        while (trailers.size() <= ApHttpClient::HeaderLimit)
            trailers += "X-Pad: " + QByteArray(1000, 'p') + "\r\n";
        QTest::newRow("trailers past the header's limit") << chunked + good + rest + "0\r\n" + trailers + "\r\n"
                                                          << body << ApFailureReason::headerTooLong();
    }
    void framingIsChecked()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        const QString path = rowPath(QStringLiteral("/framing"));
        m_server.addRaw(path, "HTTP/1.1 200 OK\r\nConnection: close\r\n" + reply);

        ApHttpClient client;
        Recorder rec(client);
        client.get(at(m_server.port(), path), requestFields(), ApHttpProxy());
        QVERIFY(rec.finished());
        if (!body.isEmpty() || failure.isEmpty())
            QCOMPARE(rec.statuses, QList<int>({200}));
        if (failure.isEmpty()) {
            QVERIFY2(!rec.doneError, qPrintable(client.failureReason()));
            QCOMPARE(rec.body, body);
            return;
        }
        QVERIFY2(rec.doneError, "a broken reply never ends as a clean one");
        QCOMPARE(client.failureReason(), failure);
        QVERIFY2(body.startsWith(rec.body) && rec.body.size() <= body.size(), qPrintable(QString::number(rec.body.size())));
    }

    // A reply counts only once its header has ended with its blank line: cut anywhere before
    // that, at every byte, it fails as a close of the server's, and nothing of it reaches the
    // reader. Cut right after the blank line, the reply's own framing decides.
    void replyCutInsideItsHeaderFails_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("afterHeader"); // the failure of the header alone; empty: a whole reply
        const QString early = ApFailureReason::closedEarly();
        QTest::newRow("with a length")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Disposition: attachment; "
                          "filename=a.bin\r\n\r\nabcde")
            << early;
        QTest::newRow("chunked") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nX-Note: a\r\n"
                                               " folded\r\n\r\n5\r\nabcde\r\n0\r\n\r\n")
                                 << early;
        QTest::newRow("read to the close")
            << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\n\r\nabcde") << QString();
        QTest::newRow("lines ending in LF alone")
            << QByteArray("HTTP/1.1 200 OK\nContent-Type: application/octet-stream\n\nabcde") << QString();
        QTest::newRow("after an interim reply")
            << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nabcde")
            << early;
    }
    void replyCutInsideItsHeaderFails()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, afterHeader);
        int header = reply.lastIndexOf("\r\n\r\n", reply.indexOf("abcde")) + 4;
        if (header < 4)
            header = reply.indexOf("\n\n") + 2;
        for (int cut = 0; cut <= header; ++cut) {
            const QString path = rowPath(QStringLiteral("/cut")) + QLatin1Char('/') + QString::number(cut);
            m_server.addRaw(path, reply.left(cut));
            ApHttpClient client;
            Recorder rec(client);
            client.get(at(m_server.port(), path), requestFields(), ApHttpProxy());
            QVERIFY(rec.finished());
            const QString at = QStringLiteral("cut after %1 bytes: %2").arg(cut).arg(client.failureReason());
            if (cut == header) {
                QVERIFY2(rec.doneError == !afterHeader.isEmpty(), qPrintable(at));
                QCOMPARE(client.failureReason(), afterHeader);
                if (afterHeader.isEmpty())
                    QCOMPARE(rec.statuses, QList<int>({200}));
                continue;
            }
            QVERIFY2(rec.doneError, qPrintable(at));
            QVERIFY2(client.failureReason() == ApFailureReason::serverClosed(), qPrintable(at));
            QVERIFY2(rec.statuses.isEmpty(), qPrintable(at));
            QVERIFY(rec.body.isEmpty());
        }
    }

    // A Location's bytes that a URI cannot hold are escaped as they are, as browsers and curl
    // ask for them: a Latin-1 byte stays one byte, UTF-8 its bytes; escapes stay as written.
    void locationBytesAreEscapedAsSent_data()
    {
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Latin-1 byte") << QByteArray("/d/\xfc.bin") << "/d/%FC.bin";
        QTest::newRow("UTF-8") << QByteArray("/d/\xc3\xa9t\xc3\xa9.bin") << "/d/%C3%A9t%C3%A9.bin";
        QTest::newRow("UTF-8 and a stray byte") << QByteArray("/d/\xc3\xa9\xe9.bin") << "/d/%C3%A9%E9.bin";
        QTest::newRow("space") << QByteArray("/d/a b.bin") << "/d/a%20b.bin";
        QTest::newRow("tab") << QByteArray("/d/a\tb.bin") << "/d/a%09b.bin";
        QTest::newRow("control") << QByteArray("/d/a\x01" "b.bin") << "/d/a%01b.bin";
        QTest::newRow("DEL") << QByteArray("/d/a\x7f" "b.bin") << "/d/a%7Fb.bin";
        QTest::newRow("escapes as written") << QByteArray("/d/a%2Fb%fc.bin") << "/d/a%2Fb%FC.bin";
        QTest::newRow("in the query") << QByteArray("/q.bin?name=\xfc&x=a b") << "/q.bin?name=%FC&x=a%20b";
        QTest::newRow("absolute") << QByteArray("http://127.0.0.1:81/d/\xfc.bin") << "http://127.0.0.1:81/d/%FC.bin";
        QTest::newRow("UTF-8 host") << QByteArray("http://b\xc3\xbc" "cher.example/x") << "http://xn--bcher-kva.example/x";
    }
    void locationBytesAreEscapedAsSent()
    {
        QFETCH(QByteArray, location);
        QFETCH(QString, expected);
        // Field values reach the callers one character per byte.
        QCOMPARE(ApHttpClient::urlFromField(QString::fromLatin1(location)).toString(QUrl::FullyEncoded), expected);
    }

    // A ranged request: the fields go out as given, the body arrives from the range start,
    // and the signals come as 3, header, data, done, 0.
    void rangedRequestSignalsAndFields()
    {
        ApHttpClient client;
        Recorder rec(client);
        ApHttpHeader h = requestFields();
        h.setValue(QStringLiteral("Range"), QStringLiteral("bytes=1000-"));
        h.setValue(QStringLiteral("Referer"), QStringLiteral("http://example.invalid/page"));
        h.setValue(QStringLiteral("Connection"), QStringLiteral("keep-alive"));
        client.get(at(m_server.port(), QStringLiteral("/f.bin?x=1%202&y=%2B")), h, ApHttpProxy());
        QVERIFY(rec.finished());

        QCOMPARE(rec.events.first(), QStringLiteral("state:3"));
        QCOMPARE(rec.events.mid(1, 2), QStringList({"header:206", "data"}));
        QCOMPARE(rec.events.mid(rec.events.size() - 2), QStringList({"done:ok", "state:0"}));
        QCOMPARE(rec.events.count(QStringLiteral("state:3")), 1);
        QCOMPARE(rec.body, HttpTestServer::pattern(7, 1000, 299000));
        qint64 length = 0;
        QCOMPARE(int(client.lastResponse().contentLengthKind(&length)), int(ApHttpHeader::LengthValid));
        QCOMPARE(length, qint64(299000));
        QCOMPARE(client.lastResponse().value(QStringLiteral("content-range")),
                 QStringLiteral("bytes 1000-299999/300000"));

        const auto reqs = m_server.requestsFor(QStringLiteral("/f.bin?x=1%202&y=%2B"));
        QCOMPARE(reqs.size(), 1);
        const VorlaTest::HttpRequestRecord& r = reqs.first();
        QCOMPARE(r.method, QByteArray("GET"));
        QCOMPARE(r.header("Host"), "127.0.0.1:" + QByteArray::number(m_server.port()));
        QCOMPARE(r.header("Range"), QByteArray("bytes=1000-"));
        QCOMPARE(r.header("User-Agent"), QByteArray("Vorla/1.3.5"));
        QCOMPARE(r.header("Accept"), QByteArray("*/*"));
        QCOMPARE(r.header("Referer"), QByteArray("http://example.invalid/page"));
        QCOMPARE(r.header("Cache-Control"), QByteArray("no-cache"));
        // The client's own, whatever the caller asked: each request has a connection of its own.
        QCOMPARE(r.header("Connection"), QByteArray("close"));
        int connectionFields = 0;
        for (const auto& field : r.headers)
            connectionFields += field.first.toLower() == "connection" ? 1 : 0;
        QCOMPARE(connectionFields, 1);
        // Nothing asks for a coding: the body is the server's bytes.
        QVERIFY(!r.hasHeader("Accept-Encoding"));
    }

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

    // An HTTP error status is a reply: done(false), with the status and body readable.
    void errorStatusIsAReply()
    {
        ApHttpClient client;
        Recorder rec(client);
        client.get(at(m_server.port(), QStringLiteral("/missing")), requestFields(), ApHttpProxy());
        QVERIFY(rec.finished());
        QVERIFY(!rec.doneError);
        QCOMPARE(rec.statuses, QList<int>({404}));
        QCOMPARE(client.lastResponse().statusCode(), 404);
        QCOMPARE(client.lastResponse().reasonPhrase(), QStringLiteral("Not Found"));
        QCOMPARE(rec.body, QByteArray("missing page\n"));
    }

    // A status line's phrase is the server's text: UTF-8 when it is valid UTF-8, else Latin-1,
    // and without the characters that would steer a terminal or hide words.
    void reasonPhraseIsReadAsText_data()
    {
        QTest::addColumn<QByteArray>("phrase");
        QTest::addColumn<QString>("expected");
        QTest::newRow("UTF-8") << QByteArray("Nicht gefunden \xc3\xa4") << QString::fromUtf8("Nicht gefunden \xc3\xa4");
        QTest::newRow("Latin-1") << QByteArray("Nicht gefunden \xe4") << QString::fromUtf8("Nicht gefunden \xc3\xa4");
        QTest::newRow("UTF-8 cut short, and overlong") << QByteArray("caf\xc3 \xc0\xaf")
                                                       << QString::fromUtf8("caf\xc3\x83 \xc3\x80\xc2\xaf");
        QTest::newRow("escape sequences") << QByteArray("\x1b[31mRed\x1b[0m") << "[31mRed[0m";
        QTest::newRow("C1 control in UTF-8") << QByteArray("a\xc2\x9b" "31mb") << "a31mb";
        QTest::newRow("C1 control as a Latin-1 byte") << QByteArray("a\x9b" "31mb") << "a31mb";
        QTest::newRow("tab, DEL and a bell") << QByteArray("a\tb\x7f" "c\x07") << "a bc";
        QTest::newRow("right-to-left override") << QByteArray("report\xe2\x80\xae" "fdp.exe") << "reportfdp.exe";
        QTest::newRow("60 KB, cut") << QByteArray(60000, 'y') << QString(199, QLatin1Char('y')) + QChar(0x2026);
    }
    void reasonPhraseIsReadAsText()
    {
        QFETCH(QByteArray, phrase);
        QFETCH(QString, expected);
        const QString path = rowPath(QStringLiteral("/phrase"));
        m_server.addRaw(path, "HTTP/1.1 404 " + phrase + "\r\nContent-Length: 2\r\n\r\nno");
        ApHttpClient client;
        Recorder rec(client);
        client.get(at(m_server.port(), path), requestFields(), ApHttpProxy());
        QVERIFY(rec.finished());
        QVERIFY2(!rec.doneError, qPrintable(client.failureReason()));
        QCOMPARE(client.lastResponse().reasonPhrase(), expected);
    }

    // The URL's login goes to its own host once that host asks, and to no other host.
    void credentialsStayWithTheirHost()
    {
        HttpFileOptions locked;
        locked.seed = 5;
        locked.basicAuth = "an@na:s3cret";
        HttpTestServer other;
        QVERIFY(other.start());
        m_server.addFile(QStringLiteral("/auth.bin"), 5000, locked);
        other.addFile(QStringLiteral("/auth.bin"), 5000, locked);

        ApHttpClient client;
        {
            Recorder rec(client);
            client.get(at(m_server.port(), QStringLiteral("/auth.bin"), QStringLiteral("an%40na:s3cret")),
                       requestFields(), ApHttpProxy());
            QVERIFY(rec.finished());
            QVERIFY2(!rec.doneError, qPrintable(client.failureReason()));
            QCOMPARE(rec.statuses.last(), 200);
            QCOMPARE(rec.body, HttpTestServer::pattern(5, 0, 5000));
            // Asked first without it: no login before the server asks.
            QVERIFY(!m_server.requestsFor(QStringLiteral("/auth.bin")).first().hasHeader("Authorization"));
        }
        {
            // Taken once, the credentials go with the next request to that server at once.
            Recorder rec(client);
            const int asked = m_server.requestsFor(QStringLiteral("/auth.bin")).size();
            client.get(at(m_server.port(), QStringLiteral("/auth.bin"), QStringLiteral("an%40na:s3cret")),
                       requestFields(), ApHttpProxy());
            QVERIFY(rec.finished());
            QCOMPARE(rec.statuses, QList<int>({200}));
            QCOMPARE(m_server.requestsFor(QStringLiteral("/auth.bin")).size(), asked + 1);
        }
        {
            Recorder rec(client);
            client.get(at(other.port(), QStringLiteral("/auth.bin")), requestFields(), ApHttpProxy());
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
    // HTTP/1.x, whose status line is not "HTTP/1.x DDD" and a space or its end, whose header
    // is malformed or endless, or whose framing fields are folded, fails; interim replies and
    // other folded fields are read as they are meant.
    void headerIsChecked_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status"); // 0: none reaches the reader
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");

        const QString invalid = ApFailureReason::invalidReply();
        QTest::newRow("interim reply first") << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n"
                                                           "Content-Length: 2\r\n\r\nok")
                                             << 200 << QByteArray("ok") << QString();
        QTest::newRow("status without a phrase") << QByteArray("HTTP/1.0 200\r\nContent-Length: 2\r\n\r\nok") << 200
                                                 << QByteArray("ok") << QString();
        QTest::newRow("folded field") << QByteArray("HTTP/1.1 200 OK\r\nX-Note: a\r\n b\r\nContent-Length: 2\r\n\r\nok")
                                      << 200 << QByteArray("ok") << QString();
        QTest::newRow("204 with a length has no body")
            << QByteArray("HTTP/1.1 204 No Content\r\nContent-Length: 5\r\n\r\nnever") << 204 << QByteArray() << QString();
        QTest::newRow("not HTTP") << QByteArray("ICY 200 OK\r\n\r\nbody") << 0 << QByteArray() << invalid;
        QTest::newRow("HTTP/2 status line") << QByteArray("HTTP/2 200\r\n\r\nbody") << 0 << QByteArray() << invalid;
        QTest::newRow("lower-case status line") << QByteArray("http/1.1 200 OK\r\n\r\nbody") << 0 << QByteArray()
                                                << invalid;
        QTest::newRow("status run into another status line")
            << QByteArray("HTTP/1.1 200HTTP/1.1 100 Continue\r\nContent-Length: 4\r\n\r\nbody") << 0 << QByteArray()
            << invalid;
        QTest::newRow("comma after the status") << QByteArray("HTTP/1.1 206,\r\nContent-Length: 4\r\n\r\nbody") << 0
                                                << QByteArray() << invalid;
        QTest::newRow("four-digit status") << QByteArray("HTTP/1.1 2000 OK\r\nContent-Length: 4\r\n\r\nbody") << 0
                                           << QByteArray() << invalid;
        QTest::newRow("two spaces before the status")
            << QByteArray("HTTP/1.1  200 OK\r\nContent-Length: 4\r\n\r\nbody") << 0 << QByteArray() << invalid;
        QTest::newRow("field without a colon") << QByteArray("HTTP/1.1 200 OK\r\nno colon here\r\n\r\nbody") << 0
                                               << QByteArray() << invalid;
        QTest::newRow("endless header")
            << QByteArray("HTTP/1.1 200 OK\r\nX-Long: ") + QByteArray(200 * 1024, 'a') << 0 << QByteArray()
            << ApFailureReason::headerTooLong();
        QByteArray manyFields = "HTTP/1.1 200 OK\r\n";
        while (manyFields.size() <= ApHttpClient::HeaderLimit)
            manyFields += "X-Pad: " + QByteArray(1000, 'p') + "\r\n";
        QTest::newRow("fields past the header's limit") << manyFields + "Content-Length: 2\r\n\r\nok" << 0
                                                        << QByteArray() << ApFailureReason::headerTooLong();
        QTest::newRow("switching protocols") << QByteArray("HTTP/1.1 101 Switching Protocols\r\n\r\n") << 0
                                             << QByteArray() << invalid;
        // A length is one plain decimal number within range, told once or repeated the same:
        // anything else frames no file, and the reply fails before its body. A length that
        // libcurl cannot read at all is a reply it cannot read.
        const QByteArray ok = "HTTP/1.1 200 OK\r\n";
        const QByteArray body = "\r\n\r\n" + QByteArray(5000, 'x');
        const QString notANumber = ApFailureReason::unreadableLength();
        QTest::newRow("length abc") << ok + "Content-Length: abc" + body << 0 << QByteArray() << invalid;
        QTest::newRow("length -5") << ok + "Content-Length: -5" + body << 0 << QByteArray() << invalid;
        QTest::newRow("length +5") << ok + "Content-Length: +5" + body << 0 << QByteArray() << notANumber;
        QTest::newRow("length of 19 digits")
            << ok + "Content-Length: 0000000000000005000" + body << 0 << QByteArray() << notANumber;
        QTest::newRow("length past 2^63")
            << ok + "Content-Length: 9223372036854775808" + body << 0 << QByteArray() << notANumber;
        QTest::newRow("lengths 5000 and 50") << ok + "Content-Length: 5000\r\nContent-Length: 50" + body << 0
                                             << QByteArray() << ApFailureReason::conflictingLength();
        // A NUL, CR or LF inside a field makes it read two ways.
        QTest::newRow("NUL inside the length")
            << ok + QByteArray("Content-Length: 50\0" "00", 22) + body << 0 << QByteArray() << invalid;
        QTest::newRow("CR inside a field") << ok + "X-Note: a\rb\r\nContent-Length: 5000" + body << 0 << QByteArray()
                                           << invalid;
        QTest::newRow("LF inside a field") << ok + "X-Note: a\nb\r\nContent-Length: 5000" + body << 0 << QByteArray()
                                           << invalid;
        // libcurl frames the body by the first line of a folded field, its header store by the
        // whole: the two would end the file in different places.
        QTest::newRow("folded Transfer-Encoding")
            << ok + "Transfer-Encoding:\r\n chunked\r\n\r\n5\r\nabcde\r\n0\r\n\r\n" << 0 << QByteArray() << invalid;
        QTest::newRow("folded Transfer-Encoding, lower case")
            << ok + "transfer-encoding: \r\n\tchunked\r\n\r\n5\r\nabcde\r\n0\r\n\r\n" << 0 << QByteArray() << invalid;
        QTest::newRow("folded Content-Length") << ok + "Content-Length: 5\r\n 000" + body << 0 << QByteArray()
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
        const QString path = rowPath(QStringLiteral("/header"));
        m_server.addRaw(path, reply);

        ApHttpClient client;
        Recorder rec(client);
        client.get(at(m_server.port(), path), requestFields(), ApHttpProxy());
        QVERIFY(rec.finished());
        QCOMPARE(rec.statuses, status ? QList<int>({status}) : QList<int>());
        if (failure.isEmpty()) {
            QVERIFY2(!rec.doneError, qPrintable(client.failureReason()));
            QCOMPARE(rec.body, body);
        } else {
            QVERIFY(rec.doneError);
            QCOMPARE(client.failureReason(), failure);
            QVERIFY(rec.body.isEmpty());
        }
    }

    // Requests in a row to a server that keeps connections alive: each has a connection of
    // its own, so bytes the server leaves on an earlier one are never part of a reply.
    void everyRequestHasAConnectionOfItsOwn()
    {
        KeepAliveServer server;
        server.answer = [&server](const QByteArray&, int connection, int) -> QByteArray {
            // A stray reply after the real one, as a confused server sends it.
            QTimer::singleShot(0, &server, [&server, connection] {
                if (QTcpSocket* socket = server.sockets.value(connection))
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nXXXXX");
            });
            if (connection % 2 == 0)
                return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n";
            return "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nabcde";
        };
        QVERIFY(server.start());
        ApHttpClient client;
        for (int i = 0; i < 4; ++i) {
            Recorder rec(client);
            client.get(at(server.port(), QStringLiteral("/k")), requestFields(), ApHttpProxy());
            QVERIFY(rec.finished());
            QVERIFY2(!rec.doneError, qPrintable(client.failureReason()));
            QCOMPARE(rec.body, QByteArray("abcde"));
        }
        QCOMPARE(server.requests.size(), 4);
        QCOMPARE(server.connections, 4);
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
        client.get(at(server.serverPort(), QStringLiteral("/reset")), requestFields(), ApHttpProxy());
        QVERIFY(rec.finished());
        QVERIFY2(rec.doneError, "a reset is never the end of a body");
        QCOMPARE(client.failureReason(), ApFailureReason::closedEarly());
    }

    // The failures of the way to a server, in the program's words.
    void transportFailuresInTheProgramsWords()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 nobody = closed.serverPort();
        closed.close();
        HttpTestServer silent;
        QVERIFY(silent.start());
        silent.addRaw(QStringLiteral("/nothing"), QByteArray());
        struct Case {
            QUrl url;
            ApHttpProxy proxy;
            QString reason;
        };
        const QList<Case> cases = {
            {at(nobody, QStringLiteral("/f")), ApHttpProxy(), ApFailureReason::connectionRefused()},
            {at(silent.port(), QStringLiteral("/nothing")), ApHttpProxy(), ApFailureReason::serverClosed()},
            {at(m_server.port(), QStringLiteral("/f.bin")), httpProxy(nobody), ApFailureReason::proxyRefused()},
            {QUrl(QStringLiteral("ftp://127.0.0.1/f")), ApHttpProxy(), ApFailureReason::unfetchableAddress()},
        };
        for (const Case& c : cases) {
            ApHttpClient client;
            Recorder rec(client);
            client.get(c.url, requestFields(), c.proxy);
            QVERIFY(rec.finished());
            QVERIFY(rec.doneError);
            QCOMPARE(client.failureReason(), c.reason);
        }
    }

    // A value bound for the request that holds CR, LF or NUL is refused before anything is sent:
    // a Digest login would put it into the request as it stands.
    void lineBreaksNeverReachTheRequest_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("proxyUser");
        QTest::addColumn<QString>("what");
        QTest::newRow("Digest user name with CR LF")
            << "anna%0D%0AX-Evil%3A%201%0D%0A%0D%0AGET%20%2Fother%20HTTP%2F1.1:pw" << "" << "" << "" << "user name";
        QTest::newRow("password with LF") << "anna:p%0Aw" << "" << "" << "" << "password";
        QTest::newRow("Referer with CR") << "" << "Referer" << "http://a.invalid/\rX: 1" << "" << "Referer field";
        QTest::newRow("field value with NUL") << "" << "User-Agent" << QStringLiteral("Vorla") + QChar(0) + "x"
                                              << "" << "User-Agent field";
        QTest::newRow("proxy's user name with LF") << "" << "" << "" << "pat\nX: 1" << "proxy's user name";
    }
    void lineBreaksNeverReachTheRequest()
    {
        QFETCH(QString, login);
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
        ApHttpHeader h = requestFields();
        if (!field.isEmpty())
            h.setValue(field, value);
        client.get(at(server.port(), QStringLiteral("/f"), login), h,
                   proxyUser.isEmpty() ? ApHttpProxy() : httpProxy(server.port(), proxyUser));
        QVERIFY(rec.finished());
        QVERIFY(rec.doneError);
        QCOMPARE(rec.events, QStringList({"state:3", "done:error", "state:0"}));
        QCOMPARE(client.failureReason(), ApFailureReason::lineBreakIn(what));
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
        Recorder rec(client);
        rec.holding = true;
        client.get(at(server.port(), QStringLiteral("/big.bin")), requestFields(), ApHttpProxy());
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
        rec.holding = false;
        rec.body += client.readAll();
        QVERIFY(rec.finished(60000));
        QVERIFY2(!rec.doneError, qPrintable(client.failureReason()));
        QVERIFY(rec.body == HttpTestServer::pattern(11, 0, size));
        QVERIFY(client.peakBuffered() <= ApHttpClient::ReadBufferSize);
    }

    // A server that goes silent after a burst: while the reader holds the transfer, the
    // silence is the reader's and no time-out; once the reader takes the burst, the server's
    // silence ends the transfer after the inactivity time-out, however often it paused.
    void silenceAfterABurstTimesOut()
    {
        ApNet::inactivityTimeoutMs = 1000;
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QByteArray burst = HttpTestServer::pattern(12, 0, 8 * ApHttpClient::ReadBufferSize);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &burst] {
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\n" + burst);
                // ...and then nothing, with the connection left open.
            });
        });
        ApHttpClient client;
        Recorder rec(client);
        rec.holding = true;
        client.get(at(server.serverPort(), QStringLiteral("/burst")), requestFields(), ApHttpProxy());
        QVERIFY(VorlaTest::waitUntil([&] { return client.bytesAvailable() >= ApHttpClient::ReadBufferSize / 2; }, 20000));
        QVERIFY2(VorlaTest::staysFalse([&] { return rec.doneSeen; }, 3 * ApNet::inactivityTimeoutMs.load()),
                 qPrintable(client.failureReason()));
        rec.holding = false;
        rec.body += client.readAll();
        QVERIFY(rec.finished(30000));
        QVERIFY(rec.doneError);
        QCOMPARE(client.failureReason(), ApFailureReason::timedOut());
        QCOMPARE(rec.body, burst);
    }

    // A proxy that asks for Digest gets Digest, with its own realm and nonce, and never a
    // Basic login before it asked; one that asks for Basic gets Basic once it has asked.
    void proxyLoginOnlyOnceAsked_data()
    {
        QTest::addColumn<QByteArray>("scheme");
        QTest::newRow("Digest") << QByteArray("Digest");
        QTest::newRow("Basic") << QByteArray("Basic");
    }
    void proxyLoginOnlyOnceAsked()
    {
        QFETCH(QByteArray, scheme);
        KeepAliveServer proxy;
        const QByteArray realm = "proxy";
        const QByteArray nonce = "pn0nce";
        proxy.answer = [&](const QByteArray& request, int, int) -> QByteArray {
            if (!fieldOf(request, "Proxy-Authorization").startsWith(scheme + ' ')) {
                const QByteArray challenge = scheme == "Digest"
                                                 ? "Digest realm=\"" + realm + "\", nonce=\"" + nonce + "\", qop=\"auth\""
                                                 : "Basic realm=\"" + realm + "\"";
                return "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: " + challenge
                       + "\r\nContent-Length: 3\r\n\r\nno\n";
            }
            return "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nfile";
        };
        QVERIFY(proxy.start());
        ApHttpClient client;
        Recorder rec(client);
        client.get(ApHttpClient::urlFromText(QStringLiteral("http://files.invalid:8080/d.bin")), requestFields(),
                   httpProxy(proxy.port(), QStringLiteral("pat"), QStringLiteral("pw")));
        QVERIFY(rec.finished());
        QVERIFY2(!rec.doneError, qPrintable(client.failureReason()));
        QCOMPARE(rec.statuses, QList<int>({200}));
        QCOMPARE(rec.body, QByteArray("file"));
        QCOMPARE(proxy.requests.size(), 2);
        QVERIFY2(fieldOf(proxy.requests.first(), "Proxy-Authorization").isEmpty(),
                 "the login goes only once the proxy asks");
        const QByteArray answer = fieldOf(proxy.requests.last(), "Proxy-Authorization");
        if (scheme == "Basic") {
            QCOMPARE(answer, "Basic " + QByteArray("pat:pw").toBase64());
            return;
        }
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

    // Through an HTTP proxy a plain request names the whole address as written; the server's
    // login goes as Digest when the server asks for it, and a proxy that never asks for a
    // login is never sent one.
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
        client.get(ApHttpClient::urlFromText(QStringLiteral("http://anna:s3cret@files.invalid:8080/a%20b%2Fc.bin?x=1")),
                   requestFields(), httpProxy(server.port(), QStringLiteral("pat"), QStringLiteral("pw")));
        QVERIFY(rec.finished());
        QVERIFY2(!rec.doneError, qPrintable(client.failureReason()));
        QCOMPARE(rec.body, QByteArray("file"));

        QCOMPARE(server.requests.size(), 2);
        for (const QByteArray& request : qAsConst(server.requests)) {
            QVERIFY2(request.startsWith("GET http://files.invalid:8080/a%20b%2Fc.bin?x=1 HTTP/1.1\r\n"),
                     request.constData());
            QVERIFY(fieldOf(request, "Proxy-Authorization").isEmpty());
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

    // The proxy set in the program is the only one: the environment's proxy variables and
    // their exceptions change nothing, for an HTTP proxy, a SOCKS 5 proxy, or none.
    void theProgramsProxyIsTheOnlyOne_data()
    {
        QTest::addColumn<int>("type"); // the program's proxy: 0 none, 1 SOCKS 5, 2 HTTP
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value"); // "proxy" stands for the recording proxy's URL
        QTest::newRow("HTTP proxy, NO_PROXY=*") << 2 << QByteArray("NO_PROXY") << QByteArray("*");
        QTest::newRow("HTTP proxy, no_proxy=127.0.0.1") << 2 << QByteArray("no_proxy") << QByteArray("127.0.0.1");
        QTest::newRow("SOCKS 5, NO_PROXY=*") << 1 << QByteArray("NO_PROXY") << QByteArray("*");
        QTest::newRow("SOCKS 5, no_proxy=127.0.0.1") << 1 << QByteArray("no_proxy") << QByteArray("127.0.0.1");
        QTest::newRow("none, http_proxy") << 0 << QByteArray("http_proxy") << QByteArray("proxy");
        QTest::newRow("none, ALL_PROXY") << 0 << QByteArray("ALL_PROXY") << QByteArray("proxy");
    }
    void theProgramsProxyIsTheOnlyOne()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        // A proxy that records who came and answers as a proxy would; as a SOCKS proxy it
        // hangs up on the greeting.
        KeepAliveServer proxy;
        proxy.answer = [](const QByteArray&, int, int) -> QByteArray {
            return "HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\nproxied";
        };
        QVERIFY(proxy.start());
        QTcpServer socks;
        QVERIFY(socks.listen(QHostAddress::LocalHost));
        int socksConnections = 0;
        QObject::connect(&socks, &QTcpServer::newConnection, &socks, [&] {
            QTcpSocket* socket = socks.nextPendingConnection();
            ++socksConnections;
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->abort(); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        });
        HttpTestServer server;
        QVERIFY(server.start());
        server.addData(QStringLiteral("/p.bin"), "direct");
        const QByteArray proxyUrl = "http://127.0.0.1:" + QByteArray::number(proxy.port());
        Environment env({{variable.constData(), value == "proxy" ? proxyUrl : value},
                         {"http_proxy", proxyUrl},
                         {"HTTPS_PROXY", proxyUrl}});
        ApHttpProxy setting;
        if (type != 0) {
            setting = httpProxy(type == 1 ? socks.serverPort() : proxy.port());
            setting.type = type;
        }

        ApHttpClient client;
        Recorder rec(client);
        client.get(at(server.port(), QStringLiteral("/p.bin")), requestFields(), setting);
        QVERIFY(rec.finished());
        if (type == 0) {
            QVERIFY2(!rec.doneError, qPrintable(client.failureReason()));
            QCOMPARE(rec.body, QByteArray("direct"));
            QCOMPARE(proxy.connections, 0);
            return;
        }
        QCOMPARE(server.requests().size(), 0);
        if (type == 2) {
            QCOMPARE(proxy.connections, 1);
            QCOMPARE(rec.body, QByteArray("proxied"));
            QVERIFY(proxy.requests.value(0).startsWith("GET http://127.0.0.1:"));
        } else {
            // The way through the proxy fails there, and never goes round it.
            QCOMPARE(socksConnections, 1);
            QCOMPARE(proxy.connections, 0);
            QVERIFY(rec.doneError);
            QCOMPARE(client.failureReason(), ApFailureReason::proxyRefusedRequest());
        }
    }

    // A request made from the header slot (the way a redirect is followed) replaces the
    // current one; the pair reports one 3 and one 0 around a single done.
    void requestFromTheHeaderSlotReplacesTheReply()
    {
        ApHttpClient client;
        Recorder rec(client);
        const quint16 port = m_server.port();
        QObject::connect(&client, &ApHttpClient::responseHeaderReceived, [&](const ApHttpResponseHeader& h) {
            if (h.statusCode() == 302)
                client.get(at(port, h.value(QStringLiteral("location"))), requestFields(), ApHttpProxy());
        });
        client.get(at(port, QStringLiteral("/moved")), requestFields(), ApHttpProxy());
        QVERIFY(rec.finished());
        QCOMPARE(rec.statuses, QList<int>({302, 200}));
        QCOMPARE(rec.events.count(QStringLiteral("state:3")), 1);
        QCOMPARE(rec.events.count(QStringLiteral("state:0")), 1);
        QCOMPARE(rec.events.count(QStringLiteral("done:ok")), 1);
        QCOMPARE(rec.events.last(), QStringLiteral("state:0"));
        QCOMPARE(rec.body, HttpTestServer::pattern(7, 0, 300000));
    }

    // abort() from inside readyRead: done(true) and stateChanged(0) come later, from the loop;
    // a request made while the abort is being told follows it.
    void abortMidBodyIsDeliveredLater()
    {
        ApHttpClient client;
        {
        bool inAbort = false;
        bool signalInsideAbort = false;
        bool aborted = false;
        int eventsAtAbort = -1;
        // The record ends first, and its connections with it: the client outlives this block.
        Recorder rec(client);
        QObject::connect(&client, &ApHttpClient::done, &rec.ctx, [&] { signalInsideAbort |= inAbort; });
        QObject::connect(&client, &ApHttpClient::stateChanged, &rec.ctx, [&] { signalInsideAbort |= inAbort; });
        QObject::connect(&client, &ApHttpClient::readyRead, &rec.ctx, [&] {
            if (aborted || rec.body.size() < 100000)
                return;
            aborted = true;
            inAbort = true;
            client.abort();
            inAbort = false;
            eventsAtAbort = rec.events.size();
        });
        client.get(at(m_server.port(), QStringLiteral("/slow.bin")), requestFields(), ApHttpProxy());
        QVERIFY(rec.finished(30000));
        QVERIFY(aborted);
        QVERIFY(!signalInsideAbort);
        QVERIFY(rec.doneError);
        QVERIFY(!client.failureReason().isEmpty());
        QCOMPARE(rec.events.mid(eventsAtAbort), QStringList({"done:error", "state:0"}));
        QCOMPARE(client.state(), int(ApHttpClient::Unconnected));
        QVERIFY(client.isIdle());
        }

        Recorder next(client);
        client.get(at(m_server.port(), QStringLiteral("/f.bin")), requestFields(), ApHttpProxy());
        client.abort();
        client.get(at(m_server.port(), QStringLiteral("/f.bin")), requestFields(), ApHttpProxy());
        QVERIFY(VorlaTest::waitUntil([&] { return next.events.count(QStringLiteral("state:0")) == 1 && next.doneSeen; }, 20000));
        QVERIFY(VorlaTest::waitUntil([&] { return next.events.count(QStringLiteral("done:ok")) == 1; }, 20000));
        QCOMPARE(next.body, HttpTestServer::pattern(7, 0, 300000));
    }

    // Certificates are checked: a self-signed server fails, naming the certificate's problem,
    // until its certificate is trusted; a trusted certificate for another name still fails.
    // So it is where the shared store is not used (its bundle cannot be read, or libcurl does
    // not take it) and libcurl checks the server against its own authorities.
    void tlsCertificateIsChecked_data()
    {
        QTest::addColumn<QByteArray>("bundle"); // "missing", some text, or empty: libcurl's own
        QTest::addColumn<bool>("callbackRefused");
        QTest::newRow("shared store") << QByteArray() << false;
        QTest::newRow("bundle missing") << QByteArray("missing") << false;
        QTest::newRow("bundle without a certificate") << QByteArray("no certificate here\n") << false;
        QTest::newRow("callback refused") << QByteArray() << true;
    }

    void tlsCertificateIsChecked()
    {
        QFETCH(QByteArray, bundle);
        QFETCH(bool, callbackRefused);
        SelfSignedServer tls;
        QCOMPARE(tls.start(9, 70000), QString());
        TrustSeams seams;
        if (!bundle.isEmpty()) {
            const QString path = tls.dir.filePath(QStringLiteral("bundle.pem"));
            QFile file(path);
            QVERIFY(bundle == "missing" || (file.open(QIODevice::WriteOnly) && file.write(bundle) == bundle.size()));
            file.close();
            ApTrustStore::setBundleForTests(QFile::encodeName(path));
        }
        ApTrustStore::callbackRefusedForTests = callbackRefused;

        {
            ApHttpClient client;
            Recorder rec(client);
            client.get(tls.url, requestFields(), ApHttpProxy());
            QVERIFY(rec.finished());
            QVERIFY(rec.doneError);
            QVERIFY(rec.statuses.isEmpty());
            QVERIFY(rec.body.isEmpty());
            QVERIFY2(secureConnectionFailed(client.failureReason(), QStringLiteral("certificate")),
                     qPrintable(client.failureReason()));
        }

        VorlaTest::trustCertificate(tls.files.certificate());
        ApHttpClient::addTrustedAuthorities(tls.files.certificate().toPem());
        ApHttpClient client;
        QCOMPARE(fetchWith(client, tls.url, tls.content), QString());

        // The certificate names 127.0.0.1 only.
        QUrl otherName = tls.url;
        otherName.setHost(QStringLiteral("localhost"));
        Recorder rec(client);
        client.get(otherName, requestFields(), ApHttpProxy());
        QVERIFY(rec.finished());
        QVERIFY(rec.doneError);
        QVERIFY(rec.body.isEmpty());
        QVERIFY2(secureConnectionFailed(client.failureReason(), QStringLiteral("'localhost'")),
                 qPrintable(client.failureReason()));
    }

    // A thread's clients keep the TLS sessions servers give them: a client's next request and
    // another client's request in the same thread resume the first handshake. Another thread
    // keeps sessions of its own, which it alone touches: its first request is a full handshake.
    void tlsSessionsAreResumedInTheirThreadOnly()
    {
        VorlaTest::HttpsFileServer server;
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        const QByteArray content = HttpTestServer::pattern(11, 0, 70000);
        QVERIFY(server.addFile(QStringLiteral("r.bin"), content));
        ApHttpClient::addTrustedAuthorities(server.certificate().toPem());
        const QUrl url = ApHttpClient::urlFromText(server.url(QStringLiteral("r.bin")));

        const auto fetch = [&](ApHttpClient& client) { return fetchWith(client, url, content); };
        ApHttpClient first;
        ApHttpClient other;
        for (ApHttpClient* client : {&first, &first, &other})
            QCOMPARE(fetch(*client), QString());

        QStringList inWorker;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            {
                ApHttpClient client;
                inWorker << fetch(client) << fetch(client);
            }
            ApGlobals::tsanReleasing(&inWorker);
        }));
        worker->start();
        QVERIFY(worker->wait(VorlaTest::scaledMs(60000)));
        ApGlobals::tsanAcquired(&inWorker);
        QCOMPARE(inWorker, QStringList({QString(), QString()}));
        QCOMPARE(server.handshakes(), QStringList({"full", "resumed", "resumed", "full", "resumed"}));
    }

    // A replaced bundle of authorities is read again at the next request: the server's
    // authority trusted, then not, then again, whether the bundle is moved over the old one
    // or rewritten in place.
    void trustBundleIsReadAgainOnceReplaced_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("moved over") << false;
        QTest::newRow("rewritten in place") << true;
    }

    void trustBundleIsReadAgainOnceReplaced()
    {
        QFETCH(bool, inPlace);
        SelfSignedServer tls;
        QCOMPARE(tls.start(4, 50000), QString());
        QTemporaryDir otherFolder;
        VorlaTest::TestTlsFiles other; // of the same name, under another key
        QString why;
        QVERIFY2(other.generate(otherFolder.path(), &why), qPrintable(why));

        const QString bundle = otherFolder.filePath(QStringLiteral("bundle.pem"));
        const auto putBundle = [&](const VorlaTest::TestTlsFiles& authority) {
            const QByteArray pem = authority.certificate().toPem();
            const QString written = inPlace ? bundle : bundle + QStringLiteral(".new");
            QFile file(written);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(pem) != pem.size())
                return false;
            file.close();
            return inPlace || ::rename(QFile::encodeName(written).constData(), QFile::encodeName(bundle).constData()) == 0;
        };
        TrustSeams seams;
        ApTrustStore::setBundleForTests(QFile::encodeName(bundle));

        QVERIFY(putBundle(tls.files));
        QCOMPARE(fetchOnce(tls.url, tls.content), QString());
        QVERIFY(putBundle(other));
        const QString refused = fetchOnce(tls.url, tls.content);
        QVERIFY2(secureConnectionFailed(refused, QStringLiteral("certificate")), qPrintable(refused));
        QVERIFY(putBundle(tls.files));
        QCOMPARE(fetchOnce(tls.url, tls.content), QString());
    }

    // Where libcurl does not take the store, the authorities it was given itself still decide.
    void refusedStoreLeavesLibcurlItsOwnAuthorities()
    {
        // A name no other certificate of this process has: a folder is searched by name only
        // when no authority held in memory bears it.
        SelfSignedServer tls;
        QCOMPARE(tls.start(8, 50000, QStringLiteral("/CN=127.0.0.1/O=Authorities folder")), QString());
        // A folder of authorities as libcurl reads one: each under the hash of its name.
        QTemporaryDir authorities;
        QVERIFY(QFile::copy(tls.files.certFile, authorities.filePath(QStringLiteral("ca.pem"))));
        QProcess rehash;
        rehash.setProcessChannelMode(QProcess::MergedChannels);
        rehash.start(QStringLiteral("openssl"), {QStringLiteral("rehash"), authorities.path()});
        QVERIFY(rehash.waitForFinished(VorlaTest::scaledMs(60000)));
        QVERIFY2(rehash.exitStatus() == QProcess::NormalExit && rehash.exitCode() == 0, rehash.readAll().constData());

        TrustSeams seams;
        ApTrustStore::callbackRefusedForTests = true;
        std::unique_ptr<CURL, void (*)(CURL*)> easy(curl_easy_init(), curl_easy_cleanup);
        QVERIFY(easy);
        QByteArray body;
        const QByteArray url = tls.url.toEncoded();
        const QByteArray folder = QFile::encodeName(authorities.path());
        curl_easy_setopt(easy.get(), CURLOPT_URL, url.constData());
        curl_easy_setopt(easy.get(), CURLOPT_PROXY, "");
        curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, long(VorlaTest::scaledMs(60000)));
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &appendTo);
        QCOMPARE(curl_easy_setopt(easy.get(), CURLOPT_CAPATH, folder.constData()), CURLE_OK);
        const auto store = ApTrustStore::applyTo(easy.get());
        char error[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, error);
        const CURLcode result = curl_easy_perform(easy.get());
        QVERIFY2(result == CURLE_OK, error);
        QVERIFY(body == tls.content);
    }

    // Each client has its own transfer: ten of them are connected at the same time.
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
            clients.back()->get(at(server.port(), QStringLiteral("/slow.bin")), requestFields(), ApHttpProxy());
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
