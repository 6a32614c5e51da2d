#pragma once
#include <QString>
#include <QtGlobal>

// The word in shared memory through which the updater tells the main program its outcome.
enum UpdaterNotifyValue : qint32 {
    UpdaterPending = -1,
    UpdaterNoUpdate = 0,
    UpdaterUpdateAccepted = 1,
    UpdaterUpdateDeclined = 2,
    UpdaterUpdateFailed = 3,
};

namespace ApUpdaterNotify {

// The key both programs derive from their common folder.
QString memoryKey(const QString& applicationFolder);

} // namespace ApUpdaterNotify
