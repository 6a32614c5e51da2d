// The configuration dialog as the user runs it from the main window: values changed on its
// pages with real clicks and keys, "OK" pressed, and the running engine takes them over once
// the dialog has closed; values the program would not use are refused with a message and
// nothing is stored. The windows are built as the program builds them, the engine listens on
// 127.0.0.1 only and the four network flags are stored as 0.
#include "support/app/vorla_app_fixture.h"

#include "core/ap_settings.h"
#include "dialogs/config/ap_config_dialog.h"
#include "engine/ap_vrl_manager.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"
#include "support/testutil.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <libtorrent/address.hpp>
#include <libtorrent/ip_filter.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/settings_pack.hpp>

#include <sys/stat.h>

using Pack = lt::settings_pack;

namespace {

// Finds a descendant by both type and object name, so a widget of another class under the same
// name also counts as missing. The warning names it, because the null check in click or typeOver
// would not say which widget was absent.
template <typename T>
T* part(QWidget* dialog, const char* name)
{
    T* widget = dialog->findChild<T*>(QLatin1String(name));
    if (!widget)
        qWarning("no widget %s", name);
    return widget;
}

// A failed QVERIFY here records the failure and leaves only this helper; the calling lambda
// carries on with its next step. The callers therefore check for themselves whether the dialog is
// still open.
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
    // Select all first, so that the first typed character replaces the old text instead of joining
    // it. A spin box also refuses keys that would take the number past its range.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// Switches pages through the list at the side and checks that the stack followed. Row and page
// index are the same number, which is why the dialog's category values can be passed as rows.
void chooseRow(QWidget* dialog, int row)
{
    auto* list = part<QListWidget>(dialog, "config_listWidget");
    QVERIFY(list);
    // An item view takes its mouse events on the viewport, and visualItemRect is given in the
    // viewport's coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(row)).center());
    QCOMPARE(part<QStackedWidget>(dialog, "config_stackedWidget")->currentIndex(), row);
}

// Clicks once the modal watch has returned: a click that opens a nested modal run (a message
// box, a file chooser) must not run inside the watch.
void clickLater(QAbstractButton* button)
{
    // The button may be destroyed before the timer fires; the guarded pointer then turns null and
    // the click is dropped.
    QPointer<QAbstractButton> target(button);
    QTimer::singleShot(0, [target] {
        if (target)
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(qMin(8, target->width() / 2), target->height() / 2));
    });
}

// Recognises the message box by its class name at run time, so its header is not needed. The step
// handler below uses this to hold still until the message is gone.
bool messageBoxOpen()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->inherits("ApInfoDialog"))
            return true;
    }
    return false;
}

// Every key under "Config" with its value, as a separate reader of the store sees them now.
QMap<QString, QVariant> storedConfig()
{
    // The keys come back relative to the group and include nested ones, such as
    // "Network/PortRangeTo". Comparing two of these maps thus shows an added, a removed and a
    // changed setting alike.
    ApSettings settings;
    settings.beginGroup(QStringLiteral("Config"));
    QMap<QString, QVariant> values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// Gives the permission bits of a file, or -1 when it cannot be examined, which equals no real mode
// and so fails a comparison.
int fileMode(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // st_mode also holds the file type: a regular file with mode 0600 reads 0100600, and the mask
    // leaves 0600.
    return int(info.st_mode & 07777);
}

} // namespace

// The dialog runs modally, so a test cannot simply drive it line by line. Each test puts a handler
// in the fixture's onModal before opening the dialog; the handler works the widgets, notes what it
// saw in local variables, and the test checks those once the dialog has closed.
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
        // Runs after each test and each data row, also after a failed one. The handlers hold
        // references to locals of a test that has ended by now, so the handler goes before the
        // program is stopped.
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
        // The session is dereferenced just below, so it has to be loaded by now; loadSession is
        // called only if the start has not done that already.
        QVERIFY2(window.manager->sessionLoaded || window.manager->loadSession(), qPrintable(window.manager->lastError()));
        // Under "Auto" the Network page's own bandwidth holds, not one of the fixed modes.
        VorlaTest::child<QAction>(window, "actionBandwidth_Limit_Auto")->trigger();
        lt::session& session = *window.manager->globalParams.session;
        const Pack before = session.get_settings();
        // The starting values must differ from the ones entered later, or the final comparisons
        // would pass without any change. 204800 is the 200 KB/s typed below, in bytes.
        QVERIFY(before.get_int(Pack::connections_limit) != 200);
        QVERIFY(before.get_int(Pack::download_rate_limit) != 204800);

        bool handled = false;
        bool appliedEarly = false;
        m_fixture.onModal = [&](QWidget* modal) {
            auto* dialog = qobject_cast<ApConfigDialog*>(modal);
            if (!dialog || handled)
                return;
            // Set before the first click, so that a further call for the same dialog does not
            // enter everything again.
            handled = true;
            // The checks return from the function they stand in. This inner lambda keeps such a
            // return from skipping the code after it that closes the dialog.
            [&] {
                click(part<QRadioButton>(dialog, "general_maxsplitnumcustom_radioButton"));
                typeOver(part<QSpinBox>(dialog, "general_maxsplitnum_spinBox"), QStringLiteral("12"));
                chooseRow(dialog, ApConfigDialog::NetworkCategory);
                typeOver(part<QSpinBox>(dialog, "network_maxconnumforall_spinBox"), QStringLiteral("200"));
                click(part<QRadioButton>(dialog, "network_bandwidthlimitcustom_radioButton"));
                typeOver(part<QSpinBox>(dialog, "network_bandwidthlimitupload_spinBox"), QStringLiteral("100"));
                typeOver(part<QSpinBox>(dialog, "network_bandwidthlimitdownload_spinBox"), QStringLiteral("200"));
                // Confirms that the typed text became the spin boxes' values, so a later mismatch
                // in the engine is not a typing problem.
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
            // widgetForAction gives null for a tool bar that does not hold the action, so the loop
            // ends with the bar and button that do.
            if (QWidget* button = candidate->widgetForAction(VorlaTest::child<QAction>(window, "actionSettings"))) {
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
        QTRY_VERIFY(!VorlaTest::inside(window).configDialog().isVisible());
        QVERIFY(!appliedEarly);

        // The dialog counts all connections of a download, the engine only those beyond the first:
        // 12 splits become 11 extra connections.
        QCOMPARE(int(window.manager->globalParams.extraConnections), 11);
        const Pack live = session.get_settings();
        QCOMPARE(live.get_int(Pack::connections_limit), 200);
        // The dialog takes KB/s and libtorrent bytes per second: 100 * 1024 = 102400 for upload,
        // 200 * 1024 = 204800 for download.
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
        // No page has index -1, so the comparison at the end fails if the handler did not get to
        // read the page.
        int shownPage = -1;
        QStringList shownRow;
        m_fixture.onModal = [&](QWidget* modal) {
            auto* dialog = qobject_cast<ApConfigDialog*>(modal);
            if (!dialog || handled)
                return;
            handled = true;
            [&] {
                // Read before any click, so it is the page the menu action itself opened.
                shownPage = part<QStackedWidget>(dialog, "config_stackedWidget")->currentIndex();
                auto* block = part<QCheckBox>(dialog, "security_baniprange_checkBox");
                // A click toggles the box, so it has to start unticked for the click to switch
                // blocking on.
                QVERIFY(block && !block->isChecked());
                click(block);
                typeOver(part<QLineEdit>(dialog, "security_ipfrom_lineEdit"), QStringLiteral("10.0.0.1"));
                typeOver(part<QLineEdit>(dialog, "security_ipto_lineEdit"), QStringLiteral("10.0.0.255"));
                click(part<QPushButton>(dialog, "security_addiprange_pushButton"));
                auto* table = part<QTableWidget>(dialog, "security_bannediplist_tableWidget");
                // The new range is expected in the last row. With an empty table shownRow stays
                // empty and the later comparison fails, without touching a missing item.
                const int last = table->rowCount() - 1;
                if (last >= 0)
                    shownRow = QStringList{table->item(last, 0)->text(), table->item(last, 1)->text()};
                click(part<QPushButton>(dialog, "ok_pushButton"));
            }();
            if (dialog->isVisible())
                dialog->reject();
        };
        VorlaTest::child<QAction>(window, "actionConfigure_IP_Filter")->trigger();
        // Checked without waiting: the dialog has run and closed by the time trigger returns.
        QVERIFY(handled);
        QVERIFY(!VorlaTest::inside(window).configDialog().isVisible());
        QCOMPARE(shownPage, int(ApConfigDialog::SecurityCategory));
        QCOMPARE(shownRow, (QStringList{"10.0.0.1", "10.0.0.255"}));
        QVERIFY(VorlaTest::inside(window).configDialog().securitySaved);

        const lt::ip_filter filter = session.get_ip_filter();
        QCOMPARE(filter.access(inside) & lt::ip_filter::blocked, std::uint32_t(lt::ip_filter::blocked));
        QCOMPARE(filter.access(outside) & lt::ip_filter::blocked, 0u);
        QCOMPARE(fileMode(ApSettings().fileName()), 0600);
    }

    // The first word of "change" picks what the test does on the page and the others are its
    // values: "ports 7000 6999" fills the two port fields. "messages" lists every message of the
    // run in order, and "unstoredKey" is relative to "Config".
    void unusableValuesAreRefused_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("messages"); // "%1" stands for the chosen program's path
        QTest::addColumn<QString>("unstoredKey");

        const QString ports = QStringLiteral("Listening port: the port in \"From:\" must be lower than the port in \"To:\".");
        QTest::newRow("listening ports inverted")
            << int(ApConfigDialog::NetworkCategory) << "ports 7000 6999" << QStringList{ports}
            << "Network/PortRangeFrom";
        // The first port must be strictly lower, so equal ports are refused with the same message
        // as inverted ones.
        QTest::newRow("listening range of one port")
            << int(ApConfigDialog::NetworkCategory) << "ports 7000 7000" << QStringList{ports} << "Network/PortRangeTo";
        QTest::newRow("customized limit of 0 KB/s")
            << int(ApConfigDialog::NetworkCategory) << "upload 0"
            << QStringList{QStringLiteral("Bandwidth limit: a limit of 0 KB/s would not limit anything. Please enter at "
                                          "least 1 KB/s for \"Upload:\" and \"Download:\", or choose \"Automatic\".")}
            << "Network/BandwidthLimitRadioGroup";

        QTest::newRow("scanning without a program")
            << int(ApConfigDialog::VirusScanCategory) << "scan"
            << QStringList{QStringLiteral("Please choose the Anti-Virus program with \"Browse...\", or untick \"Scan "
                                          "downloaded files by the following Anti-Virus program\".")}
            << "VirusScan/VirusScanFlag";
        QTest::newRow("scanning with a file that cannot run")
            << int(ApConfigDialog::VirusScanCategory) << "scan file"
            << QStringList{QStringLiteral("\"%1\" is not a program that can be run. Please choose the Anti-Virus program "
                                          "with \"Browse...\".")}
            << "VirusScan/ProgramPath";

        const QString noRange = QStringLiteral("Please add a range of IP addresses to block with \"Add\", or untick \"Block "
                                               "the following ranges of IP addresses\".");
        // Both addresses are filled in here, so no "%1" remains for the test to replace with the
        // program's path.
        const auto badRange = [](const char* first, const char* last) {
            return QStringLiteral("\"%1\" to \"%2\" is not a range of IP addresses that can be blocked: \"From:\" and "
                                  "\"To:\" must be whole addresses, and \"To:\" must not be below \"From:\".")
                .arg(QLatin1String(first), QLatin1String(last));
        };
        QTest::newRow("blocking without a range")
            << int(ApConfigDialog::SecurityCategory) << "block" << QStringList{noRange} << "Security/BanIPRangeFlag";
        // Two messages are due: "Add" refuses the range, which leaves the table empty, and "OK"
        // then finds blocking ticked without a range.
        QTest::newRow("range ending below its start")
            << int(ApConfigDialog::SecurityCategory) << "block 10.0.0.9 10.0.0.1"
            << QStringList{badRange("10.0.0.9", "10.0.0.1"), noRange} << "Security/BannedIPRanges";
        QTest::newRow("address with an empty part")
            << int(ApConfigDialog::SecurityCategory) << "block 10..0.1 10.0.0.2"
            << QStringList{badRange("10..0.1", "10.0.0.2"), noRange} << "Security/BannedIPRanges";
    }

    // A value the program would replace or ignore is refused on "OK" with a message in the
    // page's words: the dialog stays open on that page and nothing is stored, not even the
    // General page's change made in the same run. An unusable range is refused at "Add".
    void unusableValuesAreRefused()
    {
        QFETCH(int, page);
        QFETCH(QString, change);
        QFETCH(QStringList, messages);
        QFETCH(QString, unstoredKey);
        const QStringList words = change.split(QLatin1Char(' '));
        QTemporaryDir dir;
        // This file exists and can be read but is created without execute permission, which the
        // "scan file" row relies on.
        const QString notAProgram = dir.filePath(QStringLiteral("scanner.txt"));
        {
            QFile file(notAProgram);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a program");
        }
        for (QString& message : messages)
            message.replace(QStringLiteral("%1"), notAProgram);
        // Only a "block" row with two addresses brings a message before "OK", the one from "Add";
        // plain "block" has one word and gives 0.
        const int messagesBeforeOk = words.size() == 3 && words.first() == QLatin1String("block") ? 1 : 0;
        // The pages start from their defaults, whatever the tests before stored; the network
        // services stay off.
        {
            // The checks for absent keys at the end depend on this: an earlier test pressed "OK"
            // and may have stored the same keys. The flags below are stored afterwards, since the
            // removal would take them along.
            ApSettings settings;
            for (const char* group : {"Config/General", "Config/Network", "Config/Security", "Config/VirusScan"})
                settings.remove(QLatin1String(group));
        }
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
        for (const char* flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
            VorlaAppFixture::storeValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);

        m_fixture.start();
        MainWindow& window = m_fixture.window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(m_fixture.awaitStartupPages());
        // The handler counts messages to know when to go on, so those from the start must not be
        // included. The store is likewise read only now, after the start has written whatever it
        // writes.
        m_fixture.clearMessages();
        const QMap<QString, QVariant> configBefore = storedConfig();

        // A message that never comes ends the run through "Cancel" instead of leaving it open.
        QElapsedTimer clock;
        clock.start();
        const qint64 patience = VorlaTest::scaledMs(20000);
        // Step 0 makes the changes, 1 waits for their outcome and presses "OK", 2 waits for the
        // refusal and presses "Cancel". 3 means the run went as planned, 4 that time ran out.
        int step = 0;
        bool openAfterOk = false;
        int pageAfterOk = -1;
        int rangesAfterAdd = -1;
        m_fixture.onModal = [&](QWidget* modal) {
            // The chooser opened by "Browse..." is a modal window of its own and arrives here
            // while the step stays at 1. "fileNameEdit" is the name field of Qt's own file dialog.
            if (auto* chooser = qobject_cast<QFileDialog*>(modal)) {
                auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                name->setText(notAProgram);
                QTest::keyClick(name, Qt::Key_Return);
                return;
            }
            auto* dialog = qobject_cast<ApConfigDialog*>(modal);
            // While a message is showing, the dialog beneath it is left alone; a later call goes
            // on from the same step.
            if (!dialog || messageBoxOpen())
                return;
            if (step < 3 && clock.elapsed() > patience) {
                step = 4;
                clickLater(part<QPushButton>(dialog, "cancel_pushButton"));
                return;
            }
            switch (step) {
            case 0:
                step = 1;
                // A usable change on another page. It must be missing from the store at the end,
                // which shows that one refused value holds back the whole dialog.
                typeOver(part<QSpinBox>(dialog, "general_failureretrytimes_spinBox"), QStringLiteral("7"));
                chooseRow(dialog, page);
                if (words.first() == QLatin1String("ports")) {
                    typeOver(part<QSpinBox>(dialog, "network_portrangefrom_spinBox"), words.at(1));
                    typeOver(part<QSpinBox>(dialog, "network_portrangeto_spinBox"), words.at(2));
                } else if (words.first() == QLatin1String("upload")) {
                    click(part<QRadioButton>(dialog, "network_bandwidthlimitcustom_radioButton"));
                    typeOver(part<QSpinBox>(dialog, "network_bandwidthlimitupload_spinBox"), words.at(1));
                } else if (words.first() == QLatin1String("scan")) {
                    click(part<QCheckBox>(dialog, "virusscan_scan_checkBox"));
                    if (words.size() > 1)
                        clickLater(part<QPushButton>(dialog, "virusscan_programpath_pushButton"));
                } else if (words.first() == QLatin1String("block")) {
                    click(part<QCheckBox>(dialog, "security_baniprange_checkBox"));
                    if (words.size() == 3) {
                        typeOver(part<QLineEdit>(dialog, "security_ipfrom_lineEdit"), words.at(1));
                        typeOver(part<QLineEdit>(dialog, "security_ipto_lineEdit"), words.at(2));
                        clickLater(part<QPushButton>(dialog, "security_addiprange_pushButton"));
                    }
                }
                return;
            case 1:
                // After a refused "Add" the message has to arrive before "OK" is pressed; the
                // other rows wait for 0 messages and pass straight on.
                if (m_fixture.messages().size() < messagesBeforeOk)
                    return;
                // The path appears only after the file chooser has closed. Pressing "OK" earlier
                // would bring the message for a missing program instead.
                if (words == QStringList{"scan", "file"}
                    && part<QLineEdit>(dialog, "virusscan_programpath_lineEdit")->text().isEmpty())
                    return;
                step = 2;
                rangesAfterAdd = part<QTableWidget>(dialog, "security_bannediplist_tableWidget")->rowCount();
                clickLater(part<QPushButton>(dialog, "ok_pushButton"));
                return;
            case 2:
                if (m_fixture.messages().size() < messages.size())
                    return;
                step = 3;
                openAfterOk = dialog->isVisible();
                pageAfterOk = part<QStackedWidget>(dialog, "config_stackedWidget")->currentIndex();
                clickLater(part<QPushButton>(dialog, "cancel_pushButton"));
                return;
            default:
                return;
            }
        };
        VorlaTest::child<QAction>(window, "actionSettings")->trigger();
        // The handler refers to locals of this function, so it is removed while they still exist.
        m_fixture.onModal = nullptr;
        // A run that timed out ends at 4, so it fails here before the less telling comparisons
        // below.
        QCOMPARE(step, 3);
        QVERIFY(!VorlaTest::inside(window).configDialog().isVisible());
        QCOMPARE(m_fixture.messages(), messages);
        QVERIFY(openAfterOk);
        QCOMPARE(pageAfterOk, page);
        QCOMPARE(rangesAfterAdd, 0);
        QVERIFY(!VorlaAppFixture::storedValue(QStringLiteral("Config/") + unstoredKey).isValid());
        QVERIFY(!VorlaAppFixture::storedValue(QStringLiteral("Config/General/FailureRetryTimes")).isValid());
        // Wider than the two keys above: no setting under "Config" may have been added, changed or
        // removed.
        QCOMPARE(storedConfig(), configBefore);
        QVERIFY(!VorlaTest::inside(window).configDialog().generalSaved);
        QVERIFY(!VorlaTest::inside(window).configDialog().networkSaved);
        QVERIFY(!VorlaTest::inside(window).configDialog().securitySaved);
    }

private:
    VorlaAppFixture m_fixture;
};

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included at the end.
VORLA_APP_TEST_MAIN(TestSettingsReachEngine)
#include "test_settings_reach_engine.moc"
