#pragma once
// The program's scoped lock. Qt's QMutex hands a contended lock over inside QtCore, which a
// ThreadSanitizer build (VORLA_TSAN) does not instrument: the locker then reports each
// acquire and release to the sanitizer itself, so data guarded by the mutex is not taken
// for a race. Elsewhere it is a plain QMutexLocker.
#include <QMutex>
#include <QRecursiveMutex>

#ifdef VORLA_TSAN
#include <sanitizer/tsan_interface.h>

// ThreadSanitizer's dynamic annotations (no header of the compiler declares them).
extern "C" void AnnotateIgnoreReadsBegin(const char* file, int line);
extern "C" void AnnotateIgnoreReadsEnd(const char* file, int line);
extern "C" void AnnotateIgnoreWritesBegin(const char* file, int line);
extern "C" void AnnotateIgnoreWritesEnd(const char* file, int line);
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

// A value that a library's thread built and handed back under a lock of the library's own, with
// no call of ours on the library's side to release it (a list returned from libtorrent's network
// thread): the sanitizer cannot be told of that hand-over. The thread that got the value copies
// it and frees it within one of these, where that thread's own reads and writes are not checked,
// and uses only the copy. Nothing else belongs in its scope.
class ApTsanUnchecked
{
public:
    ApTsanUnchecked()
    {
#ifdef VORLA_TSAN
        AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
        AnnotateIgnoreWritesBegin(__FILE__, __LINE__);
#endif
    }
    ~ApTsanUnchecked()
    {
#ifdef VORLA_TSAN
        AnnotateIgnoreWritesEnd(__FILE__, __LINE__);
        AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
#endif
    }
    ApTsanUnchecked(const ApTsanUnchecked&) = delete;
    ApTsanUnchecked& operator=(const ApTsanUnchecked&) = delete;
};

class ApMutexLocker
{
public:
    explicit ApMutexLocker(QMutex* mutex) : m_mutex(mutex), m_held(mutex)
    {
        m_mutex->lock();
        tsanAcquired(m_held);
    }
    // A recursive mutex, told the same way each time its holder takes it again.
    explicit ApMutexLocker(QRecursiveMutex* mutex) : m_recursive(mutex), m_held(mutex)
    {
        m_recursive->lock();
        tsanAcquired(m_held);
    }
    ~ApMutexLocker() { unlock(); }
    ApMutexLocker(const ApMutexLocker&) = delete;
    ApMutexLocker& operator=(const ApMutexLocker&) = delete;

    void unlock()
    {
        if (!m_held)
            return;
        tsanReleasing(m_held);
        if (m_mutex)
            m_mutex->unlock();
        else
            m_recursive->unlock();
        m_mutex = nullptr;
        m_recursive = nullptr;
        m_held = nullptr;
    }

private:
    QMutex* m_mutex = nullptr;
    QRecursiveMutex* m_recursive = nullptr;
    const void* m_held = nullptr;
};

} // namespace ApGlobals
