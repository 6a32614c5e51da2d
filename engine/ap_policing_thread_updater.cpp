// Update check hand-shake with the updater program.
#include "engine/ap_policing_thread.h"

void ApPolicingThread::checkUpdater() {}

void ApPolicingThread::resetUpdater(ApGlobals::Ui::UpdateNotifyMode mode)
{
    notifyMode = mode;
    updaterStarted = false;
    updaterStopped = false;
}

void ApPolicingThread::stopUpdater()
{
    updaterStarted = true;
    updaterStopped = true;
}
