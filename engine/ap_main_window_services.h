#pragma once
// What the download engine asks of the main window. The main window implements it; the
// engine never includes widget headers. Every method runs in the GUI thread: the supervisor
// reaches them only through its hand-offs.
#include "engine/ap_globals.h"

#include <QNetworkProxy>
#include <QString>
#include <QVector>

class ApMainWindowServices
{
public:
    virtual ~ApMainWindowServices() = default;

    // Task table.
    virtual void updateMainDownloadsTableRow(const QString& savePath,
                                             const QVector<ApGlobals::Ui::MainDownloadsTableColumn>& columns,
                                             const ApGlobals::Vrl::MainDownloadsTableRowItems& row,
                                             ApGlobals::Vrl::DownloadState state) = 0;
    virtual void setCompletedDownloadTaskMainDownloadsTableRow(const QString& savePath, const QString& timeElapsed) = 0;
    virtual void refreshMainDownloadsListings() = 0;
    virtual void notifyTaskCompletion(const QString& savePath, const QString& taskKey) = 0;

    // Detail panes. `selectedTaskRow` gives the first selected row of the task table:
    // its save path, its type text and its task key; false when nothing is selected.
    virtual bool isMainWindowActive() const = 0;
    virtual bool selectedTaskRow(QString& savePath, QString& typeText, QString& taskKey) const = 0;
    virtual ApGlobals::Vrl::DownloadTask* displayedTask() const = 0;
    virtual void displayHttpFtpDownloadTaskInfo(ApGlobals::Vrl::DownloadTask* task, ApGlobals::Ui::DisplayMode mode,
                                                const QString& savePath, const QString& taskKey) = 0;
    virtual void displayBtDownloadTaskInfo(ApGlobals::Vrl::DownloadTask* task, ApGlobals::Ui::DisplayMode mode) = 0;
    virtual void showDefaultBottomStackedPage() = 0;
    virtual void showHttpFtpTaskInfoStackedPage() = 0;
    virtual void showBtTaskInfoStackedPage() = 0;

    // Speed graphs, tray and status bar.
    virtual void setSpeed(qint64 downloadSpeed, qint64 uploadSpeed) = 0;
    virtual void setTrayIconToolTip(const QString& text) = 0;
    virtual void setStatusbarRates(const QString& downloadText, const QString& uploadText) = 0;
    virtual void showUpdateNotifyMessage(const QString& text, ApGlobals::Ui::UpdateNotifyMode mode) = 0;

    // Schedule.
    virtual void resetScheduleIndicators(const QString& actionText) = 0;
    virtual void updateStatusbarScheduleTaskInfo(const QString& text) = 0;
    virtual void saveAll() = 0;
    virtual void startAllTasks() = 0;
    virtual void pauseAllTasks() = 0;
    virtual void stopAllTasks() = 0;
    // The pause between saving everything and a power action (20 s in the program).
    virtual void waitBeforePowerAction() = 0;

    // Settings that reach the window from the manager.
    virtual void setEncryptionIndicator(bool visible, const QString& toolTip) = 0;
    virtual void setSearchProxy(const QNetworkProxy& proxy) = 0;

    // Opens a file with its default application (GUI-thread service).
    virtual void openFileOrFolderByDefault(const QString& path) = 0;
};
