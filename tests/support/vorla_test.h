#pragma once
// Shared entry point of every test program: registers the compiled-in resources
// and runs one QtTest object under a full application object.
#include <QApplication>
#include <QtTest>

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
