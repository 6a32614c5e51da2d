#pragma once
// Entry point for tests of windows that the program shows from its running application loop.
// Qt treats a window shown before that loop runs differently (a splash-type window processes
// pending events inside show()), so these tests run inside QApplication::exec() as well.
#include "support/vorla_test.h"

#include <QTimer>

#define VORLA_TEST_MAIN_IN_LOOP(TestObject)                        \
    int main(int argc, char** argv)                                \
    {                                                              \
        VORLA_INIT_TEST_RESOURCES();                               \
        QApplication app(argc, argv);                              \
        TestObject tc;                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                 \
        int status = 1;                                            \
        QTimer::singleShot(0, &app, [&] {                          \
            status = QTest::qExec(&tc, argc, argv);                \
            QCoreApplication::exit(status);                        \
        });                                                        \
        QApplication::exec();                                      \
        return status;                                             \
    }
