// The helper programs' cookie jar: what a page may store and what goes back.
#include "plugins/webcommon/ap_cookie_jar.h"
#include "support/vorla_test.h"

#include <QNetworkCookie>

namespace {
QNetworkCookie cookie(const QByteArray& name, const QByteArray& value, const QString& domain = QString())
{
    QNetworkCookie c(name, value);
    if (!domain.isEmpty())
        c.setDomain(domain);
    return c;
}
}

class TestCookieJar : public QObject
{
    Q_OBJECT
private slots:
    void storing_data();
    void storing();
    void duplicateIsHeldOnce();
    void cookieWithoutDomainGoesBackToItsHost();
    void expiredCookieDeletesTheStoredOne();
};

void TestCookieJar::storing_data()
{
    QTest::addColumn<QList<QNetworkCookie>>("cookies");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("stored");
    QTest::newRow("empty list") << QList<QNetworkCookie>() << QStringLiteral("http://127.0.0.1/") << false;
    QTest::newRow("another site's domain")
        << QList<QNetworkCookie>{cookie("a", "1", QStringLiteral("example.org"))}
        << QStringLiteral("http://127.0.0.1/") << false;
    QTest::newRow("own host") << QList<QNetworkCookie>{cookie("a", "1")} << QStringLiteral("http://127.0.0.1/") << true;
    QTest::newRow("one of two accepted")
        << QList<QNetworkCookie>{cookie("a", "1", QStringLiteral("example.org")), cookie("b", "2")}
        << QStringLiteral("http://127.0.0.1/") << true;
}

void TestCookieJar::storing()
{
    QFETCH(QList<QNetworkCookie>, cookies);
    QFETCH(QString, from);
    QFETCH(bool, stored);
    ApCookieJar jar;
    QCOMPARE(jar.setCookiesFromUrl(cookies, QUrl(from)), stored);
    for (const QNetworkCookie& c : jar.cookiesForUrl(QUrl(QStringLiteral("http://example.org/"))))
        QFAIL(qPrintable(QStringLiteral("planted cookie %1 comes back").arg(QString::fromLatin1(c.name()))));
}

void TestCookieJar::duplicateIsHeldOnce()
{
    ApCookieJar jar;
    const QUrl page(QStringLiteral("http://127.0.0.1:8080/a/page.html"));
    QVERIFY(jar.setCookiesFromUrl({cookie("id", "1")}, page));
    QVERIFY(jar.setCookiesFromUrl({cookie("id", "2")}, page));
    const QList<QNetworkCookie> back = jar.cookiesForUrl(page);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.first().value(), QByteArray("2"));
}

void TestCookieJar::cookieWithoutDomainGoesBackToItsHost()
{
    ApCookieJar jar;
    QVERIFY(jar.setCookiesFromUrl({cookie("session", "abc")}, QUrl(QStringLiteral("http://127.0.0.1:8080/dir/p"))));
    const QList<QNetworkCookie> back = jar.cookiesForUrl(QUrl(QStringLiteral("http://127.0.0.1:8080/dir/q")));
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.first().value(), QByteArray("abc"));
    QVERIFY(jar.cookiesForUrl(QUrl(QStringLiteral("http://localhost:8080/dir/q"))).isEmpty());
}

void TestCookieJar::expiredCookieDeletesTheStoredOne()
{
    ApCookieJar jar;
    const QUrl page(QStringLiteral("http://127.0.0.1/"));
    QVERIFY(jar.setCookiesFromUrl({cookie("id", "1")}, page));
    QNetworkCookie expired = cookie("id", "gone");
    expired.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(-1));
    jar.setCookiesFromUrl({expired}, page);
    QVERIFY(jar.cookiesForUrl(page).isEmpty());
}

VORLA_TEST_MAIN(TestCookieJar)
#include "test_cookie_jar.moc"
