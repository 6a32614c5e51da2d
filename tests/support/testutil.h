#pragma once
#include <QString>
#include <functional>

namespace VorlaTest {
// Spins the event loop until the condition holds or the time runs out.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs);
// Path of the settings file of the main program's store.
QString settingsFilePath();
}
