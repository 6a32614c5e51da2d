// The program vorla itself: its local server under the per-user name, the hand-off of a
// later start's link to a running instance, and two starts at once.
#include "support/vorla_test.h"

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
#include <sys/stat.h>

namespace {

QString vorlaPath()
{
    return QStringLiteral(VORLA_PROGRAM_DIR "/vorla");
}

QString serverName()
{
    return ApUtilities::localServerName(QStringLiteral("vorla"), vorlaPath());
}

QString socketPath(const QString& name)
{
    return QDir::tempPath() + QLatin1Char('/') + name;
}

mode_t modeOf(const QString& path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode;
}

QString lockPath()
{
    ApUtilities::VorlaDocs::ApInitDoc doc;
    ApUtilities::VorlaDocs::loadInitDoc(doc);
    return doc.dataFolder + QStringLiteral("/vorla.lock");
}

bool connects(const QString& name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    const bool ok = socket.waitForConnected(500);
    socket.abort();
    return ok;
}

void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(15000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// Everything one client sends until it disconnects; empty when nobody connected.
QByteArray receive(QLocalServer& server, int waitMs)
{
    if (!server.hasPendingConnections() && !server.waitForNewConnection(waitMs))
        return QByteArray();
    QLocalSocket* client = server.nextPendingConnection();
    QByteArray data;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
        data += client->readAll();
        if (client->state() == QLocalSocket::UnconnectedState)
            break;
        client->waitForReadyRead(100);
    }
    data += client->readAll();
    delete client;
    return data;
}

} // namespace

class TestVorlaProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::exists(vorlaPath()));
        QVERIFY(m_server.start());
        qputenv("VORLA_SERVER_URL", m_server.baseUrl().toUtf8());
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
        QVERIFY(name.startsWith(QStringLiteral("vorla-")) && name.size() == 6 + 16);
        // A socket file left by an ended run, and another program's file beside it.
        const QString neighbour = socketPath(QStringLiteral("vorla-0000000000000000"));
        QFile::remove(socketPath(name));
        QCOMPARE(::mknod(QFile::encodeName(socketPath(name)).constData(), S_IFSOCK | 0600, 0), 0);
        QCOMPARE(::mknod(QFile::encodeName(neighbour).constData(), S_IFSOCK | 0600, 0), 0);
        QVERIFY(!connects(name));

        QProcess vorla;
        vorla.setProcessChannelMode(QProcess::ForwardedChannels);
        vorla.start(vorlaPath(), QStringList());
        QVERIFY(vorla.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(connects(name), 60000);
        QVERIFY(S_ISSOCK(modeOf(socketPath(name))));
        QCOMPARE(modeOf(socketPath(name)) & 0077, mode_t(0));
        QVERIFY(QFileInfo::exists(neighbour));
        QVERIFY(QFile::exists(lockPath()));
        QCOMPARE(vorla.state(), QProcess::Running);
        stop(vorla);
        QFile::remove(neighbour);
    }

    void twoStartsLeaveOneRunning()
    {
        QProcess first;
        QProcess second;
        first.start(vorlaPath(), QStringList());
        second.start(vorlaPath(), QStringList());
        QVERIFY(first.waitForStarted(10000) && second.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(first.state() == QProcess::NotRunning || second.state() == QProcess::NotRunning, 60000);
        QProcess& ended = first.state() == QProcess::NotRunning ? first : second;
        QProcess& running = &ended == &first ? second : first;
        QCOMPARE(ended.exitStatus(), QProcess::NormalExit);
        QTRY_VERIFY_WITH_TIMEOUT(connects(serverName()), 60000);
        QCOMPARE(running.state(), QProcess::Running);
        stop(running);
    }

    void firstStartFetchesTheBundleAndTheAddress()
    {
        // A fresh home: no settings beyond those that keep the engine local, no data folder.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString config = home.filePath(QStringLiteral("config"));
        const QString settingsFile = config + QStringLiteral("/Vorla/vorla.conf");
        {
            QSettings settings(settingsFile, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
            settings.setValue(QStringLiteral("Config/General/ShowFloatingWindowFlag"), 0);
            for (const char* flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
                settings.setValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
        }
        VendorServer::Options options;
        options.selfIp = QStringLiteral("192.0.2.7");
        options.bundleFile = QStringLiteral(VORLA_PROGRAM_DIR "/sview.vrlr"); // the shipped bundle
        VendorServer::Server server(options);
        QVERIFY(server.start());

        QProcess vorla;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("share")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("VORLA_SERVER_URL"), server.baseUrl());
        vorla.setProcessEnvironment(env);
        vorla.setProcessChannelMode(QProcess::ForwardedChannels);
        vorla.start(vorlaPath(), QStringList());
        QVERIFY(vorla.waitForStarted(10000));

        const QString selfIpPath = QStringLiteral("/vrl/z_vrl_z/separate_scripts/vrlselfip.php");
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsFor(selfIpPath).size(), 1, 60000); // start-up on a loaded machine
        QCOMPARE(server.requestsFor(selfIpPath).first().body, QByteArray("checkphrase=vorlaprobe"));
        const auto storedSelfIp = [&] {
            QSettings settings(settingsFile, QSettings::IniFormat);
            return settings.value(QStringLiteral("SelfIP")).toString();
        };
        QTRY_COMPARE(storedSelfIp(), QStringLiteral("192.0.2.7"));

        const QString views = home.filePath(QStringLiteral("Vorla/.vorla/views"));
        const auto fetched = [&] {
            QFile copy(views + QStringLiteral("/sview.vrlr"));
            return copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray();
        };
        QFile shipped(options.bundleFile);
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray served = shipped.readAll();
        QVERIFY(!served.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(fetched(), served, 30000);
        QVERIFY(!QFile::exists(views + QStringLiteral("/sview.vrlr.part")));
        QCOMPARE(vorla.state(), QProcess::Running);
        stop(vorla);
    }

    void laterStartHandsOver_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("URL in capitals") << QStringList{"HTTP://127.0.0.1:9/a.zip"} << 0
                                         << QStringLiteral("{link-url=>[vrl]@HTTP://127.0.0.1:9/a.zip}");
        QTest::newRow("relative torrent file") << QStringList{"rel/x.torrent"} << 0
                                               << QStringLiteral("{link-url=>[vrl]@@/rel/x.torrent}");
        QTest::newRow("non-ASCII file") << QStringList{QStringLiteral("rel/Größe.torrent")} << 0
                                        << QStringLiteral("{link-url=>[vrl]@@/rel/Größe.torrent}");
        QTest::newRow("link-url with a brace") << QStringList{"/link-url", "magnet:?xt=urn:btih:00&dn=a}b"} << 0
                                               << QStringLiteral("{link-url=>[vrl]@magnet:?xt=urn:btih:00&dn=a%7Db}");
        QTest::newRow("no argument") << QStringList() << 0 << QString();
        QTest::newRow("bg") << QStringList{"/bg"} << 0 << QString();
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
        QLockFile lock(lockPath());
        QVERIFY(lock.tryLock(0));
        QLocalServer server;
        server.setSocketOptions(QLocalServer::UserAccessOption);
        QLocalServer::removeServer(serverName());
        QVERIFY(server.listen(serverName()));

        QProcess later;
        later.setWorkingDirectory(work.path());
        QElapsedTimer timer;
        timer.start();
        later.start(vorlaPath(), args);
        QVERIFY(later.waitForStarted(10000));
        QVERIFY(later.waitForFinished(20000));
        QVERIFY2(timer.elapsed() < 3000 + 2000, qPrintable(QString::number(timer.elapsed()))); // start-up on a loaded machine
        QCOMPARE(later.exitStatus(), QProcess::NormalExit);
        QCOMPARE(later.exitCode(), exitCode);
        const QByteArray received = receive(server, 500);
        QCOMPARE(QString::fromUtf8(received), QString(message).replace(QStringLiteral("@@"),
                                                                        QStringLiteral("@") + QDir(work.path()).canonicalPath()));
        if (args.isEmpty())
            QCOMPARE(later.readAllStandardOutput().trimmed(), QByteArray("Vorla is already running"));
        if (exitCode != 0)
            QVERIFY(!later.readAllStandardError().isEmpty());
    }

    void laterStartWithNobodyListening()
    {
        QVERIFY(QDir().mkpath(QFileInfo(lockPath()).path()));
        QLockFile lock(lockPath());
        QVERIFY(lock.tryLock(0));
        QLocalServer::removeServer(serverName());
        QProcess later;
        later.start(vorlaPath(), {QStringLiteral("http://127.0.0.1:9/a.zip")});
        QVERIFY(later.waitForFinished(20000));
        QCOMPARE(later.exitCode(), 1);
        QVERIFY(later.readAllStandardError().contains("does not answer"));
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
            ApSettings settings;
            settings.remove(QStringLiteral("Language"));
            settings.remove(QStringLiteral("UI"));
        }
        const QString name = serverName();
        QProcess vorla;
        vorla.setProcessChannelMode(QProcess::ForwardedChannels);
        vorla.start(vorlaPath(), QStringList());
        QVERIFY(vorla.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(connects(name), 60000);
        QVERIFY(QFile::exists(lockPath()));
        QVERIFY(QFile::exists(socketPath(name)));

        QVERIFY(::kill(vorla.processId(), signalNumber) == 0);
        QTRY_VERIFY(vorla.state() == QProcess::NotRunning);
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
        QVERIFY(again.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(connects(name), 60000);
        QCOMPARE(again.state(), QProcess::Running);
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
        helper.setProcessChannelMode(QProcess::SeparateChannels);
        helper.start(QCoreApplication::applicationDirPath() + QStringLiteral("/app_window_signal_helper"),
                     QStringList());
        QVERIFY(helper.waitForStarted(10000));
        QByteArray output;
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
        QVERIFY(vorla.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(connects(name), 60000);
        const pid_t pid = pid_t(vorla.processId());
        QVERIFY(::kill(pid, SIGSTOP) == 0);
        QVERIFY(::kill(pid, SIGTERM) == 0);
        QVERIFY(::kill(pid, SIGINT) == 0);
        QVERIFY(::kill(pid, SIGCONT) == 0);
        QTRY_VERIFY(vorla.state() == QProcess::NotRunning);
        QCOMPARE(vorla.exitStatus(), QProcess::NormalExit);
        QCOMPARE(vorla.exitCode(), 1);

        // The lock of the ended process does not keep the next start from running.
        QProcess again;
        again.setProcessChannelMode(QProcess::ForwardedChannels);
        again.start(vorlaPath(), QStringList());
        QVERIFY(again.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(connects(name), 60000);
        QCOMPARE(again.state(), QProcess::Running);
        stop(again);
    }

private:
    VendorServer::Server m_server;
};

VORLA_TEST_MAIN(TestVorlaProgram)
#include "test_vorla_program.moc"
