/*
 * Moves cookies in and out of the jar as text. It edits the whole list through allCookies and
 * setAllCookies, so the checks that setCookiesFromUrl makes against a URL don't apply here.
 */
#include "scripting/http_cookies.h"

#include <QNetworkCookie>

Cookies::Cookies(QObject* parent)
    : QNetworkCookieJar(parent)
{
}

void Cookies::addCookie(const QString& cookie)
{
    QList<QNetworkCookie> list = allCookies();
    list.append(QNetworkCookie::parseCookies(cookie.toLatin1()));
    setAllCookies(list);
}

void Cookies::addCookies(const QString& cookies, const QString& separator)
{
    const QStringList parts = cookies.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (const QString& part : parts)
        addCookie(part);
}

QString Cookies::getCookies(const QString& separator) const
{
    QStringList forms;
    const QList<QNetworkCookie> list = allCookies();
    for (const QNetworkCookie& cookie : list) {
        // The full form keeps attributes such as domain and path, so addCookie can parse them
        // back.
        const QByteArray raw = cookie.toRawForm(QNetworkCookie::Full);
        forms.append(QString::fromLatin1(raw.constData()));
    }
    return forms.join(separator);
}

void Cookies::clearCookies()
{
    setAllCookies(QList<QNetworkCookie>());
}
