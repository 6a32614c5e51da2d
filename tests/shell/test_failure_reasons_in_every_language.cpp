// The reasons a transfer fails and a second start's hand-off texts, as the program makes them,
// read in every language the build ships: each is found in the compiled file under the
// context the code asks for, not only in the .ts file under the one lupdate guessed.
#include "app/ap_link_hand_off.h"
#include "engine/net/ap_failure_reason.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <QTranslator>
#include <QtTest>

namespace {

// Every reason, each with sample values, as the program builds it with the translation installed.
QStringList reasons()
{
    using namespace ApFailureReason;
    // The samples are fixed because translated() compares two results of this function index by
    // index. Values that changed between calls would make an untranslated text look translated.
    const QString path = QStringLiteral("/downloads/file.iso");
    const QString detail = QStringLiteral("detail");
    // Each text is made during this call, in whichever language is installed at that moment.
    // secureConnectionFailed appears twice, with and without server words, to cover both forms.
    QStringList texts{
        httpStatus(404, ServerWords(QStringLiteral("Not Found"))),
        connectionRefused(),
        hostNotFound(),
        timedOut(),
        serverClosed(),
        secureConnectionFailed(ServerWords(detail)),
        secureConnectionFailed(ServerWords(QString())),
        proxyNotFound(),
        proxyRefused(),
        noProxyConnection(),
        proxyRefusedRequest(),
        proxyAnswered(407),
        networkError(56),
        unfetchableAddress(),
        ftpTransport(ServerWords(detail)),
        fileError(path, detail),
        fileNotAsWritten(path, 10, 20),
        notTheTasksFile(path),
        fileGone(path),
        usedByAnotherTask(path),
        notTheTasksData(path),
        metadataTooLarge(1000),
        longerThanAnnounced(1000),
        shorterThanAnnounced(10, 1000),
        conflictingLength(),
        changedOnServer(),
        unaskedPart(),
        tooManyRedirects(),
        unsupportedRedirect(),
        closedEarly(),
        noConnection(),
        noSize(),
        invalidReply(),
        headerTooLong(),
        unreadableLength(),
        unreadableCoding(ServerWords(QStringLiteral("gzip"))),
        malformedChunk(),
        malformedTrailer(),
        lineBreakIn(QStringLiteral("X")),
        atRedirect(QStringLiteral("X"), 2, ServerWords(QStringLiteral("http://127.0.0.1/"))),
    };
    QString handOff;
    QString handed;
    // The closing brace in the path makes the function report a reason through its last argument.
    // Only that reason is kept; the link itself is not checked.
    linkForHandOff(QStringLiteral("/tmp/a}b"), handed, &handOff);
    texts << handOff;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // Empty arguments make the hand-off write its complaint to the error stream, which ends up in
    // err. Trimming then drops the line end around it.
    handOffToRunningInstance(ApStartupArguments{}, QString(), 0, outStream, errStream);
    texts << err.trimmed();
    return texts;
}

QString langsFolder()
{
    // Looked up at run time because applicationDirPath needs the application object to exist.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/langs");
}

} // namespace

// Both tests run once per shipped language, loading the compiled file from the langs folder. The
// first compares each reason with its English text, the second checks that pathIn still finds the
// file path inside the translated sentence.
class TestFailureReasonsInEveryLanguage : public QObject {
    Q_OBJECT

private slots:
    void translated_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList files = QDir(langsFolder()).entryList({QStringLiteral("*.vrll")}, QDir::Files);
        // The exact count makes a missing language file fail instead of quietly giving fewer rows.
        // It has to change whenever a language is added or dropped.
        QCOMPARE(files.size(), 21);
        for (const QString& file : files) {
            const QString language = QFileInfo(file).completeBaseName();
            // English is skipped because its texts equal the source texts, which translated()
            // would report as untranslated.
            if (language != QLatin1String("english"))
                QTest::newRow(qPrintable(language)) << language;
        }
    }

    void translated()
    {
        QFETCH(QString, language);
        // Taken before the translator is installed, so this list holds the source texts.
        const QStringList english = reasons();
        QVERIFY(!english.contains(QString()));
        QTranslator translator;
        QVERIFY(translator.load(language + QStringLiteral(".vrll"), langsFolder()));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QStringList translated = reasons();
        QCoreApplication::removeTranslator(&translator);
        // Guards the loop below, which uses one index for both lists.
        QCOMPARE(translated.size(), english.size());
        QStringList untranslated;
        for (int i = 0; i < english.size(); ++i) {
            // A text identical to the English one counts as untranslated, even if a translator
            // chose the same wording. Collecting them first shows every gap of a language in one
            // run.
            if (translated[i] == english[i] || translated[i].isEmpty())
                untranslated << english[i];
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    // In every language the window finds the path a reason names, whole, to lay it out as a
    // path (a right-to-left language keeps it reading left to right).
    void pathFound_data() { translated_data(); }

    void pathFound()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(language + QStringLiteral(".vrll"), langsFolder()));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        using namespace ApFailureReason;
        // The space is deliberate: a search that stopped at a blank would return only
        // "/downloads/my" and fail.
        const QString path = QStringLiteral("/downloads/my files/file.iso");
        // The last entry wraps a file reason in a redirect reason that also holds a web address,
        // so the span must pick the file path and not the address.
        const QStringList withPath{
            fileError(path, QStringLiteral("Read-only file system")),
            fileNotAsWritten(path, 10, 20),
            notTheTasksFile(path),
            usedByAnotherTask(path),
            notTheTasksData(path),
            fileGone(path),
            atRedirect(fileError(path, QStringLiteral("File too large")), 1, ServerWords(QStringLiteral("http://127.0.0.1/f"))),
        };
        QStringList faults;
        for (const QString& reason : withPath) {
            const PathSpan span = pathIn(reason);
            // The span must match the path exactly; one character too many or too few is a fault.
            if (reason.mid(span.start, span.length) != path)
                faults << QStringLiteral("%1: found \"%2\"").arg(reason, reason.mid(span.start, span.length));
        }
        // Removed only after the loop, so pathIn searches under the same language the reasons were
        // made in.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

// Creates a QCoreApplication without a GUI, which is enough for translators and the folder lookup,
// so no display is needed.
QTEST_GUILESS_MAIN(TestFailureReasonsInEveryLanguage)
#include "test_failure_reasons_in_every_language.moc"
