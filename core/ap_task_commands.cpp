#include "core/ap_task_commands.h"

#include "core/ap_mutex_locker.h"

#include <QHash>
#include <QRecursiveMutex>

namespace {

struct Log
{
    // Recursive: a write run under it may take the store's older waiting writes along, each
    // checked under the same lock. The main window and the supervisor share it: a sanitizer
    // build is told of each hand-over (ApMutexLocker).
    QRecursiveMutex mutex;
    quint64 count = 0;
    QHash<QString, quint64> lastCommand; // task key to the count its last command took
};

Log& log()
{
    static Log instance;
    return instance;
}

bool commandedSinceLocked(Log& l, const QString& taskKey, quint64 mark)
{
    return l.lastCommand.value(taskKey, 0) > mark;
}

} // namespace

namespace ApTaskCommands {

quint64 mark()
{
    Log& l = log();
    ApGlobals::ApMutexLocker lock(&l.mutex);
    return l.count;
}

quint64 command(const QString& taskKey, const std::function<void()>& write)
{
    Log& l = log();
    ApGlobals::ApMutexLocker lock(&l.mutex);
    l.lastCommand.insert(taskKey, ++l.count);
    if (write)
        write();
    return l.count;
}

bool commandedSince(const QString& taskKey, quint64 mark)
{
    Log& l = log();
    ApGlobals::ApMutexLocker lock(&l.mutex);
    return commandedSinceLocked(l, taskKey, mark);
}

bool writeUnlessCommanded(const QString& taskKey, quint64 mark, const std::function<void()>& write)
{
    Log& l = log();
    ApGlobals::ApMutexLocker lock(&l.mutex);
    if (commandedSinceLocked(l, taskKey, mark))
        return false;
    write();
    return true;
}

} // namespace ApTaskCommands
