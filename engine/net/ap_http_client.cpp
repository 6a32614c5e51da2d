#include "engine/net/ap_http_client.h"

#include "engine/net/ap_curl_multi.h"
#include "engine/net/ap_failure_reason.h"
#include "engine/net/ap_net_timeouts.h"

#include <QAuthenticator>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

#include <cerrno>
#include <cstring>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace {

QMutex sharedMutex;
QByteArray trustedPem;

// libcurl's receive buffer per transfer: large reads keep a fast link busy with few calls.
constexpr long ReceiveBuffer = 128 * 1024;

bool holdsLineBreak(const QString& s)
{
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')) || s.contains(QChar(0));
}

bool isBlankLine(const char* line, int length)
{
    return (length == 2 && line[0] == '\r' && line[1] == '\n') || (length == 1 && line[0] == '\n');
}

bool offersDigest(const ApHttpHeader& header, const QString& field)
{
    for (const ApHttpHeader::Field& f : header.values()) {
        if (f.first.compare(field, Qt::CaseInsensitive) == 0
            && f.second.trimmed().startsWith(QLatin1String("digest"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

int portOf(const sockaddr_storage& address)
{
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

} // namespace

// ---------------------------------------------------------------- set-up and queue

ApHttpClient::ApHttpClient(QObject* parent)
    : QObject(parent)
{
    m_idleTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this, &ApHttpClient::checkInactivity);
}

ApHttpClient::~ApHttpClient()
{
    m_queue.clear();
    dropTransfer();
}

void ApHttpClient::addTrustedAuthorities(const QByteArray& pem)
{
    QMutexLocker lock(&sharedMutex);
    trustedPem += pem;
    if (!trustedPem.endsWith('\n'))
        trustedPem += '\n';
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
    // A running request starts the next one when it ends.
    if (m_state == Unconnected)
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
    if (m_abortPending || m_queue.isEmpty() || m_easy)
        return;
    m_current = m_queue.takeFirst();
    m_response = ApHttpResponseHeader();
    m_errorString.clear();
    m_networkError = 0;
    m_freshConnect = false;
    m_loginAsked = false;

    if (m_state != Sending) {
        m_state = Sending;
        const quint64 gen = m_generation;
        emit stateChanged(Sending);
        if (gen != m_generation)
            return; // aborted from a slot
    }
    // A value holding a line break would end its line early and put lines of the server's
    // choosing into the request: nothing is sent.
    const QString refused = refusedValue();
    if (!refused.isEmpty()) {
        fail(ApFailureReason::OwnReason, ApFailureReason::lineBreakIn(refused));
        return;
    }
    send();
}

QString ApHttpClient::refusedValue() const
{
    const Pending& p = m_current;
    if (holdsLineBreak(p.target.host))
        return tr("host name");
    if (holdsLineBreak(p.header.path()) || p.header.path().contains(QLatin1Char(' ')))
        return tr("path");
    if (holdsLineBreak(p.header.method()))
        return tr("method");
    for (const ApHttpHeader::Field& f : p.header.values()) {
        if (holdsLineBreak(f.first) || holdsLineBreak(f.second))
            return tr("%1 field").arg(f.first.simplified());
    }
    if (p.hasCredentials && holdsLineBreak(p.user))
        return tr("user name");
    if (p.hasCredentials && holdsLineBreak(p.password))
        return tr("password");
    if (holdsLineBreak(p.proxy.host))
        return tr("proxy's host name");
    if (holdsLineBreak(p.proxy.user))
        return tr("proxy's user name");
    if (holdsLineBreak(p.proxy.password))
        return tr("proxy's password");
    return QString();
}

QString ApHttpClient::targetUrl() const
{
    QUrl url;
    url.setScheme(m_current.target.mode == ConnectionModeHttps ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(m_current.target.host);
    if (m_current.target.port != 0)
        url.setPort(m_current.target.port);
    QString path = m_current.header.path();
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return url.toString(QUrl::FullyEncoded) + path;
}

// ---------------------------------------------------------------- one transfer

void ApHttpClient::send()
{
    dropTransfer();
    m_openedSocket = false;
    m_staleRetry = false;
    m_proxyDigestRetry = false;
    m_inBlock = false;
    m_haveCandidate = false;
    m_inTrailer = false;
    m_bodyStarted = false;
    m_block = ApHttpResponseHeader();
    m_candidate = ApHttpResponseHeader();
    m_ownFailure.clear();
    m_headerPending = false;
    m_headerDelivered = false;
    m_ended = false;
    m_endedWithError = false;
    m_buffer.resize(0);
    m_bufferPos = 0;
    m_received = 0;
    m_announced = 0;
    m_curlError[0] = 0;
    if (!m_multi)
        m_multi = ApCurlMulti::forThisThread();

    const Pending& p = m_current;
    m_easy = curl_easy_init();
    CURL* e = m_easy;
    curl_easy_setopt(e, CURLOPT_URL, targetUrl().toUtf8().constData());
    curl_easy_setopt(e, CURLOPT_PRIVATE, this);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, m_curlError);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // Redirects are the caller's to follow; the body is taken as sent, never decoded.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_BUFFERSIZE, ReceiveBuffer);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &ApHttpClient::headerCallback);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &ApHttpClient::writeCallback);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &ApHttpClient::prereqCallback);
    curl_easy_setopt(e, CURLOPT_PREREQDATA, this);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, &ApHttpClient::openSocketCallback);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETDATA, this);

    // Fields go out in the caller's order; repeated names are folded into one line. Nothing
    // asks for a coding of the body: the file is the server's bytes.
    QList<QByteArray> names;
    QList<QByteArray> lines;
    bool closeAfter = false;
    for (const ApHttpHeader::Field& f : p.header.values()) {
        if (f.first.isEmpty() || f.first.compare(QLatin1String("Accept-Encoding"), Qt::CaseInsensitive) == 0
            || f.first.compare(QLatin1String("TE"), Qt::CaseInsensitive) == 0)
            continue;
        if (f.first.compare(QLatin1String("Connection"), Qt::CaseInsensitive) == 0
            && f.second.contains(QLatin1String("close"), Qt::CaseInsensitive))
            closeAfter = true;
        const QByteArray name = f.first.toLatin1();
        int at = -1;
        for (int i = 0; i < names.size() && at < 0; ++i) {
            if (qstricmp(names[i].constData(), name.constData()) == 0)
                at = i;
        }
        if (at < 0) {
            names.append(name);
            lines.append(f.second.toLatin1());
        } else {
            lines[at] += ", " + f.second.toLatin1();
        }
    }
    for (int i = 0; i < names.size(); ++i) {
        // "Name;" is libcurl's way to send a field with an empty value.
        const QByteArray line = lines[i].isEmpty() ? names[i] + ';' : names[i] + ": " + lines[i];
        m_headerList = curl_slist_append(m_headerList, line.constData());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, m_headerList);
    // A request that asks the server to close its connection leaves none behind.
    curl_easy_setopt(e, CURLOPT_FORBID_REUSE, closeAfter ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, m_freshConnect ? 1L : 0L);

    const QByteArray method = p.header.method().toLatin1().toUpper();
    if (method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (!method.isEmpty() && method != "GET") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.constData());
    }
    if (!p.body.isEmpty()) {
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(p.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, p.body.constData());
        if (method.isEmpty() || method == "GET")
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "GET");
    }

    if (p.hasCredentials) {
        curl_easy_setopt(e, CURLOPT_USERNAME, p.user.toUtf8().constData());
        curl_easy_setopt(e, CURLOPT_PASSWORD, p.password.toUtf8().constData());
        const QString server = p.target.host + QLatin1Char(':') + QString::number(p.target.port);
        // A server that took Basic once gets it at once; otherwise its challenge tells.
        curl_easy_setopt(e, CURLOPT_HTTPAUTH,
                         m_basicServers.contains(server) ? long(CURLAUTH_BASIC) : long(CURLAUTH_BASIC | CURLAUTH_DIGEST));
    }

    if (p.proxy.type == 0) {
        curl_easy_setopt(e, CURLOPT_PROXY, "");
    } else if (p.proxy.type == 1 || p.proxy.type == 2) {
        QUrl proxy;
        proxy.setScheme(p.proxy.type == 1 ? QStringLiteral("socks5h") : QStringLiteral("http"));
        proxy.setHost(p.proxy.host);
        proxy.setPort(p.proxy.port);
        curl_easy_setopt(e, CURLOPT_PROXY, proxy.toString(QUrl::FullyEncoded).toUtf8().constData());
        if (!p.proxy.user.isEmpty()) {
            curl_easy_setopt(e, CURLOPT_PROXYUSERNAME, p.proxy.user.toUtf8().constData());
            curl_easy_setopt(e, CURLOPT_PROXYPASSWORD, p.proxy.password.toUtf8().constData());
            // Basic goes with the first request, as browsers and Qt send it; a proxy that
            // asks for Digest gets Digest from then on.
            curl_easy_setopt(e, CURLOPT_PROXYAUTH, m_proxyDigest ? long(CURLAUTH_DIGEST) : long(CURLAUTH_BASIC));
        }
    }

    {
        QMutexLocker lock(&sharedMutex);
        if (!trustedPem.isEmpty()) {
            curl_blob blob;
            blob.data = trustedPem.data();
            blob.len = size_t(trustedPem.size());
            blob.flags = CURL_BLOB_COPY;
            curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob);
        }
    }

    if (!m_multi->add(e)) {
        fail(QNetworkReply::UnknownNetworkError, tr("The request could not be started"));
        return;
    }
    noteActivity();
    m_idleTimer.start(ApNet::inactivityTimeoutMs.load());
}

void ApHttpClient::dropTransfer()
{
    m_idleTimer.stop();
    if (m_easy) {
        m_multi->remove(m_easy);
        curl_easy_cleanup(m_easy);
        m_easy = nullptr;
    }
    curl_slist_free_all(m_headerList);
    m_headerList = nullptr;
    m_paused = false;
}

void ApHttpClient::fail(int networkError, const QString& text)
{
    dropTransfer();
    m_networkError = networkError;
    m_errorString = text;
    m_ended = true;
    m_endedWithError = true;
    if (!m_multi)
        m_multi = ApCurlMulti::forThisThread();
    m_multi->wantDelivery(this);
}

void ApHttpClient::checkInactivity()
{
    if (!m_easy)
        return;
    const int limit = ApNet::inactivityTimeoutMs.load();
    if (m_paused) {
        // The reader holds the transfer, not the server.
        noteActivity();
        m_idleTimer.start(limit);
        return;
    }
    const qint64 idle = m_sinceActivity.elapsed();
    if (idle < limit) {
        m_idleTimer.start(int(limit - idle));
        return;
    }
    fail(QNetworkReply::OperationCanceledError, tr("Operation timed out"));
}

void ApHttpClient::abort()
{
    const bool busy = m_state == Sending || !m_queue.isEmpty() || m_easy;
    m_queue.clear();
    if (!busy || m_abortPending)
        return;
    ++m_generation;
    dropTransfer();
    m_ended = false;
    m_headerPending = false;
    m_buffer.resize(0);
    m_bufferPos = 0;
    m_abortPending = true;
    m_errorString = tr("Request aborted");
    // Never inside the caller's stack: the caller may still be in one of our signals.
    QMetaObject::invokeMethod(this, &ApHttpClient::finishAborted, Qt::QueuedConnection);
}

void ApHttpClient::finishAborted()
{
    m_abortPending = false;
    finishAll(true);
}

void ApHttpClient::finishAll(bool error)
{
    const bool wasSending = m_state == Sending;
    m_state = Unconnected;
    QPointer<ApHttpClient> self(this);
    emit done(error);
    if (!self)
        return;
    if (wasSending)
        emit stateChanged(Unconnected);
    if (self && !m_queue.isEmpty() && m_state == Unconnected)
        scheduleStart();
}

// ---------------------------------------------------------------- reading

QByteArray ApHttpClient::readAll()
{
    QByteArray out = m_bufferPos == 0 ? m_buffer : m_buffer.mid(m_bufferPos);
    // Two buffers take turns: the one handed out comes back once its reader has let go of it,
    // so the body is copied into memory that is already there, not into fresh pages.
    std::swap(m_buffer, m_spare);
    if (m_buffer.isDetached() && m_buffer.capacity() > 0)
        m_buffer.resize(0);
    else
        m_buffer = QByteArray();
    m_bufferPos = 0;
    resumeIfRoom();
    return out;
}

qint64 ApHttpClient::read(char* data, qint64 maxSize)
{
    const qint64 n = qMin(maxSize, bytesAvailable());
    if (n <= 0)
        return 0;
    std::memcpy(data, m_buffer.constData() + m_bufferPos, size_t(n));
    m_bufferPos += int(n);
    if (m_bufferPos == m_buffer.size()) {
        m_buffer.resize(0);
        m_bufferPos = 0;
    }
    resumeIfRoom();
    return n;
}

void ApHttpClient::resumeIfRoom()
{
    if (!m_paused || m_resumePosted || bytesAvailable() > ReadBufferSize / 2)
        return;
    m_resumePosted = true;
    // From the event loop: resuming hands libcurl's held bytes to the write callback at once.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_resumePosted = false;
            if (!m_paused || !m_easy)
                return;
            m_paused = false;
            noteActivity();
            curl_easy_pause(m_easy, CURLPAUSE_CONT);
        },
        Qt::QueuedConnection);
}

// ---------------------------------------------------------------- libcurl's callbacks

curl_socket_t ApHttpClient::openSocketCallback(void* client, curlsocktype, struct curl_sockaddr* address)
{
    auto* self = static_cast<ApHttpClient*>(client);
    const curl_socket_t s = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (s == CURL_SOCKET_BAD)
        return s;
    self->m_openedSocket = true;
    self->m_multi->socketOpened(s);
    return s;
}

int ApHttpClient::prereqCallback(void* client, char*, char*, int peerPort, int localPort)
{
    auto* self = static_cast<ApHttpClient*>(client);
    if (self->m_openedSocket)
        return CURL_PREREQFUNC_OK;
    // A kept-alive connection carries the request. Bytes that wait on it already came before
    // the request, so they are no part of its reply: the request goes out on a fresh one.
    for (curl_socket_t s : self->m_multi->sockets()) {
        sockaddr_storage local = {};
        sockaddr_storage peer = {};
        socklen_t localLength = sizeof local;
        socklen_t peerLength = sizeof peer;
        if (::getsockname(s, reinterpret_cast<sockaddr*>(&local), &localLength) != 0
            || ::getpeername(s, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0)
            continue;
        if (portOf(local) != localPort || portOf(peer) != peerPort)
            continue;
        pollfd pfd = {s, POLLIN, 0};
        if (::poll(&pfd, 1, 0) > 0 && pfd.revents != 0) {
            self->m_staleRetry = true;
            return CURL_PREREQFUNC_ABORT;
        }
    }
    return CURL_PREREQFUNC_OK;
}

size_t ApHttpClient::headerCallback(char* data, size_t size, size_t count, void* client)
{
    return static_cast<ApHttpClient*>(client)->takeHeaderLine(data, int(size * count));
}

size_t ApHttpClient::writeCallback(char* data, size_t size, size_t count, void* client)
{
    return static_cast<ApHttpClient*>(client)->takeBody(data, size * count);
}

size_t ApHttpClient::takeHeaderLine(const char* line, int length)
{
    noteActivity();

    const bool blank = isBlankLine(line, length);
    if (m_inTrailer || (m_bodyStarted && !m_inBlock)) {
        // The fields after a chunked body.
        m_inTrailer = true;
        if (blank)
            return size_t(length);
        if (line[0] == ' ' || line[0] == '\t' || !ApHttpReplyRules::fieldLineProblem(line, length).isEmpty()) {
            m_ownFailure = ApFailureReason::malformedTrailer();
            return 0;
        }
        return size_t(length);
    }
    if (!m_inBlock) {
        if (blank)
            return size_t(length);
        const bool statusLine = length >= 5 && std::memcmp(line, "HTTP/", 5) == 0;
        if (m_haveCandidate) {
            // After a whole header, only a login's second round or a tunnel's reply starts
            // another; anything else is the trailer of an empty chunked body.
            const int last = m_candidate.statusCode();
            const bool tunnel = m_current.proxy.type == 2 && m_current.target.mode == ConnectionModeHttps;
            if (!(statusLine && (last == 401 || last == 407 || (tunnel && last / 100 == 2)))) {
                m_inTrailer = true;
                return takeHeaderLine(line, length);
            }
        }
        if (!statusLine) {
            m_ownFailure = ApFailureReason::invalidReply();
            return 0;
        }
        QByteArray text(line, length);
        if (text.contains('\0') || text.trimmed().contains('\r') || text.trimmed().contains('\n')) {
            m_ownFailure = ApFailureReason::invalidReply();
            return 0;
        }
        text = text.trimmed();
        // "HTTP/1.1 200 OK": libcurl has read the line; the code and phrase are for the caller.
        const int space = text.indexOf(' ');
        const QByteArray rest = space < 0 ? QByteArray() : text.mid(space + 1);
        const int code = rest.left(3).toInt();
        const int phraseAt = rest.indexOf(' ');
        m_block = ApHttpResponseHeader(code, phraseAt < 0 ? QString() : QString::fromLatin1(rest.mid(phraseAt + 1)));
        m_inBlock = true;
        return size_t(length);
    }
    if (blank) {
        m_inBlock = false;
        const int code = m_block.statusCode();
        if (code >= 100 && code < 200 && code != 101)
            return size_t(length); // an interim reply: the real one follows
        long version = 0;
        curl_easy_getinfo(m_easy, CURLINFO_HTTP_VERSION, &version);
        if (code < 100 || code == 101 || code > 999 || version == CURL_HTTP_VERSION_2_0
            || version == CURL_HTTP_VERSION_3) {
            m_ownFailure = ApFailureReason::invalidReply();
            return 0;
        }
        if (code == 407 && !m_proxyDigest && !m_current.proxy.user.isEmpty()
            && offersDigest(m_block, QStringLiteral("Proxy-Authenticate"))) {
            m_proxyDigestRetry = true;
            return 0;
        }
        const bool tunnel = m_current.proxy.type == 2 && m_current.target.mode == ConnectionModeHttps && !m_haveCandidate;
        const bool bodyless = code == 204 || code == 304 || (tunnel && code / 100 == 2)
                              || m_current.header.method().compare(QLatin1String("HEAD"), Qt::CaseInsensitive) == 0;
        if (!bodyless) {
            const QString problem = ApHttpReplyRules::headerProblem(m_block);
            if (!problem.isEmpty()) {
                m_ownFailure = problem;
                return 0;
            }
        }
        m_candidate = m_block;
        m_haveCandidate = true;
        m_announced = m_candidate.contentLength();
        return size_t(length);
    }
    const QString problem = ApHttpReplyRules::fieldLineProblem(line, length);
    if (!problem.isEmpty()) {
        m_ownFailure = problem;
        return 0;
    }
    const QString text = QString::fromLatin1(line, length);
    if (line[0] == ' ' || line[0] == '\t') {
        QList<ApHttpHeader::Field> fields = m_block.values();
        if (fields.isEmpty()) {
            m_ownFailure = ApFailureReason::invalidReply();
            return 0;
        }
        fields.last().second += QLatin1Char(' ') + text.trimmed();
        m_block.setValues(fields);
        return size_t(length);
    }
    const int colon = text.indexOf(QLatin1Char(':'));
    m_block.addValue(text.left(colon), text.mid(colon + 1).trimmed());
    return size_t(length);
}

size_t ApHttpClient::takeBody(const char* data, size_t length)
{
    noteActivity();
    if (!m_bodyStarted) {
        m_bodyStarted = true;
        decideHeader();
    }
    if (!m_ownFailure.isEmpty())
        return 0;
    const qint64 held = bytesAvailable();
    if (held > 0 && held + qint64(length) > ReadBufferSize) {
        // The reader has not taken what it has: libcurl keeps these bytes, stops reading, and
        // the server waits.
        m_paused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    if (m_bufferPos > 0) {
        m_buffer.remove(0, m_bufferPos);
        m_bufferPos = 0;
    }
    if (m_buffer.capacity() < int(ReadBufferSize + ReceiveBuffer))
        m_buffer.reserve(int(ReadBufferSize + ReceiveBuffer));
    m_buffer.append(data, int(length));
    m_received += qint64(length);
    m_peakBuffered = qMax(m_peakBuffered, bytesAvailable());
    m_multi->wantDelivery(this);
    return length;
}

void ApHttpClient::decideHeader()
{
    // The last whole header before the body (or the end) is the reply's: interim replies, a
    // login's first round and a tunnel's reply came before it.
    if (!m_haveCandidate || m_headerPending || m_headerDelivered)
        return;
    m_response = m_candidate;
    m_headerPending = true;
    m_multi->wantDelivery(this);
}

// ---------------------------------------------------------------- the end of a transfer

void ApHttpClient::transferEnded(CURL* easy, CURLcode result)
{
    if (easy != m_easy)
        return;
    if (result == CURLE_ABORTED_BY_CALLBACK && m_staleRetry) {
        m_freshConnect = true;
        send();
        return;
    }
    if (m_proxyDigestRetry) {
        m_proxyDigest = true;
        send();
        return;
    }
    if (result == CURLE_OK) {
        decideHeader();
        if (!m_haveCandidate) {
            fail(ApFailureReason::OwnReason, ApFailureReason::invalidReply());
            return;
        }
        if (m_current.hasCredentials && m_response.statusCode() / 100 == 2) {
            long offered = 0;
            curl_easy_getinfo(m_easy, CURLINFO_HTTPAUTH_AVAIL, &offered);
            const QString server = m_current.target.host + QLatin1Char(':') + QString::number(m_current.target.port);
            if ((offered & CURLAUTH_BASIC) && !(offered & CURLAUTH_DIGEST) && !m_basicServers.contains(server))
                m_basicServers.append(server);
        }
        dropTransfer();
        m_ended = true;
        m_endedWithError = false;
        m_multi->wantDelivery(this);
        return;
    }
    mapFailure(result);
    const int code = m_networkError;
    const QString text = m_errorString;
    fail(code, text);
}

void ApHttpClient::mapFailure(CURLcode result)
{
    QString text = QString::fromUtf8(m_curlError).trimmed();
    if (text.isEmpty())
        text = QString::fromUtf8(curl_easy_strerror(result));
    const bool viaProxy = m_current.proxy.type == 1 || m_current.proxy.type == 2;
    auto own = [this](const QString& reason) {
        m_networkError = ApFailureReason::OwnReason;
        m_errorString = reason;
    };
    auto code = [this, &text](QNetworkReply::NetworkError error) {
        m_networkError = int(error);
        m_errorString = text;
    };
    if (!m_ownFailure.isEmpty()) {
        own(m_ownFailure);
        return;
    }
    // What libcurl met in a chunked body's framing, whatever code it ended with.
    if (text.contains(QLatin1String("Illegal or missing hexadecimal"))
        || text.contains(QLatin1String("chunk hex-length"))) {
        own(ApFailureReason::notASize());
        return;
    }
    if (text.contains(QLatin1String("Too long hexadecimal"))) {
        own(ApFailureReason::sizeLineTooLong());
        return;
    }
    if (text.contains(QLatin1String("Malformed encoding"))) {
        own(ApFailureReason::chunkLongerThanItsSize());
        return;
    }
    if (text.contains(QLatin1String("chunked-encoded stream"))) {
        own(ApFailureReason::malformedTrailer());
        return;
    }
    long connectCode = 0;
    curl_easy_getinfo(m_easy, CURLINFO_HTTP_CONNECTCODE, &connectCode);
    long osErrno = 0;
    curl_easy_getinfo(m_easy, CURLINFO_OS_ERRNO, &osErrno);
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
        code(QNetworkReply::HostNotFoundError);
        return;
    case CURLE_COULDNT_RESOLVE_PROXY:
        code(QNetworkReply::ProxyNotFoundError);
        return;
    case CURLE_COULDNT_CONNECT:
        if (osErrno == ECONNREFUSED)
            code(viaProxy ? QNetworkReply::ProxyConnectionRefusedError : QNetworkReply::ConnectionRefusedError);
        else if (osErrno == ETIMEDOUT)
            code(viaProxy ? QNetworkReply::ProxyTimeoutError : QNetworkReply::TimeoutError);
        else
            code(viaProxy ? QNetworkReply::UnknownProxyError : QNetworkReply::UnknownNetworkError);
        return;
    case CURLE_OPERATION_TIMEDOUT:
        code(QNetworkReply::TimeoutError);
        return;
    case CURLE_PARTIAL_FILE:
        m_networkError = int(QNetworkReply::RemoteHostClosedError);
        m_errorString = ApFailureReason::closedEarly();
        return;
    case CURLE_GOT_NOTHING:
        code(QNetworkReply::RemoteHostClosedError);
        return;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
        // libcurl's text names the certificate's problem ("SSL certificate problem: ...").
        code(QNetworkReply::SslHandshakeFailedError);
        return;
    case CURLE_WEIRD_SERVER_REPLY:
        own(text.contains(QLatin1String("Content-Length"), Qt::CaseInsensitive) ? ApFailureReason::unreadableLength()
                                                                                   : ApFailureReason::invalidReply());
        return;
    case CURLE_UNSUPPORTED_PROTOCOL:
        own(ApFailureReason::invalidReply());
        return;
    case CURLE_PROXY:
        code(QNetworkReply::UnknownProxyError);
        return;
    case CURLE_OUT_OF_MEMORY:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_WRITE_ERROR:
        break;
    default:
        code(QNetworkReply::UnknownNetworkError);
        return;
    }
    // What libcurl met while it read: a header it would not hold, a proxy that refused the
    // tunnel, or a connection that broke.
    if (text.contains(QLatin1String("header"), Qt::CaseInsensitive)
        && (text.contains(QLatin1String("max"), Qt::CaseInsensitive)
            || text.contains(QLatin1String("large"), Qt::CaseInsensitive))) {
        own(ApFailureReason::headerTooLong());
    } else if (result == CURLE_WRITE_ERROR) {
        code(QNetworkReply::UnknownNetworkError);
    } else if (connectCode >= 300) {
        code(connectCode == 407 ? QNetworkReply::ProxyAuthenticationRequiredError : QNetworkReply::UnknownProxyError);
    } else if (result == CURLE_OUT_OF_MEMORY) {
        // libcurl holds a header line of at most 100 KiB and says no more than that.
        if (m_haveCandidate || m_bodyStarted)
            code(QNetworkReply::UnknownNetworkError);
        else
            own(ApFailureReason::headerTooLong());
    } else if (m_haveCandidate) {
        // A reset or close before the body's end, whether or not a length was told.
        m_networkError = int(QNetworkReply::RemoteHostClosedError);
        m_errorString = ApFailureReason::closedEarly();
    } else {
        code(QNetworkReply::RemoteHostClosedError);
    }
}

void ApHttpClient::deliver()
{
    if (m_delivering)
        return;
    m_delivering = true;
    QPointer<ApHttpClient> self(this);
    const quint64 gen = m_generation;
    qint64 notified = -1;
    for (;;) {
        if (m_headerPending) {
            m_headerPending = false;
            if (m_response.statusCode() == 401 && !m_current.hasCredentials && !m_loginAsked) {
                // Whoever connects may offer a login; the reply stands when none comes.
                m_loginAsked = true;
                QAuthenticator login;
                quint16 port = m_current.target.port;
                if (port == 0)
                    port = m_current.target.mode == ConnectionModeHttps ? 443 : 80;
                emit authenticationRequired(m_current.target.host, port, &login);
                if (!self)
                    return;
                if (gen != m_generation)
                    break;
                if (!login.user().isEmpty()) {
                    m_current.hasCredentials = true;
                    m_current.user = login.user();
                    m_current.password = login.password();
                    const QString refused = refusedValue();
                    if (refused.isEmpty())
                        send();
                    else
                        fail(ApFailureReason::OwnReason, ApFailureReason::lineBreakIn(refused));
                    break;
                }
            }
            m_headerDelivered = true;
            emit responseHeaderReceived(m_response);
            if (!self)
                return;
            if (gen != m_generation)
                break;
            continue;
        }
        if (m_headerDelivered && bytesAvailable() > 0 && notified != m_received) {
            notified = m_received;
            emit readyRead(m_response);
            if (!self)
                return;
            if (gen != m_generation)
                break;
            emit dataReadProgress(m_received, m_announced);
            if (!self)
                return;
            if (gen != m_generation)
                break;
            continue;
        }
        if (m_ended && !m_headerPending) {
            m_ended = false;
            if (m_endedWithError) {
                m_queue.clear();
                finishAll(true);
            } else if (!m_queue.isEmpty()) {
                startNext();
            } else {
                finishAll(false);
            }
            if (!self)
                return;
        }
        break;
    }
    m_delivering = false;
    resumeIfRoom();
}
