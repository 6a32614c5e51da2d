#pragma once
// The manager's task registry: one task thread per registered task, keyed by the
// task's save path with native separators, and the paths tasks hold. A task holds its save
// path, and the data path it claims once that is known (a magnet's metadata can name
// another than its link did): for every new task that path is the task's. Paths are held by
// their real locations (ApDataPaths): a path meets a held one when it is the same, lies inside
// it or holds it, in whatever spelling or through whichever links. The supervisor, the GUI
// thread, the manager and the new-task dialog all reach it, so every access goes through one
// lock; a path is resolved before the lock is taken.
#include "core/ap_data_paths.h"
#include "core/ap_mutex_locker.h"

#include <QHash>
#include <QList>
#include <QMap>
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
    void insert(const QString& savePath, ApVrlDownloadTaskThread* thread);
    // Registers thread under savePath unless a task holds a path it meets; true when it was
    // registered. Refused, `holder` (when given) names the path held, as its task spelled it.
    bool insertNew(const QString& savePath, ApVrlDownloadTaskThread* thread, QString* holder = nullptr);
    enum class Hold {
        None,
        SavePath, // a task is registered under this very path, as spelled
        Overlap   // it meets a path a task holds otherwise: inside, around, or another spelling
    };
    // How path meets what tasks hold. A window that knows the tasks' save paths tells a second
    // task of one save path itself (a second copy of a torrent, in its own words).
    Hold hold(const QString& path) const;
    bool holds(const QString& path) const { return hold(path) != Hold::None; }
    // Claims dataPath for the task of taskKey, registered under savePath as thread. False when
    // the path meets one another task holds (named in `holder`, when given), or when the task
    // is not (or no longer) registered so.
    bool claim(const QString& dataPath, const QString& savePath, const ApVrlDownloadTaskThread* thread,
               const QString& taskKey, QString* holder = nullptr);
    // Resolves again the paths the task of taskKey, registered under savePath as thread, holds:
    // a link made since they were resolved leads them elsewhere, and from now on the task holds
    // where they lead. False, with what it holds left as it was and `holder` naming the path
    // held, when that meets another task's data; true when it does not, or when the task is not
    // (or no longer) registered so.
    bool recheck(const QString& savePath, const ApVrlDownloadTaskThread* thread, const QString& taskKey,
                 QString* holder);
    // A task's claims lapse when it leaves the registry (take), unless it leaves completed:
    // its data stays its own until the task is deleted, which releases them here.
    void releaseClaims(const QString& savePath);
    // Runs visit(savePath, thread) on each registered task, under the lock, until it returns
    // true: a thread it is given is not deleted while it runs. For a thread that holds no task
    // (the library's disk work) and finds one by what the task holds.
    template <typename Visit>
    void visit(Visit visit) const
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        for (auto it = m_tasks.constBegin(); it != m_tasks.constEnd(); ++it) {
            if (visit(it.key(), it.value()))
                return;
        }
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
    enum class Leaving { Removed, Completed };
    // Unregisters savePath and returns its thread (null when it was not registered). The
    // task's claims lapse with it, unless it left completed.
    ApVrlDownloadTaskThread* take(const QString& savePath, Leaving leaving = Leaving::Removed);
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
    struct Claim
    {
        QString holder; // the save path its task is (or was) registered under
        QString taskKey; // its task's: a later task of the same save path is another
        QString path; // as the task named it, native separators
        bool kept = false; // its task left completed
    };

    // The path, as its task spelled it, of what a task other than the one under `savePath`
    // (with `taskKey`) holds that meets `location`; null when there is none. A null savePath
    // counts every task. Under the lock.
    QString heldByAnother(const QString& location, const QString& savePath, const QString& taskKey) const;

    mutable QMutex m_mutex;
    Map m_tasks;
    ApHeldPaths m_locations;        // the registered tasks' save paths
    QMap<QString, Claim> m_claims;  // by the claimed path's real location
    // Changes so far; starts above the 0 a walker's first copy begins with.
    quint64 m_generation = 1;
};
