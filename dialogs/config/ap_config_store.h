#pragma once
// Small helpers the pages share for reading and writing their keys.
#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"

#include <QString>

namespace ApConfigStore {

inline QString key(const char* name)
{
    return QString::fromLatin1(name);
}

inline bool has(const QSettings& settings, const char* name)
{
    return settings.contains(key(name));
}

// A present key as an integer (text that is no number reads 0), a missing one as `fallback`.
inline int intOr(const QSettings& settings, const char* name, int fallback)
{
    return has(settings, name) ? settings.value(key(name)).toInt() : fallback;
}

// A present key as text; a missing one as `fallback`.
inline QString textOr(const QSettings& settings, const char* name, const QString& fallback)
{
    return has(settings, name) ? settings.value(key(name)).toString() : fallback;
}

inline void write(QSettings& settings, const char* name, const QVariant& value)
{
    settings.setValue(key(name), value);
}

// Sets a bool to true for the lifetime of the guard: a page load runs under it.
class LoadingGuard
{
public:
    explicit LoadingGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~LoadingGuard() { flag_ = false; }
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;

private:
    bool& flag_;
};

} // namespace ApConfigStore
