/*
 * Turns the stored configuration into plain structs, and those into libtorrent settings packs and
 * an IP filter. The readers that open a subgroup close it again, so the caller's place in
 * QSettings is unchanged; maxSeedingMinutes reads from the group already open. Stored numbers pass
 * through one clamping helper, while rate limits are mapped to the library's convention only when
 * a pack is built. constructionPack starts a session with its services off; btBasicsPack then
 * brings ports and services, building on networkLimitsPack, which can also be applied alone.
 */
#include "engine/ap_session_settings.h"

#include "core/ap_settings_keys.h"

#include <QHostAddress>
#include <QSettings>

#include <limits>

#include <libtorrent/address.hpp>
#include <libtorrent/alert.hpp>
#include <libtorrent/fingerprint.hpp>

namespace ApSessionSettings {

namespace K = ApKeys::Config;

const char* const kDhtRouters = "router.bittorrent.com:6881,dht.transmissionbt.com:6881,router.utorrent.com:6881";

namespace {

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

// Subgroup name of a "Config/..." group constant.
QString subgroup(const char* group)
{
    return QString::fromLatin1(group).section(QLatin1Char('/'), 1);
}

// A switch counts as on when it is missing or non-zero.
bool flagOn(QSettings& s, const char* name)
{
    return !s.contains(key(name)) || s.value(key(name)).toInt() != 0;
}

// A radio group selects its custom values only when it holds exactly 1.
bool customSelected(QSettings& s, const char* name)
{
    return s.contains(key(name)) && s.value(key(name)).toInt() == 1;
}

// A stored number as the engine may use it: inside the range its dialog allows, whatever an
// edited or damaged settings file holds.
int storedNumber(QSettings& s, const char* name, int fallback, int lowest, int highest)
{
    // Text that is no number reads as 0 and is then raised to the lowest value; the fallback
    // serves only a missing key.
    const int value = s.contains(key(name)) ? s.value(key(name)).toInt() : fallback;
    return qBound(lowest, value, highest);
}

// The library takes 0 for "no rate limit".
int rateForLibrary(int bytesPerSecond)
{
    return bytesPerSecond < 0 ? 0 : bytesPerSecond;
}

// The error_code overload reports bad text instead of throwing. out holds a usable address only
// when this returns true.
bool isDottedIpv4(const QString& text, lt::address_v4& out)
{
    lt::error_code ec;
    out = lt::make_address_v4(text.toStdString(), ec);
    return !ec;
}

} // namespace

int maxSeedingMinutes(QSettings& s)
{
    return storedNumber(s, K::Network::MaxSeedingTime, 0, 0, 99999);
}

GeneralParams readGeneralParams(QSettings& s)
{
    GeneralParams p;
    s.beginGroup(subgroup(K::General::Group));
    // The stored number counts all connections, the field only those after the first: 5 gives 4,
    // and 1 gives 0.
    if (customSelected(s, K::General::MaxSplitNumRadioGroup) && s.contains(key(K::General::MaxSplitNum)))
        p.extraConnections = storedNumber(s, K::General::MaxSplitNum, 5, MaxSplitNumLowest, MaxSplitNumHighest) - 1;
    if (s.contains(key(K::General::FailureRetryTimes)))
        p.retryLimit = storedNumber(s, K::General::FailureRetryTimes, 3, 0, 999);
    s.endGroup();
    return p;
}

BtBasics readBtBasics(QSettings& s)
{
    BtBasics b;

    s.beginGroup(subgroup(K::DiskCache::Group));
    if (customSelected(s, K::DiskCache::DiskCacheRadioGroup)) {
        // One stored unit is 64 blocks of 16 KiB, that is 1 MiB. The highest value, 9999999, gives
        // 639999936 blocks, which still fits an int.
        if (s.contains(key(K::DiskCache::CacheSize)))
            b.cacheSize = storedNumber(s, K::DiskCache::CacheSize, 0, 0, 9999999) * 64;
        if (s.contains(key(K::DiskCache::CacheTimeout)))
            b.cacheExpiry = storedNumber(s, K::DiskCache::CacheTimeout, 0, 0, 9999999);
    }
    s.endGroup();

    s.beginGroup(subgroup(K::Network::Group));
    // Stored in hundredths: 150 becomes a ratio of 1.5, and 0 stays "no limit".
    const int ratio = storedNumber(s, K::Network::ShareRatio, 0, 0, 9999);
    b.shareRatio = ratio != 0 ? static_cast<float>(ratio / 100.0) : 0.0f;

    if (s.contains(key(K::Network::MaxConNumForAll)))
        b.connectionsLimit = storedNumber(s, K::Network::MaxConNumForAll, 10, 10, 9999);
    // Stored values below 10 have been raised to 10 by now, so they mean "unlimited" as well.
    if (b.connectionsLimit == 10) // the page's lowest value stands for "unlimited"
        b.connectionsLimit = -1;

    if (customSelected(s, K::Network::TCPHalfOpenLimitRadioGroup) && s.contains(key(K::Network::TCPHalfOpenLimit)))
        b.halfOpenLimit = storedNumber(s, K::Network::TCPHalfOpenLimit, 1, 1, 99999);

    if (customSelected(s, K::Network::BandwidthLimitRadioGroup)) {
        // KiB/s as the page allows them; the largest exceeds an int in bytes, which the library
        // takes as its own limit.
        auto bytesPerSecond = [&s](const char* name) {
            // The 64-bit type keeps the product from overflowing before it is capped: 2097151 KiB
            // still fits an int in bytes, 2097152 KiB is one byte too many.
            const qint64 kib = storedNumber(s, name, 0, 0, 9999999);
            return int(qMin<qint64>(kib * 1024, std::numeric_limits<int>::max()));
        };
        if (s.contains(key(K::Network::BandwidthLimitUpload)))
            b.uploadRateLimit = bytesPerSecond(K::Network::BandwidthLimitUpload);
        if (s.contains(key(K::Network::BandwidthLimitDownload)))
            b.downloadRateLimit = bytesPerSecond(K::Network::BandwidthLimitDownload);
    }

    b.firstPort = storedNumber(s, K::Network::PortRangeFrom, 6881, 0, 65535);
    b.lastPort = storedNumber(s, K::Network::PortRangeTo, 6999, 0, 65535);
    // Both ends are replaced together, so a bad pair such as 7000 to 6999 never leaves half of
    // itself behind.
    if (!usablePortRange(b.firstPort, b.lastPort)) {
        b.firstPort = 6881;
        b.lastPort = 6999;
    }

    b.upnp = flagOn(s, K::Network::UPnPFlag);
    b.natpmp = flagOn(s, K::Network::NATPMPFlag);
    b.lsd = flagOn(s, K::Network::LSDFlag);
    b.dht = flagOn(s, K::Network::DHTFlag);
    s.endGroup();
    return b;
}

bool usablePortRange(int first, int last)
{
    // Equal ports fail too, so a range that passes has at least two ports and networkLimitsPack
    // gets a positive difference.
    return first < last;
}

std::string listenInterfaces(const BtBasics& basics, const QString& listenAddress)
{
    if (!listenAddress.isEmpty())
        return listenAddress.toStdString();
    const std::string port = std::to_string(basics.firstPort);
    return "0.0.0.0:" + port + ",[::]:" + port;
}

lt::settings_pack constructionPack(const QString& userAgent)
{
    lt::settings_pack pack;
    pack.set_str(lt::settings_pack::peer_fingerprint, lt::generate_fingerprint("VL", 1, 3, 5));
    pack.set_str(lt::settings_pack::user_agent, userAgent.toStdString());
    // No socket and no service until the configuration has been applied.
    pack.set_str(lt::settings_pack::listen_interfaces, std::string());
    pack.set_bool(lt::settings_pack::enable_upnp, false);
    pack.set_bool(lt::settings_pack::enable_natpmp, false);
    pack.set_bool(lt::settings_pack::enable_lsd, false);
    pack.set_bool(lt::settings_pack::enable_dht, false);
    // Errors only for now; btBasicsPack widens the mask when the configuration is applied.
    pack.set_int(lt::settings_pack::alert_mask, lt::alert_category::error);
    // A magnet's torrent wants none of its files until they have the names they are saved
    // under, which makes it count as finished for a moment: the library would then close its
    // connections to seeds, and come back to them only a minute later.
    pack.set_bool(lt::settings_pack::close_redundant_connections, false);
    return pack;
}

lt::settings_pack networkLimitsPack(const BtBasics& basics, const QString& listenAddress)
{
    lt::settings_pack pack;
    pack.set_int(lt::settings_pack::connections_limit, basics.connectionsLimit);
    // The "no limit" value -1 goes in as 0. A custom limit stored as 0 arrives as the same 0 and
    // so means unlimited too.
    pack.set_int(lt::settings_pack::download_rate_limit, rateForLibrary(basics.downloadRateLimit));
    pack.set_int(lt::settings_pack::upload_rate_limit, rateForLibrary(basics.uploadRateLimit));
    pack.set_str(lt::settings_pack::listen_interfaces, listenInterfaces(basics, listenAddress));
    // The library moves up one port after a failed bind, at most this many times: 6881 to 6999
    // allows 118 further tries and so ends at the last port.
    pack.set_int(lt::settings_pack::max_retry_port_bind, basics.lastPort - basics.firstPort);
    return pack;
}

lt::settings_pack btBasicsPack(const BtBasics& basics, const QString& userAgent, const QString& listenAddress)
{
    // Starting from the shared pack keeps limits and ports the same here as when they are
    // re-applied alone.
    lt::settings_pack pack = networkLimitsPack(basics, listenAddress);
    pack.set_str(lt::settings_pack::user_agent, userAgent.toStdString());
    pack.set_int(lt::settings_pack::urlseed_wait_retry, 5);
    // Port 0 leaves the choice of the local port for outgoing connections to the system.
    pack.set_int(lt::settings_pack::outgoing_port, 0);
    pack.set_int(lt::settings_pack::num_outgoing_ports, 0);
    // For both of these, -1 lifts the library's own cap, on active downloads and on unchoked
    // peers.
    pack.set_int(lt::settings_pack::active_downloads, -1);
    pack.set_int(lt::settings_pack::unchoke_slots_limit, -1);

    pack.set_bool(lt::settings_pack::enable_upnp, basics.upnp);
    pack.set_bool(lt::settings_pack::enable_natpmp, basics.natpmp);
    pack.set_bool(lt::settings_pack::enable_lsd, basics.lsd);
    pack.set_bool(lt::settings_pack::enable_dht, basics.dht);
    if (basics.dht) {
        // With the fallback rule off, torrents use the DHT even while their trackers answer.
        pack.set_bool(lt::settings_pack::use_dht_as_fallback, false);
        pack.set_str(lt::settings_pack::dht_bootstrap_nodes, kDhtRouters);
    }

    pack.set_int(lt::settings_pack::alert_mask,
                 lt::alert_category::error | lt::alert_category::storage | lt::alert_category::status);
    return pack;
}

lt::settings_pack encryptionPack()
{
    lt::settings_pack pack;
    pack.set_int(lt::settings_pack::out_enc_policy, lt::settings_pack::pe_enabled);
    pack.set_int(lt::settings_pack::in_enc_policy, lt::settings_pack::pe_enabled);
    pack.set_int(lt::settings_pack::allowed_enc_level, lt::settings_pack::pe_both);
    // When a peer offers both levels, plain text is chosen after the handshake instead of RC4,
    // which spares the cost of encrypting the whole stream.
    pack.set_bool(lt::settings_pack::prefer_rc4, false);
    return pack;
}

bool checkIpRange(const QString& first, const QString& last)
{
    QHostAddress a;
    QHostAddress b;
    if (!a.setAddress(first) || !b.setAddress(last))
        return false;
    // toIPv4Address() gives 0 for an address that is not IPv4.
    return b.toIPv4Address() >= a.toIPv4Address();
}

bool usableBannedRange(const QString& first, const QString& last)
{
    lt::address_v4 a;
    lt::address_v4 b;
    // checkIpRange settles the order but lets a pair of IPv6 addresses through as 0 and 0; the
    // dotted checks turn those away. The parsed values are not needed here.
    return checkIpRange(first, last) && isDottedIpv4(first, a) && isDottedIpv4(last, b);
}

lt::ip_filter bannedRangesFilter(const QStringList& ranges)
{
    lt::ip_filter filter;
    for (const QString& entry : ranges) {
        const QStringList parts = entry.split(QLatin1Char('&'), Qt::SkipEmptyParts);
        lt::address_v4 first;
        lt::address_v4 last;
        // The size test must come first, because at(0) and at(1) need two parts. The last two
        // calls are there to fill first and last for the rule.
        if (parts.size() < 2 || !usableBannedRange(parts.at(0), parts.at(1)) || !isDottedIpv4(parts.at(0), first)
            || !isDottedIpv4(parts.at(1), last))
            continue;
        // Addresses outside the added rules stay allowed, so an empty list blocks nothing.
        // Overlapping entries do no harm, as they set the same flag.
        filter.add_rule(lt::address(first), lt::address(last), lt::ip_filter::blocked);
    }
    return filter;
}

ApGlobals::Vrl::ProxySettings readProxy(QSettings& s, const char* group)
{
    ApGlobals::Vrl::ProxySettings p;
    s.beginGroup(subgroup(group));
    p.type = s.value(key(K::Proxy::Type), 0).toInt();
    p.host = s.value(key(K::Proxy::Host), QString()).toString();
    // A missing port becomes 3128, while one outside 0 to 65535 is pulled to the nearer end.
    p.port = storedNumber(s, K::Proxy::Port, 3128, 0, 65535);
    p.user = s.value(key(K::Proxy::Username), QString()).toString();
    p.password = s.value(key(K::Proxy::Password), QString()).toString();
    s.endGroup();
    return p;
}

lt::settings_pack p2pProxyPack(const ApGlobals::Vrl::ProxySettings& proxy)
{
    lt::settings_pack pack;
    pack.set_int(lt::settings_pack::proxy_type,
                 proxy.type == 2 ? lt::settings_pack::http_pw : lt::settings_pack::socks5_pw);
    pack.set_str(lt::settings_pack::proxy_hostname, proxy.host.toStdString());
    pack.set_int(lt::settings_pack::proxy_port, proxy.port);
    pack.set_str(lt::settings_pack::proxy_username, proxy.user.toStdString());
    pack.set_str(lt::settings_pack::proxy_password, proxy.password.toStdString());
    return pack;
}

} // namespace ApSessionSettings
