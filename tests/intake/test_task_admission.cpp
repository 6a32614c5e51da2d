// Task admission and the start-up pass over stored records, on the real window: refusals and
// their messages, the rows they give, what the start-up pass keeps, rewrites and removes.
#include "support/app/vorla_app_fixture.h"

#include "core/ap_task_record.h"
#include "engine/ap_task_file.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"
#include "support/bt_test_peer.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace {

const QString Hex40 = QStringLiteral("0123456789abcdefABCDEF0123456789abcdef01");
const QString OtherHex40 = QStringLiteral("fedcba9876543210fedcba9876543210fedcba98");
const QString ThirdHex40 = QStringLiteral("00112233445566778899aabbccddeeff00112233");

using Record = QVariantMap;

void writeRecord(const QString& key, const Record& values)
{
    ApSettings settings;
    settings.remove(QStringLiteral("DownloadTasks/") + key);
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.setValue(QStringLiteral("DownloadTasks/%1/%2").arg(key, it.key()), it.value());
}

bool hasRecord(const QString& key)
{
    ApSettings settings;
    settings.beginGroup(QStringLiteral("DownloadTasks"));
    return settings.childGroups().contains(key);
}

void clearRecords()
{
    ApSettings settings;
    settings.remove(QStringLiteral("DownloadTasks"));
}

QString dataFolder()
{
    ApUtilities::VorlaDocs::ApInitDoc doc;
    ApUtilities::VorlaDocs::loadInitDoc(doc);
    return doc.dataFolder;
}

void touch(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
}

} // namespace

class TestTaskAdmission : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        QVERIFY(m_dir.isValid());
        QVERIFY(m_peer.seed(m_dir.path(), QStringLiteral("seeded"), {{QString(), 40000}}));
    }

    void cleanup()
    {
        QCOMPARE(m_boxesDuringAdmission, 0);
        m_boxesDuringAdmission = 0;
        m_refusals.clear();
        m_fixture.stop();
        m_fixture.clearMessages();
        clearRecords();
    }

    // Admission of a written record, with its refusal's message noted in m_refusals. Admission
    // itself shows no box: its caller shows one once the record is gone.
    bool admit(MainWindow& window, const QString& key)
    {
        const int boxes = m_fixture.messages().size();
        QString refusal;
        const bool accepted = VorlaTest::inside(window).addNewDownloadTaskUi(key, &refusal);
        if (!refusal.isEmpty())
            m_refusals << refusal;
        m_boxesDuringAdmission += m_fixture.messages().size() - boxes;
        return accepted;
    }

    // A torrent-file record: its private copy in the data folder, its input pointing there.
    Record torrentRecord(const QString& key, const QString& savePath, int state, const QByteArray& torrent)
    {
        const QString copy = ApTaskRecord::privateTorrentPath(dataFolder(), key);
        touch(copy, torrent);
        return Record{{"TaskType", 0},       {"TorrentInput", copy},       {"SavePathName", savePath},
                      {"State", state},      {"TorrentName", "seeded"},    {"Size", 40000},
                      {"CompletedSize", 0}};
    }

    void refusals_data()
    {
        QTest::addColumn<Record>("record");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("typeText");
        const QString save = m_dir.filePath(QStringLiteral("target.bin"));
        const auto http = [&](const QString& url) {
            return Record{{"TaskType", 3}, {"URL", url}, {"SavePathName", save}, {"State", 4}, {"Size", 100},
                          {"CompletedSize", 50}};
        };
        const auto magnet = [&](const QString& link) {
            return Record{{"TaskType", 2}, {"TorrentInput", link}, {"SavePathName", save}, {"TorrentName", "t"}};
        };
        const QString incorrectUrl = QStringLiteral("It is an incorrect URL. Please try another one.");
        const QString invalidMagnet = QStringLiteral("Invalid Magnet Link. Please try another one.");
        const QString invalidHash = QStringLiteral("This is an invalid Info Hash. Please try another one.");
        QTest::newRow("no task type") << Record{{"URL", "http://h/a"}} << QString() << QString();
        QTest::newRow("torrent URL type") << Record{{"TaskType", 1}} << QString() << QString();
        QTest::newRow("ftp of 7") << http("ftp://a") << incorrectUrl << QString();
        QTest::newRow("gopher") << http("gopher://h/a") << incorrectUrl << QString();
        QTest::newRow("HTTPS capitals") << http("HTTPS://h/a") << QString() << "HTTPS";
        QTest::newRow("http prefix") << http("httpx://h/a") << QString() << "HTTP";
        QTest::newRow("ftp") << http("ftp://h/a") << QString() << "FTP";
        QTest::newRow("19-character link")
            << magnet("magnet:?xt=urn:btih") << "It is an invalid Torrent link. Please try another one." << QString();
        QTest::newRow("dn then xt") << magnet("magnet:?dn=x&xt=urn:btih:" + Hex40) << QString() << "BT";
        QTest::newRow("XT capitals") << magnet("magnet:?XT=urn:btih:" + Hex40) << invalidMagnet << QString();
        QTest::newRow("URN capitals") << magnet("magnet:?xt=URN:BTIH:" + Hex40) << invalidMagnet << QString();
        QTest::newRow("31 base32") << magnet("magnet:?xt=urn:btih:N7XJ2GRL6GU2BN6S7VVQ6WU3HMOR2L2")
                                   << invalidMagnet << QString();
        QTest::newRow("49 with g") << magnet("magnet:?xt=urn:btih:" + Hex40.left(39) + "g") << invalidMagnet
                                   << QString();
        QTest::newRow("bare mixed case") << magnet(Hex40) << QString() << "BT";
        QTest::newRow("bare 39") << magnet(Hex40.left(39)) << invalidHash << QString();
        QTest::newRow("bare 41") << magnet(Hex40 + "1") << invalidHash << QString();
        Record noName = magnet(Hex40);
        noName.remove("TorrentName");
        QTest::newRow("no torrent name") << noName << QString() << QString();
        QTest::newRow("no private copy")
            << Record{{"TaskType", 0}, {"TorrentInput", "/nowhere.torrent"}, {"SavePathName", save},
                      {"TorrentName", "t"}}
            << QString() << QString();
    }

    void refusals()
    {
        QFETCH(Record, record);
        QFETCH(QString, message);
        QFETCH(QString, typeText);
        m_fixture.start({QStringLiteral("/bg")});
        MainWindow& window = m_fixture.window();
        writeRecord(QStringLiteral("100"), record);
        QString refusal;
        const bool accepted = VorlaTest::inside(window).addNewDownloadTaskUi(QStringLiteral("100"), &refusal);
        QCOMPARE(accepted, !typeText.isEmpty());
        QCOMPARE(refusal, message);
        QCOMPARE(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->rowCount(), accepted ? 1 : 0);
        if (accepted) {
            QCOMPARE(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->item(0, TypeColumn)->text(),
                     typeText);
            QCOMPARE(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")
                         ->item(0, TypeColumn)
                         ->data(Qt::UserRole)
                         .toString(),
                     QStringLiteral("100"));
        }
        // Admission itself neither removes nor shows a box: the caller removes the record, then
        // shows the box.
        QVERIFY(hasRecord(QStringLiteral("100")));
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    void invalidTorrentFileAndDuplicates()
    {
        m_fixture.start({QStringLiteral("/bg")});
        MainWindow& window = m_fixture.window();
        const QString save = m_dir.filePath(QStringLiteral("Seeded"));
        writeRecord("1", torrentRecord("1", save, 4, "not bencoded"));
        QVERIFY(!admit(window, "1"));
        QCOMPARE(m_refusals,
                 QStringList{QStringLiteral("It is NOT a valid Torrent file. Please choose another one.")});

        m_refusals.clear();
        writeRecord("2", torrentRecord("2", save, 4, m_peer.torrentBytes()));
        QVERIFY(admit(window, "2"));
        // Paths differing in letter case are two tasks; the same path is refused.
        writeRecord("3", Record{{"TaskType", 3}, {"URL", "http://h/a"}, {"SavePathName", save.toLower()}});
        QVERIFY(admit(window, "3"));
        writeRecord("4", Record{{"TaskType", 3}, {"URL", "http://h/a"}, {"SavePathName", save}});
        QVERIFY(!admit(window, "4"));
        QCOMPARE(m_refusals, QStringList{QStringLiteral(
                                           "A task with the same path already exists. This task cannot be added.")});
        QVERIFY(VorlaTest::inside(window).containsDuplicateRow(save));
        QVERIFY(!VorlaTest::inside(window).containsDuplicateRow(save + QLatin1Char('x')));
        // Any task but a completed one loads the session.
        QVERIFY(window.manager->sessionLoaded);
    }

    // The engine knows a path no row shows: the data path a magnet's metadata named after its
    // row was added (the row keeps the link's name). A new task for it is refused as one for
    // another row's path is; the engine's own copy of that magnet stands in here, held stopped.
    void pathTheEngineHolds()
    {
        m_fixture.start({QStringLiteral("/bg")});
        MainWindow& window = m_fixture.window();
        const QString shown = m_dir.filePath(QStringLiteral("link name"));
        const QString held = m_dir.filePath(QStringLiteral("Held"));
        // Registered for the rest of the window's life: the manager deletes it as it ends.
        auto* magnet = new ApVrlDownloadTaskThread(nullptr);
        magnet->task.taskKey = QStringLiteral("90");
        magnet->task.savePath = shown;
        magnet->task.state = StateStopped;
        ApTaskRegistry& tasks = window.manager->taskRegistry;
        QVERIFY(tasks.insertNew(shown, magnet));
        QVERIFY(tasks.claim(held, shown, magnet, QStringLiteral("90")));
        const QString refused = QStringLiteral("A task with the same path already exists. This task cannot be added.");

        writeRecord("7", Record{{"TaskType", 3}, {"URL", "http://h/a"}, {"SavePathName", held}});
        QVERIFY(!admit(window, "7"));
        writeRecord("8", torrentRecord("8", held, 4, m_peer.torrentBytes()));
        QVERIFY(!admit(window, "8"));
        writeRecord("9",
                    Record{{"TaskType", 2}, {"TorrentInput", Hex40}, {"SavePathName", held}, {"TorrentName", "Held"}});
        QVERIFY(!admit(window, "9"));
        QCOMPARE(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->rowCount(), 0);

        // Inside the data it named, and around it.
        writeRecord("11", Record{{"TaskType", 3}, {"URL", "http://h/a"}, {"SavePathName", held + "/a.bin"}});
        QVERIFY(!admit(window, "11"));
        writeRecord("12", Record{{"TaskType", 2},
                                 {"TorrentInput", OtherHex40},
                                 {"SavePathName", m_dir.path()},
                                 {"TorrentName", QFileInfo(m_dir.path()).fileName()}});
        QVERIFY(!admit(window, "12"));
        QCOMPARE(m_refusals, (QStringList{refused, refused, refused, refused, refused}));

        m_refusals.clear();
        writeRecord("10", Record{{"TaskType", 3}, {"URL", "http://h/a"}, {"SavePathName", held + "x"}});
        QVERIFY(admit(window, "10"));
        QCOMPARE(m_refusals, QStringList());
    }

    // A row's task has its data at a path: a new task whose data would be that path in another
    // spelling, lie inside it or hold it is refused in the window's words, also when the row is
    // a completed task the engine no longer holds and when the path goes through a link to
    // the folder ("lnk" -> "save"). Names that only start alike, and two files of one folder,
    // are two tasks.
    void dataPathsMeetingARowsPath_data()
    {
        QTest::addColumn<QString>("rowKind"); // "http", "torrent" or "magnet", completed
        QTest::addColumn<QString>("rowPath"); // in the folder "save"
        QTest::addColumn<QString>("newKind");
        QTest::addColumn<QString>("newPath");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a file inside a completed folder torrent") << "torrent" << "Foo" << "http" << "Foo/a.bin" << true;
        QTest::newRow("a file inside a completed magnet's folder") << "magnet" << "Foo" << "http" << "Foo/x/a.bin" << true;
        QTest::newRow("a folder torrent around a completed file") << "http" << "Foo/a.bin" << "torrent" << "Foo" << true;
        QTest::newRow("a folder torrent around a completed magnet's file")
            << "magnet" << "Foo/a.bin" << "torrent" << "Foo" << true;
        QTest::newRow("a magnet around a completed torrent's file") << "torrent" << "Foo/a.bin" << "magnet" << "Foo" << true;
        QTest::newRow("one file through a link") << "http" << "x.bin" << "http" << "lnk/x.bin" << true;
        QTest::newRow("one file by way of a link") << "http" << "lnk/x.bin" << "http" << "x.bin" << true;
        QTest::newRow("a torrent through a link over a magnet's file")
            << "magnet" << "m.bin" << "torrent" << "lnk/m.bin" << true;
        QTest::newRow("another spelling") << "http" << "x.bin" << "http" << "./sub/../x.bin" << true;
        QTest::newRow("names that start alike") << "torrent" << "Foo" << "http" << "Foobar.bin" << false;
        QTest::newRow("a name with a suffix") << "http" << "x.bin" << "http" << "x.bin.part" << false;
        QTest::newRow("two files of one folder") << "http" << "sub/x.bin" << "torrent" << "sub/y" << false;
    }

    void dataPathsMeetingARowsPath()
    {
        QFETCH(QString, rowKind);
        QFETCH(QString, rowPath);
        QFETCH(QString, newKind);
        QFETCH(QString, newPath);
        QFETCH(bool, refused);
        const QString save = QDir(m_dir.path()).canonicalPath() + QStringLiteral("/save");
        QDir(save).removeRecursively();
        QVERIFY(QDir().mkpath(save + "/sub"));
        QVERIFY(QFile::link(save, save + "/lnk"));
        const auto record = [&](const QString& key, const QString& kind, const QString& path) {
            const QString savePath = save + QLatin1Char('/') + path;
            if (kind == QLatin1String("http"))
                return Record{{"TaskType", 3}, {"URL", "http://h/a"}, {"SavePathName", savePath}, {"State", 6}};
            if (kind == QLatin1String("magnet"))
                return Record{{"TaskType", 2},  {"TorrentInput", Hex40}, {"SavePathName", savePath},
                              {"State", 6},     {"TorrentName", QFileInfo(path).fileName()}};
            return torrentRecord(key, savePath, 6, m_peer.torrentBytes());
        };
        m_fixture.start({QStringLiteral("/bg")});
        MainWindow& window = m_fixture.window();
        writeRecord("11", record("11", rowKind, rowPath));
        QVERIFY(admit(window, "11"));
        // The engine holds nothing of it: the row alone tells.
        QVERIFY(!window.manager->taskRegistry.holds(save + QLatin1Char('/') + rowPath));

        writeRecord("12", record("12", newKind, newPath));
        QCOMPARE(admit(window, "12"), !refused);
        QCOMPARE(m_refusals,
                 refused ? QStringList{QStringLiteral("A task with the same path already exists. This task cannot be added.")}
                         : QStringList());
        QCOMPARE(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->rowCount(), refused ? 1 : 2);
    }

    void creationTime()
    {
        m_fixture.start({QStringLiteral("/bg")});
        MainWindow& window = m_fixture.window();
        const QString save = m_dir.filePath(QStringLiteral("c.bin"));
        writeRecord("5", Record{{"TaskType", 3}, {"URL", "http://h/c.bin"}, {"SavePathName", save},
                                {"CreationTime", "-1"}, {"State", 6}});
        const QString before = QDateTime::currentDateTime().toString(Qt::TextDate);
        QVERIFY(admit(window, "5"));
        const QString stored = VorlaAppFixture::storedValue("DownloadTasks/5/CreationTime").toString();
        const QString after = QDateTime::currentDateTime().toString(Qt::TextDate);
        QVERIFY2(stored == before || stored == after, qPrintable(stored));
        QCOMPARE(
            VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->item(0, CreationTimeColumn)->text(),
            stored);
        // A completed HTTP task alone does not need the session.
        QVERIFY(!window.manager->sessionLoaded);

        writeRecord("6", Record{{"TaskType", 3}, {"URL", "http://h/d.bin"}, {"SavePathName", save + "6"},
                                {"CreationTime", "Mon Jan 1 00:00:00 2024"}});
        QVERIFY(admit(window, "6"));
        QCOMPARE(VorlaAppFixture::storedValue("DownloadTasks/6/CreationTime").toString(),
                 QStringLiteral("Mon Jan 1 00:00:00 2024"));
    }

    void startupPass()
    {
        const QString folder = m_dir.filePath(QStringLiteral("startup"));
        QDir().mkpath(folder);
        const QString data = dataFolder();
        // Refused at start-up: their groups and private files go.
        writeRecord("201", Record{{"URL", "http://h/a"}});
        touch(ApTaskRecord::privateTorrentPath(data, "201"));
        touch(ApTaskRecord::resumeFilePath(data, "201"));
        writeRecord("202", Record{{"TaskType", 3}, {"URL", "ftp://a"}, {"SavePathName", folder + "/x"}});
        // A private copy that no longer decodes is refused in its turn, with its files.
        writeRecord("203", torrentRecord("203", folder + "/bad", 3, "not bencoded"));
        touch(ApTaskRecord::resumeFilePath(data, "203"));
        // BitTorrent tasks that were running come back paused, stored as 3.
        writeRecord("211", torrentRecord("211", folder + "/bt1", 1, m_peer.torrentBytes()));
        touch(ApTaskRecord::resumeFilePath(data, "211"));
        writeRecord("212", Record{{"TaskType", 2}, {"TorrentInput", Hex40}, {"SavePathName", folder + "/bt7"},
                                  {"TorrentName", "m"}, {"State", 7}});
        // Its target is a file; bt8's is missing: the two names show different icons.
        touch(folder + "/bt7");
        writeRecord("213", Record{{"TaskType", 2}, {"TorrentInput", "magnet:?xt=urn:btih:" + OtherHex40},
                                  {"SavePathName", folder + "/bt8"}, {"TorrentName", "m8"}, {"State", 8}});
        // The same save path as an earlier row of this pass.
        writeRecord("214", Record{{"TaskType", 3}, {"URL", "http://h/a"}, {"SavePathName", folder + "/bt8"}});
        // A paused HTTP task loads; a completed one without its file is marked.
        // The supervisor starts it from its whole record, not only the row's fields.
        writeRecord("221", Record{{"TaskType", 3}, {"URL", "http://127.0.0.1:9/p.bin"},
                                  {"SavePathName", folder + "/p.bin"}, {"State", 3}, {"Size", 1000},
                                  {"Referer", "http://127.0.0.1:9/page"},
                                  {"MirrorURLs", QStringList{"http://127.0.0.1:9/m1.bin", "http://127.0.0.1:9/m2.bin"}}});
        writeRecord("222", Record{{"TaskType", 3}, {"URL", "http://h/gone.bin"}, {"SavePathName", folder + "/gone.bin"},
                                  {"State", 6}, {"Size", 10}, {"CompletedSize", 2048}});
        // A completed torrent whose data is gone is marked as well, and not handed over.
        writeRecord("224", Record{{"TaskType", 2}, {"TorrentInput", "magnet:?xt=urn:btih:" + ThirdHex40},
                                  {"SavePathName", folder + "/bt9"}, {"TorrentName", "m9"}, {"State", 6}});
        touch(folder + "/here.bin");
        writeRecord("223", Record{{"TaskType", 3}, {"URL", "http://h/here.bin"}, {"SavePathName", folder + "/here.bin"},
                                  {"State", 6}, {"CompletedSize", 1}});

        m_fixture.start({QStringLiteral("/bg")});
        MainWindow& window = m_fixture.window();
        QTableWidget* table = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
        QCOMPARE(m_fixture.messages(),
                 (QStringList{"It is an incorrect URL. Please try another one.",
                              "It is NOT a valid Torrent file. Please choose another one.",
                              "A task with the same path already exists. This task cannot be added."}));
        for (const char* gone : {"201", "202", "203", "214"})
            QVERIFY2(!hasRecord(gone), gone);
        for (const char* gone : {"201", "203"}) {
            QVERIFY2(!QFile::exists(ApTaskRecord::privateTorrentPath(data, gone)), gone);
            QVERIFY2(!QFile::exists(ApTaskRecord::resumeFilePath(data, gone)), gone);
        }
        QVERIFY(QFile::exists(ApTaskRecord::privateTorrentPath(data, "211")));
        QVERIFY(QFile::exists(ApTaskRecord::resumeFilePath(data, "211")));

        QCOMPARE(table->rowCount(), 7);
        const auto status = [&](const QString& path) {
            return table->item(VorlaTest::inside(window).rowOfSavePath(path), StatusColumn);
        };
        for (const char* bt : {"/bt1", "/bt7", "/bt8"}) {
            QCOMPARE(status(folder + bt)->text(), QStringLiteral("Paused"));
            QCOMPARE(status(folder + bt)->data(Qt::UserRole).toInt(), 3);
        }
        for (const char* key : {"211", "212", "213"})
            QCOMPARE(VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/%1/State").arg(key)).toInt(), 3);

        // Started: loading, or already failed on the closed port when the machine is slow.
        QTableWidgetItem* paused = status(folder + "/p.bin");
        const int pausedState = paused->data(Qt::UserRole).toInt();
        QVERIFY2(pausedState == int(StateLoading) || pausedState == int(StateFailed), qPrintable(QString::number(pausedState)));
        if (pausedState == int(StateLoading))
            QCOMPARE(VorlaTest::inside(window).rowProgress(VorlaTest::inside(window).rowOfSavePath(folder + "/p.bin")),
                     -1); // busy

        QTableWidgetItem* missing = status(folder + "/gone.bin");
        QCOMPARE(missing->text(), QStringLiteral("Not exist"));
        QCOMPARE(missing->toolTip(), QStringLiteral("Not exist"));
        QCOMPARE(missing->data(Qt::UserRole).toInt(), int(StateFileMissing));
        QCOMPARE(missing->icon().pixmap(16).toImage(), QIcon(":/icons/cross.png").pixmap(16).toImage());
        QCOMPARE(table->item(VorlaTest::inside(window).rowOfSavePath(folder + "/gone.bin"), SizeColumn)->text(),
                 QStringLiteral("2.00 KB"));
        QVERIFY(hasRecord("222"));
        QTableWidgetItem* gone = status(folder + "/bt9");
        QCOMPARE(gone->text(), QStringLiteral("Not exist"));
        QCOMPARE(gone->data(Qt::UserRole).toInt(), int(StateFileMissing));
        QVERIFY(hasRecord("224"));
        QCOMPARE(status(folder + "/here.bin")->text(), QStringLiteral("Completed"));
        QVERIFY(window.manager->sessionLoaded);
        // The paused HTTP task was handed over and runs (or fails) in the engine.
        QTRY_VERIFY_WITH_TIMEOUT(window.manager->taskRegistry.contains(folder + "/p.bin"), 15000);
        QVERIFY(!window.manager->taskRegistry.contains(folder + "/gone.bin"));
        QVERIFY(!window.manager->taskRegistry.contains(folder + "/bt9"));
        const auto registered = window.manager->taskRegistry.value(folder + "/p.bin");
        QCOMPARE(registered->task.referer, QStringLiteral("http://127.0.0.1:9/page"));
        QCOMPARE(registered->task.mirrorUrls,
                 (QStringList{"http://127.0.0.1:9/m1.bin", "http://127.0.0.1:9/m2.bin"}));
        // A torrent that was running is handed over as admission stored it: paused.
        for (const char* bt : {"/bt1", "/bt7"}) {
            QTRY_VERIFY_WITH_TIMEOUT(window.manager->taskRegistry.contains(folder + bt), 15000);
            QCOMPARE(window.manager->taskRegistry.value(folder + bt)->task.savedState, int(StatePaused));
        }

        // A row of the pass shows the icon that the same row gets outside it.
        const auto nameIcon = [&](int row) { return table->item(row, TaskNameColumn)->icon().pixmap(16).toImage(); };
        const QImage fileIcon = nameIcon(VorlaTest::inside(window).rowOfSavePath(folder + "/bt7"));
        QVERIFY(fileIcon != nameIcon(VorlaTest::inside(window).rowOfSavePath(folder + "/bt8")));
        MainDownloadsTableRowItems same;
        same.savePath = QDir::toNativeSeparators(folder + "/bt7");
        same.taskName = QStringLiteral("m");
        same.taskTypeText = QStringLiteral("BT");
        same.state = StatePaused;
        QCOMPARE(nameIcon(VorlaTest::inside(window).addMainDownloadsTableRow(same)), fileIcon);
    }

    // An HTTP/FTP record refused at start-up takes its own part file along, whichever refusal
    // it met; the part file of the task kept at the same path, and the user's files at the
    // save paths, stay as they were.
    void refusedAtStartUpTakesItsPartFile()
    {
        const QString folder = m_dir.filePath(QStringLiteral("parts"));
        const QString same = folder + "/same.bin";
        const QString other = folder + "/other.bin";
        touch(same, "user's same");
        touch(other, "user's other");
        const QString keptPart = ApTaskFile::partPathFor(same, "501");
        const QString duplicatePart = ApTaskFile::partPathFor(same, "502");
        const QString badUrlPart = ApTaskFile::partPathFor(other, "503");
        touch(keptPart, "kept part");
        touch(duplicatePart, "duplicate's part");
        touch(badUrlPart, "bad URL's part");
        // Stopped: the engine takes it without running it, so nothing of it touches its file.
        writeRecord("501", Record{{"TaskType", 3}, {"URL", "http://127.0.0.1:9/same.bin"}, {"SavePathName", same},
                                  {"State", 4}, {"Size", 100}, {"CompletedSize", 9}});
        writeRecord("502", Record{{"TaskType", 3}, {"URL", "http://127.0.0.1:9/same.bin"}, {"SavePathName", same},
                                  {"State", 4}, {"Size", 100}, {"CompletedSize", 16}});
        writeRecord("503", Record{{"TaskType", 3}, {"URL", "ftp://a"}, {"SavePathName", other},
                                  {"State", 4}, {"Size", 100}, {"CompletedSize", 14}});

        m_fixture.start({QStringLiteral("/bg")});
        MainWindow& window = m_fixture.window();
        QCOMPARE(m_fixture.messages(),
                 (QStringList{"A task with the same path already exists. This task cannot be added.",
                              "It is an incorrect URL. Please try another one."}));
        QVERIFY(!hasRecord("502"));
        QVERIFY(!hasRecord("503"));
        QVERIFY(!QFile::exists(duplicatePart));
        QVERIFY(!QFile::exists(badUrlPart));
        // Once the engine holds the kept task, its part file is still there.
        QTRY_VERIFY_WITH_TIMEOUT(window.manager->taskRegistry.contains(same), 15000);
        const auto content = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QCOMPARE(content(keptPart), QByteArray("kept part"));
        QCOMPARE(content(same), QByteArray("user's same"));
        QCOMPARE(content(other), QByteArray("user's other"));
    }

    // Two records of one torrent: the second is refused before the session holds either, so
    // the two never share a handle, and deleting the first with its files leaves the second's
    // folder as it was.
    void secondRecordOfATorrentIsRefused()
    {
        const QString first = m_dir.filePath(QStringLiteral("twiceA"));
        const QString second = m_dir.filePath(QStringLiteral("twiceB"));
        touch(first + "/seeded", "first");
        touch(second + "/seeded", "second");
        writeRecord("401", torrentRecord("401", first + "/seeded", 3, m_peer.torrentBytes()));
        writeRecord("402", torrentRecord("402", second + "/seeded", 3, m_peer.torrentBytes()));
        // The same torrent as a magnet link is the same torrent too.
        writeRecord("403", Record{{"TaskType", 2}, {"TorrentInput", "magnet:?xt=urn:btih:" + m_peer.infoHashHex()},
                                  {"SavePathName", m_dir.filePath("twiceC/seeded")}, {"TorrentName", "seeded"},
                                  {"State", 3}});

        m_fixture.start({QStringLiteral("/bg")});
        MainWindow& window = m_fixture.window();
        QTableWidget* table = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
        const QString same = QStringLiteral("The same Torrent already exists. Please choose another one.");
        QCOMPARE(m_fixture.messages(), (QStringList{same, same}));
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, TypeColumn)->data(Qt::UserRole).toString(), QStringLiteral("401"));
        QVERIFY(hasRecord("401"));
        QVERIFY(!hasRecord("402"));
        QVERIFY(!hasRecord("403"));
        QVERIFY(QFile::exists(ApTaskRecord::privateTorrentPath(dataFolder(), "401")));
        QVERIFY(!QFile::exists(ApTaskRecord::privateTorrentPath(dataFolder(), "402")));
        const QString firstPath = QDir::toNativeSeparators(first + "/seeded");
        QTRY_VERIFY_WITH_TIMEOUT(window.manager->taskRegistry.contains(firstPath), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(window.manager->taskRegistry.value(firstPath)->task.btReady, 15000);

        // The start-up pages clear the selection when they arrive: select after them.
        QVERIFY(m_fixture.awaitStartupPages());
        m_fixture.clearMessages();
        table->selectRow(0);
        VorlaTest::child<QAction>(window, "actionDelete_Task_Files")->trigger();
        QCOMPARE(table->rowCount(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(first + "/seeded"), 20000);
        QFile kept(second + "/seeded");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("second"));
    }

    void loneCompletedTaskLeavesTheSessionAlone()
    {
        writeRecord("301", Record{{"TaskType", 3}, {"URL", "http://h/z.bin"}, {"SavePathName", m_dir.filePath("z")},
                                  {"State", 6}});
        m_fixture.start({QStringLiteral("/bg")});
        QCOMPARE(VorlaTest::child<QTableWidget>(m_fixture.window(), "maindownloads_tableWidget")->rowCount(), 1);
        QVERIFY(!m_fixture.window().manager->sessionLoaded);
    }

private:
    VorlaAppFixture m_fixture;
    QTemporaryDir m_dir;
    BtTestPeer m_peer;
    QStringList m_refusals;
    int m_boxesDuringAdmission = 0;
};

VORLA_APP_TEST_MAIN(TestTaskAdmission)
#include "test_task_admission.moc"
