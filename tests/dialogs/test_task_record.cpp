// Task keys, the keys each creation path writes, the task's own files, and the check that the
// engine reads back exactly what was written.
#include "support/recording_main_window.h"
#include "support/testutil.h"
#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "core/ap_task_record.h"
#include "core/ap_utilities.h"
#include "core/ap_vorla_docs.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_vrl_bt.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/file_storage.hpp>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;
using VorlaTest::waitUntil;

namespace {

ScheduledOperationSet addOperation(const QString& key)
{
    ScheduledOperationSet set;
    set.operation = AddTaskOperation;
    set.taskKey = key;
    set.record = ApTaskRecord::readStoredTask(key);
    return set;
}

QStringList storedKeys(const QString& key)
{
    ApSettings settings;
    settings.beginGroup(QStringLiteral("DownloadTasks/") + key);
    QStringList keys = settings.childKeys();
    keys.sort();
    return keys;
}

QStringList namesOf(const ApTaskRecord::Values& values)
{
    QStringList names;
    for (const auto& v : values)
        names << v.first;
    return names;
}

// A one-file v1 torrent of `size` bytes named `name`, written to `path`.
bool makeTorrent(const QString& path, const QString& name, int size)
{
    lt::file_storage fs;
    fs.add_file(name.toStdString(), size);
    lt::create_torrent ct(fs, 16384, lt::create_torrent::v1_only);
    const int pieces = ct.num_pieces();
    for (int i = 0; i < pieces; ++i)
        ct.set_hash(lt::piece_index_t(i), lt::sha1_hash("01234567890123456789"));
    std::vector<char> buffer;
    lt::bencode(std::back_inserter(buffer), ct.generate());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(buffer.data(), qint64(buffer.size())) == qint64(buffer.size());
}

} // namespace

class TestTaskRecord : public QObject
{
    Q_OBJECT

    QTemporaryDir data;

private slots:
    void keysFollowTheClockAndNeverRepeat()
    {
        qint64 now = 1700000000;
        ApTaskKeyIssuer issuer(data.path());
        issuer.setClock([&now] { return now; });
        QCOMPARE(issuer.lastKeyTime(), qint64(0));
        QCOMPARE(issuer.issue(), QStringLiteral("1700000000"));
        QCOMPARE(issuer.issue(), QStringLiteral("1700000001"));
        QCOMPARE(issuer.issue(), QStringLiteral("1700000002"));
        QCOMPARE(issuer.lastKeyTime(), qint64(1700000002));
        now = 1700000010; // the clock has passed the burst: its value is used again
        QCOMPARE(issuer.issue(), QStringLiteral("1700000010"));
        // Past 2038 the key stays the plain number of seconds.
        now = 4102444800;
        QCOMPARE(issuer.issue(), QStringLiteral("4102444800"));
    }

    void keysSkipWhatAnEarlierRunLeft()
    {
        const qint64 now = 1710000000;
        ApTaskRecord::writeValues(QStringLiteral("1710000000"), {{QStringLiteral("TaskType"), 3}});
        QDir().mkpath(data.path() + "/downloads");
        QFile copy(ApTaskRecord::privateTorrentPath(data.path(), QStringLiteral("1710000001")));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.close();
        QFile resume(ApTaskRecord::resumeFilePath(data.path(), QStringLiteral("1710000002")));
        QVERIFY(resume.open(QIODevice::WriteOnly));
        resume.close();

        ApTaskKeyIssuer issuer(data.path());
        issuer.setClock([now] { return now; });
        QCOMPARE(issuer.issue(), QStringLiteral("1710000003"));
        QCOMPARE(issuer.issue(), QStringLiteral("1710000004"));
        QCOMPARE(storedKeys(QStringLiteral("1710000003")), QStringList());
    }

    void keyTimeText()
    {
        const QDateTime local(QDate(2010, 3, 5), QTime(14, 7, 9), Qt::LocalTime);
        QCOMPARE(ApTaskKeyIssuer::keyTimeText(QString::number(local.toSecsSinceEpoch())),
                 QStringLiteral("2010-03-05_14-07-09"));
    }

    void valuesFollowEachCreationPath_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("http/ftp") << 0
                                  << QStringList{"TaskType", "URL", "Referer", "SavePathName", "Description",
                                                 "MirrorURLs"};
        QTest::newRow("torrent file without login")
            << 1
            << QStringList{"TaskType", "Size", "TorrentInput", "IgnoredFiles", "NewSaveFileNames", "SavePathName",
                           "TorrentName", "TrackerLoginFlag"};
        QTest::newRow("torrent file with login")
            << 2
            << QStringList{"TaskType",     "Size",        "TorrentInput",     "IgnoredFiles",       "NewSaveFileNames",
                           "SavePathName", "TorrentName", "TrackerLoginFlag", "TrackerLoginDetails"};
        QTest::newRow("silent torrent")
            << 3
            << QStringList{"TaskType", "Size", "TorrentInput", "IgnoredFiles", "NewSaveFileNames", "SavePathName",
                           "TorrentName", "SuperSeedingFlag"};
        QTest::newRow("silent seeding torrent")
            << 4
            << QStringList{"TaskType",         "Size",         "CompletedSize", "TorrentInput",    "IgnoredFiles",
                           "NewSaveFileNames", "SavePathName", "TorrentName",   "SuperSeedingFlag"};
        QTest::newRow("magnet") << 5
                                << QStringList{"TaskType",         "Size",         "TorrentInput", "IgnoredFiles",
                                               "NewSaveFileNames", "SavePathName", "TorrentName"};
    }

    void valuesFollowEachCreationPath()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, names);
        ApTaskRecord::Values values;
        ApTaskRecord::TorrentFileRecord file;
        file.size = 5000000000LL;
        file.trackerLogin = kind == 2;
        ApTaskRecord::SilentTorrentRecord silent;
        silent.size = 5000000000LL;
        silent.seeding = kind == 4;
        switch (kind) {
        case 0: values = ApTaskRecord::httpFtpValues({}); break;
        case 1:
        case 2: values = ApTaskRecord::torrentFileValues(file); break;
        case 3:
        case 4: values = ApTaskRecord::torrentFileValues(silent); break;
        default: values = ApTaskRecord::magnetValues({}); break;
        }
        QCOMPARE(namesOf(values), names);
        QVERIFY(!names.contains("State") && !names.contains("CreationTime"));
        // Types: sizes are 64-bit, the magnet's size the int 1, lists string lists.
        for (const auto& v : values) {
            if (v.first == "Size" || v.first == "CompletedSize") {
                if (kind == 5) {
                    QCOMPARE(v.second.userType(), int(QMetaType::Int));
                    QCOMPARE(v.second.toInt(), 1);
                } else if (kind != 0) {
                    QCOMPARE(v.second.userType(), int(QMetaType::LongLong));
                    QCOMPARE(v.second.toLongLong(), 5000000000LL);
                }
            }
            if (v.first.endsWith("Files") || v.first.endsWith("Names") || v.first == "MirrorURLs"
                || v.first == "TrackerLoginDetails")
                QCOMPARE(v.second.userType(), int(QMetaType::QStringList));
            if (v.first == "TaskType" || v.first.endsWith("Flag"))
                QCOMPARE(v.second.userType(), int(QMetaType::Int));
        }
    }

    void safePathComponent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "report.pdf" << "report.pdf";
        QTest::newRow("separators") << "../../x" << "_.._x";
        QTest::newRow("hidden name") << ".bash_login" << "bash_login";
        QTest::newRow("dots after controls") << QString("\x01..\x02.profile") << "profile";
        QTest::newRow("inner and trailing dots kept") << "a.b." << "a.b.";
        QTest::newRow("only dots") << "...." << "KEY";
        QTest::newRow("backslash") << "a\\b" << "a_b";
        QTest::newRow("control characters") << QString("a\x01" "b\tc\x7f") << "abc";
        QTest::newRow("empty") << "" << "KEY";
        QTest::newRow("dot") << "." << "KEY";
        QTest::newRow("dot dot") << ".." << "KEY";
        QTest::newRow("only controls") << QString("\x01\x02") << "KEY";
        QTest::newRow("spaces kept") << " spaced " << " spaced ";
        QTest::newRow("long ascii") << QString(1000, 'a') << QString(240, 'a');
        // 3-byte characters: 80 fit, the 81st would pass 240 bytes.
        QTest::newRow("long wide") << QString(100, QChar(0x4e2d)) << QString(80, QChar(0x4e2d));
        // A 4-byte character is never split: 239 bytes of ASCII leave no room for it.
        QTest::newRow("surrogate pair at the limit")
            << QString(239, 'a') + QString::fromUcs4(U"\U0001F600") << QString(239, 'a');

        // What the outside-text filter hides goes, so that the name reads as what it is.
        QTest::newRow("right-to-left override") << QString::fromUtf8("report\u202Efdp.exe") << "reportfdp.exe";
        QTest::newRow("embeddings and their end")
            << QString::fromUtf8("a\u202Ab\u202Bc\u202Cd\u202De") << "abcde";
        QTest::newRow("isolates") << QString::fromUtf8("\u2066a\u2067b\u2068c\u2069.txt") << "abc.txt";
        QTest::newRow("direction marks") << QString::fromUtf8("a\u200Eb\u200Fc\u061Cd") << "abcd";
        QTest::newRow("zero-width characters")
            << QString::fromUtf8("a\u200Bb\u200Cc\u200Dd\u2060e\uFEFFf") << "abcdef";
        QTest::newRow("soft hyphen and invisible operators") << QString::fromUtf8("a\u00ADb\u2062c") << "abc";
        QTest::newRow("tags") << QString::fromUcs4(U"flag\U000E0067\U000E0062\U000E007F.png") << "flag.png";
        QTest::newRow("blank-looking letters")
            << QString::fromUtf8("a\u3164b\u2800c\u115Fd\uFE0Fe") << "abcde";
        QTest::newRow("line and paragraph separators") << QString::fromUtf8("a\u2028b\u2029c\u0085d") << "abcd";
        QTest::newRow("a lone surrogate") << QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b.txt") << "ab.txt";
        QTest::newRow("hidden before a leading dot") << QString::fromUtf8("\u200B\u202E.profile") << "profile";
        QTest::newRow("only hidden characters") << QString::fromUtf8("\u202E\u200B\u2066") << "KEY";
        QTest::newRow("letters, accents and symbols kept")
            << QString::fromUtf8("Cafe\u0301 \u2615 \u05E9\u05DC\u05D5\u05DD.txt")
            << QString::fromUtf8("Cafe\u0301 \u2615 \u05E9\u05DC\u05D5\u05DD.txt");

        // A long name loses the end of its stem and keeps its extension.
        QTest::newRow("long, with an extension") << QString(300, 'a') + ".pdf" << QString(236, 'a') + ".pdf";
        QTest::newRow("long, 3-byte characters at the cut")
            << QString(100, QChar(0x4e2d)) + ".pdf" << QString(78, QChar(0x4e2d)) + ".pdf";
        QTest::newRow("long, a 4-byte character at the cut")
            << QString(234, 'a') + QString::fromUcs4(U"\U0001F600\U0001F600.mkv") << QString(234, 'a') + ".mkv";
        QTest::newRow("long, a wide extension")
            << QString(300, 'a') + QString::fromUtf8(".\u65E5\u672C") << QString(233, 'a') + QString::fromUtf8(".\u65E5\u672C");
        QTest::newRow("long, an extension of 31 bytes")
            << QString(300, 'a') + "." + QString(31, 'e') << QString(208, 'a') + "." + QString(31, 'e');
        QTest::newRow("long, an ending too long for an extension")
            << QString(200, 'a') + "." + QString(100, 'b') << QString(200, 'a') + "." + QString(39, 'b');
        QTest::newRow("long, only a leading dot") << "." + QString(300, 'a') << QString(240, 'a');
        QTest::newRow("long, dots in the stem")
            << "v1.2." + QString(300, 'c') + ".tar.gz" << "v1.2." + QString(232, 'c') + ".gz";
        QTest::newRow("hidden characters take no room")
            << QString(236, 'a') + QString(10, QChar(0x202e)) + ".pdf" << QString(236, 'a') + ".pdf";
    }

    void safePathComponent()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QString result = ApUtilities::safePathComponent(name, QStringLiteral("KEY"));
        QCOMPARE(result, expected);
        QVERIFY(ApVrlBt::isSafePathComponent(result));
        QVERIFY(result.toUtf8().size() <= 240);
        // An unusable fallback still gives a usable component.
        QVERIFY(ApVrlBt::isSafePathComponent(ApUtilities::safePathComponent(QString(), QStringLiteral(".."))));
    }

    void privateCopyAndRemoval()
    {
        QTemporaryDir folder;
        const QString source = folder.filePath("a.torrent");
        QVERIFY(makeTorrent(source, "a.bin", 100));
        const QString key = QStringLiteral("1720000000");
        const QString copy = ApTaskRecord::privateTorrentPath(folder.path() + "/data", key);
        QCOMPARE(copy, folder.path() + "/data/downloads/1720000000.vrlbt");
        QCOMPARE(ApTaskRecord::resumeFilePath(folder.path() + "/data", key), copy + "r");
        QVERIFY(ApTaskRecord::copyPrivateTorrent(source, folder.path() + "/data", key));
        QFile original(source);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QFile copied(copy);
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), original.readAll());
        copied.close();
        QVERIFY(!ApTaskRecord::copyPrivateTorrent(folder.filePath("missing.torrent"), folder.path() + "/data",
                                                  QStringLiteral("1720000001")));

        QFile resume(copy + "r");
        QVERIFY(resume.open(QIODevice::WriteOnly));
        resume.close();
        ApTaskRecord::writeMagnetRecord(key, {});
        ApTaskRecord::writeMagnetRecord(QStringLiteral("1720000005"), {});
        ApTaskRecord::removeTaskRecord(folder.path() + "/data", key);
        QCOMPARE(storedKeys(key), QStringList());
        QVERIFY(!QFile::exists(copy));
        QVERIFY(!QFile::exists(copy + "r"));
        // Other records stay, and an empty key removes nothing.
        ApTaskRecord::removeTaskRecord(folder.path() + "/data", QString());
        QCOMPARE(storedKeys(QStringLiteral("1720000005")).size(), 7);
    }

    // What each path writes is what the engine reads when the task is queued.
    void engineReadsWhatWasWritten()
    {
        QTemporaryDir work;
        ApUtilities::VorlaDocs::ApInitDoc initDoc;
        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
        initDoc.applicationFolder = work.path();
        {
            ApSettings s;
            for (const char* flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
                s.setValue(QString("Config/Network/") + flag, 0);
        }
        RecordingMainWindow window;
        ApVrlManager manager(nullptr, &initDoc, &window);
        manager.setListenAddress("127.0.0.1:0");
        QVERIFY(manager.loadSession());
        ApPolicingThread supervisor;
        supervisor.setParams(&manager.globalParams, &manager.taskRegistry, &window, &manager);
        supervisor.stopUpdater();
        supervisor.start();

        ApTaskKeyIssuer issuer(initDoc.dataFolder);
        auto takeIn = [&](const QString& key, const QString& savePath) -> ApVrlDownloadTaskThread* {
            ScheduledOperationSet operation = addOperation(key);
            supervisor.addOperation(operation);
            const QString native = QDir::toNativeSeparators(savePath);
            if (!waitUntil([&] { return manager.taskRegistry.contains(native); }, 10000))
                return nullptr;
            return manager.taskRegistry.value(native);
        };

        // HTTP with mirrors and a login in the URL (stopped, so nothing is fetched).
        ApTaskRecord::HttpFtpRecord http;
        http.url = "http://u:p%40ss@127.0.0.1:9/file.bin";
        http.referer = "http://127.0.0.1:9/page";
        http.savePathName = QDir::toNativeSeparators(work.filePath("http/file.bin"));
        http.description = "  note  ";
        http.mirrorUrls = QStringList{"http://127.0.0.1:9/m1", "ftp://127.0.0.1:9/m2"};
        const QString httpKey = issuer.issue();
        ApTaskRecord::writeHttpFtpRecord(httpKey, http);
        QCOMPARE(storedKeys(httpKey),
                 QStringList({"Description", "MirrorURLs", "Referer", "SavePathName", "TaskType", "URL"}));
        ApTaskRecord::writeValues(httpKey, {{"State", int(StateStopped)}, {"URLHostIP", "127.0.0.1"}});
        ApVrlDownloadTaskThread* t = takeIn(httpKey, http.savePathName);
        QVERIFY(t);
        QCOMPARE(t->task.type, int(HttpEngine));
        QCOMPARE(t->task.url, http.url);
        QCOMPARE(t->task.referer, http.referer);
        QCOMPARE(t->task.mirrorUrls, http.mirrorUrls);
        QCOMPARE(int(t->task.sourceCount), 3);
        QCOMPARE(t->task.taskKey, httpKey);

        // Torrent file with ignored and renamed files and a tracker login.
        const QString source = work.filePath("t.torrent");
        QVERIFY(makeTorrent(source, "payload.bin", 40000));
        const QString fileKey = issuer.issue();
        QVERIFY(ApTaskRecord::copyPrivateTorrent(source, initDoc.dataFolder, fileKey));
        ApTaskRecord::TorrentFileRecord file;
        file.size = 40000;
        file.torrentInput = ApTaskRecord::privateTorrentPath(initDoc.dataFolder, fileKey);
        file.ignoredFiles = QStringList{"1", "3"};
        file.newSaveFileNames = QStringList{"0:renamed.bin", "2:other"};
        file.savePathName = QDir::toNativeSeparators(work.filePath("bt/payload.bin"));
        file.torrentName = "payload.bin";
        file.trackerLogin = true;
        file.trackerLoginDetails = QStringList{"tu", "tp"};
        ApTaskRecord::writeTorrentFileRecord(fileKey, file);
        QCOMPARE(storedKeys(fileKey), QStringList({"IgnoredFiles", "NewSaveFileNames", "SavePathName", "Size",
                                                   "TaskType", "TorrentInput", "TorrentName", "TrackerLoginDetails",
                                                   "TrackerLoginFlag"}));
        t = takeIn(fileKey, file.savePathName);
        QVERIFY(t);
        QCOMPARE(t->task.type, int(BtEngine));
        QCOMPARE(t->task.btInputKind, int(BtTorrentFile));
        QCOMPARE(t->task.torrentInput, file.torrentInput);
        QCOMPARE(t->task.ignoredFiles.snapshot(), (QList<int>{1, 3}));
        QCOMPARE(t->task.newFileNames.value(0), QStringLiteral("renamed.bin"));
        QCOMPARE(t->task.newFileNames.value(2), QStringLiteral("other"));
        QVERIFY(t->task.trackerLogin);
        QCOMPARE(t->task.trackerLoginDetails, file.trackerLoginDetails);
        QCOMPARE(qint64(t->task.totalSize), qint64(40000));

        // Silent seeding torrent: complete from the start, super seeding carried.
        const QString seedSource = work.filePath("s.torrent");
        QVERIFY(makeTorrent(seedSource, "seed.bin", 20000));
        const QString seedKey = issuer.issue();
        QVERIFY(ApTaskRecord::copyPrivateTorrent(seedSource, initDoc.dataFolder, seedKey));
        ApTaskRecord::SilentTorrentRecord seed;
        seed.size = 20000;
        seed.seeding = true;
        seed.torrentInput = ApTaskRecord::privateTorrentPath(initDoc.dataFolder, seedKey);
        seed.savePathName = QDir::toNativeSeparators(work.filePath("seed/seed.bin"));
        seed.torrentName = "seed.bin";
        seed.superSeeding = 1;
        ApTaskRecord::writeTorrentFileRecord(seedKey, seed);
        QCOMPARE(storedKeys(seedKey).size(), 9);
        t = takeIn(seedKey, seed.savePathName);
        QVERIFY(t);
        QCOMPARE(qint64(t->task.totalSize), qint64(20000));
        QCOMPARE(qint64(t->task.completedSize), qint64(20000));
        QVERIFY(t->task.completionNotified);
        QCOMPARE(t->task.superSeeding, 1);
        QVERIFY(t->task.ignoredFiles.snapshot().isEmpty() && t->task.newFileNames.isEmpty());

        // Magnet: the size reads as 1 until the metadata arrives.
        ApTaskRecord::MagnetRecord magnet;
        magnet.torrentInput = "magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567&dn=m";
        magnet.savePathName = QDir::toNativeSeparators(work.filePath("mag/m"));
        magnet.torrentName = "m";
        const QString magnetKey = issuer.issue();
        ApTaskRecord::writeMagnetRecord(magnetKey, magnet);
        QCOMPARE(storedKeys(magnetKey).size(), 7);
        t = takeIn(magnetKey, magnet.savePathName);
        QVERIFY(t);
        QCOMPARE(t->task.btInputKind, int(BtMagnetLink));
        QCOMPARE(t->task.torrentInput, magnet.torrentInput);
        QCOMPARE(qint64(t->task.totalSize), qint64(1));
        QCOMPARE(qint64(t->task.completedSize), qint64(0));

        ScheduledOperationSet save;
        save.operation = SaveSessionOperation;
        supervisor.addOperation(save);
        QVERIFY(waitUntil([&] { return supervisor.isFinished(); }, 30000));
        for (const QString& path : manager.taskRegistry.keys()) {
            ApVrlDownloadTaskThread* thread = manager.taskRegistry.take(path);
            thread->quit();
            thread->wait();
            delete thread;
        }
        manager.unloadSession();
    }
};

VORLA_TEST_MAIN(TestTaskRecord)
#include "test_task_record.moc"
