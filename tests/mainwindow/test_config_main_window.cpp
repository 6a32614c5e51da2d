// The main window builds the one configuration dialog as its child and initialises it with
// its start-up document, so the General page already shows the store at start.
#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "dialogs/config/ap_config_dialog.h"
#include "mainwindow/main_window.h"

#include <QSpinBox>
#include <QStackedWidget>

namespace K = ApKeys::Config;

class TestConfigMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void windowOwnsTheInitialisedDialog()
    {
        qputenv("VORLA_LISTEN_ADDRESS", "127.0.0.1:0");
        {
            ApSettings settings;
            settings.setValue(QLatin1String(K::General::Group) + QLatin1Char('/') + QLatin1String(K::General::AutoUpdateFlag), 0);
            settings.setValue(QLatin1String(K::General::Group) + QLatin1Char('/')
                                  + QLatin1String(K::General::SpeedPanelBandwidth), 555);
            for (const char* flag : {K::Network::UPnPFlag, K::Network::NATPMPFlag, K::Network::LSDFlag, K::Network::DHTFlag})
                settings.setValue(QLatin1String(K::Network::Group) + QLatin1Char('/') + QLatin1String(flag), 0);
        }
        MainWindow window;
        const QList<ApConfigDialog*> dialogs = window.findChildren<ApConfigDialog*>();
        QCOMPARE(dialogs.size(), 1);
        ApConfigDialog* dialog = dialogs.first();
        QCOMPARE(dialog->parentWidget(), &window);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->findChild<QSpinBox*>(QStringLiteral("general_speedpanelbandwidth_spinBox"))->value(), 555);
        QCOMPARE(dialog->findChild<QStackedWidget*>(QStringLiteral("config_stackedWidget"))->currentIndex(), 0);
        QVERIFY(!dialog->generalSaved);
    }
};

VORLA_TEST_MAIN(TestConfigMainWindow)
#include "test_config_main_window.moc"
