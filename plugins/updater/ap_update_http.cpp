/*
 * Fetches one small document into a buffer owned by the caller. startDownload sends the request
 * and starts the timer, and the reply's signals then drive the header check, the collecting of
 * m_body and the finish. The target is written only on success, just before
 * fileDownloadedToMemory, and must live until then. Errors during the transfer go through fail,
 * whose aborted flag keeps later events from reporting a second outcome.
 */
#include "plugins/updater/ap_update_http.h"

#include <QAuthenticator>
#include <QNetworkReply>
#include <QNetworkRequest>

ApUpdateHttp::ApUpdateHttp(QObject* parent, int timeoutMs)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(timeoutMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { fail(tr("Download failed: %1.").arg(tr("no answer in time"))); });
    // Credentials go only where the address names them; a server asking for others gets none.
    connect(&m_manager, &QNetworkAccessManager::authenticationRequired, this,
            &ApUpdateHttp::authenticationRequiredCallback);
}

ApUpdateHttp::~ApUpdateHttp()
{
    if (m_reply) {
        // abort() emits finished, which must not call into an object that is being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

QUrl ApUpdateHttp::requestUrl(const QString& address)
{
    QUrl url(address);
    // "HTTPS" becomes "https", while "ftp" or a missing scheme becomes "http".
    const bool tls = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    url.setScheme(tls ? QStringLiteral("https") : QStringLiteral("http"));
    url.setQuery(QString());
    url.setFragment(QString());
    if (url.path().isEmpty())
        url.setPath(QStringLiteral("/"));
    return url;
}

// The true returned says only that the request was sent; failures arrive later through
// errorMessageSignal.
bool ApUpdateHttp::startDownload(const QString& address, QByteArray* target)
{
    memoryBuffer = target;
    aborted = false;
    m_body.clear();
    QNetworkRequest request(requestUrl(address));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    m_reply = m_manager.get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &ApUpdateHttp::responseHeaderCallback);
    connect(m_reply, &QNetworkReply::readyRead, this, &ApUpdateHttp::readBodyCallback);
    connect(m_reply, &QNetworkReply::finished, this, &ApUpdateHttp::requestFinishedCallback);
    // Limits the whole transfer, as arriving data does not restart it.
    m_timer.start();
    return true;
}

void ApUpdateHttp::responseHeaderCallback()
{
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status has arrived yet, so there is nothing to judge.
    if (!status.isValid())
        return;
    switch (status.toInt()) {
    case 200:
    case 301:
    case 302:
    case 303:
    case 307:
        return;
    default:
        // Any other status, such as 404, ends the request here without waiting for its body.
        fail(tr("Request failed: %1").arg(m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
    }
}

void ApUpdateHttp::readBodyCallback()
{
    if (aborted || !m_reply)
        return;
    m_body += m_reply->readAll();
    // The document is a few lines; anything this large is not one.
    if (m_body.size() > kMaxDocumentSize)
        fail(tr("Download failed: %1.").arg(tr("the document is too large")));
}

void ApUpdateHttp::requestFinishedCallback()
{
    if (aborted || !m_reply)
        return;
    m_timer.stop();
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    // Qt does not allow a reply to be deleted directly in a slot of its finished signal.
    reply->deleteLater();
    const bool hasStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    // An HTTP status is judged by its header; only a transport failure ends here as an error.
    if (reply->error() != QNetworkReply::NoError && !hasStatus) {
        emit errorMessageSignal(tr("Download failed: %1.").arg(reply->errorString()));
        return;
    }
    // Picks up bytes not yet taken by readBodyCallback, which is why the size is checked again.
    m_body += reply->readAll();
    if (m_body.size() > kMaxDocumentSize) {
        emit errorMessageSignal(tr("Download failed: %1.").arg(tr("the document is too large")));
        return;
    }
    if (memoryBuffer)
        *memoryBuffer = m_body;
    emit fileDownloadedToMemory();
}

void ApUpdateHttp::authenticationRequiredCallback(QNetworkReply*, QAuthenticator*)
{
}

void ApUpdateHttp::fail(const QString& message)
{
    if (aborted)
        return;
    // Set first, so that whatever the steps below trigger finds the request already over.
    aborted = true;
    m_timer.stop();
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        // abort() emits finished at once; still connected, it would re-enter
        // requestFinishedCallback.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    emit errorMessageSignal(message);
}
