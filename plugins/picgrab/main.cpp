/*
 * Starts the image harvester. An address is passed on only when the arguments are "/images-url"
 * followed by a value; startupLoad() shows the window with or without one, and the event loop's
 * result becomes the exit code.
 */
#include "core/ap_utf8_names.h"
#include "plugins/common/ap_plugin_shell.h"
#include "plugins/picgrab/picgrab_dialog.h"

#include <QApplication>

int main(int argc, char** argv)
{
    ApUtf8Names::take();
    Q_INIT_RESOURCE(ZuRuzUroveVeridozera);
    QApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath());
    const QStringList args = QCoreApplication::arguments();
    const bool hasAddress = args.size() >= 3 && args.at(1) == QLatin1String("/images-url");
    app.setStyleSheet(ApPluginShell::toolTipStyleSheet());
    int result = 0;
    {
        Dialog window;
        window.startupLoad(hasAddress, hasAddress ? args.at(2) : QString());
        result = app.exec();
    }
    return result;
}
