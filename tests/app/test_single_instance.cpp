// One instance per user: the lock in the data folder, the local server's name handling, and
// the hand-off of a later start's link, against a real local server in this process.
#include "support/vorla_test.h"

#include "app/ap_link_hand_off.h"
#include "core/ap_local_server_name.h"
#include "mainwindow/ap_instance_lock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <atomic>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What one hand-off returned and printed. The tests expect 0 or 1, so the starting -1 cannot pass
// for a result.
struct HandOffRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Calls the hand-off with string streams in place of the console, so that a test can check both
// outputs. It blocks until the hand-off has finished or given up.
HandOffRun runHandOff(const ApStartupArguments& arguments, const QString& name, int timeoutMs = 2000)
{
    HandOffRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.exitCode = handOffToRunningInstance(arguments, name, timeoutMs, out, err);
    return run;
}

// A running instance in a thread of its own (the hand-off blocks this one): serves
// `connections` connections, answering each whole message when `answer` is set, and keeps
// what each sent.
class Instance
{
public:
    Instance(const QString& name, int connections, bool answer = true)
    {
        // A socket file left by an earlier run would make listen() fail.
        QLocalServer::removeServer(name);
        // The lambda copies name, connections and answer, but reaches the members through this.
        // The object therefore has to outlive the thread, and a test calls received() before it
        // lets the object go.
        m_thread.reset(QThread::create([=] {
            QLocalServer server;
            server.setSocketOptions(QLocalServer::UserAccessOption);
            if (!server.listen(name))
                return;
            m_listening = true;
            for (int i = 0; i < connections; ++i) {
                // Bounded, so a missing client ends the thread and leaves a shorter list instead
                // of hanging the test.
                if (!server.waitForNewConnection(VorlaTest::scaledMs(10000)))
                    return;
                // Deleted at the end of each round, before the server that is its parent, so no
                // socket is deleted twice.
                std::unique_ptr<QLocalSocket> client(server.nextPendingConnection());
                QByteArray data;
                QElapsedTimer timer;
                timer.start();
                bool answered = false;
                // Reads until the client hangs up or the time runs out. The short waits inside let
                // the loop notice either one soon.
                while (timer.elapsed() < VorlaTest::scaledMs(10000) && client->state() == QLocalSocket::ConnectedState) {
                    client->waitForReadyRead(50);
                    data += client->readAll();
                    // A closing brace marks the end of a message, which is why links must not
                    // carry a bare one. Here the connection is dropped at that point without a
                    // reply.
                    if (!answer && data.contains('}')) {
                        client->abort();
                        break;
                    }
                    if (answer && !answered && data.contains('}')) {
                        client->write("{taken}");
                        // Sends the reply at once, as this thread runs no event loop that would do
                        // it later.
                        client->flush();
                        answered = true;
                    }
                }
                // Picks up bytes that arrived together with the disconnect.
                data += client->readAll();
                // Added even when empty, so a client that connects and sends nothing still leaves
                // an entry.
                m_received << data;
            }
        }));
        m_thread->start();
        // Returns once clients can connect. The second condition ends the wait if listen() failed
        // and the thread is already over.
        while (!m_listening && m_thread->isRunning())
            QThread::msleep(10);
    }
    // Everything each connection sent, once the thread has ended.
    QList<QByteArray> received()
    {
        // Waiting for the thread first makes it right to read the list here without a mutex.
        m_thread->wait(VorlaTest::scaledMs(30000));
        return m_received;
    }

private:
    std::unique_ptr<QThread> m_thread;
    // Written by the server thread and polled by the constructor in another, hence atomic.
    std::atomic<bool> m_listening{false};
    QList<QByteArray> m_received;
};

// Uses lstat(), so a symbolic link is reported as itself and not as its target. A missing file
// gives 0, which a test for absent permission bits alone would accept.
mode_t modeOf(const QString& path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode;
}

ApStartupArguments withLink(const QString& link)
{
    ApStartupArguments a;
    a.loadLink = true;
    a.link = link;
    return a;
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    // Follows one lock file through its life: held by another, left behind by a dead process,
    // taken over, and removed on release.
    void lockIsTakenOnceAndTakenOverFromTheDead()
    {
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("Vorla/.vorla"));
        const QString lockPath = ApInstanceLock::lockPath(data);
        QCOMPARE(lockPath, data + QStringLiteral("/vorla.lock"));
        QVERIFY(QDir().mkpath(data));

        // Held by someone else who is alive (here: a lock file of this very process).
        {
            // The inner block matters: leaving it destroys the QLockFile, which frees the lock for
            // the next step.
            QLockFile other(lockPath);
            QVERIFY(other.tryLock(0));
            QString error;
            QCOMPARE(ApInstanceLock::acquire(data, &error), ApInstanceLock::Result::HeldElsewhere);
            QVERIFY(!ApInstanceLock::isHeld());
        }

        // Left by a process that has ended: taken over, however recent.
        QFile stale(lockPath);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // QLockFile reads the process ID, application name and host name from these lines. The
        // host has to be this machine, because a process can be found dead only on its own host.
        stale.write("2147483600\nvorla\n" + QSysInfo::machineHostName().toUtf8() + '\n');
        stale.close();
        QCOMPARE(ApInstanceLock::acquire(data), ApInstanceLock::Result::Acquired);
        QVERIFY(ApInstanceLock::isHeld());
        // mkpath() above asked for no special mode, so the owner-only mode has to come from
        // acquire().
        QCOMPARE(modeOf(data) & 0777, mode_t(0700));
        {
            // Shows that the lock file is really held, and not just that isHeld() says so.
            QLockFile other(lockPath);
            QVERIFY(!other.tryLock(0));
        }
        ApInstanceLock::release();
        QVERIFY(!ApInstanceLock::isHeld());
        QVERIFY(!QFile::exists(lockPath));
    }

    // Each message is the beginning of the expected error; the test compares with startsWith(), so
    // the rest may vary.
    void lockErrorsOtherThanAHolderFail_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("data folder under a file") << "under a file" << "cannot create the data folder";
        QTest::newRow("file in place of the data folder") << "file in place" << "cannot create the data folder";
        // A folder the system keeps no files in: the lock file itself cannot be made.
        QTest::newRow("lock file refused") << "refused" << "cannot create /proc/self/vorla.lock";
    }

    // Faults made without file modes, so that they hold for root too.
    void lockErrorsOtherThanAHolderFail()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("plain"));
        QFile file(plain);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QString data;
        if (setup == QLatin1String("under a file"))
            data = plain + QStringLiteral("/data");
        else if (setup == QLatin1String("file in place"))
            data = plain;
        else
            data = QStringLiteral("/proc/self");
        QString error;
        // A fault must be told apart from HeldElsewhere, which would mean that another instance is
        // running.
        QCOMPARE(ApInstanceLock::acquire(data, &error), ApInstanceLock::Result::Failed);
        QVERIFY2(error.startsWith(message), qPrintable(error));
        QVERIFY(!ApInstanceLock::isHeld());
        // The failed attempt must not have replaced the user's plain file with a folder.
        QVERIFY(QFileInfo(plain).isFile());
    }

    void serverReplacesAStaleSocketOnlyUnderTheLock()
    {
        QTemporaryDir dir;
        // The process ID in the name keeps test runs at the same time from sharing a socket.
        const QString name = ApUtilities::localSocketFolder() + QStringLiteral("/vorla-test%1").arg(QCoreApplication::applicationPid());
        const QString socketPath = name;
        const QString neighbour = ApUtilities::localSocketFolder() + QStringLiteral("/vorla-0000000000000000");

        // A socket file left by an ended instance, and another program's socket beside it.
        QFile::remove(socketPath);
        // Both names are cleared first, since mknod() fails on a path that exists.
        QFile::remove(neighbour);
        // Makes a socket file that nobody listens on, as an instance that ended abruptly would
        // leave it.
        QCOMPARE(::mknod(QFile::encodeName(socketPath).constData(), S_IFSOCK | 0600, 0), 0);
        QCOMPARE(::mknod(QFile::encodeName(neighbour).constData(), S_IFSOCK | 0600, 0), 0);

        QLocalServer withoutLock;
        // Has to come before the call that logs the warning; the test also fails if the warning
        // never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot listen on the local socket")));
        // Without the instance lock the file might belong to a live instance, so it must not be
        // replaced.
        QVERIFY(!listenForLinks(withoutLock, name));

        QCOMPARE(ApInstanceLock::acquire(dir.filePath(QStringLiteral("data"))), ApInstanceLock::Result::Acquired);
        QLocalServer server;
        QVERIFY(listenForLinks(server, name));
        QCOMPARE(server.fullServerName(), socketPath);
        // No permission for group or others. The next check also rules out a missing file, whose
        // mode reads as 0 here.
        QCOMPARE(modeOf(socketPath) & 0077, mode_t(0));
        QVERIFY(S_ISSOCK(modeOf(socketPath)));
        // Clearing the stale socket must touch its own path and not others in the folder.
        QVERIFY(QFile::exists(neighbour));

        QLocalSocket client;
        client.connectToServer(name);
        // A real connection proves that the new socket is served, beyond the file being there.
        QVERIFY(client.waitForConnected(VorlaTest::scaledMs(2000)));
        QVERIFY(server.waitForNewConnection(VorlaTest::scaledMs(2000)));
        server.close();
        // The lock belongs to the whole process, so it is given back before another test needs it.
        ApInstanceLock::release();
        QFile::remove(neighbour);
    }

    // In the handed column, @ stands for the test's temporary folder, whose path is not known yet.
    void linkForHandOff_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("handed");
        QTest::newRow("url") << QStringLiteral("HTTP://127.0.0.1:9/a.zip") << true << QStringLiteral("HTTP://127.0.0.1:9/a.zip");
        // The closing brace becomes %7D because it would end the message early; the rest of the
        // link stays as typed.
        QTest::newRow("url with brace") << QStringLiteral("http://h/a}b}.zip") << true << QStringLiteral("http://h/a%7Db%7D.zip");
        QTest::newRow("magnet with brace") << QStringLiteral("magnet:?xt=urn:btih:x&dn=}") << true
                                           << QStringLiteral("magnet:?xt=urn:btih:x&dn=%7D");
        QTest::newRow("relative file") << QStringLiteral("rel/x.torrent") << true << QStringLiteral("@/rel/x.torrent");
        QTest::newRow("non-ASCII file") << QStringLiteral("rel/ünï.torrent") << true << QStringLiteral("@/rel/ünï.torrent");
        // A file path is refused instead of escaped, and the error has to name the brace.
        QTest::newRow("file with brace") << QStringLiteral("rel/a}.torrent") << false << QString();
        QTest::newRow("other text") << QStringLiteral("not a link") << true << QStringLiteral("not a link");
    }

    void linkForHandOff()
    {
        QFETCH(QString, link);
        QFETCH(bool, ok);
        QFETCH(QString, handed);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("rel")));
        // Opening for writing is enough to create each file; the destructor closes it.
        for (const char* name : {"rel/x.torrent", "rel/ünï.torrent", "rel/a}.torrent"}) {
            QFile f(dir.filePath(QString::fromUtf8(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString previous = QDir::currentPath();
        // Relative names are resolved against the current folder, so the test moves into its own.
        QVERIFY(QDir::setCurrent(dir.path()));
        QString result;
        QString error;
        // The leading :: reaches the function under test, which this slot of the same name hides.
        const bool done = ::linkForHandOff(link, result, &error);
        // Restored before the checks, because a failing QCOMPARE returns at once and would leave
        // later tests in a deleted folder.
        QDir::setCurrent(previous);
        QCOMPARE(done, ok);
        if (ok)
            QCOMPARE(result, QString(handed).replace(QLatin1Char('@'), QDir(dir.path()).canonicalPath()));
        else
            QVERIFY(error.contains(QLatin1Char('}')));
    }

    void handOff()
    {
        const QString name = ApUtilities::localSocketFolder() + QStringLiteral("/vorla-handoff");
        {
            // Four connections for the four hand-offs below; received() returns early only when
            // all have been served.
            Instance instance(name, 4);
            HandOffRun run = runHandOff(withLink(QStringLiteral("HTTP://127.0.0.1:9/a.zip")), name);
            QCOMPARE(run.exitCode, 0);
            run = runHandOff(withLink(QStringLiteral("magnet:?xt=urn:btih:0123&dn=Über}")), name);
            QCOMPARE(run.exitCode, 0);
            // Without arguments the running window is asked to come forward; the line is printed.
            run = runHandOff(ApStartupArguments(), name);
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.out.trimmed(), QStringLiteral("Vorla is already running"));
            ApStartupArguments hidden;
            hidden.hiddenStart = true;
            run = runHandOff(hidden, name);
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.out.trimmed(), QStringLiteral("Vorla is already running"));
            // Entries come in the order of the calls. The last one is empty: a hidden start
            // connects but does not ask for the window.
            QCOMPARE(instance.received(),
                     (QList<QByteArray>{"{link-url=>[vrl]@HTTP://127.0.0.1:9/a.zip}",
                                        QStringLiteral("{link-url=>[vrl]@magnet:?xt=urn:btih:0123&dn=Über%7D}").toUtf8(),
                                        "{show-window=>[vrl]@}", ""}));
        }

        // An instance that closes without taking the link: this start says so and fails.
        {
            Instance dropping(name, 1, false);
            const HandOffRun run = runHandOff(withLink(QStringLiteral("magnet:?xt=urn:btih:0123")), name);
            QCOMPARE(run.exitCode, 1);
            QVERIFY(run.err.contains(QStringLiteral("without taking it")));
            // One entry shows that the link did arrive, so the failure comes from the missing
            // reply and not from a failed connection.
            QCOMPARE(dropping.received().size(), 1);
        }

        QTemporaryDir dir;
        QFile braced(dir.filePath(QStringLiteral("a}.torrent")));
        QVERIFY(braced.open(QIODevice::WriteOnly));
        QLocalServer server;
        // Nobody answers on this server, but it listens, so the failure below cannot come from a
        // missing instance.
        QVERIFY(server.listen(name));
        const HandOffRun run = runHandOff(withLink(braced.fileName()), name);
        QCOMPARE(run.exitCode, 1);
        QVERIFY(!run.err.isEmpty());
        QVERIFY(!server.waitForNewConnection(300)); // nothing was sent
        server.close();
    }

    // The lower bound of 450 ms shows that the hand-off used its 500 ms to keep trying; the gap
    // allows for timer tolerance.
    void handOffWithNobodyListening()
    {
        const QString name = ApUtilities::localSocketFolder() + QStringLiteral("/vorla-nobody");
        QLocalServer::removeServer(name);
        QElapsedTimer timer;
        timer.start();
        const HandOffRun run = runHandOff(withLink(QStringLiteral("http://a/b")), name, 500);
        QCOMPARE(run.exitCode, 1);
        QVERIFY(timer.elapsed() >= 450);
        QVERIFY(run.err.contains(QStringLiteral("does not answer")));
    }

    void handOffWaitsForAServerThatIsStillStarting()
    {
        // The running instance listens only once its window is built; a start in between keeps
        // trying.
        const QString name = ApUtilities::localSocketFolder() + QStringLiteral("/vorla-late");
        QLocalServer::removeServer(name);
        std::unique_ptr<Instance> instance;
        std::unique_ptr<QThread> starter(QThread::create([&] {
            // Well under the 2000 ms that runHandOff() allows by default, so the first attempts
            // fail and a later one succeeds.
            QThread::msleep(400);
            instance = std::make_unique<Instance>(name, 1);
        }));
        starter->start();
        const HandOffRun run = runHandOff(withLink(QStringLiteral("ftp://a/b")), name);
        // The other thread fills the instance pointer; it must have ended before the pointer is
        // read here.
        QVERIFY(starter->wait(VorlaTest::scaledMs(10000)));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(instance->received(), QList<QByteArray>{"{link-url=>[vrl]@ftp://a/b}"});
    }
};

// Supplies main() for this test. The .moc include after it is needed because a class with Q_OBJECT
// is defined in a .cpp file.
VORLA_TEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
