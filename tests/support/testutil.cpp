/*
 * Polls conditions while running the Qt event loop, under time limits stretched by one factor from
 * the environment.
 */
#include "testutil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QThread>

namespace VorlaTest {

double timeFactor()
{
    static const double factor = [] {
        bool ok = false;
        const double value = qEnvironmentVariable("VORLA_TEST_TIME_FACTOR").toDouble(&ok);
        // Unreadable values and those below 1 give 1.0, so 0.5 never shortens a wait.
        return ok && value > 1.0 ? value : 1.0;
    }();
    return factor;
}

int scaledMs(int ms)
{
    return static_cast<int>(ms * timeFactor());
}

int atLeastUsualWait(int ms)
{
    // With factor 2, 20000 gives max(40000, 60000) = 60000.
    return qMax(scaledMs(ms), scaledMs(30000));
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const int limit = scaledMs(timeoutMs);
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limit)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

bool staysFalse(const std::function<bool()>& condition, int forMs)
{
    QElapsedTimer timer;
    timer.start();
    // Unlike in waitUntil(), the time is not scaled.
    while (timer.elapsed() <= forMs) {
        if (condition())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    // Catches a condition that the last round of events made true.
    return !condition();
}

QString settingsFilePath()
{
    return QSettings("Vorla", "vorla").fileName();
}

}
