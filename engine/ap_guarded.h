#pragma once
#include "core/ap_mutex_locker.h"

#include <QMutex>

#include <atomic>
#include <utility>

namespace ApGlobals {

// A scalar shared between threads that still lets its record be copied.
template <typename T>
class ApAtomic
{
public:
    ApAtomic(T value = T()) : m_value(value) {}
    ApAtomic(const ApAtomic& other) : m_value(other.load()) {}
    ApAtomic& operator=(const ApAtomic& other)
    {
        store(other.load());
        return *this;
    }
    ApAtomic& operator=(T value)
    {
        store(value);
        return *this;
    }
    operator T() const { return load(); }
    // For pointers: the object pointed to, read with acquire order.
    T operator->() const { return load(); }
    T load() const { return m_value.load(std::memory_order_acquire); }
    void store(T value) { m_value.store(value, std::memory_order_release); }
    T fetchAdd(T delta) { return m_value.fetch_add(delta, std::memory_order_acq_rel); }
    T operator+=(T delta) { return fetchAdd(delta) + delta; }
    T operator-=(T delta) { return fetchAdd(-delta) - delta; }
    T operator++() { return fetchAdd(1) + 1; }
    T operator--() { return fetchAdd(-1) - 1; }
    T exchange(T value) { return m_value.exchange(value, std::memory_order_acq_rel); }
    bool compareExchange(T& expected, T desired) { return m_value.compare_exchange_strong(expected, desired); }

private:
    std::atomic<T> m_value;
};

// A value behind its own lock; copies take a snapshot under the source's lock.
template <typename T>
class ApGuarded
{
public:
    ApGuarded() = default;
    ApGuarded(const ApGuarded& other) : m_value(other.snapshot()) {}
    ApGuarded& operator=(const ApGuarded& other)
    {
        if (this != &other)
            set(other.snapshot());
        return *this;
    }
    T snapshot() const
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        return m_value;
    }
    void set(const T& value)
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        m_value = value;
    }
    // Runs fn(T&) under the lock and returns its result.
    template <typename Fn>
    auto with(Fn fn) -> decltype(fn(std::declval<T&>()))
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        return fn(m_value);
    }
    template <typename Fn>
    auto with(Fn fn) const -> decltype(fn(std::declval<const T&>()))
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        return fn(m_value);
    }

private:
    mutable QMutex m_mutex;
    T m_value{};
};

} // namespace ApGlobals
