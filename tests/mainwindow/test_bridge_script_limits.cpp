// A site script that a page's bridge runs, in the real main window: a hostile one ends at
// its limit while the window's event loop keeps turning, the user's message box says why
// under the hand-off's own refusal, and the demo site works right after.
#include "support/main_window_test_access.h"
#include "support/vorla_test.h"

#include "dialogs/dialog_driver.h"
#include "mainwindow/main_window.h"
#include "scripting/hostile_scripts.h"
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
        // The hostile table, one service each.
        QByteArray files = "<file alias=\"vlhostile.js\">hostile.js</file>";
        const QList<HostileScripts::Row> rows = HostileScripts::rows();
        for (int i = 0; i < rows.size(); ++i) {
            const QByteArray name = "row" + QByteArray::number(i) + ".js";
            QVERIFY(writeFile(m_dir.filePath(QString::fromLatin1(name)), rows.at(i).script));
            files += "<file alias=\"vlrow" + QByteArray::number(i) + ".js\">" + name + "</file>";
        }
        QVERIFY(writeFile(m_dir.filePath("hostile.qrc"), "<RCC><qresource prefix=\"/sview\">" + files
                                                         + "</qresource></RCC>"));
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
        VorlaTest::inside(*m_window).shippedBundlePath = shippedBundle();
        m_window->show();
        QTRY_VERIFY_WITH_TIMEOUT(VorlaTest::inside(*m_window).bundleFetchDone, 20000);
        QVERIFY(QFile::exists(":/sview/vlhostile.js") && QFile::exists(":/sview/vorlademo.js"));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        ScriptRunGuard::resetLimits();
    }

    // Every hostile script of the table, run by a page: the one message box holds the
    // hand-off's refusal and, on its second line, why the script gave no address.
    void hostileTableThroughTheBridge_data()
    {
        QTest::addColumn<int>("row");
        const QList<HostileScripts::Row> rows = HostileScripts::rows();
        for (int i = 0; i < rows.size(); ++i)
            QTest::newRow(rows.at(i).name) << i;
    }
    void hostileTableThroughTheBridge()
    {
        QFETCH(int, row);
        const HostileScripts::Row hostile = HostileScripts::rows().at(row);
        ScriptRunGuard::setTimeLimit(HostileScripts::timeLimitMs);
        ScriptRunGuard::setSilenceLimit(HostileScripts::timeLimitMs);
        ScriptRunGuard::setTotalLimit(HostileScripts::runLimitMs);
        ScriptRunGuard::setMemoryLimit(HostileScripts::memoryLimit);
        QWebFrame* page = favoritesPage();
        QVERIFY(page);
        DialogTest::MessageBoxAnswerer answerer;
        {
            WarningCatcher warnings;
            page->evaluateJavaScript(
                QStringLiteral("webFrameTalker.downloadVideoSHttp('vlrow%1', 'http://127.0.0.1:1/watch')").arg(row));
            QTRY_COMPARE(answerer.texts.size(), 1);
        }
        const QStringList lines = answerer.texts.first().split(QLatin1Char('\n'));
        qInfo().noquote() << "The user saw:" << lines.join(QLatin1String(" / "));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), QStringLiteral("This is an incorrect URL. Please check the validity of input URL."));
        ScriptFailure expected;
        expected.kind = hostile.why;
        if (hostile.why == ScriptFailure::scriptError)
            QVERIFY2(lines.at(1).startsWith(expected.userText().section(QLatin1Char(':'), 0, 0)), qPrintable(lines.at(1)));
        else
            QCOMPARE(lines.at(1), expected.userText());
        demoStillWorks(page);
    }

    void hostileScriptThroughTheBridge()
    {
        ScriptRunGuard::setTimeLimit(1000);
        ScriptRunGuard::setTotalLimit(2000);
        QWebFrame* page = favoritesPage();
        QVERIFY(page);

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
        // The hand-off's refusal of the empty answer, and on a second line why there is none.
        QTRY_COMPARE(answerer.texts,
                     QStringList{QStringLiteral("This is an incorrect URL. Please check the validity of input URL.\n"
                                                "The site script ran longer than its time limit.")});

        demoStillWorks(page);
    }

private:
    QWebFrame* favoritesPage()
    {
        MainWindow& w = *m_window;
        QSignalSpy loaded(VorlaTest::child<WebView>(w, "favoritesView"), &QWebView::loadFinished);
        VorlaTest::child<WebView>(w, "favoritesView")->load(QUrl(VorlaTest::inside(w).favoritesUrl));
        return loaded.wait(15000) ? VorlaTest::child<WebView>(w, "favoritesView")->page()->mainFrame() : nullptr;
    }

    // The demo site's script works on the very next call, under the usual limits (the tight
    // ones can cut off a fresh runner that a busy machine starts slowly).
    void demoStillWorks(QWebFrame* page)
    {
        ScriptRunGuard::resetLimits();
        const QString clip = QStringLiteral("clip%1").arg(++m_demoRuns, 2, 10, QLatin1Char('0'));
        const QString watch = m_server->url(QStringLiteral("/vrl/pub/demo/watch?v=") + clip);
        page->evaluateJavaScript(QStringLiteral("webFrameTalker.downloadVideoSHttp('vorlademo', '%1')").arg(watch));
        const QString media = m_server->url(QStringLiteral("/vrl/pub/demo/media/") + clip + QStringLiteral(".flv"));
        ApSettings settings;
        settings.beginGroup(QStringLiteral("DownloadTasks"));
        bool found = false;
        for (const QString& key : settings.childGroups())
            found = found || settings.value(key + QStringLiteral("/URL")).toString() == media;
        QVERIFY(found);
    }

    int m_demoRuns = 2;
    QTemporaryDir m_dir;
    std::unique_ptr<VendorServer::Server> m_server;
    std::unique_ptr<MainWindow> m_window;
};

VORLA_TEST_MAIN(TestBridgeScriptLimits)
#include "test_bridge_script_limits.moc"
