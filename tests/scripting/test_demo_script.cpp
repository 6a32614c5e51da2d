// The demo site script end to end: from a demo watch page of the stand-in vendor server to
// the media file on disk.
#include "support/vorla_test.h"

#include "script_test_support.h"
#include "scripting/video_information_plugin.h"
#include "vendor_server.h"

#include <QProcess>
#include <QResource>

namespace {
const char* const demoScript = ":/sview/vorlademo.js";
} // namespace

class TestDemoScript : public QObject
{
    Q_OBJECT

    VendorServer::Server server;
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(QResource::registerResource(QStringLiteral(VORLA_DEMO_RCC)));
        QVERIFY(QFile::exists(demoScript));
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
    }

    void registration()
    {
        VideoInformationPlugin plugin(nullptr, demoScript);
        QVERIFY(plugin.isLoaded());
        QCOMPARE(plugin.getID(), QString("127.0.0.1"));
        QVERIFY(!plugin.getCaption().isEmpty());
        QVERIFY(plugin.isSearchEngineAvailable());
        QCOMPARE(plugin.getFaviconUrl(), QString("http://127.0.0.1:8765/vrl/pub/demo/favicon.png"));

        // A copy pointed at this test's server names its favicon there.
        QFile original(demoScript);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QByteArray text = original.readAll();
        const QByteArray line = "var SITE = \"http://127.0.0.1:8765\";";
        QVERIFY(text.contains(line));
        text.replace(line, "var SITE = \"" + server.baseUrl().toLatin1() + "\";");
        VideoInformationPlugin copy(nullptr, writeScript(dir, "vorlademo.js", text));
        QCOMPARE(copy.getFaviconUrl(), server.url("/vrl/pub/demo/favicon.png"));
    }

    void pageToMedia()
    {
        VideoInformationPlugin plugin(nullptr, demoScript);
        WarningCatcher warnings;
        const VideoDefinition result = plugin.getVideoInformation(server.url("/vrl/pub/demo/watch?v=Cats_Dogs"));
        QCOMPARE(result.URL, server.url("/vrl/pub/demo/media/Cats_Dogs.flv"));
        // The page writes the title "Cats &amp; Dogs".
        QCOMPARE(result.title, QString("Cats & Dogs"));
        QCOMPARE(result.extension, QString(".flv"));
        QCOMPARE(WarningCatcher::pluginErrors(), QStringList());

        // Pages that are not demo pages give the empty answer.
        QCOMPARE(plugin.getVideoInformation(server.url("/vrl/pub/demo/watch?v=a/b")).URL, QString());
        QCOMPARE(plugin.getVideoInformation(server.url("/elsewhere")).URL, QString());
        QCOMPARE(plugin.getVideoInformation("not a url").URL, QString());

        // The engine downloads the answer into a file equal to the served bytes.
        const QString target = dir.path() + "/cats.flv";
        QProcess driver;
        driver.start(QStringLiteral(VORLA_PROGRAM_DIR "/vorla-driver"),
                     {"--timeout", "120", "--config-dir", dir.path() + "/driver", result.URL, target});
        QVERIFY(driver.waitForFinished(VorlaTest::scaledMs(180000)));
        QCOMPARE(driver.exitCode(), 0);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), VendorServer::demoFlv("Cats_Dogs"));
    }
};

VORLA_TEST_MAIN(TestDemoScript)
#include "test_demo_script.moc"
