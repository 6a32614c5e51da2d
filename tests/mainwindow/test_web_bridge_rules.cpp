// The bridge's own rules, on bridges without a main window: which pages count as the
// program's own, the page-translation tables, the content lock and the comment marks.
#include "support/vorla_test.h"

#include "mainwindow/ap_web_frame_talker.h"
#include "web_pages_fixture.h"

#include <QWebFrame>
#include <QWebPage>

using namespace WebPagesFixture;

namespace {

const QString Server = QStringLiteral("http://127.0.0.1:8765");

// A page showing the offline page's base, so that the bridge's acting slots work.
struct TrustedFrame
{
    QWebPage page;
    // The second argument of setHtml becomes the frame's base URL. "qrc:/web/views/" is one of the
    // addresses trustedPages expects to be accepted, so a bridge on this frame may act without any
    // page being fetched.
    TrustedFrame() { page.mainFrame()->setHtml(QStringLiteral("<p>x</p>"), QUrl(QStringLiteral("qrc:/web/views/"))); }
    // The page owns the frame, so this object must outlive a bridge that was given the pointer.
    // commentMarks declares it before its bridges for that reason.
    QWebFrame* frame() { return page.mainFrame(); }
};

} // namespace

// The address and name rules are static and are called directly. The other rules need a bridge,
// built fresh in each test with null for what it does not use and with the shared m_doc. Settings
// are stored outside the bridges and survive from one slot to the next, so a test that depends on
// them first writes or clears its own keys.
class TestWebBridgeRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ApUtilities::VorlaDocs::loadInitDoc(m_doc);
        // Set after the load, so that whatever address the load puts there is replaced.
        // plainValues relies on it when it expects getHomeUrl to return Server.
        m_doc.serverBaseUrl = Server;
    }

    // The rows change one part of an accepted address at a time: scheme, host, port, user
    // information or resource folder. Path, query and fragment do not matter on the server, but a
    // resource must lie below one of the two bundle folders.
    void trustedPages_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("the bundle") << "qrc:/sview/" << true;
        QTest::newRow("a bundle page") << "qrc:/sview/search.html" << true;
        QTest::newRow("the offline page") << "qrc:/web/views/" << true;
        QTest::newRow("another resource") << "qrc:/icons/new.png" << false;
        // "qrc:/sviewer/" begins with "qrc:/sview", so a prefix comparison without the closing
        // slash would let this address through.
        QTest::newRow("a prefix without its slash") << "qrc:/sviewer/x.html" << false;
        QTest::newRow("the server") << "http://127.0.0.1:8765/vrl/pub/x.html" << true;
        QTest::newRow("the server with a query") << "http://127.0.0.1:8765/a?b=c#d" << true;
        QTest::newRow("another port") << "http://127.0.0.1:8766/vrl/pub/x.html" << false;
        QTest::newRow("no port") << "http://127.0.0.1/x.html" << false;
        // Hosts are compared as text and not resolved: "localhost" is refused although it usually
        // leads to the same machine.
        QTest::newRow("another name for the host") << "http://localhost:8765/x.html" << false;
        // Host and port both match here; the user name before the @ alone makes the address
        // foreign.
        QTest::newRow("user information") << "http://user@127.0.0.1:8765/x.html" << false;
        QTest::newRow("another scheme") << "https://127.0.0.1:8765/x.html" << false;
        QTest::newRow("about:blank") << "about:blank" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("data") << "data:text/html,<p>x</p>" << false;
    }

    void trustedPages()
    {
        QFETCH(QString, url);
        QFETCH(bool, trusted);
        QCOMPARE(ApWebFrameTalker::isTrustedPageUrl(QUrl(url), Server), trusted);
    }

    void defaultPorts_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("http and 80") << "http://vendor.example" << "http://vendor.example:80/x" << true;
        QTest::newRow("https and 443") << "https://vendor.example" << "https://vendor.example:443/x" << true;
        QTest::newRow("https and 80") << "https://vendor.example" << "https://vendor.example:80/x" << false;
        // QUrl turns the host into lower case when it parses the address, so capitals make no
        // difference.
        QTest::newRow("host in capitals") << "http://vendor.example" << "http://VENDOR.example/x" << true;
    }

    void defaultPorts()
    {
        QFETCH(QString, server);
        QFETCH(QString, url);
        QFETCH(bool, trusted);
        QCOMPARE(ApWebFrameTalker::isTrustedPageUrl(QUrl(url), server), trusted);
    }

    // Accepted names have 1 to 32 characters; the rows with 32 and 33 letters stand on either side
    // of the limit. The dot and the slash are refused even inside a name, which also rules out
    // "../x".
    void serviceNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("demo") << "vorlademo" << true;
        QTest::newRow("dash and underscore") << "my-site_2" << true;
        QTest::newRow("32 characters") << QString(32, QLatin1Char('a')) << true;
        QTest::newRow("33 characters") << QString(33, QLatin1Char('a')) << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent folder") << "../x" << false;
        QTest::newRow("a folder") << "a/b" << false;
        QTest::newRow("a dot") << "a.b" << false;
    }

    void serviceNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(ApWebFrameTalker::isServiceName(name), accepted);
    }

    // With no translator installed, a lookup returns the English source text from the table of the
    // bridge's view: 0 is search, 1 comment and 2 favourites. A key missing from that table gives
    // an empty string, even if another view has it.
    void translationsWithoutTranslator_data()
    {
        QTest::addColumn<int>("viewCat");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("search: a plain key") << 0 << "translate" << "Search" << "Search";
        QTest::newRow("search: #over18") << 0 << "translate" << "#over18" << "Please confirm you are over 18 years old";
        QTest::newRow("search: #failconnectserver")
            << 0 << "translate" << "#failconnectserver" << "Failed to connect to server. Please try it again later.";
        QTest::newRow("search: the key without colon")
            << 0 << "translate" << "Please enter web video URL" << "Please enter web video URL";
        // Lookup goes by key alone. A text that a key leads to is not found when it is itself used
        // as the key, and the answer is empty.
        QTest::newRow("search: a source text is no key") << 0 << "translate" << "Enter a valid web video URL" << "";
        QTest::newRow("comment: a search key") << 1 << "translate" << "Search" << "";
        QTest::newRow("comment: its own key") << 1 << "translate" << "Already made a comment" << "Already made a comment";
        QTest::newRow("favourites: Movie") << 2 << "translate" << "Movie" << "Movie";
        QTest::newRow("favourites: a comment key") << 2 << "translate" << "Submit" << "";
        // The method name is compared with its case, so "Translate" is as unknown as "lookup" and
        // gives an empty string, not an error.
        QTest::newRow("method in another case") << 0 << "Translate" << "Search" << "";
        QTest::newRow("another method") << 0 << "lookup" << "Search" << "";
        QTest::newRow("every table: the offline text") << 2 << "translate" << "Unable to connect to server"
                                                       << "Unable to connect to server";
    }

    void translationsWithoutTranslator()
    {
        QFETCH(int, viewCat);
        QFETCH(QString, method);
        QFETCH(QString, key);
        QFETCH(QString, text);
        // The view category decides which table the bridge gets, so each row needs a bridge of its
        // own.
        ApWebFrameTalker bridge(nullptr, nullptr, &m_doc, nullptr, ApWebFrameTalker::ViewCat(viewCat));
        QCOMPARE(bridge.universeMethod(method, key), text);
    }

    void tableSizes()
    {
        // The search page's table: the fixed keys and "#noresults" for an empty answer.
        const int sizes[] = {53, 14, 5};
        for (int cat = 0; cat < 3; ++cat) {
            ApWebFrameTalker bridge(nullptr, nullptr, &m_doc, nullptr, ApWebFrameTalker::ViewCat(cat));
            // The table is read straight after construction, so the constructor must have filled
            // it. Adding or dropping a key in a view's table means changing its number in sizes,
            // which is indexed by view category.
            QCOMPARE(bridge.translations.size(), sizes[cat]);
        }
    }

    // The rows are judged against the keywords "aaaa, bbbb, cccc" that contentLock stores. A word
    // of the input is looked for inside the keywords, not the other way round: "bb" is caught
    // because "bbbb" contains it. The comparison keeps the case, so "BB" passes.
    void contentLock_data()
    {
        QTest::addColumn<bool>("askedFirst");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("filtered");
        QTest::newRow("part of a keyword") << true << "bb" << true;
        QTest::newRow("in capitals") << true << "BB" << false;
        // An empty string is contained in every keyword, so blanks must yield no word at all or
        // this input would be filtered.
        QTest::newRow("blanks") << true << "   " << false;
        QTest::newRow("one word of several") << true << "xyz cccc" << true;
        // The filter works only after isContentLocked has been called on the same bridge. Until
        // then the same "bb" that is caught in the first row passes.
        QTest::newRow("before the lock was asked") << false << "bb" << false;
    }

    void contentLock()
    {
        QFETCH(bool, askedFirst);
        QFETCH(QString, input);
        QFETCH(bool, filtered);
        // Both settings are written before the bridge exists, so it finds them whenever it reads
        // them. The stored phrase is what makes isContentLocked true.
        writeSetting(QStringLiteral("Config/Content/Phrase"), QStringLiteral("secret"));
        writeSetting(QStringLiteral("Config/Content/Keywords"), QStringLiteral("aaaa, bbbb, cccc"));
        ApWebFrameTalker bridge(nullptr, nullptr, &m_doc, nullptr, ApWebFrameTalker::SearchView);
        if (askedFirst)
            QVERIFY(bridge.isContentLocked());
        QCOMPARE(bridge.containsFilteredKeywords(input), filtered);
    }

    void contentLockOff()
    {
        // The empty value clears the whole group, including the phrase and keywords left by
        // contentLock. With no phrase there is no lock, and asking for it first does not make the
        // old keyword "aaaa" count.
        writeSetting(QStringLiteral("Config/Content"), QVariant());
        ApWebFrameTalker bridge(nullptr, nullptr, &m_doc, nullptr, ApWebFrameTalker::SearchView);
        QVERIFY(!bridge.isContentLocked());
        QVERIFY(!bridge.containsFilteredKeywords(QStringLiteral("aaaa")));
    }

    // Works on two stored tasks: 1765000001 has no mark and gets one, 1765000002 holds a 2. The
    // value 1 is the one that means commented, so a reader must compare with 1 and not merely test
    // for a value other than zero.
    void commentMarks()
    {
        writeSetting(QStringLiteral("DownloadTasks"), QVariant());
        writeSetting(QStringLiteral("DownloadTasks/1765000001/TaskType"), 3);
        writeSetting(QStringLiteral("DownloadTasks/1765000002/TaskType"), 3);
        writeSetting(QStringLiteral("DownloadTasks/1765000002/CommentedFlag"), 2);
        TrustedFrame shown;
        {
            // This bridge lives in its own block, so that the next one cannot share its memory and
            // has to find the mark in the settings. Both get a trusted frame, which
            // markAsCommented needs to take effect.
            ApWebFrameTalker bridge(nullptr, shown.frame(), &m_doc, nullptr, ApWebFrameTalker::CommentView);
            bridge.taskKey = QStringLiteral("1765000001");
            QVERIFY(!bridge.isTaskCommented());
            bridge.markAsCommented();
            QVERIFY(bridge.isTaskCommented());
        }
        // Another run of the program: a new bridge reads the stored mark.
        ApWebFrameTalker bridge(nullptr, shown.frame(), &m_doc, nullptr, ApWebFrameTalker::CommentView);
        bridge.taskKey = QStringLiteral("1765000001");
        QVERIFY(bridge.isTaskCommented());
        QCOMPARE(readSetting(QStringLiteral("DownloadTasks/1765000001/CommentedFlag")).toInt(), 1);
        bridge.taskKey = QStringLiteral("1765000002");
        QVERIFY(!bridge.isTaskCommented()); // a stored 2

        // No key, a deleted task or a key reaching elsewhere: nothing is written.
        for (const QString& key : {QString(), QStringLiteral("1765000009"), QStringLiteral("1765000001/x"),
                                   QStringLiteral("../Config")}) {
            bridge.taskKey = key;
            // The key becomes part of a settings path, so it must name an existing task before
            // anything is written. Otherwise a deleted task would come back as a group holding
            // just a mark.
            bridge.markAsCommented();
            QVERIFY(!bridge.isTaskCommented());
        }
        ApSettings settings;
        settings.beginGroup(QStringLiteral("DownloadTasks"));
        QCOMPARE(settings.childGroups(), (QStringList{"1765000001", "1765000002"}));
        // An empty key would put the mark directly below "DownloadTasks", because QSettings merges
        // repeated slashes. It would then show up here as a child key.
        QVERIFY(settings.childKeys().isEmpty());
        // Checked by itself, because a group nested below 1765000001 would not change the list of
        // child groups compared above.
        QVERIFY(!settings.contains(QStringLiteral("1765000001/x/CommentedFlag")));
    }

    void hashes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("btInfoHash");
        QTest::addColumn<QString>("fileSha1");
        QTest::addColumn<QString>("hash");
        // Sixteen, sixteen and eight digits make 40, the length of a SHA-1 in hexadecimal. The
        // torrent row wraps it in a blank and a line break, which getHash must trim; the row with
        // 39 digits gives an empty hash.
        const QString h40 = QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567");
        QTest::newRow("torrent") << 0 << QStringLiteral(" ") + h40 + QStringLiteral("\n") << "" << h40;
        QTest::newRow("file") << 1 << "" << h40 << h40;
        QTest::newRow("file hash of 39 characters") << 1 << "" << h40.left(39) << "";
        // Both hashes are filled in, yet the answer is empty: the task type picks the field, 0 for
        // btInfoHash and 1 for fileSha1, and -1 picks neither.
        QTest::newRow("search and favourites bridges") << -1 << h40 << h40 << "";
    }

    void hashes()
    {
        QFETCH(int, type);
        QFETCH(QString, btInfoHash);
        QFETCH(QString, fileSha1);
        QFETCH(QString, hash);
        ApWebFrameTalker bridge(nullptr, nullptr, &m_doc, nullptr, ApWebFrameTalker::CommentView);
        // For -1 the field is left alone, so that row also checks that a new bridge starts with
        // -1.
        if (type >= 0)
            bridge.commentTaskType = type;
        bridge.btInfoHash = btInfoHash;
        bridge.fileSha1 = fileSha1;
        QCOMPARE(bridge.getCommentTaskType(), type);
        QCOMPARE(bridge.getHash(), hash);
    }

    void plainValues()
    {
        ApWebFrameTalker bridge(nullptr, nullptr, &m_doc, nullptr, ApWebFrameTalker::SearchView);
        QCOMPARE(bridge.getHomeUrl(), Server);
        QCOMPARE(bridge.getVorlaVersion(), 135);
        QVERIFY(!bridge.isGeoLocationLoaded());
        // Without the table the country code is an empty string, so callers can ask before the
        // location is loaded.
        QCOMPARE(bridge.getSelfCCode(), QString()); // no geo table yet
    }

private:
    // Bridges receive a pointer to this member. It belongs to the test object and so outlives the
    // bridges, which are local to the slots.
    ApUtilities::VorlaDocs::ApInitDoc m_doc;
};

VORLA_TEST_MAIN(TestWebBridgeRules)
#include "test_web_bridge_rules.moc"
