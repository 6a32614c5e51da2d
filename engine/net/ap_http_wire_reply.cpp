/*
 * Presents what an exchange reads in the network thread as a QNetworkReply in the manager's
 * thread. The two sides share one body under a mutex: queued signals say that something has come,
 * and the slots take it out under the lock and emit with the lock released. Orders go the other
 * way as posted asks, from Begin to Cancel. An end, whether the exchange's or abort()'s, passes
 * through end(), after which the slots do nothing.
 */
#include "engine/net/ap_http_wire_reply.h"

#include "engine/ap_mutex_locker.h"
#include "engine/net/ap_http_access.h"
#include "engine/net/ap_http_connections.h"

#include <QAuthenticator>
#include <QMetaObject>
#include <QNetworkRequest>
#include <QUrl>

#include <cstring>

ApHttpWireReply::ApHttpWireReply(ApHttpAccessManager* manager, QNetworkAccessManager::Operation op,
                                 const ApHttpExchange::Request& request)
    : QNetworkReply(manager)
    , m_manager(manager)
    , m_shared(std::make_shared<ApHttpSharedBody>())
{
    setRequest(request.request);
    setUrl(request.request.url());
    setOperation(op);
    // Unbuffered keeps the bytes in the shared body until the reader takes them, so the limit
    // counts them; QIODevice would otherwise hoard some in a buffer of its own.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);

    ApHttpConnections* connections = manager->connections();
    m_exchange = new ApHttpExchange(request, m_shared, connections);
    // Queued, so the slots run in this reply's thread and not in the exchange's. The links are
    // made before Begin is posted, so no signal can be missed.
    m_links = {
        connect(m_exchange, &ApHttpExchange::headerArrived, this, &ApHttpWireReply::onHeader, Qt::QueuedConnection),
        connect(m_exchange, &ApHttpExchange::dataArrived, this, &ApHttpWireReply::onData, Qt::QueuedConnection),
        connect(m_exchange, &ApHttpExchange::certificateProblems, this, &ApHttpWireReply::onCertificateProblems,
                Qt::QueuedConnection),
        connect(m_exchange, &ApHttpExchange::challengeReceived, this, &ApHttpWireReply::onChallenge,
                Qt::QueuedConnection),
        connect(m_exchange, &ApHttpExchange::ended, this, &ApHttpWireReply::onEnded, Qt::QueuedConnection),
    };
    // From here on the exchange belongs to the network thread, and this side reaches it by posts
    // alone.
    m_exchange->moveToThread(connections->thread());
    ApGlobals::tsanReleasing(m_exchange);
    ApHttpExchange::post(m_exchange, ApHttpExchange::Ask::Begin);
}

ApHttpWireReply::~ApHttpWireReply()
{
    releaseExchange();
}

// A second call returns at once, so the destructor may follow an end or an abort. Calls queued
// before the disconnect are still delivered by Qt, which is why the slots test m_ended.
void ApHttpWireReply::releaseExchange()
{
    if (!m_exchange)
        return;
    // Through the connections themselves: nothing of the exchange is read here any more.
    for (const QMetaObject::Connection& link : qAsConst(m_links))
        disconnect(link);
    m_links.clear();
    ApGlobals::tsanReleasing(m_exchange);
    ApHttpExchange::post(m_exchange, ApHttpExchange::Ask::Cancel);
    m_exchange = nullptr;
}

void ApHttpWireReply::onHeader()
{
    if (m_ended)
        return;
    int status = 0;
    QByteArray reason;
    QByteArrayList names;
    QByteArrayList values;
    bool encrypted = false;
    {
        ApGlobals::ApMutexLocker lock(&m_shared->mutex);
        status = m_shared->status;
        reason.swap(m_shared->reason);
        names.swap(m_shared->names);
        values.swap(m_shared->values);
        encrypted = m_shared->encrypted;
    }
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, reason);
    if (encrypted)
        setAttribute(QNetworkRequest::ConnectionEncryptedAttribute, true);
    for (int i = 0; i < names.size() && i < values.size(); ++i)
        setRawHeader(names[i], values[i]);
    const bool redirect = status == 301 || status == 302 || status == 303 || status == 305 || status == 307 || status == 308;
    // The target is only reported, not followed, and a relative Location stays relative. A 302
    // without a Location sets no target.
    if (redirect && !rawHeader("Location").isEmpty())
        setAttribute(QNetworkRequest::RedirectionTargetAttribute, QUrl::fromEncoded(rawHeader("Location")));
    emit metaDataChanged();
}

void ApHttpWireReply::onCertificateProblems()
{
    if (m_ended)
        return;
    QList<QSslError> errors;
    {
        ApGlobals::ApMutexLocker lock(&m_shared->mutex);
        errors.swap(m_shared->sslErrors);
    }
    emit sslErrors(errors);
}

void ApHttpWireReply::onData()
{
    if (m_ended)
        return;
    qint64 received = 0;
    qint64 total = -1;
    bool any = false;
    {
        ApGlobals::ApMutexLocker lock(&m_shared->mutex);
        // Cleared under the same lock that reads the figures; onEnded() takes a flag still set to
        // mean that bytes or figures are unreported.
        m_shared->notifyPending = false;
        received = m_shared->received;
        total = m_shared->total;
        any = m_shared->held() > 0;
    }
    // A readyRead handler may delete this reply or abort it. Either way no progress may follow,
    // since finished() has then been emitted or the object is gone.
    const QPointer<ApHttpWireReply> self(this);
    if (any)
        emit readyRead();
    if (!self || m_ended)
        return;
    emit downloadProgress(received, total);
}

void ApHttpWireReply::onChallenge()
{
    if (m_ended || !m_exchange)
        return;
    // The handler fills this in during the emit, so it must be connected directly. If none does,
    // an empty user and password are posted as the answer. A handler that runs an event loop can
    // see the reply end meanwhile, hence the second test.
    QAuthenticator authenticator;
    const QPointer<ApHttpWireReply> self(this);
    if (m_manager)
        emit m_manager->authenticationRequired(this, &authenticator);
    if (!self || m_ended || !m_exchange)
        return;
    {
        ApGlobals::ApMutexLocker lock(&m_shared->mutex);
        m_shared->loginUser = authenticator.user();
        m_shared->loginPassword = authenticator.password();
    }
    ApHttpExchange::post(m_exchange, ApHttpExchange::Ask::AnswerChallenge);
}

void ApHttpWireReply::onEnded()
{
    if (m_ended)
        return;
    int error = 0;
    QString text;
    bool dataPending = false;
    {
        ApGlobals::ApMutexLocker lock(&m_shared->mutex);
        error = m_shared->error;
        text.swap(m_shared->errorText);
        dataPending = m_shared->notifyPending;
    }
    if (dataPending) {
        // The last bytes and figures come before the end, as the exchange put them in.
        const QPointer<ApHttpWireReply> self(this);
        onData();
        if (!self || m_ended)
            return;
    }
    // Released first, so a handler of finished() that reads the remaining bytes posts no Resume.
    releaseExchange();
    end(NetworkError(error), text);
}

void ApHttpWireReply::end(NetworkError error, const QString& text)
{
    // Set before any signal: a handler that calls abort() then returns at once, and a read of the
    // emptied body gives -1. Handlers may also delete the reply, so the pointer is tested after
    // each emit.
    m_ended = true;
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

void ApHttpWireReply::abort()
{
    if (m_ended)
        return;
    releaseExchange();
    end(OperationCanceledError, tr("Operation canceled"));
    close();
}

// Reports a stall once and clears it, so one wait brings one Resume. With a limit of 1000 and 1000
// bytes held it returns false; after a read of 1 byte, 999 are held and it returns true. A limit
// of 0 or less means none.
bool ApHttpWireReply::takeStall()
{
    const bool resume = m_shared->stalled && (m_shared->limit <= 0 || m_shared->held() < m_shared->limit);
    if (resume)
        m_shared->stalled = false;
    return resume;
}

void ApHttpWireReply::setReadBufferSize(qint64 size)
{
    QNetworkReply::setReadBufferSize(size);
    bool resume = false;
    {
        ApGlobals::ApMutexLocker lock(&m_shared->mutex);
        m_shared->limit = size;
        // A higher limit can make room without any read, so the stall is tested here too.
        resume = takeStall();
    }
    if (resume && m_exchange)
        ApHttpExchange::post(m_exchange, ApHttpExchange::Ask::Resume);
}

qint64 ApHttpWireReply::bytesAvailable() const
{
    ApGlobals::ApMutexLocker lock(&m_shared->mutex);
    // The base class adds bytes put back into the device, as by ungetChar().
    return m_shared->held() + QNetworkReply::bytesAvailable();
}

qint64 ApHttpWireReply::readData(char* data, qint64 maxSize)
{
    bool resume = false;
    qint64 n = 0;
    {
        ApGlobals::ApMutexLocker lock(&m_shared->mutex);
        const qint64 held = m_shared->held();
        // Zero means nothing yet, -1 the end of the stream. Bytes left when the transfer ended are
        // handed out before -1 is.
        if (held == 0)
            return m_ended ? -1 : 0;
        n = qMin(held, maxSize);
        std::memcpy(data, m_shared->data.constData() + m_shared->pos, size_t(n));
        m_shared->pos += int(n);
        // Reads advance pos and drop the front only once more than half is consumed, so small
        // reads do not shift the array each time. Of 1000 bytes, pos 400 stays; at 600 the front
        // goes and 400 bytes remain at pos 0.
        if (m_shared->pos == m_shared->data.size()) {
            m_shared->data.clear();
            m_shared->pos = 0;
        } else if (m_shared->pos > m_shared->data.size() / 2) {
            m_shared->data.remove(0, m_shared->pos);
            m_shared->pos = 0;
        }
        resume = takeStall();
    }
    if (resume && m_exchange)
        ApHttpExchange::post(m_exchange, ApHttpExchange::Ask::Resume);
    return n;
}
