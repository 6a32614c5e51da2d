// Hand-offs from the supervisor thread to the GUI thread. The supervisor object belongs to
// the GUI thread, so a call queued on it runs there; each call carries its own copies of
// the values, so a later call never overwrites what an earlier one still has to show.
#include "engine/ap_policing_thread.h"

#include "engine/ap_main_window_services.h"
#include "engine/ap_task_registry.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"

#include "core/ap_task_commands.h"
#include "core/ap_utilities.h"

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

// Pushes the call before posting its event, so every takeHandOver that runs finds an entry
// waiting. With wait set, the caller sleeps until the GUI thread has finished with the call. That
// form must come from another thread: Qt's blocking connection deadlocks when sender and receiver
// share one.
void ApPolicingThread::handOver(std::function<void()> call, bool wait)
{
    // The call with its copies goes through a locked queue, the event only says "take one":
    // events to one object arrive in order, so each takes its own. (So a ThreadSanitizer
    // build sees every copy handed over under the queue's lock, not inside QtCore.)
    handOverCalls.with([&call](std::deque<std::function<void()>>& calls) { calls.push_back(std::move(call)); });
    // By name, so the event carries no object of ours across.
    QMetaObject::invokeMethod(this, "takeHandOver", wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
    // A waiting caller may go on to read what the call wrote, such as the applied flag below. This
    // pairs with tsanReleasing on the same address at the end of takeHandOver.
    if (wait)
        ApGlobals::tsanAcquired(&handOverCalls);
}

// Must take exactly one call per event, or calls and events fall out of step and a waiting caller
// could be released before its own call has run.
void ApPolicingThread::takeHandOver()
{
    // The call is moved out under the lock but run after it, so a call that hands over another one
    // does not meet a queue still locked by itself.
    std::function<void()> next = handOverCalls.with([](std::deque<std::function<void()>>& calls) {
        std::function<void()> first = std::move(calls.front());
        calls.pop_front();
        return first;
    });
    // Once window calls are dropped, the call still leaves the queue and a waiting caller is still
    // released; only its work is skipped. Callers that need to know must get it from the call
    // itself, as updateMainDownloadsTableRow does.
    if (!windowCallsDropped.load())
        next();
    ApGlobals::tsanReleasing(&handOverCalls);
}

namespace {
// For calls whose result, or whose end, the caller depends on. Because the caller stays put until
// the call is done, fn may hold a pointer into the caller's frame.
template <typename Fn>
void blocking(ApPolicingThread* target, Fn fn)
{
    target->handOver(fn, true);
}
// For reports nobody waits for. The caller's frame may be gone when fn runs, so fn has to capture
// values, not references or pointers to locals.
template <typename Fn>
void queued(ApPolicingThread* target, Fn fn)
{
    target->handOver(fn, false);
}
} // namespace

// The open form for callers in other source files, such as playPreview. It does not wait, so it
// also works from the GUI thread itself, where the call runs on a later turn of the event loop.
void ApPolicingThread::queueToGuiThread(const std::function<void()>& fn)
{
    handOver(fn, false);
}

// Returns true only when the row was handed to the window. False means a newer command owns the
// row or window calls are dropped; showRestingHttpFtpFigure then leaves its figure unmarked and
// tries again in a later pass.
bool ApPolicingThread::updateMainDownloadsTableRow(const QString& taskKey, quint64 commandMark,
                                                   const QString& savePath,
                                                   const QVector<MainDownloadsTableColumn>& columns,
                                                   const MainDownloadsTableRowItems& row, DownloadState state)
{
    bool applied = false;
    // The lambda captures by value, so it would get its own constant copy of the bool. The copied
    // pointer still leads to this frame, which lives on because the call blocks.
    bool* appliedFlag = &applied;
    blocking(this, [=] {
        // Checked in the GUI thread, where commands run: a command given while this report
        // was on its way set the row itself.
        if (!ApTaskCommands::commandedSince(taskKey, commandMark)) {
            updateMainDownloadsTableRow_TS(savePath, columns, row, state);
            *appliedFlag = true;
        }
    });
    return applied;
}

void ApPolicingThread::setCompletedDownloadTaskMainDownloadsTableRow(const QString& savePath,
                                                                     const QString& timeElapsed)
{
    blocking(this, [=] { setCompletedDownloadTaskMainDownloadsTableRow_TS(savePath, timeElapsed); });
}

void ApPolicingThread::notifyTaskCompletion(const QString& savePath, const QString& taskKey)
{
    blocking(this, [=] { notifyTaskCompletion_TS(savePath, taskKey); });
}

void ApPolicingThread::displayDownloadTaskInfo()
{
    blocking(this, [=] { displayDownloadTaskInfo_TS(); });
}

void ApPolicingThread::showDefaultBottomStackedPage()
{
    blocking(this, [=] { showDefaultBottomStackedPage_TS(); });
}

// The comparison is made in the GUI thread, together with the page change, so the selection cannot
// move between the two. Blocking means both are over before the caller goes on with the task;
// another task's page is left alone.
void ApPolicingThread::leaveDisplayedTask(DownloadTask* task)
{
    blocking(this, [=] {
        if (mainWindow->displayedTask() == task)
            showDefaultBottomStackedPage_TS();
    });
}

void ApPolicingThread::refreshMainDownloadsListings()
{
    queued(this, [=] { refreshMainDownloadsListings_TS(); });
}

// Queued calls run in the order they were made, so the newest rates are the last to be shown even
// when the GUI thread falls behind.
void ApPolicingThread::setSpeed(qint64 downloadSpeed, qint64 uploadSpeed)
{
    queued(this, [=] { setSpeed_TS(downloadSpeed, uploadSpeed); });
}

void ApPolicingThread::setTrayIconToolTip(qint64 completedBytes, qint64 totalBytes)
{
    queued(this, [=] { setTrayIconToolTip_TS(completedBytes, totalBytes); });
}

void ApPolicingThread::setStatusbarRates(const QString& downloadText, const QString& uploadText)
{
    queued(this, [=] { setStatusbarRates_TS(downloadText, uploadText); });
}

void ApPolicingThread::showUpdateNotifyMessage(const QString& text)
{
    // The mode is read here, at the time of the report, and travels with the text. A change of
    // notifyMode while the call is queued does not alter this message.
    const UpdateNotifyMode mode = UpdateNotifyMode(notifyMode.load());
    queued(this, [=] { showUpdateNotifyMessage_TS(text, mode); });
}

void ApPolicingThread::handleScheduleTask(int mode, int action)
{
    queued(this, [=] { handleScheduleTask_TS(mode, action); });
}

void ApPolicingThread::updateStatusbarScheduleTaskInfo(const QString& text)
{
    queued(this, [=] { updateStatusbarScheduleTaskInfo_TS(text); });
}

// ---- GUI thread ----

void ApPolicingThread::updateMainDownloadsTableRow_TS(const QString& savePath,
                                                      const QVector<MainDownloadsTableColumn>& columns,
                                                      const MainDownloadsTableRowItems& row, DownloadState state)
{
    mainWindow->updateMainDownloadsTableRow(savePath, columns, row, state);
}

void ApPolicingThread::setCompletedDownloadTaskMainDownloadsTableRow_TS(const QString& savePath,
                                                                        const QString& timeElapsed)
{
    mainWindow->setCompletedDownloadTaskMainDownloadsTableRow(savePath, timeElapsed);
}

void ApPolicingThread::setSpeed_TS(qint64 downloadSpeed, qint64 uploadSpeed)
{
    mainWindow->setSpeed(downloadSpeed, uploadSpeed);
}

// Shows a percentage while the sums allow one, otherwise the program's name and version. With 50
// of 200 bytes the text ends in 25%; 199 of 200 gives 99%, as the division rounds down.
void ApPolicingThread::setTrayIconToolTip_TS(qint64 completedBytes, qint64 totalBytes)
{
    QString text;
    // The lower bound also keeps a total of zero, as in an idle pass, away from the division. A
    // completed sum above the total would read as more than 100%, so it gets the plain text too.
    if (totalBytes >= 100 && completedBytes <= totalBytes)
        text = QStringLiteral("Total downloads - ") + QString::number(completedBytes * 100 / totalBytes)
               + QLatin1Char('%');
    else
        text = initDoc->displayName + QLatin1Char(' ') + initDoc->versionText;
    mainWindow->setTrayIconToolTip(text);
}

void ApPolicingThread::setStatusbarRates_TS(const QString& downloadText, const QString& uploadText)
{
    mainWindow->setStatusbarRates(downloadText, uploadText);
}

// Picks the bottom pane for the selected row: the default page when there is nothing to show, else
// the pane for the task's engine. It fills a pane before bringing it to the front.
void ApPolicingThread::displayDownloadTaskInfo_TS()
{
    if (!mainWindow->isMainWindowActive())
        return;
    QString savePath;
    QString typeText;
    QString taskKey;
    if (!mainWindow->selectedTaskRow(savePath, typeText, taskKey)) {
        mainWindow->showDefaultBottomStackedPage();
        return;
    }
    // The supervisor waits for this call, so the registered task cannot go away meanwhile.
    ApVrlDownloadTaskThread* thread = registry->value(savePath);
    // A row without a registered thread has no live task. A "BT" row then gets the default page,
    // while others get a pane filled from the path and key alone, with a null task.
    if (!thread) {
        if (typeText == QLatin1String("BT")) {
            mainWindow->showDefaultBottomStackedPage();
        } else {
            mainWindow->displayHttpFtpDownloadTaskInfo(nullptr, RebuildDisplay, savePath, taskKey);
            mainWindow->showHttpFtpTaskInfoStackedPage();
        }
        return;
    }
    DownloadTask* task = &thread->task;
    // Only a pane that already shows this very task can be updated in place. After a change of
    // selection the old contents belong to another task, so it is rebuilt.
    const DisplayMode mode = mainWindow->displayedTask() == task ? UpdateDisplay : RebuildDisplay;
    if (task->type == BtEngine) {
        if (!task->btReady) {
            mainWindow->showDefaultBottomStackedPage();
            return;
        }
        mainWindow->displayBtDownloadTaskInfo(task, mode);
        mainWindow->showBtTaskInfoStackedPage();
    } else {
        // A failed task shows its pane, whose status line says why.
        if (!task->splitStarted && task->state != StateFailed) {
            mainWindow->showDefaultBottomStackedPage();
            return;
        }
        mainWindow->displayHttpFtpDownloadTaskInfo(task, mode, savePath, task->taskKey);
        mainWindow->showHttpFtpTaskInfoStackedPage();
    }
}

void ApPolicingThread::showUpdateNotifyMessage_TS(const QString& text, UpdateNotifyMode mode)
{
    mainWindow->showUpdateNotifyMessage(text, mode);
}

void ApPolicingThread::showDefaultBottomStackedPage_TS()
{
    mainWindow->showDefaultBottomStackedPage();
}

void ApPolicingThread::refreshMainDownloadsListings_TS()
{
    mainWindow->refreshMainDownloadsListings();
}

void ApPolicingThread::notifyTaskCompletion_TS(const QString& savePath, const QString& taskKey)
{
    mainWindow->notifyTaskCompletion(savePath, taskKey);
}

// Carries out a schedule that checkSchedule has already disarmed. Mode 0 turns the computer off
// whatever the action; mode 1 picks by action, from 0 for turning off to 4 for stopping all tasks.
// Other pairs only reset the indicators.
void ApPolicingThread::handleScheduleTask_TS(int mode, int action)
{
    mainWindow->resetScheduleIndicators(tr("Schedule Task"));
    if (mode == 0 || (mode == 1 && action == 0)) {
        // Saving comes before the wait and the power action, since the session may end before
        // anything placed after them could run.
        mainWindow->saveAll();
        mainWindow->waitBeforePowerAction();
        ApUtilities::turnoffComputer();
    } else if (mode == 1 && action == 1) {
        mainWindow->saveAll();
        mainWindow->waitBeforePowerAction();
        ApUtilities::logoffComputer();
    } else if (mode == 1 && action == 2) {
        mainWindow->startAllTasks();
    } else if (mode == 1 && action == 3) {
        mainWindow->pauseAllTasks();
    } else if (mode == 1 && action == 4) {
        mainWindow->stopAllTasks();
    }
}

void ApPolicingThread::updateStatusbarScheduleTaskInfo_TS(const QString& text)
{
    mainWindow->updateStatusbarScheduleTaskInfo(text);
}
