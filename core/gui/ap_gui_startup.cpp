// Hands the GUI-side services to the core helpers when the application object is created.
// Built as an object every program linking vorla_gui_base takes in, so it is never dropped.
#include "core/ap_vorla_docs.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

int primaryScreenWidth()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

void installGuiServices()
{
    ApUtilities::VorlaDocs::setScreenWidthSource(&primaryScreenWidth);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installGuiServices)
