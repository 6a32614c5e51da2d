/*
 * Starts the location viewer from its command line: without a usable request it returns 0 before
 * any window exists, otherwise it loads the page and runs the event loop.
 */
#include "plugins/peerloc/peerloc_dialog.h"
#include "plugins/peerloc/peerloc_request.h"

#include <QApplication>

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(ViRodArarer);
    QApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath());
    const QString request = ApPeerlocRequest::fromArguments(QCoreApplication::arguments().mid(1));
    if (request.isNull())
        return 0;
    int result = 0;
    {
        Dialog window;
        window.sendRequest(request);
        window.show();
        result = app.exec();
    }
    return result;
}
