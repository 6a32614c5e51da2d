// Media preview through the supervisor's queue: the preview operation on a registered
// HTTP task hands the file or a copy of its head to a stand-in media player or to the
// (recording) default opener.
#include "support/http_test_server.h"
#include "support/recording_main_window.h"
#include "support/testutil.h"
#include "support/vorla_test.h"

#include "core/ap_vorla_docs.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace {
constexpr int Chunk = 1000; // a small preview unit keeps the files small

// WriteOnly truncates, so a short row's content fully replaces what a longer row left at the same
// path. A short write counts as failure, and the file closes when f goes out of scope.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A file that cannot be opened reads as empty, so callers that must tell the two apart check for
// existence first.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// One manager and one running supervisor serve all rows. Each row resets the target, the previews
// folder, the player's argument file and the recorded window calls, then queues one operation and
// watches which of the two openers receives a path.
class TestPreview : public QObject
{
    Q_OBJECT

    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    RecordingMainWindow window;
    QTemporaryDir root;
    std::unique_ptr<ApVrlManager> manager;
    // Declared after the manager, window and initDoc, so it is destroyed before the objects it
    // holds pointers to.
    std::unique_ptr<ApPolicingThread> supervisor;

    QString previews() const { return initDoc.dataFolder + "/previews"; }
    QString playerArgs() const { return initDoc.applicationFolder + "/reelview.args"; }
    // The registry is looked up by this exact text, so tasks are added and found through the same
    // function.
    QString target(const QString& extension) const
    {
        return QDir::toNativeSeparators(root.path() + "/dl/movie." + extension);
    }

    void addTask(const QString& savePath, int number)
    {
        DownloadTask task;
        task.type = HttpEngine;
        task.taskKey = QString::number(7000 + number);
        task.url = "http://127.0.0.1:9/movie";
        task.sourceCount = 1;
        task.savePath = savePath;
        task.state = StateStopped;
        manager->createDownloadTask(task, false);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
        // The folders are replaced after the load, which could otherwise overwrite them, and
        // before the manager is given the address of initDoc.
        initDoc.applicationFolder = root.path() + "/app";
        initDoc.dataFolder = root.path() + "/data";
        QVERIFY(QDir().mkpath(initDoc.applicationFolder));
        QVERIFY(QDir().mkpath(root.path() + "/dl"));

        // Stand-in media player: notes its arguments, one a line.
        const QString player = initDoc.applicationFolder + "/reelview";
        // The arguments go to a .part file that is then renamed, so once reelview.args exists it
        // is complete. $0 is the script's own path, which puts the result where playerArgs()
        // looks.
        QVERIFY(writeFile(player, "#!/bin/sh\n"
                                  "printf '%s\\n' \"$@\" > \"$0.args.part\" && mv \"$0.args.part\" \"$0.args\"\n"));
        // The shell has to read the script as well as execute it, so both rights are set.
        QVERIFY(QFile::setPermissions(player, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        manager = std::make_unique<ApVrlManager>(nullptr, &initDoc, &window);
        manager->globalParams.previewChunk = Chunk;
        addTask(target("flv"), 1);
        addTask(target("mkv"), 2);
        supervisor = std::make_unique<ApPolicingThread>();
        supervisor->setParams(&manager->globalParams, &manager->taskRegistry, &window, manager.get());
        supervisor->stopUpdater();
        supervisor->start();
    }

    void cleanupTestCase()
    {
        // The wait below relies on this operation ending the supervisor's run.
        ScheduledOperationSet end;
        end.operation = SaveSessionOperation;
        supervisor->addOperation(end);
        // Spin the event loop meanwhile: the supervisor may be in a blocking hand-off.
        QVERIFY(VorlaTest::waitUntil([this] { return supervisor->isFinished(); }, 10000));
        for (const QString& path : manager->taskRegistry.keys())
            delete manager->taskRegistry.take(path);
        // The supervisor goes first because it was given pointers into the manager.
        supervisor.reset();
        manager.reset();
    }

    // A copy is expected only while progress is at most 70 and fewer than 20 chunks are complete,
    // and it holds at most 8 chunks. With 1000-byte chunks, a 5017-byte file is copied whole,
    // while one of 12005 bytes is cut to 8000.
    void preview_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("fileSize");    // -1: the target does not exist yet
        QTest::addColumn<qint64>("completed");
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("copyLength");  // -1: the target itself is handed over

        QTest::newRow("short file copied whole")
            << "flv" << 5 * Chunk + 17 << qint64(5 * Chunk) << 10 << 5 * Chunk + 17;
        QTest::newRow("head cut at 8 chunks") << "flv" << 12 * Chunk + 5 << qint64(19 * Chunk) << 70 << 8 * Chunk;
        // 19999 bytes complete and 70 percent are the largest values that still give a copy. The
        // next two rows each cross one limit alone.
        QTest::newRow("just below both limits") << "flv" << 20 * Chunk << qint64(20 * Chunk - 1) << 70 << 8 * Chunk;
        QTest::newRow("above 70 percent") << "flv" << 12 * Chunk << qint64(0) << 71 << -1;
        QTest::newRow("20 chunks present") << "flv" << 12 * Chunk << qint64(20 * Chunk) << 0 << -1;
        QTest::newRow("target missing") << "flv" << -1 << qint64(0) << 0 << -1;
        QTest::newRow("other type, copy") << "mkv" << 3 * Chunk << qint64(10) << 1 << 3 * Chunk;
        QTest::newRow("other type, itself") << "mkv" << 3 * Chunk << qint64(0) << 90 << -1;
    }
    void preview()
    {
        QFETCH(QString, extension);
        QFETCH(int, fileSize);
        QFETCH(qint64, completed);
        QFETCH(int, progress);
        QFETCH(int, copyLength);

        const QString path = target(extension);
        // Rows share the flv target, so without this the missing-target row would find an earlier
        // row's file.
        QFile::remove(path);
        const QByteArray content = VorlaTest::HttpTestServer::pattern(3, 0, qMax(0, fileSize));
        if (fileSize >= 0)
            QVERIFY(writeFile(path, content));
        // A copy left by an earlier preview goes away.
        QVERIFY(QDir().mkpath(previews()));
        // If this stale file survived, the counts of remaining files below would be one too high.
        QVERIFY(writeFile(previews() + "/1.flv", "old"));
        QFile::remove(playerArgs());
        window.clear();

        ApVrlDownloadTaskThread* thread = manager->taskRegistry.value(path);
        QVERIFY(thread);
        thread->task.completedSize = completed;
        ScheduledOperationSet op;
        op.operation = PreviewMediaOperation;
        // The second path has the other extension, so previewing it too would reach the opener
        // this row expects to stay unused.
        op.taskPaths = QStringList{path, target(extension == "flv" ? "mkv" : "flv")};
        op.progressPercent = progress;
        supervisor->addOperation(op);

        QString handed;
        if (extension == "flv") {
            QVERIFY(VorlaTest::waitUntil([this] { return QFile::exists(playerArgs()); }, 10000));
            const QStringList args = QString::fromUtf8(readFile(playerArgs())).split('\n', Qt::SkipEmptyParts);
            // Skipping empty parts drops the piece after the last newline, leaving three
            // arguments: a switch, the path and a zero.
            QCOMPARE(args.size(), 3);
            QCOMPARE(args.at(0), QString("/file"));
            QCOMPARE(args.at(2), QString("0"));
            handed = args.at(1);
        } else {
            QVERIFY(VorlaTest::waitUntil([this] { return window.count("openFileOrFolderByDefault") > 0; }, 10000));
            handed = window.lastCall("openFileOrFolderByDefault").args.value(0);
        }
        // Only the first path of the operation is previewed.
        VorlaTest::waitUntil([] { return false; }, 300);
        QCOMPARE(window.count("openFileOrFolderByDefault"), extension == "flv" ? 0 : 1);
        if (extension != "flv")
            QVERIFY(!QFile::exists(playerArgs()));

        const QStringList left = QDir(previews()).entryList(QDir::Files);
        if (copyLength < 0) {
            QCOMPARE(handed, path);
            // A missing target leaves one empty copy; otherwise no copy is made.
            QCOMPARE(left.size(), fileSize < 0 ? 1 : 0);
            if (fileSize < 0)
                QCOMPARE(QFileInfo(previews() + "/" + left.first()).size(), qint64(0));
        } else {
            QCOMPARE(left.size(), 1);
            QCOMPARE(QFileInfo(handed).absolutePath(), QFileInfo(previews()).absoluteFilePath());
            // The copy gets a numeric name but keeps the target's extension.
            QVERIFY(QFileInfo(handed).fileName().contains(QRegularExpression("^[0-9]+\\." + extension + "$")));
            QCOMPARE(left.first(), QFileInfo(handed).fileName());
            // left() returns the whole content when copyLength equals the file size, so one check
            // covers both whole and cut copies.
            QCOMPARE(readFile(handed), content.left(copyLength));
        }
    }
};

VORLA_TEST_MAIN(TestPreview)
#include "test_preview.moc"
