#pragma once
// The libcurl multi handle of one thread. Every HTTP client of a thread adds its transfers
// here, and the thread's own event loop drives them: a socket notifier per socket libcurl
// watches and one timer for libcurl's time-outs. No thread of its own, none per connection.
// The thread's transfers share one store of TLS sessions and of resolved names, so that the
// further connections of a download and every later request resume the first handshake.

#include <curl/curl.h>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class ApHttpClient;
class QSocketNotifier;

class ApCurlMulti : public QObject {
    Q_OBJECT
public:
    // The multi handle of the calling thread, made on first use; it lives while a client of
    // the thread holds it.
    static std::shared_ptr<ApCurlMulti> forThisThread();

    ApCurlMulti();
    ~ApCurlMulti() override;

    bool add(CURL* easy);
    void remove(CURL* easy);

    // A client has something to tell its caller: it is told to, right after libcurl's
    // current step or from the event loop, never inside a libcurl callback.
    void wantDelivery(ApHttpClient* client);

private:
    struct Watch {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };

    static int socketCallback(CURL* easy, curl_socket_t socket, int what, void* multi, void*);
    static int timerCallback(CURLM* handle, long timeoutMs, void* multi);
    static int closeSocketCallback(void* multi, curl_socket_t socket);

    void watch(curl_socket_t socket, int what, Watch* w);
    void unwatch(Watch* w);
    void act(curl_socket_t socket, int flags);
    void collectEnded();
    void runDeliveries();

    CURLM* m_multi = nullptr;
    CURLSH* m_share = nullptr;
    QTimer m_timer;
    QHash<curl_socket_t, Watch*> m_watches;
    QList<QPointer<ApHttpClient>> m_deliveries;
    bool m_deliveryPosted = false;
    bool m_acting = false;
};
