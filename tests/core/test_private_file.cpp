// Owner-only files and folders: files created 0600 with their folder under a permissive umask,
// an existing file keeps its content and mode until restricted; folders made or set 0700.
#include "support/vorla_test.h"

#include "core/ap_private_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {
mode_t modeOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}
} // namespace

class TestPrivateFile : public QObject
{
    Q_OBJECT

private slots:
    void createsOwnerOnly()
    {
        QTemporaryDir dir;
        const mode_t old = ::umask(0);
        const QString file = dir.filePath(QStringLiteral("a/b/store.conf"));
        const bool created = ApUtilities::createOwnerOnlyFile(file);
        ::umask(old);
        QVERIFY(created);
        QCOMPARE(modeOf(file), mode_t(0600));
        QCOMPARE(QFileInfo(file).size(), 0);
    }

    void existingFileKeepsItsContentUntilRestricted()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("store.conf"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[General]\nx=1\n");
        }
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        QVERIFY(ApUtilities::createOwnerOnlyFile(file));
        QCOMPARE(modeOf(file), mode_t(0604));
        ApUtilities::restrictToOwner(file);
        QCOMPARE(modeOf(file), mode_t(0600));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[General]\nx=1\n"));
    }

    void fileInPlaceOfTheFolderFails()
    {
        QTemporaryDir dir;
        // A file where its folder should be: nothing can be created beneath it.
        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        QFile(blocker).open(QIODevice::WriteOnly);
        QVERIFY(!ApUtilities::createOwnerOnlyFile(blocker + QStringLiteral("/store.conf")));
        QVERIFY(!ApUtilities::makeOwnerOnlyFolder(blocker + QStringLiteral("/cache")));
    }

    // A new folder, a deeper one under a permissive umask and one that was open to others all
    // end up 0700; the data folder and the preview cache rely on it.
    void ownerOnlyFolder_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("existed");
        QTest::newRow("new") << "data" << false;
        QTest::newRow("new with parents") << "a/b/previews" << false;
        QTest::newRow("existing, open to others") << "shared" << true;
    }
    void ownerOnlyFolder()
    {
        QFETCH(QString, relative);
        QFETCH(bool, existed);
        QTemporaryDir dir;
        const QString folder = dir.filePath(relative);
        if (existed) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
        }
        const mode_t old = ::umask(0);
        const bool made = ApUtilities::makeOwnerOnlyFolder(folder);
        ::umask(old);
        QVERIFY(made);
        QCOMPARE(modeOf(folder), mode_t(0700));

        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        ApUtilities::restrictFolderToOwner(folder);
        QCOMPARE(modeOf(folder), mode_t(0700));
    }
};

VORLA_TEST_MAIN(TestPrivateFile)
#include "test_private_file.moc"
