#pragma once
// Shared entry point of every test program: registers the compiled-in resources
// and runs one QtTest object under a full application object.
#include "support/failure_in_tests.h"
#include "support/find_child.h"
#include "support/testutil.h"

#include <QApplication>
#include <QtTest>

// QtTest's QTRY_* without a limit give up after 5 s, which a loaded machine can take for work
// that is sound. Ours wait up to 30 s, scaled by the one time factor of the test run; a
// condition that holds ends the wait at once.
#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, VorlaTest::scaledMs(30000))
#define QTRY_VERIFY2(expr, messageExpression) \
    QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, VorlaTest::scaledMs(30000))
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, VorlaTest::scaledMs(30000))

// A limit given to a wait is a floor for a loaded machine, never less than the usual wait: the
// wait still ends as soon as its condition holds. Once the limit has passed, the check says
// what it saw: QtTest's own QTRY_IMPL would first wait twice the limit again, only to tell how
// long the wait would have needed, so that a failing check took three times its limit and ran
// into the test's time-out instead of saying why.
#undef QTRY_VERIFY_WITH_TIMEOUT
#undef QTRY_VERIFY2_WITH_TIMEOUT
#undef QTRY_COMPARE_WITH_TIMEOUT
#define VORLA_TRY_LOOP(expr, timeout)                                                             \
    do {                                                                                          \
        const int vorla_try_limit = VorlaTest::atLeastUsualWait(timeout);                         \
        const int vorla_try_step = 50;                                                            \
        QTRY_LOOP_IMPL((expr), vorla_try_limit, vorla_try_step);                                  \
    } while (false)
#define QTRY_VERIFY_WITH_TIMEOUT(expr, timeout) \
    do {                                        \
        VORLA_TRY_LOOP((expr), timeout);        \
        QVERIFY(expr);                          \
    } while (false)
#define QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, timeout) \
    do {                                                            \
        VORLA_TRY_LOOP((expr), timeout);                            \
        QVERIFY2(expr, messageExpression);                          \
    } while (false)
#define QTRY_COMPARE_WITH_TIMEOUT(expr, expected, timeout)   \
    do {                                                     \
        VORLA_TRY_LOOP(((expr) == (expected)), timeout);     \
        QCOMPARE((expr), expected);                          \
    } while (false)

#ifdef VORLA_HAVE_APBASE
#define VORLA_INIT_TEST_RESOURCES() Q_INIT_RESOURCE(ApBase)
#else
#define VORLA_INIT_TEST_RESOURCES() ((void)0)
#endif

#define VORLA_TEST_MAIN(TestObject)                 \
    int main(int argc, char** argv)                 \
    {                                               \
        VORLA_INIT_TEST_RESOURCES();                \
        QApplication app(argc, argv);               \
        TestObject tc;                              \
        QTEST_SET_MAIN_SOURCE_PATH                  \
        return QTest::qExec(&tc, argc, argv);       \
    }
