// The HTTP/FTP page's URL probe: asks the server for the URL's headers and proposes a file name.
#include "dialogs/newtask/ap_new_task_dialog.h"

#include "ui_ap_new_task_dialog.h"

#include "dialogs/newtask/ap_http_ftp_task_rules.h"

#include <QDateTime>
#include <QUrl>

using namespace ApHttpFtpTaskRules;

namespace {
// Redirects followed from one probed URL; the next one ends the probe.
const int kMaxProbeRedirects = 10;
} // namespace

void ApNewTaskDialog::on_httpftptask_url_lineEdit_editingFinished()
{
    const QString text = ui->httpftptask_url_lineEdit->text();
    if (text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        startProbe(text);
}

void ApNewTaskDialog::startProbe(const QString& url)
{
    probeRedirects = 0;
    startHttpRequest(url);
}

void ApNewTaskDialog::startHttpRequest(const QString& url)
{
    const QUrl parsed(url);
    const bool https = parsed.scheme().toLower() == QLatin1String("https");
    const ApHttpClient::ConnectionMode mode = https ? ApHttpClient::ConnectionModeHttps : ApHttpClient::ConnectionModeHttp;
    probe.setHost(parsed.host(), mode, quint16(parsed.port(https ? 443 : 80)));
    // Always set: a redirect to a URL without a login must not carry the previous one.
    probe.setUser(parsed.userName(QUrl::FullyDecoded), parsed.password(QUrl::FullyDecoded));

    probePath = parsed.path(QUrl::FullyDecoded);
    QString path = QString::fromLatin1(QUrl::toPercentEncoding(probePath, "!$&'()*+,;=:@/"));
    if (path.isEmpty())
        path = QStringLiteral("/");
    if (parsed.hasQuery())
        path += QLatin1Char('?') + parsed.query(QUrl::FullyEncoded);

    probeHeader = ApHttpRequestHeader(QStringLiteral("GET"), path, 1, 1);
    probeHeader.setValue(QStringLiteral("Host"), ApHttpRequestHeader::hostFieldOf(parsed));
    probeHeader.setValue(QStringLiteral("Accept"), QStringLiteral("*/*"));
    if (params)
        probeHeader.setValue(QStringLiteral("User-Agent"), params->userAgent);
    // Credentials never travel in the Referer, and a fragment is the page's own.
    const QString referer = ui->httpftptask_referer_lineEdit->text().trimmed();
    probeHeader.setValue(QStringLiteral("Referer"),
                         QUrl(withoutUserInfo(referer.isEmpty() ? url : referer)).toString(QUrl::RemoveFragment));
    probeHeader.setValue(QStringLiteral("Cache-Control"), QStringLiteral("no-cache"));
    probeHeader.setValue(QStringLiteral("Connection"), QStringLiteral("close"));
    probe.request(probeHeader);
}

void ApNewTaskDialog::responseHeaderCallback(const ApHttpResponseHeader& header)
{
    const QString location = header.value(QStringLiteral("Location"));
    const int status = header.statusCode();

    if (ApHttpResponseHeader::isRedirect(status) && !location.isEmpty()) {
        if (probeRedirects >= kMaxProbeRedirects) {
            probe.abort();
            return;
        }
        ++probeRedirects;
        const QUrl target(location);
        const QString next = target.isRelative()
            ? QUrl(ui->httpftptask_url_lineEdit->text().trimmed()).resolved(target).toString()
            : location;
        startHttpRequest(next);
        return;
    }

    if (status == 200) {
        QString name = contentDispositionFileName(header.value(QStringLiteral("Content-Disposition")));
        if (name.isNull())
            name = probePath.mid(probePath.lastIndexOf(QLatin1Char('/')) + 1);
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
        ui->httpftptask_rename_lineEdit->setText(fileNameFromOutside(name, now));
    }
    probe.abort();
}
