// The stand-in vendor server: its routes in-process over real sockets, and the program itself.
#include "support/vorla_test.h"

#include "vendor_server.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <libtorrent/torrent_info.hpp>

using VendorServer::Options;
using VendorServer::Override;
using VendorServer::Server;

namespace {

// Kept as a QString because the request log is queried with one; tests that send it as a target
// convert it to UTF-8 first.
const QString Views = QString::fromLatin1(VendorServer::ViewsPrefix);
// Forty hex digits, the form the comment routes accept. Tests that need a list of their own use
// other hashes, so the comments stored under this one do not mix with theirs.
const QByteArray Hash = "0123456789ABCDEF0123456789ABCDEF01234567";

// What came back from one request, split at the blank line. A status of 0 means no complete header
// block arrived, for instance after a failed connect, so a comparison with a real status fails
// instead of passing by accident.
struct Reply
{
    int status = 0;
    QByteArray head;
    QByteArray body;
    bool closedByServer = false;
    // Finds the first header with this name, ignoring case. The status line is skipped because it
    // has no colon, and trimming removes the carriage return left by splitting on the line feed
    // alone. A missing header and an empty one both come back as an empty array.
    QByteArray header(const QByteArray& name) const
    {
        for (const QByteArray& line : head.split('\n')) {
            const int colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return line.mid(colon + 1).trimmed();
        }
        return QByteArray();
    }
};

// One request over a plain socket, so that the target goes out exactly as written.
Reply rawRequest(quint16 port, const QByteArray& request, int timeoutMs = 10000)
{
    Reply reply;
    // The blocking waits below do not run this thread's event loop, so they get an answer only
    // from a server that does not depend on that loop. This holds for the in-process servers as
    // well as for the separate program.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(timeoutMs))
        return reply;
    socket.write(request);
    QByteArray data;
    QElapsedTimer timer;
    timer.start();
    // Reading goes on until the peer closes, not until Content-Length is reached. This lets the
    // callers see truncated bodies, bodies without a length and surplus bytes. A server that kept
    // the connection open would cost the full timeout.
    while (socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < timeoutMs) {
        // Waiting in slices of 200 ms lets the loop look at the state and the clock again. An
        // answer delayed by 300 ms simply takes more than one turn.
        if (socket.waitForReadyRead(200))
            data += socket.readAll();
    }
    // Bytes that arrived together with the close can still be buffered when the loop ends, so they
    // are collected here. Without this the end of a body could be lost.
    data += socket.readAll();
    // The client never closes the socket itself, so a state other than connected means that the
    // other side ended the connection before the timeout.
    reply.closedByServer = socket.state() != QAbstractSocket::ConnectedState;
    // The first empty line ends the headers. The body starts 4 bytes further on, after both line
    // ends, and may itself contain the same sequence without being cut.
    const int end = data.indexOf("\r\n\r\n");
    if (end < 0)
        return reply;
    reply.head = data.left(end);
    reply.body = data.mid(end + 4);
    // For "HTTP/1.1 404 Not Found" the second word gives 404. Reading it with value() yields an
    // empty array for a malformed line, which turns into status 0 instead of an index error.
    const QList<QByteArray> statusLine = reply.head.left(reply.head.indexOf("\r\n")).split(' ');
    reply.status = statusLine.value(1).toInt();
    return reply;
}

Reply get(quint16 port, const QByteArray& target)
{
    // The target is pasted in without any encoding, so callers must escape spaces and the like
    // themselves. In return, dot segments and percent escapes reach the server untouched.
    return rawRequest(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
}

Reply post(quint16 port, const QByteArray& target, const QByteArray& body)
{
    // The length is taken from the body, so an empty body is sent as a proper POST with
    // Content-Length 0.
    return rawRequest(port, "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                "application/x-www-form-urlencoded\r\nContent-Length: "
                                + QByteArray::number(body.size()) + "\r\n\r\n" + body);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first and
// cleanupTestCase last, and calls a slot once for each row of its _data partner. Most slots share
// one server, so stored comments, overrides and log entries outlive a slot; tests therefore clear
// what they set, use their own hash or compare with an earlier count.
class TestVendorServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_bundle = m_dir.filePath(QStringLiteral("bundle.vrlr"));
        QFile file(m_bundle);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // These exact bytes are what the bundle row of paths() looks for, so the two must change
        // together.
        file.write("bundle bytes");
        file.close();
        Options options;
        options.bundleFile = m_bundle;
        // requestLog() reads this file back under the same name.
        options.logFile = m_dir.filePath(QStringLiteral("requests.log"));
        m_server.reset(new Server(options));
        QVERIFY(m_server->start());
        // Every request to the shared server is built from this port, so a start that leaves it at
        // 0 must stop the run here.
        QVERIFY(m_server->port() != 0);
        QCOMPARE(m_server->baseUrl(), QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()));
    }

    void paths_data()
    {
        // An empty type or text matches everything, because each array starts with and contains
        // the empty one. The rows for 404 and 405 use this to check the status, the closing and
        // the length without fixing the wording of the error page.
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("text");

        const QByteArray v = Views.toUtf8();
        QTest::newRow("home") << QByteArray("GET") << QByteArray("/") << 200 << QByteArray("text/html") << QByteArray("Vorla");
        QTest::newRow("bundle") << QByteArray("GET") << v + "/sview.vrlr" << 200 << QByteArray("application/octet-stream")
                                << QByteArray("bundle bytes");
        QTest::newRow("favorites") << QByteArray("GET") << v + "/favorites.html" << 200 << QByteArray("text/html")
                                   << QByteArray("universeMethod(\"translate\"");
        QTest::newRow("comment page") << QByteArray("GET") << v + "/comment.html" << 200 << QByteArray("text/html")
                                      << QByteArray("Make Your Comment");
        QTest::newRow("comment page uses the hash") << QByteArray("GET") << v + "/comment.html" << 200
                                                    << QByteArray("text/html") << QByteArray("getHash()");
        QTest::newRow("update") << QByteArray("GET") << QByteArray("/vrl/z_vrl_z/vorla/update/mac/update.vrlxml") << 200
                                << QByteArray("text/xml") << QByteArray("<VorlaUpdate><Product Version=\"135\"/></VorlaUpdate>");
        // The page must show the address given in the query, not the one the client connects from,
        // which would be 127.0.0.1.
        QTest::newRow("geo") << QByteArray("GET") << QByteArray("/vrl/pub/geo/vrllocation.php?ip=10.1.2.3&domain=example.org")
                             << 200 << QByteArray("text/html") << QByteArray("10.1.2.3");
        // Each page name serves as both the row name and part of the path, so a failure names the
        // page that is missing.
        for (const char* page : {"vorla", "faqs", "contacts", "reportbugs", "tellafriend", "linktous", "picgrab", "sumcheck"}) {
            QTest::newRow(page) << QByteArray("GET") << "/vrl/pub/help/" + QByteArray(page) + ".html" << 200
                                << QByteArray("text/html") << QByteArray("<h1>");
        }
        QTest::newRow("bt engines") << QByteArray("GET") << QByteArray("/vrl/pub/res/btengines.html") << 200
                                    << QByteArray("text/html") << QByteArray("search engines");
        QTest::newRow("recast") << QByteArray("GET") << QByteArray("/products/recast.html") << 200 << QByteArray("text/html")
                                << QByteArray("Recast");
        QTest::newRow("vorla product") << QByteArray("GET") << QByteArray("/products/vorla.html") << 200
                                       << QByteArray("text/html") << QByteArray("Vorla");
        // The id from the query has to return in the media path. The next row then fetches that
        // same path, so both ends of the link are covered.
        QTest::newRow("watch") << QByteArray("GET") << QByteArray("/vrl/pub/demo/watch?v=clip_1") << 200
                               << QByteArray("text/html") << QByteArray("/vrl/pub/demo/media/clip_1.flv");
        QTest::newRow("media") << QByteArray("GET") << QByteArray("/vrl/pub/demo/media/clip_1.flv") << 200
                               << QByteArray("video/x-flv") << QByteArray("FLV");
        // Letters, digits, a hyphen and an underscore are all accepted in the name, and the name
        // reappears inside the torrent as that of its file.
        QTest::newRow("torrent") << QByteArray("GET") << QByteArray("/vrl/pub/demo/torrents/Some-name_2.torrent") << 200
                                 << QByteArray("application/x-bittorrent") << QByteArray("Some-name_2.bin");
        QTest::newRow("bt search") << QByteArray("GET") << QByteArray("/vrl/pub/search/bt.json?q=debian&page=0") << 200
                                   << QByteArray("application/json") << QByteArray("Debian Netinst 12");
        // No test posts under forty times f, so the list stays empty whatever ran before. An
        // unknown hash answers with an empty array, not with 404.
        QTest::newRow("comments") << QByteArray("GET") << "/vrl/pub/comments?hash=" + QByteArray(40, 'f') << 200
                                  << QByteArray("application/json") << QByteArray("[]");

        QTest::newRow("unknown") << QByteArray("GET") << QByteArray("/nothing/here.html") << 404 << QByteArray() << QByteArray();
        QTest::newRow("dot dot") << QByteArray("GET") << QByteArray("/vrl/pub/help/../../x") << 404 << QByteArray() << QByteArray();
        // Decoded and resolved, this would be /vrl/pub/res/btengines.html, which an earlier row
        // gets with 200. The 404 therefore shows that an escaped dot segment is refused and not
        // resolved.
        QTest::newRow("encoded dot dot") << QByteArray("GET") << QByteArray("/vrl/pub/help/%2e%2e/res/btengines.html") << 404
                                         << QByteArray() << QByteArray();
        // The same check without escapes: the path would resolve to the existing faqs page, so the
        // 404 cannot come from a missing target.
        QTest::newRow("dot dot onto a real page") << QByteArray("GET") << QByteArray("/vrl/pub/res/../help/faqs.html")
                                                  << 404 << QByteArray() << QByteArray();
        QTest::newRow("bad watch id") << QByteArray("GET") << QByteArray("/vrl/pub/demo/watch?v=a/b") << 404 << QByteArray()
                                      << QByteArray();
        // 33 letters are one step past a power of two; the row proves only that a name this long
        // is turned down, not where the limit lies.
        QTest::newRow("long torrent name") << QByteArray("GET") << "/vrl/pub/demo/torrents/" + QByteArray(33, 'a') + ".torrent"
                                           << 404 << QByteArray() << QByteArray();
        // Unlike the 404 rows, a malformed hash on a known route gives 400 with a JSON body that
        // mentions an error.
        QTest::newRow("bad hash") << QByteArray("GET") << QByteArray("/vrl/pub/comments?hash=xyz") << 400
                                  << QByteArray("application/json") << QByteArray("error");
        QTest::newRow("put") << QByteArray("PUT") << QByteArray("/") << 405 << QByteArray() << QByteArray();
        QTest::newRow("delete") << QByteArray("DELETE") << QByteArray("/") << 405 << QByteArray() << QByteArray();
    }

    void paths()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(int, status);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, text);
        // Written out by hand because the table also holds methods for which there is no helper.
        const Reply reply = rawRequest(m_server->port(), method + ' ' + target + " HTTP/1.1\r\nHost: x\r\n\r\n");
        QCOMPARE(reply.status, status);
        QVERIFY2(reply.header("Content-Type").startsWith(type), reply.head.constData());
        QVERIFY2(reply.body.contains(text), reply.body.left(300).constData());
        QCOMPARE(reply.header("Connection"), QByteArray("close"));
        // The stated length must equal the bytes read up to the close, so a short or overlong body
        // fails even when the expected text is in it.
        QCOMPARE(reply.header("Content-Length").toInt(), reply.body.size());
        // Holds only if the server hung up within the timeout, although the request did not ask
        // for that.
        QVERIFY(reply.closedByServer);
    }

    void headSendsNoBody()
    {
        const Reply reply = rawRequest(m_server->port(), "HEAD /products/vorla.html HTTP/1.1\r\nHost: x\r\n\r\n");
        QCOMPARE(reply.status, 200);
        // The length is still announced as for a GET, so the empty body below is deliberate and
        // not the sign of an empty page.
        QVERIFY(reply.header("Content-Length").toInt() > 0);
        QVERIFY(reply.body.isEmpty());
    }

    void selfIp_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("right phrase") << QByteArray("POST") << QByteArray("checkphrase=vorlaprobe")
                                      << QByteArray("@[vrl]@selfip=>127.0.0.1@[vrl]@");
        // Differs from the right phrase in its last letter only, so a comparison by prefix or
        // length would be caught.
        QTest::newRow("wrong phrase") << QByteArray("POST") << QByteArray("checkphrase=vorlaprobf")
                                      << QByteArray("@[vrl]@##@[vrl]@");
        QTest::newRow("no phrase") << QByteArray("POST") << QByteArray("") << QByteArray("@[vrl]@##@[vrl]@");
        // A GET has no body to carry the phrase and gets the same refusal as a wrong one.
        QTest::newRow("get") << QByteArray("GET") << QByteArray() << QByteArray("@[vrl]@##@[vrl]@");
    }

    void selfIp()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expected);
        const QByteArray target = "/vrl/z_vrl_z/separate_scripts/vrlselfip.php";
        // The GET helper takes no body, so that column is left unused for the GET row.
        const Reply reply = method == "POST" ? post(m_server->port(), target, body) : get(m_server->port(), target);
        // A refusal also answers 200; it can be told from success only by the text between the
        // markers.
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body, expected);
    }

    void optionsChangeAnswers()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        Options options;
        options.selfIp = QStringLiteral("203.0.113.7");
        options.updateVersion = 140;
        // The folder exists but the file was never written. The server must still start, and
        // answer 404 when the bundle is asked for.
        options.bundleFile = root.filePath(QStringLiteral("missing.vrlr"));
        // A second server with its own port and options, so the shared one keeps its defaults. It
        // ends with this method.
        Server server(options);
        QVERIFY(server.start());
        QCOMPARE(post(server.port(), "/vrl/z_vrl_z/separate_scripts/vrlselfip.php", "checkphrase=vorlaprobe").body,
                 QByteArray("@[vrl]@selfip=>203.0.113.7@[vrl]@"));
        QVERIFY(get(server.port(), "/vrl/z_vrl_z/vorla/update/mac/update.vrlxml").body.contains("Version=\"140\""));
        QCOMPARE(get(server.port(), (Views + QStringLiteral("/sview.vrlr")).toUtf8()).status, 404);
    }

    void geoPageEscapes()
    {
        // The values decode to a script tag and to a"b&c. The ampersand has to be sent as %26,
        // since a bare one would end the domain parameter. The page must then write the decoded
        // characters as entities.
        const Reply reply = get(m_server->port(), "/vrl/pub/geo/vrllocation.php?ip=%3Cscript%3Ealert(1)%3C/script%3E&domain=a%22b%26c");
        QCOMPARE(reply.status, 200);
        QVERIFY(!reply.body.contains("<script>"));
        QVERIFY(reply.body.contains("&lt;script&gt;alert(1)&lt;/script&gt;"));
        QVERIFY(reply.body.contains("a&quot;b&amp;c"));
    }

    void search_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("onPage");
        QTest::addColumn<QString>("firstName");
        // Pages count from 0 and hold 10 results: of 11 matches, page 0 shows ten and page 1 the
        // last one. The total counts all matches and stays at 11 even on page 5, which is empty.
        // The rows also write the space both as %20 and as a plus sign.
        QTest::newRow("any case") << QByteArray("/vrl/pub/search/bt.json?q=OPEN%20movie&page=0") << 11 << 10
                                  << QStringLiteral("Open Movie Sintel 1080p");
        QTest::newRow("second page") << QByteArray("/vrl/pub/search/bt.json?q=open+movie&page=1") << 11 << 1
                                     << QStringLiteral("Open Movie Sprite Fright");
        QTest::newRow("past the end") << QByteArray("/vrl/pub/search/bt.json?q=open%20movie&page=5") << 11 << 0 << QString();
        QTest::newRow("nothing") << QByteArray("/vrl/pub/search/bt.json?q=zzzz&page=0") << 0 << 0 << QString();
        QTest::newRow("web videos") << QByteArray("/vrl/pub/search/webvid.json?q=lesson&page=0") << 2 << 2
                                    << QStringLiteral("Guitar lesson for beginners");
    }

    void search()
    {
        QFETCH(QByteArray, target);
        QFETCH(int, total);
        QFETCH(int, onPage);
        QFETCH(QString, firstName);
        const Reply reply = get(m_server->port(), target);
        QCOMPARE(reply.status, 200);
        const QJsonObject answer = QJsonDocument::fromJson(reply.body).object();
        QCOMPARE(answer.value(QStringLiteral("total")).toInt(), total);
        const QJsonArray results = answer.value(QStringLiteral("results")).toArray();
        QCOMPARE(results.size(), onPage);
        // An empty array has no first element to ask for, so the name is checked only where
        // results are expected.
        if (onPage > 0)
            QCOMPARE(results.first().toObject().value(QStringLiteral("name")).toString(), firstName);
    }

    void searchResultsLeadToFetchableFiles()
    {
        // No page is given here, and the first results are still expected.
        const QJsonObject bt = QJsonDocument::fromJson(get(m_server->port(), "/vrl/pub/search/bt.json?q=netinst").body).object();
        const QString torrentUrl = bt.value(QStringLiteral("results")).toArray().first().toObject().value(QStringLiteral("torrentUrl")).toString();
        QVERIFY(torrentUrl.startsWith(m_server->baseUrl() + QStringLiteral("/vrl/pub/demo/torrents/")));
        // The result holds a full URL while get() wants a target, so the base URL is cut off. The
        // check above guarantees that the link does begin with it.
        const Reply torrent = get(m_server->port(), torrentUrl.mid(m_server->baseUrl().size()).toUtf8());
        QCOMPARE(torrent.status, 200);
        lt::error_code ec;
        // Parsing with an error code reports bad data through ec instead of an exception, so the
        // failure message can name the reason.
        lt::torrent_info info(torrent.body.constData(), int(torrent.body.size()), ec);
        QVERIFY2(!ec, ec.message().c_str());
        // The title "Debian Netinst 12" has its spaces turned into underscores to fit the names
        // the torrent route accepts.
        QCOMPARE(QString::fromStdString(info.name()), QStringLiteral("Debian_Netinst_12.bin"));
        QCOMPARE(info.num_pieces(), 3);

        const QJsonObject vid = QJsonDocument::fromJson(get(m_server->port(), "/vrl/pub/search/webvid.json?q=sunset").body).object();
        const QString pageUrl = vid.value(QStringLiteral("results")).toArray().first().toObject().value(QStringLiteral("pageUrl")).toString();
        const Reply page = get(m_server->port(), pageUrl.mid(m_server->baseUrl().size()).toUtf8());
        QCOMPARE(page.status, 200);
        // The watch page must link to the media with the full base URL, including the port of this
        // run.
        QVERIFY(page.body.contains((m_server->baseUrl() + QStringLiteral("/vrl/pub/demo/media/Sunset_over_the_sea.flv")).toUtf8()));
    }

    void comments_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("valid") << QByteArray("name=Ann&website=http%3A%2F%2Fa.example&rating=5&comment=Works+fine") << 201;
        // Each field sits exactly on its limit: 64 for the name, 200 for the website and 2000 for
        // the comment. The rows with 65, 201 and 2001 go one past it and must fail, which fixes
        // the limits as inclusive.
        QTest::newRow("longest") << "name=" + QByteArray(64, 'n') + "&website=" + QByteArray(200, 'w') + "&rating=1&comment="
                                        + QByteArray(2000, 'c') << 201;
        QTest::newRow("name too long") << "name=" + QByteArray(65, 'n') + "&rating=3&comment=x" << 400;
        QTest::newRow("no name") << QByteArray("rating=3&comment=x") << 400;
        QTest::newRow("website too long") << "name=a&website=" + QByteArray(201, 'w') + "&rating=3&comment=x" << 400;
        // Together with the accepted ratings 1 and 5 above, the rows for 0 and 6 pin the range to
        // 1 through 5.
        QTest::newRow("rating 0") << QByteArray("name=a&rating=0&comment=x") << 400;
        QTest::newRow("rating 6") << QByteArray("name=a&rating=6&comment=x") << 400;
        QTest::newRow("rating text") << QByteArray("name=a&rating=five&comment=x") << 400;
        QTest::newRow("comment too long") << "name=a&rating=3&comment=" + QByteArray(2001, 'c') << 400;
        QTest::newRow("no comment") << QByteArray("name=a&rating=3") << 400;
    }

    void comments()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        const QByteArray target = "/vrl/pub/comments?hash=" + Hash;
        // The rows share one hash and the server keeps their comments, so the count is compared
        // with the one just before the post. Run in order, the valid row goes from 0 to 1, the
        // longest from 1 to 2, and the refused rows stay at 2.
        const int before = QJsonDocument::fromJson(get(m_server->port(), target).body).array().size();
        QCOMPARE(post(m_server->port(), target, body).status, status);
        const QJsonArray after = QJsonDocument::fromJson(get(m_server->port(), target).body).array();
        QCOMPARE(after.size(), before + (status == 201 ? 1 : 0));
        // The tag is a plain C string; wrapping it compares the text and not the pointers.
        if (QByteArray(QTest::currentDataTag()) == "valid") {
            // New comments are added at the end. The values must come back decoded: %3A%2F%2F as
            // "://" and the plus sign as a space.
            const QJsonObject last = after.last().toObject();
            QCOMPARE(last.value(QStringLiteral("name")).toString(), QStringLiteral("Ann"));
            QCOMPARE(last.value(QStringLiteral("website")).toString(), QStringLiteral("http://a.example"));
            QCOMPARE(last.value(QStringLiteral("rating")).toInt(), 5);
            QCOMPARE(last.value(QStringLiteral("comment")).toString(), QStringLiteral("Works fine"));
        }
    }

    void commentsStopAtTheLimitPerFile()
    {
        // A hash of its own, because once it is full it takes no more comments and would break
        // other tests that used it.
        const QByteArray target = "/vrl/pub/comments?hash=" + QByteArray(40, 'a');
        for (int i = 0; i < VendorServer::Site::MaxCommentsPerHash; ++i)
            QCOMPARE(post(m_server->port(), target, "name=a&rating=3&comment=n" + QByteArray::number(i)).status, 201);
        // The form is as valid as those before it, so the 400 can come only from the full list.
        // The count below confirms that nothing was added or pushed out.
        QCOMPARE(post(m_server->port(), target, "name=a&rating=3&comment=one+more").status, 400);
        QCOMPARE(QJsonDocument::fromJson(get(m_server->port(), target).body).array().size(),
                 VendorServer::Site::MaxCommentsPerHash);
        // Another file still takes comments; the hash is compared without regard to case.
        QCOMPARE(post(m_server->port(), "/vrl/pub/comments?hash=" + QByteArray(40, 'B'), "name=a&rating=3&comment=x").status, 201);
        QCOMPARE(QJsonDocument::fromJson(get(m_server->port(), "/vrl/pub/comments?hash=" + QByteArray(40, 'b')).body).array().size(), 1);
    }

    void oversizedBodyIsRefused()
    {
        // 65 * 1024 is 66560 bytes, above the 65536 that are still accepted below. The size is
        // refused with 413 before the missing fields could lead to a 400.
        const QByteArray body(65 * 1024, 'x');
        const Reply reply = post(m_server->port(), "/vrl/pub/comments?hash=" + Hash, body);
        QCOMPARE(reply.status, 413);
        // Sent to a route that answers 200 even to a wrong phrase, so the status here depends on
        // the size alone.
        const QByteArray exact(64 * 1024, 'x');
        QCOMPARE(post(m_server->port(), "/vrl/z_vrl_z/separate_scripts/vrlselfip.php", exact).status, 200);
    }

    void overrides_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("generated");
        QTest::addColumn<bool>("noLength");
        QTest::addColumn<qint64>("closeAfter");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<QByteArray>("expectedBody");
        QTest::addColumn<QByteArray>("expectedLength");
        // In these columns -1 switches a feature off: no generated body, or no early close.
        QTest::newRow("status and body") << 503 << QByteArray("busy") << qint64(-1) << false << qint64(-1) << 0
                                         << QByteArray("busy") << QByteArray("4");
        // The expected bytes come from the same generator, starting at offset 0, so the content is
        // compared and not just the size.
        QTest::newRow("generated") << 200 << QByteArray() << qint64(100000) << false << qint64(-1) << 0
                                   << Server::pattern(0, 100000) << QByteArray("100000");
        // Without a length the client can tell the end of the body only by the close, and the
        // empty expected length stands for the absent header.
        QTest::newRow("no length") << 200 << QByteArray("until close") << qint64(-1) << true << qint64(-1) << 0
                                   << QByteArray("until close") << QByteArray();
        // The header promises 5000 bytes but the connection ends after 1000 of the body, as a
        // broken download would.
        QTest::newRow("early close") << 200 << QByteArray() << qint64(5000) << false << qint64(1000) << 0
                                     << Server::pattern(0, 1000) << QByteArray("5000");
        QTest::newRow("delay") << 200 << QByteArray("late") << qint64(-1) << false << qint64(-1) << 300
                               << QByteArray("late") << QByteArray("4");
    }

    void overrides()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(qint64, generated);
        QFETCH(bool, noLength);
        QFETCH(qint64, closeAfter);
        QFETCH(int, delayMs);
        QFETCH(QByteArray, expectedBody);
        QFETCH(QByteArray, expectedLength);
        Override o;
        o.status = status;
        o.body = body;
        o.generatedBytes = generated;
        o.noLength = noLength;
        o.closeAfter = closeAfter;
        o.delayMs = delayMs;
        o.headers.append(qMakePair(QByteArray("X-Test"), QByteArray("yes")));
        // Set for the bare path, while the request below adds a query: overrides are matched
        // without it.
        m_server->setOverride(QStringLiteral("/products/vorla.html"), o);
        QElapsedTimer timer;
        timer.start();
        const Reply reply = get(m_server->port(), "/products/vorla.html?x=1");
        // Removed before the first check, because a failed check leaves the method at once and the
        // override would stay on the shared server for the tests after it.
        m_server->clearOverride(QStringLiteral("/products/vorla.html"));
        // Only a lower bound, so a slow machine cannot make the test fail.
        QVERIFY(timer.elapsed() >= delayMs);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.header("X-Test"), QByteArray("yes"));
        QCOMPARE(reply.header("Content-Length"), expectedLength);
        QCOMPARE(reply.body, expectedBody);
        QVERIFY(get(m_server->port(), "/products/vorla.html").body.contains("<h1>Vorla</h1>"));
    }

    void requestLog()
    {
        // Empties the list in memory so that exactly the two requests below are counted. The file
        // is searched only for lines it must contain, so earlier entries in it do no harm.
        m_server->clearLog();
        get(m_server->port(), (Views + QStringLiteral("/sview.vrlr")).toUtf8());
        post(m_server->port(), "/vrl/z_vrl_z/separate_scripts/vrlselfip.php", "checkphrase=vorlaprobe");
        const auto bundleRequests = m_server->requestsFor(Views + QStringLiteral("/sview.vrlr"));
        QCOMPARE(bundleRequests.size(), 1);
        QCOMPARE(bundleRequests.first().method, QByteArray("GET"));
        QCOMPARE(bundleRequests.first().status, 200);
        const auto all = m_server->requests();
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.last().body, QByteArray("checkphrase=vorlaprobe"));
        QFile log(m_dir.filePath(QStringLiteral("requests.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray lines = log.readAll();
        // Each line holds the method, the path and the status; including the line feed proves that
        // nothing follows the status.
        QVERIFY(lines.contains("GET " + Views.toUtf8() + "/sview.vrlr 200\n"));
        QVERIFY(lines.contains("POST /vrl/z_vrl_z/separate_scripts/vrlselfip.php 200\n"));
    }

    void rootFolderReplacesThePagesAndKeepsInside()
    {
        QTemporaryDir outside;
        QTemporaryDir root;
        QVERIFY(outside.isValid() && root.isValid());
        QFile secret(outside.filePath(QStringLiteral("secret.html")));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("secret");
        secret.close();
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("vrl/pub/help")));
        QFile page(root.filePath(QStringLiteral("vrl/pub/help/faqs.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("own faqs");
        page.close();
        // Two kinds of way out: a link to a single file and a link to a whole folder. Both targets
        // are readable, so a server that followed them would answer 200 with the secret.
        QVERIFY(QFile::link(secret.fileName(), root.filePath(QStringLiteral("link.html"))));
        QVERIFY(QFile::link(outside.path(), root.filePath(QStringLiteral("out"))));

        Options options;
        options.root = root.path();
        Server server(options);
        QVERIFY(server.start());
        QCOMPARE(get(server.port(), "/vrl/pub/help/faqs.html").body, QByteArray("own faqs"));
        QCOMPARE(get(server.port(), "/vrl/pub/help/vorla.html").status, 404); // the built-in pages are gone
        QCOMPARE(get(server.port(), "/link.html").status, 404);
        QCOMPARE(get(server.port(), "/out/secret.html").status, 404);
        // Three steps up from vrl/pub/help lead back to the root, and the relative path then
        // climbs out to the other folder. If the server resolved it, the path would reach an
        // existing file.
        const QByteArray up = "/vrl/pub/help/../../../" + QDir(root.path()).relativeFilePath(secret.fileName()).toUtf8();
        QCOMPARE(get(server.port(), up).status, 404);
        QCOMPARE(get(server.port(), "/%2e%2e/" + QFileInfo(outside.path()).fileName().toUtf8() + "/secret.html").status, 404);
    }

    void listensOnLoopbackOnly()
    {
        // The kernel's own table of IPv4 sockets, so the check covers the address really bound and
        // not the one the server reports. It ties this test to Linux.
        QFile table(QStringLiteral("/proc/net/tcp"));
        QVERIFY(table.open(QIODevice::ReadOnly));
        // The table writes ports as four uppercase hex digits, so 8080 appears as 1F90 and 80
        // would be 0050.
        const QByteArray port = QByteArray::number(m_server->port(), 16).toUpper().rightJustified(4, '0');
        QByteArray localAddress;
        for (const QByteArray& line : table.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            // After simplifying, field 1 is the local address with its port and field 3 the state,
            // where 0A means listening. The state matters because connections from earlier
            // requests can still be listed under the same port.
            if (fields.size() > 3 && fields.at(3) == "0A" && fields.at(1).endsWith(':' + port))
                localAddress = fields.at(1).left(8);
        }
        QCOMPARE(localAddress, QByteArray("0100007F"));
    }

    void programPrintsItsUrlAndEndsOnSigterm_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void programPrintsItsUrlAndEndsOnSigterm()
    {
        QFETCH(int, signal);
        const QString log = m_dir.filePath(QStringLiteral("program.log"));
        QProcess program;
        // Port 0 leaves the choice to the system, so runs side by side do not collide; the real
        // port is learned from the first line printed.
        program.start(QStringLiteral(VORLA_PROGRAM_DIR "/vorla-vendor-server"),
                      {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--log"), log});
        QVERIFY(program.waitForStarted(VorlaTest::scaledMs(10000)));
        // Waits for a complete line, so the program has to flush its output even though it is
        // writing to a pipe.
        QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine(), 10000);
        const QString first = QString::fromUtf8(program.readLine()).trimmed();
        QVERIFY2(first.startsWith(QStringLiteral("http://127.0.0.1:")), qPrintable(first));
        const quint16 port = quint16(first.mid(first.lastIndexOf(QLatin1Char(':')) + 1).toUInt());
        QVERIFY(port != 0);
        QCOMPARE(get(port, "/products/vorla.html").status, 200);
        QVERIFY(QFile(log).exists());
        ::kill(pid_t(program.processId()), signal);
        QVERIFY(program.waitForFinished(VorlaTest::scaledMs(10000)));
        // A process killed by the signal's default action would be reported as a crash, so a
        // normal exit with code 0 shows that the program caught the signal and shut down by
        // itself.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    void cleanupTestCase() { m_server.reset(); }

private:
    // Holds the bundle and the logs. Members are destroyed in reverse order, so the folder
    // outlives the server that uses these files.
    QTemporaryDir m_dir;
    QString m_bundle;
    std::unique_ptr<Server> m_server;
};

// The class with Q_OBJECT lives in a source file, so its generated moc code has to be included
// after it for the test to link.
VORLA_TEST_MAIN(TestVendorServer)
#include "test_vendor_server.moc"
