// Search results as values and as the script class SearchResults.
#include "support/vorla_test.h"

#include "scripting/program_options.h"
#include "scripting/search_results.h"
#include "scripting/search_results_script_class.h"

#include <QCryptographicHash>
#include <QDir>
#include <QScriptEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>

namespace {

// Checks SearchResults from C++ and through the script engine: how texts are trimmed, how ids and
// preview names are derived, what copies share and which language is reported. The expected ids
// are computed here apart from the class, as lower-case hexadecimal MD5 of the given text. The
// tests share one piece of state, the ProgramOptions instance, which they replace through
// setInstance(), and the language is read from it. So the order counts: the worker thread test
// needs to start without an instance, and tests that check the language install their own first.
QString md5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toLatin1(), QCryptographicHash::Md5).toHex());
}

} // namespace

class TestSearchResults : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Options whose languages folder is <dir>/Resources/languages.
    void useLanguageFile(const QString& descriptorName, const QByteArray& translationFile)
    {
        // The program folder is a made-up "bin" next to "Resources", so the languages folder is
        // found relative to it and nothing installed on the machine is read.
        const QString app = dir.path() + "/bin";
        QDir().mkpath(app);
        QDir().mkpath(dir.path() + "/Resources/languages");
        auto* options = new ProgramOptions(dir.path() + "/options", app);
        options->setLanguageFile(descriptorName);
        // A null array means that no descriptor is written, so the options name a file that does
        // not exist. The file object closes at the end of this block, before the options come into
        // use.
        if (!translationFile.isNull()) {
            QFile file(options->getLanguageFile(true));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[language]\nfile=" + translationFile + "\n");
        }
        // The new object is handed over here and is not deleted by the test.
        ProgramOptions::setInstance(options);
    }

private slots:
    void cleanupTestCase() { ProgramOptions::setInstance(nullptr); }

    // Runs first: before any options object exists, a worker thread makes one that
    // still belongs to the main thread.
    void defaultConstructedInAWorker()
    {
        ProgramOptions::setInstance(nullptr);
        QString language;
        // The default constructor needs the options for the language, and as there are none it
        // causes them to be made, in this thread.
        QThread* worker = QThread::create([&language] { language = SearchResults().getUserLanguage(); });
        worker->start();
        // The main thread is blocked here and handles no events, so the worker must be able to
        // create the options without its help. If it did wait for the main thread, the time limit
        // turns the hang into a failure.
        QVERIFY(worker->wait(VorlaTest::scaledMs(10000)));
        delete worker;
        QCOMPARE(language, QString("en"));
        // A QObject normally belongs to the thread that creates it, which would be the worker, and
        // that one has just been deleted.
        QCOMPARE(ProgramOptions::instance()->thread(), QCoreApplication::instance()->thread());
    }

    void userLanguage_data()
    {
        QTest::addColumn<QString>("descriptor");
        QTest::addColumn<QByteArray>("translationFile");
        QTest::addColumn<QString>("language");
        // The language is the part between "test_" and ".qm", so "test_de.qm" gives "de". With no
        // descriptor file it is "en", while a file name with another prefix gives an empty string
        // and not the default.
        QTest::newRow("no language file") << "missing.language" << QByteArray() << "en";
        QTest::newRow("test_ name") << "de.language" << QByteArray("test_de.qm") << "de";
        QTest::newRow("kEMO_ name") << "de2.language" << QByteArray("kEMO_de.qm") << "";
    }
    void userLanguage()
    {
        QFETCH(QString, descriptor);
        QFETCH(QByteArray, translationFile);
        QFETCH(QString, language);
        useLanguageFile(descriptor, translationFile);
        SearchResults results;
        QCOMPARE(results.getUserLanguage(), language);
        // A copy must report the same language as its source, the empty one included.
        QCOMPARE(SearchResults(results).getUserLanguage(), language);
    }

    void itemsAndCopies()
    {
        useLanguageFile("none.language", QByteArray());
        SearchResults results;
        QCOMPARE(results.getSearchResultCount(), 0);
        // An index outside the list gives a null pointer. With no items that is already so for 0,
        // and below, with two items, for -1 and 2.
        QVERIFY(!results.getSearchResult(0));
        // All four texts carry white space at their ends, to show below that it is removed from
        // each.
        results.addSearchResult("  http://v/1  ", " http://i/1 ", " One ", " first\n", 61, 4.5);
        results.addSearchResult("http://v/2", "http://i/2", "Two", "second", 2, 1.0);
        QVERIFY(!results.getSearchResult(-1));
        QVERIFY(!results.getSearchResult(2));
        const SearchResultItem* item = results.getSearchResult(0);
        QCOMPARE(item->getVideoUrl(), QString("http://v/1"));
        QCOMPARE(item->getImageUrl(), QString("http://i/1"));
        QCOMPARE(item->getTitle(), QString("One"));
        QCOMPARE(item->getDescription(), QString("first"));
        QCOMPARE(item->getDuration(), 61);
        QCOMPARE(item->getRating(), 4.5);
        // The id is the hash of the URL as it was passed in, with its spaces, although
        // getVideoUrl() returns it trimmed. The same item therefore has another id once it is
        // copied.
        QCOMPARE(item->getVideoId(), md5("  http://v/1  "));
        // With false the folder is left out but the slash before the name stays.
        QCOMPARE(item->getPreviewFileName(false), "/" + md5("  http://v/1  ") + ".kemo.preview");

        results.setSummary("  two\n\nhits  here ");
        // Spaces at both ends go, the doubled line break becomes one and the doubled space becomes
        // one.
        QCOMPARE(results.getSummary(), QString("two\nhits here"));

        // Every kind of copy recomputes the id from the trimmed URL and shares nothing.
        const SearchResults copied(results);
        QCOMPARE(copied.getSearchResult(0)->getVideoId(), md5("http://v/1"));
        // Different addresses show that the copy has items of its own.
        QVERIFY(copied.getSearchResult(0) != item);
        QCOMPARE(copied.getSummary(), results.getSummary());
        SearchResults assigned;
        // Gives the target an item to lose: after the assignment the count must be 2, not 3.
        assigned.addSearchResult("http://old", "", "", "", 0, 0);
        assigned = results;
        QCOMPARE(assigned.getSearchResultCount(), 2);
        QCOMPARE(assigned.getSearchResult(0)->getVideoId(), md5("http://v/1"));

        SearchResults three;
        for (int i = 3; i <= 5; ++i)
            three.addSearchResult(QString("http://v/%1").arg(i), "", "", "", i, 0);
        three.setSummary("three");
        SearchResults target(results);
        target.setSummary("mine");
        // Appends the items of the other list in their order, after those already there. The
        // summary of the target stays.
        target.addSearchResults(three);
        QCOMPARE(target.getSearchResultCount(), 5);
        QStringList order;
        for (int i = 0; i < 5; ++i)
            order << target.getSearchResult(i)->getVideoUrl();
        QCOMPARE(order, QStringList({"http://v/1", "http://v/2", "http://v/3", "http://v/4", "http://v/5"}));
        QCOMPARE(target.getSummary(), QString("mine"));
        // Adding a list to itself doubles it from 5 to 10. A loop that ran to the end of the list
        // while adding to it would never finish.
        target.addSearchResults(target);
        QCOMPARE(target.getSearchResultCount(), 10);

        results.removeAllSearchResults();
        QCOMPARE(results.getSearchResultCount(), 0);
        // Same URL, same id.
        SearchResults twice;
        twice.addSearchResult("http://same", "", "", "", 0, 0);
        twice.addSearchResult("http://same", "", "", "", 0, 0);
        // The name depends on the URL alone, so two items with one URL share one preview file.
        QCOMPARE(twice.getSearchResult(0)->getPreviewFileName(true), twice.getSearchResult(1)->getPreviewFileName(true));
    }

    void privatePreviewFolder()
    {
        SearchResults results;
        results.addSearchResult("http://v/9", "", "", "", 0, 0);
        // Asking for the full name also has to create the folder, since nothing else here does
        // before its mode is looked at.
        const QString name = results.getSearchResult(0)->getPreviewFileName(true);
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Vorla/video-previews";
        QCOMPARE(name, folder + "/" + md5("http://v/9") + ".kemo.preview");
        QVERIFY(!name.startsWith(QDir::tempPath() + "/"));
        struct stat st{};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &st), 0);
        // The mask drops the file type bits. What is left must be exactly 0700: full access for
        // the owner and none for group or others.
        QCOMPARE(int(st.st_mode & 0777), 0700);
    }

    void scriptClass()
    {
        useLanguageFile("de.language", "test_de.qm");
        QScriptEngine engine;
        // The object is tied to the engine through its argument, and the test keeps no pointer to
        // it. From here on scripts can use SearchResults.
        new SearchResultsScriptClass(&engine);
        const auto run = [&engine](const QString& code) { return engine.evaluate(code); };
        // Calling SearchResults works with and without new, and the stray argument 5 is ignored.
        // Both objects take their language from the options installed above.
        QCOMPARE(run("var a = new SearchResults(); var b = SearchResults(5);"
                     "a.addSearchResult(' http://v/a ', ' http://i/a ', ' A ', ' d ', 7, 2.5);"
                     "[typeof a, typeof b, a.getUserLanguage(), b.getUserLanguage()].join(',')")
                     .toString(),
                 QString("object,object,de,de"));
        // A for-in loop over an instance finds nothing.
        QCOMPARE(run("var n = 0; for (var k in a) ++n; n").toInt32(), 0);
        QCOMPARE(run("a instanceof SearchResults").toBool(), false);
        // Members that come from QObject must stay hidden, so both are undefined and the two words
        // run together.
        QCOMPARE(run("typeof a.deleteLater + typeof a.objectName").toString(), QString("undefinedundefined"));
        // Methods on a foreign object do nothing.
        QCOMPARE(run("var o = { f: a.addSearchResult, g: a.getUserLanguage };"
                     "o.f('http://x', '', '', '', 1, 1); typeof o.g() + ':' + o.g()")
                     .toString(),
                 QString("string:"));
        // The doubled backslashes leave \n for the script to read, so it passes real line breaks,
        // two of which become one as in C++.
        run("a.setSummary('one\\n\\ntwo'); a.addSearchResult('http://v/b', '', 'B', '', 1, 1);");
        // The conversion carries over the items and the summary that the script has set, in the
        // order of adding.
        const SearchResults fromA = qscriptvalue_cast<SearchResults>(run("a"));
        QCOMPARE(fromA.getSearchResultCount(), 2);
        QCOMPARE(fromA.getSearchResult(0)->getVideoUrl(), QString("http://v/a"));
        QCOMPARE(fromA.getSearchResult(0)->getTitle(), QString("A"));
        QCOMPARE(fromA.getSearchResult(0)->getRating(), 2.5);
        QCOMPARE(fromA.getSearchResult(1)->getTitle(), QString("B"));
        QCOMPARE(fromA.getSummary(), QString("one\ntwo"));
        QCOMPARE(qscriptvalue_cast<SearchResults>(run("b")).getSearchResultCount(), 0);
        // A plain object reads back empty.
        QCOMPARE(qscriptvalue_cast<SearchResults>(run("({})")).getSearchResultCount(), 0);
        // And a value goes to the script as an instance.
        engine.globalObject().setProperty("given", engine.toScriptValue(fromA));
        QCOMPARE(run("given.addSearchResult('http://v/c', '', 'C', '', 1, 1); typeof given.setSummary").toString(),
                 QString("function"));
        QCOMPARE(qscriptvalue_cast<SearchResults>(run("given")).getSearchResultCount(), 3);
    }
};

VORLA_TEST_MAIN(TestSearchResults)
#include "test_search_results.moc"
