#include "plugins/webcommon/ap_cookie_jar.h"

ApCookieJar::ApCookieJar(QObject* parent)
    : QNetworkCookieJar(parent)
{
}

ApCookieJar::~ApCookieJar() = default;

QList<QNetworkCookie> ApCookieJar::cookiesForUrl(const QUrl& url) const
{
    return QNetworkCookieJar::cookiesForUrl(url);
}

bool ApCookieJar::setCookiesFromUrl(const QList<QNetworkCookie>& cookieList, const QUrl& url)
{
    // Storing every cookie as offered would let a page plant cookies for other sites, and
    // cookies without a domain would never be sent back; the base class checks both.
    return QNetworkCookieJar::setCookiesFromUrl(cookieList, url);
}
