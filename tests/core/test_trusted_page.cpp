// Which pages may use a web view's bridge: the program's own resource folders and exactly the
// vendor server's scheme, host and port, in both programs that show such pages.
#include "support/vorla_test.h"

#include "core/ap_trusted_page.h"

class TestTrustedPage : public QObject
{
    Q_OBJECT

private slots:
    // Every row holds the server address, the page address and the expected verdict, and pages()
    // runs once per row. The list of resource folders is not a column: pages() passes the single
    // entry "/web/views/", so the qrc rows are judged against that one folder.
    void pages_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("trusted");
        const QString server = QStringLiteral("http://127.0.0.1:8765");
        QTest::newRow("a page of a listed folder") << server << "qrc:/web/views/offline.html" << true;
        QTest::newRow("a folder this program does not list") << server << "qrc:/sview/search.html" << false;
        QTest::newRow("another resource") << server << "qrc:/icons/new.png" << false;
        // This path also begins with "/web/views", so the refusal depends on the match taking in
        // the closing slash of the listed folder.
        QTest::newRow("a folder name without its slash") << server << "qrc:/web/viewsx/a.html" << false;
        QTest::newRow("the server") << server << "http://127.0.0.1:8765/vrl/pub/x.html?a=b#c" << true;
        QTest::newRow("another port") << server << "http://127.0.0.1:8766/x.html" << false;
        // An http address without a port means port 80, which differs from the server's 8765.
        QTest::newRow("the default port") << server << "http://127.0.0.1/x.html" << false;
        // Hosts are compared as written and not resolved, so a name that usually reaches the same
        // machine is still refused.
        QTest::newRow("another name for the host") << server << "http://localhost:8765/x.html" << false;
        QTest::newRow("user information") << server << "http://u:p@127.0.0.1:8765/x.html" << false;
        QTest::newRow("https to an http server") << server << "https://127.0.0.1:8765/x.html" << false;
        // An explicit default port equals an omitted one: a server address without a port stands
        // for 80 under http and 443 under https. That is why https with port 80 is refused below.
        QTest::newRow("http and 80") << "http://vendor.example" << "http://vendor.example:80/x" << true;
        QTest::newRow("https and 443") << "https://vendor.example" << "https://vendor.example:443/x" << true;
        QTest::newRow("https and 80") << "https://vendor.example" << "https://vendor.example:80/x" << false;
        // Addresses name hosts in lower case whatever was typed.
        QTest::newRow("host in capitals") << "http://Vendor.example" << "http://VENDOR.example/x" << true;
        // QUrl puts the scheme in lower case when it parses an address, so both sides read "http".
        QTest::newRow("scheme in capitals") << "HTTP://vendor.example" << "http://vendor.example/x" << true;
        // Only web pages, even where the server's own address is of another kind.
        QTest::newRow("an ftp server") << "ftp://vendor.example" << "ftp://vendor.example/x.html" << false;
        QTest::newRow("a file server") << "file:///srv" << "file:///srv/x.html" << false;
        QTest::newRow("no server") << "" << "http://127.0.0.1:8765/x.html" << false;
        // Scheme and port agree here, http and its default 80 on both sides, so the server's
        // missing host has to decide the refusal.
        QTest::newRow("a server without a host") << "http:" << "http://127.0.0.1/x.html" << false;
        QTest::newRow("file") << server << "file:///etc/passwd" << false;
        QTest::newRow("data") << server << "data:text/html,<p>x</p>" << false;
        QTest::newRow("about:blank") << server << "about:blank" << false;
        QTest::newRow("empty") << server << "" << false;
    }

    void pages()
    {
        QFETCH(QString, server);
        QFETCH(QString, url);
        QFETCH(bool, trusted);
        QCOMPARE(ApUtilities::isTrustedPageUrl(QUrl(url), QUrl(server), {QStringLiteral("/web/views/")}), trusted);
    }
};

VORLA_TEST_MAIN(TestTrustedPage)
#include "test_trusted_page.moc"
