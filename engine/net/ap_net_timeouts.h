#pragma once
// How long a connection may pass without progress before it counts as a transport error: over
// HTTP a byte of the body or a whole line of the header, over FTP a byte of the file or a
// command's final reply. Bytes that end no line, and an FTP server's preliminary replies and the
// lines of a reply under way, are none: they can come for ever.
#include <atomic>

namespace ApNet {

constexpr int DefaultInactivityTimeoutMs = 60000;

// Read when a request or command starts; tests lower it.
extern std::atomic<int> inactivityTimeoutMs;

} // namespace ApNet
