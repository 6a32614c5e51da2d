#pragma once
// Marks along the program's start, for finding what the first window waits for. Silent unless
// the environment sets VORLA_STARTUP_TRACE; then each mark goes to the error output as
// "startup <ms since the first mark> <label>".
namespace ApStartupTrace {

void mark(const char* label);

} // namespace ApStartupTrace
