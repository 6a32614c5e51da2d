/*
 * Starts helper programs with posix_spawn() and collects their exit without making the caller
 * wait. startProgram() checks the path, builds the argument array and the spawn attributes, and
 * after a successful spawn hands the child's id to a detached thread that blocks in waitpid(). The
 * one state shared between calls is the mutex-guarded set of paths already reported as missing.
 */
#include "core/ap_program_start.h"

#include "core/ap_utilities.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <vector>

#include <cerrno>
#include <cstring>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

void sayMissingOnce(const QString& program)
{
    static QMutex mutex;
    static QSet<QString> said;
    {
        QMutexLocker lock(&mutex);
        if (said.contains(program))
            return;
        // Marked before the lock is dropped, so two threads with the same path cannot both log it.
        said.insert(program);
    }
    qWarning("Helper program not started: \"%s\" is not an executable file", qPrintable(program));
}

void* reapChild(void* argument)
{
    const pid_t pid = pid_t(reinterpret_cast<intptr_t>(argument));
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return nullptr;
}

// The child is ours until it ends: a small detached thread collects its exit, so no finished
// helper stays behind as a zombie.
void reapWhenEnded(pid_t pid)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_attr_setstacksize(&attributes, 64 * 1024);
    // The reaper takes no signal meant for the program.
    sigset_t all, previous;
    sigfillset(&all);
    // A new thread inherits its creator's mask, so everything is blocked before pthread_create()
    // and the caller's own mask is put back after it.
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    pthread_t thread;
    if (pthread_create(&thread, &attributes, reapChild, reinterpret_cast<void*>(intptr_t(pid))) != 0)
        qWarning("No thread to wait for helper program %d", int(pid));
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    pthread_attr_destroy(&attributes);
}

} // namespace

namespace ApUtilities {

bool startProgram(const QString& program, const QStringList& arguments, const QString& workingDirectory,
                  qint64* pid)
{
    if (!isRunnableProgram(program)) {
        sayMissingOnce(program);
        return false;
    }

    std::vector<QByteArray> bytes;
    bytes.reserve(std::size_t(arguments.size()) + 1);
    bytes.push_back(QFile::encodeName(program));
    for (const QString& argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    // The pointers lead into `bytes`, which is therefore filled first and outlives the spawn; two
    // arguments give three strings and four entries with the closing null.
    std::vector<char*> argv;
    for (QByteArray& item : bytes)
        argv.push_back(item.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray folder = QFile::encodeName(workingDirectory);
    // An empty folder leaves the child in the caller's current directory.
    if (!folder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // As a detached start: its own session, no blocked signals, every signal at its default.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t child = 0;
    // posix_spawn() returns the error number instead of setting errno.
    const int error = ::posix_spawn(&child, argv.front(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        qWarning("Helper program \"%s\" could not be started: %s", qPrintable(program), std::strerror(error));
        return false;
    }
    reapWhenEnded(child);
    // A short-lived program may already have ended and been reaped by now.
    if (pid)
        *pid = child;
    return true;
}

} // namespace ApUtilities
