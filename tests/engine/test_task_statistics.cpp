/*
 * Checks the arithmetic and the display texts behind the task statistics: rates, percentages,
 * remaining and elapsed time, tooltip markup, and the mapping from libtorrent states to task
 * states. The functions under test are called directly with plain values, so no session, task or
 * window is needed. Where a slot has a twin ending in _data, Qt Test runs the twin first and then
 * calls the slot once per row, which fetches its columns by name. Column names and types must
 * therefore agree in both.
 */
#include "support/vorla_test.h"

#include "engine/ap_globals.h"
#include "engine/ap_task_statistics.h"

#include <libtorrent/torrent_status.hpp>

using namespace ApTaskStatistics;

class TestTaskStatistics : public QObject
{
    Q_OBJECT

private slots:
    // The rows expect the gain divided by 3, the seconds between two samples: (3100 - 100) / 3 =
    // 1000. Integer division drops the fraction towards zero for both signs, so 8 / 3 gives 2 and
    // -8 / 3 gives -2.
    void rates_data()
    {
        QTest::addColumn<qint64>("completed");
        QTest::addColumn<qint64>("previous");
        QTest::addColumn<qint64>("rate");
        QTest::newRow("no gain") << qint64(500) << qint64(500) << qint64(0);
        QTest::newRow("gain over 3 s") << qint64(3100) << qint64(100) << qint64(1000);
        QTest::newRow("truncated") << qint64(8) << qint64(0) << qint64(2);
        QTest::newRow("fell back, towards zero") << qint64(0) << qint64(8) << qint64(-2);
        // The counters and their difference of 3000000000 exceed a signed 32-bit integer, so a
        // narrowed intermediate value would show up here.
        QTest::newRow("large counters") << qint64(6000000000LL) << qint64(3000000000LL) << qint64(1000000000LL);
    }
    void rates()
    {
        QFETCH(qint64, completed);
        QFETCH(qint64, previous);
        QFETCH(qint64, rate);
        QCOMPARE(rateFromSamples(completed, previous), rate);
    }

    void progress_data()
    {
        QTest::addColumn<qint64>("completed");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("saved");
        QTest::addColumn<qint64>("plain");
        QTest::addColumn<qint64>("httpFtp");
        QTest::newRow("size unknown") << qint64(0) << qint64(0) << qint64(30) << qint64(0) << qint64(0);
        // The saved percentage acts as a floor for HTTP and FTP tasks only from 100 bytes upwards.
        // Here 50 of 99 bytes give 0 in both columns although 30 was saved.
        QTest::newRow("below 100 bytes ignores the floor") << qint64(50) << qint64(99) << qint64(30) << qint64(0)
                                                           << qint64(0);
        QTest::newRow("exactly 100 bytes") << qint64(50) << qint64(100) << qint64(0) << qint64(50) << qint64(50);
        QTest::newRow("truncated") << qint64(2) << qint64(300) << qint64(0) << qint64(0) << qint64(0);
        // 250 of 1000 bytes is 25 percent, but the HTTP/FTP figure does not fall below the saved
        // 40.
        QTest::newRow("raised to the saved progress") << qint64(250) << qint64(1000) << qint64(40) << qint64(25)
                                                      << qint64(40);
        QTest::newRow("above the saved progress") << qint64(500) << qint64(1000) << qint64(40) << qint64(50)
                                                  << qint64(50);
        QTest::newRow("done") << qint64(1000) << qint64(1000) << qint64(99) << qint64(100) << qint64(100);
        QTest::newRow("beyond 4 GiB") << qint64(5000000000LL) << qint64(10000000000LL) << qint64(0) << qint64(50)
                                      << qint64(50);
    }
    void progress()
    {
        QFETCH(qint64, completed);
        QFETCH(qint64, total);
        QFETCH(qint64, saved);
        QFETCH(qint64, plain);
        QFETCH(qint64, httpFtp);
        QCOMPARE(progressPercent(completed, total), plain);
        QCOMPARE(httpFtpProgressPercent(completed, total, saved), httpFtp);
    }

    void timeLeft_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("completed");
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("no rate") << qint64(1000) << qint64(0) << qint64(0) << false << QString();
        QTest::newRow("falling counter") << qint64(1000) << qint64(0) << qint64(-5) << false << QString();
        // A total of 0 means the size is not known, so no time is shown even though bytes arrive
        // at a valid rate.
        QTest::newRow("size unknown") << qint64(0) << qint64(4000) << qint64(100) << false << QString();
        QTest::newRow("truncated seconds") << qint64(1000) << qint64(250) << qint64(50) << true << QString("15s");
        QTest::newRow("hours") << qint64(3725) << qint64(0) << qint64(1) << true << QString("1h 2m 5s");
        // More bytes than the total must give 0 seconds, not a negative remainder turned into a
        // huge unsigned number.
        QTest::newRow("past the total") << qint64(1000) << qint64(1200) << qint64(100) << true << QString("0s");
        // The expected text equals 4294967295 seconds, the largest quint32: 1193046 * 3600 + 28 *
        // 60 + 15.
        QTest::newRow("beyond 32 bits") << qint64(0x7fffffffffffLL) << qint64(0) << qint64(1) << true
                                        << QString("1193046h 28m 15s");
    }
    void timeLeft()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, completed);
        QFETCH(qint64, rate);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        // The result comes back through this reference. It is read only when the function reports
        // true, so the text column is left empty in the rows that show nothing.
        quint32 seconds = 123;
        QCOMPARE(timeLeftSeconds(total, completed, rate, seconds), shown);
        if (shown)
            QCOMPARE(durationText(seconds), text);
    }

    // The current time is passed in, which keeps the results exact. A null start and a start in
    // the future both give 0, because the unsigned result cannot hold a negative span.
    void elapsed()
    {
        const QDateTime now = QDateTime::currentDateTime();
        QCOMPARE(elapsedSeconds(QDateTime(), now), quint32(0));
        QCOMPARE(elapsedSeconds(now.addSecs(-3725), now), quint32(3725));
        QCOMPARE(elapsedSeconds(now.addSecs(60), now), quint32(0));
    }

    void texts()
    {
        QCOMPARE(rateText(0), QString("0.00 KB/s"));
        // 50 / 1024 is 0.0488, so the two decimals are rounded and not cut. Zero also stays in KB.
        QCOMPARE(rateText(50), QString("0.05 KB/s"));
        QCOMPARE(rateText(3 * 1024 * 1024), QString("3.00 MB/s"));
        QCOMPARE(sizeText(1000), QString("0.98 KB"));
        QCOMPARE(sourcesText(2, 5), QString("2/5"));
        // A negative position stands for "not queued" and becomes a dash, while 0 is a real
        // position.
        QCOMPARE(queuePositionText(-1), QString("-"));
        QCOMPARE(queuePositionText(0), QString("0"));
        QCOMPARE(queuePositionText(7), QString("7"));
        QCOMPARE(noRunningTaskText(), QString("No running task"));
    }

    void toolTip()
    {
        QCOMPARE(toolTipLine("bullet_down.png", "movie.avi", 25),
                 QString("<div style=\"margin:10px 5px 10px 5px\"><img src=\":/icons/bullet_down.png\" /> "
                         "[movie.avi] - 25%</div>"));
        // A file name is outside text: it must not become markup.
        QCOMPARE(toolTipLine("bullet_up.png", "<img src=x>&\"a\".iso", 100),
                 QString("<div style=\"margin:10px 5px 10px 5px\"><img src=\":/icons/bullet_up.png\" /> "
                         "[&lt;img src=x&gt;&amp;&quot;a&quot;.iso] - 100%</div>"));
        // The header takes rates that are already formatted, in the form rateText returns.
        QCOMPARE(toolTipHeader("1.00 KB/s", "0.00 KB/s"),
                 QString("<div style=\"margin:10px 5px 10px 5px\"><img src=\":/icons/download.png\" /> "
                         "Download rate: 1.00 KB/s</div>"
                         "<div style=\"margin:10px 5px 10px 5px\"><img src=\":/icons/upload.png\" /> "
                         "Upload rate: 0.00 KB/s</div>"));
    }

    void torrentStates_data()
    {
        // The enum values travel as int, which Qt Test can store and print without registering a
        // metatype.
        QTest::addColumn<int>("torrentState");
        QTest::addColumn<int>("taskState");
        using S = lt::torrent_status;
        QTest::newRow("downloading") << int(S::downloading) << int(ApGlobals::Vrl::StateDownloading);
        QTest::newRow("seeding") << int(S::seeding) << int(ApGlobals::Vrl::StateSeeding);
        // libtorrent reports finished when all wanted files are there but some were left out, and
        // seeding when the torrent is complete. The two lead to different task states.
        QTest::newRow("finished") << int(S::finished) << int(ApGlobals::Vrl::StateCompleted);
        QTest::newRow("checking files") << int(S::checking_files) << int(ApGlobals::Vrl::StateChecking);
        QTest::newRow("metadata") << int(S::downloading_metadata) << int(ApGlobals::Vrl::StateDownloading);
        QTest::newRow("resume data") << int(S::checking_resume_data) << int(ApGlobals::Vrl::StateDownloading);
    }
    void torrentStates()
    {
        QFETCH(int, torrentState);
        QFETCH(int, taskState);
        QCOMPARE(taskStateForTorrentState(torrentState), taskState);
    }
};

VORLA_TEST_MAIN(TestTaskStatistics)
#include "test_task_statistics.moc"
