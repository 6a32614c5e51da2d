#include "engine/net/ap_curl_multi.h"

#include "engine/net/ap_http_client.h"

#include <QSocketNotifier>

#include <mutex>

#include <unistd.h>

std::shared_ptr<ApCurlMulti> ApCurlMulti::forThisThread()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    static thread_local std::weak_ptr<ApCurlMulti> current;
    std::shared_ptr<ApCurlMulti> multi = current.lock();
    if (!multi) {
        // It may lose its last holder inside one of its own slots: it goes from the event loop.
        multi = std::shared_ptr<ApCurlMulti>(new ApCurlMulti, [](ApCurlMulti* m) { m->deleteLater(); });
        current = multi;
    }
    return multi;
}

ApCurlMulti::ApCurlMulti()
    : m_multi(curl_multi_init())
    , m_share(curl_share_init())
{
    // Only this thread's transfers use the share, one at a time, so it needs no locks.
    curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &ApCurlMulti::socketCallback);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &ApCurlMulti::timerCallback);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

ApCurlMulti::~ApCurlMulti()
{
    // Every client has let go of its transfer by now: none uses the share any more.
    curl_multi_cleanup(m_multi);
    curl_share_cleanup(m_share);
    qDeleteAll(m_watches);
}

bool ApCurlMulti::add(CURL* easy)
{
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, &ApCurlMulti::closeSocketCallback);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, this);
    curl_easy_setopt(easy, CURLOPT_SHARE, m_share);
    return curl_multi_add_handle(m_multi, easy) == CURLM_OK;
}

void ApCurlMulti::remove(CURL* easy)
{
    curl_multi_remove_handle(m_multi, easy);
}

int ApCurlMulti::closeSocketCallback(void* multi, curl_socket_t socket)
{
    auto* self = static_cast<ApCurlMulti*>(multi);
    // The socket's notifiers go with it: its number may come back with the next socket.
    if (Watch* w = self->m_watches.take(socket))
        self->unwatch(w);
    return ::close(socket);
}

int ApCurlMulti::socketCallback(CURL*, curl_socket_t socket, int what, void* multi, void*)
{
    auto* self = static_cast<ApCurlMulti*>(multi);
    Watch*& w = self->m_watches[socket];
    if (!w)
        w = new Watch;
    // While libcurl does not look at a socket (a paused transfer) its notifiers only rest.
    self->watch(socket, what == CURL_POLL_REMOVE ? 0 : what, w);
    return 0;
}

void ApCurlMulti::watch(curl_socket_t socket, int what, Watch* w)
{
    const bool in = what == CURL_POLL_IN || what == CURL_POLL_INOUT;
    const bool out = what == CURL_POLL_OUT || what == CURL_POLL_INOUT;
    if (in && !w->read) {
        w->read = new QSocketNotifier(socket, QSocketNotifier::Read, this);
        connect(w->read, &QSocketNotifier::activated, this, [this, socket] { act(socket, CURL_CSELECT_IN); });
    }
    if (out && !w->write) {
        w->write = new QSocketNotifier(socket, QSocketNotifier::Write, this);
        connect(w->write, &QSocketNotifier::activated, this, [this, socket] { act(socket, CURL_CSELECT_OUT); });
    }
    if (w->read && w->read->isEnabled() != in)
        w->read->setEnabled(in);
    if (w->write && w->write->isEnabled() != out)
        w->write->setEnabled(out);
}

void ApCurlMulti::unwatch(Watch* w)
{
    for (QSocketNotifier* n : {w->read, w->write}) {
        if (!n)
            continue;
        n->setEnabled(false);
        n->disconnect(this);
        n->deleteLater();
    }
    delete w;
}

int ApCurlMulti::timerCallback(CURLM*, long timeoutMs, void* multi)
{
    auto* self = static_cast<ApCurlMulti*>(multi);
    if (timeoutMs < 0)
        self->m_timer.stop();
    else
        self->m_timer.start(int(qMin<long>(timeoutMs, 24L * 3600 * 1000)));
    return 0;
}

void ApCurlMulti::act(curl_socket_t socket, int flags)
{
    int running = 0;
    const bool nested = m_acting;
    m_acting = true;
    curl_multi_socket_action(m_multi, socket, flags, &running);
    collectEnded();
    m_acting = nested;
    if (!nested)
        runDeliveries();
}

void ApCurlMulti::collectEnded()
{
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m_multi, &left)) {
        if (msg->msg != CURLMSG_DONE)
            continue;
        ApHttpClient* client = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &client);
        if (client)
            client->transferEnded(msg->easy_handle, msg->data.result);
    }
}

void ApCurlMulti::wantDelivery(ApHttpClient* client)
{
    for (const QPointer<ApHttpClient>& waiting : qAsConst(m_deliveries)) {
        if (waiting == client)
            return;
    }
    m_deliveries.append(client);
    if (m_acting || m_deliveryPosted)
        return;
    m_deliveryPosted = true;
    QMetaObject::invokeMethod(this, [this] { runDeliveries(); }, Qt::QueuedConnection);
}

void ApCurlMulti::runDeliveries()
{
    m_deliveryPosted = false;
    // A client's signals may end, start or delete other clients: each is looked at as it
    // comes up, through its guard.
    while (!m_deliveries.isEmpty()) {
        const QPointer<ApHttpClient> client = m_deliveries.takeFirst();
        if (client)
            client->deliver();
    }
}
