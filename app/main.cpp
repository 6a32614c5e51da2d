// Entry of the main program vorla.
#include "app/ap_link_hand_off.h"
#include "app/ap_startup_arguments.h"
#include "app/ap_vrl_application.h"
#include "core/ap_local_server_name.h"
#include "core/ap_vorla_docs.h"
#include "mainwindow/ap_instance_lock.h"
#include "mainwindow/main_window.h"
#include "widgets/ap_speed_gui_floating.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(ApBase);
    ApVrlApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath());
    // With the window in the tray, closing the last pop-up window must not end the program
    // unsaved; it ends only through its own exit.
    app.setQuitOnLastWindowClosed(false);

    // Arguments as the system's text, so that a file name in any script can be opened.
    const ApStartupArguments arguments = parseStartupArguments(QCoreApplication::arguments());

    // One instance per user: a later start hands its link to the running one and ends.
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

    app.setStyleSheet(ApVrlApplication::toolTipStyleSheet());

    QString startupLink;
    MainWindow window(nullptr);
    app.setMainWindow(&window);
    window.watchTerminationSignals();

    if (arguments.hiddenStart) {
        window.showMinimized();
        window.setVisible(false);
    } else {
        window.setVisible(true);
    }
    if (arguments.loadLink) {
        startupLink = arguments.link;
        window.startupLoadLink(startupLink);
    }
    window.speedGraph.setMaxSpeed(window.userDoc.speedPanelBandwidth);

    ApSpeedGuiFloating floatingWindow(nullptr, Qt::WindowFlags());
    floatingWindow.setParams(&window, window.userDoc.speedPanelBandwidth, 42, 4);
    QPixmap splashPicture(QStringLiteral(":/icons/floating_splash.png"));
    floatingWindow.setSplashImage(splashPicture);
    floatingWindow.move(window.userDoc.floatingWindowPosition);
    floatingWindow.setVisible(window.userDoc.showFloatingWindow);
    window.setDropWindowActionChecked(window.userDoc.showFloatingWindow);
    window.floatingWindow = &floatingWindow;

    const int result = app.exec();
    window.floatingWindow = nullptr;
    return result;
}
