#pragma once
// The manager's task registry: one task thread per registered task, keyed by the
// task's save path with native separators. The supervisor, the GUI thread and the
// manager all reach it, so every access goes through one lock.
#include "engine/ap_mutex_locker.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

class ApVrlDownloadTaskThread;

class ApTaskRegistry
{
public:
    using Map = QHash<QString, ApVrlDownloadTaskThread*>;

    ApTaskRegistry() = default;
    ApTaskRegistry(const ApTaskRegistry&) = delete;
    ApTaskRegistry& operator=(const ApTaskRegistry&) = delete;

    // Registers thread under savePath; an entry already there is replaced.
    void insert(const QString& savePath, ApVrlDownloadTaskThread* thread)
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        m_tasks.insert(savePath, thread);
        ++m_generation;
    }
    // Registers thread under savePath unless an entry is there; true when it was registered.
    bool insertNew(const QString& savePath, ApVrlDownloadTaskThread* thread)
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        if (m_tasks.contains(savePath))
            return false;
        m_tasks.insert(savePath, thread);
        ++m_generation;
        return true;
    }
    // The thread registered under savePath, or null.
    ApVrlDownloadTaskThread* value(const QString& savePath) const
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        return m_tasks.value(savePath, nullptr);
    }
    bool contains(const QString& savePath) const
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        return m_tasks.contains(savePath);
    }
    // Unregisters savePath and returns its thread (null when it was not registered).
    ApVrlDownloadTaskThread* take(const QString& savePath)
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        ++m_generation;
        return m_tasks.take(savePath);
    }
    QStringList keys() const
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        return m_tasks.keys();
    }
    QList<ApVrlDownloadTaskThread*> values() const
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        return m_tasks.values();
    }
    // A copy of the whole registry, for passes that walk every task without holding the lock.
    // Built entry by entry rather than shared: a shared hash would be detached or freed by
    // the next insert or take on another thread, with only a relaxed check of its sharing.
    Map snapshot() const
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        Map copy;
        copy.reserve(m_tasks.size());
        for (auto it = m_tasks.constBegin(); it != m_tasks.constEnd(); ++it)
            copy.insert(it.key(), it.value());
        return copy;
    }
    // The same copy into `copy`, only when the registry has changed since `generation` (which is
    // then brought up to date): a walker that keeps its copy spares rebuilding it at every pass.
    void refreshSnapshot(Map& copy, quint64& generation) const
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        if (generation == m_generation)
            return;
        copy = Map();
        copy.reserve(m_tasks.size());
        for (auto it = m_tasks.constBegin(); it != m_tasks.constEnd(); ++it)
            copy.insert(it.key(), it.value());
        generation = m_generation;
    }
    int size() const
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        return m_tasks.size();
    }
    bool isEmpty() const { return size() == 0; }

private:
    mutable QMutex m_mutex;
    Map m_tasks;
    // Changes so far; starts above the 0 a walker's first copy begins with.
    quint64 m_generation = 1;
};
