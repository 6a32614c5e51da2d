// The library's key and bookmark rules, by tables.
#include "support/vorla_test.h"

#include "mainwindow/ap_my_library_rules.h"

using namespace ApMyLibraryRules;

// Checks the rule functions with plain values, without a window or a store. freeKey turns a
// prefix, a time in seconds and the keys in use into a new key, two predicates tell category keys
// from entry keys, and two more judge bookmark texts. Each table row is one call with its expected
// result, so a new case needs only a new row.
class TestLibraryRules : public QObject
{
    Q_OBJECT

private slots:
    void freeKeys_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("key");
        QTest::newRow("free") << "Cat" << qint64(1700000000) << QStringList{"Cat100001"} << "Cat1700000000";
        // A taken second is passed over by counting up: ...000 is in use, so the key ends in
        // ...001.
        QTest::newRow("same second") << "Cat" << qint64(1700000000) << QStringList{"Cat1700000000"} << "Cat1700000001";
        // Starting at 5, the numbers 5, 6 and 7 are taken, so 8 is chosen. The first gap is used,
        // although 9 is taken beyond it.
        QTest::newRow("a batch's later seconds")
            << "Lib" << qint64(5) << QStringList{"Lib5", "Lib6", "Lib7", "Lib9"} << "Lib8";
        QTest::newRow("other prefix does not count") << "Lib" << qint64(5) << QStringList{"Cat5"} << "Lib5";
    }

    void freeKeys()
    {
        QFETCH(QString, prefix);
        QFETCH(qint64, seconds);
        QFETCH(QStringList, taken);
        QFETCH(QString, key);
        QCOMPARE(freeKey(prefix, seconds, taken), key);
    }

    void keyKinds()
    {
        // Only the start of the key counts, and its case matters: "Cat" alone is enough, while
        // "cat1" and a leading blank are refused.
        QVERIFY(isCategoryKey("Cat100001") && isCategoryKey("Cat") && !isCategoryKey("cat1") && !isCategoryKey(" Cat1"));
        QVERIFY(isEntryKey("Lib17") && !isEntryKey("lib17") && !isEntryKey("Cat17"));
    }

    void bookmarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("openable");
        QTest::newRow("http") << "http://example.org/" << true << true;
        QTest::newRow("HTTPS capitals") << "HTTPS://example.org/a" << true << true;
        QTest::newRow("ftp") << "ftp://example.org/pub" << true << true;
        // Accepting looks at the beginning of the text, opening asks for more: this row and the
        // next may be stored but not opened.
        QTest::newRow("bare ftp") << "ftp" << true << false;
        QTest::newRow("http without host") << "http:relative" << true << false;
        QTest::newRow("leading blank") << " http://example.org" << false << false;
        QTest::newRow("file") << "file:///etc/passwd" << false << false;
        QTest::newRow("script") << "javascript:alert(1)" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }

    void bookmarks()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(bool, openable);
        QCOMPARE(isAcceptedBookmark(text), accepted);
        QCOMPARE(isOpenableBookmark(text), openable);
    }
};

VORLA_TEST_MAIN(TestLibraryRules)
#include "test_library_rules.moc"
