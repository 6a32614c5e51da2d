#pragma once
// When the driver dials the peers named on its command line: at once, then again every
// 0.2 s until the torrent has a peer, as a plain leecher retries. libtorrent alone would wait
// a minute or more before it tried a refused peer again.
namespace DriverPeers {

constexpr double RedialSeconds = 0.2;

// `lastDial` is negative before the first dial; times in seconds on one clock.
inline bool dialDue(double now, double lastDial, int connectedPeers)
{
    if (lastDial < 0)
        return true;
    return connectedPeers == 0 && now - lastDial >= RedialSeconds;
}

} // namespace DriverPeers
