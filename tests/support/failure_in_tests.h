#pragma once
// A failure reason (ApFailure) in QtTest's tables of cases and in its messages: as its words,
// the text column a reason has always gone into.
#include "engine/net/ap_failure.h"

#include <QtTest>

inline QTestData& operator<<(QTestData& data, const ApFailure& reason)
{
    return data << static_cast<const QString&>(reason);
}

inline char* toString(const ApFailure& reason)
{
    return QTest::toString(static_cast<const QString&>(reason));
}
