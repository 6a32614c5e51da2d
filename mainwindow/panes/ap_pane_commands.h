#pragma once
// What a detail pane asks of the program beyond its widgets: value copies of the running task
// the window shows under a key, and the changes the user makes, which the engine applies to
// that task under its guards. A key the window no longer shows reads false and changes
// nothing. The main window gives one; a pane test gives the same over a task of its own.
#include "engine/ap_globals.h"
#include "mainwindow/panes/ap_pane_task_reader.h"

#include <QString>

class ApGeoLocation;
class QObject;

class ApPaneCommands
{
public:
    virtual ~ApPaneCommands() = default;

    // The running BitTorrent task shown under `taskKey`, read now.
    virtual bool readBtTask(const QString& taskKey, ApBtTaskValues& values) const = 0;
    // The session's figures of the shown task's engine; false without a session.
    virtual bool readSessionFigures(const QString& taskKey, ApBtStatisticsValues& values) const = 0;

    // A file's priority (libtorrent's 0..7); false when the torrent went away.
    virtual bool setFilePriority(const QString& taskKey, int fileIndex, int priority) = 0;
    // Raises a media file's head once the torrent has applied `priority` (timers under `timerParent`).
    virtual void raiseHeadWhenApplied(const QString& taskKey, int fileIndex, int priority, QObject& timerParent) = 0;
    // A file into the task's skipped files or out of them, with the record stored.
    virtual void setFileSkipped(const QString& taskKey, int fileIndex, bool skipped) = 0;
    virtual void markFilePreviewReady(const QString& taskKey, int fileIndex) = 0;
    // A rate limit in bytes per second, -1 for none: the record keeps it when the torrent is gone.
    virtual void setRateLimit(const QString& taskKey, bool upload, int limit) = 0;
    virtual void switchSuperSeeding(const QString& taskKey, bool on) = 0;
    virtual void setShareRatio(const QString& taskKey, float ratio) = 0;

    // An operation for the supervisor's queue; false without a supervisor.
    virtual bool queueOperation(const ApGlobals::Ui::ScheduledOperationSet& operation) = 0;
    // Whether the supervisor has asked the window for a refresh it has not made yet.
    virtual bool refreshRequested() const = 0;

    // The engine's geo table once it is read, null before; `request` asks for it on first use.
    virtual const ApGeoLocation* geoTable(bool request) = 0;
    // The session's IP filter: one address blocked, every rule dropped, whether any is set.
    virtual bool blockAddress(const QString& ipv4) = 0;
    virtual void unblockAll() = 0;
    virtual bool ipFilterActive() const = 0;
};
