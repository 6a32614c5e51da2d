// The files a new torrent holds: names below the folder's own, links to files followed, links
// to folders left out, and entries that cannot be listed refused.
#include "support/vorla_test.h"

#include "engine/torrentgen/ap_source_listing.h"
#include "test_torrent_gen_fixture.h"

#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

using namespace TorrentGenFixture;

namespace {

QStringList listed(const QString& source, int threads)
{
    auto files = apListSourceFiles(QFile::encodeName(source).toStdString(), threads);
    std::sort(files.begin(), files.end());
    QStringList names;
    for (const auto& file : files)
        names << QStringLiteral("%1=%2").arg(QString::fromStdString(file.first)).arg(file.second);
    return names;
}

} // namespace

class TestSourceListing : public QObject
{
    Q_OBJECT

private slots:
    void treeAndLinks()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("src"));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/a/b/c")));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/empty")));
        QVERIFY(writeFile(root + QStringLiteral("/top"), 3));
        QVERIFY(writeFile(root + QStringLiteral("/a/b/c/deep"), 70000));
        QVERIFY(writeFile(root + QStringLiteral("/a/zero"), 0));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("outside")), 11));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside")), root + QStringLiteral("/a/to-file")));
        QVERIFY(QFile::link(root + QStringLiteral("/a"), root + QStringLiteral("/a/b/up")));
        QVERIFY(QFile::link(dir.path(), root + QStringLiteral("/out")));
        const QStringList expected{"src/a/b/c/deep=70000", "src/a/to-file=11", "src/a/zero=0", "src/top=3"};
        for (int threads : {1, 4})
            QCOMPARE(listed(root, threads), expected);
        QCOMPARE(listed(root + QStringLiteral("/"), 2), expected);
        QCOMPARE(listed(root + QStringLiteral("/a/b/c/deep"), 2), QStringList{"deep=70000"});
        // A link given as the source is followed: the user chose it.
        QVERIFY(QFile::link(root + QStringLiteral("/a/b"), dir.filePath(QStringLiteral("link-to-b"))));
        QCOMPARE(listed(dir.filePath(QStringLiteral("link-to-b")), 2), QStringList{"link-to-b/c/deep=70000"});
    }

    void unlistableEntriesThrow_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("links in a loop") << QStringLiteral("loop");
        QTest::newRow("dangling link") << QStringLiteral("dangling");
        QTest::newRow("missing source") << QStringLiteral("missing");
    }

    void unlistableEntriesThrow()
    {
        QFETCH(QString, setup);
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("src"));
        if (setup != QLatin1String("missing")) {
            QVERIFY(QDir().mkpath(root + QStringLiteral("/sub")));
            QVERIFY(writeFile(root + QStringLiteral("/sub/data"), 100));
        }
        if (setup == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(root + QStringLiteral("/sub/pipe")).constData(), 0600), 0);
        } else if (setup == QLatin1String("loop")) {
            QVERIFY(QFile::link(QStringLiteral("b"), root + QStringLiteral("/sub/a")));
            QVERIFY(QFile::link(QStringLiteral("a"), root + QStringLiteral("/sub/b")));
        } else if (setup == QLatin1String("dangling")) {
            QVERIFY(QFile::link(QStringLiteral("gone"), root + QStringLiteral("/sub/link")));
        }
        for (int threads : {1, 3}) {
            QVERIFY_EXCEPTION_THROWN(apListSourceFiles(QFile::encodeName(root).toStdString(), threads),
                                     std::filesystem::filesystem_error);
        }
    }
};

VORLA_TEST_MAIN(TestSourceListing)
#include "test_source_listing.moc"
