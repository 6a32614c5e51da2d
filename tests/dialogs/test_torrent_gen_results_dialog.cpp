// The results window driven like a user would: progress on the bar while hashing runs,
// the info hash and magnet link of the written file, "Finish", failures, closing and
// destroying it while hashing runs, and the open-folder button.
#include "support/vorla_test.h"

#include "dialogs/newtask/ap_torrent_gen_results_dialog.h"
#include "engine/torrentgen/ap_generate_torrent_thread.h"
#include "test_torrent_gen_fixture.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QPointer>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <sys/stat.h>

#include <atomic>

using ApGlobals::Vrl::NewTorrentParams;
using namespace TorrentGenFixture;

namespace {

// Drives the torrent results dialog against its real hashing thread and checks what the widgets,
// signals and disk show. A test fills a parameter record, hands the dialog its address with
// setParams(), normally starts hashing with showTorrentGenDialog(), and then spins the event loop
// until the thread's reports arrive. One large sparse file, created once before the tests, gives
// hashing enough pieces to be observed, closed or destroyed midway. Its expected info hash comes
// from a separate helper and is cached for the tests that compare it. Records and atomics live on
// the test's stack, so hashing has to end before they go.
NewTorrentParams paramsFor(const QString& source, const QString& torrent, int pieceSize)
{
    NewTorrentParams p;
    p.creator = QStringLiteral("Vorla/1.3.5");
    p.sourcePathName = source;
    p.pieceSize = pieceSize;
    p.torrentPathName = torrent;
    p.publisher = QStringLiteral("Vorla");
    p.publisherUrl = QStringLiteral("http://127.0.0.1:9");
    p.comment = QStringLiteral("test");
    return p;
}

// Looks a widget up by object name and type T. findChild() gives null when either differs, and
// callers use the result directly, so the names and types here must match the form.
template <class T>
T* child(QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QLatin1String(name));
}

} // namespace

// Notes the moment a deleteLater() reaches its object, before the destructor runs.
class DeletionWatch : public QObject
{
public:
    // The flag is borrowed, not owned, and is atomic because the hashing thread polls it while the
    // GUI thread sets it.
    explicit DeletionWatch(std::atomic<bool>* deleting) : m_deleting(deleting) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::DeferredDelete)
            *m_deleting = true;
        // Returning false lets the event travel on; returning true would swallow the
        // DeferredDelete and the watched object would never be destroyed.
        return false;
    }

private:
    std::atomic<bool>* m_deleting;
};

// Receives what the desktop opener would open.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Must stay a slot of a Q_OBJECT class: QDesktopServices calls it by its name "open" through
    // the meta-object system.
    void open(const QUrl& url) { urls << url; }
};

// Qt Test runs initTestCase() first and then the remaining private slots in order, all on one
// instance. The temporary folder, the big file and its hash are therefore shared, while each test
// builds its own dialog.
class TestTorrentGenResultsDialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_big;
    QString m_bigHash;

    // Computes the reference hash on first use, with the same 32768-byte pieces the big-file tests
    // use, since another piece size would give another info hash. An empty result is not cached as
    // success: the next call tries again.
    QString bigHash()
    {
        if (m_bigHash.isEmpty())
            m_bigHash = mktorrentInfoHash(m_big, 32768, m_dir.filePath(QStringLiteral("mk.torrent")));
        return m_bigHash;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_big = m_dir.filePath(QStringLiteral("big.bin"));
        // 256 MiB in pieces of 32768 bytes is 268435456 / 32768 = 8192 pieces, the total the
        // progress and early-stop tests rely on. Being sparse, the file takes little disk space.
        QVERIFY(writeSparseFile(m_big, 256 * 1024 * 1024));
    }

    void formAndFreshState()
    {
        ApTorrentGenResultsDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New Torrent"));
        // The toolkit adds the title and the system menu to a window's flags by itself.
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog.maximumSize(), QSize(533, 229));
        QCOMPARE(child<QLabel>(&dialog, "torrentpath_label")->width(), 350);
        QCOMPARE(child<QProgressBar>(&dialog, "progressBar")->style()->objectName().toLower(), QStringLiteral("fusion"));
        // %p is Qt's placeholder for the percentage, so the bar shows text such as "100%" and not
        // a piece number.
        QCOMPARE(child<QProgressBar>(&dialog, "progressBar")->format(), QStringLiteral("%p%"));

        const QString source = m_dir.filePath(QStringLiteral("fresh.bin"));
        QVERIFY(writeFile(source, 1000, 1));
        NewTorrentParams params = paramsFor(source, m_dir.filePath(QStringLiteral("fresh.torrent")), 32768);
        dialog.setParams(&params);
        // What an earlier generation left is reset.
        child<QCheckBox>(&dialog, "seedingafterfinish_checkBox")->setChecked(false);
        child<QPlainTextEdit>(&dialog, "magnetlink_plainTextEdit")->setPlainText(QStringLiteral("old"));
        QVERIFY(dialog.showTorrentGenDialog());
        QVERIFY(dialog.isVisible());
        QCOMPARE(child<QLabel>(&dialog, "torrentpath_label")->text(), params.torrentPathName);
        QVERIFY(child<QCheckBox>(&dialog, "seedingafterfinish_checkBox")->isChecked());
        // Checked straight after the start, before the test itself returns to the event loop, to
        // catch the button in its reset state while the result is still outstanding.
        QVERIFY(!child<QPushButton>(&dialog, "finish_pushButton")->isEnabled());
        QVERIFY(child<QPlainTextEdit>(&dialog, "magnetlink_plainTextEdit")->toPlainText().isEmpty());
        // Waits for the small file to finish, which also keeps the dialog from being destroyed in
        // the middle of a generation.
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(&dialog, "finish_pushButton")->isEnabled(), 60000);
    }

    void progressRunsFromOneToTheTotalWhileHashing()
    {
        ApTorrentGenResultsDialog dialog;
        const QString torrent = m_dir.filePath(QStringLiteral("big.torrent"));
        NewTorrentParams params = paramsFor(m_big, torrent, 32768);
        dialog.setParams(&params);
        QProgressBar* bar = child<QProgressBar>(&dialog, "progressBar");

        // Records each bar change in order. The second counter separates live updates from ones
        // that arrive only after the thread has ended, which the list of values alone could not
        // tell apart.
        QList<int> values;
        int movedWhileRunning = 0;
        ApGenerateTorrentThread* thread = dialog.generatorThread();
        connect(bar, &QProgressBar::valueChanged, this, [&](int value) {
            values << value;
            if (thread->isRunning())
                ++movedWhileRunning;
        });
        QSignalSpy done(thread, &ApGenerateTorrentThread::generatingThreadDone);
        QVERIFY(dialog.showTorrentGenDialog());

        // A second generation is refused while this one runs, whatever the record says now.
        NewTorrentParams other = paramsFor(m_big, m_dir.filePath(QStringLiteral("other.torrent")), 65536);
        // Swapping the record mid-run also checks that the running generation keeps its own
        // settings: the results below still show 8192 pieces of 32768 bytes, whereas 65536-byte
        // pieces would give 4096.
        dialog.setParams(&other);
        QVERIFY(dialog.isGenerating());
        QVERIFY(!dialog.showTorrentGenDialog());

        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(&dialog, "finish_pushButton")->isEnabled(), 120000);
        QCOMPARE(done.count(), 1);
        QVERIFY(!values.isEmpty());
        // The bar counts finished pieces, so piece index 0 shows as 1 and the last index, 8191,
        // shows as 8192. The first recorded change being 1 also means that resetting a fresh
        // dialog emits no change of its own.
        QCOMPARE(values.first(), 1);
        // Strictly greater, so neither a repeated value nor a step back passes. Gaps are allowed,
        // because not every piece has to move the bar.
        for (int i = 1; i < values.size(); ++i)
            QVERIFY2(values.at(i) > values.at(i - 1), "the bar went back");
        QCOMPARE(values.last(), 8192);
        QCOMPARE(bar->maximum(), 8192);
        QCOMPARE(bar->text(), QStringLiteral("100%"));
        QVERIFY2(movedWhileRunning > 0, "no progress reached the window while hashing ran");
        // The refused start must leave no trace on disk under the second record's path.
        QVERIFY(!QFileInfo::exists(other.torrentPathName));

        const QString hash = bigHash();
        QVERIFY(!hash.isEmpty());
        // The label shows the hash in upper case, while the magnet link below carries it exactly
        // as the reference helper returned it.
        QCOMPARE(child<QLabel>(&dialog, "infohash_label")->text(), hash.toUpper());
        const QString magnet = child<QPlainTextEdit>(&dialog, "magnetlink_plainTextEdit")->toPlainText();
        QVERIFY2(magnet.startsWith(QStringLiteral("magnet:?xt=urn:btih:") + hash), qPrintable(magnet));
        QVERIFY2(magnet.contains(QStringLiteral("dn=big.bin")), qPrintable(magnet));
    }

    void finishHandsOnTheChoice_data()
    {
        QTest::addColumn<bool>("seed");
        QTest::addColumn<int>("superSeeding");
        QTest::newRow("seed") << true << 0;
        QTest::newRow("seed, super seeding") << true << 1;
        // Super seeding stays 1 although seeding is off, to show that the flag is passed on
        // unchanged whatever the check box says.
        QTest::newRow("no seeding") << false << 1;
    }

    void finishHandsOnTheChoice()
    {
        QFETCH(bool, seed);
        QFETCH(int, superSeeding);
        const QString source = m_dir.filePath(QStringLiteral("finish é.bin"));
        QVERIFY(writeFile(source, 90000, 4));
        // The accented name takes non-ASCII paths through hashing, writing and the signal. The
        // rows share this path, so the later ones generate over the torrent left by the row
        // before.
        const QString torrent = m_dir.filePath(QStringLiteral("finish é.torrent"));
        NewTorrentParams params = paramsFor(source, torrent, 32768);
        params.superSeedingFlag = superSeeding;

        ApTorrentGenResultsDialog dialog;
        dialog.setParams(&params);
        QSignalSpy finished(&dialog, &ApTorrentGenResultsDialog::finishGeneratingTorrent);
        QVERIFY(dialog.showTorrentGenDialog());
        QPushButton* finish = child<QPushButton>(&dialog, "finish_pushButton");
        QTRY_VERIFY_WITH_TIMEOUT(finish->isEnabled(), 60000);
        QCheckBox* seeding = child<QCheckBox>(&dialog, "seedingafterfinish_checkBox");
        // The box starts checked, so one click clears it. The click aims near the left edge
        // because a check box reacts only on its indicator and text, and the centre of a wide one
        // may lie outside both.
        if (!seed)
            QTest::mouseClick(seeding, Qt::LeftButton, {}, QPoint(5, seeding->height() / 2));
        QCOMPARE(seeding->isChecked(), seed);
        QTest::mouseClick(finish, Qt::LeftButton);

        QVERIFY(!dialog.isVisible());
        QCOMPARE(finished.count(), 1);
        // Signal arguments in order: seed or not, torrent path, super seeding flag.
        QCOMPARE(finished.first().at(0).toBool(), seed);
        QCOMPARE(finished.first().at(1).toString(), torrent);
        QCOMPARE(finished.first().at(2).toInt(), superSeeding);
        QVERIFY(apReadTorrentFileIdentity(torrent).ok);
    }

    void failuresShowTheReasonAndKeepFinishDisabled_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("empty folder") << QStringLiteral("empty folder");
        QTest::newRow("folder of only empty files") << QStringLiteral("empty files");
        QTest::newRow("FIFO in the tree") << QStringLiteral("fifo");
        QTest::newRow("torrent path in a missing folder") << QStringLiteral("no target folder");
    }

    // Each row builds a source that cannot become a torrent, or a target that cannot be written,
    // then expects a reason in the info hash label and an unchanged folder.
    void failuresShowTheReasonAndKeepFinishDisabled()
    {
        QFETCH(QString, setup);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("source"));
        QString torrent = dir.filePath(QStringLiteral("source.torrent"));
        if (setup == QLatin1String("empty folder")) {
            // The nested folder makes the tree non-empty while it still holds no file.
            QVERIFY(QDir().mkpath(source + QStringLiteral("/inner")));
        } else if (setup == QLatin1String("empty files")) {
            QVERIFY(QDir().mkpath(source));
            QVERIFY(writeFile(source + QStringLiteral("/a"), 0));
            QVERIFY(writeFile(source + QStringLiteral("/b"), 0));
        } else if (setup == QLatin1String("fifo")) {
            QVERIFY(QDir().mkpath(source));
            QVERIFY(writeFile(source + QStringLiteral("/data"), 5000));
            // Opening a FIFO for reading normally blocks until a writer appears, so generation has
            // to report a failure here and not hang. The regular file beside it means the tree
            // does hold data to hash.
            QCOMPARE(::mkfifo(QFile::encodeName(source + QStringLiteral("/pipe")).constData(), 0600), 0);
            // A torrent already at the chosen path stays as it was.
            QVERIFY(writeFile(torrent, 321, 8));
        } else {
            QVERIFY(writeFile(source, 5000));
            torrent = dir.filePath(QStringLiteral("missing/source.torrent"));
        }
        // Snapshot taken after the setup, so the comparison at the end exposes any torrent or
        // temporary file that a failed run leaves behind.
        const QStringList before = entriesOf(dir.path());

        NewTorrentParams params = paramsFor(source, torrent, 32768);
        ApTorrentGenResultsDialog dialog;
        dialog.setParams(&params);
        QSignalSpy done(dialog.generatorThread(), &ApGenerateTorrentThread::generatingThreadDone);
        QVERIFY(dialog.showTorrentGenDialog());
        // Counted: a quick failure may report before a QSignalSpy::wait() would begin.
        QTRY_VERIFY_WITH_TIMEOUT(done.count() > 0, 60000);
        QLabel* info = child<QLabel>(&dialog, "infohash_label");
        // Polled again because the spy may count the signal before the dialog has put the message
        // in its label.
        QTRY_VERIFY(info->text().startsWith(QStringLiteral("Failed to create Torrent: ")));
        // A message equal to the bare prefix would carry no reason, so something must follow it.
        QVERIFY(info->text().length() > QStringLiteral("Failed to create Torrent: ").length());
        QVERIFY(!child<QPushButton>(&dialog, "finish_pushButton")->isEnabled());
        QVERIFY(child<QPlainTextEdit>(&dialog, "magnetlink_plainTextEdit")->toPlainText().isEmpty());
        QVERIFY(!dialog.isGenerating());
        QCOMPARE(entriesOf(dir.path()), before);
        if (setup == QLatin1String("fifo")) {
            QFile old(torrent);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.size(), qint64(321));
        }
    }

    void closingWhileHashingStillWritesTheFile()
    {
        const QString torrent = m_dir.filePath(QStringLiteral("closed.torrent"));
        NewTorrentParams params = paramsFor(m_big, torrent, 32768);
        ApTorrentGenResultsDialog dialog;
        dialog.setParams(&params);
        QSignalSpy finished(&dialog, &ApTorrentGenResultsDialog::finishGeneratingTorrent);
        QSignalSpy progress(dialog.generatorThread(), &ApGenerateTorrentThread::updateTorrentGenerationProgress);
        QVERIFY(dialog.showTorrentGenDialog());
        // Waiting for one progress report makes sure hashing has begun before the window is
        // closed.
        QVERIFY(progress.wait(VorlaTest::scaledMs(60000)));
        QVERIFY(dialog.close());
        QVERIFY(!dialog.isVisible());
        // The dialog is a local object, so close() only hides it and the generation can run to its
        // end. This wait also keeps the record alive until then.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isGenerating(), 120000);
        // Closing is not the same as "Finish": the file gets written, but nobody is told to add or
        // seed it.
        QCOMPARE(finished.count(), 0);
        QCOMPARE(apReadTorrentFileIdentity(torrent).infoHashHex, bigHash().toUpper());
    }

    void destroyingAtTheFirstUpdateStopsHashingAndWritesNothing()
    {
        QTemporaryDir dir;
        const QString torrent = dir.filePath(QStringLiteral("gone.torrent"));
        NewTorrentParams params = paramsFor(m_big, torrent, 32768);
        auto* dialog = new ApTorrentGenResultsDialog;
        QPointer<ApTorrentGenResultsDialog> watch(dialog);
        dialog->setParams(&params);
        // Hashing a sparse file outruns a busy GUI thread: from the second piece on the
        // hasher waits until the dialog's deletion has begun, so "stopped early" does not
        // depend on which thread the machine runs first.
        std::atomic<int> hookSaw{0};
        std::atomic<bool> deleting{false};
        DeletionWatch watchDeletion(&deleting);
        // The filter sees DeferredDelete before the destructor starts. Releasing the hasher only
        // after destruction would stall any destructor that waits for its thread until the hold
        // limit ran out.
        dialog->installEventFilter(&watchDeletion);
        const qint64 holdLimitMs = VorlaTest::scaledMs(60000);
        connect(
            dialog->generatorThread(), &ApGenerateTorrentThread::updateTorrentGenerationProgress, this,
            [&hookSaw, &deleting, holdLimitMs](int index, int) {
                // Runs inside the hashing thread because of the direct connection, so sleeping
                // here really holds the hasher. Index 0 passes at once, since the GUI needs that
                // update to trigger the deletion; index 1 sets this to 2 and then waits. The time
                // limit ends the hold if the deletion never comes.
                hookSaw = index + 1;
                QElapsedTimer held;
                held.start();
                while (index >= 1 && !deleting.load() && held.elapsed() < holdLimitMs)
                    QThread::msleep(1);
            },
            Qt::DirectConnection);
        bool destroyed = false;
        connect(child<QProgressBar>(dialog, "progressBar"), &QProgressBar::valueChanged, this,
                [&](int) {
                    if (!destroyed) {
                        destroyed = true;
                        // deleteLater() and not delete: the bar is emitting this very signal, and
                        // deleting its parent now would destroy the sender mid-call. The flag
                        // keeps further changes from asking again.
                        dialog->deleteLater();
                    }
                });
        QVERIFY(dialog->showTorrentGenDialog());
        QTRY_VERIFY_WITH_TIMEOUT(destroyed, 60000);
        QTRY_VERIFY(watch.isNull());
        // The count stays far below 8192 only if the thread noticed the stop request once the hold
        // was released.
        QVERIFY2(hookSaw.load() < 8192, "hashing ran to the end");
        QVERIFY(!QFileInfo::exists(torrent));
        // Stricter than the check above: partly written or temporary files under another name
        // count too.
        QCOMPARE(entriesOf(dir.path()), QStringList());
    }

    void openFolderOpensTheTorrentsFolderEvenBeforeItExists()
    {
        OpenedUrls opened;
        // Diverts file URLs to the local receiver, so the click opens no real file manager.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("src.bin"));
        QVERIFY(writeFile(source, 5000));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("target"))));
        const QString torrent = dir.filePath(QStringLiteral("target/src.torrent"));
        NewTorrentParams params = paramsFor(source, torrent, 32768);
        ApTorrentGenResultsDialog dialog;
        dialog.setParams(&params);
        // Prepares and shows the window without showTorrentGenDialog(), so no hashing starts and
        // the torrent stays absent. The target folder differs from the source's folder, which
        // reveals a button that opens the wrong one.
        dialog.initTorrentGenResultsDialog();
        dialog.show();
        QTest::mouseClick(child<QPushButton>(&dialog, "openfolder_pushButton"), Qt::LeftButton);
        // Unregistered before the checks, because a failing QCOMPARE returns at once and would
        // leave the handler pointing at a destroyed local object.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(opened.urls.size(), 1);
        QCOMPARE(opened.urls.first().toLocalFile(), dir.filePath(QStringLiteral("target")));
        QVERIFY(!QFileInfo::exists(torrent));
    }

    void languageChangeResetsTheValueLabels()
    {
        ApTorrentGenResultsDialog dialog;
        child<QLabel>(&dialog, "infohash_label")->setText(QStringLiteral("ABC"));
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers synchronously, so the labels can be read on the next line without
        // waiting. Retranslating puts the form's placeholder back over any value shown.
        QCoreApplication::sendEvent(&dialog, &change);
        QCOMPARE(child<QLabel>(&dialog, "infohash_label")->text(), QStringLiteral("..."));
        QCOMPARE(child<QLabel>(&dialog, "torrentpath_label")->text(), QStringLiteral("..."));
    }
};

// OpenedUrls and the test class are declared in this source file, so the moc output has to be
// included below, after both definitions.
VORLA_TEST_MAIN(TestTorrentGenResultsDialog)
#include "test_torrent_gen_results_dialog.moc"
