/*
 * Runs a small HTTP listener on the loopback address in a thread of its own, with Server as the
 * handle used from outside. Listener wraps each accepted socket in a Connection, which gathers
 * bytes until head and body are complete and then answers from an override for that path or from
 * the Site. Both sides meet in Server::Shared, where the overrides, the request log and the base
 * URL are read and written under one mutex. The listener is deleted in its own thread before that
 * thread is told to quit.
 */
#include "vendor_server.h"

#include "core/ap_mutex_locker.h"
#include "core/ap_queued_call.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace VendorServer {

// Listener and connections hold plain pointers to this, so it has to outlive them; ~Server() calls
// stop() first for that reason.
struct Server::Shared
{
    explicit Shared(const Options& o)
        : options(o)
        , site(o)
    {
    }

    Options options;
    Site site;
    mutable QMutex mutex; // guards the members below
    QHash<QString, Override> overrides;
    QList<RequestRecord> log;
    QString baseUrl;

    // Owned by the server object's thread of control; only start() and stop() touch them.
    QThread thread;
    QTcpServer* listener = nullptr;
    quint16 port = 0;

    // Runs in the server thread, called by answer(). The file is appended under the same lock as
    // the list, so both keep the same order. If the file can't be opened, the entry stays in
    // memory only.
    void record(const Request& request, int status)
    {
        RequestRecord entry{request.method, request.target, request.body, status, request.header("Content-Type")};
        ApGlobals::ApMutexLocker lock(&mutex);
        log.append(entry);
        if (!options.logFile.isEmpty()) {
            QFile file(options.logFile);
            if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
                file.write(request.method + ' ' + request.target + ' ' + QByteArray::number(status) + '\n');
            }
        }
    }
};

namespace {

// One connection: reads one request, answers it and closes.
class Connection : public QObject
{
public:
    // Takes ownership of the socket, which dies with the connection. The disconnected signal comes
    // from that very socket, so deletion is deferred with deleteLater() rather than done inside
    // the signal.
    Connection(QTcpSocket* socket, Server::Shared* shared)
        : m_socket(socket)
        , m_shared(shared)
    {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this] { readMore(); });
        connect(socket, &QTcpSocket::disconnected, this, [this] { deleteLater(); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this] { maybeClose(); });
        m_request.peer = socket->peerAddress();
    }

private:
    // Called for every readyRead, as head and body may arrive in pieces. With a Content-Length of
    // 10 and 4 body bytes so far, it returns and waits for the other 6.
    void readMore()
    {
        if (m_answered)
            return;
        m_buffer += m_socket->readAll();
        if (!m_headDone) {
            const ParsedHead head = parseHead(m_buffer, m_request);
            if (head.result == HeadResult::Incomplete)
                return;
            if (head.result == HeadResult::Bad) {
                answer(Response::text(head.errorStatus, reasonPhrase(head.errorStatus) + '\n'));
                return;
            }
            m_headDone = true;
            m_bodyLength = head.contentLength;
            // From here on the buffer holds body bytes only, so its size can be compared with the
            // announced length.
            m_buffer.remove(0, head.headLength);
        }
        if (m_buffer.size() < m_bodyLength)
            return;
        m_request.body = m_buffer.left(int(m_bodyLength));
        dispatch();
    }

    // The override is copied inside a short lock scope. The mutex must be free again before
    // answer(), because record() takes it too and would otherwise block forever.
    void dispatch()
    {
        Override override;
        bool overridden = false;
        QString baseUrl;
        {
            ApGlobals::ApMutexLocker lock(&m_shared->mutex);
            baseUrl = m_shared->baseUrl;
            const auto it = m_shared->overrides.constFind(m_request.path);
            if (it != m_shared->overrides.constEnd()) {
                override = it.value();
                overridden = true;
            }
        }
        if (!overridden) {
            answer(m_shared->site.handle(m_request, baseUrl));
            return;
        }
        Response response;
        response.status = override.status;
        response.headers = override.headers;
        response.contentType = override.contentType;
        response.body = override.generatedBytes >= 0 ? Server::pattern(0, override.generatedBytes) : override.body;
        if (override.delayMs > 0) {
            // Marks the request as answered during the wait, so that late bytes don't dispatch it
            // again. The timer clears the mark just before answer(), which would refuse otherwise.
            // With the connection as context, the timer does nothing if the client has gone.
            m_answered = true;
            QTimer::singleShot(override.delayMs, this, [this, response, override] {
                m_answered = false;
                answer(response, override.noLength, override.closeAfter);
            });
        } else {
            answer(response, override.noLength, override.closeAfter);
        }
    }

    // The announced length is that of the whole body even when less is sent: a 100-byte body with
    // closeAfter 40 announces 100, sends 40 and closes. A negative closeAfter sends everything.
    void answer(const Response& response, bool noLength = false, qint64 closeAfter = -1)
    {
        if (m_answered)
            return;
        m_answered = true;
        m_shared->record(m_request, response.status);
        const bool head = m_request.method == "HEAD";
        m_socket->write(serializeHead(response, response.body.size(), !noLength));
        if (!head) {
            m_socket->write(closeAfter >= 0 ? response.body.left(int(closeAfter)) : response.body);
        }
        m_closing = true;
        maybeClose();
    }

    // Closes only once the write buffer is empty; bytesWritten calls it again until then.
    void maybeClose()
    {
        if (m_closing && m_socket->bytesToWrite() == 0)
            m_socket->disconnectFromHost();
    }

    QTcpSocket* m_socket;
    Server::Shared* m_shared;
    QByteArray m_buffer;
    Request m_request;
    bool m_headDone = false;
    qint64 m_bodyLength = 0;
    bool m_answered = false;
    bool m_closing = false;
};

} // namespace

class Server::Listener : public QTcpServer
{
public:
    explicit Listener(Shared* shared)
        : m_shared(shared)
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QTcpSocket;
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // A child of the listener, so that stopping the server closes what is still open.
        (new Connection(socket, m_shared))->setParent(this);
    }

private:
    Shared* m_shared;
};

Server::Server(const Options& options)
    : m_shared(new Shared(options))
{
}

Server::~Server()
{
    stop();
}

// The listener is moved to the server thread first and listens from there, so its sockets belong
// to the thread that serves them. On failure everything is undone and `error`, if given, gets the
// reason.
bool Server::start(QString* error)
{
    stop();
    auto* listener = new Listener(m_shared.get());
    listener->moveToThread(&m_shared->thread);
    m_shared->thread.start();
    bool listening = false;
    QString message;
    const quint16 wanted = m_shared->options.port;
    // Calls into the server thread are handed over inside QtCore; a ThreadSanitizer build is
    // told of them.
    ApGlobals::invokeAndWait(listener, [&] {
        listening = listener->listen(QHostAddress::LocalHost, wanted);
        if (!listening)
            message = listener->errorString();
    });
    if (!listening) {
        ApGlobals::invokeAndWait(listener, [listener] { delete listener; });
        m_shared->thread.quit();
        m_shared->thread.wait();
        if (error)
            *error = message;
        return false;
    }
    m_shared->listener = listener;
    m_shared->port = listener->serverPort();
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    m_shared->baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(m_shared->port);
    return true;
}

// Does nothing when not running. Log, overrides, port and base URL keep their values.
void Server::stop()
{
    QTcpServer* listener = m_shared->listener;
    if (!listener)
        return;
    m_shared->listener = nullptr;
    // Deleting the listener in its own thread also closes the connections that are still open.
    ApGlobals::invokeAndWait(listener, [listener] { delete listener; });
    m_shared->thread.quit();
    m_shared->thread.wait();
}

quint16 Server::port() const
{
    return m_shared->port;
}

QString Server::baseUrl() const
{
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    return m_shared->baseUrl;
}

QString Server::url(const QString& path) const
{
    return baseUrl() + path;
}

// The key is compared with the decoded path without the query: "/a b", not "/a%20b". A delayed
// reply already under way keeps its old copy.
void Server::setOverride(const QString& path, const Override& override)
{
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    m_shared->overrides.insert(path, override);
}

void Server::clearOverride(const QString& path)
{
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    m_shared->overrides.remove(path);
}

QList<RequestRecord> Server::requests() const
{
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    return m_shared->log;
}

// Compares the path as sent, cut at "?" but not percent-decoded, unlike override keys: "/a?x=1"
// matches "/a".
QList<RequestRecord> Server::requestsFor(const QString& path) const
{
    QList<RequestRecord> matching;
    for (const RequestRecord& r : requests()) {
        const int q = r.target.indexOf('?');
        if (QString::fromUtf8(q < 0 ? r.target : r.target.left(q)) == path)
            matching.append(r);
    }
    return matching;
}

// Empties the list in memory; the log file keeps its lines.
void Server::clearLog()
{
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    m_shared->log.clear();
}

// Each byte depends only on its absolute position, so pattern(100, 50) equals bytes 100 to 149 of
// pattern(0, 200). Byte 0 is 0x00 and byte 1 is 0xBB.
QByteArray Server::pattern(qint64 offset, qint64 length)
{
    QByteArray data(int(length), Qt::Uninitialized);
    for (qint64 i = 0; i < length; ++i) {
        const quint64 x = quint64(offset + i);
        data[int(i)] = char((x * 2654435761ULL >> 13) ^ (x >> 8));
    }
    return data;
}

} // namespace VendorServer
