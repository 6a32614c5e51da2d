// What the window takes over after a configuration run: read back from the engine's
// parameters and from the live session's settings.
#include "support/main_window_test_access.h"
#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "engine/ap_vrl_manager.h"
#include "mainwindow/main_window.h"
#include "widgets/ap_speed_gui_floating.h"
#include "window_test_env.h"

#include <QAction>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

#include <libtorrent/session.hpp>
#include <libtorrent/settings_pack.hpp>

using Pack = lt::settings_pack;

namespace {

// Writes keys relative to the Config group, so "Network/ShareRatio" lands in
// Config/Network/ShareRatio. Keys not named in `values` keep what they had. The settings object is
// gone on return, before a test asks the window to read the store.
void storeConfig(const QVariantMap& values)
{
    ApSettings settings;
    settings.beginGroup(QStringLiteral("Config"));
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        settings.setValue(it.key(), it.value());
}

// Empties the General, Proxy and Security pages, but only part of the Network page, so that one
// test's values do not leak into the next.
void clearPages()
{
    ApSettings settings;
    for (const char* page : {"Config/General", "Config/Proxy", "Config/Security"})
        settings.remove(QLatin1String(page));
    // The group is opened only after the loop above, whose removals use full paths; inside the
    // group they would be taken relative to it.
    settings.beginGroup(QStringLiteral("Config/Network"));
    // childKeys() returns a list of its own, so removing keys while walking it does no harm.
    for (const QString& key : settings.childKeys()) {
        // Network keys ending in Flag survive, so switches stored there before a test stay in
        // force.
        if (!key.endsWith(QLatin1String("Flag")))
            settings.remove(key);
    }
}

// Dereferences the session pointer unchecked, so loadSession() must have succeeded first.
lt::session& liveSession(MainWindow& window)
{
    return *window.manager->globalParams.session;
}

// Closes the configuration dialog as a Cancel would, once it runs.
void cancelDialogWhenShown(MainWindow& window)
{
    // Must be queued before the action is triggered: the dialog runs its own event loop, and the
    // timer fires there. One call answers one run of the dialog.
    QTimer::singleShot(0, &window, [&window] {
        QTRY_VERIFY(VorlaTest::inside(window).configDialog().isVisible());
        VorlaTest::inside(window).configDialog().reject();
    });
}

} // namespace

// Most tests imitate a configuration run without the dialog: they write the store, mark pages as
// saved with the dialog's flags and call updateSettingsAfterConfig(). The flags decide which pages
// are taken over, so each such test sets them before the call. Two tests run the real dialog
// instead, to show how Cancel and OK leave those flags. Results are read from the engine's
// parameters, the session's settings and the window's own widgets.
class TestMainWindowSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_env.start()); }
    // Qt Test calls this before every row of a data-driven test too, so rows do not see each
    // other's keys.
    void init() { clearPages(); }

    // Each row names the page marked as saved, the keys stored and the one reading to compare. All
    // readings are doubles so that one column fits them all.
    void appliedPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<double>("expected");
        // The store holds percent and the engine a factor: 150 / 100 = 1.5.
        QTest::newRow("share ratio 150") << "Network" << QVariantMap{{"Network/ShareRatio", 150}} << "shareRatio" << 1.5;
        QTest::newRow("share ratio 0") << "Network" << QVariantMap{{"Network/ShareRatio", 0}} << "shareRatio" << 0.0;
        // A stored 10 is not passed on as a limit of ten; it turns into 20000 connections. The
        // next row shows 200 going through unchanged.
        QTest::newRow("connections 10 is unlimited")
            << "Network" << QVariantMap{{"Network/MaxConNumForAll", 10}} << "connections" << 20000.0;
        QTest::newRow("connections 200") << "Network" << QVariantMap{{"Network/MaxConNumForAll", 200}} << "connections"
                                         << 200.0;
        const QVariantMap custom800{{"Network/BandwidthLimitRadioGroup", 1},
                                    {"Network/BandwidthLimitDownload", 800},
                                    {"Network/BandwidthLimitUpload", 800}};
        QVariantMap auto800 = custom800;
        // With the radio value at 0 the stored 800 is ignored and both limits become 0, which
        // libtorrent takes as unlimited.
        auto800["Network/BandwidthLimitRadioGroup"] = 0;
        QTest::newRow("radio 0 with 800: download") << "Network" << auto800 << "download" << 0.0;
        QTest::newRow("radio 0 with 800: upload") << "Network" << auto800 << "upload" << 0.0;
        // The store holds KiB per second and the session bytes: 800 * 1024 = 819200.
        QTest::newRow("radio 1 with 800: download") << "Network" << custom800 << "download" << 819200.0;
        QTest::newRow("radio 1 with 800: upload") << "Network" << custom800 << "upload" << 819200.0;
        // The split number counts all connections of a download and the engine only the additional
        // ones, so 6 becomes 5.
        QTest::newRow("split 6, customised")
            << "General" << QVariantMap{{"General/MaxSplitNumRadioGroup", 1}, {"General/MaxSplitNum", 6}}
            << "extraConnections" << 5.0;
        // On automatic the stored 6 has no effect and the result is 4, the same as with no keys at
        // all in the next row.
        QTest::newRow("split 6, automatic")
            << "General" << QVariantMap{{"General/MaxSplitNumRadioGroup", 0}, {"General/MaxSplitNum", 6}}
            << "extraConnections" << 4.0;
        QTest::newRow("no keys") << "General" << QVariantMap() << "extraConnections" << 4.0;
        QTest::newRow("retries 7") << "General" << QVariantMap{{"General/FailureRetryTimes", 7}} << "retryLimit" << 7.0;
    }

    // Puts a marker value in every reading, stores the row's keys, applies just the one page and
    // compares.
    void appliedPage()
    {
        QFETCH(QString, page);
        QFETCH(QVariantMap, stored);
        QFETCH(QString, reading);
        QFETCH(double, expected);
        MainWindow window;
        QVERIFY2(window.manager->loadSession(), qPrintable(window.manager->lastError()));
        // Values that differ from every expectation, so that a page not applied shows.
        window.manager->globalParams.extraConnections = 17;
        window.manager->globalParams.retryLimit = 17;
        window.manager->globalParams.shareRatio = 17.0f;
        // A settings pack carries only the values set in it, so the session keeps all its other
        // settings.
        Pack different;
        different.set_int(Pack::connections_limit, 17);
        different.set_int(Pack::download_rate_limit, 17);
        different.set_int(Pack::upload_rate_limit, 17);
        liveSession(window).apply_settings(different);

        // Stored only after the session was loaded, so the values cannot have arrived by way of
        // its creation.
        storeConfig(stored);
        // Clears all flags first, so exactly the row's page is applied.
        VorlaTest::inside(window).configDialog().clearSavedPageFlags();
        (page == QLatin1String("General") ? VorlaTest::inside(window).configDialog().generalSaved
                                          : VorlaTest::inside(window).configDialog().networkSaved) = true;
        VorlaTest::inside(window).updateSettingsAfterConfig();

        // get_settings() waits for the session's own thread, so the changes handed over before it
        // are included.
        const Pack live = liveSession(window).get_settings();
        const QHash<QString, double> readings{
            {"shareRatio", double(float(window.manager->globalParams.shareRatio))},
            {"connections", double(live.get_int(Pack::connections_limit))},
            {"download", double(live.get_int(Pack::download_rate_limit))},
            {"upload", double(live.get_int(Pack::upload_rate_limit))},
            {"extraConnections", double(int(window.manager->globalParams.extraConnections))},
            {"retryLimit", double(int(window.manager->globalParams.retryLimit))},
        };
        // The row's reading must match a key above, because value() returns 0.0 for an unknown
        // name.
        QCOMPARE(readings.value(reading), expected);
    }

    // The session's proxy and the Security and Network pages reach a live session only;
    // without one, the engine reads them when it creates the session.
    void sessionPagesWaitForTheSession_data()
    {
        QTest::addColumn<bool>("withSession");
        QTest::newRow("session loaded") << true;
        QTest::newRow("no session yet") << false;
    }

    // Runs the same stored values down both paths. With a session they take effect in
    // updateSettingsAfterConfig(); without one they must wait, and loadSession() picks them up
    // from the store. Both rows therefore end with the same checks.
    void sessionPagesWaitForTheSession()
    {
        QFETCH(bool, withSession);
        MainWindow window;
        window.show();
        // The encryption label can only count as visible inside a shown window.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (withSession)
            QVERIFY(window.manager->loadSession());
        storeConfig({{"Proxy/P2P/Type", 1},
                     {"Proxy/P2P/Host", "127.0.0.1"},
                     {"Proxy/P2P/Port", 1080},
                     {"Security/EncryptDataStreamFlag", 1},
                     {"Network/ShareRatio", 250}});
        VorlaTest::inside(window).configDialog().clearSavedPageFlags();
        VorlaTest::inside(window).configDialog().proxySaved = true;
        VorlaTest::inside(window).configDialog().securitySaved = true;
        VorlaTest::inside(window).configDialog().networkSaved = true;
        VorlaTest::inside(window).updateSettingsAfterConfig();
        QCOMPARE(VorlaTest::child<QLabel>(window, "encryptionIconLabel")->isVisible(), withSession);
        // 250 percent becomes 2.5 when a session is there; otherwise the ratio is still at its
        // starting 0.
        QCOMPARE(float(window.manager->globalParams.shareRatio), withSession ? 2.5f : 0.0f);

        // Only the row without a session creates it here, after the values were stored.
        if (!withSession)
            QVERIFY(window.manager->loadSession());
        const Pack live = liveSession(window).get_settings();
        QCOMPARE(live.get_str(Pack::proxy_hostname), std::string("127.0.0.1"));
        QCOMPARE(live.get_int(Pack::proxy_port), 1080);
        // pe_enabled offers encryption but still allows plain connections.
        QCOMPARE(live.get_int(Pack::out_enc_policy), int(Pack::pe_enabled));
        QVERIFY(VorlaTest::child<QLabel>(window, "encryptionIconLabel")->isVisible());
        QCOMPARE(float(window.manager->globalParams.shareRatio), 2.5f);
    }

    // A range whose two ends are equal is not used as stored; the window goes back to ports 6881
    // to 6999.
    void samePortsFallBackToTheDefaultRange()
    {
        MainWindow window;
        QVERIFY(window.manager->loadSession());
        storeConfig({{"Network/PortRangeFrom", 7000}, {"Network/PortRangeTo", 7000}});
        VorlaTest::inside(window).configDialog().clearSavedPageFlags();
        VorlaTest::inside(window).configDialog().networkSaved = true;
        VorlaTest::inside(window).updateSettingsAfterConfig();
        // The test session listens on 127.0.0.1 only; the range shows in the retries.
        QCOMPARE(liveSession(window).get_settings().get_int(Pack::max_retry_port_bind), 6999 - 6881);
    }

    // Covers the General values that end up in the window, its menu and the graphs. No session is
    // loaded, as none of these needs one.
    void generalPageReachesTheWindow()
    {
        MainWindow window;
        ApSpeedGuiFloating floating(nullptr, Qt::WindowFlags());
        floating.setParams(&window, 300000, 42, 4);
        window.floatingWindow = &floating;
        floating.show();
        VorlaTest::child<QAction>(window, "actionShow_Drop_Window")->setChecked(true);
        // Monitoring starts switched on, so it is turned off here to show that a missing key does
        // not bring it back.
        window.userDoc.monitorClipboard = false;

        // Above what 32 bits hold once multiplied by 1000.
        storeConfig({{"General/SpeedPanelBandwidth", 3000000},
                     {"General/ShowFloatingWindowFlag", 0},
                     {"General/MinToTrayFlag", 0},
                     {"General/CompletionPopupDialogFlag", 0},
                     {"General/AutoStartupFlag", 0},
                     {"General/MonitorClipboardFileTypes", ".iso"}});
        VorlaTest::inside(window).configDialog().clearSavedPageFlags();
        VorlaTest::inside(window).configDialog().generalSaved = true;
        VorlaTest::inside(window).updateSettingsAfterConfig();

        // 3000000 * 1000 = 3000000000 is above the 32-bit maximum of 2147483647, so the product
        // must be worked out in 64 bits.
        QCOMPARE(window.speedGraph.maxSpeedValue(), Q_INT64_C(3000000000));
        QVERIFY(!floating.isVisible());
        QVERIFY(!VorlaTest::child<QAction>(window, "actionShow_Drop_Window")->isChecked());
        QVERIFY(!window.userDoc.minimizeToTray);
        QVERIFY(!window.userDoc.completionPopup);
        QVERIFY(!VorlaTest::child<QAction>(window, "actionCompletion_Popup_Dialog")->isChecked());
        QVERIFY(!window.userDoc.autoStartup);
        QVERIFY(!VorlaTest::child<QAction>(window, "actionRun_at_System_Startup")->isChecked());
        QCOMPARE(window.userDoc.monitoredFileTypes, QStringLiteral(".iso"));
        // No clipboard key stored: monitoring keeps its state, and the menu follows it.
        QVERIFY(!window.userDoc.monitorClipboard);
        QVERIFY(!VorlaTest::child<QAction>(window, "actionMonitor_Clipboard")->isChecked());

        // A zero reaches the graphs as it is; they draw nothing while it is not positive.
        storeConfig({{"General/SpeedPanelBandwidth", 0}});
        // The General flag is still set from the first pass, so this call takes the page over
        // again.
        VorlaTest::inside(window).updateSettingsAfterConfig();
        QCOMPARE(window.speedGraph.maxSpeedValue(), Q_INT64_C(0));
        // The floating window is destroyed before the main window, which must not keep a pointer
        // to it.
        window.floatingWindow = nullptr;
    }

    // Starts with both flags left over from an earlier save and cancels the dialog twice. Opening
    // the dialog has to reset the flags, or the stale ones would apply pages nobody saved in this
    // run.
    void runsWithoutASaveChangeNothing()
    {
        MainWindow window;
        QVERIFY(window.manager->loadSession());
        // An earlier run saved the General and Network pages.
        VorlaTest::inside(window).configDialog().generalSaved = true;
        VorlaTest::inside(window).configDialog().networkSaved = true;
        VorlaTest::child<QAction>(window, "actionBandwidth_Limit_Low")->trigger();
        QCOMPARE(liveSession(window).get_settings().get_int(Pack::download_rate_limit), 49152);

        // Written straight to the store, so a page taken over by mistake would show: the ratio
        // would become 3.0 and the extra connections 2 - 1 = 1.
        storeConfig({{"Network/BandwidthLimitRadioGroup", 1},
                     {"Network/BandwidthLimitDownload", 800},
                     {"Network/ShareRatio", 300},
                     {"General/MaxSplitNumRadioGroup", 1},
                     {"General/MaxSplitNum", 2}});
        const int extraBefore = window.manager->globalParams.extraConnections;
        const float ratioBefore = window.manager->globalParams.shareRatio;

        cancelDialogWhenShown(window);
        VorlaTest::child<QAction>(window, "actionSettings")->trigger();
        // The first timer is used up, so the second run needs one of its own.
        cancelDialogWhenShown(window);
        VorlaTest::child<QAction>(window, "actionConfigure_IP_Filter")->trigger();
        // The IP filter opened the Security page.
        QCOMPARE(VorlaTest::inside(window)
                     .configDialog()
                     .findChild<QStackedWidget*>(QStringLiteral("config_stackedWidget"))
                     ->currentIndex(),
                 int(ApConfigDialog::SecurityCategory));

        // The limit is still that of the Low mode, not 800 * 1024 = 819200 from the store.
        QCOMPARE(liveSession(window).get_settings().get_int(Pack::download_rate_limit), 49152);
        QCOMPARE(int(window.manager->globalParams.extraConnections), extraBefore);
        QCOMPARE(float(window.manager->globalParams.shareRatio), ratioBefore);
        QVERIFY(VorlaTest::child<QAction>(window, "actionBandwidth_Limit_Low")->isChecked());
    }

    // A real run: one General value changed and OK clicked; only that page is taken over.
    void okAppliesTheSavedPageOnly()
    {
        MainWindow window;
        QVERIFY(window.manager->loadSession());
        VorlaTest::child<QAction>(window, "actionBandwidth_Limit_Medium")->trigger();
        // The Network page differs from the live session but is not saved in the dialog, so it
        // must stay without effect.
        storeConfig({{"Network/BandwidthLimitRadioGroup", 1}, {"Network/BandwidthLimitDownload", 800}});
        // Queued ahead of the trigger below, which does not return until the OK click has closed
        // the dialog.
        QTimer::singleShot(0, &window, [&window] {
            QTRY_VERIFY(VorlaTest::inside(window).configDialog().isVisible());
            auto* bandwidth = VorlaTest::inside(window).configDialog().findChild<QSpinBox*>(
                QStringLiteral("general_speedpanelbandwidth_spinBox"));
            QVERIFY(bandwidth);
            bandwidth->setValue(1234);
            QTest::mouseClick(
                VorlaTest::inside(window).configDialog().findChild<QPushButton*>(QStringLiteral("ok_pushButton")),
                Qt::LeftButton);
        });
        VorlaTest::child<QAction>(window, "actionSettings_menu")->trigger();
        QVERIFY(!VorlaTest::inside(window).configDialog().isVisible());
        // The flags stay readable after the dialog has closed; they tell the window which pages to
        // take over.
        QVERIFY(VorlaTest::inside(window).configDialog().generalSaved);
        QVERIFY(!VorlaTest::inside(window).configDialog().networkSaved);
        // The spin box value is multiplied by 1000: 1234 becomes 1234000.
        QCOMPARE(window.speedGraph.maxSpeedValue(), Q_INT64_C(1234000));
        // Still the Medium limit of 128 * 1024, since the Network page was not taken over.
        QCOMPARE(liveSession(window).get_settings().get_int(Pack::download_rate_limit), 131072);
    }

    // Low and High keep their own limits against the stored 800. Auto has no limit of its own, so
    // the page's 800 * 1024 = 819200 applies.
    void networkSaveKeepsTheChosenMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("download");
        QTest::newRow("Low") << "actionBandwidth_Limit_Low" << 49152;
        QTest::newRow("High") << "actionBandwidth_Limit_High" << 1048576;
        QTest::newRow("Auto") << "actionBandwidth_Limit_Auto" << 819200;
    }

    // Saves the Network page while a menu mode is active and checks which of the two decides each
    // limit.
    void networkSaveKeepsTheChosenMode()
    {
        QFETCH(QString, mode);
        QFETCH(int, download);
        MainWindow window;
        QVERIFY(window.manager->loadSession());
        window.findChild<QAction*>(mode)->trigger();
        storeConfig({{"Network/BandwidthLimitRadioGroup", 1},
                     {"Network/BandwidthLimitDownload", 800},
                     {"Network/BandwidthLimitUpload", 800}});
        VorlaTest::inside(window).configDialog().clearSavedPageFlags();
        VorlaTest::inside(window).configDialog().networkSaved = true;
        VorlaTest::inside(window).updateSettingsAfterConfig();
        const Pack live = liveSession(window).get_settings();
        QCOMPARE(live.get_int(Pack::download_rate_limit), download);
        // The menu modes govern the download side only, so the upload limit follows the page in
        // every row.
        QCOMPARE(live.get_int(Pack::upload_rate_limit), 819200);
        QVERIFY(window.findChild<QAction*>(mode)->isChecked());
    }

private:
    // Lives as long as the test object, and so longer than the windows made in the tests.
    WindowTestEnvironment m_env;
};

// The moc include comes last because it needs the complete class declaration above.
VORLA_TEST_MAIN(TestMainWindowSettings)
#include "test_main_window_settings.moc"
