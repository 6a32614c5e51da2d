#pragma once
// The library drops metadata larger than the session takes without a word, so a magnet whose
// peers all offer such metadata would wait for it forever. This session plugin notes the size
// each peer announces in its extension handshake; the supervisor fails the tasks still
// waiting for metadata that is larger than the session's limit.
#include <QHash>
#include <QMutex>

#include <libtorrent/extensions.hpp>
#include <libtorrent/fwd.hpp>
#include <libtorrent/torrent_handle.hpp>

#include <memory>
#include <utility>
#include <vector>

class ApMetadataSizeWatch : public lt::plugin, public std::enable_shared_from_this<ApMetadataSizeWatch>
{
public:
    // Adds the watch to the session, whose network thread then calls it.
    void handOver(lt::session& session);
    std::shared_ptr<lt::torrent_plugin> new_torrent(const lt::torrent_handle& handle, lt::client_data_t) override;

    // The largest size announced for each torrent since the last call, and forgets them.
    std::vector<std::pair<lt::torrent_handle, qint64>> takeAnnounced();
    // From the library's thread.
    void announced(const lt::torrent_handle& handle, qint64 size);

private:
    QMutex m_mutex;
    std::vector<std::pair<lt::torrent_handle, qint64>> m_announced;
};
