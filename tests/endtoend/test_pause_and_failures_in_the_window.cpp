// Pause and failure as a user meets them in the real window: a paused download reads nothing
// until Start continues its ranges, and a failed row says why on its status cell.
#include "support/app/vorla_app_fixture.h"

#include "dialogs/newtask/ap_new_task_dialog.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"
#include "support/find_child.h"
#include "support/ftp_test_server.h"
#include "support/http_test_server.h"
#include "support/main_window_test_access.h"
#include "support/small_disk.h"
#include "support/testutil.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QWidget>

#include <functional>
#include <memory>

using namespace ApGlobals::Ui;
using VorlaTest::HttpTestServer;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

template <typename T>
T* widget(QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

} // namespace

class TestPauseAndFailuresInTheWindow : public QObject
{
    Q_OBJECT

    QTableWidget* table() { return VorlaTest::child<QTableWidget>(m_fixture.window(), "maindownloads_tableWidget"); }

    QString statusOf(int row)
    {
        QTableWidgetItem* item = table()->item(row, StatusColumn);
        return item ? item->text() : QString();
    }

    QString statusToolTipOf(int row)
    {
        QTableWidgetItem* item = table()->item(row, StatusColumn);
        return item ? item->toolTip() : QString();
    }

    // The link goes in on the command line; the new-task dialog's Start adds the row.
    // probeDone, where given, holds the user's Start until the dialog's look at the link is over.
    // Puts a file in the folder an FTP test server serves.
    static bool serveFile(const QString& folder, const QString& name, const QByteArray& content)
    {
        QFile file(folder + QLatin1Char('/') + name);
        return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    bool startDownload(const QString& url, const std::function<bool()>& probeDone = {},
                       const QString& mirror = QString())
    {
        bool started = false;
        m_fixture.onModal = [&started, &probeDone, &mirror](QWidget* modal) {
            auto* dialog = qobject_cast<ApNewTaskDialog*>(modal);
            if (!dialog || started || (probeDone && !probeDone()))
                return;
            auto* pages = dialog->findChild<QStackedWidget*>(QStringLiteral("tasks_stackedWidget"));
            if (!pages || pages->currentWidget()->objectName() != QLatin1String("httpftptask_stackedPage"))
                return;
            // A link the probe could not name keeps an empty name: the user types one.
            auto* name = widget<QLineEdit>(dialog, "httpftptask_rename_lineEdit");
            if (name->text().isEmpty())
                QTest::keyClicks(name, QStringLiteral("named.bin"));
            if (!mirror.isEmpty()) {
                auto* withMirrors = widget<QCheckBox>(dialog, "httpftptask_mirrorurls_checkBox");
                QTest::mouseClick(withMirrors, Qt::LeftButton, Qt::NoModifier,
                                  QPoint(withMirrors->height() / 2, withMirrors->height() / 2));
                auto* mirrors = widget<QPlainTextEdit>(dialog, "httpftptask_mirrorurls_plainTextEdit");
                QTest::keyClicks(mirrors->viewport(), mirror);
            }
            started = true;
            QTest::mouseClick(widget<QPushButton>(dialog, "httpftptask_startdownload_pushButton"), Qt::LeftButton);
        };
        m_fixture.start({url});
        const bool added = VorlaTest::waitUntil([&] { return started && table()->rowCount() == 1; }, 30000);
        m_fixture.onModal = nullptr;
        return added;
    }

    // The row's figure and the detail pane's, as whole percent; -1 while either shows none.
    int rowFigure() { return VorlaTest::inside(m_fixture.window()).rowProgress(0); }
    int paneFigure()
    {
        QString text = VorlaTest::inside(m_fixture.window()).httpFtpPane().downloadedBar().progressText();
        if (!text.endsWith(QLatin1Char('%')))
            return -1;
        text.chop(1);
        return int(text.toDouble());
    }

    // The first of the requests log[first..end) that asks for a range starting on a byte the
    // file already held (`held`, read once the transfers had closed), described; empty when
    // none does. A start on a held byte fetches written bytes again (a restart from byte 0,
    // or from a slice's start); bytes still in flight when the connections closed were never
    // written, so asking for them again is right however many they were.
    static QString refetchedRange(const QList<VorlaTest::HttpRequestRecord>& log, int first, int end,
                                  const QByteArray& held, const QByteArray& want)
    {
        for (int i = first; i < end && i < log.size(); ++i) {
            const QByteArray range = log[i].header("Range");
            if (!range.startsWith("bytes=") || !range.endsWith("-"))
                return QStringLiteral("request %1 asks for \"%2\"").arg(i).arg(QString::fromLatin1(range));
            const int start = range.mid(6, range.size() - 7).toInt();
            // A window the pattern fills with more than zeros tells a held byte from a hole.
            const QByteArray wanted = want.mid(start, 64);
            if (!wanted.isEmpty() && wanted.count('\0') < wanted.size() && held.mid(start, 64) == wanted)
                return QStringLiteral("request %1 starts at %2, which the file held").arg(i).arg(start);
        }
        return QString();
    }

    static QString firstDifference(const QByteArray& saved, const QByteArray& want)
    {
        qint64 firstWrong = -1;
        for (qint64 i = 0; i < qMin(saved.size(), want.size()) && firstWrong < 0; ++i) {
            if (saved.at(int(i)) != want.at(int(i)))
                firstWrong = i;
        }
        return QStringLiteral("size %1, first wrong byte %2").arg(saved.size()).arg(firstWrong);
    }

    void commandOnRow(int row, Qt::Key key)
    {
        // A message box shown earlier took the activation; the user's keys go to the window.
        QApplication::setActiveWindow(&m_fixture.window());
        QTRY_VERIFY(m_fixture.window().isActiveWindow());
        table()->clearSelection();
        const QRect rect = table()->visualItemRect(table()->item(row, TaskNameColumn));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTest::keyClick(table(), key);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        QVERIFY(m_dir.isValid());
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/MonitorClipboardFlag"), 0);
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/ShowFloatingWindowFlag"), 0);
        QVERIFY(m_http.start());
    }

    void init()
    {
        m_downloads = m_dir.filePath(QStringLiteral("downloads%1").arg(++m_round));
        QVERIFY(QDir().mkpath(m_downloads));
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/DownloadedTo"), m_downloads);
    }

    void cleanup()
    {
        m_fixture.endRound();
    }

    // Pause closes the connections of a throttled download: the server sees no request and
    // sends no byte while the row says "Paused". Start continues each range where it stopped,
    // and the file completes byte for byte with no part of it sent twice.
    void pauseStopsReadingAndStartContinues()
    {
        const qint64 size = 12 * 1024 * 1024;
        VorlaTest::HttpFileOptions options;
        options.seed = 21;
        options.bytesPerSecond = 100000; // per connection
        m_http.addFile(QStringLiteral("/paused.bin"), size, options);
        QVERIFY(startDownload(m_http.url(QStringLiteral("/paused.bin"))));
        const QString target = table()->item(0, TaskNameColumn)->data(Qt::UserRole).toString();

        // Running on several ranges, far from done; the row shows it (commands act on what
        // the row shows).
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Downloading"), 30000);
        QVERIFY(VorlaTest::waitUntil(
            [&] { return m_http.requestsFor(QStringLiteral("/paused.bin")).size() >= 3 && m_http.bodyBytesSent() >= 256 * 1024; },
            60000));
        QVERIFY(m_http.bodyBytesSent() < size / 2);
        commandOnRow(0, Qt::Key_Pause);
        QTRY_COMPARE(statusOf(0), QStringLiteral("Paused"));
        QTRY_COMPARE_WITH_TIMEOUT(m_http.openConnections(), 0, 15000);

        // Nothing moves for the length of several statistics passes of the engine.
        const int requests = m_http.requestsFor(QStringLiteral("/paused.bin")).size();
        const QByteArray held = readAll(target);
        const qint64 sent = m_http.bodyBytesSent();
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < 10000) {
            QTest::qWait(100);
            QCOMPARE(m_http.requestsFor(QStringLiteral("/paused.bin")).size(), requests);
            QCOMPARE(m_http.bodyBytesSent(), sent);
            QCOMPARE(m_http.openConnections(), 0);
            QCOMPARE(statusOf(0), QStringLiteral("Paused"));
        }

        commandOnRow(0, Qt::Key_F9);
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Completed"), 120000);
        const QByteArray saved = readAll(target);
        const QByteArray want = HttpTestServer::pattern(21, 0, size);
        QVERIFY2(saved == want, qPrintable(firstDifference(saved, want)));

        // Every request after Start asks for a range from where one stopped writing: it fetches
        // no byte the file held at the pause again.
        const QList<VorlaTest::HttpRequestRecord> log = m_http.requestsFor(QStringLiteral("/paused.bin"));
        QVERIFY(log.size() > requests);
        const QString refetched = refetchedRange(log, requests, log.size(), held, want);
        QVERIFY2(refetched.isEmpty(), qPrintable(refetched));
    }

    // Stop ends the task's run; Start begins a new one that goes on from what the file already
    // holds: the row and the detail pane show the same figure, stopped and running, no range
    // is sent again and the file completes byte for byte.
    void stopAndStartGoOnFromTheFile()
    {
        const qint64 size = 12 * 1024 * 1024;
        VorlaTest::HttpFileOptions options;
        options.seed = 22;
        options.bytesPerSecond = 100000; // per connection
        options.etag = "\"v1\"";
        m_http.addFile(QStringLiteral("/stopped.bin"), size, options);
        QVERIFY(startDownload(m_http.url(QStringLiteral("/stopped.bin"))));
        const QString target = table()->item(0, TaskNameColumn)->data(Qt::UserRole).toString();
        MainWindow& window = m_fixture.window();
        VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "taskinfo_httpftp_stackedPage"));
        VorlaTest::child<QTabWidget>(window, "taskinfo_httpftp_tabWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "taskinfo_httpftp_general_tab"));

        // Several ranges running and a good part of the file on disk before the Stop.
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Downloading"), 30000);
        QVERIFY(VorlaTest::waitUntil(
            [&] { return m_http.requestsFor(QStringLiteral("/stopped.bin")).size() >= 3 && rowFigure() >= 20; },
            90000));
        commandOnRow(0, Qt::Key_F10);
        QTRY_COMPARE(statusOf(0), QStringLiteral("Stopped"));
        QTRY_COMPARE_WITH_TIMEOUT(m_http.openConnections(), 0, 15000);
        const int requests = m_http.requestsFor(QStringLiteral("/stopped.bin")).size();
        const QByteArray heldAtStop = readAll(target);

        // Stopped: the row keeps what the file holds (the pane shows again once it runs).
        QVERIFY2(rowFigure() >= 15, qPrintable(QString::number(rowFigure())));
        // Row and pane show what the file holds (slices count whole, so the pane may lag by
        // the parts of slices at the ranges' edges).
        const auto figuresAgree = [&] {
            return VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")->currentWidget()
                       == VorlaTest::child<QWidget>(window, "taskinfo_httpftp_stackedPage")
                   && rowFigure() >= 15 && paneFigure() >= 0 && qAbs(rowFigure() - paneFigure()) <= 5;
        };
        const auto figures = [&] {
            return QStringLiteral("row %1, pane %2 (%3)")
                .arg(rowFigure())
                .arg(paneFigure())
                .arg(VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")->currentWidget()->objectName());
        };
        // The command's refresh of the table took the selection: the user clicks the row again.
        const QRect rect = table()->visualItemRect(table()->item(0, TaskNameColumn));

        // Started again and paused at once, so that neither figure moves while they are compared.
        commandOnRow(0, Qt::Key_F9);
        QVERIFY(VorlaTest::waitUntil(
            [&] { return m_http.requestsFor(QStringLiteral("/stopped.bin")).size() > requests && statusOf(0) == QLatin1String("Downloading"); },
            60000));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTRY_COMPARE_WITH_TIMEOUT(VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")->currentWidget(),
                                  VorlaTest::child<QWidget>(window, "taskinfo_httpftp_stackedPage"), 30000);
        commandOnRow(0, Qt::Key_Pause);
        QTRY_COMPARE(statusOf(0), QStringLiteral("Paused"));
        QTRY_COMPARE_WITH_TIMEOUT(m_http.openConnections(), 0, 15000);
        const int requestsAtPause = m_http.requestsFor(QStringLiteral("/stopped.bin")).size();
        const QByteArray heldAtPause = readAll(target);
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTRY_VERIFY2_WITH_TIMEOUT(figuresAgree(), qPrintable(QStringLiteral("resumed: ") + figures()), 30000);

        commandOnRow(0, Qt::Key_F9);
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Completed"), 180000);
        const QByteArray saved = readAll(target);
        const QByteArray want = HttpTestServer::pattern(22, 0, size);
        QVERIFY2(saved == want, qPrintable(firstDifference(saved, want)));

        // The new run asked only for ranges, each from where the file's bytes ended at the Stop
        // and again at the pause: nothing written was fetched again.
        const QList<VorlaTest::HttpRequestRecord> log = m_http.requestsFor(QStringLiteral("/stopped.bin"));
        QString refetched = refetchedRange(log, requests, requestsAtPause, heldAtStop, want);
        QVERIFY2(refetched.isEmpty(), qPrintable(QStringLiteral("after the Stop: ") + refetched));
        refetched = refetchedRange(log, requestsAtPause, log.size(), heldAtPause, want);
        QVERIFY2(refetched.isEmpty(), qPrintable(QStringLiteral("after the pause: ") + refetched));
    }

    // An FTP download split with a mirror whose main server cuts the second retrieval of a
    // connection that had already ended a range: the cut counts, the mirror takes the rest over,
    // and the row completes with the file whole, where it used to stand still.
    void ftpMirrorCutCompletesInTheWindow()
    {
        const QString served = m_dir.filePath(QStringLiteral("served%1").arg(m_round));
        const QByteArray content = HttpTestServer::pattern(23, 0, 8 * 1024 * 1024);
        QVERIFY(serveFile(served, QStringLiteral("cut.bin"), content));
        FtpTestServer main(served);
        main.setOptions({QStringLiteral("--rate"), QStringLiteral("2000000"), QStringLiteral("--cut-retr"),
                         QStringLiteral("2"), QStringLiteral("--cut-after"), QStringLiteral("300000")});
        QVERIFY2(main.start(), qPrintable(main.errorString()));
        FtpTestServer mirror(served);
        mirror.setOptions({QStringLiteral("--rate"), QStringLiteral("400000")});
        QVERIFY2(mirror.start(), qPrintable(mirror.errorString()));

        QVERIFY(startDownload(QStringLiteral("ftp://127.0.0.1:%1/cut.bin").arg(main.port()), {},
                              QStringLiteral("ftp://127.0.0.1:%1/cut.bin").arg(mirror.port())));
        const QString target = table()->item(0, TaskNameColumn)->data(Qt::UserRole).toString();
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Completed"), 120000);
        QVERIFY(readAll(target) == content);
        // The cut retrieval happened, and the mirror served its part.
        QVERIFY(main.commands().count(QStringLiteral("RETR /cut.bin")) >= 2);
        QVERIFY(mirror.commands().contains(QStringLiteral("RETR /cut.bin")));
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    // Pause pressed while every byte of the file is in and its FTP server has not yet said the
    // file ended: the row says "Paused", and once the end comes the task completes, its row and
    // its record saying so, with the time it ran; a new start of the program shows it
    // completed and fetches nothing again.
    void pauseWhileTheEndIsHeldCompletes()
    {
        const QString served = m_dir.filePath(QStringLiteral("served%1").arg(m_round));
        const qint64 size = 3 * 1024 * 1024;
        const QByteArray content = HttpTestServer::pattern(24, 0, size);
        QVERIFY(serveFile(served, QStringLiteral("held.bin"), content));
        const QString released = m_dir.filePath(QStringLiteral("released%1").arg(m_round));
        FtpTestServer server(served);
        // About two seconds of transfer, then the final reply waits.
        server.setOptions({QStringLiteral("--rate"), QStringLiteral("1000000"), QStringLiteral("--hold-final"), released});
        QVERIFY2(server.start(), qPrintable(server.errorString()));

        QVERIFY(startDownload(QStringLiteral("ftp://127.0.0.1:%1/held.bin").arg(server.port())));
        // Counted from the row's appearance, so the program's start and the dialog are left out:
        // the task has run at least this long.
        QElapsedTimer ran;
        ran.start();
        const QString target = table()->item(0, TaskNameColumn)->data(Qt::UserRole).toString();
        const QString key = table()->item(0, TypeColumn)->data(Qt::UserRole).toString();
        // The row shows before the engine has registered the task's thread.
        ApVrlDownloadTaskThread* thread = nullptr;
        QVERIFY(VorlaTest::waitUntil(
            [&] { return (thread = m_fixture.window().manager->taskRegistry.value(target)) != nullptr; }, 30000));
        QVERIFY(VorlaTest::waitUntil(
            [&] { return thread->task.fileEndPending && thread->task.completedSize == size; }, 60000));
        const qint64 secondsRun = ran.elapsed() / 1000;
        QTRY_COMPARE(statusOf(0), QStringLiteral("Downloading"));
        commandOnRow(0, Qt::Key_Pause);
        QTRY_COMPARE(statusOf(0), QStringLiteral("Paused"));

        QFile go(released);
        QVERIFY(go.open(QIODevice::WriteOnly));
        go.close();
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Completed"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/%1/State").arg(key)).toInt(),
                                  int(ApGlobals::Vrl::StateCompleted), 15000);
        QVERIFY(readAll(target) == content);
        // The time it ran, not the moment between a Start and the completion.
        const QString shown = table()->item(0, TimeElapsedColumn)->text();
        const QRegularExpressionMatch figure =
            QRegularExpression(QStringLiteral("^(?:(\\d+)m )?(\\d+) ?s$")).match(shown);
        QVERIFY2(figure.hasMatch() && figure.captured(1).toInt() * 60 + figure.captured(2).toInt() >= secondsRun - 1,
                 qPrintable(shown + QStringLiteral(" after %1 s").arg(secondsRun)));

        const int retrievals = server.commands().count(QStringLiteral("RETR /held.bin"));
        m_fixture.stop();
        m_fixture.start();
        QTRY_COMPARE(table()->rowCount(), 1);
        QCOMPARE(statusOf(0), QStringLiteral("Completed"));
        QCOMPARE(server.commands().count(QStringLiteral("RETR /held.bin")), retrievals);
        QVERIFY(readAll(target) == content);
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    // A failed row names its reason in the status cell's tool tip.
    void failedRowSaysWhy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("404") << "404" << "Server answered 404 Not Found";
        QTest::newRow("refused connection") << "refused" << "Connection refused";
        QTest::newRow("unwritable folder") << "readonly" << "Cannot write";
    }

    void failedRowSaysWhy()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/FailureRetryTimes"), 0);
        VorlaTest::SmallDisk readOnly(1024 * 1024, true);
        QString url;
        if (kind == QLatin1String("404")) {
            m_http.addError(QStringLiteral("/missing.bin"), 404, "not found\n");
            url = m_http.url(QStringLiteral("/missing.bin"));
        } else if (kind == QLatin1String("refused")) {
            HttpTestServer closed;
            QVERIFY(closed.start());
            url = closed.url(QStringLiteral("/gone.bin"));
        } else {
            if (!readOnly.mounted())
                QSKIP("a read-only folder needs a mount (root)");
            VorlaAppFixture::storeValue(QStringLiteral("Config/General/DownloadedTo"), readOnly.path());
            m_http.addFile(QStringLiteral("/ro.bin"), 100000);
            url = m_http.url(QStringLiteral("/ro.bin"));
        }
        QVERIFY(startDownload(url));
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Failed"), 60000);
        QTRY_VERIFY2_WITH_TIMEOUT(statusToolTipOf(0).contains(reason), qPrintable(statusToolTipOf(0)), 10000);
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/FailureRetryTimes"), 3);
    }

    // A download that fails while it runs keeps no time left from its running passes: the row
    // shows "-", as a paused or stopped row does.
    void failedRowShowsNoTimeLeft()
    {
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/FailureRetryTimes"), 0);
        auto server = std::make_unique<HttpTestServer>();
        QVERIFY(server->start());
        VorlaTest::HttpFileOptions options;
        options.bytesPerSecond = 50000; // per connection
        server->addFile(QStringLiteral("/going.bin"), 64 * 1024 * 1024, options);
        QVERIFY(startDownload(server->url(QStringLiteral("/going.bin"))));
        const auto timeLeft = [this] {
            QTableWidgetItem* item = table()->item(0, TimeLeftColumn);
            return item ? item->text() : QString();
        };
        QVERIFY2(VorlaTest::waitUntil(
                     [&] {
                         return statusOf(0) == QLatin1String("Downloading") && !timeLeft().isEmpty()
                                && timeLeft() != QLatin1String("-");
                     },
                     60000),
                 qPrintable(statusOf(0) + QStringLiteral(", ") + timeLeft()));

        // The server goes away in the middle of the file. Each wait says what the row showed
        // when it gave up.
        server.reset();
        const auto shown = [&] { return statusOf(0) + QStringLiteral(", time left ") + timeLeft(); };
        QVERIFY2(VorlaTest::waitUntil([&] { return statusOf(0) == QLatin1String("Failed"); }, 120000),
                 qPrintable(shown()));
        QVERIFY2(VorlaTest::waitUntil([&] { return timeLeft() == QLatin1String("-"); }, 30000), qPrintable(shown()));
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/FailureRetryTimes"), 3);
    }

    // A restart that fails again says why in the row's tool tip and in the detail pane, in
    // the words the first run used.
    void failedRestartSaysWhyInRowAndPane_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("requests"); // the two runs' requests at least; 0 where none gets through
        QTest::addColumn<QString>("reason");
        QTest::newRow("redirect loop") << "loop" << 14 << "Too many redirects";
        QTest::newRow("length the file system cannot hold") << "efbig" << 2 << "File too large";
        QTest::newRow("self-signed TLS") << "tls" << 0 << "Secure connection failed: SSL certificate problem: self-signed certificate";
    }

    void failedRestartSaysWhyInRowAndPane()
    {
        QFETCH(QString, kind);
        QFETCH(int, requests);
        QFETCH(QString, reason);
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/FailureRetryTimes"), 1);
        HttpTestServer server;
        QTemporaryDir tlsDir;
        QVERIFY(kind == QLatin1String("tls") ? server.startSelfSignedTls(tlsDir.path()) : server.start());
        const QString path = QStringLiteral("/why.bin");
        if (kind == QLatin1String("loop")) {
            server.addRedirect(path, path, 302);
        } else if (kind == QLatin1String("efbig")) {
            QTemporaryFile probe;
            if (probe.open() && probe.resize(Q_INT64_C(100000000000000000)))
                QSKIP("this file system holds any length");
            VorlaTest::HttpFileOptions options;
            options.contentLengthFields = {"100000000000000000"};
            server.addData(path, "a few bytes", options);
        } else {
            server.addData(path, "a few bytes");
        }
        // The dialog's look at the link asks once, or follows the loop's first ten redirects;
        // the first run may ask before the row is seen, so the runs' requests are counted
        // from there.
        const int probed = kind == QLatin1String("loop") ? 11 : kind == QLatin1String("efbig") ? 1 : 0;
        QVERIFY(startDownload(server.url(path), [&] { return server.requestsFor(path).size() >= probed; }));
        MainWindow& window = m_fixture.window();
        VorlaTest::child<QTabWidget>(window, "taskinfo_httpftp_tabWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "taskinfo_httpftp_general_tab"));

        // The restart has run once its requests are in.
        QVERIFY(VorlaTest::waitUntil([&] { return server.requestsFor(path).size() - probed >= requests; }, 90000));
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Failed"), 60000);
        QTRY_VERIFY2_WITH_TIMEOUT(statusToolTipOf(0).contains(reason), qPrintable(statusToolTipOf(0)), 10000);
        // The user selects the row; its detail pane's status line says the same.
        QVERIFY(m_fixture.awaitStartupPages());
        QApplication::setActiveWindow(&window);
        QTRY_VERIFY(window.isActiveWindow());
        table()->clearSelection();
        const QRect rect = table()->visualItemRect(table()->item(0, TaskNameColumn));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTRY_COMPARE_WITH_TIMEOUT(VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")->currentWidget(),
                                  VorlaTest::child<QWidget>(window, "taskinfo_httpftp_stackedPage"), 30000);
        const auto paneStatus = [&window] {
            auto* label = VorlaTest::child<QWidget>(window, "taskinfo_httpftp_general_tab")
                              ->findChild<QLabel*>(QStringLiteral("taskinfo_httpftp_status_label"));
            return label ? label->text() : QStringLiteral("<no status line>");
        };
        QTRY_VERIFY2_WITH_TIMEOUT(paneStatus().startsWith(QLatin1String("Failed: ")) && paneStatus().contains(reason),
                                  qPrintable(paneStatus()), 30000);
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/FailureRetryTimes"), 3);
    }

private:
    VorlaAppFixture m_fixture;
    QTemporaryDir m_dir;
    QString m_downloads;
    int m_round = 0;
    HttpTestServer m_http;
};

VORLA_APP_TEST_MAIN(TestPauseAndFailuresInTheWindow)
#include "test_pause_and_failures_in_the_window.moc"
