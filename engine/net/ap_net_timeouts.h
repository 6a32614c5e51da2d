#pragma once
// How long a connection may pass without a byte before it counts as a transport error.
#include <atomic>

namespace ApNet {

constexpr int DefaultInactivityTimeoutMs = 60000;

// Read when a request or command starts; tests lower it.
extern std::atomic<int> inactivityTimeoutMs;

} // namespace ApNet
