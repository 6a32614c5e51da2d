// Entry of the main program vorla.
#include "app/ap_link_hand_off.h"
#include "app/ap_program_windows.h"
#include "app/ap_startup_arguments.h"
#include "app/ap_vrl_application.h"
#include "core/ap_launch_heap.h"
#include "core/ap_local_server_name.h"
#include "core/ap_running_figures.h"
#include "core/ap_startup_trace.h"
#include "core/ap_utf8_names.h"
#include "core/ap_vorla_docs.h"
#include "mainwindow/ap_instance_lock.h"

#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv)
{
    ApUtf8Names::take();
    ApLaunchHeap::begin();
    ApStartupTrace::mark("main");
    Q_INIT_RESOURCE(ApBase);
    // No window of this program draws with OpenGL: plain raster windows spare the start the
    // loading of the GL driver, which costs time and tens of MiB held for the program's life.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    ApVrlApplication app(argc, argv);
    ApStartupTrace::mark("application");
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath());
    // With the window in the tray, closing the last pop-up window must not end the program
    // unsaved; it ends only through its own exit.
    app.setQuitOnLastWindowClosed(false);

    // Arguments as the system's text, so that a file name in any script can be opened.
    const ApStartupArguments arguments = parseStartupArguments(QCoreApplication::arguments());

    // One instance per user: a later start hands its link to the running one and ends. The
    // lock records the application name, which Qt compares with the holder's executable to
    // tell a live holder from a reused process id: it stays the executable's own name.
    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    ApUtilities::VorlaDocs::loadInitDoc(initDoc);
    QString lockError;
    switch (ApInstanceLock::acquire(initDoc.dataFolder, &lockError)) {
    case ApInstanceLock::Result::HeldElsewhere: {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return handOffToRunningInstance(arguments, ApUtilities::localServerName(QStringLiteral("vorla")), 2000, out,
                                        err);
    }
    case ApInstanceLock::Result::Failed:
        qWarning("Vorla: starting without the single-instance lock: %s", qPrintable(lockError));
        break;
    case ApInstanceLock::Result::Acquired:
        break;
    }

    // Figures a crash left beside the store, before anything reads the records.
    ApRunningFigures::foldIntoStore();
    app.setStyleSheet(ApVrlApplication::toolTipStyleSheet());
    MainWindow::catchTerminationSignals();
    ApStartupTrace::mark("lock");
    ApProgramWindows windows(app, arguments);
    ApStartupTrace::mark("windows shown");
    QTimer::singleShot(0, [] {
        ApStartupTrace::mark("event loop");
        ApLaunchHeap::end();
        ApStartupTrace::mark("heap trimmed");
    });
    return app.exec();
}
