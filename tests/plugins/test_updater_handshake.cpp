// The update hand-shake between the engine's supervisor and the real updater, copied beside
// this test program, against a document server on 127.0.0.1.
#include "support/http_test_server.h"
#include "support/recording_main_window.h"
#include "support/testutil.h"
#include "support/vorla_test.h"

#include "core/ap_vorla_docs.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_vrl_manager.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSharedMemory>
#include <QTcpServer>

#include <cstring>
#include <memory>

class ApPolicingThreadTestAccess
{
public:
    static void checkUpdater(ApPolicingThread& p) { p.checkUpdater(); }
    static bool updaterStopped(const ApPolicingThread& p) { return p.updaterStopped; }
};
using Access = ApPolicingThreadTestAccess;

namespace {

const QString kDocumentPath = QStringLiteral("/vrl/z_vrl_z/vorla/update/mac/update.vrlxml");

quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

QString updaterPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/updater");
}

// Processes whose executable is our copy of the updater.
int runningUpdaters()
{
    const QString target = QFileInfo(updaterPath()).canonicalFilePath();
    int n = 0;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        pid.toInt(&numeric);
        if (numeric && QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == target)
            ++n;
    }
    return n;
}

} // namespace

class TestUpdaterHandshake : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void outcomes_data();
    void outcomes();
    void tooFewArgumentsLeaveTheWord();

private:
    VorlaTest::HttpTestServer m_server;
    ApUtilities::VorlaDocs::ApInitDoc m_initDoc;
    RecordingMainWindow m_window;
    std::unique_ptr<ApVrlManager> m_manager;
    std::unique_ptr<ApPolicingThread> m_supervisor;
};

void TestUpdaterHandshake::initTestCase()
{
    QVERIFY(QFileInfo(updaterPath()).isExecutable());
    QVERIFY(m_server.start());
}

void TestUpdaterHandshake::cleanup()
{
    m_supervisor.reset();
    m_manager.reset();
    m_window.clear();
}

void TestUpdaterHandshake::outcomes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    const QString none = QStringLiteral("No update");
    const QString failed = QStringLiteral("Update failed - cannot connect to server.");
    QTest::newRow("Version 135") << "data" << QByteArray("<VorlaUpdate><Product Version=\"135\"/></VorlaUpdate>") << none;
    QTest::newRow("Version 1.3.6") << "data" << QByteArray("<VorlaUpdate><Product Version=\"1.3.6\"/></VorlaUpdate>")
                                   << none;
    QTest::newRow("302") << "redirect" << QByteArray() << none;
    QTest::newRow("first Product counts")
        << "data" << QByteArray("<VorlaUpdate><Product Version=\"135\"/><Product Version=\"999\"/></VorlaUpdate>") << none;
    QTest::newRow("404") << "404" << QByteArray() << failed;
    QTest::newRow("server stopped") << "stopped" << QByteArray() << failed;
    QTest::newRow("over 1 MiB") << "huge" << QByteArray() << failed;
}

void TestUpdaterHandshake::outcomes()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    if (kind == QLatin1String("data"))
        m_server.addData(kDocumentPath, body);
    else if (kind == QLatin1String("redirect"))
        m_server.addRedirect(kDocumentPath, QStringLiteral("/elsewhere"), 302);
    else if (kind == QLatin1String("404"))
        m_server.addError(kDocumentPath, 404, "not here");
    else if (kind == QLatin1String("huge"))
        m_server.addFile(kDocumentPath, 1024 * 1024 + 1);
    const QString base = kind == QLatin1String("stopped")
                             ? QStringLiteral("http://127.0.0.1:%1").arg(closedPort())
                             : m_server.baseUrl();
    qputenv("VORLA_SERVER_URL", base.toUtf8());
    ApUtilities::VorlaDocs::loadInitDoc(m_initDoc);
    QCOMPARE(m_initDoc.applicationFolder, QCoreApplication::applicationDirPath());

    m_manager = std::make_unique<ApVrlManager>(nullptr, &m_initDoc, &m_window);
    m_supervisor = std::make_unique<ApPolicingThread>();
    m_supervisor->setParams(&m_manager->globalParams, &m_manager->taskRegistry, &m_window, m_manager.get());
    // The supervisor's rounds, by hand: start, then poll until the word holds an outcome.
    const bool announced = VorlaTest::waitUntil([&] {
        Access::checkUpdater(*m_supervisor);
        return m_window.count(QStringLiteral("showUpdateNotifyMessage")) > 0;
    }, 60000);
    QVERIFY(announced);
    QCOMPARE(m_window.lastCall(QStringLiteral("showUpdateNotifyMessage")).args.value(0), message);
    QVERIFY(Access::updaterStopped(*m_supervisor));
    QVERIFY(VorlaTest::waitUntil([] { return runningUpdaters() == 0; }, 20000));
}

void TestUpdaterHandshake::tooFewArgumentsLeaveTheWord()
{
    QSharedMemory word(QCoreApplication::applicationDirPath() + QStringLiteral("updaterNotifyMemory"));
    QVERIFY2(word.create(sizeof(qint32)), qPrintable(word.errorString()));
    const qint32 pending = -1;
    word.lock();
    std::memcpy(word.data(), &pending, sizeof pending);
    word.unlock();
    QProcess updater;
    updater.start(updaterPath(), {QStringLiteral("Vorla"), m_server.url(kDocumentPath)});
    QVERIFY(updater.waitForFinished(10000));
    QCOMPARE(updater.exitStatus(), QProcess::NormalExit);
    QCOMPARE(updater.exitCode(), 0);
    qint32 value = 0;
    word.lock();
    std::memcpy(&value, word.constData(), sizeof value);
    word.unlock();
    QCOMPARE(value, qint32(-1));
}

VORLA_TEST_MAIN(TestUpdaterHandshake)
#include "test_updater_handshake.moc"
