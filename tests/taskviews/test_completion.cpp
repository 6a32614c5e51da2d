// Completion notices and the task's files on the real window: the sound (through a recorder),
// the virus scanner (a stand-in that notes its starts), the pop-up, opening a task's file or
// folder by kind, and exporting a torrent's private copy.
#include "support/app/vorla_app_fixture.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"

#include "core/ap_task_record.h"
#include "widgets/ap_completion_popup.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace {

class SoundRecorder : public ApCompletionSound
{
public:
    explicit SoundRecorder(QStringList* played) : m_played(played) {}
    void play(const QString& path) override { m_played->append(path); }

private:
    QStringList* m_played;
};

void writeFile(const QString& path, const QByteArray& bytes = QByteArray("data"))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

class TestCompletion : public QObject
{
    Q_OBJECT

private:
    VorlaAppFixture m_fixture;
    QStringList m_played;
    QTemporaryDir m_dir;
    int m_nextKey = 500;

    MainWindow& window() { return m_fixture.window(); }
    QTableWidget* table() { return VorlaTest::child<QTableWidget>(window(), "maindownloads_tableWidget"); }

    QString addTask(const QString& savePath, const QString& type, const QString& name = QString(),
                    const QString& torrentName = QString())
    {
        const QString key = QString::number(m_nextKey++);
        MainDownloadsTableRowItems row;
        row.state = StateCompleted;
        row.savePath = savePath;
        row.taskName = name.isEmpty() ? QFileInfo(savePath).fileName() : name;
        row.taskTypeText = type;
        row.taskKey = key;
        VorlaTest::inside(window()).addMainDownloadsTableRow(row);
        if (!torrentName.isEmpty())
            VorlaAppFixture::storeValue(QStringLiteral("DownloadTasks/") + key + QStringLiteral("/TorrentName"),
                                        torrentName);
        return key;
    }

    void selectRow(int row)
    {
        // Far enough from the click before, so that the two do not make a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        table()->clearSelection();
        const QRect rect = table()->visualItemRect(table()->item(row, TaskNameColumn));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    void doubleClickRow(int row)
    {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QRect rect = table()->visualItemRect(table()->item(row, TaskNameColumn));
        // A double click is a press and release followed by the second press.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    QStringList openedPaths()
    {
        QStringList paths;
        for (const QUrl& url : m_fixture.openedUrls())
            paths << url.toLocalFile();
        return paths;
    }

    // Activates another window, so that the main window is in the background.
    void deactivateWindow(QWidget& other)
    {
        other.show();
        QApplication::setActiveWindow(&other);
        QTRY_VERIFY(!window().isActiveWindow());
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        m_fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        QVERIFY(m_fixture.awaitStartupPages());
        VorlaTest::inside(window()).completionSound = std::make_unique<SoundRecorder>(&m_played);
        // The stand-ins' notes are shared by every test program of the folder.
        VorlaAppFixture::clearStandInCalls(QStringLiteral("scanner"));
        VorlaAppFixture::clearStandInCalls(QStringLiteral("reelview"));
    }

    void cleanup()
    {
        while (table()->rowCount() > 0)
            table()->removeRow(0);
        VorlaAppFixture::clearStandInCalls(QStringLiteral("scanner"));
        VorlaAppFixture::clearStandInCalls(QStringLiteral("reelview"));
        VorlaAppFixture::storeValue(QStringLiteral("Config/VirusScan"), QVariant());
        m_fixture.onModal = nullptr;
        m_fixture.clearMessages();
        m_played.clear();
        QApplication::setActiveWindow(&window());
    }

    void virusScanner_data()
    {
        QTest::addColumn<QVariant>("flag");
        QTest::addColumn<QString>("program"); // "scanner" is the stand-in in the program folder
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<bool>("starts");
        QTest::newRow("on, arguments with a blank") << QVariant(1) << "scanner" << QVariant("a b") << true;
        QTest::newRow("on, empty arguments") << QVariant(1) << "scanner" << QVariant("") << true;
        QTest::newRow("on, no arguments stored") << QVariant(1) << "scanner" << QVariant() << true;
        QTest::newRow("flag 2") << QVariant(2) << "scanner" << QVariant("a") << false;
        QTest::newRow("flag not a number") << QVariant("yes") << "scanner" << QVariant("a") << false;
        QTest::newRow("flag missing") << QVariant() << "scanner" << QVariant("a") << false;
        QTest::newRow("program missing") << QVariant(1) << "no-such-scanner" << QVariant("a") << false;
        QTest::newRow("program not executable") << QVariant(1) << "ldb.vrlc" << QVariant("a") << false;
        QTest::newRow("program relative") << QVariant(1) << "relative" << QVariant("a") << false;
        QTest::newRow("program empty") << QVariant(1) << "" << QVariant("a") << false;
    }

    // The scanner gets exactly the save path and the arguments as one element, in its own
    // folder; anything but flag 1 and an executable file starts nothing. The sound plays
    // on every notice.
    void virusScanner()
    {
        QFETCH(QVariant, flag);
        QFETCH(QString, program);
        QFETCH(QVariant, arguments);
        QFETCH(bool, starts);
        const QString folder = VorlaAppFixture::applicationFolder();
        QString programPath;
        if (program == QLatin1String("relative"))
            programPath = QStringLiteral("scanner");
        else if (!program.isEmpty())
            programPath = folder + QLatin1Char('/') + program;
        VorlaAppFixture::storeValue(QStringLiteral("Config/VirusScan/VirusScanFlag"), flag);
        VorlaAppFixture::storeValue(QStringLiteral("Config/VirusScan/ProgramPath"), programPath);
        VorlaAppFixture::storeValue(QStringLiteral("Config/VirusScan/ProgramArgs"), arguments);
        const QString savePath = m_dir.filePath(QStringLiteral("done file.bin"));
        window().notifyTaskCompletion(savePath, QStringLiteral("1"));
        QCOMPARE(m_played, QStringList{VorlaTest::inside(window()).initDoc.applicationFolder
                                       + QStringLiteral("/assets/avs/done.vrlau")});
        QVERIFY(QFileInfo(m_played.first()).isFile());
        if (starts) {
            QTRY_COMPARE(VorlaAppFixture::standInCalls(QStringLiteral("scanner")).size(), 1);
            const QStringList call = VorlaAppFixture::standInCalls(QStringLiteral("scanner")).first();
            QCOMPARE(call.mid(1), (QStringList{savePath, arguments.toString()}));
            QCOMPARE(canonical(call.first()), canonical(folder));
        } else {
            QTest::qWait(300);
            QVERIFY(VorlaAppFixture::standInCalls(QStringLiteral("scanner")).isEmpty());
        }
    }

    // Only a window in the background gets the pop-up: one object, with the row's name.
    void popupWhileInactive()
    {
        const QString savePath = m_dir.filePath(QStringLiteral("movie.bin"));
        const QString key = addTask(savePath, QStringLiteral("HTTP"), QStringLiteral("<b>Movie</b>"));
        if (VorlaTest::inside(window()).completionPopup)
            VorlaTest::inside(window()).completionPopup->hide();
        QApplication::setActiveWindow(&window());
        QTRY_VERIFY(window().isActiveWindow());
        window().notifyTaskCompletion(savePath, key);
        QTest::qWait(200);
        QVERIFY(!VorlaTest::inside(window()).completionPopup
                || !VorlaTest::inside(window()).completionPopup->isVisible());
        QCOMPARE(m_played.size(), 1);

        QWidget other;
        deactivateWindow(other);
        window().notifyTaskCompletion(savePath, key);
        ApCompletionPopup* popup = VorlaTest::inside(window()).completionPopup;
        QVERIFY(popup);
        QTRY_VERIFY(popup->isVisible());
        QVERIFY(popup->findChild<QPlainTextEdit*>()->toPlainText().contains(QStringLiteral("<b>Movie</b>")));

        // Switched off: no new information reaches the pop-up.
        window().userDoc.completionPopup = false;
        window().notifyTaskCompletion(m_dir.filePath(QStringLiteral("gone.bin")), QStringLiteral("9999"));
        QVERIFY(popup->findChild<QPlainTextEdit*>()->toPlainText().contains(QStringLiteral("<b>Movie</b>")));
        window().userDoc.completionPopup = true;

        // A task without a row: the same pop-up, with no name.
        window().notifyTaskCompletion(m_dir.filePath(QStringLiteral("gone.bin")), QStringLiteral("9999"));
        QCOMPARE(VorlaTest::inside(window()).completionPopup, popup);
        QVERIFY(!popup->findChild<QPlainTextEdit*>()->toPlainText().contains(QStringLiteral("Movie")));
        QCOMPARE(m_played.size(), 4);
        popup->hide();
    }

    // Media files go to the player stand-in, files without a suffix and folders to the
    // default opener, a missing file's double click to the folder that was to hold it.
    void openFiles()
    {
        const QString folder = m_dir.filePath(QStringLiteral("files"));
        const QString flv = folder + QStringLiteral("/x.FLV");
        const QString missingMp4 = folder + QStringLiteral("/y.mp4");
        const QString readme = folder + QStringLiteral("/README");
        const QString sub = folder + QStringLiteral("/sub");
        writeFile(flv);
        writeFile(readme);
        QVERIFY(QDir().mkpath(sub));
        addTask(flv, QStringLiteral("HTTP"));
        addTask(missingMp4, QStringLiteral("HTTP"));
        addTask(readme, QStringLiteral("HTTP"));
        addTask(sub, QStringLiteral("BT"));
        addTask(folder + QStringLiteral("/lost/data"), QStringLiteral("BT"), QString(), QStringLiteral("tname"));

        doubleClickRow(0);
        selectRow(1);
        VorlaTest::child<QAction>(window(), "actionOpen_Task_File_Maindownloadtable")->trigger();
        QTRY_COMPARE(VorlaAppFixture::standInCalls(QStringLiteral("reelview")).size(), 2);
        const QList<QStringList> calls = VorlaAppFixture::standInCalls(QStringLiteral("reelview"));
        QCOMPARE(calls[0].mid(1), (QStringList{"/file", flv, "0"}));
        QCOMPARE(calls[1].mid(1), (QStringList{"/file", missingMp4, "0"}));
        QCOMPARE(canonical(calls[0].first()), canonical(VorlaAppFixture::applicationFolder()));

        const int before = m_fixture.openedUrls().size();
        doubleClickRow(1); // missing: the folder that was to hold it
        doubleClickRow(2); // no suffix: its folder
        selectRow(3);
        VorlaTest::child<QAction>(window(), "actionOpen_Task_File_Folder_Maindownloadtable")
            ->trigger(); // a folder: itself
        selectRow(2);
        VorlaTest::child<QAction>(window(), "actionOpen_Task_File_Folder_Maindownloadtable")
            ->trigger(); // a file: its folder
        selectRow(4);
        VorlaTest::child<QAction>(window(), "actionOpen_Task_File_Folder_Maindownloadtable")
            ->trigger(); // missing, parent missing too
        const QStringList opened = openedPaths().mid(before);
        QCOMPARE(opened, (QStringList{folder + QLatin1Char('/'), folder, sub, folder,
                                      folder + QStringLiteral("/lost/data/tname")}));
        QCOMPARE(VorlaAppFixture::standInCalls(QStringLiteral("reelview")).size(), 2);
    }

    void exportTorrent()
    {
        const QString key = addTask(m_dir.filePath(QStringLiteral("t")), QStringLiteral("BT"));
        addTask(m_dir.filePath(QStringLiteral("h")), QStringLiteral("HTTP"));
        const QString source = ApTaskRecord::privateTorrentPath(VorlaTest::inside(window()).initDoc.dataFolder, key);
        QFile::remove(source);

        // An HTTP row: nothing at all.
        selectRow(1);
        VorlaTest::child<QAction>(window(), "actionExport_Torrent")->trigger();
        QVERIFY(m_fixture.messages().isEmpty());

        // No private copy: the message, no dialog.
        bool dialogShown = false;
        m_fixture.onModal = [&](QWidget*) { dialogShown = true; };
        selectRow(0);
        VorlaTest::child<QAction>(window(), "actionExport_Torrent")->trigger();
        QCOMPARE(m_fixture.messages(), QStringList{"This task is corrupted. Torrent cannot be exported."});
        QVERIFY(!dialogShown);
        m_fixture.clearMessages();

        const QByteArray bytes("d8:announce0:4:infod4:name1:xee");
        writeFile(source, bytes);
        const QString target = m_dir.filePath(QStringLiteral("exported.torrent"));
        writeFile(target, "old");

        // Cancelled: the old file stays.
        m_fixture.onModal = [](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal))
                dialog->reject();
        };
        VorlaTest::child<QAction>(window(), "actionExport_Torrent")->trigger();
        QCOMPARE(readAll(target), QByteArray("old"));

        // Confirmed over an existing file (the dialog has asked about replacing it): the
        // file holds the torrent afterwards.
        m_fixture.onModal = [&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog)
                return;
            // The dialog reads its folder in the background and may reset the name meanwhile:
            // it is accepted only while it names the target.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name)
                return;
            name->setText(target);
            QTimer::singleShot(0, dialog, [dialog, name, target] {
                if (dialog->isVisible() && name->text() == target)
                    static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
            });
        };
        VorlaTest::child<QAction>(window(), "actionExport_Torrent")->trigger();
        QCOMPARE(readAll(target), bytes);
        QVERIFY(m_fixture.messages().isEmpty());
        QFile::remove(source);
    }
};

VORLA_APP_TEST_MAIN(TestCompletion)
#include "test_completion.moc"
