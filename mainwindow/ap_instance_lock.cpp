#include "mainwindow/ap_instance_lock.h"

#include "core/ap_local_server_name.h"
#include "core/ap_private_file.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLockFile>

#include <memory>

namespace {
// A static, so that the lock is released by the normal process exit as well.
std::unique_ptr<QLockFile>& heldLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}
} // namespace

QString ApInstanceLock::lockPath(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("/vorla.lock");
}

ApInstanceLock::Result ApInstanceLock::acquire(const QString& dataFolder, QString* error)
{
    if (heldLock())
        return Result::Acquired;
    if (!ApUtilities::makeOwnerOnlyFolder(dataFolder)) {
        if (error)
            *error = QStringLiteral("cannot create the data folder %1").arg(dataFolder);
        return Result::Failed;
    }

    auto lock = std::make_unique<QLockFile>(lockPath(dataFolder));
    // Only a holder that is no longer running frees the lock, however old it is.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        heldLock() = std::move(lock);
        return Result::Acquired;
    }
    if (lock->error() == QLockFile::LockFailedError)
        return Result::HeldElsewhere;
    if (error) {
        *error = lock->error() == QLockFile::PermissionError
                     ? QStringLiteral("no permission to create %1").arg(lockPath(dataFolder))
                     : QStringLiteral("cannot create %1").arg(lockPath(dataFolder));
    }
    return Result::Failed;
}

bool ApInstanceLock::isHeld()
{
    return heldLock() && heldLock()->isLocked();
}

void ApInstanceLock::release()
{
    heldLock().reset();
}

bool listenForLinks(QLocalServer& server, const QString& name, QString* error)
{
    const auto failed = [&](const QString& reason) {
        qWarning("Vorla: cannot listen on the local socket %s: %s", qPrintable(name), qPrintable(reason));
        if (error)
            *error = reason;
        return false;
    };
    if (name.isEmpty()) {
        QString reason;
        ApUtilities::localSocketFolder(&reason);
        return failed(reason);
    }
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (ApInstanceLock::isHeld()) {
        QLocalServer::removeServer(name);
    } else if (QFileInfo::exists(name)) {
        // With access options Qt binds beside the name and renames over it, which would take
        // the name from a running instance: without the lock, leave the name alone.
        return failed(QStringLiteral("it exists and this process does not hold the instance lock"));
    }
    if (server.listen(name))
        return true;
    return failed(server.errorString());
}
