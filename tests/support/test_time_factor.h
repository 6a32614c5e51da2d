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
