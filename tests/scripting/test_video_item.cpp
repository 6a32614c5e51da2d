// The video item model: IDs, the owner lock, states and display texts.
#include "support/vorla_test.h"

#include "scripting/video_item.h"

#include <QLocale>
#include <QThread>

// Drives VideoItem objects through their setters and checks what the getters and display texts
// report afterwards. Qt Test runs the private slots in the order they are declared, and firstIds
// depends on that, because IDs are counted across the whole process. The other slots build their
// own items, so nothing but the ID counter carries over between them. The two QObject members act
// only as owner identities for the lock checks, and errors runs once per row that errors_data
// adds.
class TestVideoItem : public QObject
{
    Q_OBJECT

    QObject a;
    QObject b;

private slots:
    // Qt Test calls this once before the first test function. A fixed default locale keeps number
    // formatting that relies on it from varying with the machine, as in "12.50%".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Runs first: nothing has made an item before.
    void firstIds()
    {
        // The order of construction matters: the first item of the process gets 1 and the next 2.
        // An item made earlier, even as a static object, would shift both numbers.
        VideoItem first;
        VideoItem second("http://v/2");
        QCOMPARE(first.getID(), 1);
        QCOMPARE(second.getID(), 2);
        QCOMPARE(second.getURL(), QString("http://v/2"));
        QCOMPARE(first.getVideoInformation().extension, QString(".flv"));
        QVERIFY(first.isNULL());
        QVERIFY(!first.isLocked());
        QVERIFY(!first.hasOverridedConversion());
        OverridedVideoConversionConfig conversion;
        conversion.outputQuality = 3;
        VideoItem third("u", conversion);
        QVERIFY(third.hasOverridedConversion());
        QCOMPARE(third.getOverridedVideoConversionConfig().outputQuality, 3);
        // IDs from several threads stay unique.
        QList<int> ids;
        QMutex mutex;
        QList<QThread*> threads;
        for (int t = 0; t < 4; ++t)
            threads << QThread::create([&] {
                // The item is built before the mutex is taken, so constructors in different
                // threads can overlap. The mutex guards only the shared list.
                for (int i = 0; i < 100; ++i) {
                    VideoItem item;
                    QMutexLocker lock(&mutex);
                    ids << item.getID();
                }
            });
        // All threads are started before any is waited for; waiting inside this loop would run
        // them one after another and test no concurrency.
        for (QThread* t : threads)
            t->start();
        // wait() must come before delete, since a running QThread may not be destroyed, and before
        // the list is read without the mutex.
        for (QThread* t : threads) {
            t->wait();
            delete t;
        }
        // 4 threads with 100 items each give 400 IDs; a duplicate would collapse in the set and
        // make it smaller.
        QCOMPARE(QSet<int>(ids.begin(), ids.end()).size(), 400);
    }

    void clamps()
    {
        VideoItem item;
        item.setProgress(-5);
        QCOMPARE(item.getProgress(), 0.0f);
        item.setProgress(150);
        QCOMPARE(item.getProgress(), 100.0f);
        item.setVideoSize(-1);
        item.setDownloadSpeed(-2);
        item.setTimeRemaining(-3);
        // One sum covers three setters: unclamped, the values would add up to -1 - 2 - 3 = -6.
        QCOMPARE(item.getVideoSize() + item.getDownloadSpeed() + item.getTimeRemaining(), 0);
    }

    void ownerLock()
    {
        VideoItem item;
        // Unlocked: any owner, null included, may change it.
        item.setAsReady(nullptr);
        QVERIFY(item.isReady());
        item.setAsCanceled(&b);
        QVERIFY(item.isCanceled());
        QVERIFY(item.lock(&a));
        // The lock is not recursive: a second attempt fails for the holder just as it does for
        // another object.
        QVERIFY(!item.lock(&a));
        QVERIFY(!item.lock(&b));
        // Calls naming the wrong owner are dropped without an error, so the state stays canceled
        // and the progress stays 0.
        item.setAsDownloading(&b);
        item.setProgress(50, &b);
        item.setVideoFile("x", &b);
        QVERIFY(item.isCanceled());
        QCOMPARE(item.getProgress(), 0.0f);
        item.setAsDownloading(&a);
        QVERIFY(item.isDownloading());
        // A refused unlock leaves the lock with its holder.
        QVERIFY(!item.unlock(&b));
        QVERIFY(item.isLocked());
        // Changes without an owner argument ignore the lock.
        item.setCustomPreState(vpsPreResuming);
        QVERIFY(item.isPreResuming());
        QVERIFY(item.unlock(&a));
        QVERIFY(!item.unlock(&a));
    }

    // The state text depends on the state and the pre-state together, so the order of these calls
    // is part of the test.
    void statesAndTexts()
    {
        VideoItem item("http://page");
        item.setAsReady();
        QCOMPARE(item.getVideoStateAsString(), QString("Ready"));
        item.setCustomPreState(vpsPreDownloading);
        QCOMPARE(item.getVideoStateAsString(), QString("Queued..."));
        // With the download pre-state set this reads "Updating info..."; further down, after
        // setAsPaused has cleared the pre-state, the same call reads "Getting info...".
        item.setAsGettingURL();
        QCOMPARE(item.getVideoStateAsString(), QString("Updating info..."));
        item.setAsReadyAndPaused();
        QVERIFY(item.isPreDownloading());
        QCOMPARE(item.getVideoStateAsString(), QString("Paused"));
        item.setAsPaused();
        QVERIFY(item.isPreStateNothing());
        QCOMPARE(item.getVideoStateAsString(), QString("Paused"));
        QVERIFY(item.isAnyKindOfPaused());
        item.setAsGettingURL();
        QCOMPARE(item.getVideoStateAsString(), QString("Getting info..."));
        QVERIFY(item.isBussy() && !item.isRemovable() && !item.isRenameable());
        item.setState(VideoState(42));
        QCOMPARE(item.getVideoStateAsString(), QString("-"));
        // With no title set, the label falls back to the URL. Size, speed and remaining time show
        // "-" while they hold no value.
        QCOMPARE(item.getDisplayLabel(), QString("http://page"));
        QCOMPARE(item.getDisplaySize(), QString("-"));
        QCOMPARE(item.getDisplayDownloadSpeed(), QString("-"));
        QCOMPARE(item.getDisplayTimeRemaining(), QString("-"));

        item.setAsDownloading();
        item.setProgress(12.5f);
        // Units step by 1024: 1536 / 1024 = 1.50 KB. Likewise 3725 seconds split into 3600 + 120 +
        // 5, and 1048577 bytes, one more than 1024 * 1024, round to 1.00 MB.
        item.setDownloadSpeed(1536);
        item.setTimeRemaining(3725);
        item.setVideoSize(1048577);
        QCOMPARE(item.getDisplayProgress(), QString("12.50%"));
        QCOMPARE(item.getDisplayDownloadSpeed(), QString("1.50 KB/sec"));
        QCOMPARE(item.getDisplayTimeRemaining(), QString("1h 2m 5s"));
        QCOMPARE(item.getDisplaySize(), QString("1.00 MB"));
        QVERIFY(item.isPauseable());
        item.setAsCompleted();
        QCOMPARE(item.getDisplayProgress(), QString("Completed"));
    }

    void errors_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("important");
        QTest::newRow("none") << 0 << "" << false;
        QTest::newRow("20") << 20 << "Unable to create the destination dir" << false;
        QTest::newRow("22") << 22 << "Invalid URL" << true;
        QTest::newRow("28") << 28 << "The maximum allowed http redirections has been reached" << true;
        // The trailing space belongs to the expected text, as the comparison is exact.
        QTest::newRow("33") << 33 << "The remote content was not found at the server " << true;
        QTest::newRow("34") << 34 << "Connection error: Unable to download the video" << false;
        QTest::newRow("100") << 100 << "flvstreamer is missing (impossible download from RTMP server)" << false;
        QTest::newRow("102") << 102 << "Failed to connect with RTMP server" << true;
    }
    void errors()
    {
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(bool, important);
        // A new item for each row keeps an earlier error code from affecting the result.
        VideoItem item;
        item.setErrorCode(code);
        QCOMPARE(item.getErrorMessage(), message);
        QCOMPARE(item.hasAnImportantError(), important);
    }

    void informationAndCopies()
    {
        VideoItem item("http://page");
        VideoDefinition definition;
        definition.URL = "http://media";
        definition.title = "Tom &amp; Jerry";
        definition.cookies = "c=1";
        // Marks the URL as outdated first, so that the check after setVideoInformation shows that
        // new information clears the mark.
        item.setAsNeedUpdateURL(vpsPreDownloading);
        QVERIFY(item.needUpdateUrl());
        item.setVideoInformation(definition);
        QCOMPARE(item.getVideoInformation().title, QString("Tom & Jerry"));
        QCOMPARE(item.getDisplayLabel(), QString("Tom & Jerry"));
        QVERIFY(!item.needUpdateUrl());
        QVERIFY(item.getLastUpdateDateTime().isValid());
        QVERIFY(!item.isUrlExpired());
        // 301 seconds counts as expired while a fresh date does not; the exact limit between them
        // is not pinned here.
        item.setLastUpdateDateTime(QDateTime::currentDateTime().addSecs(-301));
        QVERIFY(item.isUrlExpired());
        // The old date is still in place, so it is the custom download mark that stops the item
        // from expiring.
        item.setAsCustomDownload();
        QVERIFY(!item.isUrlExpired());
        item.setVideoFile("a &lt;b&gt;.flv");
        QCOMPARE(item.getVideoFile(), QString("a <b>.flv"));

        VideoItem copy;
        VideoDefinition own;
        // Cookies and headers are set on the target beforehand because assign must keep them: the
        // source's "c=1" must not replace "mine".
        own.cookies = "mine";
        own.headers = "H: 1";
        copy.setVideoInformation(own);
        QVERIFY(copy.lock(&b));
        item.setAsReady();
        // assign takes no owner, so it works although the target is locked. State, URL, title and
        // the custom download mark come from the source; ID, lock, cookies and headers stay the
        // target's.
        copy.assign(item);
        QVERIFY(copy.getID() != item.getID());
        QVERIFY(copy.isLocked());
        QVERIFY(copy.isReady());
        QCOMPARE(copy.getURL(), QString("http://page"));
        QCOMPARE(copy.getVideoInformation().title, QString("Tom & Jerry"));
        QCOMPARE(copy.getVideoInformation().cookies, QString("mine"));
        QCOMPARE(copy.getVideoInformation().headers, QString("H: 1"));
        QVERIFY(copy.isCustomDownload());

        // Clears the URL and title but keeps the cookies. It comes last for this item because the
        // copy checks above need its data.
        item.initData();
        QVERIFY(item.getURL().isEmpty() && item.isNULL());
        QCOMPARE(item.getVideoInformation().cookies, QString("c=1"));
        QVERIFY(item.getVideoInformation().title.isEmpty());

        VideoDefinition reset = own;
        reset.URL = "x";
        reset.extension = ".mp4";
        // The static reset follows the same rule on a bare definition: the extension returns to
        // ".flv" and the cookies survive.
        VideoItem::initVideoDefinition(reset);
        QCOMPARE(reset.extension, QString(".flv"));
        QCOMPARE(reset.cookies, QString("mine"));
    }
};

// The .moc include has to follow because a Q_OBJECT class defined in a .cpp file needs its
// generated code compiled into that same file.
VORLA_TEST_MAIN(TestVideoItem)
#include "test_video_item.moc"
