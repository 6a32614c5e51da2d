// Every text the sources pass to tr() is in every shipped translation file, translated. The
// check repeats each run of `update-translations` (the lupdate options, sources and .ts files
// that vorla_update_translations recorded) into scratch copies of the .ts files, never the
// files themselves, and names each entry lupdate added, found unfinished or no longer found in
// the sources, and each warning lupdate gave about a text it could not file. A second run over
// the copies must change nothing. The check is first run on a small source folder made wrong
// on purpose.
#include "ts_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One lupdate run of `update-translations`.
struct TranslationSet {
    QString name;
    QStringList options;
    QStringList sources;
    QStringList tsFiles;
};

QList<TranslationSet> recordedSets(QString* error)
{
    QList<TranslationSet> sets;
    QFile file(QStringLiteral(VORLA_TRANSLATION_SETS));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return sets;
    }
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int space = line.indexOf(QLatin1Char(' '));
        const QString word = line.left(space);
        const QString value = line.mid(space + 1);
        if (word == QLatin1String("set"))
            sets.append(TranslationSet{value, {}, {}, {}});
        else if (sets.isEmpty())
            *error = QStringLiteral("a line before the first set: ") + line;
        else if (word == QLatin1String("option"))
            sets.last().options << value;
        else if (word == QLatin1String("source"))
            sets.last().sources << value;
        else if (word == QLatin1String("ts"))
            sets.last().tsFiles << value;
        else
            *error = QStringLiteral("an unknown line: ") + line;
    }
    return sets;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs lupdate over the set's sources into `tsFiles`; returns its warnings, or why it failed.
QStringList runLupdate(const TranslationSet& set, const QStringList& tsFiles)
{
    QProcess lupdate;
    const QStringList arguments = QStringList{QStringLiteral("-silent")} + set.options + set.sources
                                  + QStringList{QStringLiteral("-ts")} + tsFiles;
    lupdate.start(QStringLiteral(VORLA_LUPDATE), arguments);
    if (!lupdate.waitForFinished(-1) || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0) {
        return {QStringLiteral("lupdate failed (%1): %2")
                    .arg(lupdate.errorString(), QString::fromLocal8Bit(lupdate.readAllStandardError()))};
    }
    QStringList warnings;
    static const QRegularExpression located(QStringLiteral("^.+:\\d+: "));
    const QString output = QString::fromLocal8Bit(lupdate.readAllStandardOutput() + lupdate.readAllStandardError());
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // lupdate files a tr() in a namespace under the namespace's name and remarks that it lacks
        // Q_OBJECT; where that is not the context the program asks for, the entries show up below
        // as missing and as not found. Every other remark is about a text lupdate did not take.
        if (located.match(line).hasMatch() && !line.endsWith(QLatin1String("lacks Q_OBJECT macro")))
            warnings << QStringLiteral("lupdate: ") + line.trimmed();
    }
    return warnings;
}

QString entryKey(const TsMessages::Message& m)
{
    return m.context + QChar(0) + m.source + QChar(0) + m.comment;
}

// Every fault of the set's files, one line each, named by the file's path below `root`.
QStringList translationFaults(const TranslationSet& set, const QString& root)
{
    QStringList found;
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return {QStringLiteral("no scratch folder: ") + scratch.errorString()};
    QStringList copies;
    QList<QByteArray> originals;
    for (const QString& ts : set.tsFiles) {
        const QString copy =
            scratch.filePath(QString::number(copies.size()) + QLatin1Char('_') + QFileInfo(ts).fileName());
        originals << contents(ts);
        if (originals.last().isEmpty() || !QFile::copy(ts, copy))
            return {QStringLiteral("cannot copy ") + ts};
        copies << copy;
    }

    found << runLupdate(set, copies);
    QList<QByteArray> firstRun;
    for (const QString& copy : copies)
        firstRun << contents(copy);
    if (!found.isEmpty() && found.last().startsWith(QLatin1String("lupdate failed")))
        return found;
    runLupdate(set, copies);

    const QDir base(root);
    for (int i = 0; i < copies.size(); ++i) {
        const QString name = base.relativeFilePath(set.tsFiles[i]);
        if (contents(set.tsFiles[i]) != originals[i])
            found << name + QStringLiteral(": the check changed the file itself");
        if (contents(copies[i]) != firstRun[i])
            found << name + QStringLiteral(": a second lupdate run changed what the first one wrote");
        QString error;
        const auto shipped = TsMessages::parse(originals[i], &error);
        const auto updated = TsMessages::parse(firstRun[i], &error);
        if (!error.isEmpty())
            found << name + QStringLiteral(": not well-formed: ") + error;
        QSet<QString> shippedKeys;
        for (const auto& m : shipped)
            shippedKeys << entryKey(m);
        QSet<QString> updatedKeys;
        for (const auto& m : updated) {
            updatedKeys << entryKey(m);
            if (!shippedKeys.contains(entryKey(m)))
                found << name + QStringLiteral(": ") + TsMessages::where(m) + QStringLiteral(": not in the file");
            else if (m.unfinished)
                found << name + QStringLiteral(": ") + TsMessages::where(m) + QStringLiteral(": unfinished");
        }
        // A text the file has and lupdate no longer finds was changed or removed, or has gone
        // behind a helper lupdate cannot see through while the program still shows it.
        for (const auto& m : shipped) {
            if (!updatedKeys.contains(entryKey(m)))
                found << name + QStringLiteral(": ") + TsMessages::where(m)
                             + QStringLiteral(": not found in the sources");
        }
    }
    return found;
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray tsFile(const QString& messages)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                           "<TS version=\"2.1\" language=\"de\" sourcelanguage=\"en\">\n<context>\n"
                           "    <name>Sample</name>\n%1</context>\n</TS>\n")
                .arg(messages))
        .toUtf8();
}

QString message(const QString& source, const QString& translation, const QString& attributes = {})
{
    return QStringLiteral("    <message>\n        <source>%1</source>\n        <translation%2>%3</translation>\n"
                          "    </message>\n")
        .arg(source, attributes, translation);
}

const char* const SampleSource = R"(#include <QCoreApplication>
class Sample {
    Q_DECLARE_TR_FUNCTIONS(Sample)
public:
    static QString open() { return tr("Open"); }
    static QString close() { return tr("Close"); }
};
)";

// A helper that takes the text as an argument hides it from lupdate.
const char* const HiddenSource = R"(#include <QCoreApplication>
namespace {
QString tr(const char* text) { return QCoreApplication::translate("Sample", text); }
}
QString hidden() { return tr("Hidden"); }
)";

} // namespace

class TestTranslationSources : public QObject {
    Q_OBJECT

private:
    QList<TranslationSet> m_sets;

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(QStringLiteral(VORLA_LUPDATE)).isExecutable(), VORLA_LUPDATE);
        QString error;
        m_sets = recordedSets(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void checkFindsFaults_data()
    {
        QTest::addColumn<QString>("extraSource");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("faults");
        const QString open = message("Open", "Öffnen");
        const QString close = message("Close", "Schließen");
        QTest::newRow("complete") << QString() << tsFile(open + close) << QStringList();
        QTest::newRow("text not in the file")
            << QString() << tsFile(open) << QStringList{"langs/german.ts: Sample \"Close\": not in the file"};
        QTest::newRow("no text in the file")
            << QString() << tsFile(QString())
            << QStringList{"langs/german.ts: Sample \"Open\": not in the file",
                           "langs/german.ts: Sample \"Close\": not in the file"};
        QTest::newRow("unfinished")
            << QString() << tsFile(open + message("Close", "Schließen", " type=\"unfinished\""))
            << QStringList{"langs/german.ts: Sample \"Close\": unfinished"};
        QTest::newRow("obsolete only")
            << QString() << tsFile(open + message("Close", "Schließen", " type=\"obsolete\""))
            << QStringList{"langs/german.ts: Sample \"Close\": not in the file"};
        QTest::newRow("text no longer in the sources")
            << QString() << tsFile(open + close + message("Gone", "Weg"))
            << QStringList{"langs/german.ts: Sample \"Gone\": not found in the sources"};
        QTest::newRow("text hidden behind a helper")
            << QString::fromUtf8(HiddenSource) << tsFile(open + close)
            << QStringList{"lupdate: ", "tr() cannot be called without context"};
    }

    void checkFindsFaults()
    {
        QFETCH(QString, extraSource);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, faults);
        QVERIFY(!m_sets.isEmpty());
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(writeFile(root.filePath("src/sample.cpp"), SampleSource));
        if (!extraSource.isEmpty())
            QVERIFY(writeFile(root.filePath("src/hidden.cpp"), extraSource.toUtf8()));
        QVERIFY(writeFile(root.filePath("langs/german.ts"), file));
        // The program's own options, over the sample folder.
        const TranslationSet set{QStringLiteral("sample"), m_sets.first().options, {root.filePath("src")},
                                 {root.filePath("langs/german.ts")}};

        const QStringList found = translationFaults(set, root.path());
        const QString all = found.join(QLatin1Char('\n'));
        if (faults.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(all));
        for (const QString& fault : faults)
            QVERIFY2(all.contains(fault), qPrintable(QStringLiteral("no \"%1\" in:\n%2").arg(fault, all)));
        QCOMPARE(contents(root.filePath("langs/german.ts")), file);
    }

    void everyTextInEveryLanguage_data()
    {
        QTest::addColumn<int>("index");
        // The program's own texts and each helper program's.
        QVERIFY(m_sets.size() >= 2);
        QCOMPARE(m_sets.first().name, QStringLiteral("update-translations"));
        for (int i = 0; i < m_sets.size(); ++i)
            QTest::newRow(qPrintable(m_sets[i].name)) << i;
    }

    void everyTextInEveryLanguage()
    {
        QFETCH(int, index);
        const TranslationSet& set = m_sets[index];
        QVERIFY(!set.sources.isEmpty());
        QVERIFY(!set.tsFiles.isEmpty());
        const QStringList found = translationFaults(set, QStringLiteral(VORLA_SOURCE_DIR));
        QVERIFY2(found.isEmpty(),
                 qPrintable(QString::number(found.size())
                            + QStringLiteral(" fault(s); run the update-translations target and translate:\n")
                            + found.mid(0, 60).join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestTranslationSources)
#include "test_translation_sources.moc"
