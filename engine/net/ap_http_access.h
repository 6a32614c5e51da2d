#pragma once
// A network access manager whose HTTP and HTTPS replies the program reads itself, one
// HTTP/1.1 exchange at a time on each connection, so that every byte of a reply's framing is
// checked: a chunked body whose framing breaks, or that ends before its last chunk, fails as a
// broken reply instead of ending as a shorter file. As with Qt's own reader, the sockets work
// in a network thread of the manager's, so that reading runs beside the caller's writing.
// Other schemes go to Qt's own manager.

#include <QNetworkAccessManager>

class ApHttpConnections;
class QThread;

class ApHttpAccessManager : public QNetworkAccessManager {
    Q_OBJECT
public:
    explicit ApHttpAccessManager(QObject* parent = nullptr);
    ~ApHttpAccessManager() override;

    // The network thread's shared state; the thread starts with the first HTTP request.
    ApHttpConnections* connections();

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    QThread* m_thread = nullptr;
    ApHttpConnections* m_connections = nullptr;
};
