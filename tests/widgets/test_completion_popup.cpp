/*
 * Drives the download-completion pop-up as a user would and checks what it opens, what it shows
 * and how it fades in. initTestCase() builds a temporary folder of sample downloads, a player
 * script and two settings records, and redirects file URLs into a recorder. The tests share these
 * through the class's members, and init() clears what the previous test left. A window test passes
 * a save path, task key and name to setInfo(), calls popup(), then sends events and reads the
 * widgets, the recorded paths or the player's argument file. The path rules are also tested
 * directly through ApCompletionTargets, without a window.
 */
#include "in_loop_test_main.h"

#include "context_marking_translator.h"
#include "core/ap_utilities.h"
#include "core/ap_vorla_docs.h"
#include "widgets/ap_completion_popup.h"
#include "widgets/ap_completion_targets.h"
#include "widgets/infodialog/ap_text_display_panel.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolTip>

namespace {

// Records what the pop-up hands to the desktop's default opener.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    // Local paths in the order they were opened; init() empties the list before each test and data
    // row.
    QStringList paths;
public slots:
    void open(const QUrl& url) { paths.append(url.toLocalFile()); }
};

// Creates a small file, then adds the extra permissions to those the system gave it, so ExeOwner
// makes it executable and still readable. A failing QVERIFY here marks the running test as failed
// but by default returns only from this helper.
void writeFile(const QString& path, QFile::Permissions extra = {})
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write("data\n");
    file.close();
    if (extra)
        QVERIFY(file.setPermissions(file.permissions() | extra));
}

// Delivers the event straight to the widget, so the test needs no real cursor over the window. The
// local point (2, 2) and the mapped global point name the same spot.
void sendEnter(QWidget* widget)
{
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &enter);
}

// Has to equal the pop-up's source string to the letter, line break included: it is compared with
// the tool tip as it stands, and once more inside the translator's markers.
const QString executableTip = QStringLiteral("This is an executable file.\nPlease scan it before opening.");

} // namespace

// Owns the folder, settings document and URL recorder for the whole run, while each test makes its
// own pop-up on the stack. The pop-ups get a pointer to initDoc, which is safe to hold because the
// members outlive those locals.
class TestCompletionPopup : public QObject
{
    Q_OBJECT

    QTemporaryDir root;
    QString downloads;
    QString appFolder;
    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    OpenedUrls opened;

    // Lies in appFolder because the player script writes to its working folder. The file appears
    // there only if the pop-up starts the player with the application folder as working folder.
    QString playerArgsFile() const { return appFolder + QStringLiteral("/player-args.txt"); }

private slots:
    // Runs once before the tests. If a check here fails, Qt Test skips the test functions, so they
    // can rely on the files and records below.
    void initTestCase()
    {
        QVERIFY(root.isValid());
        downloads = root.path() + QStringLiteral("/downloads");
        appFolder = root.path() + QStringLiteral("/app");
        QVERIFY(QDir().mkpath(downloads + QStringLiteral("/Album")));
        QVERIFY(QDir().mkpath(appFolder));
        writeFile(downloads + QStringLiteral("/notes.txt"));
        // The next three differ in what could mark a file as a program: setup has neither
        // extension nor executable bit, install.bin has the bit, and x.desktop has only its
        // extension.
        writeFile(downloads + QStringLiteral("/setup"));
        writeFile(downloads + QStringLiteral("/install.bin"), QFile::ExeOwner);
        writeFile(downloads + QStringLiteral("/x.desktop"));
        writeFile(downloads + QStringLiteral("/clip.mp4"));

        // Stand-in media player: writes its arguments, one a line, into its working folder.
        QFile player(appFolder + QStringLiteral("/reelview"));
        QVERIFY(player.open(QIODevice::WriteOnly));
        // The arguments go to a temporary name first and mv then renames it. The test waits for
        // player-args.txt to exist and reads it at once, so the file must not appear half written.
        player.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > player-args.tmp && mv player-args.tmp player-args.txt\n");
        player.close();
        QVERIFY(player.setPermissions(player.permissions() | QFile::ExeOwner));

        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
        // Set after loading, so that the loaded value doesn't replace it. The pop-up looks for the
        // player, reelview, in this folder.
        initDoc.applicationFolder = appFolder;
        QSettings store(initDoc.organization, initDoc.applicationName);
        // The middle part of the key is the task key given to setInfo(). When the saved file is
        // gone, the pop-up falls back on this name: key-show leads to downloads/Show, while the
        // name under key-escape would climb out of the folder and is refused.
        store.setValue(QStringLiteral("DownloadTasks/key-show/TorrentName"), QStringLiteral("Show"));
        store.setValue(QStringLiteral("DownloadTasks/key-escape/TorrentName"), QStringLiteral("../../etc"));
        store.sync();

        // From here on, QDesktopServices::openUrl() with a file URL calls opened.open() and starts
        // no desktop program.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    }

    // The handler refers to the member opened, so it is taken out while that object still exists.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // Qt Test calls this before each data row too. A left-over argument file would satisfy the
    // wait for the player before the new player had run.
    void init()
    {
        opened.paths.clear();
        QFile::remove(playerArgsFile());
    }

    // The two target columns are relative to downloads, and "." means downloads itself. A plain
    // file opens on a click on its name, while a click on the folder label opens the folder that
    // holds it.
    void clicksOpenTheRightTarget_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("taskKey");
        QTest::addColumn<QString>("nameOpens");   // empty: the player starts
        QTest::addColumn<QString>("folderOpens");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("icon");

        const QString file = QStringLiteral(":/icons/mime_file.png");
        // A finished folder is its own target for both clicks; its parent is not opened.
        QTest::newRow("folder") << "Album" << "k" << "Album" << "Album" << false << ":/icons/folder_files.png";
        QTest::newRow("text file") << "notes.txt" << "k" << "notes.txt" << "." << false << file;
        // Without an extension the file is not handed to the opener. The click on the name shows
        // the folder instead, here without a warning, as the executable bit is not set either.
        QTest::newRow("no extension") << "setup" << "k" << "." << "." << false << file;
        QTest::newRow("executable bit") << "install.bin" << "k" << "." << "." << true << ":/icons/mime_exe.png";
        QTest::newRow("desktop launcher") << "x.desktop" << "k" << "." << "." << true << file;
        QTest::newRow("stream media") << "clip.mp4" << "k" << QString() << "." << false << file;
        // From here on the saved file does not exist. A usable recorded name replaces it for both
        // clicks, even though downloads/Show is not on disk either; otherwise both open downloads.
        QTest::newRow("missing, content name") << "gone" << "key-show" << "Show" << "Show" << false << file;
        QTest::newRow("missing, name escapes") << "gone2" << "key-escape" << "." << "." << false << file;
        QTest::newRow("missing, no record") << "gone3.zip" << "key-none" << "." << "." << false << file;
    }

    void clicksOpenTheRightTarget()
    {
        QFETCH(QString, name);
        QFETCH(QString, taskKey);
        QFETCH(QString, nameOpens);
        QFETCH(QString, folderOpens);
        QFETCH(bool, warning);
        QFETCH(QString, icon);
        const QString savePath = downloads + QLatin1Char('/') + name;
        // cleanPath() removes the dot: "." gives downloads/. and then downloads, while "Album"
        // gives downloads/Album.
        auto inDownloads = [this](const QString& relative) {
            return QDir::cleanPath(downloads + QLatin1Char('/') + relative);
        };

        ApCompletionPopup popup(nullptr);
        popup.setInfo(savePath, &initDoc, taskKey, name);
        popup.popup();
        auto* panel = popup.findChild<ApTextDisplayPanel*>();
        QVERIFY(panel);
        QCOMPARE(panel->toPlainText(), name);
        QCOMPARE(popup.fileicon_label->pixmap(Qt::ReturnByValue).toImage(), QPixmap(icon).toImage());

        // The panel is a scroll area, which receives its mouse events through the viewport, so a
        // click sent to the panel itself would not take the same way.
        QTest::mouseClick(panel->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        if (nameOpens.isEmpty()) {
            // The player is a separate process, so its file turns up some time after the click.
            // The wait ends as soon as the file exists.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(playerArgsFile()), 10000);
            QFile args(playerArgsFile());
            QVERIFY(args.open(QIODevice::ReadOnly));
            // The script prints one argument a line, so this checks for exactly three: /file, the
            // full save path and 0. For clip.mp4 the middle line is downloads/clip.mp4.
            QCOMPARE(QString::fromUtf8(args.readAll()), QStringLiteral("/file\n%1\n0\n").arg(savePath));
            QCOMPARE(opened.paths, QStringList());
        } else {
            QCOMPARE(opened.paths, QStringList{inDownloads(nameOpens)});
        }
        // Opening something does not dismiss the pop-up, so the folder label can still be clicked
        // below.
        QVERIFY(popup.isVisible());

        // Drops the path from the click on the name, so that the comparison below sees the folder
        // click alone.
        opened.paths.clear();
        QTest::mouseClick(popup.folder_label, Qt::LeftButton);
        QCOMPARE(opened.paths, QStringList{inDownloads(folderOpens)});

        QCOMPARE(!popup.warningicon_label->isHidden(), warning);
        if (warning) {
            sendEnter(popup.warningicon_label);
            // The tip need not be up as soon as the enter event returns, hence the retry. It is
            // hidden afterwards so that its text can't pass for the next row's tip.
            QTRY_COMPARE(QToolTip::text(), executableTip);
            QToolTip::hideText();
        }
    }

    // expected is what gets appended to the folder. Empty means that the content name was refused
    // and the folder itself is the result.
    void fallbackKeepsTheContentNameInsideTheFolder_data()
    {
        QTest::addColumn<QString>("contentName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain name") << "Show" << "/Show";
        // Two dots inside a name are harmless; only a whole part ".." climbs. A plain search for
        // ".." would wrongly refuse this row.
        QTest::newRow("name with dots") << "a..b" << "/a..b";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("dot") << "." << "";
        QTest::newRow("dot dot") << ".." << "";
        QTest::newRow("climbs out") << "../../etc" << "";
        QTest::newRow("absolute") << "/etc/passwd" << "";
        QTest::newRow("backslash") << "a\\b" << "";
        QTest::newRow("control character") << "a\nb" << "";
    }

    void fallbackKeepsTheContentNameInsideTheFolder()
    {
        QFETCH(QString, contentName);
        QFETCH(QString, expected);
        QCOMPARE(ApCompletionTargets::fallbackPath(downloads + QStringLiteral("/gone"), contentName),
                 downloads + expected);
        // Without its parent folder the save path itself stands in for it.
        const QString lost = root.path() + QStringLiteral("/no-such-folder/gone");
        // With the parent folder missing, the base is the full save path: "Show" gives
        // .../no-such-folder/gone/Show, and a refused name gives .../no-such-folder/gone.
        QCOMPARE(ApCompletionTargets::fallbackPath(lost, contentName), lost + expected);
    }

    // The extension is the text after the last dot of the last path part, with its case kept. For
    // /d/dl.v2/setup a search through the whole path would find "v2/setup", so the folder has to
    // be cut off first.
    void extensionIsTakenFromTheFileName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("extension");
        QTest::newRow("plain") << "/d/clip.MP4" << "MP4";
        QTest::newRow("two dots") << "/d/a.tar.gz" << "gz";
        QTest::newRow("dot only in the folder") << "/d/dl.v2/setup" << "";
        QTest::newRow("trailing dot") << "/d/name." << "";
    }

    void extensionIsTakenFromTheFileName()
    {
        QFETCH(QString, path);
        QFETCH(QString, extension);
        QCOMPARE(ApCompletionTargets::fileExtension(path), extension);
    }

    // The expected position is absolute, so it depends on the size of the test screen. At (510,
    // 430) with size 278 by 133 the pop-up covers x up to 787 and y up to 562.
    void popsUpInTheBottomRightCorner()
    {
        ApCompletionPopup popup(nullptr);
        popup.setInfo(downloads + QStringLiteral("/notes.txt"), &initDoc, QStringLiteral("k"), QStringLiteral("n"));
        popup.popup();
        QCOMPARE(popup.size(), QSize(278, 133));
        QCOMPARE(popup.pos(), QPoint(510, 430));
        QVERIFY(popup.windowFlags() & Qt::WindowStaysOnTopHint);

        // Dragged away and popped up again: back in its corner.
        QTest::mousePress(&popup, Qt::LeftButton, {}, QPoint(10, 20));
        // A move event carries no button of its own; the held left button is in the buttons
        // argument, which marks this as a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(10, 20), QPointF(100, 120), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&popup, &move);
        QTest::mouseRelease(&popup, Qt::LeftButton, {}, QPoint(10, 20));
        // The grabbed point stays under the cursor: global (100, 120) less the press point (10,
        // 20) gives (90, 100).
        QCOMPARE(popup.pos(), QPoint(90, 100));
        QVERIFY(popup.isVisible());
        // The fade has to be over before the next popup(). A call during the fade lets it go on
        // from the opacity reached, and the check for 0.0 below would not hold.
        QTRY_VERIFY(qFuzzyCompare(popup.windowOpacity(), 1.0));
        popup.popup();
        QCOMPARE(popup.pos(), QPoint(510, 430));
        QCOMPARE(popup.windowOpacity(), 0.0);
    }

    // Calls the timer's slot by hand, so the steps can be checked one by one without waiting 100
    // ms for each.
    void fadeInRisesByTenthsToExactlyOne()
    {
        ApCompletionPopup popup(nullptr);
        auto* timer = popup.findChild<QTimer*>(QStringLiteral("fadeTimer"));
        QVERIFY(timer);
        popup.setInfo(downloads + QStringLiteral("/notes.txt"), &initDoc, QStringLiteral("k"), QStringLiteral("first"));
        popup.popup();
        QVERIFY(popup.isVisible());
        QCOMPARE(popup.windowOpacity(), 0.0);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 100);

        for (int tick = 1; tick <= 10; ++tick) {
            QVERIFY(QMetaObject::invokeMethod(&popup, "fadingCallback"));
            // Qt keeps a window's opacity in steps of 1/255, about 0.0039, so a value read back
            // can lie a little under the one set. The tolerance of 0.005 covers that and is still
            // far smaller than a step of 0.1.
            QVERIFY2(qAbs(popup.windowOpacity() - tick * 0.1) < 0.005, qPrintable(QString::number(tick)));
            // Holds after the tenth tick as well: ten additions of 0.1 in floating point end just
            // below 1, so full opacity takes an eleventh call.
            QVERIFY(popup.windowOpacity() < 1.0);
            QVERIFY(timer->isActive());
            if (tick == 3) {
                // A second completion during the fade: new name shown, fade goes on.
                popup.setInfo(downloads + QStringLiteral("/clip.mp4"), &initDoc, QStringLiteral("k"),
                              QStringLiteral("second"));
                popup.popup();
                QVERIFY(qAbs(popup.windowOpacity() - 0.3) < 0.005);
                QVERIFY(timer->isActive());
                QCOMPARE(popup.findChild<ApTextDisplayPanel*>()->toPlainText(), QStringLiteral("second"));
            }
        }
        // The eleventh call sets exactly 1.0 and stops the timer. The call after it shows that a
        // late tick neither raises the opacity further nor starts the fade again.
        QVERIFY(QMetaObject::invokeMethod(&popup, "fadingCallback"));
        QCOMPARE(popup.windowOpacity(), 1.0);
        QVERIFY(!timer->isActive());
        QVERIFY(QMetaObject::invokeMethod(&popup, "fadingCallback"));
        QCOMPARE(popup.windowOpacity(), 1.0);
    }

    // Leaves the timer to the event loop. Eleven ticks of 100 ms take a little over a second, well
    // inside the default five seconds of QTRY_COMPARE.
    void fadeInRunsByItself()
    {
        ApCompletionPopup popup(nullptr);
        popup.setInfo(downloads + QStringLiteral("/notes.txt"), &initDoc, QStringLiteral("k"), QStringLiteral("n"));
        popup.popup();
        QTRY_COMPARE(popup.windowOpacity(), 1.0);
        QVERIFY(!popup.findChild<QTimer*>(QStringLiteral("fadeTimer"))->isActive());
    }

    // The column how picks the way of dismissing: 0 calls close(), 1 clicks OK and any other value
    // presses the close image.
    void dismissedPopupComesBackForTheNextCompletion_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("duringFade");
        QTest::newRow("close request") << 0 << false;
        QTest::newRow("OK") << 1 << false;
        QTest::newRow("close image") << 2 << false;
        QTest::newRow("close request while fading in") << 0 << true;
        QTest::newRow("OK while fading in") << 1 << true;
    }

    void dismissedPopupComesBackForTheNextCompletion()
    {
        QFETCH(int, how);
        QFETCH(bool, duringFade);
        ApCompletionPopup popup(nullptr);
        auto* timer = popup.findChild<QTimer*>(QStringLiteral("fadeTimer"));
        popup.setInfo(downloads + QStringLiteral("/notes.txt"), &initDoc, QStringLiteral("k"), QStringLiteral("one"));
        popup.popup();
        // Waits for full opacity, so the 0.0 read after the second popup() proves a new fade. The
        // other rows dismiss the pop-up while its timer still runs.
        if (!duringFade)
            QTRY_VERIFY(!timer->isActive());

        // close() returns false because the pop-up refuses the close event, yet it is hidden
        // afterwards. The object thus stays usable for the next completion.
        if (how == 0)
            QVERIFY(!popup.close());
        else if (how == 1)
            QTest::mouseClick(popup.ok_pushButton, Qt::LeftButton);
        else
            QTest::mousePress(popup.close_label, Qt::LeftButton);
        QVERIFY(!popup.isVisible());

        popup.setInfo(downloads + QStringLiteral("/setup"), &initDoc, QStringLiteral("k"), QStringLiteral("two"));
        popup.popup();
        QVERIFY(popup.isVisible());
        // A dismissed pop-up starts again from transparent, unlike one still on screen in
        // mid-fade, which keeps its opacity when popup() is called again.
        QCOMPARE(popup.windowOpacity(), 0.0);
        QVERIFY(timer->isActive());
        QCOMPARE(popup.findChild<ApTextDisplayPanel*>()->toPlainText(), QStringLiteral("two"));
    }

    // Entering underlines the name and swaps the close picture, and leaving undoes both. The final
    // check shows that hovering alone does not dismiss the pop-up.
    void hoverFeedback()
    {
        ApCompletionPopup popup(nullptr);
        popup.setInfo(downloads + QStringLiteral("/notes.txt"), &initDoc, QStringLiteral("k"), QStringLiteral("n"));
        popup.popup();
        auto* panel = popup.findChild<ApTextDisplayPanel*>();
        QVERIFY(!panel->font().underline());
        sendEnter(panel);
        QVERIFY(panel->font().underline());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(panel, &leave);
        QVERIFY(!panel->font().underline());

        const QImage normal = QPixmap(QStringLiteral(":/icons/close_btn.png")).toImage();
        sendEnter(popup.close_label);
        QCOMPARE(popup.close_label->pixmap(Qt::ReturnByValue).toImage(),
                 QPixmap(QStringLiteral(":/icons/closeover_btn.png")).toImage());
        QApplication::sendEvent(popup.close_label, &leave);
        QCOMPARE(popup.close_label->pixmap(Qt::ReturnByValue).toImage(), normal);
        QVERIFY(popup.isVisible());
    }

    void languageChangeTranslatesTheForm()
    {
        ApCompletionPopup popup(nullptr);
        // The name is "OK" on purpose, the same as the button's source text. If the form's
        // retranslation touched the panel, the name would come back as <<OK>>.
        popup.setInfo(downloads + QStringLiteral("/notes.txt"), &initDoc, QStringLiteral("k"), QStringLiteral("OK"));
        ContextMarkingTranslator form("ApCompletionPopupClass");
        QVERIFY(QCoreApplication::installTranslator(&form));
        // Qt posts the language change to the windows, so the texts change only once the event
        // loop has run. After this wait the remaining texts can be compared directly.
        QTRY_COMPARE(popup.folder_label->text(), ContextMarkingTranslator::marked(QStringLiteral("Open Folder")));
        QCOMPARE(popup.ok_pushButton->text(), ContextMarkingTranslator::marked(QStringLiteral("OK")));
        QCOMPARE(popup.findChild<ApTextDisplayPanel*>()->toPlainText(), QStringLiteral("OK"));
        QCoreApplication::removeTranslator(&form);
        QTRY_COMPARE(popup.folder_label->text(), QStringLiteral("Open Folder"));

        // The tool tip is translated in a context of its own, apart from the form's. The first
        // translator is removed before, so these markers can come only from this context.
        ContextMarkingTranslator tip("ApCompletionPopup");
        QVERIFY(QCoreApplication::installTranslator(&tip));
        popup.setInfo(downloads + QStringLiteral("/x.desktop"), &initDoc, QStringLiteral("k"), QStringLiteral("x"));
        popup.popup();
        sendEnter(popup.warningicon_label);
        QTRY_COMPARE(QToolTip::text(), ContextMarkingTranslator::marked(executableTip));
        QToolTip::hideText();
        QCoreApplication::removeTranslator(&tip);
    }
};

// The generated main() starts with status 1, so a loop that ends before the tests have run counts
// as a failure. The moc include must follow the classes, since both Q_OBJECT classes are declared
// in this .cpp.
VORLA_TEST_MAIN_IN_LOOP(TestCompletionPopup)
#include "test_completion_popup.moc"
