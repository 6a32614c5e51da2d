// The main window's start rules: window size and place, splitter sizes, language choice.
#include "support/vorla_test.h"

#include "core/ap_vorla_docs.h"
#include "mainwindow/main_window_rules.h"

using namespace ApMainWindowRules;

// Checks the window's start rules as plain functions: each test feeds rows of inputs to one rule
// and compares the result, with no window built. The geometry rules take screen and stored
// rectangles, the splitter rule takes stored texts, and the language rule takes a stored name, a
// system language and the program's own language table. Most rows sit on an edge, such as a small
// screen or unusable stored text.
class TestMainWindowRules : public QObject
{
    Q_OBJECT

private slots:
    void windowGeometry_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("expected");
        // With nothing stored the window takes 80 percent of the screen and is centred: 1280 * 0.8
        // = 1024 and 800 * 0.8 = 640, leaving (1280 - 1024) / 2 = 128 and (800 - 640) / 2 = 80.
        QTest::newRow("nothing stored, 1280 x 800") << QRect(0, 0, 1280, 800) << QRect() << QRect(128, 80, 1024, 640);
        // 80 percent of 600 is 480, which is raised to 550. The width is 819.2 cut to 819, and the
        // left edge 205 / 2 is cut to 102.
        QTest::newRow("nothing stored, 1024 x 600: at least 550 high") << QRect(0, 0, 1024, 600) << QRect()
                                                                         << QRect(102, 25, 819, 550);
        // Only the stored size counts: (1280 - 700) / 2 = 290 and (800 - 500) / 2 = 150, whatever
        // the stored position.
        QTest::newRow("stored 700 x 500 anywhere is centred") << QRect(0, 0, 1280, 800) << QRect(900, 700, 700, 500)
                                                              << QRect(290, 150, 700, 500);
        // The size is not cut down to the screen, so centring gives negative offsets: (800 - 1000)
        // / 2 = -100.
        QTest::newRow("stored larger than the screen") << QRect(0, 0, 800, 600) << QRect(0, 0, 1000, 700)
                                                       << QRect(-100, -50, 1000, 700);
        // The screen's own origin is added: 1920 + 128 = 2048.
        QTest::newRow("a screen to the right of another") << QRect(1920, 0, 1280, 800) << QRect()
                                                          << QRect(2048, 80, 1024, 640);
    }

    void windowGeometry()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, stored);
        QFETCH(QRect, expected);
        QCOMPARE(initialWindowGeometry(screen, stored), expected);
    }

    void firstFloatingPosition_data()
    {
        QTest::addColumn<QRect>("preferred");
        QTest::addColumn<QRect>("graph");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("clear of the graph: kept") << QRect(1220, 120, 42, 42) << QRect(900, 60, 150, 40)
                                                  << QPoint(1220, 120);
        // The graph ends at 1100 + 150 = 1250, and a gap of 8 puts the window at 1258. Its height
        // on the screen is kept.
        QTest::newRow("over the graph: beside it") << QRect(1220, 120, 42, 42) << QRect(1100, 110, 150, 40)
                                                   << QPoint(1258, 120);
        // Beside the graph it would start at 1400 + 8 = 1408 and end at 1450, past the 1440 wide
        // screen. It goes below instead, at 110 + 40 + 8 = 158, keeping its x.
        QTest::newRow("no room beside it: below it") << QRect(1220, 120, 42, 42) << QRect(1250, 110, 150, 40)
                                                     << QPoint(1220, 158);
        QTest::newRow("no graph in view: kept") << QRect(1220, 120, 42, 42) << QRect() << QPoint(1220, 120);
    }

    void firstFloatingPosition()
    {
        QFETCH(QRect, preferred);
        QFETCH(QRect, graph);
        QFETCH(QPoint, expected);
        const QPoint first = firstFloatingWindowPosition(preferred, graph, QRect(0, 0, 1440, 900));
        QCOMPARE(first, expected);
        // Holds for every row, as an empty graph rectangle intersects nothing.
        QVERIFY(!QRect(first, preferred.size()).intersects(graph));
    }

    // The rule is all or nothing: two usable sizes, or an empty list.
    void splitterSizes_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("300 and 200") << QStringList{"300", "200"} << QList<int>{300, 200};
        QTest::newRow("two empty texts") << QStringList{"", ""} << QList<int>();
        QTest::newRow("one entry") << QStringList{"300"} << QList<int>();
        QTest::newRow("nothing") << QStringList() << QList<int>();
        QTest::newRow("not numbers") << QStringList{"a", "b"} << QList<int>();
        // One bad entry discards the good one too.
        QTest::newRow("negative") << QStringList{"-5", "200"} << QList<int>();
        QTest::newRow("extra entries ignored") << QStringList{"10", "20", "30"} << QList<int>{10, 20};
    }

    void splitterSizes()
    {
        QFETCH(QStringList, stored);
        QFETCH(QList<int>, expected);
        QCOMPARE(restoredSplitterSizes(stored), expected);
    }

    void language_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("stored name") << QStringLiteral("german") << int(QLocale::French) << QStringLiteral("german");
        // The text "null" stands for no choice, so the system language is looked up in the table.
        QTest::newRow("null follows the system") << QStringLiteral("null") << int(QLocale::Arabic) << QStringLiteral("arabic");
        QTest::newRow("null, language outside the table") << QStringLiteral("null") << int(QLocale::Hungarian)
                                                          << QStringLiteral("english");
        // The comparison is case-sensitive: upper-case NULL is returned as it stands, and the
        // German system language is not consulted.
        QTest::newRow("NULL is a name") << QStringLiteral("NULL") << int(QLocale::German) << QStringLiteral("NULL");
    }

    void language()
    {
        QFETCH(QString, stored);
        QFETCH(int, system);
        QFETCH(QString, expected);
        ApUtilities::VorlaDocs::ApInitDoc doc;
        // Fills the language table that the rule searches, so it must run before the call below.
        ApUtilities::VorlaDocs::loadInitDoc(doc);
        QCOMPARE(resolveLanguage(stored, QLocale::Language(system), doc.languageTable), expected);
    }
};

// The moc include must follow the class, which is declared in this source file.
VORLA_TEST_MAIN(TestMainWindowRules)
#include "test_main_window_rules.moc"
