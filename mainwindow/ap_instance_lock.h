#pragma once
// One running instance per user: two would write the one settings store at once. The
// first start takes "<data folder>/vorla.lock" and keeps it until the process ends; later
// starts hand their link to it over the local socket instead.
#include <QString>

class ApInstanceLock
{
public:
    enum class Result { Acquired, HeldElsewhere, Failed };

    // Creates the data folder (owner-only) and takes the lock. A lock left by a process
    // that has ended is taken over. Failed: the lock cannot be used at all (for example
    // the folder is not writable); `error` says why.
    static Result acquire(const QString& dataFolder, QString* error = nullptr);
    // True while this process holds the lock.
    static bool isHeld();
    // Gives the lock up (also done when the process ends).
    static void release();

    static QString lockPath(const QString& dataFolder);
};

class QLocalServer;
// Listens for links from later starts under the per-user name (a socket file in the user's
// own socket folder, owner-only). A socket file left there by an ended instance is replaced,
// but only while this process holds the lock, so a running instance's socket is never taken
// away. False, with the reason in `error`, when it cannot listen.
bool listenForLinks(QLocalServer& server, const QString& name, QString* error = nullptr);
