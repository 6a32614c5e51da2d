/*
 * Checks the general helpers of ApUtilities against the real system: socket names and folders,
 * text formatting, token splitting, file type tests, tree removal, opening files and finding
 * helper programs. The table-driven tests take their rows from the function of the same name
 * ending in _data, while the others build files in a temporary folder and look at the disk
 * afterwards. Several tests change state shared by the whole process, namely XDG_RUNTIME_DIR,
 * HOME, the file URL handler and a settings store. They put it back at the end, so later tests
 * depend on that clean-up.
 */
#include "support/vorla_test.h"

#include "core/ap_utilities.h"
#include "core/ap_local_server_name.h"

#include <QRegularExpression>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

using namespace ApUtilities;

// Takes the place of the desktop's file opener and records the addresses in the order they arrive.
// QDesktopServices calls open() by its name through the meta-object system, so it must stay an
// invokable slot that takes one QUrl.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

class TestUtilities : public QObject
{
    Q_OBJECT

    static void touch(const QString& path, const QByteArray& data = "x")
    {
        // Opening with WriteOnly empties a file that already exists, and the data reaches the disk
        // when f closes at the end of the scope. A failed QVERIFY returns from this helper only:
        // the test is marked as failed, but its caller runs on.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

private slots:
    void localServerNameIsPerProgramPathAndUser()
    {
        const QString a = ApUtilities::localServerBaseName("vorla", "/opt/vorla/vorla");
        // The name is the program, a dash and 16 lower-case hex digits. The digits have to be the
        // same on every call with the same path, since a second instance can find the first one's
        // socket only by computing the same name.
        QVERIFY(QRegularExpression("^vorla-[0-9a-f]{16}$").match(a).hasMatch());
        QCOMPARE(ApUtilities::localServerBaseName("vorla", "/opt/vorla/vorla"), a);
        QVERIFY(ApUtilities::localServerBaseName("vorla", "/opt/other/vorla") != a);
        // The socket lies in the user's own runtime folder.
        QCOMPARE(ApUtilities::localServerName("vorla", "/opt/vorla/vorla"),
                 QFile::decodeName(qgetenv("XDG_RUNTIME_DIR")) + QLatin1Char('/') + a);
        // The path argument may be left out. The result is a full path, so fileName() strips the
        // folder before the prefix is compared.
        QVERIFY(QFileInfo(ApUtilities::localServerName("picgrab")).fileName().startsWith("picgrab-"));
    }

    // Without a usable runtime folder the sockets go to a folder of our own in the temporary
    // folder, which must be this user's and closed to others.
    void localSocketFolderIsPrivate()
    {
        // Kept for two uses: it is the input of the last case below, and it is restored at the
        // end. The test therefore needs a usable private runtime folder in the environment when it
        // starts.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        QTemporaryDir dir;
        const QString open = dir.filePath("open");
        QVERIFY(QDir().mkpath(open));
        // These flags give mode 0701. The single search bit for others is enough to make the
        // folder unfit for sockets.
        QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                        | QFileDevice::ExeOther);
        // The user number in the name keeps the fallback folders of different users apart in the
        // shared temporary folder.
        const QString own = QDir::tempPath() + "/vorla-" + QString::number(::getuid());
        struct Case
        {
            QByteArray runtime;
            QString expected;
        };
        // The first three values, an empty one, a folder open to others and a relative path, all
        // lead to the fallback folder. The last is acceptable and comes back unchanged. Falling
        // back is not an error, so the error text stays empty in every case.
        for (const Case& c : {Case{QByteArray(), own}, Case{QFile::encodeName(open), own},
                              Case{"relative", own}, Case{runtime, QFile::decodeName(runtime)}}) {
            qputenv("XDG_RUNTIME_DIR", c.runtime);
            QString error;
            QCOMPARE(ApUtilities::localSocketFolder(&error), c.expected);
            QVERIFY(error.isEmpty());
        }
        struct stat info = {};
        // lstat() does not follow links, so a link standing at this path would show its own mode
        // and not that of its target. The mask drops the file type bits and leaves the
        // permissions: exactly 0700, nothing for group or others.
        QCOMPARE(::lstat(QFile::encodeName(own).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0700));

        // Our own folder opened to others, or replaced by a link, is refused.
        qputenv("XDG_RUNTIME_DIR", QByteArray());
        // Adding write and search for others turns 0700 into 0703. The folder is then refused and
        // its mode is not quietly repaired: the result is empty, the error names the folder, and
        // localServerName() passes the failure on as an empty name.
        QVERIFY(QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                               | QFileDevice::WriteOther | QFileDevice::ExeOther));
        QString error;
        QVERIFY(ApUtilities::localSocketFolder(&error).isEmpty());
        QVERIFY(error.contains(own));
        QVERIFY(ApUtilities::localServerName("vorla").isEmpty());
        // The real folder has to go first, because QFile::link() fails when the link's name is
        // already taken.
        QVERIFY(QDir(own).removeRecursively());
        QVERIFY(QFile::link(open, own));
        QVERIFY(ApUtilities::localSocketFolder().isEmpty());
        // This removes the link and not the folder it points to. With the link gone and the
        // variable restored, later calls can make the fallback folder afresh.
        QFile::remove(own);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }

    // Units are steps of 1024 and start at KB, so 512 bytes show as 0.50 KB. The rate is the same
    // text with "/s" added.
    void dataSize_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("rate");
        QTest::newRow("zero") << 0.0 << "0.00 KB" << "0.00 KB/s";
        QTest::newRow("half kilobyte") << 512.0 << "0.50 KB" << "0.50 KB/s";
        QTest::newRow("1.5 KB") << 1536.0 << "1.50 KB" << "1.50 KB/s";
        // The unit is chosen before rounding: 1048575 is below 1048576, so it stays in KB, and
        // 1048575 / 1024 = 1023.999 is then rounded to 1024.00.
        QTest::newRow("just below a megabyte") << 1048575.0 << "1024.00 KB" << "1024.00 KB/s";
        QTest::newRow("megabyte") << 1048576.0 << "1.00 MB" << "1.00 MB/s";
        QTest::newRow("gigabyte") << 1073741824.0 << "1.00 GB" << "1.00 GB/s";
        QTest::newRow("terabyte") << std::pow(1024.0, 4) << "1.00 TB" << "1.00 TB/s";
        QTest::newRow("petabyte") << std::pow(1024.0, 5) << "1.00 PB" << "1.00 PB/s";
        QTest::newRow("negative") << -2048.0 << "-2.00 KB" << "-2.00 KB/s";
    }
    void dataSize()
    {
        QFETCH(double, value);
        QFETCH(QString, size);
        QFETCH(QString, rate);
        // The functions take a float, which has 24 significant bits. The values in the rows all
        // fit exactly, so the cast cannot move one across a unit boundary.
        QCOMPARE(parseDataSize(float(value), 'f', 2), size);
        QCOMPARE(parseDataRate(float(value), 'f', 2), rate);
    }

    // Hours are the largest unit, so 360000 seconds give 100h and no days. Minutes are left out
    // when they are zero, but seconds are always written: 3605 gives "1h 5s" and 3600 gives "1h
    // 0s".
    void duration_data()
    {
        QTest::addColumn<qulonglong>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0ull << "0s";
        QTest::newRow("59") << 59ull << "59s";
        QTest::newRow("60") << 60ull << "1m 0s";
        QTest::newRow("61") << 61ull << "1m 1s";
        QTest::newRow("3600") << 3600ull << "1h 0s";
        QTest::newRow("3605") << 3605ull << "1h 5s";
        QTest::newRow("3661") << 3661ull << "1h 1m 1s";
        QTest::newRow("100 hours") << 360000ull << "100h 0s";
    }
    void duration()
    {
        QFETCH(qulonglong, seconds);
        QFETCH(QString, text);
        QCOMPARE(parseTimeDuration((unsigned long)seconds), text);
    }

    void tokens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("delimiters");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("runs and ends") << ",,a,,b," << "," << QStringList({"a", "b"});
        QTest::newRow("only delimiters") << ",,," << "," << QStringList();
        QTest::newRow("empty") << "" << "," << QStringList();
        // Each character of the delimiter text separates on its own; the two are not one separator
        // " ;".
        QTest::newRow("several delimiters") << "a b;c" << " ;" << QStringList({"a", "b", "c"});
        QTest::newRow("no delimiter") << "abc" << "," << QStringList({"abc"});
    }
    void tokens()
    {
        QFETCH(QString, text);
        QFETCH(QString, delimiters);
        QFETCH(QStringList, expected);
        // The vector starts with an entry to show that splitTokens() appends and does not clear
        // what the caller already holds.
        std::vector<std::string> out{"kept"};
        splitTokens(text.toStdString(), out, delimiters.toStdString());
        QStringList got;
        for (const auto& t : out)
            got << QString::fromStdString(t);
        QCOMPARE(got, QStringList({"kept"}) + expected);
    }

    void mediaTests()
    {
        // Types are given as bare suffixes in any mix of case. A leading dot makes the lookup
        // fail, so callers have to strip it first.
        QVERIFY(isMedia("MP3"));
        QVERIFY(isStreamMedia("Flv"));
        QVERIFY(!isMedia(".mp3"));
        QVERIFY(!isStreamMedia("mkv"));
        QVERIFY(isMedia("mid") && !isStreamMedia("avi"));
    }

    void removeFolderTreeKeepsLinkTargets()
    {
        QTemporaryDir tmp;
        const QString root = tmp.path() + "/tree";
        const QString outside = tmp.path() + "/outside";
        QVERIFY(QDir().mkpath(root + "/a/b/c"));
        QVERIFY(QDir().mkpath(outside + "/keep"));
        touch(outside + "/keep/precious.txt");
        // Hidden entries are placed at several depths because a listing that skips them would
        // leave their folders non-empty, and a non-empty folder cannot be removed.
        touch(root + "/.hidden");
        touch(root + "/a/.h2");
        touch(root + "/a/b/file");
        touch(root + "/a/b/c/.deep");
        // The links cover a folder outside the tree, a file outside it and a target that does not
        // exist. Each has to be removed as a link; following the first would delete the contents
        // of the outside folder.
        QVERIFY(QFile::link(outside, root + "/a/link_to_outside"));
        QVERIFY(QFile::link(outside + "/keep/precious.txt", root + "/a/b/file_link"));
        QVERIFY(QFile::link(root + "/missing", root + "/broken"));

        removeFolder(root);
        QVERIFY(!QFileInfo::exists(root));
        // A plain existence test follows links and reports false for a broken one even while the
        // link is there. Asking for the link's target looks at the link itself.
        QVERIFY(QFileInfo(root + "/broken").symLinkTarget().isEmpty());
        QVERIFY(QFile::exists(outside + "/keep/precious.txt"));
    }

    // The path given may itself be a file or a link to a folder. A file is deleted, while for a
    // link only the link goes and the folder behind it keeps its contents.
    void removeFolderOnFileAndLink()
    {
        QTemporaryDir tmp;
        touch(tmp.path() + "/plain");
        removeFolder(tmp.path() + "/plain");
        QVERIFY(!QFile::exists(tmp.path() + "/plain"));

        QVERIFY(QDir().mkpath(tmp.path() + "/target"));
        touch(tmp.path() + "/target/f");
        QVERIFY(QFile::link(tmp.path() + "/target", tmp.path() + "/dirlink"));
        removeFolder(tmp.path() + "/dirlink");
        QVERIFY(!QFileInfo(tmp.path() + "/dirlink").isSymLink());
        QVERIFY(QFile::exists(tmp.path() + "/target/f"));
    }

    void openerReceivesTheRightPath()
    {
        UrlCatcher catcher;
        // From here on, file addresses go to the catcher, so nothing is really launched on the
        // desktop.
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        QTemporaryDir tmp;
        // These names break if a path is parsed as an address instead of converted from a local
        // file: "#tag.txt" would be cut off as a fragment, and "%20" would turn into a space.
        const QStringList names = {"with space.zip", "hash#tag.txt", "per%20cent.txt", "plain.txt"};
        for (const QString& name : names) {
            touch(tmp.path() + "/" + name);
            openFileOrFolderByDefault(tmp.path() + "/" + name);
        }
        // For files that would run, the script and the desktop entry, the folder that holds them
        // is opened and not the file itself.
        const QString script = tmp.path() + "/run me.sh";
        touch(script, "#!/bin/sh\n");
        QFile(script).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        openFileOrFolderByDefault(script);
        const QString launcher = tmp.path() + "/app.desktop";
        touch(launcher, "[Desktop Entry]\n");
        openFileOrFolderByDefault(launcher);
        // Unregistered before the checks, since a failing check returns at once and would skip
        // this line.
        QDesktopServices::unsetUrlHandler("file");

        // Four names and two runnable files make six addresses. The count is compared first
        // because at() must not be called with an index past the end.
        QCOMPARE(catcher.urls.size(), names.size() + 2);
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(catcher.urls.at(i).toLocalFile(), tmp.path() + "/" + names.at(i));
        QCOMPARE(catcher.urls.at(names.size()).toLocalFile(), tmp.path());
        QCOMPARE(catcher.urls.at(names.size() + 1).toLocalFile(), tmp.path());
    }

    // Decided by the file's type, from its name or its content, with the suffix as a fallback.
    void wouldExecuteByType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("executes");
        QTest::newRow("script without suffix") << "runme" << QByteArray("#!/bin/sh\necho hi\n") << true;
        // The literal is split after \x7f because a hex escape takes in every hex digit that
        // follows, and the E of ELF is one. The zero bytes are appended separately, as a
        // QByteArray built from a C string stops at the first zero.
        QTest::newRow("ELF program without suffix") << "tool" << QByteArray("\x7f" "ELF\x02\x01\x01").append(64, '\0') << true;
        QTest::newRow("Windows program") << "setup.exe" << QByteArray("MZ").append(126, '\0') << true;
        QTest::newRow("Windows installer") << "setup.msi" << QByteArray("\xd0\xcf\x11\xe0") << true;
        QTest::newRow("Java archive") << "game.jar" << QByteArray("PK\x03\x04") << true;
        QTest::newRow("desktop entry") << "app.desktop" << QByteArray("[Desktop Entry]\nExec=x\n") << true;
        QTest::newRow("Python") << "tool.py" << QByteArray("print(1)\n") << true;
        // The name wins over the content here: the same first line counts as a script in a file
        // without a suffix, but not under .txt.
        QTest::newRow("text") << "notes.txt" << QByteArray("#!/bin/sh\n") << false;
        QTest::newRow("disc image") << "disc.bin" << QByteArray(512, '\0') << false;
        QTest::newRow("archive") << "photos.zip" << QByteArray("PK\x03\x04") << false;
    }
    void wouldExecuteByType()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, executes);
        QTemporaryDir tmp;
        // touch() sets no execute permission, so the rows that expect true are recognised by type
        // alone.
        touch(tmp.path() + "/" + name, content);
        QCOMPARE(wouldExecute(tmp.path() + "/" + name), executes);
    }

    // The folder is worked out once per process. The first call must come before HOME is changed,
    // and the second must still give the old answer although HOME now points elsewhere.
    void defaultFoldersAreCached()
    {
        const QString download = getDefaultDownloadPath();
        QCOMPARE(download, QDir::homePath() + "/Vorla/downloads");
        QCOMPARE(getDefaultVorlaPath(), QDir::homePath() + "/Vorla");
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", "/elsewhere");
        QCOMPARE(getDefaultDownloadPath(), download);
        qputenv("HOME", oldHome);
        QVERIFY(getDesktopPath().isEmpty() && getMyDocumentsPath().isEmpty()
                && getMyRecentDocumentsPath().isEmpty());
    }

    // Numbers without a program give an empty path, and so do values outside the table such as 10
    // and -1. The numbers are cast straight to PluginType, so changing the enum's order breaks
    // these rows.
    void pluginTable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("program");
        QTest::newRow("updater") << 0 << "updater";
        QTest::newRow("recorder") << 2 << "grabcast";
        QTest::newRow("player") << 3 << "reelview";
        QTest::newRow("checksum") << 4 << "sumcheck";
        QTest::newRow("none 5") << 5 << "";
        QTest::newRow("none 6") << 6 << "";
        QTest::newRow("locator") << 7 << "peerloc";
        QTest::newRow("companion") << 8 << "companion";
        QTest::newRow("image grabber") << 9 << "picgrab";
        QTest::newRow("10") << 10 << "";
        QTest::newRow("-1") << -1 << "";
    }
    void pluginTable()
    {
        QFETCH(int, type);
        QFETCH(QString, program);
        VorlaDocs::ApInitDoc doc;
        doc.applicationFolder = "/Apps/X.app/Contents/MacOS";
        const QString path = getPluginPathName(doc, ApGlobals::Ui::PluginType(type));
        QCOMPARE(path, program.isEmpty() ? QString() : "/Apps/X.app/Contents/MacOS/" + program);
    }

    // The converter is looked up differently from the other programs: its path comes from the
    // "FullPathName" setting of a separate store, and a fixed fallback is used when that path is
    // not a runnable file. The application folder plays no part in the result.
    void converterLookup()
    {
        const QString fallback = "/Applications/Recaster/Contents/MacOS/recast";
        VorlaDocs::ApInitDoc doc;
        doc.applicationFolder = "/opt/vorla";
        QSettings store("Vorla", "recast");
        // Cleared at the start as well as at the end, since a failed check in an earlier run would
        // have skipped the last line.
        store.remove("FullPathName");
        store.sync();
        QCOMPARE(getPluginPathName(doc, ApGlobals::Ui::ConverterPlugin), fallback);

        QTemporaryDir tmp;
        const QString data = tmp.path() + "/recast.txt";
        touch(data);
        const QString program = tmp.path() + "/recast";
        touch(program, "#!/bin/sh\n");
        QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // Paired by index with the expected list. The folder is the subtle case: it exists and
        // carries execute permission, yet it is no program, so a check of the permission alone
        // would accept it.
        const QStringList configured = {"", tmp.path() + "/nothing", data, tmp.path(), program};
        const QStringList expected = {fallback, fallback, fallback, fallback, program};
        for (int i = 0; i < configured.size(); ++i) {
            store.setValue("FullPathName", configured.at(i));
            store.sync();
            QCOMPARE(getPluginPathName(doc, ApGlobals::Ui::ConverterPlugin), expected.at(i));
        }
        store.remove("FullPathName");
    }
};

VORLA_TEST_MAIN(TestUtilities)
#include "test_utilities.moc"
