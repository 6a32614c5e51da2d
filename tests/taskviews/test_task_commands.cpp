// Commands on tasks on the real window: start, pause and stop on a selection and on all
// rows under a filter, deletion with and without the downloaded data (never beyond the
// task's own data, never through a link), and the context menu a user opens on a row.
#include "support/app/vorla_app_fixture.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"

#include "core/ap_file_identity.h"
#include "core/ap_task_record.h"
#include "dialogs/torrent_fixtures.h"
#include "engine/ap_policing_thread.h"
#include "mainwindow/main_window.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMutexLocker>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

// Drives the real main window with synthetic clicks, keys and action triggers, then checks four
// places: the table's rows, the records stored under "DownloadTasks/", the files on disk and the
// operations the window queues for its supervisor. A test adds rows with addTask, selects them
// with selectRows, puts a QueuedOperations in place just before the command and compares the
// caught operations as text through describe. This class opens the supervisor's queue and its
// schedule check to the tests. One window and one store serve the whole run, so rows and filter
// are reset after each test, and task keys are not reused.
class ApPolicingThreadTestAccess
{
public:
    static QList<ScheduledOperationSet> takeQueue(ApPolicingThread& p)
    {
        // The swap under the lock leaves the supervisor's queue empty, so a second call returns
        // only what was queued after the first. stopAllUnderFilter counts on that when it reads
        // the stop and the start operation one after the other.
        QMutexLocker lock(&p.queueMutex);
        QList<ScheduledOperationSet> queue;
        queue.swap(p.operationQueue);
        return queue;
    }
    // Runs the check in the calling thread, so a test decides the moment at which a due schedule
    // is noticed.
    static void checkSchedule(ApPolicingThread& p) { p.checkSchedule(); }
};

namespace {

// Stands in for the window's supervisor while it lives: a supervisor that is never started
// keeps what the window queues, for the test to read.
class QueuedOperations
{
public:
    // The window's own supervisor pointer is read in the initializer list, before the body
    // overwrites it. Members are constructed before the body runs, so m_idle exists by the time
    // the window is pointed at it.
    explicit QueuedOperations(MainWindow& window)
        : m_window(window)
        , m_running(VorlaTest::inside(window).policingThread)
    {
        // From here on the window's operations land in m_idle and the real supervisor does not see
        // them. Create the object after the rows are set up and before the command under test, or
        // the operation goes to the real one and take() misses it.
        VorlaTest::inside(m_window).policingThread = &m_idle;
    }
    // The body runs before the members are destroyed, so the window has its own supervisor back
    // before m_idle goes away. Operations not taken by then are dropped with m_idle.
    ~QueuedOperations() { VorlaTest::inside(m_window).policingThread = m_running; }
    QueuedOperations(const QueuedOperations&) = delete;
    QueuedOperations& operator=(const QueuedOperations&) = delete;

    QList<ScheduledOperationSet> take() { return ApPolicingThreadTestAccess::takeQueue(m_idle); }

private:
    MainWindow& m_window;
    // Only remembered so that it can be put back; this class does not own it.
    ApPolicingThread* m_running;
    ApPolicingThread m_idle;
};

// The fields the window fills in, for one comparison.
QString describe(const ScheduledOperationSet& set)
{
    // Flags appear as 0 or 1 and paths are joined with "|" in queue order. A plain deletion of
    // /t/f0 and /t/f2 ends in "paths [/t/f0|/t/f2] deleteFiles 0 allTasks 0". Path order therefore
    // counts in a comparison, and a failing QCOMPARE prints both texts.
    return QStringLiteral("code %1 paths [%2] deleteFiles %3 allTasks %4")
        .arg(set.operation)
        .arg(set.taskPaths.join(QLatin1Char('|')))
        .arg(set.deleteFiles)
        .arg(set.allTasks);
}

// The expected text is made from a filled-in set by the same formatter as the actual one, so the
// two cannot drift apart. With the defaults left alone, a test also asserts that neither files nor
// all tasks were asked for.
QString describe(int code, const QStringList& paths, bool deleteFiles = false, bool allTasks = false)
{
    ScheduledOperationSet set;
    set.operation = code;
    set.taskPaths = paths;
    set.deleteFiles = deleteFiles;
    set.allTasks = allTasks;
    return describe(set);
}

// One text per operation, in queue order. Comparing with a list of one element thus also proves
// that the command queued exactly one operation, and an empty list that it queued none.
QStringList described(const QList<ScheduledOperationSet>& queue)
{
    QStringList out;
    for (const ScheduledOperationSet& set : queue)
        out << describe(set);
    return out;
}

void writeFile(const QString& path, const QByteArray& bytes = QByteArray("data"))
{
    // Missing parent folders are made first, since opening a file for writing does not create
    // them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failure here is recorded for the running test but returns from this helper only; the test
    // function itself goes on. An existing file is truncated and written again in place.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // An unreadable or missing file gives the same empty result as an empty one, so compare only
    // against content that is not empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots in their order of declaration: initTestCase once at the start,
// and cleanup after every test function and every data row. A slot named like a test with "_data"
// appended supplies that test's rows.
class TestTaskCommands : public QObject
{
    Q_OBJECT

private:
    VorlaAppFixture m_fixture;
    // Counts up through the whole run and is not reset by cleanup, so a row never meets the record
    // or private files of an earlier one. The tests also plant records 998 and 999 by hand; the
    // counter has to stay below them.
    int m_nextKey = 100;

    MainWindow& window() { return m_fixture.window(); }
    QTableWidget* table() { return VorlaTest::child<QTableWidget>(window(), "maindownloads_tableWidget"); }

    // A row and its record, as admission would leave them; returns the task key.
    QString addTask(const QString& savePath, int state, const QString& type = QStringLiteral("HTTP"),
                    int storedType = -2, const QString& torrentName = QString())
    {
        const QString key = QString::number(m_nextKey++);
        MainDownloadsTableRowItems row;
        row.state = state;
        row.savePath = savePath;
        row.taskName = QFileInfo(savePath).fileName();
        row.sizeText = QStringLiteral("1.00 KB");
        // These cells hold values of a busy task on purpose. stateCommands can then tell a cell
        // the command reset, such as "0 B/s", "0/0" or "-", from one it left alone.
        row.downloadRate = row.uploadRate = QStringLiteral("5 KB/s");
        row.sources = QStringLiteral("3/4");
        row.taskTypeText = type;
        row.taskKey = key;
        row.queuePosition = QStringLiteral("2");
        row.timeLeft = QStringLiteral("9 s");
        VorlaTest::inside(window()).addMainDownloadsTableRow(row);
        const QString group = QStringLiteral("DownloadTasks/") + key + QLatin1Char('/');
        VorlaAppFixture::storeValue(group + QStringLiteral("State"), state);
        VorlaAppFixture::storeValue(group + QStringLiteral("SavePathName"), savePath);
        // -2 means "derive the stored type from the shown one". It differs from -1, which
        // properties() passes for a task whose record it then removes, and from the real types 0,
        // 2 and 3 in the data tables.
        if (storedType == -2)
            storedType = type == QLatin1String("BT") ? StoredTorrentFile : StoredHttpFtp;
        VorlaAppFixture::storeValue(group + QStringLiteral("TaskType"), storedType);
        if (type == QLatin1String("BT"))
            VorlaAppFixture::storeValue(group + QStringLiteral("TorrentName"), torrentName);
        return key;
    }

    // Clicks rows as a user does: the first plainly, the others with Ctrl held.
    void selectRows(const QList<int>& rows)
    {
        // A message box shown earlier took the activation; the user's keys go to the window.
        QApplication::setActiveWindow(&window());
        QTRY_VERIFY(window().isActiveWindow());
        // Ctrl with a click toggles a row, so the clicks have to start from an empty selection.
        // For the same reason a row listed twice would end up unselected, and an empty list just
        // clears the selection.
        table()->clearSelection();
        bool first = true;
        for (int row : rows) {
            // visualItemRect answers in viewport coordinates, which is why the click goes to the
            // viewport and not to the table. The row must not be hidden by a filter, since a
            // hidden row offers no place to click.
            const QRect rect = table()->visualItemRect(table()->item(row, TaskNameColumn));
            QTest::mouseClick(table()->viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier,
                              rect.center());
            first = false;
        }
    }

    // The state number is kept in the user role of the status cell, apart from the text the user
    // sees, so tests check the two separately.
    int stateOfRow(int row) { return table()->item(row, StatusColumn)->data(Qt::UserRole).toInt(); }

    QString privateTorrent(const QString& key)
    {
        // The tests also put a second private file beside this one, at the same path with an "r"
        // appended, and expect deletion to take both.
        return ApTaskRecord::privateTorrentPath(VorlaTest::inside(window()).initDoc.dataFolder, key);
    }

    // The entries of the context menu opened on the table, separators as "-", a submenu as
    // its title followed by its entries in brackets.
    QStringList contextMenuEntries()
    {
        QStringList entries;
        // Ends with this call: where no menu opened, the look never comes.
        QObject scope;
        // The timer has to be set before the event is sent: the open menu holds up sendEvent in an
        // event loop of its own, and the entries can only be read from inside that loop. If
        // something other than a menu, or nothing, is open by then, the list stays empty.
        QTimer::singleShot(50, &scope, [&entries] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    entries << QStringLiteral("-");
                else if (action->menu()) {
                    QStringList inner;
                    for (QAction* sub : action->menu()->actions())
                        inner << sub->text();
                    entries << action->text() + QStringLiteral("[") + inner.join(QLatin1Char(',')) +
                                   QStringLiteral("]");
                } else {
                    entries << action->text();
                }
            }
            // Ends the menu's loop so that sendEvent below returns; without it the test would hang
            // on the open menu.
            menu->close();
        });
        QWidget* viewport = table()->viewport();
        // The event is sent without a mouse press before it, so the selection stays as the test
        // made it. The menu can then be asked for with nothing selected although a row lies under
        // the point.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(viewport, &event);
        return entries;
    }

private slots:
    void initTestCase()
    {
        // The order matters: prepare comes before start, and no test may click before the window
        // is exposed and its startup pages have settled.
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        m_fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        QVERIFY(m_fixture.awaitStartupPages());
        QApplication::setActiveWindow(&window());
    }

    void cleanup()
    {
        // Takes away table rows only; the stored records and private files of the tasks stay
        // behind. A test whose leftovers could disturb others has to remove them itself.
        while (table()->rowCount() > 0)
            table()->removeRow(0);
        // Puts the "all tasks" filter back, because a filter left on by a test would hide rows
        // that the next one wants to click.
        QTest::mouseClick(VorlaTest::child<QCommandLinkButton>(window(), "alltasks_commandLinkButton"), Qt::LeftButton);
    }

    void stateCommands_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<int>>("expected");
        using L = QList<int>;
        // "expected" matches "states" by position, and an equal number means the command must
        // leave that row alone. Here 3 (paused) and 9 (failed) become 1 (downloading), while 6
        // (completed) stays 6.
        QTest::newRow("start paused, completed, failed") << L{3, 6, 9} << "start" << L{1, 6, 1};
        QTest::newRow("start leaves loading, running, missing") << L{0, 1, 14} << "start" << L{0, 1, 14};
        QTest::newRow("pause running, seeding, checking") << L{1, 7, 8} << "pause" << L{3, 3, 3};
        QTest::newRow("pause leaves stopped, failed, completed") << L{4, 9, 6} << "pause" << L{4, 9, 6};
        QTest::newRow("stop paused, running, seeding, checking") << L{3, 1, 7, 8} << "stop" << L{4, 4, 4, 4};
        QTest::newRow("stop leaves failed, loading") << L{9, 0} << "stop" << L{9, 0};
    }

    // Each command by its key, on every row selected: rows, their texts and "State".
    void stateCommands()
    {
        QFETCH(QList<int>, states);
        QFETCH(QString, command);
        QFETCH(QList<int>, expected);
        QTemporaryDir dir;
        QStringList keys;
        QList<int> rows;
        for (int i = 0; i < states.size(); ++i) {
            keys << addTask(dir.filePath(QStringLiteral("f%1").arg(i)), states[i]);
            rows << i;
        }
        selectRows(rows);
        QCOMPARE(table()->selectedRanges().size() > 0, true);
        const Qt::Key key = command == QLatin1String("start") ? Qt::Key_F9
                            : command == QLatin1String("pause") ? Qt::Key_Pause
                                                               : Qt::Key_F10;
        // Placed after the selection and before the key press, so that it catches exactly what
        // this one command queues.
        QueuedOperations queued(window());
        QTest::keyClick(table(), key);
        // One operation for the supervisor, naming the rows whose state changed.
        const int code = command == QLatin1String("start")   ? StartTasksOperation
                         : command == QLatin1String("pause") ? PauseTasksOperation
                                                             : StopTasksOperation;
        // Collected in row order, the order in which the operation must name them. For states {3,
        // 6, 9} and expected {1, 6, 1} this gives f0 and f2.
        QStringList changed;
        for (int i = 0; i < states.size(); ++i) {
            if (expected[i] != states[i])
                changed << dir.filePath(QStringLiteral("f%1").arg(i));
        }
        // Where no row changes, as with "pause" on {4, 9, 6}, one operation with an empty path
        // list is still expected. That differs from a command given with nothing selected, which
        // queues nothing.
        QCOMPARE(described(queued.take()), QStringList{describe(code, changed)});
        for (int i = 0; i < states.size(); ++i) {
            QCOMPARE(stateOfRow(i), expected[i]);
            const QVariant stored =
                VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/") + keys[i] + QStringLiteral("/State"));
            QCOMPARE(stored.toInt(), expected[i]);
            if (expected[i] != states[i]) {
                const char* text = expected[i] == 1 ? "Downloading" : expected[i] == 3 ? "Paused" : "Stopped";
                QCOMPARE(table()->item(i, StatusColumn)->text(), QString::fromLatin1(text));
                QCOMPARE(table()->item(i, StatusColumn)->toolTip(), QString::fromLatin1(text));
                const QString rate = table()->item(i, DownloadRateColumn)->text();
                // The rate written by addTask survives only in a row that is now downloading; a
                // paused or stopped row must show no traffic.
                QCOMPARE(rate, expected[i] == 1 ? QStringLiteral("5 KB/s") : QStringLiteral("0 B/s"));
                if (expected[i] != 1) {
                    QCOMPARE(table()->item(i, SourcesColumn)->text(), QStringLiteral("0/0"));
                    QCOMPARE(table()->item(i, QueueColumn)->text(), QStringLiteral("-"));
                    QCOMPARE(table()->item(i, TimeLeftColumn)->text(), QStringLiteral("-"));
                }
            } else {
                // A row the command passes over keeps its old rate, which shows that its texts
                // were not reset along with those of its neighbours.
                QCOMPARE(table()->item(i, DownloadRateColumn)->text(), QStringLiteral("5 KB/s"));
            }
        }
        QVERIFY(table()->selectedItems().isEmpty());
    }

    void nothingSelectedDoesNothing()
    {
        QTemporaryDir dir;
        // A paused row would react to either key: F9 would turn it to downloading and Delete would
        // remove it. Both checks below can therefore fail if the empty selection is ignored.
        addTask(dir.filePath(QStringLiteral("a")), StatePaused);
        table()->clearSelection();
        QueuedOperations queued(window());
        QTest::keyClick(table(), Qt::Key_F9);
        QTest::keyClick(table(), Qt::Key_Delete);
        QCOMPARE(table()->rowCount(), 1);
        QCOMPARE(stateOfRow(0), int(StatePaused));
        QCOMPARE(described(queued.take()), QStringList());
    }

    // Under the "Downloading" filter only the rows it shows stop; the others keep their state.
    void stopAllUnderFilter()
    {
        QTemporaryDir dir;
        // Stop does act on paused and seeding tasks, as stateCommands shows. Rows 1 and 3 can thus
        // keep their state only because the filter hides them.
        const QList<int> states{StateDownloading, StatePaused, StateDownloading, StateSeeding};
        for (int i = 0; i < states.size(); ++i)
            addTask(dir.filePath(QStringLiteral("s%1").arg(i)), states[i]);
        QTest::mouseClick(VorlaTest::child<QCommandLinkButton>(window(), "downloading_commandLinkButton"),
                          Qt::LeftButton);
        QVERIFY(table()->isRowHidden(1));
        QueuedOperations queued(window());
        VorlaTest::child<QAction>(window(), "actionStop_All")->trigger();
        QCOMPARE(stateOfRow(0), int(StateStopped));
        QCOMPARE(stateOfRow(1), int(StatePaused));
        QCOMPARE(stateOfRow(2), int(StateStopped));
        QCOMPARE(stateOfRow(3), int(StateSeeding));
        const auto path = [&dir](int i) { return dir.filePath(QStringLiteral("s%1").arg(i)); };
        // Reading the queue also empties it, so the comparison after startAllTasks sees the start
        // operation alone.
        QCOMPARE(described(queued.take()), QStringList{describe(StopTasksOperation, {path(0), path(2)})});
        // The scheduler's entry runs the same command.
        QTest::mouseClick(VorlaTest::child<QCommandLinkButton>(window(), "alltasks_commandLinkButton"), Qt::LeftButton);
        // Rows 0 and 2 were stopped above and row 1 was paused from the beginning, so these three
        // start; the seeding row 3 is already running and is not named.
        window().startAllTasks();
        QCOMPARE(stateOfRow(0), int(StateDownloading));
        QCOMPARE(stateOfRow(1), int(StateDownloading));
        QCOMPARE(stateOfRow(3), int(StateSeeding));
        QCOMPARE(described(queued.take()),
                 QStringList{describe(StartTasksOperation, {path(0), path(1), path(2)})});
    }

    // A timed "Start all downloads" firing while the user looks at the "Completed" filter
    // starts the tasks the filter hides and leaves the user's selection as it was.
    void scheduleStartsEveryTaskAndKeepsTheSelection()
    {
        QTemporaryDir dir;
        // Rows 1, 2 and 4 are the ones to start, and the "Completed" filter hides all three. Rows
        // 0 and 3 are completed and row 5 already runs, so none of these may change or be named in
        // the operation.
        const QList<int> states{StateCompleted, StateStopped, StatePaused,
                                StateCompleted, StateStopped, StateDownloading};
        QStringList keys;
        for (int i = 0; i < states.size(); ++i)
            keys << addTask(dir.filePath(QStringLiteral("t%1").arg(i)), states[i]);
        QTest::mouseClick(VorlaTest::child<QCommandLinkButton>(window(), "completed_commandLinkButton"),
                          Qt::LeftButton);
        QVERIFY(table()->isRowHidden(1));
        QVERIFY(!table()->isRowHidden(3));
        selectRows({3});
        // The item pointers are kept, so the later comparison asks for the very same cells in the
        // same order, not merely for a row with equal texts.
        const QList<QTableWidgetItem*> selectedBefore = table()->selectedItems();
        QVERIFY(!selectedBefore.isEmpty());

        ApPolicingThread* supervisor = VorlaTest::inside(window()).policingThread;
        QueuedOperations queued(window());
        // Armed for the present moment, so the check on the next line finds it already due.
        supervisor->armSchedule(1, 2, 0, QDateTime::currentDateTime());
        ApPolicingThreadTestAccess::checkSchedule(*supervisor);
        // Waits because the start need not have reached the window when checkSchedule returns. One
        // command changes all the rows, so the others are compared directly once this row has
        // changed.
        QTRY_COMPARE(stateOfRow(1), int(StateDownloading));

        const QList<int> expected{StateCompleted, StateDownloading, StateDownloading,
                                  StateCompleted, StateDownloading, StateDownloading};
        for (int i = 0; i < states.size(); ++i) {
            QCOMPARE(stateOfRow(i), expected[i]);
            const QVariant stored =
                VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/") + keys[i] + QStringLiteral("/State"));
            QCOMPARE(stored.toInt(), expected[i]);
        }
        const auto path = [&dir](int i) { return dir.filePath(QStringLiteral("t%1").arg(i)); };
        QCOMPARE(described(queued.take()), QStringList{describe(StartTasksOperation, {path(1), path(2), path(4)})});
        QCOMPARE(table()->selectedItems(), selectedBefore);
        QVERIFY(table()->isRowHidden(1));
        QVERIFY(!table()->isRowHidden(3));
        // The schedule fires once: having run, it must no longer be armed.
        QVERIFY(!supervisor->isScheduleArmed());
    }

    // A row goes in every state with its record and private files, a "Loading" one too (a
    // torrent that never gets its metadata stays there); a row left unselected stays.
    void deletionTakesLoadingRows()
    {
        QTemporaryDir dir;
        const QString loadingKey = addTask(dir.filePath(QStringLiteral("loading")), StateLoading,
                                           QStringLiteral("BT"), StoredTorrentFile, QStringLiteral("loading"));
        const QString pausedKey = addTask(dir.filePath(QStringLiteral("paused")), StatePaused, QStringLiteral("BT"),
                                          StoredTorrentFile, QStringLiteral("paused"));
        const QString keptKey = addTask(dir.filePath(QStringLiteral("kept")), StateLoading, QStringLiteral("BT"),
                                        StoredTorrentFile, QStringLiteral("kept"));
        writeFile(privateTorrent(loadingKey));
        writeFile(privateTorrent(loadingKey) + QLatin1Char('r'));
        writeFile(privateTorrent(pausedKey));
        writeFile(privateTorrent(pausedKey) + QLatin1Char('r'));
        writeFile(privateTorrent(keptKey));
        // A record no row stands for: only a deletion of every task would take it.
        VorlaAppFixture::storeValue(QStringLiteral("DownloadTasks/999/State"), 3);
        // Row 2 stays unselected. It is loading like row 0, so its survival shows that deletion
        // goes by selection and not by state.
        selectRows({0, 1});
        QueuedOperations queued(window());
        QTest::keyClick(table(), Qt::Key_Delete);
        // Not every row went, so the supervisor is not told to clear every record.
        QCOMPARE(described(queued.take()),
                 QStringList{describe(DeleteTasksOperation,
                                      {dir.filePath(QStringLiteral("loading")), dir.filePath(QStringLiteral("paused"))})});
        QCOMPARE(table()->rowCount(), 1);
        QCOMPARE(table()->item(0, TypeColumn)->data(Qt::UserRole).toString(), keptKey);
        for (const QString& key : {loadingKey, pausedKey}) {
            QVERIFY(!VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/") + key + "/State").isValid());
            QVERIFY(!QFile::exists(privateTorrent(key)));
            QVERIFY(!QFile::exists(privateTorrent(key) + QLatin1Char('r')));
        }
        QVERIFY(VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/") + keptKey + "/State").isValid());
        QVERIFY(QFile::exists(privateTorrent(keptKey)));
        // Record 999 has no row, so a deletion that names paths must not touch it; only clearing
        // every record would.
        QVERIFY(VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/999/State")).isValid());
        // What the deletion rightly left has to be dropped by hand, because cleanup removes rows
        // but neither records nor private files.
        VorlaAppFixture::storeValue(QStringLiteral("DownloadTasks/999"), QVariant());
        VorlaAppFixture::storeValue(QStringLiteral("DownloadTasks/") + keptKey, QVariant());
        QFile::remove(privateTorrent(keptKey));
    }

    // Deleting every row tells the supervisor so, which then clears every record.
    void deletingEveryRowClearsAllRecords()
    {
        QTemporaryDir dir;
        addTask(dir.filePath(QStringLiteral("one")), StatePaused);
        addTask(dir.filePath(QStringLiteral("two")), StateStopped);
        // No row stands for this record, so deleting the two rows one by one would leave it. Its
        // disappearance proves that every record was cleared.
        VorlaAppFixture::storeValue(QStringLiteral("DownloadTasks/998/State"), 3);
        selectRows({0, 1});
        // No QueuedOperations here, on purpose: the operation has to reach the real supervisor,
        // which does the clearing in its own time. Hence the wait of up to ten seconds below.
        QTest::keyClick(table(), Qt::Key_Delete);
        QCOMPARE(table()->rowCount(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/998/State")).isValid(),
                                 10000);
    }

    void deleteWithFiles_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("storedType");
        QTest::addColumn<QString>("saveName"); // the save path's last component
        QTest::addColumn<bool>("userFiles");   // the torrent's folder also holds a file and a link of the user's
        QTest::addColumn<bool>("subIsLink");   // the torrent's sub folder is a link to the outside folder
        QTest::addColumn<bool>("torrentGoes");
        QTest::addColumn<bool>("subSkipped"); // sub/b.bin was left out: the file there is the user's
        QTest::newRow("torrent beside the user's files") << "BT" << 0 << "content" << true << false << true << false;
        QTest::newRow("torrent alone in its folder") << "BT" << 0 << "content" << false << false << true << false;
        // The save path ends in "dn name" while the files lie in "content", so the deletion has to
        // find them by the torrent's name and not by the last part of the save path.
        QTest::newRow("converted magnet named by dn") << "BT" << 0 << "dn name" << true << false << true << false;
        QTest::newRow("sub folder is a link") << "BT" << 0 << "content" << true << true << true << false;
        QTest::newRow("a left-out file of the user's") << "BT" << 0 << "content" << false << false << true << true;
        // In this case and the next the row, its record and any private files go as usual, but
        // nothing in the download folder may be removed.
        QTest::newRow("magnet record") << "BT" << 2 << "content" << true << false << false << false;
        QTest::newRow("HTTP folder") << "HTTP" << 3 << "content" << true << false << false << false;
    }

    // "Delete Task and Files" on a completed task removes the torrent's own files and the
    // folders only they filled; a file of the user's beside them or at the path of a file the
    // task left out, a link (never followed) and anything outside stay.
    void deleteWithFiles()
    {
        QFETCH(QString, type);
        QFETCH(int, storedType);
        QFETCH(QString, saveName);
        QFETCH(bool, userFiles);
        QFETCH(bool, subIsLink);
        QFETCH(bool, torrentGoes);
        QFETCH(bool, subSkipped);
        QTemporaryDir root;
        const QString downloads = root.filePath(QStringLiteral("downloads"));
        const QString outside = root.filePath(QStringLiteral("outside"));
        const QString content = downloads + QStringLiteral("/content");
        writeFile(downloads + QStringLiteral("/sentinel.txt"));
        writeFile(downloads + QStringLiteral("/a/b/nested.txt"));
        writeFile(outside + QStringLiteral("/keep.txt"));
        // Bears the same name as the torrent's sub/b.bin. When "sub" is a link to this folder, a
        // deletion that followed the link would remove this file, and the check near the end would
        // notice.
        writeFile(outside + QStringLiteral("/b.bin"));
        writeFile(content + QStringLiteral("/a.bin"));
        if (subIsLink)
            QVERIFY(QFile::link(outside, content + QStringLiteral("/sub")));
        else
            writeFile(content + QStringLiteral("/sub/b.bin"));
        if (userFiles) {
            writeFile(content + QStringLiteral("/inside.txt"));
            QVERIFY(QFile::link(outside, content + QStringLiteral("/link")));
        }
        const QString savePath = QDir::toNativeSeparators(downloads + QLatin1Char('/') + saveName);
        const QString key = addTask(savePath, StateCompleted, type, storedType, QStringLiteral("content"));
        if (type == QLatin1String("BT")) {
            TorrentFixture::Shape shape;
            shape.name = "content";
            // Both sizes are 4 because writeFile puts the four bytes "data" into each file, so the
            // files on disk match the torrent.
            shape.files = {{"a.bin", 4}, {"sub/b.bin", 4}};
            // The data folder's torrent copies may not have been made yet.
            QVERIFY(QDir().mkpath(QFileInfo(privateTorrent(key)).absolutePath()));
            QVERIFY(TorrentFixture::write(privateTorrent(key), TorrentFixture::bencoded(shape)));
            VorlaAppFixture::storeValue(QStringLiteral("DownloadTasks/") + key + QStringLiteral("/TorrentInput"),
                                        privateTorrent(key));
            // The index counts from zero in the order of shape.files, so "1" is sub/b.bin and
            // a.bin at 0 still belongs to the task.
            if (subSkipped)
                VorlaAppFixture::storeValue(QStringLiteral("DownloadTasks/") + key + QStringLiteral("/IgnoredFiles"),
                                            QStringList{QStringLiteral("1")});
            writeFile(privateTorrent(key) + QLatin1Char('r'));
        }
        // A row that stays: deleting every row would have the supervisor clear every record
        // meanwhile, those of the next case included.
        addTask(root.filePath(QStringLiteral("bystander")), StatePaused);
        selectRows({0});
        QueuedOperations queued(window());
        QTest::keyClick(table(), Qt::Key_D, Qt::ControlModifier);
        // value(0) gives an empty string when no box was shown, so a missing question fails the
        // comparison instead of reading past the end of the list.
        QCOMPARE(m_fixture.messages().value(0), QStringLiteral("Delete both task and files? Press OK to confirm."));
        m_fixture.clearMessages();
        QCOMPARE(described(queued.take()), QStringList{describe(DeleteTasksOperation, {savePath}, true)});
        QCOMPARE(table()->rowCount(), 1);
        QVERIFY(!VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/") + key + "/State").isValid());
        QVERIFY(!QFile::exists(privateTorrent(key)));
        QVERIFY(!QFile::exists(privateTorrent(key) + QLatin1Char('r')));
        QCOMPARE(QFileInfo::exists(content + QStringLiteral("/a.bin")), !torrentGoes);
        if (subIsLink) {
            QVERIFY(QFileInfo(content + QStringLiteral("/sub")).isSymLink());
            QVERIFY(QFile::exists(outside + QStringLiteral("/b.bin")));
        } else if (subSkipped) {
            // The content is compared as well, since the user's file at the path of a left-out one
            // must be kept as it was.
            QCOMPARE(readFile(content + QStringLiteral("/sub/b.bin")), QByteArray("data"));
        } else {
            QCOMPARE(QFileInfo::exists(content + QStringLiteral("/sub")), !torrentGoes);
        }
        // The torrent's folder goes only when nothing but the torrent's files was in it.
        QCOMPARE(QFileInfo::exists(content), !torrentGoes || userFiles || subIsLink || subSkipped);
        if (userFiles) {
            QVERIFY(QFile::exists(content + QStringLiteral("/inside.txt")));
            QVERIFY(QFileInfo(content + QStringLiteral("/link")).isSymLink());
        }
        QVERIFY(QFile::exists(downloads + QStringLiteral("/sentinel.txt")));
        QVERIFY(QFile::exists(downloads + QStringLiteral("/a/b/nested.txt")));
        QVERIFY(QFile::exists(outside + QStringLiteral("/keep.txt")));
        QVERIFY(QFileInfo(downloads).isDir());
    }

    // A completed HTTP file goes only while it is the very file the download left, as its
    // record names it: not a file of the user's moved over it or copied into it since, not one
    // a record of an earlier version (which names no file) cannot vouch for. The same command
    // on a running task leaves its file to the engine.
    void deleteHttpFile_data()
    {
        QTest::addColumn<QString>("since"); // what happened to the completed file
        QTest::addColumn<bool>("recorded"); // the record names the file the download left
        QTest::addColumn<bool>("fileGoes");
        QTest::newRow("the file the download left") << "" << true << true;
        QTest::newRow("record of an earlier version") << "" << false << false;
        QTest::newRow("the user's file moved over it") << "moved" << true << false;
        QTest::newRow("the user's file copied into it") << "copied" << true << false;
    }
    void deleteHttpFile()
    {
        QFETCH(QString, since);
        QFETCH(bool, recorded);
        QFETCH(bool, fileGoes);
        QTemporaryDir root;
        const QString done = root.filePath(QStringLiteral("done.bin"));
        const QString running = root.filePath(QStringLiteral("running.bin"));
        writeFile(done, QByteArray(4096, 'd'));
        writeFile(running);
        const QString key = addTask(done, StateCompleted);
        if (recorded) {
            // Taken while the file is still as the download left it, before the changes below, so
            // that the record describes the original and not the user's file.
            const ApFileIdentity left = ApFileIdentity::ofPath(done);
            VorlaAppFixture::storeValue(QStringLiteral("DownloadTasks/") + key + QStringLiteral("/FileIdentity"),
                                        left.leftAtRest(left).toText());
        }
        const QByteArray users("the user's own file");
        if (since == QLatin1String("moved")) {
            // Removing and renaming puts a different file at the same path, so the path alone
            // cannot decide whether to delete.
            writeFile(root.filePath(QStringLiteral("mine")), users);
            QVERIFY(QFile::remove(done) && QFile::rename(root.filePath(QStringLiteral("mine")), done));
        } else if (since == QLatin1String("copied")) {
            // Here the file itself stays and only its content changes, from 4096 bytes to 19.
            // Telling files apart is not enough; the change since the download has to count too.
            writeFile(done, users); // truncates and writes the same file, as a copy over it does
        }
        addTask(running, StatePaused);
        addTask(root.filePath(QStringLiteral("bystander")), StatePaused);
        selectRows({0, 1});
        QueuedOperations queued(window());
        QTest::keyClick(table(), Qt::Key_D, Qt::ControlModifier);
        m_fixture.clearMessages();
        QCOMPARE(described(queued.take()), QStringList{describe(DeleteTasksOperation, {done, running}, true)});
        QCOMPARE(table()->rowCount(), 1);
        QCOMPARE(QFile::exists(done), !fileGoes);
        // In both changed cases the user's text must be there unaltered, not just some file at the
        // path.
        if (!since.isEmpty())
            QCOMPARE(readFile(done), users);
        QVERIFY(QFile::exists(running));
    }

    void properties_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("storedType");
        QTest::addColumn<QString>("page"); // the page the dialog opens on; empty: no dialog
        QTest::newRow("HTTP") << "HTTP" << 3 << "httpftptask_stackedPage";
        QTest::newRow("FTP") << "FTP" << 3 << "httpftptask_stackedPage";
        QTest::newRow("torrent file") << "BT" << 0 << "bttask_stackedPage";
        QTest::newRow("magnet waiting for metadata") << "BT" << 2 << "";
        QTest::newRow("no record") << "BT" << -1 << "";
    }

    // "Properties" opens the dialog's view that fits the task, and none for a magnet task.
    void properties()
    {
        QFETCH(QString, type);
        QFETCH(int, storedType);
        QFETCH(QString, page);
        QTemporaryDir dir;
        const QString key = addTask(dir.filePath(QStringLiteral("p")), StatePaused, type, storedType);
        // addTask has already written a record with -1 in it; storing an invalid value for the
        // whole group leaves the row without one.
        if (storedType == -1)
            VorlaAppFixture::storeValue(QStringLiteral("DownloadTasks/") + key, QVariant());
        QString shown;
        m_fixture.onModal = [&shown](QWidget* modal) {
            auto* stack = modal->findChild<QStackedWidget*>(QStringLiteral("tasks_stackedWidget"));
            // A modal without the stack, such as a message box, is not the dialog looked for. Once
            // a page name is noted, later calls for the same dialog must not overwrite it.
            if (!stack || !shown.isEmpty())
                return;
            shown = stack->currentWidget()->objectName();
            // Lets the trigger() call below return, as a modal dialog holds it up until closed.
            modal->close();
        };
        selectRows({0});
        VorlaTest::child<QAction>(window(), "actionDownload_Task_Properties")->trigger();
        // The handler refers to the local variable "shown", so it must be taken away before this
        // function returns.
        m_fixture.onModal = nullptr;
        m_fixture.clearMessages();
        // With no dialog "shown" is still empty, which is just what the data rows without a page
        // expect.
        QCOMPARE(shown, page);
    }

    void contextMenu_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("entries");
        const QStringList head{"Open Containing Folder"};
        const QStringList middle{"-", "Search Page", "-", "Convert Audio/Video", "Verify File Integrity", "-"};
        const QStringList deletion{"Delete Task Only", "Delete Task and Files", "-"};
        // The task's file does not exist in any of these cases, so the menu begins with the folder
        // entry. A failed task can only be started, a completed one has no state commands, and the
        // paused torrent adds queue moves and the "Advanced..." submenu.
        QTest::newRow("failed HTTP") << "HTTP" << int(StateFailed)
                                     << head + middle + QStringList{"Start"} + deletion + QStringList{"Properties"};
        QTest::newRow("completed BT") << "BT" << int(StateCompleted)
                                      << head + QStringList{"Export Torrent"} + middle + deletion +
                                             QStringList{"Properties"};
        QTest::newRow("paused BT") << "BT" << int(StatePaused)
                                   << head + QStringList{"Export Torrent"} + middle +
                                          QStringList{"Start", "Pause", "Stop"} + deletion +
                                          QStringList{"Move to Top", "Move Up Queue", "Move Down Queue",
                                                      "Move to Bottom", "-",
                                                      "Advanced...[Recheck Files,Reannounce Tracker]",
                                                      "Properties"};
    }

    void contextMenu()
    {
        QFETCH(QString, type);
        QFETCH(int, state);
        QFETCH(QStringList, entries);
        QTemporaryDir dir;
        addTask(dir.filePath(QStringLiteral("missing")), state, type);
        selectRows({0});
        QCOMPARE(contextMenuEntries(), entries);
    }

    void contextMenuOfExistingFileAndOfNoSelection()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("here.bin"));
        writeFile(path);
        addTask(path, StateCompleted);
        selectRows({0});
        // Only the first entry is of interest: with the file on disk, "Open File" comes ahead of
        // the folder entry that leads the menus in contextMenu.
        QCOMPARE(contextMenuEntries().value(0), QStringLiteral("Open File"));
        table()->clearSelection();
        // The row is still in the table, so this menu follows from the empty selection and not
        // from an empty table.
        QCOMPARE(contextMenuEntries(),
                 (QStringList{"Open Torrent File", "-", "HTTP/FTP Download"}));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so moc's output has to be included here, after
// the class; without it the program would not link.
VORLA_APP_TEST_MAIN(TestTaskCommands)
#include "test_task_commands.moc"
