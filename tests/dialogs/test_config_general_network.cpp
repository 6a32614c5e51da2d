// The General and Network pages: from the store into the widgets and back, the folder
// chooser over the running dialog, and agreement with the engine's readers.
#include "support/vorla_test.h"

#include "config_dialog_fixture.h"

#include "core/ap_constants.h"
#include "core/ap_utilities.h"
#include "engine/ap_session_settings.h"

#include <QDir>
#include <QTemporaryDir>

using namespace ConfigTest;
namespace K = ApKeys::Config;

namespace {

// Full store key of a value in the General group.
QString gen(const char* key)
{
    return path(K::General::Group, key);
}

// The same for the Network group.
QString net(const char* key)
{
    return path(K::Network::Group, key);
}

// An invalid QVariant. In the "after" column it means that the key must not exist in the store
// once OK has been pressed.
const QVariant kAbsent;
// The blank belongs to the displayed text. The seeding time box shows the sign without it, so its
// row spells the text out.
const QString kInfinity = QString::fromUtf8("∞ ");

} // namespace

Q_DECLARE_METATYPE(QVariantMap)

class TestConfigGeneralNetwork : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row too, so the rows below start from an empty store and depend on
    // nothing but their own "before" values.
    void init() { clearStore(); }

    // Each row: what is stored, what the page then shows ("object=text" or
    // "object.enabled=0|1"), a box clicked twice to mark the page, and what OK stores.
    void storeToWidgetsAndBack_data()
    {
        // Page index in the dialog's order: 0 is General, 1 is Network.
        QTest::addColumn<int>("page");
        QTest::addColumn<QVariantMap>("before");
        QTest::addColumn<QStringList>("shows");
        QTest::addColumn<QString>("toggle");
        // Names just the keys a row is about; other keys written by OK are not compared.
        QTest::addColumn<QVariantMap>("after");

        // The default folder depends on the user and the system, so the test asks the same helper
        // instead of spelling out a path.
        const QString folder = ApUtilities::getDefaultDownloadPath();
        // The defaults of the page. With the split number on automatic, OK leaves MaxSplitNum out
        // of the store although its disabled box shows 6.
        QTest::newRow("General, empty store")
            << 0 << QVariantMap()
            << QStringList{"general_autostartup_checkBox=on", "general_mintotray_checkBox=on",
                           "general_completionprompt_checkBox=on", "general_autoupdate_checkBox=on",
                           "general_speedpanelbandwidth_spinBox=300", "general_showfloatingwindow_checkBox=on",
                           "general_downloadedto_lineEdit=" + folder, "general_monitorclipboard_checkBox=on",
                           "general_monitorclipboard_lineEdit=" + _MonitoredFileTypes,
                           "general_monitorclipboard_lineEdit.enabled=1", "general_maxsplitnumauto_radioButton=on",
                           "general_maxsplitnum_spinBox=6", "general_maxsplitnum_spinBox.enabled=0",
                           "general_failureretrytimes_spinBox=3", "general_autostartup_checkBox.visible=0"}
            << "general_autoupdate_checkBox"
            << QVariantMap{{gen(K::General::AutoStartupFlag), 1},  {gen(K::General::MinToTrayFlag), 1},
                           {gen(K::General::SpeedPanelBandwidth), 300}, {gen(K::General::DownloadedTo), folder},
                           {gen(K::General::MonitorClipboardFileTypes), _MonitoredFileTypes},
                           {gen(K::General::MaxSplitNumRadioGroup), 0}, {gen(K::General::MaxSplitNum), kAbsent},
                           {gen(K::General::FailureRetryTimes), 3}, {gen(K::General::ShowFloatingWindowFlag), 1}};
        // What is displayed and what is saved differ here: infinity is stored as 10 for the
        // connections, the lowest value of that box, and as 0 for the share ratio. Limits whose
        // custom button is off are not written.
        QTest::newRow("Network, empty store")
            << 1 << QVariantMap()
            << QStringList{"network_portrangefrom_spinBox=6881", "network_portrangeto_spinBox=6999",
                           "network_randomports_checkBox=off", "network_upnp_checkBox=on", "network_natpmp_checkBox=on",
                           "network_maxconnumforall_spinBox=" + kInfinity, "network_tcplimitdefault_radioButton=on",
                           "network_tcplimitcustom_radioButton=off",
                           "network_tcplimit_spinBox=100", "network_tcplimit_spinBox.enabled=0",
                           "network_bandwidthlimitauto_radioButton=on", "network_bandwidthlimitcustom_radioButton=off",
                           "network_bandwidthlimit_custom_widget.enabled=0",
                           "network_bandwidthlimitupload_spinBox=800", "network_bandwidthlimitdownload_spinBox=800",
                           "network_shareratio_spinBox=" + kInfinity, QString::fromUtf8("network_maxseedingtime_spinBox=∞"),
                           "network_dht_checkBox=on", "network_lsd_checkBox=on", "network_vrlhub_checkBox=on"}
            << "network_randomports_checkBox"
            << QVariantMap{{net(K::Network::PortRangeFrom), 6881}, {net(K::Network::MaxConNumForAll), 10},
                           {net(K::Network::RandomPortsFlag), 0}, {net(K::Network::VorlaHubFlag), 1},
                           {net(K::Network::TCPHalfOpenLimitRadioGroup), 0}, {net(K::Network::TCPHalfOpenLimit), kAbsent},
                           {net(K::Network::BandwidthLimitRadioGroup), 0},
                           {net(K::Network::BandwidthLimitUpload), kAbsent}, {net(K::Network::ShareRatio), 0}};
        // The same stored 2 reads as off for one flag and as on for the other, so the two cannot
        // share one way of reading. Saving writes the state of the box, and the 2 is gone
        // afterwards.
        QTest::newRow("flag 2: floating window off, tray on, saved as 0 and 1")
            << 0 << QVariantMap{{gen(K::General::ShowFloatingWindowFlag), 2}, {gen(K::General::MinToTrayFlag), 2}}
            << QStringList{"general_showfloatingwindow_checkBox=off", "general_mintotray_checkBox=on"}
            << "general_autoupdate_checkBox"
            << QVariantMap{{gen(K::General::ShowFloatingWindowFlag), 0}, {gen(K::General::MinToTrayFlag), 1}};
        // The box is invisible but takes part in loading and saving. If loading skipped it, OK
        // would replace the user's 0 with the default 1.
        QTest::newRow("hidden auto-start box is loaded and saved")
            << 0 << QVariantMap{{gen(K::General::AutoStartupFlag), 0}}
            << QStringList{"general_autostartup_checkBox=off"} << "general_autoupdate_checkBox"
            << QVariantMap{{gen(K::General::AutoStartupFlag), 0}};
        // The list of types is read just when the flag's key exists. Here the default list is
        // shown instead, and OK then stores it over ".x;.y".
        QTest::newRow("clipboard types without their flag are not read")
            << 0 << QVariantMap{{gen(K::General::MonitorClipboardFileTypes), ".x;.y"}}
            << QStringList{"general_monitorclipboard_checkBox=on", "general_monitorclipboard_lineEdit=" + _MonitoredFileTypes}
            << "general_autoupdate_checkBox"
            << QVariantMap{{gen(K::General::MonitorClipboardFileTypes), _MonitoredFileTypes},
                           {gen(K::General::MonitorClipboardFlag), 1}};
        // With the flag stored, even as 0, the types are read. The field is disabled but still
        // saved, so switching the option on again brings the user's list back.
        QTest::newRow("clipboard off keeps its types")
            << 0 << QVariantMap{{gen(K::General::MonitorClipboardFlag), 0}, {gen(K::General::MonitorClipboardFileTypes), ".x"}}
            << QStringList{"general_monitorclipboard_checkBox=off", "general_monitorclipboard_lineEdit=.x",
                           "general_monitorclipboard_lineEdit.enabled=0"}
            << "general_autoupdate_checkBox"
            << QVariantMap{{gen(K::General::MonitorClipboardFlag), 0}, {gen(K::General::MonitorClipboardFileTypes), ".x"}};
        // The box ends at 30, so the stored 50 is cut on loading and the next OK stores 30.
        QTest::newRow("MaxSplitNum 50 shows 30")
            << 0 << QVariantMap{{gen(K::General::MaxSplitNumRadioGroup), 1}, {gen(K::General::MaxSplitNum), 50}}
            << QStringList{"general_maxsplitnumcustom_radioButton=on", "general_maxsplitnum_spinBox=30",
                           "general_maxsplitnum_spinBox.enabled=1"}
            << "general_autoupdate_checkBox"
            << QVariantMap{{gen(K::General::MaxSplitNumRadioGroup), 1}, {gen(K::General::MaxSplitNum), 30}};
        // On automatic the stored 12 is neither shown nor overwritten; it is there again once the
        // group is set to 1.
        QTest::newRow("split group 0 leaves MaxSplitNum stored, unread")
            << 0 << QVariantMap{{gen(K::General::MaxSplitNumRadioGroup), 0}, {gen(K::General::MaxSplitNum), 12}}
            << QStringList{"general_maxsplitnumauto_radioButton=on", "general_maxsplitnum_spinBox=6"}
            << "general_autoupdate_checkBox"
            << QVariantMap{{gen(K::General::MaxSplitNumRadioGroup), 0}, {gen(K::General::MaxSplitNum), 12}};
        // Converting such text to a number gives 0: no retries, the box off, the automatic split.
        // The empty toggle leaves the page unmarked, so OK has nothing to write and nothing is
        // compared afterwards.
        QTest::newRow("text that is no number reads 0")
            << 0 << QVariantMap{{gen(K::General::FailureRetryTimes), "abc"}, {gen(K::General::ShowFloatingWindowFlag), "x"},
                                {gen(K::General::MaxSplitNumRadioGroup), "y"}}
            << QStringList{"general_failureretrytimes_spinBox=0", "general_showfloatingwindow_checkBox=off",
                           "general_maxsplitnumauto_radioButton=on"}
            << QString() << QVariantMap();
        // 5 lies below the minimum of the box, is raised to 10 and so displayed as infinity. A
        // plain OK on a marked page thus changes the stored number.
        QTest::newRow("MaxConNumForAll 5 shows infinity and is saved as 10")
            << 1 << QVariantMap{{net(K::Network::MaxConNumForAll), 5}}
            << QStringList{"network_maxconnumforall_spinBox=" + kInfinity}
            << "network_randomports_checkBox" << QVariantMap{{net(K::Network::MaxConNumForAll), 10}};
        // The disabled box shows its own 100 rather than the stored 500, so saving it would lose
        // the user's value.
        QTest::newRow("half-open Default while 500 is stored")
            << 1 << QVariantMap{{net(K::Network::TCPHalfOpenLimitRadioGroup), 0}, {net(K::Network::TCPHalfOpenLimit), 500}}
            << QStringList{"network_tcplimitdefault_radioButton=on", "network_tcplimit_spinBox=100",
                           "network_tcplimit_spinBox.enabled=0"}
            << "network_randomports_checkBox"
            << QVariantMap{{net(K::Network::TCPHalfOpenLimitRadioGroup), 0}, {net(K::Network::TCPHalfOpenLimit), 500}};
        // Missing rates show as 800, and OK turns them into stored values because the custom limit
        // is on.
        QTest::newRow("bandwidth Customized without rate keys shows 800")
            << 1 << QVariantMap{{net(K::Network::BandwidthLimitRadioGroup), 1}}
            << QStringList{"network_bandwidthlimitcustom_radioButton=on", "network_bandwidthlimit_custom_widget.enabled=1",
                           "network_bandwidthlimitupload_spinBox=800", "network_bandwidthlimitdownload_spinBox=800"}
            << "network_randomports_checkBox"
            << QVariantMap{{net(K::Network::BandwidthLimitRadioGroup), 1}, {net(K::Network::BandwidthLimitUpload), 800},
                           {net(K::Network::BandwidthLimitDownload), 800}};
        // The counterpart: on automatic the boxes show 800, and writing them would destroy the
        // stored 123 and 456.
        QTest::newRow("saving Automatic keeps the stored rates")
            << 1 << QVariantMap{{net(K::Network::BandwidthLimitRadioGroup), 0}, {net(K::Network::BandwidthLimitUpload), 123},
                                {net(K::Network::BandwidthLimitDownload), 456}}
            << QStringList{"network_bandwidthlimitauto_radioButton=on", "network_bandwidthlimitupload_spinBox=800"}
            << "network_randomports_checkBox"
            << QVariantMap{{net(K::Network::BandwidthLimitRadioGroup), 0}, {net(K::Network::BandwidthLimitUpload), 123},
                           {net(K::Network::BandwidthLimitDownload), 456}};
        // Any of the values 2 and 3 counts as on here and is saved as 1.
        QTest::newRow("network flags 2 and 0 are saved as 1 and 0")
            << 1 << QVariantMap{{net(K::Network::UPnPFlag), 2}, {net(K::Network::DHTFlag), 0}, {net(K::Network::RandomPortsFlag), 3}}
            << QStringList{"network_upnp_checkBox=on", "network_dht_checkBox=off", "network_randomports_checkBox=on"}
            << "network_vrlhub_checkBox"
            << QVariantMap{{net(K::Network::UPnPFlag), 1}, {net(K::Network::DHTFlag), 0}, {net(K::Network::RandomPortsFlag), 1}};
        // 70000 is above the highest port number, so the box stops at 65535 and OK stores that.
        QTest::newRow("ports beyond the range are clamped, equal ports stored as entered")
            << 1 << QVariantMap{{net(K::Network::PortRangeFrom), 7000}, {net(K::Network::PortRangeTo), 70000}}
            << QStringList{"network_portrangefrom_spinBox=7000", "network_portrangeto_spinBox=65535"}
            << "network_randomports_checkBox"
            << QVariantMap{{net(K::Network::PortRangeFrom), 7000}, {net(K::Network::PortRangeTo), 65535}};
    }

    void storeToWidgetsAndBack()
    {
        QFETCH(int, page);
        QFETCH(QVariantMap, before);
        QFETCH(QStringList, shows);
        QFETCH(QString, toggle);
        QFETCH(QVariantMap, after);

        // Must come before the dialog is built, since General is read during its setup; later
        // values would not reach the widgets.
        store(before);
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.choosePage(page);
            for (const QString& expectation : shows) {
                // "general_maxsplitnum_spinBox.enabled=0" splits into the widget name, the
                // property "enabled" and the expected "0". Without a dot the property is empty,
                // and the displayed value is compared.
                const QString target = expectation.section(QLatin1Char('='), 0, 0);
                // Takes everything after the first '=', so an expected text such as a folder path
                // may contain that sign itself.
                const QString expected = expectation.section(QLatin1Char('='), 1);
                const QString name = target.section(QLatin1Char('.'), 0, 0);
                const QString property = target.section(QLatin1Char('.'), 1);
                QWidget* widget = t.w<QWidget>(name.toLatin1().constData());
                QString actual;
                if (property == QLatin1String("enabled"))
                    actual = widget->isEnabled() ? QStringLiteral("1") : QStringLiteral("0");
                else if (property == QLatin1String("visible"))
                    actual = widget->isVisible() ? QStringLiteral("1") : QStringLiteral("0");
                else
                    actual = shown(widget);
                QVERIFY2(actual == expected, qPrintable(target + QStringLiteral(": ") + actual));
            }
            // Loading values, even ones that had to be cut to a range, must not mark the page.
            QVERIFY(!t.anyPageModified());
            QVERIFY(!t.button("apply_pushButton")->isEnabled());
            if (!toggle.isEmpty()) {
                // Two clicks put the box back but leave the mark, which records that something was
                // edited and not whether it differs. OK therefore writes the page with exactly the
                // values it loaded.
                t.click(toggle.toLatin1().constData());
                t.click(toggle.toLatin1().constData());
                QVERIFY(t.dialog->isPageModified(static_cast<ApConfigDialog::ConfigureCategory>(page)));
            }
            t.click("ok_pushButton");
        });
        // Values are compared as text, so a number and the same number read back as a string count
        // as equal. The message gives the key and what was found.
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (!it.value().isValid())
                QVERIFY2(!isStored(it.key()), qPrintable(it.key()));
            else
                QVERIFY2(stored(it.key()).toString() == it.value().toString(),
                         qPrintable(it.key() + QStringLiteral(": ") + stored(it.key()).toString()));
        }
    }

    void radioPairsEnableTheirWidgetsAndMarkOnce()
    {
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::NetworkCategory);
            t.click("network_tcplimitcustom_radioButton");
            // The number field follows its radio button at once, with no need to save or reload.
            QVERIFY(t.w<QSpinBox>("network_tcplimit_spinBox")->isEnabled());
            QVERIFY(t.dialog->isPageModified(ApConfigDialog::NetworkCategory));
            t.click("network_tcplimitdefault_radioButton");
            QVERIFY(!t.w<QSpinBox>("network_tcplimit_spinBox")->isEnabled());
            t.click("network_bandwidthlimitcustom_radioButton");
            QVERIFY(t.w<QSpinBox>("network_bandwidthlimitupload_spinBox")->isEnabled());
            t.choosePage(ApConfigDialog::GeneralCategory);
            // The edits on Network must not have marked this page.
            QVERIFY(!t.dialog->isPageModified(ApConfigDialog::GeneralCategory));
            t.click("general_maxsplitnumcustom_radioButton");
            QVERIFY(t.w<QSpinBox>("general_maxsplitnum_spinBox")->isEnabled());
            QVERIFY(t.dialog->isPageModified(ApConfigDialog::GeneralCategory));
            // The box is on with an empty store, so one click turns it off and disables the list
            // of types.
            t.click("general_monitorclipboard_checkBox");
            QVERIFY(!t.w<QLineEdit>("general_monitorclipboard_lineEdit")->isEnabled());
            t.click("cancel_pushButton");
        });
    }

    void folderChooserOpensOverTheRunningDialog_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::newRow("cancelled") << false;
        QTest::newRow("folder chosen") << true;
    }

    void folderChooserOpensOverTheRunningDialog()
    {
        QFETCH(bool, choose);
        // The chosen folder has to exist on disk; this one is deleted when the test ends.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        DialogUnderTest t;
        QLineEdit* field = t.w<QLineEdit>("general_downloadedto_lineEdit");
        const QString before = field->text();
        const QByteArray storeBefore = storeFileBytes();
        bool execReturned = false;
        // Set at the end of the callback's checks. Without it the "cancelled" row would pass even
        // if no chooser had opened or a check in the callback had returned early.
        bool checkedWhileOpen = false;
        runModal(t.dialog.get(), [&] {
            // Registered before the click, because the click returns only when the chooser has
            // been closed.
            whenModalShown(t.dialog.get(), [&](QWidget* chooser) {
                QVERIFY(t.dialog->isVisible());
                QVERIFY(!execReturned);
                QVERIFY(!t.dialog->generalSaved);
                QCOMPARE(storeFileBytes(), storeBefore);
                QCOMPARE(chooser->windowTitle(), QStringLiteral("Choose save path"));
                QCOMPARE(chooser->parentWidget(), t.dialog.get());
                checkedWhileOpen = true;
                // An empty path stands for cancelling the chooser.
                answerFileDialog(chooser, choose ? folder.path() : QString());
            });
            t.click("general_downloadedto_toolButton");
            QVERIFY(t.dialog->isVisible());
            // With the chooser closed, the settings dialog is the active modal window again, so
            // its own run has not ended.
            QVERIFY(QApplication::activeModalWidget() == t.dialog.get());
            t.click("cancel_pushButton");
        });
        execReturned = true;
        QVERIFY(checkedWhileOpen);
        if (choose) {
            // The field shows the path in the platform's notation, so the expected path goes
            // through the same conversion.
            QCOMPARE(field->text(), QDir::toNativeSeparators(folder.path()));
        } else {
            QCOMPARE(field->text(), before);
        }
        // The choice marked the page until Cancel cleared the marks; nothing was stored.
        QCOMPARE(t.button("apply_pushButton")->isEnabled(), choose);
        QCOMPARE(storeFileBytes(), storeBefore);
    }

    void theEngineReadsWhatTheDialogShowed()
    {
        // Starts the connections box well above its minimum, so the keys pressed below have a
        // distance to cover.
        store({{net(K::Network::MaxConNumForAll), 300}});
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.click("general_maxsplitnumcustom_radioButton");
            t.typeInto("general_maxsplitnum_spinBox", QStringLiteral("12"));
            t.choosePage(ApConfigDialog::NetworkCategory);
            t.click("network_bandwidthlimitcustom_radioButton");
            t.typeInto("network_bandwidthlimitupload_spinBox", QStringLiteral("100"));
            t.typeInto("network_bandwidthlimitdownload_spinBox", QStringLiteral("200"));
            t.typeInto("network_portrangefrom_spinBox", QStringLiteral("7000"));
            t.typeInto("network_portrangeto_spinBox", QStringLiteral("7010"));
            t.typeInto("network_shareratio_spinBox", QStringLiteral("150"));
            // Down to the lowest value, shown as infinity.
            QSpinBox* connections = t.w<QSpinBox>("network_maxconnumforall_spinBox");
            connections->setFocus();
            // Page Down lowers the value by ten steps at a time, and a spin box stops at its
            // minimum, so the loop ends exactly there.
            while (connections->value() > connections->minimum())
                QTest::keyClick(connections, Qt::Key_PageDown);
            QCOMPARE(connections->text(), kInfinity);
            t.click("ok_pushButton");
        });

        // A fresh settings object, so the engine's readers see the store and not the dialog's
        // state. They expect to be called with the Config group already open.
        ApSettings settings;
        settings.beginGroup(QString::fromLatin1(K::Group));
        const ApSessionSettings::GeneralParams general = ApSessionSettings::readGeneralParams(settings);
        const ApSessionSettings::BtBasics basics = ApSessionSettings::readBtBasics(settings);
        // 12 connections were entered: the first one is not counted as extra, which leaves 11.
        QCOMPARE(general.extraConnections, 11);
        // The dialog takes the rates in units of 1024 bytes: 100 becomes 102400 and 200 becomes
        // 204800.
        QCOMPARE(basics.uploadRateLimit, 102400);
        QCOMPARE(basics.downloadRateLimit, 204800);
        QCOMPARE(basics.firstPort, 7000);
        QCOMPARE(basics.lastPort, 7010);
        // The box holds percent, so 150 is a ratio of 1.5. A float holds that value exactly.
        QCOMPARE(basics.shareRatio, 1.5f);
        // The dialog stored its lowest value, shown as infinity; the engine has to read it as "no
        // limit" and not as 10 connections.
        QCOMPARE(basics.connectionsLimit, -1);
        QCOMPARE(stored(net(K::Network::PortRangeFrom)).toInt(), 7000);
        QCOMPARE(stored(net(K::Network::PortRangeTo)).toInt(), 7010);
    }
};

VORLA_TEST_MAIN(TestConfigGeneralNetwork)
#include "test_config_general_network.moc"
