#include "engine/ap_task_job_gate.h"

#include "core/ap_mutex_locker.h"

#include <QThreadPool>

#include <utility>

ApTaskJobGate::~ApTaskJobGate()
{
    close();
    waitIdle();
}

bool ApTaskJobGate::post(QThreadPool* pool, std::function<void()> job)
{
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        if (m_closed)
            return false;
        ++m_pending;
    }
    // The pool hands the job over inside QtCore. The wrapper is ordered on its own address,
    // which the run knows without reading the wrapper, and is built before the release.
    struct Queued
    {
        ApTaskJobGate* gate;
        std::function<void()> job;
        void operator()() const
        {
            ApGlobals::tsanAcquired(this);
            gate->runQueued(job);
        }
    };
    std::function<void()> queued = Queued{this, std::move(job)};
    ApGlobals::tsanReleasing(queued.target<Queued>());
    pool->start(std::move(queued));
    return true;
}

void ApTaskJobGate::runQueued(const std::function<void()>& job)
{
    bool closed;
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        closed = m_closed;
    }
    if (!closed) {
        ApGlobals::ApMutexLocker run(&m_runMutex);
        job();
    }
    // The last touch of the gate: once the count is 0 its owner may delete it.
    ApGlobals::ApMutexLocker lock(&m_mutex);
    --m_pending;
    if (m_pending == 0)
        m_idle.wakeAll();
}

void ApTaskJobGate::close()
{
    ApGlobals::ApMutexLocker lock(&m_mutex);
    m_closed = true;
}

bool ApTaskJobGate::waitIdle(QDeadlineTimer deadline)
{
    ApGlobals::ApMutexLocker lock(&m_mutex);
    while (m_pending > 0) {
        ApGlobals::tsanReleasing(&m_mutex);
        const bool woken = m_idle.wait(&m_mutex, deadline);
        ApGlobals::tsanAcquired(&m_mutex);
        if (!woken && m_pending > 0)
            return false;
    }
    return true;
}
