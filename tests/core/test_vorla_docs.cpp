/*
 * Checks how the start-up document and the user document are filled from fixed values, the
 * environment and the settings store, and what is written back. Most tests load an ApInitDoc
 * first, since loading or saving an ApUserDoc takes one as input. The store and VORLA_SERVER_URL
 * are shared by all tests, so cleanup() resets both. The tests of stored values write through
 * their own ApSettings object and then read the result through loadUserDoc().
 */
#include "support/vorla_test.h"

#include "core/ap_constants.h"
#include "core/ap_settings.h"
#include "core/ap_vorla_docs.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <sys/stat.h>

using namespace ApUtilities::VorlaDocs;

class TestVorlaDocs : public QObject
{
    Q_OBJECT

private:
    // Returns the nine permission bits, or -1 when the file cannot be read by stat(). No mode
    // equals -1, so a missing file fails the comparison.
    static int fileMode(const QString& path)
    {
        struct stat st;
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            return -1;
        return int(st.st_mode & 0777);
    }

private slots:
    // Qt Test runs this after each test function, also after one that failed, so the next test
    // begins with an empty store and the default server.
    void cleanup()
    {
        ApSettings s;
        s.clear();
        qunsetenv("VORLA_SERVER_URL");
    }

    void initDocIdentityAndUrls()
    {
        qunsetenv("VORLA_SERVER_URL");
        ApInitDoc doc;
        loadInitDoc(doc);
        QCOMPARE(doc.applicationName, QString("vorla"));
        QCOMPARE(doc.displayName, QString("Vorla"));
        QCOMPARE(doc.organization, QString("Vorla"));
        QCOMPARE(doc.versionNumber, 135);
        QCOMPARE(doc.versionText, QString("1.3.5"));
        QCOMPARE(doc.serverBaseUrl, QString("http://127.0.0.1:8765"));
        QCOMPARE(doc.updateDocumentUrl,
                 doc.serverBaseUrl + QString("/vrl/z_vrl_z/vorla/update/mac/update.vrlxml"));
        QCOMPARE(doc.dataFolder, QDir::homePath() + "/Vorla/.vorla");
        QCOMPARE(doc.applicationFolder, QCoreApplication::applicationDirPath());
    }

    void serverUrlFromEnvironment()
    {
        // The closing slash is dropped from the base address; otherwise the joined update address
        // would contain "4321//vrl/".
        qputenv("VORLA_SERVER_URL", "http://127.0.0.1:4321/");
        ApInitDoc doc;
        loadInitDoc(doc);
        QCOMPARE(doc.serverBaseUrl, QString("http://127.0.0.1:4321"));
        QVERIFY(doc.updateDocumentUrl.startsWith("http://127.0.0.1:4321/vrl/"));
        // A variable that is set but empty counts as not set, so the default address returns.
        qputenv("VORLA_SERVER_URL", "");
        loadInitDoc(doc);
        QCOMPARE(doc.serverBaseUrl, QString("http://127.0.0.1:8765"));
    }

    void dataFolderForRootHome()
    {
        const QByteArray oldHome = qgetenv("HOME");
        // With "/" as home folder, simply joining the parts would give "//Vorla/.vorla". HOME is
        // restored before the comparison because a failed comparison leaves the function at once.
        qputenv("HOME", "/");
        ApInitDoc doc;
        loadInitDoc(doc);
        qputenv("HOME", oldHome);
        QCOMPARE(doc.dataFolder, QString("/Vorla/.vorla"));
    }

    void languageTable()
    {
        ApInitDoc doc;
        loadInitDoc(doc);
        // Loading twice into the same document must leave the table at 21 entries.
        loadInitDoc(doc);
        QCOMPARE(doc.languageTable.size(), 21);
        QCOMPARE(doc.languageTable.value(QLocale::Arabic), QString("arabic"));
        QCOMPARE(doc.languageTable.value(QLocale::Ukrainian), QString("ukrainian"));
        QCOMPARE(doc.languageTable.value(QLocale::Hebrew), QString());
    }

    void userDocDefaultsOnEmptyStore()
    {
        ApInitDoc init;
        loadInitDoc(init);
        ApUserDoc doc;
        // Set to false beforehand, so that the later check shows loading really overwrites the
        // members.
        doc.monitorClipboard = false;
        doc.autoUpdate = false;
        loadUserDoc(init, doc);

        QCOMPARE(doc.language, QString("null"));
        QVERIFY(doc.mainWindowGeometry.isNull());
        QCOMPARE(doc.mainSplitterSizes, QStringList({QString(), QString()}));
        // The default place is counted from the right edge: on a screen 1920 wide, x is 1920 - 220
        // = 1700.
        QCOMPARE(doc.floatingWindowPosition,
                 QPoint(QGuiApplication::primaryScreen()->geometry().width() - 220, 120));
        QCOMPARE(doc.monitoredFileTypes, _MonitoredFileTypes);
        QVERIFY(doc.monitorClipboard && doc.showFloatingWindow && doc.autoUpdate && doc.minimizeToTray
                && doc.autoStartup && doc.completionPopup);
        QCOMPARE(doc.speedPanelBandwidth, qint64(300000));

        // Only the language is written back.
        ApSettings s;
        QCOMPARE(s.allKeys(), QStringList({"Language"}));
        QCOMPARE(s.value("Language").toString(), QString("null"));
        // The settings are private to the user: 0600 for the file and 0700 for its folder.
        QCOMPARE(fileMode(s.fileName()), 0600);
        QCOMPARE(fileMode(QFileInfo(s.fileName()).absolutePath()), 0700);
    }

    void userDocStoredValues()
    {
        {
            // The inner scope destroys the settings object, which writes its pending changes out
            // before the document is loaded.
            ApSettings s;
            s.setValue("Language", "german");
            s.setValue("Config/General/SpeedPanelBandwidth", 9999999);
            s.setValue("Config/General/MonitorClipboardFlag", 2);
            s.setValue("Config/General/AutoUpdateFlag", 0);
            s.setValue("Config/General/MinToTrayFlag", "yes");
            s.setValue("Config/General/MonitorClipboardFileTypes", "");
        }
        ApInitDoc init;
        loadInitDoc(init);
        ApUserDoc doc;
        loadUserDoc(init, doc);
        QCOMPARE(doc.language, QString("german"));
        // The stored number is multiplied by 1000. The result, 9999999000, is beyond the 32-bit
        // limit of 2147483647, so the multiplication has to be done in 64 bits.
        QCOMPARE(doc.speedPanelBandwidth, Q_INT64_C(9999999000));
        // The stored flag is 2: any number other than 0 would do, not just 1.
        QVERIFY(doc.monitorClipboard);
        QVERIFY(!doc.autoUpdate);
        QVERIFY(!doc.minimizeToTray); // text that is no number reads as 0
        // A stored empty list is kept as the user's choice; the default applies when the key is
        // absent.
        QCOMPARE(doc.monitoredFileTypes, QString(""));
    }

    void saveUserDocWritesLayoutOnly()
    {
        {
            ApSettings s;
            // Stored as 0 while the document below says true. Saving must leave this key alone, so
            // the value read back is still false.
            s.setValue("Config/General/AutoUpdateFlag", 0);
        }
        ApInitDoc init;
        loadInitDoc(init);
        ApUserDoc doc;
        doc.language = "french";
        doc.mainWindowGeometry = QRect(1, 2, 300, 400);
        doc.mainSplitterSizes = QStringList({"10", "20"});
        doc.floatingWindowPosition = QPoint(5, 6);
        doc.autoUpdate = true;
        saveUserDoc(init, doc);

        // A fresh document, so the values compared can only have come from the store.
        ApUserDoc back;
        loadUserDoc(init, back);
        QCOMPARE(back.language, QString("french"));
        QCOMPARE(back.mainWindowGeometry, QRect(1, 2, 300, 400));
        QCOMPARE(back.mainSplitterSizes, QStringList({"10", "20"}));
        QCOMPARE(back.floatingWindowPosition, QPoint(5, 6));
        QVERIFY(!back.autoUpdate);
        ApSettings s;
        QCOMPARE(fileMode(s.fileName()), 0600);
    }
};

VORLA_TEST_MAIN(TestVorlaDocs)
#include "test_vorla_docs.moc"
