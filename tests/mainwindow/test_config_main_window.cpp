// The main window builds neither the configuration dialog nor the new-task dialog while it
// starts: each is built as the window's child when first asked for, initialised with the
// start-up document, and serves every later use. The General page shows the store then.
#include "support/main_window_test_access.h"
#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "dialogs/config/ap_config_dialog.h"
#include "dialogs/newtask/ap_new_task_dialog.h"
#include "mainwindow/main_window.h"

#include <QSpinBox>
#include <QStackedWidget>

namespace K = ApKeys::Config;

// Seeds the settings store, builds a main window and then asks it for each dialog through
// VorlaTest::inside. The order matters: the child searches that must come back empty run before
// the first request, and the later ones compare against the reference which that request returned.
// The seeded speed-panel value is what ties the store to the spin box.
class TestConfigMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void dialogsAreBuiltOnFirstUse()
    {
        // Has to precede the MainWindow constructor, so that the variable is already in place for
        // the whole start-up; port 0 conventionally leaves the choice of a free port to the
        // system.
        qputenv("VORLA_LISTEN_ADDRESS", "127.0.0.1:0");
        {
            // The inner block destroys this settings object before the window is constructed.
            ApSettings settings;
            settings.setValue(QLatin1String(K::General::Group) + QLatin1Char('/') + QLatin1String(K::General::AutoUpdateFlag), 0);
            settings.setValue(QLatin1String(K::General::Group) + QLatin1Char('/')
                                  + QLatin1String(K::General::SpeedPanelBandwidth), 555);
            for (const char* flag : {K::Network::UPnPFlag, K::Network::NATPMPFlag, K::Network::LSDFlag, K::Network::DHTFlag})
                settings.setValue(QLatin1String(K::Network::Group) + QLatin1Char('/') + QLatin1String(flag), 0);
        }
        MainWindow window;
        QVERIFY(window.findChildren<ApConfigDialog*>().isEmpty());
        QVERIFY(window.findChildren<ApNewTaskDialog*>().isEmpty());

        ApConfigDialog& dialog = VorlaTest::inside(window).configDialog();
        // Comparing whole lists proves both that exactly one dialog exists and that it is the one
        // returned.
        QCOMPARE(window.findChildren<ApConfigDialog*>(), QList<ApConfigDialog*>{&dialog});
        QCOMPARE(dialog.parentWidget(), &window);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("general_speedpanelbandwidth_spinBox"))->value(), 555);
        QCOMPARE(dialog.findChild<QStackedWidget*>(QStringLiteral("config_stackedWidget"))->currentIndex(), 0);
        QVERIFY(!dialog.generalSaved);
        QCOMPARE(&VorlaTest::inside(window).configDialog(), &dialog);

        ApNewTaskDialog& newTask = VorlaTest::inside(window).newTaskDialog();
        QCOMPARE(window.findChildren<ApNewTaskDialog*>(), QList<ApNewTaskDialog*>{&newTask});
        QCOMPARE(newTask.parentWidget(), &window);
        QVERIFY(!newTask.isVisible());
        QCOMPARE(&VorlaTest::inside(window).newTaskDialog(), &newTask);
    }
};

VORLA_TEST_MAIN(TestConfigMainWindow)
#include "test_config_main_window.moc"
