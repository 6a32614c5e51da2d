#pragma once
// The program's scoped lock. Qt's QMutex hands a contended lock over inside QtCore, which a
// ThreadSanitizer build (VORLA_TSAN) does not instrument: the locker then reports each
// acquire and release to the sanitizer itself, so data guarded by the mutex is not taken
// for a race. Elsewhere it is a plain QMutexLocker.
#include <QMutex>

#ifdef VORLA_TSAN
#include <sanitizer/tsan_interface.h>
#endif

namespace ApGlobals {

// Hand-overs that happen inside QtCore (a mutex, a thread's end seen by QThread::wait):
// everything before tsanReleasing(x) happens before everything after a later tsanAcquired(x).
inline void tsanAcquired(const void* object)
{
#ifdef VORLA_TSAN
    __tsan_acquire(const_cast<void*>(object));
#else
    Q_UNUSED(object)
#endif
}

inline void tsanReleasing(const void* object)
{
#ifdef VORLA_TSAN
    __tsan_release(const_cast<void*>(object));
#else
    Q_UNUSED(object)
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
