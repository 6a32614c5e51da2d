/*
 * Checks how a download's bytes are shared out among its connections, and what is recorded as
 * bytes arrive and when a run ends. The scheduler tests build a task by hand, fill its connection
 * list with fakes that transfer nothing, call the scheduler directly and read the outcome from the
 * connections and the task. A range is half-open: rangeEnd is the first byte past it, and position
 * is the next byte to write. Each task points at the one params member, so that member has to
 * outlive the threads the tests create.
 */
#include "support/vorla_test.h"

#include "engine/ap_globals.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_downloader.h"

using namespace ApGlobals::Vrl;

namespace {
// A connection that only records that it was started.
class FakeConnection : public ApVrlHttpFtpDownloader
{
public:
    int starts = 0;
    // Transfers nothing. The count lets threshold() tell a connection that was given work from one
    // left idle, and the state is the same one first() sets, so a new range looks as busy as the
    // head's when the next split is made.
    void startDownload() override
    {
        ++starts;
        state = StateDownloading;
    }
};

// A plain copy of a connection's bounds, so that the expected ranges can be written as literals.
// It has no comparison operator, which is why start and end are compared separately.
struct Range
{
    qint64 start, end;
};
} // namespace

class TestRangeScheduler : public QObject
{
    Q_OBJECT

    GlobalParams params;

    // Links a new connection to the task and appends it without a range. The list holds bare
    // pointers in the order of the calls, and ranges() reports them in that order.
    FakeConnection* add(ApVrlDownloadTaskThread& thread)
    {
        auto* c = new FakeConnection;
        c->task = &thread.task;
        thread.task.connections.with([c](QList<ApVrlHttpFtpDownloader*>& l) { l.append(c); });
        return c;
    }

    // A first connection that has learned the length and written nothing yet.
    FakeConnection* first(ApVrlDownloadTaskThread& thread, qint64 length)
    {
        FakeConnection* c = add(thread);
        // Only the end is set: rangeStart keeps its initial 0, so the range covers the whole file.
        c->rangeEnd = length;
        c->state = StateDownloading;
        return c;
    }

    static QList<Range> ranges(ApVrlDownloadTaskThread& thread)
    {
        QList<Range> out;
        for (ApVrlHttpFtpDownloader* c : thread.task.connections.snapshot())
            out.append({c->rangeStart, c->rangeEnd});
        return out;
    }

private slots:
    // Qt Test runs this before each test function and each data row, so a test starts from these
    // limits whatever ran before it. The 200 slices match the 200-entry maps used below.
    void init()
    {
        params.splitThreshold = 2097152;
        params.sliceCount = 200;
        params.previewChunk = 1258291;
    }

    void fourExtraConnectionsSplitInTurn()
    {
        ApVrlDownloadTaskThread thread;
        thread.task.params = &params;
        first(thread, 104857600);
        // Each new connection takes the upper half of the range with the most left, and the
        // earliest in the list wins a tie. The first split cuts at 52428800; the second finds two
        // equal halves and cuts the head at 26214400; the third cuts the second connection at
        // 78643200; the fourth finds four equal quarters and cuts the head again, at 13107200.
        for (int i = 0; i < 4; ++i)
            thread.splitHttpFtpDownloadRange(add(thread));
        const QList<Range> got = ranges(thread);
        // Listed in the order the connections were added, not by offset in the file.
        const QList<Range> want = {{0, 13107200},
                                   {52428800, 78643200},
                                   {26214400, 52428800},
                                   {78643200, 104857600},
                                   {13107200, 26214400}};
        QCOMPARE(got.size(), want.size());
        for (int i = 0; i < want.size(); ++i) {
            QCOMPARE(got[i].start, want[i].start);
            QCOMPARE(got[i].end, want[i].end);
        }
        // The pointers stay in the list after this, so it has to be the last use of the
        // connections.
        qDeleteAll(thread.task.connections.snapshot());
    }

    void threshold_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<int>("busyConnections");
        // The rest must exceed the threshold, not just reach it. After this one split the parts
        // hold 1048576 and 1048577 bytes, both too small to be cut again, so three of the four
        // extras stay idle.
        QTest::newRow("one byte above the threshold") << qint64(2097153) << 2;
        QTest::newRow("at the threshold") << qint64(2097152) << 1;
        QTest::newRow("small file") << qint64(1000) << 1;
    }
    void threshold()
    {
        QFETCH(qint64, length);
        QFETCH(int, busyConnections);
        ApVrlDownloadTaskThread thread;
        thread.task.params = &params;
        FakeConnection* head = first(thread, length);
        QList<FakeConnection*> extra;
        for (int i = 0; i < 4; ++i) {
            extra << add(thread);
            thread.splitHttpFtpDownloadRange(extra.last());
        }
        // Starts at 1 for the head, which first() marks as downloading without calling
        // startDownload().
        int busy = 1;
        for (FakeConnection* c : extra)
            busy += c->starts;
        QCOMPARE(busy, busyConnections);
        if (length == 2097153) {
            // The odd byte goes to the new connection: 2097153 / 2 is cut down to 1048576.
            QCOMPARE(qint64(head->rangeEnd), qint64(1048576));
            QCOMPARE(qint64(extra[0]->rangeStart), qint64(1048576));
            QCOMPARE(qint64(extra[0]->rangeEnd), qint64(2097153));
        } else {
            QCOMPARE(qint64(head->rangeEnd), length);
        }
        // One of the busy connections is the head, so the first busyConnections - 1 extras have
        // work and the others must still be waiting.
        for (FakeConnection* c : extra.mid(busyConnections - 1))
            QCOMPARE(int(c->state), int(StateLoading));
        qDeleteAll(thread.task.connections.snapshot());
    }

    void failedRestIsTakenBeforeHalfOfAHealthyRange()
    {
        ApVrlDownloadTaskThread thread;
        thread.task.params = &params;
        FakeConnection* heavy = first(thread, 100000000);
        QList<FakeConnection*> others;
        for (int i = 0; i < 3; ++i)
            others << add(thread);
        FakeConnection* failed = others[2];
        failed->rangeStart = 90000000;
        // 5000000 bytes of this range are written, so just [95000000, 96000000) is left. That is
        // below splitThreshold, yet it must still be handed over, since the limit applies to
        // cutting healthy ranges.
        failed->position = 95000000;
        failed->rangeEnd = 96000000;
        failed->state = StateFailed;
        thread.task.failureCount = 1;

        FakeConnection* free = add(thread);
        thread.splitHttpFtpDownloadRange(free);
        QCOMPARE(qint64(free->rangeStart), qint64(95000000));
        QCOMPARE(qint64(free->rangeEnd), qint64(96000000));
        // The failed connection gives up its range and returns to the waiting state. Its failure
        // is taken off the task's count too, otherwise a rest that is already being fetched would
        // still count as failed.
        QCOMPARE(int(failed->state), int(StateLoading));
        QCOMPARE(qint64(failed->rangeEnd), qint64(0));
        QCOMPARE(int(thread.task.failureCount), 0);
        QCOMPARE(qint64(heavy->rangeEnd), qint64(100000000));
        qDeleteAll(thread.task.connections.snapshot());
    }

    void sliceRounding_data()
    {
        QTest::addColumn<qint64>("rangeStart");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<int>("firstMarked");
        QTest::addColumn<int>("endMarked");
        // The start is rounded to a slice with halves going down, and the position is cut down to
        // the end of the marked run: 150 / 100 gives slice 1, 151 / 100 gives slice 2, and 1000 /
        // 100 leaves slice 9 as the last one marked.
        QTest::newRow("exact half rounds down") << qint64(150) << qint64(1000) << 1 << 10;
        QTest::newRow("past half rounds up") << qint64(151) << qint64(1000) << 2 << 10;
        // 20099 / 100 gives 200, one past the last index, so slice 199 alone is marked.
        QTest::newRow("tail after the last slice") << qint64(19900) << qint64(20099) << 199 << 200;
    }
    void sliceRounding()
    {
        QFETCH(qint64, rangeStart);
        QFETCH(qint64, position);
        QFETCH(int, firstMarked);
        QFETCH(int, endMarked);
        ApVrlDownloadTaskThread thread;
        thread.task.params = &params;
        FakeConnection* c = add(thread);
        c->pieceSize = 100;
        c->pieceMap.set(std::vector<int>(200, 0));
        c->rangeStart = rangeStart;
        c->position = position;
        thread.updateDownloadedPieces(c);
        const std::vector<int> map = c->pieceMap.snapshot();
        for (int k = 0; k < 200; ++k)
            QCOMPARE(map[size_t(k)], (k >= firstMarked && k < endMarked) ? 1 : 0);
        qDeleteAll(thread.task.connections.snapshot());
    }

    void previewReadyAfterHeadChunk()
    {
        ApVrlDownloadTaskThread thread;
        thread.task.params = &params;
        thread.task.isMedia = true;
        FakeConnection* c = add(thread);
        c->pieceSize = 100000;
        c->pieceMap.set(std::vector<int>(200, 0));
        // previewChunk is 1258291, so 12 slices of 100000 bytes fall short of it and the 13 slices
        // at 1300000 go past it.
        c->position = 1200000;
        thread.updateDownloadedPieces(c);
        QVERIFY(!thread.task.previewReady);
        c->position = 1300000;
        thread.updateDownloadedPieces(c);
        QVERIFY(thread.task.previewReady);
        qDeleteAll(thread.task.connections.snapshot());
    }

    void savedProgressOnEnd_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("saved");
        // Progress is a whole percentage, cut down: 805 of 1000 is saved as 80. A file under 100
        // bytes and a finished one both save 0. The last row has sizes beyond 32 bits.
        QTest::newRow("below 100 bytes") << qint64(99) << qint64(50) << qint64(0);
        QTest::newRow("complete") << qint64(1000) << qint64(1000) << qint64(0);
        QTest::newRow("80 percent") << qint64(1000) << qint64(805) << qint64(80);
        QTest::newRow("large file") << qint64(6000000000) << qint64(3000000000) << qint64(50);
    }
    void savedProgressOnEnd()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, done);
        QFETCH(qint64, saved);
        ApVrlDownloadTaskThread thread;
        thread.task.params = &params;
        thread.task.type = HttpEngine;
        thread.task.totalSize = total;
        thread.task.completedSize = done;
        thread.task.failureCount = 2;
        add(thread);
        // Frees the connections and empties the list, so there is no qDeleteAll here. The
        // percentage has to be worked out before totalSize is reset to 0.
        thread.deleteThreadObjects();
        QCOMPARE(qint64(thread.task.savedProgress), saved);
        QCOMPARE(qint64(thread.task.totalSize), qint64(0));
        QCOMPARE(int(thread.task.failureCount), 0);
        QVERIFY(thread.task.connections.snapshot().isEmpty());
    }

    // A run's end keeps what the next run needs: the unwritten rest of every range (merged
    // where ranges meet), the length, the version and the slices held. Only a run that placed
    // its bytes by ranges leaves one, and none is kept for a file that goes away.
    void endOfRunKeepsTheMissingRanges_data()
    {
        QTest::addColumn<bool>("tracked");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("kept");
        QTest::newRow("ranged run") << true << false << true;
        QTest::newRow("whole-file fetch") << false << false << false;
        QTest::newRow("removed with its file") << true << true << false;
    }
    void endOfRunKeepsTheMissingRanges()
    {
        QFETCH(bool, tracked);
        QFETCH(bool, deleted);
        QFETCH(bool, kept);
        ApVrlDownloadTaskThread thread;
        thread.task.params = &params;
        thread.task.type = HttpEngine;
        thread.task.savePath = QStringLiteral("/nonexistent/plan.bin");
        thread.task.totalSize = 20000;
        thread.task.lengthKnown = true;
        thread.task.rangesTracked = tracked;
        thread.task.rangeValidator.set(QStringLiteral("\"v1\""));
        thread.deleteFile = deleted;
        const QList<QList<qint64>> connections{
            {0, 550, 5000, StateDownloading},    // running: [550, 5000) missing
            {5000, 5000, 6000, StateLoading},    // waiting, meets the one before
            {6000, 12000, 12000, StateCompleted},
            {12000, 13000, 20000, StateFailed},  // its rest is still missing
            {0, 0, 0, StateLoading},             // idle
        };
        // The values go in as start, position, end and state.
        for (const QList<qint64>& c : connections)
            add(thread)->setRange(c[0], c[1], c[2], int(c[3]));
        // The bytes held by the first, third and fourth connections, 7550 in all. Of 20000 that is
        // 37.75 percent, saved as 37 whether or not a plan is kept.
        thread.task.completedSize = 550 + 6000 + 1000;
        thread.deleteThreadObjects();

        const ApResumePlan& plan = thread.task.resumePlan;
        const std::vector<int> slices = thread.task.heldSlices.snapshot();
        QCOMPARE(qint64(thread.task.savedProgress), qint64(37));
        if (!kept) {
            QVERIFY(!plan.usable());
            QVERIFY(slices.empty());
            return;
        }
        QCOMPARE(plan.totalSize, qint64(20000));
        QCOMPARE(plan.validator, QStringLiteral("\"v1\""));
        // [550, 5000) and [5000, 6000) touch and become one gap. The gaps add up to 5450 + 7000 =
        // 12450 bytes, which leaves the 7550 that heldBytes() reports.
        const QVector<ApResumePlan::Range> gaps{{550, 6000}, {13000, 20000}};
        QCOMPARE(plan.gaps, gaps);
        QCOMPARE(plan.heldBytes(), qint64(7550));
        // 100-byte slices: 0-4 lie before the first gap, 60-129 between the two.
        QCOMPARE(int(slices.size()), 200);
        // Slice 5 covers 500 to 599 but is held only up to 550, so it must stay unmarked: a slice
        // counts when all of it is there.
        for (int k = 0; k < 200; ++k)
            QCOMPARE(slices[size_t(k)], (k < 5 || (k >= 60 && k < 130)) ? 1 : 0);
    }

    void missingRangesAreMerged_data()
    {
        QTest::addColumn<QVector<ApResumePlan::Range>>("ranges");
        QTest::addColumn<QVector<ApResumePlan::Range>>("merged");
        using R = QVector<ApResumePlan::Range>;
        QTest::newRow("unsorted, overlapping") << R{{50, 80}, {10, 20}, {15, 30}} << R{{10, 30}, {50, 80}};
        QTest::newRow("empty and reversed dropped") << R{{40, 40}, {60, 50}} << R{};
        QTest::newRow("clipped to the file") << R{{-5, 10}, {90, 130}} << R{{0, 10}, {90, 100}};
        QTest::newRow("touching") << R{{0, 10}, {10, 20}} << R{{0, 20}};
    }
    void missingRangesAreMerged()
    {
        QFETCH(QVector<ApResumePlan::Range>, ranges);
        QFETCH(QVector<ApResumePlan::Range>, merged);
        // The 100 is the file length that ranges are clipped to. The result is sorted by start,
        // and ranges that overlap or touch are joined.
        QCOMPARE(ApResumePlan::normalised(ranges, 100), merged);
    }
};

VORLA_TEST_MAIN(TestRangeScheduler)
#include "test_range_scheduler.moc"
