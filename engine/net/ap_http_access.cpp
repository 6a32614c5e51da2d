#include "engine/net/ap_http_access.h"

#include "engine/net/ap_http_wire_reply.h"

#include <QAbstractSocket>
#include <QNetworkRequest>

ApHttpAccessManager::ApHttpAccessManager(QObject* parent)
    : QNetworkAccessManager(parent)
{
}

ApHttpAccessManager::~ApHttpAccessManager()
{
    for (const QList<QAbstractSocket*>& sockets : qAsConst(m_idle)) {
        for (QAbstractSocket* socket : sockets) {
            socket->disconnect(this);
            delete socket;
        }
    }
    m_idle.clear();
}

QNetworkReply* ApHttpAccessManager::createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData)
{
    const QString scheme = request.url().scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QNetworkAccessManager::createRequest(op, request, outgoingData);

    QByteArray verb;
    switch (op) {
    case HeadOperation:
        verb = "HEAD";
        break;
    case GetOperation:
        verb = "GET";
        break;
    case PutOperation:
        verb = "PUT";
        break;
    case PostOperation:
        verb = "POST";
        break;
    case DeleteOperation:
        verb = "DELETE";
        break;
    default:
        verb = request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray();
        break;
    }
    const QByteArray body = outgoingData ? outgoingData->readAll() : QByteArray();
    return new ApHttpWireReply(this, op, request, verb.isEmpty() ? QByteArray("GET") : verb, body);
}

QAbstractSocket* ApHttpAccessManager::takeIdleConnection(const QString& key)
{
    QList<QAbstractSocket*>& sockets = m_idle[key];
    while (!sockets.isEmpty()) {
        QAbstractSocket* socket = sockets.takeLast();
        socket->disconnect(this);
        // Anything the server sent while the connection was idle means it is not waiting
        // for a request any more.
        if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesAvailable() == 0)
            return socket;
        socket->deleteLater();
    }
    m_idle.remove(key);
    return nullptr;
}

void ApHttpAccessManager::keepIdleConnection(const QString& key, QAbstractSocket* socket)
{
    socket->disconnect();
    socket->setParent(this);
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket] { dropIdleConnection(socket); });
    connect(socket, &QAbstractSocket::readyRead, this, [this, socket] { dropIdleConnection(socket); });
    QList<QAbstractSocket*>& sockets = m_idle[key];
    sockets.append(socket);
    if (sockets.size() > MaxIdlePerKey)
        dropIdleConnection(sockets.first());
}

void ApHttpAccessManager::dropIdleConnection(QAbstractSocket* socket)
{
    for (auto it = m_idle.begin(); it != m_idle.end(); ++it) {
        if (it->removeOne(socket)) {
            socket->disconnect(this);
            socket->abort();
            socket->deleteLater();
            return;
        }
    }
}
