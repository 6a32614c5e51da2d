/*
 * Prints a label with the milliseconds since the first enabled call, which starts the clock; the
 * environment is read just once per run.
 */
#include "core/ap_startup_trace.h"

#include <QElapsedTimer>
#include <QtGlobal>

#include <cstdio>

namespace ApStartupTrace {

void mark(const char* label)
{
    static const bool enabled = !qEnvironmentVariableIsEmpty("VORLA_STARTUP_TRACE");
    if (!enabled)
        return;
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    std::fprintf(stderr, "startup %6lld %s\n", static_cast<long long>(clock.elapsed()), label);
}

} // namespace ApStartupTrace
