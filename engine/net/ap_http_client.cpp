#include "engine/net/ap_http_client.h"

#include "engine/net/ap_curl_multi.h"
#include "engine/net/ap_failure_reason.h"
#include "engine/net/ap_net_timeouts.h"
#include "engine/net/ap_trust_store.h"

#include <QMetaObject>
#include <QPointer>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>

namespace {

// libcurl's receive buffer per transfer: large reads keep a fast link busy with few calls.
constexpr long ReceiveBuffer = 128 * 1024;

bool holdsLineBreak(const QString& s)
{
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')) || s.contains(QChar(0));
}

bool isBlankLine(const char* line, size_t length)
{
    return (length == 2 && line[0] == '\r' && line[1] == '\n') || (length == 1 && line[0] == '\n');
}

bool startsWithHttp(const char* line, size_t length)
{
    return length >= 5 && qstrnicmp(line, "HTTP/", 5) == 0;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A status line's phrase is the server's text, without the characters that would steer a
// terminal or hide words, and no longer than a reason keeps it.
QString phraseOf(const char* text, int length)
{
    return ApFailureReason::ServerWords(ApHttpClient::textOfField(QString::fromLatin1(text, length))).text();
}

// "HTTP/1.x DDD", then a space and the phrase or the line's end. libcurl takes more (a code
// run into other text, a comma after it): such a line is no status line.
bool isStatusLine(const char* line, size_t length, QString* phrase)
{
    size_t end = length;
    if (end > 0 && line[end - 1] == '\n')
        --end;
    if (end > 0 && line[end - 1] == '\r')
        --end;
    for (size_t i = 0; i < end; ++i) {
        if (line[i] == '\0' || line[i] == '\r' || line[i] == '\n')
            return false;
    }
    if (end < 12 || std::memcmp(line, "HTTP/1.", 7) != 0 || !isDigit(line[7]) || line[8] != ' '
        || !isDigit(line[9]) || !isDigit(line[10]) || !isDigit(line[11]))
        return false;
    if (end > 12 && line[12] != ' ')
        return false;
    *phrase = end > 13 ? phraseOf(line + 13, int(end - 13)) : QString();
    return true;
}

// Fields libcurl reads to find the end of the body: a fold it does not join would make the
// file end somewhere else than where its header says.
bool framesTheBody(const char* line, size_t length)
{
    const char* colon = static_cast<const char*>(std::memchr(line, ':', length));
    if (!colon)
        return false;
    const QByteArray name = QByteArray(line, int(colon - line)).trimmed();
    return qstricmp(name.constData(), "Transfer-Encoding") == 0 || qstricmp(name.constData(), "Content-Length") == 0;
}

// The errors of a connection that broke, as opposed to a reply libcurl could not read.
bool connectionBroke(long osErrno)
{
    switch (osErrno) {
    case ECONNRESET:
    case ECONNABORTED:
    case EPIPE:
    case ETIMEDOUT:
    case ENETRESET:
    case ENETUNREACH:
    case EHOSTUNREACH:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---------------------------------------------------------------- set-up

ApHttpClient::ApHttpClient(QObject* parent)
    : QObject(parent)
{
    m_idleTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this, &ApHttpClient::checkInactivity);
}

ApHttpClient::~ApHttpClient()
{
    dropTransfer();
}

void ApHttpClient::addTrustedAuthorities(const QByteArray& pem)
{
    ApTrustStore::addAuthorities(pem);
}

QUrl ApHttpClient::urlFromText(const QString& text)
{
    // As an encoded URL: an escape stays one, raw spaces and non-ASCII characters are escaped
    // as their UTF-8 bytes.
    return QUrl::fromEncoded(text.trimmed().toUtf8(), QUrl::TolerantMode);
}

QString ApHttpClient::textOfField(const QString& value)
{
    // Bytes that are not UTF-8 do not come back the same from their decoded form.
    const QByteArray bytes = value.toLatin1();
    const QString utf8 = QString::fromUtf8(bytes);
    return utf8.toUtf8() == bytes ? utf8 : value;
}

QUrl ApHttpClient::urlFromField(const QString& value)
{
    // The field's bytes as the server sent them. A byte that a URI cannot hold (a control, a
    // space, any byte from 0x80 on) is escaped as it is, as browsers do: a name in Latin-1 keeps
    // its one byte, a name in UTF-8 its bytes.
    const QByteArray bytes = value.trimmed().toLatin1();
    QByteArray escaped;
    escaped.reserve(bytes.size());
    for (const char c : bytes) {
        const uchar b = uchar(c);
        if (b > ' ' && b < 0x7f) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += QByteArray::number(b >> 4, 16).toUpper();
            escaped += QByteArray::number(b & 0xf, 16).toUpper();
        }
    }
    return QUrl::fromEncoded(escaped, QUrl::TolerantMode);
}

void ApHttpClient::get(const QUrl& url, const ApHttpHeader& fields, const ApHttpProxy& proxy)
{
    m_request = Request{url, fields, proxy};
    if (m_step == Step::Aborted) {
        // The abort is told first; this request follows it.
        m_restartAfterAbort = true;
        return;
    }
    // A request under way is replaced: its reply is no longer anybody's.
    dropTransfer();
    const quint64 generation = ++m_generation;
    m_step = Step::Scheduled;
    m_header = Header::None;
    m_buffer.resize(0);
    m_bufferPos = 0;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == m_generation && m_step == Step::Scheduled)
                start();
        },
        Qt::QueuedConnection);
}

void ApHttpClient::start()
{
    m_response = ApHttpResponseHeader();
    m_failure.clear();
    if (m_reported != Sending) {
        m_reported = Sending;
        const quint64 generation = m_generation;
        emit stateChanged(Sending);
        if (generation != m_generation)
            return; // aborted or replaced from a slot
    }
    const QString scheme = m_request.url.scheme().toLower();
    if (!m_request.url.isValid() || m_request.url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        fail(ApFailureReason::unfetchableAddress());
        return;
    }
    // A value holding a line break would end its line early and put lines of the server's
    // choosing into the request: nothing is sent.
    const QString refused = refusedValue();
    if (!refused.isEmpty()) {
        fail(ApFailureReason::lineBreakIn(refused));
        return;
    }
    send();
}

QString ApHttpClient::refusedValue() const
{
    const Request& r = m_request;
    for (const ApHttpHeader::Field& f : r.fields.values()) {
        if (holdsLineBreak(f.first) || holdsLineBreak(f.second))
            return tr("%1 field").arg(f.first.simplified());
    }
    if (holdsLineBreak(r.url.userName(QUrl::FullyDecoded)))
        return tr("user name");
    if (holdsLineBreak(r.url.password(QUrl::FullyDecoded)))
        return tr("password");
    if (holdsLineBreak(r.proxy.host))
        return tr("proxy's host name");
    if (holdsLineBreak(r.proxy.user))
        return tr("proxy's user name");
    if (holdsLineBreak(r.proxy.password))
        return tr("proxy's password");
    return QString();
}

QString ApHttpClient::serverKey() const
{
    return m_request.url.host() + QLatin1Char(':') + QString::number(m_request.url.port(0));
}

// ---------------------------------------------------------------- one transfer

void ApHttpClient::send()
{
    dropTransfer();
    m_step = Step::Running;
    m_header = Header::None;
    m_nextLine = LineKind::StatusLine;
    m_headerBytes = 0;
    m_lastFieldFrames = false;
    m_phrase.clear();
    m_buffer.resize(0);
    m_bufferPos = 0;
    m_received = 0;
    m_curlError[0] = 0;
    if (!m_multi)
        m_multi = ApCurlMulti::forThisThread();

    const Request& r = m_request;
    m_easy = curl_easy_init();
    CURL* e = m_easy;
    // The URL as written: escapes stay, dot segments stay, the login and the fragment are
    // not part of what is asked for.
    const QByteArray url = r.url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment).toEncoded();
    curl_easy_setopt(e, CURLOPT_URL, url.constData());
    curl_easy_setopt(e, CURLOPT_PATH_AS_IS, 1L);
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
    curl_easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, &ApHttpClient::openSocketCallback);
    // Every request has a connection of its own, which ends with it.
    curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    // A tunnel's reply is the proxy's, not the server's.
    curl_easy_setopt(e, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);

    // Fields go out in the caller's order; repeated names are folded into one line. Nothing
    // asks for a coding of the body: the file is the server's bytes. The connection is the
    // client's to end.
    QList<QByteArray> names;
    QList<QByteArray> lines;
    for (const ApHttpHeader::Field& f : r.fields.values()) {
        if (f.first.isEmpty() || f.first.compare(QLatin1String("Accept-Encoding"), Qt::CaseInsensitive) == 0
            || f.first.compare(QLatin1String("TE"), Qt::CaseInsensitive) == 0
            || f.first.compare(QLatin1String("Connection"), Qt::CaseInsensitive) == 0)
            continue;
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
    // Every request has a connection of its own (above): the server is told so.
    m_headerList = curl_slist_append(m_headerList, "Connection: close");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, m_headerList);

    // The login the user wrote ("%40" is an "@" of the name), for the URL's own host once it
    // asks; a server that took Basic once gets it at once.
    const QString user = r.url.userName(QUrl::FullyDecoded);
    if (!user.isEmpty()) {
        curl_easy_setopt(e, CURLOPT_USERNAME, user.toUtf8().constData());
        curl_easy_setopt(e, CURLOPT_PASSWORD, r.url.password(QUrl::FullyDecoded).toUtf8().constData());
        curl_easy_setopt(e, CURLOPT_HTTPAUTH,
                         m_basicServers.contains(serverKey()) ? long(CURLAUTH_BASIC)
                                                              : long(CURLAUTH_BASIC | CURLAUTH_DIGEST));
    }

    // The program's proxy is the only one: an empty proxy and an empty exception list keep
    // libcurl from taking either from the environment.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "");
    if (r.proxy.type == 1 || r.proxy.type == 2) {
        QUrl proxy;
        proxy.setScheme(r.proxy.type == 1 ? QStringLiteral("socks5h") : QStringLiteral("http"));
        proxy.setHost(r.proxy.host);
        proxy.setPort(r.proxy.port);
        curl_easy_setopt(e, CURLOPT_PROXY, proxy.toString(QUrl::FullyEncoded).toUtf8().constData());
        if (!r.proxy.user.isEmpty()) {
            curl_easy_setopt(e, CURLOPT_PROXYUSERNAME, r.proxy.user.toUtf8().constData());
            curl_easy_setopt(e, CURLOPT_PROXYPASSWORD, r.proxy.password.toUtf8().constData());
            // Only once the proxy asks, in the scheme it asks for: never Basic up front.
            curl_easy_setopt(e, CURLOPT_PROXYAUTH, long(CURLAUTH_BASIC | CURLAUTH_DIGEST));
        }
    } else {
        curl_easy_setopt(e, CURLOPT_PROXY, "");
    }

    // Plain HTTP never makes the process read the authorities.
    if (r.url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        m_trust = ApTrustStore::applyTo(e);

    if (!m_multi->add(e)) {
        fail(ApFailureReason::networkError(int(CURLE_FAILED_INIT)));
        return;
    }
    m_sinceActivity.start();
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
    m_trust.reset();
    curl_slist_free_all(m_headerList);
    m_headerList = nullptr;
    m_paused = false;
}

void ApHttpClient::fail(const QString& reason)
{
    dropTransfer();
    m_failure = reason;
    m_step = Step::Ended;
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
        m_sinceActivity.start();
        m_idleTimer.start(limit);
        return;
    }
    const qint64 idle = m_sinceActivity.elapsed();
    if (idle < limit) {
        m_idleTimer.start(int(limit - idle));
        return;
    }
    fail(ApFailureReason::timedOut());
}

void ApHttpClient::abort()
{
    if (m_step == Step::Idle || m_step == Step::Aborted)
        return;
    ++m_generation;
    dropTransfer();
    m_header = Header::None;
    m_buffer.resize(0);
    m_bufferPos = 0;
    m_step = Step::Aborted;
    m_restartAfterAbort = false;
    m_failure = tr("Request aborted");
    // Never inside the caller's stack: the caller may still be in one of our signals.
    QMetaObject::invokeMethod(this, &ApHttpClient::finishAborted, Qt::QueuedConnection);
}

void ApHttpClient::finishAborted()
{
    if (m_step != Step::Aborted)
        return;
    QPointer<ApHttpClient> self(this);
    const bool restart = m_restartAfterAbort;
    m_restartAfterAbort = false;
    finish(true);
    // A slot may have asked for another request meanwhile: that one stands.
    if (self && restart && m_step == Step::Idle)
        get(m_request.url, m_request.fields, m_request.proxy);
}

void ApHttpClient::finish(bool error)
{
    m_step = Step::Idle;
    const bool wasSending = m_reported == Sending;
    m_reported = Unconnected;
    QPointer<ApHttpClient> self(this);
    emit done(error);
    if (self && wasSending)
        emit stateChanged(Unconnected);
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
            m_sinceActivity.start();
            curl_easy_pause(m_easy, CURLPAUSE_CONT);
        },
        Qt::QueuedConnection);
}

// ---------------------------------------------------------------- libcurl's callbacks

curl_socket_t ApHttpClient::openSocketCallback(void*, curlsocktype, struct curl_sockaddr* address)
{
    // Programs the user starts later do not inherit the connection.
    return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

size_t ApHttpClient::headerCallback(char* data, size_t size, size_t count, void* client)
{
    return static_cast<ApHttpClient*>(client)->takeHeaderLine(data, size * count);
}

size_t ApHttpClient::writeCallback(char* data, size_t size, size_t count, void* client)
{
    return static_cast<ApHttpClient*>(client)->takeBody(data, size * count);
}

// libcurl has read the line and stored its field; what it lets through is refused here: a
// status line that is not one, a field line it would read one way and its header store
// another, and a header, trailers included, past the limit.
size_t ApHttpClient::takeHeaderLine(const char* line, size_t length)
{
    m_sinceActivity.start();
    m_headerBytes += qint64(length);
    if (m_headerBytes > HeaderLimit) {
        m_failure = ApFailureReason::headerTooLong();
        return 0;
    }
    const bool bodyTaken = m_header != Header::None;
    if (m_nextLine == LineKind::Trailer || (m_nextLine == LineKind::Between && (bodyTaken || !startsWithHttp(line, length)))) {
        // After a header block only the next reply's status line or the trailer fields of a
        // chunked body come, and a trailer field is never folded.
        m_nextLine = LineKind::Trailer;
        if (isBlankLine(line, length))
            return length;
        if (line[0] == ' ' || line[0] == '\t' || !ApHttpReplyRules::fieldLineProblem(line, int(length)).isEmpty()) {
            m_failure = ApFailureReason::malformedTrailer();
            return 0;
        }
        return length;
    }
    if (m_nextLine != LineKind::Field) {
        if (!isStatusLine(line, length, &m_phrase)) {
            m_failure = ApFailureReason::invalidReply();
            return 0;
        }
        m_nextLine = LineKind::Field;
        m_lastFieldFrames = false;
        return length;
    }
    if (isBlankLine(line, length)) {
        m_nextLine = LineKind::Between;
        // Nothing asked to leave HTTP.
        long code = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &code);
        if (code == 101) {
            m_failure = ApFailureReason::invalidReply();
            return 0;
        }
        return length;
    }
    const QString problem = ApHttpReplyRules::fieldLineProblem(line, int(length));
    if (!problem.isEmpty()) {
        m_failure = problem;
        return 0;
    }
    if (line[0] == ' ' || line[0] == '\t') {
        if (m_lastFieldFrames) {
            m_failure = ApFailureReason::invalidReply();
            return 0;
        }
        return length;
    }
    m_lastFieldFrames = framesTheBody(line, length);
    return length;
}

size_t ApHttpClient::takeBody(const char* data, size_t length)
{
    m_sinceActivity.start();
    if (m_header == Header::None && !decideHeader())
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

ApHttpResponseHeader ApHttpClient::storedHeader() const
{
    long code = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &code);
    ApHttpResponseHeader header(int(code), m_phrase);
    for (curl_header* h = nullptr; (h = curl_easy_nextheader(m_easy, CURLH_HEADER, -1, h));)
        header.addValue(QString::fromLatin1(h->name), QString::fromLatin1(h->value));
    return header;
}

bool ApHttpClient::finalHeaderEnded() const
{
    if (m_nextLine != LineKind::Between && m_nextLine != LineKind::Trailer)
        return false;
    // An interim reply's header (100 Continue) is followed by the real one.
    long code = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &code);
    return code >= 200;
}

bool ApHttpClient::decideHeader()
{
    // The final reply as libcurl read it: interim replies, a login's first round and a
    // tunnel's reply came before it and are not among its fields.
    long code = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &code);
    if (code < 200 || code > 999) {
        m_failure = ApFailureReason::invalidReply();
        return false;
    }
    const ApHttpResponseHeader header = storedHeader();
    if (code != 204 && code != 304) {
        const QString problem = ApHttpReplyRules::headerProblem(header);
        if (!problem.isEmpty()) {
            m_failure = problem;
            return false;
        }
    }
    m_response = header;
    m_header = Header::Ready;
    m_multi->wantDelivery(this);
    return true;
}

// ---------------------------------------------------------------- the end of a transfer

void ApHttpClient::transferEnded(CURL* easy, CURLcode result)
{
    if (easy != m_easy)
        return;
    if (result != CURLE_OK) {
        fail(reasonFor(result));
        return;
    }
    // libcurl takes a header that the server's close cut short for a whole one with an empty
    // body: a reply counts only once the blank line after its final header has come.
    if (m_header == Header::None && !finalHeaderEnded()) {
        fail(ApFailureReason::serverClosed());
        return;
    }
    if (m_header == Header::None && !decideHeader()) {
        fail(m_failure);
        return;
    }
    if (!m_request.url.userName().isEmpty() && m_response.statusCode() / 100 == 2) {
        long offered = 0;
        curl_easy_getinfo(m_easy, CURLINFO_HTTPAUTH_AVAIL, &offered);
        if ((offered & CURLAUTH_BASIC) && !(offered & CURLAUTH_DIGEST) && !m_basicServers.contains(serverKey()))
            m_basicServers.append(serverKey());
    }
    dropTransfer();
    m_step = Step::Ended;
    m_multi->wantDelivery(this);
}

QString ApHttpClient::reasonFor(CURLcode result) const
{
    // A rule the reply broke, found in one of the callbacks.
    if (!m_failure.isEmpty())
        return m_failure;
    const bool viaProxy = m_request.proxy.type == 1 || m_request.proxy.type == 2;
    long osErrno = 0;
    curl_easy_getinfo(m_easy, CURLINFO_OS_ERRNO, &osErrno);
    long connectCode = 0;
    curl_easy_getinfo(m_easy, CURLINFO_HTTP_CONNECTCODE, &connectCode);
    if (connectCode >= 300)
        return ApFailureReason::proxyAnswered(int(connectCode));
    // The final header's end was read: what breaks now breaks the body.
    const bool inBody = m_header != Header::None || finalHeaderEnded();
    curl_header* coding = nullptr;
    const bool chunked = curl_easy_header(m_easy, "Transfer-Encoding", 0, CURLH_HEADER, -1, &coding) == CURLHE_OK
                         && coding && qstrnicmp(coding->value, "chunked", 7) == 0;
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return ApFailureReason::hostNotFound();
    case CURLE_COULDNT_RESOLVE_PROXY:
        return ApFailureReason::proxyNotFound();
    case CURLE_COULDNT_CONNECT:
        if (viaProxy)
            return osErrno == ECONNREFUSED ? ApFailureReason::proxyRefused() : ApFailureReason::noProxyConnection();
        if (osErrno == ECONNREFUSED)
            return ApFailureReason::connectionRefused();
        if (osErrno == ETIMEDOUT)
            return ApFailureReason::timedOut();
        return ApFailureReason::noConnection();
    case CURLE_OPERATION_TIMEDOUT:
        return ApFailureReason::timedOut();
    case CURLE_PROXY:
        return ApFailureReason::proxyRefusedRequest();
    case CURLE_PARTIAL_FILE:
        // libcurl knows a length from a header the close cut short: that reply never came.
        return inBody ? ApFailureReason::closedEarly() : ApFailureReason::serverClosed();
    case CURLE_GOT_NOTHING:
        return ApFailureReason::serverClosed();
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_USE_SSL_FAILED:
        // libcurl's text names the certificate's problem ("SSL certificate problem: ...").
        return ApFailureReason::secureConnectionFailed(ApFailureReason::ServerWords(QString::fromUtf8(m_curlError)));
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return ApFailureReason::invalidReply();
    case CURLE_BAD_CONTENT_ENCODING: {
        // A transfer coding libcurl does not read, named as the header names it.
        const QString problem = ApHttpReplyRules::headerProblem(storedHeader());
        return problem.isEmpty() ? ApFailureReason::invalidReply() : problem;
    }
    case CURLE_OUT_OF_MEMORY:
        // libcurl holds a header line of at most 100 KiB and ends the transfer past that.
        return inBody ? ApFailureReason::networkError(int(result)) : ApFailureReason::headerTooLong();
    case CURLE_BAD_FUNCTION_ARGUMENT:
        // What libcurl could not store after the last chunk.
        return inBody && chunked ? ApFailureReason::malformedTrailer() : ApFailureReason::networkError(int(result));
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        // A chunked body libcurl stopped reading on a connection that did not break: its framing.
        if (inBody && chunked && !connectionBroke(osErrno))
            return ApFailureReason::malformedChunk();
        return inBody ? ApFailureReason::closedEarly() : ApFailureReason::serverClosed();
    default:
        return ApFailureReason::networkError(int(result));
    }
}

void ApHttpClient::deliver()
{
    if (m_delivering)
        return;
    m_delivering = true;
    QPointer<ApHttpClient> self(this);
    const quint64 generation = m_generation;
    qint64 notified = -1;
    for (;;) {
        if (m_header == Header::Ready) {
            m_header = Header::Told;
            emit responseHeaderReceived(m_response);
            if (!self)
                return;
            if (generation != m_generation)
                break;
            continue;
        }
        if (m_header == Header::Told && bytesAvailable() > 0 && notified != m_received) {
            notified = m_received;
            emit readyRead(m_response);
            if (!self)
                return;
            if (generation != m_generation)
                break;
            continue;
        }
        if (m_step == Step::Ended) {
            finish(!m_failure.isEmpty());
            if (!self)
                return;
        }
        break;
    }
    m_delivering = false;
    resumeIfRoom();
}
