// Magnet links, info hashes and torrent URLs through the open-link window.
#include "dialog_driver.h"
#include "torrent_fixtures.h"

#include "support/http_test_server.h"
#include "support/testutil.h"
#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "core/ap_task_record.h"
#include "core/ap_vorla_docs.h"
#include "dialogs/newtask/ap_open_link_gui.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <libtorrent/add_torrent_params.hpp>
#include <libtorrent/magnet_uri.hpp>

using namespace DialogTest;
using namespace ApGlobals::Ui;
using VorlaTest::HttpFileOptions;
using VorlaTest::HttpTestServer;
using VorlaTest::waitUntil;

namespace {
const QString kHash = QStringLiteral("0123456789abcdef0123456789ABCDEF01234567");

QVariant recordValue(const QString& key, const char* name)
{
    ApSettings settings;
    return settings.value(QStringLiteral("DownloadTasks/") + key + QLatin1Char('/') + QLatin1String(name));
}

ApOpenLinkGui* linkWindow(ApNewTaskDialog& d)
{
    return d.findChild<ApOpenLinkGui*>();
}

template <typename T>
T* linkChild(ApOpenLinkGui* w, const char* name)
{
    return w->findChild<T*>(QString::fromLatin1(name));
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}
} // namespace

class TestLinks : public QObject
{
    Q_OBJECT

    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    ApGlobals::Vrl::GlobalParams params;
    QTemporaryDir saveTo;
    HttpTestServer server;
    QByteArray torrentBytes;

    QString downloads() const { return initDoc.dataFolder + "/downloads"; }

private slots:
    void initTestCase()
    {
        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
        params.userAgent = QStringLiteral("Vorla/1.3.5");
        ApSettings().setValue("Config/General/DownloadedTo", saveTo.path());
        QVERIFY(server.start());
        TorrentFixture::Shape shape;
        shape.name = "Fetched";
        torrentBytes = TorrentFixture::bencoded(shape);
        server.addData("/t/file.torrent", torrentBytes);
        server.addError("/t/missing.torrent", 404, "no");
        server.addRedirect("/t/local.torrent", "file:///etc/hostname");
        server.addFile("/t/huge.torrent", 40 * 1000 * 1000);
        HttpFileOptions slow;
        slow.bytesPerSecond = 2000;
        server.addData("/t/slow.torrent", QByteArray(200000, 'x'), slow);
        slow.noContentLength = true;
        server.addData("/t/lengthless.torrent", QByteArray(200000, 'x'), slow);
    }

    void checkLink_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        const int url = ApOpenLinkGui::TorrentUrl;
        const int magnet = ApOpenLinkGui::MagnetOrInfoHash;
        QTest::newRow("capital HTTP") << url << "HTTP://127.0.0.1/a.torrent" << "";
        QTest::newRow("capital HTTPS") << url << "  HTTPS://127.0.0.1/a.torrent " << "";
        QTest::newRow("capital FTP") << url << "FTP://127.0.0.1/a" << "";
        QTest::newRow("local file") << url << "file:///etc/passwd" << "Invalid URL";
        QTest::newRow("bare text") << url << "torrent" << "Invalid URL";
        QTest::newRow("magnet") << magnet << "magnet:?xt=urn:btih:" + kHash << "";
        QTest::newRow("xt after another argument") << magnet << "magnet:?dn=a&xt=urn:btih:" + kHash << "";
        QTest::newRow("encoded xt") << magnet << "magnet:?xt=urn%3Abtih%3A" + kHash << "";
        QTest::newRow("capital scheme") << magnet << "MAGNET:?xt=urn:btih:" + kHash << "Invalid Info Hash";
        QTest::newRow("not a BitTorrent hash") << magnet << "magnet:?xt=urn:sha1:" + kHash << "Invalid Magnet Link";
        QTest::newRow("no question mark") << magnet << "magnet:xt=urn:btih:" + kHash << "Invalid Magnet Link";
        QTest::newRow("xt only inside another value")
            << magnet << "magnet:?dn=axt=urn:btih:" + kHash << "Invalid Magnet Link";
        QTest::newRow("hash with blanks") << magnet << "  " + kHash + "  " << "";
        QTest::newRow("39 digits") << magnet << kHash.left(39) << "Invalid Info Hash";
        QTest::newRow("19 characters") << magnet << kHash.left(19) << "Invalid Magnet Link or Info Hash";
        QTest::newRow("40 characters, not hex") << magnet << QString(40, 'g') << "Invalid Info Hash";
    }

    void checkLink()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(QString, error);
        QCOMPARE(ApOpenLinkGui::checkLink(ApOpenLinkGui::LinkType(mode), text), error);
        if (mode == ApOpenLinkGui::MagnetOrInfoHash)
            QCOMPARE(ApOpenLinkGui::checkLink(ApOpenLinkGui::MagnetOrInfoHashSilent, text), error);
    }

    void magnetNames_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("name"); // "<key>" for the task key
        const QString base = "magnet:?xt=urn:btih:" + kHash;
        QTest::newRow("encoded blank") << base + "&dn=My%20File" << "My File";
        QTest::newRow("plus stays") << base + "&dn=My+File" << "My+File";
        QTest::newRow("no name") << base << "<key>";
        QTest::newRow("bare hash") << kHash << "<key>";
        QTest::newRow("capital DN") << base + "&DN=Upper" << "Upper";
        QTest::newRow("climbing name") << base + "&dn=../../x" << "_.._x";
        QTest::newRow("encoded separators") << base + "&dn=..%2F..%2Fx" << "_.._x";
        QTest::newRow("empty name") << base + "&dn=&tr=http://127.0.0.1/a" << "<key>";
        QTest::newRow("dot dot") << base + "&dn=.." << "<key>";
        QTest::newRow("right-to-left override") << base + "&dn=report%E2%80%AEfdp.exe" << "reportfdp.exe";
        QTest::newRow("zero-width and isolates")
            << base + "&dn=a%E2%80%8Bb%E2%81%A7c%E2%81%A9%EF%BB%BF.txt" << "abc.txt";
        QTest::newRow("tags") << base + "&dn=flag%F3%A0%81%A7%F3%A0%81%BF.png" << "flag.png";
        QTest::newRow("long, its extension kept")
            << base + "&dn=" + QString(300, 'n') + "%E4%B8%AD.mkv" << QString(236, 'n') + ".mkv";
    }

    void magnetNames()
    {
        QFETCH(QString, link);
        QFETCH(QString, name);
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        QVERIFY(d.openMagnetUri_InfoHashSilent("  " + link + " "));
        const QString key = d.newTaskKey;
        const QString expected = name == "<key>" ? key : name;
        QCOMPARE(recordValue(key, "TorrentName").toString(), expected);
        const QString savePath = recordValue(key, "SavePathName").toString();
        QCOMPARE(savePath, QDir(saveTo.path()).absolutePath() + "/" + expected);
        QCOMPARE(QFileInfo(savePath).absolutePath(), QDir(saveTo.path()).absolutePath());
        QCOMPARE(recordValue(key, "TorrentInput").toString(), link);
        QCOMPARE(recordValue(key, "TaskType").toInt(), 2);
        QCOMPARE(recordValue(key, "Size").toInt(), 1);
        QVERIFY(!linkWindow(d)->isVisible());
    }

    // The link is stored as received: a tracker holding an encoded "&" keeps it.
    void trackerWithEncodedAmpersand()
    {
        const QString link =
            "magnet:?xt=urn:btih:" + kHash + "&tr=http%3A%2F%2Ft%2Fa%3Fk%3D1%26p%3D2&dn=n";
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        QVERIFY(d.openMagnetUri_InfoHashSilent(link));
        const QString stored = recordValue(d.newTaskKey, "TorrentInput").toString();
        QCOMPARE(stored, link);
        lt::error_code ec;
        const lt::add_torrent_params atp = lt::parse_magnet_uri(stored.toStdString(), ec);
        QVERIFY(!ec);
        QCOMPARE(atp.trackers.size(), size_t(1));
        QCOMPARE(QString::fromStdString(atp.trackers.front()), QStringLiteral("http://t/a?k=1&p=2"));
    }

    // A magnet whose link names a path a task holds (here the data another magnet's metadata
    // named: that path, a file inside it, or the same reached through a link to the folder)
    // is refused with the window's words, whichever way it came.
    void magnetNamingAPathATaskHolds_data()
    {
        QTest::addColumn<QString>("claim"); // in the save folder
        QTest::addColumn<QString>("dn");
        QTest::newRow("its data path") << "Held" << "Held";
        QTest::newRow("around a file it holds") << "Held/x.bin" << "Held";
        QTest::newRow("its data through a link") << "lnk/Held" << "Held";
    }

    void magnetNamingAPathATaskHolds()
    {
        QFETCH(QString, claim);
        QFETCH(QString, dn);
        const QString base = QDir(saveTo.path()).absolutePath();
        QVERIFY(QFile::link(base, base + "/lnk"));
        const auto unlink = qScopeGuard([&] { QFile::remove(base + "/lnk"); });
        RegistryInParams registry(params);
        QVERIFY(registry.holdData(base + "/link name", base + "/" + claim));
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        d.newTaskKey = "previous";
        MessageBoxAnswerer answerer;
        QVERIFY(!d.openMagnetUri_InfoHashSilent("magnet:?xt=urn:btih:" + kHash + "&dn=" + dn));
        QCOMPARE(answerer.texts,
                 QStringList{"A task with the same path already exists. This task cannot be added."});
        ApSettings settings;
        settings.beginGroup("DownloadTasks");
        QVERIFY(!settings.childGroups().contains(d.newTaskKey));
        QVERIFY(d.openMagnetUri_InfoHashSilent("magnet:?xt=urn:btih:" + kHash + "&dn=Free"));
        QCOMPARE(recordValue(d.newTaskKey, "SavePathName").toString(), base + "/Free");
    }

    void refusedSilentMagnetShowsNothing()
    {
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        d.newTaskKey = "previous";
        MessageBoxAnswerer answerer;
        QVERIFY(!d.openMagnetUri_InfoHashSilent(kHash.left(19)));
        QVERIFY(!d.openMagnetUri_InfoHashSilent("magnet:?xt=urn:sha1:" + kHash));
        QCOMPARE(d.newTaskKey, QStringLiteral("previous"));
        QCOMPARE(answerer.texts, QStringList());
        QVERIFY(!linkWindow(d)->isVisible());
        QCOMPARE(linkWindow(d)->cancelledFlag, 1);
    }

    // The window shows the link as received; a refused text keeps it open with the reason.
    void magnetThroughTheWindow()
    {
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        const QString link = "magnet:?xt=urn:btih:" + kHash + "&dn=A%20B";
        QString shown, reason;
        bool dialogShown = true;
        ApOpenLinkGui* w = linkWindow(d);
        whenShown(*w, [&] { d.showTaskDialog(MagnetTask, link); },
                  [&] {
                      dialogShown = d.isVisible();
                      QLineEdit* field = linkChild<QLineEdit>(w, "link_lineEdit");
                      shown = field->text();
                      field->setText("MAGNET:?xt=urn:btih:" + kHash);
                      QTest::mouseClick(linkChild<QPushButton>(w, "ok_pushButton"), Qt::LeftButton);
                      reason = linkChild<QLabel>(w, "info_label")->text();
                      QVERIFY(w->isVisible());
                      field->setText(link);
                      QTest::mouseClick(linkChild<QPushButton>(w, "ok_pushButton"), Qt::LeftButton);
                  });
        QCOMPARE(shown, link);
        QCOMPARE(reason, QStringLiteral("Invalid Info Hash"));
        QVERIFY(!dialogShown);
        QCOMPARE(d.taskResult, 0);
        QCOMPARE(recordValue(d.newTaskKey, "TorrentName").toString(), QStringLiteral("A B"));

        // Cancel: nothing written, result 1.
        const QString before = d.newTaskKey;
        whenShown(*w, [&] { d.showTaskDialog(MagnetTask, link); },
                  [&] { QTest::mouseClick(linkChild<QPushButton>(w, "cancel_pushButton"), Qt::LeftButton); });
        QCOMPARE(d.taskResult, 1);
        QCOMPARE(d.newTaskKey, before);

        // Escape cancels the same way and ends the run.
        whenShown(*w, [&] { d.showTaskDialog(MagnetTask, link); },
                  [&] { QTest::keyClick(w, Qt::Key_Escape); });
        QCOMPARE(d.taskResult, 1);
        QCOMPARE(d.newTaskKey, before);
        QVERIFY(!w->isVisible());
    }

    // A save path left empty in the settings is refused with the reason, before anything is
    // fetched: the window stays open with the link, and a folder chosen next is taken. A link
    // that would go in without the window opens it instead.
    void emptySavePathIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("magnet") << "magnet";
        QTest::newRow("torrent URL") << "url";
        QTest::newRow("magnet without the window") << "silent";
    }

    void emptySavePathIsRefused()
    {
        QFETCH(QString, kind);
        const bool url = kind == QLatin1String("url");
        const QString link = url ? server.url("/t/file.torrent") : "magnet:?xt=urn:btih:" + kHash;
        const int requests = server.requestsFor("/t/file.torrent").size();
        QTemporaryDir chosen;
        ApSettings().setValue("Config/General/DownloadedTo", QString());
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        ApOpenLinkGui* w = linkWindow(d);
        QString reason, linkAfter, pathAfter, page;
        bool stayedOpen = false;
        const auto open = [&] {
            if (kind == QLatin1String("silent"))
                d.openMagnetUri_InfoHashSilent(link);
            else
                d.showTaskDialog(url ? TorrentUrlTask : MagnetTask, link);
        };
        whenShown(*w, open, [&] {
            QTest::mouseClick(linkChild<QPushButton>(w, "ok_pushButton"), Qt::LeftButton);
            reason = linkChild<QLabel>(w, "info_label")->text();
            stayedOpen = w->isVisible();
            linkAfter = linkChild<QLineEdit>(w, "link_lineEdit")->text();
            pathAfter = linkChild<QLineEdit>(w, "savepath_lineEdit")->text();
            page = linkChild<QStackedWidget>(w, "stackedWidget")->currentWidget()->objectName();
            if (url) {
                QTest::mouseClick(linkChild<QPushButton>(w, "cancel_pushButton"), Qt::LeftButton);
                return;
            }
            {
                FolderChooserAnswerer chooser(chosen.path());
                QTest::mouseClick(linkChild<QToolButton>(w, "browse_toolButton"), Qt::LeftButton);
            }
            QTest::mouseClick(linkChild<QPushButton>(w, "ok_pushButton"), Qt::LeftButton);
        });
        ApSettings().setValue("Config/General/DownloadedTo", saveTo.path());
        QCOMPARE(reason, QStringLiteral("Please choose a save path"));
        QVERIFY(stayedOpen);
        QCOMPARE(linkAfter, link);
        QCOMPARE(pathAfter, QString());
        QCOMPARE(page, QStringLiteral("savepath_stackedPage"));
        QCOMPARE(server.requestsFor("/t/file.torrent").size(), requests);
        if (url) {
            QCOMPARE(d.taskResult, 1);
            return;
        }
        QCOMPARE(w->cancelledFlag, 0);
        QCOMPARE(w->chosenFolder, QDir(chosen.path()).absolutePath());
        QVERIFY(recordValue(d.newTaskKey, "SavePathName").toString().startsWith(QDir(chosen.path()).absolutePath() + "/"));
    }

    // The row and the save path are named after the link that is added: typed into an empty
    // window, or edited from the one it was opened with.
    void typedMagnetNamesTheTask_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("typed into an empty window") << QString() << "&dn=Typed%20Name" << "Typed Name";
        QTest::newRow("name edited") << "&dn=Old" << "&dn=New" << "New";
        QTest::newRow("name removed") << "&dn=Old" << QString() << "<key>";
        QTest::newRow("hidden name typed") << QString() << "&dn=.bash_login" << "bash_login";
    }

    void typedMagnetNamesTheTask()
    {
        QFETCH(QString, opened);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        const QString base = "magnet:?xt=urn:btih:" + kHash;
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        ApOpenLinkGui* w = linkWindow(d);
        whenShown(*w, [&] { d.showTaskDialog(MagnetTask, opened.isEmpty() ? QString() : base + opened); },
                  [&] {
                      QLineEdit* field = linkChild<QLineEdit>(w, "link_lineEdit");
                      field->selectAll();
                      QTest::keyClicks(field, base + typed);
                      QTest::mouseClick(linkChild<QPushButton>(w, "ok_pushButton"), Qt::LeftButton);
                  });
        QCOMPARE(d.taskResult, 0);
        const QString expected = name == "<key>" ? d.newTaskKey : name;
        QCOMPARE(recordValue(d.newTaskKey, "TorrentName").toString(), expected);
        QCOMPARE(recordValue(d.newTaskKey, "SavePathName").toString(),
                 QDir(saveTo.path()).absolutePath() + "/" + expected);
        QCOMPARE(recordValue(d.newTaskKey, "TorrentInput").toString(), base + typed);
    }

    // The page shows the fetched torrent; Start keeps a private copy equal to the served file.
    // A file named like the URL's last segment in the download folder is never touched.
    void torrentUrlThroughThePage()
    {
        QFile decoy(saveTo.filePath("file.torrent"));
        QVERIFY(decoy.open(QIODevice::WriteOnly));
        decoy.write("mine");
        decoy.close();
        const QStringList before = filesIn(downloads());
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        ApOpenLinkGui* w = linkWindow(d);
        QString shownUrl, name;
        QStringList duringRun;
        inTurn([&] { d.showTaskDialog(TorrentUrlTask, server.url("/t/file.torrent")); },
               {{w,
                 [&] {
                     shownUrl = linkChild<QLineEdit>(w, "link_lineEdit")->text();
                     QTest::mouseClick(linkChild<QPushButton>(w, "ok_pushButton"), Qt::LeftButton);
                 }},
                {&d, [&] {
                     name = child<QLabel>(d, "bttask_torrentname_label")->text();
                     duringRun = filesIn(downloads());
                     click(d, "bttask_startdownload_pushButton");
                 }}});
        QCOMPARE(shownUrl, server.url("/t/file.torrent"));
        QCOMPARE(name, QStringLiteral("Fetched"));
        QCOMPARE(d.taskResult, 0);
        QCOMPARE(duringRun.size(), before.size() + 1); // the fetched file, while the page runs
        QFile copy(ApTaskRecord::privateTorrentPath(initDoc.dataFolder, d.newTaskKey));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), torrentBytes);
        QCOMPARE(filesIn(downloads()), QStringList(before) << QFileInfo(copy).fileName());
        QVERIFY(decoy.open(QIODevice::ReadOnly));
        QCOMPARE(decoy.readAll(), QByteArray("mine"));
        decoy.close();
        QCOMPARE(filesIn(saveTo.path()), QStringList{"file.torrent"});
        QCOMPARE(recordValue(d.newTaskKey, "SavePathName").toString(), QDir(saveTo.path()).absolutePath() + "/Fetched");
    }

    void silentTorrentUrl()
    {
        const QStringList before = filesIn(downloads());
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        QVERIFY(d.openLoadTorrentUrlSilent(server.url("/t/file.torrent")));
        const QString key = d.newTaskKey;
        QCOMPARE(filesIn(downloads()), QStringList(before) << key + ".vrlbt");
        QCOMPARE(recordValue(key, "SavePathName").toString(), QDir(saveTo.path()).absolutePath() + "/Fetched");
        QVERIFY(!recordValue(key, "CompletedSize").isValid());
        QVERIFY(!linkWindow(d)->isVisible());
    }

    // A torrent URL is fetched through the program's HTTP/FTP proxy and no other: the
    // environment's proxy variables change nothing.
    void torrentUrlThroughTheProgramsProxyOnly_data()
    {
        QTest::addColumn<bool>("proxied");
        QTest::addColumn<QByteArray>("variable");
        QTest::newRow("no proxy set, http_proxy in the environment") << false << QByteArray("http_proxy");
        QTest::newRow("proxy set, no_proxy=127.0.0.1 in the environment") << true << QByteArray("no_proxy");
    }
    void torrentUrlThroughTheProgramsProxyOnly()
    {
        QFETCH(bool, proxied);
        QFETCH(QByteArray, variable);
        HttpTestServer proxy;
        QVERIFY(proxy.start());
        const QString url = server.url("/t/file.torrent");
        proxy.addData(url, torrentBytes);
        qputenv(variable.constData(), variable == "no_proxy" ? QByteArray("127.0.0.1") : proxy.baseUrl().toUtf8());
        if (proxied)
            storeTransfersProxy(2, proxy.port());
        server.clearLog();
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        const bool written = d.openLoadTorrentUrlSilent(url);
        qunsetenv(variable.constData());
        ApSettings().remove(QStringLiteral("Config/Proxy"));
        QVERIFY(written);
        QCOMPARE(server.requestsFor("/t/file.torrent").size(), proxied ? 0 : 1);
        QCOMPARE(proxy.requestsFor(url).size(), proxied ? 1 : 0);
    }

    void failedFetches_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("404") << "/t/missing.torrent" << "Request failed";
        QTest::newRow("redirect to a local file") << "/t/local.torrent" << "Request failed";
        QTest::newRow("40 MB") << "/t/huge.torrent" << "File too large. Please check if it is a valid Torrent.";
    }

    void failedFetches()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        // A file named like the URL's last segment is never touched.
        const QString decoyPath = saveTo.filePath(QFileInfo(path).fileName());
        QVERIFY(TorrentFixture::write(decoyPath, "mine"));
        const QStringList before = filesIn(downloads());
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        d.newTaskKey = "previous";
        MessageBoxAnswerer answerer;
        QVERIFY(!d.openLoadTorrentUrlSilent(server.url(path)));
        QCOMPARE(answerer.texts, QStringList{"Failed to download Torrent. " + reason});
        QCOMPARE(d.newTaskKey, QStringLiteral("previous"));
        QCOMPARE(filesIn(downloads()), before);

        // With the window: the reason in the window, OK usable again, then Cancel.
        ApOpenLinkGui* w = linkWindow(d);
        QString shown;
        bool okEnabled = false;
        inTurn([&] { d.showTaskDialog(TorrentUrlTask, server.url(path)); },
               {{w, [&] {
                     QTest::mouseClick(linkChild<QPushButton>(w, "ok_pushButton"), Qt::LeftButton);
                     waitUntil([&] { return !linkChild<QLabel>(w, "info_label")->text().isEmpty(); }, 20000);
                     shown = linkChild<QLabel>(w, "info_label")->text();
                     okEnabled = linkChild<QPushButton>(w, "ok_pushButton")->isEnabled();
                     QTest::mouseClick(linkChild<QPushButton>(w, "cancel_pushButton"), Qt::LeftButton);
                 }}});
        QCOMPARE(shown, reason);
        QVERIFY(okEnabled);
        QCOMPARE(d.taskResult, 1);
        QVERIFY(!d.isVisible());
        QCOMPARE(filesIn(downloads()), before);
        QFile decoy(decoyPath);
        QVERIFY(decoy.open(QIODevice::ReadOnly));
        QCOMPARE(decoy.readAll(), QByteArray("mine"));
    }

    void closingDuringAFetchAbortsIt()
    {
        const QStringList before = filesIn(downloads());
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        ApOpenLinkGui* w = linkWindow(d);
        MessageBoxAnswerer answerer;
        bool progressShown = false;
        inTurn([&] { d.showTaskDialog(TorrentUrlTask, server.url("/t/slow.torrent")); },
               {{w, [&] {
                     QTest::mouseClick(linkChild<QPushButton>(w, "ok_pushButton"), Qt::LeftButton);
                     waitUntil([&] { return linkChild<QProgressBar>(w, "download_progressBar")->value() > 0; }, 10000);
                     progressShown = linkChild<QProgressBar>(w, "download_progressBar")->isVisible();
                     w->close();
                 }}});
        QVERIFY(progressShown);
        QCOMPARE(w->cancelledFlag, 1);
        QCOMPARE(d.taskResult, 1);
        QCOMPARE(answerer.texts, QStringList());
        QCOMPARE(filesIn(downloads()), before);
    }

    // A reply without a length shows a busy bar.
    void lengthlessReplyShowsABusyBar()
    {
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        ApOpenLinkGui* w = linkWindow(d);
        bool busy = false;
        inTurn([&] { d.showTaskDialog(TorrentUrlTask, server.url("/t/lengthless.torrent")); },
               {{w, [&] {
                     QTest::mouseClick(linkChild<QPushButton>(w, "ok_pushButton"), Qt::LeftButton);
                     QProgressBar* bar = linkChild<QProgressBar>(w, "download_progressBar");
                     busy = waitUntil([&] { return bar->maximum() == 0 && bar->minimum() == 0; }, 10000);
                     QTest::mouseClick(linkChild<QPushButton>(w, "cancel_pushButton"), Qt::LeftButton);
                 }}});
        QVERIFY(busy);
        QCOMPARE(w->cancelledFlag, 1);
    }

    // A web page's hand-off leaves the user's open-link window and its run alone.
    void handOffsDuringAnOpenWindow()
    {
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        ApOpenLinkGui* w = linkWindow(d);
        const QString typed = "magnet:?xt=urn:btih:" + kHash + "&dn=typed";
        bool magnetWritten = false, urlWritten = false, stillOpen = false;
        QString magnetKey, urlKey, textAfter;
        inTurn([&] { d.showTaskDialog(MagnetTask, QString()); },
               {{w, [&] {
                     QLineEdit* field = linkChild<QLineEdit>(w, "link_lineEdit");
                     QTest::keyClicks(field, typed);
                     magnetWritten = d.openMagnetUri_InfoHashSilent(kHash);
                     magnetKey = d.newTaskKey;
                     urlWritten = d.openLoadTorrentUrlSilent(server.url("/t/file.torrent"));
                     urlKey = d.newTaskKey;
                     textAfter = field->text();
                     stillOpen = w->isVisible();
                     QTest::mouseClick(linkChild<QPushButton>(w, "ok_pushButton"), Qt::LeftButton);
                 }}});
        QVERIFY(magnetWritten);
        QVERIFY(urlWritten);
        QCOMPARE(textAfter, typed);
        QVERIFY(stillOpen);
        QCOMPARE(d.taskResult, 0);
        QVERIFY(d.newTaskKey != magnetKey && d.newTaskKey != urlKey);
        QCOMPARE(recordValue(d.newTaskKey, "TorrentInput").toString(), typed);
        // The name comes from the link that is added, here the typed one.
        QCOMPARE(recordValue(d.newTaskKey, "TorrentName").toString(), QStringLiteral("typed"));
        QCOMPARE(recordValue(magnetKey, "TorrentInput").toString(), kHash);
        QCOMPARE(recordValue(urlKey, "TorrentName").toString(), QStringLiteral("Fetched"));
    }
};

VORLA_TEST_MAIN(TestLinks)
#include "test_links.moc"
