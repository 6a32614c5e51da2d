#pragma once
// Waiting on a BitTorrent session for alerts of one kind, as the program's exit does.

#include "engine/ap_alert_hand_over.h"

#include <libtorrent/alert.hpp>
#include <libtorrent/session.hpp>

#include <chrono>
#include <cstddef>
#include <vector>

namespace ApAlertWait {

// Takes the session's alerts until `outstanding` of them have counted (`take` returns whether an
// alert counts) or none has counted for `patience`. Alerts that do not count (a failed torrent's
// errors, say) do not hold the wait open: the program's exit waits here. Clock tells the time
// the patience runs on (tests give one they move themselves).
template <typename Clock = std::chrono::steady_clock, typename Take>
void takeUntil(lt::session& session, std::size_t outstanding, Take take,
               std::chrono::milliseconds patience = std::chrono::seconds(10))
{
    auto deadline = Clock::now() + patience;
    while (outstanding > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || !session.wait_for_alert(left))
            return;
        std::vector<lt::alert*> alerts;
        ApAlertHandOver::pop(session, alerts);
        for (lt::alert* alert : alerts) {
            if (!take(alert))
                continue;
            if (--outstanding == 0)
                return;
            deadline = Clock::now() + patience;
        }
    }
}

} // namespace ApAlertWait
