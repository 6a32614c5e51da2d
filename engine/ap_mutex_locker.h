#pragma once
// The engine's scoped lock. Qt's QMutex hands a contended lock over inside QtCore, which a
// ThreadSanitizer build (VORLA_TSAN) does not instrument: the locker then reports each
// acquire and release to the sanitizer itself, so data guarded by the mutex is not taken
// for a race. Elsewhere it is a plain QMutexLocker.
#include <QMutex>

#ifdef VORLA_TSAN
#include <sanitizer/tsan_interface.h>
#endif

namespace ApGlobals {

inline void tsanAcquired(QMutex* mutex)
{
#ifdef VORLA_TSAN
    __tsan_acquire(mutex);
#else
    Q_UNUSED(mutex)
#endif
}

inline void tsanReleasing(QMutex* mutex)
{
#ifdef VORLA_TSAN
    __tsan_release(mutex);
#else
    Q_UNUSED(mutex)
#endif
}

class ApMutexLocker
{
public:
    explicit ApMutexLocker(QMutex* mutex) : m_mutex(mutex)
    {
        m_mutex->lock();
        tsanAcquired(m_mutex);
    }
    ~ApMutexLocker() { unlock(); }
    ApMutexLocker(const ApMutexLocker&) = delete;
    ApMutexLocker& operator=(const ApMutexLocker&) = delete;

    void unlock()
    {
        if (!m_mutex)
            return;
        tsanReleasing(m_mutex);
        m_mutex->unlock();
        m_mutex = nullptr;
    }

private:
    QMutex* m_mutex;
};

} // namespace ApGlobals
