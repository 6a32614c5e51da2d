// The bridge in the real main window with the in-process vendor-server stand-in: a foreign
// page never reaches it, however it is shown; the program's own pages use it for searches,
// downloads, site-script videos, translations and the user's country.
#include "support/main_window_test_access.h"
#include "support/vorla_test.h"

#include "dialogs/dialog_driver.h"
#include "engine/ap_vrl_manager.h"
#include "mainwindow/main_window.h"
#include "web_pages_fixture.h"
#include "widgets/ap_search_toolbar.h"

#include <QAction>
#include <QDesktopServices>
#include <QHostAddress>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>
#include <QWidget>

#include <memory>

using namespace WebPagesFixture;
using VendorServer::Override;

namespace {

// Runs one MainWindow against a vendor server and a second, foreign server, and judges the bridge
// by its traces: task records in the settings, URLs handed to the desktop, and text in the loaded
// pages. Helpers load a page, evaluate script in it, click its elements and look up task records.
// The window, servers, URL catcher and list of missed translations are shared by all tests, which
// build on each other in their declared order. For instance, the engine choice test expects the
// word typed by the toolbar test, and the key check reads what the pages before it asked for.
const QString KnownTask = QStringLiteral("1765000001");

// What a page tries with the bridge; `bridge` names where it looks for it.
QByteArray probePage(const QByteArray& bridge)
{
    // Each attempt has its own try block, so a missing bridge in one call does not keep the later
    // ones from being tried. typeof gives 'undefined' for an undeclared name, while reading that
    // name throws, which leaves t null. searchBt and translateAll set window.leaked so that the
    // test can see whether a program script called them, and the small $ lets a script that uses
    // tabs() get past that call.
    return "<!DOCTYPE html><html><body><p id=\"p\">probe</p><script>\n"
           "var seenType; try { seenType = typeof " + bridge + "; } catch (e) { seenType = 'error'; }\n"
           "var t = null; try { t = " + bridge + "; } catch (e) {}\n"
           "try { t.downloadFile('http://127.0.0.1:1/x.zip'); } catch (e) {}\n"
           "try { t.openInBrowser('file:///etc/passwd'); } catch (e) {}\n"
           "try { t.openInBrowser('http://127.0.0.1:1/opened'); } catch (e) {}\n"
           "try { t.markAsCommented(); } catch (e) {}\n"
           "function searchBt(n) { window.leaked = 'search'; }\n"
           "function translateAll() { window.leaked = 'translate'; }\n"
           "var $ = function () { return { tabs: function () { return this; } }; };\n"
           "</script></body></html>";
}

// The HTML content type matters: the engine must build a document from the body and run its
// scripts, not show it as plain text.
Override htmlOverride(const QByteArray& body)
{
    Override o;
    o.contentType = "text/html; charset=utf-8";
    o.body = body;
    return o;
}

// The spy exists before load() so that an early signal is not missed. True means that loading
// ended within the time limit; the signal's own success flag is not looked at, so callers check
// the page's content afterwards.
bool loadAndWait(QWebView* view, const QUrl& url)
{
    QSignalSpy loaded(view, &QWebView::loadFinished);
    view->load(url);
    return loaded.wait(VorlaTest::scaledMs(15000));
}

// A script that throws, or that yields undefined or null, comes back as an empty string. That lets
// callers poll for an element that does not exist yet, and it keeps an unset variable apart from
// one holding the text 'undefined'.
QString evaluate(QWebFrame* frame, const QString& script)
{
    return frame->evaluateJavaScript(script).toString();
}

// Sends a real mouse click to the middle of the element. The box is measured within the frame and
// the click within the view, and the two agree as long as the page is not scrolled.
void clickElement(QWebView* view, const QString& selector)
{
    // An element the page's script has just made has no box until the view lays it out.
    QWebFrame* frame = view->page()->mainFrame();
    // Looks the element up again on each poll, because a page script may create or replace it
    // while the test waits.
    const auto box = [frame, &selector] { return frame->findFirstElement(selector).geometry(); };
    // A failure here is recorded and leaves this helper, but the calling test goes on to its next
    // statement.
    QVERIFY2(VorlaTest::waitUntil([&box] { return box().isValid(); }, 15000), qPrintable(selector));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, box().center());
}

// Opens the settings anew on each call, so callers can compare the list before and after an
// action. Each child group of DownloadTasks is one task key.
QStringList taskKeys()
{
    ApSettings settings;
    settings.beginGroup(QStringLiteral("DownloadTasks"));
    return settings.childGroups();
}

// Finds a task by its exact stored URL and gives the first matching key. An empty result means
// that no task has this URL, which is what callers test for.
QString recordOf(const QString& url)
{
    ApSettings settings;
    settings.beginGroup(QStringLiteral("DownloadTasks"));
    for (const QString& key : settings.childGroups()) {
        if (settings.value(key + QStringLiteral("/URL")).toString() == url)
            return key;
    }
    return QString();
}

} // namespace

// The browser the desktop would open; the test installs it for http and file URLs.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // The desktop services find this slot by the name "open" given at registration, so the name
    // and the QUrl argument must stay as they are.
    void open(const QUrl& url) { urls.append(url); }
};

// The order of the slots is part of the test. The foreign page test compares the complete list of
// tasks and so has to come before the tests that download, and the missed keys are checked after
// the pages have been shown.
class TestWebBridgePages : public QObject
{
    Q_OBJECT

private slots:
    // Settings come first, then the window, then the listeners, and at last the waits. The servers
    // must be listening before the window is built, because it is pointed at the first one's
    // address.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VendorServer::Options options;
        options.bundleFile = shippedBundle();
        m_server = std::make_unique<VendorServer::Server>(options);
        QVERIFY(m_server->start());
        // Listens on a port of its own. A different port makes a different origin, so its pages
        // are foreign although both servers run on the same machine.
        m_foreign = std::make_unique<VendorServer::Server>();
        QVERIFY(m_foreign->start());
        keepEngineLocal(m_server->baseUrl());
        // Tests below compare whole lists of task keys, so records left in the settings would
        // break them.
        writeSetting(QStringLiteral("DownloadTasks"), QVariant());
        // Downloads land in the temporary directory, which is removed together with the test
        // object.
        writeSetting(QStringLiteral("Config/General/DownloadedTo"), m_dir.path());

        m_window = std::make_unique<MainWindow>();
        VorlaTest::inside(*m_window).shippedBundlePath = shippedBundle();
        // A task whose comment page the favourites bridge stands for in the tests below;
        // written after the start, so that the window's intake leaves it alone.
        writeSetting(QStringLiteral("DownloadTasks/") + KnownTask + QStringLiteral("/TaskType"), 3);
        // The geo table is read only when a page asks for it: no country until then.
        ApWebFrameTalker early(nullptr, nullptr, &VorlaTest::inside(*m_window).initDoc, m_window.get(),
                               ApWebFrameTalker::SearchView);
        // With a valid address stored, the empty country in the next check comes from the table
        // not having been read, not from a missing address.
        writeSetting(QStringLiteral("SelfIP"), QStringLiteral("192.0.2.7"));
        QCOMPARE(early.getSelfCCode(), QString());

        // Connected before the window is shown, so that keys missed by pages loading from then on
        // are collected too. Each entry starts with the number of the bridge's view, which tells
        // in a failure which page asked.
        for (ApWebFrameTalker* bridge :
             {VorlaTest::inside(*m_window).searchTalker, VorlaTest::inside(*m_window).favoritesTalker,
              VorlaTest::inside(*m_window).btCommentTalker, VorlaTest::inside(*m_window).httpFtpCommentTalker}) {
            connect(bridge, &ApWebFrameTalker::translationMissed, this, [this, bridge](const QString& key) {
                m_misses << QStringLiteral("%1: %2").arg(int(bridge->viewCat)).arg(key);
            });
        }
        m_window->show();
        // The page must be ready as soon as the bundle fetch is reported done, so the next line
        // checks it once without waiting. The bridge object inside the page is polled separately.
        QTRY_VERIFY_WITH_TIMEOUT(VorlaTest::inside(*m_window).bundleFetchDone, 20000);
        QVERIFY(VorlaTest::inside(*m_window).searchPageReady);
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluate(VorlaTest::child<WebView>(*m_window, "searchView")->page()->mainFrame(), "typeof webFrameTalker"),
            QStringLiteral("object"), 10000);
        // Handlers apply to the whole process. From here on an http or file URL given to the
        // desktop ends in the catcher instead of starting a browser.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // The window must go while the rest of this object is still whole. m_misses is declared
        // after it and would be destroyed first, and the bridges' connections write to that list.
        m_window.reset();
    }

    // Tries four ways of showing a foreign page in or from the favourites view, checks that none
    // left a trace, and then loads the same probe from the program's own server. That last part
    // shows that the probe does work where the bridge is present.
    void foreignPagesNeverReachTheBridge()
    {
        MainWindow& w = *m_window;
        // Gives markAsCommented a real record to write to. Without a key, a missing CommentedFlag
        // would prove nothing.
        VorlaTest::inside(w).favoritesTalker->taskKey = KnownTask;
        m_foreign->setOverride(QStringLiteral("/foreign.html"), htmlOverride(probePage("webFrameTalker")));
        m_foreign->setOverride(QStringLiteral("/framed.html"), htmlOverride(probePage("parent.webFrameTalker")));
        const QByteArray foreign = m_foreign->url(QStringLiteral("/foreign.html")).toUtf8();
        const QByteArray framed = m_foreign->url(QStringLiteral("/framed.html")).toUtf8();
        // Fixed block sizes and no margin give both links a known box near the top, so that a
        // click on their centre hits them without scrolling.
        m_server->setOverride(QStringLiteral("/vrl/pub/linker.html"),
                              htmlOverride("<html><body style=\"margin:0\"><a id=\"go\" href=\"" + foreign
                                           + "\" style=\"display:block;width:300px;height:60px\">go</a>"
                                             "<a id=\"popup\" target=\"_blank\" href=\"" + foreign
                                           + "\" style=\"display:block;width:300px;height:60px\">pop</a></body></html>"));
        m_server->setOverride(QStringLiteral("/vrl/pub/framer.html"),
                              htmlOverride("<html><body><iframe src=\"" + framed + "\"></iframe></body></html>"));
        // The view has to be on the visible page of the stack, or its links would not be laid out
        // and clickable.
        VorlaTest::child<QStackedWidget>(w, "bottom_stackedWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(w, "favorites_stackedPage"));
        QWebFrame* main = VorlaTest::child<WebView>(w, "favoritesView")->page()->mainFrame();

        // 1. Loaded straight into the view.
        QVERIFY(loadAndWait(VorlaTest::child<WebView>(w, "favoritesView"), QUrl(QString::fromUtf8(foreign))));
        // The first check reads what the page itself found while it loaded, the second what is
        // there now, so a bridge added late would also be noticed.
        QCOMPARE(evaluate(main, "seenType"), QStringLiteral("undefined"));
        QCOMPARE(evaluate(main, "typeof webFrameTalker"), QStringLiteral("undefined"));
        // The program's scripts, and the keywords in them, never run in a foreign page.
        VorlaTest::inside(w).favoritesTalker->searchBt(QStringLiteral("secret words"));
        // If either call ran its script in this page, the probe's own searchBt or translateAll
        // would have set window.leaked.
        VorlaTest::inside(w).favoritesTalker->updateViewsTranslation();
        QCOMPARE(evaluate(main, "typeof window.leaked"), QStringLiteral("undefined"));

        // 2. Reached by a link from the server's own page, in the same frame.
        QVERIFY(loadAndWait(VorlaTest::child<WebView>(w, "favoritesView"),
                            QUrl(m_server->url(QStringLiteral("/vrl/pub/linker.html")))));
        // The bridge has to be there before the click; otherwise its absence after the navigation
        // would say nothing about its removal.
        QCOMPARE(evaluate(main, "typeof webFrameTalker"), QStringLiteral("object"));
        QSignalSpy followed(VorlaTest::child<WebView>(w, "favoritesView"), &QWebView::loadFinished);
        clickElement(VorlaTest::child<WebView>(w, "favoritesView"), QStringLiteral("#go"));
        QTRY_COMPARE_WITH_TIMEOUT(main->url(), QUrl(QString::fromUtf8(foreign)), 15000);
        // Until the probe's script has run, seenType is undeclared and evaluates to an empty
        // string. The text 'undefined' therefore proves that the script ran and found no bridge.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(main, "seenType"), QStringLiteral("undefined"), 15000);

        // 3. In a frame of the server's own page, looking at its parent.
        QVERIFY(loadAndWait(VorlaTest::child<WebView>(w, "favoritesView"),
                            QUrl(m_server->url(QStringLiteral("/vrl/pub/framer.html")))));
        // Waits for the frame to exist, since first() on an empty list is not allowed.
        QTRY_COMPARE_WITH_TIMEOUT(main->childFrames().size(), 1, 10000);
        // Here the probe looked at parent.webFrameTalker, and the parent page does have the
        // bridge. What hides it is the difference in origin between the frame and its parent.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(main->childFrames().first(), "seenType"), QStringLiteral("undefined"),
                                  15000);

        // 4. In a pop-up opened from the server's own page.
        QVERIFY(loadAndWait(VorlaTest::child<WebView>(w, "favoritesView"),
                            QUrl(m_server->url(QStringLiteral("/vrl/pub/linker.html")))));
        clickElement(VorlaTest::child<WebView>(w, "favoritesView"), QStringLiteral("#popup"));
        QTRY_COMPARE_WITH_TIMEOUT(WebView::getRefCount(), 1, 10000);
        WebView* popup = nullptr;
        // The pop-up is a window of its own, whereas the views of the main window are its children
        // and do not appear among the top-level widgets.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* view = qobject_cast<WebView*>(top))
                popup = view;
        }
        QVERIFY(popup);
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(popup->page()->mainFrame(), "seenType"), QStringLiteral("undefined"),
                                  15000);
        popup->close();

        // The checks that follow expect nothing to have happened, so a late effect gets a little
        // time to show up first.
        QTest::qWait(200);
        // A downloadFile call that got through would have added a second key.
        QCOMPARE(taskKeys(), QStringList{KnownTask});
        QVERIFY(m_catcher.urls.isEmpty());
        QVERIFY(!readSetting(QStringLiteral("DownloadTasks/") + KnownTask + QStringLiteral("/CommentedFlag")).isValid());

        // The same page from the server itself gets the bridge, and its calls work (the file
        // URL still does not open).
        m_server->setOverride(QStringLiteral("/vrl/pub/probe.html"), htmlOverride(probePage("webFrameTalker")));
        QVERIFY(loadAndWait(VorlaTest::child<WebView>(w, "favoritesView"),
                            QUrl(m_server->url(QStringLiteral("/vrl/pub/probe.html")))));
        QCOMPARE(evaluate(main, "seenType"), QStringLiteral("object"));
        QVERIFY(!recordOf(QStringLiteral("http://127.0.0.1:1/x.zip")).isEmpty());
        // Comparing the whole list also proves that the file URL tried just before this one was
        // not passed on.
        QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:1/opened"))});
        QCOMPARE(readSetting(QStringLiteral("DownloadTasks/") + KnownTask + QStringLiteral("/CommentedFlag")).toInt(), 1);
        // The catcher is shared, and the test of the home action compares its complete list.
        m_catcher.urls.clear();
    }

    // The keywords hold what could end a script string too early: both quotes, a backslash, a
    // closing script tag and U+2028, which older JavaScript treats as a line break. They must
    // reach the input field unchanged.
    void keywordsReachThePageExactly()
    {
        QWebFrame* page = VorlaTest::child<WebView>(*m_window, "searchView")->page()->mainFrame();
        // Lives in the page's window object and would be lost if the document were replaced, so it
        // shows that a search works within the loaded page.
        page->evaluateJavaScript(QStringLiteral("window.canary = 'kept';"));
        const QString keywords = QStringLiteral("a'b\\c\"</script>") + QChar(0x2028) + QStringLiteral("x");
        // Each search runs to its end (the page reports it), so that no late answer of these
        // fills the tables while a later test reads them.
        m_window->searchRunning = true;
        VorlaTest::inside(*m_window).searchTalker->searchBt(keywords);
        // Read without waiting, so the search has to fill in the field before the call returns.
        QCOMPARE(evaluate(page, "document.getElementById('search_input_0').value"), keywords);
        QCOMPARE(evaluate(page, "window.canary"), QStringLiteral("kept"));
        QVERIFY(VorlaTest::waitUntil([this] { return !m_window->searchRunning; }, 15000));
        // Set by hand again, because the bridge is called directly here. The wait below would
        // otherwise end at once on the false left by the first search.
        m_window->searchRunning = true;
        VorlaTest::inside(*m_window).searchTalker->searchWebVid(keywords);
        QCOMPARE(evaluate(page, "document.getElementById('search_input_1').value"), keywords);
        QCOMPARE(evaluate(page, "window.canary"), QStringLiteral("kept"));
        QVERIFY(VorlaTest::waitUntil([this] { return !m_window->searchRunning; }, 15000));
    }

    // Goes from typed keys to a task in the table: the field starts the search, the page fills in
    // its results, and a click on a download link makes the record. The text "sample" stays in the
    // field for the next test.
    void toolbarSearchShowsResultsAndTakesATorrent()
    {
        MainWindow& w = *m_window;
        QLineEdit* field = w.toolbarSearch->findChild<QLineEdit*>();
        QVERIFY(field);
        field->clear();
        QTest::keyClicks(field, QStringLiteral("sample"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(VorlaTest::child<QStackedWidget>(w, "bottom_stackedWidget")->currentWidget(),
                 VorlaTest::child<QWidget>(w, "search_stackedPage"));
        QWebFrame* page = VorlaTest::child<WebView>(w, "searchView")->page()->mainFrame();
        // Until the first row exists the script throws and gives an empty string, so the
        // comparison is simply repeated.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(page, "document.querySelector('#results_0 tbody tr td').textContent"),
                                  QStringLiteral("Sample Data Files"), 15000);
        QTRY_VERIFY(!w.searchRunning);

        const QStringList before = taskKeys();
        // In place before the click, so that a message box raised by it is caught. The list of
        // texts must stay empty, since a good download asks nothing.
        DialogTest::MessageBoxAnswerer answerer;
        clickElement(VorlaTest::child<WebView>(w, "searchView"), QStringLiteral("#results_0 a.download"));
        QTRY_COMPARE_WITH_TIMEOUT(taskKeys().size(), before.size() + 1, 20000);
        QVERIFY(answerer.texts.isEmpty());
        QString key;
        // Keeps the key that was not in the list before. The size check above allows one more key
        // than before, so with the old ones still present the result is clear.
        for (const QString& k : taskKeys())
            key = before.contains(k) ? key : k;
        QCOMPARE(readSetting(QStringLiteral("DownloadTasks/%1/TaskType").arg(key)).toInt(), 0);
        // The task intake took it into the task table.
        const QString torrentSave = readSetting(QStringLiteral("DownloadTasks/%1/SavePathName").arg(key)).toString();
        // The table is searched by the path with native separators, so the stored path is
        // converted first. A row of 0 or more means found.
        QTRY_VERIFY(VorlaTest::inside(w).rowOfSavePath(QDir::toNativeSeparators(torrentSave)) >= 0);
    }

    void searchEngineChoice()
    {
        MainWindow& w = *m_window;
        QWebFrame* page = VorlaTest::child<WebView>(w, "searchView")->page()->mainFrame();
        // Choosing web videos searches the field's text again there; exactly one stays chosen.
        VorlaTest::child<QAction>(w, "actionSearch_Web_Video")->trigger();
        QVERIFY(VorlaTest::child<QAction>(w, "actionSearch_Web_Video")->isChecked()
                && !VorlaTest::child<QAction>(w, "actionSearch_BT")->isChecked());
        // The keyword test left its special characters in this second field, so "sample" can be
        // there only if choosing web videos passed on the toolbar's text.
        QCOMPARE(evaluate(page, "document.getElementById('search_input_1').value"), QStringLiteral("sample"));
        // Lets the search finish before the next action, so that its answer does not arrive in the
        // middle of a later check.
        QTRY_VERIFY(!w.searchRunning);
        VorlaTest::child<QAction>(w, "actionSearch_Web_Video")->trigger(); // the chosen one clicked again stays chosen
        QVERIFY(VorlaTest::child<QAction>(w, "actionSearch_Web_Video")->isChecked()
                && !VorlaTest::child<QAction>(w, "actionSearch_BT")->isChecked());
        VorlaTest::child<QAction>(w, "actionSearch_BT")->trigger();
        QVERIFY(VorlaTest::child<QAction>(w, "actionSearch_BT")->isChecked()
                && !VorlaTest::child<QAction>(w, "actionSearch_Web_Video")->isChecked());
        QCOMPARE(evaluate(page, "document.getElementById('search_input_0').value"), QStringLiteral("sample"));
        QTRY_VERIFY(!w.searchRunning);
    }

    void homeOpensTheServer()
    {
        VorlaTest::child<QAction>(*m_window, "actionHome")->trigger();
        // Compares the complete list, so a second opening would fail as well; this relies on
        // earlier tests having emptied the catcher.
        QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl(m_server->baseUrl())});
        m_catcher.urls.clear();
    }

    // Calls the bridge from script in a page of the program's own, as a real page does. The calls
    // run synchronously, so the task records are looked up straight after them.
    void downloadsFromAPage()
    {
        MainWindow& w = *m_window;
        QVERIFY(loadAndWait(VorlaTest::child<WebView>(w, "favoritesView"), QUrl(VorlaTest::inside(w).favoritesUrl)));
        QWebFrame* page = VorlaTest::child<WebView>(w, "favoritesView")->page()->mainFrame();

        // downloadFile with the URL alone: an HTTP task named by its key's time.
        page->evaluateJavaScript(QStringLiteral("webFrameTalker.downloadFile('http://127.0.0.1:1/one.bin')"));
        const QString plain = recordOf(QStringLiteral("http://127.0.0.1:1/one.bin"));
        QVERIFY(!plain.isEmpty());
        // The URL ends in .bin but the file gets .flv, so neither name nor extension is taken from
        // the URL.
        QVERIFY(readSetting(QStringLiteral("DownloadTasks/%1/SavePathName").arg(plain)).toString().endsWith(".flv"));

        // A demo video through the bundle's site script, downloaded by the engine.
        const QString watch = m_server->url(QStringLiteral("/vrl/pub/demo/watch?v=clip07"));
        page->evaluateJavaScript(QStringLiteral("webFrameTalker.downloadVideoSHttp('vorlademo', '%1')").arg(watch));
        const QString media = m_server->url(QStringLiteral("/vrl/pub/demo/media/clip07.flv"));
        const QString key = recordOf(media);
        QVERIFY2(!key.isEmpty(), qPrintable(taskKeys().join(',')));
        const QString savePath = readSetting(QStringLiteral("DownloadTasks/%1/SavePathName").arg(key)).toString();
        QVERIFY(savePath.endsWith(QStringLiteral(".flv")));
        // The table may hold the path with native separators or just as stored, and either is
        // accepted.
        QVERIFY(VorlaTest::inside(w).rowOfSavePath(QDir::toNativeSeparators(savePath)) >= 0
                || VorlaTest::inside(w).rowOfSavePath(savePath) >= 0);
        // The file is read only after the record says completed, because an unfinished download
        // would give a partial file.
        QTRY_COMPARE_WITH_TIMEOUT(readSetting(QStringLiteral("DownloadTasks/%1/State").arg(key)).toInt(),
                                  int(ApGlobals::Vrl::StateCompleted), 60000);
        QCOMPARE(readAll(savePath), VendorServer::demoFlv(QStringLiteral("clip07")));

        // An unknown service, or a name that reaches elsewhere: the hand-off's message and
        // why, no task.
        for (const QString& service : {QStringLiteral("nosuchsite"), QStringLiteral("../x")}) {
            // Taken anew for each service, so that the comparison at the end covers just this
            // call.
            const QStringList before = taskKeys();
            DialogTest::MessageBoxAnswerer answerer;
            page->evaluateJavaScript(
                QStringLiteral("webFrameTalker.downloadVideoSHttp('%1', '%2')").arg(service, watch));
            // Polled because the message may come after the script call has returned. The first
            // line is the general hand-off message and the second gives the reason.
            QTRY_COMPARE(answerer.texts,
                         QStringList{QStringLiteral("This is an incorrect URL. Please check the validity of input URL.\n"
                                                    "There is no usable site script for this video site.")});
            QCOMPARE(taskKeys(), before);
        }
    }

    // The pages are loaded in English first, then a small French catalogue is built and installed,
    // and the same elements are read again. The search and comment pages must follow the change,
    // while the favourites page must not.
    void pagesFollowALanguageChange()
    {
        MainWindow& w = *m_window;
        QVERIFY(loadAndWait(VorlaTest::child<WebView>(w, "favoritesView"), QUrl(VorlaTest::inside(w).favoritesUrl)));
        QVERIFY(
            loadAndWait(VorlaTest::child<QWebView>(w, "bt_comment_webView"), QUrl(VorlaTest::inside(w).commentUrl)));
        VorlaTest::inside(w).loadSearchPage();
        QTRY_COMPARE(evaluate(VorlaTest::child<WebView>(w, "searchView")->page()->mainFrame(),
                              "document.getElementById('search_button_0').textContent"),
                     QStringLiteral("Search"));

        const QString ts = m_dir.filePath(QStringLiteral("pages.ts"));
        // Holds three translations only. Keys such as Category and Website are left out on
        // purpose, to show that a missing entry falls back to English.
        QVERIFY(writeFile(ts, "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" language=\"fr\">"
                              "<context><name>ApWebFrameTalker</name>"
                              "<message><source>Search</source><translation>Chercher</translation></message>"
                              "<message><source>Name</source><translation>Nom</translation></message>"
                              "<message><source>Software</source><translation>Logiciels</translation></message>"
                              "</context></TS>"));
        // QTranslator loads the compiled form, so the source is run through the lrelease of the Qt
        // installation in use; the test needs that tool to be present.
        QProcess lrelease;
        lrelease.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"),
                       {ts, QStringLiteral("-qm"), m_dir.filePath(QStringLiteral("pages.qm"))});
        QVERIFY(lrelease.waitForFinished(VorlaTest::scaledMs(30000)));
        QCOMPARE(lrelease.exitCode(), 0);
        QTranslator translator;
        QVERIFY(translator.load(m_dir.filePath(QStringLiteral("pages.qm"))));
        // Installing sends a language change event through the application, and that is how the
        // window learns of it. The catalogue must be loaded before this point.
        QCoreApplication::installTranslator(&translator);

        // Finds the first element marked with the key and gives its text, or an empty string when
        // the page has no such element.
        const auto dataTr = [](QWebView* view, const char* key) {
            return evaluate(view->page()->mainFrame(),
                            QStringLiteral("document.querySelector('[data-tr=\"%1\"]').textContent").arg(key));
        };
        QTRY_COMPARE(dataTr(VorlaTest::child<WebView>(w, "searchView"), "Search"), QStringLiteral("Chercher"));
        QCOMPARE(dataTr(VorlaTest::child<WebView>(w, "searchView"), "Software"), QString()); // not on the search page
        QCOMPARE(dataTr(VorlaTest::child<WebView>(w, "searchView"), "Category"),
                 QStringLiteral("Category")); // missing: English
        QTRY_COMPARE(dataTr(VorlaTest::child<QWebView>(w, "bt_comment_webView"), "Name"), QStringLiteral("Nom"));
        QCOMPARE(dataTr(VorlaTest::child<QWebView>(w, "bt_comment_webView"), "Website"), QStringLiteral("Website"));
        // The bridge itself must give the new language too, not just the text already placed in
        // the page.
        QCOMPARE(
            VorlaTest::inside(w).btCommentTalker->universeMethod(QStringLiteral("translate"), QStringLiteral("Name")),
            QStringLiteral("Nom"));
        // The favourites page keeps the language of its bridge's start.
        QCOMPARE(dataTr(VorlaTest::child<WebView>(w, "favoritesView"), "Software"), QStringLiteral("Software"));
        // The catalogue does have "Logiciels" for this word, so the English answer shows that this
        // bridge holds on to its first language and not that a translation is missing.
        QCOMPARE(VorlaTest::inside(w).favoritesTalker->universeMethod(QStringLiteral("translate"),
                                                                      QStringLiteral("Software")),
                 QStringLiteral("Software"));

        // Removing it sends the same event again, and the page must return to English. The offline
        // page test that follows also expects English text.
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(dataTr(VorlaTest::child<WebView>(w, "searchView"), "Search"), QStringLiteral("Search"));
    }

    void offlinePageInEveryView()
    {
        MainWindow& w = *m_window;
        QFile offline(QStringLiteral(":/web/views/offline.html"));
        QVERIFY(offline.open(QIODevice::ReadOnly));
        const QByteArray page = offline.readAll();
        // The list needs a single element type, so the WebView pointer is cast to the QWebView
        // pointer that the other two already are.
        for (QWebView* view : {static_cast<QWebView*>(VorlaTest::child<WebView>(w, "favoritesView")),
                               VorlaTest::child<QWebView>(w, "bt_comment_webView"),
                               VorlaTest::child<QWebView>(w, "httpftp_comment_webView")}) {
            // The page is set from memory, and the qrc base address lets its relative links
            // resolve within the resources. The bridge must be available under this address as
            // well as on the server's pages.
            view->setContent(page, QString(), QUrl(QStringLiteral("qrc:/web/views/")));
            QTRY_COMPARE(evaluate(view->page()->mainFrame(), "document.getElementById('info').textContent"),
                         QStringLiteral("Unable to connect to server"));
            QCOMPARE(evaluate(view->page()->mainFrame(), "typeof webFrameTalker"), QStringLiteral("object"));
        }
        // Loads the comment page in this view too, so that the keys it asks its bridge for are
        // part of the next check.
        QVERIFY(loadAndWait(VorlaTest::child<QWebView>(w, "httpftp_comment_webView"),
                            QUrl(VorlaTest::inside(w).commentUrl)));
    }

    void noPageAsksForAnotherKey()
    {
        // Every page shown above (search with results, comments, favourites, offline page)
        // asked its bridge only for keys of its own table.
        QCOMPARE(m_misses, QStringList());
    }

    // Takes a range from the real table and stores its first address as the user's own, so the
    // test does not depend on where a given address happens to be listed.
    void countryOfTheUser()
    {
        MainWindow& w = *m_window;
        // The table is read once a page asks the bridge for it.
        ApWebFrameTalker bridge(nullptr, nullptr, &VorlaTest::inside(w).initDoc, &w, ApWebFrameTalker::SearchView);
        // Asking is what starts the reading of the table, so this call is repeated until the table
        // is there.
        QTRY_VERIFY_WITH_TIMEOUT(bridge.isGeoLocationLoaded(), 30000);
        // The test runs away from the program folder: the shipped table comes from there.
        if (w.manager->geoLocation.locations().isEmpty())
            QVERIFY(w.manager->geoLocation.loadDb(QStringLiteral(VORLA_PROGRAM_DIR "/ldb.vrlc")));
        ApGeoLocation::LocationSet range;
        for (const ApGeoLocation::LocationSet& candidate : w.manager->geoLocation.locations()) {
            // Exactly two characters are taken, so the field needs no terminating zero. Entries
            // marked "-1" or not starting with a letter carry no country and are passed over.
            const QString code = QString::fromLatin1(candidate.country, 2);
            if (code != QLatin1String("-1") && code.at(0).isLetter()) {
                range = candidate;
                break;
            }
        }
        QVERIFY(range.to >= range.from && range.country[0]);
        // Uses the lowest address, so the start of a range must count as inside it. The number is
        // turned into dotted form, for example 3221225991 into 192.0.2.7.
        writeSetting(QStringLiteral("SelfIP"), QHostAddress(range.from).toString());
        // The table's code is compared in lower case, the form in which the bridge gives it to
        // pages.
        QCOMPARE(bridge.getSelfCCode(), QString::fromLatin1(range.country, 2).toLower());
        // Found once, kept for the bridge's life.
        writeSetting(QStringLiteral("SelfIP"), QStringLiteral("not an address"));
        // A new lookup with the text stored above would find no address, so getting the same code
        // again proves that the first result was kept.
        QCOMPARE(bridge.getSelfCCode(), QString::fromLatin1(range.country, 2).toLower());
    }

private:
    QTemporaryDir m_dir;
    // Declared before the window, so both servers outlive it even if cleanup does not run.
    std::unique_ptr<VendorServer::Server> m_server;
    std::unique_ptr<VendorServer::Server> m_foreign;
    std::unique_ptr<MainWindow> m_window;
    UrlCatcher m_catcher;
    // Filled by the lambda in initTestCase with entries of the form "view number: key"; it is not
    // emptied between tests, so it covers the whole run up to the check.
    QStringList m_misses;
};

VORLA_TEST_MAIN(TestWebBridgePages)
#include "test_web_bridge_pages.moc"
