// The program vorla itself: its local server under the per-user name, the hand-off of a
// later start's link to a running instance, and two starts at once.
#include "support/vorla_test.h"
#include "support/test_time_factor.h"

#include "core/ap_local_server_name.h"
#include "core/ap_settings.h"
#include "core/ap_vorla_docs.h"
#include "vendor_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <memory>
#include <sys/stat.h>

namespace {

// VORLA_PROGRAM_DIR is a string literal set by the build and is joined to "/vorla" at compile
// time.
QString vorlaPath()
{
    return QStringLiteral(VORLA_PROGRAM_DIR "/vorla");
}

// Derived from the program's path, so the test and the program it starts arrive at the same name
// only while both use vorlaPath(). The result is a full path in the runtime folder.
QString serverName()
{
    return ApUtilities::localServerName(QStringLiteral("vorla"), vorlaPath());
}

// The server name already is the path of the socket file; this marks the places where the file is
// meant, not the server.
QString socketPath(const QString& name)
{
    return name;
}

// Uses lstat, so a symbolic link is reported as itself. A missing file gives 0, which has no type
// bits, so S_ISSOCK on it is false.
mode_t modeOf(const QString& path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode;
}

// The lock file lies in the data folder named by the stored init document, which is loaded again
// at each call.
QString lockPath()
{
    ApUtilities::VorlaDocs::ApInitDoc doc;
    ApUtilities::VorlaDocs::loadInitDoc(doc);
    return doc.dataFolder + QStringLiteral("/vorla.lock");
}

// A probe: it connects and drops the connection without sending a message. True means that
// something listens under the name, not that it would answer. The tests poll it to learn when a
// started program is ready.
bool connects(const QString& name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    const bool ok = socket.waitForConnected(500);
    socket.abort();
    return ok;
}

// terminate() sends SIGTERM, so the program gets time to end in its own way; kill() follows only
// if that time runs out. A process that has already ended is left alone, which keeps its exit code
// readable.
void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(VorlaTest::scaledMs(15000))) {
        process.kill();
        process.waitForFinished(VorlaTest::scaledMs(5000));
    }
}

// Stands in for the running instance while a later start runs: takes its one connection,
// answers a whole message as the window does, and returns what it sent (empty when the
// later start did not connect).
QByteArray serveLaterStart(QLocalServer& server, QProcess& later)
{
    // One timer covers both loops, so waiting for the connection and reading from it share the
    // same 20 seconds.
    QElapsedTimer timer;
    timer.start();
    while (!server.hasPendingConnections() && timer.elapsed() < VorlaTest::scaledMs(20000)) {
        if (server.waitForNewConnection(50))
            break;
        // QProcess notices the end of its child only while it is being waited for or events run,
        // so this short wait keeps state() current.
        later.waitForFinished(10);
        // The later start may have connected just before it ended, so the server gets one last 200
        // ms look before the answer is "nothing sent".
        if (later.state() == QProcess::NotRunning && !server.waitForNewConnection(200))
            return QByteArray();
    }
    std::unique_ptr<QLocalSocket> client(server.nextPendingConnection());
    if (!client)
        return QByteArray();
    QByteArray data;
    bool answered = false;
    // Runs until the later start closes its end, so anything it sent after the answer is collected
    // too.
    while (timer.elapsed() < VorlaTest::scaledMs(20000) && client->state() == QLocalSocket::ConnectedState) {
        client->waitForReadyRead(50);
        data += client->readAll();
        // The closing brace marks the end of a message. It can be searched for because a brace
        // inside a link travels as %7D. The flag keeps the answer to a single one, since the brace
        // stays in data on later rounds.
        if (!answered && data.contains('}')) {
            client->write("{taken}");
            client->flush();
            answered = true;
        }
    }
    // Picks up bytes that arrived together with the disconnect, after the last read in the loop.
    return data + client->readAll();
}
} // namespace

// These tests run the real program as a child process and watch it from outside: through its
// socket, lock file, settings, exit code and output. The usual course is to start it, poll
// connects() until it listens, act, then call stop(). Most share one server name, lock path and
// settings store, so a program left running by one test would turn the next test's start into a
// later start. In the hand-off tests the roles are swapped: the test holds the lock and the
// started program is the later one.
class TestVorlaProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::exists(vorlaPath()));
        QVERIFY(m_server.start());
        // Set before any program starts, because a QProcess without an environment of its own
        // passes on that of the test.
        qputenv("VORLA_SERVER_URL", m_server.baseUrl().toUtf8());
        // Loopback with port 0 lets the system pick a free port, so runs do not compete for a
        // fixed one.
        qputenv("VORLA_LISTEN_ADDRESS", "127.0.0.1:0");
        ApSettings settings;
        settings.setValue(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
        settings.setValue(QStringLiteral("Config/General/ShowFloatingWindowFlag"), 0);
        for (const char* flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
            settings.setValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
    }

    void listensUnderTheDerivedName()
    {
        const QString name = serverName();
        QCOMPARE(QFileInfo(name).path(), QFile::decodeName(qgetenv("XDG_RUNTIME_DIR")));
        // "vorla-" has 6 characters and 16 more follow, 22 together, as in the neighbour's name
        // below.
        QVERIFY(QFileInfo(name).fileName().startsWith(QStringLiteral("vorla-")) && QFileInfo(name).fileName().size() == 6 + 16);
        // A socket file left by an ended run, and another program's file beside it.
        const QString neighbour = QFileInfo(name).path() + QStringLiteral("/vorla-0000000000000000");
        // mknod fails with EEXIST if the path is taken, so any earlier socket file goes first.
        QFile::remove(socketPath(name));
        QCOMPARE(::mknod(QFile::encodeName(socketPath(name)).constData(), S_IFSOCK | 0600, 0), 0);
        QCOMPARE(::mknod(QFile::encodeName(neighbour).constData(), S_IFSOCK | 0600, 0), 0);
        // Nobody listens behind the bare socket file. Checking this before the start proves that a
        // later connection is answered by the program itself.
        QVERIFY(!connects(name));

        QProcess vorla;
        vorla.setProcessChannelMode(QProcess::ForwardedChannels);
        vorla.start(vorlaPath(), QStringList());
        QVERIFY(vorla.waitForStarted(VorlaTest::scaledMs(10000)));
        // Binding to an existing path fails, so success here means that the program cleared the
        // stale file away.
        QTRY_VERIFY_WITH_TIMEOUT(connects(name), 60000);
        QVERIFY(S_ISSOCK(modeOf(socketPath(name))));
        // 0077 keeps the bits for group and others: 0600 gives 0, while 0660 would leave 0060 and
        // fail.
        QCOMPARE(modeOf(socketPath(name)) & 0077, mode_t(0));
        // Clearing the stale socket must touch only the program's own name, not whatever else
        // matches "vorla-".
        QVERIFY(QFileInfo::exists(neighbour));
        QVERIFY(QFile::exists(lockPath()));
        QCOMPARE(vorla.state(), QProcess::Running);
        stop(vorla);
        QFile::remove(neighbour);
    }

    // Either process may win the race for the lock, so the test first waits for one to end and
    // then sorts out which it was.
    void twoStartsLeaveOneRunning()
    {
        QProcess first;
        QProcess second;
        first.start(vorlaPath(), QStringList());
        second.start(vorlaPath(), QStringList());
        QVERIFY(first.waitForStarted(VorlaTest::scaledMs(10000)) && second.waitForStarted(VorlaTest::scaledMs(10000)));
        QTRY_VERIFY_WITH_TIMEOUT(first.state() == QProcess::NotRunning || second.state() == QProcess::NotRunning, 60000);
        QProcess& ended = first.state() == QProcess::NotRunning ? first : second;
        // Addresses are compared because the references must be told apart by identity, not by
        // value.
        QProcess& running = &ended == &first ? second : first;
        QCOMPARE(ended.exitStatus(), QProcess::NormalExit);
        // The loser can end before the winner has come as far as listening, so the winner gets its
        // own waiting time.
        QTRY_VERIFY_WITH_TIMEOUT(connects(serverName()), 60000);
        QCOMPARE(running.state(), QProcess::Running);
        stop(running);
    }

    // Runs the program against a server of its own and follows two results to disk: the address
    // the server reports, which ends up in the settings file, and the bundle, which ends up in the
    // views folder.
    void firstStartFetchesTheBundleAndTheAddress()
    {
        // A fresh home: no settings beyond those that keep the engine local, no data folder.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString config = home.filePath(QStringLiteral("config"));
        const QString settingsFile = config + QStringLiteral("/Vorla/vorla.conf");
        {
            // The inner block matters: the QSettings destructor writes the file, and that must
            // happen before the program starts and reads it.
            QSettings settings(settingsFile, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
            settings.setValue(QStringLiteral("Config/General/ShowFloatingWindowFlag"), 0);
            for (const char* flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
                settings.setValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
        }
        VendorServer::Options options;
        options.selfIp = QStringLiteral("192.0.2.7");
        options.bundleFile = QStringLiteral(VORLA_PROGRAM_DIR "/sview.vrlr"); // the shipped bundle
        // Separate from m_server, so the request count below starts at zero and the two options
        // hold for this test alone.
        VendorServer::Server server(options);
        QVERIFY(server.start());

        QProcess vorla;
        // Starts from a copy of the test's environment, which keeps the runtime folder and listen
        // address; the entries below then redirect the home folders and the server URL.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("share")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("VORLA_SERVER_URL"), server.baseUrl());
        vorla.setProcessEnvironment(env);
        vorla.setProcessChannelMode(QProcess::ForwardedChannels);
        vorla.start(vorlaPath(), QStringList());
        QVERIFY(vorla.waitForStarted(VorlaTest::scaledMs(10000)));

        const QString selfIpPath = QStringLiteral("/vrl/z_vrl_z/separate_scripts/vrlselfip.php");
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsFor(selfIpPath).size(), 1, 60000); // start-up on a loaded machine
        QCOMPARE(server.requestsFor(selfIpPath).first().body, QByteArray("checkphrase=vorlaprobe"));
        // Opens the settings afresh at each call, because another process writes the file while
        // this one polls.
        const auto storedSelfIp = [&] {
            QSettings settings(settingsFile, QSettings::IniFormat);
            return settings.value(QStringLiteral("SelfIP")).toString();
        };
        QTRY_COMPARE(storedSelfIp(), QStringLiteral("192.0.2.7"));

        const QString views = home.filePath(QStringLiteral("Vorla/.vorla/views"));
        // A copy that cannot be opened yet reads as empty, so the comparison below simply fails
        // and is tried again.
        const auto fetched = [&] {
            QFile copy(views + QStringLiteral("/sview.vrlr"));
            return copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray();
        };
        QFile shipped(options.bundleFile);
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray served = shipped.readAll();
        // An empty bundle would equal the empty result for a missing copy, and the comparison
        // would then pass with nothing fetched.
        QVERIFY(!served.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(fetched(), served, 30000);
        // The temporary name must be gone once the whole bundle stands under its final one.
        QVERIFY(!QFile::exists(views + QStringLiteral("/sview.vrlr.part")));
        QCOMPARE(vorla.state(), QProcess::Running);
        stop(vorla);
    }

    void laterStartHandsOver_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        // "@@" in this column stands for "@" followed by the row's working folder, which is known
        // only when the test runs. An empty message means that nothing may be sent.
        QTest::addColumn<QString>("message");
        QTest::newRow("URL in capitals") << QStringList{"HTTP://127.0.0.1:9/a.zip"} << 0
                                         << QStringLiteral("{link-url=>[vrl]@HTTP://127.0.0.1:9/a.zip}");
        QTest::newRow("relative torrent file") << QStringList{"rel/x.torrent"} << 0
                                               << QStringLiteral("{link-url=>[vrl]@@/rel/x.torrent}");
        QTest::newRow("non-ASCII file") << QStringList{QStringLiteral("rel/Größe.torrent")} << 0
                                        << QStringLiteral("{link-url=>[vrl]@@/rel/Größe.torrent}");
        // A raw "}" would end the message early, so in a link it is sent as %7D.
        QTest::newRow("link-url with a brace") << QStringList{"/link-url", "magnet:?xt=urn:btih:00&dn=a}b"} << 0
                                               << QStringLiteral("{link-url=>[vrl]@magnet:?xt=urn:btih:00&dn=a%7Db}");
        QTest::newRow("no argument") << QStringList() << 0 << QStringLiteral("{show-window=>[vrl]@}");
        // A background start has nothing to hand over: it sends no message and still counts as a
        // success.
        QTest::newRow("bg") << QStringList{"/bg"} << 0 << QString();
        // Unlike a link, a file path with a brace is refused rather than escaped: exit code 1,
        // nothing sent, and a text on standard error.
        QTest::newRow("file path with a brace") << QStringList{"rel/a}.torrent"} << 1 << QString();
    }

    void laterStartHandsOver()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);

        QTemporaryDir work;
        QVERIFY(QDir(work.path()).mkdir(QStringLiteral("rel")));
        for (const QString& file : {QStringLiteral("rel/x.torrent"), QStringLiteral("rel/Größe.torrent"),
                                    QStringLiteral("rel/a}.torrent")}) {
            QFile f(work.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }

        // This test stands in for the running instance: it holds the lock and listens.
        QVERIFY(QDir().mkpath(QFileInfo(lockPath()).path()));
        // With the lock taken, the started program finds that it is not the first. The lock is
        // released when this object goes out of scope at the end of the row.
        QLockFile lock(lockPath());
        QVERIFY(lock.tryLock(0));
        QLocalServer server;
        // Takes effect in listen(), so it has to be set before it.
        server.setSocketOptions(QLocalServer::UserAccessOption);
        // A socket file left under the name would make listen() fail with an address in use.
        QLocalServer::removeServer(serverName());
        QVERIFY(server.listen(serverName()));

        QProcess later;
        later.setWorkingDirectory(work.path());
        QElapsedTimer timer;
        timer.start();
        later.start(vorlaPath(), args);
        QVERIFY(later.waitForStarted(VorlaTest::scaledMs(10000)));
        const QByteArray received = serveLaterStart(server, later);
        // waitForFinished() returns false for a process that has already ended, which
        // serveLaterStart() may have seen, so the state is asked first.
        QVERIFY(later.state() == QProcess::NotRunning || later.waitForFinished(VorlaTest::scaledMs(20000)));
        // The clock has run since before the start, so the limit covers launch, hand-off and exit
        // together.
        QVERIFY2(timer.elapsed() < endsSoonWithin(3000), qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(later.exitStatus(), QProcess::NormalExit);
        QCOMPARE(later.exitCode(), exitCode);
        // With the working folder /tmp/w, "{link-url=>[vrl]@@/rel/x.torrent}" becomes
        // "{link-url=>[vrl]@/tmp/w/rel/x.torrent}". The canonical path is used because the
        // temporary folder may be reached through a symbolic link, while the child sees its
        // resolved current directory.
        QCOMPARE(QString::fromUtf8(received), QString(message).replace(QStringLiteral("@@"),
                                                                        QStringLiteral("@") + QDir(work.path()).canonicalPath()));
        if (args.isEmpty())
            QCOMPARE(later.readAllStandardOutput().trimmed(), QByteArray("Vorla is already running"));
        if (exitCode != 0)
            QVERIFY(!later.readAllStandardError().isEmpty());
    }

    // The lock says that an instance runs, but no socket answers. The later start must then report
    // failure, as its link has reached nobody.
    void laterStartWithNobodyListening()
    {
        QVERIFY(QDir().mkpath(QFileInfo(lockPath()).path()));
        QLockFile lock(lockPath());
        QVERIFY(lock.tryLock(0));
        QLocalServer::removeServer(serverName());
        QProcess later;
        later.start(vorlaPath(), {QStringLiteral("http://127.0.0.1:9/a.zip")});
        QVERIFY(later.waitForFinished(VorlaTest::scaledMs(20000)));
        QCOMPARE(later.exitCode(), 1);
        QVERIFY(later.readAllStandardError().contains("does not answer"));
    }

    // A listener of another user under our name never receives a link: the later start checks
    // who listens before it sends, and fails.
    void laterStartRefusesAListenerOfAnotherUser()
    {
        // Only root may switch to another user id, so the test is skipped elsewhere.
        if (::geteuid() != 0)
            QSKIP("changing to another user needs root");
        QVERIFY(QDir().mkpath(QFileInfo(lockPath()).path()));
        QLockFile lock(lockPath());
        QVERIFY(lock.tryLock(0));
        QLocalServer::removeServer(serverName());
        // Two pipes join parent and child: ready says that the child is listening, report says
        // whether a byte reached it.
        int ready[2];
        int report[2];
        QVERIFY(::pipe(ready) == 0 && ::pipe(report) == 0);
        // Encoded before the fork, so the child needs nothing but plain system calls.
        const QByteArray path = QFile::encodeName(serverName());
        // The child leaves through _exit in all its branches. That skips the destructors of
        // objects copied by the fork, among them the lock, which belongs to the parent.
        const pid_t child = ::fork();
        if (child == 0) {
            // Bound while still root (the folder is ours), listening as the other user: the
            // peer's credentials are those of the listen.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            // The zeroed structure and the copy of at most size minus one bytes keep the path
            // terminated.
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
            // The order counts: bind needs root's access to the folder, and the group must change
            // before the user, since an ordinary user may no longer change it. listen comes last.
            if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::setgid(12346) != 0
                || ::setuid(12345) != 0 || ::listen(fd, 4) != 0)
                ::_exit(2);
            (void)!::write(ready[1], "r", 1);
            const int client = ::accept(fd, nullptr, nullptr);
            char buffer[4096];
            ssize_t total = 0;
            // Reads until the later start closes its end and just counts the bytes. If accept
            // failed, client is negative and the loop does not run.
            for (ssize_t n; client >= 0 && (n = ::read(client, buffer, sizeof(buffer))) > 0;)
                total += n;
            const char got = total > 0 ? 'y' : 'n';
            (void)!::write(report[1], &got, 1);
            ::_exit(0);
        }
        // The parent closes its copies of the write ends. Otherwise its reads would not see the
        // end of the pipe if the child quit early, and would block.
        QVERIFY(child > 0);
        ::close(ready[1]);
        ::close(report[1]);
        char byte = 0;
        // Blocks until the child listens. Had its setup failed, the pipe would end and read would
        // return 0 instead of 1.
        QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));

        QProcess later;
        // Forty "a" characters give the link a hash of the usual length in hex digits.
        later.start(vorlaPath(), {QStringLiteral("magnet:?xt=urn:btih:%1&tr=http://127.0.0.1:9/secret-passkey")
                                      .arg(QString(40, QLatin1Char('a')))});
        QVERIFY(later.waitForFinished(VorlaTest::scaledMs(20000)));
        QCOMPARE(later.exitCode(), 1);
        QVERIFY(later.readAllStandardError().contains("another user"));
        QCOMPARE(::read(report[0], &byte, 1), ssize_t(1));
        // 'n' means that the connection ended without a single byte, so the check on the listener
        // came before any sending.
        QCOMPARE(byte, 'n');
        // Collects the ended child, which would otherwise remain as a zombie.
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
        ::close(report[0]);
        // A socket file outlives the process that bound it, so it is removed here for the tests
        // that follow.
        QFile::remove(serverName());
    }

    // A connection from another user (here past the folder's and the socket's permissions) is
    // turned away by the running program; its link is not taken.
    void runningProgramRefusesAnotherUser()
    {
        if (::geteuid() != 0)
            QSKIP("changing to another user needs root");
        QProcess vorla;
        vorla.setProcessChannelMode(QProcess::ForwardedChannels);
        vorla.start(vorlaPath(), QStringList());
        QVERIFY(vorla.waitForStarted(VorlaTest::scaledMs(10000)));
        // The program must be listening before the fork, as the child makes just one attempt to
        // connect.
        QTRY_VERIFY_WITH_TIMEOUT(connects(serverName()), 60000);

        int report[2];
        QVERIFY(::pipe(report) == 0);
        const QByteArray path = QFile::encodeName(serverName());
        const pid_t child = ::fork();
        if (child == 0) {
            // The effective user is the other one (the peer's credentials); file access stays
            // root's, so the folder's permissions do not stop it first.
            if (::setegid(12346) != 0 || ::seteuid(12345) != 0)
                ::_exit(2);
            ::setfsuid(0);
            // seteuid also moves the user id for file access, which is why setfsuid(0) follows it
            // above. The credentials that the program sees are taken at connect, after both
            // changes.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
            // Three outcomes go to the parent: 'c' for no connection, 'n' for closed without an
            // answer, 'y' for answered. A failed connect therefore cannot pass as a refusal.
            char got = 'c';
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
                // A complete, well-formed message, so its form gives no reason to turn it down.
                // The size is sent less one, without the terminating zero.
                const char message[] = "{link-url=>[vrl]@magnet:?xt=urn:btih:bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb}";
                (void)!::write(fd, message, sizeof(message) - 1);
                char buffer[64];
                // Blocks until the program answers or closes; both the end of the stream and an
                // error count as no answer.
                const ssize_t n = ::read(fd, buffer, sizeof(buffer));
                got = n > 0 ? 'y' : 'n';
            }
            (void)!::write(report[1], &got, 1);
            ::_exit(0);
        }
        QVERIFY(child > 0);
        ::close(report[1]);
        char byte = 0;
        QCOMPARE(::read(report[0], &byte, 1), ssize_t(1));
        ::close(report[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        QCOMPARE(byte, 'n'); // connected, then closed without an answer
        QCOMPARE(vorla.state(), QProcess::Running);
        stop(vorla);
        // Looked at after stop(), when whatever the program saves on its way out is already on
        // disk.
        ApSettings settings;
        settings.sync();
        QVERIFY(!settings.childGroups().contains(QStringLiteral("DownloadTasks"))
                || settings.value(QStringLiteral("DownloadTasks")).isNull());
        // Searches the raw file for the start of the hash, which also finds a link stored under
        // some other key. A settings file that does not exist passes.
        QVERIFY(!QFile(settings.fileName()).open(QIODevice::ReadOnly)
                || !QFile(settings.fileName()).readAll().contains("bbbbbbbb"));
    }

    // Idle connections beyond what the descriptors allow do not silence the program: extra
    // ones are turned away, idle ones closed, and a later start's link still arrives.
    void idleConnectionsDoNotSilenceTheProgram()
    {
        QProcess vorla;
        vorla.setProcessChannelMode(QProcess::ForwardedChannels);
        // The shell lowers the descriptor limit and then replaces itself by exec, so the process
        // id stays the same and stop() signals the program, not a shell. "$0" is the argument
        // after the script, the program's path.
        vorla.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("ulimit -n 256 && exec \"$0\""),
                                               vorlaPath()});
        QVERIFY(vorla.waitForStarted(VorlaTest::scaledMs(10000)));
        QTRY_VERIFY_WITH_TIMEOUT(connects(serverName()), 60000);

        std::vector<std::unique_ptr<QLocalSocket>> idle;
        // 286 is 30 more than the limit of 256. Results of the waits are ignored, because some of
        // these connections are expected to be turned away.
        for (int i = 0; i < 286; ++i) {
            idle.push_back(std::make_unique<QLocalSocket>());
            idle.back()->connectToServer(serverName());
            idle.back()->waitForConnected(VorlaTest::scaledMs(1000));
        }
        const QString hash(40, QLatin1Char('c'));
        QProcess later;
        later.setProcessChannelMode(QProcess::ForwardedChannels);
        later.start(vorlaPath(), {QStringLiteral("magnet:?xt=urn:btih:%1&dn=after-flood").arg(hash)});
        // The idle sockets are still held at this point; releasing them earlier would take away
        // the load under which the link has to arrive.
        QVERIFY(later.waitForFinished(VorlaTest::scaledMs(60000)));
        QCOMPARE(later.exitCode(), 0);
        idle.clear();
        // Reads the settings file as raw bytes at each call, since the running program writes it
        // at a time of its own.
        const auto stored = [&] {
            ApSettings settings;
            settings.sync();
            QFile file(settings.fileName());
            return file.open(QIODevice::ReadOnly) && file.readAll().contains(hash.toLatin1());
        };
        QTRY_VERIFY_WITH_TIMEOUT(stored(), 30000);
        QCOMPARE(vorla.state(), QProcess::Running);
        stop(vorla);
    }

    // A downloaded bundle whose root folder claims 0x7fffffff children is refused before the
    // toolkit reads it: the program starts with the shipped bundle instead of crashing.
    void malformedBundleIsRefused()
    {
        ApUtilities::VorlaDocs::ApInitDoc doc;
        ApUtilities::VorlaDocs::loadInitDoc(doc);
        const QString bundle = doc.dataFolder + QStringLiteral("/views/sview.vrlr");
        QVERIFY(QDir().mkpath(QFileInfo(bundle).path()));
        QByteArray bytes = "qres";
        // Each value is printed in hex and padded to 8 digits, giving four bytes with the highest
        // first: 20 becomes "00000014". With the 4 letters before them, the five values make 24
        // bytes.
        for (const quint32 v : {1u, 20u, 20u, 20u, 0u})
            bytes += QByteArray::fromHex(QByteArray::number(v, 16).rightJustified(8, '0'));
        // Two bytes, then the claimed count at offsets 26 to 29, then four more: 34 bytes so far,
        // which the next line fills with zeros to 60.
        bytes += QByteArray::fromHex("0002" "7fffffff" "00000001");
        bytes = bytes.leftJustified(60, '\0');
        QCOMPARE(bytes.size(), 60);
        QFile file(bundle);
        // Written where a downloaded bundle would lie, so the program meets it at its next start.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == 60);
        file.close();

        QProcess vorla;
        vorla.setProcessChannelMode(QProcess::ForwardedChannels);
        vorla.start(vorlaPath(), QStringList());
        QVERIFY(vorla.waitForStarted(VorlaTest::scaledMs(10000)));
        // The bundles are registered while the window is built, before it listens.
        QTRY_VERIFY_WITH_TIMEOUT(connects(serverName()) || vorla.state() == QProcess::NotRunning, 60000);
        // The wait above also ends when the process dies, which reports a crash without the full
        // delay; this line tells the two cases apart.
        QCOMPARE(vorla.state(), QProcess::Running);
        stop(vorla);
        // The data folder is shared, so a bundle left here would also be met by later starts.
        QFile::remove(bundle);
    }

    // A termination signal takes the Exit road: the window state is saved, the lock and the
    // socket go, and the process ends with 0.
    void terminationSignalSavesAndEnds_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void terminationSignalSavesAndEnds()
    {
        QFETCH(int, signalNumber);
        {
            // Removed first, so that finding the keys afterwards proves that this very run saved
            // them.
            ApSettings settings;
            settings.remove(QStringLiteral("Language"));
            settings.remove(QStringLiteral("UI"));
        }
        const QString name = serverName();
        QProcess vorla;
        vorla.setProcessChannelMode(QProcess::ForwardedChannels);
        vorla.start(vorlaPath(), QStringList());
        QVERIFY(vorla.waitForStarted(VorlaTest::scaledMs(10000)));
        QTRY_VERIFY_WITH_TIMEOUT(connects(name), 60000);
        QVERIFY(QFile::exists(lockPath()));
        QVERIFY(QFile::exists(socketPath(name)));

        QVERIFY(::kill(vorla.processId(), signalNumber) == 0);
        QTRY_VERIFY(vorla.state() == QProcess::NotRunning);
        // A process killed by the signal itself would show as CrashExit; a normal exit means that
        // the program handled it.
        QCOMPARE(vorla.exitStatus(), QProcess::NormalExit);
        QCOMPARE(vorla.exitCode(), 0);

        ApSettings settings;
        settings.sync();
        for (const char* key : {"Language", "UI/MainWindowGeometry", "UI/FloatingWindowPosition"})
            QVERIFY2(settings.contains(QLatin1String(key)), key);
        QVERIFY(!QFile::exists(lockPath()));
        QVERIFY(!QFile::exists(socketPath(name)));

        // The next start is the first instance again.
        QProcess again;
        again.setProcessChannelMode(QProcess::ForwardedChannels);
        again.start(vorlaPath(), QStringList());
        QVERIFY(again.waitForStarted(VorlaTest::scaledMs(10000)));
        QTRY_VERIFY_WITH_TIMEOUT(connects(name), 60000);
        QCOMPARE(again.state(), QProcess::Running);
        // stop() ends the program by SIGTERM as well, so exit code 0 is checked a second time.
        stop(again);
        QCOMPARE(again.exitCode(), 0);
    }

    // Inside a modal dialog's own loop the signal still takes the Exit road.
    void terminationSignalInsideADialog()
    {
        {
            ApSettings settings;
            settings.remove(QStringLiteral("UI"));
        }
        QProcess helper;
        // Standard output is kept apart because the test reads the helper's "dialog open" from it.
        helper.setProcessChannelMode(QProcess::SeparateChannels);
        helper.start(QCoreApplication::applicationDirPath() + QStringLiteral("/app_window_signal_helper"),
                     QStringList());
        QVERIFY(helper.waitForStarted(VorlaTest::scaledMs(10000)));
        QByteArray output;
        // The output is added up over the retries, since the text may arrive in pieces.
        QTRY_VERIFY_WITH_TIMEOUT((output += helper.readAllStandardOutput()).contains("dialog open"), 60000);
        QVERIFY(::kill(helper.processId(), SIGTERM) == 0);
        QTRY_VERIFY(helper.state() == QProcess::NotRunning);
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.exitCode(), 0);
        ApSettings settings;
        settings.sync();
        QVERIFY(settings.contains(QStringLiteral("UI/MainWindowGeometry")));
    }

    // A second signal while the first one's save runs ends the process at once with 1. The
    // program is stopped while both arrive, so that both are waiting when it goes on.
    void secondSignalEndsAtOnce()
    {
        const QString name = serverName();
        QProcess vorla;
        vorla.setProcessChannelMode(QProcess::ForwardedChannels);
        vorla.start(vorlaPath(), QStringList());
        QVERIFY(vorla.waitForStarted(VorlaTest::scaledMs(10000)));
        QTRY_VERIFY_WITH_TIMEOUT(connects(name), 60000);
        const pid_t pid = pid_t(vorla.processId());
        // A stopped process handles no signals, so the two below stay pending until SIGCONT. They
        // must be different ones: the same standard signal sent twice while pending would arrive
        // once.
        QVERIFY(::kill(pid, SIGSTOP) == 0);
        QVERIFY(::kill(pid, SIGTERM) == 0);
        QVERIFY(::kill(pid, SIGINT) == 0);
        QVERIFY(::kill(pid, SIGCONT) == 0);
        QTRY_VERIFY(vorla.state() == QProcess::NotRunning);
        QCOMPARE(vorla.exitStatus(), QProcess::NormalExit);
        // With NormalExit, code 1 shows that the program ended itself on the second signal,
        // whereas a finished save would have given 0.
        QCOMPARE(vorla.exitCode(), 1);

        // The lock of the ended process does not keep the next start from running.
        QProcess again;
        again.setProcessChannelMode(QProcess::ForwardedChannels);
        again.start(vorlaPath(), QStringList());
        QVERIFY(again.waitForStarted(VorlaTest::scaledMs(10000)));
        QTRY_VERIFY_WITH_TIMEOUT(connects(name), 60000);
        QCOMPARE(again.state(), QProcess::Running);
        stop(again);
    }

private:
    // Started in initTestCase() and kept for the whole run, as its URL stays in the environment
    // that the started programs inherit.
    VendorServer::Server m_server;
};

VORLA_TEST_MAIN(TestVorlaProgram)
#include "test_vorla_program.moc"
