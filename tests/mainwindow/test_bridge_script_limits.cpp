// A site script that a page's bridge runs, in the real main window: a hostile one ends at
// its limit while the window's event loop keeps turning, and the demo site works right after.
#include "support/vorla_test.h"

#include "dialogs/dialog_driver.h"
#include "mainwindow/main_window.h"
#include "scripting/script_run_guard.h"
#include "scripting/script_test_support.h"
#include "support/test_time_factor.h"
#include "web_pages_fixture.h"

#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QResource>
#include <QTemporaryDir>
#include <QWebFrame>

#include <memory>

using namespace WebPagesFixture;

class TestBridgeScriptLimits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A hostile script beside the bundle's, as a resource tree like the bundle itself.
        QVERIFY(writeFile(m_dir.filePath("hostile.js"),
                          "function RegistVideoService() { version = '1.0'; minVersion = '1.0.1'; ID = 'vlhostile';"
                          " caption = 'Hostile'; }\n"
                          "function f(n) { if (n) { f(n - 1); f(n - 1); } }\n"
                          "function getVideoInformation(u) { f(60); return { URL: 'never' }; }\n"));
        QVERIFY(writeFile(m_dir.filePath("hostile.qrc"), "<RCC><qresource prefix=\"/sview\">"
                                                         "<file alias=\"vlhostile.js\">hostile.js</file>"
                                                         "</qresource></RCC>"));
        QProcess rcc;
        rcc.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + "/rcc",
                  {"-binary", m_dir.filePath("hostile.qrc"), "-o", m_dir.filePath("hostile.rcc")});
        QVERIFY(rcc.waitForFinished(60000));
        QCOMPARE(rcc.exitCode(), 0);
        QVERIFY(QResource::registerResource(m_dir.filePath("hostile.rcc")));

        VendorServer::Options options;
        options.bundleFile = shippedBundle();
        m_server = std::make_unique<VendorServer::Server>(options);
        QVERIFY(m_server->start());
        keepEngineLocal(m_server->baseUrl());
        writeSetting(QStringLiteral("DownloadTasks"), QVariant());
        writeSetting(QStringLiteral("Config/General/DownloadedTo"), m_dir.path());
        m_window = std::make_unique<MainWindow>();
        m_window->shippedBundlePath = shippedBundle();
        m_window->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->bundleFetchDone, 20000);
        QVERIFY(QFile::exists(":/sview/vlhostile.js") && QFile::exists(":/sview/vorlademo.js"));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        ScriptRunGuard::resetLimits();
    }

    void hostileScriptThroughTheBridge()
    {
        ScriptRunGuard::setTimeLimit(1000);
        ScriptRunGuard::setTotalLimit(2000);
        MainWindow& w = *m_window;
        QSignalSpy loaded(w.favoritesView, &QWebView::loadFinished);
        w.favoritesView->load(QUrl(w.favoritesUrl));
        QVERIFY(loaded.wait(15000));
        QWebFrame* page = w.favoritesView->page()->mainFrame();

        // The window's own timer keeps firing while the script runs: the GUI thread is not
        // held by the call (how often exactly depends on the machine's load).
        int fired = 0;
        QTimer timer;
        timer.setInterval(50);
        connect(&timer, &QTimer::timeout, [&] { ++fired; });
        DialogTest::MessageBoxAnswerer answerer;
        WarningCatcher warnings;
        timer.start();
        QElapsedTimer clock;
        clock.start();
        page->evaluateJavaScript("webFrameTalker.downloadVideoSHttp('vlhostile', 'http://127.0.0.1:1/watch')");
        const qint64 elapsed = clock.elapsed();
        timer.stop();
        QVERIFY2(elapsed <= endsSoonWithin(2000), qPrintable(QString::number(elapsed)));
        QVERIFY2(fired >= 5, qPrintable(QString::number(fired)));
        QVERIFY(WarningCatcher::pluginErrors().contains("Plugin error :  \"vlhostile.js: time limit of 1 s exceeded\""));
        // The empty answer reaches the hand-off, which says so.
        QTRY_COMPARE(answerer.texts,
                     QStringList{QStringLiteral("This is an incorrect URL. Please check the validity of input URL.")});

        // The demo site's script works on the very next call.
        const QString watch = m_server->url(QStringLiteral("/vrl/pub/demo/watch?v=clip03"));
        page->evaluateJavaScript(QStringLiteral("webFrameTalker.downloadVideoSHttp('vorlademo', '%1')").arg(watch));
        const QString media = m_server->url(QStringLiteral("/vrl/pub/demo/media/clip03.flv"));
        ApSettings settings;
        settings.beginGroup(QStringLiteral("DownloadTasks"));
        bool found = false;
        for (const QString& key : settings.childGroups())
            found = found || settings.value(key + QStringLiteral("/URL")).toString() == media;
        QVERIFY(found);
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<VendorServer::Server> m_server;
    std::unique_ptr<MainWindow> m_window;
};

VORLA_TEST_MAIN(TestBridgeScriptLimits)
#include "test_bridge_script_limits.moc"
