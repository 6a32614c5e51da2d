// The options folder and the icon cache below it.
#include "support/vorla_test.h"

#include "script_test_support.h"
#include "core/ap_video_constants.h"
#include "scripting/program_options.h"
#include "scripting/video_information_plugin.h"

#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QThread>

#include <atomic>

// Follows the one shared ProgramOptions from its creation through destruction to a second
// creation, also with several threads asking at once, and then uses its folder as the place where
// script icons are cached. The instance belongs to the whole process, so a test that needs a fresh
// one destroys the old one first.
class TestProgramOptions : public QObject
{
    Q_OBJECT
private slots:
    void folder()
    {
        ProgramOptions* options = ProgramOptions::instance();
        QCOMPARE(ProgramOptions::instance(), options);
        const QString expected = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Vorla";
        QCOMPARE(options->getOptionsPath(), expected);
        QCOMPARE(options->getOptionsFile(), expected + "/video-options.conf");
        QCOMPARE(options->getApplicationPath(), QCoreApplication::applicationDirPath());
        // Nothing is written by creating it.
        QVERIFY(!QFile::exists(options->getOptionsFile()));

        // Comes after the check for the file, because destroying an instance can write its
        // options.
        ProgramOptions::destroyInstance();
        ProgramOptions* again = ProgramOptions::instance();
        QVERIFY(again);
        QCOMPARE(again->getOptionsPath(), expected);

        // A relative folder is made absolute against the current directory.
        ProgramOptions own("relative/folder");
        QCOMPARE(own.getOptionsPath(), QDir::current().absoluteFilePath("relative/folder"));
    }

    // Threads asking at once get one instance, which belongs to the main thread.
    void createdOnceFromThreads()
    {
        // Without this the threads would merely find the existing instance instead of competing to
        // create it.
        ProgramOptions::destroyInstance();
        std::atomic<ProgramOptions*> seen[4] = {};
        QList<QThread*> threads;
        // The threads are only created here and started in a loop of their own, so that they begin
        // close together.
        for (auto& slot : seen)
            threads.append(QThread::create([&slot] { slot = ProgramOptions::instance(); }));
        for (QThread* t : threads)
            t->start();
        for (QThread* t : threads) {
            QVERIFY(t->wait(VorlaTest::scaledMs(10000)));
            delete t;
        }
        ProgramOptions* options = ProgramOptions::instance();
        for (auto& slot : seen)
            QCOMPARE(slot.load(), options);
        QCOMPARE(options->thread(), QCoreApplication::instance()->thread());
    }

    // A favicon named by the script is read from the cache under the script's base name.
    void iconFromCache()
    {
        // Nothing is put between the parts, so the constant has to bring its own slashes at both
        // ends.
        const QString cache = ProgramOptions::instance()->getOptionsPath() + PLUGINS_IMAGE_CACHE_DIR;
        QVERIFY(QDir().mkpath(cache));
        // The uneven size of 5 by 6 shows later that the icon is this very image.
        QImage image(5, 6, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(cache + "site", "PNG"));

        QTemporaryDir dir;
        // The base name ends at the first dot, so site.v2.js looks for the cached file "site",
        // which has no extension.
        const QString path = writeScript(dir, "site.v2.js",
                                         registration() + "function getVideoServiceIcon() { return 'http://127.0.0.1:1/f.ico'; }\n");
        VideoInformationPlugin plugin(nullptr, path);
        QVERIFY(plugin.isLoaded());
        QVERIFY(plugin.useOnlineFavicon());
        QCOMPARE(plugin.getIcon()->size(), QSize(5, 6));

        const QString other = writeScript(dir, "nocache.js",
                                          registration() + "function getVideoServiceIcon() { return 'http://127.0.0.1:1/f.ico'; }\n");
        VideoInformationPlugin missing(nullptr, other);
        // With no cached file the icon is a null image, but the pointer itself is still valid.
        // Once the file exists, reloadIcon picks it up in the same plugin object.
        QVERIFY(missing.getIcon()->isNull());
        image.save(cache + "nocache", "PNG");
        missing.reloadIcon();
        QCOMPARE(missing.getIcon()->size(), QSize(5, 6));
    }
};

VORLA_TEST_MAIN(TestProgramOptions)
#include "test_program_options.moc"
