#include "engine/ap_task_location.h"

#include "engine/ap_task_registry.h"
#include "engine/net/ap_failure_reason.h"

#include <QDir>

namespace ApTaskLocation {

ApFailure refusal(ApGlobals::Vrl::DownloadTask& task)
{
    ApTaskRegistry* registry = task.params ? task.params->taskRegistry : nullptr;
    QString holder;
    if (!registry || registry->recheck(QDir::toNativeSeparators(task.savePath), task.thread, task.taskKey, &holder))
        return ApFailure();
    return ApFailureReason::usedByAnotherTask(holder);
}

} // namespace ApTaskLocation
