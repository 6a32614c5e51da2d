// The one reader of each stored record: task records written by the creation paths or by
// hand (missing and unreadable values included) and the general preferences, read back
// from a real store.
#include "support/vorla_test.h"

#include "core/ap_constants.h"
#include "core/ap_settings.h"
#include "core/ap_task_record.h"
#include "core/ap_vorla_docs.h"

using ApTaskRecord::StoredTask;
using ApUtilities::VorlaDocs::ApGeneralPrefs;

// Lets a test table hold this list type in a column and fetch it again. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ApTaskRecord::Values)

namespace {

// Writes raw values under the key, then reads the record through a fresh store object.
StoredTask roundTrip(const QString& key, const ApTaskRecord::Values& values)
{
    // The key is the task's id; the values end up in the group DownloadTasks/<key>, which other
    // tests here open directly.
    ApTaskRecord::writeValues(key, values);
    return ApTaskRecord::readStoredTask(key);
}

// Keeps the type of each value as given, so {"State", 4} is stored as a number and {"State", "4"}
// as text. The rows below rely on that difference.
ApTaskRecord::Values raw(std::initializer_list<std::pair<const char*, QVariant>> entries)
{
    ApTaskRecord::Values values;
    for (const auto& entry : entries)
        values.append(qMakePair(QString::fromLatin1(entry.first), entry.second));
    return values;
}

} // namespace

// Each test writes to the real store under task ids of its own. Rows of one table share an id, so
// they depend on the store being emptied between them.
class TestStoredRecords : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Runs after every row, not just after every test. Without it the Size written by "numbers
        // as text" would still be there for "login flag other than 1", which expects no stored
        // size.
        ApSettings s;
        s.clear();
    }

    void writtenRecordsReadBack()
    {
        // The values are awkward on purpose: a login and a space in the address, a space in the
        // path, and two mirrors whose order must be kept.
        ApTaskRecord::HttpFtpRecord web;
        web.url = QStringLiteral("ftp://user:pw@127.0.0.1:21/a b.iso");
        web.referer = QStringLiteral("http://127.0.0.1/page");
        web.savePathName = QStringLiteral("/tmp/x/a b.iso");
        web.description = QStringLiteral("first");
        web.mirrorUrls = QStringList{QStringLiteral("http://127.0.0.1:2/a"), QStringLiteral("http://127.0.0.1:3/a")};
        ApTaskRecord::writeHttpFtpRecord(QStringLiteral("100"), web);
        const StoredTask w = ApTaskRecord::readStoredTask(QStringLiteral("100"));
        // Each writer sets the type by itself: 3 here, 0 for a torrent file and 2 for a magnet
        // link. No record structure in this test sets it.
        QCOMPARE(w.taskType, 3);
        QCOMPARE(w.url, web.url);
        QCOMPARE(w.referer, web.referer);
        QCOMPARE(w.savePathName, web.savePathName);
        QCOMPARE(w.description, web.description);
        QCOMPARE(w.mirrorUrls, web.mirrorUrls);
        QCOMPARE(w.state, 0);
        // This writer stores no size. The flag lets a reader tell that from a stored size of 0, as
        // both give 0 in the size field.
        QVERIFY(!w.sizeStored);
        // What the engine and the detail pane add to the record later.
        ApTaskRecord::writeValues(QStringLiteral("100"), {{QStringLiteral("URLHostIP"), QStringLiteral("127.0.0.1")},
                                                          {QStringLiteral("URLCountryCode"), QStringLiteral("de")},
                                                          {QStringLiteral("FileHash"), QStringLiteral("0a1b")},
                                                          {QStringLiteral("FileIdentity"), QStringLiteral("2049:131:0")}});
        // Read again because the earlier result is a copy taken before these values were added;
        // that copy is still used below to show the identity was empty at first.
        const StoredTask later = ApTaskRecord::readStoredTask(QStringLiteral("100"));
        QCOMPARE(later.urlHostIp, QStringLiteral("127.0.0.1"));
        QCOMPARE(later.urlCountryCode, QStringLiteral("de"));
        QCOMPARE(later.fileHash, QStringLiteral("0a1b"));
        QCOMPARE(later.fileIdentity, QStringLiteral("2049:131:0"));
        // A record the dialog writes names no file yet.
        QVERIFY(w.fileIdentity.isEmpty());

        ApTaskRecord::TorrentFileRecord file;
        file.size = Q_INT64_C(5000000000); // beyond 32 bits
        file.torrentInput = QStringLiteral("/tmp/d/101.vrlbt");
        // List entries are text even when they look like numbers, and they must come back in the
        // same order.
        file.ignoredFiles = QStringList{QStringLiteral("0"), QStringLiteral("3")};
        file.newSaveFileNames = QStringList{QStringLiteral("1:renamed.txt")};
        file.savePathName = QStringLiteral("/tmp/x/t");
        file.torrentName = QStringLiteral("t");
        // Goes in as a boolean and must come back as true. In the stored record only the value 1
        // means true, as the hand-written rows show.
        file.trackerLogin = true;
        file.trackerLoginDetails = QStringList{QStringLiteral("u"), QStringLiteral("p")};
        ApTaskRecord::writeTorrentFileRecord(QStringLiteral("101"), file);
        const StoredTask t = ApTaskRecord::readStoredTask(QStringLiteral("101"));
        QCOMPARE(t.taskType, 0);
        QCOMPARE(t.size, file.size);
        QVERIFY(t.sizeStored);
        QCOMPARE(t.torrentInput, file.torrentInput);
        QCOMPARE(t.ignoredFiles, file.ignoredFiles);
        QCOMPARE(t.newSaveFileNames, file.newSaveFileNames);
        QCOMPARE(t.torrentName, file.torrentName);
        QVERIFY(t.trackerLogin);
        QCOMPARE(t.trackerLoginDetails, file.trackerLoginDetails);

        ApTaskRecord::SilentTorrentRecord seed;
        seed.size = 4096;
        // Marks data that is already complete. The writer then stores the full size as the
        // completed size, which is why 4096 is expected below although this record sets no such
        // field.
        seed.seeding = true;
        seed.torrentInput = QStringLiteral("/tmp/d/102.vrlbt");
        seed.savePathName = QStringLiteral("/tmp/x/s");
        seed.torrentName = QStringLiteral("s");
        seed.superSeeding = 1;
        ApTaskRecord::writeTorrentFileRecord(QStringLiteral("102"), seed);
        const StoredTask s = ApTaskRecord::readStoredTask(QStringLiteral("102"));
        QCOMPARE(s.completedSize, qint64(4096));
        QCOMPARE(s.superSeeding, 1);
        // No login was set on this record, so none may be reported.
        QVERIFY(!s.trackerLogin);

        ApTaskRecord::MagnetRecord magnet;
        // Forty characters is the length of a hexadecimal info hash, so the link is well formed.
        magnet.torrentInput = QStringLiteral("magnet:?xt=urn:btih:") + QString(40, QLatin1Char('a'));
        magnet.savePathName = QStringLiteral("/tmp/x/m");
        magnet.torrentName = QStringLiteral("m");
        ApTaskRecord::writeMagnetRecord(QStringLiteral("103"), magnet);
        const StoredTask m = ApTaskRecord::readStoredTask(QStringLiteral("103"));
        QCOMPARE(m.taskType, 2);
        // The record sets no size; the writer stores 1 for a magnet link.
        QCOMPARE(m.size, qint64(1));
        QCOMPARE(m.torrentInput, magnet.torrentInput);
    }

    // Records a user, an older version or a damaged file may leave behind.
    void handWrittenRecords_data()
    {
        QTest::addColumn<ApTaskRecord::Values>("values");
        QTest::addColumn<int>("taskType");
        QTest::addColumn<int>("state");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("sizeStored");
        QTest::addColumn<qint64>("completed");
        QTest::addColumn<bool>("trackerLogin");
        QTest::addColumn<QString>("creationTime");

        // With nothing stored the type is -1, which no writer uses, so a missing record can be
        // told from a torrent task of type 0. The other numbers fall back to 0.
        QTest::newRow("empty group") << ApTaskRecord::Values() << -1 << 0 << qint64(0) << false << qint64(0) << false
                                     << QString();
        QTest::newRow("only a type") << raw({{"TaskType", 2}}) << 2 << 0 << qint64(0) << false << qint64(0) << false
                                     << QString();
        // Text that holds a number is read as that number, and 123456789012 needs more than 32
        // bits. The creation time is passed through as text and not parsed.
        QTest::newRow("numbers as text") << raw({{"TaskType", "3"}, {"State", "4"}, {"Size", "123456789012"},
                                                 {"CompletedSize", "77"}, {"CreationTime", "Mon Dec 14 2026"}})
                                         << 3 << 4 << Q_INT64_C(123456789012) << true << qint64(77) << false
                                         << QStringLiteral("Mon Dec 14 2026");
        // An unreadable value is not the same as a missing one: "abc" gives type 0 and not -1, and
        // the size "-" gives 0 but still counts as stored.
        QTest::newRow("text that is no number") << raw({{"TaskType", "abc"}, {"State", "x"}, {"Size", "-"}})
                                                << 0 << 0 << qint64(0) << true << qint64(0) << false << QString();
        // Only the value 1 turns the login on; 2 is off. The general preferences further down
        // differ, as any number other than 0 is on there.
        QTest::newRow("login flag other than 1") << raw({{"TaskType", 0}, {"TrackerLoginFlag", 2}})
                                                 << 0 << 0 << qint64(0) << false << qint64(0) << false << QString();
        QTest::newRow("login flag as text") << raw({{"TaskType", 0}, {"TrackerLoginFlag", "1"}})
                                            << 0 << 0 << qint64(0) << false << qint64(0) << true << QString();
        // Negative figures come back as stored and are not raised to 0, so code that uses them has
        // to expect them.
        QTest::newRow("negative sizes") << raw({{"TaskType", 3}, {"Size", -5}, {"CompletedSize", -1}})
                                        << 3 << 0 << qint64(-5) << true << qint64(-1) << false << QString();
    }

    void handWrittenRecords()
    {
        QFETCH(ApTaskRecord::Values, values);
        const StoredTask t = roundTrip(QStringLiteral("200"), values);
        // QTEST compares the value with the current row's column of the given name, so each name
        // must match one declared in the data function.
        QTEST(t.taskType, "taskType");
        QTEST(t.state, "state");
        QTEST(t.size, "size");
        QTEST(t.sizeStored, "sizeStored");
        QTEST(t.completedSize, "completed");
        QTEST(t.trackerLogin, "trackerLogin");
        QTEST(t.creationTime, "creationTime");
        // None of the rows writes these keys, so they have to be empty and not filled with
        // anything made up by the reader.
        QVERIFY(t.savePathName.isEmpty() && t.url.isEmpty() && t.mirrorUrls.isEmpty());
    }

    // What the statistics pass compares and whether the comment page has taken a comment,
    // read from the same hand-written records.
    void figuresAndCommentFlag_data()
    {
        QTest::addColumn<ApTaskRecord::Values>("values");
        QTest::addColumn<bool>("stateStored");
        QTest::addColumn<int>("state");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("completed");
        QTest::addColumn<bool>("commented");

        // A missing state also reads as 0, so the flag is the only way to tell it from a task
        // whose stored state is 0.
        QTest::newRow("empty group") << ApTaskRecord::Values() << false << 0 << qint64(0) << qint64(0) << false;
        QTest::newRow("numbers as text") << raw({{"State", "4"}, {"Size", "123456789012"}, {"CompletedSize", "77"}})
                                         << true << 4 << Q_INT64_C(123456789012) << qint64(77) << false;
        // The key exists, so the state counts as stored even though its text gives 0.
        QTest::newRow("state that is no number") << raw({{"State", "x"}}) << true << 0 << qint64(0) << qint64(0)
                                                 << false;
        // The comment flag follows the same rule as the login flag: 1 counts, as number or as
        // text, while 2, 0 and a missing key do not.
        QTest::newRow("commented") << raw({{"CommentedFlag", 1}}) << false << 0 << qint64(0) << qint64(0) << true;
        QTest::newRow("commented, as text") << raw({{"CommentedFlag", "1"}}) << false << 0 << qint64(0) << qint64(0)
                                            << true;
        QTest::newRow("comment flag other than 1") << raw({{"CommentedFlag", 2}}) << false << 0 << qint64(0)
                                                   << qint64(0) << false;
        QTest::newRow("comment flag 0") << raw({{"CommentedFlag", 0}}) << false << 0 << qint64(0) << qint64(0)
                                        << false;
    }

    void figuresAndCommentFlag()
    {
        QFETCH(ApTaskRecord::Values, values);
        // This line also writes the record, so it has to come before the figures are read below.
        QTEST(roundTrip(QStringLiteral("250"), values).commented, "commented");
        ApSettings settings;
        // The reader takes its keys relative to the group that is open, so the caller must enter
        // the task's group first.
        settings.beginGroup(QStringLiteral("DownloadTasks/250"));
        const ApTaskRecord::StoredFigures figures = ApTaskRecord::readStoredFigures(settings);
        QTEST(figures.stateStored, "stateStored");
        QTEST(figures.state, "state");
        QTEST(figures.size, "size");
        QTEST(figures.completedSize, "completed");
    }

    void listsKeepTheirEntries()
    {
        // One entry, empty entries and separators inside entries survive the store.
        const StoredTask t = roundTrip(
            QStringLiteral("300"),
            raw({{"IgnoredFiles", QStringList{QStringLiteral("7")}},
                 {"NewSaveFileNames", QStringList{QStringLiteral("0:a,b"), QString(), QStringLiteral("2:c:d")}},
                 {"MirrorURLs", QStringList()}}));
        // A list of one is a special case, since a settings file can hold it just like a plain
        // string; it still has to come back as a list.
        QCOMPARE(t.ignoredFiles, QStringList{QStringLiteral("7")});
        // The comma, the second colon and the empty middle entry must neither split nor shorten
        // the list. The extra parentheses keep the macro from taking the commas inside the braces
        // as argument separators.
        QCOMPARE(t.newSaveFileNames, (QStringList{QStringLiteral("0:a,b"), QString(), QStringLiteral("2:c:d")}));
        QVERIFY(t.mirrorUrls.isEmpty());
    }

    // A failed task's reason comes back with the path it names, a path holding ": " whole, in
    // the row fields a start-up pass reads as in the whole record.
    void failureReadsWithItsPath()
    {
        // The finished reason reads "Cannot write /srv/at 12: noon/f.bin: No space left on
        // device". Cutting it at the first ": " would give the path "/srv/at 12", so the path is
        // stored under a key of its own.
        const QString path = QStringLiteral("/srv/at 12: noon/f.bin");
        const QString reason = QStringLiteral("Cannot write %1: No space left on device").arg(path);
        ApTaskRecord::writeValues(QStringLiteral("350"),
                                  raw({{"TaskType", 3}, {"State", 9}, {"FailureReason", reason}, {"FailurePath", path}}));
        const StoredTask t = ApTaskRecord::readStoredTask(QStringLiteral("350"));
        QCOMPARE(t.failureReason, reason);
        QCOMPARE(t.failurePath, path);
        ApSettings settings;
        settings.beginGroup(QStringLiteral("DownloadTasks/350"));
        // A second reader that fills fewer fields from the open group; it must agree with the full
        // reader on the path.
        QCOMPARE(ApTaskRecord::readRowFields(settings).failurePath, path);
    }

    void oneKeyReadsNoOtherRecord()
    {
        ApTaskRecord::writeValues(QStringLiteral("400"), raw({{"TaskType", 3}, {"URL", "http://127.0.0.1/a"}}));
        ApTaskRecord::writeValues(QStringLiteral("401"), raw({{"TaskType", 2}}));
        // Record 401 has no address, so the one stored for its neighbour 400 must not show up.
        // Record 402 was never written and gives the type for a missing record.
        QCOMPARE(ApTaskRecord::readStoredTask(QStringLiteral("401")).url, QString());
        QCOMPARE(ApTaskRecord::readStoredTask(QStringLiteral("402")).taskType, -1);
    }

    void generalPrefs_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<bool>("flagsOn");
        QTest::addColumn<qint64>("bandwidth");
        QTest::addColumn<QString>("fileTypes");
        QTest::addColumn<bool>("keysStored");

        // The defaults: every flag on, a bandwidth of 300000 and the built-in file types, with the
        // stored flags false to show that no key was found.
        QTest::newRow("nothing stored") << QVariantMap() << true << qint64(300000) << _MonitoredFileTypes << false;
        const QStringList flags{"AutoStartupFlag",        "AutoUpdateFlag",      "MinToTrayFlag",
                                "MonitorClipboardFlag",   "CompletionPopupDialogFlag", "ShowFloatingWindowFlag"};
        // Three sets that give every flag the same value, so one expected result per row is
        // enough: 0 is off, 2 is on, and the word "yes" is off because it is not a number.
        QVariantMap zeros;
        QVariantMap twos;
        QVariantMap words;
        for (const QString& flag : flags) {
            zeros.insert(flag, 0);
            twos.insert(flag, 2);
            words.insert(flag, QStringLiteral("yes"));
        }
        // A stored 0 and a stored empty list of types are kept as they are; the defaults replace
        // only keys that are missing.
        zeros.insert("SpeedPanelBandwidth", 0);
        zeros.insert("MonitorClipboardFileTypes", QString());
        QTest::newRow("all zero") << zeros << false << qint64(0) << QString() << true;
        // The stored figure is multiplied by 1000 when read: 9999999 becomes 9999999000. That is
        // above 4294967295, so the result needs 64 bits.
        twos.insert("SpeedPanelBandwidth", 9999999);
        twos.insert("MonitorClipboardFileTypes", ".iso;.zip");
        QTest::newRow("other numbers") << twos << true << Q_INT64_C(9999999000) << QStringLiteral(".iso;.zip") << true;
        // Text that is no number gives 0 and not the default of 300000, while the key still counts
        // as stored. This row sets no file types, so those do take their default.
        words.insert("SpeedPanelBandwidth", QStringLiteral("fast"));
        QTest::newRow("words") << words << false << qint64(0) << _MonitoredFileTypes << true;
    }

    void generalPrefs()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, flagsOn);
        {
            // The writing object lives only in this block. It is gone before the next one opens
            // the store, so the values are read from the store and not from the object that set
            // them.
            ApSettings s;
            s.beginGroup(QStringLiteral("Config/General"));
            for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
                s.setValue(it.key(), it.value());
        }
        ApSettings s;
        s.beginGroup(QStringLiteral("Config/General"));
        // Reads relative to the open group, as the task readers do, so Config/General has to be
        // entered first.
        const ApGeneralPrefs p = ApUtilities::VorlaDocs::readGeneralPrefs(s);
        for (bool flag : {p.autoStartup, p.autoUpdate, p.minimizeToTray, p.monitorClipboard, p.completionPopup,
                          p.showFloatingWindow})
            QCOMPARE(flag, flagsOn);
        QTEST(p.speedPanelBandwidth, "bandwidth");
        QTEST(p.monitoredFileTypes, "fileTypes");
        // One column serves all three flags because each row stores either all of these keys or
        // none of them.
        QTEST(p.monitorClipboardStored, "keysStored");
        QTEST(p.showFloatingWindowStored, "keysStored");
        QTEST(p.speedPanelBandwidthStored, "keysStored");

        // The start-up document takes the same values.
        ApUtilities::VorlaDocs::ApInitDoc init;
        ApUtilities::VorlaDocs::ApUserDoc doc;
        ApUtilities::VorlaDocs::loadUserDoc(init, doc);
        // Compared with the preferences just read and not with the row's columns, so the two ways
        // of loading have to agree for every row, defaults and unreadable values included.
        QCOMPARE(doc.speedPanelBandwidth, p.speedPanelBandwidth);
        QCOMPARE(doc.monitorClipboard, p.monitorClipboard);
        QCOMPARE(doc.showFloatingWindow, p.showFloatingWindow);
        QCOMPARE(doc.monitoredFileTypes, p.monitoredFileTypes);
    }
};

VORLA_TEST_MAIN(TestStoredRecords)
#include "test_stored_records.moc"
