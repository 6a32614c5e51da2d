// The identity of the file a task made: which files on disk it still names, and how its
// record's text reads back, damaged or from an earlier version included.
#include "support/vorla_test.h"

#include "core/ap_file_identity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

class TestFileIdentity : public QObject
{
    Q_OBJECT

private slots:
    // What may stand at the name after the task let go of its file, and whether it is still
    // the task's.
    void namesOnlyTheFileItLeft_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("sameFile");
        QTest::addColumn<bool>("held"); // the file the task left, unchanged
        QTest::newRow("untouched") << "" << true << true;
        QTest::newRow("another file moved over it") << "moved" << false << false;
        QTest::newRow("copied into, another length") << "copied" << true << false;
        QTest::newRow("removed") << "removed" << false << false;
        QTest::newRow("a link to it in its place") << "link" << false << false;
        QTest::newRow("a folder in its place") << "folder" << false << false;
    }
    void namesOnlyTheFileItLeft()
    {
        QFETCH(QString, change);
        QFETCH(bool, sameFile);
        QFETCH(bool, held);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.bin"));
        const QString kept = dir.filePath(QStringLiteral("kept.bin"));
        QVERIFY(writeFile(path, QByteArray(1000, 'd')));
        const ApFileIdentity made = ApFileIdentity::ofPath(path);
        QVERIFY(made.isValid());
        const ApFileIdentity left = made.leftAtRest(made);
        if (change == QLatin1String("moved")) {
            QVERIFY(writeFile(dir.filePath(QStringLiteral("mine")), QByteArray(1000, 'u')));
            QVERIFY(std::rename(QFile::encodeName(dir.filePath(QStringLiteral("mine"))).constData(),
                                QFile::encodeName(path).constData()) == 0);
        } else if (change == QLatin1String("copied")) {
            QVERIFY(writeFile(path, QByteArray(999, 'u')));
        } else if (change == QLatin1String("removed")) {
            QVERIFY(QFile::remove(path));
        } else if (change == QLatin1String("link") || change == QLatin1String("folder")) {
            QVERIFY(QFile::rename(path, kept));
            QVERIFY(change == QLatin1String("link") ? QFile::link(kept, path) : QDir().mkdir(path));
        }
        const ApFileIdentity now = ApFileIdentity::ofPath(path);
        QCOMPARE(made.sameFile(now), sameFile);
        QCOMPARE(left.holds(now), held);
        QCOMPARE(left.standsAt(path), held);
        // While the task still writes, only the file itself counts.
        QCOMPARE(left.inUse().standsAt(path), sameFile);
    }

    // Each part of the identity counts: a file on another device with the same inode number
    // (another disk, a mount over the folder), a reused inode born later, or the task's own
    // file changed since it was let go of, is not the file the task left.
    void everyPartCounts_data()
    {
        QTest::addColumn<QString>("differs");
        QTest::addColumn<bool>("sameFile");
        QTest::addColumn<bool>("held");
        QTest::newRow("nothing") << "" << true << true;
        QTest::newRow("device") << "device" << false << false;
        QTest::newRow("inode") << "inode" << false << false;
        QTest::newRow("birth time") << "birth" << false << false;
        QTest::newRow("birth time not kept on disk") << "no birth" << true << true;
        QTest::newRow("size") << "size" << true << false;
        QTest::newRow("modification time") << "modified" << true << false;
    }
    void everyPartCounts()
    {
        QFETCH(QString, differs);
        QFETCH(bool, sameFile);
        QFETCH(bool, held);
        const ApFileIdentity left =
            ApFileIdentity::fromText(QStringLiteral("2049:131:1700000000123456789:4096:1700000500000000000"));
        QVERIFY(left.isValid() && left.atRest);
        ApFileIdentity onDisk = left.inUse();
        onDisk.size = left.size;
        onDisk.modifiedNs = left.modifiedNs;
        if (differs == QLatin1String("device"))
            onDisk.device = 2050;
        else if (differs == QLatin1String("inode"))
            onDisk.inode = 132;
        else if (differs == QLatin1String("birth"))
            onDisk.birthNs += 1;
        else if (differs == QLatin1String("no birth"))
            onDisk.birthNs = 0;
        else if (differs == QLatin1String("size"))
            onDisk.size += 1;
        else if (differs == QLatin1String("modified"))
            onDisk.modifiedNs += 1;
        QCOMPARE(left.sameFile(onDisk), sameFile);
        QCOMPARE(left.holds(onDisk), held);
        // While the task still writes, size and time are its own doing.
        QCOMPARE(left.inUse().holds(onDisk), sameFile);
    }

    // The record's text reads back as the identity it was written from; anything else reads
    // as no file at all, so that a damaged record lets the task touch nothing.
    void textReadsBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("atRest");
        QTest::newRow("in use") << "2049:131:1700000000123456789" << true << false;
        QTest::newRow("at rest") << "2049:131:0:4096:1700000000123456789" << true << true;
        QTest::newRow("none (earlier version)") << "" << false << false;
        QTest::newRow("too few fields") << "2049:131" << false << false;
        QTest::newRow("four fields") << "2049:131:0:4096" << false << false;
        QTest::newRow("not numbers") << "a:b:c" << false << false;
        QTest::newRow("inode 0") << "2049:0:0" << false << false;
        QTest::newRow("negative size") << "2049:131:0:-1:5" << false << false;
    }
    void textReadsBack()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, atRest);
        const ApFileIdentity id = ApFileIdentity::fromText(text);
        QCOMPARE(id.isValid(), valid);
        QCOMPARE(id.atRest, atRest);
        QCOMPARE(id.toText(), valid ? text : QString());
    }
};

VORLA_TEST_MAIN(TestFileIdentity)
#include "test_file_identity.moc"
