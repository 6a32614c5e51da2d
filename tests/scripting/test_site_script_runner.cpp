// Loading and running site scripts: acceptance, globals, results and the registry globals.
#include "support/vorla_test.h"

#include "script_test_support.h"
#include "scripting/video_information.h"
#include "scripting/video_information_plugin.h"

#include <QBuffer>
#include <QImage>

// Covers single plugins built without a registry first, then scripts that call each other through
// one. The folder is shared, and a test that writes a file name again replaces the earlier script.
class TestSiteScriptRunner : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void load_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("loaded");
        // The required globals without minVersion, shared by rows that set them inside the
        // registration function and rows that set them at top level.
        const QByteArray globals = "version = '1.0'; ID = 'vid'; caption = 'Vid';";
        auto regist = [&](const QByteArray& min) {
            return "function RegistVideoService() { " + globals + " minVersion = '" + min + "'; }";
        };
        // The rows from here to "empty min" fix the version rule around 1.0.1, which run_data()
        // expects programVersion() to equal: the same or a lower minimum loads, a higher one does
        // not.
        QTest::newRow("accepted") << regist("1.0.1") << true;
        QTest::newRow("min 1.0.2") << regist("1.0.2") << false;
        QTest::newRow("min 1.1") << regist("1.1") << false;
        QTest::newRow("min 1.0") << regist("1.0") << true;
        // A letter after the last number does not make the version count as newer than 1.0.1.
        QTest::newRow("min 1.0.1b") << regist("1.0.1b") << true;
        QTest::newRow("empty min") << regist("") << false;
        // The globals may be set at top level, but the registration function must still exist, as
        // the next row shows by leaving it out.
        QTest::newRow("top level, empty registration")
            << globals + " minVersion = '1.0.1'; function RegistVideoService() {}" << true;
        QTest::newRow("top level, no registration") << globals + " minVersion = '1.0.1';" << false;
        QTest::newRow("empty caption")
            << QByteArray("function RegistVideoService() { version = '1'; minVersion = '1'; ID = 'v'; caption = ''; }")
            << false;
        QTest::newRow("empty ID")
            << QByteArray("function RegistVideoService() { version = '1'; minVersion = '1'; ID = ''; caption = 'c'; }")
            << false;
        // The name exists but holds a number, and a script whose registration cannot be called is
        // refused.
        QTest::newRow("registration not a function") << globals + " minVersion = '1'; var RegistVideoService = 5;"
                                                     << false;
        // The tools do not exist while a script is being loaded, so this call throws at top level
        // and the script is refused, although its registration is complete.
        QTest::newRow("tool at top level") << "getToken('a', ',', 0);\n" + regist("1.0.1") << false;
        QTest::newRow("programVersion at top level") << "programVersion();\n" + regist("1.0.1") << false;
        QTest::newRow("VideoDefinition at top level") << "new VideoDefinition();\n" + regist("1.0.1") << false;
        // The missing tool throws here too, but the globals were assigned before it. An error
        // inside the registration does not undo them, so the script loads.
        QTest::newRow("tool in registration after the globals")
            << "function RegistVideoService() { " + globals + " minVersion = '1.0.1'; getToken('a', ',', 0); }"
            << true;
        QTest::newRow("Http in registration after the globals")
            << "function RegistVideoService() { " + globals + " minVersion = '1.0.1'; new Http(); }" << true;
        // Unlike an error inside the registration, one at top level refuses the script even though
        // the function is declared.
        QTest::newRow("top level throws") << regist("1.0.1") + "\nthrow 'no';" << false;
        // The script ends at the first NUL. The text after it would be a syntax error if it were
        // read. The NUL is added as a counted byte because a C string literal would end there.
        QTest::newRow("NUL after the script") << regist("1.0.1") + QByteArray("\n", 1) + QByteArray(1, '\0') + "this is not ( script"
                                              << true;
        // The same rule seen from the other side: the registration stands after the NUL, is never
        // read, and so the script is refused.
        QTest::newRow("NUL before the registration") << QByteArray("var a = 1;\n") + QByteArray(1, '\0') + regist("1.0.1")
                                                     << false;
    }
    void load()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, loaded);
        const QString path = writeScript(dir, "vid.js", script);
        // A null owner means the plugin is not entered in a registry, so it can live on the stack.
        VideoInformationPlugin plugin(nullptr, path);
        QCOMPARE(plugin.isLoaded(), loaded);
        // The file name is expected for refused scripts as well, so these checks stand outside the
        // condition below; ID and caption are compared for loaded scripts only.
        QCOMPARE(plugin.getScriptFile(true), QString("vid.js"));
        QCOMPARE(plugin.getScriptFile(false), path);
        if (loaded) {
            QCOMPARE(plugin.getID(), QString("vid"));
            QCOMPARE(plugin.getCaption(), QString("Vid"));
        }
    }

    void registrationData()
    {
        // Flags are given as 1 and '' to check that they are converted by JavaScript truth rules:
        // 1 reads as true and the empty string as false. The search function has an empty body,
        // since its presence is enough for the search to be offered.
        const QString path = writeScript(
            dir, "full.js",
            "function RegistVideoService() { version = '2.0'; minVersion = '1.0'; author = 'Me'; website = 'http://w';"
            "ID = 'full'; caption = 'Caf\xc3\xa9'; adultContent = 1; musicSite = ''; }\n"
            "function searchVideos(k, p) {}\n"
            "function getVideoServiceIcon() { return 'http://127.0.0.1:1/favicon.png'; }\n");
        VideoInformationPlugin plugin(nullptr, path);
        QVERIFY(plugin.isLoaded());
        QCOMPARE(plugin.getVersion(), QString("2.0"));
        QCOMPARE(plugin.getMinVersion(), QString("1.0"));
        QCOMPARE(plugin.getAuthor(), QString("Me"));
        QCOMPARE(plugin.getWebsite(), QString("http://w"));
        // UTF-8 bytes reach the script as one Latin-1 character each.
        QCOMPARE(plugin.getCaption(), QString::fromLatin1("Caf\xc3\xa9"));
        QVERIFY(plugin.hasAdultContent());
        QVERIFY(!plugin.isMusicSite());
        QVERIFY(plugin.isSearchEngineAvailable());
        // A string returned by the icon function is kept as a URL for later. Loading does not turn
        // it into a picture, so getIcon() gives an icon object that is null inside.
        QVERIFY(plugin.useOnlineFavicon());
        QCOMPARE(plugin.getFaviconUrl(), QString("http://127.0.0.1:1/favicon.png"));
        QVERIFY(plugin.getIcon()->isNull());
    }

    void iconFromArray()
    {
        // Width and height differ, so a mixed-up size would be noticed below.
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        QStringList numbers;
        // Where char is signed, bytes from 0x80 up are negative. The first PNG byte, 0x89, is then
        // -119 and is written as -119 + 768 = 649, whose low 8 bits are 137, that is 0x89 again.
        for (char c : png)
            numbers << QString::number(int(c) + 256 * 3); // only the low 8 bits count
        const QString path = writeScript(dir, "icon.js",
                                         registration() + "function getVideoServiceIcon() { return ["
                                             + numbers.join(',').toLatin1() + "]; }\n");
        VideoInformationPlugin plugin(nullptr, path);
        QVERIFY(plugin.isLoaded());
        QCOMPARE(plugin.getIcon()->size(), QSize(4, 3));
        QVERIFY(!plugin.useOnlineFavicon());

        // An icon function that throws costs the script its icon but not its registration.
        const QString bad = writeScript(dir, "bad.js", registration() + "function getVideoServiceIcon() { throw 1; }\n");
        VideoInformationPlugin noIcon(nullptr, bad);
        QVERIFY(noIcon.isLoaded());
        QVERIFY(noIcon.getIcon()->isNull());
    }

    // Asking a plugin that did not load for a video is allowed and gives the defaults: an empty
    // URL and the extension .flv.
    void missingFile()
    {
        VideoInformationPlugin plugin(nullptr, dir.path() + "/none.js");
        QVERIFY(!plugin.isLoaded());
        const VideoDefinition result = plugin.getVideoInformation("http://x/");
        QCOMPARE(result.URL, QString());
        QCOMPARE(result.extension, QString(".flv"));
    }

    // Each body becomes the inside of getVideoInformation(page). The warning column holds a part
    // of the expected message; empty means that no plugin error may be reported.
    void run_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("audio");
        QTest::addColumn<QString>("warning");
        // The doubled backslash leaves \t for the script, so the URL ends in a real tab. Blanks
        // around URL and title are removed, and .flv comes from the constructor.
        QTest::newRow("constructor, trimmed URL")
            << QByteArray("var v = new VideoDefinition(); v.URL = '  http://m/a.flv \\t'; v.title = ' T '; return v;")
            << "http://m/a.flv" << "T" << ".flv" << false << "";
        // A plain object does not get the constructor's defaults, so the missing extension is
        // empty here rather than .flv.
        QTest::newRow("literal without extension") << QByteArray("return { URL: 'http://m/b' };") << "http://m/b" << ""
                                                   << "" << false << "";
        // A property that is present but undefined turns into the text "undefined", while one that
        // is absent, like title here, becomes an empty string.
        QTest::newRow("undefined property") << QByteArray("return { URL: undefined, isAudioFile: 1 };") << "undefined"
                                            << "" << "" << true << "";
        QTest::newRow("constructor ignores arguments")
            << QByteArray("var v = new VideoDefinition('x', 1); return v;") << "" << "" << ".flv" << false << "";
        // A result that is not an object yields empty fields without a warning, even when the
        // string looks like a URL.
        QTest::newRow("non-object result") << QByteArray("return 'http://m/c';") << "" << "" << "" << false << "";
        // The global caption is not defined while the function runs, so reading it throws. The
        // extension is empty, not .flv, because the thrown error is read as the result and has no
        // such property.
        QTest::newRow("caption from the registration")
            << QByteArray("return { URL: caption };") << "" << "" << "" << false << "ReferenceError";
        // The version functions return objects that still compare equal with ==, which converts
        // them. A strict === against a string or number would fail, since typeof gives "object".
        QTest::newRow("version objects")
            << QByteArray("return { URL: [typeof programVersion(), typeof programVersionShort(),"
                          " typeof programVersionNumber(), programVersion() == '1.0.1', programVersionShort() == '1.0.1',"
                          " programVersionNumber() == 101].join(',') };")
            << "object,object,object,true,true,true" << "" << "" << false << "";
        // The plugin in run() has no registry. Both functions then exist but return undefined,
        // whatever the number of arguments.
        QTest::newRow("no registry")
            << QByteArray("return { URL: [typeof isPluginInstalled('a'), typeof isPluginInstalled(),"
                          " typeof isPluginInstalled('a', 'b'), typeof executePlugin('a', 'u'),"
                          " typeof executePlugin('a')].join(',') };")
            << "undefined,undefined,undefined,undefined,undefined" << "" << "" << false << "";
        QTest::newRow("page URL argument") << QByteArray("return { URL: page + '!' };") << "http://page/x!" << "" << ""
                                           << false << "";
        // A thrown value is treated as a result too, so its URL is used, and its toString()
        // supplies the text of the warning.
        QTest::newRow("throwing function") << QByteArray("throw { URL: 'thrown', toString: function () { return 'bad'; } };")
                                           << "thrown" << "" << "" << false << "bad";
    }
    void run()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, url);
        QFETCH(QString, title);
        QFETCH(QString, extension);
        QFETCH(bool, audio);
        QFETCH(QString, warning);
        const QString path =
            writeScript(dir, "run.js", registration() + "function getVideoInformation(page) { " + body + " }\n");
        VideoInformationPlugin plugin(nullptr, path);
        QVERIFY(plugin.isLoaded());
        // Set up before the call so that warnings from the run itself are caught.
        WarningCatcher warnings;
        const VideoDefinition result = plugin.getVideoInformation("http://page/x");
        QCOMPARE(result.URL, url);
        QCOMPARE(result.title, title);
        QCOMPARE(result.extension, extension);
        QCOMPARE(result.isAudioFile, audio);
        QVERIFY(!result.needLogin);
        const QStringList errors = WarningCatcher::pluginErrors();
        if (warning.isEmpty()) {
            QCOMPARE(errors, QStringList());
        } else {
            QCOMPARE(errors.size(), 1);
            // The message must name the script's file first, then contain the expected part. The
            // full text is not compared, as the engine words its own errors.
            QVERIFY2(errors.first().startsWith("Plugin error :  \"run.js: ") && errors.first().contains(warning),
                     qPrintable(errors.first()));
        }
    }

    // Both calls go through one plugin object. If globals survived between runs, the second call
    // would return "2".
    void eachRunStartsAfresh()
    {
        const QString path = writeScript(
            dir, "count.js",
            registration() + "var counter = 0;\nfunction getVideoInformation(u) { counter++; return { URL: '' + counter }; }\n");
        VideoInformationPlugin plugin(nullptr, path);
        QCOMPARE(plugin.getVideoInformation("a").URL, QString("1"));
        QCOMPARE(plugin.getVideoInformation("a").URL, QString("1"));
    }

    void topLevelThrowAtRun()
    {
        // Tools exist only in a run, so this script loads but throws when it runs.
        const QString path = writeScript(
            dir, "late.js",
            registration() + "if (typeof getToken == 'function') throw new Error('boom');\n"
                             "function getVideoInformation(u) { return { URL: 'never' }; }\n");
        VideoInformationPlugin plugin(nullptr, path);
        QVERIFY(plugin.isLoaded());
        WarningCatcher warnings;
        // The throw happens before the function can be called, so the untouched defaults come back
        // with .flv. A throw inside the function would give an empty extension instead.
        const VideoDefinition result = plugin.getVideoInformation("u");
        QCOMPARE(result.URL, QString());
        QCOMPARE(result.extension, QString(".flv"));
        QCOMPARE(WarningCatcher::pluginErrors(), QStringList{"Plugin error :  \"late.js: Error: boom\""});
    }

    void registryGlobals()
    {
        // Needs every earlier test to have left no registry behind, which holds as long as they
        // build their plugins with a null owner.
        QVERIFY(!VideoInformation::instance());
        writeScript(dir, "b.js",
                    registration("b") + "function getVideoInformation(u) { return { URL: 'b:' + u, title: 'B' }; }\n");
        // The title collects the answers seen from inside a script. isPluginInstalled() returns an
        // object, and in JavaScript any object is truthy, so even the answer for the unknown 'zzz'
        // passes a plain if; comparing it with == gives the real value.
        writeScript(dir, "a.js",
                    registration("a")
                        + "function getVideoInformation(u) {\n"
                          "  var b = executePlugin('b', u);\n"
                          "  var no = isPluginInstalled('zzz');\n"
                          "  return { URL: b.URL, title: [typeof b, b.title, typeof no, no ? 'truthy' : 'falsy',"
                          "    no == false, isPluginInstalled('b') == true, typeof executePlugin('zzz', u),"
                          "    typeof executePlugin('a', u)].join(',') };\n"
                          "}\n");
        {
            // The constructor takes a single script file here and registers it; a.js is added
            // separately, which makes the two plugins counted below.
            VideoInformation registry(dir.path() + "/b.js");
            QCOMPARE(VideoInformation::instance(), &registry);
            QVERIFY(registry.loadPluginFile(dir.path() + "/a.js"));
            // A missing file is reported by the return value and adds no entry.
            QVERIFY(!registry.loadPluginFile(dir.path() + "/none.js"));
            QCOMPARE(registry.pluginsCount(), 2);
            VideoInformationPlugin* a = registry.getRegisteredPlugin("a.js", true);
            QVERIFY(a);
            // The second argument chooses what is compared: true takes the bare file name, false
            // the full path. The bare name with false must therefore find nothing.
            QCOMPARE(registry.getRegisteredPlugin(dir.path() + "/a.js", false), a);
            QVERIFY(!registry.getRegisteredPlugin("a.js", false));

            WarningCatcher warnings;
            // The address passes through both scripts: a hands it to b, b returns "b:" plus the
            // address, and a returns that as its own URL.
            const VideoDefinition result = a->getVideoInformation("http://v/1");
            QCOMPARE(result.URL, QString("b:http://v/1"));
            QCOMPARE(result.title, QString("object,B,object,truthy,true,true,undefined,undefined"));
            // The self-call was refused with a warning.
            QCOMPARE(WarningCatcher::pluginErrors(),
                     QStringList{"Plugin error :  \"a.js: refused, the script is already running\""});
        }
        // A destroyed registry is never handed out.
        QVERIFY(!VideoInformation::instance());
    }

    void nestingDepth()
    {
        QTemporaryDir chain;
        // Script l1 calls l2, l2 calls l3 and so on. The call in l6 names a script l7 that does
        // not exist, but it is not reached.
        for (int i = 1; i <= 6; ++i) {
            const QByteArray me = "l" + QByteArray::number(i);
            const QByteArray next = "l" + QByteArray::number(i + 1);
            // Each script appends its own name after the inner result, so the final URL shows how
            // deep the chain went. l1 is started from C++ and is not nested; l2 to l5 are the four
            // nested levels. l5 gets undefined for l6 and returns "undefined<l5", to which the
            // others add theirs on the way back.
            writeScript(chain, me + ".js",
                        registration(me) + "function getVideoInformation(u) { var r = executePlugin('" + next
                            + "', u); return { URL: (r === undefined ? 'undefined' : r.URL) + '<" + me + "' }; }\n");
        }
        VideoInformation registry;
        for (int i = 1; i <= 6; ++i)
            QVERIFY(registry.loadPluginFile(chain.path() + QString("/l%1.js").arg(i)));
        WarningCatcher warnings;
        // Four nested levels run; the fifth is refused.
        QCOMPARE(registry.getRegisteredPlugin("l1.js", true)->getVideoInformation("u").URL,
                 QString("undefined<l5<l4<l3<l2<l1"));
        // One warning is expected, and it carries the name of the refused script, not of the
        // caller l5.
        QCOMPARE(WarningCatcher::pluginErrors(),
                 QStringList{"Plugin error :  \"l6.js: refused, executePlugin nested deeper than 4 levels\""});
    }

    void registryHandle()
    {
        const QString path = writeScript(dir, "h.js", registration("h"));
        VideoInformation registry;
        // Allocated with new because the registry takes ownership on registration and deletes the
        // plugin. An object on the stack must not be passed to registerPlugin().
        auto* plugin = new VideoInformationPlugin(nullptr, path);
        QVERIFY(plugin->isLoaded());
        QCOMPARE(registry.pluginsCount(), 0); // no owner: not registered
        // Registering the same plugin twice makes two entries, so the count is 2 although there is
        // one object. The registry's cleanup must allow for such repeated pointers.
        registry.registerPlugin(plugin);
        registry.registerPlugin(plugin);
        QCOMPARE(registry.pluginsCount(), 2);
        QCOMPARE(registry.getRegisteredPlugin("h.js", true), plugin);
        // Destruction deletes the runner once.
    }
};

VORLA_TEST_MAIN(TestSiteScriptRunner)
#include "test_site_script_runner.moc"
