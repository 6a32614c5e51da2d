#pragma once
#include <QString>
#include <functional>

namespace VorlaTest {
// How many times longer than on an idle machine a test may wait for something:
// VORLA_TEST_TIME_FACTOR, which tests/run-isolated.sh sets; at least 1.
double timeFactor();
// A time limit of `ms` on an idle machine, scaled by timeFactor().
int scaledMs(int ms);
// The limit of a wait that must succeed: the given one scaled, and never under the usual 30 s.
int atLeastUsualWait(int ms);
// Spins the event loop until the condition holds or the (scaled) time runs out.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs);
// Spins the event loop for the given time and tells whether the condition stayed false all along.
bool staysFalse(const std::function<bool()>& condition, int forMs);
// Path of the settings file of the main program's store.
QString settingsFilePath();
}
