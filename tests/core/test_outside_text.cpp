// Text from outside the program as it is shown or logged: no control characters and no
// bidirectional formatting characters, in one line for a window, with its lines for a log.
#include "support/vorla_test.h"

#include "core/ap_outside_text.h"

using ApOutsideText::Lines;

class TestOutsideText : public QObject
{
    Q_OBJECT

private slots:
    void cleaned_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QString>("kept");
        QTest::newRow("plain") << "Video not found (404)" << "Video not found (404)" << "Video not found (404)";
        QTest::newRow("right-to-left override") << QString::fromUtf8("photo\u202egnp.exe") << "photognp.exe"
                                                << "photognp.exe";
        QTest::newRow("embeddings and their end") << QString::fromUtf8("a\u202ab\u202bc\u202cd\u202de") << "abcde"
                                                  << "abcde";
        QTest::newRow("isolates") << QString::fromUtf8("\u2066a\u2067b\u2068c\u2069") << "abc" << "abc";
        QTest::newRow("marks") << QString::fromUtf8("a\u200eb\u200fc\u061cd") << "abcd" << "abcd";
        QTest::newRow("old shaping controls") << QString::fromUtf8("a\u206ab\u206fc") << "abc" << "abc";
        QTest::newRow("terminal escapes") << "\x1b[2J\x1b]0;title\x07red\x1b[0m" << "[2J]0;titlered[0m"
                                          << "[2J]0;titlered[0m";
        QTest::newRow("one-character CSI and DEL") << QString::fromUtf8("a\u009b31mb\x7f") << "a31mb" << "a31mb";
        QTest::newRow("NUL and backspace") << QString::fromLatin1("pass\0word\b\b", 11) << "password" << "password";
        QTest::newRow("line breaks") << "one\r\ntwo\rthree\nfour" << "one two three four" << "one\ntwo\nthree\nfour";
        QTest::newRow("line and paragraph separators") << QString::fromUtf8("a\u2028b\u2029c\u0085d") << "a b c d"
                                                       << "a\nb\nc\nd";
        QTest::newRow("tabs and runs of blanks") << "\t a \t  b  " << "a b" << "\t a \t  b  ";
        // Letters of any script and the joiners they need stay.
        QTest::newRow("right-to-left letters") << QString::fromUtf8("ملف.exe") << QString::fromUtf8("ملف.exe")
                                               << QString::fromUtf8("ملف.exe");
        QTest::newRow("joiners") << QString::fromUtf8("क्\u200dष \u200c") << QString::fromUtf8("क्\u200dष \u200c")
                                 << QString::fromUtf8("क्\u200dष \u200c");
        QTest::newRow("empty") << "" << "" << "";
    }
    void cleaned()
    {
        QFETCH(QString, text);
        QFETCH(QString, joined);
        QFETCH(QString, kept);
        QCOMPARE(ApOutsideText::cleaned(text), joined);
        QCOMPARE(ApOutsideText::cleaned(text, Lines::Kept), kept);
    }
};

VORLA_TEST_MAIN(TestOutsideText)
#include "test_outside_text.moc"
