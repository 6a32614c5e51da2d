/*
 * Checks how versions are ordered and how text is split into tokens, one table row at a time. The
 * sign of compareVersions is easy to get wrong: 1 means that the second version is newer, -1 that
 * the first is, and 0 that they rank the same. Parts are compared as numbers from left to right,
 * and the stage decides when they are equal, in the order alpha, beta, final, no stage.
 */
#include "support/vorla_test.h"

#include "scripting/version_compare.h"

class TestVersionCompare : public QObject
{
    Q_OBJECT
private slots:
    void compare_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("result");
        QTest::newRow("plain newer than beta") << "1.0.1" << "1.0.1b" << -1;
        QTest::newRow("beta older than plain") << "1.0.1b" << "1.0.1" << 1;
        QTest::newRow("alpha older than beta") << "1.0.1a" << "1.0.1b" << 1;
        QTest::newRow("final below plain") << "1.0.1f" << "1.0.1" << 1;
        QTest::newRow("shorter is padded") << "1.0" << "1.0.1" << 1;
        // Missing parts count as 0, and numbers decide before the stage: the fourth part is 0
        // against 1, so the second version is newer even though it is a beta.
        QTest::newRow("padded over the longer") << "1" << "1.0.0.1b" << 1;
        QTest::newRow("trailing zero") << "1.0.1" << "1.0.1.0" << 0;
        QTest::newRow("leading zero") << "01.0.1" << "1.0.1" << 0;
        // An empty part counts as 0.
        QTest::newRow("empty part") << "1..1" << "1.0.1" << 0;
        // Parts are numbers and not text: 10 is above 9, though "10" sorts before "9".
        QTest::newRow("numeric parts") << "1.10" << "1.9" << -1;
        QTest::newRow("comma is a dot") << "2,1" << "2.1" << 0;
        // An unknown letter directly after the number makes the version older than the plain one,
        // whereas an unknown word after a blank, as in "1.0.1 X", changes nothing.
        QTest::newRow("unknown letter") << "1.0.1c" << "1.0.1" << 1;
        QTest::newRow("capital after blank") << "1.0.1 B" << "1.0.1b" << 0;
        QTest::newRow("capital word") << "1.0.1 ALPHA" << "1.0.1a" << 0;
        QTest::newRow("unknown word") << "1.0.1 X" << "1.0.1" << 0;
        QTest::newRow("empty first") << "" << "1.0.1" << 1;
        QTest::newRow("equal texts") << "abc" << "abc" << 0;
        QTest::newRow("sign and tabs") << "1.\t+2\t.3" << "1.2.3" << 0;
        // A lower-case word after a blank loses its letters and ranks as none.
        QTest::newRow("lower-case beta word") << "1.0.1 beta" << "1.0.1" << 0;
        QTest::newRow("mixed-case alpha word") << "1.0.1 Alpha" << "1.0.1" << 0;
    }
    void compare()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, result);
        QCOMPARE(compareVersions(first, second), result);
    }

    // A site script's minimum version against the program's own.
    void minimumVersion_data()
    {
        QTest::addColumn<QString>("minVersion");
        QTest::addColumn<bool>("accepted");
        // The version text also serves as the row name.
        for (const char* v : {"1.0.1", "1.0", "1", "0.9.5", "1.0.1b", "1.0.1f"})
            QTest::newRow(v) << QString::fromLatin1(v) << true;
        for (const char* v : {"1.0.2", "1.1", "2"})
            QTest::newRow(v) << QString::fromLatin1(v) << false;
    }
    void minimumVersion()
    {
        QFETCH(QString, minVersion);
        QFETCH(bool, accepted);
        // The required version goes first, so a result of 0 or 1 means that the program is the
        // same or newer. "1.0.1b" is accepted because a beta ranks below the plain release.
        QCOMPARE(compareVersions(minVersion, QStringLiteral("1.0.1")) >= 0, accepted);
    }

    void subVersions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("written");
        QTest::newRow("beta") << "1.0.1b" << "1.0.1 Beta";
        QTest::newRow("alpha") << "2.0a" << "2.0 Alpha";
        QTest::newRow("final") << "3f" << "3 Final";
        QTest::newRow("no letters") << "1.2" << "1.2";
        // The inserted words contain the letter "a" themselves, and it must not be expanded again;
        // only the letters of the input are.
        QTest::newRow("insertions stay") << "ab" << " Alpha Beta";
    }
    void subVersions()
    {
        QFETCH(QString, version);
        QFETCH(QString, written);
        QCOMPARE(convertEmbededSubVersionToStandardSubVersion(version), written);
    }

    void subVersionRanks()
    {
        QCOMPARE(subVersionToInt("Alpha"), 1);
        QCOMPARE(subVersionToInt("a"), 1);
        QCOMPARE(subVersionToInt("BETA"), 2);
        QCOMPARE(subVersionToInt("b"), 2);
        QCOMPARE(subVersionToInt("Final"), 3);
        QCOMPARE(subVersionToInt("F"), 3);
        QCOMPARE(subVersionToInt(""), 4);
        // An unknown stage ranks like no stage at all, above final.
        QCOMPARE(subVersionToInt("rc"), 4);
    }

    void tokens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("token");
        QTest::newRow("empty text") << "" << "," << 1 << 0 << "";
        QTest::newRow("empty part kept") << "a,,b" << "," << 3 << 1 << "";
        QTest::newRow("last part") << "a,,b" << "," << 3 << 2 << "b";
        // An index outside the tokens gives an empty text, the same as an empty token, so the
        // count is needed to tell them apart.
        QTest::newRow("index past the end") << "a,b" << "," << 2 << 2 << "";
        QTest::newRow("negative index") << "a,b" << "," << 2 << -1 << "";
        QTest::newRow("no separator") << "abc" << "," << 1 << 0 << "abc";
        QTest::newRow("case-sensitive") << "aXbxc" << "x" << 2 << 0 << "aXb";
        QTest::newRow("long separator") << "a::b" << "::" << 2 << 1 << "b";
    }
    void tokens()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(QString, token);
        // Both functions are checked on the same row because they must agree on what a token is:
        // valid indexes run from 0 to the count minus 1.
        QCOMPARE(getTokenCount(text, separator), count);
        QCOMPARE(getToken(text, separator, index), token);
    }
};

VORLA_TEST_MAIN(TestVersionCompare)
#include "test_version_compare.moc"
