/*
 * Evaluates small pieces of script source in a QScriptEngine and compares what the registered
 * tools return, so argument counts and the conversion between script and Qt values are tested
 * along with the text work. A fresh engine with fresh tools is built before each test row and
 * taken down after it. Most slots go through run(), which reports an unexpected script exception,
 * and wrap the call in String() to get a comparable text. The memory limit used by the oversized
 * results is set outside the engine and has to be reset by the test itself.
 */
#include "support/vorla_test.h"

#include "scripting/script_run_guard.h"
#include "scripting/tools_script_class.h"

#include <QCryptographicHash>
#include <QScriptEngine>

#include <memory>

// The tools as a site script sees them, through a real script engine.
class TestToolsScriptClass : public QObject
{
    Q_OBJECT

    std::unique_ptr<QScriptEngine> engine;
    // Declared after the engine because members are destroyed in reverse order: the tools were
    // given the raw engine pointer and go first, as in cleanup().
    std::unique_ptr<ToolsScriptClass> tools;

    // An uncaught exception is only printed; the thrown error is then returned as the value, and
    // the caller's comparison fails on it. The exception state stays set until the next
    // evaluate(), so callers can still query it.
    QScriptValue run(const QString& code)
    {
        const QScriptValue value = engine->evaluate(code);
        if (engine->hasUncaughtException())
            qWarning() << "script threw" << value.toString();
        return value;
    }

private slots:
    // Qt Test calls this before each test function and each data row, so globals that a script
    // changed or deleted do not reach the next one.
    void init()
    {
        engine = std::make_unique<QScriptEngine>();
        tools = std::make_unique<ToolsScriptClass>(engine.get());
    }
    void cleanup()
    {
        // Resetting an empty pointer does nothing, so a test may already have dropped the tools.
        tools.reset();
        engine.reset();
    }

    // Each tool once with an accepted and once with a refused argument count.
    void argumentCounts_data()
    {
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("refused");
        // The host comes back in lower case and without the port.
        QTest::newRow("getUrlHost") << "getUrlHost('http://Example.com:81/a')" << "example.com" << "getUrlHost()";
        // The first of two parameters with the same name wins, and its value is decoded.
        QTest::newRow("getUrlParam") << "getUrlParam('http://h/p?a=1&b=x%20y&b=2', 'b')" << "x y"
                                     << "getUrlParam('http://h/p?a=1')";
        QTest::newRow("cleanUrl") << "cleanUrl('/a%20b')" << "/a b" << "cleanUrl('/a', 1)";
        QTest::newRow("copyBetween") << "copyBetween('<b>x</b>', '<b>', '</b>')" << "x" << "copyBetween('<b>x</b>', '<b>')";
        QTest::newRow("getToken") << "getToken('a,b,c', ',', 1)" << "b" << "getToken('a,b', ',')";
        QTest::newRow("getTokenCount") << "getTokenCount('a,,b', ',')" << "3" << "getTokenCount('a,,b')";
        // The last argument is a count: two characters from index 2, "cd", are removed. In strCopy
        // below it is an exclusive end index, so 1 and 3 give "bc".
        QTest::newRow("strRemove") << "strRemove('abcdef', 2, 2)" << "abef" << "strRemove('abcdef', 2)";
        QTest::newRow("strCopy") << "strCopy('abcdef', 1, 3)" << "bc" << "strCopy('abcdef', 1, 3, 4)";
        QTest::newRow("strReplace") << "strReplace('aXa', 'a', 'b')" << "bXb" << "strReplace('aXa', 'a')";
        QTest::newRow("strIndexOf") << "strIndexOf('abc', 'c')" << "2" << "strIndexOf('abc')";
        QTest::newRow("strLastIndexOf") << "strLastIndexOf('abcabc', 'bc')" << "4" << "strLastIndexOf('abc')";
        QTest::newRow("strFormat") << "strFormat('%1!', 'hi')" << "hi!" << "strFormat()";
        QTest::newRow("splitString") << "splitString('a,b', ',').join('+')" << "a+b" << "splitString('a,b')";
        // The doubled backslash leaves the escape to the script engine. Trimming keeps the blank
        // between the letters as it is, while simplifyString also reduces inner runs to one blank.
        QTest::newRow("trimString") << "trimString(' \\t a b\\n')" << "a b" << "trimString()";
        QTest::newRow("simplifyString") << "simplifyString('  a \\t\\n b ')" << "a b" << "simplifyString('a', 'b')";
        QTest::newRow("getMd4") << "getMd4('')" << "31d6cfe0d16ae931b73c59d7e0c089c0" << "getMd4('', '')";
        QTest::newRow("getMd5") << "getMd5('')" << "d41d8cd98f00b204e9800998ecf8427e" << "getMd5('a', 'b')";
        QTest::newRow("getSha1") << "getSha1('')" << "da39a3ee5e6b4b0d3255bfef95601890afd80709" << "getSha1()";
    }
    void argumentCounts()
    {
        QFETCH(QString, accepted);
        QFETCH(QString, expected);
        QFETCH(QString, refused);
        QCOMPARE(run("String(" + accepted + ")").toString(), expected);
        QVERIFY(!engine->hasUncaughtException());
        // A wrong argument count gives undefined without throwing. The exception check that
        // follows is needed as well: if the tool were not registered, calling it would throw.
        QCOMPARE(run("typeof " + refused).toString(), QString("undefined"));
        QVERIFY(!engine->hasUncaughtException());
    }

    // Results are objects holding the value; only splitString gives primitives.
    void resultsAreVariantObjects()
    {
        QCOMPARE(run("typeof getMd5('')").toString(), QString("object"));
        QVERIFY(run("getMd5('') == 'd41d8cd98f00b204e9800998ecf8427e'").toBool());
        QVERIFY(run("getMd4('') == '31d6cfe0d16ae931b73c59d7e0c089c0'").toBool());
        QVERIFY(run("getSha1('') == 'da39a3ee5e6b4b0d3255bfef95601890afd80709'").toBool());
        // An object counts as true in a condition even when it holds an empty text, so "if
        // (trimString(...))" takes the branch. A script has to compare with '' as the next line
        // does.
        QCOMPARE(run("var r = 'no'; if (trimString('   ')) r = 'yes'; r").toString(), QString("yes"));
        QVERIFY(run("trimString('   ') == ''").toBool());
        // The held number adds as a number: 1 + 1 gives 2, where a text would be joined to "11".
        QCOMPARE(run("strIndexOf('abc', 'b') + 1").toInt32(), 2);
        QCOMPARE(run("typeof getTokenCount('a', ',')").toString(), QString("object"));
    }

    // A character above U+00FF is hashed as "?".
    void digestsOfWideCharacters()
    {
        // The euro sign lies outside Latin-1, so this text has the same digest as one with a real
        // question mark, and different texts can share a digest.
        QCOMPARE(run("String(getMd5('a\\u20ACb'))").toString(), run("String(getMd5('a?b'))").toString());
        QCOMPARE(run("String(getMd4('\\u4e2d'))").toString(), run("String(getMd4('?'))").toString());
        QCOMPARE(run("String(getSha1('\\u4e2d'))").toString(), run("String(getSha1('?'))").toString());
        QCOMPARE(run("String(getMd5('abc'))").toString(), QString("900150983cd24fb0d6963f7d28e17f72"));
        // U+00E9 still fits into Latin-1 and is hashed as the single byte E9, not as its two UTF-8
        // bytes.
        const QString latin1 = QString::fromLatin1(QCryptographicHash::hash("\xe9", QCryptographicHash::Sha1).toHex());
        QCOMPARE(run("String(getSha1('\\u00e9'))").toString(), latin1);
    }

    void splitting_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("empty part kept") << "splitString('a,,b', ',')" << QStringList{"a", "", "b"};
        // The third argument tells whether empty parts are kept and the fourth whether case
        // matters; both default to true.
        QTest::newRow("empty parts dropped") << "splitString('a,,b', ',', false)" << QStringList{"a", "b"};
        QTest::newRow("dropped, case-sensitive") << "splitString('a,,b', ',', false, true)" << QStringList{"a", "b"};
        QTest::newRow("case-insensitive") << "splitString('aXbxc', 'x', true, false)" << QStringList{"a", "b", "c"};
        QTest::newRow("case-sensitive default") << "splitString('aXbxc', 'x')" << QStringList{"aXb", "c"};
        // One argument too many is not refused here. The optional arguments are ignored instead,
        // so the false in third place has no effect and the empty part is kept.
        QTest::newRow("five arguments take defaults") << "splitString('a,,b', ',', false, true, 1)" << QStringList{"a", "", "b"};
    }
    void splitting()
    {
        QFETCH(QString, call);
        QFETCH(QStringList, parts);
        // The call is pasted into a larger expression for each check, so the script evaluates it
        // anew every time.
        QVERIFY(run(call + " instanceof Array").toBool());
        QCOMPARE(run(call + ".length").toInt32(), parts.size());
        for (int i = 0; i < parts.size(); ++i) {
            QCOMPARE(run(QString("typeof %1[%2]").arg(call).arg(i)).toString(), QString("string"));
            QCOMPARE(run(QString("%1[%2]").arg(call).arg(i)).toString(), parts.at(i));
        }
    }

    void textTools_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("result");
        // "%10" must be read as the tenth marker and not as "%1" followed by a zero, which would
        // give "a-a0".
        QTest::newRow("format ten values") << "strFormat('%1-%10', 'a','b','c','d','e','f','g','h','i','j')" << "a-j";
        // "%2" becomes the second value, "%1", and that marker is then filled in turn with "x".
        QTest::newRow("format refilled") << "strFormat('%2', 'x', '%1')" << "x";
        QTest::newRow("format twice") << "strFormat('%1 %1', 'a')" << "a a";
        // A marker without a value stays in the text.
        QTest::newRow("format missing value") << "strFormat('%3', 'a')" << "%3";
        QTest::newRow("format number") << "strFormat('%1', 2.5)" << "2.5";
        QTest::newRow("last index") << "strLastIndexOf('abcabc', 'bc')" << "4";
        // The search runs backwards from index 3, so the match at 4 is out of reach and the one at
        // 1 is found.
        QTest::newRow("last index from 3") << "strLastIndexOf('abcabc', 'bc', 3)" << "1";
        // A start equal to the length finds nothing, although the text does contain matches.
        QTest::newRow("last index from the length") << "strLastIndexOf('abcabc', 'bc', 6)" << "-1";
        QTest::newRow("last index past the end") << "strLastIndexOf('abcabc', 'c', 99)" << "-1";
        // A negative start counts from the end: -2 is index 4, which skips the "c" at 5 and finds
        // the one at 2.
        QTest::newRow("last index from -2") << "strLastIndexOf('abcabc', 'c', -2)" << "2";
        QTest::newRow("last index case") << "strLastIndexOf('aBcabc', 'b', -1, false)" << "4";
        QTest::newRow("index case-sensitive") << "strIndexOf('aBc', 'b')" << "-1";
        QTest::newRow("index case-insensitive") << "strIndexOf('aBc', 'b', 0, false)" << "1";
        QTest::newRow("index from the end") << "strIndexOf('abab', 'a', -2)" << "2";
        QTest::newRow("remove past end") << "strRemove('abcdef', 10, 1)" << "abcdef";
        QTest::newRow("remove long count") << "strRemove('abcdef', 4, 10)" << "abcd";
        QTest::newRow("remove zero count") << "strRemove('abcdef', 1, 0)" << "abcdef";
        QTest::newRow("copy past end") << "strCopy('abc', 1, 10)" << "bc";
        QTest::newRow("copy empty") << "strCopy('abc', 2, 2)" << "";
        // A start that is not a number counts as 0, so the copy runs from 0 to 2.
        QTest::newRow("copy start not a number") << "strCopy('abc', 'x', 2)" << "ab";
        QTest::newRow("replace case-insensitive") << "strReplace('aAa', 'a', 'b', false)" << "bbb";
        // As with splitString, a fifth argument makes the fourth be ignored: the search is
        // case-sensitive again and the "A" stays.
        QTest::newRow("replace five arguments") << "strReplace('aAa', 'a', 'b', false, 1)" << "bAb";
        // Inserted text is not searched again; each of the two letters is replaced once.
        QTest::newRow("replace no rescan") << "strReplace('aa', 'a', 'aa')" << "aaaa";
        // Arguments are converted to text first: "12345" split at "3" starts with "12".
        QTest::newRow("token with number") << "getToken(12345, 3, 0)" << "12";
        QTest::newRow("undefined argument") << "trimString(undefined)" << "undefined";
        QTest::newRow("url param missing") << "getUrlParam('http://h/p?a=1', 'b')" << "";
        QTest::newRow("host of a path") << "getUrlHost('/only/path')" << "";
        QTest::newRow("query cleanUrl") << "cleanUrl('/p?q=a%20b')" << "/p?q=a%20b";
    }
    void textTools()
    {
        QFETCH(QString, call);
        QFETCH(QString, result);
        QCOMPARE(run("String(" + call + ")").toString(), result);
        QVERIFY(!engine->hasUncaughtException());
    }

    // A result beyond the run's memory limit is refused with a script error, before the
    // process would run out of memory; one just within it is made.
    void oversizedResultsAreRefused_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("refused");
        // 1 MiB holds 524288 characters.
        QTest::newRow("replace within") << "strReplace(new Array(1025).join('a'), 'a', new Array(513).join('b'))" << false;
        // new Array(n).join(s) repeats s n - 1 times. This is 1025 letters times 512, or 524800
        // characters, just above the limit, while the row before gives 1024 * 512 = 524288 and
        // meets it exactly.
        QTest::newRow("replace beyond") << "strReplace(new Array(1026).join('a'), 'a', new Array(513).join('b'))" << true;
        // An empty search text matches between the characters. Even one insertion per letter would
        // make 1024 * 1023 = 1047552 characters, about twice the limit.
        QTest::newRow("replace empty before") << "strReplace(new Array(1025).join('a'), '', new Array(1024).join('b'))"
                                              << true;
        QTest::newRow("format beyond") << "strFormat(new Array(2049).join('%1'), new Array(513).join('b'))" << true;
        // 1024 markers with 510 characters each give 522240, just below the limit; the row above
        // has 2048 * 512, twice the limit.
        QTest::newRow("format within") << "strFormat(new Array(1025).join('%1'), new Array(511).join('b'))" << false;
    }
    void oversizedResultsAreRefused()
    {
        QFETCH(QString, call);
        QFETCH(bool, refused);
        ScriptRunGuard::setMemoryLimit(1024 * 1024);
        // Evaluated directly and not through run(), since an exception is expected in some rows.
        // Asking for the length keeps the large text out of the returned value.
        const QScriptValue value = engine->evaluate("String(" + call + ").length");
        // The limit is lifted before the first check because a failing QCOMPARE leaves the
        // function at once and would carry the limit into the following rows.
        ScriptRunGuard::resetLimits();
        QCOMPARE(engine->hasUncaughtException(), refused);
        if (refused)
            QVERIFY2(value.toString().contains("RangeError") && value.toString().contains("memory limit"),
                     qPrintable(value.toString()));
        else
            QVERIFY(value.toInt32() > 0);
    }

    // Tools are plain global properties.
    void scriptMayReplaceTools()
    {
        QCOMPARE(run("getMd5 = function() { return 'mine'; }; getMd5('')").toString(), QString("mine"));
        QCOMPARE(run("delete trimString; typeof trimString").toString(), QString("undefined"));
        // Deleting the class leaves the registrations in place.
        tools.reset();
        QCOMPARE(run("String(getSha1(''))").toString(), QString("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
        // The function object reports no declared parameters although getToken takes three, so a
        // script cannot learn the argument count from it.
        QCOMPARE(run("getToken.length").toInt32(), 0);
    }
};

VORLA_TEST_MAIN(TestToolsScriptClass)
#include "test_tools_script_class.moc"
