/*
 * Gives the process one shared inactivity limit, initially 60000 milliseconds.
 */
#include "engine/net/ap_net_timeouts.h"

std::atomic<int> ApNet::inactivityTimeoutMs{ApNet::DefaultInactivityTimeoutMs};
