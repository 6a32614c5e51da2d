// vorla-driver: runs one download in the engine without the window.
#include "core/ap_launch_heap.h"
#include "core/ap_utf8_names.h"
#include "driver.h"
#include "driver_options.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {
void writeErr(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}
} // namespace

int main(int argc, char** argv)
{
    ApUtf8Names::take();
    ApLaunchHeap::settle();
    QElapsedTimer clock;
    clock.start();

    QStringList args;
    // Read from argv directly because the QCoreApplication does not exist yet; starting at 1
    // leaves out the program name, as parseDriverOptions expects.
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));

    DriverOptions options;
    QString error;
    if (!parseDriverOptions(args, options, error)) {
        writeErr(QStringLiteral("vorla-driver: %1\n\n%2").arg(error, driverUsage()));
        return 2;
    }
    if (options.help) {
        const QByteArray usage = driverUsage().toLocal8Bit();
        std::fwrite(usage.constData(), 1, size_t(usage.size()), stdout);
        return 0;
    }

    // The settings store and the data folder follow HOME and XDG_CONFIG_HOME, which must be
    // set before anything reads them.
    QString configDir;
    // Stays empty when the user names a folder, so the cleanup below removes just a folder created
    // here.
    QString tempConfigDir;
    if (options.configDir.isEmpty()) {
        QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/vorla-driver-XXXXXX"));
        if (!temp.isValid()) {
            writeErr(QStringLiteral("vorla-driver: cannot create a temporary folder\n"));
            return 2;
        }
        // The QTemporaryDir object dies at the end of this block and would take the folder with
        // it, before the run has used it.
        temp.setAutoRemove(false);
        tempConfigDir = temp.path();
        configDir = tempConfigDir;
    } else {
        // Made absolute because HOME and XDG_CONFIG_HOME must not depend on the current directory.
        configDir = QFileInfo(options.configDir).absoluteFilePath();
        if (!QDir().mkpath(configDir)) {
            writeErr(QStringLiteral("vorla-driver: cannot create %1\n").arg(configDir));
            return 2;
        }
    }
    qputenv("HOME", QFile::encodeName(configDir));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configDir));

    if (!Driver::installSignalHandlers()) {
        writeErr(QStringLiteral("vorla-driver: cannot install the signal handlers\n"));
        return 2;
    }

    QCoreApplication app(argc, argv);
    // The clock has been running since the top of main, so times taken from it include the startup
    // work.
    auto* driver = new Driver(options, clock, tempConfigDir);
    // A negative result means the run goes on in the event loop; zero or more is already the exit
    // code.
    const int code = driver->start();
    if (code >= 0) {
        if (!tempConfigDir.isEmpty())
            QDir(tempConfigDir).removeRecursively();
        // _exit does not flush the stdio buffers, so text still held there would be lost.
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(code); // the engine's threads may have started already
    }
    app.exec();
    return driver->exitCode();
}
