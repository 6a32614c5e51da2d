/*
 * Builds the shared memory key by appending a fixed word to the folder.
 */
#include "plugins/updater/ap_updater_notify.h"

namespace ApUpdaterNotify {

QString memoryKey(const QString& applicationFolder)
{
    return applicationFolder + QStringLiteral("updaterNotifyMemory");
}

} // namespace ApUpdaterNotify
