#include "engine/ap_task_registry.h"

#include <QDir>

namespace {
// Claims are kept in one spelling, so that "a//b/" and "a/b" are one path.
QString claimKey(const QString& path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}
} // namespace

bool ApTaskRegistry::insertNew(const QString& savePath, ApVrlDownloadTaskThread* thread)
{
    ApGlobals::ApMutexLocker lock(&m_mutex);
    if (m_tasks.contains(savePath) || m_claims.contains(claimKey(savePath)))
        return false;
    m_tasks.insert(savePath, thread);
    ++m_generation;
    return true;
}

bool ApTaskRegistry::holds(const QString& path) const
{
    ApGlobals::ApMutexLocker lock(&m_mutex);
    return m_tasks.contains(QDir::toNativeSeparators(path)) || m_claims.contains(claimKey(path));
}

bool ApTaskRegistry::claimed(const QString& path) const
{
    ApGlobals::ApMutexLocker lock(&m_mutex);
    return m_claims.contains(claimKey(path));
}

bool ApTaskRegistry::claim(const QString& dataPath, const QString& savePath, const ApVrlDownloadTaskThread* thread,
                           const QString& taskKey)
{
    ApGlobals::ApMutexLocker lock(&m_mutex);
    // A task on its way out claims nothing: its claim would never lapse.
    if (m_tasks.value(savePath) != thread)
        return false;
    const QString key = claimKey(dataPath);
    for (auto it = m_tasks.constBegin(); it != m_tasks.constEnd(); ++it) {
        if (it.key() != savePath && claimKey(it.key()) == key)
            return false;
    }
    const auto held = m_claims.constFind(key);
    if (held != m_claims.constEnd() && (held->holder != savePath || held->taskKey != taskKey))
        return false;
    m_claims.insert(key, Claim{savePath, taskKey, false});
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
