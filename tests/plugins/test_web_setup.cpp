// The web-view set-up the image harvester and the geo-location viewer share.
#include "plugins/webcommon/ap_cookie_jar.h"
#include "plugins/webcommon/ap_web_setup.h"
#include "support/vorla_test.h"

#include <QNetworkAccessManager>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

class TestWebSetup : public QObject
{
    Q_OBJECT
private slots:
    void settingsAndJar();
};

void TestWebSetup::settingsAndJar()
{
    QWebView view;
    ApWebSetup::prepareWebView(&view);
    // The attributes are read from the global settings, not from the view, so they hold for each
    // view that does not override them.
    QWebSettings* settings = QWebSettings::globalSettings();
    QVERIFY(settings->testAttribute(QWebSettings::LocalContentCanAccessRemoteUrls));
    QVERIFY(settings->testAttribute(QWebSettings::JavascriptEnabled));
    QVERIFY(settings->testAttribute(QWebSettings::DnsPrefetchEnabled));
    // Browser plug-ins would run native code for any page.
    QVERIFY(!settings->testAttribute(QWebSettings::PluginsEnabled));
    QNetworkCookieJar* jar = view.page()->networkAccessManager()->cookieJar();
    // The manager returns the base type; the cast gives null unless the program's own jar was
    // installed.
    QVERIFY(qobject_cast<ApCookieJar*>(jar));
    // The manager is the jar's parent and so deletes it; nobody else may.
    QCOMPARE(jar->parent(), view.page()->networkAccessManager());
}

VORLA_TEST_MAIN(TestWebSetup)
#include "test_web_setup.moc"
