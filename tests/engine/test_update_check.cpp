// The update hand-shake against a stand-in "updater" that lies beside this test program.
#include "support/recording_main_window.h"
#include "support/testutil.h"
#include "support/vorla_test.h"

#include "core/ap_vorla_docs.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_vrl_manager.h"

#include <QFile>
#include <QSharedMemory>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

using namespace ApGlobals::Ui;

// Lets the tests run the supervisor's update check one step at a time on their own thread and look
// at its state between steps, without starting the supervisor.
class ApPolicingThreadTestAccess
{
public:
    static void checkUpdater(ApPolicingThread& p) { p.checkUpdater(); }
    static bool updaterStopped(const ApPolicingThread& p) { return p.updaterStopped; }
    static bool holdsMemory(const ApPolicingThread& p) { return p.updaterMemory != nullptr; }
};
using Access = ApPolicingThreadTestAccess;

namespace {
// This must be the very key the supervisor and updater use, or the left-over test would write to
// an unrelated segment. There is no separator: a program in /opt/t gives
// "/opt/tupdaterNotifyMemory".
QString memoryKey()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("updaterNotifyMemory");
}

// The lock keeps another attached process from changing the word during the copy.
qint32 readWord(QSharedMemory& memory)
{
    qint32 value = 0;
    memory.lock();
    std::memcpy(&value, memory.constData(), sizeof value);
    memory.unlock();
    return value;
}

void writeWord(QSharedMemory& memory, qint32 value)
{
    memory.lock();
    std::memcpy(memory.data(), &value, sizeof value);
    memory.unlock();
}

// A missing file gives an empty list. A line break at the end would add an empty last entry and
// fail the comparisons with the expected arguments.
QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}
} // namespace

// Each test gets a new manager and supervisor. Most step through the check by hand with startCheck
// and Access::checkUpdater, while the last two run the real supervisor thread. What the user would
// be told is read from the recording window.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    RecordingMainWindow window;
    QTemporaryDir standInFolder; // named to the stand-in once, before any thread runs
    // The supervisor holds pointers into the manager, so it is declared after it and thereby
    // destroyed first.
    std::unique_ptr<ApVrlManager> manager;
    std::unique_ptr<ApPolicingThread> supervisor;

    QString argsPath() const { return standInFolder.filePath(QStringLiteral("args")); }

    // Sets what the next started stand-in writes (nothing when value < 0) and forgets the
    // arguments of the last one.
    void armStandIn(int value)
    {
        // The presence of this file is the sign that an updater ran, so the one from the last run
        // has to go before the next start.
        QFile::remove(argsPath());
        QFile file(standInFolder.filePath(QStringLiteral("value")));
        if (value < 0) {
            file.remove();
            return;
        }
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(value));
    }

    // Starts a check by hand and waits until the stand-in has finished.
    bool startCheck(int value)
    {
        armStandIn(value);
        Access::checkUpdater(*supervisor);
        if (!VorlaTest::waitUntil([&] { return QFile::exists(argsPath()); }, 20000))
            return false;
        const QStringList expected{"Vorla", initDoc.updateDocumentUrl, "135"};
        const QStringList got = readLines(argsPath());
        if (got != expected) {
            qWarning() << "stand-in arguments" << got;
            return false;
        }
        return true;
    }

    // The condition cannot become true, so this is a plain pause of 200 ms in which a late or
    // repeated message can still reach the window.
    void settle() { VorlaTest::waitUntil([] { return false; }, 200); }

private slots:
    void initTestCase()
    {
        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
        QVERIFY(QFile::exists(initDoc.applicationFolder + "/updater"));
        QVERIFY(standInFolder.isValid());
        // A child process inherits the environment, which is how the started updater finds this
        // folder.
        qputenv("VORLA_TEST_UPDATER_DIR", standInFolder.path().toLocal8Bit());
    }

    void init()
    {
        manager = std::make_unique<ApVrlManager>(nullptr, &initDoc, &window);
        supervisor = std::make_unique<ApPolicingThread>();
        supervisor->setParams(&manager->globalParams, &manager->taskRegistry, &window, manager.get());
        // Calls recorded by an earlier test or during construction must not count.
        window.clear();
    }

    void cleanup()
    {
        // A running thread object must not be destroyed. The save-session operation makes the
        // supervisor leave its loop, and only then are both objects released, the supervisor
        // first.
        if (supervisor->isRunning()) {
            ScheduledOperationSet end;
            end.operation = SaveSessionOperation;
            supervisor->addOperation(end);
            QVERIFY(VorlaTest::waitUntil([this] { return supervisor->isFinished(); }, 10000));
        }
        supervisor.reset();
        manager.reset();
    }

    void eachOutcomeIsAnnouncedOnce_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("no update") << 0 << "No update";
        QTest::newRow("accepted") << 1 << "Update available.";
        QTest::newRow("declined") << 2 << "Update cancelled";
        QTest::newRow("failed") << 3 << "Update failed - cannot connect to server.";
    }
    void eachOutcomeIsAnnouncedOnce()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QVERIFY(startCheck(value));
        // Starting the updater and reading its answer are separate steps. The outcome is already
        // in shared memory here, but no check has picked it up yet.
        QVERIFY(!Access::updaterStopped(*supervisor));
        // The first of these checks announces the outcome. The other two must find the check
        // stopped and stay silent, which the count of 1 proves.
        for (int i = 0; i < 3; ++i)
            Access::checkUpdater(*supervisor);
        settle();
        QCOMPARE(window.count("showUpdateNotifyMessage"), 1);
        QCOMPARE(window.lastCall("showUpdateNotifyMessage").args, QStringList({text, "0"}));
        QVERIFY(Access::updaterStopped(*supervisor));
        QVERIFY(!Access::holdsMemory(*supervisor));
    }

    void checkAskedForByTheUserCarriesManualMode()
    {
        // The mode given here comes back as the second argument of the message: "1" for a check
        // the user asked for, "0" otherwise.
        supervisor->resetUpdater(ManualCheckNotify);
        QVERIFY(startCheck(1));
        Access::checkUpdater(*supervisor);
        QVERIFY(VorlaTest::waitUntil([this] { return window.count("showUpdateNotifyMessage") == 1; }, 5000));
        QCOMPARE(window.lastCall("showUpdateNotifyMessage").args, QStringList({"Update available.", "1"}));
    }

    void leftOverWordIsResetAndUnknownValuesKeepPolling()
    {
        // A segment from an earlier run still holds an outcome.
        QSharedMemory old(memoryKey());
        // Staying attached keeps the segment alive, so the supervisor meets an existing one. The 1
        // in it would be announced as an available update if it were taken for a fresh answer.
        QVERIFY2(old.create(sizeof(qint32)), qPrintable(old.errorString()));
        writeWord(old, 1);

        QVERIFY(startCheck(-1)); // this updater never answers
        QCOMPARE(readWord(old), qint32(-1));
        for (qint32 unknown : {qint32(-1), qint32(5), qint32(-7)}) {
            writeWord(old, unknown);
            Access::checkUpdater(*supervisor);
            Access::checkUpdater(*supervisor);
            settle();
            QCOMPARE(window.count("showUpdateNotifyMessage"), 0);
            QVERIFY(!Access::updaterStopped(*supervisor));
        }
        // A known value is still accepted after the unknown ones, and the second check does not
        // announce it again.
        writeWord(old, 2);
        Access::checkUpdater(*supervisor);
        Access::checkUpdater(*supervisor);
        settle();
        QCOMPARE(window.count("showUpdateNotifyMessage"), 1);
        QCOMPARE(window.lastCall("showUpdateNotifyMessage").args, QStringList({"Update cancelled", "0"}));
    }

    void runningSupervisorChecksAtStartAndOnRequest()
    {
        armStandIn(0);
        supervisor->start();
        QVERIFY(VorlaTest::waitUntil([this] { return window.count("showUpdateNotifyMessage") == 1; }, 20000));
        QCOMPARE(window.lastCall("showUpdateNotifyMessage").args, QStringList({"No update", "0"}));
        QCOMPARE(readLines(argsPath()), QStringList({"Vorla", initDoc.updateDocumentUrl, "135"}));

        // Polling has stopped: no second updater and no second message in the next slots.
        armStandIn(3);
        QVERIFY(VorlaTest::staysFalse([this] { return QFile::exists(argsPath()); }, 7000));
        QCOMPARE(window.count("showUpdateNotifyMessage"), 1);

        // A request reopens the stopped check. The outcome 3 armed above now arrives, marked as
        // manual.
        supervisor->resetUpdater(ManualCheckNotify);
        QVERIFY(VorlaTest::waitUntil([this] { return window.count("showUpdateNotifyMessage") == 2; }, 20000));
        QCOMPARE(window.lastCall("showUpdateNotifyMessage").args,
                 QStringList({"Update failed - cannot connect to server.", "1"}));
        QVERIFY(QFile::exists(argsPath()));
        settle();
        QVERIFY(VorlaTest::staysFalse([this] { return window.count("showUpdateNotifyMessage") > 2; }, 7000));
    }

    void switchedOffStartsNoUpdater()
    {
        armStandIn(0);
        supervisor->stopUpdater();
        supervisor->start();
        QVERIFY(VorlaTest::staysFalse([this] { return QFile::exists(argsPath()); }, 7000));
        QCOMPARE(window.count("showUpdateNotifyMessage"), 0);
    }
};

VORLA_TEST_MAIN(TestUpdateCheck)
#include "test_update_check.moc"
