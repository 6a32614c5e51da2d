#pragma once
// The main window of a headless run: notes what the driver needs to know about its one task
// (completion, final failure, that the task is about to be removed) and ignores the rest.
// Every method runs in the GUI thread, so the notes need no lock.
#include "engine/ap_main_window_services.h"

#include <QString>

class ApVrlManager;

class HeadlessMainWindow : public ApMainWindowServices
{
public:
    HeadlessMainWindow() = default;

    // The task to watch, by native save path; the manager gives access to its live record.
    void watchTask(const QString& savePath, ApVrlManager* manager);

    // The engine marked the task completed or announced its completion.
    bool completionSeen() const { return m_completionSeen; }
    // The task failed and the supervisor will not restart it any more.
    bool finalFailureSeen() const { return m_finalFailureSeen; }
    // The supervisor is removing a task: its live record must not be read any more.
    bool taskLeaving() const { return m_taskLeaving; }
    // Last state the statistics pass reported for the task, -1 before any.
    int lastReportedState() const { return m_lastReportedState; }
    // Why the task last failed, as the statistics pass reported it.
    QString lastFailureReason() const { return m_lastFailureReason; }

    // ApMainWindowServices
    void updateMainDownloadsTableRow(const QString& savePath,
                                     const QVector<ApGlobals::Ui::MainDownloadsTableColumn>& columns,
                                     const ApGlobals::Vrl::MainDownloadsTableRowItems& row,
                                     ApGlobals::Vrl::DownloadState state) override;
    void setCompletedDownloadTaskMainDownloadsTableRow(const QString& savePath, const QString& timeElapsed) override;
    void refreshMainDownloadsListings() override {}
    void notifyTaskCompletion(const QString& savePath, const QString& taskKey) override;
    bool isMainWindowActive() const override { return false; }
    bool selectedTaskRow(QString& savePath, QString& typeText, QString& taskKey) const override;
    ApGlobals::Vrl::DownloadTask* displayedTask() const override;
    void displayHttpFtpDownloadTaskInfo(ApGlobals::Vrl::DownloadTask*, ApGlobals::Ui::DisplayMode, const QString&,
                                        const QString&) override
    {
    }
    void displayBtDownloadTaskInfo(ApGlobals::Vrl::DownloadTask*, ApGlobals::Ui::DisplayMode) override {}
    void showDefaultBottomStackedPage() override {}
    void showHttpFtpTaskInfoStackedPage() override {}
    void showBtTaskInfoStackedPage() override {}
    void setSpeed(qint64, qint64) override {}
    void setTrayIconToolTip(const QString&) override {}
    void setStatusbarRates(const QString&, const QString&) override {}
    void showUpdateNotifyMessage(const QString&, ApGlobals::Ui::UpdateNotifyMode) override {}
    void resetScheduleIndicators(const QString&) override {}
    void updateStatusbarScheduleTaskInfo(const QString&) override {}
    // The driver queues the session save itself when it ends.
    void saveAll() override {}
    void startAllTasks() override {}
    void pauseAllTasks() override {}
    void stopAllTasks() override {}
    void waitBeforePowerAction() override {}
    void setEncryptionIndicator(bool, const QString&) override {}
    void setSearchProxy(const QNetworkProxy&) override {}
    void openFileOrFolderByDefault(const QString&) override {}

private:
    bool isWatched(const QString& savePath) const;

    QString m_savePath;
    ApVrlManager* m_manager = nullptr;
    bool m_completionSeen = false;
    bool m_finalFailureSeen = false;
    mutable bool m_taskLeaving = false;
    int m_lastReportedState = -1;
    QString m_lastFailureReason;
};
