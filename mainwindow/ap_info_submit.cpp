/*
 * Sends a form text off and reads an IPv4 address out of a reply body. submit only starts the
 * request and keeps no hold on it; selfIpFromReply uses no state of the object, so it can be fed a
 * body from anywhere.
 */
#include "mainwindow/ap_info_submit.h"

#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

ApInfoSubmit::ApInfoSubmit(QObject*)
    : QObject(nullptr)
{
}

bool ApInfoSubmit::submit(const QString& url, const QString& text)
{
    // The text has to be form-encoded already, as it is posted as it stands; escapes in the URL
    // are kept and not encoded a second time.
    QNetworkRequest request(QUrl::fromEncoded(url.toLocal8Bit()));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    manager.post(request, text.toUtf8());
    return true;
}

namespace {

bool isDottedIpv4(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    for (int i = 1; i <= 4; ++i) {
        if (match.captured(i).toInt() > 255)
            return false;
    }
    return true;
}

} // namespace

QString ApInfoSubmit::selfIpFromReply(const QByteArray& body)
{
    const QLatin1String marker("@[vrl]@");
    // A NUL byte also ends the text, so a marker behind one is not found.
    const QByteArray limited = body.left(int(MaxReplyBytes));
    const int zero = limited.indexOf('\0');
    const QString text = QString::fromLatin1(zero < 0 ? limited : limited.left(zero));

    const int first = text.indexOf(marker);
    if (first < 0)
        return QString();
    const int start = first + marker.size();
    const int second = text.indexOf(marker, start);
    if (second < 0)
        return QString();
    const QString between = text.mid(start, second - start);
    if (between == QLatin1String("##"))
        return QString();
    const QStringList parts = between.split(QStringLiteral("=>"), Qt::SkipEmptyParts);
    if (parts.size() < 2 || parts.first() != QLatin1String("selfip"))
        return QString();
    return isDottedIpv4(parts.at(1)) ? parts.at(1) : QString();
}
