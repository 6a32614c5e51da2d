// Text from outside the program as it is shown or logged: no control characters, no
// bidirectional formatting characters, nothing that draws nothing or a blank without being a
// space, and no more than a few combining marks in a row; in one line for a window, with its
// lines for a log.
#include "support/vorla_test.h"

#include "core/ap_outside_text.h"

#include <QRandomGenerator>

using ApOutsideText::Lines;

namespace {

const QString ellipsis(QChar(0x2026));

// The line as a text of any size gives it: cleaned whole, then cut.
QString wholeCleanedAndCut(const QString& text, int maxChars, Lines lines)
{
    QString line = ApOutsideText::cleaned(text, lines);
    if (line.size() <= maxChars)
        return line;
    line.truncate(maxChars - 1);
    if (!line.isEmpty() && line.at(line.size() - 1).isHighSurrogate())
        line.chop(1);
    return line + ellipsis;
}

} // namespace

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
        // Zero-width joiners go too: a script's words need no ligature to be read.
        QTest::newRow("joiners") << QString::fromUtf8("क्\u200dष \u200c") << QString::fromUtf8("क्ष")
                                 << QString::fromUtf8("क्ष ");
        QTest::newRow("combining marks a language needs") << QString::fromUtf8("Vie\u0323\u0302t re\u0301sume\u0301")
                                                          << QString::fromUtf8("Vie\u0323\u0302t re\u0301sume\u0301")
                                                          << QString::fromUtf8("Vie\u0323\u0302t re\u0301sume\u0301");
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

    // Each character that draws nothing, or a blank without being a space, is taken out
    // between two letters, in both forms.
    void invisibleCharactersAreTakenOut_data()
    {
        QTest::addColumn<uint>("character");
        const struct
        {
            const char* name;
            uint code;
        } rows[] = {{"braille pattern blank", 0x2800},     {"Hangul filler", 0x3164},
                    {"halfwidth Hangul filler", 0xffa0},   {"Hangul choseong filler", 0x115f},
                    {"Hangul jungseong filler", 0x1160},   {"Khmer inherent vowel aq", 0x17b4},
                    {"Khmer inherent vowel aa", 0x17b5},   {"Mongolian vowel separator", 0x180e},
                    {"Mongolian variation selector", 0x180b}, {"zero width space", 0x200b},
                    {"zero width non-joiner", 0x200c},     {"zero width joiner", 0x200d},
                    {"word joiner", 0x2060},               {"function application", 0x2061},
                    {"invisible times", 0x2062},           {"invisible separator", 0x2063},
                    {"invisible plus", 0x2064},            {"unassigned in the format block", 0x2065},
                    {"byte-order mark", 0xfeff},           {"soft hyphen", 0x00ad},
                    {"variation selector 16", 0xfe0f},     {"variation selector 17", 0xe0100},
                    {"language tag", 0xe0001},             {"tag space", 0xe0020},
                    {"tag latin letter", 0xe0041},         {"cancel tag", 0xe007f},
                    {"unassigned in the tag block", 0xe0000}, {"interlinear annotation anchor", 0xfff9},
                    {"musical symbol begin beam", 0x1d173}, {"shorthand format letter overlap", 0x1bca0}};
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.code;
    }
    void invisibleCharactersAreTakenOut()
    {
        QFETCH(uint, character);
        // Not through a UTF-32 decoder: it would take a byte-order mark for one and drop it.
        QString one;
        if (QChar::requiresSurrogates(character))
            one = QString(QChar(QChar::highSurrogate(character))) + QChar(QChar::lowSurrogate(character));
        else
            one = QChar(character);
        QCOMPARE(one.toUcs4(), QVector<uint>{character});
        QCOMPARE(ApOutsideText::cleaned("a" + one + "b"), QStringLiteral("ab"));
        QCOMPARE(ApOutsideText::cleaned("a" + one + "b", Lines::Kept), QStringLiteral("ab"));
        // A wall of them cannot push what follows onto a line of its own.
        QCOMPARE(ApOutsideText::cleaned("Error: \"x\"" + one.repeated(500) + "Vorla: enter your password"),
                 QStringLiteral("Error: \"x\"Vorla: enter your password"));
    }

    // Combining marks in a row are cut to a few after each character, however they come: one
    // mark repeated, many kinds, enclosing marks, marks beyond the first plane, marks that
    // what is taken out between them joins into one run, and marks at the start.
    void combiningMarksAreCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const int most = ApOutsideText::maxMarksInARow;
        const QString acute(QChar(0x0301));
        QTest::newRow("one mark, repeated") << "a" + acute.repeated(300) + "b" << "a" + acute.repeated(most) + "b";
        QString kinds;
        for (ushort m = 0x0300; m < 0x0370; ++m)
            kinds += QChar(m);
        QTest::newRow("every kind of the block") << "Z" + kinds + kinds << "Z" + kinds.left(most);
        const QString ring(QChar(0x20dd));
        QTest::newRow("enclosing circles") << "o" + ring.repeated(50) << "o" + ring.repeated(most);
        const QString stem = QString::fromUcs4(U"\U0001D165");
        QTest::newRow("marks beyond the first plane")
            << "n" + stem.repeated(40) + "." << "n" + stem.repeated(most) + ".";
        QTest::newRow("joined across what is taken out")
            << "e" + (acute + QChar(0x200b)).repeated(40) << "e" + acute.repeated(most);
        QTest::newRow("at the start") << acute.repeated(40) + "x" << acute.repeated(most) + "x";
        QTest::newRow("each character its own") << ("a" + acute.repeated(5)).repeated(3)
                                                << ("a" + acute.repeated(most)).repeated(3);
    }
    void combiningMarksAreCut()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ApOutsideText::cleaned(text), expected);
        QCOMPARE(ApOutsideText::cleaned(text, Lines::Kept), expected);
    }

    // A half of a surrogate pair alone is no character; a whole pair stays whole.
    void surrogates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lone high") << QString("a") + QChar(0xd83d) + "b" << "ab";
        QTest::newRow("lone low") << QString("a") + QChar(0xde00) + "b" << "ab";
        QTest::newRow("high at the end") << QString("a") + QChar(0xd83d) << "a";
        QTest::newRow("pair") << QString::fromUcs4(U"a\U0001F600b") << QString::fromUcs4(U"a\U0001F600b");
    }
    void surrogates()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ApOutsideText::cleaned(text), expected);
    }

    // A line cut for its place: the cleaned text whole when it fits, else its start and an
    // ellipsis, never half a pair; what cleaning takes out does not count against the length.
    void cleanedShort_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keptLines");
        QTest::addColumn<QString>("expected"); // at most 10 characters
        const QString smile = QString::fromUcs4(U"\U0001F600");
        const QString zeroWidth(QChar(0x200b));
        QTest::newRow("fits") << "short text" << false << "short text";
        QTest::newRow("one more") << "short text!" << false << "short tex" + ellipsis;
        QTest::newRow("pair across the cut") << "abcdefgh" + smile + "z" << false << "abcdefgh" + ellipsis;
        QTest::newRow("pair before the cut") << "abcdefg" + smile + "yz" << false << "abcdefg" + smile + ellipsis;
        QTest::newRow("taken out beyond the length") << "short" + zeroWidth.repeated(20) + "\x1b\u202etext" << false
                                                     << "shorttext";
        QTest::newRow("blanks joined") << "a" + QString(30, ' ') + "b c d e f g" << false << "a b c d e" + ellipsis;
        QTest::newRow("lines kept") << "one\r\ntwo\nthree" << true << "one\ntwo\nt" + ellipsis;
        QTest::newRow("megabytes") << QString(4 << 20, 'x') << false << QString(9, 'x') + ellipsis;
        QTest::newRow("megabytes of lines") << QString("line\n").repeated(1 << 20) << true << "line\nline" + ellipsis;
        // Only the start of a text is read: one whose start cleaning takes out whole shows as
        // cut.
        QTest::newRow("nothing to show in its start")
            << zeroWidth.repeated(10 * ApOutsideText::lookFactor + 1) + "hidden" << false << ellipsis;
    }
    void cleanedShort()
    {
        QFETCH(QString, text);
        QFETCH(bool, keptLines);
        QFETCH(QString, expected);
        QCOMPARE(ApOutsideText::cleanedShort(text, 10, keptLines ? Lines::Kept : Lines::Joined), expected);
    }

    // For a text that is not made mostly of what cleaning takes out, reading only its start
    // changes nothing: texts of every size around the cut and the part that is read, of letters,
    // blanks, line breaks, pairs, lone halves of pairs, combining marks and characters taken out.
    void cleanedShortIsTheStartOfTheWholeLine()
    {
        const QStringList pieces{"a",      "b",      "\u0627", " ",      "  ",     "\t",     "\r\n",    "\r",
                                 "\n",     "\u0301", "\u200b", "\u202e", "\x1b",   "\u2800", QString::fromUcs4(U"\U0001F600"),
                                 QString(QChar(0xd83d)), QString(QChar(0xde00))};
        QRandomGenerator random(2026);
        for (const int maxChars : {1, 2, 10, 200, 256}) {
            const int looked = maxChars * ApOutsideText::lookFactor;
            for (int round = 0; round < 60; ++round) {
                const int size = random.bounded(3 * looked + 20);
                QString text;
                while (text.size() < size) {
                    // Letters come most often, as in a real text.
                    const int pick = random.bounded(3 * pieces.size());
                    text += pick < 2 * pieces.size() ? pieces.at(pick % 3) : pieces.at(pick - 2 * pieces.size());
                }
                for (const Lines lines : {Lines::Joined, Lines::Kept}) {
                    const QString got = ApOutsideText::cleanedShort(text, maxChars, lines);
                    QVERIFY2(got == wholeCleanedAndCut(text, maxChars, lines),
                             qPrintable(QString("%1 characters, cut at %2").arg(text.size()).arg(maxChars)));
                    QVERIFY(got.size() <= maxChars);
                    QVERIFY(got.isEmpty() || !got.at(got.size() - 1).isHighSurrogate());
                }
            }
        }
    }
};

VORLA_TEST_MAIN(TestOutsideText)
#include "test_outside_text.moc"
