#include "engine/ap_task_registry.h"

#include <QDir>

void ApTaskRegistry::insert(const QString& savePath, ApVrlDownloadTaskThread* thread)
{
    const QString location = ApDataPaths::realLocation(savePath);
    ApGlobals::ApMutexLocker lock(&m_mutex);
    m_tasks.insert(savePath, thread);
    m_locations.insert(savePath, location);
    ++m_generation;
}

bool ApTaskRegistry::heldByAnother(const QString& location, const QString& savePath, const QString& taskKey) const
{
    if (m_locations.find(location, savePath))
        return true;
    const auto other = [&](const Claim& claim) {
        return savePath.isNull() || claim.holder != savePath || claim.taskKey != taskKey;
    };
    return ApDataPaths::findOverlap(m_claims, location, other) != m_claims.constEnd();
}

bool ApTaskRegistry::insertNew(const QString& savePath, ApVrlDownloadTaskThread* thread)
{
    const QString location = ApDataPaths::realLocation(savePath);
    ApGlobals::ApMutexLocker lock(&m_mutex);
    if (m_tasks.contains(savePath) || heldByAnother(location, QString(), QString()))
        return false;
    m_tasks.insert(savePath, thread);
    m_locations.insert(savePath, location);
    ++m_generation;
    return true;
}

ApTaskRegistry::Hold ApTaskRegistry::hold(const QString& path) const
{
    const QString location = ApDataPaths::realLocation(path);
    ApGlobals::ApMutexLocker lock(&m_mutex);
    if (m_tasks.contains(QDir::toNativeSeparators(path)))
        return Hold::SavePath;
    return heldByAnother(location, QString(), QString()) ? Hold::Overlap : Hold::None;
}

bool ApTaskRegistry::claim(const QString& dataPath, const QString& savePath, const ApVrlDownloadTaskThread* thread,
                           const QString& taskKey)
{
    const QString location = ApDataPaths::realLocation(dataPath);
    ApGlobals::ApMutexLocker lock(&m_mutex);
    // A task on its way out claims nothing: its claim would never lapse.
    if (m_tasks.value(savePath) != thread)
        return false;
    // Its own save path (the link's name) may meet the data path: the same task.
    if (heldByAnother(location, savePath, taskKey))
        return false;
    m_claims.insert(location, Claim{savePath, taskKey, false});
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
            it->kept = true;
            ++it;
        } else {
            it = m_claims.erase(it);
        }
    }
    return thread;
}
