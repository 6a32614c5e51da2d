#pragma once
// Work of a task that holds no thread of its own (a BitTorrent task only adds its torrent
// and later takes its metadata): each piece runs as a job on a shared pool. The gate runs
// one job of its task at a time, and none once it is closed, so whoever deletes the task
// closes the gate and waits for it first.
#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>

#include <functional>

class QThreadPool;

class ApTaskJobGate
{
public:
    ApTaskJobGate() = default;
    ApTaskJobGate(const ApTaskJobGate&) = delete;
    ApTaskJobGate& operator=(const ApTaskJobGate&) = delete;
    // Closes and waits without a limit.
    ~ApTaskJobGate();

    // Queues job on pool; false, and nothing queued, once the gate is closed.
    bool post(QThreadPool* pool, std::function<void()> job);
    // No queued job starts after this; one that runs ends on its own.
    void close();
    // Waits until no job of this gate runs or is queued; false when the deadline came first.
    bool waitIdle(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

private:
    void runQueued(const std::function<void()>& job);

    QMutex m_mutex; // guards m_pending and m_closed
    QWaitCondition m_idle;
    int m_pending = 0;
    bool m_closed = false;
    QMutex m_runMutex; // held while a job runs: one at a time, in the order they start
};
