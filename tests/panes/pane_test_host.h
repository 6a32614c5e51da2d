#pragma once
// The form on a bare window and a pane host without engine or supervisor: what a pane test
// builds a pane on, no main window involved. Message boxes are answered as the test says;
// the running task a pane may change, through the window's own commands, is the one the test
// puts in `shownTask`.
#include "engine/ap_globals.h"
#include "mainwindow/ap_shown_task_commands.h"
#include "mainwindow/form/ap_mainwindow_form.h"
#include "mainwindow/panes/ap_pane_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>

class PaneTestHost : public ApPaneHost
{
public:
    PaneTestHost() { form.setupUi(&window); }

    ApPaneCommands& commands() override { return taskCommands; }
    ApUtilities::VorlaDocs::ApInitDoc& documents() override { return initDoc; }
    QWidget* dialogParent() override { return &window; }
    QStyle* paneStyle() const override { return window.style(); }
    void openPath(const QString& path) override { opened << path; }
    void setBusy(bool busy) override { busyShown = busy; }
    QString commentUrl() const override { return comment; }
    bool& tabFilled(ApPaneTab tab) override { return tabs[tab]; }

    // Answers the next message box with its OK (true) or Cancel button and notes its text.
    void answerNextBox(bool ok)
    {
        auto* timer = new QTimer(&window);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, ok] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (!widget->isVisible() || !widget->inherits("ApInfoDialog"))
                    continue;
                if (const auto* text = widget->findChild<QPlainTextEdit*>())
                    boxTexts << text->toPlainText();
                const QString name = ok ? QStringLiteral("ok_pushButton") : QStringLiteral("cancel_pushButton");
                if (auto* button = widget->findChild<QAbstractButton*>(name))
                    button->click();
                timer->deleteLater();
                return;
            }
        });
        timer->start();
    }

    QMainWindow window;
    Ui::MainWindow form;
    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    QStringList opened;
    QStringList boxTexts;
    bool busyShown = false;
    QString comment;
    bool tabs[PaneTabCount] = {};
    ApGlobals::Vrl::DownloadTask* shownTask = nullptr;
    ApShownTaskCommands taskCommands{[this] { return shownTask; }, [] { return nullptr; }, [] { return nullptr; }};
};
