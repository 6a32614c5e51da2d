#pragma once
// The BitTorrent session's settings as plain values computed from the configuration,
// and the settings packs built from them. Nothing here touches a live session, so
// every rule can be checked without starting network services.
#include "engine/ap_globals.h"

#include <QString>
#include <QStringList>

#include <libtorrent/ip_filter.hpp>
#include <libtorrent/settings_pack.hpp>

class QSettings;

namespace ApSessionSettings {

// Public DHT routers that replace the library's default bootstrap node.
extern const char* const kDhtRouters;

// Values of the "General" page that the engine uses.
struct GeneralParams
{
    int extraConnections = 4; // further connections after the first answer
    int retryLimit = 3;       // automatic restarts of a failed HTTP/FTP task
};

// Values of the "DiskCache" and "Network" pages. -1 means "no limit" or "library default".
struct BtBasics
{
    float shareRatio = 0.0f;     // 0 = no ratio limit
    int connectionsLimit = -1;
    int halfOpenLimit = -1;      // computed only: the library no longer has the setting
    int cacheSize = -1;          // blocks of 16 KiB; computed only, as above
    int cacheExpiry = -1;        // seconds; computed only, as above
    int downloadRateLimit = -1;  // bytes per second
    int uploadRateLimit = -1;    // bytes per second
    int firstPort = 6881;
    int lastPort = 6999;
    bool upnp = true;
    bool natpmp = true;
    bool lsd = true;
    bool dht = true;
};

// Connections per HTTP/FTP task that the General page allows.
constexpr int MaxSplitNumLowest = 1;
constexpr int MaxSplitNumHighest = 30;

// Reads "MaxSplitNum" and "FailureRetryTimes"; settings is in "Config" and stays there.
// Every number is kept inside the range its page allows.
GeneralParams readGeneralParams(QSettings& settings);

// "MaxSeedingTime" of the Network page in minutes, inside its page's range; settings is in
// the "Network" subgroup of "Config".
int maxSeedingMinutes(QSettings& settings);

// Reads "DiskCache" and "Network"; settings is in "Config" and stays there.
BtBasics readBtBasics(QSettings& settings);

// A listening range the engine uses as it stands; any other stands for 6881 to 6999.
bool usablePortRange(int first, int last);

// The listen-interface text: listenAddress as given, or every interface on the first port.
std::string listenInterfaces(const BtBasics& basics, const QString& listenAddress);

// What a new session is built with: the peer-id prefix, the user agent, no listening
// and no port mapping, discovery or DHT until its settings are applied.
lt::settings_pack constructionPack(const QString& userAgent);

// The limits and listen ports that are also re-applied after the configuration dialog.
lt::settings_pack networkLimitsPack(const BtBasics& basics, const QString& listenAddress);

// Everything the session receives from the basics, applied once after it is created.
lt::settings_pack btBasicsPack(const BtBasics& basics, const QString& userAgent, const QString& listenAddress);

// Peer-connection encryption: encrypted and plain connections both allowed, either level.
lt::settings_pack encryptionPack();

// True when both texts are addresses and last is not below first as IPv4 values
// (an address that is not IPv4 counts as 0, so two IPv6 addresses pass).
bool checkIpRange(const QString& first, const QString& last);

// True when the filter takes the range: two dotted IPv4 addresses, the last not below the
// first.
bool usableBannedRange(const QString& first, const QString& last);

// The filter for "BannedIPRanges": each entry "first&last" of a usable range blocks that
// range, both ends included; other entries are skipped.
lt::ip_filter bannedRangesFilter(const QStringList& ranges);

// Reads "Type", "Host", "Port", "Username" and "Password" of one proxy group
// (ApKeys::Config::Proxy::Search, HTTPFTP or P2P); settings is in "Config" and stays there.
ApGlobals::Vrl::ProxySettings readProxy(QSettings& settings, const char* group);

// The session's proxy for a "P2P" entry whose type is not 0.
lt::settings_pack p2pProxyPack(const ApGlobals::Vrl::ProxySettings& proxy);

} // namespace ApSessionSettings
