#pragma once
// The program's application object. Its one addition: documents and URLs opened with the
// program (file-open events) become links for the main window.
#include <QApplication>

class MainWindow;

class ApVrlApplication : public QApplication
{
    Q_OBJECT

public:
    ApVrlApplication(int& argc, char** argv);

    void setMainWindow(MainWindow* window);

    // The application-wide tool-tip style.
    static QString toolTipStyleSheet();

protected:
    bool event(QEvent* e) override;

private:
    MainWindow* mainWindow = nullptr;
    bool mainWindowSet = false;
};
