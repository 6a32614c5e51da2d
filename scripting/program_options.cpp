#include "scripting/program_options.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace {
QMutex instanceLock;
ProgramOptions* programOptionsInstance = nullptr;
} // namespace

const char* const ProgramOptions::optionsFileName = "video-options.conf";

ProgramOptions::ProgramOptions(const QString& optionsFolder)
    : QObject(nullptr)
    , optionsFile(optionsFolder + QLatin1Char('/') + QLatin1String(optionsFileName))
    , applicationFolder(QCoreApplication::applicationDirPath())
    , canSendUpdateSignal(true)
{
}

ProgramOptions::~ProgramOptions() = default;

QString ProgramOptions::defaultOptionsFolder()
{
    // Beside the program's own settings file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Vorla");
}

ProgramOptions* ProgramOptions::instance()
{
    // Search threads ask for it too: one creation, under the lock.
    QMutexLocker lock(&instanceLock);
    if (!programOptionsInstance) {
        programOptionsInstance = new ProgramOptions(defaultOptionsFolder());
        if (QCoreApplication* app = QCoreApplication::instance())
            programOptionsInstance->moveToThread(app->thread());
    }
    return programOptionsInstance;
}

void ProgramOptions::destroyInstance()
{
    QMutexLocker lock(&instanceLock);
    delete programOptionsInstance;
    programOptionsInstance = nullptr;
}

QString ProgramOptions::getOptionsPath() const
{
    return QFileInfo(optionsFile).absolutePath();
}

QString ProgramOptions::getApplicationPath() const
{
    return applicationFolder.absolutePath();
}

QString ProgramOptions::getOptionsFile() const
{
    return optionsFile;
}
