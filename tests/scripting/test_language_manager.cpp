// The language catalogue over descriptor files in a temporary folder.
#include "support/vorla_test.h"

#include "scripting/language.h"
#include "scripting/language_manager.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <memory>

namespace {

// Writes a descriptor with one [language] group and fixed version, author, contact and
// description, which entries() compares word for word.
void writeDescriptor(const QString& path, const QString& translationFile, const QString& id = "id")
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray text = "[language]\n";
    // Only a null string leaves the file key out; an empty one would still write "file=". The "no
    // key" row of translationFile_data relies on this.
    if (!translationFile.isNull())
        text += "file=" + translationFile.toUtf8() + "\n";
    text += "id=" + id.toUtf8() + "\nversion=1.2\nauthor=Ann\ncontact=ann@example.org\ndescription=Some words\n";
    file.write(text);
}

// Creates an empty file, for cases where its presence or name counts and not its content.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

// Each test fills a temporary folder with small descriptor files and reads it back, either through
// a LanguageManager object that keeps a list or through the static functions that answer for one
// folder or file. The language choice also depends on Qt's default locale, which is state of the
// whole process, so the tests that change it rely on cleanup to put it back.
class TestLanguageManager : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each data row too, so a locale set for one row does not reach the next.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void systemLanguage_data()
    {
        QTest::addColumn<QStringList>("descriptors"); // "name=translation file" pairs
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        // The locale de_DE asks for kEMO_de.qm, and the answer is the name of the descriptor that
        // points to it, not the translation file.
        QTest::newRow("german match") << QStringList{"german.language=kEMO_de.qm", "french.language=kEMO_fr.qm"}
                                      << "de_DE" << "german.language";
        // The fallback name is returned although no such file is in the folder.
        QTest::newRow("no match") << QStringList{"german.language=kEMO_de.qm"} << "es_ES" << "english_uk.language";
        QTest::newRow("empty folder") << QStringList() << "de_DE" << "english_uk.language";
        // The C locale has no language code, so the file with nothing after its underscore is the
        // match.
        QTest::newRow("locale without country") << QStringList{"plain.language=kEMO_.qm", "german.language=kEMO_de.qm"}
                                                << "C" << "plain.language";
        // b.language is written first, yet a.language is expected: the order of the names decides,
        // not the order of creation.
        QTest::newRow("same file twice, first name wins")
            << QStringList{"b.language=kEMO_de.qm", "a.language=kEMO_de.qm"} << "de_DE" << "a.language";
        QTest::newRow("name only contains the extension") << QStringList{"german.language.bak=kEMO_de.qm"} << "de_DE"
                                                          << "english_uk.language";
        QTest::newRow("capital extension") << QStringList{"german.LANGUAGE=kEMO_de.qm"} << "de_DE"
                                           << "english_uk.language";
        // The same prefix does yield a locale in getLangLocale, as entries() shows, but it plays
        // no part in this choice.
        QTest::newRow("test_ prefix is not matched") << QStringList{"german.language=test_de.qm"} << "de_DE"
                                                     << "english_uk.language";
    }
    void systemLanguage()
    {
        QFETCH(QStringList, descriptors);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // Splits at the first '=': "german.language=kEMO_de.qm" gives the descriptor's name and
        // then its translation file.
        for (const QString& pair : descriptors)
            writeDescriptor(dir.path() + "/" + pair.section('=', 0, 0), pair.section('=', 1));
        // Has to come before the call, which takes the user's language from the default locale.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(LanguageManager::getDefaultUserLanguage(dir.path()), expected);
    }

    void missingFolder()
    {
        // A folder that does not exist counts as an empty one: no entries, and the fallback name
        // from both ways of asking.
        LanguageManager catalogue;
        catalogue.loadLangFiles("/nonexistent/languages");
        QCOMPARE(catalogue.getLanguagesCount(), 0);
        QCOMPARE(catalogue.getAutoLanguageFileName(), QString("english_uk.language"));
        QCOMPARE(LanguageManager::getDefaultUserLanguage("/nonexistent/languages"), QString("english_uk.language"));
    }

    void entries()
    {
        QTemporaryDir dir;
        writeDescriptor(dir.path() + "/a.language", "kEMO_de.qm", "German");
        writeDescriptor(dir.path() + "/b.language", "test_fr.qm", "French");
        touch(dir.path() + "/c.language"); // no group: an entry with its file name only
        touch(dir.path() + "/notes.txt");
        LanguageManager catalogue;
        catalogue.loadLangFiles(dir.path());
        // Four files are in the folder, but notes.txt lacks the extension and is passed over. The
        // entries follow the names, so a, b and c have the indexes 0, 1 and 2.
        QCOMPARE(catalogue.getLanguagesCount(), 3);
        // Indexes run from 0 to 2; one below or one past the end gives a null pointer instead of
        // the nearest entry.
        QVERIFY(!catalogue.getLanguage(-1));
        QVERIFY(!catalogue.getLanguage(3));
        QVERIFY(!catalogue.isValidIndex(3));
        // Borrowed from the catalogue, so it is not deleted here, and it is not used again once
        // the list has been reloaded.
        const Language* a = catalogue.getLanguage(0);
        QCOMPARE(a->getFile(), QString("a.language"));
        QCOMPARE(a->getLangFile(), QString("kEMO_de.qm"));
        QCOMPARE(a->getId(), QString("German"));
        QCOMPARE(a->getVersion(), QString("1.2"));
        QCOMPARE(a->getAuthor(), QString("Ann"));
        QCOMPARE(a->getContact(), QString("ann@example.org"));
        QCOMPARE(a->getDescription(), QString("Some words"));
        // Only the test_ prefix gives a locale: kEMO_de.qm leaves it empty, while test_fr.qm of
        // the next entry gives "fr".
        QCOMPARE(a->getLangLocale(), QString());
        QCOMPARE(catalogue.getLanguage(1)->getLangLocale(), QString("fr"));
        QCOMPARE(catalogue.getLanguage(2)->getFile(), QString("c.language"));
        QCOMPARE(catalogue.getLanguage(2)->getId(), QString());
        QVERIFY(catalogue.isLanguageInstalled("German"));
        // Ids are compared with their case.
        QVERIFY(!catalogue.isLanguageInstalled("german"));

        // Reloading starts from an empty list.
        catalogue.loadLangFiles(dir.path());
        QCOMPARE(catalogue.getLanguagesCount(), 3);
        // A descriptor that does not exist adds no entry, not even an empty one.
        catalogue.loadLangFile(dir.path() + "/missing.language");
        QCOMPARE(catalogue.getLanguagesCount(), 3);
        catalogue.clear();
        QCOMPARE(catalogue.getLanguagesCount(), 0);
    }

    void descriptorInfo()
    {
        QTemporaryDir dir;
        writeDescriptor(dir.path() + "/de.language", "test_de.qm", "German");
        // Here the caller owns the result, unlike the entries of a catalogue; for a missing
        // descriptor it is null.
        std::unique_ptr<Language> info(LanguageManager::getLanguageInfo(dir.path() + "/de.language"));
        QVERIFY(info);
        QCOMPARE(info->getLangLocale(), QString("de"));
        QVERIFY(!LanguageManager::getLanguageInfo(dir.path() + "/none.language"));
    }

    void translationFile_data()
    {
        QTest::addColumn<QString>("fileValue"); // null: no key
        QTest::addColumn<bool>("createQm");
        QTest::addColumn<bool>("found");
        // The columns are the file key's value, whether that file is created, and whether a path
        // is expected.
        QTest::newRow("present") << "kEMO_de.qm" << true << true;
        QTest::newRow("missing translation file") << "kEMO_de.qm" << false << false;
        QTest::newRow("NULL in capitals") << "NULL" << false << false;
        QTest::newRow("no key") << QString() << false << false;
    }
    void translationFile()
    {
        QFETCH(QString, fileValue);
        QFETCH(bool, createQm);
        QFETCH(bool, found);
        QTemporaryDir dir;
        writeDescriptor(dir.path() + "/x.language", fileValue);
        if (createQm)
            touch(dir.path() + "/" + fileValue);
        const QString result = LanguageManager::get_qm_languageFile(dir.path() + "/x.language");
        // On success the path is the descriptor's folder plus the file value. Failure is reported
        // as the text "null", not as a null string, so callers have to compare the text.
        QCOMPARE(result, found ? dir.path() + "/" + fileValue : QString("null"));
        QCOMPARE(LanguageManager::get_qm_languageFile(dir.path() + "/absent.language"), QString("null"));
    }
};

VORLA_TEST_MAIN(TestLanguageManager)
#include "test_language_manager.moc"
