// The creation page's rules: piece sizes by table and text, piece counts, line lists,
// the default tracker proposal and the values "Generate" passes on.
#include "support/vorla_test.h"

#include "engine/torrentgen/ap_new_torrent_rules.h"

#include <QDir>
#include <QSet>
#include <QUrl>

using namespace ApNewTorrentRules;

// Pins the pure functions behind the creation page by comparing their results with fixed inputs;
// no window, thread or file is involved. Table-driven tests take their rows from the slot of the
// same name ending in _data, and Qt Test calls the test once for each row. The remaining tests
// state their cases inline. No state is shared between the tests, so their order does not matter.
class TestTorrentGenRules : public QObject
{
    Q_OBJECT

private slots:
    void autoPieceSizeAtEveryBoundary_data()
    {
        // Rows come in pairs around each limit: the last byte below it and the limit itself, which
        // already belongs to the next step. For 50 MiB that is 52428799 giving 32768 and 52428800
        // giving 65536.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("piece");
        QTest::newRow("empty") << Q_INT64_C(0) << 32768;
        QTest::newRow("below 50 MiB") << Q_INT64_C(52428799) << 32768;
        QTest::newRow("50 MiB") << Q_INT64_C(52428800) << 65536;
        QTest::newRow("below 200 MiB") << Q_INT64_C(209715199) << 65536;
        QTest::newRow("200 MiB") << Q_INT64_C(209715200) << 131072;
        QTest::newRow("below 500 MiB") << Q_INT64_C(524287999) << 131072;
        QTest::newRow("500 MiB") << Q_INT64_C(524288000) << 262144;
        QTest::newRow("below 1 GiB") << Q_INT64_C(1073741823) << 262144;
        // The steps do not rise steadily. From 1 GiB to just below 2 GiB the piece is 4 MiB, from
        // 2 GiB to just below 4 GiB it is 1 MiB, and from 4 GiB on it is 4 MiB again. So 1 GiB
        // makes 256 pieces, but 2 GiB makes 2048.
        QTest::newRow("1 GiB") << Q_INT64_C(1073741824) << 4194304;
        QTest::newRow("below 2 GiB") << Q_INT64_C(2147483647) << 4194304;
        QTest::newRow("2 GiB") << Q_INT64_C(2147483648) << 1048576;
        // This size and the next lie on either side of the unsigned 32-bit limit, so a size cut to
        // 32 bits would land in the wrong step.
        QTest::newRow("below 4 GiB") << Q_INT64_C(4294967295) << 1048576;
        QTest::newRow("4 GiB") << Q_INT64_C(4294967296) << 4194304;
        QTest::newRow("1 TiB") << Q_INT64_C(1099511627776) << 4194304;
    }

    void autoPieceSizeAtEveryBoundary()
    {
        QFETCH(qint64, size);
        QFETCH(int, piece);
        QCOMPARE(autoPieceSize(size), piece);
    }

    void pieceSizeFromChoiceText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("piece");
        QTest::newRow("32 KB") << QStringLiteral("32 KB") << 32768;
        QTest::newRow("128 KB") << QStringLiteral("128 KB") << 131072;
        QTest::newRow("4096 KB") << QStringLiteral("4096 KB") << 4194304;
        // The leading number counts in units of 1024 bytes, with blanks before it skipped: 256 *
        // 1024 = 262144.
        QTest::newRow("leading blanks") << QStringLiteral("  256 KB") << 262144;
        QTest::newRow("empty, as while the box is cleared") << QString() << 131072;
        QTest::newRow("blanks only") << QStringLiteral("   ") << 131072;
        // The number has to come first. Text without a leading number falls back to 131072, the
        // same as "128 KB", so a digit further on does not count.
        QTest::newRow("no number (a translation)") << QStringLiteral("KB 256") << 131072;
        QTest::newRow("Auto") << QStringLiteral("Auto") << 131072;
    }

    void pieceSizeFromChoiceText()
    {
        QFETCH(QString, text);
        QFETCH(int, piece);
        QCOMPARE(pieceSizeFromText(text), piece);
    }

    void pieceCounts_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("piece");
        QTest::addColumn<qint64>("count");
        QTest::newRow("empty") << Q_INT64_C(0) << 32768 << Q_INT64_C(0);
        QTest::newRow("one byte") << Q_INT64_C(1) << 32768 << Q_INT64_C(1);
        QTest::newRow("exact multiple") << Q_INT64_C(10 * 131072) << 131072 << Q_INT64_C(10);
        // A started piece counts as a whole one: 10 * 131072 + 1 bytes need 11 pieces, the last
        // holding a single byte.
        QTest::newRow("one byte more") << Q_INT64_C(10 * 131072 + 1) << 131072 << Q_INT64_C(11);
        // 8 TiB in 4 MiB pieces is 2^43 / 2^22 = 2^21 = 2097152, which requires 64-bit arithmetic
        // on the size.
        QTest::newRow("beyond 32 bits") << Q_INT64_C(8796093022208) << 4194304 << Q_INT64_C(2097152);
        // A piece size of 0 yields 0 pieces and must not reach a division.
        QTest::newRow("no piece size") << Q_INT64_C(1000) << 0 << Q_INT64_C(0);
    }

    void pieceCounts()
    {
        QFETCH(qint64, size);
        QFETCH(int, piece);
        QFETCH(qint64, count);
        QCOMPARE(pieceCount(size, piece), count);
    }

    void linesAreSplitAndTrimmed()
    {
        // Empty lines are dropped before trimming, not after. The bare line break after the first
        // tracker vanishes, while the line of three blanks survives as an empty string. That entry
        // may matter to callers, so swapping the two steps would change the result.
        QCOMPARE(splitLines(QStringLiteral("  http://a/announce \n\n\thttp://b/announce\n   \nudp://c:80\n")),
                 (QStringList{QStringLiteral("http://a/announce"), QStringLiteral("http://b/announce"), QString(),
                              QStringLiteral("udp://c:80")}));
        QCOMPARE(splitLines(QString()), QStringList());
        QCOMPARE(splitLines(QStringLiteral("\n\n")), QStringList());
    }

    void defaultTrackerListHasItsShape()
    {
        const QStringList list = defaultTrackers();
        QCOMPARE(list.size(), 8);
        QSet<QString> hosts;
        for (const QString& entry : list) {
            // Each entry carries its own line break, exactly one, so entries can be joined without
            // a separator; parsing them as URLs needs trimmed() first.
            QVERIFY(entry.endsWith(QLatin1Char('\n')));
            QCOMPARE(entry.count(QLatin1Char('\n')), 1);
            const QUrl url(entry.trimmed());
            QVERIFY(url.isValid());
            QCOMPARE(url.path(), QStringLiteral("/announce"));
            hosts << url.host();
        }
        // Entries 0 to 5 are three pairs sharing a host, entry 6 stands alone and entry 7 repeats
        // entry 0. Four different hosts are thus the maximum, and reaching it proves that no two
        // pairs share one.
        QCOMPARE(hosts.size(), 4);
        for (int i = 0; i < 6; i += 2) {
            const QUrl http(list.at(i).trimmed());
            const QUrl udp(list.at(i + 1).trimmed());
            QCOMPARE(http.scheme(), QStringLiteral("http"));
            // QUrl::port() gives -1 when the URL names no port, so the http form leaves it out
            // while its udp partner spells out 80.
            QCOMPARE(http.port(), -1);
            QCOMPARE(udp.scheme(), QStringLiteral("udp"));
            QCOMPARE(udp.host(), http.host());
            QCOMPARE(udp.port(), 80);
        }
        QCOMPARE(QUrl(list.at(6).trimmed()).scheme(), QStringLiteral("http"));
        QCOMPARE(list.at(7), list.at(0));
        // Built afresh on every call.
        QCOMPARE(defaultTrackers(), list);
    }

    void defaultTrackerFollowsTheSecondOfTheDay()
    {
        const QStringList list = defaultTrackers();
        QSet<QString> picks;
        // Samples the day at 145 moments. A step of 599 is one second short of ten minutes, so the
        // second within the minute shifts with each sample and does not stay at 0.
        for (int second = 0; second < 86400; second += 599) {
            const QTime at = QTime(0, 0).addSecs(second);
            const QString pick = defaultTracker(at);
            QVERIFY(list.contains(pick));
            // Within the same second (milliseconds aside) the same pick.
            QCOMPARE(defaultTracker(at.addMSecs(999)), pick);
            picks << pick;
        }
        // The list has at most seven different entries, because the last repeats the first; four
        // different picks are enough here.
        QVERIFY2(picks.size() >= 4, "the proposal hardly varies over the day");
    }

    void valuesGeneratePassesOn()
    {
        const QString base = QStringLiteral("http://127.0.0.1:9");
        QCOMPARE(effectivePublisher(QString(), QStringLiteral("Vorla")), QStringLiteral("Vorla"));
        QCOMPARE(effectivePublisher(QStringLiteral("   "), QStringLiteral("Vorla")), QStringLiteral("Vorla"));
        QCOMPARE(effectivePublisher(QStringLiteral(" Me "), QStringLiteral("Vorla")), QStringLiteral("Me"));

        QCOMPARE(effectivePublisherUrl(QString(), base), base);
        QCOMPARE(effectivePublisherUrl(QStringLiteral("http://"), base), base);
        QCOMPARE(effectivePublisherUrl(QStringLiteral(" HTTP:// "), base), base);
        QCOMPARE(effectivePublisherUrl(QStringLiteral("HtTp://"), base), base);
        QCOMPARE(effectivePublisherUrl(QStringLiteral("http://me.example/"), base), QStringLiteral("http://me.example/"));
        QCOMPARE(effectivePublisherUrl(QStringLiteral("https://"), base), QStringLiteral("https://"));

        QCOMPARE(effectiveComment(QStringLiteral("  mine \n"), base), QStringLiteral("mine"));
        // A comment of nothing but white space is replaced by a sentence built around the base
        // address.
        QCOMPARE(effectiveComment(QStringLiteral("  \n\t "), base),
                 QStringLiteral("Created with Vorla. Visit http://127.0.0.1:9 for more downloads."));
    }

    void proposedTorrentLiesBesideTheSource()
    {
        QCOMPARE(proposedTorrentPath(QStringLiteral("/data/movies/film.mkv"), false),
                 QStringLiteral("/data/movies/film.mkv.torrent"));
        QCOMPARE(proposedTorrentPath(QStringLiteral("/data/movies/Season 1"), true),
                 QStringLiteral("/data/movies/Season 1.torrent"));
        // A trailing slash must be dropped before the suffix is added, otherwise the result would
        // be a file named ".torrent" inside the folder.
        QCOMPARE(proposedTorrentPath(QStringLiteral("/data/movies/Season 1/"), true),
                 QStringLiteral("/data/movies/Season 1.torrent"));
    }

    void dhtNodeEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("used");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("host and port") << QStringLiteral("127.0.0.1:6881") << true << QStringLiteral("127.0.0.1") << 6881;
        QTest::newRow("further part ignored") << QStringLiteral("127.0.0.1:6881:x") << true
                                              << QStringLiteral("127.0.0.1") << 6881;
        QTest::newRow("host only") << QStringLiteral("h") << false << QString() << 0;
        QTest::newRow("host and colon") << QStringLiteral("h:") << false << QString() << 0;
        // The entry is split at colons and empty parts are discarded before counting, so "::h::99"
        // leaves "h" and "99". For the same reason "h:" leaves one part and is refused.
        QTest::newRow("empty parts dropped") << QStringLiteral("::h::99") << true << QStringLiteral("h") << 99;
        // Having two parts is enough to be accepted; a port that is no number comes out as 0.
        QTest::newRow("port not a number") << QStringLiteral("h:port") << true << QStringLiteral("h") << 0;
    }

    void dhtNodeEntries()
    {
        QFETCH(QString, entry);
        QFETCH(bool, used);
        QFETCH(QString, host);
        QFETCH(int, port);
        QString gotHost;
        // Starts at -1, a value no row expects, so the row with port 0 passes only if the function
        // really wrote the port.
        int gotPort = -1;
        QCOMPARE(parseDhtNode(entry, &gotHost, &gotPort), used);
        // For refused entries only the return value is checked; the outputs are left unspecified.
        if (used) {
            QCOMPARE(gotHost, host);
            QCOMPARE(gotPort, port);
        }
    }
};

VORLA_TEST_MAIN(TestTorrentGenRules)
#include "test_torrent_gen_rules.moc"
