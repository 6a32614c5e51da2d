#pragma once
// libtorrent builds each alert in the thread that posts it (its network thread, mostly) and
// hands it to the thread that takes it with session::pop_alerts under a mutex of its own, which
// a ThreadSanitizer build (VORLA_TSAN) does not see: what the library wrote into an alert (a
// file name, resume data's strings), through template code compiled into our programs, was
// taken for a race with whoever read it. The library calls a session plugin with each alert
// right after building it, in the thread that built it, under that mutex: there the plugin
// releases the alert's address, and pop() acquires the address of each alert it took.
// Without VORLA_TSAN no plugin is added and pop() is pop_alerts.

#include <libtorrent/fwd.hpp>

#include <vector>

namespace ApAlertHandOver {

// Adds the plugin to the parameters a session is made from, so that it sees every alert.
void addTo(lt::session_params& params);

// session.pop_alerts(&alerts), and then what the library wrote into each alert taken is seen
// before whatever the caller does with it.
void pop(lt::session& session, std::vector<lt::alert*>& alerts);

} // namespace ApAlertHandOver
