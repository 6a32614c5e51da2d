/*
 * Picks the metadata size out of peers' extension handshakes and keeps it until takeAnnounced
 * collects it. handOver registers the watch with a session; the library then asks it for a plugin
 * per torrent, that one makes a plugin per connection, and the peer's plugin calls announced. Both
 * kinds of plugin hold the watch by shared_ptr, so it lives as long as they do. The reporting and
 * the collecting thread meet at one list, guarded by m_mutex.
 */
#include "engine/ap_metadata_size_watch.h"

#include "core/ap_mutex_locker.h"

#include <libtorrent/bdecode.hpp>
#include <libtorrent/peer_connection_handle.hpp>
#include <libtorrent/session.hpp>

#include <algorithm>
#include <cstdint>

namespace {

class SizePeer : public lt::peer_plugin
{
public:
    SizePeer(std::shared_ptr<ApMetadataSizeWatch> watch, lt::torrent_handle handle) : m_watch(std::move(watch)), m_handle(std::move(handle))
    {
        ApGlobals::tsanReleasing(this);
    }
    ~SizePeer() override { ApGlobals::tsanAcquired(this); }
    bool on_extension_handshake(const lt::bdecode_node& handshake) override
    {
        if (handshake.type() == lt::bdecode_node::dict_t) {
            // A missing or non-integer entry reads as 0, so it is dropped together with zero and
            // negative sizes.
            const std::int64_t size = handshake.dict_find_int_value("metadata_size", 0);
            if (size > 0)
                m_watch->announced(m_handle, qint64(size));
        }
        // Nothing more to read from this peer.
        return false;
    }

private:
    std::shared_ptr<ApMetadataSizeWatch> m_watch;
    lt::torrent_handle m_handle;
};

class SizeTorrent : public lt::torrent_plugin
{
public:
    // Made in the library's network thread; the last reference may go in another (the session's
    // end), through the library's own hand-over.
    SizeTorrent(std::shared_ptr<ApMetadataSizeWatch> watch, lt::torrent_handle handle) : m_watch(std::move(watch)), m_handle(std::move(handle))
    {
        ApGlobals::tsanReleasing(this);
    }
    ~SizeTorrent() override { ApGlobals::tsanAcquired(this); }
    std::shared_ptr<lt::peer_plugin> new_connection(const lt::peer_connection_handle&) override
    {
        return std::make_shared<SizePeer>(m_watch, m_handle);
    }

private:
    std::shared_ptr<ApMetadataSizeWatch> m_watch;
    lt::torrent_handle m_handle;
};

} // namespace

std::shared_ptr<lt::torrent_plugin> ApMetadataSizeWatch::new_torrent(const lt::torrent_handle& handle,
                                                                     lt::client_data_t)
{
    // The session hands the plugin to its network thread inside the library (see handOver).
    ApGlobals::tsanAcquired(this);
    return std::make_shared<SizeTorrent>(shared_from_this(), handle);
}

void ApMetadataSizeWatch::handOver(lt::session& session)
{
    // Must come before add_extension: the network thread may call new_torrent as soon as the
    // session has the watch.
    ApGlobals::tsanReleasing(this);
    session.add_extension(shared_from_this());
}

void ApMetadataSizeWatch::announced(const lt::torrent_handle& handle, qint64 size)
{
    ApGlobals::ApMutexLocker lock(&m_mutex);
    for (auto& pair : m_announced) {
        if (pair.first == handle) {
            // A smaller offer does not lower the figure: 900 followed by 500 stays 900.
            pair.second = std::max(pair.second, size);
            return;
        }
    }
    m_announced.emplace_back(handle, size);
}

std::vector<std::pair<lt::torrent_handle, qint64>> ApMetadataSizeWatch::takeAnnounced()
{
    ApGlobals::ApMutexLocker lock(&m_mutex);
    std::vector<std::pair<lt::torrent_handle, qint64>> taken;
    // The swap leaves the list empty, so a size is handed out once and the next handshake starts a
    // new entry.
    taken.swap(m_announced);
    return taken;
}
