/*
 * Checks the free functions that split, clean and number file names, classify addresses, and open
 * files or folders through the desktop. The name and address cases compare strings, while the
 * numbering and opening cases work on real files in a temporary folder of their own. In the
 * opening case the "file" scheme is routed to a catcher object, so an opening shows up as the
 * address handed over and no desktop program starts.
 */
#include "support/vorla_test.h"

#include "scripting/file_url_helpers.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

// Keeps the addresses in the order they arrive, so a test can look at the latest one and at the
// count. The slot is called by its name.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

class TestFileUrlHelpers : public QObject
{
    Q_OBJECT

    static void touch(const QString& path, const QByteArray& data = "x")
    {
        QFile f(path);
        // On failure this returns from the helper alone: the test is marked as failed, but its
        // remaining lines still run.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    static QStringList listing(const QString& folder)
    {
        // Without the System filter a dangling link would be left out of the list. Sorting by name
        // makes the result comparable with a fixed list.
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    }

private slots:
    void pathParts()
    {
        QCOMPARE(extractFileName("/d/sub/clip.flv"), QString("clip.flv"));
        QCOMPARE(extractFilePath("/d/sub/clip.flv"), QString("/d/sub"));
        QCOMPARE(extractFileExt("/d/clip"), QString());
        // The extension is the last suffix only, and changeFileExt() swaps just that one: "a.b.c"
        // becomes "a.b.d". changeFileName() splits at the first dot instead, so "a.tar.gz" keeps
        // the whole ".tar.gz".
        QCOMPARE(extractFileExt("a/b.tar.gz"), QString(".gz"));
        QCOMPARE(changeFileExt("/x/a.b.c", ".d"), QString("/x/a.b.d"));
        QCOMPARE(changeFileName("/x/a.tar.gz", "b"), QString("/x/b.tar.gz"));
        // The dot is added even when there is no suffix to keep.
        QCOMPARE(changeFileName("/x/a", "b"), QString("/x/b."));
        QCOMPARE(validPath("C:\\d\\clip.flv"), QString("C:/d/clip.flv"));
        QCOMPARE(validPath("/d/clip.flv"), QString("/d/clip.flv"));
        // A bare name belongs to the current directory.
        QCOMPARE(extractFilePath("clip.flv"), QDir::currentPath());
    }

    void cleanNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("result");
        QTest::newRow("underscore") << "a/b:c?" << "_" << "a_b_c_";
        QTest::newRow("empty replacement") << "a/b:c?" << "" << "abc";
        QTest::newRow("tab in a title") << "My\tclip" << " " << "My clip";
        // Nine punctuation marks and six control characters, each of them replaced; with an empty
        // replacement nothing remains.
        QTest::newRow("all fifteen") << "\\/:*?\"<>|\n\a\f\r\t\v" << "" << "";
        QTest::newRow("ordinary name") << "clip (1).flv" << "_" << "clip (1).flv";
        // The replacement stands in for each bad character as a whole, so the name may grow: three
        // characters become four.
        QTest::newRow("longer replacement") << "a|b" << "--" << "a--b";
    }
    void cleanNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, replacement);
        QFETCH(QString, result);
        QCOMPARE(cleanFileName(name, replacement), result);
    }

    void uniqueNames()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString d = dir.path();
        // A free name comes back unchanged and is only proposed: the folder stays empty.
        QCOMPARE(uniqueFileName(d + "/free.flv"), d + "/free.flv");
        QVERIFY(listing(d).isEmpty());

        // The number is the first free one counting from 1: with "clip.flv" taken it is 1, and
        // with "clip(1).flv" taken too it is 2.
        touch(d + "/clip.flv", "one");
        QCOMPARE(uniqueFileName(d + "/clip.flv"), d + "/clip(1).flv");
        touch(d + "/clip(1).flv", "two");
        QCOMPARE(uniqueFileName(d + "/clip.flv"), d + "/clip(2).flv");

        // The number goes before the first dot, which keeps a double suffix together.
        touch(d + "/a.tar.gz");
        QCOMPARE(uniqueFileName(d + "/a.tar.gz"), d + "/a(1).tar.gz");

        // With no suffix the dot still follows the number, as it does in changeFileName().
        touch(d + "/clip");
        QCOMPARE(uniqueFileName(d + "/clip"), d + "/clip(1).");

        // A folder occupies its name just as a file does.
        QVERIFY(QDir(d).mkdir("folder"));
        QCOMPARE(uniqueFileName(d + "/folder"), d + "/folder(1).");

        // Names that QString::arg would read as placeholders stay as they are.
        touch(d + "/%1 50%.flv");
        QCOMPARE(uniqueFileName(d + "/%1 50%.flv"), d + "/%1 50%(1).flv");

        // A dangling link is not free: writing through it would create its target.
        QVERIFY(QFile::link(d + "/nowhere", d + "/link.flv"));
        QCOMPARE(uniqueFileName(d + "/link.flv"), d + "/link(1).flv");

        // Nothing was created or changed.
        QCOMPARE(listing(d), QStringList({"%1 50%.flv", "a.tar.gz", "clip", "clip(1).flv", "clip.flv", "folder", "link.flv"}));
        QFile f(d + "/clip.flv");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("one"));
    }

    void urls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("http");
        QTest::addColumn<bool>("rtmp");
        QTest::addColumn<bool>("validPlain");
        QTest::addColumn<bool>("validWithRtmp");
        QTest::newRow("http") << "http://example.com/v?id=1" << true << false << true << true;
        // Only the exact prefix counts: neither https nor capital letters pass as http, and
        // validURL() then rejects them as well.
        QTest::newRow("https") << "https://example.com/" << false << false << false << false;
        QTest::newRow("capital HTTP") << "HTTP://example.com/" << false << false << false << false;
        QTest::newRow("rtmp") << "rtmp://media.example.com/app/clip" << false << true << false << true;
        QTest::newRow("rtmpe") << "rtmpe://media.example.com/app/clip" << false << true << false << true;
        // The prefix test does not parse the address, so it says yes; validURL() also needs a port
        // that QUrl accepts, and "x" is none.
        QTest::newRow("rtmp with a bad port") << "rtmp://h:x/app" << false << true << false << false;
        QTest::newRow("http with a bad port") << "http://h:99999999/" << true << false << false << false;
        QTest::newRow("not at the start") << " http://example.com/" << false << false << false << false;
    }
    void urls()
    {
        QFETCH(QString, url);
        QFETCH(bool, http);
        QFETCH(bool, rtmp);
        QFETCH(bool, validPlain);
        QFETCH(bool, validWithRtmp);
        QCOMPARE(isHttpURL(url), http);
        QCOMPARE(isRtmpURL(url), rtmp);
        QCOMPARE(validURL(url, false), validPlain);
        QCOMPARE(validURL(url, true), validWithRtmp);
    }

    void pathAndQuery()
    {
        QUrl url("http://h/x");
        url.setPath("/a b");
        url.setQuery("q=1");
        QCOMPARE(getPathAndQuery(url), QString("/a%20b?q=1"));
        // A null query removes the question mark as well, so only the encoded path is left.
        url.setQuery(QString());
        QCOMPARE(getPathAndQuery(url), QString("/a%20b"));
    }

    void platform()
    {
        // Both answers are expected to be no, even when the test runs on a 64-bit system.
        QVERIFY(!isWindowsVista());
        QVERIFY(!isRunningOn64bits());
    }

    void opener()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString d = dir.path();

        // Read as URL text, "#" would start a fragment and "%" an escape. The name survives only
        // if the path is turned into an address as a local file.
        const QString odd = d + "/a#b 50%.flv";
        touch(odd);
        QVERIFY(openFile(odd));
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.last().toLocalFile(), odd);
        QCOMPARE(catcher.urls.last(), QUrl::fromLocalFile(odd));

        // Backslashes are separators.
        QVERIFY(openFile(QString(odd).replace('/', '\\')));
        QCOMPARE(catcher.urls.last().toLocalFile(), odd);

        // A script is not handed over to be run; its folder is opened instead. The file has no
        // execute permission here, so the decision does not depend on that.
        const QString script = d + "/run.sh";
        touch(script, "#!/bin/sh\n");
        QVERIFY(openFile(script));
        QCOMPARE(catcher.urls.last().toLocalFile(), d);

        // A file's path opens the folder that holds it, a folder's path the folder itself.
        QVERIFY(openDirectory(odd));
        QCOMPARE(catcher.urls.last().toLocalFile(), d);
        QVERIFY(QDir(d).mkdir("sub"));
        QVERIFY(openDirectory(d + "/sub"));
        QCOMPARE(catcher.urls.last().toLocalFile(), d + "/sub");

        // Off the GUI thread nothing is opened.
        const int before = catcher.urls.size();
        // Starting at -1 tells "not run" apart from the expected refusal, 0.
        std::atomic<int> fileResult{-1}, folderResult{-1};
        QThread* worker = QThread::create([&] {
            fileResult = openFile(odd) ? 1 : 0;
            folderResult = openDirectory(d) ? 1 : 0;
        });
        worker->start();
        QVERIFY(worker->wait(VorlaTest::scaledMs(10000)));
        // Deleted only after the wait has succeeded, since destroying a running QThread aborts the
        // program.
        delete worker;
        // An opening that was merely queued for this thread would be delivered here, before the
        // count is compared.
        QCoreApplication::processEvents();
        QCOMPARE(fileResult.load(), 0);
        QCOMPARE(folderResult.load(), 0);
        QCOMPARE(catcher.urls.size(), before);
        QDesktopServices::unsetUrlHandler("file");
    }
};

VORLA_TEST_MAIN(TestFileUrlHelpers)
#include "test_file_url_helpers.moc"
