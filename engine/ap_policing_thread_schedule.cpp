// The schedule: armed and cancelled from the GUI thread, checked by the supervisor every 20 s.
#include "engine/ap_policing_thread.h"

#include "core/ap_mutex_locker.h"
#include "engine/ap_task_registry.h"
#include "engine/ap_vrl_download_task_thread.h"

using namespace ApGlobals::Vrl;

// All fields change under one lock, so a snapshot never mixes two schedules. The minutes and the
// start time count only in mode 1. The lock is released before the loop is woken.
void ApPolicingThread::armSchedule(int mode, int action, int minutes, const QDateTime& start)
{
    ApGlobals::ApMutexLocker lock(&scheduleMutex);
    schedule.mode = mode;
    schedule.action = action;
    schedule.minutes = minutes;
    schedule.start = start;
    schedule.armed = true;
    ++schedule.serial;
    lock.unlock();
    // The loop counts the schedule's time from now on.
    wakeLoop();
}

// The new serial matters as well as the flag. If a check took serial 5, a cancel makes it 6 and a
// new arming 7: the schedule is armed again, yet the old check no longer matches and fires
// nothing.
void ApPolicingThread::cancelSchedule()
{
    ApGlobals::ApMutexLocker lock(&scheduleMutex);
    schedule.armed = false;
    ++schedule.serial;
}

bool ApPolicingThread::isScheduleArmed() const
{
    ApGlobals::ApMutexLocker lock(&scheduleMutex);
    return schedule.armed;
}

ApPolicingThread::ScheduleRecord ApPolicingThread::scheduleSnapshot() const
{
    ApGlobals::ApMutexLocker lock(&scheduleMutex);
    return schedule;
}

// Judges from its arguments alone and takes no lock. When it returns false, statusText holds the
// line to show, or stays empty for an unknown mode.
bool ApPolicingThread::scheduleDue(const ScheduleRecord& record, const QDateTime& now, int unfinishedTasks,
                                   QString& statusText)
{
    statusText.clear();
    if (record.mode == 0) {
        if (unfinishedTasks == 0)
            return true;
        statusText = tr("Unfinished download tasks: ") + QString::number(unfinishedTasks);
        return false;
    }
    if (record.mode == 1) {
        // Whole minutes only, so a started minute does not count yet. With 90 minutes from 10:00,
        // at 10:20:30 the elapsed time is 20 and the text shows 1:10; it falls due at 11:30.
        const qint64 elapsedMinutes = record.start.secsTo(now) / 60;
        const qint64 remaining = record.minutes - elapsedMinutes;
        if (remaining <= 0)
            return true;
        statusText = tr("Remaining time: ") + QString::number(remaining / 60) + QLatin1Char(':')
                     + QString::number(remaining % 60);
        return false;
    }
    return false;
}

void ApPolicingThread::checkSchedule()
{
    // Everything below works from this one snapshot.
    const ScheduleRecord record = scheduleSnapshot();
    if (!record.armed)
        return;
    int unfinished = 0;
    if (record.mode == 0) {
        const QList<ApVrlDownloadTaskThread*> threads = registry->values();
        for (ApVrlDownloadTaskThread* thread : threads) {
            const int state = thread->task.state;
            // Tasks that are paused, stopped, failed or seeding do not hold up the end of the
            // downloads.
            if (state == StateLoading || state == StateDownloading || state == StateChecking)
                ++unfinished;
        }
    } else if (record.mode != 1) {
        return;
    }
    QString text;
    if (scheduleDue(record, QDateTime::currentDateTime(), unfinished, text)) {
        {
            // Fire only the schedule that was judged: one cancelled or replaced meanwhile stays
            // as the GUI left it.
            ApGlobals::ApMutexLocker lock(&scheduleMutex);
            if (!schedule.armed || schedule.serial != record.serial)
                return;
            // Disarmed under the same lock as the comparison and before the hand-off, so one
            // arming fires once.
            schedule.armed = false;
            ++schedule.serial;
        }
        handleScheduleTask(record.mode, record.action);
    } else if (!text.isEmpty()) {
        updateStatusbarScheduleTaskInfo(text);
    }
}
