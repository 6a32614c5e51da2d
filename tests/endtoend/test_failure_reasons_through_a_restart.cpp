// A failed task says why after the program's exit and a new start, whatever failed it: an HTTP
// or FTP download, in its first run or in the restart that retries it, a torrent, or the
// refusal of a magnet's data. Every row fails in German, in a folder whose name holds ": ";
// the user then switches to Arabic. The row's tool tip, at once and again as the windows come
// up after the restart, and a torrent's Statistics tab, say "Failed: " in Arabic and the reason
// in the words it was made in, with the path it names whole, reading left to right.
#include "support/app/vorla_app_fixture.h"
#include "support/app/window_tasks.h"

#include "core/ap_outside_text.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/net/ap_failure_reason.h"
#include "support/ftp_test_server.h"
#include "support/http_test_server.h"
#include "support/reading_order.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

using namespace ApGlobals::Ui;
using ApGlobals::Vrl::StateFailed;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

} // namespace

class TestFailureReasonsThroughARestart : public QObject
{
    Q_OBJECT

    QTableWidget* table() { return VorlaTest::child<QTableWidget>(m_fixture.window(), "maindownloads_tableWidget"); }

    QString statusOf(int row)
    {
        QTableWidgetItem* item = table()->item(row, StatusColumn);
        return item ? item->text() : QString();
    }

    // The status cell's tool tip as it reads (the toolkit shows it as rich text).
    QString statusToolTipOf(int row)
    {
        QTableWidgetItem* item = table()->item(row, StatusColumn);
        QTextDocument tip;
        tip.setHtml(item ? item->toolTip() : QString());
        return tip.toPlainText();
    }

    QString savePathOf(int row) { return table()->item(row, TaskNameColumn)->data(Qt::UserRole).toString(); }

    ApGlobals::Vrl::DownloadTask* engineTask()
    {
        ApVrlDownloadTaskThread* thread = m_fixture.window().manager->taskRegistry.value(savePathOf(0));
        return thread ? &thread->task : nullptr;
    }

    // The engine's task fails, runs again and fails once more.
    bool failsInItsRestartToo()
    {
        int phase = 0; // 0 and 2: running; 1 and 3: failed
        return VorlaTest::waitUntil(
            [&] {
                const ApGlobals::Vrl::DownloadTask* task = engineTask();
                const bool failed = task && task->state == StateFailed;
                if (failed == (phase % 2 == 0))
                    ++phase;
                return phase == 3;
            },
            120000);
    }

    // The user opens the failed torrent's Statistics tab: its state says why, as the row does.
    QString statisticsFault(const QString& reason, const QString& path)
    {
        MainWindow& window = m_fixture.window();
        // The start-up pages clear the selection and the lower page when they end.
        if (!m_fixture.awaitStartupPages())
            return QStringLiteral("the start-up pages did not end");
        QApplication::setActiveWindow(&window);
        if (!VorlaTest::waitUntil([&] { return window.isActiveWindow(); }, 10000))
            return QStringLiteral("the window is not active");
        table()->clearSelection();
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table()->visualItemRect(table()->item(0, TaskNameColumn)).center());
        auto* tabs = VorlaTest::child<QTabWidget>(window, "taskinfo_bt_tabWidget");
        QWidget* statistics = VorlaTest::child<QWidget>(window, "taskinfo_bt_statistics_tab");
        if (!VorlaTest::waitUntil(
                [&] {
                    return VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")->currentWidget()
                           == VorlaTest::child<QWidget>(window, "taskinfo_bt_stackedPage");
                },
                30000))
            return QStringLiteral("no torrent pane, but %1")
                .arg(VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")->currentWidget()->objectName());
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tabs->indexOf(statistics)).center());
        QLabel* state = VorlaTest::child<QLabel>(window, "taskinfo_bt_state_label");
        QString fault;
        VorlaTest::waitUntil(
            [&] {
                fault = VorlaTest::failureLineFault(state->text(), reason, path, Qt::RightToLeft, state->font());
                return fault.isEmpty();
            },
            30000);
        return fault;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        QVERIFY(m_dir.isValid());
        QVERIFY(m_http.start());
    }

    void init()
    {
        m_downloads = m_dir.filePath(QStringLiteral("downloads%1").arg(++m_round));
        VorlaAppFixture::storeQuietWindowSettings(m_downloads);
        VorlaAppFixture::storeValue(QStringLiteral("Language"), QStringLiteral("german"));
    }

    void cleanup()
    {
        m_fixture.endRound();
        VorlaAppFixture::storeValue(QStringLiteral("Language"), QStringLiteral("null"));
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/FailureRetryTimes"), 3);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void reasonComesBackWhole_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("retries");
        QTest::newRow("HTTP download, its folder removed") << "http" << 0;
        QTest::newRow("FTP download, its folder removed") << "ftp" << 0;
        QTest::newRow("HTTP restart, its folder still gone") << "http" << 1;
        QTest::newRow("FTP restart, its folder still gone") << "ftp" << 1;
        QTest::newRow("torrent, a file where its folder should be") << "torrent" << 0;
        QTest::newRow("magnet refused, the user's file at its data's path") << "refusal" << 0;
    }

    void reasonComesBackWhole()
    {
        QFETCH(QString, road);
        QFETCH(int, retries);
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/FailureRetryTimes"), retries);
        const QString folder = m_downloads + QStringLiteral("/at 12: noon");
        QVERIFY(QDir().mkpath(folder));
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/DownloadedTo"), folder);

        QString reason;
        QString path;
        std::unique_ptr<FtpTestServer> ftp;
        BtTestPeer peer;
        const bool torrent = road == QLatin1String("torrent") || road == QLatin1String("refusal");
        if (!torrent) {
            QString url;
            if (road == QLatin1String("ftp")) {
                const QString served = m_dir.filePath(QStringLiteral("served%1").arg(m_round));
                writeFile(served + QStringLiteral("/f.bin"), VorlaTest::HttpTestServer::pattern(3, 0, 256 * 1024));
                ftp = std::make_unique<FtpTestServer>(served, FtpTestServer::Slow);
                if (!ftp->start())
                    QSKIP(qPrintable(QStringLiteral("no FTP server: ") + ftp->errorString()));
                url = QStringLiteral("ftp://127.0.0.1:%1/f.bin").arg(ftp->port());
            } else {
                VorlaTest::HttpFileOptions slow;
                slow.bytesPerSecond = 100000; // per connection
                const QString served = QStringLiteral("/f%1.bin").arg(m_round);
                m_http.addFile(served, 2 * 1024 * 1024, slow);
                url = m_http.url(served);
            }
            QVERIFY(VorlaTest::startTask(m_fixture, url));
            path = QDir::toNativeSeparators(savePathOf(0));
            // The folder goes while the bytes come in.
            QVERIFY(VorlaTest::waitUntil([&] { return QFileInfo(path).size() > 0; }, 60000));
            QVERIFY(QDir(folder).removeRecursively());
            if (retries > 0)
                QVERIFY(failsInItsRestartToo());
            reason = ApFailureReason::fileError(path, qt_error_string(ENOENT));
        } else if (road == QLatin1String("torrent")) {
            const QString notAFolder = folder + QStringLiteral("/not-a-folder");
            writeFile(notAFolder, "a file of the user's");
            VorlaAppFixture::storeValue(QStringLiteral("Config/General/DownloadedTo"), notAFolder);
            QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed%1").arg(m_round)), QStringLiteral("Blocked"),
                              {{QStringLiteral("big.bin"), 256 * 1024}}));
            QVERIFY(peer.waitUntilSeeding(20000));
            QVERIFY(VorlaTest::startTask(m_fixture, peer.torrentFilePath()));
            QVERIFY(VorlaTest::whileConnected(
                m_fixture, peer, [&] { return statusOf(0) == QCoreApplication::translate("MainWindow", "Failed"); }));
            // The library names the file it could not make, and why.
            path = QDir::toNativeSeparators(notAFolder + QStringLiteral("/Blocked/big.bin"));
            reason = path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(ENOTDIR));
        } else {
            QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed%1").arg(m_round)), QStringLiteral("Real name"),
                              {{QStringLiteral("x.bin"), 60000}}));
            QVERIFY(peer.waitUntilSeeding(20000));
            path = QDir::toNativeSeparators(folder + QStringLiteral("/Real name"));
            writeFile(path, "the user's own file");
            QVERIFY(VorlaTest::startTask(m_fixture, QStringLiteral("magnet:?xt=urn:btih:") + peer.infoHashHex()
                              + QStringLiteral("&dn=Link%20name&x.pe=127.0.0.1:") + QString::number(peer.port())));
            reason = ApFailureReason::notTheTasksData(path);
        }
        // In the words of the language in force.
        QVERIFY(reason.contains(path));
        QVERIFY2(VorlaTest::waitUntil(
                     [&] {
                         return statusOf(0) == QCoreApplication::translate("MainWindow", "Failed")
                                && statusToolTipOf(0).contains(reason);
                     },
                     120000),
                 qPrintable(statusOf(0) + QStringLiteral(": ") + statusToolTipOf(0)));

        // The user switches to Arabic: the tool tip says the same in it at once.
        QApplication::setActiveWindow(&m_fixture.window());
        VorlaTest::child<QAction>(m_fixture.window(), "actionArabic")->trigger();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        QString fault = VorlaTest::failureLineFault(statusToolTipOf(0), reason, path, Qt::RightToLeft, QToolTip::font());
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("after the switch: ") + fault));

        // Exit and a new start: the row says so as the windows come up, before the engine has
        // done anything with the task.
        m_fixture.stop();
        m_fixture.start();
        QCOMPARE(table()->rowCount(), 1);
        fault = VorlaTest::failureLineFault(statusToolTipOf(0), reason, path, Qt::RightToLeft, QToolTip::font());
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("after the restart: ") + fault));
        // A failed torrent is held failed, and its pane says why too (a magnet refused for its
        // metadata has no pane).
        if (road == QLatin1String("torrent")) {
            fault = statisticsFault(reason, path);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("Statistics tab: ") + fault));
            QCOMPARE(statusOf(0), QCoreApplication::translate("MainWindow", "Failed"));
        }
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    // A server's words come back through the record as the reason showed them when the task
    // failed: one line, without a terminal's escapes or a C1 control, at most 200 characters of
    // them, whether an HTTP server sent them as a 60 KB transfer coding or an FTP server as a
    // 60 KB refusal of the retrieval.
    void serverWordsComeBackAsTheReasonShowedThem_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("words"); // what the reason holds of the server's
        QTest::newRow("HTTP transfer coding") << "http" << QString("gzip]0;pwned[31mRED yyyyyyyyyy");
        QTest::newRow("FTP refusal of the retrieval") << "ftp" << QString::fromUtf8("[31mDenied fdp.exe f\xc3\xbcr alle xxx");
    }
    void serverWordsComeBackAsTheReasonShowedThem()
    {
        QFETCH(QString, road);
        QFETCH(QString, words);
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/FailureRetryTimes"), 0);
        std::unique_ptr<FtpTestServer> ftp;
        QString url;
        if (road == QLatin1String("ftp")) {
            const QString served = m_dir.filePath(QStringLiteral("served%1").arg(m_round));
            writeFile(served + QStringLiteral("/f.bin"), "abc");
            ftp = std::make_unique<FtpTestServer>(served, FtpTestServer::HostileRetr);
            if (!ftp->start())
                QSKIP(qPrintable(QStringLiteral("no FTP server: ") + ftp->errorString()));
            url = QStringLiteral("ftp://127.0.0.1:%1/f.bin").arg(ftp->port());
        } else {
            const QString served = QStringLiteral("/coded%1.bin").arg(m_round);
            m_http.addRaw(served, "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\x1b]0;pwned\x07\x1b[31mRED\x9b "
                                      + QByteArray(60000, 'y') + "\r\n\r\nabc");
            url = m_http.url(served);
        }
        QVERIFY(VorlaTest::startTask(m_fixture, url));
        const QString failed = QCoreApplication::translate("MainWindow", "Failed");
        QVERIFY2(VorlaTest::waitUntil([&] { return statusOf(0) == failed && statusToolTipOf(0).contains(words); }, 60000),
                 qPrintable(statusOf(0) + QStringLiteral(": ") + statusToolTipOf(0)));
        const QString key = table()->item(0, TypeColumn)->data(Qt::UserRole).toString();

        m_fixture.stop();
        const QString stored =
            VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/") + key + QStringLiteral("/FailureReason")).toString();
        QVERIFY2(stored.contains(words), qPrintable(stored.left(400)));
        for (const QChar c : stored)
            QVERIFY2(!ApOutsideText::isHidden(c.unicode()) && c != QLatin1Char('\n'), qPrintable(stored.left(400)));
        // The program's words around the server's are short.
        QVERIFY2(stored.size() <= ApFailureReason::maxServerWords + 100, qPrintable(stored.left(400)));

        m_fixture.start();
        QCOMPARE(table()->rowCount(), 1);
        QCOMPARE(statusOf(0), failed);
        QVERIFY2(statusToolTipOf(0).contains(stored), qPrintable(statusToolTipOf(0)));
    }

    // A reason belongs to the run that failed. A download that fails and then completes in a
    // run the user did not start (the supervisor's retry, or the run the next start of the
    // program makes) keeps no reason in its record, and its row says none: at once, after an
    // exit and a new start, and after a further one.
    void reasonGoesWithTheRunThatFailed_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("again"); // "retry" or "restart"
        QTest::newRow("HTTP, its retry completes") << "http" << "retry";
        QTest::newRow("FTP, its retry completes") << "ftp" << "retry";
        QTest::newRow("HTTP, its run at the next start completes") << "http" << "restart";
        QTest::newRow("FTP, its run at the next start completes") << "ftp" << "restart";
    }

    void reasonGoesWithTheRunThatFailed()
    {
        QFETCH(QString, road);
        QFETCH(QString, again);
        const bool retry = again == QLatin1String("retry");
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/FailureRetryTimes"), retry ? 5 : 0);
        const qint64 size = 300 * 1024;
        // The first run fails: the server answers 503 to its first request, or has no such
        // file yet; afterwards it serves the file.
        QString url;
        std::function<void()> serveTheFile = [] {};
        std::unique_ptr<FtpTestServer> ftp;
        const QString served = m_dir.filePath(QStringLiteral("served%1").arg(m_round));
        QVERIFY(QDir().mkpath(served));
        if (road == QLatin1String("ftp")) {
            ftp = std::make_unique<FtpTestServer>(served);
            if (!ftp->start())
                QSKIP(qPrintable(QStringLiteral("no FTP server: ") + ftp->errorString()));
            url = QStringLiteral("ftp://127.0.0.1:%1/late.bin").arg(ftp->port());
            serveTheFile = [&] { writeFile(served + QStringLiteral("/late.bin"), VorlaTest::HttpTestServer::pattern(1, 0, size)); };
        } else {
            VorlaTest::HttpFileOptions failsFirst;
            failsFirst.failFirstRequests = 1;
            const QString path = QStringLiteral("/late%1.bin").arg(m_round);
            m_http.addFile(path, size, failsFirst);
            url = m_http.url(path);
        }
        const QString key = QStringLiteral("1700000300");
        QVERIFY(QDir().mkpath(m_downloads));
        const QString target = m_downloads + QStringLiteral("/late.bin");
        {
            ApSettings settings;
            settings.beginGroup(QStringLiteral("DownloadTasks/") + key);
            settings.setValue(QStringLiteral("TaskType"), 3);
            settings.setValue(QStringLiteral("URL"), url);
            settings.setValue(QStringLiteral("SavePathName"), target);
            settings.setValue(QStringLiteral("URLHostIP"), QStringLiteral("127.0.0.1"));
            settings.setValue(QStringLiteral("State"), 1);
            settings.setValue(QStringLiteral("CreationTime"), QStringLiteral("Mon Jan 1 00:00:00 2024"));
        }
        const QString record = QStringLiteral("DownloadTasks/") + key + QLatin1Char('/');
        const auto failed = [&] {
            const ApGlobals::Vrl::DownloadTask* task = engineTask();
            return task && task->state == StateFailed;
        };

        m_fixture.start({QStringLiteral("/bg")});
        // In the language the window has put in force.
        const QString completed = QCoreApplication::translate("MainWindow", "Completed");
        QCOMPARE(table()->rowCount(), 1);
        QVERIFY(VorlaTest::waitUntil(failed, 60000));
        serveTheFile();
        if (!retry) {
            // Failed for good in this run; its record says why.
            QVERIFY(VorlaTest::waitUntil(
                [&] { return !VorlaAppFixture::storedValue(record + QStringLiteral("FailureReason")).toString().isEmpty(); },
                30000));
            m_fixture.stop();
            m_fixture.start({QStringLiteral("/bg")});
            QCOMPARE(table()->rowCount(), 1);
        }
        QVERIFY2(VorlaTest::waitUntil([&] { return statusOf(0) == completed; }, 120000),
                 qPrintable(statusOf(0) + QStringLiteral(": ") + statusToolTipOf(0)));
        QCOMPARE(statusToolTipOf(0), completed);
        QCOMPARE(VorlaTest::HttpTestServer::pattern(1, 0, size), [&] {
            QFile file(target);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }());

        for (int start = 0; start < 2; ++start) {
            m_fixture.stop();
            QCOMPARE(VorlaAppFixture::storedValue(record + QStringLiteral("State")).toInt(), 6);
            QVERIFY2(!VorlaAppFixture::storedValue(record + QStringLiteral("FailureReason")).isValid(),
                     qPrintable(VorlaAppFixture::storedValue(record + QStringLiteral("FailureReason")).toString()));
            QVERIFY(!VorlaAppFixture::storedValue(record + QStringLiteral("FailurePath")).isValid());
            m_fixture.start({QStringLiteral("/bg")});
            QCOMPARE(table()->rowCount(), 1);
            QCOMPARE(statusOf(0), completed);
            QCOMPARE(statusToolTipOf(0), completed);
        }
        QCOMPARE(m_fixture.messages(), QStringList());
    }

private:
    VorlaAppFixture m_fixture;
    QTemporaryDir m_dir;
    QString m_downloads;
    int m_round = 0;
    VorlaTest::HttpTestServer m_http;
};

VORLA_APP_TEST_MAIN(TestFailureReasonsThroughARestart)
#include "test_failure_reasons_through_a_restart.moc"
