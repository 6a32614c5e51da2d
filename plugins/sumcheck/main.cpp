#include "core/ap_utf8_names.h"
#include "plugins/common/ap_plugin_shell.h"
#include "plugins/sumcheck/sumcheck_arguments.h"
#include "plugins/sumcheck/sumcheck_dialog.h"

#include <QApplication>

int main(int argc, char** argv)
{
    ApUtf8Names::take();
    Q_INIT_RESOURCE(ApFileVerifier);
    QApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath());
    // The path is kept as argv's bytes: decoding would lose a name that is not valid text.
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    const QByteArray path = ApSumcheckArguments::initialNativePath(arguments);
    app.setStyleSheet(ApPluginShell::toolTipStyleSheet());

    int result = 0;
    {
        Dialog window;
        window.show();
        if (!path.isEmpty())
            window.setVerifyFileNativePath(path);
        result = app.exec();
    }
    return result;
}
