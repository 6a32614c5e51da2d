/*
 * Checks how a compressed table of address ranges is parsed and searched, using small tables
 * written to a temporary directory and the table that ships with the program. A table is a run of
 * records such as "[AA:100,200]", a two-letter country with the first and last address as decimal
 * numbers. Each test writes its text through qCompress, loads it with loadDb and then asks for an
 * index, a record or a country code. One test searches from a second thread while the table is
 * unloaded and loaded again.
 */
#include "support/vorla_test.h"

#include "engine/ap_geo_location.h"
#include "support/testutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

// The field is two bytes without a terminator, so the length is passed explicitly. A zeroed record
// gives a string of two NUL characters, not an empty one.
QString countryOf(const ApGeoLocation::LocationSet& set)
{
    return QString::fromLatin1(set.country, 2);
}

// Country at the address, or an empty string when no range holds it.
QString countryAt(const ApGeoLocation& geo, quint32 ip)
{
    const int index = geo.findLocation(ip);
    return index < 0 ? QString() : countryOf(geo.location(index));
}

quint32 ipv4(const char* text)
{
    return QHostAddress(QString::fromLatin1(text)).toIPv4Address();
}

} // namespace

class TestGeoLocation : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_files = 0;

    // The counter gives each file a new name, so no call overwrites an earlier table. A failed
    // write returns an empty path, which the callers' checks then catch.
    QString writeFile(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("table%1.vrlc").arg(++m_files));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }
    QString writeTable(const QByteArray& text) { return writeFile(qCompress(text)); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void lookup_data()
    {
        QTest::addColumn<quint32>("ip");
        QTest::addColumn<QString>("country");
        QTest::newRow("first address") << 100u << "AA";
        QTest::newRow("last address is inside") << 200u << "AA";
        QTest::newRow("overlap: first in file wins") << 150u << "AA";
        QTest::newRow("after first range") << 201u << "BB";
        QTest::newRow("end of second") << 300u << "BB";
        QTest::newRow("gap") << 301u << "";
        // "x1" is not a number and is read as 0, so the record [CC:x1,10] covers 0 to 10.
        QTest::newRow("0.0.0.0 hits unparsed start") << 0u << "CC";
        QTest::newRow("end of unparsed-start range") << 10u << "CC";
        // 4294967296 is one more than 32 bits can hold and is read as 0. The range then runs from
        // 500 to 0 and contains nothing, not even 500.
        QTest::newRow("overflowing end becomes 0") << 500u << "";
        QTest::newRow("top address compares unsigned") << 0xffffffffu << "DD";
        QTest::newRow("below top") << 0xfffffffeu << "";
    }
    void lookup()
    {
        QFETCH(quint32, ip);
        QFETCH(QString, country);
        ApGeoLocation geo;
        QVERIFY(geo.loadDb(writeTable("[AA:100,200][BB:150,300][CC:x1,10]"
                                      "[EE:500,4294967296][DD:4294967295,4294967295]")));
        // All five records are kept, including EE, whose reversed range can never match.
        QCOMPARE(geo.locations().size(), 5);
        QCOMPARE(countryAt(geo, ip), country);
    }

    // The one rule behind every flag and the comment page's own country: two ASCII letters.
    void countryCode_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("code");
        QTest::newRow("upper case") << QByteArray("[US:100,200]") << "us";
        QTest::newRow("lower case") << QByteArray("[de:100,200]") << "de";
        QTest::newRow("no known country") << QByteArray("[-1:100,200]") << "";
        QTest::newRow("digit") << QByteArray("[A1:100,200]") << "";
        QTest::newRow("blank") << QByteArray("[A :100,200]") << "";
        // The byte 0xe9 is a letter in Latin-1, so a test for letters that is not limited to ASCII
        // would let this row through.
        QTest::newRow("not ASCII") << QByteArray("[\xe9\xe9:100,200]") << "";
        QTest::newRow("no range holds it") << QByteArray("[US:1,2]") << "";
    }
    void countryCode()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, code);
        ApGeoLocation geo;
        // The second record proves that the table was loaded and can be searched, so an empty code
        // for 150 comes from the first record and not from a failed load.
        QVERIFY(geo.loadDb(writeTable(record + "[ZZ:0,0]")));
        QCOMPARE(geo.countryCode(150), code);
        QCOMPARE(geo.countryCode(0), QStringLiteral("zz"));
    }

    void pieces_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("ranges");  // "CC from-to" in table order
        // Records have to follow each other directly. The line break after the first one ends the
        // parsing, and the rest is dropped without an error.
        QTest::newRow("line breaks hide all but the first record")
            << QByteArray("[AA:1,2]\n[BB:3,4]\r\n[CC:5,6]\n") << QStringList{"AA 1-2"};
        QTest::newRow("trailing bytes ignored")
            << QByteArray("[AA:1,2][BB:3,4]\n[CC:5") << QStringList{"AA 1-2", "BB 3-4"};
        // The character after the two country letters is skipped whatever it is, so '-' works like
        // ':'.
        QTest::newRow("separator not checked")
            << QByteArray("[AA-7,8]") << QStringList{"AA 7-8"};
        // A missing number counts as 0, and so does a missing comma: "[BB:5]" becomes 5 to 0.
        QTest::newRow("empty fields give 0")
            << QByteArray("[AA:,][BB:5]") << QStringList{"AA 0-0", "BB 5-0"};
        QTest::newRow("text without records") << QByteArray("hello") << QStringList{};
    }
    void pieces()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, ranges);
        ApGeoLocation geo;
        QVERIFY(geo.loadDb(writeTable(text)));
        QStringList got;
        for (const ApGeoLocation::LocationSet& set : geo.locations())
            got << QStringLiteral("%1 %2-%3").arg(countryOf(set)).arg(set.from).arg(set.to);
        QCOMPARE(got, ranges);
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("kind");
        // Expected result of loadDb, which tells whether the file could be opened and not whether
        // it held a usable table.
        QTest::addColumn<bool>("opened");
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("empty") << "empty" << true;
        QTest::newRow("not compressed") << "plain" << true;
        QTest::newRow("truncated") << "truncated" << true;
    }
    void unreadableFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, opened);
        // The first range covers every address, so if even one record were taken from a damaged
        // file, the lookups below would find it.
        const QByteArray text("[AA:0,4294967295][BB:1,2][CC:3,4][DD:5,6][EE:7,8]");
        QString path;
        if (kind == "missing")
            path = m_dir.filePath("does-not-exist.vrlc");
        else if (kind == "empty")
            path = writeFile(QByteArray());
        else if (kind == "plain")
            path = writeFile(text);
        else
            path = writeFile(qCompress(text).left(12));
        QVERIFY(!path.isEmpty());

        ApGeoLocation geo;
        QCOMPARE(geo.loadDb(path), opened);
        QVERIFY(geo.locations().isEmpty());
        QCOMPARE(geo.findLocation(0), -1);
        QCOMPARE(geo.findLocation(ipv4("8.8.8.8")), -1);
    }

    void unloadEmptiesTable()
    {
        ApGeoLocation geo;
        QVERIFY(geo.loadDb(writeTable("[AA:1,2]")));
        QCOMPARE(countryAt(geo, 2), QStringLiteral("AA"));
        geo.unloadDb();
        QVERIFY(geo.locations().isEmpty());
        QCOMPARE(geo.findLocation(2), -1);
        // Asking for an index that no longer exists returns a zeroed record, which
        // lookupDuringLoad relies on when an unload comes between its two calls.
        QCOMPARE(countryOf(geo.location(0)), QString::fromLatin1("\0\0", 2));
    }

    // A lookup racing a load sees either no table or the complete one.
    void lookupDuringLoad()
    {
        const int count = 20000;
        QByteArray text;
        // Ranges of ten addresses without gaps: record 0 holds 0 to 9, record 1 holds 10 to 19.
        // Odd records are XA, so a neighbouring record would show the wrong country.
        for (int i = 0; i < count; ++i)
            text += QByteArray("[") + (i % 2 ? "XA" : "XB") + ':' + QByteArray::number(i * 10) + ','
                + QByteArray::number(i * 10 + 9) + ']';
        const QString path = writeTable(text);
        // For 20000 records this is 199995, inside the last range, 199990 to 199999. Being last,
        // it can be found only once the whole table is there.
        const quint32 lastIp = quint32((count - 1) * 10 + 5);

        ApGeoLocation geo;
        std::atomic<bool> stop{false};
        std::atomic<int> wrong{0};
        std::atomic<int> found{0};
        std::unique_ptr<QThread> reader(QThread::create([&] {
            while (!stop.load()) {
                const int index = geo.findLocation(lastIp);
                if (index == -1)
                    continue;
                const ApGeoLocation::LocationSet set = geo.location(index);
                // An unload may land between the two calls; then the set is empty.
                const bool empty = set.country[0] == '\0';
                // Any index but the last means that a partly built table was visible. An empty
                // record is accepted, a record of another country is not.
                if (index != count - 1 || (!empty && countryOf(set) != QLatin1String("XA")))
                    ++wrong;
                ++found;
            }
        }));
        reader->start();
        for (int round = 0; round < 30; ++round) {
            geo.unloadDb();
            QVERIFY(geo.loadDb(path));
        }
        // The last round leaves the table loaded, so the reader is bound to find the address even
        // if it never ran during the loop.
        VorlaTest::waitUntil([&] { return found.load() > 0; }, 10000);
        stop = true;
        QVERIFY(reader->wait(VorlaTest::scaledMs(10000)));
        QCOMPARE(wrong.load(), 0);
        QVERIFY(found.load() > 0);
    }

    void shippedTable()
    {
        const QString path = QDir(QStringLiteral(VORLA_PROGRAM_DIR)).filePath("ldb.vrlc");
        QVERIFY2(QFile::exists(path), qPrintable(path));
        ApGeoLocation geo;
        QVERIFY(geo.loadDb(path));
        const QList<ApGeoLocation::LocationSet> table = geo.locations();
        QVERIFY2(table.size() > 100000, qPrintable(QString::number(table.size())));
        for (const ApGeoLocation::LocationSet& set : table) {
            // The search cannot match a range whose start lies above its end, so such a record
            // would be lost without notice.
            if (set.from > set.to)
                QFAIL(qPrintable(QStringLiteral("reversed range %1-%2").arg(set.from).arg(set.to)));
        }
        QCOMPARE(countryAt(geo, ipv4("8.8.8.8")), QStringLiteral("US"));
        QCOMPARE(countryAt(geo, ipv4("193.0.6.139")), QStringLiteral("NL"));
        QCOMPARE(geo.findLocation(ipv4("10.0.0.1")), -1);
    }
};

VORLA_TEST_MAIN(TestGeoLocation)
#include "test_geo_location.moc"
