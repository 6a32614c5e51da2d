// One connection's requests, each accounted for from its beginning to its end, on a protocol
// whose client the test plays: what the end of a request leaves, whatever an earlier request
// of the same connection did, and what a pause does with bytes the client still holds.
#include "support/vorla_test.h"

#include "engine/ap_globals.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_downloader.h"
#include "engine/net/ap_failure_reason.h"

#include <QFile>
#include <QTemporaryDir>

using namespace ApGlobals::Vrl;

namespace {

// A connection whose client is the test: it hands over bytes, holds some unread, and ends
// requests well or with an error. Like FTP and HTTP, its server tells the file's end only after
// the last byte.
class PlayedConnection : public ApVrlHttpFtpDownloader
{
public:
    int starts = 0;
    int aborts = 0;
    QByteArray unread;

    void startDownload() override
    {
        prepareSliceMap();
        beginRequest();
        state = StateDownloading;
        ++starts;
    }
    void stopDownload() override { stopping = true; }

    // The reply's bytes arrive and are read.
    void receive(const QByteArray& bytes)
    {
        if (take(bytes))
            abortClient();
    }
    // The client has ended the request, with or without an error, and let go of it.
    void end(bool error, const QString& reason = QString())
    {
        if (endPending && !aborted && !error)
            fileEndConfirmed();
        else
            finishTransfer(error, reason);
        endRequest();
    }

protected:
    bool take(const QByteArray& bytes)
    {
        if (!file && (!openFile() || !file->seek(position)))
            return true;
        return writeReceived(bytes);
    }
    // As the clients do, a pause takes what is held and leaves ending the transfer to it.
    void takeBuffered() override
    {
        QByteArray bytes;
        std::swap(bytes, unread);
        if (!bytes.isEmpty())
            take(bytes);
    }
    void abortClient() override
    {
        ++aborts;
        aborted = true;
    }
    bool endToldLater() const override { return true; }
};

} // namespace

class TestConnectionRequests : public QObject
{
    Q_OBJECT

    GlobalParams params;
    QTemporaryDir folder;
    int files = 0;
    // The connections a test made: deleted after it, however it ended.
    QList<PlayedConnection*> made;

    // A task of `size` bytes whose length is known, in a thread that is not running: the test
    // calls what its loop would.
    void prepare(ApVrlDownloadTaskThread& thread, qint64 size)
    {
        thread.task.params = &params;
        thread.task.thread = &thread;
        thread.task.type = HttpEngine;
        thread.task.savePath = folder.filePath(QStringLiteral("f%1.bin").arg(++files));
        thread.task.taskKey = QString::number(files);
        thread.task.totalSize = size;
        thread.task.lengthKnown = true;
        thread.task.sourceCount = 2;
        thread.task.state = StateDownloading;
    }

    PlayedConnection* add(ApVrlDownloadTaskThread& thread, qint64 start, qint64 end)
    {
        auto* c = new PlayedConnection;
        c->task = &thread.task;
        c->ranged = 1;
        c->setRange(start, start, end, StateLoading);
        thread.task.connections.with([c](QList<ApVrlHttpFtpDownloader*>& l) { l.append(c); });
        made.append(c);
        return c;
    }

    static QByteArray bytes(qint64 n) { return QByteArray(int(n), 'x'); }

private slots:
    void init()
    {
        params.splitThreshold = 100;
        params.sliceCount = 10;
        params.extraConnections = 4;
    }
    void cleanup()
    {
        qDeleteAll(made);
        made.clear();
    }

    // A pause takes what the client holds before it closes the connection. Where those bytes
    // bring the file's end, the connection keeps the request open for the word that the file
    // ended; where they end an inner range, nothing is left to pause; otherwise it pauses.
    void pauseTakesWhatTheClientHolds_data()
    {
        QTest::addColumn<qint64>("rangeEnd");
        QTest::addColumn<qint64>("held");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("aborts");
        QTest::addColumn<bool>("endHeld");
        QTest::newRow("the held bytes bring the file's end") << qint64(1000) << qint64(400) << int(StateDownloading) << 0
                                                             << true;
        QTest::newRow("the held bytes end an inner range") << qint64(900) << qint64(400) << int(StateCompleted) << 1
                                                           << false;
        QTest::newRow("the held bytes leave the range open") << qint64(1000) << qint64(100) << int(StatePaused) << 1
                                                             << false;
        QTest::newRow("nothing held") << qint64(1000) << qint64(0) << int(StatePaused) << 1 << false;
    }
    void pauseTakesWhatTheClientHolds()
    {
        QFETCH(qint64, rangeEnd);
        QFETCH(qint64, held);
        QFETCH(int, state);
        QFETCH(int, aborts);
        QFETCH(bool, endHeld);
        ApVrlDownloadTaskThread thread;
        prepare(thread, 1000);
        PlayedConnection* c = add(thread, 500, rangeEnd);
        c->startDownload();
        c->receive(bytes(100));
        c->unread = bytes(held);
        thread.task.state = StatePaused;
        c->pauseTransfer();
        QCOMPARE(int(c->state), state);
        QCOMPARE(c->aborts, aborts);
        QCOMPARE(bool(thread.task.fileEndPending), endHeld);
        QCOMPARE(c->unconfirmedEnd(), endHeld ? qMakePair(qint64(500), qint64(1000)) : qMakePair(qint64(0), qint64(0)));
        // The held end comes while the task is paused: the file is whole, and the connection,
        // its range done, waits idle.
        if (endHeld) {
            c->end(false);
            QCOMPARE(int(c->state), int(StateLoading));
            QVERIFY(!thread.task.fileEndPending);
            QCOMPARE(qint64(thread.task.completedSize), qint64(500));
        }
        QCOMPARE(int(thread.task.activeConnections), endHeld ? 0 : 1);
    }

    // What ends a request is that request's own: a connection that aborted its first range
    // (its transfer ran on past the range's end) counts the error of its next request, and a
    // next request that just stops short of its range fails with the early close.
    void anEarlierAbortSaysNothingOfTheNextRequest_data()
    {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the next request fails") << true << QStringLiteral("426 Transfer aborted");
        QTest::newRow("the next request stops short") << false << ApFailureReason::closedEarly();
    }
    void anEarlierAbortSaysNothingOfTheNextRequest()
    {
        QFETCH(bool, error);
        QFETCH(QString, reason);
        ApVrlDownloadTaskThread thread;
        prepare(thread, 2000);
        PlayedConnection* first = add(thread, 0, 500);
        PlayedConnection* other = add(thread, 500, 2000);
        other->startDownload();
        other->receive(bytes(100));
        first->startDownload();
        // The transfer runs on past the range: the connection ends it, then takes half of
        // what the other has left.
        first->receive(bytes(700));
        QCOMPARE(first->aborts, 1);
        first->end(true, QStringLiteral("Request aborted"));
        QCOMPARE(first->starts, 2);
        QCOMPARE(int(first->state), int(StateDownloading));
        QCOMPARE(qint64(first->rangeStart), qint64(1300));
        QCOMPARE(int(thread.task.activeConnections), 2);

        first->receive(bytes(50));
        first->end(error, reason);
        QCOMPARE(int(first->state), int(StateFailed));
        QCOMPARE(int(thread.task.failureCount), 1);
        QCOMPARE(QString(thread.task.failureReason.snapshot()), reason);
        QCOMPARE(int(thread.task.activeConnections), 1);

        // The other connection ends its range and takes the failed rest.
        other->receive(bytes(700));
        other->end(true, QStringLiteral("Request aborted"));
        QCOMPARE(qint64(other->rangeStart), qint64(1350));
        QCOMPARE(int(thread.task.failureCount), 0);
    }

    // A range that fails is taken at once by a connection that waits idle, whatever its
    // source; one whose own request failed takes none; with none free and none running, the
    // task fails at once with the reason of the last request that failed.
    void aFailedRangeIsFreeAtOnce()
    {
        ApVrlDownloadTaskThread thread;
        prepare(thread, 1000);
        PlayedConnection* idle = add(thread, 0, 0);
        PlayedConnection* running = add(thread, 400, 1000);
        running->startDownload();
        running->receive(bytes(100));
        running->end(true, QStringLiteral("451 Local error"));
        QCOMPARE(idle->starts, 1);
        QCOMPARE(qint64(idle->rangeStart), qint64(500));
        QCOMPARE(int(running->state), int(StateLoading));
        QCOMPARE(int(thread.task.failureCount), 0);

        idle->end(true, QStringLiteral("550 Gone"));
        QCOMPARE(running->starts, 1);
        QCOMPARE(int(idle->state), int(StateFailed));
        QCOMPARE(int(thread.task.failureCount), int(thread.task.sourceCount));
        QCOMPARE(QString(thread.task.failureReason.snapshot()), QStringLiteral("550 Gone"));
        QCOMPARE(int(thread.task.activeConnections), 0);
    }
};

QTEST_GUILESS_MAIN(TestConnectionRequests)
#include "test_connection_requests.moc"
