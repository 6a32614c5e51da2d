/*
 * Builds a torrent from generated content and serves it from a libtorrent session of its own on
 * the loopback address. seed() does the work in a fixed order: files on disk, piece hashes read
 * back from them, the .torrent file, then the torrent added to the session. It also fills the
 * members behind the getters, so the info-hash, handle and magnet link mean something only after
 * it has returned true. The session checks the files by itself afterwards, which
 * waitUntilSeeding() polls for.
 */
#include "bt_test_peer.h"

#include "testutil.h"

#include "core/ap_mutex_locker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <libtorrent/add_torrent_params.hpp>
#include <libtorrent/address.hpp>
#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/error_code.hpp>
#include <libtorrent/ip_filter.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/session_params.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

#include <exception>
#include <iterator>

BtTestPeer::BtTestPeer()
{
    m_session = std::make_unique<lt::session>(lt::session_params(loopbackSettings()));
}

// Defined here because the header only forward-declares lt::session, and unique_ptr needs the
// complete type to delete it.
BtTestPeer::~BtTestPeer() = default;

std::vector<lt::torrent_handle> BtTestPeer::torrentsOf(lt::session& session)
{
    std::vector<lt::torrent_handle> filled = session.get_torrents();
    std::vector<lt::torrent_handle> torrents;
    {
        const ApGlobals::ApTsanUnchecked unchecked;
        torrents.assign(filled.begin(), filled.end());
        // Swapping with an empty temporary frees the library's list now, while `unchecked` is
        // still in scope; left to the destructor of `filled`, that would happen after the scope
        // had ended.
        std::vector<lt::torrent_handle>().swap(filled);
    }
    return torrents;
}

lt::settings_pack BtTestPeer::loopbackSettings()
{
    lt::settings_pack pack;
    // Port 0 lets the system pick a free port, so several sessions can run side by side; port()
    // asks the session which one it got.
    pack.set_str(lt::settings_pack::listen_interfaces, "127.0.0.1:0");
    pack.set_bool(lt::settings_pack::enable_upnp, false);
    pack.set_bool(lt::settings_pack::enable_natpmp, false);
    pack.set_bool(lt::settings_pack::enable_lsd, false);
    pack.set_bool(lt::settings_pack::enable_dht, false);
    pack.set_int(lt::settings_pack::min_reconnect_time, 1);
    pack.set_bool(lt::settings_pack::allow_multiple_connections_per_ip, true);
    pack.set_int(lt::settings_pack::alert_mask, lt::alert_category::error);
    return pack;
}

void BtTestPeer::limitUploads(int bytesPerSecond)
{
    lt::settings_pack slow;
    slow.set_int(lt::settings_pack::upload_rate_limit, bytesPerSecond);
    m_session->apply_settings(slow);
    // Local peers are not rate limited unless they are put in the global class.
    lt::ip_filter everyone;
    // The last argument is a bit mask of peer classes, one bit per class id. The range covers
    // every IPv4 address, loopback included.
    everyone.add_rule(lt::make_address("0.0.0.0"), lt::make_address("255.255.255.255"),
                      1u << static_cast<std::uint32_t>(lt::session::global_peer_class_id));
    m_session->set_peer_class_filter(everyone);
}

QByteArray BtTestPeer::fileContent(int index, qint64 size)
{
    QByteArray data(int(size), Qt::Uninitialized);
    // Each index starts from its own value, so files differ from one another, while the same index
    // gives the same bytes on each call; a shorter size gives a prefix of a longer one. The
    // arithmetic wraps at 32 bits.
    quint32 x = 0x9e3779b9u * quint32(index + 1);
    for (int i = 0; i < data.size(); ++i) {
        x = x * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat after short
        // periods.
        data[i] = char(x >> 24);
    }
    return data;
}

bool BtTestPeer::seed(const QString& folder, const QString& name, const QList<File>& files, int pieceSize,
                      const QStringList& trackers, const QList<int>& tiers)
{
    try {
        m_name = name;
        const bool single = files.size() == 1 && files.first().path.isEmpty();
        m_contentPath = folder + QLatin1Char('/') + name;
        lt::file_storage storage;
        for (int i = 0; i < files.size(); ++i) {
            // Paths inside a torrent begin with its name: for name "x" and path "d/1.bin" this is
            // "x/d/1.bin", and for a single file just "x".
            const QString relative = single ? name : name + QLatin1Char('/') + files.at(i).path;
            const QString path = folder + QLatin1Char('/') + relative;
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly) || out.write(fileContent(i, files.at(i).size)) != files.at(i).size)
                return false;
            // Closing flushes what QFile still buffers; the hashing below opens the file again by
            // its path.
            out.close();
            storage.add_file(relative.toStdString(), files.at(i).size);
        }
        lt::create_torrent creator(storage, pieceSize, lt::create_torrent::v1_only);
        // A list of tiers shorter than the trackers is completed by index: three trackers with
        // tiers {0, 0} get 0, 0 and 2.
        for (int i = 0; i < trackers.size(); ++i)
            creator.add_tracker(trackers.at(i).toStdString(), i < tiers.size() ? tiers.at(i) : i);
        lt::error_code ec;
        lt::set_piece_hashes(creator, folder.toStdString(), ec);
        if (ec)
            return false;
        std::vector<char> bytes;
        lt::bencode(std::back_inserter(bytes), creator.generate());
        m_torrentBytes = QByteArray(bytes.data(), int(bytes.size()));
        m_torrentFile = folder + QLatin1Char('/') + name + QStringLiteral(".torrent");
        QFile torrent(m_torrentFile);
        if (!torrent.open(QIODevice::WriteOnly) || torrent.write(m_torrentBytes) != m_torrentBytes.size())
            return false;
        torrent.close();

        lt::add_torrent_params params;
        // Parsed from the very bytes written to the .torrent file, so a client that loads that
        // file arrives at the same info-hash.
        params.ti = std::make_shared<lt::torrent_info>(bytes, lt::from_span);
        m_infoHash = params.ti->info_hashes().v1;
        // The parent folder, as for the hashing above, since the torrent's own paths already start
        // with its name.
        params.save_path = folder.toStdString();
        m_handle = m_session->add_torrent(params, ec);
        return !ec;
    } catch (const std::exception& e) {
        qWarning("test seeder: %s", e.what());
        return false;
    }
}

bool BtTestPeer::waitUntilSeeding(int timeoutMs)
{
    // Validity is tested first because status() throws on a handle that refers to no torrent, as
    // before seed().
    return VorlaTest::waitUntil([this] { return m_handle.is_valid() && m_handle.status().is_seeding; }, timeoutMs);
}

QString BtTestPeer::infoHashHex() const
{
    // The length is given explicitly, since the 20 raw bytes may contain zeros; they become 40
    // lower-case digits.
    return QString::fromLatin1(QByteArray(m_infoHash.data(), 20).toHex());
}

quint16 BtTestPeer::port() const
{
    return m_session->listen_port();
}

lt::tcp::endpoint BtTestPeer::endpoint() const
{
    return lt::tcp::endpoint(lt::make_address("127.0.0.1"), port());
}

QString BtTestPeer::magnetUri(bool withPeer) const
{
    QString uri = QStringLiteral("magnet:?xt=urn:btih:") + infoHashHex() + QStringLiteral("&dn=") + m_name;
    if (withPeer)
        uri += QStringLiteral("&x.pe=127.0.0.1:") + QString::number(port());
    return uri;
}
