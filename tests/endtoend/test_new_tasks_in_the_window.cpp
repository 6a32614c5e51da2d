// The new-task paths end to end on the real window: a link given on the command line, the
// open-link window, a torrent file and "Create New Torrent", each driven by clicks and keys
// through to a row whose files arrive (or seed) over 127.0.0.1; what the torrent page and
// the rows of such tasks show, and their deletion; tasks refused for another task's data, also
// when a link leads them there after they were added.
#include "support/app/vorla_app_fixture.h"

#include "dialogs/newtask/ap_open_link_gui.h"
#include "dialogs/newtask/ap_torrent_gen_results_dialog.h"
#include "engine/ap_vrl_manager.h"
#include "engine/net/ap_failure_reason.h"
#include "support/bt_test_peer.h"
#include "support/find_child.h"
#include "support/http_test_server.h"
#include "support/main_window_test_access.h"
#include "support/testutil.h"

#include "core/ap_local_server_name.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>

#include <libtorrent/session.hpp>
#include <libtorrent/session_params.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

#include <cmath>

#include <sys/statvfs.h>

using namespace ApGlobals::Ui;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString pageOf(ApNewTaskDialog* dialog)
{
    return dialog->findChild<QStackedWidget*>(QStringLiteral("tasks_stackedWidget"))->currentWidget()->objectName();
}

template <typename T>
T* widget(QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

// Clicks once the modal watch has returned: a click that opens a nested modal run must not
// run inside the watch.
void clickLater(QAbstractButton* button)
{
    QPointer<QAbstractButton> target(button);
    QTimer::singleShot(0, [target] {
        if (target)
            QTest::mouseClick(target, Qt::LeftButton);
    });
}

void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Seconds of a duration as the task table writes it ("1h 2m 3s", "4m 5s", "6s"); -1 otherwise.
int durationSeconds(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(?:(\\d+)h )?(?:(\\d+)m )?(\\d+)s$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return -1;
    return match.captured(1).toInt() * 3600 + match.captured(2).toInt() * 60 + match.captured(3).toInt();
}

// Bytes this user may still write on the volume holding `folder`, as statvfs tells them.
struct VolumeSpace
{
    double available = -1; // f_bavail × f_frsize
    double free = -1;      // f_bfree × f_frsize: also counts the blocks kept for root
};

VolumeSpace volumeSpace(const QString& folder)
{
    struct statvfs figures {};
    VolumeSpace space;
    if (::statvfs(QFile::encodeName(folder).constData(), &figures) == 0) {
        space.available = double(figures.f_bavail) * double(figures.f_frsize);
        space.free = double(figures.f_bfree) * double(figures.f_frsize);
    }
    return space;
}

// A size text as the program writes it ("51.23 GB") back in bytes; -1 when it is not one.
double sizeTextBytes(const QString& text)
{
    static const QStringList units{QStringLiteral("KB"), QStringLiteral("MB"), QStringLiteral("GB"),
                                   QStringLiteral("TB"), QStringLiteral("PB")};
    const QStringList parts = text.split(QLatin1Char(' '));
    bool ok = false;
    const double value = parts.value(0).toDouble(&ok);
    const int unit = units.indexOf(parts.value(1));
    if (parts.size() != 2 || !ok || unit < 0)
        return -1;
    return value * std::pow(1024.0, unit + 1);
}

} // namespace

class TestNewTasksInTheWindow : public QObject
{
    Q_OBJECT

    QTableWidget* table() { return VorlaTest::child<QTableWidget>(m_fixture.window(), "maindownloads_tableWidget"); }

    QString statusOf(int row)
    {
        QTableWidgetItem* item = table()->item(row, StatusColumn);
        return item ? item->text() : QString();
    }
    int rowStateOf(int row)
    {
        QTableWidgetItem* item = table()->item(row, StatusColumn);
        return item ? item->data(Qt::UserRole).toInt() : -1;
    }
    QString statusToolTipOf(int row)
    {
        QTableWidgetItem* item = table()->item(row, StatusColumn);
        return item ? item->toolTip() : QString();
    }

    QString savePathOf(int row) { return table()->item(row, TaskNameColumn)->data(Qt::UserRole).toString(); }

    // The engine's torrent is told where the seeder is, as a tracker would, until the
    // condition holds.
    bool fetchFrom(BtTestPeer& peer, const std::function<bool()>& condition)
    {
        return VorlaTest::waitUntil(
            [&] {
                lt::session* session = m_fixture.window().manager->globalParams.session;
                const lt::torrent_handle h = session ? session->find_torrent(peer.infoHash()) : lt::torrent_handle();
                if (h.is_valid()) {
                    const lt::torrent_status st = h.status();
                    if (st.num_peers == 0 && !st.is_seeding)
                        h.connect_peer(peer.endpoint());
                }
                return condition();
            },
            90000);
    }
    bool fetchedFrom(BtTestPeer& peer, const QString& file, const QByteArray& content)
    {
        return fetchFrom(peer, [&] { return readAll(file) == content; });
    }

    // The link or file goes to the window: on the command line when it is not running, else
    // handed over as a later start of the program does.
    bool handOver(const QString& link)
    {
        if (!m_fixture.running()) {
            m_fixture.start({link});
            return true;
        }
        QLocalSocket socket;
        socket.connectToServer(ApUtilities::localServerName(QStringLiteral("vorla")));
        if (!socket.waitForConnected(VorlaTest::scaledMs(3000)))
            return false;
        socket.write("{link-url=>[vrl]@" + link.toUtf8() + "}");
        return socket.waitForBytesWritten(VorlaTest::scaledMs(3000));
    }

    // The user clicks the row, then the tool bar's button of the action.
    void pressOn(int row, const char* action)
    {
        MainWindow& window = m_fixture.window();
        QApplication::setActiveWindow(&window);
        QTRY_VERIFY(window.isActiveWindow());
        table()->clearSelection();
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table()->visualItemRect(table()->item(row, TaskNameColumn)).center());
        QTRY_VERIFY(table()->item(row, TaskNameColumn)->isSelected());
        QToolBar* bar = VorlaTest::child<QToolBar>(window, "mainToolBar");
        QWidget* button = bar->widgetForAction(VorlaTest::child<QAction>(window, action));
        QVERIFY(button && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The torrent file goes to the window (see handOver), and its page's Start is pressed once
    // `onPage` has read what the page shows. True once Start was pressed.
    bool startTorrentFile(const QString& torrentFile, const std::function<void(ApNewTaskDialog*)>& onPage = {})
    {
        bool started = false;
        m_fixture.onModal = [&](QWidget* modal) {
            auto* dialog = qobject_cast<ApNewTaskDialog*>(modal);
            if (!dialog || started || pageOf(dialog) != QLatin1String("bttask_stackedPage"))
                return;
            if (onPage)
                onPage(dialog);
            started = true;
            QTest::mouseClick(widget<QPushButton>(dialog, "bttask_startdownload_pushButton"), Qt::LeftButton);
        };
        const auto leave = qScopeGuard([this] { m_fixture.onModal = nullptr; });
        return handOver(torrentFile) && VorlaTest::waitUntil([&] { return started; }, 20000);
    }

    // The HTTP link goes to the window (see handOver). On its page the user types the file's
    // name and presses Start, and Cancel once a box has said why it is refused. True when a
    // row came for it; false when it was refused (or nothing came).
    bool startOnTheHttpPage(const QString& url, const QString& name)
    {
        bool started = false;
        bool cancelled = false;
        m_fixture.onModal = [&](QWidget* modal) {
            auto* dialog = qobject_cast<ApNewTaskDialog*>(modal);
            if (!dialog || cancelled || pageOf(dialog) != QLatin1String("httpftptask_stackedPage"))
                return;
            if (!started) {
                started = true;
                typeInto(widget<QLineEdit>(dialog, "httpftptask_rename_lineEdit"), name);
                clickLater(widget<QPushButton>(dialog, "httpftptask_startdownload_pushButton"));
            } else if (!m_fixture.messages().isEmpty()) {
                cancelled = true;
                QTest::mouseClick(widget<QPushButton>(dialog, "httpftptask_cancel_pushButton"), Qt::LeftButton);
            }
        };
        const auto leave = qScopeGuard([this] { m_fixture.onModal = nullptr; });
        const int rows = m_fixture.running() ? table()->rowCount() : 0;
        if (!handOver(url))
            return false;
        VorlaTest::waitUntil([&] { return cancelled || table()->rowCount() > rows; }, 30000);
        return table()->rowCount() > rows;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        QVERIFY(m_dir.isValid());
        m_downloads = m_dir.filePath(QStringLiteral("downloads"));
        QVERIFY(QDir().mkpath(m_downloads));
        VorlaAppFixture::storeQuietWindowSettings(m_downloads);
        QVERIFY(m_http.start());
    }

    void cleanup()
    {
        m_fixture.endRound();
    }

    void httpLinkOnTheCommandLine_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<quint32>("seed");

        VorlaTest::HttpFileOptions plain;
        plain.seed = 11;
        m_http.addFile(QStringLiteral("/f.bin"), 300000, plain);
        QTest::newRow("file name in the URL") << "/f.bin" << "f.bin" << 11u;

        VorlaTest::HttpFileOptions moved;
        moved.seed = 12;
        m_http.addFile(QStringLiteral("/store/moved.bin"), 200000, moved);
        m_http.addRedirect(QStringLiteral("/get/latest"), QStringLiteral("../store/moved.bin"));
        QTest::newRow("relative redirect") << "/get/latest" << "moved.bin" << 12u;

        VorlaTest::HttpFileOptions attachment;
        attachment.seed = 13;
        attachment.extraHeaders = {{"Content-Disposition", "attachment; filename=\"report.pdf\""}};
        m_http.addFile(QStringLiteral("/download"), 150000, attachment);
        QTest::newRow("attachment name") << "/download?id=3" << "report.pdf" << 13u;

        VorlaTest::HttpFileOptions hiding;
        hiding.seed = 14;
        m_http.addFile(QStringLiteral("/report%E2%80%AEfdp.exe"), 100000, hiding);
        QTest::newRow("a name hiding its extension") << "/report%E2%80%AEfdp.exe" << "reportfdp.exe" << 14u;

        VorlaTest::HttpFileOptions longName;
        longName.seed = 15;
        longName.extraHeaders = {{"Content-Disposition", "attachment; filename=\"" + QByteArray(300, 'n') + ".pdf\""}};
        m_http.addFile(QStringLiteral("/long"), 100000, longName);
        QTest::newRow("a long attachment name") << "/long" << QString(236, 'n') + ".pdf" << 15u;
    }

    // The link opens the HTTP page, the probe names the file, and Start adds a row whose
    // file arrives under that name.
    void httpLinkOnTheCommandLine()
    {
        QFETCH(QString, path);
        QFETCH(QString, expectedName);
        QFETCH(quint32, seed);
        const QString url = m_http.url(path);
        QString shownUrl;
        QString shownName;
        bool started = false;
        m_fixture.onModal = [&](QWidget* modal) {
            auto* dialog = qobject_cast<ApNewTaskDialog*>(modal);
            if (!dialog || started || pageOf(dialog) != QLatin1String("httpftptask_stackedPage"))
                return;
            shownUrl = widget<QLineEdit>(dialog, "httpftptask_url_lineEdit")->text();
            shownName = widget<QLineEdit>(dialog, "httpftptask_rename_lineEdit")->text();
            // Once the probe has named the file (another name fails below, without a dialog
            // left open).
            if (!shownName.isEmpty()) {
                started = true;
                QTest::mouseClick(widget<QPushButton>(dialog, "httpftptask_startdownload_pushButton"), Qt::LeftButton);
            }
        };
        m_fixture.start({url});
        QTRY_VERIFY2_WITH_TIMEOUT(started, qPrintable(shownUrl + QLatin1Char('|') + shownName), 20000);
        QCOMPARE(shownUrl, url);
        QCOMPARE(shownName, expectedName);
        QTRY_COMPARE(table()->rowCount(), 1);
        QCOMPARE(table()->item(0, TypeColumn)->text(), QStringLiteral("HTTP"));
        const QString target = m_downloads + QLatin1Char('/') + expectedName;
        QCOMPARE(savePathOf(0), target);
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Completed"), 60000);
        const qint64 size = QFileInfo(target).size();
        QVERIFY(size > 0);
        QVERIFY(readAll(target) == VorlaTest::HttpTestServer::pattern(seed, 0, size));
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    // A torrent file named on the command line opens the torrent page; Start downloads it into
    // the folder + the torrent's name.
    void torrentFileOnTheCommandLine()
    {
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed-file")), QStringLiteral("Album"),
                          {{QStringLiteral("a.bin"), 70000}, {QStringLiteral("b/c.bin"), 30000}}));
        QVERIFY(peer.waitUntilSeeding(20000));
        QString shownName;
        QVERIFY(startTorrentFile(peer.torrentFilePath(), [&](ApNewTaskDialog* dialog) {
            shownName = widget<QLabel>(dialog, "bttask_torrentname_label")->text();
        }));
        QCOMPARE(shownName, QStringLiteral("Album"));
        QTRY_COMPARE(table()->rowCount(), 1);
        QCOMPARE(table()->item(0, TypeColumn)->text(), QStringLiteral("BT"));
        const QString root = m_downloads + QStringLiteral("/Album");
        QCOMPARE(savePathOf(0), root);
        QVERIFY(fetchedFrom(peer, root + QStringLiteral("/a.bin"), BtTestPeer::fileContent(0, 70000)));
        QTRY_VERIFY_WITH_TIMEOUT(readAll(root + QStringLiteral("/b/c.bin")) == BtTestPeer::fileContent(1, 30000), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Seeding"), 60000);
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    // A magnet typed into the open-link window becomes a row that completes from the peer the
    // link names.
    void magnetTypedIntoTheOpenLinkWindow()
    {
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed-magnet")), QStringLiteral("Magnetic.bin"),
                          {{QString(), 90000}}));
        QVERIFY(peer.waitUntilSeeding(20000));
        m_fixture.start({QStringLiteral("/bg")});
        QString offered;
        bool typed = false;
        m_fixture.onModal = [&](QWidget* modal) {
            auto* link = qobject_cast<ApOpenLinkGui*>(modal);
            if (!link || typed)
                return;
            auto* edit = widget<QLineEdit>(link, "link_lineEdit");
            offered = edit->text();
            typeInto(edit, peer.magnetUri(true));
            typed = true;
            QTest::mouseClick(widget<QPushButton>(link, "ok_pushButton"), Qt::LeftButton);
        };
        QGuiApplication::clipboard()->setText(QStringLiteral("not a link"));
        VorlaTest::child<QAction>(m_fixture.window(), "actionOpen_MagnetUri_InfoHash")->trigger();
        QVERIFY(typed);
        QCOMPARE(offered, QString());
        QTRY_COMPARE(table()->rowCount(), 1);
        QCOMPARE(table()->item(0, TypeColumn)->text(), QStringLiteral("BT"));
        const QString target = m_downloads + QStringLiteral("/Magnetic.bin");
        QVERIFY(VorlaTest::waitUntil([&] { return readAll(target) == BtTestPeer::fileContent(0, 90000); }, 90000));
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Seeding"), 60000);
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    // A magnet on the command line is set up silently: no window, a row that completes.
    void magnetOnTheCommandLine()
    {
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed-magnet-line")), QStringLiteral("Silent"),
                          {{QStringLiteral("x.bin"), 80000}}));
        QVERIFY(peer.waitUntilSeeding(20000));
        QStringList modals;
        m_fixture.onModal = [&](QWidget* modal) { modals << QString::fromLatin1(modal->metaObject()->className()); };
        m_fixture.start({peer.magnetUri(true)});
        QTRY_COMPARE_WITH_TIMEOUT(table()->rowCount(), 1, 10000);
        QCOMPARE(table()->item(0, TypeColumn)->text(), QStringLiteral("BT"));
        const QString root = m_downloads + QStringLiteral("/Silent");
        QCOMPARE(savePathOf(0), root);
        QVERIFY(VorlaTest::waitUntil(
            [&] { return readAll(root + QStringLiteral("/x.bin")) == BtTestPeer::fileContent(0, 80000); }, 90000));
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Seeding"), 60000);
        QCOMPARE(table()->item(0, TaskNameColumn)->text(), QStringLiteral("Silent"));
        QCOMPARE(modals, QStringList());
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    // The torrent page's free space is what this user can write there: statvfs's f_bavail ×
    // f_frsize, not the larger figure that counts the blocks kept for root.
    void freeSpaceOnTheTorrentPage()
    {
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed-space")), QStringLiteral("Space"), {{QString(), 40000}}));
        QString summary;
        VolumeSpace after;
        m_fixture.onModal = [&](QWidget* modal) {
            auto* dialog = qobject_cast<ApNewTaskDialog*>(modal);
            if (!dialog || !summary.isEmpty() || pageOf(dialog) != QLatin1String("bttask_stackedPage"))
                return;
            summary = widget<QLabel>(dialog, "bttask_downloadspacesizes_label")->text();
            after = volumeSpace(m_downloads);
            QTest::mouseClick(widget<QPushButton>(dialog, "bttask_cancel_pushButton"), Qt::LeftButton);
        };
        // Other programs write to the volume too: the page's figure lies between two readings.
        const VolumeSpace before = volumeSpace(m_downloads);
        m_fixture.start({peer.torrentFilePath()});
        QTRY_VERIFY_WITH_TIMEOUT(!summary.isEmpty(), 20000);
        QVERIFY(before.available > 0 && after.available > 0);
        const QString suffix = QStringLiteral(" Free Disk Space");
        QVERIFY2(summary.endsWith(suffix), qPrintable(summary));
        const QString figure = summary.section(QStringLiteral(" - "), -1).chopped(suffix.size());
        const double shown = sizeTextBytes(figure);
        // The text keeps two decimals of its unit. Tests running beside this one write to the
        // volume between the readings and the page's own, up to a gibibyte; the blocks kept for
        // root (5 % of an ext4 volume) lie well beyond that on a volume that keeps any.
        const double unitBytes = std::pow(1024.0, std::floor(std::log(qMax(shown, 1.0)) / std::log(1024.0)));
        const double slack = 0.006 * unitBytes + 1024.0 * 1024 * 1024;
        const double low = qMin(before.available, after.available) - slack;
        const double high = qMax(before.available, after.available) + slack;
        QVERIFY2(shown >= low && shown <= high,
                 qPrintable(QStringLiteral("%1 shown; f_bavail × f_frsize %2 to %3 bytes, f_bfree × f_frsize %4")
                                .arg(figure)
                                .arg(before.available, 0, 'f', 0)
                                .arg(after.available, 0, 'f', 0)
                                .arg(after.free, 0, 'f', 0)));
        QTRY_COMPARE(table()->rowCount(), 0);
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    // A torrent whose data is already in the folder seeds at once; its "Time Elapsed" counts
    // like that of any running task.
    void seedingTorrentCountsItsTime()
    {
        BtTestPeer maker;
        QVERIFY(maker.seed(m_downloads, QStringLiteral("Elapsed"), {{QStringLiteral("e.bin"), 60000}}));
        QVERIFY(startTorrentFile(maker.torrentFilePath()));
        QTRY_COMPARE(table()->rowCount(), 1);
        QCOMPARE(savePathOf(0), m_downloads + QStringLiteral("/Elapsed"));
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Seeding"), 60000);
        const auto elapsed = [this] {
            const QTableWidgetItem* cell = table()->item(0, TimeElapsedColumn);
            return cell ? durationSeconds(cell->text()) : -1;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(elapsed() > 0, qPrintable(table()->item(0, TimeElapsedColumn)->text()), 30000);
        const int first = elapsed();
        QTRY_VERIFY2_WITH_TIMEOUT(elapsed() > first, qPrintable(table()->item(0, TimeElapsedColumn)->text()), 30000);
        QCOMPARE(statusOf(0), QStringLiteral("Seeding"));
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    void magnetWithTwoInfoHashes_data()
    {
        QTest::addColumn<bool>("firstSeeded");
        QTest::newRow("the first is seeded") << true;
        QTest::newRow("the second is seeded") << false;
    }

    // A magnet naming two torrents names the first, as the open-link window reads it: that one
    // is added and fetched, the other never. Its row can be deleted in every state, "Loading"
    // (a torrent still without metadata) included.
    void magnetWithTwoInfoHashes()
    {
        QFETCH(bool, firstSeeded);
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed-twice-%1").arg(firstSeeded)), QStringLiteral("Twice.bin"),
                          {{QString(), 70000}}));
        QVERIFY(peer.waitUntilSeeding(20000));
        const QString otherHash = QStringLiteral("0123456789abcdef0123456789abcdef01234567");
        const QString other = QStringLiteral("xt=urn:btih:") + otherHash;
        const QString seeded = peer.magnetUri(true).mid(int(qstrlen("magnet:?")));
        const QString link = firstSeeded ? QStringLiteral("magnet:?") + seeded + QLatin1Char('&') + other
                                         : QStringLiteral("magnet:?") + other + QLatin1Char('&') + seeded;
        lt::sha1_hash otherInfoHash;
        QCOMPARE(QByteArray::fromHex(otherHash.toLatin1()).size(), 20);
        otherInfoHash.assign(QByteArray::fromHex(otherHash.toLatin1()).constData());
        const lt::sha1_hash firstHash = firstSeeded ? peer.infoHash() : otherInfoHash;
        const lt::sha1_hash secondHash = firstSeeded ? otherInfoHash : peer.infoHash();

        m_fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(&m_fixture.window()));
        QVERIFY(m_fixture.awaitStartupPages());
        bool typed = false;
        m_fixture.onModal = [&](QWidget* modal) {
            auto* open = qobject_cast<ApOpenLinkGui*>(modal);
            if (!open || typed)
                return;
            typeInto(widget<QLineEdit>(open, "link_lineEdit"), link);
            typed = true;
            QTest::mouseClick(widget<QPushButton>(open, "ok_pushButton"), Qt::LeftButton);
        };
        QGuiApplication::clipboard()->setText(QStringLiteral("not a link"));
        VorlaTest::child<QAction>(m_fixture.window(), "actionOpen_MagnetUri_InfoHash")->trigger();
        m_fixture.onModal = nullptr;
        QVERIFY(typed);
        QTRY_COMPARE(table()->rowCount(), 1);
        const QString key = table()->item(0, TypeColumn)->data(Qt::UserRole).toString();
        const auto session = [this] { return m_fixture.window().manager->globalParams.session; };
        QTRY_VERIFY_WITH_TIMEOUT(session() && session()->find_torrent(firstHash).is_valid(), 30000);
        QVERIFY(!session()->find_torrent(secondHash).is_valid());
        if (firstSeeded) {
            const QString target = m_downloads + QStringLiteral("/Twice.bin");
            QVERIFY(VorlaTest::waitUntil([&] { return readAll(target) == BtTestPeer::fileContent(0, 70000); }, 90000));
            QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Seeding"), 60000);
        } else {
            QCOMPARE(statusOf(0), QStringLiteral("Loading"));
        }
        QVERIFY(!session()->find_torrent(secondHash).is_valid());

        // Deleted as a user deletes it: the row clicked, then the Delete key.
        MainWindow& window = m_fixture.window();
        QApplication::setActiveWindow(&window);
        QTRY_VERIFY(window.isActiveWindow());
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table()->visualItemRect(table()->item(0, TaskNameColumn)).center());
        QTRY_VERIFY(table()->item(0, TaskNameColumn)->isSelected());
        QTest::keyClick(table(), Qt::Key_Delete);
        QCOMPARE(table()->rowCount(), 0);
        QVERIFY(!VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/") + key + QStringLiteral("/TaskType")).isValid());
        QTRY_VERIFY_WITH_TIMEOUT(!session()->find_torrent(firstHash).is_valid(), 30000);
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    // An HTTP task whose file would lie inside a torrent's folder (seeding once complete, from
    // a torrent file or a magnet link, or still downloading), or be a waiting download's file
    // reached through a link to its folder ("lnk"), is refused on its page in the window's
    // words: no second row, and the other task's data stays as it was.
    void httpTaskMeetingAnotherTasksData_data()
    {
        QTest::addColumn<QString>("first");  // "torrent", "magnet", "unfed torrent" or "http"
        QTest::addColumn<QString>("chosen"); // where the HTTP task is to go, in the round's folder
        QTest::addColumn<QString>("name");
        QTest::newRow("inside a completed folder torrent") << "torrent" << "Foo" << "c.bin";
        QTest::newRow("inside a completed magnet's folder") << "magnet" << "Foo" << "c.bin";
        QTest::newRow("inside a downloading torrent's folder") << "unfed torrent" << "Foo" << "c.bin";
        QTest::newRow("one file through a link") << "http" << "lnk" << "x.bin";
    }

    void httpTaskMeetingAnotherTasksData()
    {
        QFETCH(QString, first);
        QFETCH(QString, chosen);
        QFETCH(QString, name);
        const QString folder = m_dir.filePath(QStringLiteral("meet-%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(folder, folder + QStringLiteral("/lnk")));
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/DownloadedTo"), folder);
        const auto restore = qScopeGuard([this] {
            VorlaAppFixture::storeValue(QStringLiteral("Config/General/DownloadedTo"), m_downloads);
        });
        // The HTTP task's server answers nothing: its file is not made while it waits.
        const QString url = m_http.url(QStringLiteral("/meet/x.bin"));
        m_http.addHang(QStringLiteral("/meet/x.bin"));

        BtTestPeer peer;
        const bool fed = first == QLatin1String("torrent") || first == QLatin1String("magnet");
        QList<QByteArray> before;
        if (first == QLatin1String("http")) {
            QVERIFY(startOnTheHttpPage(url, QStringLiteral("x.bin")));
            QVERIFY(!QFile::exists(folder + QStringLiteral("/x.bin")));
        } else {
            QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed-%1").arg(QTest::currentDataTag())),
                              QStringLiteral("Foo"),
                              {{QStringLiteral("a.bin"), 40000}, {QStringLiteral("b.bin"), 40000}}));
            QVERIFY(peer.waitUntilSeeding(20000));
            if (first == QLatin1String("magnet")) {
                m_fixture.start({peer.magnetUri(true)});
            } else {
                QVERIFY(startTorrentFile(peer.torrentFilePath()));
            }
            QTRY_COMPARE(table()->rowCount(), 1);
            if (fed) {
                QVERIFY(fetchedFrom(peer, folder + QStringLiteral("/Foo/b.bin"), BtTestPeer::fileContent(1, 40000)));
                QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Seeding"), 60000);
                before = {readAll(folder + QStringLiteral("/Foo/a.bin")), readAll(folder + QStringLiteral("/Foo/b.bin"))};
                QCOMPARE(before.first(), BtTestPeer::fileContent(0, 40000));
            }
        }

        VorlaAppFixture::storeValue(QStringLiteral("Config/General/DownloadedTo"),
                                    folder + QLatin1Char('/') + chosen);
        QVERIFY(!startOnTheHttpPage(url, name));
        QCOMPARE(m_fixture.messages(),
                 QStringList{QStringLiteral("A task with the same path already exists. This task cannot be added.")});
        QCOMPARE(table()->rowCount(), 1);
        QVERIFY(!QFile::exists(folder + QLatin1Char('/') + chosen + QLatin1Char('/') + name));
        if (fed) {
            QCOMPARE(statusOf(0), QStringLiteral("Seeding"));
            QCOMPARE((QList<QByteArray>{readAll(folder + QStringLiteral("/Foo/a.bin")),
                                        readAll(folder + QStringLiteral("/Foo/b.bin"))}),
                     before);
        }
    }

    // A task added while its folder is a folder of its own, which the user then moves away and
    // puts a link into a seeding torrent's folder in its place: an HTTP download whose server has
    // not answered yet, one stopped part-way and started again, and a torrent of a file named as
    // one of the first's, stopped before it had a byte and started again, or running and still
    // waiting for its seeder (which it is told of only after the link). It fails, its row
    // naming the torrent's folder as the path another task uses, and nothing is written through
    // the link: the torrent's files stay as they were, and it goes on seeding.
    void taskThroughALinkMadeAfterItWasAdded_data()
    {
        QTest::addColumn<QString>("second"); // "http" or "torrent"
        QTest::addColumn<bool>("stopped");   // stopped before the link is made, started after it
        QTest::newRow("an HTTP download waiting for its server") << "http" << false;
        QTest::newRow("an HTTP download stopped, then started") << "http" << true;
        QTest::newRow("a torrent stopped, then started") << "torrent" << true;
        QTest::newRow("a torrent waiting for its seeder") << "torrent" << false;
    }

    void taskThroughALinkMadeAfterItWasAdded()
    {
        QFETCH(QString, second);
        QFETCH(bool, stopped);
        const QString round = QString::number(++m_round);
        const QString folder = m_dir.filePath(QStringLiteral("relinked-") + round);
        QVERIFY(QDir().mkpath(folder));
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/DownloadedTo"), folder);
        const auto restore = qScopeGuard([this] {
            VorlaAppFixture::storeValue(QStringLiteral("Config/General/DownloadedTo"), m_downloads);
        });
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed-relinked-") + round), QStringLiteral("Foo"),
                          {{QStringLiteral("a.bin"), 40000}, {QStringLiteral("b.bin"), 40000}}));
        QVERIFY(peer.waitUntilSeeding(20000));
        QVERIFY(startTorrentFile(peer.torrentFilePath()));
        QTRY_COMPARE(table()->rowCount(), 1);
        const QString held = folder + QStringLiteral("/Foo");
        const auto unchanged = [&] {
            return QDir(held).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                       == QStringList({QStringLiteral("a.bin"), QStringLiteral("b.bin")})
                   && readAll(held + QStringLiteral("/a.bin")) == BtTestPeer::fileContent(0, 40000)
                   && readAll(held + QStringLiteral("/b.bin")) == BtTestPeer::fileContent(1, 40000);
        };
        QVERIFY(fetchFrom(peer, unchanged));
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Seeding"), 60000);

        const QString linked = folder + QStringLiteral("/L");
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/DownloadedTo"), linked);
        const QString served = QStringLiteral("/relinked%1/a.bin").arg(round);
        BtTestPeer other;
        if (second == QLatin1String("http")) {
            VorlaTest::HttpFileOptions options;
            // Held back, or slow enough to be stopped part-way.
            options.heldUntilReleased = !stopped;
            options.bytesPerSecond = 20000;
            m_http.addFile(served, 300000, options);
            QVERIFY(startOnTheHttpPage(m_http.url(served), QStringLiteral("a.bin")));
            QTRY_VERIFY(!m_http.requestsFor(served).isEmpty());
        } else {
            QVERIFY(other.seed(m_dir.filePath(QStringLiteral("other-relinked-") + round), QStringLiteral("a.bin"),
                               {{QString(), 30000}}));
            QVERIFY(other.waitUntilSeeding(20000));
            QVERIFY(startTorrentFile(other.torrentFilePath()));
        }
        QTRY_COMPARE(table()->rowCount(), 2);
        QCOMPARE(savePathOf(1), linked + QStringLiteral("/a.bin"));
        if (stopped) {
            QTRY_COMPARE(rowStateOf(1), int(ApGlobals::Vrl::StateDownloading));
            pressOn(1, "actionStop");
            QTRY_COMPARE(statusOf(1), QStringLiteral("Stopped"));
        } else if (second == QLatin1String("torrent")) {
            // Its files checked, it runs.
            QVERIFY(VorlaTest::waitUntil(
                [&] {
                    lt::session* session = m_fixture.window().manager->globalParams.session;
                    const lt::torrent_handle h =
                        session ? session->find_torrent(other.infoHash()) : lt::torrent_handle();
                    if (!h.is_valid())
                        return false;
                    const lt::torrent_status st = h.status();
                    return st.state == lt::torrent_status::downloading && !(st.flags & lt::torrent_flags::paused);
                },
                20000));
        }
        QVERIFY(QDir().rename(linked, linked + QStringLiteral("-moved")));
        QVERIFY(QFile::link(held, linked));
        if (stopped)
            pressOn(1, "actionStart");
        else
            m_http.release(served);

        const QString reason = ApFailureReason::usedByAnotherTask(QDir::toNativeSeparators(held));
        const auto refused = [&] {
            return statusOf(1) == QLatin1String("Failed") && statusToolTipOf(1).contains(reason);
        };
        // A torrent is told where its seeder is: without the refusal it would fetch through the link.
        const bool failed =
            second == QLatin1String("torrent") ? fetchFrom(other, refused) : VorlaTest::waitUntil(refused, 30000);
        QVERIFY2(failed, qPrintable(QStringLiteral("the row says %1 (%2)").arg(statusOf(1), statusToolTipOf(1))));
        QVERIFY(unchanged());
        QCOMPARE(statusOf(0), QStringLiteral("Seeding"));
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    void torrentUrl_data()
    {
        QTest::addColumn<bool>("onTheCommandLine");
        QTest::newRow("given on the command line") << true;
        QTest::newRow("typed into the open-link window") << false;
    }

    // A torrent URL is fetched through the open-link window, its torrent shown on the torrent
    // page, and Start downloads the content.
    void torrentUrl()
    {
        QFETCH(bool, onTheCommandLine);
        const QString name = onTheCommandLine ? QStringLiteral("FromCommandLine") : QStringLiteral("FromWindow");
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed-url")), name, {{QString(), 60000}}));
        QVERIFY(peer.waitUntilSeeding(20000));
        const QString path = QStringLiteral("/torrents/%1.torrent").arg(name);
        m_http.addData(path, peer.torrentBytes());
        const QString url = m_http.url(path);

        QString offered;
        bool fetchAsked = false;
        bool started = false;
        QString shownName;
        m_fixture.onModal = [&](QWidget* modal) {
            if (auto* link = qobject_cast<ApOpenLinkGui*>(modal)) {
                if (fetchAsked)
                    return;
                auto* edit = widget<QLineEdit>(link, "link_lineEdit");
                offered = edit->text();
                if (!onTheCommandLine)
                    typeInto(edit, url);
                fetchAsked = true;
                QTest::mouseClick(widget<QPushButton>(link, "ok_pushButton"), Qt::LeftButton);
                return;
            }
            auto* dialog = qobject_cast<ApNewTaskDialog*>(modal);
            if (!dialog || started || pageOf(dialog) != QLatin1String("bttask_stackedPage"))
                return;
            shownName = widget<QLabel>(dialog, "bttask_torrentname_label")->text();
            started = true;
            QTest::mouseClick(widget<QPushButton>(dialog, "bttask_startdownload_pushButton"), Qt::LeftButton);
        };
        if (onTheCommandLine) {
            m_fixture.start({url});
        } else {
            m_fixture.start({QStringLiteral("/bg")});
            QGuiApplication::clipboard()->setText(QStringLiteral("not a link"));
            VorlaTest::child<QAction>(m_fixture.window(), "actionOpen_Torrent_Url")->trigger();
        }
        QTRY_VERIFY_WITH_TIMEOUT(started, 30000);
        QCOMPARE(offered, onTheCommandLine ? url : QString());
        QCOMPARE(shownName, name);
        QTRY_COMPARE(table()->rowCount(), 1);
        const QString target = m_downloads + QLatin1Char('/') + name;
        QCOMPARE(savePathOf(0), target);
        QVERIFY(fetchedFrom(peer, target, BtTestPeer::fileContent(0, 60000)));
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Seeding"), 60000);
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    void createNewTorrent_data()
    {
        QTest::addColumn<QString>("sourceName");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("seed");
        QTest::newRow("single file") << "Holiday.bin" << QStringList{QString()} << true;
        QTest::newRow("folder") << "Trip Ö" << QStringList{"day 1.jpg", "day 2/a.jpg", "notes.txt"} << true;
        QTest::newRow("not seeded") << "Kept.bin" << QStringList{QString()} << false;
    }

    // "Create New Torrent": a file or folder chosen in the chooser, Generate, then Finish with
    // seeding gives a seeding row; a plain session downloads the content from it. Without
    // seeding, the torrent file stays and no task is made.
    void createNewTorrent()
    {
        QFETCH(QString, sourceName);
        QFETCH(QStringList, files);
        QFETCH(bool, seed);
        const bool isFolder = !files.first().isEmpty();
        const QString folder = m_dir.filePath(QStringLiteral("made"));
        const QString source = folder + QLatin1Char('/') + sourceName;
        qint64 total = 0;
        for (int i = 0; i < files.size(); ++i) {
            const QString path = isFolder ? source + QLatin1Char('/') + files.at(i) : source;
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            const QByteArray content = VorlaTest::HttpTestServer::pattern(21 + i, 0, 300000 + 1000 * i);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), qint64(content.size()));
            total += content.size();
        }
        m_fixture.start({QStringLiteral("/bg")});
        bool kindChosen = !isFolder;
        bool trackersOff = false;
        bool chooserOpened = false;
        bool chosen = false;
        bool generated = false;
        QString proposedTorrent;
        m_fixture.onModal = [&](QWidget* modal) {
            if (auto* chooser = qobject_cast<QFileDialog*>(modal)) {
                if (chosen)
                    return;
                chosen = true;
                auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                name->setText(source);
                QTest::keyClick(name, Qt::Key_Return);
                return;
            }
            auto* dialog = qobject_cast<ApNewTaskDialog*>(modal);
            if (!dialog || generated || pageOf(dialog) != QLatin1String("newtorrenttask_stackedPage"))
                return;
            if (!kindChosen) {
                kindChosen = true;
                QTest::mouseClick(widget<QRadioButton>(dialog, "newtorrenttask_addfolder_radioButton"), Qt::LeftButton,
                                  Qt::NoModifier, QPoint(5, 5));
                return;
            }
            // The test seeds: a default tracker would be looked up off this machine.
            if (!trackersOff) {
                trackersOff = true;
                QTest::mouseClick(widget<QCheckBox>(dialog, "newtorrenttask_defaulttrackers_checkBox"), Qt::LeftButton,
                                  Qt::NoModifier, QPoint(5, 5));
                QVERIFY(widget<QPlainTextEdit>(dialog, "newtorrenttask_trackers_plainTextEdit")->toPlainText().isEmpty());
            }
            if (!chooserOpened) {
                chooserOpened = true;
                clickLater(widget<QPushButton>(dialog, "newtorrenttask_addfilefolder_pushButton"));
                return;
            }
            auto* generate = widget<QPushButton>(dialog, "newtorrenttask_generate_pushButton");
            if (!generate->isEnabled())
                return;
            proposedTorrent = widget<QLineEdit>(dialog, "newtorrenttask_torrentpath_lineEdit")->text();
            generated = true;
            clickLater(generate);
        };
        VorlaTest::child<QAction>(m_fixture.window(), "actionCreate_Torrent")->trigger();
        QVERIFY(chosen);
        QVERIFY(trackersOff);
        QVERIFY(generated);
        QCOMPARE(proposedTorrent, source + QStringLiteral(".torrent"));

        ApTorrentGenResultsDialog* results =
            VorlaTest::inside(m_fixture.window()).newTaskDialog().torrentGenResultsDialog();
        auto* finish = widget<QPushButton>(results, "finish_pushButton");
        QTRY_VERIFY_WITH_TIMEOUT(results->isVisible() && finish->isEnabled(), 60000);
        auto* seeding = widget<QCheckBox>(results, "seedingafterfinish_checkBox");
        QVERIFY(seeding->isChecked());
        QVERIFY(!widget<QLabel>(results, "infohash_label")->text().isEmpty());
        if (!seed)
            QTest::mouseClick(seeding, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(seeding->isChecked(), seed);
        QTest::mouseClick(finish, Qt::LeftButton);
        QTRY_VERIFY(!results->isVisible());
        if (!seed) {
            QTest::qWait(300);
            QCOMPARE(table()->rowCount(), 0);
            ApSettings settings;
            settings.beginGroup(QStringLiteral("DownloadTasks"));
            QCOMPARE(settings.childGroups(), QStringList());
            lt::error_code ec;
            const lt::torrent_info kept(QFile::encodeName(proposedTorrent).toStdString(), ec);
            QVERIFY2(!ec, ec.message().c_str());
            QCOMPARE(kept.total_size(), total);
            QVERIFY(kept.trackers().empty());
            QCOMPARE(m_fixture.messages(), QStringList());
            return;
        }

        QTRY_COMPARE(table()->rowCount(), 1);
        QCOMPARE(table()->item(0, TypeColumn)->text(), QStringLiteral("BT"));
        QCOMPARE(savePathOf(0), source);
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Seeding"), 60000);
        const QString key = table()->item(0, TypeColumn)->data(Qt::UserRole).toString();
        const QString group = QStringLiteral("DownloadTasks/") + key + QLatin1Char('/');
        QCOMPARE(VorlaAppFixture::storedValue(group + QStringLiteral("TaskType")).toInt(), 0);
        QCOMPARE(VorlaAppFixture::storedValue(group + QStringLiteral("Size")).toLongLong(), total);
        QCOMPARE(VorlaAppFixture::storedValue(group + QStringLiteral("CompletedSize")).toLongLong(), total);

        // A plain session fetches the content from the program over 127.0.0.1.
        lt::session leecher(lt::session_params(BtTestPeer::loopbackSettings()));
        const QString into = m_dir.filePath(QStringLiteral("fetched-") + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(into));
        lt::add_torrent_params atp;
        lt::error_code ec;
        atp.ti = std::make_shared<lt::torrent_info>(QFile::encodeName(proposedTorrent).toStdString(), ec);
        QVERIFY2(!ec, ec.message().c_str());
        QVERIFY(atp.ti->trackers().empty());
        atp.save_path = QFile::encodeName(into).toStdString();
        lt::torrent_handle h = leecher.add_torrent(atp, ec);
        QVERIFY2(!ec, ec.message().c_str());
        const int enginePort = m_fixture.window().manager->globalParams.session->listen_port();
        QVERIFY(enginePort > 0);
        QVERIFY(VorlaTest::waitUntil(
            [&] {
                const lt::torrent_status st = h.status();
                if (st.is_seeding)
                    return true;
                if (st.num_peers == 0)
                    h.connect_peer(lt::tcp::endpoint(lt::make_address("127.0.0.1"), static_cast<unsigned short>(enginePort)));
                return false;
            },
            90000));
        // A piece counts as had once it passed its hash, which the library may check before its
        // last blocks reach the file: the copies are compared once they are written.
        for (const QString& file : files) {
            const QString relative = sourceName + (isFolder ? QLatin1Char('/') + file : QString());
            QVERIFY2(VorlaTest::waitUntil(
                         [&] {
                             return readAll(into + QLatin1Char('/') + relative)
                                    == readAll(folder + QLatin1Char('/') + relative);
                         },
                         60000),
                     qPrintable(relative));
        }
        QCOMPARE(m_fixture.messages(), QStringList());
    }

private:
    VorlaAppFixture m_fixture;
    QTemporaryDir m_dir;
    QString m_downloads;
    VorlaTest::HttpTestServer m_http;
    int m_round = 0;
};

VORLA_APP_TEST_MAIN(TestNewTasksInTheWindow)
#include "test_new_tasks_in_the_window.moc"
