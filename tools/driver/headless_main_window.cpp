#include "headless_main_window.h"

#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"

#include <QDir>

using namespace ApGlobals::Vrl;

void HeadlessMainWindow::watchTask(const QString& savePath, ApVrlManager* manager)
{
    m_savePath = QDir::toNativeSeparators(savePath);
    m_manager = manager;
}

bool HeadlessMainWindow::isWatched(const QString& savePath) const
{
    return !m_savePath.isEmpty() && QDir::toNativeSeparators(savePath) == m_savePath;
}

void HeadlessMainWindow::updateMainDownloadsTableRow(const QString& savePath,
                                                     const QVector<ApGlobals::Ui::MainDownloadsTableColumn>&,
                                                     const MainDownloadsTableRowItems& row, DownloadState state)
{
    if (!isWatched(savePath))
        return;
    m_lastReportedState = state;
    if (state == StateFailed && !row.failureReason.isEmpty())
        m_lastFailureReason = row.failureReason;
    if (state != StateFailed || !m_manager || m_taskLeaving)
        return;
    // The supervisor waits for this call, so the record is stable here. A failed task whose
    // restarts are used up stays failed: the next pass would have queued a restart otherwise.
    ApVrlDownloadTaskThread* thread = m_manager->taskRegistry.value(m_savePath);
    if (thread && (thread->task.type == BtEngine
                   || thread->task.retryCount >= m_manager->globalParams.retryLimit.load()))
        m_finalFailureSeen = true;
}

void HeadlessMainWindow::setCompletedDownloadTaskMainDownloadsTableRow(const QString& savePath, const QString& timeElapsed)
{
    Q_UNUSED(timeElapsed)
    if (isWatched(savePath))
        m_completionSeen = true;
}

void HeadlessMainWindow::notifyTaskCompletion(const QString& savePath, const QString&)
{
    if (isWatched(savePath))
        m_completionSeen = true;
}

bool HeadlessMainWindow::selectedTaskRow(QString&, QString&, QString&) const
{
    return false;
}

ApGlobals::Vrl::DownloadTask* HeadlessMainWindow::displayedTask() const
{
    // The engine asks for the displayed task only right before it deletes a task's thread;
    // the driver runs one task, so from here on its record may vanish at any moment.
    m_taskLeaving = true;
    return nullptr;
}
