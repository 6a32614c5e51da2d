#pragma once
// Parses the store's task records on a thread of its own while the window is being built, so
// that the start-up pass finds them parsed. Store objects share a file's parsed contents only
// while one of them is open: the caller keeps its own store object open from before start()
// until after wait().

#include <thread>

class ApTaskStoreWarmUp
{
public:
    ApTaskStoreWarmUp() = default;
    ~ApTaskStoreWarmUp();
    ApTaskStoreWarmUp(const ApTaskStoreWarmUp&) = delete;
    ApTaskStoreWarmUp& operator=(const ApTaskStoreWarmUp&) = delete;

    void start();
    // Returns once the thread has ended (at once when none was started).
    void wait();

private:
    std::thread m_thread;
};
