#pragma once
#include "core/ap_mutex_locker.h"

#include <QMutex>
#include <QWaitCondition>

namespace ApGlobals {

// Lets one waiting thread (the supervisor) sleep until its next turn or until another thread
// has work for it, whichever comes first. A wake that comes while nobody waits is kept.
class ApWakeSignal
{
public:
    void wake()
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        m_pending = true;
        m_condition.wakeAll();
    }
    // Waits at most timeoutMs; true when woken.
    bool wait(unsigned long timeoutMs)
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        if (!m_pending) {
            // The wait gives the mutex up and takes it back inside QtCore.
            tsanReleasing(&m_mutex);
            m_condition.wait(&m_mutex, timeoutMs);
            tsanAcquired(&m_mutex);
        }
        const bool woken = m_pending;
        m_pending = false;
        return woken;
    }

private:
    QMutex m_mutex;
    QWaitCondition m_condition;
    bool m_pending = false;
};

} // namespace ApGlobals
