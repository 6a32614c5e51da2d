#include "app/ap_program_windows.h"

#include "app/ap_vrl_application.h"
#include "mainwindow/main_window_rules.h"

#include <QGuiApplication>
#include <QScreen>

ApProgramWindows::ApProgramWindows(ApVrlApplication& app, const ApStartupArguments& arguments)
    : mainWindow(nullptr)
    , floatingWindow(nullptr, Qt::WindowFlags())
    , m_app(app)
{
    app.setMainWindow(&mainWindow);
    mainWindow.watchTerminationSignals();

    if (arguments.hiddenStart) {
        mainWindow.showMinimized();
        mainWindow.setVisible(false);
    } else {
        mainWindow.setVisible(true);
    }
    const qint64 fullScale = mainWindow.userDoc.speedPanelBandwidth;
    mainWindow.speedGraph.setMaxSpeed(fullScale);

    // The floating window makes itself a frameless window that stays on top; 42 pixels high
    // here, not the 40 of its own default.
    floatingWindow.setParams(&mainWindow, fullScale, 42, 4);
    splashPicture = QPixmap(QStringLiteral(":/icons/floating_splash.png"));
    floatingWindow.setSplashImage(splashPicture);
    floatingWindow.move(firstFloatingPosition());
    floatingWindow.setVisible(mainWindow.userDoc.showFloatingWindow);
    mainWindow.setDropWindowActionChecked(mainWindow.userDoc.showFloatingWindow);
    mainWindow.floatingWindow = &floatingWindow;

    // Last: a link is taken only once every window is built and shown.
    if (arguments.loadLink) {
        startupLink = arguments.link;
        mainWindow.startupLoadLink(startupLink);
    }
}

QPoint ApProgramWindows::firstFloatingPosition()
{
    const QPoint stored = mainWindow.userDoc.floatingWindowPosition;
    if (mainWindow.userDoc.floatingWindowPositionStored || !mainWindow.isVisible())
        return stored;
    // The default place lies over the tool bar's speed graph of a window at its first size:
    // the first position leaves the graph in view.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect graph(mainWindow.speedGraph.mapToGlobal(QPoint(0, 0)), mainWindow.speedGraph.size());
    const QPoint first = ApMainWindowRules::firstFloatingWindowPosition(
        QRect(stored, floatingWindow.size()), mainWindow.speedGraph.isVisible() ? graph : QRect(),
        screen ? screen->geometry() : QRect());
    mainWindow.userDoc.floatingWindowPosition = first;
    return first;
}

ApProgramWindows::~ApProgramWindows()
{
    // The floating window goes first; the window must not reach it while it stops.
    mainWindow.floatingWindow = nullptr;
    m_app.setMainWindow(nullptr);
}
