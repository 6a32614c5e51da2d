// The start-up pass's reader against a real store: the tasks, their order and every field it
// hands over are what the store holds as any other reader of a record reads it, including a
// key the store has to escape and changes not yet written to the file; and every task comes
// back checked, whichever thread checked it.
#include "support/vorla_test.h"

#include "core/ap_task_record.h"
#include "engine/ap_globals.h"
#include "mainwindow/ap_saved_task_checks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

using ApTaskRecord::StoredTask;

namespace {

const QString Group = QStringLiteral("DownloadTasks");

void compareRowFields(const StoredTask& got, const StoredTask& want)
{
    QCOMPARE(got.taskType, want.taskType);
    QCOMPARE(got.state, want.state);
    QCOMPARE(got.size, want.size);
    QCOMPARE(got.completedSize, want.completedSize);
    QCOMPARE(got.savePathName, want.savePathName);
    QCOMPARE(got.creationTime, want.creationTime);
    QCOMPARE(got.creationTimeStored, want.creationTimeStored);
    QCOMPARE(got.timeElapsed, want.timeElapsed);
    QCOMPARE(got.url, want.url);
    QCOMPARE(got.torrentInput, want.torrentInput);
    QCOMPARE(got.torrentName, want.torrentName);
}

void compareWholeRecords(const StoredTask& got, const StoredTask& want)
{
    compareRowFields(got, want);
    QCOMPARE(got.sizeStored, want.sizeStored);
    QCOMPARE(got.description, want.description);
    QCOMPARE(got.referer, want.referer);
    QCOMPARE(got.mirrorUrls, want.mirrorUrls);
    QCOMPARE(got.urlHostIp, want.urlHostIp);
    QCOMPARE(got.urlCountryCode, want.urlCountryCode);
    QCOMPARE(got.fileHash, want.fileHash);
    QCOMPARE(got.fileIdentity, want.fileIdentity);
    QCOMPARE(got.superSeeding, want.superSeeding);
    QCOMPARE(got.trackerLogin, want.trackerLogin);
    QCOMPARE(got.trackerLoginDetails, want.trackerLoginDetails);
    QCOMPARE(got.ignoredFiles, want.ignoredFiles);
    QCOMPARE(got.newSaveFileNames, want.newSaveFileNames);
    QCOMPARE(got.commented, want.commented);
}

void touch(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class TestSavedTaskReader : public QObject
{
    Q_OBJECT

private slots:
    void recordsAsStored_data()
    {
        QTest::addColumn<bool>("ownThread");
        QTest::addColumn<int>("threads");
        QTest::addRow("read and checked in the caller") << false << 1;
        QTest::addRow("reader's thread alone, rows' thread joining") << true << 1;
        QTest::addRow("reader's thread and two workers") << true << 3;
    }

    void recordsAsStored()
    {
        QFETCH(bool, ownThread);
        QFETCH(int, threads);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copies = dir.filePath(QStringLiteral("downloads"));
        const QString files = dir.filePath(QStringLiteral("files"));
        QSettings store(dir.filePath(QStringLiteral("vorla.conf")), QSettings::IniFormat);
        const auto write = [&store](const QString& key, const QVariantMap& values) {
            for (auto it = values.begin(); it != values.end(); ++it)
                store.setValue(Group + QLatin1Char('/') + key + QLatin1Char('/') + it.key(), it.value());
        };
        // A paused HTTP task with every field of its kind.
        write("100", {{"TaskType", 3}, {"State", 3}, {"URL", "http://127.0.0.1:9/a.bin"},
                      {"Referer", "http://127.0.0.1:9/page"}, {"SavePathName", files + "/a.bin"},
                      {"Description", "first, with a comma"},
                      {"MirrorURLs", QStringList{"http://127.0.0.1:8/a.bin", "ftp://127.0.0.1:7/a.bin"}},
                      {"URLHostIP", "127.0.0.1"}, {"URLCountryCode", "zz"}, {"FileHash", "ab12"},
                      {"FileIdentity", "1:2:3"}, {"Size", 1000}, {"CompletedSize", 10},
                      {"CreationTime", "Mon Jan 1 00:00:00 2024"}, {"CommentedFlag", 1}});
        // A downloading torrent whose private copy is listed but does not decode.
        write("101", {{"TaskType", 0}, {"State", 1}, {"TorrentInput", copies + "/101.vrlbt"},
                      {"SavePathName", files + "/t"}, {"TorrentName", "t"}, {"Size", 40000},
                      {"IgnoredFiles", QStringList{"1", "3"}}, {"NewSaveFileNames", QStringList{"0:b.bin"}},
                      {"TrackerLoginFlag", 1}, {"TrackerLoginDetails", QStringList{"user", "secret"}},
                      {"SuperSeedingFlag", 1}});
        touch(copies + "/101.vrlbt", "not bencoded");
        // A completed task: the row's fields only, its elapsed time among them.
        write("102", {{"TaskType", 3}, {"State", 6}, {"URL", "http://127.0.0.1:9/c.bin"},
                      {"Referer", "http://127.0.0.1:9/c"}, {"SavePathName", files + "/c.bin"},
                      {"CompletedSize", 5}, {"TimeElapsed", 75}});
        touch(files + "/c.bin");
        // A key and values the store escapes, a magnet task without a creation time.
        const QString escapedKey = QStringLiteral("7 %\u00e9=;");
        write(escapedKey, {{"TaskType", 2}, {"State", 8},
                           {"TorrentInput", "magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567"},
                           {"SavePathName", files + "/m \"q\"=;"}, {"TorrentName", "m"}});
        write("104", {{"TaskType", 3}, {"State", 3}, {"URL", "http://127.0.0.1:9/gone"},
                      {"SavePathName", files + "/gone"}});
        store.sync();
        QCOMPARE(store.status(), QSettings::NoError);
        // Changes not written to the file yet: a new record, a removed one, a changed value.
        write("103", {{"TaskType", 3}, {"State", 0}, {"URL", "http://127.0.0.1:9/new"},
                      {"SavePathName", files + "/new"}, {"Referer", "http://127.0.0.1:9/new-page"}});
        store.remove(Group + "/104");
        store.setValue(Group + "/100/State", 2);

        std::vector<ApSavedTask> readHere;
        std::unique_ptr<ApSavedTaskReader> reader;
        if (ownThread)
            reader = std::make_unique<ApSavedTaskReader>(
                std::make_unique<QSettings>(store.fileName(), QSettings::IniFormat), Group, copies, threads);
        else
            readHere = ApSavedTaskChecks::readAll(store, Group, copies, threads);
        const size_t count = reader ? reader->size() : readHere.size();
        const auto taskAt = [&](size_t i) -> const ApSavedTask& { return reader ? reader->checked(i) : readHere[i]; };

        store.beginGroup(Group);
        const QStringList keys = store.childGroups();
        QCOMPARE(keys, (QStringList{"100", "101", "102", "103", escapedKey}));
        QCOMPARE(int(count), keys.size());
        for (size_t i = 0; i < count; ++i) {
            const ApSavedTask& task = taskAt(i);
            QCOMPARE(task.key, keys.at(int(i)));
            store.beginGroup(task.key);
            const StoredTask stored = ApTaskRecord::readStoredTask(store);
            store.endGroup();
            if (stored.state == ApGlobals::Vrl::StateCompleted) {
                compareRowFields(task.stored, stored);
                QCOMPARE(task.stored.referer, QString()); // not read for a completed task
            } else {
                compareWholeRecords(task.stored, stored);
            }
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("task %1 differs from its record").arg(task.key)));
            QVERIFY(task.checked);
            QCOMPARE(task.target.exists, QFileInfo::exists(stored.savePathName));
            QCOMPARE(task.copyListed, task.key == QLatin1String("101"));
            QVERIFY(!task.copyDecoded);
        }
        store.endGroup();
        // Spot checks against what was written, so a reader and a store that agree on nothing
        // do not pass.
        QCOMPARE(taskAt(0).stored.state, 2);
        QCOMPARE(taskAt(0).stored.mirrorUrls.size(), 2);
        QCOMPARE(taskAt(1).stored.trackerLoginDetails, (QStringList{"user", "secret"}));
        QCOMPARE(taskAt(2).stored.timeElapsed, qint64(75));
        QVERIFY(taskAt(2).target.exists);
        QCOMPARE(taskAt(3).stored.referer, QStringLiteral("http://127.0.0.1:9/new-page"));
        QCOMPARE(taskAt(4).stored.savePathName, files + "/m \"q\"=;");
        QVERIFY(!taskAt(4).stored.creationTimeStored);
    }

    // As the window takes them: each task as soon as its record is read, while the rows' own
    // store object removes the tasks it refuses. Many records, so that they are handed on in
    // several batches and the last batch is a partial one.
    void tasksTakenWhileRecordsAreRead_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("threads");
        QTest::addRow("one batch and a part, reader alone") << 100 << 1;
        QTest::addRow("whole batches, reader alone") << 256 << 1;
        QTest::addRow("many batches, reader and two workers") << 1000 << 3;
        QTest::addRow("one record, reader and two workers") << 1 << 3;
        QTest::addRow("no record") << 0 << 3;
    }

    void tasksTakenWhileRecordsAreRead()
    {
        QFETCH(int, records);
        QFETCH(int, threads);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString files = dir.filePath(QStringLiteral("files"));
        QSettings store(dir.filePath(QStringLiteral("vorla.conf")), QSettings::IniFormat);
        store.setValue(QStringLiteral("Other/Kept"), 1);
        QStringList keys;
        for (int i = 0; i < records; ++i) {
            const QString key = QStringLiteral("%1").arg(1000 + i);
            keys.append(key);
            const QString prefix = Group + QLatin1Char('/') + key + QLatin1Char('/');
            store.setValue(prefix + "TaskType", 3);
            store.setValue(prefix + "State", i % 3 == 0 ? 6 : 3);
            store.setValue(prefix + "URL", QStringLiteral("http://127.0.0.1:9/%1").arg(i));
            store.setValue(prefix + "SavePathName", files + QStringLiteral("/%1").arg(i));
            store.setValue(prefix + "Referer", QStringLiteral("http://127.0.0.1:9/page%1").arg(i));
            if (i % 7 == 0)
                touch(files + QStringLiteral("/%1").arg(i));
        }
        store.sync();
        QCOMPARE(store.status(), QSettings::NoError);

        ApSavedTaskReader reader(std::make_unique<QSettings>(store.fileName(), QSettings::IniFormat), Group,
                                 dir.filePath(QStringLiteral("downloads")), threads);
        QCOMPARE(int(reader.size()), records);
        store.beginGroup(Group);
        for (int i = 0; i < records; ++i) {
            const ApSavedTask& task = reader.checked(size_t(i));
            QCOMPARE(task.key, keys.at(i));
            QCOMPARE(task.stored.url, QStringLiteral("http://127.0.0.1:9/%1").arg(i));
            QCOMPARE(task.stored.savePathName, files + QStringLiteral("/%1").arg(i));
            QCOMPARE(task.stored.referer, i % 3 == 0 ? QString() : QStringLiteral("http://127.0.0.1:9/page%1").arg(i));
            QVERIFY(task.checked);
            QCOMPARE(task.target.exists, i % 7 == 0);
            if (i % 2 == 0)
                store.remove(task.key); // refused, as the rows' thread removes it
        }
        store.endGroup();
        store.sync();
        QCOMPARE(store.status(), QSettings::NoError);
        // Every other record went, the rest and the store's other groups stayed.
        QSettings after(store.fileName(), QSettings::IniFormat);
        after.beginGroup(Group);
        QCOMPARE(after.childGroups().size(), records / 2);
        after.endGroup();
        QCOMPARE(after.value(QStringLiteral("Other/Kept")).toInt(), 1);
    }
};

VORLA_TEST_MAIN(TestSavedTaskReader)
#include "test_saved_task_reader.moc"
