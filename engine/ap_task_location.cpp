#include "engine/ap_task_location.h"

#include "engine/ap_task_registry.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/net/ap_failure_reason.h"

#include <QDir>

namespace ApTaskLocation {

namespace {
ApFailure recheck(ApTaskRegistry& registry, const QString& savePath, const ApVrlDownloadTaskThread* thread,
                  const QString& taskKey)
{
    QString holder;
    if (registry.recheck(savePath, thread, taskKey, &holder))
        return ApFailure();
    return ApFailureReason::usedByAnotherTask(holder);
}
} // namespace

ApFailure refusal(ApGlobals::Vrl::DownloadTask& task)
{
    ApTaskRegistry* registry = task.params ? task.params->taskRegistry : nullptr;
    if (!registry)
        return ApFailure();
    return recheck(*registry, QDir::toNativeSeparators(task.savePath), task.thread, task.taskKey);
}

ApFailure refusalOf(ApTaskRegistry& registry, const std::function<bool(const ApGlobals::Vrl::DownloadTask&)>& picks)
{
    // Copied under the lock: the task may leave once it is let go, and the registry then
    // answers for it as for any task no longer registered so.
    QString savePath;
    QString taskKey;
    const ApVrlDownloadTaskThread* thread = nullptr;
    registry.visit([&](const QString& path, const ApVrlDownloadTaskThread* candidate) {
        if (!picks(candidate->task))
            return false;
        savePath = path;
        taskKey = candidate->task.taskKey;
        thread = candidate;
        return true;
    });
    return thread ? recheck(registry, savePath, thread, taskKey) : ApFailure();
}

} // namespace ApTaskLocation
