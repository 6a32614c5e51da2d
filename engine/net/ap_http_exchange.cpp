/*
 * Carries out one HTTP/1.x request over a socket and passes the reply to a reader in another
 * thread through the mutex-guarded m_shared. The reader's asks arrive as events; begin() opens or
 * reuses a connection, sendRequest() writes to it, and pump() then reads the header and the body
 * in a loop. m_phase says which step is under way, and slots and queued calls that come too late
 * return on seeing it. A 401 can park the exchange in AwaitingLogin until answerChallenge() asks
 * again on a new connection or delivers the refusal. finish() stores the outcome and emits ended()
 * once; the object itself lives on until cancel() or its parent deletes it.
 */
#include "engine/net/ap_http_exchange.h"

#include "engine/ap_mutex_locker.h"
#include "engine/net/ap_failure_reason.h"
#include "engine/net/ap_http_connections.h"
#include "engine/net/ap_http_client.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QMetaObject>
#include <QNetworkProxyFactory>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSslSocket>
#include <QTimer>
#include <QTcpSocket>

#include <limits>

namespace {

// Read from the socket in steps this large: the body goes to the reader's buffer, so the
// bytes held here stay small.
constexpr int ReadStep = 64 * 1024;
// Body bytes taken straight from the socket at once, at most.
constexpr qint64 DirectStep = 1024 * 1024;

// The error Qt's own HTTP reply gives a status; none for a success or a redirect.
QNetworkReply::NetworkError errorOfStatus(int status)
{
    // Statuses without a case of their own fall back by range: 402 gives UnknownContentError, 502
    // gives UnknownServerError, and 302 gives NoError.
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

// Compares whole list items without regard to case: "Keep-Alive, Close" has the token "close",
// while "closed" does not.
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
    // The quoted alternative comes first, so a comma inside quotes does not end a value: from
    // Digest realm="a, b", qop=auth come realm = a, b and qop = auth. Group 3 is the text between
    // the quotes and is null for a bare value, which group 2 holds.
    static const QRegularExpression param(QStringLiteral("([A-Za-z0-9_-]+)\\s*=\\s*(\"((?:[^\"\\\\]|\\\\.)*)\"|[^,\\s]*)"));
    auto it = param.globalMatch(QString::fromLatin1(space < 0 ? QByteArray() : text.mid(space + 1)));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString value = m.captured(3).isNull() ? m.captured(2) : m.captured(3);
        // Undoes the backslash escapes of a quoted value; quoted() puts them back when the value
        // is sent in an answer.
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
    // Backslashes are doubled before the quotes are escaped; the other way round, the backslash
    // just put before a quote would be doubled too.
    out.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + out + '"';
}

} // namespace


ApHttpExchange::ApHttpExchange(const Request& request, std::shared_ptr<ApHttpSharedBody> body,
                               ApHttpConnections* connections)
    : m_request(request)
    , m_shared(std::move(body))
    , m_connections(connections)
{
    const QUrl url = request.request.url();
    m_secure = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    const int port = url.port(m_secure ? 443 : 80);

    m_proxy = request.proxy;
    // DefaultProxy leaves the choice to the application's proxy settings for this URL, of which
    // the first entry is used. A proxy type that is neither HTTP nor SOCKS5 then counts as no
    // proxy.
    if (m_proxy.type() == QNetworkProxy::DefaultProxy) {
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
        m_proxy = proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.first();
    }
    if (m_proxy.type() != QNetworkProxy::HttpProxy && m_proxy.type() != QNetworkProxy::HttpCachingProxy
        && m_proxy.type() != QNetworkProxy::Socks5Proxy)
        m_proxy = QNetworkProxy(QNetworkProxy::NoProxy);
    // Plain http through an HTTP proxy is sent to the proxy itself, with the whole URL in the
    // request line. For https and for SOCKS5, Qt's socket sets up the way through the proxy and
    // the request looks like a direct one.
    m_absoluteForm = !m_secure && (m_proxy.type() == QNetworkProxy::HttpProxy
                                   || m_proxy.type() == QNetworkProxy::HttpCachingProxy);

    m_authKey = url.scheme().toLower() + QLatin1String("://") + url.host().toLower() + QLatin1Char(':')
                + QString::number(port);
    m_key = m_authKey + QLatin1Char('|') + QString::number(int(m_proxy.type())) + QLatin1Char('|')
            + m_proxy.hostName() + QLatin1Char(':') + QString::number(m_proxy.port()) + QLatin1Char('|')
            + m_proxy.user();
}

ApHttpExchange::~ApHttpExchange()
{
    releaseSocket(false);
}

namespace {
QEvent::Type eventTypeOf(ApHttpExchange::Ask ask)
{
    // The ids are registered once, at the first call, and indexed by the value of Ask. A new Ask
    // needs an entry here, and a place in the list and the switch of event().
    static const QEvent::Type types[] = {QEvent::Type(QEvent::registerEventType()),
                                         QEvent::Type(QEvent::registerEventType()),
                                         QEvent::Type(QEvent::registerEventType()),
                                         QEvent::Type(QEvent::registerEventType())};
    return types[int(ask)];
}
} // namespace

// Hands an ask over to the exchange's own thread; the event queue takes ownership of the event.
// Cancel has to be the last ask posted, since the exchange deletes itself on it.
void ApHttpExchange::post(ApHttpExchange* exchange, Ask ask)
{
    // An event, not a queued call: the reader's thread reads nothing of the exchange to post it.
    auto* event = new QEvent(eventTypeOf(ask));
    ApGlobals::tsanReleasing(event);
    QCoreApplication::postEvent(exchange, event);
}

bool ApHttpExchange::event(QEvent* event)
{
    ApGlobals::tsanAcquired(event);
    // Registered event types are known only at run time and cannot be case labels, so the type is
    // looked up by comparing it with that of each Ask.
    for (Ask ask : {Ask::Begin, Ask::Resume, Ask::Cancel, Ask::AnswerChallenge}) {
        if (event->type() != eventTypeOf(ask))
            continue;
        switch (ask) {
        case Ask::Begin:
            begin();
            break;
        case Ask::Resume:
            resume();
            break;
        case Ask::Cancel:
            cancel();
            break;
        case Ask::AnswerChallenge:
            answerChallenge();
            break;
        }
        return true;
    }
    return QObject::event(event);
}

void ApHttpExchange::begin()
{
    // Everything the reader's thread set up before it queued this call.
    ApGlobals::tsanAcquired(this);
    // As a child of m_connections the exchange is deleted by closeAll() if it is still there when
    // the network thread is to stop.
    setParent(m_connections);
    // A server that took Basic credentials gets them with each request that follows.
    m_authorization = m_connections->basicAuthorization(m_authKey);
    m_authorizationIsBasic = !m_authorization.isEmpty();
    // Until this point m_timer is null, which is why restartTimer(), askForLogin() and finish()
    // test it.
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &ApHttpExchange::onTimeout);
    openConnection();
}

void ApHttpExchange::cancel()
{
    // The reader's side is done with this object.
    ApGlobals::tsanAcquired(this);
    releaseSocket(false);
    // Done makes a pump() that is still queued, or a late timeout, return without effect before
    // the deletion comes. No ended() is emitted for a cancelled exchange.
    m_phase = Done;
    deleteLater();
}

// The limit is on silence, not on the whole transfer: opening, sending, written bytes and pump()
// start it again. With 30000 ms, a reply that brings some bytes every 20 s runs on. A timeout of 0
// means no limit.
void ApHttpExchange::restartTimer()
{
    const int ms = m_request.request.transferTimeout();
    if (ms > 0 && m_timer && m_phase != Done)
        m_timer->start(ms);
}

void ApHttpExchange::openConnection()
{
    if (m_phase == Done)
        return;
    m_phase = Connecting;
    // Whatever a former connection left behind is dropped, so that the header reader starts at a
    // status line. The function also runs for a second attempt, after releaseSocket() has set
    // m_socket to null.
    m_in.clear();
    m_headerBytes = 0;
    m_statusSeen = false;
    m_fields.clear();
    m_peerClosed = false;
    restartTimer();

    // A second attempt skips the idle connections: another of them might have been closed by the
    // server just as well.
    if (m_connections && !m_retried) {
        if (QAbstractSocket* idle = m_connections->takeIdle(m_key)) {
            m_socket = idle;
            m_reused = true;
        }
    }
    const bool reused = m_socket != nullptr;
    if (!reused) {
        m_reused = false;
        if (m_secure) {
            auto* ssl = new QSslSocket(this);
            // With TLS the request waits for encrypted(), which follows the handshake, not for
            // connected().
            connect(ssl, &QSslSocket::encrypted, this, &ApHttpExchange::sendRequest);
            m_socket = ssl;
        } else {
            auto* tcp = new QTcpSocket(this);
            connect(tcp, &QTcpSocket::connected, this, &ApHttpExchange::sendRequest);
            m_socket = tcp;
        }
    }
    // An idle socket was a child of m_connections until now; from here on it belongs to this
    // exchange.
    m_socket->setParent(this);
    {
        ApGlobals::ApMutexLocker lock(&m_shared->mutex);
        // With a limited read buffer the socket stops taking bytes when it is full, and TCP then
        // holds the server back. A limit of 0 is no limit, both for Qt and for the checks in
        // pump().
        m_socket->setReadBufferSize(m_shared->limit);
    }
    connect(m_socket, &QAbstractSocket::readyRead, this, &ApHttpExchange::pump);
    connect(m_socket, &QAbstractSocket::disconnected, this, [this] {
        // Bytes that came before the close may still be unread, so the close is only noted, and
        // pump() judges it once the socket is empty.
        m_peerClosed = true;
        schedulePump();
    });
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &ApHttpExchange::onSocketError);
    connect(m_socket, &QAbstractSocket::bytesWritten, this, &ApHttpExchange::restartTimer);
    if (auto* ssl = qobject_cast<QSslSocket*>(m_socket))
        connect(ssl, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), this,
                &ApHttpExchange::onSslErrors);

    // A reused socket is connected already, and neither connected() nor encrypted() will come
    // again to start the request.
    if (reused) {
        sendRequest();
        return;
    }
    const QUrl url = m_request.request.url();
    const quint16 port = quint16(url.port(m_secure ? 443 : 80));
    if (m_absoluteForm) {
        // The proxy is addressed here as if it were the server; a proxy set on the socket as well
        // would make Qt ask it for a way to itself.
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

QByteArray ApHttpExchange::requestBytes() const
{
    const QNetworkRequest& req = m_request.request;
    const QUrl url = req.url();
    QByteArray target;
    if (m_absoluteForm) {
        target = url.toEncoded(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    } else {
        target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
        // A URL without a path still needs one in the request line: "?q=1" becomes "/?q=1".
        if (!target.startsWith('/'))
            target.prepend('/');
    }
    QByteArray out = m_request.verb + ' ' + target + " HTTP/1.1\r\n";

    const QList<QByteArray> names = req.rawHeaderList();
    // Tells whether the caller has set a field, in whatever case. Host, User-Agent and
    // Authorization are added only when it has not, so the caller's own value wins and none of the
    // three goes out twice.
    auto given = [&names](const char* name) {
        for (const QByteArray& n : names) {
            if (qstricmp(n.constData(), name) == 0)
                return true;
        }
        return false;
    };
    if (!given("Host")) {
        QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
        // QUrl gives an IPv6 host without its brackets, and the port could not be told from the
        // address without them: host ::1 with port 8080 is sent as "[::1]:8080". The scheme's
        // default port is left out.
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
    // In absolute form the proxy reads this request itself, so its login goes along as a field. In
    // the other cases the login is in the proxy set on the socket, and the server does not see it.
    if (m_absoluteForm && !m_proxy.user().isEmpty())
        out += "Proxy-Authorization: Basic "
               + (m_proxy.user() + QLatin1Char(':') + m_proxy.password()).toUtf8().toBase64() + "\r\n";
    // An empty POST or PUT says "Content-Length: 0", so that the server does not have to guess
    // whether a body follows.
    if (!m_request.body.isEmpty() || m_request.verb == "POST" || m_request.verb == "PUT")
        out += "Content-Length: " + QByteArray::number(m_request.body.size()) + "\r\n";
    out += "\r\n";
    return out + m_request.body;
}

void ApHttpExchange::sendRequest()
{
    // Sends once per connection: the phase leaves Connecting here, before the write, and pump()
    // reads nothing until it has.
    if (m_phase != Connecting || !m_socket)
        return;
    m_phase = ReadingHeader;
    restartTimer();
    m_socket->write(requestBytes());
    // A kept-alive connection may already hold the start of the reply.
    schedulePump();
}

// Runs pump() from the event loop instead of inside the caller, which may be a slot of the socket.
// Several calls before it runs make one pump(). The flag is cleared first, so that pump() can
// cause another one to be queued.
void ApHttpExchange::schedulePump()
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

void ApHttpExchange::resume()
{
    schedulePump();
}

// Moves what the socket holds through header and body until there is nothing more to read, the
// reader's buffer is full or the phase changes. A turn of the loop reads a step, lets the header
// reader or m_framing use it, and hands body bytes to m_shared. Calls while connecting, waiting
// for a login or after the end do nothing.
void ApHttpExchange::pump()
{
    if (m_phase != ReadingHeader && m_phase != ReadingBody)
        return;
    if (!m_socket)
        return;
    restartTimer();
    {
        // The reader may have set its buffer's size after the connection opened.
        ApGlobals::ApMutexLocker lock(&m_shared->mutex);
        if (m_socket->readBufferSize() != m_shared->limit)
            m_socket->setReadBufferSize(m_shared->limit);
    }
    for (;;) {
        if (m_phase != ReadingHeader && m_phase != ReadingBody)
            return; // finished, waiting for a login, or asking again on a new connection
        const int inBefore = m_in.size();
        QByteArray out;
        // This short way is open only when m_in is empty, or the new bytes would overtake older
        // ones. It reads no more than fits: with a limit of 512 KiB and 500 KiB held, at most 12
        // KiB. tookBody() tells m_framing of bytes that it does not get to see in take().
        if (m_phase == ReadingBody && m_in.isEmpty() && m_framing.bodyWanted() > 0) {
            // Body bytes go from the socket to the reader with no copy in between.
            qint64 room = DirectStep;
            {
                ApGlobals::ApMutexLocker lock(&m_shared->mutex);
                if (m_shared->limit > 0)
                    room = qMin(room, m_shared->limit - m_shared->held());
            }
            const qint64 n = qMin(qMin(room, m_framing.bodyWanted()), m_socket->bytesAvailable());
            if (n > 0) {
                out = m_socket->read(n);
                m_framing.tookBody(out.size());
            }
        } else if (m_in.size() < ReadStep && m_socket->bytesAvailable() > 0) {
            m_in += m_socket->read(ReadStep - m_in.size());
        }
        const bool readMore = m_in.size() != inBefore || !out.isEmpty();

        if (m_phase == ReadingHeader) {
            // False means either a failure, after which the phase is Done, or an unfinished
            // header. In the second case another turn makes sense only if this one read something.
            if (!takeHeader()) {
                if (m_phase == Done)
                    return;
                if (!readMore)
                    break;
                continue;
            }
            headerComplete();
            // Back to the top, where the phase is looked at again: the header may have ended the
            // exchange, started the wait for a login, or been an interim one with the next reply
            // behind it in m_in.
            continue;
        }

        // The body, as far as the reader's buffer has room.
        qint64 room = std::numeric_limits<int>::max() / 2;
        {
            ApGlobals::ApMutexLocker lock(&m_shared->mutex);
            if (m_shared->limit > 0)
                room = m_shared->limit - m_shared->held();
        }
        const int pendingBefore = m_in.size();
        // Takes body bytes out of m_in and appends them to out. Those read directly are in out
        // already, so they count against the room.
        const ApHttpFraming::Result result = m_framing.take(m_in, out, room - out.size());
        if (!out.isEmpty()) {
            m_received += out.size();
            bool notify = false;
            {
                ApGlobals::ApMutexLocker lock(&m_shared->mutex);
                if (m_shared->held() == 0) {
                    // Handed over whole: nothing here shares the bytes any more.
                    m_shared->data.swap(out);
                    m_shared->pos = 0;
                } else {
                    m_shared->data += out;
                }
                m_shared->received = m_received;
                m_shared->total = m_total;
                // One notice is enough until the reader has reacted to it: while notifyPending is
                // set, more data joins the buffer without another signal. The signal goes out
                // after the lock is released, so that a slot may take the mutex.
                notify = !m_shared->notifyPending;
                m_shared->notifyPending = true;
            }
            if (notify)
                emit dataArrived();
        }
        // Checked after the data was handed over, so the last bytes, or those before a break in
        // the framing, are with the reader before ended() comes.
        if (result == ApHttpFraming::Done) {
            endOfBody();
            return;
        }
        if (result == ApHttpFraming::Broken) {
            releaseSocket(false);
            finish(QNetworkReply::ProtocolFailure, m_framing.problem());
            return;
        }
        {
            ApGlobals::ApMutexLocker lock(&m_shared->mutex);
            if (m_shared->limit > 0 && m_shared->held() >= m_shared->limit) {
                // The reader has not taken what it has: the socket waits, and so does the server.
                m_shared->stalled = true;
                return;
            }
        }
        if (!readMore && m_in.size() == pendingBefore)
            break;
    }
    // The close counts only when the socket has been read empty; until then the end of the reply
    // may still be in its buffer.
    if (m_peerClosed && m_socket && m_socket->bytesAvailable() == 0)
        atClose();
}

// Takes finished lines off m_in and returns true at the blank line that ends the header. On false,
// either a line is incomplete and the next call carries on from the members, or finish() has run;
// the caller tells the two apart by m_phase.
bool ApHttpExchange::takeHeader()
{
    for (;;) {
        const int end = m_in.indexOf('\n');
        if (end < 0) {
            // The unfinished line counts as well, so a line that never ends cannot grow m_in
            // without bound.
            if (m_headerBytes + m_in.size() > MaxHeaderLength) {
                releaseSocket(false);
                finish(QNetworkReply::ProtocolFailure, tr("Server sent a header that is too long"));
            }
            return false;
        }
        QByteArray line = m_in.left(end);
        m_in.remove(0, end + 1);
        m_headerBytes += end + 1;
        if (m_headerBytes > MaxHeaderLength) {
            releaseSocket(false);
            finish(QNetworkReply::ProtocolFailure, tr("Server sent a header that is too long"));
            return false;
        }
        // A line may end in CR LF or in a bare LF.
        if (line.endsWith('\r'))
            line.chop(1);

        if (!m_statusSeen) {
            if (line.isEmpty())
                continue; // blank lines before a status line are tolerated
            // "HTTP/1.0 404 Not Found" sets m_http10, status 404 and the reason "Not Found";
            // "HTTP/1.1 200" passes without a reason. A version other than 1.0 or 1.1 ends the
            // exchange.
            static const QRegularExpression status(QStringLiteral("^HTTP/1\\.([01]) ([0-9]{3})(?: (.*))?$"));
            const QRegularExpressionMatch m = status.match(QString::fromLatin1(line));
            if (!m.hasMatch()) {
                releaseSocket(false);
                finish(QNetworkReply::ProtocolFailure, tr("Invalid HTTP response"));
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
        // Covers a line without a colon (-1) and one with nothing before it (0).
        if (colon <= 0) {
            releaseSocket(false);
            finish(QNetworkReply::ProtocolFailure, tr("Invalid HTTP response"));
            return false;
        }
        m_fields.append(qMakePair(line.left(colon).trimmed(), line.mid(colon + 1).trimmed()));
    }
}

void ApHttpExchange::headerComplete()
{
    if (m_status >= 100 && m_status < 200) {
        if (m_status == 101) {
            releaseSocket(false);
            finish(QNetworkReply::ProtocolFailure, tr("Invalid HTTP response"));
            return;
        }
        // An interim reply: the real one follows on the same connection.
        m_statusSeen = false;
        m_headerBytes = 0;
        return;
    }
    if (m_status == 401 && askForLogin())
        return;
    deliverHeader();
}

bool ApHttpExchange::askForLogin()
{
    // After two answers a further 401 goes to the reader as the reply. Remembered Basic
    // credentials sent at the start are not counted, as only answerChallenge() raises the number.
    if (m_challengesAnswered >= 2)
        return false;
    m_challenges.clear();
    bool usable = false;
    for (const auto& field : qAsConst(m_fields)) {
        if (qstricmp(field.first.constData(), "WWW-Authenticate") != 0)
            continue;
        const Challenge c = parseChallenge(field.second);
        m_challenges.append(qMakePair(c.scheme, c.params));
        usable = usable || c.scheme == "basic" || c.scheme == "digest";
    }
    if (!usable)
        return false;
    // The reader's thread asks whoever offers logins; the reply waits for the answer.
    m_phase = AwaitingLogin;
    if (m_timer)
        m_timer->stop();
    emit challengeReceived();
    return true;
}

void ApHttpExchange::answerChallenge()
{
    if (m_phase != AwaitingLogin)
        return;
    QString user;
    QString password;
    {
        ApGlobals::ApMutexLocker lock(&m_shared->mutex);
        user = m_shared->loginUser;
        password = m_shared->loginPassword;
    }
    // Digest with MD5 wins over Basic in whichever order they are offered, as Basic is taken only
    // while nothing is chosen. A Digest challenge without a nonce, or with another algorithm such
    // as SHA-256, is passed over.
    Challenge chosen;
    for (const auto& c : qAsConst(m_challenges)) {
        const bool digestMd5 = c.first == "digest" && c.second.contains("nonce")
                               && (!c.second.contains("algorithm") || c.second.value("algorithm").toUpper() == "MD5");
        if (digestMd5 || (c.first == "basic" && chosen.scheme.isEmpty())) {
            chosen.scheme = c.first;
            chosen.params = c.second;
        }
    }
    if (chosen.scheme.isEmpty() || user.isEmpty()
        || (m_challengesAnswered > 0 && user == m_lastUser && password == m_lastPassword)) {
        // No login, or the one refused again: the refusal is the reply.
        m_phase = ReadingHeader;
        restartTimer();
        deliverHeader();
        // The body may already be in m_in or in the socket, and no further readyRead() would
        // announce it.
        if (m_phase == ReadingBody)
            schedulePump();
        return;
    }
    ++m_challengesAnswered;
    m_lastUser = user;
    m_lastPassword = password;

    if (chosen.scheme == "basic") {
        m_authorization = "Basic " + (m_lastUser + QLatin1Char(':') + m_lastPassword).toUtf8().toBase64();
        m_authorizationIsBasic = true;
    } else {
        const QByteArray realm = chosen.params.value("realm");
        const QByteArray nonce = chosen.params.value("nonce");
        QByteArray uri = m_request.request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
        if (uri.isEmpty())
            uri = "/";
        const QByteArray ha1 = md5Hex(m_lastUser.toUtf8() + ':' + realm + ':' + m_lastPassword.toUtf8());
        const QByteArray ha2 = md5Hex(m_request.verb + ':' + uri);
        // The server may offer a list such as "auth,auth-int", of which auth is used. The response
        // then also covers a random cnonce and the count 00000001, which stays at one because an
        // answer goes out with a single request. Without qop the older, shorter form is hashed.
        const bool qopAuth = hasToken(chosen.params.value("qop"), "auth");
        const QByteArray cnonce = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        const QByteArray response = qopAuth ? md5Hex(ha1 + ':' + nonce + ":00000001:" + cnonce + ":auth:" + ha2)
                                            : md5Hex(ha1 + ':' + nonce + ':' + ha2);
        m_authorization = "Digest username=" + quoted(m_lastUser.toUtf8()) + ", realm=" + quoted(realm)
                          + ", nonce=" + quoted(nonce) + ", uri=" + quoted(uri) + ", response=" + quoted(response);
        // The server's opaque value is returned as it came, and algorithm is named only if the
        // challenge named it.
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
    // Makes openConnection() pass over the idle connections, and rules out the further attempt
    // that retryOrFail() might make.
    m_retried = true;
    openConnection();
}

void ApHttpExchange::deliverHeader()
{
    // Repeated fields are folded into one value, as Qt's reader gives them.
    QByteArrayList names;
    QByteArrayList values;
    // Names are compared without case and the first spelling stays: "Vary: a" and "vary: b" become
    // Vary with "a, b". Set-Cookie values are joined by a line break instead, because a cookie's
    // expiry date has a comma of its own.
    for (const auto& field : qAsConst(m_fields)) {
        int at = -1;
        for (int i = 0; i < names.size() && at < 0; ++i) {
            if (qstricmp(names[i].constData(), field.first.constData()) == 0)
                at = i;
        }
        if (at < 0) {
            names.append(field.first);
            values.append(field.second);
        } else {
            const bool cookie = qstricmp(field.first.constData(), "Set-Cookie") == 0;
            values[at] += (cookie ? "\n" : ", ") + field.second;
        }
    }
    // A status other than 401 shows that the server did not refuse the login, so later exchanges
    // with it send these credentials from the start.
    if (m_authorizationIsBasic && m_connections && m_status != 401)
        m_connections->setBasicAuthorization(m_authKey, m_authorization);

    // Run before the lock below because it takes the same mutex itself, and before the signal so
    // that a known total is there when the reader hears of the header.
    startBody();
    {
        ApGlobals::ApMutexLocker lock(&m_shared->mutex);
        m_shared->status = m_status;
        // Built from pointer and size to get a copy of its own; a plain assignment would share the
        // data between the two threads. The names, the values and the error text in finish() are
        // copied likewise.
        m_shared->reason = QByteArray(m_reason.constData(), m_reason.size());
        m_shared->names.clear();
        m_shared->values.clear();
        for (int i = 0; i < names.size(); ++i) {
            m_shared->names.append(QByteArray(names[i].constData(), names[i].size()));
            m_shared->values.append(QByteArray(values[i].constData(), values[i].size()));
        }
        m_shared->encrypted = m_secure;
    }
    emit headerArrived();
    // A reply without a body, such as one to HEAD, is over at this point, and no more bytes will
    // come to tell pump() so.
    if (m_framing.isDone())
        endOfBody();
}

void ApHttpExchange::startBody()
{
    m_phase = ReadingBody;
    m_received = 0;
    m_total = -1;
    auto field = [this](const char* name) {
        QByteArray value;
        for (const auto& f : qAsConst(m_fields)) {
            if (qstricmp(f.first.constData(), name) == 0)
                value += (value.isEmpty() ? "" : ", ") + f.second;
        }
        return value;
    };
    // Kept for endOfBody(), which decides by it about the connection; hence it is read before the
    // early returns.
    m_connectionField = field("Connection");
    // These replies have no body whatever their fields say: a Content-Length in the reply to a
    // HEAD describes what a GET would bring.
    if (m_request.verb == "HEAD" || m_status == 204 || m_status == 304) {
        m_framing.start(ApHttpFraming::NoBody);
        return;
    }
    // A transfer coding frames the body itself (RFC 9112, 6.3): a Content-Length beside it
    // says nothing.
    const QByteArray coding = field("Transfer-Encoding");
    if (!coding.isEmpty()) {
        const QList<QByteArray> codings = coding.split(',');
        // Only the last coding frames the body: "gzip, chunked" is read in chunks, while "gzip"
        // alone runs to the close.
        m_framing.start(qstricmp(codings.last().trimmed().constData(), "chunked") == 0 ? ApHttpFraming::Chunked
                                                                                         : ApHttpFraming::UntilClose);
        return;
    }
    ApHttpHeader header;
    for (const auto& f : qAsConst(m_fields))
        header.addValue(QString::fromLatin1(f.first), QString::fromLatin1(f.second));
    qint64 length = 0;
    if (header.contentLengthKind(&length) == ApHttpHeader::LengthValid) {
        // In m_total, -1 stands for a length not known; it stays so for the other framings until
        // endOfBody() puts in the number of bytes received.
        m_total = length;
        m_framing.start(ApHttpFraming::Length, length);
    } else {
        // Lengths that contradict each other or do not parse: the reader turns the reply
        // down by its header; until then the body runs to the close.
        m_framing.start(ApHttpFraming::UntilClose);
    }
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    m_shared->total = m_total;
}

void ApHttpExchange::endOfBody()
{
    // A connection is kept only if the reply ended by its own framing and nothing is left over:
    // stray bytes would be taken for the start of the next reply. A "close" from either side rules
    // it out, and an HTTP/1.0 server has to say "keep-alive".
    bool keepAlive = m_framing.kind() != ApHttpFraming::UntilClose && m_in.isEmpty() && m_socket && !m_peerClosed
                     && m_socket->state() == QAbstractSocket::ConnectedState && m_socket->bytesAvailable() == 0;
    if (hasToken(m_connectionField, "close") || hasToken(m_request.request.rawHeader("Connection"), "close")
        || (m_http10 && !hasToken(m_connectionField, "keep-alive")))
        keepAlive = false;
    releaseSocket(keepAlive);
    {
        ApGlobals::ApMutexLocker lock(&m_shared->mutex);
        if (m_total < 0)
            m_total = m_received;
        m_shared->received = m_received;
        m_shared->total = m_total;
    }
    // An error status is reported only now, after its body was passed on like that of a success: a
    // 404 page is readable and the exchange then ends with ContentNotFoundError.
    const QNetworkReply::NetworkError error = errorOfStatus(m_status);
    finish(error, error == QNetworkReply::NoError
                      ? QString()
                      : tr("Error transferring %1 - server replied: %2")
                            .arg(m_request.request.url().toString(), QString::fromLatin1(m_reason)));
}

void ApHttpExchange::atClose()
{
    if (m_phase == Done || m_phase == AwaitingLogin)
        return;
    // Closed before the header was complete: on a reused connection this may only mean that the
    // server had given it up, so a new one may be tried.
    if (m_phase != ReadingBody) {
        retryOrFail(QNetworkReply::RemoteHostClosedError, tr("Connection closed"));
        return;
    }
    // Bytes left in m_in are a piece that m_framing could not use, and a framing that is not done
    // lacks some, as when 600 of 1000 announced bytes came. A problem named by m_framing makes it
    // a protocol failure; otherwise the connection closed early.
    if (!m_in.isEmpty() || m_framing.atClose() != ApHttpFraming::Done) {
        const QString problem = m_framing.problem();
        releaseSocket(false);
        if (problem.isEmpty())
            finish(QNetworkReply::RemoteHostClosedError, ApFailureReason::closedEarly());
        else
            finish(QNetworkReply::ProtocolFailure, problem);
        return;
    }
    endOfBody();
}

void ApHttpExchange::retryOrFail(QNetworkReply::NetworkError error, const QString& text)
{
    // A kept-alive connection the server had closed before it read the request: Qt's reader
    // asks once more on a new one, and so does this one.
    const bool nothingArrived = !m_statusSeen && m_in.isEmpty();
    releaseSocket(false);
    // A connection opened for this very request gets no second attempt, and m_retried limits a
    // reused one to a single retry, so a server that keeps closing cannot cause a loop.
    if (m_reused && !m_retried && nothingArrived) {
        m_retried = true;
        openConnection();
        return;
    }
    finish(error, text);
}

void ApHttpExchange::onSocketError(QAbstractSocket::SocketError error)
{
    if (m_phase == Done || !m_socket)
        return;
    // No failure yet: this is also how a body that runs to the close ends. pump() reads what is
    // left and atClose() then decides.
    if (error == QAbstractSocket::RemoteHostClosedError) {
        m_peerClosed = true;
        schedulePump();
        return;
    }
    const QNetworkReply::NetworkError code = errorOfSocket(error);
    // Fetched before releaseSocket(), which sets m_socket to null.
    QString text = m_socket->errorString();
    if (code == QNetworkReply::SslHandshakeFailedError)
        text = tr("SSL handshake failed"); // the certificate problems come with sslErrors()
    // A new connection that failed, or a body already under way, cannot be asked for again here;
    // other cases go to retryOrFail().
    if (m_phase == ReadingBody || (m_phase == Connecting && !m_reused)) {
        releaseSocket(false);
        finish(code, text);
        return;
    }
    retryOrFail(code, text);
}

void ApHttpExchange::onSslErrors(const QList<QSslError>& errors)
{
    {
        ApGlobals::ApMutexLocker lock(&m_shared->mutex);
        // Stored before the signal, so the reader finds the list when it is told. As
        // ignoreSslErrors() is not called, QSslSocket gives up the handshake and the failure
        // itself comes through onSocketError().
        m_shared->sslErrors = errors;
    }
    // Certificates are always checked: the problems only say why the handshake failed.
    emit certificateProblems();
}

void ApHttpExchange::onTimeout()
{
    if (m_phase == Done || m_phase == AwaitingLogin)
        return;
    releaseSocket(false);
    // Silence for the whole transfer timeout is reported as a cancelled operation; TimeoutError
    // comes only from a timeout of the socket itself, through errorOfSocket().
    finish(QNetworkReply::OperationCanceledError, tr("Operation canceled"));
}

// Gives the socket up, either to the idle connections or for good; a second call finds null and
// does nothing. The pointer is cleared and the signals are cut before abort(), whose
// disconnected() would otherwise reach this exchange. deleteLater() is used because the caller is
// often a slot of that same socket.
void ApHttpExchange::releaseSocket(bool keepAlive)
{
    if (!m_socket)
        return;
    QAbstractSocket* socket = m_socket;
    m_socket = nullptr;
    socket->disconnect(this);
    if (keepAlive && m_connections) {
        m_connections->keepIdle(m_key, socket);
        return;
    }
    socket->abort();
    socket->deleteLater();
}

void ApHttpExchange::finish(QNetworkReply::NetworkError error, const QString& text)
{
    // The first outcome stands: later calls return here, so ended() is emitted once. The result is
    // stored under the lock before the signal, for the reader to find. The socket is the caller's
    // to release beforehand.
    if (m_phase == Done)
        return;
    m_phase = Done;
    if (m_timer)
        m_timer->stop();
    {
        ApGlobals::ApMutexLocker lock(&m_shared->mutex);
        m_shared->error = int(error);
        m_shared->errorText = QString(text.constData(), text.size());
    }
    emit ended();
}
