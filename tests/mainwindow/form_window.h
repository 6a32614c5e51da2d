#pragma once
// A bare QMainWindow with the generated form set up on it, as the main window does.
#include "mainwindow/form/ap_mainwindow_form.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QStringList>

struct FormWindow {
    QMainWindow window;
    Ui::MainWindow ui;

    FormWindow() { ui.setupUi(&window); }
};

// Object names of a menu's or tool bar's entries, "-" for a separator.
inline QString entryNames(const QList<QAction*>& actions)
{
    QStringList names;
    for (QAction* a : actions) {
        if (a->isSeparator())
            names << QStringLiteral("-");
        else if (a->menu())
            names << a->menu()->objectName();
        else
            names << a->objectName();
    }
    return names.join(QLatin1Char(' '));
}
