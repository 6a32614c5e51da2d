/*
 * Merges changes to task records in memory and writes them to the settings in one batch. note and
 * noteFacts fill one Entry per task under m_mutex, and the first of them starts the wait that
 * dueAtMs reports; writeInto takes the whole map and ends that wait. Values are written unless a
 * command overtook their mark, facts only where the record still exists.
 */
#include "engine/ap_pending_record_writes.h"

#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "core/ap_task_commands.h"
#include "core/ap_mutex_locker.h"

#include <chrono>

qint64 ApPendingRecordWrites::steadyNowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void ApPendingRecordWrites::note(const QString& taskKey, quint64 commandMark, const QVariantMap& values,
                                 qint64 nowMs)
{
    ApGlobals::ApMutexLocker lock(&m_mutex);
    Entry& entry = m_entries[taskKey];
    // What a command overrode since it was noted is dropped with the older mark.
    if (ApTaskCommands::commandedSince(taskKey, entry.commandMark))
        entry.values.clear();
    // One mark stands for the whole entry, so older values that survived the check above move to
    // the new mark too.
    entry.commandMark = commandMark;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        entry.values.insert(it.key(), it.value());
    if (m_firstAtMs < 0)
        m_firstAtMs = nowMs;
}

void ApPendingRecordWrites::noteFacts(const QString& taskKey, const QVariantMap& values, qint64 nowMs)
{
    ApGlobals::ApMutexLocker lock(&m_mutex);
    Entry& entry = m_entries[taskKey];
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        entry.facts.insert(it.key(), it.value());
    if (m_firstAtMs < 0)
        m_firstAtMs = nowMs;
}

bool ApPendingRecordWrites::isEmpty() const
{
    ApGlobals::ApMutexLocker lock(&m_mutex);
    return m_entries.isEmpty();
}

qint64 ApPendingRecordWrites::dueAtMs() const
{
    ApGlobals::ApMutexLocker lock(&m_mutex);
    // Later notes do not push the time back: first noted at 1000 and again at 2500, the batch is
    // due at 4000.
    return m_firstAtMs < 0 ? -1 : m_firstAtMs + CoalesceMs;
}

void ApPendingRecordWrites::writeInto(ApSettings& settings)
{
    QHash<QString, Entry> entries;
    {
        // Held for the swap alone, so threads that note something do not wait for the store; what
        // they add now starts the next batch.
        ApGlobals::ApMutexLocker lock(&m_mutex);
        entries.swap(m_entries);
        m_firstAtMs = -1;
    }
    const auto writeValues = [&settings](const QString& taskKey, const QVariantMap& values, bool onlyIntoRecord) {
        settings.beginGroup(QLatin1String(ApKeys::Task::Group));
        settings.beginGroup(taskKey);
        // The type key tells that the record exists. Without this check, setValue would bring a
        // deleted record back with just these few keys.
        if (!onlyIntoRecord || settings.contains(QLatin1String(ApKeys::Task::TaskType))) {
            for (auto value = values.constBegin(); value != values.constEnd(); ++value) {
                if (value.value().isValid())
                    settings.setValue(value.key(), value.value());
                else
                    settings.remove(value.key());
            }
        }
        settings.endGroup();
        settings.endGroup();
    };
    // Values go first, so a fact wins where both hold the same key.
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        const QString& taskKey = it.key();
        const Entry& entry = it.value();
        if (!entry.values.isEmpty()) {
            ApTaskCommands::writeUnlessCommanded(taskKey, entry.commandMark,
                                                 [&] { writeValues(taskKey, entry.values, false); });
        }
        // Under the commands' lock, so a record a command removes stays removed.
        if (!entry.facts.isEmpty()) {
            // The mark is read at this moment, so commands given earlier do not hold the facts
            // back.
            ApTaskCommands::writeUnlessCommanded(taskKey, ApTaskCommands::mark(),
                                                 [&] { writeValues(taskKey, entry.facts, true); });
        }
    }
}
