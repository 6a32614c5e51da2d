// The generator thread on its own: progress per piece, the record copy, stopping, failures
// and whole-file writes.
#include "support/vorla_test.h"

#include "engine/torrentgen/ap_generate_torrent_thread.h"
#include "test_torrent_gen_fixture.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <memory>

using ApGlobals::Vrl::NewTorrentParams;
using namespace TorrentGenFixture;

namespace {

// Only the two paths and the piece size differ between tests. The rest is fixed text.
NewTorrentParams paramsFor(const QString& source, const QString& torrent, int pieceSize)
{
    NewTorrentParams p;
    p.creator = QStringLiteral("Vorla/1.3.5");
    p.sourcePathName = source;
    p.pieceSize = pieceSize;
    p.torrentPathName = torrent;
    p.publisher = QStringLiteral("Vorla");
    p.publisherUrl = QStringLiteral("http://127.0.0.1:9");
    p.comment = QStringLiteral("test");
    return p;
}

// Runs one generation to its end; false when it did not end in time. whileRunning, when
// given, runs on this thread once the generation has started.
bool runToEnd(ApGenerateTorrentThread& thread, const std::function<void()>& whileRunning = {})
{
    // Attached before start(), so even a run that fails at once is recorded.
    QSignalSpy done(&thread, &ApGenerateTorrentThread::generatingThreadDone);
    thread.start();
    if (whileRunning)
        whileRunning();
    // Counted, not QSignalSpy::wait(): a quick failure may report before the wait begins.
    return VorlaTest::waitUntil([&done] { return done.count() > 0; }, 120000) && thread.wait(VorlaTest::scaledMs(10000));
}

// Holds every open of one file until release(), through the kernel's permission events (which
// need the administrator's rights). Listing a folder opens none of its files; hashing does.
class OpenHold
{
public:
    // Permission events need a group of the content class. If the group or the mark is refused,
    // m_fd ends up as -1 and isValid() reports both cases alike.
    explicit OpenHold(const QString& path)
        : m_fd(::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY))
    {
        if (m_fd >= 0
            && ::fanotify_mark(m_fd, FAN_MARK_ADD, FAN_OPEN_PERM, AT_FDCWD, QFile::encodeName(path).constData()) != 0)
            release();
    }
    ~OpenHold() { release(); }
    // A copy would close the same descriptor a second time.
    OpenHold(const OpenHold&) = delete;
    OpenHold& operator=(const OpenHold&) = delete;

    bool isValid() const { return m_fd >= 0; }
    // True once an open of the file waits on the hold.
    bool waitForOpen(int timeoutMs) const
    {
        // The event is only polled for, not read or answered, so the thread that opened the file
        // stays blocked until release().
        pollfd ready{m_fd, POLLIN, 0};
        // An interrupted poll starts over with the full timeout. A timeout gives 0 and an error
        // -1, and both count as no open seen.
        int got = 0;
        do
            got = ::poll(&ready, 1, timeoutMs);
        while (got < 0 && errno == EINTR);
        return got == 1;
    }
    // Closing the group lets every held open go on, and holds no later one.
    void release()
    {
        // May be called again: after the first call m_fd is -1 and nothing is closed twice. The
        // constructor, the test and the destructor rely on this.
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

} // namespace

// Tests that look only at their own files share m_dir under distinct names. Those that check a
// folder's exact contents, or must fail, make a folder of their own.
class TestTorrentGenThread : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void onePieceSignalPerPieceInRunningCount()
    {
        const QString source = m_dir.filePath(QStringLiteral("four-mib.bin"));
        // 4 MiB are exactly 128 pieces of 32768 bytes; the extra 100 bytes make a short last
        // piece, so 129 are expected, with indices 0 to 128.
        QVERIFY(writeFile(source, 4 * 1024 * 1024 + 100, 5));
        const QString torrent = m_dir.filePath(QStringLiteral("four-mib.torrent"));
        const NewTorrentParams params = paramsFor(source, torrent, 32768);

        ApGenerateTorrentThread thread;
        thread.setParams(&params);
        QList<QPair<int, int>> updates;
        // The signal comes from the worker while the receiver lives on this thread, so the updates
        // are queued and arrive in order on this thread.
        connect(&thread, &ApGenerateTorrentThread::updateTorrentGenerationProgress, this,
                [&updates](int index, int total) { updates.append({index, total}); });
        QVERIFY(runToEnd(thread));
        // Delivers updates still in the queue after the thread has ended. Without it the count
        // below could fall short.
        QCoreApplication::processEvents();

        QCOMPARE(thread.errorMessage(), QString());
        QCOMPARE(thread.totalPieces(), 129);
        QCOMPARE(updates.size(), 129);
        for (int i = 0; i < updates.size(); ++i) {
            QCOMPARE(updates.at(i).first, i);
            QCOMPARE(updates.at(i).second, 129);
        }
        // Compares with the info hash mktorrent gets for the same file and piece size, so a
        // mistake in the generator is not checked against itself.
        QCOMPARE(apReadTorrentFileIdentity(torrent).infoHashHex.toLower(),
                 mktorrentInfoHash(source, 32768, m_dir.filePath(QStringLiteral("mk.torrent"))));
    }

    void worksOnTheRecordAsItWasAtStart()
    {
        const QString source = m_dir.filePath(QStringLiteral("copy.bin"));
        QVERIFY(writeFile(source, 300000, 9));
        const QString torrent = m_dir.filePath(QStringLiteral("copy.torrent"));
        // Not const, unlike in the other tests, because the record is changed below while the
        // thread works.
        NewTorrentParams params = paramsFor(source, torrent, 65536);

        ApGenerateTorrentThread thread;
        thread.setParams(&params);
        QSignalSpy done(&thread, &ApGenerateTorrentThread::generatingThreadDone);
        thread.start();
        // The caller's record changes while the thread runs; the thread keeps its copy.
        params.torrentPathName = m_dir.filePath(QStringLiteral("elsewhere.torrent"));
        // Each change would show if the thread still read this record: another target, an empty
        // source, or 18750 pieces of 16 bytes. The copy must therefore be complete when start()
        // returns.
        params.pieceSize = 16;
        params.sourcePathName.clear();
        QTRY_VERIFY_WITH_TIMEOUT(done.count() > 0, 60000);
        QCOMPARE(thread.errorMessage(), QString());
        // The field now holds the second path, so this checks that nothing was written there.
        QVERIFY(!QFileInfo::exists(params.torrentPathName));
        const ApTorrentFileIdentity identity = apReadTorrentFileIdentity(torrent);
        QVERIFY2(identity.ok, qPrintable(identity.error));
        // 300000 bytes in pieces of 65536 make four whole pieces and a part of a fifth.
        QCOMPARE(identity.pieces, 5);
    }

    void replacesAnExistingTorrentWithTheWholeNewFile()
    {
        const QString source = m_dir.filePath(QStringLiteral("replace.bin"));
        QVERIFY(writeFile(source, 100000, 11));
        const QString torrent = m_dir.filePath(QStringLiteral("replace.torrent"));
        // Much longer than the new torrent, which holds four hashes of 20 bytes and a few short
        // fields. Writing over it in place without cutting it would leave old bytes at the end.
        QVERIFY(writeFile(torrent, 50000, 12));
        const NewTorrentParams params = paramsFor(source, torrent, 32768);
        ApGenerateTorrentThread thread;
        thread.setParams(&params);
        // Taken with the old torrent already there, so an equal list afterwards means that no
        // temporary file was left beside it.
        const QStringList before = entriesOf(m_dir.path());
        QVERIFY(runToEnd(thread));
        QCOMPARE(thread.errorMessage(), QString());
        QVERIFY(apReadTorrentFileIdentity(torrent).ok);
        QCOMPARE(entriesOf(m_dir.path()), before);
    }

    // Stops a run at its first piece, then uses the same object again to show that neither the
    // stop nor the error carries over.
    void stopEndsHashingEarlyAndWritesNothing()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("big.bin"));
        // 256 MiB are 8192 pieces of 32768 bytes, so a stop after the first leaves nearly the
        // whole run undone. A sparse file takes little disk space.
        QVERIFY(writeSparseFile(source, 256 * 1024 * 1024));
        const QString torrent = dir.filePath(QStringLiteral("big.torrent"));
        const NewTorrentParams params = paramsFor(source, torrent, 32768);

        ApGenerateTorrentThread thread;
        thread.setParams(&params);
        // Written on the worker thread and read on this one, hence atomic.
        std::atomic<int> seen{0};
        // Runs on the worker thread, inside the hashing: the stop takes effect at the next piece.
        connect(
            &thread, &ApGenerateTorrentThread::updateTorrentGenerationProgress, &thread,
            [&thread, &seen](int index, int) {
                // The first piece has index 0 and sets this to 1. If another piece were reported
                // after the stop, the check below would find 2.
                seen = index + 1;
                thread.requestStop();
            },
            Qt::DirectConnection);
        QVERIFY(runToEnd(thread));
        // A stopped run still ends with generatingThreadDone, and it is the message that tells it
        // from a successful one.
        QVERIFY(!thread.errorMessage().isEmpty());
        QCOMPARE(seen.load(), 1);
        QVERIFY(thread.piecesHashed() < thread.totalPieces());
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("big.bin")});

        // The same thread object serves the next generation.
        disconnect(&thread, &ApGenerateTorrentThread::updateTorrentGenerationProgress, &thread, nullptr);
        const QString small = dir.filePath(QStringLiteral("small.bin"));
        QVERIFY(writeFile(small, 70000, 2));
        const NewTorrentParams next = paramsFor(small, torrent, 32768);
        thread.setParams(&next);
        QVERIFY(runToEnd(thread));
        QCOMPARE(thread.errorMessage(), QString());
        // 70000 bytes make two whole pieces and a part of a third. The count starts afresh and
        // does not go on from the stopped run.
        QCOMPARE(thread.piecesHashed(), 3);
        QVERIFY(apReadTorrentFileIdentity(torrent).ok);
    }

    void destroyingTheThreadStopsIt()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("big.bin"));
        QVERIFY(writeSparseFile(source, 256 * 1024 * 1024));
        const NewTorrentParams params = paramsFor(source, dir.filePath(QStringLiteral("big.torrent")), 32768);
        // Outside the block, because the worker writes it until the thread object is gone and it
        // is read after that.
        std::atomic<int> seen{0};
        {
            ApGenerateTorrentThread thread;
            thread.setParams(&params);
            // A slow receiver keeps the run going, however fast the pieces are hashed, until
            // the thread object goes away.
            connect(
                &thread, &ApGenerateTorrentThread::updateTorrentGenerationProgress, &thread,
                [&seen](int index, int) {
                    seen = index + 1;
                    // 8192 pieces at 2 ms or more each take over 16 seconds, so the object goes
                    // away long before the run could end by itself.
                    QThread::msleep(2);
                },
                Qt::DirectConnection);
            thread.start();
            // Leaves the block only once hashing is under way, so the destructor meets a busy
            // thread and not one that has yet to begin.
            QTRY_VERIFY_WITH_TIMEOUT(seen.load() > 0, 60000);
        }
        // Fewer than 8192 pieces were reported, so the run was cut short and not waited out. The
        // listing then shows that no torrent was written.
        QVERIFY(seen.load() < 8192);
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("big.bin")});
    }

    void failuresAreReported_data()
    {
        // The text picks a branch in failuresAreReported(), so a new row needs a branch there.
        // "missing" has none on purpose: its source is just never created.
        QTest::addColumn<QString>("setup");
        QTest::newRow("empty folder") << QStringLiteral("empty folder");
        QTest::newRow("folder of only empty files") << QStringLiteral("empty files");
        QTest::newRow("empty file") << QStringLiteral("empty file");
        QTest::newRow("FIFO in the tree") << QStringLiteral("fifo");
        QTest::newRow("vanished source") << QStringLiteral("missing");
        QTest::newRow("torrent path in a missing folder") << QStringLiteral("no target folder");
        QTest::newRow("torrent path is a folder") << QStringLiteral("target is folder");
        QTest::newRow("file turned into a folder while hashing") << QStringLiteral("swapped");
        QTest::newRow("links in a loop") << QStringLiteral("loop");
    }

    // Each row arranges one obstacle, runs the generator and expects an error message, no new
    // entry in the folder and an older torrent left in place.
    void failuresAreReported()
    {
        QFETCH(QString, setup);
        QTemporaryDir dir;
        QString source = dir.filePath(QStringLiteral("source"));
        QString torrent = dir.filePath(QStringLiteral("source.torrent"));
        if (setup == QLatin1String("empty folder")) {
            // Folders inside folders but no file anywhere, so there is nothing to hash.
            QVERIFY(QDir().mkpath(source + QStringLiteral("/inner/deeper")));
        } else if (setup == QLatin1String("empty files")) {
            QVERIFY(QDir().mkpath(source));
            QVERIFY(writeFile(source + QStringLiteral("/a"), 0));
            QVERIFY(writeFile(source + QStringLiteral("/b"), 0));
        } else if (setup == QLatin1String("empty file")) {
            QVERIFY(writeFile(source, 0));
        } else if (setup == QLatin1String("fifo")) {
            QVERIFY(QDir().mkpath(source));
            QVERIFY(writeFile(source + QStringLiteral("/data"), 5000));
            // Opening a FIFO for reading blocks until a writer comes, so a generator that tried to
            // hash it would hang here and run into the timeout.
            QCOMPARE(::mkfifo(QFile::encodeName(source + QStringLiteral("/pipe")).constData(), 0600), 0);
        } else if (setup == QLatin1String("no target folder")) {
            QVERIFY(writeFile(source, 5000));
            torrent = dir.filePath(QStringLiteral("missing/source.torrent"));
        } else if (setup == QLatin1String("target is folder")) {
            QVERIFY(writeFile(source, 5000));
            // Makes a folder at the very path where the torrent should go.
            QVERIFY(QDir().mkpath(torrent));
        } else if (setup == QLatin1String("loop")) {
            QVERIFY(QDir().mkpath(source));
            QVERIFY(writeFile(source + QStringLiteral("/data"), 5000));
            // Relative links, a to b and b to a, so following either never reaches a file.
            QVERIFY(QFile::link(QStringLiteral("b"), source + QStringLiteral("/a")));
            QVERIFY(QFile::link(QStringLiteral("a"), source + QStringLiteral("/b")));
        } else if (setup == QLatin1String("swapped")) {
            // Listed as a file, a folder by the time its pieces are read: the hashing is held
            // at its first open of the large file before it while the late one is swapped.
            QVERIFY(QDir().mkpath(source));
            // The names put the large file ahead of b-late in order, so b-late is still unread
            // while the hashing is held at a-large.
            QVERIFY(writeSparseFile(source + QStringLiteral("/a-large"), 64 * 1024 * 1024));
            QVERIFY(writeFile(source + QStringLiteral("/b-late"), 5000));
        }
        // In these two cases no older torrent can exist: its folder is missing, or a folder stands
        // in its place.
        const bool keepOld = setup != QLatin1String("no target folder") && setup != QLatin1String("target is folder");
        if (keepOld)
            QVERIFY(writeFile(torrent, 77, 3));
        const QStringList before = entriesOf(dir.path());

        const NewTorrentParams params = paramsFor(source, torrent, 32768);
        ApGenerateTorrentThread thread;
        thread.setParams(&params);
        std::function<void()> whileRunning;
        bool held = false;
        // Declared after the thread: it lets a held open go on before the thread is waited for.
        std::unique_ptr<OpenHold> hold;
        if (setup == QLatin1String("swapped")) {
            // Made only now, after the file was written: the mark needs an existing file, and
            // opens by this process would be held as well.
            hold = std::make_unique<OpenHold>(source + QStringLiteral("/a-large"));
            if (!hold->isValid())
                QSKIP("Holding the hashing at a file's open needs the administrator's rights (fanotify).");
            const QString late = source + QStringLiteral("/b-late");
            whileRunning = [&hold, &held, late] {
                // Runs on the test's thread while the worker is blocked. The open shows that the
                // listing is over, so b-late has already been taken for a file.
                held = hold->waitForOpen(VorlaTest::atLeastUsualWait(60000));
                if (held && QFile::remove(late))
                    QDir().mkdir(late);
                // Released even when no open was seen, so the worker is not left blocked and the
                // run can end.
                hold->release();
            };
        }
        QVERIFY(runToEnd(thread, whileRunning));
        QVERIFY(!thread.errorMessage().isEmpty());
        if (setup == QLatin1String("swapped")) {
            // Checks that the swap really happened at the right moment; without this the error
            // could have another cause and the row would prove nothing.
            QVERIFY(held);
            QVERIFY(QFileInfo(source + QStringLiteral("/b-late")).isDir());
            QVERIFY2(thread.errorMessage().contains(QStringLiteral("b-late")), qPrintable(thread.errorMessage()));
        }
        QCOMPARE(entriesOf(dir.path()), before);
        if (keepOld) {
            QFile old(torrent);
            QVERIFY(old.open(QIODevice::ReadOnly));
            // Still the 77 bytes written above: a failed run must not empty or replace the torrent
            // that was there.
            QCOMPARE(old.size(), qint64(77));
        }
    }
};

VORLA_TEST_MAIN(TestTorrentGenThread)
#include "test_torrent_gen_thread.moc"
