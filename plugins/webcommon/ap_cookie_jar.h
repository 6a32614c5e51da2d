#pragma once
#include <QNetworkCookie>
#include <QNetworkCookieJar>

// The cookie jar of the helper programs' web views. Cookies go through the standard checks:
// a page sets cookies only for its own domain, missing domain and path come from the
// address, a newer cookie replaces one of the same name, domain and path, and an expired
// one deletes it.
class ApCookieJar : public QNetworkCookieJar
{
    Q_OBJECT
public:
    explicit ApCookieJar(QObject* parent = nullptr);
    ~ApCookieJar() override;

    QList<QNetworkCookie> cookiesForUrl(const QUrl& url) const override;
    // True when at least one cookie of the list was stored.
    bool setCookiesFromUrl(const QList<QNetworkCookie>& cookieList, const QUrl& url) override;
};
