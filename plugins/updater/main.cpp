#include "core/ap_utf8_names.h"
#include "plugins/updater/updater_main_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    ApUtf8Names::take();
    Q_INIT_RESOURCE(ZiVevizez);
    // Product name, update document address and running version: without them, nothing.
    if (argc < 4)
        return 0;
    QApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath());
    const QStringList args = QCoreApplication::arguments();
    int result = 0;
    {
        MainWindow window;
        // The window is never shown, so closing it does not end the event loop by itself.
        QObject::connect(&window, &MainWindow::reported, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        window.hide();
        window.startUpdate(args.at(1), args.at(2), args.at(3).toInt());
        result = app.exec();
    }
    return result;
}
