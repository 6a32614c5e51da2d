// The window's launchers as a user reaches them: the plug-in programs (stand-ins that note
// their arguments and working folder) with the task table's selection, the converter's
// download offer, the folders, the vendor's help pages, the live status, the update check
// and the About box.
#include "shell_fixture.h"

#include "mainwindow/main_window.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace ShellTest;

namespace {

QString appFolder()
{
    return QCoreApplication::applicationDirPath();
}

// Task rows made by the window's own row builder; the task name cell keeps the save path.
void addTaskRows(MainWindow& window, const QStringList& savePaths,
                 ApGlobals::Vrl::DownloadState state = ApGlobals::Vrl::StateCompleted)
{
    // One state applies to the whole call, so a test that needs mixed states calls this once for
    // each group of rows.
    for (const QString& path : savePaths) {
        ApGlobals::Vrl::MainDownloadsTableRowItems row;
        row.state = state;
        row.taskName = QFileInfo(path).fileName();
        row.savePath = path;
        row.taskTypeText = QStringLiteral("HTTP");
        // The row count before the insertion ends the key, so rows added one after another get
        // different keys: the first ends in 00, the second in 01.
        row.taskKey =
            QStringLiteral("2026-01-01_00-00-0")
            + QString::number(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->rowCount());
        VorlaTest::inside(window).addMainDownloadsTableRow(row);
    }
}

void clickRow(MainWindow& window, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTableWidget* table = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget");
    // visualItemRect() answers in the viewport's coordinates, so the click has to go to the
    // viewport and not to the table. The item in column 1 must exist.
    const QRect cell = table->visualItemRect(table->item(row, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, cell.center());
}

// Has to return void, because QVERIFY leaves the function with a plain return. The file is closed,
// and its data written out, when the QFile goes out of scope.
void writeFile(const QString& path, const QByteArray& data = "data")
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

} // namespace

// Each test and each data row gets a new window from init(), while the server and the temporary
// folder serve the whole class. Files written by one test are therefore still there in the next.
class TestLaunchers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_server = startVendorServer();
        QVERIFY(m_server);
        QVERIFY(m_dir.isValid());
        for (const char* program : {"picgrab", "reelview", "sumcheck", "companion", "recast"})
            QVERIFY2(QFileInfo(appFolder() + QLatin1Char('/') + QLatin1String(program)).isExecutable(), program);
    }

    void init()
    {
        // The tests compare exact numbers of calls, so the notes of the previous test or row have
        // to go before the new window can start anything.
        for (const char* program : {"picgrab", "reelview", "sumcheck", "companion", "recast"})
            clearStandInCalls(QLatin1String(program));
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        // Here converterWithSelection() and one row of converterMissing() leave the converter's
        // path. If it stayed, the "not configured" rows would find a converter.
        QSettings(QStringLiteral("Vorla"), QStringLiteral("recast")).remove(QStringLiteral("FullPathName"));
    }

    // Which arguments each program gets for the selection; every one starts in the
    // application folder.
    void pluginArguments_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("program");
        // Two marks in a name steer pluginArguments(): a trailing "/" makes a folder and a
        // trailing "!" leaves the file out. Anything else is written as a small file.
        QTest::addColumn<QStringList>("files"); // task save paths, relative to a temporary folder
        QTest::addColumn<QList<int>>("selectedRows");
        QTest::addColumn<QStringList>("arguments"); // "<1>" stands for the first row's save path

        // A video is selected, yet no arguments are expected: this program does not take the
        // selection.
        QTest::newRow("picgrab") << "actionWeb_Image_Download" << "picgrab" << QStringList{"a.flv"} << QList<int>{0}
                                 << QStringList{};
        QTest::newRow("player, flv") << "actionPlay_Media" << "reelview" << QStringList{"clip.flv"} << QList<int>{0}
                                     << QStringList{"/file", "<1>", "0"};
        // The ending in capitals shows that the player's check of the file type ignores case.
        QTest::newRow("player, MP4") << "actionPlay_Media" << "reelview" << QStringList{"clip.MP4"}
                                     << QList<int>{0} << QStringList{"/file", "<1>", "0"};
        // A selected file that is no video does not stop the player; it starts without arguments.
        QTest::newRow("player, zip") << "actionPlay_Media" << "reelview" << QStringList{"pack.zip"} << QList<int>{0}
                                     << QStringList{};
        QTest::newRow("player, nothing selected")
            << "actionPlay_Media" << "reelview" << QStringList{"clip.mp4"} << QList<int>{} << QStringList{};
        // Unlike the player, the verifier takes a file that is no video, and it gets no third
        // argument.
        QTest::newRow("verifier, file") << "actionVerify_Hash" << "sumcheck" << QStringList{"disk.iso"}
                                        << QList<int>{0} << QStringList{"/file", "<1>"};
        QTest::newRow("verifier, folder task") << "actionVerify_Hash" << "sumcheck" << QStringList{"album/"}
                                               << QList<int>{0} << QStringList{};
        // The row is in the table but its file is not on the disk, so the verifier starts without
        // arguments.
        QTest::newRow("verifier, nothing there yet") << "actionVerify_Hash" << "sumcheck"
                                                     << QStringList{"missing.iso!"} << QList<int>{0} << QStringList{};
        QTest::newRow("verifier, nothing selected") << "actionVerify_Hash" << "sumcheck" << QStringList{"disk.iso"}
                                                    << QList<int>{} << QStringList{};
    }

    void pluginArguments()
    {
        QFETCH(QString, action);
        QFETCH(QString, program);
        QFETCH(QStringList, files);
        QFETCH(QList<int>, selectedRows);
        QFETCH(QStringList, arguments);

        QStringList paths;
        for (QString file : files) {
            // For "missing.iso!" this is true, the mark is then removed, and the row gets the path
            // of "missing.iso" although no such file is made.
            const bool missing = file.endsWith(QLatin1Char('!'));
            file.remove(QLatin1Char('!'));
            const QString path = m_dir.filePath(file);
            if (file.endsWith(QLatin1Char('/')))
                QVERIFY(QDir().mkpath(path));
            else if (!missing)
                writeFile(path);
            // cleanPath() drops the trailing slash, so "album/" ends up in the table looking like
            // a file path. Only the disk can tell the window that it is a folder.
            paths << QDir::toNativeSeparators(QDir::cleanPath(path));
        }
        addTaskRows(*m_window, paths);
        // Control adds each clicked row to the selection, where a plain click would replace it.
        // With an empty list nothing is clicked and nothing is selected.
        for (int row : selectedRows)
            clickRow(*m_window, row, Qt::ControlModifier);

        m_window->findChild<QAction*>(action)->trigger();

        QStringList expected{appFolder()};
        for (const QString& argument : arguments)
            expected << (argument == QLatin1String("<1>") ? paths.first() : argument);
        // The program runs as a process of its own and leaves its note some time after trigger()
        // returns, hence the polling.
        QTRY_COMPARE(standInCalls(program).size(), 1);
        // Canonical paths are compared because the program may report the same folder under
        // another spelling, for instance with a symbolic link resolved.
        QCOMPARE(QDir(standInCalls(program).first().first()).canonicalPath(), QDir(appFolder()).canonicalPath());
        QCOMPARE(standInCalls(program).first().mid(1), expected.mid(1));
    }

    // The side panel's tool items start the same programs.
    void sidePanelItems()
    {
        // An existing .mp4 file suits both the player and the verifier, so one selected row serves
        // all three items.
        const QString file = m_dir.filePath(QStringLiteral("side.mp4"));
        writeFile(file);
        addTaskRows(*m_window, {file});
        clickRow(*m_window, 0);
        // The items have to be on screen to be clicked, so the other dock goes away and the
        // utilities dock is brought to the front.
        VorlaTest::child<QDockWidget>(*m_window, "main_dockWidget")->hide();
        VorlaTest::child<QDockWidget>(*m_window, "utilities_dockWidget")->show();
        VorlaTest::child<QDockWidget>(*m_window, "utilities_dockWidget")->raise();
        for (ApTBit* item : {VorlaTest::child<ApTBit>(*m_window, "downloadWebImagesItem"),
                             VorlaTest::child<ApTBit>(*m_window, "playVideoItem"),
                             VorlaTest::child<ApTBit>(*m_window, "verifyFileItem")}) {
            QTRY_VERIFY(item->isVisible());
            // The click lands near the left edge, at half the item's height.
            QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(10, item->height() / 2));
        }
        QTRY_COMPARE(standInCalls(QStringLiteral("picgrab")).size(), 1);
        QTRY_COMPARE(standInCalls(QStringLiteral("reelview")).size(), 1);
        QCOMPARE(standInCalls(QStringLiteral("reelview")).first().mid(1), (QStringList{"/file", file, "0"}));
        QTRY_COMPARE(standInCalls(QStringLiteral("sumcheck")).size(), 1);
        QCOMPARE(standInCalls(QStringLiteral("sumcheck")).first().mid(1), (QStringList{"/file", file}));
    }

    // The converter gets every selected row shown by the filter, each path followed by ":".
    void converterWithSelection()
    {
        QSettings(QStringLiteral("Vorla"), QStringLiteral("recast"))
            .setValue(QStringLiteral("FullPathName"), appFolder() + QStringLiteral("/recast"));
        const QStringList paths{m_dir.filePath(QStringLiteral("one.avi")), m_dir.filePath(QStringLiteral("hidden.avi")),
                                m_dir.filePath(QStringLiteral("two.avi"))};
        // Three calls, because the middle row needs another state. The rows become 0 completed, 1
        // downloading and 2 completed.
        addTaskRows(*m_window, {paths[0]});
        addTaskRows(*m_window, {paths[1]}, ApGlobals::Vrl::StateDownloading);
        addTaskRows(*m_window, {paths[2]});
        clickRow(*m_window, 0);
        // Shift extends the selection from row 0 to row 2 and so takes in the unfinished row 1 as
        // well.
        clickRow(*m_window, 2, Qt::ShiftModifier);
        // The "Completed" filter hides the unfinished row; the selection stays.
        QTest::mouseClick(VorlaTest::child<QCommandLinkButton>(*m_window, "completed_commandLinkButton"),
                          Qt::LeftButton);
        // Row 1 is hidden but still lies inside the single selected range 0 to 2. The launcher
        // therefore has to leave out hidden rows itself; going by the selection alone would pass
        // hidden.avi too.
        QVERIFY(VorlaTest::child<QTableWidget>(*m_window, "maindownloads_tableWidget")->isRowHidden(1));
        QCOMPARE(VorlaTest::child<QTableWidget>(*m_window, "maindownloads_tableWidget")->selectedRanges().size(), 1);

        VorlaTest::child<QAction>(*m_window, "actionConvert_Media")->trigger();
        QTRY_COMPARE(standInCalls(QStringLiteral("recast")).size(), 1);
        const QStringList call = standInCalls(QStringLiteral("recast")).first();
        QCOMPARE(QDir(call.first()).canonicalPath(), QDir(appFolder()).canonicalPath());
        // All paths travel in one argument. With row 1 left out it is the path of one.avi, a
        // colon, the path of two.avi and a closing colon.
        QCOMPARE(call.mid(1), (QStringList{"/files", paths[0] + ":" + paths[2] + ":"}));

        // Nothing selected: no arguments. The side panel's entry takes the same road.
        VorlaTest::child<QTableWidget>(*m_window, "maindownloads_tableWidget")->clearSelection();
        VorlaTest::child<QDockWidget>(*m_window, "main_dockWidget")->hide();
        VorlaTest::child<QDockWidget>(*m_window, "utilities_dockWidget")->show();
        VorlaTest::child<QDockWidget>(*m_window, "utilities_dockWidget")->raise();
        QTRY_VERIFY(VorlaTest::child<ApTBit>(*m_window, "convertMediaItem")->isVisible());
        QTest::mouseClick(VorlaTest::child<ApTBit>(*m_window, "convertMediaItem"), Qt::LeftButton, Qt::NoModifier,
                          QPoint(10, VorlaTest::child<ApTBit>(*m_window, "convertMediaItem")->height() / 2));
        // The notes add up within a test, so the second start makes two and its arguments are
        // found at index 1.
        QTRY_COMPARE(standInCalls(QStringLiteral("recast")).size(), 2);
        QCOMPARE(standInCalls(QStringLiteral("recast")).at(1).mid(1), QStringList());
    }

    // Without an installed converter the window offers its product page; nothing starts.
    void converterMissing_data()
    {
        QTest::addColumn<QString>("configured"); // "" none, "plain" a file that is no program
        // The answer is handed to the message box helper: 0 accepts the offer and 1 turns it down.
        QTest::addColumn<int>("answer");
        QTest::newRow("not configured, Cancel") << "" << 1;
        QTest::newRow("not configured, OK") << "" << 0;
        QTest::newRow("not executable, OK") << "plain" << 0;
    }

    void converterMissing()
    {
        QFETCH(QString, configured);
        QFETCH(int, answer);
        // A newly written file has no execute permission, so the setting names a file that exists
        // but cannot be started. The window must make the same offer as with no setting at all.
        if (configured == QLatin1String("plain")) {
            const QString plain = m_dir.filePath(QStringLiteral("recast-plain"));
            writeFile(plain);
            QSettings(QStringLiteral("Vorla"), QStringLiteral("recast")).setValue(QStringLiteral("FullPathName"), plain);
        }
        // Both helpers have to be in place before the action is triggered: the box is modal, and
        // its answer must be ready when it opens.
        UrlCatcher catcher;
        ModalAnswerer answerer;
        answerer.boxAnswers << answer;
        VorlaTest::child<QAction>(*m_window, "actionConvert_Media")->trigger();
        // Comparing the whole list also proves that the question came up just once.
        QCOMPARE(answerer.messages,
                 QStringList{"Recaster NOT found on your machine. Do you want to download and install it?"});
        if (answer == 0) {
            const QUrl page(m_server->url(QStringLiteral("/products/recast.html")));
            QCOMPARE(catcher.urls, QList<QUrl>{page});
            // Asks the server for the page itself, so an address that is well formed but leads
            // nowhere fails as well.
            QCOMPARE(statusOf(page), 200);
        } else {
            QVERIFY(catcher.urls.isEmpty());
        }
        // There is no event to wait for when nothing should happen. The pause gives a converter
        // started by mistake time to leave its note.
        QTest::qWait(200);
        QVERIFY(standInCalls(QStringLiteral("recast")).isEmpty());
    }

    // Help actions and "More Searches..." open the vendor's pages, each of which answers.
    void helpPages_data()
    {
        QTest::addColumn<QString>("action");
        // Only the path is listed; the server adds its own address when the test runs.
        QTest::addColumn<QString>("path");
        QTest::newRow("Help") << "actionHelp" << "/vrl/pub/help/vorla.html";
        // The tool bar and the menu have separate actions for the same page, so each gets its own
        // row.
        QTest::newRow("Help (menu)") << "actionHelp_menu" << "/vrl/pub/help/vorla.html";
        QTest::newRow("FAQs") << "actionFAQs" << "/vrl/pub/help/faqs.html";
        QTest::newRow("Contacts") << "actionContacts" << "/vrl/pub/help/contacts.html";
        QTest::newRow("Report Bugs") << "actionReport_Bugs" << "/vrl/pub/help/reportbugs.html";
        QTest::newRow("Tell a Friend") << "actionTell_a_Friend" << "/vrl/pub/help/tellafriend.html";
        QTest::newRow("Link to Us") << "actionLink_to_Us" << "/vrl/pub/help/linktous.html";
        QTest::newRow("More Searches") << "actionSearch_More_Online" << "/vrl/pub/res/btengines.html";
    }

    void helpPages()
    {
        QFETCH(QString, action);
        QFETCH(QString, path);
        UrlCatcher catcher;
        m_window->findChild<QAction*>(action)->trigger();
        const QUrl page(m_server->url(path));
        // Compared right after trigger() without polling. The full list is compared, so opening
        // the page twice would fail too.
        QCOMPARE(catcher.urls, QList<QUrl>{page});
        QCOMPARE(statusOf(page), 200);
    }

    void helpKey()
    {
        UrlCatcher catcher;
        // A shortcut fires only in the active window, so the key press has to wait for the
        // activation.
        QApplication::setActiveWindow(m_window.get());
        QTRY_VERIFY(m_window->isActiveWindow());
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        QTRY_COMPARE(catcher.urls, QList<QUrl>{QUrl(m_server->url(QStringLiteral("/vrl/pub/help/vorla.html")))});
    }

    // The stored download folder is made again when it was deleted, then opened.
    void downloadFolder()
    {
        // Neither "deleted" nor "downloads" exists, so the window has to create the parent folder
        // as well.
        const QString folder = m_dir.filePath(QStringLiteral("deleted/downloads"));
        QVERIFY(!QFileInfo::exists(folder));
        // The window was already built in init(), so the action has to pick up the folder when it
        // is triggered.
        store(QStringLiteral("Config/General/DownloadedTo"), folder);
        UrlCatcher catcher;
        VorlaTest::child<QAction>(*m_window, "actionDownload_Folder")->trigger();
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(catcher.urls.size(), 1);
        // cleanPath() on both sides makes a trailing slash irrelevant.
        QCOMPARE(QDir::cleanPath(catcher.urls.first().toLocalFile()), QDir::cleanPath(folder));

        VorlaTest::child<QAction>(*m_window, "actionHomeFolder")->trigger();
        VorlaTest::child<QAction>(*m_window, "actionRootFolder")->trigger();
        // The catcher keeps the earlier address, so the home folder is at index 1 and the root
        // folder at index 2.
        QCOMPARE(catcher.urls.size(), 3);
        QCOMPARE(QDir::cleanPath(catcher.urls.at(1).toLocalFile()), QDir::cleanPath(QDir::homePath()));
        QCOMPARE(catcher.urls.at(2).toLocalFile(), QStringLiteral("/"));
        // cleanup() does not cover this key, so it is reset here.
        store(QStringLiteral("Config/General/DownloadedTo"), QVariant());
    }

    // Two check-ins start the companion once; a check-out always starts it.
    void liveStatus()
    {
        // Starts with no recorded status, so the first check-in has to start the companion.
        store(QStringLiteral("LiveStatus"), QVariant());
        VorlaTest::inside(*m_window).vorlaRegisterCheckIn();
        // The first call has recorded the status, so this one starts nothing. Should a second
        // start come late, it would still be noticed below, where index 1 has to be the check-out.
        VorlaTest::inside(*m_window).vorlaRegisterCheckIn();
        QTRY_COMPARE(standInCalls(QStringLiteral("companion")).size(), 1);
        QCOMPARE(standInCalls(QStringLiteral("companion")).first().mid(1), QStringList{"/checkin"});
        QCOMPARE(stored(QStringLiteral("LiveStatus")).toInt(), 1);

        // The status goes from 1 back to 0, which is what lets the next check-in start the
        // companion again.
        VorlaTest::inside(*m_window).vorlaRegisterCheckOut();
        QTRY_COMPARE(standInCalls(QStringLiteral("companion")).size(), 2);
        QCOMPARE(standInCalls(QStringLiteral("companion")).at(1).mid(1), QStringList{"/checkout"});
        QCOMPARE(stored(QStringLiteral("LiveStatus")).toInt(), 0);

        VorlaTest::inside(*m_window).vorlaRegisterCheckIn();
        QTRY_COMPARE(standInCalls(QStringLiteral("companion")).size(), 3);
        QCOMPARE(standInCalls(QStringLiteral("companion")).at(2).mid(1), QStringList{"/checkin"});
    }

    // "Check for Updates": the tool-bar action waits disabled for the supervisor's answer; the
    // menu copy is never disabled and asks again when no answer came.
    void updateCheck()
    {
        QVERIFY(QFileInfo(appFolder() + QStringLiteral("/updater")).isExecutable());
        QTemporaryDir updaterDir;
        // A child process inherits the environment, so this reaches the updater even though the
        // window starts it. The updater leaves its arguments in "args" in this folder and takes
        // its outcome from "value".
        qputenv("VORLA_TEST_UPDATER_DIR", updaterDir.path().toUtf8());
        const QString args = updaterDir.filePath(QStringLiteral("args"));

        // The updater is a program of its own, started from the supervisor's 3 s slot: on a busy
        // machine its answer can take a while. No outcome from it: no answer, the action stays
        // disabled.
        VorlaTest::child<QAction>(*m_window, "actionCheck_Updates")->trigger();
        QVERIFY(!VorlaTest::child<QAction>(*m_window, "actionCheck_Updates")->isEnabled());
        QVERIFY(VorlaTest::child<QAction>(*m_window, "actionCheck_Updates_menu")->isEnabled());
        // The file's appearance is the sign that the updater has run.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(args), 60000);
        QFile record(args);
        QVERIFY(record.open(QIODevice::ReadOnly));
        // One argument stands on each line. The first and the last are compared; of the middle one
        // only its presence is checked, through the count of three.
        const QStringList arguments = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(arguments.size(), 3);
        QCOMPARE(arguments.first(), QStringLiteral("Vorla"));
        QCOMPARE(arguments.last(), QStringLiteral("135"));
        record.close();
        // The updater has run by now but found no "value" file, so the tool-bar action must still
        // be waiting.
        QVERIFY(!VorlaTest::child<QAction>(*m_window, "actionCheck_Updates")->isEnabled());

        // The menu copy asks again; this time the updater answers "no update".
        QVERIFY(QFile::remove(args));
        // Written and closed before the next request, so the answer is on the disk when the
        // updater looks for it. The old "args" file had to go first, or the wait below would end
        // at once.
        QFile value(updaterDir.filePath(QStringLiteral("value")));
        QVERIFY(value.open(QIODevice::WriteOnly));
        value.write("0");
        value.close();
        // trigger() does nothing on a disabled action, so the second request can only come through
        // the menu copy.
        VorlaTest::child<QAction>(*m_window, "actionCheck_Updates_menu")->trigger();
        QVERIFY(!VorlaTest::child<QAction>(*m_window, "actionCheck_Updates")->isEnabled());
        QVERIFY(VorlaTest::child<QAction>(*m_window, "actionCheck_Updates_menu")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(args), 60000);
        // The result enables the tool-bar action again and is announced.
        QTRY_VERIFY_WITH_TIMEOUT(VorlaTest::child<QAction>(*m_window, "actionCheck_Updates")->isEnabled(), 60000);
        // Read once, with no polling, so the message has to be in the status bar by the time the
        // action is enabled again.
        QCOMPARE(VorlaTest::child<QStatusBar>(*m_window, "statusbar")->currentMessage(), QStringLiteral("No update"));
        qunsetenv("VORLA_TEST_UPDATER_DIR");
    }

    // The About box names the program and its version, and goes away when closed.
    void aboutBox()
    {
        VorlaTest::child<QAction>(*m_window, "actionAbout_Vorla")->trigger();
        // The box is looked up as a child of the window right after trigger(), so it must exist by
        // then. QPointer turns null when the box is deleted, which the last check of this test
        // relies on.
        QPointer<QMessageBox> box = m_window->findChild<QMessageBox*>();
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(box->windowTitle(), QStringLiteral("About Vorla"));
        QCOMPARE(box->text(), QStringLiteral("Vorla 1.3.5"));
        QVERIFY(!box->informativeText().isEmpty());
        QVERIFY(!box->iconPixmap().isNull());
        QVERIFY(!m_window->isHidden()); // shown without blocking
        // Closing has to delete the box and not just hide it; a hidden one would stay behind as a
        // child of the window.
        box->close();
        QTRY_VERIFY(!box);
    }

private:
    std::unique_ptr<VendorServer::Server> m_server;
    std::unique_ptr<MainWindow> m_window;
    // Shared by all tests, so each uses file names of its own. Nothing may create "missing.iso"
    // here, or the verifier's row for a file that is not there would lose its meaning.
    QTemporaryDir m_dir;
};

VORLA_TEST_MAIN(TestLaunchers)
#include "test_launchers.moc"
