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
// wait still ends as soon as its condition holds. (The bodies are QtTest's own.)
#undef QTRY_VERIFY_WITH_TIMEOUT
#undef QTRY_VERIFY2_WITH_TIMEOUT
#undef QTRY_COMPARE_WITH_TIMEOUT
#define QTRY_VERIFY_WITH_TIMEOUT(expr, timeout)                   \
    do {                                                          \
        QTRY_IMPL((expr), VorlaTest::atLeastUsualWait(timeout)); \
        QVERIFY(expr);                                            \
    } while (false)
#define QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, timeout) \
    do {                                                            \
        QTRY_IMPL((expr), VorlaTest::atLeastUsualWait(timeout));   \
        QVERIFY2(expr, messageExpression);                          \
    } while (false)
#define QTRY_COMPARE_WITH_TIMEOUT(expr, expected, timeout)                      \
    do {                                                                        \
        QTRY_IMPL(((expr) == (expected)), VorlaTest::atLeastUsualWait(timeout)); \
        QCOMPARE((expr), expected);                                             \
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
