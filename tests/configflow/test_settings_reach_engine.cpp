// The configuration dialog as the user runs it from the main window: values changed on its
// pages with real clicks and keys, "OK" pressed, and the running engine takes them over once
// the dialog has closed. The windows are built as the program builds them, the engine listens
// on 127.0.0.1 only and the four network flags are stored as 0.
#include "support/app/vorla_app_fixture.h"

#include "core/ap_settings.h"
#include "dialogs/config/ap_config_dialog.h"
#include "engine/ap_vrl_manager.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolBar>

#include <libtorrent/address.hpp>
#include <libtorrent/ip_filter.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/settings_pack.hpp>

#include <sys/stat.h>

using Pack = lt::settings_pack;

namespace {

template <typename T>
T* part(QWidget* dialog, const char* name)
{
    T* widget = dialog->findChild<T*>(QLatin1String(name));
    if (!widget)
        qWarning("no widget %s", name);
    return widget;
}

void click(QAbstractButton* button)
{
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    // A check box laid out wider than its text toggles only on its box and text: click the box.
    if (qobject_cast<QCheckBox*>(button))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(qMin(8, button->width() / 2), button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

// Replaces a field's text as a user would: everything selected, then typed over.
void typeOver(QWidget* field, const QString& text)
{
    QVERIFY(field);
    QVERIFY(field->isEnabled());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

void chooseRow(QWidget* dialog, int row)
{
    auto* list = part<QListWidget>(dialog, "config_listWidget");
    QVERIFY(list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(row)).center());
    QCOMPARE(part<QStackedWidget>(dialog, "config_stackedWidget")->currentIndex(), row);
}

int fileMode(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

} // namespace

class TestSettingsReachEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
    }

    void cleanup()
    {
        m_fixture.onModal = nullptr;
        m_fixture.stop();
    }

    // "Settings" on the tool bar; splits, connections and bandwidth changed, then "OK".
    void settingsButtonReachesTheSession()
    {
        m_fixture.start();
        MainWindow& window = m_fixture.window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(m_fixture.awaitStartupPages());
        QVERIFY2(window.manager->sessionLoaded || window.manager->loadSession(), qPrintable(window.manager->lastError()));
        // Under "Auto" the Network page's own bandwidth holds, not one of the fixed modes.
        window.actionBandwidth_Limit_Auto->trigger();
        lt::session& session = *window.manager->globalParams.session;
        const Pack before = session.get_settings();
        QVERIFY(before.get_int(Pack::connections_limit) != 200);
        QVERIFY(before.get_int(Pack::download_rate_limit) != 204800);

        bool handled = false;
        bool appliedEarly = false;
        m_fixture.onModal = [&](QWidget* modal) {
            auto* dialog = qobject_cast<ApConfigDialog*>(modal);
            if (!dialog || handled)
                return;
            handled = true;
            [&] {
                click(part<QRadioButton>(dialog, "general_maxsplitnumcustom_radioButton"));
                typeOver(part<QSpinBox>(dialog, "general_maxsplitnum_spinBox"), QStringLiteral("12"));
                chooseRow(dialog, ApConfigDialog::NetworkCategory);
                typeOver(part<QSpinBox>(dialog, "network_maxconnumforall_spinBox"), QStringLiteral("200"));
                click(part<QRadioButton>(dialog, "network_bandwidthlimitcustom_radioButton"));
                typeOver(part<QSpinBox>(dialog, "network_bandwidthlimitupload_spinBox"), QStringLiteral("100"));
                typeOver(part<QSpinBox>(dialog, "network_bandwidthlimitdownload_spinBox"), QStringLiteral("200"));
                QCOMPARE(part<QSpinBox>(dialog, "general_maxsplitnum_spinBox")->value(), 12);
                QCOMPARE(part<QSpinBox>(dialog, "network_maxconnumforall_spinBox")->value(), 200);
                // Nothing reaches the engine while the dialog is open.
                appliedEarly = session.get_settings().get_int(Pack::connections_limit) == 200;
                click(part<QPushButton>(dialog, "ok_pushButton"));
            }();
            // A failed check leaves the dialog open; close it so the run ends.
            if (dialog->isVisible())
                dialog->reject();
        };
        QToolBar* bar = nullptr;
        QWidget* settingsButton = nullptr;
        for (QToolBar* candidate : window.findChildren<QToolBar*>()) {
            if (QWidget* button = candidate->widgetForAction(window.actionSettings)) {
                bar = candidate;
                settingsButton = button;
            }
        }
        QVERIFY(bar && settingsButton);
        // The tool bar folds away what does not fit: a window as wide as a desktop's shows it all.
        window.resize(1400, 800);
        QTRY_VERIFY(settingsButton->isVisible());
        QTest::mouseClick(settingsButton, Qt::LeftButton);
        QTRY_VERIFY(handled);
        QTRY_VERIFY(!window.configDialog().isVisible());
        QVERIFY(!appliedEarly);

        QCOMPARE(int(window.manager->globalParams.extraConnections), 11);
        const Pack live = session.get_settings();
        QCOMPARE(live.get_int(Pack::connections_limit), 200);
        QCOMPARE(live.get_int(Pack::upload_rate_limit), 102400);
        QCOMPARE(live.get_int(Pack::download_rate_limit), 204800);
        QCOMPARE(fileMode(ApSettings().fileName()), 0600);
    }

    // "IP Filter" opens the dialog on Security; a blocked range reaches the session's filter.
    void ipFilterReachesTheSession()
    {
        m_fixture.start();
        MainWindow& window = m_fixture.window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(m_fixture.awaitStartupPages());
        QVERIFY2(window.manager->sessionLoaded || window.manager->loadSession(), qPrintable(window.manager->lastError()));
        lt::session& session = *window.manager->globalParams.session;
        const auto inside = lt::make_address_v4("10.0.0.5");
        const auto outside = lt::make_address_v4("10.0.1.1");
        QCOMPARE(session.get_ip_filter().access(inside) & lt::ip_filter::blocked, 0u);

        bool handled = false;
        int shownPage = -1;
        QStringList shownRow;
        m_fixture.onModal = [&](QWidget* modal) {
            auto* dialog = qobject_cast<ApConfigDialog*>(modal);
            if (!dialog || handled)
                return;
            handled = true;
            [&] {
                shownPage = part<QStackedWidget>(dialog, "config_stackedWidget")->currentIndex();
                auto* block = part<QCheckBox>(dialog, "security_baniprange_checkBox");
                QVERIFY(block && !block->isChecked());
                click(block);
                typeOver(part<QLineEdit>(dialog, "security_ipfrom_lineEdit"), QStringLiteral("10.0.0.1"));
                typeOver(part<QLineEdit>(dialog, "security_ipto_lineEdit"), QStringLiteral("10.0.0.255"));
                click(part<QPushButton>(dialog, "security_addiprange_pushButton"));
                auto* table = part<QTableWidget>(dialog, "security_bannediplist_tableWidget");
                const int last = table->rowCount() - 1;
                if (last >= 0)
                    shownRow = QStringList{table->item(last, 0)->text(), table->item(last, 1)->text()};
                click(part<QPushButton>(dialog, "ok_pushButton"));
            }();
            if (dialog->isVisible())
                dialog->reject();
        };
        window.actionConfigure_IP_Filter->trigger();
        QVERIFY(handled);
        QVERIFY(!window.configDialog().isVisible());
        QCOMPARE(shownPage, int(ApConfigDialog::SecurityCategory));
        QCOMPARE(shownRow, (QStringList{"10.0.0.1", "10.0.0.255"}));
        QVERIFY(window.configDialog().securitySaved);

        const lt::ip_filter filter = session.get_ip_filter();
        QCOMPARE(filter.access(inside) & lt::ip_filter::blocked, std::uint32_t(lt::ip_filter::blocked));
        QCOMPARE(filter.access(outside) & lt::ip_filter::blocked, 0u);
        QCOMPARE(fileMode(ApSettings().fileName()), 0600);
    }

private:
    VorlaAppFixture m_fixture;
};

VORLA_APP_TEST_MAIN(TestSettingsReachEngine)
#include "test_settings_reach_engine.moc"
