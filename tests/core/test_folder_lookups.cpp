// Files looked at by way of their open folder: the same answers as a look by the whole path, in
// any order of folders, whether the folder is listed or not, and a read that takes only a regular
// file of a sensible size.
#include "support/vorla_test.h"

#include "core/ap_folder_lookups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Folders on the way to the file are made first. QVERIFY and QCOMPARE return only from this
// helper, so after a failure here the test is marked failed but the caller goes on.
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Every kind of entry a saved task's path can meet.
struct Fixture
{
    QTemporaryDir dir;
    QStringList paths;

    Fixture()
    {
        // The links below get absolute targets built from this root, so they resolve the same
        // whatever the current folder is.
        const QString root = dir.path();
        write(root + "/file", "bytes");
        write(root + "/empty", "");
        write(root + "/folder/inner", "inner");
        write(root + QString::fromUtf8("/\u00e9t\u00e9 \u00fc/na\u00efve.bin"), "utf-8 names");
        QFile::link(root + "/file", root + "/link");
        QFile::link(root + "/missing", root + "/broken-link");
        QFile::link(root + "/folder", root + "/folder-link");
        ::mkfifo(QFile::encodeName(root + "/pipe").constData(), 0600);
        // Folders that can be read but not searched, and searched but not read (both open to
        // a process that may do anything, as the test may be).
        write(root + "/unsearchable/file", "hidden");
        // Both files are written before the modes change: without search permission on a folder,
        // an ordinary user cannot create a file in it.
        write(root + "/unreadable/file", "kept");
        ::chmod(QFile::encodeName(root + "/unsearchable").constData(), 0644);
        ::chmod(QFile::encodeName(root + "/unreadable").constData(), 0311);
        // The entries without a root, such as "folder/inner", only meet the fixture's files while
        // the current folder is the fixture's.
        paths = QStringList{
            root + "/file", root + "/empty", root + "/folder", root + "/folder/", root + "/folder/inner",
            root + "/folder/missing", root + QString::fromUtf8("/\u00e9t\u00e9 \u00fc/na\u00efve.bin"),
            root + QString::fromUtf8("/\u00e9t\u00e9 \u00fc"), root + "/link", root + "/broken-link",
            root + "/folder-link", root + "/folder-link/inner", root + "/pipe", root + "/missing",
            root + "/missing-folder/x", root + "/file/x", root + "/folder/../file", root + "/./file",
            "file", "folder/inner", "missing", "", "/", "//", root, root + "/folder/..", root + "/.",
            root + "/unsearchable/file", root + "/unsearchable/missing", root + "/unsearchable",
            root + "/unreadable/file", root + "/unreadable/missing"};
    }
    // This body runs before the member dir is destroyed, so the folders have their permissions
    // back when QTemporaryDir removes the tree. An ordinary user could not delete the file inside
    // a folder that cannot be searched.
    ~Fixture()
    {
        ::chmod(QFile::encodeName(dir.path() + "/unsearchable").constData(), 0755);
        ::chmod(QFile::encodeName(dir.path() + "/unreadable").constData(), 0755);
    }
};

} // namespace

// Each data row builds its own Fixture, so no row sees files or an open folder from another.
class TestFolderLookups : public QObject
{
    Q_OBJECT

private slots:
    void looksAsTheWholePathDoes_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<bool>("objectPerPath");
        QTest::addColumn<int>("listAfter");
        QTest::addColumn<int>("listAtMost");
        QTest::addRow("one object, in order") << false << false << 32 << 65536;
        QTest::addRow("one object, reversed") << true << false << 32 << 65536;
        QTest::addRow("an object per path") << false << true << 32 << 65536;
        QTest::addRow("listed at the first look, in order") << false << false << 1 << 65536;
        QTest::addRow("listed at the first look, reversed") << true << false << 1 << 65536;
        QTest::addRow("listed at the first look, an object per path") << false << true << 1 << 65536;
        QTest::addRow("listed at the third look") << false << false << 3 << 65536;
        // The fixture's root holds ten entries, over the limit of 3, while "folder" holds one, so
        // a single run meets folders on both sides of the limit.
        QTest::addRow("folders too large to list") << false << false << 1 << 3;
    }

    // QFileInfo gives the expected answer for each path, so the paths carry no expectations of
    // their own and a new one can be added to the fixture alone.
    void looksAsTheWholePathDoes()
    {
        QFETCH(bool, reversed);
        QFETCH(bool, objectPerPath);
        QFETCH(int, listAfter);
        QFETCH(int, listAtMost);
        Fixture fixture;
        QVERIFY(fixture.dir.isValid());
        // Relative paths are the current folder's, as for QFileInfo.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(fixture.dir.path()));
        QStringList paths = fixture.paths;
        // Only the first pass is turned round; the second, appended below, keeps the fixture's
        // order. The 32 paths make 64 looks.
        if (reversed)
            std::reverse(paths.begin(), paths.end());
        // Each path twice, between others, so that a folder kept open is met again and left.
        paths += fixture.paths;
        // This object lives through the whole loop and carries its state from path to path, while
        // the one made inside the loop starts afresh for each.
        ApFolderLookups shared(listAfter, listAtMost);
        for (const QString& path : qAsConst(paths)) {
            ApFolderLookups own(listAfter, listAtMost);
            const ApFolderEntry entry = (objectPerPath ? own : shared).look(path);
            const QFileInfo info(path);
            // A path that does not exist, a broken link included, must also report that it is no
            // folder.
            if (entry.exists != info.exists() || entry.isDir != (info.exists() && info.isDir())) {
                // QFAIL returns at once, so the current folder is put back first; otherwise later
                // rows would start in a folder the fixture is about to delete.
                QDir::setCurrent(before);
                QFAIL(qPrintable(QStringLiteral("%1: exists %2, folder %3; QFileInfo: %4, %5")
                                     .arg(path)
                                     .arg(entry.exists)
                                     .arg(entry.isDir)
                                     .arg(info.exists())
                                     .arg(info.isDir())));
            }
        }
        QVERIFY(QDir::setCurrent(before));
    }

    void readsOnlyARegularFileOfItsSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<QByteArray>("expected"); // empty: refused
        QTest::addRow("a file") << "file" << qint64(100) << QByteArray("bytes");
        // "bytes" is 5 bytes long: a limit of 5 takes it, and 4 in the next row refuses it rather
        // than cutting it short.
        QTest::addRow("exactly the limit") << "file" << qint64(5) << QByteArray("bytes");
        QTest::addRow("over the limit") << "file" << qint64(4) << QByteArray();
        QTest::addRow("an empty file") << "empty" << qint64(100) << QByteArray();
        QTest::addRow("through a link") << "link" << qint64(100) << QByteArray("bytes");
        QTest::addRow("a broken link") << "broken-link" << qint64(100) << QByteArray();
        QTest::addRow("a folder") << "folder" << qint64(100) << QByteArray();
        // An ordinary blocking open of a pipe for reading waits for a writer, so a read that did
        // that would hang here instead of failing.
        QTest::addRow("a pipe, with no writer") << "pipe" << qint64(100) << QByteArray();
        QTest::addRow("missing") << "missing" << qint64(100) << QByteArray();
        QTest::addRow("below a file") << "file/x" << qint64(100) << QByteArray();
        QTest::addRow("in a folder") << "folder/inner" << qint64(100) << QByteArray("inner");
        QTest::addRow("names in UTF-8") << QString::fromUtf8("\u00e9t\u00e9 \u00fc/na\u00efve.bin") << qint64(100)
                                        << QByteArray("utf-8 names");
    }

    void readsOnlyARegularFileOfItsSize()
    {
        QFETCH(QString, name);
        QFETCH(qint64, maxBytes);
        QFETCH(QByteArray, expected);
        Fixture fixture;
        QVERIFY(fixture.dir.isValid());
        ApFolderLookups folders;
        // Another folder's file first: the one kept open must be left for this path's own.
        std::vector<char> bytes;
        QVERIFY(folders.read(fixture.dir.filePath("folder/inner"), 100, bytes));
        // Old content goes in first, so a read that appended would give "xxxbytes" and fail the
        // comparison below.
        bytes.assign(3, 'x');
        const bool read = folders.read(fixture.dir.filePath(name), maxBytes, bytes);
        // An empty expectation stands for a refusal, so the empty file must make read return false
        // as well.
        QCOMPARE(read, !expected.isEmpty());
        if (read)
            QCOMPARE(QByteArray(bytes.data(), int(bytes.size())), expected);
        // And by a path with no folder part.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(fixture.dir.path()));
        // The same object is used again, now with the name relative to the current folder; only
        // the outcome is checked this time, not the content.
        const bool readHere = folders.read(name, maxBytes, bytes);
        // Put back before the comparison, which returns from the test when it fails.
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(readHere, !expected.isEmpty());
    }
};

VORLA_TEST_MAIN(TestFolderLookups)
#include "test_folder_lookups.moc"
