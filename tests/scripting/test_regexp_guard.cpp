// Regular expressions nested too deeply are refused before the engine compiles them; the
// rest of RegExp behaves as the engine's own.
#include "support/vorla_test.h"

#include "scripting/regexp_guard.h"
#include "scripting/script_run_guard.h"

#include <QScriptEngine>

class TestRegExpGuard : public QObject
{
    Q_OBJECT

private slots:
    void nesting_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("depth");
        QTest::newRow("flat") << "abc" << 0;
        QTest::newRow("two levels") << "(a(b))(c)" << 2;
        QTest::newRow("escaped brackets") << "\\(\\(a\\)" << 0;
        QTest::newRow("brackets in a class") << "[((((]x" << 0;
        QTest::newRow("escaped end of class") << "[\\](](a)" << 1;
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
        QVERIFY(regExpNestingAcceptable("var a = ((1 + 2) * [3][0]);\n" + QString(maxRegExpNesting, '(')));
        QVERIFY(!regExpNestingAcceptable("var r = /" + QString(maxRegExpNesting + 1, '(') + "/;"));
        // Each line starts afresh: unbalanced brackets in texts do not add up.
        QString lines;
        for (int i = 0; i < 2 * maxRegExpNesting; ++i)
            lines += "s = s + '(';\n";
        QVERIFY(regExpNestingAcceptable(lines));
    }

    void guardedEngine_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("result");
        const QString deep = "Array(1202).join('(') + Array(1202).join(')')";
        QTest::newRow("deep constructor") << "new RegExp(" + deep + ")" << "SyntaxError";
        QTest::newRow("deep call") << "RegExp(" + deep + ")" << "SyntaxError";
        QTest::newRow("deep match") << "'x'.match(" + deep + ")" << "SyntaxError";
        QTest::newRow("deep search") << "'x'.search(" + deep + ")" << "SyntaxError";
        QTest::newRow("shallow constructor") << "new RegExp('a(b)c', 'g').test('xabc')" << "true";
        QTest::newRow("legacy match property") << "/a(b)/.test('ab'); RegExp.$1" << "b";
        QTest::newRow("instanceof") << "/x/ instanceof RegExp && new RegExp('x') instanceof RegExp" << "true";
        QTest::newRow("from a RegExp") << "new RegExp(/a+/).source" << "a+";
        QTest::newRow("match with a literal") << "'aXbX'.match(/X/g).length" << "2";
        QTest::newRow("search with a text") << "'abc'.search('c')" << "2";
        QTest::newRow("replace with a text") << "'a(b'.replace('(', '-')" << "a-b";
    }
    void guardedEngine()
    {
        QFETCH(QString, code);
        QFETCH(QString, result);
        QScriptEngine engine;
        ScriptRunGuard guard(&engine, "guard.js");
        QVERIFY(installRegExpGuard(guard));
        const QScriptValue value = guard.evaluate(code);
        if (result == QLatin1String("SyntaxError")) {
            QVERIFY(engine.hasUncaughtException());
            QVERIFY2(value.toString().startsWith("SyntaxError") && value.toString().contains("nested"),
                     qPrintable(value.toString()));
        } else {
            QVERIFY2(!engine.hasUncaughtException(), qPrintable(value.toString()));
            QCOMPARE(value.toString(), result);
        }
    }
};

VORLA_TEST_MAIN(TestRegExpGuard)
#include "test_regexp_guard.moc"
