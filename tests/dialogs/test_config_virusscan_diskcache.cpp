// The Virus scan and Disk cache pages: loading, saving, resetting and the program chooser.
#include "support/vorla_test.h"

#include "config_dialog_fixture.h"

#include <QDir>
#include <QTemporaryDir>

using namespace ConfigTest;
namespace K = ApKeys::Config;

namespace {

// Joins the scanner group and a setting's name through the fixture's path(), so the key a test
// stores and the key it later reads are built the same way.
QString scan(const char* key)
{
    return path(K::VirusScan::Group, key);
}

QString cache(const char* key)
{
    return path(K::DiskCache::Group, key);
}

} // namespace

// Each test fills the store first, then builds the dialog, works its widgets inside runModal and
// checks the store and the saved flags after the dialog has closed. The order matters: values
// stored after the dialog is built would not test how a page loads. QVERIFY and QCOMPARE return
// from the function they stand in, so a failure inside a lambda leaves that lambda and not the
// test.
class TestConfigVirusScanDiskCache : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so no row sees the
    // settings another one saved.
    void init() { clearStore(); }

    void emptyStoreShowsTheDefaults()
    {
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::VirusScanCategory);
            QVERIFY(!t.w<QCheckBox>("virusscan_scan_checkBox")->isChecked());
            QVERIFY(!t.w<QWidget>("virusscan_program_widget")->isEnabled());
            QVERIFY(t.w<QLineEdit>("virusscan_programpath_lineEdit")->text().isEmpty());
            QVERIFY(t.w<QLineEdit>("virusscan_programpath_lineEdit")->isReadOnly());
            t.choosePage(ApConfigDialog::DiskCacheCategory);
            QVERIFY(t.w<QRadioButton>("diskcache_auto_radioButton")->isChecked());
            // With nothing stored, the numbers come from the page's own defaults, 20 and 80, and
            // are shown even though the custom fields are disabled.
            QCOMPARE(t.w<QSpinBox>("diskcache_cachesize_spinBox")->value(), 20);
            QCOMPARE(t.w<QSpinBox>("diskcache_cachetimeout_spinBox")->value(), 80);
            QVERIFY(!t.w<QWidget>("diskcache_custom_widget")->isEnabled());
            // Filling the widgets while loading must not count as an edit. Both pages have been
            // shown by now, so a load that marked its page would be caught here.
            QVERIFY(!t.anyPageModified());
            t.click("cancel_pushButton");
        });
    }

    void scanOffHidesTheStoredPathAndSavingWritesTheEmptyFields()
    {
        // The flag is 0 while a path and arguments are stored, a state in which the page shows
        // empty fields instead of the stored text.
        store({{scan(K::VirusScan::VirusScanFlag), 0},
               {scan(K::VirusScan::ProgramPath), "/opt/scanner"},
               {scan(K::VirusScan::ProgramArgs), "--all"}});
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::VirusScanCategory);
            QVERIFY(t.w<QLineEdit>("virusscan_programpath_lineEdit")->text().isEmpty());
            t.click("virusscan_scan_checkBox");
            QVERIFY(t.w<QWidget>("virusscan_program_widget")->isEnabled());
            // Switched off again: scanning without a program would be refused.
            t.click("virusscan_scan_checkBox");
            // The box is back where it started, yet the page counts as modified: the mark records
            // that the user touched the page, not that its values differ from the store.
            QVERIFY(t.dialog->isPageModified(ApConfigDialog::VirusScanCategory));
            t.click("ok_pushButton");
        });
        // Saving with the scan off writes what the fields show, so the stored "/opt/scanner" and
        // "--all" give way to empty text.
        QCOMPARE(stored(scan(K::VirusScan::VirusScanFlag)).toInt(), 0);
        QCOMPARE(stored(scan(K::VirusScan::ProgramPath)).toString(), QString());
        QCOMPARE(stored(scan(K::VirusScan::ProgramArgs)).toString(), QString());
        // The scanner page has no saved-page flag.
        QVERIFY(!t.dialog->generalSaved && !t.dialog->networkSaved && !t.dialog->proxySaved && !t.dialog->securitySaved
                && !t.dialog->diskCacheSaved);
    }

    void storedScannerIsShownAndResetRemovesIt()
    {
        // The two spaces in "--scan  all" are deliberate: the arguments must appear exactly as
        // stored, not split and joined again.
        store({{scan(K::VirusScan::VirusScanFlag), 1},
               {scan(K::VirusScan::ProgramPath), "/opt/scanner"},
               {scan(K::VirusScan::ProgramArgs), "--scan  all"}});
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::VirusScanCategory);
            QCOMPARE(t.w<QLineEdit>("virusscan_programpath_lineEdit")->text(), QStringLiteral("/opt/scanner"));
            QCOMPARE(t.w<QLineEdit>("virusscan_programargs_lineEdit")->text(), QStringLiteral("--scan  all"));
            t.click("reset_pushButton");
            // Reset acts on the store at once, while the dialog is still open, and does not wait
            // for "OK". The widgets fall back to the empty state in the same step.
            QVERIFY(storedKeys(QString::fromLatin1(K::VirusScan::Group)).isEmpty());
            QVERIFY(t.w<QLineEdit>("virusscan_programpath_lineEdit")->text().isEmpty());
            QVERIFY(!t.w<QCheckBox>("virusscan_scan_checkBox")->isChecked());
            t.click("cancel_pushButton");
        });
        QVERIFY(!t.dialog->diskCacheSaved);
    }

    void browseOpensOverTheRunningDialog_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::newRow("cancelled") << false;
        QTest::newRow("program chosen") << true;
    }

    // The same steps run for a cancelled and an accepted chooser. A cancelled one must leave the
    // field, the modified mark and the stored path as they were.
    void browseOpensOverTheRunningDialog()
    {
        QFETCH(bool, choose);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString program = folder.filePath(QStringLiteral("scanner"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A program the completion handler can start: anything else is refused on "OK".
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
        store({{scan(K::VirusScan::VirusScanFlag), 1}, {scan(K::VirusScan::ProgramPath), "/opt/old"}});
        DialogUnderTest t;
        // Set to true only after runModal has returned, so finding it false inside the chooser's
        // callback shows that the settings dialog is still running underneath.
        bool execReturned = false;
        // Guards against a chooser that did not appear: its callback would not run, and none of
        // the checks inside it could fail.
        bool checkedWhileOpen = false;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::VirusScanCategory);
            // Has to be set up before the click on the browse button, because the lines right
            // after that click already read the result of the answered chooser.
            whenModalShown(t.dialog.get(), [&](QWidget* chooser) {
                QVERIFY(t.dialog->isVisible());
                QVERIFY(!execReturned);
                QCOMPARE(chooser->windowTitle(), QStringLiteral("Choose Anti-virus scanning program"));
                QCOMPARE(chooser->parentWidget(), t.dialog.get());
                checkedWhileOpen = true;
                answerFileDialog(chooser, choose ? program : QString());
            });
            t.click("virusscan_programpath_pushButton");
            QVERIFY(t.dialog->isVisible());
            // The field shows the path with the platform's separators, while the store check at
            // the end expects forward slashes. On Windows that means C:\x\scanner on the page and
            // C:/x/scanner in the store.
            QCOMPARE(t.w<QLineEdit>("virusscan_programpath_lineEdit")->text(),
                     choose ? QDir::toNativeSeparators(program) : QStringLiteral("/opt/old"));
            QCOMPARE(t.dialog->isPageModified(ApConfigDialog::VirusScanCategory), choose);
            t.click("ok_pushButton");
        });
        execReturned = true;
        QVERIFY(checkedWhileOpen);
        QCOMPARE(stored(scan(K::VirusScan::ProgramPath)).toString(), choose ? program : QStringLiteral("/opt/old"));
    }

    void autoAfterCustomStoresOnlyTheGroupAndKeepsTheValues()
    {
        store({{cache(K::DiskCache::CacheSize), 64}, {cache(K::DiskCache::CacheTimeout), 5}});
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::DiskCacheCategory);
            t.click("diskcache_custom_radioButton");
            QVERIFY(t.w<QWidget>("diskcache_custom_widget")->isEnabled());
            t.typeInto("diskcache_cachesize_spinBox", QStringLiteral("128"));
            // Going back to automatic drops the typed 128: "OK" writes 0 for the choice and leaves
            // the stored 64 and 5 untouched.
            t.click("diskcache_auto_radioButton");
            QVERIFY(!t.w<QWidget>("diskcache_custom_widget")->isEnabled());
            t.click("ok_pushButton");
        });
        QCOMPARE(stored(cache(K::DiskCache::DiskCacheRadioGroup)).toInt(), 0);
        QCOMPARE(stored(cache(K::DiskCache::CacheSize)).toInt(), 64);
        QCOMPARE(stored(cache(K::DiskCache::CacheTimeout)).toInt(), 5);
        QVERIFY(t.dialog->diskCacheSaved);
        QVERIFY(!t.dialog->generalSaved && !t.dialog->networkSaved && !t.dialog->proxySaved && !t.dialog->securitySaved);
    }

    void customValuesAreClampedDefaultedAndSaved_data()
    {
        QTest::addColumn<QVariant>("size");
        QTest::addColumn<int>("shownSize");
        // One above the spin box's maximum: 10000000 is shown as 9999999.
        QTest::newRow("above the maximum") << QVariant(10000000) << 9999999;
        // An invalid QVariant stands for a key that is not in the store, which gives the default
        // 20.
        QTest::newRow("missing") << QVariant() << 20;
    }

    void customValuesAreClampedDefaultedAndSaved()
    {
        QFETCH(QVariant, size);
        QFETCH(int, shownSize);
        QVariantMap before{{cache(K::DiskCache::DiskCacheRadioGroup), 1}};
        // The key is left out altogether for the invalid value, so the page meets a missing key
        // and not an empty one.
        if (size.isValid())
            before.insert(cache(K::DiskCache::CacheSize), size);
        store(before);
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::DiskCacheCategory);
            QVERIFY(t.w<QRadioButton>("diskcache_custom_radioButton")->isChecked());
            QVERIFY(t.w<QWidget>("diskcache_custom_widget")->isEnabled());
            QCOMPARE(t.w<QSpinBox>("diskcache_cachesize_spinBox")->value(), shownSize);
            QCOMPARE(t.w<QSpinBox>("diskcache_cachetimeout_spinBox")->value(), 80);
            // Switching away and back keeps the numbers shown. The save then replaces the stored
            // 10000000 with 9999999, and writes the timeout 80 that was not in the store at all.
            t.click("diskcache_auto_radioButton");
            t.click("diskcache_custom_radioButton");
            t.click("ok_pushButton");
        });
        QCOMPARE(stored(cache(K::DiskCache::CacheSize)).toInt(), shownSize);
        QCOMPARE(stored(cache(K::DiskCache::CacheTimeout)).toInt(), 80);
    }

    void resetOnDiskCacheRemovesTheGroupAndSetsItsFlag()
    {
        store({{cache(K::DiskCache::DiskCacheRadioGroup), 1}, {cache(K::DiskCache::CacheSize), 64}});
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::DiskCacheCategory);
            t.click("reset_pushButton");
            QVERIFY(t.w<QRadioButton>("diskcache_auto_radioButton")->isChecked());
            QCOMPARE(t.w<QSpinBox>("diskcache_cachesize_spinBox")->value(), 20);
            // After a reset the page shows the defaults and the store holds nothing for it, so
            // there is no edit left to save.
            QVERIFY(!t.dialog->isPageModified(ApConfigDialog::DiskCacheCategory));
            t.click("cancel_pushButton");
        });
        QVERIFY(storedKeys(QString::fromLatin1(K::DiskCache::Group)).isEmpty());
        // The flag is set although the dialog was closed with "Cancel", because the reset had
        // already changed the store.
        QVERIFY(t.dialog->diskCacheSaved);
    }
};

VORLA_TEST_MAIN(TestConfigVirusScanDiskCache)
#include "test_config_virusscan_diskcache.moc"
