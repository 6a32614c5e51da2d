// The "Time Elapsed" column as a user meets it in the real window, with a throttled local
// server and a slow local seeder: a task's figure counts from its last start, so after a
// pause, or a stop and a restart of the program, Start All begins it anew rather than
// counting the time the task stood still or the program's age; and a completed row keeps
// the figure it reached, also after a restart, as a torrent does that was paused, stopped,
// or still running (seeding or downloading) when the program ended.
#include "support/app/vorla_app_fixture.h"
#include "support/app/window_tasks.h"

#include "core/ap_settings.h"
#include "dialogs/newtask/ap_new_task_dialog.h"
#include "engine/ap_task_statistics.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"
#include "support/bt_test_peer.h"
#include "support/find_child.h"
#include "support/ftp_test_server.h"
#include "support/http_test_server.h"
#include "support/main_window_test_access.h"
#include "support/small_disk.h"
#include "support/testutil.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <libtorrent/session.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_status.hpp>

#include <cmath>

using namespace ApGlobals::Ui;
using VorlaTest::HttpTestServer;

namespace {

// The seconds a figure such as "1h 2m 3s", "45s" or "0 s" stands for; -1 for any other text.
int secondsOf(const QString& text)
{
    static const QRegularExpression figure(QStringLiteral("^(?:(\\d+)h )?(?:(\\d+)m )?(\\d+) ?s$"));
    const QRegularExpressionMatch match = figure.match(text);
    if (!match.hasMatch())
        return -1;
    return match.captured(1).toInt() * 3600 + match.captured(2).toInt() * 60 + match.captured(3).toInt();
}

} // namespace

class TestElapsedTimeInTheWindow : public QObject
{
    Q_OBJECT

    QTableWidget* table() { return VorlaTest::child<QTableWidget>(m_fixture.window(), "maindownloads_tableWidget"); }
    QString cell(int column)
    {
        QTableWidgetItem* item = table()->rowCount() > 0 ? table()->item(0, column) : nullptr;
        return item ? item->text() : QString();
    }
    QString status() { return cell(StatusColumn); }
    QString elapsed() { return cell(TimeElapsedColumn); }
    QString savePath() { return table()->item(0, TaskNameColumn)->data(Qt::UserRole).toString(); }

    ApGlobals::Vrl::DownloadTask* engineTask()
    {
        ApVrlDownloadTaskThread* thread = m_fixture.window().manager->taskRegistry.value(savePath());
        return thread ? &thread->task : nullptr;
    }

    // The user picks the command from the tray icon's menu.
    void fromTrayMenu(const char* actionName)
    {
        MainWindow& window = m_fixture.window();
        QMenu* menu = VorlaTest::inside(window).trayMenu;
        QAction* action = VorlaTest::child<QAction>(window, actionName);
        menu->popup(QPoint(40, 40));
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QTRY_VERIFY(!menu->isVisible());
    }

    void commandOnRow(Qt::Key key)
    {
        QApplication::setActiveWindow(&m_fixture.window());
        QTRY_VERIFY(m_fixture.window().isActiveWindow());
        table()->clearSelection();
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table()->visualItemRect(table()->item(0, TaskNameColumn)).center());
        QTest::keyClick(table(), key);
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
        QVERIFY(QDir().mkpath(m_downloads));
        VorlaAppFixture::storeQuietWindowSettings(m_downloads);
    }

    void cleanup()
    {
        m_fixture.endRound();
    }

    // A task runs a few seconds and then stands still: paused, or stopped and the program
    // restarted (a torrent comes back stopped, an HTTP download too). Start All from the
    // tray begins its figure anew: the row never shows more than the time since the click,
    // and the engine's start moment is that of the click, none while the task stood still
    // after the restart.
    void elapsedTimeCountsFromTheLastStart_data()
    {
        QTest::addColumn<bool>("torrent");
        QTest::addColumn<bool>("restart"); // stopped and the program restarted, else paused
        QTest::newRow("download, paused") << false << false;
        QTest::newRow("download, stopped before a restart") << false << true;
        QTest::newRow("torrent, paused") << true << false;
        QTest::newRow("torrent, stopped before a restart") << true << true;
    }

    void elapsedTimeCountsFromTheLastStart()
    {
        QFETCH(bool, torrent);
        QFETCH(bool, restart);
        BtTestPeer peer;
        if (torrent) {
            QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed%1").arg(m_round)), QStringLiteral("Slow"),
                              {{QStringLiteral("slow.bin"), 8 * 1024 * 1024}}));
            QVERIFY(peer.waitUntilSeeding(20000));
            peer.limitUploads(32 * 1024);
            QVERIFY(VorlaTest::startTask(m_fixture, peer.torrentFilePath()));
        } else {
            VorlaTest::HttpFileOptions options;
            options.bytesPerSecond = 20000; // per connection
            const QString path = QStringLiteral("/slow%1.bin").arg(m_round);
            m_http.addFile(path, 64 * 1024 * 1024, options);
            QVERIFY(VorlaTest::startTask(m_fixture, m_http.url(path)));
        }
        const auto running = [&] { return status() == QLatin1String("Downloading") && secondsOf(elapsed()) >= 3; };
        QVERIFY2(torrent ? VorlaTest::whileConnected(m_fixture, peer, running) : VorlaTest::waitUntil(running, 60000),
                 qPrintable(status() + QStringLiteral(", ") + elapsed()));

        if (restart) {
            commandOnRow(Qt::Key_F10);
            QTRY_COMPARE(status(), QStringLiteral("Stopped"));
            m_fixture.stop();
            m_fixture.start();
            QTRY_COMPARE(table()->rowCount(), 1);
            QTRY_COMPARE(status(), QStringLiteral("Stopped"));
            // Taken in and held: it has not started in this run of the program.
            QVERIFY(VorlaTest::waitUntil(
                [&] { return engineTask() && (!torrent || engineTask()->btReady); }, 60000));
            QVERIFY2(!engineTask()->startTime.isValid(), qPrintable(engineTask()->startTime.toString()));
        } else {
            fromTrayMenu("actionPause_All");
            QTRY_COMPARE(status(), QStringLiteral("Paused"));
        }

        const QString before = elapsed();
        const QDateTime clicked = QDateTime::currentDateTime();
        QElapsedTimer sinceClick;
        sinceClick.start();
        fromTrayMenu("actionStart_All");
        // A statistics pass after the start gives the row its figure.
        const auto counted = [&] { return status() == QLatin1String("Downloading") && elapsed() != before; };
        QVERIFY2(torrent ? VorlaTest::whileConnected(m_fixture, peer, counted) : VorlaTest::waitUntil(counted, 60000),
                 qPrintable(status() + QStringLiteral(", ") + elapsed()));
        const int shown = secondsOf(elapsed());
        const int sinceStart = int(std::ceil(sinceClick.elapsed() / 1000.0));
        QVERIFY2(shown >= 0 && shown <= sinceStart,
                 qPrintable(QStringLiteral("\"%1\" %2 s after Start All").arg(elapsed()).arg(sinceStart)));
        QVERIFY(engineTask());
        QVERIFY2(engineTask()->startTime >= clicked, qPrintable(engineTask()->startTime.toString(Qt::ISODateWithMs)
                                                                 + QStringLiteral(" before ")
                                                                 + clicked.toString(Qt::ISODateWithMs)));
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    // A download runs a few seconds to its end: its row keeps the time it ran, and shows the
    // same after a restart. A record written before the figure was kept reads "0 s".
    void completedRowKeepsItsTimeAfterARestart_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("HTTP") << "http";
        QTest::newRow("FTP") << "ftp";
    }

    void completedRowKeepsItsTimeAfterARestart()
    {
        QFETCH(QString, scheme);
        QString url;
        std::unique_ptr<FtpTestServer> ftp;
        if (scheme == QLatin1String("ftp")) {
            const QString served = m_dir.filePath(QStringLiteral("served%1").arg(m_round));
            QVERIFY(QDir().mkpath(served));
            QFile file(served + QStringLiteral("/done.bin"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(HttpTestServer::pattern(5, 0, 96 * 1024)), qint64(96 * 1024));
            file.close();
            ftp = std::make_unique<FtpTestServer>(served, FtpTestServer::Slow);
            if (!ftp->start())
                QSKIP(qPrintable(QStringLiteral("no FTP server: ") + ftp->errorString()));
            url = QStringLiteral("ftp://127.0.0.1:%1/done.bin").arg(ftp->port());
        } else {
            VorlaTest::HttpFileOptions options;
            options.bytesPerSecond = 100000; // per connection
            const QString path = QStringLiteral("/done%1.bin").arg(m_round);
            m_http.addFile(path, 600000, options);
            url = m_http.url(path);
        }
        QVERIFY(VorlaTest::startTask(m_fixture, url));
        QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Completed"), 60000);
        const QString reached = elapsed();
        QVERIFY2(secondsOf(reached) >= 1, qPrintable(reached));
        const QString key = table()->item(0, TypeColumn)->data(Qt::UserRole).toString();

        m_fixture.stop();
        m_fixture.start();
        QTRY_COMPARE(table()->rowCount(), 1);
        QCOMPARE(status(), QStringLiteral("Completed"));
        QCOMPARE(elapsed(), reached);

        // The same record as an earlier version stored it.
        m_fixture.stop();
        ApSettings settings;
        settings.remove(QStringLiteral("DownloadTasks/") + key + QStringLiteral("/TimeElapsed"));
        settings.sync();
        m_fixture.start();
        QTRY_COMPARE(table()->rowCount(), 1);
        QCOMPARE(status(), QStringLiteral("Completed"));
        QCOMPARE(elapsed(), QStringLiteral("0 s"));
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    // A torrent's row keeps the time it ran after Exit and a new start: the time up to its
    // pause, stop or failure, or up to the exit for one that was seeding or downloading then
    // (it comes back paused). Its record holds the figure.
    void torrentRowKeepsItsTimeAfterARestart_data()
    {
        QTest::addColumn<QString>("then"); // "seeding", "downloading", "paused", "stopped" or "failed"
        QTest::newRow("seeding at exit") << "seeding";
        QTest::newRow("downloading at exit") << "downloading";
        QTest::newRow("paused") << "paused";
        QTest::newRow("stopped") << "stopped";
        QTest::newRow("failed: its disk filled up") << "failed";
    }

    void torrentRowKeepsItsTimeAfterARestart()
    {
        QFETCH(QString, then);
        const bool seeding = then == QLatin1String("seeding");
        // A disk that fills up after a few seconds of the download.
        VorlaTest::SmallDisk small(256 * 1024);
        if (then == QLatin1String("failed")) {
            if (!small.mounted())
                QSKIP("a disk of its own needs a mount (root)");
            VorlaAppFixture::storeValue(QStringLiteral("Config/General/DownloadedTo"), small.path());
        }
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed%1").arg(m_round)), QStringLiteral("Kept%1").arg(m_round),
                          {{QStringLiteral("kept.bin"), seeding ? 200000 : 8 * 1024 * 1024}}));
        QVERIFY(peer.waitUntilSeeding(20000));
        if (!seeding)
            peer.limitUploads(32 * 1024);
        QVERIFY(VorlaTest::startTask(m_fixture, peer.torrentFilePath()));
        const QString running = seeding ? QStringLiteral("Seeding") : QStringLiteral("Downloading");
        // A figure of a few seconds, counted by the engine and shown in the row.
        const auto ran = [&] {
            return status() == running && engineTask()
                   && ApTaskStatistics::elapsedSeconds(engineTask()->startTime, QDateTime::currentDateTime()) >= 2
                   && secondsOf(elapsed()) >= 1;
        };
        QVERIFY2(VorlaTest::whileConnected(m_fixture, peer, ran), qPrintable(status() + QStringLiteral(", ") + elapsed()));
        const QString key = table()->item(0, TypeColumn)->data(Qt::UserRole).toString();
        const QString stored = QStringLiteral("DownloadTasks/") + key + QStringLiteral("/TimeElapsed");

        int lowest = 0;
        int highest = 0;
        QString after = QStringLiteral("Paused");
        if (then == QLatin1String("paused") || then == QLatin1String("stopped") || then == QLatin1String("failed")) {
            const bool stop = then == QLatin1String("stopped");
            if (then == QLatin1String("failed")) {
                after = QStringLiteral("Failed");
                QVERIFY2(VorlaTest::whileConnected(m_fixture, peer, [&] { return status() == after; }),
                         qPrintable(status() + QStringLiteral(", ") + elapsed()));
            } else if (stop) {
                commandOnRow(Qt::Key_F10);
                after = QStringLiteral("Stopped");
            } else {
                fromTrayMenu("actionPause_All");
            }
            QTRY_COMPARE(status(), after);
            // The row stops at the figure the record keeps.
            const auto keptInRow = [&] {
                const QVariant kept = VorlaAppFixture::storedValue(stored);
                return kept.isValid() && elapsed() == ApTaskStatistics::durationText(quint32(kept.toLongLong()));
            };
            QVERIFY2(VorlaTest::waitUntil(keptInRow, 30000),
                     qPrintable(elapsed() + QStringLiteral(", stored ")
                                + VorlaAppFixture::storedValue(stored).toString()));
            lowest = highest = secondsOf(elapsed());
            m_fixture.stop();
        } else {
            const quint32 before =
                ApTaskStatistics::elapsedSeconds(engineTask()->startTime, QDateTime::currentDateTime());
            QElapsedTimer stopping;
            stopping.start();
            m_fixture.stop();
            lowest = int(before);
            highest = int(before) + int(std::ceil(stopping.elapsed() / 1000.0)) + 1;
        }
        QVERIFY(lowest >= 2);
        m_fixture.start();
        QTRY_COMPARE(table()->rowCount(), 1);
        QTRY_COMPARE(status(), after);
        const int shown = secondsOf(elapsed());
        QVERIFY2(shown >= lowest && shown <= highest,
                 qPrintable(QStringLiteral("\"%1\", not within %2 to %3 s").arg(elapsed()).arg(lowest).arg(highest)));
        QCOMPARE(VorlaAppFixture::storedValue(stored).toLongLong(), qint64(shown));
        QCOMPARE(m_fixture.messages(), QStringList());
    }

private:
    VorlaAppFixture m_fixture;
    QTemporaryDir m_dir;
    QString m_downloads;
    int m_round = 0;
    HttpTestServer m_http;
};

VORLA_APP_TEST_MAIN(TestElapsedTimeInTheWindow)
#include "test_elapsed_time_in_the_window.moc"
