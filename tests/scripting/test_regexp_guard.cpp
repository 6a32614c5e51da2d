// Regular expressions nested too deeply end the run before the engine compiles them, whichever
// way the script hands the pattern over; the rest of RegExp and Function behaves as the
// engine's own.
#include "support/vorla_test.h"

#include "scripting/regexp_guard.h"
#include "scripting/script_run_guard.h"

#include <QScriptEngine>

// Checks three layers in turn: regExpNesting counts the depth of one pattern,
// regExpNestingAcceptable judges script text line by line, and installRegExpGuard puts the check
// into an engine. The last is tried with scripts that must be ended, through each route listed in
// the data, and with scripts whose results must be those of an unguarded engine.
class TestRegExpGuard : public QObject
{
    Q_OBJECT

private slots:
    void nesting_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("depth");
        QTest::newRow("flat") << "abc" << 0;
        // Depth is the deepest point and not the number of groups: b lies inside two brackets, and
        // the later (c) adds nothing.
        QTest::newRow("two levels") << "(a(b))(c)" << 2;
        QTest::newRow("escaped brackets") << "\\(\\(a\\)" << 0;
        QTest::newRow("brackets in a class") << "[((((]x" << 0;
        // The escaped ] does not end the class, so the ( after it is still a plain character and
        // only (a) counts.
        QTest::newRow("escaped end of class") << "[\\](](a)" << 1;
        // Surplus closing brackets do not push the count below zero, otherwise (a) would come out
        // as less than 1.
        QTest::newRow("unbalanced close") << "))(a)" << 1;
    }
    void nesting()
    {
        QFETCH(QString, pattern);
        QFETCH(int, depth);
        QCOMPARE(regExpNesting(pattern), depth);
    }

    void scriptLines()
    {
        // The limit itself is still accepted and one bracket more is refused. The brackets of the
        // first line do not count towards the second.
        QVERIFY(regExpNestingAcceptable("var a = ((1 + 2) * [3][0]);\n" + QString(maxRegExpNesting, '(')));
        QVERIFY(!regExpNestingAcceptable("var r = /" + QString(maxRegExpNesting + 1, '(') + "/;"));
        // Each line starts afresh: unbalanced brackets in texts do not add up.
        QString lines;
        // Counted together, these lines would reach twice the limit.
        for (int i = 0; i < 2 * maxRegExpNesting; ++i)
            lines += "s = s + '(';\n";
        QVERIFY(regExpNestingAcceptable(lines));
    }

    void guardedEngine_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("result");
        // Script code, not a pattern: joining 1202 empty elements gives 1201 brackets of each
        // kind. As the pattern only arises while the script runs, its source holds no deep literal
        // to find beforehand.
        const QString deep = "Array(1202).join('(') + Array(1202).join(')')";
        // A marker for the rows in which the run must be ended; guardedEngine checks the guard for
        // these instead of a value.
        const QString nested = "nested";
        QTest::newRow("deep constructor") << "new RegExp(" + deep + ")" << nested;
        QTest::newRow("deep call") << "RegExp(" + deep + ")" << nested;
        QTest::newRow("deep match") << "'x'.match(" + deep + ")" << nested;
        QTest::newRow("deep search") << "'x'.search(" + deep + ")" << nested;
        QTest::newRow("deep constructor property") << "new (/x/.constructor)(" + deep + ")" << nested;
        QTest::newRow("deep constructor of the prototype")
            << "new (Object.getPrototypeOf(/x/).constructor)(" + deep + ")" << nested;
        QTest::newRow("deep compile") << "/x/.compile(" + deep + ")" << nested;
        QTest::newRow("deep replace") << "'abc'.replace(new (/x/.constructor)(" + deep + "), 'z')" << nested;
        QTest::newRow("deep Function") << "Function('return /' + " + deep + " + '/')()" << nested;
        QTest::newRow("deep Function through a function's constructor")
            << "new ((function () {}).constructor)('return /' + " + deep + " + '/')" << nested;
        // The script's own catch must not swallow the end of the run, so 'went on' is never the
        // result.
        QTest::newRow("deep in a caught call") << "try { new RegExp(" + deep + "); } catch (e) {} 'went on'" << nested;
        // The text that is checked is the text that compiles: a pattern object is asked once.
        QTest::newRow("pattern text asked once")
            << "var n = 0; 'x'.match({ toString: function () { return n++ ? " + deep + " : 'a'; } }); n" << "1";
        QTest::newRow("shallow constructor") << "new RegExp('a(b)c', 'g').test('xabc')" << "true";
        QTest::newRow("constructor property") << "/x/.constructor === RegExp && new (/x/.constructor)('y').test('y')"
                                              << "true";
        // Changes the existing object in place: its source becomes a(b) and global becomes true,
        // which joined as text give "a(b)true".
        QTest::newRow("shallow compile") << "var r = /x/; r.compile('a(b)', 'g'); r.source + r.global" << "a(b)true";
        QTest::newRow("shallow Function") << "Function('a', 'b', 'return a + b')(2, 3)" << "5";
        QTest::newRow("new Function") << "new Function('return 7')()" << "7";
        QTest::newRow("Function identity")
            << "(function () {}).constructor === Function && (function () {}) instanceof Function" << "true";
        // The engine keeps the groups of the last match on RegExp itself, and they have to stay
        // reachable through the guarded constructor.
        QTest::newRow("legacy match property") << "/a(b)/.test('ab'); RegExp.$1" << "b";
        QTest::newRow("instanceof") << "/x/ instanceof RegExp && new RegExp('x') instanceof RegExp" << "true";
        QTest::newRow("from a RegExp") << "new RegExp(/a+/).source" << "a+";
        QTest::newRow("match with a literal") << "'aXbX'.match(/X/g).length" << "2";
        QTest::newRow("search with a text") << "'abc'.search('c')" << "2";
        // A text given to replace is not a pattern: a lone bracket would not compile as one, but
        // here it is simply found and replaced.
        QTest::newRow("replace with a text") << "'a(b'.replace('(', '-')" << "a-b";
    }
    void guardedEngine()
    {
        QFETCH(QString, code);
        QFETCH(QString, result);
        QScriptEngine engine;
        // Declared after the engine it points to, so it is destroyed first.
        ScriptRunGuard guard(&engine, "guard.js");
        QVERIFY(installRegExpGuard(guard));
        // Runs through the guard and not the engine, so that the guard can end the run and keep
        // the failure for the checks below.
        const QScriptValue value = guard.evaluate(code);
        if (result == QLatin1String("nested")) {
            // Shortened to 80 characters because a value may carry a pattern of more than two
            // thousand.
            QVERIFY2(guard.ended(), qPrintable(value.toString().left(80)));
            QCOMPARE(guard.endMessage(), QString("guard.js: the script's regular expression is too deeply nested"));
            QCOMPARE(guard.failure().kind, ScriptFailure::regExpNesting);
        } else {
            QVERIFY2(!engine.hasUncaughtException(), qPrintable(value.toString().left(80)));
            // Results are compared as text, so the number 7 is expected as "7" and a boolean as
            // "true".
            QCOMPARE(value.toString(), result);
        }
    }
};

VORLA_TEST_MAIN(TestRegExpGuard)
#include "test_regexp_guard.moc"
