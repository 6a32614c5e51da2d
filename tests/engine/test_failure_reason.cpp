#include "support/vorla_test.h"

#include "core/ap_outside_text.h"
#include "engine/net/ap_failure_reason.h"

#include <QCoreApplication>
#include <QTranslator>

#include <functional>
#include <type_traits>

namespace {

// Marks every text it is asked for, so a test sees which were looked up and under which name.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QStringLiteral("<%1|%2>").arg(QLatin1String(context), QLatin1String(sourceText));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// A reason made from outside words.
using ReasonOfWords = std::function<QString(const ApFailureReason::ServerWords&)>;
Q_DECLARE_METATYPE(ReasonOfWords)

class TestFailureReason : public QObject
{
    Q_OBJECT

private slots:
    // The FTP client's failures read as the HTTP client's do, and the library's lines become one.
    void transportTexts_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("text");
        const QString detail = QStringLiteral("  first line\n second line ");
        using ApFailureReason::ServerWords;
        QTest::newRow("ftp refused")
            << ApFailureReason::ftpTransport(ServerWords(QStringLiteral("Connection REFUSED by peer")))
            << ApFailureReason::connectionRefused();
        QTest::newRow("ftp timed out, over lines")
            << ApFailureReason::ftpTransport(ServerWords(QStringLiteral("Login timed\nout")))
            << ApFailureReason::timedOut();
        QTest::newRow("ftp other") << ApFailureReason::ftpTransport(ServerWords(detail))
                                   << "FTP error: first line second line";
        QTest::newRow("certificate, over lines") << ApFailureReason::secureConnectionFailed(ServerWords(detail))
                                                 << "Secure connection failed: first line second line";
        QTest::newRow("no cause given") << ApFailureReason::secureConnectionFailed(ServerWords(QString()))
                                        << "Secure connection failed";
        QTest::newRow("code only") << ApFailureReason::networkError(56) << "Network error (code 56)";
    }
    void transportTexts()
    {
        QFETCH(QString, reason);
        QFETCH(QString, text);
        QCOMPARE(reason, text);
    }

    // Whatever a server sends reaches a reason as one line of text, its own words no longer than
    // a reason keeps them, through every reason that carries outside words: a terminal's escape
    // sequences and bell, a C1 control read from a Latin-1 byte, a right-to-left override and
    // 60 KB of text. Words reach a reason only in that form.
    void outsideWordsReachEveryReasonCleanedAndCut_data()
    {
        static_assert(!std::is_convertible<QString, ApFailureReason::ServerWords>::value,
                      "outside words become reason words only through the filter");
        using namespace ApFailureReason;
        using Reason = ReasonOfWords;
        QTest::addColumn<Reason>("reason");
        QTest::newRow("status phrase") << Reason([](const ServerWords& w) { return httpStatus(500, w); });
        QTest::newRow("transfer coding") << Reason([](const ServerWords& w) { return unreadableCoding(w); });
        QTest::newRow("certificate names") << Reason([](const ServerWords& w) { return secureConnectionFailed(w); });
        QTest::newRow("FTP client's text") << Reason([](const ServerWords& w) { return ftpTransport(w); });
        QTest::newRow("redirect address")
            << Reason([](const ServerWords& w) { return atRedirect(closedEarly(), 3, w); });
        QTest::newRow("redirect address, path kept") << Reason([](const ServerWords& w) {
            return QString(atRedirect(fileError(QStringLiteral("/srv/a b"), QStringLiteral("x")), 3, w));
        });
    }
    void outsideWordsReachEveryReasonCleanedAndCut()
    {
        QFETCH(ReasonOfWords, reason);
        const QString raw = QString::fromLatin1("gzip\x1b]0;pwned\x07\x1b[31mRED\x9b\r\n\tline")
                            + QChar(0x202e) + QStringLiteral("exe.png") + QString(60000, QLatin1Char('x'));
        const QString none = reason(ApFailureReason::ServerWords(QString()));
        const QString got = reason(ApFailureReason::ServerWords(raw));
        for (int i = 0; i < got.size(); ++i) {
            const uint c = got.at(i).unicode();
            QVERIFY2(!ApOutsideText::isHidden(c) && c != '\n' && c != '\r' && c != '\t',
                     qPrintable(QStringLiteral("U+%1 at %2").arg(c, 4, 16, QLatin1Char('0')).arg(i)));
        }
        QVERIFY2(got.contains(QStringLiteral("gzip]0;pwned[31mRED line")), qPrintable(got));
        // Beside the words, at most a separator (": ") that a reason without them leaves out.
        QVERIFY2(got.size() <= none.size() + 2 + ApFailureReason::maxServerWords, qPrintable(got));
        QVERIFY(got.contains(QString(50, QLatin1Char('x')) + QChar(0x2026)));
    }

    // The path a reason names, found where the reason holds it; none in a reason that names
    // no path, though it holds a "/" (an address, a server's words).
    void pathOfAReason_data()
    {
        using namespace ApFailureReason;
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("path"); // empty: none
        const QString plain = QStringLiteral("/srv/downloads/a.iso");
        const QString spaced = QStringLiteral("/srv/my downloads/a b.iso");
        const QString colons = QStringLiteral("/srv/12:30 take/a:b.iso");
        const QString arabic = QString::fromUtf8("/srv/تنزيلات/ملف.iso");
        QTest::newRow("cannot write") << fileError(plain, QStringLiteral("Read-only file system")) << plain;
        QTest::newRow("cannot write, spaces") << fileError(spaced, QStringLiteral("No space left on device")) << spaced;
        QTest::newRow("cannot write, colons without a space") << fileError(colons, QStringLiteral("Bad address"))
                                                              << colons;
        QTest::newRow("cannot write, a colon in the detail")
            << fileError(plain, QStringLiteral("Error: Permission denied")) << plain;
        QTest::newRow("cannot write, Arabic folder") << fileError(arabic, QStringLiteral("Is a directory")) << arabic;
        QTest::newRow("cannot write, at a redirect")
            << atRedirect(fileError(spaced, QStringLiteral("File too large")), 2, ServerWords(QStringLiteral("http://h:81/a/b")))
            << spaced;
        QTest::newRow("file holds other bytes") << fileNotAsWritten(spaced, 10, 20) << spaced;
        QTest::newRow("another file in its place") << notTheTasksFile(plain) << plain;
        QTest::newRow("another task's path") << usedByAnotherTask(spaced) << spaced;
        QTest::newRow("data not the task's") << notTheTasksData(arabic) << arabic;
        QTest::newRow("file gone") << fileGone(colons) << colons;
        QTest::newRow("status with a slash") << httpStatus(404, ServerWords(QStringLiteral("Not Found /a/b")))
                                             << QString();
        QTest::newRow("redirect address")
            << atRedirect(tooManyRedirects(), 10, ServerWords(QStringLiteral("http://h/a/b"))) << QString();
        QTest::newRow("FTP words") << ftpTransport(ServerWords(QStringLiteral("550 /pub/x: Cannot write /x: no")))
                                   << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void pathOfAReason()
    {
        QFETCH(QString, reason);
        QFETCH(QString, path);
        const ApFailureReason::PathSpan span = ApFailureReason::pathIn(reason);
        QCOMPARE(reason.mid(span.start, span.length), path);
        QCOMPARE(span.length, path.size());
    }

    // A reason that names a path carries it beside its words, whole, whatever it holds: the
    // window lays it out from there, in any language. One found at a redirect keeps it.
    void reasonCarriesItsPath_data()
    {
        using namespace ApFailureReason;
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("path"); // the one carried
        const QString path = QStringLiteral("/srv/12: 30/a: b.iso");
        const auto row = [](const char* name, const ApFailure& reason) {
            QTest::newRow(name) << static_cast<const QString&>(reason) << reason.path;
        };
        row("cannot write", fileError(path, QStringLiteral("Error: Permission denied")));
        row("file holds other bytes", fileNotAsWritten(path, 10, 20));
        row("another file in its place", notTheTasksFile(path));
        row("file gone", fileGone(path));
        row("another task's path", usedByAnotherTask(path));
        row("data not the task's", notTheTasksData(path));
        row("cannot write, at a redirect",
            atRedirect(fileError(path, QStringLiteral("x")), 2, ServerWords(QStringLiteral("http://h/a"))));
        row("the library's words on a file", onFile(path, QStringLiteral("Not a directory")));
    }
    void reasonCarriesItsPath()
    {
        QFETCH(QString, reason);
        QFETCH(QString, path);
        QCOMPARE(path, QStringLiteral("/srv/12: 30/a: b.iso"));
        QVERIFY(reason.contains(path));
    }

    // A reason is found in the words of the translation in force, and in English, whichever
    // was in force when it was made.
    void pathInTheLanguageOfTheMoment()
    {
        const QString path = QStringLiteral("/srv/a b/c.iso");
        const QString english = ApFailureReason::notTheTasksData(path);
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QString marked = ApFailureReason::notTheTasksData(path);
        const ApFailureReason::PathSpan inMarked = ApFailureReason::pathIn(marked);
        const ApFailureReason::PathSpan inEnglish = ApFailureReason::pathIn(english);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(marked != english);
        QCOMPARE(marked.mid(inMarked.start, inMarked.length), path);
        QCOMPARE(english.mid(inEnglish.start, inEnglish.length), path);
        // A reason of another language than those finds none.
        QCOMPARE(ApFailureReason::pathIn(marked).length, 0);
    }

    // A translation finds each text under the failure texts' own name, whichever client asks.
    void textsAreTranslated()
    {
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QString http = ApFailureReason::networkError(7);
        const QString ftpOther = ApFailureReason::ftpTransport(ApFailureReason::ServerWords(QStringLiteral("x")));
        const QString ftpRefused = ApFailureReason::ftpTransport(ApFailureReason::ServerWords(QStringLiteral("refused")));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(http, QStringLiteral("<ApFailureReason|Network error (code 7)>"));
        QCOMPARE(ftpOther, QStringLiteral("<ApFailureReason|FTP error: x>"));
        QCOMPARE(ftpRefused, QStringLiteral("<ApFailureReason|Connection refused>"));
    }
};

VORLA_TEST_MAIN(TestFailureReason)
#include "test_failure_reason.moc"
