// The real peerloc program on a virtual X display, in German, against the vendor stand-in on
// 127.0.0.1.
#include "xdg_open_stand_in.h"
#include "core/ap_local_server_name.h"
#include "core/ap_settings.h"
#include "support/testutil.h"
#include "support/vorla_test.h"
#include "vendor_server.h"

#include <QLocalSocket>
#include <QProcess>

#include <csignal>

namespace {
const QString kGeoPath = QStringLiteral("/vrl/pub/geo/vrllocation.php");

// xwininfo prints window titles in double quotes, so searching for the quoted title matches a
// whole title and not a part of a longer one.
bool windowListed(const QByteArray& title)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    info.waitForFinished(VorlaTest::scaledMs(10000));
    return info.readAllStandardOutput().contains("\"" + title + "\"");
}
} // namespace

class TestPeerlocProgram : public QObject
{
    Q_OBJECT
private slots:
    void showsThePageAndTakesCommands();
    void wrongArgumentsEndAtOnce_data();
    void wrongArgumentsEndAtOnce();

private:
    int geoRequests() const
    {
        int n = 0;
        for (const VendorServer::RequestRecord& r : m_server.requests())
            n += r.target.startsWith(kGeoPath.toLatin1()) ? 1 : 0;
        return n;
    }
    VendorServer::Server m_server;
    const QString m_program = QStringLiteral(VORLA_BIN_DIR) + QStringLiteral("/peerloc");
};

void TestPeerlocProgram::showsThePageAndTakesCommands()
{
    QVERIFY(PluginTest::installXdgOpenStandIn(QDir::tempPath() + QStringLiteral("/xdg-stand-in")));
    QVERIFY(m_server.start());
    // The detached program inherits this environment, so the variable has to be set before the
    // start.
    qputenv("VORLA_SERVER_URL", m_server.baseUrl().toUtf8());
    {
        // The block ends the settings object before the program is started.
        ApSettings settings;
        settings.setValue(QStringLiteral("Language"), QStringLiteral("german"));
    }
    qint64 pid = 0;
    QVERIFY(QProcess::startDetached(m_program, {QStringLiteral("/geo-ip"), QStringLiteral("192.0.2.7&no")},
                                    QStringLiteral(VORLA_BIN_DIR), &pid));
    // Results are collected in variables and checked only after the kill: a failing QVERIFY
    // returns from the function at once, and the detached program would keep running.
    const bool shown = VorlaTest::waitUntil([] { return windowListed("Standort"); }, 30000);
    const bool requested = VorlaTest::waitUntil([&] { return geoRequests() >= 1; }, 30000);

    QLocalSocket client;
    client.connectToServer(ApUtilities::localServerName(QStringLiteral("peerloc"), m_program));
    const bool connected = client.waitForConnected(VorlaTest::scaledMs(10000));
    client.write("{geo-ip=>[vrl]@198.51.100.1&mirror}");
    client.flush();
    // No second process was started, so a second request shows that the running program took the
    // command from the socket.
    const bool second = VorlaTest::waitUntil([&] { return geoRequests() >= 2; }, 30000);
    ::kill(pid_t(pid), SIGTERM);
    const bool gone = VorlaTest::waitUntil([] { return !windowListed("Standort"); }, 30000);

    QVERIFY2(shown, "no window \"Standort\" appeared");
    QVERIFY(requested);
    QVERIFY(connected);
    QVERIFY(second);
    QVERIFY(gone);
    // The part of the command before the ampersand becomes ip, the part behind it becomes domain.
    QCOMPARE(QString::fromLatin1(m_server.requests().last().target),
             kGeoPath + QStringLiteral("?ip=198.51.100.1&domain=mirror"));
}

void TestPeerlocProgram::wrongArgumentsEndAtOnce_data()
{
    QTest::addColumn<QStringList>("args");
    // The switch is expected to be matched with its case, so this row must end like the one that
    // lacks its request.
    QTest::newRow("capitals") << QStringList{QStringLiteral("/GEO-IP"), QStringLiteral("192.0.2.7&no")};
    QTest::newRow("no request") << QStringList{QStringLiteral("/geo-ip")};
}

void TestPeerlocProgram::wrongArgumentsEndAtOnce()
{
    QFETCH(QStringList, args);
    QProcess program;
    program.start(m_program, args);
    QVERIFY(program.waitForFinished(VorlaTest::scaledMs(15000)));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // Neither title may show, whichever language the settings hold when this test runs.
    QVERIFY(!windowListed("Location"));
    QVERIFY(!windowListed("Standort"));
}

VORLA_TEST_MAIN(TestPeerlocProgram)
#include "test_peerloc_program.moc"
