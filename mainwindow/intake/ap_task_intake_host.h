#pragma once
// What link intake needs of the window: where its dialogs open, the busy flag and the
// clipboard switches, admission with the task's row, the task store, the supervisor's queue.
class ApNewTaskDialog;
class QString;
class QWidget;

class ApTaskIntakeHost
{
public:
    // The window dialogs and messages open over; drops activate it when it is visible.
    virtual QWidget* intakeWindow() = 0;
    // Set while a menu's dialog is open: the menus and the clipboard monitor wait.
    virtual bool intakeBusy() const = 0;
    virtual void setIntakeBusy(bool busy) = 0;
    virtual bool monitorsClipboard() const = 0;
    virtual QString monitoredFileTypes() const = 0;

    // Admission of a written record: true when the task has its row. A refusal's message, if
    // it has one, goes to `refusal`, for the caller to show once the record is gone.
    virtual bool admitTask(const QString& taskKey, QString& refusal) = 0;
    virtual bool hasTaskRow(const QString& taskKey) const = 0;
    virtual void removeTaskRow(const QString& taskKey) = 0;
    // The record, the private torrent copy and the resume data, gone from the disk when it
    // returns.
    virtual void removeTaskRecord(const QString& taskKey) = 0;
    // Writes the task store out; false when the store could not keep it.
    virtual bool saveTaskStore() = 0;
    // Hands an admitted task to the supervisor.
    virtual void queueTask(const QString& taskKey) = 0;
    // A later start without a link asks for the window.
    virtual void raiseWindow() = 0;
    // The new-task dialog, built on the first call; the other call never builds it.
    virtual ApNewTaskDialog& newTaskDialog() = 0;
    virtual const ApNewTaskDialog* newTaskDialogIfBuilt() const = 0;

protected:
    ~ApTaskIntakeHost() = default;
};
