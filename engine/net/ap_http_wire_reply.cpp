#include "engine/net/ap_http_wire_reply.h"

#include "engine/net/ap_failure_reason.h"
#include "engine/net/ap_http_access.h"
#include "engine/net/ap_http_client.h"

#include <QAuthenticator>
#include <QCryptographicHash>
#include <QMetaObject>
#include <QNetworkProxyFactory>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSslSocket>
#include <QTcpSocket>

#include <cstring>

namespace {

// Read from the socket in steps this large: the body goes to the reader's buffer, so the
// bytes held here stay small.
constexpr int ReadStep = 64 * 1024;

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 305 || status == 307 || status == 308;
}

// The error Qt's own HTTP reply gives a status; none for a success or a redirect.
QNetworkReply::NetworkError errorOfStatus(int status)
{
    switch (status) {
    case 400:
    case 418:
        return QNetworkReply::ProtocolInvalidOperationError;
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 405:
        return QNetworkReply::ContentOperationNotPermittedError;
    case 407:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409:
        return QNetworkReply::ContentConflictError;
    case 410:
        return QNetworkReply::ContentGoneError;
    case 500:
        return QNetworkReply::InternalServerError;
    case 501:
        return QNetworkReply::OperationNotImplementedError;
    case 503:
        return QNetworkReply::ServiceUnavailableError;
    default:
        if (status >= 400 && status < 500)
            return QNetworkReply::UnknownContentError;
        if (status >= 500)
            return QNetworkReply::UnknownServerError;
        return QNetworkReply::NoError;
    }
}

QNetworkReply::NetworkError errorOfSocket(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError:
        return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError:
        return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError:
        return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return QNetworkReply::SslHandshakeFailedError;
    case QAbstractSocket::ProxyConnectionRefusedError:
        return QNetworkReply::ProxyConnectionRefusedError;
    case QAbstractSocket::ProxyConnectionClosedError:
        return QNetworkReply::ProxyConnectionClosedError;
    case QAbstractSocket::ProxyConnectionTimeoutError:
        return QNetworkReply::ProxyTimeoutError;
    case QAbstractSocket::ProxyNotFoundError:
        return QNetworkReply::ProxyNotFoundError;
    case QAbstractSocket::ProxyAuthenticationRequiredError:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    case QAbstractSocket::ProxyProtocolError:
        return QNetworkReply::UnknownProxyError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

bool hasToken(const QByteArray& value, const char* token)
{
    for (const QByteArray& part : value.split(',')) {
        if (qstricmp(part.trimmed().constData(), token) == 0)
            return true;
    }
    return false;
}

// "Basic realm=..." or "Digest realm=..., nonce=..." from one WWW-Authenticate field.
struct Challenge {
    QByteArray scheme;
    QHash<QByteArray, QByteArray> params;
};

Challenge parseChallenge(const QByteArray& field)
{
    Challenge c;
    const QByteArray text = field.trimmed();
    const int space = text.indexOf(' ');
    c.scheme = (space < 0 ? text : text.left(space)).toLower();
    static const QRegularExpression param(QStringLiteral("([A-Za-z0-9_-]+)\\s*=\\s*(\"((?:[^\"\\\\]|\\\\.)*)\"|[^,\\s]*)"));
    auto it = param.globalMatch(QString::fromLatin1(space < 0 ? QByteArray() : text.mid(space + 1)));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString value = m.captured(3).isNull() ? m.captured(2) : m.captured(3);
        value.replace(QRegularExpression(QStringLiteral("\\\\(.)")), QStringLiteral("\\1"));
        c.params.insert(m.captured(1).toLatin1().toLower(), value.toLatin1());
    }
    return c;
}

QByteArray md5Hex(const QByteArray& text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
}

QByteArray quoted(const QByteArray& value)
{
    QByteArray out = value;
    out.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + out + '"';
}

} // namespace

ApHttpWireReply::ApHttpWireReply(ApHttpAccessManager* manager, QNetworkAccessManager::Operation op,
                                 const QNetworkRequest& request, const QByteArray& verb, const QByteArray& body)
    : QNetworkReply(manager)
    , m_manager(manager)
    , m_verb(verb)
    , m_body(body)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(op);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);

    const QUrl url = request.url();
    m_secure = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    const int port = url.port(m_secure ? 443 : 80);

    m_proxy = manager->proxy();
    if (m_proxy.type() == QNetworkProxy::DefaultProxy) {
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
        m_proxy = proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.first();
    }
    if (m_proxy.type() != QNetworkProxy::HttpProxy && m_proxy.type() != QNetworkProxy::HttpCachingProxy
        && m_proxy.type() != QNetworkProxy::Socks5Proxy)
        m_proxy = QNetworkProxy(QNetworkProxy::NoProxy);
    m_absoluteForm = !m_secure && (m_proxy.type() == QNetworkProxy::HttpProxy
                                   || m_proxy.type() == QNetworkProxy::HttpCachingProxy);

    m_authKey = url.scheme().toLower() + QLatin1String("://") + url.host().toLower() + QLatin1Char(':')
                + QString::number(port);
    m_key = m_authKey + QLatin1Char('|') + QString::number(int(m_proxy.type())) + QLatin1Char('|')
            + m_proxy.hostName() + QLatin1Char(':') + QString::number(m_proxy.port()) + QLatin1Char('|')
            + m_proxy.user();

    // A server that took Basic credentials gets them with each request that follows.
    m_authorization = manager->basicAuthorization(m_authKey);
    m_authorizationIsBasic = !m_authorization.isEmpty();

    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ApHttpWireReply::onTimeout);
    // The caller connects its slots after the request call returns.
    QMetaObject::invokeMethod(this, &ApHttpWireReply::openConnection, Qt::QueuedConnection);
}

ApHttpWireReply::~ApHttpWireReply()
{
    releaseSocket(false);
}

void ApHttpWireReply::restartTimer()
{
    const int ms = request().transferTimeout();
    if (ms > 0 && m_phase != Done)
        m_timer.start(ms);
}

void ApHttpWireReply::openConnection()
{
    if (m_phase == Done)
        return;
    m_phase = Connecting;
    m_in.clear();
    m_headerBytes = 0;
    m_statusSeen = false;
    m_fields.clear();
    m_peerClosed = false;
    restartTimer();

    if (m_manager && !m_retried) {
        if (QAbstractSocket* idle = m_manager->takeIdleConnection(m_key)) {
            m_socket = idle;
            m_reused = true;
        }
    }
    const bool reused = m_socket != nullptr;
    if (!reused) {
        m_reused = false;
        if (m_secure) {
            auto* ssl = new QSslSocket(this);
            connect(ssl, &QSslSocket::encrypted, this, &ApHttpWireReply::sendRequest);
            m_socket = ssl;
        } else {
            auto* tcp = new QTcpSocket(this);
            connect(tcp, &QTcpSocket::connected, this, &ApHttpWireReply::sendRequest);
            m_socket = tcp;
        }
    }
    m_socket->setParent(this);
    m_socket->setReadBufferSize(m_readBufferSize);
    connect(m_socket, &QAbstractSocket::readyRead, this, &ApHttpWireReply::pump);
    connect(m_socket, &QAbstractSocket::disconnected, this, [this] {
        m_peerClosed = true;
        schedulePump();
    });
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &ApHttpWireReply::onSocketError);
    connect(m_socket, &QAbstractSocket::bytesWritten, this, &ApHttpWireReply::restartTimer);
    if (auto* ssl = qobject_cast<QSslSocket*>(m_socket))
        connect(ssl, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), this,
                &ApHttpWireReply::onSslErrors);

    if (reused) {
        sendRequest();
        return;
    }
    const QUrl url = request().url();
    const quint16 port = quint16(url.port(m_secure ? 443 : 80));
    if (m_absoluteForm) {
        m_socket->setProxy(QNetworkProxy::NoProxy);
        m_socket->connectToHost(m_proxy.hostName(), m_proxy.port());
    } else {
        m_socket->setProxy(m_proxy);
        if (auto* ssl = qobject_cast<QSslSocket*>(m_socket))
            ssl->connectToHostEncrypted(url.host(), port);
        else
            m_socket->connectToHost(url.host(), port);
    }
}

QByteArray ApHttpWireReply::requestBytes() const
{
    const QNetworkRequest& req = request();
    const QUrl url = req.url();
    QByteArray target;
    if (m_absoluteForm) {
        target = url.toEncoded(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    } else {
        target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
        if (!target.startsWith('/'))
            target.prepend('/');
    }
    QByteArray out = m_verb + ' ' + target + " HTTP/1.1\r\n";

    const QList<QByteArray> names = req.rawHeaderList();
    auto given = [&names](const char* name) {
        for (const QByteArray& n : names) {
            if (qstricmp(n.constData(), name) == 0)
                return true;
        }
        return false;
    };
    if (!given("Host")) {
        QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
        if (host.contains(':'))
            host = '[' + host + ']';
        const int port = url.port();
        if (port >= 0 && port != (m_secure ? 443 : 80))
            host += ':' + QByteArray::number(port);
        out += "Host: " + host + "\r\n";
    }
    for (const QByteArray& name : names) {
        const QByteArray value = req.rawHeader(name);
        // A line break in a field would smuggle further fields into the request.
        if (name.isEmpty() || name.contains('\r') || name.contains('\n') || value.contains('\r')
            || value.contains('\n'))
            continue;
        out += name + ": " + value + "\r\n";
    }
    // Qt's reader names itself so; some servers turn away requests that name nothing.
    if (!given("User-Agent"))
        out += "User-Agent: Mozilla/5.0\r\n";
    if (!m_authorization.isEmpty() && !given("Authorization"))
        out += "Authorization: " + m_authorization + "\r\n";
    if (m_absoluteForm && !m_proxy.user().isEmpty())
        out += "Proxy-Authorization: Basic "
               + (m_proxy.user() + QLatin1Char(':') + m_proxy.password()).toUtf8().toBase64() + "\r\n";
    if (!m_body.isEmpty() || m_verb == "POST" || m_verb == "PUT")
        out += "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n";
    out += "\r\n";
    return out + m_body;
}

void ApHttpWireReply::sendRequest()
{
    if (m_phase != Connecting || !m_socket)
        return;
    if (m_secure)
        setAttribute(QNetworkRequest::ConnectionEncryptedAttribute, true);
    m_phase = ReadingHeader;
    restartTimer();
    m_socket->write(requestBytes());
    // A kept-alive connection may already hold the start of the reply.
    schedulePump();
}

void ApHttpWireReply::schedulePump()
{
    if (m_pumpScheduled)
        return;
    m_pumpScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pumpScheduled = false;
            pump();
        },
        Qt::QueuedConnection);
}

void ApHttpWireReply::pump()
{
    if (m_phase == Done || m_phase == Connecting || !m_socket)
        return;
    restartTimer();
    const QPointer<ApHttpWireReply> self(this);
    for (;;) {
        if (m_phase != ReadingHeader && m_phase != ReadingBody)
            return; // finished, or asking again on a new connection
        const int inBefore = m_in.size();
        if (m_in.size() < ReadStep && m_socket->bytesAvailable() > 0)
            m_in += m_socket->read(ReadStep - m_in.size());
        const bool readMore = m_in.size() != inBefore;

        if (m_phase == ReadingHeader) {
            if (!takeHeader()) {
                if (!self || m_phase == Done)
                    return;
                if (!readMore)
                    break;
                continue;
            }
            headerComplete();
            if (!self || m_phase == Done)
                return;
            continue;
        }

        // The body.
        const qint64 room = m_readBufferSize > 0 ? m_readBufferSize - (m_buffer.size() - m_bufferPos)
                                                 : std::numeric_limits<int>::max() / 2;
        const int held = m_buffer.size();
        const int pendingBefore = m_in.size();
        const ApHttpFraming::Result result = m_framing.take(m_in, m_buffer, room);
        const qint64 arrived = m_buffer.size() - held;
        if (arrived > 0) {
            m_received += arrived;
            emit readyRead();
            if (!self || m_phase == Done)
                return;
            emit downloadProgress(m_received, m_total);
            if (!self || m_phase == Done)
                return;
        }
        if (result == ApHttpFraming::Done) {
            endOfBody();
            return;
        }
        if (result == ApHttpFraming::Broken) {
            releaseSocket(false);
            finish(ProtocolFailure, m_framing.problem());
            return;
        }
        if (m_readBufferSize > 0 && m_buffer.size() - m_bufferPos >= m_readBufferSize) {
            // The reader has not taken what it has: the socket waits, and so does the server.
            m_stalled = true;
            return;
        }
        if (!readMore && m_in.size() == pendingBefore)
            break;
    }
    if (m_peerClosed && m_socket && m_socket->bytesAvailable() == 0)
        atClose();
}

bool ApHttpWireReply::takeHeader()
{
    for (;;) {
        const int end = m_in.indexOf('\n');
        if (end < 0) {
            if (m_headerBytes + m_in.size() > MaxHeaderLength) {
                releaseSocket(false);
                finish(ProtocolFailure, tr("Server sent a header that is too long"));
            }
            return false;
        }
        QByteArray line = m_in.left(end);
        m_in.remove(0, end + 1);
        m_headerBytes += end + 1;
        if (m_headerBytes > MaxHeaderLength) {
            releaseSocket(false);
            finish(ProtocolFailure, tr("Server sent a header that is too long"));
            return false;
        }
        if (line.endsWith('\r'))
            line.chop(1);

        if (!m_statusSeen) {
            if (line.isEmpty())
                continue; // blank lines before a status line are tolerated
            static const QRegularExpression status(QStringLiteral("^HTTP/1\\.([01]) ([0-9]{3})(?: (.*))?$"));
            const QRegularExpressionMatch m = status.match(QString::fromLatin1(line));
            if (!m.hasMatch()) {
                releaseSocket(false);
                finish(ProtocolFailure, tr("Invalid HTTP response"));
                return false;
            }
            m_statusSeen = true;
            m_http10 = m.captured(1) == QLatin1String("0");
            m_status = m.captured(2).toInt();
            m_reason = m.captured(3).toLatin1();
            m_fields.clear();
            continue;
        }
        if (line.isEmpty())
            return true;
        if ((line.startsWith(' ') || line.startsWith('\t')) && !m_fields.isEmpty()) {
            // An old-style continuation line belongs to the field before it.
            m_fields.last().second += ' ' + line.trimmed();
            continue;
        }
        const int colon = line.indexOf(':');
        if (colon <= 0) {
            releaseSocket(false);
            finish(ProtocolFailure, tr("Invalid HTTP response"));
            return false;
        }
        m_fields.append(qMakePair(line.left(colon).trimmed(), line.mid(colon + 1).trimmed()));
    }
}

void ApHttpWireReply::headerComplete()
{
    if (m_status >= 100 && m_status < 200) {
        if (m_status == 101) {
            releaseSocket(false);
            finish(ProtocolFailure, tr("Invalid HTTP response"));
            return;
        }
        // An interim reply: the real one follows on the same connection.
        m_statusSeen = false;
        m_headerBytes = 0;
        return;
    }
    if (m_status == 401 && answerChallenge())
        return;

    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_status);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, m_reason);
    // Repeated fields are folded into one value, as Qt's reader gives them.
    QList<QByteArray> names;
    QList<QByteArray> values;
    for (const auto& field : qAsConst(m_fields)) {
        const int at = [&] {
            for (int i = 0; i < names.size(); ++i) {
                if (qstricmp(names[i].constData(), field.first.constData()) == 0)
                    return i;
            }
            return -1;
        }();
        if (at < 0) {
            names.append(field.first);
            values.append(field.second);
        } else {
            const bool cookie = qstricmp(field.first.constData(), "Set-Cookie") == 0;
            values[at] += (cookie ? "\n" : ", ") + field.second;
        }
    }
    for (int i = 0; i < names.size(); ++i)
        setRawHeader(names[i], values[i]);
    if (isRedirect(m_status)) {
        const QByteArray location = rawHeader("Location");
        if (!location.isEmpty())
            setAttribute(QNetworkRequest::RedirectionTargetAttribute, QUrl::fromEncoded(location));
    }
    if (m_authorizationIsBasic && m_manager)
        m_manager->setBasicAuthorization(m_authKey, m_authorization);

    startBody();
    if (m_phase == Done)
        return;
    const QPointer<ApHttpWireReply> self(this);
    emit metaDataChanged();
    if (!self || m_phase == Done)
        return;
    if (m_framing.isDone())
        endOfBody();
}

bool ApHttpWireReply::answerChallenge()
{
    if (!m_manager || m_challengesAnswered >= 2)
        return false;
    Challenge chosen;
    for (const auto& field : qAsConst(m_fields)) {
        if (qstricmp(field.first.constData(), "WWW-Authenticate") != 0)
            continue;
        const Challenge c = parseChallenge(field.second);
        const bool digestMd5 = c.scheme == "digest" && c.params.contains("nonce")
                               && (!c.params.contains("algorithm") || c.params.value("algorithm").toUpper() == "MD5");
        if (digestMd5 || (c.scheme == "basic" && chosen.scheme.isEmpty()))
            chosen = c;
    }
    if (chosen.scheme.isEmpty())
        return false;

    QAuthenticator authenticator;
    const QPointer<ApHttpWireReply> self(this);
    emit m_manager->authenticationRequired(this, &authenticator);
    if (!self || m_phase == Done)
        return true;
    if (authenticator.user().isEmpty()
        || (m_challengesAnswered > 0 && authenticator.user() == m_lastUser && authenticator.password() == m_lastPassword))
        return false;
    ++m_challengesAnswered;
    m_lastUser = authenticator.user();
    m_lastPassword = authenticator.password();

    if (chosen.scheme == "basic") {
        m_authorization = "Basic " + (m_lastUser + QLatin1Char(':') + m_lastPassword).toUtf8().toBase64();
        m_authorizationIsBasic = true;
    } else {
        const QByteArray realm = chosen.params.value("realm");
        const QByteArray nonce = chosen.params.value("nonce");
        const QByteArray uri = request().url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
        const QByteArray ha1 = md5Hex(m_lastUser.toUtf8() + ':' + realm + ':' + m_lastPassword.toUtf8());
        const QByteArray ha2 = md5Hex(m_verb + ':' + (uri.isEmpty() ? QByteArray("/") : uri));
        const bool qopAuth = hasToken(chosen.params.value("qop"), "auth");
        const QByteArray cnonce = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        const QByteArray response = qopAuth ? md5Hex(ha1 + ':' + nonce + ":00000001:" + cnonce + ":auth:" + ha2)
                                            : md5Hex(ha1 + ':' + nonce + ':' + ha2);
        m_authorization = "Digest username=" + quoted(m_lastUser.toUtf8()) + ", realm=" + quoted(realm)
                          + ", nonce=" + quoted(nonce) + ", uri=" + quoted(uri.isEmpty() ? QByteArray("/") : uri)
                          + ", response=" + quoted(response);
        if (chosen.params.contains("opaque"))
            m_authorization += ", opaque=" + quoted(chosen.params.value("opaque"));
        if (chosen.params.contains("algorithm"))
            m_authorization += ", algorithm=MD5";
        if (qopAuth)
            m_authorization += ", qop=auth, nc=00000001, cnonce=" + quoted(cnonce);
        m_authorizationIsBasic = false;
    }
    // The refusal's body is no part of the reply: ask again on a fresh connection.
    releaseSocket(false);
    m_retried = true;
    openConnection();
    return true;
}

void ApHttpWireReply::startBody()
{
    m_phase = ReadingBody;
    m_received = 0;
    m_total = -1;
    if (m_verb == "HEAD" || m_status == 204 || m_status == 304) {
        m_framing.start(ApHttpFraming::NoBody);
        return;
    }
    // A transfer coding frames the body itself (RFC 9112, 6.3): a Content-Length beside it
    // says nothing.
    const QByteArray coding = rawHeader("Transfer-Encoding");
    if (!coding.isEmpty()) {
        const QList<QByteArray> codings = coding.split(',');
        m_framing.start(qstricmp(codings.last().trimmed().constData(), "chunked") == 0 ? ApHttpFraming::Chunked
                                                                                         : ApHttpFraming::UntilClose);
        return;
    }
    ApHttpHeader header;
    for (const auto& field : qAsConst(m_fields))
        header.addValue(QString::fromLatin1(field.first), QString::fromLatin1(field.second));
    qint64 length = 0;
    if (header.contentLengthKind(&length) == ApHttpHeader::LengthValid) {
        m_total = length;
        m_framing.start(ApHttpFraming::Length, length);
    } else {
        // Lengths that contradict each other or do not parse: the reader turns the reply
        // down by its header; until then the body runs to the close.
        m_framing.start(ApHttpFraming::UntilClose);
    }
}

void ApHttpWireReply::endOfBody()
{
    bool keepAlive = m_framing.kind() != ApHttpFraming::UntilClose && m_in.isEmpty() && m_socket && !m_peerClosed
                     && m_socket->state() == QAbstractSocket::ConnectedState && m_socket->bytesAvailable() == 0;
    const QByteArray responseConnection = rawHeader("Connection");
    const QByteArray requestConnection = request().rawHeader("Connection");
    if (hasToken(responseConnection, "close") || hasToken(requestConnection, "close")
        || (m_http10 && !hasToken(responseConnection, "keep-alive")))
        keepAlive = false;
    releaseSocket(keepAlive);
    if (m_total < 0) {
        m_total = m_received;
        const QPointer<ApHttpWireReply> self(this);
        emit downloadProgress(m_received, m_total);
        if (!self || m_phase == Done)
            return;
    }
    const NetworkError error = errorOfStatus(m_status);
    finish(error, error == NoError ? QString()
                                   : tr("Error transferring %1 - server replied: %2")
                                         .arg(request().url().toString(), QString::fromLatin1(m_reason)));
}

void ApHttpWireReply::atClose()
{
    if (m_phase == Done)
        return;
    if (m_phase != ReadingBody) {
        retryOrFail(RemoteHostClosedError, tr("Connection closed"));
        return;
    }
    if (!m_in.isEmpty() || m_framing.atClose() != ApHttpFraming::Done) {
        const QString problem = m_framing.problem();
        releaseSocket(false);
        if (problem.isEmpty())
            finish(RemoteHostClosedError, ApFailureReason::closedEarly());
        else
            finish(ProtocolFailure, problem);
        return;
    }
    endOfBody();
}

void ApHttpWireReply::retryOrFail(NetworkError error, const QString& text)
{
    // A kept-alive connection the server had closed before it read the request: Qt's reader
    // asks once more on a new one, and so does this one.
    const bool nothingArrived = !m_statusSeen && m_in.isEmpty();
    releaseSocket(false);
    if (m_reused && !m_retried && nothingArrived) {
        m_retried = true;
        openConnection();
        return;
    }
    finish(error, text);
}

void ApHttpWireReply::onSocketError(QAbstractSocket::SocketError error)
{
    if (m_phase == Done || !m_socket)
        return;
    if (error == QAbstractSocket::RemoteHostClosedError) {
        m_peerClosed = true;
        schedulePump();
        return;
    }
    const NetworkError code = errorOfSocket(error);
    QString text = m_socket->errorString();
    if (code == SslHandshakeFailedError)
        text = tr("SSL handshake failed"); // the certificate problems come with sslErrors()
    if (m_phase == ReadingBody) {
        releaseSocket(false);
        finish(code, text);
        return;
    }
    if (m_phase == Connecting && !m_reused) {
        releaseSocket(false);
        finish(code, text);
        return;
    }
    retryOrFail(code, text);
}

void ApHttpWireReply::onSslErrors(const QList<QSslError>& errors)
{
    m_sslErrors = errors;
    const QPointer<ApHttpWireReply> self(this);
    emit sslErrors(errors);
    if (!self || m_phase == Done)
        return;
    if (m_ignoreSsl) {
        if (auto* ssl = qobject_cast<QSslSocket*>(m_socket))
            ssl->ignoreSslErrors();
    }
}

void ApHttpWireReply::ignoreSslErrors()
{
    m_ignoreSsl = true;
}

void ApHttpWireReply::onTimeout()
{
    if (m_phase == Done)
        return;
    releaseSocket(false);
    finish(OperationCanceledError, tr("Operation canceled"));
}

void ApHttpWireReply::abort()
{
    if (m_phase == Done)
        return;
    releaseSocket(false);
    finish(OperationCanceledError, tr("Operation canceled"));
    close();
}

void ApHttpWireReply::releaseSocket(bool keepAlive)
{
    if (!m_socket)
        return;
    QAbstractSocket* socket = m_socket;
    m_socket = nullptr;
    socket->disconnect(this);
    if (keepAlive && m_manager) {
        m_manager->keepIdleConnection(m_key, socket);
        return;
    }
    socket->abort();
    socket->deleteLater();
}

void ApHttpWireReply::finish(NetworkError error, const QString& text)
{
    if (m_phase == Done)
        return;
    m_phase = Done;
    m_timer.stop();
    if (error != NoError)
        setError(error, text);
    setFinished(true);
    const QPointer<ApHttpWireReply> self(this);
    if (error != NoError) {
        emit errorOccurred(error);
        if (!self)
            return;
    }
    emit finished();
    if (!self)
        return;
    if (m_manager)
        emit m_manager->finished(this);
}

void ApHttpWireReply::setReadBufferSize(qint64 size)
{
    QNetworkReply::setReadBufferSize(size);
    m_readBufferSize = size;
    if (m_socket)
        m_socket->setReadBufferSize(size);
}

qint64 ApHttpWireReply::bytesAvailable() const
{
    return (m_buffer.size() - m_bufferPos) + QNetworkReply::bytesAvailable();
}

qint64 ApHttpWireReply::readData(char* data, qint64 maxSize)
{
    const qint64 held = m_buffer.size() - m_bufferPos;
    if (held == 0)
        return m_phase == Done ? -1 : 0;
    const qint64 n = qMin(held, maxSize);
    std::memcpy(data, m_buffer.constData() + m_bufferPos, size_t(n));
    m_bufferPos += int(n);
    if (m_bufferPos == m_buffer.size()) {
        m_buffer.clear();
        m_bufferPos = 0;
    } else if (m_bufferPos > m_buffer.size() / 2) {
        m_buffer.remove(0, m_bufferPos);
        m_bufferPos = 0;
    }
    if (m_stalled) {
        m_stalled = false;
        schedulePump();
    }
    return n;
}
