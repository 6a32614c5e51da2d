// The real picgrab program on a virtual X display, with this test's own home folder: a page
// from the command line and a second one through its command channel.
#include "xdg_open_stand_in.h"
#include "core/ap_local_server_name.h"
#include "picgrab_test_util.h"
#include "support/vorla_test.h"

#include <QLocalSocket>
#include <QProcess>

#include <csignal>

using namespace PicgrabTest;

namespace {
// The listing is sorted by name and compared as a whole, so names has to be sorted too, and one
// extra visible file makes the result false. A folder that does not exist gives an empty list.
bool folderHolds(const QString& folder, const QStringList& names)
{
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    return files == names;
}
} // namespace

class TestPicgrabProgram : public QObject
{
    Q_OBJECT
private slots:
    void harvestsFromCommandLineAndChannel();
};

// The program runs as a separate process, so its progress is read from the save folder alone: one
// harvest folder with both pictures after the start, two folders after the command.
void TestPicgrabProgram::harvestsFromCommandLineAndChannel()
{
    QVERIFY(PluginTest::installXdgOpenStandIn(QDir::tempPath() + QStringLiteral("/xdg-stand-in")));
    VorlaTest::HttpTestServer server;
    QVERIFY(server.start());
    server.addData(QStringLiteral("/page.html"),
                   "<html><body><img src='a.png' width='60' height='60'><img src='b.jpg' width='70' height='70'>"
                   "</body></html>",
                   typed("text/html"));
    server.addData(QStringLiteral("/second.html"), "<html><body><img src='c.png' width='80' height='80'></body></html>",
                   typed("text/html"));
    server.addData(QStringLiteral("/a.png"), imageBytes(60, 60, "PNG"), typed("image/png"));
    server.addData(QStringLiteral("/b.jpg"), imageBytes(70, 70, "JPEG"), typed("image/jpeg"));
    server.addData(QStringLiteral("/c.png"), imageBytes(80, 80, "PNG"), typed("image/png"));

    const QString bin = QStringLiteral(VORLA_BIN_DIR);
    const QString program = bin + QStringLiteral("/picgrab");
    qint64 pid = 0;
    // A detached process is not ended together with this test; the pid is kept so that it can be
    // stopped by a signal.
    QVERIFY(QProcess::startDetached(program, {QStringLiteral("/images-url"), server.url(QStringLiteral("/page.html"))},
                                    bin, &pid));
    const QStringList first{QStringLiteral("a.png"), QStringLiteral("b.jpg")};
    const bool harvested = VorlaTest::waitUntil([&] {
        const QStringList folders = harvestFolders();
        return folders.size() == 1 && folderHolds(saveFolder() + QLatin1Char('/') + folders.first(), first);
    }, 60000);

    QTest::qWait(1100); // the next harvest gets a folder of its own
    QLocalSocket client;
    // The server name is derived from the program's path too, so it has to be the same path that
    // was started above.
    client.connectToServer(ApUtilities::localServerName(QStringLiteral("picgrab"), program));
    const bool connected = client.waitForConnected(VorlaTest::scaledMs(10000));
    client.write(("{images-url=>[vrl]@" + server.url(QStringLiteral("/second.html")) + "}").toUtf8());
    client.flush();
    const bool second = VorlaTest::waitUntil([&] {
        const QStringList folders = harvestFolders();
        // This counts on harvestFolders() listing the newer folder last.
        return folders.size() == 2 && folderHolds(saveFolder() + QLatin1Char('/') + folders.last(), {QStringLiteral("c.png")});
    }, 60000);
    ::kill(pid_t(pid), SIGTERM);

    // The results are checked only after the signal has been sent. A failing QVERIFY returns from
    // the function at once and would leave the detached program running.
    QVERIFY2(harvested, qPrintable(harvestFolders().join(QLatin1Char(','))));
    QVERIFY(connected);
    QVERIFY2(second, qPrintable(harvestFolders().join(QLatin1Char(','))));
}

VORLA_TEST_MAIN(TestPicgrabProgram)
#include "test_picgrab_program.moc"
