#pragma once
// A task's stored "State" has two writers: the user's commands (the main window) and the
// supervisor's statistics pass. A command is the newer word: it is counted here, and the pass
// writes a task's figures or state, and shows them in its row, only when no command reached
// that task after the last one the supervisor has carried out (see ApPolicingThread).
#include <QString>

#include <functional>

namespace ApTaskCommands {

// The count of commands given so far, to take when a pass begins.
quint64 mark();
// Counts a command on the task and runs write (the command's own store writes) under the
// same lock the pass writes under. Returns the count, which the operation that carries the
// command out takes along.
quint64 command(const QString& taskKey, const std::function<void()>& write);
// True when a command reached the task after the mark was taken.
bool commandedSince(const QString& taskKey, quint64 mark);
// Runs write under the lock unless a command reached the task after the mark; false then.
bool writeUnlessCommanded(const QString& taskKey, quint64 mark, const std::function<void()>& write);

} // namespace ApTaskCommands
