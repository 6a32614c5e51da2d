// The HTTP/FTP pane on the form alone: a running task's values (connection rows, status line,
// overall bar, preview button) and a task known only by its record, as the user sees them.
#include "mainwindow/panes/ap_http_ftp_pane.h"
#include "mainwindow/panes/ap_pane_task_reader.h"
#include "pane_test_host.h"

#include "core/ap_settings.h"
#include "engine/net/ap_failure_reason.h"
#include "support/reading_order.h"

#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace {

ApConnectionSnapshot connection(int state, qint64 start, qint64 end, const QString& url, std::vector<int> map)
{
    ApConnectionSnapshot snap;
    snap.state = state;
    snap.rangeStart = start;
    snap.rangeEnd = end;
    snap.url = url;
    snap.pieceMap = std::move(map);
    snap.pieceMapReady = true;
    return snap;
}

QString statusLine(PaneTestHost& host)
{
    auto* label = host.form.taskinfo_httpftp_general_tab->findChild<QLabel*>(
        QStringLiteral("taskinfo_httpftp_status_label"));
    return label ? label->text() : QStringLiteral("<no status line>");
}

} // namespace

class TestHttpFtpPane : public QObject
{
    Q_OBJECT

private slots:
    void runningTaskValues()
    {
        PaneTestHost host;
        ApHttpFtpPane pane(host.form, host);
        host.form.taskinfo_httpftp_tabWidget->setCurrentWidget(host.form.taskinfo_httpftp_general_tab);
        ApHttpFtpTaskValues task;
        task.sliceCount = 4;
        task.state = StateDownloading;
        task.previewReady = true;
        task.savePath = QStringLiteral("/downloads/movie.flv");
        task.connections << connection(1, 0, 2048, QStringLiteral("http://user:secret@127.0.0.1/movie.flv"), {1, 0, 0, 0})
                         << connection(6, 2048, 4096, QStringLiteral("ftp://127.0.0.1/movie.flv"), {0, 0, 1, 1});
        ApConnectionSnapshot waiting;
        waiting.pieceMapReady = false;
        task.connections << waiting;
        pane.show(&task, RebuildDisplay, task.savePath, QStringLiteral("7001"));

        QTableWidget* table = host.form.taskinfo_httpftp_connections_tableWidget;
        // A connection whose slice map is not ready yet has no row.
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Downloading"));
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Completed"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("2.00 KB"));
        // User names and passwords never show.
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("http://127.0.0.1/movie.flv"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("-"));
        QCOMPARE(host.form.taskinfo_httpftp_filename_label->text(), QStringLiteral("movie.flv"));
        QCOMPARE(statusLine(host), QStringLiteral("Downloading"));
        QVERIFY(host.form.taskinfo_httpftp_preview_toolButton->isEnabled());
        QCOMPARE(pane.downloadedBar().progressText(), QStringLiteral("75.00%"));

        // An update changes the rows in place; a failed task says why.
        task.state = StateFailed;
        task.failureReason = QStringLiteral("the server answered 404");
        task.previewReady = false;
        task.connections[0].state = 9;
        pane.show(&task, UpdateDisplay, task.savePath, QStringLiteral("7001"));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Failed"));
        QCOMPARE(statusLine(host), QStringLiteral("Failed: the server answered 404"));
        QVERIFY(!host.form.taskinfo_httpftp_preview_toolButton->isEnabled());
    }

    // A failure that names a path: the status line keeps the path reading left to right, its
    // "/" first, in a right-to-left language as in a left-to-right one; in the latter the line
    // is the reason itself. The task's reason stays as the engine made it.
    void failedPathReadsLeftToRight_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("redirected");
        QTest::newRow("Arabic") << "arabic" << int(Qt::RightToLeft) << false;
        QTest::newRow("Arabic, at a redirect") << "arabic" << int(Qt::RightToLeft) << true;
        QTest::newRow("German") << "german" << int(Qt::LeftToRight) << false;
        QTest::newRow("German, at a redirect") << "german" << int(Qt::LeftToRight) << true;
    }

    void failedPathReadsLeftToRight()
    {
        QFETCH(QString, language);
        QFETCH(int, direction);
        QFETCH(bool, redirected);
        const VorlaTest::ProgramLanguage shown(language, Qt::LayoutDirection(direction));
        QVERIFY(shown.loaded());
        const QString path = QStringLiteral("/tmp/vorla downloads/s5.bin");
        QString reason = ApFailureReason::fileError(path, QStringLiteral("Read-only file system"));
        if (redirected)
            reason = ApFailureReason::atRedirect(reason, 1, ApFailureReason::ServerWords(QStringLiteral("http://127.0.0.1:8080/s5.bin")));

        PaneTestHost host;
        ApHttpFtpPane pane(host.form, host);
        host.form.taskinfo_httpftp_tabWidget->setCurrentWidget(host.form.taskinfo_httpftp_general_tab);
        ApHttpFtpTaskValues task;
        task.state = StateFailed;
        task.failureReason = reason;
        task.savePath = path;
        pane.show(&task, RebuildDisplay, task.savePath, QStringLiteral("7003"));

        auto* label = host.form.taskinfo_httpftp_general_tab->findChild<QLabel*>(
            QStringLiteral("taskinfo_httpftp_status_label"));
        QVERIFY(label);
        QCOMPARE(label->layoutDirection(), Qt::LayoutDirection(direction));
        const QString fault =
            VorlaTest::failureLineFault(label->text(), reason, path, label->layoutDirection(), label->font());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(task.failureReason, reason);
    }

    // A failed task the engine does not hold (as the program starts) says why from its record,
    // the path the reason names whole and reading left to right, whatever it holds.
    void failedRecordSaysWhy()
    {
        const VorlaTest::ProgramLanguage shown(QStringLiteral("arabic"), Qt::RightToLeft);
        QVERIFY(shown.loaded());
        const QString key = QStringLiteral("7004");
        const QString path = QStringLiteral("/tmp/at 12: noon/f.bin");
        // Worded in English, before the user switched to Arabic.
        const QString reason = QStringLiteral("Cannot write %1: No space left on device").arg(path);
        {
            ApSettings settings;
            settings.beginGroup(QStringLiteral("DownloadTasks/") + key);
            settings.setValue(QStringLiteral("URL"), QStringLiteral("http://127.0.0.1/f.bin"));
            settings.setValue(QStringLiteral("State"), int(StateFailed));
            settings.setValue(QStringLiteral("FailureReason"), reason);
            settings.setValue(QStringLiteral("FailurePath"), path);
        }
        PaneTestHost host;
        ApHttpFtpPane pane(host.form, host);
        host.form.taskinfo_httpftp_tabWidget->setCurrentWidget(host.form.taskinfo_httpftp_general_tab);
        pane.show(nullptr, RebuildDisplay, path, key);

        auto* label = host.form.taskinfo_httpftp_general_tab->findChild<QLabel*>(
            QStringLiteral("taskinfo_httpftp_status_label"));
        QVERIFY(label);
        const QString fault = VorlaTest::failureLineFault(label->text(), reason, path, Qt::RightToLeft, label->font());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void recordOnly()
    {
        const QString key = QStringLiteral("7002");
        {
            ApSettings settings;
            settings.beginGroup(QStringLiteral("DownloadTasks/") + key);
            settings.setValue(QStringLiteral("URL"), QStringLiteral("http://files.example.test/a.zip"));
            settings.setValue(QStringLiteral("URLHostIP"), QStringLiteral("127.0.0.1"));
            settings.setValue(QStringLiteral("State"), int(StateCompleted));
            settings.setValue(QStringLiteral("FileHash"), QString(40, QLatin1Char('b')));
        }
        PaneTestHost host;
        ApHttpFtpPane pane(host.form, host);
        host.form.taskinfo_httpftp_tabWidget->setCurrentWidget(host.form.taskinfo_httpftp_general_tab);
        pane.show(nullptr, RebuildDisplay, QStringLiteral("/downloads/a.zip"), key);

        QCOMPARE(host.form.taskinfo_httpftp_urlhost_label->text(), QStringLiteral("files.example.test [127.0.0.1]"));
        QCOMPARE(host.form.taskinfo_httpftp_sha1hash_label->text(), QString(40, QLatin1Char('b')));
        QCOMPARE(host.form.taskinfo_httpftp_connections_tableWidget->rowCount(), 0);
        QCOMPARE(statusLine(host), QStringLiteral("Completed"));
        QVERIFY(!host.form.taskinfo_httpftp_preview_toolButton->isEnabled());
        QVERIFY(pane.downloadedBar().isFull());
        QVERIFY(host.tabFilled(HttpFtpGeneralTab));
        QCOMPARE(ApHttpFtpPane::domainOfHost(QStringLiteral("a.b.example.test")), QStringLiteral("example.test"));
    }
};

QTEST_MAIN(TestHttpFtpPane)
#include "test_http_ftp_pane.moc"
