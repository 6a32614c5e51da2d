/*
 * Turns an HTTP or HTTPS request into a description of the exchange (verb, whole body, proxy) and
 * hands it to a new reply object. The shared connections object is made on the first call of
 * connections() and lives in the worker thread. Teardown therefore runs in order: replies,
 * connections, thread, then the deletes.
 */
#include "engine/net/ap_http_access.h"

#include "engine/ap_mutex_locker.h"
#include "engine/net/ap_http_connections.h"
#include "engine/net/ap_http_exchange.h"
#include "engine/net/ap_http_wire_reply.h"

#include <QMetaType>
#include <QNetworkRequest>
#include <QThread>

ApHttpAccessManager::ApHttpAccessManager(QObject* parent)
    : QNetworkAccessManager(parent)
{
    // A queued signal can carry this list between threads only once its type is registered; the
    // static does that once for all managers.
    static const int registered = qRegisterMetaType<QList<QSslError>>();
    Q_UNUSED(registered)
}

ApHttpAccessManager::~ApHttpAccessManager()
{
    // Replies first: each hands its exchange back to the network thread to end.
    qDeleteAll(findChildren<ApHttpWireReply*>(QString(), Qt::FindDirectChildrenOnly));
    if (!m_thread)
        return;
    // Calls queued before this one (an exchange's start or end) run first.
    QMetaObject::invokeMethod(m_connections, "closeAll", Qt::BlockingQueuedConnection);
    m_thread->quit();
    // Both deletes below need the thread to have finished: destroying a running QThread aborts the
    // program.
    m_thread->wait();
    ApGlobals::tsanAcquired(m_connections);
    delete m_connections;
    delete m_thread;
}

ApHttpConnections* ApHttpAccessManager::connections()
{
    if (!m_thread) {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("Vorla HTTP"));
        // Has no parent, because moveToThread() refuses an object with one; the destructor deletes
        // it instead.
        m_connections = new ApHttpConnections;
        m_connections->moveToThread(m_thread);
        m_thread->start();
    }
    return m_connections;
}

QNetworkReply* ApHttpAccessManager::createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData)
{
    const QString scheme = request.url().scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QNetworkAccessManager::createRequest(op, request, outgoingData);

    ApHttpExchange::Request exchange;
    exchange.request = request;
    switch (op) {
    case HeadOperation:
        exchange.verb = "HEAD";
        break;
    case GetOperation:
        exchange.verb = "GET";
        break;
    case PutOperation:
        exchange.verb = "PUT";
        break;
    case PostOperation:
        exchange.verb = "POST";
        break;
    case DeleteOperation:
        exchange.verb = "DELETE";
        break;
    default:
        // A custom operation names its verb here, such as PATCH; an unset attribute gives an empty
        // verb, which becomes GET below.
        exchange.verb = request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray();
        break;
    }
    if (exchange.verb.isEmpty())
        exchange.verb = "GET";
    // Read on the caller's thread, so the exchange holds bytes and not the device.
    exchange.body = outgoingData ? outgoingData->readAll() : QByteArray();
    exchange.proxy = proxy();
    return new ApHttpWireReply(this, op, exchange);
}
