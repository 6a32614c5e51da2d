// Task creation: the manager's half of starting a task thread.
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"

#include <QDir>

void ApVrlManager::createDownloadTask(ApGlobals::Vrl::DownloadTask& task, bool start)
{
    task.downloadLimit = -1;
    task.uploadLimit = -1;
    task.shareRatio = globalParams.shareRatio;

    auto* thread = new ApVrlDownloadTaskThread(nullptr);
    task.params = &globalParams;
    thread->task = task;
    thread->task.thread = thread;
    thread->initDoc = initDoc;
    thread->manager = this;
    // Registered only once complete, since other threads look tasks up in the registry.
    taskRegistry.insert(QDir::toNativeSeparators(task.savePath), thread);

    if (start)
        thread->start(QThread::InheritPriority);
}
