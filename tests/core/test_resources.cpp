/*
 * Reads images and the offline page back through the resource system and checks that they are
 * present, have the expected sizes and show real content. Two tables drive the image tests: the
 * icon table gives both the sizes to check and the exact content of the icon folder, while the
 * flag table gives only names, with their sizes chosen when the rows are built. The page tests
 * load the offline page into a web page object, once with a stub bridge that answers its
 * translation request and once without, where the built-in text has to remain. Layout figures
 * there depend on the viewport set by the shared loading helper.
 */
#include "support/vorla_test.h"
#include "support/testutil.h"

#include <QDirIterator>
#include <QImageReader>
#include <QMovie>
#include <QResource>
#include <QSet>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>

// Defined by the resource compiler's output in the global namespace. Declared inside the unnamed
// namespace below, it would name a different function and fail to link.
int qInitResources_ApBase();

namespace {

// A file name below :/icons/ with the width and height, in pixels, that the decoded image must
// have.
struct Icon {
    const char* name;
    int w;
    int h;
};

// Used twice: for the size of each image and as the full list of files in the folder. Adding,
// removing or resizing an icon therefore needs a matching change here.
const Icon kIcons[] = {
    {"folders.png", 28, 28}, {"fullscreen.png", 28, 28}, {"help.png", 28, 28}, {"home.png", 28, 28},
    {"new.png", 28, 28}, {"open.png", 28, 28}, {"options.png", 28, 28}, {"pause.png", 28, 28},
    {"start.png", 28, 28}, {"stop.png", 28, 28}, {"tools.png", 28, 28}, {"trash.png", 28, 28},
    {"update.png", 28, 28}, {"warning_r.png", 28, 28},
    {"cross.png", 14, 14}, {"cross_blue.png", 14, 14}, {"download.png", 14, 14}, {"load.png", 14, 14},
    {"minus.png", 14, 14}, {"ok.png", 14, 14}, {"paused.png", 14, 14}, {"plus.png", 14, 14},
    {"question.png", 14, 14}, {"queue.png", 14, 14}, {"stopped.png", 14, 14}, {"upload.png", 14, 14},
    {"archive.png", 20, 20}, {"audio.png", 20, 20}, {"document.png", 20, 20}, {"game.png", 20, 20},
    {"software.png", 20, 20}, {"usercat.png", 20, 20}, {"video.png", 20, 20}, {"web.png", 20, 20},
    {"loading_globe.gif", 18, 18}, {"mime_exe.png", 18, 18}, {"mime_file.png", 18, 18},
    {"play.png", 18, 18}, {"search.png", 18, 18}, {"timer.png", 18, 18},
    {"config_content.png", 28, 28}, {"config_diskcache.png", 28, 28}, {"config_network.png", 28, 28},
    {"config_proxy.png", 24, 28}, {"config_general.png", 26, 28}, {"config_security.png", 22, 28},
    {"config_virusscan.png", 27, 28},
    {"failed.png", 16, 16}, {"warning.png", 16, 16},
    {"bullet_down.png", 6, 6}, {"bullet_up.png", 6, 6}, {"close_btn.png", 37, 14},
    {"closeover_btn.png", 37, 14}, {"fold.png", 120, 14}, {"foldover.png", 120, 14},
    {"page_begin.png", 7, 12}, {"page_end.png", 7, 12}, {"encrypted.png", 14, 16},
    {"floating_splash.png", 42, 42}, {"folder_files.png", 32, 32}, {"go.png", 24, 24},
    {"infodlg.png", 278, 133}, {"locked.png", 24, 32}, {"picture.png", 20, 16}, {"vorla.png", 48, 48},
    {"tool_bullet.png", 6, 16}, {"unfold_arrow.png", 6, 11}, {"unlocked.png", 38, 35}, {"wave.png", 14, 11},
};

// Lower case, as in the file names. Sizes that differ from 16x11 are handled in flags_data. Unlike
// the icons, the flags folder is not compared with this list, so an additional flag file would go
// unnoticed.
const char* const kFlagCodes[] = {
    "ad", "ae", "af", "ag", "ai", "al", "am", "an", "ao", "ar", "as", "at", "au", "aw", "ax", "az",
    "ba", "bb", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bm", "bn", "bo", "br", "bs", "bt", "bv",
    "bw", "by", "bz", "ca", "cc", "cd", "cf", "cg", "ch", "ci", "ck", "cl", "cm", "cn", "co", "cr",
    "cs", "cu", "cv", "cx", "cy", "cz", "de", "dj", "dk", "dm", "do", "dz", "ec", "ee", "eg", "eh",
    "er", "es", "et", "eu", "fi", "fj", "fk", "fm", "fo", "fr", "ga", "gb", "gd", "ge", "gf", "gh",
    "gi", "gl", "gm", "gn", "gp", "gq", "gr", "gs", "gt", "gu", "gw", "gy", "hk", "hm", "hn", "hr",
    "ht", "hu", "id", "ie", "il", "in", "io", "iq", "ir", "is", "it", "jm", "jo", "jp", "ke", "kg",
    "kh", "ki", "km", "kn", "kp", "kr", "kw", "ky", "kz", "la", "lb", "lc", "li", "lk", "lr", "ls",
    "lt", "lu", "lv", "ly", "ma", "mc", "md", "me", "mg", "mh", "mk", "ml", "mm", "mn", "mo", "mp",
    "mq", "mr", "ms", "mt", "mu", "mv", "mw", "mx", "my", "mz", "na", "nc", "ne", "nf", "ng", "ni",
    "nl", "no", "np", "nr", "nu", "nz", "om", "pa", "pe", "pf", "pg", "ph", "pk", "pl", "pm", "pn",
    "pr", "ps", "pt", "pw", "py", "qa", "re", "ro", "rs", "ru", "rw", "sa", "sb", "sc", "sd", "se",
    "sg", "sh", "si", "sj", "sk", "sl", "sm", "sn", "so", "sr", "st", "sv", "sy", "sz", "tc", "td",
    "tf", "tg", "th", "tj", "tk", "tl", "tm", "tn", "to", "tr", "tt", "tv", "tw", "tz", "ua", "ug",
    "um", "us", "uy", "uz", "va", "vc", "ve", "vg", "vi", "vn", "vu", "wf", "ws", "ye", "yt", "za",
    "zm", "zw",
};

// The web page loader needs the qrc: scheme, while the image classes in the other tests take the
// same tree with a ":/" prefix.
const QString kPage = QStringLiteral("qrc:/web/views/offline.html");
// Serves as both the text the page sends to the bridge for translation and the text it shows when
// there is no bridge.
const QString kOffline = QStringLiteral("Unable to connect to server");

// Counts ARGB values, so two pixels that differ only in transparency count as two colours. An
// image of a single colour gives 1, and a null image gives 0 because neither loop runs.
int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            colours.insert(img.pixel(x, y));
    return colours.size();
}

} // namespace

// The page's bridge object; answers every call with "X" and records what it was asked.
class StubTalker : public QObject
{
    Q_OBJECT
public:
    // One entry per call in the form method|argument, in the order the page made them.
    QStringList calls;

public slots:
    QString universeMethod(const QString& method, const QString& argument)
    {
        calls << method + QLatin1Char('|') + argument;
        // A fixed answer unlike the built-in text, so finding it in the page proves that the reply
        // was used.
        return QStringLiteral("X");
    }
};

class TestResources : public QObject
{
    Q_OBJECT

private:
    // Loads the offline page into a 1000x600 viewport, with or without the bridge.
    void loadOfflinePage(QWebPage& page, StubTalker* talker)
    {
        // Set before loading because the page sizes its table in percent of the view; the pixel
        // figures checked later hold only for 1000x600.
        page.setViewportSize(QSize(1000, 600));
        if (talker) {
            // Each load clears the script window object and would drop anything added beforehand.
            // Adding the bridge on this signal puts it in place before the page's own scripts run.
            // With the talker as context, the connection ends when the talker is destroyed.
            connect(page.mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, talker, [&page, talker] {
                page.mainFrame()->addToJavaScriptWindowObject(QStringLiteral("webFrameTalker"), talker);
            });
        }
        // The spy has to exist before the load begins, or an early finish would be missed.
        QSignalSpy loaded(&page, &QWebPage::loadFinished);
        page.mainFrame()->load(QUrl(kPage));
        // The wait reports only a signal that arrives while it runs. If the page finished inside
        // load(), the wait times out and the recorded count decides.
        QVERIFY(loaded.wait(VorlaTest::scaledMs(20000)) || loaded.count() > 0);
        QCOMPARE(loaded.first().first().toBool(), true);
    }

    // Results come back as text whatever their script type, so a width of 28 is compared as "28".
    QString eval(QWebPage& page, const QString& script)
    {
        return page.mainFrame()->evaluateJavaScript(script).toString();
    }

private slots:
    void icons_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        for (const Icon& i : kIcons)
            QTest::newRow(i.name) << QStringLiteral(":/icons/") + QLatin1String(i.name) << QSize(i.w, i.h);
        // These two lie beside the offline page and not in the icon folder, so they are added by
        // hand and stay out of the folder listing check.
        QTest::newRow("offline warning") << QStringLiteral(":/web/views/offline/warning.png") << QSize(28, 28);
        QTest::newRow("offline background") << QStringLiteral(":/web/views/offline/bg.gif") << QSize(1, 780);
    }
    void icons()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        // A reader is used in place of a direct image load because it can say why decoding failed.
        QImageReader reader(path);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(": ") + reader.errorString()));
        QCOMPARE(image.size(), size);
        // A picture, not a flat placeholder.
        QVERIFY2(distinctColours(image) >= 2, qPrintable(path));
        // Images must be stored as they are; compressing them when the resources are built makes
        // this fail even if they still decode.
        QCOMPARE(QResource(path).compressionAlgorithm(), QResource::NoCompression);
    }

    // The icon folder holds exactly the listed images and the flags folder.
    void iconFolderHoldsNothingElse()
    {
        QSet<QString> expected;
        for (const Icon& i : kIcons)
            expected.insert(QLatin1String(i.name));
        const QStringList present = QDir(QStringLiteral(":/icons")).entryList(QDir::Files);
        // Compared as sets, so order does not matter, but a missing file and an unlisted one both
        // fail. The listing covers files only, which is why the flags folder is checked on its
        // own.
        QCOMPARE(QSet<QString>(present.begin(), present.end()), expected);
        QVERIFY(QDir(QStringLiteral(":/icons/flags")).exists());
    }

    void flags_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QSize>("size");
        for (const char* code : kFlagCodes) {
            const QString c = QLatin1String(code);
            // Three flags have their own size: ch is 11x11, me is 16x12 and np is 9x11. Every
            // other code falls through to 16x11.
            const QSize size = c == QLatin1String("ch") ? QSize(11, 11)
                             : c == QLatin1String("me") ? QSize(16, 12)
                             : c == QLatin1String("np") ? QSize(9, 11)
                                                        : QSize(16, 11);
            QTest::newRow(code) << c << size;
        }
        for (const char* region : {"catalonia", "england", "scotland", "wales"})
            QTest::newRow(region) << QString::fromLatin1(region) << QSize(16, 11);
        // Resource paths are case-sensitive. The test lowers the code before building the path, so
        // "DE" has to find de.png.
        QTest::newRow("upper-case code") << QStringLiteral("DE") << QSize(16, 11);
    }
    void flags()
    {
        QFETCH(QString, code);
        QFETCH(QSize, size);
        const QImage flag(QStringLiteral(":/icons/flags/") + code.toLower() + QStringLiteral(".png"));
        QVERIFY(!flag.isNull());
        QCOMPARE(flag.size(), size);
        QVERIFY(distinctColours(flag) >= 2);
    }

    void unknownFlagYieldsNoImage()
    {
        QVERIFY(!QFile::exists(QStringLiteral(":/icons/flags/zz.png")));
        QVERIFY(QImage(QStringLiteral(":/icons/flags/zz.png")).isNull());
    }

    void globePlaysSeveralFrames()
    {
        QMovie movie(QStringLiteral(":/icons/loading_globe.gif"));
        QVERIFY(movie.isValid());
        QVERIFY2(movie.frameCount() >= 4, qPrintable(QString::number(movie.frameCount())));
        QCOMPARE(movie.loopCount(), -1); // loops for ever

        QSet<QByteArray> seen;
        for (int i = 0; i < movie.frameCount(); ++i) {
            QVERIFY(movie.jumpToFrame(i));
            const QImage frame = movie.currentImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(frame.size(), QSize(18, 18));
            QVERIFY(movie.nextFrameDelay() > 0);
            QVERIFY(distinctColours(frame) > 4);
            // Corners lie outside the globe and stay transparent.
            QCOMPARE(qAlpha(frame.pixel(0, 0)), 0);
            // The middle of the 18x18 frame, which has to be fully opaque.
            QVERIFY(qAlpha(frame.pixel(9, 9)) == 255);
            // The bytes are copied, since the frame goes away at the end of each pass. Equal
            // frames collapse into one entry, so the set's size is the number of different
            // pictures.
            seen.insert(QByteArray(reinterpret_cast<const char*>(frame.constBits()), int(frame.sizeInBytes())));
        }
        QVERIFY2(seen.size() >= 4, "the globe does not move");

        // Played through the event loop, the movie advances on its own.
        QSignalSpy frames(&movie, &QMovie::frameChanged);
        // The spy was created after the frame-by-frame walk above, so only changes made by the
        // running movie are counted.
        movie.start();
        QVERIFY(VorlaTest::waitUntil([&] { return frames.count() >= 5; }, 10000));
        movie.stop();
    }

    void registeringAgainIsHarmless()
    {
        // The resources are already available when the test starts, so both calls are repeats.
        // Each must still return 1 and leave the icon readable.
        QCOMPARE(qInitResources_ApBase(), 1);
        QCOMPARE(qInitResources_ApBase(), 1);
        QVERIFY(!QImage(QStringLiteral(":/icons/vorla.png")).isNull());
    }

    void offlinePageShowsTranslation()
    {
        QWebPage page;
        StubTalker talker;
        loadOfflinePage(page, &talker);
        // The page may ask for its translation after the load has been reported as finished, so
        // the first call is waited for.
        QVERIFY(VorlaTest::waitUntil([&] { return !talker.calls.isEmpty(); }, 5000));
        // The whole list is compared: a second request, or one for another text, fails as well.
        QCOMPARE(talker.calls, QStringList{QStringLiteral("translate|") + kOffline});
        QCOMPARE(page.mainFrame()->findFirstElement(QStringLiteral("#info")).toPlainText(), QStringLiteral("X"));
    }

    void offlinePageWithoutBridge()
    {
        QWebPage page;
        loadOfflinePage(page, nullptr);
        // With no bridge object the page has to keep its own text and not end up empty or broken
        // by a script error.
        QCOMPARE(page.mainFrame()->findFirstElement(QStringLiteral("#info")).toPlainText(), kOffline);

        // Style sheet, background strip and warning image all resolve from the page's folder.
        const QString body = QStringLiteral("getComputedStyle(document.body).");
        QCOMPARE(eval(page, body + "color"), QStringLiteral("rgb(135, 135, 135)"));
        QCOMPARE(eval(page, body + "fontSize"), QStringLiteral("12px"));
        QVERIFY(eval(page, body + "fontFamily").startsWith(QLatin1String("Arial")));
        QCOMPARE(eval(page, body + "backgroundRepeat"), QStringLiteral("repeat-x"));
        // The computed value holds the full address of the image, so only its end part is looked
        // for.
        QVERIFY(eval(page, body + "backgroundImage").contains(QLatin1String("offline/bg.gif")));
        QCOMPARE(eval(page, body + "marginLeft"), QStringLiteral("0px"));
        // An image that failed to load reports 0 here; 28 is the width of the warning picture
        // tested in icons_data.
        QCOMPARE(eval(page, QStringLiteral("document.images[0].naturalWidth")), QStringLiteral("28"));

        // The table fills 70 % of the view, centred, with a 40-pixel image column.
        QCOMPARE(eval(page, QStringLiteral("document.getElementsByTagName('table')[0].offsetWidth")), QStringLiteral("700"));
        // The height also follows the view: 70 % of 600 is 420. The remaining space is halved on
        // each side, giving (1000 - 700) / 2 = 150 on the left and (600 - 420) / 2 = 90 at the
        // top.
        QCOMPARE(eval(page, QStringLiteral("document.getElementsByTagName('table')[0].offsetHeight")), QStringLiteral("420"));
        QCOMPARE(eval(page, QStringLiteral("document.getElementsByTagName('table')[0].offsetLeft")), QStringLiteral("150"));
        QCOMPARE(eval(page, QStringLiteral("document.getElementsByTagName('table')[0].offsetTop")), QStringLiteral("90"));
        QCOMPARE(eval(page, QStringLiteral("document.getElementsByTagName('td')[0].offsetWidth")), QStringLiteral("40"));
    }
};

VORLA_TEST_MAIN(TestResources)
#include "test_resources.moc"
