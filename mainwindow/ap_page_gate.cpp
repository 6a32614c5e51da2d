#include "mainwindow/ap_page_gate.h"

#include "core/ap_startup_trace.h"
#include "mainwindow/ap_web_engine_warm_up.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>

#include <utility>

ApPageGate::ApPageGate(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

bool ApPageGate::open() const
{
    // A window out of sight has no frame to wait for.
    return (m_frameShown || !m_window->isVisible()) && m_warmUp && m_warmUp->isReady();
}

void ApPageGate::startWarmUp()
{
    if (m_warmUp)
        return;
    m_warmUp = new ApWebEngineWarmUp(this);
    connect(m_warmUp, &ApWebEngineWarmUp::ready, this, &ApPageGate::openIfReady);
}

void ApPageGate::run(std::function<void()> call)
{
    if (!m_window->isVisible())
        startWarmUp(); // no frame to wait for
    if (!m_running && m_waiting.empty() && open()) {
        call();
        return;
    }
    m_waiting.push_back(std::move(call));
}

void ApPageGate::runWaiting()
{
    if (m_running)
        return; // the loop below takes what is added meanwhile, in its turn
    m_running = true;
    const auto done = qScopeGuard([this] { m_running = false; });
    while (!m_waiting.empty()) {
        std::function<void()> call = std::move(m_waiting.front());
        m_waiting.erase(m_waiting.begin());
        call();
    }
}

bool ApPageGate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && !m_frameQueued
        && (event->type() == QEvent::Paint || event->type() == QEvent::Hide)) {
        // The paint's frame goes to the screen as the paint ends (a window hidden before its
        // first frame has none to wait for): what waits runs from the event loop after it.
        m_frameQueued = true;
        QTimer::singleShot(0, this, &ApPageGate::frameOut);
    }
    return QObject::eventFilter(watched, event);
}

void ApPageGate::frameOut()
{
    m_frameShown = true;
    ApStartupTrace::mark("window: first frame");
    m_window->removeEventFilter(this);
    // The frame's requests may still wait in the connection's buffer, which is sent when the
    // event loop next sleeps: sent and seen through now, before the work that waited keeps this
    // thread busy.
    QGuiApplication::sync();
    startWarmUp();
    openIfReady();
}

void ApPageGate::openIfReady()
{
    if (open())
        runWaiting();
}
