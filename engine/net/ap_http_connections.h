#pragma once
// What the exchanges of one manager share in its network thread: connections kept alive
// between requests, and the Basic credentials each server took.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QAbstractSocket;

class ApHttpConnections : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ApHttpConnections() override;

    // Ends every exchange and closes every connection, in the network thread, before the
    // manager stops it.
    Q_INVOKABLE void closeAll();

    // A kept-alive connection waiting for `key`'s next request, or nullptr. The caller owns it.
    QAbstractSocket* takeIdle(const QString& key);
    // Keeps a connection whose last reply ended cleanly for the next request to `key`.
    void keepIdle(const QString& key, QAbstractSocket* socket);

    // Basic credentials a server took, sent again with the next requests to it so that each
    // range is not refused once first.
    QByteArray basicAuthorization(const QString& key) const { return m_basicAuthorization.value(key); }
    void setBasicAuthorization(const QString& key, const QByteArray& value) { m_basicAuthorization.insert(key, value); }

private:
    void dropIdle(QAbstractSocket* socket);

    // A few idle connections per server are enough: a client runs one request at a time.
    static constexpr int MaxIdlePerKey = 4;
    QHash<QString, QList<QAbstractSocket*>> m_idle;
    QHash<QString, QByteArray> m_basicAuthorization;
};
