// A main window with its schedule dialog open in a modal loop, for the test of a termination
// signal that arrives while a dialog runs. Prints "dialog open" once the dialog shows.
#include "support/vorla_test.h"

#include "mainwindow/main_window.h"
#include "widgets/ap_schedule_task_dialog.h"

#include <QAction>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    VORLA_INIT_TEST_RESOURCES();
    QApplication app(argc, argv);
    MainWindow::catchTerminationSignals();
    MainWindow window;
    window.watchTerminationSignals();
    window.show();

    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &window, [&] {
        auto* dialog = window.findChild<ApScheduleTaskDialog*>();
        if (dialog && dialog->isVisible()) {
            watch.stop();
            std::printf("dialog open\n");
            std::fflush(stdout);
        }
    });
    watch.start(50);
    QTimer::singleShot(0, &window, [&] { VorlaTest::child<QAction>(window, "actionSchedule_Task")->trigger(); });
    return app.exec();
}
