/*
 * Defines the parameter block's constructor and destructor with libtorrent's handle type complete.
 */
#include "engine/ap_globals.h"

#include <libtorrent/torrent_handle.hpp>

namespace ApGlobals {
namespace Vrl {

GlobalParams::GlobalParams() = default;
GlobalParams::~GlobalParams() = default;

} // namespace Vrl
} // namespace ApGlobals
