/*
 * Turns file-open events into links for the main window and leaves other events to QApplication.
 */
#include "app/ap_vrl_application.h"

#include "mainwindow/main_window.h"

#include <QFileOpenEvent>

ApVrlApplication::ApVrlApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

void ApVrlApplication::setMainWindow(MainWindow* window)
{
    mainWindow = window;
    // Stays true after a null window is set, so event() has to test the pointer as well.
    mainWindowSet = true;
}

QString ApVrlApplication::toolTipStyleSheet()
{
    return QStringLiteral("QToolTip{background-color:rgb(14,63,88);border-color:rgb(130,130,130);border-width:1px;"
                          "border-style:solid;color:rgb(202,228,255);opacity:245;}");
}

bool ApVrlApplication::event(QEvent* e)
{
    if (e->type() != QEvent::FileOpen)
        return QApplication::event(e);
    // Events that arrive before the window exists are dropped.
    if (!mainWindowSet || !mainWindow)
        return true;
    auto* openEvent = static_cast<QFileOpenEvent*>(e);
    // A magnet URL names no local file, so file() is empty and the URL's text is used.
    const QString link = openEvent->file().isEmpty() ? openEvent->url().toString() : openEvent->file();
    if (!link.isEmpty())
        mainWindow->interSessionLoadLink(link);
    return true;
}
