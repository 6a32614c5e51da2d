/*
 * Keeps three tables in step under one mutex: threads by save path, the real locations of those
 * paths, and claims by real location. insertNew and claim resolve a path first, then test it with
 * heldByAnother and store it under a single lock, so two tasks cannot both pass the test for one
 * place. recheck takes the lock twice, because it resolves paths in between. take removes a task
 * from the tables, but the claims of a completed one stay and go on refusing others until
 * releaseClaims drops them.
 */
#include "engine/ap_task_registry.h"

#include <QDir>

namespace {
void tell(QString* holder, const QString& path)
{
    if (holder)
        *holder = path;
}
} // namespace

void ApTaskRegistry::insert(const QString& savePath, ApVrlDownloadTaskThread* thread)
{
    const QString location = ApDataPaths::realLocation(savePath);
    ApGlobals::ApMutexLocker lock(&m_mutex);
    m_tasks.insert(savePath, thread);
    m_locations.insert(savePath, location);
    // refreshSnapshot compares this count, so a change to m_tasks that did not raise it would
    // leave walkers with an old copy.
    ++m_generation;
}

QString ApTaskRegistry::heldByAnother(const QString& location, const QString& savePath, const QString& taskKey) const
{
    if (const QString* holder = m_locations.find(location, savePath))
        return *holder;
    // A claim is the task's own only when save path and key both match. A new task under the path
    // of a completed one has another key, so the kept claim still stands against it.
    const auto other = [&](const Claim& claim) {
        return savePath.isNull() || claim.holder != savePath || claim.taskKey != taskKey;
    };
    const auto claimed = ApDataPaths::findOverlap(m_claims, location, other);
    return claimed == m_claims.constEnd() ? QString() : claimed->path;
}

bool ApTaskRegistry::insertNew(const QString& savePath, ApVrlDownloadTaskThread* thread, QString* holder)
{
    const QString location = ApDataPaths::realLocation(savePath);
    ApGlobals::ApMutexLocker lock(&m_mutex);
    // Null arguments exclude nobody, so claims kept for completed tasks refuse the newcomer too.
    const QString held = m_tasks.contains(savePath) ? savePath : heldByAnother(location, QString(), QString());
    if (!held.isNull()) {
        tell(holder, held);
        return false;
    }
    m_tasks.insert(savePath, thread);
    m_locations.insert(savePath, location);
    ++m_generation;
    return true;
}

ApTaskRegistry::Hold ApTaskRegistry::hold(const QString& path) const
{
    const QString location = ApDataPaths::realLocation(path);
    ApGlobals::ApMutexLocker lock(&m_mutex);
    // Keys are compared as text, hence the native separators; another spelling of a held path is
    // caught below by its location and reads as Overlap.
    if (m_tasks.contains(QDir::toNativeSeparators(path)))
        return Hold::SavePath;
    return heldByAnother(location, QString(), QString()).isNull() ? Hold::None : Hold::Overlap;
}

bool ApTaskRegistry::claim(const QString& dataPath, const QString& savePath, const ApVrlDownloadTaskThread* thread,
                           const QString& taskKey, QString* holder)
{
    const QString location = ApDataPaths::realLocation(dataPath);
    ApGlobals::ApMutexLocker lock(&m_mutex);
    // A task on its way out claims nothing: its claim would never lapse.
    if (m_tasks.value(savePath) != thread)
        return false;
    // Its own save path (the link's name) may meet the data path: the same task.
    const QString held = heldByAnother(location, savePath, taskKey);
    if (!held.isNull()) {
        tell(holder, held);
        return false;
    }
    m_claims.insert(location, Claim{savePath, taskKey, QDir::toNativeSeparators(dataPath), false});
    return true;
}

bool ApTaskRegistry::recheck(const QString& savePath, const ApVrlDownloadTaskThread* thread, const QString& taskKey,
                             QString* holder)
{
    const auto own = [&](const Claim& claim) {
        return claim.holder == savePath && claim.taskKey == taskKey && !claim.kept;
    };
    QStringList claimed;
    {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        if (m_tasks.value(savePath) != thread)
            return true;
        for (const Claim& claim : qAsConst(m_claims)) {
            if (own(claim))
                claimed.append(claim.path);
        }
    }
    // Resolved outside the lock, as every path here is.
    ApDataPaths::Resolver resolver;
    const QString location = resolver.realLocation(savePath);
    QHash<QString, QString> claimLocations;
    for (const QString& path : qAsConst(claimed))
        claimLocations.insert(path, resolver.realLocation(path));

    ApGlobals::ApMutexLocker lock(&m_mutex);
    // The task may have left, or another may have taken its save path, while the lock was open, so
    // its registration is tested again before anything is judged or stored.
    if (m_tasks.value(savePath) != thread)
        return true;
    QString held = heldByAnother(location, savePath, taskKey);
    for (auto it = claimLocations.constBegin(); held.isNull() && it != claimLocations.constEnd(); ++it)
        held = heldByAnother(it.value(), savePath, taskKey);
    if (!held.isNull()) {
        tell(holder, held);
        return false;
    }
    m_locations.insert(savePath, location);
    // Claims are keyed by location, so one whose path now leads elsewhere needs a new key. They
    // wait in this list until the loop ends: if one claim goes from /x to /y and another from /y
    // to /x, inserting at once would overwrite the one not yet moved.
    QList<Claim> moved;
    for (auto it = m_claims.begin(); it != m_claims.end();) {
        const auto to = claimLocations.constFind(it->path);
        // A claim added while the lock was open has no entry in claimLocations and stays where it
        // is.
        if (own(*it) && to != claimLocations.constEnd() && *to != it.key()) {
            moved.append(*it);
            it = m_claims.erase(it);
        } else {
            ++it;
        }
    }
    for (const Claim& claim : qAsConst(moved))
        m_claims.insert(claimLocations.value(claim.path), claim);
    return true;
}

void ApTaskRegistry::releaseClaims(const QString& savePath)
{
    ApGlobals::ApMutexLocker lock(&m_mutex);
    // A task still registered lets go of its claims only as it leaves.
    for (auto it = m_claims.begin(); it != m_claims.end();) {
        if (it->kept && it->holder == savePath)
            it = m_claims.erase(it);
        else
            ++it;
    }
}

ApVrlDownloadTaskThread* ApTaskRegistry::take(const QString& savePath, Leaving leaving)
{
    ApGlobals::ApMutexLocker lock(&m_mutex);
    ++m_generation;
    ApVrlDownloadTaskThread* thread = m_tasks.take(savePath);
    if (!thread)
        return nullptr;
    m_locations.remove(savePath);
    for (auto it = m_claims.begin(); it != m_claims.end();) {
        if (it->holder != savePath || it->kept) {
            ++it;
        } else if (leaving == Leaving::Completed) {
            // From now on own() and later calls of take pass this claim over, while heldByAnother
            // still finds it.
            it->kept = true;
            ++it;
        } else {
            it = m_claims.erase(it);
        }
    }
    return thread;
}
