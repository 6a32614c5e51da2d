// From the dialog to the file: the record the HTTP/FTP page writes, queued to a real engine and
// supervisor, downloads the served file byte for byte.
#include "dialog_driver.h"

#include "support/http_test_server.h"
#include "support/recording_main_window.h"
#include "support/testutil.h"
#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "core/ap_task_record.h"
#include "core/ap_vorla_docs.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"

#include <QFile>
#include <QTemporaryDir>

using namespace DialogTest;
using namespace ApGlobals::Ui;
using namespace ApGlobals::Vrl;
using VorlaTest::HttpTestServer;
using VorlaTest::waitUntil;

// One test carries a URL through the whole chain: the dialog probes the server and writes a
// record, the record is read back from the store and handed to the supervisor as an operation, and
// the finished file is compared with the served bytes. The dialog, the manager and the supervisor
// share the manager's globalParams.
class TestHttpFtpDownload : public QObject
{
    Q_OBJECT

private slots:
    void dialogRecordDownloads()
    {
        HttpTestServer server;
        QVERIFY(server.start());
        // 3145745 bytes: the odd 17 keep the size from being a multiple of any power of two, so
        // the last piece is a short one.
        const qint64 size = 3 * 1024 * 1024 + 17;
        server.addFile("/files/f.bin", size);

        QTemporaryDir appFolder;
        QTemporaryDir target;
        ApUtilities::VorlaDocs::ApInitDoc initDoc;
        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
        // Set after loadInitDoc, so the temporary folder replaces whatever folder the loading put
        // there.
        initDoc.applicationFolder = appFolder.path();
        {
            // The settings have to be in the store before the manager and the dialog are built
            // further down.
            ApSettings settings;
            settings.setValue("Config/General/DownloadedTo", target.path());
            for (const char* flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
                settings.setValue(QString("Config/Network/") + flag, 0);
        }
        RecordingMainWindow window;
        ApVrlManager manager(nullptr, &initDoc, &window);
        // Port 0 lets the system pick a free port, so the test cannot collide with another
        // listener.
        manager.setListenAddress("127.0.0.1:0");
        // Declared after the window and the manager whose addresses it receives, and therefore
        // destroyed before them.
        ApPolicingThread supervisor;
        supervisor.setParams(&manager.globalParams, &manager.taskRegistry, &window, &manager);
        supervisor.stopUpdater();
        supervisor.start();

        ApNewTaskDialog d;
        d.init(&initDoc, &manager.globalParams, nullptr);
        QString proposed;
        during([&] { d.showTaskDialog(HttpFtpTask, server.url("/files/f.bin")); },
               [&] {
                   QLineEdit* rename = child<QLineEdit>(d, "httpftptask_rename_lineEdit");
                   // The field starts empty and is filled once the probe has answered. A timeout
                   // is not checked here; it shows up as a wrong proposed name below.
                   waitUntil([&] { return !rename->text().isEmpty(); }, 10000);
                   proposed = rename->text();
                   click(d, "httpftptask_startdownload_pushButton");
               });
        QCOMPARE(proposed, QStringLiteral("f.bin"));
        QCOMPARE(d.taskResult, 0);
        // The probe itself presents the program's name to the server.
        QCOMPARE(server.requestsFor("/files/f.bin").first().header("User-Agent"), manager.globalParams.userAgent.toUtf8());

        ScheduledOperationSet add;
        add.operation = AddTaskOperation;
        add.taskKey = d.newTaskKey;
        // Read back from the store instead of being built by hand, so the engine works with
        // exactly what the dialog wrote.
        add.record = ApTaskRecord::readStoredTask(d.newTaskKey);
        supervisor.addOperation(add);
        const QString file = target.filePath("f.bin");
        const QString native = QDir::toNativeSeparators(file);
        QVERIFY(waitUntil(
            [&] {
                // The registry is keyed by the path with native separators, and the task may not
                // be in it yet, hence the null check.
                ApVrlDownloadTaskThread* t = manager.taskRegistry.value(native);
                return t && t->task.state == StateCompleted;
            },
            60000));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == HttpTestServer::pattern(1, 0, size));

        ScheduledOperationSet save;
        // This operation ends the supervisor's run, which the next wait relies on.
        save.operation = SaveSessionOperation;
        supervisor.addOperation(save);
        QVERIFY(waitUntil([&] { return supervisor.isFinished(); }, 30000));
        for (const QString& path : manager.taskRegistry.keys()) {
            // Runs after the supervisor has finished, so it no longer touches the registry. Each
            // thread must have stopped before it is deleted, since destroying a running QThread
            // aborts the program.
            ApVrlDownloadTaskThread* t = manager.taskRegistry.take(path);
            t->quit();
            t->wait();
            delete t;
        }
    }
};

VORLA_TEST_MAIN(TestHttpFtpDownload)
#include "test_http_ftp_download.moc"
