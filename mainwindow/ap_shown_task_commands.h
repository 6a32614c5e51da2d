#pragma once
// The panes' commands over the task the window shows: the task, the engine and the supervisor
// are looked up on each call (either may be missing, before they are made or in a test), and
// every change goes through engine/ap_torrent_controls.h or the supervisor's queue.
#include "mainwindow/panes/ap_pane_commands.h"

#include <functional>

class ApPolicingThread;
class ApVrlManager;

class ApShownTaskCommands : public ApPaneCommands
{
public:
    using TaskLookup = std::function<ApGlobals::Vrl::DownloadTask*()>;
    using EngineLookup = std::function<ApVrlManager*()>;
    using SupervisorLookup = std::function<ApPolicingThread*()>;

    ApShownTaskCommands(TaskLookup shownTask, EngineLookup engine, SupervisorLookup supervisor);

    // A running task's values, as the panes show them.
    static ApBtTaskValues btValues(const ApGlobals::Vrl::DownloadTask& task);
    static ApHttpFtpTaskValues httpFtpValues(const ApGlobals::Vrl::DownloadTask& task);

    bool readBtTask(const QString& taskKey, ApBtTaskValues& values) const override;
    bool readSessionFigures(const QString& taskKey, ApBtStatisticsValues& values) const override;
    bool setFilePriority(const QString& taskKey, int fileIndex, int priority) override;
    void raiseHeadWhenApplied(const QString& taskKey, int fileIndex, int priority, QObject& timerParent) override;
    void setFileSkipped(const QString& taskKey, int fileIndex, bool skipped) override;
    void markFilePreviewReady(const QString& taskKey, int fileIndex) override;
    void setRateLimit(const QString& taskKey, bool upload, int limit) override;
    void switchSuperSeeding(const QString& taskKey, bool on) override;
    void setShareRatio(const QString& taskKey, float ratio) override;
    bool queueOperation(const ApGlobals::Ui::ScheduledOperationSet& operation) override;
    bool refreshRequested() const override;
    const ApGeoLocation* geoTable(bool request) override;
    bool blockAddress(const QString& ipv4) override;
    void unblockAll() override;
    bool ipFilterActive() const override;

private:
    // The task shown under `taskKey`; null when the window shows another or none.
    // Valid within the calling function only: the supervisor takes a task off the window
    // before it deletes it.
    ApGlobals::Vrl::DownloadTask* shownTask(const QString& taskKey) const;

    TaskLookup m_shownTask;
    EngineLookup m_engine;
    SupervisorLookup m_supervisor;
};
