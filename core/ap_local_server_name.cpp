/*
 * Works out a per-user path for a local socket and tells whether the process at the other end of a
 * connection belongs to the same user. The path joins a folder that passed a privacy check to a
 * name hashed from the executable's path and the user id. With no such folder, localSocketFolder()
 * returns an empty string and localServerName() passes it on, so callers test for that before
 * using the name.
 */
#include "core/ap_local_server_name.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ApUtilities {

namespace {

// A real folder (not a link) owned by this user that nobody else may enter.
bool isPrivateFolder(const QByteArray& path)
{
    struct stat info = {};
    // lstat() describes a link itself, so a link to a private folder fails the folder test below.
    if (::lstat(path.constData(), &info) != 0)
        return false;
    // Any group or other bit fails: 0700 & 077 is 0, but 0750 & 077 is 050.
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

} // namespace

QString localSocketFolder(QString* error)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/') && isPrivateFolder(runtime))
        return QFile::decodeName(runtime);

    const QString own = QDir::tempPath() + QStringLiteral("/vorla-") + QString::number(qulonglong(::getuid()));
    const QByteArray ownBytes = QFile::encodeName(own);
    ::mkdir(ownBytes.constData(), 0700); // an existing one is checked below
    if (isPrivateFolder(ownBytes))
        return own;
    if (error) {
        *error = QCoreApplication::translate("ApLocalSocket",
                                             "The folder %1 for Vorla's local socket belongs to another user or "
                                             "can be entered by others.")
                     .arg(own);
    }
    return QString();
}

QString localServerName(const QString& programName)
{
    return localServerName(programName, QCoreApplication::applicationFilePath());
}

QString localServerName(const QString& programName, const QString& executablePath)
{
    const QString folder = localSocketFolder();
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + localServerBaseName(programName, executablePath);
}

QString localServerBaseName(const QString& programName, const QString& executablePath)
{
    const QString key = executablePath + QLatin1Char(':') + QString::number(static_cast<qulonglong>(::getuid()));
    // SHA-1 gives 40 hex digits; keeping 16 bounds the name's length however long the executable's
    // path is.
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    return programName + QLatin1Char('-') + QString::fromLatin1(digest.left(16));
}

bool localPeerIsThisUser(qintptr socketDescriptor)
{
    if (socketDescriptor < 0)
        return false;
    struct ucred peer = {};
    socklen_t size = sizeof(peer);
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof(peer))
        return false;
    return peer.uid == ::getuid();
}

} // namespace ApUtilities
