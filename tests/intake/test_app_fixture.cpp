// The application fixture itself, as later tests rely on it: the windows built as main builds
// them, the flags and environment it sets, its application folder with the data files and the
// recording stand-ins, the caught default opener and the answered message boxes.
#include "support/app/vorla_app_fixture.h"
#include "support/main_window_test_access.h"

#include "core/ap_utilities.h"
#include "engine/ap_vrl_manager.h"
#include "widgets/infodialog/ap_info_dialog.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

// Drives one shared fixture through its whole life. It is prepared once in initTestCase, and each
// test function then calls start itself, mostly with /bg. No cleanup slot stops it between
// functions, so a new start also has to work after one that was left running. The settings and
// environment are checked before the first start, the windows, folder and recorded calls after it.
class TestAppFixture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
    }

    void buildsTheProgramWindows()
    {
        // Read before start, so these zeros come from prepare and not from a running window.
        for (const char* flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
            QCOMPARE(VorlaAppFixture::storedValue(QStringLiteral("Config/Network/") + QLatin1String(flag)).toInt(), 0);
        QCOMPARE(VorlaAppFixture::storedValue(QStringLiteral("Config/General/AutoUpdateFlag")).toInt(), 0);
        QCOMPARE(qEnvironmentVariable("VORLA_LISTEN_ADDRESS"), QStringLiteral("127.0.0.1:0"));
        QCOMPARE(qEnvironmentVariable("VORLA_SERVER_URL"), m_fixture.vendorServer().baseUrl());

        m_fixture.start();
        MainWindow& window = m_fixture.window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.floatingWindow, &m_fixture.floatingWindow());
        QCOMPARE(window.manager->listenAddress(), QStringLiteral("127.0.0.1:0"));
        m_fixture.stop();
        QVERIFY(!m_fixture.running());

        // A hidden start keeps the window out of sight.
        m_fixture.start({QStringLiteral("/bg")});
        QVERIFY(!m_fixture.window().isVisible());
    }

    void applicationFolder()
    {
        const QString folder = VorlaAppFixture::applicationFolder();
        QCOMPARE(QFileInfo(folder).fileName(), QStringLiteral("apptests"));
        QVERIFY(QFileInfo(folder + QStringLiteral("/ldb.vrlc")).isSymLink());
        m_fixture.start({QStringLiteral("/bg")});
        QCOMPARE(VorlaTest::inside(m_fixture.window()).initDoc.applicationFolder, folder);

        // Outside programs are stand-ins that note how they were started.
        for (const auto& program : {std::make_pair(ApGlobals::Ui::PlayerPlugin, QStringLiteral("reelview")),
                                    std::make_pair(ApGlobals::Ui::LocatorPlugin, QStringLiteral("peerloc"))}) {
            // Emptied first, so that the single call counted below can only come from this start.
            VorlaAppFixture::clearStandInCalls(program.second);
            const QString path =
                ApUtilities::getPluginPathName(VorlaTest::inside(m_fixture.window()).initDoc, program.first);
            QCOMPARE(path, folder + QLatin1Char('/') + program.second);
            // The argument with a space and a tab must come back as one entry: the expected record
            // has four, the folder and then the three arguments.
            QVERIFY(QProcess::startDetached(path, {QStringLiteral("/file"), QStringLiteral("a b\tc"), QStringLiteral("0")},
                                            folder));
            // startDetached does not wait for the child, so its record is polled for.
            QTRY_COMPARE(VorlaAppFixture::standInCalls(program.second).size(), 1);
            QCOMPARE(VorlaAppFixture::standInCalls(program.second).first(),
                     (QStringList{folder, "/file", "a b\tc", "0"}));
        }
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/scanner")));
    }

    void opensNothingOnTheDesktop()
    {
        m_fixture.start({QStringLiteral("/bg")});
        QVERIFY(QDesktopServices::openUrl(QUrl::fromLocalFile(QStringLiteral("/tmp/some file.txt"))));
        QCOMPARE(m_fixture.openedUrls().last(), QUrl::fromLocalFile(QStringLiteral("/tmp/some file.txt")));

        QString seen;
        // The callback holds a reference to the local seen, so it is reset before this function
        // returns.
        m_fixture.onMessage = [&](const QString& text) { seen = text; };
        // The call returns here only because the fixture answers the box. The markup must reach
        // both the callback and the list of messages unchanged.
        QCOMPARE(ApInfoDialog::showInfoDialog(&m_fixture.window(), QStringLiteral("<b>plain</b>"), 2), 0);
        QCOMPARE(seen, QStringLiteral("<b>plain</b>"));
        QCOMPARE(m_fixture.messages().last(), QStringLiteral("<b>plain</b>"));
        m_fixture.onMessage = nullptr;
    }

private:
    VorlaAppFixture m_fixture;
};

VORLA_APP_TEST_MAIN(TestAppFixture)
#include "test_app_fixture.moc"
