#pragma once
// What the program keeps for its whole run once it starts its window: the start-up link, the
// main window, the floating speed window and its picture, in that order of construction.
#include "app/ap_startup_arguments.h"
#include "mainwindow/main_window.h"
#include "widgets/ap_speed_gui_floating.h"

#include <QPixmap>
#include <QString>

class ApVrlApplication;

class ApProgramWindows
{
public:
    // Builds the main window and hands it to the application, shows it (or keeps it out of
    // sight for a hidden start), builds the floating window, and then schedules the start-up link.
    ApProgramWindows(ApVrlApplication& app, const ApStartupArguments& arguments);
    ~ApProgramWindows();
    ApProgramWindows(const ApProgramWindows&) = delete;
    ApProgramWindows& operator=(const ApProgramWindows&) = delete;

    QString startupLink;
    MainWindow mainWindow;
    ApSpeedGuiFloating floatingWindow;
    QPixmap splashPicture;

private:
    QPoint firstFloatingPosition();

    ApVrlApplication& m_app;
};
