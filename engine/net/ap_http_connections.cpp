/*
 * Holds sockets whose reply has ended until an exchange with the same key takes them. keepIdle()
 * becomes a socket's parent and watches it, takeIdle() stops watching and hands it out, and
 * dropIdle() discards one that speaks or closes meanwhile.
 */
#include "engine/net/ap_http_connections.h"

#include "engine/ap_mutex_locker.h"

#include <QAbstractSocket>

ApHttpConnections::~ApHttpConnections()
{
    // Deleting a connected socket can emit disconnected(), and dropIdle() would then change m_idle
    // in the middle of this loop; hence the disconnect first.
    for (const QList<QAbstractSocket*>& sockets : qAsConst(m_idle)) {
        for (QAbstractSocket* socket : sockets) {
            socket->disconnect(this);
            delete socket;
        }
    }
}

void ApHttpConnections::closeAll()
{
    m_idle.clear();
    qDeleteAll(children());
    // The manager deletes this object once the thread has ended.
    ApGlobals::tsanReleasing(this);
}

QAbstractSocket* ApHttpConnections::takeIdle(const QString& key)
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

void ApHttpConnections::keepIdle(const QString& key, QAbstractSocket* socket)
{
    socket->setParent(this);
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket] { dropIdle(socket); });
    connect(socket, &QAbstractSocket::readyRead, this, [this, socket] { dropIdle(socket); });
    QList<QAbstractSocket*>& sockets = m_idle[key];
    sockets.append(socket);
    // The list is in order of arrival: a fifth socket pushes out the oldest, while takeIdle()
    // takes the newest.
    if (sockets.size() > MaxIdlePerKey)
        dropIdle(sockets.first());
}

void ApHttpConnections::dropIdle(QAbstractSocket* socket)
{
    for (auto it = m_idle.begin(); it != m_idle.end(); ++it) {
        if (it->removeOne(socket)) {
            // Cut off first, or abort() would come back here through disconnected().
            socket->disconnect(this);
            socket->abort();
            socket->deleteLater();
            return;
        }
    }
}
