// The configuration dialog's frame: page loading on first display, marks, OK, Apply,
// Cancel, Reset, Reset All, opening on a chosen page and language changes.
#include "support/vorla_test.h"

#include "config_dialog_fixture.h"

#include <QPushButton>
#include <QTranslator>

using namespace ConfigTest;
namespace K = ApKeys::Config;

namespace {

// These two marks enclose a translated text, so both ends show whether the whole of it came from
// the translator.
const QString kOpen = QString::fromUtf8("«");
const QString kClose = QString::fromUtf8("»");

// Marks every text of the dialog's catalogue, so a test sees what went through it.
class MarkingTranslator : public QTranslator
{
public:
    // Nothing is loaded from a file, so the base class would call this translator empty, and
    // installTranslator() sends no LanguageChange event for an empty one.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // A null string means "no translation here": Qt goes on to the next translator and in the
        // end uses the source text. Texts of other contexts therefore stay unmarked.
        if (qstrcmp(context, "ApConfigDialog") != 0)
            return QString();
        const QString source = QString::fromUtf8(sourceText);
        if (source.startsWith(QLatin1String("background-color")))
            return source; // a marked style sheet would not parse
        // "Settings" becomes "«Settings»".
        return kOpen + source + kClose;
    }
};

bool marked(const QString& text)
{
    // Both ends must match, so a translated piece with untranslated text added before or after it
    // does not pass. Neither does an empty text.
    return text.startsWith(kOpen) && text.endsWith(kClose);
}

} // namespace

// Follows four things for a page: the stored values, what its widgets hold, its modified mark and
// its saved flag. The tests pin down which of them each action changes. Apply and OK write the
// marked pages; Cancel drops the marks but leaves the widgets as they are; a reset writes at once
// and raises the saved flag. Several tests run the same dialog object twice, because widget
// contents and the chosen page carry over from one run to the next.
class TestConfigFrame : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearStore(); }

    void formAsBuiltBeforeInit()
    {
        // Built directly rather than through DialogUnderTest, whose dialog already has the General
        // page loaded from the store.
        ApConfigDialog dialog(nullptr);
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("config_listWidget"));
        auto* stack = dialog.findChild<QStackedWidget*>(QStringLiteral("config_stackedWidget"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(dialog.size(), QSize(767, 477));
        QVERIFY(!dialog.isModal());
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The list has no current row although the stack already stands at its first page, so
        // choosing row 0 later still counts as a change of row.
        QCOMPARE(list->currentRow(), -1);
        QCOMPARE(stack->currentIndex(), 0);
        QCOMPARE(stack->count(), ApConfigDialog::CategoryCount);
        const QStringList rows{"General", "Network", "Proxy", "Security", "Content", "Virus Scan", "Disk Cache"};
        const QStringList titles{"General Settings",      "Network Settings",    "Proxy Settings",
                                 "Security Settings",     "Content Lock Settings", "Virus Scan Settings",
                                 "Disk Cache Settings"};
        // Row, page and title share one index, but the label names follow no order, hence this
        // table: row 4, "Content", has its title in label_56.
        const char* titleLabels[] = {"label", "label_5", "label_6", "label_22", "label_56", "label_53", "label_57"};
        for (int row = 0; row < rows.size(); ++row) {
            QCOMPARE(list->item(row)->text(), rows.at(row));
            QVERIFY(!list->item(row)->icon().isNull());
            auto* title = dialog.findChild<QLabel*>(QString::fromLatin1(titleLabels[row]));
            QVERIFY(title);
            QCOMPARE(title->text(), titles.at(row));
            // Ties each title to the page at the same index, so list and stack cannot get out of
            // step unnoticed.
            QVERIFY(stack->widget(row)->isAncestorOf(title));
        }
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("ok_pushButton"));
        auto* apply = dialog.findChild<QPushButton*>(QStringLiteral("apply_pushButton"));
        QVERIFY(ok->isDefault());
        QVERIFY(!apply->isEnabled());
        QVERIFY(!apply->icon().isNull());
        // Push buttons in a QDialog are autoDefault unless told otherwise, and such a button takes
        // over Return while it has the focus. Switched off here, it leaves OK as the default
        // button.
        for (const char* name : {"resetall_pushButton", "reset_pushButton", "cancel_pushButton", "apply_pushButton"})
            QVERIFY(!dialog.findChild<QPushButton*>(QString::fromLatin1(name))->autoDefault());
        // isHidden() asks whether the box itself was hidden. isVisible() would be no use, being
        // false for every child of a dialog not yet shown.
        QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("general_autostartup_checkBox"))->isHidden());
        QVERIFY(!dialog.generalSaved && !dialog.networkSaved && !dialog.proxySaved && !dialog.securitySaved
                && !dialog.diskCacheSaved);
    }

    void initShowsGeneralAndOtherPagesLoadOnFirstDisplay()
    {
        // Both values differ from what an empty store gives, 300 and a checked box, so they can
        // only have come from the store.
        store({{path(K::General::Group, K::General::SpeedPanelBandwidth), 555},
               {path(K::General::Group, K::General::MinToTrayFlag), 0}});
        DialogUnderTest t;
        // Read before the dialog is shown: General is loaded during setup and does not wait for
        // its first display.
        QCOMPARE(t.w<QSpinBox>("general_speedpanelbandwidth_spinBox")->value(), 555);
        QVERIFY(!t.w<QCheckBox>("general_mintotray_checkBox")->isChecked());
        QVERIFY(!t.button("apply_pushButton")->isEnabled());
        QCOMPARE(t.w<QStackedWidget>("config_stackedWidget")->currentIndex(), 0);

        // Stored after init: the Network page has not read the store yet.
        store({{path(K::Network::Group, K::Network::MaxConNumForAll), 200},
               {path(K::Network::Group, K::Network::BandwidthLimitRadioGroup), 1}});
        t.show();
        t.choosePage(ApConfigDialog::NetworkCategory);
        QCOMPARE(t.w<QStackedWidget>("config_stackedWidget")->currentIndex(), 1);
        // The 200 was stored after the dialog was set up, so finding it here proves that the page
        // read the store on being displayed.
        QCOMPARE(t.w<QSpinBox>("network_maxconnumforall_spinBox")->value(), 200);
        // Loading the stored 1 has to enable the rate fields just as a click on the radio button
        // does.
        QVERIFY(t.w<QWidget>("network_bandwidthlimit_custom_widget")->isEnabled());
        // Filling widgets makes them emit their change signals; loading a page must still not
        // count as an edit.
        QVERIFY(!t.button("apply_pushButton")->isEnabled());
        QVERIFY(!t.anyPageModified());

        // A page is read once: a later store change does not reach it.
        store({{path(K::Network::Group, K::Network::MaxConNumForAll), 300}});
        t.choosePage(ApConfigDialog::GeneralCategory);
        t.choosePage(ApConfigDialog::NetworkCategory);
        // Reading again on each return would also overwrite edits not yet saved.
        QCOMPARE(t.w<QSpinBox>("network_maxconnumforall_spinBox")->value(), 200);
    }

    void cancelKeepsTheEditUnmarkedAndOkThenWritesNothing()
    {
        store({{path(K::General::Group, K::General::FailureRetryTimes), 5}});
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.typeInto("general_failureretrytimes_spinBox", QStringLiteral("42"));
            QVERIFY(t.dialog->isPageModified(ApConfigDialog::GeneralCategory));
            QVERIFY(t.button("apply_pushButton")->isEnabled());
            t.click("cancel_pushButton");
        });
        QVERIFY(!t.dialog->isVisible());
        QVERIFY(!t.anyPageModified());

        // Snapshot between the two runs, so the comparison below covers what the second OK does.
        const QByteArray before = storeFileBytes();
        runModal(t.dialog.get(), [&] {
            // The same dialog object is opened again, so the widget still holds the abandoned 42,
            // but without a mark.
            QCOMPARE(t.w<QSpinBox>("general_failureretrytimes_spinBox")->value(), 42);
            QVERIFY(!t.anyPageModified());
            t.click("ok_pushButton");
        });
        // OK writes marked pages alone. The displayed 42 and the stored 5 therefore stay different
        // until the next edit marks the page.
        QCOMPARE(storeFileBytes(), before);
        QCOMPARE(stored(path(K::General::Group, K::General::FailureRetryTimes)).toInt(), 5);
        QVERIFY(!t.dialog->generalSaved);
    }

    void applyThenCancelKeepsTheStoredValue()
    {
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.typeInto("general_failureretrytimes_spinBox", QStringLiteral("9"));
            t.click("apply_pushButton");
            QVERIFY(!t.button("apply_pushButton")->isEnabled());
            QVERIFY(t.dialog->isVisible());
            t.click("cancel_pushButton");
        });
        // Cancel takes back nothing that Apply has written.
        QCOMPARE(stored(path(K::General::Group, K::General::FailureRetryTimes)).toInt(), 9);
        QVERIFY(t.dialog->generalSaved);
        // Network was neither shown nor edited, so applying General must not report it as saved.
        QVERIFY(!t.dialog->networkSaved);
        // Access for the file's owner alone. Qt reports the owner's rights and those of the
        // current user separately, so with the test running as the owner both pairs of bits are
        // set.
        QCOMPARE(QFile::permissions(VorlaTest::settingsFilePath()),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);

        // The saved flags outlive the run, so that whoever opened the dialog can read them
        // afterwards. They stay up until cleared by this call.
        t.dialog->clearSavedPageFlags();
        QVERIFY(!t.dialog->generalSaved);
    }

    void okWritesEveryMarkedPageAndClosesOnTheTitleBarToo()
    {
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            // Proxy is edited first and OK is pressed on General, so a dialog that wrote just the
            // page on display would lose the port.
            t.choosePage(ApConfigDialog::ProxyCategory);
            t.typeInto("proxy_httpftp_port_spinBox", QStringLiteral("8080"));
            t.choosePage(ApConfigDialog::GeneralCategory);
            t.click("general_completionprompt_checkBox");
            t.click("ok_pushButton");
        });
        QVERIFY(t.dialog->generalSaved);
        QVERIFY(t.dialog->proxySaved);
        QCOMPARE(stored(path(K::Proxy::HTTPFTP, K::Proxy::Port)).toInt(), 8080);
        // The box is on with an empty store, so the single click turned it off.
        QCOMPARE(stored(path(K::General::Group, K::General::CompletionPopupDialogFlag)).toInt(), 0);
        QVERIFY(!t.button("apply_pushButton")->isEnabled());

        // The close button and Escape end the run like Cancel.
        runModal(t.dialog.get(), [&] {
            // The box keeps its state between runs: off after OK, on after this click, off again
            // after the click in the next run. The stored 0 must survive both.
            t.click("general_completionprompt_checkBox");
            t.dialog->close();
        });
        QVERIFY(!t.anyPageModified());
        runModal(t.dialog.get(), [&] {
            t.click("general_completionprompt_checkBox");
            QTest::keyClick(t.dialog.get(), Qt::Key_Escape);
        });
        QVERIFY(!t.anyPageModified());
        QCOMPARE(stored(path(K::General::Group, K::General::CompletionPopupDialogFlag)).toInt(), 0);
    }

    void resetOnNetworkRemovesTheGroupAndKeepsTheMarks()
    {
        store({{path(K::Network::Group, K::Network::MaxConNumForAll), 200},
               {path(K::Network::Group, K::Network::PortRangeFrom), 7000},
               {path(K::Network::Group, K::Network::TCPHalfOpenLimitRadioGroup), 1}});
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            // Marks General first, so that the reset on Network has a foreign mark it must leave
            // alone.
            t.typeInto("general_speedpanelbandwidth_spinBox", QStringLiteral("400"));
            t.choosePage(ApConfigDialog::NetworkCategory);
            QCOMPARE(t.w<QSpinBox>("network_portrangefrom_spinBox")->value(), 7000);
            t.click("reset_pushButton");
            // The reset removes the keys instead of writing defaults; the widgets below then show
            // what an empty group gives.
            QVERIFY(storedKeys(QString::fromLatin1(K::Network::Group)).isEmpty());
            QCOMPARE(t.w<QSpinBox>("network_portrangefrom_spinBox")->value(), 6881);
            // Compared as text because the lowest value of this box is displayed as infinity.
            QCOMPARE(t.w<QSpinBox>("network_maxconnumforall_spinBox")->text(), QString::fromUtf8("∞ "));
            QVERIFY(t.w<QRadioButton>("network_tcplimitdefault_radioButton")->isChecked());
            // The seeded 1 had the custom limit selected. Back on the default, its number field
            // must be disabled again.
            QVERIFY(!t.w<QSpinBox>("network_tcplimit_spinBox")->isEnabled());
            // The reset changed the store without OK or Apply, so it has to raise the saved flag
            // itself, and it leaves no mark behind.
            QVERIFY(t.dialog->networkSaved);
            QVERIFY(!t.dialog->isPageModified(ApConfigDialog::NetworkCategory));
            QVERIFY(t.dialog->isPageModified(ApConfigDialog::GeneralCategory));
            // General's mark alone keeps Apply available.
            QVERIFY(t.button("apply_pushButton")->isEnabled());
            t.click("cancel_pushButton");
        });
        // Reopened in the same run: the defaults, not the removed values.
        runModal(t.dialog.get(), [&] {
            // The dialog opens on the page where the previous run ended.
            QCOMPARE(t.w<QStackedWidget>("config_stackedWidget")->currentIndex(), 1);
            QCOMPARE(t.w<QSpinBox>("network_portrangefrom_spinBox")->value(), 6881);
            t.click("cancel_pushButton");
        });
    }

    void resetAll_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("resets");
        // Three ways to answer the question; closing the box must count as a refusal.
        QTest::newRow("cancel") << QStringLiteral("cancel") << false;
        QTest::newRow("close mark") << QStringLiteral("close") << false;
        QTest::newRow("ok") << QStringLiteral("ok") << true;
    }

    void resetAll()
    {
        QFETCH(QString, answer);
        QFETCH(bool, resets);
        // Kept in "Config/General" by other parts of the program.
        const QString history = path(K::General::Group, K::General::DownloadedToHistory);
        const QString schedule = path(K::General::Group, K::General::ScheduleTaskOption);
        // Each page gets at least one stored value, so a group the reset forgets shows up below.
        // The phrase needs no known password, since the test never unlocks: it just has to make
        // the Content page open locked.
        store({{path(K::General::Group, K::General::MinToTrayFlag), 0},
               {path(K::General::Group, K::General::SpeedOptimizationFlag), 1},
               {history, QStringList{QStringLiteral("/a"), QStringLiteral("/b")}},
               {schedule, 3},
               {path(K::Network::Group, K::Network::ShareRatio), 150},
               {path(K::Proxy::P2P, K::Proxy::Type), 1},
               {path(K::Security::Group, K::Security::BanIPRangeFlag), 1},
               {path(K::DiskCache::Group, K::DiskCache::DiskCacheRadioGroup), 1},
               {path(K::VirusScan::Group, K::VirusScan::VirusScanFlag), 1},
               {path(K::Content::Group, K::Content::Phrase), QStringLiteral("0123456789abcdef0123456789abcdef01234567")},
               {path(K::Content::Group, K::Content::TimeStamp), 1000}});
        DialogUnderTest t;
        // Taken before the edits. The comparison ahead of the reset shows that changes on all
        // these pages have stayed in the widgets.
        const QByteArray before = storeFileBytes();
        QString text;
        runModal(t.dialog.get(), [&] {
            // Every page shown and changed first; the content is locked.
            t.typeInto("general_failureretrytimes_spinBox", QStringLiteral("7"));
            t.choosePage(ApConfigDialog::NetworkCategory);
            t.click("network_dht_checkBox");
            t.choosePage(ApConfigDialog::ProxyCategory);
            t.typeInto("proxy_search_host_lineEdit", QStringLiteral("h"));
            t.choosePage(ApConfigDialog::SecurityCategory);
            t.click("security_encryptdatastream_checkBox");
            t.choosePage(ApConfigDialog::ContentLockCategory);
            QVERIFY(t.w<QWidget>("contentlock_locked_stackedPage")->isVisible());
            t.choosePage(ApConfigDialog::VirusScanCategory);
            t.typeInto("virusscan_programargs_lineEdit", QStringLiteral("-x"));
            t.choosePage(ApConfigDialog::DiskCacheCategory);
            t.click("diskcache_auto_radioButton");
            QCOMPARE(storeFileBytes(), before);
            // Has to be arranged before the click: the message box holds the click up until it is
            // answered, and the checks below follow at once.
            answerMessageBox(answer, &text);
            t.click("resetall_pushButton");
            if (resets) {
                // The default of 3, not the unsaved 7 typed above.
                QCOMPARE(t.w<QSpinBox>("general_failureretrytimes_spinBox")->value(), 3);
                QVERIFY(t.w<QCheckBox>("network_dht_checkBox")->isChecked());
                QVERIFY(t.w<QLineEdit>("proxy_search_host_lineEdit")->text().isEmpty());
                QVERIFY(!t.w<QCheckBox>("security_encryptdatastream_checkBox")->isChecked());
                // Asks the inner stack for its current page, since Disk Cache is on display and
                // isVisible() would be false for both Content pages.
                QCOMPARE(t.w<QStackedWidget>("contentlock_stackedWidget")->currentWidget(),
                         t.w<QWidget>("contentlock_unlocked_stackedPage"));
                QVERIFY(t.w<QLineEdit>("virusscan_programargs_lineEdit")->text().isEmpty());
            } else {
                // A refused reset leaves unsaved edits in place too.
                QCOMPARE(t.w<QSpinBox>("general_failureretrytimes_spinBox")->value(), 7);
            }
            t.click("cancel_pushButton");
        });
        QCOMPARE(text, QStringLiteral("Are you sure to reset all settings? Press OK to confirm."));
        if (!resets) {
            QCOMPARE(storeFileBytes(), before);
            QVERIFY(!t.dialog->generalSaved && !t.dialog->networkSaved && !t.dialog->proxySaved
                    && !t.dialog->securitySaved && !t.dialog->diskCacheSaved);
            QVERIFY(isStored(path(K::Content::Group, K::Content::Phrase)));
            return;
        }
        // The pages' saved flags are raised although neither OK nor Apply was pressed and the run
        // ended with Cancel.
        QVERIFY(t.dialog->generalSaved && t.dialog->networkSaved && t.dialog->proxySaved && t.dialog->securitySaved
                && t.dialog->diskCacheSaved);
        QVERIFY(t.w<QCheckBox>("general_mintotray_checkBox")->isChecked());
        QCOMPARE(stored(history).toStringList(), (QStringList{QStringLiteral("/a"), QStringLiteral("/b")}));
        QCOMPARE(stored(schedule).toInt(), 3);
        // General is not removed as a whole like the groups checked next: the two keys that do not
        // belong to the page must survive with their values. A setting added to the page has to be
        // removed by the reset as well, or it appears in this list.
        QStringList general = storedKeys(QString::fromLatin1(K::General::Group));
        general.sort();
        QCOMPARE(general, (QStringList{QStringLiteral("DownloadedToHistory"), QStringLiteral("ScheduleTaskOption")}));
        for (const char* group : {K::Network::Group, K::Proxy::Group, K::Security::Group, K::DiskCache::Group,
                                  K::VirusScan::Group})
            QVERIFY2(storedKeys(QString::fromLatin1(group)).isEmpty(), group);
        // Lists the whole Config tree, so a leftover in a group not named above is caught too.
        // Content comes back with default keywords and a time stamp but without the phrase, which
        // leaves it unlocked. Sorting makes the comparison independent of the order in which keys
        // are returned.
        QStringList config = storedKeys(QString::fromLatin1(K::Group));
        config.sort();
        QCOMPARE(config, (QStringList{QStringLiteral("Content/Keywords"), QStringLiteral("Content/TimeStamp"),
                                      QStringLiteral("General/DownloadedToHistory"),
                                      QStringLiteral("General/ScheduleTaskOption")}));
        QCOMPARE(stored(path(K::Content::Group, K::Content::Keywords)).toString(), QStringLiteral("aaaa, bbbb, cccc"));
    }

    void loadInitPageOpensOnSecurityUntilAnotherRowIsChosen()
    {
        DialogUnderTest t;
        t.dialog->loadInitPage(ApConfigDialog::SecurityCategory);
        // Two runs after a single call: the requested page is not used up by the first opening.
        for (int run = 0; run < 2; ++run) {
            runModal(t.dialog.get(), [&] {
                QCOMPARE(t.w<QStackedWidget>("config_stackedWidget")->currentIndex(), 3);
                QCOMPARE(t.w<QListWidget>("config_listWidget")->currentRow(), 3);
                QVERIFY(t.w<QWidget>("security_stackedPage")->isVisible());
                t.click("cancel_pushButton");
            });
        }
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::ProxyCategory);
            t.click("cancel_pushButton");
        });
        runModal(t.dialog.get(), [&] {
            // A row chosen by hand replaces the page asked for through loadInitPage().
            QCOMPARE(t.w<QStackedWidget>("config_stackedWidget")->currentIndex(), 2);
            t.click("cancel_pushButton");
        });
    }

    void languageChangeKeepsWhatTheWidgetsHold()
    {
        // Differs from the default keywords, so a language change that refilled the box with
        // defaults would be noticed.
        store({{path(K::Content::Group, K::Content::Keywords), QStringLiteral("one two")}});
        DialogUnderTest t;
        t.show();
        t.typeInto("general_monitorclipboard_lineEdit", QStringLiteral(".abc;.def"));
        t.choosePage(ApConfigDialog::NetworkCategory);
        t.typeInto("network_maxconnumforall_spinBox", QStringLiteral("250"));
        t.choosePage(ApConfigDialog::ProxyCategory);
        QComboBox* type = t.w<QComboBox>("proxy_p2p_type_comboBox");
        type->setFocus();
        // Each Down key moves one entry on, from 0 to 2. A list refilled on a language change
        // could easily fall back to 0.
        QTest::keyClick(type, Qt::Key_Down);
        QTest::keyClick(type, Qt::Key_Down);
        QCOMPARE(type->currentIndex(), 2);
        t.typeInto("proxy_p2p_password_lineEdit", QStringLiteral("secret"));
        t.choosePage(ApConfigDialog::SecurityCategory);
        t.click("security_baniprange_checkBox");
        t.typeInto("security_ipfrom_lineEdit", QStringLiteral("10.0.0.1"));
        t.choosePage(ApConfigDialog::ContentLockCategory);
        const QString status = t.w<QLabel>("contentlock_resetwarning_label")->text();
        const QString when = t.w<QLabel>("contentlock_resetdatetime_label")->text();
        QCOMPARE(status, QStringLiteral("Content NOT locked. Last modification time:"));

        // The marks are recorded as they stand, edited and untouched pages alike, and compared
        // again after the language change.
        QVector<bool> marks;
        for (int c = 0; c < ApConfigDialog::CategoryCount; ++c)
            marks << t.dialog->isPageModified(static_cast<ApConfigDialog::ConfigureCategory>(c));

        MarkingTranslator translator;
        QApplication::installTranslator(&translator);
        // QApplication posts the LanguageChange event to the top-level widgets, so nothing changes
        // until the event loop runs. QTRY_VERIFY keeps it running until the title changes; the
        // checks after it can then be immediate.
        QTRY_VERIFY(marked(t.dialog->windowTitle()));
        QVERIFY(marked(t.button("resetall_pushButton")->text()));
        QVERIFY(marked(t.w<QListWidget>("config_listWidget")->item(4)->text()));
        QVERIFY(marked(type->itemText(0)));
        QVERIFY(marked(t.w<QLabel>("label_56")->text()));
        // The suffix is set apart from the other texts of a spin box, so it needs its own check.
        QVERIFY(marked(t.w<QSpinBox>("network_shareratio_spinBox")->suffix()));

        QCOMPARE(t.w<QLineEdit>("general_monitorclipboard_lineEdit")->text(), QStringLiteral(".abc;.def"));
        QCOMPARE(t.w<QSpinBox>("network_maxconnumforall_spinBox")->value(), 250);
        QCOMPARE(type->currentIndex(), 2);
        QCOMPARE(t.w<QLineEdit>("proxy_p2p_password_lineEdit")->text(), QStringLiteral("secret"));
        QCOMPARE(t.w<QLineEdit>("security_ipfrom_lineEdit")->text(), QStringLiteral("10.0.0.1"));
        // This field was not typed into; the address shown by the page itself must not be lost
        // either.
        QCOMPARE(t.w<QLineEdit>("security_ipto_lineEdit")->text(), QStringLiteral("255.255.255.255"));
        QCOMPARE(t.w<QPlainTextEdit>("contentlock_keywords_plainTextEdit")->toPlainText(), QStringLiteral("one two"));
        // The status line follows the language; its time stays.
        QVERIFY(marked(t.w<QLabel>("contentlock_resetwarning_label")->text()));
        // The marks enclose the earlier status text, so the status is the same one in another
        // language.
        QVERIFY(t.w<QLabel>("contentlock_resetwarning_label")->text().contains(status));
        QCOMPARE(t.w<QLabel>("contentlock_resetdatetime_label")->text(), when);
        QCOMPARE(t.w<QStackedWidget>("config_stackedWidget")->currentIndex(), 4);
        // Setting texts and list entries anew can make widgets emit change signals; none of that
        // may add or clear a mark.
        for (int c = 0; c < ApConfigDialog::CategoryCount; ++c)
            QCOMPARE(t.dialog->isPageModified(static_cast<ApConfigDialog::ConfigureCategory>(c)), marks.at(c));
        // A failed check returns before this line; the destructor of QTranslator then takes the
        // translator out.
        QApplication::removeTranslator(&translator);
    }
};

VORLA_TEST_MAIN(TestConfigFrame)
#include "test_config_frame.moc"
