/*
 * Answers HTTP requests on the loopback address with scripted replies, well-behaved or
 * deliberately broken, from a thread of its own. The test thread registers routes in a shared
 * table; the listener wraps each accepted socket in a connection object, which parses one request,
 * logs it, looks up its route and streams the reply before closing. The shared state outlives the
 * connections, and its mutex guards the table, log, counters and held answers. Sockets, timers and
 * the listener are touched in the server thread, so starting, releasing and tearing down are sent
 * there and waited for. Generated bodies depend on seed and offset alone, so a test can check any
 * slice.
 */
#include "http_test_server.h"
#include "testutil.h"

#include "core/ap_mutex_locker.h"
#include "core/ap_queued_call.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QMetaObject>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace VorlaTest {

namespace {

// What one registered path answers. The kind decides which fields count: size for Generated, data
// for Data and Raw, code and body for Error, and code, location and body for Redirect. A Redirect
// also honours options.basicAuth.
struct Route {
    enum Kind { Generated, Data, Redirect, Error, Hang, Raw };
    Kind kind = Generated;
    qint64 size = 0;
    QByteArray data;
    HttpFileOptions options;
    int code = 200;
    // Null means that the redirect is sent without a Location field.
    QByteArray location;
    QByteArray body;
};

// A code outside the list gets a neutral phrase, so the status line keeps its three parts whatever
// number a test registers.
QByteArray reasonPhrase(int code)
{
    switch (code) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Mixes the bits of one word so that neighbouring inputs give unrelated outputs. The unsigned
// arithmetic wraps, so the same input gives the same output on every run.
inline quint64 splitmix(quint64 z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

struct HttpTestServer::Shared {
    // Guards everything from here down to maxOpen, which both the test thread and the server
    // thread use. The members after that are not covered by it.
    mutable QMutex mutex;
    QHash<QString, Route> routes;
    QList<HttpRequestRecord> log;
    QHash<QString, int> hits; // requests answered per route
    // Answers of held files' requests, by path, to run in the server's thread on release.
    QHash<QString, QList<std::function<void()>>> held;
    // Raised before use, so real ids start at 1 and a connection's 0 means that no request has
    // been logged yet. Clearing the log does not restart it, which keeps ids unique.
    int nextId = 0;
    qint64 bodyBytes = 0;
    int open = 0;
    int serving = 0; // open connections that sent a request
    int maxOpen = 0;

    QThread thread;
    QObject* anchor = nullptr; // lives in `thread`; context of calls into it
    // Created and deleted in the server thread. It is the parent of the connections, so deleting
    // it also ends them.
    QTcpServer* listener = nullptr;
};

namespace {

// One accepted socket and its single reply. The object deletes itself once the socket disconnects,
// or goes earlier together with its parent, the listener.
class HttpConnection : public QObject {
public:
    HttpConnection(QTcpSocket* socket, HttpTestServer::Shared* shared, QObject* parent)
        : QObject(parent)
        , m_socket(socket)
        , m_shared(shared)
        , m_timer(new QTimer(this))
    {
        m_socket->setParent(this);
        {
            ApGlobals::ApMutexLocker lock(&m_shared->mutex);
            ++m_shared->open;
            m_shared->maxOpen = qMax(m_shared->maxOpen, m_shared->open);
        }
        m_timer->setSingleShot(true);
        // Three events drive the body: this timer, the bytesWritten signal below and the direct
        // call when a reply starts. They may arrive at any time, so pump() must tolerate calls
        // when there is nothing to do.
        connect(m_timer, &QTimer::timeout, this, [this] { pump(); });
        connect(m_socket, &QTcpSocket::readyRead, this, [this] { onReadyRead(); });
        connect(m_socket, &QTcpSocket::bytesWritten, this, [this] { pump(); });
        connect(m_socket, &QTcpSocket::disconnected, this, [this] {
            // Stops a pump() that is still due between now and the deferred deletion from writing
            // to a closed socket.
            m_streaming = false;
            deleteLater();
        });
    }

    ~HttpConnection() override
    {
        ApGlobals::ApMutexLocker lock(&m_shared->mutex);
        --m_shared->open;
        // The serving count was raised when the request was parsed, so a connection that closed
        // before sending a full head must not lower it.
        if (m_answered)
            --m_shared->serving;
    }

private:
    // Collects input until the blank line that ends the head, which may take several calls. After
    // that the request is logged and matched to a route under one lock, then answered with the
    // lock released.
    void onReadyRead()
    {
        const QByteArray in = m_socket->readAll();
        // One request per connection: later input is read and dropped, so it cannot start a second
        // answer.
        if (m_answered)
            return;
        m_head += in;
        const int end = m_head.indexOf("\r\n\r\n");
        if (end < 0) {
            // A head that passes 64 KiB without its blank line is cut off, which bounds the memory
            // one client can take.
            if (m_head.size() > 64 * 1024)
                m_socket->abort();
            return;
        }
        m_answered = true;

        HttpRequestRecord rec;
        const QList<QByteArray> lines = m_head.left(end).split('\n');
        // value() yields an empty string for a missing part, so a malformed request line ends up
        // as an unknown path and gets a 404 instead of reading out of range.
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        rec.method = requestLine.value(0);
        rec.path = requestLine.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const int colon = line.indexOf(':');
            // Skips lines without a colon or with nothing before it.
            if (colon <= 0)
                continue;
            rec.headers.append(qMakePair(line.left(colon).trimmed(), line.mid(colon + 1).trimmed()));
        }

        Route route;
        bool found = false;
        int hit = 0;
        {
            ApGlobals::ApMutexLocker lock(&m_shared->mutex);
            rec.id = ++m_shared->nextId;
            m_requestId = rec.id;
            ++m_shared->serving;
            m_shared->log.append(rec);
            const QString full = QString::fromLatin1(rec.path);
            const QString bare = full.section(QLatin1Char('?'), 0, 0);
            // An exact match including the query wins over the bare path. With "/a" and "/a?x=1"
            // both registered, "/a?x=2" is answered by "/a".
            auto it = m_shared->routes.constFind(full);
            if (it == m_shared->routes.constEnd())
                it = m_shared->routes.constFind(bare);
            if (it != m_shared->routes.constEnd()) {
                route = it.value();
                found = true;
                // Counted under the key that matched, so requests that differ in their query share
                // one count when they fall back to the same bare route. HEAD requests count too.
                hit = ++m_shared->hits[it.key()];
            }
        }
        if (!found) {
            route.kind = Route::Error;
            route.code = 404;
            route.body = "Not found\n";
        }
        // Must be set before answer(), because both the short replies and the file replies read it
        // to leave out the body.
        m_headOnly = rec.method == "HEAD";
        answer(rec, route, hit);
    }

    // Sends a complete short reply and closes. The extra text must consist of whole header lines,
    // each ending in CRLF. For HEAD the Content-Length still states the size of the body that is
    // left out.
    void sendSimple(int code, const QByteArray& extra, const QByteArray& body)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(code) + ' ' + reasonPhrase(code) + "\r\n";
        head += extra;
        head += "Content-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size())
            + "\r\nConnection: close\r\n\r\n";
        m_socket->write(head);
        if (!m_headOnly)
            m_socket->write(body);
        m_socket->disconnectFromHost();
    }

    // Chooses and starts the reply. For files the checks run in order: credentials, scripted
    // failures, holding, version, range, then head and body. It may run a second time for the same
    // request when a held answer is released, so it relies on its arguments and not on the route
    // table.
    void answer(const HttpRequestRecord& rec, const Route& route, int hit)
    {
        switch (route.kind) {
        case Route::Hang:
            // Nothing is written and nothing is closed: the connection stays open until the client
            // leaves or the listener is deleted.
            return;
        case Route::Raw:
            // The bytes go out as registered, with no head added and no regard to HEAD.
            m_socket->write(route.data);
            m_socket->disconnectFromHost();
            return;
        case Route::Redirect: {
            if (!route.options.basicAuth.isEmpty()
                && rec.header("Authorization") != "Basic " + route.options.basicAuth.toBase64()) {
                sendSimple(401, "WWW-Authenticate: Basic realm=\"test\"\r\n", "Unauthorized\n");
                return;
            }
            const QByteArray extra = route.location.isNull() ? QByteArray()
                                                             : "Location: " + route.location + "\r\n";
            sendSimple(route.code, extra, route.body.isNull() ? QByteArray("Redirecting\n") : route.body);
            return;
        }
        case Route::Error:
            sendSimple(route.code, QByteArray(), route.body);
            return;
        case Route::Generated:
        case Route::Data:
            break;
        }

        const HttpFileOptions& o = route.options;
        if (!o.basicAuth.isEmpty() && rec.header("Authorization") != "Basic " + o.basicAuth.toBase64()) {
            sendSimple(401, "WWW-Authenticate: Basic realm=\"test\"\r\n", "Unauthorized\n");
            return;
        }
        // Hits start at 1, so a value of 2 fails the first two requests and serves the third. A
        // request refused with 401 above has already used up a hit.
        if (hit <= o.failFirstRequests) {
            sendSimple(o.failStatus, QByteArray(), "Try again later\n");
            return;
        }
        if (o.heldUntilReleased) {
            const QPointer<HttpConnection> self(this);
            Route released = route;
            // Without this the replayed answer would be held again. The copy, the request and the
            // hit are captured by value because the originals are gone by the time of the release.
            released.options.heldUntilReleased = false;
            ApGlobals::ApMutexLocker lock(&m_shared->mutex);
            const QString path = QString::fromLatin1(rec.path).section(QLatin1Char('?'), 0, 0);
            m_shared->held[path].append([self, rec, released, hit] {
                // The client may have disconnected while it waited; the guarded pointer is then
                // null and the answer is dropped.
                if (self)
                    self->answer(rec, released, hit);
            });
            return;
        }
        // With replacedAfter at 2, hits 1 and 2 see the original file and hit 3 onwards sees the
        // replacement, with its own ETag, seed and, if not negative, size.
        const bool replaced = o.replacedAfter > 0 && hit > o.replacedAfter;
        const QByteArray etag = replaced ? o.replacementEtag : o.etag;
        qint64 size = route.kind == Route::Data ? route.data.size() : route.size;
        if (replaced && o.replacementSize >= 0)
            size = o.replacementSize;
        // If-Range naming another version than the current one asks for the whole file.
        const QByteArray ifRange = rec.header("If-Range");
        // A request without If-Range passes. Otherwise the value must equal the current ETag byte
        // for byte, or the modification date as long as the file has not been replaced.
        const bool rangeAllowed = ifRange.isNull() || o.ignoreIfRange || (!etag.isEmpty() && ifRange == etag)
                                  || (!replaced && !o.lastModified.isEmpty() && ifRange == o.lastModified);
        qint64 start = 0;
        qint64 last = size - 1;
        bool ranged = false;
        const QByteArray range = rec.header("Range").trimmed();
        if (!o.ignoreRange && rangeAllowed && range.startsWith("bytes=") && !range.contains(',')) {
            const QByteArray spec = range.mid(6);
            const int dash = spec.indexOf('-');
            bool okStart = false;
            const qint64 s = spec.left(dash).toLongLong(&okStart);
            // A start number before the dash is required. "bytes=100-" runs to the end of the
            // file, while a suffix form such as "bytes=-500" has its dash at 0 and gets the whole
            // file.
            if (dash > 0 && okStart) {
                const QByteArray tail = spec.mid(dash + 1);
                bool okEnd = true;
                qint64 e = tail.isEmpty() ? size - 1 : tail.toLongLong(&okEnd);
                if (okEnd) {
                    if (s >= size) {
                        sendSimple(416, "Content-Range: bytes */" + QByteArray::number(size) + "\r\n", QByteArray());
                        return;
                    }
                    ranged = true;
                    // Shifts the served start away from the requested one and reports it in
                    // Content-Range. For 1000 bytes, "bytes=100-199" and a shift of 5, the reply
                    // covers 105-199 with a length of 95. The bound keeps the start inside the
                    // file.
                    start = qBound<qint64>(0, s + o.rangeStartShift, size - 1);
                    last = qMin(e, size - 1);
                }
            }
        }

        QByteArray head;
        if (ranged) {
            head = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes "
                + QByteArray::number(start) + '-' + QByteArray::number(last) + '/'
                + QByteArray::number(size) + "\r\n";
        } else {
            head = "HTTP/1.1 200 OK\r\n";
        }
        head += "Content-Type: " + (o.contentType.isEmpty() ? QByteArray("application/octet-stream") : o.contentType)
            + "\r\nAccept-Ranges: bytes\r\n";
        for (const auto& field : o.extraHeaders)
            head += field.first + ": " + field.second + "\r\n";
        if (ranged) {
            for (const auto& field : o.extraHeadersOfParts)
                head += field.first + ": " + field.second + "\r\n";
        }
        if (!etag.isEmpty())
            head += "ETag: " + etag + "\r\n";
        if (!o.lastModified.isEmpty() && !replaced)
            head += "Last-Modified: " + o.lastModified + "\r\n";
        // These values go out verbatim, one field for each, so a test can send repeated or
        // contradictory lengths. They take precedence over chunked coding and the computed length.
        if (!o.contentLengthFields.isEmpty()) {
            for (const QByteArray& field : o.contentLengthFields)
                head += "Content-Length: " + field + "\r\n";
        } else if (ranged && o.chunkedParts) {
            head += "Transfer-Encoding: chunked\r\n";
        } else if (!o.noContentLength) {
            // The last position is inclusive, hence the 1. An empty file has last at -1 and so
            // gets a length of 0.
            head += "Content-Length: " + QByteArray::number(last - start + 1) + "\r\n";
        }
        head += "Connection: close\r\n\r\n";
        m_socket->write(head);
        if (m_headOnly) {
            m_socket->disconnectFromHost();
            return;
        }
        // Streaming has not been switched on yet, so later pump() calls do nothing and the client
        // waits with the head in hand.
        if (o.silentAfterHead)
            return;

        // Registered data describes just the original version, so a replacement takes its content
        // from the pattern even on a Data route.
        m_generated = route.kind == Route::Generated || replaced;
        m_seed = replaced ? o.replacementSeed : o.seed;
        m_data = route.data;
        m_pos = start;
        m_end = last + 1;
        m_chunked = ranged && o.chunkedParts;
        // The pattern can be continued past the promised range, while registered data has no bytes
        // there to send.
        if (m_chunked && m_generated)
            m_end += o.bytesPastEndOfParts;
        m_partsEnd = o.partsEnd;
        m_servedFrom = start;
        // closeOnlyRequest, when set, selects exactly that hit. Otherwise closeFirstRequests at 0
        // or below cuts every reply, and at 3 cuts hits 1 to 3.
        const bool cut = o.closeOnlyRequest > 0 ? hit == o.closeOnlyRequest
                                                : (o.closeFirstRequests <= 0 || hit <= o.closeFirstRequests);
        m_closeAfter = cut ? o.closeAfter : -1;
        m_routePath = rec.path.split('?').value(0);
        m_chunksEndAtRangeStarts = o.chunksEndAtRangeStarts;
        m_rate = o.bytesPerSecond;
        m_dripInterval = o.dripIntervalMs;
        m_dripChunk = o.dripChunk;
        // The rate limit measures from here, so the clock must run before the first pump().
        m_clock.start();
        m_streaming = true;
        pump();
    }

    // Writes as much body as the queue, the rate and the cut-off point allow, then returns;
    // bytesWritten or the timer brings it back for more. m_pos and m_sent carry the progress
    // between calls.
    void pump()
    {
        if (!m_streaming)
            return;
        // A drip interval takes over the pacing. The rate, the cut-off and the splitting at range
        // starts belong to the loop below.
        if (m_dripInterval > 0) {
            drip();
            return;
        }
        const qint64 maxQueued = 256 * 1024;
        // Caps what waits in the socket at about 256 KiB, so a large generated file is not built
        // in memory ahead of a slow reader.
        while (m_pos < m_end && m_socket->bytesToWrite() < maxQueued) {
            qint64 chunk = qMin<qint64>(64 * 1024, m_end - m_pos);
            const qint64 rangeStart = m_chunksEndAtRangeStarts ? nextRangeStart() : -1;
            // Ends the chunk no later than the next range start. That start lies beyond the
            // current position, so this cannot shrink the chunk to nothing.
            if (m_chunksEndAtRangeStarts)
                chunk = qMin(qMin<qint64>(16 * 1024, chunk), rangeStart - m_pos);
            if (m_closeAfter >= 0)
                chunk = qMin(chunk, m_closeAfter - m_sent);
            if (m_rate > 0) {
                // Token bucket with a small head start so slow replies begin at once.
                const qint64 allowed = m_rate * m_clock.elapsed() / 1000 + qMin<qint64>(m_rate / 10 + 1, 16384) - m_sent;
                // Whole chunks only, where chunks must end on range starts.
                if (allowed <= 0 || (m_chunksEndAtRangeStarts && allowed < chunk)) {
                    m_timer->start(20);
                    return;
                }
                chunk = qMin(chunk, allowed);
            }
            // Reached with closeAfter at 0: no body byte is sent, and the test after the loop
            // closes the connection right behind the head.
            if (chunk <= 0)
                break;
            writeBody(m_generated ? HttpTestServer::pattern(m_seed, m_pos, chunk)
                                  : QByteArray::fromRawData(m_data.constData() + m_pos, int(chunk)));
            m_pos += chunk;
            m_sent += chunk;
            noteServed(chunk);
            if (m_closeAfter >= 0 && m_sent >= m_closeAfter)
                break;
            if (m_pos == rangeStart && m_pos < m_end) {
                // A moment's pause where a range ends, so that the reader meets the end on
                // the last byte of what it reads.
                m_timer->start(50);
                return;
            }
        }
        if (m_closeAfter >= 0 && m_sent >= m_closeAfter) {
            // Cleared before closing, because the queued bytes still raise bytesWritten and would
            // otherwise end the reply a second time.
            m_streaming = false;
            m_socket->disconnectFromHost(); // after the queued bytes are out
        } else if (m_pos >= m_end) {
            m_streaming = false;
            endBody();
        }
    }

    // In chunked coding each call makes one chunk with its size in hexadecimal, so 16384 bytes are
    // announced as 4000. This framing is left out of the position and byte counts.
    void writeBody(const QByteArray& bytes)
    {
        if (m_chunked)
            m_socket->write(QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n");
        else
            m_socket->write(bytes);
    }

    // Finishes a body that was sent in full. Plain bodies end by closing; chunked ones end
    // properly, with a broken size line, or with the last chunk held back until release().
    void endBody()
    {
        if (!m_chunked || m_partsEnd == HttpFileOptions::LastChunk) {
            if (m_chunked)
                m_socket->write("0\r\n\r\n");
            m_socket->disconnectFromHost(); // after the queued bytes are out
            return;
        }
        if (m_partsEnd == HttpFileOptions::BrokenChunk) {
            // Not a hexadecimal number, so a client reading the next chunk size meets a syntax
            // error in place of the end.
            m_socket->write("zz\r\n");
            m_socket->disconnectFromHost();
            return;
        }
        const QPointer<HttpConnection> self(this);
        const auto lastChunk = [self] {
            if (self && self->m_socket->state() == QAbstractSocket::ConnectedState) {
                self->m_socket->write("0\r\n\r\n");
                self->m_socket->disconnectFromHost();
            }
        };
        ApGlobals::ApMutexLocker lock(&m_shared->mutex);
        // Looks at the route as it is now, not at the copy taken when the reply began. release()
        // may have run while the body was streaming, and a last chunk stored after that would wait
        // for a second release.
        const auto route = m_shared->routes.find(QString::fromLatin1(m_routePath));
        if (route == m_shared->routes.end() || route->options.partsEnd != HttpFileOptions::HeldLastChunk) {
            lock.unlock();
            lastChunk();
            return;
        }
        m_shared->held[QString::fromLatin1(m_routePath)].append(lastChunk);
    }

    // One chunk now, the next after the interval.
    void drip()
    {
        // bytesWritten also leads here. Without this flag each written chunk would trigger the
        // next at once and the interval would have no effect.
        if (m_dripTimerActive)
            return;
        // At least one byte per step, so an interval with no chunk size set still makes progress.
        const qint64 chunk = qMin(qMax<qint64>(m_dripChunk, 1), m_end - m_pos);
        if (chunk > 0) {
            writeBody(m_generated ? HttpTestServer::pattern(m_seed, m_pos, chunk)
                                  : QByteArray::fromRawData(m_data.constData() + m_pos, int(chunk)));
            m_pos += chunk;
            m_sent += chunk;
            noteServed(chunk);
        }
        if (m_pos >= m_end) {
            m_streaming = false;
            endBody();
            return;
        }
        m_dripTimerActive = true;
        QTimer::singleShot(m_dripInterval, this, [this] {
            m_dripTimerActive = false;
            pump();
        });
    }

    // The first start of a range that any request of this path asked for after the current
    // position; the end of the file when there is none.
    qint64 nextRangeStart() const
    {
        qint64 next = m_end;
        ApGlobals::ApMutexLocker lock(&m_shared->mutex);
        // The log is searched anew for each chunk, so ranges requested by other connections after
        // this reply began count as well. Clearing the log removes those starts.
        for (const HttpRequestRecord& r : m_shared->log) {
            if (r.path.split('?').value(0) != m_routePath)
                continue;
            const QByteArray range = r.header("Range");
            if (!range.startsWith("bytes="))
                continue;
            bool ok = false;
            const qint64 start = range.mid(6, range.indexOf('-') - 6).toLongLong(&ok);
            if (ok && start > m_pos && start < next)
                next = start;
        }
        return next;
    }

    // Records body bytes against this request in the log.
    void noteServed(qint64 n)
    {
        ApGlobals::ApMutexLocker lock(&m_shared->mutex);
        m_shared->bodyBytes += n;
        // Searched from the newest entry, where a running request is likely to be. If the log has
        // been cleared meanwhile, nothing matches and the bytes count in the total alone.
        for (int i = m_shared->log.size() - 1; i >= 0; --i) {
            HttpRequestRecord& r = m_shared->log[i];
            if (r.id != m_requestId)
                continue;
            r.servedFrom = m_servedFrom;
            r.servedBytes += n;
            break;
        }
    }

    QTcpSocket* m_socket;
    HttpTestServer::Shared* m_shared;
    int m_requestId = 0;
    qint64 m_servedFrom = -1;
    QTimer* m_timer;
    QByteArray m_head;
    bool m_answered = false;
    bool m_headOnly = false;

    bool m_streaming = false;
    bool m_generated = true;
    quint32 m_seed = 1;
    QByteArray m_data;
    // An absolute offset in the file, with m_end one past the last byte; m_sent counts from 0. For
    // bytes 100-199, m_pos runs from 100 to 200 while m_sent runs from 0 to 100.
    qint64 m_pos = 0;
    qint64 m_end = 0;
    qint64 m_sent = 0;
    // Body bytes after which to close the connection; negative means no cut.
    qint64 m_closeAfter = -1;
    bool m_chunked = false;
    HttpFileOptions::PartsEnd m_partsEnd = HttpFileOptions::LastChunk;
    qint64 m_rate = 0;
    int m_dripInterval = 0;
    qint64 m_dripChunk = 0;
    bool m_dripTimerActive = false;
    QByteArray m_routePath;
    bool m_chunksEndAtRangeStarts = false;
    QElapsedTimer m_clock;
};

} // namespace

// Accepts connections in the server thread, where it is created, and gives each one its connection
// object. For TLS it holds the certificate and key that every socket needs before its handshake.
class HttpTestServer::Listener : public QTcpServer {
public:
    Listener(Shared* shared, bool tls, const QSslCertificate& cert, const QSslKey& key)
        : m_shared(shared)
        , m_tls(tls)
        , m_cert(cert)
        , m_key(key)
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        if (m_tls) {
            auto* socket = new QSslSocket;
            if (!socket->setSocketDescriptor(descriptor)) {
                delete socket;
                return;
            }
            socket->setLocalCertificate(m_cert);
            socket->setPrivateKey(m_key);
            // Created before the handshake starts, so that its signal handlers are in place for
            // the first decrypted bytes. It adopts the socket, and the listener owns it until it
            // deletes itself.
            new HttpConnection(socket, m_shared, this);
            socket->startServerEncryption();
        } else {
            auto* socket = new QTcpSocket;
            if (!socket->setSocketDescriptor(descriptor)) {
                delete socket;
                return;
            }
            new HttpConnection(socket, m_shared, this);
        }
    }

private:
    Shared* m_shared;
    bool m_tls;
    QSslCertificate m_cert;
    QSslKey m_key;
};

// Returns the first field of that name, ignoring case. An absent field gives a null array, which
// the If-Range check relies on to tell it from a present one.
QByteArray HttpRequestRecord::header(const QByteArray& name) const
{
    for (const auto& h : headers) {
        if (qstricmp(h.first.constData(), name.constData()) == 0)
            return h.second;
    }
    return QByteArray();
}

bool HttpRequestRecord::hasHeader(const QByteArray& name) const
{
    for (const auto& h : headers) {
        if (qstricmp(h.first.constData(), name.constData()) == 0)
            return true;
    }
    return false;
}

// Callers pass work that captures their local variables by reference and read the results
// afterwards, so this must not return before the work is done. Do not call it with the mutex held
// if the work takes the mutex.
void HttpTestServer::runInServerThread(const std::function<void()>& work)
{
    // The call and its end are handed over inside QtCore; a ThreadSanitizer build is told.
    ApGlobals::invokeAndWait(m_shared->anchor, work);
}

HttpTestServer::HttpTestServer()
    : m_shared(std::make_unique<Shared>())
{
    Shared* shared = m_shared.get();
    QObject::connect(&m_shared->thread, &QThread::finished, &m_shared->thread,
                     [shared] { ApGlobals::tsanReleasing(shared); }, Qt::DirectConnection);
    m_shared->thread.setObjectName(QStringLiteral("http-test-server"));
    m_shared->thread.start();
    m_shared->anchor = new QObject;
    // The anchor has no parent, which moving to another thread requires. Work addressed to it then
    // runs in the server's event loop.
    m_shared->anchor->moveToThread(&m_shared->thread);
}

// The order matters: the listener and its connections are deleted in their own thread while its
// loop still runs, and their destructors use the shared counters. Only after the thread has ended
// may the anchor be deleted from here.
HttpTestServer::~HttpTestServer()
{
    Shared* s = m_shared.get();
    runInServerThread([s] {
        delete s->listener;
        s->listener = nullptr;
    });
    s->thread.quit();
    s->thread.wait();
    ApGlobals::tsanAcquired(s);
    delete s->anchor;
}

bool HttpTestServer::start()
{
    return listen(QString(), QString(), false);
}

bool HttpTestServer::startIpv6()
{
    // Must be set before listening, since it selects the address to bind and the host in
    // baseUrl().
    m_ipv6 = true;
    return listen(QString(), QString(), false);
}

bool HttpTestServer::startTls(const QString& certFile, const QString& keyFile)
{
    return listen(certFile, keyFile, true);
}

bool HttpTestServer::startSelfSignedTls(const QString& folder)
{
    TestTlsFiles files;
    return files.generate(folder) && startTls(files.certFile, files.keyFile);
}

// Loads the credentials first, so an unreadable or unusable file returns false and leaves a
// running listener as it was. Starting again replaces the old listener, which also drops its
// connections.
bool HttpTestServer::listen(const QString& certFile, const QString& keyFile, bool tls)
{
    QSslCertificate cert;
    QSslKey key;
    if (tls) {
        QFile cf(certFile);
        QFile kf(keyFile);
        if (!cf.open(QIODevice::ReadOnly) || !kf.open(QIODevice::ReadOnly))
            return false;
        cert = QSslCertificate(cf.readAll(), QSsl::Pem);
        const QByteArray pem = kf.readAll();
        key = QSslKey(pem, QSsl::Ec, QSsl::Pem);
        // The key type has to be named when parsing, so the EC attempt is followed by RSA.
        if (key.isNull())
            key = QSslKey(pem, QSsl::Rsa, QSsl::Pem);
        if (cert.isNull() || key.isNull())
            return false;
    }
    m_tls = tls;
    Shared* s = m_shared.get();
    bool ok = false;
    quint16 port = 0;
    runInServerThread([&] {
        delete s->listener;
        auto* l = new Listener(s, tls, cert, key);
        s->listener = l;
        // Port 0 lets the system choose a free port, so several servers can run side by side; the
        // chosen one is read back below.
        ok = l->listen(m_ipv6 ? QHostAddress::LocalHostIPv6 : QHostAddress::LocalHost, 0);
        port = l->serverPort();
    });
    m_port = port;
    return ok;
}

quint16 HttpTestServer::port() const
{
    return m_port;
}

QString HttpTestServer::baseUrl() const
{
    return QStringLiteral("%1://%2:%3")
        .arg(m_tls ? "https" : "http", m_ipv6 ? QStringLiteral("[::1]") : QStringLiteral("127.0.0.1"))
        .arg(m_port);
}

QString HttpTestServer::url(const QString& path) const
{
    return baseUrl() + path;
}

// Registers a file whose bytes come from pattern(), so size can be large without holding the
// content. Registering a path again replaces its route but keeps its hit count: after three
// requests, a new failFirstRequests of 2 fails none.
void HttpTestServer::addFile(const QString& path, qint64 size, const HttpFileOptions& options)
{
    Route r;
    r.kind = Route::Generated;
    r.size = size;
    r.options = options;
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    m_shared->routes.insert(path, r);
}

void HttpTestServer::addData(const QString& path, const QByteArray& content, const HttpFileOptions& options)
{
    Route r;
    r.kind = Route::Data;
    r.data = content;
    r.options = options;
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    m_shared->routes.insert(path, r);
}

void HttpTestServer::addRedirect(const QString& path, const QString& location, int code)
{
    Route r;
    r.kind = Route::Redirect;
    r.code = code;
    // Left null for an empty location, so that no Location field is sent.
    if (!location.isEmpty())
        r.location = location.toUtf8();
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    m_shared->routes.insert(path, r);
}

void HttpTestServer::addRedirectWithBody(const QString& path, const QString& location, const QByteArray& body,
                                         int code)
{
    Route r;
    r.kind = Route::Redirect;
    r.code = code;
    r.location = location.toUtf8();
    // A null body would bring in the default text, so it is turned into an empty but non-null one.
    r.body = body.isNull() ? QByteArray("") : body;
    QMutexLocker lock(&m_shared->mutex);
    m_shared->routes.insert(path, r);
}

void HttpTestServer::addAuthenticatedRedirect(const QString& path, const QString& location,
                                              const QByteArray& basicAuth, int code)
{
    addRedirect(path, location, code);
    // addRedirect() has given up the mutex by now; taking it before that call would deadlock.
    QMutexLocker lock(&m_shared->mutex);
    m_shared->routes[path].options.basicAuth = basicAuth;
}

void HttpTestServer::addError(const QString& path, int code, const QByteArray& body)
{
    Route r;
    r.kind = Route::Error;
    r.code = code;
    r.body = body;
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    m_shared->routes.insert(path, r);
}

void HttpTestServer::addRaw(const QString& path, const QByteArray& bytes)
{
    Route r;
    r.kind = Route::Raw;
    r.data = bytes;
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    m_shared->routes.insert(path, r);
}

// Lets held answers for the path go and opens the route for later requests. Answers are stored
// under the path without its query, so that is the form to pass. It returns after the waiting
// answers have been started, not after their bodies are delivered.
void HttpTestServer::release(const QString& path)
{
    Shared* shared = m_shared.get();
    runInServerThread([shared, path] {
        QList<std::function<void()>> waiting;
        {
            ApGlobals::ApMutexLocker lock(&shared->mutex);
            const auto route = shared->routes.find(path);
            if (route != shared->routes.end()) {
                route->options.heldUntilReleased = false;
                if (route->options.partsEnd == HttpFileOptions::HeldLastChunk)
                    route->options.partsEnd = HttpFileOptions::LastChunk;
            }
            waiting = shared->held.take(path);
        }
        // Run with the mutex released, because answering takes it again to record the bytes
        // served.
        for (const std::function<void()>& answer : qAsConst(waiting))
            answer();
    });
}

void HttpTestServer::addHang(const QString& path)
{
    Route r;
    r.kind = Route::Hang;
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    m_shared->routes.insert(path, r);
}

QList<HttpRequestRecord> HttpTestServer::requests() const
{
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    return m_shared->log;
}

QList<HttpRequestRecord> HttpTestServer::requestsFor(const QString& path) const
{
    const QByteArray p = path.toUtf8();
    QList<HttpRequestRecord> out;
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    for (const HttpRequestRecord& r : m_shared->log) {
        // Compares the whole request target: asking for "/a" does not return requests for
        // "/a?x=1".
        if (r.path == p)
            out.append(r);
    }
    return out;
}

// Empties the log alone. Hit counts, ids and the byte total carry on, so scripted behaviour by
// request number is not reset.
void HttpTestServer::clearLog()
{
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    m_shared->log.clear();
}

// Counts body bytes of file replies as they are handed to the socket, not as the client receives
// them. Heads, chunk framing, short replies and raw replies are not included.
qint64 HttpTestServer::bodyBytesSent() const
{
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    return m_shared->bodyBytes;
}

// A connection leaves this count when its object is destroyed, slightly after the socket
// disconnects, so a test may have to wait for the number to drop.
int HttpTestServer::openConnections() const
{
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    return m_shared->open;
}

int HttpTestServer::servingConnections() const
{
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    return m_shared->serving;
}

int HttpTestServer::maxOpenConnections() const
{
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    return m_shared->maxOpen;
}

// Includes the blank line, so the result is the offset of the body. A reply without one counts as
// all header.
int HttpTestServer::headerLength(const QByteArray& reply)
{
    const int end = reply.indexOf("\r\n\r\n");
    return end < 0 ? reply.size() : end + 4;
}

// Each block of 8 bytes comes from one mixed word of block number and seed, lowest byte first.
// Offset 10 and length 3 give bytes 2 to 4 of block 1, the same ones a longer read over that place
// returns. The length must fit an int.
QByteArray HttpTestServer::pattern(quint32 seed, qint64 offset, qint64 length)
{
    QByteArray out(int(length), Qt::Uninitialized);
    char* dst = out.data();
    qint64 i = 0;
    while (i < length) {
        const qint64 pos = offset + i;
        const quint64 v = splitmix(quint64(pos / 8) ^ (quint64(seed) << 40));
        for (int b = int(pos % 8); b < 8 && i < length; ++b, ++i)
            dst[i] = char(v >> (8 * b));
    }
    return out;
}

namespace {

// A self-signed EC key and certificate, made by "openssl req" with `options` added.
bool makeSelfSigned(const QString& keyFile, const QString& certFile, const QStringList& options, QString* error)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"),
            QStringList{"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                        "-keyout", keyFile, "-out", certFile, "-days", "2"}
                + options);
    // A missing program, a timeout and a failing exit code all end as false, with the program's
    // merged output and the process error in the message.
    const bool finished = p.waitForFinished(VorlaTest::scaledMs(60000));
    const bool ok = finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
        && QFile::exists(certFile) && QFile::exists(keyFile);
    if (!ok && error)
        *error = QString::fromLocal8Bit(p.readAll()) + p.errorString();
    return ok;
}

} // namespace

bool TestTlsFiles::generate(const QString& folder, QString* error, const QString& subject)
{
    certFile = QDir(folder).filePath(QStringLiteral("cert.pem"));
    keyFile = QDir(folder).filePath(QStringLiteral("key.pem"));
    // The address is listed as an alternative name because clients match an IP in the URL against
    // that field; it is the one baseUrl() uses for IPv4.
    return makeSelfSigned(keyFile, certFile, {"-subj", subject, "-addext", "subjectAltName=IP:127.0.0.1"}, error);
}

bool TestTlsFiles::generateNamed(const QString& folder, const QByteArray& commonName, QString* error)
{
    certFile = QDir(folder).filePath(QStringLiteral("named-cert.pem"));
    keyFile = QDir(folder).filePath(QStringLiteral("named-key.pem"));
    // Through a configuration file: its bytes reach the certificate whatever the locale.
    const QString config = QDir(folder).filePath(QStringLiteral("named.cnf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)
        || file.write("[req]\nprompt = no\nutf8 = yes\nstring_mask = utf8only\ndistinguished_name = dn\n"
                      "[dn]\nCN = " + commonName + "\n") < 0) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // Closing flushes the text to disk before openssl opens the file.
    file.close();
    return makeSelfSigned(keyFile, certFile, {"-config", config}, error);
}

// Gives a null certificate when the file is missing or holds none.
QSslCertificate TestTlsFiles::certificate() const
{
    const QList<QSslCertificate> certs = QSslCertificate::fromPath(certFile, QSsl::Pem);
    return certs.value(0);
}

// Adds to the process-wide default, keeping what is already there. Sockets take the default when
// they are created, so call this before making the client's.
void trustCertificate(const QSslCertificate& certificate)
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(conf);
}

} // namespace VorlaTest
