#pragma once
// Values of task records that the supervisor changed, held until they go into the store
// together. The store is one file rewritten whole, megabytes with thousands of records, so
// changes that come within a few seconds of each other (downloads ending together) share one
// rewrite. They are written when the first of them is CoalesceMs old, with any other store write
// of the supervisor that comes first, and at once at exit and at the desktop session's save.
#include <QHash>
#include <QMutex>
#include <QString>
#include <QVariantMap>

class ApSettings;

class ApPendingRecordWrites
{
public:
    // How long a change may wait for others: what a kill can lose at most.
    static constexpr qint64 CoalesceMs = 3000;

    // The steady clock the times below are read on.
    static qint64 steadyNowMs();

    // Any thread. Notes `values` for the task's record, as of the command count `commandMark`;
    // later values of the same key replace earlier ones. An invalid value removes its key.
    void note(const QString& taskKey, quint64 commandMark, const QVariantMap& values, qint64 nowMs);
    // Any thread. Notes what the engine learned of the task's file: values that no command
    // overrides, written as long as the record exists.
    void noteFacts(const QString& taskKey, const QVariantMap& values, qint64 nowMs);
    bool isEmpty() const;
    // Steady-clock milliseconds by which the noted values are due; -1 when nothing waits.
    qint64 dueAtMs() const;
    // Writes every noted value into `settings`, except for a task that a command reached since
    // (the command wrote its own word, or removed the record), and forgets them. The caller
    // syncs the store.
    void writeInto(ApSettings& settings);

private:
    struct Entry
    {
        quint64 commandMark = 0;
        QVariantMap values;
        QVariantMap facts;
    };
    mutable QMutex m_mutex;
    QHash<QString, Entry> m_entries;
    qint64 m_firstAtMs = -1;
};
