// The torrent creation page of the new-task dialog, driven with clicks and keys: its fresh
// state, the source chooser with "Auto" at its boundaries (sparse files), piece choices, the
// proposed torrent path, the default tracker, Back and Next, and "Generate" through to the
// written torrent.
#include "dialog_driver.h"
#include "test_torrent_gen_fixture.h"

#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "core/ap_utilities.h"
#include "core/ap_vorla_docs.h"
#include "dialogs/newtask/ap_torrent_gen_results_dialog.h"
#include "engine/torrentgen/ap_generate_torrent_thread.h"
#include "engine/torrentgen/ap_new_torrent_rules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <libtorrent/bdecode.hpp>
#include <libtorrent/entry.hpp>

#include <atomic>
#include <memory>

using namespace DialogTest;
using namespace ApGlobals::Ui;
using namespace TorrentGenFixture;

namespace {

// A fixed time makes the default tracker pick repeatable: the page is given this clock, and the
// tests work out their expected value with defaultTracker(kNoon).
const QTime kNoon(12, 0, 0);

// Looks for child groups under "DownloadTasks", so a plain key directly in that group would not
// count. The tests use it to show that creating or cancelling a torrent leaves no download task in
// the settings.
bool noRecords()
{
    ApSettings settings;
    settings.beginGroup(QStringLiteral("DownloadTasks"));
    return settings.childGroups().isEmpty();
}

// Answers the next file chooser with `path` (an empty path cancels it). A chooser that does not
// close on the answer is cancelled, so a fault fails the test instead of hanging it.
void answerFileDialog(const QString& path)
{
    // The timer has no parent and outlives this call; it deletes itself once the chooser has gone.
    // Until a chooser shows up it goes on polling every 10 ms, so each call must be followed by an
    // action that opens one, or it would answer some later chooser.
    auto* timer = new QTimer;
    timer->setInterval(10);
    // Holds -1 until the answer is given, then the number of ticks spent waiting for the chooser
    // to close. It lives on the heap because the function has returned by the time the ticks come,
    // and the lambda could not change a plain captured copy.
    auto ticksSinceAnswer = std::make_shared<int>(-1);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, path, ticksSinceAnswer] {
        // Looked up afresh on every tick rather than remembered, since a chooser that has closed
        // may already be deleted.
        QFileDialog* chooser = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* candidate = qobject_cast<QFileDialog*>(w); candidate && candidate->isVisible())
                chooser = candidate;
        }
        if (*ticksSinceAnswer >= 0) {
            // The count goes up only while the chooser is still there. From 0 it passes 200 on the
            // 201st tick, about two seconds at 10 ms each; then the chooser is rejected and the
            // timer ends in the same tick.
            if (!chooser || ++*ticksSinceAnswer > 200) {
                if (chooser)
                    chooser->reject();
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        if (!chooser)
            return;
        *ticksSinceAnswer = 0;
        // The counter was set to 0 just before this, so later ticks take the waiting branch above
        // and the answer is given once. A chooser without this name box is rejected like a
        // cancelled one, which the test then sees as a source that was not taken.
        auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (path.isEmpty() || !name) {
            chooser->reject();
            return;
        }
        // Typed into the name box and confirmed with Return, as a user would.
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
    timer->start();
}

// Holds a generation as it begins until the test lets it go (never longer than two minutes,
// so that a failing test ends).
std::atomic<bool> g_generatorHeld{false};
// Starts with no permits, so the generator blocks in holdGenerator() until a test releases one. A
// permit released without a waiting generator would let the next one straight through.
QSemaphore g_generatorRelease;
void holdGenerator()
{
    // Set before blocking, so a test that sees the flag knows the generation has begun. It is not
    // cleared afterwards; the test resets it before installing the hook.
    g_generatorHeld = true;
    // The result is ignored on purpose: after a release or a timeout the generation simply goes
    // on.
    g_generatorRelease.tryAcquire(1, 120000);
}

// Gives a default entry when the file cannot be opened or decoded. Its type is not dictionary_t,
// so callers have to compare the type before they look up keys.
lt::entry decodeTorrent(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lt::entry();
    const QByteArray data = file.readAll();
    lt::error_code ec;
    // The node refers to the bytes in data instead of copying them, so both stay local and the
    // lt::entry built from the node is what leaves the function.
    const lt::bdecode_node node = lt::bdecode(lt::span<const char>(data.constData(), data.size()), ec);
    return ec ? lt::entry() : lt::entry(node);
}

} // namespace

// Each test function makes its own dialog, drives it inside during() while it is open, and gathers
// what it sees into lists. The comparisons come after the dialog has closed, because a failing
// QCOMPARE merely returns from the function it stands in: inside the lambda it would skip the
// closing click and leave the dialog open.
class TestTorrentGenPage : public QObject
{
    Q_OBJECT

    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    ApGlobals::Vrl::GlobalParams params;
    // Shared by several tests, so each uses file names of its own here. Tests that check a
    // folder's complete contents make a separate QTemporaryDir instead.
    QTemporaryDir work;

    // Has to run before the page is opened, as opening fills in the default tracker from the
    // clock. The dialog gets pointers to members of the test object, which outlive the dialogs
    // local to each test.
    void setUp(ApNewTaskDialog& d)
    {
        d.init(&initDoc, &params, nullptr);
        d.setTrackerClock([] { return kNoon; });
    }

    void chooseSource(ApNewTaskDialog& d, const QString& path, bool folder)
    {
        // The radio button comes first because it decides whether a file or a folder is asked for.
        // The click goes near the left edge, onto the indicator: the default, the middle of the
        // widget, can miss when the button is wider than its text.
        QTest::mouseClick(child<QRadioButton>(d, folder ? "newtorrenttask_addfolder_radioButton"
                                                        : "newtorrenttask_addsinglefile_radioButton"),
                          Qt::LeftButton, {}, QPoint(5, 5));
        // The answer is armed before the click, since it has to be given while the chooser opened
        // by that click is up.
        answerFileDialog(path);
        click(d, "newtorrenttask_addfilefolder_pushButton");
    }

    QString labelText(ApNewTaskDialog& d, const char* name) { return child<QLabel>(d, name)->text(); }

    // The index must exist in the list. Down on the last item does not move the selection, so a
    // larger index would keep the loop running for ever; a negative one would do the same with Up.
    void choosePiece(ApNewTaskDialog& d, int index)
    {
        QComboBox* combo = child<QComboBox>(d, "newtorrenttask_piecelen_comboBox");
        combo->setFocus();
        // Keys as a user would step through the list.
        while (combo->currentIndex() < index)
            QTest::keyClick(combo, Qt::Key_Down);
        // At most one of the two loops does any work: going from 3 to 0 skips the first and
        // presses Up three times.
        while (combo->currentIndex() > index)
            QTest::keyClick(combo, Qt::Key_Up);
    }

    // Types the trackers box anew with a loopback tracker, so nothing points elsewhere.
    void useLoopbackTracker(ApNewTaskDialog& d, const QString& text)
    {
        QPlainTextEdit* box = child<QPlainTextEdit>(d, "newtorrenttask_trackers_plainTextEdit");
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        typeInto(box, text);
    }

private slots:
    // Qt Test runs this once before the other test functions and skips them all if it fails, so
    // none of them runs without the work folder.
    void initTestCase()
    {
        QVERIFY(work.isValid());
        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
    }

    // Opens the same dialog object twice. The first use changes values on both steps and ends with
    // Cancel; the second reads every field, so a value that survived from the first shows up in
    // the comparison.
    void openingResetsThePage()
    {
        ApNewTaskDialog d;
        setUp(d);
        const QString source = work.filePath(QStringLiteral("reset.bin"));
        QVERIFY(writeFile(source, 1000));
        QStringList seen;
        bool ok = true;
        // A first use leaves values behind...
        during([&] { d.showTaskDialog(CreateTorrentTask, QString()); },
               [&] {
                   chooseSource(d, source, false);
                   choosePiece(d, 3);
                   type(d, "newtorrenttask_publisher_lineEdit", QStringLiteral("Me"));
                   click(d, "newtorrenttask_next_pushButton");
                   for (const char* box : {"newtorrenttask_adddhtnodes_checkBox", "newtorrenttask_addwebseeds_checkBox",
                                           "newtorrenttask_setprivate_checkBox",
                                           "newtorrenttask_enablesuperseeding_checkBox"})
                       QTest::mouseClick(child<QCheckBox>(d, box), Qt::LeftButton, {}, QPoint(5, 5));
                   // Typed after the loop has checked the boxes, because this edit is disabled
                   // while its box is unchecked.
                   typeInto(child<QPlainTextEdit>(d, "newtorrenttask_adddhtnodes_plainTextEdit"),
                            QStringLiteral("127.0.0.1:6881"));
                   click(d, "newtorrenttask_cancel_pushButton");
               });
        QCOMPARE(d.taskResult, 1);
        QVERIFY(!d.isVisible());
        // ...and opening again starts afresh.
        during([&] { d.showTaskDialog(CreateTorrentTask, QString()); },
               [&] {
                   // Checked apart from the texts: the dialog must be back on the first step
                   // although the first use was cancelled on the second.
                   ok = d.isVisible()
                       && child<QStackedWidget>(d, "tasks_stackedWidget")->currentWidget()
                              == child<QWidget>(d, "newtorrenttask_stackedPage")
                       && child<QStackedWidget>(d, "newtorrenttask_stackedWidget")->currentWidget()
                              == child<QWidget>(d, "newtorrenttask_basicsettings_stackedPage");
                   seen << labelText(d, "newtorrenttask_addfilefolder_label")
                        << child<QLineEdit>(d, "newtorrenttask_addfilefolder_lineEdit")->text()
                        << labelText(d, "newtorrenttask_totalsize_label")
                        << labelText(d, "newtorrenttask_piecenum_label")
                        << labelText(d, "newtorrenttask_piecelen_label")
                        << child<QComboBox>(d, "newtorrenttask_piecelen_comboBox")->currentText()
                        << child<QLineEdit>(d, "newtorrenttask_torrentpath_lineEdit")->text()
                        << child<QPlainTextEdit>(d, "newtorrenttask_trackers_plainTextEdit")->toPlainText()
                        << QString::number(child<QCheckBox>(d, "newtorrenttask_defaulttrackers_checkBox")->isChecked())
                        << child<QLineEdit>(d, "newtorrenttask_publisher_lineEdit")->text()
                        << child<QLineEdit>(d, "newtorrenttask_publisherurl_lineEdit")->text()
                        << child<QPlainTextEdit>(d, "newtorrenttask_comment_plainTextEdit")->toPlainText();
                   for (const char* box : {"newtorrenttask_adddhtnodes_checkBox", "newtorrenttask_addwebseeds_checkBox",
                                           "newtorrenttask_setprivate_checkBox",
                                           "newtorrenttask_enablesuperseeding_checkBox"})
                       seen << QString::number(child<QCheckBox>(d, box)->isChecked());
                   for (const char* edit : {"newtorrenttask_adddhtnodes_plainTextEdit",
                                            "newtorrenttask_addwebseeds_plainTextEdit"})
                       seen << QString::number(child<QPlainTextEdit>(d, edit)->isEnabled())
                            << child<QPlainTextEdit>(d, edit)->toPlainText();
                   for (const char* button : {"newtorrenttask_back_pushButton", "newtorrenttask_next_pushButton",
                                              "newtorrenttask_generate_pushButton"})
                       seen << QString::number(child<QPushButton>(d, button)->isEnabled());
                   seen << d.windowIconText();
                   d.close();
               });
        QVERIFY(ok);
        const QString tracker = ApNewTorrentRules::defaultTracker(kNoon);
        QVERIFY(ApNewTorrentRules::defaultTrackers().contains(tracker));
        // In the order gathered: twelve values of the first step from caption to comment, the four
        // check boxes, enabled state and text of the two edits, then Back, Next and Generate, and
        // last the title. Generate is off because no source is chosen yet, and Next is on all the
        // same.
        QCOMPARE(seen, (QStringList{"Add File:", "", "", "", "Auto", "Auto", "", tracker, "1", "", "http://", "",
                                    "0", "0", "0", "0", "0", "", "0", "", "0", "1", "0", "Create New Torrent"}));
        // This time the dialog was closed by close() and not by Cancel; the result is the same.
        QCOMPARE(d.taskResult, 1);
        QVERIFY(noRecords());
    }

    // The piece count is the total divided by the piece size, rounded up. One byte below 50 MiB
    // gives 1600 pieces of 32 KiB with the last one short; exactly 50 MiB gives 800 of 64 KiB; one
    // byte more needs an 801st.
    void autoPieceSizeOnSparseSources_data()
    {
        QTest::addColumn<QList<qint64>>("sizes"); // one entry: a file; more: a folder of files
        QTest::addColumn<int>("piece");
        QTest::addColumn<qint64>("pieces");

        QTest::newRow("empty file") << QList<qint64>{0} << 32768 << Q_INT64_C(0);
        QTest::newRow("below 50 MiB") << QList<qint64>{52428799} << 32768 << Q_INT64_C(1600);
        QTest::newRow("50 MiB") << QList<qint64>{52428800} << 65536 << Q_INT64_C(800);
        QTest::newRow("50 MiB + 1") << QList<qint64>{52428801} << 65536 << Q_INT64_C(801);
        QTest::newRow("1 GiB") << QList<qint64>{1073741824} << 4194304 << Q_INT64_C(256);
        QTest::newRow("2 GiB") << QList<qint64>{Q_INT64_C(2147483648)} << 1048576 << Q_INT64_C(2048);
        QTest::newRow("4 GiB") << QList<qint64>{Q_INT64_C(4294967296)} << 4194304 << Q_INT64_C(1024);
        // The three files add up to 52428800 bytes, exactly 50 MiB, though each alone is far below
        // it. This shows that the choice follows the sum over the folder.
        QTest::newRow("folder summing to 50 MiB") << QList<qint64>{26214400, 26214399, 1} << 65536
                                                  << Q_INT64_C(800);
        // A size of -1 means that no file is written. Two entries are needed to make the row a
        // folder, which then holds nothing but empty subfolders.
        QTest::newRow("folder without files") << QList<qint64>{-1, -1} << 32768 << Q_INT64_C(0);
    }

    void autoPieceSizeOnSparseSources()
    {
        QFETCH(QList<qint64>, sizes);
        QFETCH(int, piece);
        QFETCH(qint64, pieces);
        QTemporaryDir dir;
        const bool folder = sizes.size() > 1;
        const QString source = dir.filePath(QStringLiteral("src"));
        qint64 total = 0;
        if (folder) {
            // The files go into a subfolder next to an empty one, so the size is right only if the
            // page looks below the top level and copes with folders that hold nothing.
            QVERIFY(QDir().mkpath(source + QStringLiteral("/inner/empty")));
            for (int i = 0; i < sizes.size(); ++i) {
                // Skipped before the sum, or the -1 would be taken off the expected total.
                if (sizes.at(i) < 0)
                    continue;
                QVERIFY(writeSparseFile(source + QStringLiteral("/inner/f%1").arg(i), sizes.at(i)));
                total += sizes.at(i);
            }
        } else {
            QVERIFY(writeSparseFile(source, sizes.first()));
            total = sizes.first();
        }

        ApNewTaskDialog d;
        setUp(d);
        QStringList seen;
        during([&] { d.showTaskDialog(CreateTorrentTask, QString()); },
               [&] {
                   chooseSource(d, source, folder);
                   seen << labelText(d, "newtorrenttask_totalsize_label") << labelText(d, "newtorrenttask_piecelen_label")
                        << labelText(d, "newtorrenttask_piecenum_label")
                        << child<QLineEdit>(d, "newtorrenttask_addfilefolder_lineEdit")->text()
                        << child<QLineEdit>(d, "newtorrenttask_torrentpath_lineEdit")->text()
                        << QString::number(child<QPushButton>(d, "newtorrenttask_generate_pushButton")->isEnabled());
                   click(d, "newtorrenttask_cancel_pushButton");
               });
        // The proposed torrent path is the source path with ".torrent" added, for files and
        // folders alike. Generate is enabled in every row, even where there are no bytes and no
        // pieces.
        QCOMPARE(seen, (QStringList{ApUtilities::parseDataSize(total, 'f', 2), ApUtilities::parseDataSize(piece, 'f', 2),
                                    QString::number(pieces), source, source + QStringLiteral(".torrent"), "1"}));
        QCOMPARE(d.taskResult, 1);
        // The torrent path is just a proposal until Generate is clicked, so after Cancel the
        // folder holds the source alone.
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("src")});
    }

    void pieceChoicesAndRadioButtons()
    {
        const QString source = work.filePath(QStringLiteral("choices.bin"));
        // Ten pieces of 128 KiB and one byte over, 1310721 bytes in all. That makes 11 pieces at
        // 128 KiB, 41 at the 32 KiB that "Auto" picks, and a single one at 4096 KiB, so each
        // choice gives a count that shows rounding up.
        QVERIFY(writeSparseFile(source, 10 * 131072 + 1));
        ApNewTaskDialog d;
        setUp(d);
        QStringList before;
        QStringList after;
        QStringList back;
        QStringList radio;
        during([&] { d.showTaskDialog(CreateTorrentTask, QString()); },
               [&] {
                   // Before any source only the piece-length label follows the choice.
                   choosePiece(d, 3);
                   before << labelText(d, "newtorrenttask_totalsize_label") << labelText(d, "newtorrenttask_piecenum_label")
                          << labelText(d, "newtorrenttask_piecelen_label");
                   // The 128 KB chosen before there was a source stays in force: the first count
                   // read is 11 and not the 41 of "Auto".
                   chooseSource(d, source, false);
                   after << labelText(d, "newtorrenttask_piecenum_label") << labelText(d, "newtorrenttask_piecelen_label");
                   choosePiece(d, 0);
                   after << labelText(d, "newtorrenttask_piecenum_label") << labelText(d, "newtorrenttask_piecelen_label");
                   choosePiece(d, 3);
                   after << labelText(d, "newtorrenttask_piecenum_label") << labelText(d, "newtorrenttask_piecelen_label");
                   choosePiece(d, 8);
                   after << labelText(d, "newtorrenttask_piecenum_label") << labelText(d, "newtorrenttask_piecelen_label");
                   // Cancelling the chooser keeps the source; the radio buttons change only the caption.
                   QTest::mouseClick(child<QRadioButton>(d, "newtorrenttask_addfolder_radioButton"), Qt::LeftButton, {},
                                     QPoint(5, 5));
                   radio << labelText(d, "newtorrenttask_addfilefolder_label");
                   // An empty path makes the helper cancel the chooser, here in folder mode while
                   // the chosen source is a file.
                   answerFileDialog(QString());
                   click(d, "newtorrenttask_addfilefolder_pushButton");
                   radio << child<QLineEdit>(d, "newtorrenttask_addfilefolder_lineEdit")->text()
                         << QString::number(child<QPushButton>(d, "newtorrenttask_generate_pushButton")->isEnabled());
                   QTest::mouseClick(child<QRadioButton>(d, "newtorrenttask_addsinglefile_radioButton"), Qt::LeftButton,
                                     {}, QPoint(5, 5));
                   radio << labelText(d, "newtorrenttask_addfilefolder_label");
                   // Back and Next switch the steps and keep the values.
                   click(d, "newtorrenttask_next_pushButton");
                   back << QString::number(child<QPushButton>(d, "newtorrenttask_back_pushButton")->isEnabled())
                        << QString::number(child<QPushButton>(d, "newtorrenttask_next_pushButton")->isEnabled())
                        << QString::number(child<QStackedWidget>(d, "newtorrenttask_stackedWidget")->currentIndex());
                   click(d, "newtorrenttask_back_pushButton");
                   back << QString::number(child<QPushButton>(d, "newtorrenttask_back_pushButton")->isEnabled())
                        << QString::number(child<QPushButton>(d, "newtorrenttask_next_pushButton")->isEnabled())
                        << QString::number(child<QStackedWidget>(d, "newtorrenttask_stackedWidget")->currentIndex())
                        << labelText(d, "newtorrenttask_piecenum_label");
                   click(d, "newtorrenttask_cancel_pushButton");
               });
        QCOMPARE(before, (QStringList{"", "", "128 KB"}));
        // Choosing the source shows the size as a figure; choosing an item shows the item's text.
        QCOMPARE(after, (QStringList{"11", "128.00 KB", "41", "Auto", "11", "128 KB", "1", "4096 KB"}));
        // The path and the enabled Generate button are read after the cancelled chooser, so the
        // middle two values show that the earlier source is still in use.
        QCOMPARE(radio, (QStringList{"Add Folder:", source, "1", "Add File:"}));
        // Three values on the second step, then four after going back: Back enabled, Next enabled,
        // step index. The closing "1" is the piece count left by the 4096 KB choice.
        QCOMPARE(back, (QStringList{"1", "0", "1", "0", "1", "0", "1"}));
    }

    void languageChangeRefillsThePieceChoices()
    {
        const QString source = work.filePath(QStringLiteral("language.bin"));
        QVERIFY(writeSparseFile(source, 60 * 1024 * 1024));
        ApNewTaskDialog d;
        setUp(d);
        QStringList seen;
        during([&] { d.showTaskDialog(CreateTorrentTask, QString()); },
               [&] {
                   chooseSource(d, source, false);
                   choosePiece(d, 3);
                   QEvent change(QEvent::LanguageChange);
                   // sendEvent() delivers the event before it returns, so the labels can be read
                   // at once and the event can live on the stack.
                   QCoreApplication::sendEvent(&d, &change);
                   seen << labelText(d, "newtorrenttask_totalsize_label") << labelText(d, "newtorrenttask_piecelen_label")
                        << labelText(d, "newtorrenttask_piecenum_label")
                        << child<QComboBox>(d, "newtorrenttask_piecelen_comboBox")->currentText()
                        << child<QPlainTextEdit>(d, "newtorrenttask_trackers_plainTextEdit")->toPlainText()
                        << child<QLineEdit>(d, "newtorrenttask_publisherurl_lineEdit")->text()
                        << QString::number(child<QPushButton>(d, "newtorrenttask_generate_pushButton")->isEnabled());
                   click(d, "newtorrenttask_cancel_pushButton");
               });
        // 60 MiB with "Auto": 64 KiB pieces, 960 of them.
        QCOMPARE(seen, (QStringList{"...", "Auto", "960", "Auto", "", "http://", "1"}));
    }

    void defaultTrackerBox()
    {
        ApNewTaskDialog d;
        setUp(d);
        QTime now = kNoon;
        // Replaces the noon clock from setUp() with one that reads now by reference, so assigning
        // to now moves the time the page sees.
        d.setTrackerClock([&now] { return now; });
        QStringList seen;
        QSet<QString> overTheDay;
        during([&] { d.showTaskDialog(CreateTorrentTask, QString()); },
               [&] {
                   QCheckBox* use = child<QCheckBox>(d, "newtorrenttask_defaulttrackers_checkBox");
                   QPlainTextEdit* box = child<QPlainTextEdit>(d, "newtorrenttask_trackers_plainTextEdit");
                   seen << box->toPlainText();
                   // The user's own line goes in beside the default tracker. Unchecking the box
                   // must empty the whole edit, this line included, and checking it again must
                   // bring back the default alone.
                   typeInto(box, QStringLiteral("http://127.0.0.1:9/mine\n"));
                   QTest::mouseClick(use, Qt::LeftButton, {}, QPoint(5, 5));
                   seen << box->toPlainText();
                   now = kNoon.addMSecs(500); // the same second
                   QTest::mouseClick(use, Qt::LeftButton, {}, QPoint(5, 5));
                   seen << box->toPlainText();
                   // The box is checked at the start of each round, so the first click unchecks it
                   // and the second checks it and takes a new pick. Steps of 61 seconds change
                   // both minute and second; the last round is at 12:39:39.
                   for (int s = 0; s < 40; ++s) {
                       now = kNoon.addSecs(s * 61);
                       QTest::mouseClick(use, Qt::LeftButton, {}, QPoint(5, 5));
                       QTest::mouseClick(use, Qt::LeftButton, {}, QPoint(5, 5));
                       overTheDay << box->toPlainText();
                   }
                   click(d, "newtorrenttask_cancel_pushButton");
               });
        const QString noon = ApNewTorrentRules::defaultTracker(kNoon);
        QCOMPARE(seen, (QStringList{noon, QString(), noon}));
        for (const QString& pick : overTheDay)
            QVERIFY(ApNewTorrentRules::defaultTrackers().contains(pick));
        // One pick for all forty times would mean that the clock has no influence on the choice.
        QVERIFY(overTheDay.size() > 1);
    }

    void generateWritesWhatThePageHolds_data()
    {
        QTest::addColumn<bool>("nodesChecked");
        QTest::addColumn<bool>("privateFlag");
        QTest::addColumn<bool>("superSeeding");
        QTest::newRow("boxes checked, private, super seeding") << true << true << true;
        // The nodes and web seeds are typed while their boxes are checked and the boxes are
        // unchecked afterwards, so the text is still there but must not reach the torrent.
        QTest::newRow("boxes unchecked after typing") << false << false << false;
    }

    void generateWritesWhatThePageHolds()
    {
        QFETCH(bool, nodesChecked);
        QFETCH(bool, privateFlag);
        QFETCH(bool, superSeeding);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("My Folder"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
        QVERIFY(writeFile(folder + QStringLiteral("/sub/a.bin"), 200000, 3));
        QVERIFY(writeFile(folder + QStringLiteral("/b.txt"), 1234, 4));

        ApNewTaskDialog d;
        setUp(d);
        ApTorrentGenResultsDialog* results = d.torrentGenResultsDialog();
        // The spy is connected before Generate is clicked, so no signal can be missed, however
        // quickly the torrent is finished.
        QSignalSpy finished(results, &ApTorrentGenResultsDialog::finishGeneratingTorrent);
        during([&] { d.showTaskDialog(CreateTorrentTask, QString()); },
               [&] {
                   chooseSource(d, folder, true);
                   choosePiece(d, 2); // 64 KB
                   // Holds spaces around an address and a blank line. The torrent must contain two
                   // trimmed trackers, both in the first tier, with the first one also as
                   // "announce".
                   useLoopbackTracker(d, QStringLiteral("  http://127.0.0.1:9/announce  \n\n udp://127.0.0.1:9/announce\n"));
                   // A bare scheme in any letter case counts as no publisher URL, and a comment of
                   // blanks as no comment. Both get the defaults compared further down.
                   type(d, "newtorrenttask_publisherurl_lineEdit", QStringLiteral("HTTP://"));
                   typeInto(child<QPlainTextEdit>(d, "newtorrenttask_comment_plainTextEdit"), QStringLiteral("   "));
                   click(d, "newtorrenttask_next_pushButton");
                   QCheckBox* nodes = child<QCheckBox>(d, "newtorrenttask_adddhtnodes_checkBox");
                   QCheckBox* seeds = child<QCheckBox>(d, "newtorrenttask_addwebseeds_checkBox");
                   QTest::mouseClick(nodes, Qt::LeftButton, {}, QPoint(5, 5));
                   QTest::mouseClick(seeds, Qt::LeftButton, {}, QPoint(5, 5));
                   // The second line, "h", has no port and is dropped, so a single node is
                   // expected in the torrent.
                   typeInto(child<QPlainTextEdit>(d, "newtorrenttask_adddhtnodes_plainTextEdit"),
                            QStringLiteral(" 127.0.0.1:6881 \nh\n"));
                   typeInto(child<QPlainTextEdit>(d, "newtorrenttask_addwebseeds_plainTextEdit"),
                            QStringLiteral("http://127.0.0.1:9/ws/\n"));
                   if (!nodesChecked) {
                       QTest::mouseClick(nodes, Qt::LeftButton, {}, QPoint(5, 5));
                       QTest::mouseClick(seeds, Qt::LeftButton, {}, QPoint(5, 5));
                   }
                   if (privateFlag)
                       QTest::mouseClick(child<QCheckBox>(d, "newtorrenttask_setprivate_checkBox"), Qt::LeftButton, {},
                                         QPoint(5, 5));
                   if (superSeeding)
                       QTest::mouseClick(child<QCheckBox>(d, "newtorrenttask_enablesuperseeding_checkBox"),
                                         Qt::LeftButton, {}, QPoint(5, 5));
                   click(d, "newtorrenttask_generate_pushButton");
               });
        QVERIFY(!d.isVisible());
        QVERIFY(results->isVisible());
        QVERIFY(noRecords());
        const QString torrent = folder + QStringLiteral(".torrent");
        QPushButton* finish = results->findChild<QPushButton*>(QStringLiteral("finish_pushButton"));
        // The finish button becomes enabled when the generation is over, and clicking it is what
        // the test expects to send the one finished signal.
        QTRY_VERIFY_WITH_TIMEOUT(finish->isEnabled(), 60000);
        QTest::mouseClick(finish, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        // The signal carries success, the torrent path and the super seeding choice as 1 or 0.
        // Super seeding is checked here because none of the torrent keys compared below holds it.
        QCOMPARE(finished.first(), (QVariantList{true, torrent, superSeeding ? 1 : 0}));

        const lt::entry t = decodeTorrent(torrent);
        // Must come before the lookups: on a const entry, operator[] throws if the entry is no
        // dictionary or the key is missing.
        QCOMPARE(t.type(), lt::entry::dictionary_t);
        QCOMPARE(QString::fromStdString(t["announce"].string()), QStringLiteral("http://127.0.0.1:9/announce"));
        QCOMPARE(static_cast<int>(t["announce-list"].list().front().list().size()), 2);
        QCOMPARE(QString::fromStdString(t["created by"].string()), QStringLiteral("Vorla/1.3.5"));
        QCOMPARE(QString::fromStdString(t["publisher"].string()), QStringLiteral("Vorla"));
        QCOMPARE(QString::fromStdString(t["publisher-url"].string()), initDoc.serverBaseUrl);
        QCOMPARE(QString::fromStdString(t["comment"].string()),
                 QStringLiteral("Created with Vorla. Visit %1 for more downloads.").arg(initDoc.serverBaseUrl));
        QCOMPARE(t["info"]["piece length"].integer(), lt::entry::integer_type(65536));
        QCOMPARE(QString::fromStdString(t["info"]["name"].string()), QStringLiteral("My Folder"));
        // With the box unchecked the key must be absent, not present with a zero. find_key() gives
        // null for a missing key, so it suits the optional ones.
        QCOMPARE(t["info"].find_key("private") != nullptr, privateFlag);
        QCOMPARE(t.find_key("nodes") != nullptr, nodesChecked);
        QCOMPARE(t.find_key("url-list") != nullptr, nodesChecked);
        if (nodesChecked)
            QCOMPARE(static_cast<int>(t["nodes"].list().size()), 1);
        // The same result as after Cancel, so taskResult does not tell whether a torrent was made;
        // the finished signal does.
        QCOMPARE(d.taskResult, 1);
        QVERIFY(noRecords());
    }

    void secondGenerateWaitsForTheRunningOne()
    {
        const QString big = work.filePath(QStringLiteral("big.bin"));
        QVERIFY(writeSparseFile(big, 256 * 1024 * 1024));
        const QString small = work.filePath(QStringLiteral("small.bin"));
        QVERIFY(writeFile(small, 5000));
        ApNewTaskDialog d;
        setUp(d);
        ApTorrentGenResultsDialog* results = d.torrentGenResultsDialog();
        // The first generation is held as it begins, so it still runs at the second click
        // however fast or slow this machine is.
        g_generatorHeld = false;
        // Installed after the flag is reset, so a true flag can come from this generation alone.
        ApGenerateTorrentThread::runStartSeam = &holdGenerator;
        bool released = false;
        // Removes the hook so that later generations are not held, then releases one permit if a
        // generation has reached the hold. The released flag makes a second call do nothing, which
        // matters because the guard below calls it again.
        const auto letGo = [&released] {
            ApGenerateTorrentThread::runStartSeam = nullptr;
            if (!released && g_generatorHeld)
                g_generatorRelease.release();
            released = true;
        };
        // Lets the generator go when a failed check returns early. The guard has its own copy of
        // the lambda, but both share released by reference. Being declared after the dialog, it
        // runs before the dialog is destroyed.
        const auto letGoAtTheEnd = qScopeGuard(letGo);
        during([&] { d.showTaskDialog(CreateTorrentTask, QString()); },
               [&] {
                   chooseSource(d, big, false);
                   choosePiece(d, 1); // 32 KB
                   click(d, "newtorrenttask_generate_pushButton");
               });
        // The generation begins on its own thread, so the test waits for it to arrive at the hold
        // before asking for a second one.
        QTRY_VERIFY(g_generatorHeld.load());
        QVERIFY(results->isGenerating());

        MessageBoxAnswerer answerer;
        bool stillOpen = false;
        during([&] { d.showTaskDialog(CreateTorrentTask, QString()); },
               [&] {
                   chooseSource(d, small, false);
                   click(d, "newtorrenttask_generate_pushButton");
                   // Read straight after the click: a refused request must leave the page open
                   // with its values, whereas an accepted one closes it.
                   stillOpen = d.isVisible();
                   click(d, "newtorrenttask_cancel_pushButton");
               });
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("A torrent is being created. Please wait until it has finished.")});
        QVERIFY(stillOpen);
        QVERIFY(results->isGenerating());
        letGo();
        QTRY_VERIFY_WITH_TIMEOUT(!results->isGenerating(), 120000);
        // The refused request is dropped, not queued: even after the first generation has ended
        // there is no torrent for the small file.
        QVERIFY(!QFileInfo::exists(small + QStringLiteral(".torrent")));
        const ApTorrentFileIdentity identity = apReadTorrentFileIdentity(big + QStringLiteral(".torrent"));
        QVERIFY2(identity.ok, qPrintable(identity.error));
        // 256 MiB divided by 32 KiB is 8192 pieces.
        QCOMPARE(identity.pieces, 8192);
        // Compares with a torrent that mktorrent makes from the same source, so the check does not
        // lean on the program's own hashing. The helper returns an empty string on failure, which
        // cannot match a real hash.
        QCOMPARE(identity.infoHashHex.toLower(),
                 mktorrentInfoHash(big, 32768, work.filePath(QStringLiteral("mk.torrent"))));
    }

    void cancelAndCloseLeaveNothing_data()
    {
        QTest::addColumn<bool>("closeMark");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close mark") << true;
    }

    // The source is chosen and Generate could be clicked, so leaving at this point is what must
    // write no torrent, show no results dialog and record no task.
    void cancelAndCloseLeaveNothing()
    {
        QFETCH(bool, closeMark);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("s.bin"));
        QVERIFY(writeFile(source, 5000));
        ApNewTaskDialog d;
        setUp(d);
        during([&] { d.showTaskDialog(CreateTorrentTask, QString()); },
               [&] {
                   chooseSource(d, source, false);
                   if (closeMark)
                       d.close();
                   else
                       click(d, "newtorrenttask_cancel_pushButton");
               });
        QCOMPARE(d.taskResult, 1);
        QVERIFY(!d.isVisible());
        QVERIFY(!d.torrentGenResultsDialog()->isVisible());
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("s.bin")});
        QVERIFY(noRecords());
    }

    void unreadableFolderIsReported()
    {
        // Two links pointing at each other cannot be examined, whatever the user's rights.
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("src"));
        QVERIFY(QDir().mkpath(source + QStringLiteral("/sub")));
        QVERIFY(writeFile(source + QStringLiteral("/sub/a"), 100));
        // The first argument is what the link points to, here relative to the link's own folder.
        // Following loop-a leads to loop-b and back again, so the system gives up with an error.
        QVERIFY(QFile::link(QStringLiteral("loop-b"), source + QStringLiteral("/sub/loop-a")));
        QVERIFY(QFile::link(QStringLiteral("loop-a"), source + QStringLiteral("/sub/loop-b")));
        ApNewTaskDialog d;
        setUp(d);
        MessageBoxAnswerer answerer;
        QStringList seen;
        during([&] { d.showTaskDialog(CreateTorrentTask, QString()); },
               [&] {
                   chooseSource(d, source, true);
                   seen << QString::number(child<QPushButton>(d, "newtorrenttask_generate_pushButton")->isEnabled())
                        << QString::number(d.isVisible());
                   click(d, "newtorrenttask_cancel_pushButton");
               });
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY2(answerer.texts.first().startsWith(QStringLiteral("Failed to read folder: ")),
                 qPrintable(answerer.texts.first()));
        // After the message Generate stays disabled and the page stays open, so another source can
        // be chosen. The readable file next to the links does not make the folder acceptable.
        QCOMPARE(seen, (QStringList{"0", "1"}));
        QCOMPARE(d.taskResult, 1);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
VORLA_TEST_MAIN(TestTorrentGenPage)
#include "test_torrent_gen_page.moc"
