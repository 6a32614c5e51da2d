#include "app/ap_program_windows.h"

#include "app/ap_vrl_application.h"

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
    if (arguments.loadLink) {
        startupLink = arguments.link;
        mainWindow.startupLoadLink(startupLink);
    }
    const qint64 fullScale = mainWindow.userDoc.speedPanelBandwidth;
    mainWindow.speedGraph.setMaxSpeed(fullScale);

    // The floating window makes itself a frameless window that stays on top; 42 pixels high
    // here, not the 40 of its own default.
    floatingWindow.setParams(&mainWindow, fullScale, 42, 4);
    splashPicture = QPixmap(QStringLiteral(":/icons/floating_splash.png"));
    floatingWindow.setSplashImage(splashPicture);
    floatingWindow.move(mainWindow.userDoc.floatingWindowPosition);
    floatingWindow.setVisible(mainWindow.userDoc.showFloatingWindow);
    mainWindow.setDropWindowActionChecked(mainWindow.userDoc.showFloatingWindow);
    mainWindow.floatingWindow = &floatingWindow;
}

ApProgramWindows::~ApProgramWindows()
{
    // The floating window goes first; the window must not reach it while it stops.
    mainWindow.floatingWindow = nullptr;
    m_app.setMainWindow(nullptr);
}
