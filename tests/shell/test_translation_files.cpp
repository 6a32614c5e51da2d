// Every shipped translation file (the program's and each plug-in's): no entry is unfinished or
// empty, each translation keeps its source's placeholders and HTML tags and adds none, keeps
// its accelerator, and the menu bar's titles use distinct accelerator letters. The checks are
// first run on small files made wrong on purpose, so a check that passes everything fails here.
#include "ts_messages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// The context that holds the main window's menu bar.
const QString MenuBarContext = QStringLiteral("MainWindow");

using TsMessages::Message;
using TsMessages::parse;

// Gives a set, so the order and number of uses do not matter: "%2 of %1" and "%1 of %2, %1" both
// give %1 and %2.
QSet<QString> placeholders(const QString& text)
{
    // "%L1" is kept apart from "%1", so losing the localized form counts as a change. A "%" with
    // none of these after it is plain text.
    static const QRegularExpression re(QStringLiteral("%(?:L?[1-9]|n|p)"));
    QSet<QString> found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

// Gives tag names in lower case, a closing tag with its slash: "<B>x</b>" gives "b" and "/b".
// Attributes are not compared.
QSet<QString> tags(const QString& text)
{
    // A letter must follow the bracket, and a space, slash or ">" must follow the name, so the
    // arrows in "<< Back" are not taken for tags.
    static const QRegularExpression re(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)(?=[\\s/>])"));
    QSet<QString> found;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        found << m.captured(1) + m.captured(2).toLower();
    }
    return found;
}

// The accelerator letters of a text: "&X" or "(&X)"; "&&" is a literal ampersand.
QStringList accelerators(const QString& text)
{
    QStringList letters;
    // Stops one short of the end, because an ampersand in last place has no letter after it.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            // Steps over the second ampersand as well, so that it cannot start an accelerator:
            // "&&&X" gives just "x", from the third one.
            ++i;
            continue;
        }
        // An ampersand before a space, as in "Save & close", marks no letter. Lower case makes
        // "&T" and "&t" count as the same key.
        if (!text[i + 1].isSpace())
            letters << text[i + 1].toLower();
    }
    return letters;
}

// A QSet has no fixed order; sorting gives the same fault text on each run.
QString sorted(const QSet<QString>& set)
{
    auto list = set.values();
    list.sort();
    return list.join(QLatin1Char(' '));
}

// Every fault in one file's text, one line each.
QStringList faults(const QByteArray& data)
{
    QString error;
    // A parse error becomes one fault line, and the messages that were returned are still checked.
    const auto messages = parse(data, &error);
    QStringList found;
    if (!error.isEmpty())
        found << QStringLiteral("not well-formed: ") + error;
    // Maps each letter to the first title that took it. It is local, so letters are compared
    // within one file and not between languages.
    QHash<QString, QString> menuBarLetters;
    for (const auto& m : messages) {
        const QString where = TsMessages::where(m);
        if (m.unfinished)
            found << where + QStringLiteral(": unfinished");
        // A plural message has several translations, and each form is checked against the same
        // source. A form that leaves out "%n" is therefore a fault even if the others have it.
        for (const auto& t : m.translations) {
            if (t.isEmpty()) {
                found << where + QStringLiteral(": empty translation");
                // An empty text gets this one line; going on could also report its placeholders,
                // tags and accelerator as lost.
                continue;
            }
            if (placeholders(m.source) != placeholders(t))
                found << where + QStringLiteral(": placeholders [%1] became [%2]")
                                     .arg(sorted(placeholders(m.source)), sorted(placeholders(t)));
            if (tags(m.source) != tags(t))
                found << where + QStringLiteral(": tags [%1] became [%2]").arg(sorted(tags(m.source)), sorted(tags(t)));
            const auto sourceKeys = accelerators(m.source);
            const auto keys = accelerators(t);
            // Only the number is compared, as a translation may choose another letter: "&Tasks"
            // and "&Aufgaben" have one each.
            if (sourceKeys.size() != keys.size())
                found << where + QStringLiteral(": %1 accelerator(s) in the source, %2 in \"%3\"")
                                     .arg(sourceKeys.size())
                                     .arg(keys.size())
                                     .arg(t);
            // Texts without an accelerator in the source do not compete for letters. A translation
            // with none or several has already been reported above.
            if (m.context == MenuBarContext && !sourceKeys.isEmpty() && keys.size() == 1) {
                const auto other = menuBarLetters.value(keys.first());
                // value() gives a null string for a letter not yet taken. The first owner stays in
                // the map, so a third title with the same letter is reported against the first.
                if (!other.isNull())
                    found << QStringLiteral("menu bar: \"%1\" and \"%2\" both use '%3'").arg(other, t, keys.first());
                else
                    menuBarLetters.insert(keys.first(), t);
            }
        }
    }
    return found;
}

// Wraps messages in a minimal file for the checks. Both values go into one arg() call, which does
// not search inserted text again, so a "%1" within a message survives; chained calls could replace
// it.
QByteArray tsFile(const QString& context, const QString& messages)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                           "<TS version=\"2.1\" language=\"xx\"><context><name>%1</name>%2</context></TS>\n")
                .arg(context, messages))
        .toUtf8();
}

// The texts go in as raw XML, so callers write "&amp;" and "&lt;" themselves. The attributes need
// a leading space, since they directly follow the tag's name.
QString message(const QString& source, const QString& translation, const QString& attributes = {})
{
    return QStringLiteral("<message><source>%1</source><translation%2>%3</translation></message>")
        .arg(source, attributes, translation);
}

// Paths are relative to the source directory, which shippedFile puts in front again; they also
// serve as row names.
QStringList shippedFiles()
{
    const QDir root(QStringLiteral(VORLA_SOURCE_DIR));
    QStringList files;
    const QStringList ts{QStringLiteral("*.ts")};
    for (const auto& f : QDir(root.filePath(QStringLiteral("resources/langs"))).entryList(ts, QDir::Files))
        files << QStringLiteral("resources/langs/") + f;
    const QDir plugins(root.filePath(QStringLiteral("plugins")));
    for (const auto& p : plugins.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // A plug-in without a langs directory gives an empty list here and adds nothing.
        for (const auto& f : QDir(plugins.filePath(p + QStringLiteral("/langs"))).entryList(ts, QDir::Files))
            files << QStringLiteral("plugins/") + p + QStringLiteral("/langs/") + f;
    }
    return files;
}

} // namespace

// All three tests go through faults(): the first two show that it reports wrong files and accepts
// sound ones, the last applies it to the shipped files.
class TestTranslationFiles : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a file that has something wrong with words that its report must contain.
    void checksFindFaults_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("fault");
        const QString ctx = QStringLiteral("Dialog");
        const QString menu = MenuBarContext;
        QTest::newRow("unfinished") << tsFile(ctx, message("Open", "Ouvrir", " type=\"unfinished\"")) << "unfinished";
        QTest::newRow("empty") << tsFile(ctx, message("Open", "")) << "empty translation";
        QTest::newRow("placeholder lost") << tsFile(ctx, message("%1 of %2", "%1 de")) << "placeholders";
        QTest::newRow("placeholder added") << tsFile(ctx, message("Done", "%1 fait")) << "placeholders";
        QTest::newRow("plural lost") << tsFile(ctx, message("%n files", "fichiers")) << "placeholders";
        // Fails only because "%L1" and "%1" are different entries in the set.
        QTest::newRow("localized number lost") << tsFile(ctx, message("%L1 KB", "%1 Ko")) << "placeholders";
        QTest::newRow("percent lost") << tsFile(ctx, message("%p%", "%")) << "placeholders";
        QTest::newRow("tag lost") << tsFile(ctx, message("&lt;b&gt;Name&lt;/b&gt;", "Nom")) << "tags";
        QTest::newRow("closing tag lost") << tsFile(ctx, message("&lt;b&gt;Name&lt;/b&gt;", "&lt;b&gt;Nom")) << "tags";
        QTest::newRow("tag added") << tsFile(ctx, message("Name", "&lt;i&gt;Nom&lt;/i&gt;")) << "tags";
        QTest::newRow("accelerator lost") << tsFile(ctx, message("&amp;Open", "Ouvrir")) << "accelerator";
        QTest::newRow("accelerator doubled") << tsFile(ctx, message("&amp;Open", "&amp;Ou&amp;vrir")) << "accelerator";
        QTest::newRow("menu bar letter twice")
            << tsFile(menu, message("&amp;Tasks", "&amp;Tâches") + message("&amp;Options", "&amp;Tout")) << "both use";
        // The letters are "t" and "T", which clash once both are in lower case.
        QTest::newRow("menu bar letter twice, other case")
            << tsFile(menu, message("&amp;Tasks", "&amp;tâches") + message("&amp;Options", "&amp;Tout")) << "both use";
        QTest::newRow("menu bar letter twice, bracket form")
            << tsFile(menu, message("&amp;Tasks", "任务(&amp;T)") + message("&amp;Options", "选项(&amp;T)")) << "both use";
        // Written out because message() makes a single translation. The first form is sound, so
        // the fault must come from the second.
        QTest::newRow("plural form empty")
            << tsFile(ctx, "<message numerus=\"yes\"><source>%n files</source><translation>"
                           "<numerusform>%n fichier</numerusform><numerusform></numerusform></translation></message>")
            << "empty translation";
    }

    void checksFindFaults()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, fault);
        const auto found = faults(file);
        // A part of the report is enough, so the exact wording may change. With no fault found the
        // joined text is empty and the row fails.
        QVERIFY2(found.join(QLatin1Char('\n')).contains(fault), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void checksPassSoundFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QString menu = MenuBarContext;
        // The letters are "t" and "o"; the "&&" in the third message is no accelerator, so that
        // message claims none.
        QTest::newRow("menu bar") << tsFile(menu, message("&amp;Tasks", "&amp;Tâches") + message("&amp;Options", "&amp;Options") +
                                                      message("Save &amp;&amp; close", "Enregistrer &amp;&amp; fermer"));
        QTest::newRow("bracket form") << tsFile(menu, message("&amp;Tasks", "任务(&amp;T)") + message("&amp;Help", "帮助(&amp;H)"));
        // Covers differences that are allowed: placeholders in another order, tags in another
        // case, a space after "%p", and arrows that look like brackets of a tag.
        QTest::newRow("moved placeholders and tags")
            << tsFile(QStringLiteral("Dialog"),
                      message("&lt;b&gt;%1&lt;/b&gt; of %2", "%2 中的 &lt;B&gt;%1&lt;/B&gt;") + message("%p%", "%p %") +
                      message("&lt;&lt; Back", "&lt;&lt; Назад") + message("Next &gt;&gt;", "Далі &gt;&gt;"));
    }

    void checksPassSoundFiles()
    {
        QFETCH(QByteArray, file);
        const auto found = faults(file);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void shippedFile_data()
    {
        QTest::addColumn<QString>("path");
        const auto files = shippedFiles();
        // Two files known to exist guard the list itself, so a wrong source directory fails here
        // instead of leaving nothing to check.
        QVERIFY(files.contains(QStringLiteral("resources/langs/english.ts")));
        QVERIFY(files.contains(QStringLiteral("resources/langs/german.ts")));
        for (const auto& f : files)
            QTest::newRow(qPrintable(f)) << f;
    }

    void shippedFile()
    {
        QFETCH(QString, path);
        QFile file(QDir(QStringLiteral(VORLA_SOURCE_DIR)).filePath(path));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const auto data = file.readAll();
        // Every program, the plug-ins included, shows texts: a file without any was never filled.
        QVERIFY2(data.contains("<message>"), qPrintable(path));
        const auto found = faults(data);
        // Gives the full count but at most 20 lines: a file with 35 faults reports 35 and shows
        // the first 20.
        QVERIFY2(found.isEmpty(), qPrintable(QString::number(found.size()) + QStringLiteral(" fault(s):\n") +
                                             found.mid(0, 20).join(QLatin1Char('\n'))));
    }
};

// The checks need only files and text, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "test_translation_files.moc"
