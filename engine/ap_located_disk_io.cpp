/*
 * Puts a layer in front of libtorrent's default disk layer that can refuse a torrent's writes. The
 * session calls the factory from diskIo, which builds the inner layer and wraps it; new_torrent
 * then gives each storage a slot with its info hash and a passed flag. async_write asks mayWrite
 * while that flag is false, and calls that can change where paths lead clear it again. The slots
 * belong to the network thread and have no lock, while the check and the kept refusals are shared
 * with other threads and have one mutex each.
 */
#include "engine/ap_located_disk_io.h"

#include "core/ap_mutex_locker.h"

#include <libtorrent/disk_interface.hpp>
#include <libtorrent/error_code.hpp>
#include <libtorrent/io_context.hpp>
#include <libtorrent/session.hpp>

#include <utility>
#include <vector>

namespace {

using Priorities = lt::aux::vector<lt::download_priority_t, lt::file_index_t>;

// The library's disk layer, every call passed on as it is, but a storage's writes wait for a
// check of where its paths lead. All calls come from the library's network thread.
class LocatedDiskIo final : public lt::disk_interface
{
public:
    LocatedDiskIo(lt::io_context& ioc, std::unique_ptr<lt::disk_interface> inner,
                  std::shared_ptr<ApDiskLocations> locations)
        : m_ioc(ioc), m_inner(std::move(inner)), m_locations(std::move(locations))
    {
    }

    lt::storage_holder new_torrent(const lt::storage_params& p, const std::shared_ptr<void>& torrent) override
    {
        lt::storage_holder inner = m_inner->new_torrent(p, torrent);
        // Both layers use the same index, so later calls are forwarded without translation. It is
        // read here because the holder is moved into the slot below.
        const lt::storage_index_t index = inner;
        const auto slot = std::size_t(static_cast<int>(index));
        // The table only grows: index 5 in an empty table makes six slots, 0 to 5. A removed
        // storage leaves its slot empty for when the index is used again.
        if (m_storages.size() <= slot)
            m_storages.resize(slot + 1);
        m_storages[slot] = Storage{std::move(inner), p.info_hash, false};
        // The library lets go of the storage through this layer, which then lets go of the inner one.
        return lt::storage_holder(index, *this);
    }

    // Overwriting the slot destroys its inner holder, which removes the storage from the inner
    // layer. The slot itself stays, so the other indexes remain valid.
    void remove_torrent(lt::storage_index_t index) override { storage(index) = Storage(); }

    void async_read(lt::storage_index_t index, const lt::peer_request& r,
                    std::function<void(lt::disk_buffer_holder, const lt::storage_error&)> handler,
                    lt::disk_job_flags_t flags) override
    {
        // Reads are not checked, so they go on even while the storage's writes are refused.
        m_inner->async_read(index, r, std::move(handler), flags);
    }

    bool async_write(lt::storage_index_t index, const lt::peer_request& r, const char* buf,
                     std::shared_ptr<lt::disk_observer> o, std::function<void(const lt::storage_error&)> handler,
                     lt::disk_job_flags_t flags) override
    {
        // The flag is tested first, so a storage that has passed takes no lock and runs no check
        // on its further writes.
        Storage& s = storage(index);
        // Refused, it is asked again at each write: the library stops the torrent after the first.
        if (!s.passed && !(s.passed = m_locations->mayWrite(s.infoHash))) {
            // As any failed write, its end comes from the network thread's queue.
            lt::post(m_ioc, [handler = std::move(handler)] {
                // Not one of the errors for which the library keeps the torrent seeding: it stops.
                handler(lt::storage_error(lt::error_code(boost::system::errc::device_or_resource_busy,
                                                         lt::generic_category()),
                                          lt::operation_t::file_open));
            });
            // False tells the library that the write queue is not full. Nothing was queued, so the
            // observer is not kept and no peer has to wait for it.
            return false;
        }
        // Its answer holds the peers back while the write queue is full.
        return m_inner->async_write(index, r, buf, std::move(o), std::move(handler), flags);
    }

    void async_hash(
        lt::storage_index_t index, lt::piece_index_t piece, lt::span<lt::sha256_hash> v2, lt::disk_job_flags_t flags,
        std::function<void(lt::piece_index_t, const lt::sha1_hash&, const lt::storage_error&)> handler) override
    {
        m_inner->async_hash(index, piece, v2, flags, std::move(handler));
    }

    void async_hash2(
        lt::storage_index_t index, lt::piece_index_t piece, int offset, lt::disk_job_flags_t flags,
        std::function<void(lt::piece_index_t, const lt::sha256_hash&, const lt::storage_error&)> handler) override
    {
        m_inner->async_hash2(index, piece, offset, flags, std::move(handler));
    }

    void async_move_storage(
        lt::storage_index_t index, std::string p, lt::move_flags_t flags,
        std::function<void(lt::status_t, const std::string&, const lt::storage_error&)> handler) override
    {
        // Cleared before the move is passed on, so a write issued while the move is still under
        // way asks again.
        arm(index);
        m_inner->async_move_storage(index, std::move(p), flags, std::move(handler));
    }

    void async_release_files(lt::storage_index_t index, std::function<void()> handler) override
    {
        m_inner->async_release_files(index, std::move(handler));
    }

    void async_check_files(lt::storage_index_t index, const lt::add_torrent_params* resume_data,
                           lt::aux::vector<std::string, lt::file_index_t> links,
                           std::function<void(lt::status_t, const lt::storage_error&)> handler) override
    {
        arm(index);
        m_inner->async_check_files(index, resume_data, std::move(links), std::move(handler));
    }

    void async_stop_torrent(lt::storage_index_t index, std::function<void()> handler) override
    {
        // Started again, it checks again.
        arm(index);
        m_inner->async_stop_torrent(index, std::move(handler));
    }

    void async_rename_file(
        lt::storage_index_t index, lt::file_index_t file, std::string name,
        std::function<void(const std::string&, lt::file_index_t, const lt::storage_error&)> handler) override
    {
        // The flag covers the whole storage, so renaming one file makes the next write to any of
        // its files ask again.
        arm(index);
        m_inner->async_rename_file(index, file, std::move(name), std::move(handler));
    }

    void async_delete_files(lt::storage_index_t index, lt::remove_flags_t options,
                            std::function<void(const lt::storage_error&)> handler) override
    {
        m_inner->async_delete_files(index, options, std::move(handler));
    }

    void async_set_file_priority(lt::storage_index_t index, Priorities prio,
                                 std::function<void(const lt::storage_error&, Priorities)> handler) override
    {
        m_inner->async_set_file_priority(index, std::move(prio), std::move(handler));
    }

    void async_clear_piece(lt::storage_index_t index, lt::piece_index_t piece,
                           std::function<void(lt::piece_index_t)> handler) override
    {
        m_inner->async_clear_piece(index, piece, std::move(handler));
    }

    void update_stats_counters(lt::counters& c) const override { m_inner->update_stats_counters(c); }
    std::vector<lt::open_file_state> get_status(lt::storage_index_t index) const override
    {
        return m_inner->get_status(index);
    }
    void abort(bool wait) override { m_inner->abort(wait); }
    void submit_jobs() override { m_inner->submit_jobs(); }
    void settings_updated() override { m_inner->settings_updated(); }

private:
    // An empty holder and a false flag mark a slot that is free.
    struct Storage
    {
        lt::storage_holder inner;
        lt::sha1_hash infoHash;
        bool passed = false;
    };

    // The index is not range-checked and must come from new_torrent. The reference does not
    // survive a later new_torrent, which may resize the table.
    Storage& storage(lt::storage_index_t index) { return m_storages[std::size_t(static_cast<int>(index))]; }
    // Runs no check itself; clearing the flag several times before a write still costs one check.
    void arm(lt::storage_index_t index) { storage(index).passed = false; }

    lt::io_context& m_ioc;
    std::unique_ptr<lt::disk_interface> m_inner;
    std::shared_ptr<ApDiskLocations> m_locations;
    // By storage index; the inner holders go before the layer that made them.
    std::vector<Storage> m_storages;
};

} // namespace

void ApDiskLocations::setCheck(Check check)
{
    // mayWrite holds this mutex while the check runs, so replacing the check waits for a running
    // call, and a check must not call setCheck. Storages that already passed are not asked again
    // because of a new check.
    ApGlobals::ApMutexLocker lock(&m_checkMutex);
    m_check = std::move(check);
}

lt::disk_io_constructor_type ApDiskLocations::diskIo(std::shared_ptr<ApDiskLocations> locations)
{
    // The lambda holds its own share of the locations, as does each layer it builds, so they live
    // as long as either needs them.
    return [locations](lt::io_context& ioc, const lt::settings_interface& settings, lt::counters& counters) {
        return std::unique_ptr<lt::disk_interface>(
            new LocatedDiskIo(ioc, lt::default_disk_io_constructor(ioc, settings, counters), locations));
    };
}

bool ApDiskLocations::mayWrite(const lt::sha1_hash& infoHash)
{
    // Stays empty when no check is set, which counts as permission below.
    ApFailure refusal;
    {
        // This lock ends before the refusals are locked, so takeRefusal never waits for a slow
        // check.
        ApGlobals::ApMutexLocker lock(&m_checkMutex);
        if (m_check)
            refusal = m_check(infoHash);
    }
    ApGlobals::ApMutexLocker lock(&m_refusalsMutex);
    if (refusal.isEmpty()) {
        // A reason left from an earlier refusal no longer applies and must not be taken for a
        // later failure.
        m_refusals.erase(infoHash);
        return true;
    }
    // Refused twice before anyone takes it, a torrent has one entry, with the newer reason.
    m_refusals[infoHash] = refusal;
    return false;
}

ApFailure ApDiskLocations::takeRefusal(const lt::sha1_hash& infoHash)
{
    ApGlobals::ApMutexLocker lock(&m_refusalsMutex);
    // Looked up with find, since operator[] would add an empty entry for each torrent asked about.
    const auto found = m_refusals.find(infoHash);
    if (found == m_refusals.end())
        return ApFailure();
    // Moved out first, because erasing destroys the stored reason.
    ApFailure refusal = std::move(found->second);
    m_refusals.erase(found);
    return refusal;
}
