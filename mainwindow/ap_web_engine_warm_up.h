#pragma once
// What the web engine of the built-in pages sets up on the GUI thread at its first page, done
// beforehand on a thread of its own, at a lower priority than the window's: the MIME database,
// the image formats' list, and the media framework, which the engine starts for the first page
// that runs a script. On a first start, with no registry cache yet, the media framework scans
// every plug-in in a helper process forked from this one. Each part is set up once per process
// under its own lock, so the GUI thread later finds it ready. `ready` comes on the object's
// thread when the work has ended; the destructor waits for the thread.
#include <QObject>

#include <thread>

class ApWebEngineWarmUp : public QObject
{
    Q_OBJECT
public:
    explicit ApWebEngineWarmUp(QObject* parent = nullptr);
    ~ApWebEngineWarmUp() override;

    bool isReady() const { return m_ready; }

    // The steps, in the thread's order; each may be run alone, from any thread.
    static void warmMimeDatabase();
    static void warmImageFormats();
    // Starts the media framework the web engine is linked with; false when it has none.
    static bool warmMediaFramework();

signals:
    void ready();

private:
    void finish();

    std::thread m_thread;
    bool m_ready = false;
};
