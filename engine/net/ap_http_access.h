#pragma once
// A network access manager whose HTTP and HTTPS replies the program reads itself, one
// HTTP/1.1 exchange at a time on each connection, so that every byte of a reply's framing is
// checked: a chunked body whose framing breaks, or that ends before its last chunk, fails as a
// broken reply instead of ending as a shorter file. Other schemes go to Qt's own manager.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QString>

class QAbstractSocket;

class ApHttpAccessManager : public QNetworkAccessManager {
    Q_OBJECT
public:
    explicit ApHttpAccessManager(QObject* parent = nullptr);
    ~ApHttpAccessManager() override;

    // A kept-alive connection waiting for `key`'s next request, or nullptr. The caller owns it.
    QAbstractSocket* takeIdleConnection(const QString& key);
    // Keeps a connection whose last reply ended cleanly for the next request to `key`.
    void keepIdleConnection(const QString& key, QAbstractSocket* socket);

    // Basic credentials a server took, sent again with the next requests to it so that each
    // range does not have to be refused once first.
    QByteArray basicAuthorization(const QString& key) const { return m_basicAuthorization.value(key); }
    void setBasicAuthorization(const QString& key, const QByteArray& value) { m_basicAuthorization.insert(key, value); }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    void dropIdleConnection(QAbstractSocket* socket);

    // A few idle connections per server are enough: a client runs one request at a time.
    static constexpr int MaxIdlePerKey = 4;
    QHash<QString, QList<QAbstractSocket*>> m_idle;
    QHash<QString, QByteArray> m_basicAuthorization;
};
