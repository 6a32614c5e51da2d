/*
 * Calls the text and HTML helpers directly, without a script engine, and compares what they return
 * with literal results. Most checks come in pairs: the slot ending in _data fills a table of named
 * rows, and Qt Test runs the slot of the same name once per row, where QFETCH reads the columns by
 * name and type. A column renamed or retyped in one slot must therefore change in the other too.
 * One test instead compares the URL decoder with a slow model on generated input, and two list
 * their cases inline. The default locale is fixed before the other slots run.
 */
#include "support/vorla_test.h"

#include "scripting/html_format_helpers.h"
#include "scripting/text_tools.h"

#include <QLocale>

class TestTextHelpers : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the test slots. Expected texts such as "1,234.5" and
    // "1,024.00 KB" use the comma and dot of US English, so the default locale is set here instead
    // of being taken from the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void copyRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("result");
        // The end index is exclusive: 1 to 3 in "abcdef" takes the characters at 1 and 2.
        QTest::newRow("middle") << "abcdef" << 1 << 3 << "bc";
        QTest::newRow("end past the length") << "abc" << 1 << 10 << "bc";
        QTest::newRow("empty range") << "abc" << 2 << 2 << "";
        QTest::newRow("reversed range") << "abc" << 2 << 1 << "";
        // A negative start counts as 0 and not as a distance from the end, so -5 to 2 gives the
        // first two characters.
        QTest::newRow("negative start") << "abc" << -5 << 2 << "ab";
        QTest::newRow("negative end") << "abcdef" << -5 << -1 << "";
        QTest::newRow("empty text") << "" << 0 << 3 << "";
    }
    void copyRange()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, result);
        // QCOMPARE holds a null QString equal to an empty one, so the rows expecting "" do not
        // tell the two apart.
        QCOMPARE(copy(text, start, end), result);
    }

    void between_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("startMarker");
        QTest::addColumn<QString>("endMarker");
        QTest::addColumn<QString>("result");
        QTest::newRow("tags") << "<b>x</b>" << "<b>" << "</b>" << "x";
        QTest::newRow("start missing") << "<b>x</b>" << "<i>" << "</b>" << "";
        QTest::newRow("end missing") << "<b>x</b>" << "<b>" << "</i>" << "";
        // The end marker counts only behind the start marker. Here "]" stands at 0 and "[" at 2
        // with no "]" after it, so the result is empty.
        QTest::newRow("end only before start") << "]a[b" << "[" << "]" << "";
        QTest::newRow("first pair") << "[1][2]" << "[" << "]" << "1";
        // An empty start marker matches at the beginning, so the result is the text up to ";".
        QTest::newRow("empty start marker") << "ab;cd" << "" << ";" << "ab";
        // An empty end marker gives an empty result, not the rest of the text.
        QTest::newRow("empty end marker") << "ab;cd" << "a" << "" << "";
        QTest::newRow("case-sensitive") << "<B>x</B><b>y</b>" << "<b>" << "</b>" << "y";
    }
    void between()
    {
        QFETCH(QString, text);
        QFETCH(QString, startMarker);
        QFETCH(QString, endMarker);
        QFETCH(QString, result);
        QCOMPARE(copyBetween(text, startMarker, endMarker), result);
    }

    void cleanUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("result");
        QTest::newRow("blank") << "/a%20b" << "/a b";
        // Here the "?" comes before the escape and the text is returned unchanged; in the next row
        // the escape comes first and is decoded.
        QTest::newRow("query first stays") << "/p?q=a%20b" << "/p?q=a%20b";
        QTest::newRow("escape before query") << "/a%20b?q=1" << "/a b?q=1";
        // "%25" decodes to "%", which joins the following "41" to form "%41", and that decodes to
        // "A".
        QTest::newRow("decoded percent decoded again") << "/a%2541" << "/aA";
        QTest::newRow("repeated escape") << "/%41%41" << "/AA";
        // C3 A9 is the UTF-8 form of one accented letter, but the decoder works escape by escape
        // and gives two characters, U+00C3 and U+00A9.
        QTest::newRow("one character per escape") << "%C3%A9" << QString(QChar(0xC3)) + QChar(0xA9);
        // Three characters are consumed even when the two after "%" are no hexadecimal number; the
        // code is then 0, so the five characters become three with U+0000 in the middle.
        QTest::newRow("not hexadecimal") << "a%zzb" << QString("a") + QChar(0) + "b";
        QTest::newRow("percent at the end") << "ab%" << QString("ab") + QChar(0);
        QTest::newRow("nothing to do") << "/plain" << "/plain";
    }
    void cleanUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, result);
        QCOMPARE(cleanURL(url), result);
    }

    // The indexed decoder gives what replacing the first escape everywhere, pass after
    // pass, gives, on texts where escapes decode to "%" and overlap.
    void cleanUrlFollowsTheStepwiseRule()
    {
        // The model takes the first "%" with up to two characters after it, replaces that text
        // wherever it occurs, and searches again from the start. A pass either shortens the text
        // or turns a final lone "%" into U+0000, so on the parts used below the loop ends.
        const auto stepwise = [](QString url) {
            int at;
            while ((at = url.indexOf(QLatin1Char('%'))) >= 0) {
                const QString escape = url.mid(at, 3);
                bool ok = false;
                const int code = escape.mid(1).toInt(&ok, 16);
                url.replace(escape, QString(QChar(ushort(ok ? code : 0))), Qt::CaseSensitive);
            }
            return url;
        };
        // The parts are chosen so that neighbours form new escapes. "%25" followed by "%41"
        // becomes "%%41" after one pass; the next pass takes "%%4", which is not hexadecimal, and
        // leaves U+0000 and "1", where a plain left-to-right decoder would give "%A". No part
        // holds a "?", because the model does not know the query rule.
        const QStringList parts = {"a", "/", "%25", "%41", "%2f", "%5A", "%24", "%%", "%", "%2", "%g1"};
        // A fixed seed makes each run test the same texts, so a failure can be repeated.
        quint32 seed = 12345;
        for (int round = 0; round < 20000; ++round) {
            QString url;
            seed = seed * 1103515245u + 12345u;
            // Between 1 and 7 parts are joined. The upper 16 bits of the seed are used because the
            // low bits of such a generator repeat after short periods; the unsigned arithmetic
            // wraps around by definition.
            for (quint32 n = 1 + (seed >> 16) % 7, k = 0; k < n; ++k) {
                seed = seed * 1103515245u + 12345u;
                url += parts.at(int((seed >> 16) % quint32(parts.size())));
            }
            QCOMPARE(cleanURL(url), stepwise(url));
        }
    }

    void entityNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("numeric");
        QTest::newRow("eacute") << "&eacute;" << "&#233;";
        QTest::newRow("amp") << "&amp;" << "&#38;";
        // Entity names differ by case: the capital letter is 201, the small one above is 233.
        QTest::newRow("capital Eacute") << "&Eacute;" << "&#201;";
        // A name outside the table gives an empty text, not the name itself.
        QTest::newRow("euro not in table") << "&euro;" << "";
        QTest::newRow("yuml last row") << "&yuml;" << "&#255;";
    }
    void entityNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, numeric);
        QCOMPARE(htmlCodeToHtmlChar(name), numeric);
    }

    void referenceToChar_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("character");
        QTest::newRow("amp") << "&amp;" << "&";
        QTest::newRow("lt") << "&lt;" << "<";
        QTest::newRow("gt") << "&gt;" << ">";
        QTest::newRow("decimal") << "&#39;" << "'";
        QTest::newRow("nbsp") << "&nbsp;" << QString(QChar(0xA0));
        QTest::newRow("unknown name") << "&bogus;" << " ";
        // Numeric references are read as decimal only; the hexadecimal form ends up as a blank,
        // just like an unknown name.
        QTest::newRow("hexadecimal") << "&#x41;" << " ";
        // The result is a single 16-bit QChar, so only the low 16 bits survive: 65601 - 65536 =
        // 65, the code of "A".
        QTest::newRow("beyond 16 bits") << "&#65601;" << "A";
    }
    void referenceToChar()
    {
        QFETCH(QString, reference);
        QFETCH(QString, character);
        QCOMPARE(QString(htmlToChar(reference)), character);
    }

    void numericToName_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("name");
        QTest::newRow("eacute") << "&#233;" << "&eacute;";
        QTest::newRow("lt") << "&#60;" << "&lt;";
        QTest::newRow("quot") << "&#34;" << "&quot;";
        QTest::newRow("nbsp") << "&#160;" << "&nbsp;";
        QTest::newRow("A has no name") << "&#65;" << "";
        QTest::newRow("156 has no name") << "&#156;" << "";
        QTest::newRow("300 has no name") << "&#300;" << "";
        // Text that is no reference gives the same empty result as a valid code without a name, so
        // a caller cannot tell the two cases apart.
        QTest::newRow("not a reference") << "abc" << "";
    }
    void numericToName()
    {
        QFETCH(QString, reference);
        QFETCH(QString, name);
        QCOMPARE(htmlCharToHtmlCode(reference), name);
    }

    void charToReference_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("names");
        QTest::addColumn<QString>("result");
        QTest::newRow("lt named") << "<" << true << "&lt;";
        QTest::newRow("lt numeric") << "<" << false << "&#60;";
        QTest::newRow("letter") << "a" << true << "a";
        QTest::newRow("digit") << "7" << true << "7";
        QTest::newRow("tilde") << "~" << true << "~";
        QTest::newRow("line feed") << "\n" << true << "&#10;";
        // Asking for names is only a preference: a character without a name in the table falls
        // back to its decimal code, here 0x20AC = 8364.
        QTest::newRow("euro named") << QString(QChar(0x20AC)) << true << "&#8364;";
        QTest::newRow("euro numeric") << QString(QChar(0x20AC)) << false << "&#8364;";
        QTest::newRow("156 named") << QString(QChar(0x9C)) << true << "&#156;";
        QTest::newRow("nul") << QString(QChar(0)) << true << "";
        QTest::newRow("double quote") << "\"" << true << "&quot;";
        QTest::newRow("ampersand numeric") << "&" << false << "&#38;";
    }
    void charToReference()
    {
        QFETCH(QString, character);
        QFETCH(bool, names);
        QFETCH(QString, result);
        // at(0) needs at least one character in the row. The "nul" row meets this, since
        // QString(QChar(0)) has length 1.
        QCOMPARE(charToHtml(character.at(0), names), result);
    }

    void textToHtml()
    {
        // The "&" that starts "&lt;" must not be escaped again; only the "&" of the source text
        // becomes "&amp;".
        QCOMPARE(strToHtml("a<b & c", true), QString("a&lt;b &amp; c"));
        QCOMPARE(strToHtml("a<b", false), QString("a&#60;b"));
        // UTF-8 bytes carried as Latin-1 characters get their real character back.
        QCOMPARE(strToHtml(QString::fromLatin1("caf\xc3\xa9"), true), QString("caf&eacute;"));
        // The conversion stops at the first zero byte.
        QCOMPARE(strToHtml(QString("ab") + QChar(0) + "cd", true), QString("ab"));
        // A byte that is not UTF-8 becomes the replacement character.
        QCOMPARE(strToHtml(QString::fromLatin1("x\xe9y"), false), QString("x&#65533;y"));
    }

    void htmlToText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("amp") << "a &amp; b" << "a & b";
        QTest::newRow("numeric") << "&#65;&#66;" << "AB";
        QTest::newRow("lone ampersand") << "Tom & Jerry" << "Tom & Jerry";
        // Everything from "&" to the next ";" is taken as one reference. "& b;" is unknown and
        // becomes a blank, which together with the blanks on both sides makes three. Without a
        // semicolon, as in the row above, the "&" stays.
        QTest::newRow("ampersand to semicolon") << "a & b; c" << "a   c";
        QTest::newRow("unknown name") << "x&bogus;y" << "x y";
        QTest::newRow("title") << "Cats &amp; Dogs &eacute;t&eacute;" << QString("Cats & Dogs ") + QChar(0xE9) + "t" + QChar(0xE9);
    }
    void htmlToText()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(htmlToStr(html), text);
    }

    void singleLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // A run of white space shrinks to its first character, and both ends are trimmed. The run
        // between the letters begins with a blank here, with a line break in the next row and with
        // a tab in the one after.
        QTest::newRow("runs reduced") << "  a \n\n b  " << "a b";
        QTest::newRow("line break kept") << "a\n\nb" << "a\nb";
        QTest::newRow("tab first") << "a\t  b" << "a\tb";
        QTest::newRow("only spaces") << "   " << "";
    }
    void singleLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(multiLineToSingleLine(text), result);
    }

    void numbers()
    {
        QCOMPARE(calculePercent(1, 4), 25.0f);
        // A total of zero gives 0 percent instead of the infinity that a float division would
        // produce.
        QCOMPARE(calculePercent(3, 0), 0.0f);
        QCOMPARE(floatToStr(1234.5f, 1), QString("1,234.5"));
        QCOMPARE(intToMinLength(5, 2), QString("05"));
        QCOMPARE(intToMinLength(123, 2), QString("123"));
        // The sign counts towards the minimum length, so -5 needs just one zero to reach three
        // characters.
        QCOMPARE(intToMinLength(-5, 3), QString("-05"));
        QCOMPARE(intToMinLength(-5, 2), QString("-5"));
        QCOMPARE(intToMinLength(0, 0), QString("0"));
    }

    void fileSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("500") << 500 << "500.00 bytes";
        // The unit changes only above 1024, not at it. 1025 / 1024 is about 1.001 and prints as
        // "1.00 KB", and the same rule keeps 1048576 at "1,024.00 KB".
        QTest::newRow("1024 stays bytes") << 1024 << "1,024.00 bytes";
        QTest::newRow("1025") << 1025 << "1.00 KB";
        QTest::newRow("1536") << 1536 << "1.50 KB";
        QTest::newRow("1 MiB stays KB") << 1048576 << "1,024.00 KB";
        QTest::newRow("1 MiB + 1") << 1048577 << "1.00 MB";
        // The largest int is one byte short of 2 GiB, and rounding to two decimals turns it into
        // "2.00".
        QTest::newRow("largest") << 2147483647 << "2.00 GB";
        QTest::newRow("negative") << -1 << "-1.00 bytes";
    }
    void fileSizes()
    {
        QFETCH(int, size);
        QFETCH(QString, text);
        QCOMPARE(fileSizeToString(size), text);
    }

    void durations_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<bool>("keepNegative");
        QTest::addColumn<QString>("text");
        QTest::newRow("3725") << 3725 << false << false << "1h 2m 5s";
        QTest::newRow("3725 compact") << 3725 << true << false << "1h2m5s";
        QTest::newRow("65 compact") << 65 << true << false << "1m5s";
        // Compact output drops the parts that are zero as well as the blanks, so 3600 leaves "1h"
        // and 0 leaves nothing at all.
        QTest::newRow("3600 compact") << 3600 << true << false << "1h";
        QTest::newRow("0") << 0 << false << false << "0h 0m 0s";
        QTest::newRow("0 compact") << 0 << true << false << "";
        // A negative duration counts as 0 unless keepNegative is set, as in the next row.
        QTest::newRow("-5") << -5 << false << false << "0h 0m 0s";
        QTest::newRow("-5 kept compact") << -5 << true << true << "-5s";
    }
    void durations()
    {
        QFETCH(int, seconds);
        QFETCH(bool, compact);
        QFETCH(bool, keepNegative);
        QFETCH(QString, text);
        QCOMPARE(secondsToHMS(seconds, compact, keepNegative), text);
    }

    void formattedDurations_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("hideHours");
        QTest::addColumn<bool>("hideMinutes");
        QTest::addColumn<bool>("keepNegative");
        QTest::addColumn<QString>("text");
        QTest::newRow("3725 all shown") << 3725 << false << false << false << "1:02:05";
        QTest::newRow("65 both hidden") << 65 << true << true << false << "01:05";
        QTest::newRow("5 both hidden") << 5 << true << true << false << "05";
        // Hiding applies to leading zero parts only. 3605 is 1 hour, 0 minutes and 5 seconds; the
        // hour is shown, so the minutes must stay as "00" or the text would read as 1 minute 5.
        QTest::newRow("3605 both hidden") << 3605 << true << true << false << "1:00:05";
        // hideMinutes has no effect while the hours are shown, even when these are 0.
        QTest::newRow("5 minutes hidden") << 5 << false << true << false << "0:00:05";
        QTest::newRow("5 hours hidden") << 5 << true << false << false << "00:05";
        QTest::newRow("negative counts as 0") << -5 << false << false << false << "0:00:00";
    }
    void formattedDurations()
    {
        QFETCH(int, seconds);
        QFETCH(bool, hideHours);
        QFETCH(bool, hideMinutes);
        QFETCH(bool, keepNegative);
        QFETCH(QString, text);
        QCOMPARE(secondsToHMS_formatted(seconds, ":", hideHours, hideMinutes, keepNegative), text);
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output is included below, where
// the full class is already known.
VORLA_TEST_MAIN(TestTextHelpers)
#include "test_text_helpers.moc"
