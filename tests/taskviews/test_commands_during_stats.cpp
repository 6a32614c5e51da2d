// Pause All and Stop All given while the supervisor's statistics pass is between reading the
// running tasks and writing their figures: the pass must not undo the command, neither in the
// rows nor in the stored "State", and a restart must find what the command set.
#include "support/app/vorla_app_fixture.h"

#include "engine/ap_policing_thread.h"
#include "engine/ap_task_registry.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"
#include "support/find_child.h"
#include "support/http_test_server.h"

#include <QAction>
#include <QDir>
#include <QSemaphore>
#include <QTableWidget>
#include <QTemporaryDir>

#include <atomic>
#include <functional>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace {

// The seam: holds the first task of an armed pass until the test lets it go, and counts the
// passes that finished writing. With a registry given, only a pass that has a newly learned
// length to store (and so stores the state beside it) is held.
std::atomic<bool> g_armed{false};
std::atomic<bool> g_held{false};
std::atomic<int> g_passesWritten{0};
std::atomic<ApTaskRegistry*> g_newLengthsOf{nullptr};
QSemaphore g_release;

bool newLengthToStore()
{
    ApTaskRegistry* registry = g_newLengthsOf.load();
    if (!registry)
        return true;
    for (ApVrlDownloadTaskThread* thread : registry->values()) {
        if (thread->task.totalSize > 0 && !thread->task.sizeReported)
            return true;
    }
    return false;
}

void holdPass(bool passWritten)
{
    if (passWritten) {
        ++g_passesWritten;
        return;
    }
    if (g_armed.load() && newLengthToStore() && g_armed.exchange(false)) {
        g_held = true;
        g_release.tryAcquire(1, 120000); // never a dead lock, even when the test fails
    }
}

} // namespace

class TestCommandsDuringStats : public QObject
{
    Q_OBJECT

private:
    VorlaAppFixture m_fixture;
    QTemporaryDir m_dir;
    VorlaTest::HttpTestServer m_http;
    QStringList m_keys;
    static constexpr int Tasks = 4;

    MainWindow& window() { return m_fixture.window(); }
    QTableWidget* table() { return VorlaTest::child<QTableWidget>(window(), "maindownloads_tableWidget"); }

    int rowState(int row) { return table()->item(row, StatusColumn)->data(Qt::UserRole).toInt(); }

    bool allRows(int state)
    {
        for (int row = 0; row < table()->rowCount(); ++row) {
            if (rowState(row) != state)
                return false;
        }
        return table()->rowCount() == Tasks;
    }

    bool allEngineTasks(int state)
    {
        const QList<ApVrlDownloadTaskThread*> threads = window().manager->taskRegistry.values();
        if (threads.size() != Tasks)
            return false;
        for (ApVrlDownloadTaskThread* thread : threads) {
            if (thread->task.state != state)
                return false;
        }
        return true;
    }

    void checkStored(int state)
    {
        for (const QString& key : qAsConst(m_keys))
            QCOMPARE(VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/%1/State").arg(key)).toInt(), state);
    }

    // Holds a statistics pass over the running tasks, gives the command while it is held,
    // lets it go, and waits until it has written its figures. `before` runs once the hold
    // is armed.
    void commandInsidePass(QAction* command, const std::function<void()>& before = nullptr)
    {
        g_held = false;
        g_armed = true;
        if (before)
            before();
        QTRY_VERIFY_WITH_TIMEOUT(g_held.load(), 20000);
        const int written = g_passesWritten;
        command->trigger();
        g_release.release();
        QTRY_VERIFY_WITH_TIMEOUT(g_passesWritten > written, 20000);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        QVERIFY(m_dir.isValid());
        QVERIFY(m_http.start());
        VorlaAppFixture::storeQuietWindowSettings(m_dir.path());
        ApPolicingThread::statsWriteSeam = &holdPass;
    }

    void cleanupTestCase() { ApPolicingThread::statsWriteSeam = nullptr; }

    void pauseAllAndStopAllInsideAPass()
    {
        VorlaTest::HttpFileOptions slow;
        slow.bytesPerSecond = 64 * 1024; // runs for the whole test
        m_fixture.start();
        for (int i = 0; i < Tasks; ++i) {
            const QString path = QStringLiteral("/f%1.bin").arg(i);
            m_http.addFile(path, 64 * 1024 * 1024, slow);
            window().downloadHttpFtpTaskSilent(m_http.url(path), QString(), ConvertNone);
        }
        QCOMPARE(table()->rowCount(), Tasks);
        for (int row = 0; row < Tasks; ++row)
            m_keys << table()->item(row, TypeColumn)->data(Qt::UserRole).toString();
        QTRY_VERIFY_WITH_TIMEOUT(allEngineTasks(StateDownloading), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(allRows(StateDownloading), 20000);
        // Each was started as the HTTP task the window admitted, at its own save path.
        for (const QString& key : qAsConst(m_keys)) {
            const QString savePath = QDir::toNativeSeparators(
                VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/%1/SavePathName").arg(key)).toString());
            ApVrlDownloadTaskThread* thread = window().manager->taskRegistry.value(savePath);
            QVERIFY2(thread, qPrintable(key));
            QCOMPARE(thread->task.taskKey, key);
            QCOMPARE(int(thread->task.type), int(HttpEngine));
        }

        commandInsidePass(VorlaTest::child<QAction>(window(), "actionPause_All"));
        QVERIFY(allRows(StatePaused));
        checkStored(StatePaused);
        QTRY_VERIFY_WITH_TIMEOUT(allEngineTasks(StatePaused), 20000);
        // One more whole pass changes nothing.
        const int written = g_passesWritten;
        QTRY_VERIFY_WITH_TIMEOUT(g_passesWritten > written, 20000);
        QVERIFY(allRows(StatePaused));
        checkStored(StatePaused);

        VorlaTest::child<QAction>(window(), "actionStart_All")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(allEngineTasks(StateDownloading), 20000);
        commandInsidePass(VorlaTest::child<QAction>(window(), "actionStop_All"));
        QVERIFY(allRows(StateStopped));
        checkStored(StateStopped);
        QTRY_VERIFY_WITH_TIMEOUT(allEngineTasks(StateStopped), 20000);

        // After a restart the tasks come back stopped, and stay so.
        m_fixture.stop();
        checkStored(StateStopped);
        m_fixture.start();
        QCOMPARE(table()->rowCount(), Tasks);
        QVERIFY(allRows(StateStopped));
        QTRY_VERIFY_WITH_TIMEOUT(allEngineTasks(StateStopped), 20000);
        const int afterRestart = g_passesWritten;
        QTRY_VERIFY_WITH_TIMEOUT(g_passesWritten > afterRestart, 20000);
        QVERIFY(allRows(StateStopped));
        checkStored(StateStopped);

        // The files changed meanwhile: the next run's first pass stores a length the records
        // do not hold yet, and the state with it. A Pause All given while it writes holds.
        for (int i = 0; i < Tasks; ++i)
            m_http.addFile(QStringLiteral("/f%1.bin").arg(i), 48 * 1024 * 1024, slow);
        g_newLengthsOf = &window().manager->taskRegistry;
        commandInsidePass(VorlaTest::child<QAction>(window(), "actionPause_All"),
                          [this] { VorlaTest::child<QAction>(window(), "actionStart_All")->trigger(); });
        g_newLengthsOf = nullptr;
        QVERIFY(allRows(StatePaused));
        checkStored(StatePaused);
        QTRY_VERIFY_WITH_TIMEOUT(allEngineTasks(StatePaused), 20000);
        const int afterNewLengths = g_passesWritten;
        QTRY_VERIFY_WITH_TIMEOUT(g_passesWritten > afterNewLengths, 20000);
        QVERIFY(allRows(StatePaused));
        checkStored(StatePaused);
    }
};

VORLA_APP_TEST_MAIN(TestCommandsDuringStats)
#include "test_commands_during_stats.moc"
