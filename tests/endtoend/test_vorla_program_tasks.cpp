// The built vorla program started with a link, as a desktop or a browser starts it: its own
// HOME and TMPDIR, the vendor stand-in, the engine on 127.0.0.1 with the network services off.
#include "support/app/vorla_app_fixture.h"

#include "core/ap_local_server_name.h"
#include "support/bt_test_peer.h"
#include "support/http_test_server.h"
#include "support/held_writes.h"
#include "support/testutil.h"

#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_status.hpp>

#include <csignal>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString vorlaPath()
{
    return QStringLiteral(VORLA_PROGRAM_DIR "/vorla");
}

// The task records as a separate reader of the store sees them now.
QMap<QString, QVariantMap> storedTasks()
{
    QSettings settings(VorlaTest::settingsFilePath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("DownloadTasks"));
    QMap<QString, QVariantMap> tasks;
    for (const QString& key : settings.childGroups()) {
        settings.beginGroup(key);
        for (const QString& name : settings.childKeys())
            tasks[key][name] = settings.value(name);
        settings.endGroup();
    }
    return tasks;
}

bool waitForServer(int timeoutMs)
{
    return VorlaTest::waitUntil(
        [] {
            QLocalSocket socket;
            socket.connectToServer(ApUtilities::localServerName(QStringLiteral("vorla"), vorlaPath()));
            const bool ok = socket.waitForConnected(200);
            socket.abort();
            return ok;
        },
        timeoutMs);
}

void terminate(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(VorlaTest::scaledMs(20000))) {
        process.kill();
        process.waitForFinished(VorlaTest::scaledMs(5000));
    }
}

} // namespace

class TestVorlaProgramTasks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The fixture stores the network flags as 0 and points the environment the program
        // inherits at the stand-in and at 127.0.0.1.
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        QVERIFY(QFile::exists(vorlaPath()));
        QVERIFY(m_dir.isValid());
        m_downloads = m_dir.filePath(QStringLiteral("downloads"));
        QVERIFY(QDir().mkpath(m_downloads));
        VorlaAppFixture::storeQuietWindowSettings(m_downloads);
    }

    void cleanup()
    {
        ApSettings settings;
        settings.remove(QStringLiteral("DownloadTasks"));
    }

    // A magnet link on the command line of a first start becomes a task that completes and
    // then seeds, stored as such; also under a locale whose character set is not UTF-8, where
    // the torrent's names land on disk as they are.
    void magnetOnTheCommandLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("paths"); // of its two files, below its folder
        QTest::addColumn<QString>("locale");    // the program's LC_ALL; empty: the test's own
        QTest::newRow("ASCII names") << "FromTheShell" << QStringList{"one.bin", "sub/two.bin"} << "";
        QTest::newRow("non-ASCII names under the C locale")
            << QString::fromUtf8("\u00dcn\u00ef")
            << QStringList{QString::fromUtf8("\u00e9t\u00e9.bin"), QString::fromUtf8("s\u00fb/\u00e7a.bin")} << "C";
    }
    void magnetOnTheCommandLine()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, paths);
        QFETCH(QString, locale);
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seeder") + QTest::currentDataTag()), name,
                          {{paths.at(0), 120000}, {paths.at(1), 50000}}));
        QVERIFY(peer.waitUntilSeeding(20000));

        QProcess vorla;
        vorla.setProcessChannelMode(QProcess::ForwardedChannels);
        if (!locale.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.remove(QStringLiteral("LANG"));
            environment.remove(QStringLiteral("LC_CTYPE"));
            environment.insert(QStringLiteral("LC_ALL"), locale);
            vorla.setProcessEnvironment(environment);
        }
        vorla.start(vorlaPath(), {peer.magnetUri(true)});
        const auto end = qScopeGuard([&vorla] { terminate(vorla); });
        QVERIFY(vorla.waitForStarted(VorlaTest::scaledMs(10000)));
        QVERIFY(waitForServer(30000));

        const QString root = m_downloads + QLatin1Char('/') + name;
        QVERIFY2(VorlaTest::waitUntil(
                     [&] {
                         return readAll(root + QLatin1Char('/') + paths.at(0)) == BtTestPeer::fileContent(0, 120000)
                                && readAll(root + QLatin1Char('/') + paths.at(1)) == BtTestPeer::fileContent(1, 50000);
                     },
                     90000),
                 qPrintable(QDir(m_downloads).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                                .join(QLatin1Char(','))));
        // Seeding is what a finished torrent task is stored as.
        QVERIFY(VorlaTest::waitUntil(
            [&] {
                const QMap<QString, QVariantMap> tasks = storedTasks();
                return tasks.size() == 1 && tasks.first().value(QStringLiteral("State")).toInt() == 7;
            },
            30000));
        const QVariantMap task = storedTasks().first();
        // With the metadata in, the magnet task became a torrent-file task with its own copy.
        QCOMPARE(task.value(QStringLiteral("TaskType")).toInt(), 0);
        const QString copy = task.value(QStringLiteral("TorrentInput")).toString();
        QVERIFY2(copy.endsWith(QStringLiteral(".vrlbt")) && QFileInfo(copy).size() > 0, qPrintable(copy));
        QCOMPARE(task.value(QStringLiteral("SavePathName")).toString(), root);
        QCOMPARE(task.value(QStringLiteral("TorrentName")).toString(), name);
    }

    // An HTTP link on the command line opens the HTTP page, whose probe asks the server for
    // the file as the program; nothing is stored until the user starts the task.
    void httpLinkOnTheCommandLineIsProbed()
    {
        VorlaTest::HttpTestServer http;
        QVERIFY(http.start());
        http.addFile(QStringLiteral("/f.bin"), 100000);

        QProcess vorla;
        vorla.setProcessChannelMode(QProcess::ForwardedChannels);
        vorla.start(vorlaPath(), {http.url(QStringLiteral("/f.bin"))});
        QVERIFY(vorla.waitForStarted(VorlaTest::scaledMs(10000)));
        QVERIFY(waitForServer(30000));
        QVERIFY(VorlaTest::waitUntil([&] { return !http.requestsFor(QStringLiteral("/f.bin")).isEmpty(); }, 30000));
        const VorlaTest::HttpRequestRecord probe = http.requestsFor(QStringLiteral("/f.bin")).first();
        QCOMPARE(probe.header("User-Agent"), QByteArray("Vorla/1.3.5"));
        QTest::qWait(500);
        QVERIFY(storedTasks().isEmpty());
        QVERIFY(!QFile::exists(m_downloads + QStringLiteral("/f.bin")));
        terminate(vorla);
    }

    // Downloads that end while another still runs: a termination signal in the middle of that
    // burst still leaves every completion in the store, though its shared rewrite was not due.
    void completionsBeforeATerminationSignalAreStored()
    {
        VorlaTest::HttpTestServer http;
        QVERIFY(http.start());
        const qint64 size = 40000;
        VorlaTest::HttpFileOptions slow;
        slow.dripIntervalMs = 200;
        slow.dripChunk = 1000;
        http.addFile(QStringLiteral("/slow.bin"), size, slow);
        // A virus scanner stand-in notes each completion the program announces: by then the
        // engine has taken the completion in, and its rewrite of the store may not be due yet.
        const QString scanned = m_dir.filePath(QStringLiteral("scanned.log"));
        const QString scanner = m_dir.filePath(QStringLiteral("scanner"));
        {
            QFile script(scanner);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(scanned) + "'\n");
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        QStringList keys;
        {
            ApSettings settings;
            settings.setValue(QStringLiteral("Config/VirusScan/VirusScanFlag"), 1);
            settings.setValue(QStringLiteral("Config/VirusScan/ProgramPath"), scanner);
            for (int i = 0; i < 4; ++i) {
                const QString name = i < 3 ? QStringLiteral("quick-%1.bin").arg(i) : QStringLiteral("slow.bin");
                if (i < 3)
                    http.addFile(QLatin1Char('/') + name, size);
                const QString key = QString::number(1700000100 + i);
                settings.beginGroup(QStringLiteral("DownloadTasks/") + key);
                settings.setValue(QStringLiteral("TaskType"), 3);
                settings.setValue(QStringLiteral("URL"), http.url(QLatin1Char('/') + name));
                settings.setValue(QStringLiteral("SavePathName"), m_downloads + QLatin1Char('/') + name);
                settings.setValue(QStringLiteral("URLHostIP"), QStringLiteral("127.0.0.1"));
                settings.setValue(QStringLiteral("State"), 1);
                settings.setValue(QStringLiteral("Size"), size);
                settings.setValue(QStringLiteral("CompletedSize"), 0);
                settings.setValue(QStringLiteral("CreationTime"), QStringLiteral("Mon Jan 1 00:00:00 2024"));
                settings.endGroup();
                keys << key;
            }
        }

        QProcess vorla;
        vorla.setProcessChannelMode(QProcess::ForwardedChannels);
        vorla.start(vorlaPath(), {QStringLiteral("/bg")});
        QVERIFY(vorla.waitForStarted(VorlaTest::scaledMs(10000)));
        QVERIFY(VorlaTest::waitUntil(
            [&] {
                QFile log(scanned);
                return log.open(QIODevice::ReadOnly) && log.readAll().count('\n') == 3;
            },
            60000));
        terminate(vorla);
        QCOMPARE(vorla.exitStatus(), QProcess::NormalExit);

        const QMap<QString, QVariantMap> tasks = storedTasks();
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(tasks.value(keys.at(i)).value(QStringLiteral("State")).toInt(), 6);
            QCOMPARE(tasks.value(keys.at(i)).value(QStringLiteral("CompletedSize")).toLongLong(), size);
        }
        // The slow one was still running, and is stored as not done.
        QVERIFY(tasks.value(keys.at(3)).value(QStringLiteral("State")).toInt() != 6);
        const QByteArray content = VorlaTest::HttpTestServer::pattern(1, 0, size);
        QCOMPARE(readAll(m_downloads + QStringLiteral("/quick-0.bin")), content);
        ApSettings().remove(QStringLiteral("Config/VirusScan"));
    }

    // A torrent whose last blocks still wait for the disk (held until the test lets them go)
    // when a termination signal comes: the program ends its BitTorrent session before the
    // process ends, so that every file is written as it goes.
    void torrentWrittenBeforeTheProgramEnds()
    {
        QList<BtTestPeer::File> files;
        for (int i = 0; i < 120; ++i)
            files.append({QStringLiteral("f%1.bin").arg(i), 1 + (i * 7919) % 32768});
        // Held files come last: a block shared with a later file would hold that one's bytes
        // too. Few of them: each held block holds one of the library's ten disk threads.
        files.append({QStringLiteral("slow/s1.bin"), 5001});
        files.append({QStringLiteral("slow/s2.bin"), 3002});
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed-written")), QStringLiteral("Written"), files));
        QVERIFY(peer.waitUntilSeeding(20000));
        const QString root = m_downloads + QStringLiteral("/Written");
        const auto written = [&](bool heldOnesToo) {
            for (int i = 0; i < files.size(); ++i) {
                if (!heldOnesToo && files.at(i).path.startsWith(QLatin1String("slow/")))
                    continue;
                if (readAll(root + QLatin1Char('/') + files.at(i).path) != BtTestPeer::fileContent(i, files.at(i).size))
                    return false;
            }
            return true;
        };
        // Every piece has passed: the seeder has sent them all.
        const auto allSent = [&] {
            const lt::torrent_status status = peer.handle().status();
            return status.total_payload_upload >= status.total_wanted;
        };

        VorlaTest::HeldWrites held(QStringLiteral("/Written/slow/"), m_dir.filePath(QStringLiteral("gate")));
        QVERIFY(held.closed());
        QProcess vorla;
        vorla.setProcessChannelMode(QProcess::ForwardedChannels);
        vorla.setProcessEnvironment(held.environment());
        vorla.start(vorlaPath(), {peer.magnetUri(true)});
        QVERIFY(vorla.waitForStarted(VorlaTest::scaledMs(10000)));
        QVERIFY(waitForServer(30000));
        QVERIFY(VorlaTest::waitUntil([&] { return allSent() && written(false); }, 90000));
        ::kill(pid_t(vorla.processId()), SIGTERM);
        // A program that ends at once leaves the held blocks unwritten; one that waits for them
        // is still there when they go to the disk.
        vorla.waitForFinished(VorlaTest::scaledMs(2000));
        held.release();
        QVERIFY(vorla.state() == QProcess::NotRunning || vorla.waitForFinished(VorlaTest::scaledMs(60000)));
        QCOMPARE(vorla.exitStatus(), QProcess::NormalExit);
        QCOMPARE(vorla.exitCode(), 0);
        QVERIFY(written(true));
    }

private:
    VorlaAppFixture m_fixture;
    QTemporaryDir m_dir;
    QString m_downloads;
};

VORLA_APP_TEST_MAIN(TestVorlaProgramTasks)
#include "test_vorla_program_tasks.moc"
