// Owner-only files and folders: files created 0600 with their folder under a permissive umask,
// an existing file keeps its content and mode until restricted; folders made or set 0700; the
// settings store among them.
#include "support/file_events.h"
#include "support/vorla_test.h"

#include "core/ap_private_file.h"
#include "core/ap_settings.h"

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

QString storeFile()
{
    return ApSettings(ApSettings::Access::ReadOnly).fileName();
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

    // The settings store: owner-only from its creation, narrowed when found wider, and left
    // alone (not even its mode set again) by an opening that changes nothing.
    void storeCreatedOwnerOnly()
    {
        QFile::remove(storeFile());
        {
            ApSettings settings;
            settings.setValue(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
        }
        QCOMPARE(modeOf(storeFile()), mode_t(0600));
        QCOMPARE(modeOf(QFileInfo(storeFile()).absolutePath()), mode_t(0700));
    }

    void storeWithWiderModesIsNarrowed()
    {
        QFile::remove(storeFile());
        { ApSettings settings; }
        QVERIFY(::chmod(QFile::encodeName(storeFile()).constData(), 0644) == 0);
        QVERIFY(::chmod(QFile::encodeName(QFileInfo(storeFile()).absolutePath()).constData(), 0755) == 0);
        {
            ApSettings settings;
            QCOMPARE(modeOf(storeFile()), mode_t(0600));
            QCOMPARE(modeOf(QFileInfo(storeFile()).absolutePath()), mode_t(0700));
        }
    }

    // Opened every few seconds by the engine: without a change nothing of the file or its
    // folder is written, metadata included; a change rewrites the file once, still owner-only.
    void openingWithoutAChangeLeavesTheStoreAlone()
    {
        QFile::remove(storeFile());
        {
            ApSettings settings;
            settings.setValue(QStringLiteral("DownloadTasks/1700000001/State"), 3);
        }
        VorlaTest::FileEvents events(storeFile());
        QVERIFY(events.isValid());
        for (int i = 0; i < 3; ++i) {
            ApSettings settings;
            QCOMPARE(settings.value(QStringLiteral("DownloadTasks/1700000001/State")).toInt(), 3);
        }
        VorlaTest::FileEvents::Counts seen = events.counts();
        QCOMPARE(seen.metadata, 0);
        QCOMPARE(seen.folderMetadata, 0);
        QCOMPARE(seen.rewrites, 0);
        QCOMPARE(seen.writeCloses, 0);

        {
            ApSettings settings;
            settings.setValue(QStringLiteral("DownloadTasks/1700000001/State"), 6);
        }
        seen = events.counts();
        QCOMPARE(seen.rewrites, 1);
        QCOMPARE(modeOf(storeFile()), mode_t(0600));
    }
};

VORLA_TEST_MAIN(TestPrivateFile)
#include "test_private_file.moc"
