/*
 * Logs the calls an engine makes to its main window and gives it preset answers to its queries. A
 * test sets the answers with the setters, lets the engine call the overrides, then reads the log
 * through calls(), callsTo(), count() or lastCall(). These return copies rather than references,
 * so a result in the test's hands stays as it was while other threads go on logging.
 */
#pragma once
// A stand-in main window for engine tests: every call is noted with its arguments as
// text and the thread it ran in. Calls may come from any thread.
#include "engine/ap_main_window_services.h"

#include <QList>
#include <QMutex>
#include <QNetworkProxy>
#include <QString>
#include <QStringList>

class QThread;

class RecordingMainWindow : public ApMainWindowServices
{
public:
    struct Call
    {
        QString method;
        QStringList args; // passwords are never written here
        // Meant for comparing with a known thread: the raw pointer does not keep the thread object
        // alive.
        QThread* thread = nullptr;
    };

    RecordingMainWindow() = default;

    // The log.
    QList<Call> calls() const;
    // Methods are picked by name as text, so the compiler does not catch a misspelt or renamed
    // one.
    QList<Call> callsTo(const QString& method) const;
    int count(const QString& method) const;
    // The last call of method; an empty Call when there was none.
    Call lastCall(const QString& method) const;
    // The proxy of the last setSearchProxy call, password included.
    QNetworkProxy lastSearchProxy() const;
    void clear();

    // Answers of the query methods.
    void setMainWindowActive(bool active);
    // The texts have defaults so that setSelectedTaskRow(false) is enough when no row is selected.
    void setSelectedTaskRow(bool selected, const QString& savePath = QString(), const QString& typeText = QString(),
                            const QString& taskKey = QString());
    void setDisplayedTask(ApGlobals::Vrl::DownloadTask* task);

    // ApMainWindowServices
    void updateMainDownloadsTableRow(const QString& savePath,
                                     const QVector<ApGlobals::Ui::MainDownloadsTableColumn>& columns,
                                     const ApGlobals::Vrl::MainDownloadsTableRowItems& row,
                                     ApGlobals::Vrl::DownloadState state) override;
    void setCompletedDownloadTaskMainDownloadsTableRow(const QString& savePath, const QString& timeElapsed) override;
    void refreshMainDownloadsListings() override;
    void notifyTaskCompletion(const QString& savePath, const QString& taskKey) override;
    bool isMainWindowActive() const override;
    bool selectedTaskRow(QString& savePath, QString& typeText, QString& taskKey) const override;
    ApGlobals::Vrl::DownloadTask* displayedTask() const override;
    void displayHttpFtpDownloadTaskInfo(ApGlobals::Vrl::DownloadTask* task, ApGlobals::Ui::DisplayMode mode,
                                        const QString& savePath, const QString& taskKey) override;
    void displayBtDownloadTaskInfo(ApGlobals::Vrl::DownloadTask* task, ApGlobals::Ui::DisplayMode mode) override;
    void showDefaultBottomStackedPage() override;
    void showHttpFtpTaskInfoStackedPage() override;
    void showBtTaskInfoStackedPage() override;
    void setSpeed(qint64 downloadSpeed, qint64 uploadSpeed) override;
    void setTrayIconToolTip(const QString& text) override;
    void setStatusbarRates(const QString& downloadText, const QString& uploadText) override;
    void showUpdateNotifyMessage(const QString& text, ApGlobals::Ui::UpdateNotifyMode mode) override;
    void resetScheduleIndicators(const QString& actionText) override;
    void updateStatusbarScheduleTaskInfo(const QString& text) override;
    void saveAll() override;
    void startAllTasks() override;
    void pauseAllTasks() override;
    void stopAllTasks() override;
    void waitBeforePowerAction() override;
    void setEncryptionIndicator(bool visible, const QString& toolTip) override;
    void setSearchProxy(const QNetworkProxy& proxy) override;
    void openFileOrFolderByDefault(const QString& path) override;

private:
    // Const so that const overrides such as isMainWindowActive() can log too; this is why m_calls
    // is mutable.
    void record(const QString& method, const QStringList& args = QStringList()) const;

    // Mutable so that const readers can lock it. A default QMutex is not recursive: a method
    // holding it must not call another that locks it.
    mutable QMutex m_mutex;
    mutable QList<Call> m_calls;
    QNetworkProxy m_searchProxy;
    bool m_active = false;
    // A flag of its own, since a selected row may have empty texts.
    bool m_hasSelection = false;
    QString m_selectedPath;
    QString m_selectedType;
    QString m_selectedKey;
    // Not owned: the task must outlive every use of this answer.
    ApGlobals::Vrl::DownloadTask* m_displayedTask = nullptr;
};
