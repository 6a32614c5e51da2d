// The HTTP/FTP page: the start button's checks and the record it writes, the login, the
// folders it remembers, the silent hand-off and the properties view.
#include "dialog_driver.h"

#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "core/ap_task_record.h"
#include "core/ap_vorla_docs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QToolButton>
#include <QTemporaryDir>
#include <QUrl>

using namespace DialogTest;
using namespace ApGlobals::Ui;

namespace {
// Compared word for word with the texts of the message boxes, so a change to the dialog's wording
// has to be made here too.
const char* const kBadUrl = "This is an incorrect URL. Please check the validity of input URL.";
const char* const kNoFolder = "The path you choose does not exist. Please choose another one.";
const char* const kExists = "A file with the same name already exists. Please choose another save path or file name.";
const char* const kBadMirror = "One or more mirror URLs are not valid.";
const char* const kHeld = "A task with the same path already exists. This task cannot be added.";

// Opens the settings anew on each call and so reads what the store holds now. A missing entry
// comes back as an invalid QVariant, which the check on "State" relies on.
QVariant recordValue(const QString& key, const char* name)
{
    ApSettings settings;
    return settings.value(QStringLiteral("DownloadTasks/") + key + QLatin1Char('/') + QLatin1String(name));
}

// Looks for a group named after the key under DownloadTasks. An empty key counts as no record, so
// callers can pass the key of a dialog that issued none.
bool recordExists(const QString& key)
{
    ApSettings settings;
    settings.beginGroup(QStringLiteral("DownloadTasks"));
    return !key.isEmpty() && settings.childGroups().contains(key);
}
} // namespace

// Most tests follow one pattern: store a folder, build a dialog on the shared initDoc and params,
// act on the page inside during(), and check taskResult, newTaskKey and the stored record once the
// run is over. A MessageBoxAnswerer collects the refusals and has to exist before the run starts.
// In these tests taskResult is 0 after a task was set up and 1 after a refusal.
class TestHttpFtpPage : public QObject
{
    Q_OBJECT

    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    // Shared by all tests of the class, so a test that puts a proxy into it clears the proxy again
    // at its end.
    ApGlobals::Vrl::GlobalParams params;

    // Writes the history as well, empty by default, so the folders an earlier test left there do
    // not turn up in the next one.
    void setStoredFolder(const QString& folder, const QStringList& history = {})
    {
        ApSettings settings;
        settings.setValue("Config/General/DownloadedTo", folder);
        settings.setValue("Config/General/DownloadedToHistory", history);
    }

private slots:
    void initTestCase()
    {
        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
        params.userAgent = QStringLiteral("Vorla/1.3.5");
    }

    // A row with a message expects a refusal and no record; a row without one expects a record
    // with the given file name and mirrors.
    void startButton_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("rename");
        QTest::addColumn<QString>("mirrors"); // empty: mirrors off
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("fileName"); // "<time>" stands for the key's time text
        QTest::addColumn<QStringList>("storedMirrors");

        // Reads by column: the rename field left empty, mirrors off, no message, or no file name
        // to expect.
        const QString none;
        // The shortest URL the start button accepts. It has no path to take a name from, so the
        // file is named by time.
        QTest::newRow("8 characters pass") << "http://1" << none << none << none << "<time>" << QStringList();
        QTest::newRow("7-character ftp fails") << "ftp://a" << none << none << kBadUrl << none << QStringList();
        QTest::newRow("other scheme fails")
            << "file:///etc/passwd" << none << none << kBadUrl << none << QStringList();
        // The outer spaces go and %20 is decoded for the file name, but the stored URL keeps its
        // capital HTTP and its %20.
        QTest::newRow("capital scheme, decoded last segment")
            << "  HTTP://127.0.0.1:9/dir/Some%20File.bin  " << none << none << none << "Some File.bin" << QStringList();
        QTest::newRow("trailing slash names the file by time")
            << "http://127.0.0.1:9/dir/" << none << none << none << "<time>" << QStringList();
        // Both ':' and '?' become '_', which turns "a:b?.txt" into "a_b_.txt".
        QTest::newRow("forbidden characters") << "ftp://127.0.0.1:9/x" << "a:b?.txt" << none << none << "a_b_.txt"
                                              << QStringList();
        QTest::newRow("all nine forbidden characters")
            << "ftp://127.0.0.1:9/x" << "1\\2/3:4*5?6\"7<8>9|" << none << none << "1_2_3_4_5_6_7_8_9_" << QStringList();
        // Nothing usable is left of a name made of dots alone, so the time text takes its place as
        // if no name had been given.
        QTest::newRow("dot dot") << "ftp://127.0.0.1:9/x" << ".." << none << none << "<time>" << QStringList();
        // The slashes become underscores, giving ".._.._x", and the leading dots are dropped,
        // which leaves "_.._x".
        QTest::newRow("climbing rename") << "ftp://127.0.0.1:9/x" << "../../x" << none << none << "_.._x"
                                         << QStringList();
        // The literal is split because a hex escape takes in every hex digit after it: written in
        // one piece, \x01b would be the single character 0x1B.
        QTest::newRow("control character")
            << "ftp://127.0.0.1:9/x" << QString("a\x01" "b") << none << none << "ab" << QStringList();
        // Names are cut to 240 characters.
        QTest::newRow("1,000 characters")
            << "ftp://127.0.0.1:9/x" << QString(1000, 'n') << none << none << QString(240, 'n') << QStringList();
        // Decoding %2F puts slashes into the last segment, "../../..". The whole of it is
        // discarded and the name falls back to the time.
        QTest::newRow("climbing URL segment")
            << "http://127.0.0.1:9/a/..%2F..%2F.." << none << none << none << "<time>" << QStringList();
        // %E2%80%AE is U+202E, which would make the name display as if it ended differently. It is
        // removed without a replacement.
        QTest::newRow("right-to-left override in the URL segment")
            << "http://127.0.0.1:9/report%E2%80%AEfdp.exe" << none << none << none << "reportfdp.exe" << QStringList();
        // The escapes are U+200C, U+2066 and U+2069, all invisible, and all three are dropped.
        QTest::newRow("zero-width and isolates in the URL segment")
            << "http://127.0.0.1:9/a%E2%80%8Cb%E2%81%A6c%E2%81%A9.iso" << none << none << none << "abc.iso"
            << QStringList();
        // 260 letters plus ".zip" are cut to 236 letters plus the 4 characters of the extension,
        // again 240 in all.
        QTest::newRow("long URL segment keeps its extension")
            << "ftp://127.0.0.1:9/" + QString(260, 'u') + ".zip" << none << none << none << QString(236, 'u') + ".zip"
            << QStringList();
        QTest::newRow("mirror of 8 characters refused")
            << "http://127.0.0.1:9/m.bin" << none << "http://a" << kBadMirror << none << QStringList();
        QTest::newRow("mirror of 9 characters accepted")
            << "http://127.0.0.1:9/m.bin" << none << "http://ab" << none << "m.bin" << QStringList{"http://ab"};
        // The middle line holds three spaces. It is not skipped but checked as a mirror, and one
        // bad line refuses the whole list.
        QTest::newRow("blank line between mirrors refused")
            << "http://127.0.0.1:9/m.bin" << none << "ftp://127.0.0.1/a\n   \nhttp://127.0.0.1/b" << kBadMirror << none
            << QStringList();
        // The lines that are entirely empty disappear, the one between the two mirrors included,
        // unlike the line of spaces in the row above. The capital HTTPS is accepted and stored as
        // typed.
        QTest::newRow("outer blank lines dropped, lines trimmed")
            << "http://127.0.0.1:9/m.bin" << none << "\n\n  ftp://127.0.0.1/a  \n\nHTTPS://127.0.0.1/b\n\n" << none
            << "m.bin" << QStringList{"ftp://127.0.0.1/a", "HTTPS://127.0.0.1/b"};
    }

    // Types the row's input, presses Start and then follows one of two branches: a refusal must
    // leave no trace in the store or the folder, an accepted task must have a complete record.
    void startButton()
    {
        QFETCH(QString, url);
        QFETCH(QString, rename);
        QFETCH(QString, mirrors);
        QFETCH(QString, message);
        QFETCH(QString, fileName);
        QFETCH(QStringList, storedMirrors);

        QTemporaryDir folder;
        setStoredFolder(folder.path());
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        MessageBoxAnswerer answerer;
        during([&] { d.showTaskDialog(HttpFtpTask, QString()); },
               [&] {
                   type(d, "httpftptask_url_lineEdit", url);
                   type(d, "httpftptask_rename_lineEdit", rename);
                   if (!mirrors.isEmpty()) {
                       // The click goes to the box's own indicator near its top left corner. The
                       // middle of a wide check box can lie beyond its label, where a click does
                       // nothing.
                       QTest::mouseClick(child<QCheckBox>(d, "httpftptask_mirrorurls_checkBox"), Qt::LeftButton,
                                         {}, QPoint(4, 4));
                       auto* box = child<QPlainTextEdit>(d, "httpftptask_mirrorurls_plainTextEdit");
                       QVERIFY(box->isEnabled());
                       box->setFocus();
                       typeInto(box, mirrors);
                   }
                   click(d, "httpftptask_startdownload_pushButton");
                   // An accepted task closes the dialog by itself. After a refusal it stays open,
                   // and the run would not end without this click.
                   if (d.isVisible())
                       click(d, "httpftptask_cancel_pushButton");
               });

        if (!message.isEmpty()) {
            QCOMPARE(answerer.texts, QStringList{message});
            QCOMPARE(d.taskResult, 1);
            QVERIFY(!recordExists(d.newTaskKey));
            // The refusal must not leave a placeholder file behind either.
            QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
            return;
        }
        QCOMPARE(answerer.texts, QStringList());
        QCOMPARE(d.taskResult, 0);
        const QString key = d.newTaskKey;
        QString expected = fileName;
        // The time text depends on the key issued during the run, so the expected name can be
        // completed only now.
        expected.replace("<time>", ApTaskKeyIssuer::keyTimeText(key));
        const QString savePath = recordValue(key, "SavePathName").toString();
        QCOMPARE(savePath, QDir::toNativeSeparators(QDir(folder.path()).absoluteFilePath(expected)));
        // Always exactly one component directly inside the folder.
        QCOMPARE(QFileInfo(savePath).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
        // Only the outer spaces are removed. Without a login the URL is stored as typed and is not
        // rewritten by a parser.
        QCOMPARE(recordValue(key, "URL").toString(), url.trimmed());
        QCOMPARE(recordValue(key, "MirrorURLs").toStringList(), storedMirrors);
        QCOMPARE(recordValue(key, "TaskType").toInt(), 3);
        // A freshly written record has no "State" entry at all, which is different from holding a
        // zero.
        QVERIFY(!recordValue(key, "State").isValid());
    }

    // The folder is checked before a key is issued, so this refusal uses up no number, unlike the
    // refusal for an existing file in the next test.
    void missingFolderIssuesNoKey()
    {
        QTemporaryDir folder;
        setStoredFolder(folder.path());
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        d.keyIssuer().setClock([] { return qint64(1800000000); });
        MessageBoxAnswerer answerer;
        during([&] { d.showTaskDialog(HttpFtpTask, QString()); },
               [&] {
                   // Removed only once the dialog is open, so the page has already loaded the
                   // folder and the start button is the one to find it gone.
                   QVERIFY(folder.remove());
                   type(d, "httpftptask_url_lineEdit", "ftp://127.0.0.1:9/x");
                   click(d, "httpftptask_startdownload_pushButton");
                   click(d, "httpftptask_cancel_pushButton");
               });
        QCOMPARE(answerer.texts, QStringList{kNoFolder});
        // 0 is the issuer's value before its first key, so it shows that no key was asked for
        // despite the fixed clock.
        QCOMPARE(d.keyIssuer().lastKeyTime(), qint64(0));
        QVERIFY(d.newTaskKey.isEmpty());
    }

    // A refusal for an existing file uses up its key: the next task gets the following number.
    void existingTargetUsesUpItsKey()
    {
        QTemporaryDir folder;
        setStoredFolder(folder.path());
        QFile taken(folder.filePath("taken.bin"));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.close();
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        // The clock stands still, so the second key can differ only because the issuer moves on
        // from the last one: 1810000000, then 1810000001.
        d.keyIssuer().setClock([] { return qint64(1810000000); });
        MessageBoxAnswerer answerer;
        QString refusedKey;
        during([&] { d.showTaskDialog(HttpFtpTask, QString()); },
               [&] {
                   type(d, "httpftptask_url_lineEdit", "ftp://127.0.0.1:9/taken.bin");
                   click(d, "httpftptask_startdownload_pushButton");
                   // Has to be read between the two clicks, since the second Start overwrites
                   // newTaskKey.
                   refusedKey = d.newTaskKey;
                   type(d, "httpftptask_rename_lineEdit", "free.bin");
                   click(d, "httpftptask_startdownload_pushButton");
               });
        QCOMPARE(answerer.texts, QStringList{kExists});
        QCOMPARE(refusedKey, QStringLiteral("1810000000"));
        QVERIFY(!recordExists(refusedKey));
        QCOMPARE(d.newTaskKey, QStringLiteral("1810000001"));
        QCOMPARE(d.taskResult, 0);
        // The folder was stored before the refusal.
        ApSettings settings;
        QCOMPARE(settings.value("Config/General/DownloadedTo").toString(), folder.path());
    }

    // No file stands there yet, but the target meets what a task holds: a magnet's data path
    // its metadata named, a torrent's folder it would lie in (downloading, or a magnet's that
    // completed), one file reached through a link to its folder. Start is refused with the
    // window's words and writes nothing; once that task has left, Start sets the task up. A
    // name that only starts like a held one meets nothing.
    void pathATaskHoldsIsRefused_data()
    {
        QTest::addColumn<QString>("holder"); // the task's save path
        QTest::addColumn<QString>("claim");  // the data path it claims; none when empty
        QTest::addColumn<QString>("chosen"); // the folder chosen
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        // The held path is the claimed one, not the task's own save path: the task is saved as
        // "link name" but claims "held.bin", and "held.bin" is what the user asks for.
        QTest::newRow("a magnet's data path") << "link name" << "held.bin" << "." << "held.bin" << true;
        QTest::newRow("inside a torrent's folder") << "Foo" << "" << "Foo" << "a.bin" << true;
        QTest::newRow("inside a magnet's folder") << "link name" << "Real" << "Real" << "a.bin" << true;
        // The link "lnk" points back to the base folder, so lnk/x.bin and x.bin are one file. The
        // row below swaps the sides, with the link on the task's path.
        QTest::newRow("one file through a link") << "x.bin" << "" << "lnk" << "x.bin" << true;
        QTest::newRow("one file by way of a link") << "lnk/x.bin" << "" << "." << "x.bin" << true;
        // Paths are compared by whole components: "Foo.bin" begins with the text "Foo" but does
        // not lie inside the folder Foo.
        QTest::newRow("names that start alike") << "Foo" << "Real" << "." << "Foo.bin" << false;
    }

    // Where a refusal is expected, Start is pressed twice, first while the holder is registered
    // and again after it has been taken out, so every row ends with a written record.
    void pathATaskHoldsIsRefused()
    {
        QFETCH(QString, holder);
        QFETCH(QString, claim);
        QFETCH(QString, chosen);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        QTemporaryDir folder;
        // Every path of the test is built on this one absolute base, so the holder, the claim and
        // the target differ only in the parts the row names.
        const QString base = QDir(folder.path()).absolutePath();
        QVERIFY(QDir(base).mkpath("Foo") && QDir(base).mkpath("Real"));
        QVERIFY(QFile::link(base, base + "/lnk"));
        // cleanPath removes the "/." of the rows that choose the base folder itself, so the stored
        // folder matches the path expected at the end.
        const QString chosenFolder = QDir::cleanPath(base + "/" + chosen);
        setStoredFolder(chosenFolder);
        const QString holderPath = base + "/" + holder;
        RegistryInParams registry(params);
        if (claim.isEmpty())
            registry.registerTask(holderPath);
        else
            QVERIFY(registry.holdData(holderPath, base + "/" + claim));
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        MessageBoxAnswerer answerer;
        QString refusedKey;
        during([&] { d.showTaskDialog(HttpFtpTask, QString()); },
               [&] {
                   type(d, "httpftptask_url_lineEdit", "ftp://127.0.0.1:9/" + name);
                   click(d, "httpftptask_startdownload_pushButton");
                   // In the row that is not refused, the first Start has already closed the
                   // dialog. refusedKey then stays empty, which the check after the run looks for.
                   if (!d.isVisible())
                       return;
                   // Being refused here still uses up a key, so this is not empty; the second
                   // Start issues another one.
                   refusedKey = d.newTaskKey;
                   // Removes the holder from the registry while the dialog stays open. The next
                   // Start must look at the registry again and not remember the first answer.
                   registry.tasks.take(holderPath);
                   click(d, "httpftptask_startdownload_pushButton");
               });
        QCOMPARE(answerer.texts, refused ? QStringList{kHeld} : QStringList());
        QCOMPARE(refusedKey.isEmpty(), !refused);
        QVERIFY(!recordExists(refusedKey));
        QCOMPARE(d.taskResult, 0);
        QCOMPARE(recordValue(d.newTaskKey, "SavePathName").toString(),
                 QDir::toNativeSeparators(chosenFolder + "/" + name));
    }

    void chosenFolderAndHistory()
    {
        QTemporaryDir a, b, c;
        // The current folder also stands in the history, and one entry does not exist. The list
        // offers the current folder first and only once, but still shows the missing one.
        setStoredFolder(a.path(), {b.path(), a.path(), "/no/such/folder", c.path()});
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        QStringList offered;
        during([&] { d.showTaskDialog(HttpFtpTask, QString()); },
               [&] {
                   auto* combo = child<QComboBox>(d, "httpftptask_saveto_comboBox");
                   for (int i = 0; i < combo->count(); ++i)
                       offered << combo->itemText(i);
                   // Index 3 is folder c, because the list reads a, b, /no/such/folder, c.
                   combo->setCurrentIndex(3);
                   type(d, "httpftptask_url_lineEdit", "ftp://127.0.0.1:9/h.bin");
                   click(d, "httpftptask_startdownload_pushButton");
               });
        QCOMPARE(offered, (QStringList{a.path(), b.path(), "/no/such/folder", c.path()}));
        QCOMPARE(d.taskResult, 0);
        ApSettings settings;
        QCOMPARE(settings.value("Config/General/DownloadedTo").toString(), c.path());
        // Items from the second on that exist: the folder shown first before drops out.
        QCOMPARE(settings.value("Config/General/DownloadedToHistory").toStringList(), (QStringList{b.path(), c.path()}));
        QCOMPARE(recordValue(d.newTaskKey, "SavePathName").toString(), QDir(c.path()).absoluteFilePath("h.bin"));
    }

    // The chooser steps the dialog aside without ending its run; a folder already offered is
    // selected, a new one goes first.
    void folderChooser()
    {
        QTemporaryDir a, b, c;
        setStoredFolder(a.path(), {b.path()});
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        QStringList afterKnown, afterNew, afterCancel;
        bool hiddenDuringChooser = false;
        // Takes a snapshot of the folder list and adds the selected entry at the end, so one
        // comparison covers both the order and the selection.
        auto items = [&] {
            auto* combo = child<QComboBox>(d, "httpftptask_saveto_comboBox");
            QStringList out;
            for (int i = 0; i < combo->count(); ++i)
                out << combo->itemText(i);
            return out << "current:" + combo->currentText();
        };
        during([&] { d.showTaskDialog(HttpFtpTask, QString()); },
               [&] {
                   {
                       // Each answerer lives in its own block, so it is gone before the next one
                       // is set up for the next click.
                       FolderChooserAnswerer chooser(b.path(), &d);
                       QTest::mouseClick(child<QToolButton>(d, "httpftptask_saveto_toolButton"), Qt::LeftButton);
                       hiddenDuringChooser = !chooser.dialogWasVisible;
                   }
                   afterKnown = items();
                   {
                       FolderChooserAnswerer chooser(c.path());
                       QTest::mouseClick(child<QToolButton>(d, "httpftptask_saveto_toolButton"), Qt::LeftButton);
                   }
                   afterNew = items();
                   {
                       // The braces matter: with round brackets the line would declare a function
                       // instead of an object. The empty path stands for a cancelled chooser.
                       FolderChooserAnswerer chooser{QString()};
                       QTest::mouseClick(child<QToolButton>(d, "httpftptask_saveto_toolButton"), Qt::LeftButton);
                   }
                   afterCancel = items();
                   QVERIFY(d.isVisible());
                   type(d, "httpftptask_url_lineEdit", "ftp://127.0.0.1:9/chosen.bin");
                   click(d, "httpftptask_startdownload_pushButton");
               });
        QVERIFY(hiddenDuringChooser);
        // Picking b, which was already offered, only selects it; the order a, b stays. Picking c,
        // which is new, puts it in front of them.
        QCOMPARE(afterKnown, (QStringList{a.path(), b.path(), "current:" + b.path()}));
        QCOMPARE(afterNew, (QStringList{c.path(), a.path(), b.path(), "current:" + c.path()}));
        QCOMPARE(afterCancel, afterNew);
        QCOMPARE(d.taskResult, 0);
        QCOMPARE(recordValue(d.newTaskKey, "SavePathName").toString(), QDir(c.path()).absoluteFilePath("chosen.bin"));
    }

    // The login goes into the URL through its parser: no character of it moves the URL elsewhere.
    void loginStaysWithItsHost()
    {
        QTemporaryDir folder;
        setStoredFolder(folder.path());
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        during([&] { d.showTaskDialog(HttpFtpTask, QString()); },
               [&] {
                   type(d, "httpftptask_url_lineEdit", "http://127.0.0.1:9/secret.bin");
                   QTest::mouseClick(child<QCheckBox>(d, "httpftptask_authentication_checkBox"), Qt::LeftButton, {},
                                     QPoint(4, 4));
                   QVERIFY(child<QWidget>(d, "httpftptask_authentication_widget")->isEnabled());
                   type(d, "httpftptask_username_lineEdit", " u ");
                   // Contains '@', ':' and '%', each with a meaning of its own in a URL. Put in
                   // unescaped, the '@' could end the login early and change the host.
                   type(d, "httpftptask_password_lineEdit", "p@ss:w%rd");
                   click(d, "httpftptask_startdownload_pushButton");
               });
        QCOMPARE(d.taskResult, 0);
        const QString key = d.newTaskKey;
        // Parsed again from the stored text, so the checks show how a reader of the record would
        // split it. userName() and password() return the decoded form.
        const QUrl stored(recordValue(key, "URL").toString());
        QCOMPARE(stored.host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(stored.port(), 9);
        QCOMPARE(stored.path(), QStringLiteral("/secret.bin"));
        // The user name was typed as " u " and is stored without its spaces.
        QCOMPARE(stored.userName(), QStringLiteral("u"));
        QCOMPARE(stored.password(), QStringLiteral("p@ss:w%rd"));

        // The properties view keeps the login in its own fields, never in the URL field.
        QString shownUrl, shownUser, shownPassword, cancelText;
        // Both start out opposite to what is expected, so the checks cannot pass if the run did
        // not reach the lines that set them.
        bool startVisible = true, loginChecked = false;
        during([&] { d.showProperties(HttpFtpTask, key); },
               [&] {
                   shownUrl = child<QLineEdit>(d, "httpftptask_url_lineEdit")->text();
                   shownUser = child<QLineEdit>(d, "httpftptask_username_lineEdit")->text();
                   shownPassword = child<QLineEdit>(d, "httpftptask_password_lineEdit")->text();
                   loginChecked = child<QCheckBox>(d, "httpftptask_authentication_checkBox")->isChecked();
                   startVisible = child<QPushButton>(d, "httpftptask_startdownload_pushButton")->isVisible();
                   cancelText = child<QPushButton>(d, "httpftptask_cancel_pushButton")->text();
                   click(d, "httpftptask_cancel_pushButton");
               });
        QCOMPARE(QUrl(shownUrl).host(), QStringLiteral("127.0.0.1"));
        // Looks for the login both as typed and percent-encoded: "ss%3Aw" is the middle of the
        // password with its ':' escaped.
        QVERIFY(!shownUrl.contains("p@ss") && !shownUrl.contains("ss%3Aw") && !shownUrl.contains("u@"));
        QCOMPARE(shownUser, QStringLiteral("u"));
        QCOMPARE(shownPassword, QStringLiteral("p@ss:w%rd"));
        QVERIFY(loginChecked);
        QVERIFY(!startVisible);
        QCOMPARE(cancelText, QStringLiteral("OK"));
    }

    // Ticking the login box alone sends the URL through the parser, even with no name or password:
    // the scheme becomes lower case and the space turns into %20. With the box off, the text is
    // stored as typed.
    void authenticationWithEmptyFieldsRebuildsTheUrl()
    {
        QTemporaryDir folder;
        setStoredFolder(folder.path());
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        during([&] { d.showTaskDialog(HttpFtpTask, QString()); },
               [&] {
                   type(d, "httpftptask_url_lineEdit", "HTTP://127.0.0.1:9/a b.bin");
                   QTest::mouseClick(child<QCheckBox>(d, "httpftptask_authentication_checkBox"), Qt::LeftButton, {},
                                     QPoint(4, 4));
                   click(d, "httpftptask_startdownload_pushButton");
               });
        QCOMPARE(recordValue(d.newTaskKey, "URL").toString(), QStringLiteral("http://127.0.0.1:9/a%20b.bin"));
    }

    void propertiesShowTheRecord()
    {
        const QString key = QStringLiteral("1820000000");
        ApTaskRecord::HttpFtpRecord record;
        record.url = "ftp://127.0.0.1:9/dir/x.iso";
        record.referer = "http://127.0.0.1:9/page";
        record.savePathName = "/srv/data/x.iso";
        record.description = "  two\nlines ";
        record.mirrorUrls = QStringList{"http://127.0.0.1/m1", "ftp://127.0.0.1/m2"};
        // Written directly, without the dialog, so the properties view is tested against known
        // values and not against the start button's own output.
        ApTaskRecord::writeHttpFtpRecord(key, record);
        ApGlobals::Vrl::ProxySettings proxy;
        proxy.type = 2;
        proxy.host = "proxy.local";
        proxy.port = 8080;
        // The record has no proxy fields here; the proxy shown in the properties view comes from
        // the shared params.
        params.proxy.set(proxy);

        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        QStringList seen;
        during([&] { d.showProperties(HttpFtpTask, key); },
               [&] {
                   auto* combo = child<QComboBox>(d, "httpftptask_saveto_comboBox");
                   // A single entry is expected in the folder list, the folder of the task's file,
                   // and not the remembered folders a new task is offered.
                   seen << QString::number(combo->count()) << combo->currentText()
                        << child<QLineEdit>(d, "httpftptask_url_lineEdit")->text()
                        << child<QLineEdit>(d, "httpftptask_referer_lineEdit")->text()
                        << child<QLineEdit>(d, "httpftptask_rename_lineEdit")->text()
                        << child<QPlainTextEdit>(d, "httpftptask_desc_plainTextEdit")->toPlainText()
                        << child<QPlainTextEdit>(d, "httpftptask_mirrorurls_plainTextEdit")->toPlainText()
                        << QString::number(child<QCheckBox>(d, "httpftptask_mirrorurls_checkBox")->isChecked())
                        << QString::number(child<QCheckBox>(d, "httpftptask_authentication_checkBox")->isChecked())
                        << child<QComboBox>(d, "httpftptask_proxy_httpftp_type_comboBox")->currentText()
                        << child<QLineEdit>(d, "httpftptask_proxy_httpftp_host_lineEdit")->text()
                        << QString::number(child<QSpinBox>(d, "httpftptask_proxy_httpftp_port_spinBox")->value())
                        << d.windowIconText();
                   d.close();
               });
        // The description keeps its spaces and line break, and the mirrors come one per line with
        // a break after the last as well. The "1" and "0" are the mirror box, ticked, and the
        // login box, not ticked, since the URL carries no login.
        QCOMPARE(seen, (QStringList{"1", "/srv/data", "ftp://127.0.0.1:9/dir/x.iso", "http://127.0.0.1:9/page",
                                    "x.iso", "  two\nlines ", "http://127.0.0.1/m1\nftp://127.0.0.1/m2\n", "1", "0",
                                    "HTTP", "proxy.local", "8080", "HTTP/FTP Task Properties"}));

        // The next new task brings the start button and "Cancel" back, with an empty page.
        during([&] { d.showTaskDialog(HttpFtpTask, QString()); },
               [&] {
                   // Uses the same dialog object on purpose: a fresh one would not show whether
                   // the properties view leaves its texts and hidden button behind.
                   seen = QStringList{QString::number(child<QPushButton>(d, "httpftptask_startdownload_pushButton")->isVisible()),
                                      child<QPushButton>(d, "httpftptask_cancel_pushButton")->text(),
                                      child<QPlainTextEdit>(d, "httpftptask_mirrorurls_plainTextEdit")->toPlainText(),
                                      d.windowIconText()};
                   d.close();
               });
        QCOMPARE(seen, (QStringList{"1", "Cancel", "", "New HTTP/FTP Task"}));
        // params is shared, so a proxy left here would reach the tests that follow.
        params.proxy.set({});
    }

    // The stored proxy fills the page when the dialog loads, and Start copies the page's fields
    // into the shared params, the typed user name along with the stored host and port.
    void startCopiesTheProxyTab()
    {
        QTemporaryDir folder;
        setStoredFolder(folder.path());
        {
            ApSettings settings;
            settings.setValue("Config/Proxy/HTTPFTP/Type", 1);
            settings.setValue("Config/Proxy/HTTPFTP/Host", "127.0.0.1");
            settings.setValue("Config/Proxy/HTTPFTP/Port", 1080);
        }
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        during([&] { d.showTaskDialog(HttpFtpTask, QString()); },
               [&] {
                   type(d, "httpftptask_url_lineEdit", "ftp://127.0.0.1:9/p.bin");
                   type(d, "httpftptask_proxy_httpftp_username_lineEdit", " pu ");
                   click(d, "httpftptask_startdownload_pushButton");
               });
        const ApGlobals::Vrl::ProxySettings proxy = params.proxy.snapshot();
        QCOMPARE(proxy.type, 1);
        QCOMPARE(proxy.host, QStringLiteral("127.0.0.1"));
        QCOMPARE(proxy.port, 1080);
        // The proxy's user name keeps its outer spaces, whereas the login name of a URL is
        // trimmed.
        QCOMPARE(proxy.user, QStringLiteral(" pu "));
        ApSettings settings;
        // Both copies are cleared, the stored one and the one in params, because either would
        // carry over into later tests.
        settings.remove("Config/Proxy");
        params.proxy.set({});
    }

    // The silent call sets up a task without showing the window. It is expected to return true
    // with taskResult 0 when a record was written, and false with taskResult 1 when the URL is
    // refused.
    void silentHandOff()
    {
        QTemporaryDir folder;
        setStoredFolder(folder.path());
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        d.keyIssuer().setClock([] { return qint64(1830000000); });
        // Two hand-offs in one second: key times one second apart, each with ".flv".
        QVERIFY(d.setupHttpFtpTaskSettingsSilent("http://127.0.0.1:9/watch?v=1", "ignored", ApGlobals::Vrl::ConvertNone));
        QCOMPARE(d.taskResult, 0);
        QCOMPARE(d.newTaskKey, QStringLiteral("1830000000"));
        QVERIFY(d.setupHttpFtpTaskSettingsSilent("http://127.0.0.1:9/watch?v=2", QString(), ApGlobals::Vrl::ConvertNone));
        QCOMPARE(d.newTaskKey, QStringLiteral("1830000001"));
        // The file is named by the key's time text plus ".flv" in both cases, so neither the URL's
        // "watch" nor the second argument, given in one call and null in the other, shows up in
        // the name.
        for (const QString& key : {QStringLiteral("1830000000"), QStringLiteral("1830000001")})
            QCOMPARE(recordValue(key, "SavePathName").toString(),
                     QDir(folder.path()).absoluteFilePath(ApTaskKeyIssuer::keyTimeText(key) + ".flv"));
        QVERIFY(!d.isVisible());

        MessageBoxAnswerer answerer;
        // An empty URL is refused before a key is issued: newTaskKey still holds the key of the
        // task before it.
        QVERIFY(!d.setupHttpFtpTaskSettingsSilent(QString(), QString(), ApGlobals::Vrl::ConvertNone));
        QCOMPARE(answerer.texts, QStringList{kBadUrl});
        QCOMPARE(d.newTaskKey, QStringLiteral("1830000001"));
        QCOMPARE(d.taskResult, 1);
    }

    // A web page's hand-off while the user edits the page leaves the user's input and run alone.
    void silentHandOffDuringARun()
    {
        QTemporaryDir folder;
        setStoredFolder(folder.path());
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        QString silentKey, urlAfter, renameAfter;
        bool silentResult = false, visibleAfter = false;
        during([&] { d.showTaskDialog(HttpFtpTask, QString()); },
               [&] {
                   type(d, "httpftptask_url_lineEdit", "ftp://127.0.0.1:9/mine.bin");
                   type(d, "httpftptask_rename_lineEdit", "mine-renamed.bin");
                   silentResult = d.setupHttpFtpTaskSettingsSilent("http://127.0.0.1:9/video",
                                                                   QString(), ApGlobals::Vrl::ConvertNone);
                   // Read right after the hand-off, because the Start click below replaces
                   // newTaskKey with the user's own key.
                   silentKey = d.newTaskKey;
                   urlAfter = child<QLineEdit>(d, "httpftptask_url_lineEdit")->text();
                   renameAfter = child<QLineEdit>(d, "httpftptask_rename_lineEdit")->text();
                   visibleAfter = d.isVisible();
                   click(d, "httpftptask_startdownload_pushButton");
               });
        QVERIFY(silentResult);
        QCOMPARE(urlAfter, QStringLiteral("ftp://127.0.0.1:9/mine.bin"));
        QCOMPARE(renameAfter, QStringLiteral("mine-renamed.bin"));
        QVERIFY(visibleAfter);
        // The user's run ends with its own result and its own record, as if nothing had come in
        // between, and the hand-off's record stands beside it under the other key.
        QCOMPARE(d.taskResult, 0);
        QVERIFY(d.newTaskKey != silentKey);
        QCOMPARE(recordValue(d.newTaskKey, "URL").toString(), QStringLiteral("ftp://127.0.0.1:9/mine.bin"));
        QCOMPARE(recordValue(silentKey, "URL").toString(), QStringLiteral("http://127.0.0.1:9/video"));
        QVERIFY(recordValue(silentKey, "SavePathName").toString().endsWith(".flv"));
    }
};

VORLA_TEST_MAIN(TestHttpFtpPage)
#include "test_http_ftp_page.moc"
