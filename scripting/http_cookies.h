#pragma once
#include <QNetworkCookieJar>

// Cookie jar of one Http object; adds whole-list operations to the standard jar rules.
class Cookies : public QNetworkCookieJar
{
    Q_OBJECT
public:
    explicit Cookies(QObject* parent = nullptr);

    // Parses the text as a Set-Cookie value and appends what it holds, as parsed.
    void addCookie(const QString& cookie);
    void addCookies(const QString& cookies, const QString& separator);
    // The full raw form of every cookie, joined by the separator.
    QString getCookies(const QString& separator) const;
    void clearCookies();
};
