// The update hand-shake between the engine's supervisor and the real updater, copied beside
// this test program, against the vendor stand-in on 127.0.0.1.
#include "xdg_open_stand_in.h"
#include "vendor_server.h"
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

#include <cstring>
#include <memory>

// Lets a test run the supervisor's update rounds one by one on its own thread. No test here starts
// the supervisor as a thread, so nothing else calls checkUpdater() in between.
class ApPolicingThreadTestAccess
{
public:
    static void checkUpdater(ApPolicingThread& p) { p.checkUpdater(); }
    static bool updaterStopped(const ApPolicingThread& p) { return p.updaterStopped; }
};
using Access = ApPolicingThreadTestAccess;

namespace {

// Serves both as the key for the server's replies and as the exact request target expected in its
// log, so it has to match the path in the init document's update address.
const QString kDocumentPath = QStringLiteral("/vrl/z_vrl_z/vorla/update/mac/update.vrlxml");

QString updaterPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/updater");
}

// Processes whose executable is our copy of the updater.
int runningUpdaters()
{
    // The exe links in /proc hold resolved paths, so ours is resolved as well. It must exist, as
    // initTestCase() checks: for a missing file this is empty and would equal the empty target of
    // each link that cannot be read.
    const QString target = QFileInfo(updaterPath()).canonicalFilePath();
    int n = 0;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Skips entries such as "self", which are not process numbers.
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
    void init();
    void cleanup();
    void outcomes_data();
    void outcomes();
    void tooFewArgumentsLeaveTheWord();

private:
    // Members are destroyed in reverse order: the supervisor goes before the manager it points
    // into, and the manager before the window and init document it was given.
    std::unique_ptr<VendorServer::Server> m_server;
    ApUtilities::VorlaDocs::ApInitDoc m_initDoc;
    RecordingMainWindow m_window;
    std::unique_ptr<ApVrlManager> m_manager;
    std::unique_ptr<ApPolicingThread> m_supervisor;
};

void TestUpdaterHandshake::initTestCase()
{
    QVERIFY(PluginTest::installXdgOpenStandIn(QDir::tempPath() + QStringLiteral("/xdg-stand-in")));
    QVERIFY(QFileInfo(updaterPath()).isExecutable());
}

// A new server for each row means its request log starts empty.
void TestUpdaterHandshake::init()
{
    m_server = std::make_unique<VendorServer::Server>();
    QVERIFY(m_server->start());
}

void TestUpdaterHandshake::cleanup()
{
    m_server.reset();
    m_supervisor.reset();
    m_manager.reset();
    // outcomes() waits until the recorded message count is above 0; a call left over from the
    // previous row would end that wait at once.
    m_window.clear();
}

// "kind" selects how outcomes() sets up the server, "body" is used only by the kind of that name,
// and "message" is the text the main window must receive.
void TestUpdaterHandshake::outcomes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    const QString none = QStringLiteral("No update");
    const QString failed = QStringLiteral("Update failed - cannot connect to server.");
    QTest::newRow("Version 135") << "served" << QByteArray() << none;
    // "1.3.6" is not a whole number, so it counts as version 0 and not as 136.
    QTest::newRow("Version 1.3.6") << "body" << QByteArray("<VorlaUpdate><Product Version=\"1.3.6\"/></VorlaUpdate>")
                                   << none;
    QTest::newRow("302 with an empty body") << "302" << QByteArray() << none;
    QTest::newRow("first Product counts")
        << "body" << QByteArray("<VorlaUpdate><Product Version=\"135\"/><Product Version=\"999\"/></VorlaUpdate>") << none;
    QTest::newRow("404") << "404" << QByteArray() << failed;
    QTest::newRow("stand-in stopped") << "stopped" << QByteArray() << failed;
    QTest::newRow("over 1 MiB") << "huge" << QByteArray() << failed;
    // 50,000 nested elements: refused, and the failure still reaches the main program.
    QTest::newRow("deeply nested") << "body"
                                   << "<VorlaUpdate>" + QByteArray("<a>").repeated(50000) + "</VorlaUpdate>" << failed;
}

void TestUpdaterHandshake::outcomes()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    VendorServer::Override reply;
    reply.contentType = "text/xml";
    if (kind == QLatin1String("body")) {
        reply.body = body;
    } else if (kind == QLatin1String("302")) {
        reply.status = 302;
        // If the updater followed this redirect, the log would hold a second request and the size
        // check at the end would fail.
        reply.headers.append({QByteArray("Location"), QByteArray("/elsewhere")});
    } else if (kind == QLatin1String("404")) {
        reply.status = 404;
        reply.body = "not here";
    } else if (kind == QLatin1String("huge")) {
        // 1,048,577 bytes, one more than the largest document accepted.
        reply.generatedBytes = 1024 * 1024 + 1;
    }
    if (kind != QLatin1String("served") && kind != QLatin1String("stopped"))
        m_server->setOverride(kDocumentPath, reply);
    // The variable must be set before loadInitDoc(), which takes the server's address from it. The
    // address is also read before the "stopped" kind shuts the server down, so the updater then
    // tries a port where nothing listens.
    qputenv("VORLA_SERVER_URL", m_server->baseUrl().toUtf8());
    if (kind == QLatin1String("stopped"))
        m_server->stop();
    ApUtilities::VorlaDocs::loadInitDoc(m_initDoc);
    QCOMPARE(m_initDoc.applicationFolder, QCoreApplication::applicationDirPath());
    // The query and fragment of the document address are never sent.
    m_initDoc.updateDocumentUrl += QStringLiteral("?a=1#f");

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
    // The message alone does not show that the process has ended. Waiting for it also keeps an old
    // updater out of the next row's count.
    QVERIFY(VorlaTest::waitUntil([] { return runningUpdaters() == 0; }, 20000));
    if (kind != QLatin1String("stopped")) {
        const auto log = m_server->requests();
        // Exactly one request: no redirect was followed, and the repeated checkUpdater() calls did
        // not fetch again.
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().target, kDocumentPath.toLatin1());
    }
}

void TestUpdaterHandshake::tooFewArgumentsLeaveTheWord()
{
    // The key is the folder and the word joined without a slash, so "/opt/x" gives
    // "/opt/xupdaterNotifyMemory". The updater builds on the same key, and any difference would
    // leave the two with separate memory.
    QSharedMemory word(QCoreApplication::applicationDirPath() + QStringLiteral("updaterNotifyMemory"));
    QVERIFY2(word.create(sizeof(qint32)), qPrintable(word.errorString()));
    // -1 means that no outcome has been written yet. The updater gets only two arguments below, so
    // it must exit with code 0, send no request and leave this value alone.
    const qint32 pending = -1;
    word.lock();
    std::memcpy(word.data(), &pending, sizeof pending);
    word.unlock();
    QProcess updater;
    updater.start(updaterPath(), {QStringLiteral("Vorla"), m_server->url(kDocumentPath)});
    QVERIFY(updater.waitForFinished(VorlaTest::scaledMs(10000)));
    QCOMPARE(updater.exitStatus(), QProcess::NormalExit);
    QCOMPARE(updater.exitCode(), 0);
    qint32 value = 0;
    word.lock();
    std::memcpy(&value, word.constData(), sizeof value);
    word.unlock();
    QCOMPARE(value, qint32(-1));
    QVERIFY(m_server->requests().isEmpty());
}

VORLA_TEST_MAIN(TestUpdaterHandshake)
#include "test_updater_handshake.moc"
