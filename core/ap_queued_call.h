#pragma once
// Functors queued to another thread's event loop (QMetaObject::invokeMethod, a queued
// connection). Qt moves the functor into its event in the posting thread and runs and frees it
// in the receiving one from inside QtCore, where a ThreadSanitizer build (VORLA_TSAN) does not
// see the hand-over; these wrappers tell it. Without VORLA_TSAN they add nothing.
#include "core/ap_mutex_locker.h"

#include <QObject>

#include <utility>

namespace ApGlobals {

// Each copy releases its own address once built and once run, and the run and the destructor
// acquire it before they touch the functor: the run sees everything the poster did before
// posting, and the free (in either thread: a blocking call's poster may hold the last
// reference) sees the run.
template <typename F>
class ApQueuedCall
{
public:
    explicit ApQueuedCall(F call) : m_call(std::move(call)) { tsanReleasing(this); }
    ApQueuedCall(ApQueuedCall&& other) : m_call(std::move(other.m_call)) { tsanReleasing(this); }
    ApQueuedCall(const ApQueuedCall& other) : m_call(other.m_call) { tsanReleasing(this); }
    ApQueuedCall& operator=(const ApQueuedCall&) = delete;
    ~ApQueuedCall() { tsanAcquired(this); }

    auto operator()()
    {
        tsanAcquired(this);
        const RunEnd end{this};
        return m_call();
    }

private:
    struct RunEnd
    {
        const void* call;
        ~RunEnd() { tsanReleasing(call); }
    };

    F m_call;
};

template <typename F>
ApQueuedCall<F> queuedCall(F call)
{
    return ApQueuedCall<F>(std::move(call));
}

// Runs `work` in `context`'s thread and waits for it: what it did is seen here afterwards.
template <typename F>
bool invokeAndWait(QObject* context, F work)
{
    char done = 0;
    const bool invoked = QMetaObject::invokeMethod(context, queuedCall([&work, &done] {
                                                       work();
                                                       tsanReleasing(&done);
                                                   }),
                                                   Qt::BlockingQueuedConnection);
    tsanAcquired(&done);
    return invoked;
}

} // namespace ApGlobals
