/*
 * Pins the program's constant strings and tables to their expected values, so that an accidental
 * edit shows up as a failed test. The file type list and the HTML character table are also checked
 * for form and for duplicates. The table is tested twice: a few entries against literal text, then
 * each entry by parsing it, computing the code its position calls for and letting Qt decode the
 * entity. The tests share no state and can run in any order.
 */
#include "support/vorla_test.h"

#include "core/ap_constants.h"
#include "core/ap_video_constants.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

class TestConstants : public QObject
{
    Q_OBJECT

private slots:
    void monitoredFileTypes()
    {
        const QStringList types = _MonitoredFileTypes.split(QLatin1Char(';'));
        QCOMPARE(types.size(), 37);
        QCOMPARE(types.first(), QStringLiteral(".exe"));
        QCOMPARE(types.last(), QStringLiteral(".jar"));
        // Also rejects an empty entry, which a doubled or trailing ";" would leave after the
        // split.
        const QRegularExpression form(QStringLiteral("^\\.[a-z0-9]+$"));
        for (const QString& t : types)
            QVERIFY2(form.match(t).hasMatch(), qPrintable(t));
        // A set drops duplicates, so the same 37 means that no type is listed twice.
        QCOMPARE(QSet<QString>(types.begin(), types.end()).size(), 37);
    }

    void htmlTableEntries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        // The rows sit at the edges of the table's two runs: 0 and 3 for the markup characters, 4
        // and 99 for Latin-1.
        QTest::newRow("first markup character") << 0 << "&#34;=&quot;";
        QTest::newRow("last markup character") << 3 << "&#62;=&gt;";
        QTest::newRow("first Latin-1") << 4 << "&#160;=&nbsp;";
        QTest::newRow("middle") << 36 << "&#192;=&Agrave;";
        QTest::newRow("last") << 99 << "&#255;=&yuml;";
    }
    void htmlTableEntries()
    {
        QFETCH(int, index);
        QFETCH(QString, entry);
        QCOMPARE(HTML_Char_Conversion_Table[index], entry);
    }

    // Every entry must parse the way its readers parse it, carry the code of its
    // position, and name an entity that really stands for that character.
    void htmlTableIsConsistent()
    {
        const QRegularExpression form(QStringLiteral("^&#(\\d+);=&([A-Za-z0-9]+);$"));
        QSet<QString> names;
        for (int i = 0; i < 100; ++i) {
            const QString& e = HTML_Char_Conversion_Table[i];
            const QRegularExpressionMatch m = form.match(e);
            QVERIFY2(m.hasMatch(), qPrintable(e));

            const QStringList halves = e.split(QLatin1Char('='));
            QCOMPARE(halves.size(), 2);
            const int hash = halves[0].indexOf(QLatin1Char('#'));
            const int semi = halves[0].indexOf(QLatin1Char(';'));
            QCOMPARE(semi, halves[0].size() - 1); // ";" right after the code
            bool ok = false;
            // For "&#34;" the "#" is at 1 and the ";" at 4, so two characters are taken from
            // position 2: "34".
            const int code = halves[0].mid(hash + 1, semi - hash - 1).toInt(&ok);
            QVERIFY(ok);

            // The first four codes are listed; from index 4 on they run without a gap from 160.
            // Index 36 gives 160 + 32 = 192 and index 99 gives 255.
            const int expected = i < 4 ? QList<int>{34, 38, 60, 62}[i] : 160 + (i - 4);
            QCOMPARE(code, expected);

            QTextDocument doc;
            doc.setHtml(halves[1]);
            // toPlainText would turn the no-break space, code 160, into an ordinary space and fail
            // that entry; toRawText keeps it.
            const QString decoded = doc.toRawText();
            QVERIFY2(decoded == QString(QChar(code)), qPrintable(e + QStringLiteral(" decodes to ") + decoded));
            names.insert(m.captured(2));
        }
        QCOMPARE(names.size(), 100);
    }

    void videoConstants_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("SEARCH_ID_ALL") << SEARCH_ID_ALL << "*";
        QTest::newRow("SEARCH_ID_STANDARD") << SEARCH_ID_STANDARD << "~";
        QTest::newRow("SEARCH_ID_ADULTS") << SEARCH_ID_ADULTS << "!";
        QTest::newRow("SEARCH_ID_CUSTOM") << SEARCH_ID_CUSTOM << "?";
        QTest::newRow("PLUGINS_IMAGE_CACHE_DIR") << PLUGINS_IMAGE_CACHE_DIR << "/plugins-cache/";
        QTest::newRow("DEFAULT_DOWNLOADS") << DEFAULT_DOWNLOADS << "/downloads";
        QTest::newRow("DEFAULT_FFMPEGLIB") << DEFAULT_FFMPEGLIB << "/usr/bin";
        QTest::newRow("PROGRAM_VERSION") << PROGRAM_VERSION << "1.0.1";
        QTest::newRow("PROGRAM_VERSION_SHORT") << PROGRAM_VERSION_SHORT << "1.0.1";
        QTest::newRow("CURRENT_OS") << CURRENT_OS << "MACOSX";
        QTest::newRow("COMPILATION_MODE") << COMPILATION_MODE << "DYNAMIC";
    }
    void videoConstants()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(value, expected);
    }

    void settingsFileIsEmptyAndUserAgentStartsNull()
    {
        QVERIFY(SEARCH_SETTINGS_FILE.isEmpty());
        QVERIFY(HTTP_GLOBAL_USER_AGENT.isNull());
    }
};

VORLA_TEST_MAIN(TestConstants)
#include "test_constants.moc"
