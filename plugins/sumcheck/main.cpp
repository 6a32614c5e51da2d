#include "plugins/common/ap_plugin_shell.h"
#include "plugins/sumcheck/sumcheck_arguments.h"
#include "plugins/sumcheck/sumcheck_dialog.h"

#include <QApplication>

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(ApFileVerifier);
    QApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath());
    // Paths arrive as UTF-8 from the main program; arguments() decodes them.
    const QString path = ApSumcheckArguments::initialPath(QCoreApplication::arguments().mid(1));
    app.setStyleSheet(ApPluginShell::toolTipStyleSheet());

    int result = 0;
    {
        Dialog window;
        window.show();
        if (!path.isNull())
            window.setVerifyFilePathName(path);
        result = app.exec();
    }
    return result;
}
