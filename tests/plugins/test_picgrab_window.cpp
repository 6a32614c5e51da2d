// The image harvester's window in-process and offscreen: save folder, full screen, the
// address checks, the command channel, the preview window and help.
#include "core/ap_local_server_name.h"
#include "core/ap_settings.h"
#include "picgrab_test_util.h"
#include "plugins/picgrab/ap_screen_annotation.h"
#include "support/text_fit.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <memory>

using namespace PicgrabTest;

namespace {
// QDesktopServices calls a URL handler by the name of its slot, so the catcher has to be a
// QObject. While it is set, addresses of that scheme land in urls and no browser or file manager
// opens.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};
} // namespace

class TestPicgrabWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstStartMakesTheSaveFolder();
    void chooserStoresTheFolder();
    void fullScreenKeys();
    void addressAsTypedAndOnTheCommandLine();
    void commandChannel();
    void previewWindow();
    void removeImageAndOpenFolder();
    void helpOpensThePage();
    void doubleClickPreviews();
    void germanTexts();
    void textsInEachLanguage_data();
    void textsInEachLanguage();
    void exitEndsTheProcess();

private:
    // One server for all tests, started in initTestCase(). Its port is known only after that, so
    // addresses are built through url() or port() inside the tests.
    VorlaTest::HttpTestServer m_server;
};

// QtTest runs this before the other slots and skips them if it fails. The page holds exactly one
// picture, which is why later tests expect one listed path.
void TestPicgrabWindow::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.addData(QStringLiteral("/p.html"), "<html><body><img src='a.png' width='60' height='60'></body></html>",
                     typed("text/html"));
    m_server.addData(QStringLiteral("/a.png"), imageBytes(60, 60, "PNG"), typed("image/png"));
}

void TestPicgrabWindow::firstStartMakesTheSaveFolder()
{
    // Removing the folder first forces the constructor to make it, whatever an earlier run has
    // left in the home folder.
    QDir(QDir::homePath() + QStringLiteral("/Vorla")).removeRecursively();
    Dialog d;
    QVERIFY(QFileInfo(saveFolder()).isDir());
    QCOMPARE(child<QLineEdit>(&d, "todownload_savepath_lineEdit")->text(), QDir::toNativeSeparators(saveFolder()));
    // The default folder is shown but not stored: the settings stay empty until the user picks a
    // folder.
    QVERIFY(QSettings(QStringLiteral("Vorla"), QStringLiteral("picgrab")).allKeys().isEmpty());
    QCOMPARE(d.windowTitle(), QStringLiteral("Web Image Downloader - Vorla"));
    QVERIFY(d.windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestPicgrabWindow::chooserStoresTheFolder()
{
    const QString chosen = QDir::homePath() + QStringLiteral("/chosen");
    QDir().mkpath(chosen);
    Dialog d;
    d.show();
    // The click below does not return while the chooser is open, so the steps that operate the
    // chooser are queued beforehand and run in the chooser's own event loop.
    QTimer::singleShot(0, &d, [&] {
        QVERIFY(VorlaTest::waitUntil([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }, 10000));
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        chooser->setDirectory(chosen);
        chooser->selectFile(chosen);
        // accept() is protected in QFileDialog, so it is called by name. Queued, it runs after
        // this lambda has returned and not from within it.
        QMetaObject::invokeMethod(chooser, "accept", Qt::QueuedConnection);
    });
    QTest::mouseClick(child<QToolButton>(&d, "todownload_savepath_toolButton"), Qt::LeftButton);
    // Closing the chooser must not close the window behind it.
    QVERIFY(d.isVisible());
    QCOMPARE(child<QLineEdit>(&d, "todownload_savepath_lineEdit")->text(), chosen);
    QCOMPARE(QSettings(QStringLiteral("Vorla"), QStringLiteral("picgrab")).value(QStringLiteral("General/DownloadedTo")).toString(),
             chosen);
    // The stored folder would otherwise carry over into the windows of the following tests.
    QSettings(QStringLiteral("Vorla"), QStringLiteral("picgrab")).clear();
}

// F11 switches both ways, the button enters as well, and Escape only leaves. The widget at the top
// is hidden in full screen, and the button's text names what the next click does.
void TestPicgrabWindow::fullScreenKeys()
{
    Dialog d;
    d.show();
    auto* button = child<QPushButton>(&d, "todownload_fullview_pushButton");
    auto* top = child<QWidget>(&d, "todownload_top_widget");
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(d.isVisible()); // Escape outside full screen does nothing
    QVERIFY(!(d.windowState() & Qt::WindowFullScreen));
    QTest::keyClick(&d, Qt::Key_F11);
    QVERIFY(d.windowState() & Qt::WindowFullScreen);
    QVERIFY(!top->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Restore"));
    QTest::keyClick(&d, Qt::Key_F11);
    QVERIFY(!(d.windowState() & Qt::WindowFullScreen));
    QVERIFY(top->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Full Screen"));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(d.windowState() & Qt::WindowFullScreen);
    // In full screen Escape is used up by leaving it; the window itself has to stay open.
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(!(d.windowState() & Qt::WindowFullScreen));
    QVERIFY(d.isVisible());
}

// The same text, with blanks around it and a scheme in capitals, is taken when typed into the
// field but refused when it comes from the command line.
void TestPicgrabWindow::addressAsTypedAndOnTheCommandLine()
{
    // The server speaks plain HTTP, so this https address can start a load but is not expected to
    // finish one. That leaves time to cancel it.
    const QString typedAddress = QStringLiteral(" HTTPS://127.0.0.1:%1/p.html ").arg(m_server.port());
    m_server.clearLog();
    {
        Dialog d;
        d.show();
        typeAddress(&d, typedAddress);
        QTest::mouseClick(child<QPushButton>(&d, "todownload_download_pushButton"), Qt::LeftButton);
        // The field keeps the text exactly as typed, blanks included; any trimming applies to the
        // address that is loaded.
        QCOMPARE(child<QLineEdit>(&d, "todownload_webpageurl_lineEdit")->text(), typedAddress);
        // "Cancel" on the button shows that the load has begun, so the address has passed the
        // check.
        QCOMPARE(child<QPushButton>(&d, "todownload_download_pushButton")->text(), QStringLiteral("Cancel"));
        QVERIFY(child<QLabel>(&d, "todownload_info_label")->text().isEmpty());
        // A cancelled load is no failure.
        QTest::mouseClick(child<QPushButton>(&d, "todownload_download_pushButton"), Qt::LeftButton);
        QVERIFY(isIdle(&d));
        // A late failure notice from the cancelled load would arrive through the event loop. The
        // wait gives it the chance to show up in the label before that is checked again.
        QTest::qWait(200);
        QVERIFY(child<QLabel>(&d, "todownload_info_label")->text().isEmpty());
        QCOMPARE(child<QLineEdit>(&d, "todownload_webpageurl_lineEdit")->text(), typedAddress);
    }
    Dialog d;
    // The leading blank is enough for the refusal. The window remains open and idle with the
    // message in it.
    d.startupLoad(true, typedAddress);
    QCOMPARE(child<QLabel>(&d, "todownload_info_label")->text(), QStringLiteral("Incorrect Web Page URL"));
    QVERIFY(isIdle(&d));
    QVERIFY(d.isVisible());
    d.close();
    Dialog plain;
    plain.startupLoad(true, m_server.url(QStringLiteral("/p.html")));
    QVERIFY(VorlaTest::waitUntil([&] { return isIdle(&plain); }, 30000));
    QCOMPARE(listedPaths(&plain).size(), 1);
}

// A refused command leaves the connection open, so the client can send another one over it. An
// accepted command makes the program close the connection, and the test uses that as the sign that
// it was taken.
void TestPicgrabWindow::commandChannel()
{
    Dialog d;
    // There is no page to load in this start, but the command channel is open afterwards, so the
    // client can connect at once.
    d.startupLoad(false, QString());
    QLocalSocket client;
    client.connectToServer(ApUtilities::localServerName(QStringLiteral("picgrab")));
    QVERIFY(client.waitForConnected(VorlaTest::scaledMs(5000)));
    client.write("{images-url=>[vrl]@ ftp://x }");
    auto* info = child<QLabel>(&d, "todownload_info_label");
    QTRY_COMPARE(info->text(), QStringLiteral("Incorrect Web Page URL"));
    // The wait lets a disconnect that is already under way arrive before the state is compared.
    QTest::qWait(200);
    QCOMPARE(client.state(), QLocalSocket::ConnectedState);

    // The window is put into the corner first, so that the centred position checked below can only
    // come from the command.
    d.move(0, 0);
    // The blanks around the address belong to the command; the field is expected to show the
    // address without them.
    client.write(("{images-url=>[vrl]@ " + m_server.url(QStringLiteral("/p.html")) + " }").toUtf8());
    QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(child<QLineEdit>(&d, "todownload_webpageurl_lineEdit")->text(), m_server.url(QStringLiteral("/p.html")));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred on the whole screen and not on the area left free by panels: a window 600 wide on a
    // screen 800 wide starts at x = 100.
    QCOMPARE(d.pos(), QPoint(screen.x() + (screen.width() - d.width()) / 2, screen.y() + (screen.height() - d.height()) / 2));
    QVERIFY(VorlaTest::waitUntil([&] { return isIdle(&d); }, 30000));
    QCOMPARE(listedPaths(&d).size(), 1);
}

void TestPicgrabWindow::previewWindow()
{
    // The QPointer turns null when the window is deleted. The last check depends on that, and a
    // plain pointer would dangle there.
    QPointer<ApScreenAnnotation> preview = new ApScreenAnnotation(nullptr);
    QPixmap picture(120, 80);
    picture.fill(Qt::blue);
    preview->setPixmap(picture);
    preview->move(100, 100);
    preview->show();
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    QVERIFY(preview->windowFlags() & Qt::WindowStaysOnTopHint);

    // The point inside the window where the mouse takes hold; it has to stay under the cursor
    // during the drag.
    const QPoint grab(10, 15);
    QTest::mouseClick(preview, Qt::LeftButton, Qt::NoModifier, grab);
    QVERIFY(preview->isVisible()); // a click neither hides it
    QCOMPARE(preview->pos(), QPoint(100, 100)); // nor moves it

    QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, grab);
    const QPoint target(300, 260);
    // The event is built by hand so that it carries the held left button and a chosen global
    // position, without moving a real cursor.
    QMouseEvent move(QEvent::MouseMove, preview->mapFromGlobal(target), target, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(preview, &move);
    // The new corner is the cursor minus the grab point: (300, 260) - (10, 15) = (290, 245).
    // sendEvent() delivers directly, so no wait is needed.
    QCOMPARE(preview->pos(), target - grab);
    QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, grab);

    QTest::mouseDClick(preview, Qt::LeftButton, Qt::NoModifier, grab);
    // A double click deletes the window and does not just hide it. The deletion may need a turn of
    // the event loop, hence the repeated check.
    QTRY_VERIFY(preview.isNull());
}

void TestPicgrabWindow::removeImageAndOpenFolder()
{
    Dialog d;
    d.show();
    QVERIFY(harvestPage(&d, m_server.url(QStringLiteral("/p.html"))));
    const QString folder = d.harvestFolder();
    QVERIFY(!folder.isEmpty());
    UrlCatcher catcher;
    // The folder is opened through a file address, which the catcher receives. The handler is
    // taken out again right after the trigger, before the catcher goes out of scope.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    d.findChild<QAction*>(QStringLiteral("actionOpen_Containing_Folder"))->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.urls.size(), 1);
    // Both sides have to be free of links for this comparison, so harvestFolder() is expected to
    // be a canonical path.
    QCOMPARE(QDir(catcher.urls.first().toLocalFile()).canonicalPath(), folder);

    auto* list = child<QListWidget>(&d, "todownload_files_listWidget");
    const QString path = listedPaths(&d).first();
    // The action works on the selected entries, so the selection comes first. It then removes the
    // entry from the list and the file from the disk.
    list->item(0)->setSelected(true);
    d.findChild<QAction*>(QStringLiteral("actionRemove_Image"))->trigger();
    QCOMPARE(list->count(), 0);
    QVERIFY(!QFileInfo::exists(path));
}

void TestPicgrabWindow::helpOpensThePage()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    Dialog d;
    d.findChild<QAction*>(QStringLiteral("actionHelp"))->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    // The help address is put together from the server address in the environment and a fixed
    // path, so the variable has to be set for this test.
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(qEnvironmentVariable("VORLA_SERVER_URL")
                                             + QStringLiteral("/vrl/pub/help/picgrab.html"))});
}

void TestPicgrabWindow::doubleClickPreviews()
{
    Dialog d;
    d.show();
    QVERIFY(harvestPage(&d, m_server.url(QStringLiteral("/p.html"))));
    auto* list = child<QListWidget>(&d, "todownload_files_listWidget");
    QListWidgetItem* item = list->item(0);
    // The item's rectangle is in viewport coordinates, so the clicks go to the viewport and not to
    // the list itself.
    const QPoint at = list->visualItemRect(item).center();
    // An item view accepts a double click only on the item that was pressed before it, so a single
    // click on the same spot comes first.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // The previews are found as children of the window, so they are deleted along with it.
    QList<ApScreenAnnotation*> previews = d.findChildren<ApScreenAnnotation*>();
    QCOMPARE(previews.size(), 1);
    QVERIFY(previews.first()->isVisible());
    // The preview holds the picture in its own size and not the thumbnail from the list.
    QCOMPARE(previews.first()->pixmap().size(), QSize(60, 60));
    QVERIFY(previews.first()->windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestPicgrabWindow::germanTexts()
{
    {
        // The language has to be stored before the window is created. The inner scope ends this
        // settings object before that happens.
        ApSettings settings;
        settings.setValue(QStringLiteral("Language"), QStringLiteral("german"));
    }
    {
        Dialog d;
        // An address that is refused brings up a translated text without any network access.
        d.startupLoad(true, QStringLiteral("ftp://x"));
        QCOMPARE(child<QLabel>(&d, "todownload_info_label")->text(), QStringLiteral("Falsche Webseite URL"));
    }
    ApSettings settings;
    settings.remove(QStringLiteral("Language"));
}

void TestPicgrabWindow::textsInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("typesLabel");
    QTest::addColumn<QString>("restore");
    QTest::addColumn<QString>("preview");
    // Plain narrow strings keep the table readable; they are turned into QString only when the
    // rows are added.
    struct Row {
        const char* language;
        const char* title;
        const char* typesLabel;
        const char* restore;
        const char* preview;
    };
    const QList<Row> rows{
        {"german", "Web-Bilder-Downloader - Vorla", "Bildtypen und Mindestgrößen für den Download:", "Wiederherstellen",
         "Bildvorschau"},
        {"spanish", "Descargador de imágenes web - Vorla", "Tipos de imagen y tamaños mínimos que descargar:",
         "Restaurar", "Vista previa de la imagen"},
        {"french", "Téléchargeur d'images Web - Vorla", "Types d'images et tailles minimales à télécharger\u00a0:",
         "Restaurer", "Aperçu de l'image"},
        {"portuguese", "Baixador de imagens da Web - Vorla", "Tipos de imagem e tamanhos mínimos para baixar:",
         "Restaurar", "Visualizar imagem"},
        {"russian", "Загрузчик изображений с веб-страниц - Vorla", "Типы изображений и минимальные размеры для загрузки:",
         "Восстановить", "Просмотр изображения"},
        {"arabic", "منزّل صور الويب - Vorla", "أنواع الصور وأحجامها الدنيا للتنزيل:", "استعادة", "معاينة الصورة"},
        {"chinese", "网页图片下载器 - Vorla", "要下载的图片类型和最小尺寸：", "还原", "预览图片"},
        {"japanese", "Web 画像ダウンローダー - Vorla", "ダウンロードする画像の種類と最小サイズ:", "元に戻す",
         "画像のプレビュー"},
        {"korean", "웹 이미지 다운로더 - Vorla", "다운로드할 이미지 형식 및 최소 크기:", "복원", "이미지 미리 보기"},
        // A language without a file of the program's own shows English.
        {"dutch", "Web Image Downloader - Vorla", "Download Image Types and Minimum Sizes:", "Restore", "Preview Image"}};
    // The language names are plain ASCII, so Latin-1 is enough for them and for the row labels.
    // The texts hold UTF-8 and would come out garbled that way.
    for (const Row& row : rows)
        QTest::newRow(row.language) << QString::fromLatin1(row.language) << QString::fromUtf8(row.title)
                                    << QString::fromUtf8(row.typesLabel) << QString::fromUtf8(row.restore)
                                    << QString::fromUtf8(row.preview);
}

// The language stored by the main program names the window, its form, its context menu and the
// texts it sets later; at the window's first size no text is cut.
void TestPicgrabWindow::textsInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, typesLabel);
    QFETCH(QString, restore);
    QFETCH(QString, preview);
    ApSettings().setValue(QStringLiteral("Language"), language);
    {
        Dialog d;
        // The constructor has read the language by now. Removing it here, ahead of the checks,
        // means that a failing row cannot pass its language on to the next one.
        ApSettings().remove(QStringLiteral("Language"));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The form is translated once the language change it posted has arrived.
        QTRY_COMPARE(d.windowTitle(), title);
        QCOMPARE(child<QLabel>(&d, "label_3")->text(), typesLabel);
        // The context menu is made of the list's own actions, and the preview is the first of
        // them.
        QCOMPARE(child<QListWidget>(&d, "todownload_files_listWidget")->actions().first()->text(), preview);
        // The layouts take the new texts' sizes once their posted requests have run.
        QStringList faults;
        // The expression is evaluated anew on each try, so faults holds the result of the last one
        // and the message names the texts that are still cut.
        QTRY_VERIFY2((faults = TextFit::clipped(&d)).isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QTest::keyClick(&d, Qt::Key_F11);
        // This text is set when the mode changes and not by the form, so it shows that texts set
        // later are translated as well.
        QCOMPARE(child<QPushButton>(&d, "todownload_fullview_pushButton")->text(), restore);
        QTest::keyClick(&d, Qt::Key_F11);
    }
    // The layout direction belongs to the application and outlives the window. A right-to-left
    // language would otherwise affect the rows after it.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// Ending the process would end the test run too, so this program starts itself again as a child.
// The variable sends the child into the other branch of main().
void TestPicgrabWindow::exitEndsTheProcess()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORLA_PICGRAB_EXIT_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(VorlaTest::scaledMs(60000)));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QByteArray out = child.readAllStandardOutput();
    // Output to a pipe is buffered, so "exiting" arrives only if the process flushes it on its way
    // out, as exit() does. The second text would mean that app.exec() came back.
    QVERIFY2(out.contains("exiting") && !out.contains("event loop returned"), out.constData());
}

int main(int argc, char** argv)
{
    // Resources in a static library are not registered by themselves unless something refers to
    // them; this call does so before the first window needs them.
    Q_INIT_RESOURCE(ZuRuzUroveVeridozera);
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("VORLA_PICGRAB_EXIT_CHILD")) {
        // "Exit" ends the process at once; the event loop never returns.
        Dialog dialog;
        dialog.startupLoad(false, QString());
        // The timer fires only once the event loop runs, so the action is triggered from inside
        // app.exec(), as a user would do it.
        QTimer::singleShot(0, &dialog, [&dialog] {
            std::printf("exiting\n");
            dialog.findChild<QAction*>(QStringLiteral("actionExit"))->trigger();
        });
        app.exec();
        std::printf("event loop returned\n");
        // A code other than 0, so that the parent's check of the exit code fails as well if the
        // loop returns.
        return 3;
    }
    TestPicgrabWindow tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "test_picgrab_window.moc"
