// The piece hasher against a plain SHA-1 of the concatenated files: pieces that span files,
// empty files between, pieces larger than a read buffer, one thread or several, and files that
// are shorter than listed or missing.
#include "support/vorla_test.h"

#include "engine/torrentgen/ap_piece_hasher.h"
#include "test_torrent_gen_fixture.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <atomic>

using namespace TorrentGenFixture;

Q_DECLARE_METATYPE(QList<qint64>)

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPieceHasher : public QObject
{
    Q_OBJECT

private slots:
    void matchesSha1OfTheStream_data()
    {
        QTest::addColumn<QList<qint64>>("sizes");
        QTest::addColumn<int>("pieceSize");
        QTest::addColumn<int>("threads");
        const qint64 mib = 1024 * 1024;
        QTest::newRow("one file, last piece short") << QList<qint64>{100000} << 16384 << 4;
        QTest::newRow("files straddle pieces, empty ones between")
            << QList<qint64>{1, 0, 16383, 40000, 0, 0, 3 * mib + 7, 5} << 32768 << 3;
        QTest::newRow("several buffers of small pieces") << QList<qint64>{9 * mib, 8 * mib + 1} << 65536 << 2;
        QTest::newRow("one thread") << QList<qint64>{9 * mib + 3} << 4 * 1024 * 1024 << 1;
        QTest::newRow("pieces larger than a buffer") << QList<qint64>{5 * mib, 20 * mib, 11 * mib + 9}
                                                      << 16 * 1024 * 1024 << 3;
        QTest::newRow("one piece larger than all data") << QList<qint64>{3 * mib} << 32 * 1024 * 1024 << 2;
    }

    void matchesSha1OfTheStream()
    {
        QFETCH(QList<qint64>, sizes);
        QFETCH(int, pieceSize);
        QFETCH(int, threads);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        std::vector<ApPieceHasher::Source> sources;
        QByteArray stream;
        for (int i = 0; i < sizes.size(); ++i) {
            const QString path = dir.filePath(QStringLiteral("f%1").arg(i));
            QVERIFY(writeFile(path, sizes.at(i), quint32(i + 1)));
            stream += contentOf(path);
            sources.push_back({QFile::encodeName(path).toStdString(), sizes.at(i)});
        }

        ApPieceHasher hasher(sources, pieceSize, threads);
        const int pieces = int((stream.size() + pieceSize - 1) / pieceSize);
        QCOMPARE(hasher.pieceCount(), pieces);
        QList<int> order;
        const std::atomic<bool> stop{false};
        QCOMPARE(hasher.run([&order](int index) { order.append(index); }, stop), QString());
        QCOMPARE(order.size(), pieces);
        for (int i = 0; i < pieces; ++i) {
            QCOMPARE(order.at(i), i);
            const QByteArray expected =
                QCryptographicHash::hash(stream.mid(i * pieceSize, pieceSize), QCryptographicHash::Sha1);
            const ApPieceHasher::Digest& digest = hasher.digests().at(std::size_t(i));
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(digest.data()), int(digest.size())).toHex(),
                     expected.toHex());
        }
    }

    void failuresNameTheFile_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("shorter than listed") << QStringLiteral("short");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("a folder in place of a file") << QStringLiteral("folder");
    }

    void failuresNameTheFile()
    {
        QFETCH(QString, setup);
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first"));
        const QString bad = dir.filePath(QStringLiteral("bad"));
        QVERIFY(writeFile(first, 100000));
        if (setup == QLatin1String("short"))
            QVERIFY(writeFile(bad, 5000));
        else if (setup == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(bad));
        ApPieceHasher hasher({{QFile::encodeName(first).toStdString(), 100000}, {QFile::encodeName(bad).toStdString(), 9000}},
                             16384, 2);
        const std::atomic<bool> stop{false};
        int reported = 0;
        const QString error = hasher.run([&reported](int) { ++reported; }, stop);
        QVERIFY2(error.contains(QDir::toNativeSeparators(bad)), qPrintable(error));
        // The pieces wholly inside the readable file may be reported, never the one it shares.
        QVERIFY(reported <= 100000 / 16384);
    }

    void stopEndsTheRunEarly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zeros"));
        QVERIFY(writeSparseFile(path, 64 * 1024 * 1024));
        ApPieceHasher hasher({{QFile::encodeName(path).toStdString(), 64 * 1024 * 1024}}, 16384, 2);
        std::atomic<bool> stop{false};
        int reported = 0;
        QCOMPARE(hasher.run(
                     [&](int) {
                         ++reported;
                         stop = true;
                     },
                     stop),
                 QString());
        QCOMPARE(reported, 1);
    }
};

VORLA_TEST_MAIN(TestPieceHasher)
#include "test_piece_hasher.moc"
