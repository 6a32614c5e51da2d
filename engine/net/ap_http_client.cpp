#include "engine/net/ap_http_client.h"

#include "engine/net/ap_failure_reason.h"
#include "engine/net/ap_http_access.h"
#include "engine/net/ap_net_timeouts.h"

#include <QAuthenticator>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslError>
#include <QTimer>
#include <QUrl>

// ---------------------------------------------------------------- header types

void ApHttpHeader::setValue(const QString& key, const QString& value)
{
    bool replaced = false;
    for (int i = 0; i < m_fields.size();) {
        if (m_fields[i].first.compare(key, Qt::CaseInsensitive) == 0) {
            if (!replaced) {
                m_fields[i].second = value;
                replaced = true;
                ++i;
            } else {
                m_fields.removeAt(i);
            }
        } else {
            ++i;
        }
    }
    if (!replaced)
        m_fields.append(Field(key, value));
}

void ApHttpHeader::addValue(const QString& key, const QString& value)
{
    m_fields.append(Field(key, value));
}

void ApHttpHeader::removeValue(const QString& key)
{
    for (int i = m_fields.size() - 1; i >= 0; --i) {
        if (m_fields[i].first.compare(key, Qt::CaseInsensitive) == 0)
            m_fields.removeAt(i);
    }
}

QString ApHttpHeader::value(const QString& key) const
{
    for (const Field& f : m_fields) {
        if (f.first.compare(key, Qt::CaseInsensitive) == 0)
            return f.second;
    }
    return QString();
}

bool ApHttpHeader::hasKey(const QString& key) const
{
    for (const Field& f : m_fields) {
        if (f.first.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QStringList ApHttpHeader::keys() const
{
    QStringList out;
    for (const Field& f : m_fields)
        out.append(f.first);
    return out;
}

bool ApHttpHeader::hasContentLength() const
{
    return hasKey(QStringLiteral("Content-Length"));
}

ApHttpHeader::LengthKind ApHttpHeader::contentLengthKind(qint64* length) const
{
    // A transfer coding frames the body itself: a Content-Length beside it tells nothing.
    if (hasKey(QStringLiteral("Transfer-Encoding")))
        return LengthMissing;
    QStringList copies;
    for (const Field& f : m_fields) {
        if (f.first.compare(QLatin1String("Content-Length"), Qt::CaseInsensitive) == 0)
            copies += f.second.split(QLatin1Char(','));
    }
    if (copies.isEmpty())
        return LengthMissing;
    // One length is told once or repeated: any copy that says otherwise, a number or not,
    // contradicts it.
    qint64 first = -1;
    bool numbers = true;
    bool conflict = false;
    for (const QString& copy : copies) {
        const QString text = copy.trimmed();
        bool digits = !text.isEmpty() && text.size() <= 18;
        for (const QChar c : text)
            digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digits) {
            numbers = false;
            continue;
        }
        const qint64 n = text.toLongLong();
        if (first >= 0 && n != first)
            conflict = true;
        if (first < 0)
            first = n;
    }
    if (copies.size() > 1 && (conflict || !numbers))
        return LengthConflict;
    if (!numbers)
        return LengthUnknown;
    if (length)
        *length = first;
    return LengthValid;
}

qint64 ApHttpHeader::contentLength() const
{
    qint64 length = 0;
    return contentLengthKind(&length) == LengthValid ? length : 0;
}

bool ApHttpHeader::contentRange(qint64* first, qint64* last, qint64* complete) const
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*bytes\\s+(\\d{1,18})-(\\d{1,18})/(\\d{1,18}|\\*)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(value(QStringLiteral("Content-Range")));
    if (!match.hasMatch())
        return false;
    const qint64 from = match.captured(1).toLongLong();
    const qint64 to = match.captured(2).toLongLong();
    const QString total = match.captured(3);
    const qint64 length = total == QLatin1String("*") ? -1 : total.toLongLong();
    if (to < from || (length >= 0 && to >= length))
        return false;
    *first = from;
    *last = to;
    *complete = length;
    return true;
}

ApHttpRequestHeader::ApHttpRequestHeader(const QString& method, const QString& path, int majorVer, int minorVer)
{
    setRequest(method, path, majorVer, minorVer);
}

void ApHttpRequestHeader::setRequest(const QString& method, const QString& path, int majorVer, int minorVer)
{
    m_method = method;
    m_path = path;
    m_major = majorVer;
    m_minor = minorVer;
}

ApHttpResponseHeader::ApHttpResponseHeader(int statusCode, const QString& reasonPhrase)
    : m_status(statusCode)
    , m_reason(reasonPhrase)
{
}

// ---------------------------------------------------------------- client

namespace {

// Errors that QNetworkAccessManager derives from an HTTP status: for us those are replies.
bool isStatusError(QNetworkReply::NetworkError e)
{
    const int c = int(e);
    return (c >= 201 && c <= 299) || e == QNetworkReply::ProtocolInvalidOperationError || (c >= 401 && c <= 499);
}

bool holdsLineBreak(const QString& s)
{
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')) || s.contains(QChar(0));
}

QNetworkProxy toNetworkProxy(const ApHttpProxy& p)
{
    switch (p.type) {
    case 0:
        return QNetworkProxy(QNetworkProxy::NoProxy);
    case 1:
        return QNetworkProxy(QNetworkProxy::Socks5Proxy, p.host, quint16(p.port), p.user, p.password);
    case 2:
        return QNetworkProxy(QNetworkProxy::HttpProxy, p.host, quint16(p.port), p.user, p.password);
    default:
        return QNetworkProxy(QNetworkProxy::DefaultProxy);
    }
}

} // namespace

ApHttpClient::ApHttpClient(QObject* parent)
    : QObject(parent)
    , m_manager(new ApHttpAccessManager(this))
{
    connect(m_manager, &QNetworkAccessManager::authenticationRequired, this,
            &ApHttpClient::onAuthenticationRequired);
}

ApHttpClient::~ApHttpClient()
{
    m_queue.clear();
    releaseReply();
}

void ApHttpClient::setHost(const QString& hostName, ConnectionMode mode, quint16 port)
{
    m_target.host = hostName;
    m_target.mode = mode;
    m_target.port = port;
}

void ApHttpClient::setUser(const QString& userName, const QString& password)
{
    m_credentialsTarget = m_target;
    m_hasCredentials = !userName.isEmpty();
    m_user = userName;
    m_password = password;
}

void ApHttpClient::setProxy(const ApHttpProxy& proxy)
{
    m_proxy = proxy;
}

int ApHttpClient::request(const ApHttpRequestHeader& header, const QByteArray& body)
{
    Pending p;
    p.id = ++m_lastId;
    p.target = m_target;
    if (m_hasCredentials && m_credentialsTarget == m_target) {
        p.hasCredentials = true;
        p.user = m_user;
        p.password = m_password;
    }
    p.proxy = m_proxy;
    p.header = header;
    p.body = body;
    m_queue.append(p);
    if (m_state == Unconnected || m_replyFinished)
        scheduleStart();
    return p.id;
}

void ApHttpClient::scheduleStart()
{
    if (m_startScheduled)
        return;
    m_startScheduled = true;
    QTimer::singleShot(0, this, &ApHttpClient::startNext);
}

void ApHttpClient::startNext()
{
    m_startScheduled = false;
    if (m_abortPending || m_queue.isEmpty() || (m_reply && !m_replyFinished))
        return;

    releaseReply();
    m_current = m_queue.takeFirst();
    m_response = ApHttpResponseHeader();
    m_headerEmitted = false;
    m_credentialsOffered = false;
    m_sslErrors.clear();
    m_errorString.clear();
    m_networkError = 0;

    if (m_state != Sending) {
        m_state = Sending;
        const quint64 gen = m_generation;
        emit stateChanged(Sending);
        if (gen != m_generation)
            return; // aborted from a slot
    }

    const Pending& p = m_current;
    QUrl url;
    url.setScheme(p.target.mode == ConnectionModeHttps ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(p.target.host);
    if (p.target.port != 0)
        url.setPort(p.target.port);
    QString path = p.header.path();
    if (path.isEmpty())
        path = QStringLiteral("/");
    const int q = path.indexOf(QLatin1Char('?'));
    url.setPath(q < 0 ? path : path.left(q), QUrl::TolerantMode);
    if (q >= 0)
        url.setQuery(path.mid(q + 1), QUrl::TolerantMode);

    QNetworkRequest req(url);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    req.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    req.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // A server that accepts and then stays silent ends the request as a transport error.
    req.setTransferTimeout(ApNet::inactivityTimeoutMs.load());

    // Fields go out in the caller's order; repeated names are folded into one line.
    QList<QByteArray> names;
    QList<QByteArray> lines;
    for (const ApHttpHeader::Field& f : p.header.values()) {
        // A field holding a line break would smuggle further fields into the request.
        if (f.first.isEmpty() || holdsLineBreak(f.first) || holdsLineBreak(f.second))
            continue;
        if (f.first.compare(QLatin1String("Accept-Encoding"), Qt::CaseInsensitive) == 0)
            continue;
        const QByteArray name = f.first.toLatin1();
        int at = -1;
        for (int i = 0; i < names.size(); ++i) {
            if (qstricmp(names[i].constData(), name.constData()) == 0) {
                at = i;
                break;
            }
        }
        if (at < 0) {
            names.append(name);
            lines.append(f.second.toLatin1());
        } else {
            lines[at] += ", " + f.second.toLatin1();
        }
    }
    for (int i = 0; i < names.size(); ++i)
        req.setRawHeader(names[i], lines[i]);
    // Bodies arrive exactly as stored: a ranged part must never be decoded on the fly.
    req.setRawHeader("Accept-Encoding", "identity");

    m_manager->setProxy(toNetworkProxy(p.proxy));

    const QByteArray method = p.header.method().toLatin1().toUpper();
    QNetworkReply* reply = nullptr;
    if (method == "GET" && p.body.isEmpty())
        reply = m_manager->get(req);
    else if (method == "HEAD")
        reply = m_manager->head(req);
    else
        reply = m_manager->sendCustomRequest(req, method.isEmpty() ? QByteArray("GET") : method, p.body);

    m_reply = reply;
    m_replyFinished = false;
    reply->setReadBufferSize(ReadBufferSize);
    connect(reply, &QNetworkReply::metaDataChanged, this, &ApHttpClient::onMetaDataChanged);
    connect(reply, &QNetworkReply::readyRead, this, &ApHttpClient::onReadyRead);
    connect(reply, &QNetworkReply::downloadProgress, this, &ApHttpClient::onDownloadProgress);
    connect(reply, &QNetworkReply::finished, this, &ApHttpClient::onFinished);
    connect(reply, &QNetworkReply::sslErrors, this, &ApHttpClient::onSslErrors);
}

void ApHttpClient::abort()
{
    const bool busy = m_state == Sending || !m_queue.isEmpty() || (m_reply && !m_replyFinished);
    m_queue.clear();
    if (!busy || m_abortPending)
        return;
    ++m_generation;
    if (m_reply && !m_replyFinished) {
        m_reply->disconnect(this);
        m_replyFinished = true;
        m_reply->abort();
    }
    m_abortPending = true;
    m_errorString = tr("Request aborted");
    // Never inside the caller's stack: the caller may still be in one of our signals.
    QMetaObject::invokeMethod(this, &ApHttpClient::finishAborted, Qt::QueuedConnection);
}

void ApHttpClient::finishAborted()
{
    m_abortPending = false;
    releaseReply();
    finishAll(true);
}

void ApHttpClient::finishAll(bool error)
{
    const bool wasSending = m_state == Sending;
    m_state = Unconnected;
    emit done(error);
    if (wasSending)
        emit stateChanged(Unconnected);
    if (!m_queue.isEmpty() && m_state == Unconnected)
        scheduleStart();
}

void ApHttpClient::releaseReply()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    if (!m_replyFinished)
        reply->abort();
    m_replyFinished = false;
    reply->deleteLater();
}

qint64 ApHttpClient::bytesAvailable() const
{
    return m_reply ? m_reply->bytesAvailable() : 0;
}

QByteArray ApHttpClient::readAll()
{
    return m_reply ? m_reply->readAll() : QByteArray();
}

qint64 ApHttpClient::read(char* data, qint64 maxSize)
{
    return m_reply ? m_reply->read(data, maxSize) : 0;
}

void ApHttpClient::emitHeaderOnce()
{
    if (m_headerEmitted || !m_reply)
        return;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || status.toInt() <= 0)
        return;
    m_headerEmitted = true;
    ApHttpResponseHeader resp(status.toInt(),
                              m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    QList<ApHttpHeader::Field> fields;
    for (const QNetworkReply::RawHeaderPair& h : m_reply->rawHeaderPairs())
        fields.append(ApHttpHeader::Field(QString::fromLatin1(h.first), QString::fromLatin1(h.second)));
    resp.setValues(fields);
    m_response = resp;
    emit responseHeaderReceived(m_response);
}

void ApHttpClient::onMetaDataChanged()
{
    if (sender() != m_reply)
        return;
    emitHeaderOnce();
}

void ApHttpClient::onReadyRead()
{
    if (sender() != m_reply)
        return;
    const quint64 gen = m_generation;
    emitHeaderOnce();
    if (gen != m_generation || !m_headerEmitted)
        return;
    emit readyRead(m_response);
}

void ApHttpClient::onDownloadProgress(qint64 done, qint64 total)
{
    if (sender() != m_reply)
        return;
    emit dataReadProgress(done, total < 0 ? 0 : total);
}

void ApHttpClient::onSslErrors(const QList<QSslError>& errors)
{
    // Certificates are always checked: the errors are only recorded for errorString().
    m_sslErrors = errors;
}

void ApHttpClient::onFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply || sender() != reply)
        return;
    m_replyFinished = true;
    const quint64 gen = m_generation;

    const QNetworkReply::NetworkError err = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool transportError = err != QNetworkReply::NoError && !(status > 0 && isStatusError(err));

    if (!transportError) {
        emitHeaderOnce();
        if (gen != m_generation)
            return;
        if (!m_headerEmitted) {
            // A reply without a status line is not an HTTP reply.
            m_errorString = tr("Invalid HTTP response");
            m_networkError = int(QNetworkReply::ProtocolFailure);
            m_queue.clear();
            finishAll(true);
            return;
        }
        if (!m_queue.isEmpty()) {
            startNext();
            return;
        }
        finishAll(false);
        return;
    }

    m_errorString = ApFailureReason::withCertificateProblems(reply->errorString(), m_sslErrors);
    m_networkError = int(err);
    m_queue.clear();
    finishAll(true);
}

void ApHttpClient::onAuthenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator)
{
    if (reply != m_reply)
        return;
    if (m_current.hasCredentials && !m_credentialsOffered) {
        m_credentialsOffered = true;
        authenticator->setUser(m_current.user);
        authenticator->setPassword(m_current.password);
        return;
    }
    quint16 port = m_current.target.port;
    if (port == 0)
        port = m_current.target.mode == ConnectionModeHttps ? 443 : 80;
    emit authenticationRequired(m_current.target.host, port, authenticator);
}
