#pragma once
// A task's paths are checked again where it starts and where it opens its file (see
// ApTaskLocation), but libtorrent opens a torrent's files itself, also when its own queueing
// starts the torrent: a folder link made while it runs would lead its writes into another
// task's data. So the session's disk layer is the library's own behind this check: before the
// first write of a torrent's storage since it was added, started again, moved or renamed, it
// asks whether the torrent may write where its paths lead now. Refused, nothing is written:
// the write fails (the library then pauses the torrent and reports a file error), and the
// reason waits here for the supervisor. Once a storage passed, its writes go straight through.
#include "engine/net/ap_failure.h"

#include <QMutex>

#include <libtorrent/session_params.hpp>
#include <libtorrent/sha1_hash.hpp>

#include <functional>
#include <map>
#include <memory>

class ApDiskLocations
{
public:
    // Why the torrent of that info hash (the library's best one) may not write where its paths
    // lead now; empty when it may. Called in the library's network thread, which it must not
    // wait for.
    using Check = std::function<ApFailure(const lt::sha1_hash& infoHash)>;

    // Without a check every torrent writes. Cleared, no call of the one before is still running.
    void setCheck(Check check);

    // The library's default disk layer behind the check of `locations`.
    static lt::disk_io_constructor_type diskIo(std::shared_ptr<ApDiskLocations> locations);

    // True when the torrent may write; otherwise its refusal is kept until taken.
    bool mayWrite(const lt::sha1_hash& infoHash);
    // Why the torrent's last write was refused, once; empty when none was. The library reports
    // the refused write as a file error, for which the task fails with this reason.
    ApFailure takeRefusal(const lt::sha1_hash& infoHash);

private:
    QMutex m_checkMutex;
    Check m_check;
    QMutex m_refusalsMutex;
    std::map<lt::sha1_hash, ApFailure> m_refusals;
};
