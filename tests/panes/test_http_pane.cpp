// The HTTP/FTP detail pane on the real window: a task shown from the store alone, the host
// row with its flag and locator button, a running download's connection rows with their
// rates and slice bars, user information kept out of sight, and the comment page.
#include "support/app/vorla_app_fixture.h"

#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_downloader.h"
#include "engine/ap_vrl_manager.h"
#include "engine/ap_policing_thread.h"
#include "support/find_child.h"
#include "support/ftp_test_server.h"
#include "support/http_test_server.h"
#include "support/main_window_test_access.h"
#include "support/testutil.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTcpServer>
#include <QWebFrame>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWebView>
#include <QWidget>

#include <functional>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace {

QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage resourceImage(const QString& path)
{
    return iconImage(QIcon(path));
}

void storeTask(const QString& key, const QVariantMap& values)
{
    for (auto it = values.begin(); it != values.end(); ++it)
        VorlaAppFixture::storeValue(QStringLiteral("DownloadTasks/%1/%2").arg(key, it.key()), it.value());
}

// Every text a user can see or hover on the General tab.
QStringList visibleTexts(MainWindow& window)
{
    QStringList texts{VorlaTest::child<QLabel>(window, "taskinfo_httpftp_urlhost_label")->text(),
                      VorlaTest::child<QLabel>(window, "taskinfo_httpftp_filename_label")->text(),
                      VorlaTest::child<QLabel>(window, "taskinfo_httpftp_savepath_label")->text(),
                      VorlaTest::child<QLabel>(window, "taskinfo_httpftp_sha1hash_label")->text()};
    QTableWidget* table = VorlaTest::child<QTableWidget>(window, "taskinfo_httpftp_connections_tableWidget");
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            if (QTableWidgetItem* item = table->item(row, column))
                texts << item->text() << item->toolTip();
        }
    }
    return texts;
}

} // namespace

class TestHttpPane : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        QVERIFY(m_dir.isValid());
        m_downloads = m_dir.filePath(QStringLiteral("downloads"));
        QVERIFY(QDir().mkpath(m_downloads));
        VorlaAppFixture::storeQuietWindowSettings(m_downloads);
        m_fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(&m_fixture.window()));
        QVERIFY(m_fixture.awaitStartupPages());
        MainWindow& window = m_fixture.window();
        VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "taskinfo_httpftp_stackedPage"));
        VorlaTest::child<QTabWidget>(window, "taskinfo_httpftp_tabWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "taskinfo_httpftp_general_tab"));
    }

    void cleanup()
    {
        MainWindow& window = m_fixture.window();
        window.manager->geoLocation.unloadDb();
        VorlaAppFixture::clearStandInCalls(QStringLiteral("peerloc"));
        VorlaTest::child<QTabWidget>(window, "taskinfo_httpftp_tabWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "taskinfo_httpftp_general_tab"));
    }

    void domainOfHostName_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("domain");
        QTest::newRow("four labels") << "a.b.c.d" << "c.d";
        QTest::newRow("address") << "192.168.0.1" << "0.1";
        QTest::newRow("two labels") << "example.org" << "example.org";
        QTest::newRow("no dot") << "localhost" << "localhost";
        QTest::newRow("leading dot only") << ".x" << "x";
        QTest::newRow("empty") << "" << "";
    }

    void domainOfHostName()
    {
        QFETCH(QString, host);
        QFETCH(QString, domain);
        QCOMPARE(ApHttpFtpPane::domainOfHost(host), domain);
    }

    void unregisteredTaskShownFromTheStore_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("fullBar");
        QTest::newRow("completed") << int(StateCompleted) << true;
        QTest::newRow("stopped") << 4 << false;
    }

    void unregisteredTaskShownFromTheStore()
    {
        QFETCH(int, state);
        QFETCH(bool, fullBar);
        MainWindow& window = m_fixture.window();
        const QString hash = QStringLiteral("0123456789abcdef0123456789abcdef01234567 ");
        storeTask(QStringLiteral("901"), {{QStringLiteral("URL"), QStringLiteral("http://user:secret@files.example.org/a/f.bin")},
                                          {QStringLiteral("State"), state},
                                          {QStringLiteral("FileHash"), hash},
                                          {QStringLiteral("TaskType"), 3}});
        const QString savePath = QDir::toNativeSeparators(m_downloads + QStringLiteral("/f <b>x<b>.bin"));
        window.displayHttpFtpDownloadTaskInfo(nullptr, RebuildDisplay, savePath, QStringLiteral("901"));

        QCOMPARE(window.displayedTask(), static_cast<DownloadTask*>(nullptr));
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_httpftp_sha1hash_label")->text(), hash);
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_httpftp_filename_label")->text(),
                 QStringLiteral("f <b>x<b>.bin"));
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_httpftp_filename_label")->textFormat(), Qt::PlainText);
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_httpftp_savepath_label")->text(),
                 QDir::toNativeSeparators(m_downloads));
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_httpftp_urlhost_label")->text(),
                 QStringLiteral("files.example.org"));
        QCOMPARE(iconImage(VorlaTest::child<QToolButton>(window, "taskinfo_httpftp_urlhost_toolButton")->icon()),
                 resourceImage(QStringLiteral(":/icons/question.png")));
        QCOMPARE(VorlaTest::child<QTableWidget>(window, "taskinfo_httpftp_connections_tableWidget")->rowCount(), 0);
        QVERIFY(!VorlaTest::child<QToolButton>(window, "taskinfo_httpftp_preview_toolButton")->isEnabled());
        auto* bar = VorlaTest::child<QHBoxLayout>(window, "taskinfo_httpftp_downloaded_horizontalLayout")
                        ->parentWidget()
                        ->findChild<ApSliceProgressBar*>();
        QVERIFY(bar);
        QCOMPARE(bar->isFull(), fullBar);
        QVERIFY(!visibleTexts(window).join(QLatin1Char(' ')).contains(QLatin1String("secret")));

        // A host without an address: the locator button does nothing.
        QTest::mouseClick(VorlaTest::child<QToolButton>(window, "taskinfo_httpftp_urlhost_toolButton"), Qt::LeftButton);
        QCOMPARE(VorlaAppFixture::standInCalls(QStringLiteral("peerloc")).size(), 0);
    }

    void hostButtonStartsTheLocatorForAnAddressOnly_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("name") << "http://a.files.example.org/f" << "127.0.0.1"
                              << QStringList{"/geo-ip", "127.0.0.1&example.org"};
        QTest::newRow("address host") << "ftp://127.0.0.1/f" << "127.0.0.1" << QStringList{"/geo-ip", "127.0.0.1&0.1"};
        QTest::newRow("stored text no address") << "http://a.example.org/f" << "1.2.3.4 & rm" << QStringList();
        QTest::newRow("bracket in stored text") << "http://a.example.org/f" << "x]y" << QStringList();
    }

    void hostButtonStartsTheLocatorForAnAddressOnly()
    {
        QFETCH(QString, url);
        QFETCH(QString, address);
        QFETCH(QStringList, arguments);
        MainWindow& window = m_fixture.window();
        storeTask(QStringLiteral("902"), {{QStringLiteral("URL"), url},
                                          {QStringLiteral("URLHostIP"), address},
                                          {QStringLiteral("TaskType"), 3}});
        window.displayHttpFtpDownloadTaskInfo(nullptr, RebuildDisplay, m_downloads + QStringLiteral("/f"),
                                              QStringLiteral("902"));
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_httpftp_urlhost_label")->text(),
                 QUrl(url).host() + QStringLiteral(" [") + address + QStringLiteral("]"));
        QTest::mouseClick(VorlaTest::child<QToolButton>(window, "taskinfo_httpftp_urlhost_toolButton"), Qt::LeftButton);
        if (arguments.isEmpty()) {
            QTest::qWait(300);
            QCOMPARE(VorlaAppFixture::standInCalls(QStringLiteral("peerloc")).size(), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(VorlaAppFixture::standInCalls(QStringLiteral("peerloc")).size(), 1, 10000);
            // The stand-in notes its working folder first: the application folder.
            const QStringList call = VorlaAppFixture::standInCalls(QStringLiteral("peerloc")).first();
            QCOMPARE(call.mid(1), arguments);
            QCOMPARE(QDir(call.first()).canonicalPath(), QDir(VorlaAppFixture::applicationFolder()).canonicalPath());
        }
    }

    void countryFlagFromTheGeoTable_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("stored");
        QTest::newRow("US range") << QByteArray("[US:2130706432,2130706687]") << ":/icons/flags/us.png" << "us";
        QTest::newRow("no range") << QByteArray("[DE:1,2]") << ":/icons/question.png" << "";
        QTest::newRow("no country") << QByteArray("[-1:2130706432,2130706687]") << ":/icons/question.png" << "";
    }

    void countryFlagFromTheGeoTable()
    {
        QFETCH(QByteArray, table);
        QFETCH(QString, icon);
        QFETCH(QString, stored);
        MainWindow& window = m_fixture.window();
        QFile file(m_dir.filePath(QStringLiteral("geo.vrlc")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(qCompress(table));
        file.close();
        window.manager->geoLocation.unloadDb();
        QVERIFY(window.manager->geoLocation.loadDb(file.fileName()));
        window.manager->geoLocationLoaded = true;

        const QString key = QStringLiteral("903") + QString::fromLatin1(QTest::currentDataTag()).left(2);
        storeTask(key, {{QStringLiteral("URL"), QStringLiteral("http://127.0.0.1/f")},
                        {QStringLiteral("URLHostIP"), QStringLiteral("127.0.0.1")},
                        {QStringLiteral("TaskType"), 3}});
        window.displayHttpFtpDownloadTaskInfo(nullptr, RebuildDisplay, m_downloads + QStringLiteral("/f"), key);
        QCOMPARE(iconImage(VorlaTest::child<QToolButton>(window, "taskinfo_httpftp_urlhost_toolButton")->icon()),
                 resourceImage(icon));
        QCOMPARE(VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/%1/URLCountryCode").arg(key)).toString(),
                 stored);

        // A stored code stands from then on, whatever the table says.
        window.manager->geoLocation.unloadDb();
        window.displayHttpFtpDownloadTaskInfo(nullptr, RebuildDisplay, m_downloads + QStringLiteral("/f"), key);
        QCOMPARE(iconImage(VorlaTest::child<QToolButton>(window, "taskinfo_httpftp_urlhost_toolButton")->icon()),
                 resourceImage(icon));
    }

    void runningDownloadShowsItsConnections()
    {
        MainWindow& window = m_fixture.window();
        VorlaTest::HttpTestServer http;
        QVERIFY(http.start());
        VorlaTest::HttpFileOptions options;
        options.seed = 3;
        options.bytesPerSecond = 400 * 1024; // per connection
        http.addFile(QStringLiteral("/pane.dat"), 20 * 1024 * 1024, options);
        QString url = http.url(QStringLiteral("/pane.dat"));
        url.replace(QStringLiteral("http://"), QStringLiteral("http://user:secret@"));

        QTableWidget* tasks = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
        const int rowsBefore = tasks->rowCount();
        window.downloadHttpFtpTaskSilent(url, QString(), ConvertType(0));
        QTRY_COMPARE_WITH_TIMEOUT(tasks->rowCount(), rowsBefore + 1, 10000);
        const QString savePath = tasks->item(rowsBefore, TaskNameColumn)->data(Qt::UserRole).toString();
        const QString taskKey = tasks->item(rowsBefore, TypeColumn)->data(Qt::UserRole).toString();

        DownloadTask* task = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                ApVrlDownloadTaskThread* thread = window.manager->taskRegistry.value(savePath);
                task = thread ? &thread->task : nullptr;
                if (!task || !task->splitStarted)
                    return false;
                int ready = 0;
                for (ApVrlHttpFtpDownloader* connection : task->connections.snapshot())
                    ready += connection->pieceMapReady ? 1 : 0;
                return ready >= 2;
            }(),
            20000);

        QTableWidget* table = VorlaTest::child<QTableWidget>(window, "taskinfo_httpftp_connections_tableWidget");
        window.displayHttpFtpDownloadTaskInfo(task, RebuildDisplay, savePath, taskKey);
        QVERIFY(table->rowCount() >= 2);
        auto* rowBar = qobject_cast<ApSliceProgressBar*>(table->cellWidget(0, 4));
        QVERIFY(rowBar);
        QCOMPARE(rowBar->progressText(), QStringLiteral("+"));
        QCOMPARE(table->item(0, 0)->data(Qt::UserRole).toInt(), 0);
        QCOMPARE(table->item(0, 2)->text(), http.url(QStringLiteral("/pane.dat")));

        // Two builds within one second: every rate is "-"; an update within it keeps the texts.
        bool sameSecond = false;
        for (int attempt = 0; attempt < 5 && !sameSecond; ++attempt) {
            const qint64 before = QDateTime::currentSecsSinceEpoch();
            window.displayHttpFtpDownloadTaskInfo(task, RebuildDisplay, savePath, taskKey);
            window.displayHttpFtpDownloadTaskInfo(task, RebuildDisplay, savePath, taskKey);
            window.displayHttpFtpDownloadTaskInfo(task, UpdateDisplay, savePath, taskKey);
            sameSecond = QDateTime::currentSecsSinceEpoch() == before;
        }
        QVERIFY(sameSecond);
        for (int row = 0; row < table->rowCount(); ++row)
            QCOMPARE(table->item(row, 3)->text(), QStringLiteral("-"));

        // Later updates: rows show "Downloading", a rate, and bars with a percentage.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                window.displayHttpFtpDownloadTaskInfo(task, UpdateDisplay, savePath, taskKey);
                return table->item(0, 0)->text() == QLatin1String("Downloading")
                    && table->item(0, 3)->text().endsWith(QLatin1String("/s"))
                    && qobject_cast<ApSliceProgressBar*>(table->cellWidget(0, 4))->progressText().endsWith('%');
            }(),
            20000);
        QCOMPARE(iconImage(table->item(0, 0)->icon()), resourceImage(QStringLiteral(":/icons/download.png")));
        auto* overall = VorlaTest::child<QHBoxLayout>(window, "taskinfo_httpftp_downloaded_horizontalLayout")
                            ->parentWidget()
                            ->findChild<ApSliceProgressBar*>();
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                window.displayHttpFtpDownloadTaskInfo(task, UpdateDisplay, savePath, taskKey);
                return overall->mapDoneColumnCount() > 0;
            }(),
            20000);
        QVERIFY(!VorlaTest::child<QToolButton>(window, "taskinfo_httpftp_preview_toolButton")->isEnabled());
        QVERIFY(!visibleTexts(window).join(QLatin1Char(' ')).contains(QLatin1String("secret")));
        for (int row = 0; row < table->rowCount(); ++row)
            QVERIFY(!table->item(row, 2)->toolTip().contains(QLatin1String("secret")));

        // Completed and unregistered: the file's SHA-1 and the host's address as the companion
        // stored them, a full bar, no connections and no preview.
        QTRY_VERIFY_WITH_TIMEOUT(!window.manager->taskRegistry.value(savePath), 90000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/%1/FileHash").arg(taskKey)).toString().isEmpty(),
            20000);
        QCOMPARE(VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/%1/URLHostIP").arg(taskKey)).toString(),
                 QStringLiteral("127.0.0.1"));
        // Task ends reach the store together, a few seconds after the row shows them.
        QTRY_COMPARE_WITH_TIMEOUT(
            VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/%1/State").arg(taskKey)).toInt(),
            int(StateCompleted), 20000);
        QFile file(savePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString sha1 = QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex());
        window.displayHttpFtpDownloadTaskInfo(nullptr, RebuildDisplay, savePath, taskKey);
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_httpftp_sha1hash_label")->text(), sha1);
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_httpftp_urlhost_label")->text(),
                 QStringLiteral("127.0.0.1 [127.0.0.1]"));
        QVERIFY(overall->isFull());
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(!VorlaTest::child<QToolButton>(window, "taskinfo_httpftp_preview_toolButton")->isEnabled());
        QVERIFY(!visibleTexts(window).join(QLatin1Char(' ')).contains(QLatin1String("secret")));
    }

    void ftpDownloadShowsItsHashAndHost()
    {
        MainWindow& window = m_fixture.window();
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QFile source(root.filePath(QStringLiteral("ftp.dat")));
        QVERIFY(source.open(QIODevice::WriteOnly));
        const QByteArray content = VorlaTest::HttpTestServer::pattern(9, 0, 3 * 1024 * 1024);
        source.write(content);
        source.close();
        FtpTestServer ftp(root.path());
        QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
        const QString url = QStringLiteral("ftp://%1:%2@127.0.0.1:%3/ftp.dat")
                                .arg(ftp.user(), QString::fromLatin1(QUrl::toPercentEncoding(ftp.password())))
                                .arg(ftp.port());

        QTableWidget* tasks = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
        const int row = tasks->rowCount();
        window.downloadHttpFtpTaskSilent(url, QString(), ConvertType(0));
        QTRY_COMPARE_WITH_TIMEOUT(tasks->rowCount(), row + 1, 10000);
        const QString savePath = tasks->item(row, TaskNameColumn)->data(Qt::UserRole).toString();
        const QString taskKey = tasks->item(row, TypeColumn)->data(Qt::UserRole).toString();
        QTRY_COMPARE_WITH_TIMEOUT(tasks->item(row, StatusColumn)->text(), QStringLiteral("Completed"), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!window.manager->taskRegistry.value(savePath), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/%1/FileHash").arg(taskKey)).toString().isEmpty(),
            20000);
        window.displayHttpFtpDownloadTaskInfo(nullptr, RebuildDisplay, savePath, taskKey);
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_httpftp_sha1hash_label")->text(),
                 QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex()));
        QCOMPARE(VorlaTest::child<QLabel>(window, "taskinfo_httpftp_urlhost_label")->text(),
                 QStringLiteral("127.0.0.1 [127.0.0.1]"));
        QVERIFY(!visibleTexts(window).join(QLatin1Char(' ')).contains(QLatin1String("sesame")));
    }

    void previewButtonOfAMediaDownload()
    {
        MainWindow& window = m_fixture.window();
        VorlaTest::HttpTestServer http;
        QVERIFY(http.start());
        VorlaTest::HttpFileOptions options;
        options.seed = 5;
        options.bytesPerSecond = 250 * 1024;
        http.addFile(QStringLiteral("/clip.flv"), 8 * 1024 * 1024, options);
        QTableWidget* tasks = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
        const int row = tasks->rowCount();
        window.downloadHttpFtpTaskSilent(http.url(QStringLiteral("/clip.flv")), QString(), ConvertType(0));
        QTRY_COMPARE_WITH_TIMEOUT(tasks->rowCount(), row + 1, 10000);
        const QString savePath = tasks->item(row, TaskNameColumn)->data(Qt::UserRole).toString();
        const QString taskKey = tasks->item(row, TypeColumn)->data(Qt::UserRole).toString();
        DownloadTask* task = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                ApVrlDownloadTaskThread* thread = window.manager->taskRegistry.value(savePath);
                task = thread ? &thread->task : nullptr;
                return task && task->splitStarted;
            }(),
            20000);

        // Enabled exactly when the task can be previewed.
        window.displayHttpFtpDownloadTaskInfo(task, RebuildDisplay, savePath, taskKey);
        QCOMPARE(VorlaTest::child<QToolButton>(window, "taskinfo_httpftp_preview_toolButton")->isEnabled(),
                 bool(task->previewReady));
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                window.displayHttpFtpDownloadTaskInfo(task, UpdateDisplay, savePath, taskKey);
                return VorlaTest::child<QToolButton>(window, "taskinfo_httpftp_preview_toolButton")->isEnabled();
            }(),
            30000);
        QVERIFY(task->previewReady);

        VorlaAppFixture::clearStandInCalls(QStringLiteral("reelview"));
        tasks->selectRow(row);
        QTest::mouseClick(VorlaTest::child<QToolButton>(window, "taskinfo_httpftp_preview_toolButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(VorlaAppFixture::standInCalls(QStringLiteral("reelview")).size(), 1, 15000);
        tasks->clearSelection();
        window.displayHttpFtpDownloadTaskInfo(nullptr, RebuildDisplay, savePath, taskKey);
    }

    void commentPageLoadsOnceAndFallsBackOffline()
    {
        MainWindow& window = m_fixture.window();
        VendorServer::Server& vendor = m_fixture.vendorServer();
        storeTask(QStringLiteral("904"), {{QStringLiteral("URL"), QStringLiteral("http://127.0.0.1/f")},
                                          {QStringLiteral("FileHash"), QStringLiteral(" %1 ").arg(QString(40, 'a'))},
                                          {QStringLiteral("TaskType"), 3}});
        VorlaTest::child<QTabWidget>(window, "taskinfo_httpftp_tabWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "taskinfo_httpftp_comment_tab"));
        const QString commentPath = QUrl(VorlaTest::inside(window).commentUrl).path();
        vendor.clearLog();
        QSignalSpy finished(VorlaTest::child<QWebView>(window, "httpftp_comment_webView"), &QWebView::loadFinished);
        window.displayHttpFtpDownloadTaskInfo(nullptr, RebuildDisplay, m_downloads + QStringLiteral("/f"),
                                              QStringLiteral("904"));
        QVERIFY(finished.wait(VorlaTest::scaledMs(20000)) || finished.size() > 0);
        QCOMPARE(VorlaTest::inside(window).httpFtpCommentTalker->fileSha1, QString(40, 'a'));
        QCOMPARE(VorlaTest::inside(window).httpFtpCommentTalker->taskKey, QStringLiteral("904"));
        QTRY_VERIFY(!VorlaTest::child<QProgressBar>(window, "busyBar")->isVisible());
        // A second pass for the same selection requests nothing.
        window.displayHttpFtpDownloadTaskInfo(nullptr, UpdateDisplay, m_downloads + QStringLiteral("/f"),
                                              QStringLiteral("904"));
        QTest::qWait(200);
        QCOMPARE(vendor.requestsFor(commentPath).size(), 1);
        QVERIFY(VorlaTest::inside(window).httpFtpPane().commentLoaded());

        // Another selection (the switching clears the tab flag) reloads with the new hash.
        storeTask(QStringLiteral("905"), {{QStringLiteral("FileHash"), QStringLiteral("short")},
                                          {QStringLiteral("TaskType"), 3}});
        VorlaTest::inside(window).paneTabFlags[5] = false;
        finished.clear();
        window.displayHttpFtpDownloadTaskInfo(nullptr, RebuildDisplay, m_downloads + QStringLiteral("/g"),
                                              QStringLiteral("905"));
        QVERIFY(finished.wait(VorlaTest::scaledMs(20000)) || finished.size() > 0);
        QCOMPARE(vendor.requestsFor(commentPath).size(), 2);
        QCOMPARE(VorlaTest::inside(window).httpFtpCommentTalker->fileSha1, QString());
        QCOMPARE(VorlaTest::inside(window).httpFtpCommentTalker->taskKey, QStringLiteral("905"));

        // A server that does not answer: the offline page, the flag cleared, the indicator hidden.
        const QString realUrl = VorlaTest::inside(window).commentUrl;
        quint16 closedPort = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            closedPort = probe.serverPort();
        }
        VorlaTest::inside(window).commentUrl = QStringLiteral("http://127.0.0.1:%1/comment.html").arg(closedPort);
        VorlaTest::inside(window).httpFtpPane().resetCommentPage();
        VorlaTest::inside(window).paneTabFlags[5] = false;
        window.displayHttpFtpDownloadTaskInfo(nullptr, RebuildDisplay, m_downloads + QStringLiteral("/g"),
                                              QStringLiteral("905"));
        QTRY_COMPARE_WITH_TIMEOUT(
            VorlaTest::child<QWebView>(window, "httpftp_comment_webView")->page()->mainFrame()->baseUrl(),
            QUrl(QStringLiteral("qrc:/web/views/")), 20000);
        QVERIFY(!VorlaTest::inside(window).httpFtpPane().commentLoaded());
        QTRY_VERIFY(!VorlaTest::child<QProgressBar>(window, "busyBar")->isVisible());

        // The next request loads the page afresh instead of reloading the offline page.
        VorlaTest::inside(window).commentUrl = realUrl;
        VorlaTest::inside(window).paneTabFlags[5] = false;
        window.displayHttpFtpDownloadTaskInfo(nullptr, RebuildDisplay, m_downloads + QStringLiteral("/g"),
                                              QStringLiteral("905"));
        QTRY_COMPARE_WITH_TIMEOUT(vendor.requestsFor(commentPath).size(), 3, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(VorlaTest::child<QWebView>(window, "httpftp_comment_webView")->url(), QUrl(realUrl),
                                  20000);
        QVERIFY(VorlaTest::inside(window).httpFtpPane().commentLoaded());
    }

    // The pane refreshed without pause while its task's connections fail, are deleted when
    // the task is stopped and restarted, and while the task itself is deleted: it reads only
    // copies, so no refresh meets a connection the task thread has freed.
    void refreshingWhileTheTaskThreadEndsItsConnections()
    {
        MainWindow& window = m_fixture.window();
        VorlaTest::HttpTestServer http;
        QVERIFY(http.start());
        VorlaTest::HttpFileOptions options;
        options.seed = 5;
        options.bytesPerSecond = 256 * 1024;
        options.closeAfter = 300 * 1024; // every connection fails part way
        http.addFile(QStringLiteral("/churn.dat"), 16 * 1024 * 1024, options);

        QTableWidget* tasks = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
        const int row = tasks->rowCount();
        window.downloadHttpFtpTaskSilent(http.url(QStringLiteral("/churn.dat")), QString(), ConvertType(0));
        QTRY_COMPARE_WITH_TIMEOUT(tasks->rowCount(), row + 1, 10000);
        const QString savePath = tasks->item(row, TaskNameColumn)->data(Qt::UserRole).toString();
        const QString taskKey = tasks->item(row, TypeColumn)->data(Qt::UserRole).toString();
        tasks->selectRow(row); // the supervisor's own passes show this task too
        ApVrlDownloadTaskThread* thread = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((thread = window.manager->taskRegistry.value(savePath)), 10000);
        DownloadTask* task = &thread->task;

        int round = 0;
        const auto refreshUntil = [&](const std::function<bool()>& done) {
            QElapsedTimer limit;
            limit.start();
            while (!done() && limit.elapsed() < VorlaTest::scaledMs(60000)) {
                window.displayHttpFtpDownloadTaskInfo(task, (++round % 7) ? UpdateDisplay : RebuildDisplay, savePath,
                                                      taskKey);
                QCoreApplication::processEvents();
            }
            return done();
        };
        const auto queue = [&](int code) {
            ScheduledOperationSet operation;
            operation.operation = code;
            operation.taskPaths << savePath;
            VorlaTest::inside(window).policingThread->addOperation(operation);
        };
        for (int cycle = 0; cycle < 4; ++cycle) {
            QVERIFY(refreshUntil([&] {
                const QVector<ApConnectionSnapshot> copies = ApVrlHttpFtpDownloader::snapshots(*task);
                return (!copies.isEmpty() && copies.first().bytesReceived > 0) || task->state == StateFailed;
            }));
            queue(StopTasksOperation);
            QVERIFY(refreshUntil([&] { return task->state == StateStopped; }));
            QVERIFY(ApVrlHttpFtpDownloader::snapshots(*task).isEmpty());
            queue(StartTasksOperation);
        }

        // Deleted while shown: the supervisor takes the pane off the task (in this thread,
        // during processEvents) before it frees it, so refreshing stops there.
        queue(DeleteTasksOperation);
        QElapsedTimer limit;
        limit.start();
        while (window.displayedTask() == task && limit.elapsed() < VorlaTest::scaledMs(60000)) {
            window.displayHttpFtpDownloadTaskInfo(task, UpdateDisplay, savePath, taskKey);
            QCoreApplication::processEvents();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!window.manager->taskRegistry.value(savePath), 60000);
        QVERIFY(window.displayedTask() != task);
    }

private:
    VorlaAppFixture m_fixture;
    QTemporaryDir m_dir;
    QString m_downloads;
};

VORLA_APP_TEST_MAIN(TestHttpPane)
#include "test_http_pane.moc"
