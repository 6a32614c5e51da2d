// The HTTP/FTP page's URL probe: asks the server for the URL's headers and proposes a file name.
#include "dialogs/newtask/ap_new_task_dialog.h"

#include "ui_ap_new_task_dialog.h"

#include "dialogs/newtask/ap_http_ftp_task_rules.h"
#include "engine/ap_vrl_manager.h"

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
    probeUrl = ApHttpClient::urlFromText(url);
    ApHttpHeader fields;
    fields.setValue(QStringLiteral("Accept"), QStringLiteral("*/*"));
    if (params)
        fields.setValue(QStringLiteral("User-Agent"), params->userAgent);
    // Credentials never travel in the Referer, and a fragment is the page's own.
    const QString referer = ui->httpftptask_referer_lineEdit->text().trimmed();
    fields.setValue(QStringLiteral("Referer"),
                    ApHttpClient::urlFromText(withoutUserInfo(referer.isEmpty() ? url : referer))
                        .toString(QUrl::RemoveFragment | QUrl::FullyEncoded));
    fields.setValue(QStringLiteral("Cache-Control"), QStringLiteral("no-cache"));
    // The URL's login goes with it, and only with it: a redirect elsewhere carries none.
    probe.get(probeUrl, fields, ApVrlManager::transfersProxy());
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
        // Resolved against the address that answered, as a download's connection does.
        startHttpRequest(probeUrl.resolved(ApHttpClient::urlFromField(location)).toString(QUrl::FullyEncoded));
        return;
    }

    if (status == 200) {
        QString name = contentDispositionFileName(
            ApHttpClient::textOfField(header.value(QStringLiteral("Content-Disposition"))));
        if (name.isNull())
            name = lastPathSegment(probeUrl.toString(QUrl::FullyEncoded));
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
        ui->httpftptask_rename_lineEdit->setText(fileNameFromOutside(name, now));
    }
    probe.abort();
}
