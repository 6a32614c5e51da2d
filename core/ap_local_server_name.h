#pragma once
#include <QString>
#include <QtGlobal>

namespace ApUtilities {

// The folder that holds our local sockets: $XDG_RUNTIME_DIR when it is a folder of this user
// that nobody else may enter, else "<temporary folder>/vorla-<user id>", created with mode 0700
// and checked to be ours. Empty (with the reason in `error`) when neither can be used: a
// socket in a folder other users can write could be taken over by them.
QString localSocketFolder(QString* error = nullptr);

// The local-socket name of one of our programs: a path in localSocketFolder() whose last part
// is "<programName>-" plus the first 16 hex digits of SHA-1("<executable path>:<numeric user
// id>"). Empty when the folder cannot be used.
QString localServerName(const QString& programName);
// The same for another program's executable, for code that talks to that program.
QString localServerName(const QString& programName, const QString& executablePath);
// The last part alone: derived from the path and the user, so two users of one installed
// program never meet and the executable's own path is never touched.
QString localServerBaseName(const QString& programName, const QString& executablePath);

// True when the process at the other end of a connected local socket runs as this user.
bool localPeerIsThisUser(qintptr socketDescriptor);

} // namespace ApUtilities
