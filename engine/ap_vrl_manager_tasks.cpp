// Task creation: the manager's half of starting a task thread.
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"

#include <QDateTime>
#include <QDir>

bool ApVrlManager::createDownloadTask(ApGlobals::Vrl::DownloadTask& task, bool start, QString* holder)
{
    const QString key = QDir::toNativeSeparators(task.savePath);
    task.downloadLimit = -1;
    task.uploadLimit = -1;
    task.shareRatio = globalParams.shareRatio;

    // A torrent runs without the thread, whose run() would otherwise stamp the start: its
    // elapsed time counts from here, unless it is held until the user starts it. Set before
    // registering, so readers see it.
    if (start && task.type == ApGlobals::Vrl::BtEngine && !ApGlobals::Vrl::torrentHeldAtIntake(task.savedState))
        task.startTime = QDateTime::currentDateTime();

    auto* thread = new ApVrlDownloadTaskThread(nullptr);
    task.params = &globalParams;
    thread->task = task;
    thread->task.thread = thread;
    thread->initDoc = initDoc;
    thread->manager = this;
    // Registered only once complete, since other threads look tasks up in the registry.
    // A second task for a path another task holds (its save path, or the data path its
    // metadata named) would write the same file beside the running one: it is refused.
    if (!taskRegistry.insertNew(key, thread, holder)) {
        qWarning("Another task holds %s; the new one is refused", qPrintable(key));
        delete thread;
        return false;
    }

    if (start && task.type == ApGlobals::Vrl::BtEngine)
        thread->postBtStart();
    else if (start)
        thread->start(QThread::InheritPriority);
    return true;
}
