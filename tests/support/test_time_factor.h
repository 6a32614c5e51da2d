#pragma once
#include <QtGlobal>

// How much slower than usual this machine may be: time margins of tests are multiplied by
// it (VORLA_TEST_TIME_FACTOR, default 1).
inline double testTimeFactor()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("VORLA_TEST_TIME_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

// An upper bound for a step that must end soon: its own time plus room for a loaded machine.
// Such bounds only tell "stopped by its limit or its abort" from "waited for a timeout or hung";
// how fast it ends is measured in the benchmarks.
inline qint64 endsSoonWithin(qint64 ownMs)
{
    return ownMs + qint64(5000 * testTimeFactor());
}
