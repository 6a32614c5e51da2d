// Torrents as a user meets them in the real window, fed by a seeding session on 127.0.0.1:
// the names a torrent or a magnet link gives land in the download folder without a leading
// dot and the row names what is there, also after a restart; "Delete Task and Files" on an
// unfinished torrent leaves the file the user already had and left out; a later torrent of a
// magnet's real name, or whose data would hold a seeding task's file or reach it through a
// link, leaves that data alone; and a torrent that fails names the disk's reason, whole, in
// its row and in its Statistics tab, also after a restart, which holds it failed until the
// user starts it.
#include "support/app/vorla_app_fixture.h"

#include "core/ap_settings.h"
#include "core/ap_local_server_name.h"
#include "dialogs/newtask/ap_new_task_dialog.h"
#include "engine/ap_vrl_manager.h"
#include "engine/net/ap_failure_reason.h"
#include "support/bt_test_peer.h"
#include "support/find_child.h"
#include "support/http_test_server.h"
#include "support/small_disk.h"
#include "support/testutil.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLocalSocket>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWidget>
#include <QtEndian>

#include <libtorrent/session.hpp>
#include <libtorrent/settings_pack.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_status.hpp>

using namespace ApGlobals::Ui;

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

bool onTorrentPage(ApNewTaskDialog* dialog)
{
    return dialog
           && widget<QStackedWidget>(dialog, "tasks_stackedWidget")->currentWidget()->objectName()
                  == QLatin1String("bttask_stackedPage");
}

// Everything in a folder, hidden entries included, as paths relative to it.
QStringList listing(const QString& folder)
{
    QStringList out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        out << name;
        const QFileInfo entry(dir.filePath(name));
        if (entry.isDir() && !entry.isSymLink()) {
            for (const QString& inner : listing(entry.filePath()))
                out << name + QLatin1Char('/') + inner;
        }
    }
    out.sort();
    return out;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// A tracker's answer to every announce: the seeder, in the compact form, and the half hour
// until the next announce that trackers commonly ask for.
QByteArray trackerReply(const BtTestPeer& seeder)
{
    QByteArray peer(6, Qt::Uninitialized);
    qToBigEndian<quint32>(0x7f000001, peer.data());
    qToBigEndian<quint16>(seeder.port(), peer.data() + 4);
    return "d8:intervali1800e12:min intervali1800e5:peers6:" + peer + "e";
}

} // namespace

class TestTorrentsInTheWindow : public QObject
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
    QString taskKeyOf(int row) { return table()->item(row, TypeColumn)->data(Qt::UserRole).toString(); }
    QString nameOf(int row) { return table()->item(row, TaskNameColumn)->text(); }
    QString savePathOf(int row) { return table()->item(row, TaskNameColumn)->data(Qt::UserRole).toString(); }

    // The torrent file goes in on the command line; its page's Start adds the row, after
    // `onPage` has done what the user does there.
    bool startTorrentFile(const QString& torrentFile, const std::function<void(ApNewTaskDialog*)>& onPage = {})
    {
        bool started = false;
        m_fixture.onModal = [&](QWidget* modal) {
            auto* dialog = qobject_cast<ApNewTaskDialog*>(modal);
            if (started || !onTorrentPage(dialog))
                return;
            if (onPage)
                onPage(dialog);
            started = true;
            QTest::mouseClick(widget<QPushButton>(dialog, "bttask_startdownload_pushButton"), Qt::LeftButton);
        };
        m_fixture.start({torrentFile});
        const bool added = VorlaTest::waitUntil([&] { return started && table()->rowCount() == 1; }, 30000);
        m_fixture.onModal = nullptr;
        return added;
    }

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

    void clickRow(int row)
    {
        // A message box shown earlier took the activation; the user's clicks go to the window.
        QApplication::setActiveWindow(&m_fixture.window());
        QTRY_VERIFY(m_fixture.window().isActiveWindow());
        table()->clearSelection();
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table()->visualItemRect(table()->item(row, TaskNameColumn)).center());
    }

    // The user opens the row's Statistics tab, in the window at its size and then in a small
    // one: its state says "Failed: " and the reason, whole, and so does its tool tip.
    void statisticsSayWhy(const QString& reason)
    {
        MainWindow& window = m_fixture.window();
        // The start-up pages clear the selection and the lower page when they end.
        QVERIFY(m_fixture.awaitStartupPages());
        clickRow(0);
        QTRY_COMPARE(VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")->currentWidget(),
                     VorlaTest::child<QWidget>(window, "taskinfo_bt_stackedPage"));
        openPaneTab("taskinfo_bt_statistics_tab");
        QLabel* state = VorlaTest::child<QLabel>(window, "taskinfo_bt_state_label");
        QVERIFY2(VorlaTest::waitUntil(
                     [&] { return state->text().startsWith(QLatin1String("Failed: ")) && state->text().contains(reason); },
                     30000),
                 qPrintable(state->text()));
        QCOMPARE(state->toolTip(), state->text());
        // The window as it opens, a large one and the smallest it goes.
        const QSize size = window.size();
        for (const QSize& shown : {size, QSize(1280, 900), QSize(320, 240)}) {
            window.resize(shown);
            QVERIFY2(VorlaTest::waitUntil([&] { return stateShownWhole(state).isEmpty(); }, 10000),
                     qPrintable(QStringLiteral("%1x%2: %3").arg(window.width()).arg(window.height()).arg(stateShownWhole(state))));
        }
        window.resize(size);
    }

    // The user clicks a tab of the row's detail pane.
    void openPaneTab(const char* name)
    {
        auto* tabWidget = VorlaTest::child<QTabWidget>(m_fixture.window(), "taskinfo_bt_tabWidget");
        QWidget* tab = VorlaTest::child<QWidget>(m_fixture.window(), name);
        QTest::mouseClick(tabWidget->tabBar(), Qt::LeftButton, {},
                          tabWidget->tabBar()->tabRect(tabWidget->indexOf(tab)).center());
        QTRY_COMPARE(tabWidget->currentWidget(), tab);
    }

    // A file's row on the pane's files page as the user reads it: its status and its bar.
    QString fileShown(int row)
    {
        auto* files = VorlaTest::child<QTableWidget>(m_fixture.window(), "taskinfo_bt_files_tableWidget");
        QTableWidgetItem* status = files->item(row, 0);
        auto* bar = qobject_cast<QProgressBar*>(files->cellWidget(row, 3));
        if (!status || !bar)
            return QStringLiteral("<no row %1>").arg(row);
        return QStringLiteral("%1 %2 %").arg(status->text()).arg(bar->value());
    }

    // Empty when the label shows its text whole, readable and uncut: it has room for twenty
    // characters a line, its height holds every line the text needs at its width (lines
    // broken anywhere, as a path must be), its last line is drawn, and no frame around it
    // cuts it.
    static QString stateShownWhole(QLabel* state)
    {
        const QFontMetrics metrics = state->fontMetrics();
        const QRect room = state->contentsRect().adjusted(state->margin(), state->margin(), -state->margin(),
                                                          -state->margin());
        if (room.width() < 20 * metrics.averageCharWidth())
            return QStringLiteral("%1 px wide, too narrow to read").arg(room.width());
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWrapAnywhere, state->text());
        if (needed.height() > room.height())
            return QStringLiteral("needs %1 px high at %2 px wide, has %3").arg(needed.height()).arg(room.width()).arg(room.height());
        // Each ancestor up to the scroll area's contents holds the label whole.
        for (QWidget* w = state; w->parentWidget() && w->objectName() != QLatin1String("scrollAreaWidgetContents_2");
             w = w->parentWidget()) {
            const QRect inParent(state->mapTo(w->parentWidget(), QPoint(0, 0)), state->size());
            if (!w->parentWidget()->rect().contains(inParent))
                return QStringLiteral("cut by %1").arg(w->parentWidget()->objectName());
        }
        // The text's colour in the band of its last line.
        const QImage image = state->grab().toImage();
        const QColor ink = state->palette().color(QPalette::WindowText);
        const qreal ratio = image.devicePixelRatio();
        const int bottom = int((room.top() + needed.height()) * ratio);
        for (int y = qMax(0, bottom - int(metrics.height() * ratio)); y < qMin(bottom, image.height()); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (qAbs(c.red() - ink.red()) + qAbs(c.green() - ink.green()) + qAbs(c.blue() - ink.blue()) < 90)
                    return QString();
            }
        }
        return QStringLiteral("nothing drawn on its last line");
    }

    // The torrent's own check box on its page: a click where the box is drawn.
    static void untick(ApNewTaskDialog* dialog, int row)
    {
        auto* files = widget<QTableWidget>(dialog, "bttask_files_tableWidget");
        QStyleOptionViewItem option;
        option.initFrom(files);
        option.rect = files->visualItemRect(files->item(row, 0));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.state |= QStyle::State_Enabled;
        const QRect box = files->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, files);
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, box.center());
    }

    // The torrent file is handed over as a later start of the program does: on its page the
    // user presses Start and, once a box has said why it is refused, Cancel. False when a row
    // came for it instead.
    bool refusedOnItsPage(const QString& torrentFile)
    {
        bool started = false;
        bool cancelled = false;
        m_fixture.onModal = [&](QWidget* modal) {
            auto* dialog = qobject_cast<ApNewTaskDialog*>(modal);
            if (!onTorrentPage(dialog) || cancelled)
                return;
            // The click is posted: the box it opens is answered by the watch that runs this.
            if (!started) {
                started = true;
                QPushButton* start = widget<QPushButton>(dialog, "bttask_startdownload_pushButton");
                QTimer::singleShot(0, start, [start] { QTest::mouseClick(start, Qt::LeftButton); });
            } else if (!m_fixture.messages().isEmpty()) {
                cancelled = true;
                QTest::mouseClick(widget<QPushButton>(dialog, "bttask_cancel_pushButton"), Qt::LeftButton);
            }
        };
        const auto leave = qScopeGuard([this] { m_fixture.onModal = nullptr; });
        const int rows = table()->rowCount();
        QLocalSocket socket;
        socket.connectToServer(ApUtilities::localServerName(QStringLiteral("vorla")));
        if (!socket.waitForConnected(VorlaTest::scaledMs(3000)))
            return false;
        socket.write("{link-url=>[vrl]@" + torrentFile.toUtf8() + "}");
        if (!socket.waitForBytesWritten(VorlaTest::scaledMs(3000)))
            return false;
        // Either it is refused, or a row comes (the fault this guards against).
        VorlaTest::waitUntil([&] { return cancelled || table()->rowCount() > rows; }, 30000);
        return cancelled && table()->rowCount() == rows;
    }

    // The engine's failures noted since the last restart of the program.
    static inline int s_failuresNoted = 0;
    static inline QtMessageHandler s_previousHandler = nullptr;
    static void noteFailures(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (text.startsWith(QLatin1String("BitTorrent task ")) && text.contains(QLatin1String(" failed: ")))
            ++s_failuresNoted;
        if (s_previousHandler)
            s_previousHandler(type, context, text);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        QVERIFY(m_dir.isValid());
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

    // A torrent named like a login script or a configuration folder lands under a name without
    // the leading dot; one whose name hides characters (zero-width, isolates of bidirectional
    // text) lands under the name it reads as; one too long for a name keeps its extension;
    // what its folder holds keeps its names; the row names what is there.
    void torrentNamesLandWithoutALeadingDot_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("files"); // below the torrent's folder; none for a single file
        QTest::addColumn<QString>("saved");
        QTest::newRow("login script") << ".bash_login" << QStringList() << "bash_login";
        QTest::newRow("autostart entry") << ".config" << QStringList{"autostart/x.desktop", "autostart/.keep"}
                                         << "config";
        QTest::newRow("hidden characters") << QString::fromUtf8("ann\u200Bual\u2067report\u2069.pdf")
                                           << QStringList() << "annualreport.pdf";
        QTest::newRow("a folder's hidden characters")
            << QString::fromUtf8("Al\u200Dbum\u2060") << QStringList{"one.bin"} << "Album";
        QTest::newRow("too long, in wide characters")
            << QString(80, QChar(0x4e2d)) + ".mkv" << QStringList() << QString(78, QChar(0x4e2d)) + ".mkv";
    }

    void torrentNamesLandWithoutALeadingDot()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, files);
        QFETCH(QString, saved);
        QList<BtTestPeer::File> content;
        for (const QString& file : files)
            content.append({file, 40000});
        if (content.isEmpty())
            content.append({QString(), 40000});
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed%1").arg(m_round)), name, content));
        QVERIFY(peer.waitUntilSeeding(20000));

        QVERIFY(startTorrentFile(peer.torrentFilePath()));
        QStringList expected{saved};
        for (const QString& file : files) {
            for (QString part = file; part.contains(QLatin1Char('/')); part = part.section(QLatin1Char('/'), 0, -2))
                expected << saved + QLatin1Char('/') + part.section(QLatin1Char('/'), 0, -2);
            expected << saved + QLatin1Char('/') + file;
        }
        expected.removeDuplicates();
        expected.sort();
        QVERIFY(fetchFrom(peer, [&] {
            for (int i = 0; i < content.size(); ++i) {
                const QString path = m_downloads + QLatin1Char('/') + saved
                                     + (files.isEmpty() ? QString() : QLatin1Char('/') + files.at(i));
                if (readAll(path) != BtTestPeer::fileContent(i, 40000))
                    return false;
            }
            return true;
        }));
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Seeding"), 60000);
        QCOMPARE(listing(m_downloads), expected);
        QCOMPARE(nameOf(0), saved);
        QCOMPARE(savePathOf(0), QDir::toNativeSeparators(m_downloads + QLatin1Char('/') + saved));
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    // A magnet link whose "dn" names the content otherwise, and whose real name holds a ":":
    // once the metadata has come the data is written under the real name by the rule for
    // outside names, and the record says so: after a restart the completed row names the
    // folder that is there.
    void magnetNamedOtherwiseByItsLink()
    {
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed%1").arg(m_round)), QStringLiteral("Real: name"),
                          {{QStringLiteral("x.bin"), 60000}}));
        QVERIFY(peer.waitUntilSeeding(20000));
        const QString link = QStringLiteral("magnet:?xt=urn:btih:") + peer.infoHashHex()
                             + QStringLiteral("&dn=Link%20name&x.pe=127.0.0.1:") + QString::number(peer.port());
        m_fixture.start({link});
        QTRY_COMPARE_WITH_TIMEOUT(table()->rowCount(), 1, 10000);
        QCOMPARE(nameOf(0), QStringLiteral("Link name"));
        const QString written = m_downloads + QStringLiteral("/Real_ name");
        QVERIFY(VorlaTest::waitUntil(
            [&] { return readAll(written + QStringLiteral("/x.bin")) == BtTestPeer::fileContent(0, 60000); }, 90000));
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Seeding"), 60000);
        QCOMPARE(listing(m_downloads), (QStringList{"Real_ name", "Real_ name/x.bin"}));
        const QString key = table()->item(0, TypeColumn)->data(Qt::UserRole).toString();
        m_fixture.stop();

        // Stored as the end of its seeding time stores a task.
        const QString group = QStringLiteral("DownloadTasks/") + key + QLatin1Char('/');
        VorlaAppFixture::storeValue(group + QStringLiteral("State"), int(ApGlobals::Vrl::StateCompleted));
        VorlaAppFixture::storeValue(group + QStringLiteral("CompletedSize"), 60000);
        m_fixture.start();
        QTRY_COMPARE(table()->rowCount(), 1);
        QCOMPARE(statusOf(0), QStringLiteral("Completed"));
        QCOMPARE(nameOf(0), QStringLiteral("Real_ name"));
        QCOMPARE(savePathOf(0), QDir::toNativeSeparators(written));
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    // A magnet link names its content otherwise than its torrent does; once it has its data
    // (here it seeds), the data's path is its own. A torrent file of another torrent whose
    // data takes that name, handed over as a later start of the program does, is refused on
    // its page in the window's words; the one row goes on seeding over its data as it was.
    void laterTorrentLeavesAMagnetsDataAlone()
    {
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed%1").arg(m_round)), QStringLiteral("Real name"),
                          {{QStringLiteral("x.bin"), 60000}}));
        QVERIFY(peer.waitUntilSeeding(20000));
        const QString link = QStringLiteral("magnet:?xt=urn:btih:") + peer.infoHashHex()
                             + QStringLiteral("&dn=Link%20name&x.pe=127.0.0.1:") + QString::number(peer.port());
        m_fixture.start({link});
        QTRY_COMPARE_WITH_TIMEOUT(table()->rowCount(), 1, 10000);
        const QString written = m_downloads + QStringLiteral("/Real name/x.bin");
        QVERIFY(VorlaTest::waitUntil([&] { return readAll(written) == BtTestPeer::fileContent(0, 60000); }, 90000));
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Seeding"), 60000);
        const QStringList before = listing(m_downloads);

        BtTestPeer other;
        QVERIFY(other.seed(m_dir.filePath(QStringLiteral("other%1").arg(m_round)), QStringLiteral("Real name"),
                           {{QStringLiteral("x.bin"), 30000}, {QStringLiteral("y.bin"), 30000}}));
        QVERIFY(refusedOnItsPage(other.torrentFilePath()));
        QCOMPARE(m_fixture.messages(),
                 QStringList{QStringLiteral("A task with the same path already exists. This task cannot be added.")});
        QCOMPARE(table()->rowCount(), 1);
        QCOMPARE(statusOf(0), QStringLiteral("Seeding"));
        QCOMPARE(listing(m_downloads), before);
        QCOMPARE(readAll(written), BtTestPeer::fileContent(0, 60000));
        QVERIFY(!m_fixture.window().manager->globalParams.session.load()->find_torrent(other.infoHash()).is_valid());
    }

    // A later torrent's data meets the file of a task that seeds: a torrent of several files
    // named like the folder that file lies in, saved into that folder's parent; or a torrent
    // of the file's name saved through a link to its folder ("lnk" -> the download folder).
    // Handed over as a later start of the program does, it is refused on its page in the
    // window's words; the one row goes on seeding over its file as it was.
    void laterTorrentMeetingASeedingFile_data()
    {
        QTest::addColumn<bool>("magnet");            // the seeding task came from a magnet link
        QTest::addColumn<QString>("firstFolder");    // where that task was saved
        QTest::addColumn<QString>("laterName");      // the later torrent's name
        QTest::addColumn<bool>("laterHasAFolder");   // its files a.bin and b.bin, or one file
        QTest::addColumn<QString>("laterFolder");    // where it is to be saved
        QTest::newRow("a folder torrent around a magnet's file") << true << "Foo" << "Foo" << true << ".";
        QTest::newRow("a folder torrent around a torrent's file") << false << "Foo" << "Foo" << true << ".";
        QTest::newRow("a torrent through a link over a magnet's file") << true << "." << "a.bin" << false << "lnk";
    }

    void laterTorrentMeetingASeedingFile()
    {
        QFETCH(bool, magnet);
        QFETCH(QString, firstFolder);
        QFETCH(QString, laterName);
        QFETCH(bool, laterHasAFolder);
        QFETCH(QString, laterFolder);
        QVERIFY(QFile::link(m_downloads, m_downloads + QStringLiteral("/lnk")));
        const QString first = QDir::cleanPath(m_downloads + QLatin1Char('/') + firstFolder);
        QVERIFY(QDir().mkpath(first));
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/DownloadedTo"), first);
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed%1").arg(m_round)), QStringLiteral("a.bin"),
                          {{QString(), 60000}}));
        QVERIFY(peer.waitUntilSeeding(20000));
        const QString written = first + QStringLiteral("/a.bin");
        const auto whole = [&] { return readAll(written) == BtTestPeer::fileContent(0, 60000); };
        if (magnet) {
            m_fixture.start({QStringLiteral("magnet:?xt=urn:btih:") + peer.infoHashHex()
                             + QStringLiteral("&dn=a.bin&x.pe=127.0.0.1:") + QString::number(peer.port())});
            QTRY_COMPARE_WITH_TIMEOUT(table()->rowCount(), 1, 10000);
            QVERIFY(VorlaTest::waitUntil(whole, 90000));
        } else {
            QVERIFY(startTorrentFile(peer.torrentFilePath()));
            QVERIFY(fetchFrom(peer, whole));
        }
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Seeding"), 60000);
        const QStringList before = listing(m_downloads);

        VorlaAppFixture::storeValue(QStringLiteral("Config/General/DownloadedTo"),
                                    QDir::cleanPath(m_downloads + QLatin1Char('/') + laterFolder));
        BtTestPeer other;
        const QList<BtTestPeer::File> files = laterHasAFolder
                                                  ? QList<BtTestPeer::File>{{QStringLiteral("a.bin"), 30000},
                                                                            {QStringLiteral("b.bin"), 30000}}
                                                  : QList<BtTestPeer::File>{{QString(), 30000}};
        QVERIFY(other.seed(m_dir.filePath(QStringLiteral("other%1").arg(m_round)), laterName, files));
        QVERIFY(refusedOnItsPage(other.torrentFilePath()));
        QCOMPARE(m_fixture.messages(),
                 QStringList{QStringLiteral("A task with the same path already exists. This task cannot be added.")});
        QCOMPARE(table()->rowCount(), 1);
        QCOMPARE(statusOf(0), QStringLiteral("Seeding"));
        QCOMPARE(listing(m_downloads), before);
        QVERIFY(whole());
        QVERIFY(!m_fixture.window().manager->globalParams.session.load()->find_torrent(other.infoHash()).is_valid());
    }

    // The user already has a file of the torrent, a version of their own, and unticks it on
    // the torrent's page. "Delete Task and Files" before the download has finished takes what
    // the download wrote and leaves the user's file as it was.
    void deletingAnUnfinishedTorrentKeepsTheUsersFile()
    {
        BtTestPeer peer;
        // The user's file shares the pieces at its edges with the files around it.
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed%1").arg(m_round)), QStringLiteral("Pack"),
                          {{QStringLiteral("a.bin"), 40000}, {QStringLiteral("sub/b.bin"), 30000},
                           {QStringLiteral("c.bin"), 600000}}));
        QVERIFY(peer.waitUntilSeeding(20000));
        peer.limitUploads(40 * 1024);
        const QString users = m_downloads + QStringLiteral("/Pack/sub/b.bin");
        const QByteArray own = QByteArray("the user's own copy ").repeated(1500);
        writeFile(users, own);

        QVERIFY(startTorrentFile(peer.torrentFilePath(), [](ApNewTaskDialog* dialog) { untick(dialog, 1); }));
        QVERIFY(fetchFrom(peer, [&] {
            return QFile::exists(m_downloads + QStringLiteral("/Pack/a.bin"))
                   && QFile::exists(m_downloads + QStringLiteral("/Pack/c.bin"))
                   && statusOf(0) == QLatin1String("Downloading");
        }));
        lt::session* session = m_fixture.window().manager->globalParams.session;
        QVERIFY(!session->find_torrent(peer.infoHash()).status().is_finished);
        QCOMPARE(readAll(users), own);

        clickRow(0);
        QTest::keyClick(table(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(m_fixture.messages(), QStringList{"Delete both task and files? Press OK to confirm."});
        QCOMPARE(table()->rowCount(), 0);
        QVERIFY2(VorlaTest::waitUntil(
                     [&] {
                         return !session->find_torrent(peer.infoHash()).is_valid()
                                && listing(m_downloads) == QStringList({"Pack", "Pack/sub", "Pack/sub/b.bin"});
                     },
                     30000),
                 qPrintable(listing(m_downloads).join(QLatin1Char(','))));
        QCOMPARE(readAll(users), own);
    }

    // A torrent whose folder cannot take its data fails, and says why where the user looks:
    // in its row's tool tip and in the Statistics tab of its detail pane, whole, at the
    // window's size and in a small window. After a restart of the program on the same profile
    // it is failed still, with its reason, and held: not run into what failed it. The user's
    // own things in its way stay as they were. Once the cause is gone, Start fetches it; an
    // older record, which holds no reason, runs as it did and finds its reason anew.
    void failedTorrentSaysWhy_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("then"); // after the restart: "held", "started" or "older record"
        QTest::newRow("read-only folder") << "read-only" << "Read-only file system" << "held";
        QTest::newRow("full disk") << "full" << "No space left on device" << "held";
        QTest::newRow("a file where the folder should be") << "file" << "Not a directory" << "held";
        QTest::newRow("a folder where the file should be") << "folder" << "No such device" << "held";
        QTest::newRow("started again once the file is gone") << "file" << "Not a directory" << "started";
        QTest::newRow("an older record without its reason") << "file" << "Not a directory" << "older record";
    }

    void failedTorrentSaysWhy()
    {
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        QFETCH(QString, then);
        VorlaTest::SmallDisk readOnly(1024 * 1024, true);
        VorlaTest::SmallDisk full(64 * 1024);
        QString target = m_downloads;
        // What of the user's is in the torrent's way, and must stay as it is.
        QString users;
        if (folder == QLatin1String("file")) {
            target = m_downloads + QStringLiteral("/not-a-folder");
            users = target;
            writeFile(users, "a file of the user's");
        } else if (folder == QLatin1String("folder")) {
            users = m_downloads + QStringLiteral("/Blocked/big.bin/notes.txt");
            writeFile(users, "the user's notes");
        } else {
            const VorlaTest::SmallDisk& disk = folder == QLatin1String("full") ? full : readOnly;
            if (!disk.mounted())
                QSKIP("a disk of its own needs a mount (root)");
            target = disk.path();
        }
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/DownloadedTo"), target);
        BtTestPeer peer;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed%1").arg(m_round)), QStringLiteral("Blocked"),
                          {{QStringLiteral("big.bin"), 1024 * 1024}}));
        QVERIFY(peer.waitUntilSeeding(20000));

        QVERIFY(startTorrentFile(peer.torrentFilePath()));
        QVERIFY(fetchFrom(peer, [&] { return statusOf(0) == QLatin1String("Failed"); }));
        // The library names a full disk in one of two ways, whichever of its paths meets it
        // first on the machine's timing (both seen on loaded machines): a write's "No space
        // left on device", or "Bad address", the error the kernel gives a copy into a mapped
        // page it cannot back, which the library reports as the torrent's own error. Either
        // way the row shows that reason, and so does everything after it. A read-only disk is
        // named so by a write, or as the missing file's "No such file or directory" when the
        // library's first access to the file is a read (its hashing thread coming before its
        // writing one; seen on a loaded machine).
        if (folder == QLatin1String("full") && statusToolTipOf(0).contains(QLatin1String("Bad address")))
            reason = QStringLiteral("Bad address");
        if (folder == QLatin1String("read-only")
            && statusToolTipOf(0).contains(QLatin1String("No such file or directory")))
            reason = QStringLiteral("No such file or directory");
        QTRY_VERIFY2(statusToolTipOf(0).contains(reason), qPrintable(statusToolTipOf(0)));
        statisticsSayWhy(reason);
        if (QTest::currentTestFailed())
            return;
        const QByteArray usersBytes = users.isEmpty() ? QByteArray() : readAll(users);

        if (then == QLatin1String("older record")) {
            // A record written before reasons were kept: the same, without the reason.
            m_fixture.stop();
            ApSettings settings;
            settings.beginGroup(QStringLiteral("DownloadTasks"));
            const QStringList keys = settings.childGroups();
            QCOMPARE(keys.size(), 1);
            QCOMPARE(settings.value(keys.first() + QStringLiteral("/State")).toInt(), int(ApGlobals::Vrl::StateFailed));
            QVERIFY(settings.contains(keys.first() + QStringLiteral("/FailureReason")));
            settings.remove(keys.first() + QStringLiteral("/FailureReason"));
            settings.sync();
        } else {
            m_fixture.stop();
        }
        s_failuresNoted = 0;
        const QtMessageHandler previous = qInstallMessageHandler(noteFailures);
        s_previousHandler = previous;
        const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        m_fixture.start();
        QTRY_COMPARE(table()->rowCount(), 1);

        if (then == QLatin1String("older record")) {
            // It runs, as such a record always did, and says why it fails once it does.
            QVERIFY(fetchFrom(peer, [&] {
                return statusOf(0) == QLatin1String("Failed") && statusToolTipOf(0).contains(reason);
            }));
            statisticsSayWhy(reason);
            if (QTest::currentTestFailed())
                return;
        } else {
            QCOMPARE(statusOf(0), QStringLiteral("Failed"));
            QVERIFY2(statusToolTipOf(0).contains(reason), qPrintable(statusToolTipOf(0)));
            // Held: in the session, paused, and not run into its cause again, which would fail
            // it anew.
            lt::session* session = m_fixture.window().manager->globalParams.session;
            const auto held = [&] {
                const lt::torrent_handle h = session ? session->find_torrent(peer.infoHash()) : lt::torrent_handle();
                if (!h.is_valid())
                    return false;
                const lt::torrent_status st = h.status();
                return bool(st.flags & lt::torrent_flags::paused) && !(st.flags & lt::torrent_flags::auto_managed);
            };
            QVERIFY2(VorlaTest::waitUntil(held, 30000), qPrintable(statusOf(0)));
            statisticsSayWhy(reason);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(held());
            QCOMPARE(statusOf(0), QStringLiteral("Failed"));
            QCOMPARE(s_failuresNoted, 0);
        }
        if (!users.isEmpty())
            QCOMPARE(readAll(users), usersBytes);

        if (then == QLatin1String("started")) {
            // The cause goes; the user's Start fetches the torrent, and it says so.
            QVERIFY(QFile::remove(users));
            clickRow(0);
            QToolBar* bar = VorlaTest::child<QToolBar>(m_fixture.window(), "mainToolBar");
            QWidget* start = bar->widgetForAction(VorlaTest::child<QAction>(m_fixture.window(), "actionStart"));
            QVERIFY(start && start->isEnabled());
            QTest::mouseClick(start, Qt::LeftButton);
            QVERIFY2(fetchFrom(peer,
                               [&] {
                                   return statusOf(0) == QLatin1String("Completed")
                                          || statusOf(0) == QLatin1String("Seeding");
                               }),
                     qPrintable(statusOf(0)));
            QCOMPARE(readAll(target + QStringLiteral("/Blocked/big.bin")),
                     readAll(peer.contentPath() + QStringLiteral("/big.bin")));
            // The reason went with the run that failed.
            QVERIFY(!VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/%1/FailureReason").arg(taskKeyOf(0)))
                         .isValid());
        }
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    // A file of a torrent taken away while it downloads: removed, moved away, its save folder
    // removed, one of two files removed, or replaced by a smaller file. The library goes on
    // writing into the file it holds open, so every piece passes; yet the task fails, naming
    // the file that is gone (or what its path holds now), in its row and its Statistics tab,
    // and never shows "Seeding" or "Completed"; its files page shows that file as it is. The
    // user's Start checks the disk again and downloads what is missing, in the same run of
    // the program, also from a seeder that only a tracker names, and the file ends whole; so
    // too after a restart, which holds it failed with its reason.
    void fileGoneWhileItDownloads_data()
    {
        QTest::addColumn<QString>("taken");
        // The seeder is known only through a tracker on 127.0.0.1, as outside a test: no one
        // dials it for the engine.
        QTest::addColumn<bool>("tracker");
        // The program is started again between the failure and the user's Start.
        QTest::addColumn<bool>("restart");
        QTest::newRow("the file removed") << "removed" << false << false;
        QTest::newRow("the file moved away") << "moved" << false << false;
        QTest::newRow("its save folder removed") << "folder" << false << false;
        QTest::newRow("one of two files removed") << "one of two" << false << false;
        QTest::newRow("another file put in its place") << "replaced" << false << false;
        QTest::newRow("one of two files removed, its seeder known through a tracker") << "one of two" << true << false;
        QTest::newRow("one of two files removed, then a restart") << "one of two" << true << true;
        QTest::newRow("another file put in its place, then a restart") << "replaced" << true << true;
    }
    void fileGoneWhileItDownloads()
    {
        QFETCH(QString, taken);
        QFETCH(bool, tracker);
        QFETCH(bool, restart);
        const bool pair = taken == QLatin1String("one of two");
        const bool replaced = taken == QLatin1String("replaced");
        const QByteArray replacement(1000, 'r');
        const QString folder = m_downloads + QStringLiteral("/inner");
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/DownloadedTo"), folder);
        const qint64 size = 400 * 1024;
        BtTestPeer peer;
        const QList<BtTestPeer::File> files = pair ? QList<BtTestPeer::File>{{QStringLiteral("a.bin"), size},
                                                                              {QStringLiteral("b.bin"), size}}
                                                   : QList<BtTestPeer::File>{{QString(), size}};
        VorlaTest::HttpTestServer trackerServer;
        QStringList trackers;
        if (tracker) {
            QVERIFY(trackerServer.start());
            trackers << trackerServer.url(QStringLiteral("/announce"));
        }
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed%1").arg(m_round)), QStringLiteral("Going"), files,
                          16384, trackers));
        QVERIFY(peer.waitUntilSeeding(20000));
        if (tracker)
            trackerServer.addData(QStringLiteral("/announce"), trackerReply(peer));
        const auto until = [&](const std::function<bool()>& condition) {
            return tracker ? VorlaTest::waitUntil(condition, 90000) : fetchFrom(peer, condition);
        };
        // Slow enough that the download is under way, not done, when the file is taken.
        peer.limitUploads(16 * 1024);
        const QString kept = pair ? folder + QStringLiteral("/Going/a.bin") : QString();
        const QString gone = pair ? folder + QStringLiteral("/Going/b.bin") : folder + QStringLiteral("/Going");

        QVERIFY(startTorrentFile(peer.torrentFilePath()));
        lt::session* session = m_fixture.window().manager->globalParams.session;
        const auto progress = [&] {
            const lt::torrent_handle h = session->find_torrent(peer.infoHash());
            return h.is_valid() ? h.status().total_wanted_done : qint64(-1);
        };
        QVERIFY(until([&] {
            return QFile::exists(gone) && (kept.isEmpty() || QFile::exists(kept)) && progress() > 0;
        }));
        // The seeder holds back while the file goes, still connected.
        peer.handle().set_upload_limit(1);
        QVERIFY2(progress() < size * files.size(), "finished before the file could be taken");
        const QString movedTo = m_dir.filePath(QStringLiteral("moved%1.bin").arg(m_round));
        if (taken == QLatin1String("moved"))
            QVERIFY(QFile::rename(gone, movedTo));
        else if (taken == QLatin1String("folder"))
            QVERIFY(QDir(folder).removeRecursively());
        else
            QVERIFY(QFile::remove(gone));
        QVERIFY(!QFileInfo::exists(gone));
        if (replaced)
            writeFile(gone, replacement);
        peer.limitUploads(0);
        peer.handle().set_upload_limit(0);

        QStringList shown;
        QVERIFY2(until([&] {
                     const QString status = statusOf(0);
                     if (shown.isEmpty() || shown.last() != status)
                         shown << status;
                     return status == QLatin1String("Failed") || status == QLatin1String("Seeding")
                            || status == QLatin1String("Completed");
                 }),
                 qPrintable(shown.join(QLatin1Char(','))));
        QVERIFY2(!shown.contains(QStringLiteral("Seeding")) && !shown.contains(QStringLiteral("Completed")),
                 qPrintable(shown.join(QLatin1Char(','))));
        const QString reason = replaced ? ApFailureReason::fileNotAsWritten(QDir::toNativeSeparators(gone),
                                                                            replacement.size(), size)
                                        : ApFailureReason::fileGone(QDir::toNativeSeparators(gone));
        QTRY_VERIFY2(statusToolTipOf(0).contains(reason), qPrintable(statusToolTipOf(0)));
        statisticsSayWhy(reason);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(statusOf(0), QStringLiteral("Failed"));
        QCOMPARE(readAll(gone), replaced ? replacement : QByteArray("<missing>"));
        // Its files page says what is on disk, whatever the library counted of that file.
        openPaneTab("taskinfo_bt_general_tab");
        for (int i = 0; i < files.size(); ++i) {
            const QString expected = pair && i == 0 ? QStringLiteral("Completed 100 %")
                                     : replaced     ? QStringLiteral("Failed 0 %")
                                                    : QStringLiteral("Not exist 0 %");
            QTRY_COMPARE(fileShown(i), expected);
        }
        if (restart) {
            // The next run holds it failed and says why; its files page does not show what
            // went as had.
            m_fixture.stop();
            m_fixture.start();
            QTRY_COMPARE(table()->rowCount(), 1);
            QVERIFY(m_fixture.awaitStartupPages());
            QCOMPARE(statusOf(0), QStringLiteral("Failed"));
            QVERIFY2(statusToolTipOf(0).contains(reason), qPrintable(statusToolTipOf(0)));
            clickRow(0);
            openPaneTab("taskinfo_bt_general_tab");
            const int wentRow = files.size() - 1;
            QVERIFY2(VorlaTest::waitUntil(
                         [&] { return fileShown(wentRow).startsWith(QLatin1String("Failed")); }, 20000),
                     qPrintable(fileShown(wentRow)));
            QCOMPARE(statusOf(0), QStringLiteral("Failed"));
        }

        // Start: the torrent is checked against the disk and what is missing comes again.
        clickRow(0);
        QToolBar* bar = VorlaTest::child<QToolBar>(m_fixture.window(), "mainToolBar");
        QWidget* start = bar->widgetForAction(VorlaTest::child<QAction>(m_fixture.window(), "actionStart"));
        QVERIFY(start && start->isEnabled());
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY2(until([&] { return statusOf(0) == QLatin1String("Seeding"); }), qPrintable(statusOf(0)));
        for (int i = 0; i < files.size(); ++i) {
            const QString path = pair ? folder + QStringLiteral("/Going/") + files.at(i).path : gone;
            QVERIFY2(readAll(path) == BtTestPeer::fileContent(i, size), qPrintable(path));
        }
        QVERIFY(!VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/%1/FailureReason").arg(taskKeyOf(0)))
                     .isValid());
        // What was moved away is the user's now: it stays where they put it.
        if (taken == QLatin1String("moved"))
            QVERIFY(QFileInfo(movedTo).isFile());
        QCOMPARE(m_fixture.messages(), QStringList());
    }

    // A seeding torrent whose file the user removed, and which the user then has rechecked:
    // it downloads that file again. Its seeder, which only a tracker names, let go of it while
    // both had everything; it is dialled again at once, in the same run of the program.
    void rechecksAndDownloadsAgainWhatWentWhileItSeeded()
    {
        VorlaTest::HttpTestServer tracker;
        QVERIFY(tracker.start());
        BtTestPeer peer;
        const qint64 size = 160 * 1024;
        QVERIFY(peer.seed(m_dir.filePath(QStringLiteral("seed%1").arg(m_round)), QStringLiteral("Again"),
                          {{QStringLiteral("a.bin"), size}, {QStringLiteral("b.bin"), size}}, 16384,
                          {tracker.url(QStringLiteral("/announce"))}));
        QVERIFY(peer.waitUntilSeeding(20000));
        tracker.addData(QStringLiteral("/announce"), trackerReply(peer));
        const QString gone = m_downloads + QStringLiteral("/Again/b.bin");

        QVERIFY(startTorrentFile(peer.torrentFilePath()));
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(0), QStringLiteral("Seeding"), 90000);
        // Neither wants anything of the other: the seeder lets go.
        QVERIFY(VorlaTest::waitUntil([&] { return peer.handle().status().num_peers == 0; }, 30000));

        QVERIFY(QFile::remove(gone));
        QVERIFY(m_fixture.awaitStartupPages());
        clickRow(0);
        VorlaTest::child<QAction>(m_fixture.window(), "actionRecheck_Torrent_Files")->trigger();
        QVERIFY2(VorlaTest::waitUntil(
                     [&] {
                         return readAll(gone) == BtTestPeer::fileContent(1, size)
                                && statusOf(0) == QLatin1String("Seeding");
                     },
                     90000),
                 qPrintable(statusOf(0)));
        QCOMPARE(readAll(m_downloads + QStringLiteral("/Again/a.bin")), BtTestPeer::fileContent(0, size));
        QCOMPARE(m_fixture.messages(), QStringList());
    }

private:
    VorlaAppFixture m_fixture;
    QTemporaryDir m_dir;
    QString m_downloads;
    int m_round = 0;
};

VORLA_APP_TEST_MAIN(TestTorrentsInTheWindow)
#include "test_torrents_in_the_window.moc"
