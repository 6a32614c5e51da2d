/*
 * Runs an FTP client against servers on the loopback address and checks three things: the order of
 * its signals, the bytes it delivers and the exact command lines that reached the server. Calls on
 * the client queue commands and return their ids; the results arrive later as signals, which a
 * Session records while the test waits for the done signal. Files come from one temporary
 * directory that is filled before the first test, and each test starts its own server. Replies
 * that never end or never come are produced by a plain TCP socket on a separate thread.
 */
#include "support/vorla_test.h"
#include "support/ftp_test_server.h"
#include "support/testutil.h"

#include "core/ap_mutex_locker.h"
#include "engine/net/ap_ftp_client.h"
#include "engine/net/ap_net_timeouts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace {

// Upper bound in milliseconds for a wait, one minute. It has to stay well above the 1000 ms
// inactivity limit set in silentServerTimesOut, so that the client's own timeout comes first
// there.
const int kWaitMs = 60000;

// A client with everything it emits recorded.
struct Session
{
    ApFtpClient ftp;
    QStringList events;            // signal order: "state 3", "done 1", "finished 4 0", ...
    QList<int> states;
    QList<bool> dones;
    // Code and text of each rawCommand() reply, in order of arrival. Replies to login() and get()
    // do not show up here, so indexes count raw commands alone.
    QList<QPair<int, QString>> rawReplies;
    // Grows over the whole life of the session, across several downloads; a test that reuses the
    // client has to clear it in between.
    QByteArray data;
    // Stays at -1 until a progress signal arrives, which keeps "no signal" apart from "0 bytes
    // done".
    qint64 lastProgress = -1;
    // Optional hook, run after the new bytes have been appended to data, so it may look at them or
    // call back into the client.
    std::function<void()> onReadyRead;

    Session()
    {
        // The context object is the client itself, so a signal emitted in its own thread is
        // recorded before the emit returns. That gives events its true order and lets
        // abortMidTransfer compare its size before and after a call.
        QObject::connect(&ftp, &ApFtpClient::stateChanged, &ftp, [this](int s) {
            states << s;
            events << QStringLiteral("state %1").arg(s);
        });
        QObject::connect(&ftp, &ApFtpClient::done, &ftp, [this](bool e) {
            dones << e;
            events << QStringLiteral("done %1").arg(int(e));
        });
        QObject::connect(&ftp, &ApFtpClient::commandStarted, &ftp,
                         [this](int id) { events << QStringLiteral("started %1").arg(id); });
        QObject::connect(&ftp, &ApFtpClient::commandFinished, &ftp, [this](int id, bool e) {
            events << QStringLiteral("finished %1 %2").arg(id).arg(int(e));
        });
        QObject::connect(&ftp, &ApFtpClient::rawCommandReply, &ftp, [this](int code, const QString& detail) {
            rawReplies << qMakePair(code, detail);
            events << QStringLiteral("raw %1").arg(code);
        });
        QObject::connect(&ftp, &ApFtpClient::dataTransferProgress, &ftp,
                         [this](qint64 done, qint64) { lastProgress = done; });
        QObject::connect(&ftp, &ApFtpClient::readyRead, &ftp, [this] {
            events << QStringLiteral("readyRead");
            // Takes everything available, so nothing is left over to be announced again. A test
            // about unread data needs its own handler, as in
            // unreadDataIsAnnouncedAgainAfterTheClose.
            data += ftp.readAll();
            if (onReadyRead) {
                // The hook may clear itself.
                const std::function<void()> hook = onReadyRead;
                // The copy is what runs: assigning nullptr to onReadyRead destroys the closure
                // stored there, along with the captured references that the hook in
                // abortMidTransfer goes on using after that assignment.
                hook();
            }
        });
    }

    // The count is the total number of done signals since the session was made, not the number
    // still to come: after one finished queue, the next one is awaited with waitDone(2).
    bool waitDone(int count = 1) { return VorlaTest::waitUntil([&] { return dones.size() >= count; }, kWaitMs); }
};

// Forty hex digits stand in for a whole file, so a mismatch in a download of several megabytes is
// reported in one short line.
QByteArray sha1(const QByteArray& d)
{
    return QCryptographicHash::hash(d, QCryptographicHash::Sha1).toHex();
}

// The same seed and size give the same bytes again. The word count is rounded up and the surplus
// cut off: for 3145745 bytes, 786437 words give 3145748 bytes, of which the last 3 are dropped.
QByteArray randomBytes(int size, quint32 seed)
{
    QVector<quint32> words((size + 3) / 4);
    QRandomGenerator(seed).fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.constData()), size);
}

// A control connection that misbehaves, served from a thread of its own: an endless reply
// line, an endless multi-line reply, or silence after the greeting.
class HostileControlServer : public QThread
{
public:
    enum Mode { EndlessLine, EndlessMultiLine, SilentAfterGreeting };
    explicit HostileControlServer(Mode mode) : m_mode(mode) {}
    ~HostileControlServer() override
    {
        // The flag has to be set before the wait, or serve() could keep looping until its byte
        // limit. The wait must happen in this destructor, because the thread uses the members that
        // are destroyed right after it.
        m_stop = true;
        wait();
        // The thread's end is seen inside QtCore: the next row's server may take this one's place.
        ApGlobals::tsanAcquired(this);
    }
    // Call this before start(). A QObject can be moved only from the thread it lives in, and once
    // it is moved the server belongs to the new thread, so the port is copied here for port() to
    // return. Port 0 lets the system pick a free one.
    bool listen()
    {
        const bool ok = m_server.listen(QHostAddress::LocalHost, 0);
        m_port = m_server.serverPort();
        m_server.moveToThread(this);
        return ok;
    }
    quint16 port() const { return m_port; }
    // Counts bytes handed to the socket, which may be more than the client has received. It is
    // atomic because the test reads it while the thread is still writing.
    qint64 sent() const { return m_sent; }

protected:
    void run() override
    {
        serve();
        // Comes last, after serve() has returned and its socket is gone, and pairs with
        // tsanAcquired() in the destructor, which follows the wait for this thread.
        ApGlobals::tsanReleasing(this);
    }

private:
    void serve()
    {
        // Serves a single client. If nobody connects within the scaled 30 seconds the thread
        // simply ends, which also bounds the wait in the destructor.
        if (!m_server.waitForNewConnection(VorlaTest::scaledMs(30000)))
            return;
        // The socket starts out as a child of m_server. Deleting it at the end of this function
        // takes it off the parent and closes the connection, in the thread that owns both.
        std::unique_ptr<QTcpSocket> socket(m_server.nextPendingConnection());
        const QByteArray chunk(64 * 1024, 'x');
        QByteArray lines;
        // Each line is 4 + 100 + 2 = 106 bytes, so the block holds 63600 bytes, close to the 65536
        // of chunk. "220-" marks a line with more to follow; the closing "220 " line is never
        // sent.
        for (int i = 0; i < 600; ++i)
            lines += "220-" + QByteArray(100, 'y') + "\r\n";
        // Starts a final reply line and leaves out the line end. The 'x' blocks written in the
        // loop extend that same line, so it is never complete.
        if (m_mode == EndlessLine)
            socket->write("220 ");
        else if (m_mode == EndlessMultiLine)
            socket->write("220-welcome\r\n");
        else
            socket->write("220 ready\r\n");
        // Stops the flood at 256 MiB even when the client keeps reading. endlessRepliesAreCut asks
        // for less than half of this, so getting here counts as a failure of the client.
        const qint64 limit = 256LL * 1024 * 1024;
        while (!m_stop && socket->state() == QAbstractSocket::ConnectedState && m_sent < limit) {
            if (m_mode == SilentAfterGreeting) {
                // Commands are read and dropped without an answer. The 50 ms limit is how long a
                // stop request can go unnoticed in this mode.
                socket->waitForReadyRead(50);
                socket->readAll();
                continue;
            }
            const QByteArray& piece = m_mode == EndlessLine ? chunk : lines;
            if (socket->write(piece) < 0)
                break;
            m_sent += piece.size();
            // This thread runs no event loop, so this call is what pushes the data out and notices
            // a disconnect. It also holds back the next block, so the flood is not simply piled up
            // in the socket's buffer.
            socket->waitForBytesWritten(VorlaTest::scaledMs(1000));
        }
    }

    Mode m_mode;
    QTcpServer m_server;
    quint16 m_port = 0;
    std::atomic<qint64> m_sent{0};
    std::atomic<bool> m_stop{false};
};

// Resident memory of this process, taken from a line such as "VmRSS:   12345 kB": cutting 6
// characters and trimming leaves "12345 kB", and the part before the blank is 12345. Without that
// file the result is 0.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

} // namespace

class TestFtpClient : public QObject
{
    Q_OBJECT

private:
    // Root of what the server offers: "/pub/data.bin" in a command is pub/data.bin below this
    // directory.
    QTemporaryDir m_root;
    QByteArray m_data;   // /pub/data.bin
    QByteArray m_big;    // /pub/big.bin
    QByteArray m_small;  // /pub/small file.txt

    // A failed start is only logged here, because QVERIFY cannot be used in a function that
    // returns a value. Callers therefore check that port() is not 0 before going on.
    std::unique_ptr<FtpTestServer> startServer(FtpTestServer::Variant v = FtpTestServer::Normal)
    {
        auto server = std::make_unique<FtpTestServer>(m_root.path(), v);
        if (!server->start())
            qWarning("FTP test server: %s", qPrintable(server->errorString()));
        return server;
    }

    // Replaces an existing file. The path is relative to the root and its directory must already
    // exist; initTestCase creates pub.
    bool writeFile(const QString& rel, const QByteArray& bytes)
    {
        QFile f(m_root.filePath(rel));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("pub")));
        // The odd 17 bytes keep the size off any round block boundary. The size is spelled out
        // again in sizeReplyIsJudgedByCaller_data, so change both together.
        m_data = randomBytes(3 * 1024 * 1024 + 17, 1);
        m_big = randomBytes(16 * 1024 * 1024, 2);
        // Mixes a CRLF and a bare LF on purpose: an ASCII transfer changes these bytes and a
        // binary one does not, which lets the tests tell the two apart.
        m_small = "small file content\r\nwith two lines\n";
        QVERIFY(writeFile(QStringLiteral("pub/data.bin"), m_data));
        QVERIFY(writeFile(QStringLiteral("pub/big.bin"), m_big));
        QVERIFY(writeFile(QStringLiteral("pub/small file.txt"), m_small));
    }

    void anonymousGet()
    {
        auto server = startServer();
        QVERIFY(server->port());
        Session s;
        const int c = s.ftp.connectToHost(QStringLiteral("127.0.0.1"), server->port());
        const int l = s.ftp.login();
        const int t = s.ftp.rawCommand(QStringLiteral("TYPE I"));
        const int g = s.ftp.get(QStringLiteral("/pub/data.bin"));
        const int q = s.ftp.close();
        // Ids grow in the order of the calls, and each is known before its command has run, so
        // signals can be matched to commands afterwards.
        QVERIFY(c < l && l < t && t < g && g < q);
        QVERIFY(s.waitDone());

        QCOMPARE(s.dones, QList<bool>{false});
        QCOMPARE(s.ftp.error(), ApFtpClient::NoError);
        QCOMPARE(sha1(s.data), sha1(m_data));
        QCOMPARE(s.lastProgress, qint64(m_data.size()));
        // Each state is reported once, in rising order, and the close brings it back to 0, which
        // is Unconnected.
        QCOMPARE(s.states, (QList<int>{1, 2, 3, 4, 5, 0}));
        QCOMPARE(s.ftp.state(), ApFtpClient::Unconnected);
        QCOMPARE(s.ftp.currentCommand(), ApFtpClient::None);
        // One get() turns into two lines, EPSV and RETR, while TYPE is sent because the caller
        // asked for it. A login without arguments supplies the anonymous name and password.
        QCOMPARE(server->commands(), (QStringList{"USER anonymous", "PASS anonymous@", "TYPE I", "EPSV",
                                                  "RETR /pub/data.bin", "QUIT"}));
        // Each command starts and finishes in queue order; stateChanged(0) precedes the end of close.
        QStringList lifecycle;
        // Keeps the events whose order is fixed. How many readyRead signals come depends on how
        // the data arrives, so they are left out of the comparison.
        for (const QString& e : qAsConst(s.events)) {
            if (e.startsWith(QLatin1String("started")) || e.startsWith(QLatin1String("finished"))
                || e == QLatin1String("state 0") || e.startsWith(QLatin1String("done")))
                lifecycle << e;
        }
        QCOMPARE(lifecycle, (QStringList{QStringLiteral("started %1").arg(c), QStringLiteral("finished %1 0").arg(c),
                                         QStringLiteral("started %1").arg(l), QStringLiteral("finished %1 0").arg(l),
                                         QStringLiteral("started %1").arg(t), QStringLiteral("finished %1 0").arg(t),
                                         QStringLiteral("started %1").arg(g), QStringLiteral("finished %1 0").arg(g),
                                         QStringLiteral("started %1").arg(q), QStringLiteral("state 0"),
                                         QStringLiteral("finished %1 0").arg(q), QStringLiteral("done 0")}));
    }

    // A data connection that closes while the reader has left more than one read piece of the
    // file unread: what is left is announced again until the reader has taken it all, so a
    // reader that takes one piece each time it is told still gets the whole file.
    void unreadDataIsAnnouncedAgainAfterTheClose()
    {
        const int pieces = 2;
        // Just short of two pieces: after one full piece is read, ReadPieceSize - 1000 bytes
        // remain, and they can be delivered only if readyRead is emitted again.
        const QByteArray file = randomBytes(pieces * ApFtpClient::ReadPieceSize - 1000, 3);
        QVERIFY(file.size() < ApFtpClient::DataReadBufferSize); // the socket holds it all, and its end
        QVERIFY(writeFile(QStringLiteral("pub/two-pieces.bin"), file));
        auto server = startServer();
        QVERIFY(server->port());
        ApFtpClient ftp;
        QByteArray data;
        qint64 unreadAtTheClose = -1;
        QObject::connect(&ftp, &ApFtpClient::readyRead, &ftp, [&] {
            // Nothing until the data connection has closed, then one piece each time.
            if (!ftp.dataEnded())
                return;
            // Records the amount at the first announcement after the close and leaves it alone
            // later, when the reads have made it smaller.
            if (unreadAtTheClose < 0)
                unreadAtTheClose = ftp.bytesAvailable();
            data += ftp.readPiece();
        });
        QList<bool> dones;
        QObject::connect(&ftp, &ApFtpClient::done, &ftp, [&](bool error) { dones << error; });
        ftp.connectToHost(QStringLiteral("127.0.0.1"), server->port());
        ftp.login();
        ftp.rawCommand(QStringLiteral("TYPE I"));
        ftp.get(QStringLiteral("/pub/two-pieces.bin"));
        ftp.close();
        QVERIFY(VorlaTest::waitUntil([&] { return !dones.isEmpty(); }, kWaitMs));
        QCOMPARE(dones, QList<bool>{false});
        // Guards the test itself: with one piece or less left at the close, a single announcement
        // would have been enough and nothing would have been proved.
        QVERIFY2(unreadAtTheClose > ApFtpClient::ReadPieceSize, qPrintable(QString::number(unreadAtTheClose)));
        QCOMPARE(sha1(data), sha1(file));
    }

    void userLogin_data()
    {
        QTest::addColumn<bool>("rightPassword");
        QTest::newRow("password with a space") << true;
        QTest::newRow("wrong password") << false;
    }

    void userLogin()
    {
        QFETCH(bool, rightPassword);
        auto server = startServer();
        QVERIFY(server->port());
        const QString password = rightPassword ? server->password() : QStringLiteral("open");
        Session s;
        s.ftp.connectToHost(QStringLiteral("127.0.0.1"), server->port());
        const int l = s.ftp.login(server->user(), password);
        s.ftp.get(QStringLiteral("/pub/small file.txt"));
        s.ftp.close();
        QVERIFY(s.waitDone());

        const QStringList sent = server->commands();
        // The password with a space has to arrive as one unchanged line, neither cut at the space
        // nor quoted.
        QCOMPARE(sent.mid(0, 2), (QStringList{"USER " + server->user(), "PASS " + password}));
        if (rightPassword) {
            QCOMPARE(s.dones, QList<bool>{false});
            QVERIFY(s.states.contains(ApFtpClient::LoggedIn));
            // get() leaves the type alone, so this transfer ran in the server's ASCII default.
            QCOMPARE(sent.mid(2), (QStringList{"EPSV", "RETR /pub/small file.txt", "QUIT"}));
            // Line ends are first reduced to LF and then all expanded. Replacing LF directly would
            // turn the existing CRLF into CR CR LF.
            QCOMPARE(s.data, QByteArray(m_small).replace("\r\n", "\n").replace("\n", "\r\n"));
        } else {
            // The failed login ends the queue: nothing after it is sent.
            QCOMPARE(s.dones, QList<bool>{true});
            QVERIFY(s.events.contains(QStringLiteral("finished %1 1").arg(l)));
            QVERIFY(!s.states.contains(ApFtpClient::LoggedIn));
            QVERIFY(s.ftp.errorString().contains(QLatin1String("Login failed")));
            // USER and PASS are all that was sent; even the queued close() put no QUIT on the
            // wire.
            QCOMPARE(sent.size(), 2);
        }
    }

    void rawCommandsAndOffsetGet()
    {
        auto server = startServer();
        QVERIFY(server->port());
        Session s;
        const qint64 offset = 1000003;
        s.ftp.connectToHost(QStringLiteral("127.0.0.1"), server->port());
        s.ftp.login();
        s.ftp.rawCommand(QStringLiteral("FEAT"));
        s.ftp.rawCommand(QStringLiteral("TYPE I"));
        s.ftp.rawCommand(QStringLiteral("SIZE /pub/data.bin"));
        // The offset is given by the caller as a raw command just before get(), and must still
        // hold after the EPSV that get() sends in between. With 1000003 of 3145745 bytes skipped,
        // 2145742 are expected.
        s.ftp.rawCommand(QStringLiteral("REST %1").arg(offset));
        s.ftp.get(QStringLiteral("/pub/data.bin"));
        s.ftp.close();
        QVERIFY(s.waitDone());

        QCOMPARE(s.dones, QList<bool>{false});
        QCOMPARE(s.rawReplies.size(), 4);
        // A multi-line reply comes as one reply with its lines joined.
        QCOMPARE(s.rawReplies[0].first, 211);
        const QStringList feat = s.rawReplies[0].second.split(QLatin1Char('\n'));
        // The first and last lines frame the list, so more than 3 lines means at least two
        // features between them. Their leading blank is kept, as the check for " SIZE" shows.
        QVERIFY(feat.size() > 3);
        QCOMPARE(feat.first(), QStringLiteral("Features supported:"));
        QVERIFY(feat.contains(QStringLiteral(" SIZE")));
        QCOMPARE(feat.last(), QStringLiteral("End FEAT."));
        QCOMPARE(s.rawReplies[1].first, 200);
        QCOMPARE(s.rawReplies[2], qMakePair(213, QString::number(m_data.size())));
        QCOMPARE(s.rawReplies[3].first, 350);
        QCOMPARE(sha1(s.data), sha1(m_data.mid(int(offset))));
        QCOMPARE(server->commands(),
                 (QStringList{"USER anonymous", "PASS anonymous@", "FEAT", "TYPE I", "SIZE /pub/data.bin",
                              "REST 1000003", "EPSV", "RETR /pub/data.bin", "QUIT"}));
    }

    void sizeReplyIsJudgedByCaller_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("detail");
        QTest::newRow("size") << int(FtpTestServer::Normal) << 213 << QString::number(3 * 1024 * 1024 + 17);
        QTest::newRow("refused") << int(FtpTestServer::RefuseSize) << 550 << QStringLiteral("SIZE not allowed here.");
        QTest::newRow("zero") << int(FtpTestServer::SizeZero) << 213 << QStringLiteral("0");
    }

    void sizeReplyIsJudgedByCaller()
    {
        QFETCH(int, variant);
        QFETCH(int, code);
        QFETCH(QString, detail);
        auto server = startServer(FtpTestServer::Variant(variant));
        QVERIFY(server->port());
        Session s;
        s.ftp.connectToHost(QStringLiteral("127.0.0.1"), server->port());
        s.ftp.login();
        s.ftp.rawCommand(QStringLiteral("TYPE I"));
        s.ftp.rawCommand(QStringLiteral("SIZE /pub/data.bin"));
        s.ftp.close();
        QVERIFY(s.waitDone());
        // An error reply to a raw command is a reply, not a failure of the queue.
        QCOMPARE(s.dones, QList<bool>{false});
        QCOMPARE(s.rawReplies.size(), 2);
        // Index 0 is the reply to TYPE I. Code and text must come through untouched, even a size
        // of 0 for a file that is not empty.
        QCOMPARE(s.rawReplies[1], qMakePair(code, detail));
        QCOMPARE(server->commands().last(), QStringLiteral("QUIT"));
    }

    void pasvAddressIsIgnored()
    {
        auto server = startServer(FtpTestServer::NoEpsv);
        QVERIFY(server->port());
        Session s;
        s.ftp.connectToHost(QStringLiteral("127.0.0.1"), server->port());
        s.ftp.login();
        s.ftp.rawCommand(QStringLiteral("TYPE I"));
        s.ftp.rawCommand(QStringLiteral("PASV"));  // shows what the server advertises
        s.ftp.get(QStringLiteral("/pub/data.bin"));
        s.ftp.close();
        QVERIFY(s.waitDone());

        QCOMPARE(s.rawReplies.size(), 2);
        QCOMPARE(s.rawReplies[1].first, 227);
        QVERIFY2(s.rawReplies[1].second.contains(QLatin1String("127,0,0,2,")), qPrintable(s.rawReplies[1].second));
        QCOMPARE(s.dones, QList<bool>{false});
        QCOMPARE(sha1(s.data), sha1(m_data));
        QCOMPARE(server->commands().mid(4),
                 (QStringList{"EPSV", "PASV", "RETR /pub/data.bin", "QUIT"}));
    }

    void badArgumentStopsBeforeConnecting_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("file");
        const QString ok = QStringLiteral("/pub/data.bin");
        // Each row spoils one argument and keeps the others valid. A line break inside an argument
        // would otherwise end the command early and make the rest, here "DELE x", a command of its
        // own.
        QTest::newRow("CRLF in user") << QStringLiteral("vorla\r\nDELE x") << QString() << QStringLiteral("TYPE I") << ok;
        QTest::newRow("LF in password") << QStringLiteral("vorla") << QStringLiteral("pw\nx") << QStringLiteral("TYPE I") << ok;
        QTest::newRow("CR in raw command") << QString() << QString() << QStringLiteral("SIZE a\rb") << ok;
        QTest::newRow("NUL in path") << QString() << QString() << QStringLiteral("TYPE I")
                                     << QStringLiteral("/pub/data.bin") + QChar(0) + QStringLiteral("x");
    }

    void badArgumentStopsBeforeConnecting()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, raw);
        QFETCH(QString, file);
        auto server = startServer();
        QVERIFY(server->port());
        {
            Session s;
            s.ftp.connectToHost(QStringLiteral("127.0.0.1"), server->port());
            s.ftp.login(user, password);
            s.ftp.rawCommand(raw);
            s.ftp.get(file);
            s.ftp.close();
            QVERIFY(s.events.isEmpty());  // nothing from inside the calls
            QVERIFY(s.waitDone());
            QCOMPARE(s.dones, QList<bool>{true});
            // The bad argument stands behind connectToHost() in the queue, yet not even the
            // connecting state is reported.
            QVERIFY(s.states.isEmpty());
            QCOMPARE(s.ftp.state(), ApFtpClient::Unconnected);
            QVERIFY(s.ftp.error() != ApFtpClient::NoError);
        }
        // A later, valid session is the only one the server ever saw.
        Session good;
        good.ftp.connectToHost(QStringLiteral("127.0.0.1"), server->port());
        good.ftp.login();
        good.ftp.close();
        QVERIFY(good.waitDone());
        QCOMPARE(good.dones, QList<bool>{false});
        // The log also has a "#connect" entry per connection, so a single one shows that the
        // refused session never opened a socket, which the command list alone could not show.
        QCOMPARE(server->logLines(), (QStringList{"#connect", "USER anonymous", "PASS anonymous@", "QUIT"}));
    }

    void abortMidTransfer()
    {
        auto server = startServer();
        QVERIFY(server->port());
        Session s;
        s.ftp.connectToHost(QStringLiteral("127.0.0.1"), server->port());
        s.ftp.login();
        s.ftp.rawCommand(QStringLiteral("TYPE I"));
        const int g = s.ftp.get(QStringLiteral("/pub/big.bin"));
        s.ftp.close();

        // Abort from inside readyRead, the way a connection that has its range does.
        int eventsBefore = -1, eventsAfter = -1;
        s.onReadyRead = [&] {
            // Cleared first, so that a further readyRead cannot abort a second time or overwrite
            // the two counts.
            s.onReadyRead = nullptr;
            eventsBefore = s.events.size();
            s.ftp.abort();
            eventsAfter = s.events.size();
        };
        QVERIFY(s.waitDone());
        QVERIFY(eventsBefore > 0);
        QCOMPARE(eventsAfter, eventsBefore);  // nothing emitted inside abort()
        QVERIFY(s.data.size() < m_big.size());
        QCOMPARE(s.dones, QList<bool>{true});
        // After an abort the state reaches 0 later than done, so waiting for done is not enough
        // before looking at the state.
        QVERIFY(VorlaTest::waitUntil([&] { return !s.states.isEmpty() && s.states.last() == 0; }, kWaitMs));
        const QStringList tail = s.events.mid(eventsBefore);
        // The order differs from a normal close, where state 0 comes before done. The queued
        // close() leaves no trace, because abort() drops what has not started.
        QCOMPARE(tail, (QStringList{QStringLiteral("finished %1 1").arg(g), "done 1", "state 0"}));
        QCOMPARE(s.ftp.state(), ApFtpClient::Unconnected);
        QCOMPARE(s.ftp.bytesAvailable(), qint64(0));
        // The server handles ABOR on its own time, so its log is polled rather than read once.
        QVERIFY(VorlaTest::waitUntil([&] { return server->commands().contains(QStringLiteral("ABOR")); }, kWaitMs));
        QVERIFY(!server->commands().contains(QStringLiteral("QUIT")));

        // The same client serves a new request once it is unconnected.
        s.data.clear();
        s.ftp.connectToHost(QStringLiteral("127.0.0.1"), server->port());
        s.ftp.login();
        s.ftp.rawCommand(QStringLiteral("TYPE I"));
        s.ftp.get(QStringLiteral("/pub/small file.txt"));
        s.ftp.close();
        QVERIFY(s.waitDone(2));
        QCOMPARE(s.dones, (QList<bool>{true, false}));
        QCOMPARE(s.data, m_small);
        QCOMPARE(s.ftp.error(), ApFtpClient::NoError);
        QCOMPARE(s.ftp.state(), ApFtpClient::Unconnected);
    }

    void failingRetrievalEndsQueue()
    {
        auto server = startServer();
        QVERIFY(server->port());
        Session s;
        s.ftp.connectToHost(QStringLiteral("127.0.0.1"), server->port());
        s.ftp.login();
        const int g = s.ftp.get(QStringLiteral("/pub/missing.bin"));
        const int q = s.ftp.close();
        QVERIFY(s.waitDone());
        QCOMPARE(s.dones, QList<bool>{true});
        QVERIFY(s.events.contains(QStringLiteral("finished %1 1").arg(g)));
        // A failed command discards the rest of the queue, including the close. No QUIT goes out
        // and the connection stays open until the caller ends it.
        QVERIFY(!s.events.contains(QStringLiteral("started %1").arg(q)));
        QCOMPARE(s.ftp.error(), ApFtpClient::UnknownError);
        QVERIFY(s.ftp.errorString().contains(QLatin1String("Downloading file failed")));
        QVERIFY(s.data.isEmpty());
        QCOMPARE(server->commands().last(), QStringLiteral("RETR /pub/missing.bin"));

        // The connection is still usable for the caller to end.
        s.ftp.abort();
        QVERIFY(VorlaTest::waitUntil([&] { return s.ftp.state() == ApFtpClient::Unconnected; }, kWaitMs));
        QCOMPARE(s.dones.size(), 1);  // nothing was pending, so no second done
        QCOMPARE(s.states.last(), 0);
    }

    // Replies that never end fail the command and close the control connection, with
    // memory bounded by the reply limits.
    void endlessRepliesAreCut_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("endless line") << int(HostileControlServer::EndlessLine);
        QTest::newRow("endless multi-line reply") << int(HostileControlServer::EndlessMultiLine);
    }
    void endlessRepliesAreCut()
    {
        QFETCH(int, mode);
        HostileControlServer server{HostileControlServer::Mode(mode)};
        QVERIFY(server.listen());
        server.start();
        // Taken before the client exists. The server thread lives in the same process, so its send
        // buffers count towards the growth as well, and the 64 MiB allowance has to cover both.
        const qint64 before = residentKiB();
        Session s;
        s.ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port());
        s.ftp.login();
        QVERIFY(s.waitDone());
        QCOMPARE(s.dones, QList<bool>{true});
        QCOMPARE(s.ftp.errorString(), QStringLiteral("The server's reply is too long"));
        QCOMPARE(int(s.ftp.state()), int(ApFtpClient::Unconnected));
        QVERIFY2(residentKiB() - before < 64 * 1024, "the reply was buffered without bound");
        // Half of the server's own limit: staying below it shows that the client hung up, not that
        // the server ran out of data to send.
        QVERIFY(server.sent() < 128LL * 1024 * 1024);
    }

    void silentServerTimesOut()
    {
        // This setting is global to the process. The greeting does arrive, so the silence begins
        // with the answer to USER, and the error has to come about one second later.
        ApNet::inactivityTimeoutMs = 1000;
        HostileControlServer server{HostileControlServer::SilentAfterGreeting};
        QVERIFY(server.listen());
        server.start();
        Session s;
        s.ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port());
        s.ftp.login();
        QVERIFY(s.waitDone());
        // Restored ahead of the comparisons, because a failing QCOMPARE leaves the function at
        // once.
        ApNet::inactivityTimeoutMs = ApNet::DefaultInactivityTimeoutMs;
        QCOMPARE(s.dones, QList<bool>{true});
        QCOMPARE(s.ftp.errorString(), QStringLiteral("Connection timed out"));
    }
};

VORLA_TEST_MAIN(TestFtpClient)
#include "test_ftp_client.moc"
