#pragma once
// Work of the built-in pages that waits until the window has shown itself. A web page's first
// load sets its engine up on the GUI thread, which held back the window's first frame and then
// its first answers to the user. Calls handed to `run` are kept until both:
// - the window's first frame is on the screen (its first paint done), or the window is not
//   shown (a hidden start, a window never shown); and
// - the web engine's shared parts are ready (ApWebEngineWarmUp). Their set-up starts once the
//   frame is out (or at the first work for a window out of sight), so that on a machine with
//   few free processors it does not compete with the window's construction and first paint.
// They then run in the order given, from the event loop; once both hold, `run` calls at once.
// `runWaiting` runs what waits now, for a user who asks for a page before.
#include <QObject>

#include <functional>
#include <vector>

class ApWebEngineWarmUp;
class QWidget;

class ApPageGate : public QObject
{
    Q_OBJECT
public:
    explicit ApPageGate(QWidget* window);

    void run(std::function<void()> call);
    void runWaiting();
    bool open() const;
    bool frameShown() const { return m_frameShown; }
    bool warmUpStarted() const { return m_warmUp != nullptr; }
    bool holding() const { return !m_waiting.empty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void frameOut();
    void startWarmUp();
    void openIfReady();

    QWidget* m_window;
    ApWebEngineWarmUp* m_warmUp = nullptr;
    bool m_frameShown = false;
    bool m_frameQueued = false;
    bool m_running = false;
    std::vector<std::function<void()>> m_waiting;
};
